#include "stalewrites.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSignalSpy>

namespace {
const QString TaskUID = QStringLiteral("T-1");
const QString Stored = QStringLiteral("Call Anna");
const QString OpenedNote = QStringLiteral("<p>Ask about the garden</p>");
const QString OtherProgram = QStringLiteral("OTHER_PROGRAM");

// What the first program does to the task, and what the second then does
// from its list read before (ReplaceName: the name the user chose to
// replace, read when asked, and changed once more since).
enum class Edit { Rename, Note, Tick, Trash, ReplaceName };
} // namespace
Q_DECLARE_METATYPE(Edit)

// Two programs on one database, each with its connection and its list, as
// two desktops on one PostgreSQL server: a write made from a list that is
// out of date never replaces what the other stored; the program is told,
// and its list shows what is stored after.
class TestSharedDatabaseWrites : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        m_first.reset();
        m_second.reset();
        QSqlDatabase::database(OtherProgram, false).close();
        QSqlDatabase::removeDatabase(OtherProgram);
        TestDatabase::closeMaster();
    }

    void staleWriteNeverReplacesANewerOne_data();
    void staleWriteNeverReplacesANewerOne();
    void aWriteOverWhatWasReadTakesNoMoreStatements_data() { TestDatabase::addBackendRows(); }
    void aWriteOverWhatWasReadTakesNoMoreStatements();

private:
    static std::unique_ptr<ActionModel> inbox(QSqlDatabase db)
    {
        ViewCase view;
        view.uid = QStringLiteral("GLOBAL INBOX");
        return view.build(db);
    }
    static QModelIndex cell(ActionModel *model, int column)
    {
        const QModelIndex row = model->indexForUID(TaskUID, QString());
        return row.isValid() ? row.sibling(row.row(), column) : QModelIndex();
    }

    std::unique_ptr<ActionModel> m_first;
    std::unique_ptr<ActionModel> m_second;
};

void TestSharedDatabaseWrites::staleWriteNeverReplacesANewerOne_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("secondValue");
    for (const char *backend : {TestDatabase::PostgreSQL, TestDatabase::SQLite}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: stale rename", backend)
            << b << Edit::Rename << "name" << "Call Anna today" << "Call Anna at noon";
        QTest::addRow("%s: stale note", backend)
            << b << Edit::Note << "comment" << "<p>She will call back</p>" << "<p>Bring the seeds</p>";
        QTest::addRow("%s: stale tick", backend)
            << b << Edit::Tick << "completed_dt" << "2024-05-02 08:00:00 +0000" << "2024-05-02 09:30:00 +0000";
        QTest::addRow("%s: rename of a trashed task", backend)
            << b << Edit::Trash << "name" << Stored << "Call Anna at noon";
        QTest::addRow("%s: replacing a name renamed again", backend)
            << b << Edit::ReplaceName << "name" << "Call Anna today" << "Call Anna at noon";
    }
}

void TestSharedDatabaseWrites::staleWriteNeverReplacesANewerOne()
{
    QFETCH(QString, backend);
    QFETCH(Edit, edit);
    QFETCH(QString, column);
    QFETCH(QString, firstValue);
    QFETCH(QString, secondValue);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    TaskFixture::Task task = TaskFixture::task("T-1", "GLOBAL INBOX", "", "Call Anna");
    task.comment = OpenedNote;
    QVERIFY(TaskFixture::insertTask(TestDatabase::master(), task));
    QSqlDatabase other = QSqlDatabase::cloneDatabase(TestDatabase::master(), OtherProgram);
    QVERIFY2(other.open(), qPrintable(other.lastError().text()));
    // Both show the task as it is now.
    m_first = inbox(TestDatabase::master());
    m_second = inbox(other);
    QVERIFY(cell(m_second.get(), ActionModel::NameColumn).isValid());

    const int logRows = WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt();
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);
    const int modelColumn = ActionModel::columnForFieldName(column);
    switch (edit) {
    case Edit::Rename:
    case Edit::Tick:
        QVERIFY(m_first->setData(cell(m_first.get(), modelColumn), firstValue));
        QVERIFY(!m_second->setData(cell(m_second.get(), modelColumn), secondValue));
        break;
    case Edit::Trash:
        m_first->checkAndMarkAsDeleted(TaskUID);
        QVERIFY(!m_second->setData(cell(m_second.get(), modelColumn), secondValue));
        break;
    case Edit::ReplaceName:
        QVERIFY(m_first->setData(cell(m_first.get(), modelColumn), firstValue));
        QCOMPARE(int(m_second->writeNameOver(TaskUID, secondValue, Stored)),
                 int(GuardedWrite::Outcome::ChangedElsewhere));
        break;
    case Edit::Note: {
        // Each over the note its window opened, as the note editors open it.
        const QString opened = m_second->getCommentForUID(TaskUID);
        QCOMPARE(int(m_first->writeNoteOver(QStringLiteral("aiitems"), TaskUID, firstValue, opened)),
                 int(GuardedWrite::Outcome::Written));
        QCOMPARE(int(m_second->writeNoteOver(QStringLiteral("aiitems"), TaskUID, secondValue, opened)),
                 int(GuardedWrite::Outcome::ChangedElsewhere));
        break;
    }
    }

    // Nothing of the second write is stored or logged for sync.
    QCOMPARE(WritesFixture::task(TaskUID, column), firstValue);
    QCOMPARE(WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt(), logRows + 1);
    if (edit == Edit::Note)
        return; // the note's window asks instead (tst_notewindows)
    // Told, with the task as it is stored now.
    QCOMPARE(told.count(), 1);
    const bool renamed = edit == Edit::Rename || edit == Edit::ReplaceName;
    QCOMPARE(told.first().at(0).toString(), renamed ? firstValue : Stored);
    QCOMPARE(told.first().at(1).toInt(),
             int(edit == Edit::Trash ? GuardedWrite::Outcome::Trashed : GuardedWrite::Outcome::ChangedElsewhere));
    // The task view that asked reads its list again once the edit is done.
    if (edit == Edit::ReplaceName) {
        QCOMPARE(m_second->writeNameOver(TaskUID, secondValue, firstValue), GuardedWrite::Outcome::Written);
        QCOMPARE(WritesFixture::task(TaskUID, column), secondValue);
        QCOMPARE(cell(m_second.get(), modelColumn).data().toString(), secondValue);
        return;
    }
    // The list is read again: it shows what is stored, and takes the change over it.
    if (edit == Edit::Trash) {
        QTRY_VERIFY(!m_second->indexForUID(TaskUID, QString()).isValid());
        return;
    }
    QTRY_COMPARE(cell(m_second.get(), modelColumn).data().toString(), firstValue);
    QVERIFY(m_second->setData(cell(m_second.get(), modelColumn), secondValue));
    QCOMPARE(WritesFixture::task(TaskUID, column), secondValue);
    QCOMPARE(told.count(), 1);
}

// The check is in the write's own statement: on a server a rename costs the
// round trips a write without it costs.
void TestSharedDatabaseWrites::aWriteOverWhatWasReadTakesNoMoreStatements()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(TaskFixture::insertTask(TestDatabase::master(), TaskFixture::task("T-1", "GLOBAL INBOX", "", "Call Anna")));
    m_first = inbox(TestDatabase::master());
    const ChangeLog log(TestDatabase::master());
    // Each statement prepared once first, as a program that has written before.
    QVERIFY(m_first->setData(cell(m_first.get(), ActionModel::NameColumn), QStringLiteral("Call Anna today")));
    QVERIFY(log.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"), {QStringLiteral("x"), TaskUID}),
                      RecordChange{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), TaskUID, {QStringLiteral("name")}}));
    m_first->reloadItems();

    StatementCounter guarded;
    QVERIFY(m_first->setData(cell(m_first.get(), ActionModel::NameColumn), QStringLiteral("Call Anna at noon")));
    const int withCheck = guarded.count();
    StatementCounter plain;
    QVERIFY(log.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"), {QStringLiteral("y"), TaskUID}),
                      RecordChange{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), TaskUID, {QStringLiteral("name")}}));
    QCOMPARE(withCheck, plain.count());
    QCOMPARE(guarded.prepares(), 0);
}

QUORVANE_TEST_MAIN(TestSharedDatabaseWrites)
#include "tst_shareddatabasewrites.moc"
