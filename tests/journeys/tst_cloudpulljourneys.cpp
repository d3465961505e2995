#include "aiactionmapwidget.h"
#include "cloudtestsupport.h"
#include "journeytest.h"
#include "secretstore.h"
#include "syncrows.h"
#include "testcloudserver.h"
#include "xaprivatecloudsynccontroller.h"

#include <QQuickItem>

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
        THEN(renameWhileAPullComesIn(RowEditor));
    }

    // The same with the name typed in the inspector's title.
    void aPullOfAnotherTaskLeavesTheInspectorTitleAlone()
    {
        THEN(renameWhileAPullComesIn(InspectorTitle));
    }

    // The other device renamed the task being renamed here: the Return asks
    // which name stays, as for a note changed elsewhere, and the typed one
    // replaces the other when the user says so.
    void aPullOfTheTaskBeingRenamedAsksWhichNameStays()
    {
        THEN(startTypingWithTwoTasksInTheCloud(RowEditor));
        const QString phone = QStringLiteral("kiwi from the phone");
        THEN(pullRename(m_kiwiUID, phone));
        QVERIFY2(typedSoFar() == Half, qPrintable(report()));
        QCOMPARE(m_journey->rows().task(m_kiwiUID).name, phone);

        STEP(m_journey->type(QStringLiteral("y")));
        QString asked;
        answerDialog(m_dialogAnswer, QStringLiteral("Name Changed Elsewhere"), QStringLiteral("Replace It"),
                     &m_answered, [&] {
                         const QString text = QStringLiteral("This task was renamed elsewhere to \"%1\" while you "
                                                             "were renaming it here. Replace that name with the one "
                                                             "you typed, or keep the name as it is stored now (what "
                                                             "you typed here is then dropped)?")
                                                  .arg(phone);
                         asked = m_journey->windowShowing(text) ? text : QString();
                         m_journey->screenPicture(QStringLiteral("cloud-pull-name-changed-elsewhere"));
                     });
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_answered.size() == 1);
        QVERIFY2(!asked.isEmpty(), "the question does not name the stored name");
        THEN(wholeNameStoredAndSentOnce());
        // Asked once: the question taking the editor's focus asks nothing more.
        QCOMPARE(m_answered.size(), 1);
    }

private:
    enum Editor { RowEditor, InspectorTitle };
    const QString Half = QStringLiteral("kiwi renamed slowl");
    const QString Whole = QStringLiteral("kiwi renamed slowly");

    QString typedSoFar() const
    {
        QQuickItem *field = m_journey->screen().focusedTextField();
        return field ? field->property("text").toString() : QString();
    }

    // Two tasks in the cloud, "kiwi" and "apple", and half a new name typed
    // over the first's in the editor asked for.
    void startTypingWithTwoTasksInTheCloud(Editor editor)
    {
        Journey::markReturningUser();
        m_server = CloudTest::startServerFor(Token, Member);
        QVERIFY(m_server);
        STEP(m_journey->start());

        const QString kiwi = QStringLiteral("kiwi");
        const QString apple = QStringLiteral("apple");
        THEN(addTaskWithButton(kiwi));
        THEN(addTaskWithButton(apple));
        m_kiwiUID = m_journey->screen().task(kiwi).uid;
        m_appleUID = m_journey->screen().task(apple).uid;
        QVERIFY(!m_kiwiUID.isEmpty() && !m_appleUID.isEmpty());
        SEEN(cloudName(m_kiwiUID) == kiwi && cloudName(m_appleUID) == apple);
        m_server->clearRequests();

        THEN(selectTask(kiwi));
        if (editor == RowEditor) {
            STEP(m_journey->press(QStringLiteral("F2")));
        } else {
            STEP(m_journey->click(inspectorPart("itemTitleInput")));
            SEEN(inspector()->property("isEditing").toBool());
        }
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(Half));
        SEEN(typedSoFar() == Half);
    }

    // Another device's new name of the task comes with the cloud client's
    // next turn, asked for now.
    void pullRename(const QString &uid, const QString &name)
    {
        QVariantMap record = m_server->record(QStringLiteral("aiitems"), uid);
        record.insert(QStringLiteral("name"), name);
        m_server->addChange(QStringLiteral("aiitems"), uid, QStringLiteral("UPDATE"), OtherDevice, record);
        m_journey->controller()->findChild<XAPrivateCloudSyncController *>()->checkCloudForUpdates();
        QVERIFY2(QTest::qWaitFor([&] { return m_journey->rows().task(uid).name == name; }, PullWithinMs),
                 qPrintable(report()));
    }

    // The whole name typed is stored and went to the cloud in one record;
    // the renamed task is still selected.
    void wholeNameStoredAndSentOnce()
    {
        SEEN(m_journey->rows().task(m_kiwiUID).name == Whole);
        SEEN(cloudName(m_kiwiUID) == Whole);
        const QList<QVariantMap> pushed = pushedRecordsOf(m_kiwiUID);
        QCOMPARE(pushed.size(), 1);
        QCOMPARE(pushed.first().value(QStringLiteral("name")).toString(), Whole);
        SEEN(m_journey->screen().task(Whole).isShown());
        QCOMPARE(m_journey->controller()->mapWidget()->currentUID(), m_kiwiUID);
        QVERIFY(m_journey->allWell());
    }

    void renameWhileAPullComesIn(Editor editor)
    {
        THEN(startTypingWithTwoTasksInTheCloud(editor));
        const QString applePulled = QStringLiteral("apple from the phone");
        THEN(pullRename(m_appleUID, applePulled));

        // The editor is still the one typed in, with what was typed, and
        // nothing of it is stored.
        QVERIFY2(typedSoFar() == Half, qPrintable(report()));
        QCOMPARE(m_journey->rows().task(m_kiwiUID).name, QStringLiteral("kiwi"));
        QCOMPARE(m_journey->controller()->mapWidget()->currentUID(), m_kiwiUID);
        m_journey->picture(QStringLiteral("cloud-pull-while-renaming"));

        STEP(m_journey->type(QStringLiteral("y")));
        STEP(m_journey->press(QStringLiteral("Return")));
        THEN(wholeNameStoredAndSentOnce());
        // The list shows the other task's new name once the edit is done.
        SEEN(m_journey->screen().task(applePulled).isShown());
    }

    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
    QString m_kiwiUID;
    QString m_appleUID;
    QTimer m_dialogAnswer;
    QStringList m_answered;
};

JOURNEY_MAIN(TestCloudPullJourneys)
#include "tst_cloudpulljourneys.moc"
