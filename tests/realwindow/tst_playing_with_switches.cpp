// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The real program with --scan=two, driven with Space and Enter alone as a switch interface sends them: a face of
// two eyes, a nose, a mouth and two arms on each of the four figures, reached through the toolbar group's Clean Up
// and Change cartoon. Each sticker shows on screen with its anchor on its spot and no longer in its tray; the
// screenshots are kept in the build tree to be looked at.
#include "PictureStore.h"
#include "StoredPictureRecord.h"
#include "ToyProcess.h"
#include "catalogue/Backgrounds.h"
#include "catalogue/FigureSpots.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"

#include <QDir>
#include <QPainter>
#include <QRegion>
#include <QTest>

#include <algorithm>

using namespace pictavo;
using namespace realwindow;

namespace {

struct Placement
{
    int number;  // ImageN
    SpotName spot;
};

struct Face
{
    int background;
    std::vector<Placement> placements;
};

// A different face on each figure, as a child would pick them; the round eyes of the pear fit either side.
const std::vector<Face> Faces{
    {1, {{20, SpotName::LeftEye}, {21, SpotName::RightEye}, {49, SpotName::Nose}, {41, SpotName::Mouth},
         {1, SpotName::LeftArm}, {3, SpotName::RightArm}}},
    {2, {{30, SpotName::LeftEye}, {31, SpotName::RightEye}, {47, SpotName::Nose}, {44, SpotName::Mouth},
         {4, SpotName::LeftArm}, {5, SpotName::RightArm}}},
    {3, {{26, SpotName::LeftEye}, {27, SpotName::RightEye}, {52, SpotName::Nose}, {46, SpotName::Mouth},
         {6, SpotName::LeftArm}, {7, SpotName::RightArm}}},
    {4, {{39, SpotName::LeftEye}, {40, SpotName::RightEye}, {50, SpotName::Nose}, {45, SpotName::Mouth},
         {9, SpotName::LeftArm}, {8, SpotName::RightArm}}},
};

// The groups' order: the six parts of a face, then the toolbar.
constexpr int ToolbarGroup = FacePartCount;

QStringList spaces(int count)
{
    return QStringList(count, QStringLiteral("space"));
}

// Space to the sticker's group, Enter, Space to the sticker, Enter, Space to the spot, Enter.
QStringList keysPlacing(const Placement &placement)
{
    const StickerCatalogue &catalogue = StickerCatalogue::builtIn();
    const FacePart part = *catalogue.facePart(placement.number);
    int withinGroup = 0;
    for (const StickerPlace &place : stickerPlaces()) {
        if (place.number == placement.number)
            break;
        withinGroup += catalogue.facePart(place.number) == part;
    }
    const int spot = int(catalogue.spots(placement.number).indexOf(placement.spot));
    if (spot < 0)
        qFatal("Image%d is not made for that spot", placement.number);
    return spaces(int(part)) + QStringList{"Return"} + spaces(withinGroup) + QStringList{"Return"} + spaces(spot)
           + QStringList{"Return"};
}

// The toolbar group, then the button: Change cartoon is the first, Clean Up the second.
QStringList keysPressing(int button)
{
    return spaces(ToolbarGroup) + QStringList{"Return"} + spaces(button) + QStringList{"Return"};
}

void send(const ToyProcess &toy, const QStringList &keys)
{
    xdotool(QStringList{"key", "--window", toy.window(), "--delay", "30"} + keys);
}

QImage picture(const QString &key)
{
    const auto record = pictureStore().record(key);
    if (!record)
        qFatal("the program carries no picture %s", qPrintable(key));
    const auto drawn = readStoredPicture(*record);
    QImage image(drawn->naturalSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawn->draw(painter, image.rect());
    return image;
}

// The share of the sticker's solid coloured pixels that the screen shows, unchanged, with the sticker's top-left
// corner there. Edges blend with whatever lies below, and white parts (the inside of a mouth) look like the empty
// scene: both are left out, and so is whatever lies under what covers the sticker.
double shareShownAt(const QImage &shot, const QImage &sticker, QPoint topLeft, const QRegion &covered = {})
{
    int solid = 0;
    int shown = 0;
    for (int y = 0; y < sticker.height(); ++y) {
        for (int x = 0; x < sticker.width(); ++x) {
            const QRgb pixel = sticker.pixel(x, y);
            const QPoint at = topLeft + QPoint(x, y);
            if (qAlpha(pixel) < 255 || std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 200
                || covered.contains(at))
                continue;
            ++solid;
            shown += shot.rect().contains(at) && (shot.pixel(at) & 0xFFFFFF) == (pixel & 0xFFFFFF);
        }
    }
    return solid ? double(shown) / solid : 0;
}

QPoint placeOf(const Placement &placement, int background)
{
    return *FigureSpots::builtIn().spot(background, placement.spot) - *StickerCatalogue::builtIn().anchor(placement.number);
}

QPoint trayOf(int number)
{
    for (const StickerPlace &place : stickerPlaces()) {
        if (place.number == number)
            return place.topLeft;
    }
    qFatal("no sticker Image%d", number);
}

// What lies over a sticker of the face: every sticker later in the stacking order, wherever it lies now, and the
// rings round the arms, which the highlight is on once a face is done.
QRegion coverOf(const Placement &placement, const Face &face)
{
    const auto placeNow = [&face](const StickerPlace &place) {
        for (const Placement &placed : face.placements) {
            if (placed.number == place.number)
                return QRect(placeOf(placed, face.background), place.size);
        }
        return QRect(place.topLeft, place.size);
    };
    QRegion covered;
    bool later = false;
    for (const StickerPlace &place : stickerPlaces()) {
        const QRect rect = placeNow(place);
        if (later)
            covered += rect;
        if (StickerCatalogue::builtIn().facePart(place.number) == FacePart::Arms)
            covered += QRegion(rect.adjusted(-4, -4, 4, 4)) - rect;
        later = later || place.number == placement.number;
    }
    return covered;
}

// A point of the fruit that neither the faces nor the rings round the arms cover: where the left eyebrow would go.
bool showsFigure(const QImage &shot, int background)
{
    static const QPoint BackgroundTopLeft(189, 85);
    const QPoint probe = *FigureSpots::builtIn().spot(background, SpotName::LeftEyebrow);
    return (shot.pixel(probe) & 0xFFFFFF) == (picture(backgroundKey(background)).pixel(probe - BackgroundTopLeft) & 0xFFFFFF);
}

} // namespace

class PlayingWithSwitchesTest : public QObject
{
    Q_OBJECT

private slots:
    void aFaceOnEveryFigureWithSpaceAndEnterAlone()
    {
        ToyProcess toy;
        QVERIFY(toy.start({"--scan=two"}));
        xdotool({"windowfocus", "--sync", toy.window()});
        const QImage start = toy.screenshot();
        QDir().mkpath(QStringLiteral(PICTAVO_SCREENSHOTS));
        for (const Face &face : Faces) {
            const QString fruit = StickerCatalogue::builtIn().backgroundName(face.background);
            if (face.background != 1) {
                // Clean Up brings the apple back with every sticker in its tray; Change cartoon then shows the
                // next figure, as the toy keeps counting from the last one chosen.
                send(toy, keysPressing(1));
                QTRY_COMPARE_WITH_TIMEOUT(toy.screenshot(), start, 15000);
                send(toy, keysPressing(0));
                QTRY_VERIFY2_WITH_TIMEOUT(showsFigure(toy.screenshot(), face.background), qPrintable(fruit), 15000);
            }
            QStringList keys;
            for (const Placement &placement : face.placements)
                keys << keysPlacing(placement);
            send(toy, keys);
            const auto shownAtItsSpot = [&face](const QImage &shot, const Placement &placement) {
                return shareShownAt(shot, picture(QStringLiteral("Form2.Image%1").arg(placement.number)),
                                    placeOf(placement, face.background), coverOf(placement, face));
            };
            // The keys are handled in order: once the last sticker shows, the face is done. The screenshot is
            // kept either way.
            QImage shot;
            const bool done = QTest::qWaitFor([&] {
                shot = toy.screenshot();
                return shownAtItsSpot(shot, face.placements.back()) > 0.9;
            }, 15000);
            QVERIFY(shot.save(QStringLiteral(PICTAVO_SCREENSHOTS "/face-on-the-%1.png").arg(fruit)));
            QVERIFY2(done, qPrintable(fruit));
            QVERIFY(showsFigure(shot, face.background));
            for (const Placement &placement : face.placements) {
                const QString what = QStringLiteral("%1, Image%2").arg(fruit).arg(placement.number);
                const double atSpot = shownAtItsSpot(shot, placement);
                QVERIFY2(atSpot > 0.9, qPrintable(QStringLiteral("%1: %2 %").arg(what).arg(atSpot * 100)));
                const QImage sticker = picture(QStringLiteral("Form2.Image%1").arg(placement.number));
                QVERIFY2(shareShownAt(shot, sticker, trayOf(placement.number)) < 0.2, qPrintable(what));
            }
        }
    }
};

QTEST_MAIN(PlayingWithSwitchesTest)
#include "tst_playing_with_switches.moc"
