/*
 * Plays the sync server on a loopback port, over https or plain http. Each socket feeds
 * readRequests, which cuts complete HTTP requests out of a buffer per socket, logs them and hands
 * them to answer. There, at once or after the set delay, a failure rule takes the request or
 * handle builds the JSON reply. Pushes, accepted invitations and calls by tests all go through
 * addChange, which keeps the current records and a numbered list of changes that the update
 * scripts read. The port, and so address, is known only after start.
 */
#include "testcloudserver.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <cctype>

namespace {
// What a push to one path means: the table it writes and the change type that is recorded for it.
struct PushScript
{
    QString table;
    QString action; // "INSERT", "UPDATE" or "DELETE"
};

// The push scripts of the protocol, by path below "/skarnel4".
const QHash<QString, PushScript> &pushScripts()
{
    // Built once, on the first call. Callers compare constFind with constEnd of two separate
    // calls, which works only because both get this same hash.
    static const QHash<QString, PushScript> scripts = [] {
        const QList<QStringList> rows = {
            {"aiprojects", "list/create.php", "list/update.php", "list/delete.php"},
            {"aicontexts", "context/create.php", "context/update.php", ""},
            {"aiitemcontext", "contextassignment/create.php", "contextassignment/update.php", ""},
            {"aiprojectcontext", "contextassignment/create_p.php", "contextassignment/update_p.php", ""},
            {"aiattachments", "attachment/create.php", "attachment/update.php", "attachment/delete.php"},
            {"aiitems", "task/create.php", "task/update.php", "task/delete.php"},
            {"aiitemsorting", "sorting/create.php", "sorting/create.php", "sorting/delete.php"},
            {"aiitemprogress", "progress/create.php", "progress/create.php", "progress/delete.php"},
            {"aiitemdependencies", "taskdependencies/create.php", "taskdependencies/update.php",
             "taskdependencies/delete.php"},
            {"aikanbanstreams", "kanbanstreams/create.php", "kanbanstreams/update.php", "kanbanstreams/delete.php"},
            {"aisyncmembers", "member/create.php", "member/update.php", "member/delete.php"},
        };
        QHash<QString, PushScript> byPath;
        for (const QStringList &row : rows) {
            // A later insert replaces an earlier one with the same key, so the row is walked from
            // delete back to create: "sorting/create.php" goes in as UPDATE, then as INSERT, and
            // stays INSERT. An empty cell adds no path, so there is no push script that deletes a
            // context.
            const QStringList actions = {"DELETE", "UPDATE", "INSERT"}; // create wins where scripts are shared
            for (int i = 3; i >= 1; --i) {
                if (!row.at(i).isEmpty())
                    byPath.insert(QStringLiteral("/skarnel4/") + row.at(i), {row.at(0), actions.at(3 - i)});
            }
        }
        return byPath;
    }();
    return scripts;
}

QString fixturePath(const char *name)
{
    return QStringLiteral(QUORVANE_TESTCLOUD_DIR "/") + QLatin1String(name);
}

QSslKey privateKey()
{
    // Must be the RSA key that belongs to testcloud-cert.pem, or the handshake fails. It is read
    // again for each https connection.
    QFile file(fixturePath("testcloud-key.pem"));
    file.open(QIODevice::ReadOnly);
    return QSslKey(file.readAll(), QSsl::Rsa);
}

QByteArray json(const QVariantMap &map)
{
    return QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact);
}

QVariantMap failed()
{
    return {{QStringLiteral("success"), false}};
}
} // namespace

TestCloudServer::TestCloudServer(bool secure, QObject *parent)
    : QTcpServer(parent)
    , m_secure(secure)
{
    // All time stamps of the server come from this one clock, so their differences can be added up
    // across sockets.
    m_clock.start();
}

// The sockets go first: their disconnection handlers use the members.
TestCloudServer::~TestCloudServer()
{
    const QList<QTcpSocket *> sockets = findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        socket->disconnect(this);
        delete socket;
    }
}

bool TestCloudServer::start()
{
    // Port 0 lets the system pick a free port, so servers of tests running side by side do not
    // collide.
    return listen(QHostAddress::LocalHost, 0);
}

QString TestCloudServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(serverPort());
}

void TestCloudServer::addAccount(const QString &token, const QString &accessUID)
{
    m_accounts.insert(token, accessUID);
}

void TestCloudServer::addUser(const QString &email, const QString &password, const QString &token,
                              const QString &taskByMailAddress)
{
    // Serves the account scripts only. The sync scripts look the token up in m_accounts, which
    // addAccount fills. The email is stored in lower case because the lookup lowers it too.
    m_users.insert(email.toLower(), {password, token, taskByMailAddress});
}

void TestCloudServer::addInvitation(const QString &token, const Invitation &invitation)
{
    m_invitations[token].append(invitation);
}

void TestCloudServer::failScript(const QString &scriptPath, Failure failure, int times, const QString &uid)
{
    // The rule fails the next `times` matching requests, and a negative number fails them without
    // end. With an empty uid it matches every request to the script.
    m_failures.append({scriptPath, failure, times, uid, QByteArray()});
}

void TestCloudServer::answerScript(const QString &scriptPath, const QByteArray &body)
{
    m_failures.append({scriptPath, Failure::FixedBody, -1, QString(), body});
}

void TestCloudServer::clearFailures()
{
    m_failures.clear();
}

void TestCloudServer::setReplyDelay(int milliseconds)
{
    m_replyDelay = milliseconds;
}

qint64 TestCloudServer::addChange(const QString &table, const QString &uid, const QString &changetype,
                                  const QString &syncpartner, const QVariantMap &record, qint64 id,
                                  const QString &ownerdbname)
{
    // A negative id takes the next free number, and a given one only ever raises the counter: with
    // 5 next, id 10 makes 11 next, while id 3 leaves 5. Changes stay in the order of the calls,
    // not of their ids.
    if (id < 0)
        id = m_nextChangeId;
    m_nextChangeId = qMax(m_nextChangeId, id + 1);
    // An insert or update with an empty record lists the change but leaves the stored record
    // alone. What readupdate then answers depends on whether a record was there before.
    if (changetype == QLatin1String("DELETE"))
        m_records[table].remove(uid);
    else if (!record.isEmpty())
        m_records[table].insert(uid, record);
    m_changes.append({id, table, uid, syncpartner, ownerdbname, changetype});
    return id;
}

QVariantMap TestCloudServer::record(const QString &table, const QString &uid) const
{
    return m_records.value(table).value(uid);
}

bool TestCloudServer::hasRecord(const QString &table, const QString &uid) const
{
    return m_records.value(table).contains(uid);
}

QList<TestCloudServer::Request> TestCloudServer::requestsTo(const QString &scriptPath) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == QStringLiteral("/skarnel4") + scriptPath)
            found << request;
    }
    return found;
}

QList<TestCloudServer::Request> TestCloudServer::pushRequests() const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        // Counts as a push by its path alone, whether the request was then handled or failed by a
        // rule.
        if (pushScripts().contains(request.path))
            found << request;
    }
    return found;
}

void TestCloudServer::clearRequests()
{
    // Both go together, so that request count and reply time cover the same span. A delayed reply
    // still to come adds its time after the clearing.
    m_requests.clear();
    m_replyNanoseconds = 0;
}

QSslCertificate TestCloudServer::certificate()
{
    QFile file(fixturePath("testcloud-cert.pem"));
    file.open(QIODevice::ReadOnly);
    return QSslCertificate(file.readAll());
}

void TestCloudServer::trustCertificate(bool trusted)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Starts from the system's list each time and not from the current default, so false takes the
    // test certificate out again and a repeated true does not add it twice.
    QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
    if (trusted)
        authorities << certificate();
    configuration.setCaCertificates(authorities);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void TestCloudServer::incomingConnection(qintptr socketDescriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_secure) {
        auto *secureSocket = new QSslSocket(this);
        // The descriptor, certificate and key must all be set before startServerEncryption, which
        // begins the handshake with them. Afterwards readyRead announces decrypted bytes, so
        // readRequests works alike for both kinds of socket.
        secureSocket->setSocketDescriptor(socketDescriptor);
        secureSocket->setLocalCertificate(certificate());
        secureSocket->setPrivateKey(privateKey());
        secureSocket->startServerEncryption();
        socket = secureSocket;
    } else {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(socketDescriptor);
    }
    // Turns off the gathering of small packets, which could hold a short reply back and distort
    // the measured times.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer outlives an abort inside readRequests until the socket is gone.
    connect(socket, &QObject::destroyed, this, [this, socket] {
        m_buffers.remove(socket);
        m_requestStarted.remove(socket);
    });
}

void TestCloudServer::readRequests(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    // A request's time starts with its first bytes: waits for the rest of it
    // are part of the server's side.
    if (buffer.isEmpty())
        m_requestStarted[socket] = m_clock.nsecsElapsed();
    buffer += socket->readAll();
    // A TLS greeting on the plain server is no HTTP: end the connection.
    if (!buffer.isEmpty() && !std::isupper(static_cast<unsigned char>(buffer.at(0)))) {
        socket->abort();
        return;
    }
    for (;;) {
        // One read may bring part of a request or several at once, so the loop takes out complete
        // ones until the rest is too short. That rest stays in the buffer for the next readyRead.
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
        int contentLength = 0;
        Request request;
        // Lines were split at '\n' and still end in '\r', which trimmed removes. Header names are
        // lowered because HTTP ignores their case. Without a content-length the body counts as
        // empty.
        for (const QByteArray &line : lines.mid(1)) {
            const int colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                contentLength = value.toInt();
            else if (name == "content-type")
                request.contentType = value;
        }
        // With the blank line found at 120 and a content-length of 30, 154 bytes are needed. Until
        // they are there nothing is removed, and the header is parsed anew on the next call.
        if (buffer.size() < headerEnd + 4 + contentLength)
            return;
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        const QByteArray target = requestLine.value(1);
        // "/skarnel4/updatelist.php?LASTID=5" becomes that path without its query, and the raw
        // query "LASTID=5". Rules and scripts compare the path only, so the query must be off it.
        const int questionMark = target.indexOf('?');
        request.path = QString::fromUtf8(questionMark < 0 ? target : target.left(questionMark));
        request.rawQuery = questionMark < 0 ? QByteArray() : target.mid(questionMark + 1);
        request.query = QUrlQuery(QString::fromLatin1(request.rawQuery));
        request.body = buffer.mid(headerEnd + 4, contentLength);
        // Taken out before the answer, so the buffer then begins with the next request, if one has
        // already come.
        buffer.remove(0, headerEnd + 4 + contentLength);
        m_requests << request;
        answer(socket, request, m_requestStarted.value(socket, m_clock.nsecsElapsed()));
        // A next request already in the buffer is timed from here, since the test for an empty
        // buffer will not set its start.
        m_requestStarted[socket] = m_clock.nsecsElapsed();
    }
}

void TestCloudServer::answer(QTcpSocket *socket, const Request &request, qint64 receivedAt)
{
    // Holds its own copy of the request, because the one in readRequests is gone when a delayed
    // reply runs. Rules and data are consulted at reply time, so a rule added during the delay
    // still applies. A request taken by a rule never reaches handle, so a failed push stores
    // nothing.
    const auto respond = [this, socket, request, receivedAt] {
        if (!applyFailure(socket, request, receivedAt))
            write(socket, "200 OK", json(handle(request)), receivedAt);
    };
    // The socket is the timer's context: if it is deleted before the delay is over, the reply is
    // dropped and no dead pointer is used.
    if (m_replyDelay > 0)
        QTimer::singleShot(m_replyDelay, socket, respond);
    else
        respond();
}

bool TestCloudServer::applyFailure(QTcpSocket *socket, const Request &request, qint64 receivedAt)
{
    // The first matching rule in the order of adding wins. Used-up rules stay in the list with 0
    // and are passed over: with times 2, the first two matches fail and the third is handled as
    // usual.
    for (FailureRule &rule : m_failures) {
        if (rule.times == 0 || request.path != QStringLiteral("/skarnel4") + rule.scriptPath)
            continue;
        if (!rule.uid.isEmpty()) {
            // Read requests carry the uid in the query and pushes carry it in the JSON body, so
            // one rule form serves both.
            const QString uid = request.query.hasQueryItem(QStringLiteral("UID"))
                                    ? request.query.queryItemValue(QStringLiteral("UID"), QUrl::FullyDecoded)
                                    : QJsonDocument::fromJson(request.body).object().value(QStringLiteral("uid")).toString();
            if (uid != rule.uid)
                continue;
        }
        if (rule.times > 0)
            --rule.times;
        switch (rule.failure) {
        case Failure::NoReply:
            // The client sees the connection end without a reply. As write is not called, the
            // request adds nothing to the reply time.
            socket->abort();
            break;
        case Failure::SuccessFalse:
            write(socket, "200 OK", json(failed()), receivedAt);
            break;
        case Failure::NotJson:
            write(socket, "200 OK", QByteArrayLiteral("<html>maintenance</html>"), receivedAt);
            break;
        case Failure::FixedBody:
            write(socket, "200 OK", rule.body, receivedAt);
            break;
        // Has the same body as SuccessFalse and differs in the status only, so a test can tell
        // apart how the client treats the two.
        case Failure::HttpError:
            write(socket, "500 Internal Server Error", json(failed()), receivedAt);
            break;
        }
        return true;
    }
    return false;
}

void TestCloudServer::write(QTcpSocket *socket, const QByteArray &status, const QByteArray &body, qint64 receivedAt)
{
    // The connection stays open, so the client finds the end of the body by Content-Length alone.
    // It counts bytes, which is why the body is already encoded here.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: keep-alive\r\n\r\n" + body);
    socket->flush();
    // Runs from the request's first bytes to the flushed reply, the set delay included. Replies on
    // several sockets overlap: two at once of 5 ms each add 10 ms, so the sum can exceed the wall
    // time.
    m_replyNanoseconds += m_clock.nsecsElapsed() - receivedAt;
}

// False means that the path is no account script and the reply is untouched, so handle goes on
// with it.
bool TestCloudServer::handleAccountScript(const Request &request, QVariantMap *reply)
{
    const auto item = [&request](const char *name) {
        return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const QString email = item("EMAIL").toLower();
    if (request.path == QLatin1String("/skarnel4/loginuser.php")) {
        const auto user = m_users.constFind(email);
        if (user == m_users.constEnd() || user->password != item("PASSWORD"))
            *reply = {{QStringLiteral("success"), false}, {QStringLiteral("token"), QString()},
                      {QStringLiteral("error"), QStringLiteral("Wrong email or password.")}};
        else
            *reply = {{QStringLiteral("success"), true}, {QStringLiteral("token"), user->token}};
        return true;
    }
    if (request.path == QLatin1String("/skarnel4/createuser.php")) {
        if (m_users.contains(email)) {
            *reply = {{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("User already exists.")}};
        } else {
            // Numbered by the users known so far: with two of them the third gets "signed-up-3".
            // The reply does not carry the token; the client gets it by logging in.
            const QString token = QStringLiteral("signed-up-%1").arg(m_users.size() + 1);
            m_users.insert(email, {item("PASSWORD"), token, QString()});
            *reply = {{QStringLiteral("success"), true}, {QStringLiteral("message"), QStringLiteral("User created.")}};
        }
        return true;
    }
    if (request.path == QLatin1String("/manage/getTaskByMailAddress.php")) {
        const auto user = m_users.constFind(email);
        if (user == m_users.constEnd() || user->token != item("TOKEN"))
            *reply = {{QStringLiteral("success"), false}, {QStringLiteral("message"), QStringLiteral("Unknown account.")}};
        else
            *reply = {{QStringLiteral("success"), true}, {QStringLiteral("taskbymail"), user->taskByMail}};
        return true;
    }
    return false;
}

QVariantMap TestCloudServer::processInvitation(const QString &token, const QVariantMap &answer)
{
    const QString action = answer.value(QStringLiteral("actionType")).toString();
    QList<Invitation> &invitations = m_invitations[token];
    for (int i = 0; i < invitations.size(); ++i) {
        Invitation &invitation = invitations[i];
        // Both the member uid and the database name must match. The first invitation that does is
        // the only one acted on, and the return right after it means the list is not walked on
        // after removeAt.
        if (invitation.aisyncmembers_uid != answer.value(QStringLiteral("actionUID")).toString()
            || invitation.targetdbname != answer.value(QStringLiteral("actionDBName")).toString())
            continue;
        if (action == QLatin1String("REMOVE")) {
            invitations.removeAt(i);
        } else if (action == QLatin1String("DECLINE")) {
            invitation.status = QStringLiteral("DECLINED");
        } else if (action == QLatin1String("ACCEPT")) {
            invitation.status = QStringLiteral("ACCEPTED");
            // The shared records arrive as ordinary changes made by the inviter. A targetdbname
            // that is not empty makes updatecheck count them under "sharedupdates".
            for (const auto &record : qAsConst(invitation.records))
                addChange(record.first, record.second.value(QStringLiteral("uid")).toString(), QStringLiteral("INSERT"),
                          invitation.invitedby, record.second, -1, invitation.targetdbname);
        } else {
            return failed();
        }
        return {{QStringLiteral("success"), true}};
    }
    return failed();
}

QVariantMap TestCloudServer::handle(const Request &request)
{
    QVariantMap accountReply;
    // Comes before the account check, since a login or sign-up has no token yet.
    if (handleAccountScript(request, &accountReply))
        return accountReply;
    const QString token = request.query.queryItemValue(QStringLiteral("TOKEN"), QUrl::FullyDecoded);
    const QString accessUID = request.query.queryItemValue(QStringLiteral("ACCESSUID"), QUrl::FullyDecoded);
    // An account added without an access uid takes any device.
    if (!m_accounts.contains(token) || (!m_accounts.value(token).isEmpty() && m_accounts.value(token) != accessUID))
        return failed();
    // A missing or unreadable LASTID gives 0, which asks for all changes with a positive id.
    const qint64 lastId = request.query.queryItemValue(QStringLiteral("LASTID")).toLongLong();

    if (request.path == QLatin1String("/skarnel4/updatecheck.php")) {
        int updates = 0;
        int sharedUpdates = 0;
        // Counts only what other devices changed, unlike updatelist, which also lists the caller's
        // own changes. With ids 1 and 2 by "bench/a" and 3 by "bench/b", "bench/b" asking with
        // LASTID 1 gets a count of 1 here but ids 2 and 3 in the list.
        for (const Change &change : qAsConst(m_changes)) {
            if (change.id > lastId && change.syncpartner != accessUID)
                ++(change.ownerdbname.isEmpty() ? updates : sharedUpdates);
        }
        return {{QStringLiteral("success"), true}, {QStringLiteral("updates"), updates},
                {QStringLiteral("sharedupdates"), sharedUpdates}};
    }
    if (request.path == QLatin1String("/skarnel4/updatelist.php")) {
        QVariantList list;
        for (const Change &change : qAsConst(m_changes)) {
            if (change.id > lastId) {
                list << QVariantMap{{QStringLiteral("id"), change.id},
                                    {QStringLiteral("tablename"), change.tablename},
                                    {QStringLiteral("uid"), change.uid},
                                    {QStringLiteral("syncpartner"), change.syncpartner},
                                    {QStringLiteral("ownerdbname"), change.ownerdbname},
                                    {QStringLiteral("changetype"), change.changetype}};
            }
        }
        return {{QStringLiteral("success"), true}, {QStringLiteral("list"), list}};
    }
    if (request.path == QLatin1String("/skarnel4/readupdate.php")) {
        const QString table = request.query.queryItemValue(QStringLiteral("TABLE"), QUrl::FullyDecoded);
        const QString uid = request.query.queryItemValue(QStringLiteral("UID"), QUrl::FullyDecoded);
        QVariantMap reply{{QStringLiteral("success"), true},
                          {QStringLiteral("ACTIONTABLE"), table},
                          {QStringLiteral("ACTIONUID"), uid}};
        // Answers with the present state, not the state at the time of a change. A record inserted
        // and later deleted is reported as DELETE for both changes, and so is a uid that was never
        // stored.
        if (hasRecord(table, uid)) {
            reply.insert(QStringLiteral("ACTION"), QStringLiteral("UPDATE"));
            reply.insert(QStringLiteral("record"), QVariantList{record(table, uid)});
        } else {
            reply.insert(QStringLiteral("ACTION"), QStringLiteral("DELETE"));
        }
        return reply;
    }
    if (request.path == QLatin1String("/skarnel4/invitationlist.php")) {
        QVariantList list;
        for (const Invitation &invitation : m_invitations.value(token)) {
            QVariantMap entry{{QStringLiteral("invitedby"), invitation.invitedby},
                              {QStringLiteral("name"), invitation.name},
                              {QStringLiteral("invited"), invitation.invited},
                              {QStringLiteral("status"), invitation.status},
                              {QStringLiteral("accessuid"), invitation.accessuid},
                              {QStringLiteral("targetdbname"), invitation.targetdbname},
                              {QStringLiteral("aisyncmembers_uid"), invitation.aisyncmembers_uid}};
            if (!invitation.membertype.isEmpty())
                entry.insert(QStringLiteral("membertype"), invitation.membertype);
            list << entry;
        }
        return {{QStringLiteral("success"), true}, {QStringLiteral("list"), list}};
    }
    if (request.path == QLatin1String("/skarnel4/invitation/process.php"))
        return processInvitation(token, QJsonDocument::fromJson(request.body).object().toVariantMap());
    const auto script = pushScripts().constFind(request.path);
    if (script == pushScripts().constEnd())
        return failed();
    const QVariantMap body = QJsonDocument::fromJson(request.body).object().toVariantMap();
    // One delete body names its own table, and it must be the script's: "aiitems" sent to
    // list/delete.php is refused. Create and update take the table from the path.
    const QString table = script->action == QLatin1String("DELETE") ? body.value(QStringLiteral("table")).toString()
                                                                    : script->table;
    const QString uid = body.value(QStringLiteral("uid")).toString();
    if (table != script->table || uid.isEmpty())
        return failed();
    // The body replaces the stored record as a whole and is not merged, so columns that an update
    // leaves out are gone from later reads. The caller's access uid is kept as the partner, which
    // hides the change from its own update checks.
    addChange(table, uid, script->action, accessUID, body);
    return {{QStringLiteral("success"), true},
            {QStringLiteral("action"), script->action},
            {QStringLiteral("table"), table},
            {QStringLiteral("uid"), uid}};
}
