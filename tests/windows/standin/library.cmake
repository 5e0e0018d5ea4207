# The stand-in's scene logic, free of Windows so that the native unit tests build it too.
# Included from here and from tests/unit/standin, whichever comes first.
if(NOT TARGET ventrolo_standin)
  add_library(ventrolo_standin STATIC
    ${CMAKE_CURRENT_LIST_DIR}/standin_frames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/standin_game.cpp
  )
  target_include_directories(ventrolo_standin PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(ventrolo_standin PUBLIC ventrolo_pngio ventrolo_platform)
endif()
