#include "aitypingpopover.h"

#include "taskviewlogging.h"

#include <QKeyEvent>
#include <QQuickItem>

namespace {
// The keys with a function of their own; any other key with text is typed.
struct KeyFunction
{
    int key;
    const char *function;
};

const KeyFunction KeyFunctions[] = {
    {Qt::Key_Return, "keyReturnPressed"},   {Qt::Key_Enter, "keyReturnPressed"},
    {Qt::Key_Backspace, "keyBackspacePressed"}, {Qt::Key_Delete, "keyDeletePressed"},
    {Qt::Key_Escape, "keyEscapePressed"},   {Qt::Key_Left, "keyLeftPressed"},
    {Qt::Key_Right, "keyRightPressed"},
};
} // namespace

AITypingPopOver::AITypingPopOver(QObject *globalsHandler, QWindow *parent)
    : AIPickerPopOver(globalsHandler, parent)
{
}

void AITypingPopOver::show()
{
    AIPickerPopOver::show();
    if (isVisible())
        setKeyboardGrabEnabled(true);
}

void AITypingPopOver::hide()
{
    setKeyboardGrabEnabled(false);
    AIPickerPopOver::hide();
}

void AITypingPopOver::hideEvent(QHideEvent *event)
{
    setKeyboardGrabEnabled(false);
    AIPickerPopOver::hideEvent(event);
}

QObject *AITypingPopOver::keyTarget() const
{
    return rootObject();
}

void AITypingPopOver::keyPressEvent(QKeyEvent *event)
{
    qCDebug(lcTaskView) << "typing pop-over key" << event->key();
    QObject *target = keyTarget();
    if (!target)
        return;
    QVariant result;
    for (const KeyFunction &entry : KeyFunctions) {
        if (entry.key == event->key()) {
            QMetaObject::invokeMethod(target, entry.function, Q_RETURN_ARG(QVariant, result));
            return;
        }
    }
    if (!event->text().isEmpty())
        QMetaObject::invokeMethod(target, "keyPressed", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, event->text()));
}
