#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class QNetworkAccessManager;
class QNetworkReply;

// The account scripts of the private cloud (login, sign-up, task-by-mail
// address, the forgotten-password page), as both the login pop-over and the
// preferences' cloud page send them: to the server the user configured, over
// https unless secure connection is turned off, through the proxy the cloud
// connection uses.
namespace CloudAccountRequest {
using Items = QList<QPair<QString, QString>>;

// The configured server, or the account host when none is configured.
QString server(const QString &configured);
// The address of a script of that server; the items go into the query
// percent-encoded, so that "&", "+" and spaces arrive as typed.
QUrl address(const QString &server, const QString &path, const Items &items = Items());
// A manager for the account requests: a direct connection unless the user
// chose the proxy for the cloud.
QNetworkAccessManager *newManager(QObject *parent);
// Sends a GET; the address is traced without its query.
QNetworkReply *get(QNetworkAccessManager *manager, const QUrl &address);
// The answer of a finished request, whatever its error state; answered is
// false for a body too short to be one (a network failure gives none).
QVariantMap answer(QNetworkReply *reply, bool *answered);
} // namespace CloudAccountRequest
