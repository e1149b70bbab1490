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
install(FILES "${packaging}/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/fenlock")

# The manuals and the changelog are installed compressed, as Debian's policy asks: gzip -9n, so that the same text
# always gives the same bytes.
file(GLOB manuals CONFIGURE_DEPENDS "${packaging}/man/*.1")
set(compressed)
foreach(text IN LISTS manuals ITEMS "${packaging}/changelog")
    cmake_path(GET text FILENAME name)
    set(copy "${PROJECT_BINARY_DIR}/packaging/${name}")
    add_custom_command(OUTPUT "${copy}.gz" DEPENDS "${text}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${text}" "${copy}"
        COMMAND gzip -9nf "${copy}"
        VERBATIM)
    list(APPEND compressed "${copy}.gz")
endforeach()
add_custom_target(documents ALL DEPENDS ${compressed})
add_dependencies(programs documents)
list(POP_BACK compressed changelog)
install(FILES ${compressed} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${changelog}" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/fenlock")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenlock)
set(CPACK_PACKAGE_VENDOR Tolvane)
set(CPACK_PACKAGE_CONTACT "Tolvane <fenlock@tolvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop side of a personal firewall")
# Lines of at most 80 characters, as Debian's control files want them.
set(CPACK_PACKAGE_DESCRIPTION "Fenlock Q3 edits the firewall daemon's rules and settings, and shows its log
and the traffic. With it come a status menu, a traffic screen saver, two
cleaning plug-ins and the backup product's reminder and engine launcher.
fenlock-standin plays the daemons; it filters no packet, and nothing starts it
by itself.")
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
