#include "../taskmodel/taskfixture.h"
#include "dbhandler.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "sceneitems.h"
#include "xahelper.h"

#include <QMenu>
#include <QQuickItem>

namespace {
const QString EditionScene = QStringLiteral("edition");
const QString Plumber = QStringLiteral("Call the plumber");
const QString PlumberUID = QStringLiteral("T-PLUMBER");
const QString Seeds = QStringLiteral("Order seeds");
const QString SeedsUID = QStringLiteral("T-SEEDS");

// Two Inbox tasks and a project kept from earlier work, written as one batch.
bool storeTasksAndProject()
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(DBHandler::MasterConnectionName));
    bool ok = db.transaction() && TaskFixture::insertProject(db, QStringLiteral("P-GARDEN"), QStringLiteral("Garden"));
    for (const auto &[uid, name] : {std::pair(PlumberUID, Plumber), std::pair(SeedsUID, Seeds)}) {
        TaskFixture::Task task;
        task.uid = uid;
        task.name = name;
        task.project = QStringLiteral("GLOBAL INBOX");
        ok = ok && TaskFixture::insertTask(db, task);
    }
    return ok && db.commit();
}
} // namespace

// A developer works through the Inbox in the edition's sheets
// (--main-scene edition): the reminder sheet's wheels set a task's review
// date, the move sheet, from the task's action strip or its context menu,
// moves another task into a project; both are stored and hold after a
// restart.
class TestEditionSheetJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void editionReminderSheetSetsTheReviewDate()
    {
        STEP(startWithTasks());
        STEP(openSheetOf(Plumber, "timePicker"));
        QQuickItem *picker = nullptr;
        SEEN((picker = sheetPart("dateTimePicker")));
        QQuickItem *days = descendantNamed(picker, QStringLiteral("dayList"));
        QQuickItem *hours = descendantNamed(picker, QStringLiteral("hourList"));
        SEEN(wheelAtRest(days) && wheelAtRest(hours));
        const int hour = hours->property("currentIndex").toInt();
        // The cells just below the middle slot: tomorrow, and the next hour
        // (before midnight the hour wheel's last cell has none below it).
        STEP(m_journey->click(cellBelowTheSlot(days)));
        SEEN(days->property("currentIndex").toInt() == 366);
        if (hour < 23) {
            STEP(m_journey->click(cellBelowTheSlot(hours)));
            SEEN(hours->property("currentIndex").toInt() == hour + 1);
        }
        STEP(m_journey->click(descendantNamed(picker, QStringLiteral("setDateButton"))));
        const QString picked = picker->property("modsqldts").toString();
        QVERIFY(!picked.isEmpty());
        m_journey->picture(QStringLiteral("edition-reminder-sheet"));
        STEP(m_journey->click(part("dialogOverlayContentClose_")));

        SEEN(m_journey->rows().task(PlumberUID).reviewDate == picked);
        const QDateTime review = XAHelper::dateTimeFromSQLString(picked);
        QCOMPARE(review.date(), QDate::currentDate().addDays(1));
        QCOMPARE(review.time().hour(), qMin(hour + 1, 23));
        const QString shown = XAHelper::localeStringFromSQLString(picked, false, false);
        SEEN(reviewLabel(Plumber) == shown);
        QVERIFY(m_journey->rows().task(SeedsUID).reviewDate.isEmpty());
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(reviewLabel(Plumber) == shown);
        QCOMPARE(m_journey->rows().task(PlumberUID).reviewDate, picked);
        QVERIFY(m_journey->allWell());
    }

    void editionMoveSheetMovesTheTaskToAProject()
    {
        STEP(startWithTasks());
        STEP(openSheetOf(Seeds, "projectPicker"));
        THEN(pickGardenInTheMoveSheet());
        // The deck's Garden shows it.
        QQuickItem *deck = part("menu_view_");
        STEP(m_journey->click(part("menu_button_")));
        SEEN(deck->opacity() == 1.0);
        QQuickItem *row = nullptr;
        SEEN((row = LibraryScreen::libraryRow(m_journey->window(), QStringLiteral("Garden"))));
        STEP(m_journey->click(row));
        SEEN(editionNode(Seeds));
        QVERIFY(m_journey->allWell());
    }

    // The same move from the task's context menu: a right click on the
    // task, Move to Project... picked from its menu, then the project.
    void editionContextMenuMovesATaskToAProject()
    {
        STEP(startWithTasks());
        QTimer pick;
        QStringList picked;
        pickFromMenu(pick, QStringLiteral("editionTaskMenuMove"), &picked);
        STEP(m_journey->click(editionNode(Seeds), XInput::Button::Right));
        SEEN(picked == QStringList{QStringLiteral("Move to Project...")});
        THEN(pickGardenInTheMoveSheet());
        QVERIFY(m_journey->allWell());
    }

private:
    // Garden picked in the open move sheet: the task moved there is stored,
    // the sheet closes and the task leaves the Inbox on show, also after a
    // restart.
    void pickGardenInTheMoveSheet()
    {
        QQuickItem *garden = nullptr;
        SEEN(part("dialogOverlay_")->isVisible() && (garden = projectRow(QStringLiteral("Garden"))));
        m_journey->picture(QStringLiteral("edition-move-sheet"));
        STEP(m_journey->click(garden));
        SEEN(m_journey->rows().task(SeedsUID).projectUID == QLatin1String("P-GARDEN"));
        SEEN(!part("dialogOverlay_")->isVisible());
        SEEN(!editionNode(Seeds) && editionNode(Plumber));
        QCOMPARE(m_journey->rows().task(PlumberUID).projectUID, QStringLiteral("GLOBAL INBOX"));
        QVERIFY(m_journey->allWell());

        STEP(m_journey->restart());
        SEEN(editionNode(Plumber));
        QVERIFY(!editionNode(Seeds));
        QCOMPARE(m_journey->rows().task(SeedsUID).projectUID, QStringLiteral("P-GARDEN"));
    }

    // Clicks the menu entry of that name once the task's menu shows, from
    // within the menu's own event loop, as the user picks it; its text goes
    // into picked.
    void pickFromMenu(QTimer &timer, const QString &entry, QStringList *picked)
    {
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, this, [this, &timer, entry, picked] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QAction *action = menu && menu->isVisible() ? menu->findChild<QAction *>(entry) : nullptr;
            if (!action)
                return;
            timer.stop();
            m_journey->screenPicture(QStringLiteral("edition-task-menu"));
            *picked << action->text();
            m_journey->input().click(menu->mapToGlobal(menu->actionGeometry(action).center()));
        });
        timer.start();
    }

    bool startWithTasks()
    {
        m_journey->setMainScene(EditionScene);
        return m_journey->start() && storeTasksAndProject() && m_journey->restart()
            && QTest::qWaitFor([this] { return editionNode(Plumber) && editionNode(Seeds); });
    }

    // A tap selects the task; a tab of its action strip opens the sheet.
    bool openSheetOf(const QString &title, const char *tab)
    {
        QQuickItem *node = editionNode(title);
        if (!node || !m_journey->click(node))
            return false;
        QQuickItem *strip = nullptr;
        if (!QTest::qWaitFor([&] { return (strip = descendantNamed(node, QStringLiteral("taskActionPicker"))) && settled(strip); }))
            return false;
        QQuickItem *layer = part("dialogOverlay_");
        return m_journey->click(descendantNamed(strip, QLatin1String(tab)))
            && QTest::qWaitFor([layer] { return layer && layer->isVisible(); });
    }

    QQuickItem *sheetPart(const char *name) const
    {
        QQuickItem *frame = part("dialogOverlayContentArea_");
        return frame ? descendantNamed(frame, QLatin1String(name)) : nullptr;
    }

    // The wheel's current cell rests in its middle slot.
    static bool wheelAtRest(QQuickItem *wheel)
    {
        auto *current = wheel ? wheel->property("currentItem").value<QQuickItem *>() : nullptr;
        return current && qAbs(current->y() - wheel->property("contentY").toDouble() - 104) < 1;
    }

    static QQuickItem *cellBelowTheSlot(QQuickItem *wheel)
    {
        const QPointF inside(wheel->width() / 2, wheel->property("contentY").toDouble() + 104 + 52 + 26);
        QQuickItem *cell = nullptr;
        QMetaObject::invokeMethod(wheel, "itemAt", Q_RETURN_ARG(QQuickItem *, cell), Q_ARG(qreal, inside.x()),
                                  Q_ARG(qreal, inside.y()));
        return cell;
    }

    // The date the task's node shows.
    QString reviewLabel(const QString &title) const
    {
        QQuickItem *node = editionNode(title);
        QQuickItem *label = node ? descendantNamed(node, QStringLiteral("itemNextReviewLabel")) : nullptr;
        return label && label->isVisible() ? label->property("text").toString() : QString();
    }

    QQuickItem *titledRow(QQuickItem *in, const QString &title) const
    {
        if (!in)
            return nullptr;
        for (QQuickItem *item : descendantItems(in)) {
            if (item->objectName() == QLatin1String("menu_item_title_") && item->isVisible()
                && item->property("text").toString() == title)
                return item->parentItem();
        }
        return nullptr;
    }

    QQuickItem *projectRow(const QString &title) const
    {
        return titledRow(part("dialogOverlayContentArea_"), title);
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("shown: ") + m_journey->screen().texts().join(QStringLiteral(" | "));
    }
};

JOURNEY_MAIN(TestEditionSheetJourneys)
#include "tst_editionsheetjourneys.moc"
