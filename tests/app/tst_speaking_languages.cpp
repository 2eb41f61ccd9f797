// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy in each of its languages: the toolbar's captions, a sticker's name for a screen reader, the help page, the
// grown-ups' question and --help of the built program, chosen by the desktop's locale or by --language. English is
// the toy's own texts, exactly as written.
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "grownups/GateQuestion.h"
#include "grownups/HelpWindow.h"
#include "language/Translations.h"

#include <QAccessible>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace pictavo;

namespace {

// Asks Qt's accessibility layer, not the widgets, so the names are those a screen reader would be
// given. It lists the direct children of Form2 in their accessible order. The scene must exist
// already, which is why eachLanguage calls this only after newWindowWithScene.
QStringList controlNames()
{
    QStringList names;
    QAccessibleInterface *scene = QAccessible::queryAccessibleInterface(Form2.data());
    for (int i = 0; i < scene->childCount(); ++i)
        names << scene->child(i)->text(QAccessible::Name);
    return names;
}

// The built program's standard output for these options, in a home of its own and with the desktop's locale.
QString programOutput(const QString &locale, const QStringList &arguments)
{
    // Declared before the process, so it is destroyed after it: the folder is removed only once
    // the program can no longer be using it.
    const QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The first three take precedence over LANG, so a value inherited from the tester's own
    // desktop would override the locale under test. XDG_CONFIG_DIRS goes because it could lead the
    // program to settings outside the temporary home.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "XDG_CONFIG_DIRS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("LANG", locale);
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    program.setProcessEnvironment(environment);
    program.start(PICTAVO_PROGRAM, arguments);
    // False when the program cannot start or runs for more than 30 seconds. The empty text
    // returned then matches no expected usage line, so the calling test fails instead of hanging.
    if (!program.waitForFinished(30000))
        return {};
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

// Two tests run over one table of languages, one inside this process and one on the built program.
// The last test pins the English help text itself.
class SpeakingLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before eachLanguage, then calls that once per row. The columns serve both
    // table-driven tests: eachLanguage leaves locale and usage alone, while the test of the
    // program's help reads just code, locale and usage.
    void eachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("nose");  // "round orange nose"
        QTest::addColumn<QString>("heading");  // the help page's first section
        QTest::addColumn<QString>("question");  // seven times eight
        QTest::addColumn<QString>("usage");  // --help's first line
        QTest::newRow("en") << "en" << "C" << QStringList{"Change cartoon", "Clean Up", "More games"}
                            << "round orange nose" << "Playing with the mouse"
                            << "Grown-ups: what is seven times eight?" << "Usage: pictavo [options] [PICTURE.png]";
        QTest::newRow("ro") << "ro" << "ro_RO.UTF-8" << QStringList{"Alt personaj", "Strânge tot", "Mai multe jocuri"}
                            << "nas rotund portocaliu" << "Joaca cu mouse-ul" << "Adulți: cât fac șapte ori opt?"
                            << "Folosire: pictavo [opțiuni] [DESEN.png]";
        QTest::newRow("fr") << "fr" << "fr_FR.UTF-8" << QStringList{"Autre dessin", "Ranger", "Plus de jeux"}
                            << "nez rond orange" << "Jouer avec la souris"
                            << "Pour les grands\u00a0: combien font sept fois huit\u00a0?"
                            << "Utilisation\u00a0: pictavo [options] [DESSIN.png]";
        QTest::newRow("de") << "de" << "de_DE.UTF-8" << QStringList{"Andere Figur", "Aufräumen", "Mehr Spiele"}
                            << "runde orange Nase" << "Spielen mit der Maus"
                            << "Für Erwachsene: Was ist sieben mal acht?" << "Aufruf: pictavo [Optionen] [BILD.png]";
        QTest::newRow("es") << "es" << "es_ES.UTF-8" << QStringList{"Otro dibujo", "Recoger", "Más juegos"}
                            << "nariz redonda naranja" << "Jugar con el ratón"
                            << "Adultos: ¿cuánto es siete por ocho?" << "Uso: pictavo [opciones] [DIBUJO.png]";
        QTest::newRow("it") << "it" << "it_IT.UTF-8" << QStringList{"Cambia frutto", "Riordina", "Altri giochi"}
                            << "naso tondo arancione" << "Giocare con il mouse"
                            << "Per i grandi: quanto fa sette per otto?" << "Uso: pictavo [opzioni] [DISEGNO.png]";
        QTest::newRow("pt_BR") << "pt_BR" << "pt_BR.UTF-8" << QStringList{"Trocar desenho", "Arrumar", "Mais jogos"}
                               << "nariz redondo laranja" << "Brincar com o mouse"
                               << "Adultos: quanto é sete vezes oito?" << "Uso: pictavo [opções] [DESENHO.png]";
        // The one row with a right-to-left layout, which the checks of layout direction and of the
        // help page's table single out by its code.
        QTest::newRow("ar") << "ar" << "ar_EG.UTF-8" << QStringList{"غيّر الرسمة", "رتّب", "ألعاب أخرى"}
                            << "أنف برتقالي مستدير" << "اللعب بالفأرة" << "للكبار: كم يساوي سبعة ضرب ثمانية؟"
                            << "الاستخدام: pictavo [خيارات] [PICTURE.png]";
    }

    void eachLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, captions);
        QFETCH(QString, nose);
        QFETCH(QString, heading);
        QFETCH(QString, question);
        // Installed before the window is built, so that texts fetched during construction are
        // already translated. Events posted by the change are handled before the layout direction
        // is read.
        Translations translations(code);
        translations.install();
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::layoutDirection(), code == "ar" ? Qt::RightToLeft : Qt::LeftToRight);

        WindowWithScene window = newWindowWithScene();
        // Comparing whole lists checks the order of the buttons as well as their words. The outer
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE((QStringList{window.form->Button1->accessibleName(), window.form->Button2->accessibleName(),
                              window.form->Button3->accessibleName()}),
                 captions);
        const QStringList names = controlNames();
        QVERIFY2(names.contains(nose), qPrintable(names.join(" | ")));
        // The translated name must replace the English one, not stand beside it. The "en" row is
        // left out because there the expected name is that very text.
        if (code != "en")
            QVERIFY(!names.contains("round orange nose"));
        const QString help = HelpWindow::page();
        QVERIFY(help.contains("<h2>" + heading + "</h2>"));
        // The settings' table reads from the right in Arabic, as the page around it does.
        QCOMPARE(help.contains("<table dir=\"rtl\" cellpadding=\"4\" width=\"100%\">"), code == "ar");
        QCOMPARE((Multiplication{7, 8}.question()), question);
    }

    void eachLanguageInTheProgramsHelp_data()
    {
        // Fills the same rows and columns again, so a language added to the table is tested in the
        // built program too.
        eachLanguage_data();
    }

    void eachLanguageInTheProgramsHelp()
    {
        QFETCH(QString, code);
        QFETCH(QString, locale);
        QFETCH(QString, usage);
        // Only the first line is compared. Here the desktop's locale alone chooses the language;
        // the next run keeps the locale at "C", so --language alone must give the same line.
        QCOMPARE(programOutput(locale, {"--help"}).section('\n', 0, 0), usage);
        QCOMPARE(programOutput("C", {"--language=" + code, "--help"}).section('\n', 0, 0), usage);
    }

    void englishHelpIsAsWritten()
    {
        const QString help = programOutput("C", {"--help"});
        // The beginning is compared exactly, line breaks and the blank line before "Options:"
        // included. On failure the whole help is printed.
        QVERIFY2(help.startsWith("Usage: pictavo [options] [PICTURE.png]\n"
                                 "A toy for children: give a cartoon fruit a face with picture stickers.\n"
                                 "F1 in the window opens its help page. The options of every Qt program, such as\n"
                                 "-platform, are accepted too.\n\nOptions:\n"),
                 qPrintable(help));
        QVERIFY(help.contains("Show this help and end."));
        // Pins the layout as well as the words: the second line of the description must be
        // indented to stand under the first.
        QVERIFY(help.contains("  --web <open|gate|off>      What “More games”, the banner and the link under\n"
                              "                             the fruit do. For this run: open, gate or off.\n"));
        // An English desktop must get the same text as the "C" locale, character for character.
        QCOMPARE(programOutput("en_US.UTF-8", {"--help"}), help);
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<SpeakingLanguagesTest>(argc, argv);
}

#include "tst_speaking_languages.moc"
