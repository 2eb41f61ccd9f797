// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Recognises the input by its first bytes and wraps bare files into the record form the reader takes.
#include "PictureInput.h"

#include "LittleEndianReader.h"
#include "MetafileFormat.h"
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <QFile>
#include <QFileInfo>

#include <optional>
#include <stdexcept>

namespace pictavo {

namespace {

bool startsWithPlaceableKey(const QByteArray &bytes)
{
    LittleEndianReader reader(bytes);
    return reader.u32() == metafile::PlaceableKey;
}

// A stored record opens with the length of its kind's tag and the tag.
bool startsWithTag(const QByteArray &bytes, std::string_view tag)
{
    const QByteArrayView tagBytes(tag.data(), static_cast<qsizetype>(tag.size()));
    return bytes.size() > tagBytes.size() && static_cast<std::uint8_t>(bytes.front()) == tagBytes.size()
        && QByteArrayView(bytes).sliced(1, tagBytes.size()) == tagBytes;
}

// The input as the record the reader takes; none when it starts like no kind of picture the program reads, so that
// only a broken picture is called broken.
std::optional<QByteArray> asRecord(const QByteArray &bytes)
{
    static const QByteArray jpegStart("\xFF\xD8", 2);
    if (startsWithPlaceableKey(bytes))
        return storedPictureRecord(VectorPictureTag, bytes);
    if (bytes.startsWith(jpegStart))
        return storedPictureRecord(JpegPictureTag, bytes);
    if (startsWithTag(bytes, VectorPictureTag) || startsWithTag(bytes, JpegPictureTag))
        return bytes;
    return std::nullopt;
}

constexpr const char *NoPictureOfAKnownKind = "holds no picture of a kind this program reads";

} // namespace

LoadedPicture loadPictureInput(const QString &input)
{
    QByteArray record;
    QString label;
    QFile file(input);
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot be read");
        auto recognised = asRecord(file.readAll());
        if (!recognised)
            throw std::runtime_error(NoPictureOfAKnownKind);
        record = std::move(*recognised);
        label = QFileInfo(input).completeBaseName();
    } else if (auto stored = pictureStore().record(input)) {
        record = *stored;
        label = input;
    } else {
        throw std::runtime_error("no such file or picture key");
    }
    auto picture = readStoredPicture(record);
    if (!picture)
        throw std::runtime_error(NoPictureOfAKnownKind);
    return {label, std::move(picture)};
}

} // namespace pictavo
