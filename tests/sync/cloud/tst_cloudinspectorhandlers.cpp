#include "aicloudinspectorhandlers.h"
#include "preferencestore.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

// The cloud pop-overs' handlers answer every request and never show a token.
class TestCloudInspectorHandlers : public QObject
{
    Q_OBJECT

private slots:
    void accountRequestsAnswerWithAMessage_data()
    {
        QTest::addColumn<int>("request");
        QTest::newRow("login") << 0;
        QTest::newRow("sign up") << 1;
        QTest::newRow("logout") << 2;
        QTest::newRow("task by mail") << 3;
    }

    void accountRequestsAnswerWithAMessage()
    {
        QFETCH(int, request);
        AICloudLoginInspectorHandler handler;
        QSignalSpy message(&handler, &AICloudLoginInspectorHandler::baseLoginMessageChanged);
        const QString password = QStringLiteral("s3cret-Pass");
        switch (request) {
        case 0:
            handler.loginButtonPressed(QStringLiteral("me@example.org"), password);
            break;
        case 1:
            handler.signupButtonPressed(QStringLiteral("me@example.org"), password);
            break;
        case 2:
            handler.logoutButtonPressed();
            break;
        default:
            handler.retrieveTaskByMailAddressButtonPressed(QStringLiteral("me@example.org"), password);
        }
        QCOMPARE(message.count(), 1);
        QVERIFY(!handler.baseLoginMessage().isEmpty());
        QVERIFY(!handler.baseLoginMessage().contains(password));
    }

    void tokenNeverReachesTheScene()
    {
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudToken"), QStringLiteral("token-123"));
        PreferenceStore::setValue(QStringLiteral("prefPrivateCloudEmail"), QStringLiteral("me@example.org"));
        AICloudLoginInspectorHandler handler;
        QCOMPARE(handler.property("baseToken").toString(), QString());
        QCOMPARE(handler.property("baseEmail").toString(), QStringLiteral("me@example.org"));
    }

    void optionsOpenTheSyncSettings()
    {
        AICloudLoginInspectorHandler handler;
        QSignalSpy settings(&handler, &AICloudLoginInspectorHandler::showPrivateSyncSettingsRequested);
        handler.optionsButtonPressed();
        QCOMPARE(settings.count(), 1);
    }

    void sharingAndInvitationsShowTheLoggedOutPage()
    {
        AICloudShareInspectorHandler share;
        QSignalSpy sharePage(&share, &AICloudShareInspectorHandler::pickerShowPage);
        share.refreshForProject();
        QCOMPARE(sharePage.value(0).value(0).toString(), QStringLiteral("NOT-LOGGED-IN"));
        QVERIFY(!share.memberModel());

        AICloudActivityInspectorHandler activity;
        QSignalSpy activityPage(&activity, &AICloudActivityInspectorHandler::pickerShowPage);
        QVERIFY(QMetaObject::invokeMethod(&activity, "setInvitationModelNeedsRefresh"));
        QCOMPARE(activityPage.value(0).value(0).toString(), QStringLiteral("NOT-LOGGED-IN"));
        QVERIFY(!activity.invitationModel());
    }
};

QUORVANE_TEST_MAIN(TestCloudInspectorHandlers)
#include "tst_cloudinspectorhandlers.moc"
