// Outlook's task folders, tasks, selection and calendar, read through the
// Windows integration over in-memory Outlook stores.
#include "calendareventstore.h"
#include "outlookstore.h"
#include "preferencestore.h"
#include "testenvironment.h"
#include "xawinhelper.h"
#include "xawinsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<CalendarEvent>)

namespace {
OutlookFolder folder(const QString &name, const QString &messageClass = QStringLiteral("IPM.Task"))
{
    OutlookFolder made;
    made.name = name;
    made.entryId = QStringLiteral("id-") + name;
    made.defaultMessageClass = messageClass;
    return made;
}

QDateTime utc(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
}

CalendarEvent appointment(const QString &subject, const QDateTime &start, const QDateTime &end)
{
    CalendarEvent event;
    event.subject = subject;
    event.entryId = subject;
    event.start = start;
    event.end = end;
    return event;
}

// The items' values, released.
QList<QList<QVariant>> records(const QList<CalendarItem *> &items)
{
    QList<QList<QVariant>> values;
    for (CalendarItem *item : items) {
        QList<QVariant> row;
        for (int column = 0; column < 13; ++column)
            row << item->data(column);
        values << row;
        delete item;
    }
    return values;
}

QStringList subjects(const QList<QList<QVariant>> &rows)
{
    QStringList list;
    for (const QList<QVariant> &row : rows)
        list << row.value(0).toString();
    return list;
}

struct InstalledOutlook
{
    InMemoryOutlookStore outlook;
    InMemoryCalendarEventStore calendar;
    InstalledOutlook()
    {
        OutlookStore::install(&outlook);
        CalendarEventStore::install(&calendar);
    }
    ~InstalledOutlook()
    {
        OutlookStore::install(nullptr);
        CalendarEventStore::install(nullptr);
    }
};
} // namespace

class TestXAWinSupport : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { XAWinSupport().registerEventStoreChangeHandler(false); }

    void taskFoldersAreWalkedDepthFirst()
    {
        InstalledOutlook installed;
        // root > A (tasks) > B (mails) > C (tasks), then D beside A.
        OutlookFolder root = folder(QStringLiteral("Tasks"));
        OutlookFolder a = folder(QStringLiteral("A"));
        OutlookFolder b = folder(QStringLiteral("B"), QStringLiteral("IPM.Note"));
        b.folders << folder(QStringLiteral("C"));
        a.folders << b;
        root.folders << a << folder(QStringLiteral("D"));
        installed.outlook.tasksFolder = root;

        XAWinSupport support;
        const QList<QStringList> expected = {{QStringLiteral("Tasks"), QStringLiteral("id-Tasks")},
                                             {QStringLiteral("A"), QStringLiteral("id-A")},
                                             {QStringLiteral("C"), QStringLiteral("id-C")},
                                             {QStringLiteral("D"), QStringLiteral("id-D")}};
        QCOMPARE(support.outlookTasksStoreList(false), expected);
        // The folder picked in Outlook is the root instead.
        installed.outlook.pickedFolderId = QStringLiteral("id-B");
        QCOMPARE(support.outlookTasksStoreList(true), QList<QStringList>({{QStringLiteral("C"), QStringLiteral("id-C")}}));
        installed.outlook.pickedFolderId.clear();
        QVERIFY(support.outlookTasksStoreList(true).isEmpty());
        installed.outlook.hasTasksFolder = false;
        QVERIFY(support.outlookTasksStoreList(false).isEmpty());
        QVERIFY(support.outlookTasksStoreListForParent(nullptr).isEmpty());
    }

    void tasksComeAsRecordsOfThirteenColumns()
    {
        InstalledOutlook installed;
        OutlookTask done;
        done.subject = QStringLiteral("File the taxes");
        done.body = QStringLiteral("Receipts in the blue folder");
        done.entryId = QStringLiteral("t1");
        done.startDate = QDateTime(QDate(2026, 3, 2), QTime(9, 30), Qt::OffsetFromUTC, 3600);
        done.dueDate = utc(20, 17);
        done.complete = true;
        done.reminderSet = true;
        OutlookTask open;
        open.subject = QStringLiteral("Call the bank");
        open.entryId = QStringLiteral("t2");
        installed.outlook.tasksFolder = folder(QStringLiteral("Home"));
        installed.outlook.tasksFolder.tasks << done << open;

        const QList<QList<QVariant>> rows = records(XAWinSupport().outlookTaskListFromFolderId(QStringLiteral("id-Home")));
        QCOMPARE(rows.size(), 2);
        const QStringList first = {QStringLiteral("File the taxes"), QStringLiteral("Home"), QStringLiteral("t1"),
                                   QStringLiteral("t1"), QStringLiteral("Receipts in the blue folder"), QString(),
                                   QString(), QStringLiteral("1"), QStringLiteral("2026-03-02 08:30:00 +0000"),
                                   QStringLiteral("2026-03-20 17:00:00 +0000"), QStringLiteral("1"), QStringLiteral("0000")};
        const QStringList second = {QStringLiteral("Call the bank"), QStringLiteral("Home"), QStringLiteral("t2"),
                                    QStringLiteral("t2"), QString(), QString(), QString(), QStringLiteral("0"),
                                    QString(), QString(), QStringLiteral("0"), QStringLiteral("0000")};
        for (int column = 0; column < 12; ++column) {
            QCOMPARE(rows.at(0).at(column).toString(), first.at(column));
            QCOMPARE(rows.at(1).at(column).toString(), second.at(column));
        }
        QVERIFY(!rows.at(0).at(12).value<QColor>().isValid());
        QVERIFY(XAWinSupport().outlookTaskListFromFolderId(QStringLiteral("id-Nowhere")).isEmpty());
    }

    void theSelectionKeepsTheFiveClassesInOrder()
    {
        InstalledOutlook installed;
        QVERIFY(XAWinHelper::currentOutlookSelection().isEmpty());
        installed.outlook.selection << OutlookMail{QStringLiteral("m1"), QStringLiteral("First"), QStringLiteral("Body 1")}
                                    << OutlookMail{QStringLiteral("r1"), QStringLiteral("Receipt"), QString(), OutlookMail::Report}
                                    << OutlookMail{QStringLiteral("m2"), QStringLiteral("Second"), QString()}
                                    << OutlookMail{QStringLiteral("c1"), QStringLiteral("Anna"), QString(), OutlookMail::Contact};
        QCOMPARE(XAWinHelper::currentOutlookSelection(),
                 QList<QStringList>({{QStringLiteral("m1"), QStringLiteral("First"), QStringLiteral("Body 1")},
                                     {QStringLiteral("m2"), QStringLiteral("Second"), QString()},
                                     {QStringLiteral("c1"), QStringLiteral("Anna"), QString()}}));
    }

    void aRangeAsksTheTwoRestrictions()
    {
        InstalledOutlook installed;
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
        XAWinHelper helper;
        QVERIFY(helper.hasEventStore());
        const QDateTime start(QDate(2026, 3, 10), QTime(0, 30), Qt::OffsetFromUTC, 3600);
        records(helper.calendarEventList(start, start.addDays(1)));
        QCOMPARE(installed.calendar.filters,
                 QStringList({QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" < '2026-03-09 23:30' and "
                                             "\"urn:schemas:calendar:dtend\" > '2026-03-10 00:00'"),
                              QStringLiteral("@SQL=\"urn:schemas:calendar:dtstart\" >= '2026-03-09 23:30' and "
                                             "\"urn:schemas:calendar:dtstart\" < '2026-03-10 23:30'")}));
        installed.calendar.filters.clear();
        QVERIFY(helper.calendarEventList(QDateTime(), start).isEmpty());
        QVERIFY(installed.calendar.filters.isEmpty());
    }

    void appointmentsOfARange_data()
    {
        QTest::addColumn<QList<CalendarEvent>>("entries");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("allDay");
        const QDateTime halfPastTen = utc(10, 10, 30);
        QTest::newRow("running at the start, then beginning within")
            << QList<CalendarEvent>{appointment(QStringLiteral("tomorrow 9"), utc(11, 9), utc(11, 10)),
                                    appointment(QStringLiteral("10 to 11"), utc(10, 10), utc(10, 11)),
                                    appointment(QStringLiteral("after the end"), utc(11, 11), utc(11, 12))}
            << halfPastTen << halfPastTen.addDays(1) << QStringList{QStringLiteral("10 to 11"), QStringLiteral("tomorrow 9")}
            << QStringList{QStringLiteral("0"), QStringLiteral("0")};
        // An appointment at the very start shows once.
        QTest::newRow("at the start: all day and two days")
            << QList<CalendarEvent>{appointment(QStringLiteral("all day"), utc(10, 0), utc(11, 0)),
                                    appointment(QStringLiteral("two days"), utc(10, 0), utc(12, 0))}
            << utc(10, 0) << utc(11, 0) << QStringList{QStringLiteral("all day"), QStringLiteral("two days")}
            << QStringList{QStringLiteral("1"), QStringLiteral("0")};
        QTest::newRow("start after end")
            << QList<CalendarEvent>{appointment(QStringLiteral("running"), utc(10, 8), utc(10, 20)),
                                    appointment(QStringLiteral("later"), utc(10, 14), utc(10, 15))}
            << utc(10, 12) << utc(10, 9) << QStringList{QStringLiteral("running")} << QStringList{QStringLiteral("0")};
    }

    void appointmentsOfARange()
    {
        QFETCH(QList<CalendarEvent>, entries);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QStringList, found);
        QFETCH(QStringList, allDay);
        InstalledOutlook installed;
        installed.calendar.entries = entries;
        const QList<QList<QVariant>> rows = records(XAWinHelper().calendarEventList(start, end));
        QCOMPARE(subjects(rows), found);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i).at(7).toString(), allDay.at(i));
    }

    void eachOccurrenceOfASeriesKeepsItsOwnDates()
    {
        InstalledOutlook installed;
        CalendarEvent weekly = appointment(QStringLiteral("Team meeting"), utc(2, 9), utc(2, 10));
        weekly.weeklyOccurrences = 4;
        weekly.timeZoneBiasMinutes = -60;
        installed.calendar.entries << weekly;
        const QList<QList<QVariant>> rows = records(XAWinHelper().calendarEventList(utc(8, 0), utc(20, 0)));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).at(8).toString(), QStringLiteral("2026-03-09 09:00:00 +0000"));
        QCOMPARE(rows.at(0).at(9).toString(), QStringLiteral("2026-03-09 10:00:00 +0000"));
        QCOMPARE(rows.at(1).at(8).toString(), QStringLiteral("2026-03-16 09:00:00 +0000"));
        QCOMPARE(rows.at(1).at(11).toString(), QStringLiteral("-60"));
        QCOMPARE(rows.at(1).at(10).toString(), QStringLiteral("0"));
    }

    void theWatchSignalsOncePerChange()
    {
        InstalledOutlook installed;
        XAWinSupport support;
        QSignalSpy changes(&support, &XAWinSupport::eventStoreDidChange);
        support.registerEventStoreChangeHandler(true);
        support.registerEventStoreChangeHandler(true);
        QVERIFY(support.isWatchingEventStore());
        installed.calendar.report(InMemoryCalendarEventStore::Change::Added);
        QCOMPARE(changes.size(), 1);
        installed.calendar.report(InMemoryCalendarEventStore::Change::Changed);
        installed.calendar.report(InMemoryCalendarEventStore::Change::Removed);
        QCOMPARE(changes.size(), 3);

        support.registerEventStoreChangeHandler(false);
        QVERIFY(!support.isWatchingEventStore());
        installed.calendar.report(InMemoryCalendarEventStore::Change::Changed);
        QCOMPARE(changes.size(), 3);

        support.registerEventStoreChangeHandler(true);
        installed.calendar.report(InMemoryCalendarEventStore::Change::Changed);
        QCOMPARE(changes.size(), 4);
    }

    void withoutOutlookEverythingIsEmpty()
    {
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 0);
        XAWinSupport support;
        XAWinHelper helper;
        QVERIFY(!helper.hasEventStore());
        QVERIFY(support.outlookTasksStoreList(false).isEmpty());
        QVERIFY(support.outlookTasksStoreList(true).isEmpty());
        QVERIFY(support.outlookTaskListFromFolderId(QStringLiteral("id")).isEmpty());
        QVERIFY(XAWinHelper::currentOutlookSelection().isEmpty());
        QVERIFY(helper.calendarEventList(utc(1, 0), utc(2, 0)).isEmpty());
        QVERIFY(!XAWinHelper::eventShowInCalendar(utc(1, 0)));
        support.registerEventStoreChangeHandler(true);
        QVERIFY(!support.isWatchingEventStore());
    }

    void aSidebarWithoutOutlookNeverAsksIt()
    {
        InstalledOutlook installed;
        PreferenceStore::remove(QStringLiteral("calsidebarScopeSelection"));
        QVERIFY(!XAWinHelper().hasEventStore());
        PreferenceStore::setValue(QStringLiteral("calsidebarScopeSelection"), 2);
        QVERIFY(!XAWinHelper().hasEventStore());
        QVERIFY(installed.calendar.filters.isEmpty());
    }
};

QUORVANE_TEST_MAIN(TestXAWinSupport)
#include "tst_xawinsupport.moc"
