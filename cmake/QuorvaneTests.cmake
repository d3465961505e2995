# Each test process has a HOME of its own, and with it an empty cache folder:
# the software OpenGL driver keeps the shaders it compiled for the scenes, and
# the QML engine the scenes it compiled, in folders of the build instead, which
# every test reads. What they hold depends on the shaders and scene files alone
# (each entry is checked against its source's time stamp), never on what a
# test did.
set(quorvane_test_caches
    "MESA_SHADER_CACHE_DIR=${PROJECT_BINARY_DIR}/Testing/shader-cache"
    "QML_DISK_CACHE_PATH=${PROJECT_BINARY_DIR}/Testing/qml-cache")

# The tests that take about a minute or more on two cores: started first, none of them is left
# running alone at the end of a parallel run. Ctest knows the times of the
# tests only from earlier runs in the same build folder, and a fresh build has
# none.
set(quorvane_long_tests tst_cloudconvergence tst_programsignals tst_containerdashboard tst_taskviewlongrows
    tst_interruptedadds tst_nameentries tst_manualorder tst_actionmodel_background tst_containerinspector
    tst_containeroverlays tst_containercommands tst_containersettingsinspectors tst_cloudpull tst_cloudpush
    tst_containerinplacepickers tst_containerinplacepickers_de tst_containerlibrarydrops tst_containerlibrary
    tst_syncserver journey_reviewTimeSetAMinuteAheadReminds)
function(quorvane_start_long_tests_first)
  foreach(name IN LISTS ARGN)
    if(name IN_LIST quorvane_long_tests)
      set_tests_properties(${name} PROPERTIES COST 1000)
    endif()
  endforeach()
endfunction()

# The tests that hold a measured time (a turn's CPU time, how soon the program
# answers) to a limit a user notices. On a busy machine a test beside many
# others loses caches and cores to them, so a timed test runs with only a few
# units of the run's load beside it: every test holds as many units of the
# "load" resource as it takes processors, a timed test QUORVANE_TIMED_TEST_LOAD
# of them, and scripts/test.sh makes a run's resource file with that many
# units more than a timed test may have beside it. The timed tests start first,
# one after the other: one left for the end would wait for the run to thin out
# and then run alone.
set(quorvane_timed_tests tst_taskrowcontroller tst_startupreads tst_turnmeter tst_sqlitebusywait
    tst_longlistdrop tst_mydaylonglist tst_editiontaskmap tst_editionstart
    journey_aLargeFormattedPasteIsAskedForAndTheProgramAnswers
    journey_aNoteNearItsBoundAnswersEveryKeyAndPaste journey_editionLongInboxAnswersAtOnce
    journey_pairNewPhonesWhileAKnownPhoneSyncs tst_sceneincubation
    journey_returningStartAnswersInEveryTurnUntilItRests journey_firstStartAnswersInEveryTurnUntilItRests)
set(QUORVANE_TIMED_TEST_LOAD 1000 CACHE INTERNAL "Units of the load resource a timed test takes")

# Gives every test of the calling folder its units of the load resource; runs
# once at the end of each folder with tests, when their processors are known.
function(quorvane_share_load)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(name IN LISTS tests)
    if(name IN_LIST quorvane_timed_tests)
      set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "load:${QUORVANE_TIMED_TEST_LOAD}" COST 2000)
    else()
      get_test_property(${name} PROCESSORS processors)
      if(NOT processors)
        set(processors 1)
      endif()
      set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS "load:${processors}")
    endif()
  endforeach()
endfunction()

# Every folder's tests, whichever way they are added, get their share of the
# load: add_test marks its folder for quorvane_share_load.
function(add_test)
  _add_test(${ARGV})
  get_property(marked DIRECTORY PROPERTY QUORVANE_SHARES_LOAD)
  if(NOT marked)
    set_property(DIRECTORY PROPERTY QUORVANE_SHARES_LOAD TRUE)
    cmake_language(DEFER CALL quorvane_share_load)
  endif()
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
# GCC 12 takes the sanitizers' instrumentation of Qt's inlined containers for
# writes past their end; AddressSanitizer checks those writes itself.
set(QUORVANE_SANITIZE_COMPILE ${QUORVANE_SANITIZE} -Wno-stringop-overflow)
# The program's sources built with the sanitizers are optimised for
# debugging: every access stays checked, a fault's stack names each frame,
# and they compile in a third of the time of the build type's optimisation.
set(quorvane_sanitized_program_options ${QUORVANE_SANITIZE_COMPILE} -Og)
function(quorvane_add_sanitized_test)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_compile_definitions(${ARG_NAME} PRIVATE QUORVANE_SANITIZED_BUILD)
  target_compile_options(${ARG_NAME} PRIVATE ${QUORVANE_SANITIZE_COMPILE} ${quorvane_test_options})
  target_link_options(${ARG_NAME} PRIVATE ${QUORVANE_SANITIZE})
  target_link_libraries(${ARG_NAME} PRIVATE quorvane_testsupport Qt5::Test ${ARG_LIBS})
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_NAME})
  # Leaks of Qt and fontconfig at exit are not the tested code's.
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${ARG_LABELS};asan"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1;${ARG_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()

# quorvane_add_sanitized_library(NAME lib_asan SOURCES a.cpp ... INCLUDES folder LIBS lib ...)
# Program sources built with the program's flags, the sanitizers and their
# optimisation, once for every sanitized test that links them.
function(quorvane_add_sanitized_library)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;INCLUDES;LIBS" ${ARGN})
  add_library(${ARG_NAME} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_NAME} PUBLIC ${ARG_INCLUDES})
  target_compile_options(${ARG_NAME} PRIVATE ${quorvane_sanitized_program_options})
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

# quorvane_add_sanitized_copies(quorvane_data quorvane_taskview ...)
# A copy of each of the program's libraries, built with the sanitizers under
# the library's own name in one folder of the build: a test of the whole
# program (quorvane_add_sanitized_run) loads these in place of the others,
# and the rest as they are. Each is built once however many tests run on it.
set(QUORVANE_SANITIZED_LIBRARIES ${PROJECT_BINARY_DIR}/sanitized-libraries)
function(quorvane_add_sanitized_copies)
  foreach(library IN LISTS ARGN)
    if(TARGET ${library}_sanitized)
      continue()
    endif()
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    set(paths)
    foreach(source IN LISTS sources)
      if(IS_ABSOLUTE "${source}")
        list(APPEND paths ${source})
      else()
        list(APPEND paths ${folder}/${source})
      endif()
    endforeach()
    add_library(${library}_sanitized SHARED ${paths})
    get_target_property(unity ${library} UNITY_BUILD)
    set_target_properties(${library}_sanitized PROPERTIES OUTPUT_NAME ${library}
      LIBRARY_OUTPUT_DIRECTORY ${QUORVANE_SANITIZED_LIBRARIES} UNITY_BUILD ${unity})
    target_include_directories(${library}_sanitized PRIVATE $<TARGET_PROPERTY:${library},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${library}_sanitized PRIVATE $<TARGET_PROPERTY:${library},COMPILE_DEFINITIONS>)
    target_compile_options(${library}_sanitized PRIVATE $<TARGET_PROPERTY:${library},COMPILE_OPTIONS> ${quorvane_sanitized_program_options})
    target_link_options(${library}_sanitized PRIVATE ${QUORVANE_SANITIZE})
    target_link_libraries(${library}_sanitized PRIVATE $<TARGET_PROPERTY:${library},LINK_LIBRARIES>)
    # Qt's headers precompiled as the library's are, in a header of its own
    # (the sanitizers' options differ from the one the library reuses).
    if(QUORVANE_PRECOMPILED_HEADERS)
      foreach(module IN LISTS quorvane_qt_modules)
        target_include_directories(${library}_sanitized PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
      endforeach()
      target_precompile_headers(${library}_sanitized PRIVATE ${quorvane_qt_headers})
    endif()
  endforeach()
endfunction()

# quorvane_add_sanitized_run(NAME tst_x_asan TEST tst_x LIBRARIES quorvane_data ...)
# The test tst_x (already added) run again on the sanitized copies of those
# libraries, labelled asan too, stopping at the first fault they find: the
# code of theirs it runs reads no memory that was freed or out of bounds.
# The sanitizer's runtime comes first, as an uninstrumented test needs.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
  OUTPUT_VARIABLE QUORVANE_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
function(quorvane_add_sanitized_run)
  cmake_parse_arguments(ARG "" "NAME;TEST" "LIBRARIES" ${ARGN})
  quorvane_add_sanitized_copies(${ARG_LIBRARIES})
  get_test_property(${ARG_TEST} ENVIRONMENT environment)
  get_test_property(${ARG_TEST} LABELS labels)
  add_test(NAME ${ARG_NAME} COMMAND ${ARG_TEST})
  # Leaks of Qt and fontconfig at exit are not the tested code's.
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS "${labels};asan" TIMEOUT 900
    ENVIRONMENT "${environment};LD_LIBRARY_PATH=${QUORVANE_SANITIZED_LIBRARIES};LD_PRELOAD=${QUORVANE_ASAN_RUNTIME};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
