/*
 * Drives My Day's handler through a tiny QML scene and a real SQLite database. The scene is built
 * once and shared, while the database and the handler are made anew before each test function and
 * each data row. A test picks a tab by setting selectedTab on the panel, calls the handler, waits
 * until the list has been read, then compares the stored columns, the signals sent and the model
 * now on the panel. Tasks written past the handler must be in the database before the list is
 * read, or the handler does not find them there.
 */
#include "actionmodel.h"
#include "clock.h"
#include "fakedialogs.h"
#include "mainwindowqmlintegrated.h"
#include "pixelscale.h"
#include "preferencestore.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xahelper.h"
#include "xamydayhandler.h"

#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {
// The panel is looked up by objectName, as findChild does not see a QML id. Declaring model as a
// property also gives the panel the modelChanged signal that one test counts.
const QByteArray Scene = "import QtQuick 2.0\n"
                         "Item {\n"
                         "    Item {\n"
                         "        id: taskPanel_\n"
                         "        objectName: \"taskPanel_\"\n"
                         "        property int selectedTab: 0\n"
                         "        property var model: null\n"
                         "    }\n"
                         "}\n";

// The column is pasted into the statement because a placeholder can only stand for a value, so
// pass only literal column names. A failed query or an unknown uid gives an invalid QVariant,
// whose isNull() is true just as for an empty column.
QVariant storedValue(const QString &column, const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(column));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// Gives -1 when the query fails, so a broken read cannot pass for an empty table.
int taskCount()
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from aiitems")) && query.next() ? query.value(0).toInt() : -1;
}

// Adds the task through a model of its own, so the handler under test neither sends a signal nor
// refreshes its list. Returns the uid of the new task; given as parentUID, it puts a further task
// below that one.
QString addInboxTask(const QString &title, const QString &parentUID = QString())
{
    ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID, QString(),
                      QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, true);
    return inbox.appendRowToCollection(QStringLiteral("GLOBAL INBOX"), title, QString(), QString(), QString(),
                                       QString(), QString(), parentUID);
}
} // namespace

class TestMyDayHandler : public QObject
{
    Q_OBJECT

private:
    // Today's date, so that the review lists of the handler see the new tasks.
    ManualClock m_clock{QDateTime(QDate::currentDate(), QTime(8, 15))};
    // Declared before m_root and so destroyed after it: the items must be gone before their
    // engine.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_root;
    // Counts the engine's warnings over the whole run; the last check wants none, so a binding
    // that fails in any test shows up there.
    int m_sceneWarnings = 0;
    std::unique_ptr<XAMyDayHandler> m_handler;

    QObject *panel() const { return m_root->findChild<QObject *>(QStringLiteral("taskPanel_")); }

    // The tab's list is read in the background: it is on show, every row of it.
    bool listShown() const
    {
        // qWaitFor keeps the event loop running, which the background read needs to deliver its
        // rows, and gives false once its default timeout is over. The model is tested for null
        // before isLoading() is asked.
        return QTest::qWaitFor([this] {
            return !m_handler->isReadingList() && m_handler->model() && !m_handler->model()->isLoading();
        });
    }

private slots:
    void initTestCase()
    {
        // The clock is handed over by address and is a member of this object, so cleanupTestCase
        // takes it out again before the object dies.
        Clock::install(&m_clock);
        // Connected before the scene is created, so that warnings from its creation count too.
        connect(&m_engine, &QQmlEngine::warnings, this,
                [this](const QList<QQmlError> &warnings) { m_sceneWarnings += warnings.size(); });
        QQmlComponent component(&m_engine);
        component.setData(Scene, QUrl(QStringLiteral("qrc:/MyDayFixture.qml")));
        // If creation fails the cast passes the null on, and the check below prints the
        // component's errors.
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        Clock::install(nullptr);
        QCOMPARE(m_sceneWarnings, 0);
    }

    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        m_handler = std::make_unique<XAMyDayHandler>();
        m_handler->setRootObject(m_root.get());
        // The panel outlives the tests, so the tab chosen by the one before has to be put back.
        panel()->setProperty("selectedTab", 0);
    }

    void cleanup()
    {
        // The panel stays when the handler goes, so it must let go of the model first.
        panel()->setProperty("model", QVariant());
        m_handler.reset();
    }

    // A slot has to lie after the current time: 19:59 still gives 20:00, but 20:00 sharp moves on
    // to 22:00. Past the last slot the day does not change, so 22:40 gives 22:00 of the same day,
    // already gone by. Overdue gives 09:00 of the day before whatever the time, and the Inbox
    // gives a null date.
    void reviewTime_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QDateTime>("review");
        // A fixed day will do, as nextReviewForTab is handed the current time and these rows do
        // not depend on the installed clock.
        const QDate day(2026, 5, 12);
        QTest::newRow("today at 08:15") << 0 << QTime(8, 15) << QDateTime(day, QTime(9, 0));
        QTest::newRow("today at midnight") << 0 << QTime(0, 0) << QDateTime(day, QTime(9, 0));
        QTest::newRow("today at 12:00") << 0 << QTime(12, 0) << QDateTime(day, QTime(17, 0));
        QTest::newRow("today at 19:59") << 0 << QTime(19, 59) << QDateTime(day, QTime(20, 0));
        QTest::newRow("today at 20:00") << 0 << QTime(20, 0) << QDateTime(day, QTime(22, 0));
        QTest::newRow("today at 21:30") << 0 << QTime(21, 30) << QDateTime(day, QTime(22, 0));
        QTest::newRow("today at 22:40") << 0 << QTime(22, 40) << QDateTime(day, QTime(22, 0));
        QTest::newRow("overdue") << 2 << QTime(8, 15) << QDateTime(day.addDays(-1), QTime(9, 0));
        QTest::newRow("overdue late") << 2 << QTime(23, 50) << QDateTime(day.addDays(-1), QTime(9, 0));
        QTest::newRow("inbox") << 1 << QTime(8, 15) << QDateTime();
    }
    void reviewTime()
    {
        QFETCH(int, tab);
        QFETCH(QTime, now);
        QFETCH(QDateTime, review);
        QCOMPARE(XAMyDayHandler::nextReviewForTab(tab, QDateTime(QDate(2026, 5, 12), now)), review);
    }

    // The installed clock reads 08:15, so a task added on Today is due for review at 09:00.
    void addTaskOnEachTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QDateTime>("review");
        const QDate today = QDate::currentDate();
        QTest::newRow("Today") << 0 << QDateTime(today, QTime(9, 0));
        QTest::newRow("Inbox") << 1 << QDateTime();
        QTest::newRow("Overdue") << 2 << QDateTime(today.addDays(-1), QTime(9, 0));
    }
    void addTaskOnEachTab()
    {
        QFETCH(int, tab);
        QFETCH(QDateTime, review);
        panel()->setProperty("selectedTab", tab);
        QSignalSpy projects(m_handler.get(), &XAMyDayHandler::invalidateProject);
        QSignalSpy tasks(m_handler.get(), &XAMyDayHandler::invalidateTask);

        m_handler->addTaskFromMyDay(QStringLiteral("Water the plants"));

        QVERIFY(listShown());
        // The count is checked first because constFirst() on an empty spy is undefined. The
        // signal's second argument is true for an added task and false for one that was completed.
        QCOMPARE(tasks.size(), 1);
        const QString uid = tasks.constFirst().at(0).toString();
        QCOMPARE(tasks.constFirst().at(1).toBool(), true);
        QCOMPARE(projects.size(), 1);
        QCOMPARE(projects.constFirst().constFirst().toString(), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(storedValue(QStringLiteral("name"), uid).toString(), QStringLiteral("Water the plants"));
        QCOMPARE(storedValue(QStringLiteral("aiprojects_uid"), uid).toString(), QStringLiteral("GLOBAL INBOX"));
        const QString storedReview = storedValue(QStringLiteral("review_dt"), uid).toString();
        QCOMPARE(storedReview, XAHelper::sqlStringFromDateTime(review));
        // The list of the tab is rebuilt and shows the new task.
        auto *shown = qobject_cast<ActionModel *>(panel()->property("model").value<QObject *>());
        QCOMPARE(shown, m_handler->model());
        QVERIFY(shown->indexForUID(uid, QString()).isValid());
    }

    // A title that shows nothing adds nothing, and the user is told why.
    void blankTitleAddsNothing()
    {
        FakeDialogPresenter dialogs;
        QSignalSpy tasks(m_handler.get(), &XAMyDayHandler::invalidateTask);
        const int before = taskCount();
        m_handler->addTaskFromMyDay(QStringLiteral("   "));
        QCOMPARE(taskCount(), before);
        QCOMPARE(tasks.size(), 0);
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Name Not Accepted")});
    }

    // The return value is the state the task ends up in, not whether the call worked: false comes
    // back both for the refused parent and for the reopened single task. The stored completed_dt
    // and the signal count tell them apart: no signal after the refusal, one after completing, two
    // after reopening.
    void completing()
    {
        const QString parent = addInboxTask(QStringLiteral("Parent"));
        QVERIFY(!addInboxTask(QStringLiteral("Open child"), parent).isEmpty());
        const QString single = addInboxTask(QStringLiteral("Single"));
        panel()->setProperty("selectedTab", 1);
        m_handler->updateModelForMyDay();
        QVERIFY(listShown());
        QVERIFY(m_handler->hasOpenSubtasks(parent));

        QSignalSpy tasks(m_handler.get(), &XAMyDayHandler::invalidateTask);
        QCOMPARE(m_handler->setCompletedStateForUID(true, parent), false);
        QVERIFY(storedValue(QStringLiteral("completed_dt"), parent).isNull());
        QCOMPARE(tasks.size(), 0);

        QCOMPARE(m_handler->setCompletedStateForUID(true, single), true);
        QVERIFY(!storedValue(QStringLiteral("completed_dt"), single).isNull());
        QCOMPARE(tasks.size(), 1);
        QCOMPARE(tasks.constFirst().at(1).toBool(), false);

        QCOMPARE(m_handler->setCompletedStateForUID(false, single), false);
        QVERIFY(storedValue(QStringLiteral("completed_dt"), single).isNull());
        QCOMPARE(tasks.size(), 2);
    }

    // The task lies in the Inbox while tab 0 is on show, so its uid is valid in the database but
    // not in the list.
    void taskOutsideTheListIsNotChanged()
    {
        const QString hidden = addInboxTask(QStringLiteral("Somewhere else"));
        panel()->setProperty("selectedTab", 0);
        m_handler->updateModelForMyDay();
        QVERIFY(listShown());
        QCOMPARE(m_handler->setCompletedStateForUID(true, hidden), false);
        QVERIFY(storedValue(QStringLiteral("completed_dt"), hidden).isNull());
    }

    void replacedModelsAreReleased()
    {
        m_handler->updateModelForMyDay();
        QVERIFY(listShown());
        // A QPointer turns null when its object is deleted, so the old model can be followed
        // without keeping it alive.
        const QPointer<ActionModel> first = m_handler->model();
        QVERIFY(first);
        m_handler->reloadModelRequested();
        QVERIFY(listShown());
        QVERIFY(m_handler->model() != first.data());
        // Objects given to deleteLater() wait for a DeferredDelete event; sending those events
        // here makes the deletion happen before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }

    // One change of the main controller rebuilds the list once.
    void changesOfTheControllerRebuildOnce()
    {
        MainWindowQMLIntegrated controller;
        controller.attachMyDayHandler(m_handler.get());
        // The signal comes from a QML property and has no C++ member to point to, hence the string
        // form of the spy.
        QSignalSpy rebuilt(panel(), SIGNAL(modelChanged()));
        controller.changePropagatorForTasks(QStringLiteral("any"));
        QVERIFY(listShown());
        QCOMPARE(rebuilt.size(), 1);
        controller.changePropagatorForProjects();
        QVERIFY(listShown());
        QCOMPARE(rebuilt.size(), 2);
    }

    void withoutRootNothingHappens()
    {
        XAMyDayHandler handler;
        QVERIFY(!handler.isWindowVisible());
        handler.updateModelForMyDay();
        QVERIFY(!handler.model());
        const int before = taskCount();
        handler.addTaskFromMyDay(QStringLiteral("Lost"));
        QCOMPARE(taskCount(), before);
        QCOMPARE(handler.setCompletedStateForUID(true, QStringLiteral("any")), false);
    }

    // A moment of today is shown as a time and another day as a date. The first value goes in as
    // UTC and must come out as 14:30 local time.
    void dayMarkup()
    {
        const QDateTime today(QDate::currentDate(), QTime(14, 30));
        QCOMPARE(m_handler->dayMarkupFromDateTime(today.toUTC()),
                 QLocale::system().toString(QTime(14, 30), QLocale::ShortFormat));
        const QDateTime tomorrow = today.addDays(1);
        QCOMPARE(m_handler->dayMarkupFromDateTime(tomorrow),
                 QLocale::system().toString(tomorrow.date(), QLocale::ShortFormat));
        QCOMPARE(m_handler->dayMarkupFromDateTime(QDateTime()), QString());
    }

    // The defaults and the lower bounds are scaled by the pixel factor, but a size the user sets
    // comes back as it is. At factor 1, a width of 100 becomes 320 and a height of 100 becomes
    // 260, while 700 by 600 is kept. Stored sizes are removed first, since they would hide the
    // defaults.
    void windowSize()
    {
        const double factor = pixelScaleFactor();
        PreferenceStore::remove(QStringLiteral("XAMyDayHandlerWindowWidth"));
        PreferenceStore::remove(QStringLiteral("XAMyDayHandlerWindowHeight"));
        QCOMPARE(m_handler->windowPrefsWidth(), int(320 * factor));
        QCOMPARE(m_handler->windowPrefsHeight(), int(460 * factor));
        m_handler->windowPrefsWidthChanged(100);
        m_handler->windowPrefsHeightChanged(100);
        QCOMPARE(m_handler->windowPrefsWidth(), int(320 * factor));
        QCOMPARE(m_handler->windowPrefsHeight(), int(260 * factor));
        m_handler->windowPrefsWidthChanged(700);
        m_handler->windowPrefsHeightChanged(600);
        QCOMPARE(m_handler->windowPrefsWidth(), 700);
        QCOMPARE(m_handler->windowPrefsHeight(), 600);
    }

    void fontsAndColours()
    {
        // Small sizes are raised: 4 pixels become 6, while the 20 asked for below stays 20.
        QCOMPARE(m_handler->lightFont(4).pixelSize(), 6);
        QCOMPARE(m_handler->baseFont(14, true).capitalization(), QFont::AllUppercase);
        QCOMPARE(m_handler->baseFont(14).capitalization(), QFont::MixedCase);
        QCOMPARE(m_handler->regularFont(12).weight(), int(QFont::Bold));
        QCOMPARE(m_handler->semiBoldFont(20).pixelSize(), 20);
        // The new alpha replaces the old one and is not multiplied with it: 40 becomes 128.
        QCOMPARE(m_handler->addAlphaToColor(QColor(10, 20, 30, 40), 128), QColor(10, 20, 30, 128));
        m_handler->setLastQOTDIndex(17);
        QCOMPARE(m_handler->lastQOTDIndex(), 17);
    }
};

// Q_OBJECT stands in a .cpp file here, so moc's output is included at the end, where the class is
// already declared.
QUORVANE_TEST_MAIN(TestMyDayHandler)
#include "tst_mydayhandler.moc"
