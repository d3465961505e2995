// The two repeat rule pickers from the program's resources under Qt Quick
// Test, over a controller that records the rules handed to it.
#include "quicktesthost.h"

#include <QCoreApplication>
#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <memory>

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

// The program's scene translations, switched by the tests; "" is English.
class SceneLanguage : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool use(const QString &code)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        if (code.isEmpty())
            return true;
        m_translator = std::make_unique<QTranslator>();
        return m_translator->load(QStringLiteral("qml_") + code, QStringLiteral(":/i18n/i18n/"))
            && QCoreApplication::installTranslator(m_translator.get());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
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
