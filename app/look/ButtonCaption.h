// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Word wrap for push-button captions, which Qt's buttons do not do by themselves.
#pragma once

#include <QFontMetrics>
#include <QString>

namespace pictavo {

// Breaks the caption between words wherever a line would be wider than the width.
QString wrapCaption(const QString &caption, const QFontMetrics &metrics, int width);

} // namespace pictavo
