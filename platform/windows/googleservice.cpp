/*
 * Supplies the addresses, credentials and request helpers that the Google sign-in and import
 * share. The settings are read from PreferenceStore at each call, so nothing here holds state.
 * formEncoded() and jsonRequest() shape what is sent, and replyProblem() reduces a finished reply
 * to one text.
 */
#include "googleservice.h"

#include "preferencestore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrl>

namespace GoogleService {

QString authorizationAddress()
{
    return PreferenceStore::stringValue(QStringLiteral("googleTasksAuthorizationURL"),
                                        QStringLiteral("https://accounts.google.com/o/oauth2/auth"));
}

QString tokenAddress()
{
    return PreferenceStore::stringValue(QStringLiteral("googleTasksTokenURL"),
                                        QStringLiteral("https://accounts.google.com/o/oauth2/token"));
}

QString apiAddress()
{
    QString address = PreferenceStore::stringValue(QStringLiteral("googleTasksAPIURL"),
                                                   QStringLiteral("https://www.googleapis.com"));
    // Removes repeated slashes too: an address ending in "//" loses both.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString clientId()
{
    return PreferenceStore::stringValue(QStringLiteral("googleTasksClientID"));
}

QString clientSecret()
{
    return PreferenceStore::stringValue(QStringLiteral("googleTasksClientSecret"));
}

QString refreshToken()
{
    return PreferenceStore::stringValue(QStringLiteral("googleTasksRefreshToken"));
}

bool setRefreshToken(const QString &token)
{
    return PreferenceStore::setValue(QStringLiteral("googleTasksRefreshToken"), token);
}

QString scope()
{
    return QStringLiteral("https://www.googleapis.com/auth/tasks https://www.googleapis.com/auth/userinfo.email");
}

// Encoding names and values separately keeps their own '&' and '=' apart from the separators: the
// fields a = "x&y" and b = "1 2" become a=x%26y&b=1%202. Each field adds at least its '=', so a
// non-empty result means that a separator is due.
QByteArray formEncoded(const Fields &fields)
{
    QByteArray encoded;
    for (const auto &field : fields) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return encoded;
}

QNetworkRequest jsonRequest(const QUrl &address, const QString &accessToken)
{
    QNetworkRequest request(address);
    request.setRawHeader("Accept", "application/json");
    if (!accessToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    // Google's answers are never followed elsewhere: a token must not travel on.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// The order goes from the most telling source to the least. The SSL reason comes first, as an
// aborted reply would otherwise report only the abort. The body comes before the network error,
// which for a refused request knows little more than the status.
QString replyProblem(QNetworkReply *reply, const QByteArray &body)
{
    const QString ssl = reply->property(SslProblemProperty).toString();
    if (!ssl.isEmpty())
        return ssl;
    // A body that is not a JSON object yields an empty object here, so the checks simply move on
    // to the network error and the status.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    const QJsonValue error = answer.value(QStringLiteral("error"));
    // The token endpoint names its error as text, the Tasks API as an object.
    if (error.isString())
        return error.toString();
    if (error.isObject())
        return error.toObject().value(QStringLiteral("message")).toString(QStringLiteral("error"));
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    // Since jsonRequest() does not follow redirects, a 302 can finish without a network error and
    // is caught here. A reply without an HTTP status counts as 0 and passes.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return QCoreApplication::translate("XAGoogleTasksImportManager", "HTTP status %1").arg(status);
    return QString();
}

} // namespace GoogleService
