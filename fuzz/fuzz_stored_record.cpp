// libFuzzer target: any bytes as a stored picture record, read and, when accepted, drawn.
#include "PictureError.h"
#include "StoredPictureRecord.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const auto picture = pictavo::readStoredPicture(
            QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
        if (!picture)
            return 0;
        // Draw at a small fixed size so huge natural sizes cost nothing but still run the player.
        QImage image(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture->draw(painter, QRect(QPoint(0, 0), image.size()));
    } catch (const pictavo::PictureError &) {
    }
    return 0;
}
