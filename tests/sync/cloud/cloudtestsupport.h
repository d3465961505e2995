#pragma once

#include "xaprivatecloudsynccontroller.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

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
bool insertRow(const QString &table, const QVariantMap &values);
QVariant columnValue(const QString &table, const QString &uid, const QString &column);
int rowCount(const QString &table);
QList<QStringList> dispatchRows();
QVariantMap parseJson(const QByteArray &body);
// Reads the stored last sync id as a number.
qint64 lastSyncId();
} // namespace CloudTest
