/*
 * Plays two programs at work on one database: two models on two connections read the same record,
 * the first writes, and the second then tries to write from its outdated reading. The data tables
 * choose the backend and the edit; the tests compare the stored value, the number of rows in
 * aisynclog and the signals of the StaleWrites instance they share. Both sides have to be built
 * before the first write, or the second would read the new value and have nothing stale to write
 * from. Two further tests use a single connection, for a program's own rename and for the number
 * of statements a guarded write takes.
 */
#include "contextmodel.h"
#include "projectlistmodel.h"
#include "stalewrites.h"
#include "statementcounter.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QSignalSpy>

namespace {
// The uid, name and note the task starts with. Stored doubles as the outdated name handed to
// writeNameOver and as the name the signal must carry when the first edit left the name alone.
const QString TaskUID = QStringLiteral("T-1");
const QString Stored = QStringLiteral("Call Anna");
const QString OpenedNote = QStringLiteral("<p>Ask about the garden</p>");
// Name of the second connection. cleanup() finds the connection again by this name, so the clone
// has to be registered under it.
const QString OtherProgram = QStringLiteral("OTHER_PROGRAM");

// What the first program does to the task, and what the second then does
// from its list read before (ReplaceName: the name the user chose to
// replace, read when asked, and changed once more since).
enum class Edit { Rename, Note, Tick, Trash, ReplaceName };

// A write of a project, a context or a task's place, each program from
// what it read before.
enum class RecordEdit {
    ProjectField,
    ProjectRename,
    ContextField,
    ContextRename,
    ContextRenamedInPicker,
    TaskToProject,
    TaskToParent
};
} // namespace
// The enums travel through the data tables inside QVariant. The macro specialises a template of
// Qt's, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(RecordEdit)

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
        // The lists go before the connections they were built on: Qt warns when a connection is
        // removed while something still uses it, and queries left on it stop working.
        m_first.reset();
        m_second.reset();
        // With false the lookup does not open the connection. The tests that never clone one get
        // an invalid object here, on which close() does nothing. The temporary is gone at the end
        // of the statement, so no copy is left when the name is removed.
        QSqlDatabase::database(OtherProgram, false).close();
        QSqlDatabase::removeDatabase(OtherProgram);
        TestDatabase::closeMaster();
    }

    void staleWriteNeverReplacesANewerOne_data();
    void staleWriteNeverReplacesANewerOne();
    void staleRecordWriteNeverReplacesANewerOne_data();
    void staleRecordWriteNeverReplacesANewerOne();
    void thisProgramsOwnRenameIsNoChangeElsewhere_data() { TestDatabase::addBackendRows(); }
    void thisProgramsOwnRenameIsNoChangeElsewhere();
    void aWriteOverWhatWasReadTakesNoMoreStatements_data() { TestDatabase::addBackendRows(); }
    void aWriteOverWhatWasReadTakesNoMoreStatements();

private:
    // Builds the list of the inbox on the given connection and hands it to the caller to own. The
    // fixture tasks are put in "GLOBAL INBOX", which is why the list shows them.
    static std::unique_ptr<ActionModel> inbox(QSqlDatabase db)
    {
        ViewCase view;
        view.uid = QStringLiteral("GLOBAL INBOX");
        return view.build(db);
    }
    // Finds the task's row afresh at each call, because an index kept from before a reload may no
    // longer point at the task. Gives an invalid index when the list does not show the task, for
    // instance once it is trashed.
    static QModelIndex cell(ActionModel *model, int column)
    {
        const QModelIndex row = model->indexForUID(TaskUID, QString());
        return row.isValid() ? row.sibling(row.row(), column) : QModelIndex();
    }

    std::unique_ptr<ActionModel> m_first;
    std::unique_ptr<ActionModel> m_second;
};

// firstValue is what the column must hold after both writes, secondValue what the refused write
// tried to store. The two differ in each row, so the stored value tells which program won.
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
        // Both programs tick the task, at different times: 08:00 must stay stored and 09:30 must
        // not replace it, although the task is completed either way.
        QTest::addRow("%s: stale tick", backend)
            << b << Edit::Tick << "completed_dt" << "2024-05-02 08:00:00 +0000" << "2024-05-02 09:30:00 +0000";
        // Trashing does not touch the name, so the first value is the name already stored: after
        // the refused rename the column must still read "Call Anna".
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
    // A clone takes over the connection's settings but not its open state, so it has to be opened
    // on its own.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(TestDatabase::master(), OtherProgram);
    QVERIFY2(other.open(), qPrintable(other.lastError().text()));
    // Both show the task as it is now.
    m_first = inbox(TestDatabase::master());
    m_second = inbox(other);
    // Makes sure that the second list shows the task before anything is written. Without the row,
    // a failing setData below would prove nothing about the stale value.
    QVERIFY(cell(m_second.get(), ActionModel::NameColumn).isValid());

    // Counted after the fixtures are stored, so the difference at the end comes from the two
    // writes alone.
    const int logRows = WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt();
    // Listens from before the first write. A count of one at the end therefore also shows that the
    // first, accepted write told nothing.
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);
    const int modelColumn = ActionModel::columnForFieldName(column);
    switch (edit) {
    case Edit::Rename:
    case Edit::Tick:
        QVERIFY(m_first->setData(cell(m_first.get(), modelColumn), firstValue));
        QVERIFY(!m_second->setData(cell(m_second.get(), modelColumn), secondValue));
        break;
    case Edit::Trash:
        // Gives no result to check here; that the task was trashed shows below, in the one new log
        // row and in the outcome Trashed.
        m_first->checkAndMarkAsDeleted(TaskUID);
        QVERIFY(!m_second->setData(cell(m_second.get(), modelColumn), secondValue));
        break;
    case Edit::ReplaceName:
        QVERIFY(m_first->setData(cell(m_first.get(), modelColumn), firstValue));
        // The last argument is the name the user agreed to replace. It is "Call Anna", while "Call
        // Anna today" is stored by now, so the write must be refused.
        QCOMPARE(int(m_second->writeNameOver(TaskUID, secondValue, Stored)),
                 int(GuardedWrite::Outcome::ChangedElsewhere));
        break;
    case Edit::Note: {
        // Each over the note its window opened, as the note editors open it.
        const QString opened = m_second->getCommentForUID(TaskUID);
        QCOMPARE(int(m_first->writeNoteOver(QStringLiteral("aiitems"), TaskUID, firstValue, opened)),
                 int(GuardedWrite::Outcome::Written));
        // The first write has put firstValue in place of the text in opened, so the same opened
        // text that was accepted a moment ago no longer matches what is stored.
        QCOMPARE(int(m_second->writeNoteOver(QStringLiteral("aiitems"), TaskUID, secondValue, opened)),
                 int(GuardedWrite::Outcome::ChangedElsewhere));
        break;
    }
    }

    // Nothing of the second write is stored or logged for sync.
    QCOMPARE(WritesFixture::task(TaskUID, column), firstValue);
    // One row more than before: the first write logs its change and the refused one adds nothing.
    QCOMPARE(WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt(), logRows + 1);
    if (edit == Edit::Note)
        return; // the note's window asks instead (tst_notewindows)
    // Told, with the task as it is stored now.
    QCOMPARE(told.count(), 1);
    // Only the two edits that rename change the name the signal carries. A tick or a trashing
    // leaves it at "Call Anna".
    const bool renamed = edit == Edit::Rename || edit == Edit::ReplaceName;
    QCOMPARE(told.first().at(0).toString(), renamed ? firstValue : Stored);
    QCOMPARE(told.first().at(1).toInt(),
             int(edit == Edit::Trash ? GuardedWrite::Outcome::Trashed : GuardedWrite::Outcome::ChangedElsewhere));
    // The task view that asked reads its list again once the edit is done.
    if (edit == Edit::ReplaceName) {
        // Asked again, now with the name that is stored as the one to replace, the same write goes
        // through, and the list shows the new name at once, without waiting for a reload.
        QCOMPARE(m_second->writeNameOver(TaskUID, secondValue, firstValue), GuardedWrite::Outcome::Written);
        QCOMPARE(WritesFixture::task(TaskUID, column), secondValue);
        QCOMPARE(cell(m_second.get(), modelColumn).data().toString(), secondValue);
        return;
    }
    // The list is read again: it shows what is stored, and takes the change over it.
    if (edit == Edit::Trash) {
        // The reload may come after the refused call has returned, so the check waits with the
        // event loop running until the trashed task has left the list.
        QTRY_VERIFY(!m_second->indexForUID(TaskUID, QString()).isValid());
        return;
    }
    // Waits for the reload as well. From then on the list's value and the stored one agree, so the
    // setData that was refused above is accepted when repeated, and the count of signals stays at
    // one.
    QTRY_COMPARE(cell(m_second.get(), modelColumn).data().toString(), firstValue);
    QVERIFY(m_second->setData(cell(m_second.get(), modelColumn), secondValue));
    QCOMPARE(WritesFixture::task(TaskUID, column), secondValue);
    QCOMPARE(told.count(), 1);
}

// toldName is the name the signal must carry. For a rename that is the first program's new name,
// such as "Garden front", not the "Garden" the second one had read; for a note it is the unchanged
// name of the project or context.
void TestSharedDatabaseWrites::staleRecordWriteNeverReplacesANewerOne_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<RecordEdit>("edit");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("firstValue");
    QTest::addColumn<QString>("secondValue");
    QTest::addColumn<QString>("toldName");
    for (const char *backend : {TestDatabase::PostgreSQL, TestDatabase::SQLite}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: project note", backend) << b << RecordEdit::ProjectField << "aiprojects" << "P-1"
                                                   << "comment" << "Water daily" << "Water weekly" << "Garden";
        QTest::addRow("%s: project renamed in the library", backend)
            << b << RecordEdit::ProjectRename << "aiprojects" << "P-1" << "name" << "Garden front" << "Garden back"
            << "Garden front";
        QTest::addRow("%s: context note", backend) << b << RecordEdit::ContextField << "aicontexts" << "C-1"
                                                   << "comment" << "By bike" << "By car" << "Errands";
        QTest::addRow("%s: context renamed in the library", backend)
            << b << RecordEdit::ContextRename << "aicontexts" << "C-1" << "subject" << "Errands town"
            << "Errands village" << "Errands town";
        QTest::addRow("%s: context renamed in the picker", backend)
            << b << RecordEdit::ContextRenamedInPicker << "aicontexts" << "C-1" << "subject" << "Errands town"
            << "Errands village" << "Errands town";
        // For the two moves the values are uids of the new place, while the name told is that of
        // the task being moved, not of the project or parent.
        QTest::addRow("%s: task moved to a project", backend) << b << RecordEdit::TaskToProject << "aiitems"
                                                              << TaskUID << "aiprojects_uid" << "P-1" << "P-2" << Stored;
        QTest::addRow("%s: task moved below a task", backend)
            << b << RecordEdit::TaskToParent << "aiitems" << TaskUID << "super_uid" << "T-2" << "T-3" << Stored;
    }
}

void TestSharedDatabaseWrites::staleRecordWriteNeverReplacesANewerOne()
{
    QFETCH(QString, backend);
    QFETCH(RecordEdit, edit);
    QFETCH(QString, table);
    QFETCH(QString, uid);
    QFETCH(QString, column);
    QFETCH(QString, firstValue);
    QFETCH(QString, secondValue);
    QFETCH(QString, toldName);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase master = TestDatabase::master();
    QVERIFY(TaskFixture::insertProject(master, QStringLiteral("P-1"), QStringLiteral("Garden")));
    QVERIFY(TaskFixture::insertProject(master, QStringLiteral("P-2"), QStringLiteral("House")));
    QVERIFY(TaskFixture::insertContext(master, QStringLiteral("C-1"), QStringLiteral("Errands")));
    // The moves need real targets, so T-2 and T-3 exist beside the task. Comparing with TaskUID
    // goes through QString and so compares the text, not the pointer.
    for (const char *task : {"T-1", "T-2", "T-3"}) {
        QVERIFY(TaskFixture::insertTask(master, TaskFixture::task(task, "GLOBAL INBOX", "",
                                                                  task == TaskUID ? "Call Anna" : "Other task")));
    }
    QSqlDatabase other = QSqlDatabase::cloneDatabase(master, OtherProgram);
    QVERIFY2(other.open(), qPrintable(other.lastError().text()));
    // Both show the record as it is now.
    m_first = inbox(master);
    m_second = inbox(other);
    // The library lists either contexts or projects, chosen by the row's table. For the moves of a
    // task it lists projects, but the write does not go through it.
    const int libraryType = table == QLatin1String("aicontexts") ? ProjectListModel::ContextModelType
                                                                 : ProjectListModel::ProjectModelType;
    ProjectListModel firstLibrary(master, QString(), QString(), 0, 0, libraryType);
    ProjectListModel secondLibrary(other, QString(), QString(), 0, 0, libraryType);
    const auto libraryName = [&uid](ProjectListModel &library) {
        const QModelIndex row = library.indexForUID(uid);
        return row.sibling(row.row(), ProjectListModel::ProjectColumn);
    };
    ContextModel firstPicker(master, TaskUID, QString());
    ContextModel secondPicker(other, TaskUID, QString());
    // Searches the picker's rows for the uid and gives the cell that holds the name, or an invalid
    // index when the context is not listed.
    const auto pickerName = [&uid](ContextModel &picker) {
        for (int row = 0; row < picker.rowCount(); ++row) {
            if (picker.index(row, ContextModel::UIDColumn).data(Qt::EditRole).toString() == uid)
                return picker.index(row, ContextModel::TagColumn);
        }
        return QModelIndex();
    };
    // A rename through a missing row would also return false and look like a refusal, so the row
    // must be there in the second program first.
    QVERIFY(edit != RecordEdit::ContextRenamedInPicker || pickerName(secondPicker).isValid());
    QVERIFY(edit != RecordEdit::ProjectRename || libraryName(secondLibrary).isValid());
    QVERIFY(edit != RecordEdit::ContextRename || libraryName(secondLibrary).isValid());
    // For the two notes both models are asked for the text before either writes, so both have read
    // an empty note. The other edits start from what the lists, libraries and pickers above have
    // loaded.
    switch (edit) {
    case RecordEdit::ProjectField:
        QCOMPARE(m_first->getProjectCommentForProjectUID(uid), QString());
        QCOMPARE(m_second->getProjectCommentForProjectUID(uid), QString());
        break;
    case RecordEdit::ContextField:
        QCOMPARE(m_first->getContextCommentForContextUID(uid), QString());
        QCOMPARE(m_second->getContextCommentForContextUID(uid), QString());
        break;
    default:
        break;
    }

    const int logRows = WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt();
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);
    // Makes the same edit for whichever program's models are passed in, so the two calls below
    // differ only in the program and the value. Cells are looked up at the time of the write, not
    // before.
    const auto write = [&](ActionModel *model, ProjectListModel &library, ContextModel &picker, const QString &value) {
        switch (edit) {
        case RecordEdit::ContextRenamedInPicker:
            return picker.setData(pickerName(picker), value);
        case RecordEdit::ProjectField:
            return model->setProjectCommentForProjectUID(uid, value);
        case RecordEdit::ContextField:
            return model->setContextCommentForContextUID(uid, value);
        case RecordEdit::ProjectRename:
        case RecordEdit::ContextRename:
            return library.setData(libraryName(library), value, Qt::EditRole);
        case RecordEdit::TaskToProject:
            return model->setProjectUIDForUID(uid, value, false, false);
        case RecordEdit::TaskToParent:
            // Takes the parent first and the task second, the other way round from
            // setProjectUIDForUID above.
            return model->setSuperUIDForUID(value, uid, QString(), false);
        }
        // Reached only by a value outside the enum; the switch returns for all the edits listed.
        return false;
    };
    QVERIFY(write(m_first.get(), firstLibrary, firstPicker, firstValue));
    QVERIFY(!write(m_second.get(), secondLibrary, secondPicker, secondValue));

    // Nothing of the second write is stored or logged for sync; told, with
    // the record as it is stored now.
    QCOMPARE(WritesFixture::stored(table, uid, column), firstValue);
    QCOMPARE(WritesFixture::column(QStringLiteral("select count(*) from aisynclog")).value(0).toInt(), logRows + 1);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.first().at(0).toString(), toldName);
    QCOMPARE(told.first().at(1).toInt(), int(GuardedWrite::Outcome::ChangedElsewhere));
}

// A project renamed in the library and then in its settings, in one
// program: the settings write over the library's name, nothing is told.
void TestSharedDatabaseWrites::thisProgramsOwnRenameIsNoChangeElsewhere()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QSqlDatabase master = TestDatabase::master();
    QVERIFY(TaskFixture::insertProject(master, QStringLiteral("P-1"), QStringLiteral("Garden")));
    m_first = inbox(master);
    // The model reads "Garden" here, before the library renames the project, so its own reading is
    // out of date when it writes later.
    QCOMPARE(m_first->getProjectNameForProjectUID(QStringLiteral("P-1"), false), QStringLiteral("Garden"));
    ProjectListModel library(master, QString(), QString(), 0, 0, ProjectListModel::ProjectModelType);
    const QModelIndex row = library.indexForUID(QStringLiteral("P-1"));
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);

    QVERIFY(library.setData(row.sibling(row.row(), ProjectListModel::ProjectColumn), QStringLiteral("Garden front")));
    // Stored by now is "Garden front", which the library wrote on the same connection. The write
    // must succeed all the same and leave "Garden back".
    QVERIFY(m_first->setProjectNameForProjectUID(QStringLiteral("P-1"), QStringLiteral("Garden back")));
    QCOMPARE(WritesFixture::stored(QStringLiteral("aiprojects"), QStringLiteral("P-1"), QStringLiteral("name")),
             QStringLiteral("Garden back"));
    QVERIFY(told.isEmpty());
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
    // Writes the same kind of update, with its log entry but without the check, as the measure for
    // the guarded rename.
    const ChangeLog log(TestDatabase::master());
    // Each statement prepared once first, as a program that has written before.
    QVERIFY(m_first->setData(cell(m_first.get(), ActionModel::NameColumn), QStringLiteral("Call Anna today")));
    QVERIFY(log.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"), {QStringLiteral("x"), TaskUID}),
                      RecordChange{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), TaskUID, {QStringLiteral("name")}}));
    // The plain update stored "x" without the list taking part. Without this reload the list would
    // still hold "Call Anna today", and the rename measured next would start from an outdated
    // name.
    m_first->reloadItems();

    StatementCounter guarded;
    QVERIFY(m_first->setData(cell(m_first.get(), ActionModel::NameColumn), QStringLiteral("Call Anna at noon")));
    // Taken before the plain write runs, so that its statements cannot be counted in.
    const int withCheck = guarded.count();
    StatementCounter plain;
    QVERIFY(log.write(SqlStatement(QStringLiteral("update aiitems set name=? where uid=?"), {QStringLiteral("y"), TaskUID}),
                      RecordChange{QStringLiteral("UPDATE"), QStringLiteral("aiitems"), TaskUID, {QStringLiteral("name")}}));
    QCOMPARE(withCheck, plain.count());
    // The first rename above already prepared what a rename needs, so the measured one must do
    // without preparing anything, though its values are new.
    QCOMPARE(guarded.prepares(), 0);
}

QUORVANE_TEST_MAIN(TestSharedDatabaseWrites)
#include "tst_shareddatabasewrites.moc"
