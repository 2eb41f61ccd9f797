// A whitelist of SVG elements and a blacklist of the properties Qt SVG ignores without a word.
#include "SourceVocabulary.h"

#include "ArtworkError.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace pictavo::artwork {

namespace {

const QString SvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

const QSet<QString> Elements = {
    QStringLiteral("svg"),     QStringLiteral("g"),       QStringLiteral("path"),     QStringLiteral("circle"),
    QStringLiteral("ellipse"), QStringLiteral("rect"),    QStringLiteral("polygon"),  QStringLiteral("polyline"),
    QStringLiteral("line"),    QStringLiteral("title"),   QStringLiteral("desc"),     QStringLiteral("metadata"),
    QStringLiteral("defs"),
};

const QSet<QString> IgnoredProperties = {
    QStringLiteral("clip-path"),    QStringLiteral("mask"),       QStringLiteral("filter"),
    QStringLiteral("marker"),       QStringLiteral("marker-start"), QStringLiteral("marker-mid"),
    QStringLiteral("marker-end"),
};

const QSet<QString> PaintProperties = {QStringLiteral("fill"), QStringLiteral("stroke")};

class VocabularyCheck
{
public:
    VocabularyCheck(const QByteArray &svg, const QString &fileName) : reader_(svg), fileName_(fileName) {}

    void run()
    {
        bool atRoot = true;
        while (!reader_.atEnd()) {
            if (reader_.readNext() != QXmlStreamReader::StartElement)
                continue;
            const bool isSvg = reader_.name() == QLatin1String("svg");
            if (atRoot && !isSvg)
                fail(QStringLiteral("the root element is <%1>, not <svg>").arg(reader_.name()));
            if (!atRoot && isSvg)
                fail(QStringLiteral("an <svg> inside the drawing cannot be compiled; use <g>"));
            // The viewBox is the frame the compiler maps onto the picture; without one Qt SVG would guess.
            if (atRoot && !hasUsableViewBox())
                fail(QStringLiteral("the <svg> element has no viewBox of positive width and height"));
            atRoot = false;
            checkElement();
        }
        if (reader_.hasError())
            fail(QStringLiteral("not well-formed XML: ") + reader_.errorString());
    }

private:
    bool hasUsableViewBox() const
    {
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList numbers =
            reader_.attributes().value(QLatin1String("viewBox")).toString().split(separators, Qt::SkipEmptyParts);
        if (numbers.size() != 4)
            return false;
        for (const QString &number : numbers) {
            bool isNumber = false;
            number.toDouble(&isNumber);
            if (!isNumber)
                return false;
        }
        return numbers[2].toDouble() > 0 && numbers[3].toDouble() > 0;
    }

    void checkElement()
    {
        const bool inSvg = reader_.namespaceUri().isEmpty() || reader_.namespaceUri() == SvgNamespace;
        if (!inSvg) {
            reader_.skipCurrentElement();
            return;
        }
        const QString name = reader_.name().toString();
        if (!Elements.contains(name)) {
            fail(QStringLiteral("<%1> cannot be compiled; use only g, path, circle, ellipse, rect, polygon, "
                                "polyline and line")
                     .arg(name));
        }
        for (const QXmlStreamAttribute &attribute : reader_.attributes()) {
            if (attribute.namespaceUri().isEmpty())
                checkProperty(attribute.name().toString(), attribute.value().toString().trimmed());
        }
        const QString style = reader_.attributes().value(QLatin1String("style")).toString();
        for (const QString &declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0)
                checkProperty(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
        if (name == QLatin1String("metadata"))
            reader_.skipCurrentElement();
    }

    void checkProperty(const QString &name, const QString &value)
    {
        if (IgnoredProperties.contains(name))
            fail(QStringLiteral("%1 cannot be compiled").arg(name));
        if (!PaintProperties.contains(name) || value == QLatin1String("none"))
            return;
        if (value.startsWith(QLatin1String("url(")))
            fail(QStringLiteral("%1=\"%2\": gradients and patterns cannot be compiled; use a flat #RRGGBB colour")
                     .arg(name, value));
        const QColor colour = QColor::fromString(value);
        if (!colour.isValid() || colour.alpha() != 255)
            fail(QStringLiteral("%1=\"%2\" is not an opaque colour; write #RRGGBB").arg(name, value));
    }

    [[noreturn]] void fail(const QString &problem) const
    {
        throw ArtworkError(fileName_, QStringLiteral("line %1: %2").arg(reader_.lineNumber()).arg(problem));
    }

    QXmlStreamReader reader_;
    const QString &fileName_;
};

} // namespace

void checkSourceVocabulary(const QByteArray &svg, const QString &fileName)
{
    VocabularyCheck(svg, fileName).run();
}

} // namespace pictavo::artwork
