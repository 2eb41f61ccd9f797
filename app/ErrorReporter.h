// Shows an error to the user in a box titled "Pictavo"; tests put a recording reporter in its place.
#pragma once

#include <QString>

#include <functional>

namespace pictavo {

void reportError(const QString &message);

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
