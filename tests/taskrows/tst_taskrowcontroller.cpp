/*
 * Runs the program's real row scenes in a window over a test database and compares what each row
 * shows with what the tables hold. The fixture is written once, before the first test, and every
 * test gets its own scene: showList puts a project on show, nodeForUID hands out a task's row, and
 * the helpers here reach into that row by QML id. Changes go in through clicks, keys, controller
 * calls or plain SQL, and are checked both in the database and on the row. Since the fixture is
 * shared, a test that changes a task for its own purpose generally writes the old value back at
 * its end. The last test measures the binding of a tall view's rows, in objects left behind and in
 * CPU time.
 */
#include "../taskview/taskviewactions.h"
#include "../taskview/taskviewscene.h"
#include "preferencestore.h"
#include "rows/rowsonshow.h"
#include "sceneitems.h"
#include "syncrows.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "userbounds.h"
#include "xaglobalshandler.h"
#include "xahelper.h"

#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>
#include <private/qhooks_p.h>
#include <algorithm>
#include <limits>

using namespace TaskViewActions;

namespace {
// The objects made on this thread while one lives and still there: what a
// step left behind, not the passing ones it used (every QObject's
// constructor tells Qt's hooks).
class ObjectsKept
{
public:
    // The state is static because Qt's hook is a bare function address with no room for an
    // instance. So one ObjectsKept may live at a time: a second would empty the first one's list
    // and save made() itself as the previous hook, which would then call itself without end.
    ObjectsKept()
    {
        // The old hook has to be read before it is overwritten, as the destructor puts it back and
        // made() passes calls on to it.
        s_made.clear();
        s_previous = qtHookData[QHooks::AddQObject];
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&made);
    }
    ~ObjectsKept() { qtHookData[QHooks::AddQObject] = s_previous; }
    int count() const
    {
        // A QPointer turns null when its object is destroyed, so with five objects made and four
        // deleted since, this gives 1. An object that only waits for its deleteLater still counts.
        return int(std::count_if(s_made.cbegin(), s_made.cend(), [](const QPointer<QObject> &made) { return made; }));
    }

private:
    // Called from inside the QObject constructor, on whichever thread makes the object. The
    // derived parts do not exist yet at that point, so the address is noted and nothing is asked
    // of the object.
    static void made(QObject *object)
    {
        // Objects of other threads are left out, which also keeps the list, which has no lock, to
        // the GUI thread.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            s_made << object;
        // The value is 0 when no hook was installed before. Otherwise the earlier one is still
        // told of every object, whatever its thread.
        if (s_previous)
            reinterpret_cast<QHooks::AddQObjectCallback>(s_previous)(object);
    }
    static inline QVector<QPointer<QObject>> s_made;
    static inline quintptr s_previous = 0;
};

// The next frame comes within this, however busy the machine.
constexpr int FrameTimeoutMs = 10000;
// A view of a large screen's height.
constexpr int LargeViewHeight = 1800;

// A project longer than the screen, its first task in a context.
const QString LongProject = QStringLiteral("P-LONGROWS");
// A row is at least 49 units high before scaling, so 80 rows take 3920 or more, enough to scroll
// the first one out of sight.
constexpr int LongProjectTasks = 80;

// Next Steps tasks, every second with every part a row shows: a stored
// occurrence of a repeating task (the repeat caption), review, start and due
// dates, a project (a folder: the AID letter shows), two contexts and two
// people, a note, an attachment, progress and a duration; the others with
// their review date alone.
const QString FullProject = QStringLiteral("P-FULL");
// Half of these, 60, are full rows. Even if all were plain, 120 rows of 49 units come to 5880 at
// scale 1, so a view of 1800 scrolled to 3600 ends at 5400 and is still filled.
constexpr int NextStepsTasks = 120;

// Links to C-HOME, C-WORK, C-ANNA and C-BEN, so it runs after those contexts are inserted. The
// first statement that fails ends the loop and makes the result false.
bool insertNextStepsTasks(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = insertProject(db, FullProject, QStringLiteral("Folder with every part"))
        && exec(db, QStringLiteral("update aiprojects set category=1 where uid=?"), {FullProject});
    for (int i = 0; i < NextStepsTasks && ok; ++i) {
        const bool full = i % 2 == 0;
        // The first letter of the uid tells the kinds apart: F0, F2, F4 are full, Q1, Q3, Q5 have
        // a review date alone. The binding test picks its full rows by that F.
        Task next = task(qPrintable(QStringLiteral("%1%2").arg(full ? QLatin1Char('F') : QLatin1Char('Q')).arg(i)),
                         qPrintable(FullProject), "", qPrintable(QStringLiteral("Next step %1").arg(i)));
        // Tomorrow from 08:00 on, a minute apart, so no two tasks share a time: task 0 is at
        // 08:00, task 119 at 09:59.
        next.review = QDateTime(QDate::currentDate().addDays(1), QTime(8, 0).addSecs(60 * i));
        if (!full) {
            ok = insertTask(db, next);
            continue;
        }
        next.start = at(-1, 8);
        next.end = at(5, 17);
        next.repeatSuperUID = QStringLiteral("F-MASTER");
        // Copied from the review date, so this must come after the review date is set.
        next.repeatDate = next.review;
        next.comment = QStringLiteral("<p>What to do first</p><p>and then the rest of it</p>");
        next.duration = 30;
        // Runs through 1 to 3: tasks 0, 2 and 4 get 1, 3 and 2.
        next.priority = 1 + i % 3;
        // The task goes in first because the progress update needs its row. The four links at the
        // end, two with no role given, one R and one A, are the four pills the binding test
        // counts.
        ok = insertTask(db, next)
            && exec(db, QStringLiteral("update aiitems set progresspercent=40 where uid=?"), {next.uid})
            && exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link) values (?, ?, 'plan.pdf')"),
                    {next.uid + QStringLiteral("-ATT"), next.uid})
            && linkContext(db, next.uid, QStringLiteral("C-HOME")) && linkContext(db, next.uid, QStringLiteral("C-WORK"))
            && linkContext(db, next.uid, QStringLiteral("C-ANNA"), QStringLiteral("R"))
            && linkContext(db, next.uid, QStringLiteral("C-BEN"), QStringLiteral("A"));
    }
    return ok;
}

bool insertLongProject(QSqlDatabase db)
{
    using namespace TaskFixture;
    // Tasks M0 to M79, and a C-WORK link on M0 alone. That link, L-M0, is the one
    // pillRemovedOutOfSightStaysGone() removes and restores, so C-WORK has to be in the database
    // before this runs.
    bool ok = insertProject(db, LongProject, QStringLiteral("Long rows"));
    for (int i = 0; i < LongProjectTasks && ok; ++i)
        ok = insertTask(db, task(qPrintable(QStringLiteral("M%1").arg(i)), qPrintable(LongProject), "",
                                 qPrintable(QStringLiteral("Long task %1").arg(i))));
    return ok && exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                                         "values ('L-M0', 'M0', 'C-WORK', '', 0)"));
}

// Three tasks of one project: a plain one reviewed in two days, one with a
// note, two contexts, a person in a role and a passed due date, and one
// started yesterday; beside them a task of a project shared read-only.
bool buildRowFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The base the next two tasks are copied from. Each copy clears the review date, so that every
    // one of the three has a single date of its own kind.
    Task plain = task("R1", "P-ROWS", "", "Plain task");
    plain.review = at(2, 9);
    Task noted = plain;
    noted.uid = QStringLiteral("R2");
    noted.name = QStringLiteral("Task with a note");
    noted.review = QDateTime();
    noted.comment = QStringLiteral("<p>Buy <b>milk</b></p><p>and bread</p>");
    // Two whole days back, so it is past at whatever hour the tests run.
    noted.end = at(-2, 9);
    noted.priority = 2;
    noted.flagged = 1;
    Task started = plain;
    started.uid = QStringLiteral("R3");
    started.name = QStringLiteral("Started task");
    started.review = QDateTime();
    started.start = at(-1, 8);
    started.duration = 90;
    // Only the lowest bit means flagged to the row: 2 leaves it clear, so R3 must show no flag
    // while R2, with 1, shows one.
    started.flagged = 2;
    Task shared = task("RO1", "P-RO", "", "Shared with me");
    // Projects and contexts come before the tasks and links that name them. The long project and
    // the Next Steps tasks are last, as both link to contexts inserted here. Any failure stops the
    // chain and the result is false.
    return insertProject(db, QStringLiteral("P-ROWS"), QStringLiteral("Rows project"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Read only', 'owner', '0', 'P')"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"))
        && insertContext(db, QStringLiteral("C-WORK"), QStringLiteral("Work"))
        && insertContext(db, QStringLiteral("C-ANNA"), QStringLiteral("Anna"))
        && insertContext(db, QStringLiteral("C-BEN"), QStringLiteral("Ben"))
        && insertTask(db, plain) && insertTask(db, noted) && insertTask(db, started) && insertTask(db, shared)
        // Plain assignments carry the empty role, as the program stores them.
        && exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) values "
                                   "('L-W', 'R2', 'C-WORK', '', 0), ('L-H', 'R2', 'C-HOME', '', 0)"))
        && linkContext(db, QStringLiteral("R2"), QStringLiteral("C-ANNA"), QStringLiteral("R"))
        && linkContext(db, QStringLiteral("RO1"), QStringLiteral("C-ANNA"), QStringLiteral("C"))
        && insertLongProject(db) && insertNextStepsTasks(db);
}

// Sets the project and the sort order; the other fields keep what a new ViewCase starts with.
ViewCase project(const char *uid)
{
    ViewCase view;
    view.uid = QString::fromLatin1(uid);
    view.sortOrder = 4;
    return view;
}

// The column text becomes part of the statement, so an expression such as coalesce(comment, '')
// works as well as a name; the uid is bound. A null column comes back as a null value, while a
// missing task or a failed query gives the text <missing>, so that the two cannot be mistaken for
// each other.
QVariant stored(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0) : QVariant(QStringLiteral("<missing>"));
}

// Judged against the moment of the call. A null or unreadable date is not overdue: R2's due date
// two days ago gives true, R1's review in two days false.
bool overdue(const QVariant &storedDate)
{
    const QDateTime at = XAHelper::dateTimeFromSQLString(storedDate.toString());
    return at.isValid() && at < QDateTime::currentDateTime();
}

// Finds an item by its QML id, which is known to the context and not to the item. The search goes
// level by level through the visual children, so the match nearest to the row wins. The context
// check keeps out items whose context does not lie within the row's. With no match the result is
// null, and the callers here use it unchecked, so an id renamed in the scenes has to be renamed in
// these tests.
QQuickItem *part(QQuickItem *node, const char *id)
{
    const QQmlContext *nodeContext = qmlContext(node);
    QList<QQuickItem *> pending = node->childItems();
    while (!pending.isEmpty()) {
        QQuickItem *candidate = pending.takeFirst();
        QQmlContext *context = qmlContext(candidate);
        if (context && context->nameForObject(candidate) == QLatin1String(id)
            && withinContext(context, nodeContext))
            return candidate;
        pending << candidate->childItems();
    }
    return nullptr;
}

// "type:name" of each shown pill of a row, in place order.
QStringList shownPills(QQuickItem *node)
{
    // An assignment without a role gives an empty type, so R2 reads "R:Anna", ":Home", ":Work".
    // Hidden pills are passed over because a row keeps the ones it no longer needs.
    QStringList pills;
    for (QQuickItem *pill : part(node, "contextPillRect")->childItems()) {
        if (pill->isVisible())
            pills << pill->property("pillType").toString() + QLatin1Char(':') + pill->property("pillSubject").toString();
    }
    return pills;
}

// The keys go to the window and from there to whatever has the focus, so a title must be open for
// editing first. Characters outside Latin-1 have no key here.
void typeText(QWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The pills of a row that show, whatever their values.
int visiblePills(QQuickItem *node)
{
    // Counts by visibility without reading type or subject.
    const QList<QQuickItem *> pills = part(node, "contextPillRect")->childItems();
    return int(std::count_if(pills.cbegin(), pills.cend(), [](const QQuickItem *pill) { return pill->isVisible(); }));
}

// Reads the text the title item displays, not a property of the row. The lookup takes two steps so
// that textPreview is the one inside this row's title input.
QString shownTitle(QQuickItem *node)
{
    return part(part(node, "itemTitleInput"), "textPreview")->property("text").toString();
}
} // namespace

// Qt Test runs the private slots in the order they are declared, with init() and cleanup() around
// each data row as well. A slot ending in _data supplies the rows for the test of the same name.
class TestTaskRowController : public QObject
{
    Q_OBJECT

private slots:
    // If the fixture cannot be built, the failure here makes Qt Test skip all the tests instead of
    // running them on an empty database.
    void initTestCase()
    {
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildRowFixture));
        m_globals.setPlatformName(QStringLiteral("windows"));
    }

    // Everything the row scenes look up has to be in place before a test calls showList, because
    // the scenes resolve context names when they are created. The two preview lines set here are
    // the factor 2 in the row heights the tests expect.
    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        // The program's own row scenes, not the stand-ins of the controller tests.
        m_scene->controller.setSceneComponentFolder(QStringLiteral("qrc:/QMLUI/Map/"));
        m_scene->view.engine()->rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        m_scene->controller.setNotePreviewLines(2);
    }

    void cleanup()
    {
        // The rows go the way a rebuild takes them, before their window.
        m_scene->controller.resetSceneView();
        // Deferred deletes otherwise wait for an event loop, and none runs between here and the
        // reset of the scene. Sending them now destroys the rows while their window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
        // Comes last so that warnings raised while the rows and the window are taken down count
        // against the test too.
        SceneWarnings::verifyNone();
    }

    void rowsMatchTheDatabase_data()
    {
        // The pills are listed in the order they are shown, which is not the order of insertion:
        // for R2 the fixture links Work first, then Home, then Anna.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("pills");
        QTest::newRow("plain") << "R1" << QStringList();
        QTest::newRow("note, contexts, due") << "R2" << QStringList{"R:Anna", ":Home", ":Work"};
        QTest::newRow("started") << "R3" << QStringList();
    }
    void rowsMatchTheDatabase()
    {
        // Expected values are read from the database with stored(), so a change to the fixture's
        // names, dates or priorities needs no change here. The pills, the project's name and the
        // words of the note are the exceptions.
        QFETCH(QString, uid);
        QFETCH(QStringList, pills);
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = m_scene->controller.nodeForUID(uid);
        QVERIFY(node);
        QCOMPARE(node->objectName(), uid);

        QCOMPARE(shownTitle(node), stored(uid, "name").toString());
        QCOMPARE(node->property("itemPriority").toInt(), stored(uid, "priority").toInt());
        QCOMPARE(part(node, "itemPriorityButton")->property("priority").toInt(), stored(uid, "priority").toInt());
        // Compares the lowest bit alone: stored 1 is flagged, stored 2 is not.
        QCOMPARE(part(node, "itemFlaggedImage")->property("isFlagged").toBool(),
                 (stored(uid, "flagged").toInt() & 1) == 1);
        QCOMPARE(part(node, "itemCompletedImage")->property("isChecked").toBool(), false);
        QCOMPARE(part(node, "projectPill")->property("pillSubject").toString(), QStringLiteral("Rows project"));

        // A null note and an empty one are the same to the row, so both are read as an empty text.
        const QString comment = stored(uid, "coalesce(comment, '')").toString();
        QCOMPARE(part(node, "noteCell")->isVisible(), !comment.isEmpty());
        const QString preview = part(node, "note")->property("text").toString();
        QCOMPARE(preview.isEmpty(), comment.isEmpty());
        // The stored note is HTML, the preview plain text: "<p>Buy <b>milk</b></p>" has to arrive
        // as "Buy milk", with no tag left.
        QVERIFY2(!preview.contains(QLatin1Char('<')), qPrintable(preview));
        if (!comment.isEmpty())
            QVERIFY2(preview.contains(QLatin1String("Buy milk")), qPrintable(preview));

        // An overdue review or due date has one colour and a start date already reached another; a
        // date still ahead has a third, the same for every kind. With this fixture R2's due date
        // gives #30b52d30, R3's start #306fc666 and R1's review #d0e3e3e6.
        const struct
        {
            const char *slot;
            const char *column;
            const char *overdueColor;
        } dates[] = {{"reviewDatePillRect", "review_dt", "#30b52d30"},
                     {"startDatePillRect", "start_dt", "#306fc666"},
                     {"dueDatePillRect", "end_dt", "#30b52d30"}};
        for (const auto &date : dates) {
            const QVariant value = stored(uid, date.column);
            // A pill is made only where its date is.
            QQuickItem *slot = part(node, date.slot);
            // The slot is part of every row, while its pill property stays null until a date needs
            // it. Both the slot's visibility and the pill's existence are therefore checked.
            auto *pill = slot->property("pill").value<QQuickItem *>();
            QCOMPARE(slot->isVisible(), !value.isNull());
            QCOMPARE(pill != nullptr, !value.isNull());
            if (value.isNull())
                continue;
            QCOMPARE(pill->property("color").value<QColor>(),
                     QColor(QString::fromLatin1(overdue(value) ? date.overdueColor : "#d0e3e3e6")));
        }
        QCOMPARE(node->property("itemEndSQLDTS").toString(), stored(uid, "coalesce(end_dt, '')").toString());

        QCOMPARE(shownPills(node), pills);
        QCOMPARE(node->property("contextPillCount").toInt(), pills.size());
        QCOMPARE(part(node, "contextPillRect")->isVisible(), !pills.isEmpty());

        // Two preview lines of the notes font, drawn at its scaled size.
        const double noteSize = XAHelper::taskNotesFontSize() * node->property("pixelScaleFactor").toDouble();
        const double scale = node->property("pixelScaleFactor").toDouble();
        // The note size is scaled already and must not be multiplied by the scale again. At scale
        // 1 and a note size of 10, a row with a note is 49 + 10 * 1.2 * 2 + 5 = 78 high, and one
        // without is 49.
        const double expected = 49 * scale + (comment.isEmpty() ? 0 : noteSize * 1.2 * 2 + 5 * scale);
        QVERIFY2(qFuzzyCompare(node->height(), expected), qPrintable(QString::number(node->height())));
    }

    void noteWeightFollowsTheSetting_data()
    {
        // The weights are on Qt 5's scale, where QFont::Bold is 75 and QFont::Normal is 50.
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("weight");
        QTest::newRow("bold notes") << 1 << 75;
        QTest::newRow("normal notes") << 2 << 50;
    }
    void noteWeightFollowsTheSetting()
    {
        QFETCH(int, flags);
        QFETCH(int, weight);
        // Set before the list is shown, so that the rows are filled with the setting already in
        // force.
        PreferenceStore::setValue(QStringLiteral("displayTaskNotesFlag2"), flags);
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("R2"));
        QCOMPARE(node->property("layoutNoteFontWeight").toInt(), weight);
        QCOMPARE(part(node, "note")->property("font").value<QFont>().weight(), weight);
        PreferenceStore::remove(QStringLiteral("displayTaskNotesFlag2"));
    }

    void returnCommitsTheTitle()
    {
        showList(*m_scene, project("P-ROWS"));
        // Empties the change log so that the count below sees this commit alone: one entry for R1,
        // neither none nor two.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
        QQuickItem *node = editRow(QStringLiteral("R1"));
        // No key clears the old title first. That the stored name equals exactly this text also
        // shows that typing replaces the title.
        typeText(&m_scene->view, QStringLiteral("Plain renamed"));
        QTest::keyClick(&m_scene->view, Qt::Key_Return);
        QCOMPARE(stored(QStringLiteral("R1"), "name").toString(), QStringLiteral("Plain renamed"));
        QCOMPARE(SyncRows::changeLog().filter(QStringLiteral("aiitems R1")).size(), 1);
        // Asked for again, since the commit may have given the task another row.
        node = m_scene->controller.nodeForUID(QStringLiteral("R1"));
        QCOMPARE(shownTitle(node), QStringLiteral("Plain renamed"));
        QVERIFY(!node->property("isEditing").toBool());
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set name='Plain task' where uid='R1'")));
    }

    void refusedTitleShowsTheStoredOne()
    {
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = editRow(QStringLiteral("R3"));
        typeText(&m_scene->view, QStringLiteral("Not allowed"));
        // The project is shared read-only while the title is open.
        setProjectReadOnly(QStringLiteral("P-ROWS"), true);
        QTest::keyClick(&m_scene->view, Qt::Key_Return);
        // Opened again before the checks, so that a failed one does not leave the project
        // read-only for the tests that follow.
        setProjectReadOnly(QStringLiteral("P-ROWS"), false);
        QCOMPARE(stored(QStringLiteral("R3"), "name").toString(), QStringLiteral("Started task"));
        QCOMPARE(shownTitle(node), QStringLiteral("Started task"));
        QCOMPARE(part(node, "itemTitleInput")->property("defaultText").toString(), QStringLiteral("Started task"));
    }

    void readOnlyRowClickOnlySelects_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("checkbox") << "itemCompletedImage";
        QTest::newRow("flag") << "itemFlaggedImage";
        QTest::newRow("priority") << "itemPriorityButton";
    }
    // Each control would change a column of an editable task. Here the click may do no more than
    // select the row.
    void readOnlyRowClickOnlySelects()
    {
        QFETCH(QString, control);
        showList(*m_scene, project("P-RO"));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("RO1"));
        QVERIFY(node->property("itemIsReadOnly").toBool());
        QVERIFY(!part(node, "itemTitleInput")->property("editable").toBool());
        const QString before = rowText(QStringLiteral("RO1"));
        clickPart(node, qPrintable(control));
        // The selection proves that the click arrived; without this an unchanged task could just
        // mean a missed click. The short wait after it gives a late write the time to show up.
        QTRY_COMPARE(m_scene->controller.selectedItemUIDs(), QStringList{QStringLiteral("RO1")});
        QTest::qWait(20);
        QCOMPARE(rowText(QStringLiteral("RO1")), before);
    }

    void checkboxCompletesAnEditableTask()
    {
        showList(*m_scene, project("P-ROWS"));
        clickPart(m_scene->controller.nodeForUID(QStringLiteral("R3")), "itemCompletedImage");
        // The click is handled through events, so both the stored date and the row's own state are
        // waited for, the database first.
        QTRY_VERIFY(!stored(QStringLiteral("R3"), "completed_dt").isNull());
        QTRY_VERIFY(m_scene->controller.nodeForUID(QStringLiteral("R3"))->property("itemCompleted").toBool());
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set completed_dt=null where uid='R3'")));
    }

    // A date cleared in place goes from the same row: the fill writes a
    // value back to what a new row starts with, too.
    void clearedDateGoesFromTheSameRow_data()
    {
        // Each case takes the one task that has the date in question. The field is the database
        // column, the two item properties hold the stored and the displayed form, and the last is
        // the slot of the pill.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("sqlProperty");
        QTest::addColumn<QByteArray>("shownProperty");
        QTest::addColumn<QByteArray>("pillRect");
        QTest::newRow("review date") << "R1" << "review_dt" << QByteArray("itemReviewSQLDTS")
                                     << QByteArray("itemReviewDTS") << QByteArray("reviewDatePillRect");
        QTest::newRow("due date") << "R2" << "end_dt" << QByteArray("itemEndSQLDTS") << QByteArray("itemEndDTS")
                                  << QByteArray("dueDatePillRect");
        QTest::newRow("start date") << "R3" << "start_dt" << QByteArray("itemStartSQLDTS")
                                    << QByteArray("itemStartDTS") << QByteArray("startDatePillRect");
    }
    void clearedDateGoesFromTheSameRow()
    {
        QFETCH(QString, uid);
        QFETCH(QString, field);
        QFETCH(QByteArray, sqlProperty);
        QFETCH(QByteArray, shownProperty);
        QFETCH(QByteArray, pillRect);
        // Kept for the restore at the end, and checked to be set, since clearing a date that was
        // already empty would prove nothing.
        const QVariant before = stored(uid, qPrintable(field));
        QVERIFY(!before.isNull());
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = m_scene->controller.nodeForUID(uid);
        QVERIFY(part(node, pillRect.constData())->isVisible());
        QVERIFY(!node->property(shownProperty.constData()).toString().isEmpty());

        // dateChanged() is given no task, so the row has to be selected first. The empty text it
        // gets as the new date is what clears it.
        m_scene->controller.changeSelectionByIndex(QString(), uid, 0);
        m_scene->controller.dateChanged(field, QString(), false);
        QVERIFY(stored(uid, qPrintable(QStringLiteral("coalesce(%1, '')").arg(field))).toString().isEmpty());
        // The same item as before: the row was refilled in place. If it had been built anew, the
        // empty properties would say nothing about the fill.
        QCOMPARE(m_scene->controller.nodeForUID(uid), node);
        QCOMPARE(node->property(sqlProperty.constData()).toString(), QString());
        QCOMPARE(node->property(shownProperty.constData()).toString(), QString());
        QVERIFY(!part(node, pillRect.constData())->isVisible());
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set %1=? where uid=?").arg(field), {before, uid}));
    }

    void fewerAssignmentsLeaveNoStalePill()
    {
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("R2"));
        // The row fetched before this call is read after it as well, so the removal has to update
        // that very row.
        m_scene->controller.removeContextForTypeFromItem(QStringLiteral("C-WORK"), QString(), QStringLiteral("R2"));
        QCOMPARE(shownPills(node), (QStringList{"R:Anna", ":Home"}));
        // The pill that showed the removed context is hidden, kept for the next task.
        QCOMPARE(visiblePills(node), 2);
        // Removing a context marks the link as deleted and leaves it in the table, so clearing the
        // mark brings it back.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitemcontext set deleted_flag=0 where uid='L-W'")));
    }

    // A pill taken from a task whose row is out of sight (from the
    // inspector) is gone when the row comes back.
    void pillRemovedOutOfSightStaysGone()
    {
        showList(*m_scene, project("P-LONGROWS"));
        AIActionMapWidget &controller = m_scene->controller;
        QQuickItem *node = controller.nodeForUID(QStringLiteral("M0"));
        QVERIFY(node);
        QCOMPARE(shownPills(node), QStringList{":Work"});
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        // The height of the whole map as the offset puts the view beyond the last row, and the
        // wait below lasts until M0 has no row. The removal then has nothing on screen to update,
        // and the pill can only be right if the returning row is filled from current data.
        scrollView->setProperty("contentY", controller.mapHeight());
        QTRY_VERIFY(!controller.nodeForUID(QStringLiteral("M0")));
        controller.removeContextForTypeFromItem(QStringLiteral("C-WORK"), QString(), QStringLiteral("M0"));
        scrollView->setProperty("contentY", 0);
        QTRY_VERIFY(controller.nodeForUID(QStringLiteral("M0")));
        QCOMPARE(shownPills(controller.nodeForUID(QStringLiteral("M0"))), QStringList());
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitemcontext set deleted_flag=0 where uid='L-M0'")));
    }

    void pillsLeadToTheirLists()
    {
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("R2"));
        // The spies are connected before the first click, so that no signal is missed. The one for
        // projects is there to stay empty.
        QSignalSpy reviews(&m_scene->controller, &AIActionMapWidget::goToReviewNextStepsForDateRequested);
        QSignalSpy contexts(&m_scene->controller, &AIActionMapWidget::goToContextRequested);
        QSignalSpy projects(&m_scene->controller, &AIActionMapWidget::goToProjectRequested);
        clickPart(node, "dueDatePillRect");
        QTRY_COMPARE(reviews.size(), 1);
        QCOMPARE(reviews.first().first().toString(), stored(QStringLiteral("R2"), "end_dt").toString());
        // A context pill carries the context's uid as its object name, which sets Home apart from
        // Work and Anna.
        QQuickItem *home = part(node, "contextPillRect")->findChild<QQuickItem *>(QStringLiteral("C-HOME"));
        QVERIFY(home);
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier,
                          home->mapToScene(QPointF(home->width() / 2, home->height() / 2)).toPoint());
        QTRY_COMPARE(contexts.size(), 1);
        QCOMPARE(contexts.first().first().toString(), QStringLiteral("C-HOME"));
        // The task's own project is on show: its pill leads nowhere.
        clickPart(node, "projectPill");
        // A stored text that is no date leads nowhere either.
        m_scene->controller.goToReviewNextStepsForDate(QStringLiteral("'; drop table aiitems; --"));
        // An absence cannot be waited for, so the time is fixed: a signal wrongly sent would
        // arrive within it. The review count stays at the 1 from the due date's click.
        QTest::qWait(120);
        QCOMPARE(projects.size(), 0);
        QCOMPARE(reviews.size(), 1);
    }

    void inspectorPillsRemoveOnlyWhereAllowed_data()
    {
        // Each task has one person in the role named, Anna as R on R2 and as C on RO1, hence the
        // single pill expected below.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("edit");
        QTest::newRow("editable task") << "P-ROWS" << "R2" << "R" << true;
        QTest::newRow("read-only task") << "P-RO" << "RO1" << "C" << false;
    }
    void inspectorPillsRemoveOnlyWhereAllowed()
    {
        QFETCH(QString, list);
        QFETCH(QString, uid);
        QFETCH(QString, role);
        QFETCH(bool, edit);
        showList(*m_scene, project(qPrintable(list)));
        // The side inspector's pill rows, as the controller fills them.
        QQmlComponent component(m_scene->view.engine());
        // A small inspector with the counts and row names the fill looks for. The counts start at
        // -1, so a 1 read later was written by the fill. The URL places the component in the
        // folder of the row scenes, from which relative names are resolved.
        component.setData("import QtQuick 2.7\n"
                          "Item {\n"
                          "    property int contextPillCount: -1\n"
                          "    property int raci_R_PillCount: -1\n"
                          "    property int raci_A_PillCount: -1\n"
                          "    property int raci_C_PillCount: -1\n"
                          "    property int raci_I_PillCount: -1\n"
                          "    function initUIFromValues() {}\n"
                          "    Row { objectName: \"extInspectorContextPillRect\" }\n"
                          "    Row { objectName: \"extInspectorRACI_R_PillRect\" }\n"
                          "    Row { objectName: \"extInspectorRACI_A_PillRect\" }\n"
                          "    Row { objectName: \"extInspectorRACI_C_PillRect\" }\n"
                          "    Row { objectName: \"extInspectorRACI_I_PillRect\" }\n"
                          "}\n",
                          QUrl(QStringLiteral("qrc:/QMLUI/Map/TestInspector.qml")));
        // Declared before the inspector and so destroyed after it: the items must not outlive the
        // context their bindings use.
        QQmlContext context(m_scene->view.engine()->rootContext());
        context.setContextProperty(QStringLiteral("QtHandler"), &m_scene->controller);
        std::unique_ptr<QObject> inspector(component.create(&context));
        QVERIFY2(inspector, qPrintable(component.errorString()));
        auto *item = qobject_cast<QQuickItem *>(inspector.get());
        m_scene->controller.loadValuesInNode(item, QString(), rowOf(*m_scene, uid), true);

        const QString rowName = QStringLiteral("extInspectorRACI_%1_PillRect").arg(role);
        const QList<QQuickItem *> pills = item->findChild<QQuickItem *>(rowName)->childItems();
        QCOMPARE(pills.size(), 1);
        QCOMPARE(item->property(qPrintable(QStringLiteral("raci_%1_PillCount").arg(role))).toInt(), 1);
        QCOMPARE(pills.first()->property("pillActionEdit").toBool(), edit);
        QCOMPARE(pills.first()->property("pillActionLabel").toString(),
                 edit ? QStringLiteral("X") : QStringLiteral(">>>"));
    }

    // A rebuild of the list on show fills the rows it had: each shows what is
    // stored now, sized for its note, without the selection the rebuild cleared.
    void keptRowsShowTheStoredTasks()
    {
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *plain = m_scene->controller.nodeForUID(QStringLiteral("R1"));
        QQuickItem *noted = m_scene->controller.nodeForUID(QStringLiteral("R2"));
        QVERIFY(plain && noted);
        // Selected on purpose, to have a selection that the rebuild must clear from the kept row.
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("R1"), 0);
        QTRY_VERIFY(plain->property("isSelected").toBool());

        // Written straight to the tables, without the controller, so nothing updates the rows
        // until the list is shown again. R1 gains a note, R2 loses its note and a context, and R3
        // goes.
        QVERIFY(exec(QStringLiteral("update aiitems set name='Call the plumber', comment='<p>Pipe <b>leaks</b></p>' "
                                    "where uid='R1'")));
        QVERIFY(exec(QStringLiteral("update aiitems set comment='' where uid='R2'")));
        QVERIFY(exec(QStringLiteral("update aiitemcontext set deleted_flag=1 where uid='L-W'")));
        QVERIFY(exec(QStringLiteral("update aiitems set deleted_flag=1 where uid='R3'")));
        showList(*m_scene, project("P-ROWS"));

        // The same items as before the rebuild. The checks after this would also pass on new rows
        // and would not test the refill.
        QCOMPARE(m_scene->controller.nodeForUID(QStringLiteral("R1")), plain);
        QCOMPARE(m_scene->controller.nodeForUID(QStringLiteral("R2")), noted);
        QVERIFY(!m_scene->controller.nodeForUID(QStringLiteral("R3")));
        QCOMPARE(shownTitle(plain), QStringLiteral("Call the plumber"));
        QCOMPARE(part(plain, "note")->property("text").toString().simplified(), QStringLiteral("Pipe leaks"));
        // Gives a pending change of the selection time to reach the row before it is read.
        QTest::qWait(20);
        QVERIFY(!plain->property("isSelected").toBool());
        QCOMPARE(shownPills(noted), (QStringList{"R:Anna", ":Home"}));
        QVERIFY(!part(noted, "noteCell")->isVisible());
        const double scale = plain->property("pixelScaleFactor").toDouble();
        const double noteSize = XAHelper::taskNotesFontSize() * scale;
        // The heights have changed places: R1 grows by two note lines and the gap, R2 falls back
        // to the plain 49 units.
        QVERIFY2(qFuzzyCompare(plain->height(), 49 * scale + noteSize * 1.2 * 2 + 5 * scale),
                 qPrintable(QString::number(plain->height())));
        QVERIFY2(qFuzzyCompare(noted->height(), 49 * scale), qPrintable(QString::number(noted->height())));
    }

    // A kept row shows whether its task has subtasks now; a parent row keeps
    // its expand mark across rebuilds. (A list
    // with subtasks all along: a list turning from flat to a tree is built anew.)
    void keptRowsFollowTheirSubtasks()
    {
        using TaskFixture::task;
        // R1A makes the list a tree from the start. Without it, adding R2A would turn a flat list
        // into a tree, and R2's row would be replaced instead of kept.
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), task("R1A", "P-ROWS", "R1", "Subtask of R1")));
        showList(*m_scene, project("P-ROWS"));
        QQuickItem *row = m_scene->controller.nodeForUID(QStringLiteral("R2"));
        QVERIFY(row);
        QVERIFY(!row->property("itemHasChildren").toBool());
        QVERIFY(!part(row, "expandCollapseCaret")->isVisible());

        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), task("R2A", "P-ROWS", "R2", "Subtask of R2")));
        showList(*m_scene, project("P-ROWS"));
        QCOMPARE(m_scene->controller.nodeForUID(QStringLiteral("R2")), row);
        QVERIFY(row->property("itemHasChildren").toBool());
        QTRY_VERIFY(part(row, "expandCollapseCaret")->isVisible());
        // A QPointer, because it turns null when the mark is destroyed. A plain pointer could
        // match a new mark that happened to be made at the same address.
        const QPointer<QQuickItem> mark = part(row, "expandCollapseCaret");

        // Changes something in the list but not whether R2 has subtasks, so the mark has to
        // survive this rebuild as the same object.
        QVERIFY(exec(QStringLiteral("update aiitems set name='Renamed subtask' where uid='R2A'")));
        showList(*m_scene, project("P-ROWS"));
        QCOMPARE(m_scene->controller.nodeForUID(QStringLiteral("R2")), row);
        QTest::qWait(20);
        QVERIFY(mark);
        QCOMPARE(part(row, "expandCollapseCaret"), mark.data());

        QVERIFY(exec(QStringLiteral("delete from aiitems where uid='R2A'")));
        showList(*m_scene, project("P-ROWS"));
        QCOMPARE(m_scene->controller.nodeForUID(QStringLiteral("R2")), row);
        QVERIFY(!row->property("itemHasChildren").toBool());
        QTRY_VERIFY(!part(row, "expandCollapseCaret")->isVisible());
        QVERIFY(exec(QStringLiteral("delete from aiitems where uid='R1A'")));
    }

    // Scrolled by more than a view, the rows of Next Steps bind into the
    // scenes that showed other rows, every second row with every part and
    // its scene's row before without them, or the other way round: binding
    // leaves no object made (no scene, no part), and the rows of a large
    // screen's view bind in one turn within the limit a user notices, on the
    // GUI thread's own time (which the machine's other work does not lengthen).
    void aViewOfNextStepsRowsWithEveryPartBindsInATurn()
    {
        showList(*m_scene, TaskViewFixture::nextSteps());
        QQuickItem *scrollView = m_scene->item("mapScrollView");
        scrollView->setHeight(LargeViewHeight);
        // Tells the view of its new height at once. The check also fails if the scene no longer
        // has a method of this name.
        QVERIFY(QMetaObject::invokeMethod(scrollView, "scrollViewMoved"));
        // The rows around both places have had their scenes once: a step
        // binds the rows it reaches, those of the margin as well while its
        // slice lasts, in the scenes of the rows it leaves.
        scrollView->setProperty("contentY", 2 * LargeViewHeight);
        QTRY_VERIFY(!m_scene->controller.rowsPending());
        // A slice binds as many rows as the view can hold (no row is lower
        // than a plain one), not what its time allows: the work timed is the
        // view's, however fast the machine.
        const QList<QQuickItem *> shown = m_scene->controller.nodeList();
        QVERIFY(!shown.isEmpty());
        const double plainRowHeight = 49 * shown.first()->property("pixelScaleFactor").toDouble();
        // At scale 1 this is 1800 / 49, cut to 36, plus 1 for the row cut off at the edge: 37 rows
        // to a slice.
        RowsOnShow::setRowsPerSlice(int(LargeViewHeight / plainRowHeight) + 1);
        // Put back by a scope guard because a failed check returns from the middle of the test,
        // and the setting would otherwise stay for whatever runs after it.
        const auto timeSlices = qScopeGuard([] { RowsOnShow::setRowsPerSlice(0); });
        // The least of a few tries: what the machine's other work still adds
        // to the GUI thread's own time (caches, memory) is not the bind's.
        constexpr int Tries = 3;
        // Starts at the largest value so that the first try replaces it.
        double ms = std::numeric_limits<double>::max();
        QList<QQuickItem *> rows;
        for (int attempt = 0; attempt < Tries; ++attempt) {
            // Each try first goes back to the top and waits there, outside the measurement. The
            // timed step then moves rows between the same two places each time.
            scrollView->setProperty("contentY", 0);
            QTRY_VERIFY(!m_scene->controller.rowsPending());
            const int made = m_scene->controller.rowScenesMade();
            // Begins after the wait, so objects made on the way back to the top are not counted.
            // It goes at the end of each try, before the next one installs its own.
            const ObjectsKept objects;
            const qint64 began = ThreadClock::nowNs();
            // No event loop runs between the two clock readings, so what is timed is the work done
            // directly by this assignment. Rows bound in a later turn would be missing from the
            // list read next.
            scrollView->setProperty("contentY", 2 * LargeViewHeight);
            rows = m_scene->controller.nodeList();
            const double took = (ThreadClock::nowNs() - began) / 1e6;
            // Counted before the message below is put together, so nothing made for the message
            // can get in.
            const int left = objects.count();
            qInfo().noquote() << QStringLiteral("%1 rows bound in %2 ms of the GUI thread's CPU, %3 objects left")
                                     .arg(rows.size())
                                     .arg(took)
                                     .arg(left);
            // A bind sets values only: the parts a row shows are there
            // already, and none is made.
            QCOMPARE(left, 0);
            QCOMPARE(m_scene->controller.rowScenesMade(), made);
            ms = qMin(ms, took);
        }
        int full = 0;
        for (QQuickItem *row : rows) {
            // Rows not in use stay hidden and may hold any task, so visible rows alone are
            // checked, and of those the ones whose uid marks them as full.
            if (!row->isVisible() || !row->property("itemUID").toString().startsWith(QLatin1Char('F')))
                continue;
            ++full;
            QCOMPARE(shownPills(row).size(), 4);
            QVERIFY(part(row, "note")->property("text").toString().startsWith(QLatin1String("What to do first")));
            for (const char *slot : {"itemRepeatReviewLabel", "reviewDatePillRect", "startDatePillRect",
                                     "dueDatePillRect", "projectPillRect", "attachmentCell", "progressCell",
                                     "durationCell", "noteCell", "aidCell"})
                QVERIFY2(part(row, slot)->isVisible(), slot);
        }
        // Keeps the loop above from passing with little or nothing to look at. At scale 1 and a
        // note size of 10, a plain and a full row together take 49 + 78 = 127, so 1800 holds about
        // 14 such pairs.
        QVERIFY2(full >= 10, qPrintable(QString::number(full)));
        // The limit applies to the fastest try, while the object counts had to hold in every one.
        QVERIFY2(ms <= UserBounds::TurnWithRoomMs, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }

private:
    // Within the class this name hides the fixture's function, so a call that binds values has to
    // name TaskFixture::exec in full.
    static bool exec(const QString &statement)
    {
        return TaskFixture::exec(TestDatabase::master(), statement);
    }

    QQuickItem *editRow(const QString &uid)
    {
        m_scene->controller.changeSelectionByIndex(QString(), uid, 0);
        m_scene->controller.keysEditPressed();
        QQuickItem *node = m_scene->controller.nodeForUID(uid);
        // QTRY_VERIFY leaves its function with a plain return, which does not compile in one that
        // returns a pointer, hence the lambda. A timeout is recorded as a failure, but the row is
        // still returned and the caller goes on.
        [&] { QTRY_VERIFY(node->property("isEditing").toBool()); }();
        return node;
    }

    // Clicks the middle of a part, translated from the part's own coordinates to the window's. If
    // no frame comes, the failed check leaves this function without a click, and the caller
    // continues.
    void clickPart(QQuickItem *node, const char *id)
    {
        // Rows and positioners are laid out with the next frame.
        QSignalSpy frame(&m_scene->view, &QQuickWindow::frameSwapped);
        // The spy is there before the update is asked for, so the frame cannot slip by unseen. The
        // part is looked up afterwards, when its position is final.
        m_scene->view.update();
        QVERIFY(frame.wait(FrameTimeoutMs));
        QQuickItem *item = part(node, id);
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The three columns the row's controls write, and the name, as one text to compare before and
    // after a click. The arguments are filled in together, so a percent sign in a task's name is
    // not taken for a placeholder.
    static QString rowText(const QString &uid)
    {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(stored(uid, "coalesce(completed_dt, '')").toString(), stored(uid, "flagged").toString(),
                 stored(uid, "priority").toString(), stored(uid, "name").toString());
    }

    // Read-only here is 'owner' with publish_flag '0', the same pair the fixture gives P-RO.
    // Opening the project again writes a null, which is what a QVariant made from the bare String
    // type binds as.
    static void setProjectReadOnly(const QString &uid, bool readOnly)
    {
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiprojects set informonprogress=?, publish_flag='0' where uid=?"),
                                  {readOnly ? QVariant(QStringLiteral("owner")) : QVariant(QVariant::String), uid}));
    }

    // The QML context holds a bare pointer to this object. Declared before the scene, it is
    // destroyed after it, should a scene still be there at the end.
    XAGlobalsHandler m_globals;
    std::unique_ptr<TaskViewScene> m_scene;
};

// Supplies main(). The class is declared in this source file and not in a header, so moc's code
// for it is included below, where the class is complete.
QUORVANE_TEST_MAIN(TestTaskRowController)
#include "tst_taskrowcontroller.moc"
