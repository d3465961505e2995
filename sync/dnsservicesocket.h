#pragma once

#include <dns_sd.h>

class QObject;
class QSocketNotifier;

// A read notifier on the socket of a DNS-SD reference, owned by owner;
// nullptr when the reference has no socket.
QSocketNotifier *watchDnsServiceSocket(DNSServiceRef ref, QObject *owner);
