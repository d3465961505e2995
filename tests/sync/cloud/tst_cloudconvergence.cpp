#include "actionmodel.h"
#include "cloudtestsupport.h"
#include "dbhandler.h"
#include "preferencestore.h"
#include "sqlrunner.h"
#include "testcloudserver.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSettings>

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
enum class Edit { Complete, Rename, Note, DueDate, Trash };

const QString TaskUID = QStringLiteral("t-shared");
// The columns the edits write, compared on both devices and the server.
const QStringList EditedColumns = {QStringLiteral("name"), QStringLiteral("completed_dt"), QStringLiteral("comment"),
                                   QStringLiteral("end_dt"), QStringLiteral("deleted_flag")};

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

private:
    // A fresh cloud that knows the devices' accounts.
    bool startServerFor(const QList<const Client *> &clients);
    // The program has one "MASTER" connection: the clients take turns.
    bool switchTo(Client *client, const QString &backend);
    void leave(Client *client);
    // Passes until the backlog is sent and nothing of the other devices is left to pull.
    bool syncUntilSettled(const Client &client);
    QStringList storedEditedColumns();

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
            QTest::addRow("%s, %s sends first", std::get<0>(pair), aFirst ? "A" : "B")
                << sqlite << std::get<1>(pair) << std::get<2>(pair) << aFirst;
        }
    }
    // The changed columns are kept in the database: once on the server too.
    QTest::newRow("postgresql: completion x name, B sends first")
        << QString::fromLatin1(TestDatabase::PostgreSQL) << Edit::Complete << Edit::Rename << false;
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
    QUORVANE_REQUIRE_BACKEND(backend);
    Client a{QString(), QStringLiteral("token-a"), QStringLiteral("DESKTOP/a"), 0};
    Client b{QString(), QStringLiteral("token-b"), QStringLiteral("DESKTOP/b"), 0};
    QVERIFY(startServerFor({&a, &b}));

    // Both hold the task as the cloud has it: A made it, B pulled it.
    const QVariantMap task{{"uid", TaskUID}, {"name", "Water the plants"}, {"aiprojects_uid", "GLOBAL INBOX"},
                           {"priority", 1}};
    a.lastSyncId = b.lastSyncId = m_server->addChange("aiitems", TaskUID, "INSERT", a.accessUID, task);

    // Each edits while it cannot reach the cloud.
    m_online = false;
    for (Client *device : {&a, &b}) {
        QVERIFY(switchTo(device, backend));
        QVERIFY(CloudTest::insertRow("aiitems", task));
        const auto model = CloudTest::inboxModel(m_controller.get());
        QVERIFY(applyEdit(model.get(), device == &a ? onA : onB, device == &a ? "A" : "B"));
        QVERIFY(!CloudTest::dispatchRows().isEmpty());
        leave(device);
    }
    m_online = true;

    // Then each syncs in turn; the second ends with both changes, and so does
    // the first after it has pulled them.
    Client *first = aSendsFirst ? &a : &b;
    Client *second = aSendsFirst ? &b : &a;
    QHash<Client *, QStringList> devices;
    for (Client *device : {first, second, first}) {
        QVERIFY(switchTo(device, backend));
        QVERIFY2(syncUntilSettled(*device), qPrintable(m_server->requestPaths().join(QStringLiteral(", "))));
        devices.insert(device, storedEditedColumns());
        leave(device);
    }

    // What each field must hold: each device's own change, the one sent last
    // where both changed the same field.
    QHash<QString, QString> expected;
    const QPair<QString, QString> firstChange = expectedOf(aSendsFirst ? onA : onB, aSendsFirst ? "A" : "B");
    const QPair<QString, QString> secondChange = expectedOf(aSendsFirst ? onB : onA, aSendsFirst ? "B" : "A");
    expected.insert(firstChange.first, firstChange.second);
    expected.insert(secondChange.first, secondChange.second);

    const QVariantMap record = m_server->record(QStringLiteral("aiitems"), TaskUID);
    QStringList onServer;
    for (const QString &column : EditedColumns)
        onServer << textOf(record.value(column));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        const int column = EditedColumns.indexOf(it.key());
        QCOMPARE(devices.value(&a).at(column), it.value());
        QCOMPARE(devices.value(&b).at(column), it.value());
        QCOMPARE(onServer.at(column), it.value());
    }
    QCOMPARE(devices.value(&b), devices.value(&a));
    QCOMPARE(onServer, devices.value(&a));
}

QUORVANE_TEST_MAIN(TestCloudConvergence)
#include "tst_cloudconvergence.moc"
