#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

// One task as the task view shows it.
struct ShownTask
{
    QQuickItem *node = nullptr;
    // The task the node stands for: the key to its stored row.
    QString uid;
    // The text shown as the title, from the field or its preview, whichever shows.
    QString title;
    QQuickItem *titleItem = nullptr;
    QQuickItem *checkbox = nullptr;
    // The checkbox shows its tick.
    bool ticked = false;
    // Where the title starts on the scene: reading order and indentation.
    QPointF titlePosition;
    // The priority bar at the row's start and the level it shows.
    QQuickItem *priorityButton = nullptr;
    int priority = -1;
    // The round AID mark and its letter ("A", "I" or "D"); projects' rows only.
    QQuickItem *aidMark = nullptr;
    QString aid;

    bool isShown() const { return node != nullptr; }
};

// The list the task view shows, as its top bar holds it.
struct ShownList
{
    QString uid;
    QString title;
    bool readOnly = false;
};

enum class ViewStyle { Nothing, List, Map, WorkBreakdown };

// What the main window shows, read from its scene items: visible items
// only, found by their component types and looks rather than by names given
// for tests.
class ShownScreen
{
public:
    explicit ShownScreen(QQuickWindow *window);

    // Every task shown, in reading order (top to bottom, then left to right).
    QList<ShownTask> tasks() const;
    QStringList titles() const;
    // The task showing this title; not shown when none (or more than one) does.
    ShownTask task(const QString &title) const;
    ShownList list() const;
    // List rows, or a map whose tasks branch right of the list's node, or a
    // work-breakdown tree whose tasks hang below it.
    ViewStyle viewStyle() const;

    // The round green add button at the bottom left of the task view.
    QQuickItem *addButton() const;
    // A visible text item showing exactly this text.
    QQuickItem *text(const QString &shown) const;
    // The texts of every visible text item, in reading order.
    QStringList texts() const;
    // The text field that typed keys go to, when one has the focus.
    QQuickItem *focusedTextField() const;
    // The visible items of one component type, in reading order.
    QList<QQuickItem *> itemsOfType(const char *type) const;
    // The first of them whose property shows this value; null when none does.
    QQuickItem *itemOfTypeWith(const char *type, const char *property, const QString &value) const;

private:
    QList<QQuickItem *> visibleItems() const;
    QList<QQuickItem *> nodes() const;

    QQuickWindow *m_window;
};

const char *viewStyleName(ViewStyle style);

// An object made from the QML component of that name.
bool isOfComponentType(const QObject *object, const char *type);
// The item and every item below it that shows (visible, not transparent).
QList<QQuickItem *> visibleItemsBelow(QQuickItem *item);
