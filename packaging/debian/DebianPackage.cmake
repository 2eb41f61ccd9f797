# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` (make package) puts the install tree into pictavo_VERSION_ARCH.deb.
pictavo_install_compressed(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog ${CMAKE_INSTALL_DATADIR}/doc/pictavo)
# The copyright file in Debian's machine-readable form; Debian ships no text of CC-BY-SA-4.0, so the file carries
# it, indented as the format wants (an empty line becomes " .").
file(READ ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt cc_by_sa_text)
string(STRIP "${cc_by_sa_text}" cc_by_sa_text)
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" cc_by_sa_text "${cc_by_sa_text}")
string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" cc_by_sa_text "${cc_by_sa_text}")
string(REPLACE "\n" "\n " PICTAVO_CC_BY_SA_TEXT " ${cc_by_sa_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pictavo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pictavo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pictavo authors")
set(CPACK_PACKAGE_CONTACT "${PICTAVO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "toy: give a cartoon fruit a face with picture stickers")
# The summary is the synopsis line; CPack indents this text below it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pictavo is a toy for young children. A cartoon fruit without a face stands
on two thin legs, and around it lie 52 picture stickers: arms, ears,
eyebrows, eyes, mouths and noses. The child drags them onto the fruit with
the mouse or a finger and so gives it a face and arms.

The toolbar changes the fruit and puts every sticker back in its place; a
button, the banner and a link open the maker's web site in the browser.
Grown-ups can put these behind a question for grown-ups or switch them off,
for one account or for every account of the computer.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${PICTAVO_SITE_ADDRESS}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links come from dpkg-shlibdeps. Tahoma is the buttons' font (the toy falls back to
# the default sans without it); xdg-open starts the browser for the web commands.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
# The stickers' names are said, when a grown-up asks, by the desktop's speech service with a voice of its own.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/ProgramInGames.cmake)
include(CPack)
