# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The toy's texts in every shipped language. The build runs lrelease on each translations/pictavo_XX.ts and
# builds the .qm files into the program under :/i18n;
#     cmake --build --preset default --target update_translations
# runs lupdate over the program's, its sound and speech modules' and the scene's sources and the catalogue's names, adding new texts to the .ts
# files as unfinished and dropping texts no longer used.
set(PICTAVO_LANGUAGES ro fr de es it pt_BR ar)

# The catalogue names every sticker and figure in English (and the program uses those names to know a left arm
# from a right one); a screen reader says them in the run's language, and the toy says each sticker's short spoken
# name. They reach the translators as entries of their own, written here for lupdate alone.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/catalogue.tsv pictavo_catalogue_lines ENCODING UTF-8)
set(pictavo_catalogue_names "// Generated from assets/catalogue.tsv for lupdate; never compiled.\n")
set(pictavo_name_column -1)
set(pictavo_spoken_names "")
foreach(line IN LISTS pictavo_catalogue_lines)
    if(line MATCHES "^#")
        continue()
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    if(pictavo_name_column EQUAL -1)
        list(FIND fields name pictavo_name_column)
        list(FIND fields spoken pictavo_spoken_column)
        continue()
    endif()
    list(GET fields ${pictavo_name_column} name)
    if(NOT name STREQUAL "-")
        string(APPEND pictavo_catalogue_names "QT_TRANSLATE_NOOP(\"Catalogue\", \"${name}\")\n")
    endif()
    list(GET fields ${pictavo_spoken_column} spoken)
    if(NOT spoken STREQUAL "-")
        list(APPEND pictavo_spoken_names "${spoken}")
    endif()
endforeach()
# Stickers share their spoken names; each reaches the translators once.
list(REMOVE_DUPLICATES pictavo_spoken_names)
foreach(spoken IN LISTS pictavo_spoken_names)
    string(APPEND pictavo_catalogue_names "QT_TRANSLATE_NOOP(\"Spoken names\", \"${spoken}\")\n")
endforeach()
set(pictavo_catalogue_names_file ${CMAKE_CURRENT_BINARY_DIR}/CatalogueNames.cpp)
file(CONFIGURE OUTPUT ${pictavo_catalogue_names_file} CONTENT "${pictavo_catalogue_names}")

set(pictavo_translated_sources ${pictavo_catalogue_names_file})
foreach(library pictavo_app pictavo-sound-output pictavo-speech-output pictavo_scene)
    get_target_property(sources ${library} SOURCES)
    get_target_property(folder ${library} SOURCE_DIR)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
    list(TRANSFORM sources PREPEND ${folder}/)
    list(APPEND pictavo_translated_sources ${sources})
endforeach()

# lupdate's options and sources, one a line, for the check that the translation files follow the sources.
set(pictavo_lupdate_options -tr-function-alias translate+=translated -no-obsolete -locations none)
list(JOIN pictavo_lupdate_options "\n" lupdate_arguments)
string(APPEND lupdate_arguments "\n-I${PROJECT_SOURCE_DIR}/app\n-I${PROJECT_SOURCE_DIR}/scene")
list(JOIN pictavo_translated_sources "\n" lupdate_sources)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/lupdate-arguments.txt CONTENT "${lupdate_arguments}\n${lupdate_sources}\n")

set(PICTAVO_TS_FILES ${PICTAVO_LANGUAGES})
list(TRANSFORM PICTAVO_TS_FILES REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/translations/pictavo_\\1.ts")
# Texts needed before the application object exists go through translated(), which lupdate reads as
# QCoreApplication::translate. No line numbers: a moved line leaves the files alone.
qt_add_translations(pictavo_app
    TS_FILES ${PICTAVO_TS_FILES}
    SOURCES ${pictavo_translated_sources}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/scene
    LUPDATE_OPTIONS ${pictavo_lupdate_options}
    RESOURCE_PREFIX /i18n)
set_property(GLOBAL PROPERTY PICTAVO_TS_FILES ${PICTAVO_TS_FILES})
