// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Events name a control by the scene and the control's child index, so no accessible interface is made for them.
#include "accessibility/SceneAnnouncements.h"

#include "Unit2.h"
#include "accessibility/AccessibleScene.h"

#include <QAccessible>
#include <QTimer>

namespace pictavo {

namespace {

void announce(TForm2 &scene, const WindowlessControl &control, QAccessible::Event type)
{
    QAccessibleEvent event(&scene, type);
    event.setChild(accessibleChildIndex(scene, control));
    QAccessible::updateAccessibility(&event);
}

} // namespace

void announceStickerFocus(TForm2 &scene)
{
    if (QAccessible::isActive() && scene.hasFocus())
        announce(scene, focusedSticker(scene), QAccessible::Focus);
}

void announceStickerFocusOnEntry(TForm2 &scene)
{
    // Qt announces a widget's focus after its focus-in handler has run; a screen reader takes the last focus
    // announced for where the keyboard is.
    if (QAccessible::isActive())
        QTimer::singleShot(0, &scene, [&scene] { announceStickerFocus(scene); });
}

void announceControlMoved(TForm2 &scene, const WindowlessControl &control)
{
    if (QAccessible::isActive())
        announce(scene, control, QAccessible::LocationChanged);
}

void announceBackgroundRenamed(TForm2 &scene)
{
    if (QAccessible::isActive())
        announce(scene, *scene.EcranTImage, QAccessible::NameChanged);
}

} // namespace pictavo
