// The note editor's scenes from the program's resources under Qt Quick Test:
// the notes ribbon, the rich-text editor item and its form wrapper, over a
// real note window (as QtHandler and QtWindowHandler), a real rich-text
// command handler and the real global scene object. A run fails on any
// warning (binding loops and missing images included).
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest>
#include <cstdio>
#include <memory>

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

class NotesEditorSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_window = std::make_unique<AICommentInspector>(&m_globals);
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("QtHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtWindowHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtCommentHandler"), &m_handler);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    }

    void cleanupTestCase() { m_window.reset(); }

private:
    XAGlobalsHandler m_globals;
    AICommentInspectorHandler m_handler;
    std::unique_ptr<AICommentInspector> m_window;
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.configureApplication();
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    previousHandler = qInstallMessageHandler(collectWarnings);
    NotesEditorSetup setup;
    const int failures = quick_test_main_with_setup(argc, argv, "tst_noteseditor", QUICK_TEST_SOURCE_DIR, &setup);
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d warnings during the run\n", int(warnings.size()));
        return failures + 1;
    }
    return failures;
}

#include "quicktest_noteseditor.moc"
