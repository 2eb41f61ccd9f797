// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every answer is read from the scene at the moment it is asked, so nothing goes stale as stickers move.
#include "accessibility/AccessibleControl.h"

#include "ImageControl.h"
#include "Unit2.h"
#include "accessibility/AccessibleScene.h"
#include "accessibility/PressFromEventLoop.h"
#include "catalogue/DataFileError.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"

#include <QWindow>

namespace pictavo {

namespace {

AccessibleControl::Kind kindOf(const TForm2 &scene, const WindowlessControl &control)
{
    if (&control == scene.EcranTImage)
        return AccessibleControl::Kind::Background;
    if (&control == scene.Label1)
        return AccessibleControl::Kind::Link;
    return AccessibleControl::Kind::Sticker;
}

int stickerNumber(const TForm2 &scene, const WindowlessControl &control)
{
    const auto index = scene.stickerIndex(control);
    return index ? stickerPlaces()[*index].number : 0;
}

// The catalogue is built into the program and held against its pictures by the tests. Were it unreadable all the
// same, the controls would go unnamed rather than every question of a screen reader ending in an error box. The
// catalogue's names are English; the build lists them for translation under "Catalogue".
QString catalogueName(QString (StickerCatalogue::*name)(int) const, int number)
{
    try {
        const QString english = (StickerCatalogue::builtIn().*name)(number);
        return english.isEmpty() ? english
                                 : QCoreApplication::translate("Catalogue", english.toUtf8().constData());
    } catch (const DataFileError &error) {
        qWarning("%s", error.what());
        return {};
    }
}

} // namespace

AccessibleControl::AccessibleControl(TForm2 &scene, int index)
    : m_scene(&scene), m_index(index),
      m_kind(kindOf(scene, *scene.controls().controls().at(static_cast<std::size_t>(index)))),
      m_stickerNumber(stickerNumber(scene, control()))
{
}

const WindowlessControl &AccessibleControl::control() const
{
    return *m_scene->controls().controls()[static_cast<std::size_t>(m_index)];
}

bool AccessibleControl::isValid() const
{
    return m_scene && static_cast<std::size_t>(m_index) < m_scene->controls().controls().size();
}

QWindow *AccessibleControl::window() const
{
    return m_scene ? m_scene->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleControl::parent() const
{
    return QAccessible::queryAccessibleInterface(m_scene.data());
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    switch (m_kind) {
    case Kind::Background:
        return catalogueName(&StickerCatalogue::backgroundName, m_scene->shownBackground());
    case Kind::Sticker:
        return catalogueName(&StickerCatalogue::stickerName, m_stickerNumber);
    case Kind::Link:
        return m_scene->Label1->text();
    }
    return {};
}

QRect AccessibleControl::sceneRect() const
{
    const QRect bounds = control().geometry();
    if (m_kind != Kind::Background)
        return bounds;
    // The background control fills the scene; its figure is drawn centred at its natural size.
    const Picture *figure = m_scene->EcranTImage->picture().graphic();
    if (!figure)
        return bounds;
    return pictureDestination(bounds.size(), figure->naturalSize(), true).translated(bounds.topLeft()) & bounds;
}

QRect AccessibleControl::rect() const
{
    if (!isValid())
        return {};
    const QRect shown = sceneRect();
    return QRect(m_scene->mapToGlobal(shown.topLeft()), shown.size());
}

QAccessible::Role AccessibleControl::role() const
{
    return m_kind == Kind::Link ? QAccessible::Link : QAccessible::Graphic;
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.invisible = !m_scene->isVisible();
    // A sticker dragged beyond the scene's edge is still there, only out of sight.
    state.offscreen = !m_scene->rect().intersects(sceneRect());
    switch (m_kind) {
    case Kind::Sticker:
        state.focusable = true;
        state.focused = m_scene->hasFocus() && &focusedSticker(*m_scene) == &control();
        state.movable = true;
        break;
    case Kind::Link:
        state.linked = true;
        break;
    case Kind::Background:
        break;
    }
    return state;
}

void *AccessibleControl::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface && m_kind == Kind::Link)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleControl::actionNames() const
{
    return m_kind == Kind::Link ? QStringList{pressAction()} : QStringList{};
}

void AccessibleControl::doAction(const QString &actionName)
{
    if (m_kind != Kind::Link || actionName != pressAction() || !isValid())
        return;
    TForm2 *scene = m_scene.data();
    pressFromEventLoop(scene, [scene] { scene->Label1Click(*scene->Label1); });
}

} // namespace pictavo
