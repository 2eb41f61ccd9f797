// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A file replaced by a rename is a new file that a watch on the old one never sees, so the folder is watched for
// its names and the file itself for writes in place. A folder that does not exist yet is never made for this:
// the nearest folder above it that exists is watched until it appears.
#include "settings/SettingsFilesWatch.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace pictavo {

namespace {

// A save may come in several steps; the files are read again once they have been quiet this long.
constexpr std::chrono::milliseconds SettlingTime{150};

QString nearestExistingFolder(const QString &file)
{
    QDir folder = QFileInfo(file).absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    return folder.absolutePath();
}

} // namespace

SettingsFilesWatch::SettingsFilesWatch(QStringList files, QObject *parent)
    : QObject(parent), m_files(std::move(files))
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(SettlingTime);
    const auto changed = [this] {
        watch();
        m_settling.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&m_settling, &QTimer::timeout, this, [this] {
        watch();
        emit filesChanged();
    });
    watch();
}

void SettingsFilesWatch::watch()
{
    // A watch on a file stays with the file that was there when it was made, so each is made anew.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    QStringList folders;
    QStringList files;
    for (const QString &file : m_files) {
        folders << nearestExistingFolder(file);
        if (QFileInfo(file).isFile())
            files << file;
    }
    folders.removeDuplicates();
    QStringList unwanted;
    for (const QString &folder : m_watcher.directories()) {
        if (!folders.contains(folder))
            unwanted << folder;
        folders.removeAll(folder);
    }
    if (!unwanted.isEmpty())
        m_watcher.removePaths(unwanted);
    if (!folders.isEmpty() || !files.isEmpty())
        m_watcher.addPaths(folders + files);
}

} // namespace pictavo
