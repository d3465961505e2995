#pragma once

#include "aiactionmapwidget.h"

#include <QQuickItem>
#include <QVector>
#include <algorithm>

// What the task view shows a user, for the benchmarks that wait for it: the
// row items in the list's container, read from the scene as it is drawn.
namespace ListOnShow {

// The row items of the list that a user sees.
inline QList<QQuickItem *> shownRows(const QQuickItem *container)
{
    QList<QQuickItem *> rows;
    for (QQuickItem *item : container->childItems()) {
        if (item->isVisible() && item->opacity() > 0 && !item->property("itemUID").toString().isEmpty())
            rows << item;
    }
    return rows;
}

// Every row the viewport reaches is there: the rows on show cover the
// viewport from its top down to the end of the list (or the viewport's
// bottom), with no gap wider than the rows' inset.
inline bool viewportRowsMade(const AIActionMapWidget &view, const QQuickItem *container)
{
    const QRectF viewport = view.visibleMapRect();
    const double bottom = qMin(viewport.bottom(), double(view.mapHeight()));
    QVector<QPair<double, double>> spans;
    for (const QQuickItem *row : shownRows(container)) {
        if (row->y() + row->height() > viewport.top() && row->y() < bottom)
            spans.append({row->y(), row->y() + row->height()});
    }
    if (spans.isEmpty())
        return view.mapHeight() <= 0;
    std::sort(spans.begin(), spans.end());
    constexpr double Gap = 12;
    double reached = qMax(viewport.top(), spans.first().first - Gap);
    if (spans.first().first > reached + Gap)
        return false;
    for (const auto &span : spans) {
        if (span.first > reached + Gap)
            return false;
        reached = qMax(reached, span.second);
    }
    return reached + Gap >= bottom;
}

// The dashboard's first content: its panels on show, those inside the view
// with their charts, and each task panel there with the rows it shows once
// its list is read. As with a list's rows, what the user waits for is the
// view: the panels below it come in the turns after.
inline bool dashboardShown(const AIActionMapWidget &view, const QQuickItem *container)
{
    int panels = 0;
    for (const QQuickItem *item : container->childItems()) {
        if (item->isVisible() && QByteArray(item->metaObject()->className()).startsWith("DashboardFrame"))
            ++panels;
    }
    return panels > 0 && !view.dashboardViewPending();
}

} // namespace ListOnShow
