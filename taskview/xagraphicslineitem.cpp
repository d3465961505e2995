/*
 * Draws a connector as a few straight segments in the scene graph. Changes of colour, style or
 * size only schedule a repaint; updatePaintNode() then asks segmentsFor() for the segments and
 * builds one child node for each. The material member is never drawn with: it stores the colour
 * that is copied into each segment's own material.
 */
#include "xagraphicslineitem.h"

#include "pixelscale.h"

#include <QSGGeometryNode>

XAGraphicsLineItem::XAGraphicsLineItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would never call updatePaintNode().
    setFlag(ItemHasContents, true);
    _material.setColor(Qt::black);
}

QColor XAGraphicsLineItem::color() const
{
    return _material.color();
}

void XAGraphicsLineItem::setColor(const QColor &color)
{
    _material.setColor(color);
    emit colorChanged();
    update();
}

int XAGraphicsLineItem::lineStyle() const
{
    return _lineStyle;
}

void XAGraphicsLineItem::setLineStyle(int style)
{
    _lineStyle = style;
    emit lineStyleChanged();
    update();
}

// Segments are in the item's own coordinates, so a mere move needs no new ones.
void XAGraphicsLineItem::geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QList<QLineF> XAGraphicsLineItem::segmentsFor(int lineStyle, qreal width, qreal height)
{
    const int l = 0;
    const int t = 0;
    const int r = int(width);
    const int b = int(height);
    // Tested before the style, so a connector less than one unit high is a single line in any
    // style, even an unknown one.
    if (b == t)
        return {QLineF(l, b, r, b)};
    switch (lineStyle) {
    case 0: {
        // The minimum keeps the bend halfway for negative widths too: for -100 it is -100 + 50 =
        // -50.
        const int m = qMin(l, r) + qAbs(r - l) / 2;
        return {QLineF(l, t, m, t), QLineF(m, t, m, b), QLineF(m, b, r, b)};
    }
    case 1: {
        const int m = qMin(t, b) + qAbs(b - t) / 2;
        return {QLineF(l, t, l, m), QLineF(l, m, r, m), QLineF(r, m, r, b)};
    }
    case 2:
        return {QLineF(l, t, l, b), QLineF(l, b, r, b)};
    default:
        return {};
    }
}

QSGNode *XAGraphicsLineItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *node = oldNode ? oldNode : new QSGNode;
    // Only the segments of the current size remain.
    while (QSGNode *segment = node->firstChild()) {
        node->removeChildNode(segment);
        delete segment;
    }
    const float lineWidth = float(pixelScaleFactor());
    for (const QLineF &segment : segmentsFor(_lineStyle, width(), height())) {
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 2, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawLineStrip);
        geometry->setLineWidth(lineWidth);
        geometry->vertexDataAsPoint2D()[0].set(float(segment.x1()), float(segment.y1()));
        geometry->vertexDataAsPoint2D()[1].set(float(segment.x2()), float(segment.y2()));
        auto *material = new QSGFlatColorMaterial;
        material->setColor(_material.color());
        auto *segmentNode = new QSGGeometryNode;
        // The ownership flags below make the node delete its geometry and material, so deleting
        // the segments on the next repaint frees everything.
        segmentNode->setGeometry(geometry);
        segmentNode->setFlag(QSGNode::OwnsGeometry);
        segmentNode->setMaterial(material);
        segmentNode->setFlag(QSGNode::OwnsMaterial);
        node->appendChildNode(segmentNode);
    }
    return node;
}
