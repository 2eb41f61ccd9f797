// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-banner as the build uses it: any host name gives a 362 x 68 banner in the embedded form, lettered as
// the toolbar shows it.
#include "JpegFixtures.h"
#include "JpegPicture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace pictavo;

namespace {

// Runs the banner program as a separate process and judges it by its exit code, its error text and
// the file it writes. banner starts it with any arguments and returns a Run. drawBanner builds on
// that for calls that must succeed: it ends the test program on a failure and otherwise returns
// the JPEG bytes, which the tests check for form, colours and margins. The misuse test calls
// banner directly, because there a failure is the expected result.
struct Run
{
    int exitCode;
    QByteArray standardError;
};

Run banner(const QStringList &arguments, const QString &workingDirectory = {})
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(PICTAVO_BANNER), arguments);
    process.waitForFinished(60000);
    // A crash has no exit code of its own and comes back as -1, which matches neither success nor
    // the codes 1 and 2 that the misuse rows expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardError()};
}

QByteArray drawBanner(const QString &host)
{
    // The directory is deleted with its contents when this function returns, so the banner is read
    // into memory first.
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("banner.jpg"));
    const Run run = banner({host, QStringLiteral("-o"), output});
    if (run.exitCode != 0)
        qFatal("pictavo-banner failed: %s", run.standardError.constData());
    QFile file(output);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("pictavo-banner wrote nothing");
    return file.readAll();
}

// The wide limits allow for the colour shifts of JPEG compression. White fails here on green and
// blue.
bool isRed(QRgb colour)
{
    return qRed(colour) > 170 && qGreen(colour) < 90 && qBlue(colour) < 90;
}

// White also has a high blue value, so the limit on red is what keeps the background out of the
// count.
bool isBlue(QRgb colour)
{
    return qBlue(colour) > 170 && qRed(colour) < 150;
}

// Pixels of the given kind in a band of rows.
int count(const QImage &image, int top, int bottom, bool (*kind)(QRgb))
{
    // The bottom row is not included: 0 to 24 covers rows 0 to 23.
    int found = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x)
            found += kind(image.pixel(x, y)) ? 1 : 0;
    }
    return found;
}

bool isNearWhite(QRgb colour)
{
    return qRed(colour) > 235 && qGreen(colour) > 235 && qBlue(colour) > 235;
}

} // namespace

class BannerToolTest : public QObject
{
    Q_OBJECT

private slots:
    void anyHostGivesABannerInTheEmbeddedForm_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("short") << QStringLiteral("ab.cd");
        QTest::newRow("usual") << QStringLiteral("www.example.org");
        QTest::newRow("long") << QStringLiteral("www.a-rather-long-host-name-for-a-toy.example.co.uk");
    }

    void anyHostGivesABannerInTheEmbeddedForm()
    {
        QFETCH(QString, host);
        const QByteArray jpeg = drawBanner(host);
        const QByteArray problem = jpegtest::bannerFormProblem(jpeg);
        QVERIFY2(problem.isEmpty(), problem.constData());

        // fromStoredBytes takes the record without its tag, so the tool's bare JPEG gets just the
        // length in front.
        const auto picture = JpegPicture::fromStoredBytes(jpegtest::lengthAndData(jpeg));
        QCOMPARE(picture->naturalSize(), QSize(362, 68));
        const QImage image = picture->bitmap().convertToFormat(QImage::Format_RGB32);
        // Red title letters above, blue host letters below.
        QVERIFY(count(image, 0, 24, isRed) > 100);
        // The zero counts keep each colour out of the other's band. Rows 24 and 25 belong to
        // neither band, so they are not checked for colour.
        QVERIFY(count(image, 0, 24, isBlue) == 0);
        QVERIFY(count(image, 26, 68, isBlue) > 200);
        QVERIFY(count(image, 26, 68, isRed) == 0);
        // However long the host name, its letters stay inside the banner: the outermost pixels are white.
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(isNearWhite(image.pixel(x, 0)));
            QVERIFY(isNearWhite(image.pixel(x, image.height() - 1)));
        }
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY(isNearWhite(image.pixel(0, y)));
            QVERIFY(isNearWhite(image.pixel(image.width() - 1, y)));
        }
    }

    void theHostNameChangesTheBanner()
    {
        // Both names have the same length, so the banners must differ by the letters themselves.
        QVERIFY(drawBanner(QStringLiteral("www.example.org")) != drawBanner(QStringLiteral("www.example.net")));
    }

    // A wrong set of arguments gives exit code 2 and the usage text; arguments that are well
    // formed but name a missing font give 1 and the font's path.
    void misuseIsExplained_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no output") << QStringList{"www.example.org"} << 2 << QByteArray("usage");
        QTest::newRow("no host") << QStringList{"-o", "x.jpg"} << 2 << QByteArray("usage");
        QTest::newRow("two hosts") << QStringList{"a.b", "c.d", "-o", "x.jpg"} << 2 << QByteArray("usage");
        QTest::newRow("font missing") << QStringList{"a.b", "-o", "x.jpg", "--font", "/nonexistent/font.otf"} << 1
                                      << QByteArray("/nonexistent/font.otf");
    }

    void misuseIsExplained()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, message);
        QTemporaryDir dir;
        // The relative name x.jpg would land in this fresh directory, so the last check looks
        // where a failed run would have left a file.
        const Run run = banner(arguments, dir.path());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.standardError.contains(message), run.standardError.constData());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
    }
};

QTEST_MAIN(BannerToolTest)
#include "tst_banner_tool.moc"
