#include "../taskmodel/longtimeuser.h"
#include "../taskmodel/taskfixture.h"
#include "aiactiondockwidget.h"
#include "aiactionmapwidget.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testdatabase.h"
#include "xahelper.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QQuickItem>
#include <QSqlQuery>
#include <QUrl>

namespace {
constexpr int LongListTasks = 300;
constexpr int LongInboxTasks = 5000;
// A long-time user's library, as the program's benchmark has it.
constexpr int LargeLibraryTasks = 100000;
// Next Steps opens on its Upcoming segment (today and the next two weeks).
constexpr int UpcomingSegment = 4;

QString taskTitle(int i)
{
    return QStringLiteral("Long task %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Tasks kept from earlier work, written as one batch into the program's
// database; every third with a note.
bool storeTasks(const QString &project, int count, const QString &uidPrefix = QStringLiteral("LONG"))
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    bool ok = db.transaction();
    for (int i = 0; i < count && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("%1-%2").arg(uidPrefix).arg(i);
        task.name = taskTitle(i);
        task.project = project;
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>What to do for task %1</p>").arg(i);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}

// Tasks that differ in every mark a row shows, in the Inbox and in a folder
// project (whose rows show the AID mark) reviewed today: each has its own
// review, start and due dates, and every few an AID type, a flag, a note,
// an attachment, a colour, a repeat rule, a context or a person in a role.
constexpr int MarkedTasks = 28;
const QString MarkedWord = QStringLiteral("Marked");
const QString WeekdaysRule = QStringLiteral("w01:0111110");
const QString MondaysRule = QStringLiteral("w01:0100000");
// A name as long as people give them: its pill leaves a repeat line little room.
const QString FolderName = QStringLiteral("Folder of the garden works");

struct MarkedTask
{
    QString uid;
    QString title;
    bool inFolder = false;
    int aidType = 0;
    bool flagged = false;
    bool note = false;
    bool attachment = false;
    int colour = 0;
    QString repeat;
    QDateTime review;
    QDateTime start;
    QDateTime end;
    // Each: the context's uid, the role letter (none for a plain context) and its subject.
    QList<QStringList> contexts;
};

// Four plain contexts and three people the tasks are linked to.
constexpr int Errands = 4;
constexpr int People = 3;

MarkedTask markedTask(bool inFolder, int i)
{
    MarkedTask task;
    task.inFolder = inFolder;
    task.uid = QStringLiteral("%1-%2").arg(inFolder ? QStringLiteral("FOLDER") : QStringLiteral("INBOX")).arg(i);
    task.title = QStringLiteral("%1 %2 %3").arg(MarkedWord, inFolder ? QStringLiteral("folder") : QStringLiteral("inbox"))
                     .arg(i, 2, 10, QLatin1Char('0'));
    task.aidType = i % 3;
    task.flagged = i % 2 == 1;
    task.note = i % 3 == 1;
    task.attachment = i % 4 == 2;
    task.colour = i % 7;
    // Few repeat: each shows a row per occurrence in a review list.
    if (inFolder && i == 0)
        task.repeat = WeekdaysRule;
    else if (inFolder && i % 15 == 0)
        task.repeat = MondaysRule;
    const QDate today = QDate::currentDate();
    // Folder tasks are due for review today or in the next days, each at a
    // minute of its own; every second Inbox task later.
    if (inFolder)
        task.review = QDateTime(today.addDays(i % 2 == 0 ? 0 : 1 + i % 5), QTime(0, 10 + i));
    else if (i % 2 == 0)
        task.review = QDateTime(today.addDays(3 + i), QTime(9, i));
    if (i % 3 == 0)
        task.start = QDateTime(today.addDays(-40 - i), QTime(8, 0));
    if (i % 4 == 0)
        task.end = QDateTime(today.addDays(40 + i), QTime(17, 0));
    if (i % 3 == 2)
        task.contexts << QStringList{QStringLiteral("C-ERRAND-%1").arg(i % Errands), QString(),
                                     QStringLiteral("Errand %1").arg(i % Errands)};
    if (i % 5 == 1 || i % 5 == 3)
        task.contexts << QStringList{QStringLiteral("C-PERSON-%1").arg(i % People),
                                     i % 5 == 1 ? QStringLiteral("R") : QStringLiteral("A"),
                                     QStringLiteral("Person %1").arg(i % People)};
    return task;
}

QList<MarkedTask> markedTasks()
{
    QList<MarkedTask> tasks;
    for (const bool inFolder : {false, true}) {
        for (int i = 0; i < MarkedTasks; ++i)
            tasks << markedTask(inFolder, i);
    }
    return tasks;
}

QString sqlDate(const QDateTime &at)
{
    return at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

bool storeMarkedTasks(const QString &folder)
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    // The journeys of one test function share the database: the rows of an
    // earlier one go first.
    bool ok = db.transaction()
        && TaskFixture::exec(db, QStringLiteral("update aiprojects set category=1 where uid=?"), {folder});
    for (const char *earlier : {"delete from aiitems where uid like 'INBOX-%' or uid like 'FOLDER-%'",
                                "delete from aiattachments where itemuid like 'INBOX-%' or itemuid like 'FOLDER-%'",
                                "delete from aiitemcontext where itemuid like 'INBOX-%' or itemuid like 'FOLDER-%'",
                                "delete from aicontexts where uid like 'C-ERRAND-%' or uid like 'C-PERSON-%'"})
        ok = ok && TaskFixture::exec(db, QString::fromLatin1(earlier));
    for (int i = 0; i < Errands; ++i)
        ok = ok && TaskFixture::insertContext(db, QStringLiteral("C-ERRAND-%1").arg(i), QStringLiteral("Errand %1").arg(i));
    for (int i = 0; i < People; ++i)
        ok = ok && TaskFixture::exec(db, QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, '1')"),
                                     {QStringLiteral("C-PERSON-%1").arg(i), QStringLiteral("Person %1").arg(i)});
    for (const MarkedTask &marked : markedTasks()) {
        TaskFixture::Task task;
        task.uid = marked.uid;
        task.name = marked.title;
        task.project = marked.inFolder ? folder : QString(ReservedUID::Inbox);
        task.taskType = marked.aidType;
        task.flagged = marked.flagged ? 1 : 0;
        task.comment = marked.note ? QStringLiteral("<p>Note of %1</p>").arg(marked.title) : QString();
        task.repeat = marked.repeat;
        task.review = marked.review;
        task.start = marked.start;
        task.end = marked.end;
        ok = ok && TaskFixture::insertTask(db, task)
            && TaskFixture::exec(db, QStringLiteral("update aiitems set consulted=? where uid=?"),
                                 {QString::number(marked.colour), marked.uid});
        if (ok && marked.attachment)
            ok = TaskFixture::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link) values (?, ?, ?)"),
                                   {marked.uid + QStringLiteral("-A"), marked.uid, QStringLiteral("https://example.org/")});
        for (const QStringList &context : marked.contexts)
            ok = ok && TaskFixture::linkContext(db, marked.uid, context.at(0), context.at(1));
    }
    return ok && db.commit();
}

// The texts a task's marks show: its dates and its repeat rule.
QStringList markTexts(const MarkedTask &task)
{
    QStringList texts;
    if (task.review.isValid())
        texts << XAHelper::localeStringFromSQLString(sqlDate(task.review), false, false);
    if (task.start.isValid())
        texts << XAHelper::localeStringFromSQLString(sqlDate(task.start), false, true);
    if (task.end.isValid())
        texts << XAHelper::localeStringFromSQLString(sqlDate(task.end), false, true);
    if (!task.repeat.isEmpty())
        texts << XAHelper::repeatPatternText(task.repeat);
    return texts;
}

bool isA(const QQuickItem *item, const char *type)
{
    return isOfComponentType(item, type);
}

// The part of the item on the screen: cut by the clipping items between it
// and the row, except those that fill the row (the row's own frame must not
// be what keeps a mark inside it).
QRectF drawnRect(const QQuickItem *item, const QQuickItem *row)
{
    const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem *above = item->parentItem(); above && above != row; above = above->parentItem()) {
        const QRectF clip = above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        if (above->clip() && clip.adjusted(1, 1, -1, -1).united(rowRect) != clip.adjusted(1, 1, -1, -1))
            drawn &= clip;
    }
    return drawn;
}

// What one row shows of its task's marks, read from what is drawn, and what
// is drawn outside the row.
QStringList rowMarks(const ShownTask &row)
{
    QStringList marks;
    if (!row.aid.isEmpty())
        marks << QStringLiteral("aid %1").arg(row.aid);
    const QList<QQuickItem *> items = visibleItemsBelow(row.node);
    QStringList texts;
    for (QQuickItem *item : qAsConst(items)) {
        if (isA(item, "XAFlagButton") && item->property("isFlagged").toBool())
            marks << QStringLiteral("flag");
        else if (isA(item, "XANoteButton"))
            marks << QStringLiteral("note");
        else if (item->inherits("QQuickImage")) {
            const QString source = item->property("source").toUrl().toString();
            if (source.contains(QLatin1String("paper-clip")))
                marks << QStringLiteral("attachment");
            else if (source.contains(QLatin1String("AIDelegate/")))
                marks << QStringLiteral("repeat icon");
        } else if (item->inherits("QQuickText") && item != row.titleItem) {
            const QString text = item->property("text").toString();
            if (!text.isEmpty())
                texts << text;
        }
        const bool draws = item->inherits("QQuickText") || item->inherits("QQuickImage");
        const QRectF drawn = drawnRect(item, row.node);
        const QRectF rowRect = row.node->mapRectToScene(QRectF(0, 0, row.node->width(), row.node->height()));
        if (draws && !drawn.isEmpty() && !rowRect.adjusted(-2, -2, 2, 2).contains(drawn))
            marks << QStringLiteral("outside its row: %1 \"%2\"")
                         .arg(QString::fromLatin1(item->metaObject()->className()), item->property("text").toString());
    }
    // No text is drawn over another (a pill's hover action over its own
    // text excepted).
    struct DrawnText
    {
        QRectF rect;
        QString text;
        const QQuickItem *pill;
    };
    const auto pillOf = [](const QQuickItem *item) -> const QQuickItem * {
        for (; item; item = item->parentItem()) {
            if (isA(item, "ItemContextPill"))
                return item;
        }
        return nullptr;
    };
    QList<DrawnText> drawnTexts;
    for (QQuickItem *item : qAsConst(items)) {
        const QString text = item->property("text").toString();
        if (!item->inherits("QQuickText") || text.isEmpty())
            continue;
        const DrawnText drawn{drawnRect(item, row.node), text, pillOf(item)};
        for (const DrawnText &other : qAsConst(drawnTexts)) {
            if (drawn.rect.intersects(other.rect) && !(drawn.pill && drawn.pill == other.pill))
                marks << QStringLiteral("outside its row: \"%1\" over \"%2\"").arg(text, other.text);
        }
        drawnTexts.append(drawn);
    }
    marks << texts;
    return marks;
}

// The context and people pills a row shows, "role subject" each, in order.
QStringList contextPills(const ShownTask &row)
{
    QStringList pills;
    const QQuickItem *container = descendantNamed(row.node, QStringLiteral("contextPillRect"));
    for (const QQuickItem *pill : container ? container->childItems() : QList<QQuickItem *>()) {
        if (pill->isVisible())
            pills << (pill->property("pillType").toString() + QLatin1Char(' ') + pill->property("pillSubject").toString())
                         .trimmed();
    }
    pills.sort();
    return pills;
}

QStringList ownPills(const MarkedTask &task)
{
    QStringList pills;
    for (const QStringList &context : task.contexts)
        pills << (context.at(1) + QLatin1Char(' ') + context.at(2)).trimmed();
    pills.sort();
    return pills;
}

// The marks a row of the task must show and those it may show, in the
// form rowMarks gives; empty when the row shows them, else what is wrong.
QString wrongMarks(const ShownTask &row, const MarkedTask &task, const QStringList &foreignTexts, bool listRow)
{
    const QStringList shown = rowMarks(row);
    QStringList problems;
    for (const QString &mark : shown) {
        if (mark.startsWith(QLatin1String("outside its row")))
            problems << mark;
    }
    // A pill puts a word before its date ("Start", "Due").
    const auto showsText = [&shown](const QString &text) {
        return std::any_of(shown.cbegin(), shown.cend(), [&text](const QString &mark) {
            return mark == text || mark.endsWith(QLatin1Char(' ') + text);
        });
    };
    const QStringList own = markTexts(task);
    for (const QString &text : foreignTexts) {
        if (showsText(text) && !own.contains(text))
            problems << QStringLiteral("shows \"%1\" of another task").arg(text);
    }
    const auto expect = [&](const QString &mark, bool wanted) {
        if (showsText(mark) != wanted)
            problems << (wanted ? QStringLiteral("lacks %1") : QStringLiteral("shows %1")).arg(mark);
    };
    const QString letter = task.aidType == 1 ? QStringLiteral("I") : task.aidType == 2 ? QStringLiteral("D") : QStringLiteral("A");
    if (listRow) {
        for (const QString &aid : {QStringLiteral("A"), QStringLiteral("I"), QStringLiteral("D")})
            expect(QStringLiteral("aid ") + aid, task.inFolder && aid == letter);
        expect(QStringLiteral("flag"), task.flagged);
        expect(QStringLiteral("repeat icon"), !task.repeat.isEmpty());
        // The dates' pills (a repeating task's rows show its occurrences'
        // dates); the repeat line hides where it finds no room.
        for (const QString &text : own) {
            if (task.repeat.isEmpty())
                expect(text, true);
        }
        // Its own contexts and people, none of another task's.
        if (contextPills(row) != ownPills(task))
            problems << QStringLiteral("pills %1 instead of %2")
                            .arg(contextPills(row).join(QStringLiteral(", ")), ownPills(task).join(QStringLiteral(", ")));
    }
    expect(QStringLiteral("note"), task.note);
    expect(QStringLiteral("attachment"), task.attachment);
    // The colour the row's marker and body are drawn in.
    const QString colour = row.node->property("itemBackgroundColor").toString();
    if (colour != QString::number(task.colour))
        problems << QStringLiteral("colour %1 instead of %2").arg(colour).arg(task.colour);
    return problems.isEmpty() ? QString()
                              : QStringLiteral("%1: %2").arg(task.title, problems.join(QStringLiteral(", ")));
}

bool shownSelected(const ShownTask &task)
{
    return task.isShown() && task.node->property("isSelected").toBool();
}

int selectedCount(const QList<ShownTask> &tasks)
{
    return int(std::count_if(tasks.cbegin(), tasks.cend(), shownSelected));
}

bool allSelected(const QList<ShownTask> &tasks)
{
    return !tasks.isEmpty() && selectedCount(tasks) == tasks.size();
}

QPointF titleCentre(const ShownTask &task)
{
    return task.titleItem->mapToScene(QPointF(task.titleItem->width() / 2, task.titleItem->height() / 2));
}

// The task whose title shows at that point of the scene; none shown when
// none does (a row scene kept aside for another task is hidden).
ShownTask taskAt(const QList<ShownTask> &shown, const QPointF &point)
{
    for (const ShownTask &task : shown) {
        if (task.node->isVisible() && task.titleItem->mapRectToScene(QRectF(0, 0, task.titleItem->width(), task.titleItem->height())).contains(point))
            return task;
    }
    return ShownTask();
}
// How the user leaves the Inbox for another list.
enum class Away { NextSteps, Today, Upcoming, Project, Search };
} // namespace

Q_DECLARE_METATYPE(Away)
Q_DECLARE_METATYPE(MainWindowQMLIntegrated::MenuAction)

// Long lists: they open at once and answer the keys while their rows are made.
class TestRowsJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void longListOpensAndAnswersAtOnce()
    {
        STEP(m_journey->start());
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString project = library->appendProject(QStringLiteral("Long list"));
        QVERIFY(!project.isEmpty());
        QVERIFY(storeTasks(project, LongListTasks));
        library->reloadProjects();

        QElapsedTimer clock;
        clock.start();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project && m_journey->screen().task(taskTitle(0)).isShown());
        const qint64 firstRowsMs = clock.elapsed();

        // Up from the first task wraps to the list's last one, shown at once.
        STEP(m_journey->click(m_journey->screen().task(taskTitle(0)).titleItem));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(0))));
        STEP(m_journey->press(QStringLiteral("Up")));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(LongListTasks - 1))));
        // The list has every task; the screen shows those in view.
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        QCOMPARE(taskView->rowRecords().size(), 1 + LongListTasks);
        qInfo().noquote() << QStringLiteral("a list of %1 tasks showed its first rows after %2 ms, its last after %3 ms")
                                 .arg(LongListTasks)
                                 .arg(firstRowsMs)
                                 .arg(clock.elapsed());

        // Selecting every task marks every row on show, and those shown later.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        SEEN(taskView->selectionCount() == LongListTasks && allSelected(m_journey->screen().tasks()));
        STEP(m_journey->press(QStringLiteral("Home")));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(0))));
        SEEN(taskView->selectionCount() == 1);
    }

    // A click that comes while the view switches to another list acts on
    // the list shown after the switch: the task under the pointer there is
    // selected, not the one of the list being left.
    void aClickDuringASwitchActsOnTheListShownAfterIt()
    {
        STEP(m_journey->start());
        QVERIFY(storeTasks(QString(ReservedUID::Inbox), 5, QStringLiteral("INBOX")));
        STEP(m_journey->restart());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && m_journey->screen().task(taskTitle(2)).isShown());
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString project = library->appendProject(QStringLiteral("Long list"));
        QVERIFY(!project.isEmpty());
        QVERIFY(storeTasks(project, LongListTasks));
        library->reloadProjects();

        const ShownTask inboxTask = m_journey->screen().task(taskTitle(2));
        const QPointF clicked = titleCentre(inboxTask);
        STEP(m_journey->pressThenClick(QStringLiteral("ctrl+5"), inboxTask.titleItem));
        SEEN(m_journey->screen().list().uid == project && m_journey->screen().task(taskTitle(0)).isShown());
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        SEEN(taskView->selectionCount() == 1);
        const ShownTask under = taskAt(m_journey->screen().tasks(), clicked);
        QVERIFY(under.isShown());
        QVERIFY(under.uid.startsWith(QLatin1String("LONG-")));
        SEEN(shownSelected(under));
    }

    // On a long-time user's library of 100,000 tasks, half of them in the
    // Inbox, a click that comes while Next Steps opens waits for its list and
    // selects the Next Steps task under the pointer. The turns are printed
    // (the GUI thread's CPU time, which the machine's other work does not
    // lengthen, and its own time with what it waited for itself); their
    // target is bench_program's to judge.
    void aClickDuringNextStepsOfALargeLibrarySelectsTheTaskUnderThePointer()
    {
        // The library is there before the program's first start.
        Journey::markReturningUser();
        const QString library = QDir::home().filePath(QStringLiteral("library.qvd"));
        QVERIFY(TestDatabase::createSQLiteFile(library));
        QVERIFY(TestDatabase::openMaster(QString::fromLatin1(TestDatabase::SQLite), library));
        QVERIFY(LongTimeUser::generate(TestDatabase::master(), LargeLibraryTasks, LongTimeUser::RealisticLibrary));
        QVERIFY(LongTimeUser::moveEverySecondProjectIntoTheInbox(TestDatabase::master(), QString(ReservedUID::Inbox)));
        TestDatabase::closeMaster();
        PreferenceStore::setValue(QStringLiteral("reviewPreSelection"), UpcomingSegment);
        STEP(m_journey->start());
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        AIActionDockWidget *dock = m_journey->controller()->dock();
        const auto atRest = [&] { return !taskView->rowsPending() && !dock->isLoadingList(); };
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && m_journey->screen().tasks().size() > 3 && atRest());

        const ShownTask inboxTask = m_journey->screen().tasks().at(3);
        const QPointF clicked = titleCentre(inboxTask);
        const TurnMeter::Watch turns = m_journey->turnMeter()->watch();
        STEP(m_journey->pressThenClick(QStringLiteral("ctrl+2"), inboxTask.titleItem));
        // Looked for with what costs the GUI thread next to nothing: the
        // journey's own reading of the screen would count as the program's work.
        const auto answered = [&] {
            return dock->currentListUID() == ReservedUID::ReviewNextSteps && taskView->model() == dock->actionModel()
                && atRest() && taskView->selectionCount() == 1;
        };
        QVERIFY2(QTest::qWaitFor(answered, StepTimeoutMs), qPrintable(report()));
        const TurnMeter::Turn longest = turns.longestOwn();
        const qint64 longestCpuNs = turns.longestCpuNs();
        const QString figures = QStringLiteral("%1 turns, the longest %2 ms of its own (%3 ms on the clock, %4 ms "
                                               "on the CPU)")
                                    .arg(turns.turns())
                                    .arg(longest.ownNs() / 1e6)
                                    .arg(turns.longest().wallNs / 1e6)
                                    .arg(longestCpuNs / 1e6);
        qInfo().noquote() << figures;
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        const ShownTask under = taskAt(m_journey->screen().tasks(), clicked);
        QVERIFY(under.isShown());
        // The occurrences of a repeating task share its row's marks: the
        // task is selected, and the inspector shows it.
        SEEN(taskView->selectedItemUIDs() == QStringList{under.uid}
             && inspector()->property("itemTitle").toString() == under.title);
    }

    // An Inbox of 5,000 tasks: the program starts on it with its first rows
    // at once, a click shows the task in the inspector at once, End shows
    // the last task, and a list switch and back is quick.
    void longInboxAnswersAtOnce()
    {
        STEP(m_journey->start());
        QVERIFY(storeTasks(QString(ReservedUID::Inbox), LongInboxTasks));
        QElapsedTimer clock;
        clock.start();
        STEP(m_journey->restart());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && !m_journey->screen().tasks().isEmpty());
        const qint64 startMs = clock.elapsed();
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        SEEN(taskView->rowRecords().size() == 1 + LongInboxTasks);
        // Only the rows on show have scenes.
        QVERIFY2(taskView->rowScenesAlive() < 200, qPrintable(QString::number(taskView->rowScenesAlive())));

        // A click on a task on show: the inspector shows it.
        const QList<ShownTask> shown = m_journey->screen().tasks();
        const QString clicked = shown.value(qMin(3, shown.size() - 1)).title;
        clock.start();
        THEN(selectTask(clicked));
        const qint64 clickMs = clock.elapsed();

        // End: the list's last task, selected, on the screen.
        const RowRecords &records = taskView->rowRecords();
        const QString last = m_journey->rows().task(records.at(records.size() - 1).uid).name;
        STEP(m_journey->press(QStringLiteral("End")));
        SEEN(shownSelected(m_journey->screen().task(last)));
        SEEN(inspector()->property("itemTitle").toString() == last);

        // Another list and back: the Inbox shows its first rows again.
        const QString first = shown.constFirst().title;
        clock.start();
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && m_journey->screen().task(first).isShown());
        const qint64 switchMs = clock.elapsed();
        QVERIFY2(taskView->rowScenesAlive() < 200, qPrintable(QString::number(taskView->rowScenesAlive())));
        qInfo().noquote() << QStringLiteral("an Inbox of %1 tasks: first rows %2 ms after the restart, a click "
                                            "shown in the inspector after %3 ms, another list and back %4 ms")
                                 .arg(LongInboxTasks)
                                 .arg(startMs)
                                 .arg(clickMs)
                                 .arg(switchMs);
    }

    // After a switch to another list and back, every row on show, with a
    // scene of its own or one another row had before, shows exactly its own
    // task's marks and draws nothing outside itself, over the whole list.
    void listRowsShowTheirOwnMarksAfterAReviewList_data()
    {
        QTest::addColumn<Away>("away");
        QTest::newRow("Next Steps") << Away::NextSteps;
        QTest::newRow("Today") << Away::Today;
        QTest::newRow("Upcoming") << Away::Upcoming;
    }
    void listRowsShowTheirOwnMarksAfterAReviewList()
    {
        QFETCH(Away, away);
        THEN(showMarksAfterASwitch(away, MainWindowQMLIntegrated::ActionTaskList));
    }

    void listRowsShowTheirOwnMarksAfterAProjectOrASearch_data()
    {
        QTest::addColumn<Away>("away");
        QTest::newRow("a project") << Away::Project;
        QTest::newRow("a search") << Away::Search;
    }
    void listRowsShowTheirOwnMarksAfterAProjectOrASearch()
    {
        QFETCH(Away, away);
        THEN(showMarksAfterASwitch(away, MainWindowQMLIntegrated::ActionTaskList));
    }

    // The same in the mind map and the WBS, shown after the switch.
    void mapNodesShowTheirOwnMarksAfterASwitch_data()
    {
        QTest::addColumn<MainWindowQMLIntegrated::MenuAction>("style");
        QTest::newRow("mind map") << MainWindowQMLIntegrated::ActionTaskMap;
        QTest::newRow("WBS") << MainWindowQMLIntegrated::ActionTaskWBS;
    }
    void mapNodesShowTheirOwnMarksAfterASwitch()
    {
        QFETCH(MainWindowQMLIntegrated::MenuAction, style);
        THEN(showMarksAfterASwitch(Away::NextSteps, style));
    }

private:
    void showMarksAfterASwitch(Away away, MainWindowQMLIntegrated::MenuAction style)
    {
        STEP(m_journey->start());
        // Wide enough that every row holds all its pills beside the open inspector.
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), QSize(1600, 900)));
        SEEN(m_journey->window()->width() == 1600);
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString folder = library->appendProject(FolderName);
        QVERIFY(!folder.isEmpty());
        QVERIFY(storeMarkedTasks(folder));
        library->reloadProjects();
        const bool listRows = style == MainWindowQMLIntegrated::ActionTaskList;

        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && !m_journey->screen().tasks().isEmpty());
        THEN(checkEveryRow(true));
        THEN(leaveFor(away));
        THEN(checkEveryRow(true, false));
        THEN(comeBack(away));
        if (!listRows) {
            STEP(m_journey->runCommand(style));
            SEEN(m_journey->screen().viewStyle() != ViewStyle::List);
        }
        THEN(checkEveryRow(listRows));
        m_journey->picture(QStringLiteral("marks-%1").arg(QString::fromLatin1(QTest::currentDataTag()))
                               .replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    void leaveFor(Away away)
    {
        switch (away) {
        case Away::NextSteps:
            STEP(m_journey->press(QStringLiteral("ctrl+2")));
            SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
            break;
        case Away::Today:
            STEP(m_journey->press(QStringLiteral("ctrl+t")));
            SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
            break;
        case Away::Upcoming:
            STEP(m_journey->press(QStringLiteral("ctrl+2")));
            SEEN(m_journey->screen().text(QStringLiteral("Upcoming")));
            STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Upcoming"))));
            break;
        case Away::Project:
            STEP(m_journey->press(QStringLiteral("ctrl+5")));
            SEEN(m_journey->screen().list().title == FolderName);
            break;
        case Away::Search:
            STEP(m_journey->click(part("searchFieldFrame")));
            STEP(m_journey->type(MarkedWord));
            STEP(m_journey->press(QStringLiteral("Return")));
            SEEN(m_journey->screen().text(QStringLiteral("Search Results")));
            return;
        }
        SEEN(!m_journey->controller()->mapWidget()->rowsPending() && showsFolderTasks());
    }

    void comeBack(Away away)
    {
        if (away == Away::Search) {
            STEP(m_journey->click(part("searchFieldFrame")));
            STEP(m_journey->press(QStringLiteral("Escape")));
        } else {
            STEP(m_journey->press(QStringLiteral("ctrl+1")));
        }
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && !showsFolderTasks());
    }

    bool showsFolderTasks() const
    {
        const QList<ShownTask> tasks = m_journey->screen().tasks();
        return std::any_of(tasks.cbegin(), tasks.cend(),
                           [](const ShownTask &task) { return task.title.contains(QLatin1String("folder")); });
    }

    // Every row on show, and (`scrolling`) down to the end of the list a
    // wheel turn at a time, shows its own marks.
    void checkEveryRow(bool listRows, bool scrolling = true)
    {
        QHash<QString, MarkedTask> byTitle;
        QStringList foreignTexts;
        for (const MarkedTask &task : markedTasks()) {
            byTitle.insert(task.title, task);
            foreignTexts << markTexts(task);
        }
        foreignTexts.removeDuplicates();
        // The pointer rests away from the rows (where the last click left it,
        // a pill under it shows its action in place of its text, as hovering
        // it does).
        QVERIFY(m_journey->input().hover(m_journey->window()->mapToGlobal(QPoint(4, 4))));
        QStringList problems;
        QStringList seen;
        for (int turn = 0; turn < 20; ++turn) {
            SEEN(!m_journey->controller()->mapWidget()->rowsPending());
            QList<ShownTask> tasks;
            // What the screen comes to rest on counts: a pill whose part
            // loads later is still being laid out.
            QStringList screenProblems;
            const auto rowsRight = [&] {
                tasks = m_journey->screen().tasks();
                screenProblems.clear();
                for (const ShownTask &row : qAsConst(tasks)) {
                    const auto task = byTitle.constFind(row.title);
                    if (task == byTitle.constEnd() || !row.node->isVisible())
                        continue;
                    seen << row.title;
                    const QString wrong = wrongMarks(row, *task, foreignTexts, listRows);
                    if (!wrong.isEmpty())
                        screenProblems << wrong;
                }
                return screenProblems.isEmpty();
            };
            if (!QTest::qWaitFor(rowsRight, StepTimeoutMs))
                problems << screenProblems;
            QVERIFY(!tasks.isEmpty());
            if (!listRows || !scrolling)
                break;
            // At the list's end the wheel moves nothing.
            const RowRecords &records = m_journey->controller()->mapWidget()->rowRecords();
            if (records.isEmpty() || tasks.constLast().uid == records.at(records.size() - 1).uid)
                break;
            const QString last = tasks.constLast().title;
            // Over a title: a pointer resting on a pill shows its action
            // in place of its text, as hovering it does.
            STEP(m_journey->turnWheel(tasks.at(tasks.size() / 2).titleItem, XInput::Wheel::Down, 5));
            const auto moved = [&] {
                const QList<ShownTask> now = m_journey->screen().tasks();
                return !now.isEmpty() && now.constLast().title != last;
            };
            if (!QTest::qWaitFor(moved, 1000))
                break;
        }
        seen.removeDuplicates();
        // A list is read from where it shows to its end; a map's first screen holds a few.
        QVERIFY2(seen.size() >= (listRows && scrolling ? 5 : 2), qPrintable(seen.join(QStringLiteral(", "))));
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(m_journey->screen().list().uid + QStringLiteral(": ")
                                                + problems.join(QLatin1Char('\n'))));
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const QList<ShownTask> tasks = m_journey->screen().tasks();
        return QStringLiteral("The screen shows list %1 with %2 tasks, %3 of them selected, the first \"%4\"")
            .arg(m_journey->screen().list().uid)
            .arg(tasks.size())
            .arg(selectedCount(tasks))
            .arg(tasks.isEmpty() ? QString() : tasks.constFirst().title);
    }
};

JOURNEY_MAIN(TestRowsJourneys)

#include "tst_rowsjourneys.moc"
