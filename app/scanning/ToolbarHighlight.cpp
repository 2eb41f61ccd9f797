// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The same ring as the scene's, so that a child follows one look from the stickers to the buttons.
#include "scanning/ToolbarHighlight.h"

#include "play/Ring.h"

#include <QPainter>

using namespace pictavo;

ToolbarHighlight::ToolbarHighlight(QWidget *toolbar) : QWidget(toolbar)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(toolbar->rect());
    raise();
    show();
}

void ToolbarHighlight::surround(std::optional<QRect> area)
{
    if (area == m_area)
        return;
    if (const auto before = ring())
        update(*before);
    m_area = area;
    if (const auto after = ring())
        update(*after);
}

std::optional<QRect> ToolbarHighlight::ring() const
{
    if (!m_area)
        return std::nullopt;
    return ringAround(*m_area);
}

void ToolbarHighlight::paintEvent(QPaintEvent *)
{
    if (const auto shown = ring()) {
        QPainter painter(this);
        paintRing(painter, *shown, RingLook::Focus);
    }
}
