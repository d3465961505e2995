#include "../taskmodel/taskfixture.h"
#include "dbhandler.h"
#include "editioncontroller.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "preferencestore.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QSqlQuery>
#include <QTimer>

using LibraryScreen::libraryRow;

namespace {
const QString EditionScene = QStringLiteral("edition");

QSqlDatabase master()
{
    return QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
}

// Projects kept from earlier work, written as one batch: Garden with its
// sub-project Vegetables and two tasks, Taxes and Holiday at the top level.
bool storeProjects()
{
    QSqlDatabase db = master();
    bool ok = db.transaction() && TaskFixture::insertProject(db, QStringLiteral("P-GARDEN"), QStringLiteral("Garden"))
              && TaskFixture::insertProject(db, QStringLiteral("P-VEG"), QStringLiteral("Vegetables"),
                                            QStringLiteral("P-GARDEN"))
              && TaskFixture::insertProject(db, QStringLiteral("P-TAXES"), QStringLiteral("Taxes"))
              && TaskFixture::insertProject(db, QStringLiteral("P-HOLIDAY"), QStringLiteral("Holiday"));
    for (const QString &name : {QStringLiteral("Dig the beds"), QStringLiteral("Order seeds")}) {
        TaskFixture::Task task;
        task.uid = QStringLiteral("T-") + name.left(3).toUpper();
        task.name = name;
        task.project = QStringLiteral("P-GARDEN");
        ok = ok && TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}

// A project joined from its owner, who lets this member read it only, with
// one task: what a cloud pull stores.
bool storeJoinedProject()
{
    QSqlDatabase db = master();
    TaskFixture::Task task;
    task.uid = QStringLiteral("T-SHARED");
    task.name = QStringLiteral("Shared agenda");
    task.project = QStringLiteral("P-CLUB");
    return TaskFixture::exec(db, QStringLiteral("insert into aiprojects (uid, name, type, informonprogress, publish_flag) "
                                                "values ('P-CLUB', 'Club board', 'P', 'owner@example.org', '0')"))
        && TaskFixture::insertTask(db, task);
}

// The projects' stored hand-made order, as uids.
QStringList storedProjectOrder()
{
    QSqlQuery query(master());
    QStringList uids;
    if (query.exec(QStringLiteral("select substr(aiprojects_uid, 7) from aiitemsorting "
                                  "where aiprojects_uid like 'PSORT%' order by sorting"))) {
        while (query.next())
            uids << query.value(0).toString();
    }
    return uids;
}
} // namespace

// A developer works with the edition's project deck (--main-scene edition):
// a project picked in the deck shows its tasks in the task map, a double
// click renames it, and a row dragged to a new place keeps it after a
// restart and in the main window's library.
class TestEditionDeckJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void editionDeckPickShowsTheProjectsTasks()
    {
        STEP(startWithProjects());
        STEP(openDeck());
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        SEEN(editionNode(QStringLiteral("Dig the beds")) && editionNode(QStringLiteral("Order seeds")));
        SEEN(title() == QLatin1String("Garden"));
        // The sub-project's tasks are its own: it shows as a section of the list.
        QVERIFY(!editionNode(QStringLiteral("Holiday")));
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Taxes"))));
        SEEN(title() == QLatin1String("Taxes"));
        SEEN(!editionNode(QStringLiteral("Dig the beds")));
        m_journey->picture(QStringLiteral("edition-deck-picked"));
        QVERIFY(m_journey->allWell());
    }

    void editionDeckRenamesAProjectByDoubleClick()
    {
        STEP(startWithProjects());
        STEP(openDeck());
        STEP(m_journey->doubleClick(libraryRow(m_journey->window(), QStringLiteral("Taxes"))));
        QQuickItem *editor = nullptr;
        SEEN((editor = shownEditor()));
        STEP(m_journey->press(QStringLiteral("ctrl+a")));
        STEP(m_journey->type(QStringLiteral("Tax return 2026")));
        STEP(m_journey->press(QStringLiteral("Return")));
        SEEN(m_journey->rows().projectName(QStringLiteral("P-TAXES")) == QLatin1String("Tax return 2026"));
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Tax return 2026")));
        SEEN(title() == QLatin1String("Tax return 2026"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        STEP(openDeck());
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Tax return 2026")));
        QVERIFY(!libraryRow(m_journey->window(), QStringLiteral("Taxes")));
    }

    void editionDeckDragHoldsAfterARestartAndInTheLibrary()
    {
        STEP(startWithProjects());
        STEP(openDeck());
        QQuickItem *holiday = libraryRow(m_journey->window(), QStringLiteral("Holiday"));
        QQuickItem *garden = libraryRow(m_journey->window(), QStringLiteral("Garden"));
        QVERIFY(holiday && garden);
        // Onto the upper half of Garden's row: Holiday takes its place, Garden moves down.
        STEP(m_journey->drag(holiday, garden, QPointF(garden->width() / 2, 2)));
        SEEN(storedProjectOrder().value(0) == QLatin1String("P-HOLIDAY"));
        QCOMPARE(m_journey->rows().projectParent(QStringLiteral("P-HOLIDAY")), QString());
        SEEN(above(QStringLiteral("Holiday"), QStringLiteral("Garden")));
        m_journey->picture(QStringLiteral("edition-deck-dragged"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        STEP(openDeck());
        SEEN(above(QStringLiteral("Holiday"), QStringLiteral("Garden")));
        SEEN(above(QStringLiteral("Vegetables"), QStringLiteral("Taxes")));

        // The main window's library, without the option and sorted by hand,
        // shows the same order.
        PreferenceStore::setValue(QStringLiteral("libraryProjectsSortOrder"), 0);
        m_journey->setMainScene(QString());
        STEP(m_journey->restart());
        QVERIFY(!m_journey->editionController());
        STEP(m_journey->click(LibraryScreen::tab(m_journey->window(), "project")));
        SEEN(above(QStringLiteral("Holiday"), QStringLiteral("Garden")));
        SEEN(above(QStringLiteral("Garden"), QStringLiteral("Taxes")));
        m_journey->picture(QStringLiteral("library-after-edition-drag"));
        QVERIFY(m_journey->allWell());
    }

    // A project joined to read only is in the deck, below the own ones;
    // picked, it shows its tasks, and "+" there says why it adds nothing.
    void editionDeckListsAJoinedProjectWhosePlusSaysWhy()
    {
        m_journey->setMainScene(EditionScene);
        STEP(m_journey->start());
        QVERIFY(storeProjects() && storeJoinedProject());
        STEP(m_journey->restart());
        STEP(openDeck());
        SEEN(libraryRow(m_journey->window(), QStringLiteral("Club board")));
        SEEN(above(QStringLiteral("Taxes"), QStringLiteral("Club board")));
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Club board"))));
        SEEN(title() == QLatin1String("Club board"));
        SEEN(editionNode(QStringLiteral("Shared agenda")));
        m_journey->picture(QStringLiteral("edition-deck-joined"));
        // Its title is the owner's: a double click opens no editor (it would
        // open within the click's own handler, as Taxes' does).
        STEP(m_journey->doubleClick(libraryRow(m_journey->window(), QStringLiteral("Club board"))));
        QVERIFY(!shownEditor());

        const int changes = m_journey->rows().changesLoggedOn(QStringLiteral("aiitems"));
        // The edition asks in a message box titled with the reason's heading.
        const QString heading = QStringLiteral("Read Only Access");
        QTimer answer;
        QStringList answered;
        answerDialog(answer, heading, QStringLiteral("Close"), &answered);
        STEP(m_journey->press(QStringLiteral("plus")));
        SEEN(answered == QStringList{heading + QStringLiteral(": Close")});
        QVERIFY(!m_journey->editionController()->taskList().editingNode());
        QCOMPARE(m_journey->rows().changesLoggedOn(QStringLiteral("aiitems")), changes);
        QCOMPARE(m_journey->rows().task(QStringLiteral("T-SHARED")).projectUID, QStringLiteral("P-CLUB"));
        QVERIFY(m_journey->allWell());
    }

private:
    bool startWithProjects()
    {
        m_journey->setMainScene(EditionScene);
        return m_journey->start() && storeProjects() && m_journey->restart();
    }

    // The menu button slides the deck in.
    bool openDeck()
    {
        QQuickItem *deck = part("menu_view_");
        if (!deck || !m_journey->click(part("menu_button_")))
            return false;
        return QTest::qWaitFor([deck] { return deck->opacity() == 1.0; });
    }

    // Both rows show, the first above the second.
    bool above(const QString &first, const QString &second) const
    {
        QQuickItem *upper = libraryRow(m_journey->window(), first);
        QQuickItem *lower = libraryRow(m_journey->window(), second);
        return upper && lower && upper->mapToScene(QPointF()).y() < lower->mapToScene(QPointF()).y();
    }

    QString title() const
    {
        QQuickItem *label = part("menu_title_");
        return label ? label->property("text").toString() : QString();
    }

    // The deck's title editor while one is open and on show.
    QQuickItem *shownEditor() const
    {
        QQuickItem *deck = part("menu_content_");
        if (!deck)
            return nullptr;
        for (QQuickItem *item : descendantItems(deck)) {
            if (item->objectName() == QLatin1String("menu_item_title_edit_") && LibraryScreen::isShown(item)
                && item->hasActiveFocus())
                return item;
        }
        return nullptr;
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("shown: ") + m_journey->screen().texts().join(QStringLiteral(" | "))
            + QStringLiteral("\norder: ") + storedProjectOrder().join(QLatin1Char(' '));
    }
};

JOURNEY_MAIN(TestEditionDeckJourneys)
#include "tst_editiondeckjourneys.moc"
