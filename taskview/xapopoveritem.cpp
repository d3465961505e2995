/*
 * Paints the pop-over bubble as scene graph nodes, rebuilt on each paint from the size, colour,
 * direction and handle flag. Without a handle it is two overlapping rectangles; with one it is a
 * triangle, a body rectangle and an outline around both. The two helpers at the top make the
 * nodes, and the root node takes them over as children.
 */
#include "xapopoveritem.h"

#include "taskviewlogging.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QtMath>
#include <cmath>
#include <QtQml>

namespace {
const QColor OutlineColor(QStringLiteral("#6c7784"));
// The handle: 16 units wide at its base, 8 deep, in item units.
constexpr float HandleHalfWidth = 8;
constexpr float HandleDepth = 8;

// Draws the points as given. A line strip does not close itself, so an outline has to repeat its
// first point at the end.
QSGGeometryNode *polygonNode(const QVector<QPointF> &points, unsigned int drawingMode, const QColor &color)
{
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), points.size());
    geometry->setDrawingMode(drawingMode);
    if (drawingMode == QSGGeometry::DrawLineStrip)
        geometry->setLineWidth(1);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        vertices[i].set(float(points.at(i).x()), float(points.at(i).y()));
    auto *material = new QSGFlatColorMaterial;
    material->setColor(color);
    // The fill may be translucent, as the default colour with alpha 240 is, and needs blending to
    // let the background through.
    material->setFlag(QSGMaterial::Blending);
    auto *node = new QSGGeometryNode;
    node->setGeometry(geometry);
    node->setMaterial(material);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

QSGSimpleRectNode *rectNode(const QRectF &rect, const QColor &color)
{
    auto *node = new QSGSimpleRectNode(rect, color);
    node->material()->setFlag(QSGMaterial::Blending);
    return node;
}
} // namespace

XAPopOverItem::XAPopOverItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(QQuickItem::ItemHasContents);
}

void XAPopOverItem::setColor(const QColor &color)
{
    _color = color;
    emit colorChanged();
}

void XAPopOverItem::setDirection(int direction)
{
    // Also avoids a needless rebuild of the nodes.
    if (direction == _direction)
        return;
    _direction = direction;
    update();
    emit directionChanged();
}

void XAPopOverItem::setShowHandle(bool show)
{
    qCDebug(lcTaskView) << "pop-over bubble handle" << show;
    if (show == _showHandle)
        return;
    _showHandle = show;
    emit showHandleChanged();
}

QSGNode *XAPopOverItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGNode *root = oldNode ? oldNode : new QSGNode;
    while (QSGNode *child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    const float w = float(width());
    const float h = float(height());
    const float cx = w / 2;
    const float cy = h / 2;
    // The base corners of the handle are cut to whole units while the tip keeps the exact centre:
    // at width 101 the base runs from 42 to 58 and the tip is at 50.5.
    const float left = std::trunc(cx - HandleHalfWidth);
    const float right = std::trunc(cx + HandleHalfWidth);
    const float top = std::trunc(cy - HandleHalfWidth);
    const float bottom = std::trunc(cy + HandleHalfWidth);
    const float d = HandleDepth;

    if (!_showHandle) {
        // Both rectangles blend, so the inside is covered twice and the one-unit rim once. With
        // alpha 240 the rim is about 94% opaque and the inside over 99%.
        root->appendChildNode(rectNode(QRectF(1, 1, w - 2, h - 2), _color));
        root->appendChildNode(rectNode(QRectF(0, 0, w, h), _color));
        return root;
    }

    QVector<QPointF> triangle;
    QRectF body;
    QVector<QPointF> outline;
    switch (_direction) {
    // Handle on the top edge, pointing up; the body starts below it at depth 8.
    case 1:
        triangle = {{left, d}, {cx, 0}, {right, d}};
        body = QRectF(0, d, w - 1, h - d);
        outline = {{0, h}, {w - 1, h}, {w - 1, d}, {right, d}, {cx, 0}, {left, d}, {0, d}, {0, h}};
        break;
    // Handle on the bottom edge, pointing down.
    case 2:
        triangle = {{left, h - d}, {cx, h}, {right, h - d}};
        // The 9 is the handle depth plus the one-unit inset at the top and must follow
        // HandleDepth. At height 100 the body spans 1 to 92, where the handle's base lies.
        body = QRectF(0, 1, w - 1, h - 9);
        outline = {{0, 1}, {w - 1, 1}, {w - 1, h - d}, {right, h - d}, {cx, h}, {left, h - d}, {0, h - d}, {0, 1}};
        break;
    // Handle on the left edge, pointing left.
    case 3:
        triangle = {{d, top}, {0, cy}, {d, bottom}};
        body = QRectF(d, 1, w - d, h - 1);
        outline = {{d, 1}, {w, 1}, {w, h}, {d, h}, {d, bottom}, {0, cy}, {d, top}, {d, 1}};
        break;
    // Handle on the right edge, pointing right.
    case 4:
        triangle = {{w - d, top}, {w, cy}, {w - d, bottom}};
        body = QRectF(0, 1, w - d, h);
        outline = {{0, 1}, {w - d, 1}, {w - d, top}, {w, cy}, {w - d, bottom}, {w - d, h}, {0, h}, {0, 1}};
        break;
    default:
        // A direction between showings (-1) draws nothing.
        return root;
    }
    // Children paint in the order they are added, so the outline comes last to lie over the edges
    // of both fills.
    root->appendChildNode(polygonNode(triangle, QSGGeometry::DrawTriangleStrip, _color));
    root->appendChildNode(rectNode(body, _color));
    root->appendChildNode(polygonNode(outline, QSGGeometry::DrawLineStrip, OutlineColor));
    return root;
}

