// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Switch scanning in the main window: made when a setting first asks for it, it takes Space and Enter wherever the
// keyboard's focus is in the window, moves the highlight by its clock, and shows it in the scene, on the toolbar and
// in the gallery of saved pictures. The gallery is one more toolbar button, which only scanning shows: a child who
// plays with switches has no Ctrl+O.
#pragma once

#include "OneShotTimer.h"
#include "scanning/WindowScanningBoard.h"
#include "settings/Settings.h"

#include <QObject>

#include <memory>

class TForm1;
class TForm2;
class QPushButton;
class ToolbarHighlight;

namespace pictavo {

class WindowScanning final : public QObject
{
    Q_OBJECT

public:
    WindowScanning(TForm1 &window, std::unique_ptr<OneShotTimer> clock);
    ~WindowScanning() override;

    // Before the first setting that asks for scanning neither the scanning nor its ring over the toolbar exists.
    void applySettings(const Settings &settings);
    // Shows the highlight as it is now: after a new scene, a new figure or a picture from the history.
    void showHighlight();
    // The gallery came or went: scanning walks its pictures while it is there.
    void followGallery();
    // The gallery's toolbar button, made with the scanning; hidden unless scanning is on and the gallery allowed.
    const QPushButton *picturesButton() const { return m_pictures; }
    // Null until a setting has asked for scanning. A seam for the tests.
    const SwitchScanning *switchScanning() const { return m_scanning.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Four buttons share the width of three while the gallery's is shown.
    void layOutToolbar(bool withPictures);

    TForm1 &m_window;
    std::unique_ptr<OneShotTimer> m_clock;
    QPushButton *m_pictures = nullptr;
    WindowScanningBoard m_board;
    std::unique_ptr<SwitchScanning> m_scanning;
    ToolbarHighlight *m_toolbarHighlight = nullptr;
};

} // namespace pictavo
