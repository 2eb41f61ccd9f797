// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A program linked without its pictures must not show an empty scene as if nothing were wrong: building the
// scene fails with a message that says why.
#include "PictureError.h"
#include "Unit2.h"

#include <QTest>

class SceneWithoutPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void buildingTheSceneSaysThePicturesAreMissing()
    {
        try {
            TForm2 scene;
            QFAIL("a scene was built without its pictures");
        } catch (const pictavo::PictureError &error) {
            QCOMPARE(QByteArray(error.what()),
                     QByteArray("This build of Pictavo carries no pictures: link the assets library into it"));
        }
    }
};

QTEST_MAIN(SceneWithoutPicturesTest)
#include "tst_scene_without_pictures.moc"
