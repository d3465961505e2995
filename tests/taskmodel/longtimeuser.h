#pragma once

#include "taskfixture.h"

#include <QSqlQuery>

// The database of a long-time user, for the benchmarks: a library of nested
// projects and contexts; one task in twenty repeats (every day, every second
// day, on weekdays, weekly, on a day of the month or on the n-th weekday of
// the month), started one to four years ago at the moment it was typed, each
// with a history of done occurrences making three tenths of the tasks; the
// rest in groups of a task, two subtasks and four sub-subtasks, a third with
// a context, a third with a review date within two months, a fifth done.
// Nobody keeps more than about a thousand repeating rules: past 20,000 tasks
// their number stays and their histories grow.
namespace LongTimeUser {

struct Library
{
    int projects = 10;
    int contexts = 20;
};
// What a long-time user keeps: a thousand projects, two hundred contexts.
constexpr Library RealisticLibrary{1000, 200};

// The rules of the repeating tasks, in turn.
inline QString ruleOf(int k)
{
    switch (k % 6) {
    case 0:
        return QStringLiteral("d01");
    case 1:
        return QStringLiteral("d02");
    case 2:
        return QStringLiteral("w01:0111110");
    case 3: {
        QString flags = QStringLiteral("0000000");
        flags[k % 7] = QLatin1Char('1');
        return QStringLiteral("w01:") + flags;
    }
    case 4:
        return QStringLiteral("m01:0:%1").arg(k % 28, 2, 10, QLatin1Char('0'));
    default:
        return QStringLiteral("m01:%1:%2").arg(1 + k % 4).arg(k % 7, 2, 10, QLatin1Char('0'));
    }
}

// A past day on which rule k may have been due, stepping back from today.
inline QDate pastOccurrence(int k, int back)
{
    const QDate today = QDate::currentDate();
    switch (k % 6) {
    case 0:
        return today.addDays(-back);
    case 1:
        return today.addDays(-2 * back);
    case 2:
    case 3:
        return today.addDays(-7 * back);
    default:
        return today.addMonths(-back);
    }
}

inline QString projectUID(int p)
{
    return QStringLiteral("P%1").arg(p);
}

inline QString contextUID(int c)
{
    return QStringLiteral("C%1").arg(c);
}

// Projects: a tenth at the top, the others below earlier ones; contexts: a
// fifth at the top, the others below them.
inline bool insertLibrary(QSqlDatabase db, const Library &library)
{
    using namespace TaskFixture;
    bool ok = true;
    const int topProjects = qMax(1, library.projects / 10);
    for (int p = 0; ok && p < library.projects; ++p)
        ok = insertProject(db, projectUID(p), QStringLiteral("Project %1").arg(p),
                           p < topProjects ? QString() : projectUID((p - topProjects) / 3), p);
    const int topContexts = qMax(1, library.contexts / 5);
    for (int c = 0; ok && c < library.contexts; ++c)
        ok = insertContext(db, contextUID(c), QStringLiteral("Context %1").arg(c),
                           c < topContexts ? QString() : contextUID(c % topContexts));
    return ok;
}

inline bool generate(QSqlDatabase db, int tasks, const Library &library = Library())
{
    using namespace TaskFixture;
    bool ok = db.transaction() && insertLibrary(db, library);
    QSqlQuery insert(db);
    ok = ok && insert.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, review_dt, "
                                             "start_dt, end_dt, repeat, super_uid, repeat_super_uid, repeat_dt, "
                                             "completed_dt, comment, delegatedto) "
                                             "values (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')"));
    const auto row = [&](const QString &uid, const QString &project, const QString &name, int priority,
                         const QVariant &review, const QVariant &start, const QVariant &end, const QString &repeat,
                         const QString &superUID, const QString &repeatSuperUID, const QVariant &repeatDate,
                         const QVariant &completed, const QString &comment) {
        for (const QVariant &value : {QVariant(uid), QVariant(project), QVariant(name), QVariant(priority), review,
                                      start, end, textOrNull(repeat), textOrNull(superUID),
                                      textOrNull(repeatSuperUID), repeatDate, completed, QVariant(comment)})
            insert.addBindValue(value);
        return insert.exec();
    };

    const int repeating = qBound(12, tasks / 20, 1000);
    const int historyEach = qMax(1, tasks * 3 / 10 / repeating);
    int made = 0;
    for (int k = 0; ok && k < repeating && made < tasks; ++k) {
        const QString uid = QStringLiteral("R%1").arg(k);
        const QString project = projectUID(k % library.projects);
        const QTime clock(7 + k % 12, (k / 12) % 60, (k / 720) % 60);
        const QDateTime start(QDate::currentDate().addDays(-365 * (1 + k % 4) - k % 30), clock);
        // Every tenth rule has ended, every seventh ends within two weeks.
        const QDateTime end = k % 10 == 9 ? QDateTime(QDate::currentDate().addDays(-100), clock)
            : k % 7 == 6                  ? QDateTime(QDate::currentDate().addDays(5), clock)
                                          : QDateTime();
        ok = row(uid, project, QStringLiteral("Repeating %1").arg(k), k % 4, nullText(), dateValue(start),
                 dateValue(end), ruleOf(k), QString(), QString(), nullText(), nullText(),
                 QStringLiteral("A note of some length for the repeating task %1").arg(k));
        ++made;
        for (int back = 1; ok && back <= historyEach && made < tasks; ++back) {
            const QDateTime due(pastOccurrence(k, back), clock);
            ok = row(QStringLiteral("%1-H%2").arg(uid).arg(back), project, QStringLiteral("Repeating %1").arg(k),
                     k % 4, dateValue(due), nullText(), nullText(), QString(), uid, uid, dateValue(due),
                     dateValue(due.addSecs(1800)), QString());
            ++made;
        }
        // Every fifth was done early today: that occurrence is a task of its own.
        if (ok && k % 5 == 0 && made < tasks) {
            const QDateTime today(QDate::currentDate(), clock);
            ok = row(uid + QStringLiteral("-TODAY"), project, QStringLiteral("Repeating %1").arg(k), k % 4,
                     dateValue(today), nullText(), nullText(), QString(), uid, uid, dateValue(today), nullText(),
                     QString());
            ++made;
        }
    }

    QSqlQuery link(db);
    ok = ok && link.prepare(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, ?)"));
    for (int i = 0; ok && i < tasks - made; ++i) {
        const int group = i / 7;
        const int member = i % 7;
        const QString uid = QStringLiteral("T%1").arg(i);
        QString superUID;
        if (member == 1 || member == 2)
            superUID = QStringLiteral("T%1").arg(group * 7);
        else if (member >= 3)
            superUID = QStringLiteral("T%1").arg(group * 7 + 1 + (member - 3) / 2);
        const QVariant done = group % 5 == 4 ? dateValue(at(-1 - group % 300, 17)) : nullText();
        ok = row(uid, projectUID(group % library.projects),
                 i % 100 == 0 ? QStringLiteral("Find the needle %1").arg(i) : QStringLiteral("Task %1").arg(i), i % 4,
                 i % 3 == 0 ? dateValue(at(i % 60 - 10, 9)) : nullText(), nullText(), nullText(), QString(), superUID,
                 QString(), nullText(), done, QStringLiteral("A note of some length for task %1").arg(i));
        if (ok && i % 3 == 0) {
            link.addBindValue(uid + QStringLiteral("-C"));
            link.addBindValue(uid);
            link.addBindValue(contextUID(i % library.contexts));
            ok = link.exec();
        }
    }
    ok = db.commit() && ok;
    // A library in use for years has the server's statistics of its tables;
    // without them the server would plan the first queries for empty ones.
    if (ok && db.driverName() == QLatin1String("QPSQL"))
        ok = QSqlQuery(db).exec(QStringLiteral("analyze"));
    return ok;
}

// The tasks of every second project moved into the Inbox, as those of a
// user who sorts them in seldom.
inline bool moveEverySecondProjectIntoTheInbox(QSqlDatabase db, const QString &inboxUID)
{
    QSqlQuery move(db);
    if (!move.prepare(QStringLiteral("update aiitems set aiprojects_uid=? where aiprojects_uid like 'P%' "
                                     "and cast(substr(aiprojects_uid, 2) as integer) % 2 = 0")))
        return false;
    move.addBindValue(inboxUID);
    return move.exec();
}

} // namespace LongTimeUser
