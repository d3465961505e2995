#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// Seeds and reads the task database of a local sync test ("MASTER").
namespace LocalSyncFixture {
void insertRow(const QString &table, const QVariantMap &values);
void logChange(const QString &changetype, const QString &table, const QString &uid, const QString &dts);
void setPartnerLastSync(const QString &partner, const QString &lastsync);
// A partner approved on the host (this one's loopback address by default).
void bindPartner(const QString &partner, const QString &host = QStringLiteral("127.0.0.1"));
// A partner that synced before and was approved on the host.
void setKnownPartner(const QString &partner, const QString &host = QStringLiteral("127.0.0.1"));
QVariant value(const QString &table, const QString &uid, const QString &column);
int count(const QString &table, const QString &whereClause = QString(), const QVariantList &values = {});
// The partners and sync times of aisync, as "partner|lastsync".
QStringList partnerRows();
void exec(const QString &sql);
}
