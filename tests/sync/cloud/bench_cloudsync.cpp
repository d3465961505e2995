// Full push and pull of N records against the test cloud server: wall time,
// requests and SQL statements per record, and the wall time as a ratio to the
// sum of the server's reply times (1.0 would mean the client adds no time).
//
//   bench_cloudsync [records ...] [--delay ms] [--plain]   default: 1000 10000, 2 ms, https
#include "cloudtestsupport.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "statementcounter.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <cstdio>

namespace {
// The server keeps requests and replySeconds, and the StatementCounter keeps statements. Both run
// on from one phase to the next, so a phase has to clear both just before its clock starts.
struct Figures
{
    double wallSeconds = 0;
    int requests = 0;
    int statements = 0;
    double replySeconds = 0;
};

// The counts become double before the division, so 2500 requests for 1000 records print 2.50 and
// not 2. main lets no record count below 1 get this far.
void print(const char *what, int records, const Figures &figures)
{
    std::printf("%-10s %6d records: %8.2f s wall, %5.2f requests/record, %5.2f SQL/record, "
                "wall / server replies = %.2f\n",
                what, records, figures.wallSeconds, double(figures.requests) / records,
                double(figures.statements) / records, figures.wallSeconds / figures.replySeconds);
}

// Waits for the signal until the condition holds; false after the time limit.
template<typename Condition>
bool waitFor(QSignalSpy &signal, Condition condition, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the first wait, so a signal that came during the call that
    // started the work is not missed. Each wait gets only what is left of the limit: with 600000
    // ms allowed and 200000 gone, the next one lasts at most 400000.
    while (!condition()) {
        const int left = limitMs - int(timer.elapsed());
        if (left <= 0 || !signal.wait(left))
            return false;
    }
    return true;
}

// The controller has qApp as parent, but run holds it in a unique_ptr and deletes it earlier,
// which also takes it off the parent's list. FakeOnlineState keeps the pointer and not the value,
// so the bool must outlive the controller.
XAPrivateCloudSyncController *newClient(TestCloudServer &server, const QString &token, const QString &accessUID,
                                        const bool *online)
{
    CloudTest::configureClient(server, token, accessUID);
    // The stored id outlives a client, so each new one is put back to 0 and starts without a
    // position left by the one before.
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), 0);
    auto *controller = new XAPrivateCloudSyncController(qApp);
    controller->setOnlineState(std::make_unique<FakeOnlineState>(online));
    return controller;
}

bool run(int records, int delayMs, bool secure, StatementCounter &statements)
{
    const bool online = true;
    TestCloudServer server(secure);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudUseSSL"), secure ? 1 : 0);
    if (!server.start())
        return false;
    server.setReplyDelay(delayMs);
    // The two access uids must differ: the server's update check skips changes made by the asking
    // device, so "bench/b" is told of what "bench/a" pushed, while "bench/a" itself would be told
    // of none.
    server.addAccount(QStringLiteral("token-a"), QStringLiteral("bench/a"));
    server.addAccount(QStringLiteral("token-b"), QStringLiteral("bench/b"));
    const int limitMs = 600000;

    // Full push from a database of `records` tasks.
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return false;
    {
        // One transaction for all inserts spares SQLite a commit per row. The block ends it before
        // a client works on the same database.
        ScopedTransaction transaction(TestDatabase::master());
        for (int i = 0; i < records; ++i)
            CloudTest::insertRow(QStringLiteral("aiitems"), {{"uid", QStringLiteral("t-%1").arg(i)}, {"name", "Task"}});
        transaction.commit();
    }
    std::unique_ptr<XAPrivateCloudSyncController> pusher(newClient(server, "token-a", "bench/a", &online));
    // Cleared after the inserts and the client's construction, so that the figures cover the sync
    // alone.
    server.clearRequests();
    statements.reset();
    QElapsedTimer wall;
    wall.start();
    QSignalSpy pushEnded(pusher.get(), &XAPrivateCloudSyncController::cloudSyncCompleted);
    pusher->processCloudMergeList();
    // The completed signal is not enough: a push counts as full only when no row is left in
    // aisyncdispatch. The count runs before the clock is read, so it is part of the wall time.
    const bool pushed = waitFor(pushEnded, [&pushEnded] { return !pushEnded.isEmpty(); }, limitMs)
                        && CloudTest::rowCount(QStringLiteral("aisyncdispatch")) == 0;
    Figures push{wall.nsecsElapsed() / 1e9, server.requests().size(), statements.count(), server.replySeconds()};
    pusher->disableAutoUpdate();
    pusher.reset();
    TestDatabase::closeMaster();
    if (!pushed)
        return false;
    print("full push", records, push);

    // Pull of everything into a second, empty database.
    if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
        return false;
    std::unique_ptr<XAPrivateCloudSyncController> puller(newClient(server, "token-b", "bench/b", &online));
    QSignalSpy ended(puller.get(), &XAPrivateCloudSyncController::reloadAfterSyncCompleted);
    server.clearRequests();
    statements.reset();
    wall.restart();
    puller->checkCloudForUpdates();
    const bool pulled = waitFor(ended, [&ended] { return !ended.isEmpty(); }, limitMs);
    Figures pull{wall.nsecsElapsed() / 1e9, server.requests().size(), statements.count(), server.replySeconds()};
    // Has to be read before closeMaster, while the pulled rows can still be queried.
    const int received = CloudTest::rowCount(QStringLiteral("aiitems"));
    puller.reset();
    TestDatabase::closeMaster();
    if (!pulled)
        return false;
    print("pull", records, pull);
    // Only a shortfall fails: 999 rows of 1000 do, a surplus passes.
    if (received < records) {
        std::printf("pull incomplete: %d of %d records\n", received, records);
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    TestCloudServer::trustCertificate(true);

    QList<int> sizes;
    int delayMs = 2;
    bool secure = true;
    const QStringList arguments = app.arguments().mid(1);
    // Whatever is not a known option is taken as a size. A word that is no number, or a last
    // "--delay" without its value, becomes 0 and ends the run when its turn comes.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--plain"))
            secure = false;
        else if (arguments.at(i) == QLatin1String("--delay") && i + 1 < arguments.size())
            delayMs = arguments.at(++i).toInt();
        else
            sizes << arguments.at(i).toInt();
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000};

    StatementCounter statements;
    std::printf("server reply delay: %d ms, %s\n", delayMs, secure ? "https" : "http");
    for (int records : sizes) {
        if (records <= 0 || !run(records, delayMs, secure, statements)) {
            std::printf("benchmark failed for %d records\n", records);
            return 1;
        }
    }
    return 0;
}
