// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on the link does is the window's to say: by default it opens the site, another action replaces
// that, and no action makes the link inert, with the arrow cursor and its resting look whatever the pointer does.
#include "MouseMoves.h"
#include "RecordingOpener.h"
#include "Unit2.h"
#include "web/LinkLook.h"
#include "web/WebSite.h"

#include <QTest>

using namespace pictavo;
using testsupport::RecordingOpener;

namespace {

std::unique_ptr<TForm2> newScene()
{
    auto scene = std::make_unique<TForm2>();
    scene->resize(829, 578);
    scene->setAttribute(Qt::WA_DontShowOnScreen);
    scene->show();
    return scene;
}

void clickLink(TForm2 &scene)
{
    const QPoint link = scene.Label1->geometry().center();
    testsupport::sendMouseMove(&scene, link);
    QTest::mouseClick(&scene, Qt::LeftButton, {}, link);
}

bool showsLook(const TForm2 &scene, LinkLook look)
{
    return scene.Label1->font() == linkFont(look) && scene.Label1->colour() == linkColour(look);
}

} // namespace

class LinkActionTest : public QObject
{
    Q_OBJECT

private slots:
    void anotherActionTakesThePlaceOfOpeningTheSite()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        auto scene = newScene();
        QList<QWidget *> windows;
        scene->setLinkAction([&windows](QWidget *window) { windows << window; });
        clickLink(*scene);
        QCOMPARE(windows, QList<QWidget *>{scene.get()});
        QCOMPARE(opener.opened.size(), 0);
        QVERIFY(showsLook(*scene, LinkLook::Hover));
        QCOMPARE(scene->controls().cursorAt(scene->Label1->geometry().center()), Qt::PointingHandCursor);
    }

    void withoutAnActionTheLinkIsInert()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        auto scene = newScene();
        scene->setLinkAction({});
        QVERIFY(showsLook(*scene, LinkLook::Rest));
        QCOMPARE(scene->controls().cursorAt(scene->Label1->geometry().center()), Qt::ArrowCursor);
        clickLink(*scene);
        QTest::mouseDClick(scene.get(), Qt::LeftButton, {}, scene->Label1->geometry().center());
        QVERIFY(showsLook(*scene, LinkLook::Rest));
        testsupport::sendMouseMove(scene.get(), QPoint(400, 300));
        QVERIFY(showsLook(*scene, LinkLook::Rest));
        QCOMPARE(opener.opened.size(), 0);
        // Presses on it still go to the link, not to a sticker below, and drags still pass under it.
        QCOMPARE(scene->controls().controlAt(scene->Label1->geometry().center()), scene->Label1);
    }

    // An inert link that is given an action again answers the pointer from its next entry on.
    void anInertLinkComesBackToLife()
    {
        RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        auto scene = newScene();
        scene->setLinkAction({});
        scene->setLinkAction(openWebSite);
        QCOMPARE(scene->controls().cursorAt(scene->Label1->geometry().center()), Qt::PointingHandCursor);
        clickLink(*scene);
        QVERIFY(showsLook(*scene, LinkLook::Hover));
        QCOMPARE(opener.opened.size(), 1);
    }
};

QTEST_MAIN(LinkActionTest)
#include "tst_link_action.moc"
