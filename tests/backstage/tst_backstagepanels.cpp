/*
 * Qt Test cases that write small QML scenes as text, load them into a PanelScene and check the
 * result through item geometry, simulated clicks and wheel turns, signal spies and the stored
 * preferences. Most cases are data driven: a function ending in _data fills a table and its
 * partner runs once for each row of it. The cases share the application's settings, which are
 * emptied before each run so that a row starts from its defaults. Scenes load with the row or
 * panel hidden, and the test shows it afterwards, because showing is what makes a row read its
 * value and a compact page slide. Positions that settle later are polled with the QTRY macros,
 * while plain QCOMPARE marks what must hold at once.
 */
#include "panelscene.h"
#include "preferencestore.h"
#include "scenewarnings.h"
#include "testenvironment.h"

#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>

namespace {
// Length of the page's slide in milliseconds, as the waits below count on it. Half of it (70 ms)
// must land while the page is still moving, and two or three times it (280 or 420 ms) must land
// after the end. A change to the slide's duration has to be followed here, or the mid-slide checks
// look at a page that is already at rest.
const int SlideMs = 140;

// The eighteen segmented rows in the order of their panels.
const QList<QByteArray> SegmentedRows{
    "SettingsOptionUIStyle", "SettingsOptionUIRibbonShowOnStartup", "SettingsOptionUIRibbonAutoHideOnSmallScreen",
    "SettingsOptionAppIconBadge", "SettingsOptionLibraryUIFontSize", "SettingsOptionLibrarySidebarShowOnStartup",
    "SettingsOptionLibrarySidebarAutohide", "SettingsOptionTasklistNotePreviewLines",
    "SettingsOptionTasklistDefaultEditor", "SettingsOptionTasklistInspectorUIStyle",
    "SettingsOptionTasklistInspectorShowOnStartup", "SettingsOptionTasklistInspectorAutoshow",
    "SettingsOptionTasklistInspectorAutohide", "SettingsOptionNextActionsPreselection",
    "SettingsOptionNextByDurationPreselection", "SettingsOptionIntegratonCalPreviewEnabled",
    "SettingsOptionIntegratonCalPreviewPeriode", "SettingsOptionIntegrationCalSidebarShowOnStartup"};

// The pages that between them hold all the rows of SegmentedRows. The defaults test loads them
// together into one scene and finds each row there by its type.
const QStringList DisplayPanels{QStringLiteral("SettingsPanelGeneral"), QStringLiteral("SettingsPanelLibrary"),
                                QStringLiteral("SettingsPanelTasklist"), QStringLiteral("SettingsPanelReview"),
                                QStringLiteral("SettingsPanelIntegration")};

// The notifier signals of the preference object.
using Notifier = void (PreferencesHandler::*)();
// The position in this list is the number used in the notifier column of writes_data: 0 display, 1
// icon, 2 review, 3 calendar sidebar, 4 network. Reordering it changes what those table rows
// expect. No row there names 4, so the network notifier is expected to stay silent throughout.
const QList<Notifier> Notifiers{&PreferencesHandler::displaySettingsChanged, &PreferencesHandler::iconSettingsChanged,
                                &PreferencesHandler::reviewSettingsChanged,
                                &PreferencesHandler::calSidebarSettingsChanged,
                                &PreferencesHandler::networkSettingsChanged};

// Only the origin is mapped into the frame; the size is the item's own. The result is the item's
// rectangle in the frame as long as nothing between the two is scaled or rotated, which is why
// pixelScaleFactor has to show up in the sizes themselves.
QRectF geometryIn(QQuickItem *item, QQuickItem *frame)
{
    return QRectF(item->mapToItem(frame, QPointF(0, 0)), item->size());
}

// A default-constructed QSettings opens the store named by the application's organization and
// application names, so this lists what is really persisted there, whichever row or helper wrote
// it. Tests compare it with an empty list to show that nothing was written.
QStringList storedKeys()
{
    return QSettings().allKeys();
}

void clearStore()
{
    // The keys are a list taken before the loop starts, so removing entries does not disturb the
    // iteration.
    for (const QString &key : storedKeys())
        PreferenceStore::remove(key);
}

// A row alone, hidden until shown: showing it makes it read its preference.
QByteArray rowScene(const QByteArray &type, int width, qreal scale, const QByteArray &properties = {})
{
    // Builds the QML text for a single row. The holder gets the width under test and the root is
    // 40 wider, so a width of 400 gives a root of 440. The properties argument is pasted in as QML
    // source, so several settings in it have to be separated by semicolons.
    return "Item { width: " + QByteArray::number(width + 40) + "; height: 400\n"
           "Item { id: holder; objectName: \"holder\"; visible: false; width: " + QByteArray::number(width)
           + "; height: 400\n" + type + " { objectName: \"row\"; pixelScaleFactor: " + QByteArray::number(scale)
           + "; " + properties + " } } }";
}

// A page as its menu hosts it: filling the page area, whose width is the
// section list's in the compact layout.
QByteArray panelScene(const QByteArray &type, int width, int height, bool wide, const QByteArray &extra = {})
{
    // Builds the QML text for a whole page. The MouseArea is declared before the page area and so
    // lies beneath it; its two counters on the root rise only for wheel turns and clicks that the
    // page lets through. The extra argument is pasted in as further QML properties of the panel.
    return "Item { width: " + QByteArray::number(width) + "; height: " + QByteArray::number(height) + "\n"
           "property int behindWheels: 0; property int behindClicks: 0\n"
           "MouseArea { anchors.fill: parent; onWheel: ++parent.behindWheels; onClicked: ++parent.behindClicks }\n"
           "Item { id: area; anchors.fill: parent\n"
           + type + " { objectName: \"panel\"; visible: false; navLayoutWidth: area.width; wideLayoutMode: "
           + (wide ? "true" : "false") + "; backButtonLabel: \"Page\"; " + extra + " } } }";
}
} // namespace

// The backstage's settings, print and About panels over the real preference
// store: the rows' layouts, the values they read and write and the notifiers
// they call, the frame's slide and scrolling, and what printing hands on.
class TestBackstagePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt takes the scene graph backend only before the first QQuickWindow is constructed, so
        // this belongs here and not in a test that has already made a scene.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        SceneWarnings::install();
    }
    // Qt Test calls init before and cleanup after every single table row, not once per function. A
    // value stored by one row is therefore gone when the next one starts, and the warnings check
    // runs while it is still clear which row was being tested.
    void init() { clearStore(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    // The expected numbers follow a few rules. A row is compact up to a width of 496 times the
    // scale and wide from there on. Side margins and the gap between caption and control are 12
    // times the scale. Compact rows put a caption 32 high above the control; wide ones give the
    // caption a third of the row's width, rounded, and the control the rest.
    void rowLayout_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<qreal>("height");
        // x, y, width and height in the row; an empty caption is hidden.
        QTest::addColumn<QRectF>("caption");
        // Left null for information rows, where it is never compared because the test returns
        // before reaching it.
        QTest::addColumn<QRectF>("control");
        // QML settings for the row. The test also takes a non-empty value as the sign of an
        // information row, so a table row for an ordinary option has to leave this empty.
        QTest::addColumn<QByteArray>("properties");
        const QByteArray style("SettingsOptionUIStyle");
        const QByteArray eight("SettingsOptionNextActionsPreselection");
        const QByteArray button("ToPrinterOptionPrintNow");
        // The widest compact row at scale 1: 496 less two margins of 12 leaves 472 for both parts,
        // and 32 of caption plus 48 of control make the height of 80.
        QTest::newRow("496 at 1") << style << 1.0 << 496 << false << 80.0 << QRectF(12, 0, 472, 32)
                                  << QRectF(12, 32, 472, 48) << QByteArray();
        // One unit more turns the row wide. The caption takes 497 / 3, rounded to 166; the control
        // starts at 12 + 166 + 12 = 190 and ends at 485, which leaves the right margin of 12.
        QTest::newRow("497 at 1") << style << 1.0 << 497 << true << 48.0 << QRectF(12, 0, 166, 48)
                                  << QRectF(190, 0, 295, 48) << QByteArray();
        QTest::newRow("400 at 1") << style << 1.0 << 400 << false << 80.0 << QRectF(12, 0, 376, 32)
                                  << QRectF(12, 32, 376, 48) << QByteArray();
        // The limit grows with the scale: 992 at 2 is still compact, 993 is wide.
        QTest::newRow("992 at 2") << style << 2.0 << 992 << false << 160.0 << QRectF(24, 0, 944, 64)
                                  << QRectF(24, 64, 944, 96) << QByteArray();
        QTest::newRow("993 at 2") << style << 2.0 << 993 << true << 96.0 << QRectF(24, 0, 331, 96)
                                  << QRectF(379, 0, 590, 96) << QByteArray();
        QTest::newRow("400 at 2") << style << 2.0 << 400 << false << 160.0 << QRectF(24, 0, 352, 64)
                                  << QRectF(24, 64, 352, 96) << QByteArray();
        // Eight segments take two lines of 48, so the control is 96 high and the compact row 32 +
        // 96 = 128.
        QTest::newRow("eight segments, 400") << eight << 1.0 << 400 << false << 128.0 << QRectF(12, 0, 376, 32)
                                             << QRectF(12, 32, 376, 96) << QByteArray();
        // In the wide layout the taller part sets the row's height: the caption stays 48 high
        // beside a control of 96.
        QTest::newRow("eight segments, 600") << eight << 1.0 << 600 << true << 96.0 << QRectF(12, 0, 200, 48)
                                             << QRectF(224, 0, 364, 96) << QByteArray();
        QTest::newRow("eight segments, 800 at 2") << eight << 2.0 << 800 << false << 256.0
                                                  << QRectF(24, 0, 752, 64) << QRectF(24, 64, 752, 192) << QByteArray();
        // Without a caption the compact row drops the 32 units above the control and is only 48
        // high.
        QTest::newRow("no caption, 400") << button << 1.0 << 400 << false << 48.0 << QRectF()
                                         << QRectF(12, 0, 376, 48) << QByteArray();
        // The wide layout keeps the caption's third free even when there is no caption, so the
        // button's strip starts at 224 just as a captioned control does.
        QTest::newRow("no caption, 600") << button << 1.0 << 600 << true << 48.0 << QRectF()
                                         << QRectF(224, 0, 364, 48) << QByteArray();
        QTest::newRow("no caption, 400 at 2") << button << 2.0 << 400 << false << 96.0 << QRectF()
                                              << QRectF(24, 0, 352, 96) << QByteArray();
        // An information row: its text across the row's top band, no control.
        const QByteArray information("SettingsOptionRow");
        const QByteArray informationText("informationRow_: true; label: \"Last Backup: Never\"");
        QTest::newRow("information, 400") << information << 1.0 << 400 << false << 80.0 << QRectF(12, 0, 376, 32)
                                          << QRectF() << informationText;
        // With no control beside it the text takes the full 576 between the margins instead of a
        // third. The text band stays 32 high although the wide row is 48.
        QTest::newRow("information, 600") << information << 1.0 << 600 << true << 48.0 << QRectF(12, 0, 576, 32)
                                          << QRectF() << informationText;
    }
    void rowLayout()
    {
        QFETCH(QByteArray, type);
        QFETCH(qreal, scale);
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(qreal, height);
        QFETCH(QRectF, caption);
        QFETCH(QRectF, control);
        QFETCH(QByteArray, properties);
        PanelScene s(QStringLiteral("windows"), scale);
        QVERIFY(s.load(rowScene(type, width, scale, properties)));
        QQuickItem *row = s.named(QStringLiteral("row"));
        // QQuickItem::isVisible reports the effective state, which is false under a hidden
        // ancestor. The holder therefore has to be shown before any visibility below can be
        // compared.
        s.named(QStringLiteral("holder"))->setVisible(true);
        QCOMPARE(row->property("wideLayout").toBool(), wide);
        QCOMPARE(row->height(), height);
        QQuickItem *label = descendantNamed(row, QStringLiteral("settingsLabel"));
        QCOMPARE(label->isVisible(), !caption.isNull());
        QQuickItem *title = descendantNamed(label, QStringLiteral("settingsLabelTitle"));
        // Only the information rows of the table carry properties, so this doubles as the test for
        // their kind.
        const bool information = !properties.isEmpty();
        if (!caption.isNull()) {
            QCOMPARE(geometryIn(label, row), caption);
            // In the compact layout an option's caption sits at the bottom of its band, close to
            // the control beneath it. Beside a control, or as plain information, it is centred
            // vertically.
            QCOMPARE(title->property("verticalAlignment").toInt(),
                     int(wide || information ? Qt::AlignVCenter : Qt::AlignBottom));
            QCOMPARE(title->property("horizontalAlignment").toInt(), int(information ? Qt::AlignHCenter : Qt::AlignLeft));
        }
        QCOMPARE(row->property("color").value<QColor>(), information ? QColor(Qt::transparent) : QColor(Qt::white));
        QQuickItem *strip = descendantNamed(row, QStringLiteral("settingsPicker"));
        QCOMPARE(strip->isVisible(), !information);
        if (information)
            return;
        // From here on the row has a control. The strip is measured against the row first, then
        // the control against the strip, so an error in one does not hide in the other.
        QCOMPARE(geometryIn(strip, row), control);

        // The control spans the strip, centred in it.
        QQuickItem *controlItem = type.endsWith("PrintNow") ? descendantNamed(row, QStringLiteral("printNowButton"))
                                                            : PanelScene::picker(row);
        const QRectF placed = geometryIn(controlItem, strip);
        QCOMPARE(placed.center().y(), control.height() / 2);
        if (type.endsWith("PrintNow")) {
            // One of two buttons' widths, at the strip's right edge.
            const qreal buttonWidth = qRound((control.width() - 12 * scale) / 2);
            QCOMPARE(placed, QRectF(control.width() - buttonWidth, 0, buttonWidth, 48 * scale));
        } else {
            QCOMPARE(placed.left(), 0.0);
            QCOMPARE(placed.width(), control.width());
        }
    }

    // Each display page: its headers, spacers and rows in order.
    void pageContents_data()
    {
        QTest::addColumn<QString>("page");
        // Headers are listed by their label, option rows by their type name, and spacers as an
        // empty string.
        QTest::addColumn<QStringList>("column");
        QTest::newRow("general") << "SettingsPanelGeneral"
                                 << QStringList{"Display Theme", "SettingsOptionUIStyle", "", "Ribbon UI",
                                                "SettingsOptionUIRibbonShowOnStartup",
                                                "SettingsOptionUIRibbonAutoHideOnSmallScreen", "", "App Icon",
                                                "SettingsOptionAppIconBadge"};
        QTest::newRow("library") << "SettingsPanelLibrary"
                                 << QStringList{"Display Theme Options", "SettingsOptionLibraryUIFontSize", "",
                                                "Library Sidebar Behaviour", "SettingsOptionLibrarySidebarShowOnStartup",
                                                "SettingsOptionLibrarySidebarAutohide"};
        QTest::newRow("task list") << "SettingsPanelTasklist"
                                   << QStringList{"Task Display Options", "SettingsOptionTasklistNotePreviewLines", "",
                                                  "Task Edit Options", "SettingsOptionTasklistDefaultEditor", "",
                                                  "Task Inspector UI Style", "SettingsOptionTasklistInspectorUIStyle",
                                                  "", "Task Inspector Behaviour",
                                                  "SettingsOptionTasklistInspectorShowOnStartup",
                                                  "SettingsOptionTasklistInspectorAutoshow",
                                                  "SettingsOptionTasklistInspectorAutohide"};
        QTest::newRow("review") << "SettingsPanelReview"
                                << QStringList{"Next Actions", "SettingsOptionNextActionsPreselection", "",
                                               "By Duration", "SettingsOptionNextByDurationPreselection"};
        QTest::newRow("integration") << "SettingsPanelIntegration"
                                     << QStringList{"Calendar Preview Options",
                                                    "SettingsOptionIntegratonCalPreviewEnabled",
                                                    "SettingsOptionIntegratonCalPreviewPeriode", "",
                                                    "Calendar Sidebar Behaviour",
                                                    "SettingsOptionIntegrationCalSidebarShowOnStartup"};
    }
    void pageContents()
    {
        QFETCH(QString, page);
        QFETCH(QStringList, column);
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(panelScene(page.toLatin1(), 320, 600, false)));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        panel->setVisible(true);
        QQuickItem *rows = panel->property("optionsColumn").value<QQuickItem *>();
        // A Column places its children during a later polish step; until then they all sit at 0.
        // Waiting for the last child to move means the positions read below are final.
        QTRY_VERIFY(rows->childItems().constLast()->y() > 0);
        QStringList shown;
        qreal bottom = 0;
        for (QQuickItem *item : rows->childItems()) {
            // The class name of a type defined in QML carries a generated suffix after an
            // underscore, so the part before the first underscore is the name used in the QML
            // source.
            const QByteArray type = QByteArray(item->metaObject()->className()).split('_').value(0);
            if (type == "SettingsOptionSectionHeader" || type == "SettingsOptionSectionSpacer") {
                QCOMPARE(item->height(), 32.0);
                shown << item->property("label").toString();
                // An empty string stands for a spacer in the expected list. This keeps that
                // unambiguous: a header without a label, or a spacer with one, fails here.
                QCOMPARE(type == "SettingsOptionSectionSpacer", shown.last().isEmpty());
            } else {
                shown << QString::fromLatin1(type);
            }
            // Each child must start exactly where the one before it ended. The first header is 32
            // high, for instance, so the row after it has to be at 32; a gap or an overlap fails
            // at the child where it occurs.
            QCOMPARE(item->y(), bottom);
            QCOMPARE(item->width(), 320.0);
            bottom += item->height();
        }
        QCOMPARE(shown, column);
        // Nothing may follow the last child, so the column's height is the plain sum of the
        // heights.
        QCOMPARE(rows->height(), bottom);
    }

    // What the rows show from an empty store on each kind of platform.
    void defaults_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("wideDevice");
        // One segment index for each entry of SegmentedRows, in the same order. These are
        // positions in the picker, not stored numbers: the note preview row shows segment 0 for a
        // stored 1.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("calendarCaption");
        QTest::newRow("windows") << "windows" << false
                                 << QList<int>{0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 6, 2, 1, 0, 1}
                                 << "Outlook Calendar";
        QTest::newRow("osx") << "osx" << false << QList<int>{0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 6, 2, 1, 0, 1}
                             << "OSX Calendar";
        QTest::newRow("other") << "linux" << false
                               << QList<int>{0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 6, 2, 1, 0, 0}
                               << "Calendar Preview";
        QTest::newRow("android, narrow") << "android" << false
                                         << QList<int>{1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 6, 2, 1, 0, 0}
                                         << "Android Calendar";
        // Differs from the narrow device in one place only, index 6, the library sidebar's
        // automatic hiding: segment 1 when narrow, 0 when wide.
        QTest::newRow("android, wide") << "android" << true
                                       << QList<int>{1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 1, 1, 6, 2, 1, 0, 0}
                                       << "Android Calendar";
        // The same as the other platforms except at index 11, where the inspector's automatic
        // showing has segment 1.
        QTest::newRow("winrt") << "winrt" << false
                               << QList<int>{0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 6, 2, 1, 0, 0}
                               << "Calendar Preview";
    }
    void defaults()
    {
        QFETCH(QString, platform);
        QFETCH(bool, wideDevice);
        QFETCH(QList<int>, shown);
        QFETCH(QString, calendarCaption);
        PanelScene s(platform);
        // The task view's layout item decides whether the device is wide.
        QQuickItem sceneRoot;
        // Declared after its parent so that it is destroyed first. It then detaches itself, and
        // the parent's destructor does not try to delete an object that lives on the stack.
        QQuickItem layoutItem(&sceneRoot);
        layoutItem.setObjectName(QStringLiteral("mapLayoutItem"));
        // Both sizes are 1000 across and only the height differs, so the wide case cannot be told
        // from the width alone.
        layoutItem.setSize(wideDevice ? QSizeF(1000, 800) : QSizeF(1000, 600));
        // This has to come before the rows are shown, since they work out their defaults at that
        // moment and one of them depends on the device being wide.
        s.controller.initSceneView(nullptr, &sceneRoot);
        QByteArray panels;
        // The panels are not laid out and simply lie on top of each other. That is enough here, as
        // only properties are read and nothing is clicked.
        for (const QString &panel : DisplayPanels)
            panels += panel.toLatin1() + " { navLayoutWidth: 320; wideLayoutMode: false }\n";
        QVERIFY(s.load("Item { width: 320; height: 600\nItem { objectName: \"holder\"; anchors.fill: parent; "
                       "visible: false\n" + panels + "} }"));
        s.named(QStringLiteral("holder"))->setVisible(true);
        QList<int> seen;
        QList<QList<int>> lit;
        for (const QByteArray &type : SegmentedRows) {
            QQuickItem *row = PanelScene::ofType(s.root.get(), type.constData());
            // Stops with the name of the row that was not found, before the pointer is used.
            QVERIFY2(row, type.constData());
            seen << PanelScene::picker(row)->property("segmentSelected").toInt();
            lit << PanelScene::highlighted(row);
        }
        // Comparing the whole lists first also proves that their lengths agree, so the loop below
        // can index both with the same number.
        QCOMPARE(seen, shown);
        for (int k = 0; k < shown.size(); ++k)
            QCOMPARE(lit.at(k), QList<int>{shown.at(k)});
        QQuickItem *calendar = PanelScene::ofType(s.root.get(), "SettingsOptionIntegratonCalPreviewEnabled");
        QCOMPARE(calendar->property("label").toString(), calendarCaption);
        // Reading stored nothing.
        QCOMPARE(storedKeys(), QStringList());
    }

    // A click stores the row's number for the segment, calls the row's
    // notifier once and shows what the store then holds.
    void writes_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("segment");
        QTest::addColumn<QString>("key");
        // Equal to the segment for every row here except the note preview lines, which store the
        // segment plus one: segment 2 is stored as 3.
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("notifier"); // index into Notifiers; -1 for none
        QTest::newRow("4 Lines") << QByteArray("SettingsOptionTasklistNotePreviewLines") << 2
                                 << "displayTaskNumberOfPreviewLinesSelection" << 3 << 0;
        QTest::newRow("2 Lines") << QByteArray("SettingsOptionTasklistNotePreviewLines") << 0
                                 << "displayTaskNumberOfPreviewLinesSelection" << 1 << 0;
        QTest::newRow("Tomorrow") << QByteArray("SettingsOptionNextActionsPreselection") << 7 << "reviewPreSelection"
                                  << 7 << 2;
        QTest::newRow("2 days") << QByteArray("SettingsOptionNextByDurationPreselection") << 7
                                << "reviewByDurationPreSelection" << 7 << 2;
        // With -1 no index in the loop over the notifiers matches, so all of them must stay silent
        // after the click.
        QTest::newRow("Keep") << QByteArray("SettingsOptionUIRibbonAutoHideOnSmallScreen") << 1
                              << "displayRibbonUIHideOnSmallScreen" << 1 << -1;
        QTest::newRow("ribbon Remember") << QByteArray("SettingsOptionUIRibbonShowOnStartup") << 2
                                         << "displayRibbonUIShowOnStartup" << 2 << -1;
        QTest::newRow("Inbox badge") << QByteArray("SettingsOptionAppIconBadge") << 3 << "appIconBadge" << 3 << 1;
        QTest::newRow("Dark") << QByteArray("SettingsOptionUIStyle") << 1 << "displayLibraryUIStyle2Selection" << 1
                              << 0;
        QTest::newRow("calendar enabled") << QByteArray("SettingsOptionIntegratonCalPreviewEnabled") << 0
                                          << "calsidebarScopeSelection" << 0 << 3;
        QTest::newRow("3 weeks") << QByteArray("SettingsOptionIntegratonCalPreviewPeriode") << 3
                                 << "calsidebarPeriodeSelection" << 3 << 3;
        // This row announces itself through the display notifier, index 0, whereas the calendar
        // preview rows above use the calendar's own, index 3.
        QTest::newRow("calendar sidebar Hide") << QByteArray("SettingsOptionIntegrationCalSidebarShowOnStartup") << 0
                                               << "displayCalSidebarUIShowOnStartup" << 0 << 0;
        QTest::newRow("inspector Auto Hide") << QByteArray("SettingsOptionTasklistInspectorAutohide") << 1
                                             << "itemUIAutohideInspector" << 1 << 0;
    }
    void writes()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, segment);
        QFETCH(QString, key);
        QFETCH(int, stored);
        QFETCH(int, notifier);
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(rowScene(type, 400, 1)));
        s.named(QStringLiteral("holder"))->setVisible(true);
        QQuickItem *row = s.named(QStringLiteral("row"));
        // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
        // spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        // The notifier runs after the write, before the row reads it back.
        QVariant storedAtNotice;
        // Inside this loop the name notifier means the signal pointer and hides the index fetched
        // from the table; after the loop it is the index again.
        for (Notifier notifier : Notifiers) {
            spies << std::make_shared<QSignalSpy>(&s.preferences, notifier);
            // Reads the store at the moment of the signal. If the row announced the change before
            // writing it, the old or empty value would be kept here and the comparison further
            // down would fail.
            connect(&s.preferences, notifier, this, [&] { storedAtNotice = PreferenceStore::value(key); });
        }
        s.click(PanelScene::segment(row, segment));

        // The fallback of -1 equals no expected number, so a key that was never written fails.
        // With a fallback of 0 the rows that expect 0 would pass without any write.
        QCOMPARE(PreferenceStore::intValue(key, -1), stored);
        for (int k = 0; k < Notifiers.size(); ++k)
            QCOMPARE(spies.at(k)->count(), k == notifier ? 1 : 0);
        if (notifier >= 0)
            QCOMPARE(storedAtNotice.toInt(), stored);
        QCOMPARE(PanelScene::highlighted(row), QList<int>{segment});

        // The chosen segment again: written and announced once more.
        s.click(PanelScene::segment(row, segment));
        QCOMPARE(PreferenceStore::intValue(key, -1), stored);
        if (notifier >= 0)
            QCOMPARE(spies.at(notifier)->count(), 2);
        // The lambdas refer to local variables, but their context is the test object, which
        // outlives this function. Cutting the connections here keeps them from running once those
        // variables are gone.
        disconnect(&s.preferences, nullptr, this, nullptr);
    }

    // A stored number that names no segment highlights nothing; a number
    // that does not read as one reads as 0. The next click stores a valid
    // number again.
    void storedValuesOutOfRange_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<int>>("lit");
        const QList<int> nothing;
        // The eight segments are numbered 0 to 7, so 9 is past the end.
        QTest::newRow("9 preselection") << QByteArray("SettingsOptionNextActionsPreselection") << "reviewPreSelection"
                                        << QVariant(9) << nothing;
        // The note lines are stored one higher than their segment: 0 would be segment -1 and
        // lights nothing, while 1 in the row further down is segment 0.
        QTest::newRow("0 note lines") << QByteArray("SettingsOptionTasklistNotePreviewLines")
                                      << "displayTaskNumberOfPreviewLinesSelection" << QVariant(0) << nothing;
        QTest::newRow("5 note lines") << QByteArray("SettingsOptionTasklistNotePreviewLines")
                                      << "displayTaskNumberOfPreviewLinesSelection" << QVariant(5) << nothing;
        QTest::newRow("1 note line") << QByteArray("SettingsOptionTasklistNotePreviewLines")
                                     << "displayTaskNumberOfPreviewLinesSelection" << QVariant(1) << QList<int>{0};
        QTest::newRow("text as style") << QByteArray("SettingsOptionUIStyle") << "displayLibraryUIStyle2Selection"
                                       << QVariant(QStringLiteral("dark")) << QList<int>{0};
        // Text reads as 0. For the style row above that is its first segment; here, less the
        // offset of one, it is segment -1 and nothing is lit.
        QTest::newRow("text as note lines") << QByteArray("SettingsOptionTasklistNotePreviewLines")
                                            << "displayTaskNumberOfPreviewLinesSelection"
                                            << QVariant(QStringLiteral("two")) << nothing;
        QTest::newRow("-1 badge") << QByteArray("SettingsOptionAppIconBadge") << "appIconBadge" << QVariant(-1)
                                  << nothing;
    }
    void storedValuesOutOfRange()
    {
        QFETCH(QByteArray, type);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QList<int>, lit);
        // The value has to be in the store before the holder is shown, because that is when the
        // row reads it.
        PreferenceStore::setValue(key, stored);
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(rowScene(type, 400, 1)));
        s.named(QStringLiteral("holder"))->setVisible(true);
        QQuickItem *row = s.named(QStringLiteral("row"));
        QCOMPARE(PanelScene::highlighted(row), lit);
        s.click(PanelScene::segment(row, 1));
        QCOMPARE(PanelScene::highlighted(row), QList<int>{1});
        // For the note lines the expected number is 1 + 1 = 2, for a row without an offset it is
        // 1. The fallback of -9 can match neither.
        QCOMPARE(PreferenceStore::intValue(key, -9), 1 + row->property("storedOffset").toInt());
    }

    // A row reads again each time it comes into view: a value changed
    // elsewhere shows at the next showing, not before.
    void rowsReadWhenShown()
    {
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(rowScene("SettingsOptionLibraryUIFontSize", 400, 1)));
        QQuickItem *holder = s.named(QStringLiteral("holder"));
        QQuickItem *row = s.named(QStringLiteral("row"));
        holder->setVisible(true);
        // Segment 1 is the default for an empty store.
        QCOMPARE(PanelScene::highlighted(row), QList<int>{1});
        // Written straight to the store, past the row and its notifiers. The comparison that
        // follows shows that the row does not watch the store.
        PreferenceStore::setValue(QStringLiteral("displayLibraryUISize2Selection"), 2);
        QCOMPARE(PanelScene::highlighted(row), QList<int>{1});
        // Setting an item visible that already is changes nothing, so it has to be hidden first
        // for the row to see a new showing.
        holder->setVisible(false);
        holder->setVisible(true);
        QCOMPARE(PanelScene::highlighted(row), QList<int>{2});
    }

    // The compact layout: the page fills its area when shown and slides out
    // when its title bar is pressed, announcing that it was left once, when
    // the slide has ended.
    void compactPageSlidesOut_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::newRow("settings") << QByteArray("SettingsPanelGeneral");
        QTest::newRow("print") << QByteArray("PrintPanelToPrinter");
        QTest::newRow("about") << QByteArray("InfoPanelAbout");
    }
    void compactPageSlidesOut()
    {
        QFETCH(QByteArray, page);
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(panelScene(page, 320, 500, false)));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        // The signal is declared in QML and has no C++ member to point to, so the spy is given its
        // signature as text.
        QSignalSpy left(panel, SIGNAL(hideBackstage()));
        panel->setVisible(true);
        // Polled, since a page may still be sliding in when this line is reached.
        QTRY_COMPARE(panel->x(), 0.0);
        QCOMPARE(panel->width(), 320.0);
        QCOMPARE(panel->state(), QStringLiteral("expanded"));
        QCOMPARE(descendantNamed(panel, QStringLiteral("settingsMenuGeneralActionArea"))->property("color").value<QColor>(),
                 QColor(QStringLiteral("#f0f0f0")));

        QQuickItem *titleBar = descendantNamed(panel, QStringLiteral("ribbonBackstageBackButton"));
        QCOMPARE(titleBar->height(), 52.0);
        s.click(titleBar);
        QTest::qWait(SlideMs / 2);
        // Halfway through, the page must be strictly between its two resting places and the signal
        // must not have been sent. A page that jumped to its end, or announced itself at the
        // press, fails here.
        QCOMPARE(left.count(), 0);
        QVERIFY(panel->x() > 0);
        QVERIFY(panel->x() < 320);
        // Pressing again while it slides changes nothing.
        s.click(titleBar, QPointF(titleBar->width() - 2, titleBar->height() / 2));
        QTRY_COMPARE(left.count(), 1);
        // Compared without waiting: by the time the signal has been seen the page must already be
        // at its end position.
        QCOMPARE(panel->x(), 320.0);
        // Leaves time for a second slide, which the press in mid-slide might have started, to end
        // and send the signal again.
        QTest::qWait(3 * SlideMs);
        QCOMPARE(left.count(), 1);
    }

    // The wide layout: nothing slides; settings pages keep 32 units at both
    // sides, the About page none, the print page its margins as they were.
    void widePageMargins_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qreal>("scale");
        // The margin on each side in scene units, already multiplied by the scale. At scale 2 the
        // settings page gets 64 and so a width of 800 - 128 = 672.
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<QColor>("area");
        QTest::newRow("settings") << QByteArray("SettingsPanelReview") << 1.0 << 32.0 << QColor(Qt::transparent);
        QTest::newRow("settings at 2") << QByteArray("SettingsPanelReview") << 2.0 << 64.0 << QColor(Qt::transparent);
        QTest::newRow("about") << QByteArray("InfoPanelAbout") << 1.0 << 0.0 << QColor(Qt::transparent);
        QTest::newRow("print") << QByteArray("PrintPanelToPrinter") << 1.0 << 0.0 << QColor(QStringLiteral("#f0f0f0"));
    }
    void widePageMargins()
    {
        QFETCH(QByteArray, page);
        QFETCH(qreal, scale);
        QFETCH(qreal, margin);
        QFETCH(QColor, area);
        PanelScene s(QStringLiteral("osx"), scale);
        QVERIFY(s.load(panelScene(page, 800, 500, true, "pixelScaleFactor: " + QByteArray::number(scale))));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        QSignalSpy left(panel, SIGNAL(hideBackstage()));
        // The second round shows the page again after it was hidden. Margins that were added up
        // from one showing to the next would come out different then.
        for (int round = 0; round < 2; ++round) {
            panel->setVisible(true);
            // A plain comparison, not a polled one: in this layout the page has to be in place as
            // soon as it is shown.
            QCOMPARE(panel->x(), margin);
            QCOMPARE(panel->width(), 800 - 2 * margin);
            panel->setVisible(false);
        }
        panel->setVisible(true);
        QCOMPARE(descendantNamed(panel, QStringLiteral("settingsMenuGeneralActionArea"))->property("color").value<QColor>(),
                 area);
        // The title bar takes no click here.
        s.click(descendantNamed(panel, QStringLiteral("ribbonBackstageBackButton")));
        // Twice the slide's length, so that a slide wrongly started by the click would have ended
        // and sent its signal.
        QTest::qWait(2 * SlideMs);
        QCOMPARE(left.count(), 0);
        QCOMPARE(panel->property("hidpi").toString(), scale < 2 ? QString() : QStringLiteral("@2x"));
    }

    // A page taller than its window scrolls beneath its fixed title bar;
    // wheel turns and clicks on it reach nothing behind the page. A wheel
    // turn over an option row is the row's own.
    void tallPageScrollsAndKeepsItsInput()
    {
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(panelScene("SettingsPanelTasklist", 320, 400, false)));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        panel->setVisible(true);
        QQuickItem *column = panel->property("optionsColumn").value<QQuickItem *>();
        QQuickItem *scroll = descendantNamed(panel, QStringLiteral("settingsMenuScrollview"));
        // The column gets its height only when it has been laid out. The page must be taller than
        // the scroll view, or none of the turns below could move it.
        QTRY_VERIFY(column->height() > scroll->height());
        QObject *flickable = scroll->property("flickableItem").value<QObject *>();
        QVERIFY(flickable->property("pixelAligned").toBool());
        QQuickItem *titleBar = descendantNamed(panel, QStringLiteral("ribbonBackstageBackButton"));
        // Child 3 is the header Task Edit Options and child 4 the default editor row beneath it,
        // after the first header, its row and a spacer. Changing the order of the page moves these
        // indices.
        QQuickItem *header = column->childItems().value(3);
        QQuickItem *row = column->childItems().value(4);

        s.wheel(row);
        // The turn over the row must leave the page where it is, while the same turn over the
        // header scrolls it.
        QCOMPARE(flickable->property("contentY").toReal(), 0.0);
        s.wheel(header);
        QTRY_VERIFY(flickable->property("contentY").toReal() > 0);
        QCOMPARE(titleBar->mapToScene(QPointF(0, 0)).y(), 0.0);
        // Scrolled to the end, a further turn still stays in the page.
        QQuickItem *viewport = scroll->property("viewport").value<QQuickItem *>();
        // Finds a header whose middle lies inside the viewport. Only a turn over something other
        // than an option row scrolls the page, and as the content moves a different header comes
        // under the wheel, so the search is repeated for each turn.
        const auto headerInView = [&] {
            for (QQuickItem *item : column->childItems()) {
                const qreal y = item->mapToItem(viewport, QPointF(0, item->height() / 2)).y();
                if (PanelScene::isOfType(item, "SettingsOptionSectionHeader") && y > 0 && y < viewport->height())
                    return item;
            }
            return static_cast<QQuickItem *>(nullptr);
        };
        // The limit of 20 turns ends the loop even if the page never moves, and it also stops when
        // no header is in view.
        for (int turn = 0; turn < 20 && headerInView(); ++turn)
            s.wheel(headerInView(), -3);
        // The furthest a page can scroll is its content's height less the viewport's. The turns
        // may still be taking effect, so the position is polled.
        QTRY_COMPARE(flickable->property("contentY").toReal(), column->height() - viewport->height());
        s.wheel(headerInView(), -3);
        s.click(descendantNamed(row, QStringLiteral("settingsLabel")));
        s.click(titleBar);
        // The click on the title bar also sends the page sliding out. The counters are read after
        // that has ended, so input let through at any point until then is counted.
        QTest::qWait(3 * SlideMs);
        QCOMPARE(s.root->property("behindWheels").toInt(), 0);
        QCOMPARE(s.root->property("behindClicks").toInt(), 0);
    }

    // The print choices live in the panel: hidden rows keep theirs, and
    // Print Now hands all three on, with black notes never asked for.
    void printNowHandsOnTheChoices()
    {
        PanelScene s(QStringLiteral("windows"));
        QVERIFY(s.load(panelScene("PrintPanelToPrinter", 320, 500, false)));
        QQuickItem *panel = s.named(QStringLiteral("panel"));
        // The print panel slides in.
        panel->setVisible(true);
        // Read right after showing, before the slide has run: the page must start to the right of
        // its final place.
        QVERIFY(panel->x() > 0);
        QTRY_COMPARE(panel->x(), 0.0);
        // The arguments are the list type, the font size, the note size and whether notes are
        // printed black.
        QSignalSpy printed(&s.preferences, SIGNAL(printCurrentList(int, int, int, bool)));
        QQuickItem *listType = PanelScene::ofType(panel, "ToPrinterOptionListTypeSelector");
        QQuickItem *fontSize = PanelScene::ofType(panel, "ToPrinterOptionFontSize");
        QQuickItem *noteSize = PanelScene::ofType(panel, "ToPrinterOptionNoteSize");
        QQuickItem *printNow = descendantNamed(panel, QStringLiteral("printNowButton"));
        // Takes the newest call out of the spy, so the spy's count afterwards covers only calls
        // not yet looked at. The arguments are converted to plain int and bool to compare with the
        // expected list.
        const auto lastPrint = [&printed] {
            const QList<QVariant> call = printed.takeLast();
            return QList<QVariant>{call.at(0).toInt(), call.at(1).toInt(), call.at(2).toInt(), call.at(3).toBool()};
        };
        QCOMPARE(PanelScene::highlighted(listType), QList<int>{0});
        QVERIFY(!PanelScene::isShown(fontSize));
        QVERIFY(!PanelScene::isShown(noteSize));
        // With the font and note rows hidden, the column closes up and the button's row follows
        // directly below the list type. The position is polled because the column moves its
        // children later.
        QTRY_COMPARE(printNow->parentItem()->parentItem()->y(), listType->height());
        QCOMPARE(printNow->property("segmentSelected").toBool(), true);
        s.click(printNow);
        QCOMPARE(printed.count(), 1);
        // The list type is 0, and the two hidden rows contribute their defaults of 1 although they
        // have never been on screen.
        QCOMPARE(lastPrint(), (QList<QVariant>{0, 1, 1, false}));

        s.click(PanelScene::segment(listType, 1));
        QVERIFY(PanelScene::isShown(fontSize));
        // List type and font size rows now lie above it, both of the same height.
        QTRY_COMPARE(noteSize->y(), 2 * listType->height());
        QCOMPARE(PanelScene::highlighted(fontSize), QList<int>{1});
        QCOMPARE(PanelScene::highlighted(noteSize), QList<int>{1});
        s.click(PanelScene::segment(fontSize, 2));
        s.click(PanelScene::segment(noteSize, 3));
        s.click(printNow);
        QCOMPARE(lastPrint(), (QList<QVariant>{1, 2, 3, false}));

        // Back to the check list: the hidden rows' choices still go with it,
        // also after the panel was hidden and shown again.
        s.click(PanelScene::segment(listType, 0));
        QVERIFY(!PanelScene::isShown(noteSize));
        panel->setVisible(false);
        panel->setVisible(true);
        // The page slides in again after being shown, so the clicks wait until the button is at
        // rest.
        QTRY_COMPARE(panel->x(), 0.0);
        s.click(printNow);
        s.click(printNow);
        // Two and not four, because the earlier calls were taken out of the spy when they were
        // checked.
        QCOMPARE(printed.count(), 2);
        QCOMPARE(lastPrint(), (QList<QVariant>{0, 2, 3, false}));
        QCOMPARE(lastPrint(), (QList<QVariant>{0, 2, 3, false}));
        // Nothing of it is stored.
        QCOMPARE(storedKeys(), QStringList());
    }

    // A header wider than its row is shown whole, unclipped; its font is
    // never below 6 pixels.
    void sectionHeaders()
    {
        // At a quarter of the normal scale the header is 32 * 0.25 = 8 high, and a font scaled the
        // same way would fall below the lower limit of 6 pixels.
        PanelScene s(QStringLiteral("windows"), 0.25);
        QVERIFY(s.load("Item { width: 100; height: 100\nColumn { width: 100\n"
                       "SettingsOptionSectionHeader { objectName: \"header\"; pixelScaleFactor: 0.25; "
                       "label: \"A title far wider than the row it heads\" }\n"
                       "SettingsOptionSectionSpacer { objectName: \"spacer\" } } }"));
        QQuickItem *header = s.named(QStringLiteral("header"));
        QCOMPARE(header->height(), 8.0);
        QQuickItem *title = descendantNamed(header, QStringLiteral("settingsLabelTitle"));
        QCOMPARE(title->property("elide").toInt(), int(Qt::ElideNone));
        // 0 is Text.NoWrap, so the title stays on one line.
        QCOMPARE(title->property("wrapMode").toInt(), 0);
        QVERIFY(!title->clip());
        // Proves that the label really is wider than its item. Otherwise the checks for eliding,
        // wrapping and clipping would say nothing about a title that does not fit.
        QVERIFY(title->property("contentWidth").toReal() > title->width());
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 6);
        // The spacer was given no scale of its own in the scene and so keeps its full 32, unlike
        // the header beside it.
        QCOMPARE(s.named(QStringLiteral("spacer"))->height(), 32.0);
        QCOMPARE(s.named(QStringLiteral("spacer"))->property("label").toString(), QString());
    }
};

// The moc file is included at the end because the class with Q_OBJECT is defined in this source
// file and not in a header; its generated code needs the full class definition above it.
QUORVANE_TEST_MAIN(TestBackstagePanels)
#include "tst_backstagepanels.moc"
