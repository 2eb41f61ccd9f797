// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds in assets/sounds, read as any player reads a WAV file: each is what the generator makes, lasts as long
// as its moment in play, never reaches full scale, starts and ends at zero without a click, and the two put-downs
// sound different.
#include "SoundRecipes.h"
#include "sounds/WavFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>

using namespace pictavo::sounds;

namespace {

// A sound as a player reads it, with the measures that tell whether a child would like to hear it.
struct Wav : pictavo::PcmSound
{
    double milliseconds() const { return 1000.0 * static_cast<double>(samples.size()) / rate; }
    int peak() const
    {
        int peak = 0;
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }
    // The loudest sample, and the largest step from one sample to the next, among the first or last
    // `milliseconds`: a sound that starts or stops with a jump clicks.
    int loudestAtStart(int milliseconds) const { return loudest(0, samplesIn(milliseconds)); }
    int loudestAtEnd(int milliseconds) const { return loudest(count() - samplesIn(milliseconds), count()); }
    int largestStepAtStart(int milliseconds) const { return largestStep(0, samplesIn(milliseconds)); }
    int largestStepAtEnd(int milliseconds) const { return largestStep(count() - samplesIn(milliseconds), count()); }
    // How often the wave crosses zero a second: a rough measure of its pitch.
    double crossingsPerSecond() const
    {
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            crossings += (samples[i - 1] < 0) != (samples[i] < 0);
        return crossings * 1000.0 / milliseconds();
    }

private:
    int count() const { return static_cast<int>(samples.size()); }
    int samplesIn(int milliseconds) const { return rate * milliseconds / 1000; }
    int sample(int index) const { return samples[static_cast<std::size_t>(index)]; }
    int largestStep(int from, int to) const
    {
        int largest = 0;
        for (int i = std::max(from, 1); i < to; ++i)
            largest = std::max(largest, std::abs(sample(i) - sample(i - 1)));
        return largest;
    }
    int loudest(int from, int to) const
    {
        int peak = 0;
        for (int i = std::max(from, 0); i < to; ++i)
            peak = std::max(peak, std::abs(sample(i)));
        return peak;
    }
};

std::optional<Wav> readSound(const QByteArray &file)
{
    auto sound = pictavo::readWav(file);
    if (!sound)
        return std::nullopt;
    return Wav{std::move(*sound)};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::optional<Wav> committed(const QString &name)
{
    return readSound(contents(QStringLiteral(PICTAVO_SOUNDS "/") + name + QStringLiteral(".wav")));
}

} // namespace

class SoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void everySoundIsShortSoftAndClickFree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shortest");   // in milliseconds
        QTest::addColumn<int>("longest");

        // A sticker is picked up and put down within a fraction of a second; the toolbar's sounds may take longer,
        // but are over before a child presses again.
        QTest::newRow("pick-up") << "pick-up" << 50 << 200;
        QTest::newRow("put-down") << "put-down" << 50 << 200;
        QTest::newRow("put-down-on-figure") << "put-down-on-figure" << 50 << 250;
        QTest::newRow("clean-up") << "clean-up" << 250 << 700;
        QTest::newRow("change-cartoon") << "change-cartoon" << 250 << 700;
    }

    void everySoundIsShortSoftAndClickFree()
    {
        QFETCH(QString, name);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        const auto wav = committed(name);
        QVERIFY2(wav, "no 16-bit PCM WAV file");
        QCOMPARE(wav->channels, 1);
        QCOMPARE(wav->rate, 44100);
        QVERIFY(wav->milliseconds() >= shortest && wav->milliseconds() <= longest);
        // Well below full scale (-3 dBFS at the most), yet not so soft that it is lost (-12 dBFS at the least).
        QVERIFY(wav->peak() <= 23197 && wav->peak() >= 8231);
        QCOMPARE(wav->samples.front(), 0);
        QCOMPARE(wav->samples.back(), 0);
        // A fade in and out: the first and last millisecond stay below half the peak, and rise or fall smoothly.
        QVERIFY(wav->loudestAtStart(1) < wav->peak() / 2);
        QVERIFY(wav->loudestAtEnd(1) < wav->peak() / 2);
        QVERIFY(wav->largestStepAtStart(3) < wav->peak() / 8);
        QVERIFY(wav->largestStepAtEnd(3) < wav->peak() / 8);
    }

    void theCommittedFilesAreWhatTheGeneratorMakes()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess tool;
        tool.start(QStringLiteral(PICTAVO_SOUNDS_TOOL), {folder.path()});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 0);
        for (const SoundRecipe &recipe : soundRecipes()) {
            const QString file = recipe.name + QStringLiteral(".wav");
            const auto made = readSound(contents(folder.filePath(file)));
            const auto shipped = committed(recipe.name);
            QVERIFY2(made && shipped, qPrintable(file));
            QCOMPARE(made->samples.size(), shipped->samples.size());
            // Another compiler may round a sine's last bit differently: one step of sixteen bits at the most.
            for (std::size_t i = 0; i < made->samples.size(); ++i)
                QVERIFY2(std::abs(made->samples[i] - shipped->samples[i]) <= 1, qPrintable(file));
        }
    }

    void aStickerOnTheFigureSoundsBrighterThanOneBesideIt()
    {
        const auto beside = committed(QStringLiteral("put-down"));
        const auto onFigure = committed(QStringLiteral("put-down-on-figure"));
        QVERIFY(beside && onFigure);
        QVERIFY(onFigure->crossingsPerSecond() > 1.5 * beside->crossingsPerSecond());
    }

    void theToolNeedsAFolder()
    {
        QProcess tool;
        tool.start(QStringLiteral(PICTAVO_SOUNDS_TOOL), {});
        QVERIFY(tool.waitForFinished(30000));
        QCOMPARE(tool.exitCode(), 2);
        QVERIFY(tool.readAllStandardError().contains("usage: pictavo-sounds FOLDER"));
    }
};

QTEST_GUILESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
