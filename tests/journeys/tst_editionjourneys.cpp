#include "editioncontroller.h"
#include "journeytest.h"
#include "mainscene.h"
#include "sceneitems.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int ProgramEndTimeoutMs = 20000;
const QString EditionTitle = QStringLiteral("Zanwick");
const QString EditionScene = QStringLiteral("edition");

// Whether any object of the engine's scenes comes from the edition's documents.
bool loadsEditionDocument(QQmlApplicationEngine *engine)
{
    for (QObject *root : engine->rootObjects()) {
        QList<QObject *> objects = root->findChildren<QObject *>();
        objects << root;
        for (QObject *object : qAsConst(objects)) {
            const QQmlContext *context = qmlContext(object);
            if (context && context->baseUrl().path().startsWith(QLatin1String("/Zan/")))
                return true;
        }
    }
    return false;
}
} // namespace

// A developer opens the edition's window with --main-scene: its own Windows
// title bar, its deck and its empty task map show, an edge drag resizes it
// and its close button ends the program; without the option, or with a name
// the option does not take, the main window opens as always.
class TestEditionJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void editionShowsItsBarDeckAndMapAndResizesByItsEdge()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QQuickWindow *window = m_journey->window();
        QCOMPARE(window->objectName(), QStringLiteral("applicationWindow"));
        QVERIFY(m_journey->editionController());
        QVERIFY2(m_journey->screen().text(QStringLiteral("Inbox")), qPrintable(report()));
        QQuickItem *close = part("menu_close_win_");
        QVERIFY2(close && close->isVisible(), "the Windows title bar's close button does not show");
        QVERIFY(part("menu_zoom_win_")->isVisible() && part("menu_minimize_win_")->isVisible());

        // The map shows, and no task node is in it yet.
        QQuickItem *nodes = part("mapContainer");
        QVERIFY(nodes && nodes->isVisible());
        SEEN(qAbs(nodes->width() - window->property("effectiveItemWidth").toInt()) <= 1);
        for (QQuickItem *child : nodes->childItems())
            QVERIFY2(child->inherits("QQuickMouseArea"), "the empty map holds a node");

        // The deck slides in under the menu button and out again.
        QQuickItem *deck = part("menu_view_");
        QCOMPARE(deck->opacity(), 0.0);
        STEP(m_journey->click(part("menu_button_")));
        SEEN(deck->opacity() == 1.0);
        SEEN(m_journey->screen().text(QStringLiteral("Not logged in")));
        m_journey->picture(QStringLiteral("edition-deck"));
        // The pane slid right; what shows of it closes the deck, its menu button too.
        STEP(m_journey->click(part("menu_button_")));
        SEEN(deck->opacity() == 0.0);

        // The right edge, dragged 80 pixels to the right, widens the window.
        const int width = window->width();
        QQuickItem *edge = part("resize_handle_right_");
        const QPoint grip = edge->mapToGlobal(QPointF(edge->width() / 2, edge->height() / 2)).toPoint();
        STEP(m_journey->input().drag(grip, grip + QPoint(80, 0)));
        SEEN(window->width() >= width + 60);
        SEEN(qAbs(nodes->width() - window->property("effectiveItemWidth").toInt()) <= 1);
        m_journey->picture(QStringLiteral("edition-wider"));
        QVERIFY(loadsEditionDocument(m_journey->engine()));
        QVERIFY(m_journey->allWell());
    }

    void unknownMainSceneStartsTheMainWindow()
    {
        m_journey->setMainScene(QStringLiteral("nonsense"));
        STEP(m_journey->start());
        QCOMPARE(m_journey->screen().list().title, QStringLiteral("Inbox"));
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->engine()));
        QVERIFY2(!m_journey->log().linesWith(QStringLiteral("\"nonsense\" names no scene")).isEmpty(),
                 "no warning names the unknown scene");
    }

    void defaultStartLoadsNoEditionDocument()
    {
        STEP(m_journey->start());
        QCOMPARE(m_journey->screen().list().title, QStringLiteral("Inbox"));
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->engine()));
    }

    // A second start with the option hands over only its link: the running
    // main window adds the task and stays what it is.
    void mainSceneInAHandOverChoosesNothing()
    {
        STEP(m_journey->start());
        const QString name = QStringLiteral("Handed over");
        QProcess second;
        second.start(QStringLiteral(QUORVANE_BINARY), {QLatin1String(MainScene::OptionName), EditionScene,
                                                       QStringLiteral("quorvane:///add?name=") + name});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        // The running program answers the hand-over while the second start waits.
        QVERIFY2(QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the second start did not hand over and end");
        QCOMPARE(second.exitCode(), 0);
        SEEN(m_journey->rows().tasksNamed(name).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(name).constFirst().projectUID, QStringLiteral("GLOBAL INBOX"));
        SEEN(m_journey->screen().task(name).isShown());
        QVERIFY(!m_journey->editionController());
        QVERIFY(!loadsEditionDocument(m_journey->engine()));
        const QWindowList windows = QGuiApplication::topLevelWindows();
        QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                             [](const QWindow *w) { return w->isVisible() && w->title() == EditionTitle; }));
    }

    // The built program in a process of its own, so that its exit code is
    // real: the edition's close button ends it with 0.
    void editionCloseButtonEndsTheProgram()
    {
        Journey::markReturningUser();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(QUORVANE_BINARY), {QLatin1String(MainScene::OptionName), EditionScene});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        XInput &input = m_journey->input();
        const WId window = input.findWindow(program.processId(), EditionTitle);
        ON_WINDOW(window);
        ON_WINDOW(!input.waitForStillPicture(window).isNull());
        const QRect frame = input.geometryOf(window);
        QVERIFY2(frame.isValid(), qPrintable(input.error()));
        // The close button: 46 wide, 8 from the window's right edge inside a 1-pixel frame.
        ON_WINDOW(input.click(QPoint(frame.right() - 1 - 8 - 23, frame.top() + 1 + 10)));
        QVERIFY2(QTest::qWaitFor([&program] { return program.state() == QProcess::NotRunning; }, ProgramEndTimeoutMs),
                 "the program did not end after the edition's close button");
        const QByteArray log = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(SceneErrors::inLog(log).isEmpty(), log.constData());
    }

private:
    QQuickItem *part(const char *name) const
    {
        QQuickWindow *window = m_journey->window();
        return window ? descendantNamed(window->contentItem(), QLatin1String(name)) : nullptr;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("shown: ") + m_journey->screen().texts().join(QStringLiteral(" | "));
    }
};

JOURNEY_MAIN(TestEditionJourneys)
#include "tst_editionjourneys.moc"
