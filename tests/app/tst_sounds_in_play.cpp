// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which sound the toy plays for what the child does, through a player that only notes what it is asked: a pick-up,
// a put-down beside the fruit's frame or on it, whichever way the sticker was held, "Clean Up" and "Change cartoon";
// nothing for undo, and nothing at all, not even a player, while the setting is off.
#include "ChildsPlay.h"
#include "PictavoTestMain.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "sounds/ToySounds.h"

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
        QTest::newRow("a switch chooses a sticker and places it on the frame")
            << "" << "switch onto" << QList<Sound>{Sound::PickUp, Sound::PutDownOnFigure};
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
