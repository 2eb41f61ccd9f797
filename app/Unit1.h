// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm1, the main window: the toolbar with its commands and banner, the background store, and the timer that
// builds the scene. Each feature is one object from its folder that installs its own keys and follows the
// settings and the scene by itself; the window builds them and wires them together: the undo history and the kept
// picture (history/), saving, copying and printing (portrait/), the grown-ups' question, settings and help
// windows (grownups/), the web controls (web/), switch scanning (scanning/), carrying with a click (play/), saved
// pictures opened again (opening/) or chosen in the gallery (gallery/), the sounds (sounds/), the stickers' names
// said aloud (speech/) and the window's placement (platform/).
#pragma once

#include "ImageControl.h"
#include "OneShotTimer.h"
#include "SceneTimer.h"
#include "state/SceneState.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class BannerControl;
class QPushButton;
class TForm2;

namespace pictavo {
class CarryingByClick;
class PictureGallery;
class GrownUpsGate;
class GrownUpsWindows;
class PictureHistory;
class PictureOpening;
class PortraitCommands;
class SettingsStore;
class ToySounds;
class ToySpeech;
class WebControls;
class WindowScanning;
} // namespace pictavo

class TForm1 : public QWidget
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

    // The gate in front of the web site, the settings and whatever else a child should not do alone.
    pictavo::GrownUpsGate *Gate = nullptr;
    // Ctrl+S, Ctrl+C and Ctrl+P: the picture saved, copied or printed.
    pictavo::PortraitCommands *SaveCopyPrint = nullptr;
    // Ctrl+Z, Ctrl+Y and the kept picture.
    pictavo::PictureHistory *History = nullptr;
    // F1 and Ctrl+,.
    pictavo::GrownUpsWindows *GrownUps = nullptr;
    // "More games", the banner and the link.
    pictavo::WebControls *Web = nullptr;
    // Playing with one or two switches.
    pictavo::WindowScanning *Scanning = nullptr;
    pictavo::CarryingByClick *Carrying = nullptr;
    // A saved picture opened from the command line or dropped on the window.
    pictavo::PictureOpening *Opening = nullptr;
    // Ctrl+O: the saved pictures, to open one again.
    pictavo::PictureGallery *Gallery = nullptr;
    // The toy's sounds, once a grown-up switches them on.
    pictavo::ToySounds *Sounds = nullptr;
    // The stickers' names said aloud, once a grown-up switches it on.
    pictavo::ToySpeech *Speech = nullptr;

    // Every feature takes the settings from the store and follows their changes.
    void useSettings(pictavo::SettingsStore &store);

signals:
    // The timer has built a new scene; it is shown, with the picture an undo gave it meanwhile.
    void sceneBuilt(TForm2 &scene);
    // A command changed the picture: a step for the history.
    void pictureChanged();
    // The scene shows another figure or picture.
    void pictureShown();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildToolbar();
    void buildFeatures(std::unique_ptr<pictavo::OneShotTimer> scanClock);
    // Every command that changes the picture first ends a hold the way a click would.
    void putDownHeldSticker();
    void showState(const pictavo::SceneState &state);
    // The scene shows background 1 to 4, from its hidden holder.
    void showBackground(int background);

    std::unique_ptr<pictavo::SceneTimer> m_timer;
    std::array<std::unique_ptr<pictavo::ImageControl>, 4> m_backgrounds;
    // A state to show once the next scene exists (an undo between "Clean Up" and the timer's tick).
    std::optional<pictavo::SceneState> m_pendingState;
};

extern TForm1 *Form1;
