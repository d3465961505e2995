#pragma once

#include <QByteArray>
#include <QList>

#include <dns_sd.h>

// A stand-in for the DNS-SD client library, linked into a test in place of
// the real one: it records each call, hands out a socket pair per service
// reference and delivers scripted replies from DNSServiceProcessResult, one
// per readable byte, through the stored callback.
namespace FakeDnsSd {

struct Call
{
    QByteArray function;
    DNSServiceFlags flags = 0;
    quint32 interfaceIndex = 0;
    QByteArray name;
    QByteArray type;
    bool domainIsNull = true;
    QByteArray domain;
    bool hostIsNull = true;
    quint16 portAsPassed = 0;
    quint16 txtLength = 0;
};

struct Reply
{
    DNSServiceFlags flags = 0;
    DNSServiceErrorType error = kDNSServiceErr_NoError;
    QByteArray name;
    QByteArray type;
    QByteArray domain;
};

void reset();
QList<Call> calls();
// The next register or browse call fails with this code.
void failNextCall(DNSServiceErrorType error);
// DNSServiceRefSockFD answers -1 from now on.
void withholdSockets(bool withhold);
// DNSServiceProcessResult answers this code (after delivering nothing).
void failProcessing(DNSServiceErrorType error);
// Queues a reply on the newest live reference and makes its socket readable.
void queueReply(const Reply &reply);
int liveReferences();
int deallocations();

} // namespace FakeDnsSd
