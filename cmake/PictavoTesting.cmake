# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The one way a test is registered with CTest.
#
# pictavo_add_test(NAME
#     SOURCES file... [LIBRARIES target...]   a Qt Test executable built from the sources
#   | COMMAND program [argument...]           or a program of the build or the system, run as it is
#     [X_SERVER]   run under a private X server of its own (xvfb-run) instead of Qt's offscreen platform
#     [SERIAL]     run alone: it walks the whole build tree or takes the screen's pointer and keyboard
#     [FIXTURES_SETUP name...] [FIXTURES_REQUIRED name...])
find_program(PICTAVO_XVFB_RUN xvfb-run)

function(pictavo_add_test name)
    cmake_parse_arguments(TEST "X_SERVER;SERIAL" "" "SOURCES;LIBRARIES;COMMAND;FIXTURES_SETUP;FIXTURES_REQUIRED"
                          ${ARGN})
    if(TEST_SOURCES AND TEST_COMMAND OR NOT TEST_SOURCES AND NOT TEST_COMMAND)
        message(FATAL_ERROR "pictavo_add_test(${name}): give either SOURCES or COMMAND")
    endif()
    if(TEST_SOURCES)
        add_executable(${name} ${TEST_SOURCES})
        target_link_libraries(${name} PRIVATE Qt6::Test pictavo_test_support ${TEST_LIBRARIES})
        set(command $<TARGET_FILE:${name}>)
    else()
        set(command ${TEST_COMMAND})
    endif()
    if(TEST_X_SERVER)
        if(NOT PICTAVO_XVFB_RUN)
            message(FATAL_ERROR "The test ${name} needs xvfb-run: install xvfb (scripts/install-deps does)")
        endif()
        add_test(NAME ${name} COMMAND ${PICTAVO_XVFB_RUN} -a -s "-screen 0 1920x1280x24" ${command})
    else()
        add_test(NAME ${name} COMMAND ${command})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    if(TEST_SERIAL)
        set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    endif()
    if(TEST_FIXTURES_SETUP)
        set_tests_properties(${name} PROPERTIES FIXTURES_SETUP "${TEST_FIXTURES_SETUP}")
    endif()
    if(TEST_FIXTURES_REQUIRED)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${TEST_FIXTURES_REQUIRED}")
    endif()
endfunction()
