/*
 * Checks what AIBonjourRegistrar and AIBonjourBrowser pass to the DNS-SD library and what they
 * make of its replies. A test calls a wrapper, inspects the recorded call or the live references,
 * and queues replies that reach the wrapper once the event loop runs. Hence results of a reply are
 * waited for, while errors of the first call can be checked at once. The fake's state is global
 * and is reset before each test.
 */
#include "aibonjourbrowser.h"
#include "aibonjourregistrar.h"
#include "fakednssd.h"
#include "logcapture.h"
#include "testenvironment.h"

#include <QSignalSpy>

// Lets the list of replies be used as a test data column and fetched again from the row.
Q_DECLARE_METATYPE(QList<FakeDnsSd::Reply>)

namespace {
const QString kType = QStringLiteral("_vellomarin1._tcp");

// The type carries a trailing dot that kType lacks, so a test can tell whether a record came from
// the reply or from the request.
FakeDnsSd::Reply reply(DNSServiceFlags flags, const QByteArray &name, DNSServiceErrorType error = kDNSServiceErr_NoError)
{
    FakeDnsSd::Reply r;
    r.flags = flags;
    r.error = error;
    r.name = name;
    r.type = "_vellomarin1._tcp.";
    r.domain = "local.";
    return r;
}
} // namespace

// The DNS-SD wrappers against a fake of the client library.
class TestBonjour : public QObject
{
    Q_OBJECT

private slots:
    // The wrappers are local to the test functions, so none still holds a reference when the fake
    // frees the leftovers.
    void init() { FakeDnsSd::reset(); }

    void registrationPassesTheRecord_data();
    void registrationPassesTheRecord();
    void registrationReplyGivesTheFinalRecord();
    void registrationFailuresAreReported_data();
    void registrationFailuresAreReported();
    void secondRegistrationIsRefused();
    void unregisterReleasesOrWarns();
    void destructorsReleaseReferences();
    void browseReportsBatches_data();
    void browseReportsBatches();
    void browseFailuresAreReported();
};

void TestBonjour::registrationPassesTheRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("domain");
    QTest::addColumn<quint16>("port");

    // An empty domain must reach the library as a null pointer, which stands for the default
    // domains; an empty string would be a different argument.
    QTest::newRow("default domain") << QStringLiteral("Quorvane:Win host") << QString() << quint16(50123);
    // The umlaut takes two bytes in UTF-8, so a conversion to Latin-1 would fail the comparison of
    // the name.
    QTest::newRow("named domain") << QStringLiteral("Quorvane:Win Müller-PC") << QStringLiteral("example.local.") << quint16(1);
}

void TestBonjour::registrationPassesTheRecord()
{
    QFETCH(QString, name);
    QFETCH(QString, domain);
    QFETCH(quint16, port);
    AIBonjourRegistrar registrar;
    QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
    registrar.registerService(AIBonjourRecord(name, kType, domain), port);

    QCOMPARE(errors.count(), 0);
    const QList<FakeDnsSd::Call> calls = FakeDnsSd::calls();
    QCOMPARE(calls.size(), 1);
    const FakeDnsSd::Call call = calls.first();
    QCOMPARE(call.flags, DNSServiceFlags(0));
    // Index 0 asks the library to register on all suitable interfaces.
    QCOMPARE(call.interfaceIndex, quint32(0));
    QCOMPARE(call.name, name.toUtf8());
    QCOMPARE(call.type, kType.toUtf8());
    QCOMPARE(call.domainIsNull, domain.isEmpty());
    QCOMPARE(call.domain, domain.toUtf8());
    QVERIFY(call.hostIsNull);
    // The library expects the port in network byte order. On a little-endian machine port 1 is
    // therefore recorded as 256, and an unconverted port would fail here.
    QCOMPARE(call.portAsPassed, qToBigEndian(port));
    QCOMPARE(call.txtLength, quint16(0));
}

void TestBonjour::registrationReplyGivesTheFinalRecord()
{
    AIBonjourRegistrar registrar;
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    registrar.registerService(AIBonjourRecord(QStringLiteral("Quorvane:Win host"), kType, QString()), 4000);
    // Acts as a library that has renamed the service after a name conflict. The registrar must
    // take over the name, type and domain of the reply in place of what it asked for.
    FakeDnsSd::queueReply(reply(0, "Quorvane:Win host (2)"));
    QVERIFY(registered.wait(5000));
    const AIBonjourRecord expected(QStringLiteral("Quorvane:Win host (2)"), QStringLiteral("_vellomarin1._tcp."),
                                   QStringLiteral("local."));
    QCOMPARE(registered.first().first().value<AIBonjourRecord>(), expected);
    QCOMPARE(registrar.registeredRecord(), expected);
}

// The rows fail at three successive points: the register call itself, fetching the socket, and the
// reply passed to the callback.
void TestBonjour::registrationFailuresAreReported_data()
{
    QTest::addColumn<int>("registerError");
    QTest::addColumn<bool>("withholdSocket");
    QTest::addColumn<int>("replyError");
    QTest::addColumn<int>("expected");

    QTest::newRow("library not running") << -65563 << false << 0 << -65563;
    // The fake just returns -1 as the descriptor here, so the expected code has to be supplied by
    // the registrar.
    QTest::newRow("no socket") << 0 << true << 0 << int(kDNSServiceErr_Invalid);
    QTest::newRow("name conflict reply") << 0 << false << int(kDNSServiceErr_NameConflict) << int(kDNSServiceErr_NameConflict);
}

void TestBonjour::registrationFailuresAreReported()
{
    QFETCH(int, registerError);
    QFETCH(bool, withholdSocket);
    QFETCH(int, replyError);
    QFETCH(int, expected);
    // A value of 0 is kDNSServiceErr_NoError, so the rows that fail later pass through this step
    // unharmed.
    FakeDnsSd::failNextCall(registerError);
    FakeDnsSd::withholdSockets(withholdSocket);
    AIBonjourRegistrar registrar;
    QSignalSpy errors(&registrar, &AIBonjourRegistrar::error);
    QSignalSpy registered(&registrar, &AIBonjourRegistrar::serviceRegistered);
    registrar.registerService(AIBonjourRecord(QStringLiteral("n"), kType, QString()), 4000);
    // Queued for the conflict row alone. When the register call has failed there is no live
    // reference to put a reply on.
    if (replyError)
        FakeDnsSd::queueReply(reply(0, "n", replyError));
    // The first two failures come without a reply, but the third needs the event loop to deliver
    // one, so the check waits.
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toInt(), expected);
    QCOMPARE(registered.count(), 0);
}

void TestBonjour::secondRegistrationIsRefused()
{
    LogCapture log;
    AIBonjourRegistrar registrar;
    registrar.registerService(AIBonjourRecord(QStringLiteral("a"), kType, QString()), 4000);
    registrar.registerService(AIBonjourRecord(QStringLiteral("b"), kType, QString()), 4001);
    // The second request must be stopped before it reaches the library; a failure returned by the
    // library would have left two calls.
    QCOMPARE(FakeDnsSd::calls().size(), 1);
    QVERIFY(log.text().contains(QStringLiteral("Already registered a service")));
}

void TestBonjour::unregisterReleasesOrWarns()
{
    LogCapture log;
    AIBonjourRegistrar registrar;
    registrar.unregisterService();
    QVERIFY(log.text().contains(QStringLiteral("no service registered")));
    // Withdrawing without a registration must not pass a reference to the library at all.
    QCOMPARE(FakeDnsSd::deallocations(), 0);

    registrar.registerService(AIBonjourRecord(QStringLiteral("a"), kType, QString()), 4000);
    registrar.unregisterService();
    QCOMPARE(FakeDnsSd::deallocations(), 1);
    QCOMPARE(FakeDnsSd::liveReferences(), 0);
    // Registering again after the withdrawal is allowed.
    registrar.registerService(AIBonjourRecord(QStringLiteral("a"), kType, QString()), 4000);
    QCOMPARE(FakeDnsSd::liveReferences(), 1);
}

void TestBonjour::destructorsReleaseReferences()
{
    {
        AIBonjourRegistrar registrar;
        registrar.registerService(AIBonjourRecord(QStringLiteral("a"), kType, QString()), 4000);
        AIBonjourBrowser browser;
        browser.browseForServiceType(kType);
        // Confirms that both references existed, without which the zero below would prove nothing.
        QCOMPARE(FakeDnsSd::liveReferences(), 2);
    }
    QCOMPARE(FakeDnsSd::liveReferences(), 0);
}

// A change is reported when a reply arrives without the MoreComing flag, which ends a batch. A
// reply without the Add flag is a removal, so flags of 0 mean a removal that also ends its batch.
void TestBonjour::browseReportsBatches_data()
{
    QTest::addColumn<QList<FakeDnsSd::Reply>>("replies");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<QStringList>("finalNames");

    const DNSServiceFlags add = kDNSServiceFlagsAdd;
    const DNSServiceFlags more = kDNSServiceFlagsMoreComing;
    // The first two replies announce more, so the third one triggers the single emission with all
    // three names.
    QTest::newRow("three adds in one batch")
        << QList<FakeDnsSd::Reply>{reply(add | more, "a"), reply(add | more, "b"), reply(add, "c")} << 1
        << QStringList{"a", "b", "c"};
    // The first "a" is a batch of its own, and "b" with the repeated "a" forms the second. That
    // makes two emissions, and "a" is still listed once.
    QTest::newRow("duplicate add")
        << QList<FakeDnsSd::Reply>{reply(add, "a"), reply(add | more, "b"), reply(add, "a")} << 2
        << QStringList{"a", "b"};
    QTest::newRow("remove unknown still reports")
        << QList<FakeDnsSd::Reply>{reply(add, "a"), reply(0, "zz")} << 2 << QStringList{"a"};
    // "a" waits for "b" and both are reported together; the removal of "a" is the second emission
    // and leaves "b".
    QTest::newRow("remove known") << QList<FakeDnsSd::Reply>{reply(add | more, "a"), reply(add, "b"), reply(0, "a")}
                                  << 2 << QStringList{"b"};
    // The second reply carries Add and ends a batch, yet its error must keep "b" out of the list
    // and suppress the emission.
    QTest::newRow("error reply changes nothing")
        << QList<FakeDnsSd::Reply>{reply(add, "a"), reply(add, "b", kDNSServiceErr_Unknown)} << 1 << QStringList{"a"};
}

void TestBonjour::browseReportsBatches()
{
    QFETCH(QList<FakeDnsSd::Reply>, replies);
    QFETCH(int, emissions);
    QFETCH(QStringList, finalNames);
    AIBonjourBrowser browser;
    QSignalSpy changes(&browser, &AIBonjourBrowser::currentBonjourRecordsChanged);
    browser.browseForServiceType(kType);
    QCOMPARE(FakeDnsSd::calls().first().function, QByteArray("DNSServiceBrowse"));
    QVERIFY(FakeDnsSd::calls().first().domainIsNull);
    QCOMPARE(FakeDnsSd::calls().first().type, kType.toUtf8());
    // All replies are queued before the event loop runs. Each has its own wake byte, so the socket
    // stays readable until the last one has been processed.
    for (const FakeDnsSd::Reply &r : replies)
        FakeDnsSd::queueReply(r);
    // A fixed wait instead of waiting for the expected count, which would stop too early to notice
    // surplus emissions.
    QTest::qWait(200);
    QCOMPARE(changes.count(), emissions);
    QStringList names;
    // The list in the last signal is checked by name, and the browser's own list by size, so the
    // two cannot drift apart in length unnoticed.
    for (const AIBonjourRecord &record : changes.last().first().value<QList<AIBonjourRecord>>())
        names << record.serviceName;
    QCOMPARE(names, finalNames);
    QCOMPARE(browser.currentRecords().size(), finalNames.size());
}

void TestBonjour::browseFailuresAreReported()
{
    AIBonjourBrowser browser;
    QSignalSpy errors(&browser, &AIBonjourBrowser::error);
    FakeDnsSd::failNextCall(-65563);
    browser.browseForServiceType(kType);
    // Checked without waiting, because the failing call reports its error before
    // browseForServiceType() returns.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.last().first().toInt(), -65563);

    // The forced failure was used up by the first attempt, so this one gets a reference.
    // failProcessing() needs it, as it queues its reply on the newest live reference.
    browser.browseForServiceType(kType);
    FakeDnsSd::failProcessing(kDNSServiceErr_Unknown);
    // This error comes from processing a result, which happens when the event loop sees the
    // readable socket.
    QTRY_COMPARE(errors.count(), 2);
    QCOMPARE(errors.last().first().toInt(), int(kDNSServiceErr_Unknown));
}

QUORVANE_TEST_MAIN(TestBonjour)
#include "tst_bonjour.moc"
