/*
 * Builds the context menu of the project dock for different kinds of rows and compares its
 * entries, checked states, database writes and relayed signals with fixed lists. The rows are
 * written first, then three list models are created over them and shared by the tests, so a test
 * that changes a row has to put it back. The data tables name a model by a word, which is turned
 * into a pointer just before the proxy gets it. The proxy only borrows that model, while the menu
 * it returns belongs to the test.
 */
#include "../library/libraryfixture.h"
#include "aiactionmapwidget.h"
#include "aiprojectdockcontextmenuproxy.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "testenvironment.h"

#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace LibraryFixture;

namespace {
// Listing a separator as a dash makes a missing or misplaced one fail the comparison just like a
// wrong entry.
const QString Separator = QStringLiteral("-");
// These three stay together in this order in every menu that menusByKind expects; only what
// surrounds them differs.
const QStringList AddEntries = {"Add Project", "Add Project from Template...", "Add Context"};

// The entries of a menu in order; separators as "-", submenus by title.
QStringList layout(const QMenu *menu)
{
    // The menu is dereferenced at once, so it has to exist.
    QStringList entries;
    for (const QAction *action : menu->actions())
        entries << (action->isSeparator() ? Separator : action->text());
    return entries;
}

QMenu *submenu(const QMenu *menu, const QString &title)
{
    // Titles are compared exactly. An entry that has the title but opens no submenu gives null
    // too.
    for (const QAction *action : menu->actions()) {
        if (action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The checked entries of a submenu.
QStringList checkedIn(const QMenu *menu)
{
    // Collected from top to bottom, so an expected list must name the checked entries in menu
    // order, as in "Flagged" before "Meeting".
    QStringList checked;
    for (const QAction *action : menu->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}

QAction *entry(const QMenu *menu, const QString &text)
{
    // The first match wins, and the text includes the mnemonic mark: the delete entry is found as
    // "&Delete Context", not as "Delete Context".
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
} // namespace

// QtTest calls initTestCase once and then each test slot once per data row. Proxies and menus are
// local to a test; what carries over between tests is the database and the three models.
class TestAIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The database must be open before the rows are added and before a model is given the
        // master connection.
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // A flagged yellow meeting on hold with the blue marker and other view bits.
        QVERIFY(addProject("meeting", "Meeting") && addProject("plain", "Plain") && addContext("home", "Home"));
        // The numbers come back as entries in the tests below: category 2 is "Meeting", status 1
        // is "Yellow", runstatus 1 is "On Hold". The view settings are 165 * 16 + 5 = 2645, a
        // marker of 5 under higher bits that a marker change must not touch.
        QVERIFY(run("update aiprojects set flagged=1, category=2, status=1, runstatus=1, viewsettings=? "
                    "where uid='meeting'",
                    {(165 << 4) | 5}));
        QVERIFY(run("update aicontexts set viewsettings=3 where uid='home'"));
        // The models are created after the updates above, so they cannot hold the rows as they
        // were before.
        m_projects = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 1, 0,
                                                        ProjectListModel::ProjectModelType);
        m_contexts = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 1, 0,
                                                        ProjectListModel::ContextModelType);
        m_focus = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 1, 0,
                                                     ProjectListModel::FocusModelType);
    }

    void menusByKind_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("entries");
        // A project is the only kind here with "Folder Type" and "Status", and its marker submenu
        // follows the add entries.
        const QStringList project = QStringList{"Rename", Separator} + AddEntries
                                    + QStringList{Separator, "Folder Type", "Status", "Color Marker", Separator,
                                                  "&Delete Project", Separator, "Properties..."};
        // For a context the marker submenu comes before the add entries, in a group of its own.
        const QStringList context = QStringList{"Rename", Separator, "Color Marker", Separator} + AddEntries
                                    + QStringList{Separator, "&Delete Context", Separator, "Properties..."};
        QTest::newRow("project") << "projects" << "plain" << project;
        QTest::newRow("context") << "contexts" << "home" << context;
        // The Trash and Completed rows close the projects tab.
        QTest::newRow("trash") << "projects" << QString(ReservedUID::Deleted)
                               << AddEntries + QStringList{Separator, "&Empty Trash"};
        QTest::newRow("completed") << "projects" << QString(ReservedUID::Completed)
                                   << AddEntries + QStringList{Separator, "&Move all Completed to Trash"};
        // A built-in list ends after the add entries: it gets neither a delete entry nor
        // "Properties...".
        QTest::newRow("built-in list without a row") << "focus" << QString(ReservedUID::Inbox) << AddEntries;
        // A uid that the model does not know still gives a usable menu, with the add entries and
        // "Properties...".
        QTest::newRow("no entry") << "projects" << "gone" << AddEntries + QStringList{Separator, "Properties..."};
        // The empty name makes libraryModel return null, so the proxy works without a model
        // although the uid itself exists.
        QTest::newRow("no model") << "" << "plain" << AddEntries + QStringList{Separator, "Properties..."};
    }

    void menusByKind()
    {
        QFETCH(QString, model);
        QFETCH(QString, uid);
        QFETCH(QStringList, entries);
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(libraryModel(model));
        // The returned menu is the caller's to delete; the smart pointer also frees it when a
        // check leaves the function early.
        const std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(uid));
        QCOMPARE(layout(menu.get()), entries);
        // Only the top level is checked for shortcuts; the entries of the submenus are not
        // visited.
        for (const QAction *action : menu->actions())
            QVERIFY(action->shortcut().isEmpty());
    }

    void checkedStatesFollowTheRow()
    {
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(m_projects.get());
        const std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID("meeting"));
        QCOMPARE(layout(submenu(menu.get(), "Folder Type")),
                 QStringList({"Flagged", Separator, "Project", "Folder", "Meeting"}));
        // The flag and the folder type are independent, so two entries of one submenu are checked
        // at once. The status submenu below likewise has one colour and one run state.
        QCOMPARE(checkedIn(submenu(menu.get(), "Folder Type")), QStringList({"Flagged", "Meeting"}));
        QCOMPARE(layout(submenu(menu.get(), "Status")),
                 QStringList({"Red", "Yellow", "Green", Separator, "Active", "On Hold", "Cancelled", "Completed"}));
        QCOMPARE(checkedIn(submenu(menu.get(), "Status")), QStringList({"Yellow", "On Hold"}));
        // The size counts all actions of the submenu, so separators would be included.
        QCOMPARE(submenu(menu.get(), "Color Marker")->actions().size(), 8);

        // The same proxy builds a second menu while the first one is still alive; the checks must
        // follow the new uid and not the row asked for before.
        const std::unique_ptr<QMenu> plain(proxy.createContextMenuForUID("plain"));
        QCOMPARE(checkedIn(submenu(plain.get(), "Folder Type")), QStringList({"Project"}));
        QCOMPARE(checkedIn(submenu(plain.get(), "Status")), QStringList({"Green", "Active"}));
    }

    void entriesWriteTheRow_data()
    {
        QTest::addColumn<QString>("menuPath");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        // The row starts flagged, so triggering the checked entry has to clear the flag: 1 becomes
        // 0.
        QTest::newRow("flag off") << "Folder Type/Flagged" << "flagged" << "0";
        QTest::newRow("folder") << "Folder Type/Folder" << "category" << "1";
        QTest::newRow("red") << "Status/Red" << "status" << "2";
        QTest::newRow("cancelled") << "Status/Cancelled" << "runstatus" << "2";
        QTest::newRow("completed") << "Status/Completed" << "runstatus" << "3";
        // The marker takes the lowest four bits; the view bits above stay.
        QTest::newRow("marker none") << "Color Marker/None" << "viewsettings" << QString::number(165 << 4);
        // From 2645 the marker changes 5 to 2 and gives 2642; "None" gives 2640. A write that
        // replaced the whole column would lose the 2640.
        QTest::newRow("marker red") << "Color Marker/Red" << "viewsettings" << QString::number((165 << 4) | 2);
    }

    void entriesWriteTheRow()
    {
        QFETCH(QString, menuPath);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(m_projects.get());
        // The spy is attached before the entry is triggered, since it records only what is emitted
        // afterwards.
        QSignalSpy changes(&proxy, &AIProjectDockContextMenuProxy::projectStatusChanged);
        const std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID("meeting"));
        // The path is split at the first slash: "Status/Red" looks for "Red" in the submenu
        // "Status".
        QAction *action = entry(submenu(menu.get(), menuPath.section('/', 0, 0)), menuPath.section('/', 1));
        QVERIFY(action);
        // Remembering the length of the log lets the check below see only the entries this trigger
        // adds: exactly one update of the one project.
        const int logged = changeLog().size();
        action->trigger();
        QCOMPARE(value("select " + column + " from aiprojects where uid='meeting'").toString(), stored);
        QCOMPARE(changeLog().mid(logged), QStringList({"UPDATE aiprojects meeting"}));
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("meeting"));
        // The row as it was, for the next case.
        QVERIFY(run("update aiprojects set flagged=1, category=2, status=1, runstatus=1, viewsettings=? "
                    "where uid='meeting'",
                    {(165 << 4) | 5}));
        // The SQL above goes past the model, so the model has to read the projects again before
        // the next row builds its menu. A failed check leaves the function before the restore, so
        // look at the first failing row first.
        m_projects->reloadProjects();
    }

    void entriesRelayTheirCommands_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("text");
        // The SIGNAL text is kept as a byte array, so one test body can attach its spy to a
        // different signal for each row.
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("rename") << "projects" << "plain" << "Rename" << QByteArray(SIGNAL(editCurrentItem()));
        QTest::newRow("add project") << "projects" << "plain" << "Add Project" << QByteArray(SIGNAL(addProject()));
        // The row of a built-in list shows that the add entries work where there is no project
        // behind the menu.
        QTest::newRow("template") << "focus" << QString(ReservedUID::Inbox) << "Add Project from Template..."
                                  << QByteArray(SIGNAL(addProjectFromTemplate()));
        QTest::newRow("add context") << "contexts" << "home" << "Add Context" << QByteArray(SIGNAL(addContext()));
        QTest::newRow("delete") << "contexts" << "home" << "&Delete Context" << QByteArray(SIGNAL(delSelectedItem()));
        QTest::newRow("empty trash") << "projects" << QString(ReservedUID::Deleted) << "&Empty Trash"
                                     << QByteArray(SIGNAL(emptyTrash()));
        QTest::newRow("properties") << "projects" << "plain" << "Properties..." << QByteArray(SIGNAL(showInspector()));
    }

    void entriesRelayTheirCommands()
    {
        QFETCH(QString, model);
        QFETCH(QString, uid);
        QFETCH(QString, text);
        QFETCH(QByteArray, signal);
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(libraryModel(model));
        // If the text names no signal of the proxy, the spy records nothing and the count of one
        // below fails.
        QSignalSpy relayed(&proxy, signal.constData());
        const std::unique_ptr<QMenu> menu(proxy.createContextMenuForUID(uid));
        QAction *action = entry(menu.get(), text);
        QVERIFY(action);
        action->trigger();
        QCOMPARE(relayed.size(), 1);
    }

    // The task view asks the dock's proxy for the menu; without a library
    // grid there is no tab, so no model, and the menu offers the generic entries.
    void taskViewBuildsTheMenuThroughTheProxy()
    {
        // Declared before the controller, so the proxy outlives the object that is given a pointer
        // to it.
        AIProjectDockContextMenuProxy proxy;
        proxy.setModel(m_projects.get());
        AIActionMapWidget controller;
        // Before a proxy is set there is no menu at all, and the call returns null.
        QVERIFY(!controller.createLibraryContextMenuForUID("plain"));
        controller.setLibraryContextMenuProxy(&proxy);
        const std::unique_ptr<QMenu> menu(controller.createLibraryContextMenuForUID("plain"));
        QVERIFY(menu);
        // The proxy was given the projects model and "plain" is a project in it, yet the menu is
        // the one of the "no model" row: the model set above does not count here.
        QCOMPARE(layout(menu.get()), AddEntries + QStringList({Separator, "Properties..."}));
    }

private:
    ProjectListModel *libraryModel(const QString &name) const
    {
        // A name other than these three, the empty one included, ends in null, which the "no
        // model" row relies on.
        if (name == QLatin1String("projects"))
            return m_projects.get();
        if (name == QLatin1String("contexts"))
            return m_contexts.get();
        if (name == QLatin1String("focus"))
            return m_focus.get();
        return nullptr;
    }

    // Filled once in initTestCase and used by all tests. The proxies get plain pointers, so the
    // models must stay alive as long as a proxy uses them.
    std::unique_ptr<ProjectListModel> m_projects;
    std::unique_ptr<ProjectListModel> m_contexts;
    std::unique_ptr<ProjectListModel> m_focus;
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below
// it.
QUORVANE_TEST_MAIN(TestAIProjectDockContextMenuProxy)
#include "tst_aiprojectdockcontextmenuproxy.moc"
