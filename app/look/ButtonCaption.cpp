// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Greedy line filling, one word at a time; a single word wider than the width keeps a line of its own.
#include "look/ButtonCaption.h"

#include <QStringList>

namespace pictavo {

QString wrapCaption(const QString &caption, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty()) {
            const QString longer = lines.last() + QLatin1Char(' ') + word;
            if (metrics.horizontalAdvance(longer) <= width) {
                lines.last() = longer;
                continue;
            }
        }
        lines.append(word);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace pictavo
