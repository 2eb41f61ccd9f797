// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Error handling at the event loop's edge, the application's identity, and what it tells assistive technology.
#include "PictavoApplication.h"

#include "ErrorReporter.h"
#include "accessibility/AccessibleScene.h"
#include "accessibility/MainWindowAccessibility.h"

#include <QDir>
#include <QFontDatabase>
#include <QIcon>

PictavoApplication::PictavoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The display name is left unset: Qt would append it to every window title.
    setApplicationName(QStringLiteral("Pictavo"));
    setDesktopFileName(QStringLiteral("pictavo"));
    // The window icon at each size built into the program (packaging/ renders them), none scaled from another.
    QIcon icon;
    for (const QFileInfo &size : QDir(QStringLiteral(":/icon")).entryInfoList())
        icon.addFile(size.filePath());
    setWindowIcon(icon);
    pictavo::installSceneAccessibility();
    installMainWindowAccessibility();
}

bool PictavoApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        pictavo::reportError(QString::fromUtf8(error.what()));
        return false;
    }
}

void PictavoApplication::installTahoma()
{
    // Only the regular face: the bold face Debian ships draws nearly as thin as the regular one at 11 pixels,
    // while Qt's emboldening of the regular face gives the captions and the link the weight they should have.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
}
