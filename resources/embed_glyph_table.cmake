# cmake -D INPUT=<glyph_table.txt> -D OUTPUT=<file.cpp> -P embed_glyph_table.cmake
# Writes a C++ source whose ventrolo::reader::GlyphTable() holds the integers of INPUT in
# order, one source line per line of INPUT; '#' starts a comment.

file(READ ${INPUT} text)
string(REGEX REPLACE "#[^\n]*" "" text "${text}")
# Checked before the split below, to which a ';' would be a line break.
if(NOT text MATCHES "^[-0-9 \t\r\n]*$")
  message(FATAL_ERROR "${INPUT}: only integers and comments belong in the glyph table")
endif()
string(REPLACE "\n" ";" lines "${text}")
set(body "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t\r]+" ", " line "${line}")
  if(NOT line MATCHES "^-?[0-9]+(, -?[0-9]+)*$")
    message(FATAL_ERROR "${INPUT}: not a list of integers: ${line}")
  endif()
  string(APPEND body "    ${line},\n")
endforeach()
if(body STREQUAL "")
  message(FATAL_ERROR "${INPUT} holds no glyph table")
endif()

file(WRITE ${OUTPUT} "// Made by resources/embed_glyph_table.cmake from resources/glyphs; do not edit.

#include \"reader/glyph_table.h\"

namespace ventrolo::reader {

namespace {

// clang-format off
constexpr int32_t kTable[] = {
${body}};
// clang-format on

}  // namespace

std::span<const int32_t> GlyphTable() { return kTable; }

}  // namespace ventrolo::reader
")
