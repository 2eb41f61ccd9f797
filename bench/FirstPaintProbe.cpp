// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into a program, reports the time from the start of main to the first paint of its watched window and
// the program's peak memory, then ends the program: the start-up benchmark runs it and reads the line.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <chrono>
#include <cstdio>

namespace {

// Static initialisation finishes just before main starts.
const auto programStart = std::chrono::steady_clock::now();

// The peak resident set of this program image. Unlike getrusage(), which carries the peak of the parent that
// forked the process across exec, this starts afresh with the program.
long peakResidentKibibytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).simplified().split(' ').value(0).toLong();
    }
    return -1;
}

class FirstPaintProbe final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->inherits(PICTAVO_PROBE_WATCHED_CLASS)) {
            m_painted = true;
            // Queued, so the paint has reached the backing store and been flushed before the clock stops.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - programStart;
        std::printf("first-paint-ms %.3f peak-kib %ld\n", elapsed.count(), peakResidentKibibytes());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool m_painted = false;
};

void installFirstPaintProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstPaintProbe)
