#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicollectiondetailsinspector.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "openedurls.h"
#include "sceneitems.h"
#include "startup.h"
#include "xahelper.h"
#include "xaglobalshandler.h"

#include <QQuickItem>
#include <QQuickView>

#include <memory>

namespace {
// Where the window first shows: room on every side to move it.
const QPoint InspectorPlace(420, 160);
const QString ContextKind = QStringLiteral("C");
const QString ProjectKind = QStringLiteral("P");
} // namespace

// The collection details window over the program's own task tree model and
// database file, worked with real input only. Nothing in the program opens
// this window: each journey opens it for a project or a context of the
// library, as such a control would, and the user takes it from there.
class CollectionInspectorJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // The window goes before the program does.
    void cleanup()
    {
        m_inspector.reset();
        JourneyTest::cleanup();
    }

    void writeDownWhereAPlaceIs()
    {
        OpenedUrls opened;
        STEP(m_journey->start());
        const QString uid = LibraryScreen::keptContext(m_journey->controller(), QStringLiteral("Bakery"));
        const int changesBefore = m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts"));
        THEN(openInspector(uid, ContextKind));
        SEEN(part("tabContextDetailsEditor")->isVisible() && part("locationWebviewPlaceholder")->isVisible());
        SEEN(part("xaWindowTitleBar")->property("windowTitle").toString() == QLatin1String("Bakery"));

        // Each typed key is stored at once.
        STEP(m_journey->click(textBox("framedTextContextLocationStreet")));
        STEP(m_journey->type(QStringLiteral("Main Street 1")));
        SEEN(m_journey->rows().contextText(uid, QStringLiteral("location_street")) == QLatin1String("Main Street 1"));
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts")), changesBefore + 13);
        STEP(m_journey->press(QStringLiteral("Tab")));
        STEP(m_journey->type(QStringLiteral("Springfield")));
        SEEN(m_journey->rows().contextText(uid, QStringLiteral("location_city")) == QLatin1String("Springfield"));

        // Shift+Tab in the first field goes round to the last.
        STEP(m_journey->click(textBox("framedTextContextContactName")));
        STEP(m_journey->press(QStringLiteral("shift+Tab")));
        SEEN(activeFieldID() == 9);
        STEP(m_journey->type(QStringLiteral("USA")));
        SEEN(m_journey->rows().contextText(uid, QStringLiteral("location_country")) == QLatin1String("USA"));
        // And Tab in the last back to the first.
        STEP(m_journey->press(QStringLiteral("Tab")));
        SEEN(activeFieldID() == 0);
        STEP(m_journey->type(QStringLiteral("Ann")));
        SEEN(m_journey->rows().contextText(uid, QStringLiteral("adr_acronym")) == QLatin1String("Ann"));
        m_journey->screenPicture(QStringLiteral("journey-collection-inspector-context"));

        // The map searches the stored place.
        STEP(m_journey->click(part("loadInBrowserRect")));
        SEEN(opened.urls.size() == 1);
        QCOMPARE(opened.urls.constFirst().host(), QStringLiteral("www.google.com"));
        QCOMPARE(opened.urls.constFirst().query(QUrl::FullyEncoded),
                 QStringLiteral("q=Main%20Street%201,Springfield,USA"));

        // The title strip moves the window; Escape closes it, storing nothing more.
        const QRect start = shownGeometry();
        const QPoint strip = part("titlebarDragArea")->mapToGlobal(QPointF(200, 8)).toPoint();
        ON_WINDOW(m_journey->input().drag(strip, strip + QPoint(120, 60)));
        SEEN(shownGeometry() == start.translated(120, 60));
        const int changesTyped = m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts"));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!inspectorShown());
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts")), changesTyped);
        QCOMPARE(m_journey->rows().contextName(uid), QStringLiteral("Bakery"));
    }

    void giveAProjectADateAPersonAndAType()
    {
        STEP(m_journey->start());
        const QString uid = LibraryScreen::keptProject(m_journey->controller(), QStringLiteral("Garden"));
        LibraryScreen::keptContext(m_journey->controller(), QStringLiteral("Maria"));
        THEN(openInspector(uid, ProjectKind));
        SEEN(part("tabProjectDetailsEditor")->isVisible());
        SEEN(fieldText("framedTextInputFolderType") == QLatin1String("Project (Green, Active)"));

        // The start date: no date yet, so the picker is off on this month.
        STEP(m_journey->click(frame("framedTextInputStartDate")));
        QQuickItem *picker = part("xaqmldatepicker");
        SEEN(picker->isVisible() && !picker->property("enabled").toBool());
        STEP(m_journey->click(dayCell(picker, 15)));
        const QDate today = QDate::currentDate();
        const QString picked = XAHelper::sqlStringFromDateTime(
            QDateTime(QDate(today.year(), today.month(), 15), QTime(0, 0), Qt::LocalTime));
        SEEN(m_journey->rows().projectText(uid, QStringLiteral("start_dt")) == picked);
        SEEN(fieldText("framedTextInputStartDate") == XAHelper::localeStringFromSQLString(picked));
        m_journey->screenPicture(QStringLiteral("journey-collection-inspector-date"));

        // A person made responsible in the people list.
        STEP(m_journey->click(frame("framedTextInputDefaultRACI_R")));
        QQuickItem *people = part("xaqmladdressbookpicker");
        SEEN(people->isVisible() && rowNamed(people, QStringLiteral("Maria")));
        STEP(m_journey->click(rowNamed(people, QStringLiteral("Maria"))));
        SEEN(m_journey->rows().projectPeople(uid, QStringLiteral("R")) == QStringList{QStringLiteral("Maria")});
        SEEN(fieldText("framedTextInputDefaultRACI_R") == QLatin1String("Maria"));
        QCOMPARE(m_journey->rows().projectPeople(uid, QStringLiteral("A")), QStringList());
        m_journey->screenPicture(QStringLiteral("journey-collection-inspector-people"));

        // A meeting, picked in the type and status picker.
        STEP(m_journey->click(frame("framedTextInputFolderType")));
        QQuickItem *types = part("xaqmlfoldertypepicker");
        SEEN(types->isVisible() && !people->isVisible());
        ON_WINDOW(m_journey->input().click(segmentPoint(types, "segmentGrid", 2)));
        SEEN(m_journey->rows().projectText(uid, QStringLiteral("category")) == QLatin1String("2"));
        SEEN(fieldText("framedTextInputFolderType") == QLatin1String("Meeting (Green, Active)"));
        m_journey->screenPicture(QStringLiteral("journey-collection-inspector-type"));

        // Typing in a project field changes nothing; the close button closes.
        STEP(m_journey->type(QStringLiteral("x")));
        QCOMPARE(fieldText("framedTextInputDefaultRACI_R"), QStringLiteral("Maria"));
        STEP(m_journey->click(part("titlebarCloseFrame")));
        SEEN(!inspectorShown());
        QCOMPARE(m_journey->rows().projectText(uid, QStringLiteral("start_dt")), picked);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("The details window %1 at %2, active field %3")
            .arg(inspectorShown() ? QStringLiteral("shows") : QStringLiteral("is hidden"),
                 m_inspector ? QStringLiteral("%1,%2").arg(m_inspector->x()).arg(m_inspector->y()) : QString())
            .arg(m_inspector ? activeFieldID() : -1);
    }

    // The entry shown in the window over the program's model, the window active.
    void openInspector(const QString &uid, const QString &kind)
    {
        m_inspector = std::make_unique<AICollectionDetailsInspector>(globalsHandler());
        m_inspector->setModel(m_journey->controller()->mapWidget()->model());
        m_inspector->displayItem(uid, kind);
        m_inspector->move(InspectorPlace);
        m_inspector->show();
        m_inspector->raise();
        m_inspector->activateWindow();
        SEEN(inspectorShown() && shownGeometry().topLeft() == InspectorPlace);
        SEEN(m_inspector->isActiveWindow());
    }

    bool inspectorShown() const
    {
        return m_inspector && m_inspector->isVisible() && m_inspector->view()->isExposed();
    }

    QRect shownGeometry() { return m_journey->input().geometryOf(m_inspector->winId()); }

    QQuickItem *part(const char *name) const
    {
        QQuickItem *root = m_inspector ? m_inspector->view()->rootObject() : nullptr;
        return root ? descendantNamed(root, QString::fromLatin1(name)) : nullptr;
    }

    QQuickItem *frame(const char *field) const
    {
        return descendantNamed(part(field), QStringLiteral("content"));
    }

    QQuickItem *textBox(const char *field) const
    {
        return descendantNamed(part(field), QStringLiteral("textField"));
    }

    QString fieldText(const char *field) const { return part(field)->property("text").toString(); }

    int activeFieldID() const { return m_inspector->view()->rootObject()->property("activeInputFieldID").toInt(); }

    // The middle of a segment of a picker's segment row, on the screen.
    static QPoint segmentPoint(QQuickItem *picker, const char *grid, int segment)
    {
        QQuickItem *row = descendantNamed(picker, QString::fromLatin1(grid));
        const qreal width = row->property("cellWidth").toReal();
        return row->mapToGlobal(QPointF(width * (segment + 0.5), row->property("cellHeight").toReal() / 2)).toPoint();
    }

    static QQuickItem *dayCell(QQuickItem *picker, int day)
    {
        for (QQuickItem *item : descendantItems(picker)) {
            if (item->objectName().startsWith(QLatin1String("xld")) && item->property("operation").toString() == QString::number(day))
                return item;
        }
        return nullptr;
    }

    static QQuickItem *rowNamed(QQuickItem *picker, const QString &name)
    {
        for (QQuickItem *item : descendantItems(picker)) {
            if (item->property("text").toString() == name && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // Made for each journey.
    std::unique_ptr<AICollectionDetailsInspector> m_inspector;
};

JOURNEY_MAIN(CollectionInspectorJourneys)

#include "tst_collectioninspectorjourneys.moc"
