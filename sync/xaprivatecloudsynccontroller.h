#pragma once

#include "syncdispatcher.h"

#include <QObject>

// The private-cloud client. Models hand it every logged change; it keeps the
// dispatch backlog and pushes when a cloud login exists.
class XAPrivateCloudSyncController : public QObject, public SyncDispatcher
{
    Q_OBJECT

public:
    explicit XAPrivateCloudSyncController(QObject *parent = nullptr);

    void dispatchSyncRequest(const QString &changetype, const QString &table, const QString &uid) override;
    bool hasCloudLogin() const;

signals:
    void pushRequested();

private slots:
    void pushNextChange();
};
