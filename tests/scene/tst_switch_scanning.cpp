// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Switch scanning over the real catalogue and spots, no display needed, on a clock the test runs out by hand:
// the order in which two switches walk the groups, stickers and spots, where each "back" item leads, the toolbar
// group, placing a sticker on a spot of whichever figure is shown, and one switch with the highlight moving on
// by itself every interval and never giving up.
#include "ManualOneShotTimer.h"
#include "catalogue/StickerLayout.h"
#include "scanning/SwitchScanning.h"

#include <QTest>

#include <functional>

using namespace pictavo;

namespace {

struct Placement
{
    std::size_t index;
    QPoint topLeft;
    bool operator==(const Placement &) const = default;
};

class FakeBoard final : public ScanningBoard
{
public:
    int background = 1;
    bool webOff = false;
    bool galleryOff = false;
    std::vector<std::size_t> chosen;
    std::vector<Placement> placed;
    std::vector<ToolbarButton> pressed;
    int highlightChanges = 0;
    std::size_t pictures = 0;
    std::vector<std::size_t> opened;
    int closed = 0;

    int shownBackground() const override { return background; }
    void chooseSticker(std::size_t index) override { chosen.push_back(index); }
    void placeSticker(std::size_t index, QPoint topLeft) override { placed.push_back({index, topLeft}); }
    bool isButtonAvailable(ToolbarButton button) const override
    {
        return !(webOff && button == ToolbarButton::MoreGames) && !(galleryOff && button == ToolbarButton::Pictures);
    }
    void pressButton(ToolbarButton button) override { pressed.push_back(button); }
    void highlightChanged() override { ++highlightChanges; }
    std::size_t pictureCount() const override { return pictures; }
    void openPicture(std::size_t index) override { opened.push_back(index); }
    void closePictures() override { ++closed; }
};

struct Scanning
{
    FakeBoard board;
    ManualOneShotTimer clock;
    SwitchScanning scanning{board, clock, StickerCatalogue::builtIn(), FigureSpots::builtIn()};

    explicit Scanning(ScanMode mode) { scanning.setMode(mode); }

    // Two switches: "s" for Space, "e" for Enter, "sN" for N Spaces; separated by spaces.
    void press(const QString &keys)
    {
        walk(keys, [this] { scanning.spacePressed(); }, [this] { scanning.enterPressed(); });
    }
    // One switch, the same walk: the clock moves the highlight on, Space chooses.
    void wait(const QString &keys)
    {
        walk(keys, [this] { clock.runOut(); }, [this] { scanning.spacePressed(); });
    }
    bool choseNothing() const { return board.placed.empty() && board.pressed.empty(); }

private:
    static void walk(const QString &keys, const std::function<void()> &moveOn, const std::function<void()> &choose)
    {
        for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (key == QLatin1String("e")) {
                choose();
                continue;
            }
            const int times = key.size() > 1 ? key.mid(1).toInt() : 1;
            for (int i = 0; i < times; ++i)
                moveOn();
        }
    }
};

// The tray index of sticker ImageN.
std::size_t indexOf(int number)
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        if (stickerPlaces()[index].number == number)
            return index;
    }
    qFatal("no sticker Image%d", number);
}

std::vector<std::size_t> indicesOf(std::initializer_list<int> numbers)
{
    std::vector<std::size_t> indices;
    for (const int number : numbers)
        indices.push_back(indexOf(number));
    return indices;
}

// The tray indices of ImageFIRST to ImageLAST.
std::vector<std::size_t> range(int first, int last)
{
    std::vector<std::size_t> indices;
    for (int number = first; number <= last; ++number)
        indices.push_back(indexOf(number));
    return indices;
}

ScanHighlight stickers(std::vector<std::size_t> indices)
{
    ScanHighlight highlight;
    highlight.stickers = std::move(indices);
    return highlight;
}

ScanHighlight back()
{
    ScanHighlight highlight;
    highlight.back = true;
    return highlight;
}

ScanHighlight toolbar()
{
    ScanHighlight highlight;
    highlight.toolbar = true;
    return highlight;
}

ScanHighlight button(ToolbarButton which)
{
    ScanHighlight highlight;
    highlight.button = which;
    return highlight;
}

ScanHighlight picture(std::size_t place)
{
    ScanHighlight highlight;
    highlight.picture = place;
    return highlight;
}

// Where sticker ImageN lies when its anchor is on the spot of the figure.
QRect onSpot(int number, int background, SpotName spot)
{
    const QPoint topLeft = *FigureSpots::builtIn().spot(background, spot) - *StickerCatalogue::builtIn().anchor(number);
    return QRect(topLeft, stickerPlaces()[indexOf(number)].size);
}

ScanHighlight spot(int number, int background, SpotName name)
{
    ScanHighlight highlight;
    highlight.spot = onSpot(number, background, name);
    return highlight;
}

using Step = SwitchScanning::Step;

const std::vector<std::size_t> Arms = indicesOf({1, 3, 4, 5, 6, 7, 8, 9});
const std::vector<std::size_t> Ears = range(10, 11);
const std::vector<std::size_t> Eyebrows = range(12, 19);
const std::vector<std::size_t> Eyes = range(20, 40);
const std::vector<std::size_t> Mouths = indicesOf({41, 42, 44, 45, 46});
const std::vector<std::size_t> Noses = indicesOf({43, 47, 48, 49, 50, 51, 52, 53});

} // namespace

// What a failing comparison prints.
namespace pictavo {
char *toString(const ScanHighlight &highlight)
{
    QStringList parts;
    if (!highlight.stickers.empty()) {
        QStringList numbers;
        for (const std::size_t index : highlight.stickers)
            numbers << QString::number(stickerPlaces()[index].number);
        parts << QStringLiteral("stickers Image") + numbers.join(QLatin1Char(','));
    }
    if (highlight.spot)
        parts << QStringLiteral("spot %1,%2 %3x%4").arg(highlight.spot->x()).arg(highlight.spot->y())
                     .arg(highlight.spot->width()).arg(highlight.spot->height());
    if (highlight.back)
        parts << QStringLiteral("back");
    if (highlight.toolbar)
        parts << QStringLiteral("toolbar");
    if (highlight.button)
        parts << QStringLiteral("button %1").arg(int(*highlight.button));
    return qstrdup(qPrintable(parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QLatin1String("; "))));
}
} // namespace pictavo

Q_DECLARE_METATYPE(ScanHighlight)
Q_DECLARE_METATYPE(SwitchScanning::Step)

class SwitchScanningTest : public QObject
{
    Q_OBJECT

private slots:
    // Two switches on the apple: Space moves the highlight on, round and round; Enter goes a step further, or one
    // back from a "back" item.
    void twoSwitchesWalkGroupsStickersAndSpotsInOrder_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Step>("step");
        QTest::addColumn<ScanHighlight>("highlight");
        QTest::newRow("at the start, every arm") << "" << Step::Groups << stickers(Arms);
        QTest::newRow("the ears") << "s" << Step::Groups << stickers(Ears);
        QTest::newRow("the eyebrows") << "s2" << Step::Groups << stickers(Eyebrows);
        QTest::newRow("the eyes, the pair with a nose among them") << "s3" << Step::Groups << stickers(Eyes);
        QTest::newRow("the mouths") << "s4" << Step::Groups << stickers(Mouths);
        QTest::newRow("the noses, the one with a mouth among them") << "s5" << Step::Groups << stickers(Noses);
        QTest::newRow("the toolbar") << "s6" << Step::Groups << toolbar();
        QTest::newRow("back, last of the groups") << "s7" << Step::Groups << back();
        QTest::newRow("round to the arms") << "s8" << Step::Groups << stickers(Arms);
        QTest::newRow("the first arm") << "e" << Step::Stickers << stickers(indicesOf({1}));
        QTest::newRow("the second arm") << "e s" << Step::Stickers << stickers(indicesOf({3}));
        QTest::newRow("the last arm") << "e s7" << Step::Stickers << stickers(indicesOf({9}));
        QTest::newRow("back, after the arms") << "e s8" << Step::Stickers << back();
        QTest::newRow("round to the first arm") << "e s9" << Step::Stickers << stickers(indicesOf({1}));
        QTest::newRow("a left arm goes on the left") << "e e" << Step::Spots << spot(1, 1, SpotName::LeftArm);
        QTest::newRow("back, after its one spot") << "e e s" << Step::Spots << back();
        QTest::newRow("a right arm goes on the right") << "e s e" << Step::Spots << spot(3, 1, SpotName::RightArm);
        QTest::newRow("the first eye") << "s3 e" << Step::Stickers << stickers(indicesOf({20}));
        QTest::newRow("a left eye goes on the left") << "s3 e e" << Step::Spots << spot(20, 1, SpotName::LeftEye);
        QTest::newRow("a pair of eyes goes on the eyes")
            << "s3 e s14 e" << Step::Spots << spot(34, 1, SpotName::Eyes);
        QTest::newRow("a round eye, first on the left")
            << "s3 e s19 e" << Step::Spots << spot(39, 1, SpotName::LeftEye);
        QTest::newRow("then on the right") << "s3 e s19 e s" << Step::Spots << spot(39, 1, SpotName::RightEye);
        QTest::newRow("then back") << "s3 e s19 e s2" << Step::Spots << back();
        QTest::newRow("a nose with a mouth goes on the nose")
            << "s5 e e" << Step::Spots << spot(43, 1, SpotName::Nose);
        QTest::newRow("a mouth on the mouth") << "s4 e e" << Step::Spots << spot(41, 1, SpotName::Mouth);
        QTest::newRow("a right ear") << "s e s e" << Step::Spots << spot(11, 1, SpotName::RightEar);
        QTest::newRow("a left eyebrow") << "s2 e s e" << Step::Spots << spot(13, 1, SpotName::LeftEyebrow);
        // Every "back" leads one step up: from the spots to the first sticker of the same group, from elsewhere to
        // the first group; it never places or presses anything.
        QTest::newRow("back from the groups, to the groups again") << "s7 e" << Step::Groups << stickers(Arms);
        QTest::newRow("back from the arms, to the groups") << "e s8 e" << Step::Groups << stickers(Arms);
        QTest::newRow("back from the noses, to the groups") << "s5 e s8 e" << Step::Groups << stickers(Arms);
        QTest::newRow("back from an arm's spot, to the first arm")
            << "e s3 e s e" << Step::Stickers << stickers(indicesOf({1}));
        QTest::newRow("back from a round eye's spots, to the eyes")
            << "s3 e s19 e s2 e" << Step::Stickers << stickers(indicesOf({20}));
        QTest::newRow("back from the buttons, to the groups") << "s6 e s4 e" << Step::Groups << stickers(Arms);
    }

    void twoSwitchesWalkGroupsStickersAndSpotsInOrder()
    {
        QFETCH(QString, keys);
        QFETCH(Step, step);
        QFETCH(ScanHighlight, highlight);
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.press(keys);
        QCOMPARE(scanning.scanning.step(), step);
        QCOMPARE(scanning.scanning.highlight(), highlight);
        QVERIFY(scanning.choseNothing());
        QVERIFY(!scanning.clock.isRunning());
    }

    // Choosing a sticker tells the board; choosing a spot then puts the sticker's anchor on it, on the figure shown
    // at that moment, and starts again at the groups.
    void choosingASpotPlacesTheStickerThere_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("number");
        QTest::addColumn<SpotName>("spot");
        for (int background = 1; background <= BackgroundCount; ++background) {
            const QByteArray figure = StickerCatalogue::builtIn().backgroundName(background).toLatin1();
            QTest::addRow("%s, a left eye", figure.constData()) << background << "s3 e e e" << 20 << SpotName::LeftEye;
            QTest::addRow("%s, a round eye on the right", figure.constData())
                << background << "s3 e s19 e s e" << 39 << SpotName::RightEye;
            QTest::addRow("%s, a right arm", figure.constData()) << background << "e s e e" << 3 << SpotName::RightArm;
            QTest::addRow("%s, a pig snout", figure.constData()) << background << "s5 e s6 e e" << 52 << SpotName::Nose;
        }
    }

    void choosingASpotPlacesTheStickerThere()
    {
        QFETCH(int, background);
        QFETCH(QString, keys);
        QFETCH(int, number);
        QFETCH(SpotName, spot);
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.board.background = background;
        scanning.press(keys);
        const std::vector<Placement> expected{{indexOf(number), onSpot(number, background, spot).topLeft()}};
        QCOMPARE(scanning.board.placed, expected);
        // The choice of the sticker was the child's pick-up, told once.
        QCOMPARE(scanning.board.chosen, std::vector<std::size_t>{indexOf(number)});
        QCOMPARE(scanning.scanning.step(), Step::Groups);
        QCOMPARE(scanning.scanning.highlight(), stickers(Arms));
    }

    // The spot ring follows the figure: a Change cartoon made with the mouse meanwhile moves it.
    void theSpotRingIsOnTheFigureShownNow()
    {
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.press(QStringLiteral("s5 e s3 e"));
        QCOMPARE(scanning.scanning.highlight(), spot(49, 1, SpotName::Nose));
        scanning.board.background = 4;
        QCOMPARE(scanning.scanning.highlight(), spot(49, 4, SpotName::Nose));
    }

    // The toolbar group holds the buttons that can be pressed, then back; choosing one presses it once and starts
    // again at the groups.
    void theToolbarGroupPressesItsButtons_data()
    {
        QTest::addColumn<bool>("webOff");
        QTest::addColumn<bool>("galleryOff");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<ScanHighlight>("highlight");
        QTest::addColumn<std::vector<ToolbarButton>>("pressed");
        const std::vector<ToolbarButton> none;
        QTest::newRow("Change cartoon first") << false << false << "s6 e" << button(ToolbarButton::ChangeCartoon)
                                              << none;
        QTest::newRow("then Clean Up") << false << false << "s6 e s" << button(ToolbarButton::CleanUp) << none;
        QTest::newRow("then More games") << false << false << "s6 e s2" << button(ToolbarButton::MoreGames) << none;
        QTest::newRow("then the pictures") << false << false << "s6 e s3" << button(ToolbarButton::Pictures) << none;
        QTest::newRow("then back") << false << false << "s6 e s4" << back() << none;
        QTest::newRow("More games passed over with the web off")
            << true << false << "s6 e s2" << button(ToolbarButton::Pictures) << none;
        QTest::newRow("the pictures passed over with the gallery off") << false << true << "s6 e s3" << back() << none;
        QTest::newRow("Change cartoon chosen") << false << false << "s6 e e" << stickers(Arms)
                                               << std::vector{ToolbarButton::ChangeCartoon};
        QTest::newRow("Clean Up chosen") << false << false << "s6 e s e" << stickers(Arms)
                                         << std::vector{ToolbarButton::CleanUp};
        QTest::newRow("More games chosen") << false << false << "s6 e s2 e" << stickers(Arms)
                                           << std::vector{ToolbarButton::MoreGames};
        QTest::newRow("the pictures chosen") << false << false << "s6 e s3 e" << stickers(Arms)
                                             << std::vector{ToolbarButton::Pictures};
        QTest::newRow("Change cartoon twice") << false << false << "s6 e e s6 e e" << stickers(Arms)
                                              << std::vector{ToolbarButton::ChangeCartoon, ToolbarButton::ChangeCartoon};
    }

    void theToolbarGroupPressesItsButtons()
    {
        QFETCH(bool, webOff);
        QFETCH(bool, galleryOff);
        QFETCH(QString, keys);
        QFETCH(ScanHighlight, highlight);
        QFETCH(std::vector<ToolbarButton>, pressed);
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.board.webOff = webOff;
        scanning.board.galleryOff = galleryOff;
        scanning.press(keys);
        QCOMPARE(scanning.scanning.highlight(), highlight);
        QCOMPARE(scanning.board.pressed, pressed);
        QVERIFY(scanning.board.placed.empty());
    }

    // While the gallery is shown the highlight walks its pictures, newest first, then back; choosing a picture
    // opens it, back closes the gallery, and either starts again at the groups, as does a gallery closed otherwise.
    void theGalleryWalksItsPictures_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("closedByKeyboard");
        QTest::addColumn<ScanHighlight>("highlight");
        QTest::addColumn<std::vector<std::size_t>>("opened");
        QTest::addColumn<int>("closed");
        const std::vector<std::size_t> none;
        QTest::newRow("the newest first") << "" << false << picture(0) << none << 0;
        QTest::newRow("then the next") << "s" << false << picture(1) << none << 0;
        QTest::newRow("then back") << "s3" << false << back() << none << 0;
        QTest::newRow("round again") << "s4" << false << picture(0) << none << 0;
        QTest::newRow("the newest opened") << "e" << false << stickers(Arms) << std::vector<std::size_t>{0} << 0;
        QTest::newRow("the third opened") << "s2 e" << false << stickers(Arms) << std::vector<std::size_t>{2} << 0;
        QTest::newRow("back to play") << "s3 e" << false << stickers(Arms) << none << 1;
        QTest::newRow("closed with Esc") << "s" << true << stickers(Arms) << none << 0;
    }

    void theGalleryWalksItsPictures()
    {
        QFETCH(QString, keys);
        QFETCH(bool, closedByKeyboard);
        QFETCH(ScanHighlight, highlight);
        QFETCH(std::vector<std::size_t>, opened);
        QFETCH(int, closed);
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.board.pictures = 3;
        scanning.scanning.picturesShown(true);
        QCOMPARE(scanning.scanning.step(), Step::Pictures);
        scanning.press(keys);
        if (closedByKeyboard)
            scanning.scanning.picturesShown(false);
        QCOMPARE(scanning.scanning.highlight(), highlight);
        QCOMPARE(scanning.board.opened, opened);
        QCOMPARE(scanning.board.closed, closed);
        QVERIFY(scanning.board.placed.empty());
    }

    // One switch: the highlight stays one interval on each item and then moves on by itself; Space or Enter
    // chooses, and the new step's first item gets a whole interval too.
    void oneSwitchMovesOnEveryIntervalAndChoosesWithEitherKey()
    {
        Scanning scanning(ScanMode::OneSwitch);
        QVERIFY(scanning.clock.isRunning());
        QCOMPARE(scanning.clock.limit, SwitchScanning::DefaultInterval);
        QCOMPARE(scanning.scanning.highlight(), stickers(Arms));
        scanning.clock.runOut();
        QCOMPARE(scanning.scanning.highlight(), stickers(Ears));
        QVERIFY(scanning.clock.isRunning());
        scanning.scanning.setInterval(std::chrono::milliseconds(500));
        scanning.clock.runOut();
        QCOMPARE(scanning.scanning.highlight(), stickers(Eyebrows));
        QCOMPARE(scanning.clock.limit, std::chrono::milliseconds(500));
        const int starts = scanning.clock.starts;
        scanning.scanning.spacePressed();
        QCOMPARE(scanning.scanning.step(), Step::Stickers);
        QCOMPARE(scanning.scanning.highlight(), stickers(indicesOf({12})));
        QCOMPARE(scanning.clock.starts, starts + 1);
        QVERIFY(scanning.clock.isRunning());
        scanning.clock.runOut();
        QCOMPARE(scanning.scanning.highlight(), stickers(indicesOf({13})));
        scanning.scanning.enterPressed();
        QCOMPARE(scanning.scanning.highlight(), spot(13, 1, SpotName::LeftEyebrow));
        scanning.scanning.spacePressed();
        const std::vector<Placement> expected{{indexOf(13), onSpot(13, 1, SpotName::LeftEyebrow).topLeft()}};
        QCOMPARE(scanning.board.placed, expected);
        QCOMPARE(scanning.scanning.highlight(), stickers(Arms));
        QVERIFY(scanning.clock.isRunning());
    }

    // Nothing a child has to choose runs out: the highlight goes round each step for as long as it takes.
    void oneSwitchNeverGivesUp_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<ScanHighlight>("first");
        QTest::addColumn<int>("items");
        QTest::newRow("the groups") << "" << stickers(Arms) << 8;
        QTest::newRow("the noses") << "s5 e" << stickers(indicesOf({43})) << 9;
        QTest::newRow("a round eye's spots") << "s3 e s19 e" << spot(39, 1, SpotName::LeftEye) << 3;
        QTest::newRow("the buttons") << "s6 e" << button(ToolbarButton::ChangeCartoon) << 5;
    }

    void oneSwitchNeverGivesUp()
    {
        QFETCH(QString, keys);
        QFETCH(ScanHighlight, first);
        QFETCH(int, items);
        // Reached with two switches, then left to the clock.
        Scanning scanning(ScanMode::TwoSwitch);
        scanning.press(keys);
        const Step step = scanning.scanning.step();
        QCOMPARE(scanning.scanning.highlight(), first);
        // A change of mode starts at the groups; walk back into the step with the single switch.
        scanning.scanning.setMode(ScanMode::OneSwitch);
        QCOMPARE(scanning.scanning.step(), Step::Groups);
        scanning.wait(keys);
        QCOMPARE(scanning.scanning.highlight(), first);
        for (int round = 0; round < 5; ++round) {
            for (int item = 0; item < items; ++item)
                scanning.clock.runOut();
            QCOMPARE(scanning.scanning.step(), step);
            QCOMPARE(scanning.scanning.highlight(), first);
        }
        QVERIFY(scanning.clock.isRunning());
        QVERIFY(scanning.choseNothing());
    }

    // Every change of mode starts at the first group; with two switches or none the clock stands still, and with
    // none the keys do nothing and nothing is highlighted.
    void aChangeOfModeStartsAtTheFirstGroup_data()
    {
        QTest::addColumn<ScanMode>("from");
        QTest::addColumn<ScanMode>("to");
        QTest::addColumn<bool>("clockRuns");
        QTest::addColumn<ScanHighlight>("highlight");
        QTest::newRow("two to one") << ScanMode::TwoSwitch << ScanMode::OneSwitch << true << stickers(Arms);
        QTest::newRow("one to two") << ScanMode::OneSwitch << ScanMode::TwoSwitch << false << stickers(Arms);
        QTest::newRow("two to off") << ScanMode::TwoSwitch << ScanMode::Off << false << ScanHighlight();
        QTest::newRow("one to off") << ScanMode::OneSwitch << ScanMode::Off << false << ScanHighlight();
        QTest::newRow("off to two") << ScanMode::Off << ScanMode::TwoSwitch << false << stickers(Arms);
    }

    void aChangeOfModeStartsAtTheFirstGroup()
    {
        QFETCH(ScanMode, from);
        QFETCH(ScanMode, to);
        QFETCH(bool, clockRuns);
        QFETCH(ScanHighlight, highlight);
        Scanning scanning(from);
        scanning.press(QStringLiteral("s e"));
        const int changes = scanning.board.highlightChanges;
        scanning.scanning.setMode(to);
        QCOMPARE(scanning.board.highlightChanges, changes + 1);
        QCOMPARE(scanning.scanning.step(), Step::Groups);
        QCOMPARE(scanning.scanning.highlight(), highlight);
        QCOMPARE(scanning.clock.isRunning(), clockRuns);
    }

    void withScanningOffTheKeysDoNothing()
    {
        Scanning scanning(ScanMode::Off);
        scanning.press(QStringLiteral("s e e e s e"));
        QCOMPARE(scanning.scanning.highlight(), ScanHighlight());
        QCOMPARE(scanning.board.highlightChanges, 0);
        QVERIFY(scanning.choseNothing());
        QVERIFY(!scanning.clock.isRunning());
    }

    // Every move of the highlight is told, so that what shows it is repainted.
    void everyMoveIsTold()
    {
        Scanning scanning(ScanMode::TwoSwitch);
        const int start = scanning.board.highlightChanges;
        scanning.press(QStringLiteral("s3 e s e s e"));
        QCOMPARE(scanning.board.highlightChanges, start + 8);
    }
};

QTEST_GUILESS_MAIN(SwitchScanningTest)
#include "tst_switch_scanning.moc"
