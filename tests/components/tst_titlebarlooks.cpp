/*
 * Loads each title bar in a 300 by 120 window and compares its colours, sizes, fonts and visible
 * parts with a table of expected looks. Each test takes its rows from the _data slot of the same
 * name and makes a new host per row. The platform name is set before the QML text is built and
 * loaded, so that bindings see it from their first evaluation. The tool window test ends by
 * hovering the close control, which changes its colours, so looks at rest have to be checked
 * before that.
 */
#include "componenthost.h"
#include "testenvironment.h"

namespace {
// Reads the colour through the meta-object, so it works for an item of any class with a color
// property. An item without one gives an invalid QColor, which equals none of the expected
// colours.
QColor colorOf(QQuickItem *item)
{
    return item->property("color").value<QColor>();
}
} // namespace

// The looks of the two title bars by platform, focus and placement.
class TestTitleBarLooks : public QObject
{
    Q_OBJECT

private slots:
    // Both tool window bars, the dark and the white, are one bar in two looks.
    void toolWindowBar_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("os");
        QTest::addColumn<QString>("platformID");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<int>("radius");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<bool>("crossAtRest");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("sheen");
        QTest::addColumn<QColor>("crossColor");
        const QByteArray dark("XAWindowTitleBar");
        QTest::newRow("WIN focused") << dark << "linux" << "WIN" << "1" << QColor("black") << 1.0 << 0
                                     << QRect(260, 1, 36, 18) << true << "MS Shell Dlg 2" << false << QColor("white");
        QTest::newRow("WIN inactive") << dark << "linux" << "WIN" << "0" << QColor("#333333") << 1.0 << 0
                                      << QRect(260, 1, 36, 18) << true << "MS Shell Dlg 2" << false << QColor("white");
        // Focus is passed as text, and in these rows "1" alone gives the dark bar its focused
        // ground: "true" gets #333333 just as "0" does.
        QTest::newRow("WIN \"true\" is inactive") << dark << "linux" << "WIN" << "true" << QColor("#333333") << 1.0 << 0
                                                  << QRect(260, 1, 36, 18) << true << "MS Shell Dlg 2" << false
                                                  << QColor("white");
        QTest::newRow("MAC focused") << dark << "linux" << "MAC" << "1" << QColor("black") << 0.68 << 6
                                     << QRect(5, 4, 12, 12) << false << "Lucida Grande" << true << QColor("white");
        // A platformID that is neither WIN nor MAC gets a mix: the translucent rounded ground and
        // sheen of the MAC rows, with the close position and font of the WIN rows.
        QTest::newRow("other") << dark << "linux" << "LINUX" << "0" << QColor("#333333") << 0.68 << 6
                               << QRect(260, 1, 36, 18) << false << "MS Shell Dlg 2" << true << QColor("white");
        // Expects the same as "MAC focused" under another platform name: the dark bar's look
        // follows platformID, not the system.
        QTest::newRow("MAC on Windows") << dark << "windows" << "MAC" << "1" << QColor("black") << 0.68 << 6
                                        << QRect(5, 4, 12, 12) << false << "Lucida Grande" << true << QColor("white");
        // In the four white rows the ground stays white with or without focus. The cross at rest
        // follows the platform name and not platformID: hidden on linux, shown on windows, for WIN
        // and MAC alike.
        QTest::newRow("white WIN") << QByteArray("XAWindowTitleBarWhite") << "linux" << "WIN" << "1" << QColor("white")
                                   << 1.0 << 0 << QRect(260, 1, 36, 18) << false << "MS Shell Dlg 2" << true
                                   << QColor("#777777");
        QTest::newRow("white WIN on Windows") << QByteArray("XAWindowTitleBarWhite") << "windows" << "WIN" << "0"
                                              << QColor("white") << 1.0 << 0 << QRect(260, 1, 36, 18) << true
                                              << "MS Shell Dlg 2" << true << QColor("#777777");
        QTest::newRow("white MAC on Windows") << QByteArray("XAWindowTitleBarWhite") << "windows" << "MAC" << "1"
                                              << QColor("white") << 1.0 << 6 << QRect(5, 4, 12, 12) << true
                                              << "Lucida Grande" << true << QColor("#777777");
        QTest::newRow("white MAC") << QByteArray("XAWindowTitleBarWhite") << "linux" << "MAC" << "0" << QColor("white")
                                   << 1.0 << 6 << QRect(5, 4, 12, 12) << false << "Lucida Grande" << true
                                   << QColor("#777777");
    }
    void toolWindowBar()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, os);
        QFETCH(QString, platformID);
        QFETCH(QString, focus);
        QFETCH(QColor, ground);
        QFETCH(qreal, opacity);
        QFETCH(int, radius);
        QFETCH(QRect, close);
        QFETCH(bool, crossAtRest);
        QFETCH(QString, family);
        QFETCH(bool, sheen);
        QFETCH(QColor, crossColor);
        ComponentHost host;
        host.globals.setPlatformName(os);
        QQuickWindow *window = host.load("Window { width: 300; height: 120\n " + type + " { objectName: \"bar\"; "
                                         "windowTitle: \"<b>Add</b>\"; windowDrawBorder: true; platformID: \""
                                         + platformID.toUtf8() + "\"; windowGotFocus: \"" + focus.toUtf8() + "\" } }");
        QVERIFY(window);
        QQuickItem *bar = host.item("bar");
        QQuickItem *background = ComponentHost::part(bar, "background");
        QCOMPARE(colorOf(background), ground);
        QCOMPARE(background->opacity(), opacity);
        QCOMPARE(background->property("radius").toInt(), radius);
        QCOMPARE(bar->property("radius").toInt(), radius);
        QCOMPARE(ComponentHost::part(bar, "titlebarBackgroundTop")->isVisible(), sheen);
        QQuickItem *frame = ComponentHost::part(bar, "titlebarCloseFrame");
        // The position is relative to the frame's parent, and the int casts drop fractions: an x
        // of 260.5 would still pass as 260.
        QCOMPARE(QRect(int(frame->x()), int(frame->y()), int(frame->width()), int(frame->height())), close);
        // The cross is found by position, not by name, so it must stay the first child of the
        // close frame.
        QQuickItem *cross = frame->childItems().first();
        QCOMPARE(cross->isVisible(), crossAtRest);
        if (crossAtRest)
            QCOMPARE(colorOf(cross), crossColor);
        QQuickItem *title = ComponentHost::part(bar, "labelWindowTitle");
        QCOMPARE(title->property("font").value<QFont>().family(), family);
        // A collection's or a file's name is shown as written, never as markup.
        QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(title->property("text").toString(), QStringLiteral("<b>Add</b>"));

        // Under the pointer the close control shows its hover look.
        QTest::mouseMove(window, QPoint(150, 60));
        // Coming from (150, 60), outside the close control, makes this a real entry. Halves are
        // dropped, so the centre of the WIN rectangle is (277, 9) and that of the MAC one (10, 9).
        QTest::mouseMove(window, close.center());
        QTRY_VERIFY(frame->property("isHovering").toBool());
        QVERIFY(cross->isVisible());
        // The hover colour also follows platformID: "other" gets the blue, "MAC on Windows" the
        // red.
        QCOMPARE(colorOf(frame), platformID == QLatin1String("MAC") ? QColor("#ef5c54") : QColor("#d7e2f3"));
        QCOMPARE(colorOf(cross), QColor("black"));
    }

    void notepadBar_data()
    {
        QTest::addColumn<QString>("os");
        QTest::addColumn<bool>("inplace");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("closeText");
        QTest::addColumn<bool>("dragArea");
        QTest::addColumn<QString>("titleFamily");
        QTest::addColumn<int>("titleSize");
        // In a window of its own the bar is 19 high with an "X" on windows and osx, and 32 high
        // with "Done" on the other systems. In place it takes the tall form even on windows, and
        // only there is the drag area hidden.
        QTest::newRow("windows window") << "windows" << false << 19 << "X" << true << "Segoe UI Light" << 11;
        QTest::newRow("windows in place") << "windows" << true << 32 << "Done" << false << "Segoe UI Light" << 15;
        QTest::newRow("osx window") << "osx" << false << 19 << "X" << true << "Helvetica Neue" << 11;
        QTest::newRow("linux window") << "linux" << false << 32 << "Done" << true << "Arial" << 15;
        QTest::newRow("winrt window") << "winrt" << false << 32 << "Done" << true << "Segoe UI" << 13;
    }
    void notepadBar()
    {
        QFETCH(QString, os);
        QFETCH(bool, inplace);
        QFETCH(int, height);
        QFETCH(QString, closeText);
        QFETCH(bool, dragArea);
        QFETCH(QString, titleFamily);
        QFETCH(int, titleSize);
        ComponentHost host;
        host.globals.setPlatformName(os);
        QVERIFY(host.load("Window { width: 300; height: 120\n XAWindowTitleBarNotepad { objectName: \"bar\"; "
                          "displayInplace: " + QByteArray(inplace ? "true" : "false") + " } }"));
        QQuickItem *bar = host.item("bar");
        QCOMPARE(int(bar->height()), height);
        QCOMPARE(int(bar->width()), 300);
        QQuickItem *label = ComponentHost::part(bar, "titlebarCloseLabel");
        QCOMPARE(label->property("text").toString(), closeText);
        QCOMPARE(ComponentHost::part(bar, "titlebarDragArea")->isVisible(), dragArea);
        const QFont title = ComponentHost::part(bar, "labelWindowTitle")->property("font").value<QFont>();
        QCOMPARE(title.family(), titleFamily);
        // pixelSize() gives -1 for a font sized in points, so this also requires the title to be
        // sized in pixels.
        QCOMPARE(title.pixelSize(), titleSize);
        QQuickItem *frame = ComponentHost::part(bar, "titlebarCloseFrame");
        if (closeText == QLatin1String("Done")) {
            // As wide as its text, 12 from the right edge.
            QCOMPARE(frame->width(), label->property("implicitWidth").toReal());
            // The text's width varies with the font in use, so the right edge is checked instead
            // of x: it must fall at 288.
            QCOMPARE(frame->x() + frame->width(), 300.0 - 12);
            QCOMPARE(colorOf(label), QColor("#4d9ade"));
        }
    }
};

QUORVANE_TEST_MAIN(TestTitleBarLooks)
#include "tst_titlebarlooks.moc"
