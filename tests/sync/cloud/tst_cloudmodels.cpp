/*
 * Exercises two list models that get their rows in different ways. The member model reads and
 * writes the local database, so its tests insert rows, edit through the model and then look at the
 * tables. The invitation model is filled by replies from the test cloud, so its tests wait on
 * signals and row counts before they compare. Each invitation test prepares the server first, then
 * configures the client, and builds the model last.
 */
#include "cloudtestsupport.h"
#include "invitationmodel.h"
#include "json.h"
#include "membermodel.h"
#include "secretstore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
constexpr int ReplyWaitMs = 5000;

// Inserts one accepted member. A failing QVERIFY in here returns from this helper only, so the
// calling test runs on, though it is already marked as failed. Leaving out the last argument
// passes an invalid QVariant as the deleted flag.
void addMember(const QString &uid, const QString &accessType, const QString &accessUID, const QString &name,
               const QString &email, const QVariant &deleted = QVariant())
{
    QVERIFY(CloudTest::insertRow(QStringLiteral("aisyncmembers"),
                                 {{QStringLiteral("uid"), uid},
                                  {QStringLiteral("accesstype"), accessType},
                                  {QStringLiteral("accessuid"), accessUID},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("email"), email},
                                  {QStringLiteral("status"), QStringLiteral("ACCEPTED")},
                                  {QStringLiteral("deleted_flag"), deleted}}));
}

// Gives the display text of column 0 in row order, so that one comparison covers content, count
// and sorting.
QStringList names(const QAbstractItemModel &model)
{
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data(Qt::DisplayRole).toString();
    return shown;
}
} // namespace

// The member model on both backends, and the invitation model against the
// test cloud.
class TestCloudModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestCloudServer::trustCertificate(true);
        // The store is handed over as a pointer to a member of this object, so it is taken out
        // again in cleanupTestCase, before the object goes away.
        SecretStore::install(&m_secrets);
    }
    void cleanupTestCase() { SecretStore::install(nullptr); }

    void cleanup()
    {
        // The client goes before the server it is connected to. The models are locals of the tests
        // and are already gone by now.
        m_client.reset();
        m_server.reset();
        TestDatabase::closeMaster();
        QSettings().clear();
    }

    void membersLoadAppendAndRemove_data() { TestDatabase::addBackendRows(); }

    void membersLoadAppendAndRemove()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        // Inserted as Cleo, Ann, Bo, so that the expected order Ann, Bo, Cleo can't come from the
        // order of insertion.
        addMember(QStringLiteral("M-C"), QStringLiteral("PROJECT;1"), QStringLiteral("P-1"), QStringLiteral("Cleo"),
                  QStringLiteral("cleo@example.org"));
        addMember(QStringLiteral("M-A"), QStringLiteral("PROJECT"), QStringLiteral("P-1"), QStringLiteral("Ann"),
                  QStringLiteral("Ann@Example.org"));
        addMember(QStringLiteral("M-B"), QStringLiteral("PROJECT;0"), QStringLiteral("P-1"), QStringLiteral("Bo"),
                  QStringLiteral("bo@example.org"));
        // The three rows from here on must stay out of the project list, each for its own reason:
        // a deleted flag, another project, and an access type for contexts under the same uid.
        addMember(QStringLiteral("M-GONE"), QStringLiteral("PROJECT;0"), QStringLiteral("P-1"), QStringLiteral("Gone"),
                  QStringLiteral("gone@example.org"), 1);
        addMember(QStringLiteral("M-OTHER"), QStringLiteral("PROJECT;0"), QStringLiteral("P-2"), QStringLiteral("Other"),
                  QStringLiteral("other@example.org"));
        addMember(QStringLiteral("M-CTX"), QStringLiteral("CONTEXT;0"), QStringLiteral("P-1"), QStringLiteral("Ctx"),
                  QStringLiteral("ctx@example.org"));

        MemberModel model(TestDatabase::master(), QStringLiteral("P-1"), MemberModel::ProjectMembers);
        QCOMPARE(names(model), (QStringList{"Ann", "Bo", "Cleo"}));
        // The stored access type holds two parts split by a semicolon: "PROJECT;1" reads as type
        // PROJECT and member type 1. Ann's row has no semicolon, so her member type is empty.
        QCOMPARE(model.index(0, 0).data(MemberModel::AccessTypeRole).toString(), QStringLiteral("PROJECT"));
        QCOMPARE(model.index(0, 0).data(MemberModel::MemberTypeRole).toString(), QString());
        QCOMPARE(model.index(2, 0).data(MemberModel::MemberTypeRole).toString(), QStringLiteral("1"));
        MemberModel contexts(TestDatabase::master(), QStringLiteral("P-1"), MemberModel::ContextMembers);
        QCOMPARE(names(contexts), QStringList{"Ctx"});

        QVERIFY(model.isEmailMemberOfProject(QStringLiteral("P-1"), QStringLiteral("ann@EXAMPLE.ORG")));
        QVERIFY(!model.isEmailMemberOfProject(QStringLiteral("P-1"), QStringLiteral("gone@example.org")));
        QVERIFY(!model.isEmailMemberOfProject(QStringLiteral("P-2"), QStringLiteral("ann@example.org")));
        QVERIFY(!model.isEmailMemberOfProject(QStringLiteral("P-1"), QStringLiteral("ctx@example.org")));

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const QString uid = model.appendRowAsSibling(QModelIndex(), QStringLiteral("P-1"), QStringLiteral("Dee"),
                                                     QStringLiteral("dee@example.org"), false, 1);
        QCOMPARE(inserted.count(), 1);
        // The arguments of rowsInserted are parent, first and last. With three rows loaded, the
        // new one gets index 3.
        QCOMPARE(inserted.value(0).value(1).toInt(), 3);
        QCOMPARE(model.rowCount(), 4);
        // An appended row reads as a loaded one does.
        QCOMPARE(model.index(3, MemberModel::AccessTypeColumn).data(Qt::EditRole).toString(), QStringLiteral("PROJECT"));
        // The database keeps the combined form, built from the project type and the 1 passed as
        // the last argument, while the model shows the type alone.
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("accesstype")).toString(),
                 QStringLiteral("PROJECT;1"));
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("status")).toString(),
                 QStringLiteral("UNVERIFIED"));
        // The append must also leave exactly one INSERT entry in the sync log.
        QVERIFY(SqlRunner::value(TestDatabase::master(),
                                 SqlStatement(QStringLiteral("select count(*) from aisynclog where uid=? and changetype=?"),
                                              {uid, QStringLiteral("INSERT")}))
                    .toInt()
                == 1);

        // Removal by uid changes the answers of the email lookup at once but leaves the model's
        // rows alone.
        QVERIFY(model.removeRow(QStringLiteral("M-A")));
        QCOMPARE(model.rowCount(), 4); // the rows stay until the model is built again
        QVERIFY(!model.isEmailMemberOfProject(QStringLiteral("P-1"), QStringLiteral("ann@example.org")));
        // A member that is not there is not removed.
        QVERIFY(!model.removeRow(QStringLiteral("M-NONE")));
        // Row 0 is still Ann's, whose member was removed above. Removing it takes the count from 4
        // to 3, and a rebuilt model shows that nobody else was lost.
        QVERIFY(model.removeRows(0, 1));
        QCOMPARE(model.rowCount(), 3);
        MemberModel rebuilt(TestDatabase::master(), QStringLiteral("P-1"), MemberModel::ProjectMembers);
        QCOMPARE(names(rebuilt), (QStringList{"Bo", "Cleo", "Dee"}));
    }

    void memberEdits_data() { TestDatabase::addBackendRows(); }

    void memberEdits()
    {
        QFETCH(QString, backend);
        QUORVANE_REQUIRE_BACKEND(backend);
        QVERIFY(TestDatabase::openFreshMaster(backend));
        addMember(QStringLiteral("M-A"), QStringLiteral("PROJECT;0"), QStringLiteral("P-1"), QStringLiteral("Ann"),
                  QStringLiteral("ann@example.org"));
        MemberModel model(TestDatabase::master(), QStringLiteral("P-1"), MemberModel::ProjectMembers);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // Only the part after the semicolon changes: "PROJECT;0" becomes "PROJECT;1", and the type
        // in front has to survive.
        QVERIFY(model.setData(model.index(0, MemberModel::MemberTypeColumn), QStringLiteral("1")));
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), QStringLiteral("M-A"), QStringLiteral("accesstype")).toString(),
                 QStringLiteral("PROJECT;1"));
        // The value is set with a trailing exclamation mark, but the status role gives it back
        // without one.
        QVERIFY(model.setData(model.index(0, MemberModel::StatusColumn), QStringLiteral("ACCEPTED!")));
        // Two edits, one dataChanged signal each.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(model.index(0, 0).data(MemberModel::StatusRole).toString(), QStringLiteral("ACCEPTED"));
    }

    void invitationListAndAnswers_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("answered") << false;
        QTest::newRow("refused answer") << true;
    }

    void invitationListAndAnswers()
    {
        QFETCH(bool, refused);
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addAccount(Token, Member);
        // Both invitations belong to the same project and differ in uid and name, so the test can
        // tell whether the right one was answered.
        for (const QString &uid : {QStringLiteral("M-1"), QStringLiteral("M-2")})
            m_server->addInvitation(Token, {QStringLiteral("owner@example.org"), QStringLiteral("Garden ") + uid,
                                            QStringLiteral("me@example.org"), QStringLiteral("UNVERIFIED"),
                                            QStringLiteral("P-G"), QString(), uid, {}});
        if (refused)
            m_server->failScript(QStringLiteral("/invitation/process.php"), TestCloudServer::Failure::SuccessFalse);
        CloudTest::configureClient(*m_server, Token, Member);
        m_client = std::make_unique<XAPrivateCloudSyncController>();
        // No explicit call asks for the list: building the client and the model is enough to fetch
        // it. The rows arrive with the reply, hence the wait.
        InvitationModel model(m_client.get());
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, ReplyWaitMs);
        QCOMPARE(model.index(1, 0).data(InvitationModel::MemberUIDRole).toString(), QStringLiteral("M-2"));
        QCOMPARE(model.index(0, 0).data(InvitationModel::MemberTypeRole).toString(), QStringLiteral("-1"));
        QCOMPARE(model.index(1, 0).data(InvitationModel::MemberTypeRole).toString(), QStringLiteral("-1"));

        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // The answer is only known once the server replies, so the call returns false and the row
        // stays. The view changes through the model reset that follows.
        QVERIFY(!model.declineRow(QStringLiteral("M-2"), QString()));
        QCOMPARE(model.rowCount(), 2);
        QVERIFY(reset.wait(ReplyWaitMs));
        // Waits again after the reset, since the list may still be on its way at that moment.
        QTRY_COMPARE_WITH_TIMEOUT(model.rowCount(), 2, ReplyWaitMs);
        // The status must come from what the server recorded, not from what the user chose: a
        // refused answer leaves the invitation UNVERIFIED.
        QCOMPARE(model.index(1, 0).data(InvitationModel::StatusRole).toString(),
                 refused ? QStringLiteral("UNVERIFIED") : QStringLiteral("DECLINED"));
        const TestCloudServer::Request answer = m_server->requestsTo(QStringLiteral("/invitation/process.php")).constFirst();
        QCOMPARE(answer.query.queryItemValue(QStringLiteral("ACTION")), QStringLiteral("PROCESS"));
        // The body must match the encoder's text exactly, with the null database name sent as an
        // empty string.
        QCOMPARE(QString::fromUtf8(answer.body),
                 Json::encode({{QStringLiteral("actionType"), QStringLiteral("DECLINE")},
                               {QStringLiteral("actionUID"), QStringLiteral("M-2")},
                               {QStringLiteral("actionDBName"), QString()}}));
        // indexOf gives -1 for a missing key, which would also pass this comparison. The next line
        // makes sure that the key is there.
        QVERIFY(answer.body.indexOf("actionDBName") < answer.body.indexOf("actionType"));
        QVERIFY(answer.body.contains("\"actionDBName\": \"\""));
    }

    void invitationListRefusedAddsNothing()
    {
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        // The reply carries a list although it reports failure, so a client that skipped the
        // success flag would show one row.
        m_server->answerScript(QStringLiteral("/invitationlist.php"), QByteArrayLiteral(R"({"success": false, "list": [{"name": "x"}]})"));
        CloudTest::configureClient(*m_server, Token, Member);
        m_client = std::make_unique<XAPrivateCloudSyncController>();
        // The spy is set up before the model, so an update signal can't slip past it.
        QSignalSpy updated(m_client.get(), &XAPrivateCloudSyncController::invitationListUpdated);
        InvitationModel model(m_client.get());
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requests().size(), 1, ReplyWaitMs);
        // The server having seen the request doesn't mean that the client has handled the reply.
        // As nothing is expected to happen, there is no signal to wait for, only a pause.
        QTest::qWait(100);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(model.rowCount(), 0);
        // A model without a client has nobody to send the answer, so accepting must fail cleanly
        // instead of using the null pointer.
        InvitationModel withoutClient(nullptr);
        QVERIFY(!withoutClient.acceptRow(QStringLiteral("M-1"), QStringLiteral("db")));
    }

private:
    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_client;
};

QUORVANE_TEST_MAIN(TestCloudModels)
#include "tst_cloudmodels.moc"
