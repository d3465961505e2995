/*
 * Runs the context picker over a ContextModel on a new SQLite database and compares its rows, link
 * records and change log. init builds a tree of contexts eight levels deep beside a lone one, and
 * each test puts a model into a ComponentHost before loading the scene that reads it. Rows are
 * found by the id of their delegate, and clicks go to their centres in window coordinates. The
 * database closes in cleanup, after the test's own model and scene are gone.
 */
#include "componenthost.h"
#include "contextmodel.h"
#include "libraryfixture.h"
#include "testenvironment.h"

#include <QSignalSpy>

using namespace LibraryFixture;

namespace {
// The delegate rows of the picker, top to bottom.
QList<QQuickItem *> rowsOf(QQuickItem *picker)
{
    // Items are recognised by their QML id, which nameForObject gives within the context they were
    // created in. The order of the item tree need not be the order on screen, so the rows are
    // sorted by y.
    QList<QQuickItem *> rows;
    for (QQuickItem *item : descendantItems(picker)) {
        QQmlContext *context = qmlContext(item);
        if (context && context->nameForObject(item) == QLatin1String("wrapper"))
            rows << item;
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

// mouseClick expects window coordinates, hence mapToScene. An item 300 by 20 placed at 0, 40 gives
// the point 150, 50.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
} // namespace

// The context picker list over a real database: rows, indentation, markers,
// and clicks that write the task's links with their change-log rows.
class TestAddressBookPicker : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addContext("home", "Home"));
        QVERIFY(addContext("work", "Work"));
        // From here on each context hangs under the one before it, which puts Level 6 at depth 6
        // and Level 7 at depth 7.
        QVERIFY(addContext("office", "Office", "work"));
        QVERIFY(addContext("desk", "Desk", "office"));
        QVERIFY(addContext("l3", "Level 3", "desk"));
        QVERIFY(addContext("l4", "Level 4", "l3"));
        QVERIFY(addContext("l5", "Level 5", "l4"));
        QVERIFY(addContext("l6", "Level 6", "l5"));
        QVERIFY(addContext("l7", "Level 7", "l6"));
        // One value is stored as text and the other as a number; Work keeps what addContext gave
        // it. The marker check relies on these three cases.
        QVERIFY(run("update aicontexts set viewsettings=? where uid='home'", {QStringLiteral("3")}));
        QVERIFY(run("update aicontexts set viewsettings=? where uid='office'", {9}));
    }
    void cleanup()
    {
        TestDatabase::closeMaster();
    }

    void rowsAreIndentedByDepth()
    {
        // Declared before the host, so it is destroyed after it and outlives the scene that points
        // to it.
        ContextModel model(TestDatabase::master(), "task", QString());
        ComponentHost host;
        host.setContextObject(QStringLiteral("contextModel"), &model);
        QVERIFY(host.load("Window { width: 300; height: 400\n"
                          "XAQMLAddressBookPicker { objectName: \"picker\"; anchors.fill: parent } }"));
        const QList<QQuickItem *> rows = rowsOf(host.item("picker"));
        QStringList names;
        QList<int> cells;
        QStringList markers;
        for (QQuickItem *row : rows) {
            names << ComponentHost::part(row, "nameTextElement")->property("text").toString();
            cells << int(ComponentHost::part(row, "nodeOpenElement")->x());
            QQuickItem *marker = ComponentHost::part(row, "menu_item_colormarker_");
            markers << (marker->isVisible() ? marker->property("color").value<QColor>().name(QColor::HexArgb)
                                            : QStringLiteral("-"));
        }
        QCOMPARE(names, QStringList({"Home", "Work", "Office", "Desk", "Level 3", "Level 4", "Level 5", "Level 6",
                                     "Level 7"}));
        // Deeper than six levels is indented like six.
        QCOMPARE(cells, QList<int>({8, 8, 18, 28, 38, 48, 58, 68, 68}));
        // Home has a coloured marker and Work a hidden one, while Office's marker is visible but
        // fully transparent.
        QCOMPARE(markers.mid(0, 3), QStringList({"#ffaf7129", "-", "#00000000"}));
        QQuickItem *picture = ComponentHost::part(rows.first(), "triangleOpenImage");
        // Status 1 is Image.Ready; the retry allows for a picture that is still loading.
        QTRY_COMPARE(picture->property("status").toInt(), 1); // the check box picture is in the resources
    }

    void clicksToggleTheLink()
    {
        ContextModel model(TestDatabase::master(), "task", QString());
        ComponentHost host;
        host.setContextObject(QStringLiteral("contextModel"), &model);
        QQuickWindow *window = host.load("Window { width: 300; height: 400\n"
                                         "XAQMLAddressBookPicker { objectName: \"picker\"; anchors.fill: parent } }");
        QVERIFY(window);
        QQuickItem *picker = host.item("picker");
        // The signal is named as text because it belongs to a QML component and has no C++ member
        // to point to.
        QSignalSpy selections(picker, SIGNAL(entrySelectionChanged(QString)));
        QQuickItem *work = rowsOf(picker).at(1);
        QQuickItem *picture = ComponentHost::part(work, "triangleOpenImage");
        QVERIFY(picture->property("source").toString().contains("Unchecked"));

        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(work));
        // The flag filter leaves out links marked as deleted, so this finds the one live link the
        // click has made.
        const QStringList links = column("select uid from aiitemcontext where itemuid='task' and contextuid='work' "
                                         "and (deleted_flag=0 or deleted_flag is null)");
        QCOMPARE(links.size(), 1);
        QCOMPARE(changeLog(), QStringList({"INSERT aiitemcontext " + links.first()}));
        QCOMPARE(selections.count(), 1);
        QCOMPARE(selections.first().first().toString(), QStringLiteral("work"));
        QVERIFY(picture->property("source").toString().contains("WhiteChecked16px"));

        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(rowsOf(picker).at(1)));
        // The helper returns the selected value, here the flag itself. The second click marks the
        // same link as deleted and keeps its row, so the log gains an UPDATE.
        QCOMPARE(countRows("select deleted_flag from aiitemcontext where uid=?", {links.first()}), 1);
        QCOMPARE(changeLog(), QStringList({"INSERT aiitemcontext " + links.first(),
                                           "UPDATE aiitemcontext " + links.first()}));
        QCOMPARE(selections.count(), 2);
        QCOMPARE(selections.last().first().toString(), QStringLiteral("work"));
    }

    void readOnlyItemIsNotWritten()
    {
        ContextModel model(TestDatabase::master(), "task", QString());
        ComponentHost host;
        host.setContextObject(QStringLiteral("contextModel"), &model);
        QQuickWindow *window = host.load("Window { width: 300; height: 400\n"
                                         "XAQMLAddressBookPicker { objectName: \"picker\"; anchors.fill: parent; "
                                         "enabled: false } }");
        QVERIFY(window);
        QQuickItem *picker = host.item("picker");
        QSignalSpy selections(picker, SIGNAL(entrySelectionChanged(QString)));
        // A disabled item gets no mouse events, so the click must leave the links, the log and the
        // signal count untouched.
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(rowsOf(picker).at(0)));
        QCOMPARE(countRows("select count(*) from aiitemcontext"), 0);
        QVERIFY(changeLog().isEmpty());
        QCOMPARE(selections.count(), 0);
    }

    void searchTextIsLiteral_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");
        // Each search holds a character with a meaning in SQL: the quote ends a string, while %
        // and _ are wildcards in LIKE.
        QTest::newRow("quote") << "O'B" << QStringList({"O'Brien"});
        QTest::newRow("percent") << "50%" << QStringList({"50% off"});
        QTest::newRow("underscore") << "a_b" << QStringList({"a_b"});
    }
    void searchTextIsLiteral()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        QVERIFY(addContext("obrien", "O'Brien"));
        QVERIFY(addContext("fifty", "50% off"));
        // A decoy: with % as a wildcard, "50%" would find this name too. In the same way "a_b"
        // would find "axb".
        QVERIFY(addContext("five", "500 items"));
        QVERIFY(addContext("ab", "a_b"));
        QVERIFY(addContext("axb", "axb"));
        ContextModel model(TestDatabase::master(), "task", QString(), nullptr, false, search);
        ComponentHost host;
        host.setContextObject(QStringLiteral("contextModel"), &model);
        QVERIFY(host.load("Window { width: 300; height: 400\n"
                          "XAQMLAddressBookPicker { objectName: \"picker\"; anchors.fill: parent } }"));
        QStringList shown;
        for (QQuickItem *row : rowsOf(host.item("picker")))
            shown << ComponentHost::part(row, "nameTextElement")->property("text").toString();
        // Comparing the full list also shows that the contexts from init are filtered out.
        QCOMPARE(shown, names);
    }
};

QUORVANE_TEST_MAIN(TestAddressBookPicker)
#include "tst_addressbookpicker.moc"
