#include "actionmodel.h"
#include "clock.h"
#include "cloudtestsupport.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "stalewrites.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include <algorithm>

namespace {
// One device: its database and its identity towards the cloud.
struct Client
{
    QString databaseName;
    QString token;
    QString accessUID;
    qint64 lastSyncId = 0;
};

// What a user does to the shared task on one device, through the task model.
enum class Edit { Complete, Rename, Note, DueDate, Trash, Flag };

const QString TaskUID = QStringLiteral("t-shared");
// The columns the edits write, compared on both devices and the server.
const QStringList EditedColumns = {QStringLiteral("name"),   QStringLiteral("completed_dt"), QStringLiteral("comment"),
                                   QStringLiteral("end_dt"), QStringLiteral("deleted_flag"), QStringLiteral("flagged")};

// The column an edit writes and the value it leaves there on that device.
QPair<QString, QString> expectedOf(Edit edit, const QString &device)
{
    switch (edit) {
    case Edit::Complete:
        return {QStringLiteral("completed_dt"), device == QLatin1String("A") ? QStringLiteral("2024-06-01 09:00:00 +0000")
                                                                          : QStringLiteral("2024-06-02 10:00:00 +0000")};
    case Edit::Rename:
        return {QStringLiteral("name"), QStringLiteral("Renamed on ") + device};
    case Edit::Note:
        return {QStringLiteral("comment"), QStringLiteral("Note from ") + device};
    case Edit::DueDate:
        return {QStringLiteral("end_dt"), device == QLatin1String("A") ? QStringLiteral("2024-07-01 17:00:00 +0000")
                                                                      : QStringLiteral("2024-07-02 17:00:00 +0000")};
    case Edit::Trash:
        return {QStringLiteral("deleted_flag"), QStringLiteral("1")};
    case Edit::Flag:
        return {QStringLiteral("flagged"), QStringLiteral("1")};
    }
    return {};
}

bool applyEdit(ActionModel *model, Edit edit, const QString &device)
{
    const QString value = expectedOf(edit, device).second;
    switch (edit) {
    case Edit::Complete:
        model->completeItem(TaskUID, value);
        return true;
    case Edit::Rename:
        return model->setValueForUID(TaskUID, QStringLiteral("name"), value);
    case Edit::Note:
        return model->setCommentForUID(TaskUID, value);
    case Edit::DueDate:
        return model->setEndDateForUID(value, TaskUID);
    case Edit::Trash:
        model->checkAndMarkAsDeleted(TaskUID);
        return true;
    case Edit::Flag:
        return model->setFlagForUID(TaskUID, true);
    }
    return false;
}

// A stored value as text: dates in their stored form, numbers as digits.
QString textOf(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}
} // namespace
Q_DECLARE_METATYPE(Edit)

class TestCloudConvergence : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void twoClientsConverge_data();
    void twoClientsConverge();
    void fieldsChangedOnTwoDevicesBothStay_data();
    void fieldsChangedOnTwoDevicesBothStay();
    void interleavedSendsKeepEveryChange_data();
    void interleavedSendsKeepEveryChange();
    void clicksInTheSameSecondAreNeverLost();
    void aSendIsWatchedForAnHour();

private:
    // A fresh cloud that knows the devices' accounts.
    bool startServerFor(const QList<const Client *> &clients);
    // The program has one "MASTER" connection: the clients take turns.
    bool switchTo(Client *client, const QString &backend);
    void leave(Client *client);
    // Passes until the backlog is sent and nothing of the other devices is left to pull.
    bool syncUntilSettled(const Client &client);
    QStringList storedEditedColumns();
    static QVariantMap storedTask();
    // The cloud and both devices hold the task; then each changes it while offline.
    bool editOffline(Client *a, Client *b, const QString &backend, Edit onA, Edit onB);
    // The first sends, then the second, neither having pulled the other's
    // change; readsCrossed: the second's read of the record before its send
    // was answered before the first's send arrived.
    bool sendInterleaved(Client *first, Client *second, const QString &backend, bool readsCrossed);
    // Each device pulls and sends until nothing is left, twice over; the
    // fields each ends with, and the devices whose user was told of a change
    // not kept.
    bool settle(Client *a, Client *b, const QString &backend, QStringList *onA, QStringList *onB, QStringList *toldOn);
    void compareEverywhere(const QHash<QString, QString> &expected, const QStringList &onA, const QStringList &onB);

    std::unique_ptr<TestCloudServer> m_server;
    std::unique_ptr<XAPrivateCloudSyncController> m_controller;
    bool m_online = true;
};

void TestCloudConvergence::initTestCase()
{
    TestCloudServer::trustCertificate(true);
}

void TestCloudConvergence::cleanup()
{
    m_controller.reset();
    m_server.reset();
    TestDatabase::closeMaster();
}

bool TestCloudConvergence::startServerFor(const QList<const Client *> &clients)
{
    QSettings().clear();
    m_server = std::make_unique<TestCloudServer>(true);
    for (const Client *client : clients)
        m_server->addAccount(client->token, client->accessUID);
    return m_server->start();
}

bool TestCloudConvergence::switchTo(Client *client, const QString &backend)
{
    if (client->databaseName.isEmpty()) {
        if (!TestDatabase::openFreshMaster(backend))
            return false;
        client->databaseName = PreferenceStore::stringValue(QStringLiteral("prefDBDatabaseName"));
    } else {
        PreferenceStore::setValue(QStringLiteral("prefDBDatabaseName"), client->databaseName);
        if (!DBHandler().createAndOpenMasterDBConnection(nullptr))
            return false;
    }
    CloudTest::configureClient(*m_server, client->token, client->accessUID);
    PreferenceStore::setValue(QStringLiteral("prefPrivateCloudLastSyncID"), client->lastSyncId);
    m_controller = std::make_unique<XAPrivateCloudSyncController>();
    m_controller->setOnlineState(std::make_unique<FakeOnlineState>(&m_online));
    m_controller->enableAutoUpdate(100);
    return true;
}

void TestCloudConvergence::leave(Client *client)
{
    m_controller->disableAutoUpdate();
    m_controller.reset();
    client->lastSyncId = CloudTest::lastSyncId();
    TestDatabase::closeMaster();
}

void TestCloudConvergence::twoClientsConverge_data()
{
    TestDatabase::addBackendRows();
}

void TestCloudConvergence::twoClientsConverge()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));

    // A creates a project with a task and pushes them.
    QVERIFY(switchTo(&a, backend));
    QVERIFY(CloudTest::insertRow("aiprojects", {{"uid", "p-1"}, {"name", "Garden"}, {"type", "P"}}));
    QVERIFY(CloudTest::insertRow("aiitems", {{"uid", "t-1"}, {"name", "Dig"}, {"aiprojects_uid", "p-1"},
                                             {"start_dt", "2024-05-01 07:30:00 +0000"}, {"priority", 2}}));
    m_controller->dispatchSyncRequest("INSERT", "aiprojects", "p-1");
    m_controller->dispatchSyncRequest("INSERT", "aiitems", "t-1");
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::dispatchRows().isEmpty(), 10000);
    leave(&a);

    // B receives them, edits the task and pushes the edit; its own echo is not fetched.
    QVERIFY(switchTo(&b, backend));
    QTRY_COMPARE_WITH_TIMEOUT(CloudTest::columnValue("aiitems", "t-1", "name").toString(), QStringLiteral("Dig"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(CloudTest::columnValue("aiprojects", "p-1", "name").isValid(), 10000);
    QVERIFY(CloudTest::insertRow("aisyncdispatch", {{"action", "UPDATE"}, {"tablename", "aiitems"}, {"uid", "t-1"}}));
    QVERIFY(SqlRunner::exec(TestDatabase::master(),
                            SqlStatement(QStringLiteral("update aiitems set name = ? where uid = ?"), {"Dig deeper", "t-1"})));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->record("aiitems", "t-1").value("name").toString(), QStringLiteral("Dig deeper"),
                              10000);
    m_server->clearRequests();
    QTest::qWait(600);
    for (const TestCloudServer::Request &request : m_server->requestsTo("/readupdate.php"))
        QVERIFY(request.query.queryItemValue("ACCESSUID") != b.accessUID);
    leave(&b);

    // A receives B's edit; both databases now hold the same task.
    QVERIFY(switchTo(&a, backend));
    QTRY_COMPARE_WITH_TIMEOUT(CloudTest::columnValue("aiitems", "t-1", "name").toString(), QStringLiteral("Dig deeper"),
                              10000);
    QCOMPARE(CloudTest::rowCount("aisyncdispatch"), 0);
    const QVariantList inA{CloudTest::columnValue("aiitems", "t-1", "aiprojects_uid"),
                           CloudTest::columnValue("aiitems", "t-1", "start_dt"),
                           CloudTest::columnValue("aiitems", "t-1", "priority").toInt()};
    leave(&a);
    QVERIFY(switchTo(&b, backend));
    const QVariantList inB{CloudTest::columnValue("aiitems", "t-1", "aiprojects_uid"),
                           CloudTest::columnValue("aiitems", "t-1", "start_dt"),
                           CloudTest::columnValue("aiitems", "t-1", "priority").toInt()};
    QCOMPARE(inB.at(0).toString(), inA.at(0).toString());
    QCOMPARE(inB.at(1).toString(), QStringLiteral("2024-05-01 07:30:00 +0000"));
    QCOMPARE(inB.at(2).toInt(), inA.at(2).toInt());
    leave(&b);
}

bool TestCloudConvergence::syncUntilSettled(const Client &client)
{
    const auto settled = [this, &client] {
        if (!CloudTest::dispatchRows().isEmpty())
            return false;
        const qint64 lastSyncId = CloudTest::lastSyncId();
        const QList<TestCloudServer::Change> changes = m_server->changes();
        return std::none_of(changes.cbegin(), changes.cend(), [&](const TestCloudServer::Change &change) {
            return change.id > lastSyncId && change.syncpartner != client.accessUID;
        });
    };
    return QTest::qWaitFor(settled, 10000);
}

QStringList TestCloudConvergence::storedEditedColumns()
{
    QStringList values;
    for (const QString &column : EditedColumns)
        values << textOf(CloudTest::columnValue(QStringLiteral("aiitems"), TaskUID, column));
    return values;
}

void TestCloudConvergence::fieldsChangedOnTwoDevicesBothStay_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Edit>("onA");
    QTest::addColumn<Edit>("onB");
    QTest::addColumn<bool>("aSendsFirst");
    // The device whose change is not kept and which is told so.
    QTest::addColumn<QString>("refused");
    const QList<std::tuple<const char *, Edit, Edit>> pairs = {
        {"completion x name", Edit::Complete, Edit::Rename},
        {"name x note", Edit::Rename, Edit::Note},
        {"completion x due date", Edit::Complete, Edit::DueDate},
        {"name x name", Edit::Rename, Edit::Rename},
        {"deletion x rename", Edit::Trash, Edit::Rename},
    };
    const QString sqlite = QString::fromLatin1(TestDatabase::SQLite);
    for (const auto &pair : pairs) {
        for (const bool aFirst : {true, false}) {
            // A rename of a task that reached the Trash in the cloud first is not kept.
            const bool renameMeetsTrash = std::get<1>(pair) == Edit::Trash && aFirst;
            QTest::addRow("%s, %s sends first", std::get<0>(pair), aFirst ? "A" : "B")
                << sqlite << std::get<1>(pair) << std::get<2>(pair) << aFirst
                << QString(renameMeetsTrash ? "B" : "");
        }
    }
    // The changed columns are kept in the database: once on the server too.
    QTest::newRow("postgresql: completion x name, B sends first")
        << QString::fromLatin1(TestDatabase::PostgreSQL) << Edit::Complete << Edit::Rename << false << QString();
}

// A made a task that B has pulled. Each changes one field while offline,
// then each syncs in turn: the field one device did not change never
// resets the other's, on both devices and on the server. The same field
// changed on both ends keeps the change that reached the cloud last.
void TestCloudConvergence::fieldsChangedOnTwoDevicesBothStay()
{
    QFETCH(QString, backend);
    QFETCH(Edit, onA);
    QFETCH(Edit, onB);
    QFETCH(bool, aSendsFirst);
    QFETCH(QString, refused);
    QUORVANE_REQUIRE_BACKEND(backend);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));
    QVERIFY(editOffline(&a, &b, backend, onA, onB));
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);

    // Then each syncs in turn; the second ends with both changes, and so does
    // the first after it has pulled them.
    Client *first = aSendsFirst ? &a : &b;
    Client *second = aSendsFirst ? &b : &a;
    QHash<Client *, QStringList> devices;
    QStringList toldOn;
    for (Client *device : {first, second, first}) {
        QVERIFY(switchTo(device, backend));
        QVERIFY2(syncUntilSettled(*device), qPrintable(m_server->requestPaths().join(QStringLiteral(", "))));
        devices.insert(device, storedEditedColumns());
        if (!told.isEmpty())
            toldOn << (device == &a ? QStringLiteral("A") : QStringLiteral("B"));
        told.clear();
        leave(device);
    }
    QCOMPARE(toldOn.join(QLatin1Char(',')), refused);

    // What each field must hold: each device's own change, the one sent last
    // where both changed the same field.
    QHash<QString, QString> expected;
    const QPair<QString, QString> firstChange = expectedOf(aSendsFirst ? onA : onB, aSendsFirst ? "A" : "B");
    const QPair<QString, QString> secondChange = expectedOf(aSendsFirst ? onB : onA, aSendsFirst ? "B" : "A");
    const QString secondDevice = aSendsFirst ? QStringLiteral("B") : QStringLiteral("A");
    expected.insert(firstChange.first, firstChange.second);
    expected.insert(secondChange.first, refused == secondDevice ? storedTask().value(secondChange.first).toString()
                                                                : secondChange.second);
    compareEverywhere(expected, devices.value(&a), devices.value(&b));
}

QVariantMap TestCloudConvergence::storedTask()
{
    return {{"uid", TaskUID}, {"name", "Water the plants"}, {"aiprojects_uid", "GLOBAL INBOX"}, {"priority", 1}};
}

bool TestCloudConvergence::editOffline(Client *a, Client *b, const QString &backend, Edit onA, Edit onB)
{
    // Both hold the task as the cloud has it: A made it, B pulled it.
    a->lastSyncId = b->lastSyncId = m_server->addChange("aiitems", TaskUID, "INSERT", a->accessUID, storedTask());
    m_online = false;
    for (Client *device : {a, b}) {
        if (!switchTo(device, backend) || !CloudTest::insertRow("aiitems", storedTask()))
            return false;
        const auto model = CloudTest::inboxModel(m_controller.get());
        const bool edited = applyEdit(model.get(), device == a ? onA : onB, device == a ? "A" : "B");
        const bool queued = !CloudTest::dispatchRows().isEmpty();
        leave(device);
        if (!edited || !queued)
            return false;
    }
    m_online = true;
    return true;
}

void TestCloudConvergence::compareEverywhere(const QHash<QString, QString> &expected, const QStringList &onA,
                                             const QStringList &onB)
{
    const QVariantMap record = m_server->record(QStringLiteral("aiitems"), TaskUID);
    QStringList onServer;
    for (const QString &column : EditedColumns)
        onServer << textOf(record.value(column));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const int column = EditedColumns.indexOf(it.key());
        QCOMPARE(onA.at(column), it.value());
        QCOMPARE(onB.at(column), it.value());
        QCOMPARE(onServer.at(column), it.value());
    }
    QCOMPARE(onB, onA);
    QCOMPARE(onServer, onA);
}

bool TestCloudConvergence::sendInterleaved(Client *first, Client *second, const QString &backend, bool readsCrossed)
{
    // Neither learns of the other's send: their change lists were read before either went out.
    m_server->answerScript(QStringLiteral("/updatecheck.php"),
                           R"({"success": true, "updates": 0, "sharedupdates": 0})");
    const QVariantMap before = m_server->record(QStringLiteral("aiitems"), TaskUID);
    bool sent = true;
    for (Client *device : {first, second}) {
        if (device == second && readsCrossed) {
            // The second's read of the record was answered before the first's send arrived.
            const QVariantMap reply{{"success", true}, {"ACTION", "UPDATE"}, {"ACTIONTABLE", "aiitems"},
                                    {"ACTIONUID", TaskUID}, {"record", QVariantList{before}}};
            m_server->answerScript(QStringLiteral("/readupdate.php"),
                                   QJsonDocument(QJsonObject::fromVariantMap(reply)).toJson());
        }
        sent = switchTo(device, backend)
               && QTest::qWaitFor([] { return CloudTest::dispatchRows().isEmpty(); }, 10000) && sent;
        leave(device);
    }
    m_server->clearFailures();
    return sent;
}

bool TestCloudConvergence::settle(Client *a, Client *b, const QString &backend, QStringList *onA, QStringList *onB,
                                  QStringList *toldOn)
{
    QSignalSpy told(&StaleWrites::instance(), &StaleWrites::writeRefused);
    // A change sent again goes out in one round and comes in at the next.
    for (int round = 0; round < 2; ++round) {
        for (Client *device : {a, b}) {
            if (!switchTo(device, backend))
                return false;
            const bool settled = syncUntilSettled(*device);
            *(device == a ? onA : onB) = storedEditedColumns();
            if (!told.isEmpty())
                *toldOn << (device == a ? QStringLiteral("A") : QStringLiteral("B"));
            told.clear();
            leave(device);
            if (!settled)
                return false;
        }
    }
    toldOn->removeDuplicates();
    return true;
}

void TestCloudConvergence::interleavedSendsKeepEveryChange_data()
{
    QTest::addColumn<Edit>("onA");
    QTest::addColumn<Edit>("onB");
    QTest::addColumn<bool>("readsCrossed");
    // The values each field ends with, on both devices and the server.
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("told");
    const QString completed = expectedOf(Edit::Complete, "A").second;
    for (const bool crossed : {false, true}) {
        const char *order = crossed ? "reads crossed" : "interleaved";
        QTest::addRow("completion x flag, %s", order)
            << Edit::Complete << Edit::Flag << crossed << QStringList{"completed_dt", completed, "flagged", "1"}
            << QString();
        QTest::addRow("completion x name, %s", order)
            << Edit::Complete << Edit::Rename << crossed
            << QStringList{"completed_dt", completed, "name", "Renamed on B"} << QString();
        // The same field: the change that reached the cloud last.
        QTest::addRow("name x name, %s", order)
            << Edit::Rename << Edit::Rename << crossed << QStringList{"name", "Renamed on B"} << QString();
        // The rename met a task in the Trash: it is not kept, and its device is told.
        QTest::addRow("delete x rename, %s", order)
            << Edit::Trash << Edit::Rename << crossed << QStringList{"deleted_flag", "1", "name", "Water the plants"}
            << QStringLiteral("B");
    }
}

// A and B each change the task within the same second: A pulls, B pulls, A
// sends, B sends, then both pull. B's send carries the fields it did not
// change as the cloud holds them when it reads the record before sending;
// with the reads crossed (B's read answered before A's send arrived) B sends
// A's field back unchanged, and A, reading that, sends its change again.
void TestCloudConvergence::interleavedSendsKeepEveryChange()
{
    QFETCH(Edit, onA);
    QFETCH(Edit, onB);
    QFETCH(bool, readsCrossed);
    QFETCH(QStringList, kept);
    QFETCH(QString, told);
    const QString backend = QString::fromLatin1(TestDatabase::SQLite);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));
    QVERIFY(editOffline(&a, &b, backend, onA, onB));
    QSignalSpy toldDuringSends(&StaleWrites::instance(), &StaleWrites::writeRefused);
    QVERIFY(sendInterleaved(&a, &b, backend, readsCrossed));
    QStringList toldOn;
    if (!toldDuringSends.isEmpty())
        toldOn << QStringLiteral("B");
    QStringList inA;
    QStringList inB;
    QVERIFY2(settle(&a, &b, backend, &inA, &inB, &toldOn), qPrintable(m_server->requestPaths().join(", ")));
    toldOn.removeDuplicates();
    QCOMPARE(toldOn.join(QLatin1Char(',')), told);
    QHash<QString, QString> expected;
    for (int i = 0; i + 1 < kept.size(); i += 2)
        expected.insert(kept.at(i), kept.at(i + 1));
    compareEverywhere(expected, inA, inB);
}

// The owner ticks or unticks the task and the member flags or unflags it in
// the same second, once in each of the eight ways: ticked or unticked, either
// device first, the reads crossed or not. Neither click is lost anywhere.
void TestCloudConvergence::clicksInTheSameSecondAreNeverLost()
{
    const QString backend = QString::fromLatin1(TestDatabase::SQLite);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));
    QVERIFY(editOffline(&a, &b, backend, Edit::Note, Edit::Note));
    QStringList onA;
    QStringList onB;
    QStringList toldOn;
    QVERIFY(settle(&a, &b, backend, &onA, &onB, &toldOn));

    const QString completed = expectedOf(Edit::Complete, "A").second;
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Each click changes its field: the tick and the flag go on, then off.
        const bool tick = attempt % 2 == 0;
        const bool flag = tick;
        const bool aFirst = attempt / 2 % 2 == 0;
        const bool readsCrossed = attempt / 4 == 0;
        m_online = false;
        for (Client *device : {&a, &b}) {
            QVERIFY(switchTo(device, backend));
            const auto model = CloudTest::inboxModel(m_controller.get());
            if (device == &a) {
                if (tick)
                    model->completeItem(TaskUID, completed);
                else
                    model->uncompleteItem(TaskUID);
            } else {
                QVERIFY(model->setFlagForUID(TaskUID, flag));
            }
            leave(device);
        }
        m_online = true;
        QVERIFY(sendInterleaved(aFirst ? &a : &b, aFirst ? &b : &a, backend, readsCrossed));
        QVERIFY(settle(&a, &b, backend, &onA, &onB, &toldOn));
        QVERIFY(toldOn.isEmpty());
        compareEverywhere({{"completed_dt", tick ? completed : QString()}, {"flagged", flag ? "1" : "0"}}, onA, onB);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("lost a click in attempt %1").arg(attempt + 1)));
    }
}

// An hour after A's send, a field another device sets back to its old value
// is that device's change: A takes it, and keeps nothing of its send.
void TestCloudConvergence::aSendIsWatchedForAnHour()
{
    const QString backend = QString::fromLatin1(TestDatabase::SQLite);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));
    QVERIFY(editOffline(&a, &b, backend, Edit::Complete, Edit::Flag));
    ShiftedClock clock;
    Clock::install(&clock);
    const auto restoreClock = qScopeGuard([] { Clock::install(nullptr); });
    QVERIFY(sendInterleaved(&a, &b, backend, true));
    clock.setNow(QDateTime::currentDateTime().addSecs(3601 + 60));
    QStringList onA;
    QStringList onB;
    QStringList toldOn;
    QVERIFY(settle(&a, &b, backend, &onA, &onB, &toldOn));
    compareEverywhere({{"completed_dt", QString()}, {"flagged", "1"}}, onA, onB);
    QVERIFY(switchTo(&a, backend));
    const int watched = SqlRunner::value(TestDatabase::master(),
                                         SqlStatement(QStringLiteral("select count(*) from aiconfig where ckey like ?"),
                                                      {QStringLiteral("cloud.sentfields.%")}))
                            .toInt();
    leave(&a);
    QCOMPARE(watched, 0);
}

QUORVANE_TEST_MAIN(TestCloudConvergence)
#include "tst_cloudconvergence.moc"
