# cmake -D BITMAP_DIR=<folder> -D OUTPUT=<file.cpp> -P embed_bitmaps.cmake
# Writes a C++ source holding the bytes of every <folder>/NNN.bmp, which
# ventrolo::resources::EmbeddedBitmap(NNN) hands out.

file(GLOB files ${BITMAP_DIR}/*.bmp)
list(SORT files)
set(arrays "")
set(cases "")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME_WE)
  if(NOT name MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "${file}: a reference bitmap is named by its number, e.g. 157.bmp")
  endif()
  file(READ ${file} hex HEX)
  if(hex STREQUAL "")
    message(FATAL_ERROR "${file} is empty")
  endif()
  string(REGEX REPLACE "(................................)" "\\1\n" hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const uint8_t kBitmap${name}[] = {\n${bytes}};\n\n")
  string(APPEND cases "        case ${name}:\n            return kBitmap${name};\n")
endforeach()

file(WRITE ${OUTPUT} "// Made by resources/embed_bitmaps.cmake from resources/bitmaps; do not edit.

#include \"resources/embedded_bitmaps.h\"

namespace ventrolo::resources {

namespace {

${arrays}}  // namespace

std::span<const uint8_t> EmbeddedBitmap(int32_t number) {
    switch (number) {
${cases}    }
    return {};
}

}  // namespace ventrolo::resources
")
