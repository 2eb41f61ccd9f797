# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged tree: Debian keeps the programs of games in /usr/games, while a plain install puts
# the toy's program with all others in bin/.
set(staged_program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/pictavo")
if(NOT EXISTS "${staged_program}")
    message(FATAL_ERROR "The staged package has no ${staged_program}")
endif()
file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
file(RENAME "${staged_program}" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/pictavo")
file(GLOB other_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(NOT other_programs)
    file(REMOVE_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
