// Error handling at the event loop's edge, and the application's identity.
#include "PictavoApplication.h"

#include "ErrorReporter.h"

#include <QFontDatabase>

PictavoApplication::PictavoApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // The display name is left unset: Qt would append it to every window title.
    setApplicationName(QStringLiteral("Pictavo"));
    setDesktopFileName(QStringLiteral("pictavo"));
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
    const QStringList files{QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
    for (const QString &file : files)
        QFontDatabase::addApplicationFont(file);
}
