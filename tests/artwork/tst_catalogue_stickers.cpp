// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every sticker's name and anchor agree with its drawing: each has a name of its own, a left part has its right
// partner, and each anchor lies on the part of the drawing that its kind of sticker is placed by.
#include "ShippedArtwork.h"
#include "catalogue/Backgrounds.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"

#include <QSet>
#include <QTest>

using namespace pictavo;
using pictavo::artwork::CatalogueEntry;

namespace {

const CatalogueEntry &entryOf(int number)
{
    const CatalogueEntry *entry = artworktest::shippedCatalogue().find(stickerKey(number));
    if (entry == nullptr)
        qFatal("the catalogue has no row for sticker %d", number);
    return *entry;
}

// A pixel the drawing covers, not one of the see-through pixels around it.
bool isDrawn(const QImage &image, QPoint point)
{
    return image.rect().contains(point) && qAlpha(image.pixel(point)) >= 128;
}

QRect drawnBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDrawn(image, {x, y}))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Within the middle third of the span, as a centre is.
bool inMiddleThird(int value, int first, int last)
{
    const double third = (last - first) / 3.0;
    return value >= first + third && value <= last - third;
}

enum class Side { Left, Right, Neither };

Side sideNamed(const QString &name)
{
    if (name.startsWith(QLatin1String("left ")))
        return Side::Left;
    if (name.startsWith(QLatin1String("right ")))
        return Side::Right;
    return Side::Neither;
}

QString describe(QPoint point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

void addStickerRows()
{
    QTest::addColumn<int>("number");
    for (const StickerPlace &place : stickerPlaces())
        QTest::newRow(qPrintable(stickerKey(place.number))) << place.number;
}

} // namespace

class CatalogueStickersTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStickerAndBackgroundHasANameOfItsOwn()
    {
        const StickerCatalogue &catalogue = StickerCatalogue::builtIn();
        QSet<QString> stickerNames;
        for (const StickerPlace &place : stickerPlaces()) {
            const QString name = catalogue.stickerName(place.number);
            QVERIFY2(!name.isEmpty(), qPrintable(stickerKey(place.number)));
            stickerNames.insert(name);
        }
        QCOMPARE(stickerNames.size(), StickerCount);
        QSet<QString> fruits;
        for (int background = 1; background <= BackgroundCount; ++background)
            fruits.insert(catalogue.backgroundName(background));
        QCOMPARE(fruits.size(), BackgroundCount);
        QVERIFY(!fruits.contains(QString()));
    }

    // Arms, ears and eyebrows go on one side of the face, so their names say which; "left X" and "right X" are
    // the two halves of one drawing.
    void sidedNamesComeInPairsOfOneDrawing_data() { addStickerRows(); }

    void sidedNamesComeInPairsOfOneDrawing()
    {
        QFETCH(int, number);
        const StickerCatalogue &catalogue = StickerCatalogue::builtIn();
        const QString name = catalogue.stickerName(number);
        const CatalogueEntry &entry = entryOf(number);
        const Side side = sideNamed(name);
        const bool sided = entry.role == QLatin1String("sticker: arm") || entry.role == QLatin1String("sticker: ear")
            || entry.role == QLatin1String("sticker: eyebrow");
        if (sided)
            QVERIFY2(side != Side::Neither, qPrintable(name));
        if (side == Side::Neither)
            return;
        const QString partnerName = side == Side::Left ? QStringLiteral("right ") + name.mid(5)
                                                       : QStringLiteral("left ") + name.mid(6);
        int partners = 0;
        for (const StickerPlace &place : stickerPlaces()) {
            if (catalogue.stickerName(place.number) != partnerName)
                continue;
            ++partners;
            QCOMPARE(entryOf(place.number).sources, entry.sources);
            QCOMPARE(entryOf(place.number).role, entry.role);
        }
        QVERIFY2(partners == 1, qPrintable(QStringLiteral("no single \"%1\"").arg(partnerName)));
    }

    void everyStickerHasAnAnchorInsideItsPicture_data() { addStickerRows(); }

    void everyStickerHasAnAnchorInsideItsPicture()
    {
        QFETCH(int, number);
        const std::optional<QPoint> anchor = StickerCatalogue::builtIn().anchor(number);
        QVERIFY(anchor);
        const QImage picture = artworktest::renderedPicture(stickerKey(number));
        QCOMPARE(picture.size(), entryOf(number).natural);
        QVERIFY2(picture.rect().contains(*anchor), qPrintable(describe(*anchor)));
    }

    // The shoulder end of an arm, the inner edge of an ear, the middle of an eyebrow's lower edge, the centre of
    // an eye, a nose or a mouth.
    void anchorLiesOnThePartItsKindIsPlacedBy_data() { addStickerRows(); }

    void anchorLiesOnThePartItsKindIsPlacedBy()
    {
        QFETCH(int, number);
        const QPoint anchor = StickerCatalogue::builtIn().anchor(number).value_or(QPoint(-1, -1));
        const QString name = StickerCatalogue::builtIn().stickerName(number);
        const QString role = entryOf(number).role;
        const QImage picture = artworktest::renderedPicture(stickerKey(number));
        const QRect drawn = drawnBounds(picture);
        const Side side = sideNamed(name);
        const QString where = describe(anchor);

        if (role == QLatin1String("sticker: arm")) {
            // A left arm reaches out to the left from a shoulder at its right end, a right arm the other way.
            QVERIFY2(isDrawn(picture, anchor), qPrintable(where));
            if (side == Side::Left) {
                QVERIFY2(anchor.x() >= picture.width() * 3 / 4, qPrintable(where));
                QVERIFY2(drawn.right() - anchor.x() <= 12, qPrintable(where));
            } else {
                QVERIFY2(anchor.x() <= picture.width() / 4, qPrintable(where));
                QVERIFY2(anchor.x() - drawn.left() <= 12, qPrintable(where));
            }
        } else if (role == QLatin1String("sticker: ear")) {
            // A left ear meets the head with its right edge, a right ear with its left edge.
            QVERIFY2(isDrawn(picture, anchor), qPrintable(where));
            const int step = side == Side::Left ? 1 : -1;
            int edge = anchor.x();
            while (isDrawn(picture, {edge + step, anchor.y()}))
                edge += step;
            QVERIFY2(std::abs(edge - anchor.x()) <= 3, qPrintable(where));
            QVERIFY2(side == Side::Left ? anchor.x() > drawn.center().x() : anchor.x() < drawn.center().x(),
                     qPrintable(where));
            QVERIFY2(inMiddleThird(anchor.y(), drawn.top(), drawn.bottom()), qPrintable(where));
        } else if (role == QLatin1String("sticker: eyebrow")) {
            QCOMPARE(anchor.y(), picture.height() - 1);
            QVERIFY2(std::abs(2 * anchor.x() - (picture.width() - 1)) <= 2, qPrintable(where));
        } else if (role == QLatin1String("sticker: eye") || role == QLatin1String("sticker: nose")
                   || role == QLatin1String("sticker: mouth")) {
            // Eyes and noses are filled shapes; a smile line is drawn round its centre, not on it.
            if (role != QLatin1String("sticker: mouth"))
                QVERIFY2(isDrawn(picture, anchor), qPrintable(where));
            QVERIFY2(inMiddleThird(anchor.x(), drawn.left(), drawn.right()), qPrintable(where));
            QVERIFY2(inMiddleThird(anchor.y(), drawn.top(), drawn.bottom()), qPrintable(where));
        } else if (role == QLatin1String("sticker: eyes and nose") || role == QLatin1String("sticker: nose and mouth")) {
            // Placed by their upper part: midway between the eyes above the nose, the nose above the mouth.
            QVERIFY2(inMiddleThird(anchor.x(), drawn.left(), drawn.right()), qPrintable(where));
            QVERIFY2(anchor.y() < drawn.center().y(), qPrintable(where));
            if (role == QLatin1String("sticker: nose and mouth"))
                QVERIFY2(isDrawn(picture, anchor), qPrintable(where));
        } else {
            QFAIL(qPrintable(QStringLiteral("no anchor rule for \"%1\"").arg(role)));
        }
    }
};

QTEST_MAIN(CatalogueStickersTest)
#include "tst_catalogue_stickers.moc"
