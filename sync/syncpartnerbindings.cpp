/*
 * Stores one approved host per sync partner in aiconfig, under a key derived from the partner's
 * identifier, and gives addresses a single spelling so that hosts can be compared as text.
 */
#include "syncpartnerbindings.h"

#include "logging.h"
#include "sqlrunner.h"

#include <QCryptographicHash>
#include <QHostAddress>

namespace {
const QString kKeyPrefix = QStringLiteral("syncpartner.host.");
} // namespace

QString SyncPartnerBindings::configKey(const QString &partner)
{
    // The digest gives 64 hex digits whatever the identifier's length or characters, and the
    // prefix sets these rows apart from other settings.
    return kKeyPrefix
        + QString::fromLatin1(QCryptographicHash::hash(partner.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString SyncPartnerBindings::hostOf(QSqlDatabase db, const QString &partner)
{
    return SqlRunner::value(db, SqlStatement(QStringLiteral("select value from aiconfig where ckey = ?"),
                                             {configKey(partner)}))
        .toString();
}

bool SyncPartnerBindings::bind(QSqlDatabase db, const QString &partner, const QString &host)
{
    // Deleting first leaves one row per partner after a repeated approval. The commit is reached
    // only when both statements succeeded.
    ScopedTransaction transaction(db);
    const bool bound =
        transaction.isActive()
        && SqlRunner::exec(db, SqlStatement(QStringLiteral("delete from aiconfig where ckey = ?"), {configKey(partner)}))
        && SqlRunner::exec(db, SqlStatement(QStringLiteral("insert into aiconfig (ckey, value) values (?, ?)"),
                                            {configKey(partner), host}))
        && transaction.commit();
    if (!bound)
        qCWarning(lcSync) << "SyncServer: the approved partner's host could not be stored; it holds until the "
                             "program ends";
    return bound;
}

QString SyncPartnerBindings::hostText(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    if (isIPv4)
        return QHostAddress(ipv4).toString();
    QHostAddress unscoped(address);
    // The scope names a local interface, such as the %eth0 suffix, not the peer.
    unscoped.setScopeId(QString());
    return unscoped.toString();
}
