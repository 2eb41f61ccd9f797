// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The fixtures talk to cjpeg and djpeg through pipes, so every input is made fresh from the pattern.
#include "JpegFixtures.h"

#include "JpegWriter.h"
#include "MetafileBuilder.h"

#include <QBuffer>
#include <QPainter>
#include <QProcess>

#include <algorithm>
#include <initializer_list>

namespace jpegtest {

namespace {

// Moves pictures between Qt images, JPEG bytes and plain RGB samples, using the two reference
// programs as child processes, and walks JPEG data marker by marker. A picture goes out as a PPM
// through cjpeg; djpeg's PPM answer is parsed into RgbSamples, the same shape samplesOf gives a
// bitmap, so firstDifference can compare the two. bannerFormProblem judges the list that
// segmentsOf returns. No state is kept between calls. A tool that fails or a frame header that is
// not found ends the test program through qFatal, while the two segment functions report bad data
// by their return value.
constexpr unsigned char MarkerStartOfImage = 0xD8;
constexpr unsigned char MarkerEndOfImage = 0xD9;
constexpr unsigned char MarkerStartOfScan = 0xDA;
constexpr unsigned char MarkerRestartInterval = 0xDD;
constexpr unsigned char MarkerBaselineFrame = 0xC0;
constexpr unsigned char MarkerJfif = 0xE0;

// The reference tools exit with 2 when they stepped over corrupt data, which some fixtures have on purpose.
constexpr int ExitAfterWarnings = 2;

// waitForFinished keeps both pipes moving while it waits, so a large picture cannot block the tool
// on a full output pipe. Standard output is handed back even after exit code 2, since the tool
// still wrote a picture then.
QByteArray run(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        qFatal("cannot start %s", qPrintable(program));
    process.write(input);
    // The channel closes once the queued input is written. Without that end of file, a tool that
    // reads on past truncated data would wait until the 60-second limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || (process.exitCode() != 0 && process.exitCode() != ExitAfterWarnings))
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
               process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

// Plain char may be signed: 0xFF would then read as -1 and match no marker constant. The cast
// makes it 255.
unsigned byteAt(const QByteArray &bytes, qsizetype index)
{
    return static_cast<unsigned char>(bytes.at(index));
}

// JPEG stores its words high byte first, so 0x01 0x6A gives 362. The caller makes sure that index
// + 1 is still inside the data.
unsigned wordAt(const QByteArray &bytes, qsizetype index)
{
    return byteAt(bytes, index) << 8 | byteAt(bytes, index + 1);
}

// Reads "P6 width height maxval" and the single white-space byte that ends the header.
RgbSamples parsePpm(const QByteArray &ppm)
{
    qsizetype position = 0;
    // The calls share and advance position, so they have to stand in the order of the header's
    // fields, each in a statement of its own.
    auto token = [&] {
        while (position < ppm.size() && QChar::isSpace(ppm.at(position)))
            ++position;
        const qsizetype start = position;
        while (position < ppm.size() && !QChar::isSpace(ppm.at(position)))
            ++position;
        return ppm.mid(start, position - start);
    };
    const QByteArray magic = token();
    const int width = token().toInt();
    const int height = token().toInt();
    const QByteArray maximum = token();
    if (magic != "P6" || maximum != "255" || width <= 0 || height <= 0)
        qFatal("djpeg wrote no 8-bit PPM");
    // The last token stopped at the white space after it. Just one byte is stepped over, because
    // the first sample may itself have the value of a space or a line feed.
    ++position;
    return {QSize(width, height), ppm.mid(position, qsizetype{width} * height * 3)};
}

// Overwrites two bytes in place, high byte first, so later offsets stay valid: 60000 becomes 0xEA
// 0x60. Bits above the lowest 16 are dropped.
void putWord(QByteArray &bytes, qsizetype index, int value)
{
    bytes[index] = static_cast<char>((value >> 8) & 0xFF);
    bytes[index + 1] = static_cast<char>(value & 0xFF);
}

} // namespace

QImage testPattern(QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Runs from 0 at the left edge to 255 at the right; in a 45-pixel row, x = 22 gives
            // 255 * 22 / 44 = 127. The lower limit of 1 avoids a division by zero for a picture
            // one pixel wide.
            const int red = 255 * x / std::max(1, size.width() - 1);
            const int green = 255 * y / std::max(1, size.height() - 1);
            // Diagonal stripes three steps wide: x + y from 0 to 2 gives 220, from 3 to 5 gives
            // 40, then 220 again.
            const int blue = ((x + y) / 3) % 2 ? 40 : 220;
            image.setPixel(x, y, qRgb(red, green, blue));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 240, 30));
    // Both radii come from the height, so the disc stays round in any picture: at 45 x 29 its
    // centre is (27, 13.05) and its radius 8.7.
    painter.drawEllipse(QPointF(size.width() * 0.6, size.height() * 0.45), size.height() * 0.3, size.height() * 0.3);
    return image;
}

QByteArray cjpeg(const QImage &picture, const QStringList &options)
{
    QByteArray ppm;
    QBuffer buffer(&ppm);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "PPM"))
        qFatal("cannot write the pattern as PPM");
    return run(QStringLiteral(PICTAVO_CJPEG), options, ppm);
}

// The format option goes last so that it overrides an output format among the caller's options;
// parsePpm reads nothing else.
RgbSamples djpeg(const QByteArray &jpeg, const QStringList &options)
{
    return parsePpm(run(QStringLiteral(PICTAVO_DJPEG), options + QStringList{QStringLiteral("-ppm")}, jpeg));
}

RgbSamples samplesOf(const QImage &bitmap)
{
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB888);
    RgbSamples samples{rgb.size(), {}};
    // QImage pads its scan lines to a multiple of four bytes: a row of 45 pixels takes 136 bytes,
    // of which 135 are samples. Copying row by row leaves the padding out.
    for (int y = 0; y < rgb.height(); ++y)
        samples.bytes.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype{rgb.width()} * 3);
    return samples;
}

// Equal sizes are needed before the bytes are walked, and actual must hold at least as many bytes
// as expected. With a width of 45, index 140 is pixel 46, reported as (1, 1), sample 2, which is
// blue.
QByteArray firstDifference(const RgbSamples &actual, const RgbSamples &expected)
{
    if (actual.size != expected.size)
        return QByteArrayLiteral("sizes differ");
    for (qsizetype index = 0; index < expected.bytes.size(); ++index) {
        if (actual.bytes.at(index) != expected.bytes.at(index)) {
            const qsizetype pixel = index / 3;
            return QStringLiteral("first difference at pixel (%1, %2), sample %3: %4 instead of %5")
                .arg(pixel % expected.size.width())
                .arg(pixel / expected.size.width())
                .arg(index % 3)
                .arg(byteAt(actual.bytes, index))
                .arg(byteAt(expected.bytes, index))
                .toUtf8();
        }
    }
    return {};
}

QByteArray lengthAndData(const QByteArray &jpeg)
{
    QByteArray bytes;
    testsupport::appendDword(bytes, static_cast<std::uint32_t>(jpeg.size()));
    return bytes + jpeg;
}

// The length is passed apart from the data, so the same builder can also make records whose length
// disagrees with their bytes.
QByteArray storedJpegRecord(const QByteArray &jpeg)
{
    return testsupport::storedRecord("TJPEGImage", static_cast<std::int32_t>(jpeg.size()), jpeg);
}

// Tries the baseline, extended and progressive frame markers in that order and changes the first
// one found. The tables and the scan stay as they were, so the data no longer fits the size it
// claims.
QByteArray withFrameSize(QByteArray jpeg, int width, int height)
{
    for (const char frame : {'\xC0', '\xC1', '\xC2'}) {
        const qsizetype marker = jpeg.indexOf(QByteArray("\xFF", 1) + frame);
        if (marker >= 0) {
            // Marker, length, precision, then height and width.
            putWord(jpeg, marker + 5, height);
            putWord(jpeg, marker + 7, width);
            return jpeg;
        }
    }
    qFatal("no frame header to change");
}

// A PPM has no room for a fourth channel, so this goes through the program's own encoder instead
// of cjpeg. Each pixel adds four bytes from 0 to 255: pure red becomes 0, 255, 255, 0.
QByteArray cmykJpeg(const QImage &picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    pictavo::JpegSamples samples;
    samples.size = rgb.size();
    samples.model = pictavo::JpegSampleModel::Cmyk;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor colour = rgb.pixelColor(x, y).toCmyk();
            samples.interleaved.append(static_cast<char>(colour.cyan()));
            samples.interleaved.append(static_cast<char>(colour.magenta()));
            samples.interleaved.append(static_cast<char>(colour.yellow()));
            samples.interleaved.append(static_cast<char>(colour.black()));
        }
    }
    return pictavo::encodeJpeg(samples);
}

// The list is returned only from the end marker, so a non-empty result proves a complete walk.
// Bytes after that marker are not looked at.
QList<JpegSegment> segmentsOf(const QByteArray &jpeg)
{
    QList<JpegSegment> segments;
    if (jpeg.size() < 4 || byteAt(jpeg, 0) != 0xFF || byteAt(jpeg, 1) != MarkerStartOfImage)
        return {};
    segments.append(JpegSegment{MarkerStartOfImage, {}});
    qsizetype position = 2;
    while (position + 1 < jpeg.size()) {
        if (byteAt(jpeg, position) != 0xFF)
            return {};
        const unsigned char marker = static_cast<unsigned char>(byteAt(jpeg, position + 1));
        if (marker == MarkerEndOfImage) {
            segments.append(JpegSegment{marker, {}});
            return segments;
        }
        if (position + 3 >= jpeg.size())
            return {};
        const unsigned length = wordAt(jpeg, position + 2);
        // A length below 2 would wrap around in the unsigned length - 2 below, and one that is too
        // large would point past the end.
        if (length < 2 || position + 2 + length > jpeg.size())
            return {};
        // The length counts its own two bytes: a length of 16 leaves a payload of 14, and the next
        // marker stands 18 bytes after this one.
        segments.append(JpegSegment{marker, jpeg.mid(position + 4, length - 2)});
        position += 2 + length;
        if (marker == MarkerStartOfScan) {
            // Entropy-coded data runs to the next marker that is neither a stuffed zero nor a restart marker.
            while (position + 1 < jpeg.size()
                   && !(byteAt(jpeg, position) == 0xFF && byteAt(jpeg, position + 1) != 0
                        && (byteAt(jpeg, position + 1) < 0xD0 || byteAt(jpeg, position + 1) > 0xD7)))
                ++position;
        }
    }
    // The data ran out before an end marker, so the segments collected so far are dropped.
    return {};
}

QByteArray bannerFormProblem(const QByteArray &jpeg)
{
    const QList<JpegSegment> segments = segmentsOf(jpeg);
    if (segments.isEmpty() || segments.last().marker != MarkerEndOfImage)
        return "the segments do not run cleanly from SOI to EOI";
    if (segments.size() < 2 || segments.at(1).marker != MarkerJfif)
        return "no JFIF header right after SOI";
    const QByteArray &jfif = segments.at(1).payload;
    // The size test comes first because it makes the two version bytes readable. The explicit 5
    // keeps the closing zero byte in the comparison.
    if (jfif.size() < 14 || !jfif.startsWith(QByteArray("JFIF\0", 5)) || byteAt(jfif, 5) != 1 || byteAt(jfif, 6) != 2)
        return "the JFIF header is not version 1.02";
    int frames = 0;
    int scans = 0;
    for (const JpegSegment &segment : segments) {
        const unsigned char marker = segment.marker;
        if (marker == MarkerRestartInterval)
            return "it has a restart interval";
        // 0xC4, 0xC8 and 0xCC lie among the frame markers but are not frame headers; 0xC4 brings
        // the Huffman tables that a baseline picture needs.
        if (marker >= 0xC1 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return "it has a frame header other than baseline";
        if (marker == MarkerBaselineFrame) {
            ++frames;
            const QByteArray &frame = segment.payload;
            // Six fixed bytes and three for each of three components make 15. Height stands before
            // width.
            if (frame.size() != 15 || byteAt(frame, 0) != 8 || wordAt(frame, 1) != 68 || wordAt(frame, 3) != 362
                || byteAt(frame, 5) != 3)
                return "the frame is not 8-bit 362 x 68 with three components";
            for (int component = 0; component < 3; ++component) {
                // Each component has its number, its sampling factors and its quantisation table.
                // For the second one, byte 9 must be 2 and byte 10 must be 0x11, one half-byte for
                // each direction.
                if (byteAt(frame, 6 + 3 * component) != static_cast<unsigned>(component + 1)
                    || byteAt(frame, 7 + 3 * component) != 0x11)
                    return "a component is not numbered in order or not sampled 1 x 1";
            }
        }
        if (marker == MarkerStartOfScan) {
            ++scans;
            // The first payload byte is the number of components in the scan; a separate scan for
            // each component would have 1 here.
            if (segment.payload.isEmpty() || byteAt(segment.payload, 0) != 3)
                return "the scan does not hold all three components";
        }
    }
    // Counted over the whole list, so that a missing frame or scan is caught as well as a second
    // one.
    if (frames != 1 || scans != 1)
        return "not exactly one frame and one scan";
    return {};
}

} // namespace jpegtest
