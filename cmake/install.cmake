# What `cmake --install` puts where, and the Debian package `make package`
# builds from it (CPack, DEB generator).
# The reverse-DNS id and the web address are stand-ins until the project has an address of its own.
set(VELWYN_APP_ID "org.example.velwyn" CACHE STRING "AppStream component id (reverse DNS)")
set(VELWYN_HOMEPAGE "https://velwyn.example.org" CACHE STRING "The project web address, named in the metainfo and the package")
set(VELWYN_RELEASE_DATE 2026-12-13)

set(_dist ${CMAKE_SOURCE_DIR}/dist)
set(_dist_out ${CMAKE_BINARY_DIR}/dist)
configure_file(${_dist}/velwyn.metainfo.xml.in ${_dist_out}/${VELWYN_APP_ID}.metainfo.xml @ONLY)

# Debian ships manual pages and the changelog compressed, without time stamps.
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${_dist_out}/velwyn.6.gz
    COMMAND ${GZIP} -9nc ${_dist}/velwyn.6 > ${_dist_out}/velwyn.6.gz
    DEPENDS ${_dist}/velwyn.6 VERBATIM)
add_custom_command(OUTPUT ${_dist_out}/changelog.gz
    COMMAND ${GZIP} -9nc ${_dist}/changelog > ${_dist_out}/changelog.gz
    DEPENDS ${_dist}/changelog VERBATIM)
add_custom_target(dist_files ALL DEPENDS ${_dist_out}/velwyn.6.gz ${_dist_out}/changelog.gz)

install(TARGETS velwyn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM VELWYN_DATA_FILES PREPEND ${VELWYN_DATA_DIR}/ OUTPUT_VARIABLE _data_paths)
install(FILES ${_data_paths} DESTINATION ${VELWYN_INSTALL_DATADIR})
install(FILES ${_dist}/velwyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_dist_out}/${VELWYN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The artwork tool draws the icon at each size of the hicolor theme.
install(DIRECTORY ${CMAKE_BINARY_DIR}/decor/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${_dist_out}/velwyn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_dist}/copyright ${_dist_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velwyn)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velwyn)
set(CPACK_PACKAGE_VENDOR "Velwyn")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot card reading program (Corvan Tarot)")
set(CPACK_PACKAGE_DESCRIPTION
    "Corvan Tarot lays out one of eleven tarot spreads with the 22 cards of the\n"
    "Major Arcana or the full 78-card deck and opens each card in a reading\n"
    "window with its picture, attributes, position meaning and interpretation.\n"
    "Readings can be printed, and music, animations and cursor themes set the scene.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velwyn developers <velwyn@example.org>")
# Debian keeps the section "games" for programs in /usr/games; this one installs into bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELWYN_HOMEPAGE})
# The shared libraries (Qt 6, libopenmpt, PortAudio) come from dpkg-shlibdeps;
# the fonts and the GUI toolkit's platform plugins are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
