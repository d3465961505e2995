/*
 * Drives the My Day window through its QML scene and checks geometry, text, stored rows and
 * preferences against exact values. A test usually sets the manual clock, the platform name,
 * preferences and database tasks first, then opens a handler with a window on top of it, and then
 * reads or clicks scene items found by object name. Task lists are read in the background, so what
 * a list shows counts only after listRead() has returned. The quote tests run a small HTTP server
 * in the same thread, which answers only while a test is waiting in the event loop. The database,
 * clock, platform and quote preferences are put back before each data row.
 */
#include "actionmodel.h"
#include "clock.h"
#include "contrastpairs.h"
#include "mydaywindow.h"
#include "preferencestore.h"
#include "sceneitems.h"
#include "syncrows.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"
#include "xahelper.h"
#include "xamydayhandler.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {
// The preference that holds the service's base address. Quote tests store QuoteServer::address()
// here before open(), so that the scene's first request already goes to the local server.
const QString QuoteServiceKey = QStringLiteral("quoteServiceAddress");

// Plays the quote service on 127.0.0.1: "/maxquote" and "/nextquote/<i>"
// answer with the bodies set, or with another status, a body that is not
// JSON, or a socket closed without a word.
class QuoteServer : public QObject
{
public:
    enum class Reply { Json, NotFound, NotJson, Close };

    // No port is given to listen(), so the system picks a free one and address() reads it back.
    // One newConnection signal can stand for several waiting sockets, hence the loop. The socket
    // is the context of its own readyRead connection, which ends with it.
    QuoteServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Paths in order of arrival. Tests compare them to prove which index was asked for, and that a
    // failed count is not followed by a quote request.
    QStringList requests;
    int count = 7;
    QByteArray quote = R"({"quote":"Well begun is half done.","label":"Aristotle"})";
    // Set apart from quoteReply, so that the count can succeed and the quote after it fail.
    Reply countReply = Reply::Json;
    Reply quoteReply = Reply::Json;

private:
    // Takes the path from the request line: "GET /nextquote/3 HTTP/1.1" split at spaces has it at
    // position 1. value(1) gives an empty array for a line without spaces, which then counts as a
    // quote request rather than crashing.
    void answer(QTcpSocket *socket)
    {
        const QByteArray head = socket->readAll();
        const QString path = QString::fromLatin1(head.split(' ').value(1));
        requests << path;
        const bool counting = path == QLatin1String("/maxquote");
        const Reply reply = counting ? countReply : quoteReply;
        // The path is already recorded at this point, so a dropped request still shows up in
        // requests. abort() closes without sending a byte; deletion is deferred because this runs
        // inside a signal of the same socket.
        if (reply == Reply::Close) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // With count at 7 the count body is {"quotes":7}. NotFound keeps this body and changes
        // only the status, so a reader that ignored the status would still find valid JSON.
        QByteArray body = counting ? QByteArray(R"({"quotes":)") + QByteArray::number(count) + "}" : quote;
        QByteArray status = "200 OK";
        if (reply == Reply::NotFound)
            status = "404 Not Found";
        else if (reply == Reply::NotJson)
            body = "<html>maintenance</html>";
        // The length is taken after the body may have been swapped for the HTML one, so it fits
        // what is sent.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        // Closes only after the written bytes have gone out, unlike abort() above.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
};

// Returns -1 when the query fails, so a broken query can't pass for a task that was not added (0).
int tasksNamed(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select count(*) from aiitems where name=?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// The column is pasted into the SQL text, as a bound value can't stand for a column; callers can
// therefore pass an expression such as ifnull(review_dt, ''). A missing row gives "<missing>",
// which differs from the empty string that a null column gives.
QString storedValue(const QString &column, const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select %1 from aiitems where name=?").arg(column));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// A task of the inbox with that review time (none when invalid); its uid.
QString addTask(const QString &title, const QDateTime &review = QDateTime(), const QString &parentUID = QString())
{
    // The row goes in through a model that lives only for this call, not through the window's
    // handler. A list already on show has to be reloaded before the new task can appear in it.
    ActionModel inbox(TestDatabase::master(), QStringLiteral("GLOBAL INBOX"), ActionModel::LoadByProjectUID, QString(),
                      QDateTime(), QDateTime(), 7, 1, 0, QString(), QString(), 0, 3, 0, 7, -1, -1, 0, true);
    return inbox.appendRowToCollection(QStringLiteral("GLOBAL INBOX"), title, QString(),
                                       review.isValid() ? XAHelper::sqlStringFromDateTime(review) : QString(),
                                       QString(), QString(), QString(), parentUID);
}

// Brings items with different parents into one coordinate system, so that their edges can be
// compared directly.
QRectF placeIn(const QQuickItem *item, const QQuickItem *root)
{
    return item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
}

// The window's own ground, with the faint stripes some platforms draw on
// it (counted where a stripe runs under the text); what lies behind the
// window on the desktop shows through.
const ContrastPairs::Shade Pinstripes = {"pinstripeCanvas", "stripeColor", ContrastPairs::Shade::WhereShown,
                                         "opacity"};
const ContrastPairs::Shade Base = {"contentPanel_/..", "baseColor"};
const ContrastPairs::Shade TabBar = {"tabBar_", "color"};
const ContrastPairs::Shade InputBox = {"inputBox_", "color"};

// Every text and symbol of the My Day window with what it is drawn on.
const std::vector<ContrastPairs::Pair> &myDayPairs()
{
    using ContrastPairs::Symbol;
    using ContrastPairs::Text;
    // Built on the first call and kept, so the returned reference stays valid. An entry's first
    // string labels it in words; the names with underscores or tags are object names in the scene
    // and have to change together with it.
    static const std::vector<ContrastPairs::Pair> table = {
        {"time", {"timeLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"weekday", {"dayOfWeekLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"greeting", {"welcomeLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"quote", {"quoteLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"quote's author", {"authorLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"quick-add placeholder", {"placeholder_", "color"}, "opacity", {InputBox, Pinstripes, Base}, Text},
        {"quick-add text", {"addInput_", "color"}, "opacity", {InputBox, Pinstripes, Base}, Text},
        {"quick-add action", {"addAction_", "color"}, "opacity", {InputBox, Pinstripes, Base}, Text},
        {"list tab", {"tabLeft_", "color"}, "opacity", {TabBar, Pinstripes, Base}, Text},
        {"empty list", {"noTasksLabel_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"task title", {"itemTitle_", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"task date", {"itemReviewDTTag", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"task check box", {"checkBox_", "color"}, "opacity", {Pinstripes, Base}, Symbol},
        {"loading", {"startupPrepLabel", "color"}, "opacity", {Pinstripes, Base}, Text},
        {"leave button", {"closeOverlayLabel", "color"}, "opacity",
         {{"closeOverlayFooter", "color"}, Pinstripes, Base}, Text},
    };
    return table;
}
} // namespace

// Qt Test runs init() and cleanup() around every data row, so a row never sees the window or the
// tasks of the row before. Functions ending in _data fill the table for the test of the same name.
class TestSceneMyDay : public QObject
{
    Q_OBJECT

private:
    // Only the time of day is made up; the date is the real one, because expected weekdays and due
    // dates are worked out from QDate::currentDate().
    ManualClock m_clock{QDateTime(QDate::currentDate(), QTime(8, 15))};
    XAGlobalsHandler m_globals;
    // The window is given raw pointers to m_globals and m_handler. Members are destroyed in
    // reverse order, so being declared last makes the window go first.
    std::unique_ptr<XAMyDayHandler> m_handler;
    std::unique_ptr<MyDayWindow> m_window;

    QQuickItem *root() const { return m_window->rootItem(); }
    QQuickItem *item(const char *name) const
    {
        return descendantNamed(root(), QString::fromLatin1(name));
    }
    // Builds the window without showing it, which is enough for tests of layout and properties.
    // The handler comes first because the window takes its pointer. False means that the scene has
    // no root item, in which case the first QML error is printed.
    bool open()
    {
        m_handler = std::make_unique<XAMyDayHandler>();
        m_window = std::make_unique<MyDayWindow>(&m_globals, m_handler.get());
        if (!root())
            qWarning() << m_window->view()->errors().value(0).toString();
        return root();
    }
    // For tests that click or type: keys and focus need an exposed and active window. It also
    // waits for the first list, so rows can be looked up as soon as it returns true.
    bool openShown()
    {
        if (!open())
            return false;
        m_window->show(QString());
        m_window->view()->requestActivate();
        return QTest::qWaitForWindowExposed(m_window->view()) && QTest::qWaitForWindowActive(m_window->view())
            && listRead();
    }
    // The tab's list is read in the background: every row of it is the
    // model's, and the scene's rows show them.
    bool listRead() const
    {
        // The order of the conditions matters: the model may still be null while a read is under
        // way, and isLoading() is asked only once there is one. On a timeout the result is false
        // and the caller's QVERIFY fails.
        const bool read = QTest::qWaitFor([this] {
            return !m_handler->isReadingList() && m_handler->model() && !m_handler->model()->isLoading();
        });
        // qWaitFor() returns without running the event loop when its condition already holds. This
        // turn of the loop lets the scene act on the finished model before rows are counted.
        QCoreApplication::processEvents();
        return read;
    }
    // Sends a real mouse press to the view at the target's centre, so an item lying on top would
    // catch it instead. A failed QVERIFY leaves only this helper; the test is marked as failed but
    // goes on.
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(m_window->view(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // One key click per character. toLatin1() gives 0 for a character outside Latin-1, so only
    // such text as the tests use can be typed.
    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(m_window->view(), c.toLatin1());
    }
    // Includes hidden rows, which the list may keep for later use. The order is that of the item
    // tree and not of the screen, so use shownTitles() for what the user sees.
    QList<QQuickItem *> rows() const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *row : descendantItems(root())) {
            if (row->objectName() == QLatin1String("taskListViewItem_"))
                found << row;
        }
        return found;
    }
    static QQuickItem *part(QQuickItem *row, const char *name)
    {
        return descendantNamed(row, QString::fromLatin1(name));
    }
    // The shown rows' titles, top to bottom.
    QStringList shownTitles() const
    {
        QList<QQuickItem *> shown;
        for (QQuickItem *row : rows()) {
            if (row->isVisible())
                shown << row;
        }
        // Sorting by y makes the expected lists independent of the order in which rows were
        // created or reused.
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList titles;
        for (QQuickItem *row : shown)
            titles << part(row, "itemTitle_")->property("text").toString();
        return titles;
    }
    // Gives null when no visible row has the title. Hidden rows are passed over because they may
    // still carry the title of an earlier task.
    QQuickItem *shownRow(const QString &title) const
    {
        for (QQuickItem *row : rows()) {
            if (row->isVisible()
                && part(row, "itemTitle_")->property("text").toString() == title)
                return row;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // From here on code that reads Clock gets the manual time. It has to be taken out again in
        // cleanupTestCase(), before m_clock is destroyed.
        Clock::install(&m_clock);
    }
    void cleanupTestCase()
    {
        Clock::install(nullptr);
    }
    void init()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        // Preferences outlast a test. Without these two lines a later test would find the address
        // of a server that has already gone, or the index an earlier quote left.
        PreferenceStore::setValue(QuoteServiceKey, QString());
        PreferenceStore::remove(QStringLiteral("lastQOTDIndex"));
        // Platform tests change this on the shared m_globals object, so it is set back for tests
        // that expect the desktop layout.
        m_globals.setPlatformName(QStringLiteral("windows"));
        m_clock.setNow(QDateTime(QDate::currentDate(), QTime(8, 15)));
    }
    void cleanup()
    {
        // Window before handler, as the window still points to it.
        m_window.reset();
        m_handler.reset();
    }

    // Both sides of each threshold: 520 and 521, 640 and 641 across, 260 and 261 down. Four
    // widths, two heights and two scales make 16 rows.
    void layout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            for (int width : {520, 521, 640, 641}) {
                for (int height : {260, 261})
                    QTest::addRow("%dx%d at %d", width, height, scale) << width << height << scale;
            }
        }
    }
    void layout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, scale);
        QVERIFY(open());
        // The scene takes real pixels together with a scale factor. The 521x261 row at scale 2
        // makes the root 1042x522, and it must still choose the layout of 521x261.
        root()->setProperty("pixelScaleFactor", scale);
        root()->setSize(QSizeF(width * scale, height * scale));
        // The limits are exclusive: 640 is still semi-wide and 641 is wide, 520 is narrow and 521
        // semi-wide.
        const bool wide = width > 640;
        const bool semiWide = !wide && width > 520;
        const bool tall = height > 260;
        QCOMPARE(root()->property("wideDisplaySize").toBool(), wide);
        QCOMPARE(root()->property("semiwideDisplaySize").toBool(), semiWide);
        QCOMPARE(root()->property("tallDisplaySize").toBool(), tall);

        const QRectF clock = placeIn(item("dtsPanel_"), root());
        const QRectF quote = placeIn(item("qotdPanel_"), root());
        const QRectF quickAdd = placeIn(item("quickAddPanel_"), root());
        const QRectF tasks = placeIn(item("taskPanel_"), root());
        // The desktop: no footer, the content ends 8 above the bottom.
        const double contentBottom = (height - 8) * scale;
        QVERIFY(item("dtsPanel_")->isVisible());
        QCOMPARE(item("dtsPanel_")->property("compact").toBool(), !wide && !semiWide);
        // The task column has a fixed width in each layout and hangs on the right edge. At 641
        // wide and scale 1 it runs from 629 - 456 = 173 to 629.
        QCOMPARE(tasks.width(), double((wide ? 456 : 296) * scale));
        QCOMPARE(quickAdd.width(), tasks.width());
        QCOMPARE(quickAdd.height(), double(56 * scale));
        QCOMPARE(tasks.right(), double((width - 12) * scale));
        QCOMPARE(quickAdd.right(), tasks.right());
        QCOMPARE(tasks.top(), quickAdd.bottom());
        QCOMPARE(tasks.bottom(), contentBottom);
        QCOMPARE(quote.left(), double(12 * scale));
        // Wide: clock and quote share the left side, with the tasks beside them. For 641x261 at
        // scale 1 the content ends at 253, so the quote ends at 241 and runs from 12 to 173 - 24 =
        // 149, with the clock starting at 56. At height 260 the clock starts at 0 instead.
        if (wide) {
            QCOMPARE(quickAdd.top(), double(12 * scale));
            QCOMPARE(clock.top(), tall ? double(56 * scale) : 0.0);
            QCOMPARE(quote.bottom(), contentBottom - 12 * scale);
            QCOMPARE(quote.right(), tasks.left() - 24 * scale);
        } else {
            // Otherwise the quote spans the full width above the quick-add box. Semi-wide, it
            // starts at 12 with the clock down at the left of the tasks; narrow, it follows 4
            // below the clock.
            QCOMPARE(quote.top(), semiWide ? double(12 * scale) : clock.bottom() + 4 * scale);
            QCOMPARE(quote.right(), double((width - 12) * scale));
            QCOMPARE(quickAdd.top(), quote.bottom() + 12 * scale);
        }
        QCOMPARE(clock.left(), double(12 * scale));
        // The clock panel is as high as its content asks for and is not stretched to fill the
        // space.
        QCOMPARE(clock.height(), item("dtsPanel_")->implicitHeight());
        if (semiWide)
            QCOMPARE(clock.bottom(), contentBottom - 24 * scale);
        // For 521 wide at scale 1 the tasks start at 509 - 296 = 213, so the clock must end at
        // 201.
        if (wide || semiWide) {
            QCOMPARE(clock.right(), tasks.left() - 12 * scale);
        } else {
            // Narrow: a line of its own across the top, above the greeting.
            QCOMPARE(clock.top(), double(8 * scale));
            QCOMPARE(clock.right(), double((width - 12) * scale));
        }
    }

    // The opening size, the narrow, semi-wide and wide layouts and a widened
    // window: time and weekday both show, upright, at a readable size, apart
    // from each other and from the other panels, inside the window.
    void clockAndWeekdayAreReadable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        for (int scale : {1, 2}) {
            for (const QSize &size : {QSize(320, 460), QSize(320, 260), QSize(600, 460), QSize(1000, 700)})
                QTest::addRow("%dx%d at %d", size.width(), size.height(), scale) << size << scale;
        }
    }
    void clockAndWeekdayAreReadable()
    {
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QVERIFY(openShown());
        root()->setProperty("pixelScaleFactor", scale);
        root()->setSize(QSizeF(size * scale));
        QQuickItem *time = item("timeLabel_");
        QQuickItem *weekday = item("dayOfWeekLabel_");
        // Up to half a second is allowed because a timer keeps the label up to date.
        QTRY_COMPARE_WITH_TIMEOUT(time->property("text").toString(), QStringLiteral("08:15"), 500);
        QCOMPARE(weekday->property("text").toString(), QLocale().dayName(QDate::currentDate().dayOfWeek()).toUpper());
        QVERIFY(time->isVisible());
        QVERIFY(weekday->isVisible());
        const QRectF window(QPointF(0, 0), QSizeF(size * scale));
        // Measures the painted text, not the item's box: a box can be wider than its text, or the
        // text can run out of its box, and either would make the overlap checks below meaningless.
        const auto drawn = [this](QQuickItem *label) {
            return label->mapRectToItem(root(), QRectF(0, 0, label->property("contentWidth").toReal(),
                                                       label->property("contentHeight").toReal()));
        };
        const QRectF timeText = drawn(time);
        const QRectF weekdayText = drawn(weekday);
        for (QQuickItem *label : {time, weekday}) {
            QCOMPARE(label->rotation(), 0.0);
            QVERIFY2(window.contains(drawn(label)), qPrintable(label->objectName()));
        }
        // The least sizes grow with the scale: 12 and 30 pixels at scale 1, 24 and 60 at scale 2.
        QVERIFY(weekday->property("font").value<QFont>().pixelSize() >= 12 * scale);
        QVERIFY(time->property("font").value<QFont>().pixelSize() >= 30 * scale);
        QVERIFY(!timeText.intersects(weekdayText));
        // Lying inside the window is not enough: the weekday must also end within its own panel.
        QVERIFY2(weekdayText.right() <= placeIn(item("dtsPanel_"), root()).right(), "the weekday is cut off");
        for (const char *panel : {"qotdPanel_", "quickAddPanel_", "taskPanel_"}) {
            // Compares whole panels with the painted clock texts, so even an empty part of a panel
            // may not reach under them.
            const QRectF other = placeIn(item(panel), root());
            QVERIFY2(!other.intersects(timeText) && !other.intersects(weekdayText), panel);
        }
    }

    // The window is translucent over the desktop: its texts stand out from
    // its ground over a white and over a black desktop, on every platform.
    void textsStandOutOverAnyDesktop_data()
    {
        QTest::addColumn<QString>("platform");
        for (const char *platform : {"windows", "osx", "ios", "android", "winrt", "linux"})
            QTest::newRow(platform) << QString::fromLatin1(platform);
    }
    void textsStandOutOverAnyDesktop()
    {
        QFETCH(QString, platform);
        m_globals.setPlatformName(platform);
        // Gives the list a row, so that the title, date and check box entries of the table have
        // something to be measured on. The task is due today because the Today tab is the one on
        // show.
        addTask(QStringLiteral("Water the plants"), QDateTime(QDate::currentDate(), QTime(9, 0)));
        QVERIFY(openShown());
        QVERIFY(!shownTitles().isEmpty());
        QStringList unreadable;
        // White and black are the two ends of what can shine through the translucent ground.
        for (const QColor &desktop : {QColor(Qt::white), QColor(Qt::black)}) {
            const QString style = QStringLiteral("%1 over %2").arg(platform, desktop.name());
            // A non-empty failure stops the test at once, whereas unreadable texts are collected
            // over both desktops and reported together, so one run names them all.
            const QString failure = ContrastPairs::measureAll(root(), desktop, myDayPairs(), style, &unreadable);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    }

    // The inset is the gap above the content, fontAdjust a step added to font sizes by the scene's
    // property of that kind, and stripHeight the height of the footer, which holds even where the
    // footer is hidden.
    void platform_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pinstripes");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<int>("topInset");
        QTest::addColumn<int>("fontAdjust");
        QTest::addColumn<int>("stripHeight");
        QTest::newRow("windows") << "windows" << true << false << 0 << -1 << 42;
        QTest::newRow("osx") << "osx" << true << false << 0 << 0 << 42;
        QTest::newRow("ios") << "ios" << false << true << 24 << 1 << 42;
        QTest::newRow("android") << "android" << false << true << 0 << 2 << 48;
        QTest::newRow("winrt") << "winrt" << false << true << 0 << 0 << 42;
        QTest::newRow("other") << "linux" << false << false << 0 << 0 << 42;
    }
    void platform()
    {
        QFETCH(QString, name);
        QFETCH(bool, pinstripes);
        QFETCH(bool, footer);
        QFETCH(int, topInset);
        QFETCH(int, fontAdjust);
        QFETCH(int, stripHeight);
        m_globals.setPlatformName(name);
        QVERIFY(openShown());
        QCOMPARE(item("pinstripeCanvas")->isVisible(), pinstripes);
        QCOMPARE(item("closeOverlayFooter")->isVisible(), footer);
        QCOMPARE(item("closeOverlayFooter")->height(), double(stripHeight));
        QCOMPARE(item("contentPanel_")->y(), double(topInset));
        QCOMPARE(root()->property("platformFontAdjust").toInt(), fontAdjust);
        // The footer takes its height from the content; without one, 8 pixels stay free. For a
        // root 460 high: ios 460 - 24 - 42 = 394, android 460 - 48 = 412, windows 460 - 8 = 452.
        QCOMPARE(item("contentPanel_")->height(),
                 root()->height() - topInset - (footer ? stripHeight : 8));
        if (footer) {
            // "GO TO PLANNING >" uncovers what lies beneath.
            click(item("closeOverlayFooter"));
            QVERIFY(!root()->isVisible());
        }
    }

    void loadingStrip()
    {
        // Android has a footer, so the test can see the loading strip take its place and give it
        // back. Its strip height of 48 is the one subtracted below.
        m_globals.setPlatformName(QStringLiteral("android"));
        QVERIFY(open());
        QQuickItem *strip = item("startupPrepBackgroundInfo");
        const auto lit = [this](int square) {
            return item(qPrintable(QStringLiteral("progressField%1").arg(square)))->opacity();
        };
        QVERIFY(!strip->isVisible());
        // Square 1 is lit before the animation has ever run.
        QCOMPARE(lit(1), 1.0);
        m_window->setLoadAnimation(true);
        QVERIFY(strip->isVisible());
        QVERIFY(!item("closeOverlayFooter")->isVisible());
        QCOMPARE(item("contentPanel_")->height(), root()->height() - 48);
        // The light has moved on by one square, and the one just left has dimmed to 0.4 instead of
        // going straight to the dimmest level.
        QTRY_COMPARE_WITH_TIMEOUT(lit(2), 1.0, 1000);
        QCOMPARE(lit(1), 0.4);
        m_window->setLoadAnimation(false);
        QVERIFY(!strip->isVisible());
        QVERIFY(item("closeOverlayFooter")->isVisible());
        // Stopped, it keeps its segment, and goes on from there.
        const int segment = item("progressIndicatorForStartup")->property("activeSegment").toInt();
        // Long enough for a running animation to show itself by moving on.
        QTest::qWait(500);
        QCOMPARE(item("progressIndicatorForStartup")->property("activeSegment").toInt(), segment);
        QVariant ignored;
        // Activating 5 must leave the first square as the kept segment had it: fully lit when that
        // was 1, 0.4 when it was 2 and the light has just passed, 0.1 when it is further on. The
        // list counts from 0, so value(0) is square 1.
        QMetaObject::invokeMethod(item("progressIndicatorForStartup"), "activateSegment", Q_ARG(QVariant, 5));
        QCOMPARE(item("progressIndicatorForStartup")->property("segmentOpacities").toList().value(0).toDouble(),
                 segment == 1 ? 1.0 : segment == 2 ? 0.4 : 0.1);
    }

    // Leaving the field in whatever way keeps the text as a task; only Escape and the X throw it
    // away.
    void quickAdd_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("added");
        QTest::newRow("Return") << "Return" << 1;
        QTest::newRow("Enter") << "Enter" << 1;
        QTest::newRow("focus loss") << "focus" << 1;
        QTest::newRow("ADD") << "ADD" << 1;
        QTest::newRow("Escape") << "Escape" << 0;
        QTest::newRow("X") << "X" << 0;
    }
    void quickAdd()
    {
        QFETCH(QString, gesture);
        QFETCH(int, added);
        QVERIFY(openShown());
        QQuickItem *panel = item("quickAddPanel_");
        QQuickItem *input = item("addInput_");
        // The real input is hidden behind the placeholder until the box is clicked, and the click
        // must also give it the focus, as the typed keys go to the focused item.
        QVERIFY(!input->isVisible());
        click(item("inputBox_"));
        QVERIFY(input->hasActiveFocus());
        QVERIFY(!panel->property("showPlaceholder").toBool());
        typeText(QStringLiteral("Water the plants"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("Water the plants"));
        // Return and the keypad's Enter are different key codes, so both need handling in the
        // scene. For "focus" nothing is pressed: the root merely takes the focus away.
        if (gesture == QLatin1String("Return"))
            QTest::keyClick(m_window->view(), Qt::Key_Return);
        else if (gesture == QLatin1String("Enter"))
            QTest::keyClick(m_window->view(), Qt::Key_Enter, Qt::KeypadModifier);
        else if (gesture == QLatin1String("Escape"))
            QTest::keyClick(m_window->view(), Qt::Key_Escape);
        else if (gesture == QLatin1String("focus"))
            root()->forceActiveFocus();
        else if (gesture == QLatin1String("ADD"))
            click(item("addAction_"));
        else
            click(item("clearAction_"));
        // An added task shows up only through a new background read of the list.
        QVERIFY(listRead());
        // Exactly one row is expected, not at least one. A gesture that adds the task and then
        // also takes the focus from the field must not add it a second time.
        QCOMPARE(tasksNamed(QStringLiteral("Water the plants")), added);
        QVERIFY(panel->property("showPlaceholder").toBool());
        QCOMPARE(input->property("text").toString(), QString());
        if (added) {
            // The Today tab at 08:15: today at 09:00.
            QCOMPARE(storedValue(QStringLiteral("review_dt"), QStringLiteral("Water the plants")),
                     XAHelper::sqlStringFromDateTime(QDateTime(QDate::currentDate(), QTime(9, 0))));
            QCOMPARE(shownTitles(), QStringList{QStringLiteral("Water the plants")});
        }
    }

    // On the Today tab the time is a later fixed hour of the same day: 08:15 gives 09:00 in
    // quickAdd(), 16:59 gives 17:00 and 20:00 gives 22:00. The inbox gives none, and Overdue gives
    // yesterday, so that the task belongs in the list where it was typed.
    void quickAddTakesTheTabsReviewTime_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QTime>("now");
        QTest::addColumn<QDateTime>("review");
        const QDate today = QDate::currentDate();
        QTest::newRow("today at 16:59") << 0 << QTime(16, 59) << QDateTime(today, QTime(17, 0));
        QTest::newRow("today at 20:00") << 0 << QTime(20, 0) << QDateTime(today, QTime(22, 0));
        QTest::newRow("inbox") << 1 << QTime(8, 15) << QDateTime();
        QTest::newRow("overdue") << 2 << QTime(8, 15) << QDateTime(today.addDays(-1), QTime(9, 0));
    }
    void quickAddTakesTheTabsReviewTime()
    {
        QFETCH(int, tab);
        QFETCH(QTime, now);
        QFETCH(QDateTime, review);
        m_clock.setNow(QDateTime(QDate::currentDate(), now));
        QVERIFY(openShown());
        // Indexed by the same number as the panel's selectedTab, left to right.
        const char *tabs[] = {"tabLeft_", "tabCenter_", "tabRight_"};
        click(item(tabs[tab]));
        QVERIFY(listRead());
        QCOMPARE(item("taskPanel_")->property("selectedTab").toInt(), tab);
        click(item("inputBox_"));
        typeText(QStringLiteral("Call the bank"));
        QTest::keyClick(m_window->view(), Qt::Key_Return);
        QVERIFY(listRead());
        QCOMPARE(tasksNamed(QStringLiteral("Call the bank")), 1);
        QCOMPARE(storedValue(QStringLiteral("ifnull(review_dt, '')"), QStringLiteral("Call the bank")),
                 review.isValid() ? XAHelper::sqlStringFromDateTime(review) : QString());
        // Whatever the tab, the task is filed in the inbox; the tab decides only its time.
        QCOMPARE(storedValue(QStringLiteral("aiprojects_uid"), QStringLiteral("Call the bank")),
                 QStringLiteral("GLOBAL INBOX"));
        // The new task has to turn up in the very tab it was added from, which fails if its time
        // and the list's filter disagree.
        QVERIFY(shownTitles().contains(QStringLiteral("Call the bank")));
    }

    void taskLists()
    {
        const QDate today = QDate::currentDate();
        // One task for each kind of list. addTask() puts all three in the inbox, so the centre tab
        // shows them all, while the other two tabs pick by date.
        addTask(QStringLiteral("Due today"), QDateTime(today, QTime(14, 30)));
        addTask(QStringLiteral("Due yesterday"), QDateTime(today.addDays(-1), QTime(9, 0)));
        addTask(QStringLiteral("Undated"));
        QVERIFY(openShown());
        QCOMPARE(shownTitles(), QStringList{QStringLiteral("Due today")});
        QQuickItem *tag = part(shownRow(QStringLiteral("Due today")), "itemReviewDTTag");
        // A task due today is tagged with its time alone, a task of another day with its date
        // alone, and an undated one with nothing. The system locale's short formats are expected,
        // so the test holds under other regional settings.
        QCOMPARE(tag->property("text").toString(), QLocale::system().toString(QTime(14, 30), QLocale::ShortFormat));

        click(item("tabRight_"));
        QVERIFY(listRead());
        QCOMPARE(shownTitles(), QStringList{QStringLiteral("Due yesterday")});
        tag = part(shownRow(QStringLiteral("Due yesterday")), "itemReviewDTTag");
        QCOMPARE(tag->property("text").toString(), QLocale::system().toString(today.addDays(-1), QLocale::ShortFormat));
        QVERIFY(part(item("tabRight_"), "underline_")->isVisible());
        QVERIFY(!part(item("tabLeft_"), "underline_")->isVisible());

        click(item("tabCenter_"));
        QVERIFY(listRead());
        QStringList inbox = shownTitles();
        // Sorted because only the content of the inbox is checked here, not its order.
        inbox.sort();
        QCOMPARE(inbox, (QStringList{QStringLiteral("Due today"), QStringLiteral("Due yesterday"),
                                     QStringLiteral("Undated")}));
        tag = part(shownRow(QStringLiteral("Undated")), "itemReviewDTTag");
        QCOMPARE(tag->property("text").toString(), QString());
        QVERIFY(!item("noTasksLabel_")->isVisible());
    }

    // The test starts on tab 2, so the rows that should change nothing expect 2, and the named
    // lists TODAY and INBOX have to move away from it.
    void showAsOverlayPicksTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("tab");
        QTest::newRow("TODAY") << "TODAY" << 0;
        QTest::newRow("INBOX") << "INBOX" << 1;
        QTest::newRow("OVERDUE") << "OVERDUE" << 2;
        QTest::newRow("empty keeps") << "" << 2;
        QTest::newRow("other keeps") << "xyz" << 2;
    }
    void showAsOverlayPicksTheList()
    {
        QFETCH(QString, list);
        QFETCH(int, tab);
        addTask(QStringLiteral("Undated"));
        QVERIFY(openShown());
        item("taskPanel_")->setProperty("selectedTab", 2);
        // Hidden first, so that the visibility checked below can come only from show().
        root()->setVisible(false);
        const QObject *before = m_handler->model();
        m_window->show(list);
        QVERIFY(listRead());
        QVERIFY(root()->isVisible());
        QCOMPARE(item("taskPanel_")->property("selectedTab").toInt(), tab);
        // A fresh list of that tab.
        QVERIFY(m_handler->model() != before);
        // An undated task is found only in the inbox, which proves that the list's content
        // followed the tab and not just the tab's number.
        QCOMPARE(shownTitles().contains(QStringLiteral("Undated")), tab == 1);
    }

    void tabsShareTheBar()
    {
        QVERIFY(open());
        QQuickItem *panel = item("taskPanel_");
        // 100 does not divide by three: the outer tabs get 33 each and the middle one takes the
        // remaining 34, so no gap is left at the right end.
        panel->setWidth(100);
        QCOMPARE(item("tabLeft_")->width(), 33.0);
        QCOMPARE(item("tabCenter_")->width(), 34.0);
        QCOMPARE(item("tabRight_")->width(), 33.0);
        // A tab number of none of them underlines none and lists today's tasks.
        addTask(QStringLiteral("Due today"), QDateTime(QDate::currentDate(), QTime(10, 0)));
        // Selects a tab that does not exist. The handler is then asked for a new list directly,
        // and it must fall back to today's tasks instead of an empty or stale list.
        panel->setProperty("selectedTab", 5);
        m_handler->updateModelForMyDay();
        QVERIFY(listRead());
        for (const char *name : {"tabLeft_", "tabCenter_", "tabRight_"})
            QVERIFY(!part(item(name), "underline_")->isVisible());
        QCOMPARE(shownTitles(), QStringList{QStringLiteral("Due today")});
    }

    // The French titles of the window's usual width: each stays inside its
    // own third of the bar, with the underline under the whole tab.
    void longTabTitlesStayInTheirTabs()
    {
        QVERIFY(openShown());
        item("taskPanel_")->setWidth(290);
        const QStringList titles{QStringLiteral("AUJOURD'HUI"), QStringLiteral("BOÎTE DE RÉCEPTION"),
                                 QStringLiteral("EN RETARD")};
        const char *tabs[] = {"tabLeft_", "tabCenter_", "tabRight_"};
        // Sets the titles straight on the tabs, so no translation has to be loaded.
        for (int i = 0; i < 3; ++i)
            item(tabs[i])->setProperty("text", titles.at(i));
        for (const char *name : tabs) {
            QQuickItem *tab = item(name);
            const qreal padding = tab->property("leftPadding").toReal();
            // The padding counts twice, once for either side. contentWidth is the width of the
            // painted text, so this catches a title that runs over into the next tab although the
            // tab itself has the right width.
            QVERIFY2(tab->property("contentWidth").toReal() <= tab->width() - 2 * padding,
                     qPrintable(QStringLiteral("%1 draws %2 wide in %3").arg(QLatin1String(name))
                                    .arg(tab->property("contentWidth").toReal()).arg(tab->width())));
            QCOMPARE(part(tab, "underline_")->width(), tab->width());
        }
    }

    void emptyListSaysNoTasks()
    {
        QVERIFY(openShown());
        QVERIFY(shownTitles().isEmpty());
        QQuickItem *label = item("noTasksLabel_");
        QVERIFY(label->isVisible());
        // Measured from the top of the task panel and not of the window: the label starts 72
        // pixels down.
        QCOMPARE(placeIn(label, item("taskPanel_")).top(), 24.0 + 48.0);
    }

    void clickCompletesAndReopens()
    {
        const QString uid = addTask(QStringLiteral("Pay the rent"), QDateTime(QDate::currentDate(), QTime(10, 0)));
        QVERIFY(openShown());
        QQuickItem *row = shownRow(QStringLiteral("Pay the rent"));
        QVERIFY(row);
        // Adding the task may have been logged too. Remembering the length here lets the checks
        // below look only at what the clicks add.
        const int logged = SyncRows::changeLog().size();
        click(row);
        QVERIFY(row->property("itemCompleted").toBool());
        QVERIFY(part(row, "itemCompletedImage")->isVisible());
        QVERIFY(storedValue(QStringLiteral("completed_dt"), QStringLiteral("Pay the rent")) != QString());
        // One click, one entry: the change has to be logged for this task exactly once, and
        // nothing else with it.
        QCOMPARE(SyncRows::changeLog().mid(logged), QStringList{QStringLiteral("UPDATE aiitems ") + uid});
        // The completed row stays where it is, so a second click on the same item can undo the
        // first.
        click(row);
        QVERIFY(!row->property("itemCompleted").toBool());
        QCOMPARE(storedValue(QStringLiteral("ifnull(completed_dt, '')"), QStringLiteral("Pay the rent")), QString());
        // Reopening is logged as well, which makes one entry for each of the two clicks.
        QCOMPARE(SyncRows::changeLog().size(), logged + 2);
    }

    // A new list shows its tasks in the rows already made, each row afresh:
    // a tick stays with its task, not with its row.
    void newListShowsItsTasksInTheRowsMade()
    {
        const QDate today = QDate::currentDate();
        addTask(QStringLiteral("Second"), QDateTime(today, QTime(11, 0)));
        addTask(QStringLiteral("Third"), QDateTime(today, QTime(12, 0)));
        QVERIFY(openShown());
        QCOMPARE(shownTitles(), (QStringList{QStringLiteral("Second"), QStringLiteral("Third")}));
        QQuickItem *ticked = shownRow(QStringLiteral("Second"));
        // The completed task drops out of the next list, which frees its row for another task.
        click(ticked);
        QVERIFY(ticked->property("itemCompleted").toBool());
        const QList<QQuickItem *> made = rows();

        // Written past the handler, which therefore has to be told to reload.
        addTask(QStringLiteral("First"), QDateTime(today, QTime(9, 0)));
        m_handler->reloadModelRequested();
        QVERIFY(listRead());
        QCOMPARE(shownTitles(), (QStringList{QStringLiteral("First"), QStringLiteral("Third")}));
        // The same item objects in the same order: rows were refilled and not rebuilt.
        QCOMPARE(rows(), made);
        // "First" now sits in the row where "Second" was ticked. Without a reset of the row's
        // state it would appear completed although nobody clicked it.
        QCOMPARE(shownRow(QStringLiteral("First")), ticked);
        for (QQuickItem *row : made) {
            QVERIFY(!row->property("itemCompleted").toBool());
            QVERIFY(!part(row, "itemCompletedImage")->isVisible());
        }
    }

    void openSubtasksRefuse()
    {
        const QDateTime review(QDate::currentDate(), QTime(10, 0));
        const QString parent = addTask(QStringLiteral("Move house"), review);
        // The subtask has no date, so it stays out of the Today list and only its parent gets a
        // row.
        addTask(QStringLiteral("Pack the books"), QDateTime(), parent);
        QVERIFY(openShown());
        QQuickItem *row = shownRow(QStringLiteral("Move house"));
        QVERIFY(row);
        QVERIFY(part(row, "openSubtaskMarker_")->isVisible());
        const int logged = SyncRows::changeLog().size();
        click(row);
        // A parent with an open subtask can't be completed. The refusal has to be total: no tick
        // in the row, no completion date in the database and no entry in the change log.
        QVERIFY(!row->property("itemCompleted").toBool());
        QCOMPARE(storedValue(QStringLiteral("ifnull(completed_dt, '')"), QStringLiteral("Move house")), QString());
        QCOMPARE(SyncRows::changeLog().size(), logged);
    }

    void tickImageFollowsTheScale()
    {
        addTask(QStringLiteral("Tick"), QDateTime(QDate::currentDate(), QTime(10, 0)));
        QVERIFY(openShown());
        for (int scale : {1, 2}) {
            // Set on the task panel alone, so the image must follow the panel's factor and not
            // only the root's.
            item("taskPanel_")->setProperty("pixelScaleFactor", scale);
            QQuickItem *row = shownRow(QStringLiteral("Tick"));
            row->setProperty("itemCompleted", true);
            const QUrl source = part(row, "itemCompletedImage")->property("source").toUrl();
            QCOMPARE(source.toString(), scale == 1 ? QStringLiteral("qrc:/QMLUI/Map/pics/ActionCheckboxTaskOnWhite25.png")
                                                   : QStringLiteral("qrc:/QMLUI/Map/pics/ActionCheckboxTaskOnWhite25@2x.png"));
            // QFile wants resources as ":/path" while the URL reads "qrc:/path", so the URL's path
            // gets a colon put in front. This catches an image that is named by the scene but
            // absent from the resources.
            QVERIFY(QFile::exists(QLatin1Char(':') + source.path()));
        }
    }

    // Rows are made for the part of the list on show, not for every task.
    void longListMakesRowsOnShowOnly()
    {
        const QDateTime review(QDate::currentDate(), QTime(10, 0));
        for (int i = 0; i < 300; ++i)
            addTask(QStringLiteral("Task %1").arg(i), review);
        QVERIFY(openShown());
        // The lower bound proves that the list was filled at all. The upper one is generous for a
        // window's height plus some rows kept ready, yet far below the 300 tasks.
        const int made = rows().size();
        QVERIFY2(made > 0 && made < 60, qPrintable(QString::number(made)));
    }

    // Takes both edges of every span: morning runs from 6 to 10, afternoon from 14 to 17, evening
    // starts at 18, and the hours between get the neutral text.
    void greeting_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("greeting");
        QTest::newRow("5") << 5 << "Welcome!";
        QTest::newRow("6") << 6 << "Good Morning!";
        QTest::newRow("10") << 10 << "Good Morning!";
        QTest::newRow("11") << 11 << "Welcome!";
        QTest::newRow("13") << 13 << "Welcome!";
        QTest::newRow("14") << 14 << "Good Afternoon!";
        QTest::newRow("17") << 17 << "Good Afternoon!";
        QTest::newRow("18") << 18 << "Good Evening!";
    }
    void greeting()
    {
        QFETCH(int, hour);
        QFETCH(QString, greeting);
        // At half past, so the whole hour belongs to its span: 10:30 is still morning, and 17:30
        // still afternoon.
        m_clock.setNow(QDateTime(QDate::currentDate(), QTime(hour, 30)));
        QVERIFY(open());
        QCOMPARE(item("welcomeLabel_")->property("text").toString(), greeting);
        // Offline: the greeting alone, and the panel at least 48 high.
        QCOMPARE(item("quoteLabel_")->property("text").toString(), QString());
        QVERIFY(item("qotdPanel_")->height() >= 48);
    }

    // The stored index is the one to ask for, and index + 1 is stored afterwards. With 7 quotes
    // the indexes are 0 to 6, so a stored 7 starts again at 0 and leaves 1. With no quotes index 0
    // is still asked for. A stored value of -1 means that the test writes none.
    void quote_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("next");
        QTest::newRow("next in line") << 3 << 7 << "/nextquote/3" << 4;
        QTest::newRow("past the last") << 7 << 7 << "/nextquote/0" << 1;
        QTest::newRow("no quotes") << 2 << 0 << "/nextquote/0" << 1;
        QTest::newRow("none stored") << -1 << 7 << "/nextquote/0" << 1;
    }
    void quote()
    {
        QFETCH(int, stored);
        QFETCH(int, count);
        QFETCH(QString, asked);
        QFETCH(int, next);
        QuoteServer server;
        server.count = count;
        PreferenceStore::setValue(QuoteServiceKey, server.address());
        if (stored >= 0)
            PreferenceStore::setValue(QStringLiteral("lastQOTDIndex"), stored);
        QVERIFY(open());
        // Waiting here is also what lets the server answer, as it runs in this thread's event
        // loop.
        QTRY_COMPARE(item("quoteLabel_")->property("text").toString(), QStringLiteral("Well begun is half done."));
        QCOMPARE(item("authorLabel_")->property("text").toString(), QStringLiteral("- Aristotle"));
        // The whole exchange in order: the count first, since it decides whether the index wraps,
        // then one quote and nothing more.
        QCOMPARE(server.requests, (QStringList{QStringLiteral("/maxquote"), asked}));
        // Polled, because the index may be written a moment after the text appears.
        QTRY_COMPARE(PreferenceStore::intValue(QStringLiteral("lastQOTDIndex"), -1), next);
    }

    void quoteIsPlainText()
    {
        QuoteServer server;
        server.quote = R"({"quote":"<b>x</b>","label":""})";
        PreferenceStore::setValue(QuoteServiceKey, server.address());
        QVERIFY(open());
        QQuickItem *quote = item("quoteLabel_");
        // Markup from the service has to show as the characters received and not as bold text.
        QTRY_COMPARE(quote->property("text").toString(), QStringLiteral("<b>x</b>"));
        QCOMPARE(quote->property("textFormat").toInt(), int(Qt::PlainText));
        // Without an author the line stays empty; a lone "- " would be wrong.
        QCOMPARE(item("authorLabel_")->property("text").toString(), QString());
    }

    void failedQuoteKeepsTheIndex_data()
    {
        QTest::addColumn<int>("countReply");
        QTest::addColumn<int>("quoteReply");
        QTest::addColumn<bool>("quoteAsked");
        using Reply = QuoteServer::Reply;
        // When the count fails, no quote is asked for at all; when the quote fails, the request
        // has been made but must have no effect. The replies travel as int and are cast back in
        // the test.
        QTest::newRow("count not found") << int(Reply::NotFound) << int(Reply::Json) << false;
        QTest::newRow("count closed") << int(Reply::Close) << int(Reply::Json) << false;
        QTest::newRow("count not JSON") << int(Reply::NotJson) << int(Reply::Json) << false;
        QTest::newRow("quote not found") << int(Reply::Json) << int(Reply::NotFound) << true;
        QTest::newRow("quote closed") << int(Reply::Json) << int(Reply::Close) << true;
        QTest::newRow("quote not JSON") << int(Reply::Json) << int(Reply::NotJson) << true;
    }
    void failedQuoteKeepsTheIndex()
    {
        QFETCH(int, countReply);
        QFETCH(int, quoteReply);
        QFETCH(bool, quoteAsked);
        QuoteServer server;
        server.countReply = QuoteServer::Reply(countReply);
        server.quoteReply = QuoteServer::Reply(quoteReply);
        PreferenceStore::setValue(QuoteServiceKey, server.address());
        PreferenceStore::setValue(QStringLiteral("lastQOTDIndex"), 4);
        QVERIFY(open());
        const QString quoteRequest = QStringLiteral("/nextquote/4");
        // Makes sure that the exchange has begun. Otherwise the checks for what did not happen
        // would pass before anything could have happened.
        QTRY_VERIFY(!server.requests.isEmpty());
        if (quoteAsked)
            QTRY_VERIFY(server.requests.contains(quoteRequest));
        // The network layer may ask once more on a closed connection; nothing else comes.
        QTest::qWait(300);
        QCOMPARE(server.requests.contains(quoteRequest), quoteAsked);
        // Compared as sets, so a repeated request does not matter but an unexpected path does.
        QCOMPARE(QSet<QString>(server.requests.cbegin(), server.requests.cend()), quoteAsked ? (QSet<QString>{QStringLiteral("/maxquote"), quoteRequest})
                                                    : QSet<QString>{QStringLiteral("/maxquote")});
        QCOMPARE(item("quoteLabel_")->property("text").toString(), QString());
        // The index moves on only after a quote has arrived, so the same quote is asked for next
        // time and none is skipped.
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("lastQOTDIndex"), -1), 4);
        QVERIFY(!item("welcomeLabel_")->property("text").toString().isEmpty());
    }

    void clock_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        // Hours and minutes keep their leading zeros, and midnight is 00:00 on a 24-hour clock.
        QTest::newRow("midnight") << QTime(0, 0) << "00:00";
        QTest::newRow("07:05") << QTime(7, 5) << "07:05";
        QTest::newRow("23:59") << QTime(23, 59) << "23:59";
    }
    void clock()
    {
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        m_clock.setNow(QDateTime(QDate::currentDate(), time));
        QVERIFY(openShown());
        root()->setSize(QSizeF(700, 400));
        QTRY_COMPARE_WITH_TIMEOUT(item("timeLabel_")->property("text").toString(), shown, 500);
        QCOMPARE(item("dayOfWeekLabel_")->property("text").toString(),
                 QLocale().dayName(QDate::currentDate().dayOfWeek()).toUpper());
    }

    void clockRollsOverAndStopsWhileHidden()
    {
        const QDate day = QDate::currentDate();
        m_clock.setNow(QDateTime(day, QTime(23, 59, 59)));
        QVERIFY(openShown());
        root()->setSize(QSizeF(700, 400));
        QQuickItem *time = item("timeLabel_");
        QTRY_COMPARE_WITH_TIMEOUT(time->property("text").toString(), QStringLiteral("23:59"), 500);
        // The time jumps with no signal to the scene, so the display has to notice by looking at
        // the clock again. It must do so within 300 ms and change the weekday along with the time.
        m_clock.setNow(QDateTime(day.addDays(1), QTime(0, 0)));
        QTRY_COMPARE_WITH_TIMEOUT(time->property("text").toString(), QStringLiteral("00:00"), 300);
        QCOMPARE(item("dayOfWeekLabel_")->property("text").toString(),
                 QLocale().dayName(day.addDays(1).dayOfWeek()).toUpper());

        // Hidden, the clock stands still; shown, it is right at once.
        QMetaObject::invokeMethod(root(), "hideMyDayOverlay");
        QVERIFY(!item("dtsPanel_")->isVisible());
        // Looked up as a plain QObject because a timer is not a visual item, so item() would not
        // find it.
        QVERIFY(!root()->findChild<QObject *>(QStringLiteral("clockTimer_"))->property("running").toBool());
        m_clock.setNow(QDateTime(day.addDays(1), QTime(6, 45)));
        // Time enough for a timer that was still running to give itself away by showing 06:45.
        QTest::qWait(250);
        QCOMPARE(time->property("text").toString(), QStringLiteral("00:00"));
        QMetaObject::invokeMethod(root(), "showAsOverlay", Q_ARG(QVariant, QString()));
        // Compared at once, without polling: the time must be refreshed while the overlay is being
        // shown and not at the next tick, or the old time would flash up.
        QCOMPARE(time->property("text").toString(), QStringLiteral("06:45"));
    }

    void window()
    {
        // Below the smallest size allowed, so the stored 200x100 must be raised to 320x260 when
        // the window opens.
        PreferenceStore::setValue(QStringLiteral("XAMyDayHandlerWindowWidth"), 200);
        PreferenceStore::setValue(QStringLiteral("XAMyDayHandlerWindowHeight"), 100);
        QVERIFY(open());
        QQuickView *view = m_window->view();
        QVERIFY(view->flags().testFlag(Qt::Tool));
        QCOMPARE(view->minimumSize(), QSize(320, 260));
        QCOMPARE(view->size(), QSize(320, 260));
        QCOMPARE(view->resizeMode(), QQuickView::SizeRootObjectToView);
        const QRect available = view->screen()->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1 to get the edge. On an area 1600
        // wide starting at 0 this gives 1599 + 1 - 320 - 100 = 1180.
        QCOMPARE(view->position(), QPoint(available.right() + 1 - 320 - 100, available.top() + 100));
        QCOMPARE(root()->property("baseColor").value<QColor>(), QColor(QStringLiteral("#e2000000")));

        // A resize is stored by itself, with no save step. The width is polled and the height is
        // then expected to be there already.
        view->resize(500, 420);
        QTRY_COMPARE(PreferenceStore::intValue(QStringLiteral("XAMyDayHandlerWindowWidth"), 0), 500);
        QCOMPARE(PreferenceStore::intValue(QStringLiteral("XAMyDayHandlerWindowHeight"), 0), 420);
    }

    // Beside the main window where the screen's free area has room, right
    // before left, level with its top and moved into the area; else over the
    // main window near the free area's top right.
    void placement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("place");
        const QSize myDay(320, 460);
        // Without a main window: 100 in from the right edge and 100 down, so x is 1600 - 320 - 100
        // = 1180.
        QTest::newRow("no main window") << QRect(0, 0, 1600, 1000) << myDay << 1 << QRect()
                                        << QRect(1180, 100, 320, 460);
        // The main window covers 120 to 1480, leaving 120 on either side, which is too little. My
        // Day goes over it, with the right edges level: 1480 - 320 = 1160.
        QTest::newRow("first run on 1600 x 1000: no room beside")
            << QRect(0, 0, 1600, 1000) << myDay << 1 << QRect(120, 100, 1360, 800) << QRect(1160, 100, 320, 460);
        // A gap of 12 separates the two windows: the main one ends at 1200, so My Day starts at
        // 1212.
        QTest::newRow("room on the right") << QRect(0, 0, 1600, 1000) << myDay << 1 << QRect(100, 80, 1100, 650)
                                           << QRect(1212, 80, 320, 460);
        // The limit case: 1268 + 12 + 320 is exactly 1600, and an exact fit still counts as room.
        QTest::newRow("just room on the right") << QRect(0, 0, 1600, 1000) << myDay << 1
                                                << QRect(0, 80, 1268, 650) << QRect(1280, 80, 320, 460);
        // Only 100 are left on the right, so the place is worked out from the left edge of the
        // main window: 400 - 12 - 320 = 68.
        QTest::newRow("room on the left only") << QRect(0, 0, 1600, 1000) << myDay << 1
                                               << QRect(400, 80, 1100, 650) << QRect(68, 80, 320, 460);
        // Level with the main window's top at 700 it would end at 1160, so it moves up to 1000 -
        // 460 = 540.
        QTest::newRow("main window low on the screen") << QRect(0, 0, 1600, 1000) << myDay << 1
                                                       << QRect(100, 700, 1100, 650) << QRect(1212, 540, 320, 460);
        // The main window's top at 0 lies above the free area, so My Day starts at the area's own
        // top, 30.
        QTest::newRow("panel on top") << QRect(0, 30, 1920, 1050) << QSize(500, 460) << 1
                                      << QRect(260, 0, 1100, 650) << QRect(1372, 30, 500, 460);
        // The stored width of 500 does not fit, but the room from 912 to 1366 is 454, more than
        // the least width of 320, so the window is narrowed instead of covering the main one.
        QTest::newRow("narrowed to the room on the right")
            << QRect(0, 0, 1366, 768) << QSize(500, 460) << 1 << QRect(0, 0, 900, 700) << QRect(912, 0, 454, 460);
        // The right side offers only 1366 - 1300 - 12 = 54, the left 400 - 12 = 388, so it takes
        // the left and fills it from the edge.
        QTest::newRow("narrowed to the wider room on the left")
            << QRect(0, 0, 1366, 768) << QSize(500, 460) << 1 << QRect(400, 0, 900, 700) << QRect(0, 0, 388, 460);
        QTest::newRow("maximised: over the inspector's side")
            << QRect(0, 30, 1920, 1050) << QSize(500, 460) << 1 << QRect(0, 30, 1920, 1050)
            << QRect(1420, 30, 500, 460);
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << myDay << 1 << QRect(0, 0, 800, 600)
                                   << QRect(480, 0, 320, 460);
        // The gap grows with the scale: 3300 + 24 = 3324. The area starts at 1600, so positions
        // count from the whole desktop and not from the screen.
        QTest::newRow("second screen at scale 2") << QRect(1600, 0, 2560, 1440) << QSize(640, 920) << 2
                                                  << QRect(1700, 100, 1600, 1000) << QRect(3324, 100, 640, 920);
        // At scale 2 at least 640 are needed; 236 remain on the right and fewer on the left. It
        // lies over the main window at 3900 - 640 = 3260.
        QTest::newRow("second screen, no room") << QRect(1600, 0, 2560, 1440) << QSize(640, 920) << 2
                                                << QRect(1700, 100, 2200, 1300) << QRect(3260, 100, 640, 920);
    }
    void placement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(int, scale);
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, place);
        QCOMPARE(MyDayWindow::placement(available, size, scale, mainWindow), place);
        // Whatever the case, the window has to lie wholly within the free area.
        QVERIFY(available.contains(place));
    }

    // A first start's main window leaves My Day room at its right down to
    // a main window 700 pixels (× scale) wide; on a smaller screen it stays.
    void roomBesideOnFirstStart_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QRect>("expected");
        // My Day needs 320 with 12 on both sides, so 344. The main window must end at 1920 - 344 =
        // 1576, and starting at 120 that leaves it 1456 wide. Its position and height stay.
        QTest::newRow("1920 x 1080: narrowed") << QRect(0, 0, 1920, 1080) << 1 << QRect(120, 100, 1480, 880)
                                               << QRect(120, 100, 1456, 880);
        QTest::newRow("1400 x 900: narrowed") << QRect(0, 0, 1400, 900) << 1 << QRect(120, 100, 1160, 700)
                                              << QRect(120, 100, 936, 700);
        // The main window has to end at 1100 - 344 = 756. From 120 that would leave 636, under the
        // least width of 700, so it gets 700 and moves left to 56, still inside the area that
        // starts at 20.
        QTest::newRow("1100 x 650 beside the drop tab: moved left")
            << QRect(20, 0, 1080, 650) << 1 << QRect(120, 100, 860, 450) << QRect(56, 100, 700, 450);
        QTest::newRow("room already") << QRect(0, 0, 2560, 1440) << 1 << QRect(120, 100, 1480, 880)
                                      << QRect(120, 100, 1480, 880);
        // 800 - 344 = 456 can't hold 700 even from the left edge, so the window is handed back as
        // it was.
        QTest::newRow("800 x 600: too narrow, kept") << QRect(0, 0, 800, 600) << 1 << QRect(120, 100, 560, 400)
                                                     << QRect(120, 100, 560, 400);
        // Gaps, My Day and the least width all double: 2560 - 688 - 120 = 1752, which is above the
        // least width of 1400.
        QTest::newRow("scale 2") << QRect(0, 0, 2560, 1440) << 2 << QRect(120, 100, 2320, 1240)
                                 << QRect(120, 100, 1752, 1240);
        QTest::newRow("scale 2, too narrow") << QRect(0, 0, 1920, 1080) << 2 << QRect(120, 100, 1680, 880)
                                             << QRect(120, 100, 1680, 880);
        QTest::newRow("second screen") << QRect(1920, 0, 1400, 900) << 1 << QRect(2040, 100, 1160, 700)
                                       << QRect(2040, 100, 936, 700);
    }
    void roomBesideOnFirstStart()
    {
        QFETCH(QRect, available);
        QFETCH(int, scale);
        QFETCH(QRect, mainWindow);
        QFETCH(QRect, expected);
        const QRect room = MyDayWindow::roomBesideOnFirstStart(available, mainWindow, scale);
        QCOMPARE(room, expected);
        // An unchanged window proves nothing about room, since it is returned both when there is
        // enough and when there can't be. After a change, placement() must agree and put a window
        // of the opening size 12 (× scale) to the right: in the first row at 1576 + 12 = 1588,
        // ending 12 before the edge.
        if (room != mainWindow) {
            const QSize least(320 * scale, 460 * scale);
            QCOMPARE(MyDayWindow::placement(available, least, scale, room).x(),
                     room.x() + room.width() + 12 * scale);
        }
    }
};

QUORVANE_TEST_MAIN(TestSceneMyDay)
#include "tst_scene_myday.moc"
