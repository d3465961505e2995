/*
 * Loads each task row button into a small window and compares what it draws with expected values,
 * partly through item properties and partly by reading pixels from a grabbed image. Data rows
 * supply the value, size or scale, which are pasted into the scene text, and each test function
 * makes its own host, so no state passes from row to row. The helpers above the class read colours
 * and borders through the property system and compare colours with a tolerance where edges are
 * blended. Pointer tests use real mouse events and check that a click sends a signal while the
 * button's value stays with its owner.
 */
#include "componenthost.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
// Reads through the property system because the buttons are QML types without a C++ class here. A
// misspelt property gives an invalid colour instead of an error.
QColor colorOf(QObject *object, const char *property = "color")
{
    return object->property(property).value<QColor>();
}

// "border" is a grouped property, an object of its own that holds width and color. The argument
// must have one, as the pointer is used without a check.
int borderWidth(QObject *rectangle)
{
    return rectangle->property("border").value<QObject *>()->property("width").toInt();
}

QColor borderColor(QObject *rectangle)
{
    return rectangle->property("border").value<QObject *>()->property("color").value<QColor>();
}

// Allows 2 steps per channel for rounding in rendering. Alpha is not compared.
bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
}

// Sum of the channel differences, for telling which of two colours a blended pixel is closer to.
// Between #B32F34 and #4d9adf it is 102 + 107 + 171 = 380.
int distance(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// In window coordinates, which is what the mouse functions expect.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

// The indicator buttons of a task row, each in a real scene: what they draw
// for the value they are given, and that a click only reports.
class TestTaskRowButtons : public QObject
{
    Q_OBJECT

private slots:
    void priorityCells_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<QByteArray>("size");
        QTest::addColumn<QString>("fills");   // top, middle, bottom: r(ed) o(range) g(reen) -(none)
        QTest::addColumn<QString>("borders"); // 1 bordered, 0 not
        // The rows fit three equal cells with two gaps of one pixel, the remainder dropped: a
        // height of 24 gives (24 - 2) / 3 = 7 and cells at 0, 8 and 16; 17 gives 5 and cells at 0,
        // 6 and 12.
        QTest::addColumn<QList<int>>("cellY");
        QTest::addColumn<int>("cellHeight");

        const QByteArray normal = "width: 21; height: 24";
        const QByteArray list = "width: 6; height: 20";
        const QByteArray map = "width: 6; height: 17";
        // At normal width each cell keeps its border, whether filled or not.
        QTest::newRow("0 normal") << 0 << normal << "---" << "111" << QList<int>{0, 8, 16} << 7;
        QTest::newRow("1 normal") << 1 << normal << "--g" << "111" << QList<int>{0, 8, 16} << 7;
        QTest::newRow("2 normal") << 2 << normal << "-oo" << "111" << QList<int>{0, 8, 16} << 7;
        QTest::newRow("3 normal") << 3 << normal << "rrr" << "111" << QList<int>{0, 8, 16} << 7;
        QTest::newRow("0 tiny list") << 0 << list << "---" << "111" << QList<int>{0, 7, 14} << 6;
        // In a narrow button a filled cell loses its border: priority 1 fills the bottom cell and
        // leaves borders on the upper two.
        QTest::newRow("1 tiny list") << 1 << list << "--g" << "110" << QList<int>{0, 7, 14} << 6;
        QTest::newRow("2 tiny list") << 2 << list << "-oo" << "100" << QList<int>{0, 7, 14} << 6;
        QTest::newRow("3 tiny map") << 3 << map << "rrr" << "000" << QList<int>{0, 6, 12} << 5;
        // Values outside 0 to 3 fill nothing, but the narrow borders still depend on them: 4 drops
        // all three, while -1 in the next row drops only the bottom one.
        QTest::newRow("4 tiny map") << 4 << map << "---" << "000" << QList<int>{0, 6, 12} << 5;
        QTest::newRow("-1 tiny map") << -1 << map << "---" << "110" << QList<int>{0, 6, 12} << 5;
        QTest::newRow("4 normal") << 4 << normal << "---" << "111" << QList<int>{0, 8, 16} << 7;
        // 12 wide at scale 2 is 6 unscaled, so the borders go as in the tiny rows. The gaps double
        // as well: 3 * 12 + 2 * 2 = 40.
        QTest::newRow("2 at scale 2") << 2 << QByteArray("pixelScaleFactor: 2; width: 12; height: 40") << "-oo" << "100"
                                      << QList<int>{0, 14, 28} << 12;
    }
    void priorityCells()
    {
        QFETCH(int, priority);
        QFETCH(QByteArray, size);
        QFETCH(QString, fills);
        QFETCH(QString, borders);
        QFETCH(QList<int>, cellY);
        QFETCH(int, cellHeight);

        ComponentHost host;
        QVERIFY(host.load("Window { width: 60; height: 60\n XAPriorityButton { objectName: \"button\"; " + size
                          + "; priority: " + QByteArray::number(priority) + " } }"));
        QQuickItem *button = host.item("button");
        QVERIFY(button);
        // Translates the letters used in the data rows. A dash stands for a fully transparent
        // fill, which is a valid colour and compares equal only to another transparent black.
        const QMap<QChar, QColor> colours = {{'r', QColor("#CB1C25")}, {'o', QColor("#F88021")},
                                             {'g', QColor("#3EAA09")}, {'-', QColor(Qt::transparent)}};
        const char *cells[] = {"cellTop", "cellMiddle", "cellBottom"};
        // The index runs over the cells from top to bottom and picks the matching letter, border
        // digit and position from the row.
        for (int i = 0; i < 3; ++i) {
            QQuickItem *cell = ComponentHost::part(button, cells[i]);
            QVERIFY(cell);
            QCOMPARE(colorOf(cell), colours.value(fills.at(i)));
            QCOMPARE(borderWidth(cell), borders.at(i) == '1' ? 1 : 0);
            QCOMPARE(int(cell->y()), cellY.at(i));
            QCOMPARE(int(cell->height()), cellHeight);
            // Cells span the whole width; only their heights are divided.
            QCOMPARE(cell->width(), button->width());
        }
        QVERIFY2(host.warnings.isEmpty(), qPrintable(host.warnings.join('\n')));
    }

    void deselectedPriorityIsTheBorderAtAlpha60_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("fill");
        // Alpha 60 is out of 255 and replaces the border's own alpha: the dark border is
        // #a2ffffff, with alpha 162, yet the fill is white at 60.
        QTest::newRow("light") << false << QColor(0xc0, 0xc0, 0xc0, 60);
        QTest::newRow("dark") << true << QColor(255, 255, 255, 60);
    }
    void deselectedPriorityIsTheBorderAtAlpha60()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, fill);
        ComponentHost host;
        // Priority 3 would fill all three cells red, so a cell that ignored the deselection would
        // show up.
        QVERIFY(host.load(QByteArray("Window { width: 60; height: 60\n XAPriorityButton { objectName: \"button\"; "
                                     "priority: 3; selected: false; darkBackgroundStyle: ")
                          + (dark ? "true" : "false") + " } }"));
        QQuickItem *button = host.item("button");
        for (const char *cell : {"cellTop", "cellMiddle", "cellBottom"})
            QCOMPARE(colorOf(ComponentHost::part(button, cell)), fill);
    }

    void priorityHoverIsUndoneBySelectionChange()
    {
        ComponentHost host;
        QQuickWindow *window = host.load("Window { width: 60; height: 60\n XAPriorityButton { objectName: \"button\"; "
                                         "priority: 1 } }");
        QVERIFY(window);
        QQuickItem *button = host.item("button");
        QTest::mouseMove(window, centreOf(button));
        // The hover colour arrives with the delivered pointer event, so it is waited for. The
        // checks after it do not wait, because a property change has to take effect at once.
        QTRY_COMPARE(colorOf(button, "emptyCellBorder"), QColor("#4d9adf"));
        // The pointer has not left the button. The selection change alone must take the hover
        // colour away, and the dark style must then set its own resting border.
        button->setProperty("selected", false);
        QCOMPARE(colorOf(button, "emptyCellBorder"), QColor("#c0c0c0"));
        button->setProperty("darkBackgroundStyle", true);
        QCOMPARE(colorOf(button, "emptyCellBorder"), QColor("#a2ffffff"));
    }

    void clickOnlyReports_data()
    {
        // The component text is left open, without its closing brace, so that the test can add the
        // name and position that are common to all rows.
        QTest::addColumn<QByteArray>("component");
        QTest::addColumn<QByteArray>("valueProperty");
        // The property that shows whether the button looks hovered. It is empty for the progress
        // button, which skips that check.
        QTest::addColumn<QByteArray>("borderProperty");
        QTest::newRow("checkbox") << QByteArray("XACheckboxButton { isChecked: true") << QByteArray("isChecked")
                                  << QByteArray("emptyCellBorder");
        QTest::newRow("unticked checkbox") << QByteArray("XACheckboxButton { isChecked: false")
                                           << QByteArray("isChecked") << QByteArray("emptyCellBorder");
        QTest::newRow("priority") << QByteArray("XAPriorityButton { priority: 2") << QByteArray("priority")
                                  << QByteArray("emptyCellBorder");
        QTest::newRow("flag") << QByteArray("XAFlagButton { isFlagged: true") << QByteArray("isFlagged")
                              << QByteArray("isHovering");
        // The note button is given no value of its own in this row, so its normal border colour
        // serves as the property that a click must not change.
        QTest::newRow("note") << QByteArray("XANoteButton { cellBorderNormal: \"#6D7783\"") << QByteArray("cellBorderNormal")
                              << QByteArray("currentCellBorderColor");
        QTest::newRow("progress") << QByteArray("XAProgressButton { progress: 40") << QByteArray("progress")
                                  << QByteArray();
    }
    void clickOnlyReports()
    {
        QFETCH(QByteArray, component);
        QFETCH(QByteArray, valueProperty);
        QFETCH(QByteArray, borderProperty);
        ComponentHost host;
        QQuickWindow *window = host.load("Window { width: 80; height: 80\n" + component
                                         + "; objectName: \"button\"; x: 10; y: 10 } }");
        QVERIFY(window);
        QQuickItem *button = host.item("button");
        const QVariant before = button->property(valueProperty);
        // Read before the pointer enters, so it holds the look without hover.
        const QVariant restingLook = borderProperty.isEmpty() ? QVariant() : button->property(borderProperty);
        QSignalSpy clicked(button, SIGNAL(clicked()));

        // The hover comes first on purpose: the click then has a hovered look to undo.
        QTest::mouseMove(window, centreOf(button));
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(clicked.count(), 1);
        // The button does not toggle itself. A checkbox given isChecked: true still has it after
        // the click, and changing it is left to whoever receives the signal.
        QCOMPARE(button->property(valueProperty), before);
        // Back in the resting look although the pointer is still over it.
        if (!borderProperty.isEmpty())
            QCOMPARE(button->property(borderProperty), restingLook);

        QTest::mouseClick(window, Qt::RightButton, {}, centreOf(button));
        // Still 1: the right button adds no report.
        QCOMPARE(clicked.count(), 1);
    }

    void flagPixels_data()
    {
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<bool>("hover");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("outline");
        // Without hover the outline has the colour of the fill, so the edge check has to treat
        // those rows differently.
        QTest::newRow("unflagged") << false << false << QColor("#C7C7CC") << QColor("#C7C7CC");
        QTest::newRow("flagged") << true << false << QColor("#B32F34") << QColor("#B32F34");
        QTest::newRow("flagged under the pointer") << true << true << QColor("#B32F34") << QColor("#4d9adf");
        QTest::newRow("unflagged under the pointer") << false << true << QColor("#C7C7CC") << QColor("#4d9adf");
    }
    void flagPixels()
    {
        QFETCH(bool, flagged);
        QFETCH(bool, hover);
        QFETCH(QColor, fill);
        QFETCH(QColor, outline);
        ComponentHost host;
        QQuickWindow *window = host.load("Window { width: 60; height: 60; color: \"black\"\n"
                                         "XAFlagButton { objectName: \"button\"; x: 10; y: 10; width: 18; height: 30 } }");
        QVERIFY(window);
        QQuickItem *button = host.item("button");
        button->setProperty("isFlagged", flagged);
        // A move to where the pointer already is would not be delivered.
        QTest::mouseMove(window, QPoint(50, 50));
        // (19, 15) is the point (9, 5) of the button placed at (10, 10): on the middle column and
        // well above the notch.
        if (hover)
            QTest::mouseMove(window, QPoint(19, 15));
        QTRY_COMPARE(button->property("isHovering").toBool(), hover);

        // half = 9, notch apex at y 21 of 30: inside the ribbon, in the notch, outside.
        QImage image;
        // The hover change may not be drawn yet, so the window is grabbed again until the pixel
        // fits. The assignment inside the condition leaves the last grab in image for the checks
        // below. Pixel (19, 20) is (9, 10) within the button.
        QTRY_VERIFY(near((image = host.grab()).pixelColor(19, 20), fill));
        QVERIFY(near(image.pixelColor(12, 30), fill));           // left leg, beside the notch
        // Button point (9, 26) lies below the notch apex at 21, so the black window shows through.
        QVERIFY(near(image.pixelColor(19, 36), QColor("black"))); // cut out by the notch
        QVERIFY(near(image.pixelColor(40, 20), QColor("black"))); // beside the button
        // The outline runs along the edges: the edge pixels lean to its colour.
        for (const QPoint &edge : {QPoint(10, 20), QPoint(19, 10)}) {
            // An edge pixel can be a blend of outline, fill and background, so no exact colour is
            // asked for. Under the pointer it only has to be closer to the outline colour than the
            // plain fill is, which is less than 380 for the flagged button.
            const QColor pixel = image.pixelColor(edge);
            if (outline == fill)
                QVERIFY(near(pixel, fill));
            else
                QVERIFY(distance(pixel, outline) < distance(fill, outline));
        }
    }

    void progressFill_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("filled");
        QTest::newRow("12 at 0") << 12 << 0 << 0;
        QTest::newRow("12 at 50") << 12 << 50 << 6;
        // The filled width is rounded down: 12 * 99 / 100 = 11.88 gives 11, so the bar looks full
        // only at 100.
        QTest::newRow("12 at 99") << 12 << 99 << 11;
        QTest::newRow("12 at 100") << 12 << 100 << 12;
        // An odd width at 100 must reach the last pixel, from x 10 to x 38.
        QTest::newRow("29 at 100") << 29 << 100 << 29;
    }
    void progressFill()
    {
        QFETCH(int, width);
        QFETCH(int, progress);
        QFETCH(int, filled);
        ComponentHost host;
        // The border is made transparent so that its pixels cannot be counted as fill.
        QQuickWindow *window = host.load("Window { width: 60; height: 30; color: \"black\"\n"
                                         "XAProgressButton { objectName: \"button\"; x: 10; y: 10; height: 5; width: "
                                         + QByteArray::number(width) + "; progress: " + QByteArray::number(progress)
                                         + "; emptyCellBorder: \"transparent\" } }");
        QVERIFY(window);
        const QImage image = host.grab();
        int count = 0;
        // Row 12 runs through the button, which covers rows 10 to 14. The whole window width is
        // scanned, so a fill that ran past the button would be counted too.
        for (int x = 0; x < 60; ++x)
            count += image.pixelColor(x, 12) == QColor("#c0c0c0") ? 1 : 0;
        QCOMPARE(count, filled);
        // The count alone would not show where the fill lies; this pins its start to the left
        // edge.
        if (filled > 0)
            QCOMPARE(image.pixelColor(10, 12), QColor("#c0c0c0"));
    }

    void checkboxTickOverhangsTheFrame_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("tick");
        QTest::addColumn<QString>("source");
        // The tick is 25 wide over a 22-pixel frame and so stands out by 3. The button's own size
        // includes that overhang.
        QTest::newRow("normal") << QByteArray("") << QSize(25, 22) << QSize(22, 22) << QSize(25, 22)
                                << "pics/ActionCheckboxTaskOn25.png";
        // The small control has no overhang: button, frame and tick are all 14 by 14.
        QTest::newRow("small") << QByteArray("isSmallControl: true") << QSize(14, 14) << QSize(14, 14) << QSize(14, 14)
                               << "pics/ActionCheckboxTaskOn25.png";
        QTest::newRow("normal at 2") << QByteArray("pixelScaleFactor: 2") << QSize(50, 44) << QSize(44, 44)
                                     << QSize(50, 44) << "pics/ActionCheckboxTaskOn25@2x.png";
        // 14 * 1.5 = 21. The plain picture is still used at this scale; the "@2x" one is expected
        // at 2.
        QTest::newRow("small at 1.5") << QByteArray("pixelScaleFactor: 1.5; isSmallControl: true") << QSize(21, 21)
                                      << QSize(21, 21) << QSize(21, 21) << "pics/ActionCheckboxTaskOn25.png";
    }
    void checkboxTickOverhangsTheFrame()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QSize, size);
        QFETCH(QSize, frame);
        QFETCH(QSize, tick);
        QFETCH(QString, source);
        ComponentHost host;
        // Empty settings leave just a trailing semicolon, which QML accepts.
        QVERIFY(host.load("Window { width: 80; height: 80\n XACheckboxButton { objectName: \"button\"; isChecked: true; "
                          + settings + " } }"));
        QQuickItem *button = host.item("button");
        QCOMPARE(button->size().toSize(), size);
        QQuickItem *cellFrame = ComponentHost::part(button, "cellFrame");
        QQuickItem *image = ComponentHost::part(button, "itemCompletedImage");
        QCOMPARE(cellFrame->size().toSize(), frame);
        QCOMPARE(image->size().toSize(), tick);
        QVERIFY(image->isVisible());
        QVERIFY(image->property("source").toUrl().toString().endsWith(source));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready: the picture is in the resources
        // Unticking must hide the tick and also clear its source, both at once and without waiting
        // for the event loop.
        button->setProperty("isChecked", false);
        QVERIFY(!image->isVisible());
        QVERIFY(image->property("source").toUrl().isEmpty());
    }

    void noteLines()
    {
        ComponentHost host;
        // The button covers rows 10 to 17 and columns 10 to 21 of a black window, so any pixel in
        // the line colour belongs to it.
        QVERIFY(host.load("Window { width: 40; height: 40; color: \"black\"\n"
                          "XANoteButton { x: 10; y: 10; width: 12; height: 8 } }"));
        const QImage image = host.grab();
        const QColor line("#6D7783");
        for (int y = 10; y < 18; ++y) {
            int width = 0;
            // Counts exact matches only: a line blurred across two rows would give 0 instead of
            // its width.
            for (int x = 0; x < 40; ++x)
                width += image.pixelColor(x, y) == line ? 1 : 0;
            // Lines lie on every second row: 10, 12 and 14 are 12 pixels wide, row 16 is the
            // shorter last line with 9, and the odd offsets between them stay empty.
            const int expected = (y - 10) % 2 != 0 ? 0 : y == 16 ? 9 : 12;
            QCOMPARE(width, expected);
        }
    }
};

QUORVANE_TEST_MAIN(TestTaskRowButtons)
#include "tst_taskrowbuttons.moc"
