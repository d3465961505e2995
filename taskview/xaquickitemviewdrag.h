#pragma once

#include "xaquickitemclickbase.h"

#include <QPixmap>

// Lies over a list row or a calendar entry: clicks, double clicks and long
// presses become signals, and a move of the pressed pointer beyond the
// platform's drag distance starts a drag with the data the scene supplies.
class XAQuickItemViewDrag : public XAQuickItemClickBase
{
    Q_OBJECT
    Q_PROPERTY(bool inSwipeAction READ inSwipeAction WRITE setInSwipeAction NOTIFY inSwipeActionChanged)

public:
    explicit XAQuickItemViewDrag(QQuickItem *parent = nullptr);

    bool inSwipeAction() const { return _inSwipeAction; }
    void setInSwipeAction(bool inSwipeAction);

    // A white card with an empty checkbox and the label; a second card edge
    // below it for several tasks.
    QPixmap composeDragIconForLabel(const QString &label, int numberOfItems) const;
    // The same card at a given pixel scale, for drags that no row starts.
    static QPixmap dragCard(const QString &label, int numberOfItems, int scale);
    // Where the pointer holds the card.
    static QPoint dragCardHotSpot(int scale);

signals:
    void inSwipeActionChanged();
    void pressDetected(int modifiers, int x, int y);
    void positionChangeDetected(int modifiers, int x, int y);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    void startDrag(QMouseEvent *event);

    bool _inSwipeAction = false;
    bool _dragInProgress = false;
};
