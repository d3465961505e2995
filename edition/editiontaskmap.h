#pragma once

#include "rows/rowsonshow.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QSize>
#include <functional>

// The edition's task map container as the row lifecycle sees it: the part
// of the map on show, scrolling it, and the map's size. The container holds
// only the nodes of the rows on show. The column the task map's items fill
// is laid out at most once per frame, however often the window's size
// changes in between.
class EditionTaskMap : public QObject
{
    Q_OBJECT

public:
    // Lays the rows out for a column width; the laid-out size.
    using Layout = std::function<QSize(int columnWidth)>;

    explicit EditionTaskMap(QObject *parent = nullptr);
    ~EditionTaskMap() override;

    // The container scene (a MapContainer); null lets go of it.
    void attach(QQuickItem *container);
    // The item the task nodes go into; null without a container.
    QQuickItem *nodeParent() const { return m_nodes; }

    // Fills in what the rows ask of the container: the part on show,
    // scrolling it and the map's size.
    void serve(RowsOnShow::Owner &owner);
    // The part of the map on show, in the map's coordinates.
    QRectF viewport() const;
    // Scrolls the map so that its row at `top` is at the top of the part on show.
    void scrollToTop(double top);
    // The map takes the keyboard, for the keys of the task map.
    void takeFocus();
    // The map's size: at least the part on show, so that the background
    // takes the presses below the last row.
    void setContentSize(const QSize &size);

    // The width the task map's items get; laid out in the next frame.
    void setColumnWidth(int width);
    int columnWidth() const { return m_columnWidth; }
    void setLayout(Layout layout) { m_layout = std::move(layout); }

signals:
    // The map was laid out for the column width: once per frame at most.
    void laidOut(int columnWidth, const QSize &size);
    // The part on show moved or changed its size.
    void viewMoved();

private:
    // Lays the map out in the next frame.
    void requestLayout();
    void layOutIfDue();

    QPointer<QQuickItem> m_container;
    QPointer<QQuickItem> m_scrollView;
    QPointer<QQuickItem> m_nodes;
    QMetaObject::Connection m_frames;
    Layout m_layout;
    int m_columnWidth = 0;
    bool m_layoutDue = false;
};
