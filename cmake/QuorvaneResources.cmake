# Builds one .qrc from every scene and data file below the given folders, so a
# new scene needs no hand-edited resource list. Paths in the resources are the
# paths in the source tree: QMLUI/mainWindows.qml is qrc:///QMLUI/mainWindows.qml.
# EXCLUDE takes regular expressions of paths left out (drawing sources).
function(quorvane_generate_qrc OUTPUT)
  set(options)
  set(multi FOLDERS PATTERNS EXCLUDE)
  cmake_parse_arguments(ARG "${options}" "" "${multi}" ${ARGN})
  set(files)
  foreach(folder IN LISTS ARG_FOLDERS)
    foreach(pattern IN LISTS ARG_PATTERNS)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS
           RELATIVE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/${folder}/${pattern}")
      list(APPEND files ${found})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${pattern}")
  endforeach()
  list(SORT files)
  set(body "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  foreach(f IN LISTS files)
    string(APPEND body "  <file alias=\"${f}\">${PROJECT_SOURCE_DIR}/${f}</file>\n")
  endforeach()
  string(APPEND body "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${body}" @ONLY)
endfunction()

# Files made at build time (rendered images, template databases) join the
# resources under an alias: each call records "alias|file" pairs that
# quorvane_generated_qrc writes into a .qrc of their own.
set_property(GLOBAL PROPERTY QUORVANE_GENERATED_RESOURCES "")

function(quorvane_add_generated_resource ALIAS FILE)
  set_property(GLOBAL APPEND PROPERTY QUORVANE_GENERATED_RESOURCES "${ALIAS}|${FILE}")
endfunction()

# quorvane_render_svg(SOURCE a.svg [OVERLAY badge.svg] IMAGES <alias> <size> <original|white> ...)
# Renders the drawing once per image with the build tool svgrender.
function(quorvane_render_svg)
  cmake_parse_arguments(ARG "" "SOURCE;OVERLAY" "IMAGES" ${ARGN})
  set(arguments)
  set(outputs)
  set(depends ${ARG_SOURCE})
  if(ARG_OVERLAY)
    list(APPEND arguments --overlay ${ARG_OVERLAY})
    list(APPEND depends ${ARG_OVERLAY})
  endif()
  list(APPEND arguments ${ARG_SOURCE})
  list(LENGTH ARG_IMAGES count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET ARG_IMAGES ${i} alias)
    list(GET ARG_IMAGES ${j} size)
    list(GET ARG_IMAGES ${k} mode)
    # Aliases may hold blanks; the files on disk do not.
    string(REPLACE " " "_" file "${alias}")
    set(file "${CMAKE_CURRENT_BINARY_DIR}/generated/${file}")
    list(APPEND arguments ${file} ${size} ${mode})
    list(APPEND outputs ${file})
    quorvane_add_generated_resource("${alias}" "${file}")
  endforeach()
  set(directories)
  foreach(output IN LISTS outputs)
    get_filename_component(dir "${output}" DIRECTORY)
    list(APPEND directories ${dir})
  endforeach()
  list(REMOVE_DUPLICATES directories)
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directories}
    COMMAND svgrender ${arguments}
    DEPENDS ${depends} svgrender
    COMMENT "Rendering ${ARG_SOURCE}"
    VERBATIM)
endfunction()

# quorvane_build_template(SCRIPT a.sql ALIAS <alias> [COPY_TO <folder>])
# Turns an SQL script into a ".qvt" template database with the build tool
# qvtbuilder, and optionally copies it into a folder on disk.
function(quorvane_build_template)
  cmake_parse_arguments(ARG "" "SCRIPT;ALIAS;COPY_TO" "" ${ARGN})
  set(file "${CMAKE_CURRENT_BINARY_DIR}/generated/${ARG_ALIAS}")
  get_filename_component(dir "${file}" DIRECTORY)
  set(outputs ${file})
  set(copy_commands)
  if(ARG_COPY_TO)
    get_filename_component(name "${file}" NAME)
    list(APPEND outputs "${ARG_COPY_TO}/${name}")
    set(copy_commands
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_COPY_TO}
      COMMAND ${CMAKE_COMMAND} -E copy ${file} ${ARG_COPY_TO}/${name})
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND qvtbuilder ${ARG_SCRIPT} ${file}
    ${copy_commands}
    DEPENDS ${ARG_SCRIPT} qvtbuilder
    COMMENT "Building template ${ARG_ALIAS}"
    VERBATIM)
  quorvane_add_generated_resource("${ARG_ALIAS}" "${file}")
endfunction()

# Writes the .qrc of every generated resource recorded so far and returns the
# list of generated files (for dependencies) in FILES_VAR.
function(quorvane_generated_qrc OUTPUT FILES_VAR)
  get_property(entries GLOBAL PROPERTY QUORVANE_GENERATED_RESOURCES)
  set(body "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  set(files)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 alias)
    list(GET pair 1 file)
    string(APPEND body "  <file alias=\"${alias}\">${file}</file>\n")
    list(APPEND files ${file})
  endforeach()
  string(APPEND body "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "${body}" @ONLY)
  set(${FILES_VAR} ${files} PARENT_SCOPE)
endfunction()
