// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1, the main window: the toolbar with its commands and banner, the background store, and the timer that
// builds the scene. It wires in the features, each from its folder: the undo history and the kept picture
// (history/), saving, copying and printing (portrait/), the grown-ups' question, settings and help windows
// (grownups/, settings/), the web controls (web/), the window's side of switch scanning (scanning/), screen
// reader names (accessibility/) and the window's placement (platform/).
#pragma once

#include "ImageControl.h"
#include "OneShotTimer.h"
#include "SceneTimer.h"
#include "history/LastPictureKeeper.h"
#include "history/SceneHistory.h"
#include "platform/WindowCentring.h"
#include "scanning/SwitchScanning.h"
#include "settings/Settings.h"
#include "state/SceneState.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class BannerControl;
class QPushButton;
class TForm2;
class ToolbarHighlight;

namespace pictavo {
class GrownUpsGate;
class PictureOpening;
class PortraitCommands;
class SettingsStore;
} // namespace pictavo

class TForm1 : public QWidget, private pictavo::ScanningBoard
{
    Q_OBJECT

public:
    // Reads the window's pictures and arms the timer; throws when a picture cannot be read or no timer is
    // available, and the program cannot start. The scan clock moves the highlight in one-switch play.
    explicit TForm1(std::unique_ptr<pictavo::SceneTimer> timer = std::make_unique<pictavo::QtSceneTimer>(),
                    std::unique_ptr<pictavo::OneShotTimer> scanClock = std::make_unique<pictavo::QtOneShotTimer>());
    ~TForm1() override;

    pictavo::SceneTimer *Timer1 = nullptr;
    QWidget *ScrollBox1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    BannerControl *Image6 = nullptr;
    // The hidden holders Image1 to Image4 with backgrounds 1 to 4 (index 0 to 3).
    const pictavo::ImageControl &BackgroundHolder(int number) const;

    // Which background was chosen last, 1 to 4.
    std::uint8_t CartoonIndex = 0;

    void FormCreate();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image6Click();
    void ChangeCartoon();

    // The picture as a value: what the scene shows, or will show once the timer has built it.
    pictavo::SceneState sceneState() const;
    // Undo and redo the last step; a sticker still held is put down first, a step of its own.
    void undoStep();
    void redoStep();
    // The history's current picture: after every step, what the scene shows. A seam for the tests, which hold
    // the history against the screen.
    const pictavo::SceneState &recordedState() const { return m_history.current(); }
    // The gate in front of the web site, the settings and whatever else a child should not do alone.
    pictavo::GrownUpsGate *Gate = nullptr;
    // Ctrl+S, Ctrl+C and Ctrl+P: the picture saved, copied or printed.
    pictavo::PortraitCommands *SaveCopyPrint = nullptr;
    // A saved picture opened from the command line or dropped on the window.
    pictavo::PictureOpening *Opening = nullptr;
    // The web controls follow the settings at once.
    void applySettings(const pictavo::Settings &settings);
    // Takes the settings from the store and follows their changes; Ctrl+, then opens the grown-ups' window.
    void useSettings(pictavo::SettingsStore &store);
    // Switch scanning, once a setting has asked for it; null until then. A seam for the tests.
    const pictavo::SwitchScanning *switchScanning() const { return m_scanning.get(); }
    // F1.
    void openHelp();
    // Ctrl+, and --settings: the grown-ups' window, through the gate.
    void openSettingsWindow();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // While scanning is on, Space and Enter drive it wherever the keyboard's focus is in this window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void placeOnDesktop();
    void recordStep();
    // Every command that changes the picture first ends a hold the way a click would.
    void putDownHeldSticker();
    void showState(const pictavo::SceneState &state);
    // The scene shows background 1 to 4, from its hidden holder.
    void showBackground(int background);

    // What switch scanning sees of the window and its scene.
    int shownBackground() const override;
    void placeSticker(std::size_t index, QPoint topLeft) override;
    bool isButtonAvailable(pictavo::ToolbarButton button) const override;
    void pressButton(pictavo::ToolbarButton button) override;
    void highlightChanged() override { showScanHighlight(); }
    QPushButton *toolbarButton(pictavo::ToolbarButton button) const;
    void applyScanning(const pictavo::Settings &settings);
    void showScanHighlight();

    void openWebSiteAsAllowed(QWidget *window);
    bool isWebControlPress(QWidget *pressed, QPoint globalPosition) const;
    void applyWebAccess(TForm2 &scene);

    std::unique_ptr<pictavo::SceneTimer> m_timer;
    std::array<std::unique_ptr<pictavo::ImageControl>, 4> m_backgrounds;
    pictavo::WindowCentring m_centring;
    pictavo::SceneHistory m_history;
    // A state to show once the next scene exists (an undo between "Clean Up" and the timer's tick).
    std::optional<pictavo::SceneState> m_pendingState;
    bool m_placed = false;
    pictavo::WebAccess m_webAccess = pictavo::WebAccess::Open;
    bool m_clickToCarry = false;
    pictavo::SettingsStore *m_settings = nullptr;
    pictavo::LastPictureKeeper m_keeper;
    QPointer<QWidget> m_helpWindow;
    QPointer<QWidget> m_settingsWindow;
    std::unique_ptr<pictavo::OneShotTimer> m_scanClock;
    // Made when a setting first asks for scanning, with the ring over the toolbar; before that neither exists.
    std::unique_ptr<pictavo::SwitchScanning> m_scanning;
    ToolbarHighlight *m_toolbarHighlight = nullptr;
};

extern TForm1 *Form1;
