// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's accessible children are its controls from the bottom of the stacking order up, so that the stickers
// come in tray order between the figure and the link; child widgets, should the scene ever get any, follow them.
#include "accessibility/AccessibleScene.h"

#include "Unit2.h"

#include <QCoreApplication>
#include "accessibility/AccessibleControl.h"

namespace pictavo {

namespace {

// Qt offers a factory the object's class name and then those of its base classes, so only the
// exact TForm2 name is taken up here. A null answer sends Qt on to its other factories and to the
// base class names.
QAccessibleInterface *sceneInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String(TForm2::staticMetaObject.className()))
        return nullptr;
    auto *scene = qobject_cast<TForm2 *>(object);
    return scene ? new AccessibleScene(scene) : nullptr;
}

} // namespace

void installSceneAccessibility()
{
    QAccessible::installFactory(sceneInterface);
}

int accessibleChildIndex(const TForm2 &scene, const WindowlessControl &control)
{
    // The search is by address, not by equality, so the control must be one the scene itself
    // holds. One that is not gives -1, which child() turns into a null interface.
    const auto &controls = scene.controls().controls();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        if (controls[index].get() == &control)
            return static_cast<int>(index);
    }
    return -1;
}

const WindowlessControl &focusedSticker(const TForm2 &scene)
{
    return scene.sticker(scene.keyboardPlay().focusedSticker());
}

AccessibleScene::AccessibleScene(TForm2 *scene) : QAccessibleWidget(scene, QAccessible::Pane) {}

AccessibleScene::~AccessibleScene()
{
    // Registration gave the interfaces to Qt's own cache, so they are removed there by id and
    // never deleted directly. A slot still at 0 was never asked for and has nothing to remove.
    for (const QAccessible::Id id : m_controlIds) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

TForm2 *AccessibleScene::scene() const
{
    // The cast holds because the constructor accepts nothing but a TForm2.
    return static_cast<TForm2 *>(widget());
}

int AccessibleScene::controlCount() const
{
    return static_cast<int>(scene()->controls().controls().size());
}

QString AccessibleScene::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("AccessibleScene", "Play area");
    case QAccessible::Description:
        return QCoreApplication::translate("AccessibleScene",
                                           "The arrow keys, Page Up and Page Down choose a sticker; Enter or Space "
                                           "picks it up and puts it down; Esc puts it back.");
    default:
        return QAccessibleWidget::text(t);
    }
}

int AccessibleScene::childCount() const
{
    // Indices run through the controls first and then the child widgets: with 54 controls, 0 to 53
    // are controls and 54 is the first child widget. child() and indexOfChild() must keep to the
    // same split.
    return controlCount() + QAccessibleWidget::childCount();
}

QAccessibleInterface *AccessibleScene::child(int index) const
{
    if (index < 0)
        return nullptr;
    if (index >= controlCount())
        return QAccessibleWidget::child(index - controlCount());
    // New slots start at 0 and existing ids keep their places. The resize has to come before the
    // reference below is taken, since growing the vector may move its elements.
    m_controlIds.resize(static_cast<std::size_t>(controlCount()));
    QAccessible::Id &id = m_controlIds[static_cast<std::size_t>(index)];
    // One interface is registered per index and found again by its id, so repeated requests for a
    // control return the same object.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new AccessibleControl(*scene(), index));
    return QAccessible::accessibleInterface(id);
}

int AccessibleScene::indexOfChild(const QAccessibleInterface *child) const
{
    // An AccessibleControl knows its own index, so no search is needed, but one that belongs to
    // another scene is no child of this one.
    if (const auto *control = dynamic_cast<const AccessibleControl *>(child))
        return control->scene() == scene() ? control->index() : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    // The -1 must not be shifted: with 54 controls it would become 53, the index of a real
    // control.
    return widgetIndex < 0 ? -1 : controlCount() + widgetIndex;
}

QAccessibleInterface *AccessibleScene::childAt(int x, int y) const
{
    // Top first: child widgets lie above every control, and a control above those it covers.
    for (int index = childCount() - 1; index >= 0; --index) {
        // Asking for a candidate also creates its interface if there is none yet, so a hit test
        // leaves interfaces behind for the controls it passed on its way down.
        QAccessibleInterface *candidate = child(index);
        if (candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface *AccessibleScene::focusChild() const
{
    // The stickers are windowless, so Qt sees focus only on the scene as a whole; which sticker
    // holds it comes from the keyboard play.
    if (scene()->hasFocus())
        return child(accessibleChildIndex(*scene(), focusedSticker(*scene())));
    return QAccessibleWidget::focusChild();
}

} // namespace pictavo
