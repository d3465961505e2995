#pragma once

#include <QList>
#include <QStringList>

// What the change log and the dispatch backlog of "MASTER" hold, in order.
namespace SyncRows {

// One "changetype table uid" text per aisynclog row; a row whose time is not
// a stored UTC text adds a "bad dts" line before it.
QStringList changeLog();

// action, table and uid of every aisyncdispatch row.
QList<QStringList> dispatch();

} // namespace SyncRows
