/*
 * Plays both ends of a web sign-in for the import: a loopback server that gives out codes, tokens
 * and task lists, and a browser that carries the redirect between them. Requests enter through one
 * handler, which picks the sign-in, token or API answer by path. The steps share the lists of
 * issued tokens: the token step appends to them and the API step checks against them, so an API
 * request succeeds only after a token request has. The settings below change how single steps
 * answer, so that failures can be played too.
 */
#include "fakegoogle.h"

#include "preferencestore.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

const QString FakeGoogle::ClientId = QStringLiteral("123456789012-fakeclient.apps.example");
// Sent unencoded in a form, this would be cut at the ampersand, and token() would refuse the part
// that is left.
const QString FakeGoogle::ClientSecret = QStringLiteral("fake secret&=+/");
const QString FakeGoogle::Code = QStringLiteral("4/code+with&odd=chars");

namespace {
LocalHttpServer::Answer json(int status, const QJsonObject &object)
{
    LocalHttpServer::Answer answer;
    answer.status = status;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

LocalHttpServer::Answer apiError(int status, const QString &message)
{
    return json(status, {{"error", QJsonObject{{"code", status}, {"message", message}}}});
}
} // namespace

FakeGoogle::FakeGoogle()
{
    m_server.setHandler([this](const LocalHttpServer::Request &request) { return answer(request); });
}

bool FakeGoogle::start()
{
    return m_server.start();
}

void FakeGoogle::useInSettings() const
{
    // The addresses are stored as text, as baseAddress() gives them at this moment; a later change
    // of it does not reach the settings.
    PreferenceStore::setValue(QStringLiteral("googleTasksAuthorizationURL"), baseAddress() + QStringLiteral("/o/oauth2/auth"));
    PreferenceStore::setValue(QStringLiteral("googleTasksTokenURL"), baseAddress() + QStringLiteral("/o/oauth2/token"));
    PreferenceStore::setValue(QStringLiteral("googleTasksAPIURL"), baseAddress());
    PreferenceStore::setValue(QStringLiteral("googleTasksClientID"), ClientId);
    PreferenceStore::setValue(QStringLiteral("googleTasksClientSecret"), ClientSecret);
}

QJsonObject FakeGoogle::task(const QString &listId, const QString &id, const QString &title,
                             const QJsonObject &fields) const
{
    // The caller's fields go in first, so the kind, id, title and selfLink set below replace any
    // of the same name, while a status given by the caller stays.
    QJsonObject task = fields;
    task.insert(QStringLiteral("kind"), QStringLiteral("tasks#task"));
    task.insert(QStringLiteral("id"), id);
    task.insert(QStringLiteral("title"), title);
    // The list id is percent-encoded, so that a slash in it does not add a path segment; the task
    // id goes in as it is.
    task.insert(QStringLiteral("selfLink"), baseAddress() + QStringLiteral("/tasks/v1/lists/")
                                                + QString::fromLatin1(QUrl::toPercentEncoding(listId))
                                                + QStringLiteral("/tasks/") + id);
    if (!task.contains(QStringLiteral("status")))
        task.insert(QStringLiteral("status"), QStringLiteral("needsAction"));
    return task;
}

int FakeGoogle::tokenRequests(const QString &grantType) const
{
    int count = 0;
    // Counts what was asked, not what was granted: a refused request counts as well.
    for (const auto &request : requests()) {
        if (request.target() == "/o/oauth2/token" && formField(request.body, QStringLiteral("grant_type")) == grantType)
            ++count;
    }
    return count;
}

QList<QPair<QString, QString>> FakeGoogle::formFields(const QByteArray &encoded)
{
    QList<QPair<QString, QString>> fields;
    for (QByteArray pair : encoded.split('&')) {
        // An empty piece, as "a=1&&b=2" has in its middle, is no field.
        if (pair.isEmpty())
            continue;
        // Plus signs become spaces before the percent-decoding. The other way round, an encoded
        // plus would be lost too: "a+b%2Bc" must read "a b+c".
        pair.replace('+', ' ');
        const int equals = pair.indexOf('=');
        fields.append({QUrl::fromPercentEncoding(pair.left(equals)),
                       equals < 0 ? QString() : QUrl::fromPercentEncoding(pair.mid(equals + 1))});
    }
    return fields;
}

QString FakeGoogle::formField(const QByteArray &encoded, const QString &name)
{
    // The first field of that name wins. A missing field and an empty one both come back as an
    // empty string.
    for (const auto &field : formFields(encoded)) {
        if (field.first == name)
            return field.second;
    }
    return QString();
}

LocalHttpServer::Answer FakeGoogle::answer(const LocalHttpServer::Request &request)
{
    const QUrl target(QString::fromLatin1(request.target()), QUrl::StrictMode);
    // The path stays encoded, so that an encoded slash in a list id is not taken for a separator
    // when api() splits it.
    const QString path = target.path(QUrl::FullyEncoded);
    if (path == QLatin1String("/o/oauth2/auth"))
        return authorize(target);
    if (path == QLatin1String("/o/oauth2/token") && request.method() == "POST") {
        // A held request does not reach token() yet, so no token is issued and nothing is checked
        // until releaseTokenAnswer().
        if (m_tokenAnswer == TokenAnswer::Held) {
            LocalHttpServer::Answer later;
            later.held = true;
            return later;
        }
        return token(request.body);
    }
    if (path.startsWith(QLatin1String("/tasks/v1/")))
        return api(request, target);
    return apiError(404, QStringLiteral("Not Found"));
}

LocalHttpServer::Answer FakeGoogle::authorize(const QUrl &target)
{
    const QByteArray query = target.query(QUrl::FullyEncoded).toLatin1();
    if (formField(query, QStringLiteral("client_id")) != ClientId)
        return apiError(400, QStringLiteral("invalid_client"));
    const QString redirect = formField(query, QStringLiteral("redirect_uri"));
    const QString state = formField(query, QStringLiteral("state"));
    QList<QPair<QString, QString>> back;
    switch (m_signIn) {
    case SignIn::Granted: back = {{"code", Code}, {"state", state}}; break;
    // One letter more than the state that was sent, so a client that compares the two must notice.
    case SignIn::WrongState: back = {{"code", Code}, {"state", state + QStringLiteral("x")}}; break;
    case SignIn::NoCode: back = {{"state", state}}; break;
    case SignIn::Denied: back = {{"error", "access_denied"}, {"state", state}}; break;
    }
    QByteArray encoded;
    // Both parts are percent-encoded: the plus in Code travels as %2B and its ampersand as %26,
    // and a client that does not decode them sends back a code that token() refuses.
    for (const auto &field : back)
        encoded += (encoded.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(field.first) + '='
            + QUrl::toPercentEncoding(field.second);
    LocalHttpServer::Answer answer;
    answer.status = 302;
    answer.contentType = "text/html";
    // The question mark is added in any case, so the redirect address has to come without a query
    // of its own.
    answer.headers.append({"Location", redirect.toUtf8() + '?' + encoded});
    return answer;
}

LocalHttpServer::Answer FakeGoogle::token(const QByteArray &body)
{
    if (m_refuseTokens || formField(body, QStringLiteral("client_id")) != ClientId
        || formField(body, QStringLiteral("client_secret")) != ClientSecret)
        return json(400, {{"error", "invalid_client"}, {"error_description", "Unauthorized"}});
    const QString grant = formField(body, QStringLiteral("grant_type"));
    QJsonObject answer;
    if (grant == QLatin1String("authorization_code")) {
        // The code is not used up: the same one can be traded again, and each trade issues a
        // further refresh token.
        if (formField(body, QStringLiteral("code")) != Code
            || !formField(body, QStringLiteral("redirect_uri")).startsWith(QLatin1String("http://127.0.0.1:")))
            return json(400, {{"error", "invalid_grant"}});
        // The list only grows, so its size numbers the tokens without repeats: "1/refresh+1", then
        // "1/refresh+2". The plus shows a client that leaves it unencoded.
        m_refreshTokens << QStringLiteral("1/refresh+%1").arg(m_refreshTokens.size() + 1);
        answer.insert(QStringLiteral("refresh_token"), m_refreshTokens.last());
    } else if (grant == QLatin1String("refresh_token")) {
        // Any refresh token issued so far is good, also after a renewal has handed out a newer
        // one.
        if (!m_refreshTokens.contains(formField(body, QStringLiteral("refresh_token"))))
            return json(400, {{"error", "invalid_grant"}});
        if (m_renewalRefreshes) {
            m_refreshTokens << QStringLiteral("1/refresh+%1").arg(m_refreshTokens.size() + 1);
            answer.insert(QStringLiteral("refresh_token"), m_refreshTokens.last());
        }
    } else {
        return json(400, {{"error", "unsupported_grant_type"}});
    }
    // The new token is recorded even when the answer is about to lose it or be cut short. From
    // here on api() refuses the earlier ones.
    m_accessTokens << QStringLiteral("ya29.access-%1").arg(m_accessTokens.size() + 1);
    answer.insert(QStringLiteral("access_token"), m_accessTokens.last());
    answer.insert(QStringLiteral("expires_in"), m_expiresIn);
    answer.insert(QStringLiteral("token_type"), QStringLiteral("Bearer"));
    if (m_tokenAnswer == TokenAnswer::NoAccessToken)
        answer.remove(QStringLiteral("access_token"));
    LocalHttpServer::Answer reply = json(200, answer);
    // Half of the text goes, closing brace included, so what is left cannot be parsed, though the
    // status is still 200.
    if (m_tokenAnswer == TokenAnswer::BrokenJson)
        reply.body.chop(reply.body.size() / 2);
    return reply;
}

QList<QByteArray> FakeGoogle::heldTokenRequests() const
{
    QList<QByteArray> bodies;
    for (const auto &request : m_server.heldRequests())
        bodies << request.body;
    return bodies;
}

void FakeGoogle::releaseTokenAnswer(int index)
{
    // The answer is made now, from the settings of this moment. If they still say Held, token()
    // gives the full answer, as it changes its reply only for NoAccessToken and BrokenJson.
    m_server.answerHeld(index, token(m_server.heldRequests().at(index).body));
}

LocalHttpServer::Answer FakeGoogle::api(const LocalHttpServer::Request &request, const QUrl &target)
{
    // Only the newest access token opens the API: once "ya29.access-2" is issued, "ya29.access-1"
    // gets a 401.
    if (m_accessTokens.isEmpty() || request.header("Authorization") != "Bearer " + m_accessTokens.last().toUtf8())
        return apiError(401, QStringLiteral("Invalid Credentials"));
    const QString path = target.path(QUrl::FullyEncoded);
    if (path == QLatin1String("/tasks/v1/users/@me/lists")) {
        QVector<QJsonObject> items;
        for (const List &list : qAsConst(lists))
            items.append({{"kind", "tasks#taskList"}, {"id", list.id}, {"title", list.title}});
        return page(QStringLiteral("tasks#taskLists"), items, target);
    }
    // "/tasks/v1/lists/<id as one segment>/tasks"
    const QStringList segments = path.split(QLatin1Char('/'));
    // The leading slash makes the first segment empty, which puts "lists" at 3, the id at 4 and
    // "tasks" at 5.
    if (segments.size() == 6 && segments.at(3) == QLatin1String("lists") && segments.at(5) == QLatin1String("tasks")) {
        // Requests are counted only while a failure is set, and each page is one request. With 2
        // set, the second fails and the third is answered again.
        if (m_failTasksRequest > 0 && ++m_tasksRequests == m_failTasksRequest)
            return apiError(503, QStringLiteral("Backend Error"));
        const QString id = QUrl::fromPercentEncoding(segments.at(4).toLatin1());
        for (const List &list : qAsConst(lists)) {
            if (list.id == id)
                return page(QStringLiteral("tasks#tasks"), list.tasks, target);
        }
    }
    return apiError(404, QStringLiteral("Not Found"));
}

LocalHttpServer::Answer FakeGoogle::page(const QString &kind, const QVector<QJsonObject> &items, const QUrl &target)
{
    // The token "page+100" gives 100 after its plus; no token gives 0, the first page. A client
    // that sends the plus unencoded has it read as a space, finds no number behind it and gets the
    // first page again.
    const int first = formField(target.query(QUrl::FullyEncoded).toLatin1(), QStringLiteral("pageToken"))
                          .section(QLatin1Char('+'), 1)
                          .toInt();
    QJsonArray shown;
    for (int i = first; i < items.size() && i < first + m_pageSize; ++i)
        shown.append(items.at(i));
    QJsonObject answer{{"kind", kind}};
    // An empty list has no "items" at all.
    if (!shown.isEmpty())
        answer.insert(QStringLiteral("items"), shown);
    // 250 items in pages of 100 give the tokens "page+100" and "page+200", then none. Exactly 200
    // items end after the second page, without an empty third.
    if (first + m_pageSize < items.size())
        answer.insert(QStringLiteral("nextPageToken"), QStringLiteral("page+%1").arg(first + m_pageSize));
    return json(200, answer);
}

FakeBrowser::FakeBrowser()
{
    install(this);
    // Addresses opened through QDesktopServices, past the installed browser, arrive at the same
    // slot.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

FakeBrowser::~FakeBrowser()
{
    install(nullptr);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void FakeBrowser::open(const QUrl &url)
{
    if (!installed) {
        // As xdg-open answers, a moment later.
        QTimer::singleShot(0, this, [this, url] { emit notOpened(url); });
        return;
    }
    // Only the address asked for is recorded, not the redirects that load() follows.
    opened << url;
    if (follow)
        load(url, 3);
}

void FakeBrowser::load(const QUrl &url, int redirectsLeft)
{
    QNetworkRequest request(url);
    // Redirects are left to the code below, which counts them: with 3 allowed, at most four
    // requests are made.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_network.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, redirectsLeft] {
        reply->deleteLater();
        const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
        if (location.isValid() && redirectsLeft > 0) {
            load(reply->url().resolved(location), redirectsLeft - 1);
            return;
        }
        // A failed request finishes as well, so it counts as a page too. When no redirects are
        // left, the body of the last redirect is what is kept.
        lastPage = reply->readAll();
        ++pagesLoaded;
    });
}
