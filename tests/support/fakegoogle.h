#pragma once

#include "localhttpserver.h"
#include "webbrowser.h"

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVector>

// Google's sign-in, token endpoint and Tasks API as the import meets them,
// on 127.0.0.1: the authorization address sends the browser back to the
// loopback redirect with a code and the state, the token endpoint trades
// the code (and later the refresh token) for tokens, and the API serves the
// account's lists and tasks page by page to a request that carries the
// current access token in its header. Every request is recorded.
class FakeGoogle : public QObject
{
    Q_OBJECT

public:
    static const QString ClientId;
    static const QString ClientSecret;
    // Characters a form must encode, so that an unencoded body shows.
    static const QString Code;

    // What the authorization address sends the browser back with.
    enum class SignIn { Granted, WrongState, NoCode, Denied };

    struct List
    {
        QString id;
        QString title;
        QVector<QJsonObject> tasks;
    };

    FakeGoogle();

    bool start();
    // Points the import's address and client settings at this server.
    void useInSettings() const;
    QString baseAddress() const { return m_server.baseAddress(); }

    void setSignIn(SignIn signIn) { m_signIn = signIn; }
    void setPageSize(int size) { m_pageSize = size; }
    void setExpiresIn(int seconds) { m_expiresIn = seconds; }
    // The token endpoint answers every request with Google's error object.
    void refuseTokens(bool refuse) { m_refuseTokens = refuse; }
    // How the token endpoint answers: with the tokens, with the tokens' JSON
    // cut short, with no access token, or not until the test releases it.
    enum class TokenAnswer { Tokens, BrokenJson, NoAccessToken, Held };
    void setTokenAnswer(TokenAnswer answer) { m_tokenAnswer = answer; }
    // The bodies of the token requests held back, in the order they came.
    QList<QByteArray> heldTokenRequests() const;
    // Answers the held token request at that index now.
    void releaseTokenAnswer(int index);
    // A renewal's answer carries a new refresh token too, as Google's may.
    void setRenewalRefreshes(bool refreshes) { m_renewalRefreshes = refreshes; }
    // The API answers the n-th tasks request (from 1) with an error; 0 never.
    void failTasksRequest(int n) { m_failTasksRequest = n; }

    QVector<List> lists;
    // A task of the list as the API describes it.
    QJsonObject task(const QString &listId, const QString &id, const QString &title,
                     const QJsonObject &fields = QJsonObject()) const;

    QList<LocalHttpServer::Request> requests() const { return m_server.requests(); }
    QStringList issuedAccessTokens() const { return m_accessTokens; }
    QStringList issuedRefreshTokens() const { return m_refreshTokens; }
    int tokenRequests(const QString &grantType) const;

    // Form fields of a body or query, decoded as a server decodes them.
    static QList<QPair<QString, QString>> formFields(const QByteArray &encoded);
    static QString formField(const QByteArray &encoded, const QString &name);

private:
    LocalHttpServer::Answer answer(const LocalHttpServer::Request &request);
    LocalHttpServer::Answer authorize(const QUrl &target);
    LocalHttpServer::Answer token(const QByteArray &body);
    LocalHttpServer::Answer api(const LocalHttpServer::Request &request, const QUrl &target);
    LocalHttpServer::Answer page(const QString &kind, const QVector<QJsonObject> &items, const QUrl &target);

    LocalHttpServer m_server;
    SignIn m_signIn = SignIn::Granted;
    int m_pageSize = 100;
    int m_expiresIn = 3600;
    bool m_refuseTokens = false;
    TokenAnswer m_tokenAnswer = TokenAnswer::Tokens;
    bool m_renewalRefreshes = false;
    int m_failTasksRequest = 0;
    int m_tasksRequests = 0;
    QStringList m_accessTokens;
    QStringList m_refreshTokens;
};

// The user's web browser, installed as the program's browser and as the
// desktop's handler of web addresses: it opens the address it is given,
// follows the answer's redirect the way a browser does and keeps the page it
// ends on. With follow off it only records the address, like a user who
// never signs in; with installed off it is a desktop without a browser, as
// xdg-open then reports, and opens nothing.
class FakeBrowser : public WebBrowser
{
    Q_OBJECT

public:
    FakeBrowser();
    ~FakeBrowser() override;

    bool follow = true;
    bool installed = true;
    QList<QUrl> opened;
    QByteArray lastPage;
    int pagesLoaded = 0;

public slots:
    void open(const QUrl &url) override;

private:
    void load(const QUrl &url, int redirectsLeft);

    QNetworkAccessManager m_network;
};
