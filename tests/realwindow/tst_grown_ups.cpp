// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' parts in the real program: the question in front of the web site, the web controls switched off,
// the settings window behind the question, and the option that opens it at start.
#include "ToyProcess.h"

#include <QFile>
#include <QTest>

using namespace realwindow;

namespace {

const QPoint MoreGames{4 + 184 + 42, 4 + 8 + 30};
const QPoint Banner{4 + 271 + 100, 4 + 4 + 30};
const QPoint Link{360, 566};
const QRect MoreGamesCaption{4 + 184 + 4, 4 + 8 + 20, 77, 20};
const QRect LinkArea{352, 560, 150, 15};
const QByteArray Page("http://" PICTAVO_SITE_ADDRESS "\n");

QString waitForWindow(const QString &name)
{
    return QString::fromLatin1(xdotool({"search", "--sync", "--onlyvisible", "--name", name}).split('\n').first());
}

bool questionShows()
{
    return !xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}).isEmpty();
}

// Reads the question off the box's title, as a screen reader would, and types the answer: "Grown-ups: what is
// seven times eight?" gets 56.
void answer(const QString &questionBox)
{
    const QStringList words{"three", "four", "five", "six", "seven", "eight", "nine"};
    const QStringList parts = QString::fromUtf8(xdotool({"getwindowname", questionBox})).chopped(1).split(' ');
    const int left = words.indexOf(parts.value(parts.size() - 3)) + 3;
    const int right = words.indexOf(parts.value(parts.size() - 1)) + 3;
    QVERIFY2(left >= 3 && right >= 3, qPrintable(parts.join(' ')));
    xdotool({"type", QString::number(left * right)});
    xdotool({"key", "Return"});
}

// Ctrl+, in the toy and the answer to the question: the settings window, with the focus on the web site's choice
// in use. Empty when it never showed.
QString openSettingsWindow(const ToyProcess &toy)
{
    xdotool({"windowfocus", "--sync", toy.window()});
    xdotool({"key", "ctrl+comma"});
    const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
    if (question.isEmpty())
        return {};
    answer(question);
    const QString settings = waitForWindow(QStringLiteral("^Settings for grown-ups$"));
    if (!settings.isEmpty())
        xdotool({"windowfocus", "--sync", settings});
    return settings;
}

int countPixels(const QImage &shot, const QRect &area, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(shot.pixel(x, y));
    }
    return count;
}

int bluePixels(const QImage &shot, const QRect &area)
{
    return countPixels(shot, area, [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; });
}

int violetPixels(const QImage &shot, const QRect &area)
{
    return countPixels(shot, area, [](QRgb p) { return qBlue(p) > 200 && qGreen(p) < 60 && qRed(p) > 110; });
}

enum CaptionColour { Grey, Blue };

// Whether "More games" shows enabled (blue) or disabled (grey) within a while; each look takes a screenshot, so
// the while is counted on the clock.
bool captionTurns(const ToyProcess &toy, CaptionColour colour)
{
    return QTest::qWaitFor([&] {
        const int blue = bluePixels(toy.screenshot(), MoreGamesCaption);
        return colour == Blue ? blue > 20 : blue == 0;
    }, 15000);
}

} // namespace

class GrownUpsTest : public QObject
{
    Q_OBJECT

private slots:
    // --web=gate: a click on "More games" opens nothing but the grown-ups' question; the answer, typed as a
    // person would, opens the site once.
    void webGateAsksBeforeTheSiteOpens()
    {
        ToyProcess toy;
        QVERIFY(toy.start({"--web=gate"}));
        QVERIFY(bluePixels(toy.screenshot(), MoreGamesCaption) > 20);
        toy.click(MoreGames);
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        toy.click(MoreGames);  // a second click asks no second question
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Grown-ups: "}).split('\n').size(), 1);
        QTest::qWait(500);
        QCOMPARE(toy.openedLog(), QByteArray());
        answer(question);
        QTRY_COMPARE_WITH_TIMEOUT(toy.openedLog(), Page, 30000);
        QTest::qWait(500);
        QCOMPARE(toy.openedLog(), Page);
        QVERIFY(!questionShows());
    }

    // --web=off: "More games" is greyed and the three controls do nothing; the link does not light up.
    void webOffLeavesTheControlsInert()
    {
        ToyProcess toy;
        QVERIFY(toy.start({"--web=off"}));
        QCOMPARE(bluePixels(toy.screenshot(), MoreGamesCaption), 0);
        toy.click(MoreGames);
        toy.click(Banner);
        toy.click(Link);
        toy.hover(QPoint(362, 567));
        // F1 comes after the clicks: once its page shows, they have all been handled.
        xdotool({"windowfocus", "--sync", toy.window()});
        xdotool({"key", "F1"});
        QVERIFY(!waitForWindow(QStringLiteral("^Pictavo help$")).isEmpty());
        QCOMPARE(violetPixels(toy.screenshot(), LinkArea), 0);
        QTest::qWait(500);
        QCOMPARE(toy.openedLog(), QByteArray());
        QVERIFY(!questionShows());
    }

    // Ctrl+, asks the grown-ups' question; the answer opens the settings window, where a choice made with the
    // keyboard is saved in the account's own file and applies at once.
    void ctrlCommaOpensTheSettingsBehindTheGate()
    {
        ToyProcess toy;
        QVERIFY(toy.start());
        QVERIFY(!openSettingsWindow(toy).isEmpty());
        // The choice in use, "Open the web site", has the focus; the next one is "Ask a grown-up first".
        xdotool({"key", "Right"});
        QFile file(toy.accountPath(QStringLiteral("config/Pictavo/pictavo.conf")));
        QTRY_VERIFY_WITH_TIMEOUT(file.exists(), 15000);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[General]\nweb=gate\n"));
        // The settings window may lie over the toolbar: Esc closes it, so that the caption shows.
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(xdotool({"search", "--onlyvisible", "--name", "^Settings for grown-ups$"}).isEmpty(),
                                 15000);
        QTRY_VERIFY_WITH_TIMEOUT(bluePixels(toy.screenshot(), MoreGamesCaption) > 20, 15000);
        toy.click(Link);
        QVERIFY(!waitForWindow(QStringLiteral("^Grown-ups: what is ")).isEmpty());
    }

    // Two toys on one account: what the settings window of one saves, the other follows while it runs, and so it
    // does a file edited in place by hand.
    void aRunningToyFollowsTheSettingsOfAnother()
    {
        ToyProcess child;
        QVERIFY(child.start());
        QProcessEnvironment sameAccount;
        sameAccount.insert(QStringLiteral("XDG_CONFIG_HOME"), child.accountPath(QStringLiteral("config")));
        sameAccount.insert(QStringLiteral("XDG_CONFIG_DIRS"), child.accountPath(QStringLiteral("xdg")));
        {
            ToyProcess grownUp;
            QVERIFY(grownUp.start({}, sameAccount));
            // Side by side, so that neither covers the other.
            xdotool({"windowmove", "--sync", child.window(), "0", "0"});
            xdotool({"windowmove", "--sync", grownUp.window(), "1000", "0"});
            QVERIFY(bluePixels(child.screenshot(), MoreGamesCaption) > 20);
            QVERIFY(!openSettingsWindow(grownUp).isEmpty());
            // "Never open it" greys the child's "More games"; back to "Ask a grown-up first" it is blue again,
            // which it can only be once the child's toy has read that choice.
            xdotool({"key", "Right"});
            xdotool({"key", "Right"});
            QVERIFY(captionTurns(child, Grey));
            xdotool({"key", "Left"});
            QVERIFY(captionTurns(child, Blue));
        }
        child.click(MoreGames);
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        xdotool({"windowfocus", "--sync", question});
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!questionShows(), 15000);
        QCOMPARE(child.openedLog(), QByteArray());
        // Edited in place, as some editors save.
        QFile file(child.accountPath(QStringLiteral("config/Pictavo/pictavo.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nweb=off\n");
        file.close();
        QVERIFY(captionTurns(child, Grey));
    }

    // pictavo --settings asks the question at start; Esc closes it and the toy plays on.
    void theSettingsOptionAsksAtStart()
    {
        ToyProcess toy;
        QVERIFY(toy.start({"--settings"}));
        const QString question = waitForWindow(QStringLiteral("^Grown-ups: what is "));
        QVERIFY(!question.isEmpty());
        xdotool({"key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(!questionShows(), 15000);
        QCOMPARE(xdotool({"search", "--onlyvisible", "--name", "^Settings for grown-ups$"}), QByteArray());
        QCOMPARE(toy.process().state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(GrownUpsTest)
#include "tst_grown_ups.moc"
