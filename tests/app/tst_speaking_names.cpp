// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the toy says when a child picks a sticker up, through a speaker that only notes what it is asked: the
// sticker's short name in the toy's language, whichever way it was picked up; nothing while a screen reader runs,
// and nothing at all, not even a speaker, while the setting is off. A grown-up's "Try it" says a name and shows why
// nothing can be heard.
#include "ChildsPlay.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "catalogue/StickerLayout.h"
#include "language/Translations.h"
#include "speech/ToySpeech.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

struct Said
{
    QString text;
    QString language;
    bool operator==(const Said &) const = default;
};

QDebug operator<<(QDebug debug, const Said &said)
{
    return debug << said.text << said.language;
}

char *toString(const Said &said)
{
    return QTest::toString(said.language + QLatin1Char(':') + said.text);
}

// What the speakers were asked to say, and how to tell the toy of a trouble as the speech service would.
struct Listening
{
    QList<Said> said;
    Speaker::TroubleChanged troubleChanged;
    int speakersMade = 0;
};

class RecordingSpeaker final : public Speaker
{
public:
    explicit RecordingSpeaker(QList<Said> &said) : m_said(said) {}
    void say(const QString &text, const QString &language) override { m_said << Said{text, language}; }

private:
    QList<Said> &m_said;
};

// The window's speech goes to a speaker that notes it, with a screen reader running as `screenReader` says.
void listen(WindowWithScene &window, Listening &listening, bool switchedOn, const bool &screenReader)
{
    ToySpeech &speech = *window.form->Speech;
    speech.setSpeakerMaker([&listening](Speaker::TroubleChanged troubleChanged) {
        ++listening.speakersMade;
        listening.troubleChanged = std::move(troubleChanged);
        return std::make_unique<RecordingSpeaker>(listening.said);
    });
    speech.setScreenReaderCheck([&screenReader] { return screenReader; });
    Settings settings;
    settings.speakNames = switchedOn;
    speech.applySettings(settings);
}

// The tray index of sticker ImageN, which the tables name.
std::size_t indexOf(int number)
{
    const std::optional<std::size_t> index = stickerIndexOfNumber(number);
    if (!index)
        qFatal("no sticker Image%d", number);
    return *index;
}

const bool NoScreenReader = false;

} // namespace

class SpeakingNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void aPickUpSaysTheStickersNameInTheToysLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("number");  // the sticker ImageN
        QTest::addColumn<Said>("said");
        struct Words
        {
            const char *code;
            const char *tag;
            const char *arm;        // a left arm with a yellow glove
            const char *pigNose;    // the pig snout
            const char *twoEyes;    // two eyes and a grey nose
        };
        const Words languages[] = {
            {"en", "en", "arm", "pig nose", "two eyes"},
            {"ro", "ro", "braț", "nas de purcel", "doi ochi"},
            {"fr", "fr", "bras", "nez de cochon", "deux yeux"},
            {"de", "de", "Arm", "Schweinenase", "zwei Augen"},
            {"es", "es", "brazo", "nariz de cerdo", "dos ojos"},
            {"it", "it", "braccio", "naso di maiale", "due occhi"},
            {"pt_BR", "pt-BR", "braço", "nariz de porco", "dois olhos"},
            {"ar", "ar", "ذراع", "أنف خنزير", "عينان"},
        };
        for (const Words &words : languages) {
            for (const char *action : {"drag beside", "click-carry onto", "keys", "switch onto"}) {
                const auto row = [&](int number, const char *text) {
                    QTest::addRow("%s, %s, Image%d", words.code, action, number)
                        << words.code << action << number
                        << Said{QString::fromUtf8(text), QString::fromLatin1(words.tag)};
                };
                row(1, words.arm);
                row(52, words.pigNose);
                row(34, words.twoEyes);
            }
        }
    }

    void aPickUpSaysTheStickersNameInTheToysLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, action);
        QFETCH(int, number);
        QFETCH(Said, said);
        Translations translations(code);
        translations.install();
        WindowWithScene window = showWindowWithScene();
        Listening listening;
        listen(window, listening, true, NoScreenReader);
        play(window, action, indexOf(number));
        QCOMPARE(listening.said, QList<Said>{said});
        QCOMPARE(listening.speakersMade, 1);
    }

    // Each pick-up is said, the newest last: the speaker puts it in place of a name still being said.
    void aQuickSecondPickUpIsSaidToo()
    {
        WindowWithScene window = showWindowWithScene();
        Listening listening;
        listen(window, listening, true, NoScreenReader);
        const std::size_t ear = indexOf(10);
        const std::size_t mouth = indexOf(41);
        QTest::mousePress(Form2, Qt::LeftButton, {}, Form2->sticker(ear).geometry().center());
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, Form2->sticker(ear).geometry().center());
        QTest::mousePress(Form2, Qt::LeftButton, {}, Form2->sticker(mouth).geometry().center());
        QCOMPARE(listening.said, (QList<Said>{{"ear", "en"}, {"mouth", "en"}}));
        QTest::mouseRelease(Form2, Qt::LeftButton, {}, Form2->sticker(mouth).geometry().center());
    }

    void nothingIsSaidWhileAScreenReaderRuns()
    {
        WindowWithScene window = showWindowWithScene();
        Listening listening;
        bool screenReader = true;
        listen(window, listening, true, screenReader);
        for (const char *action : {"drag onto", "click-carry onto", "keys", "switch onto"})
            play(window, QLatin1String(action));
        QVERIFY(listening.said.isEmpty());
        screenReader = false;
        play(window, QStringLiteral("keys"));
        QCOMPARE(listening.said, (QList<Said>{{"arm", "en"}}));
    }

    void withTheSettingOffNothingIsSaidOrMade()
    {
        WindowWithScene window = showWindowWithScene();
        Listening listening;
        listen(window, listening, false, NoScreenReader);
        for (const char *action : {"drag onto", "click-carry onto", "keys", "switch onto", "change", "clean"})
            play(window, QLatin1String(action));
        QCoreApplication::processEvents();
        QVERIFY(listening.said.isEmpty());
        QCOMPARE(listening.speakersMade, 0);
        QVERIFY(!window.form->Speech->speaker());
    }

    void theSpeakerIsMadeOnceTheWindowIsPainted()
    {
        WindowWithScene window = newWindowWithScene();
        Listening listening;
        listen(window, listening, true, NoScreenReader);
        QCOMPARE(listening.speakersMade, 0);
        window.form->show();
        QTRY_COMPARE(listening.speakersMade, 1);
        QVERIFY(listening.said.isEmpty());
    }

    // "Try it" says a name with the setting off too, and the row shows why names cannot be heard while the speech
    // service says so, and nothing once they can.
    void tryItSaysANameAndShowsWhyNothingIsHeard()
    {
        Translations translations(QStringLiteral("de"));
        translations.install();
        WindowWithScene window = showWindowWithScene();
        Listening listening;
        listen(window, listening, false, NoScreenReader);
        QWidget settingRow;
        QWidget *tryIt = window.form->Speech->makeTryIt(&settingRow);
        auto *why = tryIt->findChild<QLabel *>();
        QVERIFY(why->text().isEmpty());
        tryIt->findChild<QPushButton *>()->click();
        QCOMPARE(listening.said, (QList<Said>{{"Nase", "de"}}));
        const QString noVoice = QStringLiteral("no voice on this computer speaks German.");
        listening.troubleChanged(noVoice);
        QCOMPARE(why->text(), noVoice);
        QCOMPARE(window.form->Speech->whyNotHeard(), noVoice);
        listening.troubleChanged(QString());
        QVERIFY(why->text().isEmpty());
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<SpeakingNamesTest>(argc, argv);
}

#include "tst_speaking_names.moc"
