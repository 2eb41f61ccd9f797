// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and assigning pictures; both end by notifying the owning control.
#include "PictureHolder.h"

#include "PictureStore.h"
#include "StoredPictureRecord.h"

namespace pictavo {

void PictureHolder::readData(QByteArrayView record)
{
    install(readStoredPicture(record));
}

void PictureHolder::readFromStore(const QString &key)
{
    if (const auto record = pictureStore().record(key))
        readData(*record);
}

void PictureHolder::assign(const Picture *source)
{
    install(source ? source->share() : nullptr);
}

void PictureHolder::install(std::unique_ptr<Picture> picture)
{
    m_graphic = std::move(picture);
    if (m_changed)
        m_changed();
}

} // namespace pictavo
