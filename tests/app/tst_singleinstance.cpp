/*
 * Sends one message from a SingleInstance in a worker thread to another in the test's thread, then
 * compares the text received and the answer returned. The two meet by using the same name, which
 * must be free when the test begins.
 */
#include "singleinstance.h"
#include "testenvironment.h"

#include <QtTest>

#include <thread>

Q_DECLARE_METATYPE(SingleInstance::Answer::Kind)

// The channel between a second start and the running program, both ends in
// this process: every answer of the running end reaches the sender as given.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void theSenderGetsTheAnswerAsGiven_data()
    {
        QTest::addColumn<SingleInstance::Answer::Kind>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("taken") << SingleInstance::Answer::Kind::Taken << QString();
        QTest::newRow("added, not saved yet")
            << SingleInstance::Answer::Kind::NotSavedYet << QStringLiteral("The task \"Milk\" is not saved yet.");
        QTest::newRow("refused") << SingleInstance::Answer::Kind::Refused << QStringLiteral("Nothing was added.");
    }

    void theSenderGetsTheAnswerAsGiven()
    {
        QFETCH(SingleInstance::Answer::Kind, kind);
        QFETCH(QString, reason);
        SingleInstance running(QStringLiteral("QuorvaneChannelTest"));
        QVERIFY(!running.isRunning());
        QString received;
        running.setMessageHandler([&](const QString &message) {
            received = message;
            return SingleInstance::Answer{kind, reason};
        });

        SingleInstance::Answer answer;
        bool sent = false;
        std::thread secondStart([&] {
            SingleInstance second(QStringLiteral("QuorvaneChannelTest"));
            // If the running end is not found, received stays empty and the comparison below
            // fails.
            if (second.isRunning())
                answer = second.sendMessage(QStringLiteral("quorvane:///add?name=Milk"), 5000);
            sent = true;
        });
        // Processes events while it waits, which calling join() at once would not do: the test's
        // thread would be blocked during the exchange.
        QTRY_VERIFY_WITH_TIMEOUT(sent, 10000);
        // The worker thread writes answer, so it is read only once that thread has ended.
        secondStart.join();

        QCOMPARE(received, QStringLiteral("quorvane:///add?name=Milk"));
        QCOMPARE(int(answer.kind), int(kind));
        QCOMPARE(answer.reason, reason);
    }
};

QUORVANE_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
