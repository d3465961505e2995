#include "../taskmodel/taskfixture.h"
#include "colourcontrast.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {
// The rows' least width in view.
constexpr int ListFloor = 240;

// The contrast of a text on the screen: its strongest pixel against the
// colour most of its box shows, the background.
double shownContrast(const QImage &picture, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ColourContrast::ratio(QColor(it.key()), QColor(background)));
    return best;
}

// The item's rectangle in its window; empty while it does not show.
QRectF placed(const QQuickItem *item)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return QRectF();
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

// The task view as a user sees it. In the window sizes a user gives it (a
// small window, the smallest of a start and a large one) the rows stay in
// view beside the open inspector, a click on a row reaches it, and the
// calendar gives way while the window is small and comes back when it grows.
// A task in the trash reads on its row.
class TestLookJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void smallWindowKeepsTheRowsInView()
    {
        const QString plumber = QStringLiteral("Call the plumber about the leak");
        const QString passport = QStringLiteral("Renew passport");
        STEP(m_journey->start());
        THEN(addTaskWithButton(plumber));
        THEN(addAndSelect(passport));

        QString selected = passport;
        for (const QSize &size : {QSize(800, 600), QSize(1100, 650), QSize(1600, 1000), QSize(800, 600)}) {
            ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), size));
            SEEN(m_journey->window()->size() == size);
            SEEN(placed(part("mapScrollView")).width() >= ListFloor);
            // The calendar gives way in the small window and fades in again.
            SEEN(placed(part("calendarDock_")).isEmpty() == (size.width() == 800));
            const QRectF rows = placed(part("mapScrollView"));
            const QRectF inspectorBar = placed(part("mapSideBarRight"));
            const QRectF library = placed(part("projectDock_"));
            const QRectF calendar = placed(part("calendarDock_"));
            QVERIFY(inspectorBar.width() >= ListFloor);
            for (const QRectF &panel : {inspectorBar, library, calendar})
                QVERIFY(!panel.intersects(rows));
            // Every row shows its title's start and end, none under a panel.
            for (const QString &title : {plumber, passport}) {
                const ShownTask task = m_journey->screen().task(title);
                SEEN(task.isShown());
                QVERIFY(rows.contains(placed(task.titleItem)));
            }
            // A click on the other row selects it: nothing lies over it.
            selected = selected == passport ? plumber : passport;
            THEN(selectTask(selected));
            m_journey->picture(QStringLiteral("layout-%1x%2").arg(size.width()).arg(size.height()));
        }

        // A review list shows its filter bar beside the rows.
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().title == QStringLiteral("Next Actions"));
        SEEN(placed(part("mapSideBarLeft")).width() > 0);
        SEEN(placed(part("mapScrollView")).width() >= ListFloor);
        QVERIFY(!placed(part("mapSideBarLeft")).intersects(placed(part("mapScrollView"))));
        QVERIFY(!placed(part("mapSideBarRight")).intersects(placed(part("mapScrollView"))));
        m_journey->picture(QStringLiteral("layout-800x600-review"));
    }

    // A returning user's library of 200 tasks; in Project 2 the selected
    // task with four pills (its project, review and due dates and a context)
    // shows every one of them whole beside its picker strips, in a small, a
    // middle and a large window; its title stays clear of the strips and the
    // row below moves down to make room.
    void selectedRowShowsAllItsPills()
    {
        const QString title = QStringLiteral("Task 6 call");
        STEP(m_journey->start());
        QVERIFY(storeLibrary());
        STEP(m_journey->restart());
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "project")));
        SEEN(LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Project 2")));
        STEP(m_journey->click(LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Project 2"))));
        SEEN(m_journey->screen().task(title).isShown());
        THEN(selectTask(title));
        for (const QSize &size : {QSize(800, 600), QSize(1100, 650), QSize(1600, 1000)}) {
            ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), size));
            SEEN(m_journey->window()->size() == size);
            const bool rowWhole = QTest::qWaitFor([&] { return selectedRowProblems(title).isEmpty(); }, StepTimeoutMs);
            m_journey->picture(QStringLiteral("selected-row-%1x%2").arg(size.width()).arg(size.height()));
            QVERIFY2(rowWhole, qPrintable(selectedRowProblems(title).join(", ")));
        }
    }

    // In a small window the library and the inspector are at their
    // narrowest: every name of the library's lists and the inspector's
    // creation date show whole, in English, German and French.
    void narrowPanelsShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("language");
        // Each start installs its translators before those of the starts before.
        QTest::newRow("English") << 1;
        QTest::newRow("German") << 2;
        QTest::newRow("French") << 3;
    }
    void narrowPanelsShowTheirTextsWhole()
    {
        QFETCH(int, language);
        PreferenceStore::setValue(QStringLiteral("appLanguage"), language);
        STEP(m_journey->start());
        // The rows of the table share the process's database.
        THEN(addAndSelect(QStringLiteral("Renew passport %1").arg(language)));
        ON_WINDOW(m_journey->input().resize(m_journey->window()->winId(), QSize(800, 600)));
        SEEN(m_journey->window()->size() == QSize(800, 600));
        SEEN(qRound(placed(part("mapSideBarRight")).width()) == 240);
        const auto cut = [this] {
            QStringList texts;
            QList<QQuickItem *> labels;
            for (QQuickItem *row : m_journey->screen().itemsOfType("MenuFocusItemView"))
                labels << descendantNamed(row, QStringLiteral("menu_item_label_"));
            labels << part("extInspectorHistoryLabel");
            for (QQuickItem *label : labels) {
                if (!label || !LibraryScreen::isShown(label))
                    continue;
                if (label->property("truncated").toBool()
                    || label->property("contentWidth").toReal() > label->width() + 0.5)
                    texts << label->property("text").toString();
            }
            return texts;
        };
        // The inspector at its narrowest shows the task's creation date.
        SEEN(part("extInspectorHistoryLabel")
             && part("extInspectorHistoryLabel")->property("text").toString().count(QLatin1Char(':')) >= 2);
        const bool inspectorWhole = QTest::qWaitFor([&] { return cut().isEmpty(); }, StepTimeoutMs);
        m_journey->picture(QStringLiteral("narrow-inspector-%1").arg(language));
        QVERIFY2(inspectorWhole, qPrintable(cut().join(QStringLiteral(", "))));
        // A review list's filter bar narrows the library too.
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(qRound(placed(part("projectDock_")).width()) == 200);
        const bool libraryWhole = QTest::qWaitFor([&] { return cut().isEmpty(); }, StepTimeoutMs);
        m_journey->picture(QStringLiteral("narrow-library-%1").arg(language));
        QVERIFY2(libraryWhole, qPrintable(cut().join(QStringLiteral(", "))));
        QVERIFY(m_journey->screen().itemsOfType("MenuFocusItemView").size() >= 4);
    }

    void trashedTaskReads()
    {
        const QString receipt = QStringLiteral("Old receipt from the hardware store");
        STEP(m_journey->start());
        THEN(addTaskWithButton(receipt));
        STEP(m_journey->click(m_journey->screen().task(receipt).titleItem));
        STEP(m_journey->press(QStringLiteral("Delete")));
        SEEN(!m_journey->screen().task(receipt).isShown());
        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Deleted);
        SEEN(m_journey->screen().task(receipt).isShown());
        const ShownTask task = m_journey->screen().task(receipt);
        QVERIFY(task.node->property("itemDeleted").toBool());
        QQuickItem *title = task.titleItem;
        const QRect box = title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).toAlignedRect()
                          & QRect(QPoint(0, 0), m_journey->window()->size());
        // The row is drawn before it is measured.
        SEEN(shownContrast(m_journey->window()->grabWindow(), box) >= 4.5);
        m_journey->picture(QStringLiteral("trash-row"));
    }

private:
    // Five projects of 40 tasks each, "Task 1 call" to "Task 200 call", with
    // review dates, due dates and a context on some; "Task 6 call" of
    // Project 2 has all three.
    static bool storeLibrary()
    {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
        bool ok = db.transaction();
        for (int p = 1; ok && p <= 5; ++p)
            ok = TaskFixture::insertProject(db, QStringLiteral("P%1").arg(p), QStringLiteral("Project %1").arg(p));
        ok = ok && TaskFixture::insertContext(db, QStringLiteral("C-EVENING"), QStringLiteral("Evening"));
        for (int i = 1; ok && i <= 200; ++i) {
            TaskFixture::Task task;
            task.uid = QStringLiteral("T%1").arg(i);
            task.name = QStringLiteral("Task %1 call").arg(i);
            task.project = QStringLiteral("P%1").arg(1 + i % 5);
            if (i % 2 == 0)
                task.review = TaskFixture::at(i % 7 - 2, 9);
            if (i % 3 == 0)
                task.end = TaskFixture::at(15, 17);
            ok = TaskFixture::insertTask(db, task);
            if (ok && i % 4 == 2)
                ok = TaskFixture::linkContext(db, task.uid, QStringLiteral("C-EVENING"));
        }
        return ok && db.commit();
    }

    // What keeps the selected row of that title from showing its four pills
    // whole on the screen, clear of its strips and its title, and above the
    // row after it.
    QStringList selectedRowProblems(const QString &title) const
    {
        QStringList problems;
        const ShownTask task = m_journey->screen().task(title);
        if (!task.isShown() || !task.node->property("isSelected").toBool())
            return {QStringLiteral("the row is not selected on the screen")};
        const QRectF rows = placed(part("mapScrollView"));
        const auto named = [&](const char *name) { return descendantNamed(task.node, QLatin1String(name)); };
        QList<QQuickItem *> pills{named("projectPillRect"), named("reviewDatePillRect"), named("dueDatePillRect")};
        // The context pills shown (a row keeps the others hidden for the
        // next task it shows).
        if (QQuickItem *contexts = named("contextPillRect")) {
            for (QQuickItem *pill : contexts->childItems()) {
                if (pill->isVisible())
                    pills << pill;
            }
        }
        // The strips' cells, from the first of the contexts to the repeat rule.
        const QRectF strips = placed(named("contextPicker")) | placed(named("repeatPicker"));
        // The title's text as it shows.
        QQuickItem *titleText = task.titleItem;
        const QRectF titleBox = placed(titleText);
        if (pills.size() != 4)
            problems << QStringLiteral("%1 pills").arg(pills.size());
        for (QQuickItem *pill : pills) {
            const QRectF box = placed(pill);
            if (box.isEmpty() || !rows.contains(box))
                problems << QStringLiteral("a pill off the screen");
            // The lines that clip a pill leave it whole.
            for (QQuickItem *line = pill->parentItem(); line && line != task.node; line = line->parentItem()) {
                if (line->clip() && !placed(line).contains(box))
                    problems << QStringLiteral("a pill cut");
            }
            if (box.intersects(strips))
                problems << QStringLiteral("a pill under a strip");
            if (box.intersects(titleBox))
                problems << QStringLiteral("a pill over the title");
        }
        if (strips.isEmpty() || titleBox.intersects(strips))
            problems << QStringLiteral("the title under a strip");
        if (!titleText || titleText->property("implicitWidth").toReal() > titleBox.width())
            problems << QStringLiteral("the title cut");
        const ShownTask next = m_journey->screen().task(QStringLiteral("Task 11 call"));
        if (next.isShown() && placed(next.node).top() < placed(task.node).bottom())
            problems << QStringLiteral("the next row under the selected one");
        return problems;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QStringList places;
        for (const char *name :
             {"projectDock_", "mapSideBarLeft", "mapScrollView", "mapSideBarRight", "calendarDock_"}) {
            const QRectF place = placed(part(name));
            places << QStringLiteral("%1 %2,%3 %4x%5")
                          .arg(QLatin1String(name))
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height());
        }
        return QStringLiteral("window %1x%2; %3; tasks %4")
            .arg(m_journey->window()->width())
            .arg(m_journey->window()->height())
            .arg(places.join(QStringLiteral(", ")), m_journey->screen().titles().join(QStringLiteral(", ")));
    }
};

JOURNEY_MAIN(TestLookJourneys)
#include "tst_lookjourneys.moc"
