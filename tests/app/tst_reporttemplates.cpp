/*
 * Seeds one small project in a fresh database, then checks the reports made from it at two levels:
 * each built-in template is turned into HTML directly by the dock, and the manager window is
 * driven by clicks until it has written a file or been cancelled. The running controller and its
 * rows are set up once, before the first test, and shared by all of them. The tests change no
 * tasks, so none depends on what another left behind.
 */
#include "../taskmodel/taskfixture.h"
#include "reportcomposer.h"
#include "runningcontroller.h"
#include "testenvironment.h"
#include "xaexportmanager.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// The fixture tasks below repeat this id as a literal, so the two must change together.
const QString Project = QStringLiteral("P-REPORTS");
const QString Context = QStringLiteral("C-REPORTS");
// These delimit a template's repeated parts and carry no task data. The data rows leave them out,
// and the test adds them to each expected list.
const QStringList Blocks = {QStringLiteral("SECTIONTITLE-START"), QStringLiteral("SECTIONTITLE-END"),
                            QStringLiteral("REPEAT-START"), QStringLiteral("REPEAT-END")};

// Also reads the written report back from disk. A file that can't be opened yields a null string,
// which then fails the caller's content checks.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every "##NAME##" of a template, each once, sorted.
QStringList markersOf(const QString &html)
{
    // Only capitals and hyphens count as a name: a marker with a digit or underscore would be
    // missed here, and show up only as a leftover "##" in the finished report.
    static const QRegularExpression marker(QStringLiteral("##([A-Z-]+)##"));
    QStringList names;
    for (auto match = marker.globalMatch(html); match.hasNext();)
        names << match.next().captured(1);
    names.removeDuplicates();
    names.sort();
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// A manager that has been closed but not yet deleted is hidden, so it isn't counted.
QList<XAExportManager *> shownManagers()
{
    QList<XAExportManager *> managers;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *manager = qobject_cast<XAExportManager *>(window); manager && manager->isVisible())
            managers << manager;
    }
    return managers;
}

// The match is exact, so a reworded or translated label gives null.
QPushButton *button(XAExportManager *manager, const QString &text)
{
    for (QPushButton *candidate : manager->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}
} // namespace

// The included report templates filled with a real task list, and the
// report manager opened by the dock.
class TestReportTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        QSqlDatabase db = TestDatabase::master();
        // The ampersand matters: the tests expect it escaped in the report's heading and unescaped
        // in the file name.
        QVERIFY(TaskFixture::insertProject(db, Project, QStringLiteral("Garden & House")));
        QVERIFY(TaskFixture::insertContext(db, Context, QStringLiteral("Outdoors")));
        // The tasks fill different fields, so that markers for priority, review, duration, dates
        // or location have a value in at least one row.
        TaskFixture::Task plan = TaskFixture::task("R1", "P-REPORTS", "", "Plan the beds");
        plan.priority = 3;
        plan.flagged = 1;
        plan.review = TaskFixture::at(1, 9);
        plan.comment = QStringLiteral("<p>Roses <b>left</b></p>");
        plan.delegatedto = QStringLiteral("1");
        // Child of R1, with angle brackets in the title that must reach the report as
        // "&lt;cheap&gt;".
        TaskFixture::Task seeds = TaskFixture::task("R1a", "P-REPORTS", "R1", "Buy seeds <cheap>");
        seeds.comment = QStringLiteral("tomatoes & beans");
        seeds.duration = 90;
        TaskFixture::Task fence = TaskFixture::task("R2", "P-REPORTS", "", "Paint the fence");
        fence.start = TaskFixture::at(2, 8);
        fence.end = TaskFixture::at(3, 17);
        fence.location = QStringLiteral("Backyard");
        for (const TaskFixture::Task &task : {plan, seeds, fence})
            QVERIFY(TaskFixture::insertTask(db, task));
        QVERIFY(TaskFixture::linkContext(db, QStringLiteral("R2"), Context, QStringLiteral("R")));
        // Comes after the inserts, so the list the dock reports on already has its rows.
        m_app.showList(Project);
    }

    void includedTemplatesAreFilledCompletely_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("markers");
        const QStringList mail = {"TITLE", "SECTIONTITLE", "ACTIONTITLE", "ACTIONREVIEWDTS", "ACTIONCOMMENT",
                                  "ADDITEMHREF"};
        const QStringList list = {"TITLE", "SECTIONTITLE", "ACTIONAIDTAG", "ACTIONPRIORITY", "ACTIONDURATION",
                                  "ACTIONTITLE", "ACTIONRACIPILLS", "ACTIONCOMMENT", "ACTIONREVIEWDTS",
                                  "ACTIONSTARTDTS", "ACTIONENDDTS", "ADDITEMHREF"};
        const QStringList raciTable = {"SECTIONTITLE", "ACTIONAIDTAG", "ACTIONPRIORITY", "ACTIONDURATION",
                                       "ACTIONTITLE", "ACTIONCREATEDDTS", "ACTIONREVIEWDTS", "ACTIONSTARTDTS",
                                       "ACTIONENDDTS", "ACTIONCOMMENT", "ACTIONRACIPILLS"};
        // One per column of the full table's heading row.
        const QStringList fullTable = {"SECTIONTITLE", "ACTIONAIDTAG", "ACTIONPRIORITY", "ACTIONDURATION",
                                       "ACTIONPROGRESSPERCENT", "ACTIONTITLE", "ACTIONCREATEDDTS", "ACTIONREVIEWDTS",
                                       "ACTIONSTARTDTS", "ACTIONENDDTS", "ACTIONREPEAT", "ACTIONCOMMENT",
                                       "ACTIONLOCATION", "ACTIONFLAGTAG", "ACTIONPROJECT", "ACTIONRACIPILLS"};
        // Both languages must offer the same markers, so a marker added to one template has to be
        // added to its translation and to the list above.
        for (const char *language : {"en", "de"}) {
            const QString folder = QStringLiteral(":/QMLUI/Templates/%1/Export/").arg(QLatin1String(language));
            QTest::addRow("%s mail list", language) << folder + "ActionListHTMLMail2.html" << mail;
            QTest::addRow("%s full list", language) << folder + "ActionListFull.html" << list;
            QTest::addRow("%s RACI table", language) << folder + "ActionTableRACI.html" << raciTable;
            QTest::addRow("%s full table", language) << folder + "ActionTableFull.html" << fullTable;
        }
    }

    void includedTemplatesAreFilledCompletely()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, markers);
        const QString html = resourceText(path);
        QVERIFY2(ReportComposer::isTemplate(html), qPrintable(path));
        // The comparison below drops duplicates, so a block marker occurring twice would pass
        // there; this count catches it.
        for (const QString &block : Blocks)
            QCOMPARE(html.count(QStringLiteral("##") + block + QStringLiteral("##")), 1);
        // Equality works both ways: a marker missing from the template fails, and so does one not
        // listed above.
        QCOMPARE(markersOf(html), sorted(markers + Blocks));

        const QString report = m_app.controller->dock()->composeHTMLFromTemplate(html);
        // Any "##" left over is a marker nobody filled. This holds only while no seeded text
        // contains "##" itself.
        QVERIFY2(!report.contains(QStringLiteral("##")), qPrintable(report));
        for (const char *name : {"Plan the beds", "Buy seeds &lt;cheap&gt;", "Paint the fence"})
            QVERIFY2(report.contains(QLatin1String(name)), name);
        // A parent comes before its child. The loop above has proved both titles present, so
        // neither index is -1.
        QVERIFY(report.indexOf(QStringLiteral("Plan the beds")) < report.indexOf(QStringLiteral("Buy seeds")));
        // The footer's links close every report.
        QVERIFY(report.trimmed().endsWith(QStringLiteral("</html>")));
        QVERIFY(report.contains(QStringLiteral("class=\"footer\"")));
    }

    void managerWritesTheReportAndGoesWhenClosed()
    {
        QTemporaryDir parent;
        // Two levels that don't exist yet, inside a directory removed at the end of the test.
        const QString folder = parent.filePath(QStringLiteral("reports/garden"));
        FakeFileChooser chooser;
        chooser.paths << folder;
        OpenedUrls opened;
        QVERIFY(shownManagers().isEmpty());

        m_app.controller->dock()->exportWithManager();
        QCOMPARE(shownManagers().size(), 1);
        QPointer<XAExportManager> manager = shownManagers().constFirst();
        // With no parent to delete it, the window depends on the delete-on-close attribute checked
        // next.
        QVERIFY(!manager->parent());
        QVERIFY(manager->testAttribute(Qt::WA_DeleteOnClose));
        const QListWidget *list = manager->findChild<QListWidget *>();
        // One entry for each of the four templates a language has; the first is preselected, so
        // the test needn't pick one.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentRow(), 0);

        manager->selectExportPath();
        QTest::mouseClick(button(manager, QStringLiteral("Create Report")), Qt::LeftButton);
        // The folder did not exist: writing the report made it.
        const QStringList files = QDir(folder).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // Only the end of the name is compared; whatever precedes it is left open.
        QVERIFY2(files.constFirst().endsWith(QStringLiteral("_export_Garden & House.html")),
                 qPrintable(files.constFirst()));
        const QString report = resourceText(QDir(folder).filePath(files.constFirst()));
        QVERIFY(report.contains(QStringLiteral("<h1>Garden &amp; House</h1>")));
        QVERIFY(report.contains(QStringLiteral("Paint the fence")));
        // Exactly one address is opened, that of the file just written.
        QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(QDir(folder).filePath(files.constFirst()))});

        // Closing only posts the deletion, and this test never returns to the event loop, so the
        // event is delivered by hand. Without it the pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manager.isNull());
    }

    void cancelledManagerGoesWithoutAReport()
    {
        OpenedUrls opened;
        m_app.controller->dock()->exportWithManager();
        QCOMPARE(shownManagers().size(), 1);
        QPointer<XAExportManager> manager = shownManagers().constFirst();
        QTest::mouseClick(button(manager, QStringLiteral("Cancel")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(manager.isNull());
        // Nothing was opened, which is how the test tells that cancelling made no report.
        QVERIFY(opened.urls.isEmpty());
    }

private:
    // Built along with the test object but started only in initTestCase, once the database is
    // open.
    RunningController m_app;
};

QUORVANE_TEST_MAIN(TestReportTemplates)
#include "tst_reporttemplates.moc"
