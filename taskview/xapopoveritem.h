#pragma once

#include <QColor>
#include <QQuickItem>

// The bubble item under every pop-over form, with the side its handle points
// from and whether the handle shows.
class XAPopOverItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int direction READ direction WRITE setDirection NOTIFY directionChanged)
    Q_PROPERTY(bool showHandle READ showHandle WRITE setShowHandle NOTIFY showHandleChanged)

public:
    explicit XAPopOverItem(QQuickItem *parent = nullptr);

    QColor color() const { return _color; }
    void setColor(const QColor &color);
    int direction() const { return _direction; }
    void setDirection(int direction);
    bool showHandle() const { return _showHandle; }
    void setShowHandle(bool show);

protected:
    // Rebuilds the bubble from scratch: the body and handle in the fill colour,
    // and with the handle an outline in a fixed grey-blue.
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

signals:
    void colorChanged();
    void directionChanged();
    void showHandleChanged();

private:
    QColor _color = QColor(255, 255, 255, 240);
    int _direction = 3;
    bool _showHandle = false;
};

