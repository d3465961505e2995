# Ways the build saves time without changing what it builds:
# - the compiler cache, when there is one;
# - Qt's headers compiled once for the program's libraries and once for the
#   tests, each target reusing them (QUORVANE_PRECOMPILED_HEADERS);
# - the program's libraries compiled in batches of sources
#   (QUORVANE_UNITY_BUILD): the files of a folder must not define two things
#   of one name, not even in unnamed namespaces;
# - the program's libraries built shared (BUILD_SHARED_LIBS), so that a test
#   or benchmark links them by reference instead of copying their objects in;
# - the tests' own code compiled without optimisation
#   (QUORVANE_OPTIMISED_TESTS off): what they test is the program's code, in
#   its libraries, compiled as the program is; the benchmarks stay optimised;
# - the gold linker, when the compiler can use it: it links each of the many
#   test executables in a fraction of the default linker's time.
# The first two can be turned off to check that every file includes what it uses.
option(QUORVANE_PRECOMPILED_HEADERS "Compile Qt's headers once and reuse them in every target" ON)
option(QUORVANE_UNITY_BUILD "Compile the program's libraries in batches of sources" ON)
option(BUILD_SHARED_LIBS "Build the program's libraries as shared libraries" ON)
option(QUORVANE_OPTIMISED_TESTS "Compile the tests' own code with the build type's optimisation" OFF)
option(QUORVANE_GOLD_LINKER "Link with gold when the compiler can" ON)

# The options of the tests' own code, sanitized tests included.
set(quorvane_test_options)
if(NOT QUORVANE_OPTIMISED_TESTS)
  set(quorvane_test_options -O0)
endif()

if(QUORVANE_GOLD_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=gold QUORVANE_LINKER_GOLD_WORKS)
  if(QUORVANE_LINKER_GOLD_WORKS)
    add_link_options(-fuse-ld=gold)
  endif()
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # The cache takes compiles that use a precompiled header only when it may
  # ignore the header's macros and time stamps.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

# The Qt headers that many sources include, precompiled: a larger header
# costs every source more to load than it saves most of them. The tests add
# Qt Test, which brings all of Qt Core.
set(quorvane_qt_headers
  <QObject> <QString> <QStringList> <QByteArray> <QVariant> <QList> <QVector> <QHash> <QSet> <QDateTime> <QUrl>
  <QTimer> <QPointer> <QFile> <QFileInfo> <QDir> <QLocale> <QRegularExpression> <QCoreApplication>
  <QLoggingCategory> <QStandardPaths> <QSettings> <QModelIndex> <QItemSelectionModel>
  <QGuiApplication> <QScreen> <QColor> <QFont> <QIcon> <QPainter> <QMouseEvent> <QDropEvent> <QMimeData>
  <QDesktopServices> <QWidget> <QApplication> <QAction> <QLabel> <QLineEdit> <QVBoxLayout>
  <QSqlDatabase> <QSqlQuery> <QSqlError> <QQmlEngine> <QQmlContext> <QQmlComponent>
  <QQuickItem> <QQuickWindow> <QQuickView>)
set(quorvane_qt_test_headers <QtTest/QtTest>)
set(quorvane_qt_modules Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Sql Qt5::Network Qt5::Qml Qt5::Quick)

# An object library that only compiles a precompiled header. The compiler
# takes it only for sources compiled with the same flags and with at least
# its macros: the library links LIBS for their macros (each must be one that
# every user has) and takes the other modules' include folders alone.
function(quorvane_add_header_donor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS;INCLUDES_OF" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of ${name}.\n")
  add_library(${name} OBJECT ${source})
  # It declares no classes: nothing for moc in the header or the source.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  foreach(module IN LISTS ARG_INCLUDES_OF)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# The targets defined in a folder and the folders below it.
function(quorvane_targets_below folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    quorvane_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# True in out when target compiles C++ sources with the common flags: it has a
# .cpp source and no sanitizer of its own.
function(quorvane_compiles_with_common_flags target out)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(options AND options MATCHES "-fsanitize")
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(sources)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# True in out when target links test_library, directly or through the
# libraries it links.
function(quorvane_links_library target test_library out)
  set(${out} FALSE PARENT_SCOPE)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    if(current STREQUAL test_library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(type ${current} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(links ${current} LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
  endwhile()
endfunction()

# The program's libraries: each folder's library in batches of sources, over
# the program's precompiled Qt headers.
function(quorvane_speed_up_program folders)
  if(QUORVANE_PRECOMPILED_HEADERS)
    # Every library has Qt Core's macros.
    quorvane_add_header_donor(quorvane_program_headers HEADERS ${quorvane_qt_headers}
      LIBS Qt5::Core INCLUDES_OF ${quorvane_qt_modules})
  endif()
  foreach(folder IN LISTS folders)
    quorvane_targets_below(${PROJECT_SOURCE_DIR}/${folder} targets)
    foreach(target IN LISTS targets)
      quorvane_compiles_with_common_flags(${target} common)
      if(NOT common)
        continue()
      endif()
      # The program itself is one small source over the libraries.
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "LIBRARY$")
        continue()
      endif()
      if(QUORVANE_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON)
      endif()
      # A folder's library resolves every symbol it uses in the libraries it
      # links: one that only an upper folder defines fails the build.
      if(type STREQUAL "SHARED_LIBRARY")
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
      endif()
      if(QUORVANE_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM quorvane_program_headers)
      endif()
    endforeach()
  endforeach()
endfunction()

# The tests, their support libraries and the benchmarks (named bench_...):
# the tests and their support compiled without optimisation unless
# QUORVANE_OPTIMISED_TESTS; every target below folder that links the test
# support library reuses the precompiled Qt and Qt Test headers of its kind.
# The sanitized tests and the instrumented libraries they link keep flags of
# their own.
function(quorvane_speed_up_tests folder)
  if(QUORVANE_PRECOMPILED_HEADERS)
    # Every test has the macros of the modules the data library links, and Qt
    # Test's headers look at those of Gui, Widgets and Network.
    foreach(donor quorvane_test_headers quorvane_benchmark_headers)
      quorvane_add_header_donor(${donor} HEADERS ${quorvane_qt_headers} ${quorvane_qt_test_headers}
        LIBS Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Test INCLUDES_OF ${quorvane_qt_modules})
    endforeach()
    target_compile_options(quorvane_test_headers PRIVATE ${quorvane_test_options})
  endif()
  quorvane_targets_below(${folder} targets)
  foreach(target IN LISTS targets)
    quorvane_compiles_with_common_flags(${target} common)
    if(NOT common)
      continue()
    endif()
    set(donor quorvane_benchmark_headers)
    if(NOT target MATCHES "^bench_")
      target_compile_options(${target} PRIVATE ${quorvane_test_options})
      set(donor quorvane_test_headers)
    endif()
    quorvane_links_library(${target} quorvane_testsupport tested)
    if(NOT QUORVANE_PRECOMPILED_HEADERS OR NOT tested)
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donor})
    # Most tests include their meta-object code in their own source: the
    # generated collection is then empty, and loading the headers would cost
    # it more than compiling it. A fixture's library holds its stand-ins'.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
