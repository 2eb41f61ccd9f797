// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-render: draws the toy's pictures to PNG through the program's own picture layer.
#include "CommandLineTool.h"
#include "PictureError.h"
#include "PictureInput.h"
#include "PictureSheet.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <optional>
#include <stdexcept>
#include <variant>

namespace {

using pictavo::tools::InputAtFault;

// Turns a command line into one PNG file. readRequest checks the options and yields either a
// RenderRequest or a message; main then loads the inputs and placements, draw picks the layout,
// and pngBytes encodes the image in memory. Each stage runs only if the one before it succeeded,
// and the file is written last, so a failure on the way leaves the output path untouched.
// Command-line mistakes found by readRequest exit with BadUsage, later failures with InputAtFault.
const pictavo::tools::CommandLineTool Tool(QStringLiteral("pictavo-render"));

const char *Description =
    "Draws pictures of the toy to a PNG file, transparent wherever a vector picture has no shape.\n"
    "INPUT is a stored picture record, a placeable metafile (.wmf), a JPEG file, or the catalogue key of a\n"
    "picture built into the program (Form2.Image20). One input gives the picture; several give a labelled\n"
    "contact sheet; --place lays pictures over the first input as the scene stacks them.\n\n"
    "Examples:\n"
    "  pictavo-render assets/Form2.Image20.wmf -o eye.png --scale 2\n"
    "  pictavo-render Form2.Image1 Form2.Image3 Form2.Image4 -o arms.png --background '#7CBF3A'\n"
    "  pictavo-render Form1.Image1 --place Form2.Image20@150,120 --place Form2.Image21@250,120 -o face.png";

// One --place option, split into its parts; the input is still a path or key that loadPlacements
// has to load.
struct PlaceRequest
{
    QString input;
    QPoint position;
};

// What the command line asks for, checked but not yet loaded.
struct RenderRequest
{
    // Holds at least one entry once readRequest succeeds, and exactly one when there are places;
    // draw relies on both.
    QStringList inputs;
    std::vector<PlaceRequest> places;
    QSize size;  // empty: the picture's natural size
    pictavo::SheetStyle style;
    QString output;  // empty: named after the input
};

// The options are kept together because the same objects are registered with the parser by addTo
// and later used by readRequest to look up their values.
struct RenderOptions
{
    QCommandLineOption output{{"o", "output"}, "PNG file to write (default: NAME.png, or sheet.png).", "file"};
    QCommandLineOption scale{{"s", "scale"}, "Draw at this many device pixels per pixel (default 1).", "factor", "1"};
    QCommandLineOption size{"size", "Draw one picture at WxH pixels instead of its natural size.", "WxH"};
    QCommandLineOption background{
        {"b", "background"}, "Fill behind the pictures, e.g. white or '#7CBF3A' (default: none).", "colour"};
    QCommandLineOption place{{"p", "place"}, "Lay a picture at X,Y over the first input (repeatable).", "INPUT@X,Y"};
    QCommandLineOption columns{{"c", "columns"}, "Pictures per row of a contact sheet (default 6).", "n", "6"};
    QCommandLineOption noLabels{"no-labels", "Leave out the names and sizes on a contact sheet."};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({output, scale, size, background, place, columns, noLabels});
    }
};

// At most five digits a side keeps toInt from overflowing. A zero side is refused because an empty
// size stands for the natural size: "96x90" gives 96 by 90, while "0x90" gives none.
std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch() || match.captured(1).toInt() == 0 || match.captured(2).toInt() == 0)
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// The request, or what is wrong with the command line.
std::variant<RenderRequest, QString> readRequest(const QCommandLineParser &parser, const RenderOptions &options)
{
    RenderRequest request;
    request.inputs = parser.positionalArguments();
    if (request.inputs.isEmpty())
        return QStringLiteral("no input given");

    bool number = false;
    request.style.scale = parser.value(options.scale).toDouble(&number);
    // The upper limit bounds the image's memory, since the pixel count grows with the square of
    // the scale: 16 already means 256 times as many.
    if (!number || request.style.scale <= 0 || request.style.scale > 16)
        return QStringLiteral("--scale takes a number above 0, at most 16");
    request.style.columns = parser.value(options.columns).toInt(&number);
    if (!number || request.style.columns < 1)
        return QStringLiteral("--columns takes a whole number of at least 1");
    request.style.labels = !parser.isSet(options.noLabels);
    // Without the option the style keeps its transparent default. A name or code QColor cannot
    // parse gives an invalid colour, which is reported.
    if (parser.isSet(options.background)) {
        request.style.background = QColor::fromString(parser.value(options.background));
        if (!request.style.background.isValid())
            return QStringLiteral("unknown colour '%1'").arg(parser.value(options.background));
    }
    if (parser.isSet(options.size)) {
        const auto size = parseSize(parser.value(options.size));
        if (!size)
            return QStringLiteral("--size takes WIDTHxHEIGHT, e.g. 96x90");
        request.size = *size;
    }

    static const QRegularExpression placePattern(QStringLiteral("^(.+)@(-?\\d{1,5}),(-?\\d{1,5})$"));
    for (const QString &place : parser.values(options.place)) {
        const auto match = placePattern.match(place);
        if (!match.hasMatch())
            return QStringLiteral("--place takes INPUT@X,Y, e.g. Form2.Image20@150,120");
        request.places.push_back({match.captured(1), QPoint(match.captured(2).toInt(), match.captured(3).toInt())});
    }
    if (!request.places.empty() && request.inputs.size() != 1)
        return QStringLiteral("--place lays pictures over exactly one input");
    request.output = parser.value(options.output);
    return request;
}

// Loads an input, printing the reader's message when it fails.
std::optional<pictavo::LoadedPicture> load(const QString &input)
{
    // Catches std::exception rather than PictureError alone, because loadPictureInput also throws
    // std::runtime_error, for instance when there is no such file or key.
    try {
        return pictavo::loadPictureInput(input);
    } catch (const std::exception &error) {
        // The returned status is dropped here; main returns InputAtFault itself when it sees the
        // empty result.
        Tool.fail(input, QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// Stops at the first input that fails, so one message is printed and no partial sheet is made. The
// order of the inputs is kept, and it becomes the order of the cells.
std::optional<std::vector<pictavo::LoadedPicture>> loadInputs(const QStringList &inputs)
{
    std::vector<pictavo::LoadedPicture> pictures;
    for (const QString &input : inputs) {
        auto loaded = load(input);
        if (!loaded)
            return std::nullopt;
        pictures.push_back(std::move(*loaded));
    }
    return pictures;
}

// No places give an empty vector, which is a success; an empty optional means that a picture
// failed to load. main and draw depend on that difference.
std::optional<std::vector<pictavo::Placement>> loadPlacements(const std::vector<PlaceRequest> &places)
{
    std::vector<pictavo::Placement> placements;
    for (const PlaceRequest &place : places) {
        auto loaded = load(place.input);
        if (!loaded)
            return std::nullopt;
        // Moved, not copied, because LoadedPicture owns its picture through a unique_ptr.
        placements.push_back({std::move(*loaded), place.position});
    }
    return placements;
}

// One picture, a picture with others laid over it, or a contact sheet; empty when a picture fails to draw.
std::optional<QImage> draw(const RenderRequest &request, const std::vector<pictavo::LoadedPicture> &pictures,
                           const std::vector<pictavo::Placement> &placements)
{
    // Placements are tested first, since a composition also has exactly one input and would
    // otherwise be drawn as a single picture. The requested size is used for the single picture
    // alone; the other layouts draw at natural sizes.
    try {
        if (!placements.empty())
            return pictavo::renderComposition(*pictures.front().picture, placements, request.style);
        if (pictures.size() == 1)
            return pictavo::renderPicture(*pictures.front().picture, request.size, request.style);
        return pictavo::renderContactSheet(pictures, request.style);
    } catch (const pictavo::PictureError &error) {
        // A JPEG picture is decoded on its first draw, so some broken inputs only fail here.
        Tool.fail(pictures.size() == 1 ? request.inputs.front() : QStringLiteral("drawing"),
                  QString::fromUtf8(error.what()));
        return std::nullopt;
    }
}

// The result of save is not looked at: an image that cannot be encoded, such as a null one, leaves
// the bytes empty, and main tests for that.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts for the sheet's labels come from the offscreen platform.
    pictavo::tools::drawWithoutAScreen();
    // Chooses its platform from the environment while it is constructed, so the call above has to
    // come first.
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pictavo-render"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    parser.addHelpOption();
    const RenderOptions options;
    options.addTo(parser);
    parser.addPositionalArgument("INPUT", "Pictures to draw.", "INPUT...");
    parser.process(application);
    const auto parsed = readRequest(parser, options);
    if (const auto *mistake = std::get_if<QString>(&parsed))
        return Tool.usageError(*mistake);
    const auto &request = std::get<RenderRequest>(parsed);

    // Everything is loaded before any drawing starts, inputs first and then placements.
    const auto pictures = loadInputs(request.inputs);
    if (!pictures)
        return InputAtFault;
    const auto placements = loadPlacements(request.places);
    if (!placements)
        return InputAtFault;

    const auto image = draw(request, *pictures, *placements);
    if (!image)
        return InputAtFault;

    // The default name comes from the label, which is the file name without its last suffix, or
    // the key. Both assets/Form2.Image20.wmf and the key Form2.Image20 give Form2.Image20.png in
    // the current directory. A composition takes the name of its base.
    QString output = request.output;
    if (output.isEmpty())
        output = pictures->size() == 1 ? pictures->front().label + QStringLiteral(".png") : QStringLiteral("sheet.png");
    const QByteArray png = pngBytes(*image);
    if (png.isEmpty())
        return Tool.fail(output, QStringLiteral("the drawing cannot be made into a PNG (is it too large?)"));
    return Tool.writeFile(output, png);
}
