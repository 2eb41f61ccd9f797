// pictavo-render: draws the toy's pictures to PNG through the program's own picture layer.
#include "PictureError.h"
#include "PictureInput.h"
#include "PictureSheet.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr int BadInput = 1;
constexpr int BadUsage = 2;

const char *Description =
    "Draws pictures of the toy to a PNG file, transparent wherever a vector picture has no shape.\n"
    "INPUT is a stored picture record, a placeable metafile (.wmf), a JPEG file, or the catalogue key of a\n"
    "picture built into the program (Form2.Image20). One input gives the picture; several give a labelled\n"
    "contact sheet; --place lays pictures over the first input as the scene stacks them.\n\n"
    "Examples:\n"
    "  pictavo-render assets/Form2.Image20.wmf -o eye.png --scale 2\n"
    "  pictavo-render Form2.Image1 Form2.Image3 Form2.Image4 -o arms.png --background '#7CBF3A'\n"
    "  pictavo-render Form1.Image1 --place Form2.Image20@150,120 --place Form2.Image21@250,120 -o face.png";

void printError(const QString &subject, const char *message)
{
    std::fprintf(stderr, "pictavo-render: %s: %s\n", qPrintable(subject), message);
}

int usageError(const QString &message)
{
    std::fprintf(stderr, "pictavo-render: %s\nTry 'pictavo-render --help'.\n", qPrintable(message));
    return BadUsage;
}

// Loads an input, printing the reader's message when it fails.
std::optional<pictavo::LoadedPicture> load(const QString &input)
{
    try {
        return pictavo::loadPictureInput(input);
    } catch (const std::exception &error) {
        printError(input, error.what());
        return std::nullopt;
    }
}

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() == 0 || match.captured(2).toInt() == 0)
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

} // namespace

int main(int argc, char *argv[])
{
    // A renderer needs no screen; fonts for the labels come from the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pictavo-render"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    parser.addHelpOption();
    const QCommandLineOption outputOption({"o", "output"}, "PNG file to write (default: NAME.png, or sheet.png).",
                                          "file");
    const QCommandLineOption scaleOption({"s", "scale"}, "Draw at this many device pixels per pixel (default 1).",
                                         "factor", "1");
    const QCommandLineOption sizeOption("size", "Draw one picture at WxH pixels instead of its natural size.",
                                        "WxH");
    const QCommandLineOption backgroundOption({"b", "background"},
                                              "Fill behind the pictures, e.g. white or '#7CBF3A' (default: none).",
                                              "colour");
    const QCommandLineOption placeOption({"p", "place"}, "Lay a picture at X,Y over the first input (repeatable).",
                                         "INPUT@X,Y");
    const QCommandLineOption columnsOption({"c", "columns"}, "Pictures per row of a contact sheet (default 6).",
                                           "n", "6");
    const QCommandLineOption noLabelsOption("no-labels", "Leave out the names and sizes on a contact sheet.");
    parser.addOptions({outputOption, scaleOption, sizeOption, backgroundOption, placeOption, columnsOption,
                       noLabelsOption});
    parser.addPositionalArgument("INPUT", "Pictures to draw.", "INPUT...");
    parser.process(application);

    const QStringList inputs = parser.positionalArguments();
    if (inputs.isEmpty())
        return usageError(QStringLiteral("no input given"));

    pictavo::SheetStyle style;
    bool number = false;
    style.scale = parser.value(scaleOption).toDouble(&number);
    if (!number || style.scale <= 0 || style.scale > 16)
        return usageError(QStringLiteral("--scale takes a number above 0, at most 16"));
    style.columns = parser.value(columnsOption).toInt(&number);
    if (!number || style.columns < 1)
        return usageError(QStringLiteral("--columns takes a whole number of at least 1"));
    style.labels = !parser.isSet(noLabelsOption);
    if (parser.isSet(backgroundOption)) {
        style.background = QColor::fromString(parser.value(backgroundOption));
        if (!style.background.isValid())
            return usageError(QStringLiteral("unknown colour '%1'").arg(parser.value(backgroundOption)));
    }
    QSize size;
    if (parser.isSet(sizeOption)) {
        const auto parsed = parseSize(parser.value(sizeOption));
        if (!parsed)
            return usageError(QStringLiteral("--size takes WIDTHxHEIGHT, e.g. 96x90"));
        size = *parsed;
    }

    std::vector<pictavo::LoadedPicture> pictures;
    for (const QString &input : inputs) {
        auto loaded = load(input);
        if (!loaded)
            return BadInput;
        pictures.push_back(std::move(*loaded));
    }

    std::vector<pictavo::Placement> placements;
    static const QRegularExpression placePattern(QStringLiteral("^(.+)@(-?\\d{1,5}),(-?\\d{1,5})$"));
    for (const QString &place : parser.values(placeOption)) {
        const auto match = placePattern.match(place);
        if (!match.hasMatch())
            return usageError(QStringLiteral("--place takes INPUT@X,Y, e.g. Form2.Image20@150,120"));
        auto loaded = load(match.captured(1));
        if (!loaded)
            return BadInput;
        placements.push_back({std::move(*loaded), QPoint(match.captured(2).toInt(), match.captured(3).toInt())});
    }
    if (!placements.empty() && pictures.size() != 1)
        return usageError(QStringLiteral("--place lays pictures over exactly one input"));

    QImage image;
    try {
        if (!placements.empty())
            image = pictavo::renderComposition(*pictures.front().picture, placements, style);
        else if (pictures.size() == 1)
            image = pictavo::renderPicture(*pictures.front().picture, size, style);
        else
            image = pictavo::renderContactSheet(pictures, style);
    } catch (const pictavo::PictureError &error) {
        // A JPEG picture is decoded on its first draw, so some broken inputs only fail here.
        printError(inputs.size() == 1 ? inputs.front() : QStringLiteral("drawing"), error.what());
        return BadInput;
    }

    QString output = parser.value(outputOption);
    if (output.isEmpty())
        output = pictures.size() == 1 ? pictures.front().label + QStringLiteral(".png") : QStringLiteral("sheet.png");
    if (!image.save(output, "PNG")) {
        printError(output, "cannot be written");
        return BadInput;
    }
    return 0;
}
