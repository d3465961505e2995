/*
 * Runs the calendar preview in one scene shared by all tests, fed by an event store in memory and
 * a model whose clock stands at 8:00 on 3 March 2025. Entries put into the store reach the rows
 * when the model reloads. Tests find a cell by its shown text, send mouse events to it and compare
 * the calls logged by the task controller. init() empties that log and, after a test that set
 * m_refill, restores the entries. settle() has to follow such a refill before new clicks are sent.
 */
#include "calendareventstore.h"
#include "containerscene.h"
#include "preferencestore.h"
#include "sceneitems.h"
#include "testenvironment.h"
#include "xawinhelper.h"

#include <QSignalSpy>
#include <QStyleHints>

#include <algorithm>

namespace {
// Monday, 3 March: the preview starts there.
const QDate Today(2025, 3, 3);
// The two headings report these uids where an entry reports its own id, as the context menu test
// shows.
const QString TodayUID = QStringLiteral("INTERNAL REVIEW TODAY");
const QString TomorrowUID = QStringLiteral("INTERNAL REVIEW TOMORROW");

// Makes an entry within one day on full hours. The hours must be 0 to 23, since QTime has no
// 24:00, so an entry that ends at midnight needs its end set afterwards. Transparent stands for no
// colour, and such an entry shows no marker.
CalendarEvent appointment(const QString &subject, const QString &id, const QDate &day, int fromHour, int toHour,
                          const QColor &color = Qt::transparent)
{
    CalendarEvent event;
    event.subject = subject;
    event.entryId = id;
    event.start = QDateTime(day, QTime(fromHour, 0));
    event.end = QDateTime(day, QTime(toHour, 0));
    event.color = color;
    return event;
}

// Two days with three entries: two today, one all day tomorrow.
QList<CalendarEvent> twoDays()
{
    // Starts as an empty span at midnight. Moving the end makes it run from 4 March 0:00 to 5
    // March 0:00, which the preview labels "All Day".
    CalendarEvent birthday = appointment(QStringLiteral("Birthday"), QStringLiteral("e3"), Today.addDays(1), 0, 0);
    birthday.end = QDateTime(Today.addDays(2), QTime(0, 0));
    // One title contains tags, so the tests can tell plain text from markup. The same entry is the
    // only one with a colour, so it alone should show a marker.
    return {appointment(QStringLiteral("Dentist"), QStringLiteral("e1"), Today, 9, 10),
            appointment(QStringLiteral("<b>Team</b> call"), QStringLiteral("e2"), Today, 14, 15, Qt::red), birthday};
}
} // namespace

// The calendar preview in the real container, over the calendar model and a
// calendar kept in memory; the task view controller records its calls.
class TestContainerCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_scene = ContainerScene::openShared();
        QVERIFY(m_scene->root);
        m_calendar = m_scene->item("calendar_content_");
        QVERIFY(m_calendar);
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
        // The store is a member passed by address, so cleanupTestCase() has to uninstall it before
        // this object goes away.
        CalendarEventStore::install(&m_store);
        m_model = std::make_unique<XACalendarModel>(std::make_unique<XAWinHelper>());
        // The fixed clock has to be in place before the first reload, because the period shown
        // starts at its day. With the real date the March entries would lie outside the preview.
        m_model->setClock([] { return QDateTime(Today, QTime(8, 0)); });
        m_scene->taskController.calendar = m_model.get();
        m_store.entries = twoDays();
        m_model->reloadFromCalendarStore();
        // As the controller places the model once it builds the task view.
        m_scene->engine.rootContext()->setContextProperty(QStringLiteral("calendarSelectionModel"), m_model.get());
        // The preview shows its grid only while this is true. Otherwise the notice takes its place
        // and settle() would find no visible rows.
        m_calendar->setProperty("globalEventStoreEnabled", true);
        settle();
        SceneWarnings::verifyNone();
    }
    void init()
    {
        // The refill is done only when a test asked for it, because settle() waits for two
        // double-click intervals each time.
        if (m_refill) {
            m_store.entries = twoDays();
            m_model->reloadFromCalendarStore();
            settle();
            m_refill = false;
        }
        // noticeWhileIntegrationIsOff() leaves this at false, so it is set again here for
        // whichever test follows.
        m_calendar->setProperty("globalEventStoreEnabled", true);
        // Emptied last, so calls and warnings caused by the refill above do not count against the
        // test.
        m_scene->log.take();
        SceneWarnings::take();
    }
    void cleanup() { SceneWarnings::verifyNone(); }
    void cleanupTestCase()
    {
        // The scene goes first because its QML context and its task controller still hold the
        // plain pointer to the model. The store is uninstalled once the model is gone.
        m_scene.reset();
        m_model.reset();
        CalendarEventStore::install(nullptr);
    }

    void twoDaysWithThreeEntriesShowFiveRows()
    {
        // Two headings and three entries make the first five rows. The rest of the period is left
        // out here and counted through the model further down.
        const QList<QQuickItem *> shown = rows().mid(0, 5);
        QCOMPARE(texts(shown), QStringList({QStringLiteral("3 MARCH MONDAY"), QStringLiteral("Dentist"),
                                            QStringLiteral("<b>Team</b> call"), QStringLiteral("4 MARCH TUESDAY"),
                                            QStringLiteral("Birthday")}));
        // Runs parallel to the five texts above: true for a day heading, false for an entry.
        const QList<bool> headings = {true, false, false, true, false};
        for (int row = 0; row < shown.size(); ++row) {
            QQuickItem *cell = shown.at(row);
            QCOMPARE(cell->height(), m_calendar->property("itemHeight").toReal());
            QQuickItem *scene = cell->property("item").value<QQuickItem *>();
            QVERIFY(scene);
            const char *type = headings.at(row) ? "CalendarGridSectionHeaderView" : "CalendarGridItemView";
            // Only the start of the class name is compared, because the QML engine adds a suffix
            // of its own to the names of types defined in QML.
            QVERIFY2(QByteArray(scene->metaObject()->className()).startsWith(type), scene->metaObject()->className());
            // Built-in day rows are never editable; entries are.
            QCOMPARE(cell->property("itemIsEditable").toBool(), !headings.at(row));
        }
        // The first heading never draws its top line.
        QCOMPARE(shown.first()->property("showHeaderTopDivisionLine").toBool(), false);
        // Three more days of the period follow, without entries.
        QCOMPARE(m_model->rowCount(), 5 + 3);
        // The wording of a timed entry's subtitle is left open and only has to be there, while the
        // all-day text is fixed.
        QCOMPARE(cellFor(QStringLiteral("Dentist"))->property("subtitle").toString().isEmpty(), false);
        QCOMPARE(cellFor(QStringLiteral("Birthday"))->property("subtitle").toString(), QStringLiteral("All Day"));
    }

    void entryLook()
    {
        // A colour marker only where the calendar gives one; the title starts
        // 10 pixels in either way.
        for (const QString &title : {QStringLiteral("Dentist"), QStringLiteral("<b>Team</b> call")}) {
            // The cell is a frame around the view held in its "item" property, and the marker and
            // title are looked up inside that view.
            QQuickItem *scene = cellFor(title)->property("item").value<QQuickItem *>();
            QQuickItem *marker = descendantNamed(scene, QStringLiteral("menu_item_colormarker_"));
            QQuickItem *frame = descendantNamed(scene, QStringLiteral("menu_item_title_frame_"));
            QCOMPARE(marker->isVisible(), title != QLatin1String("Dentist"));
            QCOMPARE(frame->x(), 10.0);
            QCOMPARE(descendantNamed(scene, QStringLiteral("menu_item_title_"))->property("text").toString(), title);
            // Shown as it comes from the calendar, never as markup.
            QCOMPARE(descendantNamed(scene, QStringLiteral("menu_item_title_"))->property("textFormat").toInt(),
                     int(Qt::PlainText));
        }
    }

    void reloadAfterAStoreChange()
    {
        // Set before the store is touched. A failing check returns from the test at once, and
        // init() must still know that the entries need restoring.
        m_refill = true;
        // Appended last but starting at 12:00, so it has to appear between the 9:00 and 14:00
        // entries. This shows that rows follow the start time, not the order in the store.
        m_store.entries.append(appointment(QStringLiteral("Plumber"), QStringLiteral("e4"), Today, 12, 13));
        click(m_scene->item("calendar_content_")->findChild<QQuickItem *>(QStringLiteral("reload_button_")),
              Qt::LeftButton);
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("reloadCalendar()")});
        // The rows are rebuilt after the click has returned, so the list is polled until it
        // matches.
        QTRY_COMPARE(texts(rows().mid(0, 6)),
                     QStringList({QStringLiteral("3 MARCH MONDAY"), QStringLiteral("Dentist"), QStringLiteral("Plumber"),
                                  QStringLiteral("<b>Team</b> call"), QStringLiteral("4 MARCH TUESDAY"),
                                  QStringLiteral("Birthday")}));
        // An entry gone from the calendar leaves the preview.
        m_store.entries.removeFirst();
        // Dentist was still first in the store, as Plumber went in at the end, so it is the entry
        // just removed.
        click(m_calendar->findChild<QQuickItem *>(QStringLiteral("reload_button_")), Qt::LeftButton);
        QTRY_VERIFY(!texts(rows()).contains(QStringLiteral("Dentist")));
    }

    void rightPressOpensTheContextMenuForTheRow_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("uid");
        QTest::newRow("today's heading") << "3 MARCH MONDAY" << TodayUID;
        QTest::newRow("tomorrow's heading") << "4 MARCH TUESDAY" << TomorrowUID;
        QTest::newRow("entry") << "Dentist" << "e1";
    }

    void rightPressOpensTheContextMenuForTheRow()
    {
        QFETCH(QString, shown);
        QFETCH(QString, uid);
        click(cellFor(shown), Qt::RightButton);
        // Taking the log also empties it. The count of one makes sure the press opened a single
        // menu.
        const QStringList calls = m_scene->log.take();
        QCOMPARE(calls.size(), 1);
        // Only the start of the call and its last argument are compared, and whatever stands
        // between is left open. For the Dentist row the call has to end with , "e1").
        QVERIFY2(calls.first().startsWith(QStringLiteral("showLibraryContextMenu("))
                     && calls.first().endsWith(QStringLiteral(", \"%1\")").arg(uid)),
                 qPrintable(calls.first()));
    }

    void entryDoubleClickShowsTheCalendarOnce()
    {
        QQuickItem *cell = cellFor(QStringLiteral("Dentist"));
        QTest::mouseDClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre(cell));
        // named() leaves the log as it is, so the call found here is still there for the full
        // comparison below.
        QTRY_COMPARE(m_scene->log.named(QStringLiteral("showEventInCalendar")),
                     QStringList{QStringLiteral("showEventInCalendar(\"e1\")")});
        // Waiting a full interval gives a delayed second call time to arrive. The comparison then
        // covers the whole log, so a late repeat or any other call fails the test.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QCOMPARE(m_scene->log.take(), QStringList{QStringLiteral("showEventInCalendar(\"e1\")")});
    }

    void leftClicksOnRowsChangeNothing_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("heading") << "3 MARCH MONDAY";
        QTest::newRow("entry") << "Dentist";
    }

    void leftClicksOnRowsChangeNothing()
    {
        QFETCH(QString, shown);
        click(cellFor(shown), Qt::LeftButton);
        // An action held back until a double click is ruled out would show up only after this
        // interval. The wait also keeps the double click below from joining up with this click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        QCOMPARE(m_scene->log.take(), QStringList());
        // A heading's double click does nothing either.
        if (shown != QLatin1String("Dentist")) {
            // Entries are left out because their double click does act, as
            // entryDoubleClickShowsTheCalendarOnce() checks.
            QTest::mouseDClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, centre(cellFor(shown)));
            QCOMPARE(m_scene->log.take(), QStringList());
        }
    }

    void dragCarriesTheEntrysIdAndTitle()
    {
        QQuickItem *scene = cellFor(QStringLiteral("<b>Team</b> call"))->property("item").value<QQuickItem *>();
        // Calls the view's function directly, so the data is checked without a real drag. The id
        // goes under the first type and the title, tags included, under the second.
        const QVariantMap data = m_scene->call(scene, "composeDragMimeData").toMap();
        QCOMPARE(data, QVariantMap({{QStringLiteral("vellomarin/aicalendar_entry_notes"), QStringLiteral("e2")},
                                    {QStringLiteral("application/x-zanderwick-url-name-list"),
                                     QStringLiteral("<b>Team</b> call")}}));
        // The keys have to name the same two types as the data above, here in a fixed order with
        // the entry's own type first.
        QCOMPARE(m_scene->call(scene, "composeDragKeys").toStringList(),
                 QStringList({QStringLiteral("vellomarin/aicalendar_entry_notes"),
                              QStringLiteral("application/x-zanderwick-url-name-list")}));
        QQuickItem *handle = descendantNamed(scene, QStringLiteral("xaQuickItemViewDrag"));
        QVERIFY(handle && handle->property("dragEnabled").toBool());
        QCOMPARE(handle->property("label").toString(), QStringLiteral("<b>Team</b> call"));
    }

    void noticeWhileIntegrationIsOff()
    {
        QQuickItem *notice = m_calendar->findChild<QQuickItem *>(QStringLiteral("integration_disabled_frame_"));
        QQuickItem *grid = m_calendar->findChild<QQuickItem *>(QStringLiteral("rootScrollViewBackground"));
        // init() has switched the integration on, so the grid is the one to see at first.
        QVERIFY(!notice->isVisible() && grid->isVisible());
        m_calendar->setProperty("globalEventStoreEnabled", false);
        // Checked without waiting, because QML bindings on the property are evaluated while it is
        // being set.
        QVERIFY(notice->isVisible() && !grid->isVisible());
        // The same place on the screen.
        QCOMPARE(notice->mapToScene(QPointF()), grid->mapToScene(QPointF()));
        // Together with the position in scene coordinates this shows that the notice covers
        // exactly the area of the grid, even if the two have different parents.
        QCOMPARE(notice->size(), grid->size());

        QQuickItem *marker = m_calendar->findChild<QQuickItem *>(QStringLiteral("integration_disbabled_hover_marker_"));
        QQuickItem *label = m_calendar->findChild<QQuickItem *>(QStringLiteral("integration_disabled_label_"));
        QCOMPARE(label->property("text").toString(),
                 QStringLiteral("Calendar integration disabled. Click to change settings."));
        // Hovering the notice beside the marker tints the marker.
        QTest::mouseMove(m_scene->window, notice->mapToScene(QPointF(4, notice->height() / 2)).toPoint());
        // The colour string starts with the alpha value, so this is black at 16 of 255, a faint
        // tint.
        QTRY_COMPARE(marker->property("color").value<QColor>(), QColor(QStringLiteral("#10000000")));
        // The signal is declared in QML and unknown to the static type QQuickItem, so it can be
        // named only by its string form.
        QSignalSpy backstage(m_calendar, SIGNAL(showBackstage()));
        click(marker, Qt::LeftButton);
        QCOMPARE(backstage.count(), 1);
        // The click takes the tint away again, although the pointer still rests on the marker.
        QCOMPARE(marker->property("color").value<QColor>(), QColor(Qt::transparent));
        // Calls and warnings from the notice are dropped here, so cleanup() does not fail on them.
        m_scene->log.take();
        SceneWarnings::take();
    }

private:
    // The rows of a refill are shown, the earlier ones gone, and a click on
    // them no longer counts as the second of a double click: the drag
    // handle times that from its creation.
    void settle()
    {
        // Objects released with deleteLater() go away only when this event is delivered, and the
        // null receiver covers all objects of this thread. Until then old cells could still be
        // found beside the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Five is the number of rows that twoDays() gives, two headings and three entries. Heading
        // rows for the days that follow may come on top.
        QTRY_VERIFY(rows().size() >= 5);
        QTest::qWait(2 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
    }

    // The grid's cells from top to bottom.
    QList<QQuickItem *> rows() const
    {
        QList<QQuickItem *> cells;
        for (QQuickItem *item : descendantItems(m_calendar)) {
            // A cell counts only if it is visible, its QML context is still valid and it has
            // loaded its view. This leaves out cells that are being torn down and lets texts() use
            // the view without a check.
            const QQmlContext *context = qmlContext(item);
            if (item->objectName() == QLatin1String("actionCell") && item->isVisible() && context
                && context->isValid() && item->property("item").value<QQuickItem *>())
                cells << item;
        }
        // The order of child items says nothing about their place on screen, so the cells are
        // sorted by their height in the scene.
        std::sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return cells;
    }

    // Headings as "day MONTH WEEKDAY", entries by their title.
    static QStringList texts(const QList<QQuickItem *> &cells)
    {
        QStringList shown;
        for (QQuickItem *cell : cells) {
            QQuickItem *scene = cell->property("item").value<QQuickItem *>();
            // Only headings contain this item, so finding it decides which kind of row it is. The
            // parts "3", "MARCH" and "MONDAY" give "3 MARCH MONDAY". Passing all three to one
            // arg() call fills the places in a single pass, so a percent sign in a part is not
            // taken for a place.
            if (QQuickItem *day = descendantNamed(scene, QStringLiteral("header_day_"))) {
                shown << QStringLiteral("%1 %2 %3").arg(
                    day->property("text").toString(),
                    descendantNamed(scene, QStringLiteral("header_month_"))->property("text").toString(),
                    descendantNamed(scene, QStringLiteral("header_weekday_"))->property("text").toString());
            } else {
                shown << descendantNamed(scene, QStringLiteral("menu_item_title_"))->property("text").toString();
            }
        }
        return shown;
    }

    QQuickItem *cellFor(const QString &shown) const
    {
        // The cells are read once, so an index in the texts fits the same list. If a text occurs
        // twice the upper row is returned, and if it is missing the result is null, which click()
        // reports as a failure.
        const QList<QQuickItem *> cells = rows();
        const int row = texts(cells).indexOf(shown);
        return row >= 0 ? cells.at(row) : nullptr;
    }

    static QPoint centre(QQuickItem *item)
    {
        // In window coordinates: an item of 200 by 40 placed at (10, 100) gives (110, 120).
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    void click(QQuickItem *item, Qt::MouseButton button)
    {
        QVERIFY(item);
        QTest::mouseClick(m_scene->window, button, Qt::NoModifier, centre(item));
    }

    std::unique_ptr<ContainerScene> m_scene;
    // Declared before the model and therefore destroyed after it, so the model never outlives the
    // store it reads from.
    InMemoryCalendarEventStore m_store;
    std::unique_ptr<XACalendarModel> m_model;
    QQuickItem *m_calendar = nullptr;
    // Set by a test that is about to change the store, and cleared by init() once the entries are
    // back.
    bool m_refill = false;
};

QUORVANE_TEST_MAIN(TestContainerCalendar)
#include "tst_containercalendar.moc"
