// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildsPlay.h"

#include "Unit2.h"
#include "history/PictureHistory.h"
#include "play/CarryingByClick.h"
#include "settings/Settings.h"
#include "state/Portrait.h"

namespace {

// Gives the point 3 pixels right of and below the sticker's top left, in the coordinates the mouse
// events on Form2 use. The geometry is read at the moment of the call, so callers keep the result
// in `grab` before the sticker moves.
QPoint corner(std::size_t sticker)
{
    return Form2->sticker(sticker).geometry().topLeft() + QPoint(3, 3);
}

// The sticker dragged by its corner by `by`.
void drag(std::size_t sticker, QPoint by)
{
    const QPoint grab = corner(sticker);
    QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
    // The way is covered in four moves, the last one ending exactly where the button is released.
    // With `by` at (6, 8) the offsets are (2, 2), (3, 4), (5, 6) and (6, 8), since QPoint rounds
    // after dividing.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(Form2, grab + by * step / 4);
    QTest::mouseRelease(Form2, Qt::LeftButton, {}, grab + by);
}

} // namespace

QPoint toTheFrame(std::size_t sticker)
{
    return pictavo::Portrait::Frame.center() - Form2->sticker(sticker).geometry().center();
}

void play(WindowWithScene &window, const QString &action, std::size_t sticker)
{
    if (action == QLatin1String("drag beside")) {
        drag(sticker, QPoint(6, 8));
    } else if (action == QLatin1String("drag onto")) {
        drag(sticker, toTheFrame(sticker));
    } else if (action == QLatin1String("click-carry onto")) {
        pictavo::Settings settings;
        settings.clickToCarry = true;
        window.form->Carrying->applySettings(settings);
        const QPoint grab = corner(sticker);
        QTest::mouseClick(Form2, Qt::LeftButton, {}, grab);
        QTest::mouseMove(Form2, grab + toTheFrame(sticker));
        QTest::mouseClick(Form2, Qt::LeftButton, {}, grab + toTheFrame(sticker));
    } else if (action == QLatin1String("keys")) {
        Form2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form2, Qt::Key_Home);
        // Home sets a fixed start, so the number of Page Down presses equals the place in tray
        // order: sticker 2 takes two.
        for (std::size_t next = 0; next < sticker; ++next)
            QTest::keyClick(Form2, Qt::Key_PageDown);
        QTest::keyClick(Form2, Qt::Key_Return);
        QTest::keyClick(Form2, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(Form2, Qt::Key_Return);
    } else if (action == QLatin1String("switch onto")) {
        Form2->chooseScannedSticker(sticker);
        // Moving the top left by the distance between the two centres brings the centres together,
        // whatever the sticker's size.
        Form2->placeScannedSticker(sticker, Form2->sticker(sticker).geometry().topLeft() + toTheFrame(sticker));
    } else if (action == QLatin1String("change")) {
        window.form->Button1->click();
    } else if (action == QLatin1String("clean")) {
        window.form->Button2->click();
    } else if (action == QLatin1String("undo")) {
        window.form->History->undoStep();
    } else {
        // Ends the run, so a misspelt action can't pass as one that did nothing.
        qFatal("unknown action %s", qPrintable(action));
    }
}
