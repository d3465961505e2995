#include "namedcalls.h"
#include "testenvironment.h"

#include <QProcess>
#include <QtTest>

// A call or connection by name that finds nothing to reach fails the test
// function that made it, with what was missing; one that resolves passes.
// Each case runs one function of a fixture test program.
class TestNamedCalls : public QObject
{
    Q_OBJECT

private slots:
    // Before the scene is loaded there is nothing to call, and nothing wrong.
    void noSceneIsNoFault() { QVERIFY(!invokeSceneFunction(nullptr, "join", {1, 2})); }

    void unresolvedCallFailsTheTest_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("said");

        QTest::newRow("scene function present") << "callsPresentFunction" << true << "PASS   : ";
        QTest::newRow("scene function missing")
            << "callsMissingFunction" << false << "unresolved wiring: no scene function missingFunction taking 0";
        QTest::newRow("argument count differs")
            << "callsWithTooManyArguments" << false << "unresolved wiring: no scene function join taking 3";
        QTest::newRow("parameter not a variant")
            << "callsSlotTakingNoVariant" << false << "unresolved wiring: no scene function start taking 1";
        QTest::newRow("log captured meanwhile")
            << "callsMissingFunctionWhileTheLogIsCaptured" << false << "unresolved wiring: no scene function";
        QTest::newRow("signal missing") << "connectsMissingSignal" << false << "unresolved wiring: cannot connect";
        QTest::newRow("signal present") << "connectsPresentSignal" << true << "PASS   : ";
    }

    void unresolvedCallFailsTheTest()
    {
        QFETCH(QString, function);
        QFETCH(bool, passes);
        QFETCH(QString, said);

        QProcess fixture;
        fixture.setProcessChannelMode(QProcess::MergedChannels);
        fixture.start(QStringLiteral(NAMED_CALLS_FIXTURE), {function});
        QVERIFY(fixture.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(fixture.readAll());
        QCOMPARE(fixture.exitStatus(), QProcess::NormalExit);
        QVERIFY2((fixture.exitCode() == 0) == passes, qPrintable(output));
        QVERIFY2(output.contains(said + (passes ? QStringLiteral("NamedCallsFixture::") + function : QString())),
                 qPrintable(output));
        QCOMPARE(output.contains(QLatin1String("FAIL!  : NamedCallsFixture::") + function), !passes);
    }
};

QUORVANE_TEST_MAIN(TestNamedCalls)
#include "tst_namedcalls.moc"
