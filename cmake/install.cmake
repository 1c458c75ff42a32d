# What `cmake --install` puts where, and the two Debian packages `make package`
# builds from it (CPack, DEB generator, one package per component): velwyn,
# the program with its menu entry, icons and manual page, and velwyn-data, the
# pictures, animations, cursors and music, the same on every architecture.
set(_dist ${CMAKE_SOURCE_DIR}/dist)
set(_dist_out ${CMAKE_BINARY_DIR}/dist)
# The files that name the program's identity, version or data folder.
configure_file(${_dist}/velwyn.metainfo.xml.in ${_dist_out}/${VELWYN_APP_ID}.metainfo.xml @ONLY)
configure_file(${_dist}/velwyn.6.in ${_dist_out}/velwyn.6 @ONLY)
configure_file(${_dist}/copyright.in ${_dist_out}/copyright @ONLY)
configure_file(${_dist}/changelog.in ${_dist_out}/changelog @ONLY)

# Debian ships manual pages and the changelog compressed, without time stamps.
find_program(GZIP gzip REQUIRED)
foreach(_f velwyn.6 changelog)
    add_custom_command(OUTPUT ${_dist_out}/${_f}.gz
        COMMAND ${GZIP} -9nc ${_dist_out}/${_f} > ${_dist_out}/${_f}.gz
        DEPENDS ${_dist_out}/${_f} VERBATIM)
endforeach()
add_custom_target(dist_files ALL DEPENDS ${_dist_out}/velwyn.6.gz ${_dist_out}/changelog.gz)

install(TARGETS velwyn RUNTIME DESTINATION ${VELWYN_INSTALL_BINDIR} COMPONENT program)
if(VELWYN_PACKAGE)
    # Debian's strip: no symbols, no compiler version notes (.comment).
    install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${VELWYN_INSTALL_BINDIR}/velwyn\" COMMAND_ERROR_IS_FATAL ANY)"
        COMPONENT program)
endif()
install(FILES ${_dist}/velwyn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${_dist_out}/${VELWYN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
    COMPONENT program)
# The artwork tool draws the icon at each size of the hicolor theme.
install(DIRECTORY ${CMAKE_BINARY_DIR}/decor/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
    COMPONENT program)
install(FILES ${_dist_out}/velwyn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)

list(TRANSFORM VELWYN_DATA_FILES PREPEND ${VELWYN_DATA_DIR}/ OUTPUT_VARIABLE _data_paths)
install(FILES ${_data_paths} DESTINATION ${VELWYN_INSTALL_DATADIR} COMPONENT data)

# Each package carries the copyright file and the changelog.
foreach(_component program data)
    set(_doc velwyn)
    if(_component STREQUAL "data")
        set(_doc velwyn-data)
    endif()
    install(FILES ${_dist_out}/copyright ${_dist_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${_doc} COMPONENT ${_component})
endforeach()
if(VELWYN_PACKAGE)
    install(FILES ${_dist}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME velwyn COMPONENT program)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME velwyn)
set(CPACK_PACKAGE_VENDOR ${VELWYN_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELWYN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SOURCE velwyn)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Stripped by the install step above, which also drops the .comment section.
set(CPACK_STRIP_FILES OFF)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME velwyn)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "tarot card reading program (Corvan Tarot)\n"
    "Corvan Tarot lays out one of eleven tarot spreads with the 22 cards of the\n"
    "Major Arcana or the full 78-card deck and opens each card in a reading\n"
    "window with its picture, attributes, position meaning and interpretation.\n"
    "Readings can be printed, and music, animations and cursor themes set the scene.")
string(JOIN "" CPACK_COMPONENT_PROGRAM_DESCRIPTION ${CPACK_COMPONENT_PROGRAM_DESCRIPTION})
# The shared libraries (Qt 6, libopenmpt, PortAudio, xcb) come from
# dpkg-shlibdeps; the fonts and the toolkit's platform plug-ins are loaded at
# run time; the data files are those of the same release.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
    "velwyn-data (= ${PROJECT_VERSION}), fonts-liberation, qt6-qpa-plugins")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "fonts-dejavu-core")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME velwyn-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION
    "tarot card reading program (Corvan Tarot) - data files\n"
    "The card pictures, animations, mouse cursors and music modules of Corvan\n"
    "Tarot, the same on every architecture. The build tools of the program made\n"
    "all of them.")
string(JOIN "" CPACK_COMPONENT_DATA_DESCRIPTION ${CPACK_COMPONENT_DATA_DESCRIPTION})
# Where the packages and an installation of one's own put the program and its
# data, for the texts that tell the user (the information windows).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/content/installpaths.h CONTENT [=[
#pragma once
// Generated by CMake from cmake/install.cmake; edit that file, not this one.
#include <string_view>

namespace installpaths {

// The program's name, as a terminal runs it.
inline constexpr std::string_view program = "velwyn";
// The Debian packages: the data folder, and the packages' names.
inline constexpr std::string_view packageData = "@CPACK_PACKAGING_INSTALL_PREFIX@/@VELWYN_PACKAGE_DATADIR@";
inline constexpr std::string_view dataPackage = "@CPACK_DEBIAN_DATA_PACKAGE_NAME@";
inline constexpr std::string_view programPackage = "@CPACK_DEBIAN_PROGRAM_PACKAGE_NAME@";
// An installation of one's own (cmake --install --prefix): the data, below the prefix.
inline constexpr std::string_view ownData = "@VELWYN_OWN_DATADIR@";

} // namespace installpaths
]=] @ONLY)

include(CPack)
