// Long imports let the event loop run under a progress dialog: the window
// keeps answering, the progress rises, a cancel at any step leaves the
// database as it was, and no second import starts from inside the first.
#include "importfixture.h"
#include "sqlrunner.h"
#include "testenvironment.h"
#include "xaimportmanager.h"

#include <QDir>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QtGui/private/qzipwriter_p.h>

#include <functional>

using namespace ImportFixture;

// Qt Test calls a _data function once, before init() runs for its rows, so the files named in the
// rows exist before a database is open and are shared between rows. Most tests answer progress
// through ScriptedProgress, which counts steps and is independent of time. The last test drives a
// real dialog with a timer and measures milliseconds.
class TestImportProgress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressRisesWhileImporting_data();
    void progressRisesWhileImporting();
    void cancelLeavesTheDatabaseAsItWas_data();
    void cancelLeavesTheDatabaseAsItWas();
    void importStartedFromTheEventLoopIsRefused();
    void writesStartedFromTheEventLoopWaitForTheImport_data();
    void writesStartedFromTheEventLoopWaitForTheImport();
    void windowKeepsAnsweringUntilCancelled_data();
    void windowKeepsAnsweringUntilCancelled();
};

namespace {
// Long enough for the progress dialog to show before it is cancelled.
constexpr int LongExportRows = 25000;
constexpr int LongMapNodes = 100000;
// Exclusive limit for the longest pause between two turns of the 10 ms ticker in
// windowKeepsAnsweringUntilCancelled.
constexpr qint64 MaxFreezeMs = 300;
// Counted from the first tick that sees the dialog, not from the start of the import.
constexpr qint64 CancelAfterShownMs = 300;

// Answers an import's progress by script: records every step, runs a hook
// on each, and cancels at a given step (counted from 1; 0 never).
class ScriptedProgress : public FakeDialogPresenter
{
public:
    // Labels and totals gain one entry per beginProgress call, so a size of 1 shows that an import
    // opened a single progress.
    QStringList labels;
    QList<int> totals;
    QList<int> steps;
    int cancelAtStep = 0;
    // Runs inside the import's own call to advance, after the step is recorded and before the
    // answer is given.
    std::function<void()> onStep;

    // The records live in the script, not in the returned object, so a test can still read them
    // once the import has dropped its progress. The script must outlive that object, which holds a
    // reference to it.
    std::unique_ptr<Progress> beginProgress(const QString &label, int total) override
    {
        labels << label;
        totals << total;
        return std::make_unique<Step>(*this);
    }

private:
    class Step : public Progress
    {
    public:
        explicit Step(ScriptedProgress &script)
            : m_script(script)
        {
        }

        // Returns false to ask the import to stop. With cancelAtStep 2 the first call compares 1 <
        // 2 and goes on, the second compares 2 < 2 and stops. Later calls would also get false,
        // but they would still be recorded.
        bool advance(int done) override
        {
            // Appended before the comparison below, so the size already counts the current step
            // and steps are numbered from 1.
            m_script.steps << done;
            if (m_script.onStep)
                m_script.onStep();
            return m_script.cancelAtStep == 0 || m_script.steps.size() < m_script.cancelAtStep;
        }

    private:
        ScriptedProgress &m_script;
    };
};

// Returns the full path, or an empty string when the write fails.
QString writtenFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::homePath() + QStringLiteral("/long/") + name;
    QDir().mkpath(QFileInfo(path).path());
    return writeFile(path, bytes) ? path : QString();
}

// Builds one root with all other nodes directly beneath it, so 700 gives 701 nodes in two levels.
QByteArray freeMindMap(int nodes)
{
    QByteArray text = "<map><node TEXT=\"Long map\">";
    for (int i = 0; i < nodes; ++i)
        text += "<node TEXT=\"Node " + QByteArray::number(i) + "\"/>";
    return text + "</node></map>";
}

// Packs a flat map of one central topic and the given number of subtopics as Document.xml in a zip
// archive. Returns an empty string if the writer reports an error.
QString mindManagerArchive(const QString &name, int topics)
{
    QByteArray map = "<ap:Map xmlns:ap=\"http://schemas.mindjet.com/MindManager/Application/2003\"><ap:OneTopic>"
                     "<ap:Topic><ap:Text PlainText=\"Long map\"/><ap:SubTopics>";
    for (int i = 0; i < topics; ++i)
        map += "<ap:Topic><ap:Text PlainText=\"Topic " + QByteArray::number(i) + "\"/></ap:Topic>";
    map += "</ap:SubTopics></ap:Topic></ap:OneTopic></ap:Map>";
    // The empty write creates the folder and yields the path; the zip writer then fills the file.
    const QString path = writtenFile(name, QByteArray());
    QZipWriter writer(path);
    writer.addFile(QStringLiteral("Document.xml"), map);
    // Closing writes the zip directory, without which the archive cannot be read back.
    writer.close();
    return writer.status() == QZipWriter::NoError ? path : QString();
}

// A file of each format whose import reads in one step (the CSV export in
// two) and writes several steps of rows.
void addLongFileRows()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("path");
    QTest::newRow("OmniFocus export") << Format::OmniFocus << writtenFile("export.csv", distinctNamesCSV(300));
    QTest::newRow("FreeMind map") << Format::FreeMind << writtenFile("map.mm", freeMindMap(700));
    QTest::newRow("MindManager map") << Format::MindManager << mindManagerArchive("map.mmap", 700);
}

// A dialog with a parent is still a top-level window, so this finds it whatever its parent is.
// Hidden dialogs are passed over, because a QProgressDialog can exist for a while before it shows.
QProgressDialog *visibleProgressDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<QProgressDialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}
} // namespace

// Runs before each data row, so no row sees settings or database content left by another.
void TestImportProgress::init()
{
    QSettings().clear();
    QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
}

void TestImportProgress::cleanup()
{
    TestDatabase::closeMaster();
}

void TestImportProgress::progressRisesWhileImporting_data()
{
    addLongFileRows();
}

void TestImportProgress::progressRisesWhileImporting()
{
    QFETCH(Format, format);
    QFETCH(QString, path);
    ScriptedProgress progress;
    XAImportManager manager;

    // An import returns a non-empty uid on success and an empty string when it is cancelled or
    // refused.
    QVERIFY(!importFile(manager, format, path).isEmpty());

    QCOMPARE(progress.labels, QStringList({QStringLiteral("Importing \"%1\"...").arg(QFileInfo(path).fileName())}));
    QCOMPARE(progress.totals.size(), 1);
    QVERIFY2(progress.steps.size() >= 2, qPrintable(QString::number(progress.steps.size())));
    for (int i = 0; i < progress.steps.size(); ++i) {
        // Equal neighbours are allowed: 0, 0, 500 passes. A progress stuck at 5, 5, 5 would pass
        // here too, which is why the last step is compared with the first after the loop.
        QVERIFY(progress.steps.at(i) >= (i == 0 ? 0 : progress.steps.at(i - 1)));
        QVERIFY(progress.steps.at(i) <= progress.totals.first());
    }
    QVERIFY(progress.steps.last() > progress.steps.first());
    QCOMPARE(progress.messageHeadings, QStringList());
}

void TestImportProgress::cancelLeavesTheDatabaseAsItWas_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("cancelAtStep");
    // The CSV export reads in steps of 2000 records; the maps read in one
    // step. Every import writes in steps of 500 rows.
    const QString readingExport = writtenFile("reading.csv", distinctNamesCSV(4500));
    const QString writingExport = writtenFile("writing.csv", distinctNamesCSV(300));
    const QString freeMind = writtenFile("cancel.mm", freeMindMap(700));
    const QString mindManager = mindManagerArchive("cancel.mmap", 700);
    // Both backends read the same four files. For the maps, step 1 is the reading step and step 2
    // falls in the writing, since 700 topics exceed one batch of 500 rows.
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s, OmniFocus export, while reading", backend) << name << Format::OmniFocus << readingExport << 1;
        QTest::addRow("%s, OmniFocus export, while writing", backend) << name << Format::OmniFocus << writingExport << 1;
        QTest::addRow("%s, FreeMind map, while reading", backend) << name << Format::FreeMind << freeMind << 1;
        QTest::addRow("%s, FreeMind map, while writing", backend) << name << Format::FreeMind << freeMind << 2;
        QTest::addRow("%s, MindManager map, while reading", backend) << name << Format::MindManager << mindManager << 1;
        QTest::addRow("%s, MindManager map, while writing", backend) << name << Format::MindManager << mindManager << 2;
    }
}

void TestImportProgress::cancelLeavesTheDatabaseAsItWas()
{
    QFETCH(QString, backend);
    QFETCH(Format, format);
    QFETCH(QString, path);
    QFETCH(int, cancelAtStep);
    QUORVANE_REQUIRE_BACKEND(backend);
    // Replaces the SQLite database opened by init() with one on the row's backend.
    QVERIFY(TestDatabase::openFreshMaster(backend));
    XAImportManager manager;
    // Gives the database content first, so the snapshots also show that a cancelled import leaves
    // existing rows alone.
    QVERIFY(!manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm"))).isEmpty());
    const QStringList before = snapshot();
    // Created after the first import, so that import's completion is not counted.
    QSignalSpy completed(&manager, &XAImportManager::importCompleted);
    {
        // The inner block ends the script before the final import, which must not be cancelled.
        ScriptedProgress progress;
        progress.cancelAtStep = cancelAtStep;

        QCOMPARE(importFile(manager, format, path), QString());

        // Equality shows that the import asked for no further step after the answer was false.
        QCOMPARE(progress.steps.size(), cancelAtStep);
        QCOMPARE(progress.messageHeadings, QStringList());
    }
    QCOMPARE(completed.count(), 0);
    QCOMPARE(snapshot(), before);
    // The transaction is closed: the next import writes.
    QVERIFY(!importFile(manager, format, path).isEmpty());
}

void TestImportProgress::importStartedFromTheEventLoopIsRefused()
{
    XAImportManager manager;
    const int projectsBefore = count(QStringLiteral("aiprojects"));
    ScriptedProgress progress;
    QStringList nestedResults;
    progress.onStep = [&] {
        // The refused call still adds an entry, an empty string, so the list is no longer empty
        // and later steps do not try again. That keeps the attempt to one, matching the single
        // expected warning.
        if (nestedResults.isEmpty())
            nestedResults << manager.processMindMapFile(fixturePath(QStringLiteral("garden.mm")));
    };
    QTest::ignoreMessage(QtWarningMsg, "An import is running; another one is not started.");

    QVERIFY(!manager.processOmniFocusCSVFile(writtenFile("outer.csv", distinctNamesCSV(300))).isEmpty());

    QCOMPARE(nestedResults, QStringList({QString()}));
    QCOMPARE(value(QStringLiteral("select count(*) from aiprojects where name = 'Garden Plan'")).toInt(), 0);
    // The top project and one per name.
    QCOMPARE(count(QStringLiteral("aiprojects")), projectsBefore + 301);
    QCOMPARE(progress.messageHeadings, QStringList());
}

void TestImportProgress::writesStartedFromTheEventLoopWaitForTheImport_data()
{
    QTest::addColumn<int>("cancelAtStep");
    // With 0 the script never cancels, so the import commits; with 2 it rolls back. A foreign
    // write must stay out in both cases.
    QTest::newRow("import completes") << 0;
    QTest::newRow("import cancelled while writing") << 2;
}

// A sync reply or a timer that writes while the import lets the event loop
// run would otherwise land in the import's transaction and share its fate.
void TestImportProgress::writesStartedFromTheEventLoopWaitForTheImport()
{
    QFETCH(int, cancelAtStep);
    XAImportManager manager;
    const QSqlDatabase master = TestDatabase::master();
    const int contextsBefore = count(QStringLiteral("aicontexts"));
    ScriptedProgress progress;
    progress.cancelAtStep = cancelAtStep;
    QList<bool> foreignWrites;
    int readsDuringImport = -1;
    // Each step tries both ways to write, a transaction and a plain insert, and records whether
    // either was accepted. The count afterwards shows that reads still work meanwhile.
    progress.onStep = [&] {
        ScopedTransaction transaction(master);
        foreignWrites << transaction.isActive();
        foreignWrites << SqlRunner::exec(
            master, SqlStatement(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                                 {QStringLiteral("FOREIGN"), QStringLiteral("Written by a sync")}));
        readsDuringImport = count(QStringLiteral("aicontexts"));
    };
    const QString path = writtenFile("barrier.csv", distinctNamesCSV(300));
    QTest::ignoreMessage(QtWarningMsg, "Transaction refused while a long write is open; it is retried later");
    QTest::ignoreMessage(QtWarningMsg, "Write refused while a long write is open; it is retried later");

    const QString imported = importFile(manager, Format::OmniFocus, path);

    // The uid is empty exactly when the row cancels.
    QCOMPARE(imported.isEmpty(), cancelAtStep != 0);
    QVERIFY(!foreignWrites.isEmpty());
    // The row count below cannot show this for a cancelled import, because a rollback would remove
    // a foreign row that had joined it. The recorded answers can.
    QVERIFY2(!foreignWrites.contains(true), "a write joined the import's transaction");
    QVERIFY(readsDuringImport >= contextsBefore);
    QCOMPARE(value(QStringLiteral("select count(*) from aicontexts where uid = 'FOREIGN'")).toInt(), 0);
    // After the import the same write goes through.
    QVERIFY(SqlRunner::exec(master, SqlStatement(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                                                  {QStringLiteral("FOREIGN"), QStringLiteral("Written later")})));
}

void TestImportProgress::windowKeepsAnsweringUntilCancelled_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("closeWindow");
    const QString longExport = writtenFile("long.csv", distinctNamesCSV(LongExportRows));
    QTest::newRow("OmniFocus export, cancel button") << Format::OmniFocus << longExport << false;
    QTest::newRow("FreeMind map, cancel button") << Format::FreeMind << writtenFile("long.mm", freeMindMap(LongMapNodes))
                                                 << false;
    QTest::newRow("OmniFocus export, the window goes away") << Format::OmniFocus << longExport << true;
}

// The program's own dialog: shown after a moment over the active window,
// which gets its turns meanwhile. Its cancel button, or the window going
// away, rolls the import back.
void TestImportProgress::windowKeepsAnsweringUntilCancelled()
{
    QFETCH(Format, format);
    QFETCH(QString, path);
    QFETCH(bool, closeWindow);
    XAImportManager manager;
    const QStringList before = snapshot();
    FakeDialogPresenter dialogs;
    // The ticker may delete the window during the import. QPointer then turns null, so the final
    // delete does nothing in that row and frees the window in the others.
    QPointer<QWidget> window = new QWidget;
    window->show();
    QApplication::setActiveWindow(window);
    // The dialog is expected to take the active window as its parent, so activation has to be
    // complete before the import starts.
    QVERIFY(QTest::qWaitForWindowActive(window));

    QElapsedTimer clock;
    qint64 lastTurn = 0;
    qint64 longestGap = 0;
    qint64 shownAt = -1;
    QString label;
    bool onWindow = false;
    bool cancelled = false;
    QTimer ticker;
    ticker.setInterval(10);
    connect(&ticker, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        // Measured before the early return, so pauses after the cancel count as well. Ticks at 10,
        // 20 and 350 ms give a longest gap of 330, which fails the limit of 300.
        longestGap = qMax(longestGap, now - lastTurn);
        lastTurn = now;
        QProgressDialog *dialog = visibleProgressDialog();
        if (!dialog || cancelled)
            return;
        // The first sighting stores the label and parent now, because dialog and window may be
        // gone when the import returns. If it is seen at 520 ms, the cancel comes on the first
        // tick after 820 ms.
        if (shownAt < 0) {
            shownAt = now;
            label = dialog->labelText();
            onWindow = dialog->parentWidget() == window;
        } else if (now - shownAt > CancelAfterShownMs) {
            // Set before acting, so a tick that arrives while the click or the delete is handled
            // does not cancel twice.
            cancelled = true;
            if (closeWindow)
                delete window;
            else
                QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        }
    });
    clock.start();
    ticker.start();

    // Blocks until the import ends; the ticker fires only when the import lets the event loop run.
    const QString uid = importFile(manager, format, path);
    const qint64 elapsed = clock.elapsed();
    ticker.stop();

    QVERIFY2(shownAt >= 0, qPrintable(QStringLiteral("no dialog in %1 ms").arg(elapsed)));
    QCOMPARE(label, QStringLiteral("Importing \"%1\"...").arg(QFileInfo(path).fileName()));
    QVERIFY(onWindow);
    QVERIFY(cancelled);
    QVERIFY2(longestGap < MaxFreezeMs, qPrintable(QStringLiteral("%1 ms without a turn").arg(longestGap)));
    QCOMPARE(uid, QString());
    QCOMPARE(dialogs.messageHeadings, QStringList());
    QCOMPARE(snapshot(), before);
    QCOMPARE(visibleProgressDialog(), nullptr);
    delete window;
}

QUORVANE_TEST_MAIN(TestImportProgress)
#include "tst_importprogress.moc"
