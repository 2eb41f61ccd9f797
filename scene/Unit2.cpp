// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's controls, their mouse handlers and its painting. The features it wires in live in their folders:
// the windowless controls (controls/), the layout and catalogue (catalogue/), who holds a sticker, keyboard play,
// its keys, carrying with a click and the ring (play/), switch scanning's rules and what it draws (scanning/), what
// screen readers are told (accessibility/) and the link (web/).
#include "Unit2.h"

#include "accessibility/SceneAnnouncements.h"
#include "catalogue/StickerLayout.h"
#include "play/Ring.h"
#include "web/LinkLook.h"
#include "web/WebSite.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdint>
#include <utility>

using namespace pictavo;

QPointer<TForm2> Form2;

namespace {

// The background's stored bounds; alignment replaces them with the whole scene as soon as it has a parent.
const QRect StoredBackgroundBounds(0, 0, 830, 582);
const QPoint LabelTopLeft(352, 560);

std::optional<Qt::MouseButton> sceneButton(const QMouseEvent *event)
{
    // The side buttons of a mouse never reach the stickers.
    switch (event->button()) {
    case Qt::LeftButton:
    case Qt::RightButton:
    case Qt::MiddleButton:
        return event->button();
    default:
        return std::nullopt;
    }
}

// The new left (or top) of a dragged sticker: the pointer's position in the sticker plus its edge, minus the
// grab point. Positions wrap around as 32-bit two's-complement numbers instead of overflowing.
int edgeUnderPointer(int pointer, int edge, int grab)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pointer) + static_cast<std::uint32_t>(edge)
                                     - static_cast<std::uint32_t>(grab));
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent), m_controls([this](const QRect &rect) {
          // A ringed sticker takes its ring along however it moves: dragged, carried, undone or placed by a switch.
          // Without rings, a drag repaints no more than the sticker.
          const bool ringsShown = m_keyboard.ringRect() || m_scanOverlay.ringsOnStickers();
          update(ringsShown ? ringAround(rect) : rect);
      })
{
    setAutoFillBackground(false);
    setMouseTracking(true);
    resize(830, 582);

    auto background = std::make_unique<PictureControl>(StoredBackgroundBounds, ImageControl::Settings{.autoSize = true, .center = true});
    EcranTImage = background.get();
    // Filling the scene wins over taking the picture's size, before anything is painted.
    background->onPictureChanged = [this](PictureControl &) { alignBackground(); };
    background->picture().readFromStore(QStringLiteral("Form2.EcranTImage"));
    m_controls.add(std::move(background));

    for (const StickerPlace &place : stickerPlaces()) {
        auto sticker = std::make_unique<PictureControl>(QRect(place.topLeft, place.size), ImageControl::Settings{.autoSize = true, .center = false});
        sticker->picture().readFromStore(stickerKey(place.number));
        sticker->onMouseDown = [this](WindowlessControl &s, Qt::MouseButton b, QPoint p) { ObiectMouseDown(s, b, p); };
        sticker->onMouseMove = [this](WindowlessControl &s, QPoint p) { ObiectMouseMove(s, p); };
        sticker->onMouseUp = [this](WindowlessControl &s, Qt::MouseButton b, QPoint p) { ObiectMouseUp(s, b, p); };
        m_stickers[place.number] = sticker.get();
        m_controls.add(std::move(sticker));
    }

    auto label = std::make_unique<LinkLabel>(LabelTopLeft, siteAddress(), linkFont(LinkLook::Start),
                                             linkColour(LinkLook::Start));
    label->setCursor(Qt::PointingHandCursor);
    label->onClick = [this](WindowlessControl &s) { Label1Click(s); };
    label->onMouseEnter = [this](WindowlessControl &s) { Label1MouseEnter(s); };
    label->onMouseLeave = [this](WindowlessControl &s) { Label1MouseLeave(s); };
    Label1 = label.get();
    m_controls.add(std::move(label));

    FormCreate();
}

PictureControl *TForm2::Image(int number) const
{
    const auto found = m_stickers.find(number);
    return found == m_stickers.end() ? nullptr : found->second;
}

PictureControl &TForm2::sticker(std::size_t index) const
{
    return *Image(stickerPlaces()[index].number);
}

void TForm2::FormCreate()
{
    // Every paint fills its whole area first, and Qt's backing store composes it off-screen before it shows.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // One stop in the tab order, reached by Tab only: a click never takes the focus from a button.
    setFocusPolicy(Qt::TabFocus);
}

std::array<QPoint, StickerCount> TForm2::stickerPositions() const
{
    std::array<QPoint, StickerCount> positions;
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index)
        positions[index] = sticker(index).geometry().topLeft();
    return positions;
}

void TForm2::placeStickers(const std::array<QPoint, StickerCount> &positions)
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index)
        placeControl(sticker(index), positions[index]);
}

void TForm2::placeControl(WindowlessControl &control, QPoint topLeft)
{
    if (control.geometry().topLeft() == topLeft)
        return;
    control.setLeft(topLeft.x());
    control.setTop(topLeft.y());
    announceControlMoved(*this, control);
}

void TForm2::setShownBackground(int background)
{
    if (background == m_shownBackground)
        return;
    m_shownBackground = background;
    announceBackgroundRenamed(*this);
}

void TForm2::placeScannedSticker(std::size_t index, QPoint topLeft)
{
    if (index >= stickerPlaces().size())
        return;
    putDownHeld();
    const QPoint from = sticker(index).geometry().topLeft();
    placeControl(sticker(index), topLeft);
    emit stickerPutDown(sticker(index).geometry());
    if (from != topLeft)
        emit stickerDropped();
}

void TForm2::chooseScannedSticker(std::size_t index)
{
    if (index < stickerPlaces().size())
        emit stickerPickedUp(index);
}

std::optional<std::size_t> TForm2::stickerIndex(const WindowlessControl &control) const
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        if (&sticker(index) == &control)
            return index;
    }
    return std::nullopt;
}

void TForm2::ObiectMouseDown(WindowlessControl &sender, Qt::MouseButton, QPoint position)
{
    if (m_clickCarry.pressEndsCarry())
        return;
    // A further button pressed during a drag only takes the grab point again.
    if (m_hold.holder() != StickerHold::Holder::MouseDrag) {
        const auto index = stickerIndex(sender);
        if (!index)
            return;
        m_hold.pickUp(StickerHold::Holder::MouseDrag, *index);
        m_clickCarry.dragStarted(sender.geometry().topLeft() + position);
    }
    DragStartX = position.x();
    DragStartY = position.y();
    sender.setCapture();
}

void TForm2::ObiectMouseMove(WindowlessControl &sender, QPoint position)
{
    if (!Dragging() || &sender != &sticker(m_hold.sticker()))
        return;
    const QPoint topLeft = sender.geometry().topLeft();
    placeControl(sender, QPoint(edgeUnderPointer(position.x(), topLeft.x(), DragStartX),
                                edgeUnderPointer(position.y(), topLeft.y(), DragStartY)));
}

void TForm2::ObiectMouseUp(WindowlessControl &sender, Qt::MouseButton, QPoint position)
{
    if (m_clickCarry.releaseStartsCarry(sender.geometry().topLeft() + position, QApplication::startDragDistance())) {
        // The left release gave the capture up; the sticker keeps it while it follows the pointer.
        sender.setCapture();
        return;
    }
    if (Dragging())
        putDownHeld();
}

void TForm2::Label1Click(WindowlessControl &)
{
    if (m_linkAction)
        m_linkAction(this);
}

void TForm2::Label1MouseEnter(WindowlessControl &sender)
{
    if (m_linkAction)
        static_cast<LinkLabel &>(sender).setLook(linkFont(LinkLook::Hover), linkColour(LinkLook::Hover));
}

void TForm2::Label1MouseLeave(WindowlessControl &sender)
{
    static_cast<LinkLabel &>(sender).setLook(linkFont(LinkLook::Rest), linkColour(LinkLook::Rest));
}

void TForm2::setLinkAction(LinkAction action)
{
    m_linkAction = std::move(action);
    Label1->setCursor(m_linkAction ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_linkAction)
        Label1->setLook(linkFont(LinkLook::Rest), linkColour(LinkLook::Rest));
}

void TForm2::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &dirty = event->region();
    painter.setClipRegion(dirty);
    painter.fillRect(dirty.boundingRect(), Qt::white);
    for (const auto &control : m_controls.controls()) {
        if (!dirty.intersects(control->geometry()))
            continue;
        painter.save();
        painter.translate(control->geometry().topLeft());
        control->paint(painter);
        painter.restore();
    }
    m_scanOverlay.paint(painter, dirty);
    if (const auto ring = m_keyboard.ringRect(); ring && dirty.intersects(*ring))
        paintRing(painter, *ring, m_keyboard.ringLook());
}

void TForm2::resizeEvent(QResizeEvent *)
{
    alignBackground();
}

void TForm2::alignBackground()
{
    EcranTImage->setGeometry(rect());
}

void TForm2::mousePressEvent(QMouseEvent *event)
{
    m_keyboard.mousePressed();
    if (const auto button = sceneButton(event))
        m_controls.mousePress(*button, event->position().toPoint());
}

void TForm2::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the second press of a double click as this event instead of a press.
    m_keyboard.mousePressed();
    const QPoint position = event->position().toPoint();
    if (const auto button = sceneButton(event))
        m_controls.mouseDoubleClick(*button, position);
    updateCursor(position);
}

void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    // A drag with no button held any more: its release went elsewhere while the window was away.
    if (m_hold.holder() == StickerHold::Holder::MouseDrag
        && !(event->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)))
        endDragWithoutRelease();
    const QPoint position = event->position().toPoint();
    m_controls.mouseMove(position);
    updateCursor(position);
}

void TForm2::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (const auto button = sceneButton(event))
        m_controls.mouseRelease(*button, position);
    updateCursor(position);
}

void TForm2::leaveEvent(QEvent *)
{
    m_controls.mouseLeaveWindow();
}

bool TForm2::event(QEvent *event)
{
    // Qt tells every widget of a window, not only the window itself, that it lost the keyboard and mouse.
    if (event->type() == QEvent::WindowDeactivate)
        endDragWithoutRelease();
    if (event->type() == QEvent::ShortcutOverride && m_keys.takesShortcut(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (!m_keys.keyPressed(*event))
        QWidget::keyPressEvent(event);
}

void TForm2::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        m_keyboard.focusEntered();
    announceStickerFocusOnEntry(*this);
    QWidget::focusInEvent(event);
}

void TForm2::focusOutEvent(QFocusEvent *event)
{
    m_keyboard.focusLeft();
    QWidget::focusOutEvent(event);
}

void TForm2::hideEvent(QHideEvent *event)
{
    endDragWithoutRelease();
    QWidget::hideEvent(event);
}

void TForm2::endDragWithoutRelease()
{
    // No release will reach the sticker: it stays where it was last drawn and the capture is gone.
    m_controls.captureLost();
    if (Dragging())
        putDownHeld();
}

void TForm2::updateCursor(QPoint position)
{
    const Qt::CursorShape shape = m_controls.cursorAt(position);
    if (cursor().shape() != shape)
        setCursor(shape);
}
