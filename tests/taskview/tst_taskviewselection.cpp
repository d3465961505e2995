/*
 * Drives the selection of the task list with clicks and keys and compares the selected tasks, the
 * current one and the marks on the visible nodes. Most cases are rows of short text steps that
 * apply() turns into controller calls. The selection model answers at once, whereas the nodes
 * catch up later, so checks on nodes wait. Every test gets a new scene and thus starts with
 * nothing selected.
 */
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using namespace TaskViewActions;

// The list of the fixture project, in display order: the hidden root, T1,
// T1a, T1a1, T1b, T2 and the collapsed recently completed section.
class TestTaskViewSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TaskViewScene::prepareOnFreshMaster(TaskViewFixture::build)); }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        showList(*m_scene, TaskViewFixture::project());
        // Guards the assumption behind the expected results: the root, five tasks and the section
        // make seven nodes. If the fixture changes, this fails before the steps give puzzling
        // results.
        QCOMPARE(m_scene->controller.nodeList().size(), 7);
    }

    void cleanup()
    {
        m_scene.reset();
        SceneWarnings::verifyNone();
    }

    // Each step is "click UID", "ctrl UID", "alt UID", "shift UID", "click" (beside
    // the nodes), "down", "up", "shift-down", "alt-down", "shift-up".
    void selectionSteps_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Listed in display order, not in the order of the clicks: clicking T2 and then T1 with
        // ctrl still gives T1, T2.
        QTest::addColumn<QStringList>("selected");
        // The task that ranges and arrow keys start from; empty when there is none.
        QTest::addColumn<QString>("current");

        QTest::newRow("plain click") << QStringList{"click T1"} << QStringList{"T1"} << "T1";
        QTest::newRow("second plain click replaces") << QStringList{"click T1", "click T2"} << QStringList{"T2"} << "T2";
        QTest::newRow("ctrl adds, current stays") << QStringList{"click T1", "ctrl T2"} << QStringList{"T1", "T2"}
                                                  << "T1";
        QTest::newRow("alt adds like ctrl") << QStringList{"click T1", "alt T1b"} << QStringList{"T1", "T1b"} << "T1";
        QTest::newRow("ctrl removes again") << QStringList{"click T1", "ctrl T2", "ctrl T2"} << QStringList{"T1"}
                                            << "T1";
        // Without a current task there is nothing to add to, so the ctrl click also makes T2
        // current, unlike the ctrl click after "click T1".
        QTest::newRow("first ctrl without anchor is plain") << QStringList{"ctrl T2"} << QStringList{"T2"} << "T2";
        // Both ends belong to the range, and the current task stays at its start. A further shift
        // click would thus start from T1a again.
        QTest::newRow("shift range down") << QStringList{"click T1a", "shift T2"}
                                          << QStringList{"T1a", "T1a1", "T1b", "T2"} << "T1a";
        QTest::newRow("shift range up") << QStringList{"click T2", "shift T1a1"} << QStringList{"T1a1", "T1b", "T2"}
                                        << "T2";
        // The range runs from the current T2 up to T1b. T1 lies outside it and survives because
        // ctrl had added it; T1a and T1a1 in between stay unselected.
        QTest::newRow("shift keeps ctrl additions") << QStringList{"click T2", "ctrl T1", "shift T1b"}
                                                    << QStringList{"T1", "T1b", "T2"} << "T2";
        QTest::newRow("click beside clears") << QStringList{"click T1", "ctrl T2", "click"} << QStringList() << "";
        QTest::newRow("down from nothing") << QStringList{"down"} << QStringList{"T1"} << "T1";
        QTest::newRow("up from nothing takes the last task") << QStringList{"up"} << QStringList{"T2"} << "T2";
        QTest::newRow("down into a subtask") << QStringList{"click T1", "down"} << QStringList{"T1a"} << "T1a";
        // After T2 comes the section and, from the top, the hidden root. Neither is a task, so the
        // step passes over both and lands on T1.
        QTest::newRow("down wraps past the section") << QStringList{"click T2", "down"} << QStringList{"T1"} << "T1";
        QTest::newRow("up wraps past the section") << QStringList{"click T1", "up"} << QStringList{"T2"} << "T2";
        // Shift with an arrow key moves the current task along, from T1 over T1a to T1a1, whereas
        // a shift click leaves it in place.
        QTest::newRow("shift-down extends") << QStringList{"click T1", "shift-down", "shift-down"}
                                            << QStringList{"T1", "T1a", "T1a1"} << "T1a1";
        QTest::newRow("alt-down extends") << QStringList{"click T1b", "alt-down"} << QStringList{"T1b", "T2"} << "T2";
        QTest::newRow("shift-up extends") << QStringList{"click T1b", "shift-up"} << QStringList{"T1a1", "T1b"}
                                          << "T1a1";
        // The shift step has made T1a current, so the plain step goes on from there to T1a1 and
        // drops the range T1, T1a.
        QTest::newRow("plain down after a range") << QStringList{"click T1", "shift-down", "down"}
                                                  << QStringList{"T1a1"} << "T1a1";
    }

    void selectionSteps()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, selected);
        QFETCH(QString, current);

        // QFAIL inside apply() leaves that function alone, so the remaining steps still run, but
        // the test is already recorded as failed.
        for (const QString &step : steps)
            apply(step);
        QCOMPARE(selectedUIDs(*m_scene), selected);
        QCOMPARE(m_scene->controller.currentUID(), current);
        // The nodes follow the selection model a moment later.
        QTRY_COMPARE(markedNodes(*m_scene), selected);
    }

    void clickSignalsCarryTheIndexOnlyForPlainClicks()
    {
        QSignalSpy changed(&m_scene->controller, &AIActionMapWidget::selectionChanged);
        apply(QStringLiteral("click T1"));
        apply(QStringLiteral("ctrl T2"));
        apply(QStringLiteral("shift-down"));
        // One signal per step, whether it came from a click or a key. The first argument holds the
        // row for the plain click and an invalid index for the two steps that extend the
        // selection.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), rowOf(*m_scene, QStringLiteral("T1")));
        QVERIFY(!changed.at(1).at(0).value<QModelIndex>().isValid());
        QVERIFY(!changed.at(2).at(0).value<QModelIndex>().isValid());
    }

    void selectAllTakesRowsWithoutNodes()
    {
        m_scene->controller.selectAll();
        // The completed task has no node of its own (its section is collapsed).
        QVERIFY(selectedUIDs(*m_scene).contains(QStringLiteral("T3")));
        QVERIFY(selectedUIDs(*m_scene).contains(QStringLiteral("T1a1")));
        int rows = 0;
        // Counts the valid indexes of the model, not the nodes, so rows inside the collapsed
        // section are part of the expected number.
        for (const QModelIndex &index : m_scene->controller.model()->flatListOfAllIndexes(QModelIndex()))
            rows += index.isValid() ? 1 : 0;
        QCOMPARE(m_scene->controller.selectionCount(), rows);
    }

    void deselectAllEndsTheEditAndClears()
    {
        apply(QStringLiteral("click T1"));
        m_scene->controller.edit();
        QQuickItem *node = m_scene->controller.nodeForUID(QStringLiteral("T1"));
        // The editor opens with a delay, so the test waits until it's really open; otherwise the
        // check after deselectAll() would pass without an edit to end.
        QTRY_VERIFY(node->property("isEditing").toBool());
        m_scene->controller.deselectAll(QString());
        // Checked without waiting: the edit must be over by the time deselectAll() returns. The
        // marks on the nodes may follow later.
        QVERIFY(!node->property("isEditing").toBool());
        QCOMPARE(m_scene->controller.selectionCount(), 0);
        QTRY_COMPARE(markedNodes(*m_scene), QStringList());
        // Without an anchor the next ctrl click starts a new selection.
        apply(QStringLiteral("ctrl T2"));
        QCOMPARE(m_scene->controller.currentUID(), QStringLiteral("T2"));
    }

    void keysOnASceneWithOnlyItsRootDoNothing()
    {
        // A scene of its own, showing a project without tasks. The arrow keys wrap around the
        // list, and here they must come to an end although there is no task to land on.
        TaskViewScene scene;
        showList(scene, TaskViewFixture::project(QStringLiteral("P-EMPTY")));
        scene.controller.keysDownPressed();
        scene.controller.keysUpPressed(true, false);
        QCOMPARE(scene.controller.selectionCount(), 0);
    }

    void escapeSignalsWithoutClearing()
    {
        apply(QStringLiteral("click T1"));
        QSignalSpy escape(&m_scene->controller, &AIActionMapWidget::escapePressed);
        QQuickItem *container = m_scene->item("mapLayoutItem");
        // Empties the record of calls, so that those made while the scene was built or T1 was
        // clicked can't satisfy the check below.
        container->setProperty("calls", QVariantList());
        m_scene->controller.keysEscapePressed();
        QCOMPARE(escape.size(), 1);
        QCOMPARE(m_scene->controller.selectedItemUIDs(), QStringList{QStringLiteral("T1")});
        // As the pickers, the shortcut page and the settings panels close.
        const QStringList closed = container->property("calls").toStringList();
        // Looks for these three calls in any order and tolerates others beside them. On failure
        // the message lists what was recorded.
        for (const char *call : {"hideAllPicker", "unloadHelpOverlay", "hideSettingsOverlays"})
            QVERIFY2(closed.contains(QLatin1String(call)), qPrintable(closed.join(QLatin1String(", "))));
    }

private:
    // Splits a step at the space: "ctrl T2" gives the verb "ctrl" and the UID "T2". "click" alone
    // leaves the UID empty, which the controller takes as a click beside the nodes. For the arrow
    // keys the first flag is shift and the second alt.
    void apply(const QString &step)
    {
        AIActionMapWidget &controller = m_scene->controller;
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString index = step.section(QLatin1Char(' '), 1, 1);
        if (verb == QLatin1String("click"))
            controller.changeSelectionByIndex(QString(), index, int(Qt::NoModifier));
        else if (verb == QLatin1String("ctrl"))
            controller.changeSelectionByIndex(QString(), index, int(Qt::ControlModifier));
        else if (verb == QLatin1String("alt"))
            controller.changeSelectionByIndex(QString(), index, int(Qt::AltModifier));
        else if (verb == QLatin1String("shift"))
            controller.changeSelectionByIndex(QString(), index, int(Qt::ShiftModifier));
        else if (verb == QLatin1String("down"))
            controller.keysDownPressed();
        else if (verb == QLatin1String("up"))
            controller.keysUpPressed();
        else if (verb == QLatin1String("shift-down"))
            controller.keysDownPressed(true, false);
        else if (verb == QLatin1String("alt-down"))
            controller.keysDownPressed(false, true);
        else if (verb == QLatin1String("shift-up"))
            controller.keysUpPressed(true, false);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // Replaced in init() before every data row, so no selection or anchor passes from one row to
    // the next.
    std::unique_ptr<TaskViewScene> m_scene;
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it.
QUORVANE_TEST_MAIN(TestTaskViewSelection)
#include "tst_taskviewselection.moc"
