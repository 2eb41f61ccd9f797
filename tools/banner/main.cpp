// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-banner: draws the toolbar banner for a web site's host name and writes it as the JPEG the toy embeds.
#include "BannerPainter.h"
#include "CommandLineTool.h"
#include "JpegWriter.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>

namespace {

// Turns a host name into a JPEG file. main checks the command line, loads the letter font, has
// paintBanner draw the host, packs the image's rows with samplesOf and encodes them in memory. The
// output path is touched last, so a bad font or a failed encoding leaves an existing file alone.
const pictavo::tools::CommandLineTool Tool(QStringLiteral("pictavo-banner"));

// Expects three bytes a pixel, matching the Rgb model that JpegSamples defaults to. Rows are
// copied one at a time because QImage pads scan lines to four bytes: at 362 pixels a row holds
// 1086 bytes but takes up 1088.
pictavo::JpegSamples samplesOf(const QImage &rgb)
{
    pictavo::JpegSamples samples;
    samples.size = rgb.size();
    const qsizetype rowBytes = static_cast<qsizetype>(rgb.width()) * 3;
    for (int y = 0; y < rgb.height(); ++y)
        samples.interleaved.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rowBytes);
    return samples;
}

} // namespace

int main(int argc, char *argv[])
{
    pictavo::tools::drawWithoutAScreen();
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pictavo-banner"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the 362 x 68 toolbar banner: \"Mimbaloo\" over HOST in cartoon letters, as a baseline JPEG.\n\n"
        "Example:\n  pictavo-banner www.example.org -o Form1.Image6.jpg"));
    parser.addHelpOption();
    const QCommandLineOption outputOption({"o", "output"}, "JPEG file to write.", "file");
    const QCommandLineOption fontOption("font", "Font file for the letters (default: " PICTAVO_BANNER_FONT ").",
                                        "file", QStringLiteral(PICTAVO_BANNER_FONT));
    parser.addOptions({outputOption, fontOption});
    parser.addPositionalArgument("HOST", "Host name of the web site, e.g. www.example.com.");
    // Ends the program itself on --help or an unknown option, so the checks below see a command
    // line that parsed.
    parser.process(application);

    const QStringList hosts = parser.positionalArguments();
    if (hosts.size() != 1 || hosts.front().isEmpty() || !parser.isSet(outputOption))
        return Tool.usageError(QStringLiteral("usage: pictavo-banner HOST -o OUT.jpg"));

    const QString fontFile = parser.value(fontOption);
    // Needs the application object above; a negative id means the font could not be loaded.
    const int fontId = QFontDatabase::addApplicationFont(fontFile);
    if (fontId < 0)
        return Tool.fail(fontFile, QStringLiteral("is not a font that can be read"));
    const QFont font(QFontDatabase::applicationFontFamilies(fontId).value(0));

    QByteArray jpeg;
    try {
        jpeg = pictavo::encodeJpeg(samplesOf(pictavo::paintBanner(hosts.front(), font)));
    } catch (const pictavo::JpegWriteError &error) {
        return Tool.fail(hosts.front(), QString::fromUtf8(error.what()));
    }
    return Tool.writeFile(parser.value(outputOption), jpeg);
}
