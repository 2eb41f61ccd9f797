// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form of every picture: tag length, tag naming the picture kind, then that kind's own bytes.
#pragma once

#include "Picture.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <string_view>

namespace pictavo {

inline constexpr std::string_view VectorPictureTag = "TMetafile";
inline constexpr std::string_view JpegPictureTag = "TJPEGImage";

// Reads a whole stored picture record. A tag that names no supported kind gives no picture (nullptr) and no
// error; a kind that cannot read its bytes throws PictureError with that kind's message.
std::unique_ptr<Picture> readStoredPicture(QByteArrayView record);

// Wraps a picture file into its stored record, for the tools that make records: a metafile's length field counts
// its own four bytes, a JPEG's does not.
QByteArray storedPictureRecord(std::string_view tag, QByteArrayView pictureBytes);

} // namespace pictavo
