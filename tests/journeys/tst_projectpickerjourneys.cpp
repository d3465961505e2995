/*
 * Moves tasks between projects and creates a project by typing its name, using the project list in
 * its pop-over window and inside the inspector. The tests find the list's parts by object name
 * among the Qt Quick items, click or type there, and compare the stored rows, the screen and the
 * undo stack. Which form opens depends on a preference that has to be written before the program
 * starts. Projects are added after the start, since they go through the running program's model. A
 * second database connection, shared by storedProjectsNamed and cleanup, reads the stored
 * projects.
 */
#include "aiactionmapwidget.h"
#include "aiprojectinspector.h"
#include "journeytest.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "sceneitems.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Names the connection that storedProjectsNamed opens on first use and cleanup removes.
const QString StoredProjectsConnection = QStringLiteral("project picker journeys");
// "displayInspectorPickerStyle": pickers open inside the inspector.
constexpr int InplacePickerStyle = 0;
// Object name of the list inside the inspector. It is a QString, so calls to inspectorPart convert
// it with qPrintable.
const QString InPlacePicker = QStringLiteral("extInspectorProjectInPlacePickerSelector");

// Asks for an exposed window as well as a visible one, because a window counts as visible before
// the system has put it on the screen. The result is null while no pop-over is open.
AIProjectInspector *shownProjectPopOver()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *popOver = qobject_cast<AIProjectInspector *>(window);
        if (popOver && popOver->isVisible() && popOver->isExposed())
            return popOver;
    }
    return nullptr;
}

// The names a project list shows, in order.
QStringList shownNames(QQuickItem *picker)
{
    QStringList names;
    // report() asks for lists that may not be open, so a missing one simply has no names.
    if (!picker)
        return names;
    QList<QQuickItem *> rows;
    for (QQuickItem *item : descendantItems(picker)) {
        // The rows are recognised by their name text; hidden ones, such as those filtered out,
        // don't count.
        if (item->objectName() == QLatin1String("nameTextElement") && item->isVisible())
            rows << item;
    }
    // The item tree needn't follow the order on the screen, so the rows are sorted by their height
    // in the scene.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    for (QQuickItem *row : rows)
        names << row->property("text").toString();
    return names;
}

// Returns the text item inside the row, so a click goes to the middle of the name. The result is
// null if no visible row has exactly this name.
QQuickItem *shownRow(QQuickItem *picker, const QString &name)
{
    for (QQuickItem *item : descendantItems(picker)) {
        if (item->objectName() == QLatin1String("nameTextElement") && item->isVisible()
            && item->property("text").toString() == name)
            return item;
    }
    return nullptr;
}

// The row of the task's current project is drawn in white on the marker.
bool isHighlighted(QQuickItem *picker, const QString &name)
{
    QQuickItem *row = shownRow(picker, name);
    // A name that isn't shown counts as not highlighted.
    return row && row->property("color").value<QColor>() == QColor(Qt::white);
}
} // namespace

// Moving a task to another project, and making a new project by typing its
// name, with the project list of the project pop-over and of the inspector.
class ProjectPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function. Removing the connection lets the next test clone
    // a new one from its own database; where none was made, the call does nothing.
    void cleanup() { QSqlDatabase::removeDatabase(StoredProjectsConnection); }

    void moveATaskThroughTheProjectPopOver()
    {
        const QString title = QStringLiteral("Order seeds");
        const QString subtask = QStringLiteral("Buy soil");
        STEP(m_journey->start());
        const QString garden = keptProject(QStringLiteral("Garden"));
        keptProject(QStringLiteral("Work"));
        THEN(addWithSubtask(title, subtask));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QString subtaskUID = m_journey->rows().tasksNamed(subtask).value(0).uid;
        // Taken after the tasks were added, so a difference of one later on belongs to the move
        // alone.
        const int undoRecords = m_journey->controller()->undoStackSize();

        // The folder button opens the pop-over: every project, the Inbox marked.
        STEP(m_journey->click(inspectorPart("extInspectorProjectPicker")));
        SEEN(shownProjectPopOver());
        QQuickItem *list = popOverList();
        SEEN(list && list->property("itemUID").toString() == uid);
        // The brackets around the list are needed: without them the preprocessor would take the
        // commas between the braces as separating macro arguments.
        SEEN(shownNames(list) == (QStringList{"Inbox", "Garden", "Work"}));
        QVERIFY(isHighlighted(list, QStringLiteral("Inbox")));

        // Typing filters the list; a click on a row moves the task there.
        STEP(m_journey->type(QStringLiteral("gar")));
        SEEN(list->property("text").toString() == QLatin1String("gar"));
        // "gar" matches Garden and drops Work. The Inbox stays in the list although it doesn't
        // match.
        SEEN(shownNames(list) == (QStringList{"Inbox", "Garden"}));
        m_journey->screenPicture(QStringLiteral("project-popover-filtered"));
        STEP(m_journey->click(shownRow(list, QStringLiteral("Garden"))));
        SEEN(m_journey->rows().task(uid).projectUID == garden);
        // The subtask has to go along with its task, and the undo check below allows one record
        // for both.
        SEEN(m_journey->rows().task(subtaskUID).projectUID == garden);
        SEEN(!shownProjectPopOver());
        SEEN(!m_journey->screen().task(title).isShown());
        SEEN(m_journey->controller()->undoStackSize() == undoRecords + 1);

        // One undo takes the task back to the Inbox.
        STEP(m_journey->press(QStringLiteral("ctrl+z")));
        // The same uid is looked up again, so it must be the moved task that returns, not a copy.
        SEEN(m_journey->rows().task(uid).projectUID == ReservedUID::Inbox);
        SEEN(m_journey->screen().task(title).isShown());
    }

    void moveATaskWithTheInPlaceList()
    {
        const QString title = QStringLiteral("Prune the roses");
        const QString subtask = QStringLiteral("Sharpen the shears");
        // Has to come before start(), so that the program comes up with the in-place list.
        chooseInplacePickers();
        STEP(m_journey->start());
        const QString garden = keptProject(QStringLiteral("Garden"));
        THEN(addWithSubtask(title, subtask));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        const QString subtaskUID = m_journey->rows().tasksNamed(subtask).value(0).uid;
        const int undoRecords = m_journey->controller()->undoStackSize();

        THEN(openInPlaceList(InPlacePicker));
        QQuickItem *picker = inspectorPart(qPrintable(InPlacePicker));
        SEEN(shownNames(picker) == (QStringList{"Inbox", "Garden"}));
        QVERIFY(isHighlighted(picker, QStringLiteral("Inbox")));
        m_journey->picture(QStringLiteral("project-inplace"));

        // The marked row is where the task is: a click there changes nothing.
        STEP(m_journey->click(shownRow(picker, QStringLiteral("Inbox"))));
        // Nothing is expected to happen, so there is no state to wait for. A fixed pause, a tenth
        // of the step limit, gives an unwanted move time to show before the values are compared.
        QTest::qWait(StepTimeoutMs / 10);
        QCOMPARE(m_journey->controller()->undoStackSize(), undoRecords);
        QCOMPARE(m_journey->rows().task(uid).projectUID, QString(ReservedUID::Inbox));

        STEP(m_journey->click(shownRow(picker, QStringLiteral("Garden"))));
        SEEN(m_journey->rows().task(uid).projectUID == garden);
        SEEN(m_journey->rows().task(subtaskUID).projectUID == garden);
        SEEN(!m_journey->screen().task(title).isShown());
        SEEN(m_journey->controller()->undoStackSize() == undoRecords + 1);
        // The stack may already have reached the expected size while more is on its way; the pause
        // lets a second record turn up.
        QTest::qWait(StepTimeoutMs / 10);
        QCOMPARE(m_journey->controller()->undoStackSize(), undoRecords + 1);
    }

    void createAProjectByTypingItsName()
    {
        const QString title = QStringLiteral("Fix the gate");
        // The apostrophe is deliberate input: it would end a text literal in SQL if the name were
        // pasted into a statement unescaped.
        const QString name = QStringLiteral("Tom's garden");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addAndSelect(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        THEN(openInPlaceList(InPlacePicker));
        QQuickItem *picker = inspectorPart(qPrintable(InPlacePicker));
        QQuickItem *field = descendantNamed(picker, QStringLiteral("filterTextInput"));
        STEP(m_journey->click(field));
        // Keys go to the item with the focus, so typing has to wait for it.
        SEEN(field->hasActiveFocus());
        STEP(m_journey->type(name));
        SEEN(picker->property("text").toString() == name);
        // No project of that name yet: the Inbox alone.
        SEEN(shownNames(picker) == QStringList{"Inbox"});
        STEP(m_journey->press(QStringLiteral("Return")));

        // Exactly one project, so a Return handled twice would be noticed.
        SEEN(storedProjectsNamed(name).size() == 1);
        const QString created = storedProjectsNamed(name).first();
        // The filter must be cleared after the project is made; the new name is then looked for in
        // the unfiltered list.
        SEEN(picker->property("text").toString().isEmpty());
        SEEN(shownNames(picker).contains(name));
        // The library lists it too; the task has stayed in the Inbox.
        SEEN(m_journey->controller()->mapWidget()->projectModel()->indexForUID(created).isValid());
        QTest::qWait(StepTimeoutMs / 10);
        // Creating a project from the list doesn't move the selected task into it.
        QCOMPARE(m_journey->rows().task(uid).projectUID, QString(ReservedUID::Inbox));
        QVERIFY(isHighlighted(picker, QStringLiteral("Inbox")));
    }

private:
    static void chooseInplacePickers()
    {
        // Called ahead of start(), so the identity is set here first and the preference is written
        // after it.
        ProgramStart::setApplicationIdentity();
        PreferenceStore::setValue(QStringLiteral("displayInspectorPickerStyle"), InplacePickerStyle);
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // Both lists may be closed when this runs; they then appear as empty text.
        return QStringLiteral("The screen shows list %1 with tasks %2; the pop-over lists %3; the inspector lists %4")
            .arg(m_journey->screen().list().uid, m_journey->screen().titles().join(QStringLiteral(", ")),
                 shownNames(popOverList()).join(QStringLiteral(", ")),
                 shownNames(inspectorPart(qPrintable(InPlacePicker))).join(QStringLiteral(", ")));
    }

    QQuickItem *popOverList() const
    {
        AIProjectInspector *popOver = shownProjectPopOver();
        // Null while the pop-over is closed, which shownNames accepts.
        return popOver ? descendantNamed(popOver->contentItem(), QStringLiteral("aiProjectPickerSelection_")) : nullptr;
    }

    // A task with one subtask, the task selected.
    void addWithSubtask(const QString &title, const QString &subtask)
    {
        // Ctrl+N makes a subtask of the selected task, so the parent has to be selected first. It
        // is selected again at the end, because the tests go on with the parent in the inspector.
        THEN(addAndSelect(title));
        STEP(m_journey->press(QStringLiteral("ctrl+n")));
        THEN(typeTitle(subtask));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        SEEN(m_journey->rows().tasksNamed(subtask).value(0).superUID == uid);
        THEN(selectTask(title));
    }

    // The folder button opens the picker of that name inside the inspector.
    void openInPlaceList(const QString &name)
    {
        // Checked before the click, since the same button opens the pop-over when the preference
        // is set otherwise.
        SEEN(inspector()->property("useInPlacePickers").toBool());
        STEP(m_journey->click(inspectorPart("extInspectorProjectPicker")));
        QQuickItem *picker = inspectorPart(qPrintable(name));
        SEEN(picker && picker->isVisible());
        // The list counts as ready once the Inbox has a row, not as soon as the empty picker is
        // visible.
        SEEN(shownRow(picker, QStringLiteral("Inbox")));
        QVERIFY(!shownProjectPopOver());
    }

    // A project kept from earlier work.
    QString keptProject(const QString &name)
    {
        ProjectListModel *library = m_journey->controller()->mapWidget()->projectModel();
        // The invalid index stands for the top level, so the project has no parent. The uid
        // returned is what the tests compare with a task's projectUID.
        const QString uid = library->appendRowAsChildReturningUID(QModelIndex(), name, QStringLiteral("P"), 0);
        library->reloadProjects();
        return uid;
    }

    // The uids of the projects of that name in the database file, read apart from the program.
    QStringList storedProjectsNamed(const QString &name) const
    {
        // The first call clones the settings of the "MASTER" connection under its own name, and
        // later calls within the test reuse that. Reading through a second connection shows what
        // has really been stored, not what the program still holds in memory.
        QSqlDatabase db = QSqlDatabase::contains(StoredProjectsConnection)
                              ? QSqlDatabase::database(StoredProjectsConnection)
                              : QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                            StoredProjectsConnection);
        QStringList uids;
        // A clone starts closed, so the first call has to open it. If that fails, the list holds
        // one entry, the error text in angle brackets, so the cause can be seen in place of a uid.
        if (!db.isOpen() && !db.open())
            return {QStringLiteral("<%1>").arg(db.lastError().text())};
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select uid from aiprojects where name=?"));
        // Bound rather than written into the statement, so the apostrophe in "Tom's garden" needs
        // no escaping.
        query.addBindValue(name);
        if (query.exec()) {
            while (query.next())
                uids << query.value(0).toString();
        }
        return uids;
    }
};

// As the test class is declared in this .cpp file, its .moc file has to be included after it.
JOURNEY_MAIN(ProjectPickerJourneys)

#include "tst_projectpickerjourneys.moc"
