#include "aibonjourbrowser.h"

#include "dnsservicesocket.h"
#include "logging.h"

#include <QSocketNotifier>

AIBonjourBrowser::AIBonjourBrowser(QObject *parent)
    : QObject(parent)
{
    registerBonjourMetaTypes();
}

AIBonjourBrowser::~AIBonjourBrowser()
{
    releaseService();
}

void AIBonjourBrowser::releaseService()
{
    delete bonjourSocket;
    bonjourSocket = nullptr;
    if (dnssref)
        DNSServiceRefDeallocate(dnssref);
    dnssref = nullptr;
}

void AIBonjourBrowser::browseForServiceType(const QString &serviceType)
{
    // A new browse replaces the previous one instead of leaking its reference.
    releaseService();
    const QByteArray type = serviceType.toUtf8();
    const DNSServiceErrorType err =
        DNSServiceBrowse(&dnssref, 0, 0, type.constData(), nullptr, bonjourBrowseReply, this);
    if (err != kDNSServiceErr_NoError) {
        dnssref = nullptr;
        emit error(err);
        return;
    }
    bonjourSocket = watchDnsServiceSocket(dnssref, this);
    if (!bonjourSocket) {
        emit error(kDNSServiceErr_Invalid);
        return;
    }
    connect(bonjourSocket, &QSocketNotifier::activated, this, &AIBonjourBrowser::bonjourSocketReadyRead);
}

void AIBonjourBrowser::bonjourSocketReadyRead()
{
    const DNSServiceErrorType err = DNSServiceProcessResult(dnssref);
    if (err != kDNSServiceErr_NoError)
        emit error(err);
}

void AIBonjourBrowser::bonjourBrowseReply(DNSServiceRef, DNSServiceFlags flags, quint32, DNSServiceErrorType errorCode,
                                          const char *serviceName, const char *regType, const char *replyDomain,
                                          void *context)
{
    auto *browser = static_cast<AIBonjourBrowser *>(context);
    if (errorCode != kDNSServiceErr_NoError) {
        emit browser->error(errorCode);
        return;
    }
    const AIBonjourRecord record(QString::fromUtf8(serviceName), QString::fromUtf8(regType),
                                 QString::fromUtf8(replyDomain));
    if (flags & kDNSServiceFlagsAdd) {
        if (!browser->bonjourRecords.contains(record))
            browser->bonjourRecords.append(record);
    } else {
        browser->bonjourRecords.removeAll(record);
    }
    if (!(flags & kDNSServiceFlagsMoreComing))
        emit browser->currentBonjourRecordsChanged(browser->bonjourRecords);
}
