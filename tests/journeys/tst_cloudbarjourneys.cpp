#include "cloudtestsupport.h"
#include "journeytest.h"
#include "secretstore.h"
#include "syncrows.h"
#include "testcloudserver.h"

#include <QQuickItem>
#include <QQuickWindow>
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
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addAccount(Token, Member);
        m_server->setReplyDelay(ReplyDelayMs);
        Journey::markReturningUser();
        CloudTest::configureClient(*m_server, Token, Member);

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
        m_server = std::make_unique<TestCloudServer>(true);
        QVERIFY(m_server->start());
        m_server->addAccount(Token, Member);
        Journey::markReturningUser();
        CloudTest::configureClient(*m_server, Token, Member);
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

private:
    InMemorySecretStore m_secrets;
    std::unique_ptr<TestCloudServer> m_server;
};

JOURNEY_MAIN(TestCloudBarJourneys)
#include "tst_cloudbarjourneys.moc"
