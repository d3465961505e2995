// The program installed as a Linux desktop program from this build: into a
// staging folder (DESTDIR), into a prefix of its own and as a Debian package.
#include "desktopentryfiles.h"
#include "quorvaneversion.h"
#include "xawinsupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The two types are compared as an ordered list with what the installed entry declares, the
// document type first.
const QString DocumentType = QStringLiteral("application/x-quorvane-document");
const QString SchemeType = QStringLiteral("x-scheme-handler/quorvane");
// Limit in milliseconds for one tool run. The build, the packing and every check each get the full
// 60 seconds.
constexpr int ToolTimeoutMs = 60000;
// Used twice by the start case: for the first database to appear, and again for the program to end
// after it is told to.
constexpr int StartTimeoutMs = 30000;

// The result of one tool run. "ok" holds only if the tool ended by itself, in time and with exit
// code 0. "output" has both of its streams, trimmed at the ends.
struct Outcome
{
    bool ok = false;
    QString output;
};

// Runs a tool to its end and blocks the caller meanwhile. An empty folder leaves the tool in the
// test's own working directory. A tool that cannot be started comes back as a plain failure, since
// waiting for it fails too.
Outcome run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
            const QString &folder = QString())
{
    QProcess process;
    // Error messages join the normal output, so a case that expects silence or a certain first
    // line sees both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // False on a timeout as well. The process object then kills the tool when it goes out of
    // scope, so nothing runs on after the case.
    const bool finished = process.waitForFinished(ToolTimeoutMs);
    // The exit status and code mean something only once the process has ended, so "finished" is
    // asked first.
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // On success the output stays bare, so that a case can compare it whole. On failure a further
    // line carries the process error, which is the only hint when a tool could not start and
    // printed nothing.
    return {ok, ok ? output : output + QLatin1Char('\n') + process.errorString()};
}

// A file that is missing or cannot be read gives an empty array. The comparisons made with the
// result then fail, without a separate check that the file exists.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What every installation holds, relative to its prefix.
const QStringList &installedFiles()
{
    // Built by the lambda on the first call and kept, so the returned reference stays valid until
    // the program ends.
    static const QStringList files = [] {
        QStringList list = {QStringLiteral("bin/quorvane"), QStringLiteral("lib/quorvane/quorvane"),
                            QStringLiteral("lib/quorvane/libquorvane_data.so"),
                            QStringLiteral("lib/quorvane/libquorvane_app.so"),
                            QStringLiteral("lib/quorvane/QMLUI/Templates/en/Projects/Templates.plist"),
                            QStringLiteral("share/applications/quorvane.desktop"),
                            QStringLiteral("share/mime/packages/quorvane.xml"),
                            QStringLiteral("share/metainfo/com.zanderwick.quorvane.metainfo.xml"),
                            QStringLiteral("share/man/man1/quorvane.1.gz"),
                            QStringLiteral("share/doc/quorvane/copyright"),
                            QStringLiteral("share/doc/quorvane/changelog.gz")};
        // One argument fills both places of the pattern: 16 gives "16x16". The seven sizes bring
        // the list to 18 files.
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            list << QStringLiteral("share/icons/hicolor/%1x%1/apps/quorvane.png").arg(size);
        return list;
    }();
    return files;
}
// SOURCE_DIR is joined to the path at compile time, so the test finds the script from any working
// directory.
const QString CheckScript = QStringLiteral(SOURCE_DIR "/scripts/check-package.sh");

// The text between the first "<element" and its "</element>".
QString elementText(const QString &xml, const QString &element)
{
    // The search for ">" begins at the opening tag, so attributes are skipped. In <a x="1">hi</a>
    // the ">" is at 8, the text starts at 9, "</a" is found at 11, and mid(9, 2) gives "hi".
    const int start = xml.indexOf(QLatin1Char('>'), xml.indexOf(QLatin1Char('<') + element)) + 1;
    return xml.mid(start, xml.indexOf(QStringLiteral("</") + element, start) - start);
}
} // namespace

// Qt Test runs the slots in the order they are declared. The first case deletes generated files
// from the build folder and builds them again, so the installing and packing cases after it find
// the folder complete. The package is made on first demand and shared by the cases that need it.
class TestInstallation : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the package file stays on disk until the last case has
    // run.
    QTemporaryDir m_packageFolder;
    // Empty until one packing has succeeded.
    QString m_package;

    // The Debian package of this build, made once for every case that reads it.
    QString package()
    {
        // Only success is remembered. After a failure the path is still empty, and the next case
        // that asks packs again.
        if (!m_package.isEmpty())
            return m_package;
        // "-B" sends the package to the temporary folder. The working directory must be the build
        // folder, because cpack looks there for its configuration.
        const Outcome pack = run(QStringLiteral(CPACK_COMMAND), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_packageFolder.path()},
                                 QProcessEnvironment::systemEnvironment(), QStringLiteral(BUILD_DIR));
        // A warning and not QVERIFY, which returns without a value and so fits only void
        // functions. Callers check for an empty path instead.
        if (!pack.ok)
            qWarning("%s", qPrintable(pack.output));
        const QStringList packages = QDir(m_packageFolder.path()).entryList({QStringLiteral("*.deb")});
        // Exactly one package is accepted. With none or several the path stays empty and the
        // calling case fails.
        if (packages.size() == 1)
            m_package = m_packageFolder.filePath(packages.constFirst());
        return m_package;
    }

    // A fresh user: HOME and every XDG folder of its own, no session bus,
    // the installed data folder as the desktop's.
    static QProcessEnvironment freshUser(const QString &home, const QString &installedShare)
    {
        // Starts from the test's own environment, so PATH and the like still lead to the tools;
        // only what ties it to the current user is replaced.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        // The folder is named after the variable in lower case: XDG_DATA_HOME becomes
        // "xdg_data_home" below the home. The start case builds its paths on these names.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = home + QLatin1Char('/') + QString::fromLatin1(name).toLower();
            QDir().mkpath(folder);
            // Owner-only access is what the XDG rules demand of the runtime folder; the other
            // three get the same.
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            environment.insert(QString::fromLatin1(name), folder);
        }
        // Replaces the system's data folders instead of adding to them, so an entry installed on
        // the test machine cannot answer in place of the one under test.
        environment.insert(QStringLiteral("XDG_DATA_DIRS"), installedShare);
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), home + QStringLiteral("/config-dirs"));
        // The program needs no display this way.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // The xdg tools choose desktop-specific ways by these two variables. Without them the
        // answer does not depend on the desktop the test runs under.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        environment.remove(QStringLiteral("DESKTOP_SESSION"));
        return environment;
    }

private slots:
    // The install rules copy only what building the program itself makes.
    void installsAfterBuildingOnlyTheProgram()
    {
        // What the build makes for the installation, as before the program's first build.
        QVERIFY(QDir(QStringLiteral(BUILD_DIR "/desktop/icons")).removeRecursively());
        // The listing gives bare names, so the folder is put in front again for removal.
        for (const QString &compressed : QDir(QStringLiteral(BUILD_DIR "/desktop")).entryList({QStringLiteral("*.gz")}))
            QVERIFY(QFile::remove(QStringLiteral(BUILD_DIR "/desktop/") + compressed));
        // Builds the one target and not everything. A file that the install rules copy but that
        // this target does not bring about would be missing, and the installation would fail.
        const Outcome build = run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--build"), QStringLiteral(BUILD_DIR),
                                                                 QStringLiteral("--target"), QStringLiteral("quorvane")},
                                  QProcessEnvironment::systemEnvironment());
        QVERIFY2(build.ok, qPrintable(build.output));
        QTemporaryDir staging;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // DESTDIR is put in front of the configured prefix: with a prefix of /usr, bin/quorvane
        // lands in <staging>/usr/bin/quorvane. The system itself is not touched.
        environment.insert(QStringLiteral("DESTDIR"), staging.path());
        const Outcome install = run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(BUILD_DIR)},
                                    environment);
        QVERIFY2(install.ok, qPrintable(install.output));
        for (const QString &file : installedFiles())
            QVERIFY2(QFileInfo::exists(staging.path() + QStringLiteral(INSTALL_PREFIX "/") + file), qPrintable(file));
    }

    void installsIntoAStagingFolder()
    {
        QTemporaryDir staging;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DESTDIR"), staging.path());
        const Outcome install = run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(BUILD_DIR)},
                                    environment);
        QVERIFY2(install.ok, qPrintable(install.output));

        const QString prefix = staging.path() + QStringLiteral(INSTALL_PREFIX);
        for (const QString &file : installedFiles())
            QVERIFY2(QFileInfo::exists(prefix + QLatin1Char('/') + file), qPrintable(file));
        // Qt reports the target as an absolute path. A relative link resolves inside the staging
        // folder, as expected here; a link holding the absolute final path would point out of it
        // and fail.
        QCOMPARE(QFileInfo(prefix + QStringLiteral("/bin/quorvane")).symLinkTarget(),
                 prefix + QStringLiteral("/lib/quorvane/quorvane"));
        const QString entry = prefix + QStringLiteral("/share/applications/quorvane.desktop");
        const Outcome validation = run(QStringLiteral("desktop-file-validate"), {entry}, environment);
        // Silence is asked for besides success, since the validator can print warnings and still
        // exit with 0.
        QVERIFY2(validation.ok && validation.output.isEmpty(), qPrintable(validation.output));
        // The entry must name the final place, without the staging folder, because it is read only
        // after the files have been moved there.
        QCOMPARE(DesktopEntryFiles::programOfEntry(contentsOf(entry)), QStringLiteral(INSTALL_PREFIX "/bin/quorvane"));
        QCOMPARE(DesktopEntryFiles::mimeTypesOfEntry(contentsOf(entry)), QStringList({DocumentType, SchemeType}));
        QVERIFY(contentsOf(prefix + QStringLiteral("/share/mime/packages/quorvane.xml")).contains("pattern=\"*.qvd\""));
    }

    // Installs without DESTDIR, starts the program as a user with an empty home, waits for the
    // traces of a full start, then asks it to end and checks how it ended.
    void theInstalledProgramStartsForAFreshUser()
    {
        QTemporaryDir prefix;
        const Outcome install = run(QStringLiteral(CMAKE_COMMAND),
                                    {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"), prefix.path()},
                                    QProcessEnvironment::systemEnvironment());
        QVERIFY2(install.ok, qPrintable(install.output));
        const QString share = prefix.path() + QStringLiteral("/share");
        // The prefix is given only at installation, so the entry's path has to be written then and
        // not when the build was configured.
        QCOMPARE(DesktopEntryFiles::programOfEntry(contentsOf(share + QStringLiteral("/applications/quorvane.desktop"))),
                 prefix.path() + QStringLiteral("/bin/quorvane"));

        QTemporaryDir home;
        const QProcessEnvironment user = freshUser(home.path(), share);
        // An entry a start from the build folder left: the installed one takes over.
        const QString userEntry = home.path() + QStringLiteral("/xdg_data_home/applications/quorvane.desktop");
        // Opening a file for writing does not create its folders.
        QDir().mkpath(QFileInfo(userEntry).path());
        QFile stale(userEntry);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The user's data folder outranks the system ones, so this entry, which claims the scheme
        // for a program elsewhere, would win over the installed one if it stayed.
        stale.write(DesktopEntryFiles::desktopEntry(QStringLiteral("/elsewhere/quorvane"), {SchemeType}));
        // Flushes the entry to disk before the program is started and looks for it.
        stale.close();

        QProcess program;
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.setProcessEnvironment(user);
        program.start(prefix.path() + QStringLiteral("/bin/quorvane"), QStringList());
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const QString database = home.path() + QStringLiteral("/Documents/QuorvaneMe/quorvaneme.qvd");
        // Waits for both signs together, so their order does not matter. A database that does not
        // exist yet has size 0 and just keeps the wait going.
        QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(database).size() > 0 && !QFileInfo::exists(userEntry),
                                  qPrintable(QString::fromLocal8Bit(program.readAll())), StartTimeoutMs);
        // The installed MIME package is already reached through XDG_DATA_DIRS, so the start must
        // not write a second one for the user.
        QVERIFY(!QFileInfo::exists(home.path() + QStringLiteral("/xdg_data_home/mime/packages/quorvane.xml")));
        // The direct installation refreshed the desktop's cache of the installed folder.
        const Outcome handler = run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), SchemeType}, user);
        // The comparison covers failure too: a failed run has an error line added to its output
        // and cannot equal the bare name.
        QCOMPARE(handler.output, QStringLiteral("quorvane.desktop"));

        // Sends SIGTERM. The program has to turn it into an orderly exit, since a process that
        // dies of the signal is reported as CrashExit.
        program.terminate();
        QVERIFY(program.waitForFinished(StartTimeoutMs));
        const QString log = QString::fromLocal8Bit(program.readAll());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Shell registration")), qPrintable(log));
    }

    // Reads the package in three ways: the file listing, the control fields, and the unpacked
    // files whose contents matter.
    void theDebianPackageListsItsFilesAndDependencies()
    {
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QVERIFY(!package().isEmpty());
        // Debian's name pattern is package, version, architecture. The last is fixed here, so the
        // case needs an amd64 build.
        QCOMPARE(QFileInfo(package()).fileName(), QStringLiteral("quorvane_" QUORVANE_VERSION "_amd64.deb"));

        const Outcome contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), package()}, environment);
        QVERIFY2(contents.ok, qPrintable(contents.output));
        // The package installs below /usr, whatever prefix the build itself was configured with.
        for (const QString &file : installedFiles())
            QVERIFY2(contents.output.contains(QStringLiteral(" ./usr/") + file), qPrintable(file + QLatin1Char('\n') + contents.output));
        QVERIFY(contents.output.contains(QStringLiteral("./usr/bin/quorvane -> ../lib/quorvane/quorvane")));

        const Outcome info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-I"), package()}, environment);
        QVERIFY2(info.ok, qPrintable(info.output));
        QVERIFY(info.output.contains(QStringLiteral("Package: quorvane")));
        // The line end closes the match, so that a version 1.2 is not found in 1.20.
        QVERIFY(info.output.contains(QStringLiteral("Version: " QUORVANE_VERSION "\n")));
        // Cuts one control field into its items: " Depends: a, b" gives "a" and "b". The leading
        // space keeps "Pre-Depends" from matching. Items are compared whole, so a package with a
        // version range behind its name would not equal the bare name.
        const auto field = [&info](const QString &name) {
            return info.output.section(QLatin1Char(' ') + name + QStringLiteral(": "), 1).section(QLatin1Char('\n'), 0, 0).split(QStringLiteral(", "));
        };
        for (const char *dependency : {"libqt5quick5", "libqt5widgets5", "libqt5sql5-sqlite", "libqt5keychain1",
                                       "qml-module-qtquick2", "qml-module-qtquick-controls2"})
            QVERIFY2(field(QStringLiteral("Depends")).contains(QString::fromLatin1(dependency)), dependency);
        // A server database is the exception: its driver is recommended, not needed.
        QVERIFY(!field(QStringLiteral("Depends")).contains(QStringLiteral("libqt5sql5-psql")));
        // The whole list is compared, so a further recommendation fails as well.
        QCOMPARE(field(QStringLiteral("Recommends")), QStringList({QStringLiteral("libqt5sql5-psql")}));

        // The packaged entry names the program where the package puts it.
        QTemporaryDir unpacked;
        // "-x" unpacks the files only; nothing is installed and no package script runs.
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), package(), unpacked.path()}, environment).ok);
        const QString entry = unpacked.path() + QStringLiteral("/usr/share/applications/quorvane.desktop");
        QCOMPARE(DesktopEntryFiles::programOfEntry(contentsOf(entry)), QStringLiteral("/usr/bin/quorvane"));

        // The AppStream data: this version, the entry and the document type.
        const QString metainfo = QString::fromUtf8(
            contentsOf(unpacked.path() + QStringLiteral("/usr/share/metainfo/com.zanderwick.quorvane.metainfo.xml")));
        // The pattern stops after the version, so further attributes may follow in the element.
        QVERIFY2(metainfo.contains(QStringLiteral("<release version=\"" QUORVANE_VERSION "\"")), qPrintable(metainfo));
        QCOMPARE(elementText(metainfo, QStringLiteral("launchable")), QStringLiteral("quorvane.desktop"));
        // The expected type is computed from the program's own document id, which keeps the
        // packaged data and the program in step.
        QCOMPARE(elementText(metainfo, QStringLiteral("mediatype")),
                 DesktopEntryFiles::mimeTypeForDocument(XAWinSupport::documentId()));
    }

    // Also the ground for the next case: as the script accepts the untouched package, a refusal
    // there comes from the one change made.
    void thePackagePassesDebiansChecks()
    {
        QVERIFY(!package().isEmpty());
        const Outcome check = run(QStringLiteral("bash"), {CheckScript, package()}, QProcessEnvironment::systemEnvironment());
        QVERIFY2(check.ok, qPrintable(check.output));
    }

    // Each check refuses a package that breaks what it checks.
    void theChecksRefuseABrokenPackage_data()
    {
        // Each row names a file, the text to replace in it, the replacement, and the tool that
        // must refuse the result. An empty "from" means that the whole file is deleted.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusedBy");
        // Only the opening tag is changed, so it no longer matches its closing tag.
        QTest::newRow("metainfo without its summary") << "usr/share/metainfo/com.zanderwick.quorvane.metainfo.xml"
                                                      << "<summary>" << "<sumary>" << "appstreamcli";
        QTest::newRow("entry without a type") << "usr/share/applications/quorvane.desktop" << "Type=Application\n" << ""
                                              << "desktop-file-validate";
        QTest::newRow("page with an unknown macro") << "usr/share/man/man1/quorvane.1.gz" << ".SH NAME" << ".ZZ\n.SH NAME"
                                                    << "man";
        QTest::newRow("no copyright") << "usr/share/doc/quorvane/copyright" << "" << "" << "lintian";
    }

    // Unpacks the good package, spoils a single file, packs the tree again and expects the script
    // to fail at the named tool.
    void theChecksRefuseABrokenPackage()
    {
        QFETCH(QString, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, refusedBy);
        QVERIFY(!package().isEmpty());
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QTemporaryDir tree;
        // Unlike "-x", "-R" also unpacks the control data, without which the tree could not be
        // packed again.
        QVERIFY(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-R"), package(), tree.path()}, environment).ok);
        const QString path = tree.filePath(file);
        const bool compressed = path.endsWith(QLatin1String(".gz"));
        // Drops ".gz": "quorvane.1.gz" becomes "quorvane.1", the name gunzip leaves behind.
        const QString plain = compressed ? path.chopped(3) : path;
        if (compressed)
            QVERIFY(run(QStringLiteral("gunzip"), {path}, environment).ok);
        if (from.isEmpty()) {
            QVERIFY(QFile::remove(plain));
        } else {
            QString text = QString::fromUtf8(contentsOf(plain));
            // Without this a row whose text no longer occurs would change nothing, and the case
            // would test an intact package.
            QVERIFY2(text.contains(from), qPrintable(file));
            QFile out(plain);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The file is closed, and so flushed, at the end of this block, before gzip reads it.
            out.write(text.replace(from, to).toUtf8());
        }
        // Highest level, with neither name nor time stored, as is usual for Debian pages, so the
        // packing brings in no difference of its own.
        if (compressed)
            QVERIFY(run(QStringLiteral("gzip"), {QStringLiteral("-9n"), plain}, environment).ok);
        const QString broken = tree.filePath(QStringLiteral("broken.deb"));
        // Packed fast: the checks read the files, not how tightly they are
        // packed, and the default xz packing takes most of this case's time.
        const Outcome repack = run(QStringLiteral("dpkg-deb"),
                                   {QStringLiteral("-Zgzip"), QStringLiteral("-z1"), QStringLiteral("-b"), tree.path(), broken},
                                   environment);
        QVERIFY2(repack.ok, qPrintable(repack.output));

        const Outcome check = run(QStringLiteral("bash"), {CheckScript, broken}, environment);
        QVERIFY(!check.ok);
        // A failure alone is not enough. The output must begin with the refusal of the expected
        // tool, so a package turned down earlier for some other reason does not count.
        QVERIFY2(check.output.startsWith(QStringLiteral("check-package: ") + refusedBy + QStringLiteral(" refuses")),
                 qPrintable(check.output));
    }
};

// Needs no display: the test has only a core application, and the program it starts draws
// offscreen.
QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
