#pragma once

#include "addlink.h"
#include "programprocess.h"
#include "singleinstance.h"
#include "xadbhelper.h"

#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

// Add links with rich-text notes, handed over to the real program in a
// process of its own, and the tasks they left in its database file.
namespace HandedOverAdds {

inline QString noteOf(const QString &name)
{
    return QStringLiteral("<p>The note of <b>%1</b></p>").arg(name);
}

inline QString linkOf(const QString &name)
{
    return AddLink::build(name, noteOf(name), true, false);
}

struct Stored
{
    int tasks = 0;
    // The Inbox tasks stored whole: with their note and its mark as rich text.
    QSet<QString> names;
    // Those stored without either, or outside the Inbox.
    QStringList broken;
};

// The tasks whose names begin with the prefix, as the file holds them.
inline Stored read(const QString &databaseFile, const QString &namePrefix)
{
    const QString connection = QStringLiteral("HANDED OVER ADDS");
    Stored stored;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databaseFile);
        if (!db.open()) {
            stored.broken << QStringLiteral("the database does not open: ") + db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select name, comment, delegatedto, aiprojects_uid from aiitems where name like ?"));
            query.addBindValue(namePrefix + QLatin1Char('%'));
            query.exec();
            while (query.next()) {
                ++stored.tasks;
                const QString name = query.value(0).toString();
                if (query.value(1).toString() != noteOf(name) || query.value(2).toString() != QLatin1String("1")
                    || query.value(3).toString() != QLatin1String("GLOBAL INBOX"))
                    stored.broken << QStringLiteral("%1 (note \"%2\", mark \"%3\", in %4)")
                                         .arg(name, query.value(1).toString(), query.value(2).toString(),
                                              query.value(3).toString());
                else
                    stored.names.insert(name);
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return stored;
}

// The names among these that the file does not hold whole.
inline QStringList missing(const QStringList &names, const Stored &stored)
{
    QStringList lost;
    for (const QString &name : names) {
        if (!stored.names.contains(name))
            lost << name;
    }
    return lost;
}

// The channel of the running program, as a second start finds it.
inline std::unique_ptr<SingleInstance> channelOf(ProgramProcess &program)
{
    qputenv("XDG_RUNTIME_DIR", program.environment().value(QStringLiteral("XDG_RUNTIME_DIR")).toUtf8());
    return std::make_unique<SingleInstance>(XADBHelper::baseName());
}

struct KilledRun
{
    // The names the program answered as taken, in their order.
    QStringList acknowledged;
    // The kill cut a hand-over that was under way.
    bool killedWhileAdding = false;
};

// Links named prefix and a running number (counted on in sent) handed over
// through the channel until a SIGKILL, sent to the program at a random moment
// within longestMs, cuts it.
inline KilledRun handOverUntilKilled(ProgramProcess &program, SingleInstance &channel, int longestMs,
                                     const QString &namePrefix, int &sent)
{
    constexpr int HandOverTimeoutMs = 5000;
    KilledRun run;
    const pid_t pid = pid_t(program.process().processId());
    const int killAfterMs = int(QRandomGenerator::global()->bounded(longestMs));
    std::atomic<bool> killed{false};
    std::thread killer([pid, killAfterMs, &killed] {
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        killed = true;
        ::kill(pid, SIGKILL);
    });
    bool handedOver = true;
    while (handedOver) {
        const QString name = namePrefix + QString::number(++sent);
        handedOver = channel.sendMessage(linkOf(name), HandOverTimeoutMs).kind == SingleInstance::Answer::Kind::Taken;
        if (handedOver)
            run.acknowledged << name;
        else
            run.killedWhileAdding = killed;
    }
    killer.join();
    return run;
}

} // namespace HandedOverAdds
