#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickView;
class QQuickWindow;
class QScreen;
class XAGlobalsHandler;
class XAMyDayHandler;

// The My Day window: a tool window of its own beside the main window that
// shows the My Day scene, made once after the database has opened. Its size
// is kept in the settings; its place is worked out anew at every start from
// the screen and the place the main window will take.
class MyDayWindow
{
public:
    // The scene "qrc:///QMLUI/XAMyDayOverlay.qml" with the two objects in its
    // context; the handler gets the scene's root. Placed on `screen`, the
    // primary screen when null, beside `mainWindow`, the main window's
    // rectangle at start (none: the screen's top right).
    MyDayWindow(XAGlobalsHandler *globals, XAMyDayHandler *handler, const QRect &mainWindow = QRect(),
                QScreen *screen = nullptr);
    ~MyDayWindow();

    MyDayWindow(const MyDayWindow &) = delete;
    MyDayWindow &operator=(const MyDayWindow &) = delete;

    QQuickView *view() const { return m_view.get(); }
    // Null when the scene did not load.
    QQuickItem *rootItem() const;

    // Shows the window (without raising it) and the scene's list of that
    // name ("TODAY", "INBOX", "OVERDUE"; any other text keeps the tab).
    void show(const QString &list);
    // The "LOADING" strip at the scene's bottom, while the main window is built.
    void setLoadAnimation(bool on);

    // Brings the window in front of the main window once that has drawn its
    // first frame, where the two overlap: the main window shows later and
    // would cover it.
    void showInFrontOf(QQuickWindow *mainWindow);

    // Where a window of that size goes on a screen's free area: right of the
    // main window, else left of it, level with its top, where the free area
    // has room; else narrowed to the wider side's room, down to its least
    // width; else over the main window's right edge (the inspector's side),
    // so the list in the middle stays readable. Without a main window, 100
    // pixels (× scale) from the free area's right and top.
    static QRect placement(const QRect &available, const QSize &size, qreal scale, const QRect &mainWindow);
    // The main window's rectangle on a first start, narrowed (and moved left
    // where it has to be) so that My Day at its least width fits at its right
    // and stands beside the first-run cards, not over them. Unchanged where it
    // already leaves that room, or where the main window would become
    // narrower than its own least width on a first start.
    static QRect roomBesideOnFirstStart(const QRect &available, const QRect &mainWindow, qreal scale);

private:
    std::unique_ptr<QQuickView> m_view;
};
