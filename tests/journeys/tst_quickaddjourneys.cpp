#include "aiactionmapwidget.h"
#include "aicalendarinspector.h"
#include "aicontextinspector.h"
#include "aiquickaddinspector.h"
#include "itemname.h"
#include "journeytest.h"
#include "reserveduids.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {
const QString Placeholder = QStringLiteral("QUICK ADD TEMP");
const QString ContextLinks = QStringLiteral("aiitemcontext");
constexpr int AnswerPollMs = 200;

// The window of this kind when it is on the screen.
template<class Window>
Window *shown()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *found = qobject_cast<Window *>(window);
        if (found && found->isVisible() && found->isExposed())
            return found;
    }
    return nullptr;
}

QQuickItem *named(QQuickWindow *window, const char *objectName)
{
    if (!window || !window->contentItem())
        return nullptr;
    return window->contentItem()->findChild<QQuickItem *>(QString::fromLatin1(objectName));
}

// What a named text item of a window shows; empty when it is not there.
QString textOf(QQuickWindow *window, const char *objectName)
{
    QQuickItem *item = named(window, objectName);
    return item ? item->property("text").toString() : QString();
}

// The text of the quick-add form's rich-text note, without its markup.
QString plainNoteOf(QQuickWindow *quickAdd)
{
    return QTextDocumentFragment::fromHtml(textOf(quickAdd, "CommentInput")).toPlainText().trimmed();
}

// A button of a calendar form showing this text, by its form name's prefix
// ("xld" days, "xlt" hours, "xlm" minutes).
QQuickItem *calendarButton(QQuickWindow *calendar, const QString &prefix, const QString &label)
{
    for (QQuickItem *button : ShownScreen(calendar).itemsOfType("XAQMLDatePickerButton")) {
        if (button->objectName().startsWith(prefix) && button->property("operation").toString() == label)
            return button;
    }
    return nullptr;
}
} // namespace

// Adding tasks from the quick-add window, opened from the ribbon.
class TestQuickAddJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void quickAddWithContextAndReviewDate()
    {
        const QString title = QStringLiteral("Buy stamps");
        const QString errands = QStringLiteral("Errands");
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        SEEN(ShownScreen(quickAdd).text(QStringLiteral("Add to: Inbox")));

        // A context, created from the typed name in the context pop-over,
        // which takes the keys while it is open.
        STEP(m_journey->click(named(quickAdd, "extInspectorContextDefaultPicker")));
        SEEN(shown<AIContextInspector>());
        STEP(m_journey->type(errands));
        SEEN(textOf(shown<AIContextInspector>(), "filterTextInput") == errands);
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(!shown<AIContextInspector>());
        SEEN(m_journey->rows().contextsOf(Placeholder) == QStringList{errands});
        SEEN(textOf(quickAdd, "summaryLine").contains(errands));

        // Once it is gone the keys come back to the title.
        STEP(m_journey->type(title.left(4)));
        SEEN(textOf(quickAdd, "itemTextInput") == title.left(4));
        // However the pop-over goes, Escape or a plain window close, it
        // leaves the keyboard to the window.
        STEP(m_journey->click(named(quickAdd, "extInspectorContextDefaultPicker")));
        SEEN(shown<AIContextInspector>());
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!shown<AIContextInspector>());
        STEP(m_journey->click(named(quickAdd, "extInspectorContextDefaultPicker")));
        SEEN(shown<AIContextInspector>());
        static_cast<QWindow *>(shown<AIContextInspector>())->close();
        SEEN(!shown<AIContextInspector>());
        STEP(m_journey->click(named(quickAdd, "itemTextInput")));
        STEP(m_journey->press(QStringLiteral("End")));
        STEP(m_journey->type(title.mid(4)));
        SEEN(textOf(quickAdd, "itemTextInput") == title);

        // A review date: the 15th of the shown month at 2:30 PM.
        STEP(m_journey->click(named(quickAdd, "extInspectorReviewDatePicker")));
        SEEN(shown<AICalendarInspector>());
        AICalendarInspector *calendar = shown<AICalendarInspector>();
        QCOMPARE(calendar->selectedTab(), 0);
        STEP(m_journey->click(calendarButton(calendar, QStringLiteral("xld"), QStringLiteral("15"))));
        STEP(m_journey->click(calendarButton(calendar, QStringLiteral("xlt2"), QStringLiteral("2"))));
        STEP(m_journey->click(calendarButton(calendar, QStringLiteral("xlm"), QStringLiteral("30"))));
        SEEN(textOf(calendar, "footerLabel").contains(QStringLiteral(":30:00")));
        m_journey->screenPicture(QStringLiteral("journey-quick-add-date"));
        const QQuickItem *form = calendar->rootObject();
        const QDate picked(form->property("displayYear").toInt(), form->property("displayMonth").toInt(), 15);
        const QString storedReview = QDateTime(picked, QTime(14, 30), Qt::LocalTime)
                                         .toUTC()
                                         .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                     + QStringLiteral(" +0000");
        // A second click on the clock closes the pop-over; the date stays picked.
        STEP(m_journey->click(named(quickAdd, "extInspectorReviewDatePicker")));
        SEEN(!shown<AICalendarInspector>());
        SEEN(!textOf(quickAdd, "summaryLine").startsWith(QLatin1Char('-')));

        STEP(m_journey->click(named(quickAdd, "addButton")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const StoredTask task = m_journey->rows().tasksNamed(title).value(0);
        QCOMPARE(task.projectUID, QString(ReservedUID::Inbox));
        QCOMPARE(task.reviewDate, storedReview);
        QCOMPARE(m_journey->rows().contextsOf(task.uid), QStringList{errands});
        // The placeholder's links are gone, and only the task's own link was
        // ever logged for the phones and the cloud.
        QVERIFY(m_journey->rows().contextsOf(Placeholder).isEmpty());
        QCOMPARE(m_journey->rows().changesLoggedOn(ContextLinks), 1);
        // The form is empty for the next task and the list shows this one.
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        SEEN(textOf(quickAdd, "summaryLine").isEmpty());
        SEEN(m_journey->screen().task(title).isShown());
    }

    void quickAddListAddsATaskPerLine()
    {
        const QStringList titles = {QStringLiteral("Rake leaves"), QStringLiteral("Clean gutters"),
                                    QStringLiteral("Store hoses")};
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        STEP(m_journey->click(named(quickAdd, "tab1")));
        SEEN(named(quickAdd, "textField") && named(quickAdd, "textField")->isVisible());
        for (const QString &title : titles) {
            STEP(m_journey->type(title));
            STEP(m_journey->press(QStringLiteral("Return")));
        }
        SEEN(textOf(quickAdd, "textField").contains(titles.last()));
        STEP(m_journey->click(named(quickAdd, "addButton")));
        for (const QString &title : titles) {
            SEEN(m_journey->rows().tasksNamed(title).size() == 1);
            QCOMPARE(m_journey->rows().tasksNamed(title).value(0).projectUID, QString(ReservedUID::Inbox));
            SEEN(m_journey->screen().task(title).isShown());
        }
        SEEN(textOf(quickAdd, "textField").isEmpty());
    }

    // A list with one line too long for a name (pasted): the other lines
    // are added, and the message names the refused line by its number.
    void quickAddListStoresTheOtherLinesAndNamesTheOverLongOne()
    {
        const QString overLong = QStringLiteral("Overlong ") + QString(ItemName::MaxLength, QLatin1Char('x'));
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        STEP(m_journey->click(named(quickAdd, "tab1")));
        SEEN(named(quickAdd, "textField") && named(quickAdd, "textField")->isVisible());
        STEP(m_journey->type(QStringLiteral("Rake leaves")));
        STEP(m_journey->press(QStringLiteral("Return")));
        QGuiApplication::clipboard()->setText(overLong);
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        STEP(m_journey->press(QStringLiteral("Return")));
        STEP(m_journey->type(QStringLiteral("Store hoses")));
        SEEN(textOf(quickAdd, "textField").contains(QStringLiteral("Store hoses")));

        // The message waits in a loop of its own: it is read and closed from there.
        QString told;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = m_journey->windowShowing(QStringLiteral("Quick Add"));
            if (!dialog)
                return;
            for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (button->property("text").toString() == QLatin1String("OK")) {
                    answer.stop();
                    told = ShownScreen(dialog).texts().join(QLatin1Char(' '));
                    m_journey->input().click(
                        button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                }
            }
        });
        answer.start();
        STEP(m_journey->click(named(quickAdd, "addButton")));
        SEEN(!told.isEmpty());
        qInfo().noquote() << "told:" << told;
        QVERIFY2(told.contains(QStringLiteral("Line 2 (\"Overlong xxx")) && told.contains(QStringLiteral("4,096")),
                 qPrintable(told));
        for (const QString &title : {QStringLiteral("Rake leaves"), QStringLiteral("Store hoses")}) {
            SEEN(m_journey->rows().tasksNamed(title).size() == 1);
            SEEN(m_journey->screen().task(title).isShown());
        }
        QVERIFY(m_journey->rows().tasksNamed(overLong).isEmpty());
    }

    void emptyTitleIsRefused()
    {
        const QString note = QStringLiteral("Call before noon");
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        STEP(m_journey->click(named(quickAdd, "CommentInput")));
        STEP(m_journey->type(note));
        // The message waits in a loop of its own: its Close is clicked from there.
        const QString explanation =
            QStringLiteral("Please enter a task title. Quick Add will not create tasks with empty titles.");
        bool closed = false;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = m_journey->windowShowing(explanation);
            if (!dialog)
                return;
            for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (button->property("text").toString() == QLatin1String("Close")) {
                    answer.stop();
                    closed = m_journey->input().click(
                        button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                }
            }
        });
        answer.start();
        STEP(m_journey->click(named(quickAdd, "addButton")));
        SEEN(closed);
        SEEN(!m_journey->windowShowing(explanation));
        // Nothing was added, and the note waits in the form.
        QVERIFY(m_journey->rows().tasksNamed(QString()).isEmpty());
        QVERIFY(m_journey->rows().tasksNamed(note).isEmpty());
        QCOMPARE(plainNoteOf(quickAdd), note);
        QVERIFY(quickAdd->isVisible());
    }

    // Quick add's key opens the window over the task view; the keypad's
    // Enter adds the task typed, as Add does, and leaves the form empty.
    void quickAddKeyOpensTheWindowAndEnterAdds()
    {
        const QString title = QStringLiteral("Renew the passport");
        STEP(m_journey->start());
        const int filter = m_journey->controller()->mapWidget()->aidFilter();
        STEP(m_journey->press(QStringLiteral("ctrl+shift+a")));
        SEEN(shown<AIQuickAddInspector>() && shown<AIQuickAddInspector>()->isActive());
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        SEEN(named(quickAdd, "itemTextInput") && named(quickAdd, "itemTextInput")->hasActiveFocus());
        // The key opens quick add, not a filter of the list.
        QCOMPARE(m_journey->controller()->mapWidget()->aidFilter(), filter);
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("KP_Enter")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(title).constFirst().projectUID, QString(ReservedUID::Inbox));
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        QVERIFY(quickAdd->isVisible());
        m_journey->screenPicture(QStringLiteral("journey-quick-add-key"));
    }

    // The key is the desktop's: it opens quick add while another program has
    // the keyboard.
    void hotkeyOpensQuickAddOverAnotherProgram()
    {
        const QString title = QStringLiteral("Call the plumber");
        STEP(m_journey->start());
        QProcess other;
        other.start(QStringLiteral("xev"), {QStringLiteral("-name"), QStringLiteral("Other program")});
        QVERIFY(other.waitForStarted());
        // xev names no process on its window: it is found by the title it was given.
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"),
                                                 QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                 QStringLiteral("^Other program$")});
        QVERIFY(search.waitForFinished(StepTimeoutMs));
        const WId otherWindow = search.readAllStandardOutput().split('\n').value(0).toULongLong();
        QVERIFY(otherWindow);
        ON_WINDOW(m_journey->input().activate(otherWindow));
        SEEN(!m_journey->window()->isActive());

        STEP(m_journey->press(QStringLiteral("ctrl+shift+a")));
        SEEN(shown<AIQuickAddInspector>() && shown<AIQuickAddInspector>()->isActive());
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        SEEN(named(quickAdd, "itemTextInput") && named(quickAdd, "itemTextInput")->hasActiveFocus());
        STEP(m_journey->type(title));
        STEP(m_journey->press(QStringLiteral("KP_Enter")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        QCOMPARE(m_journey->rows().tasksNamed(title).constFirst().projectUID, QString(ReservedUID::Inbox));
        SEEN(m_journey->screen().task(title).isShown());
        other.kill();
        other.waitForFinished();
    }

    void quickAddButtonTogglesTheWindow()
    {
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        // Escape hides it, keeping what was typed.
        const QString title = QStringLiteral("Half typed");
        STEP(m_journey->type(title));
        // Return only ends the title's edit: nothing is added.
        STEP(m_journey->press(QStringLiteral("Return")));
        QVERIFY(m_journey->allWell());
        QVERIFY(m_journey->rows().tasksNamed(title).isEmpty());
        QVERIFY(shown<AIQuickAddInspector>());
        STEP(m_journey->click(named(shown<AIQuickAddInspector>(), "CommentInput")));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!shown<AIQuickAddInspector>());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        QCOMPARE(textOf(quickAdd, "itemTextInput"), title);
        // Dragged by its title bar off the ribbon, whose button then closes it.
        const QPoint before = quickAdd->position();
        STEP(m_journey->drag(ShownScreen(quickAdd).text(QStringLiteral("Quick Add Window")),
                             m_journey->window()->contentItem(), QPointF(700, 600)));
        SEEN(quickAdd->y() > before.y() + 200);
        STEP(m_journey->click(ribbonPanelButton(QStringLiteral("Quick Add"))));
        SEEN(!shown<AIQuickAddInspector>());
        QVERIFY(m_journey->rows().tasksNamed(title).isEmpty());
    }

    // After a task is added, Escape first takes back the next typed title;
    // in the title with nothing to take back it hides the window, and
    // nothing more is added.
    void escapeInTheUntouchedTitleHidesTheWindow()
    {
        const QString added = QStringLiteral("Post the letter");
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        AIQuickAddInspector *quickAdd = shown<AIQuickAddInspector>();
        SEEN(named(quickAdd, "itemTextInput") && named(quickAdd, "itemTextInput")->hasActiveFocus());
        STEP(m_journey->type(added));
        STEP(m_journey->press(QStringLiteral("KP_Enter")));
        SEEN(m_journey->rows().tasksNamed(added).size() == 1);
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        STEP(m_journey->type(QStringLiteral("Typo")));
        SEEN(textOf(quickAdd, "itemTextInput") == QLatin1String("Typo"));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        QVERIFY(shown<AIQuickAddInspector>());
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!shown<AIQuickAddInspector>());
        QVERIFY(m_journey->allWell());
        QVERIFY(m_journey->rows().tasksNamed(QStringLiteral("Typo")).isEmpty());
    }

    void quickAddStoresContextAndBoldNote()
    {
        STEP(m_journey->start());
        THEN(openQuickAddFrom(QStringLiteral("TASKS")));
        THEN(addWithContextAndBoldNote(shown<AIQuickAddInspector>(), QStringLiteral("Renew the lease"),
                                       QStringLiteral("Landlord")));
    }

    // The pop-over variant serves the same form; nothing on this desktop
    // opens it, so the journey asks the main controller as its opener does.
    void quickAddPopoverStoresContextAndBoldNote()
    {
        STEP(m_journey->start());
        m_journey->controller()->toggleQuickAddPopover(500, 200);
        SEEN(shown<AIQuickAddInspector>()
             && shown<AIQuickAddInspector>()->objectName() == QLatin1String("quickAddPopover"));
        AIQuickAddInspector *popover = shown<AIQuickAddInspector>();
        QVERIFY(popover->rootObject()->property("pickerShowHandle").toBool());
        THEN(addWithContextAndBoldNote(popover, QStringLiteral("Water the ferns"), QStringLiteral("Balcony")));
    }

private:
    // Escape empties the typed title; then a title, a context created through
    // "@" and a pasted bold note are stored with the new task, and the form
    // is empty again.
    void addWithContextAndBoldNote(AIQuickAddInspector *quickAdd, const QString &title, const QString &context)
    {
        STEP(m_journey->click(named(quickAdd, "itemTextInput")));
        STEP(m_journey->type(QStringLiteral("Typo")));
        SEEN(textOf(quickAdd, "itemTextInput") == QLatin1String("Typo"));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        QVERIFY(quickAdd->isVisible());
        STEP(m_journey->type(title));
        SEEN(textOf(quickAdd, "itemTextInput") == title);

        STEP(m_journey->click(named(quickAdd, "extInspectorContextDefaultPicker")));
        SEEN(shown<AIContextInspector>());
        STEP(m_journey->type(context));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(!shown<AIContextInspector>());
        SEEN(m_journey->rows().contextsOf(Placeholder) == QStringList{context});

        // A bold line copied from elsewhere and pasted into the note.
        auto *copied = new QMimeData;
        copied->setHtml(QStringLiteral("<b>Bring the signed form</b>"));
        copied->setText(QStringLiteral("Bring the signed form"));
        QGuiApplication::clipboard()->setMimeData(copied);
        STEP(m_journey->click(named(quickAdd, "CommentInput")));
        STEP(m_journey->press(QStringLiteral("ctrl+v")));
        SEEN(plainNoteOf(quickAdd) == QLatin1String("Bring the signed form"));

        const int taskChanges = m_journey->rows().changesLoggedOn(QStringLiteral("aiitems"));
        const int linkChanges = m_journey->rows().changesLoggedOn(ContextLinks);
        STEP(m_journey->click(named(quickAdd, "addButton")));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const StoredTask task = m_journey->rows().tasksNamed(title).value(0);
        QVERIFY(task.noteIsHTML);
        QVERIFY2(task.note.contains(QLatin1String("font-weight:")) && task.note.contains(QLatin1String("Bring the signed form")),
                 qPrintable(task.note));
        QCOMPARE(m_journey->rows().contextsOf(task.uid), QStringList{context});
        QVERIFY(m_journey->rows().contextsOf(Placeholder).isEmpty());
        QVERIFY(m_journey->rows().changesLoggedOn(QStringLiteral("aiitems")) > taskChanges);
        QCOMPARE(m_journey->rows().changesLoggedOn(ContextLinks), linkChanges + 1);
        SEEN(textOf(quickAdd, "itemTextInput").isEmpty());
        SEEN(plainNoteOf(quickAdd).isEmpty());
        SEEN(m_journey->screen().task(title).isShown());
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        QString quickAdd = QStringLiteral("(quick add not shown)");
        if (AIQuickAddInspector *window = shown<AIQuickAddInspector>())
            quickAdd = ShownScreen(window).texts().join(QStringLiteral(", "));
        return QStringLiteral("The screen shows list \"%1\" with texts: %2\nQuick add shows: %3")
            .arg(m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(", ")),
                 quickAdd);
    }

    // Quick Add on a ribbon tab's panel; the window comes up with the
    // keyboard in its title line.
    void openQuickAddFrom(const QString &tabLabel)
    {
        THEN(runRibbonCommand(tabLabel, QStringLiteral("Quick Add")));
        SEEN(shown<AIQuickAddInspector>());
        SEEN(shown<AIQuickAddInspector>() && shown<AIQuickAddInspector>()->isActive());
        SEEN(named(shown<AIQuickAddInspector>(), "itemTextInput")
             && named(shown<AIQuickAddInspector>(), "itemTextInput")->hasActiveFocus());
    }
};

JOURNEY_MAIN(TestQuickAddJourneys)
#include "tst_quickaddjourneys.moc"
