// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation that ships is whole: each text of the toy translated, keeping the source's placeholders,
// accelerators and line breaks; each shipped language built into the program with its help page; each help page the
// English one paragraph for paragraph.
#include "language/Languages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

using namespace pictavo;

namespace {

struct Message
{
    QString context;
    QString source;
    // One text, or for a text with a number in it one for each of the language's plural forms.
    QStringList translations;
    QString type;  // "unfinished", "vanished", "obsolete" or nothing
    bool numerus = false;
};

std::vector<Message> readTs(const QString &path, QString &language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"TS") {
            language = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, {}, xml.attributes().value("numerus") == u"yes"});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message &message = messages.back();
            message.type = xml.attributes().value("type").toString();
            if (!message.numerus) {
                message.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue;
            }
            while (xml.readNextStartElement())
                message.translations << xml.readElementText();
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// What a translation must keep of its source: %1 to %9 as often, as many & (accelerators), as many line breaks.
QString marks(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found.join(QLatin1Char(' ')) + QStringLiteral(" &x%1 \\nx%2").arg(text.count(QLatin1Char('&'))).arg(
               text.count(QLatin1Char('\n')));
}

// What a help page must keep of the English one: its headings, paragraphs, list items and table rows in number,
// the places where the program fills in the site and the settings, and every piece of code as written.
QString skeleton(const QString &page)
{
    QStringList parts;
    for (const char *tag : {"<h1>", "<h2>", "<p>", "<li>", "<tr>", "<table", "<ul>", "{{site}}", "{{settings}}"})
        parts << QStringLiteral("%1x%2").arg(QLatin1String(tag)).arg(page.count(QLatin1String(tag)));
    static const QRegularExpression code(QStringLiteral("<code>(.*?)</code>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList codes;
    for (const QRegularExpressionMatch &match : code.globalMatch(page))
        codes << match.captured(1).simplified();
    codes.sort();
    return parts.join(QLatin1Char(' ')) + QLatin1Char('\n') + codes.join(QLatin1Char('\n'));
}

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TranslationFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTranslationIsWhole_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(PICTAVO_TRANSLATIONS);
        const QStringList files = folder.entryList({"pictavo_*.ts"}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void everyTranslationIsWhole()
    {
        QFETCH(QString, path);
        QString language;
        const std::vector<Message> messages = readTs(path, language);
        QVERIFY(!messages.empty());
        // The file's name and its language agree, and the toy offers it.
        QCOMPARE("pictavo_" + language + ".ts", QFileInfo(path).fileName());
        QVERIFY(findLanguage(language));
        for (const Message &message : messages) {
            const QString where = message.context + ": " + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + " " + where));
            QVERIFY2(!message.translations.isEmpty(), qPrintable("empty " + where));
            // Each plural form keeps the source's marks; %n, the number, may be spelt out in a form for one.
            for (const QString &translation : message.translations) {
                QVERIFY2(!translation.trimmed().isEmpty(), qPrintable("empty " + where));
                QVERIFY2(marks(translation) == marks(message.source), qPrintable(where + " -> " + translation));
            }
        }
    }

    void everyLanguageIsBuiltIn_data()
    {
        QTest::addColumn<QString>("code");
        for (const Language &language : shippedLanguages()) {
            if (language.code != sourceLanguage())
                QTest::newRow(qPrintable(language.code)) << language.code;
        }
    }

    void everyLanguageIsBuiltIn()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(":/i18n/pictavo_" + code + ".qm"));
        QCOMPARE(translator.language(), code);
        QVERIFY(QFile::exists(":/help/help_" + code + ".html"));
        QVERIFY(QFile::exists(QStringLiteral(PICTAVO_TRANSLATIONS "/pictavo_") + code + ".ts"));
    }

    void everyHelpPageFollowsTheEnglish_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(PICTAVO_HELP);
        const QStringList files = folder.entryList({"help_*.html"}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), qsizetype(shippedLanguages().size() - 1));
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }

    void everyHelpPageFollowsTheEnglish()
    {
        QFETCH(QString, path);
        const QString english = readText(QStringLiteral(PICTAVO_HELP "/help.html"));
        QVERIFY(!english.isEmpty());
        QCOMPARE(skeleton(readText(path)), skeleton(english));
    }
};

QTEST_GUILESS_MAIN(TranslationFilesTest)
#include "tst_translation_files.moc"
