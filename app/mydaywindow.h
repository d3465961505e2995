#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickView;
class QScreen;
class XAGlobalsHandler;
class XAMyDayHandler;

// The My Day window: a tool window of its own beside the main window that
// shows the My Day scene, made once after the database has opened. Its size
// is kept in the settings; its place is worked out anew from the screen at
// every start, near the top right of the screen's free area.
class MyDayWindow
{
public:
    // The scene "qrc:///QMLUI/XAMyDayOverlay.qml" with the two objects in its
    // context; the handler gets the scene's root. Placed on `screen`, the
    // primary screen when null.
    MyDayWindow(XAGlobalsHandler *globals, XAMyDayHandler *handler, QScreen *screen = nullptr);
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

    // The top left corner of a window of that size on a screen's free area:
    // 100 pixels (× scale) from the right and from the top.
    static QPoint placement(const QRect &available, const QSize &size, qreal scale);

private:
    std::unique_ptr<QQuickView> m_view;
};
