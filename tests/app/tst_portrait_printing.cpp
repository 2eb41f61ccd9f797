// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the portrait, with the dialog left out: into a PDF file, one page, the portrait centred in the printable
// area and as large as it allows, made of vector shapes only. Poppler reads the file back.
#include "portrait/PortraitPrinting.h"
#include "portrait/PortraitSaver.h"
#include "state/Portrait.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace pictavo;

namespace {

// Dots per inch at which poppler draws the page for the comparison.
constexpr int RenderResolution = 72;

// A face on the tomato, with stickers over the frame's edges.
SceneState aFace()
{
    SceneState state = SceneState::start(2);
    state.background = 2;
    state.stickers[0] = {150, 240};
    state.stickers[10] = {330, 210};
    state.stickers[11] = {385, 210};
    state.stickers[45] = {370, 280};
    state.stickers[46] = {350, 340};
    state.stickers[30] = {600, 450};
    return state;
}

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// Where the portrait belongs on the page, in points: the printable area is the page less its margins, and the
// portrait keeps its proportions.
QRectF expectedPlace(const QPageLayout &layout)
{
    const QRectF printable = layout.paintRect(QPageLayout::Point);
    const qreal scale = std::min(printable.width() / 451, printable.height() / 408);
    const QSizeF size(451 * scale, 408 * scale);
    return QRectF(printable.left() + (printable.width() - size.width()) / 2,
                  printable.top() + (printable.height() - size.height()) / 2, size.width(), size.height());
}

bool isUniformAround(const QImage &image, int x, int y, int radius)
{
    const QRgb centre = image.pixel(x, y);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb p = image.pixel(x + dx, y + dy);
            if (std::abs(qRed(p) - qRed(centre)) > 8 || std::abs(qGreen(p) - qGreen(centre)) > 8
                || std::abs(qBlue(p) - qBlue(centre)) > 8)
                return false;
        }
    }
    return true;
}

struct Comparison
{
    int compared = 0;
    int differing = 0;
};

// Compares the pixels away from any edge of the expected page: there the shapes' colours must agree, wherever
// an edge may fall within a pixel or two.
Comparison compareInteriors(const QImage &expected, const QImage &printed)
{
    Comparison result;
    const int radius = 2;
    for (int y = radius; y < expected.height() - radius; ++y) {
        for (int x = radius; x < expected.width() - radius; ++x) {
            if (!isUniformAround(expected, x, y, radius))
                continue;
            ++result.compared;
            const QRgb p = expected.pixel(x, y);
            const QRgb q = printed.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40
                || std::abs(qBlue(p) - qBlue(q)) > 40)
                ++result.differing;
        }
    }
    return result;
}

} // namespace

class PortraitPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void thePageHoldsThePortraitCentredAndAsLargeAsItFits_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4, upright: as wide as the printable area")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
        QTest::newRow("A4, sideways: as high as the printable area")
            << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 10, 15, 10),
                           QPageLayout::Millimeter);
        QTest::newRow("Letter, margins of every width: centred in what they leave")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(40, 5, 10, 60),
                           QPageLayout::Millimeter);
    }

    void thePageHoldsThePortraitCentredAndAsLargeAsItFits()
    {
        QFETCH(QPageLayout, layout);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("portrait.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(printer.setPageLayout(layout));
        const Portrait portrait;
        QCOMPARE(printPortrait(printer, portrait, aFace()), std::nullopt);

        const QString info = QString::fromUtf8(run(QStringLiteral(PICTAVO_PDFINFO), {pdf}));
        QVERIFY2(QRegularExpression(QStringLiteral("^Pages: +1$"), QRegularExpression::MultilineOption)
                     .match(info)
                     .hasMatch(),
                 qPrintable(info));
        const QString rendered = folder.filePath(QStringLiteral("page"));
        run(QStringLiteral(PICTAVO_PDFTOPPM),
            {"-r", QString::number(RenderResolution), "-png", "-singlefile", pdf, rendered});
        const QImage printed = QImage(rendered + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!printed.isNull());
        const QSizeF page = layout.fullRect(QPageLayout::Point).size();
        QVERIFY(qAbs(printed.width() - page.width()) <= 1 && qAbs(printed.height() - page.height()) <= 1);

        // The saved PNG, laid where the portrait belongs on a white page.
        QImage expected(printed.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(expectedPlace(layout), portrait.image(aFace(), PortraitSaver::Scale));
        }
        const Comparison comparison = compareInteriors(expected, printed);
        QVERIFY(comparison.compared > printed.width() * printed.height() / 2);
        QCOMPARE(comparison.differing, 0);
    }

    // Every shape is a vector path: the page holds no picture made of pixels.
    void thePageHoldsNoRasterImage()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("portrait.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QCOMPARE(printPortrait(printer, Portrait(), aFace()), std::nullopt);
        const QList<QByteArray> lines = run(QStringLiteral(PICTAVO_PDFIMAGES), {"-list", pdf}).trimmed().split('\n');
        // The two lines of headings and no image under them.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith("page"));
    }

    // A file that cannot be written prints nothing and says so.
    void anUnwritableFileIsReported()
    {
        QTemporaryDir folder;
        QFile blocker(folder.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString pdf = folder.filePath(QStringLiteral("blocker/portrait.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QCOMPARE(printPortrait(printer, Portrait(), aFace()),
                 std::optional<QString>(QStringLiteral("the file %1 cannot be written").arg(pdf)));
    }
};

QTEST_MAIN(PortraitPrintingTest)
#include "tst_portrait_printing.moc"
