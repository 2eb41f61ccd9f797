// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's sounds on a real sound server: a PulseAudio of the test's own, with a null output whose monitor
// is recorded with parec while a sticker is dragged onto the fruit. With --sounds the recording holds the sounds;
// without, it stays silent; with no sound server at all the toy plays on and says once why nothing is heard.
#include "PrivateSoundServer.h"
#include "ToyProcess.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

using namespace realwindow;

namespace {

const QPoint Nose(576, 531);
const QPoint OnTheFruit(414, 289);

// What the null output plays, as 16-bit mono samples, from the moment it starts. Written straight to a file: a pipe
// left unread while the test drives the window would fill, and the server would drop what it could not deliver.
class Recording
{
public:
    explicit Recording(const QString &server)
    {
        m_recorder.setStandardOutputFile(m_folder.filePath(QStringLiteral("recorded.raw")));
        m_recorder.start(QStringLiteral("parec"), {"-s", server, "-d", "toy.monitor", "--raw", "--format=s16le",
                                                   "--rate=44100", "--channels=1", "--latency-msec=20"});
    }
    ~Recording()
    {
        m_recorder.kill();
        m_recorder.waitForFinished(10000);
    }
    bool started() { return m_recorder.waitForStarted(10000); }
    // How many samples have come so far, in silence too, and the loudest of them.
    qsizetype samples() const { return recorded().size() / 2; }
    int peak() const
    {
        const QByteArray bytes = recorded();
        int peak = 0;
        for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(static_cast<int>(qFromLittleEndian<qint16>(bytes.constData() + at))));
        return peak;
    }

private:
    QByteArray recorded() const
    {
        QFile file(m_folder.filePath(QStringLiteral("recorded.raw")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    QProcess m_recorder;
};

void dragTheNoseOntoTheFruit(const ToyProcess &toy)
{
    const QRgb red = toy.screenshot().pixel(Nose);
    toy.drag(Nose, OnTheFruit);
    QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot().pixel(OnTheFruit), red, 15000);
}

} // namespace

class HearingSoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void aDropIsHeardOnlyWithSoundsOn_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("heard");

        QTest::newRow("--sounds") << QStringList{"--sounds"} << true;
        QTest::newRow("no option, no setting") << QStringList{} << false;
    }

    void aDropIsHeardOnlyWithSoundsOn()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, heard);
        PrivateSoundServer server;
        QVERIFY2(server.waitUntilReady(), "the sound server never answered");
        Recording recording(server.address());
        QVERIFY(recording.started());
        ToyProcess toy;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PULSE_SERVER"), server.address());
        QVERIFY(toy.start(arguments, environment));

        dragTheNoseOntoTheFruit(toy);
        // A null output plays with most of a second's delay; the sounds are over within a fifth of a second.
        if (heard) {
            QTRY_VERIFY_WITH_TIMEOUT(recording.peak() > 3000, 15000);
        } else {
            QTest::qWait(3000);
            QVERIFY(recording.samples() > 44100);
            QCOMPARE(recording.peak(), 0);
        }
    }

    void withoutASoundServerTheToyPlaysAndSaysWhyOnce()
    {
        QTemporaryDir nowhere;
        ToyProcess toy;
        // Kept apart from the test's own output, to be counted.
        toy.process().setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + nowhere.filePath("none"));
        QVERIFY(toy.start({"--sounds"}, environment));
        dragTheNoseOntoTheFruit(toy);
        toy.process().terminate();
        QVERIFY(toy.process().waitForFinished(15000));
        const QByteArray errors = toy.process().readAllStandardError();
        QCOMPARE(errors.count("Sounds cannot be heard"), 1);
    }
};

QTEST_GUILESS_MAIN(HearingSoundsTest)
#include "tst_hearing_sounds.moc"
