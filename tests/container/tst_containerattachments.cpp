/*
 * Puts attachment rows into a SQLite database, shows their task in the inspector and checks the
 * tiles that appear by reading, clicking and hovering them. init() empties the attachment and sync
 * log tables and opens a new controller and scene, then a test calls openList() to store its links
 * and wait for the tiles. Only after that do part() and tiles() give the filled list. Tests that
 * remove something compare the database afterwards, and the deletion test also checks that the
 * list was read again.
 */
#include "../taskmodel/taskfixture.h"
#include "../taskmodel/viewcase.h"
#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "attachmenttiles.h"
#include "containerscene.h"
#include "sceneitems.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QFontMetricsF>
#include <QtTest>

namespace {
const QString Project = QStringLiteral("P-FILES");
// Has no attachment rows of its own. openList() adds them per test, so one uid serves the empty
// state and lists of one to three links.
const QString Bare = QStringLiteral("T-BARE");
const QString ReadOnlyProject = QStringLiteral("P-SHARED");
const QString ReadOnlyTask = QStringLiteral("T-SHARED");

// The && chain stops at the first statement that fails, and initTestCase() turns the false into a
// failure. Apart from uid and title, the update is the only step here that sets the shared project
// apart from the own one.
bool fill(QSqlDatabase db)
{
    using namespace TaskFixture;
    return insertProject(db, Project, QStringLiteral("Files"))
        && insertProject(db, ReadOnlyProject, QStringLiteral("Shared with me"))
        && exec(db, QStringLiteral("update aiprojects set informonprogress='owner', publish_flag=0 where uid=?"),
                {ReadOnlyProject})
        && insertTask(db, task("T-BARE", "P-FILES", "", "Bare")) && insertTask(db, task("T-SHARED", "P-SHARED", "", "Theirs"));
}

// Reads the first column of the first row. A query that fails or gives no row yields -1, so it
// can't pass for a count of 0. The values are bound by position and must follow the order of the
// question marks.
int rowCount(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// The inspector's attachment list and its tiles in the real container, filled
// by the real task view controller from a real SQLite file.
class TestContainerAttachments : public QObject
{
    Q_OBJECT

private slots:
    // Runs once. The projects and tasks inserted here stay for the whole run, while init() empties
    // only the attachments and the sync log.
    void initTestCase()
    {
        ContainerScene::prepareProcess();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(fill(TestDatabase::master()));
    }

    // Runs before each test and each data row. Attachment rows left from an earlier test would add
    // to the tile count that openList() waits for, and old log rows would spoil the exact counts.
    // Warnings are taken first so that cleanup() judges only what this test caused.
    void init()
    {
        SceneWarnings::take();
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiattachments")));
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
        ContainerOptions options;
        options.windowSize = QSize(1100, 900);
        // The controller is new each time, so the connection below has to be made again as well.
        // deleteRemovesTheAttachment() relies on it to see the shorter list.
        QVERIFY(openControlledContainer(m_controller, m_scene, options));
        // The main controller's answer to a removal: the inspector reads the task again.
        connect(m_controller.get(), &AIActionMapWidget::attachmentsChangedForUID, m_controller.get(),
                &AIActionMapWidget::loadInspectorValues);
    }

    // The container is closed before the warnings are checked, so a warning raised while it is
    // torn down fails the test too.
    void cleanup()
    {
        closeControlledContainer(m_controller, m_scene, m_model);
        SceneWarnings::verifyNone();
    }

    // The grid itself stays visible with no tiles, which is what openList() waits for here. The
    // empty state shows in the label, the hidden strip and an index of -1, meaning no current
    // tile.
    void taskWithoutAttachmentsShowsTheEmptyState()
    {
        QVERIFY(openList(Bare, Project, {}));
        QCOMPARE(tiles().size(), 0);
        QQuickItem *empty = part("noSelectionLabel");
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->property("text").toString(), QStringLiteral("No Attachments"));
        QVERIFY(!part("saveAllStrip")->isVisible());
        QCOMPARE(part("attachmentGrid")->property("currentIndex").toInt(), -1);
    }

    void firstTileIsCurrent_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("deleteShown");
        QTest::newRow("own task") << Bare << Project << true;
        QTest::newRow("read-only share") << ReadOnlyTask << ReadOnlyProject << false;
    }

    void firstTileIsCurrent()
    {
        QFETCH(QString, uid);
        QFETCH(QString, project);
        QFETCH(bool, deleteShown);
        QVERIFY(openList(uid, project, {"https://example.org/a", "https://example.org/b"}));
        const QList<QQuickItem *> shown = tiles();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(part("attachmentGrid")->property("currentIndex").toInt(), 0);
        QVERIFY(part("saveAllStrip")->isVisible());
        QVERIFY(!part("noSelectionLabel")->isVisible());

        // One full-width column; a line above every tile but the first.
        QCOMPARE(shown.at(0)->width(), part("attachmentGrid")->width());
        QCOMPARE(shown.at(1)->y() - shown.at(0)->y(), 64.0);
        QVERIFY(!tilePart(shown.at(0), "attachmentSeparatorLine")->isVisible());
        QVERIFY(tilePart(shown.at(1), "attachmentSeparatorLine")->isVisible());

        // The first tile has its buttons straight after opening, without a click, because the list
        // starts with index 0 as current.
        QVERIFY(tilePart(shown.at(0), "openButton")->isVisible());
        QCOMPARE(tilePart(shown.at(0), "deleteButton")->isVisible(), deleteShown);
        QCOMPARE(tilePart(shown.at(0), "attachmentName")->property("color").value<QColor>(), QColor(Qt::white));
        for (const char *button : {"openButton", "deleteButton"})
            QVERIFY2(!tilePart(shown.at(1), button)->isVisible(), button);
        QCOMPARE(tilePart(shown.at(1), "attachmentName")->property("color").value<QColor>(), QColor(Qt::black));

        // Open stands left of Delete, or at the right edge when Delete is absent.
        QQuickItem *open = tilePart(shown.at(0), "openButton");
        const qreal rightEdge = open->parentItem()->width();
        QCOMPARE(open->width(), 62.0);
        // With a parent 300 wide, Open spans 176 to 238 when Delete is shown and 238 to 300 when
        // it is not.
        QCOMPARE(open->x() + open->width(), rightEdge - (deleteShown ? 62 : 0));
    }

    void clicksChooseTheCurrentTile()
    {
        QVERIFY(openList(Bare, Project, {"https://example.org/a", "https://example.org/b"}));
        QQuickItem *grid = part("attachmentGrid");
        QList<QQuickItem *> shown = tiles();
        QCOMPARE(shown.size(), 2);

        // The point is in the tile's own coordinates, near its left end and about halfway down its
        // 64 pixels, so the click lands away from the buttons at the right.
        click(shown.at(1), QPointF(40, 30));
        QTRY_COMPARE(grid->property("currentIndex").toInt(), 1);
        QVERIFY(tilePart(shown.at(1), "openButton")->isVisible());
        QVERIFY(!tilePart(shown.at(0), "openButton")->isVisible());

        // Below the last tile: none is current, no buttons show.
        click(grid, QPointF(grid->width() / 2, grid->height() - 10));
        // A click in the empty part clears the choice instead of keeping the last index. Two tiles
        // of 64 pixels end at 128 and the click is 10 above the grid's lower edge, so the grid has
        // to be taller than about 138 for the point to miss them.
        QTRY_COMPARE(grid->property("currentIndex").toInt(), -1);
        for (QQuickItem *tile : shown)
            QVERIFY(!tilePart(tile, "openButton")->isVisible());
    }

    void openAsksTheControllerWithTheUID_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Open button") << false;
        QTest::newRow("double-click") << true;
    }

    void openAsksTheControllerWithTheUID()
    {
        QFETCH(bool, doubleClick);
        QVERIFY(openList(Bare, Project, {"https://example.org/a", "https://example.org/b"}));
        // The uids come sorted by link, so index 1 is the row for ".../b", stored as ATT-1. The
        // second tile is used because it is not the current one at the start.
        const QString second = attachmentUIDs(Bare).value(1);
        // The spy has to exist before the mouse events, since it records only signals emitted
        // after its creation.
        QSignalSpy opened(m_controller.get(), &AIActionMapWidget::openViewerForAttachment);
        QQuickItem *tile = tiles().at(1);
        if (doubleClick) {
            const QPoint where = tile->mapToScene(QPointF(40, 30)).toPoint();
            QTest::mouseDClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, where);
        } else {
            // Open is hidden until its tile is current and click() demands a visible item, so the
            // button is waited for before it is pressed. The double-click needs no such step.
            click(tile, QPointF(40, 30));
            QTRY_VERIFY(tilePart(tile, "openButton")->isVisible());
            click(tilePart(tile, "openButton"));
        }
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().constFirst().toString(), second);
    }

    void deleteRemovesTheAttachment()
    {
        QVERIFY(openList(Bare, Project, {"https://example.org/a", "https://example.org/b", "https://example.org/c"}));
        // Holds ATT-0, ATT-1 and ATT-2. Removing the middle one must leave ATT-0 and ATT-2, so a
        // removal that hit the first or last row would show.
        const QStringList before = attachmentUIDs(Bare);
        QCOMPARE(before.size(), 3);
        QQuickItem *grid = part("attachmentGrid");

        // A tile that is not current shows no Delete: a click first reveals it.
        QQuickItem *second = tiles().at(1);
        click(second, QPointF(40, 30));
        QTRY_VERIFY(tilePart(second, "deleteButton")->isVisible());
        click(tilePart(second, "deleteButton"));

        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QTRY_COMPARE(attachmentUIDs(Bare), (QStringList{before.at(0), before.at(2)}));
        QCOMPARE(rowCount(QStringLiteral("select count(*) from aisynclog where tablename='aiattachments' "
                                         "and uid=? and changetype='DELETE'"),
                          {before.at(1)}),
                 1);
        // The list read again: two tiles, the first current.
        QTRY_COMPARE(tiles().size(), 2);
        // The tile with index 1 was current when Delete was pressed, so 0 here shows that the
        // choice starts over after the list is read again.
        QCOMPARE(grid->property("currentIndex").toInt(), 0);
        QTRY_COMPARE(part("extInspectorAttachmentsLabel")->property("text").toString(), QStringLiteral("2 Attachments"));
    }

    void readOnlyTaskKeepsItsAttachments()
    {
        QVERIFY(openList(ReadOnlyTask, ReadOnlyProject, {"https://example.org/theirs"}));
        const QStringList before = attachmentUIDs(ReadOnlyTask);
        QVERIFY(!tilePart(tiles().at(0), "deleteButton")->isVisible());
        // Even a call that reaches the controller removes nothing.
        m_controller->removeAttachment(before.constFirst());
        QCOMPARE(attachmentUIDs(ReadOnlyTask), before);
        // Counts every log row, not just deletions. init() emptied the table, so 0 means that
        // neither showing the task nor the refused removal logged anything.
        QCOMPARE(rowCount(QStringLiteral("select count(*) from aisynclog")), 0);
    }

    void linkLineIsShortened_data()
    {
        // The shared rows have to supply the columns "link" and "shown", which the test fetches by
        // name.
        AttachmentTiles::addShortLinkRows();
    }

    void linkLineIsShortened()
    {
        QFETCH(QString, link);
        QFETCH(QString, shown);
        QVERIFY(openList(Bare, Project, {link}));
        QCOMPARE(tilePart(tiles().at(0), "urlSegment")->property("text").toString(), shown);
    }

    void linksShowAsPlainText()
    {
        const QString markup = QStringLiteral("<b>ab</b><img src=\"file:///nowhere.png\">");
        QVERIFY(openList(Bare, Project, {markup}));
        QQuickItem *line = tilePart(tiles().at(0), "urlSegment");
        QCOMPARE(line->property("text").toString(), markup);
        // Shown as typed: every character takes room, none is read as markup.
        const QFontMetricsF metrics(line->property("font").value<QFont>());
        // Read as markup, only "ab" and an image that can't be loaded would be left, about as wide
        // as "ab" alone. Shown literally, all 40 characters count, well over three times that. The
        // implicit width is the natural width of the text, not the room the tile gives it.
        QVERIFY(line->property("implicitWidth").toReal() > 3 * metrics.horizontalAdvance(QStringLiteral("ab")));
    }

    void toolTipShowsTheWholeLinkWhenEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("off, as the list has it") << false;
        QTest::newRow("on") << true;
    }

    void toolTipShowsTheWholeLinkWhenEnabled()
    {
        QFETCH(bool, enabled);
        const QString link = QStringLiteral("https://example.org/plans/q3.pdf");
        QVERIFY(openList(Bare, Project, {link}));
        QQuickItem *tile = tiles().at(0);
        QQuickItem *toolTip = tilePart(tile, "urlToolTip");
        // Tool tips are off by default in this list, so the property is checked first and then set
        // for the data row.
        QVERIFY(!tile->property("toolTipEnabled").toBool());
        tile->setProperty("toolTipEnabled", enabled);

        QTest::mouseMove(m_scene->window, tile->mapToScene(QPointF(40, 30)).toPoint());
        QTRY_COMPARE(toolTip->isVisible(), enabled);
        // The text is read from the tool tip's first child item, so that child has to stay first.
        // It holds the whole link in both data rows, whether or not the tool tip shows.
        QCOMPARE(toolTip->childItems().at(0)->property("text").toString(), link);
        // Leaving the tile always hides it.
        QTest::mouseMove(m_scene->window, part("extInspectorAttachmentsLabel")->mapToScene(QPointF(2, 2)).toPoint());
        QTRY_VERIFY(!toolTip->isVisible());
    }

private:
    // Shows the task in the inspector with these links stored, and opens its list.
    bool openList(const QString &uid, const QString &project, const QStringList &links)
    {
        // The index makes the uid, so the first link becomes ATT-0 and the second ATT-1. The rows
        // go in before the task is shown because the inspector reads them then.
        for (int i = 0; i < links.size(); ++i) {
            if (!TaskFixture::exec(TestDatabase::master(),
                                   QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) "
                                                  "values (?, ?, ?, 'URL')"),
                                   {QStringLiteral("ATT-%1").arg(i), uid, links.at(i)}))
                return false;
        }
        // The view is opened on the project, and the task is then shown within it.
        ViewCase view;
        view.uid = project;
        if (!showTaskInInspector(*m_controller, *m_scene, m_model, view, uid))
            return false;
        click(part("extInspectorAttachmentPicker"));
        // A visible grid may not have its tiles yet, so the count has to match too. After 5
        // seconds without a match the result is false, which the callers check with QVERIFY.
        return QTest::qWaitFor([&] { return part("attachmentGrid")->isVisible() && tiles().size() == links.size(); },
                               5000);
    }

    // Searches anew on each call, as init() replaces the scene for every test. The result is null
    // when the scene has no inspector.
    QQuickItem *part(const char *name) const
    {
        QQuickItem *inspector = m_scene->item("mapExtInspector");
        return inspector ? descendantNamed(inspector, QString::fromLatin1(name)) : nullptr;
    }

    static QQuickItem *tilePart(QQuickItem *tile, const char *name)
    {
        return descendantNamed(tile, QString::fromLatin1(name));
    }

    // The tests index this list from top to bottom. Ask for it again after the list is reloaded,
    // as deleteRemovesTheAttachment() does, because earlier pointers may belong to tiles that are
    // gone.
    QList<QQuickItem *> tiles() const { return AttachmentTiles::of(part("attachmentGrid")); }

    // Takes a point in the item's own coordinates and maps it to the scene, which the window's
    // mouse events use. A negative x stands for the centre, so a button of 62 by 30 is clicked at
    // (31, 15).
    void click(QQuickItem *item, QPointF at = QPointF(-1, -1))
    {
        QVERIFY(item && item->isVisible());
        if (at.x() < 0)
            at = QPointF(item->width() / 2, item->height() / 2);
        QTest::mouseClick(m_scene->window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(at).toPoint());
    }

    // Sorting by link makes the order independent of how the rows were stored. A failed query
    // gives an empty list, the same as a task without attachments.
    static QStringList attachmentUIDs(const QString &taskUID)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select uid from aiattachments where itemuid=? order by link"));
        query.addBindValue(taskUID);
        QStringList uids;
        if (query.exec()) {
            while (query.next())
                uids << query.value(0).toString();
        }
        return uids;
    }

    // Filled by init() and handed back in cleanup(). Whatever is still held at destruction goes
    // from the bottom up: model, scene, controller.
    std::unique_ptr<AIActionMapWidget> m_controller;
    std::unique_ptr<ContainerScene> m_scene;
    std::unique_ptr<ActionModel> m_model;
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below, after the full class definition.
QUORVANE_TEST_MAIN(TestContainerAttachments)

#include "tst_containerattachments.moc"
