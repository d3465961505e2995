#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QQuickItem>
#include <QSGFlatColorMaterial>

// One orthogonal connector between two nodes of the mind map or the WBS,
// drawn inside the item's own rectangle from one corner to the opposite one.
// Width and height may be negative: they are the signed distances between
// the two end points.
class XAGraphicsLineItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int lineStyle READ lineStyle WRITE setLineStyle NOTIFY lineStyleChanged)

public:
    explicit XAGraphicsLineItem(QQuickItem *parent = nullptr);

    QColor color() const;
    void setColor(const QColor &color);
    int lineStyle() const;
    void setLineStyle(int style);

    // The segments of a connector of that style over the rectangle (0, 0, width, height).
    static QList<QLineF> segmentsFor(int lineStyle, qreal width, qreal height);

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

signals:
    void colorChanged();
    void lineStyleChanged();

protected:
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QSGFlatColorMaterial _material;
    int _lineStyle = 0;
};
