// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which language a run speaks: the desktop's, the settings files', the option's, and what is made of a language the
// toy does not speak.
#include "language/LanguageAtStart.h"
#include "language/Languages.h"
#include "settings/CommandLine.h"
#include "settings/SettingDefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

// Creates the parent folders first, because QFile::open makes a file but not the folders above it,
// and the temporary folder of a row starts out empty. The file closes when it goes out of scope,
// so its content is on disk before the caller reads it back.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Checks the language choice at three levels: the whole decision from desktop, files and
// arguments, the rule by which the setting accepts a value, and the parsing of the command line.
// No window is made; the file-based rows work in a temporary folder.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void theRunSpeaks_data()
    {
        QTest::addColumn<QStringList>("desktop");    // QLocale::uiLanguages, the most wanted first
        QTest::addColumn<QByteArray>("userFile");    // nothing for no file
        QTest::addColumn<QByteArray>("systemFile");  // nothing for no file
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language");
        // Shared by the rows about files and options. Each of those expects a language that tells
        // its source apart, so a result of "de" there means the choice fell through to the
        // desktop.
        const QStringList german{"de-DE", "de"};
        QTest::newRow("an English desktop") << QStringList{"en-US", "en"} << QByteArray() << QByteArray()
                                            << QStringList{} << "en";
        QTest::newRow("the C locale") << QStringList{"C"} << QByteArray() << QByteArray() << QStringList{} << "en";
        QTest::newRow("no desktop language") << QStringList{} << QByteArray() << QByteArray() << QStringList{}
                                             << "en";
        QTest::newRow("a German desktop") << german << QByteArray() << QByteArray() << QStringList{} << "de";
        // The list has no plain "de" to fall back on, so the country has to be dropped from
        // "de-AT" itself.
        QTest::newRow("Austria's German is German")
            << QStringList{"de-AT"} << QByteArray() << QByteArray() << QStringList{} << "de";
        QTest::newRow("Canada's French is French")
            << QStringList{"fr-CA", "fr"} << QByteArray() << QByteArray() << QStringList{} << "fr";
        QTest::newRow("Brazil's Portuguese")
            << QStringList{"pt-BR"} << QByteArray() << QByteArray() << QStringList{} << "pt_BR";
        // Neither entry is a code the toy has. Both "pt-PT" and "pt" have to lead to pt_BR, the
        // one Portuguese among the choices.
        QTest::newRow("Portugal's Portuguese reads Brazil's")
            << QStringList{"pt-PT", "pt"} << QByteArray() << QByteArray() << QStringList{} << "pt_BR";
        QTest::newRow("Egypt's Arabic") << QStringList{"ar-EG"} << QByteArray() << QByteArray() << QStringList{}
                                        << "ar";
        QTest::newRow("Romanian") << QStringList{"ro-RO"} << QByteArray() << QByteArray() << QStringList{} << "ro";
        // Unknown entries are skipped, not taken as a reason for English: "ja-JP" and "ja" match
        // nothing, and the third entry, "es-MX", gives "es".
        QTest::newRow("the first the toy speaks")
            << QStringList{"ja-JP", "ja", "es-MX"} << QByteArray() << QByteArray() << QStringList{} << "es";
        QTest::newRow("none the toy speaks: English")
            << QStringList{"ja-JP", "zh-CN"} << QByteArray() << QByteArray() << QStringList{} << "en";
        QTest::newRow("the user's file over the desktop")
            << german << QByteArray("[General]\nlanguage=ro\n") << QByteArray() << QStringList{} << "ro";
        QTest::newRow("an empty setting is the desktop's")
            << german << QByteArray("[General]\nlanguage=\n") << QByteArray() << QStringList{} << "de";
        // An unknown code counts like an empty one. The answer is "de" from the desktop, not the
        // "en" that is used when nothing matches.
        QTest::newRow("a code the toy does not speak: the desktop's")
            << german << QByteArray("[General]\nlanguage=tlh\n") << QByteArray() << QStringList{} << "de";
        // Both files name a language and neither is the desktop's, so "it" can only have come from
        // the user's file.
        QTest::newRow("the system-wide file under the user's")
            << german << QByteArray("[General]\nlanguage=it\n") << QByteArray("[General]\nlanguage=fr\n")
            << QStringList{} << "it";
        QTest::newRow("the option over the files")
            << german << QByteArray("[General]\nlanguage=ro\n") << QByteArray() << QStringList{"--language=es"}
            << "es";
        // Covers one dash instead of two, the value as a separate argument, and a code whose
        // letter case and separator differ from the kept form: "PT-br" becomes "pt_BR".
        QTest::newRow("the option in any spelling")
            << german << QByteArray() << QByteArray() << QStringList{"-language", "PT-br"} << "pt_BR";
        // The language has to be found between options that mean something else, one of them,
        // -platform, with its value in the next argument.
        QTest::newRow("the option among others")
            << german << QByteArray() << QByteArray()
            << QStringList{"-platform", "offscreen", "--web=gate", "--language", "ar", "--keep"} << "ar";
        // The refused option falls back by one step only: to "fr" in the user's file, not straight
        // to the German desktop.
        QTest::newRow("an option the toy does not speak is passed over")
            << german << QByteArray("[General]\nlanguage=fr\n") << QByteArray() << QStringList{"--language=xx"}
            << "fr";
        // locked=true turns the usual order round. In the rows above, a valid option wins over the
        // user's file; here the system-wide "it" holds against --language=es.
        QTest::newRow("a locked system-wide file over the option")
            << german << QByteArray() << QByteArray("[General]\nlanguage=it\nlocked=true\n")
            << QStringList{"--language=es"} << "it";
    }

    void theRunSpeaks()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QByteArray, userFile);
        QFETCH(QByteArray, systemFile);
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        const QTemporaryDir folder;
        // Both paths lie inside the temporary folder, so the settings of the account that runs the
        // tests cannot change a result.
        const SettingsLocations locations{folder.filePath("user/Pictavo/pictavo.conf"),
                                          {folder.filePath("system/Pictavo/pictavo.conf")}};
        // Only a null array means no file. An empty array that is not null would still create an
        // empty file.
        if (!userFile.isNull())
            writeFile(locations.userFile, userFile);
        if (!systemFile.isNull())
            writeFile(locations.systemFiles.front(), systemFile);
        // The list is laid out like argv, with the program's name first, so the row's own
        // arguments start at index 1.
        QCOMPARE(languageAtStart(QStringList{"pictavo"} + arguments, locations, desktop), language);
    }

    void theSettingTakesTheShippedCodes_data()
    {
        QTest::addColumn<QString>("given");
        // Null and empty differ here: "" is a value that was accepted and means the desktop's
        // language, while QString() means refusal.
        QTest::addColumn<QString>("kept");  // nothing for a value refused
        QTest::newRow("empty: the desktop's") << "" << "";
        QTest::newRow("spaces: the desktop's") << "  " << "";
        QTest::newRow("English") << "en" << "en";
        QTest::newRow("letter case and a dash") << "pt-br" << "pt_BR";
        QTest::newRow("Arabic") << " AR " << "ar";
        QTest::newRow("a language the toy does not speak") << "ja" << QString();
        QTest::newRow("a country alone") << "BR" << QString();
        // Stricter than the desktop's list, where "pt" is read as pt_BR. A setting has to name the
        // code in full.
        QTest::newRow("Portuguese without its country") << "pt" << QString();
    }

    void theSettingTakesTheShippedCodes()
    {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        const SettingDefinition *language = findSetting("language");
        QVERIFY(language);
        const std::optional<QString> normalised = language->normalised(given);
        // Compares acceptance first. QCOMPARE treats a null and an empty string as equal, so the
        // value alone would not tell a refusal from an accepted empty one.
        QCOMPARE(normalised.has_value(), !kept.isNull());
        if (normalised)
            QCOMPARE(*normalised, kept);
    }

    void theWindowOffersEachLanguageByItsOwnName()
    {
        const SettingDefinition *language = findSetting("language");
        QVERIFY(language);
        QStringList labels;
        for (const SettingChoice &choice : language->choices)
            labels << choice.label;
        // The order counts as well as the names, with the desktop's entry first. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(labels, (QStringList{"The desktop's language", "English", "Română", "Français", "Deutsch",
                                      "Español", "Italiano", "Português (Brasil)", "العربية"}));
    }

    // The desktop's language holds, and the option is told about in one line; the other options still count.
    void anOptionTheToyDoesNotSpeakIsToldAndPassedOver()
    {
        // The result is a variant. get_if gives null when it holds something other than a
        // StartRequest, and the check below then stops the test before it is used.
        const auto result = readCommandLine({"pictavo", "--language=xx", "--web=off"});
        const auto *start = std::get_if<StartRequest>(&result);
        QVERIFY(start);
        // The refused language leaves no entry at all, not even an empty one, so a lower source
        // can still decide.
        QCOMPARE(start->settings, (std::map<QString, QString>{{"web", "off"}}));
        QCOMPARE(start->warnings, (QStringList{"--language=xx: the value must be nothing for the desktop's language, "
                                               "or en, ro, fr, de, es, it, pt_BR or ar."}));
        const auto known = readCommandLine({"pictavo", "--language=pt-BR"});
        // The value is stored in its normalised form, "pt_BR", not as it was typed.
        QCOMPARE(std::get<StartRequest>(known).settings, (std::map<QString, QString>{{"language", "pt_BR"}}));
        QVERIFY(std::get<StartRequest>(known).warnings.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "tst_languages.moc"
