/*
 * Answers the DNS-SD client calls in memory, so that code using them can be tested without a
 * daemon. Register and browse calls are recorded, then either return a pending error or create a
 * reference with its own socket pair. A queued reply is stored on a reference together with one
 * wake byte; when the caller sees the socket readable and calls DNSServiceProcessResult, one byte
 * and one reply are consumed and the stored callback runs. Everything sits in one static State,
 * which reset() clears between tests.
 */
#include "fakednssd.h"

#include <QQueue>

#include <sys/socket.h>
#include <unistd.h>

struct _DNSServiceRef_t
{
    // Index 0 is the end handed to the caller to watch; index 1 is the end queueReply() writes to.
    int sockets[2] = {-1, -1};
    // One of the two callbacks is set, depending on the creating call, and DNSServiceProcessResult
    // picks the argument list by which one it finds.
    DNSServiceRegisterReply registerReply = nullptr;
    DNSServiceBrowseReply browseReply = nullptr;
    void *context = nullptr;
    QQueue<FakeDnsSd::Reply> replies;
};

namespace {
struct State
{
    QList<FakeDnsSd::Call> calls;
    // Kept in creation order, so last() is the newest reference.
    QList<DNSServiceRef> live;
    // Both errors are one-shot: the call that returns one sets it back to kDNSServiceErr_NoError.
    DNSServiceErrorType nextCallError = kDNSServiceErr_NoError;
    DNSServiceErrorType processingError = kDNSServiceErr_NoError;
    bool withholdSockets = false;
    int deallocations = 0;
};

State &state()
{
    static State s;
    return s;
}

DNSServiceRef newReference(void *context)
{
    auto *ref = new _DNSServiceRef_t;
    socketpair(AF_UNIX, SOCK_STREAM, 0, ref->sockets);
    ref->context = context;
    state().live << ref;
    return ref;
}

// Null and empty text give equal byte arrays, which is why the callers record a null domain or
// host in a separate flag.
QByteArray bytesOrEmpty(const char *text)
{
    return text ? QByteArray(text) : QByteArray();
}
} // namespace

namespace FakeDnsSd {

// Frees the references that are still live without counting them as deallocations. Objects under
// test must be gone by then, as a reference they hold would dangle.
void reset()
{
    for (DNSServiceRef ref : state().live) {
        close(ref->sockets[0]);
        close(ref->sockets[1]);
        delete ref;
    }
    state() = State();
}

QList<Call> calls()
{
    return state().calls;
}

void failNextCall(DNSServiceErrorType error)
{
    state().nextCallError = error;
}

void withholdSockets(bool withhold)
{
    state().withholdSockets = withhold;
}

// Needs a live reference, because the empty reply is queued just to make its socket readable. The
// error goes to whichever reply is processed next, and that reply is dropped.
void failProcessing(DNSServiceErrorType error)
{
    state().processingError = error;
    queueReply(Reply());
}

void queueReply(const Reply &reply)
{
    DNSServiceRef ref = state().live.last();
    ref->replies.enqueue(reply);
    const char wake = 1;
    (void)::write(ref->sockets[1], &wake, 1);
}

int liveReferences()
{
    return state().live.size();
}

int deallocations()
{
    return state().deallocations;
}

} // namespace FakeDnsSd

extern "C" {

DNSServiceErrorType DNSSD_API DNSServiceRegister(DNSServiceRef *sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                                 const char *name, const char *regtype, const char *domain,
                                                 const char *host, uint16_t port, uint16_t txtLen, const void *,
                                                 DNSServiceRegisterReply callBack, void *context)
{
    FakeDnsSd::Call call;
    call.function = "DNSServiceRegister";
    call.flags = flags;
    call.interfaceIndex = interfaceIndex;
    call.name = bytesOrEmpty(name);
    call.type = bytesOrEmpty(regtype);
    call.domainIsNull = domain == nullptr;
    call.domain = bytesOrEmpty(domain);
    call.hostIsNull = host == nullptr;
    call.portAsPassed = port;
    call.txtLength = txtLen;
    // Recorded before the error check, so a call made to fail still shows up in calls().
    state().calls << call;
    if (const DNSServiceErrorType error = std::exchange(state().nextCallError, kDNSServiceErr_NoError))
        return error;
    *sdRef = newReference(context);
    (*sdRef)->registerReply = callBack;
    return kDNSServiceErr_NoError;
}

DNSServiceErrorType DNSSD_API DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags flags, uint32_t interfaceIndex,
                                               const char *regtype, const char *domain, DNSServiceBrowseReply callBack,
                                               void *context)
{
    FakeDnsSd::Call call;
    call.function = "DNSServiceBrowse";
    call.flags = flags;
    call.interfaceIndex = interfaceIndex;
    call.type = bytesOrEmpty(regtype);
    call.domainIsNull = domain == nullptr;
    call.domain = bytesOrEmpty(domain);
    state().calls << call;
    if (const DNSServiceErrorType error = std::exchange(state().nextCallError, kDNSServiceErr_NoError))
        return error;
    *sdRef = newReference(context);
    (*sdRef)->browseReply = callBack;
    return kDNSServiceErr_NoError;
}

int DNSSD_API DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    return state().withholdSockets ? -1 : sdRef->sockets[0];
}

DNSServiceErrorType DNSSD_API DNSServiceProcessResult(DNSServiceRef sdRef)
{
    // The socket blocks, so calling this with no reply queued would wait here. One byte per reply
    // keeps the socket readable until the last reply is taken.
    char wake = 0;
    (void)::read(sdRef->sockets[0], &wake, 1);
    if (sdRef->replies.isEmpty())
        return kDNSServiceErr_NoError;
    const FakeDnsSd::Reply reply = sdRef->replies.dequeue();
    if (const DNSServiceErrorType error = std::exchange(state().processingError, kDNSServiceErr_NoError))
        return error;
    // Nothing touches sdRef after the callback returns, and reply is a local copy, so a callback
    // may deallocate its own reference.
    if (sdRef->registerReply) {
        sdRef->registerReply(sdRef, reply.flags, reply.error, reply.name.constData(), reply.type.constData(),
                             reply.domain.constData(), sdRef->context);
    } else if (sdRef->browseReply) {
        sdRef->browseReply(sdRef, reply.flags, 0, reply.error, reply.name.constData(), reply.type.constData(),
                           reply.domain.constData(), sdRef->context);
    }
    return kDNSServiceErr_NoError;
}

void DNSSD_API DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    state().live.removeAll(sdRef);
    ++state().deallocations;
    close(sdRef->sockets[0]);
    close(sdRef->sockets[1]);
    delete sdRef;
}

} // extern "C"
