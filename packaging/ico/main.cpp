// pictavo-ico: packs the icon's PNG renderings into the multi-size .ico that the Windows build embeds.
#include "IconFileWriter.h"

#include <QFile>
#include <QImage>
#include <QList>

#include <cstdio>

namespace {

int fail(const QString &path, const char *problem)
{
    std::fprintf(stderr, "pictavo-ico: %s: %s\n", qPrintable(path), problem);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pictavo-ico OUTPUT.ico INPUT.png...\n"
                             "Writes the pictures, in the order given, into one Windows icon file.\n");
        return 2;
    }
    const QString outputPath = QString::fromLocal8Bit(argv[1]);
    QList<QImage> images;
    for (int index = 2; index < argc; ++index) {
        const QString inputPath = QString::fromLocal8Bit(argv[index]);
        const QImage image(inputPath);
        if (image.isNull())
            return fail(inputPath, "cannot be read as a picture");
        images.append(image);
    }

    QByteArray bytes;
    try {
        bytes = pictavo::iconFileBytes(images);
    } catch (const pictavo::IconFileError &error) {
        return fail(outputPath, error.what());
    }
    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size())
        return fail(outputPath, "cannot be written");
    return 0;
}
