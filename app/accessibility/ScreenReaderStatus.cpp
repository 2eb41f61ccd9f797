// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/ScreenReaderStatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace pictavo {

namespace {

// Keeps one flag in step with a D-Bus property. The constructor subscribes to changes and sends
// one asynchronous query; the reply and later change signals both write m_runs, which stays false
// until one of them says otherwise.
const QString Service = QStringLiteral("org.a11y.Bus");
const QString Path = QStringLiteral("/org/a11y/bus");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Status = QStringLiteral("org.a11y.Status");
const QString ScreenReaderEnabled = QStringLiteral("ScreenReaderEnabled");

} // namespace

ScreenReaderStatus::ScreenReaderStatus(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing before asking leaves no gap in which a change could go unnoticed.
    bus.connect(Service, Path, Properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(Service, Path, Properties, QStringLiteral("Get"));
    get << Status << ScreenReaderEnabled;
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An error, such as no such service on the bus, leaves the flag as it was.
        if (!reply.isError())
            m_runs = reply.value().variant().toBool();
        call->deleteLater();
    });
}

void ScreenReaderStatus::propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
{
    // The signal covers every interface at this path, so changes to others are passed over.
    if (interface == Status && changed.contains(ScreenReaderEnabled))
        m_runs = changed.value(ScreenReaderEnabled).toBool();
}

} // namespace pictavo
