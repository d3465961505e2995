#pragma once

#include <QSqlDatabase>
#include <QString>

class QHostAddress;

// The host each sync partner was approved on. A partner's identifier
// travels in clear at every exchange and the phone's protocol carries no
// proof of its own, so the host a partner paired from, and that the user
// approved, is the one its later exchanges must come from. Kept in the
// database's aiconfig table, with the tasks it guards.
class SyncPartnerBindings
{
public:
    // The host the partner is bound to; empty when none.
    static QString hostOf(QSqlDatabase db, const QString &partner);
    // Binds the partner to the host, in place of any other; false when that
    // could not be stored.
    static bool bind(QSqlDatabase db, const QString &partner, const QString &host);
    // How a peer's address is named here: an IPv4 address also when it
    // arrived mapped into IPv6, without an interface scope.
    static QString hostText(const QHostAddress &address);

private:
    // Partner identifiers come from the network: the key holds a digest.
    static QString configKey(const QString &partner);
};
