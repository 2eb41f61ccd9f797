// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The image-control rules: auto-size, centring with truncation, what shows beneath, clipping and repaint requests.
#include "ImageControl.h"
#include "MetafileBuilder.h"
#include "Picture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

// An opaque picture of a chosen size that fills its destination with one colour.
class SolidPicture final : public Picture
{
public:
    // The size is taken unchecked, which lets tests build pictures with a zero or negative side.
    explicit SolidPicture(QSize size, bool transparent = false) : m_size(size), m_transparent(transparent) {}
    QSize naturalSize() const override { return m_size; }
    bool isTransparent() const override { return m_transparent; }
    // Holds even for a size of 0 x 0, so in the auto-size test the size that this picture reports
    // is what must keep the control unchanged.
    bool isEmpty() const override { return false; }
    // Fills whatever rectangle it is given, without regard to m_size or to the control's bounds.
    // Any cut at the control's edge therefore has to come from ImageControl.
    void draw(QPainter &painter, const QRect &destination) const override { painter.fillRect(destination, Qt::red); }
    // The class holds just two plain values, so a copy does for sharing.
    std::unique_ptr<Picture> share() const override { return std::make_unique<SolidPicture>(*this); }

private:
    QSize m_size;
    bool m_transparent;
};

} // namespace

// Each painting test fills its image with a colour that its picture does not use, so pixels the
// control left alone can be told from painted ones. A painter is ended before the image is read.
class ImageControlTest : public QObject
{
    Q_OBJECT

private slots:
    void centringTruncatesTowardZero_data()
    {
        QTest::addColumn<QSize>("control");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPoint>("expected");
        // (829 - 451) / 2 = 189 and (578 - 408) / 2 = 85. The next row makes both differences odd,
        // 379 and 171, and the halves must be dropped.
        QTest::newRow("background in the scene") << QSize(829, 578) << QSize(451, 408) << QPoint(189, 85);
        QTest::newRow("one pixel wider control") << QSize(830, 579) << QSize(451, 408) << QPoint(189, 85);
        // (10 - 13) / 2 is -1.5 and must become -1; rounding down, as a right shift would, gives
        // -2. The next row has an even difference, -4, where both ways agree on -2.
        QTest::newRow("picture 3 wider than control") << QSize(10, 10) << QSize(13, 13) << QPoint(-1, -1);
        QTest::newRow("picture 4 wider than control") << QSize(10, 10) << QSize(14, 14) << QPoint(-2, -2);
        QTest::newRow("same size") << QSize(96, 90) << QSize(96, 90) << QPoint(0, 0);
    }

    void centringTruncatesTowardZero()
    {
        QFETCH(QSize, control);
        QFETCH(QSize, picture);
        QFETCH(QPoint, expected);
        // Centring moves the picture but does not scale it: the rectangle keeps the picture's size
        // even when it is larger than the control.
        QCOMPARE(pictureDestination(control, picture, true), QRect(expected, picture));
        QCOMPARE(pictureDestination(control, picture, false), QRect(QPoint(0, 0), picture));
    }

    void autoSizeTakesTheNaturalSizeOnlyWhenBothSidesArePositive_data()
    {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("auto-size") << true << QSize(96, 90) << QSize(96, 90);
        QTest::newRow("auto-size off") << false << QSize(96, 90) << QSize(33, 29);
        // One positive side is not enough. Taking this size would shrink the control to no width
        // at all, so it keeps its 33 x 29.
        QTest::newRow("zero width") << true << QSize(0, 90) << QSize(33, 29);
        QTest::newRow("empty picture") << true << QSize(0, 0) << QSize(33, 29);
        QTest::newRow("negative size") << true << QSize(-1, -1) << QSize(33, 29);
    }

    void autoSizeTakesTheNaturalSizeOnlyWhenBothSidesArePositive()
    {
        QFETCH(bool, autoSize);
        QFETCH(QSize, natural);
        QFETCH(QSize, expected);
        ImageControl control(QRect(36, 224, 33, 29), {.autoSize = autoSize, .center = false});
        const SolidPicture picture(natural);
        control.picture().assign(&picture);
        // The assignment alone must resize the control, and its top-left corner has to stay at
        // (36, 224) in each row.
        QCOMPARE(control.geometry(), QRect(QPoint(36, 224), expected));
    }

    // Painting an image control draws its picture and nothing else: whatever was painted beneath shows wherever
    // the picture leaves the control's rectangle free, around a vector picture's shapes as well.
    void whatLiesBeneathShowsWhereThePictureDrawsNothing_data()
    {
        QTest::addColumn<QSize>("control");
        QTest::addColumn<bool>("center");
        QTest::addColumn<bool>("vector");
        QTest::addColumn<int>("beneath");
        QTest::newRow("opaque picture covering the control") << QSize(20, 10) << false << false << 0;
        // The picture starts at the left edge and is 20 wide, so column 20 stays free: 1 x 10
        // pixels.
        QTest::newRow("control one column wider") << QSize(21, 10) << false << false << 10;
        // The picture is placed at ((18 - 20) / 2, (8 - 10) / 2) = (-1, -1) and still reaches past
        // all four edges, so nothing beneath may show.
        QTest::newRow("centred larger picture") << QSize(18, 8) << true << false << 0;
        // The red and blue squares fill two quarters of the picture.
        QTest::newRow("vector picture covering the control") << QSize(20, 10) << false << true << 100;
    }

    void whatLiesBeneathShowsWhereThePictureDrawsNothing()
    {
        QFETCH(QSize, control);
        QFETCH(bool, center);
        QFETCH(bool, vector);
        QFETCH(int, beneath);
        ImageControl imageControl(QRect(QPoint(0, 0), control), {.autoSize = false, .center = center});
        const SolidPicture solid(QSize(20, 10));
        if (vector)
            imageControl.picture().readData(testsupport::redAndBlueSquares().box(208, 104).buildRecord());
        else
            imageControl.picture().assign(&solid);
        QImage image(control, QImage::Format_ARGB32_Premultiplied);
        // Stands for whatever was painted before the control; a control that filled its own
        // background would wipe it out.
        image.fill(Qt::green);
        QPainter painter(&image);
        imageControl.paint(painter);
        painter.end();
        // Counts exact matches, so a pixel blended with the green is not counted. In the vector
        // row the picture has 20 x 10 = 200 pixels and each square covers 10 x 5 = 50, which
        // leaves 100.
        int green = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                green += image.pixel(x, y) == QColor(Qt::green).rgba();
        }
        QCOMPARE(green, beneath);
    }

    void pictureChangeAndMoveRequestRepaintOfOldAndNewPlace()
    {
        ImageControl control(QRect(10, 20, 33, 29), {.autoSize = true, .center = false});
        QList<QPair<QRect, QRect>> repaints;
        // Set before the picture is assigned, because the resize caused by the assignment is the
        // first request expected.
        control.setRepaintHandler([&repaints](const QRect &before, const QRect &after) { repaints.append({before, after}); });
        const SolidPicture picture(QSize(50, 40));
        control.picture().assign(&picture);
        control.setGeometry(QRect(15, 25, 50, 40));
        control.setGeometry(QRect(15, 25, 50, 40));  // no change, no repaint
        QCOMPARE(repaints.size(), 2);
        // One request must carry both rectangles: the old one to uncover what lay beneath, the new
        // one to paint the picture. The move that follows keeps the size, so just the corner
        // differs in the second entry.
        QCOMPARE(repaints[0], qMakePair(QRect(10, 20, 33, 29), QRect(10, 20, 50, 40)));
        QCOMPARE(repaints[1], qMakePair(QRect(10, 20, 50, 40), QRect(15, 25, 50, 40)));
    }

    // A picture larger than its control is cut at the control's edges.
    void paintingIsClippedToTheControl()
    {
        ImageControl control(QRect(0, 0, 10, 10), {.autoSize = false, .center = true});
        const SolidPicture picture(QSize(14, 14));
        control.picture().assign(&picture);
        QImage image(QSize(20, 20), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Puts the control at pixels 5 to 14 of the image. The picture is centred at (10 - 14) / 2
        // = -2 and would cover 3 to 16 if it were not clipped, turning the pixels at 4 and 15 red.
        painter.translate(5, 5);
        control.paint(painter);
        painter.end();
        QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(14, 14), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(4, 4), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(15, 15), qRgb(255, 255, 255));
    }

    // Shapes that reach past the window are cut at the control, as the vector pictures' points may.
    void vectorShapesOutsideTheWindowAreCutAtTheControl()
    {
        testsupport::MetafileBuilder builder;
        // The colour has its red in the low byte, as in a Windows COLORREF, so 0x000000FF paints
        // red.
        builder.standardOpening(10, 10).pens().solidBrush(0x000000FF).select(2);
        // The square reaches 5 units past the 10 x 10 window on each side. Uncut, it would cover
        // the whole 20 x 20 image below.
        builder.polygon({{-5, -5}, {15, -5}, {15, 15}, {-5, 15}}).endOfFile();
        ImageControl control(QRect(5, 5, 10, 10), {.autoSize = true, .center = false});
        control.picture().readData(builder.box(104, 104).buildRecord());
        // The natural size equals the control's size, so auto-size changes nothing. The pixel
        // positions checked below rely on that.
        QCOMPARE(control.geometry(), QRect(5, 5, 10, 10));
        QImage image(QSize(20, 20), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // paint() draws relative to the control's corner, so the caller has to move the painter
        // there first.
        painter.translate(control.geometry().topLeft());
        control.paint(painter);
        painter.end();
        QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(4, 10), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(15, 10), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(ImageControlTest)
#include "tst_image_control.moc"
