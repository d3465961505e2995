// The row items under Qt Quick Test: the scene types registered as at
// start-up, and a run that fails on any warning (QML ones included).
#include "taskviewscenetypes.h"
#include "testenvironment.h"

#include <QApplication>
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

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    registerTaskViewSceneTypes();
    previousHandler = qInstallMessageHandler(collectWarnings);
    const int failures = quick_test_main(argc, argv, "tst_xaquickitemviewdrag", QUICK_TEST_SOURCE_DIR);
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d warnings during the run\n", int(warnings.size()));
        return failures + 1;
    }
    return failures;
}
