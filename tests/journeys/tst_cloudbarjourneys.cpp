#include "cloudtestsupport.h"
#include "journeytest.h"
#include "secretstore.h"
#include "syncrows.h"
#include "testcloudserver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QToolTip>

namespace {
const QString Token = QStringLiteral("token-1");
const QString Member = QStringLiteral("member-1");
// Each answer of the cloud waits this long: long enough to read the count
// while a push is on its way.
constexpr int ReplyDelayMs = 2000;
} // namespace

// The private cloud as the action bar shows it, with the program's own cloud
// client talking to a cloud server on 127.0.0.1.
class TestCloudBarJourneys : public JourneyTest
{
    Q_OBJECT

private:
    QString report() const override
    {
        const QList<QQuickItem *> boxes = m_journey->window()->findChildren<QQuickItem *>(
            QStringLiteral("privateCloudStatusRect"));
        return QStringLiteral("shown: %1\ncloud requests: %2\nbox shown: %3 (of %4), push %5, pull %6, waiting rows %7")
            .arg(m_journey->screen().texts().join(QStringLiteral(" | ")))
            .arg(m_server ? m_server->requests().size() : -1)
            .arg(backlogShown())
            .arg(boxes.size())
            .arg(shownCount("privateCloudPushBacklog"), shownCount("privateCloudPullBacklog"))
            .arg(SyncRows::dispatch().size());
    }

    QQuickItem *barItem(const char *name) const
    {
        QQuickWindow *window = m_journey->window();
        return window ? window->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }

    bool backlogShown() const
    {
        const QQuickItem *box = barItem("privateCloudStatusRect");
        return box && box->isVisible();
    }

    QString shownCount(const char *name) const
    {
        const QQuickItem *count = barItem(name);
        return count ? count->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        // The cloud token is a secret; this display has no secret service.
        SecretStore::install(&m_secrets);
        TestCloudServer::trustCertificate(true);
    }

    void cleanupTestCase() { SecretStore::install(nullptr); }

    void waitingChangeShowsInTheBarUntilPushed()
    {
        Journey::markReturningUser();
        m_server = CloudTest::startServerFor(Token, Member);
        QVERIFY(m_server);
        m_server->setReplyDelay(ReplyDelayMs);

        STEP(m_journey->start());
        // Nothing waits to go: no box.
        QVERIFY2(!backlogShown(), qPrintable(report()));

        const QString title = QStringLiteral("Call the plumber");
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->screen().task(title).uid;
        QVERIFY(!uid.isEmpty());
        SEEN(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString() == title
             && SyncRows::dispatch().isEmpty() && !backlogShown());
        QVERIFY(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("completed_dt")).isNull());

        // Completing the task is a change that waits for the cloud's answer;
        // meanwhile the box counts what still waits to go.
        STEP(m_journey->click(m_journey->screen().task(title).checkbox));
        SEEN(backlogShown() && !SyncRows::dispatch().isEmpty()
             && shownCount("privateCloudPushBacklog") == QString::number(SyncRows::dispatch().size())
             && shownCount("privateCloudPullBacklog") == QLatin1String("0"));
        m_journey->picture(QStringLiteral("cloud-backlog"));

        // The completed pass hides the box, with the completion in the cloud.
        SEEN(!backlogShown());
        QVERIFY(SyncRows::dispatch().isEmpty());
        QCOMPARE(shownCount("privateCloudPushBacklog"), QStringLiteral("0"));
        QVERIFY(m_journey->rows().task(uid).isCompleted());
        QCOMPARE(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("completed_dt")).toString(),
                 m_journey->rows().task(uid).completed);
    }

    // While the cloud's server is down, the change the user makes waits and
    // the bar's cloud button is marked, its tool tip saying why.
    void aCloudServerThatIsDownIsMarkedInTheBar()
    {
        Journey::markReturningUser();
        m_server = CloudTest::startServerFor(Token, Member);
        QVERIFY(m_server);
        STEP(m_journey->start());
        QQuickItem *mark = barItem("cloudUnreachableMark");
        QVERIFY(mark);
        QVERIFY2(!mark->isVisible(), qPrintable(report()));

        m_server.reset();
        const QString title = QStringLiteral("Water the plants");
        THEN(addTaskWithButton(title));
        SEEN(mark->isVisible());
        QCOMPARE(barItem("privateCloudButton")->property("title").toString(),
                 QStringLiteral("Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers."));
        // The change waits to go.
        QVERIFY(!SyncRows::dispatch().isEmpty());
        m_journey->picture(QStringLiteral("cloud-unreachable"));

        // Resting on the button shows why; its pop-over says it under the account.
        const QString why = QStringLiteral("Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.");
        QQuickItem *button = barItem("privateCloudButton");
        const QPoint centre = button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        ON_WINDOW(m_journey->input().hover(centre));
        SEEN(QToolTip::isVisible() && QToolTip::text() == why);
        STEP(m_journey->click(button));
        QQuickItem *login = barItem("cloudLoginPicker");
        SEEN(login && login->isVisible() && barItem("serverUnreachableLine")->isVisible());
        QCOMPARE(barItem("serverUnreachableLine")->property("text").toString(), why);
        m_journey->picture(QStringLiteral("cloud-unreachable-pop-over"));
    }

    // Another device moved the task to the Trash in the cloud; this one's
    // list does not know yet when the user renames it. The rename is not
    // written into the task in the Trash, and the user is told.
    void aRenameOfATaskTrashedElsewhereIsTold()
    {
        Journey::markReturningUser();
        m_server = CloudTest::startServerFor(Token, Member);
        QVERIFY(m_server);
        STEP(m_journey->start());
        const QString title = QStringLiteral("Call the plumber");
        THEN(addTaskWithButton(title));
        const QString uid = m_journey->screen().task(title).uid;
        QVERIFY(!uid.isEmpty());
        SEEN(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString() == title
             && SyncRows::dispatch().isEmpty());

        // The cloud's change list does not show the other device's move yet.
        m_server->answerScript(QStringLiteral("/updatecheck.php"),
                               R"({"success": true, "updates": 0, "sharedupdates": 0})");
        QVariantMap trashed = m_server->record(QStringLiteral("aiitems"), uid);
        trashed.insert(QStringLiteral("deleted_flag"), 1);
        trashed.insert(QStringLiteral("deleted_dt"), QStringLiteral("2024-06-01 09:00:00 +0000"));
        m_server->addChange(QStringLiteral("aiitems"), uid, QStringLiteral("UPDATE"), QStringLiteral("DESKTOP/other"),
                            trashed);

        QString told;
        answerDialog(m_dialogAnswer, QStringLiteral("Moved to the Trash Elsewhere"), QStringLiteral("OK"), &m_answered,
                     [&] {
                         const QString text = QStringLiteral("\"%1\" was moved to the Trash elsewhere after this list "
                                                             "showed it. Your change was not saved; the list now "
                                                             "shows what is stored.")
                                                  .arg(title);
                         told = m_journey->windowShowing(text) ? text : QString();
                         m_journey->screenPicture(QStringLiteral("cloud-trashed-elsewhere"));
                     });
        for (const char *keys : {"Home", "F2", "ctrl+a"})
            STEP(m_journey->press(QString::fromLatin1(keys)));
        STEP(m_journey->type(QStringLiteral("Call the plumber at noon")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_answered.size() == 1);
        QVERIFY2(!told.isEmpty(), "the message does not name the task");
        SEEN(!m_journey->screen().task(title).isShown());
        QVERIFY(SyncRows::dispatch().isEmpty());
        QCOMPARE(m_journey->rows().task(uid).name, title);
        QVERIFY(m_journey->rows().task(uid).isDeleted());
        QCOMPARE(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("name")).toString(), title);
        QCOMPARE(m_server->record(QStringLiteral("aiitems"), uid).value(QStringLiteral("deleted_flag")).toInt(), 1);
    }

private:
    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
    QTimer m_dialogAnswer;
    QStringList m_answered;
};

JOURNEY_MAIN(TestCloudBarJourneys)
#include "tst_cloudbarjourneys.moc"
