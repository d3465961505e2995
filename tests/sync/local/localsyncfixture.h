#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

// Seeds and reads the task database of a local sync test ("MASTER").
namespace LocalSyncFixture {
void insertRow(const QString &table, const QVariantMap &values);
void logChange(const QString &changetype, const QString &table, const QString &uid, const QString &dts);
void setPartnerLastSync(const QString &partner, const QString &lastsync);
QVariant value(const QString &table, const QString &uid, const QString &column);
int count(const QString &table, const QString &whereClause = QString(), const QVariantList &values = {});
// The partners and sync times of aisync, as "partner|lastsync".
QStringList partnerRows();
void exec(const QString &sql);
}
