#include "aiactionmapwidget.h"
#include "controllerfixture.h"
#include "mainwindowqmlintegrated.h"
#include "pendingcalls.h"
#include "testenvironment.h"

#include <QtTest>

// Every row of the main controller's signal wiring connects at start-up or is
// marked as waiting for the work that builds its missing end; a mark on a row
// that connects is stale. The controller's listed pending calls likewise name
// methods that are still missing.
class TestWiringContract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_fixture.start()); }

    void everyRowConnectsOrIsMarked()
    {
        QStringList unresolved;
        QStringList failures;
        for (const auto &row : m_fixture.controller()->unresolvedConnections()) {
            unresolved << row.row;
            if (row.pendingOn.isEmpty())
                failures << QStringLiteral("does not connect: ") + row.row;
        }
        for (const auto &pending : MainWindowQMLIntegrated::pendingConnections()) {
            if (!unresolved.contains(pending.row))
                failures << QStringLiteral("connects, remove its mark %1: %2").arg(pending.pendingOn, pending.row);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void pendingCallsNameMissingMethods()
    {
        const QHash<QString, const QMetaObject *> classes = {
            {QStringLiteral("AIActionMapWidget"), &AIActionMapWidget::staticMetaObject},
        };
        for (const PendingCall &call : pendingCalls()) {
            const QMetaObject *meta = classes.value(QString::fromLatin1(call.className));
            QVERIFY2(meta, call.className);
            QVERIFY2(meta->indexOfMethod(call.signature) < 0,
                     qPrintable(QStringLiteral("%1::%2 exists now: remove it from the pending calls")
                                    .arg(QLatin1String(call.className), QLatin1String(call.signature))));
            QVERIFY2(QByteArray(call.pendingOn).size() >= 2, call.signature);
        }
    }

private:
    ControllerFixture m_fixture;
};

QUORVANE_TEST_MAIN(TestWiringContract)
#include "tst_wiringcontract.moc"
