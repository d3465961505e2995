// Construction, connection settings, the request frame and reply judging.
#include "xaprivatecloudsynccontroller.h"

#include "dbhandler.h"
#include "json.h"
#include "logging.h"
#include "preferencestore.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {
const QString TokenKey = QStringLiteral("prefPrivateCloudToken");
// A stored token with this text counts as no login, although it is not empty.
const QString DeactivatedToken = QStringLiteral("deactivated");

// Kept in the token: everything that may stand in a query value; the rest
// (space, "#", "%", "&", non-ASCII) is escaped.
const QByteArray TokenQueryCharacters = QByteArrayLiteral("!$'()*+,;=:@/?");

// Escapes everything but letters, digits and "-._~", so that a value cannot end its item or start
// another: "a&b=c" becomes "a%26b%3Dc".
QString encodedQueryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The error text without the request's query, which holds the token.
QString errorTextWithoutQuery(const QNetworkReply *pReply)
{
    QString text = pReply->errorString();
    const QUrl url = pReply->url();
    const QString plain = url.toString(QUrl::RemoveQuery);
    // The URL may stand in the text in its readable or its encoded spelling, so both are replaced
    // by the one without a query.
    text.replace(url.toString(), plain);
    text.replace(QString::fromLatin1(url.toEncoded()), plain);
    return text;
}
} // namespace

// Each kind of request has its own manager, because a manager's finished signal is what leads a
// reply to its handler. A request posted on another manager would be answered by the wrong one.
XAPrivateCloudSyncController::XAPrivateCloudSyncController(QObject *parent)
    : QObject(parent)
    , _onlineState(std::make_unique<NetworkOnlineState>())
{
    _updateCheckManager = createManager();
    connect(_updateCheckManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyCheckCloudForUpdatesRequestFinished);
    // Managers without such a handler leave SSL errors to Qt, which fails a request whose errors
    // nobody ignores.
    connect(_updateCheckManager, &QNetworkAccessManager::sslErrors, this,
            &XAPrivateCloudSyncController::replyCheckCloudForUpdatesRequestSslErrors);

    _updateListManager = createManager();
    connect(_updateListManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyProcessCloudUpdateListRequestFinished);
    _mergeListManager = createManager();
    connect(_mergeListManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyProcessCloudMergeListRequestFinished);

    // One manager each for the push and the record requests, so that their
    // requests share kept-alive connections.
    _pushManager = createManager();
    connect(_pushManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyAccessCloudRequestFinished);
    _recordManager = createManager();
    connect(_recordManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyprocessCloudPullRecordRequestFinished);
    connect(_recordManager, &QNetworkAccessManager::sslErrors, this,
            &XAPrivateCloudSyncController::replyprocessCloudPullRecordSslErrors);
    // The record read before a push answers the push, not the pull.
    _pushReadManager = createManager();
    connect(_pushReadManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyPushRecordReadFinished);
    connect(_pushReadManager, &QNetworkAccessManager::sslErrors, this,
            &XAPrivateCloudSyncController::replyprocessCloudPullRecordSslErrors);

    _invitationListManager = createManager();
    connect(_invitationListManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyCheckForInvitationsRequestFinished);
    _invitationProcessManager = createManager();
    connect(_invitationProcessManager, &QNetworkAccessManager::finished, this,
            &XAPrivateCloudSyncController::replyProcessInvitationRequestFinished);

    _autoUpdateTimer = new QTimer(this);
    connect(_autoUpdateTimer, &QTimer::timeout, this, &XAPrivateCloudSyncController::checkCloudForUpdates);
}

XAPrivateCloudSyncController::~XAPrivateCloudSyncController() = default;

void XAPrivateCloudSyncController::setDatabase(const QSqlDatabase &database)
{
    _database = database;
}

void XAPrivateCloudSyncController::setOnlineState(std::unique_ptr<OnlineState> onlineState)
{
    _onlineState = std::move(onlineState);
}

QSqlDatabase XAPrivateCloudSyncController::database() const
{
    // An unset or closed connection falls back to the master one. The false keeps Qt from opening
    // that connection here, so the caller may get one that is closed.
    if (_database.isOpen())
        return _database;
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName), false);
}

QNetworkAccessManager *XAPrivateCloudSyncController::createManager()
{
    return new QNetworkAccessManager(this);
}

// Loads the settings once and answers from the members afterwards. The result says only that the
// settings are complete; no request is sent to the server.
bool XAPrivateCloudSyncController::verifySyncConnection(bool autoOpenConnection)
{
    Q_UNUSED(autoOpenConnection)
    const QString previousToken = _token;
    // The token marks the settings as loaded. While it is empty each call reads them again; once
    // it is set, even to the deactivated text, changed preferences are seen only after
    // reloadSyncConnection() clears it.
    if (_token.isEmpty()) {
        _token = PreferenceStore::stringValue(TokenKey);
        _server = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer"));
        _accessUID = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID"));
        // As the cloud page shows it when the user never chose: a direct connection.
        _ignoreProxy = PreferenceStore::intValue(QStringLiteral("prefPrivateCloudIgnoreProxy"), 1);
        // Secure by default: plain http only when the user turned it off.
        _useSSL = PreferenceStore::intValue(QStringLiteral("prefPrivateCloudUseSSL"), 1);
        // The managers are created before the settings are known, so their proxy is set here. A
        // new manager must join this list, or it ignores the user's proxy choice.
        const QNetworkProxy proxy(_ignoreProxy ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
        for (QNetworkAccessManager *manager :
             {_updateCheckManager, _updateListManager, _mergeListManager, _pushManager, _recordManager,
              _pushReadManager, _invitationListManager, _invitationProcessManager})
            manager->setProxy(proxy);
    }
    const bool configured = !_token.isEmpty() && _token != DeactivatedToken && !_server.isEmpty()
                            && !_accessUID.isEmpty();
    if (_token != previousToken)
        emit cloudSyncConnectionStatusChanged();
    return configured;
}

bool XAPrivateCloudSyncController::hasValidConnection()
{
    return verifySyncConnection();
}

bool XAPrivateCloudSyncController::reloadSyncConnection()
{
    const QString previousToken = _token;
    // Without an empty token verifySyncConnection() would keep the old settings.
    _token.clear();
    const bool configured = verifySyncConnection();
    if (_token != previousToken)
        emit cloudSyncConnectionStatusChanged();
    return configured;
}

bool XAPrivateCloudSyncController::reloadForAccountChange(int mergeType)
{
    // The timer stops first, so that no automatic check starts while the account changes. It stays
    // stopped when the new settings give no connection.
    disableAutoUpdate();
    if (reloadSyncConnection()) {
        if (mergeType == 0) {
            enableAutoUpdate(UpdateIntervalMs);
            checkCloudForUpdates();
        } else if (mergeType == 1) {
            processCloudMergeList();
        }
        return true;
    }
    // Reached only when the reloaded settings are incomplete. A failed login (0 or 1) leaves the
    // local sync data as it is; only a logout clears it.
    if (mergeType == -1) {
        clearSyncBacklog();
        resetSyncMember();
        removeSharedProjects();
    }
    return false;
}

QUrl XAPrivateCloudSyncController::scriptUrl(const QString &scriptPath, const QueryItems &items) const
{
    QString query = QStringLiteral("TOKEN=") + QString::fromLatin1(QUrl::toPercentEncoding(_token, TokenQueryCharacters))
                    + QStringLiteral("&ACCESSUID=") + encodedQueryValue(_accessUID);
    // Only the values are escaped, so the names of the items must be plain query text.
    for (const auto &item : items)
        query += QLatin1Char('&') + item.first + QLatin1Char('=') + encodedQueryValue(item.second);
    const QString scheme = _useSSL ? QStringLiteral("https://") : QStringLiteral("http://");
    QUrl url(scheme + _server + QStringLiteral("/skarnel4") + scriptPath);
    // The query is already percent-encoded; strict mode takes it as it stands instead of repairing
    // it.
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

// Returns at once; the answer arrives through the finished signal of the manager given. A timeout
// ends the reply with an error, so it takes the same path as other network failures.
QNetworkReply *XAPrivateCloudSyncController::postScript(QNetworkAccessManager *manager, const QString &scriptPath,
                                                        const QueryItems &items, const QByteArray &body)
{
    QNetworkRequest request(scriptUrl(scriptPath, items));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A server that never answers must not hold the one request of its kind forever.
    request.setTransferTimeout(RequestTimeoutMs);
    // The query is left out of the log because it holds the token.
    qCDebug(lcSync).noquote() << "POST" << request.url().toString(QUrl::RemoveQuery);
    return manager->post(request, body);
}

XAPrivateCloudSyncController::QueryItems XAPrivateCloudSyncController::versionAndLastIdItems() const
{
    QueryItems items{{QStringLiteral("VERSION"), QStringLiteral("4")}};
    // A client that never stored an id sends LASTID=0; the item is dropped only when the stored
    // value is an empty text.
    const QString lastId = PreferenceStore::value(QStringLiteral("prefPrivateCloudLastSyncID"), 0).toString();
    if (!lastId.isEmpty())
        items.append({QStringLiteral("LASTID"), lastId});
    return items;
}

// True means that the request was posted, not that the server accepted it;
// replyAccessCloudRequestFinished() gets the outcome.
bool XAPrivateCloudSyncController::accessCloud(const QString &restScript, const QString &json)
{
    if (!verifySyncConnection())
        return false;
    postScript(_pushManager, QLatin1Char('/') + restScript, {}, json.toUtf8());
    return true;
}

void XAPrivateCloudSyncController::networkReplyCleanUp(QNetworkReply *pReply)
{
    if (!pReply)
        return;
    qCDebug(lcSync).noquote() << "NETWORK ACCESS ERROR " << pReply->error() << errorTextWithoutQuery(pReply);
    const int code = pReply->error();
    // The connection and proxy errors come before the content, protocol and
    // server errors, which are answers of a server that was reached.
    noteCloudReached(code >= QNetworkReply::ContentAccessDenied);
    finishReply(pReply);
    // Reachability is noted before this signal, so its receivers already see the new state in
    // cloudIsReachable().
    emit cloudSyncFailed(code);
    endSendingWaitingChanges(false);
}

// On true the reply is closed and due for deletion, and the failure has been signalled, so the
// caller must stop using it. On false the reply is untouched and the caller still has to finish
// it.
bool XAPrivateCloudSyncController::endedWithNetworkError(QNetworkReply *pReply)
{
    if (pReply->error() == QNetworkReply::NoError) {
        noteCloudReached(true);
        return false;
    }
    networkReplyCleanUp(pReply);
    return true;
}

void XAPrivateCloudSyncController::noteCloudReached(bool reached)
{
    // Only a change is signalled: ten failures in a row give one signal, and the next answer gives
    // another.
    if (reached == _cloudReachable)
        return;
    _cloudReachable = reached;
    qCDebug(lcSync) << "cloud server reachable:" << reached;
    emit cloudReachabilityChanged(reached);
}

QVariantMap XAPrivateCloudSyncController::decodeReply(QNetworkReply *pReply)
{
    // Reading empties the reply, so it can be decoded only once.
    return Json::rawdecode(pReply->readAll());
}

// Judges "success" by its type, as it may come as a boolean, a number or a text. So true, 1 and
// "1" succeed, while 0, "0", "", "False" and a reply without the key fail.
bool XAPrivateCloudSyncController::replySucceeded(const QVariantMap &reply)
{
    const QVariant success = reply.value(QStringLiteral("success"));
    switch (success.userType()) {
    case QMetaType::Bool:
        return success.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return success.toDouble() != 0.0;
    case QMetaType::QString: {
        const QString text = success.toString();
        return !text.isEmpty() && text != QLatin1String("0")
               && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    }
    default:
        return false; // missing or null
    }
}

// A reply with SSL errors is never accepted: ending it here makes its
// finished handler take the network-error path.
void XAPrivateCloudSyncController::rejectSslErrors(QNetworkReply *pReply, const QList<QSslError> &errors)
{
    if (!pReply)
        return;
    qCDebug(lcSync) << "NETWORK SSL ACCESS ERROR " << errors.size() << "certificate error(s)";
    // A reply that already carries an error is ending by itself. Aborting sets the cancelled
    // error, which networkReplyCleanUp() counts as server not reached.
    if (pReply->error() == QNetworkReply::NoError)
        pReply->abort();
}

void XAPrivateCloudSyncController::replyCheckCloudForUpdatesRequestSslErrors(QNetworkReply *pReply,
                                                                             const QList<QSslError> &errors)
{
    rejectSslErrors(pReply, errors);
}

void XAPrivateCloudSyncController::replyprocessCloudPullRecordSslErrors(QNetworkReply *pReply,
                                                                       const QList<QSslError> &errors)
{
    rejectSslErrors(pReply, errors);
}

void XAPrivateCloudSyncController::finishReply(QNetworkReply *pReply)
{
    pReply->close();
    // Deleted later, not at once, because this runs inside handlers of signals about the same
    // reply, and Qt still uses it when they return.
    pReply->deleteLater();
}
