// The edition's panels from the program's resources under Qt Quick Test, over
// a controller that records every call, with the edition's trace lines at
// hand for the tests that look at what the panels write there.
#include "editionrecorder.h"
#include "openedurls.h"
#include "quicktesthost.h"

#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>

// The lines of the edition's trace category while a test records them.
class EditionTraceRecorder : public QObject
{
    Q_OBJECT

public:
    ~EditionTraceRecorder() override { stop(); }

    Q_INVOKABLE void start()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.edition.debug=true"));
        if (!s_recording)
            s_previous = qInstallMessageHandler(&EditionTraceRecorder::record);
        s_recording = true;
    }

    Q_INVOKABLE void stop()
    {
        if (!s_recording)
            return;
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.edition.debug=false"));
        qInstallMessageHandler(s_previous);
        s_recording = false;
    }

    Q_INVOKABLE QStringList take()
    {
        QStringList taken;
        taken.swap(s_lines);
        return taken;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtDebugMsg && qstrcmp(context.category, "quorvane.edition") == 0) {
            s_lines << message;
            return;
        }
        if (s_previous)
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline bool s_recording = false;
    static inline QStringList s_lines;
};

// The addresses the panels handed the desktop, no browser started.
class BrowserRecorder : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QStringList take()
    {
        QStringList taken;
        for (const QUrl &url : qAsConst(m_opened.urls))
            taken << url.toString();
        m_opened.urls.clear();
        return taken;
    }

private:
    OpenedUrls m_opened;
};

class EditionPanelsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        m_edition.shareWith(context);
        context->setContextProperty(QStringLiteral("editionTraces"), &m_traces);
        context->setContextProperty(QStringLiteral("openedUrls"), &m_browser);
    }

private:
    RecordedEdition m_edition;
    EditionTraceRecorder m_traces;
    BrowserRecorder m_browser;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<EditionPanelsSetup>(argc, argv, "tst_editionpanels", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_editionpanels.moc"
