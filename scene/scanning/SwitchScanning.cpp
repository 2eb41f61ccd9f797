// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every step starts with the highlight on its first item and goes round and round: nothing a child has to choose
// ever runs out. One-switch play counts the interval afresh whenever the highlight lands somewhere.
#include "scanning/SwitchScanning.h"

#include "catalogue/StickerLayout.h"

namespace pictavo {

namespace {

// The groups after the six parts of a face.
constexpr std::size_t ToolbarGroup = FacePartCount;
constexpr std::size_t GroupCount = FacePartCount + 1;

constexpr std::array<ToolbarButton, 4> ToolbarButtons{ToolbarButton::ChangeCartoon, ToolbarButton::CleanUp,
                                                      ToolbarButton::MoreGames, ToolbarButton::Pictures};

} // namespace

SwitchScanning::SwitchScanning(ScanningBoard &board, OneShotTimer &clock, const StickerCatalogue &catalogue,
                               const FigureSpots &spots)
    : m_board(board), m_clock(clock), m_catalogue(catalogue), m_spots(spots)
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        if (const std::optional<FacePart> part = catalogue.facePart(stickerPlaces()[index].number))
            m_parts[std::size_t(*part)].push_back(index);
    }
    m_clock.onTimeout = [this] {
        if (m_mode == ScanMode::OneSwitch)
            moveOn();
    };
}

SwitchScanning::~SwitchScanning()
{
    m_clock.stop();
    m_clock.onTimeout = nullptr;
}

void SwitchScanning::setMode(ScanMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_step = Step::Groups;
    m_item = 0;
    restartClock();
    m_board.highlightChanged();
}

void SwitchScanning::setInterval(std::chrono::milliseconds interval)
{
    m_interval = interval;
}

void SwitchScanning::spacePressed()
{
    if (m_mode == ScanMode::TwoSwitch)
        moveOn();
    else if (m_mode == ScanMode::OneSwitch)
        choose();
}

void SwitchScanning::enterPressed()
{
    if (m_mode != ScanMode::Off)
        choose();
}

void SwitchScanning::picturesShown(bool shown)
{
    if (shown)
        startStep(Step::Pictures);
    else if (m_step == Step::Pictures)
        startStep(Step::Groups);
}

void SwitchScanning::moveOn()
{
    m_item = (m_item + 1) % itemCount();
    restartClock();
    m_board.highlightChanged();
}

void SwitchScanning::choose()
{
    if (m_item + 1 == itemCount()) {
        // Back: the spots lead back to the stickers, the pictures back to play, everything else to the groups.
        const Step left = m_step;
        startStep(left == Step::Spots ? Step::Stickers : Step::Groups);
        if (left == Step::Pictures)
            m_board.closePictures();
        return;
    }
    chooseItem(m_item);
}

void SwitchScanning::chooseItem(std::size_t item)
{
    switch (m_step) {
    case Step::Groups:
        if (item == ToolbarGroup) {
            m_buttons.clear();
            for (const ToolbarButton button : ToolbarButtons) {
                if (m_board.isButtonAvailable(button))
                    m_buttons.push_back(button);
            }
            startStep(Step::Buttons);
        } else {
            m_part = FacePart(item);
            startStep(Step::Stickers);
        }
        return;
    case Step::Stickers:
        m_sticker = stickersOfChosenPart()[item];
        m_stickerSpots = m_catalogue.spots(stickerPlaces()[m_sticker].number);
        startStep(Step::Spots);
        m_board.chooseSticker(m_sticker);
        return;
    case Step::Spots:
        if (const std::optional<QRect> place = highlight().spot)
            m_board.placeSticker(m_sticker, place->topLeft());
        startStep(Step::Groups);
        return;
    case Step::Buttons:
        // The highlight is back on the groups before the button acts, so whatever the button does meets a
        // scanning that has finished its step.
        startStep(Step::Groups);
        m_board.pressButton(m_buttons[item]);
        return;
    case Step::Pictures:
        // As with a button: the step is over before the picture opens and the gallery goes.
        startStep(Step::Groups);
        m_board.openPicture(item);
        return;
    }
}

void SwitchScanning::startStep(Step step)
{
    m_step = step;
    m_item = 0;
    restartClock();
    m_board.highlightChanged();
}

void SwitchScanning::restartClock()
{
    if (m_mode == ScanMode::OneSwitch)
        m_clock.start(m_interval);
    else
        m_clock.stop();
}

std::size_t SwitchScanning::itemCount() const
{
    switch (m_step) {
    case Step::Groups:
        return GroupCount + 1;
    case Step::Stickers:
        return stickersOfChosenPart().size() + 1;
    case Step::Spots:
        return std::size_t(m_stickerSpots.size()) + 1;
    case Step::Pictures:
        return m_board.pictureCount() + 1;
    case Step::Buttons:
        break;
    }
    return m_buttons.size() + 1;
}

const std::vector<std::size_t> &SwitchScanning::stickersOfChosenPart() const
{
    return m_parts[std::size_t(m_part)];
}

ScanHighlight SwitchScanning::highlight() const
{
    ScanHighlight highlight;
    if (m_mode == ScanMode::Off)
        return highlight;
    if (m_item + 1 == itemCount()) {
        highlight.back = true;
        return highlight;
    }
    switch (m_step) {
    case Step::Groups:
        if (m_item == ToolbarGroup)
            highlight.toolbar = true;
        else
            highlight.stickers = m_parts[m_item];
        break;
    case Step::Stickers:
        highlight.stickers = {stickersOfChosenPart()[m_item]};
        break;
    case Step::Spots: {
        const StickerPlace &sticker = stickerPlaces()[m_sticker];
        const std::optional<QPoint> spot = m_spots.spot(m_board.shownBackground(), m_stickerSpots[qsizetype(m_item)]);
        const std::optional<QPoint> anchor = m_catalogue.anchor(sticker.number);
        if (spot && anchor)
            highlight.spot = QRect(*spot - *anchor, sticker.size);
        break;
    }
    case Step::Buttons:
        highlight.button = m_buttons[m_item];
        break;
    case Step::Pictures:
        highlight.picture = m_item;
        break;
    }
    return highlight;
}

} // namespace pictavo
