// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the picture of one image control and tells the control whenever that picture changes.
#pragma once

#include "Picture.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

namespace pictavo {

class PictureHolder
{
public:
    PictureHolder() = default;
    PictureHolder(const PictureHolder &) = delete;
    PictureHolder &operator=(const PictureHolder &) = delete;

    void setChangeHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // Replaces the picture with the one read from a stored record. On failure the error goes to the caller
    // and the holder keeps its picture.
    void readData(QByteArrayView record);

    // Reads the record the current picture store holds under the catalogue key. A key the program carries no
    // picture for leaves the holder as it is, so its control stays empty at its stored size.
    void readFromStore(const QString &key);

    // Assignment: the holder takes a picture sharing the source's data; the source keeps its own.
    // A null source leaves the holder without a picture.
    void assign(const Picture *source);

    const Picture *graphic() const { return m_graphic.get(); }

private:
    void install(std::unique_ptr<Picture> picture);

    std::unique_ptr<Picture> m_graphic;
    std::function<void()> m_changed;
};

} // namespace pictavo
