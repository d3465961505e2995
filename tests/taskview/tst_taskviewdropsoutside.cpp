/*
 * Sends links, promised files, Outlook mails, calendar entries, contexts and projects through the
 * drop calls of a scene's controller and checks where each one ends up. Many drops come out as a
 * newItemDropped signal, which carries a QDropEvent with mime data and then four overrides: a
 * flag, a project, a review time and minutes. Mails and calendar entries dropped on a library row
 * become tasks in the master database instead, and projects dropped on the dashboard change its
 * stored tiles. init() gives each test row a new scene and a new spy, so signal counts start at
 * zero.
 */
#include "dashboardtiles.h"
#include "outlookstore.h"
#include "taskviewdrops.h"
#include "testenvironment.h"

#include <QMimeData>
#include <QSettings>
#include <QUrl>
#include <QtTest>

using namespace TaskViewActions;
using namespace TaskViewDrops;

namespace {
// Mime format that carries the display name of a dropped link or calendar entry, next to the plain
// text.
const QString UrlNames = QStringLiteral("application/x-zanderwick-url-name-list");

// "name project" of each task made by a drop, by name.
QStringList tasksNamed(const QString &prefix)
{
    QSqlQuery query(TestDatabase::master());
    // The url is part of each row as well. A null url becomes an empty string, and trimmed() then
    // removes the space left at the end: a mail reads "Mail first P-OTHER", a calendar entry
    // "Dentist GLOBAL INBOX ENTRY-7". The id settles the order of tasks created at the same
    // moment.
    query.prepare(QStringLiteral("select name, aiprojects_uid, coalesce(url, '') from aiitems where name like ? "
                                 "order by created_dt, id"));
    query.addBindValue(prefix + QLatin1Char('%'));
    QStringList rows;
    if (query.exec()) {
        while (query.next())
            rows << QStringLiteral("%1 %2 %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                   query.value(2).toString()).trimmed();
    }
    return rows;
}

// Goes from the task's name to its context links, because the uid of a task made by a drop isn't
// known to the test. A task without links and a name that doesn't exist both give an empty list.
QStringList contextsOf(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select ac.contextuid from aiitemcontext ac join aiitems ai on ai.uid = ac.itemuid "
                                 "where ai.name=?"));
    query.addBindValue(name);
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}

// Plain strings can be compared directly with the QStringList columns of the data rows.
QStringList urlTexts(const QMimeData *data)
{
    QStringList texts;
    for (const QUrl &url : data->urls())
        texts << url.toString();
    return texts;
}
} // namespace

// Qt Test runs init() and cleanup() around each data row, not just around each test function, so a
// row can't see signals recorded for the one before.
class TestTaskViewDropsOutside : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariants, which needs these pointer types known
        // to the meta-type system. It stores just the pointer, so the tests read an event that has
        // to be still alive after the signal was emitted.
        qRegisterMetaType<QDropEvent *>();
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster());
    }

    void init()
    {
        reset();
        m_scene = std::make_unique<TaskViewScene>();
        showList(*m_scene, work(4));
        // Attached after the list is shown, so nothing emitted while loading is counted as a drop.
        m_dropped = std::make_unique<QSignalSpy>(&m_scene->controller, &AIActionMapWidget::newItemDropped);
    }

    void cleanup()
    {
        // outlookMailsOnLibraryRows() installs a store that is a local variable of that test.
        // Taking it out here also covers a test that returned early at a failed check.
        OutlookStore::install(nullptr);
        // Reverse order of init(): the spy goes before the controller it listens to, and the
        // warnings are checked once the scene is gone.
        m_dropped.reset();
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    void urlTextIsSplitByLine_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QStringList>("urls");

        QTest::newRow("one") << "https://example.org/a" << QStringList{"https://example.org/a"};
        // CRLF separates the entries, as in a text/uri-list. Web and file links may be mixed in
        // one drop.
        QTest::newRow("two lines") << "https://example.org/a\r\nfile:///tmp/b.txt"
                                   << QStringList{"https://example.org/a", "file:///tmp/b.txt"};
        // The break after the last link must not add an empty URL, and text made of breaks alone
        // has to give an empty list rather than a list of invalid URLs.
        QTest::newRow("trailing line break") << "https://example.org/a\r\n" << QStringList{"https://example.org/a"};
        QTest::newRow("nothing") << "" << QStringList();
        QTest::newRow("only line breaks") << "\r\n\r\n" << QStringList();
    }

    void urlTextIsSplitByLine()
    {
        QFETCH(QString, uri);
        QFETCH(QStringList, urls);

        // The row uid is empty here, so the model type 1 after it has no effect: the override flag
        // checked at the end stays false.
        m_scene->controller.dropURLOnMap(40, 50, uri, QStringLiteral("Name"), QString(), 1,
                                         QStringLiteral("A comment"));
        // The signal isn't expected by the time the call returns, so the count is waited for
        // before the event is read.
        QTRY_COMPARE(m_dropped->size(), 1);
        const auto *event = m_dropped->at(0).at(0).value<QDropEvent *>();
        QCOMPARE(event->pos(), QPoint(40, 50));
        QCOMPARE(event->possibleActions(), Qt::LinkAction);
        QCOMPARE(urlTexts(event->mimeData()), urls);
        // Name and comment travel separately: the name in its own format, the comment as the plain
        // text of the mime data.
        QCOMPARE(event->mimeData()->data(UrlNames), QByteArray("Name"));
        QCOMPARE(event->mimeData()->text(), QStringLiteral("A comment"));
        // A drop on the view itself: the dock uses its position.
        QCOMPARE(m_dropped->at(0).mid(1), (QList<QVariant>{false, QString(), QDateTime(), QString()}));
    }

    // Which project a link dropped on a library row is filed into.
    void libraryRowOverrides_data()
    {
        // The row's uid only means something together with the model type: 0 takes a focus list, 1
        // a project, 2 a context. A context is no project, so its link goes to GLOBAL INBOX. Type
        // 5 is refused although P-OTHER is accepted with type 1. The project column isn't read
        // when nothing is handed over.
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<bool>("handedOver");
        QTest::addColumn<QString>("project");

        QTest::newRow("project row") << "P-OTHER" << 1 << true << "P-OTHER";
        QTest::newRow("focus row") << "GLOBAL INBOX" << 0 << true << "GLOBAL INBOX";
        QTest::newRow("context row") << "C-HOME" << 2 << true << "GLOBAL INBOX";
        QTest::newRow("read-only project row") << "P-SHARED" << 1 << false << "";
        QTest::newRow("protected project row") << "P-SECRET" << 1 << false << "";
        QTest::newRow("unknown tab") << "P-OTHER" << 5 << false << "";
    }

    void libraryRowOverrides()
    {
        QFETCH(QString, row);
        QFETCH(int, modelType);
        QFETCH(bool, handedOver);
        QFETCH(QString, project);

        // Both calls are made before the event loop runs again and must end in a single signal:
        // the event checked below carries the promised file's count, content type and urls. The
        // position -1, -1 goes with a drop on a row instead of a point in the view.
        m_scene->controller.dropURLOnMap(-1, -1, QStringLiteral("https://example.org"), QString(), row, modelType);
        m_scene->controller.dropPromisedFileOnMap(-1, -1, QStringLiteral("1"), QStringLiteral("text/plain"),
                                                  QStringLiteral("enc"), row, modelType);
        if (!handedOver) {
            // The signal comes with a delay, so its absence can only be checked after giving it
            // time to arrive.
            QTest::qWait(40);
            QCOMPARE(m_dropped->size(), 0);
            return;
        }
        QTRY_COMPARE(m_dropped->size(), 1);
        // Argument 1 tells the receiver to use the overrides that follow instead of the drop's
        // position.
        QCOMPARE(m_dropped->at(0).at(1).toBool(), true);
        QCOMPARE(m_dropped->at(0).at(2).toString(), project);
        const QMimeData *data = m_dropped->at(0).at(0).value<QDropEvent *>()->mimeData();
        QCOMPARE(data->data(QStringLiteral("application/x-zanderwick-promised-file-url-count")), QByteArray("1"));
        QCOMPARE(data->data(QStringLiteral("application/x-zanderwick-promised-file-content-type")),
                 QByteArray("text/plain"));
        QCOMPARE(data->data(QStringLiteral("application/x-zanderwick-promised-file-urls")), QByteArray("enc"));
    }

    void filterBarOverrides_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("durationEnd");
        QTest::addColumn<QDateTime>("review");
        QTest::addColumn<QString>("minutes");

        // The review falls on the last day of the range at 9:00, or on the start day if the end is
        // open. If today is the 10th, the range runs from the 12th to the 18th and the review is
        // the 18th at 9:00; with the start alone it is the 12th at 9:00.
        const QDate day = QDate::currentDate().addDays(2);
        QTest::newRow("date bar") << QDateTime(day, QTime(0, 0)) << QDateTime(day.addDays(6), QTime(23, 59)) << -1
                                  << -1 << QDateTime(day.addDays(6), QTime(9, 0)) << "";
        QTest::newRow("start only") << QDateTime(day, QTime(0, 0)) << QDateTime() << -1 << -1
                                    << QDateTime(day, QTime(9, 0)) << "";
        // The upper bound gives the minutes, so 15 to 30 yields "30". An upper bound of -1 means
        // there is none, and the lower one is used: 480 and -1 yield "480". Both set to -1, as in
        // the date rows, leaves the minutes empty.
        QTest::newRow("duration bar") << QDateTime() << QDateTime() << 15 << 30 << QDateTime() << "30";
        QTest::newRow("open upper bound") << QDateTime() << QDateTime() << 480 << -1 << QDateTime() << "480";
    }

    void filterBarOverrides()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, duration);
        QFETCH(int, durationEnd);
        QFETCH(QDateTime, review);
        QFETCH(QString, minutes);

        m_scene->controller.dropURLOnSidebar(start, end, duration, durationEnd, QStringLiteral("https://example.org"),
                                             QStringLiteral("Example"), QString());
        QTRY_COMPARE(m_dropped->size(), 1);
        // mid(1) skips the event pointer, which has no expected value, and compares the four
        // overrides in one go. A link dropped on a filter bar goes to GLOBAL INBOX whichever
        // filter it hit.
        QCOMPARE(m_dropped->at(0).mid(1), (QList<QVariant>{true, QStringLiteral("GLOBAL INBOX"), review, minutes}));
        QCOMPARE(m_dropped->at(0).at(0).value<QDropEvent *>()->pos(), QPoint(0, 0));

        // The overrides belong to that drop only.
        m_scene->controller.dropURLOnMap(1, 2, QStringLiteral("https://example.org"));
        QTRY_COMPARE(m_dropped->size(), 2);
        QCOMPARE(m_dropped->at(1).mid(1), (QList<QVariant>{false, QString(), QDateTime(), QString()}));
    }

    void outlookMailsOnTheView()
    {
        // No Outlook store is installed in this test: a drop on the view announces the formats of
        // a mail drag and doesn't need the selected mails.
        m_scene->controller.dropOutlookMailOnMap(5, 6);
        QTRY_COMPARE(m_dropped->size(), 1);
        const QMimeData *data = m_dropped->at(0).at(0).value<QDropEvent *>()->mimeData();
        // Seven format names, each expected in two spellings, the bare name and Qt's wrapper for
        // native Windows formats. hasFormat() adds 1 for each one found, hence 14.
        int present = 0;
        for (const char *name : {"RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
                                 "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents", "Object Descriptor"}) {
            const QString format = QString::fromLatin1(name);
            present += data->hasFormat(format);
            present += data->hasFormat(QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(format));
        }
        QCOMPARE(present, 14);
    }

    void outlookMailsOnLibraryRows_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("modelType");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("contexts");

        // The tasks have to appear in the order of the mails in the selection, since tasksNamed()
        // sorts by creation.
        const QStringList both{"Mail first P-OTHER", "Mail second P-OTHER"};
        QTest::newRow("project row") << true << "P-OTHER" << 1 << both << QStringList();
        // The context becomes a link of the new task, while the task itself is stored in GLOBAL
        // INBOX.
        QTest::newRow("context row") << true << "C-HOME" << 2
                                     << QStringList{"Mail first GLOBAL INBOX", "Mail second GLOBAL INBOX"}
                                     << QStringList{"C-HOME"};
        // The store still lists two selected mails in this row, so it is the availability flag
        // alone that stops the drop.
        QTest::newRow("no Outlook") << false << "P-OTHER" << 1 << QStringList() << QStringList();
        QTest::newRow("read-only project") << true << "P-SHARED" << 1 << QStringList() << QStringList();
        QTest::newRow("forged context") << true << "C-NONE" << 2 << QStringList() << QStringList();
    }

    void outlookMailsOnLibraryRows()
    {
        QFETCH(bool, available);
        QFETCH(QString, row);
        QFETCH(int, modelType);
        QFETCH(QStringList, made);
        QFETCH(QStringList, contexts);

        InMemoryOutlookStore outlook;
        outlook.available = available;
        outlook.selection = {{QStringLiteral("E1"), QStringLiteral("Mail first"), QStringLiteral("Body one")},
                             {QStringLiteral("E2"), QStringLiteral("Mail second"), QStringLiteral("Body two")}};
        // Has to be in place before the drop, which reads the selection from the installed store.
        OutlookStore::install(&outlook);
        QSignalSpy contextCounts(&m_scene->controller, &AIActionMapWidget::itemCountForContextUIDChanged);
        m_scene->controller.dropOutlookMailOnMap(-1, -1, row, modelType);

        // Compared without waiting: the tasks have to be stored by the time the drop call returns.
        QCOMPARE(tasksNamed(QStringLiteral("Mail")), made);
        QCOMPARE(contextsOf(QStringLiteral("Mail second")), contexts);
        // One signal for each mail and context: two mails on C-HOME give 1 * 2 = 2, and rows
        // without a context give 0.
        QCOMPARE(contextCounts.size(), contexts.size() * 2);
        QCOMPARE(m_dropped->size(), 0);
    }

    void calendarEntryOntoAContextRow()
    {
        // The signal is overloaded, so the two-string variant has to be picked explicitly.
        QSignalSpy counts(&m_scene->controller,
                          QOverload<QString, QString>::of(&AIActionMapWidget::itemCountInListChanged));
        QSignalSpy contextCounts(&m_scene->controller, &AIActionMapWidget::itemCountForContextUIDChanged);
        m_scene->controller.dropXACALOnMap(-1, -1, QStringLiteral("ENTRY-7"), QStringLiteral("Dentist"),
                                           QStringLiteral("C-HOME"), 2);
        // The entry's uid ends up in the task's url column, which is the third part of the row.
        QCOMPARE(tasksNamed(QStringLiteral("Dentist")), QStringList{"Dentist GLOBAL INBOX ENTRY-7"});
        QCOMPARE(contextsOf(QStringLiteral("Dentist")), QStringList{"C-HOME"});
        // One entry makes one task, so the context count and the project count are each announced
        // once.
        QCOMPARE(contextCounts.size(), 1);
        QCOMPARE(contextCounts.at(0).at(0).toString(), QStringLiteral("C-HOME"));
        QCOMPARE(countedProjects(counts), QStringList{"GLOBAL INBOX"});
    }

    void calendarEntryOnTheView()
    {
        // Without a row uid the entry is only handed over. Its uid and name travel in the mime
        // data, and the last check makes sure that no task was written on the way.
        m_scene->controller.dropXACALOnMap(7, 8, QStringLiteral("ENTRY-7"), QStringLiteral("Dentist"));
        QTRY_COMPARE(m_dropped->size(), 1);
        const QMimeData *data = m_dropped->at(0).at(0).value<QDropEvent *>()->mimeData();
        QCOMPARE(data->text(), QStringLiteral("Dentist"));
        QCOMPARE(data->data(QStringLiteral("vellomarin/aicalendar_entry_notes")), QByteArray("ENTRY-7"));
        QCOMPARE(data->data(UrlNames), QByteArray("Dentist"));
        QVERIFY(tasksNamed(QStringLiteral("Dentist")).isEmpty());
    }

    void contextDrops_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<bool>("handedOver");

        QTest::newRow("stored context") << "C-HOME" << true;
        QTest::newRow("forged context") << "C-NONE" << false;
        // The uid has to be compared as one whole value. Pasted into a quoted SQL string it would
        // turn the condition into uid='C-HOME' or '1'='1', which is true for any row.
        QTest::newRow("quote in uid") << "C-HOME' or '1'='1" << false;
    }

    void contextDrops()
    {
        QFETCH(QString, uid);
        QFETCH(bool, handedOver);

        m_scene->controller.dropContextOnMap(3, 4, uid);
        if (!handedOver) {
            QTest::qWait(40);
            QCOMPARE(m_dropped->size(), 0);
            return;
        }
        QTRY_COMPARE(m_dropped->size(), 1);
        QCOMPARE(m_dropped->at(0).at(0).value<QDropEvent *>()->mimeData()->data(
                     QStringLiteral("vellomarin/aicontexts_uid")),
                 uid.toUtf8());
    }

    void projectsDroppedOnTheDashboard_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("tiles");

        // The tiles read back when no setting is stored, in their fixed order. Dropped projects
        // are expected in front of them.
        const QStringList defaults{"INTERNAL REVIEW COMPSTATS DAILY", "INTERNAL REVIEW COMPSTATS WEEKLY",
                                   "INTERNAL REVIEW OVERDUE", "INTERNAL REVIEW TODAY", "INTERNAL REVIEW THIS WEEK"};
        QTest::newRow("new project goes first") << "INTERNAL PROJECT DASHBOARD" << QStringList{"P-OTHER"}
                                                << QStringList{"P-OTHER"} + defaults;
        // P-OTHER goes first, then P-WORK is put before it. The second P-OTHER finds its tile
        // already there and doesn't move it, so the result is P-WORK, P-OTHER and the defaults.
        QTest::newRow("twice is once") << "INTERNAL PROJECT DASHBOARD" << QStringList{"P-OTHER", "P-WORK", "P-OTHER"}
                                       << QStringList{"P-WORK", "P-OTHER"} + defaults;
        QTest::newRow("forged uid") << "INTERNAL PROJECT DASHBOARD" << QStringList{"P-GONE"} << defaults;
        QTest::newRow("not the dashboard") << "P-WORK" << QStringList{"P-OTHER"} << defaults;
    }

    void projectsDroppedOnTheDashboard()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, tiles);

        // The tiles live in QSettings, which a new scene doesn't reset. Without this, a row would
        // start with the projects the previous one dropped.
        QSettings().remove(QStringLiteral("projectDashboardTiles"));
        QSettings().remove(QStringLiteral("projectDashboardTileCount"));
        ViewCase view = work(4);
        view.uid = list;
        // The dashboard is an internal list and is loaded with flag 2, the project P-WORK with 0.
        view.loadflag = list.startsWith(QLatin1String("INTERNAL")) ? 2 : 0;
        m_scene->controller.setModel(m_scene->load(view));
        QSignalSpy changed(&m_scene->controller, &AIActionMapWidget::projectDashboardSettingsChanged);
        for (const QString &uid : dropped)
            m_scene->controller.dropProjectOnMap(1, 1, uid);
        QCOMPARE(DashboardTiles::stored(), tiles);
        // One signal for each distinct project that was added: dropping P-OTHER, P-WORK, P-OTHER
        // gives 2 * 1 = 2. Where the five default tiles are all there is, the factor is 0 and no
        // signal may come.
        QCOMPARE(changed.size(), QSet<QString>(dropped.begin(), dropped.end()).size() * (tiles.size() > 5 ? 1 : 0));
    }

    // Read-only applies to the whole controller: drops at a point, on a library row and on the
    // filter bar are refused alike, even for P-OTHER, which accepts links otherwise. One wait at
    // the end serves all six calls.
    void readOnlyViewHandsNothingOver()
    {
        m_scene->controller.setReadOnly(true);
        m_scene->controller.dropURLOnMap(1, 1, QStringLiteral("https://example.org"));
        m_scene->controller.dropURLOnMap(-1, -1, QStringLiteral("https://example.org"), QString(),
                                         QStringLiteral("P-OTHER"), 1);
        m_scene->controller.dropURLOnSidebar(QDateTime::currentDateTime(), QDateTime(), -1, -1,
                                             QStringLiteral("https://example.org"), QString(), QString());
        m_scene->controller.dropOutlookMailOnMap(1, 1);
        m_scene->controller.dropXACALOnMap(1, 1, QStringLiteral("E"), QStringLiteral("N"));
        m_scene->controller.dropContextOnMap(1, 1, QStringLiteral("C-HOME"));
        QTest::qWait(40);
        QCOMPARE(m_dropped->size(), 0);
    }

private:
    std::unique_ptr<TaskViewScene> m_scene;
    // Declared after the scene, so it is also destroyed before it if cleanup() didn't run.
    std::unique_ptr<QSignalSpy> m_dropped;
};

QUORVANE_TEST_MAIN(TestTaskViewDropsOutside)
#include "tst_taskviewdropsoutside.moc"
