// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a picture saved with Ctrl+S, from the command line or dropped on the window: the scene shows it again as
// one undo step, and a file that holds no such picture is told about, naming the file, with the scene unchanged.
#pragma once

#include "state/SceneState.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace pictavo {

class PictureOpening final : public QObject
{
    Q_OBJECT

public:
    // Shows a picture in the scene as one step; the window puts a held sticker down first.
    using OpenAsOneStep = std::function<void(const SceneState &)>;

    // Takes the files dropped on `window`.
    PictureOpening(QWidget &window, OpenAsOneStep openAsOneStep);

    // Opens the picture saved in `path`, or shows why it cannot; returns that message.
    std::optional<QString> open(const QString &path);
    // The same, and a problem is also told on standard error, where the person who typed the command looks.
    void openFromCommandLine(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Opens the picture; or the message saying why not, told nowhere yet.
    std::optional<QString> openQuietly(const QString &path);

    QWidget &m_window;
    OpenAsOneStep m_openAsOneStep;
};

} // namespace pictavo
