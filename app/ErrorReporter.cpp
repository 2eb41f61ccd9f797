// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box is modal, so the child must close it before playing on.
#include "ErrorReporter.h"

#include <QMessageBox>

#include <cstdio>

namespace pictavo {

namespace {

std::function<void(const QString &)> &currentReporter()
{
    static std::function<void(const QString &)> reporter = [](const QString &message) {
        QMessageBox::critical(nullptr, QStringLiteral("Pictavo"), message);
    };
    return reporter;
}

} // namespace

void reportError(const QString &message)
{
    currentReporter()(message);
}

ScopedErrorReporter::ScopedErrorReporter(std::function<void(const QString &)> reporter)
    : m_previous(std::exchange(currentReporter(), std::move(reporter)))
{
}

ScopedErrorReporter::~ScopedErrorReporter()
{
    currentReporter() = std::move(m_previous);
}

void warnOnStandardError(const QString &problem)
{
    std::fprintf(stderr, "pictavo: %s\n", problem.toLocal8Bit().constData());
}

} // namespace pictavo
