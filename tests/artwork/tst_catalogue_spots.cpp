// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The spots of each figure lie where a child would put the parts of a face, checked against the figure as the
// scene shows it: on the fruit, arms and ears at its sides, the parts in the order of a face, and the stickers
// they place on the fruit or reaching out from it.
#include "ShippedArtwork.h"
#include "Unit2.h"
#include "catalogue/Backgrounds.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"

#include <QTest>

#include <map>

using namespace pictavo;

namespace {

const QSize SceneSize(829, 578);
// The background as the scene centres it, inside it the frame's width, and the legs below the fruit.
const QRect Background(189, 85, 451, 408);
const QRect InsideFrame = Background.adjusted(4, 4, -4, -4);
const int LegsTop = Background.top() + 288;

// The hue of each fruit's body, its shadow and its highlight, and how far they spread.
struct FruitColour
{
    int hue;
    int spread;
};
const std::map<int, FruitColour> FruitColours{{1, {90, 10}}, {2, {4, 10}}, {3, {36, 12}}, {4, {44, 6}}};

QImage figureAsShown(int background)
{
    static std::map<int, QImage> figures;
    auto found = figures.find(background);
    if (found != figures.end())
        return found->second;
    TForm2 scene;
    scene.resize(SceneSize);
    scene.setAttribute(Qt::WA_DontShowOnScreen);
    scene.show();
    scene.EcranTImage->picture().readFromStore(backgroundKey(background));
    return figures[background] = scene.grab().toImage();
}

bool isWhite(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}

// On the fruit's own colours: not its outline, stem, leaf or calyx, nor the frame, the legs or the white panel.
bool isFruit(const QImage &figure, QPoint point, int background)
{
    if (!InsideFrame.contains(point) || point.y() >= LegsTop)
        return false;
    const QColor colour(figure.pixel(point));
    const FruitColour fruit = FruitColours.at(background);
    const int distance = std::abs(colour.hsvHue() - fruit.hue);
    return colour.hsvSaturation() >= 90 && colour.value() >= 90 && std::min(distance, 360 - distance) <= fruit.spread;
}

// Anything of the figure above its legs, outline and stem included.
bool isFigure(const QImage &figure, QPoint point)
{
    return InsideFrame.contains(point) && point.y() < LegsTop && !isWhite(figure.pixel(point));
}

QPoint spotOf(int background, SpotName name)
{
    const std::optional<QPoint> spot = FigureSpots::builtIn().spot(background, name);
    if (!spot)
        qFatal("background %d has no spots", background);
    return *spot;
}

QString backgroundRowName(int background)
{
    return StickerCatalogue::builtIn().backgroundName(background);
}

// The share of the sticker's drawn pixels that lie over the figure when a spot places it.
double shareOnFigure(int number, int background, SpotName spot)
{
    const QImage sticker = artworktest::renderedPicture(QStringLiteral("Form2.Image%1").arg(number));
    const QPoint topLeft = spotOf(background, spot) - *StickerCatalogue::builtIn().anchor(number);
    const QImage figure = figureAsShown(background);
    int drawn = 0;
    int onFigure = 0;
    for (int y = 0; y < sticker.height(); ++y) {
        for (int x = 0; x < sticker.width(); ++x) {
            if (qAlpha(sticker.pixel(x, y)) < 128)
                continue;
            ++drawn;
            onFigure += isFigure(figure, topLeft + QPoint(x, y));
        }
    }
    return double(onFigure) / drawn;
}

void addBackgroundRows()
{
    QTest::addColumn<int>("background");
    for (int background = 1; background <= BackgroundCount; ++background)
        QTest::newRow(qPrintable(backgroundRowName(background))) << background;
}

} // namespace

class CatalogueSpotsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySpotLiesOnItsFiguresFruit_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<SpotName>("spot");
        for (int background = 1; background <= BackgroundCount; ++background) {
            for (const FigureSpot &spot : FigureSpots::builtIn().spots(background)) {
                const QString spotText = FigureSpots::text(spot.name);
                QTest::addRow("%s, %s", qPrintable(backgroundRowName(background)), qPrintable(spotText))
                    << background << spot.name;
            }
        }
    }

    void everySpotLiesOnItsFiguresFruit()
    {
        QFETCH(int, background);
        QFETCH(SpotName, spot);
        const QPoint position = spotOf(background, spot);
        const QColor colour(figureAsShown(background).pixel(position));
        QVERIFY2(isFruit(figureAsShown(background), position, background),
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(colour.name()).arg(position.x()).arg(position.y())));
    }

    // An arm or an ear grows from the outline: white lies a few pixels outwards, the fruit goes on inwards.
    void armsAndEarsLieJustInsideTheFruitsSides_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<SpotName>("spot");
        QTest::addColumn<int>("outwards");
        for (int background = 1; background <= BackgroundCount; ++background) {
            const QString fruit = backgroundRowName(background);
            for (const auto &[spot, outwards] : {std::pair{SpotName::LeftArm, -1}, std::pair{SpotName::RightArm, 1},
                                                 std::pair{SpotName::LeftEar, -1}, std::pair{SpotName::RightEar, 1}}) {
                QTest::addRow("%s, %s", qPrintable(fruit), qPrintable(FigureSpots::text(spot)))
                    << background << spot << outwards;
            }
        }
    }

    void armsAndEarsLieJustInsideTheFruitsSides()
    {
        QFETCH(int, background);
        QFETCH(SpotName, spot);
        QFETCH(int, outwards);
        const QImage figure = figureAsShown(background);
        const QPoint position = spotOf(background, spot);
        int toWhite = 1;
        while (toWhite <= 12 && !isWhite(figure.pixel(position + QPoint(outwards * toWhite, 0))))
            ++toWhite;
        QVERIFY2(toWhite <= 12, "the fruit goes on outwards");
        for (int inwards = 1; inwards <= 40; ++inwards)
            QVERIFY2(isFigure(figure, position - QPoint(outwards * inwards, 0)), "the fruit ends inwards");
    }

    void partsLieInTheOrderOfAFace_data() { addBackgroundRows(); }

    void partsLieInTheOrderOfAFace()
    {
        QFETCH(int, background);
        const auto at = [background](SpotName name) { return spotOf(background, name); };
        const auto between = [](int value, int first, int last) { return value > first && value < last; };
        const QPoint leftEye = at(SpotName::LeftEye);
        const QPoint rightEye = at(SpotName::RightEye);
        const QPoint eyes = at(SpotName::Eyes);
        const QPoint nose = at(SpotName::Nose);
        const QPoint mouth = at(SpotName::Mouth);

        QVERIFY(leftEye.x() < rightEye.x());
        QVERIFY(at(SpotName::LeftEyebrow).x() < at(SpotName::RightEyebrow).x());
        QVERIFY(at(SpotName::LeftEar).x() < leftEye.x() && rightEye.x() < at(SpotName::RightEar).x());
        QVERIFY(at(SpotName::LeftArm).x() < leftEye.x() && rightEye.x() < at(SpotName::RightArm).x());
        // Each eyebrow just above its eye.
        for (const auto &[eyebrow, eye] : {std::pair{at(SpotName::LeftEyebrow), leftEye},
                                           std::pair{at(SpotName::RightEyebrow), rightEye}}) {
            QVERIFY(between(eye.y() - eyebrow.y(), 15, 45));
            QVERIFY(std::abs(eye.x() - eyebrow.x()) <= 10);
        }
        // A pair of eyes where the two eyes are; nose and mouth below, between them.
        QVERIFY(std::abs(2 * eyes.y() - leftEye.y() - rightEye.y()) <= 4);
        QVERIFY(between(eyes.x(), leftEye.x(), rightEye.x()));
        QVERIFY(eyes.y() < nose.y() && nose.y() < mouth.y());
        QVERIFY(between(nose.x(), leftEye.x(), rightEye.x()) && between(mouth.x(), leftEye.x(), rightEye.x()));
        // Ears at the sides above the arms; arms below the eyes.
        QVERIFY(at(SpotName::LeftEar).y() < at(SpotName::LeftArm).y());
        QVERIFY(at(SpotName::RightEar).y() < at(SpotName::RightArm).y());
        QVERIFY(at(SpotName::LeftArm).y() > leftEye.y() && at(SpotName::RightArm).y() > rightEye.y());
    }

    // Every sticker laid on each spot it is made for, on every figure: eyes, eyebrows, noses and mouths stay on
    // the figure, whichever of them a child picks; arms and ears reach out from it, partly on it, mostly beside it.
    void stickersOnTheirSpotsSitOnTheFigureAsTheirKindDoes_data()
    {
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("number");
        QTest::addColumn<SpotName>("spot");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        for (int background = 1; background <= BackgroundCount; ++background) {
            for (const StickerPlace &place : stickerPlaces()) {
                for (const SpotName spot : StickerCatalogue::builtIn().spots(place.number)) {
                    const bool reachesOut = spot == SpotName::LeftArm || spot == SpotName::RightArm
                        || spot == SpotName::LeftEar || spot == SpotName::RightEar;
                    QTest::addRow("%s, Image%d on the %s", qPrintable(backgroundRowName(background)), place.number,
                                  qPrintable(FigureSpots::text(spot)))
                        << background << place.number << spot << (reachesOut ? 0.03 : 0.9) << (reachesOut ? 0.5 : 1.0);
                }
            }
        }
    }

    void stickersOnTheirSpotsSitOnTheFigureAsTheirKindDoes()
    {
        QFETCH(int, background);
        QFETCH(int, number);
        QFETCH(SpotName, spot);
        QFETCH(double, least);
        QFETCH(double, most);
        const double share = shareOnFigure(number, background, spot);
        QVERIFY2(share >= least && share <= most, qPrintable(QStringLiteral("%1 % on the figure").arg(share * 100)));
    }
};

QTEST_MAIN(CatalogueSpotsTest)
#include "tst_catalogue_spots.moc"
