// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's offscreen platform has no bridge to a screen reader, so its platform accessibility is switched on by hand.
#include "ListeningScreenReader.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace accessibilitytest {

namespace {

QList<Announcement> announcements;

QPlatformAccessibility &platformAccessibility()
{
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    Q_ASSERT(accessibility);
    return *accessibility;
}

// Asks what a bridge asks of the object an event names, so that an object answering from a half-destroyed scene
// shows up under the sanitizers.
void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *about = event->accessibleInterface();
    if (!about || !about->isValid()) {
        announcements << Announcement{event->type(), {}, {}, 0};
        return;
    }
    about->role();
    about->state();
    for (int index = 0; index < about->childCount(); ++index)
        about->child(index);
    if (QAccessibleInterface *parent = about->parent())
        parent->indexOfChild(about);
    announcements << Announcement{event->type(), about->text(QAccessible::Name), about->rect(),
                                  QAccessible::uniqueId(about)};
}

} // namespace

ListeningScreenReader::ListeningScreenReader()
{
    announcements.clear();
    QAccessible::installUpdateHandler(hear);
    platformAccessibility().setActive(true);
}

ListeningScreenReader::~ListeningScreenReader()
{
    platformAccessibility().setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    announcements.clear();
}

void ListeningScreenReader::forget()
{
    announcements.clear();
}

QList<Announcement> ListeningScreenReader::heard(QAccessible::Event type) const
{
    QList<Announcement> found;
    for (const Announcement &announcement : announcements) {
        if (announcement.type == type)
            found << announcement;
    }
    return found;
}

QStringList ListeningScreenReader::namesHeard(QAccessible::Event type) const
{
    QStringList names;
    for (const Announcement &announcement : heard(type))
        names << announcement.name;
    return names;
}

} // namespace accessibilitytest
