// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds the stored picture record of each control, by catalogue key ("Form2.Image12").
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pictavo {

class PictureStore
{
public:
    virtual ~PictureStore() = default;
    // The stored record under the key, or nothing when the program carries no picture for it.
    virtual std::optional<QByteArray> record(const QString &key) const = 0;
};

// The records built into the program. Throws PictureError when the program was linked without them.
class EmbeddedPictureStore final : public PictureStore
{
public:
    std::optional<QByteArray> record(const QString &key) const override;
};

// The store the program reads from: the embedded one unless a test has put another in place.
const PictureStore &pictureStore();

// Puts another store in place for as long as it lives; tests use it to hand the program fixture pictures.
class ScopedPictureStore
{
public:
    explicit ScopedPictureStore(const PictureStore &store);
    ~ScopedPictureStore();
    ScopedPictureStore(const ScopedPictureStore &) = delete;
    ScopedPictureStore &operator=(const ScopedPictureStore &) = delete;

private:
    const PictureStore *m_previous;
};

} // namespace pictavo
