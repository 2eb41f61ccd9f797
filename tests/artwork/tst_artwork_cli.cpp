// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-art as the build and the artists run it: compile, check, icon, help and error messages.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the built pictavo-art as a separate process and judges it by its exit status, its two
// output streams and the files it leaves. runTool starts the tool, waits and packs the outcome
// into a Run; CliTest::run adds the catalogue, art and output paths for compile and check. init()
// rebuilds those three in one temporary directory before each test, so a test may damage them
// freely. Expected statuses are 0 for success, 1 for a file at fault or a picture missing or out
// of date, and 2 for a bad command line.
struct Run
{
    // -1 stays when the tool did not start or crashed, and matches none of the statuses the tests
    // expect.
    int exitCode = -1;
    QString out;
    QString err;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(PICTAVO_ART), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// QVERIFY and QCOMPARE return from this helper only; Qt Test records the failure, but the calling
// test goes on to its next statement.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString Fixture = QStringLiteral(ARTWORK_FIXTURES "/all-elements.svg");

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_directory;

    QString path(const QString &name) const { return m_directory.filePath(name); }
    QStringList tableOptions() const
    {
        return {QStringLiteral("--catalogue"), path("catalogue.tsv"), QStringLiteral("--art"), path("art"),
                QStringLiteral("--out"), path("out")};
    }
    // The command comes first, then the options, then the keys. Without keys the tool works on
    // every vector row.
    Run run(const QString &command, const QStringList &keys = {}) const
    {
        return runTool(QStringList{command} + tableOptions() + keys);
    }

private slots:
    // Qt Test calls init() before every test function and again before every data row, so changes
    // to the catalogue, art and out do not carry over.
    void init()
    {
        QDir root(m_directory.path());
        // Emptied first because QFile::copy does not overwrite: a face.svg left from the previous
        // test would make it fail.
        QDir(path("art")).removeRecursively();
        QDir(path("out")).removeRecursively();
        QVERIFY(root.mkpath(QStringLiteral("art")) && root.mkpath(QStringLiteral("out")));
        QVERIFY(QFile::copy(Fixture, path("art/face.svg")));
        // The two vector rows share source, box and natural size, and the jpeg row is there to be
        // skipped by compile and refused as a key.
        writeFile(path("catalogue.tsv"),
                  "# a small catalogue\n"
                  "key\trole\tkind\tsource\tmirror\tvariant\tbox\tnatural\tshows\n"
                  "Form2.Image1\tsticker\tvector\tface.svg\tno\t-\t625x417\t60x40\ta face\n"
                  "Form2.Image3\tsticker\tvector\tface.svg\tyes\t-\t625x417\t60x40\tthe face mirrored\n"
                  "Form1.Image6\tbanner\tjpeg\t-\tno\t-\t-\t362x68\tthe banner\n");
    }

    // Compiling writes KEY.wmf for every vector row and nothing for the others; check then agrees silently.
    void compileWritesEveryVectorRowAndCheckAgrees()
    {
        const Run compile = run(QStringLiteral("compile"));
        QCOMPARE(compile.exitCode, 0);
        QCOMPARE(compile.err, QString());
        QCOMPARE(QDir(path("out")).entryList(QDir::Files),
                 (QStringList{"Form2.Image1.wmf", "Form2.Image3.wmf"}));
        // Apart from key and description the two rows differ in mirror alone, so equal bytes would
        // mean the flag was ignored.
        QVERIFY(readFile(path("out/Form2.Image1.wmf")) != readFile(path("out/Form2.Image3.wmf")));
        const Run check = run(QStringLiteral("check"));
        QCOMPARE(check.exitCode, 0);
        QCOMPARE(check.out, QString());
        QCOMPARE(check.err, QString());
    }

    void compileWritesOnlyTheKeysGiven()
    {
        QCOMPARE(run(QStringLiteral("compile"), {QStringLiteral("Form2.Image3")}).exitCode, 0);
        QCOMPARE(QDir(path("out")).entryList(QDir::Files), QStringList{"Form2.Image3.wmf"});
    }

    // An up-to-date file is not rewritten, so the build does not repack what has not changed.
    void compileLeavesUpToDateFilesAlone()
    {
        QCOMPARE(run(QStringLiteral("compile")).exitCode, 0);
        // A whole number of seconds, so file systems that keep coarse times can store it exactly.
        const QDateTime past = QDateTime::fromSecsSinceEpoch(1'000'000'000);
        QFile file(path("out/Form2.Image1.wmf"));
        // ReadWrite opens the file without emptying it, as WriteOnly would; setFileTime needs an
        // open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(run(QStringLiteral("compile")).exitCode, 0);
        QCOMPARE(QFileInfo(file.fileName()).lastModified(), past);
    }

    void checkNamesMissingAndOutdatedPictures()
    {
        QCOMPARE(run(QStringLiteral("compile")).exitCode, 0);
        QVERIFY(QFile::remove(path("out/Form2.Image3.wmf")));
        QByteArray changed = readFile(path("out/Form2.Image1.wmf"));
        // Flipping one bit keeps the file size, so check has to compare contents to notice.
        changed[changed.size() - 20] = char(changed[changed.size() - 20] ^ 1);
        writeFile(path("out/Form2.Image1.wmf"), changed);
        const Run check = run(QStringLiteral("check"));
        QCOMPARE(check.exitCode, 1);
        QCOMPARE(check.out, QStringLiteral("Form2.Image1: out of date\nForm2.Image3: missing\n"));
        // The source changing is what makes a picture out of date in practice.
        QCOMPARE(run(QStringLiteral("compile")).exitCode, 0);
        QCOMPARE(run(QStringLiteral("check")).exitCode, 0);
        QFile source(path("art/face.svg"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The new colour has the same length and differs in one digit. Both pictures are drawn
        // from this source, so both must be reported.
        const QByteArray svg = source.readAll().replace("#E0382B", "#E0382C");
        source.close();
        writeFile(path("art/face.svg"), svg);
        QCOMPARE(run(QStringLiteral("check")).out, QStringLiteral("Form2.Image1: out of date\nForm2.Image3: out of date\n"));
    }

    // Errors read "pictavo-art: FILE: what is wrong"; a file at fault gives status 1, a bad command line 2.
    void errorsNameTheFileAtFault_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("catalogue");  // replaces the catalogue when not empty
        QTest::addColumn<QByteArray>("source");     // replaces face.svg when not empty
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("problem");
        // A key given on the command line is looked up in the catalogue, so a wrong one is blamed
        // on that file with status 1, not treated as a usage error.
        QTest::newRow("unknown key") << QStringList{"Form2.Image99"} << QByteArray() << QByteArray()
                                     << "catalogue.tsv" << "has no vector picture Form2.Image99";
        QTest::newRow("jpeg key") << QStringList{"Form1.Image6"} << QByteArray() << QByteArray()
                                  << "catalogue.tsv" << "has no vector picture Form1.Image6";
        QTest::newRow("malformed catalogue")
            << QStringList() << QByteArray("key\trole\tkind\tsource\tmirror\tvariant\tbox\tnatural\tshows\n"
                                           "Form2.Image1\tsticker\tvector\tface.svg\tno\t-\t625\t60x40\ta face\n")
            << QByteArray() << "catalogue.tsv" << "line 2: box \"625\"";
        QTest::newRow("refused source")
            << QStringList() << QByteArray()
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 40\">\n<text>Hi</text></svg>")
            << "art/face.svg" << "line 2: <text> cannot be compiled";
        // The - is a marker for the test function, which then removes face.svg; an empty value
        // would leave the fixture in place.
        QTest::newRow("missing source") << QStringList() << QByteArray() << QByteArray("-") << "art/face.svg"
                                        << "cannot be read";
    }

    void errorsNameTheFileAtFault()
    {
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, catalogue);
        QFETCH(QByteArray, source);
        QFETCH(QString, file);
        QFETCH(QString, problem);
        if (!catalogue.isEmpty())
            writeFile(path("catalogue.tsv"), catalogue);
        if (source == "-")
            QVERIFY(QFile::remove(path("art/face.svg")));
        else if (!source.isEmpty())
            writeFile(path("art/face.svg"), source);
        // check reads the same catalogue and sources as compile, so both must fail in the same
        // way. init() does not run between them, and both meet the same files.
        for (const QString &command : {QStringLiteral("compile"), QStringLiteral("check")}) {
            const Run result = run(command, keys);
            QCOMPARE(result.exitCode, 1);
            const QString expected = QStringLiteral("pictavo-art: %1: %2").arg(path(file), problem);
            QVERIFY2(result.err.startsWith(expected), qPrintable(result.err));
        }
    }

    void badCommandLinesAreUsageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no command") << QStringList() << "no command given";
        QTest::newRow("unknown command") << QStringList{"draw"} << "unknown command draw";
        QTest::newRow("missing option") << QStringList{"compile", "--art", "a", "--out", "o"}
                                        << "compile: --catalogue is required";
        QTest::newRow("unknown option") << QStringList{"check", "--colour"} << "check: Unknown option 'colour'";
        QTest::newRow("icon without size") << QStringList{"icon", Fixture, "-o", "x.png"} << "icon: --size is required";
        QTest::newRow("icon size not a number") << QStringList{"icon", Fixture, "--size", "big", "-o", "x.png"}
                                                << "icon: --size must be a number";
        QTest::newRow("icon of two sources") << QStringList{"icon", Fixture, Fixture, "--size", "16", "-o", "x.png"}
                                             << "icon: give exactly one SOURCE";
    }

    void badCommandLinesAreUsageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        // runTool is called directly, since run() would add the very options some rows leave out.
        const Run result = runTool(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(QStringLiteral("pictavo-art: ") + problem), qPrintable(result.err));
        QVERIFY(result.err.contains(QLatin1String("--help")));
    }

    void everyCommandHasHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("tool") << QStringList{"--help"} << "compile --catalogue FILE --art DIR --out DIR";
        QTest::newRow("compile") << QStringList{"compile", "--help"} << "--catalogue <FILE>";
        QTest::newRow("check") << QStringList{"check", "--help"} << "missing or out of date";
        QTest::newRow("icon") << QStringList{"icon", "--help"} << "--size <SIZE>";
    }

    void everyCommandHasHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        // Help was asked for, so it goes to standard output with status 0, whereas usage errors go
        // to standard error.
        const Run result = runTool(arguments);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains(mentions), qPrintable(result.out));
    }

    // The 60 x 40 fixture is fitted into the square and centred: the bands above and below stay transparent.
    void iconIsASquareTransparentPng_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("16") << 16;
        QTest::newRow("48") << 48;
        QTest::newRow("128") << 128;
    }

    void iconIsASquareTransparentPng()
    {
        QFETCH(int, side);
        const QString png = path(QStringLiteral("icon-%1.png").arg(side));
        const Run result = runTool({QStringLiteral("icon"), Fixture, QStringLiteral("--size"), QString::number(side),
                                    QStringLiteral("-o"), png});
        QCOMPARE(result.exitCode, 0);
        QImage icon;
        // Naming the format makes the load fail unless the file really is a PNG, whatever its
        // suffix says.
        QVERIFY(icon.load(png, "PNG"));
        QCOMPARE(icon.size(), QSize(side, side));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(icon.depth(), 32);
        // At side 48 the 60 x 40 drawing is scaled to 48 x 32, leaving bands of 8 rows, so both
        // corners lie in a band.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(side - 1, side - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
        // A tenth of the way in, column 4 of 48, is already opaque, which shows the drawing fills
        // the width rather than floating in the middle.
        QCOMPARE(qAlpha(icon.pixel(side / 10, side / 2)), 255);
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_artwork_cli.moc"
