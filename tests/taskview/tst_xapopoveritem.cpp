/*
 * Checks the shapes a popover bubble is drawn with: the handle's triangle, the body and the
 * outline, for each side the handle can point to. A small subclass makes the paint call reachable
 * without a window, and the node tree is written out as text for comparison. The order of the
 * strings is the order of the child nodes, so a changed drawing order fails as well.
 */
#include "xapopoveritem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QtTest>

namespace {
// Builds the bubble's node tree as the scene graph would ask for it.
class BubbleItem : public XAPopOverItem
{
public:
    // updatePaintNode is protected in QQuickItem, so the call has to come from a subclass. Without
    // an old node this is a first paint.
    QSGNode *paint(QSGNode *old = nullptr) { return updatePaintNode(old, nullptr); }
};

// "rect x,y wxh" per rectangle node, "strip(n) x,y x,y ..." per geometry node.
QStringList describe(QSGNode *root)
{
    QStringList nodes;
    for (QSGNode *child = root->firstChild(); child; child = child->nextSibling()) {
        // This has to come first: a QSGSimpleRectNode is a geometry node too and would otherwise
        // be described by its vertices.
        if (auto *rect = dynamic_cast<QSGSimpleRectNode *>(child)) {
            const QRectF r = rect->rect();
            nodes << QStringLiteral("rect %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            continue;
        }
        auto *geometryNode = static_cast<QSGGeometryNode *>(child);
        const QSGGeometry *geometry = geometryNode->geometry();
        // Line strips are written as "line", other drawing modes as "fill".
        const bool line = geometry->drawingMode() == QSGGeometry::DrawLineStrip;
        QStringList points;
        for (int i = 0; i < geometry->vertexCount(); ++i)
            points << QStringLiteral("%1,%2").arg(geometry->vertexDataAsPoint2D()[i].x)
                          .arg(geometry->vertexDataAsPoint2D()[i].y);
        // The cast relies on a flat colour material on each node that is not a rectangle. The name
        // leaves out the alpha value.
        const QColor color = static_cast<QSGFlatColorMaterial *>(geometryNode->material())->color();
        nodes << QStringLiteral("%1 %2 %3").arg(line ? "line" : "fill", color.name(), points.join(QLatin1Char(' ')));
    }
    return nodes;
}
} // namespace

class TestXAPopOverItem : public QObject
{
    Q_OBJECT

private slots:
    void bubble_data()
    {
        QTest::addColumn<bool>("handle");
        QTest::addColumn<int>("direction");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QStringList>("nodes");
        // Two rectangles, the full 250x364 and one inset by 1 on each side, which gives 248x362.
        // The direction has no effect while the handle is hidden.
        QTest::newRow("hidden: fill inset by one, no outline")
            << false << 2 << 250.0 << QStringList{"rect 1,1 248x362", "rect 0,0 250x364"};
        // The tip is at 250 / 2 = 125, the base 8 to either side at 117 and 133, and the body
        // starts 8 lower to make room. The outline ends on its first point, which closes it.
        QTest::newRow("up")
            << true << 1 << 250.0
            << QStringList{"fill #000000 117,8 125,0 133,8", "rect 0,8 249x356",
                           "line #6c7784 0,364 249,364 249,8 133,8 125,0 117,8 0,8 0,364"};
        // The same triangle at the other end: the base lies at 364 - 8 = 356 and the tip on the
        // lower edge.
        QTest::newRow("down")
            << true << 2 << 250.0
            << QStringList{"fill #000000 117,356 125,364 133,356", "rect 0,1 249x355",
                           "line #6c7784 0,1 249,1 249,356 133,356 125,364 117,356 0,356 0,1"};
        // Sideways the handle is centred on the height: 364 / 2 = 182, with the base from 174 to
        // 190.
        QTest::newRow("left")
            << true << 3 << 250.0
            << QStringList{"fill #000000 8,174 0,182 8,190", "rect 8,1 242x363",
                           "line #6c7784 8,1 250,1 250,364 8,364 8,190 0,182 8,174 8,1"};
        QTest::newRow("right")
            << true << 4 << 250.0
            << QStringList{"fill #000000 242,174 250,182 242,190", "rect 0,1 242x364",
                           "line #6c7784 0,1 242,1 242,174 250,182 242,190 242,364 0,364 0,1"};
        // Direction -1 leaves the root without children, even though the handle is switched on.
        QTest::newRow("between showings draws nothing") << true << -1 << 250.0 << QStringList();
        // Half of 251 is 125.5. The tip keeps the fraction, while the base ends 117.5 and 133.5
        // are cut to 117 and 133.
        QTest::newRow("odd width: apex exact, base truncated")
            << true << 2 << 251.0
            << QStringList{"fill #000000 117,356 125.5,364 133,356", "rect 0,1 250x355",
                           "line #6c7784 0,1 250,1 250,356 133,356 125.5,364 117,356 0,356 0,1"};
    }

    void bubble()
    {
        QFETCH(bool, handle);
        QFETCH(int, direction);
        QFETCH(qreal, width);
        QFETCH(QStringList, nodes);
        BubbleItem item;
        item.setSize(QSizeF(width, 364));
        item.setColor(Qt::black);
        item.setShowHandle(handle);
        item.setDirection(direction);
        std::unique_ptr<QSGNode> root(item.paint());
        QCOMPARE(describe(root.get()), nodes);
    }

    // Every repaint starts from scratch on the node it is handed back.
    void repaintReplacesTheOldBubble()
    {
        BubbleItem item;
        item.setSize(QSizeF(250, 364));
        item.setShowHandle(true);
        item.setDirection(2);
        std::unique_ptr<QSGNode> root(item.paint());
        // The first paint leaves a triangle, a body and an outline. The hidden state draws two
        // rectangles, so a child count above 2 means that old nodes were kept.
        item.setShowHandle(false);
        QCOMPARE(item.paint(root.get()), root.get());
        QCOMPARE(root->childCount(), 2);
    }
};

// No window is opened, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestXAPopOverItem)
#include "tst_xapopoveritem.moc"
