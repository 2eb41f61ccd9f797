// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG's text chunk (tEXt) under a keyword of ours: put into a PNG's bytes, and found again by walking the chunks
// of a file without decoding a pixel, so that many files can be looked through quickly.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <variant>

class QIODevice;

namespace pictavo {

// The PNG with a tEXt chunk of `keyword` and `text` put right after its header chunk, ahead of the pixels, where a
// reader finds it first. `png` must be a whole PNG as an encoder wrote it.
QByteArray withPngTextChunk(QByteArrayView png, QByteArrayView keyword, QByteArrayView text);

// The text of the one tEXt chunk named `keyword` in the PNG that `device` holds from its current position; or why
// there is none, as a phrase that fits after the file's name ("is not a PNG image"). Every chunk up to IEND is
// walked, since text may also follow the pixels; the chunks it reads (the header, text chunks, the end) have their
// checksums checked, the others are skipped unread. A text longer than `maxTextSize` is not read.
std::variant<QByteArray, QString> readPngText(QIODevice &device, QByteArrayView keyword, qsizetype maxTextSize);

} // namespace pictavo
