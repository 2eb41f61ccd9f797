// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A scene shown as its own window on the offscreen screen of a given device pixel ratio, painted through Qt's
// backing store exactly as the toy paints it.
#pragma once

#include "Unit2.h"

#include <QEvent>

#include <memory>

class ShownScene
{
public:
    // The scene the main window shows: 829 x 578, background centred, stickers at their start places.
    static constexpr QSize Size{829, 578};

    explicit ShownScene(int devicePixelRatio);
    ~ShownScene();

    TForm2 &scene() { return *m_scene; }
    // Whether the window really sits on a screen of the asked ratio; false when the screens are missing.
    bool hasRatio(int devicePixelRatio) const;

    // Lets Qt paint what the scene invalidated, as the event loop does after the input handler returned.
    void paintInvalidated();
    int paintCount() const;

    void sendMouse(QEvent::Type type, QPoint position, Qt::MouseButtons buttons);

private:
    class PaintCounter;

    std::unique_ptr<TForm2> m_scene;
    std::unique_ptr<PaintCounter> m_paints;
};
