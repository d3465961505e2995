#include "actionmodel.h"
#include "aiactionmapwidget.h"
#include "aicalendarinspector.h"
#include "aifieldpopovers.h"
#include "aipickerpopover.h"
#include "aiprojectinspector.h"
#include "journeytest.h"
#include "projectlistmodel.h"
#include "sceneitems.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

namespace {
const QString StoredFieldsConnection = QStringLiteral("field picker journeys");
const QString DueDay = QStringLiteral("28");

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

bool anyPopOverShown()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (qobject_cast<AIPickerPopOver *>(window) && window->isVisible())
            return true;
    }
    return false;
}

// The date pop-over's button of a day of the month it shows.
QQuickItem *dayButton(AICalendarInspector *popOver, const QString &day)
{
    QList<QQuickItem *> pending{popOver ? popOver->contentItem() : nullptr};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        if (!item)
            continue;
        if (item->objectName().startsWith(QLatin1String("xld")) && item->property("operation").toString() == day
            && item->isVisible())
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// The stored text of a day the date pop-over shows, at the time it shows:
// a local time, stored in UTC.
QString storedFormOfPickedDay(AICalendarInspector *popOver, const QString &day)
{
    QQuickItem *form = popOver->rootObject();
    const QDate date(form->property("displayYear").toInt(), form->property("displayMonth").toInt(), day.toInt());
    const QTime time = QTime::fromString(form->property("theTime").toString(), QStringLiteral("HH:mm:ss"));
    return QDateTime(date, time, Qt::LocalTime).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + " +0000";
}
} // namespace

// Changing a task's dates, progress, protection and project with the field
// pickers, from its row and from the task inspector.
class FieldPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QSqlDatabase::removeDatabase(StoredFieldsConnection);
        JourneyTest::cleanup();
    }

    void pickAReviewDayAtTheRow()
    {
        const QString title = QStringLiteral("Book the dentist");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The selected row shows its clock cell; it opens the date pop-over below the row.
        QQuickItem *clock = descendantNamed(m_journey->screen().task(title).node, QStringLiteral("timePicker"));
        SEEN(clock && clock->isVisible());
        STEP(m_journey->click(clock));
        SEEN(shownPopOver<AICalendarInspector>());
        AICalendarInspector *dates = shownPopOver<AICalendarInspector>();
        QCOMPARE(dates->selectedTab(), 0);
        QVERIFY(dates->geometry().top() > clock->mapToGlobal(QPointF(0, 0)).y());
        SEEN(dayButton(dates, DueDay));
        m_journey->picture(QStringLiteral("journey-row-date-popover"));
        STEP(m_journey->click(dayButton(dates, DueDay)));

        const QString expected = storedFormOfPickedDay(dates, DueDay);
        SEEN(m_journey->rows().task(uid).reviewDate == expected);
        // The inspector names the date instead of its empty caption.
        SEEN(inspectorLabel("extInspectorReviewDateLabel") != QLatin1String("Review Date")
             && !inspectorLabel("extInspectorReviewDateLabel").isEmpty());
    }

    // Another program on the database gives the task a review date while
    // its date pop-over is open here: the day picked then is not stored, the
    // user is told, and the pop-over closes instead of staying open behind
    // the notice with the refused day.
    void aDayPickedOverADateChangedElsewhereClosesThePopOver()
    {
        const QString title = QStringLiteral("Water the orchard");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        SEEN(shownPopOver<AICalendarInspector>());
        AICalendarInspector *dates = shownPopOver<AICalendarInspector>();
        SEEN(dayButton(dates, DueDay));

        const QString theirs = QStringLiteral("2031-03-04 08:00:00 +0000");
        QVERIFY(storeField(uid, "review_dt", theirs));
        QTimer answer;
        QStringList answered;
        answerDialog(answer, QStringLiteral("Changed Elsewhere"), QStringLiteral("OK"), &answered,
                     [&] { m_journey->screenPicture(QStringLiteral("journey-date-changed-elsewhere")); });
        STEP(m_journey->click(dayButton(dates, DueDay)));
        SEEN(answered.size() == 1);
        SEEN(!shownPopOver<AICalendarInspector>());
        QCOMPARE(storedField(uid, "review_dt"), theirs);
    }

    void changeFieldsWithTheInspectorButtons()
    {
        const QString title = QStringLiteral("Repaint the shed");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // Review date: the clock button opens the date pop-over on its first tab.
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        SEEN(shownPopOver<AICalendarInspector>());
        AICalendarInspector *dates = shownPopOver<AICalendarInspector>();
        QCOMPARE(dates->selectedTab(), 0);
        SEEN(dayButton(dates, DueDay));
        STEP(m_journey->click(dayButton(dates, DueDay)));
        SEEN(m_journey->rows().task(uid).reviewDate == storedFormOfPickedDay(dates, DueDay));
        SEEN(inspectorLabel("extInspectorReviewDateLabel") != QLatin1String("Review Date"));
        // The pop-over stays for more picks; its button again closes it.
        STEP(m_journey->click(inspectorPart("extInspectorReviewDatePicker")));
        SEEN(!shownPopOver<AICalendarInspector>());

        // Progress: the wheel turned, then "Set Progress".
        STEP(m_journey->click(inspectorPart("extInspectorProgressPicker")));
        SEEN(shownPopOver<AIProgressInspector>());
        AIProgressInspector *progress = shownPopOver<AIProgressInspector>();
        QQuickItem *wheel = descendantNamed(progress->contentItem(), QStringLiteral("progressList"));
        SEEN(wheel && wheel->isVisible());
        STEP(m_journey->turnWheel(wheel, XInput::Wheel::Down, 3));
        SEEN(wheel->property("currentIndex").toInt() > 0);
        QTest::qWait(500);
        const QString chosen = descendantNamed(progress->contentItem(), QStringLiteral("currentDurationSelectionLabel"))
                                   ->property("text")
                                   .toString();
        const QString percent = chosen.section(QLatin1Char('%'), 0, 0);
        STEP(m_journey->click(descendantNamed(progress->contentItem(), QStringLiteral("setButton"))));
        SEEN(storedField(uid, "progresspercent").toInt() == percent.toInt() && percent.toInt() > 0);
        SEEN(!shownPopOver<AIProgressInspector>());
        SEEN(inspectorLabel("extInspectorTimelineProgressLabel").endsWith(QString::number(percent.toInt()) + "%"));

        // Protection: the lock button opens the levels; L1 is picked.
        STEP(m_journey->click(inspectorPart("extInspectorSecurityPicker")));
        SEEN(shownPopOver<AIProtectionLevelInspector>());
        AIProtectionLevelInspector *levels = shownPopOver<AIProtectionLevelInspector>();
        SEEN(descendantNamed(levels->contentItem(), QStringLiteral("securityLockL1")));
        STEP(m_journey->click(descendantNamed(levels->contentItem(), QStringLiteral("securityLockL1"))));
        SEEN(storedField(uid, "protectionlevel") == QLatin1String("1"));
        SEEN(inspectorLabel("extInspectorSecurityLabel").startsWith(QLatin1String("L1: ")));
        STEP(m_journey->click(inspectorPart("extInspectorSecurityPicker")));
        SEEN(!shownPopOver<AIProtectionLevelInspector>());
    }

    void moveToAnotherProjectWithTheInspector()
    {
        const QString title = QStringLiteral("Order seeds");
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // The folder button opens the project pop-over for this task.
        const QString target = keptProject(QStringLiteral("Garden"));
        STEP(m_journey->click(inspectorPart("extInspectorProjectPicker")));
        SEEN(shownPopOver<AIProjectInspector>());
        AIProjectInspector *projects = shownPopOver<AIProjectInspector>();
        QQuickItem *list = descendantNamed(projects->contentItem(), QStringLiteral("aiProjectPickerSelection_"));
        SEEN(list && list->property("itemUID").toString() == uid);
        QCOMPARE(list->property("projectUID").toString(), m_journey->rows().task(uid).projectUID);
        // A click on the target's row moves the task there.
        SEEN(projectRow(list, QStringLiteral("Garden")));
        STEP(m_journey->click(projectRow(list, QStringLiteral("Garden"))));
        SEEN(m_journey->rows().task(uid).projectUID == target);
        // The pick closes the pop-over.
        SEEN(!shownPopOver<AIProjectInspector>());
        // The task has left the Inbox on the screen.
        SEEN(!m_journey->screen().task(title).isShown());
    }

    void readOnlySharedProjectOpensNoPicker()
    {
        const QString title = QStringLiteral("Shared agenda");
        STEP(m_journey->start());
        const QString project = keptProject(QStringLiteral("Club board"));
        const QString uid = sharedReadOnly(project, title);
        QVERIFY(!uid.isEmpty());
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project);
        SEEN(m_journey->screen().task(title).isShown());
        // Its priority bar selects it, and opens nothing.
        STEP(m_journey->click(m_journey->screen().task(title).priorityButton));
        SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
        SEEN(inspectorLabel("extInspectorProjectLabel") == QLatin1String("Club board"));
        QVERIFY(inspector()->property("itemIsReadOnly").toBool());

        // The row shows no picker cells.
        QQuickItem *clock = descendantNamed(m_journey->screen().task(title).node, QStringLiteral("timePicker"));
        QVERIFY(!clock || !clock->isVisible());
        // The inspector's picker buttons are hidden but progress's; rows and
        // that button open nothing either.
        for (const char *button : {"extInspectorReviewDatePicker", "extInspectorSecurityPicker",
                                   "extInspectorProjectPicker", "extInspectorStartDatePicker"})
            QVERIFY2(!inspectorPart(button)->isVisible(), button);
        STEP(m_journey->click(inspectorPart("extInspectorProgressPicker")));
        for (const char *row : {"extInspectorReviewDateLabel", "extInspectorTimelineLabel",
                                "extInspectorSecurityLabel", "extInspectorProjectLabel"})
            STEP(m_journey->click(inspectorPart(row)));
        QTest::qWait(500);
        QVERIFY(!anyPopOverShown());
        QCOMPARE(storedField(uid, "progresspercent"), QString());
        QCOMPARE(m_journey->rows().task(uid).priority, QStringLiteral("0"));
        QCOMPARE(m_journey->rows().task(uid).projectUID, project);
    }

    // "+" in a project shared with this user to read only adds nothing and
    // says why, as its checkbox and F2 do.
    void addButtonInAReadOnlyShareSaysWhy()
    {
        const QString title = QStringLiteral("Shared agenda");
        STEP(m_journey->start());
        const QString project = keptProject(QStringLiteral("Club board"));
        QVERIFY(!sharedReadOnly(project, title).isEmpty());
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project);
        SEEN(m_journey->screen().task(title).isShown());
        const int changes = m_journey->rows().changesLoggedOn(QStringLiteral("aiitems"));
        // The question's window shows the reason; its title bar says "Read Only Access".
        const QString reason = QStringLiteral("This is a Shared Project. The Project Owner has allowed you to read, "
                                              "but not update tasks directly. For task updates contact the Project "
                                              "Owner.");
        QTimer answer;
        QStringList answered;
        answerDialog(answer, reason, QStringLiteral("Close"), &answered);
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(answered == QStringList{reason + QStringLiteral(": Close")});
        SEEN(!m_journey->windowShowing(reason));
        QCOMPARE(m_journey->screen().titles(), QStringList{title});
        QVERIFY(!m_journey->screen().focusedTextField());
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitems")), changes);
    }

    // Duplicate in a project shared with this user to read only, from the
    // ribbon's button and from the inspector's: no copy is stored or logged,
    // and the reason is said once.
    void ribbonDuplicateInAReadOnlyShareCopiesNothing()
    {
        duplicateInAReadOnlyShareCopiesNothing(false);
    }

    void inspectorDuplicateInAReadOnlyShareCopiesNothing()
    {
        duplicateInAReadOnlyShareCopiesNothing(true);
    }

private:
    void duplicateInAReadOnlyShareCopiesNothing(bool fromInspector)
    {
        const QString title = QStringLiteral("Shared agenda");
        STEP(m_journey->start());
        const QString project = keptProject(QStringLiteral("Club board"));
        QVERIFY(!sharedReadOnly(project, title).isEmpty());
        STEP(m_journey->press(QStringLiteral("ctrl+5")));
        SEEN(m_journey->screen().list().uid == project);
        SEEN(m_journey->screen().task(title).isShown());
        STEP(m_journey->click(m_journey->screen().task(title).priorityButton));
        SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
        const int changes = m_journey->rows().changesLoggedOn(QStringLiteral("aiitems"));
        const QString reason = QStringLiteral("This is a Shared Project. The Project Owner has allowed you to read, "
                                              "but not update tasks directly. For task updates contact the Project "
                                              "Owner.");
        QTimer answer;
        QStringList answered;
        answerDialog(answer, reason, QStringLiteral("Close"), &answered);
        if (fromInspector) {
            QQuickItem *button =
                descendantNamed(m_journey->window()->contentItem(), QStringLiteral("navBarDuplicateTaskButton_"));
            SEEN(button && button->isVisible());
            STEP(m_journey->click(button));
        } else {
            THEN(runRibbonCommand(QStringLiteral("TASKS"), QStringLiteral("Duplicate")));
        }
        SEEN(answered == QStringList{reason + QStringLiteral(": Close")});
        SEEN(!m_journey->windowShowing(reason));
        QCOMPARE(m_journey->screen().titles(), QStringList{title});
        QCOMPARE(m_journey->rows().tasksNamed(title).size(), 1);
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitems")), changes);
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QStringList popOvers;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qobject_cast<AIPickerPopOver *>(window) && window->isVisible())
                popOvers << QString::fromLatin1(window->metaObject()->className());
        }
        return QStringLiteral("The screen shows list %1 with tasks %2; pop-overs shown: %3")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 popOvers.join(QStringLiteral(", ")));
    }

    // The row of a project list showing that name.
    static QQuickItem *projectRow(QQuickItem *list, const QString &name)
    {
        for (QQuickItem *item : descendantItems(list)) {
            if (item->objectName() == QLatin1String("nameTextElement") && item->isVisible()
                && item->property("text").toString() == name)
                return item;
        }
        return nullptr;
    }

    // A project kept from earlier work.
    QString keptProject(const QString &name)
    {
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        const QString uid = library->appendRowAsChildReturningUID(QModelIndex(), name, QStringLiteral("P"), 0);
        library->reloadProjects();
        return uid;
    }

    // The project turned into one shared with this user to read only, with a
    // task in it: what a sync from its owner leaves.
    QString sharedReadOnly(const QString &project, const QString &title)
    {
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
        QSqlQuery query(db);
        query.prepare(QStringLiteral("update aiprojects set informonprogress='owner', publish_flag='0' where uid=?"));
        query.addBindValue(project);
        if (!query.exec())
            return QString();
        const QString uid = QStringLiteral("SHARED-TASK-1");
        query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, priority, delegatedto) "
                                     "values (?, ?, ?, 0, '0')"));
        query.addBindValue(uid);
        query.addBindValue(title);
        query.addBindValue(project);
        return query.exec() ? uid : QString();
    }

    // The database file as another program opens it, apart from this one.
    static QSqlDatabase otherConnection()
    {
        QSqlDatabase db = QSqlDatabase::contains(StoredFieldsConnection)
                              ? QSqlDatabase::database(StoredFieldsConnection)
                              : QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                            StoredFieldsConnection);
        if (!db.isOpen())
            db.open();
        return db;
    }

    // What another program stores in a column of a task's row.
    static bool storeField(const QString &uid, const char *column, const QString &value)
    {
        QSqlQuery query(otherConnection());
        query.prepare(QStringLiteral("update aiitems set %1=? where uid=?").arg(QLatin1String(column)));
        query.addBindValue(value);
        query.addBindValue(uid);
        return query.exec() && query.numRowsAffected() == 1;
    }

    // A column of a task's row in the database file, read apart from the program.
    QString storedField(const QString &uid, const char *column) const
    {
        QSqlDatabase db = otherConnection();
        if (!db.isOpen())
            return QStringLiteral("<%1>").arg(db.lastError().text());
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select %1 from aiitems where uid=?").arg(QLatin1String(column)));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
    }
};

JOURNEY_MAIN(FieldPickerJourneys)

#include "tst_fieldpickerjourneys.moc"
