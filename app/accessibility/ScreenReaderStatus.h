// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the desktop's accessibility bus says: the property the desktop's settings switch
// on with the screen reader, which screen readers set themselves when they start.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace pictavo {

class ScreenReaderStatus final : public QObject
{
    Q_OBJECT

public:
    // Asks the session bus once, then follows its changes; without a session bus no screen reader is known to run.
    explicit ScreenReaderStatus(QObject *parent = nullptr);

    bool screenReaderRuns() const { return m_runs; }

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    bool m_runs = false;
};

} // namespace pictavo
