/*
 * Checks the share and invitations windows from the click or key stroke to what it leaves behind:
 * rows in aisyncmembers, dispatch rows and requests at the test server. Before each test, init
 * starts the ground and stores two projects, one of them marked as joined. openShareWindow and
 * openActivityWindow build a window on the ground's task model, listen to its engine's warnings
 * and show it; the tests then find items by object name and act on them. Cleanup closes the
 * windows before the ground stops and fails the test if QML warned.
 */
#include "aicloudinspectorhandlers.h"
#include "aicloudsharingpopovers.h"
#include "cloudscenefixture.h"
#include "secretstore.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTcpServer>

using namespace CloudScene;

namespace {
const QString OwnProject = QStringLiteral("P-OWN");
const QString JoinedProject = QStringLiteral("P-JOINED");
constexpr int ReplyWaitMs = 5000;
// Where the invitations window posts its answers. Accept, decline and remove share this path and
// differ in the body, which lastAnswer takes apart.
const QString ProcessScript = QStringLiteral("/invitation/process.php");

void keyClicks(QWindow *window, const QString &text)
{
    // One key event per character, sent to the window and so to the item that has the focus. The
    // conversion limits the text to Latin-1 characters.
    for (QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

int dispatchCount(const QString &change, const QString &uid)
{
    // A row counts when change, table and uid all match in this order, such as INSERT,
    // aisyncmembers and the member's uid. Tests compare with an exact number, so a change noted
    // twice fails just like one not noted.
    return CloudTest::dispatchRows().count(QStringList{change, QStringLiteral("aisyncmembers"), uid});
}
} // namespace

// The older share and invitations pop-overs in their real windows, over the
// real handlers on a real SQLite file against the test cloud, driven by
// mouse and key events on the window.
class TestSceneCloudWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestCloudServer::trustCertificate(true);
        // Installed before the first window is made, so that the tests use a store in memory and
        // not the one of the desktop.
        SecretStore::install(&m_secrets);
        registerTaskViewSceneTypes();
    }
    // Taken back while m_secrets still lives, since the installed pointer refers to that member.
    void cleanupTestCase() { SecretStore::install(nullptr); }

    void init()
    {
        QVERIFY(m_ground.start());
        m_server = m_ground.server.get();
        // Inserted straight into the table and not through the task model, so the dispatch rows a
        // test counts come from its own steps.
        QVERIFY(CloudTest::insertRow(QStringLiteral("aiprojects"),
                                     {{QStringLiteral("uid"), OwnProject}, {QStringLiteral("name"), QStringLiteral("Own")}}));
        // The value in informonprogress is what sets this project apart from the own one; with it
        // the share window opens on the page for projects that can't be shared.
        QVERIFY(CloudTest::insertRow(QStringLiteral("aiprojects"),
                                     {{QStringLiteral("uid"), JoinedProject},
                                      {QStringLiteral("name"), QStringLiteral("Joined")},
                                      {QStringLiteral("informonprogress"), QStringLiteral("owner-db")}}));
    }

    void cleanup()
    {
        // The windows were built on the ground's task model, so they must go before the ground
        // stops.
        m_share.reset();
        m_activity.reset();
        m_ground.stop();
        // Judged after the windows are closed, so that a warning raised while they are taken down
        // counts as well.
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(QLatin1Char('\n'))));
        m_warnings.clear();
    }

    void inviteChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        // The name comes first, whatever the e-mail.
        QTest::newRow("name of 2, e-mail not valid") << "Bo" << "b@x" << "Name too short.";
        // The shortest name that passes has 3 characters, one more than the row above.
        QTest::newRow("name of 3") << "Bea" << "bea@example.org" << "";
        QTest::newRow("e-mail of 5") << "Bea" << "b@x.y" << "Email not valid.";
        QTest::newRow("e-mail of 6") << "Bea" << "b@x.yz" << "";
        QTest::newRow("e-mail of 7 without a dot") << "Bea" << "bea@xyz" << "Email not valid.";
        QTest::newRow("e-mail of 7 without an at") << "Bea" << "bea.xyz" << "Email not valid.";
        // The rule asks for 6 characters with a dot and an at sign somewhere among them. ".@xxxx"
        // has just that and passes, though the dot stands before the at sign.
        QTest::newRow("where they stand plays no part") << "Bea" << ".@xxxx" << "";
        QTest::newRow("self in other case") << "Ann" << "ANN@Example.org" << "Invitation to self.";
        QTest::newRow("a member in other case") << "Cyrus" << "CY@EXAMPLE.ORG" << "Already invited.";
    }

    void inviteChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, message);
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        // Every data row starts with one member in the project, which gives the "Already invited."
        // row something to meet.
        window->inviteButtonPressed(QStringLiteral("Cy"), QStringLiteral("cy@example.org"), 0);
        // Counted after Cy is stored, so a difference later on can come only from the form's
        // invitation.
        const int membersBefore = CloudTest::rowCount(QStringLiteral("aisyncmembers"));
        QQuickItem *form = window->rootObject();
        QVERIFY(click(window, shownNamed(form, QStringLiteral("inviteButtonRect")).value(0)));
        QVERIFY(shownNamed(form, QStringLiteral("page2")).size() == 1);
        // This tile stands for member type 1, stored as "PROJECT;1" and shown in the list as PM.
        // Choosing it, where the form would start from 0, lets the test see whether the choice is
        // kept or cleared.
        QVERIFY(click(window, shownNamed(form, QStringLiteral("inputPrivTeamMember")).value(0)));
        descendantNamed(form, QStringLiteral("inputInviteNameTextField"))->setProperty("text", name);
        descendantNamed(form, QStringLiteral("inputInviteEmailTextField"))->setProperty("text", email);
        // Despite its name, this is the button that sends the invitation.
        QVERIFY(click(window, shownNamed(form, QStringLiteral("registerSignupButtonRect")).value(0)));

        QQuickItem *alert = descendantNamed(form, QStringLiteral("inputAlertRect"));
        QCOMPARE(alert->isVisible(), !message.isEmpty());
        if (!message.isEmpty()) {
            // Nothing sent; the form stays as it was.
            QCOMPARE(alert->property("text").toString(), message);
            QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncmembers")), membersBefore);
            QVERIFY(shownNamed(form, QStringLiteral("page2")).size() == 1);
            // After a refusal the chosen type stays as well as the text, so the user corrects one
            // field and sends again.
            QCOMPARE(form->property("memberType").toInt(), 1);
            QCOMPARE(descendantNamed(form, QStringLiteral("inputInviteNameTextField"))->property("text").toString(), name);
            return;
        }
        QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncmembers")), membersBefore + 1);
        // The search uses the address exactly as typed, so finding a row also proves that the
        // address was stored unchanged.
        const QString uid = memberUID(email);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("name")).toString(), name);
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("status")).toString(),
                 QStringLiteral("UNVERIFIED"));
        // The access type is the word PROJECT, a semicolon and the member type, here 1 from the
        // tile clicked above.
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("accesstype")).toString(),
                 QStringLiteral("PROJECT;1"));
        // The stored row alone would stay on this machine; the dispatch row notes the change for
        // the sync. There must be exactly one for the new member.
        QCOMPARE(dispatchCount(QStringLiteral("INSERT"), uid), 1);
        // The form is empty again, on the member list that shows the new member.
        QCOMPARE(descendantNamed(form, QStringLiteral("inputInviteNameTextField"))->property("text").toString(), QString());
        QCOMPARE(descendantNamed(form, QStringLiteral("inputInviteEmailTextField"))->property("text").toString(), QString());
        QCOMPARE(form->property("memberType").toInt(), 0);
        QVERIFY(shownNamed(form, QStringLiteral("page1")).size() == 1);
        // Cy and the new member. The rows are made by the scene after the store has them, so the
        // number is waited for.
        QTRY_COMPARE(shownNamed(form, QStringLiteral("memberName")).size(), 2);
    }

    // Tab moves between the two inputs, the type tiles choose, Return sends.
    void inviteByKeyboard()
    {
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        QQuickItem *form = window->rootObject();
        // Opens the invite page by name, since this test is about the keys and not about the way
        // to the page.
        QVERIFY(QMetaObject::invokeMethod(form, "showPage", Q_ARG(QVariant, QStringLiteral("INVITE"))));
        QQuickItem *nameField = descendantNamed(form, QStringLiteral("inputInviteNameTextField"));
        QQuickItem *emailField = descendantNamed(form, QStringLiteral("inputInviteEmailTextField"));
        // Gives the name field the focus; key events sent to the window would otherwise not reach
        // it.
        QVERIFY(click(window, nameField));
        keyClicks(window, QStringLiteral("Bea"));
        QTest::keyClick(window, Qt::Key_Tab);
        // The focus lies with the text input inside the field, not with the named field around it,
        // so the inner item is asked.
        QVERIFY(descendantNamed(emailField, QStringLiteral("inputField"))->hasActiveFocus());
        keyClicks(window, QStringLiteral("bea@example.org"));
        // Sent with Shift held, as a real keyboard does for a backward tab.
        QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(descendantNamed(nameField, QStringLiteral("inputField"))->hasActiveFocus());
        // Both texts must be free of tab characters: the Tab key has to move the focus and not be
        // typed.
        QCOMPARE(nameField->property("text").toString(), QStringLiteral("Bea"));
        QCOMPARE(emailField->property("text").toString(), QStringLiteral("bea@example.org"));
        QVERIFY(click(window, descendantNamed(form, QStringLiteral("inputPrivTeamMember"))));
        // The first two digits are the alpha: 33 in hex is 51 of 255, so the chosen tile is tinted
        // with one fifth of the colour.
        QCOMPARE(descendantNamed(form, QStringLiteral("inputPrivTeamMember"))->property("color").value<QColor>(),
                 QColor(QStringLiteral("#335291d2")));
        // Puts the focus back in a text field after the click on the tile, so that Return is
        // pressed where the form takes it as sending.
        QVERIFY(click(window, nameField));
        QTest::keyClick(window, Qt::Key_Return);
        const QString uid = memberUID(QStringLiteral("bea@example.org"));
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), uid, QStringLiteral("accesstype")).toString(),
                 QStringLiteral("PROJECT;1"));
        QTRY_COMPARE(shownNamed(form, QStringLiteral("memberName")).size(), 1);
        QCOMPARE(shownNamed(form, QStringLiteral("memberRoleText")).value(0)->property("text").toString(), QStringLiteral("PM"));
    }

    void deleteAsksAndCancelKeeps()
    {
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        window->inviteButtonPressed(QStringLiteral("Bea"), QStringLiteral("bea@example.org"), 0);
        window->inviteButtonPressed(QStringLiteral("Cyrus"), QStringLiteral("cy@example.org"), 1);
        QQuickItem *form = window->rootObject();
        QTRY_COMPARE(rowsOf(form).size(), 2);
        // Bea was invited first and so is the first row. Her uid is kept now because the checks on
        // the table go on after her row has left the list.
        const QString bea = memberUID(QStringLiteral("bea@example.org"));
        // Only the current row offers Delete.
        QCOMPARE(buttonsShown(rowsOf(form).value(0)), QStringList{"deleteButton"});
        QCOMPARE(buttonsShown(rowsOf(form).value(1)), QStringList());
        QVERIFY(click(window, shownNamed(form, QStringLiteral("deleteButton")).value(0)));
        QCOMPARE(buttonsShown(rowsOf(form).value(0)), QStringList{"confirmDeleteButton"});
        // Cancel must bring the row back to its first state, with Delete on offer again, and leave
        // no trace in the store or the dispatch rows.
        QVERIFY(click(window, shownNamed(form, QStringLiteral("confirmCancelButton")).value(0)));
        QCOMPARE(buttonsShown(rowsOf(form).value(0)), QStringList{"deleteButton"});
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), bea, QStringLiteral("deleted_flag")).toInt(), 0);
        QCOMPARE(dispatchCount(QStringLiteral("UPDATE"), bea), 0);

        QVERIFY(click(window, shownNamed(form, QStringLiteral("deleteButton")).value(0)));
        QVERIFY(click(window, shownNamed(form, QStringLiteral("confirmDeleteButton")).value(0)));
        // A removed member keeps its row in the table and is marked by the flag. The list leaves
        // marked members out, so the view shows one row fewer while the table doesn't shrink.
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), bea, QStringLiteral("deleted_flag")).toInt(), 1);
        // The removal is noted as an update, in keeping with the flag, and once, although Delete
        // was pressed twice in this test.
        QCOMPARE(dispatchCount(QStringLiteral("UPDATE"), bea), 1);
        QTRY_COMPARE(rowsOf(form).size(), 1);
        QCOMPARE(shownNamed(form, QStringLiteral("memberName")).value(0)->property("text").toString(), QStringLiteral("Cyrus"));
    }

    // A joined project is read-only to its member: the share page offers it
    // nothing, and calls made past the form store nothing either.
    void joinedProjectStoresNothing()
    {
        // The owner's row is written directly to the table because the window refuses to add
        // members to this project. No dispatch row comes from it, which lets the check for an
        // empty list below stand for the window's calls alone.
        QVERIFY(CloudTest::insertRow(QStringLiteral("aisyncmembers"),
                                     {{QStringLiteral("uid"), QStringLiteral("M-OWNER")},
                                      {QStringLiteral("name"), QStringLiteral("Owner")},
                                      {QStringLiteral("email"), QStringLiteral("owner@example.org")},
                                      {QStringLiteral("accessuid"), JoinedProject},
                                      {QStringLiteral("accesstype"), QStringLiteral("PROJECT;1")},
                                      {QStringLiteral("status"), QStringLiteral("ACCEPTED")},
                                      {QStringLiteral("deleted_flag"), 0}}));
        AIShareOnCloudInspector *window = openShareWindow(JoinedProject);
        QQuickItem *form = window->rootObject();
        QCOMPARE(shownNamed(form, QStringLiteral("page3")).size(), 1);
        // The answer is no even though the table holds an accepted member with this very address
        // for this project.
        QVERIFY(!window->isCurrentProjectSharedForMember(QStringLiteral("owner@example.org")));
        // Called on the window directly, past the form that offers no such button. The guard must
        // therefore lie in the code behind the form and not just in the page shown.
        window->inviteButtonPressed(QStringLiteral("Bea"), QStringLiteral("bea@example.org"), 1);
        window->removeMember(QStringLiteral("M-OWNER"));
        // One row is the owner's own: Bea was not added, and the next check shows that the owner
        // was not marked as removed.
        QCOMPARE(CloudTest::rowCount(QStringLiteral("aisyncmembers")), 1);
        QCOMPARE(CloudTest::columnValue(QStringLiteral("aisyncmembers"), QStringLiteral("M-OWNER"),
                                        QStringLiteral("deleted_flag")).toInt(), 0);
        QVERIFY(CloudTest::dispatchRows().isEmpty());
        QCOMPARE(shownNamed(form, QStringLiteral("page3")).size(), 1);
    }

    void loggedOutShowsNotLoggedIn()
    {
        // The token is removed first and the client then reads its connection again; in the other
        // order it would go on with the token it had. Both come before the windows open, since
        // these pick their page by it.
        PreferenceStore::remove(QStringLiteral("prefPrivateCloudToken"));
        m_ground.client->reloadSyncConnection();
        AIShareOnCloudInspector *share = openShareWindow(OwnProject);
        QCOMPARE(shownNamed(share->rootObject(), QStringLiteral("page4")).size(), 1);
        // Logged out, the form gets no model at all, not merely an empty one.
        QCOMPARE(share->rootContext()->contextProperty(QStringLiteral("memberModel")).value<QObject *>(), nullptr);
        AICloudActivityInspector *activity = openActivityWindow();
        QCOMPARE(shownNamed(activity->rootObject(), QStringLiteral("page2")).size(), 1);
        QCOMPARE(shownNamed(activity->rootObject(), QStringLiteral("page1")).size(), 0);
        QCOMPARE(activity->rootContext()->contextProperty(QStringLiteral("invitationModel")).value<QObject *>(), nullptr);
    }

    // A page by its exact name; any other name leaves the page on show.
    void pagesByName_data()
    {
        QTest::addColumn<bool>("share");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("shown");
        QTest::newRow("invite") << true << QStringList{"INVITE"} << "page2";
        // The second name differs from MEMBERS in case alone and is ignored, so the page of the
        // first name stays. The same goes for the empty name in the next row.
        QTest::newRow("invite, then other case") << true << QStringList{"INVITE", "members"} << "page2";
        QTest::newRow("not shareable, then empty") << true << QStringList{"NON-SHAREABLE", ""} << "page3";
        QTest::newRow("logged out") << true << QStringList{"NOT-LOGGED-IN"} << "page4";
        QTest::newRow("back to members") << true << QStringList{"NOT-LOGGED-IN", "MEMBERS"} << "page1";
        QTest::newRow("invitations, logged out") << false << QStringList{"NOT-LOGGED-IN"} << "page2";
        QTest::newRow("invitations, other case") << false << QStringList{"NOT-LOGGED-IN", "invitations"} << "page2";
        QTest::newRow("invitations again") << false << QStringList{"NOT-LOGGED-IN", "INVITATIONS"} << "page1";
    }

    void pagesByName()
    {
        QFETCH(bool, share);
        QFETCH(QStringList, pages);
        QFETCH(QString, shown);
        // The two calls return different window types, and a conditional expression needs one
        // common type, hence the casts to the base.
        AIPickerPopOver *window = share ? static_cast<AIPickerPopOver *>(openShareWindow(OwnProject))
                                        : static_cast<AIPickerPopOver *>(openActivityWindow());
        QQuickItem *form = window->rootObject();
        // The names are applied in turn to the same form, so a name that is ignored shows up as
        // the page of the one before it.
        for (const QString &page : qAsConst(pages))
            QVERIFY(QMetaObject::invokeMethod(form, "showPage", Q_ARG(QVariant, page)));
        // The share form has four pages and the invitations form two. All of them are looked at,
        // so a second page left visible fails the test.
        const QStringList all = share ? QStringList{"page1", "page2", "page3", "page4"} : QStringList{"page1", "page2"};
        for (const QString &page : all)
            QCOMPARE(shownNamed(form, page).size(), page == shown ? 1 : 0);
    }

    // The account's message shows in the alert whatever the page, until it
    // is empty again; a failed check's alert stays when the page changes.
    void loginMessageShowsOnAnyPage_data()
    {
        QTest::addColumn<bool>("share");
        QTest::newRow("share") << true;
        QTest::newRow("invitations") << false;
    }

    void loginMessageShowsOnAnyPage()
    {
        QFETCH(bool, share);
        AIShareOnCloudInspector *shareWindow = share ? openShareWindow(OwnProject) : nullptr;
        AICloudActivityInspector *activityWindow = share ? nullptr : openActivityWindow();
        AIPickerPopOver *window = share ? static_cast<AIPickerPopOver *>(shareWindow)
                                        : static_cast<AIPickerPopOver *>(activityWindow);
        // Both handlers share the base that keeps the account's message, so the same steps can run
        // for either window.
        CloudPopOverHandler *handler = share ? static_cast<CloudPopOverHandler *>(shareWindow->handler())
                                             : static_cast<CloudPopOverHandler *>(activityWindow->handler());
        QQuickItem *form = window->rootObject();
        QQuickItem *alert = descendantNamed(form, QStringLiteral("inputAlertRect"));
        handler->setBaseLoginMessage(QStringLiteral("No connection."));
        QVERIFY(alert->isVisible());
        QCOMPARE(alert->property("text").toString(), QStringLiteral("No connection."));
        const qreal shortWidth = alert->width();
        handler->setBaseLoginMessage(QStringLiteral("No connection to the server."));
        // The strip is as wide as its text needs: 28 letters must take more room than the 14 of
        // the first message.
        QVERIFY(alert->width() > shortWidth);
        QVERIFY(QMetaObject::invokeMethod(form, "showPage",
                                          Q_ARG(QVariant, share ? QStringLiteral("INVITE") : QStringLiteral("NOT-LOGGED-IN"))));
        QVERIFY(alert->isVisible());
        // The handler's message has to be emptied to go away; neither the page change above nor a
        // timer in this test takes it down.
        handler->setBaseLoginMessage(QString());
        QVERIFY(!alert->isVisible());
        // The invitations form has no input to check, so the part about a failed check applies to
        // the share form alone.
        if (!share)
            return;
        // The form is on the invite page with nothing typed, so the first check, the one on the
        // name, refuses.
        QVERIFY(click(window, shownNamed(form, QStringLiteral("registerSignupButtonRect")).value(0)));
        QCOMPARE(alert->property("text").toString(), QStringLiteral("Name too short."));
        // Leads from the invite page back to the member list. The alert of the failed check must
        // outlive this change of page.
        QVERIFY(click(window, shownNamed(form, QStringLiteral("membersInviteButtonRect")).value(0)));
        QCOMPARE(shownNamed(form, QStringLiteral("page1")).size(), 1);
        QVERIFY(alert->isVisible());
    }

    void focusZeroHides_data()
    {
        QTest::addColumn<bool>("share");
        QTest::newRow("share") << true;
        QTest::newRow("invitations") << false;
    }

    void focusZeroHides()
    {
        QFETCH(bool, share);
        AIPickerPopOver *window = share ? static_cast<AIPickerPopOver *>(openShareWindow(OwnProject))
                                        : static_cast<AIPickerPopOver *>(openActivityWindow());
        // The property is text, not a number, and starts as "1".
        QCOMPARE(window->rootContext()->contextProperty(QStringLiteral("qtWindowGotFocus")).toString(), QStringLiteral("1"));
        // Setting "1" again must leave the window open, so what hides it is the value "0" and not
        // just any write to the property.
        window->rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("1"));
        QVERIFY(window->isVisible());
        window->rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
        QVERIFY(!window->isVisible());
    }

    void moreOptionsHidesThenAsks()
    {
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        // The spy listens before the call, so a signal sent too early, from within the call
        // itself, would be counted by the check for 0 below.
        QSignalSpy asked(window, &AIShareOnCloudInspector::showPrivateSyncSettingsRequested);
        QElapsedTimer clock;
        clock.start();
        window->moreOptionsButtonPressed();
        QVERIFY(!window->isVisible());
        QCOMPARE(asked.count(), 0);
        QVERIFY(asked.wait(1000));
        // The clock was started before the call, so this is the whole time from the call to the
        // signal. The request must come at least 45 ms later, with the window already hidden.
        QVERIFY(clock.elapsed() >= 45);
    }

    // Outside text (names, addresses, server messages) shows as typed and
    // makes the scene fetch nothing.
    void outsideTextShowsLiterallyAndFetchesNothing()
    {
        // A local server on a free port takes the place of a picture host: a text drawn as rich
        // text would have to connect to it.
        QTcpServer pictures;
        QVERIFY(pictures.listen(QHostAddress::LocalHost));
        const QString tag = QStringLiteral("<img src=\"http://127.0.0.1:%1/x.png\">").arg(pictures.serverPort());
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        // The tag goes in through the window's own call, since it is to test the display and not
        // the form's checks.
        window->inviteButtonPressed(tag, QStringLiteral("x@example.org") + tag, 0);
        window->handler()->setBaseLoginMessage(QStringLiteral("Error: ") + tag);
        QQuickItem *form = window->rootObject();
        QTRY_COMPARE(shownNamed(form, QStringLiteral("memberName")).size(), 1);
        // Leaves the scene time to draw the texts and to begin a fetch if there were one.
        QTest::qWait(200);
        QQuickItem *name = shownNamed(form, QStringLiteral("memberName")).value(0);
        QCOMPARE(name->property("text").toString(), tag);
        QCOMPARE(descendantNamed(form, QStringLiteral("inputAlertRectText"))->property("text").toString(),
                 QStringLiteral("Error: ") + tag);
        for (QQuickItem *text : {name, shownNamed(form, QStringLiteral("memberEmail")).value(0),
                                 descendantNamed(form, QStringLiteral("inputAlertRectText"))}) {
            QVERIFY(text);
            // The text reads the same in any format, so the format is checked too; plain text is
            // the one that draws a tag as its letters.
            QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        }
        // First the connections that came in during the wait, then a short wait for a late one.
        QVERIFY(!pictures.hasPendingConnections());
        QVERIFY(!pictures.waitForNewConnection(200));
    }

    // The member rows follow the scale; the rest of the form is plain pixels.
    void rowsFollowTheScale()
    {
        AIShareOnCloudInspector *window = openShareWindow(OwnProject);
        window->inviteButtonPressed(QStringLiteral("Bea"), QStringLiteral("bea@example.org"), 0);
        // Changed after the window is open, so the rows must follow a new scale and not just the
        // one they were made with.
        window->rootContext()->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 2.0);
        QQuickItem *form = window->rootObject();
        QTRY_COMPARE(rowsOf(form).size(), 1);
        // 96 pixels at scale 2, which is 48 for each unit of scale. The button checked next keeps
        // its 42 pixels whatever the scale.
        QCOMPARE(rowsOf(form).value(0)->height(), 96.0);
        QCOMPARE(descendantNamed(form, QStringLiteral("inviteButtonRect"))->height(), 42.0);
    }

    void invitationButtonsByStatus()
    {
        const QStringList statuses{"UNVERIFIED", "ACCEPTED", "DECLINED", "VERIFIED"};
        for (const QString &status : statuses) {
            TestCloudServer::Invitation invitation{QStringLiteral("owner@example.org"), QStringLiteral("Garden ") + status,
                                                   Email, status, QStringLiteral("P-") + status, QStringLiteral("db-owner"),
                                                   QStringLiteral("M-") + status, {}};
            // One invitation alone carries a member type, so the same list shows a row with a role
            // and rows without.
            if (status == QLatin1String("ACCEPTED"))
                invitation.membertype = QStringLiteral("1");
            m_server->addInvitation(Token, invitation);
        }
        AICloudActivityInspector *window = openActivityWindow();
        QQuickItem *form = window->rootObject();
        // The rows keep the order in which the invitations were added: 0 is UNVERIFIED, 1
        // ACCEPTED, 2 DECLINED and 3 VERIFIED. The checks below count on it.
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(form).size(), 4, ReplyWaitMs);
        QCOMPARE(descendantNamed(form, QStringLiteral("pageHeaderInvitations"))->property("text").toString(),
                 QStringLiteral("4 INVITATIONS"));
        QCOMPARE(buttonsShown(rowsOf(form).value(0)), (QStringList{"acceptButton", "declineButton"}));
        QCOMPARE(buttonsShown(rowsOf(form).value(1)), QStringList{"deleteButton"});
        QCOMPARE(buttonsShown(rowsOf(form).value(2)), QStringList{"deleteButton"});
        // A verified invitation is an answered one.
        QCOMPARE(buttonsShown(rowsOf(form).value(3)), QStringList{"deleteButton"});
        // The role when the reply names one, none otherwise.
        QCOMPARE(shownNamed(rowsOf(form).value(1), QStringLiteral("memberRoleText")).value(0)->property("text").toString(),
                 QStringLiteral("PM"));
        QCOMPARE(shownNamed(rowsOf(form).value(0), QStringLiteral("memberRoleText")).value(0)->property("text").toString(),
                 QString());

        // Remove asks first; the confirmation sends the row's uid and database.
        QVERIFY(click(window, shownNamed(rowsOf(form).value(3), QStringLiteral("deleteButton")).value(0)));
        QCOMPARE(buttonsShown(rowsOf(form).value(3)), QStringList{"confirmDeleteButton"});
        // Counted after the first click and before the second: asking must not send anything yet.
        QCOMPARE(m_server->requestsTo(ProcessScript).size(), 0);
        QVERIFY(click(window, shownNamed(rowsOf(form).value(3), QStringLiteral("confirmDeleteButton")).value(0)));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(form).size(), 3, ReplyWaitMs);
        QCOMPARE(lastAnswer(), (QStringList{"REMOVE", "M-VERIFIED", "db-owner"}));
        // The header counts the rows and has to follow when the list shrinks from 4 to 3.
        QTRY_COMPARE(descendantNamed(form, QStringLiteral("pageHeaderInvitations"))->property("text").toString(),
                     QStringLiteral("3 INVITATIONS"));

        // The removed row was the last, so row 0 is still the unverified one. Rows are looked up
        // again for each step, because a list fetched anew may have other items.
        QVERIFY(click(window, shownNamed(rowsOf(form).value(0), QStringLiteral("acceptButton")).value(0)));
        // Once accepted, the invitation counts as answered: its two buttons give way to Delete.
        QTRY_COMPARE_WITH_TIMEOUT(buttonsShown(rowsOf(form).value(0)), QStringList{"deleteButton"}, ReplyWaitMs);
        QCOMPARE(lastAnswer(), (QStringList{"ACCEPT", "M-UNVERIFIED", "db-owner"}));
        QCOMPARE(m_server->invitations(Token).constFirst().status, QStringLiteral("ACCEPTED"));
    }

    void declineSendsItsRow()
    {
        m_server->addInvitation(Token, {QStringLiteral("owner@example.org"), QStringLiteral("Garden"), Email,
                                        QStringLiteral("UNVERIFIED"), QStringLiteral("P-G"), QStringLiteral("db-owner"),
                                        QStringLiteral("M-G"), {}});
        AICloudActivityInspector *window = openActivityWindow();
        QQuickItem *form = window->rootObject();
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(form).size(), 1, ReplyWaitMs);
        QVERIFY(click(window, shownNamed(rowsOf(form).value(0), QStringLiteral("declineButton")).value(0)));
        // The list comes again from the server, the row now answered.
        QTRY_COMPARE_WITH_TIMEOUT(buttonsShown(rowsOf(form).value(0)), QStringList{"deleteButton"}, ReplyWaitMs);
        // The uid and the database name must be those of the clicked row, as the server finds the
        // invitation by them.
        QCOMPARE(lastAnswer(), (QStringList{"DECLINE", "M-G", "db-owner"}));
        QCOMPARE(m_server->invitations(Token).constFirst().status, QStringLiteral("DECLINED"));
    }

    void handleInsetsThePages_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPointF>("shift");
        // The shift is measured against the same page without a handle: 8 pixels down for
        // direction 1, and 16 along the x axis for direction 4 in the next row.
        QTest::newRow("handle on top") << 1 << QPointF(0, 8);
        QTest::newRow("handle at the right") << 4 << QPointF(16, 0);
    }

    // The window's handle, on the side it opens to, insets both pop-overs'
    // pages.
    void handleInsetsThePages()
    {
        QFETCH(int, direction);
        QFETCH(QPointF, shift);
        // Both windows are open at once, which works because each kind has its own owner in this
        // class.
        const QList<AIPickerPopOver *> windows{openActivityWindow(), openShareWindow(OwnProject)};
        for (AIPickerPopOver *window : windows) {
            QQuickItem *form = window->rootObject();
            QQuickItem *page = descendantNamed(form, QStringLiteral("page1"));
            QVERIFY(page);
            window->setShowHandle(false);
            // The place without a handle is measured in the same window first, so the test needs
            // no knowledge of the page's own margins.
            const QPointF plain = page->mapToItem(form, QPointF(0, 0));
            window->setPickerDirection(direction);
            window->setShowHandle(true);
            // Waited for, since the form may take its new layout a moment after the two calls.
            QTRY_COMPARE(page->mapToItem(form, QPointF(0, 0)), plain + shift);
        }
    }

    // Both pop-overs title their pages in the forms' header type: Open Sans,
    // 28 pixels, bold.
    void pageHeadersTakeTheHeaderType()
    {
        QQuickItem *invitations = descendantNamed(openActivityWindow()->rootObject(),
                                                  QStringLiteral("pageHeaderInvitations"));
        QQuickItem *members = descendantNamed(openShareWindow(OwnProject)->rootObject(), QStringLiteral("page1"));
        QVERIFY(invitations && members);
        QQuickItem *membersHeader = nullptr;
        // This header is found by its words among the page's direct children. If the words change
        // or the header moves deeper into the page, the check for null below fails.
        for (QQuickItem *child : members->childItems()) {
            if (child->property("text").toString() == QLatin1String("PROJECT MEMBERS"))
                membersHeader = child;
        }
        QVERIFY(membersHeader);
        for (QObject *header : {static_cast<QObject *>(invitations), static_cast<QObject *>(membersHeader)}) {
            const QFont font = header->property("font").value<QFont>();
            QCOMPARE(font.family(), QStringLiteral("Open Sans"));
            QCOMPARE(font.pixelSize(), 28);
            QVERIFY(font.bold());
        }
    }

    void headerCounts_data()
    {
        QTest::addColumn<int>("invitations");
        QTest::addColumn<QString>("header");
        // Zero has wording of its own, while one keeps the plural of the larger counts.
        QTest::newRow("none") << 0 << "NO INVITATIONS";
        QTest::newRow("one, no singular") << 1 << "1 INVITATIONS";
    }

    void headerCounts()
    {
        QFETCH(int, invitations);
        QFETCH(QString, header);
        for (int i = 0; i < invitations; ++i)
            m_server->addInvitation(Token, {QStringLiteral("owner@example.org"), QStringLiteral("Garden"), Email,
                                            QStringLiteral("UNVERIFIED"), QStringLiteral("P-G"), QStringLiteral("db-owner"),
                                            QStringLiteral("M-%1").arg(i), {}});
        AICloudActivityInspector *window = openActivityWindow();
        QQuickItem *form = window->rootObject();
        // With no invitations, zero rows would be true even before the server was asked. Waiting
        // for the request first makes sure that the header is judged after the window has asked
        // for its list.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->requestsTo(QStringLiteral("/invitationlist.php")).isEmpty(), false,
                                  ReplyWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(form).size(), invitations, ReplyWaitMs);
        QTRY_COMPARE(descendantNamed(form, QStringLiteral("pageHeaderInvitations"))->property("text").toString(), header);
        QCOMPARE(shownNamed(form, QStringLiteral("page1")).size(), 1);
    }

private:
    // Each window brings its own engine, so each has to be hooked up; the warnings of all end in
    // the one list that cleanup checks.
    void watchWarnings(QQmlEngine *engine)
    {
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const QQmlError &error : errors)
                m_warnings << error.toString();
        });
    }

    AIShareOnCloudInspector *openShareWindow(const QString &projectUID)
    {
        // A window opened earlier by this method is closed and deleted by the assignment. The
        // pointer returned is borrowed and holds until the next call or cleanup.
        m_share = std::make_unique<AIShareOnCloudInspector>(m_ground.taskModel.get(), &m_globals);
        watchWarnings(m_share->engine());
        // The project is set before the window is shown, so it comes up on the page that fits it:
        // members, not shareable or not logged in.
        m_share->setCurrentProjectUID(projectUID, 0);
        showWindow(m_share.get());
        return m_share.get();
    }

    AICloudActivityInspector *openActivityWindow()
    {
        m_activity = std::make_unique<AICloudActivityInspector>(m_ground.taskModel.get(), &m_globals);
        watchWarnings(m_activity->engine());
        showWindow(m_activity.get());
        return m_activity.get();
    }

    void showWindow(AIPickerPopOver *window)
    {
        window->setPosition(10, 10);
        window->show();
        // Key events and focus checks need an active window, not just a visible one.
        window->requestActivate();
        // A failing QVERIFY returns without a value, so it can't stand in the two methods that
        // return a window; this helper returns nothing for that reason. The failure is still
        // recorded for the running test.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    QString memberUID(const QString &email) const
    {
        QSqlQuery query(TestDatabase::master());
        // The address is bound as a value and not pasted into the statement, so quotes or tags in
        // a test address can't change the query.
        query.prepare(QStringLiteral("select uid from aisyncmembers where email = ?"));
        query.addBindValue(email);
        // Gives an empty text both when the query fails and when no member has the address, which
        // a test can check with isEmpty.
        return query.exec() && query.next() ? query.value(0).toString() : QString();
    }

    // The last answer the server was sent: action, member uid, database.
    QStringList lastAnswer() const
    {
        const QList<TestCloudServer::Request> answers = m_server->requestsTo(ProcessScript);
        // Without an answer the list is empty, so a comparison with the expected three texts fails
        // cleanly where reading the last request would crash.
        if (answers.isEmpty())
            return {};
        // The body is JSON; a missing key gives an empty text in its place, so the result keeps
        // its three parts and their order.
        const QVariantMap body = CloudTest::parseJson(answers.constLast().body);
        return {body.value(QStringLiteral("actionType")).toString(), body.value(QStringLiteral("actionUID")).toString(),
                body.value(QStringLiteral("actionDBName")).toString()};
    }

    bool click(QWindow *window, QQuickItem *item)
    {
        // Null is what value(0) gives when no item of that name is on show, so a missing button
        // fails the caller's check.
        if (!item)
            return false;
        // The middle of the item in the window's coordinates. A real mouse event goes to whatever
        // lies on top there, so a covered button fails the test, as it would for a user.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        // Runs what the click has queued, so the next check sees its effect.
        QCoreApplication::processEvents();
        return true;
    }

    InMemorySecretStore m_secrets;
    XAGlobalsHandler m_globals;
    QStringList m_warnings;
    Ground m_ground;
    // Belongs to the ground; set anew by init for each test.
    TestCloudServer *m_server = nullptr;
    std::unique_ptr<AIShareOnCloudInspector> m_share;
    std::unique_ptr<AICloudActivityInspector> m_activity;
};

// Provides the program's entry point for this test class. The include after it is needed because a
// class with Q_OBJECT defined in a source file must have its generated code compiled along with
// it.
QUORVANE_TEST_MAIN(TestSceneCloudWindows)
#include "tst_scene_cloudwindows.moc"
