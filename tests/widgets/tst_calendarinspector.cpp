/*
 * Drives the date pop-over from outside through its window class and from inside through the Quick
 * form it shows. Each test row gets a new window, and the scene warnings are checked after that
 * window is gone. Dates go in as UTC text, picks are sent to the form as an opcode with an
 * operation, and the result comes back in dateChanged as field name, local text with an offset,
 * and a project flag. Local times depend on the zone the process runs in, so expected values are
 * either chosen by zone or compared without their offset.
 */
#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testenvironment.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QtTest>

namespace {
// Used for the UTC text handed to the window, to which the callers append " +0000" themselves.
const QString StoredLayout = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// Used for the local text expected in the form, which carries no offset.
const QString FormLayout = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Searched through the visual tree: a repeater's items have no object parent.
QQuickItem *findItem(QQuickItem *below, const QString &name)
{
    // Searches depth first and returns the first match. The starting item itself is not compared,
    // only what lies below it.
    for (QQuickItem *child : below->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The stored UTC text of a local date and time.
QString stored(const QDate &date, const QTime &time)
{
    // In Berlin, 9:00 on 5 October 2016 becomes "2016-10-05 07:00:00 +0000". In zones far from UTC
    // the date may change as well.
    return QDateTime(date, time, Qt::LocalTime).toUTC().toString(StoredLayout) + QStringLiteral(" +0000");
}

QString zoneName()
{
    // Decides which rows composedOffset gets and which expected text
    // storedDatesReachTheFormInLocalTime uses.
    return QString::fromLatin1(QTimeZone::systemTimeZoneId());
}
} // namespace

class TestCalendarInspector : public QObject
{
    Q_OBJECT

private slots:
    // Both calls have to come before the first window: the warnings are to be caught from the
    // start, and the form is loaded with the scene types registered.
    void initTestCase()
    {
        SceneWarnings::install();
        registerTaskViewSceneTypes();
    }

    // QtTest calls this before each data row, so no selected date, tab or scale is left over from
    // the row before.
    void init() { m_window = std::make_unique<AICalendarInspector>(); }

    void cleanup()
    {
        // The window goes first, so that warnings raised while the scene is torn down are counted
        // too.
        m_window.reset();
        SceneWarnings::verifyNone();
    }

    // Checks the state that the other tests start from; a form that failed to load shows here
    // first.
    void formLoadsWithTheFirstTab()
    {
        QVERIFY(m_window->hasForm());
        QCOMPARE(m_window->selectedTab(), 0);
        QCOMPARE(m_window->popOverSize(), QSize(400, 255));
    }

    void monthGrid_data()
    {
        // A cell is named by its week from 0 to 5 and its weekday from 1 for Sunday to 7 for
        // Saturday. October 2016 starts on a Saturday, so day 1 is in xld07. Day 31 is 30 cells
        // further, at 6 + 30 = 36 counted from zero, which is week 5, weekday 2: xld52.
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("firstDayAt");
        QTest::addColumn<QString>("lastDayAt");
        QTest::addColumn<int>("days");
        QTest::newRow("Oct 2016 starts on Saturday") << 2016 << 10 << "xld07" << "xld52" << 31;
        QTest::newRow("Feb 2015 starts on Sunday") << 2015 << 2 << "xld01" << "xld37" << 28;
        QTest::newRow("Feb 2016 leap") << 2016 << 2 << "xld02" << "xld42" << 29;
        // 2000 is divisible by 400 and keeps its leap day, while 1900 and 2100 below are divisible
        // by 100 only and lose it.
        QTest::newRow("Feb 2000 leap by 400") << 2000 << 2 << "xld03" << "xld43" << 29;
        QTest::newRow("Feb 1900 not leap by 100") << 1900 << 2 << "xld05" << "xld44" << 28;
        QTest::newRow("Feb 2100 not leap by 100") << 2100 << 2 << "xld02" << "xld41" << 28;
    }

    void monthGrid()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, firstDayAt);
        QFETCH(QString, lastDayAt);
        QFETCH(int, days);
        showMonth(year, month);
        QCOMPARE(button(firstDayAt)->property("operation").toString(), QStringLiteral("1"));
        QCOMPARE(button(lastDayAt)->property("operation").toString(), QString::number(days));
        // Only this month's days: the rest of the six weeks is blank.
        int shown = 0;
        // Walks all 42 cells, so a day shown twice or a day of a neighbouring month changes the
        // count.
        for (int week = 0; week < 6; ++week) {
            for (int weekday = 1; weekday <= 7; ++weekday) {
                QQuickItem *day = button(QStringLiteral("xld%1%2").arg(week).arg(weekday));
                const QString label = day->property("operation").toString();
                // A blank cell must have no opcode either, or a click on it would still be taken
                // as a day.
                QCOMPARE(day->property("opcode").toString(), label.isEmpty() ? QString() : QStringLiteral("d"));
                shown += label.isEmpty() ? 0 : 1;
            }
        }
        QCOMPARE(shown, days);
        // Only the year is compared, the last four characters, so the wording of the month does
        // not matter.
        QCOMPARE(text("dateNavLabel").right(4), QString::number(year));
    }

    void navigationBar_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("single size") << 1.0;
        QTest::newRow("double size") << 2.0;
    }

    // The month's title row draws its buttons as white glyphs, all of it
    // growing with the scale; the buttons page through the months.
    void navigationBar()
    {
        QFETCH(double, scale);
        // Set before anything is measured, because the positions and sizes below are all expected
        // to follow it.
        form()->setProperty("pixelScaleFactor", scale);
        // Name, unscaled x and glyph of each button. They are 12 wide with gaps of 2, at 0, 14 and
        // 28, so the last one ends at 40, where the label starts. At double size these become 0,
        // 28, 56 and 80.
        const QList<std::tuple<const char *, double, QString>> buttons{
            {"dateNavLeft", 0, QStringLiteral("\u2039")},
            {"dateNavToday", 14, QStringLiteral("\u2022")},
            {"dateNavRight", 28, QStringLiteral("\u203a")}};
        for (const auto &navButton : buttons) {
            QQuickItem *item = button(QString::fromLatin1(std::get<0>(navButton)));
            QCOMPARE(item->x(), std::get<1>(navButton) * scale);
            QCOMPARE(item->y(), 4 * scale);
            QCOMPARE(item->width(), 12 * scale);
            QCOMPARE(item->property("glyph").toString(), std::get<2>(navButton));
            // An empty source shows that the button has no image beside its glyph.
            QCOMPARE(item->property("source").toUrl(), QUrl());
        }
        QQuickItem *label = button(QStringLiteral("dateNavLabel"));
        QCOMPARE(label->x(), 40 * scale);
        QCOMPARE(label->height(), 20 * scale);
        QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::white));
        const QFont font = label->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), qRound(11 * scale));
        QVERIFY(font.bold());
        QCOMPARE(button(QStringLiteral("titlebarCloseImage"))->property("glyph").toString(), QStringLiteral("\u00d7"));

        // Starts in December so that the buttons cross the year both ways: one step right is
        // January 2017, and two steps left are December and then November 2016.
        showMonth(2016, 12);
        QVERIFY(QMetaObject::invokeMethod(button(QStringLiteral("dateNavRight")), "clicked"));
        QCOMPARE(text("dateNavLabel").right(4), QStringLiteral("2017"));
        QVERIFY(QMetaObject::invokeMethod(button(QStringLiteral("dateNavLeft")), "clicked"));
        QVERIFY(QMetaObject::invokeMethod(button(QStringLiteral("dateNavLeft")), "clicked"));
        QCOMPARE(form()->property("displayMonth").toInt(), 11);
        QCOMPARE(form()->property("displayYear").toInt(), 2016);
    }

    // The offset written after a picked time is that of the picked date in
    // the local zone, whatever today's daylight-saving state is.
    void composedOffset_data()
    {
        // The rows depend on the zone of the process, so one run covers one zone. The zones stand
        // for a plain offset with summer time, half hours without it, and half hours west of UTC.
        // The values of the last branch hold for UTC.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("offset");
        const QDate summer(2016, 10, 5);
        const QDate winter(2016, 1, 15);
        const QString zone = zoneName();
        if (zone == QLatin1String("Europe/Berlin")) {
            QTest::newRow("Berlin summer") << summer << "+0200";
            QTest::newRow("Berlin winter") << winter << "+0100";
        } else if (zone == QLatin1String("Asia/Kolkata")) {
            QTest::newRow("Kolkata, half hours") << summer << "+0530";
            QTest::newRow("Kolkata, no DST") << winter << "+0530";
        } else if (zone == QLatin1String("America/St_Johns")) {
            QTest::newRow("St John's summer, west") << summer << "-0230";
            QTest::newRow("St John's winter, west") << winter << "-0330";
        } else {
            // A zero offset is written with a minus sign, "-0000", unlike the "+0000" of the texts
            // handed in.
            QTest::newRow("UTC writes a minus") << summer << "-0000";
            QTest::newRow("UTC in winter") << winter << "-0000";
        }
    }

    void composedOffset()
    {
        QFETCH(QDate, date);
        QFETCH(QString, offset);
        QSignalSpy picks(m_window.get(), &AICalendarInspector::dateChanged);
        // Starts at 9:00 local time so that both the hour and the minutes have to come from the
        // picks.
        m_window->setSelectedDates(QModelIndex(), stored(date, QTime(9, 0)), QString(), QString(), true);
        // The first pick reports 14:00 and the second 14:30. Each one emits on its own, hence two
        // signals, of which the last holds the complete time.
        formOp("p", "2");
        formOp("m", "30");
        QCOMPARE(picks.size(), 2);
        QCOMPARE(picks.last().at(1).toString(),
                 date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 14:30:00 ") + offset);
    }

    void opcodes_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("time");
        // The operation is an hour of the twelve-hour clock and the opcode its half of the day. 12
        // counts as 0, so "a 12" is 0:00 and "p 12" is 12:00, while "p 11" is 11 + 12 = 23. The
        // start is 14:37, and an hour pick keeps the 37 minutes.
        QTest::newRow("a 12 is midnight") << "a" << "12" << "00:37:00";
        QTest::newRow("a 1") << "a" << "1" << "01:37:00";
        QTest::newRow("p 12 is noon") << "p" << "12" << "12:37:00";
        QTest::newRow("p 11") << "p" << "11" << "23:37:00";
        QTest::newRow("m 5 keeps the hour") << "m" << "5" << "14:05:00";
        QTest::newRow("an empty opcode changes nothing") << "" << "" << "14:37:00";
    }

    void opcodes()
    {
        QFETCH(QString, opcode);
        QFETCH(QString, operation);
        QFETCH(QString, time);
        m_window->setSelectedDates(QModelIndex(), stored(QDate(2016, 10, 5), QTime(14, 37)), QString(), QString(),
                                   true);
        formOp(opcode, operation);
        // The first eight characters are the time itself; anything the form appends to it is not
        // compared here.
        QCOMPARE(form()->property("theTime").toString().left(8), time);
    }

    // Day 31 kept while browsing to a 30-day month names a day that exists.
    void dayClampedToTheShownMonth()
    {
        QSignalSpy picks(m_window.get(), &AICalendarInspector::dateChanged);
        m_window->setSelectedDates(QModelIndex(), stored(QDate(2016, 10, 31), QTime(10, 0)), QString(), QString(),
                                   true);
        // Browsing changes only the month shown and emits nothing: the single pick counted below
        // comes from the minutes.
        QVERIFY(QMetaObject::invokeMethod(form(), "showNextMonth"));
        formOp("m", "15");
        QCOMPARE(picks.size(), 1);
        // From 31 October the kept day 31 becomes 30 in November. The comparison stops before the
        // offset, so it holds in any zone.
        QVERIFY2(picks.last().at(1).toString().startsWith(QStringLiteral("2016-11-30 10:15:00 ")),
                 qPrintable(picks.last().at(1).toString()));
        // The form has to keep the corrected day as well, not just write it into the text.
        QCOMPARE(form()->property("theDay").toInt(), 30);
    }

    void storedDatesReachTheFormInLocalTime()
    {
        // 7:00 UTC falls on 3 October in all the zones that composedOffset knows, so the footer
        // below can be compared with a fixed date.
        const QDateTime review(QDate(2016, 10, 3), QTime(7, 0), Qt::UTC);
        m_window->setSelectedDates(QModelIndex(), review.toString(StoredLayout) + QStringLiteral(" +0000"),
                                   QString(), QString(), true);
        // Berlin gets a written-out value, 7:00 plus two hours of summer time, so at least there
        // the expectation does not come from a conversion by Qt. Elsewhere it is converted.
        const QString expected = zoneName() == QLatin1String("Europe/Berlin")
            ? QStringLiteral("2016-10-03 09:00:00")
            : review.toLocalTime().toString(FormLayout);
        QCOMPARE(form()->property("sqlDTS1").toString(), expected);
        // A date that was not given reaches the form as an empty text, not as some default day.
        QCOMPARE(form()->property("sqlDTS3").toString(), QString());
        QVERIFY(text("footerLabel").startsWith(QStringLiteral("Next Review on 2016-10-03")));
    }

    void picksAreReportedByField_data()
    {
        QTest::addColumn<bool>("forProject");
        QTest::newRow("task") << false;
        QTest::newRow("project") << true;
    }

    void picksAreReportedByField()
    {
        QFETCH(bool, forProject);
        // Only the start date is filled. The second text belongs to tab 1, and the review and due
        // dates stay empty.
        const QString start = stored(QDate(2016, 10, 5), QTime(8, 0));
        if (forProject)
            m_window->setSelectedProjectDates(QStringLiteral("P1"), QString(), start, QString(), true);
        else
            m_window->setSelectedDates(QModelIndex(), QString(), start, QString(), true);
        // Attached after the dates are set, so loading them cannot add to the count.
        QSignalSpy picks(m_window.get(), &AICalendarInspector::dateChanged);
        // Changing the tab must not count as a pick: the two signals below are those of the hour
        // and the minutes.
        m_window->selectTab(1);
        QCOMPARE(m_window->selectedTab(), 1);
        formOp("p", "2");
        formOp("m", "30");
        QCOMPARE(picks.size(), 2);
        // The tab decides which field a pick is for: tab 1 reports "start_dt", and tab 2 further
        // down reports "end_dt".
        QCOMPARE(picks.last().at(0).toString(), QStringLiteral("start_dt"));
        QVERIFY(picks.last().at(1).toString().startsWith(QStringLiteral("2016-10-05 14:30:00 ")));
        // Ten characters of date, a space, eight of time, a space and five of offset make 25.
        QCOMPARE(picks.last().at(1).toString().size(), 25);
        // Both ways of setting the dates use the same signal; this flag is how a receiver tells a
        // project from a task.
        QCOMPARE(picks.last().at(2).toBool(), forProject);

        // The close mark clears the due date, by a real click.
        m_window->selectTab(2);
        // A real click needs a window that is on screen and has its size; the calls to doOp above
        // work without either.
        m_window->setGeometry(QRect(QPoint(100, 100), m_window->popOverSize()));
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QQuickItem *close = button(QStringLiteral("titlebarCloseImage"));
        // The centre of the mark is converted to scene coordinates, since the mark is placed
        // relative to its parent item.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QCOMPARE(picks.last().at(0).toString(), QStringLiteral("end_dt"));
        // An empty text is how a cleared date is reported.
        QCOMPARE(picks.last().at(1).toString(), QString());
        QCOMPARE(text("footerLabel"), QStringLiteral("Due Date not set"));
    }

    // The pop-over stays open while the list is read again into a model of
    // its own: the same task, on another row of the new model, keeps the tab
    // the user left it on; another task starts at the first tab.
    void theSameTaskReadAgainKeepsItsTab()
    {
        auto listOf = [](const QStringList &uids) {
            // One column more than the number of the uid column, so that this column exists.
            // Nothing but the uids is filled in.
            auto model = std::make_unique<QStandardItemModel>(uids.size(), ActionModel::UIDColumn + 1);
            for (int row = 0; row < uids.size(); ++row)
                model->setData(model->index(row, ActionModel::UIDColumn), uids.at(row));
            return model;
        };
        auto before = listOf({QStringLiteral("T1")});
        m_window->setSelectedDates(before->index(0, 0), QString(), QString(), QString(), false);
        m_window->selectTab(2);
        // The old model is destroyed while the window still shows its task, so nothing may depend
        // on the old index any more.
        before.reset();
        const auto after = listOf({QStringLiteral("T0"), QStringLiteral("T1")});
        // T1 was in row 0 and is now in row 1 of another model, so only the uid can tell that it
        // is the same task.
        m_window->setSelectedDates(after->index(1, 0), QString(), QString(), QString(), false);
        QCOMPARE(m_window->selectedTab(), 2);
        // This row number is the one T1 had before, but the uid differs, so the first tab is
        // expected.
        m_window->setSelectedDates(after->index(0, 0), QString(), QString(), QString(), false);
        QCOMPARE(m_window->selectedTab(), 0);
    }

    void selectTabOutOfRangeDoesNothing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("3") << 3;
        QTest::newRow("-1") << -1;
    }

    void selectTabOutOfRangeDoesNothing()
    {
        QFETCH(int, tab);
        // Starts on tab 2, because on tab 0 a fall back to the first tab would go unnoticed.
        m_window->selectTab(2);
        m_window->selectTab(tab);
        QCOMPARE(m_window->selectedTab(), 2);
    }

private:
    // The root item belongs to the window, so the pointer is good only until cleanup.
    QQuickItem *form() const { return m_window->rootObject(); }

    QQuickItem *button(const QString &name) const
    {
        QQuickItem *item = findItem(form(), name);
        // Ends the whole run on an unknown name, so that the callers can use the result without
        // checking it.
        if (!item)
            qFatal("no form item %s", qPrintable(name));
        return item;
    }

    QString text(const char *name) const { return button(QString::fromLatin1(name))->property("text").toString(); }

    void formOp(const QString &opcode, const QString &operation)
    {
        QVariant result;
        // Functions written in QML take and return QVariant values, and the call finds the
        // function only when the arguments are given in that type.
        QVERIFY(QMetaObject::invokeMethod(form(), "doOp", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, opcode),
                                          Q_ARG(QVariant, operation)));
    }

    // The month after the one before: the form's own browsing builds the grid.
    void showMonth(int year, int month)
    {
        // Sets the month after the wanted one and then steps back. December 2016 is set as January
        // 2017, since there is no month 13.
        form()->setProperty("displayYear", month == 12 ? year + 1 : year);
        form()->setProperty("displayMonth", month == 12 ? 1 : month + 1);
        QVERIFY(QMetaObject::invokeMethod(form(), "showPreviousMonth"));
    }

    // Exists only between init and cleanup, and the helpers above use it without a check.
    std::unique_ptr<AICalendarInspector> m_window;
};

// Starts the program with the class above. The moc output is included below because the class is
// defined in this source file.
QUORVANE_TEST_MAIN(TestCalendarInspector)
#include "tst_calendarinspector.moc"
