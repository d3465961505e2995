#include "actionmodel.h"
#include "keptlists.h"
#include "sqlrunner.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "viewcase.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TaskFixture;

// A list kept for a return to it comes back only while its rows are those a
// read would give: any write since it was read, by the program or anyone
// else, and any change of its rows in the model, lets it go.
class TestKeptLists : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aListComesBackOnlyWhileNothingChanged_data();
    void aListComesBackOnlyWhileNothingChanged();
    void theListKeptLongestGoesFirst();
    void listsReadBeforeAWriteGoWithTheNextKept();
};

void TestKeptLists::init()
{
    QSettings().clear();
}

void TestKeptLists::cleanup()
{
    TestDatabase::closeMaster();
}

namespace {
Task projectTask(const QString &uid)
{
    Task task;
    task.uid = uid;
    task.name = uid;
    task.project = QStringLiteral("P-ONE");
    return task;
}

// What happens between the list's read and the return to it.
enum class Between {
    Nothing,
    ProgramWrite,        // through the program's statement runner
    WriteOnTheConnection, // a statement on the same connection, past the runner
    OtherConnectionWrite, // another connection to the same data
    ChangeInTheModel,     // a row of the model itself taken out
    OtherDay,             // the same list asked for on another day: another key
};
} // namespace
Q_DECLARE_METATYPE(Between)

void TestKeptLists::aListComesBackOnlyWhileNothingChanged_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Between>("between");
    QTest::addColumn<bool>("comesBack");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const auto row = [backend](const char *name, Between between, bool comesBack) {
            QTest::addRow("%s, %s", backend, name) << QString::fromLatin1(backend) << between << comesBack;
        };
        row("nothing", Between::Nothing, true);
        row("a write of the program", Between::ProgramWrite, false);
        row("a change in the model", Between::ChangeInTheModel, false);
        row("another day", Between::OtherDay, false);
        if (QLatin1String(backend) == QLatin1String(TestDatabase::SQLite)) {
            row("a write past the runner", Between::WriteOnTheConnection, false);
            row("a write of another connection", Between::OtherConnectionWrite, false);
        }
    }
}

void TestKeptLists::aListComesBackOnlyWhileNothingChanged()
{
    QFETCH(QString, backend);
    QFETCH(Between, between);
    QFETCH(bool, comesBack);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-ONE"), QStringLiteral("One")));
    for (const char *uid : {"T-1", "T-2", "T-3"})
        QVERIFY(insertTask(db, projectTask(QString::fromLatin1(uid))));

    const ViewCase view{QStringLiteral("P-ONE")};
    auto model = view.build(db);
    QCOMPARE(model->rowCount(), 3);
    const QString key = model->readKey();
    KeptLists kept(2);
    ActionModel *shown = model.release();
    kept.keep(shown, DataStamp::of(db));
    QCOMPARE(kept.size(), 1);
    QPointer<ActionModel> watched(shown);

    QString askedKey = key;
    switch (between) {
    case Between::Nothing:
        break;
    case Between::ProgramWrite:
        QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"),
                                                 {QStringLiteral("renamed"), QStringLiteral("T-2")})));
        break;
    case Between::WriteOnTheConnection:
        QVERIFY(exec(db, QStringLiteral("update aiitems set name='renamed' where uid='T-2'")));
        break;
    case Between::OtherConnectionWrite: {
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(db, QStringLiteral("kept-lists-writer"));
            QVERIFY(other.open());
            QVERIFY(exec(other, QStringLiteral("update aiitems set name='renamed' where uid='T-2'")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kept-lists-writer"));
        break;
    }
    case Between::ChangeInTheModel:
        QVERIFY(shown->removeRowFromView(1, QModelIndex()));
        break;
    case Between::OtherDay:
        askedKey.replace(QDate::currentDate().toString(Qt::ISODate), QDate::currentDate().addDays(1).toString(Qt::ISODate));
        QVERIFY(askedKey != key);
        break;
    }

    ActionModel *back = kept.take(askedKey, DataStamp::of(db));
    QCOMPARE(back == shown, comesBack);
    // Yesterday's list stays until newer ones push it out: no one asks for it again.
    QCOMPARE(kept.size(), between == Between::OtherDay ? 1 : 0);
    if (comesBack) {
        QCOMPARE(describe(*back), describe(*view.build(db)));
        delete back;
    } else {
        QVERIFY(!back);
        // A list out of date goes: only one that is asked for again is of use.
        if (between != Between::OtherDay)
            QTRY_VERIFY(watched.isNull());
    }
    delete watched.data();
}

// Two lists are kept besides the one on show; a third pushes the oldest out.
void TestKeptLists::theListKeptLongestGoesFirst()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-ONE"), QStringLiteral("One")));
    QVERIFY(insertProject(db, QStringLiteral("P-TWO"), QStringLiteral("Two")));
    QVERIFY(insertProject(db, QStringLiteral("P-THREE"), QStringLiteral("Three")));
    KeptLists kept(2);
    QStringList keys;
    QList<QPointer<ActionModel>> models;
    for (const char *project : {"P-ONE", "P-TWO", "P-THREE"}) {
        ActionModel *model = ViewCase{QString::fromLatin1(project)}.build(db).release();
        keys << model->readKey();
        models << model;
        kept.keep(model, DataStamp::of(db));
    }
    QCOMPARE(kept.size(), 2);
    QTRY_VERIFY(models.first().isNull());
    const DataStamp now = DataStamp::of(db);
    QVERIFY(!kept.take(keys.at(0), now));
    ActionModel *two = kept.take(keys.at(1), now);
    ActionModel *three = kept.take(keys.at(2), now);
    QCOMPARE(two, models.at(1).data());
    QCOMPARE(three, models.at(2).data());
    delete two;
    delete three;
}

// Lists read before a write go as soon as another is kept, not only when
// they are asked for again: a long list kept for nothing holds its memory.
void TestKeptLists::listsReadBeforeAWriteGoWithTheNextKept()
{
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertProject(db, QStringLiteral("P-ONE"), QStringLiteral("One")));
    QVERIFY(insertProject(db, QStringLiteral("P-TWO"), QStringLiteral("Two")));
    QVERIFY(insertTask(db, projectTask(QStringLiteral("T-1"))));
    KeptLists kept(2);
    const QPointer<ActionModel> before = ViewCase{QStringLiteral("P-ONE")}.build(db).release();
    kept.keep(before, DataStamp::of(db));
    QVERIFY(SqlRunner::exec(db, SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"),
                                             {QStringLiteral("renamed"), QStringLiteral("T-1")})));
    ActionModel *after = ViewCase{QStringLiteral("P-TWO")}.build(db).release();
    kept.keep(after, DataStamp::of(db));
    QCOMPARE(kept.size(), 1);
    QTRY_VERIFY(before.isNull());
    QCOMPARE(kept.take(after->readKey(), DataStamp::of(db)), after);
    delete after;
}

QUORVANE_TEST_MAIN(TestKeptLists)
#include "tst_keptlists.moc"
