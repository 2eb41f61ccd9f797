// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter is the application's, installed when scanning is first made: a focused button or the scene never
// sees the switches' keys, while the other windows (the grown-ups' question, the help page) keep theirs.
#include "scanning/WindowScanning.h"

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "scanning/ToolbarHighlight.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace pictavo {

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
        m_toolbarHighlight = new ToolbarHighlight(m_window.ScrollBox1);
        m_scanning = std::make_unique<SwitchScanning>(m_board, *m_clock, StickerCatalogue::builtIn(),
                                                      FigureSpots::builtIn());
        qApp->installEventFilter(this);
    }
    m_scanning->setInterval(settings.scanInterval);
    m_scanning->setMode(settings.scan);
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
        buttons = m_window.Button1->geometry().united(m_window.Button3->geometry());
    else if (highlight.button)
        buttons = m_board.button(*highlight.button)->geometry();
    m_toolbarHighlight->surround(buttons);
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
