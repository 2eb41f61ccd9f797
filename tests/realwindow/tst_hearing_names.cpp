// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's spoken sticker names on a real speech-dispatcher: one of the test's own, whose voice writes
// down each message with its language. With names switched on a picked-up sticker's name is said in the toy's
// language, after another program's messages rather than over them; switched off, the toy never turns to speech at
// all; with no server it plays on and says once why nothing is heard; and while a screen reader runs it stays quiet.
// Runs in a D-Bus session of its own whose accessibility bus stands for the desktop's.
#include "PrivateSpeechServer.h"
#include "ToyProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <libspeechd.h>

using namespace realwindow;

namespace {

const QPoint Nose(576, 531);
const QPoint OnTheFruit(414, 289);
const QPoint Eye(661, 78); // the left eye, tall oval
const QString English = QStringLiteral("en");
const QString German = QStringLiteral("de");
// Long enough for a name to have been said had the toy meant to: with a voice ready it takes well under a second.
constexpr int QuietMilliseconds = 3000;

// A pick-up the child can see: the red nose lies at `to` afterwards.
void dragTheNose(const ToyProcess &toy, QPoint from, QPoint to)
{
    const QRgb red = toy.screenshot().pixel(from);
    toy.drag(from, to);
    QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot().pixel(to), red, 15000);
}

QProcessEnvironment speechAt(const QString &address)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"), address);
    return environment;
}

// A file of the toy's account, written before the toy starts.
bool writeAccountFile(const ToyProcess &toy, const QString &relative, const QByteArray &contents)
{
    const QString path = toy.accountPath(relative);
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(contents) == contents.size();
}

bool switchNamesOnInTheSettings(const ToyProcess &toy)
{
    return writeAccountFile(toy, QStringLiteral("config/Pictavo/pictavo.conf"), "[General]\nspeakNames=true\n");
}

// The libraries and plug-ins the running toy has loaded, one file a line.
QByteArray loadedFiles(ToyProcess &toy)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(toy.process().processId()));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// As the desktop's settings switch its screen reader on and off: on the accessibility bus of this session.
bool setScreenReaderEnabled(bool enabled)
{
    QProcess send;
    send.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    send.start(QStringLiteral("dbus-send"),
               {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                enabled ? "variant:boolean:true" : "variant:boolean:false"});
    return send.waitForFinished(10000) && send.exitStatus() == QProcess::NormalExit && send.exitCode() == 0;
}

// Another program on the same speech server, with a connection of its own.
class OtherClient
{
public:
    explicit OtherClient(const QString &address)
    {
        QByteArray socket = address.section(QLatin1Char(':'), 1).toUtf8();
        SPDConnectionAddress where{};
        where.method = SPD_METHOD_UNIX_SOCKET;
        where.unix_socket_name = socket.data();
        char *error = nullptr;
        m_connection = spd_open2("another program", "main", nullptr, SPD_MODE_SINGLE, &where, 0, &error);
        if (!m_connection)
            qWarning("the other client could not connect: %s", error ? error : "no reason given");
        free(error);
        if (m_connection && spd_set_language(m_connection, "en") != 0)
            qWarning("the other client could not choose English");
    }
    ~OtherClient()
    {
        if (m_connection)
            spd_close(m_connection);
    }
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    bool connected() const { return m_connection != nullptr; }
    bool sayMessage(const QString &text) { return spd_say(m_connection, SPD_MESSAGE, text.toUtf8().constData()) >= 0; }

private:
    SPDConnection *m_connection = nullptr;
};

} // namespace

class HearingNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void aPickedUpStickerIsNamedInTheToysLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("said");

        QTest::newRow("--speak-names") << QStringList{"--speak-names"} << false << QStringLiteral("en\tnose");
        QTest::newRow("--speak-names --language=de")
            << QStringList{"--speak-names", "--language=de"} << false << QStringLiteral("de\tNase");
        QTest::newRow("speakNames=true in the settings") << QStringList{} << true << QStringLiteral("en\tnose");
    }

    void aPickedUpStickerIsNamedInTheToysLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, setting);
        QFETCH(QString, said);
        PrivateSpeechServer speech({English, German});
        QVERIFY2(speech.waitUntilReady(), "the speech server never answered");
        ToyProcess toy;
        if (setting)
            QVERIFY(switchNamesOnInTheSettings(toy));
        QVERIFY(toy.start(arguments, speechAt(speech.address())));

        dragTheNose(toy, Nose, OnTheFruit);
        QTRY_COMPARE_WITH_TIMEOUT(speech.said(), QStringList{said}, 15000);
        // What the toy loads to speak, which it must not load with names off, by the names it has there.
        const QByteArray loaded = loadedFiles(toy);
        QVERIFY(loaded.contains("pictavo-speech-output"));
        QVERIFY(loaded.contains("libspeechd"));
    }

    void withNamesOffTheToyNeverTurnsToSpeech_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("setting");

        QTest::newRow("no option, no setting") << QStringList{} << false;
        QTest::newRow("--no-speak-names") << QStringList{"--no-speak-names"} << false;
        QTest::newRow("--no-speak-names over speakNames=true") << QStringList{"--no-speak-names"} << true;
    }

    // A listener stands where the speech server would be, and sees whether anyone comes.
    void withNamesOffTheToyNeverTurnsToSpeech()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, setting);
        QTemporaryDir folder;
        QLocalServer listener;
        QVERIFY2(listener.listen(folder.filePath(QStringLiteral("speechd.sock"))),
                 qPrintable(listener.errorString()));
        ToyProcess toy;
        if (setting)
            QVERIFY(switchNamesOnInTheSettings(toy));
        QVERIFY(toy.start(arguments, speechAt(QStringLiteral("unix_socket:") + listener.fullServerName())));

        dragTheNose(toy, Nose, OnTheFruit);
        QTest::qWait(QuietMilliseconds);
        QVERIFY(!listener.hasPendingConnections());
        const QByteArray loaded = loadedFiles(toy);
        QVERIFY(!loaded.isEmpty());
        QVERIFY(!loaded.contains("libspeechd"));
        QVERIFY(!loaded.contains("pictavo-speech-output"));
    }

    // The toy's name waits behind another program's messages, and its next name cancels only its own: all three
    // messages, queued while the toy speaks, are said.
    void theToyNeverCutsOffAnotherProgram()
    {
        PrivateSpeechServer speech({English});
        QVERIFY2(speech.waitUntilReady(), "the speech server never answered");
        OtherClient other(speech.address());
        QVERIFY(other.connected());
        ToyProcess toy;
        QVERIFY(toy.start({"--speak-names"}, speechAt(speech.address())));

        // Held down, the nose is picked up; its name takes a second to say.
        toy.hover(Nose);
        xdotool({"mousedown", "1"});
        QTRY_COMPARE_WITH_TIMEOUT(speech.said(), QStringList{"en\tnose"}, 15000);
        // Quotes, spaces and letters beyond ASCII, which the voice must write down as they are.
        const QStringList messages{QStringLiteral("It's \"five\" o'clock"), QStringLiteral("Größe 100% $HOME"),
                                   QStringLiteral("back\\slash and `ticks`")};
        for (const QString &message : messages)
            QVERIFY(other.sayMessage(message));
        toy.hover(OnTheFruit);
        xdotool({"mouseup", "1"});
        toy.drag(Eye, OnTheFruit + QPoint(40, 0));

        const auto allSaid = [&] {
            const QStringList said = speech.said();
            return std::all_of(messages.cbegin(), messages.cend(), [&](const QString &message) {
                return said.contains(English + QLatin1Char('\t') + message);
            });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(allSaid(), qPrintable(speech.said().join(QStringLiteral(" | "))), 15000);
    }

    void withoutSpeechTheToyPlaysAndSaysWhyOnce_data()
    {
        QTest::addColumn<bool>("server");

        QTest::newRow("no speech server") << false;
        QTest::newRow("no voice for the toy's language") << true;
    }

    void withoutSpeechTheToyPlaysAndSaysWhyOnce()
    {
        QFETCH(bool, server);
        // A socket whose folder is a file: no server is there, and none can be started there.
        QTemporaryDir nowhere;
        QFile blocker(nowhere.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString address = QStringLiteral("unix_socket:") + blocker.fileName() + QStringLiteral("/speechd.sock");
        // German only, where the toy speaks English: the line it writes is then in English too.
        std::optional<PrivateSpeechServer> speech;
        if (server) {
            speech.emplace(QStringList{German});
            QVERIFY2(speech->waitUntilReady(), "the speech server never answered");
            address = speech->address();
        }
        ToyProcess toy;
        // Asked for a server that is not there, speech-dispatcher's client starts the machine's own, unless the
        // account's speech-dispatcher configuration forbids it.
        QVERIFY(writeAccountFile(toy, QStringLiteral("config/speech-dispatcher/speechd.conf"), "DisableAutoSpawn\n"));
        // Kept apart from the test's own output, to be counted.
        toy.process().setProcessChannelMode(QProcess::SeparateChannels);
        QVERIFY(toy.start({"--speak-names"}, speechAt(address)));
        dragTheNose(toy, Nose, OnTheFruit);
        // Once, not once a pick-up.
        dragTheNose(toy, OnTheFruit, Nose);
        toy.process().terminate();
        QVERIFY(toy.process().waitForFinished(15000));
        const QByteArray errors = toy.process().readAllStandardError();
        QCOMPARE(errors.count("Names cannot be heard"), 1);
    }

    // A screen reader running as the toy starts silences it; switched off, it lets the toy speak again.
    void whileAScreenReaderRunsTheToySaysNothing()
    {
        PrivateSpeechServer speech({English});
        QVERIFY2(speech.waitUntilReady(), "the speech server never answered");
        QVERIFY2(setScreenReaderEnabled(true), "the accessibility bus took no screen reader");
        ToyProcess toy;
        QVERIFY(toy.start({"--speak-names"}, speechAt(speech.address())));

        dragTheNose(toy, Nose, OnTheFruit);
        QTest::qWait(QuietMilliseconds);
        QCOMPARE(speech.said(), QStringList());

        QVERIFY(setScreenReaderEnabled(false));
        // The toy hears of the change as a signal on the bus, which takes a moment to come.
        QTest::qWait(1000);
        dragTheNose(toy, OnTheFruit, Nose);
        QTRY_VERIFY_WITH_TIMEOUT(!speech.said().isEmpty(), 15000);
        // Said once, for this pick-up: not the earlier one, late.
        QTest::qWait(1000);
        QCOMPARE(speech.said(), QStringList{"en\tnose"});
    }
};

QTEST_GUILESS_MAIN(HearingNamesTest)
#include "tst_hearing_names.moc"
