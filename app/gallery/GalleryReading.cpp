// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The thread hands its results to this object's thread through queued calls; the destructor stops and waits for the
// thread, and Qt drops the calls still queued for an object that is gone.
#include "gallery/GalleryReading.h"

#include <QThread>

namespace pictavo {

namespace {

// After the first screenful, batches large enough that the window does not redo its layout for every picture.
constexpr int LaterBatch = 48;

} // namespace

GalleryReading::GalleryReading(const QString &folder, int firstBatch, QObject *parent)
    : QObject(parent), m_stop(std::make_shared<std::atomic<bool>>(false))
{
    m_thread.reset(QThread::create([this, folder, firstBatch, stop = m_stop] {
        const auto post = [this](auto call) { QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection); };
        const auto files = filesOfPicturesFolder(folder);
        if (const auto *problem = std::get_if<QString>(&files)) {
            post([this, problem = *problem] {
                m_finished = true;
                emit failed(problem);
            });
            return;
        }
        QList<SavedPicture> batch;
        int batchSize = firstBatch;
        for (const QString &path : std::get<QStringList>(files)) {
            if (stop->load())
                return;
            if (std::optional<SavedPicture> picture = savedPictureIn(path))
                batch << std::move(*picture);
            if (batch.size() >= batchSize) {
                post([this, batch = std::exchange(batch, {})] { emit found(batch); });
                batchSize = LaterBatch;
            }
        }
        post([this, batch = std::move(batch)] {
            if (!batch.isEmpty())
                emit found(batch);
            m_finished = true;
            emit finished();
        });
    }));
    m_thread->start();
}

GalleryReading::~GalleryReading()
{
    m_stop->store(true);
    m_thread->wait();
}

} // namespace pictavo
