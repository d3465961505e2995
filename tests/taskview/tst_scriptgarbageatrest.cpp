#include "scriptgarbageatrest.h"

#include <QElapsedTimer>
#include <QJSEngine>
#include <QPointer>
#include <QThread>
#include <QWindow>
#include <QtTest>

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
