/*
 * Runs a task row's Qt Quick item in a real window and checks its geometry, colours, text editing,
 * clicks and pills from C++. A fresh TaskRowHost is built for each data row; the tests ask it for
 * a row, set the row's properties as a filled list would, call the row's own functions by name,
 * and find its inner items by object name. What the row does is read back in two ways: from
 * properties of those items, and from the handler's list of recorded calls, which holds text lines
 * compared in order. Most tests come as a pair, a function ending in _data that lists cases and
 * one that runs once for each of them. Layout and focus settle through the event loop, so a value
 * that follows from them is read after settle() or through a retrying QTRY macro.
 */
#include "colourcontrast.h"
#include "taskrowhost.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QStyleHints>
#include <QtTest>

namespace {
// Reads a colour through the property system, so no C++ type of the QML item is needed. A name the
// item does not have gives an empty variant and thus an invalid QColor, which compares unequal to
// the valid colours expected here.
QColor colorOf(QObject *item, const char *property = "color")
{
    return item->property(property).value<QColor>();
}

// A colour with the trash's red laid over it at 15%, as Qt.tint blends.
QString redTinted(const char *base)
{
    // The name may also be "transparent", which Qt reads as black with alpha 0. That base gives a
    // faint dark red of the overlay's own alpha, not a tinted white.
    const QColor under(QString::fromLatin1(base));
    // The first pair of digits is the alpha: 0x26 is 38 of 255, about 0.149.
    const QColor red(QStringLiteral("#26ff0000"));
    const qreal a = red.alphaF();
    // Each channel is a weighted mix, and the alpha grows towards opaque. White keeps red at 255,
    // while green and blue fall to 217, giving #ffffd9d9; an opaque base stays opaque because a +
    // (1 - a) * 1 is 1.
    return QColor::fromRgbF(red.redF() * a + under.redF() * (1 - a), red.greenF() * a + under.greenF() * (1 - a),
                            red.blueF() * a + under.blueF() * (1 - a), a + (1 - a) * under.alphaF())
        .name(QColor::HexArgb);
}

// The colour as it shows over white.
QColor overWhite(const QColor &colour)
{
    // Needed for contrast sums, which have no meaning for a see-through colour. White adds its
    // full share (1 - a) to each channel, and the result is opaque since fromRgbF is given no
    // alpha. With alpha 1 the colour comes back unchanged; with alpha 0 it becomes white.
    const qreal a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + (1 - a), colour.greenF() * a + (1 - a), colour.blueF() * a + (1 - a));
}


// Returns what the closed title shows, which lives in an item inside the editor and is separate
// from the editor's own "text". Tests compare both, because a title can be updated in one and left
// stale in the other. Both parts must exist, as the result is used without a check.
QString previewText(QQuickItem *row)
{
    QQuickItem *editor = TaskRowHost::part(row, "itemTitleInput");
    return TaskRowHost::part(editor, "textPreview")->property("text").toString();
}
} // namespace

// Qt Test runs the private slots in the order they are declared and takes a slot named x_data as
// the case table of slot x. A QFETCH must name a column of that table with the same type,
// otherwise the test aborts.
class TestTaskRowNode : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first host exists, so process-wide preparation is in place by the time
    // a scene is built.
    void initTestCase() { TaskRowHost::prepareProcess(); }

    // Runs before each case, not just before each test function, so properties, recorded calls and
    // focus of one case cannot reach the next.
    void init()
    {
        m_host = std::make_unique<TaskRowHost>();
        // Heights, tag sizes and strips depend on the platform name, so it is pinned here instead
        // of following the machine the test runs on. Tests with a platform column set it again
        // before they create their row.
        m_host->globals.setPlatformName(QStringLiteral("windows"));
    }

    void cleanup()
    {
        // The scene is torn down before the warnings are checked, so messages that come up while
        // the items are destroyed count as well. Swapping the two lines would let those slip past
        // this case.
        m_host.reset();
        SceneWarnings::verifyNone();
    }

    // In map style 2 the expected height is the title height, plus a platform extra, plus the room
    // for the preview. On "windows" the title takes 44 and the extra 5 per unit of scale, so scale
    // 2 gives 88 + 10 = 98.
    void rowHeight_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<double>("noteSize");
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("titleHeight");
        QTest::addColumn<double>("height");

        QTest::newRow("desktop scale 1") << "windows" << 1.0 << false << 0 << "" << 11.0 << 2 << 44.0 << 49.0;
        QTest::newRow("desktop scale 2") << "windows" << 2.0 << false << 0 << "" << 22.0 << 2 << 88.0 << 98.0;
        QTest::newRow("desktop scale 3") << "windows" << 3.0 << false << 0 << "" << 33.0 << 2 << 132.0 << 147.0;
        QTest::newRow("linux has no extra") << "linux" << 1.0 << false << 0 << "" << 11.0 << 2 << 44.0 << 44.0;
        // Here the title itself is taller, 48 per unit of scale, and no extra is added: 2 * 48 =
        // 96 for both columns.
        QTest::newRow("android is taller") << "android" << 2.0 << false << 0 << "" << 22.0 << 2 << 96.0 << 96.0;
        QTest::newRow("winrt adds 4") << "winrt" << 1.0 << false << 0 << "" << 11.0 << 2 << 44.0 << 48.0;
        // Two lines of size 11 at a line height of 1.2 make 26.4, and 10 is added around them: 44
        // + 26.4 + 10 = 80.4. Without a preview the same row is 49 high.
        QTest::newRow("two preview lines") << "windows" << 1.0 << true << 2 << "a note" << 11.0 << 2 << 44.0 << 80.4;
        // The caller scales the note size; the row reserves what is drawn.
        QTest::newRow("preview at scale 2") << "windows" << 2.0 << true << 2 << "a note" << 22.0 << 2 << 88.0
                                            << 160.8;
        // One line of 33 takes 39.6, and the 10 around the preview grows with the scale to 30: 132
        // + 39.6 + 30 = 201.6. The size 33 is already scaled and must not be multiplied by 3
        // again.
        QTest::newRow("preview at scale 3") << "windows" << 3.0 << true << 1 << "a note" << 33.0 << 2 << 132.0
                                            << 201.6;
        // A size of 3 would reserve 3.6 for the line, but the row reckons with at least 18 at this
        // scale: 132 + 21.6 + 30 = 183.6.
        QTest::newRow("tiny note keeps the minimum") << "windows" << 3.0 << true << 1 << "a note" << 3.0 << 2
                                                     << 132.0 << 132.0 + 18 * 1.2 + 15 + 15;
        // Text and a line count alone reserve nothing; the list must also be expanded. The next
        // case is the reverse, expanded with no text, and it ends at the same 49.
        QTest::newRow("preview off") << "windows" << 1.0 << false << 2 << "a note" << 11.0 << 2 << 44.0 << 49.0;
        QTest::newRow("empty preview") << "windows" << 1.0 << true << 2 << "" << 11.0 << 2 << 44.0 << 49.0;
        // Style 0 follows its own measures. The same scale, note and size give a title of 28 and a
        // height of 80, against 88 and 160.8 in style 2.
        QTest::newRow("map style keeps the size") << "windows" << 2.0 << true << 2 << "a note" << 22.0 << 0 << 28.0
                                                  << 80.0;
    }
    void rowHeight()
    {
        QFETCH(double, titleHeight);
        QFETCH(double, height);
        QFETCH(QString, platform);
        QFETCH(double, scale);
        QFETCH(bool, expanded);
        QFETCH(int, lines);
        QFETCH(QString, preview);
        QFETCH(double, noteSize);
        QFETCH(int, style);
        m_host->globals.setPlatformName(platform);
        // Whether previews show and how many lines they get is handed over at creation; the scale,
        // the text and the font follow as property changes, so the height has to be worked out
        // anew after each of them.
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), QString(), nullptr, expanded, lines);
        QVERIFY(row);
        row->setProperty("pixelScaleFactor", scale);
        row->setProperty("itemNotePreview", preview);
        TaskRowHost::call(row, "setNotesFont", {QStringLiteral("Arial"), noteSize, 50});
        TaskRowHost::call(row, "setMapStyle", {style});
        // Confirms that the style was taken before the heights are judged, so a refused style does
        // not show up as a puzzling height.
        QCOMPARE(row->property("mapStyle").toInt(), style);
        QCOMPARE(row->property("titleHeight").toDouble(), titleHeight * 1.0);
        // The sums with 1.2 have no exact binary form, hence the relative comparison. QVERIFY2
        // prints the height found, which a bare QVERIFY would not show.
        QVERIFY2(qFuzzyCompare(row->height(), height * 1.0), qPrintable(QString::number(row->height())));
        // There is one enlarged image set: scale 2 and scale 3 both use "@2x", and anything below
        // 2 uses the plain files.
        QCOMPARE(row->property("hidpi").toString(), scale < 2 ? QString() : QStringLiteral("@2x"));
    }

    // The stored size is the given one rounded up to a whole number. The scaled size is that whole
    // number times the scale, but not less than a minimum, which is 18 at scale 3.
    void notesFont_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("scaledSize");

        QTest::newRow("scale 1") << 1.0 << 11.0 << 50 << 11 << 11;
        // Rounding comes before scaling: 10.2 becomes 11 and then 22. Scaling first would give
        // 20.4 and a different result.
        QTest::newRow("rounded up at scale 2") << 2.0 << 10.2 << 50 << 11 << 22;
        QTest::newRow("scaled size at 2") << 2.0 << 22.0 << 50 << 22 << 44;
        // The minimum touches the scaled size alone: 1 * 3 = 3 is lifted to 18, while the stored
        // size stays 1.
        QTest::newRow("minimum at scale 3") << 3.0 << 1.0 << 50 << 1 << 18;
        QTest::newRow("bold at scale 3") << 3.0 << 33.0 << 75 << 33 << 99;
    }
    void notesFont()
    {
        QFETCH(double, size);
        QFETCH(int, scaledSize);
        QFETCH(double, scale);
        QFETCH(int, weight);
        QFETCH(int, fontSize);
        // Created expanded with two lines because the "note" item, read below, is made only when
        // the list shows previews.
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), QString(), nullptr, true, 2);
        row->setProperty("pixelScaleFactor", scale);
        TaskRowHost::call(row, "setNotesFont", {QStringLiteral("Liberation Sans"), size, weight});
        QCOMPARE(row->property("layoutNoteFontSize").toInt(), fontSize);
        QCOMPARE(row->property("layoutNoteScaledFontSize").toInt(), scaledSize);
        QCOMPARE(row->property("layoutNoteFontWeight").toInt(), weight);
        // The preview draws with the stored size and weight.
        const QFont drawn = TaskRowHost::part(row, "note")->property("font").value<QFont>();
        // The drawn size is the unscaled one: in the last case the font has 33 pixels, not 99,
        // since the caller has already scaled the size it passes in.
        QCOMPARE(drawn.pixelSize(), fontSize);
        QCOMPARE(drawn.weight(), weight);
        QCOMPARE(drawn.family(), QStringLiteral("Liberation Sans"));
    }

    // Three inputs compete for the body colour: the node style sets the base, the colour index may
    // tint it, and deletion lays red over the outcome. The bar is judged separately, since it can
    // show while the body stays untinted.
    void background_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<int>("markerStyle");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("frameColor");
        QTest::addColumn<bool>("markerShown");
        QTest::addColumn<QString>("markerColor");
        QTest::addColumn<QString>("indicator");

        const QString rc = QStringLiteral("INTERNAL RECENTLY COMPLETED");
        // Fills the platform column, so the chained values begin with the type. The iOS case at
        // the end needs another platform and therefore calls newRow itself. Values must keep the
        // order of the columns above, as Qt Test matches them by position.
        auto row = [](const char *name) -> QTestData & { return QTest::newRow(name) << QStringLiteral("windows"); };
        row("plain white") << "" << "T1" << 0 << 0 << 0 << false << "white" << false << "" << "";
        row("tint 3") << "" << "T1" << 0 << 0 << 3 << false << "#dccbb8" << false << "" << "";
        // Index 8 gives the same plain white as index 0, so an index past the last tint must not
        // be looked up as a colour.
        row("index 8 is none") << "" << "T1" << 0 << 0 << 8 << false << "white" << false << "" << "";
        row("line style tint") << "" << "T1" << 1 << 0 << 3 << false << "#dccbb8" << false << "" << "";
        // In node style 1 a row without a tint has no body at all, whereas a tint does fill it, as
        // the case before shows.
        row("line style none") << "" << "T1" << 1 << 0 << 0 << false << "transparent" << false << "" << "";
        // Marker style 1 moves the colour from the body to the bar: index 3 leaves the body white
        // and paints the bar, in a stronger shade than the body tint.
        row("bar 3") << "" << "T1" << 2 << 1 << 3 << false << "white" << true << "#ce9048" << "";
        row("bar 8 hidden") << "" << "T1" << 0 << 1 << 8 << false << "white" << false << "" << "";
        // A deleted task's body is tinted with the trash's red.
        row("deleted over tint") << "" << "T1" << 0 << 0 << 3 << true << redTinted("#dccbb8") << false << "" << "";
        // The red goes over the see-through body, giving a translucent red, while the bar keeps
        // its own colour. A task's colour code therefore stays readable in the trash.
        row("deleted keeps bar") << "" << "T1" << 1 << 1 << 5 << true << redTinted("transparent") << true << "#56b1ff"
                                 << "";
        // Style 2 leaves what the node style painted with the tint.
        row("marker style 2") << "" << "T1" << 0 << 2 << 3 << false << "#dccbb8" << false << "" << "";
        row("marker style 2 deleted") << "" << "T1" << 0 << 2 << 3 << true << redTinted("#dccbb8") << false << ""
                                      << "";
        row("header") << "I" << "P1" << 0 << 0 << 0 << false << "#393a39" << false << "" << "White";
        row("recently completed") << "I" << rc << 0 << 0 << 0 << false << "transparent" << false << "" << "White";
        // The red is laid over the header's dark grey although node style 1 would leave a task's
        // body see-through. A header's body colour does not come from the node style.
        row("deleted header") << "P" << "P1" << 1 << 0 << 0 << true << redTinted("#393a39") << false << "" << "";
        QTest::newRow("ios header") << "ios" << "I" << "P1" << 0 << 0 << 0 << false << "#161616" << false << ""
                                    << "White";
    }
    void background()
    {
        QFETCH(QString, platform);
        QFETCH(QString, uid);
        QFETCH(bool, deleted);
        QFETCH(int, index);
        QFETCH(int, nodeStyle);
        QFETCH(int, markerStyle);
        QFETCH(QString, frameColor);
        QFETCH(bool, markerShown);
        QFETCH(QString, indicator);
        QFETCH(QString, type);
        QFETCH(QString, markerColor);
        m_host->globals.setPlatformName(platform);
        QQuickItem *row = m_host->createRow(uid, type);
        row->setProperty("itemDeleted", deleted);
        row->setProperty("itemBackgroundColor", index);
        // The node style is set before the marker style. It paints the body, and marker style 2
        // leaves that paint as it finds it, so the order decides what the marker style has to work
        // on.
        TaskRowHost::call(row, "setNodeStyle", {nodeStyle});
        TaskRowHost::call(row, "setColorMarkerStyle", {markerStyle});

        QQuickItem *frame = TaskRowHost::part(row, "widgetFrame");
        QQuickItem *marker = TaskRowHost::part(row, "itemColorMarker");
        // Compared as eight-digit names so that the alpha counts. It also brings both sides to
        // eight bits a channel, the precision redTinted() returns; comparing QColor values
        // directly could fail on finer rounding.
        QCOMPARE(colorOf(frame).name(QColor::HexArgb), QColor(frameColor).name(QColor::HexArgb));
        QCOMPARE(marker->isVisible(), markerShown);
        // An empty colour in the table means the bar is hidden and its colour is of no interest.
        if (!markerColor.isEmpty())
            QCOMPARE(colorOf(marker), QColor(markerColor));
        QCOMPARE(frame->property("indicatorColor").toString(), indicator);
    }

    // Style 0 has round corners, style 1 replaces the body with a line at the bottom, style 2 is a
    // square body.
    void nodeStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("border");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("line");

        QTest::newRow("rounded") << 0 << 3 << 0 << "white" << false;
        QTest::newRow("plain line") << 1 << 0 << 0 << "transparent" << true;
        QTest::newRow("square") << 2 << 0 << 0 << "white" << false;
        // A style outside 0 to 2 changes nothing, so these are the values a newly made row starts
        // with: border 1, grey body and a visible line. If the row's defaults change, this case
        // changes with them.
        QTest::newRow("unknown keeps all") << 7 << 0 << 1 << "#d9d9d9" << true;
    }
    void nodeStyles()
    {
        QFETCH(int, style);
        QFETCH(int, radius);
        QFETCH(int, border);
        QFETCH(QString, color);
        QFETCH(bool, line);
        QQuickItem *row = m_host->createRow();
        TaskRowHost::call(row, "setNodeStyle", {style});
        QCOMPARE(row->property("backgroundRadius").toInt(), radius);
        QCOMPARE(row->property("layoutBorderWidth").toInt(), border);
        // Reads the row's own base colour, before any tint or red; the painted result is the
        // frame's colour, which background() checks.
        QCOMPARE(colorOf(row, "backgroundColor"), QColor(color));
        QCOMPARE(TaskRowHost::part(row, "bottomLine")->isVisible(), line);
    }

    void trashedOnRefillTurnsRed()
    {
        QQuickItem *row = m_host->createRow();
        TaskRowHost::call(row, "setNodeStyle", {0});
        TaskRowHost::call(row, "setColorMarkerStyle", {0});
        // A refill of a trashed task without a colour marker changes no colour index.
        row->setProperty("itemDeleted", true);
        // Writes the index a row without a colour code has. The body must therefore turn red
        // through the deleted flag itself; code that repaints only when the index changes would
        // leave the row white.
        row->setProperty("itemBackgroundColor", 0);
        QCOMPARE(colorOf(TaskRowHost::part(row, "widgetFrame")).name(QColor::HexArgb), redTinted("white"));
        // A trashed row is also faded a little, on top of its red.
        QCOMPARE(TaskRowHost::part(row, "widgetFrame")->opacity(), 0.82);
    }

    // A deleted task's title reads on its red body in every node style and
    // with every colour code: a contrast of at least 4.5.
    void deletedTitleReads_data()
    {
        QTest::addColumn<int>("nodeStyle");
        QTest::addColumn<int>("code");
        // Three node styles times codes 0 to 7 make 24 cases. Code 8 is left out because it paints
        // like code 0.
        for (int nodeStyle = 0; nodeStyle <= 2; ++nodeStyle) {
            for (int code = 0; code <= 7; ++code)
                QTest::addRow("node style %d, code %d", nodeStyle, code) << nodeStyle << code;
        }
    }
    void deletedTitleReads()
    {
        QFETCH(int, nodeStyle);
        QFETCH(int, code);
        QQuickItem *row = m_host->createRow();
        // The flag and the code are set before the styles here, the reverse of a refill of a row
        // already on screen, so the red must also survive a style applied afterwards.
        row->setProperty("itemDeleted", true);
        row->setProperty("itemBackgroundColor", code);
        TaskRowHost::call(row, "setNodeStyle", {nodeStyle});
        TaskRowHost::call(row, "setColorMarkerStyle", {0});
        // An opaque body stays opaque: what shows does not depend on the
        // background below the list. A see-through body (node style 1)
        // shows the light paper of its styles.
        const QColor shown = colorOf(TaskRowHost::part(row, "widgetFrame"));
        if (nodeStyle != 1)
            QCOMPARE(shown.alpha(), 255);
        // Leaves an opaque body as it is; for node style 1 it turns the translucent red into the
        // colour seen on white paper.
        const QColor body = overWhite(shown);
        const QColor text = colorOf(TaskRowHost::part(row, "itemTitleInput"), "textColor");
        // 4.5 is the minimum WCAG asks for normal-size text at level AA. The message carries both
        // colours and the ratio, so a failing shade can be judged without running the case again.
        const double ratio = ColourContrast::ratio(body, text);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), body.name()).arg(ratio)));
    }

    // An empty "typed" means that no key is pressed before the ending. The "shown" column is what
    // both the preview and the editor's default text must hold afterwards.
    void titleEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("shown");

        // The recorded line is compared as a whole, so the two blanks in a row are part of the
        // expectation.
        const QStringList commit = {QStringLiteral("dataChangedByIndex row-1  name Renamed")};
        QTest::newRow("return commits once") << "Renamed" << "return" << false << commit << "Renamed";
        QTest::newRow("escape restores") << "Renamed" << "escape" << false << QStringList() << "Stored";
        QTest::newRow("focus loss commits") << "Renamed" << "focus" << false << commit << "Renamed";
        QTest::newRow("unchanged makes no call") << "" << "return" << false << QStringList() << "Stored";
        // A title of blanks alone counts as no title: nothing is sent and the old one comes back,
        // as with escape.
        QTest::newRow("blank keeps the title") << "   " << "return" << false << QStringList() << "Stored";
        // The row does send the change, but the handler turns it down. The editor must then fall
        // back to the stored title and not go on showing a name that was never saved.
        QTest::newRow("refused shows the stored title") << "Renamed" << "return" << true << commit << "Stored";
    }
    void titleEdit()
    {
        QFETCH(bool, refuse);
        QFETCH(QStringList, calls);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QQuickItem *row = m_host->createRow();
        // A second row to give the focus to; ending by focus loss needs another item that can take
        // it. It is moved down so that the two do not lie on top of each other.
        QQuickItem *other = m_host->createRow(QStringLiteral("T2"));
        other->setY(100);
        row->setProperty("itemUID", QStringLiteral("row-1"));
        TaskRowHost::call(row, "setTitle", {QStringLiteral("Stored")});
        // The refusal is tied to this very row, and the handler is told which title counts as
        // stored.
        if (refuse) {
            m_host->handler.refusingNode = row;
            m_host->handler.storedTitle = QStringLiteral("Stored");
        }
        TaskRowHost::call(row, "startEdit");
        QQuickItem *editor = TaskRowHost::part(row, "itemTitleInput");
        QVERIFY(row->property("isEditing").toBool());
        QVERIFY(row->property("isSelected").toBool());
        // Focus reaches the editor through window events, so this waits. Keys sent before the
        // editor is active would go elsewhere.
        QTRY_VERIFY(editor->property("isActive").toBool());
        // startEdit has selected the whole title, so the typed text replaces it. Without that
        // selection the result would mix "Stored" and "Renamed".
        if (!typed.isEmpty())
            TaskRowHost::type(&m_host->window, typed);

        if (ending == QLatin1String("return"))
            QTest::keyClick(&m_host->window, Qt::Key_Return);
        else if (ending == QLatin1String("escape"))
            QTest::keyClick(&m_host->window, Qt::Key_Escape);
        else
            other->forceActiveFocus();

        // Checked before the visible state: one line at most, even though closing the editor also
        // takes its focus away and could be mistaken for a second ending.
        QCOMPARE(m_host->handler.calls, calls);
        QFETCH(QString, shown);
        QVERIFY(!row->property("isEditing").toBool());
        QVERIFY(!editor->property("isActive").toBool());
        QCOMPARE(previewText(row), shown);
        // The default text is what a later edit starts from and escape returns to, so it has to
        // follow a commit just as the preview does.
        QCOMPARE(editor->property("defaultText").toString(), shown);
        // A second ending finds the editor closed and sends nothing.
        TaskRowHost::call(row, "endEdit", {true});
        // Here endEdit is asked to commit, the argument being true, and must still send nothing
        // because the edit is already over.
        QCOMPARE(m_host->handler.calls.size(), calls.size());
    }

    // Start and end can arrive twice, for instance from a key and from a focus change, so a
    // repeated call must leave the state and the typed text alone.
    void editStatesIgnoreRepeats()
    {
        QQuickItem *row = m_host->createRow();
        TaskRowHost::call(row, "setTitle", {QStringLiteral("Stored")});
        // Ending an edit that never began must neither fail nor open the editor.
        TaskRowHost::call(row, "endEdit", {false});
        QVERIFY(!row->property("isEditing").toBool());
        TaskRowHost::call(row, "startEdit");
        TaskRowHost::type(&m_host->window, QStringLiteral("abc"));
        // Starting again during an edit must not load "Stored" back over the text typed so far.
        TaskRowHost::call(row, "startEdit");
        QCOMPARE(row->property("isEditing").toBool(), true);
        // The second start did not select the text again.
        QCOMPARE(TaskRowHost::part(row, "itemTitleInput")->property("text").toString(), QStringLiteral("abc"));
        // While closed, a new title replaces both texts.
        TaskRowHost::call(row, "endEdit", {false});
        // This path sets the property directly, as a list refill does, and not through setTitle;
        // both texts must follow it too.
        row->setProperty("itemTitle", QStringLiteral("From fill"));
        QCOMPARE(previewText(row), QStringLiteral("From fill"));
        QCOMPARE(TaskRowHost::part(row, "itemTitleInput")->property("defaultText").toString(),
                 QStringLiteral("From fill"));
        // Both endings passed false, so the typed "abc" was dropped without a call. A title that
        // comes in by a refill must not be sent back as if the user had typed it.
        QVERIFY(m_host->handler.calls.isEmpty());
    }

    // The row passes the editing commands on to its title editor, and the steps build on one
    // another: each relies on the text and selection the step before has left.
    void textCommandsReachTheEditor()
    {
        QQuickItem *row = m_host->createRow();
        QQuickItem *editor = TaskRowHost::part(row, "itemTitleInput");
        TaskRowHost::call(row, "setTitle", {QStringLiteral("Hello world")});
        TaskRowHost::call(row, "startEdit");
        // Opening the editor selects the whole title, which is why the paste that follows replaces
        // it instead of adding to it.
        QVERIFY(TaskRowHost::call(row, "hasSelectedText").toBool());
        QCOMPARE(TaskRowHost::call(row, "selectedText").toString(), QStringLiteral("Hello world"));
        TaskRowHost::call(row, "pasteText", {QStringLiteral("Bye")});
        QCOMPARE(editor->property("text").toString(), QStringLiteral("Bye"));
        // Pasting leaves the cursor behind the new text with nothing selected.
        QVERIFY(!TaskRowHost::call(row, "hasSelectedText").toBool());
        QVERIFY(TaskRowHost::call(row, "isUndoAvailable").toBool());
        TaskRowHost::call(row, "undo");
        QCOMPARE(editor->property("text").toString(), QStringLiteral("Hello world"));
        QVERIFY(TaskRowHost::call(row, "isRedoAvailable").toBool());
        // Nothing selected: nothing to delete.
        TaskRowHost::call(row, "deleteSelectedText");
        // Undo brought the text back without its selection, so the delete had nothing to work on.
        // It must not fall back to removing a character or the whole title.
        QCOMPARE(editor->property("text").toString(), QStringLiteral("Hello world"));
        // Select all and cut after an undo still reaches the whole text.
        TaskRowHost::call(row, "selectAll");
        QCOMPARE(TaskRowHost::call(row, "selectedText").toString(), QStringLiteral("Hello world"));
        TaskRowHost::call(row, "deleteSelectedText");
        // The title is now empty inside the editor alone. An empty text is a valid state while
        // editing; what becomes of it is decided when the edit ends.
        QCOMPARE(editor->property("text").toString(), QString());
        TaskRowHost::call(row, "redo");
        // Pasting, deleting, undo and redo stay inside the editor. The handler hears of a title
        // when an edit ends with a commit, which does not happen here.
        QVERIFY(m_host->handler.calls.isEmpty());
    }

    // Each click first selects the row and then does its own work, so the selection line leads
    // every list. A read-only row is still selected, whatever was clicked.
    void rowClicks_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("flagged");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("calls");

        const QString select = QStringLiteral("changeSelectionByIndex  row-9 0");
        QTest::newRow("checkbox") << false << 0 << "itemCompletedImage"
                                  << QStringList{select, QStringLiteral("toggleCompletedForIndex row-9")};
        QTest::newRow("priority") << false << 0 << "itemPriorityButton"
                                  << QStringList{select, QStringLiteral("displayPriorityPickerAt 41 20 row-9")};
        // The lowest bit alone says whether the row is flagged. A value of 2 has that bit clear,
        // so the click asks for true; 3 has it set, so the next case asks for false.
        QTest::newRow("flag other bits") << false << 2 << "itemFlaggedImage"
                                         << QStringList{select, QStringLiteral("setFlaggedForItem row-9 true")};
        QTest::newRow("unflag") << false << 3 << "itemFlaggedImage"
                                << QStringList{select, QStringLiteral("setFlaggedForItem row-9 false")};
        // The controller refuses a read-only row's tick and flag and says why.
        QTest::newRow("read-only checkbox") << true << 0 << "itemCompletedImage"
                                            << QStringList{select, QStringLiteral("toggleCompletedForIndex row-9")};
        // The picker is held back by the row itself, so a read-only row leaves just the selection
        // line here, unlike the tick and the flag.
        QTest::newRow("read-only priority") << true << 0 << "itemPriorityButton" << QStringList{select};
        QTest::newRow("read-only flag") << true << 1 << "itemFlaggedImage"
                                        << QStringList{select, QStringLiteral("setFlaggedForItem row-9 false")};
        QTest::newRow("right click") << true << 0 << "itemRightMouseArea"
                                     << QStringList{select, QStringLiteral("showContextMenu row-9")};
    }
    void rowClicks()
    {
        QFETCH(bool, readOnly);
        QFETCH(int, flagged);
        QFETCH(QStringList, calls);
        QFETCH(QString, target);
        QQuickItem *row = m_host->createRow();
        // An id other than the default proves that the calls carry the row's current id and not
        // one remembered from creation.
        row->setProperty("itemUID", QStringLiteral("row-9"));
        row->setProperty("itemIsReadOnly", readOnly);
        row->setProperty("itemIsFlagged", flagged);
        // The icon must follow the lowest bit: 2 shows as unflagged, 1 and 3 as flagged. Treating
        // any non-zero value as true would fail the case with 2.
        QCOMPARE(TaskRowHost::part(row, "itemFlaggedImage")->property("isFlagged").toBool(),
                 (row->property("itemIsFlagged").toInt() & 1) == 1);
        QQuickItem *item = TaskRowHost::part(row, qPrintable(target));
        QVERIFY(item);
        // The right-button case presses a fixed point well inside the row, because its area is as
        // large as the row and has other click targets on it.
        m_host->click(item, target == QLatin1String("itemRightMouseArea") ? Qt::RightButton : Qt::LeftButton,
                      target == QLatin1String("itemRightMouseArea") ? QPointF(200, 10) : QPointF(-1, -1));
        // Compares the whole list, so an extra call, a missing one or a changed order fails as
        // well.
        QCOMPARE(m_host->handler.calls, calls);
        // A read-only title never opens for editing.
        QCOMPARE(TaskRowHost::part(row, "itemTitleInput")->property("editable").toBool(), !readOnlyRow(row));
    }

    // The rows of a repeating task share its uid: each names its day too.
    void anOccurrenceRowNamesItsDay()
    {
        QQuickItem *row = m_host->createRow();
        row->setProperty("itemReviewSQLDTS", QStringLiteral("2027-01-19 09:00:00 +0000"));
        // Waits out the double-click interval with a margin of 50 ms. A press that comes too early
        // would be taken as the second half of a double click and give other calls.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_host->click(TaskRowHost::part(row, "itemCompletedImage"));
        // The key is the uid, an @ sign and the stored date-time. Both the selection and the tick
        // must carry it, otherwise ticking one day could hit another day of the same task.
        const QString key = QStringLiteral("T1@2027-01-19 09:00:00 +0000");
        QCOMPARE(m_host->handler.calls, (QStringList{QStringLiteral("changeSelectionByIndex  %1 0").arg(key),
                                                     QStringLiteral("toggleCompletedForIndex ") + key}));
    }

    // A cell shows when it has something to say: a count or progress above 0, a duration text, or
    // a note. The AID cell needs two things, a value of 0 or more and a project type other than 0.
    void tagStrip_data()
    {
        QTest::addColumn<int>("attachments");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("note");
        QTest::addColumn<int>("aid");
        QTest::addColumn<int>("projectType");
        QTest::addColumn<QStringList>("shown");

        // An AID value of 0 is valid in itself; the cell stays hidden here because the project
        // type is 0.
        QTest::newRow("nothing") << 0 << 0 << "" << false << 0 << 0 << QStringList();
        QTest::newRow("note and duration") << 0 << 0 << "1h" << true << 0 << 0
                                           << QStringList{"durationCell", "noteCell"};
        QTest::newRow("all") << 2 << 40 << "30m" << true << 2 << 2
                             << QStringList{"attachmentCell", "progressCell", "durationCell", "noteCell", "aidCell"};
        // The counterpart to the next case: the project type would allow the cell, but -1 means
        // that no value is set.
        QTest::newRow("no AID below 0") << 0 << 0 << "" << false << -1 << 1 << QStringList();
        QTest::newRow("no AID in a project") << 0 << 0 << "" << false << 1 << 0 << QStringList();
    }
    void tagStrip()
    {
        QFETCH(int, attachments);
        QFETCH(int, progress);
        QFETCH(QString, duration);
        QFETCH(bool, note);
        QFETCH(int, aid);
        QFETCH(int, projectType);
        QQuickItem *row = m_host->createRow();
        row->setProperty("itemAttachmentCount", attachments);
        row->setProperty("itemProgress", progress);
        row->setProperty("itemDuration", duration);
        row->setProperty("itemHasNote", note);
        row->setProperty("itemAIDType", aid);
        row->setProperty("itemProjectType", projectType);
        QFETCH(QStringList, shown);
        // The strip places its cells in the layout pass, so widths and positions read before it
        // would be stale.
        m_host->settle();
        qreal width = 0;
        // Goes through all five cells, not just the expected ones, so a cell that shows without
        // cause is caught as well.
        for (const char *cell : {"attachmentCell", "progressCell", "durationCell", "noteCell", "aidCell"}) {
            QQuickItem *item = TaskRowHost::part(row, cell);
            QCOMPARE(item->isVisible(), shown.contains(QLatin1String(cell)));
            if (item->isVisible())
                width += item->width();
        }
        // Neighbours stand 2 apart, so five cells add 8 and a single cell adds nothing. The check
        // for an empty list keeps the sum from becoming -2.
        if (!shown.isEmpty())
            width += 2 * (shown.size() - 1);
        QQuickItem *tags = TaskRowHost::part(row, "rightBoundInfoTags");
        QCOMPARE(tags->width(), width);
        // The title ends where the strip begins, 40 from the right edge.
        QCOMPARE(tags->x() + tags->width(), row->width() - 40);
        QQuickItem *title = TaskRowHost::part(row, "itemTitleInput");
        QCOMPARE(title->x() + title->width(), tags->x());
    }

    void aidLetter_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("aid");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("size");

        QTest::newRow("action") << "windows" << 0 << "A" << 14;
        QTest::newRow("information") << "windows" << 1 << "I" << 14;
        QTest::newRow("decision elsewhere") << "linux" << 2 << "D" << 11;
    }
    void aidLetter()
    {
        QFETCH(QString, platform);
        QFETCH(int, aid);
        QFETCH(QString, letter);
        QFETCH(int, size);
        m_host->globals.setPlatformName(platform);
        QQuickItem *row = m_host->createRow();
        row->setProperty("itemAIDType", aid);
        // The tag is made for a project's tasks only.
        row->setProperty("itemProjectType", 1);
        QQuickItem *title = TaskRowHost::part(row, "aidTagTitle");
        // The item comes into being after the project type is set, so its presence is checked
        // before its text and font are read.
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), letter);
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), size);
    }

    void tagClicks()
    {
        QQuickItem *row = m_host->createRow();
        // A selected row does not ask for the selection again when it is clicked, so the recorded
        // calls begin with the tags' own.
        row->setProperty("isSelected", true);
        row->setProperty("itemAttachmentCount", 1);
        row->setProperty("itemHasNote", true);
        row->setProperty("itemProjectType", 1);
        m_host->settle();
        m_host->click(TaskRowHost::part(row, "itemAttachmentImage"));
        m_host->click(TaskRowHost::part(row, "itemNoteImage"));
        QCOMPARE(m_host->handler.calls,
                 (QStringList{QStringLiteral("goToAttachmentForItem T1"), QStringLiteral("showCommentInspectorForItem T1")}));
        m_host->click(TaskRowHost::part(row, "itemAIDMouseArea"));
        // The position in the middle depends on the layout and is left open; only the start and
        // the end are compared. value(2) returns an empty string when the third call is missing,
        // which fails the check instead of reading past the end.
        QVERIFY(m_host->handler.calls.value(2).startsWith(QLatin1String("displayAIDPickerAt ")));
        QVERIFY(m_host->handler.calls.value(2).endsWith(QLatin1String(" T1")));
    }

    // The prefix is joined with three endings to name the properties of one date: "itemEnd" gives
    // itemEndDTS, itemEndSQLDTS and itemEndDTSIsOverdue. Colours with eight digits start with the
    // alpha, so the resting pills are see-through and the hovered ones opaque.
    void datePills_data()
    {
        QTest::addColumn<QString>("slotId");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("overdue");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("hover");

        QTest::newRow("review due") << "reviewDatePillRect" << "itemReview" << true << "#30b52d30" << "#8a1f22";
        QTest::newRow("review ahead") << "reviewDatePillRect" << "itemReview" << false << "#d0e3e3e6" << "#35383d";
        // A start date that has been reached gets green, not the red that a passed review or due
        // date gets: the task may begin, nothing is late.
        QTest::newRow("start reached") << "startDatePillRect" << "itemStart" << true << "#306fc666" << "#17491b";
        QTest::newRow("start ahead") << "startDatePillRect" << "itemStart" << false << "#d0e3e3e6" << "#35383d";
        QTest::newRow("due passed") << "dueDatePillRect" << "itemEnd" << true << "#30b52d30" << "#8a1f22";
        QTest::newRow("due ahead") << "dueDatePillRect" << "itemEnd" << false << "#d0e3e3e6" << "#35383d";
    }
    void datePills()
    {
        QFETCH(bool, overdue);
        QFETCH(QString, slotId);
        QFETCH(QString, color);
        QFETCH(QString, hover);
        QFETCH(QString, prefix);
        QQuickItem *row = m_host->createRow();
        row->setProperty(qPrintable(prefix + QStringLiteral("DTS")), QStringLiteral("1/2/25"));
        row->setProperty(qPrintable(prefix + QStringLiteral("SQLDTS")), QStringLiteral("2025-01-02 09:30:00 +0100"));
        // The row is told whether the date has passed and does not compare it with the clock. The
        // fixed dates of 2025 can therefore serve both as overdue and as ahead.
        row->setProperty(qPrintable(prefix + QStringLiteral("DTSIsOverdue")), overdue);
        QQuickItem *slot = TaskRowHost::part(row, qPrintable(slotId));
        QVERIFY(slot->isVisible());
        // The only date shown stands first in the line.
        QCOMPARE(slot->x(), 0.0);
        // The slot keeps its place in the line and hands out the visible pill through a property,
        // so the pill is reached this way and not by its name.
        auto *pill = slot->property("pill").value<QQuickItem *>();
        QVERIFY(pill);
        QCOMPARE(colorOf(pill), QColor(color));
        // The pill needs its final place before the pointer is sent to it.
        m_host->settle();
        m_host->hover(pill);
        // Retries because the hover reaches the pill through the event loop and the colour need
        // not change at once.
        QTRY_COMPARE(colorOf(pill), QColor(hover));
        // Presses close to the corner. The click belongs to the pill: the list below holds the
        // jump to the date and no selection line.
        m_host->click(pill, Qt::LeftButton, QPointF(3, 3));
        // The stored date-time goes to the review, not the display text.
        QCOMPARE(m_host->handler.calls,
                 QStringList{QStringLiteral("goToReviewNextStepsForDate 2025-01-02 09:30:00 +0100")});
    }

    void projectPill()
    {
        QQuickItem *row = m_host->createRow();
        row->setProperty("itemProjectName", QStringLiteral("Garden"));
        row->setProperty("itemProjectUID", QStringLiteral("P-G"));
        // The list on screen is the project's own, so a jump to that project would lead nowhere
        // and the pill does nothing.
        row->setProperty("itemCurrentListUID", QStringLiteral("P-G"));
        QQuickItem *pill = TaskRowHost::part(row, "projectPill");
        QVERIFY(pill->isVisible());
        // A row's first click soon after it was built counts as a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        m_host->click(pill, Qt::LeftButton, QPointF(3, 3));
        // The inert pill lets the click through to the row, which only selects it.
        QCOMPARE(m_host->handler.calls, QStringList{QStringLiteral("changeSelectionByIndex  T1 0")});
        // Cleared so that the second comparison shows what the next click alone has caused.
        m_host->handler.calls.clear();
        // Changing the current list must wake the pill without rebuilding the row. In a list that
        // is not the project's own it takes the click itself, and no selection follows.
        row->setProperty("itemCurrentListUID", QStringLiteral("INTERNAL REVIEW NEXT STEPS"));
        m_host->click(pill, Qt::LeftButton, QPointF(3, 3));
        QCOMPARE(m_host->handler.calls, QStringList{QStringLiteral("goToProject P-G")});
    }

    // The gap below the title is 2 without pills and 15 as soon as any kind of pill shows;
    // "android" adds 2 more, giving 17. One case for each source of pills shows that each is
    // enough by itself.
    void titleBottomMargin_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("property");
        // A QVariant column lets one table hold texts and the number of context pills.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("margin");

        QTest::newRow("no pills") << "windows" << "itemProjectName" << QVariant(QString()) << 2.0;
        QTest::newRow("start only") << "windows" << "itemStartDTS" << QVariant(QStringLiteral("1/2/25")) << 15.0;
        QTest::newRow("due only") << "windows" << "itemEndDTS" << QVariant(QStringLiteral("1/2/25")) << 15.0;
        QTest::newRow("contexts only") << "windows" << "contextPillCount" << QVariant(2) << 15.0;
        QTest::newRow("touch allowance") << "android" << "itemProjectName" << QVariant(QStringLiteral("P")) << 17.0;
    }
    void titleBottomMargin()
    {
        QFETCH(QString, platform);
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(double, margin);
        m_host->globals.setPlatformName(platform);
        QQuickItem *row = m_host->createRow();
        row->setProperty(qPrintable(property), value);
        QQuickItem *title = TaskRowHost::part(row, "itemTitleInput");
        QQuickItem *task = TaskRowHost::part(row, "displayAsTaskBackground");
        // The gap is what remains of the task area below the title's lower edge, measured within
        // that area and not in the row.
        QCOMPARE(task->height() - (title->y() + title->height()), margin);
    }

    void refillLeavesNoStalePill()
    {
        QQuickItem *row = m_host->createRow();
        QQuickItem *pillRow = TaskRowHost::part(row, "contextPillRect");
        QCOMPARE(pillRow->objectName(), QStringLiteral("contextPillRect"));
        // childItems() hands out a copy of the list, so the loop stays valid when a pill leaves
        // the row while it runs.
        const auto fill = [&](const QStringList &names) {
            // As the controller refills a row: old pills go at once, new ones follow.
            for (QQuickItem *old : pillRow->childItems()) {
                TaskRowHost::call(old, "remove");
                // The object lives on until the event loop runs again, so old and new pills are
                // children of the line at the same time for a while. That is the state this test
                // is about.
                old->deleteLater();
            }
            for (const QString &name : names) {
                QQuickItem *pill = m_host->createPill(pillRow);
                pill->setProperty("pillSubject", name);
                pill->setProperty("pillUID", QStringLiteral("C-") + name);
            }
            // The count is a property of its own and does not follow the children. It decides
            // whether the line shows, so it is set after the pills are in place, also when it is
            // 0.
            row->setProperty("contextPillCount", names.size());
        };
        // Counts what the user would see: removed pills that wait for deletion are still children
        // but must be invisible.
        const auto shownPills = [&] {
            QStringList shown;
            for (QQuickItem *pill : pillRow->childItems()) {
                if (pill->isVisible())
                    shown << pill->property("pillSubject").toString();
            }
            return shown;
        };
        fill({QStringLiteral("Home"), QStringLiteral("Office"), QStringLiteral("Phone")});
        QVERIFY(pillRow->isVisible());
        QCOMPARE(shownPills(), (QStringList{"Home", "Office", "Phone"}));
        fill({QStringLiteral("Garden")});
        // At this moment the line has four children, three of them on their way out. If they still
        // took up room, the new pill would stand behind them and not at 0.
        QCOMPARE(shownPills(), QStringList{"Garden"});
        // The new pill takes the first place at once.
        QCOMPARE(pillRow->childItems().last()->x(), 0.0);
        // Waiting runs the event loop, which carries out the pending deletions.
        QTRY_COMPARE(pillRow->childItems().size(), 1);
        fill({});
        QVERIFY(!pillRow->isVisible());
        // The line is cut short of the tags and the flag, never wrapped.
        QQuickItem *line = TaskRowHost::part(row, "contextPillLine");
        QVERIFY(line->clip());
        // The last 72 of the task area belong to the tags and the flag. The width is fixed by
        // that, and clip, checked above, hides whatever is longer.
        QCOMPARE(line->x() + line->width(), TaskRowHost::part(row, "displayAsTaskBackground")->width() - 72);
    }

    // Titles, notes and project names come from the user and may look like markup. Qt's Text
    // guesses the format by default, and would then style such a text and load the image it names.
    void userTextIsPlain()
    {
        const QString markup = QStringLiteral("<b>Bold</b><img src=\"http://127.0.0.1:9/x.png\">");
        QQuickItem *row = m_host->createRow();
        TaskRowHost::call(row, "setTitle", {markup});
        // The preview is made when the list shows previews.
        row->setProperty("layoutExpanded", true);
        row->setProperty("itemNotePreview", markup);
        row->setProperty("itemProjectName", markup);
        QQuickItem *header = m_host->createRow(QStringLiteral("P1"), QStringLiteral("I"));
        TaskRowHost::call(header, "setTitle", {markup});
        QQuickItem *editor = TaskRowHost::part(row, "itemTitleInput");
        // One item for each place that draws user text: task title, note preview, header title and
        // project pill.
        QList<QQuickItem *> texts = {TaskRowHost::part(editor, "textPreview"), TaskRowHost::part(row, "note"),
                                     TaskRowHost::part(header, "itemProjectLabel"),
                                     TaskRowHost::part(TaskRowHost::part(row, "projectPill"), "pillText")};
        for (QQuickItem *text : texts) {
            QVERIFY(text);
            // 0 is Text.PlainText. The text itself is compared as well, since stripping or
            // escaping the tags would also change what the user wrote.
            QCOMPARE(text->property("textFormat").toInt(), 0);
            QCOMPARE(text->property("text").toString(), markup);
        }
    }

    // "before" is the state right after selecting and "after" the state once the change is
    // applied. With an empty change the two are equal.
    void inlineStrips_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");

        QTest::newRow("selected alone") << "windows" << false << "" << true << true;
        QTest::newRow("completed later") << "windows" << false << "itemCompleted" << true << false;
        QTest::newRow("read-only later") << "osx" << false << "itemIsReadOnly" << true << false;
        QTest::newRow("editing off later") << "windows" << false << "disableEditMode" << true << false;
        // The strips edit a single task, so a row that is part of a multi-selection does not show
        // them.
        QTest::newRow("multi-selection") << "windows" << true << "" << false << false;
        QTest::newRow("other platform") << "linux" << false << "" << false << false;
    }
    void inlineStrips()
    {
        QFETCH(QString, platform);
        QFETCH(bool, multi);
        QFETCH(bool, before);
        QFETCH(bool, after);
        QFETCH(QString, change);
        m_host->globals.setPlatformName(platform);
        QQuickItem *row = m_host->createRow();
        TaskRowHost::call(row, "select", {multi});
        QQuickItem *contexts = TaskRowHost::part(row, "contextAndRACIPicker");
        QQuickItem *times = TaskRowHost::part(row, "timeAndRepeatPicker");
        QCOMPARE(contexts->isVisible(), before);
        // Editing is switched off by a function of the row, while the other changes are boolean
        // properties that are set to true by name.
        if (change == QLatin1String("disableEditMode"))
            TaskRowHost::call(row, "disableEditMode");
        else if (!change.isEmpty())
            row->setProperty(qPrintable(change), true);
        QCOMPARE(contexts->isVisible(), after);
        // Both strips come and go together, so checking one against the table and the other
        // against the first covers both.
        QCOMPARE(times->isVisible(), contexts->isVisible());
        TaskRowHost::call(row, "deselect");
        QVERIFY(!contexts->isVisible());
        // The mark left by a multi-selection must go with the selection, otherwise the next plain
        // selection would still hide the strips.
        QVERIFY(!row->property("isPartOfMultiselection").toBool());
    }

    // A selected row's strips stand where its repeat caption ends: the
    // caption and its icon move left of them, and back when it is deselected.
    void repeatCaptionClearsTheStrips_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }
    void repeatCaptionClearsTheStrips()
    {
        QFETCH(double, scale);
        m_host->globals.setPlatformName(QStringLiteral("windows"));
        QQuickItem *row = m_host->createRow();
        // The scale first: it sizes the row anew.
        row->setProperty("pixelScaleFactor", scale);
        row->setWidth(600 * scale);
        row->setProperty("itemRepeatReviewDTS", QStringLiteral("Tue 22 Dec 2026"));
        row->setProperty("itemRepeatReviewIcon", 2);
        QQuickItem *caption = TaskRowHost::part(row, "itemRepeatReviewLabel");
        QQuickItem *icon = TaskRowHost::part(row, "itemRepeatReviewIcon");
        // The items sit at different depths, so their own x and y cannot be compared; mapping
        // their rectangles into the row puts them on one scale.
        const auto inRow = [row](QQuickItem *item) {
            return item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
        };
        QVERIFY(caption->isVisible());
        // Taken before selecting, as the place the caption must return to in the end.
        const QRectF unselected = inRow(caption);

        TaskRowHost::call(row, "select", {false});
        QQuickItem *contexts = TaskRowHost::part(row, "contextAndRACIPicker");
        QQuickItem *times = TaskRowHost::part(row, "timeAndRepeatPicker");
        QVERIFY(contexts->isVisible() && times->isVisible());
        // An invisible caption would pass the checks below without proving anything: it has to
        // move aside, not vanish.
        QVERIFY(caption->isVisible());
        for (QQuickItem *strip : {contexts, times}) {
            QVERIFY2(!inRow(caption).intersects(inRow(strip)), strip->objectName().toLatin1());
            QVERIFY(!inRow(icon).intersects(inRow(strip)));
        }
        // Stricter than not overlapping: the caption must end left of the first strip, so one
        // placed between or behind the strips fails.
        QVERIFY(inRow(caption).right() < inRow(contexts).left());

        TaskRowHost::call(row, "deselect");
        // The whole rectangle is compared, so the width has to come back along with the position.
        QCOMPARE(inRow(caption), unselected);
    }

    // A repeat line keeps 20 clear of the pills before it: a narrow row cuts
    // it short, and beside context pills it hides (its icon stays at the
    // right edge); it never runs over the pills or out of the row.
    void repeatCaptionKeepsClearOfThePills_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("contexts");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("whole");
        // 253 for the pills, 20 of gap and 274 for the caption make 547. That fits into 700 but
        // not into 420, where the caption is cut to what is left.
        QTest::newRow("wide row") << 700 << false << true << true;
        // The two pills take 253 of the row, the caption wants 274.
        QTest::newRow("narrow row") << 420 << false << true << false;
        QTest::newRow("narrow row with contexts") << 420 << true << false << false;
    }
    void repeatCaptionKeepsClearOfThePills()
    {
        QFETCH(int, width);
        QFETCH(bool, contexts);
        QFETCH(bool, shown);
        QFETCH(bool, whole);
        QQuickItem *row = m_host->createRow();
        row->setWidth(width);
        row->setProperty("itemProjectName", QStringLiteral("Folder of the garden works"));
        row->setProperty("itemReviewDTS", QStringLiteral("28 Dec 2026 09:23:01"));
        row->setProperty("itemRepeatReviewDTS", QStringLiteral("Every week on Monday Tuesday Wednesday Thursday Friday"));
        row->setProperty("itemRepeatReviewIcon", 2);
        if (contexts)
            row->setProperty("contextPillCount", 1);
        // The icon has the same name as the property that picks it, and it is placed on its own,
        // so it can stay when the caption hides.
        QQuickItem *caption = TaskRowHost::part(row, "itemRepeatReviewLabel");
        QQuickItem *icon = TaskRowHost::part(row, "itemRepeatReviewIcon");
        QQuickItem *pills = TaskRowHost::part(row, "infoPillRow");
        QVERIFY(caption && icon && pills);
        const auto inRow = [row](QQuickItem *item) {
            return item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
        };
        QTRY_COMPARE(caption->isVisible(), shown);
        QVERIFY(icon->isVisible());
        if (shown) {
            QVERIFY(inRow(caption).left() >= inRow(pills).right() + 20);
            // implicitWidth is what the text would like to have. A smaller width means it was
            // shortened, which is expected exactly where "whole" is false.
            QCOMPARE(caption->width() >= caption->property("implicitWidth").toReal(), whole);
        }
        // Checked with and without the caption: the icon must stay within the row's two edges in
        // the narrow cases as well.
        QVERIFY(inRow(icon).left() >= 0 && inRow(icon).right() <= width);
    }

    // The info pills' line ends where its last shown pill ends, and the
    // context pills follow it, as dates come to the row after it shows or
    // leave it.
    void theInfoPillLineFollowsDatesThatComeLater_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("none") << QStringList{"", "", ""};
        QTest::newRow("review") << QStringList{"6 May 2030 09:00:00", "", ""};
        QTest::newRow("start and due") << QStringList{"", "1 May 2030", "20 May 2030"};
        QTest::newRow("all three") << QStringList{"6 May 2030 09:00:00", "1 May 2030", "20 May 2030"};
    }
    void theInfoPillLineFollowsDatesThatComeLater()
    {
        QFETCH(QStringList, dates);
        QQuickItem *row = m_host->createRow();
        row->setWidth(900);
        row->setProperty("itemProjectName", QStringLiteral("Garden"));
        QQuickItem *contextPills = TaskRowHost::part(row, "contextPillRect");
        // One context pill is enough to give the second line something to show behind the first.
        m_host->createPill(contextPills)->setProperty("pillSubject", QStringLiteral("Home"));
        row->setProperty("contextPillCount", 1);
        QQuickItem *line = TaskRowHost::part(row, "infoPillRow");
        QQuickItem *contextLine = TaskRowHost::part(row, "contextPillLine");
        // Taken before the dates are set: the slots for them exist from the start and merely turn
        // visible, so this list stays valid throughout.
        const QList<QQuickItem *> pills = line->childItems();
        // Starts from the left edge of the line, so with no pill shown the line is expected to
        // have no width. Hidden slots are skipped, because their old position says nothing about
        // where the line ends.
        const auto lastShownEnd = [&] {
            qreal end = inRow(line, row).left();
            for (QQuickItem *pill : pills) {
                if (pill->isVisible())
                    end = qMax(end, inRow(pill, row).right());
            }
            return end;
        };
        const auto followsItsPills = [&] {
            const qreal end = inRow(line, row).right();
            // The context pills begin 4 behind the info pills. The small tolerance absorbs
            // rounding from mapping through several items.
            return qAbs(end - lastShownEnd()) < 0.01 && qAbs(inRow(contextLine, row).left() - (end + 4)) < 0.01;
        };
        // The line places its pills when the window polishes it.
        QTRY_VERIFY(followsItsPills());
        const char *fields[] = {"itemReviewDTS", "itemStartDTS", "itemEndDTS"};
        for (int field = 0; field < 3; ++field)
            row->setProperty(fields[field], dates.at(field));
        // The dates came after the first layout; a line that measured itself once would still end
        // behind the project pill.
        QTRY_VERIFY(followsItsPills());
        for (const char *field : fields)
            row->setProperty(field, QString());
        QTRY_VERIFY(followsItsPills());
        // With the dates gone the project pill is the last one left, so no gap or width of an
        // emptied slot may remain.
        QCOMPARE(inRow(line, row).width(), inRow(TaskRowHost::part(row, "projectPillRect"), row).width());
    }

    // An unselected row too narrow for its pills ends the pill that reaches
    // past its room in an ellipsis, inside the row; the pills before it show whole.
    void aCutPillEndsInAnEllipsis_data()
    {
        // "whole" counts the pills shown in full and "ended" those cut with an ellipsis.
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("ended");
        QTest::newRow("room for one pill and part of the next") << 1.0 << 260 << 1 << 1;
        // When too little room is left for a readable piece, the next pill is not shown at all, so
        // nothing ends in an ellipsis.
        QTest::newRow("room for one and a sliver") << 1.0 << 190 << 1 << 0;
        QTest::newRow("room for one pill and part of the next, scale 2") << 2.0 << 260 << 1 << 1;
    }
    void aCutPillEndsInAnEllipsis()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(int, whole);
        QFETCH(int, ended);
        QQuickItem *row = m_host->createRow();
        row->setProperty("pixelScaleFactor", scale);
        // Width and scale grow together, so the case at scale 2 leaves the same relative room as
        // at scale 1 and expects the same counts.
        row->setWidth(width * scale);
        TaskRowHost::call(row, "setMapStyle", {2});
        TaskRowHost::call(row, "setNodeStyle", {0});
        row->setProperty("itemProjectName", QStringLiteral("Project 2"));
        row->setProperty("itemReviewDTS", QStringLiteral("2 Jan 2027 09:00:00"));
        row->setProperty("itemEndDTS", QStringLiteral("10 Jan 2027"));
        m_host->settle();
        QQuickItem *line = TaskRowHost::part(row, "infoPillRow");
        const QRectF room = inRow(line, row);
        int shownWhole = 0;
        int shownEnded = 0;
        for (QQuickItem *pill : line->childItems()) {
            // Leaves out what cannot be seen: hidden slots, pills squeezed to nothing, and pills
            // that begin behind the end of the line, where clipping removes them.
            if (!pill->isVisible() || pill->width() <= 0 || inRow(pill, row).left() >= room.right())
                continue;
            QQuickItem *text = TaskRowHost::part(pill, "pillText");
            QVERIFY(text);
            // No pill may merely be clipped at the edge: it has to be narrowed to its room, so
            // that its text can end in an ellipsis. Half a pixel is allowed for rounding.
            QVERIFY2(inRow(pill, row).right() <= room.right() + 0.5, qPrintable(pill->objectName()));
            // "truncated" is set by Qt's Text when it has elided the text.
            if (text->property("truncated").toBool())
                ++shownEnded;
            else
                ++shownWhole;
        }
        QCOMPARE(shownWhole, whole);
        QCOMPARE(shownEnded, ended);
        QVERIFY(room.right() <= row->width() - 72 * scale + 0.5);
    }

    // A selected row's strips never cover a pill: the pill line is cut where
    // they begin, and has its whole length back when the row is deselected.
    void pillsClearTheStrips_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("dates");
        QTest::addColumn<int>("contextPills");

        // Eight names are far more than the row can hold, so without the cut they would run on
        // under the strips.
        QTest::newRow("people pills, scale 1") << 1.0 << 600 << false << 8;
        QTest::newRow("people pills, scale 2") << 2.0 << 600 << false << 8;
        // The dates alone reach under the strips.
        QTest::newRow("dates on a narrow row") << 1.0 << 420 << true << 1;
        QTest::newRow("dates on a narrow row, scale 2") << 2.0 << 420 << true << 1;
    }
    void pillsClearTheStrips()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(bool, dates);
        QFETCH(int, contextPills);
        m_host->globals.setPlatformName(QStringLiteral("windows"));
        QQuickItem *row = m_host->createRow();
        row->setProperty("pixelScaleFactor", scale);
        row->setWidth(width * scale);
        row->setProperty("itemProjectName", QStringLiteral("Garden"));
        if (dates) {
            row->setProperty("itemReviewDTS", QStringLiteral("6 May 2030 09:00:00"));
            row->setProperty("itemStartDTS", QStringLiteral("1 May 2030"));
            row->setProperty("itemEndDTS", QStringLiteral("20 May 2030"));
        }
        QQuickItem *pillRow = TaskRowHost::part(row, "contextPillRect");
        for (int i = 0; i < contextPills; ++i)
            m_host->createPill(pillRow)->setProperty("pillSubject", QStringLiteral("Benjamin Miller %1").arg(i));
        row->setProperty("contextPillCount", contextPills);
        QQuickItem *fixedPills = TaskRowHost::part(row, "infoPillRow");
        const QList<QQuickItem *> pills = fixedPills->childItems() + pillRow->childItems();
        // What each pill shows of itself, in row coordinates.
        const auto shownPart = [row](QQuickItem *pill) {
            // A hidden pill counts as an empty rectangle, which intersects nothing and ends at 0,
            // so it affects neither check below.
            return pill->isVisible() ? shownInRow(pill, row) : QRectF();
        };
        // How far to the right anything of a pill can be seen; it serves as the measure of the
        // line's visible length before, during and after the selection.
        const auto rightmost = [&] {
            qreal right = 0;
            for (QQuickItem *pill : pills)
                right = qMax(right, shownPart(pill).right());
            return right;
        };
        // The rows place their pills when the window polishes them.
        QTRY_VERIFY(fixedPills->implicitWidth() > 0 && pillRow->implicitWidth() > 0);
        const qreal unselected = rightmost();

        TaskRowHost::call(row, "select", {false});
        QQuickItem *contexts = TaskRowHost::part(row, "contextAndRACIPicker");
        QQuickItem *times = TaskRowHost::part(row, "timeAndRepeatPicker");
        QVERIFY(contexts->isVisible() && times->isVisible());
        // The union is one rectangle around both strips, so a pill showing in the gap between them
        // fails as well.
        const QRectF strips = contexts->mapRectToItem(row, QRectF(0, 0, contexts->width(), contexts->height()))
                              | times->mapRectToItem(row, QRectF(0, 0, times->width(), times->height()));
        for (QQuickItem *pill : pills)
            QVERIFY2(!shownPart(pill).intersects(strips), qPrintable(pill->objectName()));
        // Whatever fits before the strips still shows.
        QVERIFY(rightmost() > strips.left() - 40 * scale);

        TaskRowHost::call(row, "deselect");
        QCOMPARE(rightmost(), unselected);
        // Proves that the case is a real one: unselected, the pills reach past the point where the
        // strips begin. With shorter pills the checks above would pass without any cut.
        QVERIFY(unselected > strips.left());
    }

    // A selected row, as wide as the list is in a window of 800 x 600,
    // 1100 x 650 and 1600 x 1000, with none to four pills: every pill shows
    // whole inside the row and none lies under a strip or over the title,
    // which shows whole; the row grows only as far as its pills need, and
    // deselected it is as high as before.
    void selectedRowShowsEveryPill_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pills");
        // The number is the row's width at scale 1 for the window size named beside it.
        const QList<QPair<const char *, int>> windows{{"800 x 600", 282}, {"1100 x 650", 321}, {"1600 x 1000", 821}};
        for (const auto &window : windows) {
            for (int pills = 0; pills <= 4; ++pills)
                QTest::addRow("%s, %d pills", window.first, pills) << 1.0 << window.second << pills;
        }
        QTest::newRow("1100 x 650, 4 pills, scale 2") << 2.0 << 321 << 4;
    }
    void selectedRowShowsEveryPill()
    {
        QFETCH(double, scale);
        QFETCH(int, width);
        QFETCH(int, pills);
        QQuickItem *row = m_host->createRow();
        row->setProperty("pixelScaleFactor", scale);
        row->setWidth(width * scale);
        TaskRowHost::call(row, "setMapStyle", {2});
        TaskRowHost::call(row, "setNodeStyle", {0});
        TaskRowHost::call(row, "setTitle", {QStringLiteral("Task 130 call")});
        // The order matters, because a case with n pills fills the first n: one pill is the
        // project, two add the review and three add the due date.
        const QList<QPair<const char *, QString>> values{{"itemProjectName", QStringLiteral("Project 2")},
                                                          {"itemReviewDTS", QStringLiteral("2 Jan 2027 09:00:00")},
                                                          {"itemEndDTS", QStringLiteral("13 Jan 2027")}};
        // These three are info pills. The fourth is of another kind, a context pill, and is made
        // below.
        for (int i = 0; i < qMin(pills, 3); ++i)
            row->setProperty(values.at(i).first, values.at(i).second);
        QQuickItem *contextPills = TaskRowHost::part(row, "contextPillRect");
        if (pills == 4) {
            // As the controller makes it.
            QQuickItem *pill = m_host->createPill(contextPills);
            pill->setProperty("pixelScaleFactor", scale);
            pill->setProperty("pillSubject", QStringLiteral("Evening"));
            row->setProperty("contextPillCount", 1);
        }
        m_host->settle();
        // Read after the layout has settled, as the height to return to when the row is
        // deselected.
        const double unselectedHeight = row->height();

        TaskRowHost::call(row, "select", {false});
        QQuickItem *contexts = TaskRowHost::part(row, "contextAndRACIPicker");
        QQuickItem *times = TaskRowHost::part(row, "timeAndRepeatPicker");
        QQuickItem *title = TaskRowHost::part(row, "itemTitleInput");
        QVERIFY(contexts->isVisible() && times->isVisible());
        // Gathers all faults of the current layout into one text, empty when all is well. Repeated
        // calls can thus wait for the layout to settle, and a failure lists everything that is
        // wrong at once.
        const auto problems = [&] {
            // The leading :: is needed: the lambda bears the name of the function it calls, and
            // without it the name would refer to the lambda itself.
            const auto inRow = [row](const QQuickItem *item) { return ::inRow(item, row); };
            const auto shownPart = [row](const QQuickItem *item) { return shownInRow(item, row); };
            QStringList found;
            const QRectF whole(0, 0, row->width(), row->height());
            const QList<QRectF> strips{inRow(contexts), inRow(times)};
            QList<QQuickItem *> shownPills;
            for (QQuickItem *pill : TaskRowHost::part(row, "infoPillRow")->childItems() + contextPills->childItems()) {
                if (pill->isVisible())
                    shownPills << pill;
            }
            // Hidden pills would pass the geometry checks unseen, so their number is compared
            // first.
            if (shownPills.size() != pills)
                found << QStringLiteral("%1 pills show").arg(shownPills.size());
            for (const QRectF &strip : strips) {
                if (!whole.contains(strip))
                    found << QStringLiteral("a strip outside the row");
            }
            // The title as it shows: its text's line.
            QQuickItem *titleText = TaskRowHost::part(title, "textPreview");
            // Uses the text's own box, not the editor's, which may be larger than the line of
            // text. A missing text gives an empty box that overlaps nothing; the check at the end
            // reports it instead.
            const QRectF titleBox = titleText ? inRow(titleText) : QRectF();
            for (QQuickItem *pill : shownPills) {
                const QString name = pill->objectName().isEmpty() ? QStringLiteral("context pill") : pill->objectName();
                // A pill is whole when the part that shows equals its full rectangle, and that
                // rectangle lies inside the row.
                if (shownPart(pill) != inRow(pill) || !whole.contains(inRow(pill)))
                    found << name + QStringLiteral(" is cut");
                for (const QRectF &strip : strips) {
                    if (inRow(pill).intersects(strip))
                        found << name + QStringLiteral(" under a strip");
                }
                if (inRow(pill).intersects(titleBox))
                    found << name + QStringLiteral(" over the title");
            }
            for (const QRectF &strip : strips) {
                if (titleBox.intersects(strip))
                    found << QStringLiteral("the title under a strip");
            }
            // The text wants more width than it has, so it would be shortened. "Task 130 call" is
            // short enough to fit in each of the widths.
            if (!titleText || !titleText->isVisible() || titleText->property("implicitWidth").toReal() > titleBox.width())
                found << QStringLiteral("the title cut");
            return found.join(QStringLiteral(", "));
        };
        QTRY_COMPARE(problems(), QString());
        // A row that holds its pills on one line keeps its height.
        if (width == 821)
            QCOMPARE(row->height(), unselectedHeight);

        // The height may have grown to hold the pills on more lines, and must shrink again once
        // the strips are gone.
        TaskRowHost::call(row, "deselect");
        QTRY_COMPARE(row->height(), unselectedHeight);
    }

    // The file name is put together from the direction, "White" for a header's dark ground, and
    // the scale suffix. Scale 3 takes the "@2x" file, as no larger one is used.
    void caret_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("source");

        QTest::newRow("open task") << "" << false << 1.0 << "qrc:icons3/UI2/carretUp.png";
        QTest::newRow("closed task") << "" << true << 1.0 << "qrc:icons3/UI2/carretDown.png";
        QTest::newRow("closed project at 2") << "I" << true << 2.0 << "qrc:icons3/UI2/carretDownWhite@2x.png";
        QTest::newRow("open project at 3") << "I" << false << 3.0 << "qrc:icons3/UI2/carretUpWhite@2x.png";
    }
    void caret()
    {
        QFETCH(QString, type);
        QFETCH(double, scale);
        QFETCH(bool, collapsed);
        QFETCH(QString, source);
        QQuickItem *row = m_host->createRow(QStringLiteral("T1"), type);
        row->setProperty("pixelScaleFactor", scale);
        // A caret makes sense for a row with children, so the row is given some before its picture
        // is checked.
        row->setProperty("itemHasChildren", true);
        row->setProperty("itemIsCollapsed", collapsed);
        TaskRowHost::call(row, "setNodeStyle", {2});
        QQuickItem *caret = TaskRowHost::part(row, "expandCollapseCaret");
        QCOMPARE(caret->property("source").toUrl().toString(), source);
        // The address alone could name a file that is not there; the image must also load.
        QTRY_COMPARE(caret->property("status").toInt(), 1); // Image.Ready
    }

    // Plain and "@2x" pictures are separate files, so each set is loaded once. A missing file
    // would otherwise leave just an empty spot in the row.
    void rowImagesLoad_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("single") << 1.0;
        QTest::newRow("double") << 2.0;
    }
    void rowImagesLoad()
    {
        QFETCH(double, scale);
        QQuickItem *row = m_host->createRow();
        row->setProperty("pixelScaleFactor", scale);
        row->setProperty("itemAttachmentCount", 1);
        row->setProperty("itemRepeatReviewDTS", QStringLiteral("Every day"));
        QTRY_COMPARE(TaskRowHost::part(row, "itemAttachmentImage")->property("status").toInt(), 1);
        // Each number picks another picture, and the item loads it again when the number changes,
        // so each is awaited in turn.
        for (int icon = 1; icon <= 3; ++icon) {
            row->setProperty("itemRepeatReviewIcon", icon);
            QTRY_COMPARE(TaskRowHost::part(row, "itemRepeatReviewIcon")->property("status").toInt(), 1);
        }
        QQuickItem *header = m_host->createRow(QStringLiteral("P1"), QStringLiteral("I"));
        header->setProperty("pixelScaleFactor", scale);
        for (int status = 1; status <= 3; ++status) {
            TaskRowHost::call(header, "setRunstatus", {status});
            QTRY_COMPARE(TaskRowHost::part(header, "itemRunstatusImage")->property("status").toInt(), 1);
        }
        TaskRowHost::call(header, "setRunstatus", {4});
        // A run status past the last picture must clear the source. Building a name from the
        // number would ask for a file that does not exist.
        QCOMPARE(TaskRowHost::part(header, "itemRunstatusImage")->property("source").toUrl(), QUrl());
    }

    void indicatorClickOnlyToggles_data()
    {
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<QString>("call");
        QTest::newRow("expand") << true << "expandItem T1 P1";
        QTest::newRow("collapse") << false << "collapseItem T1 P1";
    }
    void indicatorClickOnlyToggles()
    {
        QFETCH(bool, collapsed);
        QFETCH(QString, call);
        QQuickItem *row = m_host->createRow();
        // The indicator belongs to the tree view, so the row is taken out of its flat mode first.
        row->setProperty("isFlatModel", false);
        row->setProperty("itemProjectUID", QStringLiteral("P1"));
        row->setProperty("itemHasChildren", true);
        row->setProperty("itemIsCollapsed", collapsed);
        QQuickItem *indicator = TaskRowHost::part(row, "expandCollapseIndicator");
        QCOMPARE(indicator->width(), 26.0);
        m_host->click(indicator);
        // The list holds the toggle and nothing else: a click on the indicator must not select the
        // row as well, unlike a click on the other parts.
        QCOMPARE(m_host->handler.calls, QStringList{call});
    }

    // This header is a fixed section and no project, so it lacks the project icon, the selection
    // frame and the usual indicator, and cannot be dragged. A click anywhere on its frame folds or
    // unfolds it instead.
    void recentlyCompletedSection()
    {
        const QString rc = QStringLiteral("INTERNAL RECENTLY COMPLETED");
        QQuickItem *row = m_host->createRow(rc, QStringLiteral("I"));
        row->setProperty("itemProjectUID", QStringLiteral("P1"));
        row->setProperty("itemHasChildren", true);
        TaskRowHost::call(row, "setTitle", {QStringLiteral("Recently completed")});
        QVERIFY(!TaskRowHost::part(row, "itemProjectIcon")->isVisible());
        QVERIFY(!TaskRowHost::part(row, "selectionMarker")->isVisible());
        QVERIFY(!TaskRowHost::part(row, "expandCollapseIndicator")->isVisible());
        QVERIFY(!row->property("itemIsDragable").toBool());
        m_host->click(TaskRowHost::part(row, "recentlyCompletedSectionFrame"));
        // The handler merely records the call, so the collapsed state is set by hand before the
        // second click, which must then ask for the opposite.
        row->setProperty("itemIsCollapsed", true);
        m_host->click(TaskRowHost::part(row, "recentlyCompletedSectionFrame"));
        QCOMPARE(m_host->handler.calls,
                 (QStringList{QStringLiteral("collapseItem ") + rc + QStringLiteral(" P1"),
                              QStringLiteral("expandItem ") + rc + QStringLiteral(" P1")}));
    }

    void draggable_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("dragable");

        QTest::newRow("task") << "T1" << "" << false << true;
        QTest::newRow("read-only task") << "T1" << "" << true << false;
        QTest::newRow("header") << "P1" << "I" << false << false;
        // The type is empty as for a task, so here the uid alone marks the row as one that must
        // stay in place.
        QTest::newRow("built-in row") << "INTERNAL SECTION HEADER" << "" << false << false;
    }
    void draggable()
    {
        QFETCH(QString, uid);
        QFETCH(QString, type);
        QFETCH(bool, readOnly);
        QQuickItem *row = m_host->createRow(uid, type);
        row->setProperty("itemIsReadOnly", readOnly);
        QFETCH(bool, dragable);
        QCOMPARE(row->property("itemIsDragable").toBool(), dragable);
        // The grip shows on hover only where a drag may start.
        QObject *hover = TaskRowHost::pointerHandler(row, "rowHoverArea");
        QVERIFY(hover);
        QCOMPARE(hover->property("enabled").toBool(), dragable);
        m_host->hover(row);
        // Where dragging is not allowed the grip must stay hidden even with the pointer on the
        // row.
        QTRY_COMPARE(TaskRowHost::part(row, "dragHandleIndicator_")->isVisible(), dragable);
    }

    void selectionFrame()
    {
        QQuickItem *row = m_host->createRow();
        QQuickItem *marker = TaskRowHost::part(row, "selectionMarker");
        // "border" is a grouped property: it comes back as an object of its own, whose width and
        // colour are read in a second step.
        QCOMPARE(marker->property("border").value<QObject *>()->property("width").toInt(), 1);
        TaskRowHost::call(row, "select", {true});
        // Selecting makes the frame thicker as well as blue, so the selection does not rest on
        // colour alone.
        QCOMPARE(marker->property("border").value<QObject *>()->property("width").toInt(), 2);
        QCOMPARE(marker->property("border").value<QObject *>()->property("color").value<QColor>(),
                 QColor(QStringLiteral("#4d9adf")));
        // While the accessory button is fully shown the frame gives way, although the row stays
        // selected.
        row->setProperty("accessoryButtonFullyVisible", true);
        QVERIFY(!marker->isVisible());
        // A selected row that is clicked again only takes the focus.
        row->setProperty("accessoryButtonFullyVisible", false);
        // Asking again would make the list handle a selection that has not changed. The focus
        // still has to move to the row, so that keys go to it.
        TaskRowHost::call(row, "changeSelectionToMe", {0});
        QVERIFY(m_host->handler.calls.isEmpty());
        QVERIFY(row->hasActiveFocus());
    }

private:
    // Reads the flag back from the row, so the check of the title follows the state the row really
    // has and not the value the test meant to set.
    static bool readOnlyRow(QQuickItem *row) { return row->property("itemIsReadOnly").toBool(); }

    // Owned here and replaced for each case; items taken from it must not be kept beyond the test
    // function that asked for them.
    std::unique_ptr<TaskRowHost> m_host;
};

// Stands in for a written main function. The moc file is included after it because the class with
// Q_OBJECT is defined in this source file and not in a header.
QUORVANE_TEST_MAIN(TestTaskRowNode)
#include "tst_taskrownode.moc"
