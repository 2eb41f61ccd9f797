// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader listening in the test's own process: it switches Qt's accessibility on, as the platform's bridge
// does when a screen reader first asks, and hears every announcement as the bridge would.
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

namespace accessibilitytest {

// An announcement as the screen reader met it, read at the moment it was made.
struct Announcement
{
    QAccessible::Event type;
    QString name;
    QRect rect;
    QAccessible::Id id;   // what a bridge would hand the screen reader to ask about it later
};

class ListeningScreenReader
{
public:
    ListeningScreenReader();
    ~ListeningScreenReader();
    ListeningScreenReader(const ListeningScreenReader &) = delete;
    ListeningScreenReader &operator=(const ListeningScreenReader &) = delete;

    void forget();
    QList<Announcement> heard(QAccessible::Event type) const;
    QStringList namesHeard(QAccessible::Event type) const;
};

} // namespace accessibilitytest
