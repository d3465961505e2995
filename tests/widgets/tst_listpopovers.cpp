// The list pop-over windows and the start-here card's window with their
// real forms, on an X server of their own with a window manager: rows are
// clicked and the windows left through the X server, as a user does.
#include "ailistpopovers.h"
#include "aistarthereinspector.h"
#include "sceneitems.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xinput.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QTextOption>
#include <QRasterWindow>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
using WindowFactory = std::function<AIListPickerPopOver *(QObject *globals)>;

// Wraps a window class's constructor in a plain function value, so that one test data column can
// hold windows of different classes. Each call makes a new window with no other owner, so the
// caller must delete it.
template<class Window>
WindowFactory factory()
{
    return [](QObject *globals) { return new Window(globals); };
}

// Four distinct texts, so that a text names exactly one index: row 2 is Gamma, whether a signal
// reports the number or the text.
const QStringList FourEntries{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"),
                              QStringLiteral("Delta")};

// The environment belongs to the whole process, so a scale set here outlasts the test that set it
// until cleanup() puts 1 back. Tests that need another scale set it before they construct their
// window.
void setScale(int s)
{
    qputenv("QUORVANE_PIXEL_SCALE", QByteArray::number(s));
}

// Gives null after a warning when the form has no item of that name; callers that go on to use the
// item check for it where a missing one should be a plain test failure.
QQuickItem *formItem(QQuickView &window, const char *name)
{
    QQuickItem *item = descendantNamed(window.rootObject(), QString::fromLatin1(name));
    if (!item)
        qWarning("no form item %s", name);
    return item;
}

// Walks the item tree depth first and takes rows by the start of their class name, because the QML
// engine adds a suffix of its own to the names of types written in QML. A row that is found is not
// searched further.
void collectRows(QQuickItem *below, QList<QQuickItem *> &rows)
{
    for (QQuickItem *child : below->childItems()) {
        if (QByteArray(child->metaObject()->className()).startsWith("MapExtScopeBarButton"))
            rows << child;
        else
            collectRows(child, rows);
    }
}

// The list's rows, top to bottom.
QList<QQuickItem *> rowsOf(QQuickView &window)
{
    QList<QQuickItem *> rows;
    collectRows(window.rootObject(), rows);
    // childItems() follows the order of stacking, not of position, so the rows are sorted by y.
    // That y is relative to a row's parent, so the order holds among rows that share one.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

// Sees only the rows that exist at the moment. With FourEntries that is the whole list; in a long
// list a marked row out of view could be missing from the result.
QStringList markedRows(QQuickView &window)
{
    QStringList marked;
    for (QQuickItem *row : rowsOf(window))
        if (row->property("selected").toBool())
            marked << row->property("text").toString();
    return marked;
}

// The part of the scroll view in which the content shows. Its size against that of the view tells
// whether a scroll bar takes up room.
QQuickItem *viewport(QQuickView &window)
{
    QQuickItem *view = formItem(window, "themeGridScrollView");
    return view ? view->property("viewport").value<QQuickItem *>() : nullptr;
}

QQuickItem *scrolledList(QQuickView &window)
{
    QQuickItem *view = formItem(window, "themeGridScrollView");
    return view ? view->property("flickableItem").value<QQuickItem *>() : nullptr;
}

// Scrolls the list so that its row at the index comes to its top (or as
// near as the list's end allows), as the wheel would, and returns that row.
QQuickItem *scrollTo(QQuickView &window, int index)
{
    QQuickItem *list = scrolledList(window);
    if (!list)
        return nullptr;
    // Row height in real pixels: 24 at scale 1, 48 at scale 2.
    const qreal rowHeight = 24 * window.rootObject()->property("pixelScaleFactor").toReal();
    const qreal last = list->property("contentHeight").toReal() - list->height();
    // Bounds the position to what the list can show. For 500 rows at scale 1 the content is 12000
    // high and row 499 starts at 11976, beyond the last position of 12000 less the list's height,
    // so the list stops at that one. Content shorter than the list would make that last position
    // negative, hence the inner qMax, which keeps it at 0.
    list->setProperty("contentY", qBound(qreal(0), index * rowHeight, qMax(qreal(0), last)));
    // The row is found by its text, since the position of an item among the existing rows is not
    // its index once the list is scrolled. The texts must therefore differ.
    const QString text = window.rootContext()->contextProperty(QStringLiteral("qtScopeModel")).toStringList().value(index);
    QQuickItem *row = nullptr;
    const auto rowShown = [&] {
        for (QQuickItem *shown : rowsOf(window))
            if (shown->property("text").toString() == text && shown->isVisible())
                row = shown;
        return row != nullptr;
    };
    // The view may create the row only after events have been handled, so the search is repeated
    // until the row shows or the wait times out, which gives null.
    return QTest::qWaitFor(rowShown) ? row : nullptr;
}

QRectF rectIn(QQuickItem *item, QQuickItem *root)
{
    // Maps the item's own rectangle through all parents between, so nested items can be compared
    // in one coordinate system.
    return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
}

QPoint screenCentre(QQuickItem *item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Read as text, so the number 0 and the text "0" give the same result.
QString focusValue(QQuickView &window)
{
    return window.rootContext()->contextProperty(QStringLiteral("qtWindowGotFocus")).toString();
}
} // namespace

// Lets a QVariant hold the factory, which addColumn and QFETCH need. The macro specialises a
// template of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowFactory)

class TestListPopOvers : public QObject
{
    Q_OBJECT

private:
    // Sends the clicks through the X server; after a click that returns false, error() supplies
    // the text of the failure message.
    XInput m_input;
    // Handed to every window as its globals object. As a member it outlives the windows, which are
    // local to the test functions.
    XAGlobalsHandler m_globals;

    // Shown beside the main window's stand-in, the keyboard with it.
    void showAndWait(AIPickerPopOver &window)
    {
        // A failed check in here leaves only this helper, not the test that called it; the test is
        // still marked as failed. The last check also covers a window shown for a second time,
        // whose focus value was "0" after it lost the keyboard.
        window.setGeometry(QRect(QPoint(300, 200), window.popOverSize()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.isActive());
        QCOMPARE(focusValue(window), QStringLiteral("1"));
    }

    void clickRow(AIPickerPopOver &window, int row)
    {
        // The row counts among the rows that exist, top to bottom. This matches the list's index
        // only while the list stands at its start; for rows further down the tests use scrollTo()
        // and click().
        const QList<QQuickItem *> rows = rowsOf(window);
        QVERIFY(row < rows.size());
        click(rows.at(row));
    }

    void click(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY2(m_input.click(screenCentre(item)), qPrintable(m_input.error()));
    }

private slots:
    void initTestCase()
    {
        // Installed before any form is loaded, so that warnings from loading count too when
        // cleanup() checks for them.
        SceneWarnings::install();
        registerTaskViewSceneTypes();
    }

    // Qt Test runs this after every test function and every data row, also after a failed one, so
    // no scale leaks into the next.
    void cleanup()
    {
        setScale(1);
        SceneWarnings::verifyNone();
    }

    void clickedRowIsReportedAndHides_data()
    {
        QTest::addColumn<WindowFactory>("make");
        // The signals differ in name and argument type, so they are kept as the strings that
        // SIGNAL() makes, from which a QSignalSpy can be built for any of the classes.
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("row");
        // A QVariant because two of the windows report the row's index and the other two its text:
        // row 2 is reported as 2 or as Gamma.
        QTest::addColumn<QVariant>("reported");
        const QByteArray scope = SIGNAL(scopeSelectionChanged(int));
        const QByteArray order = SIGNAL(sortOrderSelectionChanged(int));
        const QByteArray family = SIGNAL(fontFamilySelectionChanged(QString));
        const QByteArray size = SIGNAL(fontSizeSelectionChanged(QString));
        QTest::newRow("scope, third row") << factory<AIScopeInspector>() << scope << 2 << QVariant(2);
        QTest::newRow("scope, first row") << factory<AIScopeInspector>() << scope << 0 << QVariant(0);
        QTest::newRow("sort order, third row") << factory<AISortOrderInspector>() << order << 2 << QVariant(2);
        QTest::newRow("sort order, last row") << factory<AISortOrderInspector>() << order << 3 << QVariant(3);
        QTest::newRow("family, third row") << factory<AIFontPickerInspector>() << family << 2
                                           << QVariant(QStringLiteral("Gamma"));
        QTest::newRow("size, third row") << factory<AIFontSizePickerInspector>() << size << 2
                                         << QVariant(QStringLiteral("Gamma"));
    }

    void clickedRowIsReportedAndHides()
    {
        QFETCH(WindowFactory, make);
        QFETCH(QByteArray, signal);
        QFETCH(int, row);
        QFETCH(QVariant, reported);
        std::unique_ptr<AIListPickerPopOver> window(make(&m_globals));
        window->setEntries(FourEntries);
        QSignalSpy picked(window.get(), signal.constData());
        showAndWait(*window);
        QCOMPARE(rowsOf(*window).size(), 4);
        // The controller hears of the choice before the window goes.
        bool reportedBeforeHiding = false;
        // Connected only after the window is shown, so the first change of visibility it sees is
        // the hiding. At that moment it notes whether the spy already holds the signal; a window
        // that hid first and reported afterwards would leave the flag false.
        const QMetaObject::Connection watch = QObject::connect(
            window.get(), &QWindow::visibleChanged, [&] { reportedBeforeHiding = !picked.isEmpty(); });
        clickRow(*window, row);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0), reported);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(reportedBeforeHiding);
        // The lambda refers to locals that are destroyed before the window is, so it must not be
        // called by a change of visibility during the window's destruction.
        QObject::disconnect(watch);
    }

    void indexOutsideTheListDoesNothing_data()
    {
        QTest::addColumn<int>("index");
        // Valid indexes for four entries are 0 to 3, so 4 is the first one past the end.
        QTest::newRow("the list's size") << 4;
        QTest::newRow("negative") << -1;
        QTest::newRow("far out") << 1000;
    }

    void indexOutsideTheListDoesNothing()
    {
        QFETCH(int, index);
        // The slots are called directly, because no click on a real row could deliver such an
        // index. The slot differs from class to class, so it comes in as a function, while the
        // window is taken by its base class. Each window is checked before the next one is shown
        // and takes the keyboard.
        const auto staysOpen = [this](AIListPickerPopOver &window, QSignalSpy &picked,
                                      const std::function<void()> &choose) {
            window.setEntries(FourEntries);
            showAndWait(window);
            choose();
            QCOMPARE(picked.size(), 0);
            QVERIFY(window.isVisible());
        };
        AIScopeInspector scopes(&m_globals);
        QSignalSpy scope(&scopes, &AIScopeInspector::scopeSelectionChanged);
        staysOpen(scopes, scope, [&] { scopes.scopeSelected(index); });
        AISortOrderInspector orders(&m_globals);
        QSignalSpy order(&orders, &AISortOrderInspector::sortOrderSelectionChanged);
        staysOpen(orders, order, [&] { orders.sortOrderSelected(index); });
        AIFontPickerInspector families(&m_globals);
        QSignalSpy family(&families, &AIFontPickerInspector::fontFamilySelectionChanged);
        staysOpen(families, family, [&] { families.itemSelected(index); });
        AIFontSizePickerInspector sizes(&m_globals);
        QSignalSpy size(&sizes, &AIFontSizePickerInspector::fontSizeSelectionChanged);
        staysOpen(sizes, size, [&] { sizes.itemSelected(index); });
    }

    // The user turns to another window: the pop-over goes.
    void losingTheFocusHides()
    {
        QRasterWindow mainWindow;
        mainWindow.setGeometry(40, 40, 900, 700);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        AIScopeInspector window(&m_globals);
        window.setEntries(FourEntries);
        QSignalSpy picked(&window, &AIScopeInspector::scopeSelectionChanged);
        showAndWait(window);
        // Focus "1" keeps it: it stays while it has the keyboard.
        QTest::qWait(200);
        QVERIFY(window.isVisible());
        // The point is given in the main window's coordinates and mapped from there, so it holds
        // wherever the window manager put the window. It has to lie clear of the pop-over, which
        // is placed at 300, 200 on the screen; from 40, 40 it comes to 740, 640.
        QVERIFY2(m_input.click(mainWindow.mapToGlobal(QPoint(700, 600))), qPrintable(m_input.error()));
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(focusValue(window), QStringLiteral("0"));
        // Leaving the window is not a choice, so nothing may have been reported.
        QCOMPARE(picked.size(), 0);

        // Shown again it starts with the focus and takes a choice.
        showAndWait(window);
        clickRow(window, 1);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 1);
    }

    void focusValuesTheFormHidesOn_data()
    {
        // Holds both texts and a number, as the form has to treat the text "0" and the number 0
        // alike. An empty text must not count as 0.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("hides");
        QTest::newRow("text 0") << QVariant(QStringLiteral("0")) << true;
        QTest::newRow("number 0, as a window presets it") << QVariant(0) << true;
        QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
    }

    void focusValuesTheFormHidesOn()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, hides);
        AIFontSizePickerInspector window(&m_globals);
        showAndWait(window);
        // Set only after showAndWait(), which expects "1". The window keeps the real keyboard
        // focus here, so the value alone decides whether it hides.
        window.rootContext()->setContextProperty(QStringLiteral("qtWindowGotFocus"), value);
        // A fixed wait, because in the rows that do not hide there is no change to wait for.
        QTest::qWait(50);
        QCOMPARE(window.isVisible(), !hides);
    }

    void sortOrderMarksOneRow()
    {
        AISortOrderInspector window(&m_globals);
        window.setEntries(FourEntries);
        // Before any choice the first order shows current.
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Alpha")});
        // Preset before the window is shown; the mark must be on Beta when it opens and must have
        // left Alpha.
        window.setSelectedSortOrder(1);
        showAndWait(window);
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Beta")});
        clickRow(window, 3);
        QTRY_VERIFY(!window.isVisible());
        // The scene stays loaded while the window is hidden, so the marks can still be read and
        // moved.
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Delta")});
        // The controller's next preset moves the mark again.
        window.setSelectedSortOrder(2);
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Gamma")});
    }

    // The other lists keep no current value: no row shows marked at
    // opening, and a click marks only its own row.
    void otherListsMarkOnlyTheClickedRow()
    {
        AIScopeInspector window(&m_globals);
        window.setEntries(FourEntries);
        showAndWait(window);
        QCOMPARE(markedRows(window), QStringList());
        clickRow(window, 2);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Gamma")});
        // The same window is opened again: the second click must take the mark from Gamma, not add
        // a second one. What is marked between the two clicks is not checked.
        showAndWait(window);
        clickRow(window, 0);
        QTRY_VERIFY(!window.isVisible());
        QCOMPARE(markedRows(window), QStringList{QStringLiteral("Alpha")});
    }

    void handleInsets_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("handle");
        QTest::addColumn<int>("direction");
        // The inset's margins at scale 1: left, top, right, bottom.
        QTest::addColumn<QVector<int>>("inset");
        // Eight rows for each scale, sixteen in all. With a handle exactly one margin is reserved,
        // 16 for directions 3 and 4 and 8 for 1 and 2; without one the direction must make no
        // difference.
        for (int s : {1, 2}) {
            const QByteArray at = " at f" + QByteArray::number(s);
            QTest::newRow("handle on the left side" + at) << s << true << 3 << QVector<int>{0, 0, 16, 0};
            QTest::newRow("handle on the right side" + at) << s << true << 4 << QVector<int>{16, 0, 0, 0};
            QTest::newRow("handle on top" + at) << s << true << 1 << QVector<int>{0, 8, 0, 0};
            QTest::newRow("handle at the bottom" + at) << s << true << 2 << QVector<int>{0, 0, 0, 8};
            for (int d : {1, 2, 3, 4})
                QTest::newRow("no handle, direction " + QByteArray::number(d) + at)
                    << s << false << d << QVector<int>{0, 0, 0, 0};
        }
    }

    void handleInsets()
    {
        QFETCH(int, scale);
        QFETCH(bool, handle);
        QFETCH(int, direction);
        QFETCH(QVector<int>, inset);
        setScale(scale);
        AIFontPickerInspector window(&m_globals);
        // Handle, direction and entries are all set before showAndWait(), which asks the window
        // for its size and uses it as the geometry.
        window.setShowHandle(handle);
        window.setPickerDirection(direction);
        window.setEntries(FourEntries);
        showAndWait(window);
        QQuickItem *root = window.rootObject();
        QQuickItem *card = formItem(window, "listCard");
        QQuickItem *view = formItem(window, "themeGridScrollView");
        QVERIFY(card && view);
        const int f = scale;
        // Inside the inset, the card keeps 1 on the left and 2 elsewhere.
        const QRectF expectedCard = QRectF(QPointF(0, 0), QSizeF(root->width(), root->height()))
                                        .adjusted((inset[0] + 1) * f, (inset[1] + 2) * f, -(inset[2] + 2) * f,
                                                  -(inset[3] + 2) * f);
        QCOMPARE(rectIn(card, root), expectedCard);
        // The view lies 4 inside the card on every side, times the scale. In the example above its
        // edges are 10, 12, -44 and -12 from those of the root.
        QCOMPARE(rectIn(view, root), expectedCard.adjusted(4 * f, 4 * f, -4 * f, -4 * f));
        const QList<QQuickItem *> rows = rowsOf(window);
        QCOMPARE(rows.size(), 4);
        // The rows take the form's scale: their text grows with them.
        for (QQuickItem *row : rows) {
            QCOMPARE(row->height(), qreal(24 * f));
            QCOMPARE(row->property("pixelScaleFactor").toReal(), qreal(f));
            // Equal widths of row, view and viewport mean that four rows bring up no vertical bar
            // that takes room from them.
            QCOMPARE(row->width(), view->width());
            QCOMPARE(row->width(), viewport(window)->width());
        }
    }

    void sizesOfTheLists_data()
    {
        QTest::addColumn<int>("count");
        // The edge cases are a list with nothing to click, one whose only row is both first and
        // last, and one far longer than the view.
        QTest::newRow("empty") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("500") << 500;
    }

    void sizesOfTheLists()
    {
        QFETCH(int, count);
        AIScopeInspector window(&m_globals);
        QStringList entries;
        for (int i = 0; i < count; ++i)
            entries << QStringLiteral("Scope %1").arg(i);
        window.setEntries(entries);
        QSignalSpy picked(&window, &AIScopeInspector::scopeSelectionChanged);
        showAndWait(window);
        QQuickItem *list = scrolledList(window);
        QVERIFY(list);
        QCOMPARE(list->property("count").toInt(), count);
        // This test leaves the scale at 1, so each row adds 24: 0, 24 and 12000 for the three
        // counts. The height covers rows that have not been made.
        QCOMPARE(list->property("contentHeight").toReal(), qreal(24 * count));
        QQuickItem *card = formItem(window, "listCard");
        if (count == 0) {
            // A white card and nothing to click.
            QCOMPARE(rowsOf(window).size(), 0);
            QVERIFY2(m_input.click(screenCentre(card)), qPrintable(m_input.error()));
            // Gives a wrongly reported choice time to arrive, since the click comes in through the
            // X server and not by a direct call.
            QTest::qWait(100);
            QCOMPARE(picked.size(), 0);
            QVERIFY(window.isVisible());
            return;
        }
        // Rows are made for what the list shows, not for all of it: the
        // rows in view and, made while the program is idle, those of the
        // view's cache buffer on either side.
        // How soon the buffer's rows come depends on the machine's load;
        // once they are made the list holds no more.
        const qreal rowHeight = 24 * window.rootObject()->property("pixelScaleFactor").toReal();
        const int cacheBuffer = list->property("cacheBuffer").toInt();
        // At the list's start only the buffer below counts, as there is nothing above. With a list
        // 240 high and a buffer of 320, for instance, it is 560 / 24, rounded up to 24 rows. This
        // check sets the upper limit at once; the next waits until the number is reached.
        QVERIFY(rowsOf(window).size() <= qMin(count, qCeil((list->height() + cacheBuffer) / rowHeight)));
        QTRY_COMPARE(rowsOf(window).size(), qMin(count, qCeil((list->height() + cacheBuffer) / rowHeight)));
        // The single row is the exception: there, the rows made are the whole list.
        QVERIFY(rowsOf(window).size() < count || count == 1);
        // The last row, scrolled into view, is reported with its index.
        QQuickItem *last = scrollTo(window, count - 1);
        QVERIFY(last);
        // The row can exist before it has reached its final place, so the check is repeated until
        // its lower edge is inside the viewport and a click at its centre can hit it.
        QTRY_VERIFY(rectIn(last, viewport(window)).bottom() <= viewport(window)->height());
        // The rows fit beside the long list's vertical bar: no horizontal
        // bar takes room from the view.
        QCOMPARE(last->width(), viewport(window)->width());
        QCOMPARE(viewport(window)->height(), formItem(window, "themeGridScrollView")->height());
        click(last);
        QTRY_COMPARE(picked.size(), 1);
        // For 500 entries this is 499, which shows that the row reports its place in the whole
        // list and not among the rows that exist.
        QCOMPARE(picked.at(0).at(0).toInt(), count - 1);
    }

    void familiesAreTheInstalledOnes()
    {
        AIFontPickerInspector window(&m_globals);
        QSignalSpy picked(&window, &AIFontPickerInspector::fontFamilySelectionChanged);
        // The window fills its own list: setEntries() is not called here. The index serves only to
        // scroll to the family, so a missing font is reported before anything is shown.
        const int openSans = window.entries().indexOf(QStringLiteral("Open Sans"));
        QVERIFY2(openSans >= 0, "Open Sans is not among the families");
        // Compares the order as well as the names.
        QCOMPARE(window.entries(), QFontDatabase().families());
        showAndWait(window);
        QCOMPARE(scrolledList(window)->property("count").toInt(), window.entries().size());
        // The family can be far down the list, where its row does not exist yet, so clickRow()
        // would not do.
        QQuickItem *row = scrollTo(window, openSans);
        QVERIFY(row);
        QCOMPARE(row->property("text").toString(), QStringLiteral("Open Sans"));
        click(row);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("Open Sans"));
        QTRY_VERIFY(!window.isVisible());
    }

    void sizesAreDefaultAndTheNoteSizes()
    {
        AIFontSizePickerInspector window(&m_globals);
        const QStringList sizes = window.entries();
        QCOMPARE(sizes.size(), 27);
        QCOMPARE(sizes.first(), QStringLiteral("Default"));
        // Default is at index 0, so the numbers start at 1. Indexes 19 to 26 hold the eight
        // largest; those from 4 to 18 are covered only by the total of 27.
        QCOMPARE(sizes.mid(1, 3), (QStringList{"8", "9", "10"}));
        QCOMPARE(sizes.mid(19), (QStringList{"26", "28", "30", "32", "38", "42", "48", "52"}));
        QSignalSpy picked(&window, &AIFontSizePickerInspector::fontSizeSelectionChanged);
        showAndWait(window);
        clickRow(window, 0);
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("Default"));
    }

    void startHereCard_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("f 1") << 1;
        QTest::newRow("f 2") << 2;
    }

    void startHereCard()
    {
        QFETCH(int, scale);
        setScale(scale);
        AIStartHereInspector window(&m_globals);
        QSignalSpy more(&window, &AIStartHereInspector::showMoreOptions);
        QVERIFY(window.hasForm());
        QCOMPARE(window.popOverSize(), QSize(250, 180) * scale);
        window.setGeometry(QRect(QPoint(300, 200), window.popOverSize()));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Unlike showAndWait(), this asks for the focus explicitly and does not look at the form's
        // focus value.
        window.setFocus();
        QTRY_VERIFY(window.isActive());
        QQuickItem *root = window.rootObject();
        QQuickItem *block = formItem(window, "selectionRect");
        QVERIFY(block);
        const int f = scale;
        // The text block stands centred at the card's top.
        QCOMPARE(rectIn(block, root), QRectF((250 * f - 230 * f) / 2.0, 0, 230 * f, 170 * f));
        QQuickItem *heading = formItem(window, "headingText");
        QQuickItem *message = formItem(window, "messageText");
        QQuickItem *title = formItem(window, "titleText");
        QCOMPARE(heading->property("text").toString(), QStringLiteral("Start here..."));
        QCOMPARE(message->property("text").toString(),
                 QStringLiteral("Add tasks to your currently selected project or the inbox."));
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 16 * f);
        QCOMPARE(rectIn(title, block), QRectF(0, 0, 230 * f, 32 * f));
        // The heading's text grows, its box stays 38 high.
        QCOMPARE(heading->property("font").value<QFont>().pixelSize(), 23 * f);
        // The 38 is deliberately without the factor, unlike every other measure here.
        QCOMPARE(rectIn(heading, block), QRectF(12 * f, 32 * f, 206 * f, 38));
        QCOMPARE(message->property("font").value<QFont>().pixelSize(), 16 * f);
        // The message runs from 74 down to 20 above the block's lower edge: 170 - 74 - 20 = 76
        // high at scale 1 and 152 at scale 2. Its 206 of width leave 12 on either side.
        QCOMPARE(rectIn(message, block), QRectF(12 * f, 74 * f, 206 * f, 170 * f - 74 * f - 20 * f));
        QCOMPARE(message->property("wrapMode").toInt(), int(QTextOption::WordWrap));
        QVERIFY(window.isVisible());
        // Called directly, without a click, so the hiding and the signal are expected by the time
        // it returns and neither is waited for.
        window.moreOptionsButtonPressed();
        QVERIFY(!window.isVisible());
        QCOMPARE(more.size(), 1);
    }
};

// The moc output is included at the end because the Q_OBJECT class is declared in a source file,
// not in a header.
QUORVANE_TEST_MAIN(TestListPopOvers)
#include "tst_listpopovers.moc"
