/*
 * Sorts a handed-over message into no link, refused or a task to add, and turns the outcome into
 * the answer for the sender. Both ways in, add() for a task stored at once and keep() for later,
 * go through check() first. What keep() writes as a file, addKept() reads back and hands to its
 * caller's function, so the two must agree on folder, suffix and encoding.
 */
#include "handedoverlinks.h"

#include "applogging.h"
#include "dbhandler.h"
#include "itemname.h"
#include "writekeeper.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {
const QString SchemePrefix = QStringLiteral("quorvane://");
const QString Suffix = QStringLiteral(".link");
// The shortest parameter that can be a link of the scheme.
constexpr int ShortestLink = 12;
} // namespace

HandedOverLinks::Check HandedOverLinks::check(const QString &message)
{
    Check check;
    // The prefix alone has 11 characters, so a link needs at least one more. The comparison is
    // case-sensitive; whatever fails it stays NotALink, the default kind.
    if (message.size() < ShortestLink || !message.startsWith(SchemePrefix))
        return check;
    check.link = AddLink::parse(QUrl(message));
    // A link of another sort is refused before its name is looked at, so the name's refusal is
    // given only for add links.
    if (!check.link.isAddLink) {
        check.kind = Check::Kind::Refused;
        check.reason = tr("The link does not add a task, and Quorvane has nothing else to do with it.");
    } else if (!check.link.nameRefusal.isEmpty()) {
        check.kind = Check::Kind::Refused;
        check.reason = tr("The task was not added: %1").arg(check.link.nameRefusal);
    } else {
        check.kind = Check::Kind::Add;
    }
    return check;
}

SingleInstance::Answer HandedOverLinks::add(const QString &message,
                                            const std::function<QString(const AddLink &link)> &add)
{
    const Check checked = check(message);
    if (checked.kind == Check::Kind::NotALink)
        return SingleInstance::Answer::taken();
    if (checked.kind == Check::Kind::Refused) {
        qCInfo(lcApp) << "A handed-over link was refused";
        return SingleInstance::Answer::refused(checked.reason);
    }
    // An empty uid is the only sign of failure that add gives, so the answer names both possible
    // causes.
    if (add(checked.link).isEmpty()) {
        return SingleInstance::Answer::refused(
            tr("The task \"%1\" was not added: the Inbox does not take new tasks now, or the database refused it.")
                .arg(checked.link.name));
    }
    // A write the database refused for a while is kept in memory: not stored yet.
    const WriteKeeper *keeper = WriteKeeper::of(DBHandler::masterDatabase());
    // Asked after the add, so that a write kept by that add is seen. Without a keeper the task
    // counts as stored.
    if (keeper && keeper->isKeeping()) {
        return SingleInstance::Answer::notSavedYet(
            tr("The task \"%1\" was added but is not saved yet: the database does not take changes at the "
               "moment. Quorvane saves it as soon as the database takes changes again; if Quorvane is ended "
               "before then, the task is lost.")
                .arg(checked.link.name));
    }
    return SingleInstance::Answer::taken();
}

QString HandedOverLinks::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/handed-over links");
}

HandedOverLinks::HandedOverLinks(const QString &folder)
    : m_folder(folder)
{
}

SingleInstance::Answer HandedOverLinks::keep(const QString &message)
{
    const Check checked = check(message);
    // Answered without writing a file, so addKept() never meets a message that asks for nothing.
    if (checked.kind == Check::Kind::NotALink)
        return SingleInstance::Answer::taken();
    if (checked.kind == Check::Kind::Refused)
        return SingleInstance::Answer::refused(checked.reason);
    // Names sort in the order of arrival.
    const QString name = QStringLiteral("%1-%2%3")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 16, 10, QLatin1Char('0'))
                             .arg(++m_written, 8, 10, QLatin1Char('0'))
                             .arg(Suffix);
    // QSaveFile puts the file under its final name only at commit, so a write that fails or is cut
    // short leaves no partial link for addKept().
    QSaveFile file(QDir(m_folder).filePath(name));
    // The order matters: the folder must exist before the file opens, and the first step that
    // fails skips the rest, commit included.
    const bool kept = QDir().mkpath(m_folder) && file.open(QIODevice::WriteOnly)
                      && file.write(message.toUtf8()) >= 0 && file.commit();
    if (!kept) {
        qCWarning(lcApp) << "A handed-over link could not be kept:" << file.errorString();
        return SingleInstance::Answer::refused(
            tr("Quorvane is still starting and could not keep the link for later (%1). Nothing was added.")
                .arg(file.errorString()));
    }
    qCDebug(lcApp) << "+ Kept a handed-over link until the task view is ready";
    return SingleInstance::Answer::taken();
}

void HandedOverLinks::addKept(const std::function<void(const QString &)> &add)
{
    const QDir folder(m_folder);
    // The list is read once, so links kept while the loop runs wait for the next call. Sorting by
    // name gives the order of arrival because the numbers are padded with zeros: within one
    // millisecond, 00000009 comes before 00000010. A missing folder gives an empty list.
    for (const QString &name : folder.entryList({QLatin1Char('*') + Suffix}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        // An unreadable file stays in the folder and is tried again at the next call; the links
        // after it are still added.
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcApp) << "A kept link cannot be read:" << file.errorString();
            continue;
        }
        const QString message = QString::fromUtf8(file.readAll());
        // Closed before the removal below, since Windows does not delete a file that is still open
        // this way.
        file.close();
        add(message);
        // Gone only once added: a program ended in between adds it again.
        if (!QFile::remove(folder.filePath(name)))
            qCWarning(lcApp) << "A kept link could not be removed after its add";
    }
}
