/*
 * Hooks a DNS-SD reference's socket into Qt's event loop through a read notifier.
 */
#include "dnsservicesocket.h"

#include <QSocketNotifier>

QSocketNotifier *watchDnsServiceSocket(DNSServiceRef ref, QObject *owner)
{
    const int sockfd = DNSServiceRefSockFD(ref);
    return sockfd == -1 ? nullptr : new QSocketNotifier(sockfd, QSocketNotifier::Read, owner);
}
