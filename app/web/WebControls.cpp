// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// After the question the control's window may be gone (Clean Up takes the scene): the main window opens the site.
#include "web/WebControls.h"

#include "Unit1.h"
#include "Unit2.h"
#include "grownups/AsAllowed.h"
#include "web/BannerControl.h"
#include "web/WebSite.h"

#include <QPushButton>

namespace pictavo {

// Keeps the web setting and the current scene, and renews the scene's link when either is given,
// so applySettings and followScene may come in any order. A click ends in openSite, which passes
// on what the setting allows, two ways to open the site and the test for a press on a web control.
WebControls::WebControls(TForm1 &window) : QObject(&window), m_window(window)
{
}

void WebControls::applySettings(const Settings &settings)
{
    m_access = settings.web;
    const bool reachable = m_access != WebAccess::Off;
    m_window.Button3->setEnabled(reachable);
    m_window.Image6->setCursor(reachable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    applyToLink();
}

void WebControls::followScene(TForm2 &scene)
{
    m_scene = &scene;
    applyToLink();
}

void WebControls::applyToLink()
{
    // The QPointer is null before the first scene and after one is destroyed; m_access keeps the
    // setting for the next.
    if (!m_scene)
        return;
    if (m_access == WebAccess::Off)
        m_scene->setLinkAction({});
    else
        m_scene->setLinkAction([this](QWidget *window) { openSite(window); });
}

void WebControls::openSite(QWidget *window)
{
    actAsAllowed(allowed(m_access), *m_window.Gate, [window] { openWebSite(window); },
                 [this] { openWebSite(&m_window); },
                 [this](QWidget *pressed, QPoint at) { return isWebControlPress(pressed, at); });
}

bool WebControls::isWebControlPress(QWidget *pressed, QPoint globalPosition) const
{
    if (pressed == m_window.Button3 || pressed == m_window.Image6)
        return true;
    // A press on the link arrives as one on the whole scene, so its position must tell whether
    // Label1 was hit.
    return m_scene && pressed == m_scene
           && m_scene->controls().controlAt(m_scene->mapFromGlobal(globalPosition)) == m_scene->Label1;
}

} // namespace pictavo
