// The ribbon from the program's resources under Qt Quick Test, over a
// recording controller and the real global scene object.
#include "quicktesthost.h"
#include "ribbonhost.h"

#include <QQmlContext>
#include <QQmlEngine>

class RibbonSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), &m_controller);
        context->setContextProperty(QStringLiteral("ribbonCalls"), &m_calls);
    }

private:
    RibbonCallLog m_calls;
    RecordingRibbonController m_controller{&m_calls};
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<RibbonSetup>(argc, argv, "tst_ribbonbar", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_ribbonbar.moc"
