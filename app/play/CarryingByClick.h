// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying with a click, as the setting asks: switched on or off in the scene of the moment and in every new one.
#pragma once

#include "settings/Settings.h"

#include <QObject>
#include <QPointer>

class TForm2;

namespace pictavo {

class CarryingByClick final : public QObject
{
    Q_OBJECT

public:
    explicit CarryingByClick(QObject *parent) : QObject(parent) {}

    void applySettings(const Settings &settings);
    void followScene(TForm2 &scene);

private:
    QPointer<TForm2> m_scene;
    bool m_on = false;
};

} // namespace pictavo
