/*
 * Runs the attachment commands of a started controller against a SQLite library and checks the
 * stored rows, the files on disk and what the test doubles recorded. A test queues the path the
 * file chooser is to hand back, selects a task, calls the command on the controller or the task
 * view, and then compares captions, dialog titles and opened urls. Controller, database and source
 * folder are shared by the whole run. QtTest calls init() before each test function and each data
 * row, which rebuilds tasks, attachments and change log there, so the rows of one test do not
 * reach the next.
 */
#include "runningcontroller.h"
#include "syncrows.h"
#include "testenvironment.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Binds the values in list order to the question marks of the statement. A failure is logged with
// the SQL and the driver's text before false is returned, because the QVERIFY around the call
// would show just the C++ expression.
bool exec(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << "statement failed:" << sql << query.lastError().text();
    return false;
}

QStringList storedAttachments(const QString &taskUID)
{
    QSqlQuery query(TestDatabase::master());
    query.prepare(QStringLiteral("select att_type, link, coalesce(attachment, '') from aiattachments where itemuid=? "
                                 "order by link"));
    query.addBindValue(taskUID);
    QStringList rows;
    if (query.exec()) {
        while (query.next())
            rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString() + QLatin1Char(' ')
                    + QString::fromUtf8(QByteArray::fromBase64(query.value(2).toByteArray()));
    }
    return rows;
}

// The marker text keeps a missing file apart from an empty one, so a comparison fails with a
// telling value.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when every byte was accepted. The file is closed as the function returns, so the
// content is on disk before a command reads it. WriteOnly truncates, which lets several rows reuse
// "report.pdf".
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QString Attachments = QStringLiteral("Attachments");
} // namespace

class TestAttachmentCommands : public QObject
{
    Q_OBJECT

private slots:
    // Opens the database before the controller starts and stores the two projects once; init()
    // leaves them alone. P-RO differs from P-ATT in informonprogress and publish_flag, and its
    // task R1 is the one the tests expect to be refused as read-only.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        QVERIFY(m_app.start());
        QVERIFY(m_files.isValid());
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, type) values ('P-ATT', 'Attachments', 'P')")));
        QVERIFY(exec(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag, type) "
                                    "values ('P-RO', 'Read only', 'owner', '0', 'P')")));
    }

    void init()
    {
        QVERIFY(exec(QStringLiteral("delete from aiitems")));
        QVERIFY(exec(QStringLiteral("delete from aiattachments")));
        // A3 gets no attachment below, so tests can compare its whole list or use it as the task
        // with nothing to save. LOCKED has protection level 4, for which this run has authorised
        // nobody.
        QVERIFY(exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, protectionlevel) values "
                                    "('A1', 'P-ATT', 'First', null), ('A2', 'P-ATT', 'Second', null), "
                                    "('A3', 'P-ATT', 'Third', null), ('LOCKED', 'P-ATT', 'Locked', 4), "
                                    "('R1', 'P-RO', 'Shared', null)")));
        // Each link carries one difficulty: a name that climbs out of its folder, an ampersand
        // that needs escaping in XML, and a scheme in capitals. Stored file content has to be
        // Base64, since that is how it is read back.
        QVERIFY(exec(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values "
                                    "('ATT-EVIL', 'A1', '../../evil.txt', 'FILE', ?), "
                                    "('ATT-WEB', 'A1', 'https://example.org/a?b=1&c=2', 'URL', null), "
                                    "('ATT-CAPS', 'A2', 'HTTPS://example.org/caps', 'URL', null)"),
                     {QByteArray("evil").toBase64()}));
        // Emptied after the rows above are in, so that a test's count of the change log covers its
        // own command alone.
        QVERIFY(exec(QStringLiteral("delete from aisynclog")));
        // Shows the list again after the rows were replaced underneath it; the tests select tasks
        // by uid in this view.
        m_app.showList(QStringLiteral("P-ATT"));
    }

    void addFromTheFileDialog_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("plain file") << "A3" << "report.pdf" << QByteArray("PDF") << true << QStringList();
        // Blank, hash and percent sign all have to be escaped in a url: "a #1 100%.txt" is stored
        // as "a%20%231%20100%25.txt". Left bare, the hash would start a fragment and cut the name
        // short.
        QTest::newRow("blank and hash") << "A3" << "a #1 100%.txt" << QByteArray("text") << true << QStringList();
        // An empty file name stands for a cancelled chooser: no file is written and an empty path
        // is queued.
        QTest::newRow("cancelled") << "A3" << "" << QByteArray() << false << QStringList();
        // An empty file is refused with a dialog, whereas the read-only and the locked task below
        // are refused without one.
        QTest::newRow("empty file") << "A3" << "empty.txt" << QByteArray() << false << QStringList{"Add Attachment"};
        QTest::newRow("read-only share") << "R1" << "report.pdf" << QByteArray("PDF") << false << QStringList();
        QTest::newRow("protection level not authorised") << "LOCKED" << "report.pdf" << QByteArray("PDF") << false
                                                         << QStringList();
    }

    void addFromTheFileDialog()
    {
        QFETCH(QString, uid);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(bool, stored);
        QFETCH(QStringList, questions);
        FakeFileChooser chooser;
        FakeDialogPresenter dialogs;
        const QString path = fileName.isEmpty() ? QString() : m_files.filePath(fileName);
        if (!path.isEmpty())
            QVERIFY(writeFile(path, content));
        chooser.paths << path;

        m_app.controller->addAttachmentToItem(uid);
        // The caption is expected in every row, also for R1 and LOCKED: the chooser opens first
        // and the refusal shows afterwards, in the missing row.
        QCOMPARE(chooser.captions, QStringList{"Add Attachment"});
        QCOMPARE(dialogs.askedTitles, questions);
        if (stored) {
            // The expected link is built from the path in its fully encoded form, and turning it
            // back must give the same path. A stored attachment leaves exactly one entry in the
            // change log, a refused one none.
            const QString link = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
            QCOMPARE(storedAttachments(uid), QStringList{QStringLiteral("FILE ") + link + QLatin1Char(' ') + content});
            QCOMPARE(QUrl(link).toLocalFile(), path);
            QCOMPARE(SyncRows::changeLog().size(), 1);
        } else {
            QVERIFY(storedAttachments(uid).isEmpty());
            QVERIFY(SyncRows::changeLog().isEmpty());
        }
    }

    void taskViewAsksForTheDialog()
    {
        FakeFileChooser chooser;
        // The call goes to the task view, yet the controller's chooser opens, which shows that the
        // two are connected. The task also becomes the selection.
        m_app.taskView()->addAttachmentToItem(QStringLiteral("A2"));
        QCOMPARE(chooser.captions, QStringList{"Add Attachment"});
        QCOMPARE(m_app.taskView()->selectedItemUIDs(), QStringList{"A2"});
    }

    // Without a current task the command returns before it asks for a file. The same chooser then
    // serves the second half, where A3 is selected and receives the picked file.
    void addToSelectionNeedsACurrentTask()
    {
        FakeFileChooser chooser;
        m_app.taskView()->clearSelection();
        m_app.controller->addAttachmentToSelection();
        QVERIFY(chooser.captions.isEmpty());

        const QString path = m_files.filePath(QStringLiteral("selected.txt"));
        QVERIFY(writeFile(path, "picked"));
        chooser.paths << path;
        m_app.select({QStringLiteral("A3")});
        m_app.controller->addAttachmentToSelection();
        QCOMPARE(storedAttachments(QStringLiteral("A3")).size(), 1);
        QCOMPARE(m_app.taskView()->selectedItemUIDs(), QStringList{"A3"});
    }

    void scenePickerStoresTheFile()
    {
        FakeDialogPresenter dialogs;
        const QString path = m_files.filePath(QStringLiteral("scene #2.txt"));
        QVERIFY(writeFile(path, "from the scene"));
        // The scene's browser hands over its plain "file://" text.
        m_app.controller->_addAttachmentWithPathToItem(QStringLiteral("file://") + path, QStringLiteral("A2"));
        // The capital "H" of the link already there sorts before the small "f" of "file", hence
        // the url row comes first.
        QCOMPARE(storedAttachments(QStringLiteral("A2")),
                 (QStringList{"URL HTTPS://example.org/caps ",
                              "FILE " + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) + " from the scene"}));
        m_app.controller->_addAttachmentWithPathToItem(QStringLiteral("file://") + path, QStringLiteral("R1"));
        QVERIFY(storedAttachments(QStringLiteral("R1")).isEmpty());
        QVERIFY(dialogs.askedTitles.isEmpty());
    }

    void saveWithTheFolderDialog()
    {
        FakeFileChooser chooser;
        HeadingDialogPresenter dialogs;
        OpenedUrls desktop;
        QTemporaryDir out;
        // The target lies one level below the temporary folder, so the level above it can be
        // checked for files that left the target.
        const QString folder = out.filePath(QStringLiteral("inner"));
        QVERIFY(QDir().mkpath(folder));
        chooser.paths << folder;
        m_app.select({QStringLiteral("A1"), QStringLiteral("A3")});

        m_app.controller->saveAttachmentsForSelection();
        QCOMPARE(chooser.captions, QStringList{"Save Attachments to"});
        // The stored name stays inside the folder; the link is saved as a link file.
        QCOMPARE(fileContent(folder + QStringLiteral("/evil.txt")), QByteArray("evil"));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("evil.txt"))));
        // The link file's full name is not fixed here, so it is found by its pattern. Its content
        // is XML, which is why the "&" of the link appears as "&amp;".
        const QStringList links = QDir(folder).entryList({QStringLiteral("URL_*.webloc")}, QDir::Files);
        QCOMPARE(links.size(), 1);
        QVERIFY(fileContent(folder + QLatin1Char('/') + links.constFirst())
                    .contains("<string>https://example.org/a?b=1&amp;c=2</string>"));
        // After a successful save the folder is shown on the desktop and no dialog appears; the
        // variant that gets its folder from the scene reports success with a dialog instead.
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QVERIFY(dialogs.headings.isEmpty());
    }

    // The scene's "Save all" goes through the task view to the main controller
    // and covers every selected task; stored names stay inside the folder.
    void saveAllCoversEverySelectedTask()
    {
        // An absolute link is the second way out of the folder; just its last part,
        // "absolute.txt", may be used as the name.
        QVERIFY(exec(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values "
                                    "('ATT-ABS', 'A2', '/etc/absolute.txt', 'FILE', ?)"),
                     {QByteArray("absolute").toBase64()}));
        FakeFileChooser chooser;
        OpenedUrls desktop;
        QTemporaryDir out;
        const QString folder = out.filePath(QStringLiteral("inner"));
        QVERIFY(QDir().mkpath(folder));
        chooser.paths << folder;
        m_app.select({QStringLiteral("A2"), QStringLiteral("A1")});

        m_app.taskView()->saveAllAttachments();
        QCOMPARE(chooser.captions, QStringList{"Save Attachments to"});
        QCOMPARE(fileContent(folder + QStringLiteral("/evil.txt")), QByteArray("evil"));
        QCOMPARE(fileContent(folder + QStringLiteral("/absolute.txt")), QByteArray("absolute"));
        // A1 and A2 together hold two links and two files, so two link files plus evil.txt and
        // absolute.txt make four. The outer folder must still contain nothing but "inner".
        QCOMPARE(QDir(folder).entryList({QStringLiteral("URL_*.webloc")}, QDir::Files).size(), 2);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 4);
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inner"});
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
    }

    void failedSaveIsReported()
    {
        FakeFileChooser chooser;
        HeadingDialogPresenter dialogs;
        OpenedUrls desktop;
        // The folder is never created, so writing into it has to fail.
        chooser.paths << m_files.filePath(QStringLiteral("no such folder"));
        m_app.select({QStringLiteral("A1")});
        m_app.controller->saveAttachmentsForSelection();
        QCOMPARE(dialogs.askedTitles, QStringList{"Save attachments"});
        QCOMPARE(dialogs.headings, QStringList{"Error saving attachments"});
    }

    // A3 has no attachments, so the command ends before the chooser. With a folder from the scene
    // the same selection is reported as saved.
    void nothingToSaveAsksNothing()
    {
        FakeFileChooser chooser;
        m_app.select({QStringLiteral("A3")});
        m_app.controller->saveAttachmentsForSelection();
        QVERIFY(chooser.captions.isEmpty());
    }

    void saveWithTheSceneFolder_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("folderExists");
        QTest::addColumn<QString>("heading");
        QTest::newRow("saved") << QStringList{"A1", "A2"} << true << "Attachments saved";
        QTest::newRow("folder missing") << QStringList{"A1"} << false << "Error saving attachments";
        // No attachment at all is no failure.
        QTest::newRow("nothing to save") << QStringList{"A3"} << true << "Attachments saved";
    }

    // Here the folder is already chosen, so every outcome is reported. The title is the same for
    // success and failure, and the heading alone tells them apart.
    void saveWithTheSceneFolder()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, folderExists);
        QFETCH(QString, heading);
        HeadingDialogPresenter dialogs;
        QTemporaryDir out;
        const QString folder = folderExists ? out.path() : out.filePath(QStringLiteral("missing"));
        m_app.select(selection);
        m_app.controller->_saveAttachmentsForSelectionWithPath(QStringLiteral("file://") + folder);
        QCOMPARE(dialogs.askedTitles, QStringList{"Save attachments"});
        QCOMPARE(dialogs.headings, QStringList{heading});
    }

    void openingAnAttachment_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("openedScheme");
        QTest::addColumn<bool>("temporaryCopy");
        QTest::newRow("web link") << "ATT-WEB" << "https" << false;
        // The scheme test is case-sensitive: this link goes through a copy.
        QTest::newRow("capital scheme") << "ATT-CAPS" << "file" << true;
        QTest::newRow("stored file") << "ATT-EVIL" << "file" << true;
    }

    void openingAnAttachment()
    {
        QFETCH(QString, uid);
        QFETCH(QString, openedScheme);
        QFETCH(bool, temporaryCopy);
        OpenedUrls desktop;
        // The controller keeps its list of temporary copies for the whole run, so the test
        // compares growth, by one or by none, and looks at the last entry.
        const int temporaryBefore = m_app.controller->temporaryAttachmentFiles().size();
        m_app.taskView()->openExternalViewerForAttachment(uid);
        QCOMPARE(desktop.urls.size(), 1);
        QCOMPARE(desktop.urls.constFirst().scheme(), openedScheme);
        const QStringList temporary = m_app.controller->temporaryAttachmentFiles();
        QCOMPARE(temporary.size(), temporaryBefore + (temporaryCopy ? 1 : 0));
        if (temporaryCopy) {
            // What the desktop gets is the copy's own file url, and the copy must still exist when
            // the viewer reads it.
            QCOMPARE(desktop.urls.constFirst(), QUrl::fromLocalFile(temporary.constLast()));
            QVERIFY(QFile::exists(temporary.constLast()));
        }
        if (uid == QLatin1String("ATT-EVIL"))
            QCOMPARE(fileContent(temporary.constLast()), QByteArray("evil"));
    }

private:
    // Started once in initTestCase() and used by all tests, so state that init() does not reset,
    // such as the temporary copies, carries over.
    RunningController m_app;
    // Holds the files the tests attach; the folder is removed together with the test object.
    QTemporaryDir m_files;
};

QUORVANE_TEST_MAIN(TestAttachmentCommands)
#include "tst_attachmentcommands.moc"
