# The Debian package (scripts/package). Its dependencies are worked out from the program by
# dpkg-shlibdeps, not listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventora)
set(CPACK_PACKAGE_VENDOR "The Ventora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Italian fishing card game against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Ventora is the traditional Italian fishing game for a deck of forty cards, played against one computer player or with a computer partner against two.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ventora developers <ventora@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
