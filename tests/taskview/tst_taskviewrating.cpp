/*
 * Tests when the offer to rate the program appears, what a rating sends and what stays stored
 * afterwards. The decision rests on preferences, which the tests write directly before they ask
 * the offer. For sending, the preferences point to a small HTTP server in the same process, which
 * records the request and answers with a chosen status, while a fake dialog supplies the form's
 * input. Preferences outlive a single test, so cleanup removes the keys used here.
 */
#include "fakedialogs.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "partscene.h"
#include "productidentity.h"
#include "ratingoffer.h"
#include "testenvironment.h"

#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {
// A test that stores a further preference must add its key here, or the value carries over into
// the next test.
const char *const RatingKeys[] = {"rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter",
                                  "lastOpenedVersion", "ratingServiceHost", "ratingServiceUseSSL", "UUID"};
// Holds characters with a meaning in a query string. Sent unencoded, the "&" would end the REVIEW
// item after "Fast " and start another one, and the comparison of the items would fail.
const QString Review = QStringLiteral("Fast & simple = +1 from me");
const QString ReplyTo = QStringLiteral("ann@example.org");
} // namespace

// A rating service on 127.0.0.1 that answers every request with one status
// and keeps the request lines it got.
class RatingService : public QObject
{
    Q_OBJECT

public:
    explicit RatingService(int status)
        : m_status(status)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &RatingService::answer);
    }

    // No port is given, so the system picks a free one. host() is therefore meaningful only after
    // listen() has succeeded.
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    // The first line of each request, such as "GET /path?query HTTP/1.1", without its line end.
    QList<QByteArray> requests;
    QList<QByteArray> hosts;

private:
    void answer()
    {
        // Several connections may be waiting when the signal arrives, so the loop takes them until
        // none is left.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // With the socket as context object, the connection ends with the socket, and the
            // lambda can't run on a deleted one.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_buffer += socket->readAll();
                // TCP may deliver the request in pieces. Until the blank line that ends the
                // headers has arrived, the pieces gather in m_buffer, which all connections share,
                // so requests are expected one after another.
                if (!m_buffer.contains("\r\n\r\n"))
                    return;
                const QList<QByteArray> lines = m_buffer.split('\n');
                requests << lines.first().trimmed();
                for (const QByteArray &line : lines)
                    if (line.toLower().startsWith("host:"))
                        hosts << line.mid(5).trimmed();
                m_buffer.clear();
                // The body reports a failure even with status 200, so the two rows of the sending
                // test differ in the status alone.
                const QByteArray body = R"({"success":false,"message":"","error":"down"})";
                socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // Closes after the written answer has gone out. The socket is then released
                // through deleteLater, since deleting it inside its own signal isn't allowed.
                socket->disconnectFromHost();
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    QByteArray m_buffer;
    int m_status;
};

// The rating offer alone over the stand-in scene: when the library shows
// it, the form, the request to the rating service and the stored state.
class TestTaskViewRating : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build));
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.6.0"));
    }

    void init()
    {
        m_scene = std::make_unique<PartScene>();
        // The offer works on the scene's access object, so it's created after the scene and, in
        // cleanup(), destroyed before it.
        m_offer = std::make_unique<RatingOffer>(m_scene->access);
    }

    void cleanup()
    {
        m_offer.reset();
        m_scene.reset();
        for (const char *key : RatingKeys)
            PreferenceStore::remove(QString::fromLatin1(key));
        SceneWarnings::verifyNone();
    }

    void offerFollowsOpeningsAndAnswers_data()
    {
        QTest::addColumn<int>("openings");
        // An invalid QVariant means that the key isn't stored at all, which is a different case
        // from a stored false.
        QTest::addColumn<QVariant>("disabled");
        QTest::addColumn<QString>("ratedVersion");
        QTest::addColumn<bool>("offered");
        const QString current = ProductIdentity::shortVersionString();
        // The rows place the threshold between two and three openings. Nine openings don't help
        // once this version is answered, while an answer for an older version no longer counts,
        // and a matching version without the disabled flag doesn't block the offer.
        QTest::newRow("opened twice") << 2 << QVariant() << "" << false;
        QTest::newRow("opened three times") << 3 << QVariant() << "" << true;
        QTest::newRow("answered for this version") << 9 << QVariant(true) << current << false;
        QTest::newRow("answered for an older version") << 3 << QVariant(true) << "Quorvane 3.9" << true;
        QTest::newRow("new version opened twice") << 2 << QVariant(true) << "Quorvane 3.9" << false;
        QTest::newRow("not disabled") << 3 << QVariant(false) << current << true;
    }

    void offerFollowsOpeningsAndAnswers()
    {
        QFETCH(int, openings);
        QFETCH(QVariant, disabled);
        QFETCH(QString, ratedVersion);
        QFETCH(bool, offered);
        PreferenceStore::setValue(QStringLiteral("currentVersionOpenCounter"), openings);
        if (disabled.isValid())
            PreferenceStore::setValue(QStringLiteral("rateMeDisabled"), disabled);
        PreferenceStore::setValue(QStringLiteral("lastRatedVersion"), ratedVersion);
        QCOMPARE(m_offer->featureCheckForRateMe(), offered);
    }

    void clearingBringsTheOfferBackLater()
    {
        RatingOffer &offer = *m_offer;
        // Five openings are enough for an offer, so the refusal that follows comes from disabling
        // and not from the counter.
        PreferenceStore::setValue(QStringLiteral("currentVersionOpenCounter"), 5);
        offer.disableRateMeForCurrentVersion();
        QVERIFY(!offer.featureCheckForRateMe());
        // The reload reaches the scene with a delay, so the test waits for it.
        QTRY_VERIFY(calls().contains(QStringLiteral("reloadRating")));

        offer.clearRatingData();
        for (const char *key : {"rateMeDisabled", "lastRatedVersion", "currentVersionOpenCounter"})
            QVERIFY2(!PreferenceStore::contains(QString::fromLatin1(key)), key);
        // Clearing removes the opening counter too. The offer therefore stays away until the
        // counter has reached three again.
        QVERIFY(!offer.featureCheckForRateMe());
        PreferenceStore::setValue(QStringLiteral("currentVersionOpenCounter"), 3);
        QVERIFY(offer.featureCheckForRateMe());
    }

    void sentRatingReachesTheServiceAndHidesTheOffer_data()
    {
        QTest::addColumn<int>("status");
        // Both rows share all expectations: a failing service hides the offer just as an accepting
        // one does.
        QTest::newRow("service accepts") << 200;
        QTest::newRow("service fails") << 500;
    }

    void sentRatingReachesTheServiceAndHidesTheOffer()
    {
        QFETCH(int, status);
        RatingService service(status);
        // Must precede useService(), which stores the port that listen() obtained.
        QVERIFY(service.listen());
        useService(service);
        PreferenceStore::setValue(QStringLiteral("UUID"), QStringLiteral("{8e1c-uuid}"));
        PreferenceStore::setValue(QStringLiteral("currentVersionOpenCounter"), 3);
        FakeDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Confirm;
        // Differs on purpose from the 5 passed to rateCurrentVersion(): RATING=4 in the request
        // shows that the form's value is sent, not the preselected one.
        dialogs.ratingAnswer.rating = QStringLiteral("4");
        dialogs.ratingAnswer.review = Review;
        dialogs.ratingAnswer.replyTo = ReplyTo;

        // Begins before the rating starts, so the check for private text covers the sending as
        // well as the answer.
        LogCapture log;
        m_offer->rateCurrentVersion(5);
        QTRY_COMPARE(service.requests.size(), 1);
        QCOMPARE(dialogs.offeredRatings, QList<int>{5});
        QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Rate ") + ProductIdentity::shortVersionString()});

        // The request line splits into method, target and protocol. This works because spaces
        // inside the target are percent-encoded; a raw one would cut the address short.
        const QList<QByteArray> request = service.requests.first().split(' ');
        QCOMPARE(request.value(0), QByteArray("GET"));
        const QUrl url(QString::fromLatin1(request.value(1)));
        QCOMPARE(url.path(), QStringLiteral("/skarnel4/review/process.php"));
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        const QList<QPair<QString, QString>> expected = {
            {"ACTION", "RATING"},
            {"PRODUCT", QCoreApplication::applicationName()},
            {"VERSION", "4.0.6.0"},
            {"ARCH", QSysInfo::currentCpuArchitecture()},
            {"PLATFORM", QSysInfo::productType()},
            {"PLATFORMVERSION", QSysInfo::productVersion()},
            {"UUID", "{8e1c-uuid}"},
            {"RATING", "4"},
            {"REPLYTO", ReplyTo},
            {"REVIEW", Review},
        };
        // Comparing whole lists also fixes the order of the items and fails on an additional one.
        QCOMPARE(items, expected);
        QCOMPARE(service.hosts, QList<QByteArray>{service.host().toLatin1()});

        QTRY_VERIFY(calls().contains(QStringLiteral("reloadRating")));
        QVERIFY(!m_offer->featureCheckForRateMe());
        QCOMPARE(PreferenceStore::stringValue(QStringLiteral("lastRatedVersion")),
                 ProductIdentity::shortVersionString());
        // The answer arrives and is read; the review and address stay out of the log.
        QTRY_VERIFY(log.text().contains(QLatin1String("NETWORK SIGNUP REPLY")));
        QVERIFY(!log.text().contains(ReplyTo));
        // One plain word is searched instead of the whole review, because encoding changes the
        // spaces and symbols but leaves "Fast" readable.
        QVERIFY(!log.text().contains(QLatin1String("Fast")));
    }

    void cancelStoresNothing()
    {
        RatingService service(200);
        QVERIFY(service.listen());
        useService(service);
        PreferenceStore::setValue(QStringLiteral("currentVersionOpenCounter"), 3);
        FakeDialogPresenter dialogs;
        dialogs.answers << DialogPresenter::Cancel;
        m_offer->rateCurrentVersion(3);
        QTRY_COMPARE(dialogs.offeredRatings, QList<int>{3});
        // A request that must not come can't be waited for, so this gives a mistaken one 200 ms to
        // arrive.
        QTest::qWait(200);
        QVERIFY(service.requests.isEmpty());
        QVERIFY(!PreferenceStore::contains(QStringLiteral("rateMeDisabled")));
        QVERIFY(!PreferenceStore::contains(QStringLiteral("lastRatedVersion")));
        // With three openings and no stored answer, the offer remains due after cancelling.
        QVERIFY(m_offer->featureCheckForRateMe());
    }

private:
    // Call it after listen(), since the stored host includes the port. SSL is switched off because
    // RatingService speaks plain HTTP.
    static void useService(const RatingService &service)
    {
        PreferenceStore::setValue(QStringLiteral("ratingServiceHost"), service.host());
        PreferenceStore::setValue(QStringLiteral("ratingServiceUseSSL"), false);
    }

    QStringList calls() const { return m_scene->calls(); }

    std::unique_ptr<PartScene> m_scene;
    std::unique_ptr<RatingOffer> m_offer;
};

QUORVANE_TEST_MAIN(TestTaskViewRating)
#include "tst_taskviewrating.moc"
