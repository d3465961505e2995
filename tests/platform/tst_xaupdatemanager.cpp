#include "localhttpserver.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xaupdatemanager.h"

#include <QDesktopServices>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Records the pages the program would open in the browser.
class PageRecorder : public QObject
{
    Q_OBJECT

public:
    PageRecorder()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~PageRecorder() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> pages;

public slots:
    void open(const QUrl &url) { pages << url; }
};
} // namespace

class TestXAUpdateManager : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QSettings().clear();
        QCoreApplication::setApplicationVersion(QStringLiteral("4.0.6"));
        QVERIFY(m_server.isListening() || m_server.start());
        PreferenceStore::setValue(QStringLiteral("webServiceBaseURL"), m_server.baseAddress());
    }

    void versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << "4.0.7" << true;
        QTest::newRow("same") << "4.0.6" << false;
        QTest::newRow("older") << "4.0.5" << false;
        QTest::newRow("minor") << "4.1.0" << true;
        QTest::newRow("major") << "5.0.0" << true;
        QTest::newRow("two-digit part") << "4.0.10" << true;
        QTest::newRow("two parts") << "4.1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("words") << "x.y.z" << false;
    }
    void versions()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(XAUpdateManager::isNewer(version, QStringLiteral("4.0.6")), newer);
    }

    void replyTags()
    {
        const auto both = XAUpdateManager::parseReply(QStringLiteral("<release=4.0.7><beta=4.1.0>"));
        QCOMPARE(both.release, QStringLiteral("4.0.7"));
        QCOMPARE(both.beta, QStringLiteral("4.1.0"));
        QCOMPARE(XAUpdateManager::parseReply(QStringLiteral("<release=1.0.0><release=2.0.0>")).release,
                 QStringLiteral("2.0.0"));
        QVERIFY(XAUpdateManager::parseReply(QStringLiteral("<html><body>Not found</body></html>")).release.isEmpty());
    }

    void frequency_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("due");
        const QDate today(2026, 3, 10);
        QTest::newRow("manually") << 0 << QVariant() << today << false;
        QTest::newRow("never checked") << 1 << QVariant() << today << true;
        QTest::newRow("daily, today") << 1 << QVariant(today) << today << false;
        QTest::newRow("daily, yesterday") << 1 << QVariant(today.addDays(-1)) << today << true;
        QTest::newRow("weekly, six days") << 2 << QVariant(today.addDays(-6)) << today << false;
        QTest::newRow("weekly, seven days") << 2 << QVariant(today.addDays(-7)) << today << true;
        QTest::newRow("monthly, 31 January, 27 February") << 3 << QVariant(QDate(2026, 1, 31)) << QDate(2026, 2, 27)
                                                          << false;
        QTest::newRow("monthly, 31 January, 28 February") << 3 << QVariant(QDate(2026, 1, 31)) << QDate(2026, 2, 28)
                                                          << true;
        QTest::newRow("not a date") << 2 << QVariant(QStringLiteral("soon")) << today << true;
        QTest::newRow("unknown frequency") << 9 << QVariant(today) << today << true;
    }
    void frequency()
    {
        QFETCH(int, frequency);
        QFETCH(QVariant, last);
        QFETCH(QDate, today);
        QFETCH(bool, due);
        QCOMPARE(XAUpdateManager::isCheckDue(frequency, last, today), due);
    }

    void checkOnTheService_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("override");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("heading"); // empty: nothing shown
        QTest::addColumn<QString>("opened");  // path of the page opened, empty for none
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("completed");
        QTest::newRow("newer, download") << 200 << QByteArray("<release=4.0.7>") << false << 1
                                         << "Newer release available" << "/download.php" << true << 1;
        QTest::newRow("newer with beta, info") << 200 << QByteArray("<release=5.0.0><beta=5.1.0>") << false << 2
                                               << "Newer release available" << "/blog" << true << 1;
        QTest::newRow("newer release only, info") << 200 << QByteArray("<release=5.0.0><beta=4.0.1>") << false << 2
                                                  << "Newer release available" << "/quorvanewin.php" << true << 1;
        QTest::newRow("same, asked") << 200 << QByteArray("<release=4.0.6><beta=4.1.0>") << true << 0
                                     << "Latest release installed" << "" << true << 1;
        QTest::newRow("same, on its own") << 200 << QByteArray("<release=4.0.6>") << false << 0 << "" << "" << true
                                          << 0;
        QTest::newRow("HTML error page, asked") << 404 << QByteArray("<html><body>Not here</body></html>") << true
                                                << 0 << "Update Check Failed" << "" << false << 1;
        QTest::newRow("page without tags") << 200 << QByteArray("<html><body>Maintenance</body></html>") << false
                                           << 0 << "" << "" << false << 1;
        QTest::newRow("eight characters") << 200 << QByteArray("<releas>") << false << 0 << "" << "" << false << 1;
    }
    void checkOnTheService()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, override);
        QFETCH(int, answer);
        QFETCH(QString, heading);
        QFETCH(QString, opened);
        QFETCH(bool, stored);
        QFETCH(int, completed);
        m_server.reply(status, body);
        FakeDialogPresenter dialogs;
        dialogs.answers << answer;
        PageRecorder pages;
        XAUpdateManager manager;
        QSignalSpy done(&manager, &XAUpdateManager::updateCheckCompleted);
        const int before = m_server.requests().size();

        manager.checkForUpdate(override);
        QTRY_COMPARE(m_server.requests().size(), before + 1);
        QTest::qWait(100);
        QTRY_COMPARE(done.count(), completed);

        QCOMPARE(m_server.requests().last().requestLine,
                 QByteArray("GET /cloud/check/latestversion.php?PLATFORM=WINDOWS HTTP/1.1"));
        QCOMPARE(dialogs.askedTexts.size(), heading.isEmpty() ? 0 : 1);
        if (!heading.isEmpty())
            QCOMPARE(dialogs.askedTitles.first(), QStringLiteral("Quorvane Update Check"));
        QCOMPARE(pages.pages.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(pages.pages.first().path(), opened);
        QCOMPARE(PreferenceStore::contains(QStringLiteral("lastUpdateCheck")), stored);
        QCOMPARE(PreferenceStore::contains(QStringLiteral("lastUpdateCheckDate")), stored);
        if (stored)
            QCOMPARE(PreferenceStore::value(QStringLiteral("lastUpdateCheckDate")).toDate(), QDate::currentDate());
    }

    void noReplyStoresNothing()
    {
        m_server.closeWithoutReply();
        FakeDialogPresenter dialogs;
        XAUpdateManager manager;
        QSignalSpy done(&manager, &XAUpdateManager::updateCheckCompleted);
        manager.checkForUpdate(true);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(dialogs.askedTexts.size(), 1);
        QVERIFY(!PreferenceStore::contains(QStringLiteral("lastUpdateCheck")));
        m_server.reply(200, QByteArray());
    }

    void automaticCheckFollowsTheFrequency()
    {
        m_server.reply(200, QByteArray("<release=4.0.6>"));
        XAUpdateManager manager;
        const int before = m_server.requests().size();
        PreferenceStore::setValue(QStringLiteral("updateCheckFrequency"), 2);
        PreferenceStore::setValue(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate().addDays(-6));
        manager.autocheckForUpdates();
        QTest::qWait(300);
        QCOMPARE(m_server.requests().size(), before);
        PreferenceStore::setValue(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate().addDays(-7));
        manager.autocheckForUpdates();
        QTRY_COMPARE(m_server.requests().size(), before + 1);
    }

private:
    LocalHttpServer m_server;
};

QUORVANE_TEST_MAIN(TestXAUpdateManager)
#include "tst_xaupdatemanager.moc"
