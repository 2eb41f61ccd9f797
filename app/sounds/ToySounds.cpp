// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound system is started after the window's first paint, never on the way to it: a toy that shows late because
// of its sounds would be worse than one without them.
#include "sounds/ToySounds.h"

#include "ErrorReporter.h"
#include "Unit1.h"
#include "Unit2.h"
#include "sounds/QtSoundPlayer.h"
#include "state/Portrait.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace pictavo {

ToySounds::ToySounds(TForm1 &window)
    : QObject(&window), m_toolbar(*window.ScrollBox1), m_makePlayer([] { return std::make_unique<QtSoundPlayer>(); })
{
    // The toolbar is painted with the window's first picture; the window itself, all covered, may never be.
    m_toolbar.installEventFilter(this);
    connect(window.Button1, &QPushButton::clicked, this, [this] { play(Sound::ChangeCartoon); });
    connect(window.Button2, &QPushButton::clicked, this, [this] { play(Sound::CleanUp); });
}

void ToySounds::applySettings(const Settings &settings)
{
    m_on = settings.sounds;
    if (m_on && m_painted && !m_player)
        QTimer::singleShot(0, this, [this] { preparedPlayer(); });
}

void ToySounds::followScene(TForm2 &scene)
{
    connect(&scene, &TForm2::stickerPickedUp, this, [this] { play(Sound::PickUp); });
    connect(&scene, &TForm2::stickerPutDown, this, [this](const QRect &where) { play(putDownSound(where)); });
}

Sound ToySounds::putDownSound(const QRect &sticker)
{
    return Portrait::Frame.contains(sticker.center()) ? Sound::PutDownOnFigure : Sound::PutDown;
}

bool ToySounds::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_toolbar && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        m_toolbar.removeEventFilter(this);
        if (m_on)
            QTimer::singleShot(0, this, [this] { preparedPlayer(); });
    }
    return false;
}

void ToySounds::play(Sound sound)
{
    if (m_on)
        preparedPlayer().play(sound);
}

SoundPlayer &ToySounds::preparedPlayer()
{
    if (!m_player) {
        m_player = m_makePlayer();
        if (const QString why = m_player->whyNotHeard(); !why.isEmpty())
            warnOnStandardError(tr("Sounds cannot be heard: %1").arg(why));
    }
    return *m_player;
}

QWidget *ToySounds::makeTryIt(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tryIt = new QPushButton(tr("Try it"), row);
    auto *why = new QLabel(row);
    why->setWordWrap(true);
    layout->addWidget(tryIt);
    layout->addWidget(why, 1);
    const auto showWhy = [this, why] {
        why->setText(m_player ? m_player->whyNotHeard() : QString());
    };
    showWhy();
    // A grown-up who tries the sound hears it whatever the setting says.
    connect(tryIt, &QPushButton::clicked, this, [this, showWhy] {
        preparedPlayer().play(Sound::PickUp);
        showWhy();
    });
    return row;
}

} // namespace pictavo
