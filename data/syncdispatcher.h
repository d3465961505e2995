#pragma once

#include <QSqlDatabase>
#include <QString>

// Receives every logged change of a model that has a sync client attached.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
};

// Keeps each change in the dispatch backlog (aisyncdispatch) for the next
// push, where no sync client is at hand.
class SyncDispatchBacklog : public SyncDispatcher
{
public:
    explicit SyncDispatchBacklog(QSqlDatabase db);
    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;

private:
    QSqlDatabase m_db;
};
