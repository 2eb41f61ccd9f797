// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Routes Qt SVG's log category to the active collector.
#include "SvgWarningCollector.h"

#include <QMessageLogContext>

#include <cstring>

namespace pictavo::artwork {

// Swaps in a message handler for the collector's lifetime; the handler is a plain function without
// a context argument, so it finds its collector through this pointer.
SvgWarningCollector *SvgWarningCollector::s_active = nullptr;

SvgWarningCollector::SvgWarningCollector() : m_previous(qInstallMessageHandler(&SvgWarningCollector::handle))
{
    Q_ASSERT(s_active == nullptr);
    s_active = this;
}

SvgWarningCollector::~SvgWarningCollector()
{
    // Also runs when an ArtworkError unwinds the stack, so the earlier handler comes back on
    // failure too.
    s_active = nullptr;
    qInstallMessageHandler(m_previous);
}

void SvgWarningCollector::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromSvg = context.category != nullptr && std::strcmp(context.category, "qt.svg") == 0;
    if (s_active != nullptr && fromSvg && type != QtDebugMsg && type != QtInfoMsg) {
        // Kept for the caller to report, and not passed on.
        s_active->m_warnings.append(message);
        return;
    }
    if (s_active != nullptr && s_active->m_previous != nullptr)
        s_active->m_previous(type, context, message);
}

} // namespace pictavo::artwork
