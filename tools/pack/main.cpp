// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-pack: wraps a picture file into the stored picture record the program embeds, and checks that the
// record reads back, so a broken asset fails the build instead of the program.
#include "CommandLineTool.h"
#include "MetafileFormat.h"
#include "PictureError.h"
#include "StoredPictureRecord.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace {

const pictavo::tools::CommandLineTool Tool(QStringLiteral("pictavo-pack"));

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pictavo-pack"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes INPUT (a placeable metafile or a JPEG file) as a stored picture record, and reads it back."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("KIND"), QStringLiteral("wmf or jpeg: what INPUT holds."));
    parser.addPositionalArgument(QStringLiteral("INPUT"), QStringLiteral("The picture file."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"), QStringLiteral("The record file to write."));
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 3)
        return Tool.usageError(QStringLiteral("give KIND, INPUT and OUTPUT"));
    const QString &kind = arguments[0];
    const QString &inputPath = arguments[1];
    const QString &outputPath = arguments[2];
    if (kind != QLatin1String("wmf") && kind != QLatin1String("jpeg"))
        return Tool.usageError(QStringLiteral("KIND is wmf or jpeg, not '%1'").arg(kind));

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return Tool.fail(inputPath, QStringLiteral("cannot be read (%1)").arg(input.errorString()));
    const QByteArray bytes = input.readAll();
    // The record's 32-bit length field must hold the size, with its own four bytes for a metafile.
    if (pictavo::metafile::storedLength(bytes.size()) > std::numeric_limits<std::int32_t>::max())
        return Tool.fail(inputPath, QStringLiteral("is too large"));

    const QByteArray record = pictavo::storedPictureRecord(
        kind == QLatin1String("wmf") ? pictavo::VectorPictureTag : pictavo::JpegPictureTag, bytes);
    try {
        if (!pictavo::readStoredPicture(record))
            return Tool.fail(inputPath, QStringLiteral("does not read back as a picture"));
    } catch (const pictavo::PictureError &error) {
        return Tool.fail(inputPath, QString::fromUtf8(error.what()));
    }
    return Tool.writeFile(outputPath, record);
}
