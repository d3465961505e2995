#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

class QNetworkReply;

// Where the Google Tasks import signs in and reads from: every address is a
// setting whose default is Google's published one, so that a test (or a
// proxy of the user's) can stand in for Google.
namespace GoogleService {

QString authorizationAddress();
QString tokenAddress();
// The Tasks API's scheme and host, without a trailing "/".
QString apiAddress();
QString clientId();
QString clientSecret();
// The refresh token a sign-in left for later ones, kept in the secret store;
// false when the store did not take it.
QString refreshToken();
bool setRefreshToken(const QString &token);
// What the import asks to read: the tasks and the account's address.
QString scope();

using Fields = QList<QPair<QString, QString>>;
// Names and values percent-encoded and joined as an HTML form sends them:
// the body of a token request, or the query of an address.
QByteArray formEncoded(const Fields &fields);

// A request of Google's JSON answers; the access token, when given, travels
// in the Authorization header.
QNetworkRequest jsonRequest(const QUrl &address, const QString &accessToken = QString());

// The reply property that holds why a reply was aborted for its SSL errors.
constexpr const char *SslProblemProperty = "googleSslProblem";

// What went wrong with a finished reply, for the user: Google's own error
// text when the body carries one, else the network's; empty on success.
QString replyProblem(QNetworkReply *reply, const QByteArray &body);

} // namespace GoogleService
