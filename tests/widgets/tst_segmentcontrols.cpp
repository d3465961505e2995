/*
 * Checks the three segment controls through one common wrapper, then the scope bar, its button and
 * the action bar button that places a picker. makeControl() builds a control of the wanted kind,
 * evens out the differing setters and writes its signals as short texts into a list, so one test
 * body can compare the kinds. The tests select segments or change the count and behaviour, then
 * look at both the state and the recorded reports. Nothing is shared between tests, since each
 * builds its own widgets.
 */
#include "aipickerpopover.h"
#include "qtsegmentcontrol.h"
#include "testenvironment.h"
#include "xaactionbarbutton.h"
#include "xadatesegmentcontrol.h"
#include "xascopebar.h"
#include "xascopebarbutton.h"
#include "xasegmentcontrol.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Valid indexes run from 0 to 3, which makes this value itself the first one out of range.
constexpr int Segments = 4;

// Each variant with its signals: what it reports, in order, as "selected 1"
// and "update 1".
struct Control
{
    std::unique_ptr<SegmentControlBase> widget;
    QStringList reports;
    // Takes index, selected and emitSignal. The last is used by the date control alone, because
    // the other two setters have no such parameter.
    std::function<void(int, bool, bool)> select;
};

Control makeControl(const QString &kind)
{
    Control control;
    QStringList *reports = &control.reports;
    // Builds a slot for one kind of signal: record("update") called with index 1 appends "update
    // 1".
    auto record = [reports](const char *what) {
        return [reports, what](int index) { *reports << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(index); };
    };
    if (kind == QLatin1String("Qt")) {
        auto *widget = new QtSegmentControl;
        QObject::connect(widget, &QtSegmentControl::updateSelectedSegment, record("update"));
        control.select = [widget](int index, bool selected, bool) { widget->setSegmentSelected(index, selected); };
        control.widget.reset(widget);
    } else if (kind == QLatin1String("XA")) {
        // No update signal is connected for this kind, so its list can hold "selected" entries
        // only.
        auto *widget = new XASegmentControl;
        control.select = [widget](int index, bool selected, bool) { widget->setSegmentSelected(index, selected); };
        control.widget.reset(widget);
    } else {
        auto *widget = new XADateSegmentControl;
        QObject::connect(widget, &XADateSegmentControl::updateSelectedSegment, record("update"));
        control.select = [widget](int index, bool selected, bool emitSignal) {
            widget->setSegmentSelected(index, selected, emitSignal);
        };
        control.widget.reset(widget);
    }
    // The base class signal is connected for every kind, and before setCount(), so a selection
    // made by setting the count would be recorded too.
    QObject::connect(control.widget.get(), &SegmentControlBase::segmentSelected, record("selected"));
    control.widget->setCount(Segments);
    return control;
}

// Asks segment by segment instead of using selectedSegment(), which gives a single index and would
// hide a second selected one.
QList<int> selectedSegments(const SegmentControlBase &control)
{
    QList<int> selected;
    for (int index = 0; index < control.count(); ++index) {
        if (control.isSegmentSelected(index))
            selected << index;
    }
    return selected;
}
} // namespace

class TestSegmentControls : public QObject
{
    Q_OBJECT

private slots:
    void selectionRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("reportsOfReselection");
        // Selecting the selected segment again reports an update here and for the date control,
        // and nothing for XASegmentControl.
        QTest::newRow("QtSegmentControl") << "Qt" << QStringList{"update 1"};
        QTest::newRow("XASegmentControl") << "XA" << QStringList();
        QTest::newRow("XADateSegmentControl") << "Date" << QStringList{"update 1"};
    }

    void selectionRule()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, reportsOfReselection);
        Control control = makeControl(kind);
        control.select(1, true, true);
        // A first selection reports "selected" alone, without an update.
        QCOMPARE(control.reports, QStringList{"selected 1"});
        QCOMPARE(control.widget->selectedSegment(), 1);

        control.reports.clear();
        control.select(1, true, true);
        QCOMPARE(control.reports, reportsOfReselection);

        // One at a time: the newly selected segment clears the other.
        control.reports.clear();
        control.select(3, true, true);
        QCOMPARE(selectedSegments(*control.widget), QList<int>{3});
        QCOMPARE(control.reports, QStringList{"selected 3"});

        control.reports.clear();
        // Index 4 and index -1 are both ignored: no report, and segment 3 stays selected.
        control.select(Segments, true, true);
        control.select(-1, true, true);
        QVERIFY(control.reports.isEmpty());
        QCOMPARE(selectedSegments(*control.widget), QList<int>{3});
        // Asking about an index past the end is allowed and answers false.
        QVERIFY(!control.widget->isSegmentSelected(Segments));
    }

    void dateControlSelectsQuietlyOnRequest()
    {
        Control control = makeControl(QStringLiteral("Date"));
        control.select(2, true, false);
        QVERIFY(control.reports.isEmpty());
        QCOMPARE(selectedSegments(*control.widget), QList<int>{2});
        // Reselecting with the flag set would report "update 1", as selectionRule() shows; without
        // it this is silent as well.
        control.select(2, true, false);
        QVERIFY(control.reports.isEmpty());
    }

    void selectionBehaviour()
    {
        Control control = makeControl(QStringLiteral("XA"));
        // Under SelectAll a selection leaves the others alone, so 0 and 2 add up, and deselecting
        // 0 leaves 2.
        control.widget->setSelectionBehavior(SegmentControlBase::SelectAll);
        control.select(0, true, true);
        control.select(2, true, true);
        QCOMPARE(selectedSegments(*control.widget), (QList<int>{0, 2}));
        control.select(0, false, true);
        QCOMPARE(selectedSegments(*control.widget), QList<int>{2});

        // Switching to SelectNone clears what was selected, and -1 stands for no selection.
        control.widget->setSelectionBehavior(SegmentControlBase::SelectNone);
        QVERIFY(selectedSegments(*control.widget).isEmpty());
        QCOMPARE(control.widget->selectedSegment(), -1);

        // Back to one at a time: the segment selected last is selected again.
        control.widget->setSelectionBehavior(SegmentControlBase::SelectAll);
        control.select(1, true, true);
        control.widget->setSelectionBehavior(SegmentControlBase::SelectOne);
        QCOMPARE(selectedSegments(*control.widget), QList<int>{1});
    }

    void countKeepsSegmentsAndFocus()
    {
        Control control = makeControl(QStringLiteral("Qt"));
        QCOMPARE(control.widget->focusSegment(), 0);
        // The menu has no parent, and QPointer turns null once it is destroyed, which lets the
        // test see who deletes it.
        QPointer<QMenu> menu = new QMenu;
        control.widget->setSegmentMenu(3, menu);
        control.widget->setSegmentText(0, QStringLiteral("Today"));
        control.select(3, true, true);

        // Shrinking from 4 to 2 removes segments 2 and 3. The menu set on 3 is deleted with it,
        // and the selection that was on 3 becomes -1, while segment 0 keeps its text.
        control.widget->setCount(2);
        QVERIFY(!menu);
        QCOMPARE(control.widget->count(), 2);
        QCOMPARE(control.widget->selectedSegment(), -1);
        QCOMPARE(control.widget->segmentText(0), QStringLiteral("Today"));

        // Segment 0 has the focus and is now disabled; growing the control must not move the focus
        // to another one.
        control.widget->setSegmentEnabled(0, false);
        control.widget->setCount(3);
        QCOMPARE(control.widget->focusSegment(), 0);
        // An added segment starts blank: no text, enabled and not selected.
        QCOMPARE(control.widget->segmentText(2), QString());
        QVERIFY(control.widget->isSegmentEnabled(2));
        QVERIFY(!control.widget->isSegmentSelected(2));
    }

    void scopeBarTakesTheSegmentFromTheMenu()
    {
        XAScopeBar bar;
        bar.setSelectedFilterSegment(1);
        QCOMPARE(bar.selectedFilterSegment(), 1);
        QAction action(QStringLiteral("Overdue"), nullptr);
        // The segment number travels in the action's data; the bar goes from 1 to 3 because of it.
        action.setData(3);
        bar.filterSelectedFromContextMenu(&action);
        QCOMPARE(bar.selectedFilterSegment(), 3);
    }

    void scopeBarButtonTriggersOnAClick()
    {
        XAScopeBarButton button;
        // The click lands in the middle of the widget, so it gets a real size first.
        button.resize(30, 20);
        button.show();
        QSignalSpy triggered(&button, &XAScopeBarButton::triggered);
        QTest::mouseClick(&button, Qt::RightButton);
        QCOMPARE(triggered.size(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(triggered.size(), 1);
    }

    void actionBarButtonPlacesItsPicker_data()
    {
        QTest::addColumn<int>("buttonTop");
        QTest::addColumn<int>("direction");
        // The direction is the opposite of the side: Up goes with a picker under the button, Down
        // with one over it, as the expected tops below show.
        QTest::newRow("room below") << 100 << int(AIPickerPopOver::PopDirectionUp);
        QTest::newRow("no room below") << 500 << int(AIPickerPopOver::PopDirectionDown);
    }

    void actionBarButtonPlacesItsPicker()
    {
        QFETCH(int, buttonTop);
        QFETCH(int, direction);
        XAActionBarButton button;
        button.resize(40, 20);
        button.show();
        button.move(200, buttonTop);
        AIPickerPopOver picker;
        button.setPicker(&picker);
        button.showPicker();

        QCOMPARE(picker.pickerDirection(), direction);
        QVERIFY(picker.showHandle());
        const QSize size = picker.popOverSize();
        // (20, 20) is the middle of the lower edge of the 40 by 20 button.
        const QPoint anchor = button.mapToGlobal(QPoint(20, 20));
        // Under the button, the picker starts 18 below the button's top and so overlaps it by 2.
        // Over it, the picker ends 14 above the anchor: an anchor at y 520 puts its lower edge at
        // 506.
        const int top = direction == AIPickerPopOver::PopDirectionDown ? anchor.y() - size.height() - 14
                                                                       : anchor.y() - 20 + 18;
        // Centred on the anchor with no sideways shift.
        QCOMPARE(picker.geometry(), QRect(anchor.x() - size.width() / 2, top, size.width(), size.height()));
    }

    void actionBarButtonClickClosesOtherPickersFirst()
    {
        XAActionBarButton button;
        button.resize(40, 20);
        button.show();
        // One list for the three signals, so their order can be compared. The trailing underscore
        // is needed because Qt defines "signals" as a macro.
        QStringList signals_;
        connect(&button, &XAActionBarButton::closeAllPickers, this, [&] { signals_ << "closeAllPickers"; });
        // triggered exists with and without an argument, so qOverload has to name the one meant.
        connect(&button, qOverload<>(&XAActionBarButton::triggered), this, [&] { signals_ << "triggered"; });
        connect(&button, qOverload<XAActionBarButton *>(&XAActionBarButton::triggered), this,
                [&](XAActionBarButton *sender) { signals_ << (sender == &button ? "triggered(this)" : "other"); });
        QTest::mouseClick(&button, Qt::LeftButton);
        // Other pickers are told to close before either form of triggered is sent; a picker opened
        // in answer to triggered would otherwise be closed again.
        QCOMPARE(signals_, (QStringList{"closeAllPickers", "triggered", "triggered(this)"}));
    }
};

QUORVANE_TEST_MAIN(TestSegmentControls)
#include "tst_segmentcontrols.moc"
