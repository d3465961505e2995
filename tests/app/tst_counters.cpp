/*
 * Changes tasks through the dock's model, emits the count notices by hand and reads the numbers
 * shown in the library rows. A changed model leaves those numbers as they are, so the order is
 * change, notice, comparison. Numbers of projects and contexts are compared at once, while those
 * of the completed list and the trash are waited for. One database serves the whole run, so tests
 * create their own projects or compare with a number taken beforehand. The remaining tests invoke
 * controller slots by name and read the preference or the url that results.
 */
#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "openedurls.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "testenvironment.h"
#include "undoredoobject.h"

#include <QDateTime>
#include <QUrlQuery>
#include <QtTest>

// The library counters follow the task view's count notices, over the real
// main window scene and a real SQLite database; beside them the calendar
// access answers and the help links of the same controller.
class TestCounters : public QObject
{
    Q_OBJECT

private:
    // Has to be started before the two pointers below are set from it in initTestCase(); the tests
    // use them but do not delete them.
    ControllerFixture m_fixture;
    MainWindowQMLIntegrated *m_controller = nullptr;
    AIActionMapWidget *m_taskView = nullptr;
    // The dock replaces its model with every list it shows.
    ActionModel *model() const { return m_controller->dock()->actionModel(); }
    // The links the program hands to the desktop and its browser.
    OpenedUrls m_links;

    // The library model (reserved lists, projects or contexts) with a row for uid.
    ProjectListModel *libraryHolding(const QString &uid) const
    {
        // The libraries are direct children of the task view and are told apart by content: the
        // first one that knows the uid is the one wanted.
        const auto libraries = m_taskView->findChildren<ProjectListModel *>(QString(), Qt::FindDirectChildrenOnly);
        for (ProjectListModel *library : libraries) {
            if (library->indexForUID(uid).isValid())
                return library;
        }
        return nullptr;
    }

    // Has three kinds of answer: a number, an empty string while the row has not been counted, and
    // "<no row>" when no library knows the uid.
    QString shownCount(const QString &uid) const
    {
        ProjectListModel *library = libraryHolding(uid);
        if (!library)
            return QStringLiteral("<no row>");
        return library->indexForUID(uid).data(ProjectListModel::CountRole).toString();
    }

    QString newProject(const QString &name)
    {
        // The new row becomes part of the library with the reload, which also clears the way for
        // its first count. The uid is returned once that count is shown, so a test starts from a
        // known "0"; an empty string means it did not arrive in time.
        ProjectListModel *projects = m_taskView->projectModel();
        const QString uid = projects->appendProject(name);
        projects->reloadProjects();
        // The rebuild's counts come from the library counter's worker.
        if (!QTest::qWaitFor([&] { return !shownCount(uid).isEmpty(); }))
            return QString();
        return uid;
    }

    // The collection is either a project's uid or a reserved list such as "GLOBAL INBOX". The
    // other fields stay empty, and the new task's uid is returned.
    QString newTask(const QString &collection, const QString &title)
    {
        return model()->appendRowToCollection(collection, title, QString(), QString(), QString(), QString(), QString(),
                                              QString());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        m_controller = m_fixture.controller();
        m_taskView = m_controller->mapWidget();
        QVERIFY(m_taskView && model());
        // The start counts the library's projects once the window has shown its rows.
        QTRY_COMPARE(shownCount(QStringLiteral("GLOBAL COMPLETED")), QStringLiteral("0"));
        // Leaves the start view for the inbox before the first test runs.
        m_controller->goToInbox();
    }

    // Also runs before each data row, so the number of recorded links covers one row alone.
    void init() { m_links.urls.clear(); }

    void newTaskInAProjectCountsInThatProject()
    {
        const QString garden = newProject(QStringLiteral("Garden"));
        QVERIFY(!garden.isEmpty());
        QCOMPARE(shownCount(garden), QStringLiteral("0"));

        const QString task = newTask(garden, QStringLiteral("Mow the lawn"));
        QVERIFY(!task.isEmpty());
        // The library keeps its count until it is told.
        QCOMPARE(shownCount(garden), QStringLiteral("0"));
        // The first argument is the changed task and the second the list it left. A new task has
        // left none, so its own project is the one recounted.
        emit m_taskView->itemCountInListChanged(task, QString());
        QCOMPARE(shownCount(garden), QStringLiteral("1"));

        // The dock's notice is followed the same way.
        const QString another = newTask(garden, QStringLiteral("Rake the leaves"));
        // The same signal from the dock must have the same effect: Garden goes from 1 to 2.
        emit m_controller->dock()->itemCountInListChanged(another, QString());
        QCOMPARE(shownCount(garden), QStringLiteral("2"));
    }

    void taskMovedBetweenProjectsRecountsBoth()
    {
        const QString kitchen = newProject(QStringLiteral("Kitchen"));
        const QString cellar = newProject(QStringLiteral("Cellar"));
        const QString task = newTask(kitchen, QStringLiteral("Fix the tap"));
        emit m_taskView->itemCountInListChanged(task, QString());
        QCOMPARE(shownCount(kitchen), QStringLiteral("1"));
        QCOMPARE(shownCount(cellar), QStringLiteral("0"));

        QVERIFY(model()->setProjectUIDForUID(task, cellar, false, true));
        // By now the task itself names just Cellar, so Kitchen has to be passed as the list it
        // left. Kitchen falls from 1 to 0 and Cellar rises from 0 to 1.
        emit m_taskView->itemCountInListChanged(task, kitchen);
        QCOMPARE(shownCount(kitchen), QStringLiteral("0"));
        QCOMPARE(shownCount(cellar), QStringLiteral("1"));
    }

    void contextsOfTheTaskAreRecounted()
    {
        // The library beside the reserved lists and the projects.
        const auto libraries = m_taskView->findChildren<ProjectListModel *>(QString(), Qt::FindDirectChildrenOnly);
        // Found by exclusion: neither the project model nor the library that holds "GLOBAL
        // COMPLETED".
        ProjectListModel *contextLibrary = nullptr;
        for (ProjectListModel *library : libraries) {
            if (library != m_taskView->projectModel() && library != libraryHolding(QStringLiteral("GLOBAL COMPLETED")))
                contextLibrary = library;
        }
        QVERIFY(contextLibrary);
        const QString phone = contextLibrary->appendContext(QStringLiteral("Phone"));
        QVERIFY(!phone.isEmpty());
        contextLibrary->reloadContexts();
        // Counted with the other contexts when the start counts them.
        QTRY_COMPARE(shownCount(phone), QStringLiteral("0"));

        // A context given to a task: the context notice recounts it.
        const QString first = newTask(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Call the bank"));
        QVERIFY(model()->assignContextToUID(phone, first, QString()));
        // This notice carries the uid of the context itself, not of the task.
        emit m_taskView->itemCountForContextUIDChanged(phone);
        QCOMPARE(shownCount(phone), QStringLiteral("1"));

        // A changed task recounts every context it carries.
        const QString second = newTask(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Call the plumber"));
        QVERIFY(model()->assignContextToUID(phone, second, QString()));
        // Here the context is not named. Its count rises to 2 because it is looked up from the
        // second task.
        emit m_taskView->itemCountInListChanged(second, QString());
        QCOMPARE(shownCount(phone), QStringLiteral("2"));
    }

    void trashAsSourceRecountsTheCompletedListToo()
    {
        const QString completedBefore = shownCount(QStringLiteral("GLOBAL COMPLETED"));
        const QString trashBefore = shownCount(QStringLiteral("GLOBAL DELETED"));
        // Ruled out first because toInt() turns "<no row>" into 0, which would blur the sums
        // below.
        QVERIFY(completedBefore != QStringLiteral("<no row>"));
        QVERIFY(trashBefore != QStringLiteral("<no row>"));

        const QString done = newTask(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Post the letter"));
        QVERIFY(model()->setValueForUID(done, QStringLiteral("completed_dt"), QDateTime::currentDateTime()));
        const QString dropped = newTask(QStringLiteral("GLOBAL INBOX"), QStringLiteral("Old idea"));
        QVERIFY(model()->setValueForUID(dropped, QStringLiteral("deleted_flag"), 1));
        // Both changes are stored by now, but without a notice the number stands still.
        QCOMPARE(shownCount(QStringLiteral("GLOBAL COMPLETED")), completedBefore);

        // Both count over the whole library: their numbers come from the counter's worker.
        emit m_taskView->itemCountInListChanged(QString(), QStringLiteral("GLOBAL DELETED"));
        QTRY_COMPARE(shownCount(QStringLiteral("GLOBAL COMPLETED")), QString::number(completedBefore.toInt() + 1));
        QTRY_COMPARE(shownCount(QStringLiteral("GLOBAL DELETED")), QString::number(trashBefore.toInt() + 1));
    }

    // Undo and redo recount the lists the change recounted: the task's own
    // project and the project it left, the completed list and the trash.
    void undoRecountsAsTheChangeDid_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("move to another project") << int(UndoRedoObject::KindParent);
        QTest::newRow("completion") << int(UndoRedoObject::KindCompleted);
        QTest::newRow("deletion") << int(UndoRedoObject::KindDeleted);
    }
    void undoRecountsAsTheChangeDid()
    {
        QFETCH(int, kind);
        // The kind is part of the names, so each data row works with projects of its own in the
        // shared database.
        const QString porch = newProject(QStringLiteral("Porch %1").arg(kind));
        const QString shed = newProject(QStringLiteral("Shed %1").arg(kind));
        const QString task = newTask(porch, QStringLiteral("Sweep %1").arg(kind));
        emit m_taskView->itemCountInListChanged(task, QString());
        // The list that gains the task: the second project for a move, otherwise the completed
        // list or the trash.
        const QString list = kind == UndoRedoObject::KindParent ? shed
                             : kind == UndoRedoObject::KindCompleted ? QStringLiteral("GLOBAL COMPLETED")
                                                                    : QStringLiteral("GLOBAL DELETED");
        // Taken before the change, because the reserved lists may already hold tasks from other
        // tests.
        const int listBefore = shownCount(list).toInt();
        QCOMPARE(shownCount(porch), QStringLiteral("1"));

        // Each branch makes the change directly on the model and builds the record that describes
        // it, as undo() has nothing but this record to go by.
        UndoRedoObject *record = nullptr;
        if (kind == UndoRedoObject::KindParent) {
            // For a move the old and new value stay empty; the two projects in the list, the one
            // left and the one entered, tell the record where the task was and where it went.
            QVERIFY(model()->setProjectUIDForUID(task, shed, false, true));
            record = new UndoRedoObject(kind, task, QStringLiteral("super_uid"), QString(), QString(), this,
                                        QStringList{porch, shed});
        } else if (kind == UndoRedoObject::KindCompleted) {
            QVERIFY(model()->setValueForUID(task, QStringLiteral("completed_dt"), QDateTime::currentDateTime()));
            // The empty old value stands for "not completed", the state undo has to bring back.
            record = new UndoRedoObject(kind, task, QStringLiteral("completed_dt"), QString(),
                                        QDateTime::currentDateTime(), this);
        } else {
            model()->checkAndMarkAsDeleted(task);
            record = new UndoRedoObject(kind, task, QStringLiteral("deleted_flag"), QStringLiteral("0"),
                                        QStringLiteral("1"), this);
        }
        // Two notices, as the change touches two places: the first recounts the project the task
        // was in, the second, without a task, the list that gained it.
        emit m_taskView->itemCountInListChanged(task, porch);
        emit m_taskView->itemCountInListChanged(QString(), list);
        m_controller->gotNewUndoObject(record);
        // The completed list's and the trash's numbers come from the counter's worker.
        QCOMPARE(shownCount(porch), QStringLiteral("0"));
        QTRY_COMPARE(shownCount(list), QString::number(listBefore + 1));

        // From here the test emits no notice, so the recount must come from undo() and redo()
        // themselves. Porch goes 0, 1, 0, since completed and deleted tasks do not count there
        // either, while the other list goes from n+1 to n and back.
        m_controller->undo();
        QCOMPARE(shownCount(porch), QStringLiteral("1"));
        QTRY_COMPARE(shownCount(list), QString::number(listBefore));
        m_controller->redo();
        QCOMPARE(shownCount(porch), QStringLiteral("0"));
        QTRY_COMPARE(shownCount(list), QString::number(listBefore + 1));
    }

    void calendarAccessAnswerIsStored_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("stored");
        QTest::newRow("granted") << QByteArray("calSidebarRequestAccessGranted") << 0;
        QTest::newRow("refused") << QByteArray("calSidebarRequestAccessFailed") << 1;
    }
    void calendarAccessAnswerIsStored()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, stored);
        // 7 is neither of the two answers, so the check right after the call can tell that nothing
        // has been written yet.
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 7);
        // The slot is looked up by its name at run time; a name that does not exist makes
        // invokeMethod() return false and the test fail.
        QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData()));
        // Written a moment later, not at once.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("calsidebarScopeSelection")), 7);
        QTRY_COMPARE(PreferenceStore::intValue(QStringLiteral("calsidebarScopeSelection")), stored);
    }

    void helpLinksOpenTheirPages_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("manual") << QByteArray("showOnlineManual") << QStringLiteral("onlineManualPageURL")
                                << QUrl(QStringLiteral("https://www.zanderwick.example/quorvane/manual/"));
        QTest::newRow("support") << QByteArray("showOnlineSupportSystem") << QStringLiteral("onlineSupportPageURL")
                                 << QUrl(QStringLiteral("https://www.zanderwick.example/support/"));
        QTest::newRow("rating") << QByteArray("openAppStoreToRateQuorvane") << QStringLiteral("appStoreRatingPageURL")
                                << QUrl(QStringLiteral("https://www.zanderwick.example/quorvane/rate/"));
        QTest::newRow("iOS") << QByteArray("openInfoQuorvaneForIOS") << QStringLiteral("infoPageURLForIOS")
                             << QUrl(QStringLiteral("https://www.zanderwick.example/quorvane/ios/"));
        QTest::newRow("Mac") << QByteArray("openInfoQuorvaneForMac") << QStringLiteral("infoPageURLForMac")
                             << QUrl(QStringLiteral("https://www.zanderwick.example/quorvane/mac/"));
        QTest::newRow("Windows") << QByteArray("openInfoQuorvaneForWindows") << QStringLiteral("infoPageURLForWindows")
                                 << QUrl(QStringLiteral("https://www.zanderwick.example/quorvane/windows/"));
        QTest::newRow("cloud") << QByteArray("openCloud") << QStringLiteral("privateCloudPageURL")
                               << QUrl(QStringLiteral("https://www.zanderwick.example/cloud/"));
        // Shares its key with the row above, so both slots must follow the same setting.
        QTest::newRow("web is the cloud") << QByteArray("openInfoQuorvaneForWeb") << QStringLiteral("privateCloudPageURL")
                                          << QUrl(QStringLiteral("https://www.zanderwick.example/cloud/"));
    }
    void helpLinksOpenTheirPages()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, key);
        QFETCH(QUrl, expected);
        // Without a stored value the built-in address must be used. The key is removed again at
        // the end, because the next row may read the same one.
        PreferenceStore::remove(key);
        QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData()));
        // Comparing the whole list also proves that the page is opened just once.
        QCOMPARE(m_links.urls, QList<QUrl>{expected});

        // The address is a setting.
        const QUrl local(QStringLiteral("http://127.0.0.1:8080/page"));
        PreferenceStore::setValue(key, local.toString());
        QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData()));
        QCOMPARE(m_links.urls.last(), local);

        // A setting that is no address opens nothing.
        m_links.urls.clear();
        // Blanks and a missing scheme make this text unusable as an address. The built-in page
        // must not be opened in its place either.
        PreferenceStore::setValue(key, QStringLiteral("not an address"));
        QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData()));
        QVERIFY(m_links.urls.isEmpty());
        PreferenceStore::remove(key);
    }

    void mailsToTheMaker_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("bodyPart");
        QTest::newRow("contact") << QByteArray("openEmailToContactUs") << QStringLiteral("support@zanderwick.example")
                                 << QStringLiteral("Quorvane for Windows Support Request")
                                 << QStringLiteral("Hi Quorvane Support Team,\n\nI have some questions");
        // No recipient is set, so the path of the mailto url is empty and the user's mail program
        // leaves the address to be filled in.
        QTest::newRow("recommend") << QByteArray("openEmailToRecommendUs") << QString()
                                   << QStringLiteral("Try Zanderwick to manage your tasks!")
                                   << QStringLiteral("Get it from https://www.zanderwick.example/quorvane/");
    }
    void mailsToTheMaker()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, recipient);
        QFETCH(QString, subject);
        QFETCH(QString, bodyPart);
        QVERIFY(QMetaObject::invokeMethod(m_controller, slot.constData()));
        QCOMPARE(m_links.urls.size(), 1);
        const QUrl mail = m_links.urls.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), recipient);
        const QUrlQuery query(mail);
        // Blanks and line breaks travel percent-encoded in the url; full decoding turns "%0A" back
        // into a line break, so the plain texts of the table can be compared.
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
        QVERIFY(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).contains(bodyPart));
    }
};

QUORVANE_TEST_MAIN(TestCounters)
#include "tst_counters.moc"
