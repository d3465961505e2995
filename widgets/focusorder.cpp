#include "focusorder.h"

#include <QGridLayout>
#include <QWidget>

#include <algorithm>

namespace {
void collect(QLayout *layout, QList<QWidget *> &order);

void collectItem(QLayoutItem *item, QList<QWidget *> &order)
{
    if (QWidget *widget = item->widget()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget;
        if (widget->layout())
            collect(widget->layout(), order);
    } else if (QLayout *inner = item->layout()) {
        collect(inner, order);
    }
}

// A grid keeps its items in the order they were added; Tab follows their cells.
QList<QLayoutItem *> itemsInVisualOrder(QLayout *layout)
{
    QList<QLayoutItem *> items;
    for (int index = 0; index < layout->count(); ++index)
        items << layout->itemAt(index);
    auto *grid = qobject_cast<QGridLayout *>(layout);
    if (!grid)
        return items;
    const auto cell = [grid](QLayoutItem *item) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(item), &row, &column, &rowSpan, &columnSpan);
        return std::make_pair(row, column);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&cell](QLayoutItem *a, QLayoutItem *b) { return cell(a) < cell(b); });
    return items;
}

void collect(QLayout *layout, QList<QWidget *> &order)
{
    for (QLayoutItem *item : itemsInVisualOrder(layout))
        collectItem(item, order);
}
} // namespace

namespace FocusOrder {
void followLayout(QWidget *container)
{
    QList<QWidget *> order;
    if (container->layout())
        collect(container->layout(), order);
    for (int at = 1; at < order.size(); ++at)
        QWidget::setTabOrder(order.at(at - 1), order.at(at));
}
} // namespace FocusOrder
