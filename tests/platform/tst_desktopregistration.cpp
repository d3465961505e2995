// The program's registration with the user's desktop, on real files in a
// temporary XDG home, refreshed and read back by the desktop's own tools.
#include "desktopentryfiles.h"
#include "desktopregistration.h"
#include "logcapture.h"
#include "readonlypath.h"
#include "testenvironment.h"
#include "xawinsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Tests compare the MIME types of an entry as an ordered list, this one first and SchemeType
// second. That is also the order in which registerAll() makes its two registrations.
const QString DocumentType = QStringLiteral("application/x-quorvane-document");
const QString SchemeType = QStringLiteral("x-scheme-handler/quorvane");

// A tool's output; fails the test when it cannot run or reports an error.
QString run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    // Both output channels are merged, so a warning printed on the error channel lands in the
    // result too. An expected empty string therefore means that the tool had nothing to say on
    // either channel.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A default-constructed environment is empty, and the tool then inherits the environment of
    // the test process.
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // waitForFinished() is false both when the program cannot start and when ten seconds pass. The
    // failure is returned as text instead of raised here, so the caller's QCOMPARE prints it next
    // to the value it expected.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("FAILED: ") + QString::fromLocal8Bit(process.readAll()) + process.errorString();
    // Trimming drops the line end a tool prints, so callers can compare with the bare name.
    return QString::fromLocal8Bit(process.readAll()).trimmed();
}

// A missing or unreadable file gives an empty array, the same as an empty file, so callers compare
// the contents with something that is not empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY leaves the enclosing function with a plain return, which is why this helper returns
// void. The file is flushed and closed by the destructor, so a tool started after the call sees
// all of it.
void write(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Every file below the folder with its inode and modification time: a file
// written again, even with the same bytes, shows as changed.
QMap<QString, QString> snapshot(const QString &folder)
{
    // The map sorts by path, so two snapshots compare equal whatever order the directory iterator
    // delivers the files in.
    QMap<QString, QString> files;
    // Hidden files are listed too, so a leftover dot file would also show up as a difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        ::stat(QFile::encodeName(path).constData(), &status);
        files.insert(path, QStringLiteral("%1 %2.%3").arg(status.st_ino).arg(status.st_mtim.tv_sec).arg(status.st_mtim.tv_nsec));
    }
    return files;
}

// The desktop's tools have refreshed their caches.
bool refreshed()
{
    // qWaitFor() keeps processing events while it waits. This is essential, because the tools are
    // started from later turns of the event loop and a blocking wait would never see the count
    // reach zero.
    return QTest::qWaitFor([] { return DesktopRegistration::pendingRefreshes() == 0; }, 10000);
}

// A user's XDG folders: a data home, one installed data folder and a config home.
struct XdgHome
{
    // The folder is deleted together with this object, so the paths below are good only while the
    // XdgHome lives.
    QTemporaryDir root;
    QString data() const { return root.path() + QStringLiteral("/data"); }
    QString system() const { return root.path() + QStringLiteral("/system"); }
    QString userEntry() const { return data() + QStringLiteral("/applications/quorvane.desktop"); }
    QString userPackage() const { return data() + QStringLiteral("/mime/packages/quorvane.xml"); }

    DesktopRegistration registration(const QString &program = QCoreApplication::applicationFilePath()) const
    {
        QImage icon(16, 16, QImage::Format_ARGB32);
        // A new QImage has undefined pixels until it is filled.
        icon.fill(Qt::darkBlue);
        return DesktopRegistration(program, data(), {system()}, QIcon(QPixmap::fromImage(icon)));
    }
    // Both registrations of a start, in the order the program makes them.
    bool registerAll(const QString &program = QCoreApplication::applicationFilePath()) const
    {
        DesktopRegistration desktop = registration(program);
        const bool document = desktop.registerDocumentType(DocumentType, XAWinSupport::documentTypeName(), QStringLiteral(".qvd"));
        const bool scheme = desktop.registerUrlScheme(QStringLiteral("quorvane"));
        // Both results are stored first, so a failed document type does not skip the scheme.
        // refreshed() stands first in the condition so that the wait happens even after a failure,
        // and no pending refresh runs on into the next test.
        return refreshed() && scheme && document;
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
        // Replaces the machine's own data folders, so an entry installed there cannot answer a
        // query meant for the temporary home.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), system());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), root.path() + QStringLiteral("/config-dirs"));
        // With a desktop named here or in DESKTOP_SESSION, xdg-mime may hand the query to that
        // desktop's own tools; without them it takes its generic path.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        environment.remove(QStringLiteral("DESKTOP_SESSION"));
        return environment;
    }
};
} // namespace

// Each test that uses an XdgHome builds its own, so these do not depend on the files of one
// another. The function ending in _data feeds its rows to the test of the same name.
class TestDesktopRegistration : public QObject
{
    Q_OBJECT

private slots:
    void execLineNamesTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/quorvane" << "/usr/bin/quorvane";
        QTest::newRow("blank") << "/opt/My Apps/quorvane" << "\"/opt/My Apps/quorvane\"";
        // Two layers of escaping apply. Quoting the argument puts a backslash before the quote,
        // dollar or back quote, and the string rules of the entry file then double that backslash,
        // so each character ends up behind two.
        QTest::newRow("quote, dollar, back quote") << "/opt/a\"b$c`d/quorvane" << "\"/opt/a\\\\\"b\\\\$c\\\\`d/quorvane\"";
        // One backslash in the path becomes two by quoting and four by the string rules of the
        // entry file.
        QTest::newRow("backslash") << "/opt/a\\b/quorvane" << "\"/opt/a\\\\\\\\b/quorvane\"";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled. It does
        // not call for quotes by itself, as the next row shows by adding a blank.
        QTest::newRow("percent") << "/opt/100%/quorvane" << "/opt/100%%/quorvane";
        QTest::newRow("percent and blank") << "/opt/100 %/quorvane" << "\"/opt/100 %%/quorvane\"";
    }

    void execLineNamesTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(DesktopEntryFiles::execProgram(program), exec);
        const QByteArray entry = DesktopEntryFiles::desktopEntry(program, {DocumentType, SchemeType});
        // The way back: reading the program out of the entry must undo the quoting and the
        // escaping, or a later start would not recognise its own path.
        QCOMPARE(DesktopEntryFiles::programOfEntry(entry), program);
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(entry), QStringList({DocumentType, SchemeType}));

        QTemporaryDir folder;
        write(folder.filePath(QStringLiteral("quorvane.desktop")), entry);
        QCOMPARE(run(QStringLiteral("desktop-file-validate"), {folder.filePath(QStringLiteral("quorvane.desktop"))}), QString());
    }

    void registersTheDocumentTypeAndTheLinkScheme()
    {
        XdgHome home;
        QVERIFY(home.registerAll());

        QCOMPARE(run(QStringLiteral("desktop-file-validate"), {home.userEntry()}), QString());
        const QByteArray entry = contentsOf(home.userEntry());
        QCOMPARE(DesktopEntryFiles::programOfEntry(entry), QCoreApplication::applicationFilePath());
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(entry), QStringList({DocumentType, SchemeType}));
        QCOMPARE(run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), SchemeType}, home.environment()),
                 QStringLiteral("quorvane.desktop"));
        QCOMPARE(run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), DocumentType}, home.environment()),
                 QStringLiteral("quorvane.desktop"));
        // The desktop's MIME database, rebuilt from the package, binds ".qvd".
        QCOMPARE(home.registration().boundMimeType(QStringLiteral(".qvd")), DocumentType);
        // The extension is matched without regard to case.
        QCOMPARE(home.registration().boundMimeType(QStringLiteral(".QVD")), DocumentType);
        // QImage is null for a missing file and for one that does not decode, so this checks both.
        QVERIFY(!QImage(home.data() + QStringLiteral("/icons/hicolor/64x64/apps/quorvane.png")).isNull());
    }

    void aSecondStartChangesNothing()
    {
        XdgHome home;
        QVERIFY(home.registerAll());
        const QMap<QString, QString> first = snapshot(home.data());
        // Guards the comparison below: two empty snapshots would be equal as well.
        QVERIFY(first.contains(home.userEntry()));
        QVERIFY(first.contains(home.data() + QStringLiteral("/mime/mime.cache")));
        QVERIFY(home.registerAll());
        QCOMPARE(snapshot(home.data()), first);
    }

    void aMovedProgramIsNamedAgainAndKeepsItsTypes()
    {
        XdgHome home;
        QVERIFY(home.registerAll(QStringLiteral("/opt/old/quorvane")));
        DesktopRegistration moved = home.registration();
        // Only the scheme is registered for the new path. The document type expected below can
        // come only from the entry already in the folder, so registering must merge with its types
        // while replacing its program.
        QVERIFY(moved.registerUrlScheme(QStringLiteral("quorvane")));
        QVERIFY(refreshed());
        const QByteArray entry = contentsOf(home.userEntry());
        QCOMPARE(DesktopEntryFiles::programOfEntry(entry), QCoreApplication::applicationFilePath());
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(entry), QStringList({DocumentType, SchemeType}));
    }

    void anExtensionOfAnotherTypeKeepsItsBinding()
    {
        XdgHome home;
        // A globs2 line holds weight, type and pattern. It must be in place before registerAll(),
        // which has to find the extension already bound and then write no MIME package.
        write(home.system() + QStringLiteral("/mime/globs2"), "# globs2\n60:application/x-other-database:*.qvd\n");
        QVERIFY(home.registerAll());
        QVERIFY(!QFileInfo::exists(home.userPackage()));
        QCOMPARE(home.registration().boundMimeType(QStringLiteral(".qvd")), QStringLiteral("application/x-other-database"));
        // The program still opens the type it names.
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(contentsOf(home.userEntry())), QStringList({DocumentType, SchemeType}));
    }

    void anInstalledEntryOfThisProgramIsUsedAsItIs()
    {
        XdgHome home;
        const QString program = QCoreApplication::applicationFilePath();
        write(home.system() + QStringLiteral("/applications/quorvane.desktop"),
              DesktopEntryFiles::desktopEntry(program, {DocumentType, SchemeType}));
        write(home.system() + QStringLiteral("/mime/packages/quorvane.xml"),
              DesktopEntryFiles::mimePackage(DocumentType, XAWinSupport::documentTypeName(), QStringLiteral(".qvd")));
        // Left by a start before the installation: it would hide the installed one.
        write(home.userEntry(), DesktopEntryFiles::desktopEntry(program, {SchemeType}));

        QVERIFY(home.registerAll());
        // The user's data home takes precedence over the installed folders, so the older entry,
        // which lists only the scheme, has to be removed and not merely left alone.
        QVERIFY(!QFileInfo::exists(home.userEntry()));
        QVERIFY(!QFileInfo::exists(home.userPackage()));
        QVERIFY(!QFileInfo::exists(home.data() + QStringLiteral("/icons")));
    }

    void anInstalledEntryOfAnotherProgramGetsTheUsersOwn()
    {
        XdgHome home;
        // Same file name but a different program: the entry is judged by the program it starts,
        // not by its name.
        write(home.system() + QStringLiteral("/applications/quorvane.desktop"),
              DesktopEntryFiles::desktopEntry(QStringLiteral("/usr/bin/true"), {DocumentType, SchemeType}));
        QVERIFY(home.registerAll());
        QCOMPARE(DesktopEntryFiles::programOfEntry(contentsOf(home.userEntry())), QCoreApplication::applicationFilePath());
    }

    void anUnwritableFolderIsTracedNeverShown()
    {
        // The program's own start-up calls, on this process's private home.
        const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/applications");
        // The folder must exist before it can be made read-only.
        QVERIFY(QDir().mkpath(applications));
        FakeDialogPresenter dialogs;
        LogCapture log;
        {
            const ReadOnlyPath readOnly(applications);
            XAWinSupport support;
            support.registerDocumentType(XAWinSupport::documentId(), XAWinSupport::documentTypeName(),
                                         XAWinSupport::documentExtension(), 0, false, XAWinSupport::Open);
            support.registerUrlScheme(XAWinSupport::urlScheme(), XAWinSupport::urlSchemeDescription(), 0, false,
                                      XAWinSupport::Open);
            // Waits inside the scope, so the refreshes also finish while the folder is still
            // read-only.
            QVERIFY(refreshed());
        }
        QVERIFY2(log.text().contains(QStringLiteral("Shell registration failed: cannot write ") + applications),
                 qPrintable(log.text()));
        QVERIFY(log.text().contains(QStringLiteral("the link scheme \"quorvane\" is not registered")));
        QVERIFY(dialogs.messageHeadings.isEmpty());
        QVERIFY(dialogs.askedTitles.isEmpty());
        QVERIFY(!QApplication::activeModalWidget());
        // The MIME package went where it could.
        QVERIFY(QFileInfo::exists(QFileInfo(applications).path() + QStringLiteral("/mime/packages/quorvane.xml")));
    }

    // The registrations of a start write their files at once; the desktop's
    // tools start in later turns, one a turn (a start costs the window a few
    // milliseconds), and the tool asked for the entry's folder by both
    // registrations runs once, after both wrote it.
    void theToolsStartLaterOneATurnEachOnce()
    {
        XdgHome home;
        // registerAll() is not used here because it waits for the tools, and the states checked
        // below would have passed by then.
        DesktopRegistration desktop = home.registration();
        QVERIFY(desktop.registerDocumentType(DocumentType, XAWinSupport::documentTypeName(), QStringLiteral(".qvd")));
        QVERIFY(desktop.registerUrlScheme(QStringLiteral("quorvane")));
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(contentsOf(home.userEntry())),
                 QStringList({DocumentType, SchemeType}));
        QVERIFY(QFileInfo::exists(home.userPackage()));
        // Started tools are counted as direct QProcess children of the application object.
        const auto toolsStarted = [] {
            return QCoreApplication::instance()->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly).size();
        };
        // No event has been processed since the registrations, so nothing can have started yet.
        QCOMPARE(toolsStarted(), 0);
        // update-mime-database and update-desktop-database.
        QCOMPARE(DesktopRegistration::pendingRefreshes(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(toolsStarted(), 1);
        QVERIFY(refreshed());
        // The answer includes the scheme, which was registered last, so the single run came after
        // both writes.
        QCOMPARE(run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), SchemeType},
                     home.environment()),
                 QStringLiteral("quorvane.desktop"));
    }

    void ddeAtomsAreMadeOnce()
    {
        XAWinSupport support;
        QCOMPARE(support.ddeApplicationName(), QStringLiteral("tst_desktopregistration"));
        // Zero stands for no atom yet, which is why the check after initDdeAtoms() requires both
        // values to differ from it.
        QCOMPARE(support.applicationAtom(), quint16(0));
        support.initDdeAtoms();
        const quint16 application = support.applicationAtom();
        const quint16 topic = support.topicAtom();
        QVERIFY(application != 0 && topic != 0 && application != topic);
        support.initDdeAtoms();
        QCOMPARE(support.applicationAtom(), application);
        QCOMPARE(support.topicAtom(), topic);
        // The names keep their atoms for the whole run.
        XAWinSupport another;
        another.initDdeAtoms();
        QCOMPARE(another.applicationAtom(), application);
    }
};

QUORVANE_TEST_MAIN(TestDesktopRegistration)
#include "tst_desktopregistration.moc"
