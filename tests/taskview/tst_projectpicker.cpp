/*
 * Drives the QML component PickerProject inside a task view scene and checks its list, its filter
 * keys, its clicks and what ends up in the database. For each test init() builds a scene with T1
 * selected, and load() then creates the picker in it and has the controller fill the list. Input
 * goes in as property writes, invoked QML functions or mouse and key events; results are read from
 * the model, from signals and from the tables. The database is built once and outlives the scenes,
 * so a test that moves T1 or creates a project has to put the rows back itself.
 */
#include "fakedialogs.h"
#include "projectlistmodel.h"
#include "statementcounter.h"
#include "taskviewactions.h"
#include "taskviewdrops.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "xaglobalshandler.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

using namespace TaskViewActions;

namespace {
// load() gives the picker this object name and hands the same text to the controller, which looks
// the picker up by it; the two must agree.
const QString Selector = QStringLiteral("extInspectorProjectInPlacePickerSelector");
// The uid of the Inbox row, for which buildFixture() inserts no project. A task moved to the Inbox
// stores this text as its project.
const QString Inbox = QStringLiteral("GLOBAL INBOX");
// Levels count from 0, so the chain has ten projects, P-D0 to P-D9.
constexpr int DeepestLevel = 9;
// Long enough for the controller's delayed move and its reloads.
constexpr int SettleMs = 300;

// Home > Garden > Shed, and Work before Home by manual order; a chain of
// projects nine levels deep; a project shared to read only. Task T1 of Home
// has the subtask T1a; RO1 sits in the shared project.
bool buildFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The && chain stops at the first insert that fails, and the result reaches initTestCase() as
    // one bool. Work sorts at 1 and Home at 2, against the order of insertion, so the list shows
    // whether manual order is used.
    bool ok = insertProject(db, QStringLiteral("P-HOME"), QStringLiteral("Home"))
        && insertProject(db, QStringLiteral("P-GARDEN"), QStringLiteral("Garden"), QStringLiteral("P-HOME"))
        && insertProject(db, QStringLiteral("P-SHED"), QStringLiteral("Shed"), QStringLiteral("P-GARDEN"))
        && insertProject(db, QStringLiteral("P-WORK"), QStringLiteral("Work"))
        && insertSorting(db, QStringLiteral("P"), QStringLiteral("PSORT P-WORK"), QStringLiteral("P-WORK"), 1)
        && insertSorting(db, QStringLiteral("P"), QStringLiteral("PSORT P-HOME"), QStringLiteral("P-HOME"), 2)
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values ('P-RO', 'Club', 'owner', '0', 'P')"));
    // Each project names the one before it as its parent, P-D3 for example P-D2, and P-D0 has
    // none. Sorting value 3 puts the chain after Work and Home.
    for (int level = 0; level <= DeepestLevel && ok; ++level) {
        ok = insertProject(db, QStringLiteral("P-D%1").arg(level), QStringLiteral("Deep %1").arg(level),
                           level == 0 ? QString() : QStringLiteral("P-D%1").arg(level - 1))
            && insertSorting(db, QStringLiteral("P"), QStringLiteral("PSORT P-D%1").arg(level),
                             QStringLiteral("P-D%1").arg(level), 3);
    }
    for (const Task &t : {task("T1", "P-HOME"), task("T1a", "P-HOME", "T1"), task("RO1", "P-RO")})
        ok = ok && insertTask(db, t);
    // A name the database refuses, so that a failed creation can be seen.
    return ok
        && exec(db, QStringLiteral("create trigger refuse_projects before insert on aiprojects "
                                   "when new.name = 'Refused' begin select raise(abort, 'refused'); end"));
}

// Reads one column of one row as text. SQL null comes back as "<null>", and a missing row or
// failed query as "<missing>", so neither can pass for an empty string. Table and column names
// cannot be bound and are put into the statement; the uid is bound.
QString stored(const char *table, const QString &uid, const char *column)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select coalesce(%1, '<null>') from %2 where uid=?")
                      .arg(QLatin1String(column), QLatin1String(table)));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QStringLiteral("<missing>");
}

// The name is bound, so quotes and wildcards in it compare literally. A failed query gives an
// empty list, just like a name that no project has.
QStringList projectsNamed(const QString &name)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiprojects where name=?"));
    query.addBindValue(name);
    QStringList uids;
    if (query.exec()) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}

// Returns -1 when the query fails, a value that no count can have.
int rowCount(const char *table)
{
    QSqlQuery query(TestDatabase::master());
    return query.exec(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))) && query.next()
        ? query.value(0).toInt()
        : -1;
}

// Depth first, each item before its own children. It follows the visual tree, not the QObject tree
// that findChild() searches, because the rows a list view creates are reached through their parent
// items.
QList<QQuickItem *> descendants(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems())
        found << child << descendants(child);
    return found;
}

// An item of a component's own file, by its id there.
QQuickItem *partById(QQuickItem *scope, const char *id)
{
    // An id is known only to the QML context the item was created in, so each item's own context
    // is asked. Repeated rows share their ids; the first match wins, so pass a single row as the
    // scope to get that row's part.
    for (QQuickItem *item : descendants(scope)) {
        QQmlContext *context = qmlContext(item);
        if (context && context->nameForObject(item) == QLatin1String(id))
            return item;
    }
    return nullptr;
}

// A model's rows as "name/level/uid".
QStringList modelRows(const QAbstractItemModel *model)
{
    QStringList rows;
    // Roles are looked up by name, so the rows can be read without knowing the model's role
    // numbers.
    const QHash<int, QByteArray> roles = model->roleNames();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Reads top-level rows only: the tree arrives as a flat list whose depth is data, as in
        // "Garden/1/P-GARDEN".
        const QModelIndex index = model->index(row, 0);
        rows << QStringLiteral("%1/%2/%3")
                    .arg(index.data(roles.key("subject")).toString(), index.data(roles.key("level")).toString(),
                         index.data(roles.key("uid")).toString());
    }
    return rows;
}
} // namespace

// The project picker from the resources, with the real task view controller
// as its handler over a real database: its list, its keys, and what a click
// or Return stores.
class TestProjectPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can keep a signal argument only if its type is known to the meta-type system.
        qRegisterMetaType<UndoRedoObject *>();
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildFixture));
    }

    // Runs before each data row too. The project shown and the task selected are the ones load()
    // presets by default.
    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        showList(*m_scene, TaskViewFixture::project("P-HOME"));
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("T1"), 0);
    }

    void cleanup()
    {
        // The picker is a child of the scene's container, so it goes first while the scene still
        // stands. If load() never made one, the pointer is null and delete does nothing.
        delete m_picker.data();
        m_scene.reset();
        // Comes last, so that warnings raised while the picker and the scene are torn down count
        // as well.
        SceneWarnings::verifyNone();
    }

    // The shown rows are the rows of a picking model over the same file.
    void rowsMatchTheModel_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QStringList deep;
        // arg() replaces every %1 at once, so level 3 gives "Deep 3/3/P-D3".
        for (int level = 0; level <= DeepestLevel; ++level)
            deep << QStringLiteral("Deep %1/%1/P-D%1").arg(level);
        // Fifteen rows: the Inbox, the four named projects and the chain of ten. The shared
        // project Club is not offered.
        QTest::newRow("whole tree in manual order")
            << QString()
            << (QStringList{"Inbox/0/GLOBAL INBOX", "Work/0/P-WORK", "Home/0/P-HOME", "Garden/1/P-GARDEN",
                            "Shed/2/P-SHED"}
                + deep);
        // Shed sits at level 2 in the tree, but its parents do not match and are left out, so it
        // is listed at level 0. The Inbox stays whatever the filter.
        QTest::newRow("a sub-project at level 0") << "She" << QStringList{"Inbox/0/GLOBAL INBOX", "Shed/0/P-SHED"};
        QTest::newRow("no match: the Inbox alone") << "Nothing" << QStringList{"Inbox/0/GLOBAL INBOX"};
    }

    void rowsMatchTheModel()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        QVERIFY(load());
        setFilter(filter);
        // Built straight from the database and compared with the expected rows first, so a failure
        // tells whether the model or the picker's use of it differs.
        ProjectListModel reference(TestDatabase::master(), QString(), filter, 0, 0,
                                   ProjectListModel::ProjectPickerModelType);
        QCOMPARE(modelRows(&reference), rows);
        QCOMPARE(modelRows(shownModel()), rows);
        QCOMPARE(m_picker->findChild<QQuickItem *>(QStringLiteral("treeView"))->property("count").toInt(), rows.size());
        // The view creates its rows with a delay, hence the retries. All of them exist at once
        // because they fit: 15 rows of 22 pixels need 330 of the picker's 650.
        for (const QString &row : rows)
            QTRY_VERIFY2(rowNamed(row.section(QLatin1Char('/'), 0, 0)), qPrintable(row));
        QVERIFY(!part("noSelectionLabel")->isVisible());
    }

    void noModelShowsTheEmptyLabel()
    {
        // Without the controller's reset the picker's projectModel is never set.
        QVERIFY(load(false));
        QVERIFY(part("noSelectionLabel")->isVisible());
        QCOMPARE(part("noSelectionLabel")->property("text").toString(), QStringLiteral("No project available"));
    }

    // Typed keys and the key functions each ask the controller once, for the
    // new text: the picker's list, filtered in place, reads the matching
    // projects once per text.
    void eachKeystrokeAsksOnce()
    {
        QVERIFY(load());
        // Kept for the comparison at the end, which shows that filtering changes this model in
        // place and does not install another one.
        QAbstractItemModel *list = shownModel();
        // Created after load(), so the statements that filled the list are not counted.
        StatementCounter readings;
        // Key events go to the item with the active focus, so the field has to be clicked before
        // typing.
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier, centre(part("filterTextInput")));
        QTRY_VERIFY(part("filterTextInput")->hasActiveFocus());
        for (char key : {'G', 'a'})
            QTest::keyClick(&m_scene->view, key);
        QCOMPARE(readings.count(), 2);
        QCOMPARE(modelRows(shownModel()), (QStringList{"Inbox/0/GLOBAL INBOX", "Garden/0/P-GARDEN"}));
        // "Gar" matches the same project as "Ga", yet the new text is still one more reading.
        call("keyPressed", QStringLiteral("r"));
        QCOMPARE(readings.count(), 3);
        QCOMPARE(modelRows(shownModel()), (QStringList{"Inbox/0/GLOBAL INBOX", "Garden/0/P-GARDEN"}));
        call("keyBackspacePressed");
        call("keyBackspacePressed");
        // Two steps back, to "Ga" and then "G", take the count from 3 to 5.
        QCOMPARE(readings.count(), 5);
        // The text cleared: the projects are read again.
        call("keyBackspacePressed");
        // Reading the whole tree may take several statements, so only a lower bound is checked.
        QVERIFY(readings.count() > 5);
        QCOMPARE(modelRows(shownModel()).size(), 15);
        QCOMPARE(shownModel(), list);
        // Nothing left to take back: no question.
        readings.reset();
        call("keyBackspacePressed");
        QCOMPARE(readings.count(), 0);
    }

    void keyFunctions_data()
    {
        // A selectionStart of -1 means that nothing is selected and the cursor is placed by
        // itself.
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionEnd");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAfter");
        // Start with "abcde"; a selection runs from start to end, else the cursor stands.
        QTest::newRow("Backspace at 0") << "keyBackspacePressed" << -1 << -1 << 0 << "abcde" << 0;
        // Backspace takes the character before the cursor, here "b", and moves the cursor back;
        // Delete at the same place takes "c" and leaves the cursor at 2.
        QTest::newRow("Backspace at 2") << "keyBackspacePressed" << -1 << -1 << 2 << "acde" << 1;
        QTest::newRow("Delete at the end") << "keyDeletePressed" << -1 << -1 << 5 << "abcde" << 5;
        QTest::newRow("Delete at 2") << "keyDeletePressed" << -1 << -1 << 2 << "abde" << 2;
        QTest::newRow("Left at 0") << "keyLeftPressed" << -1 << -1 << 0 << "abcde" << 0;
        QTest::newRow("Right at the end") << "keyRightPressed" << -1 << -1 << 5 << "abcde" << 5;
        QTest::newRow("Left at 3") << "keyLeftPressed" << -1 << -1 << 3 << "abcde" << 2;
        QTest::newRow("Right at 3") << "keyRightPressed" << -1 << -1 << 3 << "abcde" << 4;
        // Positions 1 to 4 cover "bcd". Backspace and Delete remove just that and leave the cursor
        // at 1.
        QTest::newRow("Backspace on 1-4") << "keyBackspacePressed" << 1 << 4 << 4 << "ae" << 1;
        QTest::newRow("Delete on 1-4") << "keyDeletePressed" << 1 << 4 << 4 << "ae" << 1;
        // With a selection the arrows do not step: Left goes to its start, 1, and Right to its
        // end, 4.
        QTest::newRow("Left on 1-4") << "keyLeftPressed" << 1 << 4 << 4 << "abcde" << 1;
        QTest::newRow("Right on 1-4") << "keyRightPressed" << 1 << 4 << 4 << "abcde" << 4;
        // The character goes in at the cursor, position 4, and does not replace the selection:
        // "abcd", "x", "e".
        QTest::newRow("a key on 1-4 keeps the selected text") << "keyPressed" << 1 << 4 << 4 << "abcdxe" << 5;
        QTest::newRow("Escape with text") << "keyEscapePressed" << -1 << -1 << 3 << "" << 0;
    }

    void keyFunctions()
    {
        QFETCH(QString, function);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionEnd);
        QFETCH(int, cursor);
        QFETCH(QString, text);
        QFETCH(int, cursorAfter);
        QVERIFY(load());
        QQuickItem *input = part("filterTextInput");
        setFilter(QStringLiteral("abcde"));
        // Selecting from 1 to 4 leaves the cursor at the end, which is why those rows give 4 as
        // their cursor too.
        if (selectionStart >= 0)
            QVERIFY(QMetaObject::invokeMethod(input, "select", Q_ARG(int, selectionStart), Q_ARG(int, selectionEnd)));
        else
            input->setProperty("cursorPosition", cursor);
        QCOMPARE(input->property("cursorPosition").toInt(), cursor);
        if (function == QLatin1String("keyPressed"))
            call("keyPressed", QStringLiteral("x"));
        else
            call(function.toLatin1());
        QCOMPARE(input->property("text").toString(), text);
        QCOMPARE(input->property("cursorPosition").toInt(), cursorAfter);
        // keyPressed is left out because its row keeps the selected text; after the other
        // functions nothing may be selected.
        if (function != QLatin1String("keyPressed"))
            QCOMPARE(input->property("selectedText").toString(), QString());
        // No project matches any of the remaining texts, so the Inbox stands alone; an empty text
        // brings back all 15 rows.
        QCOMPARE(modelRows(shownModel()).size(), text.isEmpty() ? 15 : 1);
    }

    void escapeWithoutTextChangesNothing()
    {
        QVERIFY(load());
        // Counting starts after load(), so any statement seen comes from Escape itself.
        StatementCounter readings;
        call("keyEscapePressed");
        QCOMPARE(readings.count(), 0);
        QVERIFY(m_picker->isVisible());
    }

    void clearIconEmptiesTheFilter()
    {
        QVERIFY(load());
        setFilter(QStringLiteral("Gar"));
        // The icon shows only while there is text, and the click needs it on screen.
        QTRY_VERIFY(part("clearIcon")->isVisible());
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier, centre(part("clearIcon")));
        QCOMPARE(m_picker->property("text").toString(), QString());
        QCOMPARE(modelRows(shownModel()).size(), 15);
        QVERIFY(!part("clearIcon")->isVisible());
    }

    // A click on a row moves the task and its subtasks there, one undo record.
    void choosingARowMovesTheTask_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("project");
        QTest::newRow("a sub-project") << "Garden" << "P-GARDEN";
        QTest::newRow("the Inbox") << "Inbox" << Inbox;
    }

    void choosingARowMovesTheTask()
    {
        QFETCH(QString, row);
        QFETCH(QString, project);
        QVERIFY(load());
        // The signal is declared in QML and has no C++ member to point to, so the spy takes it by
        // its signature.
        QSignalSpy picks(m_picker.data(), SIGNAL(triggered(QString)));
        QSignalSpy undoRecords(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        QTRY_VERIFY(rowNamed(row));
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier, centre(rowNamed(row)));
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).at(0).toString(), project);
        // The controller moves the task after a delay, so the stored value is polled for.
        QTRY_COMPARE(stored("aiitems", QStringLiteral("T1"), "aiprojects_uid"), project);
        QTRY_COMPARE(stored("aiitems", QStringLiteral("T1a"), "aiprojects_uid"), project);
        // Waits on after the move has been stored, so that a second undo record arriving late
        // would be counted.
        QTest::qWait(SettleMs);
        // Two tasks moved but a single record is expected; it names T1 and the old and new
        // project, such as [P-HOME,P-GARDEN].
        QCOMPARE(TaskViewDrops::records(undoRecords),
                 QStringList{QStringLiteral("8 T1 super_uid [] [] [P-HOME,%1]").arg(project)});
        restoreT1();
    }

    void theHighlightedRowDoesNothing()
    {
        QVERIFY(load());
        QTRY_VERIFY(rowNamed(QStringLiteral("Home")));
        // rowNamed() returns the text element, so its parent is the scope in which to look for
        // this row's own background.
        QQuickItem *highlight = partById(rowNamed(QStringLiteral("Home"))->parentItem(), "selectionBackground");
        QCOMPARE(highlight->property("color").value<QColor>(), QColor("#4d9ade"));
        QCOMPARE(rowNamed(QStringLiteral("Home"))->property("color").value<QColor>(), QColor("white"));
        QCOMPARE(rowNamed(QStringLiteral("Work"))->property("color").value<QColor>(), QColor("#c8c7cc"));
        QSignalSpy picks(m_picker.data(), SIGNAL(triggered(QString)));
        QSignalSpy undoRecords(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        // The log's row count stands for logged changes: if it stays the same, the click caused
        // none.
        const int changes = rowCount("aisynclog");
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier, centre(rowNamed(QStringLiteral("Home"))));
        // There is no event to poll for when nothing should happen, so the test waits as long as a
        // delayed move could take.
        QTest::qWait(SettleMs);
        QCOMPARE(picks.size(), 0);
        QCOMPARE(undoRecords.size(), 0);
        QCOMPARE(rowCount("aisynclog"), changes);
        QCOMPARE(stored("aiitems", QStringLiteral("T1"), "aiprojects_uid"), QStringLiteral("P-HOME"));
    }

    // Return creates a top-level project of the typed name, bound as typed;
    // the task stays, the filter empties and the new project is listed.
    void returnCreatesAProject_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a quote") << "Tom's garden";
        // % and _ are wildcards in a LIKE pattern, and the quote with -- would end a text and
        // start a comment if the name were pasted into a statement.
        QTest::newRow("wildcards and a lone quote") << "50% _off' --";
    }

    void returnCreatesAProject()
    {
        QFETCH(QString, name);
        QVERIFY(load());
        setFilter(name);
        call("keyReturnPressed");
        // The uid is made during the creation, so it has to be found by the name.
        const QStringList created = projectsNamed(name);
        QCOMPARE(created.size(), 1);
        // A null parent is what makes the project a top-level one.
        QCOMPARE(stored("aiprojects", created.first(), "super_uid"), QStringLiteral("<null>"));
        QCOMPARE(m_picker->property("text").toString(), QString());
        // Both texts go into one arg() call, so a % inside the name is never taken for a place
        // marker.
        QVERIFY(modelRows(shownModel()).contains(QStringLiteral("%1/0/%2").arg(name, created.first())));
        // Gives a delayed move time to happen before checking that T1 stayed.
        QTest::qWait(SettleMs);
        QCOMPARE(stored("aiitems", QStringLiteral("T1"), "aiprojects_uid"), QStringLiteral("P-HOME"));
        // The other tests expect exactly 15 rows, so the new project must leave the shared
        // database.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojects where uid=?"),
                                  {created.first()}));
    }

    void returnWithoutTextCreatesNothing()
    {
        QVERIFY(load());
        const int projects = rowCount("aiprojects");
        // An unchanged project count would not reveal a list that was set anew; this signal does.
        QSignalSpy models(m_picker.data(), SIGNAL(projectModelChanged()));
        call("keyReturnPressed");
        QCOMPARE(rowCount("aiprojects"), projects);
        QCOMPARE(models.size(), 0);
    }

    // A name of blanks, or of characters that show nothing, makes no
    // project: the user is told why, and the text stays for another try.
    void aBlankNameCreatesNoProjectAndSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a lone blank") << " ";
        // Trimming white space alone would not empty this name, as Qt does not count U+200B as a
        // space.
        QTest::newRow("zero-width space and a tab") << QString(QChar(0x200b)) + QLatin1Char('\t');
    }

    void aBlankNameCreatesNoProjectAndSaysWhy()
    {
        QFETCH(QString, name);
        // Has to exist before Return is pressed, since it records the message that the key brings
        // up.
        FakeDialogPresenter dialogs;
        QVERIFY(load());
        const int projects = rowCount("aiprojects");
        setFilter(name);
        call("keyReturnPressed");
        QCOMPARE(rowCount("aiprojects"), projects);
        QCOMPARE(dialogs.messageHeadings, QStringList{QStringLiteral("Name Not Accepted")});
        QCOMPARE(dialogs.messageTexts, QStringList{QStringLiteral("The name is empty or shows no visible character.")});
        QCOMPARE(m_picker->property("text").toString(), name);
    }

    // A creation the database refuses keeps the text for another try.
    void aRefusedCreationKeepsTheFilter()
    {
        QVERIFY(load());
        const int projects = rowCount("aiprojects");
        setFilter(QStringLiteral("Refused"));
        call("keyReturnPressed");
        // The refusal is traced, and nothing else goes wrong.
        const QStringList warnings = SceneWarnings::take();
        // Exactly one warning, carrying the text raised by the trigger from buildFixture(). It is
        // taken here because cleanup() accepts none.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("refused")), qPrintable(warnings.first()));
        QCOMPARE(rowCount("aiprojects"), projects);
        QCOMPARE(m_picker->property("text").toString(), QStringLiteral("Refused"));
    }

    // A task of a project shared to read only stays where it is.
    void aReadOnlyTaskIsNotMoved()
    {
        // Replaces the scene that init() prepared: the shared project is shown and RO1 selected,
        // and load() is given the same pair.
        showList(*m_scene, TaskViewFixture::project("P-RO"));
        m_scene->controller.changeSelectionByIndex(QString(), QStringLiteral("RO1"), 0);
        QVERIFY(load(true, QStringLiteral("windows"), QStringLiteral("RO1"), QStringLiteral("P-RO")));
        // A project shared to read only is not offered as a target, not even to a task that
        // already lives in it.
        QVERIFY(!modelRows(shownModel()).join(' ').contains(QLatin1String("P-RO")));
        QSignalSpy undoRecords(&m_scene->controller, &AIActionMapWidget::undoableActionTriggered);
        const int changes = rowCount("aisynclog");
        QTRY_VERIFY(rowNamed(QStringLiteral("Work")));
        QTest::mouseClick(&m_scene->view, Qt::LeftButton, Qt::NoModifier, centre(rowNamed(QStringLiteral("Work"))));
        QTest::qWait(SettleMs);
        QCOMPARE(stored("aiitems", QStringLiteral("RO1"), "aiprojects_uid"), QStringLiteral("P-RO"));
        QCOMPARE(undoRecords.size(), 0);
        QCOMPARE(rowCount("aisynclog"), changes);
    }

    // Rows are indented by depth, the depths past six like six.
    void indents()
    {
        QVERIFY(load());
        // Level 0 starts at 5 pixels and each level adds 10: level 6 gives 5 + 6 * 10 = 65, and
        // levels 7 and 9 stay at 65.
        const QList<QPair<QString, int>> expected = {
            {"Inbox", 5}, {"Deep 0", 5}, {"Deep 6", 65}, {"Deep 7", 65}, {"Deep 9", 65}};
        for (const auto &row : expected) {
            QTRY_VERIFY2(rowNamed(row.first), qPrintable(row.first));
            QQuickItem *margin = partById(rowNamed(row.first)->parentItem(), "levelMarginElement");
            QCOMPARE(margin->width(), qreal(row.second));
        }
    }

    // The desktop platforms get the compact heights.
    void heights_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("filterBar");
        QTest::addColumn<int>("row");
        // load() sets pixelScaleFactor to 1, so these are unscaled pixel heights.
        QTest::newRow("windows") << "windows" << 22 << 22;
        QTest::newRow("osx") << "osx" << 22 << 22;
        QTest::newRow("android") << "android" << 32 << 42;
        QTest::newRow("ios") << "ios" << 32 << 42;
    }

    void heights()
    {
        QFETCH(QString, platform);
        QFETCH(int, filterBar);
        QFETCH(int, row);
        QVERIFY(load(true, platform));
        QCOMPARE(int(part("filterBarFrame")->height()), filterBar);
        QTRY_VERIFY(rowNamed(QStringLiteral("Work")));
        QCOMPARE(int(rowNamed(QStringLiteral("Work"))->parentItem()->height()), row);
    }

private:
    // The picker inside the task view scene, where the controller finds it by
    // name, preset as the inspector presets it; with a fresh list unless told.
    bool load(bool withList = true, const QString &platform = QStringLiteral("windows"),
              const QString &itemUID = QStringLiteral("T1"), const QString &projectUID = QStringLiteral("P-HOME"))
    {
        // Set before the component is created, so that its bindings see the platform from the
        // start. Each load() sets it again, so no platform carries over from an earlier test.
        m_globals.setPlatformName(platform);
        QQmlEngine *engine = m_scene->view.engine();
        // A context of its own lets the picker see this test's globals under the name
        // XAGlobalsHandler without changing the engine's root context. The container owns it, so
        // it lasts as long as the scene.
        auto *context = new QQmlContext(engine->rootContext(), m_scene->container());
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        QQmlComponent component(engine);
        // The text is compiled as if it were a file at the URL given below. No such file is
        // needed; its folder is where the type PickerProject is looked up.
        component.setData("import QtQuick 2.7\n"
                          "PickerProject {\n"
                          "    objectName: \"" + Selector.toLatin1() + "\"\n"
                          "    z: 1000\n"
                          "    width: 300\n"
                          "    height: 650\n"
                          "    pixelScaleFactor: 1\n"
                          "    labelFontSize: 13\n"
                          "    itemUID: \"" + itemUID.toLatin1() + "\"\n"
                          "    projectUID: \"" + projectUID.toLatin1() + "\"\n"
                          "}",
                          QUrl(QStringLiteral("qrc:/QMLUI/Map/ProjectPickerTestScene.qml")));
        // create() returns null when the QML has errors; the reason is then printed and load()
        // fails.
        auto *picker = qobject_cast<QQuickItem *>(component.create(context));
        if (!picker) {
            qWarning() << component.errorString();
            return false;
        }
        // Both parents are needed: the QObject parent owns the picker and makes it findable by
        // object name, the parent item puts it into the drawn scene.
        picker->setParent(m_scene->container());
        picker->setParentItem(m_scene->container());
        m_picker = picker;
        if (withList)
            m_scene->controller.resetProjectModelForSelector(Selector);
        // When a list was asked for, a picker left without one counts as a failed load.
        return !withList || shownModel();
    }

    // The property holds a QObject pointer in a variant; the cast gives null when no model is set.
    QAbstractItemModel *shownModel() const
    {
        return qobject_cast<QAbstractItemModel *>(m_picker->property("projectModel").value<QObject *>());
    }

    // Finds by objectName; partById() is for items that have only an id. Null when there is no
    // such part.
    QQuickItem *part(const char *name) const { return m_picker->findChild<QQuickItem *>(QString::fromLatin1(name)); }

    // The shown row's name of that text.
    QQuickItem *rowNamed(const QString &name) const
    {
        // Rows the view keeps but does not show are skipped, and null means not there yet, so
        // callers retry. The result is the text element; the row itself is its parent.
        for (QQuickItem *item : descendants(m_picker)) {
            if (item->objectName() == QLatin1String("nameTextElement") && item->property("text").toString() == name
                && item->isVisible())
                return item;
        }
        return nullptr;
    }

    // Scene coordinates are those of the view's window, which is what QTest::mouseClick() expects.
    QPoint centre(QQuickItem *item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Writes the picker's property and sends no key events; the list is already filtered when this
    // returns, as the tests read it at once.
    void setFilter(const QString &text) { m_picker->setProperty("text", text); }

    void call(const char *function, const QVariant &argument = QVariant())
    {
        QVariant result;
        // Functions written in QML take and return QVariant, so both have to be passed as such to
        // match. An invalid argument stands for none, and a name that the picker lacks makes the
        // check fail.
        const bool called = argument.isValid()
            ? QMetaObject::invokeMethod(m_picker, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument))
            : QMetaObject::invokeMethod(m_picker, function, Q_RETURN_ARG(QVariant, result));
        QVERIFY2(called, function);
    }

    // Writes straight to the tables, past the controller, so that the next test finds T1 and its
    // subtask in Home again.
    void restoreT1()
    {
        QVERIFY(TaskFixture::exec(TestDatabase::master(),
                                  QStringLiteral("update aiitems set aiprojects_uid='P-HOME' where uid in ('T1', 'T1a')")));
    }

    std::unique_ptr<TaskViewScene> m_scene;
    // The QML context keeps a bare pointer to this object, so it has to outlive every scene; as a
    // member it does.
    XAGlobalsHandler m_globals;
    // Turns null by itself when the picker is deleted, whether by cleanup() or along with its
    // container.
    QPointer<QQuickItem> m_picker;
};

QUORVANE_TEST_MAIN(TestProjectPicker)
#include "tst_projectpicker.moc"
