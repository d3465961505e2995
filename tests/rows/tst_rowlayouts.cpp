#include "rows/rowheights.h"
#include "rows/rowlayouts.h"
#include "rowtree.h"
#include "testenvironment.h"

#include <QtTest>

namespace {
// A task with a subtask that has one of its own, a second subtask, and a
// second task.
const QStringList MapTree = {"T1 -", "T1a T1", "T1a1 T1a", "T1b T1", "T2 -"};

RowMetrics mapMetrics()
{
    RowMetrics metrics;
    metrics.nodeWidth = 200;
    metrics.nodeHeight = 50;
    metrics.itemSpacingX = 40;
    metrics.itemSpacingY = 20;
    metrics.wbsIndentX = 32;
    metrics.wbsSpacingY = 20;
    return metrics;
}

using Layout = QSize (*)(RowRecords &, const RowMetrics &, const RowHeightOf &);

// The records of a tree, its root at (12, 12), placed by a layout; its size in `size`.
RowRecords placed(const QStringList &tree, const RowMetrics &metrics, Layout layout, QSize *size,
                  const RowHeightOf &heightOf = [](const RowRecord &) { return 30; })
{
    RowRecord root = RowTree::root();
    root.place = QRect(12, 12, 0, 0);
    RowRecords records;
    const RowTree rows(tree);
    records.build(rows.model, root, RowRecords::Walk());
    *size = layout(records, metrics, heightOf);
    return records;
}

QStringList positions(const RowRecords &records)
{
    QStringList shown;
    for (const RowRecord &row : records.all())
        shown << QStringLiteral("%1 %2,%3").arg(row.uid).arg(row.place.x()).arg(row.place.y());
    return shown;
}

QStringList lines(const RowRecords &records)
{
    QStringList shown;
    for (const RowRecord &row : records.all()) {
        if (row.hasLine())
            shown << QStringLiteral("%1,%2 %3,%4 %5")
                         .arg(row.line.x1())
                         .arg(row.line.y1())
                         .arg(row.line.x2())
                         .arg(row.line.y2())
                         .arg(row.lineStyle);
    }
    return shown;
}
} // namespace

Q_DECLARE_METATYPE(Layout)

class TestRowLayouts : public QObject
{
    Q_OBJECT

private slots:
    // Rows stacked with their own heights and the gap, indented by level,
    // below the hidden root; the width reaches past the deepest row.
    void listStacksRowsByTheirHeights()
    {
        RowMetrics metrics;
        metrics.nodeWidth = 300;
        metrics.treeIndent = 16;
        metrics.rowInset = 4;
        QSize size;
        const RowRecords records = placed({"A -", "A1 A", "A1a A1 - note", "A2 A", "B -"}, metrics,
                                          &RowLayouts::placeList, &size, [](const RowRecord &row) {
                                              return row.hasNote ? 40 : 30;
                                          });
        QCOMPARE(positions(records),
                 (QStringList{"ROOT 12,12", "A 28,12", "A1 44,46", "A1a 60,80", "A2 44,124", "B 28,158"}));
        QCOMPARE(records.at(3).place.height(), 40);
        QCOMPARE(records.at(3).place.width(), 300);
        QCOMPARE(size, QSize(300 + 60 + 16, 192));
        QVERIFY(lines(records).isEmpty());
    }

    // The first child sits on its parent's row, the next rows below; a line
    // from each parent's right edge to each child's left.
    void mindMapPlacesColumnsByLevel()
    {
        QSize size;
        const RowRecords records = placed(MapTree, mapMetrics(), &RowLayouts::placeMindMap, &size);
        QCOMPARE(positions(records),
                 (QStringList{"ROOT 12,12", "T1 240,12", "T1a 480,12", "T1a1 720,12", "T1b 480,82", "T2 240,152"}));
        QCOMPARE(lines(records), (QStringList{"212,37 240,37 0", "440,37 480,37 0", "680,37 720,37 0",
                                              "440,37 480,107 0", "212,37 240,177 0"}));
        QCOMPARE(size, QSize(920, 202));
    }

    // A column per top-level task below the root, centred at the end; the
    // lines to the top level keep their far ends.
    void wbsCentresTheRootOverItsColumns()
    {
        QSize size;
        const RowRecords records = placed(MapTree, mapMetrics(), &RowLayouts::placeWBS, &size);
        QCOMPARE(positions(records),
                 (QStringList{"ROOT 170,12", "T1 12,82", "T1a 44,152", "T1a1 76,222", "T1b 44,292", "T2 308,82"}));
        QCOMPARE(lines(records), (QStringList{"270,62 112,82 1", "28,132 44,177 2", "60,202 76,247 2",
                                              "28,132 44,317 2", "270,62 408,82 1"}));
        QCOMPARE(size, QSize(540, 362));
    }

    // Records placed again (rows added, a row measured) keep their places:
    // the WBS root, centred the first time, is not where the columns start.
    void placingAgainKeepsThePlaces_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("list") << Layout(&RowLayouts::placeList);
        QTest::newRow("mind map") << Layout(&RowLayouts::placeMindMap);
        QTest::newRow("wbs") << Layout(&RowLayouts::placeWBS);
    }

    void placingAgainKeepsThePlaces()
    {
        QFETCH(Layout, layout);
        QSize size;
        RowRecords records = placed(MapTree, mapMetrics(), layout, &size);
        const QStringList first = positions(records);
        const QStringList firstLines = lines(records);
        const auto heightOf = [](const RowRecord &) { return 30; };
        QCOMPARE(layout(records, mapMetrics(), heightOf), size);
        QCOMPARE(layout(records, mapMetrics(), heightOf), size);
        QCOMPARE(positions(records), first);
        QCOMPARE(lines(records), firstLines);
    }

    // The scale multiplies the gaps once more, truncated.
    void scaledGapsAreTruncated()
    {
        RowMetrics metrics = mapMetrics();
        metrics.pixelScale = 1.5;
        QSize size;
        const RowRecords records = placed({"A -", "B -"}, metrics, &RowLayouts::placeMindMap, &size);
        QCOMPARE(records.at(2).place.y(), 12 + int(1.5 * 20 + 50));
    }

    // Dashboard panel rows: the top level only, a pixel apart from the root's top.
    void panelRowsStackAPixelApart()
    {
        RowMetrics metrics;
        metrics.nodeWidth = 400;
        QSize size;
        const RowRecords records = placed({"A -", "B -"}, metrics, &RowLayouts::placePanelRows, &size);
        QCOMPARE(positions(records), (QStringList{"ROOT 12,12", "A 1,12", "B 1,43"}));
        QCOMPARE(size.height(), 74);
    }

    void emptyMapsHaveTheirSizes()
    {
        RowRecords none;
        const RowHeightOf any = [](const RowRecord &) { return 30; };
        QCOMPARE(RowLayouts::placeMindMap(none, mapMetrics(), any), QSize(200, 50));
        QCOMPARE(RowLayouts::placeWBS(none, mapMetrics(), any), QSize());
        QCOMPARE(RowLayouts::placeList(none, mapMetrics(), any), QSize());
    }

    // The rows of the list found by height, the gaps between rows included.
    void listRowsAreFoundByHeight_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Rows of 30 with gaps of 4 from y 12: row r (1-based) at 12 + 34 (r - 1).
        QTest::newRow("first screen") << 0.0 << 100.0 << 1 << 3;
        QTest::newRow("a gap's top") << 42.0 << 46.0 << 2 << 1;
        QTest::newRow("into a gap") << 41.0 << 47.0 << 1 << 2;
        QTest::newRow("the last rows") << 300.0 << 1000.0 << 9 << 10;
        QTest::newRow("past the end") << 1000.0 << 1200.0 << 11 << 10;
        QTest::newRow("above the list") << -100.0 << 0.0 << 1 << 0;
    }
    void listRowsAreFoundByHeight()
    {
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(int, first);
        QFETCH(int, last);
        RowMetrics metrics;
        metrics.rowInset = 4;
        QSize size;
        const RowRecords records = placed(RowTree::flat(10), metrics, &RowLayouts::placeList, &size);
        const RowLayouts::Range range = RowLayouts::listRowsWithin(records, top, bottom);
        if (last < first) {
            QVERIFY(range.last < range.first);
            return;
        }
        QCOMPARE(range.first, first);
        QCOMPARE(range.last, last);
    }

    void listRowAtAPoint_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<int>("record");
        QTest::newRow("above the first row") << 11.0 << -1;
        QTest::newRow("the first row's top") << 12.0 << 1;
        QTest::newRow("in a gap: the row above") << 43.0 << 1;
        QTest::newRow("the second row") << 46.0 << 2;
        QTest::newRow("the last row's bottom") << 12.0 + 9 * 34 + 30 << 10;
        QTest::newRow("past the last row") << 12.0 + 9 * 34 + 31 << -1;
    }
    void listRowAtAPoint()
    {
        QFETCH(double, y);
        QFETCH(int, record);
        RowMetrics metrics;
        metrics.rowInset = 4;
        QSize size;
        const RowRecords records = placed(RowTree::flat(10), metrics, &RowLayouts::placeList, &size);
        QCOMPARE(RowLayouts::listRowAt(records, y), record);
    }

    // Rows not measured take their kind's last measured height, else the estimate.
    void heightsAreRememberedByKind()
    {
        RowHeights heights;
        heights.reset(44);
        const RowHeights::Key plain;
        const RowHeights::Key noted{false, true};
        const RowHeights::Key header{true, false};
        QCOMPARE(heights.height(noted), 44);
        QVERIFY(!heights.isMeasured(noted));
        QVERIFY(heights.remember(noted, 81));
        QVERIFY(!heights.remember(noted, 81));
        QVERIFY(!heights.remember(plain, 44));
        QCOMPARE(heights.height(noted), 81);
        QCOMPARE(heights.height(header), 44);
        QVERIFY(heights.isMeasured(plain));
        heights.reset(50);
        QCOMPARE(heights.height(noted), 50);
        QVERIFY(!heights.isMeasured(plain));
    }
};

QUORVANE_TEST_MAIN(TestRowLayouts)
#include "tst_rowlayouts.moc"
