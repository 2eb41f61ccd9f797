// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader reads it: a window named by its title, the buttons by their captions in one
// piece, the banner a link named by the toy and its site that a press follows, and the scene's figure named by
// whichever fruit the window shows.
#include "PictavoTestMain.h"
#include "RecordingOpener.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowWithScene.h"
#include "history/PictureHistory.h"
#include "web/BannerControl.h"
#include "web/WebSite.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

using namespace pictavo;

namespace {

QString figureName()
{
    return QAccessible::queryAccessibleInterface(Form2.data())->child(0)->text(QAccessible::Name);
}

} // namespace

class AccessibleToolbarTest : public QObject
{
    Q_OBJECT

private slots:
    void theButtonsAreReadByTheirCaptionsInOnePiece_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Button1") << 1 << "Change cartoon";
        QTest::newRow("Button2") << 2 << "Clean Up";
        QTest::newRow("Button3") << 3 << "More games";
    }

    void theButtonsAreReadByTheirCaptionsInOnePiece()
    {
        QFETCH(int, button);
        QFETCH(QString, caption);
        WindowWithScene window = newWindowWithScene();
        QPushButton *pushButton = QList<QPushButton *>{window.form->Button1, window.form->Button2,
                                                       window.form->Button3}.at(button - 1);
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(pushButton);
        QCOMPARE(read->role(), QAccessible::PushButton);
        QCOMPARE(read->text(QAccessible::Name), caption);
    }

    void theMainWindowIsAWindowNamedByItsTitle()
    {
        WindowWithScene window = newWindowWithScene();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(window.form.get());
        QCOMPARE(read->role(), QAccessible::Window);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Mimbaloo - ") + siteAddress());
    }

    void theBannerIsALinkNamedByTheToyAndItsSite()
    {
        testsupport::RecordingOpener opener;
        ScopedUrlOpener scoped(opener);
        WindowWithScene window = newWindowWithScene();
        QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(window.form->Image6);
        QCOMPARE(banner->role(), QAccessible::Link);
        QCOMPARE(banner->text(QAccessible::Name), QStringLiteral("Mimbaloo, ") + siteAddress());
        QVERIFY(banner->state().linked);
        QAccessibleActionInterface *actions = banner->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("http://") + siteAddress())});
    }

    // "Change cartoon", undo and redo change the fruit, and its name with it.
    void theSceneNamesTheFruitTheWindowShows()
    {
        WindowWithScene window = newWindowWithScene();
        QVERIFY(Form2);
        QCOMPARE(figureName(), QStringLiteral("apple"));
        window.form->Button1Click();
        QCOMPARE(figureName(), QStringLiteral("tomato"));
        window.form->Button1Click();
        QCOMPARE(figureName(), QStringLiteral("pumpkin"));
        window.form->History->undoStep();
        QCOMPARE(figureName(), QStringLiteral("tomato"));
        window.form->History->undoStep();
        QCOMPARE(figureName(), QStringLiteral("apple"));
        window.form->History->redoStep();
        QCOMPARE(figureName(), QStringLiteral("tomato"));
        // A scene built anew after "Clean Up" starts with the apple again, and undo brings the tomato back.
        window.form->Button2Click();
        window.timer->tickFromEventLoop();
        QCOMPARE(figureName(), QStringLiteral("apple"));
        window.form->History->undoStep();
        QCOMPARE(figureName(), QStringLiteral("tomato"));
    }
};

int main(int argc, char *argv[])
{
    return runTestInPictavoApplication<AccessibleToolbarTest>(argc, argv);
}

#include "tst_accessible_toolbar.moc"
