// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's place on the desktop: centred with its frame when first shown, and moved once more if the
// window manager told the frame only after the window was mapped. Wayland compositors place windows themselves.
#pragma once

#include "platform/WindowCentring.h"

#include <QObject>

class QWidget;

namespace pictavo {

class WindowPlacement final : public QObject
{
    Q_OBJECT

public:
    // Watches the window's first show and its moves.
    explicit WindowPlacement(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeOnDesktop();
    void frameMayBeKnown();

    QWidget &m_window;
    WindowCentring m_centring;
    bool m_placed = false;
};

} // namespace pictavo
