/*
 * Registers one service through the DNS-SD C library and reports the outcome as Qt signals.
 * registerService opens a library reference and puts a notifier on its socket; when that turns
 * readable, bonjourSocketReadyRead lets the library run bonjourRegisterService, which stores the
 * resulting record and emits it. The reference doubles as the busy flag: while it is set, a second
 * registration is refused.
 */
#include "aibonjourregistrar.h"

#include "dnsservicesocket.h"
#include "logging.h"

#include <QSocketNotifier>
#include <QtEndian>

AIBonjourRegistrar::AIBonjourRegistrar(QObject *parent)
    : QObject(parent)
{
    registerBonjourMetaTypes();
}

AIBonjourRegistrar::~AIBonjourRegistrar()
{
    if (dnssref)
        DNSServiceRefDeallocate(dnssref);
}

void AIBonjourRegistrar::registerService(const AIBonjourRecord &record, quint16 servicePort)
{
    if (dnssref) {
        qCWarning(lcSync) << "Already registered a service";
        return;
    }
    const QByteArray name = record.serviceName.toUtf8();
    const QByteArray type = record.registeredType.toUtf8();
    const QByteArray domain = record.replyDomain.toUtf8();
    // Success here only means that the request was taken; the result comes through the callback.
    // The port must be in network byte order: 8080 is 0x1F90, so its bytes go out as 1F 90 on any
    // host.
    const DNSServiceErrorType err = DNSServiceRegister(
        &dnssref, 0, 0, name.constData(), type.constData(),
        record.replyDomain.isEmpty() ? nullptr : domain.constData(), nullptr, qToBigEndian(servicePort), 0,
        nullptr, bonjourRegisterService, this);
    if (err != kDNSServiceErr_NoError) {
        // The library leaves the reference unset on failure.
        dnssref = nullptr;
        emit error(err);
        return;
    }
    bonjourSocket = watchDnsServiceSocket(dnssref, this);
    if (!bonjourSocket) {
        emit error(kDNSServiceErr_Invalid);
        return;
    }
    connect(bonjourSocket, &QSocketNotifier::activated, this, &AIBonjourRegistrar::bonjourSocketReadyRead);
}

void AIBonjourRegistrar::unregisterService()
{
    if (!dnssref) {
        qCWarning(lcSync) << "no service registered";
        return;
    }
    // The notifier watches the reference's socket, which goes with it.
    delete bonjourSocket;
    bonjourSocket = nullptr;
    DNSServiceRefDeallocate(dnssref);
    dnssref = nullptr;
    finalRecord = AIBonjourRecord();
}

void AIBonjourRegistrar::bonjourSocketReadyRead()
{
    const DNSServiceErrorType err = DNSServiceProcessResult(dnssref);
    if (err != kDNSServiceErr_NoError)
        emit error(err);
}

// Called from within DNSServiceProcessResult, so it runs on the thread of bonjourSocketReadyRead.
// The context is the registrar given to DNSServiceRegister.
void AIBonjourRegistrar::bonjourRegisterService(DNSServiceRef, DNSServiceFlags, DNSServiceErrorType errorCode,
                                                const char *name, const char *regType, const char *domain,
                                                void *context)
{
    auto *registrar = static_cast<AIBonjourRegistrar *>(context);
    if (errorCode != kDNSServiceErr_NoError) {
        emit registrar->error(errorCode);
        return;
    }
    // The library's values are kept, not the requested ones: after a name conflict the service can
    // be registered under a changed name.
    registrar->finalRecord = AIBonjourRecord(QString::fromUtf8(name), QString::fromUtf8(regType),
                                             QString::fromUtf8(domain));
    emit registrar->serviceRegistered(registrar->finalRecord);
}
