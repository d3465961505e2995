#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QWindow>

// The native side of a frameless tool window as its title bar sees it: it
// records every call and moves the window by the pointer's offset from the
// press point, as the quick-add and note windows do.
class MovingWindowController : public QObject
{
    Q_OBJECT

public:
    QWindow *window = nullptr;
    QStringList calls;

    Q_INVOKABLE void startMoveTrigger(int x, int y)
    {
        calls << QStringLiteral("startMoveTrigger %1 %2").arg(x).arg(y);
        m_press = QPoint(x, y);
    }
    Q_INVOKABLE void moveTrigger(int x, int y)
    {
        calls << QStringLiteral("moveTrigger %1 %2").arg(x).arg(y);
        if (QPoint(x, y) != m_press && window)
            window->setPosition(window->position() + QPoint(x, y) - m_press);
    }

private:
    QPoint m_press;
};

// The quick-add window, the tool window title bar's QtHandler.
class QuickAddWindowController : public MovingWindowController
{
    Q_OBJECT

public:
    Q_INVOKABLE void reviewDataChanged() { calls << QStringLiteral("reviewDataChanged"); }
    Q_INVOKABLE void hide() { calls << QStringLiteral("hide"); }
    Q_INVOKABLE void displayContextPickerAt(const QString &contextType, int x, int y, bool attachedToPopover)
    {
        calls << QStringLiteral("displayContextPickerAt %1 %2 %3 %4")
                     .arg(contextType)
                     .arg(x)
                     .arg(y)
                     .arg(attachedToPopover ? QStringLiteral("true") : QStringLiteral("false"));
    }
};

// The attachment preview window, the white title bar's QtHandler.
class AttachmentsPreviewWindowController : public MovingWindowController
{
    Q_OBJECT

public:
    Q_INVOKABLE void hide() { calls << QStringLiteral("hide"); }
};

// The note window, the note title bar's QtWindowHandler.
class NoteWindowController : public MovingWindowController
{
    Q_OBJECT

public:
    Q_INVOKABLE void hideCommentInspector() { calls << QStringLiteral("hideCommentInspector"); }
};
