/*
 * Runs text and link drops through DropImport on a real task database and checks what each one
 * writes. A test opens a fresh master database, fills it with buildDropFixture, loads an
 * ActionModel over it and hands DropImport an event together with a target row and a segment; the
 * manual order test calls addNewDropItemWithURL directly and needs no event. New tasks are found
 * by comparing the task uids read before and after the drop, so the first list must be read after
 * the fixture is built and before the import runs. Results are then checked in the tables and,
 * depending on the test, in the change log and the loaded model.
 */
#include "dropimport.h"
#include "testenvironment.h"
#include "writesfixture.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// Plain ints, because they are streamed into the int column "segment" of a data table, and QTest
// insists that a streamed value has exactly the type of its column.
const int OnTop = ActionModel::DroppedOnNodeSegmentOnTop;
const int Above = ActionModel::DroppedOnNodeSegmentAbove;
const int Below = ActionModel::DroppedOnNodeSegmentBelow;
const int NoRow = ActionModel::DroppedOnNodeSegmentNone;

// P-A: T1 (with T1a), T2, a row "REPEAT????" and the subproject P-SUB with
// S1; the read-only shared P-RO with R1; the context C-OFFICE with T2.
bool buildDropFixture()
{
    QSqlDatabase db = TestDatabase::master();
    // The chain stops at the first insert that fails, and the callers put the result into QVERIFY,
    // so no test goes on with half a fixture. P-A has to come before P-SUB, which names it as its
    // parent.
    bool ok = insertProject(db, QStringLiteral("P-A"), QStringLiteral("A"))
        && insertProject(db, QStringLiteral("P-SUB"), QStringLiteral("Sub"), QStringLiteral("P-A"))
        && insertProject(db, QStringLiteral("P-RO"), QStringLiteral("Read only"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='team', publish_flag='0' where uid='P-RO'"))
        && insertContext(db, QStringLiteral("C-OFFICE"), QStringLiteral("Office"));
    // After one failure ok stays false and the remaining inserts are skipped. T1 stands before T1a
    // because T1a names it as its parent.
    for (const Task &task : {plainTask(QStringLiteral("T1"), QStringLiteral("P-A")),
                             plainTask(QStringLiteral("T1a"), QStringLiteral("P-A"), QStringLiteral("T1")),
                             plainTask(QStringLiteral("T2"), QStringLiteral("P-A")),
                             plainTask(QStringLiteral("REPEAT????"), QStringLiteral("P-A")),
                             plainTask(QStringLiteral("S1"), QStringLiteral("P-SUB")),
                             plainTask(QStringLiteral("R1"), QStringLiteral("P-RO"))})
        ok = ok && insertTask(db, task);
    // The context row of textDropsFollowTheTarget uses T2 as its target in the view of C-OFFICE,
    // so T2 needs this link to be found there.
    return ok && linkContext(db, QStringLiteral("T2"), QStringLiteral("C-OFFICE"));
}

// Builds the view for the cases that need no dates and no sort order; the others fill in a
// ViewCase themselves. The caller owns the model and must keep it alive as long as it uses an
// index taken from it.
std::unique_ptr<ActionModel> viewOf(const QString &uid, int loadflag)
{
    ViewCase view;
    view.uid = uid;
    view.loadflag = loadflag;
    // The section header case looks for the header of P-SUB in a view built with this value and
    // fails if there is none.
    view.inPlaceSubfolders = 3;
    view.showRecentlyCompleted = false;
    return view.build(TestDatabase::master());
}

// Turns a target from a data table into an index of the view. Empty text gives the invalid index,
// which stands for a drop on empty space; a uid that is not in the view also gives an invalid
// index, so the caller has to tell the two apart.
QModelIndex rowOf(const ActionModel &model, const QString &target)
{
    if (target.isEmpty())
        return QModelIndex();
    // The prefix is eight characters long, so mid(8) turns "SECTION:P-SUB" into "P-SUB". Section
    // headers share one reserved uid, and the second argument picks the header of the wanted
    // project.
    if (target.startsWith(QLatin1String("SECTION:")))
        return model.indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), target.mid(8));
    return model.indexForUID(target, QString());
}

// Keeps the mime data and the event together, because QDropEvent stores only a pointer to the data
// and does not own it. QMimeData is a QObject and cannot be copied, so neither can a Drop; a test
// that picks its drop in a branch holds it through a unique_ptr.
struct Drop
{
    QMimeData data;
    std::unique_ptr<QDropEvent> event;

    Drop(const QString &text, const QList<QUrl> &urls)
    {
        // A null string means that the drop carries no text at all. An empty string that is not
        // null would still be set as text, so drops of links alone pass QString().
        if (!text.isNull())
            data.setText(text);
        if (!urls.isEmpty())
            data.setUrls(urls);
        event = std::make_unique<QDropEvent>(QPointF(4, 4), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                                             Qt::NoModifier);
        // The event starts as an ignored move. When a test later finds it accepted and turned into
        // a copy, both changes must come from the import.
        event->setDropAction(Qt::MoveAction);
        event->ignore();
    }
};

// Returns the new uids ordered by id. The tests rely on this being the order of writing: after a
// drop of two links, at(0) belongs to the first link and at(1) to the second.
QStringList newTasks(const QStringList &before)
{
    QStringList added;
    for (const QString &uid : column(QStringLiteral("select uid from aiitems order by id"))) {
        if (!before.contains(uid))
            added << uid;
    }
    return added;
}

QStringList allTasks()
{
    return column(QStringLiteral("select uid from aiitems order by id"));
}

// A fixed date in place of the current time, so that the stored review_dt can be compared as exact
// text.
const QDateTime DropDate(QDate(2024, 5, 6), QTime(9, 0));
} // namespace

// QTest calls init and cleanup around each data row, not just once per test function, so every row
// starts with empty settings and opens its own database.
class TestTaskDrops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void twoURLsAndATextMakeThreeTasks_data();
    void twoURLsAndATextMakeThreeTasks();
    void textDropsFollowTheTarget_data();
    void textDropsFollowTheTarget();
    void urlDropsTakeTitleAndNoteFromTheImporter_data();
    void urlDropsTakeTitleAndNoteFromTheImporter();
    void dropsInAManualOrderTakeTheirPlace_data();
    void dropsInAManualOrderTakeTheirPlace();

private:
    // Lives as long as the test object, so a dropped file still exists when the import reads it.
    // The directory and its files are removed with the object.
    QTemporaryDir m_files;
};

void TestTaskDrops::init()
{
    // Settings outlast a single test, so values written during one row could change how the next
    // one behaves.
    QSettings().clear();
}

void TestTaskDrops::cleanup()
{
    // This also runs after a check has failed and the test function has returned early. The models
    // are locals of the test functions, so they are gone before the database closes.
    TestDatabase::closeMaster();
}

void TestTaskDrops::twoURLsAndATextMakeThreeTasks_data()
{
    TestDatabase::addBackendRows();
}

// Makes both kinds of drop in one loaded view: two links below T1, then a text on empty space. The
// links become children of T1 in the order they were dropped, behind T1a, and the text becomes the
// first row of the top level.
void TestTaskDrops::twoURLsAndATextMakeThreeTasks()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildDropFixture());
    const auto model = viewOf(QStringLiteral("P-A"), ActionModel::LoadByProjectUID);
    const QStringList before = allTasks();

    // There is no text beside the links, so the titles have to be made from the links themselves.
    // The second link has a query with "&" to show that it is stored unchanged.
    Drop links(QString(), {QUrl(QStringLiteral("https://example.org/one")), QUrl(QStringLiteral("https://example.org/two?a=1&b=2"))});
    // Two tasks are made but one index comes back. It is that of the last task, which is why it is
    // compared with added.at(1) below.
    const QModelIndex second = DropImport::processURLDropOnIndex(links.event.get(), rowOf(*model, QStringLiteral("T1")), Below,
                                                                 model.get(), QString(), ActionModel::LoadByProjectUID,
                                                                 QDateTime(), QString());
    QVERIFY(links.event->isAccepted());
    // The event came in as a move. Answering with a copy tells the source of the drag to keep its
    // own data.
    QCOMPARE(links.event->dropAction(), Qt::CopyAction);
    Drop text(QStringLiteral("Call the plumber"), {});
    const QModelIndex third = DropImport::processTextDropOnIndex(text.event.get(), QModelIndex(), NoRow, model.get(),
                                                                 QString(), ActionModel::LoadByProjectUID, QDateTime(),
                                                                 QString());
    QVERIFY(text.event->isAccepted());

    const QStringList added = newTasks(before);
    QCOMPARE(added.size(), 3);
    // This is a plain index taken before the text was dropped. It still names the same row,
    // because the text task goes in at the top level and the rows below T1 keep their numbers.
    QCOMPARE(model->data(second.sibling(second.row(), ActionModel::UIDColumn)).toString(), added.at(1));
    QCOMPARE(model->data(third.sibling(third.row(), ActionModel::UIDColumn)).toString(), added.at(2));
    QCOMPARE(task(added.at(0), QStringLiteral("name")), QStringLiteral("WEB: https://example.org/one"));
    QCOMPARE(task(added.at(1), QStringLiteral("url")), QStringLiteral("https://example.org/two?a=1&b=2"));
    QCOMPARE(task(added.at(0), QStringLiteral("super_uid")), QStringLiteral("T1"));
    QCOMPARE(task(added.at(2), QStringLiteral("name")), QStringLiteral("Call the plumber"));
    // A NULL column reads as the text "<null>" here, which keeps it apart from an empty string. A
    // task at the top level has NULL as its parent.
    QCOMPARE(task(added.at(2), QStringLiteral("super_uid")), QStringLiteral("<null>"));
    QCOMPARE(task(added.at(2), QStringLiteral("aiprojects_uid")), QStringLiteral("P-A"));
    const QStringList attachments = column(QStringLiteral("select uid from aiattachments order by id"));
    // Joining both columns into one text checks in a single comparison how many attachments there
    // are, their order and which task each link belongs to.
    QCOMPARE(column(QStringLiteral("select itemuid || ' ' || link from aiattachments order by id")),
             QStringList({added.at(0) + " https://example.org/one", added.at(1) + " https://example.org/two?a=1&b=2"}));
    // Exactly one "INSERT" row for every row written, nothing else.
    QStringList expected = {"INSERT aiitems " + added.at(0), "INSERT aiattachments " + attachments.at(0),
                            "INSERT aiitems " + added.at(1), "INSERT aiattachments " + attachments.at(1),
                            "INSERT aiitems " + added.at(2)};
    // The order counts as well: the attachment of a link is logged right after its task and before
    // the next link, and the text drop logs its task alone.
    QCOMPARE(SyncRows::changeLog(), expected);
    // The view shows them where they were dropped.
    QCOMPARE(describe(*model).mid(0, 5), QStringList({added.at(2), "T1", ">T1a", ">" + added.at(0), ">" + added.at(1)}));
}

// The rows drop the same text with the same date and duration and vary the view, the last
// selection, the target and the segment. "P-A/T2//<null>/0/0/<null>" reads as project P-A, parent
// T2, empty url, no review date, priority 0, not flagged and no duration.
void TestTaskDrops::textDropsFollowTheTarget_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("loadflag");
    QTest::addColumn<QString>("lastSelection");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("accepted");
    // "project/parent/url/review/priority/flagged/duration" of the new task, empty when none.
    QTest::addColumn<QString>("expected");

    // DropDate goes into the import in each row, but only the next steps row expects to find it in
    // the task.
    const QString review = XAHelper::sqlStringFromDateTime(DropDate);
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString b = QString::fromLatin1(backend);
        const int project = ActionModel::LoadByProjectUID;
        QTest::addRow("%s: lower part of a task", backend)
            << b << "P-A" << project << "P-A" << "T2" << Below << true << "P-A/T2//<null>/0/0/<null>";
        // The upper part of a row makes a sibling, not a child. The new task gets the parent of
        // T1a, which is T1.
        QTest::addRow("%s: upper part of a subtask", backend)
            << b << "P-A" << project << "" << "T1a" << Above << true << "P-A/T1//<null>/0/0/<null>";
        // The middle of a row also makes a sibling. T2 lies at the top level, so the parent field
        // stays empty.
        QTest::addRow("%s: middle of a task", backend)
            << b << "P-A" << project << "" << "T2" << OnTop << true << "P-A///<null>/0/0/<null>";
        // A header is not a task, so the new task has no parent, and it goes to the header's
        // project P-SUB rather than to P-A, the project of the view. In this case the dropped text
        // is expected in url as well as in name.
        QTest::addRow("%s: section header", backend)
            << b << "P-A" << project << "" << "SECTION:P-SUB" << Below << true
            << "P-SUB//Pick up parcels/<null>/0/0/<null>";
        // The last selection outranks the row under the pointer: T2 belongs to P-A, but the task
        // goes to the top level of P-SUB. In the first case the selection is P-A itself, and there
        // the task does go below T2.
        QTest::addRow("%s: another project", backend)
            << b << "P-A" << project << "P-SUB" << "T2" << Below << true << "P-SUB///<null>/0/0/<null>";
        QTest::addRow("%s: row that takes no drop", backend)
            << b << "P-A" << project << "" << "REPEAT????" << Below << false << "";
        QTest::addRow("%s: read-only shared project", backend)
            << b << "P-RO" << int(ActionModel::LoadBySharedProjectUID) << "" << "R1" << Below << false << "";
        // There is no row to ask here, so the refusal has to come from the project shown and not
        // from a target task.
        QTest::addRow("%s: empty space of a shared project", backend)
            << b << "P-RO" << int(ActionModel::LoadBySharedProjectUID) << "P-RO" << "" << NoRow << false << "";
        QTest::addRow("%s: empty space of a project", backend)
            << b << "P-A" << project << "P-A" << "" << NoRow << true << "P-A///<null>/0/0/<null>";
        // A review list is no project, so the task goes to the inbox and gets the value that the
        // list is about: here priority 3, and in the next rows the flag, the review date or the
        // duration.
        QTest::addRow("%s: priority list", backend) << b << "INTERNAL REVIEW PRIORITY" << project
                                                    << "INTERNAL REVIEW PRIORITY" << "" << NoRow << true
                                                    << "GLOBAL INBOX///<null>/3/0/<null>";
        QTest::addRow("%s: flagged list", backend) << b << "INTERNAL REVIEW FLAGGED" << project
                                                   << "INTERNAL REVIEW FLAGGED" << "" << NoRow << true
                                                   << "GLOBAL INBOX///<null>/0/1/<null>";
        QTest::addRow("%s: next steps", backend) << b << "INTERNAL REVIEW NEXT STEPS" << project
                                                 << "INTERNAL REVIEW NEXT STEPS" << "" << NoRow << true
                                                 << "GLOBAL INBOX///" + review + "/0/0/<null>";
        // The 45 is the duration text that the test passes to each drop; it is written only in
        // this list.
        QTest::addRow("%s: duration list", backend) << b << "INTERNAL REVIEW DURATION" << project
                                                    << "INTERNAL REVIEW DURATION" << "" << NoRow << true
                                                    << "GLOBAL INBOX///<null>/0/0/45";
        QTest::addRow("%s: dashboard list", backend) << b << "P-A" << int(ActionModel::LoadDashboardList) << "P-A"
                                                     << "" << NoRow << false << "";
        // T2 is the target, yet the new task gets neither its project nor T2 as its parent. It
        // goes to the inbox and is tied to the view by a link to C-OFFICE, which the test checks
        // separately.
        QTest::addRow("%s: context view", backend)
            << b << "C-OFFICE" << int(ActionModel::LoadByContextUID) << "C-OFFICE" << "T2" << Below << true
            << "GLOBAL INBOX///<null>/0/0/<null>";
    }
}

void TestTaskDrops::textDropsFollowTheTarget()
{
    QFETCH(QString, backend);
    QFETCH(QString, view);
    QFETCH(int, loadflag);
    QFETCH(QString, lastSelection);
    QFETCH(QString, target);
    QFETCH(int, segment);
    QFETCH(bool, accepted);
    QFETCH(QString, expected);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildDropFixture());
    const auto model = viewOf(view, loadflag);
    const QModelIndex row = rowOf(*model, target);
    // Without this check, a target that is not in the view would quietly be tested as a drop on
    // empty space.
    QCOMPARE(row.isValid(), !target.isEmpty());
    const QStringList before = allTasks();
    Drop drop(QStringLiteral("Pick up parcels"), {});

    const QModelIndex made = DropImport::processTextDropOnIndex(drop.event.get(), row, segment, model.get(), lastSelection,
                                                                loadflag, DropDate, QStringLiteral("45"));

    QCOMPARE(drop.event->isAccepted(), accepted);
    const QStringList added = newTasks(before);
    // An empty expectation means that the drop is refused: no task, no index and no log entry. The
    // return is needed because added is empty and first() must not be called on it.
    if (expected.isEmpty()) {
        QVERIFY(added.isEmpty());
        QVERIFY(!made.isValid());
        QVERIFY(SyncRows::changeLog().isEmpty());
        return;
    }
    QCOMPARE(added.size(), 1);
    const QString uid = added.first();
    QCOMPARE(drop.event->dropAction(), Qt::CopyAction);
    QCOMPARE(task(uid, QStringLiteral("name")), QStringLiteral("Pick up parcels"));
    const QString parent = task(uid, QStringLiteral("super_uid"));
    const QString duration = task(uid, QStringLiteral("duration"));
    const QString found = QStringList{task(uid, QStringLiteral("aiprojects_uid")),
                                      parent == QLatin1String("<null>") ? QString() : parent,
                                      task(uid, QStringLiteral("url")), task(uid, QStringLiteral("review_dt")),
                                      task(uid, QStringLiteral("priority")), task(uid, QStringLiteral("flagged")),
                                      duration == QLatin1String("<null>") ? duration : QString::number(duration.toDouble())}
                              .join(QLatin1Char('/'));
    QCOMPARE(found, expected);
    if (loadflag == ActionModel::LoadByContextUID)
        QCOMPARE(column(QStringLiteral("select contextuid from aiitemcontext where itemuid=?"), {uid}),
                 QStringList{"C-OFFICE"});
    // Rows written into the loaded view come back as the new task's index.
    if (made.isValid())
        QCOMPARE(model->data(made.sibling(made.row(), ActionModel::UIDColumn)).toString(), uid);
    // Only the first entry is compared, because a drop can write more rows after the task, such as
    // the context link.
    QCOMPARE(SyncRows::changeLog().first(), QStringLiteral("INSERT aiitems ") + uid);
}

void TestTaskDrops::urlDropsTakeTitleAndNoteFromTheImporter_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("kind");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        // The names serve both as row titles and as the switch in the test. Its last branch has no
        // name check and takes "dashboard", so a new kind needs a branch of its own before that
        // one.
        for (const char *name : {"mail link", "escapes", "clipping", "local file on next steps", "dashboard"})
            QTest::addRow("%s: %s", backend, name) << QString::fromLatin1(backend) << QString::fromLatin1(name);
    }
}

void TestTaskDrops::urlDropsTakeTitleAndNoteFromTheImporter()
{
    QFETCH(QString, backend);
    QFETCH(QString, kind);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildDropFixture());
    const QStringList before = allTasks();
    // Declared outside the branches because the checks at the end use all three, and made is only
    // usable while its model exists.
    std::unique_ptr<ActionModel> model;
    std::unique_ptr<Drop> drop;
    QModelIndex made;
    if (kind == QLatin1String("mail link")) {
        model = viewOf(QStringLiteral("P-A"), ActionModel::LoadByProjectUID);
        // The first line of the text becomes the title, "MAIL: Quarterly figures", and the second
        // line is left out of it. The link is stored with its scheme in lower case and with %3C
        // and %3E decoded to angle brackets.
        drop = std::make_unique<Drop>(QStringLiteral("Quarterly figures\nSecond line"),
                                      QList<QUrl>{QUrl(QStringLiteral("MESSAGE:%3C1234@example.org%3E"))});
        made = DropImport::processURLDropOnIndex(drop->event.get(), QModelIndex(), NoRow, model.get(), QString(),
                                                 ActionModel::LoadByProjectUID, QDateTime(), QString());
    } else if (kind == QLatin1String("escapes")) {
        model = viewOf(QStringLiteral("P-A"), ActionModel::LoadByProjectUID);
        // The escapes %20 and %3C are stored decoded, so the url ends in "a b<c".
        drop = std::make_unique<Drop>(QString(), QList<QUrl>{QUrl(QStringLiteral("https://example.org/a%20b%3Cc"))});
        made = DropImport::processURLDropOnIndex(drop->event.get(), rowOf(*model, QStringLiteral("T2")), OnTop,
                                                 model.get(), QString(), ActionModel::LoadByProjectUID, QDateTime(),
                                                 QString());
    } else if (kind == QLatin1String("clipping")) {
        model = viewOf(QStringLiteral("INTERNAL REVIEW EVERYTHING"), ActionModel::LoadByProjectUID);
        // For a link that ends in .textClipping the text that comes with it is the content, so it
        // is expected in the comment of the task.
        drop = std::make_unique<Drop>(QStringLiteral("Clipped text"),
                                      QList<QUrl>{QUrl(QStringLiteral("https://example.org/note.textClipping"))});
        made = DropImport::processURLDropOnIndex(drop->event.get(), QModelIndex(), NoRow, model.get(),
                                                 QStringLiteral("INTERNAL REVIEW EVERYTHING"),
                                                 ActionModel::LoadByProjectUID, QDateTime(), QString());
    } else if (kind == QLatin1String("local file on next steps")) {
        // The directory is shared by all rows, so the backend in the name gives each row a file of
        // its own. The space checks a path that has to be escaped in a URL.
        const QString path = m_files.filePath(QStringLiteral("agenda ") + backend + QStringLiteral(".txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("agenda") == 6);
        // Closing writes out the buffered bytes. The import opens the file by its path and could
        // find it empty otherwise.
        file.close();
        ViewCase view;
        view.uid = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
        view.from = at(0, 0);
        view.till = at(6, 23, 59);
        model = view.build(TestDatabase::master());
        drop = std::make_unique<Drop>(QString(), QList<QUrl>{QUrl::fromLocalFile(path)});
        made = DropImport::processURLDropOnIndex(drop->event.get(), QModelIndex(), NoRow, model.get(),
                                                 QStringLiteral("INTERNAL REVIEW NEXT STEPS"),
                                                 ActionModel::LoadByProjectUID, DropDate, QString());
    } else {
        model = viewOf(QStringLiteral("P-A"), ActionModel::LoadDashboardList);
        drop = std::make_unique<Drop>(QString(), QList<QUrl>{QUrl(QStringLiteral("https://example.org"))});
        made = DropImport::processURLDropOnIndex(drop->event.get(), QModelIndex(), NoRow, model.get(),
                                                 QStringLiteral("P-A"), ActionModel::LoadDashboardList, QDateTime(),
                                                 QString());
    }

    const QStringList added = newTasks(before);
    // The refused drop has to leave here, before the checks below that expect an accepted event
    // and a new task.
    if (kind == QLatin1String("dashboard")) {
        QVERIFY(!drop->event->isAccepted());
        QVERIFY(added.isEmpty());
        QVERIFY(!made.isValid());
        return;
    }
    QVERIFY(drop->event->isAccepted());
    QCOMPARE(added.size(), 1);
    const QString uid = added.first();
    QCOMPARE(model->data(made.sibling(made.row(), ActionModel::UIDColumn)).toString(), uid);
    if (kind == QLatin1String("mail link")) {
        QCOMPARE(task(uid, QStringLiteral("name")), QStringLiteral("MAIL: Quarterly figures"));
        QCOMPARE(task(uid, QStringLiteral("url")), QStringLiteral("message:<1234@example.org>"));
    } else if (kind == QLatin1String("escapes")) {
        QCOMPARE(task(uid, QStringLiteral("url")), QStringLiteral("https://example.org/a b<c"));
        QCOMPARE(task(uid, QStringLiteral("super_uid")), QStringLiteral("<null>"));
    } else if (kind == QLatin1String("clipping")) {
        QCOMPARE(task(uid, QStringLiteral("comment")), QStringLiteral("Clipped text"));
        QCOMPARE(task(uid, QStringLiteral("aiprojects_uid")), QStringLiteral("GLOBAL INBOX"));
    } else {
        QVERIFY(task(uid, QStringLiteral("name")).startsWith(QLatin1String("FILE: ")));
        QCOMPARE(task(uid, QStringLiteral("review_dt")), XAHelper::sqlStringFromDateTime(DropDate));
        // The file is attached once, with its content.
        QCOMPARE(column(QStringLiteral("select att_type from aiattachments where itemuid=?"), {uid}), QStringList{"FILE"});
    }
}

void TestTaskDrops::dropsInAManualOrderTakeTheirPlace_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskDrops::dropsInAManualOrderTakeTheirPlace()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(TestDatabase::openFreshMaster(backend));
    QVERIFY(buildDropFixture());
    QSqlDatabase db = TestDatabase::master();
    // The places 0, 1 and 2 follow each other directly, so no whole number is free between T1 and
    // T2 for the new task.
    QVERIFY(insertSorting(db, QStringLiteral("P"), QStringLiteral("P-A"), QStringLiteral("T1"), 0));
    QVERIFY(insertSorting(db, QStringLiteral("P"), QStringLiteral("P-A"), QStringLiteral("T2"), 1));
    QVERIFY(insertSorting(db, QStringLiteral("P"), QStringLiteral("P-A"), QStringLiteral("REPEAT????"), 2));
    ViewCase view;
    view.uid = QStringLiteral("P-A");
    view.sortOrder = 5;
    view.showRecentlyCompleted = false;
    const auto model = view.build(db);
    const QStringList before = allTasks();

    // The upper part of T2 puts the task before T2 and after T1. This function returns the uid of
    // the task, where the event functions return an index.
    const QString uid = DropImport::addNewDropItemWithURL(rowOf(*model, QStringLiteral("T2")), Above, model.get(),
                                                          QString(), ActionModel::LoadByProjectUID,
                                                          QStringLiteral("Between"), QString(), QDateTime());

    QCOMPARE(newTasks(before), QStringList{uid});
    // The rows with no room between them make room: the order holds every task in its place.
    QCOMPARE(column(QStringLiteral("select itemuid from aiitemsorting order by sorting, id")),
             QStringList({"T1", uid, "T2", "REPEAT????"}));
}

// The class with Q_OBJECT is declared in a source file, so the output of moc has to be included
// here, after the class. Without it the meta object would be missing when linking.
QUORVANE_TEST_MAIN(TestTaskDrops)
#include "tst_taskdrops.moc"
