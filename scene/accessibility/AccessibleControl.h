// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One windowless control of the scene as assistive technology reads it: the background named by its fruit, a
// sticker named from the catalogue, or the link named by the site's host name, which a press follows.
#pragma once

#include "LiveInstances.h"

#include <QAccessibleInterface>
#include <QPointer>

class TForm2;

namespace pictavo {

class WindowlessControl;

class AccessibleControl final : public QAccessibleInterface,
                                 public QAccessibleActionInterface,
                                 private testing::LiveInstances<AccessibleControl>
{
public:
    enum class Kind { Background, Sticker, Link };

    // The control at the given place of the scene's stacking order.
    AccessibleControl(TForm2 &scene, int index);

    int index() const { return m_index; }
    const TForm2 *scene() const { return m_scene; }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    // On screen, as a screen reader or magnifier expects; the background's is where its figure is drawn.
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    const WindowlessControl &control() const;
    // The rectangle in the scene's coordinates.
    QRect sceneRect() const;

    QPointer<TForm2> m_scene;
    int m_index;
    Kind m_kind;
    int m_stickerNumber = 0;   // ImageN, for a sticker
};

} // namespace pictavo
