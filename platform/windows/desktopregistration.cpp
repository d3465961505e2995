/*
 * Registers the program, its document type and its link schemes with a freedesktop desktop by
 * writing files below the user's data folder. Each registration first looks at the installed data
 * folders and writes only what they lack. Document types and schemes both end in listInEntry(),
 * which gathers them in a single user entry. Files that changed put a database tool in a static
 * queue, shared by all instances; the queue starts one tool per event loop turn, so it needs a
 * running loop. Failures are traced, and those of the package and the entry also reach the caller
 * as false.
 */
#include "desktopregistration.h"

#include "desktopentryfiles.h"
#include "windowslogging.h"
#include "xahelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QPair>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {
constexpr int IconSize = 64;

// Gives "icons/hicolor/64x64/apps/quorvane.png"; the base name is the entry's Icon value, by which
// the desktop looks the icon up.
QString iconPath()
{
    return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(IconSize).arg(DesktopEntryFiles::entryName());
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A missing, an unreadable and an empty file all give an empty array, so callers that must tell
// them apart check for existence themselves.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty until setProgramFile() is called; forThisProgram() then uses the path of the running
// executable.
QString &programFile()
{
    static QString path;
    return path;
}

bool isSameFile(const QString &a, const QString &b)
{
    // Canonical paths resolve symbolic links, so a link and its target count as the same program.
    // A file that does not exist has an empty canonical path; the check keeps two missing files
    // from comparing equal.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

DesktopRegistration::DesktopRegistration(const QString &program, const QString &dataHome, const QStringList &dataDirs,
                                         const QIcon &icon)
    : m_program(program)
    , m_dataHome(dataHome)
    , m_dataDirs(dataDirs)
    , m_icon(icon)
{
}

DesktopRegistration DesktopRegistration::forThisProgram()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList dataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The standard locations include the user's own folder. Left in, the user's entry would count
    // as an installed one, and listInEntry() would remove the very file it had written.
    dataDirs.removeAll(dataHome);
    const QString program = programFile().isEmpty() ? QCoreApplication::applicationFilePath() : programFile();
    return DesktopRegistration(program, dataHome, dataDirs, XAHelper::windowIcon());
}

void DesktopRegistration::setProgramFile(const QString &path)
{
    // Takes effect for registrations created afterwards; an existing one keeps the path it was
    // built with.
    programFile() = path;
}

bool DesktopRegistration::registerDocumentType(const QString &mimeType, const QString &comment,
                                               const QString &extension)
{
    bool written = true;
    const QString bound = boundMimeType(extension);
    // An extension that already belongs to another type is left alone and no package is written.
    // The type is still listed in the entry below.
    if (!bound.isEmpty() && bound != mimeType) {
        qCDebug(lcWindows) << "files" << extension << "stay bound to" << bound;
    } else if (!isInstalled(DesktopEntryFiles::mimePackageFile())) {
        bool changed = false;
        written = writeIfChanged(userFile(DesktopEntryFiles::mimePackageFile()), DesktopEntryFiles::mimePackage(mimeType, comment, extension),
                                 &changed);
        if (changed)
            refresh(QStringLiteral("update-mime-database"), userFile(QStringLiteral("mime")));
    }
    // listInEntry() stands first so that the entry is written even when the package could not be.
    return listInEntry(mimeType) && written;
}

bool DesktopRegistration::registerUrlScheme(const QString &scheme)
{
    return listInEntry(DesktopEntryFiles::mimeTypeForScheme(scheme));
}

QString DesktopRegistration::boundMimeType(const QString &extension) const
{
    // globs2 lines are "weight:type:pattern[:flags]"; the heaviest wins, the
    // user's folder before the installed ones.
    const QByteArray pattern = (QStringLiteral(":*") + extension).toLower().toUtf8();
    QString bound;
    // Below any weight read from a well-formed line, so that even a weight of 0 can win the first
    // comparison.
    int boundWeight = -1;
    for (const QString &folder : QStringList(m_dataHome) + m_dataDirs) {
        const QByteArray contents = contentsOf(folder + QStringLiteral("/mime/globs2"));
        // The whole file is looked through once, only the lines that name the pattern are read.
        const QByteArray lowered = contents.toLower();
        // Lowering a byte array keeps its length, so a position found in the lowered copy also
        // fits the original, from which the line is cut with its case intact.
        for (int at = lowered.indexOf(pattern); at >= 0; at = lowered.indexOf(pattern, at + 1)) {
            // On the first line no newline is found, and -1 + 1 gives the start of the file. A
            // last line without a newline is read to the end.
            const int start = contents.lastIndexOf('\n', at) + 1;
            const int end = contents.indexOf('\n', at);
            const QStringList fields =
                QString::fromUtf8(contents.mid(start, end < 0 ? -1 : end - start)).split(QLatin1Char(':'));
            // The line "50:application/x-quorvane-document:*.qvd" gives three fields; comments and
            // shorter lines are passed over.
            if (fields.size() < 3 || fields.at(0).startsWith(QLatin1Char('#')))
                continue;
            const bool caseSensitive = fields.size() > 3 && fields.at(3).split(QLatin1Char(',')).contains(QLatin1String("cs"));
            const QString glob = QLatin1Char('*') + extension;
            const int weight = fields.at(0).toInt();
            // The search also hits longer patterns, such as "*.qvdx" for ".qvd", so the whole glob
            // is compared here. The weight must be strictly greater: with 50 in the user's folder
            // and 50 in an installed one, the user's type stays because that folder is read first.
            if (fields.at(2).compare(glob, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0
                && weight > boundWeight) {
                bound = fields.at(1);
                boundWeight = weight;
            }
        }
    }
    return bound;
}

bool DesktopRegistration::listInEntry(const QString &mimeType)
{
    // A second entry of the same name in the user's folder would hide the installed one.
    if (installedEntryLists(mimeType))
        return removeUserEntry();

    // Types already in the user's entry are carried over, so registering a document type and then
    // a scheme leaves both listed. The rest of the entry is built anew, which also brings in a
    // changed program path.
    const QString path = userFile(DesktopEntryFiles::entryFile());
    QStringList mimeTypes = DesktopEntryFiles::mimeTypesOfEntry(contentsOf(path));
    if (!mimeTypes.contains(mimeType))
        mimeTypes << mimeType;
    bool changed = false;
    if (!writeIfChanged(path, DesktopEntryFiles::desktopEntry(m_program, mimeTypes), &changed))
        return false;
    // Drawn only when the entry is new or moved, or the icon went missing.
    const QString icon = userFile(iconPath());
    bool iconChanged = false;
    // An icon that cannot be written is traced, but does not make the registration fail.
    if (!m_icon.isNull() && !isInstalled(iconPath()) && (changed || !QFileInfo::exists(icon)))
        writeIfChanged(icon, pngOf(m_icon.pixmap(IconSize).toImage()), &iconChanged);
    // An unchanged entry starts no tool, so a repeated start of the program costs only the
    // comparison.
    if (changed)
        refresh(QStringLiteral("update-desktop-database"), QFileInfo(path).path());
    return true;
}

bool DesktopRegistration::installedEntryLists(const QString &mimeType) const
{
    for (const QString &folder : m_dataDirs) {
        const QByteArray entry = contentsOf(folder + QLatin1Char('/') + DesktopEntryFiles::entryFile());
        // An installed entry counts only when it starts this same program; one belonging to
        // another copy does not stop the user's entry from being written. A folder without an
        // entry gives an empty program, which matches nothing.
        if (isSameFile(DesktopEntryFiles::programOfEntry(entry), m_program)
            && DesktopEntryFiles::mimeTypesOfEntry(entry).contains(mimeType))
            return true;
    }
    return false;
}

bool DesktopRegistration::isInstalled(const QString &relativePath) const
{
    for (const QString &folder : m_dataDirs) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + relativePath))
            return true;
    }
    return false;
}

QString DesktopRegistration::userFile(const QString &relativePath) const
{
    return m_dataHome + QLatin1Char('/') + relativePath;
}

bool DesktopRegistration::writeIfChanged(const QString &path, const QByteArray &contents, bool *changed) const
{
    *changed = false;
    // The existence check matters for empty contents, since a missing file reads as empty too and
    // would pass for up to date.
    if (QFileInfo::exists(path) && contentsOf(path) == contents)
        return true;
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        qCWarning(lcWindows).noquote() << "Shell registration failed: cannot make the folder" << folder;
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the previous file as it was. The changed flag is set only after that commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        qCWarning(lcWindows).noquote() << "Shell registration failed: cannot write" << path << "-" << file.errorString();
        return false;
    }
    *changed = true;
    return true;
}

bool DesktopRegistration::removeUserEntry() const
{
    const QString path = userFile(DesktopEntryFiles::entryFile());
    // With nothing to remove the call succeeds and no tool is started.
    if (!QFileInfo::exists(path))
        return true;
    if (!QFile::remove(path)) {
        qCWarning(lcWindows).noquote() << "Shell registration failed: cannot remove" << path;
        return false;
    }
    refresh(QStringLiteral("update-desktop-database"), QFileInfo(path).path());
    return true;
}

// Counts the tools queued or still running: refresh() adds one, and each way a run can end takes
// one off.
static int &pendingRefreshCount()
{
    static int count = 0;
    return count;
}

// The tools asked for and not started yet, each with its folder, in turn.
static QList<QPair<QString, QString>> &queuedRefreshes()
{
    static QList<QPair<QString, QString>> queued;
    return queued;
}

int DesktopRegistration::pendingRefreshes()
{
    return pendingRefreshCount();
}

void DesktopRegistration::refresh(const QString &tool, const QString &folder)
{
    // Each tool starts in a turn of its own (a start costs the window a few
    // milliseconds), after every write of this turn: a tool asked again for
    // its folder before it starts sees those writes too and runs once.
    const QPair<QString, QString> asked(tool, folder);
    // Only tools that have not started are compared. One already running may have missed the
    // latest write, so it is queued again.
    if (queuedRefreshes().contains(asked))
        return;
    queuedRefreshes() << asked;
    ++pendingRefreshCount();
    // Only the first item in an empty queue sets the timer; startNextRefresh() sets the next one
    // as long as items remain. A timer for every item would start a second chain.
    if (queuedRefreshes().size() == 1)
        QTimer::singleShot(0, QCoreApplication::instance(), &DesktopRegistration::startNextRefresh);
}

void DesktopRegistration::startNextRefresh()
{
    if (queuedRefreshes().isEmpty())
        return;
    // Taken off the queue before it starts, so a request made from now on is queued as a new run.
    const QPair<QString, QString> next = queuedRefreshes().takeFirst();
    startRefresh(next.first, next.second);
    if (!queuedRefreshes().isEmpty())
        QTimer::singleShot(0, QCoreApplication::instance(), &DesktopRegistration::startNextRefresh);
}

void DesktopRegistration::startRefresh(const QString &tool, const QString &folder)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qCDebug(lcWindows) << tool << "is not installed:" << folder << "is not refreshed";
        // No process will report back for a missing tool, so its count is taken off here.
        --pendingRefreshCount();
        return;
    }
    // The tool runs while the program goes on; only a failure is traced.
    auto *process = new QProcess(QCoreApplication::instance());
    // Merged channels let the failure trace below include what the tool wrote to its error output.
    process->setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, tool, folder](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            qCWarning(lcWindows).noquote() << "Shell registration:" << tool << "failed on" << folder << "-"
                                           << QString::fromLocal8Bit(process->readAll()).trimmed();
        --pendingRefreshCount();
        // Deleted later because the process is still emitting this signal.
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, tool, folder](QProcess::ProcessError error) {
        // A tool that crashes emits both errorOccurred and finished, while one that fails to start
        // emits only errorOccurred. Handling just that case here takes each run off the count
        // exactly once.
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcWindows).noquote() << "Shell registration:" << tool << "did not start on" << folder << "-"
                                       << process->errorString();
        --pendingRefreshCount();
        process->deleteLater();
    });
    // The folder is passed as one list item without a shell, so blanks in its path need no
    // quoting.
    process->start(program, {folder});
}
