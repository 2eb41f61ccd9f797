// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' windows of the main window: F1 opens the help page, Ctrl+, the settings after the question. Each
// is made on first use and brought forward when asked for again.
#pragma once

#include "grownups/SettingsWindow.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace pictavo {

class GrownUpsGate;
class SettingsStore;

class GrownUpsWindows final : public QObject
{
    Q_OBJECT

public:
    // Takes F1 of the window.
    GrownUpsWindows(QWidget &window, GrownUpsGate &gate);

    // The settings the grown-ups' window shows and changes; Ctrl+, opens it from then on.
    void useSettings(SettingsStore &store);
    // A feature's own widget under its setting in the settings window, such as a button to try it.
    void addToSettingRow(const QString &key, std::function<QWidget *(QWidget *parent)> make);
    void openHelp();
    // Ctrl+, and --settings: the settings window, through the gate.
    void openSettingsWindow();

private:
    QWidget &m_window;
    GrownUpsGate &m_gate;
    SettingsStore *m_settings = nullptr;
    SettingsWindow::RowExtras m_rowExtras;
    QPointer<QWidget> m_helpWindow;
    QPointer<QWidget> m_settingsWindow;
};

} // namespace pictavo
