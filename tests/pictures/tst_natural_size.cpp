// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A vector picture's natural size follows the platform's integer rules exactly, so stored layouts line up.
#include "NaturalSize.h"

#include <QTest>

#include <limits>

using namespace pictavo;

// Checks the integer arithmetic that turns a picture's box into a size on screen. It goes in two
// steps: sizeInHundredthsOfMillimetre turns box and inch into a physical size, and
// naturalSizeInPixels turns that into pixels. With a nonzero inch the pixels follow the screen's
// pixels per inch; with inch 0 they follow its sizes in pixels and millimetres. mulDiv is tested
// by itself for rounding and overflow. QFETCH must name the same types as the columns of the
// matching _data function.
class NaturalSizeTest : public QObject
{
    Q_OBJECT

private slots:
    // Ties move away from zero on both sides: 5 * 1 / 2 = 2.5 gives 3 and -2.5 gives -3, while 7 *
    // 1 / 5 = 1.4 gives 1.
    void mulDivRoundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 10 << 6 << 3 << 20;
        QTest::newRow("half up") << 5 << 1 << 2 << 3;
        QTest::newRow("below half") << 7 << 1 << 5 << 1;
        QTest::newRow("negative half away from zero") << -5 << 1 << 2 << -3;
        QTest::newRow("negative divisor") << 5 << 1 << -2 << -3;
        QTest::newRow("both negative") << -5 << 1 << -2 << 3;
        // The product 6000000000 does not fit in an int although the quotient does, so it has to
        // be formed in a wider type.
        QTest::newRow("product beyond 32 bits") << 2000000000 << 3 << 4 << 1500000000;
        // -1 marks both a zero divisor and a result that does not fit. It can also be a real
        // quotient, so a caller cannot tell them apart by the value alone.
        QTest::newRow("zero divisor") << 5 << 1 << 0 << -1;
        QTest::newRow("result beyond 32 bits") << std::numeric_limits<int>::max() << 2 << 1 << -1;
        QTest::newRow("most negative result fits") << std::numeric_limits<int>::min() << 1 << 1
                                                   << std::numeric_limits<int>::min();
    }

    void mulDivRoundsHalvesAwayFromZero()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(mulDiv(a, b, c), expected);
    }

    void sizeFollowsBoxInchAndResolution_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<int>("inch");
        QTest::addColumn<int>("pixelsPerInch");
        QTest::addColumn<QSize>("hundredthsOfMillimetre");
        QTest::addColumn<QSize>("pixels");
        // Width: 1001 * 2540 / 1000 = 2542.54 rounds to 2543, then 2543 * 96 / 2540 = 96.1 rounds
        // to 96. Height: 933 gives 2370, then 89.6, which rounds to 90.
        QTest::newRow("arm at 96") << QSize(1001, 933) << 1000 << 96 << QSize(2543, 2370) << QSize(96, 90);
        QTest::newRow("arm at 120") << QSize(1001, 933) << 1000 << 120 << QSize(2543, 2370) << QSize(120, 112);
        QTest::newRow("background") << QSize(4702, 4251) << 1000 << 96 << QSize(11943, 10798) << QSize(451, 408);
        // One unit less in height than the row above gives 10795 instead of 10798 hundredths, yet
        // both round to 408 pixels.
        QTest::newRow("background three") << QSize(4702, 4250) << 1000 << 96 << QSize(11943, 10795)
                                          << QSize(451, 408);
        QTest::newRow("smallest eye") << QSize(302, 227) << 1000 << 96 << QSize(767, 577) << QSize(29, 22);
        QTest::newRow("1440 per inch") << QSize(1440, 720) << 1440 << 96 << QSize(2540, 1270) << QSize(96, 48);
        QTest::newRow("negative box") << QSize(-1001, -933) << 1000 << 96 << QSize(-2543, -2370)
                                      << QSize(-96, -90);
    }

    void sizeFollowsBoxInchAndResolution()
    {
        QFETCH(QSize, box);
        QFETCH(int, inch);
        QFETCH(int, pixelsPerInch);
        QFETCH(QSize, hundredthsOfMillimetre);
        QFETCH(QSize, pixels);
        const QSize physical = sizeInHundredthsOfMillimetre(box.width(), box.height(), static_cast<std::uint16_t>(inch));
        QCOMPARE(physical, hundredthsOfMillimetre);
        ScreenMetrics screen = ScreenMetrics::designScreen();
        screen.pixelsPerInch = pixelsPerInch;
        QCOMPARE(naturalSizeInPixels(physical, static_cast<std::uint16_t>(inch), screen), pixels);
    }

    // Inch 0 counts as 96 for the physical size, and the pixels then come from the screen's physical size.
    void inchZeroUsesScreenPhysicalSize_data()
    {
        QTest::addColumn<QSize>("screenPixels");
        QTest::addColumn<QSize>("screenMillimetres");
        QTest::addColumn<QSize>("expected");
        // 96 units = 1 inch = 2540 hundredths of a millimetre on each axis.
        QTest::newRow("screen at 100 per inch") << QSize(1000, 500) << QSize(254, 127) << QSize(100, 100);
        // 1000 pixels over 508 mm are 50 pixels per inch, so one inch of height gives 50 while the
        // width, at 254 mm, still gives 100.
        QTest::newRow("unequal axes") << QSize(1000, 1000) << QSize(254, 508) << QSize(100, 50);
        // There are no millimetres to divide by, and both sides become -1, the value mulDiv gives
        // for a zero divisor.
        QTest::newRow("no physical size reported") << QSize(1000, 1000) << QSize(0, 0) << QSize(-1, -1);
    }

    void inchZeroUsesScreenPhysicalSize()
    {
        QFETCH(QSize, screenPixels);
        QFETCH(QSize, screenMillimetres);
        QFETCH(QSize, expected);
        const QSize physical = sizeInHundredthsOfMillimetre(96, 96, 0);
        QCOMPARE(physical, QSize(2540, 2540));
        // The 96 pixels per inch must play no part for inch 0: using them would give 96 pixels
        // where the first row expects 100.
        const ScreenMetrics screen{96, screenPixels, screenMillimetres};
        QCOMPARE(naturalSizeInPixels(physical, 0, screen), expected);
    }

    // Both calls get the same physical size and differ only in their route to pixels, so the
    // design screen's millimetres and its pixels per inch must agree with each other.
    void designScreenGivesInchZeroTheSameSizeAsInch96()
    {
        const ScreenMetrics screen = ScreenMetrics::designScreen();
        const QSize physical = sizeInHundredthsOfMillimetre(960, 480, 0);
        QCOMPARE(naturalSizeInPixels(physical, 0, screen), naturalSizeInPixels(physical, 96, screen));
    }
};

QTEST_APPLESS_MAIN(NaturalSizeTest)
#include "tst_natural_size.moc"
