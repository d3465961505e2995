/*
 * Fills test databases with tasks, projects, contexts, links and stored positions, and reads a
 * built model back as text that a test can compare. A task row starts as a Task with defaults,
 * which TaskInserter turns into bound values and hands to a Statement prepared once; the other
 * insert helpers go through exec, which prepares a statement for each call. Empty texts and
 * invalid dates become NULL on the way where the helpers convert them. Success travels as a bool,
 * so calls can be chained with && and stop at the first failure. No transaction is opened here; a
 * caller with many rows opens its own.
 */
#pragma once

#include "actionmodel.h"
#include "xahelper.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>
#include <algorithm>

// Builders for task databases: rows go in with bound values on either backend.
namespace TaskFixture {

inline QVariant nullText()
{
    // A null that still carries the type String, so it can stand in a value list wherever a text
    // or a date would.
    return QVariant(QVariant::String);
}

inline QVariant dateValue(const QDateTime &dateTime)
{
    // An unset QDateTime is invalid, so the dates a Task leaves alone are stored as NULL.
    return dateTime.isValid() ? QVariant(XAHelper::sqlStringFromDateTime(dateTime)) : nullText();
}

// A local date-time some days from today.
inline QDateTime at(int days, int hour, int minute = 0)
{
    // Counted from the day of the call: at(-1, 12) is noon yesterday, at(13, 23, 59) the last
    // minute of the fourteenth day, today included.
    return QDateTime(QDate::currentDate().addDays(days), QTime(hour, minute));
}

// One statement prepared once and run with the values of each row; a
// fixture of many rows spends its time on the rows, not on the statement.
class Statement
{
public:
    Statement(QSqlDatabase db, const QString &sql)
        : m_query(db)
        , m_sql(sql)
    {
        // A constructor has no result to return, so a failed prepare is remembered here and
        // reported by each later run.
        m_prepared = m_query.prepare(sql);
        if (!m_prepared)
            qWarning() << "prepare failed:" << sql << m_query.lastError().text();
    }

    bool run(const QVariantList &values)
    {
        if (!m_prepared)
            return false;
        // Values are bound by position and replace those of the previous run, which lets one
        // statement serve many rows. The list needs one value for each placeholder, in the
        // statement's order.
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values.at(i));
        if (!m_query.exec()) {
            qWarning() << "fixture statement failed:" << m_sql << m_query.lastError().text();
            return false;
        }
        return true;
    }

private:
    QSqlQuery m_query;
    QString m_sql;
    bool m_prepared = false;
};

// Prepares the statement anew on each call, so it suits single rows; for many rows keep a
// Statement or a TaskInserter.
inline bool exec(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    return Statement(db, sql).run(values);
}

// One row of aiitems before it is bound. A field left alone gets either a plain default (priority
// and flagged 0) or NULL, and the two are different data to a query.
struct Task
{
    QString uid;
    QString name;
    QString project;
    QString superUID;
    int priority = 0;
    int flagged = 0;
    // A null integer, not 0: the view fixture stores a level 0 task and one without a level side
    // by side.
    QVariant protection = QVariant(QVariant::Int);
    QDateTime review;
    QDateTime start;
    QDateTime end;
    QDateTime completed;
    // NULL unless set; the view fixture uses 1 for deleted and 2 for purged tasks.
    QVariant deleted = QVariant(QVariant::Int);
    QString repeat;
    QVariant duration = QVariant(QVariant::Int);
    QVariant taskType = QVariant(QVariant::Int);
    QString repeatSuperUID;
    QDateTime repeatDate;
    QString comment;
    QString location;
    QString delegatedto = QStringLiteral("0");
    QDateTime created;
};

// A task of a project, below superUID if given; named "Task <uid>" unless
// a name is given.
inline Task task(const char *uid, const char *project, const char *superUID = "", const char *name = nullptr)
{
    Task t;
    t.uid = QString::fromLatin1(uid);
    t.name = name ? QString::fromLatin1(name) : QStringLiteral("Task ") + t.uid;
    t.project = QString::fromLatin1(project);
    // The default "" gives an empty string, which TaskInserter stores as NULL: a task without a
    // parent.
    t.superUID = QString::fromLatin1(superUID);
    return t;
}

// An empty text cannot be stored through this; it arrives as NULL. TaskInserter binds uid,
// project, name and delegatedto without it.
inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? nullText() : QVariant(text);
}

// Inserts tasks through one prepared statement.
class TaskInserter
{
public:
    explicit TaskInserter(QSqlDatabase db)
        : m_insert(db, QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, "
                                      "protectionlevel, review_dt, start_dt, end_dt, completed_dt, deleted_flag, "
                                      "repeat, duration, task_type, super_uid, repeat_super_uid, repeat_dt, comment, "
                                      "location, delegatedto, created_dt) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
    {
    }

    bool insert(const Task &task)
    {
        // The order must follow the column list of the constructor's statement, not that of the
        // struct: here the project comes before the name. A new column needs its name, its
        // placeholder and its value at the same position.
        return m_insert.run({task.uid, task.project, task.name, task.priority, task.flagged, task.protection,
                             dateValue(task.review), dateValue(task.start), dateValue(task.end),
                             dateValue(task.completed), task.deleted, textOrNull(task.repeat), task.duration,
                             task.taskType, textOrNull(task.superUID), textOrNull(task.repeatSuperUID),
                             dateValue(task.repeatDate), textOrNull(task.comment), textOrNull(task.location),
                             task.delegatedto, dateValue(task.created)});
    }

private:
    Statement m_insert;
};

inline bool insertTask(QSqlDatabase db, const Task &task)
{
    return TaskInserter(db).insert(task);
}

// An empty superUID puts the project at the top, with a NULL parent.
inline bool insertProject(QSqlDatabase db, const QString &uid, const QString &name, const QString &superUID = QString(),
                          int colorder = 0)
{
    return exec(db, QStringLiteral("insert into aiprojects (uid, name, super_uid, colorder, type) values (?, ?, ?, ?, 'P')"),
                {uid, name, textOrNull(superUID), colorder});
}

inline bool insertContext(QSqlDatabase db, const QString &uid, const QString &subject,
                          const QString &superUID = QString())
{
    return exec(db, QStringLiteral("insert into aicontexts (uid, subject, super_uid, type) values (?, ?, ?, '0')"),
                {uid, subject, textOrNull(superUID)});
}

inline bool linkContext(QSqlDatabase db, const QString &taskUID, const QString &contextUID,
                        const QString &role = QString(), int deleted = 0)
{
    // The row's uid is made from the pair, as in "T-A2-C-OFFICE", so a second link of the same
    // task and context gets the same uid even with another role. The role goes into the type
    // column.
    return exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type, deleted_flag) "
                                   "values (?, ?, ?, ?, ?)"),
                {taskUID + QLatin1Char('-') + contextUID, taskUID, contextUID, textOrNull(role), deleted});
}

inline bool insertSorting(QSqlDatabase db, const QString &type, const QString &owner, const QString &itemUID,
                          int position)
{
    // The uid is the owner followed directly by the item, as in "P-ALPHAT-A4"; the type is not
    // part of it, so the same pair under two types shares one uid.
    return exec(db, QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, itemuid, sorting) "
                                   "values (?, ?, ?, ?, ?)"),
                {owner + itemUID, type, owner, itemUID, position});
}

// The tasks in the order a list in the user's order shows them: by their
// least stored position in that list, tasks without one last, in the order
// given.
inline QStringList inStoredOrder(QSqlDatabase db, const QString &kind, const QString &list, QStringList tasks)
{
    QHash<QString, double> positions;
    QSqlQuery query(db);
    // An item may have several rows in one list, and the least position counts. With B at 2 and C
    // at 1 and 5, the tasks A, B, C come back as C, B, A.
    query.prepare(QStringLiteral("select itemuid, min(sorting) from aiitemsorting where aitype=? and aiprojects_uid=? "
                                 "group by itemuid"));
    query.addBindValue(kind);
    query.addBindValue(list);
    if (query.exec()) {
        while (query.next())
            positions.insert(query.value(0).toString(), query.value(1).toDouble());
    }
    // Must lie above the stored positions for unplaced tasks to sort last. They compare equal, and
    // the stable sort keeps them in the order given; after a failed query that holds for the whole
    // list.
    constexpr double Unplaced = 999999999;
    std::stable_sort(tasks.begin(), tasks.end(), [&](const QString &a, const QString &b) {
        return positions.value(a, Unplaced) < positions.value(b, Unplaced);
    });
    return tasks;
}

// The weekly rule that repeats on today's weekday.
inline QString weeklyRuleForToday()
{
    QString flags = QStringLiteral("0000000");
    // Qt counts Monday as 1 to Sunday as 7, while the flags begin with Sunday, hence the
    // remainder. A Wednesday gives "w01:0001000", a Sunday "w01:1000000".
    flags[QDate::currentDate().dayOfWeek() % 7] = QLatin1Char('1');
    return QStringLiteral("w01:") + flags;
}

// Projects with sub-projects, contexts with a sub-context, people links,
// protected, deleted, completed and purged tasks, a repeating task with one
// materialised occurrence, manual order rows and a super_uid cycle.
inline bool buildViewFixture(QSqlDatabase db)
{
    // Parents go in before their children: Alpha holds Beta, which holds Gamma, a chain of three
    // levels.
    bool ok = insertProject(db, QStringLiteral("P-ALPHA"), QStringLiteral("Alpha"))
        && insertProject(db, QStringLiteral("P-BETA"), QStringLiteral("Beta"), QStringLiteral("P-ALPHA"), 1)
        && insertProject(db, QStringLiteral("P-GAMMA"), QStringLiteral("Gamma"), QStringLiteral("P-BETA"))
        && insertProject(db, QStringLiteral("P-DELTA"), QStringLiteral("Delta"))
        && insertProject(db, QStringLiteral("P-SHARED"), QStringLiteral("Shared"))
        && insertContext(db, QStringLiteral("C-OFFICE"), QStringLiteral("Office"))
        && insertContext(db, QStringLiteral("C-DESK"), QStringLiteral("Desk"), QStringLiteral("C-OFFICE"))
        && insertContext(db, QStringLiteral("C-ANNA"), QStringLiteral("Anna"));

    // Hides the function of the same name inside this function and takes its arguments in another
    // order: the name comes second and the project third.
    auto task = [](const char *uid, const char *name, const char *project) {
        Task t;
        t.uid = QString::fromUtf8(uid);
        t.name = QString::fromUtf8(name);
        t.project = QString::fromUtf8(project);
        return t;
    };
    QList<Task> tasks;
    Task t = task("T-A1", "Write plan", "P-ALPHA");
    t.flagged = 1;
    t.priority = 3;
    t.review = at(0, 10);
    tasks << t;
    t = task("T-A1a", "Outline", "P-ALPHA");
    t.superUID = QStringLiteral("T-A1");
    t.priority = 1;
    tasks << t;
    t = task("T-A1a1", "Headings", "P-ALPHA");
    t.superUID = QStringLiteral("T-A1a");
    tasks << t;
    t = task("T-A1b", "Dropped subtask", "P-ALPHA");
    t.superUID = QStringLiteral("T-A1");
    t.deleted = 1;
    t.priority = 1;
    tasks << t;
    t = task("T-A2", "Call supplier", "P-ALPHA");
    t.priority = 2;
    t.review = at(1, 9);
    t.duration = 30;
    t.taskType = 1;
    tasks << t;
    t = task("T-A3", "Protected four", "P-ALPHA");
    t.protection = 4;
    t.priority = 5;
    t.review = at(0, 11);
    tasks << t;
    t = task("T-A4", "Level two", "P-ALPHA");
    t.protection = 2;
    t.priority = 1;
    tasks << t;
    t = task("T-A5", "Done recently", "P-ALPHA");
    t.completed = at(-1, 12);
    tasks << t;
    t = task("T-A6", "Done protected", "P-ALPHA");
    t.completed = at(-1, 15);
    t.protection = 5;
    tasks << t;
    t = task("T-A7", "Deleted one", "P-ALPHA");
    t.deleted = 1;
    t.priority = 2;
    tasks << t;
    t = task("T-A8", "Purged one", "P-ALPHA");
    t.deleted = 2;
    tasks << t;
    t = task("T-X1", "Cycle one", "P-ALPHA");
    // T-X1 and T-X2 are each other's parent, so neither hangs below a top-level task, and
    // following super_uid from either one never ends by itself.
    t.superUID = QStringLiteral("T-X2");
    tasks << t;
    t = task("T-X2", "Cycle two", "P-ALPHA");
    t.superUID = QStringLiteral("T-X1");
    tasks << t;
    t = task("T-T9", "Deleted protected", "P-DELTA");
    t.deleted = 1;
    t.protection = 5;
    tasks << t;
    t = task("T-T10", "Trashed protected child", "P-DELTA");
    // The parent is a reserved uid instead of a task, and the deleted flag stays NULL, unlike T-T9
    // above.
    t.superUID = QStringLiteral("GLOBAL DELETED");
    t.protection = 5;
    tasks << t;
    t = task("T-B1", "Beta task", "P-BETA");
    t.end = at(5, 9);
    tasks << t << task("T-G1", "Gamma task", "P-GAMMA")
          << task("T-S1", "Shared task", "P-SHARED") << task("T-I1", "Inbox item", "GLOBAL INBOX");
    // T-L0 to T-L5 store the levels 0 to 5 explicitly; T-LN after them leaves the level NULL.
    for (int level = 0; level <= 5; ++level) {
        t = task("", "", "P-DELTA");
        t.uid = QStringLiteral("T-L%1").arg(level);
        t.name = QStringLiteral("Lev%1").arg(level);
        t.protection = level;
        tasks << t;
    }
    t = task("T-LN", "LevNone", "P-DELTA");
    t.duration = 90;
    tasks << t;
    t = task("T-O1", "Overdue thing", "P-DELTA");
    t.review = at(-3, 9);
    t.priority = 1;
    tasks << t;
    t = task("T-R1", "Weekly review", "P-DELTA");
    // Exactly two weeks back falls on today's weekday, the one the rule repeats on, so the start
    // is itself a day of the rule.
    t.start = at(-14, 9);
    t.repeat = weeklyRuleForToday();
    tasks << t;
    t = task("T-R1-M", "Weekly review (done)", "P-DELTA");
    t.repeatSuperUID = QStringLiteral("T-R1");
    // This row stands for the occurrence of T-R1 a week from today. No completed date is set, so
    // it is stored as an open task.
    t.repeatDate = at(7, 9);
    t.review = at(7, 9);
    t.priority = 1;
    tasks << t;
    for (const Task &each : qAsConst(tasks))
        ok = ok && insertTask(db, each);

    // T-A4 has two links with different roles, the link of T-B1 is marked deleted, and T-G1
    // reaches C-OFFICE only through its sub-context C-DESK. The stored order T-A4, T-A2, T-A1
    // reverses the order of insertion, so a list that ignores it shows.
    ok = ok && linkContext(db, QStringLiteral("T-A2"), QStringLiteral("C-OFFICE"))
        && linkContext(db, QStringLiteral("T-A4"), QStringLiteral("C-OFFICE"), QStringLiteral("R"))
        && linkContext(db, QStringLiteral("T-A4"), QStringLiteral("C-ANNA"), QStringLiteral("A"))
        && linkContext(db, QStringLiteral("T-B1"), QStringLiteral("C-OFFICE"), QString(), 1)
        && linkContext(db, QStringLiteral("T-G1"), QStringLiteral("C-DESK"))
        && insertSorting(db, QStringLiteral("P"), QStringLiteral("P-ALPHA"), QStringLiteral("T-A4"), 1)
        && insertSorting(db, QStringLiteral("P"), QStringLiteral("P-ALPHA"), QStringLiteral("T-A2"), 2)
        && insertSorting(db, QStringLiteral("P"), QStringLiteral("P-ALPHA"), QStringLiteral("T-A1"), 3);
    return ok;
}

// Every row of the model in pre-order: ">" per level, then the uid; section
// rows show their reserved uid's last word and their owner uid.
inline QStringList describe(const ActionModel &model, const QModelIndex &parent = QModelIndex(), int depth = 0)
{
    QStringList rows;
    // Walks just the rows that rowCount reports; nothing here asks the model to fetch more.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString uid = model.data(index.sibling(row, 2)).toString();
        const bool section = uid.startsWith(QLatin1String("INTERNAL "));
        if (section)
            uid = uid.section(QLatin1Char(' '), -1) + QLatin1Char(':') + model.data(index.sibling(row, 3)).toString();
        // With columns 20 and 26 both filled, the row also shows its distance from today in days,
        // such as "@7" for next week or "@-3" for three days ago. Expected lists therefore hold on
        // whatever day the test runs.
        const QString repeatDate = model.data(index.sibling(row, 26)).toString();
        if (!section && !repeatDate.isEmpty() && !model.data(index.sibling(row, 20)).toString().isEmpty())
            uid += QLatin1Char('@') + QString::number(QDate::currentDate().daysTo(
                                          XAHelper::dateTimeFromSQLString(repeatDate).date()));
        rows << QString(depth, QLatin1Char('>')) + uid;
        // The children follow their parent directly, one ">" deeper: T-A1, >T-A1a, >>T-A1a1. The
        // recursion ends only if the model's tree does, so a model that nested the cycle endlessly
        // would never return from here.
        rows += describe(model, index, depth + 1);
    }
    return rows;
}

} // namespace TaskFixture
