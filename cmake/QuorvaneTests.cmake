# Each test process has a HOME of its own, and with it an empty cache folder:
# the software OpenGL driver keeps the shaders it compiled for the scenes, and
# the QML engine the scenes it compiled, in folders of the build instead, which
# every test reads. What they hold depends on the shaders and scene files alone
# (each entry is checked against its source's time stamp), never on what a
# test did.
set(quorvane_test_caches
    "MESA_SHADER_CACHE_DIR=${PROJECT_BINARY_DIR}/Testing/shader-cache"
    "QML_DISK_CACHE_PATH=${PROJECT_BINARY_DIR}/Testing/qml-cache")

# The tests that take a minute or more: started first, none of them is left
# running alone at the end of a parallel run. Ctest knows the times of the
# tests only from earlier runs in the same build folder, and a fresh build has
# none.
set(quorvane_long_tests tst_interruptedadds tst_containerinspector tst_containersettingsinspectors
    tst_containerinplacepickers tst_containerinplacepickers_de tst_containerlibrarydrops tst_containerlibrary
    tst_syncserver tst_taskviewlongrows tst_cloudpush journey_reviewTimeSetAMinuteAheadReminds)
function(quorvane_start_long_tests_first)
  foreach(name IN LISTS ARGN)
    if(name IN_LIST quorvane_long_tests)
      set_tests_properties(${name} PROPERTIES COST 1000)
    endif()
  endforeach()
endfunction()

# quorvane_add_test(NAME tst_x SOURCES a.cpp LIBS lib LABELS data [TIMEZONES UTC ...] [QUICK])
# Every test runs offscreen, its language set by the locale alone (the
# desktop's LANGUAGE list is cleared); the test's own main gives it a private HOME.
# With TIMEZONES the test is registered once per zone.
function(quorvane_add_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS;TIMEZONES;ENVIRONMENT" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE quorvane_testsupport Qt5::Test ${ARG_LIBS})
  set(env "QT_QPA_PLATFORM=offscreen" "LANGUAGE=" ${quorvane_test_caches} ${ARG_ENVIRONMENT})
  if(ARG_TIMEZONES)
    foreach(zone IN LISTS ARG_TIMEZONES)
      string(REPLACE "/" "_" zoneName "${zone}")
      add_test(NAME ${ARG_NAME}_${zoneName} COMMAND ${ARG_NAME})
      set_tests_properties(${ARG_NAME}_${zoneName} PROPERTIES
        LABELS "${ARG_LABELS}" ENVIRONMENT "${env};TZ=${zone}" TIMEOUT 300)
    endforeach()
  else()
    add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
    set_tests_properties(${ARG_NAME} PROPERTIES
      LABELS "${ARG_LABELS}" ENVIRONMENT "${env}" TIMEOUT 300)
    quorvane_start_long_tests_first(${ARG_NAME})
  endif()
endfunction()

# quorvane_add_sanitized_test(NAME tst_x_asan SOURCES a.cpp LIBS lib LABELS io [ENVIRONMENT ...])
# A test built with AddressSanitizer and UBSan, labelled asan too, that stops
# at the first fault it finds. Its own code gets the options of the other
# tests' code; the program's sources it tests come instrumented from a library
# of quorvane_add_sanitized_library.
set(QUORVANE_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
function(quorvane_add_sanitized_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_compile_definitions(${ARG_NAME} PRIVATE QUORVANE_SANITIZED_BUILD)
  target_compile_options(${ARG_NAME} PRIVATE ${QUORVANE_SANITIZE} ${quorvane_test_options})
  target_link_options(${ARG_NAME} PRIVATE ${QUORVANE_SANITIZE})
  target_link_libraries(${ARG_NAME} PRIVATE quorvane_testsupport Qt5::Test ${ARG_LIBS})
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  # Leaks of Qt and fontconfig at exit are not the tested code's.
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS};asan"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1;${ARG_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()

# quorvane_add_sanitized_library(NAME lib_asan SOURCES a.cpp ... INCLUDES folder LIBS lib ...)
# Program sources built with the program's flags and the sanitizers, once for
# every sanitized test that links them.
function(quorvane_add_sanitized_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;INCLUDES;LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDES})
  target_compile_options(${ARG_NAME} PRIVATE ${QUORVANE_SANITIZE})
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_LIBS})
endfunction()

# quorvane_add_test_fixture(NAME fixture SOURCES scene.h [helper.cpp ...] LIBS lib ...)
# A fixture several tests share (stand-ins with meta-object code, helpers),
# compiled once into a library the tests link, instead of once per test.
function(quorvane_add_test_fixture)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${ARG_NAME} PUBLIC quorvane_testsupport Qt5::Test ${ARG_LIBS})
endfunction()

# Registers every tst_*.cpp of the calling folder as one test of the area.
function(quorvane_add_area_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    if(NOT name IN_LIST ARG_EXCLUDE)
      quorvane_add_test(NAME ${name} SOURCES ${source} LIBS ${ARG_LIBS} LABELS ${ARG_LABELS})
    endif()
  endforeach()
endfunction()
