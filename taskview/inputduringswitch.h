#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QQuickItem;
class QQuickWindow;

// Clicks and keys that come while the task view switches to another list are
// held, and given to the list on show once the switch is done: they never
// act on the list being left, and none is lost. A click is held only inside
// the list's area (the library beside it answers at once), a key only while
// the list has the focus. A switch that takes too long lets the input go.
class InputDuringSwitch : public QObject
{
    Q_OBJECT

public:
    // `listArea` names the scene item whose rectangle is the list's area;
    // `rowsPending` tells that rows in view still wait for their scenes (the
    // input held waits for them too: a click would fall between the rows).
    InputDuringSwitch(std::function<QQuickItem *()> listArea, std::function<bool()> rowsPending,
                      QObject *parent = nullptr);
    ~InputDuringSwitch() override;

    // Holds the window's input for the list from now on.
    void hold(QQuickWindow *window);
    // The switch is done: the input held goes to the window once the rows
    // in view are there (the next turn at the earliest), in the order it came.
    void release();
    bool isHolding() const { return !m_window.isNull(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isForTheList(QEvent *event) const;
    void deliver();

    std::function<QQuickItem *()> m_listArea;
    std::function<bool()> m_rowsPending;
    QPointer<QQuickWindow> m_window;
    std::vector<std::unique_ptr<QEvent>> m_held;
    // A press held: what follows it until its release is held with it.
    bool m_pressHeld = false;
    QTimer m_limit;
    QElapsedTimer m_sinceRelease;
};
