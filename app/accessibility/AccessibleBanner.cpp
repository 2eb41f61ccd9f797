// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The banner shows the toy's title over the site's address; its name says both.
#include "accessibility/AccessibleBanner.h"

#include "web/BannerControl.h"
#include "web/WebSite.h"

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
    // From the event loop, as a click would come: the screen reader waits for this call's answer, and the site may
    // first ask a grown-up.
    QMetaObject::invokeMethod(static_cast<BannerControl *>(widget()), &BannerControl::clicked, Qt::QueuedConnection);
}
