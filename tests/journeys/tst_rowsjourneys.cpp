#include "../taskmodel/taskfixture.h"
#include "aiactionmapwidget.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "projectlistmodel.h"

#include <QElapsedTimer>
#include <QQuickItem>

namespace {
constexpr int LongListTasks = 300;

QString taskTitle(int i)
{
    return QStringLiteral("Long task %1").arg(i, 4, 10, QLatin1Char('0'));
}

// Tasks kept from earlier work, written as one batch into the program's database.
bool storeTasks(const QString &project, int count)
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    bool ok = db.transaction();
    for (int i = 0; i < count && ok; ++i) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("LONG-%1").arg(i);
        task.name = taskTitle(i);
        task.project = project;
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

        // Up from the first task wraps to the list's last one, made or not yet.
        STEP(m_journey->click(m_journey->screen().task(taskTitle(0)).titleItem));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(0))));
        STEP(m_journey->press(QStringLiteral("Up")));
        SEEN(shownSelected(m_journey->screen().task(taskTitle(LongListTasks - 1))));
        SEEN(m_journey->screen().tasks().size() == LongListTasks);
        qInfo().noquote() << QStringLiteral("a list of %1 tasks showed its first rows after %2 ms, all after %3 ms")
                                 .arg(LongListTasks)
                                 .arg(firstRowsMs)
                                 .arg(clock.elapsed());

        // Selecting every task marks every row.
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        SEEN(selectedCount(m_journey->screen().tasks()) == LongListTasks);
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
