/*
 * Opens the Report Manager from the ribbon's SHARE tab and checks the HTML file it writes, once
 * with a browser object that only records the URL and once with an xdg-open that fails. Both tests
 * add tasks, take the target folder from the manager or its default, click Create Report and then
 * search that folder. A notice blocks in its own event loop, so a timer has to be running before
 * the click that raises it. The timer's callback answers the notice and leaves its findings in
 * locals, which the test checks afterwards. The browser and the search path are process-wide and
 * are replaced before the journey starts.
 */
#include "journeytest.h"
#include "webbrowser.h"
#include "xaexportmanager.h"
#include "xamessagebox.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Milliseconds between two looks for a notice; a tick that finds none returns, and the next one
// tries again.
constexpr int NoticeLookMs = 50;

// Keeps the reports handed to the browser instead of starting one.
class ReportViewer : public WebBrowser
{
public:
    // The object registers itself and its destructor installs null, so no pointer to a dead viewer
    // stays behind. It has to live through every step that may open a report.
    ReportViewer() { WebBrowser::install(this); }
    ~ReportViewer() override { WebBrowser::install(nullptr); }

    // Keeps order and repeats, so comparing the whole list also shows that nothing was opened
    // twice.
    QList<QUrl> urls;

    void open(const QUrl &url) override { urls << url; }
};

// An xdg-open first on the search path that finds no program for any file,
// as on a desktop without a browser: it ends with 3.
class OpenerWithoutPrograms
{
public:
    // The old PATH is saved in the initializer list, before the body puts the temporary folder in
    // front of it. The rest of the search path stays, so other programs are still found.
    OpenerWithoutPrograms()
        : m_path(qgetenv("PATH"))
    {
        QFile script(QDir(m_folder.path()).filePath(QStringLiteral("xdg-open")));
        // Each part runs only if the one before it succeeded. The file object is local, so the
        // script is flushed and closed when the constructor ends, before anything can run it.
        m_ready = script.open(QIODevice::WriteOnly) && script.write("#!/bin/sh\nexit 3\n") > 0
            && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder before the folder is
    // removed.
    ~OpenerWithoutPrograms() { qputenv("PATH", m_path); }

    bool isReady() const { return m_ready; }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    bool m_ready = false;
};

// A file that can't be opened gives an empty string, on which the callers' checks for a task title
// fail.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// The shown list leaving the program as an HTML report.
class TestReportJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void reportOfTheInboxFromTheShareTab()
    {
        const QString plants = QStringLiteral("Water the plants");
        // The ampersand tests escaping: the report has to carry it as an entity, not as the bare
        // character.
        const QString plumber = QStringLiteral("Call Miller & Sons");
        ReportViewer viewer;
        STEP(m_journey->start());
        THEN(addTaskWithButton(plants));
        THEN(addTaskWithButton(plumber));

        THEN(runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Create Report")));
        SEEN(reportManager() && reportManager()->isActiveWindow());
        XAExportManager *manager = reportManager();
        QCOMPARE(manager->windowTitle(), QStringLiteral("Report Manager"));
        const QListWidget *list = manager->findChild<QListWidget *>();
        SEEN(list->count() == 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Action List"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("Action Table (full)"));
        QCOMPARE(list->currentRow(), 0);
        qInfo().noquote() << "picture of the report manager:"
                          << m_journey->screenPicture(QStringLiteral("journey-report-manager"));

        // The list image shows the templates as rows of titles.
        ON_WINDOW(m_journey->input().click(centreOf(manager->findChild<QLabel *>(QStringLiteral("viewModeLabel1")))));
        SEEN(list->viewMode() == QListView::ListMode);
        // List mode alone could still show pictures; the null icon and the 12-pixel font show that
        // the items changed too.
        QVERIFY(list->item(0)->icon().isNull());
        QCOMPARE(list->item(0)->font().pixelSize(), 12);
        qInfo().noquote() << "picture of the template rows:"
                          << m_journey->screenPicture(QStringLiteral("journey-report-manager-rows"));

        // The report goes to the program's data folder unless another is
        // chosen; on a first report it does not exist yet, as Reveal says.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The field shows native separators while Qt's own paths use forward slashes, so the
        // folder is converted before comparing.
        QCOMPARE(manager->findChild<QLineEdit *>()->text(), QDir::toNativeSeparators(folder));
        QVERIFY(!QDir(folder).exists());
        THEN(revealAndCloseTheNotice(manager, QStringLiteral("Report Folder does not exist")));
        // Still empty after Reveal, so the one URL compared at the end must come from Create
        // Report.
        QVERIFY(viewer.urls.isEmpty());
        ON_WINDOW(m_journey->input().click(centreOf(buttonNamed(manager, QStringLiteral("Create Report")))));
        SEEN(!reportManager());

        // Reads the folder anew on each call, so a file written later is found; a missing folder
        // gives an empty list.
        const auto reports = [&folder] {
            return QDir(folder).entryInfoList({QStringLiteral("*_export_*.html")}, QDir::Files);
        };
        SEEN(reports().size() == 1);
        const QString written = readText(reports().constFirst().absoluteFilePath());
        QVERIFY2(written.contains(plants), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("Call Miller &amp; Sons")), qPrintable(written));
        // This would pass on an empty text too, so it counts only after the two title checks.
        QVERIFY2(!written.contains(QStringLiteral("##")), qPrintable(written));
        SEEN(viewer.urls == QList<QUrl>{QUrl::fromLocalFile(reports().constFirst().absoluteFilePath())});
    }

    // Where no program shows the written report, the program says where it is.
    void reportWithoutAProgramToShowItSaysWhereItIs()
    {
        const QString plants = QStringLiteral("Water the plants");
        OpenerWithoutPrograms opener;
        // Without a working script the search would go on to any xdg-open further along PATH, and
        // the failing case would not be tested.
        QVERIFY(opener.isReady());
        STEP(m_journey->start());
        THEN(addTaskWithButton(plants));
        THEN(runRibbonCommand(QStringLiteral("SHARE"), QStringLiteral("Create Report")));
        SEEN(reportManager() && reportManager()->isActiveWindow());
        XAExportManager *manager = reportManager();
        const QString folder = QDir::fromNativeSeparators(manager->findChild<QLineEdit *>()->text());
        const auto reports = [&folder] {
            return QDir(folder).entryInfoList({QStringLiteral("*_export_*.html")}, QDir::Files);
        };
        // The notice names the written file; it waits in its own event loop,
        // where a timer finds it and closes it with its button.
        QString shown;
        bool answered = false;
        QTimer answer;
        answer.setInterval(NoticeLookMs);
        // Captures the locals by reference; the timer is declared after them and so is destroyed
        // before them.
        connect(&answer, &QTimer::timeout, this, [&] {
            const QFileInfoList written = reports();
            // The expected text contains the file's path, so it can't be built until the report is
            // written.
            if (written.isEmpty())
                return;
            const QString where = QStringLiteral("No program is set up to open the report. It is saved as %1.")
                                      .arg(QDir::toNativeSeparators(written.constFirst().absoluteFilePath()));
            QQuickWindow *notice = m_journey->windowShowing(where);
            if (!notice)
                return;
            for (QQuickItem *button : ShownScreen(notice).itemsOfType("XADialogButton")) {
                if (button->property("text").toString() == QLatin1String("OK")) {
                    // Stopped before the picture and the click, so no later tick can answer the
                    // notice again.
                    answer.stop();
                    shown = where;
                    qInfo().noquote() << "picture of the notice:"
                                      << m_journey->screenPicture(QStringLiteral("journey-report-not-shown"));
                    answered = m_journey->input().click(
                        button->mapToGlobal(QPointF(button->width() / 2, button->height() / 2)).toPoint());
                }
            }
        });
        answer.start();
        ON_WINDOW(m_journey->input().click(centreOf(buttonNamed(manager, QStringLiteral("Create Report")))));
        SEEN(answered);
        // Set only where the full text with the file's path was found in a window, so this
        // confirms the wording as well.
        QVERIFY(!shown.isEmpty());
        QCOMPARE(reports().size(), 1);
        QVERIFY(readText(reports().constFirst().absoluteFilePath()).contains(plants));
        QVERIFY(m_journey->allWell());
    }

private:
    QString report() const override
    {
        if (!m_journey || !m_journey->window())
            return QStringLiteral("(no window)");
        const ShownScreen screen = m_journey->screen();
        return QStringLiteral("The screen shows list \"%1\" with texts: %2; report manager %3")
            .arg(screen.list().title, screen.texts().join(QStringLiteral(", ")),
                 reportManager() ? QStringLiteral("open") : QStringLiteral("closed"));
    }

    // "Reveal", then the notice that comes up over the manager closed with
    // its button. The notice holds the program in its own event loop, so a
    // timer running there looks for it and answers it.
    void revealAndCloseTheNotice(XAExportManager *manager, const QString &heading)
    {
        QString shown;
        bool closed = false;
        QTimer answer;
        answer.setInterval(NoticeLookMs);
        QObject::connect(&answer, &QTimer::timeout, [this, &answer, &shown, &closed] {
            // While the manager itself is the modal widget the cast gives null and the timer goes
            // on looking.
            auto *notice = qobject_cast<XAMessageBox *>(QApplication::activeModalWidget());
            if (!notice || !notice->isActiveWindow())
                return;
            answer.stop();
            // Read before the click, as the notice may be gone afterwards.
            shown = notice->windowTitle();
            qInfo().noquote() << "picture of the notice:"
                              << m_journey->screenPicture(QStringLiteral("journey-report-notice"));
            closed = m_journey->input().click(centreOf(buttonNamed(notice, QStringLiteral("Close"))));
        });
        answer.start();
        ON_WINDOW(m_journey->input().click(centreOf(buttonNamed(manager, QStringLiteral("Reveal")))));
        SEEN(closed);
        QCOMPARE(shown, heading);
        // The manager is modal as well, so it has to be the active modal widget again before the
        // caller goes on clicking in it.
        SEEN(QApplication::activeModalWidget() == manager && manager->isVisible());
    }

    // Searches on each call instead of keeping a pointer, so the result turns null once the
    // manager is hidden or gone.
    static XAExportManager *reportManager()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *manager = qobject_cast<XAExportManager *>(window); manager && manager->isVisible())
                return manager;
        }
        return nullptr;
    }

    // Takes the first button whose text matches exactly; the null for no match is accepted by
    // centreOf().
    static QPushButton *buttonNamed(const QWidget *window, const QString &text)
    {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }

    // Gives global coordinates for the click. A widget of 100 by 30 pixels yields its local point
    // (49, 14), mapped to the screen; null yields (-1, -1).
    static QPoint centreOf(const QWidget *widget)
    {
        return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint(-1, -1);
    }
};

JOURNEY_MAIN(TestReportJourneys)

#include "tst_reportjourneys.moc"
