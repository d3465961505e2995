#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSqlQuery>

// Answers for many tasks at once must match the answers one task at a time,
// across the chunks the readers split long uid lists into.
class TestActionModelBulkReads : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeMaster(); }

    void bulkAnswersMatchSingleAnswers_data() { TestDatabase::addBackendRows(); }

    void bulkAnswersMatchSingleAnswers()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QSqlDatabase db = TestDatabase::master();
        QStringList uids;
        {
            QSqlQuery query(db);
            QVERIFY(db.transaction());
            for (int i = 0; i < 1203; ++i) {
                const QString uid = QStringLiteral("T-%1").arg(i);
                uids << uid;
                query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, created_dt) "
                                             "values (?, ?, 'GLOBAL INBOX', ?)"));
                query.addBindValue(uid);
                query.addBindValue(uid);
                query.addBindValue(i % 3 ? QVariant(QStringLiteral("2024-01-02 03:04:%1 +0000").arg(i % 60, 2, 10,
                                                                                                    QLatin1Char('0')))
                                         : QVariant(QVariant::String));
                QVERIFY(query.exec());
                for (int a = 0; a < i % 4; ++a) {
                    query.prepare(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                                 "values (?, ?, 'https://x.example', 'URL')"));
                    query.addBindValue(uid + QStringLiteral("-A%1").arg(a));
                    query.addBindValue(uid);
                    QVERIFY(query.exec());
                }
            }
            QVERIFY(db.commit());
        }
        ViewCase view;
        view.uid = QStringLiteral("GLOBAL INBOX");
        const auto model = view.build(db);
        const QStringList asked = uids + QStringList{QStringLiteral("no-such-task")};

        const QHash<QString, int> counts = model->getAttachmentCountsForUIDs(asked);
        const QHash<QString, QString> created = model->getCreatedDatesForUIDs(asked);
        for (const QString &uid : asked) {
            QCOMPARE(counts.value(uid), model->getAttachmentCountForUID(uid));
            QCOMPARE(created.value(uid), model->getCreatedDateForUID(uid));
        }
        QCOMPARE(counts.value(QStringLiteral("T-1202")), 2);
        QVERIFY(!created.contains(QStringLiteral("no-such-task")));
    }
};

QUORVANE_TEST_MAIN(TestActionModelBulkReads)
#include "tst_actionmodel_bulkreads.moc"
