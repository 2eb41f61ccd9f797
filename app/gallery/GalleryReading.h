// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a pictures folder for the gallery on a thread of its own, so that a folder of a thousand pictures never
// holds up the window: the pictures found arrive in batches, the first one as small as a screenful so that the
// gallery has something to show at once.
#pragma once

#include "gallery/SavedPictures.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>

class QThread;

namespace pictavo {

class GalleryReading final : public QObject
{
    Q_OBJECT

public:
    // Starts reading at once; `firstBatch` is how many files the first batch reads.
    GalleryReading(const QString &folder, int firstBatch, QObject *parent = nullptr);
    // Stops the reading and waits for the file being read, a few milliseconds at most.
    ~GalleryReading() override;

    bool isFinished() const { return m_finished; }

signals:
    void found(const QList<pictavo::SavedPicture> &pictures);
    // The folder cannot be read; nothing more comes.
    void failed(const QString &problem);
    // Every file has been looked at.
    void finished();

private:
    // Shared with the thread, which reads it before each file.
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::unique_ptr<QThread> m_thread;
    bool m_finished = false;
};

} // namespace pictavo
