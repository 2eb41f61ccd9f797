// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Greedy line filling, one word at a time; a single word wider than the width keeps a line of its own, and is what
// makes a caption take a smaller size.
#include "look/ButtonCaption.h"

#include "look/ToyLook.h"

#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace pictavo {

namespace {

// Smaller than this a child's grown-up squints; a caption that still does not fit is left at it.
constexpr int SmallestPixelSize = 8;
// The style's frame and padding around a push button's caption, both ways.
constexpr int ButtonTextMargin = 8;

bool fits(const QString &text, const QFontMetrics &metrics, QSize box)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int tall = static_cast<int>(lines.size() - 1) * metrics.lineSpacing() + metrics.height();
    return widest <= box.width() && tall <= box.height();
}

} // namespace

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

FittedCaption fitCaption(const QString &caption, const QFont &font, QSize box)
{
    FittedCaption fitted{font, {}};
    for (int size = font.pixelSize();; --size) {
        fitted.font.setPixelSize(size);
        const QFontMetrics metrics(fitted.font);
        fitted.text = wrapCaption(caption, metrics, box.width());
        if (size <= SmallestPixelSize || fits(fitted.text, metrics, box))
            return fitted;
    }
}

void showToolbarCaption(QPushButton &button, const QString &caption)
{
    const FittedCaption fitted = fitCaption(caption, tahoma(ToolbarCaptionSize, true),
                                            button.size() - QSize(ButtonTextMargin, ButtonTextMargin));
    button.setFont(fitted.font);
    button.setText(fitted.text);
}

} // namespace pictavo
