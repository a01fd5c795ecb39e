# What `cmake --install` puts where a desktop looks for it, and the Debian package that `cpack` makes of it.
include(GNUInstallDirs)

install(TARGETS hollyfen)
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/hollyfen)
install(FILES cmake/desktop/hollyfen.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/startup/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME hollyfen.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hollyfen)
set(CPACK_PACKAGE_VENDOR "Hollyfen")
set(CPACK_PACKAGE_CONTACT "Hollyfen <support@hollyfen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Slot machine that drives a dating and collection game")
set(CPACK_PACKAGE_DESCRIPTION
    "A three-reel slot machine pays the coins with which you get to know forty-five women in fifteen places, through gifts, conversations, a card game and a dice duel.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://hollyfen.example")
# The libraries that the program links come from its own dependencies; what it opens at run time does not show there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-lato, fonts-noto-color-emoji, libgl1, libegl1, libgl1-mesa-dri, ca-certificates, xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_THREADS 0)
include(CPack)
