// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, sizing, decoding, drawing and sharing of JPEG pictures.
#include "JpegPicture.h"

#include "JpegErrorManager.h"
#include "LittleEndianReader.h"

#include <jerror.h>

#include <QPaintDevice>
#include <QPainter>

namespace pictavo {

namespace {

const QImage &noBitmap()
{
    static const QImage none;
    return none;
}

} // namespace

std::unique_ptr<JpegPicture> JpegPicture::fromStoredBytes(QByteArrayView bytes, JpegPixelFormat format)
{
    LittleEndianReader reader(bytes);
    const auto length = reader.i32();
    // A record that does not hold the data it announces is cut short, whatever its length says.
    if (!length || *length < 0)
        throwJpegError(JERR_INPUT_EOF);
    if (*length == 0)
        return std::make_unique<JpegPicture>();
    const auto jpeg = reader.bytes(*length);
    if (!jpeg)
        throwJpegError(JERR_INPUT_EOF);

    auto data = std::make_shared<SharedData>();
    data->jpeg = jpeg->toByteArray();
    data->header = readJpegHeader(data->jpeg);
    data->pixelFormat = format;
    return std::unique_ptr<JpegPicture>(new JpegPicture(std::move(data)));
}

QSize JpegPicture::naturalSize() const
{
    return m_data ? m_data->header.size : QSize(0, 0);
}

void JpegPicture::draw(QPainter &painter, const QRect &destination) const
{
    const QImage &image = bitmap();
    if (image.isNull())
        return;
    painter.save();
    // At 1x the bitmap lands pixel for pixel; on a high-density screen it is scaled up and should not look blocky.
    const QPaintDevice *device = painter.device();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, device && device->devicePixelRatio() > 1);
    painter.drawImage(destination, image);
    painter.restore();
}

std::unique_ptr<Picture> JpegPicture::share() const
{
    return std::unique_ptr<Picture>(new JpegPicture(m_data));
}

JpegPixelFormat JpegPicture::pixelFormat() const
{
    return m_data ? m_data->pixelFormat : defaultJpegPixelFormat();
}

bool JpegPicture::isGreyscale() const
{
    return m_data && m_data->header.greyscale;
}

bool JpegPicture::isProgressive() const
{
    return m_data && m_data->header.progressive;
}

bool JpegPicture::isDecoded() const
{
    return m_data && m_data->state == DecodeState::Decoded;
}

const QImage &JpegPicture::bitmap() const
{
    if (!m_data)
        return noBitmap();
    if (m_data->state == DecodeState::NotYet) {
        // Marked failed first, so an error escaping the decode is raised once and not at every repaint.
        m_data->state = DecodeState::Failed;
        m_data->bitmap = decodeJpeg(m_data->jpeg, m_data->pixelFormat);
        m_data->state = DecodeState::Decoded;
    }
    return m_data->bitmap;
}

} // namespace pictavo
