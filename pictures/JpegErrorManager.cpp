// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg error exits jump out instead of calling exit(); its messages are never printed.
#include "JpegErrorManager.h"

#include "PictureError.h"

namespace pictavo {

namespace {

// The library has left the object in a state that only jpeg_destroy can clean up; that is the caller's job.
[[noreturn]] void jumpToCaller(j_common_ptr object)
{
    auto *manager = reinterpret_cast<JpegErrorManager *>(object->err);
    std::longjmp(manager->failure, 1);
}

// Warnings about corrupt data the library can step over are not the user's concern.
void discardMessage(j_common_ptr) {}

} // namespace

jpeg_error_mgr *installJpegErrorManager(JpegErrorManager &manager)
{
    jpeg_error_mgr *library = jpeg_std_error(&manager.library);
    library->error_exit = &jumpToCaller;
    library->output_message = &discardMessage;
    return library;
}

std::string jpegErrorMessage(int messageCode)
{
    return "JPEG error #" + std::to_string(messageCode);
}

void throwJpegError(int messageCode)
{
    throw PictureError(jpegErrorMessage(messageCode));
}

} // namespace pictavo
