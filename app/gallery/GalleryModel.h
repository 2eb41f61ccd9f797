// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gallery's list: the saved pictures found so far, always newest first, with the texts shown under each and read
// aloud for it in the toy's language. Pictures arrive in batches while the folder is read and take their place.
#pragma once

#include "gallery/SavedPictures.h"

#include <QAbstractListModel>
#include <QList>
#include <QLocale>

namespace pictavo {

class GalleryModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    // The dates are written as `locale` writes them: the toy's language.
    explicit GalleryModel(QLocale locale, QObject *parent = nullptr);

    // Qt::DisplayRole is the date shown under a thumbnail, Qt::AccessibleTextRole what a screen reader says.
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void add(const QList<SavedPicture> &pictures);
    const SavedPicture &picture(int row) const { return m_pictures.at(row); }

    // "Saturday, May 16, 2026" and "9:05 AM", on two lines: a time also tells apart pictures of one day.
    QString shownDate(const SavedPicture &picture) const;
    // "picture of Saturday, May 16, 2026 9:05 AM, the apple, 3 stickers on it"
    QString spokenName(const SavedPicture &picture) const;

private:
    // The time the picture was saved, else the file's last change, in the desktop's time zone.
    static QDateTime shownTime(const SavedPicture &picture);

    QLocale m_locale;
    QList<SavedPicture> m_pictures;
};

} // namespace pictavo
