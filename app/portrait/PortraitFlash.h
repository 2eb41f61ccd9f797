// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A short white flash over the portrait's part of the window: it says "saved" to a child who cannot read.
#pragma once

#include <QWidget>

class QVariantAnimation;

namespace pictavo {

class PortraitFlash final : public QWidget
{
    Q_OBJECT

public:
    // Lies over the frame of the window's scene, hidden until it flashes; presses go through it to the scene.
    explicit PortraitFlash(QWidget *window);

    // Starts the flash again from full white.
    void flash();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVariantAnimation *m_fade = nullptr;
};

} // namespace pictavo
