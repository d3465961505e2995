/*
 * Calls the login, share and invitation handlers the way their buttons would and checks what comes
 * out: signals and their order, page names, messages, settings, stored secrets and the requests
 * the server received. Each test starts with cleared settings and a newly started server whose
 * address is the account host. Login, sign-up and address requests are answered asynchronously, so
 * those tests wait on a signal before they compare anything. The share and invitation tests first
 * call startTaskModel, which opens a fresh database and ties a sync client to the task model given
 * to the handler. Login questions take their answer from a queue, which a test fills before it
 * presses the button.
 */
#include "actionmodel.h"
#include "aicloudinspectorhandlers.h"
#include "cloudtestsupport.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "secretstore.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"
#include "xaprivatecloudsynccontroller.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString Email = QStringLiteral("ann@example.org");
// The space, the & and the + all matter in a URL query, so a login that fails to escape them
// reaches the server with a different password. The token is built from awkward characters for the
// same reason.
const QString Password = QStringLiteral("pa ss&word+1");
const QString Token = QStringLiteral("tok/en+1=");
const QString Member = QStringLiteral("member-1");
// Compared as a whole with the login message, so the wording has to match the handler's text
// exactly.
const QString NoSecretService = QStringLiteral(
    "Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token.");
// An upper limit, not a delay: the waits that use it end as soon as their signal or condition
// arrives.
constexpr int ReplyWaitMs = 5000;

// The signals of the login handler in the order they came.
class SignalOrder : public QObject
{
public:
    // Everything lives in one thread, so each lambda runs inside the handler's emit and the list
    // shows the true emission order. The object itself serves as connection context, so the
    // connections end with it. It needs no Q_OBJECT, because it declares no signals or slots of
    // its own.
    explicit SignalOrder(AICloudLoginInspectorHandler *handler)
    {
        connect(handler, &AICloudLoginInspectorHandler::resetAllTablesRequested, this,
                [this] { names << QStringLiteral("reset"); });
        connect(handler, &AICloudLoginInspectorHandler::pickerResetLogin, this,
                [this] { names << QStringLiteral("resetLogin"); });
        // Reads the token while the signal is being emitted, so the entry shows what a listener
        // would get at that moment: "token:SIGNED-IN" after a login, "token:" after a failure. The
        // handler must therefore change its value before it emits.
        connect(handler, &AICloudLoginInspectorHandler::baseTokenChanged, this, [this, handler] {
            names << QStringLiteral("token:") + handler->baseToken();
        });
        // The argument becomes part of the entry: "reload:1" for a merge and "reload:0" for a
        // replace.
        connect(handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested, this,
                [this](int merge) { names << QStringLiteral("reload:%1").arg(merge); });
        connect(handler, &AICloudLoginInspectorHandler::hidePickersRequested, this,
                [this] { names << QStringLiteral("hide"); });
        // A change to an empty text is not recorded, so "message" in an expected list means that
        // the user gets something to read.
        connect(handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged, this, [this, handler] {
            if (!handler->baseLoginMessage().isEmpty())
                names << QStringLiteral("message");
        });
    }
    // Polled by the tests while they wait, and compared as a whole afterwards, so a surplus signal
    // fails a test just as a missing one does.
    QStringList names;
};
} // namespace

// The native sides of the cloud pop-overs against the test cloud over TLS,
// on a real task database.
class TestCloudInspectorHandlers : public QObject
{
    Q_OBJECT

private slots:
    // The trust setting is static and outlasts a single test. A test that turns it off has to turn
    // it on again.
    void initTestCase()
    {
        TestCloudServer::trustCertificate(true);
    }

    // Settings are cleared first, so that a server, token or sync position left by an earlier test
    // cannot steer the next one.
    void init()
    {
        QSettings().clear();
        SecretStore::install(&m_secrets);
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        // The account host is what a login falls back to while prefPrivateCloudServer is unset.
        PreferenceStore::setValue(QStringLiteral("cloudAccountHost"), m_server->address());
        m_server->addUser(Email, Password, Token, QStringLiteral("inbox-7@mail.example"));
        // This account has the right password but "deactivated" where the other has its token. It
        // lets loginAnswers tell a deactivated account from a wrong password.
        m_server->addUser(QStringLiteral("closed@example.org"), Password, QStringLiteral("deactivated"));
        // Ties the token to a member. startTaskModel configures the sync client with this same
        // pair.
        m_server->addAccount(Token, Member);
    }

    // Takes things down against the direction of their use: the task model holds a pointer to the
    // client, so it goes before the client, and the database closes after the model that works on
    // it. Qt Test also runs this after a failed test. Tests that built no model reset empty
    // pointers, which does nothing.
    void cleanup()
    {
        m_taskModel.reset();
        m_client.reset();
        m_server.reset();
        SecretStore::install(nullptr);
        TestDatabase::closeMaster();
    }

    // "hide" stands in just those rows where the server accepts the login and the user is asked
    // what to do with the local tasks. Confirm merges and Info replaces, which adds "reset" ahead
    // of everything that follows the question. Cancel ends like a failure, with an empty token,
    // but without a message.
    void loginAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("message");
        QTest::newRow("merge") << int(DialogPresenter::Confirm) << Email << Password
                               << QStringList{"hide", "resetLogin", "token:SIGNED-IN", "reload:1"} << true << "";
        QTest::newRow("replace") << int(DialogPresenter::Info) << Email << Password
                                 << QStringList{"hide", "reset", "resetLogin", "token:SIGNED-IN", "reload:0"} << true
                                 << "";
        QTest::newRow("cancel") << int(DialogPresenter::Cancel) << Email << Password
                                << QStringList{"hide", "token:", "resetLogin"} << false << "";
        QTest::newRow("deactivated") << int(DialogPresenter::Confirm) << "closed@example.org" << Password
                                     << QStringList{"token:", "resetLogin", "message"} << false
                                     << "Please check your email inbox and verify your login credentials.";
        QTest::newRow("wrong password") << int(DialogPresenter::Confirm) << Email << "wrong-one"
                                        << QStringList{"token:", "resetLogin", "message"} << false
                                        << "Login failed. Please verify your login credentials.";
    }

    void loginAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QStringList, order);
        QFETCH(bool, loggedIn);
        QFETCH(QString, message);
        // An earlier sync position that differs from 0, so that the 0 expected at the end can come
        // only from the login.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 41);
        FakeDialogPresenter dialogs;
        // Queued before the login, because the question is asked while the reply is being handled.
        // In the rows that fail, no question comes and the answer stays in the queue.
        dialogs.answers.enqueue(answer);
        AICloudLoginInspectorHandler handler;
        SignalOrder signalOrder(&handler);
        LogCapture log;

        handler.loginButtonPressed(email, password);
        // "resetLogin" is the one entry that all rows share, which makes it usable as the common
        // thing to wait for.
        QVERIFY(QTest::qWaitFor([&] { return signalOrder.names.contains(QStringLiteral("resetLogin")); }, ReplyWaitMs));
        // "resetLogin" is not the last entry in most rows; a merge still has the token and the
        // reload to come. The pause lets later signals arrive, and also gives unexpected ones the
        // time to show up.
        QTest::qWait(50);
        QCOMPARE(signalOrder.names, order);
        QCOMPARE(handler.baseLoginMessage(), message);
        // The typed address stays after a failure or a cancel too, unlike the token.
        QCOMPARE(handler.baseEmail(), email);
        // No server configured: the account host, kept once the login is.
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer")),
                 loggedIn ? m_server->address() : QString());
        // The token only in the secret store, never in the settings file, the log or the scene.
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), loggedIn ? Token : QString());
        QVERIFY(!QSettings().contains(QStringLiteral("prefPrivateCloudToken")));
        QVERIFY(!log.text().contains(Token));
        // "word" is the part of the password that URL encoding leaves as it is, so the check finds
        // the password both in plain and in encoded form. It also fails on any log line that
        // merely contains these letters, such as one with "password" in lower case.
        QVERIFY(!log.text().contains(QStringLiteral("word")));
        QVERIFY(handler.baseToken() != Token);
        const TestCloudServer::Request request = m_server->requests().constFirst();
        QCOMPARE(request.path, QStringLiteral("/skarnel4/loginuser.php"));
        // Decoding turns "pa%20ss%26word%2B1" back into the password. Had the & been sent
        // unescaped, the value would end at "pa ss" and the comparison would fail.
        QCOMPARE(request.query.queryItemValue(QStringLiteral("PASSWORD"), QUrl::FullyDecoded), password);
        if (loggedIn) {
            QVERIFY(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID")).contains(QStringLiteral("DESKTOP/")));
            // A new device to the cloud starts from the first change.
            QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefPrivateCloudLastSyncID"), -1), 0);
        }
    }

    // One handler logs in twice in a row, which shows that the access UID is made per login and
    // not kept from the first one.
    void everyLoginMakesANewAccessUID()
    {
        FakeDialogPresenter dialogs;
        AICloudLoginInspectorHandler handler;
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        QStringList accessUIDs;
        for (int login = 0; login < 2; ++login) {
            dialogs.answers.enqueue(DialogPresenter::Confirm);
            handler.loginButtonPressed(Email, Password);
            // The spy goes on counting over both rounds, so round 0 waits for a count of 1 and
            // round 1 for 2. The reload is the last signal of a merging login, so the access UID
            // is already stored when it is read.
            QVERIFY(QTest::qWaitFor([&] { return reload.count() == login + 1; }, ReplyWaitMs));
            accessUIDs << PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID"));
        }
        QVERIFY(accessUIDs.at(0).contains(QStringLiteral("DESKTOP/")));
        QVERIFY(accessUIDs.at(1).contains(QStringLiteral("DESKTOP/")));
        QVERIFY(accessUIDs.at(0) != accessUIDs.at(1));
    }

    void loginWithoutReplyTellsTheNetwork()
    {
        m_server->failScript(QStringLiteral("/loginuser.php"), TestCloudServer::Failure::NoReply);
        AICloudLoginInspectorHandler handler;
        SignalOrder signalOrder(&handler);
        QSignalSpy reset(&handler, &AICloudLoginInspectorHandler::pickerResetLogin);
        handler.loginButtonPressed(Email, Password);
        // wait() returns only after the emitting call has finished, so a message that the handler
        // sets after pickerResetLogin in that same call is already in place for the checks below.
        QVERIFY(reset.wait(ReplyWaitMs));
        QCOMPARE(handler.baseLoginMessage(),
                 QStringLiteral("No reply on login request. Check your network connection and Proxy setup."));
        QCOMPARE(handler.baseToken(), QString());
        // The page's reset hides its message strip: the message comes after it, or it is never seen.
        QCOMPARE(signalOrder.names, (QStringList{"token:", "resetLogin", "message"}));
    }

    // A private server of the user's, over plain http: the login goes there,
    // whatever its outcome the setting stays, and the account host hears nothing.
    void loginGoesToTheConfiguredServer_data()
    {
        // "answers" says whether the server replies at all. A wrong password is still a reply,
        // which is why that row has true and a different message.
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("message");
        QTest::newRow("logged in") << Password << true << "";
        QTest::newRow("wrong password") << "wrong-one" << true << "Login failed. Please verify your login credentials.";
        QTest::newRow("no reply") << Password << false
                                  << "No reply on login request. Check your network connection and Proxy setup.";
    }

    void loginGoesToTheConfiguredServer()
    {
        QFETCH(QString, password);
        QFETCH(bool, answers);
        QFETCH(QString, message);
        // Plain http, in contrast to the TLS server from init. Both run at once, so the test can
        // tell which of them was asked.
        TestCloudServer privateCloud(false);
        QVERIFY(privateCloud.start());
        privateCloud.addUser(Email, Password, Token);
        if (!answers)
            privateCloud.failScript(QStringLiteral("/loginuser.php"), TestCloudServer::Failure::NoReply);
        // Both settings are needed: the address sends the login here instead of to the account
        // host, and the 0 makes it use http.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), privateCloud.address());
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        FakeDialogPresenter dialogs;
        dialogs.answers.enqueue(DialogPresenter::Confirm);
        AICloudLoginInspectorHandler handler;
        QSignalSpy reset(&handler, &AICloudLoginInspectorHandler::pickerResetLogin);
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);

        handler.loginButtonPressed(Email, password);
        QVERIFY(reset.wait(ReplyWaitMs));
        // (A connection closed without an answer is tried once more by the network layer.)
        QVERIFY(!privateCloud.requestsTo(QStringLiteral("/loginuser.php")).isEmpty());
        // The account host knows the same address, password and token, so a login that strayed
        // there would succeed just as well. Only its empty request list proves that it was left
        // alone.
        QVERIFY(m_server->requests().isEmpty());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer")), privateCloud.address());
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefPrivateCloudUseSSL"), -1), 0);
        QCOMPARE(handler.baseLoginMessage(), message);
        // An empty expected message stands for a successful login, the one case that starts a sync
        // and keeps a token.
        QCOMPARE(reload.count(), message.isEmpty() ? 1 : 0);
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), message.isEmpty() ? Token : QString());
    }

    // The cloud takes the login but the secret store does not take its
    // token: no login, the reason shown, no sync started.
    void aLoginWhoseTokenCannotBeKeptFails_data()
    {
        // The number of writes the store takes before it refuses. With 0 the login fails before
        // the question, so no title is asked and no "hide" comes. With 1 the first write passes
        // and the question appears, and the refusal comes after the answer.
        QTest::addColumn<int>("writesTaken");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("no write taken") << 0 << QStringList() << QStringList{"token:", "resetLogin", "message"};
        QTest::newRow("the store goes away during the question")
            << 1 << QStringList{"Cloud Login Successful"} << QStringList{"hide", "token:", "resetLogin", "message"};
    }

    void aLoginWhoseTokenCannotBeKeptFails()
    {
        QFETCH(int, writesTaken);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, order);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 41);
        RefusingSecretStore store(writesTaken);
        FakeDialogPresenter dialogs;
        // Replace would empty the local tables for a login that is not kept.
        dialogs.answers.enqueue(DialogPresenter::Info);
        AICloudLoginInspectorHandler handler;
        SignalOrder signalOrder(&handler);

        handler.loginButtonPressed(Email, Password);
        // Waits for "message" and not for "resetLogin", since it is the last entry in both rows.
        QVERIFY(QTest::qWaitFor([&] { return signalOrder.names.contains(QStringLiteral("message")); }, ReplyWaitMs));
        QCOMPARE(handler.baseLoginMessage(), NoSecretService);
        // Neither row contains "reset": although the answer was to replace, the local tables must
        // stay untouched until the token is really kept.
        QCOMPARE(signalOrder.names, order);
        QCOMPARE(dialogs.askedTitles, asked);
        QCOMPARE(handler.baseToken(), QString());
        QVERIFY(!store.contains(QStringLiteral("prefPrivateCloudToken")));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudAccessUID")));
        // The old position must survive. A login that succeeds would have set it to 0.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefPrivateCloudLastSyncID")), 41);
        // The cloud client has no connection to start.
        XAPrivateCloudSyncController client;
        QVERIFY(!client.reloadSyncConnection());
    }

    // A certificate that is not trusted ends the connection before any answer, so the user sees
    // the same kind of message as for a silent server, and the queued answer is never used.
    void untrustedServerIsNoReply()
    {
        TestCloudServer::trustCertificate(false);
        FakeDialogPresenter dialogs;
        dialogs.answers.enqueue(DialogPresenter::Confirm);
        AICloudLoginInspectorHandler handler;
        QSignalSpy reset(&handler, &AICloudLoginInspectorHandler::pickerResetLogin);
        handler.loginButtonPressed(Email, Password);
        // The result is kept in a variable so that trust can be restored before the first check. A
        // failing QVERIFY leaves the function at once, and the tests after it would then run
        // without trust.
        const bool answered = reset.wait(ReplyWaitMs);
        TestCloudServer::trustCertificate(true);
        QVERIFY(answered);
        QVERIFY(dialogs.askedTitles.isEmpty());
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), QString());
        QVERIFY(handler.baseLoginMessage().startsWith(QStringLiteral("No reply")));
    }

    // An empty fixedAnswer leaves the reply to the server itself, which knows the address from
    // init but not the new one. The failure "User creation failed." is shown as it stands, while
    // other failures get the prefix "Error signing up: " and keep their text, markup included.
    void signUpMessages_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("fixedAnswer");
        QTest::addColumn<QString>("message");
        QTest::newRow("new user") << "new@example.org" << QByteArray() << "Signup successful. Please log in.";
        QTest::newRow("existing user") << Email << QByteArray() << "User already exists.";
        QTest::newRow("creation failed") << "x@example.org"
                                         << QByteArray(R"({"success": false, "message": "User creation failed."})")
                                         << "User creation failed.";
        QTest::newRow("other failure") << "x@example.org"
                                       << QByteArray(R"({"success": false, "message": "<b>quota</b>"})")
                                       << "Error signing up: <b>quota</b>";
    }

    void signUpMessages()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, fixedAnswer);
        QFETCH(QString, message);
        if (!fixedAnswer.isEmpty())
            m_server->answerScript(QStringLiteral("/createuser.php"), fixedAnswer);
        AICloudLoginInspectorHandler handler;
        QSignalSpy messages(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        QSignalSpy resetWithEmail(&handler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail);
        QSignalSpy page(&handler, &AICloudLoginInspectorHandler::pickerShowPage);
        handler.signupButtonPressed(email, Password);
        QVERIFY(messages.wait(ReplyWaitMs));
        QCOMPARE(handler.baseLoginMessage(), message);
        // Derived from the expected message, so the table needs no further column; only the first
        // row begins this way.
        const bool success = message.startsWith(QStringLiteral("Signup successful"));
        QCOMPARE(page.count(), success ? 1 : 0);
        QCOMPARE(resetWithEmail.count(), success ? 1 : 0);
        // The address is taken over only when the sign-up worked, ready for the login page that is
        // then shown. After a failure it stays empty.
        QCOMPARE(handler.baseEmail(), success ? email : QString());
        if (success) {
            QCOMPARE(page.value(0).value(0).toString(), QStringLiteral("LOGIN"));
            QCOMPARE(resetWithEmail.value(0), (QVariantList{email, true}));
            QVERIFY(m_server->hasUser(email));
        }
    }

    // "other" is a token that the server was never given, so the lookup is answered with an error
    // and the address stays empty.
    void taskByMailAddress_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("known account") << Token << "inbox-7@mail.example" << "Address retrieved.";
        QTest::newRow("unknown token") << "other" << "" << "Error retrieving Task-by-Mail Address.";
    }

    void taskByMailAddress()
    {
        QFETCH(QString, token);
        QFETCH(QString, address);
        QFETCH(QString, message);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), token);
        AICloudLoginInspectorHandler handler;
        QSignalSpy messages(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        // The scene holds only the stand-in; the stored token goes out.
        handler.retrieveTaskByMailAddressButtonPressed(Email, handler.baseToken());
        QVERIFY(messages.wait(ReplyWaitMs));
        QCOMPARE(handler.baseLoginMessage(), message);
        QCOMPARE(handler.taskByMailAddress(), address);
        // The first request being the lookup also shows that no login went out ahead of it.
        QCOMPARE(m_server->requests().constFirst().path, QStringLiteral("/manage/getTaskByMailAddress.php"));
    }

    void emptyTaskByMailAddressRemovesTheSetting()
    {
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudTaskByMailAddress"), QStringLiteral("old@mail"));
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), Token);
        // Adds the same user again, this time without a mail address. The test relies on this
        // entry taking the place of the one from init.
        m_server->addUser(Email, Password, Token, QString());
        AICloudLoginInspectorHandler handler;
        QSignalSpy messages(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        handler.retrieveTaskByMailAddressButtonPressed(Email, QString());
        QVERIFY(messages.wait(ReplyWaitMs));
        // Asks whether the key exists, because an address stored as an empty string would read the
        // same as a missing one.
        QVERIFY(!QSettings().contains(QStringLiteral("prefPrivateCloudTaskByMailAddress")));
    }

    void logoutAsksAndDropsTheAccount()
    {
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), Token);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), Email);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 9);
        FakeDialogPresenter dialogs;
        AICloudLoginInspectorHandler handler;
        QSignalSpy reload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        QSignalSpy resetWithEmail(&handler, &AICloudLoginInspectorHandler::pickerResetLoginWithEmail);
        // Nothing is queued here, and an unanswered question counts as a cancel. The question is
        // still recorded, hence three titles at the end for two real logouts.
        handler.logoutButtonPressed(); // cancelled
        QCOMPARE(reload.count(), 0);
        QCOMPARE(handler.baseToken(), QStringLiteral("SIGNED-IN"));
        // The second round logs out when nobody is logged in any more and expects the same
        // outcome, so a logout may be repeated. The checks need no wait, as the signals come
        // within the button call.
        for (int logout = 1; logout <= 2; ++logout) {
            dialogs.answers.enqueue(DialogPresenter::Confirm);
            handler.logoutButtonPressed();
            QCOMPARE(reload.count(), logout);
            // -1 marks a logout, next to 1 for a merge and 0 for a replace.
            QCOMPARE(reload.last().value(0).toInt(), -1);
            QCOMPARE(handler.baseToken(), QString());
            QCOMPARE(handler.baseEmail(), QString());
            // The fallback of -1 tells a stored 0 from a missing setting.
            QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefPrivateCloudLastSyncID"), -1), 0);
            QCOMPARE(resetWithEmail.last(), (QVariantList{QString(), false}));
        }
        QCOMPARE(dialogs.askedTitles, QStringList({"Logout from Cloud", "Logout from Cloud", "Logout from Cloud"}));
    }

    // Being logged out outweighs the kind of list: P-OWN can be shared in one row and gives
    // NOT-LOGGED-IN in the last. P-JOINED is refused because startTaskModel fills its
    // informonprogress column. A list that is no project comes with an empty uid and type 1.
    void sharePage_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::newRow("inbox") << true << QString(ReservedUID::Inbox) << 0 << "MEMBERS";
        QTest::newRow("own project") << true << "P-OWN" << 0 << "MEMBERS";
        QTest::newRow("completed") << true << QString(ReservedUID::Completed) << 0 << "NON-SHAREABLE";
        QTest::newRow("internal") << true << "internal-list" << 0 << "NON-SHAREABLE";
        QTest::newRow("not a project") << true << "" << 1 << "NON-SHAREABLE";
        QTest::newRow("shared with me") << true << "P-JOINED" << 0 << "NON-SHAREABLE";
        QTest::newRow("logged out") << false << "P-OWN" << 0 << "NOT-LOGGED-IN";
    }

    void sharePage()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, uid);
        QFETCH(int, type);
        QFETCH(QString, page);
        startTaskModel(loggedIn);
        AICloudShareInspectorHandler handler;
        handler.setModel(m_taskModel.get());
        QSignalSpy pages(&handler, &AICloudShareInspectorHandler::pickerShowPage);
        QSignalSpy models(&handler, &AICloudShareInspectorHandler::memberModelChanged);
        handler.setCurrentProjectUID(uid, type);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.value(0).value(0).toString(), page);
        // The model signal comes once in every row, also where no member model results and the
        // getter returns null.
        QCOMPARE(models.count(), 1);
        QCOMPARE(handler.memberModel() != nullptr, page == QLatin1String("MEMBERS"));
        // The same list again asks nothing.
        handler.setCurrentProjectUID(uid, type);
        QCOMPARE(pages.count(), 1);
    }

    void sharePageFollowsALogin()
    {
        startTaskModel(false);
        AICloudShareInspectorHandler handler;
        handler.setModel(m_taskModel.get());
        handler.setCurrentProjectUID(QStringLiteral("P-OWN"), 0);
        // Created after the logged-out page was shown, so the first entry it holds belongs to the
        // refresh.
        QSignalSpy pages(&handler, &AICloudShareInspectorHandler::pickerShowPage);
        CloudTest::configureClient(*m_server, Token, Member);
        m_client->reloadSyncConnection();
        // Setting the same project again would do nothing, as sharePage shows, so the page after a
        // login has to come from this call. The client must have reloaded its connection before,
        // or it would not yet know of the login.
        handler.refreshMemberModel();
        QCOMPARE(pages.value(0).value(0).toString(), QStringLiteral("MEMBERS"));
    }

    void inviteStoresAnUnverifiedMember()
    {
        startTaskModel(true);
        AICloudShareInspectorHandler handler;
        handler.setModel(m_taskModel.get());
        // Without a chosen project there is nothing to invite to, so the call must leave the table
        // empty.
        handler.inviteButtonPressed(QStringLiteral("Nobody"), QStringLiteral("no@example.org"), 0);
        QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncmembers")), 0); // no member model yet

        handler.setCurrentProjectUID(QStringLiteral("P-OWN"), 0);
        QSignalSpy pages(&handler, &AICloudShareInspectorHandler::pickerShowPage);
        // Kept just to compare addresses. The invitation puts a new model in place, so the old one
        // is not to be read afterwards.
        const MemberModel *before = handler.memberModel();
        handler.inviteButtonPressed(QStringLiteral("Bea"), QStringLiteral("Bea@Example.org"), 1);
        QCOMPARE(pages.value(0).value(0).toString(), QStringLiteral("MEMBERS"));
        MemberModel *members = handler.memberModel();
        QVERIFY(members && members != before);
        QCOMPARE(members->rowCount(), 1);
        const QModelIndex row = members->index(0, 0);
        QCOMPARE(row.data(MemberModel::StatusRole).toString(), QStringLiteral("UNVERIFIED"));
        QCOMPARE(row.data(MemberModel::MemberTypeRole).toString(), QStringLiteral("1"));
        QCOMPARE(row.data(MemberModel::AccessTypeRole).toString(), QStringLiteral("PROJECT"));
        QVERIFY(handler.isCurrentProjectSharedForMember(QStringLiteral("bea@example.ORG")));
        QVERIFY(!handler.isCurrentProjectSharedForMember(QStringLiteral("other@example.org")));
        // Queued for the push.
        QVERIFY(CloudTest::dispatchRows().contains(
            QStringList{QStringLiteral("INSERT"), QStringLiteral("aisyncmembers"), row.data(MemberModel::UidRole).toString()}));

        handler.removeMember(row.data(MemberModel::UidRole).toString());
        // The model is fetched from the handler again and not taken from the earlier pointer,
        // since a change of the members can replace it.
        QCOMPARE(handler.memberModel()->rowCount(), 0);
        QVERIFY(!handler.isCurrentProjectSharedForMember(QStringLiteral("bea@example.org")));
    }

    void invitationsHandlerReplacesItsModel()
    {
        startTaskModel(true);
        // "M-1" and "db-owner" are the two values that acceptInvitation later passes back to name
        // this invitation.
        m_server->addInvitation(Token, {QStringLiteral("owner@example.org"), QStringLiteral("Garden"), Email,
                                        QStringLiteral("UNVERIFIED"), QStringLiteral("P-G"), QStringLiteral("db-owner"),
                                        QStringLiteral("M-1"), {}});
        AICloudActivityInspectorHandler handler;
        handler.setModel(m_taskModel.get());
        QSignalSpy pages(&handler, &AICloudActivityInspectorHandler::pickerShowPage);
        QSignalSpy models(&handler, &AICloudActivityInspectorHandler::invitationModelChanged);
        handler.setInvitationModelNeedsRefresh();
        // A QPointer turns null when its object is deleted, which is how the test can watch the
        // old model go.
        QPointer<InvitationModel> first = handler.invitationModel();
        QVERIFY(first);
        // The model exists at once, but its row arrives with the server's reply.
        QTRY_COMPARE_WITH_TIMEOUT(first->rowCount(), 1, ReplyWaitMs);
        handler.setInvitationModelNeedsRefresh();
        QCOMPARE(models.count(), 2);
        QCOMPARE(pages.value(1).value(0).toString(), QStringLiteral("INVITATIONS"));
        QVERIFY(first); // deleted once control returns to the event loop
        // Retrying runs the event loop, which is where the postponed deletion takes place.
        QTRY_VERIFY(!first);

        // An answer reloads the list from the server.
        InvitationModel *second = handler.invitationModel();
        QTRY_COMPARE_WITH_TIMEOUT(second->rowCount(), 1, ReplyWaitMs);
        handler.acceptInvitation(QStringLiteral("M-1"), QStringLiteral("db-owner"));
        // The status changes within the same model, unlike with a refresh, which replaces it. The
        // index is taken anew on each try, because a reload may make an older one stale.
        QTRY_COMPARE_WITH_TIMEOUT(second->index(0, 0).data(InvitationModel::StatusRole).toString(),
                                  QStringLiteral("ACCEPTED"), ReplyWaitMs);

        // Removing the token is not enough by itself; the client has to reload its connection
        // before the handler refreshes and finds nobody logged in.
        PreferenceStore::remove(QStringLiteral("prefPrivateCloudToken"));
        m_client->reloadSyncConnection();
        QPointer<InvitationModel> last = second;
        handler.setInvitationModelNeedsRefresh();
        QCOMPARE(pages.last().value(0).toString(), QStringLiteral("NOT-LOGGED-IN"));
        // Still the two changes from the two refreshes: the model is dropped here without a
        // further invitationModelChanged.
        QCOMPARE(models.count(), 2);
        QVERIFY(!handler.invitationModel());
        QTRY_VERIFY(!last);
    }

private:
    // Builds the database, the client and the model in that order, as each needs the one before.
    // The model opens on the inbox; the share tests name their project to the handler separately.
    void startTaskModel(bool loggedIn)
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(CloudTest::insertRow(QStringLiteral("aiprojects"),
                                     {{QStringLiteral("uid"), QStringLiteral("P-OWN")}, {QStringLiteral("name"), QStringLiteral("Own")}}));
        // The filled informonprogress column is what sets this project apart from P-OWN and makes
        // it count as shared by somebody else.
        QVERIFY(CloudTest::insertRow(QStringLiteral("aiprojects"),
                                     {{QStringLiteral("uid"), QStringLiteral("P-JOINED")},
                                      {QStringLiteral("name"), QStringLiteral("Joined")},
                                      {QStringLiteral("informonprogress"), QStringLiteral("owner-db")}}));
        // The client's settings are written before it is constructed, so no reloadSyncConnection
        // call is needed here, unlike in a test that logs in later.
        if (loggedIn)
            CloudTest::configureClient(*m_server, Token, Member);
        m_client = std::make_unique<XAPrivateCloudSyncController>();
        m_taskModel = std::make_unique<ActionModel>(TestDatabase::master(), QString(ReservedUID::Inbox),
                                                    ActionModel::LoadByProjectUID, QString(), QDateTime(), QDateTime(),
                                                    7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, false);
        m_taskModel->setSyncController(m_client.get());
    }

    // The order of these members matters: C++ destroys them in reverse, so the model goes before
    // the client, and the secret store outlives everything that may use it.
    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_client;
    std::unique_ptr<ActionModel> m_taskModel;
};

// The moc output is included below because a class with Q_OBJECT that is defined in a .cpp file
// has to be compiled together with it.
QUORVANE_TEST_MAIN(TestCloudInspectorHandlers)
#include "tst_cloudinspectorhandlers.moc"
