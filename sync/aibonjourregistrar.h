/*
 * Wraps a DNS-SD registration in a QObject: the caller passes a record and a port, and the answer
 * arrives later as serviceRegistered or error.
 */
#pragma once

#include "aibonjourrecord.h"

#include <QObject>

#include <dns_sd.h>

class QSocketNotifier;

// Announces one service by DNS-SD; the library's replies are processed on
// the event loop when its socket becomes readable.
class AIBonjourRegistrar : public QObject
{
    Q_OBJECT

public:
    explicit AIBonjourRegistrar(QObject *parent = nullptr);
    ~AIBonjourRegistrar() override;

    void registerService(const AIBonjourRecord &record, quint16 servicePort);
    void unregisterService();
    // Empty until the library confirms the registration, and empty again after unregisterService.
    AIBonjourRecord registeredRecord() const { return finalRecord; }

signals:
    void error(DNSServiceErrorType error);
    void serviceRegistered(const AIBonjourRecord &record);

private slots:
    void bonjourSocketReadyRead();

private:
    // Static because the C library takes a plain function pointer; the object travels in context.
    static void DNSSD_API bonjourRegisterService(DNSServiceRef sdRef, DNSServiceFlags flags,
                                                 DNSServiceErrorType errorCode, const char *name,
                                                 const char *regType, const char *domain, void *context);

    // Null means that no registration is held and a new one may start.
    DNSServiceRef dnssref = nullptr;
    QSocketNotifier *bonjourSocket = nullptr;
    AIBonjourRecord finalRecord;
};
