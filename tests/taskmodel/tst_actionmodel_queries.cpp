/*
 * Checks what ActionModel answers about projects, contexts, attachments and whole views, and also
 * the small helpers around it: DataObject, UndoRedoObject and the note and template functions of
 * XADBHelper. A database test opens a fresh fixture, adjusts a few rows by SQL, builds a model
 * over the master connection and compares its answers with fixed values. Settings are cleared
 * before each run and the master is closed after it, so no run depends on an earlier one. The
 * remaining tests work on plain objects or files and open no database.
 */
#include "actionmodel.h"
#include "sqlrunner.h"
#include "dataobject.h"
#include "taskfixture.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "startupvalues.h"
#include "undoredoobject.h"
#include "viewcase.h"
#include "xadbhelper.h"

#include <QSettings>
#include <QTextDocument>
#include <QSignalSpy>

using namespace TaskFixture;

// Qt Test pairs each slot with the _data slot of the same name and calls init() and cleanup()
// around every data row, so each backend or case starts with cleared settings and its own
// database.
class TestActionModelQueries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void projectNamesForViewsAndFilters_data();
    void projectNamesForViewsAndFilters();
    void projectAndContextFields_data();
    void projectAndContextFields();
    void contextLinksByRole_data();
    void contextLinksByRole();
    void attachmentsBecomeDataObjects_data();
    void attachmentsBecomeDataObjects();
    void modelWideLists_data();
    void modelWideLists();
    void modelWideListsFollowTheRowsAndTheData_data();
    void modelWideListsFollowTheRowsAndTheData();
    void dataObjectPreviewKinds_data();
    void dataObjectPreviewKinds();
    void dataObjectSignalsOnlyOnChange();
    void undoRecordKeepsItsValues();
    void noteConversions();
    void plainNotesReadAsTheDocumentReadsThem_data();
    void plainNotesReadAsTheDocumentReadsThem();
    void templatePathsFollowTheLanguage_data();
    void templatePathsFollowTheLanguage();
};

// Without this, the appLanguage value stored by one row of templatePathsFollowTheLanguage would
// still be there for the next test.
void TestActionModelQueries::init()
{
    QSettings().clear();
}

// Also runs when a check fails, since QVERIFY and QCOMPARE only return from the test function, and
// after tests that never opened a master, such as noteConversions.
void TestActionModelQueries::cleanup()
{
    TestDatabase::closeMaster();
}

namespace {
// The fixture is built only if the database opened; callers wrap the result in QVERIFY, so a
// failure in either step ends the test before a model is made.
bool openFixture(const QString &backend)
{
    return TestDatabase::openFreshMaster(backend) && buildViewFixture(TestDatabase::master());
}

// Only the search text and the scope context vary; all other arguments are fixed. The model reads
// through the master connection, so openFixture() must have succeeded first, and the caller's
// pointer must go out of scope before cleanup() closes that connection.
std::unique_ptr<ActionModel> plainModel(const QString &search = QString(), const QString &scopeContext = QString())
{
    return std::make_unique<ActionModel>(TestDatabase::master(), QString(), 0, search, QDateTime(), QDateTime(), 7, 1,
                                         0, QString(), scopeContext, 0, 3, 0, 7, -1, -1, 0, true);
}
} // namespace

void TestActionModelQueries::projectNamesForViewsAndFilters_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("scopeContext");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    // Internal views have fixed names that differ between the short and the long form, while a
    // stored project such as P-ALPHA answers with its own name for both.
    QTest::newRow("next steps") << "" << "" << "INTERNAL REVIEW NEXT STEPS" << "Next Steps" << "Next Actions";
    QTest::newRow("dashboard") << "" << "" << "INTERNAL PROJECT DASHBOARD" << "Dashboard" << "Project Dashboard";
    QTest::newRow("project as stored") << "" << "" << "P-ALPHA" << "Alpha" << "Alpha";
    QTest::newRow("unknown project") << "" << "" << "P-NONE" << "" << "";
    // A search replaces both names, even for the inbox. A context filter, in the next row,
    // replaces only the short one and leaves the long name as Inbox.
    QTest::newRow("search view") << "x" << "" << "GLOBAL INBOX" << "Search Results" << "Search Results";
    QTest::newRow("context filter") << "" << "C-OFFICE" << "GLOBAL INBOX" << "Filtered by Context" << "Inbox";
}

// The data rows hold no backend column, so the fixture is opened on SQLite alone. The unknown
// project expects an empty name; QString compares null and empty as equal, so either would pass.
void TestActionModelQueries::projectNamesForViewsAndFilters()
{
    QFETCH(QString, search);
    QFETCH(QString, scopeContext);
    QFETCH(QString, uid);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    QVERIFY(openFixture(QString::fromLatin1(TestDatabase::SQLite)));
    const auto model = plainModel(search, scopeContext);
    QCOMPARE(model->getProjectNameForProjectUID(uid, true), shortName);
    QCOMPARE(model->getProjectNameForProjectUID(uid, false), longName);
}

void TestActionModelQueries::projectAndContextFields_data()
{
    TestDatabase::addBackendRows();
}

// Writes unusual values into two projects and then reads each field back through its own getter,
// next to internal views and unknown uids that have no row to read. The updates must come before
// plainModel(), so that the model never sees the earlier values.
void TestActionModelQueries::projectAndContextFields()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openFixture(backend));
    QSqlDatabase db = TestDatabase::master();
    // Out-of-range and null input for one project: the priority of 10 must read as "0" and the
    // null status as 0, while P-BETA below keeps its ordinary 3 and 2.
    QVERIFY(exec(db, QStringLiteral("update aiprojects set task_priority=10, status=null, informonprogress='x', "
                                    "publish_flag='1' where uid='P-ALPHA'")));
    QVERIFY(exec(db, QStringLiteral("update aiprojects set task_priority=3, status=2 where uid='P-BETA'")));
    // Two shapes of access type: the nine-character one must answer with its final character, "4",
    // and the short OWN must answer "2". P-DELTA gets no member here and is expected to give an
    // empty string.
    QVERIFY(exec(db, QStringLiteral("insert into aisyncmembers (uid, accesstype, accessuid) values "
                                    "('M1', 'ABCDEFGH4', 'P-ALPHA'), ('M2', 'OWN', 'P-BETA')")));
    const auto model = plainModel();
    QCOMPARE(model->getDefaultTaskPriorityForProjectUID(QStringLiteral("P-ALPHA")), QStringLiteral("0"));
    QCOMPARE(model->getDefaultTaskPriorityForProjectUID(QStringLiteral("P-BETA")), QStringLiteral("3"));
    QCOMPARE(model->getProjectStatusForProjectUID(QStringLiteral("P-ALPHA")), 0);
    QCOMPARE(model->getProjectStatusForProjectUID(QStringLiteral("P-BETA")), 2);
    // An internal view has no status of its own and answers -1, which stays distinct from the 0
    // given for a null status.
    QCOMPARE(model->getProjectStatusForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY")), -1);
    QCOMPARE(model->getProjectPublishFlagForProjectUID(QStringLiteral("P-ALPHA")), 1);
    // This test sets the publish flag for P-ALPHA only; the other project and the inbox must
    // answer -1, not 0.
    QCOMPARE(model->getProjectPublishFlagForProjectUID(QStringLiteral("P-BETA")), -1);
    QCOMPARE(model->getProjectPublishFlagForProjectUID(QStringLiteral("GLOBAL INBOX")), -1);
    QCOMPARE(model->getProjectShareTypeForProjectUID(QStringLiteral("P-ALPHA")), QStringLiteral("S"));
    // An unknown project falls back to "P" and raises no error, while an internal view has its own
    // code, "I".
    QCOMPARE(model->getProjectShareTypeForProjectUID(QStringLiteral("P-NONE")), QStringLiteral("P"));
    QCOMPARE(model->getProjectShareTypeForProjectUID(QStringLiteral("INTERNAL REVIEW TODAY")), QStringLiteral("I"));
    QCOMPARE(model->getSyncAccessTypeForProjectUID(QStringLiteral("P-ALPHA")), QStringLiteral("4"));
    QCOMPARE(model->getSyncAccessTypeForProjectUID(QStringLiteral("P-BETA")), QStringLiteral("2"));
    QCOMPARE(model->getSyncAccessTypeForProjectUID(QStringLiteral("P-DELTA")), QString());
    // Internal view uids count as existing projects, so a false result means the uid is neither
    // internal nor stored.
    QVERIFY(model->projectExists(QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY")));
    QVERIFY(model->projectExists(QStringLiteral("P-GAMMA")));
    QVERIFY(!model->projectExists(QStringLiteral("P-NONE")));
    QCOMPARE(model->getSubprojectsUIDListForProjectUID(QStringLiteral("P-ALPHA"), true), QStringList{"P-BETA"});
    QCOMPARE(model->getSubcontextsUIDListForContextUID(QStringLiteral("C-OFFICE"), false), QStringList{"C-DESK"});
    QCOMPARE(model->getContextNameForContextUID(QStringLiteral("C-DESK")), QStringLiteral("Desk"));
    QCOMPARE(model->getContextValueForContextUID(QStringLiteral("C-DESK"), QStringLiteral("subject")),
             QStringLiteral("Desk"));
    // The text starts with a valid column name but goes on with more SQL; the whole string must be
    // refused as a column, giving an empty value where "subject" alone gives Desk.
    QCOMPARE(model->getContextValueForContextUID(QStringLiteral("C-DESK"), QStringLiteral("subject from aicontexts --")),
             QString());
    // T-A1 has a subtask that is still open; T-A1a1, lower in the tree, must report no open ones.
    QVERIFY(model->hasSubtasks(QStringLiteral("T-A1")));
    QVERIFY(model->hasOpenSubtasks(QStringLiteral("T-A1")));
    QVERIFY(!model->hasOpenSubtasks(QStringLiteral("T-A1a1")));
    // Every section header shares one uid, so the project uid is what selects the section whose
    // tasks are listed.
    QCOMPARE(model->getSubtasksUIDListForTaskUID(QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("P-BETA")),
             QStringList{"T-B1"});
    QCOMPARE(model->getTasksUIDListForContextUID(QStringLiteral("C-OFFICE")).size(), 3);
    QCOMPARE(model->getDurationForUID(QStringLiteral("T-A2")), QStringLiteral("30"));
}

void TestActionModelQueries::contextLinksByRole_data()
{
    TestDatabase::addBackendRows();
}

// Adds a link with role X and a plain one to the Office and Anna links that T-A4 has from the
// fixture, then reads them through three getters that treat the role argument differently.
void TestActionModelQueries::contextLinksByRole()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openFixture(backend));
    QSqlDatabase db = TestDatabase::master();
    QVERIFY(insertContext(db, QStringLiteral("C-BEN"), QStringLiteral("Ben")));
    QVERIFY(linkContext(db, QStringLiteral("T-A4"), QStringLiteral("C-BEN"), QStringLiteral("X")));
    QVERIFY(linkContext(db, QStringLiteral("T-A4"), QStringLiteral("C-DESK")));
    const auto model = plainModel();
    const QString task = QStringLiteral("T-A4");
    // Here ALL covers the plain link and the known roles but leaves out X, and the order is by
    // role: R, then A, then plain. Ben appears only when X is asked for by name.
    QCOMPARE(model->getContextRACIUIDListForUID(task, QStringLiteral("ALL")),
             QList<QStringList>({{"C-OFFICE", "R", "Office"}, {"C-ANNA", "A", "Anna"}, {"C-DESK", "", "Desk"}}));
    QCOMPARE(model->getContextRACIUIDListForUID(task, QStringLiteral("X")),
             QList<QStringList>({{"C-BEN", "X", "Ben"}}));
    // For the uid list, ALL does include the X link, and the result is expected in uid order. An
    // empty role means plain links only.
    QCOMPARE(model->getContextUIDListForUID(task, QStringLiteral("ALL")),
             QStringList({"C-ANNA", "C-BEN", "C-DESK", "C-OFFICE"}));
    QCOMPARE(model->getContextUIDListForUID(task, QString()), QStringList{"C-DESK"});
    // The method returning names gives nothing for ALL, so callers have to ask it for one role at
    // a time.
    QCOMPARE(model->getContextsForUID(task, QStringLiteral("ALL")), QString());
    QCOMPARE(model->getContextsForUID(task, QStringLiteral("R")), QStringLiteral("Office"));
}

void TestActionModelQueries::attachmentsBecomeDataObjects_data()
{
    TestDatabase::addBackendRows();
}

// Name and icon are worked out from the link and the attachment type together. The four rows are
// chosen so that each ends in a different kind, and all belong to T-A1.
void TestActionModelQueries::attachmentsBecomeDataObjects()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openFixture(backend));
    QSqlDatabase db = TestDatabase::master();
    // A1 and A2 differ in the case of their extension: .JPG is described as a plain File, .jpg as
    // an Image. A4 has no extension at all and becomes Audio through its type.
    const QList<QStringList> rows = {{"A1", "/tmp/a.JPG", "FILE"},
                                     {"A2", "/tmp/b.jpg", "FILE"},
                                     {"A3", "https://example.org", "URL"},
                                     {"A4", "notes", "VoiceMemo"}};
    for (const QStringList &row : rows)
        QVERIFY(exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, 'T-A1', ?, ?)"),
                     {row.at(0), row.at(1), row.at(2)}));
    const auto model = plainModel();
    QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("T-A1")), 4);
    // With this flag the list holds one entry fewer than the count of four, so its size cannot
    // stand in for the attachment count.
    QCOMPARE(model->getAttachmentListForUID(QStringLiteral("T-A1"), true).size(), 3);
    QCOMPARE(model->getAttachmentLinkForUID(QStringLiteral("A3")), QStringLiteral("https://example.org"));
    // The caller owns the returned objects. Their texts are copied into strings and the objects
    // deleted before the comparison, because a failing QCOMPARE returns at once and would leak
    // them.
    const QList<DataObject *> objects = model->getAttachmentNameListForUID(QStringLiteral("T-A1"));
    QStringList described;
    for (DataObject *object : objects)
        described << object->uid() + QLatin1Char(' ') + object->name() + QLatin1Char(' ') + object->iconpath();
    qDeleteAll(objects);
    QCOMPARE(described, QStringList({"A1 File qrc:/QMLUI/Map/pics/770-paperclip20px.png",
                                     "A2 Image qrc:/QMLUI/Map/pics/1191-file-type-image.png",
                                     "A3 SSL Link qrc:/QMLUI/Map/pics/1195-file-type-html.png",
                                     "A4 Audio qrc:/QMLUI/Map/pics/1194-file-type-sound-recording.png"}));
}

void TestActionModelQueries::modelWideListsFollowTheRowsAndTheData_data()
{
    TestDatabase::addBackendRows();
}

// The lists over every row are worked out once, and again after a change
// of the rows or, for the contexts, a write of the data.
void TestActionModelQueries::modelWideListsFollowTheRowsAndTheData()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openFixture(backend));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    view.inPlaceSubfolders = 1;
    const auto model = view.build(TestDatabase::master());
    QCOMPARE(model->getProjectUIDListForModel(), QStringList({"P-ALPHA", "P-BETA", "P-GAMMA"}));
    QCOMPARE(model->listOfAllRecentlyCompletedIndexes(QModelIndex()).size(), 1);
    // The lists are sorted before comparing, so the test checks which contexts are present and
    // leaves their order open.
    QStringList contexts = model->getContextUIDListForModel(false);
    contexts.sort();
    QCOMPARE(contexts, QStringList({"C-DESK", "C-OFFICE"}));

    // This write happens while the model is alive and goes through SqlRunner::exec, unlike the
    // setup writes in the other tests, which use the fixture's exec before a model exists. The
    // link sets no role, so C-ANNA joins as a plain context.
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) "
                                                        "values ('T-A1-C-ANNA', 'T-A1', 'C-ANNA')"))));
    contexts = model->getContextUIDListForModel(false);
    contexts.sort();
    QCOMPARE(contexts, QStringList({"C-ANNA", "C-DESK", "C-OFFICE"}));

    const QModelIndex gamma = model->indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("P-GAMMA"));
    QVERIFY(gamma.isValid());
    // Removing the section header takes P-GAMMA out of the project list. The index in gamma must
    // not be used after this call, since a plain QModelIndex does not follow row changes.
    QVERIFY(model->removeRowFromView(gamma.row(), gamma.parent()));
    QCOMPARE(model->getProjectUIDListForModel(), QStringList({"P-ALPHA", "P-BETA"}));
    // Fetched again because an index from before the removal may name the wrong row. Reading the
    // uid through the sibling column shows that the new index really lands on the completed
    // header, which a size of 1 alone would not.
    const QModelIndexList completed = model->listOfAllRecentlyCompletedIndexes(QModelIndex());
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.first().sibling(completed.first().row(), ActionModel::UIDColumn).data().toString(),
             QStringLiteral("INTERNAL RECENTLY COMPLETED"));
}

void TestActionModelQueries::modelWideLists_data()
{
    TestDatabase::addBackendRows();
}

// Reads the whole P-ALPHA view at once, including rows nested under headers. The fixed counts and
// row numbers depend on the fixture, so a change to buildViewFixture() can require new numbers
// here.
void TestActionModelQueries::modelWideLists()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openFixture(backend));
    // Two paragraphs in the stored note make the flattening visible: the notification event
    // further down must carry them as "One Two" on a single line.
    QVERIFY(exec(TestDatabase::master(), QStringLiteral("update aiitems set comment='<p>One</p><p>Two</p>', "
                                                        "delegatedto='1' where uid='T-A2'")));
    ViewCase view;
    view.uid = QStringLiteral("P-ALPHA");
    view.inPlaceSubfolders = 1;
    const auto model = view.build(TestDatabase::master());
    QCOMPARE(model->getUIDListForModel().count(QStringLiteral("INTERNAL RECENTLY COMPLETED")), 1);
    QCOMPARE(model->getProjectUIDListForModel(), QStringList({"P-ALPHA", "P-BETA", "P-GAMMA"}));
    QStringList plainContexts = model->getContextUIDListForModel(false);
    plainContexts.sort();
    QCOMPARE(plainContexts, QStringList({"C-DESK", "C-OFFICE"}));
    // Passing true widens the list from two contexts to three.
    QCOMPARE(model->getContextUIDListForModel(true).size(), 3);
    const QModelIndex section = model->indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), QStringLiteral("P-GAMMA"));
    QVERIFY(section.isValid());
    // The header uid alone does not identify a row; with an empty project the lookup must fail and
    // not return just any header.
    QVERIFY(!model->indexForUID(QStringLiteral("INTERNAL SECTION HEADER"), QString()).isValid());
    QCOMPARE(model->sectionHeaderForIndex(model->indexForUID(QStringLiteral("T-G1"), QString())), section);
    // Tasks of the view's own project stand under no header, so T-A1 gives an invalid index, while
    // T-G1 leads to the P-GAMMA section.
    QVERIFY(!model->sectionHeaderForIndex(model->indexForUID(QStringLiteral("T-A1"), QString())).isValid());
    QCOMPARE(model->firstSectionRowForIndex(model->indexForUID(QStringLiteral("T-A1"), QString()), false), 3);
    QVERIFY(!model->isFlatModel());
    QCOMPARE(model->flatListOfAllIndexes(QModelIndex()).size(), 11);
    // Loading by uid still finds a task named as deleted, with its name in the first value; an
    // unknown uid gives an empty result, which callers can test with isEmpty().
    QCOMPARE(model->loadItemByUID(QStringLiteral("T-A7")).value(0).toString(), QStringLiteral("Deleted one"));
    QVERIFY(model->loadItemByUID(QStringLiteral("T-NONE")).isEmpty());

    // The events number 11, as many as the flat index list above. T-A2 is then picked out by uid,
    // so the checks on it do not depend on the order of events.
    const QList<ActionModel::NotificationEvent> events = model->getNotificationListForModel();
    QCOMPARE(events.size(), 11);
    const auto supplier = std::find_if(events.begin(), events.end(),
                                       [](const ActionModel::NotificationEvent &e) { return e.uid == "T-A2"; });
    QCOMPARE(supplier->comment, QStringLiteral("One Two"));
    QCOMPARE(supplier->projectName, QStringLiteral("Alpha"));
    QCOMPARE(supplier->reviewDT, at(1, 9));
}

void TestActionModelQueries::dataObjectPreviewKinds_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("preview");
    // The result is a code in a string: "1" for the https image, "2" for a local .jpg and "0" for
    // no preview. The extension match is case-sensitive, so .JPG gives "0", and "a.j" covers a url
    // too short to hold a full extension.
    QTest::newRow("https image") << "https://x.org/a.png" << "1";
    QTest::newRow("file jpg") << "/home/u/a.jpg" << "2";
    QTest::newRow("file JPG") << "/home/u/a.JPG" << "0";
    QTest::newRow("three characters") << "a.j" << "0";
    QTest::newRow("ftp") << "ftp://x.org/a" << "0";
}

void TestActionModelQueries::dataObjectPreviewKinds()
{
    QFETCH(QString, url);
    QFETCH(QString, preview);
    // The type is FILE for all rows, even for web links, so the differing results can come only
    // from the url.
    DataObject object(QStringLiteral("n"), url, QString(), QString(), QStringLiteral("FILE"));
    QCOMPARE(object.urlAllowsPreview(), preview);
}

// The two setters behave differently: setName() is silent when the value stays the same, so two
// calls give one signal, but setUrlAllowsPreview() signals on both calls. Code listening to the
// second must expect repeats.
void TestActionModelQueries::dataObjectSignalsOnlyOnChange()
{
    DataObject object;
    QSignalSpy name(&object, &DataObject::nameChanged);
    QSignalSpy preview(&object, &DataObject::urlAllowsPreviewChanged);
    object.setName(QStringLiteral("a"));
    object.setName(QStringLiteral("a"));
    object.setUrlAllowsPreview(QStringLiteral("1"));
    object.setUrlAllowsPreview(QStringLiteral("1"));
    QCOMPARE(name.size(), 1);
    QCOMPARE(preview.size(), 2);
    QCOMPARE(object.color(), QString());
}

// Guards the order of the constructor's arguments: texts and values are passed in one long row,
// with a pointer before the last value, so a swap could still compile.
void TestActionModelQueries::undoRecordKeepsItsValues()
{
    UndoRedoObject record(3, QStringLiteral("T-1"), QStringLiteral("completed_dt"), QStringLiteral("a"), 2, nullptr,
                          QStringLiteral("c"));
    QCOMPARE(record.kind(), 3);
    QCOMPARE(record.text2(), QStringLiteral("completed_dt"));
    QCOMPARE(record.value2().toInt(), 2);
    QCOMPARE(record.value3().toString(), QStringLiteral("c"));
}

void TestActionModelQueries::noteConversions()
{
    // Escaping and line breaks must not interfere: the tag of the inserted <br /> stays markup
    // while the note's own < and & become entities.
    QCOMPARE(XADBHelper::plainTextToHTML(QStringLiteral("A<B\nC&D")), QStringLiteral("A&lt;B<br />C&amp;D"));
    // Flattening turns the paragraph break into one space and trims the ends; with false the break
    // stays as a newline.
    QCOMPARE(XADBHelper::htmlToPlainText(QStringLiteral("<p> First</p><p>Second </p>"), true),
             QStringLiteral("First Second"));
    QCOMPARE(XADBHelper::htmlToPlainText(QStringLiteral("<p>First</p><p>Second</p>"), false),
             QStringLiteral("First\nSecond"));
}

// Notes without markup take a short way; it must give what the document gives.
void TestActionModelQueries::plainNotesReadAsTheDocumentReadsThem_data()
{
    // None of these notes contains < or an ampersand, so none has a tag or entity to interpret.
    // They differ in whitespace, non-ASCII text and emptiness, where a shortcut could drift from
    // the document.
    QTest::addColumn<QString>("note");
    QTest::newRow("words") << QStringLiteral("Call Anna");
    QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird");
    QTest::newRow("runs of space and tabs") << QStringLiteral("  a \t\t b   ");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße – 東京 \u2003 done");
    QTest::newRow("empty") << QString();
    QTest::newRow("only space") << QStringLiteral(" \n ");
    QTest::newRow("greater-than only") << QStringLiteral("x > y");
}

// The expected text is computed by QTextDocument at run time, so it follows the Qt version in use.
// HTML rules collapse whitespace: "first\nsecond" reads as "first second" even when flatten is
// false.
void TestActionModelQueries::plainNotesReadAsTheDocumentReadsThem()
{
    QFETCH(QString, note);
    for (bool flatten : {true, false}) {
        QTextDocument document;
        document.setHtml(note);
        QString expected = document.toPlainText();
        if (flatten)
            expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
        QCOMPARE(XADBHelper::htmlToPlainText(note, flatten), expected.trimmed());
    }
}

void TestActionModelQueries::templatePathsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    // The values 2 and 3 choose German and French; 7 stands for a number without templates of its
    // own and must fall back to English.
    QTest::newRow("German") << 2 << "de";
    QTest::newRow("French") << 3 << "fr";
    QTest::newRow("other") << 7 << "en";
}

void TestActionModelQueries::templatePathsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    // The language is looked up from the settings at each call, so it has to be stored before the
    // first helper is asked.
    QSettings().setValue(QStringLiteral("appLanguage"), language);
    QCOMPARE(XADBHelper::templateLanguageCode(), code);
    QCOMPARE(XADBHelper::getPathFromExportTemplateFolder(QStringLiteral("ActionListFull.html")),
             QStringLiteral(":/QMLUI/Templates/") + code + QStringLiteral("/Export/ActionListFull.html"));
    // Without a file of their own the project templates come from English.
    setApplicationDirectory(QDir::homePath() + QStringLiteral("/program"));
    const QString projectFolder = applicationDirectory() + QStringLiteral("/QMLUI/Templates/");
    QVERIFY(QDir().mkpath(projectFolder + QStringLiteral("en/Projects")));
    // Only the English folder receives a file, so the German and French rows can succeed only
    // through the fallback.
    QFile english(projectFolder + QStringLiteral("en/Projects/Sample.qvt"));
    QVERIFY(english.open(QIODevice::WriteOnly));
    english.write("english template");
    // Closing flushes the buffered text to disk; the lookup below opens the file by itself and
    // could otherwise read it empty.
    english.close();
    QCOMPARE(XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Sample.qvt")),
             QStringLiteral("english template"));
    // A template missing in English too gives an empty string, and the next check makes sure that
    // no message was shown. Its unchecked cast relies on a FakeDialogPresenter being the current
    // presenter.
    QCOMPARE(XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Missing.qvt")), QString());
    QVERIFY(static_cast<FakeDialogPresenter *>(DialogPresenter::current())->messageHeadings.isEmpty());
    // All language rows use this same folder, so it is removed to let the next one build it anew.
    QDir(projectFolder).removeRecursively();
}

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it for
// its slots and meta-object to be compiled in.
QUORVANE_TEST_MAIN(TestActionModelQueries)
#include "tst_actionmodel_queries.moc"
