/*
 * Follows task attachments from a link or a received row into the database and out again to files
 * in a folder. The tests open a fresh database with one project and one owner task, put an
 * attachment in through the model or straight into the table, and then compare the rows, the
 * change log and the files on disk. The temporary folder is shared by all tests of the class, so
 * those that save files make subfolders of their own to keep leftovers of other rows out of the
 * results. Settings are cleared before each test and the database is closed after it.
 */
#include "testenvironment.h"
#include "writesfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

using namespace TaskFixture;
using namespace WritesFixture;

namespace {
// The task that the attachments belong to; openWithOwner() has to store it before one is added.
const QString Owner = QStringLiteral("T-OWNER");

// True only if all bytes were taken. Empty content counts as success, 0 of 0 bytes, and leaves an
// empty file. The file is closed on return, so a caller can read it straight away.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened gives a marker text instead of an empty array, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Stops at the first step that fails. The project is stored before the task that is filed under
// it.
bool openWithOwner(const QString &backend)
{
    return TestDatabase::openFreshMaster(backend)
        && insertProject(TestDatabase::master(), QStringLiteral("P-A"), QStringLiteral("A"))
        && insertTask(TestDatabase::master(), plainTask(Owner, QStringLiteral("P-A")));
}

// An attachment row as the sync back end stores one received from a peer.
bool insertReceivedAttachment(const QString &uid, const QString &type, const QString &link, const QByteArray &content)
{
    // Goes past the model, so no log entry is made and the change log in a test holds just what
    // the model wrote. The content is stored as base64 text.
    return exec(TestDatabase::master(),
                QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, attachment) values (?, ?, ?, ?, ?)"),
                {uid, Owner, link, type, content.toBase64()});
}

// Adding returns no uid, only whether it worked, so the tests look it up here. Gives the oldest
// attachment of the owner, or an empty string if there is none.
QString attachmentUID()
{
    return column(QStringLiteral("select uid from aiattachments where itemuid=? order by id"), {Owner}).value(0);
}
} // namespace

class TestTaskAttachments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileWithABlankRoundTrips_data();
    void fileWithABlankRoundTrips();
    void filesThatCannotBeStoredAreRefused_data();
    void filesThatCannotBeStoredAreRefused();
    void linksFromImportsAreNotRead_data();
    void linksFromImportsAreNotRead();
    void savedNamesStayInsideTheFolder_data();
    void savedNamesStayInsideTheFolder();
    void weblocIsValidXml_data();
    void weblocIsValidXml();
    void removingDeletesAndLogs_data();
    void removingDeletesAndLogs();
    void temporaryCopiesGoToAPrivateFolder();
    void attachmentAndItsLogCommitTogether_data();
    void attachmentAndItsLogCommitTogether();

private:
    // Lives as long as the test object and is deleted with its content at the end, not after each
    // test or data row.
    QTemporaryDir m_files;
};

void TestTaskAttachments::init()
{
    // Starts from empty settings, so that nothing an earlier test or run has left there can change
    // how the model behaves.
    QSettings().clear();
}

void TestTaskAttachments::cleanup()
{
    TestDatabase::closeMaster();
}

// Both rows name the same file, once with the blank as it is and once as "my%20report.txt".
void TestTaskAttachments::fileWithABlankRoundTrips_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("encodedLink");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        QTest::addRow("%s: plain link", backend) << QString::fromLatin1(backend) << false;
        QTest::addRow("%s: percent-encoded link", backend) << QString::fromLatin1(backend) << true;
    }
}

void TestTaskAttachments::fileWithABlankRoundTrips()
{
    QFETCH(QString, backend);
    QFETCH(bool, encodedLink);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    const QString source = m_files.filePath(QStringLiteral("my report.txt"));
    QByteArray content("Report \xc3\xa4 with a NUL ");
    // The NUL is appended by itself because a QByteArray built from a C string ends at the first
    // NUL. With it and the two UTF-8 bytes of the umlaut, the content would come back changed if
    // it were handled as plain text on the way.
    content.append('\0').append("and more");
    QVERIFY(writeFile(source, content));
    const QString link = encodedLink ? QUrl::fromLocalFile(source).toString(QUrl::FullyEncoded)
                                     : QStringLiteral("file://") + source;
    const auto model = projectView(QStringLiteral("P-A"));

    QVERIFY(model->addAttachmentToUID(link, Owner));

    const QString uid = attachmentUID();
    // The link is stored just as it was given, with its blank or its %20; decoding it is left to
    // the reading of the file.
    QCOMPARE(stored(QStringLiteral("aiattachments"), uid, QStringLiteral("link")), link);
    QCOMPARE(stored(QStringLiteral("aiattachments"), uid, QStringLiteral("att_type")), QStringLiteral("FILE"));
    QCOMPARE(SyncRows::changeLog(), QStringList{"INSERT aiattachments " + uid});

    // One folder for each backend and kind of link. A file left by another row would shift the
    // numbers expected below.
    const QString folder = m_files.filePath(QStringLiteral("out-") + backend + QString::number(encodedLink));
    QVERIFY(QDir().mkpath(folder));
    // Saves the same attachment three times into one folder. The first file takes the plain name;
    // the next ones must not overwrite it and get (0) and then (1) before the extension.
    const QString first = model->saveAttachmentToFolderForUID(uid, folder, false);
    const QString second = model->saveAttachmentToFolderForUID(uid, folder, false);
    const QString third = model->saveAttachmentToFolderForUID(uid, folder, false);
    QCOMPARE(first, folder + QStringLiteral("/my report.txt"));
    QCOMPARE(second, folder + QStringLiteral("/my report (0).txt"));
    QCOMPARE(third, folder + QStringLiteral("/my report (1).txt"));
    QCOMPARE(readFile(first), content);
    QCOMPARE(readFile(third), content);
}

void TestTaskAttachments::filesThatCannotBeStoredAreRefused_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("kind");
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        for (const char *kind : {"empty", "over the limit", "missing", "folder"})
            QTest::addRow("%s: %s", backend, kind) << QString::fromLatin1(backend) << QString::fromLatin1(kind);
    }
}

// Tries to attach something that has no storable content. The kind "missing" has no branch below:
// its path is simply never created.
void TestTaskAttachments::filesThatCannotBeStoredAreRefused()
{
    QFETCH(QString, backend);
    QFETCH(QString, kind);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    // Both backends use the same path. That does no harm: opening for writing empties an old file,
    // and mkpath also succeeds when the folder is already there.
    QString path = m_files.filePath(QStringLiteral("refused-") + kind);
    if (kind == QLatin1String("empty")) {
        QVERIFY(writeFile(path, QByteArray()));
    } else if (kind == QLatin1String("over the limit")) {
        // Sparse: the size is there, the disk blocks are not.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte more than the limit, the smallest size that is over it.
        QVERIFY(file.resize(ActionModel::MaxAttachmentBytes + 1));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    }
    const auto model = projectView(QStringLiteral("P-A"));

    QVERIFY(!model->addAttachmentToUID(QUrl::fromLocalFile(path).toString(), Owner));

    // A refused file leaves neither a row nor a log entry, so there is nothing for sync to pass
    // on.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiattachments")), 0);
    QCOMPARE(SyncRows::changeLog(), QStringList());
}

void TestTaskAttachments::linksFromImportsAreNotRead_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskAttachments::linksFromImportsAreNotRead()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    const QString secret = m_files.filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeFile(secret, "private"));
    const auto model = projectView(QStringLiteral("P-A"));

    // Passing true makes the difference: the file exists and can be read, yet its link is kept as
    // a plain URL and its content stays out of the database.
    QVERIFY(model->addAttachmentToUID(QUrl::fromLocalFile(secret).toString(), Owner, true));
    // The apostrophe would end a quoted SQL text early, so the link must reach the database as a
    // value for it to come back whole.
    QVERIFY(model->addAttachmentToUID(QStringLiteral("https://example.org/it's"), Owner));

    QCOMPARE(column(QStringLiteral("select att_type from aiattachments order by id")), QStringList({"URL", "URL"}));
    // Neither the file link nor the web link may have content stored with it.
    QCOMPARE(countRows(QStringLiteral("select count(*) from aiattachments where attachment is not null")), 0);
    QCOMPARE(column(QStringLiteral("select link from aiattachments order by id")).last(),
             QStringLiteral("https://example.org/it's"));
}

// Links as a peer might send them, with the file name expected in the folder. Of a path with
// slashes or backslashes only the last part may remain: "../../climbed.txt" becomes "climbed.txt".
void TestTaskAttachments::savedNamesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expectedName"); // a leading "~" matches the start only
    for (const char *backend : {TestDatabase::SQLite, TestDatabase::PostgreSQL}) {
        const QString name = QString::fromLatin1(backend);
        QTest::addRow("%s: climbing link", backend) << name << "FILE" << "file:///../../x" << "x";
        QTest::addRow("%s: climbing link with backslashes", backend)
            << name << "FILE" << "file:///..\\..\\evil.txt" << "evil.txt";
        QTest::addRow("%s: climbing name", backend) << name << "FILE" << "../../climbed.txt" << "climbed.txt";
        QTest::addRow("%s: absolute name", backend) << name << "FILE" << "/etc/absolute.txt" << "absolute.txt";
        QTest::addRow("%s: absolute backslash name", backend) << name << "FILE" << "\\\\server\\share\\unc.txt" << "unc.txt";
        // The last part here is "..", which cannot name a file, so a made-up name starting with
        // AI_ is expected instead.
        QTest::addRow("%s: link ending in a parent folder", backend) << name << "FILE" << "file:///tmp/.." << "~AI_";
        QTest::addRow("%s: two dots", backend) << name << "FILE" << "file:///home/u/archive.tar.gz" << "archive.tar.gz";
        QTest::addRow("%s: no dot", backend) << name << "FILE" << "file:///home/u/README" << "README";
        QTest::addRow("%s: drive path", backend) << name << "FILE" << "file:///C:/Users/u/notes.txt" << "notes.txt";
        QTest::addRow("%s: picture memo", backend) << name << "PictureMemo" << "memo" << "~Picture_";
        QTest::addRow("%s: voice memo", backend) << name << "VoiceMemo" << "memo" << "~Voice_";
        // For a kind other than FILE the link plays no part in the name: "../../y" must not turn
        // up as "y".
        QTest::addRow("%s: other kind", backend) << name << "Sketch" << "../../y" << "~AI_";
    }
}

void TestTaskAttachments::savedNamesStayInsideTheFolder()
{
    QFETCH(QString, backend);
    QFETCH(QString, type);
    QFETCH(QString, link);
    QFETCH(QString, expectedName);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    QVERIFY(insertReceivedAttachment(QStringLiteral("A-1"), type, link, "payload"));
    // The link itself holds slashes and cannot be part of a folder name, so a hash of link and
    // type keeps the rows apart.
    const QString folder = m_files.filePath(QStringLiteral("names-") + backend + QString::number(qHash(link + type)));
    QVERIFY(QDir().mkpath(folder));
    const auto model = projectView(QStringLiteral("P-A"));

    const QString path = model->saveAttachmentToFolderForUID(QStringLiteral("A-1"), folder, false);

    QVERIFY(!path.isEmpty());
    const QFileInfo saved(path);
    // The parent of the saved file must be the chosen folder itself, neither one above it nor one
    // below it.
    QCOMPARE(saved.absolutePath(), QFileInfo(folder).absoluteFilePath());
    // Made-up names are not known beforehand, so after a "~" just their beginning is compared.
    if (expectedName.startsWith(QLatin1Char('~')))
        QVERIFY2(saved.fileName().startsWith(expectedName.mid(1)), qPrintable(saved.fileName()));
    else
        QCOMPARE(saved.fileName(), expectedName);
    QCOMPARE(readFile(path), QByteArray("payload"));
    // Exactly one file: saving leaves no second copy or partial file beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
}

void TestTaskAttachments::weblocIsValidXml_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskAttachments::weblocIsValidXml()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    // Holds a blank, ampersands, angle brackets and quotes. Written unescaped, the ampersand and
    // the opening bracket would break the XML.
    const QString link = QStringLiteral("https://example.org/find it?a=1&b=<2>&c=\"x\"");
    const auto model = projectView(QStringLiteral("P-A"));
    QVERIFY(model->addAttachmentToUID(link, Owner));
    const QString folder = m_files.filePath(QStringLiteral("webloc-") + backend);
    QVERIFY(QDir().mkpath(folder));

    const QString path = model->saveAttachmentToFolderForUID(attachmentUID(), folder, false);

    QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("URL_")));
    QVERIFY(path.endsWith(QLatin1String(".webloc")));
    const QByteArray content = readFile(path);
    QVERIFY(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC"));
    QVERIFY(content.contains("\n\t<key>URL</key>\n\t<string>"));
    QVERIFY(content.endsWith("</plist>\n\n"));
    QXmlStreamReader xml(content);
    QStringList texts;
    // atEnd() is also true after an error, so a malformed file ends the loop early. Only the
    // hasError() check after it tells that from a file read to its end.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string"))
            texts << xml.readElementText();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Read back through the parser, the escaped characters are those of the link again; just the
    // blank has become %20.
    QCOMPARE(texts, QStringList{"https://example.org/find%20it?a=1&b=<2>&c=\"x\""});
}

void TestTaskAttachments::removingDeletesAndLogs_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskAttachments::removingDeletesAndLogs()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    QVERIFY(insertReceivedAttachment(QStringLiteral("A-1"), QStringLiteral("PictureMemo"), QStringLiteral("p"), "png"));
    const auto model = projectView(QStringLiteral("P-A"));

    model->removeAttachment(QStringLiteral("A-1"));
    // No attachment has this uid. The call must do no harm, and the log below shows that it is
    // still recorded as a deletion.
    model->removeAttachment(QStringLiteral("A-GONE"));

    QCOMPARE(countRows(QStringLiteral("select count(*) from aiattachments")), 0);
    QCOMPARE(SyncRows::changeLog(), QStringList({"DELETE aiattachments A-1", "DELETE aiattachments A-GONE"}));
    const QString folder = m_files.filePath(QStringLiteral("none-") + backend);
    QVERIFY(QDir().mkpath(folder));
    // With the row gone there is nothing to save: the path comes back empty and the folder stays
    // empty.
    QCOMPARE(model->saveAttachmentToFolderForUID(QStringLiteral("A-1"), folder, false), QString());
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    QVERIFY(insertReceivedAttachment(QStringLiteral("A-2"), QStringLiteral("FILE"), QStringLiteral("file:///x/y.txt"), "y"));
    // An empty folder name must be refused. Joined to the file name it could end up as a plain
    // "y.txt" in the working directory, which the next check looks for.
    QCOMPARE(model->saveAttachmentToFolderForUID(QStringLiteral("A-2"), QString(), false), QString());
    QVERIFY(!QFile::exists(QStringLiteral("y.txt")));
}

void TestTaskAttachments::temporaryCopiesGoToAPrivateFolder()
{
    // Runs on SQLite alone, without data rows: what is checked is the folder and the files in it.
    QVERIFY(openWithOwner(QString::fromLatin1(TestDatabase::SQLite)));
    QVERIFY(insertReceivedAttachment(QStringLiteral("A-1"), QStringLiteral("FILE"), QStringLiteral("file:///x/plan.pdf"),
                                     "%PDF"));
    const auto model = projectView(QStringLiteral("P-A"));

    const QString first = model->saveAttachmentToTempForUID(QStringLiteral("A-1"));
    const QString second = model->saveAttachmentToTempForUID(QStringLiteral("A-1"));

    QCOMPARE(QFileInfo(first).fileName(), QStringLiteral("plan.pdf"));
    // The number shows that the second copy went to the same folder as the first and did not
    // replace it.
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("plan (0).pdf"));
    const QFileInfo folder(QFileInfo(first).absolutePath());
    QVERIFY(folder.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Masks out the read and write bits of group and others, and none may be set. A folder with
    // mode 0700 leaves 0; one with 0755 would leave both read bits and fail.
    QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(readFile(first), QByteArray("%PDF"));
}

void TestTaskAttachments::attachmentAndItsLogCommitTogether_data()
{
    TestDatabase::addBackendRows();
}

void TestTaskAttachments::attachmentAndItsLogCommitTogether()
{
    QFETCH(QString, backend);
    QUORVANE_REQUIRE_BACKEND(backend);
    QVERIFY(openWithOwner(backend));
    QVERIFY(insertReceivedAttachment(QStringLiteral("A-1"), QStringLiteral("FILE"), QStringLiteral("file:///x/a.txt"), "a"));
    const QString source = m_files.filePath(QStringLiteral("kept.txt"));
    // The file is small and readable, so once the log is broken, a refusal cannot be blamed on the
    // file.
    QVERIFY(writeFile(source, "kept"));
    const auto model = projectView(QStringLiteral("P-A"));
    // Comes after the fixtures are stored and the model is built. From here on a change cannot be
    // logged, so it must not be stored either.
    QVERIFY(breakChangeLog());

    QVERIFY(!model->addAttachmentToUID(QUrl::fromLocalFile(source).toString(), Owner));
    QVERIFY(!model->addAttachmentToUID(QStringLiteral("https://example.org"), Owner));
    // Returns nothing, so whether the removal was undone shows only in the row that is still there
    // below.
    model->removeAttachment(QStringLiteral("A-1"));

    // Just the row from the start: neither of the two additions was kept, and the removal took
    // nothing away.
    QCOMPARE(column(QStringLiteral("select uid from aiattachments")), QStringList{"A-1"});
}

QUORVANE_TEST_MAIN(TestTaskAttachments)
#include "tst_taskattachments.moc"
