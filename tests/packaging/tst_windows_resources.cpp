// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows build embeds, checked where it is made: the icon file holds the eight renderings unchanged,
// the manifest asks for themed controls without elevation, and the resource script names both files.
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The icon, manifest and resource script are read from paths that the build passes in as string
// macros, and their contents are compared with what is expected here. The icon test matches this
// list to the file's entries by index, so a change in the order or number of entries needs the
// same change here. Each size also forms the name of the PNG rendering that its entry is compared
// with. The manifest is read as an XML stream and the script is searched by regular expression.
const QList<int> IconSizes{16, 24, 32, 48, 64, 72, 96, 128};

QString iconFile()
{
    // The macro must expand to a string literal, because the compiler joins it to the file name.
    return QStringLiteral(PICTAVO_ICONS_DIR "/pictavo.ico");
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // QVERIFY cannot be used in a function that returns a value, so an unreadable file ends the
    // whole test program instead of failing one test.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

} // namespace

class WindowsResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void iconFileHoldsEachRenderingUnchanged_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        for (int index = 0; index < IconSizes.size(); ++index)
            QTest::addRow("%d", IconSizes[index]) << index << IconSizes[index];
    }

    void iconFileHoldsEachRenderingUnchanged()
    {
        QFETCH(int, index);
        QFETCH(int, size);
        QImageReader reader(iconFile(), "ico");
        QCOMPARE(reader.imageCount(), IconSizes.size());
        QVERIFY(reader.jumpToImage(index));
        // Both images are brought to ARGB32, so that a difference in stored format alone does not
        // count.
        const QImage entry = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage rendering =
            QImage(QStringLiteral(PICTAVO_ICONS_DIR "/pictavo-%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        // Also stops an unreadable entry: two null images would compare equal in the next check,
        // but a null image does not have this size.
        QCOMPARE(entry.size(), QSize(size, size));
        QCOMPARE(entry, rendering);
    }

    void manifestAsksForThemedControlsWithoutElevation()
    {
        QXmlStreamReader xml(contents(QStringLiteral(PICTAVO_MANIFEST)));
        bool themedControls = false;
        QString executionLevel;
        while (!xml.atEnd()) {
            // The loop advances here and nowhere else, so this call must stay ahead of the
            // "continue".
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.name() == QLatin1String("assemblyIdentity") &&
                attributes.value("name") == QLatin1String("Microsoft.Windows.Common-Controls"))
                themedControls = attributes.value("version") == QLatin1String("6.0.0.0");
            if (xml.name() == QLatin1String("requestedExecutionLevel"))
                executionLevel = attributes.value("level").toString();
        }
        // Checked before the findings, because atEnd() is also true after a parse error and the
        // loop may have stopped early. A missing requestedExecutionLevel leaves the string empty
        // and fails the last comparison.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(themedControls);
        QCOMPARE(executionLevel, QStringLiteral("asInvoker"));
    }

    void resourceScriptNamesTheIconAndManifest_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("file");
        QTest::newRow("icon") << QStringLiteral("IDI_ICON1 ICON") << iconFile();
#ifndef _MSC_VER // the MSVC linker embeds the manifest itself
        QTest::newRow("manifest") << QStringLiteral("1 24") << QStringLiteral(PICTAVO_MANIFEST);
#endif
    }

    void resourceScriptNamesTheIconAndManifest()
    {
        QFETCH(QString, statement);
        QFETCH(QString, file);
        const QString script = QString::fromUtf8(contents(QStringLiteral(PICTAVO_RESOURCE_SCRIPT)));
        // The multiline option lets ^ and $ match at each line, so the statement must start a line
        // and the quoted path must end it. Escaping makes the statement match literally. For the
        // icon, a line such as IDI_ICON1 ICON "dir/pictavo.ico" captures dir/pictavo.ico.
        const QRegularExpression line(QStringLiteral("^%1 \"([^\"]+)\"$").arg(QRegularExpression::escape(statement)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = line.match(script);
        QVERIFY2(match.hasMatch(), qPrintable(script));
        // Canonical paths have links and ".." resolved, so two spellings of the same file agree. A
        // relative path in the script is resolved against the test's working directory.
        QCOMPARE(QFileInfo(match.captured(1)).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    }
};

QTEST_MAIN(WindowsResourcesTest)
#include "tst_windows_resources.moc"
