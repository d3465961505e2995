/*
 * Reads what the window shows by walking its tree of visible items anew on each call, so nothing
 * is cached between gestures. Items are recognised by component type, and tasks, titles and texts
 * are then read from their properties and geometry. tasks, itemsOfType and texts sort into reading
 * order, while the other searches follow the order of the tree. The item pointers returned belong
 * to the scene and hold only while it keeps those items, so look them up again after a gesture.
 */
#include "shownscreen.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <algorithm>

namespace {
// Components by their QML file names: the types the task view builds its nodes from.
const char *const ListRowType = "ItemViewTree";
const char *const MapNodeType = "ItemViewBasic";
const char *const TitleFieldType = "ItemViewTextInput";
const char *const CheckboxType = "XACheckboxButton";
const char *const PriorityButtonType = "XAPriorityButton";
const QStringList AIDLetters{QStringLiteral("A"), QStringLiteral("I"), QStringLiteral("D")};
// QColor's HSL scale: hue in degrees with pure green at 120, saturation from 0 to 255. Greys have
// hue -1 and so fall outside the range.
constexpr int GreenHueFrom = 90;
constexpr int GreenHueTo = 150;
constexpr int VividSaturation = 80;


bool inherits(const QObject *object, const char *className)
{
    return object->inherits(className);
}

void collectVisible(QQuickItem *item, QList<QQuickItem *> &items)
{
    // Ends the whole branch: an item's opacity does not include its parent's, so a child of a
    // transparent item would otherwise pass. Clipping and covering are not checked, so an item
    // scrolled out of view still counts.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    items << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, items);
}



QPointF scenePosition(const QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0));
}

bool readingOrder(const QPointF &a, const QPointF &b)
{
    // Rounding puts items on one line despite small offsets: y 100.2 and 100.4 both give 100, so x
    // decides.
    return qRound(a.y()) == qRound(b.y()) ? a.x() < b.x() : a.y() < b.y();
}

// The text a title field shows: its editor while editing, else its preview.
QString shownText(QQuickItem *field, QQuickItem **shownItem)
{
    // The first visible text item wins, the field itself included. Without one, shownItem is left
    // as it was.
    for (QQuickItem *item : visibleItemsBelow(field)) {
        if (inherits(item, "QQuickTextInput") || inherits(item, "QQuickText") || inherits(item, "QQuickTextEdit")) {
            *shownItem = item;
            return item->property("text").toString();
        }
    }
    return QString();
}

bool tickShown(QQuickItem *checkbox)
{
    for (QQuickItem *item : visibleItemsBelow(checkbox)) {
        // An image without a source draws nothing, so it does not count as a tick.
        if (inherits(item, "QQuickImage") && !item->property("source").toUrl().isEmpty())
            return true;
    }
    return false;
}

// Whether the item lies in a pill of the row (a context's, a person's, a date's).
bool insidePill(const QQuickItem *item, const QQuickItem *row)
{
    // Starts at the item itself and stops below the row, so a pill around the row would not count.
    for (const QQuickItem *above = item; above && above != row; above = above->parentItem()) {
        if (isOfComponentType(above, "ItemContextPill"))
            return true;
    }
    return false;
}

QQuickItem *firstOfType(QQuickItem *below, const char *type)
{
    for (QQuickItem *item : visibleItemsBelow(below)) {
        // The list starts with the item searched from, which is left out so that a component is
        // not found as its own part.
        if (item != below && isOfComponentType(item, type))
            return item;
    }
    return nullptr;
}
} // namespace

bool isOfComponentType(const QObject *object, const char *type)
{
    // A component built on the type is of the type too.
    const QByteArray componentPrefix = QByteArray(type) + "_QMLTYPE_";
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QByteArray className = meta->className();
        if (className == type || className.startsWith(componentPrefix))
            return true;
    }
    return false;
}

QList<QQuickItem *> visibleItemsBelow(QQuickItem *item)
{
    QList<QQuickItem *> items;
    if (item)
        collectVisible(item, items);
    return items;
}

const char *viewStyleName(ViewStyle style)
{
    switch (style) {
    case ViewStyle::Nothing:
        return "nothing";
    case ViewStyle::List:
        return "list";
    case ViewStyle::Map:
        return "map";
    case ViewStyle::WorkBreakdown:
        return "work breakdown";
    }
    return "";
}

ShownScreen::ShownScreen(QQuickWindow *window)
    : m_window(window)
{
}

QList<QQuickItem *> ShownScreen::visibleItems() const
{
    // Without a window the list is empty, so the searches built on it find nothing instead of
    // failing.
    return m_window ? visibleItemsBelow(m_window->contentItem()) : QList<QQuickItem *>();
}

QList<QQuickItem *> ShownScreen::nodes() const
{
    QList<QQuickItem *> nodes;
    for (QQuickItem *item : visibleItems()) {
        if (isOfComponentType(item, ListRowType) || isOfComponentType(item, MapNodeType))
            nodes << item;
    }
    return nodes;
}

QList<ShownTask> ShownScreen::tasks() const
{
    QList<ShownTask> tasks;
    for (QQuickItem *node : nodes()) {
        // Header nodes (the list's own node, section rows) have a type; tasks have none.
        if (!node->property("itemType").toString().isEmpty())
            continue;
        ShownTask task;
        task.node = node;
        task.uid = node->property("itemUID").toString();
        // A node without a visible title field keeps an empty title and a null titleItem; its
        // position is then taken from the node.
        if (QQuickItem *field = firstOfType(node, TitleFieldType))
            task.title = shownText(field, &task.titleItem);
        task.checkbox = firstOfType(node, CheckboxType);
        task.ticked = task.checkbox && tickShown(task.checkbox);
        task.titlePosition = scenePosition(task.titleItem ? task.titleItem : node);
        task.priorityButton = firstOfType(node, PriorityButtonType);
        if (task.priorityButton)
            task.priority = task.priorityButton->property("priority").toInt();
        for (QQuickItem *item : visibleItemsBelow(node)) {
            // The letter inside the round mark (a person's pill shows a role letter too).
            if (inherits(item, "QQuickText") && AIDLetters.contains(item->property("text").toString())
                && item->parentItem() && item->parentItem()->property("radius").toReal() > 0
                && !insidePill(item, node)) {
                // The round parent is kept as the mark, not the letter, so a click on it aims at
                // the middle of the circle.
                task.aidMark = item->parentItem();
                task.aid = item->property("text").toString();
                break;
            }
        }
        tasks << task;
    }
    // Sorted by the titles' places, since the tree's order need not match the order on screen.
    std::sort(tasks.begin(), tasks.end(), [](const ShownTask &a, const ShownTask &b) {
        return readingOrder(a.titlePosition, b.titlePosition);
    });
    return tasks;
}

QStringList ShownScreen::titles() const
{
    QStringList titles;
    for (const ShownTask &task : tasks())
        titles << task.title;
    return titles;
}

ShownTask ShownScreen::task(const QString &title) const
{
    ShownTask found;
    for (const ShownTask &task : tasks()) {
        if (task.title != title)
            continue;
        // A second row with the title makes the result empty, so a journey does not act on one of
        // two rows by chance.
        if (found.isShown())
            return ShownTask();
        found = task;
    }
    return found;
}

ShownList ShownScreen::list() const
{
    ShownList list;
    for (QQuickItem *item : visibleItems()) {
        // The values stay at their defaults while no top bar is visible; should several be, the
        // last one wins.
        if (item->objectName() == QLatin1String("mapExtTopBar")) {
            list.uid = item->property("projectUID").toString();
            list.title = item->property("projectTitle").toString();
            list.readOnly = item->property("projectIsReadOnly").toBool();
        }
    }
    return list;
}

ViewStyle ShownScreen::viewStyle() const
{
    const QList<QQuickItem *> shown = nodes();
    if (shown.isEmpty())
        return ViewStyle::Nothing;
    // A single list row decides for the list, before positions are looked at.
    if (std::any_of(shown.cbegin(), shown.cend(), [](QQuickItem *node) { return isOfComponentType(node, ListRowType); }))
        return ViewStyle::List;
    // The list's own node is the root every task branches from.
    const auto root = std::find_if(shown.cbegin(), shown.cend(),
                                   [](QQuickItem *node) { return !node->property("itemType").toString().isEmpty(); });
    const QList<ShownTask> shownTasks = tasks();
    // Map and work breakdown differ only in where tasks lie relative to the root, so without a
    // root or a task neither can be told.
    if (root == shown.cend() || shownTasks.isEmpty())
        return ViewStyle::Nothing;
    const QRectF rootRect((*root)->mapRectToScene(QRectF(0, 0, (*root)->width(), (*root)->height())));
    const QPointF first = scenePosition(shownTasks.constFirst().node);
    // With a root from x 100 to 300, a first task at x 340 lies beside it and means a map; one at
    // x 150 means a work breakdown.
    return first.x() >= rootRect.right() ? ViewStyle::Map : ViewStyle::WorkBreakdown;
}

QList<QQuickItem *> ShownScreen::itemsOfType(const char *type) const
{
    QList<QQuickItem *> items;
    for (QQuickItem *item : visibleItems()) {
        if (isOfComponentType(item, type))
            items << item;
    }
    std::sort(items.begin(), items.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return readingOrder(scenePosition(a), scenePosition(b));
    });
    return items;
}

QQuickItem *ShownScreen::itemOfTypeWith(const char *type, const char *property, const QString &value) const
{
    for (QQuickItem *item : itemsOfType(type)) {
        // The first match in reading order is taken. Values are compared as text, and a property
        // the item lacks reads as empty.
        if (item->property(property).toString() == value)
            return item;
    }
    return nullptr;
}

QQuickItem *ShownScreen::addButton() const
{
    QQuickItem *button = nullptr;
    QPointF buttonPosition;
    for (QQuickItem *item : visibleItems()) {
        // Round means square with a radius of at least half the side: 24 or more for a side of 48.
        if (!inherits(item, "QQuickRectangle") || item->width() <= 0 || item->width() != item->height()
            || item->property("radius").toReal() * 2 < item->width())
            continue;
        const QColor color = item->property("color").value<QColor>();
        if (color.hslHue() < GreenHueFrom || color.hslHue() > GreenHueTo || color.hslSaturation() < VividSaturation)
            continue;
        // The lowest, then leftmost round green button.
        const QPointF position = item->mapToScene(QPointF(0, item->height()));
        // Scene y grows downward, so of two bottom edges at 700 and 640 the one at 700 wins; x
        // decides when both round to the same y.
        if (!button || position.y() > buttonPosition.y()
            || (qRound(position.y()) == qRound(buttonPosition.y()) && position.x() < buttonPosition.x())) {
            button = item;
            buttonPosition = position;
        }
    }
    return button;
}

QQuickItem *ShownScreen::text(const QString &shown) const
{
    for (QQuickItem *item : visibleItems()) {
        // The whole text must match, and the first match in tree order is taken, which need not be
        // the topmost on screen.
        if (inherits(item, "QQuickText") && item->property("text").toString() == shown)
            return item;
    }
    return nullptr;
}

QStringList ShownScreen::texts() const
{
    QList<QQuickItem *> shown;
    for (QQuickItem *item : visibleItems()) {
        if (inherits(item, "QQuickText"))
            shown << item;
    }
    std::sort(shown.begin(), shown.end(),
              [](QQuickItem *a, QQuickItem *b) { return readingOrder(scenePosition(a), scenePosition(b)); });
    QStringList texts;
    for (QQuickItem *item : shown)
        texts << item->property("text").toString();
    return texts;
}

QQuickItem *ShownScreen::focusedTextField() const
{
    QQuickItem *focused = m_window ? m_window->activeFocusItem() : nullptr;
    // Focus on anything but a text editor gives null, so a wait for this also shows that typed
    // keys will land in a field.
    return focused && focused->isVisible() && (inherits(focused, "QQuickTextInput") || inherits(focused, "QQuickTextEdit"))
        ? focused
        : nullptr;
}
