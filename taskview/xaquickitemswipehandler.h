#pragma once

#include "xaquickitemclickbase.h"

// Clicks, double clicks and long presses of a row without any drag.
class XAQuickItemSwipeHandler : public XAQuickItemClickBase
{
    Q_OBJECT

public:
    explicit XAQuickItemSwipeHandler(QQuickItem *parent = nullptr);

signals:
    void pressed(int modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Draws nothing.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
};
