// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Catches the warnings Qt SVG prints while it reads and paints a file, so that a source it only half
// understood (bad path data, a missing reference) is refused instead of compiled without its broken parts.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace pictavo::artwork {

// Collects while it lives; other messages still go to the handler that was installed before. One at a time.
class SvgWarningCollector
{
public:
    SvgWarningCollector();
    ~SvgWarningCollector();
    SvgWarningCollector(const SvgWarningCollector &) = delete;
    SvgWarningCollector &operator=(const SvgWarningCollector &) = delete;

    const QStringList &warnings() const { return m_warnings; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    static SvgWarningCollector *s_active;
    QtMessageHandler m_previous;
    QStringList m_warnings;
};

} // namespace pictavo::artwork
