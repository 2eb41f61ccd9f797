// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound the toy plays for what the child does, through a player that only notes what it is asked: a pick-up,
// a put-down beside the fruit's frame or on it, whichever way the sticker was held, "Clean Up" and "Change cartoon";
// nothing for undo, and nothing at all, not even a player, while the setting is off.
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"
#include "play/CarryingByClick.h"
#include "sounds/ToySounds.h"
#include "state/Portrait.h"

#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

class RecordingPlayer final : public SoundPlayer
{
public:
    explicit RecordingPlayer(QList<Sound> &played) : m_played(played) {}
    void play(Sound sound) override { m_played << sound; }
    QString whyNotHeard() const override { return {}; }

private:
    QList<Sound> &m_played;
};

// The first sticker of the trays, dragged by its corner by `by`.
void drag(QPoint by)
{
    const QPoint grab = Form2->sticker(0).geometry().topLeft() + QPoint(3, 3);
    QTest::mousePress(Form2, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(Form2, grab + by * step / 4);
    QTest::mouseRelease(Form2, Qt::LeftButton, {}, grab + by);
}

// How far the first sticker must move for its centre to be in the middle of the fruit's frame.
QPoint toTheFrame()
{
    return Portrait::Frame.center() - Form2->sticker(0).geometry().center();
}

// "drag beside", "drag onto", "click-carry onto", "keys", "switch onto", "change", "clean", "undo".
void play(WindowWithScene &window, const QString &action)
{
    if (action == QLatin1String("drag beside")) {
        drag(QPoint(6, 8));
    } else if (action == QLatin1String("drag onto")) {
        drag(toTheFrame());
    } else if (action == QLatin1String("click-carry onto")) {
        Settings settings;
        settings.clickToCarry = true;
        window.form->Carrying->applySettings(settings);
        const QPoint grab = Form2->sticker(0).geometry().topLeft() + QPoint(3, 3);
        QTest::mouseClick(Form2, Qt::LeftButton, {}, grab);
        QTest::mouseMove(Form2, grab + toTheFrame());
        QTest::mouseClick(Form2, Qt::LeftButton, {}, grab + toTheFrame());
    } else if (action == QLatin1String("keys")) {
        Form2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form2, Qt::Key_Home);
        QTest::keyClick(Form2, Qt::Key_Return);
        QTest::keyClick(Form2, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(Form2, Qt::Key_Return);
    } else if (action == QLatin1String("switch onto")) {
        Form2->placeScannedSticker(0, Form2->sticker(0).geometry().topLeft() + toTheFrame());
    } else if (action == QLatin1String("change")) {
        window.form->Button1->click();
    } else if (action == QLatin1String("clean")) {
        window.form->Button2->click();
    } else if (action == QLatin1String("undo")) {
        window.form->History->undoStep();
    } else {
        qFatal("unknown action %s", qPrintable(action));
    }
}

// The window's sounds go to a player that notes them in `played`, switched on or left as the default has them.
void listen(WindowWithScene &window, QList<Sound> &played, bool switchedOn)
{
    window.form->Sounds->setPlayerMaker([&played] { return std::make_unique<RecordingPlayer>(played); });
    if (switchedOn) {
        Settings settings;
        settings.sounds = true;
        window.form->Sounds->applySettings(settings);
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<Sound>)

class SoundsInPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void eachActionHasItsSound_data()
    {
        QTest::addColumn<QString>("before");   // done first, unheard
        QTest::addColumn<QString>("action");
        QTest::addColumn<QList<Sound>>("heard");

        QTest::newRow("a drag put down beside the frame") << "" << "drag beside"
                                                          << QList<Sound>{Sound::PickUp, Sound::PutDown};
        QTest::newRow("a drag put down on the frame") << "" << "drag onto"
                                                      << QList<Sound>{Sound::PickUp, Sound::PutDownOnFigure};
        QTest::newRow("a click-carry put down on the frame")
            << "" << "click-carry onto" << QList<Sound>{Sound::PickUp, Sound::PutDownOnFigure};
        QTest::newRow("the keyboard's pick-up and put-down") << "" << "keys"
                                                             << QList<Sound>{Sound::PickUp, Sound::PutDown};
        QTest::newRow("a switch places a sticker on the frame") << "" << "switch onto"
                                                                << QList<Sound>{Sound::PutDownOnFigure};
        QTest::newRow("Change cartoon") << "" << "change" << QList<Sound>{Sound::ChangeCartoon};
        QTest::newRow("Clean Up") << "" << "clean" << QList<Sound>{Sound::CleanUp};
        QTest::newRow("undo is silent") << "drag onto" << "undo" << QList<Sound>{};
    }

    void eachActionHasItsSound()
    {
        QFETCH(QString, before);
        QFETCH(QString, action);
        QFETCH(QList<Sound>, heard);
        WindowWithScene window = showWindowWithScene();
        QList<Sound> played;
        listen(window, played, true);
        if (!before.isEmpty())
            play(window, before);
        played.clear();

        play(window, action);
        QCOMPARE(played, heard);
    }

    void withTheSettingOffNothingIsPlayedOrMade()
    {
        WindowWithScene window = showWindowWithScene();
        QList<Sound> played;
        listen(window, played, false);
        for (const char *action : {"drag onto", "keys", "switch onto", "change", "clean"})
            play(window, QLatin1String(action));
        QVERIFY(played.isEmpty());
        QVERIFY(!window.form->Sounds->player());
    }

    void thePlayerIsMadeOnceTheWindowIsPainted()
    {
        WindowWithScene window = newWindowWithScene();
        QList<Sound> played;
        listen(window, played, true);
        QVERIFY(!window.form->Sounds->player());
        window.form->show();
        QTRY_VERIFY(window.form->Sounds->player());
        QVERIFY(played.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<SoundsInPlayTest>(argc, argv);
}

#include "tst_sounds_in_play.moc"
