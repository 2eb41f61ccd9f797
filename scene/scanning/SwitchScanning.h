// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with one or two switches: a highlight walks through the parts of a face and the toolbar, then through the
// stickers of the part chosen, then through the spots of the figure where the sticker chosen belongs; choosing a
// spot places the sticker there. While the gallery of saved pictures is shown, the highlight walks its pictures
// instead. Plain C++ with its clock behind an interface, so its rules are tested without a
// display.
#pragma once

#include "OneShotTimer.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "scanning/ScanMode.h"

#include <QList>
#include <QRect>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace pictavo {

// Pictures is the toolbar item of the gallery of saved pictures.
enum class ToolbarButton { ChangeCartoon, CleanUp, MoreGames, Pictures };

// What scanning needs of the toy. Stickers are named by their index in tray order, which is their stacking order.
class ScanningBoard
{
public:
    virtual ~ScanningBoard() = default;
    // The figure shown, 1 to 4: the spots are its own.
    virtual int shownBackground() const = 0;
    // The child chose the sticker to place next, as good as picking it up.
    virtual void chooseSticker(std::size_t index) = 0;
    // Puts the sticker down with its top-left corner there; one step for the undo history when it moved.
    virtual void placeSticker(std::size_t index, QPoint topLeft) = 0;
    // A button that cannot be pressed (More games with the web switched off) is passed over.
    virtual bool isButtonAvailable(ToolbarButton button) const = 0;
    virtual void pressButton(ToolbarButton button) = 0;
    // The highlight moved, or scanning was switched on or off: whatever shows it is to be repainted.
    virtual void highlightChanged() = 0;
    // The gallery's pictures, while it is shown: how many it lists so far, opening one, or going back to play.
    virtual std::size_t pictureCount() const = 0;
    virtual void openPicture(std::size_t index) = 0;
    virtual void closePictures() = 0;
};

// What the highlight is on; all empty while scanning is off.
struct ScanHighlight
{
    std::vector<std::size_t> stickers;    // a ring round each of these stickers
    std::optional<QRect> spot;            // a ring round the rectangle the chosen sticker would take on the spot
    bool back = false;                    // a ring round the back arrow
    bool toolbar = false;                 // a ring round the toolbar's buttons
    std::optional<ToolbarButton> button;  // a ring round one button
    std::optional<std::size_t> picture;   // the gallery's picture chosen, by its place in the gallery

    bool operator==(const ScanHighlight &) const = default;
};

class SwitchScanning
{
public:
    // The groups are the six parts of a face, then the toolbar. Each step ends with a "back" item: from the
    // stickers or the buttons back to the groups, from the spots back to the stickers; at the groups it starts
    // them again.
    enum class Step { Groups, Stickers, Spots, Buttons, Pictures };

    static constexpr std::chrono::milliseconds DefaultInterval{2000};

    // The clock moves the highlight on in one-switch play; it belongs to the caller, as do the board and the data.
    SwitchScanning(ScanningBoard &board, OneShotTimer &clock, const StickerCatalogue &catalogue,
                   const FigureSpots &spots);
    ~SwitchScanning();
    SwitchScanning(const SwitchScanning &) = delete;
    SwitchScanning &operator=(const SwitchScanning &) = delete;

    // Any change of mode starts again with the highlight on the first group (the arms); off takes it away.
    void setMode(ScanMode mode);
    ScanMode mode() const { return m_mode; }
    // How long the highlight stays on an item in one-switch play; from the next move on.
    void setInterval(std::chrono::milliseconds interval);

    // Two switches: Space moves the highlight on, Enter chooses. One switch: either chooses. Off: nothing.
    void spacePressed();
    void enterPressed();
    // The gallery came (its pictures are walked, the newest first, then back) or went (the groups again).
    void picturesShown(bool shown);

    Step step() const { return m_step; }
    ScanHighlight highlight() const;

private:
    void moveOn();
    void choose();
    void chooseItem(std::size_t item);
    void startStep(Step step);
    void restartClock();
    std::size_t itemCount() const;
    const std::vector<std::size_t> &stickersOfChosenPart() const;

    ScanningBoard &m_board;
    OneShotTimer &m_clock;
    const StickerCatalogue &m_catalogue;
    const FigureSpots &m_spots;
    std::array<std::vector<std::size_t>, FacePartCount> m_parts;  // sticker indices of each part, in tray order
    ScanMode m_mode = ScanMode::Off;
    std::chrono::milliseconds m_interval = DefaultInterval;
    Step m_step = Step::Groups;
    std::size_t m_item = 0;  // the highlighted item of the step; the last is "back"
    FacePart m_part = FacePart::Arms;
    std::size_t m_sticker = 0;
    QList<SpotName> m_stickerSpots;
    std::vector<ToolbarButton> m_buttons;
};

} // namespace pictavo
