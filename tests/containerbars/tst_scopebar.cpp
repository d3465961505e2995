/*
 * Drives the scope and search bar and the filter sidebar by pointer, keyboard and direct calls,
 * then compares item properties, the listed tasks and the stored rows with the expected result.
 * One container, built in initTestCase once the database is open and filled, serves every test.
 * Tests of the bar alone load a LooseScene over it and change the look and size of that scene.
 * Tests of searching, the sidebar and drops act on the shared container and database, so they
 * reset the state that a later test or data row starts from. Steps that animate or reload are
 * polled; results that must hold at once are compared without waiting.
 */
#include "barsscene.h"
#include "calendarbarlist.h"
#include "calendarbarobject.h"
#include "actionmodel.h"
#include "reserveduids.h"
#include "storedtask.h"
#include "testenvironment.h"
#include "undoredoobject.h"
#include "xahelper.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// Passed as it stands, while the widths beside it are logical pixels multiplied by the container's
// scale.
constexpr int ScopeBarHeight = 24;
// The duration bars are a fixed set, so barsByType compares with this number; the count of date
// bars is read from their model instead.
constexpr int DurationBarCount = 9;

// Binds the values to the question marks in order, so the list needs one value for each. A failure
// is logged with its SQL and returned rather than asserted: QVERIFY in here would leave only this
// helper, while the callers' QVERIFY ends the test.
bool run(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    const bool ok = query.exec();
    if (!ok)
        qWarning() << query.lastError().text() << sql;
    return ok;
}

// Fills just the columns an ordinary project needs. The joined project sets two more and has its
// own statement in initTestCase.
bool addProject(const QString &uid, const QString &name)
{
    return run(QStringLiteral("insert into aiprojects (uid, name, type) values (?, ?, 'P')"), {uid, name});
}

// Each task starts at duration 45 with no review date. The drop tests build on both: 45 is what a
// date bar must leave alone, and the missing date shows that a refused drop wrote nothing.
bool addTask(const QString &uid, const QString &project, const QString &name)
{
    return run(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, duration, deleted_flag) "
                              "values (?, ?, ?, '45', 0)"),
               {uid, project, name});
}

// The bar shows the names as a list's rebuild gives them.
bool showNames(const LooseScene &bar, const QStringList &names)
{
    // A QML function with untyped parameters takes QVariants, hence the Q_ARG type. invokeMethod
    // returns false when no such function is found, so a renamed one fails the caller's QVERIFY.
    return QMetaObject::invokeMethod(bar.item("scopeFieldFrame"), "showNames", Q_ARG(QVariant, names));
}

// Asks the repeater for its delegates by index. A position without an item stays in the list as
// null, so positions here match those of the names.
QList<QQuickItem *> buttons(QQuickItem *repeater)
{
    QList<QQuickItem *> items;
    for (int i = 0; i < repeater->property("count").toInt(); ++i) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
        items << item;
    }
    return items;
}

// Gives an empty text for a missing button, so a comparison with the names fails at that position
// instead of crashing.
QStringList buttonTexts(QQuickItem *repeater)
{
    QStringList texts;
    for (const QQuickItem *button : buttons(repeater))
        texts << (button ? button->property("text").toString() : QString());
    return texts;
}

} // namespace

// The scope and search bar and the filter sidebar over the real task view
// controller and a real SQLite file: what they show for a width, a choice
// and a search, and what a drop on a bar stores.
class TestScopeBar : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the database is opened first, then filled, and the container is built
    // last, so that it finds the projects and tasks when it loads its lists.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(addProject(QStringLiteral("P-WORK"), QStringLiteral("Work")));
        QVERIFY(addProject(QStringLiteral("P-HOME"), QStringLiteral("Home")));
        // This project differs from the other two in informonprogress and publish_flag, and
        // dropOfReadOnlyTaskIsRefused relies on its task being read-only.
        QVERIFY(run(QStringLiteral("insert into aiprojects (uid, name, type, informonprogress, publish_flag) "
                                   "values ('P-JOINED', 'Joined', 'P', 'owner', '0')")));
        // The names come in near pairs that tell a plain text search from a pattern. Read as SQL
        // patterns, "50%" would also find "500 things" and "a_b" would also find "axb"; "it's" and
        // "its" differ by the quote alone. Renaming one of a pair takes the point out of its
        // search row.
        const QList<QStringList> tasks = {
            {"T-PERCENT", "P-WORK", "50% off"}, {"T-FIVE", "P-HOME", "500 things"}, {"T-UNDER", "P-WORK", "a_b"},
            {"T-AXB", "P-HOME", "axb"},         {"T-QUOTE", "P-HOME", "it's"},      {"T-ITS", "P-WORK", "its"},
            {"T-JOINED", "P-JOINED", "joined"}};
        for (const QStringList &task : tasks)
            QVERIFY(addTask(task.at(0), task.at(1), task.at(2)));
        // QSignalSpy keeps signal arguments as QVariants, which needs a pointer type like this one
        // to be registered before a spy records it.
        qRegisterMetaType<UndoRedoObject *>();
        ContainerScene::prepareProcess();
        m_container = std::make_unique<TaskViewContainer>();
        QVERIFY(m_container->ready());
        m_container->showInbox();
    }

    // Ends the container at a fixed point, while the test run is still going, rather than whenever
    // the test object is destroyed.
    void cleanupTestCase() { m_container.reset(); }
    // Runs before every data row, so what earlier steps left behind is not counted against the row
    // that starts now.
    void init() { SceneWarnings::take(); }
    void cleanup() { SceneWarnings::verifyNone(); }

    // Each limit is tried at its own value and one pixel above it, so turning a "more than" into
    // an "at least" fails a row.
    void widths_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("scopeShown");
        QTest::addColumn<bool>("labelsShown");
        QTest::newRow("320") << 320 << false << false;
        QTest::newRow("321") << 321 << false << true;
        QTest::newRow("600") << 600 << false << true;
        QTest::newRow("601") << 601 << true << true;
    }

    // The scope field needs more than 600, the toggle labels more than 320.
    void widths()
    {
        QFETCH(int, width);
        QFETCH(bool, scopeShown);
        QFETCH(bool, labelsShown);

        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        QVERIFY(bar.root);
        bar.root->setSize(QSizeF(width * m_container->scale(), ScopeBarHeight));
        QCOMPARE(bar.item("scopeFieldFrame")->isVisible(), scopeShown);
        // Both toggles have a part called toggleLabel, so it is looked up inside each toggle and
        // not in the whole bar.
        for (const char *toggle : {"leftSideBarToggleButton", "rightSideBarToggleButton"})
            QCOMPARE(LooseScene::find(bar.item(toggle), QLatin1String("toggleLabel"))->isVisible(), labelsShown);
        QQuickItem *search = bar.item("searchFieldFrame");
        // With the scope field shown the search field has a fixed 180 logical pixels. Without it
        // the search field moves left, to start less than 10 logical pixels beyond the toggle's
        // width.
        if (scopeShown)
            QCOMPARE(search->width(), 180 * m_container->scale());
        else
            QVERIFY(search->x() < bar.item("leftSideBarToggleButton")->width() + 10 * m_container->scale());
    }

    // The toggles and the field's buttons take the bar's look and follow it:
    // scale, fonts, colours, marker and style.
    void partsTakeTheBarsLook_data()
    {
        // Each row pairs a property of a part with the property of the bar it must equal. The
        // toggles need both names because some differ, such as labelFont and toggleFont; the
        // field's buttons use the bar's own names. Two toggles with seven looks and three buttons
        // with five make 29 rows.
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("barProperty");
        const QByteArrayList toggleLook[] = {{"pixelScaleFactor", "pixelScaleFactor"}, {"hidpi", "hidpi"},
                                             {"markerIsWhite", "markerIsWhite"}, {"topBottomMargin", "topBottomMargin"},
                                             {"labelFont", "toggleFont"}, {"labelColor", "labelColor"},
                                             {"hoverColor", "ribbonHoverOverlayColor"}};
        for (const char *toggle : {"leftSideBarToggleButton", "rightSideBarToggleButton"}) {
            for (const QByteArrayList &look : toggleLook)
                QTest::addRow("%s %s", toggle, look.at(0).constData()) << toggle << look.at(0) << look.at(1);
        }
        for (const char *button : {"scopeSelectorButtonProjects", "scopeSelectorButtonContexts",
                                   "scopeFieldSelectionButton"}) {
            // The QByteArray conversions are needed: a plain const char * streamed into a row is
            // stored as a QString, which suits the first column but not the other two.
            for (const char *look : {"pixelScaleFactor", "titleFont", "markerIsWhite", "desktopStyle", "uiStyle"})
                QTest::addRow("%s %s", button, look) << button << QByteArray(look) << QByteArray(look);
        }
    }

    void partsTakeTheBarsLook()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, barProperty);
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        QVERIFY(bar.root);
        // 800 is above the 600 the scope field needs, so its buttons are on show.
        bar.root->setSize(QSizeF(800 * m_container->scale(), ScopeBarHeight));
        // The selection button is made per name, so it can be found only after at least one name
        // is shown.
        QVERIFY(showNames(bar, {QStringLiteral("Work")}));
        QQuickItem *shown = bar.item(qPrintable(part));
        QVERIFY(shown);
        QCOMPARE(shown->property(property), bar.root->property(barProperty));
        // Changing the bar after the first comparison tells a binding from a value that was copied
        // once when the part was made.
        QVERIFY(bar.root->setProperty("uiStyle", 1));
        QVERIFY(bar.root->setProperty("desktopStyle", false));
        QVERIFY(bar.root->setProperty("pixelScaleFactor", 2));
        QCOMPARE(shown->property(property), bar.root->property(barProperty));
    }

    // On a touch platform the toggles and their lines give way.
    void togglesHideOnTouch()
    {
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        QVERIFY(bar.root);
        // Wide enough for the scope field to be visible, as its position is checked at the end.
        bar.root->setSize(QSizeF(800 * m_container->scale(), ScopeBarHeight));
        QQuickItem *left = bar.item("leftSideBarToggleButton");
        QQuickItem *right = bar.item("rightSideBarToggleButton");
        QVERIFY(left->isVisible() && right->isVisible());
        QVERIFY(bar.root->setProperty("touchPlatform", true));
        QVERIFY(!left->isVisible() && !right->isVisible());
        QQuickItem *scope = bar.item("scopeFieldFrame");
        // With the toggles gone the scope field takes over their room and starts 4 logical pixels
        // from the left edge.
        QCOMPARE(scope->x(), 4 * m_container->scale());
    }

    // The arrow shows only when the names overflow; its area opens the
    // picker either way.
    void overflowArrow()
    {
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        bar.root->setSize(QSizeF(800 * m_container->scale(), ScopeBarHeight));
        // The signal is looked up by its text because it belongs to an item loaded from QML, for
        // which there is no C++ member pointer to pass.
        QSignalSpy picker(bar.root.get(), SIGNAL(showScopePicker()));
        QVERIFY(showNames(bar, {QStringLiteral("All"), QStringLiteral("Work")}));
        QVERIFY(!bar.item("scopeFieldExpandMenuFrame")->isVisible());
        // Clicked while the arrow is hidden: the area must work without it.
        bar.click("scopeFieldExpandArea");
        QCOMPARE(picker.count(), 1);
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("Project number %1").arg(i);
        QVERIFY(showNames(bar, many));
        // Polled, because the arrow may follow the new names in a later pass of the event loop.
        QTRY_VERIFY(bar.item("scopeFieldExpandMenuFrame")->isVisible());
    }

    // Projects and Contexts act as a pair of radio buttons and keep the
    // selected position; an unknown selector chooses neither.
    void selectors()
    {
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        bar.root->setSize(QSizeF(900 * m_container->scale(), ScopeBarHeight));
        QObject *frame = bar.item("scopeFieldFrame");
        QQuickItem *repeater = bar.item("scopeFieldSelectionRepeater");
        // The first argument is the selector, the second the position of the chosen name. Position
        // 1 is set here so that the click on Contexts can be seen to keep it: selectionIndex is
        // still 1 afterwards.
        QVERIFY(QMetaObject::invokeMethod(frame, "setCurrentScopeFilter", Q_ARG(QVariant, 0), Q_ARG(QVariant, 1)));
        bar.click("scopeSelectorButtonContexts");
        QCOMPARE(bar.item("scopeSelectorButtonContexts")->property("selected").toBool(), true);
        QCOMPARE(bar.item("scopeSelectorButtonProjects")->property("selected").toBool(), false);
        // Switching the selector also replaces the names: there is now one button for each context
        // name of the controller.
        QCOMPARE(repeater->property("count").toInt(), m_container->controller()->currentViewContextNameList().size());
        QCOMPARE(bar.item("scopeFieldSelectionRow")->property("selectionIndex").toInt(), 1);
        QCOMPARE(m_container->controller()->scopePickerList().mid(0, 2),
                 (QStringList{QStringLiteral("All"), QStringLiteral("None")}));

        // 2 is neither of the two selectors, so both buttons go off.
        QVERIFY(QMetaObject::invokeMethod(frame, "setCurrentScopeFilter", Q_ARG(QVariant, 2), Q_ARG(QVariant, 0)));
        QCOMPARE(bar.item("scopeSelectorButtonContexts")->property("selected").toBool(), false);
        QCOMPARE(bar.item("scopeSelectorButtonProjects")->property("selected").toBool(), false);
        // With no valid selector there is no list to load names from, so a reload must leave the
        // names already shown.
        QVERIFY(showNames(bar, {QStringLiteral("Kept")}));
        QVERIFY(QMetaObject::invokeMethod(frame, "reloadSelectionOptions"));
        QCOMPARE(buttonTexts(repeater), QStringList{QStringLiteral("Kept")});

        // Position -1 chooses the selector but no name, so Contexts is selected while the name
        // button is not.
        QVERIFY(QMetaObject::invokeMethod(frame, "setCurrentScopeFilter", Q_ARG(QVariant, 1), Q_ARG(QVariant, -1)));
        QCOMPARE(bar.item("scopeSelectorButtonContexts")->property("selected").toBool(), true);
        QCOMPARE(bar.item("scopeFieldSelectionButton")->property("selected").toBool(), false);
    }

    // A switch to a list with other names shows them on the buttons there
    // are, adds or drops the buttons the count asks for, and makes no new
    // button where one was.
    void switchedNamesKeepTheButtons_data()
    {
        // The "same count" row swaps two names, so the texts must change although no button is
        // added or dropped. "only All" is the smallest list, one button.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("fewer") << QStringList{"All", "Work", "Home", "Joined"} << QStringList{"All", "Inbox"};
        QTest::newRow("more") << QStringList{"All", "Inbox"} << QStringList{"All", "Work", "Home", "Joined"};
        QTest::newRow("same count") << QStringList{"All", "Work", "Home"} << QStringList{"All", "Home", "Work"};
        QTest::newRow("only All") << QStringList{"All", "Work"} << QStringList{"All"};
    }

    // Compares the buttons as pointers, not just by their texts, so a button that was rebuilt with
    // the right name still fails.
    void switchedNamesKeepTheButtons()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        bar.root->setSize(QSizeF(900 * m_container->scale(), ScopeBarHeight));
        QQuickItem *repeater = bar.item("scopeFieldSelectionRepeater");
        QVERIFY(showNames(bar, before));
        QCOMPARE(buttonTexts(repeater), before);
        const QList<QQuickItem *> earlier = buttons(repeater);
        QVERIFY(showNames(bar, after));
        QCOMPARE(buttonTexts(repeater), after);
        const QList<QQuickItem *> later = buttons(repeater);
        // Only the positions both lists have can be kept: going from four names to two compares
        // the first two buttons, and so does going from two to four.
        const int kept = std::min(before.size(), after.size());
        QCOMPARE(later.mid(0, kept), earlier.mid(0, kept));
    }

    // A list over many projects makes no button for every name: those the
    // row can show, the arrow beside them, and the picker holds every name;
    // a wider row shows more.
    void manyProjectsMakeTheButtonsThatFit()
    {
        constexpr int Scattered = 300;
        for (int p = 0; p < Scattered; ++p) {
            // Task uids are built on the project's, as in "P-SCATTERED-7-T", so one prefix pattern
            // removes the rows from both tables at the end.
            const QString project = QStringLiteral("P-SCATTERED-%1").arg(p);
            QVERIFY(addProject(project, QStringLiteral("Scattered project %1").arg(p)));
            QVERIFY(addTask(project + QStringLiteral("-T"), project, QStringLiteral("Scattered task %1").arg(p)));
        }
        // All the new task names contain this word and no earlier one does, so the list holds just
        // these tasks and therefore all 300 projects.
        m_container->controller()->setSearchText(QStringLiteral("Scattered"));
        m_container->dock->reloadWithFilterApplied();
        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        constexpr double Width = 800;
        bar.root->setSize(QSizeF(Width * m_container->scale(), ScopeBarHeight));
        QObject *frame = bar.item("scopeFieldFrame");
        // The controller and the loose bar each hold a selector, and both are set to 0 so that the
        // reload and the picker list refer to projects.
        m_container->controller()->setCurrentFilterSelector(0);
        QVERIFY(QMetaObject::invokeMethod(frame, "setCurrentScopeFilter", Q_ARG(QVariant, 0), Q_ARG(QVariant, 0)));
        QVERIFY(QMetaObject::invokeMethod(frame, "reloadSelectionOptions"));
        QQuickItem *repeater = bar.item("scopeFieldSelectionRepeater");
        // Taken before the bar is widened, as the starting point for the last comparison. The
        // bound after it rounds up and adds one: a row 400 logical pixels wide allows 400 / 16 + 1
        // = 26 buttons, far fewer than the 300 names.
        const int buttons = repeater->property("count").toInt();
        // Every button is wider than 16 pixels: no more fit.
        const int fitting = int(std::ceil(bar.item("scopeFieldSelectionRow")->width() / (16 * m_container->scale()))) + 1;
        QVERIFY2(buttons > 1 && buttons <= fitting, qPrintable(QStringLiteral("%1 buttons").arg(buttons)));
        // The picker is not limited by the width: it holds the 300 names and one entry more.
        QCOMPARE(m_container->controller()->scopePickerList().size(), Scattered + 1);
        QTRY_VERIFY(bar.item("scopeFieldExpandMenuFrame")->isVisible());
        bar.root->setWidth(2 * Width * m_container->scale());
        // Polled, since the extra buttons may be made only after the new width has reached the
        // row.
        QTRY_VERIFY(repeater->property("count").toInt() > buttons);

        // The container and the database are shared, so the search is lifted and the rows are
        // deleted before the next test lists tasks.
        m_container->controller()->setSearchText(QString());
        m_container->dock->reloadWithFilterApplied();
        QVERIFY(run(QStringLiteral("delete from aiitems where uid like 'P-SCATTERED-%'")));
        QVERIFY(run(QStringLiteral("delete from aiprojects where uid like 'P-SCATTERED-%'")));
    }

    // The steps are separated by blanks and carried out in order. A blank to be typed is therefore
    // written as "_": "type:__" types two of them.
    void searchStates_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("inputShown");
        QTest::addColumn<bool>("inputEnabled");
        QTest::addColumn<bool>("placeholderShown");
        QTest::addColumn<bool>("clearShown");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("text");

        // The columns describe three states: Idle hides the input, Editing shows and enables it,
        // Searched shows it disabled. In every row the placeholder is the opposite of the input,
        // and the clear button appears exactly when there is text.
        QTest::newRow("idle") << "" << false << false << true << false << false << "";
        QTest::newRow("editing") << "click" << true << true << false << false << true << "";
        QTest::newRow("editing with text") << "click type:ab" << true << true << false << true << true << "ab";
        QTest::newRow("return searches") << "click type:ab return" << true << false << false << true << false << "ab";
        QTest::newRow("enter searches") << "click type:ab enter" << true << false << false << true << false << "ab";
        // Blanks count as text: they are neither trimmed nor treated as empty, so return searches
        // for them, while return on an empty field goes back to Idle.
        QTest::newRow("blanks search") << "click type:__ return" << true << false << false << true << false << "  ";
        QTest::newRow("focus loss searches") << "click type:ab blur" << true << false << false << true << false
                                             << "ab";
        QTest::newRow("empty return ends") << "click return" << false << false << true << false << false << "";
        QTest::newRow("escape ends") << "click type:ab escape" << false << false << true << false << false << "";
        QTest::newRow("clear area ends") << "click type:ab return clear" << false << false << true << false << false
                                         << "";
        // A click on a searched field goes back to editing with the text kept, unlike escape,
        // which drops it.
        QTest::newRow("search edited again") << "click type:ab return click" << true << true << false << true << true
                                             << "ab";
        // Clicking the clear area with nothing to clear must not start editing.
        QTest::newRow("clear area while idle") << "clear" << false << false << true << false << false << "";
        QTest::newRow("find command") << "activate" << true << true << false << false << true << "";
    }

    // Idle, Editing and Searched, driven by the pointer and the keyboard.
    void searchStates()
    {
        QFETCH(QString, steps);
        QFETCH(bool, inputShown);
        QFETCH(bool, inputEnabled);
        QFETCH(bool, placeholderShown);
        QFETCH(bool, clearShown);
        QFETCH(bool, active);
        QFETCH(QString, text);

        LooseScene bar(*m_container, "MapExtScopeBar.qml");
        bar.root->setSize(QSizeF(900 * m_container->scale(), ScopeBarHeight));
        QQuickWindow *window = bar.root->window();
        // Items receive key input and active focus only in an active window, so the steps wait for
        // it first.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QQuickItem *frame = bar.item("searchFieldFrame");
        QQuickItem *input = bar.item("searchFieldInput");
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("click"))
                QTest::mouseClick(window, Qt::LeftButton, {}, Pointer::at(frame, 30, frame->height() / 2));
            else if (step.startsWith(QLatin1String("type:")))
                typeText(window, step.mid(5).replace(QLatin1Char('_'), QLatin1Char(' ')));
            else if (step == QLatin1String("return"))
                QTest::keyClick(window, Qt::Key_Return);
            else if (step == QLatin1String("enter"))
                QTest::keyClick(window, Qt::Key_Enter);
            else if (step == QLatin1String("escape"))
                QTest::keyClick(window, Qt::Key_Escape);
            else if (step == QLatin1String("blur"))
                bar.root->forceActiveFocus();
            else if (step == QLatin1String("clear"))
                bar.click("searchFieldClearArea");
            else if (step == QLatin1String("activate"))
                QVERIFY(QMetaObject::invokeMethod(frame, "activate"));
        }
        // Compared without waiting: each step has to reach its state before the call that caused
        // it returns.
        QCOMPARE(input->isVisible(), inputShown);
        QCOMPARE(input->isEnabled(), inputEnabled);
        QCOMPARE(bar.item("searchFieldPlaceholder")->isVisible(), placeholderShown);
        QCOMPARE(bar.item("searchFieldResetButton")->isVisible(), clearShown);
        QCOMPARE(frame->property("isActive").toBool(), active);
        QCOMPARE(input->property("text").toString(), text);
    }

    // A search lists the tasks of every project whose texts contain the
    // typed text itself: "%", "_" and "'" are plain characters.
    void searchFindsExactlyItsTasks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("percent") << "50%" << QStringList{"T-PERCENT"};
        QTest::newRow("underscore") << "a_b" << QStringList{"T-UNDER"};
        QTest::newRow("quote") << "it's" << QStringList{"T-QUOTE"};
        // Upper case typed text finds the lower case name, and "a_b" still stays out.
        QTest::newRow("case") << "AXB" << QStringList{"T-AXB"};
    }

    void searchFindsExactlyItsTasks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);

        // Uses the container's own search field rather than a loose bar, because the controller
        // has to run the search and fill the list that is read here.
        QQuickItem *input = m_container->item("searchFieldInput");
        input->setProperty("text", text);
        m_container->controller()->startSearch();
        QTRY_COMPARE(shownTasks(), found);
        // Clears the field before the reset so the next row starts without a search.
        input->setProperty("text", QString());
        m_container->controller()->resetSearch();
        // The list that returns does not hold these tasks, so the found one disappearing shows
        // that the search has really ended before the next row begins.
        QTRY_VERIFY(!shownTasks().contains(found.constFirst()));
    }

    // A stored day opens the calendar at once on that day (the container
    // hands it to initFilterBar): no animation runs that would bring back
    // the current month.
    void initFilterBarPreselects()
    {
        QObject *filterBar = m_container->item("mapExtButtonFilterBar");
        QObject *calendar = m_container->item("filterBarCalendarPicker");
        // Goes through the sidebar, as the container does, with the day as stored text. The states
        // after it are compared without waiting, since an animated expansion would not have
        // finished yet.
        QVERIFY(QMetaObject::invokeMethod(m_container->item("mapSideBarLeft"), "expandSideBarLeft",
                                          Q_ARG(QVariant, false),
                                          Q_ARG(QVariant, QStringLiteral("2024-03-15 10:00:00 +0000"))));
        QCOMPARE(filterBar->property("state").toString(), QStringLiteral("expanded"));
        QCOMPARE(filterBar->property("isExpanded").toBool(), true);
        QVERIFY(m_container->item("filterBarExpandedFrame")->isVisible());
        // Leaves an animation, had one been started, time to end and put the current month back;
        // only then is the day compared.
        QTest::qWait(300);
        QCOMPARE(calendar->property("displayMonth").toInt(), 3);
        QCOMPARE(calendar->property("displayYear").toInt(), 2024);
        QCOMPARE(calendar->property("theDay").toInt(), 15);
        // The calendar is enabled when a day has been chosen; animatedExpandShowsThisMonth expects
        // the opposite.
        QCOMPARE(calendar->property("enabled").toBool(), true);
        // An empty day means nothing is stored, and the filter bar goes back to collapsed.
        QVERIFY(QMetaObject::invokeMethod(filterBar, "initFilterBar", Q_ARG(QVariant, false), Q_ARG(QVariant, "")));
        QCOMPARE(filterBar->property("state").toString(), QStringLiteral("collapsed"));
        QVERIFY(QMetaObject::invokeMethod(m_container->item("mapSideBarLeft"), "collapseSideBarLeft"));
    }

    // Expanding by hand shows this month with no day selected once the
    // width has grown.
    void animatedExpandShowsThisMonth()
    {
        QObject *sideBar = m_container->item("mapSideBarLeft");
        QObject *calendar = m_container->item("filterBarCalendarPicker");
        // Collapses first, so the toggle below expands the sidebar whatever state it was left in.
        QVERIFY(QMetaObject::invokeMethod(sideBar, "collapseSideBarLeft"));
        QVERIFY(QMetaObject::invokeMethod(sideBar, "toggleSideBarLeftExpandedState"));
        // Right after the toggle the width is still growing, and the calendar's frame stays hidden
        // until that is done.
        QVERIFY(!m_container->item("filterBarExpandedFrame")->isVisible());
        QTRY_VERIFY(m_container->item("filterBarExpandedFrame")->isVisible());
        QCOMPARE(calendar->property("displayMonth").toInt(), QDate::currentDate().month());
        QCOMPARE(calendar->property("displayYear").toInt(), QDate::currentDate().year());
        QCOMPARE(calendar->property("enabled").toBool(), false);
        QCOMPARE(m_container->item("fbrNavigationBarLabel")->property("text").toString(), QStringLiteral("Calendar"));
        QVERIFY(QMetaObject::invokeMethod(sideBar, "collapseSideBarLeft"));
        // The label goes back to "Next" with the collapse, which also takes time, so it is polled.
        QTRY_COMPARE(m_container->item("fbrNavigationBarLabel")->property("text").toString(), QStringLiteral("Next"));
    }

    void barsByType_data()
    {
        // Only type 1 selects the durations; 0 and a number without a meaning of its own both fall
        // back to the date bars.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("durations");
        QTest::newRow("durations") << 1 << true;
        QTest::newRow("dates") << 0 << false;
        QTest::newRow("any other") << 7 << false;
    }

    void barsByType()
    {
        QFETCH(int, type);
        QFETCH(bool, durations);

        QObject *sideBar = m_container->item("mapSideBarLeft");
        sideBar->setProperty("sideBarButtonType", type);
        // Reads the same model the list view is given, by its context property name. A missing
        // property or another type gives null, which the check below catches.
        auto *dates = m_container->scene->engine.rootContext()
                          ->contextProperty(QStringLiteral("sideBarFilterCalendarButtonModel"))
                          .value<CalendarBarList *>();
        QVERIFY(dates);
        QCOMPARE(m_container->item("filterBarListView")->property("count").toInt(),
                 durations ? DurationBarCount : dates->bars().size());
        // Back to the date bars, which the later tests of the list expect.
        sideBar->setProperty("sideBarButtonType", 0);
    }

    // A bar chosen far down the sidebar is in view at once: the list does not
    // glide to it for a second and more (each of its frames repaints the window).
    void aChosenBarIsScrolledToAtOnce()
    {
        QQuickItem *list = m_container->item("filterBarListView");
        const int last = list->property("count").toInt() - 1;
        QVERIFY(last > 0);
        list->setProperty("currentIndex", 0);
        // Lets any movement from an earlier change of bars or index come to rest, so that the
        // position read next is the true top.
        QTest::qWait(2000);
        const qreal top = list->property("contentY").toReal();
        // Without more content than the view can show nothing would scroll, and the checks below
        // would say nothing.
        QVERIFY(list->property("contentHeight").toReal() > list->height());

        list->setProperty("currentIndex", last);
        // Far shorter than a glide. If the list were still moving, the position read now would
        // differ from the one read two seconds later.
        QTest::qWait(250);
        const qreal shown = list->property("contentY").toReal();
        QVERIFY(shown > top);
        QTest::qWait(2000);
        QCOMPARE(list->property("contentY").toReal(), shown);
        // Checks the way back up as well and leaves the first bar current.
        list->setProperty("currentIndex", 0);
        QTest::qWait(250);
        QCOMPARE(list->property("contentY").toReal(), top);
    }

    void drops_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("barDurationEnd");
        QTest::addColumn<QString>("reviewDate");
        QTest::addColumn<QString>("duration");

        // The day bar tested is tomorrow's, matching the choice in findBar, and a drop on it gives
        // a review time of 9:00.
        const QDate tomorrow = QDate::currentDate().addDays(1);
        QTest::newRow("weekday bar") << QString(ReservedUID::ReviewNextSteps) << "DAY" << 0
                                     << XAHelper::sqlStringFromDateTime(QDateTime(tomorrow, QTime(9, 0))) << "45";
        // A duration bar is the reverse of a date bar: the duration becomes the bar's upper bound,
        // 30, and the review date stays at the value drops() sets beforehand.
        QTest::newRow("30 Mins") << QString(ReservedUID::ReviewDuration) << "MIN" << 30 << "2020-01-01 09:00:00"
                                 << "30";
        // Someday removes the review date, which is read back as an empty text.
        QTest::newRow("Someday") << QString(ReservedUID::ReviewNextSteps) << "SOMEDAY" << 0 << "" << "45";
    }

    // One change, one undo record; the date lists never touch the duration.
    void drops()
    {
        QFETCH(QString, list);
        QFETCH(QString, action);
        QFETCH(int, barDurationEnd);
        QFETCH(QString, reviewDate);
        QFETCH(QString, duration);

        // All rows drop the same task, so each one first restores the values the expectations are
        // based on.
        QVERIFY(run(QStringLiteral("update aiitems set duration='45', review_dt='2020-01-01 09:00:00' where uid=?"),
                    {QStringLiteral("T-ITS")}));
        showList(list);
        const CalendarBarObject *bar = findBar(action, barDurationEnd);
        QVERIFY(bar);
        // Made after the list has loaded, so only records from the drop are counted.
        QSignalSpy records(m_container->controller(), &AIActionMapWidget::undoableActionTriggered);
        m_container->controller()->dropItemOnSidebar(bar->start(), bar->end(), bar->duration(), bar->durationEnd(),
                                                     QStringLiteral("T-ITS"), QString());
        QCOMPARE(records.count(), 1);
        // coalesce makes a NULL date and an empty one compare alike.
        QCOMPARE(storedTaskValue(QStringLiteral("T-ITS"), QStringLiteral("coalesce(review_dt, '')")), reviewDate);
        QCOMPARE(storedTaskValue(QStringLiteral("T-ITS"), QStringLiteral("duration")), duration);
    }

    // The list on show is a review list; the task's own project is joined
    // read-only, so the drop changes nothing.
    void dropOfReadOnlyTaskIsRefused()
    {
        showList(ReservedUID::ReviewNextSteps);
        // The 0 has no effect here: the duration bound is compared for "MIN" bars only.
        const CalendarBarObject *bar = findBar(QStringLiteral("DAY"), 0);
        QSignalSpy records(m_container->controller(), &AIActionMapWidget::undoableActionTriggered);
        // The project passed is the writable P-WORK, while the task lies in P-JOINED. The refusal
        // must therefore come from the task's own project and not from this argument.
        m_container->controller()->dropItemOnSidebar(bar->start(), bar->end(), bar->duration(), bar->durationEnd(),
                                                     QStringLiteral("T-JOINED"), QStringLiteral("P-WORK"));
        QCOMPARE(records.count(), 0);
        // The task was added without a review date, so an empty text means nothing was written.
        QCOMPARE(storedTaskValue(QStringLiteral("T-JOINED"), QStringLiteral("coalesce(review_dt, '')")), QString());
    }

private:
    // Returns once the model reports the requested list, because what a drop may do depends on the
    // list on show.
    void showList(const QString &uid)
    {
        m_container->dock->reloadItemsBySelection(uid, true, 0, 0, 0, QString());
        QTRY_COMPARE(m_container->controller()->model()->selectedProjectUID(), uid);
    }

    // Sends one key click per character. Only Latin-1 text works, as toLatin1 turns any other
    // character into 0.
    static void typeText(QQuickWindow *window, const QString &text)
    {
        for (const QChar character : text)
            QTest::keyClick(window, character.toLatin1());
    }

    // The first bar of the list on show with this action (and upper
    // duration bound, for duration bars), after today for day bars.
    const CalendarBarObject *findBar(const QString &action, int durationEnd) const
    {
        // The duration bars and the date bars live in separate models, and "MIN" is the action
        // that marks the former.
        const char *name = action == QLatin1String("MIN") ? "sideBarFilterDurationButtonModel"
                                                          : "sideBarFilterCalendarButtonModel";
        auto *bars = m_container->scene->engine.rootContext()->contextProperty(QLatin1String(name))
                         .value<CalendarBarList *>();
        for (const CalendarBarObject *bar : bars->bars()) {
            if (bar->action() != action)
                continue;
            // There are bars for several days; taking the one that ends tomorrow gives the drop a
            // date the test can work out in advance.
            if (action == QLatin1String("DAY") && bar->end().date() != QDate::currentDate().addDays(1))
                continue;
            if (action == QLatin1String("MIN") && bar->durationEnd() != durationEnd)
                continue;
            // An action that is neither "DAY" nor "MIN", such as "SOMEDAY", passes both filters,
            // so its first bar is returned.
            return bar;
        }
        return nullptr;
    }

    // Reads the uids from the model and sorts them, so a comparison does not depend on the order
    // of the list. Without a model the result is empty, which lets the polling callers try again.
    QStringList shownTasks() const
    {
        QStringList uids;
        ActionModel *model = m_container->controller()->model();
        const int column = ActionModel::columnForFieldName(QStringLiteral("uid"));
        for (int row = 0; model && row < model->rowCount(); ++row)
            uids << model->index(row, column).data().toString();
        uids.sort();
        return uids;
    }

    // A pointer rather than a plain member because the container can be built only after
    // initTestCase has opened and filled the database.
    std::unique_ptr<TaskViewContainer> m_container;
};

// A Q_OBJECT class defined in a .cpp file needs moc's output included after it, or the slots and
// the meta-object are missing at link time.
QUORVANE_TEST_MAIN(TestScopeBar)
#include "tst_scopebar.moc"
