// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The site link: its three looks under the pointer, its clicks, and how drags and capture leave it alone.
#include "MouseMoves.h"
#include "RecordedGestures.h"
#include "Unit2.h"
#include "web/LinkLook.h"
#include "web/WebSite.h"

#include <QFontDatabase>
#include <QTest>

using namespace pictavo;

namespace {

// Counts the calls instead of opening anything; the address and the window passed along are
// ignored.
class RecordingOpener final : public UrlOpener
{
public:
    int opened = 0;
    void open(const QUrl &, QWidget *) override { ++opened; }
};

// The test's own names for what the label shows, worked out by lookOf() from colour and font
// rather than taken from LinkLook, so the looks are checked from outside.
enum class Look { Start, Hover, Rest };

// Blue underlined is Start, violet underlined Hover and blue without underline Rest. Bold is
// required for all three, and any other mix ends the test run, so a wrong look cannot pass for a
// near one.
Look lookOf(const LinkLabel &label)
{
    const bool violet = label.colour() == QColor(150, 0, 255);
    const bool blue = label.colour() == QColor(0, 0, 255);
    if (!label.font().bold() || (!violet && !blue))
        qFatal("the link shows a look it should never have");
    if (violet && label.font().underline())
        return Look::Hover;
    if (blue && label.font().underline())
        return Look::Start;
    if (blue)
        return Look::Rest;
    qFatal("violet without underline is no look of the link");
}

// "move L" (onto the label), "move S" (onto a sticker), "move B" (onto the background), "move O" (far outside),
// "press/release BUTTON L|S|B|O", "double-click BUTTON L" (as Qt delivers it), "leave".
void play(TForm2 &scene, const QStringList &events)
{
    // Places are worked out at the moment of the event, so S follows Image(47) if an earlier event
    // has moved it. Whatever is not L, S or B means 2000,2000, outside the 829 by 578 scene.
    const auto where = [&scene](const QString &name) {
        if (name == QLatin1String("L"))
            return scene.Label1->geometry().center();
        if (name == QLatin1String("S"))
            return scene.Image(47)->geometry().center();
        if (name == QLatin1String("B"))
            return QPoint(400, 300);
        return QPoint(2000, 2000);
    };
    const auto button = [](const QString &name) {
        return name == QLatin1String("left") ? Qt::LeftButton : name == QLatin1String("right") ? Qt::RightButton : Qt::MiddleButton;
    };
    for (const QString &event : events) {
        const QStringList parts = event.split(QLatin1Char(' '));
        if (parts[0] == QLatin1String("move"))
            testsupport::sendMouseMove(&scene, where(parts[1]));
        else if (parts[0] == QLatin1String("press"))
            QTest::mousePress(&scene, button(parts[1]), {}, where(parts[2]));
        else if (parts[0] == QLatin1String("release"))
            QTest::mouseRelease(&scene, button(parts[1]), {}, where(parts[2]));
        else if (parts[0] == QLatin1String("double-click"))
            testsupport::replay(&scene, testsupport::recordedGesture(QStringLiteral("double click")), button(parts[1]),
                                where(parts[2]));
        else if (parts[0] == QLatin1String("leave")) {
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&scene, &leave);
        }
    }
}

} // namespace

// Lets Look be stored in a QVariant, as the columns of the test table need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Look)

class LinkLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void looksAndClicksFollowThePointer_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("opened");
        QTest::newRow("new scene") << QStringList{} << Look::Start << 0;
        QTest::newRow("pointer onto the link") << QStringList{"move L"} << Look::Hover << 0;
        // Leaving the link gives Rest, not Start again: Start is the look from before the link
        // first reacted to the pointer.
        QTest::newRow("and off again") << QStringList{"move L", "move B"} << Look::Rest << 0;
        QTest::newRow("and onto it again") << QStringList{"move L", "move B", "move L"} << Look::Hover << 0;
        QTest::newRow("leaving the window from the link") << QStringList{"move L", "leave"} << Look::Rest << 0;
        QTest::newRow("one click opens once")
            << QStringList{"move L", "press left L", "release left L"} << Look::Hover << 1;
        QTest::newRow("a double click opens once")
            << QStringList{"move L", "double-click left L"} << Look::Hover << 1;
        QTest::newRow("right and middle double clicks open nothing")
            << QStringList{"move L", "double-click right L", "double-click middle L"} << Look::Hover << 0;
        // The link has captured the mouse, so the move to the background sends no leave and the
        // hover look stays, even past the release. The next row adds one move, and that is what
        // brings the rest look.
        QTest::newRow("released outside: nothing opens, hover kept until the release")
            << QStringList{"move L", "press left L", "move B", "release left B"} << Look::Hover << 0;
        QTest::newRow("the next move after that gives the rest look")
            << QStringList{"move L", "press left L", "move B", "release left B", "move B"} << Look::Rest << 0;
        QTest::newRow("right and middle never click")
            << QStringList{"move L", "press right L", "release right L", "press middle L", "release middle L"}
            << Look::Hover << 0;
        // The drag began on a sticker, which keeps the mouse, so the link sees nothing and holds
        // its Start look.
        QTest::newRow("a drag across the link leaves it alone")
            << QStringList{"move S", "press left S", "move L", "move B", "move L"} << Look::Start << 0;
        QTest::newRow("a drag released over the link, then a move: hover")
            << QStringList{"move S", "press left S", "move L", "release left L", "move L"} << Look::Hover << 0;
    }

    void looksAndClicksFollowThePointer()
    {
        QFETCH(QStringList, events);
        QFETCH(Look, look);
        QFETCH(int, opened);
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        TForm2 scene;
        scene.resize(829, 578);
        // Set before show(): the scene then counts as visible and takes events, but no window
        // appears on the screen.
        scene.setAttribute(Qt::WA_DontShowOnScreen);
        scene.show();
        const QRect start = scene.Label1->geometry();
        play(scene, events);
        QCOMPARE(lookOf(*scene.Label1), look);
        QCOMPARE(opener.opened, opened);
        QCOMPARE(scene.Label1->geometry(), start);  // every look has the same size; the left edge stays put
        QCOMPARE(start.topLeft(), QPoint(352, 560));
    }

    // Tahoma prefers its typographic metrics, which give an 11 px line; the stored layout's line is the Windows
    // ascent and descent, 13 px, and so is the link's hit area.
    void linkIsOneLayoutLineHigh()
    {
        // Loaded before the scene is built, so that the label can be measured with it.
        // addApplicationFont returns -1 on failure, so the test needs the font at this path.
        QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) >= 0);
        TForm2 scene;
        QCOMPARE(scene.Label1->geometry().top(), 560);
        QCOMPARE(scene.Label1->geometry().height(), 13);
        const int x = scene.Label1->geometry().left() + 5;
        // 13 rows from 560 are 560 to 572: the last one hits the link, and 573 is the first below
        // it.
        QCOMPARE(scene.controls().controlAt(QPoint(x, 572)), scene.Label1);
        QVERIFY(scene.controls().controlAt(QPoint(x, 573)) != scene.Label1);
    }

    void linkShowsTheSiteAddressWithAHandCursor()
    {
        TForm2 scene;
        QCOMPARE(scene.Label1->text(), siteAddress());
        // Asked twice: of the label itself, then of the host at the link's centre, which also
        // needs the hit test to find the label there.
        QCOMPARE(scene.Label1->cursor(), Qt::PointingHandCursor);
        QCOMPARE(scene.controls().cursorAt(scene.Label1->geometry().center()), Qt::PointingHandCursor);
    }

    // A sticker dragged under the link shows around its letters, and presses there go to the link.
    void linkIsTransparentAndOnTop()
    {
        TForm2 scene;
        scene.resize(829, 578);
        scene.setAttribute(Qt::WA_DontShowOnScreen);
        scene.show();
        const QRect label = scene.Label1->geometry();
        const QPoint grab = scene.Image(52)->geometry().center();
        QTest::mousePress(&scene, Qt::LeftButton, {}, grab);
        QTest::mouseMove(&scene, label.topLeft() + QPoint(30, 6));
        QTest::mouseRelease(&scene, Qt::LeftButton, {}, label.topLeft() + QPoint(30, 6));
        const QRect covered = scene.Image(52)->geometry() & label;
        QVERIFY(covered.width() > 40);
        QCOMPARE(scene.controls().controlAt(covered.center()), scene.Label1);
        const QImage image = scene.grab().toImage();
        int snoutPixels = 0;
        for (int x = covered.left(); x <= covered.right(); ++x) {
            const QRgb pixel = image.pixel(x, covered.top());
            // A match adds 1. The limits suit orange: white fails on blue, and the link's own blue
            // and violet, with red at 0 and 150, fail on red.
            snoutPixels += qRed(pixel) > 200 && qGreen(pixel) > 100 && qBlue(pixel) < 150;
        }
        // More than half is enough, as letters may take some of the pixels: for a width of 41 that
        // is at least 21.
        QVERIFY2(snoutPixels > covered.width() / 2, "the orange snout shows through the link's background");
    }

    // The colours are guarded by the table above; the face and size only here.
    void everyLookIsBoldTahomaAtElevenPixels()
    {
        for (const LinkLook look : {LinkLook::Start, LinkLook::Hover, LinkLook::Rest}) {
            QCOMPARE(linkFont(look).family(), QStringLiteral("Tahoma"));
            // pixelSize() is -1 for a font sized in points, so this also checks that the size was
            // set in pixels.
            QCOMPARE(linkFont(look).pixelSize(), 11);
            QVERIFY(linkFont(look).bold());
        }
    }
};

// The scene is a widget and needs an application object, which this macro creates before running
// the tests.
QTEST_MAIN(LinkLabelTest)
#include "tst_link_label.moc"
