// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg's error handling turned into a jump back to the caller, so the library never prints or exits.
#pragma once

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <string>

namespace pictavo {

// The library sees only the first member; error_exit finds the rest through the same pointer.
struct JpegErrorManager
{
    jpeg_error_mgr library;
    // Where error_exit jumps to; every function that calls into libjpeg sets it first with setjmp and then
    // reads the failure from library.msg_code.
    std::jmp_buf failure;
};

// Fills the manager: fatal errors jump to manager.failure, messages and warnings go nowhere. Returns the pointer
// to store in a libjpeg object's err field.
jpeg_error_mgr *installJpegErrorManager(JpegErrorManager &manager);

// The text the user sees for a libjpeg failure with this message code: "JPEG error #<code>".
std::string jpegErrorMessage(int messageCode);

// Throws PictureError with jpegErrorMessage(messageCode).
[[noreturn]] void throwJpegError(int messageCode);

} // namespace pictavo
