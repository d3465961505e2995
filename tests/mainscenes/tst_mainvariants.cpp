/*
 * Drives the main window scenes with key and mouse events and compares what they show and which
 * controller calls they make. startScene loads a scene, plays the controller's set-up, shows the
 * window and empties the call log; tests of the start-up itself build the host by hand. A dialog
 * opens either through XAQMLHelper, which returns only once it is answered, or through
 * showDirectly with a handler placed on the scene beforehand. In both cases a polling timer
 * started first can do the press. Tests that depend on the platform set its name in m_globals
 * before the scene is made.
 */
#include "fakedialogs.h"
#include "mainscene.h"
#include "mainscenehost.h"
#include "mainwindowqmlintegrated.h"
#include "sceneitems.h"
#include "startup.h"
#include "testenvironment.h"
#include "xaqmlhelper.h"

#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QtTest>

// The main window's variant scenes (the generic window, the application
// window of Windows Runtime, the macOS window), and the live main window
// where they share a rule, driven as the main controller and the real
// dialog host drive them: start-up, the dialogs' protocol, the loaders and
// pickers, the shading layer and each scene's own colours.

namespace {
const QString Generic = QStringLiteral("generic");
const QString WinRT = QStringLiteral("winrt");
const QString OSX = QStringLiteral("osx");
const QString Live = QStringLiteral("live");
const QString MessageDialog = QStringLiteral("messageDialog_");
const QString InputDialog = QStringLiteral("textInputDialog_");
const QString RatingDialog = QStringLiteral("ratingInputDialog_");
// ActPollMs is the interval at which a dialog is looked for. SecondCallWaitMs is the time given to
// a call that must not come. ContainerFailureWaitMs limits the wait for the event loop to end by
// itself.
constexpr int ActPollMs = 20;
constexpr int SecondCallWaitMs = 100;
constexpr int ContainerFailureWaitMs = 5000;

// Names the property of the scene's root that holds the receiver of a dialog's answer. A name that
// is neither the message nor the input dialog counts as the rating dialog.
const char *handlerProperty(const QString &dialog)
{
    if (dialog == MessageDialog)
        return "messageDialogHandler";
    return dialog == InputDialog ? "messageInputHandler" : "messageRatingInputHandler";
}

// Scene coordinates are those of the item's own window, which is what the mouse events of QTest
// expect. An item of a separate dialog window must therefore be pressed through that window.
QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The items of a dialog: the dialog itself inside the window, or the
// content of its own window.
QQuickItem *dialogContent(const MainSceneHost &host, const QString &dialog)
{
    QObject *object = host.object(dialog);
    if (auto *item = qobject_cast<QQuickItem *>(object))
        return item;
    // Null when the scene has no such object, or when it has no content item.
    return object ? object->property("contentItem").value<QQuickItem *>() : nullptr;
}

// The visible property turns true before the window system has the window on screen, so the
// window's exposure is asked for as well; a press sent earlier could be lost. The dialog object
// itself must exist.
bool dialogShown(const MainSceneHost &host, const QString &dialog)
{
    QQuickItem *content = dialogContent(host, dialog);
    return host.object(dialog)->property("visible").toBool() && content && content->window()
           && content->window()->isExposed();
}

// Ends the shown dialog as a user does: with a button or a key, or with
// keys alone ("tab tab space": Tab twice, then Space on the focused button).
// Return in the rating dialog is typed in its one-line reply field.
void act(const MainSceneHost &host, const QString &dialog, const QString &action)
{
    // The dialog must be showing already, since its content and window are used at once. Callers
    // wait for dialogShown or go through actWhenShown.
    QQuickItem *content = dialogContent(host, dialog);
    QQuickWindow *window = content->window();
    // A blank marks a sequence of keys. "tab tab space" splits into three words and makes three
    // clicks; a word other than "backtab", "tab" and "space" is sent as Return.
    if (action.contains(QLatin1Char(' '))) {
        for (const QString &key : action.split(QLatin1Char(' '))) {
            if (key == QLatin1String("backtab"))
                QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(window, key == QLatin1String("tab")      ? Qt::Key_Tab
                                        : key == QLatin1String("space") ? Qt::Key_Space
                                                                         : Qt::Key_Return);
        }
        return;
    }
    if (action == QLatin1String("return") || action == QLatin1String("escape")) {
        // The rating dialog opens with the keyboard in the review, where Return starts a new line.
        // Moving to the reply field first makes Return confirm the dialog.
        if (dialog == RatingDialog)
            descendantNamed(content, QStringLiteral("dialogReplyInput"))->forceActiveFocus();
        QTest::keyClick(window, action == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
        return;
    }
    // A word that is neither "ok" nor "cancel" presses the Info button.
    const QString name = action == QLatin1String("ok") ? QStringLiteral("confirmButton")
                         : action == QLatin1String("cancel") ? QStringLiteral("cancelButton")
                                                              : QStringLiteral("infoButton");
    QQuickItem *button = descendantNamed(content, name);
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
}

// Acts once the dialog shows: the caller may be waiting in a loop of its own.
void actWhenShown(const MainSceneHost &host, const QString &dialog, const QString &action)
{
    // The timer has no parent and deletes itself after the press. The dialog name and the action
    // are copied into the function, but the host is held by reference and has to outlive the wait.
    auto *poll = new QTimer;
    poll->setInterval(ActPollMs);
    QObject::connect(poll, &QTimer::timeout, [&host, dialog, action, poll] {
        if (!dialogShown(host, dialog))
            return;
        // Stopped before the press, because answering a dialog can run further events, and another
        // tick would then press a second time.
        poll->stop();
        poll->deleteLater();
        act(host, dialog, action);
    });
    poll->start();
}

// The dialog's three labels are given; the rating dialog keeps its own and
// gets the Info label set.
int runDialog(const MainSceneHost &host, const QString &dialog, const QString &title = QStringLiteral("Title"))
{
    // Returns once the dialog has been answered, with 0 for Cancel, 1 for OK and 2 for Info. The
    // press therefore has to be arranged before the call, or nothing ends it.
    XAQMLHelper helper;
    if (dialog == MessageDialog)
        return helper.execDialogForApplication(title, title, QStringLiteral("Text"), QString(), QStringLiteral("Info"),
                                               QStringLiteral("Cancel"), QStringLiteral("OK"));
    if (dialog == InputDialog)
        return helper.execInputForApplication(title, title, QString(), QString(), QStringLiteral("Info"),
                                              QStringLiteral("Cancel"), QStringLiteral("OK"), QStringLiteral("Plan"));
    host.object(RatingDialog)->setProperty("infoButtonLabel", QStringLiteral("Info"));
    return helper.execRatingInputForApplication(title, title, QString(), QString(), QStringLiteral("Reply to"),
                                                QString(), QString(), QString(), QString(), QString(), 4);
}

// The scene functions the dialog host calls, called directly.
void showDirectly(const MainSceneHost &host, const QString &dialog)
{
    // Returns at once, unlike runDialog. The texts are prepared first and the show call then gives
    // the button labels; the answer goes to whatever handler the scene's root holds at the time of
    // the press.
    if (dialog == MessageDialog) {
        host.call("prepMessageDialog", {QStringLiteral("Title"), QStringLiteral("Title"), QString(), QString()});
        host.call("showMessageDialogWithButtons", {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")});
    } else if (dialog == InputDialog) {
        host.call("prepInputDialog", {QStringLiteral("Title"), QString(), QString(), QString(), QStringLiteral("v")});
        host.call("showInputDialogWithButtons", {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")});
    } else {
        host.call("prepRatingInputDialog", {QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                                            QStringLiteral("Reply to"), QString(), QString(), 4});
        host.call("showRatingInputDialogWithButtons",
                  {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("Send")});
    }
}

// One click per character, sent to the window, so the text lands in the item that has the keyboard
// at that moment.
void typeText(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// The calls the scene makes from now until they are the expected ones (or
// more), within the time a test may wait.
QStringList callsOnceMade(SceneCallLog &log, const QStringList &expected)
{
    // take empties the log, so each poll adds its part to the same list. The wait ends by number
    // and not by content: with one call expected, a wrong one ends it too and shows in the
    // caller's comparison.
    QStringList made;
    const auto allMade = [&] {
        made << log.take();
        return made.size() >= expected.size();
    };
    // Fewer calls than expected show in the caller's comparison.
    if (!QTest::qWaitFor(allMade))
        qInfo("the scene made %d of the %d calls expected", int(made.size()), int(expected.size()));
    return made;
}

// The scene functions the main controller and the dialog host call by name
// on whichever main window scene they were given, as "name/parameters".
const QStringList SceneFunctions = {
    "loadMapExtContainer/0", "moved/0", "resized/0", "loadCommentInspector/0", "unloadCommentInspector/0",
    "loadFilePicker/0", "unloadFilePicker/0", "loadTemplatePicker/0", "unloadTemplatePicker/0",
    "prepMessageDialog/4", "showMessageDialogWithButtons/3", "prepInputDialog/5", "showInputDialogWithButtons/3",
    "inputGetLastValue/0", "prepRatingInputDialog/8", "showRatingInputDialogWithButtons/3",
    "showRatingInputDialogWithDefaultButtons/0", "ratingInputGetLastRatingValue/0", "ratingInputGetLastReviewValue/0",
    "ratingInputGetLastReplyValue/0", "ratingInputGetLastRateOnAppStoreValue/0"};

// The functions a scene's root offers beyond those of a window, in its own
// document or in the one it is made from, as "name/parameters".
QStringList declaredFunctions(const QObject *root)
{
    QStringList functions;
    const QMetaObject *meta = root->metaObject();
    // Methods of a base class come first in the index of a meta object, so starting at the method
    // count of QQuickWindow leaves just those added in QML. Signals are passed over, among them
    // the change signals of properties. A function with four parameters appears as
    // "prepMessageDialog/4".
    for (int m = QQuickWindow::staticMetaObject.methodCount(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() != QMetaMethod::Signal)
            functions << QStringLiteral("%1/%2").arg(QString::fromLatin1(method.name())).arg(method.parameterCount());
    }
    return functions;
}

// The live scene is left out here; tests of a rule it shares add it themselves.
QStringList allScenes()
{
    return {Generic, WinRT, OSX};
}

// The eight digits start with the alpha value, so a half-transparent "#f2111111" differs from an
// opaque "#ff111111".
QString colorName(const QVariant &color)
{
    return color.value<QColor>().name(QColor::HexArgb);
}
} // namespace

class TestMainVariants : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sceneFunctions_data();
    void sceneFunctions();
    void dialogProtocol_data();
    void dialogProtocol();
    void relaysWithoutAHandler_data();
    void relaysWithoutAHandler();
    void secondRequestWaitsItsTurn_data();
    void secondRequestWaitsItsTurn();
    void gettersReadWhatWasEntered_data();
    void gettersReadWhatWasEntered();
    void startUp_data();
    void startUp();
    void startUpWithoutApplicationHandler_data();
    void startUpWithoutApplicationHandler();
    void failingContainerIsReported_data();
    void failingContainerIsReported();
    void failingContainerEndsTheProgram_data();
    void failingContainerEndsTheProgram();
    void pickersAreMadeOnce_data();
    void pickersAreMadeOnce();
    void pickerGeometry_data();
    void pickerGeometry();
    void mismatchedPickerResultsAreDropped_data();
    void mismatchedPickerResultsAreDropped();
    void noteWindow_data();
    void noteWindow();
    void shadingStaysWhileAnyReasonHolds_data();
    void shadingStaysWhileAnyReasonHolds();
    void dialogsGiveTheKeyboardBack_data();
    void dialogsGiveTheKeyboardBack();
    void tinyScreens_data();
    void tinyScreens();
    void windowsRuntimeColours_data();
    void windowsRuntimeColours();
    void windowsRuntimeTitleBar();
    void macBackground_data();
    void macBackground();
    void iosKeyboardEndsTheEditOnce_data();
    void iosKeyboardEndsTheEditOnce();
    void buttonBarLayout_data();
    void buttonBarLayout();
    void framePlacement_data();
    void framePlacement();
    void ratingStarsFollowThePointer_data();
    void ratingStarsFollowThePointer();
    void ratingInTheStore();
    void ratingIsClamped_data();
    void ratingIsClamped();
    void ratingStartsFromTheHostsRating_data();
    void ratingStartsFromTheHostsRating();
    void ratingReturnKeys();
    void ratingReviewKeepsThreeLines();
    void dialogsBeforeTheTaskViewController_data();
    void dialogsBeforeTheTaskViewController();
    void dialogTextShowsLiterally_data();
    void dialogTextShowsLiterally();
    void teardownIsQuiet_data();
    void teardownIsQuiet();

private:
    // A scene loaded, set up as the main controller sets it up, and on
    // screen with the keyboard.
    std::unique_ptr<MainSceneHost> startScene(const QString &scene, const QRect &window = QRect(20, 20, 1100, 700));
    // Makes the column "scene" itself, so a data function with further columns cannot build on it
    // and adds its rows by hand.
    static void addSceneRows();
    // The scenes whose dialogs are inside their window.
    static void addInWindowDialogSceneRows();

    // Given to the program as its globals handler and to each host as a context property. It lives
    // as long as the test object and so longer than the hosts, which are local to the test
    // functions.
    XAGlobalsHandler m_globals;
};

void TestMainVariants::initTestCase()
{
    setGlobalsHandler(&m_globals);
}

void TestMainVariants::init()
{
    // Several tests set another platform name on the shared object, so each one starts from
    // "windows" again.
    m_globals.setPlatformName(QStringLiteral("windows"));
}

void TestMainVariants::cleanup()
{
    // A failed check leaves its test function early, but this still runs, so no test starts with
    // the main window of the one before.
    setMainWindowRootObject(nullptr);
}

// Gives null when any step fails: the load, the wait for the container or the exposure of the
// window. The host and its error text are gone by then, so callers check the pointer before
// anything else.
std::unique_ptr<MainSceneHost> TestMainVariants::startScene(const QString &scene, const QRect &window)
{
    auto host = std::make_unique<MainSceneHost>(&m_globals, window);
    if (!host->load(scene))
        return nullptr;
    host->setUpAsTheHost();
    if (!host->waitForContainer())
        return nullptr;
    // As the host ends its start-up: the task view shows, then the window.
    host->item(QStringLiteral("applicationWindowLoader_"))->setVisible(true);
    host->root->show();
    host->root->requestActivate();
    if (!QTest::qWaitForWindowExposed(host->root))
        return nullptr;
    // Drops the calls the start-up has made so far, such as finalizeStartup, so that a test
    // compares only what it causes itself.
    host->calls.take();
    return host;
}

void TestMainVariants::addSceneRows()
{
    QTest::addColumn<QString>("scene");
    for (const QString &scene : allScenes())
        QTest::newRow(qPrintable(scene)) << scene;
}

void TestMainVariants::addInWindowDialogSceneRows()
{
    QTest::addColumn<QString>("scene");
    QTest::newRow("generic") << Generic;
    QTest::newRow("winrt") << WinRT;
}

void TestMainVariants::sceneFunctions_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// Each main window scene offers every function its hosts call, with the
// same parameters: a host may load any of them in place of another.
void TestMainVariants::sceneFunctions()
{
    QFETCH(QString, scene);
    // Loading is enough here: the functions belong to the scene's root, and none of them is
    // called.
    MainSceneHost host(&m_globals);
    QVERIFY2(host.load(scene), qPrintable(host.problem));
    const QStringList declared = declaredFunctions(host.root);
    QStringList missing;
    for (const QString &function : SceneFunctions) {
        if (!declared.contains(function))
            missing << function;
    }
    // Comparing the missing names with an empty list prints the first of them when the check
    // fails.
    QCOMPARE(missing, QStringList());
}

void TestMainVariants::dialogProtocol_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    // The result is what the dialog host returns: 0 for Cancel, 1 for OK, 2 for Info. With three
    // scenes, three dialogs and five actions, plus the four key sequences of the message dialog,
    // there are 3 * (3 * 5 + 4) = 57 rows.
    const struct
    {
        const char *action;
        int result;
    } actions[] = {{"info", 2}, {"cancel", 0}, {"ok", 1}, {"return", 1}, {"escape", 0}},
      // The message dialog opens on OK; Tab goes round to Info, Cancel and OK.
      messageKeys[] = {{"tab return", 2}, {"tab tab space", 0}, {"backtab return", 0}, {"tab tab tab return", 1}};
    for (const QString &scene : allScenes()) {
        for (const QString &dialog : {MessageDialog, InputDialog, RatingDialog}) {
            for (const auto &action : actions)
                QTest::addRow("%s %s %s", qPrintable(scene), qPrintable(dialog), action.action)
                    << scene << dialog << QString::fromLatin1(action.action) << action.result;
        }
        // From OK, "tab tab space" goes to Info, then to Cancel, and Space presses it: 0. "backtab
        // return" goes straight back to Cancel, also 0, and three tabs come round to OK again: 1.
        for (const auto &keys : messageKeys)
            QTest::addRow("%s %s %s", qPrintable(scene), qPrintable(MessageDialog), keys.action)
                << scene << MessageDialog << QString::fromLatin1(keys.action) << keys.result;
    }
}

// Through the real dialog host the caller gets the press as its answer and
// the handler property is cleared; a counting handler sees exactly one call.
void TestMainVariants::dialogProtocol()
{
    QFETCH(QString, scene);
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    QFETCH(int, result);
    const auto host = startScene(scene);
    QVERIFY2(host, host ? qPrintable(host->problem) : "the scene did not start");

    // Arranged first, since runDialog does not return before the dialog is answered; the timer
    // fires from the event loop that runs inside it.
    actWhenShown(*host, dialog, action);
    QCOMPARE(runDialog(*host, dialog), result);
    // A handler left in the property would receive the answer of a later dialog.
    QVERIFY(host->root->property(handlerProperty(dialog)).value<QObject *>() == nullptr);
    QTRY_VERIFY(!host->object(dialog)->property("visible").toBool());

    // The second pass shows the same dialog without the dialog host, so the handler counts the
    // calls the scene itself makes.
    CountingDialogHandler handler;
    host->root->setProperty(handlerProperty(dialog), QVariant::fromValue<QObject *>(&handler));
    actWhenShown(*host, dialog, action);
    showDirectly(*host, dialog);
    QTRY_VERIFY(!handler.calls.isEmpty());
    // The first call has arrived; this wait leaves time for a second one, which would make the
    // list below differ.
    QTest::qWait(SecondCallWaitMs);
    // Indexed by the result, so 0 expects "cancel", 1 "confirm" and 2 "info".
    const char *expected[] = {"cancel", "confirm", "info"};
    QCOMPARE(handler.calls, QStringList(QString::fromLatin1(expected[result])));
    QTRY_VERIFY(!host->object(dialog)->property("visible").toBool());
    QCOMPARE(host->takeWarnings(), QStringList());
}

void TestMainVariants::relaysWithoutAHandler_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    // The three buttons in each of the three dialogs of each of the three scenes, 27 rows.
    for (const QString &scene : allScenes()) {
        for (const QString &dialog : {MessageDialog, InputDialog, RatingDialog}) {
            for (const char *action : {"info", "cancel", "ok"})
                QTest::addRow("%s %s %s", qPrintable(scene), qPrintable(dialog), action)
                    << scene << dialog << QString::fromLatin1(action);
        }
    }
}

// With no handler waiting, a press closes the dialog and reports to no one.
void TestMainVariants::relaysWithoutAHandler()
{
    QFETCH(QString, scene);
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    const auto host = startScene(scene);
    QVERIFY(host);
    // startScene places no dialog handler, and none is set here, so the press meets an empty
    // handler property. The empty list of warnings at the end shows that the scene does not call
    // into nothing.
    showDirectly(*host, dialog);
    QTRY_VERIFY(dialogShown(*host, dialog));
    act(*host, dialog, action);
    QTRY_VERIFY(!host->object(dialog)->property("visible").toBool());
    QCOMPARE(host->takeWarnings(), QStringList());
}

void TestMainVariants::secondRequestWaitsItsTurn_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("dialog");
    // The live window too: its dialogs answer from the same event loop.
    const QStringList scenes = allScenes() << Live;
    for (const QString &scene : scenes) {
        for (const QString &dialog : {MessageDialog, InputDialog, RatingDialog})
            QTest::addRow("%s %s", qPrintable(scene), qPrintable(dialog)) << scene << dialog;
    }
}

// A question asked while one of its kind is open is shown after it and gets
// its own answer: the press on the first never answers the second.
void TestMainVariants::secondRequestWaitsItsTurn()
{
    QFETCH(QString, scene);
    QFETCH(QString, dialog);
    const auto host = startScene(scene);
    QVERIFY(host);
    // No dialog answers with -1, so a second question that was never answered cannot pass for a
    // cancelled one.
    int second = -1;
    QString secondTitle;
    // Fires from the event loop inside the first runDialog, so the second request is made while
    // the first dialog is open. The press on OK is arranged before it, because the second
    // runDialog waits in its turn and holds up this function.
    QTimer::singleShot(0, this, [&] {
        actWhenShown(*host, dialog, QStringLiteral("ok"));
        second = runDialog(*host, dialog, QStringLiteral("Second"));
    });
    // Starts a second watcher for the second question, one poll interval later, also from within
    // the waiting calls.
    QTimer::singleShot(ActPollMs, this, [&] {
        // Once the first is answered, the second shows: it is cancelled.
        auto *poll = new QTimer(this);
        poll->setInterval(ActPollMs);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            // Both questions use the same dialog object, so being visible does not tell them
            // apart. Without the look at the title this watcher could cancel the first question.
            if (host->object(dialog)->property("title").toString() != QLatin1String("Second")
                || !dialogShown(*host, dialog))
                return;
            poll->stop();
            poll->deleteLater();
            secondTitle = host->object(dialog)->property("title").toString();
            act(*host, dialog, QStringLiteral("cancel"));
        });
        poll->start();
    });
    // OK on the first question must give 1 here and Cancel on the second must give 0 below.
    // Swapped answers would show in both comparisons.
    QCOMPARE(runDialog(*host, dialog, QStringLiteral("First")), 1);
    QTRY_COMPARE(second, 0);
    QCOMPARE(secondTitle, QStringLiteral("Second"));
}

void TestMainVariants::gettersReadWhatWasEntered_data()
{
    addSceneRows();
}

void TestMainVariants::gettersReadWhatWasEntered()
{
    QFETCH(QString, scene);
    const auto host = startScene(scene);
    QVERIFY(host);
    XAQMLHelper helper;

    // The preset text, typed on, confirmed with Return.
    QTimer::singleShot(0, this, [&] {
        // Runs from the event loop of the exec call further down. A check that fails here leaves
        // only this function, not the whole test.
        QTRY_VERIFY(dialogShown(*host, InputDialog));
        QQuickItem *field = descendantNamed(dialogContent(*host, InputDialog), QStringLiteral("dialogInput"));
        // The keys go to the window's focused item, so typing before the field has the keyboard
        // would lose the first characters.
        QTRY_VERIFY(field->hasActiveFocus());
        typeText(field->window(), " v2");
        QTest::keyClick(field->window(), Qt::Key_Return);
    });
    QCOMPARE(helper.execInputForApplication(QStringLiteral("Name"), QStringLiteral("Name"), QString(), QString(),
                                            QString(), QStringLiteral("Cancel"), QStringLiteral("OK"),
                                            QStringLiteral("Plan")),
             1);
    // "Plan" was given as the preset text and " v2" typed after it, so the field must keep the
    // preset and have its cursor at the end.
    QCOMPARE(helper.inputGetLastValue(), QStringLiteral("Plan v2"));

    // Two stars clicked over the host's four, a review and a reply.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(dialogShown(*host, RatingDialog));
        QQuickItem *content = dialogContent(*host, RatingDialog);
        QQuickItem *review = descendantNamed(content, QStringLiteral("dialogReviewInput"));
        QTRY_VERIFY(review->hasActiveFocus());
        typeText(review->window(), "fine");
        // The star cells are counted from zero, so "starCell1" is the second star and a click on
        // it makes the rating 2.
        QQuickItem *star = descendantNamed(content, QStringLiteral("starCell1"));
        QTest::mouseMove(star->window(), centreOf(star));
        QTest::mouseClick(star->window(), Qt::LeftButton, {}, centreOf(star));
        QQuickItem *reply = descendantNamed(content, QStringLiteral("dialogReplyInput"));
        // Return confirms from the reply field, whereas in the review it would add a line.
        reply->forceActiveFocus();
        typeText(reply->window(), "me@example.org");
        QTest::keyClick(reply->window(), Qt::Key_Return);
    });
    QCOMPARE(helper.execRatingInputForApplication(QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                                                  QStringLiteral("Reply to"), QString(), QString(), QString(),
                                                  QString(), QString(), 4),
             1);
    // This helper returns the rating as text, not as a number.
    QCOMPARE(helper.ratingInputGetLastRatingValue(), QStringLiteral("2"));
    QCOMPARE(helper.ratingInputGetLastReviewValue(), QStringLiteral("fine"));
    QCOMPARE(helper.ratingInputGetLastReplyValue(), QStringLiteral("me@example.org"));
    // storeFrom is 0 in the recording controller, so it sends no rating to the store.
    QCOMPARE(helper.ratingInputGetLastRateOnAppStoreValue(), false);
}

void TestMainVariants::startUp_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("shownAtCreation");
    QTest::addColumn<QString>("colourOnceLoaded");
    // The colours hold once the container is loaded. Two of them are not quite opaque, "f2" and
    // "f8" in the alpha place, and the Windows Runtime scene is the one that shows its window at
    // creation.
    QTest::newRow("generic") << Generic << false << "#ff252525";
    QTest::newRow("winrt") << WinRT << true << "#f2111111";
    QTest::newRow("osx") << OSX << false << "#f8f7f3f2";
}

// Hidden (or shown at once) and titled "Loading..." until the host has set
// it up; the host's placement before the task view controller is placed
// only writes its traces; one finalizeStartup once the container is loaded.
void TestMainVariants::startUp()
{
    QFETCH(QString, scene);
    QFETCH(bool, shownAtCreation);
    QFETCH(QString, colourOnceLoaded);
    // Built by hand, because startScene would already have passed the states checked here.
    MainSceneHost host(&m_globals);
    QVERIFY2(host.load(scene), qPrintable(host.problem));
    QCOMPARE(host.root->isVisible(), shownAtCreation);
    QCOMPARE(host.root->title(), QStringLiteral("Loading..."));
    // QtHandler is still null in the context at this point. The scene has to stand being moved and
    // resized without a controller, and the log has to stay empty.
    host.root->setProperty("width", 900);
    host.root->setProperty("x", 40);
    QCOMPARE(host.calls.take(), QStringList());

    host.setUpAsTheHost();
    // The recording controller supplies this title, so the change shows that the scene asked its
    // application handler.
    QCOMPARE(host.root->title(), QStringLiteral("Quorvane:Me 4"));
    QVERIFY(host.waitForContainer());
    // The start reads the container ahead under the name the scene loads it by.
    const QUrl container = host.item(QStringLiteral("applicationWindowLoader_"))->property("source").toUrl();
    QCOMPARE(MainScene::partURLs(MainScene::kindOf(scene)), QStringList(container.toString()));
    QCOMPARE(callsOnceMade(host.calls, {QStringLiteral("finalizeStartup()")}),
             QStringList(QStringLiteral("finalizeStartup()")));
    // Loading does not show the task view; the host makes the loader visible itself when it ends
    // the start-up, as startScene does.
    QVERIFY(!host.item(QStringLiteral("applicationWindowLoader_"))->isVisible());
    QCOMPARE(host.root->isVisible(), shownAtCreation);
    QCOMPARE(colorName(host.root->color()), colourOnceLoaded);
    // Now the task view controller is there: a move closes its pickers.
    host.root->setProperty("x", 60);
    QCOMPARE(callsOnceMade(host.calls, {QStringLiteral("closeAllPickers()")}),
             QStringList(QStringLiteral("closeAllPickers()")));
    QCOMPARE(host.takeWarnings(), QStringList());
}

void TestMainVariants::startUpWithoutApplicationHandler_data()
{
    addSceneRows();
}

void TestMainVariants::startUpWithoutApplicationHandler()
{
    QFETCH(QString, scene);
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(scene));
    // The scene gets everything but its application handler. The container still loads, yet there
    // is no one to report to and no one to ask for a title, so "Loading..." stays.
    host.setUpAsTheHost(false);
    QVERIFY(host.waitForContainer());
    // Leaves time for a late call, since an empty log right after loading would prove little.
    QTest::qWait(SecondCallWaitMs);
    QCOMPARE(host.calls.take(), QStringList());
    QCOMPARE(host.root->title(), QStringLiteral("Loading..."));
}

void TestMainVariants::failingContainerIsReported_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// A task view that cannot be made is told to the main controller with the
// engine's words, once; the start-up is not finished.
void TestMainVariants::failingContainerIsReported()
{
    QFETCH(QString, scene);
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(scene));
    // Has to come before the set-up, which asks for the container. The address it is sent to
    // contains "no-such-document", and that is how the engine's message is recognised below.
    host.breakDocument(QStringLiteral("QMLUI/Map/MapExtContainer.qml"));
    host.setUpAsTheHost();
    QStringList calls;
    // take empties the log, so what each poll finds is added to the list; the comma expression
    // then tests whether anything has come.
    QTRY_VERIFY((calls << host.calls.take(), !calls.isEmpty()));
    // The report may come only once, so a second one gets time to arrive before the calls are
    // counted.
    QTest::qWait(SecondCallWaitMs);
    calls << host.calls.take();
    QCOMPARE(calls.size(), 1);

    QVERIFY2(calls.constFirst().startsWith(QLatin1String("frontendLoadFailed(")), qPrintable(calls.constFirst()));
    QVERIFY2(calls.constFirst().contains(QLatin1String("no-such-document")), qPrintable(calls.constFirst()));
    // The Windows Runtime scene shows its window at creation, so only the others can be asked to
    // stay hidden.
    QVERIFY(!host.root->isVisible() || scene == WinRT);
}

void TestMainVariants::failingContainerEndsTheProgram_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// With the real main controller as the handler, a task view that cannot be
// made is told to the user, and the program's loop ends with its own code.
void TestMainVariants::failingContainerEndsTheProgram()
{
    QFETCH(QString, scene);
    // Made before the host and therefore destroyed after it, so the scene's pointer to its
    // application handler stays valid as long as the scene.
    MainWindowQMLIntegrated controller;
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(scene));
    host.breakDocument(QStringLiteral("QMLUI/Map/MapExtContainer.qml"));
    // The set-up hands over whatever this member holds, so it has to be replaced before the call.
    host.applicationHandler = &controller;
    host.setUpAsTheHost();
    // In place of the scene's presenter, which the set-up put in place: the
    // controller tells the user from its event loop.
    FakeDialogPresenter dialogs;
    QTimer neverEnded;
    // Ends the loop with -1 after five seconds if the controller does not, so a missing report
    // fails the comparison below and does not hang the test.
    neverEnded.setSingleShot(true);
    connect(&neverEnded, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    neverEnded.start(ContainerFailureWaitMs);
    // Runs the event loop in place of the program's own and returns the code it was ended with.
    QCOMPARE(QCoreApplication::exec(), MainWindowQMLIntegrated::FrontendFailedExitCode);
    QCOMPARE(dialogs.messageHeadings, QStringList(QStringLiteral("The window could not be opened")));
    // value(0) gives an empty text when no message was shown, so the check fails in an orderly
    // way.
    QVERIFY2(dialogs.messageTexts.value(0).contains(QLatin1String("no-such-document")),
             qPrintable(dialogs.messageTexts.value(0)));
}

void TestMainVariants::pickersAreMadeOnce_data()
{
    addSceneRows();
}

void TestMainVariants::pickersAreMadeOnce()
{
    QFETCH(QString, scene);
    const auto host = startScene(scene);
    QVERIFY(host);
    for (const auto &picker : {std::make_pair("FilePicker", "applicationFilePicker_"),
                               std::make_pair("TemplatePicker", "applicationTemplatePicker_")}) {
        // The pair's first part completes the function names, here "loadFilePicker" and
        // "unloadFilePicker"; its second part is the object name of the picker.
        const QByteArray load = QByteArray("load") + picker.first;
        const QByteArray unload = QByteArray("unload") + picker.first;
        host->call(load.constData());
        // A QPointer turns null when its object is destroyed, which is what the wait after the
        // unload looks for.
        QPointer<QObject> first = host->object(QLatin1String(picker.second));
        QVERIFY2(first, picker.second);
        host->call(load.constData());
        // A second load must keep the existing picker; a new one would have another address.
        QCOMPARE(host->object(QLatin1String(picker.second)), first.data());
        host->call(unload.constData());
        QTRY_VERIFY(!first);
        // After an unload the picker can be made again, so the scene does not remember it as
        // already loaded.
        host->call(load.constData());
        QVERIFY(host->object(QLatin1String(picker.second)));
    }
}

void TestMainVariants::pickerGeometry_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("filePicker");
    QTest::addColumn<QRect>("templatePicker");
    // Both sides of a limit in height are covered. At 1000 by 640 the template picker is 480 wide
    // and centred, (1000 - 480) / 2 = 260, with 32 above and below, which leaves 576. At 400 by
    // 639 it fills the width and both pickers are 639 - 32 = 607 high.
    for (const QString &scene : {Generic, WinRT}) {
        QTest::addRow("%s, 1000 by 640", qPrintable(scene))
            << scene << "windows" << QSize(1000, 640) << QSize(320, 640) << QRect(260, 32, 480, 576);
        QTest::addRow("%s, 400 by 639", qPrintable(scene))
            << scene << "windows" << QSize(400, 639) << QSize(320, 607) << QRect(0, 16, 400, 607);
        // On the small Android screen the template picker stands on the lower edge: 224 + 576 =
        // 800. The file picker takes 640 of the 800.
        QTest::addRow("%s, small Android screen", qPrintable(scene))
            << scene << "android" << QSize(400, 800) << QSize(320, 640) << QRect(0, 224, 400, 576);
    }
    // The plain window fills the screen on iOS (here the test screen of 800 by 600).
    QTest::newRow("generic, iOS") << Generic << "ios" << QSize(800, 600) << QSize(320, 568)
                                  << QRect(160, 32, 480, 536);
    // Ten are left free on each side, 400 - 20 = 380, and 32 above and below, 639 - 64 = 575.
    QTest::newRow("winrt, small iOS screen") << WinRT << "ios" << QSize(400, 639) << QSize(320, 607)
                                             << QRect(10, 32, 380, 575);
    // Here the centred picker uses the full height of 640, without the 32 that the other two
    // scenes leave free above and below.
    QTest::newRow("osx, 1000 by 640") << OSX << "windows" << QSize(1000, 640) << QSize(320, 640)
                                      << QRect(260, 0, 480, 640);
    QTest::newRow("osx, 400 by 639") << OSX << "windows" << QSize(400, 639) << QSize(320, 607)
                                     << QRect(0, 16, 400, 607);
    // A small screen's 320 never exceed a narrower window.
    QTest::newRow("osx, small screen narrower than 320") << OSX << "linux" << QSize(300, 800) << QSize(320, 640)
                                                         << QRect(0, 80, 300, 640);
}

void TestMainVariants::pickerGeometry()
{
    QFETCH(QString, scene);
    QFETCH(QString, platform);
    QFETCH(QSize, window);
    QFETCH(QSize, filePicker);
    QFETCH(QRect, templatePicker);
    // Set before the scene is made, so its bindings are first worked out for this platform.
    m_globals.setPlatformName(platform);
    const auto host = startScene(scene, QRect(QPoint(0, 0), window));
    QVERIFY(host);
    // The expected sizes hold for exactly this window, so a window system that gave another size
    // is noticed here and not in the picker's numbers.
    QCOMPARE(host->root->size(), window);
    host->call("loadFilePicker");
    host->call("loadTemplatePicker");
    QQuickItem *file = host->item(QStringLiteral("applicationFilePicker_"));
    QQuickItem *templates = host->item(QStringLiteral("applicationTemplatePicker_"));
    QVERIFY(file && templates);
    QCOMPARE(QSize(int(file->width()), int(file->height())), filePicker);
    // Mapping to the scene gives the place inside the window whatever the picker's parent is. For
    // the file picker only the size is compared.
    const QRectF shown(templates->mapToScene(QPointF(0, 0)), QSizeF(templates->width(), templates->height()));
    QCOMPARE(shown.toRect(), templatePicker);
}

void TestMainVariants::mismatchedPickerResultsAreDropped_data()
{
    addSceneRows();
}

void TestMainVariants::mismatchedPickerResultsAreDropped()
{
    QFETCH(QString, scene);
    const auto host = startScene(scene);
    QVERIFY(host);
    host->call("loadFilePicker");
    QObject *picker = host->object(QStringLiteral("applicationFilePicker_"));
    // The picker's two signals are emitted by hand. Its operation mode decides which one counts,
    // and the uid set here comes back as the second argument of the attachment call.
    picker->setProperty("itemUID", QStringLiteral("T1"));
    picker->setProperty("operationMode", QStringLiteral("SAVETOFOLDERPICKER"));
    QMetaObject::invokeMethod(picker, "fileSelected", Q_ARG(QString, QStringLiteral("/tmp/a.txt")));
    // A chosen file means nothing while the picker is asked for a folder, so no call is made.
    QCOMPARE(host->calls.take(), QStringList());
    QMetaObject::invokeMethod(picker, "saveToFolderSelected", Q_ARG(QString, QStringLiteral("/tmp")));
    QCOMPARE(host->calls.take(), QStringList(QStringLiteral("_saveAttachmentsForSelectionWithPath(/tmp)")));
    // The same two signals with the mode turned round: now the folder is dropped and the file
    // passes, so each mode is seen to accept one and refuse the other.
    picker->setProperty("operationMode", QStringLiteral("ADDFILEPICKER"));
    QMetaObject::invokeMethod(picker, "saveToFolderSelected", Q_ARG(QString, QStringLiteral("/tmp")));
    QCOMPARE(host->calls.take(), QStringList());
    QMetaObject::invokeMethod(picker, "fileSelected", Q_ARG(QString, QStringLiteral("/tmp/a.txt")));
    QCOMPARE(host->calls.take(), QStringList(QStringLiteral("_addAttachmentWithPathToItem(/tmp/a.txt, T1)")));
}

void TestMainVariants::noteWindow_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QRect>("note");
    // In a window of 1000 by 800.
    QTest::newRow("generic") << Generic << QRect(30, 0, 940, 800);
    // From 48 below the top down to the foot, 48 + 752 = 800, and 30 free on either side, 1000 -
    // 60 = 940.
    QTest::newRow("winrt") << WinRT << QRect(30, 48, 940, 752);
    // 50 free on either side and 32 above and below: 1000 - 100 = 900 and 800 - 64 = 736.
    QTest::newRow("osx") << OSX << QRect(50, 32, 900, 736);
}

// Made inside the window, given its values before the host fills it, and
// gone once unloaded.
void TestMainVariants::noteWindow()
{
    QFETCH(QString, scene);
    QFETCH(QRect, note);
    // The expected rectangles are for this size, not for the default window.
    const auto host = startScene(scene, QRect(0, 0, 1000, 800));
    QVERIFY(host);
    host->call("loadCommentInspector");
    QQuickItem *loader = host->item(QStringLiteral("applicationCommentInspector_"));
    // Watches the page, so that its destruction after the unload can be told from mere hiding.
    QPointer<QObject> page = loader->property("item").value<QObject *>();
    QVERIFY(page);
    QVERIFY(loader->isVisible());
    // These properties must hold right after the load call, without waiting for events.
    QCOMPARE(page->property("displayInplace").toBool(), true);
    QCOMPARE(page->property("windowTitle").toString(), QStringLiteral("Notes"));
    QCOMPARE(page->property("pixelScaleFactor").toReal(), 1.0);
    QCOMPARE(QRectF(loader->position(), loader->size()).toRect(), note);
    host->call("unloadCommentInspector");
    QTRY_VERIFY(!page);
    QVERIFY(!loader->isVisible());
}

void TestMainVariants::shadingStaysWhileAnyReasonHolds_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("messageDialogShades");
    // The first two digits are the alpha value. The Windows Runtime shade is fully transparent,
    // yet it must still hold back presses. The last column tells whether the message dialog alone
    // brings up the shade.
    QTest::newRow("generic") << Generic << "#42000000" << true;
    QTest::newRow("winrt") << WinRT << "#00000000" << false;
    QTest::newRow("osx") << OSX << "#d0000000" << false;
}

// The note window shades the task view; a message dialog shown and closed
// over it leaves the shade (and the task view gets no press) until the note
// window goes.
void TestMainVariants::shadingStaysWhileAnyReasonHolds()
{
    QFETCH(QString, scene);
    QFETCH(QString, colour);
    QFETCH(bool, messageDialogShades);
    const auto host = startScene(scene);
    QVERIFY(host);
    QQuickItem *overlay = host->item(QStringLiteral("inactiveUIOverlay_"));
    QCOMPARE(colorName(overlay->property("color")), colour);
    QVERIFY(!overlay->isVisible());

    CountingDialogHandler handler;
    host->root->setProperty("messageDialogHandler", QVariant::fromValue<QObject *>(&handler));
    actWhenShown(*host, MessageDialog, QStringLiteral("ok"));
    showDirectly(*host, MessageDialog);
    QTRY_VERIFY(dialogShown(*host, MessageDialog));
    // Asked while the dialog is showing, before the press on OK has been reported.
    QCOMPARE(overlay->isVisible(), messageDialogShades);
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("confirm")));
    // With the dialog gone and no note window open, no reason for the shade is left.
    QTRY_VERIFY(!overlay->isVisible());

    host->call("loadCommentInspector");
    QVERIFY(overlay->isVisible());
    // The "confirm" of the first dialog is removed, so the next comparison sees the answer of the
    // second alone.
    handler.calls.clear();
    actWhenShown(*host, MessageDialog, QStringLiteral("cancel"));
    showDirectly(*host, MessageDialog);
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("cancel")));
    QTRY_VERIFY(!host->object(MessageDialog)->property("visible").toBool());
    // The dialog is closed but the note window is still there, so closing the dialog must not
    // simply switch the shade off.
    QVERIFY(overlay->isVisible());
    // Over the shade a press reaches nothing below, dimmed or not.
    QObject *container = host->container();
    // A point ten in from the left and lower edges.
    QTest::mouseClick(host->root, Qt::LeftButton, {}, QPoint(10, host->root->height() - 10));
    QCOMPARE(container->property("pressesReceived").toInt(), 0);
    host->call("unloadCommentInspector");
    QVERIFY(!overlay->isVisible());
    // The same point again without the shade. The one press counted now shows that the container
    // does lie there, which gives the zero above its meaning.
    QTest::mouseClick(host->root, Qt::LeftButton, {}, QPoint(10, host->root->height() - 10));
    QCOMPARE(container->property("pressesReceived").toInt(), 1);
}

void TestMainVariants::dialogsGiveTheKeyboardBack_data()
{
    addInWindowDialogSceneRows();
}

// What had the keyboard before an in-window dialog took it has it again
// once the dialog is answered.
void TestMainVariants::dialogsGiveTheKeyboardBack()
{
    QFETCH(QString, scene);
    const auto host = startScene(scene);
    QVERIFY(host);
    auto *container = qobject_cast<QQuickItem *>(host->container());
    container->forceActiveFocus();
    // The container has to have the keyboard before the first dialog takes it, otherwise there is
    // nothing to give back.
    QTRY_VERIFY(container->hasActiveFocus());
    for (const QString &dialog : {MessageDialog, InputDialog, RatingDialog}) {
        actWhenShown(*host, dialog, QStringLiteral("escape"));
        QCOMPARE(runDialog(*host, dialog), 0);
        // Checked without a wait: the keyboard has to be back when the call returns. It is also
        // the starting point for the next dialog in the loop.
        QVERIFY2(container->hasActiveFocus(), qPrintable(dialog));
    }
}

void TestMainVariants::tinyScreens_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("tiny");
    for (const QString &scene : allScenes()) {
        // On Linux one side below 480 is enough: 479 by 800 and 800 by 479 count as tiny, 480 by
        // 480 does not. The rows for Windows and macOS stay false even at 300 by 300.
        QTest::addRow("%s linux 479 by 800", qPrintable(scene)) << scene << "linux" << QSize(479, 800) << true;
        QTest::addRow("%s linux 800 by 479", qPrintable(scene)) << scene << "linux" << QSize(800, 479) << true;
        QTest::addRow("%s linux 480 by 480", qPrintable(scene)) << scene << "linux" << QSize(480, 480) << false;
        QTest::addRow("%s windows 300 by 300", qPrintable(scene)) << scene << "windows" << QSize(300, 300) << false;
        QTest::addRow("%s osx 300 by 300", qPrintable(scene)) << scene << "osx" << QSize(300, 300) << false;
    }
}

void TestMainVariants::tinyScreens()
{
    QFETCH(QString, scene);
    QFETCH(QString, platform);
    QFETCH(QSize, window);
    QFETCH(bool, tiny);
    m_globals.setPlatformName(platform);
    MainSceneHost host(&m_globals, QRect(QPoint(0, 0), window));
    // No set-up is needed, since the property follows from the window's size and the platform
    // alone.
    QVERIFY(host.load(scene));
    host.root->resize(window);
    // The application window is on screen already: it hears of its size
    // once its window system confirms it.
    QTRY_COMPARE(host.root->property("runsOnTinyScreen").toBool(), tiny);
}

void TestMainVariants::windowsRuntimeColours_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows") << "windows" << "#f2111111" << "#ffffffff";
    QTest::newRow("winrt") << "winrt" << "#fff2f2f2" << "#ff444444";
    QTest::newRow("ios") << "ios" << "#ff151515" << "#ffffffff";
    QTest::newRow("android") << "android" << "#ff000000" << "#ffffffff";
}

void TestMainVariants::windowsRuntimeColours()
{
    QFETCH(QString, platform);
    QFETCH(QString, base);
    QFETCH(QString, text);
    m_globals.setPlatformName(platform);
    MainSceneHost host(&m_globals);
    // The colours are read straight after loading, before there is a container whose style could
    // change them. The My Day panel must have the same base colour as the window.
    QVERIFY(host.load(WinRT));
    QCOMPARE(colorName(host.root->color()), base);
    QObject *myDay = host.object(QStringLiteral("mydayOverlay_"));
    QCOMPARE(colorName(myDay->property("baseColor")), base);
    QCOMPARE(colorName(myDay->property("textColor")), text);
}

// The window takes the My Day panel's colour while it shows, else the
// container's title bar colour, and hands each to the main controller.
void TestMainVariants::windowsRuntimeTitleBar()
{
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(WinRT));
    // Without a container there is no colour to take.
    host.root->setProperty("applicationHandler", QVariant::fromValue<QObject *>(&host.mainController));
    // The handler is in place and there is still no container, so the empty log is due to the
    // missing container and not to a missing receiver.
    host.call("updateWindowTitleBar");
    QCOMPARE(host.calls.take(), QStringList());

    host.setUpAsTheHost();
    QVERIFY(host.waitForContainer());
    // Waits for this call and removes it, so that the following takes hold only colours.
    QCOMPARE(callsOnceMade(host.calls, {QStringLiteral("finalizeStartup()")}),
             QStringList(QStringLiteral("finalizeStartup()")));
    QObject *myDay = host.object(QStringLiteral("mydayOverlay_"));
    QObject *container = host.container();
    // Functions of a QML object take their arguments as QVariant, so the text is wrapped in one.
    QMetaObject::invokeMethod(myDay, "showAsOverlay", Q_ARG(QVariant, QStringLiteral("TODAY")));
    QCOMPARE(host.calls.take(), QStringList(QStringLiteral("setWindowTitleBarColor(#f2111111)")));
    QCOMPARE(colorName(host.root->color()), QStringLiteral("#f2111111"));
    // The container's change while My Day shows leaves the window as it is.
    container->setProperty("uiStyle", 1);
    // The style change still causes a call, but with the colour of My Day and not with that of the
    // container.
    QCOMPARE(host.calls.take(), QStringList(QStringLiteral("setWindowTitleBarColor(#f2111111)")));
    QMetaObject::invokeMethod(myDay, "hideMyDayOverlay");
    // This is the colour of style 1, which was set while the panel was showing, so the window
    // catches up with the change it ignored.
    QCOMPARE(host.calls.take(), QStringList(QStringLiteral("setWindowTitleBarColor(#ff252525)")));
    QCOMPARE(colorName(host.root->color()), QStringLiteral("#ff252525"));
    container->setProperty("uiStyle", 0);
    QCOMPARE(host.calls.take(), QStringList(QStringLiteral("setWindowTitleBarColor(#ffd2cfd2)")));
    QCOMPARE(colorName(host.root->color()), QStringLiteral("#ffd2cfd2"));
    // Two requests make two calls with the same colour: a repeated value is handed on and not held
    // back.
    host.call("updateWindowTitleBar");
    host.call("updateWindowTitleBar");
    QCOMPARE(host.calls.take(), QStringList({QStringLiteral("setWindowTitleBarColor(#ffd2cfd2)"),
                                             QStringLiteral("setWindowTitleBarColor(#ffd2cfd2)")}));
}

void TestMainVariants::macBackground_data()
{
    QTest::addColumn<int>("uiStyle");
    QTest::addColumn<bool>("vibrancy");
    QTest::addColumn<QString>("colour");
    // Styles 0 and 1 are slightly transparent, "f8" in the alpha place; 2 and 7 give opaque white.
    // With vibrancy on, the window is fully transparent, even though style 1 has a colour of its
    // own.
    QTest::newRow("style 0") << 0 << false << "#f8f7f3f2";
    QTest::newRow("style 1") << 1 << false << "#f84b4442";
    QTest::newRow("style 2") << 2 << false << "#ffffffff";
    QTest::newRow("style 7") << 7 << false << "#ffffffff";
    QTest::newRow("style 1 with vibrancy") << 1 << true << "#00000000";
}

void TestMainVariants::macBackground()
{
    QFETCH(int, uiStyle);
    QFETCH(bool, vibrancy);
    QFETCH(QString, colour);
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(OSX));
    QCOMPARE(colorName(host.root->color()), QStringLiteral("#ffffffff"));
    // Set before the style, so the first colour worked out for that style already takes it into
    // account.
    host.root->setProperty("_q_mac_wantsVibrancy", vibrancy);
    // Before the container: at once.
    host.root->setProperty("uiStyle", uiStyle);
    // For style 0 the colour is compared only once the container is loaded.
    if (uiStyle != 0)
        QCOMPARE(colorName(host.root->color()), colour);
    host.setUpAsTheHost();
    QVERIFY(host.waitForContainer());
    // The container must not undo the colour, and for style 0 it has to bring it.
    QTRY_COMPARE(colorName(host.root->color()), colour);
}

void TestMainVariants::iosKeyboardEndsTheEditOnce_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("ios") << "ios" << QStringList(QStringLiteral("endEdit(true)"));
    QTest::newRow("windows") << "windows" << QStringList();
}

void TestMainVariants::iosKeyboardEndsTheEditOnce()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, calls);
    m_globals.setPlatformName(platform);
    // The macOS scene is used under both platform names, so the difference between the rows comes
    // from the platform alone.
    const auto host = startScene(OSX);
    QVERIFY(host);
    // The property is set by hand in place of a real screen keyboard. Opening it reports nothing;
    // closing it ends the edit, on iOS only, and with a single call.
    host->root->setProperty("inputMethodVisible", true);
    QCOMPARE(host->calls.take(), QStringList());
    host->root->setProperty("inputMethodVisible", false);
    QCOMPARE(host->calls.take(), calls);
}

void TestMainVariants::buttonBarLayout_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<bool>>("separators");
    QTest::addColumn<int>("confirmLeftCorner");
    QTest::addColumn<int>("confirmRightCorner");
    // The labels stand in the order Info, Cancel, OK, and an empty one hides its button. OK is the
    // exception and is shown even without a label.
    const QStringList okOnly = {QString(), QString(), QStringLiteral("OK")};
    const QStringList all = {QStringLiteral("Info"), QStringLiteral("Cancel"), QStringLiteral("OK")};
    const QStringList infoAndOK = {QStringLiteral("Info"), QString(), QStringLiteral("OK")};
    const QStringList cancelAndOK = {QString(), QStringLiteral("Cancel"), QStringLiteral("OK")};
    const QStringList ok = {QStringLiteral("confirmButton")};
    const QStringList three = {QStringLiteral("infoButton"), QStringLiteral("cancelButton"),
                               QStringLiteral("confirmButton")};
    // A lone OK button spans the foot of the rounded iOS frame, so both its lower corners take the
    // radius of 13.
    QTest::newRow("iOS, OK alone, both corners round")
        << "ios" << okOnly << ok << QList<bool>{false, false} << 13 << 13;
    QTest::newRow("Windows Runtime, OK alone, both separators") << "winrt" << okOnly << ok << QList<bool>{true, true}
                                                                << 0 << 0;
    // The button must still carry some text, which the test checks apart from its being visible.
    QTest::newRow("Windows, no label: OK shows") << "windows" << QStringList{QString(), QString(), QString()} << ok
                                                 << QList<bool>{false, false} << 0 << 0;
    QTest::newRow("Windows, Info and OK") << "windows" << infoAndOK
                                          << QStringList{QStringLiteral("infoButton"), QStringLiteral("confirmButton")}
                                          << QList<bool>{true, false} << 0 << 0;
    QTest::newRow("Windows, Cancel and OK")
        << "windows" << cancelAndOK << QStringList{QStringLiteral("cancelButton"), QStringLiteral("confirmButton")}
        << QList<bool>{false, false} << 0 << 0;
    // With Cancel to the left, OK touches only the right corner of the frame, so its left radius
    // is 0.
    QTest::newRow("iOS, Cancel and OK") << "ios" << cancelAndOK
                                        << QStringList{QStringLiteral("cancelButton"), QStringLiteral("confirmButton")}
                                        << QList<bool>{false, true} << 0 << 13;
    QTest::newRow("Android, three, no separator") << "android" << all << three << QList<bool>{false, false} << 0 << 0;
    QTest::newRow("macOS, three") << "osx" << all << three << QList<bool>{true, false} << 0 << 0;
}

// The in-window message dialog's bar by platform and labels: which buttons
// show, which separators, and the OK button's corners.
void TestMainVariants::buttonBarLayout()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, buttons);
    QFETCH(QList<bool>, separators);
    QFETCH(int, confirmLeftCorner);
    QFETCH(int, confirmRightCorner);
    m_globals.setPlatformName(platform);
    // The platform varies but the scene does not, so the rows compare the bar of one and the same
    // dialog.
    const auto host = startScene(WinRT);
    QVERIFY(host);
    CountingDialogHandler handler;
    host->root->setProperty("messageDialogHandler", QVariant::fromValue<QObject *>(&handler));
    host->call("prepMessageDialog", {QStringLiteral("Title"), QStringLiteral("Title"), QStringLiteral("Text"), QString()});
    host->call("showMessageDialogWithButtons", {labels.at(0), labels.at(1), labels.at(2)});
    QQuickItem *dialog = dialogContent(*host, MessageDialog);
    // Which buttons are visible can be read only once the dialog is, because an item inside a
    // hidden parent counts as hidden too.
    QTRY_VERIFY(dialog->isVisible());
    QStringList shown;
    for (const char *name : {"infoButton", "cancelButton", "confirmButton"}) {
        QQuickItem *button = descendantNamed(dialog, QLatin1String(name));
        if (button->isVisible())
            shown << QLatin1String(name);
    }
    QCOMPARE(shown, buttons);
    QCOMPARE(QList<bool>({descendantNamed(dialog, QStringLiteral("firstSeparator"))->isVisible(),
                          descendantNamed(dialog, QStringLiteral("secondSeparator"))->isVisible()}),
             separators);
    QQuickItem *confirm = descendantNamed(dialog, QStringLiteral("confirmButton"));
    QCOMPARE(confirm->property("leftCornerRadius").toInt(), confirmLeftCorner);
    QCOMPARE(confirm->property("rightCornerRadius").toInt(), confirmRightCorner);
    QVERIFY(!confirm->property("text").toString().isEmpty());
    // The frame of the application window's dialogs is the narrow one.
    QCOMPARE(descendantNamed(dialog, QStringLiteral("dialogContentFrame_"))->width(), 320.0);
    QCOMPARE(descendantNamed(dialog, QStringLiteral("dialogContentFrame_"))->property("radius").toInt(),
             platform == QLatin1String("ios") ? 13 : 0);
    // Closes the dialog and shows that OK answers whatever the layout is.
    act(*host, MessageDialog, QStringLiteral("ok"));
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("confirm")));
}

void TestMainVariants::framePlacement_data()
{
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("topMargin");
    // With a frame of 200 in a window of 1000, a margin of 240 leaves 1000 - 240 - 200 = 560 below
    // it, so the frame sits above the middle.
    QTest::newRow("centred above the foot band") << 1000 << 200 << 240;
    QTest::newRow("never nearer the top than 42") << 600 << 200 << 42;
    // A frame of 600 from 42 on ends at 642, still inside the window of 1000.
    QTest::newRow("a frame of more than half the window") << 1000 << 600 << 42;
}

// A frame placed above the band at the window's foot (the rating dialog's).
void TestMainVariants::framePlacement()
{
    QFETCH(int, windowHeight);
    QFETCH(int, frameHeight);
    QFETCH(int, topMargin);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The placement rule is a JavaScript function, which C++ cannot call directly. This small
    // object imports the script and passes on the two heights, with 1 as the third argument.
    component.setData("import QtQml 2.12\n"
                      "import \"qrc:/QMLUI/XAInplaceDialogStyle.js\" as Style\n"
                      "QtObject { function margin(H, h) { return Style.topMargin(H, h, 1) } }",
                      QUrl(QStringLiteral("qrc:/QMLUI/placement.qml")));
    std::unique_ptr<QObject> placement(component.create());
    QVERIFY2(placement, qPrintable(component.errorString()));
    QVariant margin;
    // A QML function without declared types takes and returns QVariant, and invokeMethod finds it
    // only when the argument types match that.
    QVERIFY(QMetaObject::invokeMethod(placement.get(), "margin", Q_RETURN_ARG(QVariant, margin),
                                      Q_ARG(QVariant, windowHeight), Q_ARG(QVariant, frameHeight)));
    QCOMPARE(margin.toInt(), topMargin);
}

void TestMainVariants::ratingStarsFollowThePointer_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("coloursOverTheThird");
    const QString grey = QStringLiteral("#ff8e8e93");
    const QString hover = QStringLiteral("#ff636366");
    const QString chosen = QStringLiteral("#ff2f80d1");
    // The host's initial rating is 1.
    QTest::newRow("desktop: the pointer colours up to its star")
        << "windows" << QStringList{hover, hover, hover, grey, grey};
    // A touch screen has no hovering pointer, so only the initial rating of 1 shows and the other
    // four stay grey.
    QTest::newRow("touch: only the chosen stars") << "ios" << QStringList{chosen, grey, grey, grey, grey};
}

void TestMainVariants::ratingStarsFollowThePointer()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, coloursOverTheThird);
    m_globals.setPlatformName(platform);
    const auto host = startScene(Generic);
    QVERIFY(host);
    CountingDialogHandler handler;
    host->root->setProperty("messageRatingInputHandler", QVariant::fromValue<QObject *>(&handler));
    host->call("prepRatingInputDialog", {QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                                         QStringLiteral("Reply to"), QString(), QString(), 1});
    host->call("showRatingInputDialogWithDefaultButtons");
    QQuickItem *dialog = dialogContent(*host, RatingDialog);
    QTRY_VERIFY(dialog->isVisible());
    // Reads the colours from star0 to star4 at each call, so it can be used in a wait.
    const auto colours = [dialog] {
        QStringList list;
        for (int i = 0; i < 5; ++i)
            list << colorName(descendantNamed(dialog, QStringLiteral("star%1").arg(i))->property("color"));
        return list;
    };
    QQuickItem *third = descendantNamed(dialog, QStringLiteral("starCell2"));
    QTest::mouseMove(host->root, centreOf(third));
    QTRY_COMPARE(colours(), coloursOverTheThird);
    QTest::mouseClick(host->root, Qt::LeftButton, {}, centreOf(third));
    // The cell is number 2 counted from zero, and the rating counts from one: 3.
    QCOMPARE(dialog->property("currentRating").toInt(), 3);
    // Over the strip beside the row, the chosen ones show.
    QQuickItem *strip = descendantNamed(dialog, QStringLiteral("dialogRatingInput"));
    // Two in from the left edge of the strip, which is beside the stars. Leaving them must end the
    // hover colours and show the three chosen.
    QTest::mouseMove(host->root, strip->mapToScene(QPointF(2, strip->height() / 2)).toPoint());
    const QString grey = QStringLiteral("#ff8e8e93");
    const QString chosen = QStringLiteral("#ff2f80d1");
    QTRY_COMPARE(colours(), QStringList({chosen, chosen, chosen, grey, grey}));
}

// Where the task view controller wants five stars given in the store, the
// dialog turns to the store at five and back below it.
void TestMainVariants::ratingInTheStore()
{
    const auto host = startScene(Generic);
    QVERIFY(host);
    // From now on the controller answers yes for 5 and no for 4. It is set before the dialog is
    // prepared, so the initial rating of 4 is judged by this rule.
    host->taskController.storeFrom = 5;
    host->call("prepRatingInputDialog", {QStringLiteral("Rate"), QStringLiteral("Rate"), QStringLiteral("Tell us"),
                                         QStringLiteral("Tell the store"), QStringLiteral("Reply to"), QString(),
                                         QStringLiteral("Store review"), 4});
    CountingDialogHandler handler;
    host->root->setProperty("messageRatingInputHandler", QVariant::fromValue<QObject *>(&handler));
    host->call("showRatingInputDialogWithDefaultButtons");
    QObject *dialog = host->object(RatingDialog);
    QQuickItem *content = dialogContent(*host, RatingDialog);
    QTRY_VERIFY(content->isVisible());
    QQuickItem *confirm = descendantNamed(content, QStringLiteral("confirmButton"));
    QQuickItem *review = descendantNamed(content, QStringLiteral("dialogReviewInput"));
    QCOMPARE(dialog->property("rateOnAppStore").toBool(), false);
    QCOMPARE(confirm->property("text").toString(), QStringLiteral("Send Rating"));
    // At four stars the review can still be written in the dialog.
    QVERIFY(review->isVisible() && review->isEnabled());

    QQuickItem *fifth = descendantNamed(content, QStringLiteral("starCell4"));
    QTest::mouseClick(host->root, Qt::LeftButton, {}, centreOf(fifth));
    QCOMPARE(dialog->property("rateOnAppStore").toBool(), true);
    QCOMPARE(confirm->property("text").toString(), QStringLiteral("Rate on AppStore"));
    // Both fields are disabled as well, so the keyboard cannot reach a field that plays no part in
    // the store.
    QVERIFY(!review->isVisible() && !review->isEnabled());
    QVERIFY(!descendantNamed(content, QStringLiteral("dialogReplyInput"))->isEnabled());
    QCOMPARE(descendantNamed(content, QStringLiteral("dialogInformationLabel"))->property("text").toString(),
             QStringLiteral("Tell the store"));
    // The store's review text appears while the review field is hidden.
    QVERIFY(descendantNamed(content, QStringLiteral("dialogReviewText"))->isVisible());

    // The fourth star brings the rating down to 4, below the limit, and the review has to come
    // back.
    QTest::mouseClick(host->root, Qt::LeftButton, {}, centreOf(descendantNamed(content, QStringLiteral("starCell3"))));
    QCOMPARE(dialog->property("rateOnAppStore").toBool(), false);
    QVERIFY(review->isVisible() && review->isEnabled());
    act(*host, RatingDialog, QStringLiteral("cancel"));
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("cancel")));
}

void TestMainVariants::ratingIsClamped_data()
{
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("shown");
    // 9 is cut to 5, the number of stars, and -3 is raised to 0, which shows none.
    QTest::newRow("above five") << 9 << 5;
    QTest::newRow("below none") << -3 << 0;
    QTest::newRow("within") << 3 << 3;
}

void TestMainVariants::ratingIsClamped()
{
    QFETCH(int, initial);
    QFETCH(int, shown);
    for (const QString &scene : allScenes()) {
        const auto host = startScene(scene);
        QVERIFY(host);
        host->call("prepRatingInputDialog", {QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                                             QString(), QString(), QString(), initial});
        // Read without showing the dialog, so the limits are applied when the rating is prepared.
        QCOMPARE(host->call("ratingInputGetLastRatingValue").toInt(), shown);
    }
}

void TestMainVariants::ratingStartsFromTheHostsRating_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// A rating dialog asked again with the same rating shows that rating, not
// the stars clicked at the last opening.
void TestMainVariants::ratingStartsFromTheHostsRating()
{
    QFETCH(QString, scene);
    const auto host = startScene(scene);
    QVERIFY(host);
    // The same list is used for both openings. The host's rating is 4 each time and so does not
    // change, and the dialog has to take it over all the same.
    const QVariantList prep = {QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                               QStringLiteral("Reply to"), QString(), QString(), 4};
    CountingDialogHandler handler;
    host->root->setProperty("messageRatingInputHandler", QVariant::fromValue<QObject *>(&handler));
    host->call("prepRatingInputDialog", prep);
    host->call("showRatingInputDialogWithDefaultButtons");
    QTRY_VERIFY(dialogShown(*host, RatingDialog));
    QQuickItem *second = descendantNamed(dialogContent(*host, RatingDialog), QStringLiteral("starCell1"));
    QTest::mouseClick(second->window(), Qt::LeftButton, {}, centreOf(second));
    // Confirms that the click did change the rating; without that, the 4 at the end would prove
    // nothing.
    QCOMPARE(host->call("ratingInputGetLastRatingValue").toInt(), 2);
    act(*host, RatingDialog, QStringLiteral("cancel"));
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("cancel")));

    host->call("prepRatingInputDialog", prep);
    // Preparing alone must bring back the host's 4, before the dialog shows again.
    QCOMPARE(host->call("ratingInputGetLastRatingValue").toInt(), 4);
}

// Return in the review starts a new line; in the reply it sends the rating.
void TestMainVariants::ratingReturnKeys()
{
    const auto host = startScene(Generic);
    QVERIFY(host);
    XAQMLHelper helper;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(dialogShown(*host, RatingDialog));
        QQuickItem *content = dialogContent(*host, RatingDialog);
        QQuickItem *review = descendantNamed(content, QStringLiteral("dialogReviewInput"));
        QTRY_VERIFY(review->hasActiveFocus());
        // The review has the keyboard at the start, so the text and the first Return go there.
        typeText(host->root, "one");
        QTest::keyClick(host->root, Qt::Key_Return);
        typeText(host->root, "two");
        // The dialog is still open, so Return in the review did not send anything.
        QVERIFY(dialogShown(*host, RatingDialog));
        descendantNamed(content, QStringLiteral("dialogReplyInput"))->forceActiveFocus();
        // From the reply field the same key confirms, and the waiting call returns 1.
        QTest::keyClick(host->root, Qt::Key_Return);
    });
    QCOMPARE(helper.execRatingInputForApplication(QStringLiteral("Rate"), QStringLiteral("Rate"), QString(), QString(),
                                                  QStringLiteral("Reply to"), QString(), QString(), QString(),
                                                  QString(), QString(), 4),
             1);
    // The line break between the two words is the first Return.
    QCOMPARE(helper.ratingInputGetLastReviewValue(), QStringLiteral("one\ntwo"));
}

// A long explanation is cut short before the review loses its three lines,
// and the frame stays inside the window.
void TestMainVariants::ratingReviewKeepsThreeLines()
{
    // A window of 560 in height is too low for the whole explanation, so the dialog has to decide
    // what gives way.
    const auto host = startScene(Generic, QRect(20, 20, 1100, 560));
    QVERIFY(host);
    // 39 characters repeated 40 times, 1560 in all.
    const QString explanation = QStringLiteral("Tell us what you think of the program. ").repeated(40);
    host->call("prepRatingInputDialog", {QStringLiteral("Rate"), QStringLiteral("Rate"), explanation, explanation,
                                         QStringLiteral("Reply to"), QString(), QString(), 3});
    CountingDialogHandler handler;
    host->root->setProperty("messageRatingInputHandler", QVariant::fromValue<QObject *>(&handler));
    host->call("showRatingInputDialogWithDefaultButtons");
    QQuickItem *dialog = dialogContent(*host, RatingDialog);
    QTRY_VERIFY(dialog->isVisible());
    QQuickItem *review = descendantNamed(dialog, QStringLiteral("dialogReviewInput"));
    // Measures one line in the dialog's own information font, so the check follows the font and
    // not a fixed number.
    const QFontMetricsF lines(dialog->property("infoFont").value<QFont>());
    QVERIFY2(review->height() >= 3 * lines.height(), qPrintable(QString::number(review->height())));
    QQuickItem *frame = descendantNamed(dialog, QStringLiteral("dialogContentFrame_"));
    // Taken in window coordinates, so the frame's top and bottom can be compared with 0 and the
    // window's height.
    const QRectF placed(frame->mapToScene(QPointF(0, 0)), frame->size());
    QVERIFY2(placed.top() >= 0 && placed.bottom() <= host->root->height(), qPrintable(QString::number(placed.bottom())));
    act(*host, RatingDialog, QStringLiteral("cancel"));
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("cancel")));
}

void TestMainVariants::dialogsBeforeTheTaskViewController_data()
{
    addInWindowDialogSceneRows();
}

// Asked before the task view controller is there, a dialog shows in the
// default font of its sizes and takes the keyboard all the same.
void TestMainVariants::dialogsBeforeTheTaskViewController()
{
    QFETCH(QString, scene);
    // setUpAsTheHost is not called, so QtHandler stays null and cannot be asked for fonts. The
    // window is shown by hand, since startScene would do the set-up.
    MainSceneHost host(&m_globals);
    QVERIFY(host.load(scene));
    host.root->show();
    host.root->requestActivate();
    // Without an active window no item can have the active focus that is checked below.
    QVERIFY(QTest::qWaitForWindowActive(host.root));
    CountingDialogHandler handler;
    host.root->setProperty("messageDialogHandler", QVariant::fromValue<QObject *>(&handler));
    showDirectly(host, MessageDialog);
    QQuickItem *dialog = dialogContent(host, MessageDialog);
    QTRY_VERIFY(dialog->isVisible());
    // The sizes the dialog asks for must be kept even though the family is the default one.
    QCOMPARE(dialog->property("titleFont").value<QFont>().pixelSize(), dialog->property("titleFontSize").toInt());
    QCOMPARE(dialog->property("buttonFont").value<QFont>().pixelSize(), dialog->property("buttonFontSize").toInt());
    QTRY_VERIFY(descendantNamed(dialog, QStringLiteral("confirmButton"))->hasActiveFocus());
    QTest::keyClick(host.root, Qt::Key_Return);
    QTRY_COMPARE(handler.calls, QStringList(QStringLiteral("confirm")));
    // A binding that read the missing controller would have left a warning here.
    QCOMPARE(host.takeWarnings(), QStringList());
}

void TestMainVariants::dialogTextShowsLiterally_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// Markup in a message (a task's name from a shared project) is shown as it
// is: an image in it is neither drawn nor fetched.
void TestMainVariants::dialogTextShowsLiterally()
{
    QFETCH(QString, scene);
    QTcpServer images;
    // No port is given, so the system picks a free one, and the markup is built with it.
    QVERIFY(images.listen(QHostAddress::LocalHost));
    const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:%1/logo.png\">Plan").arg(images.serverPort());
    const auto host = startScene(scene);
    QVERIFY(host);
    // The markup goes in for each text but the last, so title and message are both covered.
    host->call("prepMessageDialog", {markup, markup, markup, QString()});
    host->call("showMessageDialogWithButtons", {QString(), QString(), QStringLiteral("OK")});
    QTRY_VERIFY(dialogShown(*host, MessageDialog));
    QQuickItem *content = dialogContent(*host, MessageDialog);
    QVERIFY(QTest::qWaitForWindowExposed(content->window()));
    // Draws the dialog in full, so an image that was going to be fetched would have been asked for
    // by now.
    content->window()->grabWindow();
    QTest::qWait(SecondCallWaitMs);
    // A connection may have come in while events ran during the wait, or may come still; the two
    // conditions cover both.
    QVERIFY2(!images.hasPendingConnections() && !images.waitForNewConnection(SecondCallWaitMs),
             "the dialog fetched the image");
    int literal = 0;
    for (QQuickItem *label : content->findChildren<QQuickItem *>()) {
        // Only the labels holding exactly the given markup are looked at; the button texts and
        // other items are passed over.
        if (label->inherits("QQuickText") && label->property("text").toString() == markup) {
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
            // The tag written out is far wider than 100, whereas a label that took it as markup
            // would be left with the short word "Plan".
            QVERIFY(label->property("contentWidth").toReal() > 100);
            ++literal;
        }
    }
    // A label that changed or dropped the text would be missing from the count.
    QCOMPARE(literal, 2);
    act(*host, MessageDialog, QStringLiteral("ok"));
}

void TestMainVariants::teardownIsQuiet_data()
{
    addSceneRows();
    QTest::newRow("live") << Live;
}

// Closed and let go in the order the program lets go of it: the context
// goes with the engine, and no binding of the scene reads it on the way.
void TestMainVariants::teardownIsQuiet()
{
    QFETCH(QString, scene);
    // Declared outside the block, because the message handler writes to it while the engine goes.
    QStringList messages;
    {
        auto host = startScene(scene);
        QVERIFY(host);
        host->root->close();
        QTest::qWait(SecondCallWaitMs);
        // Warnings from the closing are checked apart, before the engine that reports them is
        // gone.
        QCOMPARE(host->takeWarnings(), QStringList());
        // A message handler is a plain function pointer, so the function below cannot capture
        // anything. The static pointer is how it reaches the list.
        static QStringList *collected = nullptr;
        collected = &messages;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &,
                                                                    const QString &message) {
            // Debug and information messages are let through unrecorded; a warning or anything
            // graver counts.
            if (type != QtDebugMsg && type != QtInfoMsg)
                *collected << message;
        });
        // The global pointer goes first, so that nobody reaches the window through it while the
        // engine is being destroyed.
        setMainWindowRootObject(nullptr);
        host->engine.reset();
        // Objects that were only marked for deletion go now, while the handler is still installed
        // to record what they say.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Put back before the comparison, so a failure there is reported in the usual way.
        qInstallMessageHandler(previous);
    }
    QCOMPARE(messages, QStringList());
}

QUORVANE_TEST_MAIN(TestMainVariants)
#include "tst_mainvariants.moc"
