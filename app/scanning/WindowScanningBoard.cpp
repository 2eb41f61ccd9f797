// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Between a "Clean Up" and the next scene there are no stickers to place, and the first figure's spots stand. The
// gallery acts from the event loop too, after the key that chose: opening a picture takes the gallery away.
#include "scanning/WindowScanningBoard.h"

#include "Unit1.h"
#include "Unit2.h"
#include "gallery/GalleryModel.h"
#include "gallery/GalleryView.h"
#include "gallery/PictureGallery.h"

#include <QPushButton>

namespace pictavo {

int WindowScanningBoard::shownBackground() const
{
    return Form2 ? Form2->shownBackground() : 1;
}

void WindowScanningBoard::chooseSticker(std::size_t index)
{
    if (Form2)
        Form2->chooseScannedSticker(index);
}

void WindowScanningBoard::placeSticker(std::size_t index, QPoint topLeft)
{
    if (Form2)
        Form2->placeScannedSticker(index, topLeft);
}

QPushButton *WindowScanningBoard::button(ToolbarButton button) const
{
    switch (button) {
    case ToolbarButton::ChangeCartoon:
        return m_window.Button1;
    case ToolbarButton::CleanUp:
        return m_window.Button2;
    case ToolbarButton::MoreGames:
        return m_window.Button3;
    case ToolbarButton::Pictures:
        break;
    }
    return m_pictures;
}

bool WindowScanningBoard::isButtonAvailable(ToolbarButton which) const
{
    const QPushButton *shown = button(which);
    return shown && shown->isEnabled() && !shown->isHidden();
}

void WindowScanningBoard::pressButton(ToolbarButton which)
{
    // The child sees the button go down, and it acts from the event loop, after the key that chose it: Clean Up
    // may take away the scene that key was sent to.
    button(which)->animateClick();
}

std::size_t WindowScanningBoard::pictureCount() const
{
    const GalleryView *view = m_window.Gallery->view();
    return view ? static_cast<std::size_t>(view->model().rowCount()) : 0;
}

void WindowScanningBoard::openPicture(std::size_t index)
{
    if (GalleryView *view = m_window.Gallery->view()) {
        view->choose(static_cast<int>(index));
        QMetaObject::invokeMethod(view, &GalleryView::openChosen, Qt::QueuedConnection);
    }
}

void WindowScanningBoard::closePictures()
{
    if (GalleryView *view = m_window.Gallery->view())
        QMetaObject::invokeMethod(view, &GalleryView::goBack, Qt::QueuedConnection);
}

} // namespace pictavo
