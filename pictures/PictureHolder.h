// Holds the picture of one image control and tells the control whenever that picture changes.
#pragma once

#include "Picture.h"

#include <QByteArrayView>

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
