#include "actionmodel.h"
#include "countrows.h"
#include "fakegoogle.h"
#include "googletasksmapping.h"
#include "logcapture.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "testdatabase.h"
#include "testcloudserver.h"
#include "testenvironment.h"
#include "webbrowser.h"
#include "xagoogletasksimportmanager.h"
#include "xahelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {
using State = XAGoogleTasksImportManager::State;
// An upper bound and not a delay: the waits return as soon as their condition holds, so a generous
// value costs time just when an import hangs.
constexpr int ImportTimeoutMs = 10000;

// Gives the first column of the first row. A failing statement and a result without rows both give
// an invalid QVariant, which turns into an empty string just as NULL does, so an empty answer
// alone does not tell these cases apart.
QVariant valueOf(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    // Binding is positional: the order of the values must match the order of the question marks in
    // the statement.
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0) : QVariant();
}

// Names are not unique in the table, and with duplicates this takes whichever row comes first.
// Tests that look up a task this way give each task its own name.
QString taskUID(const QString &name)
{
    return valueOf(QStringLiteral("select uid from aiitems where name = ?"), {name}).toString();
}

// The column goes into the SQL text because a placeholder can stand for a value but not for an
// identifier. Pass a literal column name here; the task name is bound as usual.
QString taskField(const QString &name, const QString &column)
{
    return valueOf(QStringLiteral("select %1 from aiitems where name = ?").arg(column), {name}).toString();
}

// Probes the port from outside with a real TCP connection, so a test can compare what the listener
// says about itself with what the system does. The call blocks for up to a second, and the socket
// closes when it goes out of scope.
bool portTakesConnections(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(1000);
}
} // namespace

// QtTest calls init and cleanup around each test function and again around each row of its data
// function, so rows do not share fakes, models or database contents. The checks return from the
// function they stand in when they fail, which is why teardown lives in cleanup and not at the end
// of the tests.
class TestGoogleTasksImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void signIn_data();
    void signIn();
    void connectionOpenedAheadDoesNotHoldUpTheSignIn();
    void requestsKeepSecretsOutOfAddressesAndLog();
    void mappingOnARealFile();
    void failureMidwayLeavesNothing_data();
    void failureMidwayLeavesNothing();
    void everyPageIsImported();
    void secondImportInOneRunCompletes();
    void refusedRefreshTokenSignsInAgain();
    void refreshTimer_data();
    void refreshTimer();
    void timerRefreshAddsNoProjects();
    void dueDates_data();
    void dueDates();
    void missingClientIdIsToldAndNothingOpens();
    void withoutABrowserTheAddressIsShownToCopy();
    void completionTellsHowManyTasksWereAdded_data();
    void completionTellsHowManyTasksWereAdded();
    void theDesktopBrowserTellsWhenNoneOpened_data();
    void theDesktopBrowserTellsWhenNoneOpened();
    void certificateErrorsAbortTheTokenRequest();
    void cancelWhileWaitingForTheTokenImportsNothing();

private:
    // Starts an import and waits for its end; true when it stored its rows.
    bool runImport(bool force = false);
    // An import that stores its rows adds one project of this name, so the count tells how many
    // imports succeeded in the current test. An import that failed must leave it unchanged.
    int importedTopProjects() const
    {
        return countRows(QStringLiteral("select count(*) from aiprojects where name = 'Google Tasks Import'"));
    }
    // Valid between init and cleanup; outside them the pointer is null.
    FakeDialogPresenter &dialogs() { return *m_dialogs; }
    // Finds a part of the import window by its object name, which ties these tests to the names
    // set there. The result is null when the name or the widget type does not match.
    template<typename Widget>
    Widget *windowPart(const char *name) const
    {
        return m_manager->findChild<Widget *>(QString::fromLatin1(name));
    }

    // The order of these members matters: they are destroyed from the bottom up, so the manager
    // goes before the models and fakes it works with. cleanup resets them in that same order.
    std::unique_ptr<FakeGoogle> m_google;
    std::unique_ptr<FakeBrowser> m_browser;
    std::unique_ptr<FakeDialogPresenter> m_dialogs;
    std::unique_ptr<ProjectListModel> m_library;
    std::unique_ptr<ActionModel> m_tasks;
    std::unique_ptr<XAGoogleTasksImportManager> m_manager;
};

// Builds the starting point that the expected counts rest on: two lists with one task each, so an
// unchanged import stores three projects (the top one, Errands and Work) and two tasks.
void TestGoogleTasksImport::init()
{
    // Comes before the fake enters its own settings, so that leftovers of an earlier test go and
    // this test's values stay.
    QSettings().clear();
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
    m_google = std::make_unique<FakeGoogle>();
    QVERIFY(m_google->start());
    m_google->useInSettings();
    m_google->lists = {{QStringLiteral("listA"), QStringLiteral("Errands"), {}},
                       {QStringLiteral("listB"), QStringLiteral("Work"), {}}};
    m_google->lists[0].tasks = {m_google->task(QStringLiteral("listA"), QStringLiteral("a1"), QStringLiteral("Buy milk"))};
    m_google->lists[1].tasks = {m_google->task(QStringLiteral("listB"), QStringLiteral("b1"), QStringLiteral("Write report"))};
    m_browser = std::make_unique<FakeBrowser>();
    m_dialogs = std::make_unique<FakeDialogPresenter>();
    m_library = std::make_unique<ProjectListModel>(TestDatabase::master(), QString(), QString(), 0, 0,
                                                   ProjectListModel::ProjectModelType);
    m_tasks = std::make_unique<ActionModel>(TestDatabase::master(), QString(), 0, QString(), QDateTime(), QDateTime(),
                                            7, 1, 0, QString(), QString(), 0, 0, 0, 7, -1, -1, 0, true);
    m_manager = std::make_unique<XAGoogleTasksImportManager>();
    // The manager gets plain pointers and the fixture keeps ownership of both models, so they have
    // to stay alive as long as the manager does.
    m_manager->setLibraryModel(m_library.get());
    m_manager->setTaskModel(m_tasks.get());
}

// The manager goes first because it was given plain pointers to the models, and the database
// closes last because the models were built on its connection.
void TestGoogleTasksImport::cleanup()
{
    m_manager.reset();
    m_tasks.reset();
    m_library.reset();
    m_dialogs.reset();
    m_browser.reset();
    m_google.reset();
    TestDatabase::closeMaster();
}

// A timeout gives false just like a failed import. Tests that expect a failure therefore also
// check the dialog text, which shows that the import really ended and why.
bool TestGoogleTasksImport::runImport(bool force)
{
    // On a repeated import the state still reads Done from the run before. The wait below relies
    // on startLogin leaving that state before it returns, otherwise it would end at once.
    m_manager->startLogin(nullptr, force);
    const bool ended = QTest::qWaitFor(
        [this] { return m_manager->state() == State::Done || m_manager->state() == State::Failed; }, ImportTimeoutMs);
    return ended && m_manager->state() == State::Done;
}

// An empty message marks the row that must succeed; in the others it is a fragment of the expected
// dialog text. The cancel and timeout rows keep the Granted answer, but it plays no part there
// because the browser does not follow the address.
void TestGoogleTasksImport::signIn_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("timeout");
    QTest::addColumn<QString>("message");

    QTest::newRow("right state") << int(FakeGoogle::SignIn::Granted) << false << false << QString();
    QTest::newRow("wrong state") << int(FakeGoogle::SignIn::WrongState) << false << false
                                 << "did not come from this sign-in";
    QTest::newRow("no code") << int(FakeGoogle::SignIn::NoCode) << false << false << "no authorization code";
    QTest::newRow("access denied") << int(FakeGoogle::SignIn::Denied) << false << false << "(access_denied)";
    QTest::newRow("cancel") << int(FakeGoogle::SignIn::Granted) << true << false << "was cancelled";
    QTest::newRow("timeout") << int(FakeGoogle::SignIn::Granted) << false << true << "took too long";
}

void TestGoogleTasksImport::signIn()
{
    QFETCH(int, answer);
    QFETCH(bool, cancel);
    QFETCH(bool, timeout);
    QFETCH(QString, message);

    m_google->setSignIn(FakeGoogle::SignIn(answer));
    // The user who cancels or lets the time run out never comes back from Google.
    m_browser->follow = !cancel && !timeout;
    // Set before the sign-in starts. 200 ms is far below ImportTimeoutMs, so the sign-in's own
    // timeout ends this row and not the wait of the test.
    if (timeout)
        m_manager->signIn()->setTimeout(200);
    m_manager->startLogin(nullptr, false);
    // No event loop has run since startLogin, so the sign-in is still open whatever the fake is
    // going to answer.
    QCOMPARE(m_manager->state(), State::SigningIn);
    // Kept now because the port is probed again after the listener has closed.
    const quint16 port = m_manager->signIn()->port();
    QVERIFY(m_manager->signIn()->isListening());
    QCOMPARE(m_browser->opened.size(), 1);
    const QUrl opened = m_browser->opened.first();
    // Without the query this compares just the endpoint; the parameters are checked one by one
    // below.
    QCOMPARE(opened.toString(QUrl::RemoveQuery), m_google->baseAddress() + QStringLiteral("/o/oauth2/auth"));
    const QByteArray query = opened.query(QUrl::FullyEncoded).toLatin1();
    // Google sends the browser back to this address, so it has to carry the very port the listener
    // got.
    QCOMPARE(FakeGoogle::formField(query, QStringLiteral("redirect_uri")), QStringLiteral("http://127.0.0.1:%1/").arg(port));
    QVERIFY(FakeGoogle::formField(query, QStringLiteral("state")).size() >= 16);
    if (cancel) {
        // Shows that the probe does find an open port. Without this, the later check that the port
        // is closed could pass because the probe never works.
        QVERIFY(portTakesConnections(port));
        m_manager->reject();
    }
    QVERIFY(QTest::qWaitFor([this] { return m_manager->state() == State::Done || m_manager->state() == State::Failed; },
                            ImportTimeoutMs));

    // The listener's own word and the outside probe must agree, after success as well as after a
    // failure.
    QVERIFY(!m_manager->signIn()->isListening());
    QVERIFY(!portTakesConnections(port));
    if (message.isEmpty()) {
        QCOMPARE(m_manager->state(), State::Done);
        QVERIFY(dialogs().messageTexts.isEmpty());
        QCOMPARE(m_google->issuedRefreshTokens().size(), 1);
        QCOMPARE(importedTopProjects(), 1);
        QVERIFY(m_browser->lastPage.contains("You are signed in"));
        return;
    }
    QCOMPARE(m_manager->state(), State::Failed);
    QCOMPARE(dialogs().messageTexts.size(), 1);
    QVERIFY2(dialogs().messageTexts.first().contains(message), qPrintable(dialogs().messageTexts.first()));
    // All failing rows end before there is a valid code to exchange, so the token endpoint must
    // not have been asked even once.
    QCOMPARE(m_google->tokenRequests(QStringLiteral("authorization_code")), 0);
    QCOMPARE(importedTopProjects(), 0);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), 0);
    QVERIFY(!m_manager->isVisible());
    // Applies to the rows where the browser came back with a bad answer. The page may arrive after
    // the manager has already failed, hence the retrying check; after cancel or timeout there is
    // no page to wait for.
    if (m_browser->follow)
        QTRY_VERIFY(m_browser->lastPage.contains("did not succeed"));
}

void TestGoogleTasksImport::connectionOpenedAheadDoesNotHoldUpTheSignIn()
{
    m_manager->startLogin(nullptr, false);
    // A browser's speculative connection, which never sends a request.
    QTcpSocket ahead;
    // The socket stays open and silent through the whole import. A listener that served one
    // connection at a time, waiting for each request, would get stuck on it until the sign-in
    // timed out.
    ahead.connectToHost(QHostAddress::LocalHost, m_manager->signIn()->port());
    QVERIFY(ahead.waitForConnected(1000));
    QVERIFY(QTest::qWaitFor([this] { return m_manager->state() == State::Done || m_manager->state() == State::Failed; },
                            ImportTimeoutMs));
    QCOMPARE(m_manager->state(), State::Done);
    QCOMPARE(importedTopProjects(), 1);
    // This end does not close the connection, so reaching the unconnected state means the listener
    // dropped it.
    QTRY_COMPARE(ahead.state(), QAbstractSocket::UnconnectedState);
}

void TestGoogleTasksImport::requestsKeepSecretsOutOfAddressesAndLog()
{
    // Unescaped, the slash would split the path, the hash would start a fragment and the question
    // mark a query, so the request would reach a different address.
    const QString oddId = QStringLiteral("list/with#odd?chars");
    m_google->lists = {{oddId, QStringLiteral("Odd"), {m_google->task(oddId, QStringLiteral("t1"), QStringLiteral("Odd task"))}}};
    // Has to exist before the import starts, or the lines written during the sign-in would be
    // missing from the search below.
    LogCapture log;
    QVERIFY(runImport());
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems where name = 'Odd task'")), 1);

    const QString accessToken = m_google->issuedAccessTokens().last();
    // Guards the loop: without it the test would also pass if no request for the list had been
    // recorded.
    bool oddListRead = false;
    for (const LocalHttpServer::Request &request : m_google->requests()) {
        const QByteArray target = request.target();
        QVERIFY2(!target.contains("access_token"), target);
        // Searched in decoded form too, so a token whose characters were percent-encoded is still
        // found.
        QVERIFY2(!QUrl::fromPercentEncoding(target).contains(accessToken), target);
        if (target.startsWith("/tasks/v1/")) {
            QCOMPARE(request.header("Authorization"), "Bearer " + accessToken.toUtf8());
            oddListRead = oddListRead || target == "/tasks/v1/lists/list%2Fwith%23odd%3Fchars/tasks";
        }
        if (target == "/o/oauth2/token") {
            QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
            // The body is form-encoded, so the values are looked for as they appear there, after
            // percent-encoding.
            QVERIFY2(request.body.contains("client_secret=" + QUrl::toPercentEncoding(FakeGoogle::ClientSecret)),
                     request.body);
            QVERIFY2(request.body.contains("code=" + QUrl::toPercentEncoding(FakeGoogle::Code)), request.body);
        }
    }
    QVERIFY(oddListRead);
    const QString text = log.text();
    // An empty log would pass the search for secrets without proving anything.
    QVERIFY(!text.isEmpty());
    // Each secret is searched as it is and percent-encoded, because a logged address or form body
    // would hold the encoded form.
    for (const QString &secret : {FakeGoogle::Code, FakeGoogle::ClientSecret, accessToken,
                                  m_google->issuedRefreshTokens().last()}) {
        QVERIFY2(!text.contains(secret), qPrintable(secret));
        QVERIFY2(!text.contains(QString::fromLatin1(QUrl::toPercentEncoding(secret))), qPrintable(secret));
    }
}

void TestGoogleTasksImport::mappingOnARealFile()
{
    const QString a = QStringLiteral("listA");
    QJsonObject childFields{{"parent", "p1"}};
    QJsonObject earlyFields{{"parent", "late"}};
    // The order is part of the test: "early" names a parent that comes three places later, while
    // "c1" follows its parent directly. The two due values differ in length, one a full timestamp
    // and one a bare date.
    m_google->lists[0].tasks = {
        m_google->task(a, QStringLiteral("early"), QStringLiteral("Child before parent"), earlyFields),
        m_google->task(a, QStringLiteral("p1"), QStringLiteral("Parent"),
                       {{"due", "2016-10-03T17:45:00.000Z"}, {"notes", "a <b> tag\nsecond line"}}),
        m_google->task(a, QStringLiteral("c1"), QStringLiteral("Child"), childFields),
        m_google->task(a, QStringLiteral("late"), QStringLiteral("Late parent"), {{"due", "2016-10-03"}}),
        m_google->task(a, QStringLiteral("done"), QStringLiteral("Done one"),
                       {{"status", "completed"}, {"completed", "2024-02-01T09:30:00.000Z"}}),
    };
    QJsonObject foreign = m_google->task(a, QStringLiteral("x"), QStringLiteral("Foreign link"));
    // Replaces the link the fake made with one on another host; the rest of the task stays as in
    // an ordinary one.
    foreign.insert(QStringLiteral("selfLink"), QStringLiteral("https://elsewhere.example/tasks/v1/lists/listA/tasks/x"));
    m_google->lists[0].tasks.append(foreign);
    const int logRowsBefore = countRows(QStringLiteral("select count(*) from aisynclog"));
    QSignalSpy reloads(m_manager.get(), &XAGoogleTasksImportManager::reloadAfterImport);
    QVERIFY(runImport());
    QCOMPARE(reloads.size(), 1);

    // A top project below the internal projects, a project per list below it, in order.
    const QString top = m_manager->lastTopProjectUID();
    QVERIFY(!top.isEmpty());
    QCOMPARE(valueOf(QStringLiteral("select name from aiprojects where uid = ?"), {top}).toString(),
             QStringLiteral("Google Tasks Import"));
    QVERIFY(valueOf(QStringLiteral("select super_uid from aiprojects where uid = ?"), {top}).toString().isEmpty());
    QSqlQuery lists(TestDatabase::master());
    // The rowid follows the order of insertion here, so sorting by it shows whether the lists were
    // stored in the order Google gave them.
    lists.prepare(QStringLiteral("select name, uid from aiprojects where super_uid = ? order by rowid"));
    lists.addBindValue(top);
    QVERIFY(lists.exec());
    QStringList names;
    QStringList listUIDs;
    while (lists.next()) {
        names << lists.value(0).toString();
        listUIDs << lists.value(1).toString();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Errands"), QStringLiteral("Work")}));
    QCOMPARE(taskField(QStringLiteral("Parent"), QStringLiteral("aiprojects_uid")), listUIDs.at(0));
    QCOMPARE(taskField(QStringLiteral("Write report"), QStringLiteral("aiprojects_uid")), listUIDs.at(1));

    // Nesting: a child after its parent is below it, one before it stays on top.
    QCOMPARE(taskField(QStringLiteral("Child"), QStringLiteral("super_uid")), taskUID(QStringLiteral("Parent")));
    QVERIFY(taskField(QStringLiteral("Child before parent"), QStringLiteral("super_uid")).isEmpty());
    QVERIFY(taskField(QStringLiteral("Parent"), QStringLiteral("super_uid")).isEmpty());

    // The due day at midnight, whatever its time; a short due text gives none.
    QCOMPARE(taskField(QStringLiteral("Parent"), QStringLiteral("end_dt")),
             XAHelper::convertLocaleDateTimeToSQLNotation(QStringLiteral("2016-10-03")));
    QVERIFY(taskField(QStringLiteral("Parent"), QStringLiteral("end_dt")).startsWith(QLatin1String("2016-10-03 00:00:00")));
    QVERIFY(taskField(QStringLiteral("Late parent"), QStringLiteral("end_dt")).isEmpty());

    // Completed tasks stay completed; open ones stay open.
    QCOMPARE(taskField(QStringLiteral("Done one"), QStringLiteral("completed_dt")),
             QStringLiteral("2024-02-01 09:30:00 +0000"));
    QVERIFY(taskField(QStringLiteral("Parent"), QStringLiteral("completed_dt")).isEmpty());

    // A plain note is shown as typed: the "<" is text and the line break stays.
    const QString note = taskField(QStringLiteral("Parent"), QStringLiteral("comment"));
    // The stored comment is HTML. Reading it through a text document checks what the user sees and
    // leaves the exact markup open.
    QTextDocument shown;
    shown.setHtml(note);
    QCOMPARE(shown.toPlainText(), QStringLiteral("a <b> tag\nsecond line"));
    QCOMPARE(taskField(QStringLiteral("Parent"), QStringLiteral("delegatedto")), QStringLiteral("1"));

    // A task whose own address lies outside the API is left out.
    QVERIFY(taskUID(QStringLiteral("Foreign link")).isEmpty());

    // Every row written has its change-log row.
    const int projects = 3;
    const int tasks = 6;
    // Counts all INSERT rows in the log without subtracting earlier ones, so it also requires that
    // a fresh database starts with none.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aisynclog where changetype = 'INSERT'")) , projects + tasks);
    // Just a lower bound, which leaves room for log rows of other change types.
    QVERIFY(countRows(QStringLiteral("select count(*) from aisynclog")) - logRowsBefore >= projects + tasks);
    QSqlQuery logged(TestDatabase::master());
    // Matches by uid, because equal totals could hide a task without a log row behind another one
    // logged twice.
    QVERIFY(logged.exec(QStringLiteral("select count(*) from aiitems where uid not in "
                                       "(select uid from aisynclog where tablename = 'aiitems')")));
    QVERIFY(logged.next());
    QCOMPARE(logged.value(0).toInt(), 0);
    // The library shows the new projects with their counts.
    QVERIFY(m_library->indexForUID(listUIDs.at(0)).isValid());
}

void TestGoogleTasksImport::failureMidwayLeavesNothing_data()
{
    QTest::addColumn<bool>("storage");
    QTest::newRow("second list cannot be read") << false;
    QTest::newRow("third task cannot be stored") << true;
}

void TestGoogleTasksImport::failureMidwayLeavesNothing()
{
    QFETCH(bool, storage);
    // With the task in the second list this makes three tasks, so the storage row can fail after
    // two successful inserts.
    m_google->lists[0].tasks.append(m_google->task(QStringLiteral("listA"), QStringLiteral("a2"), QStringLiteral("Post letter")));
    if (storage) {
        QSqlQuery trigger(TestDatabase::master());
        // The trigger counts before each insert: it sees 0 and 1 for the first two tasks and lets
        // them in, then sees 2 and aborts the third. By then projects and tasks have been written,
        // which is what the rollback has to undo.
        QVERIFY(trigger.exec(QStringLiteral("create trigger third_task_fails before insert on aiitems "
                                            "when (select count(*) from aiitems) >= 2 "
                                            "begin select raise(abort, 'forced'); end")));
    } else {
        m_google->failTasksRequest(2);
    }
    // A fresh database may already hold projects and log rows, so both are compared with their
    // starting counts and not with zero.
    const int projectsBefore = countRows(QStringLiteral("select count(*) from aiprojects"));
    const int logRowsBefore = countRows(QStringLiteral("select count(*) from aisynclog"));
    QSignalSpy reloads(m_manager.get(), &XAGoogleTasksImportManager::reloadAfterImport);
    QVERIFY(!runImport());

    QCOMPARE(dialogs().messageTexts.size(), 1);
    QVERIFY2(dialogs().messageTexts.first().contains(storage ? "could not be stored" : "could not be read from Google"),
             qPrintable(dialogs().messageTexts.first()));
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects")), projectsBefore);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), 0);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aisynclog")), logRowsBefore);
    // Rows shown while they were written are read again from what is stored.
    QCOMPARE(reloads.size(), storage ? 1 : 0);
}

void TestGoogleTasksImport::everyPageIsImported()
{
    // With two entries a page, three lists take two pages and six tasks take three. The last task
    // page is exactly full, so the expected count of three also rules out an extra request for an
    // empty fourth page.
    m_google->setPageSize(2);
    m_google->lists.append({QStringLiteral("listC"), QStringLiteral("Home"), {}});
    const QString a = QStringLiteral("listA");
    m_google->lists[0].tasks.clear();
    for (int i = 0; i < 6; ++i)
        m_google->lists[0].tasks.append(m_google->task(a, QStringLiteral("t%1").arg(i), QStringLiteral("Paged %1").arg(i)));
    QVERIFY(runImport());

    // Lists on two pages, tasks on three.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects where super_uid = ?"), {m_manager->lastTopProjectUID()}), 3);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems where name like 'Paged %'")), 6);
    int taskPages = 0;
    // Later pages ask for the same path with a different query, so the prefix catches all pages of
    // this list and none of the others.
    for (const auto &request : m_google->requests())
        taskPages += request.target().startsWith("/tasks/v1/lists/listA/tasks") ? 1 : 0;
    QCOMPARE(taskPages, 3);
}

void TestGoogleTasksImport::secondImportInOneRunCompletes()
{
    QVERIFY(runImport());
    const QString first = m_manager->lastTopProjectUID();
    QCOMPARE(m_browser->opened.size(), 1);
    m_manager->hide();

    QVERIFY(runImport());
    // The held refresh token signs in: no browser, and a second top project.
    QCOMPARE(m_browser->opened.size(), 1);
    QCOMPARE(m_google->tokenRequests(QStringLiteral("refresh_token")), 1);
    QVERIFY(m_manager->lastTopProjectUID() != first);
    QCOMPARE(importedTopProjects(), 2);
    // Imports do not merge: the same Google task is stored again below the new top project.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems where name = 'Buy milk'")), 2);

    // bForce shows the browser sign-in again.
    QVERIFY(runImport(true));
    QCOMPARE(m_browser->opened.size(), 2);
    QCOMPARE(importedTopProjects(), 3);
}

void TestGoogleTasksImport::refusedRefreshTokenSignsInAgain()
{
    QVERIFY(runImport());
    // Refused only after a complete import, because the manager must already hold a refresh token
    // for this path to be taken.
    m_google->refuseTokens(true);
    // Keeps the new sign-in waiting, so its state can be checked before it moves on.
    m_browser->follow = false;
    m_manager->startLogin(nullptr, false);
    // Google no longer takes the token: the browser opens for a new sign-in.
    QTRY_COMPARE(m_browser->opened.size(), 2);
    QCOMPARE(m_manager->state(), State::SigningIn);
    m_manager->reject();
    QCOMPARE(importedTopProjects(), 1);
}

// The renewal is due 120 seconds before the token expires: 3600 - 120 = 3480 seconds, or 3480000
// ms. With 120 seconds nothing is left and with 30 the result would be negative; both must give
// -1, meaning no timer.
void TestGoogleTasksImport::refreshTimer_data()
{
    QTest::addColumn<int>("expiresIn");
    QTest::addColumn<int>("interval");
    QTest::newRow("an hour") << 3600 << 3480000;
    QTest::newRow("two minutes") << 120 << -1;
    QTest::newRow("less") << 30 << -1;
}

void TestGoogleTasksImport::refreshTimer()
{
    QFETCH(int, expiresIn);
    QFETCH(int, interval);
    m_google->setExpiresIn(expiresIn);
    QVERIFY(runImport());
    QCOMPARE(m_manager->refreshIntervalMs(), interval);
}

void TestGoogleTasksImport::timerRefreshAddsNoProjects()
{
    // Renewed a second after each token.
    m_google->setExpiresIn(121);
    QVERIFY(runImport());
    const int projects = countRows(QStringLiteral("select count(*) from aiprojects"));
    // The first token comes from the authorization code and is not counted here, so two refresh
    // requests mean that the timer was set again after the first renewal.
    QTRY_VERIFY_WITH_TIMEOUT(m_google->tokenRequests(QStringLiteral("refresh_token")) >= 2, 5000);
    // Gives an import wrongly started by a renewal time to store its rows before they are counted.
    QTest::qWait(300);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiprojects")), projects);
    QCOMPARE(importedTopProjects(), 1);
    // One renewal is pending at a time.
    QCOMPARE(m_manager->refreshIntervalMs(), 1000);
}

// The limit is 19 characters, the length of a date and time without fraction or zone; one
// character less gives no date. The day is taken as written: 23:59:59 UTC stays on 3 October and
// does not move with the local time zone.
void TestGoogleTasksImport::dueDates_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("day");
    QTest::newRow("full timestamp") << "2016-10-03T00:00:00.000Z" << "2016-10-03";
    QTest::newRow("late in the day") << "2016-10-03T23:59:59.000Z" << "2016-10-03";
    QTest::newRow("nineteen characters") << "2016-10-03T00:00:00" << "2016-10-03";
    QTest::newRow("eighteen characters") << "2016-10-03T00:00:0" << "";
    QTest::newRow("date only") << "2016-10-03" << "";
    QTest::newRow("empty") << "" << "";
}

// Calls the mapping directly, without server or import, so a wrong date shown here lies in the
// conversion and not in reading or storing.
void TestGoogleTasksImport::dueDates()
{
    QFETCH(QString, due);
    QFETCH(QString, day);
    const QString end = GoogleTasksMapping::endDateFromDue(due);
    if (day.isEmpty()) {
        QVERIFY(end.isEmpty());
        return;
    }
    QCOMPARE(end, XAHelper::convertLocaleDateTimeToSQLNotation(day));
}

void TestGoogleTasksImport::missingClientIdIsToldAndNothingOpens()
{
    PreferenceStore::remove(QStringLiteral("googleTasksClientID"));
    // There is no wait afterwards: a missing client id has to be told before startLogin returns,
    // with no listener or window left behind.
    m_manager->startLogin(nullptr, false);
    QCOMPARE(dialogs().messageTexts.size(), 1);
    // Said in the user's words: no internal setting is named.
    QVERIFY2(dialogs().messageTexts.first().startsWith("The Google Tasks import is not set up"),
             qPrintable(dialogs().messageTexts.first()));
    QVERIFY(!dialogs().messageTexts.first().contains("googleTasksClientID"));
    QVERIFY(m_browser->opened.isEmpty());
    QVERIFY(!m_manager->signIn()->isListening());
    QVERIFY(!m_manager->isVisible());
}

void TestGoogleTasksImport::withoutABrowserTheAddressIsShownToCopy()
{
    m_browser->installed = false;
    m_manager->startLogin(nullptr, false);
    auto *address = windowPart<QLineEdit>("googleTasksAddress");
    auto *copy = windowPart<QPushButton>("googleTasksCopyAddress");
    // That no browser opened may be reported a little later, so the first check retries; the other
    // parts are expected to be ready by then.
    QTRY_VERIFY(address->isVisible());
    QVERIFY(copy->isVisible());
    QVERIFY(windowPart<QLabel>("googleTasksStatus")->text().startsWith("No web browser could be opened"));
    QCOMPARE(windowPart<QPushButton>("googleTasksButton")->text(), QStringLiteral("Cancel"));
    // The user needs the complete address, since its state and redirect port belong to the sign-in
    // that is still waiting.
    QCOMPARE(address->text(), m_manager->signIn()->authorizationAddress());
    QVERIFY(address->isReadOnly());
    // Still waiting for Google: nothing failed, nothing was told.
    QCOMPARE(m_manager->state(), State::SigningIn);
    QVERIFY(m_manager->signIn()->isListening());
    QVERIFY(dialogs().messageTexts.isEmpty());

    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, address->text());
    // The user opens it in a browser by hand.
    m_browser->installed = true;
    // Strict parsing makes a damaged address invalid where tolerant parsing might repair it.
    // Reaching Done from the clipboard text alone proves that the copy was complete.
    m_browser->open(QUrl(copied, QUrl::StrictMode));
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->state(), State::Done, ImportTimeoutMs);
    QCOMPARE(importedTopProjects(), 1);
    QVERIFY(!address->isVisible());
    QVERIFY(!copy->isVisible());
}

void TestGoogleTasksImport::completionTellsHowManyTasksWereAdded_data()
{
    QTest::addColumn<int>("lists");
    QTest::addColumn<bool>("withTasks");
    QTest::addColumn<QString>("status");
    QTest::newRow("two tasks") << 2 << true << "Import Completed.<br/>Tasks added to the Library from your Google Tasks: 2.";
    QTest::newRow("empty lists") << 2 << false << "No tasks were added: your Google Tasks lists hold none.";
    // An account without lists ends like one with empty lists: as a completed import with the same
    // text, not as a failure.
    QTest::newRow("no lists") << 0 << false << "No tasks were added: your Google Tasks lists hold none.";
}

void TestGoogleTasksImport::completionTellsHowManyTasksWereAdded()
{
    QFETCH(int, lists);
    QFETCH(bool, withTasks);
    QFETCH(QString, status);
    // Zero removes both lists made in init; two leaves them as they are.
    m_google->lists.resize(lists);
    for (FakeGoogle::List &list : m_google->lists) {
        if (!withTasks)
            list.tasks.clear();
    }
    QVERIFY(runImport());
    QCOMPARE(windowPart<QLabel>("googleTasksStatus")->text(), status);
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiitems")), withTasks ? 2 : 0);
}

void TestGoogleTasksImport::theDesktopBrowserTellsWhenNoneOpened_data()
{
    QTest::addColumn<int>("exitCode"); // -1: no xdg-open at all
    QTest::addColumn<bool>("told");
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no method to open it") << 3 << true;
    QTest::newRow("the browser failed") << 4 << true;
    QTest::newRow("no xdg-open") << -1 << true;
}

void TestGoogleTasksImport::theDesktopBrowserTellsWhenNoneOpened()
{
    QFETCH(int, exitCode);
    QFETCH(bool, told);
    // This directory becomes the whole PATH, so an xdg-open installed on the machine cannot be
    // found. Leaving it empty covers the case where none exists.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    if (exitCode >= 0) {
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\necho \"$1\" > \"${0%/*}/opened\"\nexit " + QByteArray::number(exitCode) + "\n");
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    // The fake has to go before the current browser is asked for below, since this test is about
    // the desktop one.
    m_browser.reset();
    const QUrl page(QStringLiteral("https://accounts.example/o/oauth2/auth?client_id=a%20b&state=x"));
    QSignalSpy notOpened(WebBrowser::current(), &WebBrowser::notOpened);
    WebBrowser::current()->open(page);
    // When a report is expected the wait ends with the signal. Otherwise it has to last its full
    // second, because silence can only be shown by waiting.
    const bool answered = notOpened.wait(told ? 5000 : 1000);
    // Restored before the first check, which returns on failure and would otherwise leave later
    // tests in this process with the reduced PATH.
    qputenv("PATH", path);
    QCOMPARE(answered, told);
    if (told)
        QCOMPARE(notOpened.value(0).value(0).toUrl(), page);
    if (exitCode >= 0) {
        QFile opened(bin.filePath(QStringLiteral("opened")));
        // Another process writes the file, so it may appear after the wait has ended.
        QTRY_VERIFY(opened.exists());
        QVERIFY(opened.open(QIODevice::ReadOnly));
        // The address must arrive as a single argument, with "%20" still encoded and the "&" not
        // taken by a shell.
        QCOMPARE(opened.readAll().trimmed(), page.toEncoded());
    }
}

void TestGoogleTasksImport::certificateErrorsAbortTheTokenRequest()
{
    // A token endpoint whose certificate nobody vouches for.
    TestCloudServer untrusted(true);
    QVERIFY(untrusted.start());
    TestCloudServer::trustCertificate(false);
    // Replaces just the token address. The sign-in page still comes from the fake, so the import
    // gets its code and fails at the exchange.
    PreferenceStore::setValue(QStringLiteral("googleTasksTokenURL"),
                              QStringLiteral("https://%1/o/oauth2/token").arg(untrusted.address()));
    QVERIFY(!runImport());
    QCOMPARE(dialogs().messageTexts.size(), 1);
    QVERIFY2(dialogs().messageTexts.first().contains("Google did not accept the sign-in"),
             qPrintable(dialogs().messageTexts.first()));
    // Nothing of the form, code or secret reached it.
    QVERIFY(untrusted.requests().isEmpty());
    QCOMPARE(importedTopProjects(), 0);
}

void TestGoogleTasksImport::cancelWhileWaitingForTheTokenImportsNothing()
{
    // A token endpoint that takes the request and never answers.
    QTcpServer silent;
    // Port 0 lets the system choose a free one. The system completes connections from the listen
    // queue, so a request can be sent although nothing here accepts or reads it.
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    PreferenceStore::setValue(QStringLiteral("googleTasksTokenURL"),
                              QStringLiteral("http://127.0.0.1:%1/o/oauth2/token").arg(silent.serverPort()));
    m_manager->startLogin(nullptr, false);
    QTRY_COMPARE(m_manager->state(), State::Exchanging);
    // Together with the state above this makes sure the cancel falls in the middle of a token
    // request and not before it was sent.
    QTRY_VERIFY(silent.hasPendingConnections());
    m_manager->reject();
    // Checked without waiting: reject has to end the import itself, not when the request finally
    // finishes.
    QCOMPARE(m_manager->state(), State::Failed);
    // Comparing the whole list also shows that the cancel was told exactly once.
    QCOMPARE(dialogs().messageTexts, QStringList{QStringLiteral("The Google Tasks import was cancelled. Nothing was imported.")});
    // Lets events left over from the dropped request be handled, so that a late continuation of
    // the import would show up in the count.
    QTest::qWait(100);
    QCOMPARE(importedTopProjects(), 0);
    QVERIFY(!m_manager->isVisible());
}

// The moc output is included below because the Q_OBJECT class is declared in a source file and not
// in a header.
QUORVANE_TEST_MAIN(TestGoogleTasksImport)
#include "tst_googletasksimport.moc"
