// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two tables the compiler reads: the picture catalogue and the colour variants, each read by column name
// and refused, with its line, when a row is malformed.
#include "ArtworkError.h"
#include "Catalogue.h"
#include "ColourVariants.h"

#include <QtTest>

using namespace pictavo::artwork;

namespace {

// Table text goes straight into the two parsers, Catalogue and ColourVariants, and the tests
// compare what comes out. Well-formed tables are checked entry by entry through find() and
// recolouring(). Malformed ones are rows of a data function that pair a text with the start of its
// expected problem; parseProblem turns the thrown ArtworkError into a string that the test
// function compares. The texts are built here in memory, so line numbers in the expectations count
// the lines of those strings.
const QString Header = QStringLiteral("key\trole\tkind\tsource\tmirror\tvariant\tbox\tnatural\tshows\n");

// Fields are written with | because tabs are hard to see in a string; each | becomes a tab, so
// "a|b" gives a, tab, b and a line end. No field may itself contain a |.
QString row(const QString &fields)
{
    return QString(fields).replace(QLatin1Char('|'), QLatin1Char('\t')) + QLatin1Char('\n');
}

// The problem reported for the text, or an empty string when it parses.
template <typename Table>
QString parseProblem(const QString &text)
{
    // Only ArtworkError counts as a refusal; an exception of another type leaves this helper and
    // is not taken for a reported problem.
    try {
        Table::parse(text, QStringLiteral("table.tsv"));
    } catch (const ArtworkError &error) {
        return error.problem();
    }
    // An accepted table gives an empty string, which starts with none of the expected problems, so
    // a malformed row that is accepted fails its test.
    return {};
}

} // namespace

// Qt Test calls each private slot as a test, except a slot ending in _data, which fills the table
// for the slot of the same name; that one then runs once per row.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // Columns are found by their header names, in any order, beside columns the compiler does not know.
    void rowsAreReadByColumnName()
    {
        const QString text = QStringLiteral("# comment\r\n"
                                            "shows\tnatural\tbox\tvariant\tmirror\tsource\tkind\trole\tkey\tnote\r\n"
                                            "# another comment\r\n") +
                             row("an arm|96x90|1001x933|-|yes|arm.svg|vector|sticker: arm|Form2.Image3|x") +
                             row("a background|451x408|4702x4251|-|no|frame.svg+legs.svg+apple.svg|vector|"
                                 "background 1|Form1.Image1|") +
                             row("a nose|37x29|386x300|red|no|nose.svg|vector|sticker: nose|Form2.Image50|") +
                             row("the banner|362x68|-|-|no|-|jpeg|banner|Form1.Image6|");
        const Catalogue catalogue = Catalogue::parse(text, QStringLiteral("catalogue.tsv"));
        QCOMPARE(catalogue.entries().size(), 4);
        QCOMPARE(catalogue.vectorEntries().size(), 3);

        const CatalogueEntry *arm = catalogue.find(QStringLiteral("Form2.Image3"));
        QVERIFY(arm != nullptr);
        QCOMPARE(arm->line, 4);
        QCOMPARE(arm->role, QStringLiteral("sticker: arm"));
        QCOMPARE(arm->sources, QStringList{"arm.svg"});
        QVERIFY(arm->mirrored);
        QVERIFY(arm->variant.isEmpty());
        QCOMPARE(arm->box, QSize(1001, 933));
        QCOMPARE(arm->natural, QSize(96, 90));
        QCOMPARE(arm->shows, QStringLiteral("an arm"));

        const CatalogueEntry *background = catalogue.find(QStringLiteral("Form1.Image1"));
        QVERIFY(background != nullptr);
        QCOMPARE(background->sources, (QStringList{"frame.svg", "legs.svg", "apple.svg"}));
        QVERIFY(!background->mirrored);
        QCOMPARE(catalogue.find(QStringLiteral("Form2.Image50"))->variant, QStringLiteral("red"));

        const CatalogueEntry *banner = catalogue.find(QStringLiteral("Form1.Image6"));
        QVERIFY(banner != nullptr);
        QVERIFY(!banner->isVector());
        QVERIFY(banner->sources.isEmpty());
        // The - for the box becomes an invalid QSize, which cannot be mistaken for a real size, as
        // a box needs two sides above zero.
        QVERIFY(!banner->box.isValid());
        QVERIFY(catalogue.find(QStringLiteral("Form2.Image2")) == nullptr);
    }

    void malformedRowsAreRefusedWithTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString good = row("Form2.Image1|sticker|vector|arm.svg|no|-|1001x933|96x90|an arm");
        QTest::newRow("missing field") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|-|1001x933|96x90")
                                       << "line 2: 8 tab-separated fields, but the header has 9";
        QTest::newRow("extra field") << Header + good + row("Form2.Image3|s|vector|arm.svg|no|-|1001x933|96x90|x|y")
                                     << "line 3: 10 tab-separated fields";
        QTest::newRow("missing column") << QStringLiteral("key\trole\tkind\tsource\tmirror\tvariant\tbox\tshows\n")
                                        << "line 1: the header has no column \"natural\"";
        QTest::newRow("repeated column") << "key\t" + Header
                                         << "line 1: the header names column \"key\" twice";
        QTest::newRow("no header") << QStringLiteral("# only a comment\n") << "has no header line";
        QTest::newRow("box not a size") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|-|1001x|96x90|an arm")
                                        << "line 2: box \"1001x\"";
        // 40000 is more than 32767, the largest value the signed 16-bit edges of a placeable
        // header can hold.
        QTest::newRow("box too large") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|-|40000x933|96x90|an arm")
                                       << "line 2: box \"40000x933\"";
        QTest::newRow("box of zero") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|-|0x933|96x90|an arm")
                                     << "line 2: box \"0x933\"";
        QTest::newRow("natural not a size") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|-|1001x933|96|an arm")
                                            << "line 2: natural size";
        QTest::newRow("mirror neither yes nor no")
            << Header + row("Form2.Image1|sticker|vector|arm.svg|maybe|-|1001x933|96x90|an arm") << "line 2: mirror \"maybe\"";
        QTest::newRow("unknown kind") << Header + row("Form2.Image1|sticker|bitmap|arm.svg|no|-|1001x933|96x90|an arm")
                                      << "line 2: kind \"bitmap\"";
        QTest::newRow("empty key") << Header + row("|sticker|vector|arm.svg|no|-|1001x933|96x90|an arm")
                                   << "line 2: key \"\"";
        // The key becomes a file name, KEY.wmf in the output directory, so path parts in it are
        // refused.
        QTest::newRow("key with a path") << Header + row("../Image1|sticker|vector|arm.svg|no|-|1001x933|96x90|an arm")
                                         << "line 2: key \"../Image1\"";
        QTest::newRow("repeated key") << Header + good + good << "line 3: key Form2.Image1 appears twice";
        QTest::newRow("source not svg") << Header + row("Form2.Image1|sticker|vector|arm.png|no|-|1001x933|96x90|an arm")
                                        << "line 2: source \"arm.png\"";
        QTest::newRow("empty joined source") << Header + row("Form2.Image1|sticker|vector|a.svg++b.svg|no|-|1001x933|96x90|x")
                                             << "line 2: source \"a.svg++b.svg\"";
        QTest::newRow("vector without source") << Header + row("Form2.Image1|sticker|vector|-|no|-|1001x933|96x90|an arm")
                                               << "line 2: source \"-\"";
        QTest::newRow("jpeg with a box") << Header + row("Form1.Image6|banner|jpeg|-|no|-|100x100|362x68|banner")
                                         << "line 2: a jpeg picture has no source, box or variant";
        QTest::newRow("variant not a name") << Header + row("Form2.Image1|sticker|vector|arm.svg|no|light red|1001x933|96x90|x")
                                            << "line 2: variant \"light red\"";
    }

    void malformedRowsAreRefusedWithTheirLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const QString reported = parseProblem<Catalogue>(text);
        // Comparing the start lets a row of the table leave out the rest of the message, and a
        // failure prints the message that did come.
        QVERIFY2(reported.startsWith(problem), qPrintable(reported));
    }

    // Columns in any order here too, colours in either case.
    void variantsCollectTheirColourPairs()
    {
        // Here to stands before from, so a reader that went by position would map each pair
        // backwards.
        const ColourVariants variants = ColourVariants::parse(QStringLiteral("# noses\nvariant\tto\tfrom\n"
                                                                             "red\t#D03020\t#F08A1C\n"
                                                                             "red\t#801810\t#C06010\n"
                                                                             "grey\t#9a9a9a\t#f08a1c\n"),
                                                              QStringLiteral("variants.tsv"));
        QVERIFY(variants.contains(QStringLiteral("red")));
        QVERIFY(variants.contains(QStringLiteral("grey")));
        QVERIFY(!variants.contains(QStringLiteral("blue")));
        const ColourVariants::Recolouring red = variants.recolouring(QStringLiteral("red"));
        QCOMPARE(red.size(), 2);
        QCOMPARE(red.value(qRgb(0xF0, 0x8A, 0x1C)), qRgb(0xD0, 0x30, 0x20));
        QCOMPARE(red.value(qRgb(0xC0, 0x60, 0x10)), qRgb(0x80, 0x18, 0x10));
        // The grey row starts from the same orange as a red row; each variant has its own pairs,
        // so the two do not clash. Its lower-case digits must give the same key as #F08A1C.
        QCOMPARE(variants.recolouring(QStringLiteral("grey")).value(qRgb(0xF0, 0x8A, 0x1C)), qRgb(0x9A, 0x9A, 0x9A));
    }

    void malformedVariantsAreRefusedWithTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const QString header = QStringLiteral("variant\tfrom\tto\n");
        QTest::newRow("short colour") << header + "red\t#F08A1\t#D03020\n" << "line 2: colours must be written #RRGGBB";
        QTest::newRow("named colour") << header + "red\t#F08A1C\tred\n" << "line 2: colours must be written #RRGGBB";
        QTest::newRow("no name") << header + "\t#F08A1C\t#D03020\n" << "line 2: the variant has no name";
        // One colour cannot become two within a variant, so the second pair is refused even though
        // its target differs.
        QTest::newRow("colour twice") << header + "red\t#F08A1C\t#D03020\nred\t#F08A1C\t#C02010\n"
                                      << "line 3: variant red recolours #F08A1C twice";
        QTest::newRow("missing column") << QStringLiteral("variant\tfrom\n") << "line 1: the header has no column \"to\"";
    }

    void malformedVariantsAreRefusedWithTheirLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const QString reported = parseProblem<ColourVariants>(text);
        QVERIFY2(reported.startsWith(problem), qPrintable(reported));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_artwork_catalogue.moc"
