// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keeper hears of every step the history takes, forwards and back, so the kept picture is always the one shown.
#include "history/PictureHistory.h"

#include "ErrorReporter.h"
#include "Unit2.h"
#include "settings/FollowSettings.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace pictavo {

PictureHistory::PictureHistory(QWidget &window, ShownPicture picture)
    : QObject(&window), m_picture(std::move(picture)), m_history(m_picture.show),
      m_keeper(LastPictureKeeper::pathForThisAccount(), std::make_unique<QtOneShotTimer>())
{
    m_keeper.onProblem = warnOnStandardError;
    m_history.begin(m_picture.state());

    new QShortcut(QKeySequence::Undo, &window, [this] { undoStep(); });
    // Ctrl+Shift+Z and Ctrl+Y on every desktop; one shortcut, as two with the same key would block each other.
    auto *redo = new QShortcut(&window);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence &key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
        if (!redoKeys.contains(key))
            redoKeys << key;
    }
    redo->setKeys(redoKeys);
    connect(redo, &QShortcut::activated, this, [this] { redoStep(); });
}

void PictureHistory::applySettings(const Settings &settings)
{
    m_keeper.setEnabled(settings.keepLastPicture);
}

void PictureHistory::useSettings(SettingsStore &store)
{
    followSettings(store, *this);
    if (m_keeper.isEnabled()) {
        if (const auto kept = m_keeper.read())
            m_history.recordEarlier(*kept);
    }
}

void PictureHistory::followScene(TForm2 &scene)
{
    connect(&scene, &TForm2::stickerDropped, this, &PictureHistory::recordStep);
}

void PictureHistory::recordStep()
{
    m_history.record(m_picture.state());
    m_keeper.stepTaken(m_history.current());
}

void PictureHistory::undoStep()
{
    m_picture.putDownHeld();
    if (m_history.undo())
        m_keeper.stepTaken(m_history.current());
}

void PictureHistory::redoStep()
{
    m_picture.putDownHeld();
    if (m_history.redo())
        m_keeper.stepTaken(m_history.current());
}

} // namespace pictavo
