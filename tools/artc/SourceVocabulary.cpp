// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A whitelist of SVG elements and a blacklist of the properties Qt SVG ignores without a word.
#include "SourceVocabulary.h"

#include "ArtworkError.h"

#include <QColor>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace pictavo::artwork {

namespace {

// Walks an SVG source as an XML stream and throws ArtworkError at the first thing outside the
// vocabulary; a source that keeps to it simply lets the call return. The loop in run() stops at
// each start element, checks the root and its viewBox, then calls checkElement(), which passes
// plain attributes and style declarations alike to checkProperty(). The checks share one
// forward-only reader: they describe the element it stands on, and skipping a subtree also moves
// the walk on.
const QString SvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");

// Holds svg as well, because the root passes through checkElement() too; a nested one is refused
// earlier, in run().
const QSet<QString> Elements = {
    QStringLiteral("svg"),     QStringLiteral("g"),       QStringLiteral("path"),     QStringLiteral("circle"),
    QStringLiteral("ellipse"), QStringLiteral("rect"),    QStringLiteral("polygon"),  QStringLiteral("polyline"),
    QStringLiteral("line"),    QStringLiteral("title"),   QStringLiteral("desc"),     QStringLiteral("metadata"),
    QStringLiteral("defs"),
};

// Refused whatever their value, even "none", since checkProperty() looks here before it looks at
// the value.
const QSet<QString> IgnoredProperties = {
    QStringLiteral("clip-path"),    QStringLiteral("mask"),       QStringLiteral("filter"),
    QStringLiteral("marker"),       QStringLiteral("marker-start"), QStringLiteral("marker-mid"),
    QStringLiteral("marker-end"),
};

const QSet<QString> PaintProperties = {QStringLiteral("fill"), QStringLiteral("stroke")};

// Keeps a reference to the file name, so the caller's string must outlive the check.
class VocabularyCheck
{
public:
    VocabularyCheck(const QByteArray &svg, const QString &fileName) : m_reader(svg), m_fileName(fileName) {}

    void run()
    {
        bool atRoot = true;
        while (!m_reader.atEnd()) {
            if (m_reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const bool isSvg = m_reader.name() == QLatin1String("svg");
            if (atRoot && !isSvg)
                fail(QStringLiteral("the root element is <%1>, not <svg>").arg(m_reader.name()));
            if (!atRoot && isSvg)
                fail(QStringLiteral("an <svg> inside the drawing cannot be compiled; use <g>"));
            // The viewBox is the frame the compiler maps onto the picture; without one Qt SVG would guess.
            if (atRoot && !hasUsableViewBox())
                fail(QStringLiteral("the <svg> element has no viewBox of positive width and height"));
            atRoot = false;
            checkElement();
        }
        // A parse error also makes atEnd() true, so the loop ends quietly on broken XML and the
        // error has to be asked for here.
        if (m_reader.hasError())
            fail(QStringLiteral("not well-formed XML: ") + m_reader.errorString());
    }

private:
    // Takes four numbers separated by spaces or commas: "0 0 64,32" passes with width 64 and
    // height 32, while "0 0 64" and "0 0 64 0" do not. A missing attribute reads as an empty
    // string and gives no numbers.
    bool hasUsableViewBox() const
    {
        static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
        const QStringList numbers =
            m_reader.attributes().value(QLatin1String("viewBox")).toString().split(separators, Qt::SkipEmptyParts);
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
        const bool inSvg = m_reader.namespaceUri().isEmpty() || m_reader.namespaceUri() == SvgNamespace;
        if (!inSvg) {
            // Reads up to the matching end tag, so nothing nested in a foreign element is checked,
            // not even SVG elements.
            m_reader.skipCurrentElement();
            return;
        }
        const QString name = m_reader.name().toString();
        if (!Elements.contains(name)) {
            fail(QStringLiteral("<%1> cannot be compiled; use only g, path, circle, ellipse, rect, polygon, "
                                "polyline and line")
                     .arg(name));
        }
        for (const QXmlStreamAttribute &attribute : m_reader.attributes()) {
            if (attribute.namespaceUri().isEmpty())
                checkProperty(attribute.name().toString(), attribute.value().toString().trimmed());
        }
        const QString style = m_reader.attributes().value(QLatin1String("style")).toString();
        for (const QString &declaration : style.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            // A piece without a colon, or with nothing before it, names no property and is passed
            // over.
            if (colon > 0)
                checkProperty(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
        }
        // Only the contents are exempt; the element's own attributes have been checked above.
        if (name == QLatin1String("metadata"))
            m_reader.skipCurrentElement();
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
        // Parsing alone is not enough: "#80FF0000" is a valid QColor, read as #AARRGGBB, but its
        // alpha of 128 gets it refused.
        const QColor colour = QColor::fromString(value);
        if (!colour.isValid() || colour.alpha() != 255)
            fail(QStringLiteral("%1=\"%2\" is not an opaque colour; write #RRGGBB").arg(name, value));
    }

    [[noreturn]] void fail(const QString &problem) const
    {
        throw ArtworkError(m_fileName, QStringLiteral("line %1: %2").arg(m_reader.lineNumber()).arg(problem));
    }

    QXmlStreamReader m_reader;
    const QString &m_fileName;
};

} // namespace

void checkSourceVocabulary(const QByteArray &svg, const QString &fileName)
{
    VocabularyCheck(svg, fileName).run();
}

} // namespace pictavo::artwork
