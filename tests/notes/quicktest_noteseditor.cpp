// The note editor's scenes from the program's resources under Qt Quick Test:
// the notes ribbon, the rich-text editor item and its form wrapper, over a
// real note window (as QtHandler and QtWindowHandler), a real rich-text
// command handler and the real global scene object; the edition's note
// editor over its registered document handler, in an engine that loads
// local resources only, as the edition's is, beside a web server on
// 127.0.0.1 ("loopbackServer") that counts what reaches it.
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "localhttpserver.h"
#include "localresourcesonly.h"
#include "quicktesthost.h"
#include "startup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

// The loopback server as the scenes see it.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    LoopbackServer() { m_server.start(); }
    Q_INVOKABLE QString address() const { return m_server.baseAddress(); }
    Q_INVOKABLE int requestCount() const { return m_server.requests().size(); }

private:
    LocalHttpServer m_server;
};

class NotesEditorSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        LocalResourcesOnly::install(engine);
        m_window = std::make_unique<AICommentInspector>(globalsHandler());
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtWindowHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtCommentHandler"), &m_handler);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        context->setContextProperty(QStringLiteral("loopbackServer"), &m_loopback);
    }

    void cleanupTestCase() { m_window.reset(); }

private:
    AICommentInspectorHandler m_handler;
    LoopbackServer m_loopback;
    std::unique_ptr<AICommentInspector> m_window;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<NotesEditorSetup>(argc, argv, "tst_noteseditor", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_noteseditor.moc"
