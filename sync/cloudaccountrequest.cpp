#include "cloudaccountrequest.h"

#include "cloudaccountsettings.h"
#include "json.h"
#include "logging.h"
#include "preferencestore.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {
// A shorter body is no reply.
constexpr int ShortestReply = 9;
// A server that never answers ends the request as no reply.
constexpr int RequestTimeoutMs = 30000;
} // namespace

QString CloudAccountRequest::server(const QString &configured)
{
    return configured.isEmpty() ? CloudAccountSettings::accountHost() : configured;
}

QUrl CloudAccountRequest::address(const QString &server, const QString &path, const Items &items)
{
    // Secure by default: plain http only when the user turned it off.
    const bool secure = PreferenceStore::intValue(CloudAccountSettings::UseSSLKey, 1) != 0;
    QUrl url((secure ? QStringLiteral("https://") : QStringLiteral("http://")) + server + path);
    if (!items.isEmpty()) {
        QUrlQuery query;
        for (const auto &item : items)
            query.addQueryItem(item.first, QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
        url.setQuery(query);
    }
    return url;
}

QNetworkAccessManager *CloudAccountRequest::newManager(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // As the cloud page shows it when the user never chose: a direct connection.
    const bool direct = PreferenceStore::intValue(CloudAccountSettings::IgnoreProxyKey, 1) != 0;
    manager->setProxy(QNetworkProxy(direct ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy));
    return manager;
}

QNetworkReply *CloudAccountRequest::get(QNetworkAccessManager *manager, const QUrl &address)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(RequestTimeoutMs);
    qCDebug(lcSync).noquote() << "GET" << address.toString(QUrl::RemoveQuery);
    return manager->get(request);
}

QVariantMap CloudAccountRequest::answer(QNetworkReply *reply, bool *answered)
{
    const QByteArray body = reply ? reply->readAll() : QByteArray();
    *answered = body.size() >= ShortestReply;
    return *answered ? Json::rawdecode(body) : QVariantMap();
}
