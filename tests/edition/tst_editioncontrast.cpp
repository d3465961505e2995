#include "contrastpairs.h"
#include "editionwindow.h"
#include "quorvanemain.h"
#include "reserveduids.h"
#include "sceneitems.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "../taskmodel/taskfixture.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
using ContrastPairs::Pair;
using ContrastPairs::Shade;
using ContrastPairs::Symbol;
using ContrastPairs::Text;

const char *const OverdueTask = "EDITION-LATE";

// A task node's body in its frame; the node lies on the task map's dark fill.
const Shade NodeBody = {"background", "color"};
const Shade NodeFrame = {"widgetFrame", "color"};
const QString MapFill = QStringLiteral("mapBackground");

// The texts of a task node, measured below the node.
const std::vector<Pair> &nodePairs()
{
    static const std::vector<Pair> table = {
        {"task title", {"itemTitleInput", "textColor"}, nullptr, {NodeBody, NodeFrame}, Text},
        {"overdue date", {"itemNextReviewLabel", "color"}, nullptr, {NodeBody, NodeFrame}, Text},
    };
    return table;
}

// The frames of the dialog layer, of the overlays over the window (about,
// how it works, the cloud login) and of the settings list.
const Shade DialogTitleBar = {"dialogOverlayContentTitleFrame_", "color"};
const Shade DialogFrame = {"dialogOverlayContentFrame_", "color"};
const Shade AboutTitleBar = {"aboutZanwickOverlay_/overlayTitleFrame_", "color"};
const Shade PagedPanelGround = {"howItWorksZanwick_", "color"};
const Shade SettingsFrame = {"settingsOverlayContentFrame_", "color"};

// Every text and symbol of the edition's window whose colour the scenes
// name, with the ground it lies on, measured below the window's root.
const std::vector<Pair> &pairs()
{
    static const std::vector<Pair> table = {
        {"library title", {"menu_header_title_", "color"}, "opacity", {{"menu_header_", "color"}}, Text},
        {"library subtitle", {"menu_header_subtitle_", "color"}, "opacity", {{"menu_header_", "color"}}, Text},
        {"list title", {"menu_title_", "color"}, "opacity", {{"menu_bar_", "color"}}, Text},
        {"dialog title", {"dialogOverlayContentTitle_", "color"}, nullptr, {DialogTitleBar, DialogFrame}, Text},
        {"dialog close", {"dialogOverlayContentClose_", "color"}, nullptr, {DialogTitleBar, DialogFrame}, Text},
        {"full-screen dialog close", {"fullscreenOverlayContentClose_", "color"}, nullptr,
         {{"fullscreenOverlayContentTitleFrame_", "color"}, {"fullscreenOverlayContentFrame_", "color"}}, Text},
        {"overlay title", {"aboutZanwickOverlay_/overlayTitle_", "color"}, nullptr, {AboutTitleBar}, Text},
        {"overlay close", {"aboutZanwickOverlay_/overlayClose_", "color"}, nullptr, {AboutTitleBar}, Text},
        {"paged panel's next button", {"howItWorksZanwick_/nextButton/pagedPanelButtonLabel", "color"}, nullptr,
         {{"howItWorksZanwick_/nextButton", "color"}, PagedPanelGround}, Text},
        {"paged panel's back button", {"howItWorksZanwick_/prevButton/pagedPanelButtonLabel", "color"}, nullptr,
         {{"howItWorksZanwick_/prevButton", "color"}, PagedPanelGround}, Text},
        {"paged panel's done button", {"howItWorksZanwick_/doneButton/pagedPanelButtonLabel", "color"}, nullptr,
         {{"howItWorksZanwick_/doneButton", "color"}, PagedPanelGround}, Text},
        {"paged panel's page dot", {"howItWorksZanwick_/pageDot2", "color"}, nullptr, {PagedPanelGround}, Symbol},
        {"paged panel's current page dot", {"howItWorksZanwick_/pageDot1", "color"}, nullptr, {PagedPanelGround},
         Symbol},
        {"note placeholder", {"fullscreenOverlayContentArea_/placeholder", "color"}, nullptr,
         {{"fullscreenOverlayContentArea_/borderFrame", "color"},
          {"fullscreenOverlayContentArea_/borderFrame/..", "color"}}, Text},
        {"settings entry", {"settingsOverlayContent_/menu_item_title_", "color"}, nullptr,
         {{"settingsOverlayContent_/menu_item_title_/..", "color"}, SettingsFrame}, Text},
    };
    return table;
}

using ContrastPairs::Platforms;
} // namespace

// The edition's window over its real controller and a real SQLite file
// holding an overdue task, on every platform: every text and symbol of the
// table stands out from its ground by WCAG 2's ratio for it, over a white
// and a black desktop where the window lets the desktop show through.
class TestEditionContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSceneTypes(); }

    void everyPairIsReadable_data()
    {
        QTest::addColumn<QString>("platform");
        for (const char *platform : Platforms)
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }

    void everyPairIsReadable()
    {
        QFETCH(QString, platform);
        m_edition.reset();
        m_engine.reset();
        m_globals.setPlatformName(platform);
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        TaskFixture::Task late = TaskFixture::task(OverdueTask, ReservedUID::Inbox.data(), "", "Renew the passport");
        late.review = QDateTime::currentDateTime().addDays(-3);
        QVERIFY(TaskFixture::insertTask(TestDatabase::master(), late));
        QQuickWindow *window = openEditionWindow(m_engine, m_edition, &m_globals);
        QVERIFY(window);
        QQuickItem *node = nullptr;
        QTRY_VERIFY((node = overdueNode(window->contentItem())));
        // The note editor, opened on an empty note: its placeholder is measured too.
        QVERIFY(QMetaObject::invokeMethod(descendantNamed(window->contentItem(), QStringLiteral("dialogOverlay_")),
                                          "showDialog", Q_ARG(QVariant, QStringLiteral("COMMENT")),
                                          Q_ARG(QVariant, QString())));
        QStringList unreadable;
        const QList<QColor> desktops = window->color().alpha() == 255
                                           ? QList<QColor>{window->color()}
                                           : QList<QColor>{QColor(Qt::white), QColor(Qt::black)};
        for (const QColor &desktop : desktops) {
            const QColor ground = ColourContrast::over(window->color(), window->color().alphaF(), desktop);
            const QString style = QStringLiteral("%1 over %2").arg(platform, desktop.name());
            QString failure = ContrastPairs::measureAll(window->contentItem(), ground, pairs(), style, &unreadable);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            const QColor fill = descendantNamed(window->contentItem(), MapFill)->property("color").value<QColor>();
            failure = ContrastPairs::measureAll(node, ColourContrast::over(fill, fill.alphaF(), ground), nodePairs(),
                                                style, &unreadable);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        m_edition.reset();
        m_engine.reset();
    }

private:
    // The overdue task's node on the map, once it shows the task as overdue.
    static QQuickItem *overdueNode(QQuickItem *root)
    {
        for (QQuickItem *item : descendantItems(root)) {
            if (item->property("itemUID").toString() == QLatin1String(OverdueTask)
                && item->property("itemReviewDTSIsOverdue").toBool())
                return item;
        }
        return nullptr;
    }

    XAGlobalsHandler m_globals;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<EditionController> m_edition;
};

QUORVANE_TEST_MAIN(TestEditionContrast)
#include "tst_editioncontrast.moc"
