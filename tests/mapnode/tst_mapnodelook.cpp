/*
 * Creates a single map node with a chosen scale, number of preview lines, platform, type and
 * style, sets its values from outside, and measures the QML items inside it. The setup is given at
 * creation, while item values are set on the finished node, so the tests also show that its look
 * follows later changes. Parts are found by name through MapNodeHost. Most expected sizes are
 * written for scale 1 and multiplied by the scale; the few that are rounded or stay unscaled are
 * written out as such. m_host is renewed for each data row, so nothing set on one node reaches the
 * next.
 */
#include "colourcontrast.h"
#include "mapnodehost.h"
#include "testenvironment.h"

#include <cmath>

// What a map node shows for the values it is given: its height, body,
// styles, title band, content and footer, in the real scene.
class TestMapNodeLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MapNodeHost::prepareProcess(); }

    // The window has to be shown before a node is created in it, because isVisible() and the
    // positions are read from the live scene.
    void init()
    {
        m_host = std::make_unique<MapNodeHost>();
        QVERIFY(m_host->show());
    }

    // The host goes first, so that warnings from taking the node down count against the test too.
    void cleanup()
    {
        m_host.reset();
        SceneWarnings::verifyNone();
    }

    void heightFollowsLayoutAndNotesFont_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<double>("notesSize"); // as the controller passes it: already scaled
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("noteSize");

        // Without preview lines the height is 28 x scale, whatever the notes font. The reported
        // notes size still changes: at scale 2 a passed 22 is expected back as 44, and 2.5 as the
        // minimum of 6 x 2 = 12.
        QTest::newRow("collapsed, scale 1") << 1.0 << 0 << "WIN" << 11.0 << 28 << 11;
        QTest::newRow("collapsed, scale 2") << 2.0 << 0 << "WIN" << 22.0 << 56 << 44;
        QTest::newRow("collapsed, tiny notes") << 2.0 << 0 << "WIN" << 2.5 << 56 << 12;
        // 28 + 40 + 11 * 1.2 * 2 = 94.4, down to 94, plus 5 on "WIN".
        QTest::newRow("two lines, scale 1") << 1.0 << 2 << "WIN" << 11.0 << 99 << 11;
        // The same values as the row above, but without the 5 x scale that "WIN" adds: 94.4 just
        // becomes 94.
        QTest::newRow("two lines, other platform") << 1.0 << 2 << "MAC" << 11.0 << 94 << 11;
        // 56 + 80 + 22 * 1.2 * 2 = 188.8 -> 188 + 10.
        QTest::newRow("two lines, scale 2") << 2.0 << 2 << "WIN" << 22.0 << 198 << 22;
        // 84 + 120 + 33 * 1.2 = 243.6 -> 243 + 15.
        QTest::newRow("one line, scale 3") << 3.0 << 1 << "WIN" << 33.0 << 258 << 33;
        // The notes size is raised to 6 x scale: 56 + 80 + 12 * 1.2 * 2 = 164.8 -> 164 + 10.
        QTest::newRow("tiny notes, scale 2") << 2.0 << 2 << "WIN" << 3.0 << 174 << 12;
        // The size is first rounded up to 11: 28 + 40 + 13.2 = 81.2, down to 81, plus 5 gives 86.
        // With 10.2 itself the sum would be 80.24 and the height 85, so this row tells the two
        // apart.
        QTest::newRow("fractional notes size") << 1.0 << 1 << "WIN" << 10.2 << 86 << 11;
    }
    void heightFollowsLayoutAndNotesFont()
    {
        QFETCH(double, scale);
        QFETCH(int, lines);
        QFETCH(QString, platform);
        QFETCH(double, notesSize);
        QFETCH(int, height);
        QFETCH(int, noteSize);

        MapNodeSetup setup;
        setup.scale = scale;
        setup.previewLines = lines;
        setup.platformID = platform;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        // The font is set on the finished node, so the height below has to be worked out again
        // from the new size and cannot be the one the node began with.
        MapNodeHost::call(node, "setNotesFont", {QStringLiteral("Liberation Sans"), notesSize, 75});
        QCOMPARE(int(node->height()), height);
        QCOMPARE(int(node->width()), int(std::ceil(300 * scale)));
        QCOMPARE(node->property("layoutNoteScaledFontSize").toInt(), noteSize);
        QCOMPARE(node->property("layoutNoteFontWeight").toInt(), 75);
        // Never below the title band.
        QVERIFY(node->height() >= 28 * scale);
        // The note is looked at only in the tall layout, because the content area around it is
        // hidden without preview lines.
        if (lines > 0) {
            QQuickItem *note = MapNodeHost::part(node, "note");
            const QFont font = note->property("font").value<QFont>();
            QCOMPARE(font.pixelSize(), noteSize);
            QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(font.weight(), 75);
        }
    }

    void bodyColour_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<QColor>("colour");

        // Without a usable code the style decides: 0 paints a white body, 1 leaves it transparent
        // so that the map shows through, and 5 stands for the other styles, which are white. The
        // codes -1 and 8 lie just outside the range 1 to 7 and have to act like no code.
        QTest::newRow("no code, card") << "" << 0 << 0 << QColor(Qt::white);
        QTest::newRow("unknown code, card") << "" << 8 << 0 << QColor(Qt::white);
        QTest::newRow("no code, no card") << "" << 0 << 1 << QColor(Qt::transparent);
        QTest::newRow("negative code, no card") << "" << -1 << 1 << QColor(Qt::transparent);
        // Listed in code order, so code 1 is codes[0] and code 5 is codes[4], "#3691df". The rows
        // use style 1, whose own body is transparent, so a colour can only come from the code.
        const char *codes[] = {"#dfdf7c", "#df0b16", "#af7129", "#92df13", "#3691df", "#de81d7", "#b35fdf"};
        for (int code = 1; code <= 7; ++code)
            QTest::addRow("code %d", code) << "" << code << 1 << QColor(codes[code - 1]);
        QTest::newRow("other style keeps the white body") << "" << 0 << 5 << QColor(Qt::white);
        // Both header types keep one dark fill, and a colour code set on them has no effect.
        QTest::newRow("header") << "I" << 0 << 0 << QColor("#393a39");
        QTest::newRow("header ignores its code") << "C" << 3 << 1 << QColor("#393a39");
    }
    void bodyColour()
    {
        QFETCH(QString, type);
        QFETCH(int, code);
        QFETCH(int, nodeStyle);
        QFETCH(QColor, colour);

        MapNodeSetup setup;
        setup.type = type;
        setup.nodeStyle = nodeStyle;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemBackgroundColor", code);
        QCOMPARE(MapNodeHost::part(node, "background")->property("color").value<QColor>(), colour);
    }

    // A task's title reads on the body of every colour code: a contrast of
    // at least 4.5 between the editor's text colour and the body.
    void titleReadsOnEveryColourCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("scale");
        // Code 0 stands for the plain white body, so eight bodies are tried at two scales, sixteen
        // rows in all.
        for (double scale : {1.0, 2.0}) {
            for (int code = 0; code <= 7; ++code)
                QTest::addRow("code %d, scale %g", code, scale) << code << scale;
        }
    }

    void titleReadsOnEveryColourCode()
    {
        QFETCH(int, code);
        QFETCH(double, scale);
        MapNodeSetup setup;
        setup.scale = scale;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemBackgroundColor", code);
        const QColor body = MapNodeHost::part(node, "background")->property("color").value<QColor>();
        // The text colour is read from the editor and not assumed, so the check still holds if the
        // node picks another one for a dark body.
        const QColor text = MapNodeHost::part(node, "itemTitleInput")->property("textColor").value<QColor>();
        const double ratio = ColourContrast::ratio(body, text);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), body.name()).arg(ratio)));
    }

    // Changes the code of a living node and takes it back to 0. The colour has to stay tied to the
    // code instead of being set once, and nothing of the old code may remain.
    void colourFollowsLaterCodeChanges()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        QQuickItem *background = MapNodeHost::part(node, "background");
        node->setProperty("itemBackgroundColor", 5);
        QCOMPARE(background->property("color").value<QColor>(), QColor("#3691df"));
        node->setProperty("itemBackgroundColor", 0);
        QCOMPARE(background->property("color").value<QColor>(), QColor(Qt::white));
    }

    void nodeStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("line");

        // The card's corner radius stays 3 at scale 2, whereas the border of an unknown style
        // grows with the scale, from 1 pixel to 3 at scale 3.
        QTest::newRow("card, scale 1") << 0 << 1.0 << 3 << 0 << false;
        QTest::newRow("card, scale 2: radius not scaled") << 0 << 2.0 << 3 << 0 << false;
        QTest::newRow("line") << 1 << 1.0 << 0 << 0 << true;
        QTest::newRow("other: square, black border") << 4 << 1.0 << 0 << 1 << false;
        QTest::newRow("other at scale 3") << 4 << 3.0 << 0 << 3 << false;
    }
    void nodeStyles()
    {
        QFETCH(int, style);
        QFETCH(double, scale);
        QFETCH(int, radius);
        QFETCH(int, border);
        QFETCH(bool, line);

        MapNodeSetup setup;
        setup.nodeStyle = style;
        setup.scale = scale;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        QQuickItem *background = MapNodeHost::part(node, "background");
        QCOMPARE(background->property("radius").toInt(), radius);
        QCOMPARE(borderWidth(background), border);
        QCOMPARE(MapNodeHost::part(node, "bottomLine")->isVisible(), line);
        QCOMPARE(node->property("nodeStyle").toInt(), style);

        // Selected, the outline replaces the border.
        MapNodeHost::call(node, "select", {false});
        // Only one of the two frames may show at a time. For style 4 at scale 3 the border of 3
        // drops to 0 and an outline of 2 x 3 = 6 takes its place, with the body's radius so that
        // the corners match.
        QCOMPARE(borderWidth(background), 0);
        QQuickItem *outline = MapNodeHost::part(node, "selectionMarker");
        QVERIFY(outline->isVisible());
        QCOMPARE(borderWidth(outline), int(2 * scale));
        QCOMPARE(outline->property("radius").toInt(), radius);
    }

    // An unknown style counts differently at creation and afterwards. A node created with style 4
    // is square with a black border, but one switched from 1 to 9 reports 9 and keeps the
    // transparent body and the bottom line of style 1.
    void laterUnknownStyleKeepsTheLook()
    {
        MapNodeSetup setup;
        setup.nodeStyle = 1;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        MapNodeHost::call(node, "setNodeStyle", {9});
        QCOMPARE(node->property("nodeStyle").toInt(), 9);
        QQuickItem *background = MapNodeHost::part(node, "background");
        QCOMPARE(background->property("color").value<QColor>(), QColor(Qt::transparent));
        QCOMPARE(background->property("radius").toInt(), 0);
        QVERIFY(MapNodeHost::part(node, "bottomLine")->isVisible());
    }

    // The fade has to come from a darker body colour and not from opacity, because in Qt Quick an
    // item's opacity also applies to its children and would thin out their texts. Reopening the
    // task has to bring back exactly the colour it started with.
    void completedTaskFades()
    {
        MapNodeSetup setup;
        setup.previewLines = 2;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        QQuickItem *body = MapNodeHost::part(node, "background");
        const QColor open = body->property("color").value<QColor>();
        node->setProperty("itemCompleted", true);
        // The node is selected as well, so that the outline is checked while it is on show.
        MapNodeHost::call(node, "select", {false});
        // Washed out, and still opaque: its texts read over any map.
        const QColor done = body->property("color").value<QColor>();
        QVERIFY2(done.lightness() < open.lightness(), qPrintable(done.name()));
        QCOMPARE(done.alphaF(), 1.0);
        QCOMPARE(body->opacity(), 1.0);
        QCOMPARE(MapNodeHost::part(node, "contentArea")->opacity(), 1.0);
        QCOMPARE(MapNodeHost::part(node, "selectionMarker")->opacity(), 1.0);
        QVERIFY(MapNodeHost::part(node, "itemCompletedImage")->property("isChecked").toBool());
        node->setProperty("itemCompleted", false);
        QCOMPARE(body->property("color").value<QColor>(), open);
    }

    void titleBandIndicators_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("attachments");
        QTest::addColumn<bool>("hasNote");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QStringList>("shown"); // from the right, after the priority bar
        QTest::addColumn<int>("fixedMargin");   // the editor margin without the duration text

        // The margin is counted from the band's right end at scale 1. A gap of 4, the priority bar
        // of 6 and 1 more make 11. Each icon adds 18, its gap of 4 included, and a duration adds
        // only its gap, as its width is measured at run time. With everything shown that is 11 + 3
        // x 18 + 4 = 69, and with progress and duration 11 + 18 + 4 = 33.
        QTest::newRow("bare task") << 1.0 << 0 << 0 << false << 0 << "" << QStringList() << 11;
        QTest::newRow("bare task, scale 2") << 2.0 << 0 << 0 << false << 0 << "" << QStringList() << 11;
        QTest::newRow("everything") << 1.0 << 0 << 2 << true << 40 << "2h"
                                    << QStringList{"itemAttachmentImage", "itemNoteImage", "itemProgressImage",
                                                   "itemDurationLabel"}
                                    << 69;
        QTest::newRow("note alone") << 1.0 << 0 << 0 << true << 0 << "" << QStringList{"itemNoteImage"} << 29;
        QTest::newRow("progress and duration") << 1.0 << 0 << 0 << false << 10 << "15m"
                                               << QStringList{"itemProgressImage", "itemDurationLabel"} << 33;
        // With preview lines the content area shows note, progress and duration.
        QTest::newRow("expanded layout") << 1.0 << 2 << 1 << true << 40 << "2h"
                                         << QStringList{"itemAttachmentImage"} << 29;
    }
    // Walks the band from right to left, measuring each visible item against the one before it,
    // and ends with the editor, which has to fill what is left between the check box and the last
    // indicator.
    void titleBandIndicators()
    {
        QFETCH(double, scale);
        QFETCH(int, lines);
        QFETCH(int, attachments);
        QFETCH(bool, hasNote);
        QFETCH(int, progress);
        QFETCH(QString, duration);
        QFETCH(QStringList, shown);
        QFETCH(int, fixedMargin);

        MapNodeSetup setup;
        setup.scale = scale;
        setup.previewLines = lines;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemAttachmentCount", attachments);
        node->setProperty("itemHasNote", hasNote);
        node->setProperty("itemProgress", progress);
        node->setProperty("itemDuration", duration);

        QQuickItem *band = MapNodeHost::part(node, "titleAreaForTask_");
        QVERIFY(band->isVisible());
        QVERIFY(!MapNodeHost::part(node, "titleAreaForHeader_")->isVisible());
        QCOMPARE(band->height(), 28 * scale);

        // The chain from the right: each 4 x scale left of the previous one.
        QQuickItem *previous = MapNodeHost::part(node, "itemPriorityButton");
        QVERIFY(previous->isVisible());
        QCOMPARE(previous->x() + previous->width(), band->width() - 4 * scale);
        QCOMPARE(previous->size(), QSizeF(6 * scale, 17 * scale));
        double durationWidth = 0;
        // The names must stay in this order, from right to left. A hidden indicator is skipped
        // without moving on from the previous one, so it may leave no gap: a note icon alone
        // stands 4 x scale left of the priority bar.
        for (const char *name : {"itemAttachmentImage", "itemNoteImage", "itemProgressImage", "itemDurationLabel"}) {
            QQuickItem *indicator = MapNodeHost::part(node, name);
            QCOMPARE(indicator->isVisible(), shown.contains(QString::fromLatin1(name)));
            if (!indicator->isVisible())
                continue;
            QCOMPARE(indicator->x() + indicator->width(), previous->x() - 4 * scale);
            // Centred, to the whole pixel.
            QVERIFY(qAbs(indicator->y() + indicator->height() / 2 - band->height() / 2) <= 0.5);
            // The width of this text depends on the font, so it is measured here and added to the
            // margin below without the scale factor.
            if (QByteArray(name) == "itemDurationLabel")
                durationWidth = indicator->width();
            previous = indicator;
        }

        QQuickItem *editor = MapNodeHost::part(node, "itemTitleInput");
        QQuickItem *box = MapNodeHost::part(node, "itemCompletedImage");
        QCOMPARE(box->x(), 5 * scale);
        // The width of the box is cut to whole pixels, its height is not. At scale 1 the editor
        // then starts at 5 + 14 + 2 = 21 and is 28 - 2 = 26 high.
        QCOMPARE(box->size(), QSizeF(std::floor(14 * scale), 14 * scale));
        QCOMPARE(editor->x(), box->x() + box->width() + 2 * scale);
        QCOMPARE(editor->y(), 1 * scale);
        QCOMPARE(editor->height(), band->height() - 2 * scale);
        QCOMPARE(band->width() - (editor->x() + editor->width()), fixedMargin * scale + durationWidth);
        QCOMPARE(editor->property("textColor").value<QColor>(), QColor("#222222"));
    }

    void runStatusBadge_data()
    {
        QTest::addColumn<int>("runstatus");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("source");
        QTest::newRow("none") << 0 << false << "";
        QTest::newRow("paused") << 1 << true << "qrc:/IC2/icons2/RunStatusPause10px.png";
        QTest::newRow("stopped") << 2 << true << "qrc:/IC2/icons2/RunStatusStop10px.png";
        QTest::newRow("completed") << 3 << true << "qrc:/IC2/icons2/RunStatusCompleted10px.png";
        QTest::newRow("unknown: badge without image") << 4 << true << "";
    }
    void runStatusBadge()
    {
        QFETCH(int, runstatus);
        QFETCH(bool, visible);
        QFETCH(QString, source);
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        MapNodeHost::call(node, "setRunstatus", {runstatus});
        QQuickItem *badge = MapNodeHost::part(node, "itemRunstatusImage");
        QCOMPARE(badge->isVisible(), visible);
        QCOMPARE(badge->property("source").toUrl().toString(), source);
        // The picture may finish loading after its source is set, hence the retry; a wrong path
        // would never get there and time out. Rows without a source are left out, because such an
        // image does not become ready.
        if (!source.isEmpty())
            QTRY_COMPARE(badge->property("status").toInt(), 1); // Image.Ready: the picture exists
    }

    void headerNode()
    {
        MapNodeSetup setup;
        setup.type = QStringLiteral("I");
        setup.previewLines = 2;
        setup.title = QStringLiteral("A project title long enough to be cut at the right end of the band <b>");
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemStartDTS", QStringLiteral("01.03.27"));
        node->setProperty("itemEndDTS", QStringLiteral("30.06.27"));

        QVERIFY(!MapNodeHost::part(node, "titleAreaForTask_")->isVisible());
        QQuickItem *header = MapNodeHost::part(node, "titleAreaForHeader_");
        QVERIFY(header->isVisible());
        // The title is taken by its position as the header's first child, so an item placed before
        // it in the QML would break the checks that follow.
        QQuickItem *title = header->childItems().constFirst();
        QCOMPARE(title->property("text").toString(), setup.title);
        QCOMPARE(title->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(title->property("truncated").toBool(), true);
        QCOMPARE(title->property("lineCount").toInt(), 1);
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 15);

        const QColor fill = MapNodeHost::part(node, "background")->property("color").value<QColor>();
        // In the colour of the fill, the separator cannot be seen on a header.
        QCOMPARE(MapNodeHost::part(node, "titleToContentSeparatorLine_")->property("color").value<QColor>(), fill);
        QVERIFY(!MapNodeHost::part(node, "taskFooterSection")->isVisible());
        QVERIFY(MapNodeHost::part(node, "projectFooterSection")->isVisible());
        QCOMPARE(MapNodeHost::part(node, "pstartDTSHR")->property("text").toString(), QStringLiteral("01.03.27"));
        QCOMPARE(MapNodeHost::part(node, "pendDTSHR")->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(MapNodeHost::part(node, "updateSegmentBorderTopLineRectangle")->property("color").value<QColor>(),
                 QColor(Qt::black));
        // The header's note keeps only 2 from the bottom.
        QQuickItem *content = MapNodeHost::part(node, "contentArea");
        QQuickItem *note = MapNodeHost::part(node, "note");
        QCOMPARE(note->y() + note->height(), content->height() - 2);
    }

    // Note and progress are set on purpose: a node that has something to show still has to hide
    // the content area and the separator when it has no preview lines.
    void collapsedLayoutHidesContent()
    {
        QQuickItem *node = m_host->create(MapNodeSetup());
        QVERIFY(node);
        node->setProperty("itemNotePreview", QStringLiteral("Some note"));
        node->setProperty("itemProgress", 40);
        QVERIFY(!MapNodeHost::part(node, "contentArea")->isVisible());
        QVERIFY(!MapNodeHost::part(node, "titleToContentSeparatorLine_")->isVisible());
    }

    // The footer of a task with a note, contexts and progress, cell by cell:
    // x, bottom distance from the node's bottom, width, height.
    void taskFooterCells_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("platform");
        QTest::newRow("scale 1") << 1.0 << "WIN";
        QTest::newRow("scale 2") << 2.0 << "WIN";
        QTest::newRow("scale 3") << 3.0 << "WIN";
        QTest::newRow("other platform, scale 2") << 2.0 << "MAC";
    }
    void taskFooterCells()
    {
        QFETCH(double, scale);
        QFETCH(QString, platform);
        const double s = scale;
        const bool edge = platform == QLatin1String("WIN");

        MapNodeSetup setup;
        setup.scale = scale;
        setup.previewLines = 2;
        setup.platformID = platform;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemNotePreview", QStringLiteral("Call Anna about the figures."));
        node->setProperty("itemHasNote", true);
        node->setProperty("itemProgress", 40);
        node->setProperty("contextPillCount", 2);
        node->setProperty("itemReviewDTS", QStringLiteral("12.03.27 09:00"));
        node->setProperty("itemEndDTS", QStringLiteral("14.03.27"));
        const double w = node->width();
        const double h = node->height();

        // Distances are taken from the bottom because the footer hangs there, while the node's
        // height changes with the platform. mapToItem() turns the coordinates of nested items into
        // those of the node.
        auto bottomGap = [node](QQuickItem *item) {
            return node->height() - item->mapToItem(node, QPointF(0, item->height())).y();
        };
        auto xIn = [node](QQuickItem *item) { return item->mapToItem(node, QPointF(0, 0)).x(); };

        struct Cell
        {
            const char *name;
            double x, bottom, width, height;
        };
        // Off "WIN" the lines keep clear of the node's edge, by 1 unscaled pixel on the left and 1
        // x scale on the right and below. At scale 2 a top line is then 600 - 1 - 2 = 597 wide.
        const double inset = edge ? 0 : 1;
        const double rightInset = edge ? 0 : s;
        const double rowLift = edge ? 0 : s;
        const QList<Cell> cells = {
            {"durationSegmentBorderTopLineRectangle", inset, 35 * s, w - inset - rightInset, s},
            {"durationSegmentBorderMidLineRectangle1", w / 2, 18 * s, s, 17 * s},
            {"durationHR", 2 * s, 18 * s, w / 2 - 2, 15 * s},
            {"progressHR", w - (w / 2 - 2 * s), 18 * s, w / 2 - 2 * s, 15 * s},
            {"dateSegmentBorderTopLineRectangle", inset, 17 * s, w - inset - rightInset, s},
            {"dateSegmentBorderMidLineRectangle1", w / 3, rowLift, s, 17 * s},
            {"dateSegmentBorderMidLineRectangle2", w - w / 3 - s, rowLift, s, 17 * s},
            {"reviewDTSHR", 2 * s, s, w / 3 - 2 * s, 15 * s},
            {"startDTSHR", w / 3, s, w / 3 - 2 * s, 15 * s},
            {"endDTSHR", w - (w / 3 - 2 * s), s, w / 3 - 2 * s, 15 * s},
        };
        for (const Cell &cell : cells) {
            QQuickItem *item = MapNodeHost::part(node, cell.name);
            QVERIFY2(item && item->isVisible(), cell.name);
            // qFuzzyCompare() works relative to its values and is of no use when one of them is 0,
            // as x is for the top lines on "WIN". Adding 1 to both sides avoids that. Widths and
            // heights are not 0 here and are compared directly.
            QVERIFY2(qFuzzyCompare(xIn(item) + 1, cell.x + 1), qPrintable(QStringLiteral("%1 x %2").arg(cell.name).arg(xIn(item))));
            QVERIFY2(qFuzzyCompare(bottomGap(item) + 1, cell.bottom + 1), cell.name);
            QVERIFY2(qFuzzyCompare(item->width(), cell.width), cell.name);
            QVERIFY2(qFuzzyCompare(item->height(), cell.height), cell.name);
        }
        // No duration was set, which shows as a dash, whereas the start date that was not set
        // leaves its cell empty.
        QCOMPARE(MapNodeHost::part(node, "durationHR")->property("text").toString(), QStringLiteral("-"));
        QCOMPARE(MapNodeHost::part(node, "progressHR")->property("text").toString(), QStringLiteral("40 %"));
        QCOMPARE(MapNodeHost::part(node, "startDTSHR")->property("text").toString(), QString());
        QCOMPARE(MapNodeHost::part(node, "reviewDTSHR")->property("text").toString(),
                 QStringLiteral("12.03.27 09:00"));
        QCOMPARE(MapNodeHost::part(node, "dateSegmentBorderTopLineRectangle")->property("color").value<QColor>(),
                 QColor(Qt::black));

        // The separator lies inside the title band; the note fills what the
        // preview lines were given, ending 1 x scale above the footer.
        QQuickItem *separator = MapNodeHost::part(node, "titleToContentSeparatorLine_");
        QCOMPARE(separator->y(), 26 * s);
        QQuickItem *note = MapNodeHost::part(node, "note");
        // At scale 1 on "WIN" the node is 99 high, which leaves 99 - 28 - 39 = 32 for the note,
        // enough for two lines of 11 x 1.2. The 39 is made up of the 37 kept free below the note
        // and 2 between title band and note.
        QCOMPARE(note->height(), h - 28 * s - 39 * s);
        QCOMPARE(bottomGap(note), 36 * s + s);
        QCOMPARE(note->property("font").value<QFont>().pixelSize(), int(11 * s));
        // Only the content area shows progress and note in this layout.
        QVERIFY(!MapNodeHost::part(node, "itemProgressImage")->isVisible());
        QVERIFY(!MapNodeHost::part(node, "itemNoteImage")->isVisible());
    }

    // An empty duration is replaced by a dash, but a progress of 0 is a value like any other and
    // keeps its percent sign.
    void footerTexts_data()
    {
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("durationText");
        QTest::addColumn<QString>("progressText");
        QTest::newRow("nothing") << "" << 0 << "-" << "0 %";
        QTest::newRow("both") << "1h 30m" << 100 << "1h 30m" << "100 %";
    }
    void footerTexts()
    {
        QFETCH(QString, duration);
        QFETCH(int, progress);
        QFETCH(QString, durationText);
        QFETCH(QString, progressText);
        MapNodeSetup setup;
        // One preview line is enough to get the tall layout, the one that has the footer.
        setup.previewLines = 1;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        node->setProperty("itemDuration", duration);
        node->setProperty("itemProgress", progress);
        QCOMPARE(MapNodeHost::part(node, "durationHR")->property("text").toString(), durationText);
        QCOMPARE(MapNodeHost::part(node, "progressHR")->property("text").toString(), progressText);
    }

    void notePreviewIsCutAfterItsLines()
    {
        MapNodeSetup setup;
        setup.previewLines = 2;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("word%1 ").arg(i);
        // An item reading this as rich text would try to load the picture named in the tag. The
        // forty words before it need more than two lines, so the cut is bound to happen.
        node->setProperty("itemNotePreview", text + QStringLiteral("<img src=\"file:///etc/passwd\">"));
        QQuickItem *note = MapNodeHost::part(node, "note");
        QCOMPARE(note->property("lineCount").toInt(), 2);
        QVERIFY(note->property("truncated").toBool());
        // Shown as the characters it holds, never as markup.
        QCOMPARE(note->property("textFormat").toInt(), 0); // Text.PlainText
        QCOMPARE(note->property("elide").toInt(), 3);      // Text.ElideNone
    }

    void expandCollapseIndicator_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<QString>("image");
        // Style 1 centres it on the node's top-left corner.
        QTest::newRow("map, open") << 1 << 1.0 << false << QPointF(-7, -7) << "TreeCollapse14px.png";
        // The indicator is 14 x scale wide, so centring it on the corner puts it at -7 x scale,
        // here -14, and the larger picture is used. The picture names the step to come: a
        // collapsed branch shows TreeExpand, an open one TreeCollapse.
        QTest::newRow("map, collapsed, scale 2") << 1 << 2.0 << true << QPointF(-14, -14) << "TreeExpand14px@2x.png";
        // Style 0 puts it left of the node, centred vertically (node 28 high).
        QTest::newRow("beside") << 0 << 1.0 << false << QPointF(-16, 7) << "TreeCollapse14px.png";
    }
    void expandCollapseIndicator()
    {
        QFETCH(int, style);
        QFETCH(double, scale);
        QFETCH(bool, collapsed);
        QFETCH(QPointF, position);
        QFETCH(QString, image);
        MapNodeSetup setup;
        setup.scale = scale;
        QQuickItem *node = m_host->create(setup);
        QVERIFY(node);
        MapNodeHost::call(node, "setCollapsedIndicatorStyle", {style});
        QQuickItem *indicator = MapNodeHost::part(node, "expandCollapseIndicator");
        QVERIFY(!indicator->isVisible());
        // Until the node has children the indicator stays hidden, even though its style is already
        // set.
        node->setProperty("itemHasChildren", true);
        node->setProperty("itemIsCollapsed", collapsed);
        QVERIFY(indicator->isVisible());
        // For style 0 the x of -16 is the indicator's width of 14 plus a gap of 2, and the y of 7
        // is (28 - 14) / 2.
        QCOMPARE(indicator->position(), position);
        QCOMPARE(indicator->size(), QSizeF(14 * scale, 14 * scale));
        QQuickItem *picture = indicator->childItems().constFirst();
        QCOMPARE(picture->property("source").toUrl().toString(), QStringLiteral("qrc:/QMLUI/Map/pics/") + image);
        QTRY_COMPARE(picture->property("status").toInt(), 1);
    }

private:
    // A Rectangle's border is an object of its own, so its width takes a second property lookup.
    // The item passed in has to be a Rectangle, as there would be no border object to ask
    // otherwise.
    static int borderWidth(QQuickItem *rectangle)
    {
        return rectangle->property("border").value<QObject *>()->property("width").toInt();
    }

    std::unique_ptr<MapNodeHost> m_host;
};

QUORVANE_TEST_MAIN(TestMapNodeLook)
#include "tst_mapnodelook.moc"
