// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' gate with a known question and a clock the test runs out: only the right answer lets the action
// through, once; everything else closes the box and lets nothing through, and a child who ignores it plays on.
#include "ManualOneShotTimer.h"
#include "RecordedGestures.h"
#include "grownups/GrownUpsGate.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTest>

#include <algorithm>
#include <set>

using namespace pictavo;

namespace {

// Hands out the questions it is given, one after another.
class KnownQuestions final : public QuestionSource
{
public:
    explicit KnownQuestions(QList<Multiplication> questions) : m_questions(std::move(questions)) {}
    // How many questions have been asked for, which also tells next() which one is due.
    int drawn = 0;
    // Starts over after the last question: with two in the list, the draws give the first, the
    // second and the first again. The list must not be empty, as the remainder is taken by its
    // size.
    Multiplication next() override { return m_questions.at(drawn++ % m_questions.size()); }

private:
    QList<Multiplication> m_questions;
};

// A main window with a control that asks through the gate, and somewhere else to click.
struct Stage
{
    // Declared first because the buttons below are created as its children. It deletes them, and
    // the gate, when the stage goes.
    QWidget window;
    QPushButton *asking = new QPushButton(QStringLiteral("More games"), &window);
    QPushButton *elsewhere = new QPushButton(QStringLiteral("Change cartoon"), &window);
    // These two belong to the gate, which receives them as unique pointers; the plain pointers let
    // a test read and drive them while the gate lives.
    KnownQuestions *questions = nullptr;
    ManualOneShotTimer *timer = nullptr;
    GrownUpsGate *gate = nullptr;
    int actions = 0;
    int elsewhereClicks = 0;
    // Noted inside the action itself. Looking afterwards could not tell a box that closed before
    // the action from one that closed after it.
    bool boxGoneWhenTheActionRan = false;

    Stage()
    {
        window.resize(829, 578);
        asking->setGeometry(184, 8, 85, 61);
        elsewhere->setGeometry(8, 8, 85, 61);
        // The first question has the answer 56 and the second 12, the numbers typed in the tests
        // below.
        auto source = std::make_unique<KnownQuestions>(QList<Multiplication>{{7, 8}, {3, 4}});
        // Taken before the move, which leaves `source` empty.
        questions = source.get();
        auto idle = std::make_unique<ManualOneShotTimer>();
        timer = idle.get();
        gate = new GrownUpsGate(&window, std::move(source), std::move(idle));
        QObject::connect(asking, &QPushButton::clicked, [this] { ask(); });
        QObject::connect(elsewhere, &QPushButton::clicked, [this] { ++elsewhereClicks; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Passes the gate two functions: the action for a right answer, and a test of whether a press
    // landed on the control that asked. Such a press must leave the question up, while one on
    // `elsewhere` closes it.
    void ask()
    {
        gate->ask(
            [this] {
                ++actions;
                boxGoneWhenTheActionRan = !gate->isVisible() && !gate->isAsking();
            },
            [this](QWidget *pressed, QPoint) { return pressed == asking; });
    }

    QLineEdit *answer() const { return gate->findChild<QLineEdit *>(); }
    QPushButton *button(const QString &text) const
    {
        // Compares the captions without the ampersand that marks a shortcut letter, so "&OK" is
        // found as "OK". text() returns a copy, so the button keeps its own caption. The result is
        // null if no button matches.
        for (QPushButton *button : gate->findChildren<QPushButton *>()) {
            if (button->text().remove(QLatin1Char('&')) == text)
                return button;
        }
        return nullptr;
    }
};

// Opens the field's context menu as a right click does, presses on an entry that does nothing (Redo, with
// nothing to redo) and closes the menu with Esc.
void pressInContextMenu(QLineEdit *field)
{
    // The event carries the same point twice, in the field's coordinates and in the screen's.
    // sendEvent() delivers it at once, so the menu is already the active popup on return.
    QContextMenuEvent opening(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &opening);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction *> entries = menu->actions();
    // A disabled entry takes the press without closing the menu or changing the field, so the only
    // thing tried is whether the gate counts the press as one outside its box. Separators are
    // passed over, since they aren't entries to press.
    const auto idle = std::find_if(entries.begin(), entries.end(),
                                   [](const QAction *entry) { return !entry->isSeparator() && !entry->isEnabled(); });
    QVERIFY(idle != entries.end());
    const QPoint onEntry = menu->actionGeometry(*idle).center();
    QTest::mousePress(menu, Qt::LeftButton, {}, onEntry);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, onEntry);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

} // namespace

// Nearly every test here builds a fresh Stage, brings the question up, sends input as a user would
// and then counts: actions run, questions drawn, timer starts. Time passes only when a test runs
// the timer out. The last tests look at the questions alone, without a window.
class GrownUpsGateTest : public QObject
{
    Q_OBJECT

private slots:
    // Events: "type N", "enter", "esc", "ok", "cancel", "press outside", "press asking", "double-click asking" (as
    // Qt delivers it), "timeout".
    void onlyTheRightAnswerLetsTheActionThrough_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("actions");
        QTest::addColumn<bool>("stillAsking");
        QTest::newRow("the right answer and Enter") << QStringList{"type 56", "enter"} << 1 << false;
        QTest::newRow("the right answer and OK") << QStringList{"type 56", "ok"} << 1 << false;
        QTest::newRow("a wrong answer") << QStringList{"type 55", "enter"} << 0 << false;
        QTest::newRow("no answer") << QStringList{"enter"} << 0 << false;
        QTest::newRow("Esc") << QStringList{"type 56", "esc"} << 0 << false;
        QTest::newRow("Cancel") << QStringList{"type 56", "cancel"} << 0 << false;
        // The Enter after the press counts for nothing, although 56 was already typed: the press
        // has closed the question.
        QTest::newRow("a press outside") << QStringList{"type 56", "press outside", "enter"} << 0 << false;
        // The menu is a window of its own, so a press in it lands outside the box and could be
        // mistaken for the press that closes it.
        QTest::newRow("a press in the answer field's context menu leaves the question up")
            << QStringList{"context menu", "type 56", "enter"} << 1 << false;
        QTest::newRow("half a minute without input") << QStringList{"type 56", "timeout"} << 0 << false;
        QTest::newRow("waiting, then answering") << QStringList{"type 56"} << 0 << true;
        QTest::newRow("a press on the control that asked leaves the question up")
            << QStringList{"press asking", "type 56", "enter"} << 1 << false;
        QTest::newRow("a double click on the control that asked leaves the question up")
            << QStringList{"double-click asking", "type 56", "enter"} << 1 << false;
        // The digits on either side of the click make 56, so the click has neither cleared the
        // field nor brought a new question.
        QTest::newRow("a second request changes nothing")
            << QStringList{"type 5", "click asking", "type 6", "enter"} << 1 << false;
        // The wrong answer used up seven times eight. The next request draws three times four, so
        // 12 is right now.
        QTest::newRow("a request after a wrong answer asks anew")
            << QStringList{"type 55", "enter", "click asking", "type 12", "enter"} << 1 << false;
    }

    void onlyTheRightAnswerLetsTheActionThrough()
    {
        QFETCH(QStringList, events);
        QFETCH(int, actions);
        QFETCH(bool, stillAsking);
        Stage stage;
        // Goes through the button rather than calling ask(), so the gate opens in the middle of a
        // real click.
        QTest::mouseClick(stage.asking, Qt::LeftButton);
        QVERIFY(stage.gate->isAsking());
        QVERIFY(QTest::qWaitForWindowExposed(stage.gate));
        for (const QString &event : events) {
            // Everything after the first space: "type 56" gives "56", and an event of one word
            // gives nothing.
            const QString argument = event.section(QLatin1Char(' '), 1);
            if (event.startsWith(QLatin1String("type")))
                QTest::keyClicks(stage.answer(), argument);
            else if (event == QLatin1String("enter"))
                QTest::keyClick(stage.answer(), Qt::Key_Return);
            else if (event == QLatin1String("esc"))
                QTest::keyClick(stage.answer(), Qt::Key_Escape);
            else if (event == QLatin1String("ok") || event == QLatin1String("cancel"))
                QTest::mouseClick(stage.button(event == QLatin1String("ok") ? "OK" : "Cancel"), Qt::LeftButton);
            else if (event == QLatin1String("press outside"))
                QTest::mouseClick(stage.elsewhere, Qt::LeftButton);
            else if (event == QLatin1String("press asking") || event == QLatin1String("click asking"))
                QTest::mouseClick(stage.asking, Qt::LeftButton);
            else if (event == QLatin1String("double-click asking"))
                testsupport::replay(stage.asking, testsupport::recordedGesture(QStringLiteral("double click")),
                                    Qt::LeftButton, QPoint(5, 5));
            else if (event == QLatin1String("context menu"))
                pressInContextMenu(stage.answer());
            else if (event == QLatin1String("timeout"))
                stage.timer->runOut();
        }
        QCOMPARE(stage.actions, actions);
        QCOMPARE(stage.gate->isAsking(), stillAsking);
        QCOMPARE(stage.gate->isVisible(), stillAsking);
        // The timer must run exactly as long as the question is up; left running, it could run out
        // after the box had closed.
        QCOMPARE(stage.timer->running, stillAsking);
        // The flag is set only by the action, so it says nothing in rows where the action must not
        // run.
        if (actions)
            QVERIFY(stage.boxGoneWhenTheActionRan);
        if (events.contains(QStringLiteral("press outside")))
            QCOMPARE(stage.elsewhereClicks, 1);  // the click went on to where it was aimed
    }

    // A click on the control that asked, while its question is up, brings up no second question.
    void aSecondClickAsksNoSecondQuestion()
    {
        Stage stage;
        QTest::mouseClick(stage.asking, Qt::LeftButton);
        QTest::mouseClick(stage.asking, Qt::LeftButton);
        QTest::mouseClick(stage.asking, Qt::LeftButton);
        // Three clicks drew one question, so the later ones did not even ask the source for
        // another.
        QCOMPARE(stage.questions->drawn, 1);
        QCOMPARE(stage.gate->question().answer(), 56);
        QCOMPARE(stage.window.findChildren<GrownUpsGate *>().size(), 1);
        QTest::keyClicks(stage.answer(), QStringLiteral("56"));
        QTest::keyClick(stage.answer(), Qt::Key_Return);
        // One right answer runs the action once, however many requests came in while the question
        // was up.
        QCOMPARE(stage.actions, 1);
    }

    void theBoxWorksWithTheKeyboardAlone_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("actions");
        QTest::newRow("Tab to OK, Space") << QList<int>{Qt::Key_5, Qt::Key_6, Qt::Key_Tab, Qt::Key_Space} << 1;
        // The focus goes from the field to OK and then to Cancel, so two Tabs reach Cancel and a
        // third returns to the field, as the next row shows.
        QTest::newRow("Tab to Cancel, Space")
            << QList<int>{Qt::Key_5, Qt::Key_6, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << 0;
        QTest::newRow("round to the field again")
            << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_5, Qt::Key_6, Qt::Key_Return} << 1;
        QTest::newRow("Shift+Tab goes round the other way")
            << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_5, Qt::Key_6, Qt::Key_Return} << 1;
        // One step back from the field is Cancel. Enter there presses the button with the focus
        // rather than OK, so even the right answer lets nothing through.
        QTest::newRow("Enter on Cancel cancels")
            << QList<int>{Qt::Key_5, Qt::Key_6, Qt::Key_Backtab, Qt::Key_Return} << 0;
        // The letter and the minus sign are dropped as they are typed, which leaves 56.
        QTest::newRow("letters are no answer")
            << QList<int>{Qt::Key_A, Qt::Key_5, Qt::Key_Minus, Qt::Key_6, Qt::Key_Return} << 1;
        // The field takes two digits, enough for any product asked, so the 0 is ignored and 56
        // stands.
        QTest::newRow("no third digit") << QList<int>{Qt::Key_5, Qt::Key_6, Qt::Key_0, Qt::Key_Return} << 1;
    }

    void theAnswerIsReadInAnyScriptsDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("actions");
        // U+0665 and U+0666 are the digits 5 and 6, and so are U+06F5 and U+06F6 in the next row.
        QTest::newRow("Arabic-Indic") << QStringLiteral("\u0665\u0666") << 1;
        QTest::newRow("Eastern Arabic-Indic") << QStringLiteral("\u06F5\u06F6") << 1;
        QTest::newRow("Arabic-Indic, wrong") << QStringLiteral("\u0665\u0665") << 0;
        // Digits of two scripts may be mixed: the x is dropped, and a 5 and an Arabic-Indic 6
        // still make 56.
        QTest::newRow("letters in between") << QStringLiteral("5x\u0666") << 1;
    }

    // As a keyboard of that script sends them: one key event with its text for each digit.
    void theAnswerIsReadInAnyScriptsDigits()
    {
        QFETCH(QString, typed);
        QFETCH(int, actions);
        Stage stage;
        stage.ask();
        // A window becomes active only once the event loop has run, so this waits for it instead
        // of checking once.
        QTRY_COMPARE(QApplication::activeWindow(), stage.gate);
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, stage.answer(), Qt::Key_unknown, QString(character), Qt::NoModifier);
        QTest::keyClick(stage.answer(), Qt::Key_Return);
        QCOMPARE(stage.actions, actions);
    }

    // Keys go where the focus is, as the window system sends them.
    void theBoxWorksWithTheKeyboardAlone()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, actions);
        Stage stage;
        stage.ask();
        QTRY_COMPARE(QApplication::activeWindow(), stage.gate);
        QCOMPARE(QApplication::focusWidget(), stage.answer());
        for (const int key : keys) {
            // A keyboard sends Backtab with Shift held down, so the modifier goes with it.
            const auto modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
            // The widget with the focus is looked up anew for each key, because Tab moves it.
            // Sending every key to the field would make the rows about the buttons meaningless.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
        }
        QCOMPARE(stage.actions, actions);
        QVERIFY(!stage.gate->isAsking());
    }

    // While the box is up it has the keyboard: the main window's keys do not reach it.
    void whileUpTheBoxHasTheKeyboard()
    {
        Stage stage;
        int helpPresses = 0;
        connect(new QShortcut(QKeySequence(Qt::Key_F1), &stage.window), &QShortcut::activated,
                [&helpPresses] { ++helpPresses; });
        stage.window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &stage.window);
        // Shows that the shortcut works at all; otherwise the count staying at 1 further down
        // would prove nothing.
        QTest::keyClick(&stage.window, Qt::Key_F1);
        QCOMPARE(helpPresses, 1);  // the key works while no question is up
        stage.ask();
        QTRY_COMPARE(QApplication::activeWindow(), stage.gate);
        QCOMPARE(QApplication::focusWidget(), stage.answer());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(helpPresses, 1);
        QVERIFY(stage.gate->isAsking());
    }

    void theQuestionIsWhatAScreenReaderReads()
    {
        Stage stage;
        stage.ask();
        const QString question = QStringLiteral("Grown-ups: what is seven times eight?");
        // The title, the box's accessible name and the field's must all be the question, so it is
        // read out whether the reader announces the window or the field that has the focus.
        QCOMPARE(stage.gate->windowTitle(), question);
        QCOMPARE(QAccessible::queryAccessibleInterface(stage.gate)->text(QAccessible::Name), question);
        QCOMPARE(QAccessible::queryAccessibleInterface(stage.answer())->text(QAccessible::Name), question);
        QCOMPARE(QAccessible::queryAccessibleInterface(stage.gate)->role(), QAccessible::Dialog);
    }

    // Any input in the box starts the half minute afresh; input elsewhere does not.
    void inputInTheBoxRestartsTheIdleTime()
    {
        Stage stage;
        stage.ask();
        QCOMPARE(stage.timer->limit, std::chrono::milliseconds(30000));
        // Asking makes the first start, and the key and the click in the field one more each. Both
        // consist of a press and a release, yet the time starts again only once for each.
        QCOMPARE(stage.timer->starts, 1);
        QTest::keyClick(stage.answer(), Qt::Key_5);
        QCOMPARE(stage.timer->starts, 2);
        QTest::mouseClick(stage.answer(), Qt::LeftButton);
        QCOMPARE(stage.timer->starts, 3);
        QTest::mouseClick(stage.asking, Qt::LeftButton);
        // The click on the control that asked leaves the question up but is not input in the box,
        // so the count stays at 3 and the time runs on.
        QCOMPARE(stage.timer->starts, 3);
        QVERIFY(stage.timer->running);
    }

    void theBoxStandsOverTheMiddleOfTheWindow()
    {
        Stage stage;
        stage.ask();
        // The box is a window of its own, so both centres are turned into screen coordinates
        // before they are compared.
        const QPoint windowCentre = stage.window.mapToGlobal(stage.window.rect().center());
        const QPoint boxCentre = stage.gate->mapToGlobal(stage.gate->rect().center());
        // Allows two pixels in all, across and down together, for the halves lost when an odd
        // width or height is divided.
        QVERIFY((windowCentre - boxCentre).manhattanLength() <= 2);
    }

    void questionsAreMultiplicationsInWords_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("question");
        QTest::newRow("7 x 8") << 7 << 8 << "Grown-ups: what is seven times eight?";
        QTest::newRow("3 x 4") << 3 << 4 << "Grown-ups: what is three times four?";
        QTest::newRow("9 x 5") << 9 << 5 << "Grown-ups: what is nine times five?";
        QTest::newRow("6 x 6") << 6 << 6 << "Grown-ups: what is six times six?";
    }

    void questionsAreMultiplicationsInWords()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, question);
        // The outer brackets keep the comma between the factors from splitting the macro's
        // argument.
        QCOMPARE((Multiplication{left, right}.question()), question);
    }

    // Every pair of factors from 3 to 9 whose product has two digits comes up, and no other.
    void randomQuestionsCoverEveryTwoDigitPair()
    {
        // A fixed seed gives the same questions on each run, so the test can't pass one day and
        // fail the next.
        QRandomGenerator generator(16);
        RandomQuestions questions(generator);
        std::set<std::pair<int, int>> seen;
        // There are 48 pairs to find, so an even spread brings each up about a hundred times in
        // 5000 draws.
        for (int i = 0; i < 5000; ++i) {
            const Multiplication drawn = questions.next();
            QVERIFY(drawn.left >= 3 && drawn.left <= 9 && drawn.right >= 3 && drawn.right <= 9);
            QVERIFY(drawn.answer() >= 10 && drawn.answer() <= 99);
            // The order counts: three times four and four times three are two pairs.
            seen.insert({drawn.left, drawn.right});
        }
        // Seven values for each factor make 49 pairs. Only three times three, with 9, falls short
        // of two digits, and nine times nine, with 81, stays below three, which leaves 48.
        QCOMPARE(seen.size(), std::size_t(7 * 7 - 1));
        QVERIFY(!seen.contains({3, 3}));
    }
};

// The widgets need a full QApplication, but nothing here relies on the toy's own.
QTEST_MAIN(GrownUpsGateTest)
#include "tst_grown_ups_gate.moc"
