#include "actionmodel.h"
#include "cloudaccountsettings.h"
#include "editioncontroller.h"
#include "editionwindow.h"
#include "preferencestore.h"
#include "fakedialogs.h"
#include "projectlistmodel.h"
#include "quorvanemain.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "../taskmodel/taskfixture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {
const QString Garden = QStringLiteral("GARDEN");
const QString Long = QStringLiteral("LONG");
const QString Empty = QStringLiteral("EMPTY");
const QString Shared = QStringLiteral("SHARED");
const QString Phone = QStringLiteral("CTX-PHONE");
constexpr int GardenTasks = 3;
// Far more rows than a screen shows.
constexpr int LongTasks = 400;

QString storedName(const QString &table, const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(%1, ''), coalesce(deleted_flag, 0) from %2 where uid=?")
                      .arg(table == QLatin1String("aicontexts") ? QStringLiteral("subject") : QStringLiteral("name"),
                           table));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QStringLiteral("(no row)");
    return query.value(1).toInt() ? QStringLiteral("(deleted)") : query.value(0).toString();
}

// Projects of 3 and of 400 tasks, an empty one, a project shared with us
// read-only, a context, and two Inbox tasks.
bool writeLibrary()
{
    QSqlDatabase db = TestDatabase::master();
    bool ok = db.transaction() && TaskFixture::insertProject(db, Garden, QStringLiteral("Garden"))
              && TaskFixture::insertProject(db, Long, QStringLiteral("Long haul"))
              && TaskFixture::insertProject(db, Empty, QStringLiteral("Nothing yet"))
              && TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, type, informonprogress, "
                                                      "publish_flag) values (?, 'Shared with me', 'P', 'owner', 0)"),
                                   {Shared})
              && TaskFixture::insertContext(db, Phone, QStringLiteral("Phone"));
    const auto add = [&](const QString &uid, const QString &project) {
        TaskFixture::Task task;
        task.uid = uid;
        task.name = QStringLiteral("Task ") + uid;
        task.project = project;
        ok = ok && TaskFixture::insertTask(db, task);
    };
    for (int i = 0; i < GardenTasks; ++i)
        add(QStringLiteral("G%1").arg(i), Garden);
    for (int i = 0; i < LongTasks; ++i)
        add(QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0')), Long);
    add(QStringLiteral("I0"), QString(ReservedUID::Inbox));
    add(QStringLiteral("I1"), QString(ReservedUID::Inbox));
    return ok && db.commit();
}
} // namespace

// What the edition's deck asks of its real controller over the real window
// scene and a real SQLite file: the list a pick shows in the task map, the
// titles and deletions of library entries, the panels of the settings.
class TestEditionDeck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSceneTypes();
        SceneWarnings::install();
    }

    void init()
    {
        SceneWarnings::take();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(writeLibrary());
        QVERIFY(openEditionWindow(m_engine, m_edition, &m_globals));
        QVERIFY(shown(ReservedUID::Inbox, 2));
    }

    void cleanup()
    {
        m_edition.reset();
        m_engine.reset();
        TestDatabase::closeMaster();
        SceneWarnings::verifyNone();
    }

    void pickShowsTheListsTasksAndTitle_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("title");
        QTest::newRow("a project") << Garden << GardenTasks << "Garden";
        QTest::newRow("a project without tasks") << Empty << 0 << "Nothing yet";
        QTest::newRow("the read-only shared project") << Shared << 0 << "Shared with me";
        // An internal list of another edition: nothing to read, and no fault.
        QTest::newRow("an unknown internal list") << "INTERNAL REVIEW URGENT IMPORTANT MATRIX" << 0 << "";
    }

    void pickShowsTheListsTasksAndTitle()
    {
        QFETCH(QString, uid);
        QFETCH(int, tasks);
        QFETCH(QString, title);
        m_edition->projectSelectionChanged(uid);
        QVERIFY(shown(uid, tasks));
        QCOMPARE(titleShown(), title);
        QCOMPARE(deck()->property("selectedUID").toString(), uid);
    }

    // The deck has no focus list: the projects joined from other members
    // come in its project list, under their header, after the own projects,
    // as tiles the user picks but neither moves nor deletes.
    void deckListsJoinedProjects()
    {
        ProjectListModel *library = model("projectSelectionModel");
        QStringList rows;
        for (int row = 0; row < library->rowCount(); ++row)
            rows << library->index(row, 0).data(ProjectListModel::UidRole).toString();
        // The three own projects first, in their own order.
        QCOMPARE(rows.mid(3, 2), (QStringList{QString(ReservedUID::JoinedProjects), Shared}));
        QQuickItem *tile = nullptr;
        QTRY_VERIFY((tile = deckTile(Shared)) != nullptr);
        QCOMPARE(tile->property("name").toString(), QStringLiteral("Shared with me"));
        deck()->setProperty("inEditMode", true);
        QTRY_VERIFY(deckTile(Garden) && deckTile(Garden)->property("showMoveIndicator").toBool());
        QCOMPARE(tile->property("showMoveIndicator").toBool(), false);
        deck()->setProperty("inEditMode", false);
        m_edition->projectSelectionChanged(Shared);
        QVERIFY(shown(Shared, 0));
    }

    void emptyPickChangesNothing()
    {
        m_edition->projectSelectionChanged(Garden);
        QVERIFY(shown(Garden, GardenTasks));
        m_edition->projectSelectionChanged(QString());
        QCOMPARE(m_edition->taskList().model()->selectedProjectUID(), Garden);
    }

    // A long list and back: the nodes go back to the pool, the short list
    // has nodes for its rows alone, and the long one picked again makes
    // nodes for its first screen at most.
    void listPickedAgainCostsItsFirstScreen()
    {
        EditionTaskList &list = m_edition->taskList();
        m_edition->projectSelectionChanged(Long);
        QVERIFY(shown(Long, LongTasks));
        const int firstScreen = list.rows().rowScenesMade();
        QVERIFY2(firstScreen < LongTasks / 4, qPrintable(QString::number(firstScreen)));

        m_edition->projectSelectionChanged(Garden);
        QVERIFY(shown(Garden, GardenTasks));
        QVERIFY2(list.rows().rowScenes().size() <= 1 + GardenTasks,
                 qPrintable(QString::number(list.rows().rowScenes().size())));
        QCOMPARE(list.rows().rowScenesMade(), firstScreen);

        m_edition->projectSelectionChanged(Long);
        QVERIFY(shown(Long, LongTasks));
        QVERIFY2(list.rows().rowScenesMade() <= firstScreen + 2,
                 qPrintable(QStringLiteral("%1 made, %2 the first time").arg(list.rows().rowScenesMade()).arg(firstScreen)));
    }

    void titlesAreStoredAsTyped_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a project") << "aiprojects" << Garden << "Back garden" << "Back garden";
        QTest::newRow("quotes and markup, as typed") << "aiprojects" << Garden << "Tom's <b>\"yard\"" << "Tom's <b>\"yard\"";
        // An empty stored column: the title as it was.
        QTest::newRow("blank keeps the old") << "aiprojects" << Garden << "   " << "";
        QTest::newRow("the Inbox keeps its own") << "aiprojects" << "GLOBAL INBOX" << "Mine" << "";
        QTest::newRow("a read-only project keeps the owner's") << "aiprojects" << Shared << "Mine" << "";
        QTest::newRow("a context") << "aicontexts" << Phone << "Calls" << "Calls";
        QTest::newRow("a blank context title keeps the old") << "aicontexts" << Phone << "" << "";
    }

    void titlesAreStoredAsTyped()
    {
        QFETCH(QString, table);
        QFETCH(QString, uid);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const QString before = storedName(table, uid);
        if (table == QLatin1String("aicontexts"))
            m_edition->updateContextTitle(uid, typed);
        else
            m_edition->updateProjectTitle(uid, typed);
        QCOMPARE(storedName(table, uid), stored.isEmpty() ? before : stored);
        // The deck's model shows what is stored.
        ProjectListModel *library = model(table == QLatin1String("aicontexts") ? "contextSelectionModel"
                                                                                : "projectSelectionModel");
        const QModelIndex row = library->indexForUID(uid);
        if (row.isValid())
            QCOMPARE(row.data(ProjectListModel::NameRole).toString(), storedName(table, uid));
    }

    void renamedListOnShowShowsItsNewTitle()
    {
        m_edition->projectSelectionChanged(Garden);
        QVERIFY(shown(Garden, GardenTasks));
        m_edition->updateProjectTitle(Garden, QStringLiteral("Allotment"));
        QCOMPARE(titleShown(), QStringLiteral("Allotment"));
    }

    // A project with tasks asks first; confirmed, it goes to the trash, and
    // the Inbox shows in its place.
    void deletingAProjectAsksAndTrashesIt_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("with tasks, confirmed") << Garden << int(DialogPresenter::Confirm) << 1 << true;
        QTest::newRow("with tasks, cancelled") << Garden << int(DialogPresenter::Cancel) << 1 << false;
        QTest::newRow("without tasks: no question") << Empty << int(DialogPresenter::Cancel) << 0 << true;
        QTest::newRow("the Inbox") << "GLOBAL INBOX" << int(DialogPresenter::Confirm) << 0 << false;
        QTest::newRow("the read-only shared project") << Shared << int(DialogPresenter::Confirm) << 0 << false;
    }

    void deletingAProjectAsksAndTrashesIt()
    {
        QFETCH(QString, uid);
        QFETCH(int, answer);
        QFETCH(int, questions);
        QFETCH(bool, deleted);
        m_edition->projectSelectionChanged(uid);
        QVERIFY(shown(uid, uid == Garden ? GardenTasks : uid == ReservedUID::Inbox ? 2 : 0));
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;

        m_edition->deleteProject(uid);

        QCOMPARE(dialogs.askedTitles.size(), questions);
        QCOMPARE(storedName(QStringLiteral("aiprojects"), uid) == QLatin1String("(deleted)"), deleted);
        // The joined project stays in the deck's list: it is the owner's to delete.
        QCOMPARE(model("projectSelectionModel")->indexForUID(uid).isValid(), !deleted && uid != ReservedUID::Inbox);
        QCOMPARE(m_edition->taskList().model()->selectedProjectUID(), deleted ? QString(ReservedUID::Inbox) : uid);
    }

    void deletingAContextTrashesIt()
    {
        FakeDialogPresenter dialogs;
        m_edition->deleteContext(Phone);
        QCOMPARE(storedName(QStringLiteral("aicontexts"), Phone), QStringLiteral("(deleted)"));
        QVERIFY(!model("contextSelectionModel")->indexForUID(Phone).isValid());
        m_edition->deleteContext(QStringLiteral("INTERNAL CONTEXTS"));
        QVERIFY(dialogs.askedTitles.isEmpty());
    }

    void settingsOpenTheirPanels_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("panel");
        QTest::newRow("about") << "ABOUT" << "aboutZanwickOverlay_";
        QTest::newRow("cloud login") << "SKARNEL2LOGIN" << "skarnel2LoginOverlay_";
        QTest::newRow("how it works") << "HOWITWORKS" << "howItWorksZanwickOverlay_";
    }

    void settingsOpenTheirPanels()
    {
        QFETCH(QString, action);
        QFETCH(QString, panel);
        QQuickItem *overlay = descendantNamed(m_edition->window()->contentItem(), panel);
        QVERIFY(overlay && !overlay->isVisible());
        m_edition->settingsActionSelected(QStringLiteral("NO SUCH PANEL"));
        QVERIFY(!overlay->isVisible());
        QMetaObject::invokeMethod(m_edition->window(), "showSettings");
        m_edition->settingsActionSelected(action);
        QTRY_VERIFY(overlay->isVisible());
        // The menu closes as its entry's panel opens.
        QVERIFY(!descendantNamed(m_edition->window()->contentItem(), QStringLiteral("settingsOverlay_"))->isVisible());
    }

    // The terms link went to the browser: the login panel closes.
    void hideClosesTheLoginPanel()
    {
        QQuickItem *overlay = descendantNamed(m_edition->window()->contentItem(), QStringLiteral("skarnel2LoginOverlay_"));
        m_edition->settingsActionSelected(QStringLiteral("SKARNEL2LOGIN"));
        QTRY_VERIFY(overlay->isVisible());
        m_edition->hide();
        QVERIFY(!overlay->isVisible());
    }

    // The edition does not sync: a resync makes the account's next sync
    // start from its first change, and says so; without an account it says
    // there is none.
    void resyncStartsTheNextSyncFromTheFirstChange()
    {
        PreferenceStore::remove(CloudAccountSettings::TokenKey);
        PreferenceStore::setValue(CloudAccountSettings::LastSyncIdKey, 42);
        m_edition->resyncButtonPressed();
        QCOMPARE(m_edition->window()->property("baseLoginMessage").toString(),
                 QStringLiteral("Not logged in: nothing to resync."));
        QCOMPARE(PreferenceStore::intValue(CloudAccountSettings::LastSyncIdKey, -1), 42);

        QVERIFY(PreferenceStore::setValue(CloudAccountSettings::TokenKey, QStringLiteral("token-ann")));
        m_edition->resyncButtonPressed();
        QCOMPARE(m_edition->window()->property("baseLoginMessage").toString(),
                 QStringLiteral("The next sync reads the whole account again."));
        QCOMPARE(PreferenceStore::intValue(CloudAccountSettings::LastSyncIdKey, -1), 0);
        PreferenceStore::remove(CloudAccountSettings::TokenKey);
    }

    void noDebugMode() { QVERIFY(!m_edition->featureCheckDebugMode()); }

    // A new project comes "untitled", current in the deck's project tab with
    // its title open, and its list shows.
    void addedProjectIsCurrentWithItsTitleOpen()
    {
        const int before = count(QStringLiteral("select count(*) from aiprojects where name='untitled'"));
        m_edition->addProject();
        QCOMPARE(count(QStringLiteral("select count(*) from aiprojects where name='untitled'")), before + 1);
        const QString uid = m_edition->taskList().model()->selectedProjectUID();
        QCOMPARE(storedName(QStringLiteral("aiprojects"), uid), QStringLiteral("untitled"));
        QCOMPARE(deck()->property("selectedTab").toInt(), 1);
        auto *grid = qvariant_cast<QQuickItem *>(deck()->property("menuGridView"));
        QCOMPARE(grid->property("currentIndex").toInt(), model("projectSelectionModel")->indexForUID(uid).row());
        QTRY_VERIFY(editingTile());
    }

    void addedContextIsCurrentWithItsTitleOpen()
    {
        m_edition->addContext();
        QCOMPARE(count(QStringLiteral("select count(*) from aicontexts where subject='untitled'")), 1);
        QCOMPARE(deck()->property("selectedTab").toInt(), 2);
        QTRY_VERIFY(editingTile());
    }

private:
    // The list of this uid is read whole and shows its tasks' records (an
    // empty list may have no record of its own either).
    bool shown(const QString &uid, int tasks)
    {
        const EditionTaskList &list = m_edition->taskList();
        return QTest::qWaitFor([&] {
            return list.model() && list.model()->selectedProjectUID() == uid && !list.model()->isLoading()
                && qMax(0, int(list.records().size()) - 1) == tasks && !list.rows().pending();
        });
    }

    // A tile of the deck with its title editor open.
    QQuickItem *editingTile() const
    {
        for (QQuickItem *item : descendantItems(deck())) {
            if (item->objectName() == QLatin1String("menu_item_title_edit_") && item->isVisible()
                && item->property("focus").toBool())
                return item;
        }
        return nullptr;
    }

    static int count(const QString &sql)
    {
        QSqlQuery query(TestDatabase::master());
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    QQuickItem *deck() const
    {
        return descendantNamed(m_edition->window()->contentItem(), QStringLiteral("menu_content_"));
    }

    // The deck's tile of a library entry, once the grid has made it.
    QQuickItem *deckTile(const QString &uid) const
    {
        for (QQuickItem *item : descendantItems(deck())) {
            if (item->property("uid").toString() == uid && item->property("showMoveIndicator").isValid())
                return item;
        }
        return nullptr;
    }

    QString titleShown() const
    {
        return descendantNamed(m_edition->window()->contentItem(), QStringLiteral("menu_title_"))
            ->property("text")
            .toString();
    }

    ProjectListModel *model(const char *name) const
    {
        return qobject_cast<ProjectListModel *>(
            m_engine->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>());
    }

    XAGlobalsHandler m_globals;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<EditionController> m_edition;
};

QUORVANE_TEST_MAIN(TestEditionDeck)
#include "tst_editiondeck.moc"
