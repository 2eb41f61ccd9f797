// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing is read or drawn before Ctrl+O: the default run is the same with or without a gallery.
#include "gallery/PictureGallery.h"

#include "ErrorReporter.h"
#include "gallery/GalleryModel.h"
#include "gallery/GalleryReading.h"
#include "gallery/GalleryView.h"
#include "grownups/AsAllowed.h"
#include "language/Translations.h"
#include "opening/PictureOpening.h"
#include "portrait/PicturesFolder.h"
#include "state/Portrait.h"

#include <QListView>
#include <QShortcut>

namespace pictavo {

// Turns Ctrl+O into at most one gallery page over the window. The shortcut calls show(), where the
// access setting decides, and showNow() then builds the page or raises the one already up. Both
// share m_view, which is set when a page is built and cleared when it reports closed, with
// viewChanged sent after each.
PictureGallery::PictureGallery(QWidget &window, GrownUpsGate &gate, PictureOpening &opening)
    : QObject(&window), m_window(window), m_gate(gate), m_opening(opening), m_folder(defaultPicturesFolder())
{
    new QShortcut(QKeySequence::Open, &m_window, this, [this] { reportingErrors([this] { show(); }); });
}

PictureGallery::~PictureGallery() = default;

void PictureGallery::applySettings(const Settings &settings)
{
    m_folder = picturesFolder(settings);
    m_access = settings.gallery;
}

GalleryView *PictureGallery::view() const
{
    return m_view;
}

void PictureGallery::keepInFront()
{
    if (m_view)
        m_view->raise();
}

void PictureGallery::show()
{
    // Wrapped in its own reportingErrors because the gate may run it later, when the one around
    // the shortcut has already returned.
    const auto open = [this] { reportingErrors([this] { showNow(); }); };
    actAsAllowed(allowed(m_access), m_gate, open, open);
}

void PictureGallery::showNow()
{
    // A second Ctrl+O keeps the open page and gives its list the keyboard back.
    if (m_view) {
        m_view->raise();
        m_view->list().setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_portrait)
        m_portrait = std::make_unique<Portrait>();
    m_view = new GalleryView(m_window, *m_portrait, new GalleryModel(QLocale(languageInUse())),
                             new GalleryReading(m_folder, GalleryView::FirstScreen));
    connect(m_view, &GalleryView::opened, this,
            [this](const QString &path) { reportingErrors([this, &path] { m_opening.open(path); }); });
    connect(m_view, &GalleryView::closed, this, [this] {
        // Cleared before the signal, so that a listener asking view() gets null even if the page
        // object still exists.
        m_view = nullptr;
        emit viewChanged();
    });
    emit viewChanged();
}

} // namespace pictavo
