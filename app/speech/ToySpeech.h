// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The stickers' names said aloud, when a grown-up switches it on: each sticker a child picks up, by whatever means,
// has its short name said in the toy's language by the desktop's speech service. Never while a screen reader runs,
// which says the names itself; off, the toy neither loads the service's client nor connects to it.
#pragma once

#include "platform/AfterFirstPaint.h"
#include "settings/Settings.h"
#include "speech/Speaker.h"

#include <QObject>
#include <QSet>

#include <cstddef>
#include <functional>
#include <memory>

class QWidget;
class TForm1;
class TForm2;

namespace pictavo {

class ToySpeech final : public QObject
{
    Q_OBJECT

public:
    using MakeSpeaker = std::function<std::unique_ptr<Speaker>(Speaker::TroubleChanged)>;

    explicit ToySpeech(TForm1 &window);

    void applySettings(const Settings &settings);
    // The new scene's stickers have their names said when they are picked up.
    void followScene(TForm2 &scene);
    // For the grown-ups' window: a "Try it" button that says a name, and why nothing is heard when nothing can be.
    QWidget *makeTryIt(QWidget *parent);

    // What is said for the sticker at a place in tray order, in the toy's language.
    static QString spokenName(std::size_t index);
    // The toy's language as the speech service names languages: "de", "pt-BR".
    static QString speechLanguage();

    // Seams for the tests: the speaker made when names are first needed (the desktop's speech service unless the
    // tests give their own), and what tells whether a screen reader runs (the accessibility bus unless the tests
    // say).
    void setSpeakerMaker(MakeSpeaker makeSpeaker) { m_makeSpeaker = std::move(makeSpeaker); }
    void setScreenReaderCheck(std::function<bool()> screenReaderRuns)
    {
        m_screenReaderRuns = std::move(screenReaderRuns);
    }
    const Speaker *speaker() const { return m_speaker.get(); }
    const QString &whyNotHeard() const { return m_why; }

signals:
    void troubleChanged();

private:
    void sayName(std::size_t index);
    Speaker &preparedSpeaker();
    bool screenReaderRuns();
    void troubleFound(const QString &why);

    AfterFirstPaint m_firstPaint;
    MakeSpeaker m_makeSpeaker;
    std::function<bool()> m_screenReaderRuns;
    std::unique_ptr<Speaker> m_speaker;
    QString m_why;
    QSet<QString> m_told;  // what stderr has been told already, each only once
    bool m_on = false;
};

} // namespace pictavo
