#include "aiactionmapwidget.h"
#include "aifieldpopovers.h"
#include "journeytest.h"
#include "projectlistmodel.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int MeetingCategory = 1;

// The pop-over of this kind when it is on the screen.
template<class PopOver>
PopOver *shownPopOver()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *popOver = qobject_cast<PopOver *>(window);
        if (popOver && popOver->isVisible() && popOver->isExposed())
            return popOver;
    }
    return nullptr;
}

// The choice buttons of a pop-over's form, left to right.
QList<QQuickItem *> choices(QQuickWindow *popOver)
{
    return popOver ? ShownScreen(popOver).itemsOfType("XAUIStyleButton") : QList<QQuickItem *>();
}
} // namespace

// Setting a task's fields from the pop-overs at its row.
class TestPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void pickPriorityAndAIDAtTheRow()
    {
        const QString roses = QStringLiteral("Prune roses");
        STEP(m_journey->start());
        // Tasks of a meeting project carry an AID mark.
        THEN(showNewProject(QStringLiteral("Garden meeting"), MeetingCategory));
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(m_journey->screen().focusedTextField());
        STEP(m_journey->type(roses));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().tasksNamed(roses).size() == 1);
        const QString uid = m_journey->rows().tasksNamed(roses).value(0).uid;

        // The priority bar opens its pop-over below the row; "High" is the last choice.
        SEEN(m_journey->screen().task(roses).priorityButton);
        QQuickItem *priorityButton = m_journey->screen().task(roses).priorityButton;
        STEP(m_journey->click(priorityButton));
        SEEN(shownPopOver<AIPriorityInspector>());
        AIPriorityInspector *priorities = shownPopOver<AIPriorityInspector>();
        QVERIFY(priorities->geometry().top() > priorityButton->mapToGlobal(QPointF(0, 0)).y());
        SEEN(choices(priorities).size() == 4);
        m_journey->picture(QStringLiteral("journey-priority-popover"));
        STEP(m_journey->click(choices(priorities).at(3)));
        SEEN(!shownPopOver<AIPriorityInspector>());
        SEEN(m_journey->rows().task(uid).priority == QLatin1String("3"));
        SEEN(m_journey->screen().task(roses).priority == 3);

        // The AID mark likewise; Decision is the third choice.
        SEEN(m_journey->screen().task(roses).aidMark);
        QCOMPARE(m_journey->screen().task(roses).aid, QStringLiteral("A"));
        STEP(m_journey->click(m_journey->screen().task(roses).aidMark));
        SEEN(shownPopOver<AIAIDInspector>());
        SEEN(choices(shownPopOver<AIAIDInspector>()).size() == 3);
        STEP(m_journey->click(choices(shownPopOver<AIAIDInspector>()).at(2)));
        SEEN(!shownPopOver<AIAIDInspector>());
        SEEN(m_journey->rows().task(uid).aidType == QLatin1String("2"));
        SEEN(m_journey->screen().task(roses).aid == QLatin1String("D"));

        // A second click on the field closes the open pop-over, and nothing changes.
        STEP(m_journey->click(m_journey->screen().task(roses).priorityButton));
        SEEN(shownPopOver<AIPriorityInspector>());
        STEP(m_journey->click(m_journey->screen().task(roses).priorityButton));
        SEEN(!shownPopOver<AIPriorityInspector>());
        QCOMPARE(m_journey->rows().task(uid).priority, QStringLiteral("3"));
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QStringList tasks;
        for (const ShownTask &task : m_journey->screen().tasks()) {
            const StoredTask row = m_journey->rows().task(task.uid);
            tasks << QStringLiteral("\"%1\" priority %2 aid %3 (row: priority %4, type %5)")
                         .arg(task.title)
                         .arg(task.priority)
                         .arg(task.aid, row.priority, row.aidType);
        }
        return QStringLiteral("The screen shows list %1 with tasks: %2")
            .arg(m_journey->screen().list().uid, tasks.join(QStringLiteral(", ")));
    }

    // A project kept from earlier work, shown by the Projects command.
    void showNewProject(const QString &name, int category)
    {
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString uid = library->appendRowAsChildReturningUID(QModelIndex(), name, QStringLiteral("P"), category);
        QVERIFY(!uid.isEmpty());
        library->reloadProjects();
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == uid);
    }
};

JOURNEY_MAIN(TestPickerJourneys)

#include "tst_pickerjourneys.moc"
