/*
 * Clicks and types through the edition scene's about pages and cloud login, and compares what the
 * screen shows with the local database, the preference and secret stores and the requests a local
 * test server received. A cloud test first calls startWithServer(), which must run before logIn(),
 * and logIn() leaves the focus in the password field, where submitPassword() goes on typing.
 * Dialog answers from the login and the logout gather in one shared list, so the expected counts
 * depend on the order of the steps. Where the application should start with certain data, the test
 * writes the rows first and then restarts the journey.
 */
#include "../taskmodel/taskfixture.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "productidentity.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "secretstore.h"
#include "testcloudserver.h"

#include <QQuickItem>
#include <QSqlQuery>

namespace {
const QString EditionScene = QStringLiteral("edition");
const QString Email = QStringLiteral("ann@example.org");
const QString Password = QStringLiteral("garden-path");
const QString Token = QStringLiteral("token-ann");
const QString JoinedProject = QStringLiteral("P-CLUB");
const QString JoinedTitle = QStringLiteral("Club rota");
const QString AccountProject = QStringLiteral("P-ALLOTMENT");
const QString AccountTitle = QStringLiteral("Allotment");

// Looks the connection up by name at each call, so no test has to hold a database handle across a
// restart.
QSqlDatabase masterDatabase()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
}

// The changes waiting to go to the cloud.
int backlogRows()
{
    QSqlQuery count(masterDatabase());
    // A failed query gives -1 rather than 0, so a check for an empty backlog can't pass just
    // because the table couldn't be read.
    return count.exec(QStringLiteral("select count(*) from aisyncdispatch")) && count.next() ? count.value(0).toInt() : -1;
}
} // namespace

// A developer opens the edition's panels (--main-scene edition) from its
// settings menu: the about pages, and the cloud login, which logs in
// against a cloud server of our own on 127.0.0.1 so that the deck's header
// says so.
class TestEditionPanelJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installed before any journey starts, so that what the login stores lands in m_secrets,
        // where the tests read the token back.
        SecretStore::install(&m_secrets);
        TestCloudServer::trustCertificate(true);
    }

    // The installed store is a member of this object, so the pointer is taken out before the
    // object goes.
    void cleanupTestCase() { SecretStore::install(nullptr); }

    void aboutOpensFromTheSettingsMenu()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        THEN(chooseSetting("ABOUT"));
        QQuickItem *about = part("aboutZanwickOverlay_");
        // Both halves matter: the about panel has to be up and the settings menu it was opened
        // from has to be gone.
        SEEN(about->isVisible() && !part("settingsOverlay_")->isVisible());
        SEEN(m_journey->screen().text(ProductIdentity::fullVersionString()));
        m_journey->picture(QStringLiteral("edition-about"));
        STEP(m_journey->click(shownPart(about, "nextButton")));
        SEEN(m_journey->screen().text(QStringLiteral("Device Details")));
        STEP(m_journey->click(shownPart(about, "doneButton")));
        SEEN(!about->isVisible());
        // Opened again, it starts on its first page.
        THEN(chooseSetting("ABOUT"));
        SEEN(about->isVisible() && m_journey->screen().text(ProductIdentity::fullVersionString()));
        QVERIFY(m_journey->allWell());
    }

    void cloudLoginFromTheSettingsMenuShowsInTheDeck()
    {
        THEN(startWithServer());
        STEP(m_journey->click(part("menu_button_")));
        SEEN(m_journey->screen().text(QStringLiteral("Not logged in")));
        // The second click puts the deck away again, so that the same button opens it afresh after
        // the login.
        STEP(m_journey->click(part("menu_button_")));

        // Five characters are too few for the panel, which turns the password down by itself; the
        // empty request list below shows that the server was never asked.
        THEN(logIn(QStringLiteral("short")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->screen().text(QStringLiteral("Password not valid.")));
        QVERIFY(m_server->requests().isEmpty());
        // Selects the refused text so that the next typing replaces it. Without this the field
        // would hold "short" and the right password run together.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        THEN(submitPassword(QStringLiteral("Merge")));
        // The token belongs in the secret store, while the e-mail is an ordinary preference.
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), Token);
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("prefPrivateCloudEmail")), Email);
        m_journey->picture(QStringLiteral("edition-logged-in"));
        // The connection is reloaded for the account: the merge sends the local lists.
        SEEN(m_server->hasRecord(QStringLiteral("aiprojects"), QString(ReservedUID::Inbox)));

        QQuickItem *login = part("skarnel2LoginOverlay_");
        STEP(m_journey->click(shownPart(login, "overlayClose_")));
        SEEN(!login->isVisible());
        STEP(m_journey->click(part("menu_button_")));
        SEEN(m_journey->screen().text(QStringLiteral("Logged in")));
        // All texts on screen are joined into one string, so a token or password showing anywhere,
        // even inside a longer text, fails the check.
        const QString shown = m_journey->screen().texts().join(QLatin1Char(' '));
        QVERIFY(!shown.contains(Token) && !shown.contains(Password));
        m_journey->picture(QStringLiteral("edition-deck-logged-in"));
        QVERIFY(m_journey->allWell());

        // Still logged in at the next start, with a project another account
        // shares with this one and a change waiting for the cloud.
        QVERIFY(TaskFixture::insertProject(masterDatabase(), JoinedProject, JoinedTitle));
        QVERIFY(TaskFixture::exec(masterDatabase(), QStringLiteral("update aiprojects set informonprogress = ? where uid = ?"),
                                  {QStringLiteral("db-owner"), JoinedProject}));
        STEP(m_journey->restart());
        // Added only after the restart, so that the waiting change isn't there yet for the start
        // itself to deal with.
        QVERIFY(TaskFixture::exec(masterDatabase(),
                                  QStringLiteral("insert into aisyncdispatch (action, tablename, uid) values (?, ?, ?)"),
                                  {QStringLiteral("UPDATE"), QStringLiteral("aiprojects"), JoinedProject}));
        STEP(m_journey->click(part("menu_button_")));
        SEEN(m_journey->screen().text(QStringLiteral("Logged in")));
        STEP(m_journey->click(part("menu_button_")));

        // The logout clears what the main window's does: the shared project
        // and, logged out without sending it, the waiting change go.
        THEN(chooseSetting("SKARNEL2LOGIN"));
        // The answer is set up before the click that brings up the dialog.
        answerDialog(m_dialogAnswer, QStringLiteral("Logout from Cloud"), QStringLiteral("Log Out Anyway"), &m_answered);
        STEP(m_journey->click(shownPart(part("skarnel2LoginOverlay_"), "loginButtonRect")));
        // Two answers by now: "Merge" at the login made one, this logout adds the second.
        SEEN(m_answered.size() == 2);
        SEEN(m_journey->screen().text(QStringLiteral("LOG IN")));
        SEEN(m_journey->rows().projectName(JoinedProject).isEmpty());
        QCOMPARE(backlogRows(), 0);
        STEP(m_journey->click(shownPart(part("skarnel2LoginOverlay_"), "overlayClose_")));
        STEP(m_journey->click(part("menu_button_")));
        SEEN(m_journey->screen().text(QStringLiteral("Not logged in")));
        QVERIFY(m_journey->allWell());
    }

    // A wrong password: the panel says why and is ready again, twice over,
    // and nothing is kept.
    void cloudLoginWithAWrongPasswordSaysWhyEachTime()
    {
        THEN(startWithServer());
        THEN(logIn(QStringLiteral("not-the-path")));
        QQuickItem *login = part("skarnel2LoginOverlay_");
        const QString failed = QStringLiteral("Login failed. Please verify your login credentials.");
        // The password stays in the field, so a click alone tries again. Requests add up over the
        // passes: one after the first, two after the second.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            STEP(m_journey->click(shownPart(login, "loginButtonRect")));
            SEEN(m_server->requestsTo(QStringLiteral("/loginuser.php")).size() == attempt);
            SEEN(m_journey->screen().text(failed));
            SEEN(!shownPart(login, "progressInputEmailTextField"));
            // The message has to go before the next pass, or the second attempt could be satisfied
            // by the text left from the first.
            SEEN(!m_journey->screen().text(failed));
        }
        QVERIFY(!PreferenceStore::contains(QStringLiteral("prefPrivateCloudToken")));
        SEEN(m_journey->screen().text(QStringLiteral("LOG IN")) && !m_journey->screen().text(QStringLiteral("LOG OUT")));
        QVERIFY(m_answered.isEmpty());
        QVERIFY(m_journey->allWell());
    }

    // "Replace" at the login empties the local lists for the account's.
    void cloudLoginReplacingTheLocalTasksEmptiesThem()
    {
        THEN(startWithServer());
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
        TaskFixture::Task task;
        task.uid = QStringLiteral("T-LOCAL");
        task.name = QStringLiteral("Water the roses");
        task.project = QString(ReservedUID::Inbox);
        QVERIFY(TaskFixture::insertTask(db, task));
        // The task was written behind the running application's back; after the restart it shows
        // in the scene, which proves there is something for "Replace" to remove.
        STEP(m_journey->restart());
        SEEN(editionNode(task.name));

        // A project of the account, from another device.
        m_server->addChange(QStringLiteral("aiprojects"), AccountProject, QStringLiteral("INSERT"),
                            QStringLiteral("DESKTOP/other"),
                            {{QStringLiteral("uid"), AccountProject},
                             {QStringLiteral("name"), AccountTitle},
                             {QStringLiteral("type"), QStringLiteral("P")}});

        // With no password given, logIn() types none and leaves the empty field focused for
        // submitPassword().
        THEN(logIn(QString()));
        THEN(submitPassword(QStringLiteral("Replace")));
        // Gone from the scene and, in the next check, from the stored rows too, since hiding the
        // task alone wouldn't be enough.
        SEEN(!editionNode(task.name));
        SEEN(!m_journey->rows().task(task.uid).exists());
        QCOMPARE(m_secrets.readSecret(QStringLiteral("prefPrivateCloudToken")), Token);
        // The connection is reloaded for the account: its lists come at once
        // and show in the deck.
        SEEN(m_journey->rows().projectName(AccountProject) == AccountTitle);
        STEP(m_journey->click(shownPart(part("skarnel2LoginOverlay_"), "overlayClose_")));
        STEP(m_journey->click(part("menu_button_")));
        SEEN(m_journey->screen().text(AccountTitle));
        QVERIFY(m_journey->allWell());
    }

private:
    void startWithServer()
    {
        // A new server for each call, so its list of requests starts out empty and the tests can
        // compare exact counts.
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addUser(Email, Password, Token);
        m_server->addAccount(Token, QString());
        Journey::markReturningUser();
        // The address is known once the server has started, and it has to be in the preferences
        // before the journey starts below.
        PreferenceStore::setValue(QStringLiteral("cloudAccountHost"), m_server->address());
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
    }

    // The login panel from the settings menu, the e-mail and a password typed.
    void logIn(const QString &password)
    {
        THEN(chooseSetting("SKARNEL2LOGIN"));
        QQuickItem *login = part("skarnel2LoginOverlay_");
        SEEN(login->isVisible() && m_journey->screen().text(QStringLiteral("LOG IN")));
        STEP(m_journey->click(shownPart(login, "inputEmailTextField")));
        STEP(m_journey->type(Email));
        // Tab moves from the e-mail to the password field, and the focus stays there when this
        // helper returns.
        STEP(m_journey->press(QStringLiteral("Tab")));
        if (!password.isEmpty())
            STEP(m_journey->type(password));
    }

    // The right password typed over the field's text, the login's question answered.
    void submitPassword(const QString &answer)
    {
        // Types at the current focus and clears nothing, so the caller must leave the password
        // field focused and either empty or with its text selected.
        STEP(m_journey->type(Password));
        answerDialog(m_dialogAnswer, QStringLiteral("Cloud Login Successful"), answer, &m_answered);
        STEP(m_journey->click(shownPart(part("skarnel2LoginOverlay_"), "loginButtonRect")));
        // Exactly one answer is expected, so this login's question has to be the first dialog
        // answered in the test.
        SEEN(m_answered.size() == 1);
        SEEN(m_journey->screen().text(QStringLiteral("LOGGED IN")) && m_journey->screen().text(QStringLiteral("LOG OUT")));
    }

    // The title bar's settings button, then the menu's entry of that id.
    void chooseSetting(const char *actionId)
    {
        STEP(m_journey->click(part("top_settings_button_")));
        QQuickItem *menu = part("settingsOverlay_");
        SEEN(menu->isVisible());
        // Menu entries are named by a fixed prefix and the id: "ABOUT" looks for
        // "settingsItem_ABOUT".
        STEP(m_journey->click(shownPart(menu, QByteArray("settingsItem_") + actionId)));
    }

    // Gives null for a missing parent, a missing item and a hidden one alike, so a negated call
    // reads as "not on show". An item inside a hidden panel counts as hidden too, because
    // isVisible() takes the parents into account.
    static QQuickItem *shownPart(QQuickItem *inside, const QByteArray &name)
    {
        QQuickItem *found = inside ? descendantNamed(inside, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // The about test starts no server, so the pointer may be null here.
        const QStringList paths = m_server ? m_server->requestPaths() : QStringList();
        // The three texts go into one arg() call, which fills all places in a single pass; a "%2"
        // that happened to be on screen would not be taken for a placeholder.
        return QStringLiteral("shown: %1\ncloud requests: %2\ndialogs answered: %3")
            .arg(m_journey->screen().texts().join(QStringLiteral(" | ")), paths.join(QLatin1Char(' ')),
                 m_answered.join(QStringLiteral("; ")));
    }

    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
    QTimer m_dialogAnswer;
    // Grows with each dialog answered and isn't emptied by the helpers here.
    QStringList m_answered;
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below it.
JOURNEY_MAIN(TestEditionPanelJourneys)
#include "tst_editionpaneljourneys.moc"
