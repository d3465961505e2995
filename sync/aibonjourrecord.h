#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// A DNS-SD service: instance name, service type and reply domain (empty for
// the default domain).
class AIBonjourRecord
{
public:
    AIBonjourRecord() = default;
    AIBonjourRecord(const QString &name, const QString &regType, const QString &domain)
        : serviceName(name), registeredType(regType), replyDomain(domain) {}

    bool operator==(const AIBonjourRecord &other) const
    {
        return serviceName == other.serviceName && registeredType == other.registeredType
               && replyDomain == other.replyDomain;
    }
    bool operator!=(const AIBonjourRecord &other) const { return !(*this == other); }

    QString serviceName;
    QString registeredType;
    QString replyDomain;
};

Q_DECLARE_METATYPE(AIBonjourRecord)
Q_DECLARE_METATYPE(QList<AIBonjourRecord>)

// Makes the record types and the library's error code usable in queued
// connections and signal spies.
inline void registerBonjourMetaTypes()
{
    qRegisterMetaType<AIBonjourRecord>("AIBonjourRecord");
    qRegisterMetaType<QList<AIBonjourRecord>>("QList<AIBonjourRecord>");
    qRegisterMetaType<qint32>("DNSServiceErrorType");
}
