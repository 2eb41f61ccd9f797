// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+S, Ctrl+C and Ctrl+P of the main window: the portrait of what the child sees saved as a PNG file without a
// question, put on the clipboard, or printed through the system's print dialog.
#pragma once

#include "portrait/Clock.h"
#include "portrait/PortraitSaver.h"
#include "settings/Settings.h"
#include "state/SceneState.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace pictavo {

class GrownUpsGate;
class Portrait;
class PortraitFlash;

class PortraitCommands final : public QObject
{
    Q_OBJECT

public:
    using StateSource = std::function<SceneState()>;

    // Takes the three keys of the window; `state` tells what the child sees at the moment.
    PortraitCommands(QWidget &window, StateSource state, GrownUpsGate &gate,
                     std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
    ~PortraitCommands() override;

    // Where pictures are saved and what Ctrl+P does.
    void applySettings(const Settings &settings);

    // Saves the portrait into the pictures folder and flashes; a picture unchanged since its last save only
    // flashes. A folder that cannot be made or written gives a message instead.
    void save();
    // Puts the portrait on the clipboard, at the size it is saved.
    void copy();
    // Opens the print dialog, after the grown-ups' gate or not at all as the settings say; the portrait is
    // printed once the dialog is accepted.
    void print();

    // The printer the print dialog starts from; it keeps the choices made there for the next print.
    QPrinter &printer();
    const QWidget &flash() const;

private:
    const Portrait &portrait();
    void openPrintDialog();
    void printAccepted();

    QWidget &m_window;
    StateSource m_state;
    GrownUpsGate &m_gate;
    PortraitSaver m_saver;
    PortraitFlash *m_flash = nullptr;
    // Read on first use, so that a toy that never saves never reads the pictures twice.
    std::unique_ptr<Portrait> m_portrait;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<QPrintDialog> m_printDialog;
    PrintAccess m_printAccess = PrintAccess::On;
    QString m_folder;
};

} // namespace pictavo
