#pragma once

#include "xaprivatecloudsynccontroller.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class ActionModel;
class SyncDispatcher;

class TestCloudServer;

// The online state a test sets.
class FakeOnlineState : public OnlineState
{
public:
    explicit FakeOnlineState(const bool *online) : m_online(online) {}
    bool isOnline() const override { return *m_online; }

private:
    const bool *m_online;
};

// Small fixtures of the cloud tests over the "MASTER" database.
namespace CloudTest {
// The client's connection settings pointed at the server.
void configureClient(const TestCloudServer &server, const QString &token, const QString &accessUID);
// A secure cloud server on 127.0.0.1 that knows the account, the client's
// settings pointed at it (made after any reset of the settings); null when
// it does not start.
std::unique_ptr<TestCloudServer> startServerFor(const QString &token, const QString &accessUID);
bool insertRow(const QString &table, const QVariantMap &values);
QVariant columnValue(const QString &table, const QString &uid, const QString &column);
int rowCount(const QString &table);
QList<QStringList> dispatchRows();
QVariantMap parseJson(const QByteArray &body);
// Reads the stored last sync id as a number.
qint64 lastSyncId();
// The model of the Inbox on "MASTER", its rows not read, whose changes reach
// the cloud client: the program's task writes by uid.
std::unique_ptr<ActionModel> inboxModel(SyncDispatcher *cloud);
} // namespace CloudTest
