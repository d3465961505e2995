#include "journeytest.h"
#include "mainscene.h"
#include "reserveduids.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
constexpr int AnswerPollMs = 50;
const QString TrashQuestion =
    QStringLiteral("Do you really want to permanently delete all items from the Trash? This action cannot be undone.");
// A purged task stays as a row with this flag.
const QString PurgedFlag = QStringLiteral("2");
} // namespace

// A developer starts the main window's variants with --main-scene: the plain
// window (generic), the application window (winrt) and the window whose
// dialogs are windows of their own (osx) each open on the Inbox, take a new
// task and store it, and ask before the trash is emptied in their own
// dialog: Escape keeps the trash, Return empties it.
class TestMainSceneJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void genericWindowStoresATaskAndAsksBeforeEmptyingTheTrash()
    {
        storeATaskAndEmptyTheTrash(QStringLiteral("generic"));
    }

    void applicationWindowStoresATaskAndAsksBeforeEmptyingTheTrash()
    {
        storeATaskAndEmptyTheTrash(QStringLiteral("winrt"));
    }

    void macWindowStoresATaskAndAsksBeforeEmptyingTheTrash()
    {
        storeATaskAndEmptyTheTrash(QStringLiteral("osx"));
    }

private:
    void storeATaskAndEmptyTheTrash(const QString &scene)
    {
        const QString title = QStringLiteral("Old receipt");
        m_journey->setMainScene(scene);
        STEP(m_journey->start());
        QCOMPARE(m_journey->window()->objectName(), QStringLiteral("applicationWindow"));
        // The window is the variant's own document.
        QCOMPARE(qmlContext(m_journey->window())->baseUrl().path(),
                 QUrl(MainScene::sceneURL(MainScene::kindOf(scene))).path());
        SEEN(m_journey->screen().list().title == QLatin1String("Inbox"));

        THEN(addTaskWithButton(title));
        SEEN(m_journey->rows().tasksNamed(title).size() == 1);
        const QString uid = m_journey->rows().tasksNamed(title).value(0).uid;
        SEEN(m_journey->screen().task(title).isShown());

        STEP(m_journey->click(m_journey->screen().task(title).titleItem));
        STEP(m_journey->press(QStringLiteral("Delete")));
        SEEN(m_journey->rows().task(uid).isDeleted());

        // Escape keeps what the trash holds; Return empties it.
        THEN(emptyTheTrashAnswering(scene, QStringLiteral("Escape")));
        QVERIFY(m_journey->rows().task(uid).isDeleted());
        STEP(m_journey->press(QStringLiteral("ctrl+8")));
        SEEN(m_journey->screen().list().uid == ReservedUID::Deleted);
        SEEN(m_journey->screen().task(title).isShown());

        THEN(emptyTheTrashAnswering(scene, QStringLiteral("Return")));
        SEEN(m_journey->rows().task(uid).deleted == PurgedFlag);
        SEEN(!m_journey->screen().task(title).isShown());
        QVERIFY(m_journey->allWell());
    }

    // The question waits in a loop of its own: the key is pressed from
    // there, once the scene's own dialog shows it, in the main window or in
    // a window of its own.
    void emptyTheTrashAnswering(const QString &scene, const QString &key)
    {
        const bool ownWindow = scene == QLatin1String("osx");
        bool answered = false;
        bool shownInPlace = false;
        QTimer answer;
        answer.setInterval(AnswerPollMs);
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = ownWindow ? m_journey->windowShowing(TrashQuestion) : m_journey->window();
            QQuickItem *question = dialog ? ShownScreen(dialog).text(TrashQuestion) : nullptr;
            if (!question || !question->isVisible() || !dialog->isExposed())
                return;
            answer.stop();
            shownInPlace = !ownWindow && !m_journey->windowShowing(TrashQuestion);
            m_journey->picture(scene + QStringLiteral("-asks"));
            answered = m_journey->input().key(key);
        });
        answer.start();
        STEP(m_journey->runCommand(MainWindowQMLIntegrated::ActionEmptyTrash));
        QVERIFY2(answered, qPrintable(QStringLiteral("the question was not answered: ") + report()));
        QCOMPARE(shownInPlace, !ownWindow);
        SEEN(!m_journey->screen().text(TrashQuestion) && !m_journey->windowShowing(TrashQuestion));
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        return QStringLiteral("shown: ") + m_journey->screen().texts().join(QStringLiteral(" | "));
    }
};

JOURNEY_MAIN(TestMainSceneJourneys)
#include "tst_mainscenejourneys.moc"
