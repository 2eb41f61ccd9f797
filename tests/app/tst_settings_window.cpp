// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' window: one row per setting of the table, the value in use checked, what the files and the
// command line say about it, and a choice saved at once or, when it cannot be, a message and no change.
#include "ErrorReporter.h"
#include "grownups/FolderField.h"
#include "grownups/SettingsWindow.h"
#include "portrait/PicturesFolder.h"
#include "settings/SettingDefinitions.h"
#include "settings/SettingsStore.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace pictavo;

namespace {

// A throwaway account for one test: a temporary folder, removed again with the object, and the two
// paths a store is told to use inside it. Neither settings file exists until a test or the store
// writes it, so a fresh Account stands for a first run.
struct Account
{
    // Must stay declared before locations, whose initialiser calls folder.filePath: members are
    // initialised in the order they are declared.
    QTemporaryDir folder;
    SettingsLocations locations{folder.filePath(QStringLiteral("home/Pictavo/pictavo.conf")),
                                {folder.filePath(QStringLiteral("etc/Pictavo/pictavo.conf"))}};

    // Makes the missing folders on the way to the path, then writes the bytes exactly as given. It
    // returns void because QVERIFY leaves the function with a bare return when the file cannot be
    // opened.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray userFile() const
    {
        // A missing file and an empty one both come back as an empty array. A test that must prove
        // nothing was written therefore asks QFileInfo::exists as well or instead.
        QFile file(locations.userFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Searches the whole window for a radio button with exactly this label and gives null when there
// is none. The first match wins, so a label must not be used by two settings, or a test could
// press the wrong one's button.
QRadioButton *choice(const SettingsWindow &window, const QString &label)
{
    for (QRadioButton *button : window.findChildren<QRadioButton *>()) {
        if (button->text() == label)
            return button;
    }
    return nullptr;
}

// The choices of one setting, "web" unless said otherwise.
QList<QRadioButton *> choicesOf(const SettingsWindow &window, const QString &key = QStringLiteral("web"))
{
    QStringList labels;
    // The result of findSetting is used unchecked, so the key has to be one from the table.
    for (const SettingChoice &choice : findSetting(key)->choices)
        labels << choice.label;
    QList<QRadioButton *> buttons;
    // Buttons are matched to the setting by label alone, and the list follows the order in which
    // the window holds them, not the order of the table.
    for (QRadioButton *button : window.findChildren<QRadioButton *>()) {
        if (labels.contains(button->text()))
            buttons << button;
    }
    return buttons;
}

QPushButton *button(const SettingsWindow &window, const QString &text)
{
    for (QPushButton *found : window.findChildren<QPushButton *>()) {
        if (found->text() == text)
            return found;
    }
    return nullptr;
}

// The checked choices of the web and print settings, in that order.
QStringList checkedChoices(const SettingsWindow &window)
{
    // Expected as one label for web followed by one for print. A group with nothing checked, or
    // with two buttons checked, changes this list, so comparing it also proves that one choice per
    // setting is checked.
    QStringList checked;
    for (const QString &key : {QStringLiteral("web"), QStringLiteral("print")}) {
        for (const QRadioButton *button : choicesOf(window, key)) {
            if (button->isChecked())
                checked << button->text();
        }
    }
    return checked;
}

// The texts of the window that are showing.
QStringList shownTexts(const SettingsWindow &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would show if the window did. Plain isVisible would
        // be false for everything in the tests that never show their window, and the list would
        // come back empty.
        if (label->isVisibleTo(&window) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// Compares with the full text of a label; part of a longer text does not count.
bool shows(const SettingsWindow &window, const QString &text)
{
    return shownTexts(window).contains(text);
}

QString intro(const Account &account)
{
    return QStringLiteral("Each change applies at once and is kept for this account in %1.")
        .arg(account.locations.userFile);
}

// What the window shows besides its title, its introduction and the settings' labels and explanations.
QStringList notesShown(const SettingsWindow &window, const Account &account)
{
    // Works by subtraction: it starts from the labels showing and takes away the expected ones, so
    // whatever is left is a note, still in window order. removeOne takes a single copy, so a label
    // shown twice by mistake stays in the list. It does nothing when the text is absent, so a
    // missing label must be caught by a test that calls shows().
    QStringList notes = shownTexts(window);
    notes.removeOne(SettingsWindow::title());
    notes.removeOne(intro(account));
    for (const SettingDefinition &definition : settingDefinitions()) {
        notes.removeOne(definition.label);
        notes.removeOne(definition.explanation);
    }
    return notes;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. The tests build an Account, then a store on its paths, then a window on
// that store. The order matters at the end too: locals are destroyed in reverse, so the window
// goes before the store it was given, and the temporary folder goes last.
class SettingsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void everySettingHasALabelAnExplanationAndItsChoices()
    {
        Account account;
        // The empty second argument is the set of command-line options, keyed by setting; with no
        // files either, the built-in defaults are in force.
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Settings for grown-ups"));
        for (const SettingDefinition &definition : settingDefinitions()) {
            QVERIFY(shows(window, definition.label));
            QVERIFY(shows(window, definition.explanation));
            for (const SettingChoice &setting : definition.choices)
                QVERIFY2(choice(window, setting.label), qPrintable(setting.label));
        }
        // Counts the table's settings of one kind, so the numbers below follow the table when a
        // setting is added. The cast gives QCOMPARE the same type on both sides as the size() of a
        // list.
        const auto kinds = [](SettingDefinition::Kind kind) {
            return qsizetype(std::count_if(settingDefinitions().begin(), settingDefinitions().end(),
                                           [kind](const SettingDefinition &d) { return d.kind == kind; }));
        };
        // One button group for a choice, one folder field for a folder, one spin box for a number:
        // a setting drawn with the wrong control, or drawn twice, upsets a count.
        QCOMPARE(window.findChildren<QButtonGroup *>().size(), kinds(SettingDefinition::Kind::Choice));
        QCOMPARE(window.findChildren<FolderField *>().size(), kinds(SettingDefinition::Kind::Folder));
        QCOMPARE(window.findChildren<QDoubleSpinBox *>().size(), kinds(SettingDefinition::Kind::Number));
        QCOMPARE(checkedChoices(window), (QStringList{"Open the web site", "Open the print dialog"}));
        QVERIFY(shows(window, intro(account)));
        // With nothing but defaults in force there is no origin to tell and no problem to report,
        // so no note may show.
        QCOMPARE(notesShown(window, account), QStringList());
    }

    void aChoiceIsSavedAndAppliesAtOnce()
    {
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QTest::mouseClick(choice(window, QStringLiteral("Ask a grown-up first")), Qt::LeftButton);
        QCOMPARE(store.value().web, WebAccess::Gate);
        // Only the setting that was changed is written, under a [General] heading; the print
        // setting keeps its default and does not appear in the file.
        QCOMPARE(account.userFile(), QByteArray("[General]\nweb=gate\n"));
        QCOMPARE(checkedChoices(window), (QStringList{"Ask a grown-up first", "Open the print dialog"}));
        QTest::mouseClick(choice(window, QStringLiteral("Ask a grown-up before printing")), Qt::LeftButton);
        QCOMPARE(store.value().print, PrintAccess::Gate);
        // The second choice is added to the first. The expected bytes have print before web
        // although web was chosen first, so the file's order is not the order of the clicks.
        QCOMPARE(account.userFile(), QByteArray("[General]\nprint=gate\nweb=gate\n"));
        QCOMPARE(checkedChoices(window), (QStringList{"Ask a grown-up first", "Ask a grown-up before printing"}));
    }

    // The arrow keys move the choice within a setting, as a keyboard user expects of these buttons.
    void aChoiceCanBeMadeWithTheKeyboard()
    {
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QRadioButton *open = choice(window, QStringLiteral("Open the web site"));
        window.show();
        window.activateWindow();
        // Focus is only given in an active window, and activation may take the window system a
        // moment, so this waits for it before setFocus.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        open->setFocus();
        QTest::keyClick(open, Qt::Key_Right);
        QCOMPARE(store.value().web, WebAccess::Gate);
        // The first arrow key moved the focus along with the check mark, so the second key goes to
        // whichever button has the focus now. Sent to the old button, it would not continue from
        // gate to off.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(store.value().web, WebAccess::Off);
        QCOMPARE(account.userFile(), QByteArray("[General]\nweb=off\n"));
    }

    // A screen reader's Toggle action checks a button without a click; the choice applies all the same, so that
    // the window never shows a value that is not in force.
    void aToggleActionAppliesTheChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        // One row for each choice of each setting, named like a line of the file, such as
        // web=gate. A setting without choices adds no row, as the inner loop does not run for it.
        for (const SettingDefinition &definition : settingDefinitions()) {
            for (std::size_t i = 0; i < definition.choices.size(); ++i)
                QTest::addRow("%s=%s", qPrintable(definition.key), qPrintable(definition.choices[i].value))
                    << definition.key << static_cast<int>(i);
        }
    }

    void aToggleActionAppliesTheChoice()
    {
        QFETCH(QString, key);
        QFETCH(int, index);
        const SettingDefinition &definition = *findSetting(key);
        const SettingChoice &toggled = definition.choices.at(static_cast<std::size_t>(index));
        // The next choice round the ring is put in use first, so that the toggled one starts
        // unchecked. For web, with open, gate and off, toggling off (index 2) gives (2 + 1) % 3 =
        // 0, so open is in use. This needs a setting with at least two choices.
        const SettingChoice &inUse =
            definition.choices.at(static_cast<std::size_t>(index + 1) % definition.choices.size());
        Account account;
        // The file is written without a [General] heading, and the last check expects it without
        // one still: only the value of the existing line changes.
        Account::write(account.locations.userFile, (key + QLatin1Char('=') + inUse.value + QLatin1Char('\n')).toUtf8());
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QRadioButton *button = choice(window, toggled.label);
        QVERIFY(button);
        // If the button were already checked, the toggle would prove nothing.
        QVERIFY(!button->isChecked());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(button->isChecked());
        // valueIn gives the value in the spelling used by the table and the file, which lets one
        // check serve settings of different types.
        QCOMPARE(definition.valueIn(store.value()), toggled.value);
        QCOMPARE(account.userFile(), (key + QLatin1Char('=') + toggled.value + QLatin1Char('\n')).toUtf8());
    }

    // A typed folder or number is taken on Enter and on leaving the field by Tab; Esc takes it back and closes
    // the window, and nothing is written.
    void aTypedValueIsTakenOnEnterOrTabAndNeverOnEsc_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("taken");
        // Two fields times three keys make six rows. The key travels as an int and is cast back to
        // Qt::Key when it is pressed.
        for (const QString &field : {QStringLiteral("folder"), QStringLiteral("number")}) {
            QTest::addRow("%s, Enter", qPrintable(field)) << field << int(Qt::Key_Return) << true;
            QTest::addRow("%s, Tab", qPrintable(field)) << field << int(Qt::Key_Tab) << true;
            QTest::addRow("%s, Esc", qPrintable(field)) << field << int(Qt::Key_Escape) << false;
        }
    }

    void aTypedValueIsTakenOnEnterOrTabAndNeverOnEsc()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(bool, taken);
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        window.show();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        const bool folder = field == QLatin1String("folder");
        // The line edit is looked up inside the folder field because a spin box holds a line edit
        // of its own, which a search from the window could find instead. The cast gives both
        // branches of the conditional one type.
        QWidget *editor = folder ? static_cast<QWidget *>(window.findChild<FolderField *>()->findChild<QLineEdit *>())
                                 : window.findChild<QDoubleSpinBox *>();
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        if (!folder)
            static_cast<QDoubleSpinBox *>(editor)->selectAll();
        // The number is typed with the decimal sign of the current locale, as the spin box reads
        // it; a fixed point would be wrong where a comma is used. The spin box was selected first
        // so that typing replaces its 2.0, while the folder field starts empty.
        QTest::keyClicks(editor, folder ? QStringLiteral("/home/sam/Dra") : QLocale().toString(7.5, 'f', 1));
        QTest::keyClick(editor, static_cast<Qt::Key>(key));
        const QString written =
            folder ? QStringLiteral("picturesFolder=/home/sam/Dra") : QStringLiteral("scanInterval=7.5");
        // Both settings are checked in all six rows, so taking one field must not disturb the
        // other. For the number with Tab the folder stays empty and the interval becomes 7500 ms;
        // with Esc it stays at the default 2000 ms.
        QCOMPARE(store.value().picturesFolder, QLatin1String(taken && folder ? "/home/sam/Dra" : ""));
        QCOMPARE(store.value().scanInterval, std::chrono::milliseconds(taken && !folder ? 7500 : 2000));
        // The expected file holds just the one line under its heading. After Esc the empty array
        // would also match an empty file, so the block below checks that no file was made.
        QCOMPARE(account.userFile(), taken ? "[General]\n" + written.toUtf8() + '\n' : QByteArray());
        if (!taken) {
            // Esc hides the window but does not destroy it, as it is a local of this test, so its
            // fields can still be read to see that the typed text is gone.
            QVERIFY(!window.isVisible());
            QCOMPARE(QFileInfo::exists(account.locations.userFile), false);
            if (folder)
                QCOMPARE(static_cast<QLineEdit *>(editor)->text(), QString());
            else
                QCOMPARE(static_cast<QDoubleSpinBox *>(editor)->value(), 2.0);
        }
    }

    // Where the value in use comes from, and what is wrong in the files, shows beside the setting.
    void theOriginAndTheProblemsShowBesideTheSetting_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("notes");
        // A null array means that no file is written at all, which the test tells apart from an
        // empty file with isNull.
        const QByteArray none;
        QTest::newRow("the built-in default") << none << none << QString() << "Open the web site" << true
                                              << QStringList();
        QTest::newRow("the user's own choice") << none << QByteArray("web=off\n") << QString() << "Never open it"
                                               << true << QStringList();
        // The option column holds the value of the web option; an empty string means the option
        // was not given.
        QTest::newRow("the command line")
            << none << none << "gate" << "Ask a grown-up first" << true
            << QStringList{"Set to gate for this run by --web=gate."};
        // {system} and {user} stand for paths that are known only once the test has made its
        // temporary folder, and are filled in there.
        QTest::newRow("the system-wide file")
            << QByteArray("web=gate\n") << none << QString() << "Ask a grown-up first" << true
            << QStringList{"Set for every account by {system}; a choice here is yours alone."};
        // Three sources disagree here: the locked system file says off, the user's file open and
        // the command line gate. The lock wins over both others, and the only note is the one
        // about the lock.
        QTest::newRow("a lock greys the choices")
            << QByteArray("web=off\nlocked=true\n") << QByteArray("web=open\n") << "gate" << "Never open it"
            << false << QStringList{"Fixed for every account by {system}."};
        QTest::newRow("a bad value")
            << none << QByteArray("web=sideways\n") << QString() << "Open the web site" << true
            << QStringList{"{user}: web=sideways is not accepted (open, gate or off); using open"};
        // Setting names are case-sensitive: Locked is reported and locks nothing, so the choices
        // stay enabled. The 3 is its line in the file, after [General] and web=off. The problem
        // comes before the origin, and the comparison keeps to that order.
        QTest::newRow("a lock that locks nothing, named beside the file's name")
            << QByteArray("[General]\nweb=off\nLocked=true\n") << none << QString() << "Never open it" << true
            << QStringList{"{system}:3: Locked: not a setting; did you mean locked?",
                           "Set for every account by {system}; a choice here is yours alone."};
        // The length is given because the content is two zero bytes; without it the array would
        // end at the first and be empty.
        QTest::newRow("a file that is not text")
            << none << QByteArray("\0\0", 2) << QString() << "Open the web site" << true
            << QStringList{"{user} is not a text file; none of its settings are used"};
    }

    void theOriginAndTheProblemsShowBesideTheSetting()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QString, option);
        QFETCH(QString, checked);
        QFETCH(bool, enabled);
        QFETCH(QStringList, notes);
        Account account;
        if (!system.isNull())
            Account::write(account.locations.systemFiles[0], system);
        if (!user.isNull())
            Account::write(account.locations.userFile, user);
        SettingsStore store(account.locations, option.isEmpty() ? std::map<QString, QString>{}
                                                                : std::map<QString, QString>{{"web", option}});
        SettingsWindow window(store, nullptr);
        QCOMPARE(checkedChoices(window), (QStringList{checked, "Open the print dialog"}));
        for (const QRadioButton *button : choicesOf(window, QStringLiteral("web")))
            QCOMPARE(button->isEnabled(), enabled);
        // A lock fixes only what its file sets.
        for (const QRadioButton *button : choicesOf(window, QStringLiteral("print")))
            QVERIFY(button->isEnabled());
        QStringList named;
        // The notes are taken by value because replace changes the string in place.
        for (QString note : notes)
            named << note.replace(QLatin1String("{system}"), account.locations.systemFiles[0])
                         .replace(QLatin1String("{user}"), account.locations.userFile);
        QCOMPARE(notesShown(window, account), named);
    }

    // A switch set by an option of its own is told by that option, which is what a grown-up typed.
    void anOptionOfItsOwnIsNamedBesideItsSetting()
    {
        Account account;
        // Options are keyed by the setting's name, speakNames, while the note must spell the
        // switch as typed, --speak-names, without the =true that the form for web would have.
        SettingsStore store(account.locations, {{"speakNames", "true"}});
        SettingsWindow window(store, nullptr);
        QCOMPARE(notesShown(window, account), QStringList{"Set to true for this run by --speak-names."});
    }

    // Nothing changes when a choice cannot be saved: a message says why, and the window shows the value in use.
    void aChoiceThatCannotBeSavedChangesNothing()
    {
        Account account;
        // With a plain file named home in the way, the folder home/Pictavo cannot be made, so
        // saving fails the same way whatever rights the tests run with.
        Account::write(account.folder.filePath(QStringLiteral("home")), "a file where a folder should be");
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QStringList messages;
        // Collects the messages until the end of the test. It is declared after the list it fills,
        // so it is gone before the list is.
        ScopedErrorReporter reporter([&messages](const QString &message) { messages << message; });
        QTest::mouseClick(choice(window, QStringLiteral("Never open it")), Qt::LeftButton);
        QCOMPARE(messages,
                 QStringList{QStringLiteral("The settings could not be saved: the folder %1/home/Pictavo cannot be "
                                            "made, because %1/home is a file.\nNothing was changed.")
                                 .arg(account.folder.path())});
        QCOMPARE(store.value().web, WebAccess::Open);
        // The click had moved the check mark to the refused choice; the window has to put it back
        // on the value in use.
        QCOMPARE(checkedChoices(window), (QStringList{"Open the web site", "Open the print dialog"}));
    }

    // The folder: empty shows the default folder, greyed; a path typed and entered is saved at once, in quotes
    // where it needs them, and the window stays open; "Use the default" empties it again.
    void aFolderIsTypedOrSetBackToTheDefault()
    {
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *path = window.findChild<FolderField *>()->findChild<QLineEdit *>();
        QPushButton *useDefault = button(window, QStringLiteral("Use the default"));
        QCOMPARE(path->text(), QString());
        // The default folder is only the placeholder; the text itself stays empty, which is the
        // value that means the default.
        QCOMPARE(path->placeholderText(), defaultPicturesFolder());
        QVERIFY(!useDefault->isEnabled());
        QTest::keyClicks(path, QStringLiteral("/home/sam/My drawings/"));
        QTest::keyClick(path, Qt::Key_Return);
        QCOMPARE(store.value().picturesFolder, QStringLiteral("/home/sam/My drawings"));
        // The slash typed at the end is dropped before saving, and the space in the name is what
        // calls for the quotes.
        QCOMPARE(account.userFile(), QByteArray("[General]\npicturesFolder=\"/home/sam/My drawings\"\n"));
        QCOMPARE(path->text(), QStringLiteral("/home/sam/My drawings"));
        QVERIFY(window.isVisible());
        // The same folder spelt another way writes nothing and shows the tidy spelling.
        QVERIFY(QFile::remove(account.locations.userFile));
        // The file was removed just above, so any write would bring it back and be noticed. The
        // store still has the folder in memory, and the doubled slash and the closing /. tidy to
        // that same path.
        path->setText(QStringLiteral("/home/sam//My drawings/."));
        QTest::keyClick(path, Qt::Key_Return);
        QVERIFY(!QFileInfo::exists(account.locations.userFile));
        QCOMPARE(path->text(), QStringLiteral("/home/sam/My drawings"));
        QVERIFY(useDefault->isEnabled());
        QTest::mouseClick(useDefault, Qt::LeftButton);
        QCOMPARE(store.value().picturesFolder, QString());
        // Going back to the default writes an empty value rather than removing the line.
        QCOMPARE(account.userFile(), QByteArray("[General]\npicturesFolder=\n"));
        QCOMPARE(path->text(), QString());
        QVERIFY(!useDefault->isEnabled());
    }

    // A path that is not a full one is refused with a message that says what is accepted; nothing changes.
    void aFolderThatIsNoFullPathIsRefused()
    {
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        QStringList messages;
        ScopedErrorReporter reporter([&messages](const QString &message) { messages << message; });
        auto *path = window.findChild<FolderField *>()->findChild<QLineEdit *>();
        QTest::keyClicks(path, QStringLiteral("Drawings"));
        QTest::keyClick(path, Qt::Key_Return);
        QCOMPARE(messages, QStringList{QStringLiteral("The settings could not be saved: picturesFolder=Drawings is "
                                                      "not accepted (the full path of a folder, or nothing for the "
                                                      "default).\nNothing was changed.")});
        // The refused text does not stay in the field, which returns to the value in use, here
        // empty.
        QCOMPARE(path->text(), QString());
        QVERIFY(!QFileInfo::exists(account.locations.userFile));
    }

    // A locked folder shows, and cannot be changed here.
    void aLockedFolderCannotBeChanged()
    {
        Account account;
        Account::write(account.locations.systemFiles[0], "picturesFolder=/srv/pictures\nlocked=true\n");
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        auto *path = window.findChild<FolderField *>()->findChild<QLineEdit *>();
        QCOMPARE(path->text(), QStringLiteral("/srv/pictures"));
        // The path is made read-only rather than checked for being disabled, while the two buttons
        // that could change it are disabled.
        QVERIFY(path->isReadOnly());
        QVERIFY(!button(window, QStringLiteral("Use the default"))->isEnabled());
        // The label ends in the single ellipsis character, not three dots, and the search needs an
        // exact match.
        QVERIFY(!button(window, QStringLiteral("Choose\u2026"))->isEnabled());
        QCOMPARE(notesShown(window, account),
                 QStringList{QStringLiteral("Fixed for every account by %1.").arg(account.locations.systemFiles[0])});
    }

    // The time on each item is a number in seconds: shown as in use, saved as typed once the grown-up has finished,
    // and stepped by the arrows.
    void aNumberIsShownAndSavedInSeconds()
    {
        Account account;
        Account::write(account.locations.userFile, "[General]\nscanInterval=3.5\n");
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        auto *seconds = window.findChild<QDoubleSpinBox *>();
        QVERIFY(seconds);
        QCOMPARE(seconds->value(), 3.5);
        QCOMPARE(seconds->minimum(), 0.5);
        QCOMPARE(seconds->maximum(), 10.0);
        QVERIFY(seconds->suffix().endsWith(QLatin1String("seconds")));
        window.show();
        window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        seconds->setFocus();
        // One step up is half a second: 3.5 becomes 4, which is saved at once as 4000 ms and
        // written as 4, without a decimal part.
        QTest::keyClick(seconds, Qt::Key_Up);
        QCOMPARE(store.value().scanInterval, std::chrono::milliseconds(4000));
        QCOMPARE(account.userFile(), QByteArray("[General]\nscanInterval=4\n"));
        seconds->selectAll();
        QTest::keyClicks(seconds, QLocale().toString(7.5, 'f', 1));
        // Saving on each keystroke would put the half-typed 7 in force on the way to 7.5; the
        // value waits for Enter.
        QCOMPARE(store.value().scanInterval, std::chrono::milliseconds(4000));  // not while typing
        QTest::keyClick(seconds, Qt::Key_Return);
        QCOMPARE(store.value().scanInterval, std::chrono::milliseconds(7500));
        QCOMPARE(account.userFile(), QByteArray("[General]\nscanInterval=7.5\n"));
    }

    void aLockedNumberCannotBeChanged()
    {
        Account account;
        Account::write(account.locations.systemFiles[0], "[General]\nscanInterval=6\nlocked=true\n");
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        auto *seconds = window.findChild<QDoubleSpinBox *>();
        QCOMPARE(seconds->value(), 6.0);
        QVERIFY(!seconds->isEnabled());
        // Only the presence of the note is checked here, not that it is the only one.
        QVERIFY(shows(window, QStringLiteral("Fixed for every account by %1.").arg(account.locations.systemFiles[0])));
    }

    // Choosing what is already in use writes nothing.
    void theChoiceInUseWritesNothing()
    {
        Account account;
        SettingsStore store(account.locations, {});
        SettingsWindow window(store, nullptr);
        // The default is in use without any file, so a needless save would show itself by creating
        // one.
        QTest::mouseClick(choice(window, QStringLiteral("Open the web site")), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(account.locations.userFile));
    }
};

// Supplies a main that makes a QApplication, which widgets need, and runs the class above. The moc
// file is included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SettingsWindowTest)
#include "tst_settings_window.moc"
