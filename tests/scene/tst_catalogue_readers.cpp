// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the stickers' names and anchors and of the figures' spots: what they give for a good file, and
// the file and line they name for each malformed one instead of giving anything.
#include "catalogue/DataFileError.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/TabSeparatedTable.h"

#include <QTest>

using namespace pictavo;

namespace {

const QString CatalogueHeader = QStringLiteral("# comment\nkey\trole\tnatural\tanchor\tname\tspoken\n");

// Rows are joined below the header and the last one gets its newline too. The rows are taken as
// they are, tabs included, so a malformed row reaches the parser unchanged.
QString catalogueText(const QStringList &rows)
{
    return CatalogueHeader + rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

const QStringList GoodCatalogueRows{
    QStringLiteral("Form1.Image2\tbackground 2\t451x408\t-\ttomato\t-"),
    QStringLiteral("Form1.Image6\tbanner\t362x68\t-\t-\t-"),
    QStringLiteral("Form2.Image3\tsticker: arm\t96x90\t9,10\tright arm, yellow glove\tarm"),
    QStringLiteral("Form2.Image53\tsticker: nose\t42x44\t0,43\torange bulb nose\tnose"),
};

// Eleven spots for each of the four figures, each at its own place, with the given row left out or replaced.
QString spotsText(const QString &replaced = {}, const QString &replacement = {})
{
    QString text = QStringLiteral("figure\tspot\tposition\n");
    for (int background = 1; background <= BackgroundCount; ++background) {
        for (int index = 0; index < SpotCount; ++index) {
            // The position encodes both loop counters, so no two rows share a place: index 5 of
            // figure 2 gives 200 + 50 and 100 + 2, that is 250,102. A mix-up of spot or figure in
            // the reader therefore shows as a wrong point.
            const QString row = QStringLiteral("Form1.Image%1\t%2\t%3,%4")
                                    .arg(background)
                                    .arg(FigureSpots::text(SpotName(index)))
                                    .arg(200 + 10 * index)
                                    .arg(100 + background);
            // The whole row must match, tabs and position included; a text that matches no row,
            // such as the empty default, leaves the file complete. An empty replacement leaves a
            // blank line instead of removing the row, so the lines after it keep their numbers.
            text += (row == replaced ? replacement : row) + QLatin1Char('\n');
        }
    }
    return text;
}

// The message of the error the call raises, or empty when it raises none.
template<typename Call>
QString problemOf(Call call)
{
    // Only DataFileError is turned into a message; an exception of another type passes through to
    // the caller. A call that wrongly succeeds yields an empty string, which fails the prefix
    // check or comparison in the tests that use this.
    try {
        call();
    } catch (const DataFileError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

// Each test builds its file as text in memory, hands it to a parser with an invented file name,
// and checks either the values looked up or the message of the error. The rejection tests pair one
// defect with the message it must give, so wording, file name and line number are all part of what
// is fixed here. Only the last two tests touch the data built into the program.
class CatalogueReadersTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueGivesNamesByKeyStickerAndBackground()
    {
        const StickerCatalogue catalogue =
            StickerCatalogue::parse(catalogueText(GoodCatalogueRows), QStringLiteral("catalogue.tsv"));
        QCOMPARE(catalogue.name(QStringLiteral("Form2.Image3")), QStringLiteral("right arm, yellow glove"));
        QCOMPARE(catalogue.stickerName(3), QStringLiteral("right arm, yellow glove"));
        QCOMPARE(catalogue.stickerName(53), QStringLiteral("orange bulb nose"));
        QCOMPARE(catalogue.backgroundName(2), QStringLiteral("tomato"));
        QCOMPARE(catalogue.spokenName(3), QStringLiteral("arm"));
        QCOMPARE(catalogue.spokenName(53), QStringLiteral("nose"));
        // Number 2 exists as Form1.Image2, a background, but a sticker's number stands for a Form2
        // key, so nothing is found.
        QVERIFY(catalogue.spokenName(2).isEmpty());
        // A "-" in the name column and a key that is not in the table at all both give an empty
        // name, not an error.
        QVERIFY(catalogue.name(QStringLiteral("Form1.Image6")).isEmpty());
        QVERIFY(catalogue.name(QStringLiteral("Form2.Image99")).isEmpty());
        QVERIFY(catalogue.stickerName(2).isEmpty());
        QVERIFY(catalogue.backgroundName(1).isEmpty());
        // The backgrounds run from 1 to 4, so 0 and 5 are the nearest numbers outside on either
        // side.
        for (const int outside : {0, 5, -1})
            QVERIFY(catalogue.backgroundName(outside).isEmpty());
    }

    void catalogueGivesAnchorsOfStickersOnly()
    {
        const StickerCatalogue catalogue =
            StickerCatalogue::parse(catalogueText(GoodCatalogueRows), QStringLiteral("catalogue.tsv"));
        QCOMPARE(catalogue.anchor(3), QPoint(9, 10));
        // The 0 is a real coordinate and 43 is the last row of a picture 44 pixels high, so an
        // anchor on the very edge has to be accepted.
        QCOMPARE(catalogue.anchor(53), QPoint(0, 43));
        // No anchor is a state of its own, distinct from the point 0,0. Number 1 has no row, while
        // 2 and 6 are Form1 pictures that must not be taken for stickers.
        QVERIFY(!catalogue.anchor(1));
        QVERIFY(!catalogue.anchor(2));
        QVERIFY(!catalogue.anchor(6));
    }

    // The role gives the part of a face; the name's side narrows a sided part to the spot on that side.
    void catalogueGivesEachStickersPartAndSpots_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<FacePart>("part");
        QTest::addColumn<QList<SpotName>>("spots");
        // The tag joins role and name because several rows share a role; it is what tells them
        // apart in the test's output.
        const auto row = [](const char *role, const char *name, FacePart part, const QList<SpotName> &spots) {
            QTest::addRow("%s, %s", role, name) << QString::fromLatin1(role) << QString::fromLatin1(name) << part << spots;
        };
        row("sticker: arm", "left arm, frog hand", FacePart::Arms, {SpotName::LeftArm});
        row("sticker: arm", "right arm, frog hand", FacePart::Arms, {SpotName::RightArm});
        row("sticker: ear", "left ear", FacePart::Ears, {SpotName::LeftEar});
        row("sticker: ear", "right ear", FacePart::Ears, {SpotName::RightEar});
        row("sticker: eyebrow", "left eyebrow, thin", FacePart::Eyebrows, {SpotName::LeftEyebrow});
        row("sticker: eyebrow", "right eyebrow, thin", FacePart::Eyebrows, {SpotName::RightEyebrow});
        row("sticker: eye", "left eye, blue rim", FacePart::Eyes, {SpotName::LeftEye});
        row("sticker: eye", "right eye, blue rim", FacePart::Eyes, {SpotName::RightEye});
        // With no side in the name, both eye spots are offered, the left one first; the comparison
        // is of lists, so the order counts.
        row("sticker: eye", "round eye, big pupil", FacePart::Eyes, {SpotName::LeftEye, SpotName::RightEye});
        // "leftover" is no side.
        row("sticker: eye", "leftover eye", FacePart::Eyes, {SpotName::LeftEye, SpotName::RightEye});
        // A picture holding both eyes has a spot of its own and is not offered the two single-eye
        // spots or the nose.
        row("sticker: eyes and nose", "two eyes and a nose", FacePart::Eyes, {SpotName::Eyes});
        // A mouth has only one spot, so the word "left" in the name must not narrow anything; the
        // same goes for "right" in the nose below.
        row("sticker: mouth", "left-leaning smile", FacePart::Mouths, {SpotName::Mouth});
        row("sticker: nose", "right red nose", FacePart::Noses, {SpotName::Nose});
        row("sticker: nose and mouth", "nose and smile", FacePart::Noses, {SpotName::Nose});
    }

    void catalogueGivesEachStickersPartAndSpots()
    {
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(FacePart, part);
        QFETCH(QList<SpotName>, spots);
        // Number 7, the small valid anchor and the names in the data clash with none of the good
        // rows, so the role and the name alone decide the result.
        const QString row = QStringLiteral("Form2.Image7\t%1\t50x50\t1,1\t%2\tx").arg(role, name);
        const StickerCatalogue catalogue =
            StickerCatalogue::parse(catalogueText(GoodCatalogueRows + QStringList{row}), QStringLiteral("catalogue.tsv"));
        QCOMPARE(catalogue.facePart(7), part);
        QCOMPARE(catalogue.spots(7), spots);
    }

    void onlyStickersHaveAPartAndSpots()
    {
        const StickerCatalogue catalogue =
            StickerCatalogue::parse(catalogueText(GoodCatalogueRows), QStringLiteral("catalogue.tsv"));
        // This lookup has to succeed, or the empty answers below would also come from a catalogue
        // that never gives a part.
        QCOMPARE(catalogue.facePart(53), FacePart::Noses);
        for (const int number : {1, 2, 6, 0}) {
            QVERIFY(!catalogue.facePart(number));
            QVERIFY(catalogue.spots(number).isEmpty());
        }
    }

    void catalogueRejectsWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        const auto withRow = [](const char *tag, const QString &fields, const QString &problem) {
            const QString row = QString(fields).replace(QLatin1Char('|'), QLatin1Char('\t'));
            QTest::newRow(tag) << catalogueText(GoodCatalogueRows + QStringList{row})
                               << QStringLiteral("line 7: ") + problem;
        };
        QTest::newRow("no header") << QStringLiteral("# only a comment\n") << QStringLiteral("data.tsv: no header line");
        QTest::newRow("no anchor column") << QStringLiteral("key\trole\tnatural\tname\n")
                                          << QStringLiteral("data.tsv: line 1: the header needs the column \"anchor\"");
        QTest::newRow("no role column") << QStringLiteral("key\tnatural\tanchor\tname\n")
                                        << QStringLiteral("data.tsv: line 1: the header needs the column \"role\"");
        QTest::newRow("a column twice") << QStringLiteral("key\trole\tnatural\tanchor\tname\tname\n")
                                        << QStringLiteral("line 1: the header needs the column \"name\" once");
        withRow("a field missing", "Form2.Image1|sticker: arm|96x90|86,9|left arm", "5 fields where the header has 6");
        withRow("a sticker without a name", "Form2.Image1|sticker: arm|96x90|86,9|-|x", "Form2.Image1 needs a name");
        // An empty field, a "-" and a name with a space at its end are all refused with the same
        // message.
        withRow("an empty name", "Form2.Image1|sticker: arm|96x90|86,9||x", "Form2.Image1 needs a name");
        withRow("a padded name", "Form2.Image1|sticker: arm|96x90|86,9|left arm |x", "Form2.Image1 needs a name");
        withRow("a background without a name", "Form1.Image4|background 4|451x408|-|-|x", "Form1.Image4 needs a name");
        withRow("a name for the banner", "Form1.Image5|picture|33x29|-|banner|x",
                "Form1.Image5 is neither a sticker nor a background and takes no name");
        withRow("an anchor for a background", "Form1.Image4|background 4|451x408|1,1|pear|x",
                "Form1.Image4 is not a sticker and takes no anchor");
        // A sticker's "-" is read as a failed point, whereas for a background the same "-" is the
        // only value accepted.
        withRow("a sticker without an anchor", "Form2.Image1|sticker: arm|96x90|-|left arm|x",
                "anchor \"-\" is not X,Y in whole pixels");
        withRow("an anchor with a fraction", "Form2.Image1|sticker: arm|96x90|86.5,9|left arm|x", "anchor \"86.5,9\" is not X,Y");
        withRow("a negative anchor", "Form2.Image1|sticker: arm|96x90|-1,9|left arm|x", "anchor \"-1,9\" is not X,Y");
        // Columns of a picture 96 wide run from 0 to 95, so 96 is the first one outside; likewise
        // row 90 in the next case, with a height of 90.
        withRow("an anchor right of the picture", "Form2.Image1|sticker: arm|96x90|96,9|left arm|x",
                "the anchor 96,9 lies outside the picture");
        withRow("an anchor below the picture", "Form2.Image1|sticker: arm|96x90|0,90|left arm|x",
                "the anchor 0,90 lies outside the picture");
        withRow("a sticker that is no part of a face", "Form2.Image1|sticker: tail|96x90|86,9|left arm|x",
                "Form2.Image1 has the role \"sticker: tail\", which is no part of a face");
        withRow("a sticker without a role", "Form2.Image1|-|96x90|86,9|left arm|x",
                "Form2.Image1 has the role \"-\", which is no part of a face");
        withRow("no natural size", "Form2.Image1|sticker: arm|-|0,0|left arm|x", "the natural size is not WIDTHxHEIGHT");
        // The message names the earlier owner of the name as well, here the good row for
        // Form2.Image53, so both rows can be found.
        withRow("two stickers, one name", "Form2.Image1|sticker: arm|96x90|0,0|orange bulb nose|x",
                "Form2.Image1 has the name \"orange bulb nose\" of Form2.Image53");
        withRow("a sticker without a spoken name", "Form2.Image1|sticker: arm|96x90|86,9|left arm|-",
                "Form2.Image1 needs a spoken name");
        withRow("a padded spoken name", "Form2.Image1|sticker: arm|96x90|86,9|left arm| arm",
                "Form2.Image1 needs a spoken name");
        withRow("a spoken name for a background", "Form1.Image4|background 4|451x408|-|pear|pear",
                "Form1.Image4 is not a sticker and takes no spoken name");
        // The name differs from that of the first Form2.Image3 and the other fields are valid,
        // leaving the repeated key as the only defect.
        withRow("a key twice", "Form2.Image3|sticker: arm|96x90|9,10|left arm|x", "key Form2.Image3 appears twice");
    }

    void catalogueRejectsWhatItCannotUse()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const QString message = problemOf([&] { StickerCatalogue::parse(text, QStringLiteral("data.tsv")); });
        // An empty message, meaning the text was accepted, fails here. The expected problem may be
        // just part of the message, so the file name is checked separately.
        QVERIFY2(message.startsWith(QStringLiteral("data.tsv: ")), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
    }

    void spotsGiveEveryPlaceOfEachFigureInOneOrder()
    {
        const FigureSpots spots = FigureSpots::parse(spotsText(), QStringLiteral("spots.tsv"));
        for (int background = 1; background <= BackgroundCount; ++background) {
            const QList<FigureSpot> named = spots.spots(background);
            // The size is checked before the loop indexes the list, as a failed QCOMPARE leaves
            // the test function.
            QCOMPARE(named.size(), SpotCount);
            for (int index = 0; index < SpotCount; ++index) {
                const QPoint expected(200 + 10 * index, 100 + background);
                // The list must follow the order of SpotName's values, which is also the order in
                // which spotsText() writes the rows.
                QCOMPARE(named[index].name, SpotName(index));
                QCOMPARE(named[index].position, expected);
                QCOMPARE(spots.spot(background, SpotName(index)), expected);
            }
        }
        for (const int outside : {0, 5, -1}) {
            QVERIFY(spots.spots(outside).isEmpty());
            QVERIFY(!spots.spot(outside, SpotName::Nose));
        }
    }

    void spotsRejectWhatTheyCannotUse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        // Background 2's nose stands on line 18.
        const auto noseAs = [](const char *tag, const QString &fields, const QString &problem) {
            const QString row = QString(fields).replace(QLatin1Char('|'), QLatin1Char('\t'));
            QTest::newRow(tag) << spotsText(QStringLiteral("Form1.Image2\tnose\t250,102"), row) << problem;
        };
        QTest::newRow("no position column") << QStringLiteral("figure\tspot\n")
                                            << QStringLiteral("line 1: the header needs the column \"position\"");
        noseAs("a field missing", "Form1.Image2|nose", "line 18: 2 fields where the header has 3");
        noseAs("the initial background", "Form2.EcranTImage|nose|250,102",
               "line 18: \"Form2.EcranTImage\" is not one of the backgrounds Form1.Image1 to Form1.Image4");
        noseAs("a fifth figure", "Form1.Image5|nose|250,102", "line 18: \"Form1.Image5\" is not one of the backgrounds");
        noseAs("an unknown spot", "Form1.Image2|chin|250,102", "line 18: \"chin\" is not the name of a spot");
        noseAs("a spot in capitals", "Form1.Image2|Nose|250,102", "line 18: \"Nose\" is not the name of a spot");
        noseAs("a spot twice", "Form1.Image2|mouth|250,102", "line 19: Form1.Image2 has its mouth twice");
        noseAs("a position that is no point", "Form1.Image2|nose|250 102", "line 18: position \"250 102\" is not X,Y");
        // The scene is 829 by 578, so x = 829 and, in the next case, y = 578 are the first values
        // outside it.
        noseAs("a position right of the scene", "Form1.Image2|nose|829,102", "line 18: the nose lies outside the scene");
        noseAs("a position below the scene", "Form1.Image2|nose|250,578", "line 18: the nose lies outside the scene");
        // The row becomes a blank line, which must not be reported as a faulty row. An absent spot
        // belongs to no line, so the message gives the file and the figure only.
        QTest::newRow("a spot missing") << spotsText(QStringLiteral("Form1.Image4\tright arm\t300,104"), QString())
                                        << QStringLiteral("data.tsv: Form1.Image4 has no right arm");
    }

    void spotsRejectWhatTheyCannotUse()
    {
        QFETCH(QString, text);
        QFETCH(QString, problem);
        const QString message = problemOf([&] { FigureSpots::parse(text, QStringLiteral("data.tsv")); });
        QVERIFY2(message.startsWith(QStringLiteral("data.tsv: ")), qPrintable(message));
        QVERIFY2(message.contains(problem), qPrintable(message));
    }

    // The program carries both files and they read without error; what they hold is checked against the drawings
    // by the catalogue's own tests.
    void builtInDataReads()
    {
        // Both files are first read inside a check, so a data error is reported as a failure of
        // this line before the lookups below read them again.
        QVERIFY_THROWS_NO_EXCEPTION(StickerCatalogue::builtIn());
        QVERIFY_THROWS_NO_EXCEPTION(FigureSpots::builtIn());
        QVERIFY(!StickerCatalogue::builtIn().stickerName(1).isEmpty());
        QCOMPARE(FigureSpots::builtIn().spots(4).size(), SpotCount);
    }

    void aMissingBuiltInFileIsAClearError()
    {
        const QString path = QStringLiteral(":/tables/none.tsv");
        // The message carries the resource path in the place of the file name and no line number,
        // since there was nothing to read.
        QCOMPARE(problemOf([&] { TabSeparatedTable::readBuiltIn(path); }),
                 QStringLiteral(":/tables/none.tsv: the program carries no such data file"));
    }
};

// The readers need only text and points, so the tests run with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(CatalogueReadersTest)
#include "tst_catalogue_readers.moc"
