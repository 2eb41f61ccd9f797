// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program reads its pictures by key from the embedded store, which tests can swap for fixtures.
#include "MetafileBuilder.h"
#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <QTest>

#include <map>

using namespace pictavo;

namespace {

// Serves records from a map that the test fills directly. A key that is not in the map gives
// nullopt, which differs from a record with no bytes.
class FixtureStore final : public PictureStore
{
public:
    std::map<QString, QByteArray> records;
    std::optional<QByteArray> record(const QString &key) const override
    {
        const auto found = records.find(key);
        if (found == records.end())
            return std::nullopt;
        return found->second;
    }
};

} // namespace

// Asks pictureStore() for the current store, first as it stands and then with a fixture swapped in
// by ScopedPictureStore. The swap lasts as long as that object lives.
class PictureStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void unknownKeyHasNoRecord()
    {
        QVERIFY(!pictureStore().record(QStringLiteral("Form2.Image2")).has_value());
        // A key that looks like a relative path must find nothing either.
        QVERIFY(!pictureStore().record(QStringLiteral("../Form2.Image1")).has_value());
    }

    void fixtureStoreReplacesTheEmbeddedOneWhileInPlace()
    {
        FixtureStore fixtures;
        fixtures.records[QStringLiteral("Form2.Image1")] = testsupport::redAndBlueSquares().buildRecord();
        // Remembered by address, to check that this same store is back after the block.
        const PictureStore *embedded = &pictureStore();
        {
            // The fixture store is declared outside the block, so it outlives the swap that refers
            // to it.
            ScopedPictureStore scoped(fixtures);
            QCOMPARE(&pictureStore(), &fixtures);
            const auto record = pictureStore().record(QStringLiteral("Form2.Image1"));
            QVERIFY(record);
            QVERIFY(readStoredPicture(*record));
        }
        QCOMPARE(&pictureStore(), embedded);
    }
};

QTEST_APPLESS_MAIN(PictureStoreTest)
#include "tst_picture_store.moc"
