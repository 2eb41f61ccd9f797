// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Left to Qt, a window of a class of its own reads as a filler and the banner as a nameless one.
#include "accessibility/MainWindowAccessibility.h"

#include "Unit1.h"
#include "accessibility/AccessibleBanner.h"
#include "web/BannerControl.h"

namespace {

QAccessibleInterface *mainWindowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        if (auto *window = qobject_cast<TForm1 *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    if (className == QLatin1String(BannerControl::staticMetaObject.className())) {
        if (auto *banner = qobject_cast<BannerControl *>(object))
            return new AccessibleBanner(banner);
    }
    return nullptr;
}

} // namespace

void installMainWindowAccessibility()
{
    QAccessible::installFactory(mainWindowInterface);
}
