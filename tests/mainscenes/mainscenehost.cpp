/*
 * Runs one main window scene in a QML engine of its own, with recording objects in place of the
 * controllers. The constructor installs the address interceptor and the context properties, load
 * creates the scene, and setUpAsTheHost then gives it geometry and controllers and asks for the
 * task view container, in that order. The interceptor swaps some child documents for fixtures and
 * sends those named through breakDocument to an address that cannot be loaded. Engine warnings
 * collect in a list that load uses for its error text and takeWarnings empties.
 */
#include "mainscenehost.h"

#include "namedcalls.h"
#include "startup.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

namespace {
constexpr int ContainerTimeoutMs = 5000;
// A document no engine can read.
const QUrl BrokenDocument(QStringLiteral("qrc:/no-such-document.qml"));
// The scene's children that the fixtures stand in for, by the end of their address.
const char *const FixturedDocuments[] = {"QMLUI/Map/MapExtContainer.qml", "QMLUI/AICommentInspector.qml",
                                         "QMLUI/XAMyDayOverlay.qml"};
} // namespace

// Sends the heavy children of a main window scene to their fixtures, and a
// broken document nowhere.
class MainSceneHost::Fixtures : public QQmlAbstractUrlInterceptor
{
public:
    // Called by the engine for each address it resolves; types other than QML documents pass
    // unchanged. Broken paths are tried first, so a document that also has a fixture can still be
    // made to fail. Otherwise "qrc:/QMLUI/AICommentInspector.qml" keeps its last section and
    // becomes "AICommentInspector.qml" in the fixture directory.
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type != QmlFile)
            return url;
        for (const QString &path : qAsConst(broken)) {
            if (url.path().endsWith(path))
                return BrokenDocument;
        }
        for (const char *document : FixturedDocuments) {
            const QString path = QString::fromLatin1(document);
            if (url.scheme() == QLatin1String("qrc") && url.path().endsWith(QLatin1Char('/') + path))
                return QUrl::fromLocalFile(QStringLiteral(MAIN_SCENE_FIXTURES "/") + path.section(QLatin1Char('/'), -1));
        }
        return url;
    }

    QSet<QString> broken;
};

// A name other than the three listed, such as "live", gets the address the program itself would
// load.
QString MainSceneHost::sceneURL(const QString &scene)
{
    if (scene == QLatin1String("generic"))
        return QStringLiteral("qrc:///QMLUI/main.qml");
    if (scene == QLatin1String("winrt"))
        return QStringLiteral("qrc:///QMLUI/mainWindowsRT.qml");
    if (scene == QLatin1String("osx"))
        return QStringLiteral("qrc:///QMLUI/mainOSX.qml");
    return mainQMLFileURL();
}

MainSceneHost::MainSceneHost(XAGlobalsHandler *globals, const QRect &savedWindow)
    : engine(std::make_unique<QQmlApplicationEngine>())
    , m_savedWindow(savedWindow)
    , m_fixtures(std::make_unique<Fixtures>())
{
    // Set before the first load, so the children of the scene go through it as well. The engine
    // does not own the interceptor.
    engine->setUrlInterceptor(m_fixtures.get());
    QObject::connect(engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &errors) {
        for (const QQmlError &error : errors)
            m_warnings << error.toString();
    });
    // What start-up puts into the context before it loads the scene, and
    // the task view controller, null until the host's set-up places it.
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("XAGlobalsHandler"), globals);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    context->setContextProperty(QStringLiteral("__showOnStartup"), false);
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), false);
    context->setContextProperty(QStringLiteral("__x"), savedWindow.x());
    context->setContextProperty(QStringLiteral("__y"), savedWindow.y());
    context->setContextProperty(QStringLiteral("__width"), savedWindow.width());
    context->setContextProperty(QStringLiteral("__height"), savedWindow.height());
    context->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("QtMainWindowHandler"), &mainController);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), &mainController);
}

// Clears the global main window only while it still points to this host's scene, so a window set
// by someone else stays.
MainSceneHost::~MainSceneHost()
{
    if (mainWindowRootObject() == root)
        setMainWindowRootObject(nullptr);
}

bool MainSceneHost::load(const QString &scene)
{
    engine->load(QUrl(sceneURL(scene)));
    // value(0) gives null when the engine made no root object, and the cast gives null for a root
    // that is not a window; both count as a failed load.
    root = qobject_cast<QQuickWindow *>(engine->rootObjects().value(0));
    if (!root) {
        problem = QStringLiteral("%1 did not load: %2").arg(scene, m_warnings.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

void MainSceneHost::setUpAsTheHost(bool withApplicationHandler)
{
    root->setProperty("pixelScaleFactor", 1.0);
    root->setProperty("fontRenderType", 0);
    root->setProperty("x", m_savedWindow.x());
    root->setProperty("y", m_savedWindow.y());
    root->setProperty("width", m_savedWindow.width());
    root->setProperty("height", m_savedWindow.height());
    // A window shown at its creation takes its new place before the task
    // view controller is there to hear of it.
    QCoreApplication::processEvents();
    engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"), &taskController);
    if (withApplicationHandler)
        root->setProperty("applicationHandler", QVariant::fromValue<QObject *>(applicationHandler));
    setMainWindowRootObject(root);
    // Asked for last: the scene reports the outcome of this load to its application handler, which
    // therefore has to be in place.
    call("loadMapExtContainer");
}

// Null until the loader has finished, which makes it usable as the condition of a wait.
QObject *MainSceneHost::container() const
{
    QObject *loader = object(QStringLiteral("applicationWindowLoader_"));
    return loader ? loader->property("item").value<QObject *>() : nullptr;
}

bool MainSceneHost::waitForContainer() const
{
    return QTest::qWaitFor([this] { return container() != nullptr; }, ContainerTimeoutMs);
}

void MainSceneHost::breakDocument(const QString &path)
{
    // Affects documents asked for afterwards, so a test calls it between load and setUpAsTheHost
    // to make the container fail.
    m_fixtures->broken.insert(path);
}

QObject *MainSceneHost::object(const QString &name) const
{
    // Searches all descendants by object name; null before the scene is loaded or when no object
    // has the name.
    return root ? root->findChild<QObject *>(name) : nullptr;
}

QQuickItem *MainSceneHost::item(const QString &name) const
{
    return qobject_cast<QQuickItem *>(object(name));
}

QVariant MainSceneHost::call(const char *function, const QVariantList &arguments) const
{
    QVariant result;
    invokeSceneFunction(root, function, arguments, &result);
    return result;
}

QStringList MainSceneHost::takeWarnings()
{
    QStringList taken;
    // The swap leaves the member empty, so the next take holds only what came since.
    taken.swap(m_warnings);
    return taken;
}
