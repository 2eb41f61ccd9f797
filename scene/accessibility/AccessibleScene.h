// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as assistive technology reads it: a named play area whose children are its 54 windowless controls.
#pragma once

#include <QAccessibleWidget>

#include <vector>

class TForm2;

namespace pictavo {

class WindowlessControl;

// Every scene queried from now on answers with AccessibleScene; installing twice does no harm.
void installSceneAccessibility();

// The accessible child that stands for a control: its place in the stacking order, the background first.
int accessibleChildIndex(const TForm2 &scene, const WindowlessControl &control);
// The sticker that has the keyboard's focus whenever the scene has it.
const WindowlessControl &focusedSticker(const TForm2 &scene);

class AccessibleScene final : public QAccessibleWidget
{
public:
    explicit AccessibleScene(TForm2 *scene);
    ~AccessibleScene() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    // While the scene has the keyboard, the focus is on a sticker.
    QAccessibleInterface *focusChild() const override;

private:
    TForm2 *scene() const;
    int controlCount() const;

    // The controls' interfaces, made on first request and registered with Qt, which hands out their ids; 0 for
    // one not made yet.
    mutable std::vector<QAccessible::Id> m_controlIds;
};

} // namespace pictavo
