#include "actionmodel.h"

#include "logging.h"
#include "sqlrunner.h"

bool ActionModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &UID)
{
    qCDebug(lcData) << "void ActionModel::addChangeOnTableForUID(QString changetype, QString table, QString UID)"
                    << changetype << table << UID;
    return changeLog().record({changetype, table, UID});
}

ChangeLog ActionModel::changeLog() const
{
    return ChangeLog(db, m_syncController);
}

RecordChange ActionModel::taskUpdate(const QString &uid, const QStringList &fields)
{
    return {QStringLiteral("UPDATE"), QStringLiteral("aiitems"), uid, fields};
}

void ActionModel::setSyncController(SyncDispatcher *controller)
{
    m_syncController = controller;
}

bool ActionModel::runCommand(const SqlStatement &sql)
{
    qCDebug(lcData).noquote() << "void ActionModel::runCommand(QString sql): " << sql.text;
    return SqlRunner::exec(db, sql);
}
