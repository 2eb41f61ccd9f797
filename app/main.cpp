// Program entry: the application, the main window, and the event loop.
#include "ErrorReporter.h"
#include "JpegPixelFormat.h"
#include "PictavoApplication.h"
#include "Unit1.h"

#include <QScreen>

#include <exception>

int main(int argc, char *argv[])
{
    PictavoApplication application(argc, argv);
    PictavoApplication::installTahoma();
    // A display of 256 colours or fewer gets the banner decoded to a palette.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        pictavo::setDefaultJpegPixelFormat(pictavo::jpegPixelFormatForDisplayDepth(screen->depth()));
    try {
        TForm1 window;
        Form1 = &window;
        window.show();
        return application.exec();
    } catch (const std::exception &error) {
        // The main window could not be built: say why and end.
        pictavo::reportError(QString::fromUtf8(error.what()));
        return 1;
    }
}
