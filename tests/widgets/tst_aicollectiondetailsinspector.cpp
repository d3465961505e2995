/*
 * Drives the details window of a project or context with simulated clicks and keys, then compares
 * three things: the properties of the QML scene, the stored rows and the rows of the change log.
 * For every test, init() fills a new database and builds the model; a test then seeds more columns
 * and calls show() or showHidden(), which creates the window and loads the entry. Seeding has to
 * come before that call for the scene to load the values. Stores are triggered through the scene
 * or by calling ReviewDataChangedForField() directly. cleanup() destroys the window and fails the
 * test on scene warnings left over, so a test that provokes one must take it itself.
 */
#include "../taskwrites/writesfixture.h"
#include "aicollectiondetailsinspector.h"
#include "contextmodel.h"
#include "fakedialogs.h"
#include "openedurls.h"
#include "preferencestore.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xahelper.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// init() inserts a row under each of these ids, so a test can use them without creating anything.
// Person is a second context row, which the people tests link to a project.
const QString Project = QStringLiteral("P-OWN");
const QString SharedProject = QStringLiteral("P-SHARED");
const QString ProtectedProject = QStringLiteral("P-LEVEL4");
const QString Context = QStringLiteral("C-HOME");
const QString Person = QStringLiteral("C-ANN");
// The kind goes to displayItem() beside the uid and decides which tab appears. The other kinds,
// "S" for a shared project and unknown ones, are written out in the tests that need them.
const QString ProjectKind = QStringLiteral("P");
const QString ContextKind = QStringLiteral("C");
// The map tests expect this prefix followed by the encoded parts of the address, so it must be the
// same text that initTestCase() saves as the preference.
const QString MapSearch = QStringLiteral("https://maps.example.org/maps/?q=");

// Entry i here is the field that shows column i of ContextColumnNames, so both arrays must keep
// the same order and length. The position is also the field's activeInputFieldID: the Tab test
// reads id 9 for the last entry and 0 for the first.
const char *const ContextFieldNames[] = {
    "framedTextContextContactName",  "framedTextContextContactEmail",  "framedTextContextContactPhone",
    "framedTextContextContactOrganization", "framedTextContextContactDivision", "framedTextContextLocationName",
    "framedTextContextLocationStreet", "framedTextContextLocationCity", "framedTextContextLocationZIP",
    "framedTextContextLocationCountry",
};
// Test rows take their names from here and use the index to find the field, for example index 8
// pairs location_zip with framedTextContextLocationZIP.
const char *const ContextColumnNames[] = {"adr_acronym",    "adr_email",       "adr_phone",     "adr_company",
                                          "adr_division",   "location_name",   "location_street", "location_city",
                                          "location_zip",   "location_country"};

// init() empties the log after seeding, so this is the number of changes logged by the test
// itself. Direct updates through setContext() and setProject() leave no row in it, which lets a
// test seed values and still expect 0.
int changesLogged()
{
    return countRows(QStringLiteral("select count(*) from aisynclog"));
}

// A column name cannot be bound as a parameter, so it is put into the statement as text and must
// come from the test's own constants. The value and the uid are bound.
bool setContext(const QString &uid, const QString &column, const QString &value)
{
    return exec(TestDatabase::master(), QStringLiteral("update aicontexts set %1=? where uid=?").arg(column), {value, uid});
}

// Takes a QVariant so that numbers keep their type and an invalid QVariant() is bound as NULL,
// which the "none set" summary row depends on.
bool setProject(const QString &uid, const QString &column, const QVariant &value)
{
    return exec(TestDatabase::master(), QStringLiteral("update aiprojects set %1=? where uid=?").arg(column), {value, uid});
}

// A local date and time in the stored UTC form.
QString storedLocal(int year, int month, int day, int hour, int minute)
{
    // Expected values pass through the same local-to-UTC conversion, so the date tests hold in
    // whatever time zone they run. With local time one hour ahead of UTC, 2015-03-07 09:05 stands
    // for 08:05 UTC.
    return XAHelper::sqlStringFromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime));
}
} // namespace

// The collection details window with its real scene over the real task tree
// model and a real SQLite file: what it shows of a project and a context,
// what the user's clicks, keys and picks store, and what it refuses.
class TestAICollectionDetailsInspector : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. The warning collector has to be in place before the first scene
    // loads, and the map address is the same for every test.
    void initTestCase()
    {
        SceneWarnings::install();
        QVERIFY(PreferenceStore::setValue(QStringLiteral("mapSearchAddress"), MapSearch));
    }

    void init()
    {
        // Set before a window exists, so each scene is created under the same platform name
        // whatever system runs the test.
        m_globals.setPlatformName(QStringLiteral("windows"));
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(insertProject(db, Project, QStringLiteral("Garden")));
        // Written by hand because informonprogress and publish_flag matter here: with 'owner' and
        // '0' the refusal tests get the message that the project may be read but not changed.
        QVERIFY(exec(db,
                     QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values (?, 'Theirs', 'owner', '0', 'P')"),
                     {SharedProject}));
        QVERIFY(insertProject(db, ProtectedProject, QStringLiteral("Secret")));
        // Level 4 is above what the tests are authorized for, so changes to this project are
        // refused with the password message.
        QVERIFY(setProject(ProtectedProject, QStringLiteral("protectionlevel"), 4));
        QVERIFY(insertContext(db, Context, QStringLiteral("Home")));
        QVERIFY(insertContext(db, Person, QStringLiteral("Ann")));
        // Assigning destroys the model of the previous test. That is possible here because
        // cleanup() has already destroyed the window that was given a plain pointer to it.
        m_model = projectView(Project);
        // Both calls come last so that neither the seeding nor the model's start counts against
        // the test: the log begins at 0 rows and the warning list empty.
        clearChangeLog();
        SceneWarnings::take();
    }

    // Runs after each test, also after a failed one.
    void cleanup()
    {
        // The window goes first so that warnings raised while its scene is torn down are still
        // collected below.
        m_window.reset();
        // Raising a window is the window system's, which the offscreen one lacks.
        QStringList warnings = SceneWarnings::take();
        // Tests that show the window can leave this message behind. It is removed by its exact
        // text, so any other warning still fails the test.
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void kindChoosesTheTab_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tab");
        QTest::newRow("project") << "P" << "tabProjectDetailsEditor";
        QTest::newRow("context") << "C" << "tabContextDetailsEditor";
        QTest::newRow("shared project") << "S" << "tabSharedProjectDetailsEditor";
        // An empty kind and an unknown one must both fall back to the internal tab instead of
        // leaving the window without one.
        QTest::newRow("no kind") << "" << "tabInternalDetailsEditor";
        QTest::newRow("another kind") << "X" << "tabInternalDetailsEditor";
    }

    // Goes through all four tabs, so it proves that exactly one is visible and not merely that the
    // expected one is. Kinds other than "C" load the project row, including "S" and "X", since the
    // kind alone should decide.
    void kindChoosesTheTab()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tab);
        show(kind == ContextKind ? Context : Project, kind);
        for (const char *name : {"tabProjectDetailsEditor", "tabContextDetailsEditor", "tabSharedProjectDetailsEditor",
                                 "tabInternalDetailsEditor"})
            QCOMPARE(part(name)->isVisible(), tab == QLatin1String(name));
        // The place for the map belongs to the context tab and is checked for that kind alone.
        if (kind == ContextKind)
            QVERIFY(part("locationWebviewPlaceholder")->isVisible());
        // Only the window's own choice switches the tab.
        root()->setProperty("windowDisplaysItemOfType", kind == ProjectKind ? ContextKind : ProjectKind);
        QVERIFY(part(qPrintable(tab))->isVisible());
    }

    // The three rows cover both tables and the shared kind. The context's title comes from its
    // subject column, which insertContext() fills with the name.
    void titleIsTheEntrysName_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("project") << Project << "P" << "Garden";
        QTest::newRow("shared project") << SharedProject << "S" << "Theirs";
        QTest::newRow("context") << Context << "C" << "Home";
    }

    void titleIsTheEntrysName()
    {
        QFETCH(QString, uid);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        show(uid, kind);
        QCOMPARE(part("xaWindowTitleBar")->property("windowTitle").toString(), title);
        QCOMPARE(part("xaWindowTitleBar")->property("windowDrawBorder").toBool(), true);
    }

    // Covers the text for each code. Codes 0, 1 and 2 of category read Project, Folder and
    // Meeting; status gives Green, Yellow and Red; runstatus gives Active, On Hold, Cancelled and
    // Completed for 0 to 3.
    void summariesSpellTheCodes_data()
    {
        QTest::addColumn<QVariantList>("codes"); // flagged, category, status, runstatus, priority, type, level
        QTest::addColumn<QString>("typeAndStatus");
        QTest::addColumn<QString>("itemSettings");
        // Read in column order: flagged 1 gives "Flagged", category 2 "Meeting", status 1 "Yellow"
        // and runstatus 3 "Completed"; priority 3, type 2 and level 4 give the second text.
        QTest::newRow("all set") << QVariantList{1, 2, 1, 3, 3, 2, 4} << "Flagged Meeting (Yellow, Completed)"
                                 << "High Priority Decision L4";
        // Seven invalid values are stored as NULL, and each has to read like code 0: an unflagged
        // green active project with low priority, type Action and level 0.
        QTest::newRow("none set") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant(), QVariant()}
                                  << "Project (Green, Active)" << "Low Priority Action L0";
        QTest::newRow("folder on hold") << QVariantList{0, 1, 2, 1, 1, 1, 0} << "Folder (Red, On Hold)"
                                        << "Normal Priority Information L0";
        QTest::newRow("cancelled") << QVariantList{0, 0, 0, 2, 2, 0, 5} << "Project (Green, Cancelled)"
                                   << "Medium Priority Action L5";
    }

    void summariesSpellTheCodes()
    {
        QFETCH(QVariantList, codes);
        QFETCH(QString, typeAndStatus);
        QFETCH(QString, itemSettings);
        // The order must match the list of codes in the data rows, because the loop pairs them by
        // index.
        const char *columns[] = {"flagged", "category", "status", "runstatus", "task_priority", "task_type",
                                 "protectionlevel"};
        for (int i = 0; i < int(std::size(columns)); ++i)
            QVERIFY(setProject(Project, QLatin1String(columns[i]), codes.at(i)));
        // Shown after the loop because the summaries are composed from the values the window
        // loads.
        show(Project, ProjectKind);
        QCOMPARE(fieldText("framedTextInputFolderType"), typeAndStatus);
        QCOMPARE(fieldText("framedTextInputDefaultItemSettings"), itemSettings);
    }

    // A NULL level in the database already reads as L0, so the bare "L" for an empty level is
    // reached by calling the scene's function directly. The empty priority and type still fall
    // back to Low and Action.
    void summaryWithoutALevelEndsInL()
    {
        show(Project, ProjectKind);
        // Functions written in QML take and return QVariant, so the arguments have to be wrapped
        // as such for the call to be found. The return argument needs a variable to write into,
        // hence m_answer.
        QMetaObject::invokeMethod(root(), "composeItemSettingsSummary", Q_RETURN_ARG(QVariant, m_answer),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()));
        QCOMPARE(m_answer.toString(), QStringLiteral("Low Priority Action L"));
    }

    // The people column holds the role whose links the address book must show. An empty role is a
    // real case, the project's context, so "-" marks the fields that have no such list.
    void projectFieldsOpenTheirPicker_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("people");
        QTest::newRow("type and status") << "framedTextInputFolderType" << "xaqmlfoldertypepicker" << "-";
        QTest::newRow("start date") << "framedTextInputStartDate" << "xaqmldatepicker" << "-";
        QTest::newRow("due date") << "framedTextInputDueDate" << "xaqmldatepicker" << "-";
        QTest::newRow("item settings") << "framedTextInputDefaultItemSettings" << "xaqmlfoldersettingspicker" << "-";
        QTest::newRow("context") << "framedTextInputDefaultContext" << "xaqmladdressbookpicker" << "";
        QTest::newRow("responsible") << "framedTextInputDefaultRACI_R" << "xaqmladdressbookpicker" << "R";
        QTest::newRow("accountable") << "framedTextInputDefaultRACI_A" << "xaqmladdressbookpicker" << "A";
        QTest::newRow("consulted") << "framedTextInputDefaultRACI_C" << "xaqmladdressbookpicker" << "C";
        QTest::newRow("informed") << "framedTextInputDefaultRACI_I" << "xaqmladdressbookpicker" << "I";
    }

    void projectFieldsOpenTheirPicker()
    {
        QFETCH(QString, field);
        QFETCH(QString, picker);
        QFETCH(QString, people);
        show(Project, ProjectKind);
        click(part(qPrintable(field)));
        // Checks all four pickers, so opening one must also leave the other three hidden. The
        // start and due dates share a single picker.
        for (const char *name : {"xaqmlfoldertypepicker", "xaqmldatepicker", "xaqmlfoldersettingspicker",
                                 "xaqmladdressbookpicker"})
            QCOMPARE(part(name)->isVisible(), picker == QLatin1String(name));
        QCOMPARE(activeFields(projectFieldNames()), QStringList{field});
        // Goes beyond visibility: the same address book serves five fields, so the model behind it
        // must have been switched to this project and role.
        if (people != QLatin1String("-")) {
            // The list the picker shows is the project's links in that role.
            auto *model = qobject_cast<ContextModel *>(
                m_window->view()->rootContext()->contextProperty(QStringLiteral("contextModel")).value<QObject *>());
            // The cast gives null if the context property is missing or of another type, and the
            // next line dereferences it.
            QVERIFY(model);
            QVERIFY(model->showsLinksOf(Project, people, true));
        }
    }

    // Ids 10 and -1 lie just outside the context fields' range of 0 to 9. The project tab numbers
    // its fields differently, so there 1 belongs to no field either.
    void idWithoutAFieldActivatesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("id");
        QTest::newRow("project, 1") << "P" << 1;
        QTest::newRow("project, 10") << "P" << 10;
        QTest::newRow("context, 10") << "C" << 10;
        QTest::newRow("context, -1") << "C" << -1;
    }

    void idWithoutAFieldActivatesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, id);
        show(kind == ProjectKind ? Project : Context, kind);
        const QStringList names = kind == ProjectKind ? projectFieldNames() : contextFieldNames();
        // A field is activated first, so the test shows that it loses its highlight. For a project
        // this is the start date, which also opens the date picker; for a context it is the
        // organization.
        click(part(qPrintable(names.at(kind == ProjectKind ? 1 : 3))));
        QQuickItem *picker = part("xaqmldatepicker");
        // Remembered instead of fixed, because the picker is open in the project rows and the
        // check below has to suit the context rows too.
        const bool pickerShown = picker->isVisible();
        QMetaObject::invokeMethod(root(), "setActiveInputFieldByID", Q_ARG(QVariant, id));
        QCOMPARE(activeFields(names), QStringList());
        // The id is kept as given although no field matches it.
        QCOMPARE(root()->property("activeInputFieldID").toInt(), id);
        // The picker shown stays.
        QCOMPARE(picker->isVisible(), pickerShown);
    }

    // The stored date is NULL, so the field starts empty and any accepted key would show. Project
    // fields change through their pickers, and the keys must neither alter the text nor reach the
    // database.
    void projectFieldsTakeNoTyping()
    {
        show(Project, ProjectKind);
        clickText("framedTextInputStartDate");
        typeText("2020");
        QCOMPARE(fieldText("framedTextInputStartDate"), QString());
        QCOMPARE(changesLogged(), 0);
    }

    // The date is seeded as local time turned into UTC, and the picker must show 09:05 again, so
    // this covers the way back from UTC to local time. Months count from 1: March is 3.
    void storedDateLoadsThePicker()
    {
        QVERIFY(setProject(Project, QStringLiteral("start_dt"), storedLocal(2015, 3, 7, 9, 5)));
        show(Project, ProjectKind);
        QCOMPARE(fieldText("framedTextInputStartDate"),
                 XAHelper::localeStringFromSQLString(storedLocal(2015, 3, 7, 9, 5)));
        click(part("framedTextInputStartDate"));
        QQuickItem *picker = part("xaqmldatepicker");
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->property("enabled").toBool(), true);
        QCOMPARE(picker->property("theYear").toInt(), 2015);
        QCOMPARE(picker->property("theMonth").toInt(), 3);
        QCOMPARE(picker->property("theDay").toInt(), 7);
        QCOMPARE(picker->property("theTime").toString(), QStringLiteral("09:05:00"));
        QCOMPARE(picker->property("displayMonth").toInt(), 3);
        // Filling the picker changes its properties just as a pick does, and that must not be
        // stored as one.
        QCOMPARE(changesLogged(), 0);
    }

    // With no stored date the picker still needs a month to draw, so it shows the current one
    // while enabled stays false. The due date is NULL because no test data sets it.
    void noDateShowsTodaySwitchedOff()
    {
        show(Project, ProjectKind);
        click(part("framedTextInputDueDate"));
        QQuickItem *picker = part("xaqmldatepicker");
        QCOMPARE(picker->property("enabled").toBool(), false);
        QCOMPARE(picker->property("displayMonth").toInt(), QDate::currentDate().month());
        QCOMPARE(picker->property("displayYear").toInt(), QDate::currentDate().year());
    }

    // The picked day is the day of the month on show; the time and the day
    // are stored in UTC from the local time picked.
    void pickedDateIsStoredOnceInUTC_data()
    {
        // Both fields use the same picker, so each row also proves that the pick goes to the
        // column of the active field.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("dateColumn");
        QTest::newRow("start") << "framedTextInputStartDate" << "start_dt";
        QTest::newRow("due") << "framedTextInputDueDate" << "end_dt";
    }

    // Follows one date through a new day, a new month with a new hour, and its removal, counting
    // log rows on the way so that no step is stored twice.
    void pickedDateIsStoredOnceInUTC()
    {
        QFETCH(QString, field);
        QFETCH(QString, dateColumn);
        QVERIFY(setProject(Project, dateColumn, storedLocal(2015, 3, 7, 9, 5)));
        show(Project, ProjectKind);
        click(part(qPrintable(field)));
        // Day 12 of March: row 2, Thursday.
        click(part("xld15"));
        // The day moves from 7 to 12 while 09:05 stays, so a pick of the day must keep the stored
        // time.
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, dateColumn), storedLocal(2015, 3, 12, 9, 5));
        QCOMPARE(column(QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog")),
                 QStringList{QStringLiteral("UPDATE aiprojects ") + Project});

        // Browsed to April, a new hour keeps the day and takes the month on show.
        click(part("dateNavRight"));
        // Paging to another month changes the view alone: the log still holds the single row of
        // the first pick.
        QCOMPARE(changesLogged(), 1);
        click(part("xlt24")); // 3 PM
        // The hour becomes 15, the minute 5 stays, and the month on show replaces March. The UTC
        // offset is that of the new date: with central European rules 12 March 09:05 is 08:05 UTC,
        // but 12 April 15:05 is 13:05 UTC.
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, dateColumn), storedLocal(2015, 4, 12, 15, 5));
        QCOMPARE(changesLogged(), 2);
        QQuickItem *picker = part("xaqmldatepicker");
        QCOMPARE(picker->property("theMonth").toInt(), 4);
        QCOMPARE(picker->property("theTime").toString(), QStringLiteral("15:05:00"));
        QCOMPARE(fieldText(field), XAHelper::localeStringFromSQLString(storedLocal(2015, 4, 12, 15, 5)));

        // Switched off, the date goes.
        click(part("timePickerOnOffSwitch"));
        // stored() gives "<null>" for a NULL column, so the date is cleared and not replaced by an
        // empty text.
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, dateColumn), QStringLiteral("<null>"));
        QCOMPARE(picker->property("enabled").toBool(), false);
    }

    // Two separate conditions must hold back a date change: fieldChange set to true, and an active
    // field that is not a date field.
    void dateChangeOutsideItsFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("while a field is activated") << "fieldChange" << QVariant(true);
        QTest::newRow("another field active") << "activeInputFieldID" << QVariant(5);
    }

    void dateChangeOutsideItsFieldSendsNothing()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QVERIFY(setProject(Project, QStringLiteral("start_dt"), storedLocal(2015, 3, 7, 9, 5)));
        show(Project, ProjectKind);
        click(part("framedTextInputStartDate"));
        // Has to come after the click on the field, because activating a field sets these
        // properties itself and would undo the value.
        root()->setProperty(qPrintable(property), value);
        // The picker is still open, so the click does pick a day; the stored date must stay at 7
        // March all the same.
        click(part("xld15"));
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, QStringLiteral("start_dt")), storedLocal(2015, 3, 7, 9, 5));
        QCOMPARE(changesLogged(), 0);
    }

    // The scene's date texts may have a blank between the sign and the digits of the offset. The
    // offset is subtracted to reach UTC: 09:05 at + 0530 becomes 03:35, and 09:05 at - 0500
    // becomes 14:05.
    void sceneDateTextsAreReadTolerantly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("east, whole hours") << "2015-03-07 09:05:00 + 0100" << "2015-03-07 08:05:00 +0000";
        QTest::newRow("west") << "2015-03-07 09:05:00 - 0500" << "2015-03-07 14:05:00 +0000";
        QTest::newRow("half an hour") << "2015-03-07 09:05:00 + 0530" << "2015-03-07 03:35:00 +0000";
        QTest::newRow("no blanks") << "2015-03-07 09:05:00+0100" << "2015-03-07 08:05:00 +0000";
        QTest::newRow("at UTC") << "2015-03-07 09:05:00 - 0000" << "2015-03-07 09:05:00 +0000";
        // Subtracting two hours from 00:30 crosses both the day and the month: 1 March becomes 28
        // February, as 2015 is no leap year.
        QTest::newRow("over midnight") << "2015-03-01 00:30:00 + 0200" << "2015-02-28 22:30:00 +0000";
        QTest::newRow("no offset is local") << "2015-03-07 09:05:00" << storedLocal(2015, 3, 7, 9, 5);
    }

    // Calls the window's slot directly, since clicks could not produce these spellings. The local
    // variable "stored" hides the helper of that name, which is why the helper is called with its
    // namespace.
    void sceneDateTextsAreReadTolerantly()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        showHidden(Project, ProjectKind);
        m_window->ReviewDataChangedForField(QStringLiteral("start_dt"), text);
        QCOMPARE(WritesFixture::stored(QStringLiteral("aiprojects"), Project, QStringLiteral("start_dt")), stored);
    }

    // Most codes arrive as text and the level as a number. The expected value is text in both
    // cases because that is what stored() returns.
    void pickerCodesAreStored_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("flag on") << "flagged" << QVariant("1") << "1";
        QTest::newRow("flag off") << "flagged" << QVariant("0") << "0";
        QTest::newRow("meeting") << "category" << QVariant("2") << "2";
        QTest::newRow("red") << "status" << QVariant("2") << "2";
        QTest::newRow("completed") << "runstatus" << QVariant("3") << "3";
        QTest::newRow("high priority") << "task_priority" << QVariant("3") << "3";
        QTest::newRow("decision") << "task_type" << QVariant("2") << "2";
        QTest::newRow("level as a number") << "protectionlevel" << QVariant(3) << "3";
        QTest::newRow("level 0") << "protectionlevel" << QVariant(0) << "0";
    }

    void pickerCodesAreStored()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        showHidden(Project, ProjectKind);
        m_window->ReviewDataChangedForField(key, value);
        QCOMPARE(WritesFixture::stored(QStringLiteral("aiprojects"), Project, key), stored);
        // Holds for the rows that store 0 as well: setting a code to 0 is logged as a change like
        // any other.
        QCOMPARE(changesLogged(), 1);
        // The summary follows the stored value.
        if (key == QLatin1String("category"))
            QCOMPARE(fieldText("framedTextInputFolderType"), QStringLiteral("Meeting (Green, Active)"));
    }

    // Each pick is stored once, as the picker's code for it, and the
    // summary follows the stored value.
    void pickedCodesAreStoredOnce_data()
    {
        // The segment number is at once the position clicked and the code expected in the
        // database: the third segment of segmentGrid, index 2, stores category 2, a meeting.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("summary");
        const QString type = QStringLiteral("framedTextInputFolderType");
        const QString settings = QStringLiteral("framedTextInputDefaultItemSettings");
        QTest::newRow("meeting") << type << "xaqmlfoldertypepicker" << "segmentGrid" << 2 << "category"
                                 << "folderTypeString" << "Meeting (Green, Active)";
        QTest::newRow("red") << type << "xaqmlfoldertypepicker" << "segmentTrafficLightGrid" << 2 << "status"
                             << "folderTrafficLightString" << "Project (Red, Active)";
        QTest::newRow("completed") << type << "xaqmlfoldertypepicker" << "segmentActivityGrid" << 3 << "runstatus"
                                   << "folderActivityString" << "Project (Green, Completed)";
        QTest::newRow("high priority") << settings << "xaqmlfoldersettingspicker" << "segmentDefaultItemPriorityGrid"
                                       << 3 << "task_priority" << "folderDefaultItemPriorityString"
                                       << "High Priority Action L0";
        QTest::newRow("decision") << settings << "xaqmlfoldersettingspicker" << "segmentDefaultItemTypeGrid" << 2
                                  << "task_type" << "folderDefaultItemTypeString" << "Low Priority Decision L0";
        QTest::newRow("level 2") << settings << "xaqmlfoldersettingspicker" << "segmentDefaultItemSecurityGrid" << 2
                                 << "protectionlevel" << "folderDefaultItemSecurityLevel" << "Low Priority Action L2";
    }

    void pickedCodesAreStoredOnce()
    {
        QFETCH(QString, field);
        QFETCH(QString, picker);
        QFETCH(QString, grid);
        QFETCH(int, segment);
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, summary);
        show(Project, ProjectKind);
        click(part(qPrintable(field)));
        QQuickItem *shown = part(qPrintable(picker));
        QVERIFY(shown->isVisible());
        // The grid is searched for inside the picker that was opened, and clickSegment() fails if
        // it is not visible.
        clickSegment(descendantNamed(shown, grid), segment);
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, key), QString::number(segment));
        QCOMPARE(shown->property(qPrintable(code)).toString(), QString::number(segment));
        // The picker's own property changes with the click too; a single log row shows that this
        // does not send the value a second time.
        QCOMPARE(changesLogged(), 1);
        QCOMPARE(fieldText(field), summary);
    }

    // Switching off stores "0" and not NULL, unlike the date switch, and counts as a second
    // change.
    void flagSwitchStoresTheFlag()
    {
        show(Project, ProjectKind);
        click(part("framedTextInputFolderType"));
        QQuickItem *picker = part("xaqmlfoldertypepicker");
        QCOMPARE(picker->property("folderFlagged").toBool(), false);
        // The date picker has a switch with the same object name, so the search starts at the type
        // picker.
        click(descendantNamed(picker, QStringLiteral("timePickerOnOffSwitch")));
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, QStringLiteral("flagged")), QStringLiteral("1"));
        QCOMPARE(fieldText("framedTextInputFolderType"), QStringLiteral("Flagged Project (Green, Active)"));
        QCOMPARE(picker->property("folderFlagged").toBool(), true);
        click(descendantNamed(picker, QStringLiteral("timePickerOnOffSwitch")));
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, QStringLiteral("flagged")), QStringLiteral("0"));
        QCOMPARE(changesLogged(), 2);
        QCOMPARE(fieldText("framedTextInputFolderType"), QStringLiteral("Project (Green, Active)"));
    }

    // Stored while another field was active, the codes reach the type picker
    // when its field is activated again: all four of them.
    void typePickerShowsTheStoredCodesAgain()
    {
        show(Project, ProjectKind);
        // Another field is made active first, so the type picker is closed while the codes change
        // and must load them when it opens.
        click(part("framedTextInputDefaultRACI_A"));
        m_window->ReviewDataChangedForField(QStringLiteral("runstatus"), QStringLiteral("2"));
        m_window->ReviewDataChangedForField(QStringLiteral("status"), QStringLiteral("1"));
        m_window->ReviewDataChangedForField(QStringLiteral("category"), QStringLiteral("1"));
        click(part("framedTextInputFolderType"));
        QQuickItem *picker = part("xaqmlfoldertypepicker");
        // The three codes differ from the defaults: runstatus 2, status 1 and category 1 give
        // "Folder (Yellow, Cancelled)". No flag was stored, so the summary does not begin with
        // "Flagged".
        QCOMPARE(picker->property("folderActivityString").toString(), QStringLiteral("2"));
        QCOMPARE(picker->property("folderTrafficLightString").toString(), QStringLiteral("1"));
        QCOMPARE(picker->property("folderTypeString").toString(), QStringLiteral("1"));
        QCOMPARE(fieldText("framedTextInputFolderType"), QStringLiteral("Folder (Yellow, Cancelled)"));
    }

    // A refused pick leaves the picker on the stored value.
    void refusedPickShowsTheStoredValue()
    {
        // Has to exist before the refusal, so that the message lands in its list instead of in a
        // dialog on screen.
        FakeDialogPresenter dialogs;
        show(ProtectedProject, ProjectKind);
        click(part("framedTextInputDefaultItemSettings"));
        QQuickItem *picker = part("xaqmlfoldersettingspicker");
        clickSegment(descendantNamed(picker, QStringLiteral("segmentDefaultItemPriorityGrid")), 2);
        QTRY_COMPARE(dialogs.messageTexts.size(), 1);
        // The click chose 2, but the column is still NULL, which the picker shows as 0.
        QCOMPARE(picker->property("folderDefaultItemPriorityString").toString(), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("aiprojects"), ProtectedProject, QStringLiteral("task_priority")),
                 QStringLiteral("<null>"));
        QCOMPARE(changesLogged(), 0);
        takeRefusalWarning();
    }

    // Each row breaks one rule: a level must be a whole number from 0 to 5, a code must be one its
    // field knows, and a date must exist in the calendar. The last two rows send valid values to
    // projects that may not be changed.
    void badValuesAreRefused_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("level above 5") << Project << "protectionlevel" << QVariant(7) << "This value cannot be stored.";
        QTest::newRow("level not whole") << Project << "protectionlevel" << QVariant(2.5)
                                         << "This value cannot be stored.";
        QTest::newRow("level not a number") << Project << "protectionlevel" << QVariant("high")
                                            << "This value cannot be stored.";
        QTest::newRow("negative level") << Project << "protectionlevel" << QVariant(-1)
                                        << "This value cannot be stored.";
        QTest::newRow("unknown type code") << Project << "category" << QVariant("3") << "This value cannot be stored.";
        QTest::newRow("flag text") << Project << "flagged" << QVariant("yes") << "This value cannot be stored.";
        QTest::newRow("day that does not exist") << Project << "start_dt" << QVariant("2015-02-31 09:00:00 + 0100")
                                                 << "This value cannot be stored.";
        QTest::newRow("date with a statement") << Project << "end_dt"
                                               << QVariant("2015-03-07 09:05:00'; drop table aiitems; --")
                                               << "This value cannot be stored.";
        QTest::newRow("read-only shared project") << SharedProject << "category" << QVariant("1")
                                                  << "This is a Shared Project. The Project Owner has allowed you to "
                                                     "read, but not to change it.";
        QTest::newRow("protected above the level") << ProtectedProject << "runstatus" << QVariant("1")
                                                   << "This project is protected above the level you are authorized "
                                                      "for. Authorize with the password of its level to change it.";
    }

    void badValuesAreRefused()
    {
        QFETCH(QString, uid);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        FakeDialogPresenter dialogs;
        // The shared project is opened as kind "P" as well, because the shared tab offers no such
        // field and would reject the key before the project's rights are looked at.
        show(uid, ProjectKind);
        // Compared with the value found beforehand, so the check works for NULL and for a filled
        // column alike.
        const QString before = stored(QStringLiteral("aiprojects"), uid, key);
        m_window->ReviewDataChangedForField(key, value);
        // The whole list is compared, so a second message for the same refusal would fail. The
        // wait allows for a message that comes after the call has returned.
        QTRY_COMPARE(dialogs.messageTexts, QStringList{message});
        QCOMPARE(stored(QStringLiteral("aiprojects"), uid, key), before);
        QCOMPARE(changesLogged(), 0);
        // Queries the table that one of the date texts asks to drop, to see that the text was not
        // run.
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), 0);
        takeRefusalWarning();
    }

    // These keys are wrong rather than their values. The key names the column to write, so a real
    // column without a field must be turned away just like a text with SQL in it.
    void onlyTheTabsFieldsAreTaken_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("a project column no field shows") << Project << "P" << "name";
        QTest::newRow("a context field for a project") << Project << "P" << "adr_email";
        QTest::newRow("a project field for a context") << Context << "C" << "category";
        QTest::newRow("a context column no field shows") << Context << "C" << "subject";
        QTest::newRow("a column with a statement") << Context << "C" << "subject='x' where 1=1; --";
        QTest::newRow("a shared project") << SharedProject << "S" << "category";
    }

    // No dialog is expected here, in contrast to a refused value: the key comes from the scene and
    // not from the user, so a warning is all that appears.
    void onlyTheTabsFieldsAreTaken()
    {
        QFETCH(QString, uid);
        QFETCH(QString, kind);
        QFETCH(QString, key);
        showHidden(uid, kind);
        m_window->ReviewDataChangedForField(key, QStringLiteral("1"));
        QCOMPARE(changesLogged(), 0);
        QCOMPARE(stored(QStringLiteral("aiprojects"), Project, QStringLiteral("name")), QStringLiteral("Garden"));
        QCOMPARE(stored(QStringLiteral("aicontexts"), Context, QStringLiteral("subject")), QStringLiteral("Home"));
        // Taking the list also empties it for cleanup(). The window was not shown, so there is no
        // raise() message to remove before counting.
        const QStringList warnings = SceneWarnings::take();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().contains(QStringLiteral("no field")), qPrintable(warnings.constFirst()));
    }

    // Clicking a person in the address book must create exactly one link, in the role of the
    // active field. The query leaves out links marked as deleted and accepts NULL as not deleted.
    void linkingAPersonShowsTheirName()
    {
        show(Project, ProjectKind);
        click(part("framedTextInputDefaultRACI_C"));
        QQuickItem *picker = part("xaqmladdressbookpicker");
        // The rows of the list may appear some time after the picker opens, so the test waits for
        // the name before clicking it.
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Ann")));
        click(rowNamed(picker, QStringLiteral("Ann")));
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojectcontext where projectuid=? and contextuid=? "
                                          "and type='C' and (deleted_flag=0 or deleted_flag is null)"),
                           {Project, Person}),
                 1);
        QCOMPARE(fieldText("framedTextInputDefaultRACI_C"), QStringLiteral("Ann"));
        // The link has type 'C', so the field for the other role must stay empty.
        QCOMPARE(fieldText("framedTextInputDefaultRACI_R"), QString());
    }

    // The list can still be opened and read, but a click on a row creates no link. The refusal
    // gives no scene warning either, since none is taken here and cleanup() would fail on it.
    void sharedProjectListsPeopleUnchangeable()
    {
        QVERIFY(setProject(SharedProject, QStringLiteral("type"), QStringLiteral("P")));
        show(SharedProject, ProjectKind);
        click(part("framedTextInputDefaultRACI_R"));
        QQuickItem *picker = part("xaqmladdressbookpicker");
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Ann")));
        click(rowNamed(picker, QStringLiteral("Ann")));
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojectcontext")), 0);
        QCOMPARE(changesLogged(), 0);
    }

    // Each column gets its own text, v0 to v9, so two fields exchanged by mistake would show up.
    // Filling the ten fields must not be logged as typing.
    void contextShowsItsFields()
    {
        for (int i = 0; i < int(std::size(ContextColumnNames)); ++i)
            QVERIFY(setContext(Context, QLatin1String(ContextColumnNames[i]), QStringLiteral("v%1").arg(i)));
        show(Context, ContextKind);
        for (int i = 0; i < int(std::size(ContextFieldNames)); ++i)
            QCOMPARE(fieldText(ContextFieldNames[i]), QStringLiteral("v%1").arg(i));
        QCOMPARE(changesLogged(), 0);
    }

    // Loading sets the text of a field that has the focus, which looks much like typing. Were it
    // stored, one context's text would end up in another, so each context holds texts that carry
    // its own uid.
    void loadingContextsWritesNothing()
    {
        QStringList uids;
        for (int i = 0; i < 10; ++i) {
            const QString uid = QStringLiteral("C-%1").arg(i);
            QVERIFY(insertContext(TestDatabase::master(), uid, QStringLiteral("Place %1").arg(i)));
            for (const char *column : ContextColumnNames)
                QVERIFY(setContext(uid, QLatin1String(column), QStringLiteral("%1 of %2").arg(QLatin1String(column), uid)));
            uids << uid;
        }
        show(uids.constFirst(), ContextKind);
        // The user is in a field while the next context comes.
        clickText("framedTextContextContactEmail");
        // Starts with the context already on show, so loading the same entry again is covered too,
        // and ends with C-9.
        for (const QString &uid : qAsConst(uids))
            m_window->displayItem(uid, ContextKind);
        QCOMPARE(fieldText("framedTextContextContactEmail"), QStringLiteral("adr_email of C-9"));
        QCOMPARE(changesLogged(), 0);
        for (const QString &uid : qAsConst(uids))
            QCOMPARE(stored(QStringLiteral("aicontexts"), uid, QStringLiteral("adr_email")),
                     QStringLiteral("adr_email of ") + uid);
    }

    // One row for each field, named after its column. The number is an index into both name
    // arrays.
    void typingStoresEachChange_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < int(std::size(ContextFieldNames)); ++i)
            QTest::newRow(ContextColumnNames[i]) << i;
    }

    void typingStoresEachChange()
    {
        QFETCH(int, field);
        const QString name = QLatin1String(ContextColumnNames[field]);
        QVERIFY(setContext(Context, name, QStringLiteral("ab")));
        show(Context, ContextKind);
        clickText(ContextFieldNames[field]);
        // The click puts the cursor somewhere in the text; End moves it behind "ab" so that the
        // new letters are appended.
        QTest::keyClick(m_window->view(), Qt::Key_End);
        typeText("cd");
        QCOMPARE(stored(QStringLiteral("aicontexts"), Context, name), QStringLiteral("abcd"));
        // Two keys give two log rows: the text is stored with every key and not when the field is
        // left.
        QCOMPARE(column(QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog")),
                 (QStringList{QStringLiteral("UPDATE aicontexts ") + Context, QStringLiteral("UPDATE aicontexts ") + Context}));
        QTest::keyClick(m_window->view(), Qt::Key_Backspace);
        QCOMPARE(stored(QStringLiteral("aicontexts"), Context, name), QStringLiteral("abc"));
        // Backspace is a change as well and adds the third row: "abcd" becomes "abc".
        QCOMPARE(changesLogged(), 3);
        QCOMPARE(fieldText(ContextFieldNames[field]), QStringLiteral("abc"));
    }

    // The zip column is filled to its limit of 10 characters, so a single key makes 11. The text
    // must be refused as a whole and not cut, and the field has to return to the stored text.
    void tooLongTextIsRefusedAndShownAsStored()
    {
        FakeDialogPresenter dialogs;
        const QString full(10, QLatin1Char('1'));
        QVERIFY(setContext(Context, QStringLiteral("location_zip"), full));
        show(Context, ContextKind);
        clickText("framedTextContextLocationZIP");
        QTest::keyClick(m_window->view(), Qt::Key_End);
        typeText("2");
        QTRY_COMPARE(dialogs.messageTexts, QStringList{QStringLiteral("At most 10 characters fit here.")});
        QCOMPARE(stored(QStringLiteral("aicontexts"), Context, QStringLiteral("location_zip")), full);
        QCOMPARE(fieldText("framedTextContextLocationZIP"), full);
        QCOMPARE(changesLogged(), 0);
        takeRefusalWarning();
    }

    // Starts at index 8 so that two Tabs pass the end: 8 to 9, then 9 to 0. Going back from 0
    // leads to 9 again.
    void tabWalksTheContextFieldsInARing()
    {
        show(Context, ContextKind);
        const QStringList names = contextFieldNames();
        clickText(ContextFieldNames[8]);
        QTest::keyClick(m_window->view(), Qt::Key_Tab);
        QCOMPARE(activeFields(names), QStringList{names.at(9)});
        QTest::keyClick(m_window->view(), Qt::Key_Tab);
        QCOMPARE(activeFields(names), QStringList{names.at(0)});
        QCOMPARE(root()->property("activeInputFieldID").toInt(), 0);
        // Qt reports Shift and Tab together as Key_Backtab, so the test sends that key with the
        // modifier.
        QTest::keyClick(m_window->view(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(activeFields(names), QStringList{names.at(9)});
        QCOMPARE(root()->property("activeInputFieldID").toInt(), 9);
        // The field reached takes the typing.
        typeText("X");
        QCOMPARE(stored(QStringLiteral("aicontexts"), Context, QStringLiteral("location_country")), QStringLiteral("X"));
        QCOMPARE(changesLogged(), 1);
    }

    // Street, city and country make up the search, joined by commas. The zip and the name are
    // stored too, so that the expected address proves they are left out.
    void openMapSearchesTheStoredPlace()
    {
        OpenedUrls opened;
        const QStringList values = {QStringLiteral("Main Street 1"), QStringLiteral("Springfield"), QStringLiteral("USA"),
                                    QStringLiteral("12345"), QStringLiteral("Office")};
        const QStringList columns = {QStringLiteral("location_street"), QStringLiteral("location_city"),
                                     QStringLiteral("location_country"), QStringLiteral("location_zip"),
                                     QStringLiteral("location_name")};
        for (int i = 0; i < values.size(); ++i)
            QVERIFY(setContext(Context, columns.at(i), values.at(i)));
        show(Context, ContextKind);
        QQuickItem *button = part("loadInBrowserRect");
        // Press and release are sent separately because this button opens the map on release; the
        // press merely changes its colour.
        QTest::mousePress(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre(button));
        QCOMPARE(button->property("color").value<QColor>(), QColor(Qt::white));
        QVERIFY(opened.urls.isEmpty());
        QTest::mouseRelease(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre(button));
        QCOMPARE(button->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(opened.urls.size(), 1);
        // Compared in fully encoded form, since a decoded text would hide whether the blanks were
        // sent as %20.
        QCOMPARE(opened.urls.constFirst().toString(QUrl::FullyEncoded),
                 MapSearch + QStringLiteral("Main%20Street%201,Springfield,USA"));
    }

    // The parts contain characters that have a meaning in an address. The comma in "x,y" becomes
    // %2C while the separating commas stay plain, and the country that is not set leaves a
    // trailing comma.
    void openMapEncodesEachPart()
    {
        OpenedUrls opened;
        QVERIFY(setContext(Context, QStringLiteral("location_street"), QStringLiteral("A&B#1")));
        QVERIFY(setContext(Context, QStringLiteral("location_city"), QStringLiteral("x,y")));
        show(Context, ContextKind);
        click(part("loadInBrowserRect"));
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.constFirst().toString(QUrl::FullyEncoded), MapSearch + QStringLiteral("A%26B%231,x%2Cy,"));
    }

    // Unlike the map button, this one opens the page on press, so the address is already there
    // before the release. The path and scheme are checked, the host is not.
    void manageSharedProjectsOpensOnPress()
    {
        OpenedUrls opened;
        show(SharedProject, QStringLiteral("S"));
        QQuickItem *button = part("loadSharingInBrowserRect");
        QTest::mousePress(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre(button));
        QCOMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls.constFirst().scheme(), QStringLiteral("https"));
        QCOMPARE(opened.urls.constFirst().path(), QStringLiteral("/manage"));
        // Released elsewhere, the button is itself again and nothing more opens.
        QTest::mouseRelease(m_window->view(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 400));
        QCOMPARE(button->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(opened.urls.size(), 1);
    }

    // Covers Escape with the focus in a text field too, where the field must not swallow the key.
    void escapeAndTheCloseButtonHideTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("Escape on a project") << "P" << false;
        QTest::newRow("Escape in a context field") << "C" << false;
        QTest::newRow("close button") << "C" << true;
    }

    void escapeAndTheCloseButtonHideTheWindow()
    {
        QFETCH(QString, kind);
        QFETCH(bool, closeButton);
        show(kind == ContextKind ? Context : Project, kind);
        if (kind == ContextKind)
            clickText("framedTextContextContactPhone");
        if (closeButton)
            click(part("titlebarCloseFrame"));
        else
            QTest::keyClick(m_window->view(), Qt::Key_Escape);
        QVERIFY(!m_window->isVisible());
        // Leaving through Escape or the close button must not store the field that had the focus.
        QCOMPARE(changesLogged(), 0);
    }

    // The positions are relative to the window. The window follows the pointer, so the same
    // position reported again means that the pointer has moved on by another (30, 20), and the
    // distance doubles to (60, 40).
    void titleBarMovesTheWindow()
    {
        show(Project, ProjectKind);
        const QPoint start = m_window->pos();
        m_window->startMoveTrigger(100, 8);
        m_window->moveTrigger(130, 28);
        QCOMPARE(m_window->pos(), start + QPoint(30, 20));
        m_window->moveTrigger(130, 28);
        QCOMPARE(m_window->pos(), start + QPoint(60, 40));
    }

private:
    // Creates the window on first use, so a test can seed the database beforehand. Later calls in
    // the same test return the same window, and cleanup() drops it. The model stays owned by the
    // test.
    void makeWindow()
    {
        if (m_window)
            return;
        m_window = std::make_unique<AICollectionDetailsInspector>(&m_globals);
        m_window->setModel(m_model.get());
    }

    // The entry loaded, the window hidden: for what the window stores.
    void showHidden(const QString &uid, const QString &kind)
    {
        makeWindow();
        m_window->displayItem(uid, kind);
        QVERIFY(root());
    }

    // The entry shown in the active window, drawn.
    void show(const QString &uid, const QString &kind)
    {
        showHidden(uid, kind);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window->view()));
        QTRY_COMPARE(root()->property("windowGotFocus").toString(), QStringLiteral("1"));
        // Grabbing the window renders the scene at once, so the items have their final places
        // before a click is aimed at them. The picture itself is not used.
        m_window->view()->grabWindow();
    }

    // Needs a window, so makeWindow() must have run; the same goes for the helpers below that
    // search from the root.
    QQuickItem *root() const { return m_window->view()->rootObject(); }
    QQuickItem *part(const char *name) const { return descendantNamed(root(), QString::fromLatin1(name)); }

    // The item found is used without a check, so the name must exist in the scene.
    QString fieldText(const QString &name) const
    {
        return descendantNamed(root(), name)->property("text").toString();
    }

    static QStringList projectFieldNames()
    {
        return {QStringLiteral("framedTextInputFolderType"),          QStringLiteral("framedTextInputStartDate"),
                QStringLiteral("framedTextInputDueDate"),             QStringLiteral("framedTextInputDefaultItemSettings"),
                QStringLiteral("framedTextInputDefaultContext"),      QStringLiteral("framedTextInputDefaultRACI_R"),
                QStringLiteral("framedTextInputDefaultRACI_A"),       QStringLiteral("framedTextInputDefaultRACI_C"),
                QStringLiteral("framedTextInputDefaultRACI_I")};
    }

    // Turns the array into a list so that both kinds of tab can be handed to activeFields().
    static QStringList contextFieldNames()
    {
        QStringList names;
        for (const char *name : ContextFieldNames)
            names << QLatin1String(name);
        return names;
    }

    // The fields whose frame shows them active.
    QStringList activeFields(const QStringList &names) const
    {
        QStringList active;
        for (const QString &name : names) {
            // The highlight is the fill colour of the item named "content" in each field. If the
            // scene's colour for an active field changes, this value must change with it, or no
            // field will count as active.
            QQuickItem *frame = descendantNamed(descendantNamed(root(), name), QStringLiteral("content"));
            if (frame->property("color").value<QColor>() == QColor("#222222"))
                active << name;
        }
        return active;
    }

    // Searches by the text shown, as the rows of a list have no names of their own in these tests.
    // Hidden items are passed over, and null for "not there yet" lets the caller poll.
    static QQuickItem *rowNamed(QQuickItem *picker, const QString &name)
    {
        for (QQuickItem *item : descendantItems(picker)) {
            if (item->property("text").toString() == name && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // Mouse events are sent in the view's coordinates, which are those of the scene, so the centre
    // is mapped from the item's own.
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Fails on a missing or hidden item. QVERIFY returns without a value, so helpers that use it
    // have to be void.
    void click(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        // A framed field's own height is its frame's.
        QQuickItem *frame = descendantNamed(item, QStringLiteral("content"));
        QTest::mouseClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre(frame ? frame : item));
    }

    // Aims at the middle of a cell in the first row, counting from 0: with cells 60 wide, segment
    // 2 is clicked at x = 150.
    void clickSegment(QQuickItem *grid, int segment)
    {
        QVERIFY(grid && grid->isVisible());
        const qreal width = grid->property("cellWidth").toReal();
        const QPointF at(width * (segment + 0.5), grid->property("cellHeight").toReal() / 2);
        QTest::mouseClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, grid->mapToScene(at).toPoint());
    }

    // A click into a field's text box, where typing goes.
    void clickText(const char *field)
    {
        QQuickItem *input = descendantNamed(part(field), QStringLiteral("textField"));
        QVERIFY(input);
        QTest::mouseClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre(input));
        QTRY_VERIFY(input->hasActiveFocus());
    }

    // Sends one key press for each character, which is why the log counts in the typing tests
    // equal the number of characters.
    void typeText(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(m_window->view(), *c);
    }

    // To be called after each refusal. It expects exactly one warning about a value that was not
    // stored, and it empties the list so that cleanup() does not fail on that warning.
    void takeRefusalWarning()
    {
        QStringList warnings = SceneWarnings::take();
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.constFirst().contains(QStringLiteral("was not stored")), qPrintable(warnings.constFirst()));
    }

    // Members are destroyed in reverse order, so the window goes before the model and the globals,
    // whose addresses it was given. Keep it declared after them.
    XAGlobalsHandler m_globals;
    std::unique_ptr<ActionModel> m_model;
    std::unique_ptr<AICollectionDetailsInspector> m_window;
    // Receives the return value of the scene's function in summaryWithoutALevelEndsInL().
    QVariant m_answer;
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it.
QUORVANE_TEST_MAIN(TestAICollectionDetailsInspector)
#include "tst_aicollectiondetailsinspector.moc"
