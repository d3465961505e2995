/*
 * Loads fixture tasks into the container's task inspector through the real controller and checks
 * three things against each other: the inspector's properties, the items on screen, and the rows
 * and change log in the database. The database is filled once and outlives the single test, while
 * init() and cleanup() open and close controller and scene around each data row. Tests select a
 * task with showInInspector(), which must come before part() and clickPart() have anything to work
 * on. Tests that write to a fixture row set it back at the end or set it up at their start, and
 * log and progress rows are compared with a baseline taken beforehand.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "aiactionmapwidget.h"
#include "aicalendarinspector.h"
#include "aifieldpopovers.h"
#include "aiprojectinspector.h"
#include "containerscene.h"
#include "fakedialogs.h"
#include "notepreview.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "syncrows.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "testdatabase.h"

#include <QQmlContext>
#include <QSqlQuery>
#include <QTcpServer>
#include <QtTest>

namespace {
// These ids are also used as search text on the change log, where filter(Plain) keeps each entry
// containing "T-PLAIN". A new id must therefore not be contained in another one.
const QString Project = QStringLiteral("P-INS");
const QString SharedProject = QStringLiteral("P-SHARED");
const QString Plain = QStringLiteral("T-PLAIN");
const QString Full = QStringLiteral("T-FULL");
const QString Deleted = QStringLiteral("T-DEL");
const QString Shared = QStringLiteral("T-RO");
// A daily task with a colour marker, shown by Next Steps as occurrences.
const QString Repeating = QStringLiteral("T-REP");
// Written by fill() and again by noteClearAsksFirst(), which needs a note to clear in each of its
// rows.
const QString FullNote = QStringLiteral("<p>Bring the <b>keys</b></p>");
// The four values differ from each other and from 0, so a column loaded into the wrong property
// shows up as a wrong number.
constexpr int FullPriority = 2;
constexpr int FullAID = 1;
constexpr int FullMarker = 3;
constexpr int FullProgress = 40;

// A local wall-clock hour counted from today and then converted to UTC: at(1, 9) is tomorrow 09:00
// local time. Relative days keep the tasks near the current date whenever the tests run.
QDateTime at(int days, int hour)
{
    return QDateTime(QDate::currentDate().addDays(days), QTime(hour, 0)).toUTC();
}

// Builds all fixture rows and returns false at the first statement that fails, which stops the
// whole run in initTestCase().
bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The ids are written out again here and must equal the constants Full and Project, since the
    // tests look the rows up by those. The last argument is the title that the tests compare.
    Task full = task("T-FULL", "P-INS", "", "Every field");
    full.priority = FullPriority;
    full.flagged = 1;
    full.taskType = FullAID;
    full.review = at(1, 9);
    full.start = at(0, 9);
    full.end = at(3, 9);
    full.duration = 90;
    full.comment = FullNote;
    Task deleted = task("T-DEL", "P-INS", "", "Thrown away");
    // The task keeps its project P-INS. Only this flag makes it a trash item, and listOf() has to
    // send the tests to the trash for it.
    deleted.deleted = 1;
    Task repeating = task("T-REP", "P-INS", "", "Water the plants");
    // With a start two days ago and a daily repeat, 09:00 tomorrow is one of the occurrences.
    // selectingAnOccurrenceWithAnotherMarkerWritesNothing() selects exactly that one.
    repeating.start = at(-2, 9);
    repeating.repeat = QStringLiteral("d01");
    // The order of this chain matters. The updates follow their inserts, because in SQL an update
    // that matches no row is no error and would leave the column unset unnoticed. The log is
    // emptied last, so entries from building the fixture are gone before the first test. The
    // second project, with another address in informonprogress and publish_flag 0, is the one
    // whose task the tests expect to be read-only.
    return insertProject(db, Project, QStringLiteral("Home"))
        && insertProject(db, SharedProject, QStringLiteral("Shared with me"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='owner@example.org', publish_flag=0 "
                                   "where uid=?"),
                {SharedProject})
        && insertTask(db, task("T-PLAIN", "P-INS", "", "Plain task")) && insertTask(db, full)
        && exec(db, QStringLiteral("update aiitems set consulted=?, progresspercent=? where uid=?"),
                {FullMarker, FullProgress, Full})
        && insertTask(db, deleted) && insertTask(db, task("T-RO", "P-SHARED", "", "Not mine"))
        && insertTask(db, repeating)
        && exec(db, QStringLiteral("update aiitems set consulted=? where uid=?"), {FullMarker, Repeating})
        && exec(db, QStringLiteral("delete from aisynclog"));
}

// The list a task is shown in: its project, or the trash.
QString listOf(const QString &uid)
{
    // The deleted task's own project would be the wrong list to look in, so it is checked first.
    // Ids not named here, the repeating task among them, get the home project.
    if (uid == Deleted)
        return QString(ReservedUID::Deleted);
    return uid == Shared ? SharedProject : Project;
}

// Reads one column of a task straight from the database, past the controller, so it shows what was
// really stored. Null and empty text both come back as an empty string, while a failed query or an
// absent row gives "(no row)". A null number read with toInt() therefore counts as 0.
QString storedText(const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    // A column name cannot be bound as a value, so it is put into the statement text, while the
    // uid is bound. The column names come from literals in the tests.
    query.prepare(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(QLatin1String(column)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}

// Counts the tasks of all projects, deleted ones included, so a task created by accident is
// noticed wherever it lands. A failed query gives -1, which is no possible count.
int taskRows()
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next() ? query.value(0).toInt() : -1;
}

// Counts the progress entries of one task, or gives -1 when the query fails. Entries pile up over
// the tests, so callers that add one compare with an earlier count.
int progressRows(const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiitemprogress where itemuid=?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// The task inspector of the real container, filled by the real task view
// controller from a real SQLite file, and what its controls store.
class TestContainerInspector : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. When a check fails here, Qt Test runs none of the test
    // functions, so they may rely on the fixture being complete.
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        // Drops warnings from earlier work, so that cleanup() judges only those of the current
        // data row.
        SceneWarnings::take();
        // Tall enough for the footer to show folded too.
        ContainerOptions options;
        options.windowSize = QSize(1100, 900);
        QVERIFY(openControlledContainer(m_controller, m_scene, options));
    }

    // Runs after each data row, also after a failed one. The warnings are checked after
    // controller, scene and model are closed, so warnings raised while closing count too.
    void cleanup()
    {
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    // The plain and the full task belong together: where the plain one expects four zeros, the
    // full one expects 2, 1, 3 and 40. A property that is not loaded at all and keeps its default
    // would pass the first row but fail the second.
    void loaderFillsTheInspector_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("priority");
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("marker");
        QTest::addColumn<int>("progress");
        QTest::addColumn<bool>("hasNote");
        QTest::newRow("plain") << Plain << "Plain task" << false << false << 0 << 0 << 0 << 0 << false;
        QTest::newRow("every field") << Full << "Every field" << false << false << FullPriority << FullAID
                                     << FullMarker << FullProgress << true;
        QTest::newRow("deleted") << Deleted << "Thrown away" << true << false << 0 << 0 << 0 << 0 << false;
        QTest::newRow("read-only shared") << Shared << "Not mine" << false << true << 0 << 0 << 0 << 0 << false;
    }

    // Checks the loaded properties first and then the items that show them, so a failure tells
    // loading from display. setProperty() on an undeclared name adds a dynamic property to the
    // object instead of stopping, so an empty list of dynamic names proves that each name written
    // exists in the scene.
    void loaderFillsTheInspector()
    {
        QFETCH(QString, uid);
        QFETCH(QString, title);
        QFETCH(bool, deleted);
        QFETCH(bool, readOnly);
        QFETCH(int, priority);
        QFETCH(int, aid);
        QFETCH(int, marker);
        QFETCH(int, progress);
        QFETCH(bool, hasNote);
        QQuickItem *inspector = showInInspector(uid);
        QVERIFY(inspector);
        QCOMPARE(inspector->property("itemUID").toString(), uid);
        QCOMPARE(inspector->property("itemTitle").toString(), title);
        QCOMPARE(inspector->property("itemDeleted").toBool(), deleted);
        QCOMPARE(inspector->property("itemIsReadOnly").toBool(), readOnly);
        QCOMPARE(inspector->property("itemPriority").toInt(), priority);
        QCOMPARE(inspector->property("itemAIDType").toInt(), aid);
        QCOMPARE(inspector->property("itemBackgroundColor").toInt(), marker);
        QCOMPARE(inspector->property("itemProgress").toInt(), progress);
        QCOMPARE(inspector->property("itemHasNote").toBool(), hasNote);
        // The deleted task reports the project it came from, not the trash list it was selected
        // in.
        QCOMPARE(inspector->property("itemProjectUID").toString(), uid == Shared ? SharedProject : Project);
        QCOMPARE(inspector->property("itemIsLoading").toBool(), false);
        // Every value the loader writes is one the scene declares.
        QCOMPARE(inspector->dynamicPropertyNames(), QList<QByteArray>());
        // The scene shows what was loaded.
        QCOMPARE(part("extInspectorTitleInput")->property("itemTitle").toString(), title);
        QCOMPARE(part("extInspectorItemDeleted")->isVisible(), deleted);
        QCOMPARE(part("extInspectorPriorityPicker")->property("itemPriority").toInt(), priority);
        // arg() replaces only the "%1" and leaves the last percent sign: a progress of 40 must
        // read "40%".
        QCOMPARE(part("extInsptectorProgressSliderLabel")->property("text").toString(),
                 QStringLiteral("%1%").arg(progress));
        // Being read-only hides the footer flap; being deleted does not, so the flap is expected
        // for the deleted task.
        QCOMPARE(part("extInspectorFooterFlap")->isVisible(), !readOnly);
        QCOMPARE(part("extInspectorNoteClearPicker")->isVisible(), hasNote);
    }

    // With two tasks selected the bar shows its message alone: a reload of
    // a selected row brings no inspector fields up under it.
    void severalSelectedShowOnlyTheMessage()
    {
        // Starts with one selected task, so the fields are up before the second one joins and must
        // give way to the message.
        QVERIFY(showInInspector(Plain));
        // The model is the one of the list that showInInspector() has just opened. Both tasks are
        // in the home project, so the second is found in the same list.
        const QModelIndex second = m_model->indexForUID(Full, QString());
        // Select without Clear adds the row and keeps the first one selected. With Clear there
        // would be only one selected task and no message.
        m_controller->selectionModel()->select(second, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_controller->syncDisplayWithSelectionModel();
        // The bar's message has no name of its own: it is found by its id.
        auto *message = qobject_cast<QQuickItem *>(
            qmlContext(m_scene->item("mapSideBarRight"))->contextProperty(QStringLiteral("noSelectionLabel")).value<QObject *>());
        QVERIFY(message);
        QTRY_COMPARE(message->property("text").toString(), QStringLiteral("Multiple items selected."));
        m_controller->loadInspectorValues();
        QVERIFY(message->isVisible());
        QVERIFY(!m_scene->item("sbrInspectorLoader_")->isVisible());
    }

    // Each row lays a few values over the loaded plain task and names the one label to look at.
    // The flag chooses the expected colour: true for the activated one, false for the deactivated
    // one.
    void sectionsFollowTheValues_data()
    {
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("active");
        // An empty map leaves the plain task as loaded, and that task has no review date, timeline
        // or people.
        const QVariantMap none;
        // The three attachment rows cover the three wordings: no number for 0, the singular for 1
        // and the plural for 5.
        QTest::newRow("no attachment") << QVariantMap{{"itemAttachmentCount", 0}} << "extInspectorAttachmentsLabel"
                                       << "Attachment" << false;
        QTest::newRow("one attachment") << QVariantMap{{"itemAttachmentCount", 1}} << "extInspectorAttachmentsLabel"
                                        << "1 Attachment" << true;
        QTest::newRow("five attachments") << QVariantMap{{"itemAttachmentCount", 5}}
                                          << "extInspectorAttachmentsLabel" << "5 Attachments" << true;
        QTest::newRow("no review date") << none << "extInspectorReviewDateLabel" << "Review Date" << false;
        // Dates arrive here as finished display text, so the label must show it unchanged and no
        // date is parsed or formatted.
        QTest::newRow("review date") << QVariantMap{{"itemReviewDTS", "Tomorrow 09:00"}}
                                     << "extInspectorReviewDateLabel" << "Tomorrow 09:00" << true;
        // Preview lines such as this one keep the deactivated colour even though they have a
        // value. The rows for end, progress and creation expect the same.
        QTest::newRow("repeat") << QVariantMap{{"itemRepeatReviewDTS", "Every week"}}
                                << "extInspectorReviewDateRepeatPreviewLabel" << "Repeat: Every week" << false;
        QTest::newRow("empty timeline") << none << "extInspectorTimelineLabel" << "Timeline" << false;
        QTest::newRow("timeline end only") << QVariantMap{{"itemEndDTS", "Friday"}} << "extInspectorTimelineEndLabel"
                                           << "End: Friday" << false;
        QTest::newRow("timeline progress") << QVariantMap{{"itemProgress", 30}} << "extInspectorTimelineProgressLabel"
                                           << "Progress: 30%" << false;
        QTest::newRow("no people") << none << "extInspectorRACILabel" << "People" << false;
        QTest::newRow("people") << QVariantMap{{"raci_C_PillCount", 2}} << "extInspectorRACILabel" << "People" << true;
        // Level 0 has a text like any other level, but its label stays in the deactivated colour,
        // unlike level 2.
        QTest::newRow("security 0") << QVariantMap{{"protectionLevel", 0}, {"protectionLevelHR", "L0: Public"}}
                                    << "extInspectorSecurityLabel" << "L0: Public" << false;
        QTest::newRow("security 2") << QVariantMap{{"protectionLevel", 2}, {"protectionLevelHR", "L2: Private"}}
                                    << "extInspectorSecurityLabel" << "L2: Private" << true;
        // The plain task belongs to a project, so both values have to be emptied explicitly to get
        // this state.
        QTest::newRow("no project") << QVariantMap{{"itemProjectUID", ""}, {"itemProjectName", ""}}
                                    << "extInspectorProjectLabel" << "" << false;
        // The tags are part of the project's name and must still be in the label's text, neither
        // stripped nor escaped.
        QTest::newRow("project") << QVariantMap{{"itemProjectUID", "P"}, {"itemProjectName", "<b>Home</b>"}}
                                 << "extInspectorProjectLabel" << "<b>Home</b>" << true;
        QTest::newRow("created") << QVariantMap{{"itemCreatedDTS", "Monday"}} << "extInspectorHistoryLabel"
                                 << "Created: Monday" << false;
    }

    void sectionsFollowTheValues()
    {
        QFETCH(QVariantMap, values);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, active);
        QQuickItem *inspector = showInInspector(Plain);
        QVERIFY(inspector);
        // setProperty() returns true only for a property the object declares, so a misspelt key in
        // the data fails at this check instead of having no effect.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY(inspector->setProperty(qPrintable(it.key()), it.value()));
        // The values were set from outside the loader, so the scene is told to build its labels
        // from them before they are read.
        m_scene->call(inspector, "initUIFromValues");
        QQuickItem *shown = part(qPrintable(label));
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), text);
        // The expected colour is read from the inspector itself, so the test does not depend on
        // fixed colour values.
        QCOMPARE(shown->property("color"), inspector->property(active ? "activatedTextColor" : "deactivatedTextColor"));
    }

    // The typed text replaces the old title as a whole: "renamed" is expected, not the old title
    // with letters added. An empty text means that only the key is pressed. Only the row that
    // changes the title may add to the change log.
    void titleEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("changeRows");
        QTest::newRow("return stores") << "renamed" << int(Qt::Key_Return) << "renamed" << 1;
        QTest::newRow("escape stores nothing") << "renamed" << int(Qt::Key_Escape) << "Plain task" << 0;
        QTest::newRow("untouched return") << "" << int(Qt::Key_Return) << "Plain task" << 0;
        QTest::newRow("blank return keeps it") << "  " << int(Qt::Key_Return) << "Plain task" << 0;
    }

    void titleEdits()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, stored);
        QFETCH(int, changeRows);
        // The first row leaves "renamed" in the database and the others expect the old title, so
        // it is put back at the start. This has to precede the loading, as the title field would
        // otherwise show the previous row's text.
        QVERIFY(resetTitle(Plain, QStringLiteral("Plain task")));
        // Another task first, so the title field has been loaded twice.
        QVERIFY(showInInspector(Full));
        QQuickItem *inspector = showInInspector(Plain);
        QVERIFY(inspector);
        // Only entries after this point are looked at, since the log still holds those of earlier
        // rows and tests.
        const int before = SyncRows::changeLog().size();
        // Qt Quick gives an item active focus only in an active window. Without this wait the
        // title input could not take the keys.
        m_scene->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_scene->window));
        m_scene->call(inspector, "editTitle");
        // Editing begins and the input receives the focus in two separate steps. Both are awaited,
        // because a key sent between them would be lost.
        QTRY_VERIFY(part("extInspectorTitleInput")->property("isEditing").toBool());
        QTRY_VERIFY(holdsKeyboard(part("itemTitleInput")));
        // toLatin1() is enough as long as the data rows type plain Latin letters and blanks.
        for (const QChar c : typed)
            QTest::keyClick(m_scene->window, c.toLatin1());
        QTest::keyClick(m_scene->window, Qt::Key(key));
        // Once editing has ended, the row, the log and the field are compared without further
        // waiting, so the title must be stored by the time isEditing turns false.
        QTRY_VERIFY(!part("extInspectorTitleInput")->property("isEditing").toBool());
        QCOMPARE(storedText(Plain, "name"), stored);
        QCOMPARE(SyncRows::changeLog().mid(before).filter(Plain).size(), changeRows);
        QCOMPARE(part("extInspectorTitleInput")->property("itemTitle").toString(), stored);
    }

    // Clicks both marks of an open task and waits for the stored columns, as the write may follow
    // the click later.
    void completionAndFlagAreStored()
    {
        QVERIFY(showInInspector(Plain));
        clickPart("itemFlaggedMouseArea");
        // Only the lowest bit of the column is compared; other bits in it do not affect the
        // result.
        QTRY_COMPARE(storedText(Plain, "flagged").toInt() & 1, 1);
        clickPart("itemCompletedMouseArea");
        QTRY_VERIFY(!storedText(Plain, "completed_dt").isEmpty());
        // Other tests share the plain task and expect it open and without a flag, so both columns
        // are reset.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set completed_dt=null, flagged=0 where uid=?"), {Plain}));
    }

    // With the footer folded, the progress is stored but the note text is not, even though the
    // text field has content.
    void footerAddsProgress_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unfolded") << true << "Walls done";
        QTest::newRow("folded") << false << "";
    }

    void footerAddsProgress()
    {
        QFETCH(bool, expanded);
        QFETCH(QString, stored);
        // This address must appear as processedby in the new entry, so it is set before anything
        // is loaded or clicked.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("me@example.org"));
        QVERIFY(showInInspector(Plain));
        // The first data row leaves its entry in the table, so the second row starts from a higher
        // count.
        const int before = progressRows(Plain);
        // Flap, text and slider are set directly. Only the click on the button that collects them
        // goes through the window.
        part("extInspectorFooter")->setProperty("footerFlapExpanded", expanded);
        part("extInspectorProgressNotePreview")->setProperty("text", QStringLiteral("Walls done"));
        part("extInsptectorProgressSlider")->setProperty("value", 60);
        clickPart("extInspectorProgressAddButtonMouseArea");
        QTRY_COMPARE(progressRows(Plain), before + 1);
        QSqlQuery query(TestDatabase::master());
        // Sorting by descending rowid picks the entry that was just added and not one of an
        // earlier row.
        QVERIFY(query.exec(QStringLiteral("select processedby, results, progresspercent from aiitemprogress "
                                          "where itemuid='T-PLAIN' order by rowid desc limit 1")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("me@example.org"));
        QCOMPARE(query.value(1).toString(), stored);
        QCOMPARE(query.value(2).toInt(), 60);
        // The text field is emptied in both cases, also when its text was left out because the
        // footer was folded.
        QCOMPARE(part("extInspectorProgressNotePreview")->property("text").toString(), QString());
    }

    // The colour selector reports every loaded marker; loading is no edit.
    void loadingAnotherMarkerWritesNothing()
    {
        // The log is copied after this first load, so only the two following changes of task are
        // judged. They switch the marker from none to 3 and back to none.
        QVERIFY(showInInspector(Plain));
        const QStringList before = SyncRows::changeLog();
        QVERIFY(showInInspector(Full));
        QVERIFY(showInInspector(Plain));
        QCOMPARE(SyncRows::changeLog(), before);
        // The column must still be null, which reads as an empty string. A written zero would read
        // as "0" and fail.
        QCOMPARE(storedText(Plain, "consulted"), QString());
    }

    // An occurrence is a task made on its first edit: loading its marker is none.
    void selectingAnOccurrenceWithAnotherMarkerWritesNothing()
    {
        QVERIFY(showInInspector(Plain));
        const QStringList before = SyncRows::changeLog();
        // Selecting an occurrence must not create a task for it, and a new row would show in this
        // count even if its uid is unknown to the test.
        const int rows = taskRows();
        // The list runs from today 00:00 to the end of the day after tomorrow, so the occurrence
        // of tomorrow 09:00 lies well inside it.
        ViewCase nextSteps;
        nextSteps.uid = QString(ReservedUID::ReviewNextSteps);
        nextSteps.from = QDateTime(QDate::currentDate(), QTime(0, 0));
        nextSteps.till = QDateTime(QDate::currentDate().addDays(2), QTime(23, 59));
        nextSteps.reviewScope = 1;
        // The occurrence is named by its date and time. The hour must match the 9 o'clock start of
        // the repeating task in fill(), otherwise there is no such row to select.
        const QString occurrence = XAHelper::sqlStringFromDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
        QQuickItem *inspector = showInInspector(Repeating, nextSteps, occurrence);
        QVERIFY(inspector);
        QCOMPARE(inspector->property("itemBackgroundColor").toInt(), FullMarker);
        // A change that should not happen cannot be waited for, so a late write gets 100 ms to
        // appear before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(taskRows(), rows);
        QCOMPARE(SyncRows::changeLog(), before);
    }

    // Clicks the banner of a deleted task and waits for the cleared flag in the database.
    void bannerRestores()
    {
        QVERIFY(showInInspector(Deleted));
        QCOMPARE(part("extInspectorItemDeletedLabel")->property("text").toString(),
                 QStringLiteral("Item deleted. Click to restore."));
        clickPart("extInspectorItemDeletedMouseArea");
        QTRY_COMPARE(storedText(Deleted, "deleted_flag"), QStringLiteral("0"));
        // The task goes back to the trash, because listOf() sends each later search for it there.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set deleted_flag=1 where uid=?"), {Deleted}));
    }

    // The same click is answered in two ways, and only the confirmed one may empty the note.
    void noteClearAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("cancelled") << int(DialogPresenter::Cancel) << false;
        QTest::newRow("confirmed") << int(DialogPresenter::Confirm) << true;
    }

    void noteClearAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        // The confirmed row really clears the note, so it is written again before each row, and
        // before the inspector loads it.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set comment=? where uid=?"),
                                  {FullNote, Full}));
        // The presenter is not handed to anything here, so it has to exist and hold its answer
        // before the click that raises the question.
        FakeDialogPresenter dialogs;
        dialogs.answers.enqueue(answer);
        QVERIFY(showInInspector(Full));
        clickPart("extInspectorNoteClearPickerMouseArea");
        // Exactly one question is expected, also in the cancelled case. This proves that the click
        // reached the dialog before the note is looked at.
        QTRY_COMPARE(dialogs.askedTitles.size(), 1);
        QTRY_COMPARE(storedText(Full, "comment").isEmpty(), cleared);
    }

    // A read-only shared task: neither a click nor a call changes its row.
    void readOnlyTaskChangesNothing()
    {
        QQuickItem *inspector = showInInspector(Shared);
        QVERIFY(inspector);
        const QStringList before = SyncRows::changeLog();
        FakeDialogPresenter dialogs;
        // The queued answers are both Confirm, so a question that came up would be accepted. The
        // row must be kept by the read-only rule and not by a refused dialog.
        dialogs.answers << DialogPresenter::Confirm << DialogPresenter::Confirm;
        // clickPart() fails on a hidden item, so these three must be visible for a read-only task
        // as well and simply have no effect.
        clickPart("itemFlaggedMouseArea");
        clickPart("itemCompletedMouseArea");
        clickPart("extInspectorProgressAddButtonMouseArea");
        // The direct calls go past the controls in the scene, so the controller itself has to turn
        // them down.
        m_controller->undeleteItem(Shared);
        m_controller->clearCommentForItem(Shared);
        m_controller->addProgress(Shared, 50, QStringLiteral("Sneaked in"));
        const QString uid = inspector->property("itemUID").toString();
        m_controller->dataChangedByIndex(uid, QString(), QStringLiteral("name"), QStringLiteral("Mine now"));
        // The value 2 differs from what the task holds in these columns, so a write that got
        // through would be a real change.
        for (const char *field : {"priority", "consulted", "task_type"})
            m_controller->dataChangedByIndex(uid, QString(), QString::fromLatin1(field), QStringLiteral("2"));
        m_controller->setFlaggedForItem(uid, true);
        m_controller->toggleCompletedForIndex(uid);
        // Gives delayed writes time to arrive before the log is compared with its earlier state.
        QTest::qWait(50);
        QCOMPARE(SyncRows::changeLog(), before);
        QCOMPARE(storedText(Shared, "name"), QStringLiteral("Not mine"));
        QCOMPARE(storedText(Shared, "completed_dt"), QString());
        QCOMPARE(progressRows(Shared), 0);
    }

    // A click on a detail field stores its value with one change-log row, and
    // the task's row and the field show it; a read-only task keeps its row.
    void detailFieldsStore_data()
    {
        // Each row names a control, the part of it to click, the database column, and the property
        // on the control and on the task's row. The last two can differ: the colour marker is
        // itemColor on the control but itemBackgroundColor on the row. Clicking "segment2" must
        // store 2 and "tab4" must store 4; for the read-only task the same clicks must leave 0 and
        // no log entry.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("fieldProperty");
        QTest::addColumn<QString>("rowProperty");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("changeRows");
        QTest::newRow("priority") << Plain << "extInspectorPriorityPicker" << "segment2" << "priority"
                                  << "itemPriority" << "itemPriority" << 2 << 1;
        QTest::newRow("colour marker") << Plain << "extInspectorMarkerColorPicker" << "tab4" << "consulted"
                                       << "itemColor" << "itemBackgroundColor" << 4 << 1;
        QTest::newRow("decision") << Plain << "extInspectorAIDPicker" << "segment2" << "task_type" << "itemAIDType"
                                  << "itemAIDType" << 2 << 1;
        QTest::newRow("read-only priority") << Shared << "extInspectorPriorityPicker" << "segment2" << "priority"
                                            << "itemPriority" << "itemPriority" << 0 << 0;
        QTest::newRow("read-only colour marker") << Shared << "extInspectorMarkerColorPicker" << "tab4" << "consulted"
                                                 << "itemColor" << "itemBackgroundColor" << 0 << 0;
        QTest::newRow("read-only decision") << Shared << "extInspectorAIDPicker" << "segment2" << "task_type"
                                            << "itemAIDType" << "itemAIDType" << 0 << 0;
    }

    void detailFieldsStore()
    {
        QFETCH(QString, uid);
        QFETCH(QString, field);
        QFETCH(QString, clicked);
        QFETCH(QString, column);
        QFETCH(QString, fieldProperty);
        QFETCH(QString, rowProperty);
        QFETCH(int, stored);
        QFETCH(int, changeRows);
        QVERIFY(showInInspector(uid));
        const int before = SyncRows::changeLog().size();
        QQuickItem *control = part(qPrintable(field));
        QVERIFY(control);
        // The name "segment2" is used in the priority picker and in the decision picker, so the
        // search is limited to the control under test. clickPart() searches the whole inspector
        // and could not tell them apart.
        QQuickItem *target = descendantNamed(control, clicked);
        QVERIFY(target);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QTRY_COMPARE(storedText(uid, qPrintable(column)).toInt(), stored);
        // The wanted value may be stored before all log entries are written. The pause lets a
        // second, unwanted entry show up, so that exactly one is proved.
        QTest::qWait(50);
        QCOMPARE(SyncRows::changeLog().mid(before).filter(uid).size(), changeRows);
        // The database is right at this point. The row in the list and the control are updated
        // separately, so each is awaited by itself.
        QTRY_COMPARE(m_controller->nodeForUID(uid)->property(qPrintable(rowProperty)).toInt(), stored);
        QTRY_COMPARE(control->property(qPrintable(fieldProperty)).toInt(), stored);
        // The marker goes back to null and not to 0, since loadingAnotherMarkerWritesNothing()
        // expects an empty value in the plain task.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set priority=0, task_type=0, consulted=null where uid=?"),
                                  {uid}));
    }

    // The functions are given by name and called through the meta-object system, so a new row
    // needs a function that is a slot or marked invokable.
    void visibilityIsRemembered_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("stored");
        QTest::newRow("show") << "showTaskInspector" << true;
        QTest::newRow("hide") << "hideTaskInspector" << false;
    }

    void visibilityIsRemembered()
    {
        QFETCH(QString, function);
        QFETCH(bool, stored);
        // invokeMethod() returns false when there is no such function, so a misspelt name fails
        // here.
        QVERIFY(QMetaObject::invokeMethod(m_controller.get(), qPrintable(function)));
        QCOMPARE(m_controller->isInspectorExpanded(), stored);
        QCOMPARE(PreferenceStore::value(QStringLiteral("SideBarInspectorVisible")).toBool(), stored);
        // Toggling changes what is shown but not what is remembered: after "show" the inspector is
        // folded while the preference still says true.
        m_controller->toggleTaskInspector();
        QCOMPARE(m_controller->isInspectorExpanded(), !stored);
        // The next rebuild of the view comes back as the last show or hide left it.
        QCOMPARE(PreferenceStore::value(QStringLiteral("SideBarInspectorVisible")).toBool(), stored);
    }

    // An unset preference must behave like 1, while a stored 0 is a real choice and must be kept
    // apart from it.
    void startUpStyle_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("style");
        QTest::newRow("unset") << QVariant() << 1;
        QTest::newRow("hidden") << QVariant(0) << 0;
        QTest::newRow("shown") << QVariant(1) << 1;
        QTest::newRow("as left") << QVariant(2) << 2;
    }

    void startUpStyle()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, style);
        // QVariant(0) is valid and only QVariant() is not, so validity tells "stored as 0" from
        // "not stored". The unset row removes the key, because the value of an earlier row would
        // otherwise still be there.
        if (setting.isValid())
            PreferenceStore::setValue(QStringLiteral("itemUIShowInspectorOnStartup"), setting);
        else
            PreferenceStore::remove(QStringLiteral("itemUIShowInspectorOnStartup"));
        QCOMPARE(m_controller->onStartupShowTaskInspectorStyle(), style);
    }

    // Puts two kinds of remote picture into a note, an image and a table background, and points
    // both at a local server that reports whether anyone connects.
    void remotePicturesAreNeverFetched()
    {
        QTcpServer server;
        // Without a port argument the system picks a free one, so serverPort() has a value to put
        // into the note only after listen() has succeeded.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QString note = QStringLiteral("<p>Hello<img src=\"http://127.0.0.1:%1/pixel.png\"></p>"
                                            "<table background=\"http://127.0.0.1:%1/back.png\"><tr><td>x</td></tr>"
                                            "</table>")
                                 .arg(server.serverPort());
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set comment=? where uid=?"),
                                  {note, Plain}));
        QVERIFY(showInInspector(Plain));
        // The text proves that the note was loaded. Without it, an empty preview would also cause
        // no connection and the test would prove nothing.
        QVERIFY(part("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Hello")));
        // The wait ends with true as soon as a client connects, and with false after 500 ms
        // without one.
        QVERIFY(!server.waitForNewConnection(500));
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set comment=null where uid=?"), {Plain}));
    }

    // Covers both scales with both colour styles, since scale and style are set independently of
    // each other.
    void showsCleanly_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("dark");
        QTest::newRow("scale 1, light") << 1.0 << false;
        QTest::newRow("scale 1, dark") << 1.0 << true;
        QTest::newRow("scale 2, light") << 2.0 << false;
        QTest::newRow("scale 2, dark") << 2.0 << true;
    }

    // Every picture of the inspector exists at both sizes: a missing one warns.
    void showsCleanly()
    {
        QFETCH(double, scale);
        QFETCH(bool, dark);
        // Replaces the scene that init() opened with one at the wanted scale. The controller lets
        // go of its view first, then pending deferred deletions are carried out while the old
        // engine still lives, and only then is the scene destroyed. In another order, objects
        // could outlive the engine they belong to.
        m_controller->resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_scene.reset();
        ContainerOptions options;
        options.windowSize = QSize(1100, 900);
        options.pixelScaleFactor = scale;
        // The two need each other: the scene is built with a pointer to the controller, and the
        // controller is then given the scene's engine and window. Nothing can be selected before
        // both steps are done.
        m_scene = std::make_unique<ContainerScene>(options, m_controller.get());
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
        QQuickItem *inspector = showInInspector(Full);
        QVERIFY(inspector);
        // The inspector has a scale property of its own, which picks the picture size.
        QVERIFY(inspector->setProperty("pixelScaleFactor", scale));
        QVERIFY(inspector->setProperty("inspectorDarkUIStyle", dark));
        // Unfolds the footer so that its content is part of the check as well.
        part("extInspectorFooter")->setProperty("footerFlapExpanded", true);
        // The suffix starts at scale 2: a scale of 1 gives an empty one, a scale of 2 gives "@2x".
        QCOMPARE(inspector->property("hidpi").toString(), scale >= 2 ? QStringLiteral("@2x") : QString());
        QCOMPARE(inspector->property("activatedTextColor").value<QColor>(), dark ? QColor(Qt::white) : QColor(Qt::black));
        // The pictures load on the next frames; a missing one warns before cleanup.
        QTest::qWait(100);
    }

    // Calls the filter directly, without a scene. A picture from the application's resources
    // stays, one from the file system goes, and a note without pictures comes back character for
    // character.
    void ownPicturesStay()
    {
        const QString kept = noteWithOwnPicturesOnly(QStringLiteral("<p>A<img src=\"qrc:/QMLUI/Map/pics/project.png\">"
                                                                    "<img src=\"file:///etc/passwd\"></p>"));
        QVERIFY(kept.contains(QLatin1String("qrc:/QMLUI/Map/pics/project.png")));
        QVERIFY(!kept.contains(QLatin1String("passwd")));
        QCOMPARE(noteWithOwnPicturesOnly(QStringLiteral("<p>Plain</p>")), QStringLiteral("<p>Plain</p>"));
    }

    // The miniature of a long note gets its beginning, cut before a tag.
    void aLongNoteShowsItsBeginning()
    {
        // The repeated piece has a tag at least every 30 characters. A cut at the last tag before
        // 16384 characters therefore still leaves more than 16000, which is why both limits below
        // can be tested.
        QString note = QStringLiteral("<p>First line</p>");
        while (note.size() < 2 * 1000 * 1000)
            note += QStringLiteral("<p><b>Line</b> of a long note &amp; more</p>");
        const QString head = notePreviewHead(note);
        QVERIFY(head.size() <= 16384);
        QVERIFY(head.size() > 16000);
        QVERIFY(note.startsWith(head));
        // The character right after the head must open a tag, so the cut falls neither inside a
        // tag nor inside an entity such as "&amp;". The index is valid because the note is far
        // longer than the head.
        QCOMPARE(note.at(head.size()), QLatin1Char('<'));
        // A note below the limit is returned whole, without looking for a place to cut.
        QCOMPARE(notePreviewHead(QStringLiteral("<p>Short</p>")), QStringLiteral("<p>Short</p>"));
    }

    // Each section button opens its pop-over, and closes it again.
    void sectionButtonsOpenTheirPopOvers_data()
    {
        // The three date buttons share one calendar window and differ only in the tab they open: 0
        // for review, 1 for start, 2 for due. A tab of -1 marks windows for which no tab is
        // checked.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tab");
        QTest::newRow("review date") << "extInspectorReviewDatePicker" << "calendar" << 0;
        QTest::newRow("start date") << "extInspectorStartDatePicker" << "calendar" << 1;
        QTest::newRow("due date") << "extInspectorEndDatePicker" << "calendar" << 2;
        QTest::newRow("repeat") << "extInspectorRepeatPicker" << "repeat" << -1;
        QTest::newRow("duration") << "extInspectorDurationPicker" << "duration" << -1;
        QTest::newRow("progress") << "extInspectorProgressPicker" << "progress" << -1;
        QTest::newRow("protection") << "extInspectorSecurityPicker" << "protection" << -1;
        QTest::newRow("project") << "extInspectorProjectPicker" << "project" << -1;
    }

    void sectionButtonsOpenTheirPopOvers()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(int, tab);
        QVERIFY(showInInspector(Plain));
        clickPart(qPrintable(button));
        // The window is fetched by name through popOver() and the same pointer is used after the
        // second click, so the test proves that this very window closes.
        AIPickerPopOver *shown = popOver(window);
        QTRY_VERIFY(shown->isVisible());
        if (tab >= 0)
            QCOMPARE(m_controller->calendarPickerWindow()->selectedTab(), tab);
        // The button acts as a switch, so a second click on it must close the window.
        clickPart(qPrintable(button));
        QTRY_VERIFY(!shown->isVisible());
        QVERIFY(!m_controller->isAnyPickerVisible());
        // Has to run before cleanup(), which would report the keyboard warning as a failure.
        forgetKeyboardGrabWarnings();
    }

    // With a pop-over open, a tap on the review date's row only closes it;
    // the next tap opens the review date's pop-over.
    void rowTapClosesAnOpenPopOverFirst()
    {
        // The pop-over opened first belongs to another section, so the tap has to close something
        // that is not its own.
        QVERIFY(showInInspector(Plain));
        clickPart("extInspectorDurationPicker");
        QTRY_VERIFY(m_controller->durationPickerWindow()->isVisible());
        clickPart("extInspectorReviewDateLabel");
        // Asks about all pickers and not just the duration one: the calendar must not have opened
        // with the same tap.
        QTRY_VERIFY(!m_controller->isAnyPickerVisible());
        clickPart("extInspectorReviewDateLabel");
        QTRY_VERIFY(m_controller->calendarPickerWindow()->isVisible());
        // Tab 0 is the review date. This shows that the calendar opened for the right field and
        // not for the start or due date.
        QCOMPARE(m_controller->calendarPickerWindow()->selectedTab(), 0);
    }

    // A read-only task: only the progress button shows, and nothing opens.
    void readOnlyTaskOpensNoPicker()
    {
        QVERIFY(showInInspector(Shared));
        // The button's name is passed as the failure message, because the line number alone would
        // not tell which pass of the loop failed.
        for (const char *button : {"extInspectorReviewDatePicker", "extInspectorRepeatPicker",
                                   "extInspectorStartDatePicker", "extInspectorEndDatePicker",
                                   "extInspectorDurationPicker", "extInspectorSecurityPicker",
                                   "extInspectorProjectPicker"})
            QVERIFY2(!part(button)->isVisible(), button);
        // This button is visible even though the task is read-only, so it can be clicked, but it
        // must not open its pop-over.
        clickPart("extInspectorProgressPicker");
        for (const char *row : {"extInspectorReviewDateLabel", "extInspectorTimelineLabel",
                                "extInspectorSecurityLabel", "extInspectorProjectLabel"})
            clickPart(row);
        // Nothing should open, so there is no state to wait for. A pop-over that opens late gets
        // 50 ms to appear.
        QTest::qWait(50);
        QVERIFY(!m_controller->isAnyPickerVisible());
    }

    // In-place pickers: a button opens its picker below the row, the section
    // grows (its preview lines give way), another button of the section
    // switches, the same one closes.
    void inPlacePickersToggle_data()
    {
        // The lists run in step: after click i the section must have picker active[i] current and
        // be open or closed as open[i] says. In the first row, click 0 opens picker 0, click 1
        // switches to picker 1 without closing, and click 2 closes while picker 1 stays the
        // current one. An active value of -1 skips that check, and openHeight is in unscaled
        // pixels.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<int>>("active");
        QTest::addColumn<QList<bool>>("open");
        QTest::addColumn<int>("openHeight");
        QTest::newRow("review date, repeat, repeat")
            << "extInspectorReviewDate"
            << QStringList{"extInspectorReviewDatePicker", "extInspectorRepeatPicker", "extInspectorRepeatPicker"}
            << QList<int>{0, 1, 1} << QList<bool>{true, true, false} << 184;
        QTest::newRow("start, due, due")
            << "extInspectorTimeline"
            << QStringList{"extInspectorStartDatePicker", "extInspectorEndDatePicker", "extInspectorEndDatePicker"}
            << QList<int>{0, 1, 1} << QList<bool>{true, true, false} << 220;
        QTest::newRow("duration twice") << "extInspectorTimeline"
                                        << QStringList{"extInspectorDurationPicker", "extInspectorDurationPicker"}
                                        << QList<int>{2, 2} << QList<bool>{true, false} << 220;
        QTest::newRow("security twice") << "extInspectorSecurity"
                                        << QStringList{"extInspectorSecurityPicker", "extInspectorSecurityPicker"}
                                        << QList<int>{-1, -1} << QList<bool>{true, false} << 220;
    }

    void inPlacePickersToggle()
    {
        QFETCH(QString, section);
        QFETCH(QStringList, clicks);
        QFETCH(QList<int>, active);
        QFETCH(QList<bool>, open);
        QFETCH(int, openHeight);
        QQuickItem *inspector = showInInspector(Plain);
        QVERIFY(inspector);
        QVERIFY(inspector->setProperty("useInPlacePickers", true));
        QQuickItem *shown = part(qPrintable(section));
        const qreal s = inspector->property("pixelScaleFactor").toReal();
        const qreal line = inspector->property("labelLineHeight").toReal();
        // Measured before the first click, since the closed height depends on the preview lines of
        // the loaded task. After closing, the section must return to exactly this height.
        const qreal closed = shown->height();
        for (int i = 0; i < clicks.size(); ++i) {
            clickPart(qPrintable(clicks.at(i)));
            QTRY_COMPARE(shown->property("inPlacePickerVisible").toBool(), open.at(i));
            if (active.at(i) >= 0)
                QCOMPARE(shown->property("inPlacePickerActive").toInt(), active.at(i));
            // The height of an open section is the label line plus the scaled picker area. With an
            // openHeight of 184 at scale 2, that is the label line plus 368 pixels.
            QCOMPARE(shown->height(), open.at(i) ? line + openHeight * s : closed);
        }
        // In-place pickers take the place of the pop-over windows, so none of those may have
        // opened along the way.
        QVERIFY(!m_controller->isAnyPickerVisible());
    }

    // An open in-place picker stays open when the next task loads, and a
    // read-only task closes it; in each section that shares the rule.
    void openPickerStaysForTheNextTask_data()
    {
        // Covers two sections with two pickers each, so that the active index has to be kept too
        // and not just the open state.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("active");
        QTest::newRow("review date") << "extInspectorReviewDate" << "extInspectorReviewDatePicker" << 0;
        QTest::newRow("repeat") << "extInspectorReviewDate" << "extInspectorRepeatPicker" << 1;
        QTest::newRow("due date") << "extInspectorTimeline" << "extInspectorEndDatePicker" << 1;
        QTest::newRow("duration") << "extInspectorTimeline" << "extInspectorDurationPicker" << 2;
    }

    void openPickerStaysForTheNextTask()
    {
        QFETCH(QString, section);
        QFETCH(QString, button);
        QFETCH(int, active);
        QQuickItem *shown = openInPlacePicker(section, button);
        QVERIFY(shown);
        // This task is in the same list as the plain one. The read-only task loaded after it is in
        // another project, so that step changes the list as well.
        QVERIFY(showInInspector(Full));
        QVERIFY(shown->property("inPlacePickerVisible").toBool());
        QCOMPARE(shown->property("inPlacePickerActive").toInt(), active);
        QVERIFY(showInInspector(Shared));
        QVERIFY(!shown->property("inPlacePickerVisible").toBool());
    }

    // The project's and the calendar's in-place pickers lie under a rule
    // from the labels' edge on.
    void inPlacePickerAreaIsRuled_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("button");
        QTest::newRow("project") << "extInspectorProject" << "extInspectorProjectPicker";
        QTest::newRow("start date") << "extInspectorTimeline" << "extInspectorStartDatePicker";
    }

    void inPlacePickerAreaIsRuled()
    {
        QFETCH(QString, section);
        QFETCH(QString, button);
        QQuickItem *shown = openInPlacePicker(section, button);
        QVERIFY(shown);
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        QVERIFY(inspector);
        // More than one item can carry this name, so the loop looks for a visible one. findChild()
        // would return the first match whether it is shown or not.
        QQuickItem *rule = nullptr;
        for (QQuickItem *item : descendantItems(shown)) {
            if (item->objectName() == QLatin1String("pickerAreaRule") && item->isVisible())
                rule = item;
        }
        QVERIFY(rule);
        const qreal s = inspector->property("pixelScaleFactor").toReal();
        // The left edge scales with the pixel factor, 38 pixels at scale 1 and 76 at scale 2,
        // while the line's thickness stays at 1 pixel. It must end exactly at its parent's right
        // edge, which the sum of x and width checks.
        QCOMPARE(rule->x(), 38 * s);
        QCOMPARE(rule->y(), 0.0);
        QCOMPARE(rule->height(), 1.0);
        QCOMPARE(rule->x() + rule->width(), rule->parentItem()->width());
        QCOMPARE(rule->property("color").value<QColor>(), inspector->property("divisionLineColor").value<QColor>());
    }

    // The in-place project list comes from the controller when it opens.
    void inPlaceProjectListIsGiven()
    {
        QQuickItem *inspector = showInInspector(Plain);
        QVERIFY(inspector);
        QVERIFY(inspector->setProperty("useInPlacePickers", true));
        QQuickItem *selector = part("extInspectorProjectInPlacePickerSelector");
        QVERIFY(selector);
        // The selector exists before the picker is opened but has no list yet. This makes the
        // check after the click prove that opening it supplied one.
        QVERIFY(!selector->property("projectModel").value<QObject *>());
        clickPart("extInspectorProjectPicker");
        QTRY_VERIFY(part("extInspectorProject")->property("inPlacePickerVisible").toBool());
        QVERIFY(selector->property("projectModel").value<QObject *>());
        QCOMPARE(selector->property("itemUID").toString(), Plain);
        QCOMPARE(selector->property("projectUID").toString(), Project);
        // A read-only task closes the open picker when it is loaded.
        QVERIFY(showInInspector(Shared));
        QVERIFY(!part("extInspectorProject")->property("inPlacePickerVisible").toBool());
    }

    // A task with an end date and progress 40: two preview lines, the second
    // one 14 scaled pixels lower.
    void timelinePreviewLines()
    {
        QQuickItem *inspector = showInInspector(Plain);
        QVERIFY(inspector);
        // The values are set on the inspector only and not in the database, so the plain task
        // needs no reset afterwards.
        QVERIFY(inspector->setProperty("itemEndDTS", QStringLiteral("Friday")));
        QVERIFY(inspector->setProperty("itemProgress", 40));
        m_scene->call(inspector, "initUIFromValues");
        const qreal s = inspector->property("pixelScaleFactor").toReal();
        QCOMPARE(part("extInspectorTimeline")->property("timelineEntries").toInt(), 2);
        QCOMPARE(part("extInspectorTimeline")->height(), inspector->property("labelLineHeight").toReal() + 32 * s);
        // The distance is compared and not the position itself, so the test holds wherever the
        // first line lies. At scale 2 the second line is 28 pixels lower.
        QCOMPARE(part("extInspectorTimelineProgressLabel")->y() - part("extInspectorTimelineEndLabel")->y(), 14 * s);
        QCOMPARE(part("extInspectorTimelineProgressLabel")->property("text").toString(), QStringLiteral("Progress: 40%"));
    }

private:
    // Turns a name from the data rows into the controller's window. The project window has no
    // check of its own and is the answer for each name not listed, so a new kind of pop-over needs
    // its own branch.
    AIPickerPopOver *popOver(const QString &name)
    {
        if (name == QLatin1String("calendar"))
            return m_controller->calendarPickerWindow();
        if (name == QLatin1String("repeat"))
            return m_controller->repeatPickerWindow();
        if (name == QLatin1String("duration"))
            return m_controller->durationPickerWindow();
        if (name == QLatin1String("progress"))
            return m_controller->progressPickerWindow();
        if (name == QLatin1String("protection"))
            return m_controller->protectionLevelPickerWindow();
        return m_controller->projectPickerWindow();
    }

    // The offscreen platform cannot grab the keyboard for a typing pop-over.
    static void forgetKeyboardGrabWarnings()
    {
        // take() empties the collected warnings. All but the one expected text are put back, so
        // that cleanup() still fails on the others.
        for (const QString &warning : SceneWarnings::take()) {
            if (warning != QLatin1String("This plugin does not support grabbing the keyboard"))
                SceneWarnings::add(warning);
        }
    }

    // Shows the task's list and selects the task, which loads the inspector.
    QQuickItem *showInInspector(const QString &uid)
    {
        // The remaining fields of the view keep their defaults. A list that needs a period or
        // scope is given to the other overload.
        ViewCase view;
        view.uid = listOf(uid);
        return showInInspector(uid, view, QString());
    }

    // The row of uid (an occurrence when repeatDate is given) in that list.
    QQuickItem *showInInspector(const QString &uid, const ViewCase &view, const QString &repeatDate)
    {
        // Also hands over m_model, which the tests use afterwards to look up further rows of the
        // list. Callers check the returned inspector for null.
        return showTaskInInspector(*m_controller, *m_scene, m_model, view, uid, repeatDate);
    }

    // The plain task in the inspector with in-place pickers, and the section
    // whose button opened its picker; null when it did not open.
    QQuickItem *openInPlacePicker(const QString &section, const QString &button)
    {
        QQuickItem *inspector = showInInspector(Plain);
        // Switching to in-place pickers must come before the click, or the button would open a
        // pop-over window instead.
        if (!inspector || !inspector->setProperty("useInPlacePickers", true))
            return nullptr;
        clickPart(qPrintable(button));
        QQuickItem *shown = part(qPrintable(section));
        // Waits up to the default timeout of qWaitFor() for the picker. Returning null instead of
        // failing here lets the calling test stop at its own check.
        return shown && QTest::qWaitFor([shown] { return shown->property("inPlacePickerVisible").toBool(); })
                   ? shown
                   : nullptr;
    }

    // Finds an item anywhere below the inspector by its object name, or returns null when there is
    // no inspector or no such name. The names must match the scene letter by letter, including
    // unusual spellings such as "extInsptectorProgressSlider". The search runs afresh for each
    // call, because showsCleanly() replaces the scene during a test.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        return inspector ? inspector->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // Clicks the centre of a named item with a real mouse event, so the item under the pointer
    // gets it as it would from a user. A failed QVERIFY2 leaves only this function: the test
    // counts as failed, but the caller goes on with its next line.
    void clickPart(const char *name)
    {
        QQuickItem *item = part(name);
        QVERIFY2(item, name);
        // A hidden item still has a position, and a click there would hit whatever else is shown
        // at that place.
        QVERIFY2(item->isVisible(), name);
        // Mouse events take window coordinates, and the item's own centre is relative to itself,
        // so it is mapped to the scene first.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The item or one inside it has the keyboard focus.
    bool holdsKeyboard(const QQuickItem *item) const
    {
        // Walks from the focused item up through its parents, because the named item may only wrap
        // the input that really has the focus. With nothing focused the loop does not start and
        // the answer is false.
        for (QQuickItem *focused = m_scene->window->activeFocusItem(); focused; focused = focused->parentItem()) {
            if (focused == item)
                return true;
        }
        return false;
    }

    // Writes past the controller, so a title already loaded is not updated. It has to be called
    // before the task is shown.
    bool resetTitle(const QString &uid, const QString &title)
    {
        return TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set name=? where uid=?"),
                                 {title, uid});
    }

    // Members are destroyed in reverse order, so the controller goes last. The scene was given a
    // plain pointer to it and must not outlive it.
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    // The model of the list opened last. Each showInInspector() call passes it on, so indexes from
    // an earlier list should not be kept across such a call.
    std::unique_ptr<ActionModel> m_model;
};

// The class uses Q_OBJECT inside a source file and not a header, so the generated meta-object code
// has to be included after it, as done below.
QUORVANE_TEST_MAIN(TestContainerInspector)

#include "tst_containerinspector.moc"
