/*
 * Drives one logout per data row, from a device in step with the test cloud to the state left
 * behind on both sides. Each run builds a server, a fresh database, a controller and a task model,
 * optionally queues one rename while offline, and then presses the logout button with a prepared
 * answer. Afterwards it compares the question asked, the login token, the cloud's record and the
 * local rows. The setup must come before the rename, and the answer must be queued before the
 * button is pressed.
 */
#include "actionmodel.h"
#include "aicloudinspectorhandlers.h"
#include "cloudtestsupport.h"
#include "fakedialogs.h"
#include "preferencestore.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>

namespace {
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
const QString Owner = QStringLiteral("owner-1");
const QString OwnTask = QStringLiteral("t-own");
const QString JoinedProject = QStringLiteral("p-joined");
const QString JoinedTask = QStringLiteral("t-joined");
const QString StoredName = QStringLiteral("As the cloud has it");
const QString Renamed = QStringLiteral("Renamed while away");

// The change that waits when the user logs out.
enum class Waiting { None, OwnTask, JoinedTask };
// The answer to the logout question.
enum class Choice { SendFirst, LogOutAnyway, Cancel };
} // namespace
// QTest::addColumn and QFETCH carry the enums in a QVariant, which needs them declared as
// metatypes. The macro specializes a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Waiting)
Q_DECLARE_METATYPE(Choice)

// The logout of the cloud pop-over against the test cloud: what it asks,
// what it sends first, and what it takes from this device.
class TestCloudLogout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestCloudServer::trustCertificate(true); }
    void cleanup()
    {
        // Torn down in reverse order of construction: the model was given a pointer to the
        // controller, and the controller talks to the server. The database closes last, when none
        // of them is left to use it.
        m_model.reset();
        m_controller.reset();
        m_server.reset();
        TestDatabase::closeMaster();
    }

    void logoutSaysWhatWaitsAndWhatLeaves_data();
    void logoutSaysWhatWaitsAndWhatLeaves();

private:
    void startLoggedInWithAJoinedProject();

    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    std::unique_ptr<ActionModel> m_model;
    // FakeOnlineState gets the address of this flag, so the test can take the controller offline
    // and back without calling it.
    bool m_online = true;
};

// The account holds the user's own task and a project another member
// shares with it; this device has both, as last pulled.
void TestCloudLogout::startLoggedInWithAJoinedProject()
{
    // Settings outlive a data row. Clearing them first keeps the login and the last sync ID of the
    // previous row out of this one.
    QSettings().clear();
    m_server = std::make_unique<TestCloudServer>(true);
    QVERIFY(m_server->start());
    m_server->addAccount(Token, Member);
    CloudTest::configureClient(*m_server, Token, Member);
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    const QVariantMap project{{"uid", JoinedProject}, {"name", "Garden club"}, {"informonprogress", "owner-db"}};
    const QVariantMap own{{"uid", OwnTask}, {"name", StoredName}, {"aiprojects_uid", "GLOBAL INBOX"}};
    const QVariantMap joined{{"uid", JoinedTask}, {"name", StoredName}, {"aiprojects_uid", JoinedProject}};
    // The same three records go into the local database and into the cloud's change list, so
    // neither side has news for the other at the start.
    QVERIFY(CloudTest::insertRow("aiprojects", project));
    QVERIFY(CloudTest::insertRow("aiitems", own));
    QVERIFY(CloudTest::insertRow("aiitems", joined));
    m_server->addChange("aiitems", OwnTask, "INSERT", Member, own);
    m_server->addChange("aiprojects", JoinedProject, "INSERT", Owner, project, -1, "owner-db");
    // The ID of the last change added is stored as the last one synced, which makes all three
    // changes count as already pulled.
    const qint64 last = m_server->addChange("aiitems", JoinedTask, "INSERT", Owner, joined, -1, "owner-db");
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), last);
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
    m_model = CloudTest::inboxModel(m_controller.get());
}

void TestCloudLogout::logoutSaysWhatWaitsAndWhatLeaves_data()
{
    QTest::addColumn<Waiting>("waiting");
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<bool>("cloudAnswers");
    QTest::addColumn<bool>("loggedOut");
    QTest::addColumn<bool>("sent");
    // Three waiting states times three choices give nine rows, and the unanswered cloud below adds
    // a tenth.
    const QList<QPair<const char *, Waiting>> waitings = {
        {"nothing waits", Waiting::None}, {"own task waits", Waiting::OwnTask}, {"shared task waits", Waiting::JoinedTask}};
    for (const auto &waiting : waitings) {
        const bool something = waiting.second != Waiting::None;
        // With nothing waiting there is nothing to send first: the question has no such button.
        QTest::addRow("%s, send first", waiting.first)
            << waiting.second << Choice::SendFirst << true << something << something;
        QTest::addRow("%s, log out anyway", waiting.first)
            << waiting.second << Choice::LogOutAnyway << true << true << false;
        QTest::addRow("%s, cancel", waiting.first) << waiting.second << Choice::Cancel << true << false << false;
    }
    // If the cloud gives no answer, sending first must end with the user still logged in and the
    // change still queued.
    QTest::newRow("own task waits, send first, the cloud does not answer")
        << Waiting::OwnTask << Choice::SendFirst << false << false << false;
}

void TestCloudLogout::logoutSaysWhatWaitsAndWhatLeaves()
{
    QFETCH(Waiting, waiting);
    QFETCH(Choice, choice);
    QFETCH(bool, cloudAnswers);
    QFETCH(bool, loggedOut);
    QFETCH(bool, sent);
    startLoggedInWithAJoinedProject();
    // With nothing waiting this falls back to the own task, which then serves as the record that
    // must keep its stored name in the cloud.
    const QString changed = waiting == Waiting::JoinedTask ? JoinedTask : OwnTask;
    // Renamed while the cloud could not be reached: the change waits.
    if (waiting != Waiting::None) {
        // The flag has to be down before the edit and stay down through the pause, so that a send
        // started by the edit meets an offline state and the change stays in the backlog.
        m_online = false;
        QVERIFY(m_model->setValueForUID(changed, QStringLiteral("name"), Renamed));
        QTest::qWait(300);
        m_online = true;
    }
    // Kept for the end of the test, where staying logged in without sending must leave exactly
    // these rows.
    const QList<QStringList> backlog = CloudTest::dispatchRows();
    QCOMPARE(backlog.size(), waiting == Waiting::None ? 0 : 1);
    if (!cloudAnswers)
        m_server->failScript(QStringLiteral("/updatecheck.php"), TestCloudServer::Failure::NoReply);

    FakeDialogPresenter dialogs;
    AICloudLoginInspectorHandler handler;
    handler.setCloudSyncController(m_controller.get());
    // As the main window answers it.
    connect(&handler, &CloudPopOverHandler::reloadPrivateSyncConnectionRequested, m_controller.get(),
            &XAPrivateCloudSyncController::reloadForAccountChange);
    const bool something = waiting != Waiting::None;
    // The Confirm button changes its meaning: it is "Send First" when something waits and "Logout"
    // when nothing does. So SendFirst with a backlog and LogOutAnyway without one both map to
    // Confirm. SendFirst without a backlog maps to Info, whose label is then empty, and must not
    // log out.
    const int answer = choice == Choice::Cancel                    ? DialogPresenter::Cancel
                       : (choice == Choice::SendFirst) == something ? DialogPresenter::Confirm
                                                                    : DialogPresenter::Info;
    dialogs.answers.enqueue(answer);
    handler.logoutButtonPressed();

    // The question: what waits and what leaves, with the choices that fit.
    QCOMPARE(dialogs.askedTitles, QStringList{"Logout from Cloud"});
    const QString question = dialogs.askedTexts.value(0);
    // Only the joined project and its task are counted. The own task is not announced as leaving,
    // because it stays.
    QVERIFY2(question.contains(QStringLiteral("leave this computer: 1 project(s) with 1 task(s)")), qPrintable(question));
    QCOMPARE(question.contains(QStringLiteral("1 change(s) made here have not reached the Cloud yet")), something);
    QCOMPARE(dialogs.askedButtons.value(0), something ? QStringList({"Log Out Anyway", "Cancel", "Send First"})
                                                      : QStringList({QString(), "Cancel", "Logout"}));

    if (choice == Choice::SendFirst && something) {
        // Sending needs the event loop and can end in two ways: the token is cleared, or a message
        // appears. Waiting for either lets the failing row finish early; the comparisons below
        // decide which end was right.
        QTRY_VERIFY_WITH_TIMEOUT(handler.baseToken().isEmpty() || !dialogs.messageHeadings.isEmpty(), 10000);
    }
    QTest::qWait(300); // a logout's clean-up ends 200 ms later
    QCOMPARE(handler.baseToken().isEmpty(), loggedOut);
    QCOMPARE(dialogs.messageHeadings, (something && choice == Choice::SendFirst && !sent)
                                          ? QStringList{"Changes Not Sent"}
                                          : QStringList());
    // Sent changes reached the cloud, the shared one its owner's project.
    QCOMPARE(m_server->record("aiitems", changed).value("name").toString(), sent ? Renamed : StoredName);
    // A logout takes the waiting changes and the shared project with it;
    // staying keeps both.
    QCOMPARE(CloudTest::dispatchRows(), loggedOut ? QList<QStringList>() : backlog);
    // An invalid value means that the row is gone, since uid is filled in every row inserted
    // above.
    QCOMPARE(CloudTest::columnValue("aiprojects", JoinedProject, "uid").isValid(), !loggedOut);
    QCOMPARE(CloudTest::columnValue("aiitems", JoinedTask, "uid").isValid(), !loggedOut);
    // The own task survives every outcome, and with it the local rename, even if the user logged
    // out without sending it.
    QCOMPARE(CloudTest::columnValue("aiitems", OwnTask, "name").toString(),
             waiting == Waiting::OwnTask ? Renamed : StoredName);
}

QUORVANE_TEST_MAIN(TestCloudLogout)
#include "tst_cloudlogout.moc"
