// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The portrait: what the scene shows inside the background's frame, drawn from the picture's state alone, at the
// screen's size and sharp at twice it; stickers in the trays are not in it.
#include "PixelComparison.h"
#include "Unit2.h"
#include "state/Portrait.h"

#include <QPainter>
#include <QTest>

using namespace pictavo;
using testsupport::largestChannelDifference;

namespace {

const QSize SceneSize(829, 578);

std::size_t indexOf(int number)
{
    for (std::size_t index = 0; index < stickerPlaces().size(); ++index) {
        if (stickerPlaces()[index].number == number)
            return index;
    }
    qFatal("no sticker Image%d", number);
}

// A few faces: stickers on the figure, over each other and across each edge of the frame.
SceneState faceOn(int background)
{
    SceneState state = SceneState::start(static_cast<std::uint8_t>(background));
    state.background = background;
    state.stickers[indexOf(12)] = {330, 210};   // eyes
    state.stickers[indexOf(13)] = {385, 205};
    state.stickers[indexOf(47)] = {350, 260};   // nose, over the eyes' corner
    state.stickers[indexOf(48)] = {360, 250};   // a mouth, later in the stack than the nose and so over it
    state.stickers[indexOf(1)] = {140, 260};    // an arm across the left edge
    state.stickers[indexOf(10)] = {610, 460};   // an ear across the bottom-right corner
    state.stickers[indexOf(41)] = {380, 70};    // eyebrows across the top edge
    state.stickers[indexOf(6)] = {560, 200};    // across the right edge
    return state;
}

// The scene in the main window's client area, showing the state.
std::unique_ptr<TForm2> sceneShowing(const SceneState &state)
{
    auto scene = std::make_unique<TForm2>();
    scene->resize(SceneSize);
    scene->setAttribute(Qt::WA_DontShowOnScreen);
    scene->show();
    scene->EcranTImage->picture().readFromStore(backgroundKey(state.background));
    scene->placeStickers(state.stickers);
    return scene;
}

// What the scene paints inside the frame, at `scale` device pixels per scene pixel.
QImage sceneInsideTheFrame(TForm2 &scene, int scale)
{
    QImage image(Portrait::Frame.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::red);
    scene.render(&image, QPoint(0, 0), QRegion(Portrait::Frame));
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(SceneState)

class PortraitTest : public QObject
{
    Q_OBJECT

private slots:
    // The same pixels as the scene, drawn at the screen's resolution or at twice it; the label and the focus ring,
    // which are not part of the picture, lie outside the frame.
    void thePortraitIsWhatTheSceneShowsInsideTheFrame_data()
    {
        QTest::addColumn<SceneState>("state");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            QTest::addRow("a new scene, x%d", scale) << SceneState::start(1) << scale;
            QTest::addRow("a face on the apple, x%d", scale) << faceOn(1) << scale;
            QTest::addRow("a face on the pear, x%d", scale) << faceOn(4) << scale;
        }
        QTest::addRow("a face on the pumpkin, x3") << faceOn(3) << 3;
    }

    void thePortraitIsWhatTheSceneShowsInsideTheFrame()
    {
        QFETCH(SceneState, state);
        QFETCH(int, scale);
        const Portrait portrait;
        const auto scene = sceneShowing(state);
        QCOMPARE(scene->stickerPositions(), state.stickers);
        const QImage drawn = portrait.image(state, scale);
        QCOMPARE(drawn.size(), Portrait::Frame.size() * scale);
        QCOMPARE(largestChannelDifference(drawn, sceneInsideTheFrame(*scene, scale)), 0);
    }

    // The stickers of a new scene all lie in the trays: moving them anywhere else outside the frame changes
    // nothing, while one moved into the frame shows.
    void stickersOutsideTheFrameAreNotInIt()
    {
        const Portrait portrait;
        const SceneState start = SceneState::start(1);
        SceneState faraway = start;
        for (QPoint &topLeft : faraway.stickers)
            topLeft = {-500, 900};
        QCOMPARE(largestChannelDifference(portrait.image(start, 2), portrait.image(faraway, 2)), 0);
        SceneState oneIn = start;
        oneIn.stickers[indexOf(47)] = {300, 300};
        QVERIFY(largestChannelDifference(portrait.image(start, 2), portrait.image(oneIn, 2)) > 100);
    }

    // Into any painter and any rectangle: the target is filled exactly, and nothing outside it is touched.
    void theTargetIsFilledAndNothingElse()
    {
        const Portrait portrait;
        const SceneState state = faceOn(2);
        QImage canvas = testsupport::stripedCanvas(QSize(1000, 900), QImage::Format_RGB32);
        const QImage before = canvas;
        const QRect target(40, 30, 902, 816);
        {
            QPainter painter(&canvas);
            portrait.draw(painter, target, state);
        }
        QCOMPARE(largestChannelDifference(canvas.copy(target), portrait.image(state, 2)), 0);
        QImage outside = canvas;
        QPainter(&outside).drawImage(target.topLeft(), before.copy(target));
        QCOMPARE(largestChannelDifference(outside, before), 0);
    }

    void theFittedRectangleIsCentredAndAsLargeAsTheAreaAllows_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("fitted");
        QTest::newRow("the frame's own size") << QRectF(0, 0, 451, 408) << QRectF(0, 0, 451, 408);
        QTest::newRow("a tall page: full width, centred vertically")
            << QRectF(0, 0, 902, 2000) << QRectF(0, 1000 - 408, 902, 816);
        QTest::newRow("a wide page: full height, centred horizontally")
            << QRectF(10, 20, 3000, 408) << QRectF(10 + 1500 - 225.5, 20, 451, 408);
        QTest::newRow("smaller than the frame") << QRectF(0, 0, 45.1, 100) << QRectF(0, 50 - 20.4, 45.1, 40.8);
    }

    void theFittedRectangleIsCentredAndAsLargeAsTheAreaAllows()
    {
        QFETCH(QRectF, area);
        QFETCH(QRectF, fitted);
        const QRectF result = Portrait::fittedInto(area);
        QVERIFY2(qAbs(result.left() - fitted.left()) < 1e-9 && qAbs(result.top() - fitted.top()) < 1e-9
                     && qAbs(result.width() - fitted.width()) < 1e-9
                     && qAbs(result.height() - fitted.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(result.left()).arg(result.top()).arg(result.width())
                                .arg(result.height())));
    }
};

QTEST_MAIN(PortraitTest)
#include "tst_portrait.moc"
