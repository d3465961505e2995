#include "aipickerpopover.h"
#include "fakegoogle.h"
#include "googleoauthsession.h"
#include "googleservice.h"
#include "googlesignin.h"
#include "preferencestore.h"
#include "logcapture.h"
#include "quorvanemain.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "settingsfile.h"
#include "startup.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"
#include "xaglobalshandler.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

// The Google Tasks sign-in form in a real pop-over window, against a Google
// of our own on 127.0.0.1 and a browser that follows Google's redirect back
// to the form's loopback listener: what is sent when, which addresses the
// script acts on, what it stores where, and what the form shows.

namespace {
const QString RefreshTokenKey = QStringLiteral("googleTasksRefreshToken");
const QString Email = QStringLiteral("someone@example.org");

// The form's window as a host would set it up: the window's own context
// values, the account's e-mail and the message it shows.
class GoogleImportWindow : public AIPickerPopOver
{
public:
    GoogleImportWindow()
        : AIPickerPopOver(globalsHandler())
    {
        createPropertiesView(QStringLiteral("AIGoogleImport.qml"), true);
    }

    using AIPickerPopOver::callForm;
    using AIPickerPopOver::setContextValue;

protected:
    void initPropertiesForQML() override
    {
        setContextValue("qtBaseEmail", Email);
        setContextValue("qtBaseLoginMessage", QString());
    }
};

// Every file compiled into the program's resources.
QByteArray resourceBytes()
{
    QByteArray all;
    QDirIterator files(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

QString storedRefreshToken()
{
    return SecretStore::current()->readSecret(RefreshTokenKey);
}
} // namespace

class TestGoogleImportPopOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsSentBeforeLogin();
    void signInExchangesTheCodeOnce();
    void loginTwiceOpensTheSamePageTwice();
    void otherAddressesAreIgnored_data();
    void otherAddressesAreIgnored();
    void aCodeIsExchangedOnce();
    void laterCodeOfOneAddressCounts();
    void listenerFailuresShowInTheMessageBox_data();
    void listenerFailuresShowInTheMessageBox();
    void tokenFailuresStoreNothing_data();
    void tokenFailuresStoreNothing();
    void refreshRenewsOnlyTheAccessToken();
    void twoRefreshesLeaveTheLaterToken_data();
    void twoRefreshesLeaveTheLaterToken();
    void refreshTokenNeedsTheSecretStore();
    void noSecretInTracesSettingsOrResources();
    void focusLossHides_data();
    void focusLossHides();
    void messageBoxFollowsTheHost_data();
    void messageBoxFollowsTheHost();
    void handleInsets_data();
    void handleInsets();

private:
    QObject *form() const { return m_window->rootObject(); }
    GoogleOAuthSession *session() const { return form()->findChild<GoogleOAuthSession *>("settingsManager"); }
    QQuickItem *item(const char *name) const { return descendantNamed(m_window->rootObject(), QString::fromLatin1(name)); }
    QString accessToken() const { return form()->property("accessToken").toString(); }
    void login() { QVERIFY(m_window->callForm("login")); }
    // The address the browser comes back to with this code and state.
    QString redirectWith(const QString &code, const QString &state) const;
    QString alertText() const;
    // Signs in through the browser; the tokens of the exchange.
    void signIn();
    void reportAddress(const QString &address);

    std::unique_ptr<FakeGoogle> m_google;
    std::unique_ptr<FakeBrowser> m_browser;
    std::unique_ptr<GoogleImportWindow> m_window;
    std::unique_ptr<QSignalSpy> m_loginDone;
    std::unique_ptr<LogCapture> m_log;
};

void TestGoogleImportPopOver::initTestCase()
{
    registerSceneTypes();
    SceneWarnings::install();
}

void TestGoogleImportPopOver::init()
{
    m_log = std::make_unique<LogCapture>();
    m_google = std::make_unique<FakeGoogle>();
    QVERIFY(m_google->start());
    m_google->useInSettings();
    SecretStore::current()->removeSecret(RefreshTokenKey);
    m_browser = std::make_unique<FakeBrowser>();
    m_window = std::make_unique<GoogleImportWindow>();
    QVERIFY(m_window->hasForm());
    m_loginDone = std::make_unique<QSignalSpy>(form(), SIGNAL(loginDone()));
    m_window->setGeometry(QRect(QPoint(100, 100), m_window->popOverSize()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(m_window->callForm("onPresetValuesCompleted"));
}

void TestGoogleImportPopOver::cleanup()
{
    m_loginDone.reset();
    m_window.reset();
    m_browser.reset();
    m_google.reset();
    m_log.reset();
    PreferenceStore::remove(RefreshTokenKey);
    SceneWarnings::verifyNone();
}

QString TestGoogleImportPopOver::redirectWith(const QString &code, const QString &state) const
{
    return session()->redirectAddress() + QLatin1Char('?')
        + QString::fromLatin1(GoogleService::formEncoded({{QStringLiteral("code"), code}, {QStringLiteral("state"), state}}));
}

QString TestGoogleImportPopOver::alertText() const
{
    QQuickItem *alert = item("inputAlertRect");
    return alert && alert->isVisible() ? alert->property("text").toString() : QString();
}

void TestGoogleImportPopOver::signIn()
{
    login();
    QTRY_COMPARE(m_loginDone->count(), 1);
    QCOMPARE(accessToken(), m_google->issuedAccessTokens().value(0));
}

void TestGoogleImportPopOver::reportAddress(const QString &address)
{
    item("loginView")->setProperty("url", QUrl(address));
}

void TestGoogleImportPopOver::nothingIsSentBeforeLogin()
{
    QTest::qWait(50);
    QVERIFY(m_google->requests().isEmpty());
    QVERIFY(m_browser->opened.isEmpty());
    QVERIFY(!session()->signIn()->isListening());
    QCOMPARE(item("loginView")->property("url").toUrl(), QUrl());
    QCOMPARE(accessToken(), QString());
    QVERIFY(!form()->property("authorized").toBool());
    QVERIFY(!item("inputAlertRect")->isVisible());
    QVERIFY(m_log->text().contains(QStringLiteral("QML::AIGoogleImport::onPresetValuesCompleted: ") + Email));
}

void TestGoogleImportPopOver::signInExchangesTheCodeOnce()
{
    signIn();
    const quint16 port = session()->signIn()->port();

    // The browser was sent to the sign-in page of this form's listener.
    QCOMPARE(m_browser->opened.size(), 1);
    const QUrl page = m_browser->opened.constFirst();
    const QUrl link(form()->property("oauth_link").toString());
    QCOMPARE(page.adjusted(QUrl::RemoveQuery), QUrl(m_google->baseAddress() + QStringLiteral("/o/oauth2/auth")));
    const QByteArray query = page.query(QUrl::FullyEncoded).toLatin1();
    QCOMPARE(FakeGoogle::formFields(query), FakeGoogle::formFields(link.query(QUrl::FullyEncoded).toLatin1()));
    QCOMPARE(FakeGoogle::formField(query, QStringLiteral("client_id")), FakeGoogle::ClientId);
    QCOMPARE(FakeGoogle::formField(query, QStringLiteral("redirect_uri")),
             QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QCOMPARE(FakeGoogle::formField(query, QStringLiteral("response_type")), QStringLiteral("code"));
    QVERIFY(FakeGoogle::formField(query, QStringLiteral("state")).size() >= 16);
    QVERIFY(FakeGoogle::formField(query, QStringLiteral("scope")).contains(QLatin1String("/auth/tasks")));

    // One exchange, its body encoded in the order the token endpoint is sent it.
    QTest::qWait(100);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 1);
    QCOMPARE(m_google->requests().size(), 2);
    const LocalHttpServer::Request exchange = m_google->requests().at(1);
    QVERIFY(exchange.header("Content-Type").startsWith("application/x-www-form-urlencoded"));
    QCOMPARE(exchange.body, QByteArray("client_id=123456789012-fakeclient.apps.example&redirect_uri=http%3A%2F%2F127.0.0.1%3A")
                                + QByteArray::number(port)
                                + "%2F&client_secret=fake%20secret%26%3D%2B%2F&grant_type=authorization_code"
                                  "&code=4%2Fcode%2Bwith%26odd%3Dchars");

    QCOMPARE(m_loginDone->count(), 1);
    QVERIFY(form()->property("authorized").toBool());
    QCOMPARE(storedRefreshToken(), m_google->issuedRefreshTokens().value(0));
    QCOMPARE(session()->refreshToken(), m_google->issuedRefreshTokens().value(0));
    QVERIFY(!settingsFileBytes().contains(m_google->issuedRefreshTokens().value(0).toUtf8()));
    QCOMPARE(alertText(), QString());
    QVERIFY(!session()->signIn()->isListening());
    QVERIFY(m_browser->lastPage.contains("You are signed in"));
}

void TestGoogleImportPopOver::loginTwiceOpensTheSamePageTwice()
{
    m_browser->follow = false;
    login();
    const quint16 port = session()->signIn()->port();
    login();
    QCOMPARE(m_browser->opened.size(), 2);
    QCOMPARE(m_browser->opened.at(0), m_browser->opened.at(1));
    QCOMPARE(session()->signIn()->port(), port);
    QVERIFY(session()->signIn()->isListening());
    QVERIFY(m_google->requests().isEmpty());
}

void TestGoogleImportPopOver::otherAddressesAreIgnored_data()
{
    QTest::addColumn<QString>("pattern");
    // Filled in with the redirect address, its port, another port, the state
    // and the code (encoded).
    QTest::newRow("wrong state") << "{redirect}?code={code}&state={state}x";
    QTest::newRow("no state") << "{redirect}?code={code}";
    QTest::newRow("no code") << "{redirect}?state={state}";
    QTest::newRow("empty code") << "{redirect}?code=&state={state}";
    QTest::newRow("code without a value") << "{redirect}?code&state={state}";
    QTest::newRow("access token instead of a code") << "{redirect}?access_token=ya29.planted&state={state}";
    QTest::newRow("another host") << "http://localhost:{port}/?code={code}&state={state}";
    QTest::newRow("another port") << "http://127.0.0.1:{otherport}/?code={code}&state={state}";
    QTest::newRow("another scheme") << "https://127.0.0.1:{port}/?code={code}&state={state}";
    QTest::newRow("another path") << "http://127.0.0.1:{port}/callback?code={code}&state={state}";
    QTest::newRow("redirect inside another address") << "https://pages.example/{redirect}?code={code}&state={state}";
    QTest::newRow("redirect in another address's query")
        << "https://pages.example/?next={redirect}?code={code}&state={state}";
    QTest::newRow("another page's answer naming the redirect")
        << "https://pages.example/?code={code}&state={state}&next={redirect}";
    QTest::newRow("percent-encoded redirect") << "https://pages.example/?next=http%3A%2F%2F127.0.0.1%3A{port}%2F"
                                                 "%3Fcode%3D{code}%26state%3D{state}";
    QTest::newRow("user name before the host") << "http://127.0.0.1:{port}@pages.example/?code={code}&state={state}";
}

void TestGoogleImportPopOver::otherAddressesAreIgnored()
{
    QFETCH(QString, pattern);
    m_browser->follow = false;
    login();
    const QString state = session()->signIn()->state();
    const QString code = QString::fromLatin1(QUrl::toPercentEncoding(FakeGoogle::Code));
    const quint16 port = session()->signIn()->port();
    reportAddress(pattern.replace(QLatin1String("{redirect}"), session()->redirectAddress())
                      .replace(QLatin1String("{port}"), QString::number(port))
                      .replace(QLatin1String("{otherport}"), QString::number(port == 65535 ? port - 1 : port + 1))
                      .replace(QLatin1String("{state}"), state)
                      .replace(QLatin1String("{code}"), code));
    QTest::qWait(100);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 0);
    QCOMPARE(accessToken(), QString());
    QCOMPARE(m_loginDone->count(), 0);

    // The sign-in's own answer still counts afterwards.
    reportAddress(redirectWith(FakeGoogle::Code, state));
    QTRY_COMPARE(m_loginDone->count(), 1);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 1);
}

void TestGoogleImportPopOver::aCodeIsExchangedOnce()
{
    signIn();
    const QString answer = item("loginView")->property("url").toUrl().toString(QUrl::FullyEncoded);
    QVERIFY(answer.startsWith(session()->redirectAddress() + QLatin1Char('?')));
    // The same answer again, as a page reloaded: its state is spent.
    reportAddress(QString());
    reportAddress(answer);
    QTest::qWait(100);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 1);
    QCOMPARE(m_loginDone->count(), 1);
}

void TestGoogleImportPopOver::laterCodeOfOneAddressCounts()
{
    m_browser->follow = false;
    login();
    const QString state = session()->signIn()->state();
    reportAddress(session()->redirectAddress() + QStringLiteral("?code=earlier&code=")
                  + QString::fromLatin1(QUrl::toPercentEncoding(FakeGoogle::Code)) + QStringLiteral("&state=") + state);
    QTRY_COMPARE(m_loginDone->count(), 1);
    QCOMPARE(FakeGoogle::formField(m_google->requests().constLast().body, QStringLiteral("code")), FakeGoogle::Code);
}

void TestGoogleImportPopOver::listenerFailuresShowInTheMessageBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong state") << int(FakeGoogle::SignIn::WrongState)
                                 << GoogleSignIn::failureText(GoogleSignIn::Failure::WrongState, QString());
    QTest::newRow("no code") << int(FakeGoogle::SignIn::NoCode)
                             << GoogleSignIn::failureText(GoogleSignIn::Failure::NoCode, QString());
    QTest::newRow("denied") << int(FakeGoogle::SignIn::Denied)
                            << "Google did not grant access to your tasks (access_denied).";
}

void TestGoogleImportPopOver::listenerFailuresShowInTheMessageBox()
{
    QFETCH(int, answer);
    QFETCH(QString, message);
    m_google->setSignIn(FakeGoogle::SignIn(answer));
    login();
    QTRY_COMPARE(alertText(), message);
    QVERIFY(!session()->signIn()->isListening());
    QTest::qWait(100);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 0);
    QCOMPARE(accessToken(), QString());
    QCOMPARE(m_loginDone->count(), 0);
}

void TestGoogleImportPopOver::tokenFailuresStoreNothing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused") << int(FakeGoogle::TokenAnswer::Tokens) << true
                             << "Google did not accept the sign-in (invalid_client).";
    QTest::newRow("broken JSON") << int(FakeGoogle::TokenAnswer::BrokenJson) << false
                                 << "Google's answer to the sign-in could not be read.";
    QTest::newRow("no access token") << int(FakeGoogle::TokenAnswer::NoAccessToken) << false
                                     << "Google's answer to the sign-in could not be read.";
    QTest::newRow("no answer in time") << int(FakeGoogle::TokenAnswer::Held) << false
                                       << "Google did not answer in time. Please try again.";
}

void TestGoogleImportPopOver::tokenFailuresStoreNothing()
{
    QFETCH(int, answer);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    m_google->setTokenAnswer(FakeGoogle::TokenAnswer(answer));
    m_google->refuseTokens(refuse);
    session()->setTokenAnswerTimeout(300);
    login();
    QTRY_COMPARE(alertText(), message);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 1);
    QCOMPARE(accessToken(), QString());
    QCOMPARE(m_loginDone->count(), 0);
    QCOMPARE(storedRefreshToken(), QString());
    for (const QString &token : m_google->issuedRefreshTokens() + m_google->issuedAccessTokens())
        QVERIFY(!settingsFileBytes().contains(token.toUtf8()));

    // An answer that comes after the time-out changes nothing.
    if (!m_google->heldTokenRequests().isEmpty()) {
        m_google->releaseTokenAnswer(0);
        QTest::qWait(100);
        QCOMPARE(accessToken(), QString());
        QCOMPARE(storedRefreshToken(), QString());
    }
}

void TestGoogleImportPopOver::refreshRenewsOnlyTheAccessToken()
{
    m_google->setRenewalRefreshes(true);
    signIn();
    const QString refreshToken = storedRefreshToken();
    QVERIFY(m_window->callForm("refreshAccessToken", {refreshToken}));
    QTRY_COMPARE(m_loginDone->count(), 2);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("refresh_token")), 1);
    QCOMPARE(m_google->requests().constLast().body,
             QByteArray("client_id=123456789012-fakeclient.apps.example&client_secret=fake%20secret%26%3D%2B%2F"
                        "&grant_type=refresh_token&refresh_token=1%2Frefresh%2B1"));
    QCOMPARE(accessToken(), m_google->issuedAccessTokens().value(1));
    // The renewal's own refresh token is not taken.
    QCOMPARE(m_google->issuedRefreshTokens().size(), 2);
    QCOMPARE(storedRefreshToken(), refreshToken);
    QVERIFY(m_log->text().contains(QLatin1String("called refreshAccessToken")));
}

void TestGoogleImportPopOver::twoRefreshesLeaveTheLaterToken_data()
{
    QTest::addColumn<bool>("laterAnswersFirst");
    QTest::newRow("later answers first") << true;
    QTest::newRow("earlier answers first") << false;
}

void TestGoogleImportPopOver::twoRefreshesLeaveTheLaterToken()
{
    QFETCH(bool, laterAnswersFirst);
    // Two sign-ins leave two refresh tokens that Google takes; the two
    // renewals tell themselves apart by them.
    signIn();
    login();
    QTRY_COMPARE(m_loginDone->count(), 2);
    const QStringList refreshTokens = m_google->issuedRefreshTokens();
    QCOMPARE(refreshTokens.size(), 2);

    m_google->setTokenAnswer(FakeGoogle::TokenAnswer::Held);
    QVERIFY(m_window->callForm("refreshAccessToken", {refreshTokens.at(0)}));
    QVERIFY(m_window->callForm("refreshAccessToken", {refreshTokens.at(1)}));
    QTRY_COMPARE(m_google->heldTokenRequests().size(), 2);
    auto heldFor = [this](const QString &refreshToken) {
        const QList<QByteArray> held = m_google->heldTokenRequests();
        for (int i = 0; i < held.size(); ++i)
            if (FakeGoogle::formField(held.at(i), QStringLiteral("refresh_token")) == refreshToken)
                return i;
        return -1;
    };
    const QString &first = laterAnswersFirst ? refreshTokens.at(1) : refreshTokens.at(0);
    const QString &second = laterAnswersFirst ? refreshTokens.at(0) : refreshTokens.at(1);
    m_google->releaseTokenAnswer(heldFor(first));
    QTest::qWait(100);
    m_google->releaseTokenAnswer(heldFor(second));
    QTest::qWait(100);

    // Tokens go out in the order the answers are released.
    const QString laterToken = m_google->issuedAccessTokens().at(laterAnswersFirst ? 2 : 3);
    QTRY_COMPARE(accessToken(), laterToken);
    // The earlier renewal's answer is dropped, whenever it comes.
    QCOMPARE(m_loginDone->count(), 3);
    QCOMPARE(alertText(), QString());
}

void TestGoogleImportPopOver::refreshTokenNeedsTheSecretStore()
{
    // A secret service that holds the client secret and takes nothing more.
    RefusingSecretStore full(1);
    m_google->useInSettings();
    signIn();
    QTRY_VERIFY(alertText().contains(QLatin1String("the system's secret service did not take it")));
    const QString refreshToken = m_google->issuedRefreshTokens().value(0);
    QVERIFY(!refreshToken.isEmpty());
    QVERIFY(!settingsFileBytes().contains(refreshToken.toUtf8()));
    // Held for this run only, as the alert says.
    QCOMPARE(session()->refreshToken(), refreshToken);
    QVERIFY(PreferenceStore::isHeldForThisRun(QStringLiteral("googleTasksRefreshToken")));
    PreferenceStore::remove(QStringLiteral("googleTasksRefreshToken"));
}

void TestGoogleImportPopOver::noSecretInTracesSettingsOrResources()
{
    signIn();
    const QString state = QUrlQuery(m_browser->opened.constFirst()).queryItemValue(QStringLiteral("state"));
    QVERIFY(m_window->callForm("refreshAccessToken", {storedRefreshToken()}));
    QTRY_COMPARE(m_loginDone->count(), 2);

    const QString log = m_log->text();
    // The form's and the script's traces were taken.
    for (const char *trace : {"urlChanged!!!", "onAccessTokenChanged", "onLoadStarted", "req.readyState 4"})
        QVERIFY2(log.contains(QLatin1String(trace)), trace);
    QStringList secrets = m_google->issuedAccessTokens() + m_google->issuedRefreshTokens();
    secrets << FakeGoogle::Code << FakeGoogle::ClientSecret << state
            << QString::fromLatin1(QUrl::toPercentEncoding(FakeGoogle::Code))
            << QString::fromLatin1(QUrl::toPercentEncoding(FakeGoogle::ClientSecret));
    const QByteArray settings = settingsFileBytes();
    const QByteArray resources = resourceBytes();
    QVERIFY(!settings.isEmpty());
    QVERIFY(resources.contains("google_oauth"));
    for (const QString &secret : qAsConst(secrets)) {
        QVERIFY2(!secret.isEmpty() && !log.contains(secret), qPrintable(secret));
        QVERIFY2(!resources.contains(secret.toUtf8()), qPrintable(secret));
        QVERIFY2(!settings.contains(secret.toUtf8()), qPrintable(secret));
    }
}

void TestGoogleImportPopOver::focusLossHides_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("visible");
    QTest::newRow("lost") << "0" << false;
    QTest::newRow("got") << "1" << true;
}

void TestGoogleImportPopOver::focusLossHides()
{
    QFETCH(QString, focus);
    QFETCH(bool, visible);
    m_window->setContextValue("qtWindowGotFocus", QStringLiteral("-"));
    m_window->setContextValue("qtWindowGotFocus", focus);
    QCOMPARE(m_window->isVisible(), visible);
    QVERIFY(m_log->text().contains(QLatin1String("QML::AIGoogleImport: focus changed.")));
}

void TestGoogleImportPopOver::messageBoxFollowsTheHost_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("short") << "Sign in again";
    QTest::newRow("long") << "The connection to Google was lost while the lists were read; nothing was imported";
    QTest::newRow("markup shows as text") << "<b>not bold</b>";
}

void TestGoogleImportPopOver::messageBoxFollowsTheHost()
{
    QFETCH(QString, message);
    QQuickItem *alert = item("inputAlertRect");
    QQuickItem *text = item("inputAlertRectText");
    QQuickItem *area = item("selectionRect");
    m_window->setContextValue("qtBaseLoginMessage", message);
    QVERIFY(alert->isVisible());
    QCOMPARE(text->property("text").toString(), message);
    QCOMPARE(alert->width(), text->property("paintedWidth").toReal() + 10);
    QCOMPARE(alert->height(), 20.0);
    // Anchored at its right edge, 9 in; its bottom 130 above the area's.
    const QPointF corner = alert->mapToItem(area, QPointF(alert->width(), alert->height()));
    QCOMPARE(corner, QPointF(area->width() - 9, area->height() - 130));
    QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));

    m_window->setContextValue("qtBaseLoginMessage", QString());
    QVERIFY(!alert->isVisible());
}

void TestGoogleImportPopOver::handleInsets_data()
{
    QTest::addColumn<bool>("showHandle");
    QTest::addColumn<int>("direction");
    // The inset at the left, top, right and bottom.
    QTest::addColumn<QList<int>>("inset");
    QTest::newRow("handle at the left") << true << 3 << QList<int>{16, 0, 0, 0};
    QTest::newRow("handle at the right") << true << 4 << QList<int>{0, 0, 16, 0};
    QTest::newRow("handle on top") << true << 1 << QList<int>{0, 8, 0, 0};
    QTest::newRow("handle below") << true << 2 << QList<int>{0, 0, 0, 8};
    QTest::newRow("no handle") << false << 3 << QList<int>{0, 0, 0, 0};
}

void TestGoogleImportPopOver::handleInsets()
{
    QFETCH(bool, showHandle);
    QFETCH(int, direction);
    QFETCH(QList<int>, inset);
    m_window->setShowHandle(showHandle);
    m_window->setPickerDirection(direction);
    QQuickItem *root = m_window->rootObject();
    QQuickItem *area = item("selectionRect");
    const QRectF placed(area->mapToItem(root, QPointF(0, 0)), area->size());
    // The area keeps one pixel free at its top.
    const QRectF expected = QRectF(QPointF(0, 0), root->size())
                                .adjusted(inset.at(0), inset.at(1) + 1, -inset.at(2), -inset.at(3));
    QCOMPARE(placed, expected);
}

QUORVANE_TEST_MAIN(TestGoogleImportPopOver)
#include "tst_googleimportpopover.moc"
