/*
 * Drives the running program through a journey object and checks each outcome twice where it can,
 * in the stored rows and on the screen. Two tests run the Outlook import, one without a store and
 * one with an in-memory store put in its place; the third starts the program with a folder it
 * can't write to. The import opens a dialog that blocks its caller, so a test first arms a timer
 * with answerDialog and only then calls chooseOutlookImport. The flag that the timer sets tells
 * the test that the dialog was met and its button clicked.
 */
#include "journeytest.h"
#include "libraryscreen.h"
#include "outlookstore.h"
#include "readonlypath.h"

#include <QDir>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

namespace {
const QString ImportEntry = QStringLiteral("Import Outlook Tasks...");
// Serves both as the name of the stored project and as the title of the list on show after the
// import.
const QString TopProject = QStringLiteral("Outlook Tasks Import");
} // namespace

// The services of the desktop the program leans on: Outlook's tasks through
// the import, and the desktop's folders the program registers itself in.
class DesktopServiceJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void outlookImportWithoutOutlookSaysSoAndAddsNothing()
    {
        STEP(m_journey->start());
        // Taken before the import, so the comparison at the end catches an added project whatever
        // was stored at the start.
        const QStringList before = m_journey->rows().projectsNamed(TopProject);
        bool answered = false;
        QTimer answer;
        answerDialog(answer,
                     QStringLiteral("Outlook is not available on this computer, so there are no Outlook tasks to import."),
                     QStringLiteral("OK"), &answered);
        THEN(chooseOutlookImport());
        SEEN(answered);
        QCOMPARE(m_journey->rows().projectsNamed(TopProject), before);
        QVERIFY(!LibraryScreen::libraryRow(m_journey->window(), TopProject));
    }

    void outlookImportMakesAProjectPerTaskFolder()
    {
        // Handed over by address, so it must stay alive for as long as it is installed; the last
        // line of the test takes it out again.
        InMemoryOutlookStore outlook;
        outlook.tasksFolder.name = QStringLiteral("Tasks");
        outlook.tasksFolder.entryId = QStringLiteral("root");
        OutlookTask renew;
        renew.subject = QStringLiteral("Renew the passport");
        renew.entryId = QStringLiteral("t1");
        // The "<" opens a tag in HTML, so the comparison of plain texts below also shows that
        // turning the body into a rich-text note loses nothing.
        renew.body = QStringLiteral("Photos < 6 months");
        renew.dueDate = QDateTime(QDate(2030, 2, 28), QTime(17, 0), Qt::UTC);
        OutlookTask dentist;
        dentist.subject = QStringLiteral("Book the dentist");
        dentist.entryId = QStringLiteral("t2");
        // Only the flag is set here, with no completion date, yet the stored task must come out
        // with its completed field filled.
        dentist.complete = true;
        outlook.tasksFolder.tasks << renew << dentist;
        OutlookStore::install(&outlook);
        STEP(m_journey->start());

        bool answered = false;
        QTimer answer;
        answerDialog(answer, QStringLiteral("Import Default"), QStringLiteral("Import Default"), &answered);
        THEN(chooseOutlookImport());
        SEEN(answered);
        SEEN(m_journey->rows().projectsNamed(TopProject).size() == 1);
        const QString top = m_journey->rows().projectsNamed(TopProject).constFirst();
        const QStringList folders = m_journey->rows().projectsNamed(QStringLiteral("Tasks"));
        QCOMPARE(folders.size(), 1);
        QCOMPARE(m_journey->rows().projectParent(folders.constFirst()), top);
        // The plain body is kept as a rich-text note that shows it as it was.
        SEEN(m_journey->rows().tasksNamed(renew.subject).value(0).noteIsHTML);
        // value(0) gives a default-made task when the list is empty, so a missing row fails a
        // comparison instead of reading past the end.
        const StoredTask passport = m_journey->rows().tasksNamed(renew.subject).value(0);
        QCOMPARE(passport.projectUID, folders.constFirst());
        QVERIFY(passport.completed.isEmpty());
        QTextDocument note;
        note.setHtml(passport.note);
        QCOMPARE(note.toPlainText(), renew.body);
        QVERIFY(!m_journey->rows().tasksNamed(dentist.subject).value(0).completed.isEmpty());
        // The import's project is on show with the folder's open task.
        SEEN(m_journey->screen().list().title == TopProject);
        SEEN(m_journey->screen().task(renew.subject).isShown());
        OutlookStore::install(nullptr);
    }

    void aDesktopFolderThatCannotBeWrittenIsOnlyTraced()
    {
        const QString applications =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
        // The folder has to exist before it can be made read-only; mkpath also succeeds when it is
        // already there.
        QVERIFY(QDir().mkpath(applications));
        // A named local, so it lives through the start and the checks that follow.
        const ReadOnlyPath readOnly(applications);
        STEP(m_journey->start());
        SEEN(!m_journey->log().linesWith(QStringLiteral("Shell registration failed: cannot write ") + applications).isEmpty());
        // The program goes on as ever: a task is added, nothing waits for an answer.
        THEN(addTaskWithButton(QStringLiteral("Water the plants")));
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Water the plants")).size() == 1);
        QVERIFY(!QFileInfo::exists(applications + QStringLiteral("/quorvane.desktop")));
    }

private:
    // SHARE ▸ Import, then the picker's Outlook entry.
    void chooseOutlookImport()
    {
        THEN(runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Import")));
        SEEN(m_journey->screen().text(ImportEntry));
        STEP(m_journey->click(m_journey->screen().text(ImportEntry)));
    }

    // The dialog waits in a loop of its own: its button is clicked from there.
    void answerDialog(QTimer &timer, const QString &text, const QString &button, bool *answered)
    {
        timer.setInterval(200);
        // The timer and the flag belong to the caller and must outlive the ticks, while the texts
        // are copied. A tick that finds no dialog returns, and the next one looks again 200 ms
        // later.
        connect(&timer, &QTimer::timeout, this, [this, &timer, text, button, answered] {
            QQuickWindow *dialog = m_journey->windowShowing(text);
            if (!dialog)
                return;
            for (QQuickItem *shown : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                if (shown->property("text").toString() == button) {
                    // Stopped before the click, so that no later tick clicks again; a click that
                    // fails leaves the flag false and isn't retried.
                    timer.stop();
                    *answered = m_journey->input().click(
                        shown->mapToGlobal(QPointF(shown->width() / 2, shown->height() / 2)).toPoint());
                }
            }
        });
        timer.start();
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // Both texts go in with one arg call, so a "%2" inside a list title stays as it is and
        // isn't taken for the second placeholder.
        return QStringLiteral("the screen shows list \"%1\" with texts: %2")
            .arg(m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(", ")));
    }
};

JOURNEY_MAIN(DesktopServiceJourneys)
#include "tst_desktopservicejourneys.moc"
