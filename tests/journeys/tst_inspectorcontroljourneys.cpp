/*
 * Sets a task's priority, colour marker and AID type by clicks in the inspector, and checks each
 * in the stored row and in the inspector, priority and marker also in the task's row on the
 * screen. The same checks run again after a restart, so they cover what was saved and not just
 * what was drawn. The "marked" helpers go through every choice of a field, so a second choice left
 * highlighted fails as well. The wheel journey reads the scroll position of the inspector's
 * flickable before and after turning.
 */
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "sceneitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// The stored value is also the number in the part's name: priority 2 is "segment2", marker 4 is
// "tab4" and AID type 2 is "segment2".
constexpr int Medium = 2;
constexpr int GreenMarker = 4;
constexpr int Decision = 2;
constexpr int WheelNotches = 3;
// The counts bound loops that start at 0, so four priority segments means "segment0" to
// "segment3".
constexpr int PrioritySegments = 4;
constexpr int MarkerSquares = 8;
constexpr int AIDSegments = 3;

// The item that a component's own file names by this id.
QQuickItem *partWithId(QQuickItem *component, const char *id)
{
    if (!component)
        return nullptr;
    for (QQuickItem *candidate : descendantItems(component)) {
        QQmlContext *context = qmlContext(candidate);
        // A QML id is not an object name, so it has to be asked of the item's QML context. Items
        // without a context are passed over.
        if (context && context->nameForObject(candidate) == QLatin1String(id))
            return candidate;
    }
    return nullptr;
}

QColor colorOf(QQuickItem *item)
{
    // A missing item gives an invalid colour, which differs from every valid one.
    return item ? item->property("color").value<QColor>() : QColor();
}
} // namespace

// The detail fields of the task inspector: a task's priority, colour marker
// and AID type set there, and the wheel over the inspector.
class InspectorControlJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void setPriorityColourAndTypeInTheInspector()
    {
        const QString title = QStringLiteral("Order winter tyres");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        STEP(m_journey->click(fieldPart("extInspectorPriorityPicker", "segment2")));
        SEEN(m_journey->rows().task(uid).priority.toInt() == Medium);
        SEEN(m_journey->screen().task(title).priority == Medium);
        SEEN(priorityMarked(Medium));

        THEN(unfoldFooterFor("extInspectorMarkerColorPicker"));
        STEP(m_journey->click(fieldPart("extInspectorMarkerColorPicker", "tab4")));
        SEEN(m_journey->rows().task(uid).colorMarker.toInt() == GreenMarker);
        SEEN(rowShowsMarker(title, GreenMarker));
        SEEN(colorMarked(GreenMarker));

        STEP(m_journey->click(fieldPart("extInspectorAIDPicker", "segment2")));
        SEEN(m_journey->rows().task(uid).aidType.toInt() == Decision);
        SEEN(aidMarked(Decision));
        // Setting marker and type must not have written over the priority set first.
        QCOMPARE(m_journey->rows().task(uid).priority.toInt(), Medium);

        // All three are there again after a new start.
        STEP(m_journey->restart());
        SEEN(m_journey->screen().task(title).isShown());
        STEP(m_journey->click(m_journey->screen().task(title).titleItem));
        // Comparing the uid makes sure the inspector has moved to this task before its fields are
        // read.
        SEEN(inspector() && inspector()->property("itemUID").toString() == uid);
        THEN(unfoldFooterFor("extInspectorAIDPicker"));
        SEEN(priorityMarked(Medium));
        SEEN(colorMarked(GreenMarker));
        SEEN(aidMarked(Decision));
        SEEN(m_journey->screen().task(title).priority == Medium);
        SEEN(rowShowsMarker(title, GreenMarker));
    }

    void turnTheWheelOverTheInspector()
    {
        const QString title = QStringLiteral("Sort the receipts");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        QObject *scroller = inspectorScroller();
        QVERIFY(scroller);
        // A window short enough for the inspector's sections to scroll.
        STEP(m_journey->input().resize(m_journey->window()->winId(), QSize(1000, 500)));
        // If everything fitted, the wheel could not move contentY and the check after the turn
        // would fail for the wrong reason.
        SEEN(scroller->property("contentHeight").toReal() > scroller->property("height").toReal());
        QQuickItem *row = inspectorPart("extInspectorPriority");
        QCOMPARE(scroller->property("contentY").toReal(), 0.0);

        STEP(m_journey->turnWheel(row, XInput::Wheel::Down, WheelNotches));
        SEEN(scroller->property("contentY").toReal() > 0);

        // Sideways turns neither scroll nor slide the inspector away on the desktop.
        const qreal scrolled = scroller->property("contentY").toReal();
        const QPointF shownAt = inspector()->mapToScene(QPointF(0, 0));
        const QStringList before = m_journey->screen().texts();
        for (XInput::Wheel sideways : {XInput::Wheel::Left, XInput::Wheel::Right})
            STEP(m_journey->turnWheel(inspectorPart("extInspectorPriority"), sideways, WheelNotches));
        // Nothing is meant to change here, so there is no condition to wait for; the pause gives
        // an unwanted scroll or slide time to show.
        QTest::qWait(StepTimeoutMs / 10);
        QCOMPARE(scroller->property("contentY").toReal(), scrolled);
        QCOMPARE(inspector()->mapToScene(QPointF(0, 0)), shownAt);
        QVERIFY(inspector()->isVisible());
        QVERIFY(m_journey->controller()->mapWidget()->isInspectorExpanded());
        QCOMPARE(m_journey->screen().texts(), before);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QQuickItem *shown = inspector();
        return QStringLiteral("The screen shows tasks %1; the inspector shows \"%2\" with priority %3, marker %4, "
                              "AID type %5")
            .arg(m_journey->screen().titles().join(QStringLiteral(", ")),
                 shown ? shown->property("itemTitle").toString() : QString(),
                 field("extInspectorPriorityPicker", "itemPriority"), field("extInspectorMarkerColorPicker", "itemColor"),
                 field("extInspectorAIDPicker", "itemAIDType"));
    }

    QString field(const char *name, const char *property) const
    {
        QQuickItem *part = inspectorPart(name);
        // "(none)" tells a missing field from one whose value is empty.
        return part ? part->property(property).toString() : QStringLiteral("(none)");
    }

    // A segment or square of one of the inspector's detail fields.
    QQuickItem *fieldPart(const char *field, const char *part) const
    {
        QQuickItem *control = inspectorPart(field);
        return control ? descendantNamed(control, QString::fromLatin1(part)) : nullptr;
    }

    QObject *inspectorScroller() const
    {
        QQuickItem *view = inspectorPart("extInspectorScrollView");
        // contentY and contentHeight belong to the flickable inside the scroll view, so that
        // object is handed out and not the view.
        return view ? view->property("flickableItem").value<QObject *>() : nullptr;
    }

    // Exactly the button of that priority is drawn selected.
    bool priorityMarked(int priority) const
    {
        for (int k = 0; k < PrioritySegments; ++k) {
            // The selected flag sits on the segment's first child. The text from qPrintable()
            // lives until the end of this full expression, long enough for the call; a pointer
            // kept for later would dangle.
            QQuickItem *segment = fieldPart("extInspectorPriorityPicker", qPrintable(QStringLiteral("segment%1").arg(k)));
            QQuickItem *button = segment ? segment->childItems().value(0) : nullptr;
            // For priority 2, segments 0, 1 and 3 must be unselected and segment 2 selected; a
            // missing button counts as a failure.
            if (!button || button->property("selected").toBool() != (k == priority))
                return false;
        }
        return true;
    }

    // Exactly the square of that marker shows the marker border.
    bool colorMarked(int marker) const
    {
        for (int k = 0; k < MarkerSquares; ++k) {
            QQuickItem *square = partWithId(fieldPart("extInspectorMarkerColorPicker",
                                                      qPrintable(QStringLiteral("tab%1").arg(k))),
                                            "selectionPanelColorBlock");
            if (!square)
                return false;
            // The border is a grouped property, an object with a colour of its own, so the colour
            // takes two reads.
            const QColor border = square->property("border").value<QObject *>()->property("color").value<QColor>();
            // A fully transparent border counts as not marked, whatever its colour.
            if ((border.alpha() > 0) != (k == marker))
                return false;
        }
        return true;
    }

    // Exactly the segment of that AID type is filled as chosen.
    bool aidMarked(int aidType) const
    {
        QQuickItem *control = inspectorPart("extInspectorAIDPicker");
        if (!control)
            return false;
        for (int k = 0; k < AIDSegments; ++k) {
            QQuickItem *segment = fieldPart("extInspectorAIDPicker", qPrintable(QStringLiteral("segment%1").arg(k)));
            // The fill is compared with the control's own selectedColor, so the check holds under
            // another colour scheme too.
            if (!segment || (colorOf(segment) == control->property("selectedColor").value<QColor>()) != (k == aidType))
                return false;
        }
        return true;
    }

    // The task's row shows that marker: as the bar at its start, or as the
    // fill of the whole row, as the row's style draws markers.
    bool rowShowsMarker(const QString &title, int marker) const
    {
        QQuickItem *node = m_journey->screen().task(title).node;
        if (!node)
            return false;
        QQuickItem *bar = partWithId(node, "itemColorMarker");
        const bool asBar = bar && bar->isVisible();
        // Marker 4 is looked up as "backgroundColorBar4" when the bar is visible and as
        // "backgroundColorCC4" when the whole row is filled.
        const QString look = QString::fromLatin1(asBar ? "backgroundColorBar%1" : "backgroundColorCC%1").arg(marker);
        const QColor expected = node->property(qPrintable(look)).value<QColor>();
        // Without the validity test, an unknown colour property and a missing item would both give
        // an invalid colour and compare as equal.
        return expected.isValid() && colorOf(asBar ? bar : partWithId(node, "widgetFrame")) == expected;
    }

    // In a short window the colour marker and AID rows wait behind the
    // footer's flap: opens it until the field shows.
    void unfoldFooterFor(const char *field)
    {
        QQuickItem *row = inspectorPart(field);
        QVERIFY(row);
        // The row exists even while folded away, so visibility decides; the flap is left alone
        // when the field already shows.
        if (!row->isVisible())
            STEP(m_journey->click(inspectorPart("extInspectorFooterFlap")));
        SEEN(row->isVisible());
    }

};

JOURNEY_MAIN(InspectorControlJourneys)

#include "tst_inspectorcontroljourneys.moc"
