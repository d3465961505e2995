/*
 * Tests that changing a protected task depends on the access level at which its list is shown.
 * Every data row starts from rebuilt database rows and a new scene, then makes the same call
 * twice: one level below the task's protection, and at exactly that level. The outcome is read
 * straight from the database by SQL, or from a signal count where the action merely raises a
 * request. Since both passes share one scene and its signal spies, the refused pass has to come
 * first, while the rows and counts are still untouched.
 */
#include "fakedialogs.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// The two passes run at 2 - 1 = 1 and at 2, so they sit directly on both sides of the boundary; an
// off-by-one in the level comparison fails one of them.
constexpr int TaskProtection = 2;

// L2 (protection level 2) with an open subtask of level 0, a note, a context
// pill and an attachment; L2D (level 2) in the trash.
bool buildProtectionFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // Gives all fixture tasks the same note, which the "note clearing" row expects to find intact
    // after the refused call. Without a third argument the task has no parent.
    auto task = [](const char *uid, int protection, const char *superUID = "") {
        Task t = TaskFixture::task(uid, "P-PROT", superUID);
        t.protection = protection;
        t.comment = QStringLiteral("secret note");
        return t;
    };
    Task deleted = task("L2D", TaskProtection);
    deleted.deleted = 1;
    // An earlier data row has changed these tables, so they are emptied first. The && chain stops
    // at the first failing statement, and the false result reaches the QVERIFY in init().
    bool ok = exec(db, QStringLiteral("delete from aiitems"))
        && exec(db, QStringLiteral("delete from aiitemcontext"))
        && exec(db, QStringLiteral("delete from aiattachments"))
        && exec(db, QStringLiteral("delete from aiitemprogress"));
    // The parent L2 goes in before its subtask L2a. After one failed insert, ok stays false and
    // the remaining inserts are skipped.
    for (const Task &t : {task("L2", TaskProtection), task("L2a", 0, "L2"), deleted})
        ok = ok && insertTask(db, t);
    // Emptying aisynclog comes last, so nothing that the preceding statements may have logged
    // there is left when the refused pass expects an empty change log.
    return ok && linkContext(db, QStringLiteral("L2"), QStringLiteral("C-PROT"), QStringLiteral("R"))
        && exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                   "values ('ATT-L2', 'L2', 'https://example.org', 'URL')"))
        && exec(db, QStringLiteral("delete from aisynclog"));
}

QString value(const QString &sql)
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("<none>");
}

// Each value needs a data row and a case in run(). The switch there has no default, so a value
// without a case does nothing and fails at the authorised comparison.
enum class WritePath { Deletion, Restore, Progress, PillRemoval, NoteClearing, AttachmentRemoval, AttachmentAdding };

// Agrees to whatever execDialog asks. A write that doesn't happen in the first pass therefore
// can't be put down to a cancelled question.
class ConfirmingPresenter : public FakeDialogPresenter
{
public:
    int execDialog(const QString &title, const QString &, const QString &, const QString &, const QString &,
                   const QString &, const QString &) override
    {
        askedTitles << title;
        return Confirm;
    }
};
} // namespace

// Lets QTest store the enum in a data column and fetch it again. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WritePath)

class TestTaskViewProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TaskViewScene::prepareProcess();
        // QSignalSpy keeps signal arguments as QVariant, which requires their types to be known to
        // the meta-type system.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // Project and context are inserted once for the whole run, because
        // buildProtectionFixture() leaves them alone when it empties its tables.
        QVERIFY(TaskFixture::insertProject(TestDatabase::master(), QStringLiteral("P-PROT"), QStringLiteral("Protected")));
        QVERIFY(TaskFixture::insertContext(TestDatabase::master(), QStringLiteral("C-PROT"), QStringLiteral("Vault")));
    }

    void init()
    {
        // Runs before every data row, and before the scene is created, so the scene finds the
        // rebuilt rows and not those written by the previous authorised pass.
        QVERIFY(buildProtectionFixture(TestDatabase::master()));
        m_scene = std::make_unique<TaskViewScene>();
    }

    void cleanup()
    {
        // The scene goes first, so that warnings raised during its destruction come before the
        // check.
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // Each write path refuses the task while its protection level is not
    // authorised, and writes once the list is shown at a level that covers it.
    void writePathsFollowTheAccessLevel_data()
    {
        QTest::addColumn<WritePath>("path");
        QTest::addColumn<QString>("list");
        // SQL that reads the state to compare. An empty string stands for counting the attachment
        // requests instead.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("unchanged");
        QTest::addColumn<QString>("changed");

        QTest::newRow("deletion") << WritePath::Deletion << "P-PROT"
                                  << "select coalesce(deleted_flag, 0) from aiitems where uid='L2'" << "0" << "1";
        // Runs the other way round from deletion: L2D starts with the flag at 1, and the
        // authorised call brings it to 0.
        QTest::newRow("restore") << WritePath::Restore << "GLOBAL DELETED"
                                 << "select coalesce(deleted_flag, 0) from aiitems where uid='L2D'" << "1" << "0";
        QTest::newRow("progress") << WritePath::Progress << "P-PROT"
                                  << "select count(*) from aiitemprogress where itemuid='L2'" << "0" << "1";
        // Removing a pill keeps its row and sets the flag, whereas the attachment row below is
        // really gone afterwards, its count falling from 1 to 0.
        QTest::newRow("pill removal") << WritePath::PillRemoval << "P-PROT"
                                      << "select coalesce(deleted_flag, 0) from aiitemcontext where itemuid='L2'"
                                      << "0" << "1";
        QTest::newRow("note clearing") << WritePath::NoteClearing << "P-PROT"
                                       << "select coalesce(comment, '') from aiitems where uid='L2'" << "secret note"
                                       << "";
        QTest::newRow("attachment removal") << WritePath::AttachmentRemoval << "P-PROT"
                                            << "select count(*) from aiattachments where uid='ATT-L2'" << "1" << "0";
        QTest::newRow("attachment adding") << WritePath::AttachmentAdding << "P-PROT" << "" << "0" << "1";
    }

    void writePathsFollowTheAccessLevel()
    {
        QFETCH(WritePath, path);
        QFETCH(QString, list);
        QFETCH(QString, check);
        QFETCH(QString, unchanged);
        QFETCH(QString, changed);
        ConfirmingPresenter dialogs;
        QSignalSpy undoRecords(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        QSignalSpy addRequests(&m_scene->controller, &AIActionMapWidget::addAttachmentToItemRequested);
        // Evaluated anew at each call. The spy isn't reset between the passes, so "attachment
        // adding" reads 0 after the refusal and 1 after the authorised call, which also rules out
        // a second request.
        const auto state = [&] { return check.isEmpty() ? QString::number(addRequests.count()) : value(check); };

        showAtLevel(list, TaskProtection - 1);
        run(path);
        QCOMPARE(state(), unchanged);
        // An unchanged value isn't enough: a refused write must also leave no undo step and no
        // entry for synchronisation.
        QCOMPARE(undoRecords.count(), 0);
        QVERIFY(SyncRows::changeLog().isEmpty());

        // Authorised: the same list at the task's level.
        showAtLevel(list, TaskProtection);
        run(path);
        QCOMPARE(state(), changed);
    }

private:
    void showAtLevel(const QString &list, int level)
    {
        // The level is part of the view, so it has to be set before showList() builds the list
        // from it.
        ViewCase view = TaskViewFixture::project(list);
        view.authenticationLevel = level;
        showList(*m_scene, view);
    }

    void run(WritePath path)
    {
        AIActionMapWidget &taskView = m_scene->controller;
        switch (path) {
        case WritePath::Deletion:
            taskView.deleteItem(QStringLiteral("L2"));
            break;
        case WritePath::Restore:
            taskView.undeleteItem(QStringLiteral("L2D"));
            break;
        case WritePath::Progress:
            taskView.addProgress(QStringLiteral("L2"), 50, QStringLiteral("half way"));
            break;
        case WritePath::PillRemoval:
            taskView.removeContextForTypeFromItem(QStringLiteral("C-PROT"), QStringLiteral("R"), QStringLiteral("L2"));
            break;
        case WritePath::NoteClearing:
            taskView.clearCommentForItem(QStringLiteral("L2"));
            // The clearing runs a millisecond later. A wait can end without
            // a turn of the loop after its timer is due (a loaded machine
            // oversleeps the wait's last pause): one more turn runs it.
            QTest::qWait(20);
            QCoreApplication::processEvents();
            break;
        case WritePath::AttachmentRemoval:
            // The call names just the attachment. The protected task comes in through the itemuid
            // of its row, which is L2.
            taskView.removeAttachment(QStringLiteral("ATT-L2"));
            break;
        case WritePath::AttachmentAdding:
            taskView.addAttachmentToItem(QStringLiteral("L2"));
            break;
        }
    }

    std::unique_ptr<TaskViewScene> m_scene;
};

QUORVANE_TEST_MAIN(TestTaskViewProtection)
#include "tst_taskviewprotection.moc"
