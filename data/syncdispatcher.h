#pragma once

#include "changelog.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Receives every logged change of a model that has a sync client attached.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
    // The changes of a bulk write, in order; one request each unless the
    // dispatcher takes them at once.
    virtual void dispatchSyncRequests(const QList<RecordChange> &changes);
};

// Keeps each change in the dispatch backlog (aisyncdispatch) for the next
// push, where no sync client is at hand.
class SyncDispatchBacklog : public SyncDispatcher
{
public:
    explicit SyncDispatchBacklog(QSqlDatabase db);
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;
    void dispatchSyncRequests(const QList<RecordChange> &changes) override;

    // The backlog rows of the changes, in order, many rows a statement.
    static bool append(QSqlDatabase db, const QList<RecordChange> &changes);

private:
    QSqlDatabase m_db;
};
