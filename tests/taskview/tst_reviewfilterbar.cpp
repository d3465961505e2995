// The review lists' filter bar alone, without the task view: the list on
// show is a real task model over a real SQLite file, the scene one without
// a side bar.
#include "../taskmodel/viewcase.h"
#include "reserveduids.h"
#include "reviewfilterbar.h"
#include "taskviewsceneaccess.h"
#include "testdatabase.h"
#include "testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

class TestReviewFilterBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite))); }

    void cleanup()
    {
        m_bar.reset();
        m_list.reset();
    }

    // A picked bar reads the list on show again by its duration or its dates;
    // the other lists have no filter bar.
    void pickedBarReloadsTheList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("byDate");
        QTest::addColumn<int>("byDuration");

        QTest::newRow("next steps") << QString(ReservedUID::ReviewNextSteps) << 1 << 0;
        QTest::newRow("someday") << QString(ReservedUID::ReviewSomeday) << 1 << 0;
        QTest::newRow("by duration") << QString(ReservedUID::ReviewDuration) << 0 << 1;
        QTest::newRow("today") << QString(ReservedUID::ReviewToday) << 0 << 0;
        QTest::newRow("no list") << QString() << 0 << 0;
    }

    void pickedBarReloadsTheList()
    {
        QFETCH(QString, list);
        QFETCH(int, byDate);
        QFETCH(int, byDuration);

        make(list);
        QSignalSpy dates(m_bar.get(), &ReviewFilterBar::reloadByDateBarSelection);
        QSignalSpy durations(m_bar.get(), &ReviewFilterBar::reloadByDurationBarSelection);
        m_bar->pickerbarSelectionChanged(QStringLiteral("select"), 2);
        QCOMPARE(dates.size(), byDate);
        QCOMPARE(durations.size(), byDuration);
        QCOMPARE(m_bar->showsDateFilteredList(), byDate == 1);
    }

    // A day picked in the calendar is the range of a date-filtered list
    // until a bar is picked.
    void pickedDayIsTheRange()
    {
        make(QString(ReservedUID::ReviewNextSteps));
        QSignalSpy dates(m_bar.get(), &ReviewFilterBar::reloadByDateBarSelection);
        m_bar->pickerbarCalendarSelectionChanged(QStringLiteral("2031-05-06 00:00:00"));
        QCOMPARE(dates.size(), 1);
        QCOMPARE(m_bar->getStartDateFilter(), QDateTime(QDate(2031, 5, 6), QTime(0, 0)));
        QCOMPARE(m_bar->getEndDateFilter(), QDateTime(QDate(2031, 5, 6), QTime(23, 59)));
        QCOMPARE(m_bar->getDefaultReviewDate(), QDateTime(QDate(2031, 5, 6), QTime(9, 0)));

        m_bar->pickerbarSelectionChanged(QStringLiteral("select"), 1);
        QCOMPARE(m_bar->pickedDay(), QString());
        // Without a side bar no bar is selected: no range.
        QCOMPARE(m_bar->getStartDateFilter(), QDateTime());
    }

private:
    void make(const QString &list)
    {
        if (!list.isEmpty()) {
            ViewCase view;
            view.uid = list;
            m_list = view.build(TestDatabase::master());
        }
        m_bar = std::make_unique<ReviewFilterBar>(m_scene, [this] { return m_list.get(); });
        m_bar->initPickerBarList();
    }

    // Never bound: the bar's scene is not the point here.
    TaskViewSceneAccess m_scene;
    std::unique_ptr<ActionModel> m_list;
    std::unique_ptr<ReviewFilterBar> m_bar;
};

QUORVANE_TEST_MAIN(TestReviewFilterBar)
#include "tst_reviewfilterbar.moc"
