#include "logcapture.h"
#include "scenegraphbackend.h"
#include "testenvironment.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

namespace {
const QString FallbackLine = QStringLiteral("No OpenGL context available: the scenes are drawn by the software renderer");
}

// Qt Quick's renderer on a platform without OpenGL: the offscreen platform
// with no display to take OpenGL from.
class TestSceneGraphBackend : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QQuickWindow::setSceneGraphBackend(QString());
        qunsetenv("QT_QUICK_BACKEND");
    }

    void rendererChoice_data()
    {
        // A null environment value leaves QT_QUICK_BACKEND unset.
        QTest::addColumn<QByteArray>("environment");
        QTest::addColumn<QString>("chosenInCode");
        QTest::addColumn<bool>("driverLoadedAhead");
        QTest::addColumn<QString>("expectedBackend");
        QTest::addColumn<bool>("fallbackLogged");
        QTest::addColumn<bool>("drawnInSoftware");
        // The same choice whether the driver was loaded ahead on its own thread or not.
        for (const bool ahead : {false, true}) {
            const char *const loaded = ahead ? ", the driver loaded ahead" : "";
            QTest::addRow("nothing chosen%s", loaded)
                << QByteArray() << QString() << ahead << QStringLiteral("software") << true << true;
            QTest::addRow("empty environment value%s", loaded)
                << QByteArray("") << QString() << ahead << QStringLiteral("software") << true << true;
            // Qt reads the variable itself when the first window starts drawing.
            QTest::addRow("chosen in the environment%s", loaded)
                << QByteArray("software") << QString() << ahead << QString() << false << true;
            QTest::addRow("chosen in code%s", loaded)
                << QByteArray() << QStringLiteral("openvg") << ahead << QStringLiteral("openvg") << false << false;
        }
    }
    void rendererChoice()
    {
        QFETCH(QByteArray, environment);
        QFETCH(QString, chosenInCode);
        QFETCH(bool, driverLoadedAhead);
        QFETCH(QString, expectedBackend);
        QFETCH(bool, fallbackLogged);
        QFETCH(bool, drawnInSoftware);
        if (!environment.isNull())
            qputenv("QT_QUICK_BACKEND", environment);
        QQuickWindow::setSceneGraphBackend(chosenInCode);

        const LogCapture log;
        if (driverLoadedAhead)
            startLoadingOpenGLDriver();
        chooseSceneGraphBackend();
        QCOMPARE(QQuickWindow::sceneGraphBackend(), expectedBackend);
        QCOMPARE(log.text().contains(FallbackLine), fallbackLogged);
        QCOMPARE(scenesDrawnInSoftware(), drawnInSoftware);
    }

    // An OpenGL driver that draws on the processor is told from one that
    // draws with graphics hardware by its renderer's name.
    void softwareOpenGLIsKnownByName_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("Mesa llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("Mesa softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("Mesa swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("Windows without a driver") << QByteArray("GDI Generic") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)") << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1650/PCIe/SSE2") << false;
    }
    void softwareOpenGLIsKnownByName()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(openGLRendersInSoftware(renderer), software);
    }

    // Last: once a window has drawn, the renderer is fixed for the process.
    void windowIsDrawnAfterTheFallback()
    {
        chooseSceneGraphBackend();
        QQuickWindow window;
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.resize(120, 80);
        window.show();
        QVERIFY(drawn.wait());
        QCOMPARE(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }
};

int main(int argc, char *argv[])
{
    // The offscreen platform takes OpenGL from an X display when one is set.
    qunsetenv("DISPLAY");
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    TestSceneGraphBackend test;
    QTEST_SET_MAIN_SOURCE_PATH
    return runTestsFailingOnWiringFaults(&test, argc, argv);
}

#include "tst_scenegraphbackend.moc"
