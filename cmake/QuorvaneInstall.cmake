# Installation as a Linux desktop program, and its Debian package.
#   cmake --install build [--prefix /usr/local]    (DESTDIR is honoured)
#   cd build && cpack -G DEB
# The program and its own libraries live in lib/quorvane, with the project
# templates it opens from beside itself; bin/quorvane links to it. Its
# desktop entry, MIME package and icons go to the freedesktop places.
set(quorvane_program_folder lib/quorvane)
# Installing copies what the build made and builds nothing: the tests are
# part of "all", and cpack would build them all again one by one first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS quorvane RUNTIME DESTINATION ${quorvane_program_folder})
set_target_properties(quorvane PROPERTIES INSTALL_RPATH "$ORIGIN")
foreach(folder IN LISTS quorvane_product_folders)
  string(REPLACE "platform/" "" library quorvane_${folder})
  get_target_property(type ${library} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    install(TARGETS ${library} LIBRARY DESTINATION ${quorvane_program_folder})
    set_target_properties(${library} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/app/QMLUI DESTINATION ${quorvane_program_folder})

# The icon at the sizes of the hicolor theme.
set(quorvane_icon_files)
foreach(size 16 24 32 48 64 128 256)
  set(icon ${PROJECT_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps/quorvane.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/desktop/icons/hicolor/${size}x${size}/apps
    COMMAND svgrender ${PROJECT_SOURCE_DIR}/resources/icons/ZanderwickApplicationIcon.svg ${icon} ${size} original
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/icons/ZanderwickApplicationIcon.svg svgrender
    VERBATIM)
  list(APPEND quorvane_icon_files ${icon})
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/desktop/icons DESTINATION share)

# The texts a Debian system expects beside a program: its copyright, its
# change log, its manual page and the AppStream data software centres list,
# those that name the version made from the project's one version.
set(quorvane_desktop_sources ${PROJECT_SOURCE_DIR}/resources/desktop)
set(quorvane_desktop_output ${PROJECT_BINARY_DIR}/desktop)
set(QUORVANE_APP_ID com.zanderwick.quorvane)
set(QUORVANE_DOCUMENT_TYPE application/x-quorvane-document)
set(quorvane_metainfo ${quorvane_desktop_output}/${QUORVANE_APP_ID}.metainfo.xml)
configure_file(${quorvane_desktop_sources}/quorvane.metainfo.xml.in ${quorvane_metainfo} @ONLY)
configure_file(${quorvane_desktop_sources}/changelog.in ${quorvane_desktop_output}/changelog @ONLY)
configure_file(${quorvane_desktop_sources}/quorvane.1.in ${quorvane_desktop_output}/quorvane.1 @ONLY)
# Debian keeps both compressed, without a time stamp in the header.
set(quorvane_compressed_texts)
foreach(text changelog quorvane.1)
  add_custom_command(OUTPUT ${quorvane_desktop_output}/${text}.gz
    COMMAND gzip -9nkf ${quorvane_desktop_output}/${text}
    DEPENDS ${quorvane_desktop_output}/${text}
    VERBATIM)
  list(APPEND quorvane_compressed_texts ${quorvane_desktop_output}/${text}.gz)
endforeach()
install(FILES ${quorvane_desktop_sources}/copyright ${quorvane_desktop_output}/changelog.gz
  DESTINATION share/doc/quorvane)
install(FILES ${quorvane_desktop_output}/quorvane.1.gz DESTINATION share/man/man1)
install(FILES ${quorvane_metainfo} DESTINATION share/metainfo)

# The desktop entry and MIME package name the program where it is installed,
# which is known only at install time (cpack installs below /usr).
add_executable(desktopfiles resources/tools/desktopfiles.cpp)
target_link_libraries(desktopfiles PRIVATE quorvane_windows)
# Building the program builds what its installation copies, so that the
# install rules work after any build that includes it.
add_custom_target(quorvane_desktop_files ALL DEPENDS ${quorvane_icon_files} ${quorvane_compressed_texts})
add_dependencies(quorvane quorvane_desktop_files desktopfiles)
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share\")
  execute_process(COMMAND \"$<TARGET_FILE:desktopfiles>\" \"\${CMAKE_INSTALL_PREFIX}/bin/quorvane\" \"\${share}\"
                  RESULT_VARIABLE written)
  if(NOT written EQUAL 0)
    message(FATAL_ERROR \"the desktop entry could not be written\")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${share}/applications/quorvane.desktop\"
       \"\${share}/mime/packages/quorvane.xml\")
  message(STATUS \"Installing: \${share}/applications/quorvane.desktop\")
  message(STATUS \"Installing: \${share}/mime/packages/quorvane.xml\")

  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${quorvane_program_folder}/quorvane \"\${bin}/quorvane\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/quorvane\")

  # A package's installation refreshes the desktop's caches itself (dpkg
  # triggers); a direct one does it here.
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    find_program(update_icons gtk-update-icon-cache)
    if(update_mime)
      execute_process(COMMAND \"\${update_mime}\" \"\${share}/mime\")
    endif()
    if(update_desktop)
      execute_process(COMMAND \"\${update_desktop}\" \"\${share}/applications\")
    endif()
    if(update_icons)
      execute_process(COMMAND \"\${update_icons}\" -q -t \"\${share}/icons/hicolor\")
    endif()
  endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zanderwick Ltd")
set(CPACK_PACKAGE_CONTACT "Zanderwick Ltd <support@zanderwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "task and project manager for one user")
# cpack puts the summary first: this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane arranges tasks by projects and contexts and shows them as a
list, a mind map or a work-breakdown tree, with an inspector, pickers, a plan
of the day and reminders. It imports FreeMind, MindManager, OmniFocus and
Google Tasks lists, exports HTML reports and prints task lists, and syncs with
phones on the local network and with a private cloud. Its tasks are kept in
one SQLite file, or on a PostgreSQL server with the recommended Qt driver.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zanderwick.example/quorvane/")
# The package installs below /usr, and its install rules see /usr as their
# prefix (not the folder the package is made in): its desktop entry names
# /usr/bin/quorvane.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the program loads at run time: Qt's libraries, the SQLite driver, the
# QML modules of its scenes and the fonts they name. The PostgreSQL driver
# serves only a server database; without it the program names the package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libx11-6, libxcb1, \
libqt5core5a, libqt5gui5, libqt5widgets5, libqt5network5, libqt5sql5, libqt5xml5, libqt5printsupport5, \
libqt5dbus5, libqt5x11extras5, libqt5qml5, libqt5qmlmodels5, libqt5quick5, libqt5svg5, \
libqt5sql5-sqlite, libqt5keychain1, libavahi-compat-libdnssd1, \
qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, \
qml-module-qtquick-controls2, qml-module-qtquick-dialogs, qml-module-qtquick-extras, \
qml-module-qtgraphicaleffects, qml-module-qt-labs-folderlistmodel, qml-module-qt-labs-calendar, \
qml-module-qtqml-models2, fonts-open-sans, fonts-liberation2")
# The program reads private parts of Qt's GUI library (its shortcut map, a
# flag of its OpenGL contexts), whose layout only the Qt build it was made
# with keeps: as Debian's packages that use them, it asks for that build's ABI.
string(REPLACE "." "-" quorvane_qtbase_abi "${Qt5Core_VERSION}")
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qtbase-abi-${quorvane_qtbase_abi}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt5sql5-psql")
include(CPack)
