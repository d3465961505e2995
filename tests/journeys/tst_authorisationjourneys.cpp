#include "aiactionmapwidget.h"
#include "journeytest.h"
#include "preferenceshandler.h"
#include "preferencestore.h"
#include "reserveduids.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>

namespace {
const QString LevelThreePassword = QStringLiteral("amber-3-harbour");
const QString OpenTask = QStringLiteral("Book the venue");
const QString ProtectedTask = QStringLiteral("Draft the acquisition terms");
} // namespace

// Protected tasks shown and hidden again through the authorisation pop-over,
// opened from the ribbon or the action bar; and a ribbon list that reorders
// the tasks.
class AuthorisationJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void authoriseFromTheRibbonShowsAndHidesProtectedTasks()
    {
        THEN(startWithAProtectedTask());
        THEN(runRibbonCommand(QStringLiteral("VIEW"), QStringLiteral("Authorize")));
        THEN(authoriseAndDeauthorise());
    }

    void authoriseFromTheActionBarShowsAndHidesProtectedTasks()
    {
        THEN(startWithAProtectedTask());
        // The task view keeps the bar's button hidden; a host that allows it gets it.
        part("mapExtActionBar")->setProperty("enableAuthentication", true);
        SEEN(part("authorizeButton") && part("authorizeButton")->isVisible());
        STEP(m_journey->click(part("authorizeButton")));

        // A wrong password shows the alert and keeps the tasks hidden.
        SEEN(picker()->isVisible());
        STEP(m_journey->click(part("inputPasswordTextField")));
        STEP(m_journey->type(QStringLiteral("not the password")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(part("inputAlertRect")->isVisible());
        SEEN(m_journey->screen().text(
            QStringLiteral("Password does not match any Authentication Level. Please verify.")));
        QCOMPARE(passwordField()->property("text").toString(), QString());
        QVERIFY(!m_journey->screen().task(ProtectedTask).isShown());
        THEN(authoriseAndDeauthorise());
    }

    // Escape in the pop-over's password field closes it without authorising:
    // the typed password is gone and the protected task stays hidden.
    void escapeClosesTheAuthorisationWithoutAuthorising()
    {
        THEN(startWithAProtectedTask());
        THEN(runRibbonCommand(QStringLiteral("VIEW"), QStringLiteral("Authorize")));
        SEEN(picker()->isVisible());
        STEP(m_journey->click(passwordField()));
        STEP(m_journey->type(LevelThreePassword));
        STEP(m_journey->press(QStringLiteral("Escape")));
        SEEN(!picker()->isVisible());
        QCOMPARE(passwordField()->property("text").toString(), QString());
        QCOMPARE(m_journey->controller()->mapWidget()->libraryAuthenticationLevel(), 0);
        QVERIFY(!m_journey->screen().task(ProtectedTask).isShown());
        QVERIFY(m_journey->allWell());
    }

    void ribbonSortListReordersTheTasks()
    {
        STEP(m_journey->start());
        for (const char *title : {"Mow the lawn", "Call the bank", "Order printer paper"})
            THEN(addTaskWithButton(QString::fromLatin1(title)));
        SEEN(m_journey->screen().titles().size() == 3);
        const QStringList stored = storedNames();

        THEN(runRibbonCommand(QStringLiteral("TASKS"), QStringLiteral("Auto Sort")));
        QQuickItem *list = part("ribbonSortPicker");
        SEEN(list->isVisible());
        // The list marks the order in force and names every choice.
        const int current = m_journey->controller()->mapWidget()->itemSortOrder();
        SEEN(firstMarkedListRow(list) == current);
        QQuickItem *alphabetically = rowShowing(list, QStringLiteral("Alphabetically"));
        QVERIFY(alphabetically);
        STEP(m_journey->click(alphabetically));
        SEEN(!list->isVisible());
        SEEN(m_journey->screen().titles()
             == (QStringList{"Call the bank", "Mow the lawn", "Order printer paper"}));
        QCOMPARE(m_journey->controller()->mapWidget()->itemSortOrder(), 4);
        // Sorting shows the rows anew; it changes none of them.
        QCOMPARE(storedNames(), stored);
        QCOMPARE(firstMarkedListRow(list), -1);
    }

private:
    QString report() const override
    {
        return QStringLiteral("shown: %1").arg(m_journey->screen().titles().join(QStringLiteral(", ")));
    }

    QQuickItem *picker() const { return part("authorizePicker"); }
    QQuickItem *passwordField() const { return part("inputPasswordTextField"); }
    QString pickerText(const char *name) const { return part(name)->property("text").toString(); }

    // The count the library shows beside the inbox.
    int shownInboxCount() const
    {
        QQuickItem *library = part("menu_content_");
        return library ? library->property("itemInboxCount").toInt() : -1;
    }

    QQuickItem *rowShowing(QQuickItem *list, const QString &text) const
    {
        for (QQuickItem *row : listPickerRows(list)) {
            if (row->isVisible() && row->property("text").toString() == text)
                return row;
        }
        return nullptr;
    }

    QStringList storedNames() const
    {
        QStringList names;
        for (const QString &title : m_journey->screen().titles())
            names << m_journey->rows().tasksNamed(title).value(0).name;
        names.sort();
        return names;
    }

    // A level-3 password and two inbox tasks, one protected at level 3; the
    // program started on them shows only the open one.
    void startWithAProtectedTask()
    {
        STEP(m_journey->start());
        QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
        query.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, priority, delegatedto, "
                                     "protectionlevel) values (?, ?, ?, 0, '0', ?)"));
        for (const QStringList &task : {QStringList{"OPEN-1", OpenTask, "0"}, QStringList{"LEVEL3-1", ProtectedTask, "3"}}) {
            query.addBindValue(task.at(0));
            query.addBindValue(task.at(1));
            query.addBindValue(QString(ReservedUID::Inbox));
            query.addBindValue(task.at(2));
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        STEP(m_journey->restart());
        // As the Security page stores it, in the settings of the running program.
        PreferencesHandler().setPasswordForLevel(LevelThreePassword, 3);
        SEEN(m_journey->screen().task(OpenTask).isShown());
        QVERIFY(!m_journey->screen().task(ProtectedTask).isShown());
        SEEN(shownInboxCount() == 1);
    }

    // The open pop-over: the level-3 password typed and confirmed with Return
    // shows the protected task; "DE-AUTHORIZE" hides it again.
    void authoriseAndDeauthorise()
    {
        SEEN(picker()->isVisible());
        QCOMPARE(pickerText("pageHeaderText"), QStringLiteral("SECURITY"));
        QVERIFY(passwordField()->isVisible());
        STEP(m_journey->click(passwordField()));
        STEP(m_journey->type(LevelThreePassword));
        // The field shows only stars.
        SEEN(descendantNamed(passwordField(), QStringLiteral("inputField"))->property("displayText").toString()
             == QString(LevelThreePassword.size(), QLatin1Char('*')));
        STEP(m_journey->press(QStringLiteral("Return")));

        SEEN(pickerText("pageHeaderText") == QLatin1String("AUTHORIZED"));
        SEEN(part("levelLineText")->isVisible() && pickerText("levelLineText") == QLatin1String("L3: Confidential"));
        QVERIFY(!part("inputAlertRect")->isVisible());
        QCOMPARE(passwordField()->property("text").toString(), QString());
        SEEN(m_journey->screen().task(ProtectedTask).isShown());
        SEEN(m_journey->screen().task(OpenTask).isShown());
        SEEN(shownInboxCount() == 2);
        QCOMPARE(m_journey->controller()->mapWidget()->libraryAuthenticationLevel(), 3);
        // The task keeps its level; the password is kept only salted and never logged.
        QCOMPARE(m_journey->rows().tasksNamed(ProtectedTask).value(0).protectionLevel, QStringLiteral("3"));
        QVERIFY(PreferenceStore::stringValue(QStringLiteral("PWLevel3")).startsWith(QLatin1String("pbkdf2-sha256$")));
        QVERIFY(!PreferenceStore::stringValue(QStringLiteral("PWLevel3")).contains(LevelThreePassword));
        QVERIFY(m_journey->log().linesWith(LevelThreePassword).isEmpty());

        STEP(m_journey->click(part("signupButtonRect")));
        SEEN(pickerText("pageHeaderText") == QLatin1String("SECURITY"));
        SEEN(!m_journey->screen().task(ProtectedTask).isShown());
        SEEN(shownInboxCount() == 1);
        QVERIFY(m_journey->screen().task(OpenTask).isShown());
        QCOMPARE(m_journey->controller()->mapWidget()->libraryAuthenticationLevel(), 0);
        QVERIFY(picker()->isVisible());

        // A press on the shade, over the add button, closes it and adds nothing.
        const int shown = m_journey->screen().titles().size();
        STEP(m_journey->click(m_journey->screen().addButton()));
        SEEN(!picker()->isVisible());
        QCOMPARE(m_journey->screen().titles().size(), shown);
        QVERIFY(!m_journey->screen().focusedTextField());
    }
};

JOURNEY_MAIN(AuthorisationJourneys)

#include "tst_authorisationjourneys.moc"
