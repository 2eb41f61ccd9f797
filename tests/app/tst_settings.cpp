// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of a run: which of the built-in defaults, the system-wide files, the user's file and the command
// line wins, what a lock fixes, how bad files are reported, and how a change is saved.
#include "settings/SettingDefinitions.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pictavo;

namespace {

using Options = std::map<QString, QString>;

// Two system-wide folders (the first the more important) and the user's folder, all empty at first, in a
// temporary folder of their own. Texts may name the files as {system}, {system2} and {user}.
class Account
{
public:
    // Only the paths are put together here; no file or folder is made until a test writes one.
    // readingWritesNothing() depends on that, as it expects the temporary folder to be empty after
    // a store has read these locations.
    Account()
    {
        // The folders home/Pictavo, etc1/Pictavo and etc2/Pictavo do not exist yet either, so a
        // test that puts something there without write() has to make the folder first.
        m_locations.userFile = m_root.filePath(QStringLiteral("home/Pictavo/pictavo.conf"));
        m_locations.systemFiles = {m_root.filePath(QStringLiteral("etc1/Pictavo/pictavo.conf")),
                                   m_root.filePath(QStringLiteral("etc2/Pictavo/pictavo.conf"))};
    }

    // This hands out a reference, so the paths taken from it are good only as long as the Account.
    // The tests create the Account before the store for the same reason: the store goes first at
    // the end, and the temporary folder after it.
    const SettingsLocations &locations() const { return m_locations; }
    QString root() const { return m_root.path(); }

    // The folder is made first because QFile does not create missing folders. Opening with
    // WriteOnly empties a file that is there and fills the same file again, which makes this the
    // "written in place" case of aRunningToyFollowsItsFiles(). The content is flushed and the file
    // closed when it goes out of scope, so a store made afterwards reads all of it. QVERIFY leaves
    // by a plain return, so the function has to stay void.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that cannot be opened gives a null array, and that compares equal to an empty one. A
    // test that has to tell a missing file from an empty one therefore asks QFileInfo::exists()
    // instead.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeSystem(const QByteArray &content) { write(m_locations.systemFiles[0], content); }
    void writeSystem2(const QByteArray &content) { write(m_locations.systemFiles[1], content); }
    void writeUser(const QByteArray &content) { write(m_locations.userFile, content); }

    // The text is taken by value because replace() works on the string itself. The closing brace
    // is part of each pattern, so {system} does not match inside {system2} and the order of the
    // replacements does not matter. Text without a placeholder, such as the empty file name of a
    // built-in default, comes back as it was.
    QString named(QString text) const
    {
        return text.replace(QLatin1String("{system}"), m_locations.systemFiles[0])
            .replace(QLatin1String("{system2}"), m_locations.systemFiles[1])
            .replace(QLatin1String("{user}"), m_locations.userFile);
    }
    // The order of the list is kept, since the expected warnings are compared one by one in the
    // order in which the store reports them.
    QStringList named(const QStringList &texts) const
    {
        QStringList result;
        for (const QString &text : texts)
            result << named(text);
        return result;
    }

private:
    // QTemporaryDir deletes its folder and everything in it when it is destroyed, so each Account,
    // and with it each row of a test's table, starts from nothing.
    QTemporaryDir m_root;
    SettingsLocations m_locations;
};

// The value is read back through the setting's own definition, which turns the typed field into
// the word used in files. Tests can so compare with "open", "gate" or "off", whatever spelling the
// file had. The result of findSetting() is used unchecked, so the key has to be one that exists.
QString webOf(const SettingsStore &store)
{
    return findSetting(QStringLiteral("web"))->valueIn(store.value());
}

// Here an empty text is a proper value: it stands for the default folder.
QString picturesFolderOf(const SettingsStore &store)
{
    return findSetting(QStringLiteral("picturesFolder"))->valueIn(store.value());
}

} // namespace

// The enumeration needs this to be a column of a test table and to be fetched from it. The macro
// specialises a template of Qt's, so it stands at file scope, after the unnamed namespace has
// closed.
Q_DECLARE_METATYPE(SettingOrigin::Source)

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Taken together the rows fix the order of the layers: locked system-wide files, the more
    // important first; then the command line; then the user's file; then unlocked system-wide
    // files, again the more important first; and the built-in default last.
    void theFirstLayerThatSetsAValueWins_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("system2");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("web");
        QTest::addColumn<SettingOrigin::Source>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("warnings");
        using S = SettingOrigin::Source;
        // A null array means that the file is not written at all. The test asks isNull() and not
        // isEmpty(), so a row could still ask for a file that exists and is empty.
        const QByteArray none;
        QTest::newRow("no file, no option: the built-in default")
            << none << none << none << QString() << "open" << S::BuiltIn << QString() << false << QStringList();
        QTest::newRow("a system-wide file") << QByteArray("[General]\nweb=gate\n") << none << none << QString()
                                            << "gate" << S::SystemFile << "{system}" << false << QStringList();
        QTest::newRow("the user's file over the system-wide one")
            << QByteArray("web=gate\n") << none << QByteArray("[General]\nweb=off\n") << QString() << "off"
            << S::UserFile << "{user}" << false << QStringList();
        QTest::newRow("an option over the user's file")
            << none << none << QByteArray("web=off\n") << "gate" << "gate" << S::CommandLine << QString() << false
            << QStringList();
        // Two values lose to the lock here, web=open in the user's file and gate on the command
        // line, but only the option gets a warning. The user's file is passed over without a word.
        QTest::newRow("a locked system-wide file over the user's file and the option")
            << QByteArray("[General]\nweb=off\nlocked=true\n") << none << QByteArray("web=open\n") << "gate"
            << "off" << S::SystemFile << "{system}" << true
            << QStringList{"--web=gate is ignored: {system} fixes web to off"};
        // The option asks for off and the lock fixes off, so nothing the person typed is lost and
        // there is nothing to warn about.
        QTest::newRow("an option that agrees with a lock goes without a word")
            << QByteArray("[General]\nweb=off\nlocked=true\n") << none << none << "off" << "off" << S::SystemFile
            << "{system}" << true << QStringList();
        // The file is locked but has no line for web, so web counts as not locked and the user's
        // gate is taken. A lock covers the keys of its own file, not all settings.
        QTest::newRow("a lock fixes only what its file sets")
            << QByteArray("locked=true\n") << none << QByteArray("web=gate\n") << QString() << "gate" << S::UserFile
            << "{user}" << false << QStringList();
        QTest::newRow("locked=false locks nothing")
            << QByteArray("web=off\nlocked=false\n") << none << QByteArray("web=gate\n") << QString() << "gate"
            << S::UserFile << "{user}" << false << QStringList();
        QTest::newRow("locked in the user's own file locks nothing")
            << none << none << QByteArray("web=gate\nlocked=true\n") << "off" << "off" << S::CommandLine << QString()
            << false << QStringList{"{user}:2: locked: only a system-wide file can lock settings"};
        QTest::newRow("the more important system-wide folder first")
            << QByteArray("web=gate\n") << QByteArray("web=off\n") << none << QString() << "gate" << S::SystemFile
            << "{system}" << false << QStringList();
        // A lock outranks importance: the first folder says gate without a lock, the second says
        // off with one, and off wins. Going through the files by importance alone would give gate.
        QTest::newRow("a locked file over an unlocked more important one")
            << QByteArray("web=gate\n") << QByteArray("web=off\nlocked=true\n") << QByteArray("web=open\n")
            << QString() << "off" << S::SystemFile << "{system2}" << true << QStringList();
        // Among locked files importance decides again. The first file writes TRUE in capitals, so
        // this row also shows that the value of locked is read without regard to letter case.
        QTest::newRow("of two locked files the more important")
            << QByteArray("web=gate\nlocked=TRUE\n") << QByteArray("web=off\nlocked=true\n") << none << QString()
            << "gate" << S::SystemFile << "{system}" << true << QStringList();
        QTest::newRow("values ignore letter case and spaces")
            << none << none << QByteArray("[General]\nweb =  Gate  \n") << QString() << "gate" << S::UserFile
            << "{user}" << false << QStringList();
        QTest::newRow("comments are no settings, nor is a setting in another group")
            << none << none << QByteArray("# web=off\n; web=off\n[Other]\nweb=off\n") << QString() << "open"
            << S::BuiltIn << QString() << false
            << QStringList{"{user}:4: web in [Other] is not read; settings belong in [General]"};
        QTest::newRow("keys of no setting are left alone without a word")
            << none << none << QByteArray("colour=red\nweb=gate\n[Window]\nsize=2\n") << QString() << "gate"
            << S::UserFile << "{user}" << false << QStringList();
    }

    void theFirstLayerThatSetsAValueWins()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, system2);
        QFETCH(QByteArray, user);
        QFETCH(QString, option);
        QFETCH(QString, web);
        QFETCH(SettingOrigin::Source, source);
        QFETCH(QString, file);
        QFETCH(bool, locked);
        QFETCH(QStringList, warnings);
        Account account;
        // All files are written before the store is made, because the store reads them in its
        // constructor and the checks below follow at once, without an event loop to bring in later
        // changes.
        if (!system.isNull())
            account.writeSystem(system);
        if (!system2.isNull())
            account.writeSystem2(system2);
        if (!user.isNull())
            account.writeUser(user);
        // An empty option text means that no option was given. The map then has no entry for web,
        // which is not the same as an entry with an empty value.
        const Options options = option.isEmpty() ? Options{} : Options{{QStringLiteral("web"), option}};
        const SettingsStore store(account.locations(), options);
        QCOMPARE(webOf(store), web);
        const SettingOrigin origin = store.origin(QStringLiteral("web"));
        QCOMPARE(origin.source, source);
        // The expected file goes through named() too, because the real path lies in a temporary
        // folder whose name differs from run to run. For the built-in default and the command line
        // it stays empty.
        QCOMPARE(origin.file, account.named(file));
        QCOMPARE(origin.locked, locked);
        QCOMPARE(store.warnings(), account.named(warnings));
    }

    // A bad value never stops the toy: one line names the file, the key and the accepted values, and the setting
    // is taken from the next layer down, in the end the built-in default.
    // Messages name the option that set a value as a person types it.
    void anOptionIsNamedAsItIsTyped_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("option");
        QTest::newRow("a value of a choice") << "web" << "gate" << "--web=gate";
        QTest::newRow("a switch on") << "speakNames" << "true" << "--speak-names";
        // Switching off is an option of its own and not a value: false gives --no-speak-names and
        // not --speak-names=false.
        QTest::newRow("a switch off") << "speakNames" << "false" << "--no-speak-names";
        // The option's name does not have to follow from the key: keepLastPicture is --keep on the
        // command line, so a message that built the option from the key would name one that nobody
        // typed.
        QTest::newRow("an option of another name") << "keepLastPicture" << "true" << "--keep";
        QTest::newRow("a number") << "scanInterval" << "1.5" << "--scanInterval=1.5";
    }

    void anOptionIsNamedAsItIsTyped()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, option);
        // No store is needed here: the text depends only on the setting's definition and the value
        // given.
        QCOMPARE(findSetting(key)->optionFor(value), option);
    }

    // There are two lists to expect. The first is all that the store reports; the second is the
    // part filed under web. Where a whole file, a group line or the lock is at fault, the second
    // list is empty although web may have lost its value.
    void badValuesAreReportedAndPassedOver_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("web");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("webProblems");
        const QByteArray none;
        // The text stops after "using " because the fallback differs: it is open where no other
        // layer sets web, and gate where the system-wide file under the bad value does.
        const QString unknown = QStringLiteral("{user}: web=sideways is not accepted (open, gate or off); using ");
        QTest::newRow("an unknown value") << none << QByteArray("web=sideways\n") << "open"
                                          << QStringList{unknown + "open"} << QStringList{unknown + "open"};
        QTest::newRow("the system-wide value under a bad one")
            << QByteArray("web=gate\n") << QByteArray("web=sideways\n") << "gate" << QStringList{unknown + "gate"}
            << QStringList{unknown + "gate"};
        // A lock can fix only a value that was accepted. With sideways thrown out the file sets
        // nothing for web, so the user's off is free to count, and the message names off as the
        // value in use.
        QTest::newRow("a bad value in a locked file fixes nothing")
            << QByteArray("web=sideways\nlocked=true\n") << QByteArray("web=off\n") << "off"
            << QStringList{"{system}: web=sideways is not accepted (open, gate or off); using off"}
            << QStringList{"{system}: web=sideways is not accepted (open, gate or off); using off"};
        // A key with nothing after the = is not treated as a missing key: it is reported, with an
        // empty value in the message. For picturesFolder the same form is accepted, see
        // aFolderIsAFullPathOrNothing_data().
        QTest::newRow("an empty value") << none << QByteArray("web=\n") << "open"
                                        << QStringList{"{user}: web= is not accepted (open, gate or off); using open"}
                                        << QStringList{"{user}: web= is not accepted (open, gate or off); using open"};
        // QSettings reads an unquoted comma as the separator of a list. The parts are joined with
        // a comma and a space for the message, and the list is refused even though both of its
        // parts are accepted words.
        QTest::newRow("a list") << none << QByteArray("web=open, off\n") << "open"
                                << QStringList{"{user}: web=open, off is not accepted (open, gate or off); using open"}
                                << QStringList{"{user}: web=open, off is not accepted (open, gate or off); using open"};
        const QString notText =
            QStringLiteral("{user}: web=(a value that is not text) is not accepted (open, gate or off); using open");
        // @Rect(...) is the form in which QSettings stores a rectangle, so the value read is no
        // text. The message says so in words instead of printing a converted value.
        QTest::newRow("a value of another type")
            << none << QByteArray("web=@Rect(1 2 3 4)\n") << "open" << QStringList{notText} << QStringList{notText};
        // The value has 105 characters: the escape character, the four characters [31m and 100
        // times a. The escape character becomes a question mark, so ?[31m takes 5 places, 35
        // letters follow to make 40, and an ellipsis stands for the rest. A message can so be
        // printed in a terminal without changing its colours.
        const QString shortened =
            QStringLiteral("{user}: web=?[31m%1\u2026 is not accepted (open, gate or off); using open")
                                      .arg(QString(35, QLatin1Char('a')));
        QTest::newRow("a long value with escape codes, shortened and printable")
            << none << QByteArray("web=\x1b[31m" + QByteArray(100, 'a') + "\n") << "open" << QStringList{shortened}
            << QStringList{shortened};
        QTest::newRow("a bad lock locks nothing")
            << QByteArray("web=off\nlocked=maybe\n") << QByteArray("web=gate\n") << "gate"
            << QStringList{"{system}: locked=maybe is not accepted (true or false); the file locks nothing"}
            << QStringList();
        // The length is given because the text contains a zero byte, at which a plain C string
        // would end: 8 bytes for web=off and its line end plus 3 more make 11. The good first line
        // is not used either, so web stays open.
        QTest::newRow("a binary file")
            << none << QByteArray("web=off\n\0\x01\x02", 11) << "open"
            << QStringList{"{user} is not a text file; none of its settings are used"} << QStringList();
        QTest::newRow("a file that is not UTF-8")
            << none << QByteArray("web=off\n\xff\xfe\n") << "open"
            << QStringList{"{user} is not a text file; none of its settings are used"} << QStringList();
        // The file has 8 + 70 x 1024 = 71688 bytes. Its first line is a good setting, so a result
        // of open shows that an oversized file is dropped whole and not read up to a limit.
        QTest::newRow("a file too large to be settings")
            << none << QByteArray("web=off\n") + QByteArray(70 * 1024, '#') << "open"
            << QStringList{"{user} is too large to be a settings file; none of its settings are used"}
            << QStringList();
        // A bad line costs only itself, unlike a file that is not text. The line after the broken
        // group still counts as one of [General], so web becomes off.
        QTest::newRow("a broken group line: the rest is read")
            << none << QByteArray("[General\nweb=off\n") << "off"
            << QStringList{"{user}:1: [General: the group has no closing ]"} << QStringList();
    }

    void badValuesAreReportedAndPassedOver()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QString, web);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, webProblems);
        Account account;
        if (!system.isNull())
            account.writeSystem(system);
        // Each row has content for the user's file, so only the system-wide file needs the
        // question whether to write it.
        account.writeUser(user);
        const SettingsStore store(account.locations(), {});
        QCOMPARE(webOf(store), web);
        QCOMPARE(store.warnings(), account.named(warnings));
        // The problems of one key are what can be shown beside that setting, while warnings()
        // holds them all, whichever key they belong to.
        QCOMPARE(store.problems(QStringLiteral("web")), account.named(webProblems));
    }

    // A line meant as a setting that sets nothing is named with its file and number and what it was taken for;
    // a key of no setting at all may be a newer version's and goes without a word.
    void linesThatSetNothingAreNamed_data()
    {
        // The user's file says gate in each row, so the locked column also decides the value: with
        // a lock that works web is off, without one it is gate.
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<bool>("locked");
        QTest::newRow("a good lock") << QByteArray("[General]\nweb=off\nlocked=true\n") << QStringList() << true;
        // Keys are matched with their letter case, values are not: Locked=true locks nothing,
        // while locked=TRUE does. The warning matters because the writer of the file would
        // otherwise believe that the setting is fixed.
        QTest::newRow("the lock's key in capitals")
            << QByteArray("[General]\nweb=off\nLocked=true\n")
            << QStringList{"{system}:3: Locked: not a setting; did you mean locked?"} << false;
        QTest::newRow("the lock's key in upper case")
            << QByteArray("[General]\nweb=off\nLOCKED=true\n")
            << QStringList{"{system}:3: LOCKED: not a setting; did you mean locked?"} << false;
        QTest::newRow("the lock without =")
            << QByteArray("[General]\nweb=off\nlocked true\n")
            << QStringList{"{system}:3: locked true: not a setting (no =); did you mean locked=true?"} << false;
        // Only = separates a key from its value. The suggestion puts the line into the form that
        // would have worked, locked=true.
        QTest::newRow("the lock with a colon")
            << QByteArray("[General]\nweb=off\nlocked: true\n")
            << QStringList{"{system}:3: locked: true: not a setting (no =); did you mean locked=true?"} << false;
        QTest::newRow("a line that is no setting at all")
            << QByteArray("[General]\nweb=off\nlocked=true\nno web for the children\n")
            << QStringList{"{system}:4: no web for the children: not a setting (no =); the line is left out"}
            << true;
        // Both lines of the group are reported, each with its own number. Neither value nor lock
        // is taken from there, so the user's gate counts.
        QTest::newRow("the keys in another group")
            << QByteArray("[Pictavo]\nweb=off\nlocked=true\n")
            << QStringList{"{system}:2: web in [Pictavo] is not read; settings belong in [General]",
                           "{system}:3: locked in [Pictavo] is not read; settings belong in [General]"}
            << false;
        // The lock itself is good here, but Web=off sets nothing, so the file has no value of web
        // to fix.
        QTest::newRow("a setting's key with a capital")
            << QByteArray("[General]\nWeb=off\nlocked=true\n")
            << QStringList{"{system}:2: Web: not a setting; did you mean web?"} << false;
        // The suggestion looks past the underscore as well as the letter case. The lines for web
        // and locked are sound, so web is fixed although its neighbour is not read.
        QTest::newRow("a setting's key with an underscore")
            << QByteArray("[General]\nweb=off\nscan_interval=3\nlocked=true\n")
            << QStringList{"{system}:3: scan_interval: not a setting; did you mean scanInterval?"} << true;
        QTest::newRow("a key of no setting") << QByteArray("[General]\nweb=off\ncolour=red\nlocked=true\n")
                                            << QStringList() << true;
        // The group counts as [General] in spite of its small letters, the spaces inside the
        // brackets and the comment after them.
        QTest::newRow("the group as Qt finds it, in other letters, with spaces and a comment")
            << QByteArray("[ general ] ; school\nweb=off\nlocked=true\n") << QStringList() << true;
        QTest::newRow("a comment line that starts with #")
            << QByteArray("# locked true\n[General]\nweb=off\nlocked=true\n") << QStringList() << true;
    }

    void linesThatSetNothingAreNamed()
    {
        QFETCH(QByteArray, system);
        QFETCH(QStringList, warnings);
        QFETCH(bool, locked);
        Account account;
        account.writeSystem(system);
        account.writeUser("web=gate\n");
        const SettingsStore store(account.locations(), {});
        QCOMPARE(store.warnings(), account.named(warnings));
        // An empty key asks for the problems that belong to no single setting. Each warning of
        // this table is filed there, even for a misspelt Web, because the line could not be
        // matched to a setting.
        QCOMPARE(store.problems({}), account.named(warnings));
        QCOMPARE(store.origin(QStringLiteral("web")).locked, locked);
        QCOMPARE(webOf(store), QLatin1String(locked ? "off" : "gate"));
    }

    // The switches and the time on each item: the values accepted and the spelling kept, and the bad ones reported
    // with what would be accepted.
    void scanningSettingsAreReadAndBadValuesReported_data()
    {
        // A null array again means that there is no file, which the two rows on defaults use.
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("warnings");
        // The ten-row limits all end in the same message, so only the text that was written
        // differs. It is repeated as given, and the fallback is the built-in 2 seconds.
        const auto badInterval = [](const char *given) {
            return QStringList{QStringLiteral("{user}: scanInterval=%1 is not accepted (a number of seconds from 0.5 "
                                              "to 10); using 2").arg(QLatin1String(given))};
        };
        QTest::newRow("scanning off by default") << QByteArray() << "scan" << "off" << QStringList();
        QTest::newRow("two switches") << QByteArray("scan=two\n") << "scan" << "two" << QStringList();
        QTest::newRow("one switch, in capitals") << QByteArray("scan = One \n") << "scan" << "one" << QStringList();
        QTest::newRow("three switches")
            << QByteArray("scan=three\n") << "scan" << "off"
            << QStringList{"{user}: scan=three is not accepted (off, one or two); using off"};
        QTest::newRow("two seconds by default") << QByteArray() << "scanInterval" << "2" << QStringList();
        QTest::newRow("whole seconds") << QByteArray("scanInterval=3\n") << "scanInterval" << "3" << QStringList();
        // Both ends of the range belong to it: 0.5 and 10 are accepted, while 0.4 and 10.1 further
        // down are not.
        QTest::newRow("the shortest") << QByteArray("scanInterval=0.5\n") << "scanInterval" << "0.5" << QStringList();
        QTest::newRow("the longest") << QByteArray("scanInterval=10.0\n") << "scanInterval" << "10" << QStringList();
        // Tenths of a second are the finest step that is kept: 1.25 lies halfway between 1.2 and
        // 1.3 and comes out as 1.3. No warning is given, as the value itself is within the range.
        QTest::newRow("tenths kept, finer rounded")
            << QByteArray("scanInterval= 1.25\n") << "scanInterval" << "1.3" << QStringList();
        QTest::newRow("too short") << QByteArray("scanInterval=0.4\n") << "scanInterval" << "2" << badInterval("0.4");
        QTest::newRow("too long") << QByteArray("scanInterval=10.1\n") << "scanInterval" << "2" << badInterval("10.1");
        QTest::newRow("less than nothing") << QByteArray("scanInterval=-2\n") << "scanInterval" << "2" << badInterval("-2");
        QTest::newRow("a word") << QByteArray("scanInterval=slow\n") << "scanInterval" << "2" << badInterval("slow");
        // A nan compares false with both ends of a range, so a check that only asks "less than 0.5
        // or more than 10" would let it through. This row keeps that from going unnoticed.
        QTest::newRow("not a number") << QByteArray("scanInterval=nan\n") << "scanInterval" << "2" << badInterval("nan");
        QTest::newRow("endless") << QByteArray("scanInterval=inf\n") << "scanInterval" << "2" << badInterval("inf");
        // The whole text has to be a number; the 2 is not taken from the front of 2s.
        QTest::newRow("a unit") << QByteArray("scanInterval=2s\n") << "scanInterval" << "2" << badInterval("2s");
    }

    void scanningSettingsAreReadAndBadValuesReported()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, warnings);
        Account account;
        if (!user.isNull())
            account.writeUser(user);
        const SettingsStore store(account.locations(), {});
        QCOMPARE(findSetting(key)->valueIn(store.value()), value);
        QCOMPARE(store.warnings(), account.named(warnings));
    }

    // The other tests on scanning compare texts; this one looks at the typed fields that the rest
    // of the toy works with. Seconds in the file are milliseconds in the value, so 4.5 becomes
    // 4500.
    void scanningSettingsFillTheValue()
    {
        Account account;
        account.writeUser("scan=one\nscanInterval=4.5\n");
        const SettingsStore store(account.locations(), {});
        QCOMPARE(store.value().scan, ScanMode::OneSwitch);
        QCOMPARE(store.value().scanInterval, std::chrono::milliseconds(4500));
        QCOMPARE(Settings().scan, ScanMode::Off);
        QCOMPARE(Settings().scanInterval, std::chrono::milliseconds(2000));
    }

    // Files that are no files at all: reading them must neither fail nor wait.
    void filesThatAreNoFilesAreReportedAsWholes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a folder") << "folder" << "{user} is a folder, not a file; none of its settings are used";
        // Opening a pipe to read normally waits until someone opens it to write, and here nobody
        // does. A store that opened the file before looking at its kind would hang in this row.
        QTest::newRow("a pipe") << "pipe" << "{user} is not a plain file; none of its settings are used";
    }

    void filesThatAreNoFilesAreReportedAsWholes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, warning);
        Account account;
        const QString path = account.locations().userFile;
        // mkfifo() makes no folders, so the one above has to be there first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const SettingsStore store(account.locations(), {});
        QCOMPARE(webOf(store), QStringLiteral("open"));
        QCOMPARE(store.warnings(), QStringList{account.named(warning)});
        // These warnings are about the file and not about a key, so they are found under the empty
        // key.
        QCOMPARE(store.problems({}), QStringList{account.named(warning)});
    }

    void filesAreFoundThroughTheXdgVariables()
    {
        // The variables are those of the whole test process. The other tests do not depend on
        // them, because they pass the store an Account's own paths.
        qputenv("XDG_CONFIG_HOME", "/home/child/.config");
        qputenv("XDG_CONFIG_DIRS", "/etc/school:/etc/xdg");
        SettingsLocations locations = SettingsLocations::forThisAccount();
        QCOMPARE(locations.userFile, QStringLiteral("/home/child/.config/Pictavo/pictavo.conf"));
        // The order of the list is the order of importance, the first folder being the strongest,
        // just as with Account's two system-wide files.
        QCOMPARE(locations.systemFiles,
                 (QStringList{"/etc/school/Pictavo/pictavo.conf", "/etc/xdg/Pictavo/pictavo.conf"}));
        // With the variable gone /etc/xdg takes its place, which is the default of the XDG rules.
        // The second call sees the change, so the locations are worked out anew and not remembered
        // from the first.
        qunsetenv("XDG_CONFIG_DIRS");
        locations = SettingsLocations::forThisAccount();
        QCOMPARE(locations.systemFiles, QStringList{"/etc/xdg/Pictavo/pictavo.conf"});
    }

    // A running toy follows its files, as if its own window had changed them: a file replaced by a rename (as
    // editors and the settings window save) or written in place, or made where there was none, in a folder that
    // did not exist either. An option of this run still wins for its key, and a lock over everything.
    void aRunningToyFollowsItsFiles_data()
    {
        // Each change also sets print to off. The test waits for that and not for web, because web
        // keeps its value in some rows: under the user's open, for instance, or when an option of
        // this run holds it.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("web");
        QTest::addColumn<bool>("locked");
        QTest::newRow("the user's file replaced by a rename") << "user renamed" << QString() << "gate" << false;
        QTest::newRow("the user's file written in place") << "user in place" << QString() << "gate" << false;
        QTest::newRow("the user's file made, and its folder") << "user made" << QString() << "gate" << false;
        QTest::newRow("the system-wide file replaced, under the user's")
            << "system renamed" << QString() << "open" << false;
        QTest::newRow("an option of this run still wins for its key")
            << "user renamed" << "off" << "off" << false;
        QTest::newRow("a lock wins over the user's file") << "system locks" << QString() << "off" << true;
    }

    void aRunningToyFollowsItsFiles()
    {
        QFETCH(QString, change);
        QFETCH(QString, option);
        QFETCH(QString, web);
        QFETCH(bool, locked);
        Account account;
        const QString &user = account.locations().userFile;
        const QString &system = account.locations().systemFiles[0];
        // For "user made" not even the folder home exists when the store starts, so the store has
        // to notice a file whose folders appear later.
        if (change != QLatin1String("user made"))
            account.writeUser("web=open\n");
        SettingsStore store(account.locations(),
                            option.isEmpty() ? Options{} : Options{{QStringLiteral("web"), option}});
        // The spy is attached after the store has read its files, so it counts only what the edits
        // cause.
        QSignalSpy changed(&store, &SettingsStore::changed);
        const QByteArray settings("web=gate\nprint=off\n");
        // QSaveFile writes to a temporary file and puts it in the old one's place on commit(). The
        // path then belongs to a different file, which a watch on the old one would miss;
        // writeUser() covers the other way, with the same file written again.
        const auto replace = [](const QString &path, const QByteArray &content) {
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            QVERIFY(file.commit());
        };
        if (change == QLatin1String("user renamed"))
            replace(user, settings);
        else if (change == QLatin1String("user in place") || change == QLatin1String("user made"))
            account.writeUser(settings);
        else if (change == QLatin1String("system renamed"))
            replace(system, settings);
        else
            replace(system, "[General]\nweb=off\nprint=off\nlocked=true\n");
        // News of a file comes through the event loop, so the test has to keep it running until
        // the value arrives. A plain QCOMPARE would look too early.
        QTRY_COMPARE(store.value().print, PrintAccess::Off);
        QCOMPARE(webOf(store), web);
        QCOMPARE(store.origin(QStringLiteral("web")).locked, locked);
        // One edit is told once, even where it changes several settings or makes folders as well
        // as the file.
        QCOMPARE(changed.size(), 1);
        // A second edit of the same file is followed too.
        account.writeUser("web=gate\nprint=gate\n");
        // Under the lock print is fixed to off by the system-wide file, so the user's gate cannot
        // show and there is nothing to wait for. In the other rows the second edit proves that the
        // watch survived the first, even where that one replaced the file.
        if (!locked)
            QTRY_COMPARE(store.value().print, PrintAccess::Gate);
    }

    void readingWritesNothing()
    {
        Account account;
        const SettingsStore store(account.locations(), {{QStringLiteral("web"), QStringLiteral("gate")}});
        QCOMPARE(webOf(store), QStringLiteral("gate"));
        // The store was given an option and found no files. The listing would show a folder as
        // well as a file, so neither may be made just by reading.
        QCOMPARE(QDir(account.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void aChangeIsSavedAndAppliesAtOnce()
    {
        Account account;
        SettingsStore store(account.locations(), {});
        QSignalSpy changed(&store, &SettingsStore::changed);
        // change() returns nothing on success and the message for the person on failure, so
        // std::nullopt is the good result here and in the tests below.
        QCOMPARE(store.change(QStringLiteral("web"), QStringLiteral("gate")), std::nullopt);
        // No event loop has run since the change, so the signal is sent from within change()
        // itself and does not wait for the file to be noticed.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(webOf(store), QStringLiteral("gate"));
        QCOMPARE(store.origin(QStringLiteral("web")).source, SettingOrigin::Source::UserFile);
        // A file made from nothing gets the [General] line first. The folders above it are made on
        // the way, as the Account starts without them.
        QCOMPARE(Account::read(account.locations().userFile), QByteArray("[General]\nweb=gate\n"));
        // The next start reads it back.
        QCOMPARE(webOf(SettingsStore(account.locations(), {})), QStringLiteral("gate"));
    }

    // The grown-up's choice outlasts the run, so it also wins over the option given for this run.
    void aChangeOutranksTheOptionOfThisRun()
    {
        Account account;
        SettingsStore store(account.locations(), {{QStringLiteral("web"), QStringLiteral("off")}});
        QCOMPARE(store.change(QStringLiteral("web"), QStringLiteral("gate")), std::nullopt);
        // Read at start, the option would win over the user's file. After the change the value and
        // its origin both come from the file, so the option no longer counts for this key.
        QCOMPARE(webOf(store), QStringLiteral("gate"));
        QCOMPARE(store.origin(QStringLiteral("web")).source, SettingOrigin::Source::UserFile);
    }

    void aChangeClearsTheProblemItReplaces()
    {
        Account account;
        account.writeUser("web=sideways\n");
        SettingsStore store(account.locations(), {});
        QCOMPARE(store.problems(QStringLiteral("web")).size(), 1);
        QCOMPARE(store.change(QStringLiteral("web"), QStringLiteral("off")), std::nullopt);
        QCOMPARE(store.problems(QStringLiteral("web")), QStringList());
        // The bad value is replaced where it stands. No [General] line is added, because keys
        // before the first group belong to [General] anyway.
        QCOMPARE(Account::read(account.locations().userFile), QByteArray("web=off\n"));
    }

    // Only the line Qt reads the key from changes, and only its value; comments, other keys, other groups and line
    // ends stay as the grown-up wrote them, byte for byte.
    void aChangeKeepsTheRestOfTheFile_data()
    {
        // The change is the same in each row, web to off. A row gives only the bytes before and
        // after, so a single space or line end that moved would show.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("[General]") << QByteArray("[General]\nweb=gate\n") << QByteArray("[General]\nweb=off\n");
        QTest::newRow("[general]") << QByteArray("colour=red\n[general]\nweb=gate\n")
                                   << QByteArray("colour=red\n[general]\nweb=off\n");
        QTest::newRow("[ General ]") << QByteArray("[ General ]\nweb=gate\n") << QByteArray("[ General ]\nweb=off\n");
        QTest::newRow("[General] ; note") << QByteArray("[General] ; school\nweb=gate\n")
                                          << QByteArray("[General] ; school\nweb=off\n");
        // A new key goes directly under the line of the group and above the keys already there. At
        // the end of the file it could land in another group.
        QTest::newRow("added under [general]") << QByteArray("[Other]\nweb=x\n[general]\ncolour=red\n")
                                               << QByteArray("[Other]\nweb=x\n[general]\nweb=off\ncolour=red\n");
        QTest::newRow("added under [General] ; note")
            << QByteArray("[General] ; school\ncolour=red\n")
            << QByteArray("[General] ; school\nweb=off\ncolour=red\n");
        // QSettings writes a group that is really called General as [%General], to keep it apart
        // from the default one. Its web=gate is not the toy's setting, so it stays and the new
        // line goes to the top of the file, before any group.
        QTest::newRow("[%General] is a group of that name, not [General]")
            << QByteArray("[%General]\nweb=gate\n") << QByteArray("web=off\n[%General]\nweb=gate\n");
        QTest::newRow("web=gate ; note") << QByteArray("[General]\nweb=gate ; for now\ncolour=red\n")
                                         << QByteArray("[General]\nweb=off ; for now\ncolour=red\n");
        // Only the value between the = and the semicolon is exchanged. The quotes are part of it
        // and go, as off needs none; the spaces round the = and the note stay.
        QTest::newRow("a quoted value and a note") << QByteArray("web = \"gate\";note\n")
                                                   << QByteArray("web = off;note\n");
        QTest::newRow("CRLF") << QByteArray("; ours\r\n[General]\r\nweb=gate\r\n")
                              << QByteArray("; ours\r\n[General]\r\nweb=off\r\n");
        // The added line takes the line end that the file uses, so no file comes out with both
        // kinds.
        QTest::newRow("CRLF, added") << QByteArray("[General]\r\ncolour=red\r\n")
                                     << QByteArray("[General]\r\nweb=off\r\ncolour=red\r\n");
        // The last line for a key is the one that is read. Changing the first would leave web at
        // open, with the new value in the file but without effect.
        QTest::newRow("a key written twice: the last is read, so the last changes")
            << QByteArray("web=gate\ncolour=red\n web = open\n") << QByteArray("web=gate\ncolour=red\n web = off\n");
        QTest::newRow("a key written twice, in two [General] groups")
            << QByteArray("[General]\nweb=open\n[Other]\nweb=x\n[general]\nweb=gate\n")
            << QByteArray("[General]\nweb=open\n[Other]\nweb=x\n[general]\nweb=off\n");
        QTest::newRow("a quoted value that runs over a line end holds no key")
            << QByteArray("web=gate\nnote=\"first\nweb=open\"\n")
            << QByteArray("web=off\nnote=\"first\nweb=open\"\n");
        QTest::newRow("a line carried on by a backslash holds no key")
            << QByteArray("web=gate\nnote=first \\\nweb=open\n")
            << QByteArray("web=off\nnote=first \\\nweb=open\n");
        QTest::newRow("a file with other groups") << QByteArray("[Other]\nweb=x\n[General]\ncolour=red\n")
                                                  << QByteArray("[Other]\nweb=x\n[General]\nweb=off\ncolour=red\n");
        QTest::newRow("added at the top, where keys without a group belong to [General]")
            << QByteArray("colour=red\n[Other]\nweb=x\n") << QByteArray("web=off\ncolour=red\n[Other]\nweb=x\n");
        QTest::newRow("comments above and below")
            << QByteArray("; above\n[General]\n;web=gate\n#web=gate\nweb=open\n; below\n")
            << QByteArray("; above\n[General]\n;web=gate\n#web=gate\nweb=off\n; below\n");
        // The comment has no line end, so one is put in before the new line. Otherwise web=off
        // would become part of the comment.
        QTest::newRow("added to a file of comments") << QByteArray("; only a note")
                                                     << QByteArray("; only a note\nweb=off\n");
        QTest::newRow("added under a last line without its line end")
            << QByteArray("[General]") << QByteArray("[General]\nweb=off\n");
        // Nothing in the file is worth keeping, so the result is the same as for a file that did
        // not exist.
        QTest::newRow("a file of blank lines gets a fresh start")
            << QByteArray("\n\n") << QByteArray("[General]\nweb=off\n");
    }

    void aChangeKeepsTheRestOfTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Account account;
        account.writeUser(before);
        SettingsStore store(account.locations(), {});
        QCOMPARE(store.change(QStringLiteral("web"), QStringLiteral("off")), std::nullopt);
        QCOMPARE(Account::read(account.locations().userFile), after);
        // QSettings reads the file here on its own, apart from the store. The store edits the text
        // itself, so this shows that Qt's reader finds the key in the same line.
        QCOMPARE(QSettings(account.locations().userFile, QSettings::IniFormat).value(QStringLiteral("web")),
                 QVariant(QStringLiteral("off")));
        QCOMPARE(webOf(SettingsStore(account.locations(), {})), QStringLiteral("off"));
    }

    // The new content is a new file that takes the old one's place: a second name for the old file still shows
    // the old content, which a rewrite in place would have changed.
    void aChangeReplacesTheFileWhole()
    {
        Account account;
        account.writeUser("web=gate\n");
        const QString oldName = account.root() + QStringLiteral("/old.conf");
        // A hard link gives the same file a second name. Replacing the file moves only the first
        // name to the new content, while writing in place would show under both. The two names lie
        // under the Account's folder, because a hard link cannot cross to another file system.
        QCOMPARE(::link(QFile::encodeName(account.locations().userFile).constData(),
                        QFile::encodeName(oldName).constData()),
                 0);
        SettingsStore store(account.locations(), {});
        QCOMPARE(store.change(QStringLiteral("web"), QStringLiteral("off")), std::nullopt);
        QCOMPARE(Account::read(oldName), QByteArray("web=gate\n"));
        QCOMPARE(Account::read(account.locations().userFile), QByteArray("web=off\n"));
    }

    // Nothing changes when the change cannot be kept: not the value, not the file, and no one is told of a change.
    void aChangeThatCannotBeSavedChangesNothing_data()
    {
        // The messages may also contain {root}, which named() does not know; the test fills it in
        // afterwards.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("message");
        QTest::newRow("the folder's parent is a file")
            << "file as folder" << "the folder {root}/home/Pictavo cannot be made, because {root}/home is a file";
        QTest::newRow("the file is a folder") << "folder" << "{user} is a folder, not a file";
        QTest::newRow("the file is not text") << "binary" << "{user} is not a text file";
        QTest::newRow("the setting is locked") << "locked" << "web is fixed by {system}";
    }

    void aChangeThatCannotBeSavedChangesNothing()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, message);
        Account account;
        const QString user = account.locations().userFile;
        // The zero byte at the end makes the file binary, so the length is given: 9 bytes for
        // web=gate and its line end, plus 1.
        const QByteArray binary("web=gate\n\0", 10);
        if (obstacle == QLatin1String("file as folder"))
            Account::write(account.root() + QStringLiteral("/home"), "not a folder");
        else if (obstacle == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(user));
        else if (obstacle == QLatin1String("binary"))
            account.writeUser(binary);
        else
            account.writeSystem("web=gate\nlocked=true\n");
        // The obstacle is in place before the store starts, so the store has already read past it.
        // Web is gate under the lock and open in the other rows. Neither is off, so a change that
        // went through by mistake would show.
        SettingsStore store(account.locations(), {});
        const QString before = webOf(store);
        QSignalSpy changed(&store, &SettingsStore::changed);
        const std::optional<QString> failure = store.change(QStringLiteral("web"), QStringLiteral("off"));
        // A success would give an empty text here and fail against the message, so one comparison
        // checks both that the change was refused and why.
        QCOMPARE(failure.value_or(QString()),
                 account.named(message).replace(QLatin1String("{root}"), account.root()));
        QCOMPARE(webOf(store), before);
        QCOMPARE(changed.size(), 0);
        // The refusal has to leave a file the toy could not read as it was, since its content may
        // matter to someone.
        if (obstacle == QLatin1String("binary"))
            QCOMPARE(Account::read(user), binary);
        // The lock is checked before anything is written: not even an empty file is made for the
        // user.
        if (obstacle == QLatin1String("locked"))
            QVERIFY(!QFileInfo::exists(user));
    }

    // A folder is a full path; empty stands for the default folder. What is not accepted is reported as for any
    // setting, and the next layer down is used.
    void aFolderIsAFullPathOrNothing_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("warnings");
        // The %1 is filled with the value as the message shows it, which is not in each row the
        // text of the file: lists are joined anew and control characters replaced.
        const QString notAccepted = QStringLiteral(
            "{user}: picturesFolder=%1 is not accepted (the full path of a folder, or nothing for the default); "
            "using the default");
        QTest::newRow("a full path") << QByteArray("picturesFolder=/home/sam/Drawings\n") << "/home/sam/Drawings"
                                     << QStringList();
        QTest::newRow("nothing: the default") << QByteArray("picturesFolder=\n") << "" << QStringList();
        // The path is brought into its shortest form: the double slash, the single dot and the
        // slash at the end all go. Two spellings of one folder so become the same value.
        QTest::newRow("tidied") << QByteArray("picturesFolder = /home//sam/./Drawings/ \n") << "/home/sam/Drawings"
                                << QStringList();
        // The quotes keep the comma from making a list and the semicolon from starting a comment,
        // both of which they would do in plain text.
        QTest::newRow("in quotes, with a comma and a semicolon")
            << QByteArray("picturesFolder=\"/home/sam/Drawings, old; new\"\n") << "/home/sam/Drawings, old; new"
            << QStringList();
        QTest::newRow("letters of any language")
            << QByteArray("picturesFolder=/home/s\xc3\xb8ren/Tegninger\n") << "/home/s\u00f8ren/Tegninger"
            << QStringList();
        QTest::newRow("a relative path") << QByteArray("picturesFolder=Drawings\n") << ""
                                         << QStringList{notAccepted.arg("Drawings")};
        // The tilde is a shorthand of the shell. In a file nobody expands it, and without a slash
        // in front the path is relative.
        QTest::newRow("a home folder's tilde is no full path")
            << QByteArray("picturesFolder=~/Drawings\n") << "" << QStringList{notAccepted.arg("~/Drawings")};
        // QSettings gives a list of two parts, which the message joins with a comma and a space;
        // hence "/home/a, b" for the "/home/a,b" of the file.
        QTest::newRow("a comma without quotes makes a list")
            << QByteArray("picturesFolder=/home/a,b\n") << "" << QStringList{notAccepted.arg("/home/a, b")};
        // The file holds a backslash and a t, which the reader turns into a tab. The path is
        // refused for that, and the message shows a question mark in place of the tab.
        QTest::newRow("a control character")
            << QByteArray("picturesFolder=\"/home/a\\tb\"\n") << "" << QStringList{notAccepted.arg("/home/a?b")};
    }

    void aFolderIsAFullPathOrNothing()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, folder);
        QFETCH(QStringList, warnings);
        Account account;
        account.writeUser(user);
        const SettingsStore store(account.locations(), {});
        QCOMPARE(picturesFolderOf(store), folder);
        QCOMPARE(store.warnings(), account.named(warnings));
    }

    // Spaces, commas, semicolons, quotes and backslashes in a folder's name survive the file.
    void aFolderIsSavedSoThatItReadsBackAsItWas_data()
    {
        // The second column is the exact line in the file. It shows that quotes are used only
        // where the plain text would not do, so a simple path stays easy to read and edit.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a plain path") << "/home/sam/Drawings" << QByteArray("picturesFolder=/home/sam/Drawings");
        QTest::newRow("letters of any language, plain")
            << "/home/s\u00f8ren/Tegninger" << QByteArray("picturesFolder=/home/s\xc3\xb8ren/Tegninger");
        QTest::newRow("spaces") << "/home/sam/My drawings" << QByteArray("picturesFolder=\"/home/sam/My drawings\"");
        QTest::newRow("a comma and a semicolon")
            << "/home/sam/a, b; c" << QByteArray("picturesFolder=\"/home/sam/a, b; c\"");
        QTest::newRow("quotes and backslashes")
            << "/home/sam/\"best\" \\ worst" << QByteArray("picturesFolder=\"/home/sam/\\\"best\\\" \\\\ worst\"");
        // The key stays in the file with nothing after it. That still counts as the user's choice,
        // so it covers a folder set by a system-wide file, which removing the line would let
        // through.
        QTest::newRow("the default") << "" << QByteArray("picturesFolder=");
    }

    void aFolderIsSavedSoThatItReadsBackAsItWas()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, line);
        Account account;
        // The file starts with another folder, so a change that did nothing would be noticed even
        // in the row for the default.
        account.writeUser("picturesFolder=/somewhere/else\n");
        SettingsStore store(account.locations(), {});
        QCOMPARE(store.change(QStringLiteral("picturesFolder"), folder), std::nullopt);
        QCOMPARE(picturesFolderOf(store), folder);
        QCOMPARE(Account::read(account.locations().userFile), line + '\n');
        // The first store may simply remember what it was told. Only a second one, which has
        // nothing but the file, shows that the quoting and its reading fit together.
        const SettingsStore again(account.locations(), {});
        QCOMPARE(picturesFolderOf(again), folder);
        QCOMPARE(again.warnings(), QStringList());
    }

    // A folder the toy would not accept is not saved, and the message says what is accepted.
    void aFolderThatIsNoFullPathIsNotSaved()
    {
        Account account;
        SettingsStore store(account.locations(), {});
        // Unlike the warning for a value read from a file, this message names no file and no
        // fallback, since nothing was read and the old value stays.
        QCOMPARE(store.change(QStringLiteral("picturesFolder"), QStringLiteral("Drawings")),
                 QStringLiteral("picturesFolder=Drawings is not accepted (the full path of a folder, or nothing for "
                                "the default)"));
        QVERIFY(!QFileInfo::exists(account.locations().userFile));
        // A key of no setting is refused here, although the same key in a file is passed over
        // without a word. The caller of change() has made a mistake, while a file may hold keys of
        // others.
        QCOMPARE(store.change(QStringLiteral("colour"), QStringLiteral("red")),
                 QStringLiteral("colour is not a setting of this toy"));
    }

    // The example that the package ships sets every setting to its default and reads without a complaint, so
    // copying it changes nothing until a grown-up edits it.
    void theShippedExampleReadsCleanlyWithTheDefaults()
    {
        Account account;
        // The example is put in the place of the more important system-wide file, as an
        // administrator would copy it.
        Account::write(account.locations().systemFiles[0], Account::read(QStringLiteral(PICTAVO_EXAMPLE_SETTINGS)));
        const SettingsStore store(account.locations(), {});
        QCOMPARE(store.warnings(), QStringList());
        // This alone would also hold for an empty file, or for an example with its settings
        // commented out. The loop below closes that gap by asking where each value came from.
        QCOMPARE(store.value(), Settings{});
        for (const SettingDefinition &definition : settingDefinitions()) {
            // A setting added to the definitions needs its own line in the example with the
            // default value, or this fails for it with BuiltIn as the source.
            QCOMPARE(store.origin(definition.key).source, SettingOrigin::Source::SystemFile);
            QVERIFY(!store.origin(definition.key).locked);
        }
    }
};

// No window is needed, so the test runs without a display. It still gets an application object
// with an event loop, on which the waiting in aRunningToyFollowsItsFiles() depends.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
