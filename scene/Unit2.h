// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// TForm2, the scene: the white play surface with the background figure, the 52 stickers and the link label.
#pragma once

#include "catalogue/StickerLayout.h"
#include "controls/ControlHost.h"
#include "controls/PictureControl.h"
#include "play/ClickCarry.h"
#include "play/KeyboardKeys.h"
#include "play/KeyboardPlay.h"
#include "play/SceneStickerBoard.h"
#include "play/StickerHold.h"
#include "scanning/ScanningOverlay.h"
#include "web/LinkLabel.h"
#include "web/WebSite.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    // Builds the whole stored layout; a picture that cannot be read throws PictureError and no scene exists.
    explicit TForm2(QWidget *parent = nullptr);

    pictavo::PictureControl *EcranTImage = nullptr;
    pictavo::LinkLabel *Label1 = nullptr;
    // The sticker ImageN (N = 1, 3 ... 53), or null for a number that names no sticker.
    pictavo::PictureControl *Image(int number) const;
    // The sticker at a place in tray order, which is also its place in the stacking order.
    pictavo::PictureControl &sticker(std::size_t index) const;
    // The place in tray order of a sticker, or none for another control.
    std::optional<std::size_t> stickerIndex(const pictavo::WindowlessControl &control) const;

    // Drag state: the grab point in the pressed sticker's coordinates, and whether a mouse button or a click
    // holds a sticker.
    int DragStartX = 0;
    int DragStartY = 0;
    bool Dragging() const { return m_hold.isHeldByPointer(); }

    const pictavo::ControlHost &controls() const { return m_controls; }

    // Where each sticker lies (top-left corner), in stacking order; placing them moves and repaints only those
    // that change place.
    std::array<QPoint, pictavo::StickerCount> stickerPositions() const;
    void placeStickers(const std::array<QPoint, pictavo::StickerCount> &positions);

    // Carrying with a click (off unless a grown-up switches it on): a click on a sticker picks it up, it follows
    // the pointer, and the next press of any button puts it down.
    void setClickToCarry(bool on) { m_clickCarry.setEnabled(on); }
    // Esc: a sticker carried with the keyboard or a click goes back where it was picked up.
    void putBackCarried() { m_hold.putBackCarried(); }
    // Whatever holds a sticker lets it go, as a click would put it down: a command that changes the picture
    // calls this first, so that the history records what the screen shows.
    void putDownHeld() { m_hold.end(pictavo::StickerHold::Ending::PutDown); }

    // Switch scanning: while it is on the back arrow shows, and a ring on whatever the highlight is on.
    void showScanning(bool on, const pictavo::ScanHighlight &highlight) { m_scanOverlay.show(on, highlight); }
    // A sticker placed on a spot by scanning (tray index, new top-left corner): one step for the undo history when
    // it moved. A sticker held by a button, a click or the keyboard is put down first.
    void placeScannedSticker(std::size_t index, QPoint topLeft);
    // A sticker chosen by scanning, to be placed on a spot next: for the child, the moment it is picked up.
    void chooseScannedSticker(std::size_t index);

    // Who holds a sticker, if anyone: a mouse button, a click that carries it, or the keyboard.
    pictavo::StickerHold::Holder heldBy() const { return m_hold.holder(); }
    bool holdsSticker() const { return m_hold.isHeld(); }
    const pictavo::KeyboardPlay &keyboardPlay() const { return m_keyboard; }
    // Which background (1 to 4) the main window gave the scene's background control, for a screen reader to name
    // its fruit; 1 in a new scene.
    int shownBackground() const { return m_shownBackground; }
    void setShownBackground(int background);
    // What a click on the link does, for the scene's window; at first it opens the site. An empty action makes
    // the link inert: arrow cursor, the rest look whatever the pointer does, and clicks that do nothing.
    using LinkAction = std::function<void(QWidget *window)>;
    void setLinkAction(LinkAction action);

    void FormCreate();
    void ObiectMouseDown(pictavo::WindowlessControl &sender, Qt::MouseButton button, QPoint position);
    void ObiectMouseMove(pictavo::WindowlessControl &sender, QPoint position);
    void ObiectMouseUp(pictavo::WindowlessControl &sender, Qt::MouseButton button, QPoint position);
    void Label1Click(pictavo::WindowlessControl &sender);
    void Label1MouseEnter(pictavo::WindowlessControl &sender);
    void Label1MouseLeave(pictavo::WindowlessControl &sender);

signals:
    // A drag ended, by a release or because the mouse was taken away, with its sticker in another place.
    void stickerDropped();
    // A sticker was picked up, by its place in tray order: by a mouse button, a click, the keyboard, or chosen by
    // a switch to be placed next.
    void stickerPickedUp(std::size_t index);
    // A sticker was put down, moved or not, or put back, or placed by a switch; where it lies now.
    void stickerPutDown(const QRect &where);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    friend class pictavo::SceneStickerBoard;

    // The window system took the mouse away (the window was hidden, minimised or lost the input) while a
    // button was held.
    void endDragWithoutRelease();
    // Every move of a control goes through here, so that a listening screen reader hears of each one.
    void placeControl(pictavo::WindowlessControl &control, QPoint topLeft);
    void alignBackground();
    void updateCursor(QPoint position);

    pictavo::ControlHost m_controls;
    std::map<int, pictavo::PictureControl *> m_stickers;
    pictavo::SceneStickerBoard m_board{*this};
    pictavo::StickerHold m_hold{m_board};
    pictavo::ClickCarry m_clickCarry{m_hold};
    pictavo::KeyboardPlay m_keyboard{m_board};
    pictavo::KeyboardKeys m_keys{m_keyboard, m_hold};
    pictavo::ScanningOverlay m_scanOverlay{m_board, *this};
    LinkAction m_linkAction = pictavo::openWebSite;
    int m_shownBackground = 1;
};

// The current scene; null while none exists, and it becomes null by itself when the scene is destroyed.
extern QPointer<TForm2> Form2;
