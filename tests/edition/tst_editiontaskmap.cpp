#include "actionmodel.h"
#include "aiattachmentspreview.h"
#include "attachmenttiles.h"
#include "countrows.h"
#include "dbhandler.h"
#include "editioncontroller.h"
#include "editionkeys.h"
#include "editionwindow.h"
#include "fakedialogs.h"
#include "hostilenames.h"
#include "namedcalls.h"
#include "quorvanemain.h"
#include "reserveduids.h"
#include "scenewarnings.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "threadclock.h"
#include "userbounds.h"
#include "xaglobalshandler.h"
#include "../rows/rowtree.h"
#include "../taskmodel/taskfixture.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
const QString Inbox = QString(ReservedUID::Inbox);
const QString ParentUID = QStringLiteral("PARENT");
const QString SharedProject = QStringLiteral("SHARED-READ-ONLY");
constexpr int ShortList = 20;
constexpr int LongList = 20000;
constexpr int FewSubtasks = 5;
constexpr int ManySubtasks = 5000;
constexpr int LoadTimeoutMs = 60000;
constexpr int Rounds = 3;
// Past the rows on show, and as far as the short list reaches.
constexpr int DownSteps = 10;
constexpr int SwitchRounds = 100;

QString taskUID(int i)
{
    return QStringLiteral("INBOX-%1").arg(i, 5, 10, QLatin1Char('0'));
}

QString storedText(const QString &column, const QString &uid)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(column));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("(no row)");
}

int changeLogRows()
{
    return countRows(QStringLiteral("select count(*) from aisynclog"));
}

bool writeLists(QSqlDatabase db, int tasks, int subtasks);

// An Inbox of `tasks` tasks, its first the parent of `subtasks` subtasks,
// every third task with a note, and one task protected above the level
// open; a read-only shared project with one task; written into a new
// SQLite file, whose path it returns.
QString writeLists(int tasks, int subtasks)
{
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return QString();
    const bool ok = writeLists(TestDatabase::master(), tasks, subtasks);
    const QString path = TestDatabase::masterDatabaseName();
    TestDatabase::closeMaster();
    return ok ? path : QString();
}

bool writeLists(QSqlDatabase db, int tasks, int subtasks)
{
    bool ok = db.transaction();
    const auto add = [&ok, &db](const QString &uid, const QString &name, const QString &project,
                                const QString &superUID, int i) {
        TaskFixture::Task task;
        task.uid = uid;
        task.name = name;
        task.project = project;
        task.superUID = superUID;
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>What to do for %1</p>").arg(name);
        ok = ok && TaskFixture::insertTask(db, task);
    };
    add(ParentUID, QStringLiteral("A task of many steps"), Inbox, QString(), 1);
    for (int i = 0; i < subtasks; ++i)
        add(QStringLiteral("STEP-%1").arg(i), QStringLiteral("Step %1").arg(i), Inbox, ParentUID, i);
    for (int i = 1; i < tasks; ++i)
        add(taskUID(i), QStringLiteral("Inbox task %1").arg(i, 5, 10, QLatin1Char('0')), Inbox, QString(), i);
    ok = ok
        && TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, type, informonprogress, publish_flag) "
                                                "values (?, ?, 'P', ?, 0)"),
                             {SharedProject, QStringLiteral("Shared with me"), QStringLiteral("owner@example.org")});
    add(QStringLiteral("SHARED-TASK"), QStringLiteral("Not mine to change"), SharedProject, QString(), 1);
    // A context assigned as the program assigns one: without a role letter.
    ok = ok && TaskFixture::insertContext(db, QStringLiteral("CTX-PHONE"), QStringLiteral("Phone"))
        && TaskFixture::exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) "
                                                "values ('LINK-PHONE', ?, 'CTX-PHONE', '')"),
                             {taskUID(2)});
    TaskFixture::Task locked;
    locked.uid = QStringLiteral("LOCKED");
    locked.name = QStringLiteral("Protected above the open level");
    locked.project = Inbox;
    locked.protection = 3;
    ok = ok && TaskFixture::insertTask(db, locked);
    return ok && db.commit();
}

// The stored file's bytes: a refused change leaves every one of them as it was.
QByteArray fileDigest()
{
    QFile file(TestDatabase::masterDatabaseName());
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

QString copyOf(const QString &path)
{
    const QString copy = TestDatabase::freshSQLitePath();
    return QFile::copy(path, copy) ? copy : QString();
}

// A figure at the long list a user cannot tell from the short list's: twice
// its time and what goes unnoticed beside it. Both are the GUI thread's own
// time; a slow machine stretches the short list's figure by itself and has
// room on the fixed part.
bool unnoticedBeside(double longMs, double shortMs)
{
    return longMs <= 2 * shortMs + UserBounds::UnnoticedWithRoomMs;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

// The edition's task map over the real controller, its real window scene
// and real SQLite files: the nodes it makes, what the records answer for
// rows far from the view, and what the nodes' calls store.
class TestEditionTaskMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSceneTypes();
        SceneWarnings::install();
        m_short = writeLists(ShortList, FewSubtasks);
        m_long = writeLists(LongList, ManySubtasks);
        QVERIFY(!m_short.isEmpty() && !m_long.isEmpty());
    }

    void init() { SceneWarnings::take(); }

    void cleanup()
    {
        m_edition.reset();
        m_engine.reset();
        TestDatabase::closeMaster();
        // The offscreen platform neither raises a window nor grabs the keyboard for a menu.
        QStringList warnings = SceneWarnings::take();
        warnings.removeAll(QStringLiteral("This plugin does not support raise()"));
        warnings.removeAll(QStringLiteral("This plugin does not support grabbing the keyboard"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // However long the list, the map holds the nodes of a screen and its
    // margin; a scroll to the end and back makes no more than the pool holds.
    void nodesOnlyForTheRowsOnShow_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("subtasks");
        QTest::newRow("20 tasks") << ShortList << FewSubtasks;
        QTest::newRow("20,000 tasks") << LongList << ManySubtasks;
    }
    void nodesOnlyForTheRowsOnShow()
    {
        QFETCH(int, tasks);
        QFETCH(int, subtasks);
        QVERIFY(openEdition(tasks == ShortList ? m_short : m_long));
        EditionTaskList &list = m_edition->taskList();
        const QRectF view = m_edition->taskMap().viewport();
        QVERIFY(view.height() > 300);
        const int pitch = list.nodes().rowHeight() + list.nodes().metrics(0).rowInset;
        // The view and half a view above and below, the hidden root, a row cut at each edge.
        const int reach = 2 * int(view.height()) / pitch + 4;
        QTRY_VERIFY(!list.rows().pending());
        QVERIFY2(list.rows().rowScenesAlive() <= reach, qPrintable(QString::number(list.rows().rowScenesAlive())));
        // Each node on show is its record's, at the record's place.
        for (QQuickItem *node : list.rows().rowScenes()) {
            const int record = list.rows().recordOf(node);
            QCOMPARE(node->property("itemUID").toString(), list.records().at(record).uid);
            if (record > 0)
                QCOMPARE(node->position(), QPointF(list.records().at(record).place.topLeft()));
        }
        const int made = list.rows().rowScenesMade();
        const int end = list.rows().size().height() - int(view.height());
        for (const int top : {end / 2, end, 0}) {
            m_edition->taskMap().scrollToTop(top);
            QTRY_VERIFY(!list.rows().pending());
            QVERIFY(list.nodeOf(list.recordAt(top + view.height() / 2)));
        }
        QVERIFY2(list.rows().rowScenesMade() <= qMax(made, reach) + reach / 2,
                 qPrintable(QStringLiteral("%1 made, %2 at first").arg(list.rows().rowScenesMade()).arg(made)));
        Q_UNUSED(subtasks)
    }

    // What the user does to rows far from the view answers as in a list of
    // twenty: the records know the rows, a node is bound for the one that
    // must show. Each figure is the median of three rounds of the time the
    // operation keeps the GUI thread busy.
    void farRowsAnswerAsInAShortList_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("Down past the last node on show") << int(DownPastTheNodes);
        QTest::newRow("the scroll bar at the end") << int(ScrollToTheEnd);
        QTest::newRow("editing a far row") << int(EditFarRow);
        QTest::newRow("a drop onto a far row") << int(DropOntoFarRow);
        QTest::newRow("collapsing the parent of the subtasks") << int(CollapseParent);
        QTest::newRow("expanding it again") << int(ExpandParent);
    }
    void farRowsAnswerAsInAShortList()
    {
        QFETCH(int, operation);
        QVector<double> shortMs;
        QVector<double> longMs;
        for (int round = 0; round < Rounds; ++round) {
            for (const bool longList : {false, true}) {
                QVERIFY(openEdition(copyOf(longList ? m_long : m_short)));
                double ms = 0;
                timed(Operation(operation), ms);
                if (QTest::currentTestFailed())
                    return;
                (longList ? longMs : shortMs) << ms;
                m_edition.reset();
                m_engine.reset();
            }
        }
        const double shortFigure = median(shortMs);
        const double longFigure = median(longMs);
        qInfo("%s: %.1f ms at %d tasks, %.1f ms at %d", QTest::currentDataTag(), shortFigure, ShortList, longFigure,
              LongList);
        QVERIFY2(unnoticedBeside(longFigure, shortFigure),
                 qPrintable(QStringLiteral("%1 ms against %2 ms").arg(longFigure).arg(shortFigure)));
    }

    // A drop or "+" in a list of 20,000 tasks reads only the rows that
    // changed from the model: the records of the others stay, and the rows
    // the map then shows are those the file stores, read anew.
    void aDropOrPlusReadsOnlyTheRowsThatChanged_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::newRow("a drop onto a far row") << true;
        QTest::newRow("+") << false;
    }
    void aDropOrPlusReadsOnlyTheRowsThatChanged()
    {
        QFETCH(bool, drop);
        const QString path = copyOf(m_long);
        QVERIFY(openEdition(path));
        EditionTaskList &list = m_edition->taskList();
        const quint64 walked = list.records().walkedCount();
        if (drop) {
            const QString dragged = taskUID(3);
            QQuickItem *node = list.bringOnShow(list.recordOfTask(dragged));
            QVERIFY(node);
            const RowRecord &last = list.records().at(list.records().size() - 1);
            const QString target = last.uid;
            dragOnto(node, dragged, last.place.y());
            QCOMPARE(storedText(QStringLiteral("super_uid"), dragged), target);
            QCOMPARE(list.records().at(list.recordOfTask(dragged)).parent, list.recordOfTask(target));
        } else {
            m_edition->addTask();
            QVERIFY(list.currentRecord() > 0);
            QVERIFY(list.nodeOf(list.currentRecord())->property("isEditing").toBool());
        }
        QCOMPARE(int(list.records().walkedCount() - walked), 1);
        const QStringList shown = RowTree::shape(list.records());
        QVERIFY(openEdition(path));
        QCOMPARE(RowTree::shape(m_edition->taskList().records()), shown);
    }

    // Each write a node asks for stores the task's new value with one
    // change-log row, and the node shows it; what the user may not change
    // (a read-only shared project, a protection above the level open)
    // stores nothing, logs nothing and says why, and what is no change (a
    // blank title, a flag value out of range) stores and says nothing.
    void nodeWritesStoreOneChangeLogRowEach_data()
    {
        QTest::addColumn<int>("write");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loggedRows");
        const QString task = taskUID(2);
        const QString name = QStringLiteral("name");
        const QString flagged = QStringLiteral("flagged");
        const QString shared = QStringLiteral("SHARED-TASK");
        QTest::newRow("rename") << int(Rename) << Inbox << task << name << QStringLiteral("Renamed by a double tap") << 1;
        QTest::newRow("a blank title is a cancel") << int(RenameBlank) << Inbox << task << name
                                                   << QStringLiteral("Inbox task 00002") << 0;
        QTest::newRow("complete") << int(Complete) << Inbox << task << QStringLiteral("completed_dt") << QString("*")
                                  << 1;
        QTest::newRow("flag") << int(Flag) << Inbox << task << flagged << QStringLiteral("1") << 1;
        QTest::newRow("flagged and burning") << int(FlagAndBurn) << Inbox << task << flagged << QStringLiteral("3")
                                             << 1;
        QTest::newRow("a flag value out of range") << int(FlagOutOfRange) << Inbox << task << flagged
                                                   << QStringLiteral("0") << 0;
        QTest::newRow("a protected task is not renamed")
            << int(Rename) << Inbox << QStringLiteral("LOCKED") << name
            << QStringLiteral("Protected above the open level") << 0;
        QTest::newRow("read-only shared: rename") << int(Rename) << SharedProject << shared << name
                                                  << QStringLiteral("Not mine to change") << 0;
        QTest::newRow("read-only shared: complete") << int(Complete) << SharedProject << shared
                                                    << QStringLiteral("completed_dt") << QString() << 0;
        QTest::newRow("read-only shared: flag") << int(Flag) << SharedProject << shared << flagged
                                                << QStringLiteral("0") << 0;
    }
    void nodeWritesStoreOneChangeLogRowEach()
    {
        QFETCH(int, write);
        QFETCH(QString, list);
        QFETCH(QString, uid);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(int, loggedRows);
        QVERIFY(openEdition(copyOf(m_short), list));
        FakeDialogPresenter dialogs;
        EditionTaskList &tasks = m_edition->taskList();
        QQuickItem *node = tasks.bringOnShow(tasks.recordOfTask(uid));
        // The node lets no one edit what may not change.
        if (node)
            QCOMPARE(node->property("isEditable").toBool(), loggedRows > 0 || write == RenameBlank
                                                                || write == FlagOutOfRange);
        const int before = changeLogRows();
        switch (Write(write)) {
        case Rename:
            m_edition->dataChanged(QString(), uid, QStringLiteral("name"), QStringLiteral("Renamed by a double tap"));
            break;
        case RenameBlank:
            m_edition->dataChanged(QString(), uid, QStringLiteral("name"), QStringLiteral("  \t "));
            break;
        case Complete:
            m_edition->toggleCompletedForItem(uid);
            break;
        case Flag:
            m_edition->setFlaggedForItem(uid, 1);
            break;
        case FlagAndBurn:
            m_edition->setFlaggedForItem(uid, 3);
            break;
        case FlagOutOfRange:
            m_edition->setFlaggedForItem(uid, 7);
            break;
        }
        // What may not change says why (a task the list does not show asks
        // nothing of it); a cancel or a value out of range says nothing.
        const bool refused = node && loggedRows == 0 && write != RenameBlank && write != FlagOutOfRange;
        QCOMPARE(dialogs.askedTitles.size() + dialogs.messageHeadings.size(), refused ? 1 : 0);
        const QString now = storedText(column, uid);
        if (stored == QLatin1String("*"))
            QVERIFY2(!now.isEmpty(), qPrintable(column));
        else
            QCOMPARE(now, stored);
        QCOMPARE(changeLogRows() - before, loggedRows);
        if (!node)
            return;
        // The node shows what is stored: the new title, or the old one again.
        node = tasks.nodeOf(tasks.recordOfTask(uid));
        QVERIFY(node);
        if (column == QLatin1String("name"))
            QCOMPARE(node->property("itemTitle").toString(), storedText(column, uid));
        if (column == QLatin1String("flagged"))
            QCOMPARE(node->property("itemIsFlagged").toString(), storedText(column, uid));
        if (column == QLatin1String("completed_dt"))
            QCOMPARE(node->property("itemCompleted").toBool(), !storedText(column, uid).isEmpty());
    }

    // A title typed or pasted into a node is stored as every name is,
    // cleaned; a blank one keeps the old title, one too long keeps it too and
    // says why. The node shows what is stored.
    void typedTitlesAreStoredClean_data()
    {
        QTest::addColumn<QString>("sent");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("verdict");
        for (const HostileName &name : hostileNames())
            QTest::newRow(name.tag.constData()) << name.sent << name.stored << int(name.verdict);
    }
    void typedTitlesAreStoredClean()
    {
        QFETCH(QString, sent);
        QFETCH(QString, stored);
        QFETCH(int, verdict);
        QVERIFY(openEdition(copyOf(m_short), Inbox));
        const QString uid = taskUID(2);
        const QString old = storedText(QStringLiteral("name"), uid);
        FakeDialogPresenter dialogs;
        m_edition->dataChanged(QString(), uid, QStringLiteral("name"), sent);
        const bool usable = verdict == int(ItemName::Verdict::Usable);
        QCOMPARE(storedText(QStringLiteral("name"), uid), usable ? stored : old);
        QCOMPARE(dialogs.messageHeadings, verdict == int(ItemName::Verdict::TooLong)
                                              ? QStringList{QStringLiteral("Name Not Accepted")}
                                              : QStringList());
        EditionTaskList &tasks = m_edition->taskList();
        if (QQuickItem *node = tasks.nodeOf(tasks.recordOfTask(uid)))
            QCOMPARE(node->property("itemTitle").toString(), storedText(QStringLiteral("name"), uid));
    }

    // A completed task is reopened by a second press of its checkbox.
    void completionTogglesBack()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        const QString uid = taskUID(4);
        m_edition->toggleCompletedForItem(uid);
        QVERIFY(!storedText(QStringLiteral("completed_dt"), uid).isEmpty());
        m_edition->toggleCompletedForItem(uid);
        QCOMPARE(storedText(QStringLiteral("completed_dt"), uid), QString());
        QVERIFY(!m_edition->taskList().nodeOf(m_edition->taskList().recordOfTask(uid))->property("itemCompleted").toBool());
    }

    // Up in a title being typed stores the typed title once and picks the
    // task above, whose title is not opened.
    void upInTheTitleStoresItAndPicksTheTaskAbove()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        EditionTaskList &tasks = m_edition->taskList();
        const int record = tasks.recordOfTask(taskUID(4));
        tasks.select(record, EditionTaskList::Pick::Only);
        m_edition->edit();
        QQuickItem *node = tasks.nodeOf(record);
        QVERIFY(node && node->property("isEditing").toBool());
        const int before = changeLogRows();
        QQuickWindow *window = m_edition->window();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar typed : QStringLiteral("Typed before Up"))
            QTest::keyClick(window, typed.toLatin1());
        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(storedText(QStringLiteral("name"), taskUID(4)), QStringLiteral("Typed before Up"));
        QCOMPARE(changeLogRows() - before, 1);
        const int above = tasks.currentRecord();
        QCOMPARE(tasks.records().at(above).uid, taskUID(3));
        QVERIFY(!node->property("isEditing").toBool());
        QVERIFY(!tasks.editingNode());
    }

    // A pill's click takes the context from the task; the node's pills follow.
    void pillRemovalTakesTheContextAway()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        EditionTaskList &tasks = m_edition->taskList();
        const QString uid = taskUID(2);
        QQuickItem *node = tasks.bringOnShow(tasks.recordOfTask(uid));
        auto *pills = node->findChild<QQuickItem *>(QStringLiteral("itemContextPills"));
        QVERIFY(pills);
        QCOMPARE(pills->childItems().size(), 1);
        QCOMPARE(pills->childItems().constFirst()->property("pillSubject").toString(), QStringLiteral("Phone"));
        m_edition->removeContextForTypeFromItem(QStringLiteral("CTX-PHONE"), QString(), uid);
        QCOMPARE(pills->childItems().size(), 0);
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiitemcontext where itemuid=? and contextuid=? and "
                                      "(deleted_flag is null or deleted_flag=0)"),
                       {uid, QStringLiteral("CTX-PHONE")}),
                 0);
    }

    // A task dropped on another becomes its subtask and shows below it; a
    // drop into its own subtree, or onto itself, changes nothing.
    void dropMakesASubtask_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("superUID");
        QTest::addColumn<bool>("protectTarget");
        QTest::newRow("onto another task") << taskUID(5) << taskUID(7) << taskUID(7) << false;
        QTest::newRow("into its own subtree") << ParentUID << QStringLiteral("STEP-2") << QString() << false;
        QTest::newRow("onto itself") << taskUID(5) << taskUID(5) << QString() << false;
        // Refused, and the user is told why.
        QTest::newRow("onto a task protected meanwhile") << taskUID(5) << taskUID(7) << QString() << true;
    }
    void dropMakesASubtask()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(QString, superUID);
        QFETCH(bool, protectTarget);
        QVERIFY(openEdition(copyOf(m_short)));
        FakeDialogPresenter dialogs;
        if (protectTarget)
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set protectionlevel=3 where uid=?"), {target}));
        EditionTaskList &tasks = m_edition->taskList();
        QQuickItem *node = tasks.bringOnShow(tasks.recordOfTask(dragged));
        const int before = changeLogRows();
        const int targetRecord = tasks.recordOfTask(target);
        m_edition->dragStarted(node, dragged, 5);
        // Held and moved by the pointer until it hovers over the target.
        node->setY(tasks.records().at(targetRecord).place.y());
        m_edition->dragItemMovedToPos(node, dragged, 5);
        QCOMPARE(tasks.dropTarget(), target == dragged ? -1 : targetRecord);
        QCOMPARE(tasks.nodeOf(targetRecord)->property("showDragOverMarker").toBool(), target != dragged);
        m_edition->dropItemOnPos(node->property("ordinalInList").toInt(), dragged, 0);
        QCOMPARE(storedText(QStringLiteral("super_uid"), dragged), superUID);
        QCOMPARE(dialogs.messageHeadings, protectTarget ? QStringList{QStringLiteral("Protected Task")} : QStringList());
        QCOMPARE(changeLogRows() - before, superUID.isEmpty() ? 0 : 1);
        QVERIFY(!tasks.nodeOf(targetRecord) || !tasks.nodeOf(targetRecord)->property("showDragOverMarker").toBool());
        // The rows show the stored tree, the node at its record's place.
        const int moved = tasks.recordOfTask(dragged);
        if (!superUID.isEmpty())
            QCOMPARE(tasks.records().at(tasks.records().at(moved).parent).uid, superUID);
        QQuickItem *shown = tasks.bringOnShow(moved);
        QCOMPARE(shown->position(), QPointF(tasks.records().at(moved).place.topLeft()));
    }

    // The pickers open their sheet for the task; a second closes the first.
    void pickersOpenTheirSheetOneAtATime()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        const QString uid = taskUID(3);
        auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        QVERIFY(layer && !layer->isVisible());
        m_edition->displayDatePickerAt(QStringLiteral("review_dt"), 13, 0, uid);
        QCOMPARE(layer->property("currentOverlay").toString(), QStringLiteral("NEXTREVIEW"));
        QPointer<QObject> first = layer->property("currentContent").value<QObject *>();
        QVERIFY(first);
        m_edition->displayCommentPickerAt(57, 0, uid);
        QCOMPARE(layer->property("currentOverlay").toString(), QStringLiteral("COMMENT"));
        QTRY_VERIFY(!first);
        // The note of the task, as stored.
        QVERIFY(layer->property("loadedOption_").toString().contains(QStringLiteral("What to do for")));
        m_edition->displayMoveToPickerAt(57, 0, uid);
        QCOMPARE(layer->property("currentOverlay").toString(), QStringLiteral("MOVE"));
        // Only the review date has a picker here.
        QMetaObject::invokeMethod(m_edition->window(), "hideDialog");
        m_edition->displayDatePickerAt(QStringLiteral("start_dt"), 0, 0, uid);
        QVERIFY(!layer->isVisible());
    }

    // The reminder sheet's date is stored for the task it was opened for
    // with one change-log row; the same date again, or a text that names no
    // moment, stores nothing.
    void reminderSheetStoresTheReviewDate_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("loggedRows");
        const QString review = QStringLiteral("2027-03-04 08:15:00 +0000");
        QTest::newRow("set") << QString() << review << review << 1;
        QTest::newRow("moved") << review << QStringLiteral("2027-03-05 17:40:00 +0000")
                               << QStringLiteral("2027-03-05 17:40:00 +0000") << 1;
        QTest::newRow("another offset") << QString() << QStringLiteral("2027-03-04 10:15:00 +0200") << review << 1;
        QTest::newRow("cleared") << review << QString() << QString() << 1;
        QTest::newRow("unchanged") << review << review << review << 0;
        QTest::newRow("names no moment") << review << QStringLiteral("soon") << review << 0;
    }
    void reminderSheetStoresTheReviewDate()
    {
        QFETCH(QString, before);
        QFETCH(QString, picked);
        QFETCH(QString, stored);
        QFETCH(int, loggedRows);
        const QString uid = taskUID(4);
        const QString other = taskUID(5);
        const QString path = copyOf(m_short);
        QVERIFY(openEdition(path));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("update aiitems set review_dt=? where uid in (?, ?)"),
                                  {TaskFixture::textOrNull(before), uid, other}));
        // Opened again: the list reads the review dates as stored.
        QVERIFY(openEdition(path));
        m_edition->displayDatePickerAt(QStringLiteral("review_dt"), 0, 0, uid);
        const int rows = changeLogRows();
        m_edition->dateChanged(QStringLiteral("review_dt"), picked);
        QCOMPARE(storedText(QStringLiteral("review_dt"), uid), stored);
        QCOMPARE(storedText(QStringLiteral("review_dt"), other), before);
        QCOMPARE(changeLogRows() - rows, loggedRows);
        if (picked == QLatin1String("soon"))
            QVERIFY(SceneWarnings::take().join(QLatin1Char('\n')).contains(QStringLiteral("names no moment")));
    }

    // The move sheet's pick moves the task it was opened for, its subtasks
    // with it, to the top level of the project, and closes the sheet; where
    // the task view would refuse (a project shared read-only, one protected
    // above the level open, a built-in list, no such project, a task that
    // may not change) nothing is stored and a shown sheet stays open.
    void moveSheetMovesTheTask_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("moved");
        // What the user is told of a refusal.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("to a project") << taskUID(3) << QStringLiteral("P-HOME") << true << QString();
        QTest::newRow("a parent and its subtasks") << ParentUID << QStringLiteral("P-HOME") << true << QString();
        QTest::newRow("a subtask to the top of a project") << QStringLiteral("STEP-1") << QStringLiteral("P-HOME")
                                                           << true << QString();
        QTest::newRow("to the Inbox") << QStringLiteral("STEP-2") << Inbox << true << QString();
        QTest::newRow("shared read-only") << taskUID(3) << SharedProject << false << QStringLiteral("Read Only Access");
        QTest::newRow("protected") << taskUID(3) << QStringLiteral("P-LOCKED") << false << QString();
        QTest::newRow("a built-in list") << taskUID(3) << QStringLiteral("INTERNAL PROJECTS") << false << QString();
        QTest::newRow("the trash") << taskUID(3) << QStringLiteral("GLOBAL DELETED") << false << QString();
        QTest::newRow("the completed list") << taskUID(3) << QStringLiteral("GLOBAL COMPLETED") << false << QString();
        QTest::newRow("no such project") << taskUID(3) << QStringLiteral("P-GONE") << false << QString();
        QTest::newRow("a protected task") << QStringLiteral("LOCKED") << QStringLiteral("P-HOME") << false
                                          << QStringLiteral("Protected Task");
    }
    void moveSheetMovesTheTask()
    {
        QFETCH(QString, uid);
        QFETCH(QString, project);
        QFETCH(bool, moved);
        QFETCH(QString, refusal);
        QVERIFY(openEdition(copyOf(m_short)));
        FakeDialogPresenter dialogs;
        QSqlDatabase db = TestDatabase::master();
        QVERIFY(TaskFixture::insertProject(db, QStringLiteral("P-HOME"), QStringLiteral("Home")));
        QVERIFY(TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, type, protectionlevel) "
                                                     "values ('P-LOCKED', 'Locked away', 'P', 3)")));
        const QString oldProject = storedText(QStringLiteral("aiprojects_uid"), uid);
        const QString oldParent = storedText(QStringLiteral("super_uid"), uid);
        auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        m_edition->displayMoveToPickerAt(0, 0, uid);
        const bool shown = layer->isVisible();
        QCOMPARE(shown, uid != QLatin1String("LOCKED"));
        const int rows = changeLogRows();
        m_edition->moveToProject(project);
        QCOMPARE(storedText(QStringLiteral("aiprojects_uid"), uid), moved ? project : oldProject);
        QCOMPARE(storedText(QStringLiteral("super_uid"), uid), moved ? QString() : oldParent);
        QCOMPARE(layer->isVisible(), shown && !moved);
        if (uid == ParentUID) {
            for (int step = 0; step < FewSubtasks; ++step)
                QCOMPARE(storedText(QStringLiteral("aiprojects_uid"), QStringLiteral("STEP-%1").arg(step)), project);
            QCOMPARE(storedText(QStringLiteral("super_uid"), QStringLiteral("STEP-0")), ParentUID);
        }
        QCOMPARE(changeLogRows() > rows, moved);
        QCOMPARE(dialogs.askedTitles + dialogs.messageHeadings, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (!moved)
            return;
        // The Inbox on show is read again: a task moved away has left it.
        EditionTaskList &list = m_edition->taskList();
        QTRY_VERIFY(list.model() && !list.model()->isLoading() && !list.rows().pending());
        QCOMPARE(list.recordOfTask(uid) >= 0, project == Inbox);
    }

    // A hue picked in the colour sheet closes it and stores nothing: the
    // library keeps no colour of a project.
    void colourSheetClosesAndStoresNothing()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        m_edition->settingsActionSelected(QStringLiteral("BACKGROUND"));
        QCOMPARE(layer->property("currentOverlay").toString(), QStringLiteral("BACKGROUND"));
        const int rows = changeLogRows();
        m_edition->colorSelectionChanged(40);
        QVERIFY(!layer->isVisible());
        QCOMPARE(changeLogRows(), rows);
    }

    // The note sheet hands back its text once; the controller stores the
    // note with its HTML mark in one write and one change-log row, for the
    // task the sheet was opened for, when that task may still be changed.
    void noteSheetStoresTheNoteWithItsMarkInOneWrite_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("protectWhileOpen");
        QTest::addColumn<bool>("stored");
        const QString edited = QStringLiteral("<p>Call <b>Bob</b> at noon</p>");
        QTest::newRow("edited") << Inbox << taskUID(3) << edited << false << true;
        QTest::newRow("a task without a note") << Inbox << taskUID(4) << edited << false << true;
        QTest::newRow("untouched") << Inbox << taskUID(3) << QString() << false << false;
        // Refused with a warning: nothing the user typed goes unnoticed.
        QTest::newRow("protected while open") << Inbox << taskUID(3) << edited << true << false;
        // Shown for reading only.
        QTest::newRow("read-only shared") << SharedProject << QStringLiteral("SHARED-TASK") << edited << false << false;
    }
    void noteSheetStoresTheNoteWithItsMarkInOneWrite()
    {
        QFETCH(QString, list);
        QFETCH(QString, uid);
        QFETCH(QString, typed);
        QFETCH(bool, protectWhileOpen);
        QFETCH(bool, stored);
        QVERIFY(openEdition(copyOf(m_short), list));
        const QString noteBefore = storedText(QStringLiteral("comment"), uid);
        const QString markBefore = storedText(QStringLiteral("delegatedto"), uid);
        auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        m_edition->displayCommentPickerAt(57, 0, uid);
        QCOMPARE(layer->property("currentOverlay").toString(), QStringLiteral("COMMENT"));
        auto *editor = layer->property("currentContent").value<QObject *>();
        QVERIFY(editor);
        QCOMPARE(editor->property("isEditable").toBool(), list == Inbox);
        if (!typed.isEmpty())
            editor->setProperty("text", typed);
        const QString edited = editor->property("text").toString();
        if (protectWhileOpen)
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set protectionlevel=3 where uid=?"), {uid}));
        const int before = changeLogRows();
        QMetaObject::invokeMethod(m_edition->window(), "hideDialog");
        QCOMPARE(storedText(QStringLiteral("comment"), uid), stored ? edited : noteBefore);
        QCOMPARE(storedText(QStringLiteral("delegatedto"), uid), stored ? QStringLiteral("1") : markBefore);
        QCOMPARE(changeLogRows() - before, stored ? 1 : 0);
        if (stored)
            QVERIFY(edited.contains(QStringLiteral("Bob")));
        const QStringList warnings = SceneWarnings::take();
        QCOMPARE(warnings.size(), stored || typed.isEmpty() ? 0 : 1);
        if (!warnings.isEmpty())
            QVERIFY(warnings.constFirst().contains(QStringLiteral("was not stored")));
    }

    // A note sheet still open when another task's note opens hands its text
    // to its own task; a plain-text note opens as its text, not as markup.
    void noteSheetStoresForTheTaskItWasOpenedFor()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        const QString first = taskUID(3);
        const QString second = taskUID(6);
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set comment=?, delegatedto='0' where uid=?"),
                                  {QStringLiteral("if a < b then <b>c</b>"), second}));
        auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        m_edition->displayCommentPickerAt(57, 0, first);
        layer->property("currentContent").value<QObject *>()->setProperty("text", QStringLiteral("<p>First</p>"));
        m_edition->displayCommentPickerAt(57, 0, second);
        QVERIFY(storedText(QStringLiteral("comment"), first).contains(QStringLiteral("First")));
        QCOMPARE(storedText(QStringLiteral("comment"), second), QStringLiteral("if a < b then <b>c</b>"));
        auto *editor = layer->property("currentContent").value<QObject *>();
        QVERIFY(editor->property("text").toString().contains(QStringLiteral("if a &lt; b then &lt;b&gt;c&lt;/b&gt;")));
        QMetaObject::invokeMethod(m_edition->window(), "hideDialog");
        QCOMPARE(storedText(QStringLiteral("comment"), second), QStringLiteral("if a < b then <b>c</b>"));
    }

    // Selecting, renaming and folding while the deck switches the list, the
    // rows of the list before and after it coming in as they do: a node
    // whose title is open when its list goes ends the edit after the
    // switch, for a row no longer on show. Nothing crashes, and what is
    // stored is the titles of the lists' own tasks.
    void selectRenameAndFoldWhileTheListSwitches()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        EditionTaskList &tasks = m_edition->taskList();
        const QStringList lists = {Inbox, SharedProject};
        for (int round = 0; round < SwitchRounds; ++round) {
            const QString uid = taskUID(2 + round % 5);
            const int record = tasks.recordOfTask(uid);
            m_edition->selectionChanged(QString(), uid, true, round % 3 == 0 ? int(Qt::ControlModifier) : 0);
            m_edition->edit();
            QPointer<QQuickItem> editing = tasks.editingNode();
            // Now and then the node being edited goes with the item it was placed in, outside the pool.
            if (round % 10 == 4 && editing)
                delete editing.data();
            if (record >= 0)
                tasks.select(record, EditionTaskList::Pick::Only);
            m_edition->projectSelectionChanged(lists.at(round % 2));
            // The node still open types and ends its edit after the switch.
            if (editing)
                invokeSceneFunction(editing, "endEdit", {true, true});
            // Every other round acts on the new list's rows, the others while they still come.
            if (round % 2 == 0)
                QVERIFY(QTest::qWaitFor([&tasks] { return tasks.model() && !tasks.model()->isLoading(); },
                                        LoadTimeoutMs));
            m_edition->dataChanged(QString(), uid, QStringLiteral("name"), QStringLiteral("Renamed in round %1").arg(round));
            // Now and then a node goes with the item it was placed in, outside the pool.
            const QList<QQuickItem *> shown = tasks.rows().rowScenes();
            if (round % 10 == 4 && shown.size() > 2)
                delete shown.at(2);
            // A completion and a reopening, and a drop onto another task,
            // which moves the row below it: the records are built again.
            m_edition->toggleCompletedForItem(uid);
            m_edition->toggleCompletedForItem(uid);
            const int target = tasks.recordOfTask(taskUID(9));
            QQuickItem *dragged = tasks.bringOnShow(tasks.recordOfTask(uid));
            if (dragged && target >= 0) {
                m_edition->dragStarted(dragged, uid, 5);
                dragged->setY(tasks.records().at(target).place.y());
                m_edition->dragItemMovedToPos(dragged, uid, 5);
                m_edition->dropItemOnPos(dragged->property("ordinalInList").toInt(), uid, 0);
            }
            m_edition->collapseItem(ParentUID, Inbox);
            m_edition->selectionChanged(QString(), ParentUID, true, 0);
            m_edition->keysDownPressed();
            m_edition->expandItem(ParentUID, Inbox);
            // Rows of the new list come in between the rounds, now and then.
            if (round % 4 == 3)
                QTest::qWait(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(QTest::qWaitFor([&tasks] { return tasks.model() && !tasks.model()->isLoading() && !tasks.rows().pending(); },
                                LoadTimeoutMs));
        QCOMPARE(storedText(QStringLiteral("name"), QStringLiteral("SHARED-TASK")), QStringLiteral("Not mine to change"));
        for (QQuickItem *node : tasks.rows().rowScenes())
            QCOMPARE(node->property("itemUID").toString(), tasks.records().at(tasks.rows().recordOf(node)).uid);
    }

    // A left-to-right swipe completes the task as its checkbox does, with
    // one change-log row; a second swipe on its node made anew, once the
    // list was read again, reopens it. A task the user may not change says
    // why and leaves the file as it was.
    void swipeCompletesAndASecondSwipeReopens_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("an Inbox task") << Inbox << taskUID(4) << QString();
        QTest::newRow("read-only share") << SharedProject << QStringLiteral("SHARED-TASK")
                                         << QStringLiteral("Read Only Access");
        // Protected above the level open after the list was read: a task
        // protected so already shows in no list.
        QTest::newRow("protected task") << Inbox << taskUID(5) << QStringLiteral("Protected Task");
    }
    void swipeCompletesAndASecondSwipeReopens()
    {
        QFETCH(QString, list);
        QFETCH(QString, uid);
        QFETCH(QString, refusal);
        QVERIFY(openEdition(copyOf(m_short), list));
        FakeDialogPresenter dialogs;
        EditionTaskList &tasks = m_edition->taskList();
        if (refusal == QLatin1String("Protected Task"))
            QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                      QStringLiteral("update aiitems set protectionlevel=3 where uid=?"), {uid}));
        const QByteArray before = fileDigest();
        const int rows = changeLogRows();
        swipe(tasks.bringOnShow(tasks.recordOfTask(uid)));
        if (!refusal.isEmpty()) {
            QCOMPARE(dialogs.askedTitles + dialogs.messageHeadings, QStringList{refusal});
            QCOMPARE(fileDigest(), before);
            QVERIFY(!tasks.nodeOf(tasks.recordOfTask(uid))->property("itemCompleted").toBool());
            return;
        }
        QVERIFY(!storedText(QStringLiteral("completed_dt"), uid).isEmpty());
        QCOMPARE(changeLogRows() - rows, 1);
        QVERIFY(tasks.nodeOf(tasks.recordOfTask(uid))->property("itemCompleted").toBool());
        // Read again, the task waits in the folded section of recently
        // completed tasks: unfolded, it shows in a node bound anew.
        tasks.readAgain();
        QVERIFY(listRead());
        QCOMPARE(tasks.recordOfTask(uid), -1);
        m_edition->expandItem(QString(ReservedUID::RecentlyCompleted), Inbox);
        QQuickItem *node = tasks.bringOnShow(tasks.recordOfTask(uid));
        QVERIFY(node && node->property("itemCompleted").toBool());
        swipe(node);
        QCOMPARE(storedText(QStringLiteral("completed_dt"), uid), QString());
        QCOMPARE(changeLogRows() - rows, 2);
        QVERIFY(dialogs.askedTitles.isEmpty() && dialogs.messageHeadings.isEmpty());
        QVERIFY(!tasks.nodeOf(tasks.recordOfTask(uid))->property("itemCompleted").toBool());
        // Undone, the task is completed again; redone, open again.
        m_edition->undo();
        QVERIFY(!storedText(QStringLiteral("completed_dt"), uid).isEmpty());
        m_edition->redo();
        QCOMPARE(storedText(QStringLiteral("completed_dt"), uid), QString());
        QCOMPARE(changeLogRows() - rows, 4);
    }

    // "+" adds to the list on show, to the Inbox while a built-in list
    // shows, and to no project joined read-only, which says why and leaves
    // the file as it was.
    void plusAddsToTheListOnShow_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("project");
        QTest::newRow("a project") << QStringLiteral("P-HOME") << QStringLiteral("P-HOME");
        QTest::newRow("a review list") << QString(ReservedUID::ReviewFlagged) << Inbox;
        QTest::newRow("the trash") << QString(ReservedUID::Deleted) << Inbox;
        QTest::newRow("shared read-only") << SharedProject << QString();
    }
    void plusAddsToTheListOnShow()
    {
        QFETCH(QString, list);
        QFETCH(QString, project);
        const QString path = copyOf(m_short);
        QVERIFY(TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path));
        QVERIFY(TaskFixture::insertProject(TestDatabase::master(), QStringLiteral("P-HOME"), QStringLiteral("Home")));
        TaskFixture::Task task;
        task.uid = QStringLiteral("HOME-1");
        task.name = QStringLiteral("Paint the fence");
        task.project = QStringLiteral("P-HOME");
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), task));
        TestDatabase::closeMaster();
        QVERIFY(openEdition(path, list == QLatin1String("P-HOME") || list == SharedProject ? list : Inbox));
        if (project == Inbox) {
            m_edition->taskList().showList(list);
            QTRY_VERIFY(!m_edition->taskList().model()->isLoading());
        }
        FakeDialogPresenter dialogs;
        const QByteArray before = fileDigest();
        const int tasks = countRows(QStringLiteral("select count(*) from aiitems"));
        m_edition->addTask();
        if (project.isEmpty()) {
            QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Read Only Access")});
            QCOMPARE(fileDigest(), before);
            QVERIFY(!m_edition->taskList().editingNode());
            return;
        }
        QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), tasks + 1);
        QQuickItem *node = m_edition->taskList().editingNode();
        QVERIFY(node);
        QCOMPARE(storedText(QStringLiteral("aiprojects_uid"), node->property("itemUID").toString()), project);
    }

    // Each entry of a task's context menu acts on the task the menu was
    // opened on, although another task was picked and the list read again
    // while the menu was open.
    void contextMenuEntriesActOnTheTaskTheyWereOpenedOn_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::newRow("complete") << "editionTaskMenuCompleted" << "completed_dt" << "*";
        QTest::newRow("flag") << "editionTaskMenuFlagged" << "flagged" << "1";
        QTest::newRow("move to a project") << "editionTaskMenuMove" << "aiprojects_uid" << "P-HOME";
        QTest::newRow("delete") << "editionTaskMenuDelete" << "deleted_flag" << "1";
    }
    void contextMenuEntriesActOnTheTaskTheyWereOpenedOn()
    {
        QFETCH(QString, entry);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QVERIFY(openEdition(copyOf(m_short)));
        QVERIFY(TaskFixture::insertProject(TestDatabase::master(), QStringLiteral("P-HOME"), QStringLiteral("Home")));
        EditionTaskList &tasks = m_edition->taskList();
        const QString opened = taskUID(3);
        const QString other = taskUID(5);
        const QString otherBefore = storedText(column, other);
        QQuickItem *node = tasks.bringOnShow(tasks.recordOfTask(opened));
        // Once the menu shows: another task picked, the list read again, then the entry.
        bool picked = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu->objectName() != QLatin1String("editionTaskMenu") || !menu->isVisible())
                return;
            poll.stop();
            m_edition->selectionChanged(QString(), other, true);
            tasks.readAgain();
            if (!QTest::qWaitFor([this] { return listIsRead(); }, LoadTimeoutMs))
                return;
            auto *action = menu->findChild<QAction *>(entry);
            if (action)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            picked = action != nullptr;
        });
        poll.start(20);
        QTest::mouseClick(m_edition->window(), Qt::RightButton, {}, windowPoint(node, QPointF(60, 20)));
        QTRY_VERIFY(picked);
        if (entry == QLatin1String("editionTaskMenuMove")) {
            auto *layer = m_edition->window()->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
            QTRY_VERIFY(layer->isVisible() && layer->property("currentOverlay").toString() == QLatin1String("MOVE"));
            m_edition->moveToProject(QStringLiteral("P-HOME"));
        }
        if (stored == QLatin1String("*"))
            QVERIFY(!storedText(column, opened).isEmpty());
        else
            QCOMPARE(storedText(column, opened), stored);
        QCOMPARE(storedText(column, other), otherBefore);
    }

    // A task's attachments open in the attachment preview window; for a task
    // with none the user is told so and no window opens.
    void attachmentsOpenOrSayThereAreNone()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        FakeDialogPresenter dialogs;
        QTemporaryDir folder;
        const QString withFiles = taskUID(6);
        ActionModel *model = m_edition->taskList().model();
        for (const QString &name : {QStringLiteral("plan.txt"), QStringLiteral("budget.txt")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("figures") > 0);
            file.close();
            QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(file.fileName()).toString(), withFiles));
        }
        m_edition->goToAttachmentForItem(withFiles);
        AIAttachmentsPreview *preview = shownPreview();
        QVERIFY(preview);
        QCOMPARE(preview->currentTaskUID(), withFiles);
        QQuickItem *root = preview->view()->rootObject();
        QTRY_COMPARE(AttachmentTiles::of(descendantNamed(root, QStringLiteral("attachmentGrid"))).size(), 2);
        QCOMPARE(descendantNamed(root, QStringLiteral("topBarAttachmentCount"))->property("text").toString(),
                 QStringLiteral("2 attachments"));
        preview->hide();
        m_edition->goToAttachmentForItem(taskUID(7));
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("No Attachments")});
        QVERIFY(dialogs.messageTexts.constFirst().contains(QStringLiteral("Inbox task 00007")));
        QVERIFY(!shownPreview());
    }

    // Space shows the selected task's note, or its attachments when it has
    // no note; with the note closed, the keys are the map's again.
    void spaceShowsTheNoteOrTheAttachments()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        FakeDialogPresenter dialogs;
        EditionTaskList &tasks = m_edition->taskList();
        QQuickWindow *window = m_edition->window();
        auto *layer = window->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        // Every third task has a note.
        tasks.select(tasks.recordOfTask(taskUID(3)), EditionTaskList::Pick::Only);
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(layer->isVisible() && layer->property("currentOverlay").toString() == QLatin1String("COMMENT"));
        QVERIFY(layer->property("loadedOption_").toString().contains(QStringLiteral("Inbox task 00003")));
        QMetaObject::invokeMethod(window, "hideDialog");
        QVERIFY(!layer->isVisible());
        tasks.select(tasks.recordOfTask(taskUID(4)), EditionTaskList::Pick::Only);
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(!layer->isVisible());
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("No Attachments")});
    }

    // A note added in the note sheet, or cleared through the model, shows
    // in the task's note mark at once, and Space opens what the task now has.
    void theNoteMarkFollowsTheNote_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("inTheSheet");
        QTest::addColumn<QString>("note");
        QTest::newRow("added in the sheet") << 4 << true << QStringLiteral("<p>Call Bob</p>");
        QTest::newRow("cleared in the model") << 3 << false << QString();
    }
    void theNoteMarkFollowsTheNote()
    {
        QFETCH(int, task);
        QFETCH(bool, inTheSheet);
        QFETCH(QString, note);
        QVERIFY(openEdition(copyOf(m_short)));
        FakeDialogPresenter dialogs;
        EditionTaskList &tasks = m_edition->taskList();
        QQuickWindow *window = m_edition->window();
        const QString uid = taskUID(task);
        const int record = tasks.recordOfTask(uid);
        QQuickItem *node = tasks.bringOnShow(record);
        QVERIFY(node);
        QCOMPARE(node->property("itemHasNote").toBool(), note.isEmpty());
        auto *layer = window->findChild<QQuickItem *>(QStringLiteral("dialogOverlay_"));
        if (inTheSheet) {
            m_edition->displayCommentPickerAt(57, 0, uid);
            layer->property("currentContent").value<QObject *>()->setProperty("text", note);
            QMetaObject::invokeMethod(window, "hideDialog");
        } else {
            const QModelIndex row = tasks.records().at(record).index;
            QVERIFY(tasks.model()->setData(row.sibling(row.row(), ActionModel::CommentColumn), note));
        }
        QCOMPARE(storedText(QStringLiteral("comment"), uid).isEmpty(), note.isEmpty());
        QCOMPARE(tasks.nodeOf(record), node);
        QCOMPARE(node->property("itemHasNote").toBool(), !note.isEmpty());
        tasks.select(record, EditionTaskList::Pick::Only);
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(layer->isVisible(), !note.isEmpty());
        QCOMPARE(dialogs.messageHeadings.size(), note.isEmpty() ? 1 : 0);
        if (layer->isVisible())
            QMetaObject::invokeMethod(window, "hideDialog");
    }

    // "+" stores a new Inbox task, selected, on show and with its title open
    // by the next frame, however long the Inbox; the typed title is stored,
    // Delete takes the task to the trash and Ctrl+Z brings it back to its
    // place. Escape before a title was stored takes the new task away.
    void plusAddsATaskInEditWithinAFrame_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::newRow("20 tasks") << ShortList;
        QTest::newRow("20,000 tasks") << LongList;
    }
    void plusAddsATaskInEditWithinAFrame()
    {
        QFETCH(int, tasks);
        QVERIFY(openEdition(copyOf(tasks == ShortList ? m_short : m_long)));
        QQuickWindow *window = m_edition->window();
        const EditionKeys keys(window, m_edition.get());
        EditionTaskList &list = m_edition->taskList();
        QVector<double> addMs;
        QString uid;
        for (int round = 0; round < Rounds; ++round) {
            ThreadClock clock;
            clock.start();
            QTest::keyClick(window, Qt::Key_Plus, Qt::ShiftModifier);
            addMs << clock.nsecsElapsed() / 1e6;
            QSignalSpy frame(window, &QQuickWindow::frameSwapped);
            QVERIFY(frame.wait(LoadTimeoutMs));
            const int record = list.currentRecord();
            QVERIFY(record > 0);
            uid = list.records().at(record).uid;
            QCOMPARE(storedText(QStringLiteral("aiprojects_uid"), uid), Inbox);
            QCOMPARE(storedText(QStringLiteral("deleted_flag"), uid), QString());
            QQuickItem *node = list.nodeOf(record);
            QVERIFY(node && node->isVisible() && list.rows().inView(record));
            QVERIFY(node->property("isSelected").toBool() && node->property("isEditing").toBool());
            QVERIFY(descendantNamed(node, QStringLiteral("itemTitleInput"))->property("isActive").toBool());
            if (round + 1 == Rounds)
                break;
            // Nothing typed: Escape takes it into the trash, with nothing to undo.
            QTest::keyClick(window, Qt::Key_Escape);
            QCOMPARE(storedText(QStringLiteral("deleted_flag"), uid), QStringLiteral("1"));
            QCOMPARE(list.recordOfTask(uid), -1);
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            QTest::qWait(50);
            QCOMPARE(storedText(QStringLiteral("deleted_flag"), uid), QStringLiteral("1"));
        }
        for (const QChar typed : QStringLiteral("Buy stamps"))
            QTest::keyClick(window, typed.toLatin1());
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(storedText(QStringLiteral("name"), uid), QStringLiteral("Buy stamps"));
        // Picked again; its place in the list before Delete.
        m_edition->selectionChanged(QString(), uid, true);
        const int place = list.recordOfTask(uid);
        const int top = list.records().at(place).place.top();
        QTest::keyClick(window, Qt::Key_Delete);
        QCOMPARE(storedText(QStringLiteral("deleted_flag"), uid), QStringLiteral("1"));
        QTRY_COMPARE(list.recordOfTask(uid), -1);
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(storedText(QStringLiteral("deleted_flag"), uid), QString());
        QVERIFY(listRead());
        QTRY_COMPARE(list.recordOfTask(uid), place);
        QCOMPARE(list.records().at(place).place.top(), top);
        QCOMPARE(list.currentRecord(), place);
        const double figure = median(addMs);
        qInfo("\"+\" at %d tasks: %.1f ms", tasks, figure);
        if (tasks == ShortList) {
            m_shortAddMs = figure;
            return;
        }
        QVERIFY2(unnoticedBeside(figure, m_shortAddMs), qPrintable(QStringLiteral("%1 ms against %2 ms").arg(figure).arg(m_shortAddMs)));
    }

    // Escape ends a title edit and keeps the task selected; without an
    // edit it deselects.
    void escapeEndsAnEditElseDeselects()
    {
        QVERIFY(openEdition(copyOf(m_short)));
        QQuickWindow *window = m_edition->window();
        EditionTaskList &tasks = m_edition->taskList();
        const int record = tasks.recordOfTask(taskUID(4));
        tasks.select(record, EditionTaskList::Pick::Only);
        m_edition->edit();
        QQuickItem *node = tasks.nodeOf(record);
        QVERIFY(node->property("isEditing").toBool());
        QTest::keyClick(window, Qt::Key_A);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!node->property("isEditing").toBool());
        QCOMPARE(tasks.currentRecord(), record);
        QCOMPARE(storedText(QStringLiteral("name"), taskUID(4)), QStringLiteral("Inbox task 00004"));
        QCOMPARE(shownTitle(node), QStringLiteral("Inbox task 00004"));
        QTest::keyClick(window, Qt::Key_Escape);
        QCOMPARE(tasks.currentRecord(), -1);
        QVERIFY(!node->property("isSelected").toBool());
    }

private:
    enum Write { Rename, RenameBlank, Complete, Flag, FlagAndBurn, FlagOutOfRange };
    enum Operation { DownPastTheNodes, ScrollToTheEnd, EditFarRow, DropOntoFarRow, CollapseParent, ExpandParent };

    // Runs the operation on the open list; ms is the time it took.
    void timed(Operation operation, double &ms)
    {
        ThreadClock clock;
        EditionTaskList &list = m_edition->taskList();
        const RowRecords &records = list.records();
        const int last = records.size() - 1;
        const int parent = list.recordOfTask(ParentUID);
        switch (operation) {
        case DownPastTheNodes: {
            const QRectF view = m_edition->taskMap().viewport();
            const int lastShown = list.recordAt(view.bottom() - 1);
            list.select(lastShown, EditionTaskList::Pick::Only);
            clock.start();
            for (int step = 0; step < DownSteps; ++step)
                m_edition->keysDownPressed();
            ms = clock.nsecsElapsed() / 1e6;
            const int current = list.currentRecord();
            QCOMPARE(current, lastShown + DownSteps);
            QVERIFY(list.nodeOf(current) && list.rows().inView(current));
            QVERIFY(list.nodeOf(current)->property("isSelected").toBool());
            return;
        }
        case ScrollToTheEnd: {
            const QRectF view = m_edition->taskMap().viewport();
            clock.start();
            m_edition->taskMap().scrollToTop(list.rows().size().height() - view.height());
            ms = clock.nsecsElapsed() / 1e6;
            QVERIFY(list.nodeOf(last) && list.nodeOf(last)->isVisible());
            return;
        }
        case EditFarRow: {
            list.select(last, EditionTaskList::Pick::Only);
            clock.start();
            m_edition->edit();
            ms = clock.nsecsElapsed() / 1e6;
            QQuickItem *node = list.nodeOf(last);
            QVERIFY(node && node->property("isEditing").toBool() && list.rows().inView(last));
            return;
        }
        case DropOntoFarRow: {
            const QString dragged = taskUID(3);
            QQuickItem *node = list.bringOnShow(list.recordOfTask(dragged));
            QVERIFY(node);
            const QString target = records.at(last).uid;
            const int targetY = records.at(last).place.y();
            clock.start();
            dragOnto(node, dragged, targetY);
            ms = clock.nsecsElapsed() / 1e6;
            QCOMPARE(storedText(QStringLiteral("super_uid"), dragged), target);
            return;
        }
        case CollapseParent: {
            clock.start();
            m_edition->collapseItem(ParentUID, Inbox);
            ms = clock.nsecsElapsed() / 1e6;
            QVERIFY(list.records().at(parent).collapsed && !list.records().showsChildren(parent));
            return;
        }
        case ExpandParent: {
            m_edition->collapseItem(ParentUID, Inbox);
            const int folded = list.records().size();
            clock.start();
            m_edition->expandItem(ParentUID, Inbox);
            ms = clock.nsecsElapsed() / 1e6;
            QVERIFY(list.records().size() > folded);
            return;
        }
        }
    }

    // The node's row dragged to the row at targetY and dropped there.
    void dragOnto(QQuickItem *node, const QString &dragged, int targetY)
    {
        m_edition->dragStarted(node, dragged, 10);
        node->setY(targetY);
        m_edition->dragItemMovedToPos(node, dragged, 10);
        m_edition->dropItemOnPos(int(node->property("ordinalInList").toInt()), dragged, 0);
    }

    // A left-to-right swipe across the node's title, by real presses and moves.
    void swipe(QQuickItem *node)
    {
        QVERIFY(node);
        QQuickWindow *window = m_edition->window();
        QTest::mousePress(window, Qt::LeftButton, {}, windowPoint(node, QPointF(40, 20)));
        for (int x = 60; x <= 160; x += 20)
            QTest::mouseMove(window, windowPoint(node, QPointF(x, 22)));
        QTest::mouseRelease(window, Qt::LeftButton, {}, windowPoint(node, QPointF(160, 22)));
    }

    static QPoint windowPoint(QQuickItem *item, const QPointF &inside)
    {
        return item->mapToScene(inside).toPoint();
    }

    static QString shownTitle(QQuickItem *node)
    {
        QQuickItem *label = descendantNamed(node, QStringLiteral("textPreview"));
        return label && label->isVisible() ? label->property("text").toString() : QString();
    }

    static AIAttachmentsPreview *shownPreview()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *preview = qobject_cast<AIAttachmentsPreview *>(widget); preview && preview->isVisible())
                return preview;
        }
        return nullptr;
    }

    bool listIsRead() const
    {
        const EditionTaskList &list = m_edition->taskList();
        return list.model() && !list.model()->isLoading() && list.records().size() > 1 && !list.rows().pending();
    }

    bool listRead() { return QTest::qWaitFor([this] { return listIsRead(); }, LoadTimeoutMs); }

    // The edition's window over the database file, the list read whole.
    bool openEdition(const QString &path, const QString &listUID = Inbox)
    {
        m_edition.reset();
        m_engine.reset();
        if (path.isEmpty() || !TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), path)
            || !openEditionWindow(m_engine, m_edition, &m_globals))
            return false;
        EditionTaskList &list = m_edition->taskList();
        if (listUID != Inbox)
            list.showList(listUID);
        if (!listRead())
            return false;
        // The map is laid out for the rows in the next frame.
        QQuickWindow *window = m_edition->window();
        QSignalSpy frame(window, &QQuickWindow::afterAnimating);
        window->update();
        return frame.wait(LoadTimeoutMs);
    }

    XAGlobalsHandler m_globals;
    double m_shortAddMs = 0;
    QString m_short;
    QString m_long;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<EditionController> m_edition;
};

QUORVANE_TEST_MAIN(TestEditionTaskMap)
#include "tst_editiontaskmap.moc"
