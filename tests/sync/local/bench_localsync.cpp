// Times a first exchange of N tasks and the application of a pushed document
// of N records, each as a ratio to the same rows read or written in one plain
// transaction through the same driver. Usage: bench_localsync [N]
#include "dbhandler.h"
#include "syncserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
QString uidFor(const char *prefix, int i)
{
    return QStringLiteral("%1-%2-bench").arg(QLatin1String(prefix)).arg(i);
}

qint64 plainWrite(QSqlDatabase db, const char *prefix, int rows)
{
    QElapsedTimer timer;
    timer.start();
    db.transaction();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("insert into aiitems (uid, name, priority, comment, start_dt) values (?, ?, ?, ?, ?)"));
    for (int i = 0; i < rows; ++i) {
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
    query.setForwardOnly(true);
    query.exec(QStringLiteral("select * from aiitems"));
    const int columns = query.record().count();
    qint64 characters = 0;
    while (query.next()) {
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
        lines << QStringLiteral("<RECORD uid=\"%1\" name=\"Task number %2\" priority=\"%3\" "
                                "comment=\"A note of a few words for task %2\" start_dt=\"2024-01-02 03:04:05 +0000\"/>")
                     .arg(uidFor("phone", i))
                     .arg(i)
                     .arg(i % 5);
    }
    lines << QStringLiteral("</aiitems>") << QStringLiteral("</INSERT_UPDATE>") << QStringLiteral("</SYNC>");
    return lines.join(QString());
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir folder;
    QTextStream out(stdout);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(DBHandler::MasterConnectionName));
        db.setDatabaseName(folder.filePath(QStringLiteral("bench.qvd")));
        if (!db.open() || !DBHandler().createSQLiteTablesOnConnection(db)) {
            out << "cannot create the database\n";
            return 1;
        }
        const qint64 write = plainWrite(db, "desk", rows);
        const qint64 read = plainRead(db);

        SyncServer server;
        server.setDatabase(db);
        QElapsedTimer timer;
        timer.start();
        const QString document = server.getChangesForSyncPartner(QString());
        const qint64 exchange = timer.nsecsElapsed();

        const QString pushed = pushedDocument(rows);
        timer.restart();
        const bool applied = server.processPushedMessage(QStringLiteral("BENCH"), pushed, QStringLiteral("2024-01-02 03:04:05 +0000"));
        const qint64 apply = timer.nsecsElapsed();

        out << QStringLiteral("rows: %1\n").arg(rows);
        out << QStringLiteral("first exchange: %1 ms, plain read %2 ms, ratio %3 (document %4 characters)\n")
                   .arg(exchange / 1e6, 0, 'f', 1).arg(read / 1e6, 0, 'f', 1).arg(double(exchange) / read, 0, 'f', 2)
                   .arg(document.size());
        out << QStringLiteral("pushed document: %1 ms, plain write %2 ms, ratio %3%4\n")
                   .arg(apply / 1e6, 0, 'f', 1).arg(write / 1e6, 0, 'f', 1).arg(double(apply) / write, 0, 'f', 2)
                   .arg(applied ? QString() : QStringLiteral(" (NOT APPLIED)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(DBHandler::MasterConnectionName));
    return 0;
}
