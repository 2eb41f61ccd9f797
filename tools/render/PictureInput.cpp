// Recognises the input by its first bytes and wraps bare files into the record form the reader takes.
#include "PictureInput.h"

#include "LittleEndianReader.h"
#include "MetafileFormat.h"
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace pictavo {

namespace {

bool startsWithPlaceableKey(const QByteArray &bytes)
{
    LittleEndianReader reader(bytes);
    return reader.u32() == metafile::PlaceableKey;
}

QByteArray asRecord(const QByteArray &bytes)
{
    static const QByteArray jpegStart("\xFF\xD8", 2);
    if (startsWithPlaceableKey(bytes))
        return storedPictureRecord(VectorPictureTag, bytes);
    if (bytes.startsWith(jpegStart))
        return storedPictureRecord(JpegPictureTag, bytes);
    return bytes;
}

} // namespace

LoadedPicture loadPictureInput(const QString &input)
{
    QByteArray record;
    QString label;
    QFile file(input);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot be read");
        record = asRecord(file.readAll());
        label = QFileInfo(input).completeBaseName();
    } else if (auto stored = pictureStore().record(input)) {
        record = *stored;
        label = input;
    } else {
        throw std::runtime_error("no such file or picture key");
    }
    auto picture = readStoredPicture(record);
    if (!picture)
        throw std::runtime_error("holds no picture of a kind this program reads");
    return {label, std::move(picture)};
}

} // namespace pictavo
