/*
 * Real clicks and keys in the task inspector link contexts and people to a task, unlink them and
 * create new ones, and the outcome is read back from the screen, the stored rows and the change
 * log. A journey stores the picker style before the program starts, then adds contexts through the
 * library's model, then adds and selects a task whose inspector holds the pickers. That order
 * matters, because the models exist only in a running program. Helpers look up scene items by
 * object name at the time of the check, while two of them read the database over a second
 * connection that they open and remove within the call.
 */
#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "preferencestore.h"
#include "projectlistmodel.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
// "displayInspectorPickerStyle": pickers open inside the inspector.
constexpr int InplacePickerStyle = 0;
// Bounds the scrolling in openPanel. With a pause of a fiftieth of StepTimeoutMs after each turn,
// 20 turns pause for about two fifths of that timeout.
constexpr int MaxWheelTurns = 20;
// Shared by storedKind and storedLinks. Both remove the connection again before they return, so
// neither may be called while the other is still reading.
const QString LinksConnection = QStringLiteral("context picker journeys");
// Object names in the inspector's scene. The context picker and the people picker are separate
// items, and the helpers take one of these names to know which to read.
const char ContextPicker[] = "extInspectorContextInPlacePickerSelector";
const char PeoplePicker[] = "extInspectorRACIInPlacePickerSelector";
} // namespace

// Contexts and people linked to a task, unlinked and made, with the picker
// that opens inside the task inspector.
class ContextPickerJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    // Two contexts are made but one is clicked, so the untouched row shows that a click changes
    // nothing but its own link.
    void assignAndRemoveAContextInPlace()
    {
        const QString title = QStringLiteral("Sort the seeds");
        // Has to come before start(), so that the inspector is made with the setting already in
        // place.
        chooseInplacePickers();
        STEP(m_journey->start());
        // Needs the running program, since the contexts go in through its own model.
        THEN(addContexts({QStringLiteral("Garden"), QStringLiteral("Kitchen")}));
        THEN(addAndSelectInPlace(title));
        // The stored links are looked up by this uid. If no task has the title, value(0) gives a
        // default entry instead of reading past the end of the list.
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // "@" opens the picker with every context, none ticked.
        THEN(openPanel("extInspectorContextDefaultPicker", ContextPicker));
        // Names are compared in the order shown from top to bottom, so this checks the sorting as
        // well as the content.
        SEEN(shownNames(ContextPicker) == (QStringList{QStringLiteral("Garden"), QStringLiteral("Kitchen")}));
        // isTicked is also false for a row that is not there, so this check has meaning only after
        // the one above has seen the row.
        QVERIFY(!isTicked(ContextPicker, QStringLiteral("Garden")));

        STEP(m_journey->click(pickerRow(ContextPicker, QStringLiteral("Garden"))));
        // The screen and the store are checked separately: first that the link was written, then
        // that the tick follows it.
        SEEN(m_journey->rows().contextsOf(uid) == QStringList{QStringLiteral("Garden")});
        SEEN(isTicked(ContextPicker, QStringLiteral("Garden")));
        QVERIFY(!isTicked(ContextPicker, QStringLiteral("Kitchen")));
        // Making the two contexts was logged under aicontexts, so the one change counted here is
        // the link itself.
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitemcontext")), 1);
        m_journey->picture(QStringLiteral("journey-context-picker-ticked"));

        // Closed, the section shows the context's pill.
        STEP(m_journey->click(inspectorPart("extInspectorContextDefaultPicker")));
        // Closing hides the picker but keeps the item, so it can still be looked up and asked
        // whether it shows.
        SEEN(!inspectorPart(ContextPicker)->isVisible());
        SEEN(pillSubjects("extInspectorContextPillRect") == QStringList{QStringLiteral("Garden")});

        // Opened again, a click on the ticked row removes the link; the row stays, marked deleted.
        THEN(openPanel("extInspectorContextDefaultPicker", ContextPicker));
        SEEN(isTicked(ContextPicker, QStringLiteral("Garden")));
        STEP(m_journey->click(pickerRow(ContextPicker, QStringLiteral("Garden"))));
        SEEN(m_journey->rows().contextsOf(uid).isEmpty());
        SEEN(!isTicked(ContextPicker, QStringLiteral("Garden")));
        // The link has no role, which storedLinks writes as an empty pair of quotes, and its
        // deleted flag is 1. One entry in the list means that the unlinking marked the existing
        // row and added no second one.
        QCOMPARE(storedLinks(uid), QStringList{QStringLiteral("Garden '' deleted")});
        // Linking logged the first change and unlinking the second, so the mark is logged like any
        // other change.
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitemcontext")), 2);
        STEP(m_journey->click(inspectorPart("extInspectorContextDefaultPicker")));
        SEEN(pillSubjects("extInspectorContextPillRect").isEmpty());
    }

    // Same course as for a context, but the link carries a role. Two people exist and one is
    // linked.
    void assignAndRemoveAConsultedPersonInPlace()
    {
        const QString title = QStringLiteral("Choose the tiles");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addContexts({QStringLiteral("Maria"), QStringLiteral("Tom")}));
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        // "C" opens the people picker for the Consulted role.
        THEN(openPanel("extInspectorRACI_C_Picker", PeoplePicker));
        // The same picker item serves several roles, and contextType tells which one it is open
        // for. A click would otherwise be stored under another role.
        SEEN(inspectorPart(PeoplePicker)->property("contextType").toString() == QLatin1String("C"));
        SEEN(pickerRow(PeoplePicker, QStringLiteral("Maria")));
        STEP(m_journey->click(pickerRow(PeoplePicker, QStringLiteral("Maria"))));
        // The role of a link is kept in its type column, here C, and the person is an ordinary row
        // of aicontexts.
        SEEN(storedLinks(uid) == QStringList{QStringLiteral("Maria 'C' live")});
        SEEN(isTicked(PeoplePicker, QStringLiteral("Maria")));
        // A link with a role does not count among the task's plain contexts, so this list stays
        // empty although a link now exists.
        QVERIFY(m_journey->rows().contextsOf(uid).isEmpty());
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitemcontext")), 1);
        m_journey->picture(QStringLiteral("journey-people-picker-consulted"));

        // Closed, the Consulted line shows her pill.
        STEP(m_journey->click(inspectorPart("extInspectorRACI_C_Picker")));
        SEEN(!inspectorPart(PeoplePicker)->isVisible());
        SEEN(pillSubjects("extInspectorRACI_C_PillRect") == QStringList{QStringLiteral("Maria")});

        THEN(openPanel("extInspectorRACI_C_Picker", PeoplePicker));
        SEEN(isTicked(PeoplePicker, QStringLiteral("Maria")));
        STEP(m_journey->click(pickerRow(PeoplePicker, QStringLiteral("Maria"))));
        // The role survives the unlinking: the same row keeps its C and changes from live to
        // deleted.
        SEEN(storedLinks(uid) == QStringList{QStringLiteral("Maria 'C' deleted")});
        SEEN(!isTicked(PeoplePicker, QStringLiteral("Maria")));
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitemcontext")), 2);
        STEP(m_journey->click(inspectorPart("extInspectorRACI_C_Picker")));
        SEEN(pillSubjects("extInspectorRACI_C_PillRect").isEmpty());
    }

    // The filter field doubles as the way to make a context: text that matches nothing empties the
    // list, and Return creates the name and links it in one go.
    void createAContextByTypingItsName()
    {
        const QString title = QStringLiteral("Fix the gate");
        // The apostrophe would end a quoted SQL string early, so this name also tests that it
        // reaches the database and comes back unchanged.
        const QString name = QStringLiteral("O'Neill's shed");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addContexts({QStringLiteral("Garden")}));
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        THEN(openPanel("extInspectorContextDefaultPicker", ContextPicker));
        STEP(m_journey->click(descendantNamed(inspectorPart(ContextPicker), QStringLiteral("filterBarFrame"))));
        // The one existing context does not contain this text, so the filter leaves no row and the
        // label for an empty list shows instead.
        STEP(m_journey->type(QStringLiteral("shed")));
        // Nothing matches yet.
        SEEN(shownNames(ContextPicker).isEmpty() && noContextShown());
        // One BackSpace for each letter of "shed". The count must follow the typed word, or
        // letters would be left in front of the name typed next.
        for (int key = 0; key < 4; ++key)
            STEP(m_journey->press(QStringLiteral("BackSpace")));
        // With the filter empty the full list is back, and nothing has been created by typing
        // alone.
        SEEN(shownNames(ContextPicker) == QStringList{QStringLiteral("Garden")});
        STEP(m_journey->type(name));
        STEP(m_journey->press(QStringLiteral("Return")));

        // Return has both made the context and linked it to the selected task, with no click on a
        // row.
        SEEN(m_journey->rows().contextsOf(uid) == QStringList{name});
        // The field is empty again and the whole list shows the new context, ticked.
        SEEN(descendantNamed(inspectorPart(ContextPicker), QStringLiteral("filterTextInput"))
                 ->property("text")
                 .toString()
                 .isEmpty());
        SEEN(shownNames(ContextPicker) == (QStringList{QStringLiteral("Garden"), name}));
        SEEN(isTicked(ContextPicker, name));
        // One change for the context made at the start and one for the typed name. The link is
        // logged under aiitemcontext and does not count here.
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts")), 2);
        m_journey->picture(QStringLiteral("journey-context-picker-created"));
        STEP(m_journey->click(inspectorPart("extInspectorContextDefaultPicker")));
        SEEN(pillSubjects("extInspectorContextPillRect") == QStringList{name});
    }

    // A name typed into the Responsible picker is a person: linked as
    // responsible, and shown as a person in the library's contexts.
    void typeAPersonIntoThePeoplePicker()
    {
        const QString title = QStringLiteral("Book the venue");
        const QString person = QStringLiteral("Anna Berg");
        chooseInplacePickers();
        STEP(m_journey->start());
        THEN(addContexts({QStringLiteral("Office")}));
        THEN(addAndSelectInPlace(title));
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;

        THEN(openPanel("extInspectorRACI_R_Picker", PeoplePicker));
        // Opened with the R button, the picker used for C in the other journey now reports R.
        SEEN(inspectorPart(PeoplePicker)->property("contextType").toString() == QLatin1String("R"));
        STEP(m_journey->click(descendantNamed(inspectorPart(PeoplePicker), QStringLiteral("filterBarFrame"))));
        STEP(m_journey->type(person));
        STEP(m_journey->press(QStringLiteral("Return")));
        // One Return creates the person and links them with the role of the open picker.
        SEEN(storedLinks(uid) == QStringList{person + QStringLiteral(" 'R' live")});
        SEEN(isTicked(PeoplePicker, person));
        // A person is stored with type 1. The context made through the library's list has no type,
        // which storedKind reports as an empty string.
        QCOMPARE(storedKind(person), QStringLiteral("1"));
        QCOMPARE(storedKind(QStringLiteral("Office")), QString());
        STEP(m_journey->click(inspectorPart("extInspectorRACI_R_Picker")));
        SEEN(pillSubjects("extInspectorRACI_R_PillRect") == QStringList{person});

        // The library's contexts show her with the person's icon, the office without.
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "context")));
        // The row has to be on screen before its icon is asked for, because rowIcon gives an empty
        // string for a missing row.
        SEEN(LibraryScreen::libraryRow(m_journey->window(), person));
        SEEN(rowIcon(person).contains(QLatin1String("isbContextPeople")));
        QVERIFY2(!rowIcon(QStringLiteral("Office")).contains(QLatin1String("People")), qPrintable(rowIcon("Office")));
        m_journey->picture(QStringLiteral("journey-people-picker-person"));
    }

private:
    // The icon of a library row, as its picture's source.
    QString rowIcon(const QString &name) const
    {
        QQuickItem *title = LibraryScreen::libraryRow(m_journey->window(), name);
        QQuickItem *row = title ? title->parentItem() : nullptr;
        // The title and the icon lie in different branches of the row, so the search climbs from
        // the title and looks below each ancestor. The nearest ancestor with an icon wins, which
        // keeps the icons of other rows out.
        for (; row; row = row->parentItem()) {
            if (QQuickItem *icon = descendantNamed(row, QStringLiteral("menu_item_icon_")))
                return icon->property("source").toUrl().toString();
        }
        return QString();
    }

    // The kind a context is stored with; empty for a plain context.
    QString storedKind(const QString &subject) const
    {
        QString kind;
        {
            // A second connection to the database the program has open. A clone starts closed,
            // hence the open() below. The inner block ends the life of db and query before the
            // connection is removed, as Qt requires.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                          LinksConnection);
            QSqlQuery query(db);
            // A type of null comes back as an empty string, and binding the subject lets names
            // with an apostrophe through.
            if (db.open() && query.prepare(QStringLiteral("select coalesce(type, '') from aicontexts where subject=?"))) {
                query.addBindValue(subject);
                if (query.exec() && query.next())
                    kind = query.value(0).toString().trimmed();
            }
        }
        // Frees the connection name for the next call.
        QSqlDatabase::removeDatabase(LinksConnection);
        return kind;
    }

    // A new task of the inbox, selected, with the inspector's pickers in place.
    void addAndSelectInPlace(const QString &title)
    {
        THEN(addAndSelect(title));
        // Proves that the stored setting reached the inspector. With another style the buttons
        // would not open the panels these journeys look for.
        SEEN(inspector()->property("useInPlacePickers").toBool());
    }

    // The setting a user changes before the program starts, under the
    // program's own name.
    static void chooseInplacePickers()
    {
        // Settings are filed under the application's identity, so it must be set before the value
        // is written, or the program would not find it.
        ProgramStart::setApplicationIdentity();
        PreferenceStore::setValue(QStringLiteral("displayInspectorPickerStyle"), InplacePickerStyle);
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // The pickers are read through shownNames, which gives an empty list for a closed picker,
        // so the text can be made at any point of a journey.
        return QStringLiteral("The screen shows tasks %1; the context picker shows %2, the people picker %3; texts: %4")
            .arg(m_journey->screen().titles().join(QStringLiteral(", ")),
                 shownNames(ContextPicker).join(QStringLiteral(", ")), shownNames(PeoplePicker).join(QStringLiteral(", ")),
                 m_journey->screen().texts().join(QStringLiteral(" | ")));
    }

    // Contexts kept from earlier work, made through the library's list.
    void addContexts(const QStringList &names)
    {
        ProjectListModel *contexts = m_journey->controller()->mapWidget()->contextModel();
        for (const QString &name : names)
            QVERIFY(!contexts->appendContext(name).isEmpty());
        // Expects one logged change per name and none from before: two names, two changes. It
        // therefore holds for one call per journey, ahead of other work on contexts.
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aicontexts")), names.size());
    }

    // The rows a picker shows, in order.
    QList<QQuickItem *> pickerRows(const char *picker) const
    {
        QQuickItem *shown = inspectorPart(picker);
        QList<QQuickItem *> rows;
        if (!shown || !shown->isVisible())
            return rows;
        // The list may keep hidden rows, for example those that a filter left out, so only visible
        // ones are taken.
        for (QQuickItem *item : descendantItems(shown)) {
            if (item->objectName() == QLatin1String("contextRow") && item->isVisible())
                rows << item;
        }
        // The order of items in the scene need not be the order on screen, so the rows are sorted
        // by their height in the list.
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return rows;
    }

    static QString rowName(QQuickItem *row)
    {
        QQuickItem *name = descendantNamed(row, QStringLiteral("nameTextElement"));
        return name ? name->property("text").toString() : QString();
    }

    QStringList shownNames(const char *picker) const
    {
        QStringList names;
        for (QQuickItem *row : pickerRows(picker))
            names << rowName(row);
        return names;
    }

    // Finds a row by its exact name, the topmost if several match, and gives null while the picker
    // is closed.
    QQuickItem *pickerRow(const char *picker, const QString &name) const
    {
        for (QQuickItem *row : pickerRows(picker)) {
            if (rowName(row) == name)
                return row;
        }
        return nullptr;
    }

    // The row's check box shows its tick.
    bool isTicked(const char *picker, const QString &name) const
    {
        // The tick is read from the picture the box shows. A missing row or box counts as not
        // ticked.
        QQuickItem *row = pickerRow(picker, name);
        QQuickItem *box = row ? descendantNamed(row, QStringLiteral("triangleOpenImage")) : nullptr;
        return box && box->property("source").toUrl().toString().contains(QLatin1String("Checked16px"))
            && !box->property("source").toUrl().toString().contains(QLatin1String("Unchecked"));
    }

    bool noContextShown() const
    {
        QQuickItem *label = descendantNamed(inspectorPart(ContextPicker), QStringLiteral("noSelectionLabel"));
        return label && label->isVisible();
    }

    // A hidden row gives an empty list, the same as a row without pills, which is what the checks
    // after an unlinking expect.
    QStringList pillSubjects(const char *row) const
    {
        QStringList subjects;
        QQuickItem *pills = inspectorPart(row);
        if (!pills || !pills->isVisible())
            return subjects;
        for (const QQuickItem *item : pills->childItems()) {
            if (item->isVisible())
                subjects << item->property("pillSubject").toString();
        }
        return subjects;
    }

    // Each link of the task as stored, "subject 'role' live" or "... deleted".
    QStringList storedLinks(const QString &itemUID) const
    {
        QStringList links;
        {
            // Reads over its own connection, so the result is what was stored and not what the
            // program holds in memory. The block destroys the query and the handle before the
            // connection is removed.
            QSqlDatabase db = QSqlDatabase::cloneDatabase(QSqlDatabase::database(QStringLiteral("MASTER")),
                                                          LinksConnection);
            QSqlQuery query(db);
            // Deleted links are kept in the result on purpose, with their state spelled out. Null
            // stands for no role and for not deleted, and sorting by subject makes the list
            // comparable.
            if (db.open()
                && query.prepare(QStringLiteral("select c.subject, coalesce(l.type, ''), coalesce(l.deleted_flag, 0) "
                                                "from aiitemcontext l join aicontexts c on c.uid=l.contextuid "
                                                "where l.itemuid=? order by c.subject"))) {
                query.addBindValue(itemUID);
                query.exec();
                while (query.next())
                    links << QStringLiteral("%1 '%2' %3")
                                 .arg(query.value(0).toString(), query.value(1).toString(),
                                      query.value(2).toInt() == 1 ? QStringLiteral("deleted") : QStringLiteral("live"));
            }
        }
        QSqlDatabase::removeDatabase(LinksConnection);
        return links;
    }

    // True only if the whole item fits. In a window 800 high, a panel 200 high at y 700 ends at
    // 900 and fails; scrolled up by 150 it ends at 750 and passes.
    bool inWindow(QQuickItem *item) const
    {
        const QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(QPointF(0, 0), m_journey->window()->size()).contains(shown);
    }

    // The button opens its panel, which the inspector scrolls into view.
    void openPanel(const char *button, const char *picker)
    {
        // The button toggles its panel, so this must be called with the panel closed. The journeys
        // click the same button again to close it.
        STEP(m_journey->click(inspectorPart(button)));
        SEEN(inspectorPart(picker) && inspectorPart(picker)->isVisible());
        QQuickItem *panel = inspectorPart(picker);
        // A click on a row below the window's edge would miss, so the inspector is scrolled one
        // turn at a time until the panel fits, which needs no turn if it already does.
        for (int turn = 0; !inWindow(panel) && turn < MaxWheelTurns; ++turn) {
            STEP(m_journey->turnWheel(inspectorPart("extInspectorScrollView"), XInput::Wheel::Down, 1));
            // Lets the scene process the turn before the position is measured again.
            QTest::qWait(StepTimeoutMs / 50);
        }
        // The loop also ends when the turns run out, so the result is checked once more.
        SEEN(inWindow(panel));
    }

};

JOURNEY_MAIN(ContextPickerJourneys)

#include "tst_contextpickerjourneys.moc"
