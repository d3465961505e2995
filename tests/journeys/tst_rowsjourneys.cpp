#include "../taskmodel/taskfixture.h"
#include "aiactionmapwidget.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "projectlistmodel.h"
#include "reserveduids.h"

#include <QElapsedTimer>
#include <QQuickItem>

namespace {
constexpr int LongListTasks = 300;
constexpr int LongInboxTasks = 5000;

QString taskTitle(int i)
{
    return QStringLiteral("Long task %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Tasks kept from earlier work, written as one batch into the program's
// database; every third with a note.
bool storeTasks(const QString &project, int count)
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    bool ok = db.transaction();
    for (int i = 0; i < count && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("LONG-%1").arg(i);
        task.name = taskTitle(i);
        task.project = project;
        if (i % 3 == 0)
            task.comment = QStringLiteral("<p>What to do for task %1</p>").arg(i);
        ok = TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}

bool shownSelected(const ShownTask &task)
{
    return task.isShown() && task.node->property("isSelected").toBool();
}

int selectedCount(const QList<ShownTask> &tasks)
{
    return int(std::count_if(tasks.cbegin(), tasks.cend(), shownSelected));
}

bool allSelected(const QList<ShownTask> &tasks)
{
    return !tasks.isEmpty() && selectedCount(tasks) == tasks.size();
}
} // namespace

// Long lists: they open at once and answer the keys while their rows are made.
class TestRowsJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void longListOpensAndAnswersAtOnce()
    {
        STEP(m_journey->start());
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString project = library->appendProject(QStringLiteral("Long list"));
        QVERIFY(!project.isEmpty());
        QVERIFY(storeTasks(project, LongListTasks));
        library->reloadProjects();

        QElapsedTimer clock;
        clock.start();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project && m_journey->screen().task(taskTitle(0)).isShown());
        const qint64 firstRowsMs = clock.elapsed();

        // Up from the first task wraps to the list's last one, shown at once.
        STEP(m_journey->click(m_journey->screen().task(taskTitle(0)).titleItem));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(0))));
        STEP(m_journey->press(QStringLiteral("Up")));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(LongListTasks - 1))));
        // The list has every task; the screen shows those in view.
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        QCOMPARE(taskView->rowRecords().size(), 1 + LongListTasks);
        qInfo().noquote() << QStringLiteral("a list of %1 tasks showed its first rows after %2 ms, its last after %3 ms")
                                 .arg(LongListTasks)
                                 .arg(firstRowsMs)
                                 .arg(clock.elapsed());

        // Selecting every task marks every row on show, and those shown later.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        SEEN(taskView->selectionCount() == LongListTasks && allSelected(m_journey->screen().tasks()));
        STEP(m_journey->press(QStringLiteral("Home")));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(0))));
        SEEN(taskView->selectionCount() == 1);
    }

    // An Inbox of 5,000 tasks: the program starts on it with its first rows
    // at once, a click shows the task in the inspector at once, End shows
    // the last task, and a list switch and back is quick.
    void longInboxAnswersAtOnce()
    {
        STEP(m_journey->start());
        QVERIFY(storeTasks(QString(ReservedUID::Inbox), LongInboxTasks));
        QElapsedTimer clock;
        clock.start();
        STEP(m_journey->restart());
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && !m_journey->screen().tasks().isEmpty());
        const qint64 startMs = clock.elapsed();
        AIActionMapWidget *taskView = m_journey->controller()->mapWidget();
        SEEN(taskView->rowRecords().size() == 1 + LongInboxTasks);
        // Only the rows on show have scenes.
        QVERIFY2(taskView->rowScenesAlive() < 200, qPrintable(QString::number(taskView->rowScenesAlive())));

        // A click on a task on show: the inspector shows it.
        const QList<ShownTask> shown = m_journey->screen().tasks();
        const QString clicked = shown.value(qMin(3, shown.size() - 1)).title;
        clock.start();
        THEN(selectTask(clicked));
        const qint64 clickMs = clock.elapsed();

        // End: the list's last task, selected, on the screen.
        const RowRecords &records = taskView->rowRecords();
        const QString last = m_journey->rows().task(records.at(records.size() - 1).uid).name;
        STEP(m_journey->press(QStringLiteral("End")));
        SEEN(shownSelected(m_journey->screen().task(last)));
        SEEN(inspector()->property("itemTitle").toString() == last);

        // Another list and back: the Inbox shows its first rows again.
        const QString first = shown.constFirst().title;
        clock.start();
        STEP(m_journey->press(QStringLiteral("ctrl+2")));
        SEEN(m_journey->screen().list().uid == ReservedUID::ReviewNextSteps);
        STEP(m_journey->press(QStringLiteral("ctrl+1")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Inbox && m_journey->screen().task(first).isShown());
        const qint64 switchMs = clock.elapsed();
        QVERIFY2(taskView->rowScenesAlive() < 200, qPrintable(QString::number(taskView->rowScenesAlive())));
        qInfo().noquote() << QStringLiteral("an Inbox of %1 tasks: first rows %2 ms after the restart, a click "
                                            "shown in the inspector after %3 ms, another list and back %4 ms")
                                 .arg(LongInboxTasks)
                                 .arg(startMs)
                                 .arg(clickMs)
                                 .arg(switchMs);
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const QList<ShownTask> tasks = m_journey->screen().tasks();
        return QStringLiteral("The screen shows list %1 with %2 tasks, %3 of them selected, the first \"%4\"")
            .arg(m_journey->screen().list().uid)
            .arg(tasks.size())
            .arg(selectedCount(tasks))
            .arg(tasks.isEmpty() ? QString() : tasks.constFirst().title);
    }
};

JOURNEY_MAIN(TestRowsJourneys)

#include "tst_rowsjourneys.moc"
