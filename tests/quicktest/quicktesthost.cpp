/*
 * Runs a Qt Quick Test executable from process set-up to exit code. runWith prepares the
 * application, then passes a host to Qt Quick Test, which calls back qmlEngineAvailable before the
 * scenes load and cleanupTestCase at the end. Engine warnings go into SceneWarnings, the store
 * that both takeWarnings and the end of runWith empty.
 */
#include "quicktesthost.h"

#include "quorvanemain.h"
#include "scenewarnings.h"
#include "startup.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDateTime>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQuickTest>
#include <cstdio>

namespace {
// A document no engine can read.
const QUrl BrokenDocument(QStringLiteral("qrc:/no-such-document.qml"));
} // namespace

// Turns the addresses of the documents a test broke into one that fails to load.
class QuickTestHost::BrokenDocuments : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        // Scripts, qmldir files and other addresses pass unchanged, so only whole QML documents
        // can be broken.
        if (type != QmlFile)
            return url;
        for (const QString &path : qAsConst(paths)) {
            // The added slash makes a match start at a path segment: "View.qml" breaks
            // "/a/View.qml" but not "/a/MyView.qml".
            if (url.path().endsWith(QLatin1Char('/') + path))
                return BrokenDocument;
        }
        return url;
    }

    QSet<QString> paths;
};

QuickTestHost::QuickTestHost()
    : m_clock(QDateTime::fromMSecsSinceEpoch(StartMSecs))
{
    Clock::install(&m_clock);
    setGlobalsHandler(&m_globals);
}

QuickTestHost::~QuickTestHost()
{
    // A handler someone else has set since stays in place; only this host's own, about to be
    // destroyed, is cleared.
    if (globalsHandler() == &m_globals)
        setGlobalsHandler(nullptr);
    Clock::install(nullptr);
    delete m_broken;
}

int QuickTestHost::runWith(int argc, char **argv, const char *name, const char *sourceDir,
                           const std::function<std::unique_ptr<QObject>()> &makeAreaSetup)
{
    TestEnvironment environment;
    QApplication application(argc, argv);
    environment.configureApplication();
    // The backend has to be chosen before the first window exists.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    registerSceneTypes();
    SceneWarnings::install();
    QuickTestHost host;
    const std::unique_ptr<QObject> areaSetup = makeAreaSetup ? makeAreaSetup() : nullptr;
    host.m_areaSetup = areaSetup.get();
    const int failures = quick_test_main_with_setup(argc, argv, name, sourceDir, &host);
    // Warnings a test took itself are gone by now, so only unexpected ones count: 2 failures and 3
    // warnings left give 3.
    const QStringList warnings = SceneWarnings::take();
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "FAIL: %d warnings during the run:\n%s\n", int(warnings.size()),
                     qPrintable(warnings.join(QLatin1Char('\n'))));
        return failures + 1;
    }
    return failures;
}

void QuickTestHost::qmlEngineAvailable(QQmlEngine *engine)
{
    // One interceptor serves later calls too, so broken paths carry over to another engine.
    if (!m_broken)
        m_broken = new BrokenDocuments;
    engine->setUrlInterceptor(m_broken);
    // While the tests run, Qt Test's message handler stands in for the
    // collector and passes nothing on: the engine reports its warnings itself.
    connect(engine, &QQmlEngine::warnings, this, [](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            SceneWarnings::add(error.toString());
    });
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
    context->setContextProperty(QStringLiteral("testHost"), this);
    // The setup object is a plain QObject, so its slot is looked up by signature, which must be in
    // Qt's normalized form, without a space before the asterisk.
    if (m_areaSetup && m_areaSetup->metaObject()->indexOfSlot("qmlEngineAvailable(QQmlEngine*)") >= 0)
        QMetaObject::invokeMethod(m_areaSetup, "qmlEngineAvailable", Q_ARG(QQmlEngine *, engine));
}

void QuickTestHost::cleanupTestCase()
{
    if (m_areaSetup && m_areaSetup->metaObject()->indexOfSlot("cleanupTestCase()") >= 0)
        QMetaObject::invokeMethod(m_areaSetup, "cleanupTestCase");
}

void QuickTestHost::setPlatformName(const QString &name)
{
    m_globals.setPlatformName(name);
}

void QuickTestHost::advanceClock(double msecs)
{
    // The fraction is dropped: 1.9 moves the clock by 1 ms.
    m_clock.advanceMSecs(qint64(msecs));
}

void QuickTestHost::breakDocument(const QString &path)
{
    // Needs qmlEngineAvailable to have run, since that creates the interceptor.
    m_broken->paths.insert(path);
}

void QuickTestHost::mendDocuments()
{
    m_broken->paths.clear();
}

QStringList QuickTestHost::takeWarnings()
{
    return SceneWarnings::take();
}
