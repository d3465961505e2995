/*
 * Stores a handful of tasks, one for each state worth checking, loads them through the model into
 * the controller's scene and compares single properties of the resulting nodes. A data row names
 * the view to load, the task, the property and the value expected, and each row builds its own
 * scene. The root of a list is checked separately, because an empty list has no node for it and
 * the test must make one. Review dates are counted from today, so the expected values have to hold
 * on whatever day the tests run.
 */
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QtTest>

using Styles = AIActionMapWidget::XA_MapStyles;

namespace {
bool buildValueFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The bare task is also the template: the others copy it and change the uid, the name and the
    // few fields they are about. A field added here therefore reaches each of them.
    Task none = task("V-NONE", "P-VALUES", "", "Nothing set");
    Task dated = none;
    dated.uid = QStringLiteral("V-DATED");
    dated.name = QStringLiteral("Dated");
    // Tomorrow at 08:30, relative to the day of the run, while start and end below are fixed so
    // that their parts can be compared as plain numbers.
    dated.review = at(1, 8, 30);
    dated.start = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    dated.end = QDateTime(QDate(2024, 12, 31), QTime(10, 0));
    dated.duration = 90;
    // A link to a master task makes this a stored occurrence. The rule further down has a pattern
    // of its own instead, and the two get different icons.
    dated.repeatSuperUID = QStringLiteral("V-MASTER");
    dated.comment = QStringLiteral("<p>First</p><p>Second</p>");
    Task rule = none;
    rule.uid = QStringLiteral("V-RULE");
    rule.name = QStringLiteral("Rule");
    rule.repeat = QStringLiteral("d01");
    // Occurrences of a repeat without a clock time, stored at the day's beginning.
    Task todaysOccurrence = none;
    todaysOccurrence.uid = QStringLiteral("V-TODAY-0000");
    todaysOccurrence.name = QStringLiteral("Today's occurrence");
    todaysOccurrence.review = at(0, 0);
    todaysOccurrence.repeatSuperUID = QStringLiteral("V-MASTER");
    // Copied from today's occurrence, so it keeps the link to the master and differs in uid, name
    // and day.
    Task yesterdaysOccurrence = todaysOccurrence;
    yesterdaysOccurrence.uid = QStringLiteral("V-YESTERDAY-0000");
    yesterdaysOccurrence.name = QStringLiteral("Yesterday's occurrence");
    yesterdaysOccurrence.review = at(-1, 0);
    Task yesterdayMorning = none;
    yesterdayMorning.uid = QStringLiteral("V-YESTERDAY-0830");
    yesterdayMorning.name = QStringLiteral("Yesterday morning");
    // A review with a clock time and no repeat, to set beside the 00:00 reviews.
    yesterdayMorning.review = at(-1, 8, 30);
    Task trashed = none;
    trashed.uid = QStringLiteral("V-TRASHED");
    trashed.name = QStringLiteral("Trashed");
    trashed.deleted = 1;
    // The chain stops at the first step that fails and hands false to initTestCase. The task
    // V-DATED must be inserted before the closing update: an update that finds no row is no error
    // in SQL, so in the wrong order the creation date would silently stay unset.
    return insertProject(db, QStringLiteral("P-VALUES"), QStringLiteral("Values")) && insertTask(db, none)
        && insertTask(db, dated) && insertTask(db, rule) && insertTask(db, trashed)
        && insertTask(db, todaysOccurrence) && insertTask(db, yesterdaysOccurrence) && insertTask(db, yesterdayMorning)
        && exec(db, QStringLiteral("insert into aicontexts (uid, subject, type) values ('C-PEOPLE', 'People', '1')"))
        && exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values "
                                   "('A-1', 'V-DATED', 'https://a.example', 'URL'), "
                                   "('A-2', 'V-DATED', 'https://b.example', 'URL')"))
        && exec(db, QStringLiteral("update aiitems set created_dt='2024-03-01 09:15:00 +0000' where uid='V-DATED'"));
}

// Describes a view by its list uid. The loadflag goes on to setCurrentProjectUID as the kind of
// list, and the context rows pass 1 instead of the default.
ViewCase list(const char *uid, int loadflag = 0)
{
    ViewCase view;
    view.uid = QString::fromLatin1(uid);
    view.loadflag = loadflag;
    view.sortOrder = 4;
    return view;
}
} // namespace

class TestTaskViewValues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(buildValueFixture)); }

    // The scenes are local to the test functions and already gone when this runs, so warnings from
    // their destruction are caught as well.
    void cleanup() { SceneWarnings::verifyNone(); }

    void nodeValues_data()
    {
        QTest::addColumn<ViewCase>("view");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("property");
        // A QVariant lets numbers, flags and texts share one column. Both sides are compared as
        // text, so 700 is matched as "700" and a flag as "true" or "false".
        QTest::addColumn<QVariant>("expected");

        const ViewCase project = list("P-VALUES");
        const auto row = [&](const char *name, const char *uid, const char *property, const QVariant &expected,
                             const ViewCase &view) {
            QTest::newRow(name) << view << QString::fromLatin1(uid) << QString::fromLatin1(property) << expected;
        };
        // Without a review date the pickers start today at 14 and 7.
        row("no review: day index", "V-NONE", "itemReviewDayIndex", 700, project);
        row("no review: hour index", "V-NONE", "itemReviewHourIndex", 14, project);
        row("no review: minute index", "V-NONE", "itemReviewMinuteIndex", 7, project);
        // The separate date parts have a fallback of their own, 1 January 2016 at 9:00, unrelated
        // to the picker indexes above. Start and end fall back to 0 instead.
        row("no review: year", "V-NONE", "itemReviewYear", 2016, project);
        row("no review: month", "V-NONE", "itemReviewMonth", 1, project);
        row("no review: day", "V-NONE", "itemReviewDay", 1, project);
        row("no review: hour", "V-NONE", "itemReviewHour", 9, project);
        row("no review: minutes", "V-NONE", "itemReviewMinutes", 0, project);
        row("no start: year", "V-NONE", "itemStartYear", 0, project);
        // Start months count from 0, so this 0 is also what January would give; the year 0 is what
        // marks a missing start.
        row("no start: month", "V-NONE", "itemStartMonth", 0, project);
        row("no end: day", "V-NONE", "itemEndDay", 0, project);
        row("no duration", "V-NONE", "itemDurationInMinutes", 0, project);
        row("no repeat: icon", "V-NONE", "itemRepeatReviewIcon", 0, project);
        row("no repeat: text", "V-NONE", "itemRepeatReviewDTS", QString(), project);
        row("no note", "V-NONE", "itemHasNote", false, project);
        row("not deleted", "V-NONE", "itemDeleted", false, project);
        row("no attachments", "V-NONE", "itemAttachmentCount", 0, project);
        row("project name", "V-NONE", "itemProjectName", QStringLiteral("Values"), project);
        // A found or filtered task names its own project, not the view's title.
        ViewCase search = list("INTERNAL REVIEW NEXT STEPS");
        // Matches the task called "Nothing set", which is then shown in a list that is not its
        // project.
        search.search = QStringLiteral("Nothing");
        row("project name, search", "V-NONE", "itemProjectName", QStringLiteral("Values"), search);
        ViewCase scoped = project;
        scoped.scopeProject = QStringLiteral("P-VALUES");
        row("project name, scope filter", "V-NONE", "itemProjectName", QStringLiteral("Values"), scoped);
        row("list shown", "V-NONE", "itemCurrentListUID", QStringLiteral("P-VALUES"), project);

        // Tomorrow 08:30: one day ahead of today's midnight.
        row("tomorrow: day index", "V-DATED", "itemReviewDayIndex", 701, project);
        row("tomorrow: hour index", "V-DATED", "itemReviewHourIndex", 8, project);
        row("tomorrow: minute index", "V-DATED", "itemReviewMinuteIndex", 30, project);
        // The expected month is worked out from the same date, as tomorrow may lie in the next
        // month: on 31 January it is 2.
        row("review month is 1-based", "V-DATED", "itemReviewMonth", TaskFixture::at(1, 8).date().month(), project);
        // March is 2 here and December 11 below, unlike the review month, which counts from 1.
        row("start month is 0-based", "V-DATED", "itemStartMonth", 2, project);
        row("start day", "V-DATED", "itemStartDay", 5, project);
        row("start year", "V-DATED", "itemStartYear", 2024, project);
        row("end month is 0-based", "V-DATED", "itemEndMonth", 11, project);
        row("duration 90", "V-DATED", "itemDurationInMinutes", 90, project);
        // The icon is 0 without a repeat, 1 for an occurrence linked to a master and 2 for the
        // task that carries the pattern.
        row("stored occurrence: icon", "V-DATED", "itemRepeatReviewIcon", 1, project);
        // The expected text goes through the same helpers as a stored date, so the row does not
        // depend on the locale or on the day.
        row("stored occurrence: review text", "V-DATED", "itemRepeatReviewDTS",
            XAHelper::localeStringFromSQLString(XAHelper::sqlStringFromDateTime(TaskFixture::at(1, 8, 30))), project);
        // The two paragraphs end up on one line with a space between them; without it the words
        // would run together.
        row("note preview is plain", "V-DATED", "itemNotePreview", QStringLiteral("First Second"), project);
        row("has note", "V-DATED", "itemHasNote", true, project);
        row("two attachments", "V-DATED", "itemAttachmentCount", 2, project);
        row("created", "V-DATED", "itemCreatedDTS",
            XAHelper::localeStringFromSQLString(QStringLiteral("2024-03-01 09:15:00 +0000")), project);
        // The fixture sets a creation date for V-DATED alone.
        row("never created", "V-NONE", "itemCreatedDTS", QString(), project);

        // The review pill's overdue colour: a review at 00:00 counts by its day.
        row("today 00:00: not overdue", "V-TODAY-0000", "itemReviewDTSIsOverdue", 0, project);
        row("yesterday 00:00: overdue", "V-YESTERDAY-0000", "itemReviewDTSIsOverdue", 1, project);
        row("yesterday 08:30: overdue", "V-YESTERDAY-0830", "itemReviewDTSIsOverdue", 1, project);
        row("tomorrow 08:30: not overdue", "V-DATED", "itemReviewDTSIsOverdue", 0, project);

        row("rule: icon", "V-RULE", "itemRepeatReviewIcon", 2, project);
        row("rule: text", "V-RULE", "itemRepeatReviewDTS", XAHelper::repeatPatternText(QStringLiteral("d01")), project);

        row("deleted flag 1", "V-TRASHED", "itemDeleted", true, list("GLOBAL DELETED"));
    }

    void nodeValues()
    {
        QFETCH(ViewCase, view);
        QFETCH(QString, uid);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);

        TaskViewScene scene;
        scene.controller.setCurrentProjectUID(view.uid, view.loadflag);
        scene.controller.setMapStyle(Styles::XA_MapStyleList);
        // The list and the style are set before the model, so they are already known when the
        // nodes are made.
        scene.controller.setModel(scene.load(view));
        const QQuickItem *node = scene.controller.nodeForUID(uid);
        // When the task has no node, the message lists the nodes that are there, and the test ends
        // before the null pointer is used.
        QVERIFY2(node, qPrintable(scene.nodePositions().join(QLatin1String("; "))));
        QCOMPARE(node->property(qPrintable(property)).toString(), expected.toString());
    }

    void rootValues_data()
    {
        QTest::addColumn<ViewCase>("view");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("projectUID");
        // The uid column is needed just for a root the test has to create itself; the checks
        // compare the title and the project uid.
        QTest::newRow("project root") << list("P-VALUES") << "INTERNAL SECTION HEADER" << "Values" << "P-VALUES";
        QTest::newRow("context root") << list("C-PEOPLE", 1) << "INTERNAL SECTION HEADER" << "People" << "C-PEOPLE";
    }

    void rootValues()
    {
        QFETCH(ViewCase, view);
        QFETCH(QString, uid);
        QFETCH(QString, title);
        QFETCH(QString, projectUID);

        TaskViewScene scene;
        scene.controller.setMapStyle(Styles::XA_MapStyleWBS);
        ActionModel *model = scene.load(view);
        scene.controller.setModel(model);
        // An empty context list has no root to look at: fill one in place.
        QQuickItem *root = scene.controller.nodeList().value(0);
        if (!root)
            root = scene.controller.createMapNode(model->index(-1, 0), uid, projectUID, QStringLiteral("I"), QString(), 0, 0);
        QVERIFY(root);
        // Filled again even if the node was created just above, so both rows check the result of
        // the same call. Row -1 stands for the root and not for a task.
        scene.controller.loadValuesInNode(root, QStringLiteral("I"), model->index(-1, 0));
        QCOMPARE(root->property("title").toString(), title);
        QCOMPARE(root->property("itemProjectUID").toString(), projectUID);
        QCOMPARE(root->property("status").toInt(), 0);
        QCOMPARE(root->property("runstatus").toInt(), 0);
    }
};

QUORVANE_TEST_MAIN(TestTaskViewValues)
#include "tst_taskviewvalues.moc"
