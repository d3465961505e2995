// The two repeat rule pickers from the program's resources under Qt Quick
// Test, over a controller that records the rules handed to it.
#include "quicktesthost.h"
#include "scenelanguage.h"

#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>

// The rules handed to the controller, in order. A context object of its
// own, so that the controller stand-in offers the scene only what its real
// class offers.
class HandedRules : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QStringList take()
    {
        QStringList taken;
        taken.swap(m_rules);
        return taken;
    }

    void add(const QString &rule) { m_rules << rule; }

private:
    QStringList m_rules;
};

// Stands in for the task view controller the in-place picker calls as
// "QtHandler".
class RecordingRepeatHandler : public QObject
{
    Q_OBJECT

public:
    explicit RecordingRepeatHandler(HandedRules *rules)
        : m_rules(rules)
    {
    }

    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font(QStringLiteral("Segoe UI Light"));
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }

public slots:
    void repeatStringChanged(const QString &repeatString) { m_rules->add(repeatString); }

private:
    HandedRules *m_rules;
};

class RepeatPickersSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("QtHandler"), &m_controller);
        context->setContextProperty(QStringLiteral("handedRules"), &m_rules);
        context->setContextProperty(QStringLiteral("sceneLanguage"), &m_language);
    }

private:
    HandedRules m_rules;
    RecordingRepeatHandler m_controller{&m_rules};
    SceneLanguage m_language;
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<RepeatPickersSetup>(argc, argv, "tst_repeatpickers", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_repeatpickers.moc"
