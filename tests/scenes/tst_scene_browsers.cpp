/*
 * Drives the file picker and the template browser inside the real main window scene and checks the
 * outcome in the database and on disk. The cases open a pop-over through the helpers at the end of
 * the class, send clicks, keys or direct QML calls, and then compare item properties, signals and
 * rows. One scene, one database and one folder tree serve the whole run, and Qt Test runs the
 * slots in declaration order. That order matters: createMakesTheProject needs the user templates
 * that templateBrowserLists copies.
 */
#include "actionmodel.h"
#include "filebrowserhandler.h"
#include "preferencestore.h"
#include "scenefixture.h"
#include "startupvalues.h"
#include "templatemodel.h"
#include "testdatabase.h"
#include "testenvironment.h"
#include "xadbhelper.h"

#include <QDir>
#include <QPointer>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Searches depth first, the item itself before its children, and returns the first match. It
// follows visual children because findChild follows QObject parents and can miss the rows a list
// view creates. A null start gives null, so a failed lookup can be passed straight on.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// QVERIFY leaves just this helper when it fails: the test is marked as failed, but the caller
// carries on.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Gives -1 when the query yields no row, which keeps a failed query apart from an empty table. A
// null deleted_flag counts as not deleted.
int projectCount()
{
    QSqlQuery query(TestDatabase::master());
    query.exec(QStringLiteral("select count(*) from aiprojects where deleted_flag = 0 or deleted_flag is null"));
    return query.next() ? query.value(0).toInt() : -1;
}
} // namespace

class TestSceneBrowsers : public QObject
{
    Q_OBJECT

private slots:
    // The database, program directory and globals handler are set up before the scene, whose QML
    // may use them as it loads. If a check here fails, Qt Test skips the test functions
    // altogether.
    void initTestCase()
    {
        QVERIFY(TestDatabase::openFreshMaster(QString::fromLatin1(TestDatabase::SQLite)));
        setApplicationDirectory(QStringLiteral(QUORVANE_PROGRAM_DIR));
        setGlobalsHandler(&m_globals);
        m_scene = std::make_unique<MainWindowScene>(&m_taskView, &m_controller, &m_globals);
        QVERIFY(m_scene->root);
        m_scene->root->show();
        // Clicks, key presses and slide animations in the cases need a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_scene->root));

        // A tree with a sub-folder, an empty folder and names with a blank
        // and "#".
        QVERIFY(m_tree.isValid());
        // The top folder ends up with four entries, two files and two folders, and "sub dir" with
        // one. The picker cases wait for exactly these counts, so a new entry here changes them as
        // well.
        writeFile(m_tree.filePath(QStringLiteral("a #1.pdf")), "PDF BODY");
        writeFile(m_tree.filePath(QStringLiteral("other.txt")), "other");
        writeFile(m_tree.filePath(QStringLiteral("sub dir/inner.txt")), "inner");
        QVERIFY(QDir(m_tree.path()).mkdir(QStringLiteral("empty")));
    }
    // Runs after each test function and each data row. The warning list is not emptied in between,
    // so one warning also fails the cases that follow; the first failure is the one that tells
    // where it arose.
    void cleanup()
    {
        QVERIFY2(m_scene->warnings.isEmpty(), qPrintable(m_scene->warnings.join(QLatin1Char('\n'))));
    }

    // The rows fix a plain text conversion. A drive path loses all three slashes and a Unix path
    // keeps the last one, "%25" is not decoded, and text that is no file URL comes back unchanged.
    // Parsing the text with QUrl instead would take "#1.pdf" for a fragment and cut it off the
    // path.
    void browserUrlsBecomePaths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::newRow("drive") << QStringLiteral("file:///C:/Data/Report.pdf") << QStringLiteral("C:/Data/Report.pdf");
        QTest::newRow("unix") << QStringLiteral("file:///home/me/a.pdf") << QStringLiteral("/home/me/a.pdf");
        QTest::newRow("hash and blank kept") << QStringLiteral("file:///tmp/a #1.pdf") << QStringLiteral("/tmp/a #1.pdf");
        QTest::newRow("percent kept") << QStringLiteral("file:///tmp/100%25.txt") << QStringLiteral("/tmp/100%25.txt");
        QTest::newRow("web link") << QStringLiteral("https://example.org/x") << QStringLiteral("https://example.org/x");
    }
    void browserUrlsBecomePaths()
    {
        QFETCH(QString, text);
        QFETCH(QString, path);
        QCOMPARE(FileBrowserHandler::localPathFromBrowserUrl(text), path);
    }

    // The part after the last slash or backslash is what counts. If that part is empty, "." or
    // "..", the result is an empty name, so callers must be ready for one. A colon turns into an
    // underscore: "C:evil.txt" becomes "C_evil.txt" and can no longer be read as a path on a
    // drive.
    void attachmentNamesStayPlain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        QTest::newRow("parent steps") << QStringLiteral("../../evil.txt") << QStringLiteral("evil.txt");
        QTest::newRow("backslashes") << QStringLiteral("..\\..\\evil.txt") << QStringLiteral("evil.txt");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("passwd");
        QTest::newRow("dot dot") << QStringLiteral("..") << QString();
        QTest::newRow("dot") << QStringLiteral("a/.") << QString();
        QTest::newRow("drive") << QStringLiteral("C:evil.txt") << QStringLiteral("C_evil.txt");
        QTest::newRow("folder only") << QStringLiteral("dir/") << QString();
        QTest::newRow("plain") << QStringLiteral("a #1.pdf") << QStringLiteral("a #1.pdf");
    }
    void attachmentNamesStayPlain()
    {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        QCOMPARE(FileBrowserHandler::plainFileName(name), plain);
    }

    // The picker holds two lists that take turns: the one for the folder being entered slides in
    // while the other slides out. The test goes down and up by call and key, then on to the empty
    // folder, and finally cancels.
    void fileBrowserWalksFolders()
    {
        QQuickItem *picker = openFilePicker(QStringLiteral("ADDFILEPICKER"), QStringLiteral("TASK-WALK"));
        QVERIFY(m_scene->item(QStringLiteral("inactiveUIOverlay_"))->isVisible());
        QQuickItem *view1 = findItem(picker, QStringLiteral("view1"));
        QQuickItem *view2 = findItem(picker, QStringLiteral("view2"));
        QTRY_COMPARE(view1->property("count").toInt(), 4);

        // Into the sub-folder: the second list slides in from the right.
        QQuickItem *subFolder = findItem(picker, QStringLiteral("entry:sub dir"));
        QVERIFY(subFolder);
        QVERIFY(QMetaObject::invokeMethod(subFolder, "launch"));
        // Waiting comparisons are used because the folder's content and the slide's end position
        // arrive after the call has returned.
        QTRY_COMPARE(view2->property("count").toInt(), 1);
        // Focus has to move along with the lists, or the key presses below would go to the one
        // that has left.
        QVERIFY(view2->hasActiveFocus());
        QTRY_COMPARE(view2->x(), 0.0);
        // Minus the picker's full width puts the first list just outside the left edge.
        QTRY_COMPARE(view1->x(), -picker->width());
        QVERIFY(findItem(picker, QStringLiteral("pathLabel"))->property("text").toString().endsWith(QStringLiteral("/sub dir")));

        // Left goes back up; the first list comes in from the left.
        QTest::keyClick(m_scene->root, Qt::Key_Left);
        QTRY_COMPARE(view1->property("count").toInt(), 4);
        QTRY_COMPARE(view1->x(), 0.0);

        // Arrow keys walk to the empty folder and Return opens it; there
        // Return does nothing.
        QTest::keyClick(m_scene->root, Qt::Key_Up);
        // The row order is not assumed: Down is pressed until "empty" is current, at most four
        // times for the four entries. The comparison after the loop fails if it was never reached.
        for (int i = 0; i < 4 && QQmlProperty::read(view1, QStringLiteral("currentItem.objectName")) != QStringLiteral("entry:empty"); ++i)
            QTest::keyClick(m_scene->root, Qt::Key_Down);
        QCOMPARE(QQmlProperty::read(view1, QStringLiteral("currentItem.objectName")).toString(), QStringLiteral("entry:empty"));
        QTest::keyClick(m_scene->root, Qt::Key_Return);
        QTRY_VERIFY(findItem(picker, QStringLiteral("pathLabel"))->property("text").toString().endsWith(QStringLiteral("/empty")));
        // An empty folder has no current entry to launch, so the picker must still be open after
        // this.
        QTest::keyClick(m_scene->root, Qt::Key_Return);
        QVERIFY(picker->property("shown").toBool());

        // Cancel closes without a signal and keeps the start folder.
        QSignalSpy selected(picker, SIGNAL(fileSelected(QString)));
        QQuickItem *cancel = findItem(picker, QStringLiteral("cancelButton"));
        // mouseClick takes window coordinates, so the button's centre is mapped from its own
        // coordinates first.
        QTest::mouseClick(m_scene->root, Qt::LeftButton, {},
                          cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
        QTRY_VERIFY(!picker->property("shown").toBool());
        QCOMPARE(selected.count(), 0);
        QVERIFY(!m_scene->item(QStringLiteral("inactiveUIOverlay_"))->isVisible());
        // Comparing with 0 also catches a failed query, for which the helper returns -1.
        QCOMPARE(attachmentRows(QStringLiteral("TASK-WALK")), 0);
    }

    void pickedFileBecomesAnAttachment()
    {
        // Attachments go only to tasks that exist and may be changed.
        QSqlQuery task(TestDatabase::master());
        QVERIFY(task.exec(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name) "
                                         "values ('TASK-ADD', 'GLOBAL INBOX', 'Task')")));
        QQuickItem *picker = openFilePicker(QStringLiteral("ADDFILEPICKER"), QStringLiteral("TASK-ADD"));
        // The row has to exist before it can be looked up by name and launched.
        QTRY_COMPARE(findItem(picker, QStringLiteral("view1"))->property("count").toInt(), 4);
        // The signal is named as a string because it is looked up on the QML item at run time;
        // there is no C++ member to point to.
        QSignalSpy selected(picker, SIGNAL(fileSelected(QString)));
        QVERIFY(QMetaObject::invokeMethod(findItem(picker, QStringLiteral("entry:a #1.pdf")), "launch"));
        const QString link = QStringLiteral("file://") + m_tree.filePath(QStringLiteral("a #1.pdf"));
        // value(0) on an empty spy gives an empty list, so a missing signal shows up as a failed
        // comparison and not as an out-of-range access.
        QCOMPARE(selected.value(0).value(0).toString(), link);
        // Stored as a proper file URL of the same file.
        const QString storedLink = QUrl::fromLocalFile(m_tree.filePath(QStringLiteral("a #1.pdf"))).toString(QUrl::FullyEncoded);
        QTRY_VERIFY(!picker->property("shown").toBool());

        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.exec(QStringLiteral("select link, att_type, attachment from aiattachments where itemuid = 'TASK-ADD'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), storedLink);
        QCOMPARE(query.value(1).toString(), QStringLiteral("FILE"));
        // The content is stored as Base64 text and must decode to the bytes initTestCase wrote.
        QCOMPARE(QByteArray::fromBase64(query.value(2).toByteArray()), QByteArray("PDF BODY"));
        // One pick must leave exactly one row.
        QVERIFY(!query.next());
        // The next opening starts in the folder of the picked file.
        QCOMPARE(QUrl(picker->property("folder").toString()).toLocalFile(), m_tree.path());
    }

    void saveToFolderHandsOverThePlainFolder()
    {
        QQuickItem *picker = openFilePicker(QStringLiteral("SAVETOFOLDERPICKER"), QString());
        QTRY_COMPARE(findItem(picker, QStringLiteral("view1"))->property("count").toInt(), 4);
        QVERIFY(QMetaObject::invokeMethod(findItem(picker, QStringLiteral("entry:sub dir")), "launch"));
        QTRY_COMPARE(findItem(picker, QStringLiteral("view2"))->property("count").toInt(), 1);
        QSignalSpy saved(picker, SIGNAL(saveToFolderSelected(QString)));
        QQuickItem *saveTo = findItem(picker, QStringLiteral("saveToButton"));
        QVERIFY(saveTo->isVisible());
        QTest::mouseClick(m_scene->root, Qt::LeftButton, {},
                          saveTo->mapToScene(QPointF(saveTo->width() / 2, saveTo->height() / 2)).toPoint());
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), QStringLiteral("file://") + m_tree.filePath(QStringLiteral("sub dir")));
        QVERIFY(!picker->property("shown").toBool());
    }

    // The stored link climbs two levels, and the target lies two levels below the temporary
    // folder. Followed literally, "inner/target/../../evil.txt" would end up as "evil.txt" at the
    // top of that folder, where the test can see it.
    void savedAttachmentsStayInTheFolder()
    {
        QTemporaryDir out;
        const QString folder = out.filePath(QStringLiteral("inner/target"));
        QVERIFY(QDir().mkpath(folder));
        QSqlQuery query(TestDatabase::master());
        QVERIFY(query.prepare(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) "
                                             "values (?, 'TASK-SAVE', ?, 'FILE', ?)")));
        // The values fill the placeholders in order: uid, link, attachment.
        query.addBindValue(QStringLiteral("ATT-1"));
        query.addBindValue(QStringLiteral("../../evil.txt"));
        query.addBindValue(QByteArray("evil").toBase64());
        QVERIFY(query.exec());

        ActionModel model(TestDatabase::master(), QString(), 0, QString(), QDateTime(), QDateTime(), 7, 0, 1, QString(),
                          QString(), 0, 0, 0, 0, 0, 0, 0, false);
        QVERIFY(FileBrowserHandler::saveAttachments(&model, {QStringLiteral("TASK-SAVE")}, QStringLiteral("file://") + folder));
        QFile written(folder + QStringLiteral("/evil.txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("evil"));
        // Both levels above the target are checked, since a name cut down by just one step would
        // land in "inner".
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("evil.txt"))));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("inner/evil.txt"))));
        // A second save takes the next free name.
        QVERIFY(FileBrowserHandler::saveAttachments(&model, {QStringLiteral("TASK-SAVE")}, QStringLiteral("file://") + folder));
        QVERIFY(QFile::exists(folder + QStringLiteral("/evil (0).txt")));
        // A task without attachments has nothing that could fail.
        QVERIFY(FileBrowserHandler::saveAttachments(&model, {QStringLiteral("TASK-NONE")}, QStringLiteral("file://") + folder));
        // A folder that is not there is a failure.
        QVERIFY(!FileBrowserHandler::saveAttachments(&model, {QStringLiteral("TASK-SAVE")},
                                                     QStringLiteral("file://") + folder + QStringLiteral("/missing")));
    }

    void templateBrowserLists()
    {
        // A French interface has no catalogue of its own: the English one serves.
        PreferenceStore::setValue(QStringLiteral("appLanguage"), 1);
        // Built while the language preference is 1, before it changes to 3, so that it can serve
        // as the yardstick for the browser's list. The preference is not set back, so later cases
        // run with 3.
        TemplateModel english;
        PreferenceStore::setValue(QStringLiteral("appLanguage"), 3);
        const QString folder = XADBHelper::getUDFTemplatePath();
        // A folder whose name ends in ".qvt" and a text file sit beside the two real templates.
        // Neither may be listed, hence the count of 2 further down.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub.qvt")));
        // "b plan.qvt" is copied before "a.qvt", so the expected order of names comes from sorting
        // and not from the order of creation.
        QVERIFY(QFile::copy(QStringLiteral(":/QMLUI/Templates/en/Projects/Moving_2013-08-26_13-56-19.qvt"), folder + QStringLiteral("/b plan.qvt")));
        QVERIFY(QFile::copy(QStringLiteral(":/QMLUI/Templates/en/Projects/OutOfOffice_2013-08-26_13-40-58.qvt"), folder + QStringLiteral("/a.qvt")));
        writeFile(folder + QStringLiteral("/notes.txt"), "not a template");

        QQuickItem *browser = openTemplateBrowser();
        QQuickItem *included = findItem(browser, QStringLiteral("includedTemplatesListView"));
        QVERIFY(english.rowCount() > 0);
        QTRY_COMPARE(included->property("count").toInt(), english.rowCount());
        QCOMPARE(included->property("currentIndex").toInt(), 0);
        // The title on the current row must equal what the model returns for role 257 in its first
        // row.
        QCOMPARE(QQmlProperty::read(included, QStringLiteral("currentItem.title")).toString(),
                 english.data(english.index(0, 0), 257).toString());

        clickItem(findItem(browser, QStringLiteral("templateButtonUserDefined")));
        QQuickItem *udf = findItem(browser, QStringLiteral("udfTemplatesListView"));
        QTRY_COMPARE(udf->property("count").toInt(), 2);
        QStringList names;
        for (int row = 0; row < 2; ++row) {
            // Making a row current gives access to its item through currentItem, from which the
            // file name is read.
            udf->setProperty("currentIndex", row);
            names << QQmlProperty::read(udf, QStringLiteral("currentItem.fileName")).toString();
        }
        QCOMPARE(names, QStringList({QStringLiteral("a.qvt"), QStringLiteral("b plan.qvt")}));
        // A click on a row makes it the current one.
        auto *second = QQmlProperty::read(udf, QStringLiteral("currentItem")).value<QQuickItem *>();
        // The loop left row 1 current, and its item was just fetched. Going back to row 0 first
        // gives the click something to change.
        udf->setProperty("currentIndex", 0);
        clickItem(second);
        QTRY_COMPARE(udf->property("currentIndex").toInt(), 1);

        // Tab widths: a third each for the outer tabs, the rest in the middle.
        QCOMPARE(findItem(browser, QStringLiteral("templateButtonIncluded"))->width(), 106.0);
        QCOMPARE(findItem(browser, QStringLiteral("templateButtonUserDefined"))->width(), 108.0);
        QCOMPARE(browser->height(), 640.0);
        closeTemplateBrowser(browser);
    }

    void userFolderUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("drive") << QStringLiteral("C:/Users/Me/Templates") << QStringLiteral("file:///C:/Users/Me/Templates");
        QTest::newRow("unix") << QStringLiteral("/home/me/Templates") << QStringLiteral("file:///home/me/Templates");
        QTest::newRow("none") << QString() << QString();
    }
    void userFolderUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        QQuickItem *browser = openTemplateBrowser();
        QVariant result;
        // A QML function with untyped parameters takes and returns QVariant, so both argument
        // macros have to name that type.
        QVERIFY(QMetaObject::invokeMethod(browser, "fileUrl_", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, path)));
        QCOMPARE(result.toString(), url);
        closeTemplateBrowser(browser);
    }

    // A percent sign starts an escape sequence in a URL. Finding the one template shows that a
    // folder name with a blank and a percent sign gets through to the list intact.
    void userFolderWithBlankAndPercent()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("My Templates 100%"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QStringLiteral(":/QMLUI/Templates/en/Projects/Moving_2013-08-26_13-56-19.qvt"), folder + QStringLiteral("/x.qvt")));
        QQuickItem *browser = openTemplateBrowser();
        browser->setProperty("userDefinedTemplatesFolder", folder);
        QTRY_COMPARE(findItem(browser, QStringLiteral("udfTemplatesListView"))->property("count").toInt(), 1);
        closeTemplateBrowser(browser);
    }

    // Creates from each of the three tabs in turn. Success is seen as a growing project count,
    // without fixing how many projects a template brings along.
    void createMakesTheProject()
    {
        QQuickItem *browser = openTemplateBrowser();
        QQuickItem *udf = findItem(browser, QStringLiteral("udfTemplatesListView"));
        clickItem(findItem(browser, QStringLiteral("templateButtonUserDefined")));
        // The two files come from templateBrowserLists, so this case does not pass when run by
        // itself.
        QTRY_COMPARE(udf->property("count").toInt(), 2);
        // Row 1 is "b plan.qvt", as the list is sorted by name.
        udf->setProperty("currentIndex", 1);
        const int before = projectCount();
        clickItem(findItem(browser, QStringLiteral("createButton")));
        // The recorder is shared by the whole run, so the one-entry list also shows that no
        // earlier case imported a file.
        QCOMPARE(m_taskView.importedFiles, QStringList(XADBHelper::getUDFTemplatePath() + QStringLiteral("/b plan.qvt")));
        QVERIFY(!browser->isVisible());
        QVERIFY(!m_scene->item(QStringLiteral("inactiveUIOverlay_"))->isVisible());
        // Checked without waiting: the import has to be finished by the time the click returns.
        QVERIFY(projectCount() > before);

        // The included tab creates from the catalogue's template.
        browser = openTemplateBrowser();
        clickItem(findItem(browser, QStringLiteral("templateButtonIncluded")));
        const int afterFile = projectCount();
        clickItem(findItem(browser, QStringLiteral("createButton")));
        QVERIFY(projectCount() > afterFile);

        // Nothing to create on the online tab: the browser stays.
        browser = openTemplateBrowser();
        clickItem(findItem(browser, QStringLiteral("templateButtonOnline")));
        const int afterIncluded = projectCount();
        clickItem(findItem(browser, QStringLiteral("createButton")));
        QVERIFY(browser->isVisible());
        QCOMPARE(projectCount(), afterIncluded);
        closeTemplateBrowser(browser);
    }

    // QPointer turns null once its object is destroyed. Opening the browser a second time must
    // replace the template model and free the old one; the wait lets the event loop run, which a
    // deferred deletion needs. The last close uses the pointer from the first opening and so
    // relies on the browser item being reused.
    void previousTemplateListIsReleased()
    {
        QQuickItem *browser = openTemplateBrowser();
        QPointer<QObject> first = browser->property("templateModel").value<QObject *>();
        QVERIFY(first);
        closeTemplateBrowser(browser);
        openTemplateBrowser();
        QTRY_VERIFY(!first);
        closeTemplateBrowser(browser);
    }

private:
    // Returns null if the scene has no picker after loading. Mode, task and folder are set before
    // show(), so that the picker opens with the values of this call and not those of an earlier
    // one.
    QQuickItem *openFilePicker(const QString &mode, const QString &uid)
    {
        QMetaObject::invokeMethod(m_scene->root, "loadFilePicker");
        QQuickItem *picker = m_scene->item(QStringLiteral("applicationFilePicker_"));
        if (!picker)
            return nullptr;
        picker->setProperty("operationMode", mode);
        picker->setProperty("itemUID", uid);
        picker->setProperty("folder", QUrl::fromLocalFile(m_tree.path()).toString());
        QMetaObject::invokeMethod(picker, "show");
        return picker;
    }

    QQuickItem *openTemplateBrowser()
    {
        // Goes through the native handler, the same object that RecordingTaskView passes imports
        // to, and then looks the browser up in the scene.
        m_taskView.templates.openTemplateBrowser(m_scene->root);
        return m_scene->item(QStringLiteral("applicationTemplatePicker_"));
    }

    void closeTemplateBrowser(QQuickItem *browser)
    {
        clickItem(findItem(browser, QStringLiteral("cancelButton")));
        QVERIFY(!browser->isVisible());
    }

    // The item must exist and be visible where its centre lies: the event goes to the window,
    // which delivers it to whatever is at that point.
    void clickItem(QQuickItem *item)
    {
        QTest::mouseClick(m_scene->root, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    static int attachmentRows(const QString &uid)
    {
        QSqlQuery query(TestDatabase::master());
        query.prepare(QStringLiteral("select count(*) from aiattachments where itemuid = ?"));
        query.addBindValue(uid);
        return query.exec() && query.next() ? query.value(0).toInt() : -1;
    }

    XAGlobalsHandler m_globals;
    RecordingTaskView m_taskView;
    MainWindowQMLIntegrated m_controller;
    // Declared after the three objects its QML context points to, and therefore destroyed before
    // them.
    std::unique_ptr<MainWindowScene> m_scene;
    QTemporaryDir m_tree;
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included here,
// after the class definition.
QUORVANE_TEST_MAIN(TestSceneBrowsers)
#include "tst_scene_browsers.moc"
