# What an installation holds beside the programs and the plug-in bundles, and the Debian package made of it
# (`cpack -G DEB` in the build folder). Nothing here starts a program: the package leaves the daemon to the user.

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
install(FILES "${packaging}/com.tolvane.FenlockMenu.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/com.tolvane.Fenlock.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/resources/pictures/Fenlock.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME com.tolvane.Fenlock.svg)
install(FILES "${packaging}/com.tolvane.Fenlock.policy" "${packaging}/com.tolvane.Stowline.policy"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/polkit-1/actions")
install(FILES "${packaging}/FenlockSaver.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/xscreensaver/config")
file(GLOB manuals CONFIGURE_DEPENDS "${packaging}/man/*.1")
install(FILES ${manuals} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenlock)
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "Tolvane <fenlock@tolvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION "Fenlock Q3 edits the firewall daemon's rules and settings, and shows its log and the \
traffic. With it come a status menu, a traffic screen saver, two cleaning plug-ins and the backup product's reminder \
and engine launcher. fenlock-standin plays the daemons; it filters no packet, and nothing starts it by itself.")
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the programs start or load by name, which the linker cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "dbus, fonts-dejavu-core, fonts-inter, libglib2.0-bin, netbase, pkexec, polkitd, qt6-qpa-plugins, sound-theme-freedesktop, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "whois, traceroute, curl")
include(CPack)
