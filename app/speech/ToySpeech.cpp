// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/ToySpeech.h"

#include "ErrorReporter.h"
#include "Unit1.h"
#include "Unit2.h"
#include "accessibility/ScreenReaderStatus.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"
#include "grownups/TryItRow.h"
#include "language/Translations.h"
#include "speech/SpeechOutputLoading.h"

namespace pictavo {

namespace {

// What "Try it" says: a name every child knows.
const char TryItName[] = QT_TRANSLATE_NOOP("Spoken names", "nose");

} // namespace

// Says a sticker's name when the scene reports it picked up, unless the setting is off or a screen
// reader runs. One speaker is made on first need and kept. What goes wrong with it comes back
// through a callback, is kept as the current reason, and is passed on by a signal to the row with
// the try-it button.
ToySpeech::ToySpeech(TForm1 &window)
    : QObject(&window), m_firstPaint(*window.ScrollBox1), m_makeSpeaker(loadSpeechOutput)
{
}

void ToySpeech::applySettings(const Settings &settings)
{
    m_on = settings.speakNames;
    if (m_on && !m_speaker)
        m_firstPaint.run([this] {
            // The setting may have changed while this waited, so it is checked again.
            if (m_on)
                preparedSpeaker();
        });
}

void ToySpeech::followScene(TForm2 &scene)
{
    connect(&scene, &TForm2::stickerPickedUp, this, &ToySpeech::sayName);
}

QString ToySpeech::spokenName(std::size_t index)
{
    const int number = stickerPlaces().at(index).number;
    // The catalogue's name is the key for the translation; the temporary bytes live until the call
    // has returned.
    return translated("Spoken names", StickerCatalogue::builtIn().spokenName(number).toUtf8().constData());
}

QString ToySpeech::speechLanguage()
{
    // Turns "pt_BR" into "pt-BR", the form a speaker expects; the change is made on a copy.
    return QString(languageInUse()).replace(QLatin1Char('_'), QLatin1Char('-'));
}

void ToySpeech::sayName(std::size_t index)
{
    if (m_on && !screenReaderRuns())
        preparedSpeaker().say(spokenName(index), speechLanguage());
}

bool ToySpeech::screenReaderRuns()
{
    // The status object is made at the first question and asked afresh each time after, so a
    // reader started later is noticed.
    if (!m_screenReaderRuns) {
        auto *status = new ScreenReaderStatus(this);
        m_screenReaderRuns = [status] { return status->screenReaderRuns(); };
    }
    return m_screenReaderRuns();
}

Speaker &ToySpeech::preparedSpeaker()
{
    if (!m_speaker) {
        // The screen reader's state is asked for now, so that it is known by the first pick-up.
        screenReaderRuns();
        // The callback may run before the new speaker is stored here, so it must not use the
        // speaker.
        m_speaker = m_makeSpeaker([this](const QString &why) { troubleFound(why); });
    }
    return *m_speaker;
}

void ToySpeech::troubleFound(const QString &why)
{
    m_why = why;
    // Each reason is printed once: for trouble A, then none, then A again, the warning appears
    // only the first time, while the kept reason follows all three.
    if (!why.isEmpty() && !m_told.contains(why)) {
        m_told.insert(why);
        warnOnStandardError(tr("Names cannot be heard: %1").arg(why));
    }
    emit troubleChanged();
}

QWidget *ToySpeech::makeTryIt(QWidget *parent)
{
    const auto whyNotHeard = [this] {
        if (!m_why.isEmpty())
            return m_why;
        // The speaker is tested first, so that showing the row before any speaker exists does not
        // start watching for a screen reader.
        if (m_speaker && screenReaderRuns())
            return tr("A screen reader runs: it says the names, so the toy says none itself.");
        return QString();
    };
    // A grown-up who tries it hears a name whatever the setting says, and over a screen reader too.
    auto *row = new TryItRow(
        parent, [this] { preparedSpeaker().say(translated("Spoken names", TryItName), speechLanguage()); },
        whyNotHeard);
    // With the row as receiver, the connection ends when the row is destroyed.
    connect(this, &ToySpeech::troubleChanged, row, &TryItRow::showWhy);
    return row;
}

} // namespace pictavo
