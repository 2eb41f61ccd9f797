// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each picture goes where the order puts it, so that a batch changes only the rows it adds and a selection stays on
// its picture.
#include "gallery/GalleryModel.h"

#include "catalogue/DataFileError.h"
#include "catalogue/StickerCatalogue.h"

#include <QCoreApplication>

#include <algorithm>

namespace pictavo {

namespace {

// The fruit in the toy's language; the catalogue's names are listed for translation under "Catalogue". The
// catalogue is built in and tested; were it unreadable all the same, the name goes without its fruit.
QString fruitName(int background)
{
    try {
        const QString english = StickerCatalogue::builtIn().backgroundName(background);
        return english.isEmpty() ? english : QCoreApplication::translate("Catalogue", english.toUtf8().constData());
    } catch (const DataFileError &error) {
        qWarning("%s", error.what());
        return {};
    }
}

} // namespace

GalleryModel::GalleryModel(QLocale locale, QObject *parent) : QAbstractListModel(parent), m_locale(std::move(locale)) {}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_pictures.size());
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pictures.size())
        return {};
    const SavedPicture &shown = m_pictures.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shownDate(shown);
    case Qt::AccessibleTextRole:
        return spokenName(shown);
    default:
        return {};
    }
}

void GalleryModel::add(const QList<SavedPicture> &pictures)
{
    for (const SavedPicture &picture : pictures) {
        const auto place = std::upper_bound(m_pictures.cbegin(), m_pictures.cend(), picture, showsBefore);
        const int row = static_cast<int>(place - m_pictures.cbegin());
        beginInsertRows({}, row, row);
        m_pictures.insert(row, picture);
        endInsertRows();
    }
}

QDateTime GalleryModel::shownTime(const SavedPicture &picture)
{
    return (picture.savedAt.isValid() ? picture.savedAt : picture.modified).toLocalTime();
}

QString GalleryModel::shownDate(const SavedPicture &picture) const
{
    const QDateTime time = shownTime(picture);
    return m_locale.toString(time.date(), QLocale::LongFormat) + QLatin1Char('\n')
           + m_locale.toString(time.time(), QLocale::ShortFormat);
}

QString GalleryModel::spokenName(const SavedPicture &picture) const
{
    const QDateTime time = shownTime(picture);
    const QString date = m_locale.toString(time.date(), QLocale::LongFormat) + QLatin1Char(' ')
                         + m_locale.toString(time.time(), QLocale::ShortFormat);
    // English has no translation file to give the one sticker its singular. The number picks the plural form and
    // is written by the toy's locale, in the same digits as the date.
    const int stickers = stickersOnPicture(picture.state);
    if (stickers == 1)
        return tr("picture of %1, the %2, one sticker on it").arg(date, fruitName(picture.state.background));
    return tr("picture of %1, the %2, %3 stickers on it", nullptr, stickers)
        .arg(date, fruitName(picture.state.background), m_locale.toString(stickers));
}

} // namespace pictavo
