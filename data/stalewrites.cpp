/*
 * Reports refused writes through the signal of one shared object; announceRecord() looks up the
 * record's stored name before it goes through announce().
 */
#include "stalewrites.h"

#include "sqlrunner.h"

StaleWrites &StaleWrites::instance()
{
    static StaleWrites changes;
    return changes;
}

void StaleWrites::announce(const QString &name, GuardedWrite::Outcome outcome)
{
    emit instance().writeRefused(name, int(outcome));
}

void StaleWrites::announceRecord(QSqlDatabase db, const QString &table, const QString &uid, const QString &shownName,
                                 GuardedWrite::Outcome outcome)
{
    const QString nameColumn =
        table == QLatin1String("aicontexts") ? QStringLiteral("subject") : QStringLiteral("name");
    const QString stored =
        SqlRunner::value(db, SqlStatement(QStringLiteral("select %1 from %2 where uid=?").arg(nameColumn, table), {uid}))
            .toString();
    // A failed read, a missing row and an empty name all leave stored empty, so shownName stands
    // in.
    announce(stored.isEmpty() ? shownName : stored, outcome);
}
