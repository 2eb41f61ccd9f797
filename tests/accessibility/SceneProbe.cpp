// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every interface is asked of Qt, as a screen reader's bridge asks it, never built by the test itself.
#include "SceneProbe.h"

#include "accessibility/AccessibleScene.h"

#include <QTest>

using namespace pictavo;

namespace accessibilitytest {

std::unique_ptr<TForm2> newScene(QPoint onScreen)
{
    auto scene = std::make_unique<TForm2>();
    scene->setGeometry(QRect(onScreen, QSize(829, 578)));
    scene->show();
    return scene;
}

std::unique_ptr<TForm2> newFocusedScene(QPoint onScreen)
{
    auto scene = newScene(onScreen);
    scene->activateWindow();
    if (!QTest::qWaitForWindowActive(scene.get()))
        return nullptr;
    scene->setFocus(Qt::TabFocusReason);
    return scene;
}

QAccessibleInterface *accessibleScene(TForm2 &scene)
{
    return QAccessible::queryAccessibleInterface(&scene);
}

QAccessibleInterface *accessibleControl(TForm2 &scene, const WindowlessControl &control)
{
    return accessibleScene(scene)->child(accessibleChildIndex(scene, control));
}

QAccessibleInterface *accessibleSticker(TForm2 &scene, int number)
{
    return accessibleControl(scene, *scene.Image(number));
}

QString nameOf(const QAccessibleInterface *interface)
{
    return interface->text(QAccessible::Name);
}

QString focusedStickerName(TForm2 &scene)
{
    return nameOf(accessibleControl(scene, focusedSticker(scene)));
}

} // namespace accessibilitytest
