/*
 * Runs the controller against a loaded QML scene and a fresh SQLite database, and checks what it
 * leaves in the menu actions, the dock, the stored settings and the tables. initTestCase() builds
 * all of this once and the test slots share it, so a list, filter or preference set in one slot is
 * still in force in the next. Qt Test calls the slots in the order of their declaration, so the
 * checks on the state after the start have to stay ahead of the ones that change it. A slot with a
 * partner ending in _data runs once for each row of the partner's table. Slots act by calling the
 * controller or by emitting a signal of its dock or task view, which also tests the wiring between
 * them.
 */
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "contextmodel.h"
#include "dbhandler.h"
#include "logcapture.h"
#include "mainwindowqmlintegrated.h"
#include "preferencestore.h"
#include "programstart.h"
#include "quorvanemain.h"
#include "startup.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QAction>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScreen>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using Controller = MainWindowQMLIntegrated;

namespace {
// Counts the rows of aiitemcontext that belong to the quick-add placeholder. A query that fails
// gives -1, which matches neither the 1 expected before the start nor the 0 expected after it, so
// a database error can't pass for an empty result.
int quickAddLinks()
{
    // The query is made on the master connection as it is at the time of the call, because
    // databaseSwitch() replaces that connection during the run.
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiitemcontext where itemuid = ?"));
    query.addBindValue(ContextModel::QuickAddPlaceholderUID);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

class TestMainWindowQMLIntegrated : public QObject
{
    Q_OBJECT

private slots:
    // The order matters here. The database and its leftover row must exist before the controller
    // is made, and the scene types, the context properties and the objectCreated connection must
    // be in place before load(), since the QML may use them while it is being created.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // A quick-add entry of an earlier run that ended before it was added.
        QSqlQuery leftOver(TestDatabase::master());
        // The row is written before the controller exists, so that the start finds it just as it
        // would find one from an earlier run.
        leftOver.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"));
        leftOver.addBindValue(QStringLiteral("LEFT OVER LINK"));
        leftOver.addBindValue(ContextModel::QuickAddPlaceholderUID);
        leftOver.addBindValue(QStringLiteral("SOME CONTEXT"));
        QVERIFY2(leftOver.exec(), qPrintable(leftOver.lastError().text()));
        // Proves that the row is there and can be counted. Without this, the later check for 0
        // would also pass if the insert had stored nothing under the placeholder.
        QCOMPARE(quickAddLinks(), 1);
        registerSceneTypes();
        setGlobalsHandler(&m_globals);
        m_controller = std::make_unique<Controller>();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_controller->setEngine(m_engine.get());
        // Connected ahead of load(), as objectCreated can be emitted during that call and a later
        // connection would miss it.
        connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_controller.get(),
                &Controller::mainQMLObjectCreated);
        ProgramStart::setMainSceneContext(m_engine->rootContext(), *m_controller, &m_globals, 1.0);
        m_engine->load(QUrl(mainQMLFileURL()));
        // value(0) gives a null pointer while the engine has no root object, so the check can be
        // repeated until the window exists and is visible. constFirst() is reached only after that
        // test has succeeded.
        QTRY_VERIFY(m_engine->rootObjects().value(0) && m_engine->rootObjects().constFirst()->property("visible").toBool());
        m_root = m_engine->rootObjects().constFirst();
    }

    // Runs while the controller and the engine are still alive, as both are destroyed only with
    // the test object. The global root pointer is cleared here so that it doesn't outlive the
    // window that the engine is about to delete.
    void cleanupTestCase()
    {
        ProgramStart::releaseTaskViewNodes(m_controller.get());
        setMainWindowRootObject(nullptr);
    }

    // Checks the wiring made by the start: the root object is registered globally, the scene knows
    // the controller and the task view, and the Inbox is the list on show. It relies on the
    // untouched start state, so a slot that changes the list, the width or the first-run flag
    // can't be moved ahead of it.
    void startupCompletes()
    {
        QCOMPARE(mainWindowRootObject(), m_root.data());
        QVERIFY(m_root->findChild<QObject *>(QStringLiteral("applicationWindowLoader_"))->property("visible").toBool());
        QCOMPARE(m_root->property("applicationHandler").value<QObject *>(), m_controller.get());
        QCOMPARE(m_engine->rootContext()->contextProperty(QStringLiteral("QtHandler")).value<QObject *>(),
                 static_cast<QObject *>(m_controller->mapWidget()));
        QCOMPARE(m_engine->rootContext()->contextProperty(QStringLiteral("qtPlatformID")).toString(),
                 QStringLiteral("WIN"));
        QCOMPARE(m_controller->dock()->currentListUID(), QStringLiteral("GLOBAL INBOX"));
        // An empty HOME is a first run: the window is sized from the screen.
        QVERIFY(m_controller->isFirstRun());
        // The scale of 1 is the same as the 1.0 given to setMainSceneContext() in initTestCase().
        // The two must change together, or the expected size no longer belongs to the scene that
        // was loaded.
        const QRect expected = Controller::firstRunWindowRect(QGuiApplication::primaryScreen()->geometry(), 1);
        QCOMPARE(m_root->property("width").toInt(), expected.width());
        QCOMPARE(m_root->property("height").toInt(), expected.height());
    }

    // The quick-add window is made when first shown; its placeholder's
    // links left by an earlier run go at the start all the same.
    void aQuickAddEntryOfAnEarlierRunIsGoneAfterTheStart() { QCOMPARE(quickAddLinks(), 0); }

    // The rows pin down how a stored size becomes a window. The size is at least 1100x650 times
    // the scale, x centres it, and y lies 60 times the scale above the centred position but never
    // less than 30 times the scale. For 800x500 on 1920x1080 the size becomes 1100x650, x is (1920
    // - 1100) / 2 = 410 and y is (1080 - 650) / 2 - 60 = 155.
    void windowRect_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("stored 800x500, scale 1") << QRect(0, 0, 1920, 1080) << QVariant(800) << QVariant(500) << 1.0
                                                 << QRect(410, 155, 1100, 650);
        // An invalid QVariant stands for a size that was never stored and leads to the minimum
        // size. Here y would be (768 - 650) / 2 - 60 = -1, so the lower limit of 30 takes over.
        QTest::newRow("nothing stored, 1366x768") << QRect(0, 0, 1366, 768) << QVariant() << QVariant() << 1.0
                                                  << QRect(133, 30, 1100, 650);
        QTest::newRow("stored large, scale 1") << QRect(0, 0, 1920, 1080) << QVariant(1600) << QVariant(900) << 1.0
                                               << QRect(160, 30, 1600, 900);
        // Width and height are judged separately: the unreadable width ends up at the minimum of
        // 1100, while the stored height of 700 is kept and gives y = (1080 - 700) / 2 - 60 = 130.
        QTest::newRow("not a number counts as 0") << QRect(0, 0, 1920, 1080) << QVariant(QStringLiteral("wide"))
                                                  << QVariant(700) << 1.0 << QRect(410, 130, 1100, 700);
        QTest::newRow("stored 800x500, scale 2") << QRect(0, 0, 3840, 2160) << QVariant(800) << QVariant(500) << 2.0
                                                 << QRect(820, 310, 2200, 1300);
        // The minimum of 2200x1300 is larger than this screen and isn't reduced to fit. x becomes
        // (1920 - 2200) / 2 = -140, so the window sticks out equally on both sides, while y is
        // held at 30 * 2 = 60 to keep the top edge on the screen.
        QTest::newRow("nothing stored, scale 2") << QRect(0, 0, 1920, 1080) << QVariant() << QVariant() << 2.0
                                                 << QRect(-140, 60, 2200, 1300);
    }
    void windowRect()
    {
        QFETCH(QRect, screen);
        QFETCH(QVariant, width);
        QFETCH(QVariant, height);
        QFETCH(qreal, scale);
        QFETCH(QRect, expected);
        QCOMPARE(Controller::windowRectForScreen(screen, width, height, scale), expected);
    }

    // The first window starts at 120, 100 whatever the scale, and leaves the same margin on the
    // far sides until it reaches 1480x880 times the scale. On 1920x1080 at scale 1 the width 1920
    // - 240 = 1680 is cut to 1480, while at scale 2 the limit is 2960 and 1680 stays. On 1366x768
    // neither limit is reached, which gives 1126x568.
    void firstRunRect_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1920x1080, scale 1") << QRect(0, 0, 1920, 1080) << 1.0 << QRect(120, 100, 1480, 880);
        QTest::newRow("1366x768, scale 1") << QRect(0, 0, 1366, 768) << 1.0 << QRect(120, 100, 1126, 568);
        QTest::newRow("3840x2160, scale 2") << QRect(0, 0, 3840, 2160) << 2.0 << QRect(120, 100, 2960, 1760);
        QTest::newRow("1920x1080, scale 2") << QRect(0, 0, 1920, 1080) << 2.0 << QRect(120, 100, 1680, 880);
    }
    void firstRunRect()
    {
        QFETCH(QRect, screen);
        QFETCH(qreal, scale);
        QFETCH(QRect, expected);
        QCOMPARE(Controller::firstRunWindowRect(screen, scale), expected);
    }

    // Looks at the state of the whole action table after the start, with nothing selected and no
    // dashboard open. The loop needs the enum values to run from 0 to MenuActionCount without
    // gaps, and menuAction() to return an action for each of them.
    void commandRegistry()
    {
        QList<Controller::MenuAction> disabled;
        for (int i = 0; i < Controller::MenuActionCount; ++i) {
            if (!m_controller->menuAction(Controller::MenuAction(i))->isEnabled())
                disabled << Controller::MenuAction(i);
        }
        // The dashboard tiles are disabled off the dashboard, and the editing
        // commands follow the (empty) selection and history; otherwise only
        // sending an item by mail starts disabled.
        const QList<Controller::MenuAction> editing = {
            Controller::ActionUndo, Controller::ActionRedo, Controller::ActionCut, Controller::ActionCopy,
            Controller::ActionPaste, Controller::ActionPasteAsTask, Controller::ActionDuplicate,
            Controller::ActionDelete, Controller::ActionDeselect, Controller::ActionAddAttachment,
            Controller::ActionConvertToProject};
        // The check goes one way: a disabled command must be on the list, but a listed one may be
        // enabled. A new command that starts disabled therefore fails here until it is added. The
        // comparison by range needs the dashboard values to stay together in the enum.
        for (Controller::MenuAction action : disabled)
            QVERIFY(action == Controller::ActionSendItemByEmail || editing.contains(action)
                    || (action >= Controller::ActionDashboardDaily && action <= Controller::ActionDashboardPriority));
        QVERIFY(disabled.contains(Controller::ActionSendItemByEmail));
        // These two commands carry the same key sequence, so changing the shortcut of only one of
        // them fails here.
        QCOMPARE(m_controller->menuAction(Controller::ActionQuickAdd)->shortcut(),
                 m_controller->menuAction(Controller::ActionAIDFilterActions)->shortcut());
        // The key itself is the plus sign, so the portable text ends in two of them: the separator
        // and then the key.
        QCOMPARE(m_controller->menuAction(Controller::ActionPasteAsTask)->shortcut().toString(QKeySequence::PortableText),
                 QStringLiteral("Ctrl+Alt++"));
        QCOMPARE(m_controller->menuAction(Controller::ActionQuit)->menuRole(), QAction::QuitRole);
        QCOMPARE(m_controller->menuAction(Controller::ActionAIDFilterOff)->objectName(),
                 QStringLiteral("viewAIDFilterOff"));
        QVERIFY(m_controller->menuAction(Controller::ActionInPlaceSubprojects)->isCheckable());
    }

    void listSelection_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dashboardActions");
        QTest::newRow("missing project falls back to the Inbox")
            << "P" << "no-such-project" << "GLOBAL INBOX" << false;
        QTest::newRow("a context is never replaced") << "C" << "no-such-context" << "no-such-context" << false;
        QTest::newRow("review list") << "P" << "INTERNAL REVIEW FLAGGED" << "INTERNAL REVIEW FLAGGED" << false;
        QTest::newRow("dashboard") << "P" << "INTERNAL PROJECT DASHBOARD" << "INTERNAL PROJECT DASHBOARD" << true;
    }
    // Selects an entry as the library does and checks three results together: which list the dock
    // shows, that the AID filter is reset, and whether the dashboard tile commands can be used.
    void listSelection()
    {
        QFETCH(QString, type);
        QFETCH(QString, uid);
        QFETCH(QString, shown);
        QFETCH(bool, dashboardActions);
        // A filter is switched on first, and its action checked, so that the reset below is a real
        // change. With the filter already off, the test would pass even if a selection left it
        // alone.
        m_controller->setAIDFilter(9, false);
        QVERIFY(m_controller->menuAction(Controller::ActionAIDFilterIntelligent)->isChecked());

        m_controller->projectSelectionChanged(type, uid);
        QCOMPARE(m_controller->dock()->currentListUID(), shown);
        QVERIFY(m_controller->menuAction(Controller::ActionAIDFilterOff)->isChecked());
        for (Controller::MenuAction action : {Controller::ActionAIDFilterIntelligent, Controller::ActionAIDFilterActions,
                                              Controller::ActionAIDFilterInformation,
                                              Controller::ActionAIDFilterDecisions})
            QVERIFY(!m_controller->menuAction(action)->isChecked());
        for (int action = Controller::ActionDashboardDaily; action <= Controller::ActionDashboardPriority; ++action)
            QCOMPARE(m_controller->menuAction(Controller::MenuAction(action))->isEnabled(), dashboardActions);
    }

    // Old list ids have to keep working, and some entries share a target: both the someday and the
    // today id open the next steps list. Ids that need no translation, such as the Inbox, must
    // come through unchanged.
    void goToProject_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("old everything id") << "GLOBAL REVIEW ALL" << "INTERNAL REVIEW EVERYTHING";
        QTest::newRow("old duration id") << "GLOBAL REVIEW BY DURATION" << "INTERNAL REVIEW DURATION";
        QTest::newRow("someday opens next steps") << "GLOBAL REVIEW SOMEDAY" << "INTERNAL REVIEW NEXT STEPS";
        QTest::newRow("today opens next steps") << "INTERNAL REVIEW TODAY" << "INTERNAL REVIEW NEXT STEPS";
        QTest::newRow("inbox") << "GLOBAL INBOX" << "GLOBAL INBOX";
        QTest::newRow("trash") << "GLOBAL DELETED" << "GLOBAL DELETED";
    }
    void goToProject()
    {
        QFETCH(QString, uid);
        QFETCH(QString, shown);
        // Each row starts from a list that is no row's target, so that the request has to change
        // something. Otherwise the Inbox row could pass merely because the Inbox was already on
        // show.
        m_controller->goToProject(QStringLiteral("GLOBAL COMPLETED"));
        // The task view asks for lists through the wiring.
        emit m_controller->mapWidget()->goToProjectRequested(uid);
        QCOMPARE(m_controller->dock()->currentListUID(), shown);
    }

    // A joined project the sync took away while it was on show (its owner
    // removed this user, a logout cleared the joined projects) gives way to
    // the Inbox: the header names the list shown.
    void aProjectGoneWithASyncLeavesTheInboxOnShow_data()
    {
        QTest::addColumn<bool>("logout");
        QTest::newRow("removed from its share") << false;
        QTest::newRow("logged out") << true;
    }
    // The project disappears either through a logout, where the controller itself has to clear it,
    // or through a deleted row followed by a reload, as after a sync. Both ways must end in the
    // Inbox.
    void aProjectGoneWithASyncLeavesTheInboxOnShow()
    {
        QFETCH(bool, logout);
        QSqlQuery query(TestDatabase::master());
        // Each row of the table puts the project back, as the row before has removed it. The
        // replace form also copes with a project that is still there. This is SQLite syntax and
        // suits the SQLite master that is open at this point.
        QVERIFY(query.exec(QStringLiteral("insert or replace into aiprojects (uid, name, informonprogress, "
                                          "publish_flag, type) values ('P-JOINED', 'Club board', 'owner', '1', 'P')")));
        m_controller->goToProject(QStringLiteral("P-JOINED"));
        QCOMPARE(m_controller->dock()->currentListUID(), QStringLiteral("P-JOINED"));
        // The title is waited for, as it may follow the dock's list later. Seeing the project's
        // own title first makes the later change to "Inbox" meaningful.
        QTRY_COMPARE(m_controller->mapWidget()->currentTitle(), QStringLiteral("Club board"));
        if (logout) {
            m_controller->reloadPrivateSyncConnectionRequested(-1);
        } else {
            QVERIFY(query.exec(QStringLiteral("delete from aiprojects where uid = 'P-JOINED'")));
            m_controller->reloadAfterSync();
        }
        QTRY_COMPARE(m_controller->dock()->currentListUID(), QStringLiteral("GLOBAL INBOX"));
        QTRY_COMPARE(m_controller->mapWidget()->currentTitle(), QStringLiteral("Inbox"));
        // The dock, the title and the library each hold their own idea of the current list, so all
        // three are compared. A fallback that reached only one of them would leave the header or
        // the marked entry on the lost project.
        QCOMPARE(m_controller->mapWidget()->selectedLibraryUID(), QStringLiteral("GLOBAL INBOX"));
    }

    void firstRunOverlayDismissedFromEitherSide_data()
    {
        QTest::addColumn<bool>("fromDock");
        QTest::newRow("dock") << true;
        QTest::newRow("task view") << false;
    }
    // The signal can come from the dock or from the task view, and either one must end the first
    // run and store the preference that keeps the overlay away.
    void firstRunOverlayDismissedFromEitherSide()
    {
        PreferenceStore::remove(QStringLiteral("firstRunDialog2Disabled"));
        m_controller->reenableFirstRun();
        QFETCH(bool, fromDock);
        if (fromDock)
            emit m_controller->dock()->deactivateFirstRun();
        else
            emit m_controller->mapWidget()->deactivateFirstRun();
        QVERIFY(!m_controller->isFirstRun());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("firstRunDialog2Disabled")), QStringLiteral("1"));
        m_controller->reenableFirstRun();
        QVERIFY(m_controller->isFirstRun());
        QVERIFY(!PreferenceStore::contains(QStringLiteral("firstRunDialog2Disabled")));
        // A second call with the flag already on must change nothing: reenableFirstRun() switches
        // the state on and doesn't toggle it.
        m_controller->reenableFirstRun();
        QVERIFY(m_controller->isFirstRun());
    }

    // The filter is a set of bits: 1 is actions, 8 is intelligent, and 6 is information and
    // decisions together. So 9 = 8 + 1 checks two commands. With 7 all three kinds are let
    // through, which is the same as no filter, and only the off command is checked, as for 0.
    void aidFilterActions_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<int>>("checked");
        QTest::newRow("0 is off") << 0 << QList<int>{Controller::ActionAIDFilterOff};
        QTest::newRow("7 is off") << 7 << QList<int>{Controller::ActionAIDFilterOff};
        QTest::newRow("actions") << 1 << QList<int>{Controller::ActionAIDFilterActions};
        QTest::newRow("intelligent actions")
            << 9 << QList<int>{Controller::ActionAIDFilterIntelligent, Controller::ActionAIDFilterActions};
        QTest::newRow("information and decisions")
            << 6 << QList<int>{Controller::ActionAIDFilterInformation, Controller::ActionAIDFilterDecisions};
    }
    void aidFilterActions()
    {
        QFETCH(int, filter);
        QFETCH(QList<int>, checked);
        emit m_controller->mapWidget()->aidFilterChanged(filter);
        // The task view keeps the number exactly as given, so 7 is still 7 here although the menu
        // shows it as off.
        QCOMPARE(m_controller->mapWidget()->aidFilter(), filter);
        for (int action = Controller::ActionAIDFilterOff; action <= Controller::ActionAIDFilterDecisions; ++action)
            QCOMPARE(m_controller->menuAction(Controller::MenuAction(action))->isChecked(), checked.contains(action));
    }

    // Follows the stored tile list through a series of toggles, each of which starts from what the
    // one before has stored. The steps can't be reordered or run alone.
    void dashboardTiles()
    {
        // Both the array and the separate count are removed, so that the load falls back to the
        // built-in tiles.
        QSettings().remove(QStringLiteral("projectDashboardTiles"));
        QSettings().remove(QStringLiteral("projectDashboardTileCount"));
        m_controller->loadProjectDashboardMenuFromSettings();
        QVERIFY(m_controller->menuAction(Controller::ActionDashboardInbox)->isChecked());
        QVERIFY(!m_controller->menuAction(Controller::ActionDashboardFlagged)->isChecked());

        // The command stores the complete list and not just the change: the five tiles ahead of
        // the Inbox are written too, and the Inbox comes last. The separate count has to follow,
        // here to 6.
        m_controller->viewChangeProjectDashboardInbox();
        QStringList expected = {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"),
                                QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"), QStringLiteral("INTERNAL REVIEW OVERDUE"),
                                QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW THIS WEEK"),
                                QStringLiteral("GLOBAL INBOX")};
        QCOMPARE(storedTiles(), expected);
        QCOMPARE(QSettings().value(QStringLiteral("projectDashboardTileCount")).toInt(), 6);

        m_controller->toggleProjectDashboard(0);
        expected.removeLast();
        QCOMPARE(storedTiles(), expected);

        // A tile stored twice goes with one toggle.
        m_controller->toggleProjectDashboard(4);
        m_controller->toggleProjectDashboard(6);
        QStringList doubled = storedTiles();
        doubled << QStringLiteral("INTERNAL REVIEW FLAGGED");
        writeTiles(doubled);
        m_controller->toggleProjectDashboard(4);
        QVERIFY(!storedTiles().contains(QStringLiteral("INTERNAL REVIEW FLAGGED")));
        m_controller->loadProjectDashboardMenuFromSettings();
        QVERIFY(m_controller->menuAction(Controller::ActionDashboardEverything)->isChecked());
        QVERIFY(!m_controller->menuAction(Controller::ActionDashboardInbox)->isChecked());
    }

    // Loading a stored order checks the matching command, and a signal from the task view does the
    // same and stores the value. The stored 3 for contexts belongs to no command in the context
    // menu, so none of those may be checked, while 4 for projects is the due date.
    void librarySortOrders()
    {
        PreferenceStore::setValue(QStringLiteral("libraryContextsSortOrder"), 3);
        PreferenceStore::setValue(QStringLiteral("libraryProjectsSortOrder"), 4);
        m_controller->loadLibrarySettings();
        for (int action = Controller::ActionContextSortName; action <= Controller::ActionContextSortManually; ++action)
            QVERIFY(!m_controller->menuAction(Controller::MenuAction(action))->isChecked());
        QVERIFY(m_controller->menuAction(Controller::ActionProjectSortDueDate)->isChecked());

        emit m_controller->mapWidget()->contextSortOrderChanged(7);
        QVERIFY(m_controller->menuAction(Controller::ActionContextSortContact)->isChecked());
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("libraryContextsSortOrder")), 7);
    }

    void databaseSwitch_data()
    {
        TestDatabase::addBackendRows();
    }
    // A change to a database that can't be opened must leave the working one in use. The
    // PostgreSQL row first makes a switch that succeeds, so the fallback is tested from a server
    // as well as from SQLite.
    void databaseSwitch()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        // Collects the headings of the messages in place of showing dialogs, which would wait for
        // a user. It has to exist before the first change of the preferences.
        FakeDialogPresenter dialogs;
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        if (backend == QLatin1String(TestDatabase::PostgreSQL)) {
            TestDatabase::pointPreferencesAtServer(TestDatabase::createServerDatabase());
            m_controller->databasePreferencesChanged();
            QCOMPARE(TestDatabase::master().driverName(), QStringLiteral("QPSQL"));
            QVERIFY(dialogs.messageHeadings.isEmpty());
        }
        // Read after the optional switch, so the comparisons below hold for whichever backend the
        // row is about.
        const QString workingDriver = TestDatabase::master().driverName();
        const QString workingName = TestDatabase::master().databaseName();

        // A server nobody listens on.
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
        PreferenceStore::setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("127.0.0.1:1"));
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), QStringLiteral("unreachable"));
        m_controller->databasePreferencesChanged();

        // The connection is fetched again after the failed change, so the checks look at the one
        // now in use. The query on aiprojects then shows that its tables can be read, which
        // isOpen() alone would not.
        QSqlDatabase master = TestDatabase::master();
        QVERIFY(master.isOpen());
        QCOMPARE(master.driverName(), workingDriver);
        QCOMPARE(master.databaseName(), workingName);
        QSqlQuery query(master);
        QVERIFY(query.exec(QStringLiteral("select count(*) from aiprojects")));
        // The whole list is compared, so exactly one message is allowed. In the PostgreSQL row the
        // list was still empty after the good switch, which means this heading comes from the
        // failed one.
        QCOMPARE(dialogs.messageHeadings, QStringList(QStringLiteral("Database Not Changed")));
        // The preferences point at the working database again.
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName")), workingName);
    }

    void quitEndsTheEventLoopWithZero()
    {
        m_root->setProperty("width", 1234);
        // A timer of 0 fires only once the event loop runs, so quit() is called from inside
        // exec(). Called directly, it would come before there was a loop to end.
        QTimer::singleShot(0, m_controller.get(), &Controller::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
        // The width set on the window just before must have been stored by the time the loop has
        // ended.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("MainWindow/width")), 1234);
    }

private:
    // Reads the tiles through a QSettings object of its own. Objects for the same settings share
    // their state within a process, so what the controller has just written is seen here without a
    // sync. An array that doesn't exist has size 0 and gives an empty list.
    static QStringList storedTiles()
    {
        QSettings settings;
        QStringList tiles;
        const int count = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
        for (int i = 0; i < count; ++i) {
            settings.setArrayIndex(i);
            tiles << settings.value(QStringLiteral("dashboardTile")).toString();
        }
        settings.endArray();
        return tiles;
    }
    static void writeTiles(const QStringList &tiles)
    {
        QSettings settings;
        // Removing the array first matters when the new list is shorter, as entries with a higher
        // index would otherwise stay in the settings.
        settings.remove(QStringLiteral("projectDashboardTiles"));
        settings.beginWriteArray(QStringLiteral("projectDashboardTiles"), tiles.size());
        for (int i = 0; i < tiles.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("dashboardTile"), tiles.at(i));
        }
        settings.endArray();
        // Written after endArray(), because before it the key would be placed inside the array's
        // group, where the count isn't looked for.
        settings.setValue(QStringLiteral("projectDashboardTileCount"), tiles.size());
    }

    // Members are destroyed in reverse order: the engine with its scene goes first, then the
    // controller that the scene refers to, and the globals handler last. Changing the order would
    // leave the scene or the controller with a dead pointer. m_root is a QPointer and turns null
    // when the engine deletes the window.
    XAGlobalsHandler m_globals;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QObject> m_root;
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it, at the end.
QUORVANE_TEST_MAIN(TestMainWindowQMLIntegrated)
#include "tst_mainwindowqmlintegrated.moc"
