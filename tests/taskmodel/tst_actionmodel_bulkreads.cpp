/*
 * Fills a fresh master database with well over a thousand (or several hundred) tasks, then asks
 * the model the same question in bulk and one uid at a time and compares the two. Rows are
 * committed before the model is built over the inbox, so both ways read the same stored data. An
 * uid that no task has rides along in each bulk request. Fixed expectations follow the loops,
 * since two equally wrong answers would also agree with each other.
 */
#include "taskfixture.h"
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
    // Runs after each backend row, when the test function has returned and its local query, model
    // and database handle are gone, so nothing local still uses the connection as it closes.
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
            // The query lives only inside this block, so it is finished before the model starts
            // reading over the same connection.
            QSqlQuery query(db);
            QVERIFY(db.transaction());
            for (int i = 0; i < 1203; ++i) {
                const QString uid = QStringLiteral("T-%1").arg(i);
                uids << uid;
                query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, created_dt) "
                                             "values (?, ?, 'GLOBAL INBOX', ?)"));
                query.addBindValue(uid);
                query.addBindValue(uid);
                // Every third task gets a null date, the others a two-digit second: i = 7 gives
                // 03:04:07, and i = 1202 gives 03:04:02 because 1202 % 60 is 2.
                query.addBindValue(i % 3 ? QVariant(QStringLiteral("2024-01-02 03:04:%1 +0000").arg(i % 60, 2, 10,
                                                                                                    QLatin1Char('0')))
                                         : QVariant(QVariant::String));
                QVERIFY(query.exec());
                // Tasks carry 0 to 3 attachments in turn, so tasks without a single attachment row
                // lie between the others in the uid list.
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
        // For a uid missing from the hash, value() gives 0 or an empty string, so a reader may
        // leave out tasks with nothing to report if the single answer is 0 or empty too.
        for (const QString &uid : asked) {
            QCOMPARE(counts.value(uid), model->getAttachmentCountForUID(uid));
            QCOMPARE(created.value(uid), model->getCreatedDateForUID(uid));
        }
        // This is the last task inserted, near the end of the list asked for; 1202 % 4 is 2, hence
        // two attachments.
        QCOMPARE(counts.value(QStringLiteral("T-1202")), 2);
        // Needs contains(), because value() would give the same empty string for an absent uid and
        // for a stored empty date.
        QVERIFY(!created.contains(QStringLiteral("no-such-task")));
    }

    void bulkContextListsMatchSingleAnswers_data() { TestDatabase::addBackendRows(); }

    // Roles outside the four and plain assignments, deleted contexts and
    // deleted links stay out; the order within a task is the single answer's.
    void bulkContextListsMatchSingleAnswers()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        QSqlDatabase db = TestDatabase::master();
        using namespace TaskFixture;
        const QStringList contexts{QStringLiteral("C-HOME"), QStringLiteral("C-ANNA"), QStringLiteral("C-BOB"),
                                   QStringLiteral("C-GONE")};
        // The empty first entry makes a plain assignment; the code X is the one that must not show
        // up in the lists.
        const QStringList roles{QString(), QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                QStringLiteral("I"), QStringLiteral("X")};
        QVERIFY(db.transaction());
        for (const QString &context : contexts)
            QVERIFY(insertContext(db, context, context.mid(2).toLower()));
        // The context is marked deleted before any task is linked to it, so the links themselves
        // stay intact and only the context's flag can keep them out.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("update aicontexts set deleted_flag=1 where uid='C-GONE'")));
        QStringList uids;
        Task task;
        task.project = QStringLiteral("GLOBAL INBOX");
        TaskInserter inserter(db);
        for (int i = 0; i < 620; ++i) {
            task.uid = QStringLiteral("T-%1").arg(i);
            task.name = task.uid;
            uids << task.uid;
            QVERIFY(inserter.insert(task));
            // Role and deleted flag both follow from i + c. T-7 gets two links: c = 0 has 7 % 7 =
            // 0 and is deleted, while c = 1 takes role 8 % 6 = 2, an A on C-ANNA.
            for (int c = 0; c < i % 5 && c < contexts.size(); ++c)
                QVERIFY(linkContext(db, task.uid, contexts.at(c), roles.at((i + c) % roles.size()), (i + c) % 7 == 0));
        }
        QVERIFY(db.commit());
        ViewCase view;
        view.uid = QStringLiteral("GLOBAL INBOX");
        const auto model = view.build(db);
        const QStringList asked = uids + QStringList{QStringLiteral("no-such-task")};

        const QHash<QString, QList<QStringList>> lists = model->getContextRACIUIDListsForUIDs(asked);
        // Counts tasks with at least two entries; without one, the comparisons could pass on empty
        // lists and would say nothing about order.
        int withPills = 0;
        for (const QString &uid : asked) {
            QCOMPARE(lists.value(uid), model->getContextRACIUIDListForUID(uid, QStringLiteral("ALL")));
            withPills += lists.value(uid).size() > 1 ? 1 : 0;
        }
        QVERIFY(withPills > 0);
        QVERIFY(!lists.contains(QStringLiteral("no-such-task")));
        // T-604: "I" on home, "X" on anna, plain on bob, "R" on the deleted context.
        const QList<QStringList> expected{{QStringLiteral("C-HOME"), QStringLiteral("I"), QStringLiteral("home")},
                                          {QStringLiteral("C-BOB"), QString(), QStringLiteral("bob")}};
        QCOMPARE(lists.value(QStringLiteral("T-604")), expected);
    }
};

QUORVANE_TEST_MAIN(TestActionModelBulkReads)
#include "tst_actionmodel_bulkreads.moc"
