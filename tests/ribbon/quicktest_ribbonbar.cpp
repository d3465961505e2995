// The ribbon from the program's resources under Qt Quick Test, over a
// recording controller and the real global scene object; a run fails on any
// warning (binding loops and missing images included).
#include "ribbonhost.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest>
#include <cstdio>

namespace {
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    previousHandler(type, context, message);
}
} // namespace

class RibbonSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("QtHandler"), &m_controller);
        context->setContextProperty(QStringLiteral("ribbonCalls"), &m_calls);
    }

private:
    XAGlobalsHandler m_globals;
    RibbonCallLog m_calls;
    RecordingRibbonController m_controller{&m_calls};
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    previousHandler = qInstallMessageHandler(collectWarnings);
    RibbonSetup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "tst_ribbonbar", QUICK_TEST_SOURCE_DIR, &setup);
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d warnings during the run\n", int(warnings.size()));
        return failures + 1;
    }
    return failures;
}

#include "quicktest_ribbonbar.moc"
