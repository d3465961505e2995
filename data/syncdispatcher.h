#pragma once

#include <QString>

// Receives every logged change of a model that has a sync client attached.
class SyncDispatcher
{
public:
    virtual ~SyncDispatcher() = default;
    virtual void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) = 0;
};
