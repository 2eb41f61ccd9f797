// The embedded records are Qt resources under :/records/, one file per catalogue key.
#include "PictureStore.h"

#include <QFile>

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
