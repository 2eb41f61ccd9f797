// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner shows the toy's title over the site's address; its name says both.
#include "accessibility/AccessibleBanner.h"

#include "accessibility/PressFromEventLoop.h"
#include "web/BannerControl.h"
#include "web/WebSite.h"

// Layers the banner's own answers over those of QAccessibleWidget: the name, the linked state and
// a press action come from here, and other texts, states and actions fall through to the base
// class.
AccessibleBanner::AccessibleBanner(BannerControl *banner) : QAccessibleWidget(banner, QAccessible::Link) {}

QString AccessibleBanner::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QStringLiteral("Mimbaloo, ") + pictavo::siteAddress();
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleBanner::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList AccessibleBanner::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleBanner::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The cast holds because the constructor takes nothing but a BannerControl.
    auto *banner = static_cast<BannerControl *>(widget());
    // Emitting the banner's own signal makes a press reach the same slots as a click.
    pictavo::pressFromEventLoop(banner, [banner] { emit banner->clicked(); });
}
