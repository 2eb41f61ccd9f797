// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading checks everything before it builds the state: the header and version, one background line, at most one
// time of saving, every sticker exactly once with two whole numbers, nothing else. Any fault rejects the whole file.
// The time line needs no new version: a kept file never has one, so every reader of kept files reads what is kept.
#include "state/SceneStateFile.h"

#include <QCoreApplication>

#include <QList>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace pictavo {

namespace {

const QByteArray Magic = "Pictavo picture";
constexpr int Version = 1;
// Stickers may lie off the scene, but not so far that moving them could overflow.
constexpr int CoordinateLimit = 1'000'000;

// Digits with an optional minus sign and nothing else: no spaces, signs or bytes that a looser parse would skip.
std::optional<int> whole(QByteArrayView text, int lowest, int highest)
{
    const QByteArrayView digits = text.startsWith('-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > 9
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Exactly the form the writer gives, so that what is read writes back byte for byte.
std::optional<QDateTime> savedTime(QByteArrayView text)
{
    const QString written = QString::fromLatin1(text);
    const QDateTime time = QDateTime::fromString(written, Qt::ISODate);
    if (!time.isValid() || time.timeSpec() != Qt::UTC || time.toString(Qt::ISODate) != written)
        return std::nullopt;
    return time;
}

std::optional<std::size_t> stickerIndex(QByteArrayView name)
{
    if (!name.startsWith("Image"))
        return std::nullopt;
    const auto number = whole(name.sliced(5), 1, 53);
    if (!number || name.sliced(5).startsWith('0'))
        return std::nullopt;
    return stickerIndexOfNumber(*number);
}

} // namespace

QByteArray writeSceneStateFile(const SceneState &state, const QDateTime &savedAt)
{
    QByteArray text = Magic + ' ' + QByteArray::number(Version) + '\n';
    text += "background " + QByteArray::number(state.background) + '\n';
    if (savedAt.isValid()) {
        QDateTime second = savedAt.toUTC();
        second.setTime(QTime(second.time().hour(), second.time().minute(), second.time().second()));
        text += "saved " + second.toString(Qt::ISODate).toLatin1() + '\n';
    }
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        text += "Image" + QByteArray::number(stickerPlaces()[index].number) + ' '
                + QByteArray::number(state.stickers[index].x()) + ' ' + QByteArray::number(state.stickers[index].y())
                + '\n';
    }
    return text;
}

std::variant<SceneState, QString> readSceneStateFile(QByteArrayView bytes)
{
    auto read = readSavedSceneStateFile(bytes);
    if (auto *problem = std::get_if<QString>(&read))
        return std::move(*problem);
    return std::get<SavedSceneState>(read).state;
}

std::variant<SavedSceneState, QString> readSavedSceneStateFile(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QCoreApplication::translate("SceneStateFile", "is empty");
    if (bytes.size() > SceneStateFileMaxSize)
        return QCoreApplication::translate("SceneStateFile", "is too large to be a Pictavo picture");
    if (!bytes.startsWith(Magic + ' '))
        return QCoreApplication::translate("SceneStateFile", "is not a Pictavo picture");
    QList<QByteArrayView> lines;
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            return QCoreApplication::translate("SceneStateFile", "is cut short");
        lines << rest.first(end);
        rest = rest.sliced(end + 1);
    }
    const QList<QByteArray> header = lines.first().toByteArray().split(' ');
    if (header.size() != 3 || header[0] + ' ' + header[1] != Magic)
        return QCoreApplication::translate("SceneStateFile", "is not a Pictavo picture");
    const auto version = whole(header[2], 1, std::numeric_limits<int>::max());
    if (!version)
        return QCoreApplication::translate("SceneStateFile", "is not a Pictavo picture");
    if (*version > Version)
        return QCoreApplication::translate("SceneStateFile", "was written by a newer version of Pictavo");

    SceneState state = SceneState::start(1);
    QDateTime savedAt;
    std::array<bool, StickerCount> seen{};
    bool backgroundSeen = false;
    for (qsizetype number = 1; number < lines.size(); ++number) {
        const QByteArrayView line = lines[number];
        const QList<QByteArray> fields = line.toByteArray().split(' ');
        if (fields.size() == 2 && fields[0] == "background" && !backgroundSeen) {
            const auto background = whole(fields[1], 1, 4);
            if (!background)
                return QCoreApplication::translate("SceneStateFile", "has a background that is not 1 to 4");
            state.background = *background;
            backgroundSeen = true;
            continue;
        }
        if (fields.size() == 2 && fields[0] == "saved" && !savedAt.isValid()) {
            const auto time = savedTime(fields[1]);
            if (!time)
                return QStringLiteral("has a time of saving (line %1) that is not a time").arg(number + 1);
            savedAt = *time;
            continue;
        }
        const auto index = fields.size() == 3 ? stickerIndex(fields[0]) : std::nullopt;
        const auto x = index ? whole(fields[1], -CoordinateLimit, CoordinateLimit) : std::nullopt;
        const auto y = index ? whole(fields[2], -CoordinateLimit, CoordinateLimit) : std::nullopt;
        if (!x || !y || seen[*index])
            return QCoreApplication::translate("SceneStateFile", "has a line (%1) that is not a sticker's place").arg(number + 1);
        seen[*index] = true;
        state.stickers[*index] = QPoint(*x, *y);
    }
    if (!backgroundSeen || std::find(seen.begin(), seen.end(), false) != seen.end())
        return QCoreApplication::translate("SceneStateFile", "does not name the background and every sticker");
    state.cartoonIndex = static_cast<std::uint8_t>(state.background);
    return SavedSceneState{state, savedAt};
}

} // namespace pictavo
