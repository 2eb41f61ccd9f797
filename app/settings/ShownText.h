// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Text taken from a file, made fit to be shown on a terminal or in a window.
#pragma once

#include <QString>

namespace pictavo {

// Printable and short: control characters, such as a terminal's escape codes, become '?', and a long text is cut.
QString shownText(const QString &text);

} // namespace pictavo
