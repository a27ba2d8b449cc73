# Vaylo Diary as an installed desktop and tablet app: the program, its desktop entry, its icon in
# the hicolor theme and its AppStream metainfo under the install prefix, and a Debian package of
# them (scripts/package: cpack -G DEB from the release build).
include(GNUInstallDirs)
# Installing (cpack, the install target) takes what is built; it does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# One id names the desktop entry, the icon and the metainfo; the program declares it as its
# desktop file name so that launchers group its window under the entry.
set(VAYLO_APP_ID "example.vaylodiary.VayloDiary")
set(VAYLO_ICON_SIZES 48 64 128 256)
set(VAYLO_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
file(RELATIVE_PATH packaging_rel ${CMAKE_CURRENT_SOURCE_DIR} ${VAYLO_PACKAGING_DIR})

target_compile_definitions(vaylodiary PRIVATE VAYLO_APP_ID="${VAYLO_APP_ID}" VAYLO_VERSION="${PROJECT_VERSION}")
# The window's icon: the installed icon's PNGs (rendered from its SVG by packaging/icons/render and
# kept in the repository), as :/packaging/icons/<size>x<size>.png.
set(icon_pngs)
foreach(size ${VAYLO_ICON_SIZES})
  list(APPEND icon_pngs ${packaging_rel}/icons/${size}x${size}.png)
endforeach()
qt_add_resources(vaylodiary "window_icon" PREFIX "/" FILES ${icon_pngs})

# The version and the site's host filled in.
configure_file(${VAYLO_PACKAGING_DIR}/${VAYLO_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${VAYLO_APP_ID}.metainfo.xml @ONLY)

# Installed in the system's folders, the program finds Qt there: no search path of its own.
set_target_properties(vaylodiary PROPERTIES INSTALL_RPATH "")
install(TARGETS vaylodiary RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VAYLO_PACKAGING_DIR}/${VAYLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VAYLO_PACKAGING_DIR}/icons/${VAYLO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${VAYLO_ICON_SIZES})
  install(FILES ${VAYLO_PACKAGING_DIR}/icons/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VAYLO_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VAYLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package. Its library dependencies come from the program (dpkg-shlibdeps); the QML
# modules it loads at run time are not linked, so they are listed here: every module the QML
# imports (QtQuick, QtQuick.Window) and those they import in turn (QtQml, QtQml.WorkerScript).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vaylodiary)
set(CPACK_PACKAGE_VENDOR "The Vaylo Diary developers")
set(CPACK_PACKAGE_CONTACT "The Vaylo Diary developers <diary@${VAYLO_SITE_HOST}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${VAYLO_SITE_HOST}/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diary of activity, symptoms and energy for chronic illness")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vaylo Diary is a tablet and phone app for people living with an energy-limiting
chronic illness. Each day they record the activity of its 48 half-hours, a score
for each symptom they follow, an optional split of their energy over four domains,
and a comment. The diary draws reports from the days, works out a calculated
baseline, exports the data by e-mail and keeps past diaries in an archive.
.
Everything stays on the device, in the user's own data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program uses Qt's private API (platform/qtprivate/), whose symbols Debian does not version:
# as Debian's own packages built on private headers do, it depends on the Qt Quick and QML ABI of
# the release it was built against, which libqt6qml6 provides. A Qt update then waits for a
# rebuilt package instead of installing under the program without a word.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick-layouts, qt6-declarative-abi (= ${Qt6Quick_VERSION})")
# Wayland sessions (Plasma Mobile, Phosh) run it natively with Qt's Wayland plugin, else through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
