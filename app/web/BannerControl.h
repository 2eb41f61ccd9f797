// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's banner: an image control with a window, sized to its picture, clickable, with a hand cursor.
#pragma once

#include "ImageControl.h"

#include <QWidget>

class BannerControl final : public QWidget
{
    Q_OBJECT

public:
    BannerControl(const QRect &geometry, QWidget *parent);

    pictavo::PictureHolder &picture() { return m_image.picture(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    pictavo::ImageControl m_image;
    bool m_pressed = false;
};
