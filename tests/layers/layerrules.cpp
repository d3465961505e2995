/*
 * Checks dependencies between product folders against one table of permitted uses, both for the
 * include lines of a source tree and for a text list of build targets. Each check returns readable
 * complaints, so an empty list means that none were found. The include check works out which
 * product folders could supply a header and accepts it when one of them is permitted. The link
 * check judges a link by the folders of the two targets it joins.
 */
#include "layerrules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

struct Layer
{
    QString folder;
    QStringList mayUse;
};

const QStringList Bottom = {QStringLiteral("data")};
const QStringList Services = {QStringLiteral("data"), QStringLiteral("io"), QStringLiteral("sync"),
                              QStringLiteral("platform/windows")};

// Permissions are not followed from row to row: a row has to name each folder it may use, even one
// that a folder it uses already has. The order of the rows is the order folders() returns.
const QVector<Layer> &layers()
{
    static const QVector<Layer> table = {
        {QStringLiteral("data"), {}},
        {QStringLiteral("io"), Bottom},
        {QStringLiteral("sync"), Bottom},
        {QStringLiteral("platform/windows"), Bottom},
        {QStringLiteral("taskview"), Services},
        {QStringLiteral("notes"), Services},
        // The dock hosts the task view.
        {QStringLiteral("widgets"), Services + QStringList{QStringLiteral("taskview")}},
        // The edition's controller works on the task view's row lifecycle;
        // its note sheet stores and shows notes as the note windows do, and
        // a task's attachments show in the attachment preview window.
        {QStringLiteral("edition"),
         Services + QStringList{QStringLiteral("taskview"), QStringLiteral("notes"), QStringLiteral("widgets")}},
        {QStringLiteral("app"),
         Services + QStringList{QStringLiteral("taskview"), QStringLiteral("notes"), QStringLiteral("widgets"),
                                QStringLiteral("edition")}},
    };
    return table;
}

// No row lists its own folder, so use within a folder is permitted here. A folder without a row
// may use only itself.
bool allowed(const QString &folder, const QString &used)
{
    return used == folder || LayerRules::mayUse(folder).contains(used);
}

// The product folder below root that holds path, or empty.
QString folderOf(const QDir &root, const QString &path)
{
    const QString relative = root.relativeFilePath(QDir::cleanPath(path));
    QString owner;
    for (const QString &folder : LayerRules::folders()) {
        // The slash keeps a folder such as "database" from passing as "data". The longest match
        // wins, so a file in a nested product folder belongs to the inner one.
        if (relative.startsWith(folder + QLatin1Char('/')) && folder.size() > owner.size())
            owner = folder;
    }
    return owner;
}

// The product folders that could provide an include: the including file's
// own folder for a quoted include found there (the compiler looks there
// first), otherwise every folder that has the header on its include path.
QStringList providers(const QDir &root, const QFileInfo &file, const QString &header, bool quoted)
{
    if (quoted) {
        const QFileInfo beside(file.dir(), header);
        if (beside.exists()) {
            // The canonical path resolves "../": from data/model.cpp,
            // "../platform/windows/calendar.h" gives platform/windows. A file outside the product
            // folders gives an empty list, which the caller skips.
            const QString owner = folderOf(root, beside.canonicalFilePath());
            return owner.isEmpty() ? QStringList() : QStringList{owner};
        }
    }
    QStringList found;
    for (const QString &folder : LayerRules::folders()) {
        if (QFileInfo::exists(root.filePath(folder + QLatin1Char('/') + header)))
            found << folder;
    }
    // A path such as "io/xasendmessage.h" names its folder itself.
    const QString named = folderOf(root, root.filePath(header));
    if (!named.isEmpty() && !found.contains(named) && QFileInfo::exists(root.filePath(header)))
        found << named;
    return found;
}

QStringList forbiddenIncludesOf(const QDir &root, const QFileInfo &file, const QString &folder)
{
    // Anchored at the line start, so an include behind "//" does not match. The first capture
    // tells a quote from an angle bracket.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([\"<])([^\">]+)[\">]"));
    QFile source(file.absoluteFilePath());
    // Reported like a violation, so that an unreadable file does not pass unnoticed.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return {root.relativeFilePath(file.absoluteFilePath()) + QStringLiteral(" cannot be read")};
    QStringList forbidden;
    QTextStream lines(&source);
    while (!lines.atEnd()) {
        const QRegularExpressionMatch match = include.match(lines.readLine());
        if (!match.hasMatch())
            continue;
        const QString header = match.captured(2).trimmed();
        const QStringList from = providers(root, file, header, match.captured(1) == QLatin1String("\""));
        if (from.isEmpty())
            continue;
        // One permitted provider is enough, since the name alone does not tell which folder is
        // meant: with logging.h in data and sync, io may include it because of data.
        const bool ok = std::any_of(from.begin(), from.end(), [&](const QString &used) { return allowed(folder, used); });
        if (!ok) {
            forbidden << QStringLiteral("%1 includes \"%2\" of %3")
                             .arg(root.relativeFilePath(file.absoluteFilePath()), header, from.join(QLatin1Char('/')));
        }
    }
    return forbidden;
}

} // namespace

QStringList LayerRules::folders()
{
    QStringList names;
    for (const Layer &layer : layers())
        names << layer.folder;
    return names;
}

QStringList LayerRules::mayUse(const QString &folder)
{
    for (const Layer &layer : layers()) {
        if (layer.folder == folder)
            return layer.mayUse;
    }
    return {};
}

QStringList LayerRules::forbiddenIncludes(const QString &rootPath)
{
    // Canonical like the paths in providers(); otherwise a root reached through a symbolic link
    // would not be a prefix of them.
    const QDir root(QFileInfo(rootPath).canonicalFilePath());
    QStringList forbidden;
    for (const QString &folder : folders()) {
        QDirIterator files(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            // A nested product folder is checked under its own rule.
            if (folderOf(root, file.absoluteFilePath()) == folder)
                forbidden << forbiddenIncludesOf(root, file, folder);
        }
    }
    // Directory iteration promises no order; sorting gives callers a stable list to compare.
    forbidden.sort();
    return forbidden;
}

QStringList LayerRules::forbiddenLinks(const QString &targetLinks)
{
    struct Target
    {
        QString folder;
        QString name;
        QStringList links;
    };
    QVector<Target> targets;
    QHash<QString, QString> folderOfTarget;
    const QStringList lines = targetLinks.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('|'));
        // An empty last field still counts as a part, so a target without links is kept.
        if (parts.size() != 3)
            continue;
        targets.append({parts.at(0), parts.at(1), parts.at(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)});
        // Filled completely before any link is judged, so a target may link one listed further
        // down.
        folderOfTarget.insert(parts.at(1), parts.at(0));
    }

    QStringList forbidden;
    for (const Target &target : qAsConst(targets)) {
        if (!folders().contains(target.folder)) {
            forbidden << QStringLiteral("%1 of %2: the folder has no rule").arg(target.name, target.folder);
            continue;
        }
        for (const QString &link : target.links) {
            // A name that is no listed target, such as Qt5::Core, gives an empty folder and is
            // passed over.
            const QString used = folderOfTarget.value(link);
            if (!used.isEmpty() && !allowed(target.folder, used))
                forbidden << QStringLiteral("%1 links %2 of %3").arg(target.name, link, used);
        }
    }
    return forbidden;
}
