// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The recording paint engine on its own: what a painter's calls become, and what it refuses.
#include "RecordingDevice.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtTest>

#include <functional>

using pictavo::artwork::PaintedShape;
using pictavo::artwork::RecordingDevice;

using PaintAction = std::function<void(QPainter &)>;
// A test column hands its values over as meta-types; declaring std::function here lets a row carry
// painting code that QFETCH takes out again.
Q_DECLARE_METATYPE(PaintAction)

namespace {

// Starts from a null rectangle, which QRectF::united() ignores, so the result is the box of the
// contours alone; a shape without contours gives a null rectangle.
QRectF boundsOf(const PaintedShape &shape)
{
    QRectF bounds;
    for (const QPolygonF &contour : shape.contours)
        bounds = bounds.united(contour.boundingRect());
    return bounds;
}

// Compares the four edges rather than position and size, so a shifted side is not hidden by a
// matching width. The tolerance is in the device's units and absorbs the small differences of
// flattened curves and stroke outlines.
bool roughlyEqual(const QRectF &a, const QRectF &b)
{
    constexpr qreal Tolerance = 0.1;
    return std::abs(a.left() - b.left()) <= Tolerance && std::abs(a.top() - b.top()) <= Tolerance
           && std::abs(a.right() - b.right()) <= Tolerance && std::abs(a.bottom() - b.bottom()) <= Tolerance;
}

} // namespace

// Each test paints on a RecordingDevice of its own, ends the painter and only then reads the
// recorder, so no recorded shape or problem carries over from one test or row to the next.
class RecorderTest : public QObject
{
    Q_OBJECT

private slots:
    // One call with both a brush and a pen gives the fill first, then the pen's outline, non-zero.
    void fillComesBeforeStroke()
    {
        RecordingDevice device(QSize(40, 30));
        QPainter painter(&device);
        // Two different opaque colours, so that the order of the recorded shapes can be told from
        // the colours alone.
        painter.setBrush(QColor(0xE0, 0x38, 0x2B));
        painter.setPen(QPen(QColor(0x1F, 0x1A, 0x17), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawRect(QRectF(10, 10, 20, 10));
        painter.end();
        const QList<PaintedShape> &shapes = device.recorder().shapes();
        QCOMPARE(shapes.size(), 2);
        QCOMPARE(shapes[0].colour, qRgb(0xE0, 0x38, 0x2B));
        QVERIFY(roughlyEqual(boundsOf(shapes[0]), QRectF(10, 10, 20, 10)));
        QCOMPARE(shapes[1].colour, qRgb(0x1F, 0x1A, 0x17));
        QCOMPARE(shapes[1].fillRule, Qt::WindingFill);
        // The pen is centred on the edge and adds half its width, 1, on each side: 10 - 1 = 9 for
        // the left and top, 20 + 2 = 22 for the width, 10 + 2 = 12 for the height.
        QVERIFY(roughlyEqual(boundsOf(shapes[1]), QRectF(9, 9, 22, 12)));
        QVERIFY(device.recorder().problem().isEmpty());
    }

    void shapesCarryThePaintersTransform()
    {
        RecordingDevice device(QSize(40, 30));
        QPainter painter(&device);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::red));
        // The later scale works on the coordinates first: x becomes 5 + 2x, so 0 to 10 lands on 5
        // to 25, while y lands on 5 to 15. In the opposite order the left edge would be at 10.
        painter.translate(5, 5);
        painter.scale(2, 1);
        painter.drawEllipse(QRectF(0, 0, 10, 10));
        painter.end();
        QCOMPARE(device.recorder().shapes().size(), 1);
        QVERIFY(roughlyEqual(boundsOf(device.recorder().shapes().first()), QRectF(5, 5, 20, 10)));
    }

    void polygonModesKeepTheirFillRule_data()
    {
        QTest::addColumn<Qt::FillRule>("rule");
        QTest::newRow("odd-even") << Qt::OddEvenFill;
        QTest::newRow("winding") << Qt::WindingFill;
    }

    void polygonModesKeepTheirFillRule()
    {
        QFETCH(Qt::FillRule, rule);
        RecordingDevice device(QSize(40, 30));
        QPainter painter(&device);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::red));
        // A five-pointed star whose edges cross: its middle is wound twice, so odd-even leaves it
        // empty and winding fills it. The rule therefore matters to the picture and must be kept
        // with the shape.
        const QPointF star[] = {{20, 2}, {26, 28}, {4, 10}, {36, 10}, {14, 28}};
        painter.drawPolygon(star, 5, rule);
        painter.end();
        QCOMPARE(device.recorder().shapes().size(), 1);
        QCOMPARE(device.recorder().shapes().first().fillRule, rule);
    }

    // A polyline has no inside: only its stroke is kept, whatever the brush.
    void polylineKeepsOnlyItsStroke()
    {
        RecordingDevice device(QSize(40, 30));
        QPainter painter(&device);
        // The brush is set although it must have no effect: a fill kept by mistake would show up
        // as a second, red shape.
        painter.setBrush(QColor(Qt::red));
        painter.setPen(QPen(QColor(Qt::blue), 2));
        const QPointF points[] = {{5, 5}, {35, 5}, {20, 25}};
        painter.drawPolyline(points, 3);
        painter.end();
        QCOMPARE(device.recorder().shapes().size(), 1);
        QCOMPARE(device.recorder().shapes().first().colour, qRgb(0, 0, 255));
    }

    // Each row pairs one painting action with a fragment of the problem expected from it. The
    // actions run on a painter that has no pen and a solid green brush, so a row sets just what it
    // needs to differ.
    void whatAPictureCannotHoldIsRefused_data()
    {
        QTest::addColumn<PaintAction>("paint");
        QTest::addColumn<QString>("problem");
        // Captured by value, since the actions run after this function has returned.
        const QRectF rect(4, 4, 10, 10);
        QTest::newRow("gradient fill") << PaintAction([rect](QPainter &p) {
            p.setBrush(QLinearGradient(0, 0, 10, 10));
            p.drawRect(rect);
        }) << "a gradient as fill";
        QTest::newRow("pattern fill") << PaintAction([rect](QPainter &p) {
            p.setBrush(QBrush(Qt::red, Qt::Dense4Pattern));
            p.drawRect(rect);
        }) << "a pattern as fill";
        QTest::newRow("translucent fill") << PaintAction([rect](QPainter &p) {
            p.setBrush(QColor(255, 0, 0, 128));
            p.drawRect(rect);
        }) << "not fully opaque as fill";
        QTest::newRow("gradient stroke") << PaintAction([rect](QPainter &p) {
            // Without a brush there is no fill to record, so the refusal can come from the pen
            // alone; the hairline row does the same.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QBrush(QLinearGradient(0, 0, 10, 10)), 2));
            p.drawRect(rect);
        }) << "a gradient as stroke";
        QTest::newRow("hairline") << PaintAction([rect](QPainter &p) {
            p.setBrush(Qt::NoBrush);
            // A pen of width 0 is cosmetic in Qt: one device pixel wide under any transform, so it
            // has no width in the drawing's own units from which to build an outline.
            p.setPen(QPen(Qt::red, 0));
            p.drawRect(rect);
        }) << "hairline";
        QTest::newRow("opacity") << PaintAction([rect](QPainter &p) {
            p.setOpacity(0.5);
            // The colour itself is opaque; the painter's opacity is the one thing left to refuse.
            // The clipping row likewise uses a plain red fill.
            p.setBrush(QColor(Qt::red));
            p.drawRect(rect);
        }) << "opacity below 1";
        QTest::newRow("clipping") << PaintAction([rect](QPainter &p) {
            p.setClipRect(QRectF(0, 0, 5, 5));
            p.setBrush(QColor(Qt::red));
            p.drawRect(rect);
        }) << "clipping";
        QTest::newRow("image") << PaintAction([rect](QPainter &p) {
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(Qt::red);
            p.drawImage(rect, image);
        }) << "bitmap image";
        QTest::newRow("pixmap") << PaintAction([rect](QPainter &p) {
            QPixmap pixmap(4, 4);
            pixmap.fill(Qt::red);
            p.drawPixmap(rect, pixmap, QRectF(0, 0, 4, 4));
        }) << "bitmap image";
        QTest::newRow("text") << PaintAction([](QPainter &p) {
            // The caller has set NoPen, with which QPainter draws no text, so this row needs a pen
            // of its own to reach the engine.
            p.setPen(QColor(Qt::black));
            p.drawText(QPointF(5, 20), QStringLiteral("Hi"));
        }) << "text";
        QTest::newRow("points") << PaintAction([](QPainter &p) { p.drawPoint(QPointF(5, 5)); }) << "points";
    }

    // The first refusal stops the recording: nothing painted after it is kept.
    void whatAPictureCannotHoldIsRefused()
    {
        QFETCH(PaintAction, paint);
        QFETCH(QString, problem);
        RecordingDevice device(QSize(40, 30));
        QPainter painter(&device);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::green));
        // An acceptable shape before the action; it must survive the refusal and is the one shape
        // counted at the end.
        painter.drawRect(QRectF(20, 20, 5, 5));
        // Saving and restoring confines the action's brush, pen, opacity and clip. The last
        // rectangle is then a plain opaque fill again, and its absence from the shapes can only
        // mean that the recording had stopped.
        painter.save();
        paint(painter);
        painter.restore();
        painter.drawRect(QRectF(30, 20, 5, 5));
        painter.end();
        QVERIFY2(device.recorder().problem().contains(problem), qPrintable(device.recorder().problem()));
        QCOMPARE(device.recorder().shapes().size(), 1);
    }
};

// QPixmap and text need a GUI application object, which the guiless main would not create.
QTEST_MAIN(RecorderTest)
#include "tst_artwork_recorder.moc"
