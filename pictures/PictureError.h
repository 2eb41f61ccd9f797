// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one error the picture layer raises: it carries the exact text the user sees in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace pictavo {

class PictureError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Message for any placeable metafile that cannot be read or prepared.
inline constexpr const char *MetafileNotValid = "Metafile is not valid";

[[noreturn]] inline void throwMetafileNotValid()
{
    throw PictureError(MetafileNotValid);
}

} // namespace pictavo
