// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The flash is white laid over the scene and fading out, like a camera's; the scene under it never changes.
#include "portrait/PortraitFlash.h"

#include "state/Portrait.h"

#include <QPainter>
#include <QVariantAnimation>

namespace pictavo {

namespace {

constexpr int FlashMilliseconds = 450;

} // namespace

PortraitFlash::PortraitFlash(QWidget *window) : QWidget(window), m_fade(new QVariantAnimation(this))
{
    setGeometry(Portrait::Frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // Full white for a moment, then gone.
    m_fade->setDuration(FlashMilliseconds);
    m_fade->setStartValue(255);
    m_fade->setKeyValueAt(0.2, 255);
    m_fade->setEndValue(0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this] { update(); });
    connect(m_fade, &QVariantAnimation::finished, this, &QWidget::hide);
}

void PortraitFlash::flash()
{
    m_fade->stop();
    // The scene is rebuilt by "Clean Up" above whatever was there.
    raise();
    show();
    m_fade->start();
}

void PortraitFlash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 255, m_fade->currentValue().toInt()));
}

} // namespace pictavo
