/*
 * Loads QML controls into a real window and checks their geometry, what they show, and which
 * signals follow a press, a drag, a wheel turn or a value set by the host. The layout tests load a
 * control with loadField() and compare its parts with worked-out pixel positions.
 * selectionProtocol() runs one routine over three different fields: a DetailField tells it which
 * type to load, which property holds the value, how the parts are named and how to recognise a
 * mark. init() must have created the host before a load, and the items found in a scene are used
 * only until cleanup() resets that host.
 */
#include "aiactionmapwidget.h"
#include "componenthost.h"
#include "testenvironment.h"

#include <QSignalSpy>

namespace {
const QByteArray TabIcon = "qrc:/QMLUI/Map/pics/CheckBox2DarkChecked16px.png";
// The icon keeps this width at scale 2 as well; only the gap beside it grows.
constexpr int TabIconSize = 16;
// Parts are numbered from 0, so -1 cannot be mistaken for one.
constexpr int NoClick = -1;

QPoint centreOf(QQuickItem *item)
{
    // Qt Test takes mouse positions in whole window pixels, which are the scene's coordinates, so
    // the centre is mapped to the scene and rounded.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

qreal xIn(QQuickItem *item, QQuickItem *ancestor)
{
    // Goes through whatever items lie between the two, so the expected positions do not depend on
    // how deeply a part is nested.
    return item->mapToItem(ancestor, QPointF(0, 0)).x();
}

QByteArray scaleText(qreal scale)
{
    // Gives "1" for 1.0 and "2" for 2.0, always with a point as decimal separator, so the result
    // can be pasted into QML source.
    return QByteArray::number(scale);
}

// The three detail fields, each with what the protocol reads of it.
struct DetailField
{
    QByteArray type;
    // Used twice: written into the QML source for the initial value, and passed to setProperty()
    // when the host sets a new one.
    QByteArray valueProperty;
    // A part's objectName is this prefix followed by its index from 0, as in "segment2" or "tab5".
    const char *partPrefix;
    // Valid values run from 0 to parts - 1; the protocol rows also try -1 and parts itself.
    int parts;
    // Whether a segment or square of the field shows the mark.
    bool (*marks)(QQuickItem *part, QQuickItem *field);
};

// The lambdas here and below capture nothing, so they convert to the plain function pointer in
// DetailField.
const DetailField Priority{"AIActionDetailsPriorityInput", "itemPriority", "segment", 4,
                           [](QQuickItem *part, QQuickItem *) {
                               // The mark is a property of the button, which has to be the
                               // segment's first child. The field itself is not needed, so its
                               // parameter has no name.
                               return part->childItems().value(0)->property("selected").toBool();
                           }};
const DetailField AIDType{"AIActionDetailsAIDInput", "itemAIDType", "segment", 3,
                          [](QQuickItem *part, QQuickItem *field) {
                              // An AID segment has no flag to read: it is marked when its own
                              // colour equals the field's colour for a selection.
                              return part->property("color") == field->property("selectedColor");
                          }};
const DetailField ColorMarker{"AIActionDetailsColorInput", "itemColor", "tab", 8,
                              [](QQuickItem *part, QQuickItem *field) {
                                  // border is a grouped QML property, reachable from C++ only as a
                                  // QObject with properties of its own. A square is marked when
                                  // that border has the field's marker colour.
                                  QObject *border = ComponentHost::part(part, "selectionPanelColorBlock")
                                                        ->property("border").value<QObject *>();
                                  return border->property("color") == field->property("tabPanelMarkerColor");
                              }};

const DetailField &fieldNamed(const QString &name)
{
    // Any name other than "priority" and "AID" selects the colour field, so a misspelt name in a
    // data row would test colours.
    return name == QLatin1String("priority") ? Priority : name == QLatin1String("AID") ? AIDType : ColorMarker;
}
} // namespace

// The inspector's detail fields, tab button and row mouse area in a real
// scene, calling the real task view controller: their layouts, and that they
// only report what the user chose.
class TestInspectorControls : public QObject
{
    Q_OBJECT

private slots:
    void prioritySegments_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("parentWidth");
        QTest::addColumn<int>("segmentWidth");
        QTest::addColumn<int>("buttonSize");
        QTest::addColumn<QList<qreal>>("buttonX");
        // Four segments share the width: 200 / 4 = 50, and a 24 pixel button in 50 starts at (50 -
        // 24) / 2 = 13. The later buttons follow in steps of 50.
        QTest::newRow("200 at scale 1") << 1.0 << 200 << 50 << 24 << QList<qreal>{13, 63, 113, 163};
        // Centred on whole pixels: a half pixel rounds up.
        QTest::newRow("301 at scale 1") << 1.0 << 301 << 75 << 24 << QList<qreal>{26, 101, 176, 251};
        // The button doubles with the scale but the segment does not: (50 - 48) / 2 = 1. At 301
        // wide the segments are 75, and (75 - 48) / 2 = 13.5 becomes 14.
        QTest::newRow("200 at scale 2") << 2.0 << 200 << 50 << 48 << QList<qreal>{1, 51, 101, 151};
        QTest::newRow("301 at scale 2") << 2.0 << 301 << 75 << 48 << QList<qreal>{14, 89, 164, 239};
    }
    void prioritySegments()
    {
        QFETCH(qreal, scale);
        QFETCH(int, parentWidth);
        QFETCH(int, segmentWidth);
        QFETCH(int, buttonSize);
        QFETCH(QList<qreal>, buttonX);
        // The field gets its width from anchors to a parent of the tested width, not from a width
        // of its own.
        QQuickItem *field = loadField("Item { width: " + QByteArray::number(parentWidth) + "; height: 60\n"
                                      "AIActionDetailsPriorityInput { objectName: \"field\"; anchors.left: parent.left; "
                                      "anchors.right: parent.right; height: 60; pixelScaleFactor: "
                                      + scaleText(scale) + " } }");
        QVERIFY(field);
        for (int k = 0; k < Priority.parts; ++k) {
            QQuickItem *segment = descendantNamed(field, QStringLiteral("segment%1").arg(k));
            QVERIFY(segment);
            QCOMPARE(int(segment->width()), segmentWidth);
            // Segments start on whole multiples of the rounded-down width. At 301 wide the last
            // one ends at 4 * 75 = 300, which leaves one pixel uncovered.
            QCOMPARE(xIn(segment, field), qreal(k * segmentWidth));
            QQuickItem *button = segment->childItems().value(0);
            QVERIFY(button);
            // The index in the segment's name and the priority its button stands for must agree,
            // since selectionProtocol() finds the part to click by that index.
            QCOMPARE(button->property("priority").toInt(), k);
            QCOMPARE(int(button->width()), buttonSize);
            QCOMPARE(int(button->height()), buttonSize);
            QCOMPARE(xIn(button, field), buttonX.at(k));
            // The button is a direct child of the segment, so its y is already in the segment's
            // coordinates and needs no mapping.
            QCOMPARE(button->y() + button->height() / 2, segment->height() / 2);
        }
    }

    void aidSegments_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("segmentX");
        QTest::addColumn<QList<int>>("segmentWidths");
        // The last segment takes what the division leaves over: 100 / 3 gives 33, so the third one
        // is 100 - 66 = 34 wide and the row ends exactly at the field's edge.
        QTest::newRow("100") << 100 << QList<int>{0, 33, 66} << QList<int>{33, 33, 34};
        QTest::newRow("301") << 301 << QList<int>{0, 100, 200} << QList<int>{100, 100, 101};
    }
    void aidSegments()
    {
        QFETCH(int, width);
        QFETCH(QList<int>, segmentX);
        QFETCH(QList<int>, segmentWidths);
        QQuickItem *field = loadField("AIActionDetailsAIDInput { objectName: \"field\"; width: "
                                      + QByteArray::number(width) + "; height: 36 }");
        QVERIFY(field);
        const QStringList labels{QStringLiteral("Action"), QStringLiteral("Information"), QStringLiteral("Decision")};
        for (int k = 0; k < AIDType.parts; ++k) {
            QQuickItem *segment = descendantNamed(field, QStringLiteral("segment%1").arg(k));
            QVERIFY(segment);
            QCOMPARE(int(xIn(segment, field)), segmentX.at(k));
            QCOMPARE(int(segment->width()), segmentWidths.at(k));
            QCOMPARE(segment->height(), field->height());
            // The label has to stay the segment's first child for this lookup to find it.
            QCOMPARE(segment->childItems().value(0)->property("text").toString(), labels.at(k));
        }
    }

    void colorSquares_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("squareSize");
        QTest::addColumn<QList<int>>("squareX");
        // Eight squares of 21 take 168 pixels, so the row starts at (300 - 168) / 2 = 66. The step
        // of 23 is a square plus a gap of 2. At scale 2 these double: 42, 132 and 46.
        QTest::newRow("300 at scale 1") << 1.0 << 300 << 21 << QList<int>{66, 89, 112, 135, 158, 181, 204, 227};
        QTest::newRow("600 at scale 2") << 2.0 << 600 << 42 << QList<int>{132, 178, 224, 270, 316, 362, 408, 454};
    }
    void colorSquares()
    {
        QFETCH(qreal, scale);
        QFETCH(int, width);
        QFETCH(int, squareSize);
        QFETCH(QList<int>, squareX);
        QQuickItem *field = loadField("AIActionDetailsColorInput { objectName: \"field\"; width: "
                                      + QByteArray::number(width) + "; height: 50; pixelScaleFactor: "
                                      + scaleText(scale) + " }");
        QVERIFY(field);
        // The position in this list is the colour's number: tab 0 is white, and the same index is
        // what the field reports when that square is pressed.
        const QStringList colours{"white", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"};
        for (int k = 0; k < ColorMarker.parts; ++k) {
            QQuickItem *tab = descendantNamed(field, QStringLiteral("tab%1").arg(k));
            QVERIFY(tab);
            QCOMPARE(int(xIn(tab, field)), squareX.at(k));
            QCOMPARE(int(tab->width()), squareSize);
            QCOMPARE(int(tab->height()), squareSize);
            // Compared as QColor, so a name and its hexadecimal form count as the same colour.
            QCOMPARE(tab->property("colorBlockColor").value<QColor>(), QColor(colours.at(k)));
            // The squares are not scaled: their border stays 2 pixels wide.
            QQuickItem *square = ComponentHost::part(tab, "selectionPanelColorBlock");
            QCOMPARE(square->property("border").value<QObject *>()->property("width").toInt(), 2);
        }
        // Eight squares centred without their gaps: the row's middle lies 7 pixels (scaled) right of centre.
        const qreal rowEnd = squareX.last() + squareSize;
        // With 300 at scale 1 the row runs from 66 to 227 + 21 = 248, and its middle is 157 = 150
        // + 7. The widths are even, so halving them as integers loses nothing.
        QCOMPARE((squareX.first() + rowEnd) / 2, width / 2 + 7 * scale);
    }

    void tabContent_data()
    {
        QTest::addColumn<QByteArray>("properties");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<bool>("iconShown");
        QTest::addColumn<bool>("titleShown");
        QTest::addColumn<bool>("squareShown");
        // The title's width depends on the font in use, so a row gives only the fixed part: 16 +
        // 10 = 26 for icon and gap, or 16 + 20 = 36 at scale 2. tabContent() adds the measured
        // title where plusTitle is set.
        QTest::addColumn<int>("width");        // of the content, apart from the title
        QTest::addColumn<bool>("plusTitle");   // the title's width adds to it
        const QByteArray icon = "icon: \"" + TabIcon + "\"; ";
        QTest::newRow("text only") << QByteArray("text: \"Task\"") << 1.0 << false << true << false << 0 << true;
        QTest::newRow("icon and title") << icon + "text: \"Task\"" << 1.0 << true << true << false
                                        << TabIconSize + 10 << true;
        QTest::newRow("icon and title at scale 2") << icon + "text: \"Task\"; pixelScaleFactor: 2" << 2.0 << true
                                                   << true << false << TabIconSize + 20 << true;
        QTest::newRow("icon only") << icon + "text: \"Task\"; textVisible: false" << 1.0 << true << false << false
                                   << TabIconSize << false;
        // The tab is wider than its square, so this row shows that the content keeps the square's
        // 21 pixels and does not fill the 80.
        QTest::newRow("colour block") << QByteArray("displayAsColorBlock: true; width: 80; height: 21") << 1.0 << false
                                      << false << true << 21 << false;
        // No size is given here, so the expected height of 42 has to come from the tab itself.
        QTest::newRow("colour block at scale 2") << QByteArray("displayAsColorBlock: true; pixelScaleFactor: 2") << 2.0
                                                 << false << false << true << 42 << false;
    }
    void tabContent()
    {
        QFETCH(QByteArray, properties);
        QFETCH(qreal, scale);
        QFETCH(bool, iconShown);
        QFETCH(bool, titleShown);
        QFETCH(bool, squareShown);
        QFETCH(int, width);
        QFETCH(bool, plusTitle);
        // The tab is selected in these rows, otherwise a hidden bar would not tell the two modes
        // apart.
        QQuickItem *tab = loadField("AIInspectorTabPanelTab { objectName: \"field\"; isSelected: true; " + properties
                                    + " }");
        QVERIFY(tab);
        QCOMPARE(tab->height(), 21 * scale);
        QQuickItem *content = ComponentHost::part(tab, "selectionPanelContent");
        QQuickItem *icon = ComponentHost::part(tab, "selectionPanelIcon");
        QQuickItem *title = ComponentHost::part(tab, "selectionPanelTitle");
        QQuickItem *square = ComponentHost::part(tab, "selectionPanelColorBlock");
        QQuickItem *bar = ComponentHost::part(tab, "selectionPanelBottomLine");
        // isVisible() is the effective state: an item under a hidden parent counts as hidden even
        // if its own flag is set.
        QCOMPARE(icon->isVisible(), iconShown);
        QCOMPARE(title->isVisible(), titleShown);
        QCOMPARE(square->isVisible(), squareShown);
        // The selection shows as the bar below a title, as the border of a square.
        QCOMPARE(bar->isVisible(), !squareShown);
        QCOMPARE(int(bar->height()), int(3 * scale));
        const qreal contentWidth = width + (plusTitle ? title->width() : 0);
        QCOMPARE(content->width(), contentWidth);
        QCOMPARE(content->height(), tab->height());
        // The content is centred without rounding: a square of 21 in a tab of 80 starts at 29.5.
        QCOMPARE(content->x(), (tab->width() - contentWidth) / 2);
        if (iconShown)
            QCOMPARE(int(icon->width()), TabIconSize);
        if (titleShown) {
            // Without an icon the title starts at 0, with no gap kept for it. With one at scale 2
            // it starts at 16 + 20 = 36.
            QCOMPARE(title->x(), iconShown ? TabIconSize + 10 * scale : 0);
            const QFont font = title->property("font").value<QFont>();
            // family() gives the family that was asked for, not the one the system found, so this
            // holds even where the font is not installed.
            QCOMPARE(font.family(), QStringLiteral("Open Sans SemiBold"));
            QCOMPARE(font.pixelSize(), int(12 * scale));
        }
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
    }

    void tabSelectionInSquareModeIsTheBorder()
    {
        QQuickItem *tab = loadField("AIInspectorTabPanelTab { objectName: \"field\"; displayAsColorBlock: true; "
                                    "colorBlockBorder: \"transparent\"; colorBlockSelectedBorder: \"#639fff\" }");
        QVERIFY(tab);
        QQuickItem *square = ComponentHost::part(tab, "selectionPanelColorBlock");
        // The border object is fetched once and read again after the change, so both colours come
        // from the same live object.
        QObject *border = square->property("border").value<QObject *>();
        QCOMPARE(border->property("color").value<QColor>(), QColor(Qt::transparent));
        tab->setProperty("isSelected", true);
        QCOMPARE(border->property("color").value<QColor>(), QColor("#639fff"));
        QVERIFY(!ComponentHost::part(tab, "selectionPanelBottomLine")->isVisible());
        // Expected from the controller that the scene also uses, so a change of the radius there
        // needs no change here.
        QCOMPARE(square->property("radius").toInt(), m_controller.pickerButtonRadius());
    }

    // Switching back to icon-and-title mode shows the title again, whatever the host hid.
    void tabModeSwitchAppliesItsVisibilities()
    {
        QQuickItem *tab = loadField("AIInspectorTabPanelTab { objectName: \"field\"; text: \"List\"; icon: \"" + TabIcon
                                    + "\"; textVisible: false }");
        QVERIFY(tab);
        QQuickItem *icon = ComponentHost::part(tab, "selectionPanelIcon");
        QQuickItem *title = ComponentHost::part(tab, "selectionPanelTitle");
        QVERIFY(!title->isVisible());
        // Square mode hides the icon as well as the title, so both have to come back on the way
        // out.
        tab->setProperty("displayAsColorBlock", true);
        QVERIFY(!title->isVisible());
        QVERIFY(!icon->isVisible());
        tab->setProperty("displayAsColorBlock", false);
        QVERIFY(title->isVisible());
        QVERIFY(icon->isVisible());
        // The title counts in the width again: 16 + 10 plus its own width, although textVisible
        // was set to false at load.
        QCOMPARE(ComponentHost::part(tab, "selectionPanelContent")->width(), TabIconSize + 10 + title->width());
    }

    // The press itself reports, also on the selected tab and when dragged off.
    void tabReportsThePress()
    {
        QQuickItem *tab = loadField("AIInspectorTabPanelTab { objectName: \"field\"; isSelected: true; "
                                    "displayAsColorBlock: true }");
        QVERIFY(tab);
        QSignalSpy triggered(tab, SIGNAL(triggered()));
        QTest::mousePress(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(tab));
        // Checked before the release, which proves that the press alone is enough. The same count
        // afterwards shows that the release adds no second report.
        QCOMPARE(triggered.size(), 1);
        QTest::mouseRelease(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(tab) + QPoint(200, 0));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(tab->property("isSelected").toBool(), true);
    }

    void selectionProtocol_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("initial");
        // A value the host assigns after the load; an invalid QVariant means that it assigns none.
        QTest::addColumn<QVariant>("hostSets");
        QTest::addColumn<int>("click");
        QTest::addColumn<QList<int>>("emitted");
        // The indexes of the parts that show the mark at the end. An empty list means that no part
        // is marked.
        QTest::addColumn<QList<int>>("marked");
        const QVariant none;
        const QList<int> nothing;
        // Segments are 0 to 3, so 4 is the first value past the end. It is neither moved into
        // range nor reported, and the old mark on 0 disappears.
        QTest::newRow("priority above range") << "priority" << true << 0 << QVariant(4) << NoClick << nothing << nothing;
        QTest::newRow("priority below range") << "priority" << true << 0 << QVariant(-1) << NoClick << nothing
                                              << nothing;
        QTest::newRow("AID above range") << "AID" << true << 0 << QVariant(3) << NoClick << nothing << nothing;
        QTest::newRow("AID below range") << "AID" << true << 1 << QVariant(-1) << NoClick << nothing << nothing;
        // The colour field reports a change of its value whoever made it, so even 8, one past the
        // last square, is emitted while nothing is marked.
        QTest::newRow("colour above range") << "colour" << true << 0 << QVariant(8) << NoClick << QList<int>{8}
                                            << nothing;
        QTest::newRow("colour below range") << "colour" << true << 2 << QVariant(-1) << NoClick << QList<int>{-1}
                                            << nothing;
        QTest::newRow("priority marked re-emits") << "priority" << true << 2 << none << 2 << QList<int>{2}
                                                  << QList<int>{2};
        // A press on segment 0 reports 0, but the mark stays on 2: the priority field does not
        // change its own value and waits for the host to set it.
        QTest::newRow("priority mark waits for the host") << "priority" << true << 2 << none << 0 << QList<int>{0}
                                                          << QList<int>{2};
        QTest::newRow("AID marked re-emits") << "AID" << true << 1 << none << 1 << QList<int>{1} << QList<int>{1};
        QTest::newRow("AID mark waits for the host") << "AID" << true << 1 << none << 2 << QList<int>{2}
                                                     << QList<int>{1};
        // The press gives the value it already has, so there is no change to report. Priority and
        // AID differ: they emit again for the marked part.
        QTest::newRow("colour marked is silent") << "colour" << true << 3 << none << 3 << nothing << QList<int>{3};
        // The colour field sets its own value, so the mark moves to 5 with no host taking part.
        QTest::newRow("colour press moves the mark") << "colour" << true << 3 << none << 5 << QList<int>{5}
                                                     << QList<int>{5};
        QTest::newRow("colour white square") << "colour" << true << 6 << none << 0 << QList<int>{0} << QList<int>{0};
        QTest::newRow("colour set by the host") << "colour" << true << 0 << QVariant(4) << NoClick << QList<int>{4}
                                                << QList<int>{4};
        // Assigning 4 over 4 is no change and emits nothing, so a host that feeds a reported
        // colour back does not start a loop.
        QTest::newRow("colour set again by the host") << "colour" << true << 4 << QVariant(4) << NoClick << nothing
                                                      << QList<int>{4};
        // For priority and AID only a press emits; a value from the host just moves the mark.
        QTest::newRow("priority host sets") << "priority" << true << 0 << QVariant(3) << NoClick << nothing
                                            << QList<int>{3};
        QTest::newRow("AID host sets") << "AID" << true << 0 << QVariant(2) << NoClick << nothing << QList<int>{2};
        QTest::newRow("priority read-only is silent") << "priority" << false << 1 << none << 3 << nothing
                                                      << QList<int>{1};
        QTest::newRow("priority read-only follows the host") << "priority" << false << 1 << QVariant(0) << NoClick
                                                             << nothing << QList<int>{0};
        QTest::newRow("colour read-only is silent") << "colour" << false << 1 << none << 6 << nothing << QList<int>{1};
        // Being read-only stops presses on the colour field, not reports: a value set by the host
        // still changes it and is emitted.
        QTest::newRow("colour read-only reports the host") << "colour" << false << 1 << QVariant(6) << NoClick
                                                           << QList<int>{6} << QList<int>{6};
        // The AID field emits for a press even when isEditable is false, unlike the other two. The
        // mark stays on 0, as no host sets the new value.
        QTest::newRow("AID read-only still reports") << "AID" << false << 0 << none << 2 << QList<int>{2}
                                                     << QList<int>{0};
    }
    void selectionProtocol()
    {
        QFETCH(QString, field);
        QFETCH(bool, editable);
        QFETCH(int, initial);
        QFETCH(QVariant, hostSets);
        QFETCH(int, click);
        QFETCH(QList<int>, emitted);
        QFETCH(QList<int>, marked);
        const DetailField &shape = fieldNamed(field);
        QQuickItem *control = loadField(shape.type + " { objectName: \"field\"; width: 300; height: 36; isEditable: "
                                        + (editable ? "true" : "false") + "; " + shape.valueProperty + ": "
                                        + QByteArray::number(initial) + " }");
        QVERIFY(control);
        // The spy starts after the load, so signals sent while the initial value was set are not
        // counted.
        QSignalSpy triggered(control, SIGNAL(triggered(int)));
        // An invalid QVariant marks a row without a host value. No row has both a host value and a
        // click, so the order of these two steps decides nothing.
        if (hostSets.isValid())
            QVERIFY(control->setProperty(shape.valueProperty, hostSets));
        if (click != NoClick) {
            // Prefix and number make the objectName, for example "tab" and 5 for the square
            // "tab5".
            QQuickItem *part = descendantNamed(control, QString::fromLatin1(shape.partPrefix) + QString::number(click));
            QVERIFY(part);
            QTest::mouseClick(m_host->window, Qt::LeftButton, Qt::NoModifier, centreOf(part));
        }
        QList<int> reported;
        for (const QList<QVariant> &arguments : triggered)
            reported << arguments.at(0).toInt();
        // Comparing whole lists also catches a value that is emitted twice.
        QCOMPARE(reported, emitted);
        QCOMPARE(markedParts(control, shape), marked);
    }

    void rowAreaDrags_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QList<int>>("moves"); // horizontal distances from the press, in order
        QTest::addColumn<int>("swipes");
        // A drag must go more than 32 pixels times the scale from the press: 32 is not enough, 33
        // is, and at scale 2 the limit is 64.
        QTest::newRow("32 at scale 1") << 1.0 << QList<int>{16, 32} << 0;
        QTest::newRow("33 at scale 1") << 1.0 << QList<int>{16, 33} << 1;
        // The distance counts without its sign, so a drag of 40 to the left emits swipedRight as
        // well.
        QTest::newRow("leftward") << 1.0 << QList<int>{-20, -40} << 1;
        // Distances are measured from the press, not from the previous move. 40, 50 and 60 all
        // exceed 32, so each move emits once more, although the last two are steps of only 10.
        QTest::newRow("one per move") << 1.0 << QList<int>{40, 50, 60} << 3;
        QTest::newRow("64 at scale 2") << 2.0 << QList<int>{32, 64} << 0;
        QTest::newRow("65 at scale 2") << 2.0 << QList<int>{32, 65} << 1;
    }
    void rowAreaDrags()
    {
        QFETCH(qreal, scale);
        QFETCH(QList<int>, moves);
        QFETCH(int, swipes);
        QQuickItem *area = loadRowAreaInScrollView(scale);
        QVERIFY(area);
        QSignalSpy swiped(area, SIGNAL(swipedRight()));
        const QPoint press(150, 100);
        QTest::mousePress(m_host->window, Qt::LeftButton, Qt::NoModifier, press);
        for (int distance : moves)
            QTest::mouseMove(m_host->window, press + QPoint(distance, 0));
        // Released where the last move ended, so the release brings no new distance. The expected
        // counts have no extra swipe for it.
        QTest::mouseRelease(m_host->window, Qt::LeftButton, Qt::NoModifier, press + QPoint(moves.last(), 0));
        QCOMPARE(swiped.size(), swipes);
        // The view has not scrolled, so the area's coordinates are those of the window and the
        // origin equals the press. It must not follow the moves.
        QCOMPARE(area->property("origin").toPointF(), QPointF(press));
    }

    void rowAreaWheel_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<int>("swipes");
        QTest::addColumn<bool>("scrolls");
        // Angle deltas are in eighths of a degree, with 120 for a usual wheel notch. 16 to the
        // right is the least that swipes; 15 goes on to the view and scrolls it.
        QTest::newRow("sideways 15") << QPoint(15, 0) << 0 << true;
        // A turn is used once: the one that swipes must not reach the view, so the position stays
        // where it was.
        QTest::newRow("sideways 16") << QPoint(16, 0) << 1 << false;
        // The wheel has a direction, unlike the drag: a negative delta does not swipe, however
        // large, and scrolls the view.
        QTest::newRow("sideways negative") << QPoint(-120, 0) << 0 << true;
        QTest::newRow("vertical") << QPoint(0, -120) << 0 << true;
    }
    void rowAreaWheel()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(int, swipes);
        QFETCH(bool, scrolls);
        QQuickItem *area = loadRowAreaInScrollView(1.0);
        QVERIFY(area);
        // The scroll position belongs to the Flickable inside the Controls 1 ScrollView, which is
        // reached through flickableItem.
        QObject *flickable = m_host->item(QStringLiteral("view"))->property("flickableItem").value<QObject *>();
        QVERIFY(flickable);
        // From the middle, so the view can scroll either way.
        flickable->setProperty("contentX", 100);
        flickable->setProperty("contentY", 100);
        QSignalSpy swiped(area, SIGNAL(swipedRight()));
        const QPoint at(150, 100);
        // The pixel delta is left empty, so only the angle delta describes the turn.
        QWheelEvent wheel(at, m_host->window->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers the event before it returns, so it may live on the stack and the
        // swipe count can be read right after.
        QGuiApplication::sendEvent(m_host->window, &wheel);
        QCOMPARE(swiped.size(), swipes);
        const QPointF position(flickable->property("contentX").toReal(), flickable->property("contentY").toReal());
        QTRY_COMPARE(position != QPointF(100, 100), scrolls);
    }

    void init()
    {
        // Runs before each test function and data row. The context object has to be in place
        // before a load, because bindings to QtHandler are evaluated while the scene is created.
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
    }

    void cleanup()
    {
        // Read before the reset, since the warnings are part of the host.
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    // Loads a control into a window and returns the item named "field".
    QQuickItem *loadField(const QByteArray &control)
    {
        // The control comes as QML source with its own closing brace; the one added here closes
        // the Window. The source must name an item "field", or the lookup has nothing to find.
        if (!m_host->load("import \"Inspector\"\nWindow { width: 700; height: 120\n" + control + " }"))
            return nullptr;
        return m_host->item(QStringLiteral("field"));
    }

    // A row mouse area over content that scrolls both ways in a Controls scroll view.
    QQuickItem *loadRowAreaInScrollView(qreal scale)
    {
        // The content is far larger than the 300 by 200 window, so a view set to 100, 100 has room
        // to move in both directions.
        if (!m_host->load("import QtQuick.Controls 1.4\nWindow { width: 300; height: 200\n"
                          "ScrollView { objectName: \"view\"; anchors.fill: parent\n"
                          "Item { width: 1200; height: 1200\n"
                          "MapExtInspectorInlineMouseArea { objectName: \"area\"; anchors.fill: parent; "
                          "pixelScaleFactor: " + scaleText(scale) + " } } } }"))
            return nullptr;
        return m_host->item(QStringLiteral("area"));
    }

    static QList<int> markedParts(QQuickItem *control, const DetailField &shape)
    {
        QList<int> marked;
        for (int k = 0; k < shape.parts; ++k) {
            // The whole field is passed along because two of the marks compare a part's colour
            // with one the field defines.
            if (shape.marks(descendantNamed(control, QString::fromLatin1(shape.partPrefix) + QString::number(k)), control))
                marked << k;
        }
        // Indexes are in rising order, so a field that wrongly marked two parts would give two
        // entries and fail the comparison.
        return marked;
    }

    // Declared before the host so that it is destroyed after it: the scene refers to this
    // controller through QtHandler.
    AIActionMapWidget m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

// The class has Q_OBJECT in a source file, so moc's code for it is included below, after the class
// definition it needs.
QUORVANE_TEST_MAIN(TestInspectorControls)

#include "tst_inspectorcontrols.moc"
