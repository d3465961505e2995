// Not a test of its own: a test program whose functions each make one call
// by name, run by tst_namedcalls to see which of them the wiring watch fails.
#include "logcapture.h"
#include "namedcalls.h"
#include "testenvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QtTest>

#include <memory>

class NamedCallsFixture : public QObject
{
    Q_OBJECT

signals:
    void present();

private slots:
    void initTestCase()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.15\n"
                          "Item { function join(first, second) { return first + \"-\" + second } }\n",
                          QUrl());
        m_scene.reset(component.create());
        QVERIFY2(m_scene, qPrintable(component.errorString()));
    }

    void callsPresentFunction()
    {
        QVariant answer;
        QVERIFY(invokeSceneFunction(m_scene.get(), "join", {1, 2}, &answer));
        QCOMPARE(answer.toString(), QStringLiteral("1-2"));
    }

    void callsMissingFunction() { invokeSceneFunction(m_scene.get(), "missingFunction"); }

    void callsWithTooManyArguments() { invokeSceneFunction(m_scene.get(), "join", {1, 2, 3}); }

    // QTimer::start(int) is no scene function: its parameter is no variant.
    void callsSlotTakingNoVariant()
    {
        QTimer timer;
        invokeSceneFunction(&timer, "start", {5});
        QVERIFY(!timer.isActive());
    }

    void callsMissingFunctionWhileTheLogIsCaptured()
    {
        const LogCapture log;
        invokeSceneFunction(m_scene.get(), "missingFunction");
    }

    void connectsMissingSignal() { connectNamed(this, SIGNAL(absent()), this, SLOT(deleteLater())); }

    void connectsPresentSignal() { QVERIFY(connectNamed(this, SIGNAL(present()), this, SIGNAL(present()))); }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_scene;
};

QUORVANE_TEST_MAIN(NamedCallsFixture)
#include "namedcallsfixture.moc"
