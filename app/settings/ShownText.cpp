// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ShownText.h"

namespace pictavo {

namespace {

constexpr qsizetype LongestShownText = 40;

} // namespace

QString shownText(const QString &text)
{
    QString printable;
    for (const QChar c : text)
        printable += c.isPrint() ? c : QChar(u'?');
    return printable.size() > LongestShownText ? printable.left(LongestShownText) + QChar(u'\u2026') : printable;
}

} // namespace pictavo
