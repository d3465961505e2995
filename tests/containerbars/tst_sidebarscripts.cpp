/*
 * Loads the month calendar's QML scene and a small QML host for the drop script into one engine,
 * then drives them by invoking their methods and reading their properties back. A recorder object
 * stands in as the controller named QtHandler: the calendar takes its fonts from it and hands it
 * the text of a picked day, which the tests compare with the expected text. The scene objects are
 * built once and shared by the test functions, so a setting changed on the calendar stays until
 * something sets it back, while the recorded reports are emptied before every run. The calendar
 * tests follow one pattern: load a date, optionally override the time or change the month, trigger
 * an operation, then look at cells or reports. The drop tests are independent of the calendar and
 * get their outcome as JSON text.
 */
#include "sceneitems.h"
#include "testenvironment.h"
#include "userbounds.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

// The calls the sidebar's scenes make on their controller, recorded in the
// scene engine itself: the fonts and the reports of a picked day.
const char *const ReportRecorder = R"(
import QtQuick 2.7
QtObject {
    property var reports: []
    function lightFont(size) { return Qt.font({ pixelSize: size }) }
    function thinFont(size) { return Qt.font({ pixelSize: size }) }
    function pickerbarCalendarSelectionChanged(dts) { var list = reports; list.push(dts); reports = list }
}
)";

// The drop dispatch of a filter sidebar bar, over drops and a controller
// written in the test: each call reads "kind value value ...".
const char *const DropHost = R"(
import QtQuick 2.7
import "qrc:/QMLUI/Map/MapExtSidebarDrops.js" as SidebarDrops
QtObject {
    function run(data, keys, source) {
        var calls = []
        var handler = {
            dropItemOnSidebar: function(start, end, duration, durationEnd, uid, project) {
                calls.push(["item", duration, durationEnd, uid, project].join(" "))
            },
            dropURLOnSidebar: function(start, end, duration, durationEnd, url, name, comment) {
                calls.push(["url", duration, durationEnd, url, name, comment].join(" "))
            },
            dropPromisedFileOnSidebar: function(start, end, duration, durationEnd, count, type, urls) {
                calls.push(["promised", duration, durationEnd, count, type, urls].join(" "))
            }
        }
        var drop = {
            formats: Object.keys(data),
            keys: keys,
            source: source,
            getDataAsString: function(format) { return data[format] }
        }
        var bar = { start: new Date(2024, 2, 15), end: new Date(2024, 2, 15, 23, 59), duration: 10, durationEnd: 30 }
        var accepted = SidebarDrops.dispatch(drop, bar, handler, function() {})
        return JSON.stringify({ accepted: accepted, calls: calls })
    }
}
)";

// Builds the zone text expected at the end of a report, as sign, two digits of hours and two of
// minutes. The sign is chosen from the signed value and the digits from its absolute value, so
// that division and remainder never see a negative number: 330 minutes give "+0530" and -210 give
// "-0330". Zero is not above zero and therefore gives "-0000".
QString zoneSuffixNow()
{
    const int minutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
    const int offset = qAbs(minutes);
    return QString::asprintf("%c%02d%02d", minutes > 0 ? '+' : '-', offset / 60, offset % 60);
}

} // namespace

// The filter sidebar's scripts: the month calendar's library in its scene,
// under the time zone the run is given, and the drop dispatch of its bars.
class TestSidebarScripts : public QObject
{
    Q_OBJECT

private slots:
    // Builds the three objects the tests work on. A component with errors creates a null object,
    // and the check after it then prints the QML error text; a failure here keeps QtTest from
    // running the test functions, so they may use the pointers without checking them.
    void initTestCase()
    {
        QQmlComponent recorder(&m_engine);
        recorder.setData(ReportRecorder, QUrl());
        m_recorder.reset(recorder.create());
        QVERIFY2(m_recorder, qPrintable(recorder.errorString()));
        // The name must be in the root context before the calendar is created, because the scene's
        // bindings look up QtHandler for their fonts while it is being built. The engine does not
        // take ownership of the object; m_recorder keeps it.
        m_engine.rootContext()->setContextProperty(QStringLiteral("QtHandler"), m_recorder.get());
        QQmlComponent calendar(&m_engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/MapExtBarCalendarPicker.qml")));
        m_calendar.reset(qobject_cast<QQuickItem *>(calendar.create()));
        QVERIFY2(m_calendar, qPrintable(calendar.errorString()));
        // The host is inline text with no location of its own, which is why its source imports the
        // drop script by a full qrc path.
        QQmlComponent drops(&m_engine);
        drops.setData(DropHost, QUrl());
        m_drops.reset(drops.create());
        QVERIFY2(m_drops, qPrintable(drops.errorString()));
    }

    // QtTest calls this before each test function and again before each data row, so checks such
    // as "exactly one report" count the current row alone.
    void init() { m_recorder->setProperty("reports", QVariantList()); }

    // A cell name is "xld", the row from 0 to 5 and the column from 1 to 7, with Sunday in column
    // 1. February 2000 starts on a Tuesday, so its first cell is xld03, and day 29 lands in xld43.
    // The rows cover both century rules (2000 is a leap year, 1900 is not) and the two extreme
    // starting columns; 31 days from a Saturday are what reaches the sixth row.
    void monthGrid_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("firstCell");
        QTest::addColumn<QString>("lastCell");
        QTest::addColumn<int>("length");
        QTest::newRow("leap 2000") << "2000-02-10" << "xld03" << "xld43" << 29;
        QTest::newRow("leap 2012") << "2012-02-10" << "xld04" << "xld44" << 29;
        QTest::newRow("no leap 1900") << "1900-02-10" << "xld05" << "xld44" << 28;
        QTest::newRow("no leap 2010") << "2010-02-10" << "xld02" << "xld41" << 28;
        QTest::newRow("starts on Sunday") << "2010-08-10" << "xld01" << "xld43" << 31;
        QTest::newRow("31 days from Saturday") << "2010-05-10" << "xld07" << "xld52" << 31;
    }

    // Days fill the grid from the first day's column; the other cells are
    // blank, disabled and carry no opcode.
    void monthGrid()
    {
        QFETCH(QString, day);
        QFETCH(QString, firstCell);
        QFETCH(QString, lastCell);
        QFETCH(int, length);

        preselect(day + QStringLiteral(" 09:15:00 +0000"));
        const QStringList cells = dayCells();
        const int first = cells.indexOf(firstCell);
        // Positions in the list count cells in reading order, so the distance between first and
        // last is the month's length. For xld07 and xld52 they are 6 and 36, and 36 - 6 + 1 = 31.
        QCOMPARE(cells.indexOf(lastCell) - first + 1, length);
        for (int i = 0; i < cells.size(); ++i) {
            const bool shown = i >= first && i < first + length;
            QCOMPARE(cell(cells.at(i), "operation").toString(), shown ? QString::number(i - first + 1) : QString());
            QCOMPARE(cell(cells.at(i), "enabled").toBool(), shown);
            QCOMPARE(cell(cells.at(i), "opcode").toString(), shown ? QStringLiteral("d") : QString());
            // Every data row loads the 10th of its month, which sits nine cells after the first; a
            // row with another day would need this offset changed.
            QCOMPARE(cell(cells.at(i), "selected").toBool(), i == first + 9);
        }
        QCOMPARE(cell(QStringLiteral("xlwd1"), "operation").toString(), QStringLiteral("Su"));
        QCOMPARE(cell(QStringLiteral("xlwd7"), "operation").toString(), QStringLiteral("Sa"));
    }

    void navigationBar_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("imageEnding");
        QTest::addColumn<QColor>("labelColor");
        QTest::newRow("single size, light") << 1.0 << false << "12px.png" << QColor(Qt::black);
        QTest::newRow("double size, dark") << 2.0 << true << "12px@2x.png" << QColor(Qt::white);
    }

    // The title row grows with the scale and takes the images of its size;
    // the month's label takes the sidebar's colour and font.
    void navigationBar()
    {
        QFETCH(double, scale);
        QFETCH(bool, dark);
        QFETCH(QString, imageEnding);
        QFETCH(QColor, labelColor);

        // Both properties are set before the date is loaded, and the checks below read the
        // geometry, images and label that result.
        m_calendar->setProperty("pixelScaleFactor", scale);
        m_calendar->setProperty("filterBarDarkUIStyle", dark);
        preselect(QStringLiteral("2010-07-03 09:15:00 +0000"));
        // The numbers are x positions at scale 1: buttons 12 wide with a gap of 2. At scale 2 they
        // become 0, 28 and 56, while y is expected to stay 4 at either scale.
        const QList<std::pair<const char *, double>> buttons{
            {"dateNavLeft", 0}, {"dateNavToday", 14}, {"dateNavRight", 28}};
        for (const auto &button : buttons) {
            auto *item = qobject_cast<QQuickItem *>(findNav(button.first));
            QVERIFY(item);
            QCOMPARE(item->x(), button.second * scale);
            QCOMPARE(item->y(), 4.0);
            QCOMPARE(item->width(), 12 * scale);
            QCOMPARE(item->height(), 12 * scale);
            // value(0) gives null for an item without children, so the next check fails cleanly
            // where at(0) would go out of range.
            QQuickItem *image = item->childItems().value(0);
            QVERIFY(image);
            QVERIFY2(image->property("source").toString().endsWith(imageEnding),
                     qPrintable(image->property("source").toString()));
            // The right file name does not prove that the image could be loaded, hence the
            // separate look at its status.
            QCOMPARE(image->property("status").toInt(), 1); // Image.Ready
        }
        auto *label = qobject_cast<QQuickItem *>(findNav("dateNavLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("July 2010"));
        QCOMPARE(label->x(), 40 * scale);
        QCOMPARE(label->height(), 20 * scale);
        QCOMPARE(label->property("color").value<QColor>(), labelColor);
        // The size travels through the recorder's font functions, which put the number they are
        // given into pixelSize: 11 at scale 1 and 22 at scale 2.
        QCOMPARE(label->property("font").value<QFont>().pixelSize(), qRound(11 * scale));
        QCOMPARE(label->property("renderType").toInt(), 1); // Text.NativeRendering

        // The calendar is shared and init() resets nothing but the reports, so the defaults are
        // put back here for the tests that follow.
        m_calendar->setProperty("pixelScaleFactor", 1.0);
        m_calendar->setProperty("filterBarDarkUIStyle", false);
    }

    // Today is framed in its own month only.
    void todayIsFramed()
    {
        QVERIFY(QMetaObject::invokeMethod(m_calendar.get(), "loadNow"));
        QCOMPARE(m_calendar->property("enabled").toBool(), false);
        QCOMPARE(framedDays(), QStringList{QString::number(QDate::currentDate().day())});
        // Invoking "clicked" by name involves no mouse delivery, so the button responds although
        // the calendar was just found to be disabled.
        QVERIFY(QMetaObject::invokeMethod(findNav("dateNavRight"), "clicked"));
        QCOMPARE(framedDays(), QStringList());
        QVERIFY(QMetaObject::invokeMethod(findNav("dateNavLeft"), "clicked"));
        QCOMPARE(framedDays().size(), 1);
    }

    // A picked day is reported in the month on show, at the time of the last
    // load, with the zone offset of now.
    void pickedDayText()
    {
        // Loading sets day, month and year from the text but the time from the clock. A test that
        // needs a known time must therefore set theTime after this call, as is done below.
        preselect(QStringLiteral("2010-07-03 09:15:00 +0000"));
        QCOMPARE(m_calendar->property("theDay").toInt(), 3);
        QCOMPARE(m_calendar->property("theMonth").toInt(), 7);
        QCOMPARE(m_calendar->property("theYear").toInt(), 2010);
        // The time is the clock's, not the text's.
        const QTime loaded = QTime::fromString(m_calendar->property("theTime").toString(), QStringLiteral("HH:mm:ss"));
        QVERIFY(qAbs(loaded.secsTo(QTime::currentTime())) < 5);
        m_calendar->setProperty("theTime", QStringLiteral("14:20:33"));
        QVERIFY(QMetaObject::invokeMethod(findNav("dateNavRight"), "clicked"));
        // The click moved the calendar from July to August without picking anything, so the 12th
        // picked here must be reported as 2010-08-12. The seconds of 14:20:33 are expected as 00.
        doOp("d", "12");
        // The offset is today's and not the one in force in August 2010; in a zone with summer
        // time the two can differ.
        const QString expected = QStringLiteral("2010-08-12 14:20:00 ") + zoneSuffixNow();
        QCOMPARE(reports(), QStringList{expected});
        // Ten characters of date, eight of time, five of zone and two spaces make 25. The tests
        // that cut a report with left(10) and mid(11, 8) rely on this layout.
        QCOMPARE(expected.size(), 25);
        if (qgetenv("TZ") == "UTC")
            QVERIFY(expected.endsWith(QLatin1String("-0000")));
        QCOMPARE(m_calendar->property("sqlDTS").toString(), expected);
        // August 2010 starts on a Sunday in xld01, so day 12 is the twelfth cell: second row,
        // fifth column.
        QCOMPARE(cell(QStringLiteral("xld15"), "selected").toBool(), true);
    }

    // Every row starts from 10:25 and changes one part of it. "a" and "p" set the hour on a
    // twelve-hour clock, where 12 is the special case: "a 12" gives hour 0 and "p 12" stays 12,
    // while "p 1" becomes 13. "h" sets the hour as it stands, and "m" sets the minute and leaves
    // hour 10 alone.
    void opcodes_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("time");
        QTest::newRow("a 12") << "a" << "12" << "00:25";
        QTest::newRow("a 1") << "a" << "1" << "01:25";
        QTest::newRow("p 12") << "p" << "12" << "12:25";
        QTest::newRow("p 1") << "p" << "1" << "13:25";
        QTest::newRow("h 9") << "h" << "9" << "09:25";
        QTest::newRow("m 7") << "m" << "7" << "10:07";
    }

    void opcodes()
    {
        QFETCH(QString, opcode);
        QFETCH(QString, operation);
        QFETCH(QString, time);

        preselect(QStringLiteral("2010-07-03 00:00:00 +0000"));
        // This has to follow preselect(), which would overwrite it with the current time. The 41
        // seconds are there to show that reports end in ":00".
        m_calendar->setProperty("theTime", QStringLiteral("10:25:41"));
        doOp(opcode, operation);
        QCOMPARE(reports().size(), 1);
        QCOMPARE(reports().constFirst().mid(11, 8), time + QStringLiteral(":00"));
    }

    // Blank cells and weekday labels carry no opcode and report nothing.
    void blankCellsReportNothing()
    {
        preselect(QStringLiteral("2010-07-03 00:00:00 +0000"));
        // July 2010 starts on a Thursday in xld05 and ends in xld57's row or earlier, so xld01
        // lies before the first day and xld57 after the last. Opcode and operation are read from
        // the cells themselves, so the test passes on whatever the cells really hold.
        for (const char *name : {"xld01", "xld57", "xlwd1"})
            doOp(cell(QLatin1String(name), "opcode").toString(), cell(QLatin1String(name), "operation").toString());
        QCOMPARE(reports(), QStringList());
        // The 3rd, loaded above, is still the selected day: cell xld07 is the Saturday of the
        // first row.
        QCOMPARE(cell(QStringLiteral("xld07"), "selected").toBool(), true);
    }

    // Day 31 kept while April is on show never names 31 April.
    void dayBeyondTheMonthsEnd()
    {
        preselect(QStringLiteral("2010-03-31 00:00:00 +0000"));
        QVERIFY(QMetaObject::invokeMethod(findNav("dateNavRight"), "clicked"));
        QCOMPARE(m_calendar->property("displayMonth").toInt(), 4);
        // April has no cell for the 31st, so nothing is marked until an operation settles the day.
        QCOMPARE(selectedDays(), QStringList());
        doOp("h", "9");
        QCOMPARE(reports().size(), 1);
        // Setting the hour reports a full date, and the kept day 31 is lowered to April's last
        // day, 30.
        QCOMPARE(reports().constFirst().left(10), QStringLiteral("2010-04-30"));
    }

    // The width is a minimum: 12345 padded to 4 stays whole. The last row passes a string instead
    // of a number.
    void zeroPad_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("padded");
        QTest::newRow("short") << "ExtCalJS.zeroPad(7, 2)" << "07";
        QTest::newRow("exact") << "ExtCalJS.zeroPad(2010, 4)" << "2010";
        QTest::newRow("longer") << "ExtCalJS.zeroPad(12345, 4)" << "12345";
        QTest::newRow("text") << "ExtCalJS.zeroPad(\"5\", 3)" << "005";
    }

    void zeroPad()
    {
        QFETCH(QString, expression);
        QFETCH(QString, padded);
        QCOMPARE(evaluate(expression).toString(), padded);
    }

    // The expected calls use the text built by DropHost: the kind, the bar's duration 10 and
    // durationEnd 30, then the values. The bar's start and end dates are not part of that text.
    // QVariantMap sorts its keys, so the order in which a row writes its formats has no effect on
    // the script.
    void dropDispatch_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("inSceneNode");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("calls");

        const QString project = QStringLiteral("vellomarin/drag/source/aiprojects_uid");
        // Both a task and a link are on offer, and one "item" call is expected: the task's format
        // wins and the link is not dropped a second time.
        QTest::newRow("task before links") << QVariantMap{{"vellomarin/aiitems_id", "T1"}, {project, "P1"},
                                                          {"text/uri-list", "http://a"}}
                                           << QStringList() << false << true << QStringList{"item 10 30 T1 P1"};
        // Accepted and handled are separate results: this drop is accepted although no call
        // reaches the controller.
        QTest::newRow("calendar entry") << QVariantMap{{"vellomarin/aicalendar_entry_notes", "n"}} << QStringList()
                                        << false << true << QStringList();
        // Index 1 is missing and is skipped without ending the loop, so U2 is still delivered.
        QTest::newRow("count 3, keys 0 and 2")
            << QVariantMap{{"xa-uidcount", "3"}, {"xa-uid-0", "U0"}, {"xa-uid-2", "U2"}, {project, "P"}}
            << QStringList() << false << true << QStringList{"item 10 30 U0 P", "item 10 30 U2 P"};
        QTest::newRow("count 0") << QVariantMap{{"xa-uidcount", "0"}, {"xa-uid-0", "U0"}} << QStringList() << false
                                 << true << QStringList();
        QTest::newRow("count no number") << QVariantMap{{"xa-uidcount", "abc"}, {"xa-uid-0", "U0"}} << QStringList()
                                         << false << true << QStringList();
        // With no project format the last value is empty, which leaves the trailing space after
        // U0; the expected text must keep it.
        QTest::newRow("huge count") << QVariantMap{{"xa-uidcount", "999999999"}, {"xa-uid-0", "U0"}}
                                    << QStringList() << false << true << QStringList{"item 10 30 U0 "};
        QTest::newRow("named links") << QVariantMap{{"application/x-zanderwick-url-name-list", "Name"},
                                                    {"text/uri-list", "http://a"},
                                                    {"application/x-zanderwick-public-url-name", "Pub"}}
                                     << QStringList() << false << true << QStringList{"url 10 30 http://a Name Pub"};
        // Two trailing spaces stand for the empty name and the empty comment.
        QTest::newRow("plain links") << QVariantMap{{"text/uri-list", "http://b"}} << QStringList() << false << true
                                     << QStringList{"url 10 30 http://b  "};
        QTest::newRow("promised files")
            << QVariantMap{{"application/x-zanderwick-promised-file-urls", "enc"},
                           {"application/x-zanderwick-promised-file-url-count", "2"},
                           {"application/x-zanderwick-promised-file-content-type", "text/plain"}}
            << QStringList() << false << true << QStringList{"promised 10 30 2 text/plain enc"};
        // The opposite of the calendar entry: the drop offers no formats, and the values come from
        // the source's myUID and myProjectUID through the key. The call is made, yet the dispatch
        // does not report the drop as accepted.
        QTest::newRow("in-scene node") << QVariantMap() << QStringList{"vellomarin/aiitems_id"} << true << false
                                       << QStringList{"item 10 30 N1 P9"};
        QTest::newRow("unknown format") << QVariantMap{{"application/x-other", "1"}} << QStringList() << false
                                        << false << QStringList();
    }

    void dropDispatch()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QStringList, keys);
        QFETCH(bool, inSceneNode);
        QFETCH(bool, accepted);
        QFETCH(QStringList, calls);

        const QVariantMap node{{"myName", "Node"}, {"myUID", "N1"}, {"myProjectUID", "P9"}};
        QVariant result;
        ThreadClock work;
        work.start();
        // Functions written in QML take and return QVariant, so every argument is wrapped in one,
        // even the map and the list. An invalid QVariant reaches the script as undefined, which
        // stands for a drop without a source.
        QVERIFY(QMetaObject::invokeMethod(m_drops.get(), "run", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, data),
                                          Q_ARG(QVariant, keys),
                                          Q_ARG(QVariant, inSceneNode ? QVariant(node) : QVariant())));
        // A count from outside never makes the loop outrun the drop's formats.
        QVERIFY2(work.msElapsed() < UserBounds::TurnWithRoomMs, qPrintable(QString::number(work.msElapsed())));
        // The host returns JSON text, which keeps the order of the calls. A key absent from it
        // reads as false or as an empty list.
        const QJsonObject outcome = QJsonDocument::fromJson(result.toString().toUtf8()).object();
        QCOMPARE(outcome.value(QStringLiteral("accepted")).toBool(), accepted);
        QCOMPARE(outcome.value(QStringLiteral("calls")).toVariant().toStringList(), calls);
    }

private:
    // Runs the expression in the calendar's own QML context, where the script name ExtCalJS is
    // known. On an error the warning carries the message and the returned value is invalid, so a
    // comparison with non-empty text fails.
    QVariant evaluate(const QString &expression)
    {
        QQmlExpression script(qmlContext(m_calendar.get()), m_calendar.get(), expression);
        const QVariant value = script.evaluate();
        if (script.hasError())
            qWarning().noquote() << script.error().toString();
        return value;
    }

    // Reads one property of a calendar cell by the cell's name. An unknown name gives an invalid
    // QVariant, which converts to an empty string or false just as a blank cell's values do; the
    // warning is what tells the two apart.
    QVariant cell(const QString &name, const char *property)
    {
        QQuickItem *found = descendantNamed(m_calendar.get(), name);
        if (!found)
            qWarning().noquote() << "no calendar cell" << name;
        return found ? found->property(property) : QVariant();
    }

    QObject *findNav(const char *name) { return m_calendar->findChild<QObject *>(QLatin1String(name)); }

    void preselect(const QString &dts)
    {
        QVERIFY(QMetaObject::invokeMethod(m_calendar.get(), "preselectDTS", Q_ARG(QVariant, dts)));
    }

    void doOp(const QString &opcode, const QString &operation)
    {
        QVERIFY(QMetaObject::invokeMethod(m_calendar.get(), "doOp", Q_ARG(QVariant, opcode), Q_ARG(QVariant, operation)));
    }

    QStringList reports() const { return m_recorder->property("reports").toStringList(); }

    // Lists the 42 day cells in reading order, from xld01 to xld57. monthGrid() turns list
    // positions into day numbers, so rows must stay the outer loop.
    static QStringList dayCells()
    {
        QStringList cells;
        for (int row = 0; row < 6; ++row) {
            for (int column = 1; column <= 7; ++column)
                cells << QStringLiteral("xld%1%2").arg(row).arg(column);
        }
        return cells;
    }

    // Collects the day numbers of the cells whose given property is true. It scans the whole grid,
    // so a mark on a wrong or blank cell shows up in the result too.
    QStringList markedDays(const char *flag)
    {
        QStringList days;
        for (const QString &id : dayCells()) {
            if (cell(id, flag).toBool())
                days << cell(id, "operation").toString();
        }
        return days;
    }

    QStringList framedDays() { return markedDays("framed"); }
    QStringList selectedDays() { return markedDays("selected"); }

    // Members are destroyed in reverse order of declaration, so the engine must stay first to
    // outlive the objects created from it. The recorder likewise comes before the calendar, whose
    // bindings use it.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_recorder;
    std::unique_ptr<QQuickItem> m_calendar;
    std::unique_ptr<QObject> m_drops;
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it, where the class is already defined.
QUORVANE_TEST_MAIN(TestSidebarScripts)
#include "tst_sidebarscripts.moc"
