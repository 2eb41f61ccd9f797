// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells when any of the settings files may have changed: written in place, replaced by another file renamed over
// it (as editors and the settings window save), made or removed, its folder too.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace pictavo {

class SettingsFilesWatch final : public QObject
{
    Q_OBJECT

public:
    SettingsFilesWatch(QStringList files, QObject *parent);

signals:
    // Once a burst of changes is over.
    void filesChanged();

private:
    void watch();

    QStringList m_files;
    QFileSystemWatcher m_watcher;
    QTimer m_settling;
};

} // namespace pictavo
