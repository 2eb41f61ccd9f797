// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter is the application's, installed when scanning is first made: a focused button or the scene never
// sees the switches' keys, while the other windows (the grown-ups' question, the help page) keep theirs.
#include "scanning/WindowScanning.h"

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "gallery/GalleryView.h"
#include "gallery/PictureGallery.h"
#include "look/ButtonCaption.h"
#include "scanning/ToolbarHighlight.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pictavo {

namespace {

// The toolbar's buttons are 61 high from x 8 to 269, 3 apart.
constexpr int ToolbarLeft = 8;
constexpr int ToolbarRight = 269;
constexpr int ButtonGap = 3;

// The caption fitted afresh to the button's new width, from the toolbar's own size: narrower, a language may need
// a smaller one; wide again, it gets its size back.
void placeButton(QPushButton &button, int left, int width)
{
    button.setGeometry(left, button.y(), width, button.height());
    showToolbarCaption(button, button.accessibleName());
}

} // namespace

WindowScanning::WindowScanning(TForm1 &window, std::unique_ptr<OneShotTimer> clock)
    : QObject(&window), m_window(window), m_clock(std::move(clock)), m_board(window, [this] { showHighlight(); })
{
}

WindowScanning::~WindowScanning() = default;

void WindowScanning::applySettings(const Settings &settings)
{
    if (!m_scanning) {
        if (settings.scan == ScanMode::Off)
            return;
        m_pictures = new QPushButton(m_window.ScrollBox1);
        m_pictures->setFont(m_window.Button1->font());
        m_pictures->setPalette(m_window.Button1->palette());
        m_pictures->setGeometry(m_window.Button3->geometry());
        m_pictures->setAccessibleName(tr("My pictures"));
        m_pictures->hide();
        connect(m_pictures, &QPushButton::clicked, m_window.Gallery, &PictureGallery::show);
        m_board.setPicturesButton(*m_pictures);
        m_toolbarHighlight = new ToolbarHighlight(m_window.ScrollBox1);
        m_scanning = std::make_unique<SwitchScanning>(m_board, *m_clock, StickerCatalogue::builtIn(),
                                                      FigureSpots::builtIn());
        qApp->installEventFilter(this);
    }
    m_scanning->setInterval(settings.scanInterval);
    layOutToolbar(settings.scan != ScanMode::Off && settings.gallery != GalleryAccess::Off);
    m_scanning->setMode(settings.scan);
    followGallery();
}

void WindowScanning::layOutToolbar(bool withPictures)
{
    if (withPictures == m_pictures->isVisibleTo(m_window.ScrollBox1))
        return;
    QList<QPushButton *> buttons{m_window.Button1, m_window.Button2, m_window.Button3};
    if (withPictures)
        buttons << m_pictures;
    const int width = (ToolbarRight - ToolbarLeft + ButtonGap) / int(buttons.size()) - ButtonGap;
    for (int index = 0; index < buttons.size(); ++index)
        placeButton(*buttons[index], ToolbarLeft + index * (width + ButtonGap), width);
    m_pictures->setVisible(withPictures);
}

void WindowScanning::followGallery()
{
    if (m_scanning)
        m_scanning->picturesShown(m_window.Gallery->view() != nullptr);
}

void WindowScanning::showHighlight()
{
    if (!m_scanning)
        return;
    const ScanHighlight highlight = m_scanning->highlight();
    if (Form2)
        Form2->showScanning(m_scanning->mode() != ScanMode::Off, highlight);
    std::optional<QRect> buttons;
    if (highlight.toolbar)
        buttons = m_window.Button1->geometry().united(
            (m_pictures->isVisibleTo(m_window.ScrollBox1) ? m_pictures : m_window.Button3)->geometry());
    else if (highlight.button)
        buttons = m_board.button(*highlight.button)->geometry();
    m_toolbarHighlight->surround(buttons);
    if (GalleryView *gallery = m_window.Gallery->view()) {
        const bool walking = m_scanning->step() == SwitchScanning::Step::Pictures;
        std::optional<int> picture;
        if (walking && highlight.picture)
            picture = static_cast<int>(*highlight.picture);
        gallery->showScanning(picture, walking && highlight.back);
    }
}

bool WindowScanning::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    const bool switchKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (m_scanning->mode() == ScanMode::Off || !switchKey || !widget || widget->window() != &m_window
        || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    // A switch held down repeats like a key; only a new press counts.
    if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
        if (key->key() == Qt::Key_Space)
            m_scanning->spacePressed();
        else
            m_scanning->enterPressed();
    }
    return true;
}

} // namespace pictavo
