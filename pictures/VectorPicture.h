// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture made of filled shapes read from a placeable metafile; always transparent around its shapes.
#pragma once

#include "Drawing.h"
#include "NaturalSize.h"
#include "Picture.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>

namespace pictavo {

class VectorPicture final : public Picture
{
public:
    // The empty picture: 0 x 0, draws nothing.
    VectorPicture() = default;

    // Reads the bytes behind a "TMetafile" tag: the length L, which counts its own four bytes, then the
    // placeable metafile. L of 4 or less gives the empty picture. Throws PictureError.
    static std::unique_ptr<VectorPicture> fromStoredBytes(QByteArrayView bytes,
                                                          const ScreenMetrics &screen = ScreenMetrics::designScreen());

    QSize naturalSize() const override;
    bool isTransparent() const override { return true; }
    bool isEmpty() const override { return !m_data; }
    void draw(QPainter &painter, const QRect &destination) const override;
    std::unique_ptr<Picture> share() const override;

    QSize sizeInHundredthsOfMillimetre() const;
    std::uint16_t inch() const;
    // Number of vector pictures holding this one's drawing data; 0 for the empty picture.
    long shareCount() const { return m_data.use_count(); }
    const Drawing *drawing() const;

private:
    struct SharedData
    {
        Drawing drawing;
        QSize hundredthsOfMillimetre;
        std::uint16_t inch = 0;
        QSize naturalSize;
    };

    explicit VectorPicture(std::shared_ptr<const SharedData> data) : m_data(std::move(data)) {}

    std::shared_ptr<const SharedData> m_data;
};

} // namespace pictavo
