#include "scriptgarbageatrest.h"

#include "benchfigures.h"
#include "offthreaddisposal.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

// After a switch the engine's garbage is collected once the switch is done
// and the user rests, not before. The garbage here is an object the
// engine's scripts own and no longer refer to: only a collection frees it.
class TestScriptGarbageAtRest : public QObject
{
    Q_OBJECT

private:
    // Several rests long.
    static constexpr int LongerThanARestMs = 400;
    static constexpr int CollectedWithinMs = 2000;
    // Enough for the late rest timer to come, far less than a rest.
    static constexpr int TurnsAfterTheHold = 5;

    // Freed memory the allocator keeps: small blocks, all freed but one
    // above them, so that nothing of it lies at the heap's top, where the
    // allocator would give it back itself.
    static constexpr int KeptBlocks = 64 * 1024;
    static constexpr int BlockBytes = 1024;
    static constexpr long GivenBackAtLeastKB = 32 * 1024;

    static QPointer<QObject> garbage(QJSEngine &engine)
    {
        auto *object = new QObject;
        engine.newQObject(object);
        return object;
    }

private slots:
    void collectsOnceTheSwitchIsDone()
    {
        QJSEngine engine;
        bool busy = true;
        ScriptGarbageAtRest atRest;
        const QPointer<QObject> left = garbage(engine);
        atRest.afterWork(&engine, [&busy] { return busy; });
        QTest::qWait(LongerThanARestMs);
        QVERIFY2(left, "collected while the switch still worked");
        QVERIFY(atRest.isWaiting());
        busy = false;
        QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), CollectedWithinMs);
        QVERIFY(!atRest.isWaiting());
    }

    void inputPutsTheCollectionOff()
    {
        QWindow window;
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QJSEngine engine;
        ScriptGarbageAtRest atRest;
        const QPointer<QObject> left = garbage(engine);
        atRest.afterWork(&engine, [] { return false; });
        QElapsedTimer typing;
        typing.start();
        while (typing.elapsed() < LongerThanARestMs) {
            QTest::keyClick(&window, Qt::Key_A);
            QTest::qWait(20);
        }
        QVERIFY2(left, "collected while the user typed");
        QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), CollectedWithinMs);
    }

    // A frame of a long note holds the event loop past the rest, keys
    // queueing behind it: the rest timer then fires in the turn that takes
    // them, which is no turn for a collection.
    void aRestHeldThroughIsNoRest()
    {
        QJSEngine engine;
        ScriptGarbageAtRest atRest;
        const QPointer<QObject> left = garbage(engine);
        atRest.afterWork(&engine, [] { return false; });
        QThread::msleep(LongerThanARestMs);
        for (int turn = 0; turn < TurnsAfterTheHold; ++turn)
            QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(left, "collected in the turn after the held one");
        QVERIFY(atRest.isWaiting());
        QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), CollectedWithinMs);
    }

    // The collection frees the scenes of the rows left behind; a long
    // session would keep the pages of every list it showed.
    void theFreedPagesGoBackToTheSystem()
    {
#ifndef __GLIBC__
        QSKIP("the allocator gives freed pages back by itself");
#endif
        QJSEngine engine;
        ScriptGarbageAtRest atRest;
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int block = 0; block < KeptBlocks; ++block) {
            blocks.emplace_back(new char[BlockBytes]);
            std::fill_n(blocks.back().get(), BlockBytes, char(block));
        }
        const std::unique_ptr<char[]> above(new char[BlockBytes]);
        blocks.clear();
        const long keptKB = BenchFigures::residentKB();
        atRest.afterWork(&engine, [] { return false; });
        QTRY_VERIFY_WITH_TIMEOUT(!atRest.isWaiting(), CollectedWithinMs);
        OffThreadDisposal::waitForDone();
        const long afterKB = BenchFigures::residentKB();
        QVERIFY2(keptKB - afterKB >= GivenBackAtLeastKB,
                 qPrintable(QStringLiteral("%1 KiB resident before the rest, %2 KiB after").arg(keptKB).arg(afterKB)));
    }

    void anEngineGoneBeforeTheRestIsLeftAlone()
    {
        auto engine = std::make_unique<QJSEngine>();
        ScriptGarbageAtRest atRest;
        atRest.afterWork(engine.get(), [] { return false; });
        engine.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!atRest.isWaiting(), CollectedWithinMs);
    }
};

QTEST_MAIN(TestScriptGarbageAtRest)
#include "tst_scriptgarbageatrest.moc"
