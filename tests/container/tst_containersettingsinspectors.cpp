/*
 * Clicks and types in the settings inspectors for projects and contexts, then compares the
 * inspector's QML properties, the database row and the change log with what is expected. init()
 * opens a controller and a scene for each test row, showSettings() builds the list model and opens
 * an inspector on it, and cleanup() closes them and checks the scene's warnings. The database is
 * filled once and kept until another backend is asked for, so a change left by one test is still
 * there for the next. The usual order is to set the row's columns, show the inspector, wait until
 * it stands still, note the size of the change log, act and compare.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "containerscene.h"
#include "fakedialogs.h"
#include "logcapture.h"
#include "sceneitems.h"
#include "syncrows.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolTip>
#include <QtTest>

namespace {
// This project carries the start date, the note and the links below. BareProject gets a name and
// nothing else, so the two give the filled and the empty case of the same inspector.
const QString Project = QStringLiteral("P-SET");
const QString BareProject = QStringLiteral("P-BARE");
const QString Context = QStringLiteral("C-TEAM");

// People and plain contexts linked to the project in a role ("" is a plain
// context), one of them already unlinked.
struct ProjectLink
{
    // The context's uid, which has to be one of the people fill() inserts. The same context may
    // stand in several links as long as the role differs.
    const char *context;
    const char *role;
    // Goes into deleted_flag as it stands: 1 marks a link that was removed but whose row is still
    // in the table.
    int deleted;
};
// The counts expected by the pill tests come from this table. Role T has two live links, and every
// other role and the plain context have one. O would have two, but its second link is deleted, so
// a count of 2 for O means that deleted links are being shown. A new entry here changes
// nineRowsOfPillsOnce() and the tests that count lines.
const ProjectLink ProjectLinks[] = {
    {"C-ANNA", "O", 0}, {"C-BEN", "B", 0},  {"C-CARL", "P", 0}, {"C-DORA", "T", 0},  {"C-EMIL", "T", 0},
    {"C-HOME", "", 0},  {"C-ANNA", "R", 0}, {"C-BEN", "A", 0},  {"C-CARL", "C", 0},  {"C-DORA", "I", 0},
    {"C-EMIL", "O", 1},
};

// Each step runs only while the ones before it succeeded, so the first failing statement ends the
// filling and the function returns false. Projects and contexts go in before the links that refer
// to them.
bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = insertProject(db, Project, QStringLiteral("Settings")) && insertProject(db, BareProject, QStringLiteral("Bare"))
        && insertContext(db, Context, QStringLiteral("Team"))
        && exec(db, QStringLiteral("update aiprojects set start_dt=?, comment=? where uid=?"),
                {QStringLiteral("2026-03-05 09:00:00 +0000"), QStringLiteral("Kick-off notes"), Project});
    // The subject is the uid without its first two characters, so "C-ANNA" is shown as "ANNA".
    for (const char *person : {"C-ANNA", "C-BEN", "C-CARL", "C-DORA", "C-EMIL", "C-HOME"})
        ok = ok && insertContext(db, QString::fromLatin1(person), QString::fromLatin1(person).mid(2));
    // The link's uid is put together from project, context and role, for example "P-SET-C-ANNA-O".
    // The role has to be part of it because one person is linked twice: without it "P-SET-C-ANNA"
    // would stand for both the O and the R link.
    for (const ProjectLink &link : ProjectLinks)
        ok = ok
            && exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, deleted_flag) "
                                       "values (?, ?, ?, ?, ?)"),
                    {QStringLiteral("%1-%2-%3").arg(Project, link.context, link.role), Project,
                     QString::fromLatin1(link.context), textOrNull(QString::fromLatin1(link.role)), link.deleted});
    return ok;
}

// True only when the link's row is there and flagged. A missing row or a failed query gives false
// as well, so a negated check says "not deleted" and does not prove that the link exists. The
// comparison type=? matches no row whose type is NULL, so a link without a role cannot be asked
// for here.
bool linkDeleted(const QString &context, const QString &role)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select deleted_flag from aiprojectcontext where projectuid=? and contextuid=? and type=?"));
    query.addBindValue(Project);
    query.addBindValue(context);
    query.addBindValue(role);
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

// Reads one column of a context as text. The column name is pasted into the statement, since SQL
// placeholders stand for values and not for names, so it has to come from the test itself.
QString contextColumn(const char *column, const QString &uid = Context)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aicontexts where uid=?").arg(QString::fromLatin1(column)));
    query.addBindValue(uid);
    // A readable marker instead of an empty text, so that a missing context cannot pass for one
    // whose column is empty.
    if (!query.exec() || !query.next())
        return QStringLiteral("(no row)");
    // NULL becomes a null QString, which compares equal to an empty one. A test that expects ""
    // therefore accepts both a NULL column and an empty text.
    return query.value(0).isNull() ? QString() : query.value(0).toString();
}

// Sets columns of the context's row, as an earlier session stored them.
bool setContextColumns(const char *assignments, QVariantList values, const QString &uid = Context)
{
    // The uid goes last because the where clause holds the last placeholder. The caller's values
    // must be in the order of the question marks in the assignments; with no question marks the
    // uid is the only value.
    values << uid;
    return TaskFixture::exec(TestDatabase::master(),
                             QStringLiteral("update aicontexts set %1 where uid=?").arg(QLatin1String(assignments)), values);
}

// The field rows of the context inspector in People order, with their columns.
const QList<QPair<const char *, const char *>> PeopleRows = {
    {"extInspectorEmail", "adr_email"},           {"extInspectorAddressTitle", "adr_acronym"},
    {"extInspectorAddressFirstName", "adr_name"}, {"extInspectorAddressLastName", "adr_lastname"},
    {"extInspectorAddressPhone", "adr_phone"},    {"extInspectorAddressCompany", "adr_company"},
    {"extInspectorAddressDivision", "adr_division"}, {"extInspectorAddressTeam", "adr_team"},
    {"extInspectorAddressStreet", "adr_street"},  {"extInspectorAddressZIP", "adr_zip"},
    {"extInspectorAddressCity", "adr_city"},      {"extInspectorAddressCountry", "adr_country"},
};
} // namespace

// The project and context settings inspectors of the real container, filled
// and written by the real task view controller over a real SQLite file.
class TestContainerSettingsInspectors : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first container is opened. The expected times depend on the zone set
    // here: 09:00 in Berlin on 3 October 2016 is summer time, two hours ahead, and so is stored as
    // 07:00 UTC, while in early March the zone is one hour ahead.
    void initTestCase()
    {
        // Dates are stored as UTC and picked in a zone with daylight saving.
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read the changed TZ variable; setting the variable alone does not
        // promise that a zone already in use is replaced.
        tzset();
        ContainerScene::prepareProcess();
    }

    // Runs before each data row, not just before each test function, so every row gets a container
    // of its own. The database is not renewed with it.
    void init()
    {
        // Rows named after a backend run on it; the rest on SQLite.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The space is part of the comparison, so the tag has to be the backend's name followed by
        // more words, as fieldCommits_data() builds it. A test without data rows has no tag; the
        // text is then empty and the test runs on SQLite.
        const bool server = tag.startsWith(QLatin1String(TestDatabase::PostgreSQL) + QLatin1Char(' '));
        // With a server row but no server configured, the database is left as it was.
        // fieldCommits() then meets QUORVANE_REQUIRE_BACKEND before it touches any data.
        if (!server || TestDatabase::postgresConfigured())
            QVERIFY(useBackend(QString::fromLatin1(server ? TestDatabase::PostgreSQL : TestDatabase::SQLite)));
        // Takes out the warnings gathered before this point, so that the check in cleanup() speaks
        // only about the container opened next.
        SceneWarnings::take();
        // Opens the controller and the scene without a list. A test that needs one calls
        // showSettings(), which also creates m_model.
        QVERIFY(openControlledContainer(m_controller, m_scene));
    }

    void cleanup()
    {
        // The model is handed over along with the controller and the scene because the controller
        // works on it while a list is open. The warnings are checked afterwards, so those given
        // while closing count too.
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    void projectValuesComeFromItsRow_data()
    {
        QTest::addColumn<QString>("project");
        // The month counts from 0, as in JavaScript dates: 5 March 2026 is {2026, 2, 5}. Three
        // zeros stand for no date.
        QTest::addColumn<QVariantList>("startYearMonthDay");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("hasNote");
        QTest::newRow("started on 5 March") << Project << QVariantList{2026, 2, 5} << true << true;
        QTest::newRow("without dates") << BareProject << QVariantList{0, 0, 0} << false << false;
    }

    // Loads the inspector for a project and compares the values it received from the project's
    // row. The start is stored as 09:00 UTC, which is 10:00 in Berlin on the same day, so the day
    // expected is the stored one.
    void projectValuesComeFromItsRow()
    {
        QFETCH(QString, project);
        QFETCH(QVariantList, startYearMonthDay);
        QFETCH(bool, startShown);
        QFETCH(bool, hasNote);
        QQuickItem *inspector = showSettings(project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QCOMPARE(inspector->property("projectUID").toString(), project);
        QCOMPARE((QVariantList{inspector->property("projectStartYear"), inspector->property("projectStartMonth"),
                               inspector->property("projectStartDay")}),
                 startYearMonthDay);
        // Only whether there is a text is compared, because its wording follows the locale.
        QCOMPARE(!inspector->property("projectStartDTS").toString().isEmpty(), startShown);
        // Neither project has an end date at this point, so both rows expect the empty form: zeros
        // for the parts and no text.
        QCOMPARE((QVariantList{inspector->property("projectEndYear"), inspector->property("projectEndMonth"),
                               inspector->property("projectEndDay")}),
                 (QVariantList{0, 0, 0}));
        QCOMPARE(inspector->property("projectEndDTS").toString(), QString());
        QCOMPARE(inspector->property("projectHasNote").toBool(), hasNote);
        // The loading flag has to be down again by the time the inspector is handed to the test.
        // If it stayed up, the inspector would still count as being filled.
        QVERIFY(!inspector->property("itemIsLoading").toBool());
    }

    // Counts the pills of the nine rows, one for each of the eight roles and one for the plain
    // context, and then builds them a second time to see that nothing doubles.
    void nineRowsOfPillsOnce()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        const QList<QPair<const char *, int>> expected = {
            {"raci_O_PillCount", 1},          {"raci_B_PillCount", 1},          {"raci_P_PillCount", 1},
            {"raci_T_PillCount", 2},          {"defaultsContextPillCount", 1},  {"defaults_raci_R_PillCount", 1},
            {"defaults_raci_A_PillCount", 1}, {"defaults_raci_C_PillCount", 1}, {"defaults_raci_I_PillCount", 1},
        };
        // The property's name is the failure message, so a wrong count tells which row it belongs
        // to.
        for (const auto &row : expected)
            QVERIFY2(inspector->property(row.first).toInt() == row.second, row.first);

        // Building again replaces the pills instead of adding to them.
        m_controller->loadRACIForProjectSettings();
        // Objects given to deleteLater() stay children of the row until their delete event is
        // delivered. Sending these events now keeps pills that are already on their way out from
        // being counted with the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem *people = inspector->findChild<QQuickItem *>(QStringLiteral("extProjectInspectorRACI_T_PillRect"));
        QVERIFY(people);
        QStringList pills;
        for (const QQuickItem *pill : people->childItems())
            pills << pill->property("pillUID").toString() + QLatin1Char(' ') + pill->property("pillType").toString();
        // Sorted because the order of the pills within a row is not what is checked here.
        pills.sort();
        QCOMPARE(pills, (QStringList{QStringLiteral("C-DORA T"), QStringLiteral("C-EMIL T")}));
        // In the project's inspector a pill names the project as the item it belongs to and is not
        // marked as one shown for a task.
        QCOMPARE(people->childItems().first()->property("displayForItemUID").toBool(), false);
        QCOMPARE(people->childItems().first()->property("itemUID").toString(), Project);
    }

    void removingAParticipantPill_data()
    {
        // The two ways a project can refuse a change: the controller's own read-only switch, and
        // the columns of the project's row that shareToRead() sets. The third row, with both off,
        // is the one where the removal goes through.
        QTest::addColumn<bool>("readOnlyList");
        QTest::addColumn<bool>("sharedToRead");
        QTest::newRow("writable project") << false << false;
        QTest::newRow("read-only list") << true << false;
        QTest::newRow("project shared to read only") << false << true;
    }

    // Asks the controller to remove one participant and compares database, change log and pill
    // count. All three have to agree: either the link is flagged, logged and gone from the row, or
    // none of this happened.
    void removingAParticipantPill()
    {
        QFETCH(bool, readOnlyList);
        QFETCH(bool, sharedToRead);
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // Has to come after showSettings(), which makes the list writable again each time.
        m_controller->setReadOnly(readOnlyList);
        QVERIFY(shareToRead(sharedToRead));
        const bool readOnly = readOnlyList || sharedToRead;
        // Read after the preparations, so that only what the removal itself logs is counted.
        const int changes = SyncRows::changeLog().size();
        m_controller->removeContextForTypeFromProject(QStringLiteral("C-BEN"), QStringLiteral("B"), Project);
        QCOMPARE(linkDeleted(QStringLiteral("C-BEN"), QStringLiteral("B")), !readOnly);
        QCOMPARE(SyncRows::changeLog().size(), changes + (readOnly ? 0 : 1));
        // The B row had exactly one pill, so it drops to 0, or stays at 1 when the removal was
        // refused.
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), readOnly ? 1 : 0);
        if (!readOnly)
            QVERIFY(SyncRows::changeLog().last().startsWith(QLatin1String("UPDATE aiprojectcontext")));
        // Put back for the next row.
        QVERIFY(shareToRead(false));
        // Needed because the next data row finds the same database and expects the link to be live
        // again. The statement goes straight to the table and not through the controller.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiprojectcontext set deleted_flag=0 where contextuid=? and type='B'"),
                                  {QStringLiteral("C-BEN")}));
    }

    // A day set in the calendar is stored as 09:00 local time in UTC, with
    // one change-log row; Clear empties the column; a project shared to read
    // only keeps what it has.
    void timelineDates_data()
    {
        // Each row names the button that opens the calendar, the column it edits, the button
        // pressed inside it, and the text the column must hold at the end. For the shared project
        // that text is the start date set at the beginning of the test.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QByteArray>("calendarButton");
        QTest::addColumn<bool>("sharedToRead");
        QTest::addColumn<QString>("stored");
        QTest::newRow("start set") << QByteArray("extInspectorStartDatePicker") << "start_dt" << QByteArray("setButton")
                                   << false << "2016-10-03 07:00:00 +0000";
        QTest::newRow("end set") << QByteArray("extInspectorEndDatePicker") << "end_dt" << QByteArray("setButton")
                                 << false << "2016-10-03 07:00:00 +0000";
        QTest::newRow("start cleared") << QByteArray("extInspectorStartDatePicker") << "start_dt"
                                       << QByteArray("clearButton") << false << QString();
        QTest::newRow("shared to read only") << QByteArray("extInspectorStartDatePicker") << "start_dt"
                                             << QByteArray("setButton") << true << "2026-03-05 09:00:00 +0000";
    }

    // One pass through the calendar: open it by a header button, go to a day, press Set or Clear,
    // then close it with the same header button and look at the preview lines.
    void timelineDates()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, column);
        QFETCH(QByteArray, calendarButton);
        QFETCH(bool, sharedToRead);
        QFETCH(QString, stored);
        // Written before the inspector opens, because the inspector takes its dates from the row
        // when it loads. Every data row begins with a start date and no end date, whatever the one
        // before left behind.
        QVERIFY(setProjectColumns("start_dt=?, end_dt=null", {QStringLiteral("2026-03-05 09:00:00 +0000")}));
        QVERIFY(shareToRead(sharedToRead));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // The overlay slides in, and a click is aimed at the place an item has at that moment.
        // Waiting until it rests keeps the click from landing next to the button.
        QVERIFY(settled(inspector));
        QQuickItem *timeline = part("extInspectorTimeline");
        QCOMPARE(timeline->property("timelineEntries").toInt(), 1);
        const int changes = SyncRows::changeLog().size();

        QVERIFY(clickOn(part(button.constData())));
        QTRY_VERIFY(timeline->property("inPlacePickerVisible").toBool());
        QQuickItem *calendar = part("extInspectorTimelineInPlacePickerCalendar");
        // The calendar is shared by the date buttons; fieldIndex holds the column it will write,
        // so this shows that the right button opened it.
        QCOMPARE(calendar->property("fieldIndex").toString(), column);
        // The month counts from 0 here too, so 9 is October.
        m_scene->call(calendar, "goToDate", {2016, 9, 3});
        QVERIFY(clickOn(descendantNamed(calendar, QString::fromLatin1(calendarButton))));

        // The column is read until it holds the expected text. In the shared row it holds that
        // text from the start, so the comparison passes at once, and the unchanged length of the
        // change log below is what shows the refusal.
        QTRY_COMPARE(projectText(column), stored);
        QCOMPARE(SyncRows::changeLog().size(), changes + (sharedToRead ? 0 : 1));
        // The calendar stays open on the stored day, or on today after a clear.
        QVERIFY(timeline->property("inPlacePickerVisible").toBool());
        const bool start = column == QLatin1String("start_dt");
        const QString shown = inspector->property(start ? "projectStartDTS" : "projectEndDTS").toString();
        QCOMPARE(shown.isEmpty(), stored.isEmpty());
        // Left out for the shared project, which still shows its date in March and not the day
        // chosen in the calendar.
        if (!stored.isEmpty() && !sharedToRead) {
            // Built in local time: the inspector shows 09:00 although 07:00 UTC is stored. The
            // text is then formatted with the locale's short forms, so the test does not depend on
            // one way of writing dates.
            const QDateTime local = QDateTime(QDate(2016, 10, 3), QTime(9, 0));
            QCOMPARE(shown, QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                + QLocale().toString(local.time(), QLocale::ShortFormat));
        }
        // The lines show once the calendar closes.
        QVERIFY(clickOn(part(button.constData())));
        QTRY_VERIFY(!timeline->property("inPlacePickerVisible").toBool());
        // Setting the end adds a second line to the start's, so 2. Clearing the start leaves none,
        // since there is no end, so 0. Setting the start anew, or being refused, leaves the one
        // line there was.
        const int entries = (column == QLatin1String("end_dt") && !sharedToRead) ? 2 : stored.isEmpty() ? 0 : 1;
        QCOMPARE(timeline->property("timelineEntries").toInt(), entries);
        QQuickItem *line = part(start ? "extInspectorTimelineStartPreviewLabel" : "extInspectorTimelineEndPreviewLabel");
        // A preview line is there exactly when its date has a text. For the cleared start this
        // means the line is hidden and not left standing with an empty value.
        QCOMPARE(line->isVisible(), !shown.isEmpty());
        if (line->isVisible())
            QCOMPARE(line->property("text").toString(), (start ? QStringLiteral("Start: ") : QStringLiteral("End: ")) + shown);
        // Sharing and dates are both put back, since the tests further on expect a writable
        // project that has a start and no end.
        QVERIFY(shareToRead(false));
        QVERIFY(setProjectColumns("start_dt=?, end_dt=null", {QStringLiteral("2026-03-05 09:00:00 +0000")}));
    }

    // The in-place context pickers: the owner's button closes the
    // participants' picker quietly, the other roles (and every default
    // person's role) ask for a list also when closing; a header opens on the
    // first role and asks only for that one; the default context's header
    // works as its "@" button, and only an opening click asks.
    void pickerStates_data()
    {
        // The first two columns name the section clicked and the picker inside it; the last three
        // say how things stand after all clicks. The requests list has one entry for each list
        // asked for, in order, and the picker without a role gives an empty one.
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QStringList>("clicks"); // role letters, "H" for the header, "@" for the context button
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("shownRole");
        QTest::addColumn<QStringList>("requests");
        const QString people = QStringLiteral("extInspectorRACI");
        const QString peoplePicker = QStringLiteral("extProjectInspectorRACIInPlacePickerSelector");
        const QString defaults = QStringLiteral("extInspectorDefaultsRACI");
        const QString defaultsPicker = QStringLiteral("extProjectInspectorDefaultsRACIInPlacePickerSelector");
        const QString context = QStringLiteral("extInspectorDefaultsContext");
        const QString contextPicker = QStringLiteral("extProjectInspectorDefaultsContextInPlacePickerSelector");
        // The first click opens the picker and asks for O. The second closes it without asking, so
        // one request remains.
        QTest::newRow("O then O") << people << peoplePicker << QStringList{"O", "O"} << false << "O" << QStringList{"O"};
        QTest::newRow("B then B") << people << peoplePicker << QStringList{"B", "B"} << false << "B"
                                  << QStringList{"B", "B"};
        // A click on another role does not close the open picker but turns it to that role, so it
        // ends open on O after two requests.
        QTest::newRow("B then O") << people << peoplePicker << QStringList{"B", "O"} << true << "O" << QStringList{"B", "O"};
        // P opens and asks for P. The first header click closes without asking, as the role shown
        // is not the first one. The second opens again, now on O, and asks for it, which gives P,
        // O.
        QTest::newRow("P then header, header") << people << peoplePicker << QStringList{"P", "H", "H"} << true << "O"
                                               << QStringList{"P", "O"};
        // Opens on O and closes on O. As the role shown is the first one, the closing click asks
        // as well, which gives O twice.
        QTest::newRow("header twice") << people << peoplePicker << QStringList{"H", "H"} << false << "O"
                                      << QStringList{"O", "O"};
        QTest::newRow("R then R") << defaults << defaultsPicker << QStringList{"R", "R"} << false << "R"
                                  << QStringList{"R", "R"};
        QTest::newRow("C then A") << defaults << defaultsPicker << QStringList{"C", "A"} << true << "A"
                                  << QStringList{"C", "A"};
        // Here the header closes a picker that stands on A. A is not the first role of this
        // section, so nothing is asked, and the picker keeps A as its role although it is closed.
        QTest::newRow("A then header") << defaults << defaultsPicker << QStringList{"A", "H"} << false << "A"
                                       << QStringList{"A"};
        QTest::newRow("context header twice") << context << contextPicker << QStringList{"H", "H"} << false << ""
                                              << QStringList{""};
        // The "@" button opens and the header closes, so the two work on the same state. The
        // single empty entry is the opening request, made without a role.
        QTest::newRow("context button, header") << context << contextPicker << QStringList{"@", "H"} << false << ""
                                                << QStringList{""};
    }

    // Clicks through the given sequence and then compares three things: whether the picker is
    // open, which role it holds, and which lists were asked for on the way.
    void pickerStates()
    {
        QFETCH(QString, section);
        QFETCH(QString, selector);
        QFETCH(QStringList, clicks);
        QFETCH(bool, open);
        QFETCH(QString, shownRole);
        QFETCH(QStringList, requests);
        // Behaviour 2 makes the default sections visible. Without it clickOn() would refuse their
        // buttons, because it does not click hidden items.
        QVERIFY(setProjectColumns("defaults_behaviour=2", {}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QObject *picker = part(qPrintable(selector));
        QVERIFY(picker);
        // Starts after the inspector has loaded, so that requests made by the load do not mix with
        // those of the clicks.
        LogCapture log;
        for (const QString &click : clicks) {
            // Turns a letter into an objectName. In the section "extInspectorRACI", "H" gives
            // "extInspectorRACIHeaderMouseArea" and "B" gives "extInspectorRACI_B_Picker".
            const QString name = click == QLatin1String("H") ? section + QStringLiteral("HeaderMouseArea")
                                 : click == QLatin1String("@") ? section + QStringLiteral("DefaultPicker")
                                                               : QStringLiteral("%1_%2_Picker").arg(section, click);
            QVERIFY2(clickOn(part(qPrintable(name))), qPrintable(name));
        }
        // The controller's trace of each list asked for.
        const QRegularExpression asking(QStringLiteral("context list asked for %1 in role (\\w*)").arg(selector));
        QStringList asked;
        // Collects the role of every request in the order logged. The pattern allows an empty
        // role, so a request of the context picker adds an empty text and is not lost.
        for (auto match = asking.globalMatch(log.text()); match.hasNext();)
            asked << match.next().captured(1);
        QQuickItem *shown = part(qPrintable(section));
        QCOMPARE(shown->property("inPlacePickerVisible").toBool(), open);
        // The role is compared also when the picker has closed, as it keeps the last one it
        // showed.
        QCOMPARE(picker->property("contextType").toString(), shownRole);
        QCOMPARE(asked, requests);
        // Closed again for the next row.
        shown->setProperty("inPlacePickerVisible", false);
        // Both properties are set back, the flag that shows the picker and the one that records it
        // as active, so that the section counts as closed in every respect.
        shown->setProperty("inPlacePickerActive", 0);
        QVERIFY(setProjectColumns("defaults_behaviour=0", {}));
    }

    // An open picker stays open over a load of another project and asks for
    // that project's list in the role it shows.
    void openPickerFollowsTheProjectLoaded()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        // Role B and not the first one: if the reload fell back to the first role, the trace and
        // the picker would say O.
        QVERIFY(clickOn(part("extInspectorRACI_B_Picker")));
        QObject *picker = part("extProjectInspectorRACIInPlacePickerSelector");
        // Waits until the first list has arrived. Only then is there a model to compare the later
        // one with.
        QTRY_VERIFY(picker->property("contextModel").value<QObject *>());
        QObject *before = picker->property("contextModel").value<QObject *>();
        LogCapture log;
        // Switches the project in the controller alone; the inspector stays open and follows with
        // the reload below. The 0 is the list type used for projects throughout these tests.
        m_controller->setCurrentProjectUID(BareProject, 0);
        m_controller->reloadValuesForProjectSettingsInspector();
        QVERIFY(log.text().contains(QLatin1String("context list asked for extProjectInspectorRACIInPlacePickerSelector in role B")));
        QQuickItem *section = part("extInspectorRACI");
        QVERIFY(section->property("inPlacePickerVisible").toBool());
        QCOMPARE(picker->property("projectUID").toString(), BareProject);
        // The picker has to hold another model than before. The project's uid alone could change
        // while the old list stayed in view.
        QVERIFY(picker->property("contextModel").value<QObject *>() != before);
        section->setProperty("inPlacePickerVisible", false);
        section->setProperty("inPlacePickerActive", 0);
    }

    // A defaults choice is stored and the reload shows or hides the presets.
    void defaultsBehaviourShowsThePresets()
    {
        // Uses the project without values, so the presets are hidden at first and the choice made
        // here is what brings them out.
        QQuickItem *inspector = showSettings(BareProject, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *behaviour = part("extInspectorDefaultsPicker");
        const int changes = SyncRows::changeLog().size();
        QVERIFY(clickOn(descendantNamed(behaviour, QStringLiteral("segment2"))));
        // Asks the model and not the inspector, so the choice has to be stored before the test
        // goes on.
        QTRY_COMPARE(m_model->getProjectDefaultsBehaviourForProjectUID(BareProject), 2);
        QCOMPARE(SyncRows::changeLog().size(), changes + 1);
        QCOMPARE(behaviour->property("segmentSelected").toInt(), 2);
        QVERIFY(part("extInspectorDefaultsPriority")->isVisible());
        // The sections just shown push the rows below them down as they lay out.
        QVERIFY(settled(part("extInspectorDefaultsAIDPicker")));
        // A setting inside the section that has only just appeared. It shows that a preset can be
        // edited directly after the behaviour was chosen, without opening the inspector again.
        QVERIFY(clickOn(descendantNamed(part("extInspectorDefaultsAIDPicker"), QStringLiteral("segment2"))));
        QTRY_COMPARE(m_model->getDefaultTaskTypeForProjectUID(BareProject).toInt(), 2);
        QVERIFY(clickOn(descendantNamed(behaviour, QStringLiteral("segment1"))));
        // The section hides only after the stored choice has been loaded back, hence the waiting
        // check. The other preset section is then compared without waiting, because the same
        // reload hides both.
        QTRY_VERIFY(!part("extInspectorDefaultsPriority")->isVisible());
        QVERIFY(!part("extInspectorDefaultsRACI")->isVisible());
        // One change-log row for each of the three clicks: the behaviour, the task type and the
        // behaviour again. Reloading the inspector in between must add none. The project keeps the
        // values chosen here, behaviour 1 and task type 2.
        QCOMPARE(SyncRows::changeLog().size(), changes + 3);
    }

    // The note's button, row and miniature open the note window; "X" asks
    // before it clears, and a cancel keeps the note.
    void noteButtonsReachTheController()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        // The controller only sends a signal that the note window is wanted. Listening to it is
        // enough here, and no window has to open.
        QSignalSpy opened(m_controller.get(), &AIActionMapWidget::showCommentInspectorForProjectRequested);
        // Three clicks on three different items give three signals. The opener's name is the
        // message if one of them cannot be clicked.
        for (const char *opener : {"extInspectorNotePicker", "extInspectorNoteLabel", "extInspectorNotePreviewMouseArea"})
            QVERIFY2(clickOn(part(opener)), opener);
        QCOMPARE(opened.count(), 3);
        QCOMPARE(opened.last().first().toString(), Project);
        // Answers the question in place of a user. The answer has to be queued before the click,
        // because the question is asked as its consequence.
        FakeDialogPresenter dialogs;
        dialogs.answers << int(DialogPresenter::Cancel);
        QVERIFY(clickOn(part("extInspectorNoteClearPicker")));
        QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        QCOMPARE(m_model->getProjectCommentForProjectUID(Project), QStringLiteral("Kick-off notes"));
        QVERIFY(part("extInspectorNoteClearPicker")->isVisible());
    }

    // The header buttons with a tool tip of their own: resting on one shows
    // its text where the pointer rests, and its click still reaches the
    // button below the tip.
    void headerButtonsShowTheirToolTips_data()
    {
        // The last column tells the two kinds of button apart: a date button opens the calendar
        // picker, while the note's button asks a question first.
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("opensPicker");
        QTest::newRow("start date") << QByteArray("extInspectorStartDatePicker")
                                    << "<b>Start Date</b><br/>Set the start date for this project." << true;
        QTest::newRow("end date") << QByteArray("extInspectorEndDatePicker")
                                  << "<b>End Date</b><br/>Set the planned end date for this project." << true;
        QTest::newRow("note cleared") << QByteArray("extInspectorNoteClearPicker")
                                      << "<b>Clear Comment</b><br/>Clears the comment field for this project." << false;
    }

    // Rests the pointer on a button, checks the tip's text and place, and then clicks the same
    // spot to see that the tip does not keep the click from the button.
    void headerButtonsShowTheirToolTips()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, toolTip);
        QFETCH(bool, opensPicker);
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *item = part(button.constData());
        QVERIFY(item && item->isVisible());
        QObject *holder = inspector->findChild<QObject *>(QStringLiteral("toolTip"));
        QVERIFY(holder);
        // The scene's coordinates are those of the window, which the mouse functions expect.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        // Two moves, so that the pointer moves within the button and does not merely appear on it.
        // The second one ends exactly on the centre.
        QTest::mouseMove(m_scene->window, centre - QPoint(2, 0));
        QTest::mouseMove(m_scene->window, centre);
        QTRY_COMPARE(holder->property("text").toString(), toolTip);
        // The tip's place is kept in the inspector's own coordinates, so the pointer is converted
        // before comparing. One pixel of difference is allowed, since the centre was rounded to
        // whole pixels.
        const QPointF rest = inspector->mapFromScene(centre);
        QTRY_VERIFY(qAbs(holder->property("mx").toReal() - rest.x()) <= 1);
        QVERIFY(qAbs(holder->property("my").toReal() - rest.y()) <= 1);
        // Only the note's row comes to a question. It is answered with Cancel, so the note is
        // still there for later tests.
        FakeDialogPresenter dialogs;
        dialogs.answers << int(DialogPresenter::Cancel);
        // Clicks directly and not through clickOn(), which might scroll first and so take the
        // button away from under the resting pointer.
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre);
        if (opensPicker)
            QTRY_VERIFY(part("extInspectorTimeline")->property("inPlacePickerVisible").toBool());
        else
            QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        // Leaving stops the tip's timer before it shows the tip.
        QTest::mouseMove(m_scene->window, inspector->mapToScene(QPointF(5, inspector->height() + 40)).toPoint());
    }

    // A link made in a pop-over picker: the pills follow at once.
    void poppedOverLinkShowsItsPill()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // Inserts the link behind the controller's back and then sends the notice by hand, so what
        // is tested is that the notice alone refreshes the pills. Role B already has one live
        // link, so the count becomes 2.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, "
                                                 "deleted_flag) values ('L-POP', ?, 'C-CARL', 'B', 0)"),
                                  {Project}));
        m_controller->setItemCountForContextUIDChanged(QStringLiteral("C-CARL"));
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), 2);
        QVERIFY(!inspector->property("itemIsLoading").toBool());
        // Really deletes the row and does not flag it, so no trace of the link stays. The second
        // notice checks that the pills also follow downwards, back to 1.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojectcontext where uid='L-POP'")));
        m_controller->setItemCountForContextUIDChanged(QStringLiteral("C-CARL"));
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), 1);
    }

    void contextTextFieldsAreListed_data()
    {
        // The field is the column name handed to the controller. The second column is true where
        // the text must reach the database.
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("written");
        QTest::newRow("city") << "adr_city" << true;
        // A coordinate column takes only a coordinate.
        QTest::newRow("latitude") << "location_latitude" << false;
        // The following rows name a column that this setter must not reach, or something that is
        // no column name at all. The subject is among them, as a context is renamed through
        // setNameForContext().
        QTest::newRow("deleted flag") << "deleted_flag" << false;
        QTest::newRow("statement") << "subject; drop table aicontexts" << false;
        QTest::newRow("subject") << "subject" << false;
    }

    // Hands a column name and a text to the controller's general setter and checks that only
    // listed text fields are open to it. Subject and deleted flag are compared in every row, so a
    // name that slipped through would show there.
    void contextTextFieldsAreListed()
    {
        QFETCH(QString, field);
        QFETCH(bool, written);
        QQuickItem *inspector = showSettings(Context, 1, "showContextSettingsOverlay", "mapExtCSInspectorDetails");
        QVERIFY(inspector);
        // The data row's name is part of the text, for example "Lyon city". A value left over from
        // another row therefore cannot be taken for this one.
        const QString value = QStringLiteral("Lyon %1").arg(QTest::currentDataTag());
        // Read before the call, since what matters is that they stay as they were and not which
        // values they have.
        const QString subject = contextColumn("subject");
        const QString deleted = contextColumn("deleted_flag");
        m_controller->setTextFieldForContext(Context, field, value);
        if (written) {
            QCOMPARE(contextColumn(qPrintable(field)), value);
            if (field == QLatin1String("adr_city"))
                QCOMPARE(inspector->property("context_adr_city").toString(), value);
        }
        QCOMPARE(contextColumn("subject"), subject);
        QCOMPARE(contextColumn("deleted_flag"), deleted);
        // The note editor shows also for an empty note.
        QVERIFY(inspector->property("contextHasNote").toBool());
    }

    void refusedEditsWriteAndTellNothing_data()
    {
        // The uid is handed to the project setters and to the context setter alike. An empty one
        // belongs to no row, and the other row uses a real project in a list set to read only.
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("empty uid") << QString() << false;
        QTest::newRow("read-only list") << Project << true;
    }

    // Calls five different setters that must all do nothing. Quiet means three things here: no
    // signal to the rest of the program, no change-log row, and the project's name as before.
    void refusedEditsWriteAndTellNothing()
    {
        QFETCH(QString, uid);
        QFETCH(bool, readOnly);
        QVERIFY(showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails"));
        // Must follow showSettings(), which sets the list to writable.
        m_controller->setReadOnly(readOnly);
        QSignalSpy projects(m_controller.get(), &AIActionMapWidget::projectInvalidated);
        QSignalSpy contexts(m_controller.get(), &AIActionMapWidget::contextInvalidated);
        const int changes = SyncRows::changeLog().size();
        m_controller->setNameForProject(uid, QStringLiteral("Renamed"));
        m_controller->setFlaggedForProject(uid, true);
        m_controller->setNameForContext(uid, QStringLiteral("Renamed"));
        m_controller->setDefaultsTaskPriorityForProject(uid, 3);
        m_controller->clearCommentForProjectOrContext(uid);
        // Gives a signal or write that was only queued the time to arrive. Without the pause the
        // counts below could be 0 just because nothing had been delivered yet.
        QTest::qWait(20);
        QCOMPARE(projects.count(), 0);
        QCOMPARE(contexts.count(), 0);
        QCOMPARE(SyncRows::changeLog().size(), changes);
        QCOMPARE(m_model->getProjectNameForProjectUID(Project, true), QStringLiteral("Settings"));
    }

    // The counterpart to the refused edits. A change of status is stored and told once with the
    // project's uid, while a change of the defaults is stored without another signal.
    void projectEditsAreWrittenAndTold()
    {
        QQuickItem *inspector = showSettings(BareProject, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QSignalSpy projects(m_controller.get(), &AIActionMapWidget::projectInvalidated);
        m_controller->setStatusForProject(BareProject, 2);
        // Compared without waiting, so the signal has to be sent within the call and not later.
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.first().first().toString(), BareProject);
        QCOMPARE(m_model->getProjectStatusForProjectUID(BareProject), 2);
        // A defaults edit reloads the inspector instead of telling the library.
        m_controller->setDefaultsTaskPriorityForProject(BareProject, 3);
        // Still 1, which is the signal of the status change above.
        QCOMPARE(projects.count(), 1);
        QCOMPARE(inspector->property("defaults_taskPriority").toInt(), 3);
    }

    // Every stored value reaches its control, and the load writes nothing.
    void projectControlsShowTheStoredValues()
    {
        // Every column gets a value that differs from its default, so that a control which was
        // never filled cannot match by chance. The marker is packed into viewsettings: 0x30 | 6
        // holds 6 in the low four bits, and only this 6 may reach the colour picker.
        QVERIFY(setProjectColumns("name=?, flagged=1, runstatus=2, category=1, viewsettings=?, status=2, review_dt=?, "
                                  "end_dt=?, defaults_behaviour=2, task_priority='3', task_type='1'",
                                  {QStringLiteral("Settings"), 0x30 | 6, QStringLiteral("2026-02-01 09:00:00 +0000"),
                                   QStringLiteral("2026-06-30 09:00:00 +0000")}));
        // Counted before the inspector opens, because the claim is about the load itself: filling
        // the controls must not look like a user's choice and write it back.
        const int changes = SyncRows::changeLog().size();
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QCOMPARE(part("extInspectorTitleInput")->property("itemTitle").toString(), QStringLiteral("Settings"));
        QCOMPARE(part("extInspectorTitleInput")->property("itemIsFlagged").toBool(), true);
        QCOMPARE(part("extInspectorProjectStatusPicker")->property("segmentSelected").toInt(), 2);
        QCOMPARE(part("extInspectorTypePicker")->property("segmentSelected").toInt(), 1);
        QCOMPARE(part("extInspectorMarkerColorPicker")->property("itemColor").toInt(), 6);
        QCOMPARE(part("extInspectorTrafficLightPicker")->property("itemTrafficLight").toInt(), 2);
        // The note: its miniature and the clear button.
        QVERIFY(part("extInspectorNoteClearPicker")->isVisible());
        QVERIFY(noteButtonsInPlace());
        QVERIFY(part("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Kick-off notes")));
        // Black stands for a section that has something to show; bareProjectShowsNoValues()
        // expects the grey of the same label.
        QCOMPARE(labelColour("extInspectorNoteLabel"), QColor("black"));
        // Review, start and end, 14 apart.
        QCOMPARE(part("extInspectorTimeline")->property("timelineEntries").toInt(), 3);
        // In the order in which the lines stand below each other, as the index gives the height
        // expected: 0, 14 and 28.
        const char *const dates[] = {"extInspectorTimelineNextReviewPreviewLabel", "extInspectorTimelineStartPreviewLabel",
                                     "extInspectorTimelineEndPreviewLabel"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(part(dates[i])->y(), 14.0 * i);
        QVERIFY(part(dates[1])->property("text").toString().startsWith(QLatin1String("Start: ")));
        // Participants in all four roles, 16 apart; the defaults shown with theirs.
        QCOMPARE(part("extInspectorRACI")->property("raciLines").toInt(), 4);
        // The fourth line, so three steps of 16 lie above it, which makes 48.
        QCOMPARE(part("extInspectorRACI_T_PreviewLine")->y(), 48.0);
        QCOMPARE(part("extInspectorRACI_T_PreviewLabel")->property("text").toString(), QStringLiteral("Team:"));
        // With four lines the section is 32 + 68 = 100 high. Adding or removing a line, or
        // changing the distance between lines, changes this sum.
        QCOMPARE(part("extInspectorRACI")->height(), 32.0 + 68);
        QCOMPARE(part("extInspectorDefaultsPicker")->property("segmentSelected").toInt(), 2);
        // These sections depend on behaviour 2 set above; the name of a hidden one is given as the
        // message.
        for (const char *shown : {"extInspectorDefaultsPriority", "extInspectorDefaultsAID", "extInspectorDefaultsContext",
                                  "extInspectorDefaultsRACI"})
            QVERIFY2(part(shown)->isVisible(), shown);
        QCOMPARE(part("extInspectorDefaultsPriorityPicker")->property("segmentSelected").toInt(), 3);
        QCOMPARE(part("extInspectorDefaultsAIDPicker")->property("segmentSelected").toInt(), 1);
        QCOMPARE(labelColour("extInspectorDefaultsContextLabel"), QColor("black"));
        QCOMPARE(part("extInspectorDefaultsRACI")->property("raciLines").toInt(), 4);
        QCOMPARE(part("extInspectorDefaultsRACI_I_PreviewLabel")->property("text").toString(), QStringLiteral("Informed:"));
        // The same count as before the inspector was opened. It stands after all comparisons, so
        // that a write coming late is noticed as well.
        QCOMPARE(SyncRows::changeLog().size(), changes);
        // Sets everything back, because the tests that follow open the same project. The start
        // date and the note were not touched and so are not listed.
        QVERIFY(setProjectColumns("flagged=0, runstatus=0, category=0, viewsettings=0, status=0, review_dt=null, "
                                  "end_dt=null, defaults_behaviour=0, task_priority=null, task_type=null",
                                  {}));
    }

    // Without the preset behaviour the default sections hide; a project
    // without a note, dates or people shows grey labels and no previews.
    void bareProjectShowsNoValues()
    {
        QQuickItem *inspector = showSettings(BareProject, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // The grey of a label without content. The three sections named here are those that have
        // neither a note, dates nor people to show.
        for (const char *label : {"extInspectorNoteLabel", "extInspectorTimelineLabel", "extInspectorRACILabel"})
            QCOMPARE(labelColour(label), QColor("#6b6b6b"));
        QVERIFY(!part("extInspectorNoteClearPicker")->isVisible());
        // With the clear button hidden, only the place of the open button is compared. It must not
        // move to the right place only when its neighbour is there.
        QVERIFY(noteButtonsInPlace());
        QCOMPARE(part("extInspectorTimeline")->property("timelineEntries").toInt(), 0);
        QCOMPARE(part("extInspectorRACI")->property("raciLines").toInt(), 0);
        // They are hidden as long as the project's behaviour is not 2. Values such as a default
        // priority may be stored all the same; they do not bring a section out.
        for (const char *hidden : {"extInspectorDefaultsPriority", "extInspectorDefaultsAID", "extInspectorDefaultsContext",
                                   "extInspectorDefaultsRACI"})
            QVERIFY2(!part(hidden)->isVisible(), hidden);
    }

    // A person in two roles: the pill of one role removes only that link.
    void pillRemovesOnlyItsRole()
    {
        // Role R belongs to the defaults, which are visible only with behaviour 2, and a hidden
        // pill cannot be clicked.
        QVERIFY(setProjectColumns("defaults_behaviour=2", {}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *responsible = part("extProjectInspectorDefaultsRACI_R_PillRect");
        // Exactly one pill is needed, as the first child is taken for the person meant.
        QVERIFY(responsible && responsible->childItems().size() == 1);
        QVERIFY(clickOn(responsible->childItems().first()));
        QTRY_VERIFY(linkDeleted(QStringLiteral("C-ANNA"), QStringLiteral("R")));
        // The same person's link as owner. If the removal looked only at project and person and
        // left out the role, this link would be gone as well.
        QVERIFY(!linkDeleted(QStringLiteral("C-ANNA"), QStringLiteral("O")));
        QCOMPARE(inspector->property("defaults_raci_R_PillCount").toInt(), 0);
        QCOMPARE(inspector->property("raci_O_PillCount").toInt(), 1);
        // The row that has lost its only pill gives up its preview line too, so four lines become
        // three.
        QCOMPARE(part("extInspectorDefaultsRACI")->property("raciLines").toInt(), 3);
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiprojectcontext set deleted_flag=0 where contextuid=? and type='R'"),
                                  {QStringLiteral("C-ANNA")}));
        QVERIFY(setProjectColumns("defaults_behaviour=0", {}));
    }

    // A click stores the choice once; a later partial reload (a pill
    // removed) neither puts the old value back nor writes again.
    void choicesAreStoredAndKept_data()
    {
        // Control and part are objectNames: the picker and the segment to click in it. The shown
        // column names the picker's property that holds the choice, which is not the same for all
        // of them.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("stored");
        QTest::newRow("On Hold") << QByteArray("extInspectorProjectStatusPicker") << QByteArray("segment1")
                                 << QByteArray("segmentSelected") << "runstatus" << 1;
        QTest::newRow("Folder") << QByteArray("extInspectorTypePicker") << QByteArray("segment1")
                                << QByteArray("segmentSelected") << "category" << 1;
        QTest::newRow("Red") << QByteArray("extInspectorTrafficLightPicker") << QByteArray("segment2")
                             << QByteArray("itemTrafficLight") << "status" << 2;
        // Only the low 4 bits hold the marker; the view settings above stay.
        QTest::newRow("blue") << QByteArray("extInspectorMarkerColorPicker") << QByteArray("tab5")
                              << QByteArray("itemColor") << "viewsettings" << (0x30 | 5);
    }
    // Follows a choice from the click to the database and then through a reload caused by
    // something else, to see that the picker keeps it.
    void choicesAreStoredAndKept()
    {
        QFETCH(QByteArray, control);
        QFETCH(QByteArray, part);
        QFETCH(QByteArray, shown);
        QFETCH(QString, column);
        QFETCH(int, stored);
        // Each column starts at a value other than the one its row will choose, so the click is
        // always a change. The bits 0x30 have nothing to do with the marker and have to survive:
        // 0x32 must become 0x35.
        QVERIFY(setProjectColumns("runstatus=0, category=0, viewsettings=?, status=0", {0x30 | 2}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // The overlay slides in: clicks wait until it stands still.
        QVERIFY(settled(inspector));
        // Written with this-> because the fetched variable "part" hides the member function of
        // that name.
        QQuickItem *selector = this->part(control.constData());
        QVERIFY(selector);
        QQuickItem *segment = descendantNamed(selector, QString::fromLatin1(part));
        QVERIFY(segment);
        const int changes = SyncRows::changeLog().size();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
        // Compares the whole number in the column. For the marker that is 0x35 and not 5, so lost
        // upper bits would be noticed.
        QTRY_COMPARE(projectColumn(column), stored);
        QCOMPARE(SyncRows::changeLog().size(), changes + 1);
        // Takes the low four bits, which is what the picker shows: 0x35 gives 5. The other choices
        // are 1 or 2 and stay as they are.
        const int shownValue = stored & 0xf;
        QCOMPARE(selector->property(shown).toInt(), shownValue);
        // A participant removed: the partial reload.
        m_controller->removeContextForTypeFromProject(QStringLiteral("C-BEN"), QStringLiteral("B"), Project);
        // One row for the choice and one for the removed participant. A third would mean that the
        // reload had stored the choice again.
        QCOMPARE(SyncRows::changeLog().size(), changes + 2);
        QCOMPARE(selector->property(shown).toInt(), shownValue);
        QCOMPARE(projectColumn(column), stored);
        // The participant's link is needed again by the next data row, which removes it once more.
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiprojectcontext set deleted_flag=0 where contextuid=? and type='B'"),
                                  {QStringLiteral("C-BEN")}));
        QVERIFY(setProjectColumns("runstatus=0, category=0, viewsettings=0, status=0", {}));
    }

    // Resting on a selector times its tool tip; leaving stops the timer.
    void toolTipsWaitForRestAndStopOnLeaving()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        // The inspector has one timer and one holder for the tips of its controls, so both are
        // found in the inspector and not in the picker.
        auto *timer = inspector->findChild<QObject *>(QStringLiteral("toolTipShowTimer"));
        QObject *holder = inspector->findChild<QObject *>(QStringLiteral("toolTip"));
        QVERIFY(timer && holder);
        // One second, in milliseconds. The check after leaving relies on being made well within
        // that time.
        QCOMPARE(timer->property("interval").toInt(), 1000);
        QQuickItem *segment = descendantNamed(part("extInspectorTypePicker"), QStringLiteral("segment1"));
        const QPoint centre = segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint();
        QTest::mouseMove(m_scene->window, centre - QPoint(2, 0));
        QTest::mouseMove(m_scene->window, centre);
        // The text is set as soon as the pointer is on the segment, before the tip itself appears,
        // and that is why it can be waited for first.
        QTRY_COMPARE(holder->property("text").toString(),
                     QStringLiteral("<b>Folder</b><br/>Select for collecting information and tasks without defined "
                                    "start/end time."));
        QTRY_VERIFY(timer->property("running").toBool());
        // A point below the inspector's lower edge, and so outside it and all its controls.
        QTest::mouseMove(m_scene->window, inspector->mapToScene(QPointF(5, inspector->height() + 40)).toPoint());
        // At once, before the second is up.
        QVERIFY(!timer->property("running").toBool());
    }

    // Renames under real keys: Escape and an unchanged Return store nothing,
    // a blank title is a cancel, a rename back is stored.
    void titleEdits_data()
    {
        QTest::addColumn<QStringList>("typed"); // one edit each, ended by the key after the "|"
        QTest::addColumn<QString>("stored");
        // The number of change-log rows over all edits of the row. It tells an edit that was
        // stored from one whose result merely looks the same.
        QTest::addColumn<int>("changeRows");
        QTest::newRow("rename") << QStringList{"Plan B|return"} << "Plan B" << 1;
        QTest::newRow("Escape") << QStringList{"Plan B|escape"} << "Settings" << 0;
        QTest::newRow("unchanged Return") << QStringList{"|return"} << "Settings" << 0;
        QTest::newRow("blank") << QStringList{"  |return"} << "Settings" << 0;
        // The name ends as it began, but both edits are stored, so two rows are expected. An
        // inspector that still compared with the name it had loaded would take the second edit for
        // unchanged and store only one.
        QTest::newRow("A to B to A") << QStringList{"Plan B|return", "Settings|return"} << "Settings" << 2;
    }
    // Types real keys into the title. Stored name, change log and the title shown are compared
    // together, so that a cancelled edit may not leave its text standing in the field.
    void titleEdits()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        QFETCH(int, changeRows);
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // Keys go to the item that has the focus, and this requires an active window.
        m_scene->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_scene->window));
        const int changes = SyncRows::changeLog().size();
        QQuickItem *input = part("extInspectorTitleInput");
        for (const QString &edit : typed) {
            // Opens the editor by the inspector's own function, without clicking at a place in the
            // title.
            m_scene->call(inspector, "editTitle");
            QTRY_VERIFY(input->property("isEditing").toBool());
            // The part before the "|" is typed key by key: "Plan B|return" types "Plan B". For
            // "|return" that part is empty, so the editor is closed without any key before it.
            for (const QChar c : edit.section(QLatin1Char('|'), 0, 0))
                QTest::keyClick(m_scene->window, c.toLatin1());
            QTest::keyClick(m_scene->window, edit.endsWith(QLatin1String("escape")) ? Qt::Key_Escape : Qt::Key_Return);
            // The next edit can begin only when this one has ended.
            QTRY_VERIFY(!input->property("isEditing").toBool());
        }
        QCOMPARE(m_model->getProjectNameForProjectUID(Project, true), stored);
        // Counts only the rows added since the inspector was ready.
        QCOMPARE(SyncRows::changeLog().mid(changes).size(), changeRows);
        QCOMPARE(input->property("itemTitle").toString(), stored);
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
    }

    // A new name shows at once on the rows of the open list and in its scope
    // bar, not only once another list is opened.
    void aNewNameShowsOnTheOpenList_data()
    {
        QTest::addColumn<bool>("isProject");
        QTest::newRow("project") << true;
        QTest::newRow("context") << false;
    }
    // Opens a list with one known task in it, renames the project or context by keys, and looks at
    // the task's row in the same list. Project and context share the test as the steps are equal;
    // only the item that shows the name differs.
    void aNewNameShowsOnTheOpenList()
    {
        QFETCH(bool, isProject);
        const QString task = QStringLiteral("T-NAMED");
        // Left by a row that failed before its end.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitemcontext where itemuid=?"), {task}));
        // The links to the task go before the task itself. Deleting nothing is not an error, so
        // this works on a clean database too.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitems where uid=?"), {task}));
        QVERIFY(setContextColumns("subject=?", {QStringLiteral("Team")}));
        // The task belongs to the project and is linked to the context, so the same task appears
        // in both lists. It has to exist before showSettings() builds the model from the database.
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), TaskFixture::task("T-NAMED", "P-SET")));
        QVERIFY(TaskFixture::linkContext(TestDatabase::master(), task, Context));
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
        QQuickItem *inspector = isProject
                                    ? showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails")
                                    : showContextSettings();
        QVERIFY(inspector);
        m_scene->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_scene->window));
        const QString oldName = isProject ? QStringLiteral("Settings") : QStringLiteral("Team");
        // Waits for the task's row to appear with the old name. Without this the later comparison
        // could not show that the name changed on an open list.
        QTRY_COMPARE(shownNames(task, isProject), QStringList{oldName});
        // True for both lists: in the context's list, too, the bar offers the project of the task.
        QTRY_VERIFY(scopeBarNames().contains(QStringLiteral("Settings")));

        m_scene->call(inspector, "editTitle");
        QQuickItem *input = isProject ? part("extInspectorTitleInput") : contextPart("extInspectorTitleInput");
        QTRY_VERIFY(input->property("isEditing").toBool());
        for (const QChar c : QStringLiteral("Plan B"))
            QTest::keyClick(m_scene->window, c.toLatin1());
        QTest::keyClick(m_scene->window, Qt::Key_Return);
        // No list is opened between the key and this check, so the new name can only have come
        // from updating the rows in place.
        QTRY_COMPARE(shownNames(task, isProject), QStringList{QStringLiteral("Plan B")});
        // Only a renamed project can be looked for in the bar here, since the bar is checked for
        // project names. The old name has to be gone as well, not just joined by the new one.
        if (isProject) {
            QTRY_VERIFY(scopeBarNames().contains(QStringLiteral("Plan B")));
            QVERIFY(!scopeBarNames().contains(oldName));
        }
        // The inspector stays open on the list it renamed.
        QVERIFY(inspector->isVisible());

        // Both names are put back whichever of them was changed; the other statement writes the
        // value that is already there.
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
        QVERIFY(setContextColumns("subject=?", {QStringLiteral("Team")}));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitemcontext where itemuid=?"), {task}));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitems where uid=?"), {task}));
    }

    // Both answers go through the same steps. Confirm and Cancel differ in what is stored and in
    // what is logged.
    void clearingTheNoteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("confirmed") << int(DialogPresenter::Confirm);
        QTest::newRow("cancelled") << int(DialogPresenter::Cancel);
    }

    // A note of a context waits unsaved while the note of a project is cleared. The test looks at
    // the question, the result and the order in which the two notes reach the database.
    void clearingTheNoteAsksFirst()
    {
        QFETCH(int, answer);
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;
        // A context's note typed and not written yet.
        m_controller->cachedContextCommentChanged(Context, QStringLiteral("Call on Tuesday"));
        // Taken while the typed note is still waiting, so that the row written for it is part of
        // the count.
        const int changes = SyncRows::changeLog().size();

        m_controller->clearCommentForProjectOrContext(Project);
        QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        // The question names the kind of thing whose note is meant. The same function also serves
        // contexts, where the text says "this context".
        QVERIFY(dialogs.askedTexts.first().contains(QLatin1String("this project")));
        const bool confirmed = answer == DialogPresenter::Confirm;
        QCOMPARE(m_model->getProjectCommentForProjectUID(Project),
                 confirmed ? QString() : QStringLiteral("Kick-off notes"));
        QCOMPARE(inspector->property("projectHasNote").toBool(), !confirmed);
        if (confirmed) {
            // The cached note went first, then the cleared one.
            QCOMPARE(m_model->getContextCommentForContextUID(Context), QStringLiteral("Call on Tuesday"));
            // Two rows in a fixed order: the waiting note of the context first and the cleared
            // project note second.
            const QStringList written = SyncRows::changeLog().mid(changes);
            QCOMPARE(written.size(), 2);
            QVERIFY(written.at(0).contains(QLatin1String("aicontexts")));
            QVERIFY(written.at(1).contains(QLatin1String("aiprojects")));
        } else {
            // A cancelled question writes nothing at all, and so the context's note goes on
            // waiting.
            QCOMPARE(SyncRows::changeLog().size(), changes);
        }
        // Writes the note that may still be waiting, so that it cannot be stored in the middle of
        // a later test. After that the project gets its note back.
        m_controller->saveCachedUpdate();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiprojects set comment=? where uid=?"),
                                  {QStringLiteral("Kick-off notes"), Project}));
    }


    // A People context: each field shows its stored value, the rows stand in
    // People order with the note under Country, and the load writes nothing.
    void contextFieldsShowTheStoredValues()
    {
        // Builds one update statement for all field rows, "adr_email=?, adr_acronym=?" and so on,
        // with the values "Team 0" to "Team 11". As each field gets a text of its own, two
        // exchanged fields are noticed.
        QVariantList values;
        QStringList assignments;
        for (int i = 0; i < PeopleRows.size(); ++i) {
            assignments << QString::fromLatin1(PeopleRows.at(i).second) + QStringLiteral("=?");
            values << QStringLiteral("Team %1").arg(i);
        }
        QVERIFY(setContextColumns(qPrintable(assignments.join(QStringLiteral(", "))
                                             + QStringLiteral(", type='1', flagged=1, viewsettings='5', status=2")),
                                  values));
        // Taken after the update and before the load, so that any row added from here on comes
        // from showing the inspector.
        const int changes = SyncRows::changeLog().size();
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        // Below any real position, so that the first row passes even when it stands at 0.
        qreal lastY = -1;
        for (int i = 0; i < PeopleRows.size(); ++i) {
            const char *row = PeopleRows.at(i).first;
            QQuickItem *item = contextPart(row);
            QVERIFY2(item && item->isVisible(), row);
            // Each row must lie lower than the one before. This checks the order without fixing
            // the height of a row.
            QVERIFY2(item->y() > lastY, row);
            lastY = item->y();
            QCOMPARE(inputOf(row)->property("shownText").toString(), QStringLiteral("Team %1").arg(i));
        }
        QCOMPARE(contextPart("extInspectorAddressCityLabel")->property("text").toString(), QStringLiteral("City"));
        // These rows belong to a location, and the context is of the kind People (1).
        for (const char *hidden : {"extInspectorMapTitle", "extInspectorMapLatitude", "extInspectorMapLongitude"})
            QVERIFY2(!contextPart(hidden)->isVisible(), hidden);
        // The note begins exactly where the last address row ends. The hidden map rows must not
        // leave a gap in between.
        QCOMPARE(contextPart("extInspectorNote")->y(),
                 contextPart("extInspectorAddressCountry")->y() + contextPart("extInspectorAddressCountry")->height());
        QCOMPARE(contextPart("extInspectorTitleInput")->property("itemTitle").toString(), QStringLiteral("Team"));
        QCOMPARE(contextPart("extInspectorTitleInput")->property("itemIsFlagged").toBool(), true);
        QCOMPARE(contextPart("extInspectorContextTypeSelector")->property("segmentSelected").toInt(), 1);
        QCOMPARE(contextPart("extInspectorMarkerColorPicker")->property("itemColor").toInt(), 5);
        QCOMPARE(contextPart("extInspectorTrafficLightPicker")->property("itemTrafficLight").toInt(), 2);
        QVERIFY(contextPart("extInspectorNoteClearPicker")->isVisible());
        QVERIFY(contextPart("extInspectorCreatedLabel"));
        QCOMPARE(SyncRows::changeLog().size(), changes);
        QVERIFY(!inspector->property("itemIsLoading").toBool());
        // Puts back the kind and the markings. The address texts stay in the row; a test that
        // needs certain ones sets them itself.
        QVERIFY(setContextColumns("type='0', flagged=0, viewsettings='0', status=0", {}));
    }

    // People, then Location, then Generic, by clicks on the kind tabs: the
    // kind is stored and the rows and the note section move at once.
    void kindMovesTheRows()
    {
        // Starts as People, so that the first click, on Location, is already a change.
        QVERIFY(setContextColumns("type='1'", {}));
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *tabs = contextPart("extInspectorContextTypeSelector");
        // What to expect after a click: the row directly above the street and the row directly
        // above the note. A null street means that the street is hidden for this kind.
        struct Step
        {
            int kind;
            const char *streetBelow;
            const char *noteBelow;
        };
        // Location (2), Generic (0) and People (1) in turn, so every step changes the kind. The
        // street moves from below the title to below the team, and the note goes up and down with
        // the last visible row.
        for (const Step &step : {Step{2, "extInspectorAddressTitle", "extInspectorMapLongitude"},
                                 Step{0, nullptr, "extInspectorAddressTitle"},
                                 Step{1, "extInspectorAddressTeam", "extInspectorAddressCountry"}}) {
            QQuickItem *tab = descendantNamed(tabs, QStringLiteral("segment%1").arg(step.kind));
            QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                              tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint());
            // The stored kind is waited for; the checks after it do not wait, since the rows must
            // have moved by the time the kind is stored.
            QTRY_COMPARE(contextColumn("type").toInt(), step.kind);
            QCOMPARE(inspector->property("contextType").toInt(), step.kind);
            QCOMPARE(tabs->property("segmentSelected").toInt(), step.kind);
            QQuickItem *street = contextPart("extInspectorAddressStreet");
            QCOMPARE(street->isVisible(), step.streetBelow != nullptr);
            // Exact equality: the row begins where the one above ends, without a space between
            // them.
            if (step.streetBelow)
                QCOMPARE(street->y(), bottomOf(step.streetBelow));
            QCOMPARE(contextPart("extInspectorMapLatitude")->isVisible(), step.kind == 2);
            QCOMPARE(contextPart("extInspectorAddressFirstName")->isVisible(), step.kind == 1);
            QCOMPARE(contextPart("extInspectorNote")->y(), bottomOf(step.noteBelow));
        }
        QVERIFY(setContextColumns("type='0'", {}));
    }

    // What a row stores of what is typed, with its change-log row, and what
    // it shows then, on both databases.
    void fieldCommits_data()
    {
        // A backend named here has to be the beginning of the row's tag too, because init()
        // chooses the database by the tag while the test checks it against this column.
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed"); // "\b" clears the field
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("refused");
        // The same seven cases run on each database, as the two may treat empty texts, lengths and
        // numbers differently.
        for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
            const QString b = QString::fromLatin1(backend);
            QTest::addRow("%s ordinary", backend) << b << QByteArray("extInspectorAddressCity") << "adr_city" << "Lyon"
                                                 << "Lyon" << false;
            QTest::addRow("%s emptied", backend) << b << QByteArray("extInspectorAddressCity") << "adr_city" << "\b"
                                                << "" << false;
            // Eleven characters are typed and ten are expected, both in the column and in the
            // field, so the end "1" is cut off and the text is not refused.
            QTest::addRow("%s 11-character post code", backend)
                << b << QByteArray("extInspectorAddressZIP") << "adr_zip" << "12345678901" << "1234567890" << false;
            // A comma is accepted as the decimal sign and stored as a point: "48,13" becomes
            // "48.13".
            QTest::addRow("%s latitude with a comma", backend)
                << b << QByteArray("extInspectorMapLatitude") << "location_latitude" << "48,13" << "48.13" << false;
            // A latitude ends at 90 degrees, so 95 is a number but no possible value. The column
            // is still empty afterwards and the row shows its message.
            QTest::addRow("%s latitude out of range", backend)
                << b << QByteArray("extInspectorMapLatitude") << "location_latitude" << "95" << "" << true;
            QTest::addRow("%s longitude not a number", backend)
                << b << QByteArray("extInspectorMapLongitude") << "location_longitude" << "abc" << "" << true;
            // The quote has to arrive as an ordinary character in the column, which checks that
            // the text is not pasted into the statement.
            QTest::addRow("%s quote", backend) << b << QByteArray("extInspectorMapTitle") << "location_name"
                                              << "O'Brien" << "O'Brien" << false;
        }
    }
    // Types a text into one row, ends with Return and compares column, change log, field and
    // message. Then it types again and leaves with Escape, which must bring back the stored value.
    void fieldCommits()
    {
        QFETCH(QString, backend);
        QFETCH(QByteArray, row);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        // Comes before anything that uses the database, since init() does not switch to a server
        // that is not configured.
        QUORVANE_REQUIRE_BACKEND(backend);
        QCOMPARE(m_backend, backend);
        // The kind is Location so that the map rows are visible. The old texts differ from those
        // typed, so each accepted input is a change, and the coordinates are NULL, which is why a
        // refused one is expected to leave "".
        QVERIFY(setContextColumns("type='2', adr_city='Paris', adr_zip='75001', location_name='Home', "
                                  "location_latitude=null, location_longitude=null",
                                  {}));
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        const int changes = SyncRows::changeLog().size();
        QVERIFY(typeIntoRow(row, typed, Qt::Key_Return));
        QTRY_VERIFY(!inputOf(row)->property("isEditing").toBool());
        QCOMPARE(contextColumn(qPrintable(column)), stored);
        const QStringList written = SyncRows::changeLog().mid(changes);
        // An accepted text gives exactly one row. Ending the edit may also take away the focus,
        // and that must not store it a second time.
        QCOMPARE(written.size(), refused ? 0 : 1);
        if (!refused)
            QVERIFY(written.first().contains(QLatin1String("aicontexts")));
        // The field shows what was stored and not what was typed: the shortened post code, the
        // point in place of the comma, and nothing after a refusal.
        QCOMPARE(inputOf(row)->property("shownText").toString(), stored);
        QQuickItem *message = contextPart(row + "Message");
        // The message is there only after a refusal; an accepted value must not leave one visible.
        QCOMPARE(message->isVisible(), refused);
        // Escape afterwards shows the stored value and writes nothing.
        QVERIFY(typeIntoRow(row, QStringLiteral("zzz"), Qt::Key_Escape));
        QTRY_VERIFY(!inputOf(row)->property("isEditing").toBool());
        QCOMPARE(inputOf(row)->property("shownText").toString(), stored);
        QCOMPARE(contextColumn(qPrintable(column)), stored);
        // Compared with the count from the beginning, so the cancelled edit must not have added a
        // row to the one of the first edit.
        QCOMPARE(SyncRows::changeLog().size(), changes + (refused ? 0 : 1));
    }

    // Renaming there and back stores the way back too.
    void renameThereAndBack()
    {
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        m_scene->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_scene->window));
        QQuickItem *input = contextPart("extInspectorTitleInput");
        const int changes = SyncRows::changeLog().size();
        // Ends with the name the context had before, so nothing has to be put back. The second
        // edit returns to the name first loaded and has to be stored all the same.
        for (const QString &name : {QStringLiteral("X"), QStringLiteral("Team")}) {
            m_scene->call(inspector, "editTitle");
            QTRY_VERIFY(input->property("isEditing").toBool());
            for (const QChar c : name)
                QTest::keyClick(m_scene->window, c.toLatin1());
            QTest::keyClick(m_scene->window, Qt::Key_Return);
            QTRY_VERIFY(!input->property("isEditing").toBool());
            QCOMPARE(contextColumn("subject"), name);
        }
        // One row for each of the two renames.
        QCOMPARE(SyncRows::changeLog().size(), changes + 2);
    }

    // Typing in a row while another context is loaded: the text lands in the
    // context the edit began on, never in the one shown next.
    void editLandsInTheContextItBeganOn()
    {
        QVERIFY(setContextColumns("adr_email=?", {QStringLiteral("team@example.org")}));
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        const QString other = QStringLiteral("C-ANNA");
        // Read beforehand, because the other context has to keep whatever address it has, even an
        // empty one.
        const QString otherEmail = contextColumn("adr_email", other);
        QVERIFY(clickOn(contextPart("extInspectorEmailLabel")));
        QTRY_VERIFY(inputOf("extInspectorEmail")->property("isEditing").toBool());
        // Typed without Return, so the edit is still open when the other context is loaded below.
        for (const QChar c : QStringLiteral("new@example.org"))
            QTest::keyClick(m_scene->window, c.toLatin1());
        // The controller already points to the other context when the open edit ends. The edit
        // therefore has to remember its own uid; asking the controller at that moment would give
        // the wrong one.
        m_controller->setCurrentProjectUID(other, 1);
        m_controller->reloadValuesForContextSettingsInspector();
        QCOMPARE(inspector->property("contextUID").toString(), other);
        // Stored although Return was never pressed: loading another context ends the edit and
        // keeps its text.
        QTRY_COMPARE(contextColumn("adr_email"), QStringLiteral("new@example.org"));
        QCOMPARE(contextColumn("adr_email", other), otherEmail);
        // The field must now show the other context's address. The typed text may not stay in it,
        // as it would look like that context's value.
        QTRY_COMPARE(inputOf("extInspectorEmail")->property("shownText").toString(), otherEmail);
        QVERIFY(setContextColumns("adr_email=null", {}));
    }

    // Clearing the note asks first; OK empties it with a change-log row and
    // the miniature follows; Cancel keeps it.
    void clearingTheContextNote_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("confirmed") << int(DialogPresenter::Confirm);
        QTest::newRow("cancelled") << int(DialogPresenter::Cancel);
    }
    // The same question as for a project's note, this time reached by a click on the button in the
    // context's inspector.
    void clearingTheContextNote()
    {
        QFETCH(int, answer);
        // Set before the inspector opens, so that the miniature has a text whose disappearance can
        // be seen.
        QVERIFY(setContextColumns("comment=?", {QStringLiteral("Call on Tuesday")}));
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QVERIFY(contextPart("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Tuesday")));
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;
        const int changes = SyncRows::changeLog().size();
        QVERIFY(clickOn(contextPart("extInspectorNoteClearPicker")));
        QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        QVERIFY(dialogs.askedTexts.first().contains(QLatin1String("this context")));
        const bool confirmed = answer == DialogPresenter::Confirm;
        QCOMPARE(contextColumn("comment"), confirmed ? QString() : QStringLiteral("Call on Tuesday"));
        // The one row is the cleared note. Nothing else waits to be written here, unlike in
        // clearingTheNoteAsksFirst().
        QCOMPARE(SyncRows::changeLog().size(), changes + (confirmed ? 1 : 0));
        QCOMPARE(contextPart("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Tuesday")),
                 !confirmed);
        // The section stays open and can be cleared again.
        QVERIFY(contextPart("extInspectorNoteClearPicker")->isVisible());
        // Also after a confirmed clearing the note window can be asked for, so an empty note can
        // be written anew.
        QSignalSpy opened(m_controller.get(), &AIActionMapWidget::showCommentInspectorForContextRequested);
        QVERIFY(clickOn(contextPart("extInspectorNotePicker")));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), Context);
        QVERIFY(setContextColumns("comment=null", {}));
    }

    // Resting on a kind tab for a second shows its tool tip.
    void kindTabToolTipAfterRest()
    {
        QQuickItem *inspector = showContextSettings();
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QObject *holder = inspector->findChild<QObject *>(QStringLiteral("toolTip"));
        auto *timer = inspector->findChild<QObject *>(QStringLiteral("toolTipShowTimer"));
        QQuickItem *tab = descendantNamed(contextPart("extInspectorContextTypeSelector"), QStringLiteral("segment1"));
        const QPoint centre = tab->mapToScene(QPointF(tab->width() / 2, tab->height() / 2)).toPoint();
        QTest::mouseMove(m_scene->window, centre - QPoint(2, 0));
        QTest::mouseMove(m_scene->window, centre);
        // As with the project's selectors, the text is ready before the timer has run out.
        QTRY_COMPARE(holder->property("text").toString(),
                     QStringLiteral("<b>People</b><br/>Use for individuals, teams, organisations."));
        QVERIFY(timer->property("running").toBool());
        // Less than the timer's second, so it must still be running. A tip that came too early
        // would be noticed here.
        QTest::qWait(600);
        QVERIFY(timer->property("running").toBool());
        // The rest of the second is left, and 1500 milliseconds give room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!timer->property("running").toBool(), 1500);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(QLatin1String("individuals")));
        // The tip is a window of its own and would otherwise stay open into the next test.
        QToolTip::hideText();
        // The offscreen platform cannot raise the tip's window.
        for (const QString &warning : SceneWarnings::take())
            QVERIFY2(warning.contains(QLatin1String("raise()")), qPrintable(warning));
    }

    // A settings inspector made ahead of its first showing, as the start
    // makes them, is built in steps between frames; shown while its build is
    // still under way, it is there at once.
    void settingsInspectorsArePreloadedBetweenFrames_data()
    {
        // The overlay is the item that holds the inspector. The kind becomes the middle of the
        // function names, so "Project" leads to preloadProjectInspector, unloadProjectInspector
        // and loadProjectInspector.
        QTest::addColumn<QByteArray>("overlay");
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("project") << QByteArray("mapExtPSInspector") << QByteArray("Project");
        QTest::newRow("context") << QByteArray("mapExtCSInspector") << QByteArray("Context");
        QTest::newRow("dashboard") << QByteArray("mapExtDashboardInspector") << QByteArray("Dashboard");
    }
    // Works on the scene without opening a list, so each inspector is met before its first use.
    // The loader's status shows whether the inspector is absent, being built or ready.
    void settingsInspectorsArePreloadedBetweenFrames()
    {
        QFETCH(QByteArray, overlay);
        QFETCH(QByteArray, kind);
        // The numbers of the QML Loader's status values Null, Ready and Loading, since the
        // property is read as a plain integer.
        constexpr int LoaderNull = 0;
        constexpr int LoaderReady = 1;
        constexpr int LoaderLoading = 2;
        QQuickItem *loader = descendantNamed(m_scene->item(overlay.constData()), QStringLiteral("settingsInspectorLoader_"));
        QVERIFY(loader);
        // Reads the property anew at each call, which the waiting comparison below relies on.
        const auto status = [loader] { return loader->property("status").toInt(); };
        QCOMPARE(status(), LoaderNull);
        m_scene->call(m_scene->root, QByteArray("preload" + kind + "Inspector").constData());
        // Directly after the call the build must be under way and not finished. If it were Ready
        // here, it would have been built in one go and held up the frames.
        QCOMPARE(status(), LoaderLoading);
        QTRY_COMPARE(status(), LoaderReady);
        // Back to the beginning, so that the second half can start another build.
        m_scene->call(m_scene->root, QByteArray("unload" + kind + "Inspector").constData());
        QCOMPARE(status(), LoaderNull);
        m_scene->call(m_scene->root, QByteArray("preload" + kind + "Inspector").constData());
        QCOMPARE(status(), LoaderLoading);
        m_scene->call(m_scene->root, QByteArray("load" + kind + "Inspector").constData());
        // Compared without waiting. No events are processed between the two calls, so load has to
        // finish the build itself before it returns.
        QCOMPARE(status(), LoaderReady);
        QVERIFY(loader->property("item").value<QObject *>());
    }

private:

    // The names the task's row shows: its project pill, or its context pills.
    QStringList shownNames(const QString &task, bool project) const
    {
        // The task may have no row yet while a list is being filled. The empty list returned then
        // lets a waiting comparison try again.
        QQuickItem *node = m_controller->nodeForUID(task);
        if (!node)
            return {};
        if (project)
            return {node->property("itemProjectName").toString()};
        QStringList names;
        // Hidden pills are passed over, since their subject could be one that is no longer shown.
        for (QQuickItem *pill : descendantNamed(node, QStringLiteral("contextPillRect"))->childItems()) {
            if (pill->isVisible())
                names << pill->property("pillSubject").toString();
        }
        return names;
    }

    // The names the scope bar offers to narrow the list to.
    QStringList scopeBarNames() const
    {
        QStringList names;
        // Searches the whole window, as the bar stands outside the inspector. Each button with
        // this name adds its text.
        for (QQuickItem *button : descendantItems(m_scene->window->contentItem())) {
            if (button->objectName() == QLatin1String("scopeFieldSelectionButton"))
                names << button->property("text").toString();
        }
        return names;
    }

    // Contexts are opened with list type 1 and projects with 0.
    QQuickItem *showContextSettings()
    {
        return showSettings(Context, 1, "showContextSettingsOverlay", "mapExtCSInspectorDetails");
    }

    // The counterpart of part() for the context's inspector. The two inspectors use the same names
    // for some items, such as "extInspectorTitleInput", so the search has to begin in the right
    // one.
    QQuickItem *contextPart(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtCSInspectorDetails");
        return inspector ? inspector->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // A row's items share its name with an ending added: "extInspectorEmail" has
    // "extInspectorEmailLabel", "extInspectorEmailInput" and, for a refusal,
    // "extInspectorEmailMessage".
    QQuickItem *inputOf(const QByteArray &row) const { return contextPart(row + "Input"); }

    // Where the next row should begin, in the coordinates of the item's parent. It can be compared
    // with the y of another item only if both have the same parent.
    qreal bottomOf(const char *name) const
    {
        QQuickItem *item = contextPart(name);
        return item->y() + item->height();
    }

    // Clicks the row's label, types over the selected text and ends with the key.
    bool typeIntoRow(const QByteArray &row, const QString &typed, Qt::Key end)
    {
        // Not every row has a visible label to click; then the row itself is used.
        QQuickItem *label = contextPart(row + "Label");
        if (!label || !label->isVisible())
            label = contextPart(row);
        if (!label)
            return false;
        scrollIntoView(label);
        // Near the left end and not in the middle, because the click is meant for the label's side
        // of the row.
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          label->mapToScene(QPointF(10, label->height() / 2)).toPoint());
        // The click only asks for the editor. Keys sent before it is open would go to another
        // item.
        if (!QTest::qWaitFor([&] { return inputOf(row)->property("isEditing").toBool(); }))
            return false;
        // Opening the editor selects the old text, so the first key replaces it. That is why a
        // single Backspace, written as "\b", empties the whole field. Characters are sent as
        // Latin-1, so the typed texts have to stay within that set.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(m_scene->window, Qt::Key_Backspace);
            else
                QTest::keyClick(m_scene->window, c.toLatin1());
        }
        QTest::keyClick(m_scene->window, end);
        // Says that the keys were sent. Whether the text was accepted is left to the caller to
        // check.
        return true;
    }

    // The master database on that backend, filled, unless it is there already.
    bool useBackend(const QString &backend)
    {
        // The usual case, and the reason why the rows share their data: a new database is made
        // only when the backend changes.
        if (backend == m_backend)
            return true;
        if (!TestDatabase::openFreshMaster(backend) || !fill(TestDatabase::master()))
            return false;
        // Remembered only after the filling has succeeded, so a half-filled database is not taken
        // for a ready one under this name.
        m_backend = backend;
        return true;
    }

    // Sets columns of the project's row, as an earlier session stored them.
    static bool setProjectColumns(const char *assignments, QVariantList values)
    {
        // The uid belongs to the where clause, whose placeholder comes after those of the
        // assignments.
        values << Project;
        return TaskFixture::exec(TestDatabase::master(),
                                 QStringLiteral("update aiprojects set %1 where uid=?").arg(QLatin1String(assignments)),
                                 values);
    }

    // Reads a number from the project's row. A missing row or a failed query gives -1, which no
    // test expects as a choice; NULL is read as 0.
    static int projectColumn(const QString &column)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select %1 from aiprojects where uid=?").arg(column));
        query.addBindValue(Project);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    // Scrolls the inspector's column, as a user would, until the item lies
    // between the header and the footer.
    void scrollIntoView(QQuickItem *item) const
    {
        // Climbs through the parents to the scroll view around the item. An item outside it ends
        // with a null view and is left where it is.
        QQuickItem *view = item;
        while (view && view->objectName() != QLatin1String("extInspectorScrollView"))
            view = view->parentItem();
        auto *flickable = view ? view->property("flickableItem").value<QQuickItem *>() : nullptr;
        QQuickItem *column = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
        // Items that do not move with the column, such as those of a header, need no scrolling,
        // and a position relative to the column would mean nothing for them.
        if (!column || !withinItem(item, column))
            return;
        // The item's place within the whole content, which does not depend on how far the view is
        // scrolled at the moment.
        const qreal top = item->mapToItem(column, QPointF(0, 0)).y();
        const qreal contentY = flickable->property("contentY").toReal();
        // Nothing moves when the item is fully in view, so a click changes no more of the scene
        // than it has to.
        if (top >= contentY && top + item->height() <= contentY + flickable->height())
            return;
        // Puts the item's lower edge 8 pixels above the lower edge of the view, but does not
        // scroll above the beginning. With a view 400 high, an item at 600 that is 30 high gives
        // 600 + 30 - 400 + 8 = 238.
        flickable->setProperty("contentY", qMax<qreal>(0, top + item->height() - flickable->height() + 8));
        // Lets the view settle, so that the caller computes the place of its click from the new
        // position.
        QTest::qWait(50);
    }

    // True also when both are the same item, because the climb begins with the item itself.
    static bool withinItem(const QQuickItem *item, const QQuickItem *outer)
    {
        for (; item; item = item->parentItem()) {
            if (item == outer)
                return true;
        }
        return false;
    }

    // A click in the middle of a shown item, once the panel stands still.
    bool clickOn(QQuickItem *item) const
    {
        // Also takes a null item, so callers can hand over the result of part() directly and a
        // misspelt name fails their check.
        if (!item || !item->isVisible())
            return false;
        // Has to come before the position is computed, since scrolling moves the item in the
        // scene.
        scrollIntoView(item);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // Means that the click was sent, not that the item reacted to it.
        return true;
    }

    // The open button keeps its place at the row's right edge; the clear
    // button, while there is a note, sits left of it.
    bool noteButtonsInPlace() const
    {
        QQuickItem *opener = part("extInspectorNotePicker");
        QQuickItem *clear = part("extInspectorNoteClearPicker");
        if (!opener || !clear)
            return false;
        // Measured against the parent of the open button, whose coordinates its x uses as well.
        const qreal rowWidth = opener->parentItem()->width();
        // A distance of 8 to the edge and 2 between the buttons. In a row 300 wide with buttons of
        // 24, the open button stands at 268 and the clear button at 242. A hidden clear button is
        // not measured.
        return qFuzzyCompare(opener->x() + opener->width() + 8, rowWidth)
               && (!clear->isVisible() || qFuzzyCompare(clear->x() + clear->width() + 2, opener->x()));
    }

    QColor labelColour(const char *name) const
    {
        QQuickItem *label = part(name);
        // A missing label gives an invalid colour, which equals neither black nor the grey, so the
        // comparison fails.
        return label ? label->property("color").value<QColor>() : QColor();
    }

    // The same as projectColumn() for texts. A NULL column gives an empty text, which is how a
    // cleared date is recognised, while a missing row has its own marker.
    static QString projectText(const QString &column)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select %1 from aiprojects where uid=?").arg(column));
        query.addBindValue(Project);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
    }

    // Whether the item comes to rest on the screen within two seconds.
    static bool settled(QQuickItem *item)
    {
        // Positions are taken in the scene and not in the parent, so a movement of the overlay or
        // of anything else around the item counts too.
        QPointF last = item->mapToScene(QPointF(0, 0));
        int still = 0;
        // Looks every 20 milliseconds until the position was the same five times running, about a
        // tenth of a second. After 2000 milliseconds, at most 100 looks, it gives up.
        for (int waited = 0; waited < 2000 && still < 5; waited += 20) {
            QTest::qWait(20);
            const QPointF now = item->mapToScene(QPointF(0, 0));
            // Any movement starts the count again, so a short stop between two movements is not
            // taken for rest.
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return still >= 5;
    }

    // An item of the settings inspector by its objectName.
    QQuickItem *part(const char *name) const
    {
        // Looked up at each call and not kept, because the inspector belongs to a scene that is
        // made anew for every data row. Null when the inspector or the item is not there.
        QQuickItem *inspector = m_scene->item("mapExtPSInspectorDetails");
        return inspector ? inspector->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // The project as its owner shares it to read only, or as this user's own.
    static bool shareToRead(bool shared)
    {
        // A project shared to read has an owner named in informonprogress and a publish_flag of 0;
        // one's own has an empty text and 1. Both columns are written together in each direction,
        // so calling with false restores the project fully.
        return TaskFixture::exec(TestDatabase::master(),
                                 QStringLiteral("update aiprojects set informonprogress=?, publish_flag=? where uid=?"),
                                 {shared ? QStringLiteral("owner") : QString(), shared ? 0 : 1, Project});
    }

    // The list shown, writable, with its settings inspector opened by the container.
    QQuickItem *showSettings(const QString &uid, int listType, const char *show, const char *inspectorName)
    {
        // The uid and the kind of list are given to the controller and, below, to the model as
        // well. The two have to agree, or the inspector would show one project over the list of
        // another.
        m_controller->setCurrentProjectUID(uid, listType);
        m_controller->setMapStyle(AIActionMapWidget::XA_MapStyleList);
        ViewCase view;
        view.uid = uid;
        view.loadflag = listType;
        // Built from the database at this moment, so columns and tasks have to be set before the
        // call. m_model keeps the ownership; the controller gets a plain pointer.
        m_model = view.build(TestDatabase::master());
        m_controller->setModel(m_model.get());
        // Every test starts writable, and therefore a test for read-only switches it on only after
        // this function has returned.
        m_controller->setReadOnly(false);
        m_scene->call(m_scene->root, show);
        QQuickItem *inspector = nullptr;
        // Looks for the inspector again at each try, since it may be created only as a result of
        // the call above. Null is returned if it does not become visible in time.
        const bool shown = QTest::qWaitFor([&] {
            inspector = m_scene->item(inspectorName);
            return inspector && inspector->isVisible();
        });
        return shown ? inspector : nullptr;
    }

    // The controller and the scene are filled by init(), the model by showSettings(). All three
    // are handed to cleanup()'s closing call after every data row.
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
    // The backend whose database is filled and open, empty before the first init(). It outlives
    // the single test, unlike the three members above.
    QString m_backend;
};

QUORVANE_TEST_MAIN(TestContainerSettingsInspectors)

#include "tst_containersettingsinspectors.moc"
