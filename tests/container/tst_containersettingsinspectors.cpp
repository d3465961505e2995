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
#include <QtTest>

namespace {
const QString Project = QStringLiteral("P-SET");
const QString BareProject = QStringLiteral("P-BARE");
const QString Context = QStringLiteral("C-TEAM");

// People and plain contexts linked to the project in a role ("" is a plain
// context), one of them already unlinked.
struct ProjectLink
{
    const char *context;
    const char *role;
    int deleted;
};
const ProjectLink ProjectLinks[] = {
    {"C-ANNA", "O", 0}, {"C-BEN", "B", 0},  {"C-CARL", "P", 0}, {"C-DORA", "T", 0},  {"C-EMIL", "T", 0},
    {"C-HOME", "", 0},  {"C-ANNA", "R", 0}, {"C-BEN", "A", 0},  {"C-CARL", "C", 0},  {"C-DORA", "I", 0},
    {"C-EMIL", "O", 1},
};

bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    bool ok = insertProject(db, Project, QStringLiteral("Settings")) && insertProject(db, BareProject, QStringLiteral("Bare"))
        && insertContext(db, Context, QStringLiteral("Team"))
        && exec(db, QStringLiteral("update aiprojects set start_dt=?, comment=? where uid=?"),
                {QStringLiteral("2026-03-05 09:00:00 +0000"), QStringLiteral("Kick-off notes"), Project});
    for (const char *person : {"C-ANNA", "C-BEN", "C-CARL", "C-DORA", "C-EMIL", "C-HOME"})
        ok = ok && insertContext(db, QString::fromLatin1(person), QString::fromLatin1(person).mid(2));
    for (const ProjectLink &link : ProjectLinks)
        ok = ok
            && exec(db, QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, deleted_flag) "
                                       "values (?, ?, ?, ?, ?)"),
                    {QStringLiteral("%1-%2-%3").arg(Project, link.context, link.role), Project,
                     QString::fromLatin1(link.context), textOrNull(QString::fromLatin1(link.role)), link.deleted});
    return ok;
}

bool linkDeleted(const QString &context, const QString &role)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select deleted_flag from aiprojectcontext where projectuid=? and contextuid=? and type=?"));
    query.addBindValue(Project);
    query.addBindValue(context);
    query.addBindValue(role);
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

QString contextColumn(const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aicontexts where uid=?").arg(QString::fromLatin1(column)));
    query.addBindValue(Context);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}
} // namespace

// The project and context settings inspectors of the real container, filled
// and written by the real task view controller over a real SQLite file.
class TestContainerSettingsInspectors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Dates are stored as UTC and picked in a zone with daylight saving.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    void init()
    {
        SceneWarnings::take();
        m_controller = std::make_unique<AIActionMapWidget>();
        m_scene = std::make_unique<ContainerScene>(ContainerOptions(), m_controller.get());
        QVERIFY(m_scene->root);
        m_controller->initSceneView(&m_scene->engine, m_scene->window);
    }

    void cleanup()
    {
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    void projectValuesComeFromItsRow_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QVariantList>("startYearMonthDay");
        QTest::addColumn<bool>("startShown");
        QTest::addColumn<bool>("hasNote");
        QTest::newRow("started on 5 March") << Project << QVariantList{2026, 2, 5} << true << true;
        QTest::newRow("without dates") << BareProject << QVariantList{0, 0, 0} << false << false;
    }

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
        QCOMPARE(!inspector->property("projectStartDTS").toString().isEmpty(), startShown);
        QCOMPARE((QVariantList{inspector->property("projectEndYear"), inspector->property("projectEndMonth"),
                               inspector->property("projectEndDay")}),
                 (QVariantList{0, 0, 0}));
        QCOMPARE(inspector->property("projectEndDTS").toString(), QString());
        QCOMPARE(inspector->property("projectHasNote").toBool(), hasNote);
        QVERIFY(!inspector->property("itemIsLoading").toBool());
    }

    void nineRowsOfPillsOnce()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        const QList<QPair<const char *, int>> expected = {
            {"raci_O_PillCount", 1},          {"raci_B_PillCount", 1},          {"raci_P_PillCount", 1},
            {"raci_T_PillCount", 2},          {"defaultsContextPillCount", 1},  {"defaults_raci_R_PillCount", 1},
            {"defaults_raci_A_PillCount", 1}, {"defaults_raci_C_PillCount", 1}, {"defaults_raci_I_PillCount", 1},
        };
        for (const auto &row : expected)
            QVERIFY2(inspector->property(row.first).toInt() == row.second, row.first);

        // Building again replaces the pills instead of adding to them.
        m_controller->loadRACIForProjectSettings();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QQuickItem *people = inspector->findChild<QQuickItem *>(QStringLiteral("extProjectInspectorRACI_T_PillRect"));
        QVERIFY(people);
        QStringList pills;
        for (const QQuickItem *pill : people->childItems())
            pills << pill->property("pillUID").toString() + QLatin1Char(' ') + pill->property("pillType").toString();
        pills.sort();
        QCOMPARE(pills, (QStringList{QStringLiteral("C-DORA T"), QStringLiteral("C-EMIL T")}));
        QCOMPARE(people->childItems().first()->property("displayForItemUID").toBool(), false);
        QCOMPARE(people->childItems().first()->property("itemUID").toString(), Project);
    }

    void removingAParticipantPill_data()
    {
        QTest::addColumn<bool>("readOnlyList");
        QTest::addColumn<bool>("sharedToRead");
        QTest::newRow("writable project") << false << false;
        QTest::newRow("read-only list") << true << false;
        QTest::newRow("project shared to read only") << false << true;
    }

    void removingAParticipantPill()
    {
        QFETCH(bool, readOnlyList);
        QFETCH(bool, sharedToRead);
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        m_controller->setReadOnly(readOnlyList);
        QVERIFY(shareToRead(sharedToRead));
        const bool readOnly = readOnlyList || sharedToRead;
        const int changes = SyncRows::changeLog().size();
        m_controller->removeContextForTypeFromProject(QStringLiteral("C-BEN"), QStringLiteral("B"), Project);
        QCOMPARE(linkDeleted(QStringLiteral("C-BEN"), QStringLiteral("B")), !readOnly);
        QCOMPARE(SyncRows::changeLog().size(), changes + (readOnly ? 0 : 1));
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), readOnly ? 1 : 0);
        if (!readOnly)
            QVERIFY(SyncRows::changeLog().last().startsWith(QLatin1String("UPDATE aiprojectcontext")));
        // Put back for the next row.
        QVERIFY(shareToRead(false));
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiprojectcontext set deleted_flag=0 where contextuid=? and type='B'"),
                                  {QStringLiteral("C-BEN")}));
    }

    // A day set in the calendar is stored as 09:00 local time in UTC, with
    // one change-log row; Clear empties the column; a project shared to read
    // only keeps what it has.
    void timelineDates_data()
    {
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

    void timelineDates()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, column);
        QFETCH(QByteArray, calendarButton);
        QFETCH(bool, sharedToRead);
        QFETCH(QString, stored);
        QVERIFY(setProjectColumns("start_dt=?, end_dt=null", {QStringLiteral("2026-03-05 09:00:00 +0000")}));
        QVERIFY(shareToRead(sharedToRead));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *timeline = part("extInspectorTimeline");
        QCOMPARE(timeline->property("timelineEntries").toInt(), 1);
        const int changes = SyncRows::changeLog().size();

        QVERIFY(clickOn(part(button.constData())));
        QTRY_VERIFY(timeline->property("inPlacePickerVisible").toBool());
        QQuickItem *calendar = part("extInspectorTimelineInPlacePickerCalendar");
        QCOMPARE(calendar->property("fieldIndex").toString(), column);
        m_scene->call(calendar, "goToDate", {2016, 9, 3});
        QVERIFY(clickOn(descendantNamed(calendar, QString::fromLatin1(calendarButton))));

        QTRY_COMPARE(projectText(column), stored);
        QCOMPARE(SyncRows::changeLog().size(), changes + (sharedToRead ? 0 : 1));
        // The calendar stays open on the stored day, or on today after a clear.
        QVERIFY(timeline->property("inPlacePickerVisible").toBool());
        const bool start = column == QLatin1String("start_dt");
        const QString shown = inspector->property(start ? "projectStartDTS" : "projectEndDTS").toString();
        QCOMPARE(shown.isEmpty(), stored.isEmpty());
        if (!stored.isEmpty() && !sharedToRead) {
            const QDateTime local = QDateTime(QDate(2016, 10, 3), QTime(9, 0));
            QCOMPARE(shown, QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                + QLocale().toString(local.time(), QLocale::ShortFormat));
        }
        // The lines show once the calendar closes.
        QVERIFY(clickOn(part(button.constData())));
        QTRY_VERIFY(!timeline->property("inPlacePickerVisible").toBool());
        const int entries = (column == QLatin1String("end_dt") && !sharedToRead) ? 2 : stored.isEmpty() ? 0 : 1;
        QCOMPARE(timeline->property("timelineEntries").toInt(), entries);
        QQuickItem *line = part(start ? "extInspectorTimelineStartPreviewLabel" : "extInspectorTimelineEndPreviewLabel");
        QCOMPARE(line->isVisible(), !shown.isEmpty());
        if (line->isVisible())
            QCOMPARE(line->property("text").toString(), (start ? QStringLiteral("Start: ") : QStringLiteral("End: ")) + shown);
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
        QTest::newRow("O then O") << people << peoplePicker << QStringList{"O", "O"} << false << "O" << QStringList{"O"};
        QTest::newRow("B then B") << people << peoplePicker << QStringList{"B", "B"} << false << "B"
                                  << QStringList{"B", "B"};
        QTest::newRow("B then O") << people << peoplePicker << QStringList{"B", "O"} << true << "O" << QStringList{"B", "O"};
        QTest::newRow("P then header, header") << people << peoplePicker << QStringList{"P", "H", "H"} << true << "O"
                                               << QStringList{"P", "O"};
        QTest::newRow("header twice") << people << peoplePicker << QStringList{"H", "H"} << false << "O"
                                      << QStringList{"O", "O"};
        QTest::newRow("R then R") << defaults << defaultsPicker << QStringList{"R", "R"} << false << "R"
                                  << QStringList{"R", "R"};
        QTest::newRow("C then A") << defaults << defaultsPicker << QStringList{"C", "A"} << true << "A"
                                  << QStringList{"C", "A"};
        QTest::newRow("A then header") << defaults << defaultsPicker << QStringList{"A", "H"} << false << "A"
                                       << QStringList{"A"};
        QTest::newRow("context header twice") << context << contextPicker << QStringList{"H", "H"} << false << ""
                                              << QStringList{""};
        QTest::newRow("context button, header") << context << contextPicker << QStringList{"@", "H"} << false << ""
                                                << QStringList{""};
    }

    void pickerStates()
    {
        QFETCH(QString, section);
        QFETCH(QString, selector);
        QFETCH(QStringList, clicks);
        QFETCH(bool, open);
        QFETCH(QString, shownRole);
        QFETCH(QStringList, requests);
        QVERIFY(setProjectColumns("defaults_behaviour=2", {}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QObject *picker = part(qPrintable(selector));
        QVERIFY(picker);
        LogCapture log;
        for (const QString &click : clicks) {
            const QString name = click == QLatin1String("H") ? section + QStringLiteral("HeaderMouseArea")
                                 : click == QLatin1String("@") ? section + QStringLiteral("DefaultPicker")
                                                               : QStringLiteral("%1_%2_Picker").arg(section, click);
            QVERIFY2(clickOn(part(qPrintable(name))), qPrintable(name));
        }
        // The controller's trace of each list asked for.
        const QRegularExpression asking(QStringLiteral("context list asked for %1 in role (\\w*)").arg(selector));
        QStringList asked;
        for (auto match = asking.globalMatch(log.text()); match.hasNext();)
            asked << match.next().captured(1);
        QQuickItem *shown = part(qPrintable(section));
        QCOMPARE(shown->property("inPlacePickerVisible").toBool(), open);
        QCOMPARE(picker->property("contextType").toString(), shownRole);
        QCOMPARE(asked, requests);
        // Closed again for the next row.
        shown->setProperty("inPlacePickerVisible", false);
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
        QVERIFY(clickOn(part("extInspectorRACI_B_Picker")));
        QObject *picker = part("extProjectInspectorRACIInPlacePickerSelector");
        QTRY_VERIFY(picker->property("contextModel").value<QObject *>());
        QObject *before = picker->property("contextModel").value<QObject *>();
        LogCapture log;
        m_controller->setCurrentProjectUID(BareProject, 0);
        m_controller->reloadValuesForProjectSettingsInspector();
        QVERIFY(log.text().contains(QLatin1String("context list asked for extProjectInspectorRACIInPlacePickerSelector in role B")));
        QQuickItem *section = part("extInspectorRACI");
        QVERIFY(section->property("inPlacePickerVisible").toBool());
        QCOMPARE(picker->property("projectUID").toString(), BareProject);
        QVERIFY(picker->property("contextModel").value<QObject *>() != before);
        section->setProperty("inPlacePickerVisible", false);
        section->setProperty("inPlacePickerActive", 0);
    }

    // A defaults choice is stored and the reload shows or hides the presets.
    void defaultsBehaviourShowsThePresets()
    {
        QQuickItem *inspector = showSettings(BareProject, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *behaviour = part("extInspectorDefaultsPicker");
        const int changes = SyncRows::changeLog().size();
        QVERIFY(clickOn(descendantNamed(behaviour, QStringLiteral("segment2"))));
        QTRY_COMPARE(m_model->getProjectDefaultsBehaviourForProjectUID(BareProject), 2);
        QCOMPARE(SyncRows::changeLog().size(), changes + 1);
        QCOMPARE(behaviour->property("segmentSelected").toInt(), 2);
        QVERIFY(part("extInspectorDefaultsPriority")->isVisible());
        QVERIFY(clickOn(descendantNamed(part("extInspectorDefaultsAIDPicker"), QStringLiteral("segment2"))));
        QTRY_COMPARE(m_model->getDefaultTaskTypeForProjectUID(BareProject).toInt(), 2);
        QVERIFY(clickOn(descendantNamed(behaviour, QStringLiteral("segment1"))));
        QTRY_VERIFY(!part("extInspectorDefaultsPriority")->isVisible());
        QVERIFY(!part("extInspectorDefaultsRACI")->isVisible());
        QCOMPARE(SyncRows::changeLog().size(), changes + 3);
    }

    // The note's button, row and miniature open the note window; "X" asks
    // before it clears, and a cancel keeps the note.
    void noteButtonsReachTheController()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QSignalSpy opened(m_controller.get(), &AIActionMapWidget::showCommentInspectorForProjectRequested);
        for (const char *opener : {"extInspectorNotePicker", "extInspectorNoteLabel", "extInspectorNotePreviewMouseArea"})
            QVERIFY2(clickOn(part(opener)), opener);
        QCOMPARE(opened.count(), 3);
        QCOMPARE(opened.last().first().toString(), Project);
        FakeDialogPresenter dialogs;
        dialogs.answers << int(DialogPresenter::Cancel);
        QVERIFY(clickOn(part("extInspectorNoteClearPicker")));
        QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        QCOMPARE(m_model->getProjectCommentForProjectUID(Project), QStringLiteral("Kick-off notes"));
        QVERIFY(part("extInspectorNoteClearPicker")->isVisible());
    }

    // A link made in a pop-over picker: the pills follow at once.
    void poppedOverLinkShowsItsPill()
    {
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("insert into aiprojectcontext (uid, projectuid, contextuid, type, "
                                                 "deleted_flag) values ('L-POP', ?, 'C-CARL', 'B', 0)"),
                                  {Project}));
        m_controller->setItemCountForContextUIDChanged(QStringLiteral("C-CARL"));
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), 2);
        QVERIFY(!inspector->property("itemIsLoading").toBool());
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojectcontext where uid='L-POP'")));
        m_controller->setItemCountForContextUIDChanged(QStringLiteral("C-CARL"));
        QCOMPARE(inspector->property("raci_B_PillCount").toInt(), 1);
    }

    void contextTextFieldsAreListed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("written");
        QTest::newRow("city") << "adr_city" << true;
        QTest::newRow("latitude") << "location_latitude" << true;
        QTest::newRow("deleted flag") << "deleted_flag" << false;
        QTest::newRow("statement") << "subject; drop table aicontexts" << false;
        QTest::newRow("subject") << "subject" << false;
    }

    void contextTextFieldsAreListed()
    {
        QFETCH(QString, field);
        QFETCH(bool, written);
        QQuickItem *inspector = showSettings(Context, 1, "showContextSettingsOverlay", "mapExtCSInspectorDetails");
        QVERIFY(inspector);
        const QString value = QStringLiteral("Lyon %1").arg(QTest::currentDataTag());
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
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("empty uid") << QString() << false;
        QTest::newRow("read-only list") << Project << true;
    }

    void refusedEditsWriteAndTellNothing()
    {
        QFETCH(QString, uid);
        QFETCH(bool, readOnly);
        QVERIFY(showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails"));
        m_controller->setReadOnly(readOnly);
        QSignalSpy projects(m_controller.get(), &AIActionMapWidget::projectInvalidated);
        QSignalSpy contexts(m_controller.get(), &AIActionMapWidget::contextInvalidated);
        const int changes = SyncRows::changeLog().size();
        m_controller->setNameForProject(uid, QStringLiteral("Renamed"));
        m_controller->setFlaggedForProject(uid, true);
        m_controller->setNameForContext(uid, QStringLiteral("Renamed"));
        m_controller->setDefaultsTaskPriorityForProject(uid, 3);
        m_controller->clearCommentForProjectOrContext(uid);
        QTest::qWait(20);
        QCOMPARE(projects.count(), 0);
        QCOMPARE(contexts.count(), 0);
        QCOMPARE(SyncRows::changeLog().size(), changes);
        QCOMPARE(m_model->getProjectNameForProjectUID(Project, true), QStringLiteral("Settings"));
    }

    void projectEditsAreWrittenAndTold()
    {
        QQuickItem *inspector = showSettings(BareProject, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QSignalSpy projects(m_controller.get(), &AIActionMapWidget::projectInvalidated);
        m_controller->setStatusForProject(BareProject, 2);
        QCOMPARE(projects.count(), 1);
        QCOMPARE(projects.first().first().toString(), BareProject);
        QCOMPARE(m_model->getProjectStatusForProjectUID(BareProject), 2);
        // A defaults edit reloads the inspector instead of telling the library.
        m_controller->setDefaultsTaskPriorityForProject(BareProject, 3);
        QCOMPARE(projects.count(), 1);
        QCOMPARE(inspector->property("defaults_taskPriority").toInt(), 3);
    }

    // Every stored value reaches its control, and the load writes nothing.
    void projectControlsShowTheStoredValues()
    {
        QVERIFY(setProjectColumns("name=?, flagged=1, runstatus=2, category=1, viewsettings=?, status=2, review_dt=?, "
                                  "end_dt=?, defaults_behaviour=2, task_priority='3', task_type='1'",
                                  {QStringLiteral("Settings"), 0x30 | 6, QStringLiteral("2026-02-01 09:00:00 +0000"),
                                   QStringLiteral("2026-06-30 09:00:00 +0000")}));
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
        QVERIFY(part("extInspectorNotePreview")->property("text").toString().contains(QLatin1String("Kick-off notes")));
        QCOMPARE(labelColour("extInspectorNoteLabel"), QColor("black"));
        // Review, start and end, 14 apart.
        QCOMPARE(part("extInspectorTimeline")->property("timelineEntries").toInt(), 3);
        const char *const dates[] = {"extInspectorTimelineNextReviewPreviewLabel", "extInspectorTimelineStartPreviewLabel",
                                     "extInspectorTimelineEndPreviewLabel"};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(part(dates[i])->y(), 14.0 * i);
        QVERIFY(part(dates[1])->property("text").toString().startsWith(QLatin1String("Start: ")));
        // Participants in all four roles, 16 apart; the defaults shown with theirs.
        QCOMPARE(part("extInspectorRACI")->property("raciLines").toInt(), 4);
        QCOMPARE(part("extInspectorRACI_T_PreviewLine")->y(), 48.0);
        QCOMPARE(part("extInspectorRACI_T_PreviewLabel")->property("text").toString(), QStringLiteral("Team:"));
        QCOMPARE(part("extInspectorRACI")->height(), 32.0 + 68);
        QCOMPARE(part("extInspectorDefaultsPicker")->property("segmentSelected").toInt(), 2);
        for (const char *shown : {"extInspectorDefaultsPriority", "extInspectorDefaultsAID", "extInspectorDefaultsContext",
                                  "extInspectorDefaultsRACI"})
            QVERIFY2(part(shown)->isVisible(), shown);
        QCOMPARE(part("extInspectorDefaultsPriorityPicker")->property("segmentSelected").toInt(), 3);
        QCOMPARE(part("extInspectorDefaultsAIDPicker")->property("segmentSelected").toInt(), 1);
        QCOMPARE(labelColour("extInspectorDefaultsContextLabel"), QColor("black"));
        QCOMPARE(part("extInspectorDefaultsRACI")->property("raciLines").toInt(), 4);
        QCOMPARE(part("extInspectorDefaultsRACI_I_PreviewLabel")->property("text").toString(), QStringLiteral("Informed:"));
        QCOMPARE(SyncRows::changeLog().size(), changes);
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
        for (const char *label : {"extInspectorNoteLabel", "extInspectorTimelineLabel", "extInspectorRACILabel"})
            QCOMPARE(labelColour(label), QColor("#9a9a9a"));
        QVERIFY(!part("extInspectorNoteClearPicker")->isVisible());
        QCOMPARE(part("extInspectorTimeline")->property("timelineEntries").toInt(), 0);
        QCOMPARE(part("extInspectorRACI")->property("raciLines").toInt(), 0);
        for (const char *hidden : {"extInspectorDefaultsPriority", "extInspectorDefaultsAID", "extInspectorDefaultsContext",
                                   "extInspectorDefaultsRACI"})
            QVERIFY2(!part(hidden)->isVisible(), hidden);
    }

    // A person in two roles: the pill of one role removes only that link.
    void pillRemovesOnlyItsRole()
    {
        QVERIFY(setProjectColumns("defaults_behaviour=2", {}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        QVERIFY(settled(inspector));
        QQuickItem *responsible = part("extProjectInspectorDefaultsRACI_R_PillRect");
        QVERIFY(responsible && responsible->childItems().size() == 1);
        QVERIFY(clickOn(responsible->childItems().first()));
        QTRY_VERIFY(linkDeleted(QStringLiteral("C-ANNA"), QStringLiteral("R")));
        QVERIFY(!linkDeleted(QStringLiteral("C-ANNA"), QStringLiteral("O")));
        QCOMPARE(inspector->property("defaults_raci_R_PillCount").toInt(), 0);
        QCOMPARE(inspector->property("raci_O_PillCount").toInt(), 1);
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
    void choicesAreStoredAndKept()
    {
        QFETCH(QByteArray, control);
        QFETCH(QByteArray, part);
        QFETCH(QByteArray, shown);
        QFETCH(QString, column);
        QFETCH(int, stored);
        QVERIFY(setProjectColumns("runstatus=0, category=0, viewsettings=?, status=0", {0x30 | 2}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        // The overlay slides in: clicks wait until it stands still.
        QVERIFY(settled(inspector));
        QQuickItem *selector = this->part(control.constData());
        QVERIFY(selector);
        QQuickItem *segment = descendantNamed(selector, QString::fromLatin1(part));
        QVERIFY(segment);
        const int changes = SyncRows::changeLog().size();
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint());
        QTRY_COMPARE(projectColumn(column), stored);
        QCOMPARE(SyncRows::changeLog().size(), changes + 1);
        const int shownValue = stored & 0xf;
        QCOMPARE(selector->property(shown).toInt(), shownValue);
        // A participant removed: the partial reload.
        m_controller->removeContextForTypeFromProject(QStringLiteral("C-BEN"), QStringLiteral("B"), Project);
        QCOMPARE(SyncRows::changeLog().size(), changes + 2);
        QCOMPARE(selector->property(shown).toInt(), shownValue);
        QCOMPARE(projectColumn(column), stored);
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
        auto *timer = inspector->findChild<QObject *>(QStringLiteral("toolTipShowTimer"));
        QObject *holder = inspector->findChild<QObject *>(QStringLiteral("toolTip"));
        QVERIFY(timer && holder);
        QCOMPARE(timer->property("interval").toInt(), 1000);
        QQuickItem *segment = descendantNamed(part("extInspectorTypePicker"), QStringLiteral("segment1"));
        const QPoint centre = segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2)).toPoint();
        QTest::mouseMove(m_scene->window, centre - QPoint(2, 0));
        QTest::mouseMove(m_scene->window, centre);
        QTRY_COMPARE(holder->property("text").toString(),
                     QStringLiteral("<b>Folder</b><br/>Select for collecting information and tasks without defined "
                                    "start/end time."));
        QTRY_VERIFY(timer->property("running").toBool());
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
        QTest::addColumn<int>("changeRows");
        QTest::newRow("rename") << QStringList{"Plan B|return"} << "Plan B" << 1;
        QTest::newRow("Escape") << QStringList{"Plan B|escape"} << "Settings" << 0;
        QTest::newRow("unchanged Return") << QStringList{"|return"} << "Settings" << 0;
        QTest::newRow("blank") << QStringList{"  |return"} << "Settings" << 0;
        QTest::newRow("A to B to A") << QStringList{"Plan B|return", "Settings|return"} << "Settings" << 2;
    }
    void titleEdits()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        QFETCH(int, changeRows);
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        m_scene->window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_scene->window));
        const int changes = SyncRows::changeLog().size();
        QQuickItem *input = part("extInspectorTitleInput");
        for (const QString &edit : typed) {
            m_scene->call(inspector, "editTitle");
            QTRY_VERIFY(input->property("isEditing").toBool());
            for (const QChar c : edit.section(QLatin1Char('|'), 0, 0))
                QTest::keyClick(m_scene->window, c.toLatin1());
            QTest::keyClick(m_scene->window, edit.endsWith(QLatin1String("escape")) ? Qt::Key_Escape : Qt::Key_Return);
            QTRY_VERIFY(!input->property("isEditing").toBool());
        }
        QCOMPARE(m_model->getProjectNameForProjectUID(Project, true), stored);
        QCOMPARE(SyncRows::changeLog().mid(changes).size(), changeRows);
        QCOMPARE(input->property("itemTitle").toString(), stored);
        QVERIFY(setProjectColumns("name=?", {QStringLiteral("Settings")}));
    }

    void clearingTheNoteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("confirmed") << int(DialogPresenter::Confirm);
        QTest::newRow("cancelled") << int(DialogPresenter::Cancel);
    }

    void clearingTheNoteAsksFirst()
    {
        QFETCH(int, answer);
        QQuickItem *inspector = showSettings(Project, 0, "showProjectSettingsOverlay", "mapExtPSInspectorDetails");
        QVERIFY(inspector);
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;
        // A context's note typed and not written yet.
        m_controller->cachedContextCommentChanged(Context, QStringLiteral("Call on Tuesday"));
        const int changes = SyncRows::changeLog().size();

        m_controller->clearCommentForProjectOrContext(Project);
        QTRY_COMPARE(dialogs.askedTexts.size(), 1);
        QVERIFY(dialogs.askedTexts.first().contains(QLatin1String("this project")));
        const bool confirmed = answer == DialogPresenter::Confirm;
        QCOMPARE(m_model->getProjectCommentForProjectUID(Project),
                 confirmed ? QString() : QStringLiteral("Kick-off notes"));
        QCOMPARE(inspector->property("projectHasNote").toBool(), !confirmed);
        if (confirmed) {
            // The cached note went first, then the cleared one.
            QCOMPARE(m_model->getContextCommentForContextUID(Context), QStringLiteral("Call on Tuesday"));
            const QStringList written = SyncRows::changeLog().mid(changes);
            QCOMPARE(written.size(), 2);
            QVERIFY(written.at(0).contains(QLatin1String("aicontexts")));
            QVERIFY(written.at(1).contains(QLatin1String("aiprojects")));
        } else {
            QCOMPARE(SyncRows::changeLog().size(), changes);
        }
        m_controller->saveCachedUpdate();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiprojects set comment=? where uid=?"),
                                  {QStringLiteral("Kick-off notes"), Project}));
    }

private:
    // Sets columns of the project's row, as an earlier session stored them.
    static bool setProjectColumns(const char *assignments, QVariantList values)
    {
        values << Project;
        return TaskFixture::exec(TestDatabase::master(),
                                 QStringLiteral("update aiprojects set %1 where uid=?").arg(QLatin1String(assignments)),
                                 values);
    }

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
        auto *flickable = part("extInspectorScrollView")->property("flickableItem").value<QQuickItem *>();
        QQuickItem *column = flickable ? flickable->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!column || !withinItem(item, column))
            return;
        const qreal top = item->mapToItem(column, QPointF(0, 0)).y();
        const qreal contentY = flickable->property("contentY").toReal();
        if (top >= contentY && top + item->height() <= contentY + flickable->height())
            return;
        flickable->setProperty("contentY", qMax<qreal>(0, top + item->height() - flickable->height() + 8));
        QTest::qWait(50);
    }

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
        if (!item || !item->isVisible())
            return false;
        scrollIntoView(item);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }

    QColor labelColour(const char *name) const
    {
        QQuickItem *label = part(name);
        return label ? label->property("color").value<QColor>() : QColor();
    }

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
        QPointF last = item->mapToScene(QPointF(0, 0));
        int still = 0;
        for (int waited = 0; waited < 2000 && still < 5; waited += 20) {
            QTest::qWait(20);
            const QPointF now = item->mapToScene(QPointF(0, 0));
            still = now == last ? still + 1 : 0;
            last = now;
        }
        return still >= 5;
    }

    // An item of the settings inspector by its objectName.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtPSInspectorDetails");
        return inspector ? inspector->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    // The project as its owner shares it to read only, or as this user's own.
    static bool shareToRead(bool shared)
    {
        return TaskFixture::exec(TestDatabase::master(),
                                 QStringLiteral("update aiprojects set informonprogress=?, publish_flag=? where uid=?"),
                                 {shared ? QStringLiteral("owner") : QString(), shared ? 0 : 1, Project});
    }

    // The list shown, writable, with its settings inspector opened by the container.
    QQuickItem *showSettings(const QString &uid, int listType, const char *show, const char *inspectorName)
    {
        m_controller->setCurrentProjectUID(uid, listType);
        m_controller->setMapStyle(AIActionMapWidget::XA_MapStyleList);
        ViewCase view;
        view.uid = uid;
        view.loadflag = listType;
        m_model = view.build(TestDatabase::master());
        m_controller->setModel(m_model.get());
        m_controller->setReadOnly(false);
        m_scene->call(m_scene->root, show);
        QQuickItem *inspector = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            inspector = m_scene->item(inspectorName);
            return inspector && inspector->isVisible();
        });
        return shown ? inspector : nullptr;
    }

    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
};

QUORVANE_TEST_MAIN(TestContainerSettingsInspectors)

#include "tst_containersettingsinspectors.moc"
