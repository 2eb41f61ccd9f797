// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Shows an error to the user in a box titled "Pictavo" (tests put a recording reporter in its place), and tells
// a problem that does not stop the toy on standard error.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace pictavo {

void reportError(const QString &message);
// A problem that does not stop the toy, told as one line on standard error: "pictavo: " and the problem.
void warnOnStandardError(const QString &problem);

// Runs a handler that Qt calls through a signal: an error must not unwind through Qt's own code, so it is shown
// here and the program goes on.
template <typename Handler>
void reportingErrors(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    }
}

class ScopedErrorReporter
{
public:
    explicit ScopedErrorReporter(std::function<void(const QString &)> reporter);
    ~ScopedErrorReporter();
    ScopedErrorReporter(const ScopedErrorReporter &) = delete;
    ScopedErrorReporter &operator=(const ScopedErrorReporter &) = delete;

private:
    std::function<void(const QString &)> m_previous;
};

} // namespace pictavo
