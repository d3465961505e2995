#include "barlistpickers.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

// The list pickers of the bars and the ribbon alone: what each choice asks
// of the main controller, and the order and filter read back.
class TestBarListPickers : public QObject
{
    Q_OBJECT

private slots:
    // The rows show notes in the expanded style only.
    void taskStyleFollowsTheNoteLines()
    {
        int noteLines = 0;
        BarListPickers pickers([&noteLines] { return noteLines; });
        QCOMPARE(pickers.taskStylePickerSelection(), 0);
        noteLines = 2;
        QCOMPARE(pickers.taskStylePickerSelection(), 1);

        QSignalSpy compact(&pickers, &BarListPickers::showActionsCompact);
        QSignalSpy expanded(&pickers, &BarListPickers::showActionsExpanded);
        pickers.taskStylePickerSelectionChanged(0);
        pickers.taskStylePickerSelectionChanged(1);
        pickers.taskStylePickerSelectionChanged(2);
        QCOMPARE(compact.count(), 1);
        QCOMPARE(expanded.count(), 1);
    }

    // The main controller hears of the order while the one in force is still set.
    void taskOrderIsToldBeforeItChanges()
    {
        BarListPickers pickers([] { return 0; });
        QCOMPARE(pickers.sortTasksPickerSelection(), 5);
        QList<int> heard;
        connect(&pickers, &BarListPickers::taskSortOrderChanged, this,
                [&](int order) { heard << order << pickers.itemSortOrder(); });
        pickers.sortTasksPickerSelectionChanged(2);
        QCOMPARE(heard, (QList<int>{2, 5}));
        QCOMPARE(pickers.sortTasksPickerSelection(), 2);
        // No entry of the list: nothing is told or kept.
        pickers.sortTasksPickerSelectionChanged(pickers.sortTasksPickerList().size());
        pickers.sortTasksPickerSelectionChanged(-1);
        QCOMPARE(heard.size(), 2);
        QCOMPARE(pickers.itemSortOrder(), 2);
    }

    void taskFilter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("filter");
        QTest::newRow("no filter") << 0 << 7;
        QTest::newRow("intelligent action") << 1 << 8;
        QTest::newRow("action") << 2 << 1;
        QTest::newRow("information") << 3 << 2;
        QTest::newRow("decision") << 4 << 4;
    }

    void taskFilter()
    {
        QFETCH(int, index);
        QFETCH(int, filter);
        BarListPickers pickers([] { return 0; });
        QSignalSpy told(&pickers, &BarListPickers::aidFilterChanged);
        pickers.taskFilterPickerSelectionChanged(index);
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toInt(), filter);
        QCOMPARE(pickers.aidFilter(), filter);
        QCOMPARE(pickers.taskFilterPickerSelection(), index);
    }

    // The entry's text decides which import runs, as the ribbon's list may be shorter.
    void importByLabel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("first by index") << 0 << QString() << QByteArray(SIGNAL(importFromOutlookButtonPressed()));
        QTest::newRow("by index") << 2 << QString() << QByteArray(SIGNAL(importMindMapButtonPressed()));
        QTest::newRow("label wins") << 1 << QStringLiteral("Import MindMap (.mmap)")
                                    << QByteArray(SIGNAL(importMindManagerMapButtonPressed()));
    }

    void importByLabel()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QByteArray, signal);
        BarListPickers pickers([] { return 0; });
        QSignalSpy chosen(&pickers, signal.constData());
        pickers.importPickerSelectionChanged(index, label);
        QCOMPARE(chosen.count(), 1);
    }

    // The first automate entry converts the selected task: no uid is named.
    void automate()
    {
        BarListPickers pickers([] { return 0; });
        QSignalSpy convert(&pickers, &BarListPickers::convertItemToProjectRequested);
        QSignalSpy overdue(&pickers, &BarListPickers::automateMoveAllOverdueToToday);
        QSignalSpy trash(&pickers, &BarListPickers::automateEmptyTrash);
        pickers.automatePickerSelectionChanged(0);
        pickers.automatePickerSelectionChanged(1);
        pickers.automatePickerSelectionChanged(3);
        pickers.automatePickerSelectionChanged(9);
        QCOMPARE(convert.count(), 1);
        QCOMPARE(convert.first().first().toString(), QString());
        QCOMPARE(overdue.count(), 1);
        QCOMPARE(trash.count(), 1);
        QCOMPARE(pickers.automatePickerSelection(), -1);
    }
};

QUORVANE_TEST_MAIN(TestBarListPickers)
#include "tst_barlistpickers.moc"
