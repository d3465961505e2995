// The note editor's scenes from the program's resources under Qt Quick Test:
// the notes ribbon, the rich-text editor item and its form wrapper, over a
// real note window (as QtHandler and QtWindowHandler), a real rich-text
// command handler and the real global scene object.
#include "aicommentinspector.h"
#include "aicommentinspectorhandler.h"
#include "quicktesthost.h"
#include "startup.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

class NotesEditorSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_window = std::make_unique<AICommentInspector>(globalsHandler());
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtWindowHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("QtCommentHandler"), &m_handler);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    }

    void cleanupTestCase() { m_window.reset(); }

private:
    AICommentInspectorHandler m_handler;
    std::unique_ptr<AICommentInspector> m_window;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<NotesEditorSetup>(argc, argv, "tst_noteseditor", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_noteseditor.moc"
