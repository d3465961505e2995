#include "componenthost.h"
#include "recordingpanelcontroller.h"
#include "testenvironment.h"

#include <QSignalSpy>

// The inspectors' shared root and the selector row of the settings
// inspectors in a real scene: the title edit the controller drives through
// the root (kept when changed, nothing when unchanged, put back on Escape),
// the text-edit relays, the panel's background and scrolling, and the row
// that wires its selector behind the inspector's guard.

namespace {
// A settings panel of 300 by 400 over an area that counts what reaches it:
// a title input loaded with "Plan A", a scrolled column holding a selector
// row of three segments, and a tool tip holder that keeps what it is told.
const QByteArray PanelScene = R"(
Window { width: 400; height: 500
  MouseArea { objectName: "behind"; anchors.fill: parent
    property int presses: 0
    property int wheels: 0
    onPressed: presses++
    onWheel: wheels++ }
  FocusScope { objectName: "elsewhere"; y: 450; width: 10; height: 10 }
  InspectorSettingsPanel { id: panel; objectName: "panel"; width: 300; height: 400
    property var kept: []
    property var chosen: []
    property var moves: []
    readonly property Item toolTipHolder: holder
    titleInput: input
    scrollView: scroll
    function toolTipMovedInColumn_(x, y) { moves = moves.concat([[x, y]]) }
    MapExtInspectorProjectTitleInput { id: input; objectName: "input"; width: 300; isEditable: true
      font: panel.labelFont
      onTitleUpdated: panel.kept = panel.kept.concat([title]) }
    ScrollView { id: scroll; objectName: "scroll"; y: 100; width: 300; height: 200
      Column { width: 300
        Item { width: 300; height: 40 }
        InspectorSelectorRow { id: row; objectName: "row"; inspector: panel; selector: picker
          onChosen: panel.chosen = panel.chosen.concat([value])
          MapExtInspectorInlinePicker3Elements { id: picker; objectName: "picker"; anchors.right: parent.right
            anchors.top: parent.top; anchors.bottom: parent.bottom; width: 200; pixelScaleFactor: 1
            segment1ToolTip: "<b>Folder</b>" } }
        Item { width: 300; height: 1000 } } }
    Item { id: holder; property string text: ""; property int exits: 0; function mouseExited() { exits++ } } } }
)";

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

class TestInspectorPanels : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "edit" (the controller's editTitle), "type:…", "review" (its
    // reviewAllDataForChanges), "deactivate", "escape", "return".
    void titleEdits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("editing");
        QTest::newRow("changed, reviewed") << QStringList{"edit", "type:Plan B", "review"} << QStringList{"Plan B"}
                                           << "Plan B" << false;
        QTest::newRow("unchanged, reviewed") << QStringList{"edit", "review"} << QStringList() << "Plan A" << true;
        QTest::newRow("changed, deactivated") << QStringList{"edit", "type:Plan B", "deactivate"}
                                              << QStringList{"Plan B"} << "Plan B" << false;
        QTest::newRow("unchanged, deactivated") << QStringList{"edit", "deactivate"} << QStringList() << "Plan A"
                                                << false;
        QTest::newRow("escape puts it back") << QStringList{"edit", "type:Plan B", "escape", "review"} << QStringList()
                                             << "Plan A" << false;
        QTest::newRow("review while resting") << QStringList{"review"} << QStringList() << "Plan A" << false;
    }

    void titleEdits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, kept);
        QFETCH(QString, shown);
        QFETCH(bool, editing);
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        QQuickItem *input = m_host->item(QStringLiteral("input"));
        for (const QString &step : qAsConst(steps)) {
            if (step == QLatin1String("edit"))
                QVERIFY(QMetaObject::invokeMethod(panel, "editTitle"));
            else if (step == QLatin1String("review"))
                QVERIFY(QMetaObject::invokeMethod(panel, "reviewAllDataForChanges"));
            else if (step == QLatin1String("deactivate"))
                QVERIFY(QMetaObject::invokeMethod(panel, "deactivateEdit"));
            else if (step == QLatin1String("escape"))
                QTest::keyClick(m_host->window, Qt::Key_Escape);
            else if (step.startsWith(QLatin1String("type:")))
                for (const QChar c : step.mid(5))
                    QTest::keyClick(m_host->window, c.toLatin1());
        }
        QCOMPARE(panel->property("kept").toStringList(), kept);
        QCOMPARE(input->property("itemTitle").toString(), shown);
        QCOMPARE(input->property("isEditing").toBool(), editing);
    }

    // The controller's text commands reach the title input while it edits.
    void textEditRelays()
    {
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        const auto ask = [panel](const char *function) {
            QVariant answer;
            QMetaObject::invokeMethod(panel, function, Q_RETURN_ARG(QVariant, answer));
            return answer;
        };
        QVERIFY(QMetaObject::invokeMethod(panel, "editTitle"));
        QVERIFY(ask("hasSelectedText").toBool()); // an edit starts with all of it selected
        QCOMPARE(ask("selectedText").toString(), QStringLiteral("Plan A"));
        QVERIFY(QMetaObject::invokeMethod(panel, "pasteText", Q_ARG(QVariant, QStringLiteral("Plan C"))));
        QVERIFY(!ask("hasSelectedText").toBool());
        QVERIFY(ask("isUndoAvailable").toBool());
        QVERIFY(QMetaObject::invokeMethod(panel, "undo"));
        QCOMPARE(m_host->item(QStringLiteral("input"))->property("itemTitle").toString(), QStringLiteral("Plan A"));
        QVERIFY(ask("isRedoAvailable").toBool());
        QVERIFY(QMetaObject::invokeMethod(panel, "redo"));
        QVERIFY(QMetaObject::invokeMethod(panel, "selectAll"));
        QCOMPARE(ask("selectedText").toString(), QStringLiteral("Plan C"));
        QVERIFY(QMetaObject::invokeMethod(panel, "deleteSelectedText"));
        QCOMPARE(m_host->item(QStringLiteral("input"))->property("itemTitle").toString(), QString());
    }

    // A press on the panel's empty parts ends the edits and closes the
    // pickers; neither it nor the wheel reaches the view behind.
    void backgroundKeepsItsInput()
    {
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        QQuickItem *behind = m_host->item(QStringLiteral("behind"));
        const QPoint empty = panel->mapToScene(QPointF(150, 380)).toPoint();
        QTest::mousePress(m_host->window, Qt::LeftButton, {}, empty);
        QTest::mouseRelease(m_host->window, Qt::LeftButton, {}, empty);
        QCOMPARE(m_controller.calls, (QStringList{"saveCachedUpdate", "endEdit(true)", "closeAllPickers"}));
        QWheelEvent wheel(empty, m_host->window->mapToGlobal(empty), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QGuiApplication::sendEvent(m_host->window, &wheel);
        QCOMPARE(behind->property("presses").toInt(), 0);
        QCOMPARE(behind->property("wheels").toInt(), 0);
        // Outside the panel both reach it.
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, QPoint(350, 50));
        QCOMPARE(behind->property("presses").toInt(), 1);
    }

    void scrollingClosesThePickers()
    {
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        QObject *flickable = m_host->item(QStringLiteral("scroll"))->property("flickableItem").value<QObject *>();
        flickable->setProperty("contentY", 30);
        QCOMPARE(m_controller.calls, QStringList{"closeAllPickers"});
    }

    void selectorChoice_data()
    {
        QTest::addColumn<QString>("refusal"); // the panel property that refuses, if any
        QTest::addColumn<QVariantList>("chosen");
        QTest::addColumn<int>("shown");
        QTest::newRow("taken") << QString() << QVariantList{1} << 1;
        QTest::newRow("while loading") << "itemIsLoading" << QVariantList() << 0;
        QTest::newRow("while a choice is put back") << "restoringChoice_" << QVariantList() << 0;
    }

    // The guard ends the edits and closes the pickers in any case; a refused
    // choice is neither reported nor shown.
    void selectorChoice()
    {
        QFETCH(QString, refusal);
        QFETCH(QVariantList, chosen);
        QFETCH(int, shown);
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        if (!refusal.isEmpty())
            panel->setProperty(qPrintable(refusal), true);
        QQuickItem *picker = m_host->item(QStringLiteral("picker"));
        QTest::mouseClick(m_host->window, Qt::LeftButton, {}, centreOf(descendantNamed(picker, QStringLiteral("segment1"))));
        QCOMPARE(m_controller.calls, (QStringList{"endEdit(true)", "closeAllPickers"}));
        QCOMPARE(panel->property("chosen").toList(), chosen);
        QCOMPARE(picker->property("segmentSelected").toInt(), shown);
    }

    // The selector's tool tip goes to the inspector's, its pointer moved
    // into the frame of the row's column.
    void selectorToolTips()
    {
        QQuickItem *panel = loadPanel();
        QVERIFY(panel);
        QQuickItem *picker = m_host->item(QStringLiteral("picker"));
        QSignalSpy reported(picker, SIGNAL(tooltipMousePositionChanged(int, int)));
        const QPoint at = centreOf(descendantNamed(picker, QStringLiteral("segment1")));
        QTest::mouseMove(m_host->window, at - QPoint(2, 0));
        QTest::mouseMove(m_host->window, at);
        QQuickItem *holder = ComponentHost::part(panel, "holder");
        QTRY_COMPARE(holder->property("text").toString(), QStringLiteral("<b>Folder</b>"));
        QVERIFY(!reported.isEmpty());
        QQuickItem *row = m_host->item(QStringLiteral("row"));
        QCOMPARE(row->y(), 40.0);
        const QVariantList moves = panel->property("moves").toList();
        QCOMPARE(moves.size(), reported.size());
        const QVariantList last = moves.last().toList();
        QCOMPARE(last.value(0).toInt(), reported.last().value(0).toInt() + int(row->x()));
        QCOMPARE(last.value(1).toInt(), reported.last().value(1).toInt() + 40);
        QTest::mouseMove(m_host->window, QPoint(350, 480));
        QTRY_COMPARE(holder->property("exits").toInt(), 1);
    }

    void init()
    {
        m_controller.calls.clear();
        m_host = std::make_unique<ComponentHost>();
        m_host->setContextObject(QStringLiteral("QtHandler"), &m_controller);
    }

    void cleanup()
    {
        QVERIFY2(m_host->warnings.isEmpty(), qPrintable(m_host->warnings.join('\n')));
        m_host.reset();
    }

private:
    // The panel in an active window, its title "Plan A" as an inspector loads it.
    QQuickItem *loadPanel()
    {
        if (!m_host->load("import QtQuick.Controls 1.4\n" + PanelScene))
            return nullptr;
        QQuickItem *input = m_host->item(QStringLiteral("input"));
        input->setProperty("itemTitle", QStringLiteral("Plan A"));
        input->setProperty("defaultText", QStringLiteral("Plan A"));
        m_host->window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_host->window))
            return nullptr;
        m_controller.calls.clear();
        return m_host->item(QStringLiteral("panel"));
    }

    RecordingPanelController m_controller;
    std::unique_ptr<ComponentHost> m_host;
};

QUORVANE_TEST_MAIN(TestInspectorPanels)
#include "tst_inspectorpanels.moc"
