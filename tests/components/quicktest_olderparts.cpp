// The older components kept in the resources that no scene places (the
// ribbon's buttons and section, the on/off selector, the welcome view) under
// Qt Quick Test, with the real global scene object as their controller.
#include "quicktesthost.h"
#include "xaglobalshandler.h"

#include <QQmlContext>
#include <QQmlEngine>

// Places the controller into the scenes' context, or takes it out again, for
// the scenes that must do without one.
class SceneController : public QObject
{
    Q_OBJECT

public:
    void attach(QQmlContext *context)
    {
        m_context = context;
        publish(true);
    }

    Q_INVOKABLE void publish(bool published)
    {
        m_context->setContextProperty(QStringLiteral("QtHandler"),
                                      published ? QVariant::fromValue<QObject *>(&m_handler) : QVariant());
    }

private:
    QQmlContext *m_context = nullptr;
    XAGlobalsHandler m_handler;
};

class OlderPartsSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_controller.attach(engine->rootContext());
        engine->rootContext()->setContextProperty(QStringLiteral("sceneController"), &m_controller);
    }

private:
    SceneController m_controller;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<OlderPartsSetup>(argc, argv, "tst_olderparts", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_olderparts.moc"
