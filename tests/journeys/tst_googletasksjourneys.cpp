/*
 * Drives the Google Tasks import from the ribbon to the stored rows, against a fake Google server
 * and a fake browser held by the test. Each slot calls startWithGoogle() first, which builds both
 * fakes and starts the program, then changes the browser if its case needs that, and then calls
 * importFromGoogle(). The import window is a widget and is found through the application's
 * top-level widgets, while the library and the dialogs are Qt Quick items reached through
 * m_journey. Results are checked both on the screen and in the stored rows. One in-memory secret
 * store serves all slots.
 */
#include "fakegoogle.h"
#include "journeytest.h"
#include "libraryscreen.h"
#include "secretstore.h"
#include "xagoogletasksimportmanager.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

using namespace LibraryScreen;

namespace {
const QString TopProject = QStringLiteral("Google Tasks Import");
const QString Completed = QStringLiteral("Import Completed.");
const QString Cancelled = QStringLiteral("The Google Tasks import was cancelled. Nothing was imported.");

XAGoogleTasksImportManager *importWindow()
{
    // Hidden windows are found too, so callers test visibility themselves; the result is null
    // until an import window has been created.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *manager = qobject_cast<XAGoogleTasksImportManager *>(widget))
            return manager;
    }
    return nullptr;
}

QString shownStatus()
{
    XAGoogleTasksImportManager *window = importWindow();
    QLabel *status = window ? window->findChild<QLabel *>(QStringLiteral("googleTasksStatus")) : nullptr;
    // A missing or hidden window gives an empty text, so a check for a certain message just fails
    // instead of reading through a null pointer.
    return status && window->isVisible() ? status->text() : QString();
}

QPushButton *windowButton(const QString &text)
{
    XAGoogleTasksImportManager *window = importWindow();
    QPushButton *button = window ? window->findChild<QPushButton *>(QStringLiteral("googleTasksButton")) : nullptr;
    // The same button is looked up as Cancel during the sign-in and as Close afterwards, so its
    // text tells which stage the window has reached.
    return button && window->isVisible() && button->text() == text ? button : nullptr;
}

QLineEdit *shownAddress()
{
    XAGoogleTasksImportManager *window = importWindow();
    auto *address = window ? window->findChild<QLineEdit *>(QStringLiteral("googleTasksAddress")) : nullptr;
    return address && address->isVisible() ? address : nullptr;
}

QPoint centreOf(QWidget *widget)
{
    // Needs a widget that exists. The result is in global coordinates, which is what the clicks
    // through input() are given here.
    return widget->mapToGlobal(widget->rect().center());
}
} // namespace

// Tasks brought over from a Google account: SHARE ▸ Import ▸ Google Tasks,
// the sign-in in the browser (a stand-in that follows Google's redirect back
// to the program, as a user's browser does), and the lists in the library.
class GoogleTasksJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The client secret is a secret; this display has no secret service.
        SecretStore::install(&m_secrets);
    }

    // The installed store is a member of this object, so it is taken out before the object goes.
    void cleanupTestCase() { SecretStore::install(nullptr); }

    void importBringsTwoListsIntoTheLibraryAndASecondImportWorks()
    {
        THEN(startWithGoogle());
        THEN(importFromGoogle());
        SEEN(shownStatus().contains(Completed));
        m_journey->screenPicture(QStringLiteral("journey-google-import-completed"));
        // One sign-in page so far. The second import below must leave this count at 1.
        QCOMPARE(m_browser->opened.size(), 1);

        // Stored: a top project, a project per list below it, the tasks in them.
        const QStringList tops = m_journey->rows().projectsNamed(TopProject);
        QCOMPARE(tops.size(), 1);
        const QString errands = m_journey->rows().projectsNamed(QStringLiteral("Errands")).value(0);
        const QString work = m_journey->rows().projectsNamed(QStringLiteral("Work")).value(0);
        QCOMPARE(m_journey->rows().projectParent(errands), tops.first());
        QCOMPARE(m_journey->rows().projectParent(work), tops.first());
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Buy milk")).value(0).projectUID, errands);
        // Google's parent "e1" has to arrive as the uid of the stored "Buy milk", not as Google's
        // own id.
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Fetch parcel")).value(0).superUID,
                 m_journey->rows().tasksNamed(QStringLiteral("Buy milk")).value(0).uid);
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Write report")).value(0).projectUID, work);

        STEP(m_journey->input().click(centreOf(windowButton(QStringLiteral("Close")))));
        // Closing is expected to hide the window, not delete it: importWindow() must still find it
        // here.
        SEEN(!importWindow()->isVisible());

        // The library shows them; a click on a list shows its tasks.
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        SEEN(libraryRow(m_journey->window(), TopProject));
        THEN(showLibraryRow(QStringLiteral("Errands")));
        STEP(m_journey->click(libraryRow(m_journey->window(), QStringLiteral("Errands"))));
        SEEN(m_journey->screen().list().uid == errands);
        SEEN(m_journey->screen().task(QStringLiteral("Buy milk")).isShown());
        m_journey->picture(QStringLiteral("journey-google-import-list"));

        // Once more in the same run: the held sign-in, no browser.
        THEN(importFromGoogle());
        SEEN(shownStatus().contains(Completed));
        QCOMPARE(m_browser->opened.size(), 1);
        // A second import does not merge with the first: it adds another top project and another
        // copy of each task, hence 2 and 2.
        SEEN(m_journey->rows().projectsNamed(TopProject).size() == 2);
        SEEN(m_journey->rows().tasksNamed(QStringLiteral("Write report")).size() == 2);
        STEP(m_journey->input().click(centreOf(windowButton(QStringLiteral("Close")))));
        SEEN(!importWindow()->isVisible());
    }

    void cancelImportsNothing()
    {
        // This call creates a new FakeBrowser, so follow can be cleared only after it, yet before
        // the import opens the sign-in page.
        THEN(startWithGoogle());
        // The user never signs in at Google.
        m_browser->follow = false;
        THEN(importFromGoogle());
        SEEN(windowButton(QStringLiteral("Cancel")));
        SEEN(shownStatus().contains(QStringLiteral("sign-in page")));
        QCOMPARE(m_browser->opened.size(), 1);
        // Noted while the sign-in is still waiting, to check after the cancel that nothing listens
        // there any more.
        const quint16 port = importWindow()->signIn()->port();
        m_journey->screenPicture(QStringLiteral("journey-google-import-signing-in"));

        bool toldAndClosed = false;
        QTimer answer;
        answer.setInterval(200);
        // The message is answered from a timer started before the click on Cancel, so it gets its
        // answer from whichever event loop is running, even if the click's step has not returned
        // yet. The lambda refers to locals of this slot; the timer is one of them, so it cannot
        // fire after they are gone.
        connect(&answer, &QTimer::timeout, this, [&] {
            QQuickWindow *dialog = m_journey->windowShowing(Cancelled);
            if (!dialog)
                return;
            for (QQuickItem *button : ShownScreen(dialog).itemsOfType("XADialogButton")) {
                // Stopped before the click, so that events handled during the click cannot bring a
                // second one. While the dialog has no button yet, the timer runs on and looks
                // again 200 ms later.
                answer.stop();
                toldAndClosed = m_journey->input().click(
                    button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                return;
            }
        });
        answer.start();
        STEP(m_journey->input().click(centreOf(windowButton(QStringLiteral("Cancel")))));
        SEEN(toldAndClosed);
        SEEN(!importWindow()->isVisible());
        SEEN(!m_journey->windowShowing(Cancelled));

        QVERIFY(m_journey->rows().projectsNamed(TopProject).isEmpty());
        QVERIFY(m_journey->rows().tasksNamed(QStringLiteral("Buy milk")).isEmpty());
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!socket.waitForConnected(1000));
        STEP(m_journey->click(tab(m_journey->window(), "project")));
        // A row that must not appear gives nothing to wait for, so a late one gets 300 ms to show
        // up before its absence counts.
        QTest::qWait(300);
        QVERIFY(!libraryRow(m_journey->window(), TopProject));
    }

    // A desktop whose xdg-open finds no browser: the window says so and
    // shows the address, which the user copies into a browser by hand.
    void withoutABrowserTheAddressIsCopiedByHand()
    {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly) && opener.write("#!/bin/sh\nexit 3\n") > 0);
        // Closing writes the buffered script out; until then the file could still be empty when it
        // is run.
        opener.close();
        QVERIFY(opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // Put in front of the old value, the directory's xdg-open is found before an installed
        // one, and other programs are still found as before.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        THEN(startWithGoogle());
        // The desktop's own browser: none.
        m_browser.reset();
        THEN(importFromGoogle());
        SEEN(shownAddress() && shownStatus().contains(QStringLiteral("No web browser could be opened")));
        // Restored once the window has reported the failed opening, as the rest of the journey
        // does not need the changed path.
        qputenv("PATH", path);
        SEEN(windowButton(QStringLiteral("Cancel")));
        m_journey->screenPicture(QStringLiteral("journey-google-import-no-browser"));
        const QString address = shownAddress()->text();
        QVERIFY(address.startsWith(m_google->baseAddress() + QStringLiteral("/o/oauth2/auth?")));

        QPushButton *copy = importWindow()->findChild<QPushButton *>(QStringLiteral("googleTasksCopyAddress"));
        STEP(m_journey->input().click(centreOf(copy)));
        SEEN(QApplication::clipboard()->text() == address);
        // Pasted into a browser, which Google sends back to the program.
        m_browser = std::make_unique<FakeBrowser>();
        // StrictMode makes a badly encoded address an invalid URL, where the default tolerant mode
        // might quietly repair it and hide a mistake in the copied text.
        m_browser->open(QUrl(QApplication::clipboard()->text(), QUrl::StrictMode));
        // The count takes in subtasks: "Buy milk" and "Fetch parcel" from Errands and "Write
        // report" from Work make 3.
        SEEN(shownStatus() == QStringLiteral("Import Completed.<br/>Tasks added to the Library from your Google Tasks: 3."));
        SEEN(!shownAddress());
        m_journey->screenPicture(QStringLiteral("journey-google-import-counted"));
        QCOMPARE(m_journey->rows().tasksNamed(QStringLiteral("Buy milk")).size(), 1);
        STEP(m_journey->input().click(centreOf(windowButton(QStringLiteral("Close")))));
        SEEN(!importWindow()->isVisible());
    }

private:
    void startWithGoogle()
    {
        m_google = std::make_unique<FakeGoogle>();
        QVERIFY(m_google->start());
        m_google->lists = {{QStringLiteral("errands"), QStringLiteral("Errands"), {}},
                           {QStringLiteral("work"), QStringLiteral("Work"), {}}};
        // The lists were created empty just above and are filled by position, 0 for Errands and 1
        // for Work. "Fetch parcel" names its parent by Google's id "e1", the task before it.
        m_google->lists[0].tasks = {
            m_google->task(QStringLiteral("errands"), QStringLiteral("e1"), QStringLiteral("Buy milk")),
            m_google->task(QStringLiteral("errands"), QStringLiteral("e2"), QStringLiteral("Fetch parcel"),
                           {{"parent", "e1"}, {"due", "2030-05-04T00:00:00.000Z"}}),
        };
        m_google->lists[1].tasks = {
            m_google->task(QStringLiteral("work"), QStringLiteral("w1"), QStringLiteral("Write report"),
                           {{"notes", "Two pages\nwith <figures>"}}),
        };
        m_browser = std::make_unique<FakeBrowser>();
        STEP(m_journey->start());
        m_google->useInSettings();
    }

    // SHARE ▸ Import, then the picker's Google Tasks entry.
    void importFromGoogle()
    {
        THEN(runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Import")));
        SEEN(m_journey->screen().text(QStringLiteral("Import Google Tasks...")));
        STEP(m_journey->click(m_journey->screen().text(QStringLiteral("Import Google Tasks..."))));
        // The pointer is tested first because before the first import there may be no such window.
        SEEN(importWindow() && importWindow()->isVisible());
    }

    // A project nested in a collapsed one is shown by expanding its parent.
    void showLibraryRow(const QString &title)
    {
        // With the row already on show the parent is left alone; a double click is spent only on a
        // parent that hides it.
        if (libraryRow(m_journey->window(), title))
            return;
        QQuickItem *top = libraryRow(m_journey->window(), TopProject);
        QVERIFY(top);
        STEP(m_journey->doubleClick(top));
        SEEN(libraryRow(m_journey->window(), title));
    }

    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        // One arg() call with all the texts fills the places in a single pass, so a "%1" inside a
        // task title is not taken for a place to fill.
        return QStringLiteral("The import window shows \"%1\"; the screen shows list \"%2\" with texts: %3")
            .arg(shownStatus(), m_journey->screen().list().title, m_journey->screen().texts().join(QStringLiteral(", ")));
    }

    InMemorySecretStore m_secrets;
    std::unique_ptr<FakeGoogle> m_google;
    std::unique_ptr<FakeBrowser> m_browser;
};

JOURNEY_MAIN(GoogleTasksJourneys)
#include "tst_googletasksjourneys.moc"
