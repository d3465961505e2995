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
add_custom_target(quorvane_desktop_icons ALL DEPENDS ${quorvane_icon_files})
install(DIRECTORY ${PROJECT_BINARY_DIR}/desktop/icons DESTINATION share)

# The desktop entry and MIME package name the program where it is installed,
# which is known only at install time (cpack installs below /usr).
add_executable(desktopfiles resources/tools/desktopfiles.cpp)
target_link_libraries(desktopfiles PRIVATE quorvane_windows)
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
set(CPACK_PACKAGE_VENDOR "Zanderwick")
set(CPACK_PACKAGE_CONTACT "Zanderwick <support@zanderwick.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Task and project manager for one user")
# The package installs below /usr, and its install rules see /usr as their
# prefix (not the folder the package is made in): its desktop entry names
# /usr/bin/quorvane.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# What the program loads at run time: Qt's libraries, the SQL drivers, the
# QML modules of its scenes and the fonts they name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libx11-6, libxcb1, \
libqt5core5a, libqt5gui5, libqt5widgets5, libqt5network5, libqt5sql5, libqt5xml5, libqt5printsupport5, \
libqt5dbus5, libqt5x11extras5, libqt5qml5, libqt5qmlmodels5, libqt5quick5, libqt5svg5, \
libqt5sql5-sqlite, libqt5sql5-psql, libqt5keychain1, libavahi-compat-libdnssd1, \
qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-layouts, qml-module-qtquick-controls, \
qml-module-qtquick-controls2, qml-module-qtquick-dialogs, qml-module-qtquick-extras, \
qml-module-qtgraphicaleffects, qml-module-qt-labs-folderlistmodel, qml-module-qt-labs-calendar, \
qml-module-qtqml-models2, qml-module-qtcharts, fonts-open-sans, fonts-liberation2")
include(CPack)
