# SPDX-FileCopyrightText: the Pictavo authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The site address ends up in a URL that is handed to the desktop, so it must be a plain host name and nothing else.
function(pictavo_check_site_address address)
    string(LENGTH "${address}" length)
    set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
    if(length GREATER 253 OR NOT address MATCHES "^${label}(\\.${label})*$")
        message(FATAL_ERROR "PICTAVO_SITE_ADDRESS must be a plain host name such as www.example.com, "
                            "got \"${address}\"")
    endif()
endfunction()
