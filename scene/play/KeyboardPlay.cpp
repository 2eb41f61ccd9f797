// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of focus, ring or carried place repaints only the ring's old and new area (and the sticker's, which
// moving it repaints by itself).
#include "play/KeyboardPlay.h"

#include <algorithm>
#include <cstdlib>

namespace pictavo {

namespace {

// Normal leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
int stepPixels(KeyboardPlay::Step step)
{
    switch (step) {
    case KeyboardPlay::Step::Fine:
        return 1;
    case KeyboardPlay::Step::Large:
        return 16;
    case KeyboardPlay::Step::Normal:
        break;
    }
    return 4;
}

// Scene y grows downwards, so Up is negative.
QPoint unit(KeyboardPlay::Direction direction)
{
    switch (direction) {
    case KeyboardPlay::Direction::Left:
        return {-1, 0};
    case KeyboardPlay::Direction::Right:
        return {1, 0};
    case KeyboardPlay::Direction::Up:
        return {0, -1};
    case KeyboardPlay::Direction::Down:
        break;
    }
    return {0, 1};
}

// Centres in doubled coordinates, so an odd width or height needs no rounding.
QPoint doubledCentre(const QRect &rect)
{
    return QPoint(2 * rect.left() + rect.width(), 2 * rect.top() + rect.height());
}

} // namespace

// Splits each offset into a part along the direction and a part across it, and takes the lowest
// along + 3 * across. Going right, an offset of (100, 0) scores 100 and (60, 20) scores 60 + 60 =
// 120, so the first wins. Stickers behind or exactly level with the start are skipped.
std::optional<std::size_t> nearestSticker(const StickerBoard &board, std::size_t from, KeyboardPlay::Direction direction)
{
    const QPoint origin = doubledCentre(board.stickerRect(from));
    const QPoint ahead = unit(direction);
    std::optional<std::size_t> best;
    long long bestScore = 0;
    for (std::size_t index = 0; index < board.stickerCount(); ++index) {
        const QPoint offset = doubledCentre(board.stickerRect(index)) - origin;
        const long long along = static_cast<long long>(offset.x()) * ahead.x() + static_cast<long long>(offset.y()) * ahead.y();
        const long long across = std::llabs(static_cast<long long>(offset.x()) * ahead.y()
                                            - static_cast<long long>(offset.y()) * ahead.x());
        if (index == from || along <= 0)
            continue;
        // Sideways distance counts three times, so the sticker straight ahead wins over a nearer one off to the side.
        const long long score = along + 3 * across;
        // The strict comparison lets the lower index win a tie.
        if (!best || score < bestScore) {
            best = index;
            bestScore = score;
        }
    }
    return best;
}

void KeyboardPlay::focusEntered()
{
    setRingShown(true);
}

void KeyboardPlay::focusLeft()
{
    // The carry ends before the ring is hidden, because moveCarried() dereferences ringRect() and
    // so needs a visible ring throughout a carry.
    if (isCarrying())
        m_board.hold().end(StickerHold::Ending::PutDown);
    setRingShown(false);
}

void KeyboardPlay::mousePressed()
{
    if (isCarrying())
        m_board.hold().end(StickerHold::Ending::PutDown);
    setRingShown(false);
}

void KeyboardPlay::arrow(Direction direction, Step step)
{
    if (isCarrying()) {
        // Left with the large step gives (-16, 0).
        moveCarried(unit(direction) * stepPixels(step));
        return;
    }
    setRingShown(true);
    if (const auto next = nearestSticker(m_board, m_focused, direction))
        setFocus(*next);
}

void KeyboardPlay::firstSticker()
{
    // The carried sticker is the focused one, so the focus must stay put until the carry ends. The
    // other three jumps follow the same rule.
    if (isCarrying())
        return;
    setRingShown(true);
    setFocus(0);
}

void KeyboardPlay::lastSticker()
{
    if (isCarrying())
        return;
    setRingShown(true);
    setFocus(m_board.stickerCount() - 1);
}

void KeyboardPlay::nextSticker()
{
    if (isCarrying())
        return;
    setRingShown(true);
    // With 52 stickers, index 51 goes on to 52 % 52 = 0.
    setFocus((m_focused + 1) % m_board.stickerCount());
}

void KeyboardPlay::previousSticker()
{
    if (isCarrying())
        return;
    setRingShown(true);
    // The count is added before subtracting because the index is unsigned: from 0, (0 + 52 - 1) %
    // 52 = 51.
    setFocus((m_focused + m_board.stickerCount() - 1) % m_board.stickerCount());
}

void KeyboardPlay::pickUpOrPutDown()
{
    if (isCarrying()) {
        m_board.hold().end(StickerHold::Ending::PutDown);
        return;
    }
    const std::optional<QRect> before = ringRect();
    setRingShown(true);
    m_board.hold().pickUp(StickerHold::Holder::Keyboard, m_focused);
    // Picking up changes the ring's look even where its rectangle stays the same, so the board is
    // told here, once the hold has begun.
    m_board.ringChanged(before.value_or(QRect()), *ringRect());
}

void KeyboardPlay::putBack()
{
    if (isCarrying())
        m_board.hold().end(StickerHold::Ending::PutBack);
}

// Empty while the ring is hidden or the board has no stickers; callers turn that into an empty
// QRect when they report a change.
std::optional<QRect> KeyboardPlay::ringRect() const
{
    if (!m_ringShown || m_board.stickerCount() == 0)
        return std::nullopt;
    return ringAround(m_board.stickerRect(m_focused));
}

void KeyboardPlay::setFocus(std::size_t index)
{
    // The old ring must be read before m_focused changes. The ring is reported even for an
    // unchanged index, but focusMoved() only for a new one.
    const std::optional<QRect> before = ringRect();
    const bool moved = index != m_focused;
    m_focused = index;
    m_board.ringChanged(before.value_or(QRect()), ringRect().value_or(QRect()));
    if (moved)
        m_board.focusMoved(index);
}

void KeyboardPlay::setRingShown(bool shown)
{
    if (shown == m_ringShown)
        return;
    // Read before the flag flips, so showing reports an empty old area and hiding an empty new
    // one.
    const std::optional<QRect> before = ringRect();
    m_ringShown = shown;
    m_board.ringChanged(before.value_or(QRect()), ringRect().value_or(QRect()));
}

void KeyboardPlay::moveCarried(QPoint by)
{
    const QRect before = *ringRect();
    const QRect sticker = m_board.stickerRect(m_focused);
    const QRect scene = m_board.sceneRect();
    // The centre stays inside the scene, so a keyboard can never lose a sticker off the edge.
    const QPoint centre = sticker.topLeft() + QPoint(sticker.width() / 2, sticker.height() / 2) + by;
    const QPoint kept(std::clamp(centre.x(), scene.left(), scene.right()), std::clamp(centre.y(), scene.top(), scene.bottom()));
    // Moves the sticker by what the clamp left of the step. With the scene's left edge at 0, a 40
    // pixel wide sticker at x = -15 has its centre at 5; a step of -16 aims for -11, is held at 0,
    // and the sticker ends at -20.
    const QPoint topLeft = sticker.topLeft() + (kept - (centre - by));
    if (topLeft == sticker.topLeft())
        return;
    // The sticker moves first, because ringRect() derives the new ring from the sticker's current
    // rectangle.
    m_board.moveSticker(m_focused, topLeft);
    m_board.ringChanged(before, *ringRect());
}

} // namespace pictavo
