/*
 * Checks the splash at three levels: the bare QML scene with its own defaults, the view made by
 * showSplash(), and the whole program run as a child process. The globals handler is registered
 * once, before any of them. For the view, a recorder notes property changes while showSplash() is
 * still running, and items are then looked up by QML id to check their geometry. For the child
 * process, the evidence is its log on standard error, filtered down to the splash lines and
 * compared in order.
 */
#include "quorvanemain.h"
#include "startup.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <memory>

namespace {
// Each name must be a property of the splash root with a notify signal, as the recorder connects
// to all of them. displayMessage is watched although no expected order contains it, which shows
// that showSplash() leaves it alone.
const char *const HostedProperties[] = {"pixelScaleFactor", "baseColor",          "productLabel",   "productLabelFont",
                                        "startupCompanyFont", "startupInfoFont", "displayMessage"};

// Searches the tree below root depth first and returns the first match, or null. The root itself
// is not tested.
QQuickItem *namedItem(QQuickItem *root, const QString &id)
{
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        // A QML id is not a property of the item; it is known only to the context the item was
        // created in. Items not created by QML have no context.
        QQmlContext *context = qmlContext(child);
        if (context && context->nameForObject(child) == id)
            return child;
        if (QQuickItem *found = namedItem(child, id))
            return found;
    }
    return nullptr;
}
} // namespace

// Writes down which of the splash's properties change, in order.
class PropertyRecorder : public QObject
{
    Q_OBJECT

public:
    // One entry per notification, so a property that changes twice appears twice.
    QStringList names;

    void watch(QObject *root)
    {
        // notifySignal() yields a QMetaMethod, and the connect() overload that accepts one wants
        // the slot in the same form.
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
        for (const char *name : HostedProperties) {
            const QMetaProperty property = root->metaObject()->property(root->metaObject()->indexOfProperty(name));
            connect(root, property.notifySignal(), this, slot);
        }
    }

public slots:
    void changed()
    {
        // One slot serves all the signals, so the name is recovered from the signal that called
        // it: "baseColorChanged" has 16 characters, and cutting the 7 of "Changed" leaves
        // "baseColor". It works only when called through a signal, since sender() is null
        // otherwise.
        const QByteArray signal = sender()->metaObject()->method(senderSignalIndex()).name();
        names << QString::fromLatin1(signal.left(signal.size() - int(qstrlen("Changed"))));
    }
};

// The splash as start-up hosts it: window, root properties, progress lines,
// and the order of the lines during a real start of the program.
class TestSplashHosting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // showSplash() runs in later tests, so the handler is set before the first of them. As a
        // member it outlives every test function.
        setGlobalsHandler(&m_globals);
    }

    void defaultsShowUntilTheHostSetsThem()
    {
        QQmlEngine engine;
        // Has to precede create(), which evaluates the scene's bindings.
        engine.rootContext()->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:///welcome/QMLUI/Welcome/Splash.qml")));
        // Declared after the engine, so the scene is destroyed before the engine it runs in.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("baseColor").value<QColor>(), QColor("orange"));
        QCOMPARE(root->property("productLabel").toString(), QStringLiteral("Quorvane"));
        QCOMPARE(root->property("displayMessage").toString(), QStringLiteral("Loading Startup Files..."));
        // A property that does not exist would also convert to an empty string here, and to 0 in
        // the next check.
        QCOMPARE(root->property("hidpi").toString(), QString());
        QCOMPARE(root->property("globalFontRenderType").toInt(), 0);
    }

    void hostSetsWindowAndProperties_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QSize>("logoPicture");
        QTest::newRow("1") << 1.0 << QSize(517, 210) << "images/XAStartupCheck22px.png" << QSize(22, 22);
        QTest::newRow("2") << 2.0 << QSize(1034, 420) << "images/XAStartupCheck22px@2x.png" << QSize(44, 44);
        // There is no separate picture for scale 3: the "@2x" one is used again, 44 pixels wide
        // and drawn at 66. The window still grows in full, 517 * 3 = 1551 by 210 * 3 = 630.
        QTest::newRow("3") << 3.0 << QSize(1551, 630) << "images/XAStartupCheck22px@2x.png" << QSize(44, 44);
    }
    void hostSetsWindowAndProperties()
    {
        QFETCH(qreal, scale);
        QFETCH(QSize, size);
        QFETCH(QString, logo);
        QFETCH(QSize, logoPicture);
        // The host processes events once between loading the scene and
        // setting its properties: there the recorder hooks onto the scene.
        PropertyRecorder recorder;
        QTimer::singleShot(0, this, [&recorder]() {
            // showSplash() has not returned yet when this runs, so the view can be found only
            // among the application's windows. Views without a loaded scene are skipped.
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                auto *view = qobject_cast<QQuickView *>(window);
                if (view && view->rootObject())
                    recorder.watch(view->rootObject());
            }
        });
        std::unique_ptr<QQuickView> splash(showSplash(scale));
        QVERIFY(splash);
        QVERIFY(splash->errors().isEmpty());

        QStringList order = {"pixelScaleFactor", "baseColor", "productLabel", "productLabelFont",
                             "startupCompanyFont", "startupInfoFont"};
        if (scale == 1.0)
            order.removeFirst(); // already the scene's own value
        // Checks order and number at once: a property set twice or out of turn makes the lists
        // differ.
        QCOMPARE(recorder.names, order);

        QCOMPARE(splash->flags(),
                 Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        QVERIFY(splash->isVisible());
        QCOMPARE(splash->size(), size);
        const QRect screen = splash->screen()->geometry();
        // Centred with integer division: on a screen 800 wide, (800 - 517) / 2 gives 141.
        QCOMPARE(splash->position(),
                 QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2));
        QCOMPARE(splash->resizeMode(), QQuickView::SizeRootObjectToView);

        QQuickItem *root = splash->rootObject();
        QCOMPARE(root->size().toSize(), size);
        QCOMPARE(root->property("pixelScaleFactor").toReal(), scale);
        QCOMPARE(root->property("baseColor").value<QColor>(), QColor("#3e84d4"));
        QCOMPARE(root->property("productLabel").toString(), QStringLiteral("Quorvane:Me 4"));
        // Fonts are sized in pixels and follow the scale: 48 becomes 96 at scale 2 and 144 at
        // scale 3.
        QCOMPARE(root->property("productLabelFont").value<QFont>().pixelSize(), int(48 * scale));
        QCOMPARE(root->property("startupCompanyFont").value<QFont>().pixelSize(), int(18 * scale));
        QCOMPARE(root->property("startupInfoFont").value<QFont>().pixelSize(), int(14 * scale));

        QQuickItem *picture = namedItem(root, QStringLiteral("startupProductLogo"));
        QVERIFY(picture);
        QVERIFY(picture->property("source").toUrl().toString().endsWith(logo));
        QTRY_COMPARE(picture->property("status").toInt(), 1); // Image.Ready
        // sourceSize is the size of the picture file, while the item's own size, checked next, is
        // what is drawn.
        QCOMPARE(picture->property("sourceSize").toSize(), logoPicture);
        QCOMPARE(picture->size(), QSizeF(22 * scale, 22 * scale));
        // The panel inset and the progress line's margins do not grow.
        QCOMPARE(picture->mapToScene({0, 0}), QPointF(1 + 8 * scale, 1 + 8 * scale));
        QQuickItem *info = namedItem(root, QStringLiteral("startupInfoLabel"));
        QCOMPARE(info->mapToScene({0, 0}).x(), 13.0);
        // The lower edge of the line stays 13 pixels above the window's bottom at each scale.
        QCOMPARE(info->mapToScene({0, info->height()}).y(), size.height() - 13.0);
        QQuickItem *company = namedItem(root, QStringLiteral("startupCompanyLabel"));
        QCOMPARE(company->property("text").toString(), QStringLiteral("Zanderwick Ltd"));
        QCOMPARE(company->mapToScene({0, 0}).x(), 1 + 34 * scale);
    }

    void progressLineIsCutNotWrapped()
    {
        std::unique_ptr<QQuickView> splash(showSplash(1.0));
        // Six copies of a 37-character text make 222 characters, too long for the 517-pixel
        // window.
        const QString message = QStringLiteral("Establishing Database Connections... ").repeated(6);
        showSplashMessage(splash.get(), message);
        QQuickItem *info = namedItem(splash->rootObject(), QStringLiteral("startupInfoLabel"));
        QCOMPARE(info->property("text").toString(), message);
        QCOMPARE(info->property("lineCount").toInt(), 1);
        // Not truncated means no ellipsis was put in: the label keeps its full width, runs past
        // the window and is cut off at its edge.
        QVERIFY(!info->property("truncated").toBool());
        QVERIFY(info->width() > splash->width());
    }

    void realStartWritesTheProgressLinesInOrder()
    {
        // A temporary home keeps the child away from the user's own settings and data. It is
        // declared before the process, so it is removed after the process is gone.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        for (const QString &name : {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                                    QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("XDG_RUNTIME_DIR")}) {
            const QString path = home.filePath(name.toLower());
            QDir().mkpath(path);
            // The XDG runtime directory is required to be accessible to its owner only. The same
            // mode does no harm to the other three.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(name, path);
        }
        // Keeps the address of the user's session bus from being inherited by the child.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // The lines compared below are debug output of this category, so it is switched on
        // explicitly.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvane.app.debug=true"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_BINARY), {});
        QVERIFY(program.waitForStarted());
        QByteArray output;
        // The macro evaluates its expression repeatedly, and each pass appends the newly arrived
        // output. Searching the whole buffer finds the marker even if it came in two pieces.
        QTRY_VERIFY_WITH_TIMEOUT(output.append(program.readAllStandardError()).contains("\"GLOBAL INBOX\""), 30000);
        // The program would go on running after its start, so it is ended here; waiting for it
        // lets the process object be destroyed without a running child.
        program.kill();
        program.waitForFinished();

        QStringList lines;
        for (const QByteArray &line : output.split('\n')) {
            // Error lines are collected too, although none is expected, so that one of them makes
            // the comparison fail.
            if (line.contains("LOADING SPLASH FROM") || line.contains("SPLASH MESSAGE")
                || line.contains("SPLASH ERROR"))
                lines << QString::fromUtf8(line);
        }
        // The two spaces and the quotes come from Qt's debug stream, which adds a space between
        // items and quotes strings.
        const QStringList expected = {
            "quorvane.app: LOADING SPLASH FROM  \"qrc:///welcome/QMLUI/Welcome/Splash.qml\"",
            "quorvane.app: SPLASH MESSAGE  \"Establishing Database Connections...\"",
            "quorvane.app: SPLASH MESSAGE  \"Loading Resources...\"",
            "quorvane.app: SPLASH MESSAGE  \"Loading Preferences...\"",
            "quorvane.app: SPLASH MESSAGE  \"Setting up the main window...\""};
        QCOMPARE(lines, expected);
    }

private:
    XAGlobalsHandler m_globals;
};

QUORVANE_TEST_MAIN(TestSplashHosting)
#include "tst_splashhosting.moc"
