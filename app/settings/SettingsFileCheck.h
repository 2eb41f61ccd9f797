// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a settings file that were surely meant as settings but set nothing: lines Qt cannot read, a known
// key spelt another way, a known key in another group, and a lock in a file that cannot lock. Keys that belong to
// no setting at all are not mentioned: they may be a newer version's settings.
#pragma once

#include <QByteArray>
#include <QStringList>

namespace pictavo {

// One sentence per line found, each starting with the file's name and the line's number.
QStringList checkSettingsLines(const QString &path, const QByteArray &file, bool systemWide);

} // namespace pictavo
