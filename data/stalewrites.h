#pragma once

#include "guardedwrite.h"

#include <QObject>
#include <QString>

// Tells the window of every write that found its task changed elsewhere
// since the program read it (by another program on the same database, a
// sync, another window) and so wrote nothing: the window says so, and the
// model that wrote reads its list again.
class StaleWrites : public QObject
{
    Q_OBJECT

public:
    static StaleWrites &instance();
    // name: the task as it is stored now (as it was shown, when it is gone).
    static void announce(const QString &name, GuardedWrite::Outcome outcome);
    // The same for a record of that table (a task, project or context), named
    // as it is stored now, or by shownName when it is gone.
    static void announceRecord(QSqlDatabase db, const QString &table, const QString &uid, const QString &shownName,
                               GuardedWrite::Outcome outcome);

signals:
    void writeRefused(const QString &name, int outcome);

private:
    StaleWrites() = default;
};
