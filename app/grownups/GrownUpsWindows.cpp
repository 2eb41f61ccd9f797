// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows are the main window's children, so they go with it.
#include "grownups/GrownUpsWindows.h"

#include "grownups/GrownUpsGate.h"
#include "grownups/HelpWindow.h"
#include "grownups/SettingsWindow.h"
#include "platform/OneWindow.h"

#include <QShortcut>

namespace pictavo {

// Opens the help page directly but the settings window through the gate, giving raiseOrCreate a
// maker for each window. useSettings must come before openSettingsWindow, which dereferences the
// store set there.
GrownUpsWindows::GrownUpsWindows(QWidget &window, GrownUpsGate &gate) : QObject(&window), m_window(window), m_gate(gate)
{
    connect(new QShortcut(QKeySequence(Qt::Key_F1), &window), &QShortcut::activated, this, &GrownUpsWindows::openHelp);
}

void GrownUpsWindows::useSettings(SettingsStore &store)
{
    m_settings = &store;
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), &m_window), &QShortcut::activated, this,
            &GrownUpsWindows::openSettingsWindow);
}

void GrownUpsWindows::addToSettingRow(const QString &key, std::function<QWidget *(QWidget *parent)> make)
{
    // The settings window calls these makers while it is being built, so one added later stays out
    // of a window that already exists. A second maker for the same key replaces the first.
    m_rowExtras[key] = std::move(make);
}

void GrownUpsWindows::openHelp()
{
    raiseOrCreate(m_helpWindow, [this] { return new HelpWindow(&m_window); });
}

void GrownUpsWindows::openSettingsWindow()
{
    m_gate.ask([this] {
        raiseOrCreate(m_settingsWindow, [this] { return new SettingsWindow(*m_settings, &m_window, m_rowExtras); });
    });
}

} // namespace pictavo
