#include "programrest.h"

#include <QStringList>
#include <QtTest>

// What waits for the program to rest runs once it rests, and may wait for
// the next rest from there: the start's preloads go one a rest.
class TestProgramRest : public QObject
{
    Q_OBJECT

private:
    static constexpr int RestMs = 50;
    static constexpr int DoneWithinMs = 2000;

private slots:
    void stepsGoOneARest()
    {
        ProgramRest rest(RestMs);
        QStringList done;
        QElapsedTimer clock;
        clock.start();
        qint64 secondAt = 0;
        rest.wait([&] {
            done << QStringLiteral("first");
            rest.wait([&] {
                done << QStringLiteral("second");
                secondAt = clock.elapsed();
            });
        });
        QTRY_COMPARE_WITH_TIMEOUT(done, (QStringList{"first", "second"}), DoneWithinMs);
        QVERIFY2(secondAt >= 2 * RestMs, qPrintable(QString::number(secondAt)));
        QVERIFY(!rest.isWaiting());
    }

    void aNewWaitReplacesTheOneUnderWay()
    {
        ProgramRest rest(RestMs);
        QStringList done;
        rest.wait([&] { done << QStringLiteral("replaced"); });
        rest.wait([&] { done << QStringLiteral("kept"); });
        QTRY_VERIFY_WITH_TIMEOUT(!rest.isWaiting(), DoneWithinMs);
        QTest::qWait(2 * RestMs);
        QCOMPARE(done, QStringList{QStringLiteral("kept")});
    }
};

QTEST_MAIN(TestProgramRest)
#include "tst_programrest.moc"
