#include "aiactionmapwidget.h"
#include "cloudtestsupport.h"
#include "journeytest.h"
#include "secretstore.h"
#include "syncrows.h"
#include "testcloudserver.h"
#include "xaprivatecloudsynccontroller.h"

#include <QQuickItem>

#include <functional>

namespace {
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
// Another device of the account.
const QString OtherDevice = QStringLiteral("DESKTOP/other");
// The cloud client asks for changes this often on its own; the journey asks
// at once, and waits no longer than one more of its own turns.
constexpr int PullWithinMs = 2 * XAPrivateCloudSyncController::UpdateIntervalMs;
} // namespace

// A member types in the task view while the private cloud brings changes
// made on another device: the program's own cloud client and a cloud server
// on 127.0.0.1.
class TestCloudPullJourneys : public JourneyTest
{
    Q_OBJECT

private:
    QString report() const override
    {
        QQuickItem *field = m_journey->screen().focusedTextField();
        return QStringLiteral("shown: %1\ntyping in: %2\ncloud requests: %3\nwaiting rows %4")
            .arg(m_journey->screen().titles().join(QStringLiteral(" | ")),
                 field ? field->property("text").toString() : QStringLiteral("(no field)"),
                 m_server ? m_server->requestPaths().join(QStringLiteral(", ")) : QString())
            .arg(SyncRows::dispatch().size());
    }

    // The records sent to the cloud that name the task.
    QList<QVariantMap> pushedRecordsOf(const QString &uid) const
    {
        QList<QVariantMap> pushed;
        for (const TestCloudServer::Request &request : m_server->pushRequests()) {
            const QVariantMap body = CloudTest::parseJson(request.body);
            if (body.value(QStringLiteral("uid")).toString() == uid)
                pushed << body;
        }
        return pushed;
    }

    // What the cloud holds of the task, once nothing waits to go.
    QString cloudName(const QString &uid) const
    {
        if (!SyncRows::dispatch().isEmpty())
            return QString();
        return m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString();
    }

private slots:
    void initTestCase()
    {
        // The cloud token is a secret; this display has no secret service.
        SecretStore::install(&m_secrets);
        TestCloudServer::trustCertificate(true);
    }

    void cleanupTestCase() { SecretStore::install(nullptr); }

    // Half a new name typed in the row when another device's change of
    // another task comes in: the editor stays open with what was typed, the
    // rest and the Return go to it, and the whole name is stored and sent once.
    void aPullOfAnotherTaskLeavesTheRowEditorAlone()
    {
        THEN(renameWhileAPullComesIn([this] {
            for (const char *keys : {"F2", "ctrl+a"})
                STEP(m_journey->press(QString::fromLatin1(keys)));
        }));
    }

    // The same with the name typed in the inspector's title.
    void aPullOfAnotherTaskLeavesTheInspectorTitleAlone()
    {
        THEN(renameWhileAPullComesIn([this] {
            STEP(m_journey->click(inspectorPart("itemTitleInput")));
            SEEN(inspector()->property("isEditing").toBool());
            STEP(m_journey->press(QStringLiteral("ctrl+a")));
        }));
    }

private:
    // Two tasks in the cloud, the first selected and its name being typed
    // over (startRenaming opens the editor) when the other device's rename
    // of the second comes in.
    void renameWhileAPullComesIn(const std::function<void()> &startRenaming)
    {
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addAccount(Token, Member);
        Journey::markReturningUser();
        CloudTest::configureClient(*m_server, Token, Member);
        STEP(m_journey->start());

        const QString kiwi = QStringLiteral("kiwi");
        const QString apple = QStringLiteral("apple");
        THEN(addTaskWithButton(kiwi));
        THEN(addTaskWithButton(apple));
        const QString kiwiUID = m_journey->screen().task(kiwi).uid;
        const QString appleUID = m_journey->screen().task(apple).uid;
        QVERIFY(!kiwiUID.isEmpty() && !appleUID.isEmpty());
        SEEN(cloudName(kiwiUID) == kiwi && cloudName(appleUID) == apple);
        m_server->clearRequests();

        THEN(selectTask(kiwi));
        THEN(startRenaming());
        const QString half = QStringLiteral("kiwi renamed slowl");
        STEP(m_journey->type(half));
        SEEN(m_journey->screen().focusedTextField()
             && m_journey->screen().focusedTextField()->property("text").toString() == half);

        // The other device renamed the other task; the cloud client's turn comes.
        const QString applePulled = QStringLiteral("apple from the phone");
        QVariantMap record = m_server->record(QStringLiteral("aiitems"), appleUID);
        record.insert(QStringLiteral("name"), applePulled);
        m_server->addChange(QStringLiteral("aiitems"), appleUID, QStringLiteral("UPDATE"), OtherDevice, record);
        m_journey->controller()->findChild<XAPrivateCloudSyncController *>()->checkCloudForUpdates();
        QVERIFY2(QTest::qWaitFor([&] { return m_journey->rows().task(appleUID).name == applePulled; }, PullWithinMs),
                 qPrintable(report()));

        // The editor is still the one typed in, with what was typed, and
        // nothing of it is stored.
        QQuickItem *field = m_journey->screen().focusedTextField();
        QVERIFY2(field && field->property("text").toString() == half, qPrintable(report()));
        QCOMPARE(m_journey->rows().task(kiwiUID).name, kiwi);
        QCOMPARE(m_journey->controller()->mapWidget()->currentUID(), kiwiUID);
        m_journey->picture(QStringLiteral("cloud-pull-while-renaming"));

        STEP(m_journey->type(QStringLiteral("y")));
        STEP(m_journey->press(QStringLiteral("Return")));
        const QString whole = QStringLiteral("kiwi renamed slowly");
        SEEN(m_journey->rows().task(kiwiUID).name == whole);
        SEEN(cloudName(kiwiUID) == whole);
        const QList<QVariantMap> pushed = pushedRecordsOf(kiwiUID);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().value(QStringLiteral("name")).toString(), whole);
        // The list shows both names as stored, the renamed task still selected.
        SEEN(m_journey->screen().task(whole).isShown() && m_journey->screen().task(applePulled).isShown());
        QCOMPARE(m_journey->controller()->mapWidget()->currentUID(), kiwiUID);
        QVERIFY(m_journey->allWell());
    }

    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
};

JOURNEY_MAIN(TestCloudPullJourneys)
#include "tst_cloudpulljourneys.moc"
