/*
 * Puts modal questions to the main window's scene and holds the caller in a nested event loop
 * until there is an answer. The exec methods pack their texts into two scene calls and hand them
 * to runDialog(), which joins a queue shared by all helper objects and shows the question at once
 * only when it is first there. A button slot, a withdrawal or the end of the scene leads to
 * answer(), which leaves the queue, ends the loop and schedules the next question. The presenter
 * at the end makes one helper per question, or turns to a widget dialog when a widget window is
 * active.
 */
#include "xaqmlhelper.h"

#include "applogging.h"
#include "namedcalls.h"
#include "startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>
#include <QWidget>

namespace {
// Each name is both the scene property that receives the dialog object and the mark of the
// dialog's kind, compared by text in buttonClicked() and withdrawMessageDialogs().
const char *const MessageHandler = "messageDialogHandler";
const char *const InputHandler = "messageInputHandler";
const char *const RatingHandler = "messageRatingInputHandler";

// Every dialog object that waits for an answer, in arrival order; the first
// one is the dialog the scene shows.
QList<XAQMLHelper *> &waitingDialogs()
{
    // The list does not own its dialogs and has no lock, so it must be used from the GUI thread
    // alone.
    static QList<XAQMLHelper *> dialogs;
    return dialogs;
}
} // namespace

XAQMLHelper::XAQMLHelper(QObject *parent)
    : QObject(parent)
{
}

XAQMLHelper::~XAQMLHelper()
{
    // The presenter's helpers live on the stack; a pointer left in the queue would dangle once the
    // caller returns.
    waitingDialogs().removeAll(this);
}

int XAQMLHelper::execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                          const QString &detailedText, const QString &infoButtonLabel,
                                          const QString &cancelButtonLabel, const QString &confirmButtonLabel)
{
    return runDialog(MessageHandler, {"prepMessageDialog", {title, text, informativeText, detailedText}},
                     {"showMessageDialogWithButtons", {infoButtonLabel, cancelButtonLabel, confirmButtonLabel}});
}

int XAQMLHelper::execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                         const QString &detailedText, const QString &infoButtonLabel,
                                         const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                         const QString &inputValue)
{
    return runDialog(InputHandler, {"prepInputDialog", {title, text, informativeText, detailedText, inputValue}},
                     {"showInputDialogWithButtons", {infoButtonLabel, cancelButtonLabel, confirmButtonLabel}});
}

int XAQMLHelper::execRatingInputForApplication(const QString &title, const QString &text,
                                               const QString &informativeTextForLocalReview,
                                               const QString &informativeTextForAppStoreReview,
                                               const QString &replyText, const QString &detailedText,
                                               const QString &, const QString &, const QString &,
                                               const QString &reviewText, int initialRating)
{
    return runDialog(RatingHandler,
                     {"prepRatingInputDialog",
                      {title, text, informativeTextForLocalReview, informativeTextForAppStoreReview, replyText,
                       detailedText, reviewText, initialRating}},
                     {"showRatingInputDialogWithDefaultButtons", {}});
}

// Returns the answer code, or 0 at once when there is no scene or this object already runs a
// dialog. One object can ask again after its answer, since all state is reset here; questions
// asked at the same time need an object each.
int XAQMLHelper::runDialog(const char *handlerProperty, const SceneCall &prepare, const SceneCall &show)
{
    QObject *root = mainWindowRootObject();
    if (!root || _runningLoop)
        return 0;

    _handlerProperty = handlerProperty;
    _sceneCalls = {prepare, show};
    _result = 0;
    _answered = false;
    _presented = false;
    QEventLoop loop;
    _runningLoop = &loop;
    // A scene that goes away can no longer answer.
    connect(root, &QObject::destroyed, &loop, [this] { answer(0); });

    waitingDialogs().append(this);
    // Only the head of the queue goes to the scene; later ones wait in their own loops for
    // presentNextWaiting(). A scene call that fails counts as cancel.
    if (waitingDialogs().first() == this && !presentOnScene())
        answer(0);
    // An answer can arrive before the loop runs, as when presenting fails. QEventLoop::exit() has
    // no effect on a loop not yet started, so exec() would then wait with nobody left to end it.
    if (!_answered)
        loop.exec();
    _runningLoop = nullptr;
    return _result;
}

bool XAQMLHelper::presentOnScene()
{
    QObject *root = mainWindowRootObject();
    if (!root)
        return false;
    // The handler is set before the calls, so the scene already knows whom to report to when its
    // dialog opens.
    root->setProperty(_handlerProperty, QVariant::fromValue<QObject *>(this));
    _presented = true;
    for (const SceneCall &call : qAsConst(_sceneCalls)) {
        if (!invokeSceneFunction(root, call.function, call.arguments)) {
            root->setProperty(_handlerProperty, 0);
            return false;
        }
    }
    return true;
}

void XAQMLHelper::answer(int code)
{
    // The first answer counts; a later one, such as the scene being destroyed after a click,
    // changes nothing.
    if (_answered)
        return;
    _result = code;
    _answered = true;
    // This must be read before the removal below. A dialog withdrawn while still waiting gives
    // false, and the question on show stays undisturbed.
    const bool wasShown = !waitingDialogs().isEmpty() && waitingDialogs().first() == this;
    waitingDialogs().removeAll(this);
    // This only tells the loop to end. If question B was asked from within A's loop, A's exec()
    // returns after B's has, even when A is answered first.
    if (_runningLoop)
        _runningLoop->exit(code);
    // The next question shows once the answered dialog has finished
    // closing: a dialog window hides itself only after it has reported, and
    // would hide the next question shown from within its report.
    if (wasShown)
        QTimer::singleShot(0, &XAQMLHelper::presentNextWaiting);
}

void XAQMLHelper::presentNextWaiting()
{
    while (!waitingDialogs().isEmpty()) {
        XAQMLHelper *next = waitingDialogs().first();
        // Shown already: a question asked while nothing was shown.
        if (next->_presented)
            return;
        if (next->presentOnScene())
            return;
        // A question the scene cannot show is answered with 0 here. Unlike answer(), this
        // schedules no further run, because the while loop itself goes on to the next one.
        next->_result = 0;
        next->_answered = true;
        waitingDialogs().removeFirst();
        if (next->_runningLoop)
            next->_runningLoop->exit(0);
    }
}

void XAQMLHelper::withdrawMessageDialogs(const QString &title)
{
    // Iterates over a copy, because answer() removes entries from the shared list.
    const QList<XAQMLHelper *> dialogs = waitingDialogs();
    for (XAQMLHelper *dialog : dialogs) {
        // The title is the first argument of the stored prepare call, so a dialog still waiting
        // can be matched too.
        if (qstrcmp(dialog->_handlerProperty, MessageHandler) != 0
            || dialog->_sceneCalls.value(0).arguments.value(0).toString() != title)
            continue;
        const bool shown = dialog->_presented;
        // Answering comes before closing: the dialog has then left the queue, and a button report
        // set off by the close is ignored.
        dialog->answer(1);
        if (QObject *root = shown ? mainWindowRootObject() : nullptr) {
            root->setProperty(MessageHandler, 0);
            invokeSceneFunction(root, "closeMessageDialog");
        }
    }
}

// The handler property is cleared on every report, but the code counts only if this object is
// waiting, heads the queue and shows a dialog of the same kind. An input button reported to an
// object showing a message therefore leaves it waiting.
void XAQMLHelper::buttonClicked(const char *handlerProperty, int code)
{
    QObject *root = mainWindowRootObject();
    if (!root)
        return;
    root->setProperty(handlerProperty, 0);
    const bool shown = !waitingDialogs().isEmpty() && waitingDialogs().first() == this;
    if (_runningLoop && shown && qstrcmp(_handlerProperty, handlerProperty) == 0)
        answer(code);
}

void XAQMLHelper::dialogCancelButtonClicked()
{
    buttonClicked(MessageHandler, 0);
}

// A click here clears messageDialogHandler and calls answer(1); the loop ends and runDialog()
// returns 1 to the caller of execDialogForApplication().
void XAQMLHelper::dialogConfirmButtonClicked()
{
    buttonClicked(MessageHandler, 1);
}

void XAQMLHelper::dialogInfoButtonClicked()
{
    buttonClicked(MessageHandler, 2);
}

void XAQMLHelper::inputCancelButtonClicked()
{
    buttonClicked(InputHandler, 0);
}

void XAQMLHelper::inputConfirmButtonClicked()
{
    buttonClicked(InputHandler, 1);
}

void XAQMLHelper::inputInfoButtonClicked()
{
    buttonClicked(InputHandler, 2);
}

void XAQMLHelper::ratingInputCancelButtonClicked()
{
    buttonClicked(RatingHandler, 0);
}

void XAQMLHelper::ratingInputConfirmButtonClicked()
{
    buttonClicked(RatingHandler, 1);
}

void XAQMLHelper::ratingInputInfoButtonClicked()
{
    buttonClicked(RatingHandler, 2);
}

// The scene keeps the values, not this object. While a dialog runs here the result is an invalid
// QVariant, which the getters turn into empty text or false.
QVariant XAQMLHelper::lastSceneValue(const char *function)
{
    QVariant value;
    if (!_runningLoop)
        invokeSceneFunction(mainWindowRootObject(), function, {}, &value);
    return value;
}

QString XAQMLHelper::inputGetLastValue()
{
    return lastSceneValue("inputGetLastValue").toString();
}

QString XAQMLHelper::ratingInputGetLastRatingValue()
{
    return lastSceneValue("ratingInputGetLastRatingValue").toString();
}

QString XAQMLHelper::ratingInputGetLastReviewValue()
{
    return lastSceneValue("ratingInputGetLastReviewValue").toString();
}

QString XAQMLHelper::ratingInputGetLastReplyValue()
{
    return lastSceneValue("ratingInputGetLastReplyValue").toString();
}

bool XAQMLHelper::ratingInputGetLastRateOnAppStoreValue()
{
    return lastSceneValue("ratingInputGetLastRateOnAppStoreValue").toBool();
}

// The flag is ignored and the prefix is always added: "a.qml" gives "qrc:/QMLUI/a.qml".
QString XAQMLHelper::getPathFromQMLFolder(const QString &filename, bool)
{
    return QStringLiteral("qrc:/QMLUI/") + filename;
}

bool XAQMLHelper::hideAllPicker()
{
    QObject *root = mainWindowRootObject();
    // The function is called on the item whose object name is "mapLayoutItem", found at any depth
    // below the root, not on the root itself.
    auto *container = root ? root->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
    return invokeSceneFunction(container, "hideAllPicker");
}

void XAQMLHelper::showMyDayView()
{
    qCDebug(lcApp) << "void XAQMLHelper::showMyDayView()";
    showMyDayOverlay(QString());
}

// Only logs the engine's import and plugin paths; it changes neither.
void XAQMLHelper::setAppImportPath(QQmlEngine *engine)
{
    if (!engine)
        return;
    qCDebug(lcApp) << "import paths" << engine->importPathList();
    qCDebug(lcApp) << "plugin paths" << engine->pluginPathList();
}

namespace {
// A window of widgets the user works in (the Options dialog): a question in
// the main window's scene would raise the main window over it.
QWidget *activeWidgetWindow()
{
    // Qt reports only widget windows here, so the result is null while a plain QQuickWindow has
    // the focus, and the question then goes to the scene.
    QWidget *window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}
} // namespace

int XAQMLDialogPresenter::execDialog(const QString &title, const QString &heading, const QString &text,
                                     const QString &fourthText, const QString &infoButton,
                                     const QString &cancelButton, const QString &confirmButton)
{
    if (QWidget *window = activeWidgetWindow())
        return execDialogOver(window, title, heading, text, fourthText, infoButton, cancelButton, confirmButton);
    XAQMLHelper helper;
    return helper.execDialogForApplication(title, heading, text, fourthText, infoButton, cancelButton,
                                           confirmButton);
}

void XAQMLDialogPresenter::showMessage(const QString &heading, const QString &informativeText,
                                       const QString &confirmButton)
{
    if (QWidget *window = activeWidgetWindow()) {
        showMessageOver(window, heading, informativeText, confirmButton);
        return;
    }
    XAQMLHelper helper;
    // The heading is passed as the title as well, which is what withdrawMessage() later finds the
    // dialog by.
    helper.execDialogForApplication(heading, heading, informativeText, QString(), QString(), QString(),
                                    confirmButton);
}

void XAQMLDialogPresenter::withdrawMessage(const QString &heading)
{
    // The scene's queue does not hold messages shown over a widget window, so the heading goes to
    // the base class too.
    XAQMLHelper::withdrawMessageDialogs(heading);
    DialogPresenter::withdrawMessage(heading);
}

// The scene's own buttons ("Send Rating" and "Cancel") answer the form.
DialogPresenter::RatingAnswer XAQMLDialogPresenter::execRatingInput(const QString &title, const QString &explanation,
                                                                    const QString &reviewLabel,
                                                                    const QString &replyLabel, int initialRating)
{
    XAQMLHelper helper;
    RatingAnswer answer;
    // One explanation fills both the local and the app store text, and the review label travels as
    // the review text.
    answer.result = helper.execRatingInputForApplication(title, title, explanation, explanation, replyLabel, QString(),
                                                         QString(), QString(), QString(), reviewLabel, initialRating);
    // The three values are read whatever the answer was, so callers must look at result before
    // using them.
    answer.rating = helper.ratingInputGetLastRatingValue();
    answer.review = helper.ratingInputGetLastReviewValue();
    answer.replyTo = helper.ratingInputGetLastReplyValue();
    return answer;
}

int XAQMLDialogPresenter::execInput(const QString &title, const QString &heading, const QString &text,
                                    const QString &cancelButton, const QString &confirmButton,
                                    const QString &inputValue, QString *entered)
{
    XAQMLHelper helper;
    const int answer = helper.execInputForApplication(title, heading, text, QString(), QString(), cancelButton,
                                                      confirmButton, inputValue);
    // The caller's text is written only on confirm; after any other answer it keeps its old value.
    // A null pointer is allowed for callers that need only the answer.
    if (answer == Confirm && entered)
        *entered = helper.inputGetLastValue();
    return answer;
}
