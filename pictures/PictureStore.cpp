// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The embedded records are Qt resources under :/records/, one file per catalogue key.
#include "PictureStore.h"

#include "PictureError.h"

#include <QFile>
#include <QFileInfo>

namespace pictavo {

namespace {

const PictureStore *&currentStore()
{
    static const EmbeddedPictureStore embedded;
    static const PictureStore *current = &embedded;
    return current;
}

} // namespace

std::optional<QByteArray> EmbeddedPictureStore::record(const QString &key) const
{
    // A program linked without its pictures would show an empty scene without a word: say so instead.
    if (!QFileInfo(QStringLiteral(":/records")).isDir())
        throw PictureError("This build of Pictavo carries no pictures: link the assets library into it");
    QFile file(QStringLiteral(":/records/") + key);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

const PictureStore &pictureStore()
{
    return *currentStore();
}

ScopedPictureStore::ScopedPictureStore(const PictureStore &store) : m_previous(currentStore())
{
    currentStore() = &store;
}

ScopedPictureStore::~ScopedPictureStore()
{
    currentStore() = m_previous;
}

} // namespace pictavo
