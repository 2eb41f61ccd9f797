// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Assigning a picture shares its drawing data: nothing is copied, and either holder can go without harming the
// other.
#include "MetafileBuilder.h"
#include "PictureHolder.h"
#include "VectorPicture.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace pictavo;

namespace {

// The holder must already have a picture, since graphic() is dereferenced unchecked. A picture of
// another kind makes the reference cast throw std::bad_cast.
const VectorPicture &vector(const PictureHolder &holder)
{
    return dynamic_cast<const VectorPicture &>(*holder.graphic());
}

// A new QImage has undefined pixels, so without the white fill two renderings of the same picture
// could differ wherever it draws nothing.
QImage rendered(const Picture &picture)
{
    QImage image(QSize(20, 20), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.draw(painter, QRect(0, 0, 20, 20));
    return image;
}

} // namespace

// Follows drawing data through pairs of PictureHolders. A holder gets its picture either from
// readData, which builds new drawing data, or from assign, which makes another picture object on
// the same data. shareCount shows how many pictures use the data, and rendering before and after
// shows that it is still intact. The last two tests count calls to the change handler.
class PictureAssignmentTest : public QObject
{
    Q_OBJECT

private slots:
    void assignmentSharesTheDrawingData()
    {
        PictureHolder source;
        source.readData(testsupport::redAndBlueSquares().buildRecord());
        PictureHolder target;
        target.assign(source.graphic());
        // The two holders have separate picture objects, but the count of 2 shows one set of
        // drawing data behind them.
        QVERIFY(target.graphic() != source.graphic());
        QCOMPARE(vector(target).drawing(), vector(source).drawing());
        QCOMPARE(vector(source).shareCount(), 2);
    }

    void freeingTheAssignedPictureLeavesTheSourceIntact()
    {
        PictureHolder source;
        source.readData(testsupport::redAndBlueSquares().buildRecord());
        const QImage before = rendered(*source.graphic());
        {
            // Leaving the block destroys this holder and with it its share, which takes the count
            // from 2 back to 1.
            PictureHolder target;
            target.assign(source.graphic());
        }
        QCOMPARE(vector(source).shareCount(), 1);
        QCOMPARE(rendered(*source.graphic()), before);
        PictureHolder again;
        again.assign(source.graphic());
        QCOMPARE(rendered(*again.graphic()), before);
    }

    void freeingTheSourceLeavesTheAssignedPictureIntact()
    {
        PictureHolder target;
        QImage before;
        {
            // Here the holder that read the data goes first, so the data must live as long as its
            // last user, not its first.
            PictureHolder source;
            source.readData(testsupport::redAndBlueSquares().buildRecord());
            before = rendered(*source.graphic());
            target.assign(source.graphic());
        }
        QCOMPARE(vector(target).shareCount(), 1);
        QCOMPARE(rendered(*target.graphic()), before);
    }

    void replacingAPictureReleasesItsShare()
    {
        PictureHolder source;
        source.readData(testsupport::redAndBlueSquares().buildRecord());
        PictureHolder target;
        target.assign(source.graphic());
        // The bytes equal those the source read, yet reading them makes separate data, so each
        // picture ends up as the only user of its own.
        target.readData(testsupport::redAndBlueSquares().buildRecord());
        QCOMPARE(vector(source).shareCount(), 1);
        QCOMPARE(vector(target).shareCount(), 1);
    }

    void everyChangeNotifiesTheControl()
    {
        PictureHolder source;
        source.readData(testsupport::redAndBlueSquares().buildRecord());
        PictureHolder target;
        int changes = 0;
        // The handler sits on the target only, so the source's read is not counted. Three changes
        // follow: assign, read and the assignment of null, which empties the holder.
        target.setChangeHandler([&changes] { ++changes; });
        target.assign(source.graphic());
        target.readData(testsupport::redAndBlueSquares().buildRecord());
        target.assign(nullptr);
        QCOMPARE(changes, 3);
        QVERIFY(!target.graphic());
    }

    void failedReadKeepsTheOldPictureAndDoesNotNotify()
    {
        PictureHolder holder;
        holder.readData(testsupport::redAndBlueSquares().buildRecord());
        // Comparing addresses shows that the very same picture object stays, not an equal one made
        // again.
        const Picture *before = holder.graphic();
        int changes = 0;
        // Set after the first, successful read, so any count above 0 would come from the failed
        // one.
        holder.setChangeHandler([&changes] { ++changes; });
        QByteArray broken = testsupport::redAndBlueSquares().buildRecord();
        broken[20] = static_cast<char>(broken[20] ^ 1);
        QVERIFY_THROWS_EXCEPTION(std::exception, holder.readData(broken));
        QCOMPARE(holder.graphic(), before);
        QCOMPARE(changes, 0);
    }
};

QTEST_MAIN(PictureAssignmentTest)
#include "tst_picture_assignment.moc"
