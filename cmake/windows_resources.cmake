# The icon, version information and manifest of a Windows program (resources/windows/).

set(ventrolo_windows_resources_dir ${CMAKE_CURRENT_LIST_DIR}/../resources/windows)
cmake_path(NORMAL_PATH ventrolo_windows_resources_dir)

# Windows' versions have four numbers; the project's missing ones are 0.
set(VENTROLO_WINDOWS_VERSION ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR}
    ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK})
list(LENGTH VENTROLO_WINDOWS_VERSION count)
while(count LESS 4)
  list(APPEND VENTROLO_WINDOWS_VERSION 0)
  list(LENGTH VENTROLO_WINDOWS_VERSION count)
endwhile()
list(JOIN VENTROLO_WINDOWS_VERSION "." VENTROLO_WINDOWS_VERSION)

# Adds them to `target`, an executable, described in Explorer's Properties as `description`.
function(ventrolo_windows_resources target description)
  set(folder ${ventrolo_windows_resources_dir})
  set(program ${target})
  set(icon_file ${folder}/ventrolo.ico)
  set(windows_version ${VENTROLO_WINDOWS_VERSION})
  string(REPLACE "." "," windows_version_commas ${VENTROLO_WINDOWS_VERSION})
  set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${folder}/ventrolo.manifest ${manifest_file} @ONLY)
  configure_file(${folder}/program.rc.in ${rc_file} @ONLY)
  target_sources(${target} PRIVATE ${rc_file})
  # windres does not say what the script pulls in.
  set_property(SOURCE ${rc_file} APPEND PROPERTY OBJECT_DEPENDS ${icon_file} ${manifest_file})
endfunction()
