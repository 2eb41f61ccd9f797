// pictavo-pack: wraps a picture file into the stored picture record the program embeds, and checks that the
// record reads back, so a broken asset fails the build instead of the program.
#include "MetafileFormat.h"
#include "PictureError.h"
#include "StoredPictureRecord.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

int fail(const char *path, const char *problem)
{
    std::fprintf(stderr, "pictavo-pack: %s: %s\n", path, problem);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4 || (std::strcmp(argv[1], "wmf") != 0 && std::strcmp(argv[1], "jpeg") != 0)) {
        std::fprintf(stderr, "usage: pictavo-pack wmf|jpeg INPUT OUTPUT\n"
                             "Writes INPUT (a placeable metafile or a JPEG file) as a stored picture record.\n");
        return 2;
    }
    const bool vector = std::strcmp(argv[1], "wmf") == 0;
    QFile input(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly))
        return fail(argv[2], "cannot be read");
    const QByteArray bytes = input.readAll();
    // The record's 32-bit length field must hold the size, with its own four bytes for a metafile.
    if (pictavo::metafile::storedLength(bytes.size()) > std::numeric_limits<std::int32_t>::max())
        return fail(argv[2], "is too large");

    const QByteArray record =
        pictavo::storedPictureRecord(vector ? pictavo::VectorPictureTag : pictavo::JpegPictureTag, bytes);

    try {
        pictavo::readStoredPicture(record);
    } catch (const pictavo::PictureError &error) {
        return fail(argv[2], error.what());
    }

    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly) || output.write(record) != record.size())
        return fail(argv[3], "cannot be written");
    return 0;
}
