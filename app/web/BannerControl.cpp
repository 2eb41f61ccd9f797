// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner takes its picture's natural size and repaints whenever the picture changes.
#include "web/BannerControl.h"

#include "ErrorReporter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

BannerControl::BannerControl(const QRect &geometry, QWidget *parent)
    : QWidget(parent), m_image(QRect(QPoint(0, 0), geometry.size()), {.autoSize = true, .center = false})
{
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    m_image.setRepaintHandler([this](const QRect &, const QRect &after) {
        resize(after.size());
        update();
    });
}

void BannerControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    try {
        m_image.paint(painter);
    } catch (const std::exception &error) {
        // The picture remembers its failure and paints nothing from now on; the box opens once painting is over.
        QTimer::singleShot(0, [message = QString::fromUtf8(error.what())] { pictavo::reportError(message); });
    }
}

void BannerControl::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void BannerControl::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click: the gesture already visited the site once.
    m_pressed = false;
}

void BannerControl::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
