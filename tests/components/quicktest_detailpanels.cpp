// The older task detail inspector's pieces from the program's resources
// under Qt Quick Test. The panels' controller is the real quick-add window
// over a fresh database; the tests open its pickers and read whether they
// are shown.
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aiquickaddinspector.h"
#include "quicktesthost.h"
#include "startup.h"
#include "testdatabase.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <memory>

// The quick-add window's date and context pop-overs, as the tests see them.
class QuickAddPickers : public QObject
{
    Q_OBJECT

public:
    AIQuickAddInspector *window = nullptr;

    Q_INVOKABLE void openDatePicker() { window->displayDatePickerAt(QStringLiteral("start_dt"), 40, 40); }
    Q_INVOKABLE void openContextPicker() { window->displayContextPickerAt(QString(), 40, 40); }
    Q_INVOKABLE bool datePickerShown() const { return window->datePopOver()->isVisible(); }
    Q_INVOKABLE bool contextPickerShown() const { return window->contextPopOver()->isVisible(); }
};

class DetailPanelsSetup : public QObject
{
    Q_OBJECT

public:
    ~DetailPanelsSetup() override
    {
        m_window.reset();
        TestDatabase::closeMaster();
    }

public slots:
    // Each test file has an engine of its own; the window serves them all.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        if (!m_window) {
            if (!TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)))
                qFatal("no database for the quick-add window");
            m_window = std::make_unique<AIQuickAddInspector>(globalsHandler());
            m_pickers.window = m_window.get();
        }
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), m_window.get());
        context->setContextProperty(QStringLiteral("quickAddPickers"), &m_pickers);
    }

private:
    std::unique_ptr<AIQuickAddInspector> m_window;
    QuickAddPickers m_pickers;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<DetailPanelsSetup>(argc, argv, "tst_detailpanels", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_detailpanels.moc"
