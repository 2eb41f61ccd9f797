// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+O: the gallery of the pictures saved in the pictures folder, over the main window, as the setting allows: at
// once, after the grown-ups' question, or not at all. The picture chosen opens as a dropped file does, as one step.
#pragma once

#include "settings/Settings.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace pictavo {

class GalleryView;
class GrownUpsGate;
class PictureOpening;
class Portrait;

class PictureGallery final : public QObject
{
    Q_OBJECT

public:
    // Takes Ctrl+O of the window.
    PictureGallery(QWidget &window, GrownUpsGate &gate, PictureOpening &opening);
    ~PictureGallery() override;

    // The pictures folder and what Ctrl+O does.
    void applySettings(const Settings &settings);

    // What Ctrl+O does: shows the gallery, after the question or not at all as the setting says.
    void show();
    // A new scene comes up over the window's other children; the gallery stays in front of it.
    void keepInFront();
    // Whether the setting lets the gallery be asked for at all.
    bool isAvailable() const { return m_access != GalleryAccess::Off; }
    // The gallery on the screen; null while none is.
    GalleryView *view() const;

signals:
    // The gallery came or went: switch scanning walks its thumbnails while it is there.
    void viewChanged();

private:
    void showNow();

    QWidget &m_window;
    GrownUpsGate &m_gate;
    PictureOpening &m_opening;
    // Read on first use: a toy whose gallery is never asked for never reads the pictures again.
    std::unique_ptr<Portrait> m_portrait;
    QPointer<GalleryView> m_view;
    GalleryAccess m_access = GalleryAccess::On;
    QString m_folder;
};

} // namespace pictavo
