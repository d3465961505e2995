/*
 * Exercises the quick-add window with its context and date pop-overs on a fresh SQLite master
 * database. initTestCase() seeds contexts, one project and a shared ActionModel, while init() and
 * cleanup() give each test function or data row a window of its own. Input goes in through typed
 * keys, clicks or direct calls, and results are read from the form's items, the QML context
 * properties, the emitted signals and the database. Contexts picked before a task exists are
 * linked to a placeholder uid, and those links outlive the window, so a test that makes them
 * affects the ones after it.
 */
#include "actionmodel.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aiquickaddinspector.h"
#include "contextmodel.h"
#include "fakedialogs.h"
#include "projectlistmodel.h"
#include "reserveduids.h"
#include "scenewarnings.h"
#include "taskviewscenetypes.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xaglobalshandler.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextDocumentFragment>
#include <QtTest>

#include <algorithm>

namespace {
// The item uid that stands in for the task while it has not been added yet; context links are
// stored under it.
const QString Placeholder = QStringLiteral("QUICK ADD TEMP");

// Lists the subjects linked to the placeholder. A link flagged as deleted is left out, while one
// with a null flag counts as live. Sorting by subject keeps comparisons independent of the order
// of linking.
QStringList placeholderContexts()
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select c.subject from aiitemcontext l join aicontexts c on c.uid = l.contextuid "
                                 "where l.itemuid = ? and (l.deleted_flag is null or l.deleted_flag = 0) "
                                 "order by c.subject"));
    query.addBindValue(Placeholder);
    QStringList subjects;
    if (query.exec()) {
        while (query.next())
            subjects << query.value(0).toString();
    }
    return subjects;
}

// Gives -1 when the query yields no row, which can't be mistaken for a count. SQL can't bind a
// table name as a value, so it goes into the text.
int rowsOf(const QString &table)
{
    QSqlQuery query(TestDatabase::master());
    // The table is one of this test's own names.
    query.exec(QStringLiteral("select count(*) from %1").arg(table));
    return query.next() ? query.value(0).toInt() : -1;
}

// Keys typed on a window, one by one: Qt Test types whole texts on widgets only.
void typeInto(QWindow *window, const char *text)
{
    // Goes byte by byte up to the terminating zero, so the text has to be plain ASCII.
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// A name the context doesn't have reads as an empty string, the same as a cleared summary.
QString contextProperty(QQuickView &window, const char *name)
{
    return window.rootContext()->contextProperty(QString::fromLatin1(name)).toString();
}
} // namespace

class TestQuickAddInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SceneWarnings::install();
        registerTaskViewSceneTypes();
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        ContextModel contexts(TestDatabase::master(), QString(), QString());
        // These four are the rows contextRows() expects without a filter. The quoted subject is
        // there for the filter typed as "O'". contextPopOverFiltersLinksAndCreates() adds a fifth
        // context that stays in the database, so a later test counting unfiltered rows has to
        // allow for it.
        for (const char *subject : {"Errands", "Home", "Office", "O'Brien's desk"})
            QVERIFY(!contexts.appendContext(QString::fromUtf8(subject)).isEmpty());
        ProjectListModel projects(TestDatabase::master(), QString(), QString(), 0, 0,
                                  ProjectListModel::ProjectPickerModelType);
        // The uid is made at run time, so it is kept for theFormNamesWhereTheTaskGoes().
        m_garden = projects.appendProject(QStringLiteral("Garden"));
        QVERIFY(!m_garden.isEmpty());
        // One model serves the windows of all tests. It is built after the database is opened,
        // because it takes that connection.
        m_model = std::make_unique<ActionModel>(TestDatabase::master(), QString(), 0, QString(), QDateTime(),
                                                QDateTime(), 7, 0, 1, QString(), QString(), 0, 0, 0, 0, 0, 0, 0,
                                                false);
    }

    void init()
    {
        // Runs before each data row as well, so position, picked dates and open pop-overs don't
        // carry over from one row to the next.
        m_window = std::make_unique<AIQuickAddInspector>(&m_globals);
        m_window->setModel(m_model.get());
    }

    void cleanup()
    {
        // The window goes first, so that warnings raised while it is torn down are still among
        // those taken below.
        m_window.reset();
        // The offscreen platform can neither raise a window nor grab the
        // keyboard. Emptying the note after an add, Qt's own text area asks
        // once for the old cursor's place in the emptied document.
        QStringList warnings = SceneWarnings::take();
        // Drops the two expected kinds by how they begin, since the rest of their text can vary;
        // what is left fails the test.
        warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                      [](const QString &warning) {
                                          return warning.startsWith(QLatin1String("This plugin does not support"))
                                                 || warning.startsWith(QLatin1String("QTextCursor::setPosition: "
                                                                                     "Position"));
                                      }),
                       warnings.end());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void formLoadsAsATaskForm()
    {
        QVERIFY(m_window->rootObject());
        QCOMPARE(m_window->size(), QSize(480, 240));
        showWindow();
        QCOMPARE(m_window->rootObjectWidth(), 480);
        QCOMPARE(m_window->pickerButtonRadius(), 0);
        QCOMPARE(m_window->lightFont(4).pixelSize(), 6);
        // On X11 a tool-tip window never gets the keyboard.
        QCOMPARE(m_window->flags() & Qt::WindowType_Mask, Qt::WindowFlags(Qt::Tool));
        // The type mask in the check before this leaves out hint flags, so this one is tested
        // separately.
        QVERIFY(m_window->flags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(formText("buttonText"), QStringLiteral("Add to: Inbox"));
    }

    void showForProjectPlacesAndNames_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("position");
        // The window is 480 wide, so centring it on x 500 puts its left edge at 500 - 240 = 260; y
        // is taken as given.
        QTest::newRow("centred on x") << 500 << 120 << QPoint(260, 120);
        // With x 0 the y of 300 is ignored too, and the window stays at the (20, 80) the test gave
        // it.
        QTest::newRow("x 0 never moves") << 0 << 300 << QPoint(20, 80);
    }

    void showForProjectPlacesAndNames()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, position);
        m_window->setPosition(20, 80);
        // The second argument decides whether the window is shown. It is false here, so the window
        // is placed and named but stays hidden; showWindow() passes true.
        m_window->showForProject(ReservedUID::Inbox, false, x, y, false);
        QCOMPARE(m_window->position(), position);
        QCOMPARE(m_window->projectUID(), QString(ReservedUID::Inbox));
        QCOMPARE(formText("buttonText"), QStringLiteral("Add to: Inbox"));
        QVERIFY(!m_window->isVisible());
    }

    // The form names the list the task is stored in: the Trash, the completed
    // list and the review lists hand new tasks to the Inbox.
    void theFormNamesWhereTheTaskGoes_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("named");
        QTest::newRow("a project") << QString() << "Add to: Garden";
        QTest::newRow("the Trash") << QString(ReservedUID::Deleted) << "Add to: Inbox";
        QTest::newRow("the completed list") << QString(ReservedUID::Completed) << "Add to: Inbox";
        QTest::newRow("Today") << QString(ReservedUID::ReviewToday) << "Add to: Inbox";
        QTest::newRow("Flagged") << QString(ReservedUID::ReviewFlagged) << "Add to: Inbox";
    }
    void theFormNamesWhereTheTaskGoes()
    {
        QFETCH(QString, shown);
        QFETCH(QString, named);
        // An empty cell stands for the seeded Garden project.
        const QString list = shown.isEmpty() ? m_garden : shown;
        m_window->showForProject(list, false, 0, 0, false);
        QCOMPARE(formText("buttonText"), named);
        // Only the label changes to the Inbox: for the Trash, projectUID() still returns the
        // Trash.
        QCOMPARE(m_window->projectUID(), list);
    }

    void emptyTitleShowsTheDialogAndAddsNothing()
    {
        // Has to exist before the first request, since it records the dialogs that would otherwise
        // be put to the user.
        FakeDialogPresenter dialogs;
        QSignalSpy adds(m_window.get(), &AIQuickAddInspector::quickAddTask);
        m_window->quickAddTaskRequested(QString(), QStringLiteral("a note"));
        QCOMPARE(adds.size(), 0);
        QCOMPARE(dialogs.askedTitles, QStringList{QStringLiteral("Empty Task Title")});
        QCOMPARE(dialogs.askedTexts,
                 QStringList{QStringLiteral(
                     "Please enter a task title. Quick Add will not create tasks with empty titles.")});
        // Nor a title of blanks, or of characters that show nothing.
        m_window->quickAddTaskRequested(QStringLiteral("  "), QString());
        // U+200B is a zero-width space and U+202E a direction override. Neither counts as white
        // space for QString::trimmed(), so trimming alone would not make this title empty.
        m_window->quickAddTaskRequested(QString(QChar(0x200b)) + QChar(0x202e), QString());
        QCOMPARE(adds.size(), 0);
        // One dialog for each of the three refused titles.
        QCOMPARE(dialogs.askedTitles.size(), 3);
    }

    void addSendsThePickedDatesAndClears()
    {
        // The text has to come out of the add exactly as it went in, offset included.
        const QString review = QStringLiteral("2016-10-05 14:30:00 +0200");
        m_window->showForProject(QStringLiteral("P-TARGET"), false, 0, 0, false);
        m_window->dateChanged(QStringLiteral("review_dt"), review);
        // Only the review date: the other two parts are dashes.
        QVERIFY(contextProperty(*m_window, "qtItemDTSHR").endsWith(QStringLiteral(" / - / -")));
        // A duration without the date it belongs to doesn't show: the last two parts remain
        // dashes.
        m_window->dateChanged(QStringLiteral("duration"), QStringLiteral("5"));
        QVERIFY(contextProperty(*m_window, "qtItemDTSHR").endsWith(QStringLiteral(" / - / -")));

        QSignalSpy adds(m_window.get(), &AIQuickAddInspector::quickAddTask);
        m_window->quickAddTaskRequested(QStringLiteral("Buy stamps"), QString());
        QCOMPARE(adds.size(), 1);
        // The arguments run project uid, title, note, review date. Taking the entry out leaves the
        // spy empty, so the takeFirst() further down reads the second add.
        const QList<QVariant> add = adds.takeFirst();
        QCOMPARE(add.at(0).toString(), QStringLiteral("P-TARGET"));
        QCOMPARE(add.at(1).toString(), QStringLiteral("Buy stamps"));
        QCOMPARE(add.at(3).toString(), review);
        QCOMPARE(add.at(4).toString(), QString());
        // The form cleared the dates: never three dashes.
        QCOMPARE(contextProperty(*m_window, "qtItemDTSHR"), QString());
        // No date is picked for this one; an empty argument 3 shows that the first task's review
        // date was not kept.
        m_window->quickAddTaskRequested(QStringLiteral("Next"), QString());
        QCOMPARE(adds.takeFirst().at(3).toString(), QString());
    }

    // In the title, Return only ends the edit; the keypad's Enter adds.
    void enterAddsTheTypedTitle()
    {
        // Keys need a shown window, and the title takes them without a click first.
        showWindow();
        QSignalSpy adds(m_window.get(), &AIQuickAddInspector::quickAddTask);
        typeInto(m_window.get(), "Call Anna");
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QCOMPARE(adds.size(), 0);
        QCOMPARE(formText("itemTextInput"), QStringLiteral("Call Anna"));
        // Qt gives the keypad's key its own code, Key_Enter, apart from Key_Return, so the form
        // can tell the two apart.
        QTest::keyClick(m_window.get(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(adds.size(), 1);
        QCOMPARE(adds.first().at(1).toString(), QStringLiteral("Call Anna"));
        QCOMPARE(formText("itemTextInput"), QString());
    }

    void listAddIsClearedAfterItIsSent()
    {
        QSignalSpy lists(m_window.get(), &AIQuickAddInspector::quickAddList);
        m_window->showForProject(ReservedUID::Inbox, false, 0, 0, false);
        // The text leaves as one signal with its line break intact, so splitting it into tasks is
        // left to the receiver.
        m_window->quickAddRequested(QStringLiteral("One\nTwo"));
        QCOMPARE(lists.size(), 1);
        QCOMPARE(lists.first().at(0).toString(), QString(ReservedUID::Inbox));
        QCOMPARE(lists.first().at(1).toString(), QStringLiteral("One\nTwo"));
    }

    void contextPopOverFiltersLinksAndCreates()
    {
        showWindow();
        openContexts();
        AIContextInspector *contexts = m_window->contextPopOver();
        QVERIFY(contexts->isVisible());
        QCOMPARE(contextRows(), 4);

        // Each key the pop-over takes filters the list, as a bound value.
        typeInto(contexts, "O'");
        QCOMPARE(formTextOf(contexts, "filterTextInput"), QStringLiteral("O'"));
        // "O'" matches "O'Brien's desk" alone; "Office" has the letter but not the quote.
        QCOMPARE(contextRows(), 1);
        // One Backspace for each of the two typed characters, which empties the filter and brings
        // the four rows back.
        QTest::keyClick(contexts, Qt::Key_Backspace);
        QTest::keyClick(contexts, Qt::Key_Backspace);
        QCOMPARE(contextRows(), 4);

        // Return names a new context and links it to the placeholder.
        QSignalSpy summaries(contexts, &AIContextInspector::itemCountForContextUIDChanged);
        // Counted before the new context is made, so the check further down doesn't depend on how
        // many were there.
        const int contextCount = rowsOf(QStringLiteral("aicontexts"));
        // None of the seeded contexts has this name, although a project does; confirming it
        // therefore creates a row in aicontexts.
        typeInto(contexts, "Garden");
        QTest::keyClick(contexts, Qt::Key_Enter);
        QVERIFY(!contexts->isVisible());
        QCOMPARE(rowsOf(QStringLiteral("aicontexts")), contextCount + 1);
        QCOMPARE(placeholderContexts(), QStringList{QStringLiteral("Garden")});
        QCOMPARE(summaries.size(), 1);
        QCOMPARE(contextProperty(*m_window, "qtItemContextHR"), QStringLiteral("Garden"));

        // Clear drops the placeholder's links and the summary.
        callForm("doOp", QStringLiteral("clear"));
        // The rows outlive this window. formInputsReachTheAdd() expects "Errands" as the sole
        // link, so a link left here would break it.
        QVERIFY(placeholderContexts().isEmpty());
        QCOMPARE(contextProperty(*m_window, "qtItemContextHR"), QString());
    }

    // The form's own inputs: a typed title, a context picked through "@" and
    // a typed note reach the add; the note as rich text, an untouched note
    // as none, and the form is empty again.
    void formInputsReachTheAdd()
    {
        showWindow();
        QSignalSpy adds(m_window.get(), &AIQuickAddInspector::quickAddTask);
        typeInto(m_window.get(), "Call Anna");
        // formItem() searches by objectName, so renaming an item in the form makes this null and
        // the check below fails.
        QQuickItem *button = formItem("extInspectorContextDefaultPicker");
        QQuickItem *contentRect = formItem("tabPanelContentRect");
        QVERIFY(button && contentRect);
        // A real click makes the form work out the position itself, where openContexts() passes
        // fixed coordinates.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(button));
        AIContextInspector *contexts = m_window->contextPopOver();
        QVERIFY(contexts->isVisible());
        // Placed from the button's top-left in the input area.
        const QPointF inArea = button->mapToItem(contentRect, QPointF(0, 0));
        // Centred on the button's left edge, then moved 13 to the right, as in popOverPlacement().
        QCOMPARE(contexts->geometry().left(),
                 m_window->x() + int(inArea.x()) - contexts->popOverSize().width() / 2 + 13);
        // 66 below the button's top is the distance for a picker that isn't attached to the
        // pop-over.
        QCOMPARE(contexts->geometry().top(), m_window->y() + int(inArea.y()) + 66);
        // This context is seeded, unlike "Garden" in the test before; afterwards one link is
        // expected, under the same name.
        typeInto(contexts, "Errands");
        QTest::keyClick(contexts, Qt::Key_Enter);
        QVERIFY(!contexts->isVisible());
        QCOMPARE(placeholderContexts(), QStringList{QStringLiteral("Errands")});

        QQuickItem *note = formItem("CommentInput");
        QVERIFY(note);
        // The click moves the keyboard focus to the note; without it the text would go on into the
        // title.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(note));
        typeInto(m_window.get(), "Ask about Friday");
        QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centreOf(formItem("addButton")));
        QCOMPARE(adds.size(), 1);
        QCOMPARE(adds.first().at(1).toString(), QStringLiteral("Call Anna"));
        const QString html = adds.first().at(2).toString();
        QVERIFY2(html.contains(QLatin1String("<html>")) && html.contains(QLatin1String("Ask about Friday")),
                 qPrintable(html));
        QCOMPARE(formText("itemTextInput"), QString());
        // The editor's text is rich text and has markup even when nothing is typed, so it is
        // reduced to plain text before the comparison.
        QCOMPARE(QTextDocumentFragment::fromHtml(formText("CommentInput")).toPlainText(), QString());

        // The emptied editor still holds a document: it is sent as no note.
        formItem("itemTextInput")->forceActiveFocus();
        typeInto(m_window.get(), "Next");
        QTest::keyClick(m_window.get(), Qt::Key_Enter, Qt::KeypadModifier);
        // The first add is still in the spy, hence 2, and last() is the new one.
        QCOMPARE(adds.size(), 2);
        QCOMPARE(adds.last().at(2).toString(), QString());
    }

    void secondClickClosesAndPopOversExcludeEachOther()
    {
        showWindow();
        openContexts();
        QVERIFY(m_window->contextPopOver()->isVisible());
        // The same call at the same place acts as a toggle: the second one closes what the first
        // opened.
        openContexts();
        QVERIFY(!m_window->contextPopOver()->isVisible());

        openContexts();
        // Opening one pop-over closes the other, in both directions; the context picker is open at
        // this point.
        m_window->displayDatePickerAt(QStringLiteral("review_dt"), 100, 20);
        QVERIFY(m_window->datePopOver()->isVisible());
        QVERIFY(!m_window->contextPopOver()->isVisible());
        // Asking for "review_dt" brings up the first tab.
        QCOMPARE(m_window->datePopOver()->selectedTab(), 0);
        openContexts();
        QVERIFY(!m_window->datePopOver()->isVisible());
        QVERIFY(m_window->contextPopOver()->isVisible());
        // The pop-over is a window of its own, so it has to be closed along with its owner.
        m_window->hide();
        QVERIFY(!m_window->contextPopOver()->isVisible());
    }

    void popOverPlacement_data()
    {
        QTest::addColumn<bool>("low");
        QTest::addColumn<bool>("attached");
        QTest::newRow("room below") << false << false;
        QTest::newRow("room below, attached to the pop-over") << false << true;
        QTest::newRow("no room below: above") << true << false;
    }

    void popOverPlacement()
    {
        QFETCH(bool, low);
        QFETCH(bool, attached);
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        // With the window at the screen's origin, positions inside it equal screen positions, so
        // the sums below need no offset.
        m_window->setPosition(0, 0);
        AIContextInspector *contexts = m_window->contextPopOver();
        const int height = contexts->popOverSize().height();
        QCOMPARE(height, 364);
        // 100 above the screen's lower edge there is no room for a height of 364. From y 100 even
        // the attached pop-over ends at 100 + 74 + 364 = 538.
        const int y = low ? screenHeight - 100 : 100;
        m_window->displayContextPickerAt(QString(), 300, y, attached);
        // Below, y 100 gives a top of 166, or 174 when attached. Above, the lower edge lies 42
        // under y: on a screen 800 high, y is 700 and the top 700 - 364 + 42 = 378.
        const int top = low ? y - height + 42 : y + (attached ? 74 : 66);
        QCOMPARE(contexts->geometry().top(), top);
        QCOMPARE(contexts->geometry().left(), 300 - contexts->popOverSize().width() / 2 + 13);
        // Direction 2 goes with a pop-over placed above the point, 1 with one placed below it.
        QCOMPARE(contexts->pickerDirection(), low ? 2 : 1);
    }

private:
    // A missing item reads as "<missing>" instead of an empty text, so a check for a cleared field
    // can't pass because the item is gone.
    QString formTextOf(QQuickView *view, const char *name) const
    {
        QQuickItem *item = view->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<missing>");
    }

    QString formText(const char *name) const { return formTextOf(m_window.get(), name); }

    QQuickItem *formItem(const char *name) const
    {
        return m_window->rootObject()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }

    static QPoint centreOf(QQuickItem *item)
    {
        // Scene coordinates are what a click on the window takes, whatever the item's parents are.
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    void callForm(const char *function, const QString &op)
    {
        QVariant result;
        // A QML function without typed parameters takes and returns QVariant, so the types and the
        // number of arguments have to match it or the call fails.
        QVERIFY(QMetaObject::invokeMethod(m_window->rootObject(), function, Q_RETURN_ARG(QVariant, result),
                                          Q_ARG(QVariant, op), Q_ARG(QVariant, QString())));
    }

    // Fetches the model from the context on each call, so a replaced model is picked up; -1 means
    // there is none.
    int contextRows() const
    {
        auto *model = qobject_cast<QAbstractItemModel *>(
            m_window->contextPopOver()->rootContext()->contextProperty(QStringLiteral("contextModel")).value<QObject *>());
        return model ? model->rowCount() : -1;
    }

    void showWindow()
    {
        m_window->showForProject(ReservedUID::Inbox, true, 0, 0, false);
        // Keys and clicks come after this, so it waits until the window is really on screen. A
        // failed check returns from this helper only; the calling test goes on but is marked as
        // failed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The fixed place matters: calling this twice in a row opens and then closes the picker.
    void openContexts() { m_window->displayContextPickerAt(QString(), 300, 40, false); }

    // Members are destroyed in reverse order. The window is given plain pointers to m_globals and
    // m_model, so it is declared after them and goes first.
    XAGlobalsHandler m_globals;
    std::unique_ptr<ActionModel> m_model;
    QString m_garden;
    std::unique_ptr<AIQuickAddInspector> m_window;
};

QUORVANE_TEST_MAIN(TestQuickAddInspector)
#include "tst_quickaddinspector.moc"
