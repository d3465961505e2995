/*
 * Drives the QML context picker with key events, clicks and direct calls of its functions, then
 * checks the rows it shows, the calls it makes, the links in the database and the change log.
 * loadRecorded puts the picker alone in a window with a handler that just notes calls, while
 * hostInScene puts it into the task view scene, where the real controller answers. All tests share
 * one database, filled once in initTestCase, so a test that adds links or contexts deletes them at
 * its end. init builds a new scene and empties the change log, which lets tests compare the log's
 * exact contents.
 */
#include "contextmodel.h"
#include "logcapture.h"
#include "syncrows.h"
#include "taskviewactions.h"
#include "taskviewscene.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace TaskViewActions;

namespace {
const QString ContextProject = QStringLiteral("P-CTX");
const QString ReadOnlyProject = QStringLiteral("P-RO");
// hostInScene gives the picker this objectName so the real controller can find it. loadRecorded
// names its picker "sel", which is why the recorded calls carry that shorter name.
const QString Selector = QStringLiteral("extInspectorRACIInPlacePickerSelector");
// tickOf returns the image source as a full URL string, so these must match the picker's source
// exactly, scheme included.
const QString CheckedPicture = QStringLiteral("qrc:/QMLUI/Map/pics/CheckBox2DarkChecked16px.png");
const QString UncheckedPicture = QStringLiteral("qrc:/QMLUI/Map/pics/CheckBox2DarkUnchecked16px.png");
// Levels 0 to 8 make nine contexts. With Home and Zeta the fixture holds 11, the count
// keystrokesAskOncePerChange checks, so a change here has to be carried over there.
constexpr int DeepestLevel = 8;

// Contexts in a chain of nine levels below "Work", a coloured one, and a
// plain "Home"; a task of a project and one of a project shared read-only.
bool buildContextFixture(QSqlDatabase db)
{
    using namespace TaskFixture;
    // The && chain stops at the first statement that fails, and the loop below then inserts
    // nothing more because ok is tested before each call.
    bool ok = insertProject(db, ContextProject, QStringLiteral("Contexts"))
        && exec(db, QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                   "values (?, 'Read only', 'owner', '0', 'P')"),
                {ReadOnlyProject})
        && insertTask(db, task("K1", "P-CTX")) && insertTask(db, task("RO1", "P-RO"))
        && insertContext(db, QStringLiteral("C-HOME"), QStringLiteral("Home"))
        && insertContext(db, QStringLiteral("C-ZETA"), QStringLiteral("Zeta"))
        && exec(db, QStringLiteral("update aicontexts set viewsettings='2' where uid='C-ZETA'"))
        && insertContext(db, QStringLiteral("L0"), QStringLiteral("Work"));
    // Goes from the top down so that the parent is there before its child: L1 is put under L0, and
    // finally L8 under L7.
    for (int level = 1; level <= DeepestLevel; ++level) {
        ok = ok && insertContext(db, QStringLiteral("L%1").arg(level), QStringLiteral("Level %1").arg(level),
                                 QStringLiteral("L%1").arg(level - 1));
    }
    return ok;
}

// Returns the first column of the first row, or -1 if the query fails or has no row, so a broken
// statement can't pass for a count of 0. Values are bound in the order of the placeholders.
int countOf(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Each link of the owner in the table: "context type deleted_flag".
QStringList linksOf(const QString &table, const QString &ownerColumn, const QString &owner)
{
    QSqlQuery query(TestDatabase::master());
    // Table and column names go in as text since placeholders can stand for values only. The
    // coalesce calls make a null type read as '' and a null deleted_flag as 0, so a live Consulted
    // link to Home reads "C-HOME 'C' 0" however its flag is stored. A failed query gives an empty
    // list.
    query.prepare(QStringLiteral("select contextuid, coalesce(type, ''), coalesce(deleted_flag, 0) from %1 where %2=? "
                                 "order by contextuid")
                      .arg(table, ownerColumn));
    query.addBindValue(owner);
    QStringList links;
    if (query.exec()) {
        while (query.next())
            links << QStringLiteral("%1 '%2' %3").arg(query.value(0).toString(), query.value(1).toString(),
                                                      query.value(2).toString());
    }
    return links;
}

// Gives the uid of the link row whatever its type or deleted flag, or an empty string if there is
// none. Tests need it because the uid is made during the click and can't be known beforehand.
QString linkUID(const QString &owner, const QString &context)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select uid from aiitemcontext where itemuid=? and contextuid=?"));
    query.addBindValue(owner);
    query.addBindValue(context);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// Walks the visual tree depth first, with a parent ahead of its children. It follows childItems
// rather than QObject children because the rows a view creates hang in the visual tree.
QList<QQuickItem *> descendants(QQuickItem *item)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems())
        found << child << descendants(child);
    return found;
}

// The first descendant with this objectName, or null. Several callers use the result unchecked, so
// renaming a part in the QML means renaming it here too.
QQuickItem *partOf(QQuickItem *picker, const char *name)
{
    for (QQuickItem *item : descendants(picker)) {
        if (item->objectName() == QLatin1String(name))
            return item;
    }
    return nullptr;
}

// The rows the picker shows, in order.
QList<QQuickItem *> shownRows(QQuickItem *picker)
{
    // A hidden list counts as showing no rows, even if its row items still exist.
    QQuickItem *list = partOf(picker, "treeView");
    QList<QQuickItem *> rows;
    if (!list || !list->isVisible())
        return rows;
    for (QQuickItem *item : descendants(list)) {
        if (item->objectName() == QLatin1String("contextRow") && item->isVisible())
            rows << item;
    }
    // The order of child items says nothing about their place on screen, so the rows are put in
    // order by their y position.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return rows;
}

QString rowName(QQuickItem *row)
{
    return partOf(row, "nameTextElement")->property("text").toString();
}

// Each shown row as "name@indent", the indent in pixels at scale 1.
QStringList shownTree(QQuickItem *picker)
{
    QStringList tree;
    for (QQuickItem *row : shownRows(picker))
        tree << QStringLiteral("%1@%2").arg(rowName(row)).arg(partOf(row, "levelMarginElement")->width());
    // The width is a floating point number, but arg() prints 5.0 as "5", so the text matches the
    // integers modelTree writes, as in "Level 7@5".
    return tree;
}

// The model's own rows in the same form: indent (level capped at 6) × 10 + 5.
QStringList modelTree(const QAbstractItemModel &model)
{
    QStringList tree;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // Level 0 gives 0 × 10 + 5 = 5 and level 5 gives 55. Levels 6 and 8 both give 65 because
        // of the cap.
        tree << QStringLiteral("%1@%2")
                    .arg(index.data(ContextModel::SubjectRole).toString())
                    .arg(qMin(index.data(ContextModel::LevelRole).toInt(), 6) * 10 + 5);
    }
    return tree;
}

// Null as long as no such row is shown, which lets QTRY_VERIFY poll it until the view has built
// its rows. Of several rows with the same name the topmost is returned.
QQuickItem *rowNamed(QQuickItem *picker, const QString &name)
{
    for (QQuickItem *row : shownRows(picker)) {
        if (rowName(row) == name)
            return row;
    }
    return nullptr;
}

// Accepts a null row and gives an empty string for it, so a polling comparison can go on while the
// list is being rebuilt.
QString tickOf(QQuickItem *row)
{
    return row ? partOf(row, "triangleOpenImage")->property("source").toUrl().toString() : QString();
}

// True if the label exists, is visible and has exactly this text. A hidden label with the right
// text doesn't count.
bool noContextLabelShown(QQuickItem *picker)
{
    QQuickItem *label = partOf(picker, "noSelectionLabel");
    return label && label->isVisible() && label->property("text").toString() == QLatin1String("No context available");
}
// The debug lines of the process, with the logging rules as they are.
class DebugLines
{
public:
    // A message handler is a plain function without an object, so the lines and the previous
    // handler are static. Only one instance may live at a time: a second would store collect
    // itself as the previous handler and then call itself without end.
    DebugLines() { s_previous = qInstallMessageHandler(&DebugLines::collect); }
    ~DebugLines() { qInstallMessageHandler(s_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Debug lines are kept and go no further. Warnings and worse still reach the handler
        // installed before, so whatever watches for them goes on working.
        if (type == QtDebugMsg)
            s_lines << message;
        else
            s_previous(type, context, message);
    }

    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
} // namespace

// Stands in for the task view controller where the test looks at the calls a
// picker makes, not at what the controller does with them: each call as text.
class RecordingContextHandler : public QObject
{
    Q_OBJECT

public:
    // Invokable so that QML can call it on QtHandler. The lower bound of 6 keeps the size valid,
    // as QFont rejects a pixel size of 0 or less with a warning.
    Q_INVOKABLE QFont lightFont(int pixelSize)
    {
        QFont font;
        font.setPixelSize(qMax(pixelSize, 6));
        return font;
    }

    // The calls in the order they came, compared as whole lists by the tests, so an extra call
    // fails a test as surely as a missing one. cleanup empties it because the handler lives
    // through all tests.
    QStringList calls;

public slots:
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true)
    {
        // Typing "Ho" in a Consulted picker of a task gives "filter sel 'C' 'Ho' task". All four
        // values are filled in by one arg() call, so a typed "%1" would stay as it is.
        calls << QStringLiteral("filter %1 '%2' '%3' %4")
                     .arg(selector, contextType, text, displayForTask ? QStringLiteral("task") : QStringLiteral("project"));
    }

    // No test expects this text. It is recorded so that a picker in a project panel that reports a
    // task's change by mistake shows up in the compared list.
    void contextAssignmentChanged(const QString &uid) { calls << QStringLiteral("task changed ") + uid; }
    void contextAssignmentForCurrentProjectChanged(const QString &contextType)
    {
        calls << QStringLiteral("project changed '%1'").arg(contextType);
    }
    void setContextModelInvalidated() { calls << QStringLiteral("contexts changed"); }
};

// The inspector's context picker from the resources: its calls recorded over
// models of a real database, and hosted in the task view scene with the real
// controller writing the links it asks for.
class TestContextPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once for the whole class. The tests rely on finding exactly these rows again, down
        // to the count of contexts.
        QVERIFY(TaskViewScene::prepareOnFreshMaster(buildContextFixture));
    }

    void init()
    {
        m_scene = std::make_unique<TaskViewScene>();
        // Shows the project of K1, since selectTask needs the task to have a row in the list.
        showList(*m_scene, TaskViewFixture::project(qPrintable(ContextProject)));
        // Comes last, after the scene is built and its list shown, so the log a test reads starts
        // empty.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aisynclog")));
    }

    void cleanup()
    {
        // The window goes before the engine that created its items, and the hosted picker before
        // the scene that holds its QML context. m_hosted is null for tests that didn't host a
        // picker, and deleting null does nothing. The warnings are verified last so that the
        // teardown is covered too.
        m_window.reset();
        m_engine.reset();
        delete m_hosted;
        m_scene.reset();
        m_handler.calls.clear();
        SceneWarnings::verifyNone();
    }

    // Every change of the search text asks once, with the picker's name, its
    // letter, the text as typed and its mode; keys that change nothing ask nothing.
    void keystrokesAskOncePerChange_data()
    {
        QTest::addColumn<QString>("contextType");
        QTest::addColumn<QString>("projectUID");
        QTest::addColumn<QString>("mode");
        QTest::newRow("plain contexts of a task") << "" << "" << "task";
        QTest::newRow("consulted of a task") << "C" << "" << "task";
        // A project UID is what turns the mode to "project"; both task rows leave it empty.
        QTest::newRow("owner of a project") << "O" << "P-CTX" << "project";
    }

    void keystrokesAskOncePerChange()
    {
        QFETCH(QString, contextType);
        QFETCH(QString, projectUID);
        QFETCH(QString, mode);
        QQuickItem *picker = loadRecorded(contextType, projectUID);
        QVERIFY(picker);
        // The two places left open take the letter and the text. For the Consulted row,
        // call.arg("C", "H") becomes "filter sel 'C' 'H' task".
        const QString call = QStringLiteral("filter sel '%1' '%2' ") + mode;
        // Real key events sent to the window. They reach the search field because loadRecorded
        // gave it the focus.
        for (const char key : {'H', 'o'})
            QTest::keyClick(m_window.get(), key);
        QCOMPARE(m_handler.calls, (QStringList{call.arg(contextType, "H"), call.arg(contextType, "Ho")}));
        m_handler.calls.clear();

        // Backspace at the start and Delete at the end change nothing.
        invoke(picker, "keyLeftPressed");
        invoke(picker, "keyLeftPressed");
        // The cursor stood at 2 behind "Ho", and the two steps left took it to 0. The two steps
        // right below bring it back to 2 for the Delete at the end.
        invoke(picker, "keyBackspacePressed");
        invoke(picker, "keyRightPressed");
        invoke(picker, "keyRightPressed");
        invoke(picker, "keyDeletePressed");
        QCOMPARE(m_handler.calls, QStringList());

        // Backspace turns "Ho" into "H", then Escape empties the field: two changes, two calls.
        QTest::keyClick(m_window.get(), Qt::Key_Backspace);
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(m_handler.calls, (QStringList{call.arg(contextType, "H"), call.arg(contextType, "")}));
        // Escape in an empty field, and Return with no text, ask nothing.
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        // The list wasn't cleared since the last comparison, so 2 means that neither key added a
        // call.
        QCOMPARE(m_handler.calls.size(), 2);
        // Nine contexts of the chain plus Home and Zeta: Return on an empty field created none.
        QCOMPARE(countOf(QStringLiteral("select count(*) from aicontexts")), 11);
    }

    // Typing writes no line to the log unless the traces are switched on;
    // switched on, each key and reload is traced.
    void keystrokesAreTracedOnlyWhenAsked()
    {
        QVERIFY(loadRecorded(QString(), QString()));
        {
            // The block ends the life of this collector, and so puts the previous message handler
            // back, before LogCapture starts below.
            DebugLines quiet;
            QTest::keyClick(m_window.get(), 'H');
            QCOMPARE(m_handler.calls.size(), 1);
            QVERIFY2(quiet.lines().filter(QStringLiteral("PickerContext")).isEmpty(),
                     qPrintable(quiet.lines().join(QLatin1Char('\n'))));
        }
        LogCapture traces;
        // The field still holds the "H" typed in the block above, hence the "Ho" in the expected
        // trace.
        QTest::keyClick(m_window.get(), 'o');
        QVERIFY2(traces.text().contains(QStringLiteral("PickerContext filterTextInput onTextChanged: Ho")),
                 qPrintable(traces.text()));
    }

    // The key functions at the edges of the text and of a selection.
    void keyFunctions_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("selectFrom");
        QTest::addColumn<int>("selectTo");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursorAfter");
        // Marks a value the row doesn't use. A row gives either a selection or a cursor, and
        // selectFrom decides which one keyFunctions applies.
        const int none = -1;
        // In "abcde" the selection from 1 to 4 is "bcd". Removing it leaves "ae" with the cursor
        // at 1.
        QTest::newRow("backspace removes the selection") << "keyBackspacePressed" << 1 << 4 << none << "ae" << 1;
        QTest::newRow("delete removes the selection") << "keyDeletePressed" << 1 << 4 << none << "ae" << 1;
        QTest::newRow("left ends a selection at its start") << "keyLeftPressed" << 1 << 4 << none << "abcde" << 1;
        QTest::newRow("right ends a selection at its end") << "keyRightPressed" << 1 << 4 << none << "abcde" << 4;
        // With the cursor at 2, between b and c, Backspace takes the b and moves the cursor to 1.
        // Delete, in the next row, takes the c and leaves the cursor at 2.
        QTest::newRow("backspace in the middle") << "keyBackspacePressed" << none << none << 2 << "acde" << 1;
        QTest::newRow("delete in the middle") << "keyDeletePressed" << none << none << 2 << "abde" << 2;
        QTest::newRow("left at the start") << "keyLeftPressed" << none << none << 0 << "abcde" << 0;
        QTest::newRow("right at the end") << "keyRightPressed" << none << none << 5 << "abcde" << 5;
    }

    void keyFunctions()
    {
        QFETCH(QString, function);
        QFETCH(int, selectFrom);
        QFETCH(int, selectTo);
        QFETCH(int, cursor);
        QFETCH(QString, text);
        QFETCH(int, cursorAfter);
        QQuickItem *picker = loadRecorded(QString(), QString());
        QVERIFY(picker);
        QQuickItem *field = partOf(picker, "filterTextInput");
        field->setProperty("text", QStringLiteral("abcde"));
        // select(1, 4) also puts the cursor at 4, so a Left that only moved one step would end at
        // 3 instead of the expected 1.
        if (selectFrom >= 0)
            QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(int, selectFrom), Q_ARG(int, selectTo)));
        else
            field->setProperty("cursorPosition", cursor);
        invoke(picker, function.toLatin1());
        QCOMPARE(field->property("text").toString(), text);
        QCOMPARE(field->property("cursorPosition").toInt(), cursorAfter);
        // Holds for all rows: whether the key removed the selection or just ended it, nothing may
        // stay selected.
        QCOMPARE(field->property("selectedText").toString(), QString());
    }

    // A typed key goes in at the cursor and leaves a selection's text in place.
    void keyPressedInsertsAtTheCursor()
    {
        QQuickItem *picker = loadRecorded(QString(), QString());
        QVERIFY(picker);
        QQuickItem *field = partOf(picker, "filterTextInput");
        field->setProperty("text", QStringLiteral("abc"));
        field->setProperty("cursorPosition", 1);
        // A QML function with untyped parameters takes them as QVariant, so the argument has to be
        // wrapped; a plain QString argument wouldn't match its signature.
        QVERIFY(QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, QStringLiteral("x"))));
        QCOMPARE(field->property("text").toString(), QStringLiteral("axbc"));
        // Selects "ax" and leaves the cursor at 2, behind the x.
        QVERIFY(QMetaObject::invokeMethod(field, "select", Q_ARG(int, 0), Q_ARG(int, 2)));
        QVERIFY(QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, QStringLiteral("y"))));
        // The selection ends at the cursor: the key goes in there, the selected text stays.
        QCOMPARE(field->property("text").toString(), QStringLiteral("axybc"));
    }

    // In a project panel a click links the context to the project in the
    // panel's role and reports that letter, never a task's change.
    void projectPanelWritesItsLetter_data()
    {
        QTest::addColumn<QString>("letter");
        // The empty letter stands for a plain context link. Its row is named "plain" so that it
        // can be told apart in the test output.
        for (const char *letter : {"O", "B", "P", "T", "R", "A", "C", "I", ""})
            QTest::newRow(*letter ? letter : "plain") << QString::fromLatin1(letter);
    }

    void projectPanelWritesItsLetter()
    {
        QFETCH(QString, letter);
        QQuickItem *picker = loadRecorded(letter, ContextProject);
        QVERIFY(picker);
        // The picker's own, as the controller's models are.
        auto *model = new ContextModel(TestDatabase::master(), ContextProject, letter, picker, true);
        // Needed for the comparison with CheckedPicture below, which names the dark variant.
        model->setDarkCheckBoxes(true);
        picker->setProperty("contextModel", QVariant::fromValue<QObject *>(model));
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Home")));
        // Drops whatever the picker asked for while it was set up, so the next comparison sees the
        // click alone.
        m_handler.calls.clear();

        click(m_window.get(), rowNamed(picker, QStringLiteral("Home")));
        QCOMPARE(m_handler.calls, QStringList{QStringLiteral("project changed '%1'").arg(letter)});
        // The recording handler writes nothing, so this link and the tick below come about without
        // a controller.
        QCOMPARE(linksOf(QStringLiteral("aiprojectcontext"), QStringLiteral("projectuid"), ContextProject),
                 QStringList{QStringLiteral("C-HOME '%1' 0").arg(letter)});
        QCOMPARE(SyncRows::changeLog().size(), 1);
        QVERIFY(SyncRows::changeLog().constFirst().startsWith(QLatin1String("INSERT aiprojectcontext ")));
        QCOMPARE(tickOf(rowNamed(picker, QStringLiteral("Home"))), CheckedPicture);
        // The next letter expects exactly one link in the table, so this one has to go.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiprojectcontext")));
    }

    // Rows alternate their background, carry their colour tag and indent by
    // level, every level past the sixth like the sixth.
    void rowLooks()
    {
        QQuickItem *picker = loadRecorded(QString(), QString());
        QVERIFY(picker);
        auto *model = new ContextModel(TestDatabase::master(), QStringLiteral("K1"), QString(), picker);
        picker->setProperty("contextModel", QVariant::fromValue<QObject *>(model));
        picker->setHeight(600);
        // Waits for the deepest row, as the checks below need the chain down to level 8.
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Level 8")));
        const auto indent = [picker](const char *name) {
            return partOf(rowNamed(picker, QString::fromLatin1(name)), "levelMarginElement")->width();
        };
        // Level × 10 + 5, as in modelTree: "Work" at level 0 gives 5 and "Level 6" gives 65.
        QCOMPARE(indent("Work"), 5.0);
        QCOMPARE(indent("Level 5"), 55.0);
        QCOMPARE(indent("Level 6"), 65.0);
        QCOMPARE(indent("Level 8"), indent("Level 6"));
        const QList<QQuickItem *> rows = shownRows(picker);
        // The first row has no background of its own and the second is tinted.
        QCOMPARE(rows.value(0)->property("color").value<QColor>(), QColor(Qt::transparent));
        QCOMPARE(rows.value(1)->property("color").value<QColor>(), QColor(QStringLiteral("#b0eaeaea")));
        QQuickItem *zetaMarker = partOf(rowNamed(picker, QStringLiteral("Zeta")), "menu_item_colormarker_");
        QVERIFY(zetaMarker->isVisible());
        // The colour comes from the viewsettings value '2' the fixture stored for Zeta. Home has
        // no such value, so its marker must stay hidden.
        QCOMPARE(zetaMarker->property("color").value<QColor>(), QColor(QStringLiteral("#ff2b36")));
        QVERIFY(!partOf(rowNamed(picker, QStringLiteral("Home")), "menu_item_colormarker_")->isVisible());
        // The desktop's compact rows.
        QCOMPARE(rows.value(0)->height(), 22.0);
    }

    // Desktop platforms get the compact rows and search field, the others
    // finger-sized ones.
    void heightsFollowThePlatform_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<qreal>("rowHeight");
        QTest::addColumn<qreal>("fieldHeight");
        QTest::newRow("windows") << "windows" << 22.0 << 22.0;
        QTest::newRow("osx") << "osx" << 22.0 << 22.0;
        QTest::newRow("ios") << "ios" << 42.0 << 32.0;
        QTest::newRow("android") << "android" << 42.0 << 32.0;
    }

    void heightsFollowThePlatform()
    {
        QFETCH(QString, platform);
        QFETCH(qreal, rowHeight);
        QFETCH(qreal, fieldHeight);
        QQuickItem *picker = loadRecorded(QString(), QString());
        QVERIFY(picker);
        // Set before the model is assigned, so the rows are created under the platform being
        // tested.
        m_globals.setPlatformName(platform);
        auto *model = new ContextModel(TestDatabase::master(), QStringLiteral("K1"), QString(), picker);
        picker->setProperty("contextModel", QVariant::fromValue<QObject *>(model));
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Home")));
        QCOMPARE(rowNamed(picker, QStringLiteral("Home"))->height(), rowHeight);
        QCOMPARE(partOf(picker, "filterBarFrame")->height(), fieldHeight);
        // m_globals is kept from test to test, and rowLooks expects the desktop's row height of
        // 22.
        m_globals.setPlatformName(QStringLiteral("windows"));
    }

    // The rows shown are the model's rows over the same database, for the
    // whole tree, a match deep in it, and no match.
    void rowsMatchTheModel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // An empty expected list means that the comparison with the model is enough. Just the
        // second row also spells out the result.
        QTest::newRow("whole tree") << "" << QStringList();
        // In the whole tree this context is at level 7. Found alone, it is shown as a root, with
        // an indent of 0 × 10 + 5 = 5.
        QTest::newRow("a sub-context alone at level 0") << "Level 7" << QStringList{"Level 7@5"};
        QTest::newRow("nothing matches") << "zzz" << QStringList();
    }

    void rowsMatchTheModel()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        // Done before the picker asks for its contexts, because the controller works for the task
        // that is selected.
        selectTask(QStringLiteral("K1"));
        QQuickItem *picker = hostInScene(QString());
        QVERIFY(picker);
        invoke(picker, "resetFilterAndReload");
        // Goes in letter by letter, so the controller filters by "L", "Le" and so on. The polling
        // comparison below waits for the list of the full text.
        for (const QChar key : typed)
            QVERIFY(QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, QString(key))));
        // Built over the same task and text as the picker's list, with the argument for a project
        // left false.
        ContextModel model(TestDatabase::master(), QStringLiteral("K1"), QString(), nullptr, false, typed);
        QTRY_COMPARE(shownTree(picker), modelTree(model));
        if (!expected.isEmpty())
            QCOMPARE(shownTree(picker), expected);
        if (typed == QLatin1String("zzz")) {
            // Checked on the model as well, so an empty picker can't pass just because its list
            // failed to load.
            QCOMPARE(model.rowCount(), 0);
            QVERIFY(noContextLabelShown(picker));
        } else {
            QVERIFY(model.rowCount() > 0);
            QVERIFY(!noContextLabelShown(picker));
        }
    }

    // Consulted: a click links the context to the task, a second click
    // marks the link deleted; each writes one change-log row.
    void consultedClickLinksThenUnlinks()
    {
        selectTask(QStringLiteral("K1"));
        QQuickItem *picker = hostInScene(QStringLiteral("C"));
        QVERIFY(picker);
        invoke(picker, "resetFilterAndReload");
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Home")));
        QCOMPARE(tickOf(rowNamed(picker, QStringLiteral("Home"))), UncheckedPicture);

        click(&m_scene->view, rowNamed(picker, QStringLiteral("Home")));
        QCOMPARE(linksOf(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), QStringLiteral("K1")),
                 QStringList{"C-HOME 'C' 0"});
        // Read now, since the click has just created the link and its uid.
        const QString link = linkUID(QStringLiteral("K1"), QStringLiteral("C-HOME"));
        QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiitemcontext " + link});
        // Looks the row up again on each try, because a reload may have replaced the item that was
        // clicked.
        QTRY_COMPARE(tickOf(rowNamed(picker, QStringLiteral("Home"))), CheckedPicture);

        click(&m_scene->view, rowNamed(picker, QStringLiteral("Home")));
        // Unlinking keeps the row and sets its deleted_flag to 1. That is why the second log entry
        // is an UPDATE of the same uid rather than a DELETE.
        QCOMPARE(linksOf(QStringLiteral("aiitemcontext"), QStringLiteral("itemuid"), QStringLiteral("K1")),
                 QStringList{"C-HOME 'C' 1"});
        QCOMPARE(SyncRows::changeLog(), (QStringList{"INSERT aiitemcontext " + link, "UPDATE aiitemcontext " + link}));
        QTRY_COMPARE(tickOf(rowNamed(picker, QStringLiteral("Home"))), UncheckedPicture);
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitemcontext")));
    }

    // Return stores a new context of the typed name, cleaned as every name
    // is (a blank at the end goes, quotes stay), also beside one of the same
    // name, links it and shows it ticked in the whole tree.
    void returnCreatesAndLinks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("a trailing blank") << "Garden " << "Garden";
        QTest::newRow("a quote") << "O'Brien's desk" << "O'Brien's desk";
        QTest::newRow("the name of an existing context") << "Home" << "Home";
        // The tab becomes a blank and the invisible direction mark U+202E is dropped.
        QTest::newRow("a tab and a right-to-left override")
            << QStringLiteral("Back\tyard") + QChar(0x202e) << "Back yard";
    }

    void returnCreatesAndLinks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        selectTask(QStringLiteral("K1"));
        QQuickItem *picker = hostInScene(QString());
        QVERIFY(picker);
        invoke(picker, "resetFilterAndReload");
        // This is 1 for "Home", which the fixture already has, and 0 for the other names. Counting
        // from here lets one check serve both cases.
        const int before = countOf(QStringLiteral("select count(*) from aicontexts where subject=?"), {name});
        QVERIFY(QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, typed)));
        invoke(picker, "keyReturnPressed");

        QCOMPARE(countOf(QStringLiteral("select count(*) from aicontexts where subject=?"), {name}), before + 1);
        QSqlQuery created(TestDatabase::master());
        // Finds the new context by its live, plain link to K1. That works because the tests leave
        // aiitemcontext empty behind them, so one link is all there can be.
        created.exec(QStringLiteral("select c.uid from aicontexts c join aiitemcontext l on l.contextuid=c.uid "
                                    "where l.itemuid='K1' and (l.type='' or l.type is null) "
                                    "and (l.deleted_flag=0 or l.deleted_flag is null)"));
        QVERIFY(created.next());
        const QString uid = created.value(0).toString();
        const QStringList log = SyncRows::changeLog();
        QCOMPARE(log.size(), 2);
        // The context is logged before the link, which refers to its uid.
        QCOMPARE(log.value(0), QStringLiteral("INSERT aicontexts ") + uid);
        QVERIFY(log.value(1).startsWith(QLatin1String("INSERT aiitemcontext ")));
        QCOMPARE(partOf(picker, "filterTextInput")->property("text").toString(), QString());
        // The whole tree again, the new context ticked in it.
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Level 8")));
        QQuickItem *tickedRow = nullptr;
        // The name alone isn't enough: with "Home" typed there are two rows of that name, and just
        // the new one is ticked.
        for (QQuickItem *row : shownRows(picker)) {
            if (rowName(row) == name && tickOf(row) == CheckedPicture)
                tickedRow = row;
        }
        QVERIFY2(tickedRow, qPrintable(shownTree(picker).join(QLatin1Char(' '))));
        // A second Return on the empty field does nothing.
        invoke(picker, "keyReturnPressed");
        QCOMPARE(SyncRows::changeLog().size(), 2);
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aiitemcontext")));
        // Deletes by uid, not by name, as the name would take the fixture's own Home along.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aicontexts where uid=?"), {uid}));
    }

    // A task of a read-only shared project writes nothing; without a task
    // Return still makes the context, but nothing is linked.
    void nothingLinkedWithoutAWritableTask_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<int>("contextsMade");
        // The click and the Return both leave the tables as they were. Without a task, in the next
        // row, Return adds one context and no link.
        QTest::newRow("read-only shared project") << "RO1" << 0;
        QTest::newRow("no task selected") << "" << 1;
    }

    void nothingLinkedWithoutAWritableTask()
    {
        QFETCH(QString, task);
        QFETCH(int, contextsMade);
        if (!task.isEmpty()) {
            // RO1 belongs to another project than the one init shows, so its list must be opened
            // before the task can be selected.
            showList(*m_scene, TaskViewFixture::project(qPrintable(ReadOnlyProject)));
            selectTask(task);
        }
        QQuickItem *picker = hostInScene(QStringLiteral("C"));
        QVERIFY(picker);
        invoke(picker, "resetFilterAndReload");
        QTRY_VERIFY(rowNamed(picker, QStringLiteral("Home")));
        const int contexts = countOf(QStringLiteral("select count(*) from aicontexts"));
        // Tries the first way to make a link; typing a name and pressing Return below is the
        // second.
        click(&m_scene->view, rowNamed(picker, QStringLiteral("Home")));
        QVERIFY(QMetaObject::invokeMethod(picker, "keyPressed", Q_ARG(QVariant, QStringLiteral("Unlinked"))));
        invoke(picker, "keyReturnPressed");
        QCOMPARE(countOf(QStringLiteral("select count(*) from aiitemcontext")), 0);
        QCOMPARE(countOf(QStringLiteral("select count(*) from aicontexts")), contexts + contextsMade);
        // A created context logs one row, and a link would add another, so the number equals the
        // contexts made.
        QCOMPARE(SyncRows::changeLog().size(), contextsMade);
        // Needs Home to be shown again, as tickOf gives an empty string for a missing row. The
        // filter "Unlinked" must therefore be gone in both cases.
        QTRY_COMPARE(tickOf(rowNamed(picker, QStringLiteral("Home"))), UncheckedPicture);
        // Matches nothing in the read-only case, which is no error.
        QVERIFY(TaskFixture::exec(TestDatabase::master(), QStringLiteral("delete from aicontexts where subject=?"),
                                  {QStringLiteral("Unlinked")}));
    }

private:
    // The picker alone in a window, its controller the recording one.
    QQuickItem *loadRecorded(const QString &contextType, const QString &projectUID)
    {
        m_engine = std::make_unique<QQmlEngine>();
        QQmlContext *context = m_engine->rootContext();
        // Set before the component is created, so the picker's bindings find these names when they
        // are first evaluated.
        context->setContextProperty(QStringLiteral("QtHandler"), &m_handler);
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
        QQmlComponent component(m_engine.get());
        // The URL given along with the text puts it in the picker's own resource folder, where QML
        // finds PickerContext without an import. The file it names needn't exist.
        component.setData(QStringLiteral("import QtQuick 2.7\nimport QtQuick.Window 2.2\n"
                                         "Window {\n"
                                         "    width: 320; height: 400; visible: true\n"
                                         "    PickerContext {\n"
                                         "        objectName: \"sel\"; anchors.fill: parent\n"
                                         "        contextType: \"%1\"; projectUID: \"%2\"\n"
                                         "    }\n"
                                         "}")
                              .arg(contextType, projectUID)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/QMLUI/Map/ContextPickerTestScene.qml")));
        // Null if the QML didn't compile or its root isn't a window. The error text is then
        // written as a warning and the caller's QVERIFY fails.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_window) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Key events go to the item with active focus, which needs an active window, so this waits
        // until the window system has activated it.
        m_window->requestActivate();
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        // The picker is the one item declared in the window, thus the first child of its content
        // item.
        QQuickItem *picker = m_window->contentItem()->childItems().value(0);
        partOf(picker, "filterTextInput")->forceActiveFocus();
        return picker;
    }

    // The picker inside the task view scene, where the real controller finds
    // it by name, in the inspector's people panel.
    QQuickItem *hostInScene(const QString &contextType)
    {
        // The picker must come from the view's own engine to live in its scene.
        QQmlEngine *engine = m_scene->view.engine();
        // A context of its own hands the controller to the picker without changing the root
        // context the rest of the scene uses. It belongs to the container and goes with it.
        auto *context = new QQmlContext(engine->rootContext(), m_scene->container());
        context->setContextProperty(QStringLiteral("QtHandler"), &m_scene->controller);
        context->setContextProperty(QStringLiteral("XAGlobalsHandler"), &m_globals);
        QQmlComponent component(engine);
        // The high z puts the picker above its siblings in the container, so the mouse clicks
        // reach it.
        component.setData(QStringLiteral("import QtQuick 2.7\n"
                                         "PickerContext { objectName: \"%1\"; width: 320; height: 600; z: 100; "
                                         "contextType: \"%2\" }")
                              .arg(Selector, contextType)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/QMLUI/Map/ContextPickerHostScene.qml")));
        m_hosted = qobject_cast<QQuickItem *>(component.create(context));
        if (!m_hosted) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // The QObject parent decides who deletes the picker, the parent item where it is drawn and
        // clicked. Both are needed, as setting one doesn't set the other.
        m_hosted->setParent(m_scene->container());
        m_hosted->setParentItem(m_scene->container());
        return m_hosted;
    }

    void selectTask(const QString &uid)
    {
        // A failed check in a helper leaves just the helper: the selection stays as it was and the
        // test goes on, already marked as failed.
        QVERIFY(rowOf(*m_scene, uid).isValid());
        m_scene->controller.changeSelectionByIndex(QString(), uid, 0);
    }

    static void invoke(QQuickItem *picker, const char *function)
    {
        // Calls a QML function that takes no arguments. The function's name is the message, so a
        // renamed one can be told from the output.
        QVERIFY2(QMetaObject::invokeMethod(picker, function), function);
    }

    static void click(QQuickWindow *window, QQuickItem *item)
    {
        QVERIFY(item);
        // Clicks the middle of the item, turned into scene coordinates because its own position is
        // relative to its parent.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    std::unique_ptr<TaskViewScene> m_scene;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Turns null by itself if the scene deletes the picker first, so cleanup can't delete it
    // twice.
    QPointer<QQuickItem> m_hosted;
    // Held by value and handed to QML by address, so this and m_globals have to outlive the
    // engines that use them. cleanup sees to that by destroying the engines after each test.
    RecordingContextHandler m_handler;
    XAGlobalsHandler m_globals;
};

// The moc file is included below because classes with Q_OBJECT are defined in this source file,
// not in a header.
QUORVANE_TEST_MAIN(TestContextPicker)
#include "tst_contextpicker.moc"
