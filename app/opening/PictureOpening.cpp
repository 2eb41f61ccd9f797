// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Only a drag that carries a file of this computer is taken; the file is opened after the drop has been answered,
// so that a message box never keeps the program the file came from waiting.
#include "opening/PictureOpening.h"

#include "ErrorReporter.h"
#include "state/SavedPictureFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace pictavo {

namespace {

// The first file of this computer that a drag carries; empty when it carries none.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

PictureOpening::PictureOpening(QWidget &window, OpenAsOneStep openAsOneStep)
    : QObject(&window), m_window(window), m_openAsOneStep(std::move(openAsOneStep))
{
    m_window.setAcceptDrops(true);
    m_window.installEventFilter(this);
}

std::optional<QString> PictureOpening::open(const QString &path)
{
    const std::optional<QString> problem = openQuietly(path);
    if (problem)
        reportError(*problem);
    return problem;
}

void PictureOpening::openFromCommandLine(const QString &path)
{
    // Told on standard error before the box, which waits for the child.
    if (const std::optional<QString> problem = openQuietly(path)) {
        warnOnStandardError(*problem);
        reportError(*problem);
    }
}

std::optional<QString> PictureOpening::openQuietly(const QString &path)
{
    const auto read = readSavedPictureFile(path);
    if (const auto *problem = std::get_if<QString>(&read))
        return tr("The picture could not be opened: %1 %2.").arg(path, *problem);
    m_openAsOneStep(std::get<SavedSceneState>(read).state);
    return std::nullopt;
}

bool PictureOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            drag->ignore();
        else
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedFile(drop->mimeData());
        if (path.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, path] { reportingErrors([this, &path] { open(path); }); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace pictavo
