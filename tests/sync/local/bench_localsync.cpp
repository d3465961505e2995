// Times a first exchange of N tasks and the application of a pushed document
// of N records, each as a ratio to the same rows read or written in one plain
// transaction through the same driver; and a pushed document of M megabytes
// sent over 127.0.0.1 in 80-byte lines, as a ratio to the same document sent
// as one line. Usage: bench_localsync [N] [M]
#include "dbhandler.h"
#include "phonepeer.h"
#include "syncpartnerbindings.h"
#include "syncserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// The same name has to be used in the partner row, in the address binding and by the connecting
// phone, or the phone would not count as known.
const QString kPhone = QStringLiteral("BENCH-PHONE");
constexpr int kPushedLineWidth = 80;

// The prefix keeps the sets of rows apart: uidFor("phone", 7) gives "phone-7-bench", which cannot
// collide with "desk-7-bench", so the pushed records are new to the database.
QString uidFor(const char *prefix, int i)
{
    return QStringLiteral("%1-%2-bench").arg(QLatin1String(prefix)).arg(i);
}

// The yardstick for applying a pushed document. One prepared statement is reused for all rows, and
// the time includes preparing it and the commit.
qint64 plainWrite(QSqlDatabase db, const char *prefix, int rows)
{
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into aiitems (uid, name, priority, comment, start_dt) values (?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows; ++i) {
        // After each exec the positional binding starts again at the first placeholder, so the
        // five values must be added in column order every time.
        query.addBindValue(uidFor(prefix, i));
        query.addBindValue(QStringLiteral("Task number %1").arg(i));
        query.addBindValue(i % 5);
        query.addBindValue(QStringLiteral("A note of a few words for task %1").arg(i));
        query.addBindValue(QStringLiteral("2024-01-02 03:04:05 +0000"));
        query.exec();
    }
    db.commit();
    return timer.nsecsElapsed();
}

qint64 plainRead(QSqlDatabase db)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    // Has to be set before exec. It spares the driver from caching rows for moving backwards,
    // which would slow the yardstick.
    query.setForwardOnly(true);
    query.exec(QStringLiteral("select * from aiitems"));
    const int columns = query.record().count();
    qint64 characters = 0;
    while (query.next()) {
        // Each value is fetched and turned into text, since stepping over the rows alone would
        // leave out much of the cost that an export has to pay.
        for (int c = 0; c < columns; ++c)
            characters += query.value(c).toString().size();
    }
    Q_UNUSED(characters);
    return timer.nsecsElapsed();
}

QString pushedDocument(int rows)
{
    QStringList lines{QStringLiteral("<SYNC Sender=\"PHONE\" Version=\"1.1\">"), QStringLiteral("<INSERT_UPDATE>"),
                      QStringLiteral("<aiitems>")};
    for (int i = 0; i < rows; ++i) {
        // The texts match those of plainWrite, so both sides store the same data. arg() replaces
        // every occurrence of the lowest marker, so one argument fills both places of %2: record 7
        // gets "Task number 7", "task 7" and priority 2.
        lines << QStringLiteral("<RECORD uid=\"%1\" name=\"Task number %2\" priority=\"%3\" "
                                "comment=\"A note of a few words for task %2\" start_dt=\"2024-01-02 03:04:05 +0000\"/>")
                     .arg(uidFor("phone", i))
                     .arg(i)
                     .arg(i % 5);
    }
    lines << QStringLiteral("</aiitems>") << QStringLiteral("</INSERT_UPDATE>") << QStringLiteral("</SYNC>");
    return lines.join(QString());
}
// A document of one attachment whose data fills it to about the given size.
QString attachmentDocument(const QString &uid, int bytes)
{
    return PhoneDocument()
        .update(QStringLiteral("aiattachments"),
                {{QStringLiteral("uid"), uid}, {QStringLiteral("attachment"), QString(bytes, QLatin1Char('x'))}})
        .text();
}

// A known phone pushes the document; the time from its first line until the
// server has applied it and answered, or -1.
qint64 timedPush(quint16 port, const QString &document)
{
    // The phone first fetches the server's changes, and the clock starts only afterwards, so
    // connecting and that exchange are not counted. The time is taken before the connection is
    // closed for the same reason.
    PhonePeer phone;
    if (!phone.connectTo(port) || phone.getSync(kPhone).isEmpty())
        return -1;
    QElapsedTimer timer;
    timer.start();
    const bool answered = !phone.pushSync(document).isEmpty();
    const qint64 elapsed = timer.nsecsElapsed();
    phone.finish();
    phone.waitForDisconnected();
    return answered ? elapsed : -1;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int pushedMegabytes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 8;
    QTemporaryDir folder;
    QTextStream out(stdout);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(DBHandler::MasterConnectionName));
        db.setDatabaseName(folder.filePath(QStringLiteral("bench.qvd")));
        if (!db.open() || !DBHandler().createSQLiteTablesOnConnection(db)) {
            out << "cannot create the database\n";
            return 1;
        }
        // The order matters: the plain read and the first exchange both see exactly these rows,
        // and the pushed records are added only after both have been timed.
        const qint64 write = plainWrite(db, "desk", rows);
        const qint64 read = plainRead(db);

        SyncServer server;
        server.setDatabase(db);
        QElapsedTimer timer;
        timer.start();
        const QString document = server.getChangesForSyncPartner(QString());
        const qint64 exchange = timer.nsecsElapsed();

        // Built before the clock restarts, so that composing the document is not counted as
        // applying it.
        const QString pushed = pushedDocument(rows);
        timer.restart();
        const bool applied = server.processPushedMessage(QStringLiteral("BENCH"), pushed,
                                                         QStringLiteral("2024-01-02 03:04:05 +0000"))
            == SyncServer::PushResult::Applied;
        const qint64 apply = timer.nsecsElapsed();

        out << QStringLiteral("rows: %1\n").arg(rows);
        // Times are in nanoseconds, and dividing by 1e6 gives milliseconds. An exchange of
        // 50,000,000 against a read of 20,000,000 prints 50.0 ms, 20.0 ms and ratio 2.50.
        out << QStringLiteral("first exchange: %1 ms, plain read %2 ms, ratio %3 (document %4 characters)\n")
                   .arg(exchange / 1e6, 0, 'f', 1).arg(read / 1e6, 0, 'f', 1).arg(double(exchange) / read, 0, 'f', 2)
                   .arg(document.size());
        out << QStringLiteral("pushed document: %1 ms, plain write %2 ms, ratio %3%4\n")
                   .arg(apply / 1e6, 0, 'f', 1).arg(write / 1e6, 0, 'f', 1).arg(double(apply) / write, 0, 'f', 2)
                   .arg(applied ? QString() : QStringLiteral(" (NOT APPLIED)"));

        // The phone is known and has seen every change, so only its push counts.
        QSqlQuery partner(db);
        partner.prepare(QStringLiteral("insert into aisync (syncpartner, lastsync, success) values (?, ?, 'YES')"));
        partner.addBindValue(kPhone);
        partner.addBindValue(QStringLiteral("2999-01-01 00:00:00 +0000"));
        partner.exec();
        SyncPartnerBindings::bind(db, kPhone, QStringLiteral("127.0.0.1"));
        // Port 0 lets the system choose a free port, which serverPort() then reports to the phone.
        server.listen(QHostAddress::LocalHost, 0);
        const int bytes = pushedMegabytes * 1024 * 1024;
        // A warm-up with an eighth of the size, its time ignored, so that first-use costs do not
        // fall on the push in lines, which is measured first.
        timedPush(server.serverPort(), attachmentDocument(QStringLiteral("WARM"), bytes / 8));
        const QString lines = PhoneDocument::wrapped(attachmentDocument(QStringLiteral("LINES"), bytes), kPushedLineWidth);
        // The width is twice the size of the data, more than the whole document needs, so it stays
        // on one line: 16,777,216 against 8,388,608 characters of data by default. Each document
        // has its own uid, so neither push overwrites the other's attachment.
        const QString oneLine = PhoneDocument::wrapped(attachmentDocument(QStringLiteral("SINGLE"), bytes), bytes * 2);
        const qint64 linesPush = timedPush(server.serverPort(), lines);
        const qint64 oneLinePush = timedPush(server.serverPort(), oneLine);
        // A push without an answer returns -1. Its figures are printed all the same, and the
        // closing mark tells the reader to disregard them.
        out << QStringLiteral("%1 MB push in %2-byte lines: %3 ms, the same document as one line %4 ms, ratio %5%6\n")
                   .arg(pushedMegabytes).arg(kPushedLineWidth)
                   .arg(linesPush / 1e6, 0, 'f', 1).arg(oneLinePush / 1e6, 0, 'f', 1)
                   .arg(double(linesPush) / oneLinePush, 0, 'f', 2)
                   .arg(linesPush > 0 && oneLinePush > 0 ? QString() : QStringLiteral(" (NOT ANSWERED)"));
        db.close();
    }
    // The connection may be removed only when no QSqlDatabase or query uses it any more, which is
    // why all of them live in the inner block that has just ended.
    QSqlDatabase::removeDatabase(QString::fromLatin1(DBHandler::MasterConnectionName));
    return 0;
}
