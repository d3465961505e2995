#pragma once

#include "aibonjourrecord.h"

#include <QObject>

#include <dns_sd.h>

class QSocketNotifier;

// Follows the DNS-SD services of one type as they appear and disappear.
class AIBonjourBrowser : public QObject
{
    Q_OBJECT

public:
    explicit AIBonjourBrowser(QObject *parent = nullptr);
    ~AIBonjourBrowser() override;

    void browseForServiceType(const QString &serviceType);
    QList<AIBonjourRecord> currentRecords() const { return bonjourRecords; }

signals:
    void currentBonjourRecordsChanged(const QList<AIBonjourRecord> &list);
    void error(DNSServiceErrorType err);

private slots:
    void bonjourSocketReadyRead();

private:
    static void DNSSD_API bonjourBrowseReply(DNSServiceRef sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                             DNSServiceErrorType errorCode, const char *serviceName,
                                             const char *regType, const char *replyDomain, void *context);
    void releaseService();

    DNSServiceRef dnssref = nullptr;
    QSocketNotifier *bonjourSocket = nullptr;
    QList<AIBonjourRecord> bonjourRecords;
};
