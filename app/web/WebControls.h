// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways to the maker's site, "More games", the banner and the scene's link, as the web setting allows
// them: at once, after the grown-ups' question, or not at all (the button greyed, the banner and link inert).
#pragma once

#include "settings/Settings.h"

#include <QObject>
#include <QPointer>

class QWidget;
class TForm1;
class TForm2;

namespace pictavo {

class WebControls final : public QObject
{
    Q_OBJECT

public:
    explicit WebControls(TForm1 &window);

    void applySettings(const Settings &settings);
    // The new scene's link follows the setting.
    void followScene(TForm2 &scene);
    // A web control of `window` was clicked.
    void openSite(QWidget *window);

private:
    void applyToLink();
    // A press on one of the controls while the question is open asks it again.
    bool isWebControlPress(QWidget *pressed, QPoint globalPosition) const;

    TForm1 &m_window;
    QPointer<TForm2> m_scene;
    WebAccess m_access = WebAccess::Open;
};

} // namespace pictavo
