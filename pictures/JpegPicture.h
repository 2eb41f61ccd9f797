// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture read from JPEG data: opaque, sized from its headers at load, decoded once on its first draw.
#pragma once

#include "JpegDecoder.h"
#include "JpegPixelFormat.h"
#include "Picture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <memory>

namespace pictavo {

class JpegPicture final : public Picture
{
public:
    // The empty picture: 0 x 0, draws nothing.
    JpegPicture() = default;

    // Reads the bytes behind a "TJPEGImage" tag: the length L, which does not count itself, then L bytes of JPEG
    // data, which are copied and their headers read. L of 0 gives the empty picture. Throws PictureError
    // "JPEG error #N": for a negative L or fewer than L bytes present, N is libjpeg's "premature end of input";
    // otherwise N is what libjpeg reports, or its "image too big" for images above MaxDecodedJpegBytes.
    static std::unique_ptr<JpegPicture> fromStoredBytes(QByteArrayView bytes,
                                                        JpegPixelFormat format = defaultJpegPixelFormat());

    QSize naturalSize() const override;
    bool isTransparent() const override { return false; }
    bool isEmpty() const override { return !m_data; }
    // Fills the destination with the bitmap, decoding it first if no picture sharing this data has done so.
    // The first decode that fails throws PictureError; after that the picture draws nothing.
    void draw(QPainter &painter, const QRect &destination) const override;
    std::unique_ptr<Picture> share() const override;

    JpegPixelFormat pixelFormat() const;
    bool isGreyscale() const;
    bool isProgressive() const;
    // Whether the bitmap has been decoded (successfully) by any picture sharing this data.
    bool isDecoded() const;
    // The decoded bitmap, decoding it on first use with the same failure rules as draw(); null for the empty
    // picture and after a failed decode.
    const QImage &bitmap() const;
    // Number of JPEG pictures holding this one's data; 0 for the empty picture.
    long shareCount() const { return m_data.use_count(); }

private:
    enum class DecodeState { NotYet, Decoded, Failed };

    struct SharedData
    {
        QByteArray jpeg;
        JpegHeader header;
        JpegPixelFormat pixelFormat = JpegPixelFormat::TrueColour;
        // The one cache of the decoded bitmap, shared like the bytes; pictures are used on one thread only.
        mutable QImage bitmap;
        mutable DecodeState state = DecodeState::NotYet;
    };

    explicit JpegPicture(std::shared_ptr<const SharedData> data) : m_data(std::move(data)) {}

    std::shared_ptr<const SharedData> m_data;
};

} // namespace pictavo
