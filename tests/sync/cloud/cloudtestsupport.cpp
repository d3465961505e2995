/*
 * Gives the cloud tests their common steps: pointing the client's settings at a test server, and
 * writing and reading rows of the "MASTER" database by table and uid. The settings are shared by
 * the whole process, so the client configured last decides them.
 */
#include "syncrows.h"
#include "cloudtestsupport.h"

#include "actionmodel.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

namespace CloudTest {
void configureClient(const TestCloudServer &server, const QString &token, const QString &accessUID)
{
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), token);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), server.address());
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudAccessUID"), accessUID);
}

std::unique_ptr<TestCloudServer> startServerFor(const QString &token, const QString &accessUID)
{
    // The port is known only once the server listens, so the settings are written after start. A
    // failed start leaves them as they were.
    auto server = std::make_unique<TestCloudServer>(true);
    if (!server->start())
        return nullptr;
    server->addAccount(token, accessUID);
    configureClient(*server, token, accessUID);
    return server;
}

bool insertRow(const QString &table, const QVariantMap &values)
{
    // keys() and values() of the map both follow key order, so each value meets its column: uid
    // and name for aiitems give "insert into aiitems (name,uid) values (?,?)". Table and column
    // names go into the text unquoted, as SQL cannot bind them.
    QStringList placeholders;
    for (int i = 0; i < values.size(); ++i)
        placeholders << QStringLiteral("?");
    return SqlRunner::exec(TestDatabase::master(),
                                    SqlStatement(QStringLiteral("insert into %1 (%2) values (%3)")
                                                     .arg(table, values.keys().join(QLatin1Char(',')),
                                                          placeholders.join(QLatin1Char(','))),
                                                 values.values()));
}

QVariant columnValue(const QString &table, const QString &uid, const QString &column)
{
    return SqlRunner::value(TestDatabase::master(),
                            SqlStatement(QStringLiteral("select %1 from %2 where uid = ?").arg(column, table), {uid}));
}

int rowCount(const QString &table)
{
    return SqlRunner::value(TestDatabase::master(), SqlStatement(QStringLiteral("select count(*) from %1").arg(table)))
        .toInt();
}

QList<QStringList> dispatchRows()
{
    return SyncRows::dispatch();
}

QVariantMap parseJson(const QByteArray &body)
{
    // A body that is not JSON, or whose top level is no object, gives an empty map and no error.
    return QJsonDocument::fromJson(body).object().toVariantMap();
}

qint64 lastSyncId()
{
    return PreferenceStore::value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toLongLong();
}

std::unique_ptr<ActionModel> inboxModel(SyncDispatcher *cloud)
{
    auto model = std::make_unique<ActionModel>(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), 0, QString(),
                                               QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7,
                                               -1, -1, 0, true, nullptr, ActionModel::LoadTime::Later);
    model->setSyncController(cloud);
    return model;
}
} // namespace CloudTest
