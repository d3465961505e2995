/*
 * Pins down both directions of the Json helper: the exact text that encode gives for a map, and
 * the map that rawdecode gives for a text. Input that is not a JSON object must come back as an
 * empty map. The date test chains the two calls, so it compares the value that survives the round
 * trip and not the text in between. The tests share no members and can run in any order.
 */
#include "json.h"
#include "testenvironment.h"

#include <QDateTime>
#include <QTimeZone>

class TestCloudJson : public QObject
{
    Q_OBJECT

private slots:
    void encodeWritesIndentedObjectInKeyOrder();
    void encodeWritesDateTimesInUtc_data();
    void encodeWritesDateTimesInUtc();
    void encodeOfEmptyMapIsEmptyObject();
    void rawdecodeGivesEmptyMapForNonObjects_data();
    void rawdecodeGivesEmptyMapForNonObjects();
    void rawdecodeReadsObject();
};

void TestCloudJson::encodeWritesIndentedObjectInKeyOrder()
{
    // QVariantMap sorts by key, so the order written here has no effect: actionUID stands first in
    // the list but third in the output. The null QString must become an empty JSON string, not a
    // JSON null.
    const QVariantMap map{{QStringLiteral("actionUID"), QStringLiteral("m-1")},
                          {QStringLiteral("actionDBName"), QString()},
                          {QStringLiteral("actionType"), QStringLiteral("ACCEPT")},
                          {QStringLiteral("count"), 3},
                          {QStringLiteral("flag"), true}};
    // The whole text is compared, so the four-space indent and the newline after the closing brace
    // are part of the contract.
    QCOMPARE(Json::encode(map), QStringLiteral("{\n"
                                               "    \"actionDBName\": \"\",\n"
                                               "    \"actionType\": \"ACCEPT\",\n"
                                               "    \"actionUID\": \"m-1\",\n"
                                               "    \"count\": 3,\n"
                                               "    \"flag\": true\n"
                                               "}\n"));
}

void TestCloudJson::encodeWritesDateTimesInUtc_data()
{
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QVariant>("expected");
    // 01:15 at +05:30 is 19:45 UTC on the day before, which is 29 February because 2024 is a leap
    // year.
    QTest::newRow("offset +05:30") << QDateTime(QDate(2024, 3, 1), QTime(1, 15, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800)
                                   << QVariant(QStringLiteral("2024-02-29 19:45:00 +0000"));
    QTest::newRow("utc") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), Qt::UTC)
                         << QVariant(QStringLiteral("2023-12-31 23:59:59 +0000"));
    // The offset of local time depends on the machine, so the expected text is computed from the
    // same value instead of being written out.
    const QDateTime local(QDate(2024, 7, 1), QTime(12, 0, 0), Qt::LocalTime);
    QTest::newRow("local") << local
                           << QVariant(local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000");
    // An invalid QVariant stands for "decodes to null".
    QTest::newRow("null") << QDateTime() << QVariant();
}

void TestCloudJson::encodeWritesDateTimesInUtc()
{
    QFETCH(QDateTime, value);
    QFETCH(QVariant, expected);
    const QVariantMap decoded = Json::rawdecode(Json::encode({{QStringLiteral("start_dt"), value}}).toUtf8());
    // Checked on its own because value() also gives a null QVariant for a missing key. Without
    // this line the "null" row would pass even if encode dropped the entry.
    QVERIFY(decoded.contains(QStringLiteral("start_dt")));
    QCOMPARE(decoded.value(QStringLiteral("start_dt")).isNull(), expected.isNull());
    if (!expected.isNull())
        QCOMPARE(decoded.value(QStringLiteral("start_dt")).toString(), expected.toString());
}

void TestCloudJson::encodeOfEmptyMapIsEmptyObject()
{
    // Even with no members the braces stand on separate lines.
    QCOMPARE(Json::encode(QVariantMap()), QStringLiteral("{\n}\n"));
}

void TestCloudJson::rawdecodeGivesEmptyMapForNonObjects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("empty") << QByteArray();
    // The text holds a piece that looks like an object, but it neither starts as JSON nor closes
    // its brace.
    QTest::newRow("garbage") << QByteArray("<html>{\"success\": true");
    QTest::newRow("number") << QByteArray("1");
}

void TestCloudJson::rawdecodeGivesEmptyMapForNonObjects()
{
    QFETCH(QByteArray, text);
    QVERIFY(Json::rawdecode(text).isEmpty());
}

void TestCloudJson::rawdecodeReadsObject()
{
    const QVariantMap map = Json::rawdecode("{\"success\": true, \"list\": [{\"id\": 7}], \"uid\": \"t\\u00e4\"}");
    QCOMPARE(map.value(QStringLiteral("success")), QVariant(true));
    QCOMPARE(map.value(QStringLiteral("list")).toList().first().toMap().value(QStringLiteral("id")).toInt(), 7);
    QCOMPARE(map.value(QStringLiteral("uid")).toString(), QString::fromUtf8("tä"));
}

QUORVANE_TEST_MAIN(TestCloudJson)
#include "tst_cloudjson.moc"
