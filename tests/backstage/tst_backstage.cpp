/*
 * Drives the backstage's QML in a real window with simulated clicks, wheel turns and keys, then
 * checks selection, visibility, signals, geometry and colours. Each test builds its own
 * BackstageScene, which loads the host text into a view and finds items by object name or by type;
 * a step that starts a slide is followed by a wait before what it leads to is checked. The
 * preference store, the URL handlers and the warning recorder are shared by the whole process, so
 * tests that write a key remove it again, and cleanup checks the warnings after each test row.
 */
#include "aiactionmapwidget.h"
#include "contrastpairs.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "scenewarnings.h"
#include "startup.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QColor>
#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Base address for QML given as text. QML looks for types in the folder of the document's address,
// so RibbonBackstage and RibbonBarBackstageButton resolve without an import; in another folder the
// scenes would not load.
const QUrl HostUrl(QStringLiteral("qrc:/QMLUI/Map/BackstageTestHost.qml"));
// Also used halved: compactDrillDownAndBack looks 70 ms into a slide to see that the section has
// not left yet. SettledMs comes to 420 ms.
const int SlideMs = 140;
// Long enough for every slide to end.
const int SettledMs = 3 * SlideMs;

// The backstage filling a window, as the container holds it: above a
// scrollable, clickable view standing for the task view, hidden on its
// hideBackstage.
const QByteArray BackstageHost = R"(
import QtQuick 2.7

Item {
    id: host

    property int behindClicks: 0

    Flickable {
        objectName: "behind"
        anchors.fill: parent
        contentHeight: 4 * height

        MouseArea {
            width: host.width
            height: 4 * host.height
            onClicked: ++host.behindClicks
        }
    }

    RibbonBackstage {
        objectName: "backstage"
        anchors.fill: parent

        onHideBackstage: visible = false
    }
}
)";

// Null counts as not shown: the loop does not run and the last line tests the pointer. Position,
// opacity and clipping play no part, so an item that is still sliding, or is covered by another,
// counts as shown.
bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        if (!it->isVisible())
            return false;
    }
    return item != nullptr;
}

// Compares the beginning of the class name because the QML engine appends a generated ending to
// the names of types defined in QML documents. A longer type name that begins with the same
// letters matches too, so pass the full type name.
bool isOfType(const QObject *item, const char *type)
{
    return QByteArray(item->metaObject()->className()).startsWith(type);
}

// Depth first, each item before its own children, without the parent itself: for a parent holding
// B, which holds C, and then D, the list is B, C, D. Searches that stop at the first match depend
// on this order. It follows the visual tree, so items are found where they are drawn and not by
// who owns them. The parent must not be null.
QList<QQuickItem *> itemsBelow(QQuickItem *parent)
{
    QList<QQuickItem *> items;
    for (QQuickItem *child : parent->childItems())
        items << child << itemsBelow(child);
    return items;
}

// Records the pages the scene asks the desktop to open.
class PageOpener : public QObject
{
    Q_OBJECT

public:
    // The handlers belong to the process and not to a scene. While this object lives, http and
    // https pages arrive at open instead of at a browser; both schemes are needed because the
    // links tested use both. Qt calls the handler by its name, so open has to stay a slot.
    PageOpener()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    // Without this, a later page request in the same process would be sent to a destroyed object.
    ~PageOpener() override
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // The pages in the order they were asked for, repeats included, so comparing the whole list
    // also catches a page opened twice.
    QList<QUrl> opened;
    // Optional. Runs inside the page request, after the page is recorded, so a test can look at
    // the scene as it is at that very moment.
    std::function<void()> onOpen;

public slots:
    // The name is tied to the string given to setUrlHandler; rename both together.
    void open(const QUrl &url)
    {
        opened << url;
        if (onOpen)
            onOpen();
    }
};
} // namespace

// The backstage and its sections in a window of the given platform, size
// and scale, over the real task view controller.
class BackstageScene
{
public:
    // The platform name and the context properties are set before the component is created,
    // because bindings are evaluated during creation and would otherwise meet undefined names. The
    // constructor returns with the window exposed and the host at the window's size, so tests can
    // click by coordinates straight away.
    BackstageScene(const QString &platform, const QSize &size, qreal scale = 1)
    {
        globals.setPlatformName(platform);
        setGlobalsHandler(&globals);
        QQmlContext *context = view.rootContext();
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &globals);
        context->setContextProperty(QStringLiteral("QtHandler"), &controller);
        context->setContextProperty(QStringLiteral("QtPreferencesHandler"), &preferences);
        context->setContextProperty(QStringLiteral("qtPlatformID"), QStringLiteral("WIN"));
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), scale);
        QQmlComponent component(view.engine());
        component.setData(BackstageHost, HostUrl);
        host.reset(qobject_cast<QQuickItem *>(component.create(context)));
        QVERIFY2(host, qPrintable(component.errorString()));
        // The root item follows the window, so resizing the view is what gives the host, and the
        // backstage filling it, the size of the test row.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.setContent(HostUrl, &component, host.get());
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        backstage = named("backstage");
        // The scale goes in twice: as the context property before loading and as the backstage's
        // own property here, since the host text does not set the latter.
        backstage->setProperty("pixelScaleFactor", scale);
        // The new window size reaches the root item through events, so this waits for it. Clicks
        // worked out from an older layout would miss their targets.
        QTRY_COMPARE(host->size(), QSizeF(size));
    }

    // Gives the first match in the order of itemsBelow, or null when there is none; the host
    // itself is not searched.
    QQuickItem *named(const QString &name) const { return below(host.get(), name); }

    QQuickItem *section(const char *name) const { return named(QString::fromLatin1(name)); }
    QQuickItem *settings() const { return section("ribbonBackstageSettingsMenu_"); }

    // The shown panels of a section.
    QList<QQuickItem *> shownPanels(QQuickItem *section) const
    {
        // Panels of different types carry this same object name, so callers tell them apart with
        // isOfType. A panel that is sliding out is still in the list until it is made invisible.
        QList<QQuickItem *> panels;
        for (QQuickItem *item : itemsBelow(section)) {
            if (item->objectName() == QLatin1String("settingsMenuGeneral") && isShown(item))
                panels << item;
        }
        return panels;
    }

    // A shown button with this text below scope that takes clicks.
    QQuickItem *button(QQuickItem *scope, const QString &text) const
    {
        // The first match wins and the text must be equal, case included. An entry and the back
        // button of the page it opens can share a text, so the scope and the visibility decide:
        // "Network" below the settings section is the column's entry while no panel is shown, and
        // below the panel it is that panel's back button. Null means that there is no such button,
        // which layout uses to check that entries are absent.
        for (QQuickItem *item : itemsBelow(scope)) {
            if (isOfType(item, "RibbonBarBackstageButton") && item->property("text").toString() == text
                && isShown(item))
                return item;
        }
        return nullptr;
    }

    // A component made from this text, drawn above everything else.
    QQuickItem *place(const QString &qml)
    {
        // The created item has no owning object: setParentItem places it in the scene but does not
        // pass on ownership. Tests that keep the result in a unique_ptr declare it after the
        // scene, so it is deleted before the host it sits in.
        QQmlComponent component(view.engine());
        component.setData("import QtQuick 2.7\n" + qml.toUtf8(), HostUrl);
        auto *item = qobject_cast<QQuickItem *>(component.create(view.rootContext()));
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Until this line the item belongs to no window and can get neither clicks nor focus.
        // Being added last, it is stacked above the siblings of equal z.
        item->setParentItem(host.get());
        return item;
    }

    // The parent is not compared, just what lies below it. Searching from one button finds that
    // button's own label or background although other buttons use the same object names.
    QQuickItem *below(QQuickItem *parent, const QString &name) const
    {
        for (QQuickItem *item : itemsBelow(parent)) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }

    // Aims at the middle of the item, mapped to the scene at the moment of the call; an item still
    // sliding would be hit where it is now, which is why callers wait first. Null fails the test
    // with a message instead of being dereferenced.
    void click(QQuickItem *item)
    {
        QVERIFY2(item, "nothing to click on is shown");
        click(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

    // Scene and window coordinates are the same here because the host is the view's root item. The
    // press and release go through the window, so whatever lies on top at that point gets them.
    void click(const QPointF &scenePoint)
    {
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
    }

    // One notch towards the user: Qt counts wheel angles in eighths of a degree, and 120 of them
    // are the usual 15 degree step. With the minus sign an unprotected view would scroll down,
    // away from contentY 0.
    void wheel(const QPointF &scenePoint)
    {
        QWheelEvent event(scenePoint, view.mapToGlobal(scenePoint.toPoint()), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &event);
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // host goes before the view with its engine, and the three objects the QML refers to go after
    // both. Moving one of them below the view would let bindings outlive what they read.
    XAGlobalsHandler globals;
    AIActionMapWidget controller;
    PreferencesHandler preferences;
    QQuickView view;
    // Holds the whole scene; items found by name are borrowed from it and must not be used after
    // the scene object ends.
    std::unique_ptr<QQuickItem> host;
    // Part of the host's tree and not owned here. It stays null if the constructor stops before
    // the scene is shown.
    QQuickItem *backstage = nullptr;
};

namespace {
using ContrastPairs::Pair;
using ContrastPairs::Shade;
using ContrastPairs::Text;

// A button of the section column, whose colours are its own properties
// (it paints its parts from them as the pointer comes and goes).
const char *const SectionButton = "ribbonBackstageButtonColumn/ribbonBackstageButtonLayoutItem";
// Grounds shared by several rows of the table below, named by object name and colour property.
const Shade ButtonBar = {"ribbonBackstageButtonBar", "color"};
const Shade Background = {"ribbonBackstageBackground", "color"};

// The backstage's texts on the grounds they are drawn on.
const std::vector<Pair> &backstagePairs()
{
    // Built once, at the first call, and shared by all platform rows. Each list of grounds starts
    // with the part nearest to the text and ends with the panel's background. The three section
    // button rows differ in the properties they read, so the resting, selected and hovered looks
    // are measured without moving a pointer. The Print and Settings headings put the section's
    // name first in the path, because both sections use the same object names inside.
    static const std::vector<Pair> table = {
        {"section button", {SectionButton, "defaultColor"}, nullptr,
         {{SectionButton, "basicBlueColor"}, ButtonBar, Background}, Text},
        {"selected section button", {SectionButton, "defaultColor"}, nullptr,
         {{SectionButton, "selectedBlueColor"}, ButtonBar, Background}, Text},
        {"hovered section button", {SectionButton, "overWhiteColor"}, nullptr,
         {{SectionButton, "overBlueColor"}, ButtonBar, Background}, Text},
        {"title label", {"ribbonTabLabel", "color"}, nullptr, {ButtonBar, Background}, Text},
        {"title sublabel", {"ribbonTabSublabel", "color"}, nullptr, {ButtonBar, Background}, Text},
        {"back button in the header", {"ribbonBackstageBackButton/ribbonTabText", "color"}, nullptr,
         {{"ribbonBackstageBackButton/ribbonBackBackground", "color"}, {"ribbonBackstageHeader", "color"},
          Background},
         Text},
        {"Print heading", {"ribbonBackstageAreaPrintMenu_/ribbonBackstageButtonColumn/ribbonTabLabel", "color"},
         nullptr,
         {{"ribbonBackstageAreaPrintMenu_/ribbonBackstageButtonColumn/ribbonBackBackground", "color"},
          {"ribbonBackstageAreaPrintMenu_/ribbonBackstageButtonBar", "color"}, Background},
         Text},
        {"Settings heading", {"ribbonBackstageSettingsMenu_/ribbonBackstageButtonColumn/ribbonTabLabel", "color"},
         nullptr,
         {{"ribbonBackstageSettingsMenu_/ribbonBackstageButtonColumn/ribbonBackBackground", "color"},
          {"ribbonBackstageSettingsMenu_/ribbonBackstageButtonBar", "color"}, Background},
         Text},
    };
    return table;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the slot it is named after. The two static helpers stand outside the slots
// section so that they are not taken for tests.
class TestBackstage : public QObject
{
    Q_OBJECT

    // The keyboard stop that has the keyboard: an entry by its text, a
    // panel's control by its name.
    static QString focusedStop(const BackstageScene &s)
    {
        // The item with active focus may lie inside the stop, so this climbs the parents until one
        // is marked as a stop. An item without that property reads as false and is passed over.
        QQuickItem *item = s.view.activeFocusItem();
        while (item && item->property("keyboardStop_").toBool() != true)
            item = item->parentItem();
        if (!item)
            return QStringLiteral("(none)");
        // Column entries have an "entry" map and are named by its text, such as "Network"; a
        // control without one is named by its object name, such as "proxyTypeSelector". Both kinds
        // can therefore stand in the same walk list.
        const QVariant entry = item->property("entry");
        return entry.isValid() ? entry.toMap().value(QStringLiteral("text")).toString() : item->objectName();
    }

    // The back button on top of what is shown in front: the panel, else the section.
    static QQuickItem *frontBackButton(const BackstageScene &s)
    {
        // Panels are asked first because the section stays shown beneath an open panel and would
        // otherwise win. With neither shown the loop runs over an empty list and the result is
        // null, which click reports as a failure.
        QQuickItem *front = nullptr;
        QList<QQuickItem *> panels = s.shownPanels(s.settings());
        if (!panels.isEmpty())
            front = panels.constFirst();
        else if (isShown(s.settings()))
            front = s.settings();
        QQuickItem *back = nullptr;
        for (QQuickItem *item : front ? itemsBelow(front) : QList<QQuickItem *>()) {
            if (item->objectName() == QLatin1String("ribbonBackstageBackButton") && isShown(item)) {
                back = item;
                break;
            }
        }
        return back;
    }

private slots:
    void initTestCase()
    {
        // Offscreen has no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // Installed before the first scene is made, so that warnings from loading are recorded as
        // well.
        SceneWarnings::install();
    }
    // Runs after each data row, when the row's local scene is already destroyed, so warnings
    // raised while a scene is torn down count too.
    void cleanup() { SceneWarnings::verifyNone(); }

    void backstagePreselection_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("selected");
        QTest::newRow("about") << "INFO" << 1;
        QTest::newRow("print") << "PRINT" << 2;
        QTest::newRow("settings") << "SETTINGS" << 3;
        // Section names are matched with their case; an unknown name selects nothing instead of
        // falling back to some section.
        QTest::newRow("lower case") << "settings" << 0;
        QTest::newRow("empty") << "" << 0;
        // Every JavaScript object inherits a toString member, so looking the name up in a plain
        // object would find something. The request must still count as unknown.
        QTest::newRow("an object's own name") << "toString" << 0;
    }
    void backstagePreselection()
    {
        QFETCH(QString, section);
        QFETCH(int, selected);
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        // Starts from a chosen section, so the rows that expect 0 prove that an unknown name
        // clears the selection and does not merely leave the initial value.
        s.backstage->setProperty("selectedButton", 2);
        QMetaObject::invokeMethod(s.backstage, "preselectSection", Q_ARG(QVariant, section));
        QCOMPARE(s.backstage->property("selectedButton").toInt(), selected);
        // Compact: a chosen section covers the column; none leaves it seen.
        QCOMPARE(isShown(s.named(QStringLiteral("ribbonBackstageActionArea"))), selected > 0);
        QVERIFY(isShown(s.named(QStringLiteral("ribbonBackstageButtonColumn"))));
    }

    void settingsPreselection_data()
    {
        // The selected numbers are not positions in the column: they jump from 6 to 9 and 11, and
        // the keyboard walk further down meets the entries in another order.
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("panel");
        QTest::newRow("general") << "GENERAL" << 1 << "SettingsPanelGeneral";
        QTest::newRow("task list") << "TASKLIST" << 2 << "SettingsPanelTasklist";
        QTest::newRow("library") << "LIBRARY" << 3 << "SettingsPanelLibrary";
        QTest::newRow("review") << "REVIEW" << 4 << "SettingsPanelReview";
        QTest::newRow("storage") << "STORAGE" << 5 << "SettingsPanelStorage";
        QTest::newRow("network") << "NETWORK" << 6 << "SettingsPanelNetwork";
        QTest::newRow("security") << "SECURITY" << 9 << "SettingsPanelSecurity";
        QTest::newRow("integration") << "INTEGRATION" << 11 << "SettingsPanelIntegration";
        QTest::newRow("not upper case") << "Integration" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void settingsPreselection()
    {
        QFETCH(QString, section);
        QFETCH(int, selected);
        QFETCH(QString, panel);
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        // The section has to be open first; a panel inside a hidden section would not count as
        // shown.
        QMetaObject::invokeMethod(s.backstage, "preselectSection", Q_ARG(QVariant, QStringLiteral("SETTINGS")));
        QMetaObject::invokeMethod(s.backstage, "preselectSettingsSection", Q_ARG(QVariant, section));
        QCOMPARE(s.settings()->property("selectedButton").toInt(), selected);
        const QList<QQuickItem *> shown = s.shownPanels(s.settings());
        // Counts before looking at the type: one panel for a known name, none for an unknown one.
        // constFirst below needs the list to be filled.
        QCOMPARE(shown.size(), panel.isEmpty() ? 0 : 1);
        if (!panel.isEmpty())
            QVERIFY(isOfType(shown.constFirst(), panel.toLatin1().constData()));
        // The column's entry of the section shows as selected.
        for (QQuickItem *item : itemsBelow(s.settings())) {
            // Title and back buttons are of the same type as the entries, so they are left out.
            // The entry's text is brought into the form of the request: "Task List" becomes
            // "TASKLIST". In the rows that choose nothing, a selected entry would fail here, since
            // its upper-case text equals neither "" nor "Integration".
            if (isOfType(item, "RibbonBarBackstageButton") && !item->property("titleButton").toBool()
                && !item->property("backButton").toBool() && item->property("isSelected").toBool())
                QCOMPARE(item->property("text").toString().remove(QLatin1Char(' ')).toUpper(), section);
        }
    }

    // The panel a later request hides slides out late; the chosen one stays.
    void anotherSectionAskedForWhileAPanelShows()
    {
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        QMetaObject::invokeMethod(s.backstage, "preselectSection", Q_ARG(QVariant, QStringLiteral("SETTINGS")));
        QMetaObject::invokeMethod(s.backstage, "preselectSettingsSection", Q_ARG(QVariant, QStringLiteral("NETWORK")));
        // The first panel must have arrived before the second is asked for, so that it really has
        // to slide out.
        QTest::qWait(SettledMs);
        QMetaObject::invokeMethod(s.backstage, "preselectSettingsSection",
                                  Q_ARG(QVariant, QStringLiteral("INTEGRATION")));
        // Outlasts the slide of the panel that leaves. Without the wait two panels could still be
        // shown, and a late end of that slide clearing the new choice would go unseen.
        QTest::qWait(SettledMs);
        QCOMPARE(s.settings()->property("selectedButton").toInt(), 11);
        QCOMPARE(s.shownPanels(s.settings()).size(), 1);
        QVERIFY(isOfType(s.shownPanels(s.settings()).constFirst(), "SettingsPanelIntegration"));
    }

    void compactDrillDownAndBack()
    {
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        QQuickItem *settings = s.settings();
        // Both items have a signal of this name with different meanings: the section's says that
        // the section is left, the backstage's that the whole backstage closes. The spies use the
        // text form because the signals are declared in QML and have no C++ member to point to.
        QSignalSpy sectionLeaves(settings, SIGNAL(hideBackstage()));
        QSignalSpy backstageCloses(s.backstage, SIGNAL(hideBackstage()));

        s.click(s.button(s.backstage, QStringLiteral("Settings")));
        QCOMPARE(s.backstage->property("selectedButton").toInt(), 3);
        QTest::qWait(SettledMs);
        s.click(s.button(settings, QStringLiteral("Network")));
        // Checked without waiting: the panel counts as shown as soon as its entry is clicked,
        // while it is still sliding in.
        QCOMPARE(s.shownPanels(settings).size(), 1);
        QVERIFY(isOfType(s.shownPanels(settings).constFirst(), "SettingsPanelNetwork"));
        QTest::qWait(SettledMs);

        // The panel's back button in the backstage's grey band, labelled white.
        QQuickItem *panel = s.shownPanels(settings).constFirst();
        // Searched below the panel, since the column beneath has an entry with the same text.
        QQuickItem *panelBack = s.button(panel, QStringLiteral("Network"));
        QCOMPARE(s.below(panelBack, QStringLiteral("ribbonBackBackground"))->property("color").value<QColor>(),
                 QColor(QStringLiteral("#6b6b6b")));
        QCOMPARE(s.below(panelBack, QStringLiteral("ribbonTabText"))->property("color").value<QColor>(),
                 QColor(Qt::white));

        // The panel's back slides it out, then the column is seen again.
        s.click(s.button(panel, QStringLiteral("Network")));
        // Waits, because the selection is cleared at the end of the slide and not by the click.
        QTRY_COMPARE(settings->property("selectedButton").toInt(), 0);
        QVERIFY(s.shownPanels(settings).isEmpty());
        QTest::qWait(SettledMs);

        // The column's back leaves the section once, after its slide.
        s.click(s.button(settings, QStringLiteral("Settings")));
        // 70 ms into a slide of 140 ms: the section must neither have signalled nor lost its
        // selection yet. Leaving at once would cut the slide short.
        QTest::qWait(SlideMs / 2);
        QCOMPARE(sectionLeaves.count(), 0);
        QCOMPARE(s.backstage->property("selectedButton").toInt(), 3);
        QTRY_COMPARE(sectionLeaves.count(), 1);
        // Waits on after the first signal so that a second one, sent late, would show in the
        // count.
        QTest::qWait(SettledMs);
        QCOMPARE(sectionLeaves.count(), 1);
        QCOMPARE(s.backstage->property("selectedButton").toInt(), 0);
        QVERIFY(!isShown(s.named(QStringLiteral("ribbonBackstageActionArea"))));
        QVERIFY(s.button(s.backstage, QStringLiteral("About")));
        // The backstage itself stays open.
        QCOMPARE(backstageCloses.count(), 0);
        QVERIFY(s.backstage->isVisible());
    }

    void closingWithAPanelOpen_data()
    {
        // keepsThePanel is also the expected wideLayoutMode: beside its column a page survives
        // being hidden, in the compact layout the backstage starts again from its list.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("keepsThePanel");
        QTest::newRow("windows, compact") << "windows" << QSize(800, 600) << false;
        QTest::newRow("osx, wide") << "osx" << QSize(1000, 600) << true;
    }
    void closingWithAPanelOpen()
    {
        QFETCH(QString, platform);
        QFETCH(QSize, size);
        QFETCH(bool, keepsThePanel);
        BackstageScene s(platform, size);
        // Confirms that the window size gives the layout the row is about before anything is built
        // on it.
        QCOMPARE(s.backstage->property("wideLayoutMode").toBool(), keepsThePanel);
        s.click(s.button(s.backstage, QStringLiteral("Settings")));
        QTest::qWait(SettledMs);
        s.click(s.button(s.settings(), QStringLiteral("Network")));
        QTest::qWait(SettledMs);

        // Hidden directly, as a container would do it, and not through a back button, so no step
        // back has cleared the selection beforehand.
        s.backstage->setVisible(false);
        QTest::qWait(SettledMs);
        s.backstage->setVisible(true);
        QTest::qWait(SettledMs);
        // 3 is the Settings section and 6 the Network panel, the same numbers as in the
        // preselection rows.
        QCOMPARE(s.backstage->property("selectedButton").toInt(), keepsThePanel ? 3 : 0);
        QCOMPARE(s.settings()->property("selectedButton").toInt(), keepsThePanel ? 6 : 0);
        QCOMPARE(s.shownPanels(s.settings()).size(), keepsThePanel ? 1 : 0);
        if (!keepsThePanel) {
            // Settings again: the column, with no entry chosen.
            s.click(s.button(s.backstage, QStringLiteral("Settings")));
            QTest::qWait(SettledMs);
            QVERIFY(isShown(s.settings()));
            QVERIFY(s.shownPanels(s.settings()).isEmpty());
        }
    }

    void outsideTheSectionsNothingBehindIsReached_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<bool>("closes");
        // The panel lies at the right edge, from x 480.
        QTest::newRow("overlay") << "windows" << QSize(800, 600) << QPointF(100, 300) << true;
        // At 800 wide the panel covers x 480 to 800, so 640 is its middle, and y 580 lies beneath
        // the last entry.
        QTest::newRow("column below its entries") << "windows" << QSize(800, 600) << QPointF(640, 580) << false;
        QTest::newRow("empty detail area, wide") << "osx" << QSize(1000, 600) << QPointF(800, 300) << false;
    }
    void outsideTheSectionsNothingBehindIsReached()
    {
        QFETCH(QString, platform);
        QFETCH(QSize, size);
        QFETCH(QPointF, where);
        QFETCH(bool, closes);
        BackstageScene s(platform, size);
        QSignalSpy closed(s.backstage, SIGNAL(hideBackstage()));
        QQuickItem *behind = s.named(QStringLiteral("behind"));

        // The wheel comes before the click because in the overlay row the click closes the
        // backstage and would uncover the view behind.
        s.wheel(where);
        // A wheel turn flicks the view behind over a while.
        QTest::qWait(SettledMs);
        QCOMPARE(behind->property("contentY").toReal(), 0.0);
        QVERIFY(s.backstage->isVisible());
        // The signature has to be written as the mouse area declares it, parameter type included,
        // or the spy would connect to nothing.
        QSignalSpy panelClicks(s.named(QStringLiteral("ribbonBackgroundMouseArea")),
                               SIGNAL(clicked(QQuickMouseEvent *)));
        s.click(where);
        QCOMPARE(s.host->property("behindClicks").toInt(), 0);
        // A free spot of the panel asks the controller to close every picker
        // (the container then hides the backstage); the overlay closes it.
        QCOMPARE(panelClicks.count(), closes ? 0 : 1);
        QCOMPARE(closed.count(), closes ? 1 : 0);
    }

    void backSteps_data()
    {
        // About leads straight out of the backstage while the other two return to the list,
        // although each section's back button carries the section's name.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("closes");
        QTest::newRow("about closes the backstage") << "About" << "About" << true;
        QTest::newRow("print returns to the list") << "Print" << "Print" << false;
        QTest::newRow("settings returns to the list") << "Settings" << "Settings" << false;
    }
    void backSteps()
    {
        QFETCH(QString, entry);
        QFETCH(QString, back);
        QFETCH(bool, closes);
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        QSignalSpy closed(s.backstage, SIGNAL(hideBackstage()));
        s.click(s.button(s.backstage, entry));
        QTest::qWait(SettledMs);
        QQuickItem *section = s.named(QStringLiteral("ribbonBackstageActionArea"));
        QQuickItem *backButton = nullptr;
        for (QQuickItem *item : itemsBelow(section)) {
            if (item->objectName() == QLatin1String("ribbonBackstageBackButton") && isShown(item))
                backButton = item;
        }
        QVERIFY(backButton);
        QCOMPARE(backButton->property("text").toString(), back);
        s.click(backButton);
        // The selection ends at 0 on both ways. It is the signal and the visibility checked below
        // that tell a closed backstage from a return to the list.
        QTRY_COMPARE(s.backstage->property("selectedButton").toInt(), 0);
        // Gives a late closing signal time to arrive, so the rows that stay open do not pass too
        // early.
        QTest::qWait(SettledMs);
        QCOMPARE(closed.count() > 0, closes);
        QCOMPARE(s.backstage->isVisible(), !closes);
    }

    // The backstage from the keyboard alone: shown, its column has the
    // keyboard; Tab and Shift+Tab go round the shown entries, Return opens
    // one, and a page shown takes the keyboard on its first control. Each
    // step back gives the keyboard to the entry it came from; hidden, the
    // backstage gives it back to what had it before.
    void keysWalkIntoAPageAndBack_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QSize>("size");
        // "tab", "backtab", "return", "back" (a click on the front back
        // button), or the stop that has the keyboard now: an entry's text
        // or a control's name.
        QTest::addColumn<QStringList>("walk");
        // Each action is followed by the stop expected to have the keyboard afterwards. The
        // entries come in the order the column shows them, which is not that of their selection
        // numbers: Integration, number 11, stands before Review, number 4. The one "backtab"
        // proves the way back before the walk goes on.
        const QStringList toNetwork = {"About", "tab", "Print", "tab", "Settings", "backtab", "Print", "tab",
                                       "Settings", "return", "General", "tab", "Library", "tab", "Task List", "tab",
                                       "Integration", "tab", "Review", "tab", "Storage", "tab", "Network",
                                       "return", "proxyTypeSelector"};
        // Continues from the open Network page: "back" lands on the Network entry and not on the
        // first one, and the next "back" lands on Settings. The last "tab" goes from Settings
        // round to About, Settings being the last entry on this platform.
        QTest::newRow("windows, compact")
            << "windows" << QSize(800, 600)
            << toNetwork + QStringList{"back", "Network", "backtab", "Storage", "back", "Settings", "tab", "About"};
        // Beside the column a page has no back button.
        QTest::newRow("osx, wide") << "osx" << QSize(1000, 600) << toNetwork;
    }
    void keysWalkIntoAPageAndBack()
    {
        QFETCH(QString, platform);
        QFETCH(QSize, size);
        QFETCH(QStringList, walk);
        BackstageScene s(platform, size);
        // The scene starts with the backstage shown, so it is hidden first. The view behind can
        // then take the keyboard, which gives the backstage a known holder to return it to.
        s.backstage->setVisible(false);
        QQuickItem *behind = s.named(QStringLiteral("behind"));
        behind->forceActiveFocus();
        s.backstage->setVisible(true);
        for (const QString &step : walk) {
            if (step == QLatin1String("tab") || step == QLatin1String("backtab")) {
                const bool back = step == QLatin1String("backtab");
                // Qt reports Shift+Tab as a key of its own, so the key and the modifier are sent
                // together as a keyboard would.
                QTest::keyClick(&s.view, back ? Qt::Key_Backtab : Qt::Key_Tab,
                                back ? Qt::ShiftModifier : Qt::NoModifier);
            } else if (step == QLatin1String("return")) {
                QTest::keyClick(&s.view, Qt::Key_Return);
                // The page has to finish its slide; the next step may click inside it.
                QTest::qWait(SettledMs);
            } else if (step == QLatin1String("back")) {
                s.click(frontBackButton(s));
                QTest::qWait(SettledMs);
            } else {
                // Focus can move a little after the key, hence the wait. The mark is searched
                // below the item that has the focus, so a mark left on the previous stop does not
                // satisfy the check.
                QTRY_COMPARE(focusedStop(s), step);
                QQuickItem *mark = s.below(s.view.activeFocusItem(), QStringLiteral("keyboardFocusMark"));
                QVERIFY2(mark && mark->isVisible(), qPrintable(step));
            }
        }
        s.backstage->setVisible(false);
        QTRY_VERIFY(behind->hasActiveFocus());
        // The keyboard moves on while the backstage is hidden. Shown again,
        // beside the column the page still shows and has the keyboard at
        // once; hidden, the keyboard goes back to where it had moved.
        QTest::qWait(SettledMs);
        // A new holder, different from the first. If the backstage remembered just the holder from
        // its first showing, the keyboard would go to the view behind and the last check would
        // fail.
        QQuickItem *other = s.place(QStringLiteral("Item { objectName: \"other\" }"));
        other->forceActiveFocus();
        s.backstage->setVisible(true);
        QTRY_VERIFY(!other->hasActiveFocus());
        s.backstage->setVisible(false);
        QTRY_VERIFY(other->hasActiveFocus());
    }

    void titlesTakeNoClicks_data()
    {
        // External Links is a second title inside the About section, so titles further down a page
        // are covered as well.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("title");
        QTest::newRow("about") << "About" << "About";
        QTest::newRow("external links") << "About" << "External Links";
        QTest::newRow("print and export") << "Print" << "Print and Export";
        QTest::newRow("settings") << "Settings" << "Settings";
    }
    void titlesTakeNoClicks()
    {
        QFETCH(QString, entry);
        QFETCH(QString, title);
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        s.click(s.button(s.backstage, entry));
        QTest::qWait(SettledMs);
        QQuickItem *section = s.named(QStringLiteral("ribbonBackstageActionArea"));
        QQuickItem *titleRow = nullptr;
        for (QQuickItem *item : itemsBelow(section)) {
            // titleButton tells the title from a back button with the same text, for example
            // "Settings".
            if (isOfType(item, "RibbonBarBackstageButton") && item->property("titleButton").toBool()
                && item->property("text").toString() == title && isShown(item))
                titleRow = item;
        }
        QVERIFY(titleRow);
        QSignalSpy triggered(titleRow, SIGNAL(triggered()));
        QSignalSpy closed(s.backstage, SIGNAL(hideBackstage()));
        // Taken before the click, as the expected value differs from row to row; what counts is
        // that it does not change.
        const int selected = s.backstage->property("selectedButton").toInt();
        s.click(titleRow);
        QTest::qWait(SettledMs);
        QCOMPARE(triggered.count(), 0);
        QCOMPARE(closed.count(), 0);
        QCOMPARE(s.backstage->property("selectedButton").toInt(), selected);
        QCOMPARE(s.host->property("behindClicks").toInt(), 0);
    }

    void rateThisAppClosesThenAsks()
    {
        // Declared before the scene, so it exists for as long as the scene can ask for a dialog.
        FakeDialogPresenter dialogs;
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        // Stays -1 if the visibility never changes, which the comparison with 0 then reports; 0
        // means that the backstage closed before a rating was asked for.
        int ratingsAskedAtClose = -1;
        QSignalSpy closed(s.backstage, SIGNAL(hideBackstage()));
        // Records the count during the change of visibility itself. Read after the click, it could
        // not show which of the two came first.
        QMetaObject::Connection atClose = QObject::connect(
            s.backstage, &QQuickItem::visibleChanged, [&] { ratingsAskedAtClose = dialogs.offeredRatings.size(); });
        s.click(s.button(s.backstage, QStringLiteral("About")));
        QTest::qWait(SettledMs);
        s.click(s.button(s.section("ribbonBackstageAreaInfoMenu_"), QStringLiteral("Rate this App")));
        QCOMPARE(closed.count(), 1);
        QCOMPARE(ratingsAskedAtClose, 0);
        // The question may come after the click has been handled, so this waits. Comparing the
        // list with a single 4 also rules out a second question.
        QTRY_COMPARE(dialogs.offeredRatings, QList<int>{4});
        // ratingsAskedAtClose is declared after the scene and so ends before it. A change of
        // visibility while the scene is torn down must not write to it any more.
        QObject::disconnect(atClose);
        QCOMPARE(s.backstage->property("selectedButton").toInt(), 0);
    }

    void linksCloseThenOpenTheirPage_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("page");
        // Documentation and support are expected over http and privacy over https, so the expected
        // address covers the scheme as well as the host and the path.
        QTest::newRow("documentation") << "Documentation" << QUrl(QStringLiteral("http://pages.test.example/"));
        QTest::newRow("support") << "Support" << QUrl(QStringLiteral("http://pages.test.example/support.php"));
        QTest::newRow("privacy") << "Privacy" << QUrl(QStringLiteral("https://pages.test.example/privacy.php"));
    }
    void linksCloseThenOpenTheirPage()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, page);
        // The host in the expected addresses comes from this key, so it is set before the scene is
        // made and the pages do not depend on a default.
        PreferenceStore::setValue(QStringLiteral("makerWebSiteHost"), QStringLiteral("pages.test.example"));
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        PageOpener pages;
        bool closedFirst = false;
        // Runs from inside the request to open the page. Looking at the visibility after the click
        // would pass in either order.
        pages.onOpen = [&] { closedFirst = !s.backstage->isVisible(); };
        s.click(s.button(s.backstage, QStringLiteral("About")));
        QTest::qWait(SettledMs);
        s.click(s.button(s.section("ribbonBackstageAreaInfoMenu_"), link));
        QCOMPARE(pages.opened, QList<QUrl>{page});
        QVERIFY(closedFirst);
        PreferenceStore::remove(QStringLiteral("makerWebSiteHost"));
    }

    // The Integration panel's calendar row reads the store again when asked,
    // also while another panel is the one shown.
    void calendarReloadReachesTheIntegrationPanel()
    {
        // A starting value other than the 0 written later, so the two reads can be told apart.
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 1);
        BackstageScene s(QStringLiteral("windows"), QSize(800, 600));
        QMetaObject::invokeMethod(s.backstage, "preselectSection", Q_ARG(QVariant, QStringLiteral("SETTINGS")));
        // Keeps Network in front, so the calendar row sits in a panel that is not shown.
        QMetaObject::invokeMethod(s.backstage, "preselectSettingsSection", Q_ARG(QVariant, QStringLiteral("NETWORK")));
        QQuickItem *row = nullptr;
        for (QQuickItem *item : itemsBelow(s.settings())) {
            if (isOfType(item, "SettingsOptionIntegratonCalPreviewEnabled"))
                row = item;
        }
        QVERIFY(row);
        // Looks the selector up anew at each call and returns its selected segment, so both
        // comparisons read the current state.
        const auto shown = [row] {
            return row->property("picker").value<QQuickItem *>()->property("segmentSelected").toInt();
        };
        QMetaObject::invokeMethod(s.backstage, "reloadSettingsForCalendar");
        QCOMPARE(shown(), 1);
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
        QMetaObject::invokeMethod(s.backstage, "reloadSettingsForCalendar");
        QCOMPARE(shown(), 0);
        // Confirms that the row stayed hidden throughout: the reload reached it without its panel
        // being opened.
        QVERIFY(!isShown(row));
        PreferenceStore::remove(QStringLiteral("calsidebarScopeSelection"));
    }

    void layout_data()
    {
        // On windows the panel is 320 times the scale, but no wider than the window: 640 at scale
        // 2 in 800, 500 in a window of 500, 200 in one of 200. Where the layout can go wide, the
        // panel takes the whole width.
        QTest::addColumn<QString>("platform");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("exit");
        QTest::newRow("windows") << "windows" << 1.0 << 800 << 320 << false << true << false;
        QTest::newRow("windows at scale 2") << "windows" << 2.0 << 800 << 640 << false << true << false;
        QTest::newRow("windows, narrow") << "windows" << 1.0 << 200 << 200 << false << true << false;
        QTest::newRow("windows at scale 2, narrow") << "windows" << 2.0 << 500 << 500 << false << true << false;
        QTest::newRow("winrt") << "winrt" << 1.0 << 1200 << 320 << false << false << false;
        QTest::newRow("osx, wide") << "osx" << 1.0 << 800 << 800 << true << true << true;
        // Width counts before scaling: 760 at scale 1 is still compact while 800 is wide, and 1500
        // at scale 2 amounts to 750 and is compact too.
        QTest::newRow("osx at the limit") << "osx" << 1.0 << 760 << 760 << false << true << true;
        QTest::newRow("osx at scale 2") << "osx" << 2.0 << 1500 << 1500 << false << true << true;
        QTest::newRow("android") << "android" << 1.0 << 800 << 800 << true << false << false;
    }
    void layout()
    {
        QFETCH(QString, platform);
        QFETCH(qreal, scale);
        QFETCH(int, width);
        QFETCH(int, panelWidth);
        QFETCH(bool, wide);
        QFETCH(bool, print);
        QFETCH(bool, exit);
        BackstageScene s(platform, QSize(width, 600), scale);
        QQuickItem *panel = s.named(QStringLiteral("ribbonBackstageBackground"));
        QCOMPARE(panel->width(), qreal(panelWidth));
        // The right edge meets the window's edge in each row, so a panel narrower than the window
        // leaves its free strip on the left.
        QCOMPARE(panel->mapToScene(QPointF(panel->width(), 0)).x(), qreal(width));
        QCOMPARE(s.backstage->property("wideLayoutMode").toBool(), wide);
        QCOMPARE(s.button(s.backstage, QStringLiteral("Print")) != nullptr, print);
        QCOMPARE(s.button(s.backstage, QStringLiteral("Exit")) != nullptr, exit);

        // With a panel open every shown control lies inside the window.
        QMetaObject::invokeMethod(s.backstage, "preselectSection", Q_ARG(QVariant, QStringLiteral("SETTINGS")));
        QMetaObject::invokeMethod(s.backstage, "preselectSettingsSection", Q_ARG(QVariant, QStringLiteral("INTEGRATION")));
        QTest::qWait(SettledMs);
        for (QQuickItem *item : itemsBelow(s.settings())) {
            // Items of no width are skipped because they draw nothing. Half a pixel is allowed for
            // positions that fall between whole pixels, and the class name in the message says
            // which control sticks out.
            if (isShown(item) && item->width() > 0)
                QVERIFY2(item->mapToScene(QPointF(item->width(), 0)).x() <= width + 0.5,
                         item->metaObject()->className());
        }
    }

    void exitOnlyOnMac()
    {
        BackstageScene s(QStringLiteral("osx"), QSize(800, 600));
        // The controller is a C++ class, so the signal is named by its member and checked when
        // compiling, unlike the signals declared in QML.
        QSignalSpy quitting(&s.controller, &AIActionMapWidget::exitButtonPressed);
        s.click(s.button(s.backstage, QStringLiteral("Exit")));
        QTRY_COMPARE(quitting.count(), 1);
    }

    void buttonVariants_data()
    {
        // A labelX of -1 means that the label must be hidden. Otherwise it is the label's left
        // edge inside the button: 28 for a plain button and 42 with the back arrow, which takes 14
        // more.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<qreal>("labelX");
        QTest::newRow("plain") << "" << 48.0 << true << 28.0;
        QTest::newRow("back") << "backButton: true" << 52.0 << true << 42.0;
        QTest::newRow("back without arrow") << "backButton: true; showBackButtonIcon: false" << 52.0 << true << 28.0;
        QTest::newRow("title") << "titleButton: true" << 52.0 << false << -1.0;
        QTest::newRow("plain beside its detail area") << "wideLayoutMode: true" << 48.0 << false << -1.0;
        QTest::newRow("back beside its detail area") << "backButton: true; wideLayoutMode: true" << 52.0 << false
                                                    << -1.0;
    }
    void buttonVariants()
    {
        QFETCH(QString, setup);
        QFETCH(qreal, height);
        QFETCH(bool, clickable);
        QFETCH(qreal, labelX);
        BackstageScene s(QStringLiteral("windows"), QSize(400, 300));
        // The setup text is pasted in as property assignments; an empty one leaves a stray
        // semicolon, which QML accepts. Declared after the scene, the button is deleted first.
        std::unique_ptr<QQuickItem> button(s.place(QStringLiteral("RibbonBarBackstageButton { width: 200; text: \"Go\"; %1 }")
                                                       .arg(setup)));
        QVERIFY(button);
        QCOMPARE(button->height(), height);
        QSignalSpy triggered(button.get(), SIGNAL(triggered()));
        s.click(button.get());
        // Not being clickable does not mean letting the click through: the two checks that follow
        // hold for the rows that expect no signal as well.
        QCOMPARE(triggered.count(), clickable ? 1 : 0);
        // Nothing beneath the button gets the click.
        QCOMPARE(s.host->property("behindClicks").toInt(), 0);
        QCOMPARE(s.backstage->property("selectedButton").toInt(), 0);
        QQuickItem *label = s.below(button.get(), QStringLiteral("ribbonTabText"));
        QCOMPARE(label->isVisible(), labelX >= 0);
        if (labelX >= 0)
            QCOMPARE(label->mapToItem(button.get(), QPointF(0, 0)).x(), labelX);
    }

    void hoverOnASelectedButton()
    {
        BackstageScene s(QStringLiteral("windows"), QSize(400, 300));
        std::unique_ptr<QQuickItem> button(s.place(QStringLiteral("RibbonBarBackstageButton { width: 200; isSelected: true }")));
        QVERIFY(button);
        QQuickItem *background = s.below(button.get(), QStringLiteral("ribbonBackBackground"));
        const auto colour = [background] { return background->property("color").value<QColor>(); };
        QCOMPARE(colour(), QColor(QStringLiteral("#1570e0")));
        // A real pointer move, because the hover colour comes from mouse events and not from a
        // property a test could set.
        QTest::mouseMove(&s.view, button->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(colour(), QColor(QStringLiteral("#0048b8")));
        // Chosen under the mouse: the resting colour of the new state at once.
        button->setProperty("isSelected", false);
        // Compared without waiting, unlike the hover colours: changing the selection has to
        // repaint at once, even with the pointer still over the button.
        QCOMPARE(colour(), QColor(QStringLiteral("#0068d8")));
        button->setProperty("isSelected", true);
        // The button is 200 wide from the left edge, so x 300 is clear of it. Leaving must bring
        // back the selected colour, since the button was selected again just before.
        QTest::mouseMove(&s.view, QPoint(300, 250));
        QTRY_COMPARE(colour(), QColor(QStringLiteral("#1570e0")));
    }

    void arrowImageByScale_data()
    {
        // dark is text and not a bool because it is pasted into the QML source as it stands.
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("source");
        QTest::newRow("white at 1") << 1.0 << "false" << "qrc:/QMLUI/Map/pics/RibbonBackstageBackArrow2White.png";
        QTest::newRow("dark at 2") << 2.0 << "true" << "qrc:/QMLUI/Map/pics/RibbonBackstageBackArrow2Dark@2x.png";
    }
    void arrowImageByScale()
    {
        QFETCH(qreal, scale);
        QFETCH(QString, dark);
        QFETCH(QString, source);
        BackstageScene s(QStringLiteral("windows"), QSize(400, 300));
        std::unique_ptr<QQuickItem> button(s.place(
            QStringLiteral("RibbonBarBackstageButton { width: 200; backButton: true; pixelScaleFactor: %1; darkTheme: %2 }")
                .arg(scale)
                .arg(dark)));
        QVERIFY(button);
        // The arrow image is the first child of the icon item; value(0) gives null instead of
        // failing on an empty list.
        QQuickItem *arrow = s.below(button.get(), QStringLiteral("ribbonBackIcon"))->childItems().value(0);
        QCOMPARE(arrow->property("source").toUrl(), QUrl(source));
        // 1 is Image.Ready: the picture was found and loaded, where a mistyped resource path would
        // end in the error state.
        QCOMPARE(arrow->property("status").toInt(), 1);
    }

    void sectionRows_data()
    {
        // A leftSpacing of 0 means that the property is not set and the row keeps its own default,
        // which puts the spacer's text at 12. A header's text starts at the spacing itself, an
        // information row's at twice that: 32 and 64 at scale 1, 64 and 128 at scale 2.
        QTest::addColumn<QString>("row");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("leftSpacing");
        QTest::addColumn<qreal>("textX");
        QTest::newRow("header") << "PanelSectionHeader" << 1.0 << 32 << 32.0;
        QTest::newRow("information") << "PanelSectionInfo" << 1.0 << 32 << 64.0;
        QTest::newRow("spacer") << "PanelSectionSpacer" << 1.0 << 0 << 12.0;
        QTest::newRow("header at scale 2") << "PanelSectionHeader" << 2.0 << 32 << 64.0;
        QTest::newRow("information at scale 2") << "PanelSectionInfo" << 2.0 << 32 << 128.0;
    }
    void sectionRows()
    {
        QFETCH(QString, row);
        QFETCH(qreal, scale);
        QFETCH(int, leftSpacing);
        QFETCH(qreal, textX);
        BackstageScene s(QStringLiteral("windows"), QSize(400, 300));
        const QString spacing = leftSpacing ? QStringLiteral("leftSpacing: %1 * pixelScaleFactor").arg(leftSpacing)
                                            : QString();
        // Wrapped in a plain item of width 400 instead of being placed in the host, so that the
        // row takes its width from its parent. The holder is never put into the window; geometry
        // alone is measured.
        QQmlComponent component(s.view.engine());
        component.setData(QStringLiteral("import QtQuick 2.7\nItem { width: 400; %1 { objectName: \"row\"; "
                                         "pixelScaleFactor: %2; label: \"Version\"; %3 } }")
                              .arg(row).arg(scale).arg(spacing).toUtf8(),
                          HostUrl);
        std::unique_ptr<QQuickItem> holder(qobject_cast<QQuickItem *>(component.create(s.view.rootContext())));
        QVERIFY2(holder, qPrintable(component.errorString()));
        QQuickItem *rowItem = holder->childItems().value(0);
        // The height grows with the scale, while the width stays at the holder's 400 whatever the
        // scale.
        QCOMPARE(rowItem->height(), 32 * scale);
        QCOMPARE(rowItem->width(), 400.0);
        QQuickItem *text = nullptr;
        for (QQuickItem *item : itemsBelow(rowItem)) {
            if (item->objectName() == QLatin1String("settingsLabelTitle"))
                text = item;
        }
        QVERIFY(text);
        QCOMPARE(text->mapToItem(rowItem, QPointF(0, 0)).x(), textX);
        QCOMPARE(text->height(), 32 * scale);
    }
    // Every text of the backstage stands out from its ground by WCAG 2's
    // ratio, on each platform's look.
    void textsAreReadable_data()
    {
        // One row for each platform name in the shared list, so a platform added there is measured
        // here without a change.
        QTest::addColumn<QString>("platform");
        for (const char *platform : ContrastPairs::Platforms)
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }
    void textsAreReadable()
    {
        QFETCH(QString, platform);
        BackstageScene s(platform, QSize(800, 600));
        QStringList unreadable;
        // Two results come back: the returned text, checked first, and the list of unreadable
        // pairs. The list is joined line by line, so one run names all the pairs to be looked at.
        // The window's own colour is handed over along with the table.
        const QString failure = ContrastPairs::measureAll(s.backstage, s.view.color(), backstagePairs(), platform,
                                                          &unreadable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }
};

// The include below has to stay: PageOpener and TestBackstage are declared with Q_OBJECT in a
// source file, so their generated meta-object code must be compiled as part of it.
QUORVANE_TEST_MAIN(TestBackstage)
#include "tst_backstage.moc"
