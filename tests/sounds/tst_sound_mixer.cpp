// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stream the sound output reads: each sound whole and in time, overlapping sounds added and held within 16 bits,
// silence between them so the output never runs dry, and word of a long quiet only once everything has been heard.
#include "SoundMixer.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace pictavo;

namespace {

using Samples = std::vector<std::int16_t>;

// What the output gets when it asks for `frames` samples.
Samples readFrames(SoundMixer &mixer, int frames)
{
    QByteArray bytes(2 * frames, '\x7f');
    const qint64 read = mixer.read(bytes.data(), bytes.size());
    Samples samples(static_cast<std::size_t>(std::max<qint64>(read, 0) / 2));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

} // namespace

class SoundMixerTest : public QObject
{
    Q_OBJECT

private slots:
    void mixesTheSoundsStarted_data()
    {
        QTest::addColumn<Samples>("first");
        QTest::addColumn<int>("secondStartsAt");  // -1: no second sound
        QTest::addColumn<Samples>("second");
        QTest::addColumn<Samples>("expected");

        QTest::newRow("nothing playing: silence") << Samples{} << -1 << Samples{} << Samples{0, 0, 0, 0};
        QTest::newRow("one sound, then silence")
            << Samples{5, -7, 9} << -1 << Samples{} << Samples{5, -7, 9, 0, 0};
        QTest::newRow("two at once are added")
            << Samples{100, 200, 300} << 0 << Samples{1, 2} << Samples{101, 202, 300, 0};
        QTest::newRow("a second one joins the first where it is")
            << Samples{10, 10, 10, 10} << 2 << Samples{1, 1, 1, 1} << Samples{10, 10, 11, 11, 1, 1, 0};
        QTest::newRow("too loud together: held at the top, not wrapped round")
            << Samples{30000, -30000} << 0 << Samples{30000, -30000} << Samples{32767, -32768, 0};
    }
    void mixesTheSoundsStarted()
    {
        QFETCH(Samples, first);
        QFETCH(int, secondStartsAt);
        QFETCH(Samples, second);
        QFETCH(Samples, expected);

        SoundMixer mixer(1000);
        QVERIFY(mixer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        if (!first.empty())
            mixer.start(first);
        Samples heard;
        if (secondStartsAt >= 0) {
            heard = readFrames(mixer, secondStartsAt);
            mixer.start(second);
        }
        const Samples rest = readFrames(mixer, static_cast<int>(expected.size() - heard.size()));
        heard.insert(heard.end(), rest.begin(), rest.end());
        QCOMPARE(heard, expected);
    }

    // The output is let go only after the last sound and a whole quiet after it, once; a new sound starts the wait
    // again.
    void tellsOfALongQuietOnceEverythingIsHeard()
    {
        const Samples sound(10, 1000);
        SoundMixer mixer(8);  // four samples of silence
        QVERIFY(mixer.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QSignalSpy quiet(&mixer, &SoundMixer::longQuiet);

        mixer.start(sound);
        readFrames(mixer, 10);
        QVERIFY(!mixer.isPlaying());
        readFrames(mixer, 3);
        QCOMPARE(quiet.count(), 0);
        readFrames(mixer, 1);
        QCOMPARE(quiet.count(), 1);
        readFrames(mixer, 20);
        QCOMPARE(quiet.count(), 1);

        mixer.start(sound);
        QVERIFY(mixer.isPlaying());
        readFrames(mixer, 12);
        QCOMPARE(quiet.count(), 1);
        readFrames(mixer, 2);
        QCOMPARE(quiet.count(), 2);
    }
};

QTEST_GUILESS_MAIN(SoundMixerTest)
#include "tst_sound_mixer.moc"
