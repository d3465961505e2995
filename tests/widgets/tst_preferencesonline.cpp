/*
 * Drives the preference pages against servers on the local machine and checks what they show, what
 * they store and what they announce by signal. Qt Test calls init() before a test function or data
 * row, so a test starts from empty QSettings and stores the preferences it needs before it builds
 * the page that reads them. A function whose name ends in _data fills the table that its namesake
 * fetches row by row. Replies come in through the event loop, so results of a request are awaited
 * with the QTRY macros, while refusals made on the spot are compared at once. The fakes for
 * dialogs, file choice and secret storage work by being constructed: nothing hands them to a page,
 * so they are made before it.
 */
#include "aicloudinspectorhandlers.h"
#include "cloudpage.h"
#include "localhttpserver.h"
#include "logcapture.h"
#include "networkpage.h"
#include "preferencesdbhandlerlocal.h"
#include "preferencestore.h"
#include "storagepage.h"
#include "syncserver.h"
#include "testcloudserver.h"
#include "testenvironment.h"
#include "unavailablesecretstore.h"
#include "updatepage.h"
#include "wifipage.h"
#include "xadbhelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Gives the raw bytes of the settings file, so a test can search for a secret without going
// through PreferenceStore. A file that can't be opened gives an empty array, the same as an empty
// file.
QByteArray settingsFileBytes()
{
    // QSettings holds changes in memory and writes them later. Without the sync the read below
    // could miss a value set a moment ago.
    QSettings().sync();
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Finds a button by its exact visible text, searching nested children too; the first match wins.
// Null means there is no such button, and loggedInState() relies on that to tell the two states of
// the cloud page apart.
QPushButton *button(QWidget *page, const QString &text)
{
    for (QPushButton *candidate : page->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}
// Records the pages the program would open in the browser.
class PageRecorder : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of opening, so the size also shows that a click opened one page and not
    // two.
    QList<QUrl> pages;

public slots:
    // QDesktopServices calls its handler by method name through the meta-object, so this has to be
    // a slot of a class with Q_OBJECT.
    void open(const QUrl &url) { pages << url; }
};
} // namespace

// The pages that reach out: the network, the cloud account, the Wi-Fi sync
// server, the update service and the database files.
class TestPreferencesOnline : public QObject
{
    Q_OBJECT

private slots:
    // Runs anew for each row of a data-driven test as well, so a token or proxy setting stored for
    // one row does not leak into the next. It clears QSettings and nothing else: a value held
    // outside the settings has to be removed by the test that set it.
    void init()
    {
        QSettings().clear();
        QSettings().sync();
    }

    // The user field depends on two conditions, manual proxy and the authentication box, so it is
    // still disabled after the first step and enabled after the second.
    void manualProxyEnablesItsControls()
    {
        NetworkPage page;
        QSignalSpy announced(&page, &NetworkPage::networkSettingsChanged);
        auto *type = page.findChild<QComboBox *>(QStringLiteral("networkManualProxyConnectionType"));
        auto *login = page.findChild<QCheckBox *>(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"));
        auto *user = page.findChild<QLineEdit *>(QStringLiteral("networkManualProxyConnectionUser"));
        QVERIFY(!type->isEnabled() && !login->isEnabled() && !user->isEnabled());
        // Index 2 is the manual proxy, the same number the tests below store under
        // networkUseSystemProxy.
        page.findChild<QComboBox *>(QStringLiteral("networkUseSystemProxy"))->setCurrentIndex(2);
        QCOMPARE(announced.count(), 1);
        QVERIFY(type->isEnabled() && login->isEnabled() && !user->isEnabled());
        login->setChecked(true);
        QVERIFY(user->isEnabled());
    }

    void portIsWrittenWithEveryKeyAndRefusedOutOfRange()
    {
        // Stored before the page is built, so the page comes up with the manual proxy chosen. A
        // disabled field would take no key events.
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        NetworkPage page;
        QSignalSpy announced(&page, &NetworkPage::networkSettingsChanged);
        auto *address = page.findChild<QLineEdit *>(QStringLiteral("networkManualProxyConnectionAddress"));
        auto *port = page.findChild<QLineEdit *>(QStringLiteral("networkManualProxyConnectionPort"));
        address->setText(QStringLiteral("proxy.example"));
        // Setting the address may have announced a change already. From here the count covers the
        // port field alone.
        announced.clear();
        QTest::keyClicks(port, QStringLiteral("8080"));
        // The field passes through 8, 80, 808 and 8080. These are valid ports, so four keys give
        // four stores and four signals.
        QCOMPARE(announced.count(), 4);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")), QStringLiteral("8080"));
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionAddress")),
                 QStringLiteral("proxy.example"));

        // One key more is no port: nothing is stored, and the page says why.
        QTest::keyClicks(port, QStringLiteral("0"));
        // The field now reads 80800, which is above 65535. The count stays at 4 and the stored
        // port stays at 8080, so the field and the preference differ until the text is valid
        // again.
        QCOMPARE(announced.count(), 4);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPort")), QStringLiteral("8080"));
        QCOMPARE(page.resultText(), QStringLiteral("The port must be a number from 1 to 65535."));
        // Deleting the last digit brings back 8080. That counts as a new valid entry: it is
        // announced as the fifth change and clears the message.
        QTest::keyClick(port, Qt::Key_Backspace);
        QCOMPARE(announced.count(), 5);
        QVERIFY(page.resultText().isEmpty());
    }

    void proxyPasswordStaysOutOfTheSettingsFileAndLog()
    {
        // Made before the password is typed, so that log lines written while it is being stored
        // are captured too.
        LogCapture log;
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        {
            // The inner scope destroys this page before the checks, so the password read
            // afterwards comes from the store and not from a living widget.
            NetworkPage page;
            QTest::keyClicks(page.findChild<QLineEdit *>(QStringLiteral("networkManualProxyConnectionPassword")),
                             QStringLiteral("Geh31m!"));
        }
        // Shows first that the password was kept at all. Otherwise the two searches below would
        // also succeed for a password that was simply lost.
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("networkManualProxyConnectionPassword")),
                 QStringLiteral("Geh31m!"));
        // The search leaves off the final exclamation mark, so it would match even if that
        // character were written in an escaped form.
        QVERIFY(!settingsFileBytes().contains("Geh31m"));
        QVERIFY(!log.text().contains(QLatin1String("Geh31m")));
        // Read back into the masked field of a new page.
        NetworkPage again;
        auto *field = again.findChild<QLineEdit *>(QStringLiteral("networkManualProxyConnectionPassword"));
        QCOMPARE(field->text(), QStringLiteral("Geh31m!"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
    }

    // Without a secret service the typed password is used for this run and
    // the page says why; the settings file never gets it.
    void proxyPasswordWithoutASecretServiceIsHeldForThisRun()
    {
        // Lives to the end of the function, so typing the password and reading it back both happen
        // without a secret service.
        UnavailableSecretStore noService;
        const QString key = QStringLiteral("networkManualProxyConnectionPassword");
        PreferenceStore::setValue(QStringLiteral("networkUseSystemProxy"), 2);
        PreferenceStore::setValue(QStringLiteral("networkManualProxyConnectionNeedsAuthentication"), 1);
        {
            NetworkPage page;
            QTest::keyClicks(page.findChild<QLineEdit *>(key), QStringLiteral("Geh31m!"));
            // The first check ties the page to the store's own wording for this key, the second
            // makes sure that the wording names the reason.
            QCOMPARE(page.resultText(), PreferenceStore::heldForThisRunText(key));
            QVERIFY(page.resultText().contains(QLatin1String("no secret service"), Qt::CaseInsensitive));
        }
        QCOMPARE(PreferenceStore::stringValue(key), QStringLiteral("Geh31m!"));
        QVERIFY(!settingsFileBytes().contains("Geh31m"));
        // A second page in the same run still gets the password, although the settings file was
        // just shown not to hold it.
        NetworkPage again;
        QCOMPARE(again.findChild<QLineEdit *>(key)->text(), QStringLiteral("Geh31m!"));
        // The held password is not in the settings file, so the clearing in init() would not reach
        // it. Removing it here keeps it from later tests.
        PreferenceStore::remove(key);
    }

    // The token rows sit on both sides of the length limit: "<token=a>" has nine characters and
    // passes, "<token=>" has eight and fails. The HTML row has 18 characters and fails too, so
    // length alone does not make a reply valid.
    void connectionTest_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        QTest::newRow("token") << true << QByteArray("<token=abc1>") << "Test successful.";
        QTest::newRow("nine characters") << true << QByteArray("<token=a>") << "Test successful.";
        QTest::newRow("eight characters") << true << QByteArray("<token=>") << "Test failed.";
        QTest::newRow("other text") << true << QByteArray("<html>hello</html>") << "Test failed.";
        QTest::newRow("no reply") << false << QByteArray() << "Test failed.";
    }
    void connectionTest()
    {
        QFETCH(bool, answers);
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        LocalHttpServer service;
        QVERIFY(service.start());
        answers ? service.reply(200, body) : service.closeWithoutReply();
        // Must be set before the test is started, since this is what turns the request to the
        // local server instead of the real service.
        PreferenceStore::setValue(QStringLiteral("webServiceBaseURL"), service.baseAddress());
        NetworkPage page;
        page.testProxySettings();
        // Compared without waiting: the event loop has not run since the call, so the reply can't
        // have replaced this text yet. The final result does need the wait on the next line.
        QCOMPARE(page.resultText(), QStringLiteral("Requesting Test Page..."));
        QTRY_COMPARE(page.resultText(), result);
        // If no request arrived, value(0) gives a default-made entry and the comparison fails,
        // where indexing an empty list would abort the run.
        QCOMPARE(service.requests().value(0).requestLine, QByteArray("GET /cloud/connectiontest.php HTTP/1.1"));
    }

    void cloudFormChecks_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("status"); // empty: the request is sent
        QTest::newRow("six and six") << "127.0.0.1" << "a@b.cd" << "123456" << QString();
        QTest::newRow("short e-mail") << "127.0.0.1" << "a@b.c" << "123456"
                                      << "Enter valid email address and a password with at least 6 characters.";
        QTest::newRow("short password") << "127.0.0.1" << "a@b.cd" << "12345"
                                        << "Enter valid email address and a password with at least 6 characters.";
        QTest::newRow("host without a dot") << "cloudhost" << "a@b.cd" << "123456"
                                            << "Enter valid server address (IP or Internet).";
    }
    void cloudFormChecks()
    {
        QFETCH(QString, server);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, status);
        TestCloudServer cloud(false);
        QVERIFY(cloud.start());
        // The server was made with false, for plain HTTP, so the page has to be told not to use
        // SSL or the two would not understand each other.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        CloudPage page;
        fillCloudForm(page, server == QLatin1String("127.0.0.1") ? cloud.address() : server, email, password);
        page.privateLogInPressed();
        if (status.isEmpty()) {
            QTRY_COMPARE(cloud.requestsTo(QStringLiteral("/loginuser.php")).size(), 1);
        } else {
            QCOMPARE(page.statusText(), status);
            // A request that must not come can't be waited for. The 200 ms let the event loop run
            // long enough for one sent by mistake to show up.
            QTest::qWait(200);
            QCOMPARE(cloud.requests().size(), 0);
        }
    }

    // The choice is the answer given to the dialog, the merge type is the argument of the reload
    // signal. Answer 1 announces 1 and leaves the tables alone, answer 2 announces 0 and asks for
    // a table reset, answer 0 announces nothing. The marker -2 can't be mistaken for a real
    // argument, as those in these tests are -1, 0 and 1.
    void cloudLoginOnTheTlsServer_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("mergeType"); // -2: nothing announced
        QTest::addColumn<bool>("reset");
        QTest::newRow("merge") << 1 << 1 << false;
        QTest::newRow("replace local") << 2 << 0 << true;
        QTest::newRow("cancel") << 0 << -2 << false;
    }
    void cloudLoginOnTheTlsServer()
    {
        QFETCH(int, choice);
        QFETCH(int, mergeType);
        QFETCH(bool, reset);
        TestCloudServer cloud(true);
        QVERIFY(cloud.start());
        // Needed before the login, or the TLS handshake with the test server's certificate would
        // fail.
        TestCloudServer::trustCertificate(true);
        cloud.answerScript(QStringLiteral("/loginuser.php"), R"({"success": true, "token": "tok-0123456789"})");
        FakeDialogPresenter dialogs;
        // Queued before the login, because the dialog takes its answer at the moment it is asked.
        dialogs.answers << choice;
        LogCapture log;
        CloudPage page;
        QSignalSpy reload(&page, &CloudPage::reloadPrivateSyncConnectionRequested);
        QSignalSpy resetTables(&page, &CloudPage::resetAllTablesRequested);
        // The password holds characters with a meaning in a query string. An ampersand sent
        // unescaped would end the value at "pa+ss w", and the comparison below would fail.
        fillCloudForm(page, cloud.address(), QStringLiteral("ann@example.org"), QStringLiteral("pa+ss w&rd"));
        page.privateLogInPressed();
        QTRY_COMPARE(dialogs.askedTitles, QStringList{"Cloud Login Successful"});
        // The setting is static and not tied to this server object, so it is put back as soon as
        // the reply is in.
        TestCloudServer::trustCertificate(false);

        const auto request = cloud.requestsTo(QStringLiteral("/loginuser.php")).value(0);
        QCOMPARE(request.query.queryItemValue(QStringLiteral("EMAIL"), QUrl::FullyDecoded),
                 QStringLiteral("ann@example.org"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("PASSWORD"), QUrl::FullyDecoded),
                 QStringLiteral("pa+ss w&rd"));
        QCOMPARE(resetTables.count(), reset ? 1 : 0);
        QCOMPARE(reload.count(), mergeType == -2 ? 0 : 1);
        // In the cancel row the spy is empty, and first() on an empty list is not allowed, so the
        // argument is read in the other rows only.
        if (mergeType != -2) {
            QCOMPARE(reload.first().first().toInt(), mergeType);
            QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudToken")),
                     QStringLiteral("tok-0123456789"));
            QVERIFY(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID")).contains(QLatin1String("/DESKTOP/")));
            QCOMPARE(page.statusText(), QStringLiteral("ann@example.org logged in."));
        } else {
            // The server did grant a token in this row. Cancelling the dialog must leave nothing
            // of it behind.
            QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        }
        // The token lives in the secret store; neither it nor the password is in the file or the log.
        QVERIFY(!settingsFileBytes().contains("tok-0123456789"));
        QVERIFY(!settingsFileBytes().contains("w&rd"));
        QVERIFY(!log.text().contains(QLatin1String("tok-0123456789")));
        QVERIFY(!log.text().contains(QLatin1String("w&rd")));
    }

    // "deactivated" has eleven characters, which loggedInState() shows to be long enough for a
    // token, and it comes with success set to true. Neither length nor success is therefore enough
    // to tell it from a login; the word itself has to be checked.
    void cloudReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty object") << QByteArray("{}")
                                      << "No reply on login request. Check your network connection and Proxy setup.";
        QTest::newRow("error") << QByteArray(R"({"success": false, "error": "wrong"})")
                               << "Login failed. Please verify your login credentials.";
        QTest::newRow("no token, no error") << QByteArray(R"({"success": false})")
                                            << "Please check your email inbox and verify your login credentials.";
        // A closed account is no login.
        QTest::newRow("deactivated") << QByteArray(R"({"success": true, "token": "deactivated"})")
                                     << "Please check your email inbox and verify your login credentials.";
    }
    void cloudReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        TestCloudServer cloud(false);
        QVERIFY(cloud.start());
        cloud.answerScript(QStringLiteral("/loginuser.php"), body);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        // An earlier token is planted so that the last check can see whether a refused login
        // removes it.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("old-token-value"));
        CloudPage page;
        fillCloudForm(page, cloud.address(), QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        page.privateLogInPressed();
        QTRY_COMPARE(page.statusText(), status);
        // The body "{}" has two bytes, so the first half is true and that row says nothing about
        // the old token. The other bodies are longer than nine bytes, and for them the token must
        // be gone.
        QVERIFY(body.size() < 9 || !PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
    }

    // The preferences' login and the cloud pop-over's are one: the same
    // server, the same words for every way a login fails.
    void pageAndPopOverSayTheSame_data()
    {
        QTest::addColumn<QByteArray>("body"); // empty: no answer
        // Handed to RefusingSecretStore. In the row with 0 the server accepts the login, and what
        // fails is keeping the token.
        QTest::addColumn<int>("writesTaken");
        QTest::addColumn<QString>("status");
        QTest::newRow("no reply") << QByteArray() << 2
                                  << "No reply on login request. Check your network connection and Proxy setup.";
        QTest::newRow("refused") << QByteArray(R"({"success": false, "error": "wrong"})") << 2
                                 << "Login failed. Please verify your login credentials.";
        QTest::newRow("no token") << QByteArray(R"({"success": false})") << 2
                                  << "Please check your email inbox and verify your login credentials.";
        QTest::newRow("token not kept") << QByteArray(R"({"success": true, "token": "tok-0123456789"})") << 0
                                        << "Login failed: no secret service (such as GNOME Keyring or KWallet) is "
                                           "running to keep the access token.";
    }
    void pageAndPopOverSayTheSame()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, writesTaken);
        QFETCH(QString, status);
        TestCloudServer cloud(false);
        QVERIFY(cloud.start());
        if (body.isEmpty())
            cloud.failScript(QStringLiteral("/loginuser.php"), TestCloudServer::Failure::NoReply);
        else
            cloud.answerScript(QStringLiteral("/loginuser.php"), body);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        // The pop-over's handler is given an e-mail and a password but no server, so it has to
        // find the address in the preferences. The page gets the same address through its form.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), cloud.address());
        RefusingSecretStore store(writesTaken);
        FakeDialogPresenter dialogs;
        // One answer for each of the two logins. No dialog is expected, but one that did come up
        // would be answered and then recorded in askedTitles, where the check below finds it.
        dialogs.answers << 1 << 1;

        CloudPage page;
        QSignalSpy pageReload(&page, &CloudPage::reloadPrivateSyncConnectionRequested);
        fillCloudForm(page, cloud.address(), QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        page.privateLogInPressed();
        // Waiting here ends the page's login before the handler starts its own, so the two
        // requests don't overlap.
        QTRY_COMPARE(page.statusText(), status);

        AICloudLoginInspectorHandler handler;
        QSignalSpy popOverReload(&handler, &AICloudLoginInspectorHandler::reloadPrivateSyncConnectionRequested);
        handler.loginButtonPressed(QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        QTRY_COMPARE(handler.baseLoginMessage(), status);

        QVERIFY(dialogs.askedTitles.isEmpty());
        // Counts can't be negative, so a sum of zero means that neither side announced a reload.
        QCOMPARE(pageReload.count() + popOverReload.count(), 0);
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        // A button that still says Log In shows that the page did not switch to its logged-in
        // state.
        QVERIFY(button(&page, QStringLiteral("Log In")));
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer")), cloud.address());
    }

    void loggedInState_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("token of 10") << "0123456789" << "ann@ex.org" << false;
        QTest::newRow("token of 11") << "0123456789a" << "ann@ex.org" << true;
        QTest::newRow("e-mail of 6, as the form takes it") << "0123456789a" << "a@b.cd" << true;
        QTest::newRow("e-mail of 5") << "0123456789a" << "a@b.c" << false;
    }
    void loggedInState()
    {
        QFETCH(QString, token);
        QFETCH(QString, email);
        QFETCH(bool, loggedIn);
        // Both values are stored before the page exists, since the button is looked up right after
        // construction with no event in between.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), token);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), email);
        CloudPage page;
        QCOMPARE(button(&page, QStringLiteral("Log Out")) != nullptr, loggedIn);
    }

    // With a login stored, privateLogInPressed() logs out instead of in. Answer 0 to its question
    // leaves the token alone and answer 1 removes it.
    void logOutAsksFirst()
    {
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("0123456789abc"));
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("ann@example.org"));
        // Any value but 0 would do; it makes the reset at logout visible.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 42);
        FakeDialogPresenter dialogs;
        CloudPage page;
        QSignalSpy reload(&page, &CloudPage::reloadPrivateSyncConnectionRequested);
        dialogs.answers << 0;
        page.privateLogInPressed();
        QVERIFY(PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        dialogs.answers << 1;
        page.privateLogInPressed();
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        // The fallback of -1 tells a stored 0 from a missing key: logging out has to write the 0,
        // not just drop the entry.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("prefPrivateCloudLastSyncID"), -1), 0);
        // The count covers both presses, so the declined one announced nothing. The argument -1
        // sets a logout apart from the 0 and 1 of a login.
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.first().first().toInt(), -1);
    }

    // The server's text for an existing user is shown unchanged, while another message gets the
    // prefix "Error signing up: ".
    void signUp_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("status"); // empty: logged in right away
        QTest::newRow("created") << QByteArray(R"({"success": true, "message": "ok"})") << QString();
        QTest::newRow("exists") << QByteArray(R"({"success": false, "message": "User already exists."})")
                                << "User already exists.";
        QTest::newRow("other") << QByteArray(R"({"success": false, "message": "Mailbox full"})")
                               << "Error signing up: Mailbox full";
    }
    void signUp()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, status);
        TestCloudServer cloud(false);
        QVERIFY(cloud.start());
        cloud.answerScript(QStringLiteral("/createuser.php"), body);
        // A successful sign-up goes on to log in without another click, so the login script needs
        // its answer ready too. The queued 1 answers the dialog that follows that login.
        cloud.answerScript(QStringLiteral("/loginuser.php"), R"({"success": true, "token": "tok-0123456789"})");
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        FakeDialogPresenter dialogs;
        dialogs.answers << 1;
        CloudPage page;
        fillCloudForm(page, cloud.address(), QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        page.privateSignUpPressed();
        QTRY_COMPARE(cloud.requestsTo(QStringLiteral("/createuser.php")).size(), 1);
        if (status.isEmpty()) {
            QTRY_COMPARE(page.statusText(), QStringLiteral("ann@example.org logged in."));
        } else {
            QTRY_COMPARE(page.statusText(), status);
            // A refused sign-up must stop there and not try to log in with an account that was not
            // made.
            QCOMPARE(cloud.requestsTo(QStringLiteral("/loginuser.php")).size(), 0);
        }
    }

    // Without a secret service the token of the sign-up's login could not be
    // kept: the page and the pop-over make no account and say why.
    void signUpWithoutASecretServiceMakesNoAccount()
    {
        TestCloudServer cloud(false);
        QVERIFY(cloud.start());
        // The server would accept the sign-up, so the refusal can only come from the program
        // itself.
        cloud.answerScript(QStringLiteral("/createuser.php"), R"({"success": true, "message": "ok"})");
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), cloud.address());
        UnavailableSecretStore store;
        const QString refusal = QStringLiteral("No account was made: no secret service (such as GNOME Keyring or "
                                               "KWallet) is running to keep the access token of its login.");
        CloudPage page;
        fillCloudForm(page, cloud.address(), QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        page.privateSignUpPressed();
        // Compared without waiting, because the store is checked before a request goes out.
        QCOMPARE(page.statusText(), refusal);
        AICloudLoginInspectorHandler handler;
        handler.signupButtonPressed(QStringLiteral("ann@example.org"), QStringLiteral("secret1"));
        QCOMPARE(handler.baseLoginMessage(), refusal);
        // One wait serves both attempts: a request from the page or from the handler would have
        // arrived by then.
        QTest::qWait(200);
        QCOMPARE(cloud.requestsTo(QStringLiteral("/createuser.php")).size(), 0);
    }

    // An address of five characters is too short to pass on, so the page opens without a query. In
    // the longer one the plus becomes %2B and the at sign %40; a bare plus is commonly read as a
    // space by servers.
    void forgotOpensTheResetPage_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("query");
        QTest::newRow("five characters") << "a@b.c" << QString();
        QTest::newRow("an address") << "ann+x@example.org" << "EMAIL=ann%2Bx%40example.org";
    }
    void forgotOpensTheResetPage()
    {
        QFETCH(QString, email);
        QFETCH(QString, query);
        PageRecorder recorder;
        // Routes https links to the recorder. Without it the test would start the real browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        CloudPage page;
        fillCloudForm(page, QString(), email, QString());
        page.privateForgotPressed();
        // Done before the first check, because a failing QCOMPARE returns from the function at
        // once. The handler would then stay registered while the recorder it points to is
        // destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        const QList<QUrl> opened = recorder.pages;
        QCOMPARE(opened.size(), 1);
        // The server field was left empty, so the link has to fall back to the default host.
        QCOMPARE(opened.first().host(), CloudPage::defaultServerName());
        QCOMPARE(opened.first().path(), QStringLiteral("/manage/manageforgot.php"));
        QCOMPARE(opened.first().query(QUrl::FullyEncoded), query);
    }

    void wifiPageShowsTheRealServer()
    {
        WiFiPage page;
        QCOMPARE(page.statusText(), QStringLiteral("WiFi Sync Server not active."));
        SyncServer server;
        // Port 0 lets the system pick a free port, which is read back through serverPort() for the
        // expected text.
        QVERIFY(server.listen(QHostAddress::Any, 0));
        page.setSyncServer(&server);
        // Built from the machine's own interfaces, since the addresses differ between computers.
        // Loopback and IPv6 addresses are left out because another device on the Wi-Fi is given
        // the plain IPv4 ones, and the order counts as the entries are joined into one string.
        QStringList expected;
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                expected << QStringLiteral("%1:%2").arg(address.toString()).arg(server.serverPort());
        }
        QCOMPARE(page.statusText(), QStringLiteral("WiFi Sync Server active on: ") + expected.join(QStringLiteral(", ")));
        // Handing over a server that is already listening also turns the stored switch on.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("enableWiFiServer")), 1);

        // A server that stops (as a failed start leaves it) turns the switch back off.
        server.close();
        // Makes the page look at the closed server again. Both the text and the stored switch have
        // to follow.
        page.verifyServerStatusLabel();
        QCOMPARE(page.statusText(), QStringLiteral("WiFi Sync Server not active."));
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("enableWiFiServer")), 0);
    }

    void updatePageChecksOnRequest()
    {
        LocalHttpServer service;
        QVERIFY(service.start());
        service.reply(200, "<release=0.0.1>");
        PreferenceStore::setValue(QStringLiteral("webServiceBaseURL"), service.baseAddress());
        FakeDialogPresenter dialogs;
        UpdatePage page;
        // True because init() has cleared the settings, so no earlier check is on record.
        QCOMPARE(page.lastCheckText(), QStringLiteral("Last check for Updates: Never"));
        page.checkForUpdatePressed();
        QTRY_VERIFY(page.lastCheckText() != QLatin1String("Last check for Updates: Never"));
        // Needs no wait of its own: by the time the text of the last check has changed, the dialog
        // has been asked.
        QCOMPARE(dialogs.askedTexts.size(), 1);
        // A check on request is not skipped because one was just made, so a second press gives a
        // second request and a second dialog.
        page.checkForUpdatePressed();
        QTRY_COMPARE(dialogs.askedTexts.size(), 2);
        QCOMPARE(service.requests().size(), 2);
    }

    void backupsFromTheStoragePage()
    {
        // The test does not make this folder itself; backupNow() has to cope with that.
        const QString folder = QDir::home().filePath(QStringLiteral("backups"));
        const QString database = QDir::home().filePath(QStringLiteral("tasks.qvd"));
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(database));
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), database);
        PreferenceStore::setValue(QStringLiteral("prefBackupPath"), folder);
        FakeDialogPresenter dialogs;
        StoragePage page;
        QCOMPARE(page.lastBackupText(), QStringLiteral("Last Backup: Never"));
        page.backupNow();
        // Follows directly on the first backup, so the two file names must differ even when made
        // within the same moment. An overwritten file would leave a count of 1.
        page.backupNow();
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        QVERIFY(page.lastBackupText() != QLatin1String("Last Backup: Never"));
        QVERIFY(dialogs.messageHeadings.isEmpty());

        // A server database is not backed up here, and the user is told.
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
        // The stored 1 selects the server database. The refusal shows up in two ways: one message,
        // and a folder that still holds two files.
        page.backupNow();
        QCOMPARE(dialogs.messageHeadings, QStringList{"Backup Failed"});
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    }

    void storageSelectionAnnouncesOnce()
    {
        const QString database = QDir::home().filePath(QStringLiteral("other.qvd"));
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(database));
        FakeFileChooser chooser;
        StoragePage page;
        QSignalSpy changed(&page, &StoragePage::defaultDatabaseChanged);
        // The chooser has no path queued yet, which stands for a cancelled choice, and that must
        // not announce a change.
        page.selectDatabaseFile();
        QCOMPARE(changed.count(), 0);
        // With a path queued, the same call now picks a file and announces it once.
        chooser.paths << database;
        page.selectDatabaseFile();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(page.databasePathText(), QDir::toNativeSeparators(database));
    }

    void revealOfAMissingFolderExplains()
    {
        // The folder "gone" does not exist, so this stored path can't be used.
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), QDir::home().filePath(QStringLiteral("gone/tasks.qvd")));
        FakeDialogPresenter dialogs;
        StoragePage page;
        // The path falls back to the default file, whose folder is not made either.
        QDir(XADBHelper::defaultDataFolderPath()).removeRecursively();
        // Called after the removal above, which in turn comes after the page is built, so a folder
        // made during construction would be gone as well.
        page.revealDatabaseFile();
        QCOMPARE(dialogs.messageHeadings, QStringList{"Database Folder does not exist"});
    }

private:
    // Tells the fields apart by how they look, as they are not looked up by name: a masked one
    // takes the password, one whose placeholder is the default server name takes the server, and
    // what remains takes the e-mail. A further line edit on the page would therefore be given the
    // e-mail too. Empty arguments clear their fields.
    static void fillCloudForm(CloudPage &page, const QString &server, const QString &email, const QString &password)
    {
        const QList<QLineEdit *> fields = page.findChildren<QLineEdit *>();
        for (QLineEdit *field : fields) {
            if (field->echoMode() == QLineEdit::Password)
                field->setText(password);
            else if (field->placeholderText() == CloudPage::defaultServerName())
                field->setText(server);
            else
                field->setText(email);
        }
    }
};

// The moc include after this line is needed because the Q_OBJECT classes are defined in a source
// file and not in a header. It has to follow them, as the generated code uses their full
// definitions.
QUORVANE_TEST_MAIN(TestPreferencesOnline)
#include "tst_preferencesonline.moc"
