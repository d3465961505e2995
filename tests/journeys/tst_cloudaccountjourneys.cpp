/*
 * Plays through login, logout, sharing and invitations of the private-cloud account, with the
 * program talking to test servers in the same process. The start helpers set up a server and the
 * preferences before the program starts, and the journeys then act in the pop-overs of the action
 * bar. Results are checked on several sides: on the screen, in the local database, in the secret
 * store and in the requests and records the server has kept. Questions that open in a dialog are
 * answered by a timer, which has to be armed before the click that brings the question up.
 */
#include "cloudtestsupport.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "secretstore.h"
#include "syncrows.h"
#include "testcloudserver.h"
#include "unavailablesecretstore.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QTimer>

namespace {
const QString Email = QStringLiteral("ann@example.org");
// Long enough to pass the length check that refuses "short" in the login journey.
const QString Password = QStringLiteral("garden-path");
const QString Token = QStringLiteral("token-ann");
// Has the DESKTOP/ part that the login journey expects in an access uid made by the program.
const QString AccessUID = QStringLiteral("DESKTOP/ann");
// The alert strip's text is compared with this one and the next in full, so a change of wording in
// the program has to be made here too.
const QString NoReply = QStringLiteral("No reply on login request. Check your network connection and Proxy setup.");
const QString NoSecretService = QStringLiteral(
    "Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token.");
// A pass of the cloud client runs every 10 s: a shared change arrives with the next one.
constexpr int PassWaitMs = 25000;
} // namespace

// The private-cloud account from the task view: log in from the action bar,
// share the shown project with a member, answer an invitation; against a
// cloud server of our own on 127.0.0.1.
class TestCloudAccountJourneys : public JourneyTest
{
    Q_OBJECT

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // The report can be asked for before startServer() has run, when there is no server yet.
        const QStringList paths = m_server ? m_server->requestPaths() : QStringList();
        return QStringLiteral("shown: %1\ncloud requests: %2\ndialogs answered: %3\nstored shared project: %4")
            .arg(m_journey->screen().texts().join(QStringLiteral(" | ")), paths.join(QLatin1Char(' ')),
                 m_answered.join(QStringLiteral("; ")), m_journey->rows().projectName(QStringLiteral("P-GARDEN")));
    }

    // Gives null when the picker is missing, when the part is missing and when the part is hidden.
    // A journey can thus test both ways: the part is there to be clicked, or it is not offered.
    // Visibility in Qt Quick includes the parents, so a part of a closed picker counts as hidden.
    QQuickItem *inside(const char *picker, const char *name) const
    {
        QQuickItem *pop = part(picker);
        QQuickItem *found = pop ? descendantNamed(pop, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }

    bool pickerShown(const char *picker) const
    {
        // The picker item may exist while it is closed, so finding it is not enough.
        const QQuickItem *pop = part(picker);
        return pop && pop->isVisible();
    }

    // Leaves a running server with one user who can log in, and the program's cloud host set to
    // it. Call it before the program starts. The token is not yet good for syncing; that takes
    // addAccount(), which the journeys call when they need it.
    void startServer()
    {
        // Served over TLS, in contrast to the private server, which is made with false;
        // initTestCase() has the certificate accepted.
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addUser(Email, Password, Token);
        // The settings are the program's once it is named.
        Journey::markReturningUser();
        PreferenceStore::setValue(QStringLiteral("cloudAccountHost"), m_server->address());
    }

    // An account that was logged in before this start.
    void startLoggedIn()
    {
        THEN(startServer());
        // Server and client have to be given the same token and access uid, or the client's passes
        // would not belong to this account.
        m_server->addAccount(Token, AccessUID);
        CloudTest::configureClient(*m_server, Token, AccessUID);
        // The same key that a real login fills, as the login journey checks.
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), Email);
        STEP(m_journey->start());
    }

    // A server of the user's own over plain http, set in the cloud settings.
    void startWithPrivateServer()
    {
        // The ordinary server runs as well, so that a login sent to the wrong place shows up in
        // its list of requests.
        THEN(startServer());
        m_privateServer = std::make_unique<TestCloudServer>(false);
        QVERIFY(m_privateServer->start());
        m_privateServer->addUser(Email, Password, Token);
        // The empty access uid leaves the device open, as the program makes up its own at login.
        m_privateServer->addAccount(Token, QString());
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudServer"), m_privateServer->address());
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), 0);
        STEP(m_journey->start());
    }

    // Stops at the click on the login button and does not wait for the outcome, as the callers
    // expect different ones. The Tab key moves from the email to the password field, so this also
    // relies on the order of the fields.
    void logInFromTheActionBar()
    {
        STEP(m_journey->click(part("privateCloudButton")));
        SEEN(pickerShown("cloudLoginPicker") && inside("cloudLoginPicker", "inputEmailTextField"));
        STEP(m_journey->click(inside("cloudLoginPicker", "inputEmailTextField")));
        STEP(m_journey->type(Email));
        STEP(m_journey->press(QStringLiteral("Tab")));
        STEP(m_journey->type(Password));
        STEP(m_journey->click(inside("cloudLoginPicker", "loginButtonRect")));
    }

    // The pop-over's alert strip shows the text.
    bool alertShows(const QString &text) const
    {
        // Asks for the text in the strip itself and on the screen: the first rules out the same
        // words elsewhere, the second a strip that holds the text without showing it.
        const QQuickItem *strip = inside("cloudLoginPicker", "inputAlertRectText");
        return strip && strip->property("text").toString() == text && m_journey->screen().text(text);
    }

    bool privateServerKept() const
    {
        // The default of -1 tells a missing setting from the stored 0, which stands for plain
        // http. Needs m_privateServer, so it fits journeys begun with startWithPrivateServer().
        return PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudServer")) == m_privateServer->address()
               && PreferenceStore::intValue(QStringLiteral("prefPrivateCloudUseSSL"), -1) == 0;
    }

    // Counts unverified members with this email for the Inbox, the project shared in these
    // journeys. A query that fails gives -1, so it cannot be taken for "no such member".
    int storedMembers(const QString &email) const
    {
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
        query.prepare(QStringLiteral("select count(*) from aisyncmembers where email=? and status='UNVERIFIED' "
                                     "and accesstype='PROJECT;0' and accessuid=?"));
        // Values are bound by position: the email fills the first question mark, the project uid
        // the second.
        query.addBindValue(email);
        query.addBindValue(QString(ReservedUID::Inbox));
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the first journey, so tokens land in memory and not in the
        // desktop's keyring. The store is a member and is not handed over; cleanupTestCase() takes
        // it out again before the object goes.
        SecretStore::install(&m_secrets);
        TestCloudServer::trustCertificate(true);
    }

    void cleanupTestCase() { SecretStore::install(nullptr); }

    void loginFromTheActionBarMergesTheLocalTasks()
    {
        THEN(startServer());
        // The server knows the account's token once the account logs in.
        STEP(m_journey->start());
        const QString title = QStringLiteral("Repair the fence");
        THEN(addTaskWithButton(title));
        // Taken before the login, to show later that the server received this very task and not a
        // copy under another uid.
        const QString uid = m_journey->screen().task(title).uid;
        QVERIFY(!uid.isEmpty());

        STEP(m_journey->click(part("privateCloudButton")));
        SEEN(pickerShown("cloudLoginPicker") && inside("cloudLoginPicker", "inputEmailTextField"));
        // A too short password is refused in the pop-over, and nothing is sent.
        STEP(m_journey->click(inside("cloudLoginPicker", "inputEmailTextField")));
        STEP(m_journey->type(Email));
        STEP(m_journey->press(QStringLiteral("Tab")));
        STEP(m_journey->type(QStringLiteral("short")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().text(QStringLiteral("Password not valid.")));
        // With no request at all, the refusal must have come from the program itself.
        QVERIFY(m_server->requests().isEmpty());

        // Selects the refused password, so that typing replaces it; otherwise the new text would
        // be added to "short".
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(Password));
        // Any device of the account may push once it has logged in.
        m_server->addAccount(Token, QString());
        // Armed before the click, so that the question finds its answer whenever it opens.
        answerDialog(m_dialogAnswer, QStringLiteral("Cloud Login Successful"), QStringLiteral("Merge"), &m_answered);
        STEP(m_journey->click(inside("cloudLoginPicker", "loginButtonRect")));
        SEEN(m_answered.size() == 1);
        m_journey->picture(QStringLiteral("cloud-login-merged"));

        // The new device's access uid reaches the server with the merge.
        const QString accessUID = PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudAccessUID"));
        QVERIFY(accessUID.contains(QStringLiteral("DESKTOP/")));
        // The token is looked for in the secret store, the email below in the ordinary
        // preferences.
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), Token);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudEmail")), Email);
        // The merge travels with a pass of the client. With passes 10 s apart, 25 s leaves room
        // for two, and qWaitFor() keeps events running so that the client can work meanwhile.
        QVERIFY2(QTest::qWaitFor([&] {
                     return m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString()
                            == title;
                 }, PassWaitMs),
                 qPrintable(report()));
        // Logged in: the bar shows the sharing buttons, the pop-over says so.
        SEEN(part("shareButton") && part("shareButton")->isVisible());
        STEP(m_journey->click(part("privateCloudButton")));
        SEEN(m_journey->screen().text(QStringLiteral("LOGGED IN")) && m_journey->screen().text(QStringLiteral("LOG OUT")));
        // The token must not turn up in any text on the screen, the account's pop-over included.
        QVERIFY(!m_journey->screen().texts().join(QLatin1Char(' ')).contains(Token));
    }

    // A task added while the cloud did not answer still waits when the user
    // logs out: the question counts it, "Send First" sends it, and then the
    // account is logged out.
    void logoutSendsTheWaitingChangeFirst()
    {
        THEN(startLoggedIn());
        // Without a reply the client cannot deliver the new task, so the change stays in the local
        // queue.
        m_server->failScript(QStringLiteral("/updatecheck.php"), TestCloudServer::Failure::NoReply);
        const QString title = QStringLiteral("Order seeds");
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->screen().task(title).uid;
        // Waits until the client has tried and the queue still holds a row. Going on earlier would
        // not show that the change had been held back by the cloud.
        SEEN(!m_server->requestsTo(QStringLiteral("/updatecheck.php")).isEmpty() && !SyncRows::dispatch().isEmpty());

        STEP(m_journey->click(part("privateCloudButton")));
        SEEN(inside("cloudLoginPicker", "loginButtonRect") && m_journey->screen().text(QStringLiteral("LOG OUT")));
        bool counted = false;
        answerDialog(m_dialogAnswer, QStringLiteral("Logout from Cloud"), QStringLiteral("Send First"), &m_answered,
                     [&] {
                         // The full question is matched, its count included: one added task must
                         // read as "1 change(s)". The result is kept in a variable and checked
                         // after the click, outside the callback.
                         counted = m_journey->windowShowing(QStringLiteral(
                             "This will stop Cloud Sync. Your own projects and tasks stay on this computer and in the "
                             "Cloud. 1 change(s) made here have not reached the Cloud yet. Send them first, or the "
                             "Cloud and your other devices never get them."));
                         m_journey->screenPicture(QStringLiteral("cloud-logout-question"));
                         // The cloud answers again.
                         m_server->clearFailures();
                     });
        // The button is the one that logs in; in the logged-in state it carries LOG OUT and brings
        // up the question.
        STEP(m_journey->click(inside("cloudLoginPicker", "loginButtonRect")));
        SEEN(m_answered.size() == 1);
        QVERIFY(counted);
        // The three checks follow the promise of "Send First": the task is on the server, the
        // account is logged out and nothing is left waiting.
        SEEN(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString() == title);
        SEEN(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        SEEN(SyncRows::dispatch().isEmpty());
        STEP(m_journey->click(part("privateCloudButton")));
        SEEN(pickerShown("cloudLoginPicker") && m_journey->screen().text(QStringLiteral("LOG IN")));
        // Logging out leaves the local task as it was.
        QVERIFY(m_journey->rows().task(uid).name == title);
        QVERIFY(m_journey->allWell());
    }

    void failedLoginAgainstAPrivateServerKeepsItAndSaysWhy()
    {
        THEN(startWithPrivateServer());
        // Set before the login is tried, so that its first request already gets no answer.
        m_privateServer->failScript(QStringLiteral("/loginuser.php"), TestCloudServer::Failure::NoReply);
        THEN(logInFromTheActionBar());
        SEEN(alertShows(NoReply));
        m_journey->picture(QStringLiteral("cloud-login-no-reply"));
        // The login went to the private server, which stays the one set.
        QVERIFY(!m_privateServer->requestsTo(QStringLiteral("/loginuser.php")).isEmpty());
        // The ordinary server heard nothing, so the program did not fall back to it when the
        // private one kept silent.
        QVERIFY(m_server->requests().isEmpty());
        QVERIFY2(privateServerKept(), qPrintable(report()));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        // The share button is expected to exist and be hidden, as it is asked for its visibility
        // without a null check.
        SEEN(m_journey->screen().text(QStringLiteral("LOG IN")) && !part("shareButton")->isVisible());
    }

    void loginWhoseTokenCannotBeKeptSaysSo()
    {
        // The cloud takes the login; the secret store takes nothing.
        RefusingSecretStore refusing;
        THEN(startWithPrivateServer());
        THEN(logInFromTheActionBar());
        SEEN(alertShows(NoSecretService));
        m_journey->picture(QStringLiteral("cloud-login-not-kept"));
        QVERIFY(m_answered.isEmpty());
        QVERIFY(privateServerKept());
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        // Logged out, and no sync starts.
        QTest::qWait(500);
        SEEN(m_journey->screen().text(QStringLiteral("LOG IN")) && !part("shareButton")->isVisible());
        // One login request, and one request in all: a repeated login would raise the first count,
        // a sync that started anyway the second.
        QCOMPARE(m_privateServer->requestsTo(QStringLiteral("/loginuser.php")).size(), 1);
        QCOMPARE(m_privateServer->requests().size(), 1);
    }

    void shareInvitesAMemberShownUnverified()
    {
        THEN(startLoggedIn());
        runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Share Project"));
        // A failed check inside a called function returns from that function alone, so the journey
        // has to stop itself here.
        if (QTest::currentTestFailed())
            return;
        SEEN(pickerShown("cloudSharePicker") && m_journey->screen().text(QStringLiteral("PROJECT MEMBERS")));
        STEP(m_journey->click(inside("cloudSharePicker", "inviteButtonRect")));
        SEEN(inside("cloudSharePicker", "inputInviteEmailTextField"));
        // Oneself is no member.
        STEP(m_journey->click(inside("cloudSharePicker", "inputInviteEmailTextField")));
        STEP(m_journey->type(QStringLiteral("ANN@example.org")));
        STEP(m_journey->press(QStringLiteral("Tab")));
        STEP(m_journey->type(QStringLiteral("Ann")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().text(QStringLiteral("Invitation to self.")));

        STEP(m_journey->click(inside("cloudSharePicker", "inputInviteEmailTextField")));
        // The fields still hold the refused entries, which the new text has to replace.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(QStringLiteral("bea@example.org")));
        STEP(m_journey->click(inside("cloudSharePicker", "inputInviteNameTextField")));
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        // Read as rich text, this name would show an image and ask its address for it; as plain
        // text the tag stays readable.
        STEP(m_journey->type(QStringLiteral("Bea <img src=\"http://127.0.0.1:9/x.png\">")));
        STEP(m_journey->click(inside("cloudSharePicker", "inviteNowButtonRect")));
        SEEN(m_journey->screen().text(QStringLiteral("bea@example.org")));
        // The name shows as typed, nothing fetched for it.
        QVERIFY2(m_journey->screen().text(QStringLiteral("Bea <img src=\"http://127.0.0.1:9/x.png\">")),
                 qPrintable(report()));
        // Exactly one row: the refused try with the own address has left none for this member, and
        // the invitation was stored once.
        QCOMPARE(storedMembers(QStringLiteral("bea@example.org")), 1);
        const QQuickItem *dot = inside("cloudSharePicker", "memberStatusMarker");
        QVERIFY(dot);
        // Grey marks a member who has not confirmed yet, in line with the status UNVERIFIED that
        // storedMembers() asks for.
        QCOMPARE(dot->property("color").value<QColor>(), QColor(QStringLiteral("#757575")));
        m_journey->picture(QStringLiteral("cloud-share-invited"));
        // The member goes to the cloud with the next push.
        SEEN(!m_server->requestsTo(QStringLiteral("/member/create.php")).isEmpty());
    }

    void waitingInvitationAcceptedBringsItsProject()
    {
        THEN(startServer());
        TestCloudServer::Invitation invitation;
        invitation.invitedby = QStringLiteral("owner@example.org");
        invitation.name = QStringLiteral("Community Garden");
        invitation.invited = Email;
        // Has to equal the uid of the project in the records below, as that is the project the
        // invitation gives access to.
        invitation.accessuid = QStringLiteral("P-GARDEN");
        invitation.targetdbname = QStringLiteral("db-owner");
        invitation.aisyncmembers_uid = QStringLiteral("M-ANN");
        // What the server hands over once the invitation is accepted: one project row, whose uid
        // the later checks look up in the local database.
        invitation.records = {{QStringLiteral("aiprojects"),
                               {{QStringLiteral("uid"), QStringLiteral("P-GARDEN")},
                                {QStringLiteral("name"), QStringLiteral("Community Garden")},
                                {QStringLiteral("informonprogress"), QStringLiteral("db-owner")},
                                {QStringLiteral("colorder"), 5}}}};
        // Filed under the token, so it belongs to the account that the client is set up with
        // below. All of this comes before the start, so the invitation is already waiting then.
        m_server->addInvitation(Token, invitation);
        m_server->addAccount(Token, AccessUID);
        CloudTest::configureClient(*m_server, Token, AccessUID);
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), Email);
        STEP(m_journey->start());

        STEP(m_journey->click(part("activityButton")));
        SEEN(pickerShown("cloudActivityPicker") && m_journey->screen().text(QStringLiteral("Community Garden"))
             && inside("cloudActivityPicker", "acceptButton"));
        // An open invitation offers accepting but no deleting. After the answer the two buttons
        // have changed places, which is how the journey recognises the new list.
        QVERIFY(!inside("cloudActivityPicker", "deleteButton"));
        STEP(m_journey->click(inside("cloudActivityPicker", "acceptButton")));
        // The list comes again from the server: the invitation is answered.
        SEEN(inside("cloudActivityPicker", "deleteButton") && !inside("cloudActivityPicker", "acceptButton"));
        // Checks the server's own copy, so a change on the screen alone would not do.
        QCOMPARE(m_server->invitations(Token).constFirst().status, QStringLiteral("ACCEPTED"));
        m_journey->picture(QStringLiteral("cloud-invitation-accepted"));

        // The project comes with the next pass, among the joined projects.
        QVERIFY2(QTest::qWaitFor([&] {
                     return !m_journey->rows().projectName(QStringLiteral("P-GARDEN")).isEmpty();
                 }, PassWaitMs),
                 qPrintable(report()));
        // A second wait, as the library row follows the stored project. Kept apart, the two tell
        // whether the project failed to arrive or failed to show.
        QVERIFY2(QTest::qWaitFor([&] {
                     return LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Community Garden"));
                 }, PassWaitMs),
                 qPrintable(report()));
        QCOMPARE(m_journey->rows().projectName(QStringLiteral("P-GARDEN")), QStringLiteral("Community Garden"));
    }

private:
    InMemorySecretStore m_secrets;
    // Null until startServer() has run; a new call replaces the server and ends the former one.
    std::unique_ptr<TestCloudServer> m_server;
    // Set by startWithPrivateServer() and null in journeys that do not use it.
    std::unique_ptr<TestCloudServer> m_privateServer;
    // The timer and the list below are handed to answerDialog(), which goes on using them after it
    // has returned. As members they outlast the journey's function.
    QTimer m_dialogAnswer;
    QStringList m_answered;
};

JOURNEY_MAIN(TestCloudAccountJourneys)
#include "tst_cloudaccountjourneys.moc"
