// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A push button that a double click presses once: the second press of the gesture does not press it again.
#pragma once

#include <QMouseEvent>
#include <QPushButton>

class SingleClickButton final : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    // Qt delivers the second press as a double click, which a button otherwise takes as a new press.
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
};
