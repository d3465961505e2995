#pragma once

#include "backgroundreader.h"
#include "sqlstatement.h"

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>

// The statements that count the tasks of the library's rows; the library
// model and the counter's worker run the same ones.
namespace LibraryCountQueries {
// The protection term of every count: tasks up to the level, and tasks without one.
QString protectionClause();
// Open, live tasks of each project: "aiprojects_uid, count".
SqlStatement projectCounts(int authenticationLevel);
// Open, live tasks linked to each context: "contextuid, count".
SqlStatement contextCounts(int authenticationLevel);
// The tasks of one project row, the built-in Completed and Trash lists included.
SqlStatement projectCount(const QString &uid, int authenticationLevel);
SqlStatement contextCount(const QString &uid, int authenticationLevel);
// Open, live tasks whose next review falls between the two moments.
SqlStatement reviewCount(const QDateTime &from, const QDateTime &till, int authenticationLevel);
// The count the application's badge shows for the "appIconBadge" choice:
// 1 next review today, 2 next review overdue, 3 items in the Inbox; 0 for none.
int badgeCount(QSqlDatabase db, int choice, int authenticationLevel);
} // namespace LibraryCountQueries

// Task counts by row uid, read with one statement.
struct LibraryCountTable
{
    bool read = false;
    QHash<QString, QString> counts;

    // The count of a row: empty while unread, "0" for a row without tasks.
    QString text(const QString &uid) const;
    static LibraryCountTable readFrom(QSqlDatabase db, const SqlStatement &statement);
};

// What a library list asks to have counted.
struct LibraryCountRequest
{
    int authenticationLevel = 0;
    bool projects = false;
    bool contexts = false;
    // The built-in Completed and Trash lists.
    bool builtInLists = false;
    // The open tasks of the Inbox.
    bool inbox = false;
    // The application badge's count of this choice (badgeCount); 0 asks none.
    int badgeChoice = 0;
};

// The answer to one request, with the ticket the counter gave it and the
// write generation (SqlRunner::writeGeneration) at the time it was asked.
struct LibraryCounts
{
    quint64 ticket = 0;
    quint64 askedAtGeneration = 0;
    // False when the worker could not open its connection: nothing was read.
    bool connected = false;
    LibraryCountRequest request;
    LibraryCountTable projects;
    LibraryCountTable contexts;
    QString completed;
    QString deleted;
    QString inbox;
    int badge = 0;
};
Q_DECLARE_METATYPE(LibraryCounts)

// Counts on a connection of its own in a worker thread (BackgroundReader),
// so that the asking thread never waits for the reads. Answers come back as
// counted() on the thread that made the counter, in the order asked. An asker
// keeps the ticket of its latest request and drops answers with other
// tickets: they belong to rows it no longer shows.
class LibraryCounter : public QObject
{
    Q_OBJECT

public:
    explicit LibraryCounter(const QString &sourceConnection, QObject *parent = nullptr);

    // Asks for the counts; answers the request's ticket.
    quint64 count(const LibraryCountRequest &request);
    // The same counts read at once on a connection of the caller's thread.
    static void countOn(QSqlDatabase db, LibraryCounts *answer);
    // Whether an answer is the one to show for the asker's latest ticket:
    // not when it answers another ticket, nor when the database changed
    // while it was read (then the same counts are asked for again, under a
    // new ticket). An answer the worker could not read is read here, on db.
    bool takeLatest(LibraryCounts *answer, quint64 *latestTicket, QSqlDatabase db);

signals:
    void counted(const LibraryCounts &counts);

private:
    BackgroundReader m_reader;
    quint64 m_lastTicket = 0;
};
