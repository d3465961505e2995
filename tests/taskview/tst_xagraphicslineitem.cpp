/*
 * Checks how the line item turns a style and a signed size into straight segments. The tests call
 * updatePaintNode directly, without a window, and write the child nodes out as text, so a whole
 * drawing can be compared with a list of strings. They also cover repainting on an existing node
 * and the item's starting values.
 */
#include "pixelscale.h"
#include "testenvironment.h"
#include "xagraphicslineitem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QtTest>

namespace {
// The drawn segments as "x1,y1 x2,y2", one per child node.
QStringList segmentsOf(QSGNode *node)
{
    QStringList segments;
    // Each child is taken to be a geometry node with at least two vertices, and just the first two
    // are read. The exact count is checked in segmentsForEachStyle.
    for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
        const QSGGeometry *geometry = static_cast<QSGGeometryNode *>(child)->geometry();
        const QSGGeometry::Point2D *v = geometry->vertexDataAsPoint2D();
        segments << QStringLiteral("%1,%2 %3,%4").arg(v[0].x).arg(v[0].y).arg(v[1].x).arg(v[1].y);
    }
    return segments;
}
} // namespace

class TestXAGraphicsLineItem : public QObject
{
    Q_OBJECT

private slots:
    void segmentsForEachStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QStringList>("segments");
        // The bend lies at half the width, 100 / 2 = 50. A negative width mirrors the line, so the
        // next row bends at -50.
        QTest::newRow("mind map, bends half way") << 0 << QSizeF(100, 50)
                                                  << QStringList{"0,0 50,0", "50,0 50,50", "50,50 100,50"};
        QTest::newRow("mind map, leftwards") << 0 << QSizeF(-100, 50)
                                             << QStringList{"0,0 -50,0", "-50,0 -50,50", "-50,50 -100,50"};
        // Half of 51 is 25.5 and is cut to 25 for the crossbar, while the end point keeps the full
        // 51.
        QTest::newRow("wbs root, odd height truncates") << 1 << QSizeF(100, 51)
                                                        << QStringList{"0,0 0,25", "0,25 100,25", "100,25 100,51"};
        QTest::newRow("wbs root, upwards") << 1 << QSizeF(-40, -30)
                                           << QStringList{"0,0 0,-15", "0,-15 -40,-15", "-40,-15 -40,-30"};
        // Straight down and then across, with no bend half way, so there are two segments and not
        // three.
        QTest::newRow("wbs subtask") << 2 << QSizeF(16, 45) << QStringList{"0,0 0,45", "0,45 16,45"};
        QTest::newRow("flat, any style") << 2 << QSizeF(80, 0) << QStringList{"0,0 80,0"};
        // A height of 0.5 still counts as flat and is drawn at y 0. Being flat is decided before
        // the style, so even an unknown style gets its line, but not at the height of 20 in the
        // next row.
        QTest::newRow("flat, unknown style") << 3 << QSizeF(-80, 0.5) << QStringList{"0,0 -80,0"};
        QTest::newRow("unknown style draws nothing") << 3 << QSizeF(80, 20) << QStringList();
    }

    void segmentsForEachStyle()
    {
        QFETCH(int, style);
        QFETCH(QSizeF, size);
        QFETCH(QStringList, segments);
        XAGraphicsLineItem item;
        item.setLineStyle(style);
        item.setSize(size);
        // With no old node the item makes a new one and the caller owns it. It is a valid node
        // even when nothing is drawn, and deleting it deletes the segments below it.
        std::unique_ptr<QSGNode> node(item.updatePaintNode(nullptr, nullptr));
        QCOMPARE(segmentsOf(node.get()), segments);
        for (QSGNode *child = node->firstChild(); child; child = child->nextSibling()) {
            auto *segment = static_cast<QSGGeometryNode *>(child);
            QCOMPARE(segment->geometry()->vertexCount(), 2);
            QCOMPARE(segment->geometry()->indexCount(), 0);
            QCOMPARE(segment->geometry()->drawingMode(), uint(QSGGeometry::DrawLineStrip));
            // The line gets thicker with the pixel scale, so the expected width is computed and
            // not a fixed 1.
            QCOMPARE(segment->geometry()->lineWidth(), float(pixelScaleFactor()));
        }
    }

    void repaintShowsOnlyTheNewSize()
    {
        XAGraphicsLineItem item;
        item.setColor(Qt::red);
        item.setSize(QSizeF(100, 50));
        std::unique_ptr<QSGNode> node(item.updatePaintNode(nullptr, nullptr));
        item.setSize(QSizeF(60, 0));
        // The same node comes back, so the unique_ptr stays its only owner. The first paint left
        // three segments on it, and just the single flat one may remain.
        QCOMPARE(item.updatePaintNode(node.get(), nullptr), node.get());
        QCOMPARE(segmentsOf(node.get()), QStringList{"0,0 60,0"});
        auto *segment = static_cast<QSGGeometryNode *>(node->firstChild());
        QCOMPARE(static_cast<QSGFlatColorMaterial *>(segment->material())->color(), QColor(Qt::red));
    }

    void propertiesStartBlackAndStraight()
    {
        XAGraphicsLineItem item;
        QCOMPARE(item.color(), QColor(Qt::black));
        QCOMPARE(item.lineStyle(), 0);
        // Without this flag the scene graph would never ask the item for a node.
        QVERIFY(item.flags() & QQuickItem::ItemHasContents);
        QSignalSpy styleChanged(&item, &XAGraphicsLineItem::lineStyleChanged);
        QSignalSpy colorChanged(&item, &XAGraphicsLineItem::colorChanged);
        // Both new values differ from the starting ones, so each setter has a change to announce.
        item.setLineStyle(2);
        item.setColor(Qt::blue);
        QCOMPARE(styleChanged.count(), 1);
        QCOMPARE(colorChanged.count(), 1);
        QCOMPARE(item.color(), QColor(Qt::blue));
    }
};

QUORVANE_TEST_MAIN(TestXAGraphicsLineItem)
#include "tst_xagraphicslineitem.moc"
