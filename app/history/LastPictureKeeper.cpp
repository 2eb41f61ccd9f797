// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The write trails the steps: the first step of a burst starts a one-second timer and the file gets whatever the
// picture is when it runs out, so the last step always reaches the disk and no step waits longer than a second.
#include "history/LastPictureKeeper.h"

#include "language/Translations.h"
#include "portrait/FolderMaking.h"
#include "state/SceneStateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace pictavo {

namespace {

constexpr std::chrono::milliseconds WriteDelay{1000};

} // namespace

LastPictureKeeper::LastPictureKeeper(QString path, std::unique_ptr<OneShotTimer> timer)
    : m_path(std::move(path)), m_timer(std::move(timer))
{
    m_timer->onTimeout = [this] { write(); };
}

QString LastPictureKeeper::pathForThisAccount()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Pictavo/last-picture");
}

void LastPictureKeeper::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_timer->stop();
        m_waiting.reset();
    }
}

void LastPictureKeeper::stepTaken(const SceneState &state)
{
    if (!m_enabled || !state.anyStickerMoved())
        return;
    m_waiting = state;
    if (!m_timer->isRunning())
        m_timer->start(WriteDelay);
}

void LastPictureKeeper::flush()
{
    m_timer->stop();
    write();
}

std::optional<SceneState> LastPictureKeeper::read() const
{
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    if (!QFileInfo(m_path).isFile() || !file.open(QIODevice::ReadOnly)) {
        report(translated("LastPicture", "%1 cannot be read (%2); the last picture is not brought back.")
                   .arg(m_path, QFileInfo(m_path).isFile() ? file.errorString() : translated("LastPicture", "not a file")));
        return std::nullopt;
    }
    // Never more than a picture's worth, however large the file has grown.
    const auto contents = readSceneStateFile(file.read(SceneStateFileMaxSize + 1));
    if (const auto *problem = std::get_if<QString>(&contents)) {
        report(translated("LastPicture", "%1 %2; the last picture is not brought back.").arg(m_path, *problem));
        return std::nullopt;
    }
    return std::get<SceneState>(contents);
}

void LastPictureKeeper::write()
{
    if (!m_waiting)
        return;
    const SceneState state = *std::exchange(m_waiting, std::nullopt);
    const QString folder = QFileInfo(m_path).absolutePath();
    QSaveFile file(m_path);
    if (const std::optional<QString> problem = makeFolder(folder)) {
        report(translated("LastPicture", "%1; the last picture is not kept.").arg(*problem));
        return;
    }
    // A crash or power cut while writing leaves the earlier file whole: the new one replaces it only when complete.
    if (!file.open(QIODevice::WriteOnly) || file.write(writeSceneStateFile(state)) < 0 || !file.commit())
        report(translated("LastPicture", "%1 cannot be written (%2); the last picture is not kept.").arg(m_path, file.errorString()));
}

void LastPictureKeeper::report(const QString &problem) const
{
    if (onProblem)
        onProblem(problem);
}

} // namespace pictavo
