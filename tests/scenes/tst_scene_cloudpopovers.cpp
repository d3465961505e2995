/*
 * Loads the login, share and invitations pop-overs straight from their QML files into one plain
 * window and checks their input rules, pages, rows and messages. Before each test, init starts the
 * ground, makes the handlers and names them in the engine's context; create then builds a form
 * there, and openSharePicker also ties it to the share handler. Tests set properties, call QML
 * functions by name or click, then read items by object name, the handler's model or the test
 * server. QML warnings are gathered along the way and fail the test in cleanup.
 */
#include "aicloudinspectorhandlers.h"
#include "cloudscenefixture.h"
#include "scenefixture.h"
#include "secretstore.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QTcpServer>

using namespace CloudScene;

namespace {
// The longest wait for a result that needs a round trip to the test server. The waits poll and end
// as soon as the result is there, so a high limit costs time only when a test fails.
constexpr int ReplyWaitMs = 5000;
// A picture address of the test's own: a text shown as rich text would fetch it.
const QString PictureTag = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">");

// The task view controller as the pop-overs call it: fonts, the scene's
// width for the pop-over's place, and the clipboard.
class CloudPopOverTaskView : public RecordingTaskView
{
    Q_OBJECT

public:
    // The same 400 as the width init gives the window, so a place worked out from it agrees with
    // the window the form really stands in.
    Q_INVOKABLE int rootObjectWidth() const { return 400; }
    Q_INVOKABLE void copyTextToClipboard(const QString &text) { copied << text; }

    QStringList copied;
};
} // namespace

// The three cloud pop-overs with their rows over the real handlers, the
// share and invitations handlers on a real database against the test cloud.
class TestSceneCloudPopOvers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set once for the whole run, before init starts the first server of a test.
        TestCloudServer::trustCertificate(true);
        SecretStore::install(&m_secrets);
        registerTaskViewSceneTypes();
    }
    // The installed store is a plain pointer to a member of this object, so it is taken back
    // before the object goes.
    void cleanupTestCase() { SecretStore::install(nullptr); }

    void init()
    {
        QVERIFY(m_ground.start());
        // Borrowed from the ground, which owns the server; the pointer is for use between init and
        // cleanup.
        m_server = m_ground.server.get();
        m_share = std::make_unique<AICloudShareInspectorHandler>();
        m_share->setModel(m_ground.taskModel.get());
        m_activity = std::make_unique<AICloudActivityInspectorHandler>();
        m_activity->setModel(m_ground.taskModel.get());
        m_engine = std::make_unique<QQmlEngine>();
        m_warnings.clear();
        // The warnings come while QML is being evaluated, in the middle of a test step, so they
        // are kept here and judged in cleanup. Without this a broken binding would be printed and
        // the test could still pass.
        connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                m_warnings << error.toString();
        });
        // The names must be in the context before create loads a form, since its bindings look
        // them up while it is built. The context takes no ownership of these objects.
        QQmlContext *context = m_engine->rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("QtHandler"), &m_taskView);
        context->setContextProperty(QStringLiteral("QtCloudShareHandler"), m_share.get());
        context->setContextProperty(QStringLiteral("QtCloudActivityHandler"), m_activity.get());
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(400, 520);
        m_window->show();
        // Visibility and mouse tests need a window that is really on show, so each test starts
        // after the window system has exposed it.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
        // Taken down from the inside out: the items before the window that shows them, the engine
        // after the items it made, and the handlers after the engine whose context still points at
        // them. The ground goes last, because the handlers work on its task model.
        m_picker.reset();
        m_extra.reset();
        m_window.reset();
        m_engine.reset();
        m_activity.reset();
        m_share.reset();
        m_ground.stop();
    }

    void loginChecks_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("e-mail of 5") << "" << "a@b.c" << "secret-1" << "Email not valid." << "";
        QTest::newRow("password of 5") << "" << "a@b.cd" << "12345" << "Password not valid." << "";
        QTest::newRow("6 and 6, blanks kept") << "" << " a@b.c" << "12345 " << "" << "login";
        // This token is not empty and still counts as logged out, so the press asks for a login.
        // The next row has another token and logs out, with both input fields empty and unchecked.
        QTest::newRow("deactivated is logged out") << "deactivated" << "ann@x.org" << "secret-1" << "" << "login";
        QTest::newRow("logged in logs out") << "SIGNED-IN" << "" << "" << "" << "logout";
    }

    void loginChecks()
    {
        QFETCH(QString, token);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, emitted);
        QQuickItem *login = create("PickerCloudLogin.qml");
        QVERIFY(login);
        login->setProperty("baseToken", token);
        // Connected by signature text because these signals are declared in QML and have no C++
        // member to point at.
        QSignalSpy logins(login, SIGNAL(loginButtonPressed(QString, QString)));
        QSignalSpy logouts(login, SIGNAL(logoutButtonPressed()));
        descendantNamed(login, QStringLiteral("inputEmailTextField"))->setProperty("text", email);
        descendantNamed(login, QStringLiteral("inputPasswordTextField"))->setProperty("text", password);
        QVERIFY(QMetaObject::invokeMethod(login, "loginPressed"));
        QQuickItem *alert = descendantNamed(login, QStringLiteral("inputAlertRect"));
        QCOMPARE(alert->isVisible(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(alert->property("text").toString(), message);
        QCOMPARE(logins.count(), emitted == QLatin1String("login") ? 1 : 0);
        QCOMPARE(logouts.count(), emitted == QLatin1String("logout") ? 1 : 0);
        // The arguments are compared with the raw input, so the blanks of the third row must
        // arrive untouched.
        if (logins.count())
            QCOMPARE(logins.value(0), (QVariantList{email, password}));
        // A pending login dims the button and runs the busy squares.
        QCOMPARE(descendantNamed(login, QStringLiteral("progressIndicatorForInput"))->isVisible(),
                 emitted == QLatin1String("login"));
    }

    void handlerMessageHidesAfterTheAlertTimer()
    {
        QQuickItem *login = create("PickerCloudLogin.qml");
        QQuickItem *alert = descendantNamed(login, QStringLiteral("inputAlertRect"));
        login->setProperty("baseLoginMessage", QStringLiteral("Signup successful. Please log in."));
        QVERIFY(alert->isVisible());
        // The numbers tell one timer from two. The first message has 33 letters and stays for
        // about 2000 ms; 1500 ms pass here and the wait below allows 1000 more. A timer started
        // anew by the second message would end no sooner than 3500 ms, past that limit of 2500,
        // and the test would fail.
        QTest::qWait(1500);
        login->setProperty("baseLoginMessage", QStringLiteral("Address retrieved."));
        QCOMPARE(alert->property("text").toString(), QStringLiteral("Address retrieved."));
        // The first message's timer ends both.
        QTRY_VERIFY_WITH_TIMEOUT(!alert->isVisible(), 1000);
        // The property is emptied along with the alert, so the same words set again later count as
        // a change.
        QCOMPARE(login->property("baseLoginMessage").toString(), QString());
    }

    // The handler's words are as long as they need to be: the strip holds
    // all of their lines, never drawing them over the buttons.
    void aMessageFitsItsStrip_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("short") << "Address retrieved." << 1.0;
        QTest::newRow("no reply") << "No reply on login request. Check your network connection and Proxy setup." << 1.0;
        QTest::newRow("no secret service, scale 2")
            << "Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token."
            << 2.0;
    }

    void aMessageFitsItsStrip()
    {
        QFETCH(QString, message);
        QFETCH(qreal, scale);
        QQuickItem *login = create("PickerCloudLogin.qml");
        login->setProperty("pixelScaleFactor", scale);
        // Replaces the size create gave the form. At scale 2 the form becomes 640 by 928, so the
        // text has the same room in proportion as at scale 1.
        login->setSize(QSizeF(320, 464) * scale);
        login->setProperty("baseLoginMessage", message);
        QQuickItem *alert = descendantNamed(login, QStringLiteral("inputAlertRect"));
        QQuickItem *text = descendantNamed(login, QStringLiteral("inputAlertRectText"));
        QVERIFY(alert->isVisible());
        QVERIFY2(text->property("contentHeight").toReal() <= alert->height(),
                 qPrintable(QStringLiteral("%1 px of text in a strip of %2 px")
                                .arg(text->property("contentHeight").toReal())
                                .arg(alert->height())));
        // A strip for one line is at most 20 pixels high at scale 1 and 40 at scale 2. It must
        // pass that height exactly when the text wraps, so a short message takes no extra room and
        // a long one is not squeezed.
        QCOMPARE(alert->height() > 20 * scale, text->property("lineCount").toInt() > 1);
        QVERIFY(alert->mapToItem(login, QPointF(0, 0)).y() > login->height() / 2);
        // On either page, clear of the buttons at its foot.
        const auto placeOf = [login](const QQuickItem *item) {
            return item->mapRectToItem(login, QRectF(0, 0, item->width(), item->height()));
        };
        for (const char *button : {"loginButtonRect", "signupButtonRect", "registerSignupButtonRect",
                                   "loginSignupButtonRect"})
            QVERIFY2(!placeOf(alert).intersects(placeOf(descendantNamed(login, QLatin1String(button)))), button);
        // Shown long enough to be read: two seconds, and a second more for every dozen letters past 40.
        const QObject *timer = login->findChild<QObject *>(QStringLiteral("inputAlertRectTimer"));
        QVERIFY(timer);
        const int interval = timer->property("interval").toInt();
        // The limit is 80 ms for each letter past 40. The "no reply" message has 73 letters, so it
        // must stay for at least 2000 + 80 * 33 = 4640 ms; the 18 letters of the short one leave
        // the plain 2000.
        QVERIFY2(interval >= 2000 + 80 * qMax(0, message.size() - 40), qPrintable(QString::number(interval)));
    }

    void pagesByName_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("shown");
        QTest::newRow("login") << "LOGIN" << 1;
        // An empty or unknown name must end on the login page, so a caller with a wrong name still
        // gets a usable form.
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("other") << "members" << 1;
        QTest::newRow("sign up") << "SIGNUP" << 2;
        QTest::newRow("task by mail") << "TASKBYMAIL" << 3;
    }

    void pagesByName()
    {
        QFETCH(QString, page);
        QFETCH(int, shown);
        QQuickItem *login = create("PickerCloudLogin.qml");
        QVERIFY(QMetaObject::invokeMethod(login, "showPage", Q_ARG(QVariant, page)));
        // All three pages are looked at, since showing the right one is not enough if another
        // stays visible beneath it.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(descendantNamed(login, QStringLiteral("page%1").arg(i))->isVisible(), i == shown);
    }

    void inviteChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::newRow("name of 2") << "Bo" << "bo@example.org" << "Name too short.";
        // The blank counts towards the 3 characters a name needs, so "Bo " passes where "Bo" does
        // not.
        QTest::newRow("name of 2 and a blank") << "Bo " << "bo@example.org" << "";
        QTest::newRow("e-mail of 5") << "Bea" << "b@x.y" << "Email not valid.";
        QTest::newRow("e-mail of 6") << "Bea" << "b@x.yz" << "";
        // Long enough at 7 characters, so this row and the next can fail only for the missing dot
        // or at sign.
        QTest::newRow("7 without a dot") << "Bea" << "bea@xyz" << "Email not valid.";
        QTest::newRow("7 without an at") << "Bea" << "bea.xyz" << "Email not valid.";
        QTest::newRow("self in other case") << "Ann" << "ANN@Example.org" << "Invitation to self.";
    }

    void inviteChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        // An invitation belongs to the handler's current project, so one is chosen before the form
        // is opened.
        m_share->setCurrentProjectUID(QString(ReservedUID::Inbox), 0);
        QQuickItem *share = openSharePicker();
        QVERIFY(QMetaObject::invokeMethod(share, "showPage", Q_ARG(QVariant, QStringLiteral("INVITE"))));
        QVERIFY(QMetaObject::invokeMethod(share, "memberTypePressed", Q_ARG(QVariant, 1)));
        descendantNamed(share, QStringLiteral("inputInviteNameTextField"))->setProperty("text", name);
        descendantNamed(share, QStringLiteral("inputInviteEmailTextField"))->setProperty("text", email);
        QVERIFY(QMetaObject::invokeMethod(share, "invitePressed"));
        QQuickItem *alert = descendantNamed(share, QStringLiteral("inputAlertRect"));
        QCOMPARE(alert->isVisible(), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(alert->property("text").toString(), message);
            // The refusal must come before anything is sent on: the handler's list is still empty.
            QCOMPARE(m_share->memberModel()->rowCount(), 0);
            return;
        }
        // Sent as typed, then the form is empty again on the member list.
        QCOMPARE(m_share->memberModel()->rowCount(), 1);
        QCOMPARE(m_share->memberModel()->index(0, 0).data(MemberModel::NameRole).toString(), name);
        // The type chosen above as a number leaves the form as text, becomes a number again in
        // forwardInvite and is read from the model as text.
        QCOMPARE(m_share->memberModel()->index(0, 0).data(MemberModel::MemberTypeRole).toString(), QStringLiteral("1"));
        QCOMPARE(descendantNamed(share, QStringLiteral("inputInviteNameTextField"))->property("text").toString(), QString());
        QCOMPARE(share->property("memberType").toInt(), 0);
        QVERIFY(descendantNamed(share, QStringLiteral("sharePage1"))->isVisible());

        // The same address again, in other case.
        QVERIFY(QMetaObject::invokeMethod(share, "showPage", Q_ARG(QVariant, QStringLiteral("INVITE"))));
        descendantNamed(share, QStringLiteral("inputInviteNameTextField"))->setProperty("text", name);
        descendantNamed(share, QStringLiteral("inputInviteEmailTextField"))->setProperty("text", email.toUpper());
        QVERIFY(QMetaObject::invokeMethod(share, "invitePressed"));
        QCOMPARE(alert->property("text").toString(), QStringLiteral("Already invited."));
    }

    void memberDeleteAsksFirst()
    {
        m_share->setCurrentProjectUID(QString(ReservedUID::Inbox), 0);
        m_share->inviteButtonPressed(QStringLiteral("Bea"), QStringLiteral("bea@example.org"), 0);
        m_share->inviteButtonPressed(QStringLiteral("Cy"), QStringLiteral("cy@example.org"), 1);
        QQuickItem *share = openSharePicker();
        // The rows are made by the scene after the model has them, so their number is waited for.
        // The model itself can be read at once, as further down.
        QTRY_COMPARE(shownNamed(share, QStringLiteral("memberName")).size(), 2);
        // The first row is current: only it offers Delete.
        QCOMPARE(shownNamed(share, QStringLiteral("deleteButton")).size(), 1);
        QCOMPARE(shownNamed(share, QStringLiteral("memberRoleText")).value(1)->property("text").toString(), QStringLiteral("PM"));
        QVERIFY(click(shownNamed(share, QStringLiteral("deleteButton")).value(0)));
        QCOMPARE(shownNamed(share, QStringLiteral("confirmDeleteButton")).size(), 1);
        // Choosing another row drops the question.
        QVERIFY(click(shownNamed(share, QStringLiteral("memberName")).value(1)));
        QCOMPARE(shownNamed(share, QStringLiteral("confirmDeleteButton")).size(), 0);
        // The click on the second row made Cy current, so the one Delete on show is now Cy's. That
        // is why Bea is the member left at the end.
        QVERIFY(click(shownNamed(share, QStringLiteral("deleteButton")).value(0)));
        QCOMPARE(m_share->memberModel()->rowCount(), 2); // Delete alone removes nothing
        QVERIFY(click(shownNamed(share, QStringLiteral("confirmDeleteButton")).value(0)));
        QTRY_COMPARE(shownNamed(share, QStringLiteral("memberName")).size(), 1);
        QCOMPARE(shownNamed(share, QStringLiteral("memberName")).value(0)->property("text").toString(), QStringLiteral("Bea"));
    }

    void invitationButtonsByStatus()
    {
        const QStringList statuses{"UNVERIFIED", "ACCEPTED", "DECLINED", "VERIFIED", "LATER"};
        for (const QString &status : statuses)
            m_server->addInvitation(Token, {QStringLiteral("owner@example.org"), status, Email, status,
                                            QStringLiteral("P-") + status, QStringLiteral("db"), QStringLiteral("M-") + status, {}});
        QQuickItem *activity = create("PickerCloudActivity.qml");
        // Marks the list as out of date before the form reads the model, so that the invitations
        // just added to the server are fetched.
        m_activity->setInvitationModelNeedsRefresh();
        activity->setProperty("invitationModel", QVariant::fromValue<QObject *>(m_activity->invitationModel()));
        QTRY_COMPARE_WITH_TIMEOUT(shownNamed(activity, QStringLiteral("memberName")).size(), 5, ReplyWaitMs);
        // Looks the rows up again on each call, since a refreshed list may have made new row
        // items.
        const auto buttonsOf = [activity](int row) { return buttonsShown(rowsOf(activity).value(row)); };
        QCOMPARE(buttonsOf(0), (QStringList{"acceptButton", "declineButton"}));
        QCOMPARE(buttonsOf(1), QStringList{"deleteButton"});
        QCOMPARE(buttonsOf(2), QStringList{"deleteButton"});
        // In this form a VERIFIED row shows the confirmation straight away, without a Delete
        // before it. The status LATER stands for one the form does not know, and such a row offers
        // no button.
        QCOMPARE(buttonsOf(3), QStringList{"confirmDeleteButton"});
        QCOMPARE(buttonsOf(4), QStringList());
        // No member type on invitations.
        for (QQuickItem *tag : shownNamed(activity, QStringLiteral("memberRoleText")))
            QCOMPARE(tag->property("text").toString(), QString());

        QVERIFY(click(shownNamed(activity, QStringLiteral("declineButton")).value(0)));
        // The row with Decline belongs to the invitation added first. Its status is read from the
        // server, which proves that the answer got there and not just that the row changed.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->invitations(Token).constFirst().status, QStringLiteral("DECLINED"), ReplyWaitMs);
    }

    void outsideTextShowsLiterallyAndFetchesNothing()
    {
        QTcpServer pictures;
        // Listens on a free local port. A picture fetched from the tag would have to connect here,
        // which makes a fetch visible without any outside network.
        QVERIFY(pictures.listen(QHostAddress::LocalHost));
        const QString tag = PictureTag.arg(pictures.serverPort());
        m_share->setCurrentProjectUID(QString(ReservedUID::Inbox), 0);
        m_share->inviteButtonPressed(tag, QStringLiteral("x@example.org") + tag, 0);
        QQuickItem *share = openSharePicker();
        QTRY_COMPARE(shownNamed(share, QStringLiteral("memberName")).size(), 1);
        share->setProperty("baseLoginMessage", QStringLiteral("Error signing up: ") + tag);
        // Kept beside the share form, not in its place: the loop below reads texts of both, and
        // replacing would delete the first.
        QQuickItem *login = create("PickerCloudLogin.qml", false);
        login->setProperty("baseLoginMessage", QStringLiteral("Error signing up: ") + tag);
        login->setProperty("taskByMailAddress", tag);
        // Gives the scene time to lay out the texts and to start a download if one were shown as
        // rich text.
        QTest::qWait(300);
        QCOMPARE(shownNamed(share, QStringLiteral("memberName")).value(0)->property("text").toString(), tag);
        for (QQuickItem *text : {shownNamed(share, QStringLiteral("memberName")).value(0),
                                 shownNamed(share, QStringLiteral("memberEmail")).value(0),
                                 descendantNamed(share, QStringLiteral("inputAlertRectText")),
                                 descendantNamed(login, QStringLiteral("inputAlertRectText")),
                                 descendantNamed(login, QStringLiteral("taskByMailAddressLabel"))}) {
            QVERIFY(text);
            // The format is checked besides the text, because the text property holds the same tag
            // however it is drawn. Qt Quick's default format would guess rich text from a tag like
            // this one.
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        }
        // Catches a connection made during the wait above; the next line waits a little longer for
        // a late one.
        QVERIFY(!pictures.hasPendingConnections());
        QVERIFY(!pictures.waitForNewConnection(200));
    }

public slots:
    // As the container forwards the share pop-over's invitation.
    void forwardInvite(const QString &name, const QString &email, const QString &memberType)
    {
        // A public slot, because Qt Test runs private slots as tests and the connection by
        // signature needs a slot. The type arrives as text: "1" becomes 1, and text that is no
        // number becomes 0.
        m_share->inviteButtonPressed(name, email, memberType.toInt());
    }

private:
    QQuickItem *create(const char *file, bool replace = true)
    {
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/QMLUI/Map/") + QLatin1String(file)));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Sets the visual parent, which puts the item in the window without giving the window
        // ownership. The item belongs to m_picker or m_extra, and the caller gets a borrowed
        // pointer.
        item->setParentItem(m_window->contentItem());
        item->setSize(QSizeF(330, 464));
        item->setVisible(true);
        // Replacing deletes the form created before, so pointers into that form end here.
        if (replace)
            m_picker.reset(item);
        else
            m_extra.reset(item);
        return item;
    }

    // As the container opens it: the handler's model and page.
    QQuickItem *openSharePicker()
    {
        QQuickItem *share = create("PickerCloudShare.qml");
        share->setProperty("baseEmail", m_share->baseEmail());
        share->setProperty("memberModel", QVariant::fromValue<QObject *>(m_share->memberModel()));
        // The handler may put another model in place of the first, and the form would go on
        // showing the old one. The form is the context of the connection, which therefore ends
        // when the form is deleted.
        connect(m_share.get(), &AICloudShareInspectorHandler::memberModelChanged, share, [this, share] {
            share->setProperty("memberModel", QVariant::fromValue<QObject *>(m_share->memberModel()));
        });
        connect(share, SIGNAL(inviteButtonPressed(QString, QString, QString)), this,
                SLOT(forwardInvite(QString, QString, QString)));
        connect(m_share.get(), &AICloudShareInspectorHandler::pickerShowPage, share,
                [share](const QString &page) { QMetaObject::invokeMethod(share, "showPage", Q_ARG(QVariant, page)); });
        return share;
    }

    bool click(QQuickItem *item)
    {
        // A search that finds nothing gives null through value(0); the false fails the caller's
        // QVERIFY where a crash would end the whole run.
        if (!item)
            return false;
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // Lets events queued by the click run, so the caller can check its effect on the next
        // line.
        QCoreApplication::processEvents();
        return true;
    }

    InMemorySecretStore m_secrets;
    XAGlobalsHandler m_globals;
    CloudPopOverTaskView m_taskView;
    QStringList m_warnings;
    Ground m_ground;
    TestCloudServer *m_server = nullptr;
    std::unique_ptr<AICloudShareInspectorHandler> m_share;
    std::unique_ptr<AICloudActivityInspectorHandler> m_activity;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Two owners, so that a second form can be open beside the first.
    std::unique_ptr<QQuickItem> m_picker;
    std::unique_ptr<QQuickItem> m_extra;
};

QUORVANE_TEST_MAIN(TestSceneCloudPopOvers)
#include "tst_scene_cloudpopovers.moc"
