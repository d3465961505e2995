/*
 * Changes single columns of tasks, projects and contexts that already exist. Most setters turn
 * their argument into text or NULL and pass it to updateFieldForUID, which hands task columns to
 * writeTaskFieldsByUID and guards project and context columns with the value last read. That value
 * lives in RecordFieldsAsRead, filled by readRecordField and by successful writes, so a change
 * made elsewhere in between is refused instead of overwritten. writeNoteOver gets the expected
 * text from its caller instead. Some task setters reload the model after a successful write, while
 * project and context setters mostly leave that to the caller.
 */
#include "actionmodel.h"

#include "dbschema.h"
#include "itemname.h"
#include "logging.h"
#include "recordfieldsasread.h"
#include "reserveduids.h"
#include "sqlrunner.h"
#include "sqlvalues.h"
#include "stalewrites.h"
#include "storagenames.h"
#include "xahelper.h"

using SqlValues::textOrNull;

namespace {
using StorageNames::Tasks;
using StorageNames::Projects;
using StorageNames::Contexts;

// Flags are handed on as the text "1" or "0", not as a bool, so they take the same route as the
// numbers from numberValue.
QVariant flagValue(bool flag)
{
    return QString::number(flag ? 1 : 0);
}

QVariant numberValue(int number)
{
    return QString::number(number, 10);
}

// A new name that is blank (a cancel) or too long keeps the old one.
bool refusesName(const QString &name)
{
    return !ItemName::clean(name).isUsable();
}
} // namespace

// Returns true only if the new value was stored. For example, if "Home" was read and the row has
// since become "House", writing "Garden" expects "Home", is refused, and the user's side is told
// through StaleWrites. Without an earlier read there is nothing to compare, so the write carries
// no expectation and a refusal stays silent.
bool ActionModel::updateFieldForUID(const QString &table, const QString &column, const QVariant &value,
                                    const QString &uid)
{
    if (table == Tasks)
        return writeTaskFieldsByUID(uid, {{column, value}});
    // Converted once, before the write, so that the value bound to the statement and the value
    // remembered afterwards have the same form.
    const QVariant stored = SqlDialect::boundValueForColumn(SqlDialect::of(db), table, column, value);
    QString read;
    // Must run before the write: it fetches what this side last knew of the column, and that text
    // becomes the expectation below.
    const bool overRead = RecordFieldsAsRead::find(db, table, column, uid, &read);
    GuardedWrite write(table, uid);
    write.set(column, stored);
    if (overRead)
        write.expect(column, read);
    const GuardedWrite::Outcome outcome = write.run(db, changeLog());
    if (GuardedWrite::isRefusal(outcome)) {
        // The remembered text no longer matches the row. If it stayed, the next write would be
        // held against the same outdated value and refused again until someone read the column
        // anew.
        RecordFieldsAsRead::forget(db, table, column, uid);
        // An update that matches no row is no change; a record that was read
        // and is gone or changed since is told.
        if (overRead)
            StaleWrites::announceRecord(db, table, uid, ItemName::isNameColumn(table, column) ? read : QString(),
                                        outcome);
        return false;
    }
    // A failed write is not a refusal: the remembered value stays as it was, and no stale record
    // is announced from here.
    if (outcome == GuardedWrite::Outcome::Failed)
        return false;
    // Makes consecutive edits work. After reading "A" and storing "B", a following write of "C"
    // has to expect "B"; with "A" still remembered it would be refused because of our own change.
    RecordFieldsAsRead::remember(db, table, column, uid, stored.isNull() ? QString() : stored.toString());
    return true;
}

// Reads one column and notes it as the base for a later guarded write. Table and column become
// part of the statement text and only the uid is bound, so both names must be plain identifiers. A
// failed query, a missing row and a NULL give the same empty text, so a caller can't tell them
// apart by the result.
QString ActionModel::readRecordField(const QString &table, const QString &column, const QString &uid)
{
    SqlRows row;
    if (!SqlRunner::exec(db, SqlStatement(QStringLiteral("select %1 from %2 where uid=?").arg(column, table), {uid}),
                         &row)
        || !row.next())
        return QStringLiteral("");
    // A NULL is no value, whatever the column's type.
    const QString value = row.value(0).isNull() ? QStringLiteral("") : row.value(0).toString();
    // Reached only when a row was found. The early return above leaves whatever was remembered
    // before untouched.
    RecordFieldsAsRead::remember(db, table, column, uid, value);
    return value;
}

// The model is reloaded only after a successful write, so a refused or failed one leaves the rows
// on show alone. The log line carries the uid but not the note's text.
bool ActionModel::setCommentForUID(const QString &uid, const QString &comment)
{
    qCDebug(lcData) << "bool ActionModel::setCommentForUID(QString uid, QString comment)" << uid;
    if (!updateFieldForUID(Tasks, QStringLiteral("comment"), comment, uid))
        return false;
    reloadItems();
    return true;
}

// Stores a note only if the row still holds what the editor opened. For projects and contexts the
// opened text itself is the expectation. For tasks the comparison is made first in the form the
// editor shows, and the write then expects the raw stored value.
GuardedWrite::Outcome ActionModel::writeNoteOver(const QString &table, const QString &uid, const QString &note,
                                                 const QString &noteAsOpened)
{
    qCDebug(lcData) << "ActionModel::writeNoteOver" << table << uid << "length" << note.size();
    const QString comment = QStringLiteral("comment");
    if (table != Tasks) {
        GuardedWrite write(table, uid);
        write.set(comment, note);
        write.expect(comment, noteAsOpened);
        return write.run(db, changeLog());
    }
    // The writer's note, not the row's: the editors open a plain-text note
    // as HTML, so the stored one is read and compared as they show it.
    QString current;
    QVariant stored;
    if (!readTaskNote(uid, &current, &stored))
        return GuardedWrite::Outcome::Gone;
    // Say the editor opened "a" and the row now shows "b". Saving "b" gives AlreadyStored, since
    // the wanted text is there anyway; saving "c" gives ChangedElsewhere, and nothing is written.
    if (current != noteAsOpened)
        return current == note ? GuardedWrite::Outcome::AlreadyStored : GuardedWrite::Outcome::ChangedElsewhere;
    GuardedWrite write(Tasks, uid);
    write.set(comment, boundValueForField(comment, note));
    // Set in the same write as the note, because delegatedto 1 marks it as rich text. Two separate
    // writes could leave a new note with the old mark.
    write.set(QStringLiteral("delegatedto"), boundValueForField(QStringLiteral("delegatedto"), QStringLiteral("1")));
    // Expects the raw column value, not the text in current, which may have been converted for
    // display. This also catches a change that lands between readTaskNote and the write.
    write.expect(comment, stored);
    const GuardedWrite::Outcome outcome = write.run(db, changeLog());
    // From here on the view is changed, so every outcome that did not store the note has to leave
    // first.
    if (!GuardedWrite::isStored(outcome))
        return outcome;
    showStoredValue(uid, DelegatedToColumn, QStringLiteral("1"));
    showStoredValue(uid, CommentColumn, note);
    reloadItemWithUID(uid, false);
    return outcome;
}

bool ActionModel::setFlagForUID(const QString &uid, bool flag)
{
    qCDebug(lcData) << "bool ActionModel::setFlagForUID(QString uid, bool flag)" << uid << flag;
    if (!updateFieldForUID(Tasks, QStringLiteral("flagged"), flagValue(flag), uid))
        return false;
    reloadItems();
    return true;
}

bool ActionModel::setPriorityForUID(const QString &uid, int priority)
{
    qCDebug(lcData) << "bool ActionModel::setPriorityForUID(QString uid, int priority)" << uid << priority;
    if (!updateFieldForUID(Tasks, QStringLiteral("priority"), numberValue(priority), uid))
        return false;
    reloadItems();
    return true;
}

// The value comes first and the uid second, the reverse of setPriorityForUID. Both are strings, so
// swapped arguments compile without complaint. The date setters for tasks share this order.
bool ActionModel::setDurationForUID(const QString &duration, const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::setDurationForUID(QString duration, QString uid)" << duration << uid;
    if (!updateFieldForUID(Tasks, QStringLiteral("duration"), textOrNull(duration), uid))
        return false;
    // One column of one task changed, so just that item is reloaded, not the whole model as after
    // a flag or priority change.
    reloadItemWithUID(uid, false);
    return true;
}

bool ActionModel::setReviewDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::setReviewDateForUID(QString date, QString uid)" << date << uid;
    if (!updateFieldForUID(Tasks, QStringLiteral("review_dt"), textOrNull(date), uid))
        return false;
    reloadItemWithUID(uid, false);
    return true;
}

bool ActionModel::setReviewDateForUID(const QDateTime &date, const QString &uid)
{
    return setReviewDateForUID(XAHelper::sqlStringFromDateTime(date), uid);
}

// Asks for no reload here, unlike setReviewDateForUID.
bool ActionModel::setStartDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::setStartDateForUID(QString date, QString uid)" << date << uid;
    return updateFieldForUID(Tasks, QStringLiteral("start_dt"), textOrNull(date), uid);
}

bool ActionModel::setStartDateForUID(const QDateTime &date, const QString &uid)
{
    return setStartDateForUID(XAHelper::sqlStringFromDateTime(date), uid);
}

bool ActionModel::setEndDateForUID(const QString &date, const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::setEndDateForUID(QString date, QString uid)" << date << uid;
    return updateFieldForUID(Tasks, QStringLiteral("end_dt"), textOrNull(date), uid);
}

bool ActionModel::setEndDateForUID(const QDateTime &date, const QString &uid)
{
    return setEndDateForUID(XAHelper::sqlStringFromDateTime(date), uid);
}

// Runs its update directly, so neither the remembered values nor the guard of updateFieldForUID
// take part.
bool ActionModel::setInformOnProgressForUID(const QString &informOnProgress, const QString &uid)
{
    qCDebug(lcData) << "bool ActionModel::setInformOnProgressForUID(QString informOnProgress, QString uid)" << uid;
    // The sharing text follows the project; the task's own log row comes from
    // the move that asks for it.
    runCommand(SqlStatement(QStringLiteral("update aiitems set informonprogress=? where uid=?"),
                            {SqlValues::textOrEmpty(informOnProgress), uid}));
    return true;
}

bool ActionModel::setProjectNameForProjectUID(const QString &uid, const QString &name)
{
    qCDebug(lcData) << "bool ActionModel::setProjectNameForProjectUID(QString uid, QString name)" << uid;
    // The built-in lists keep their names; a blank name is a cancel. The
    // write stores the name cleaned.
    if (uid.isEmpty() || ReservedUID::isReserved(uid) || refusesName(name))
        return false;
    return updateFieldForUID(Projects, QStringLiteral("name"), name, uid);
}

// Takes the title first and the uid second, the other way round from setProjectNameForProjectUID.
// A refused name returns before anything is written or reloaded.
bool ActionModel::setProjectTitleForProjectUID(const QString &title, const QString &projectuid, bool invalidatesModel)
{
    qCDebug(lcData) << "bool ActionModel::setProjectTitleForProjectUID(QString title, QString projectuid, bool invalidatesModel)"
                    << projectuid << invalidatesModel;
    if (refusesName(title) || !updateFieldForUID(Projects, QStringLiteral("name"), title, projectuid))
        return false;
    reloadItems();
    // The pair of layout signals makes attached views lay out their rows again, and Qt expects the
    // two to come together and in this order.
    if (invalidatesModel) {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
    return true;
}

// Guarded by the text last read through readRecordField. An editor that has kept the text it
// opened can use writeNoteOver, which compares with exactly that.
bool ActionModel::setProjectCommentForProjectUID(const QString &uid, const QString &comment)
{
    return updateFieldForUID(Projects, QStringLiteral("comment"), comment, uid);
}

bool ActionModel::setProjectCategoryForProjectUID(const QString &uid, int category)
{
    return updateFieldForUID(Projects, QStringLiteral("category"), numberValue(category), uid);
}

// The number steers appendRowAsChild: 2 gives a new task the project's presets and contexts, 1
// lets it inherit from its parent task.
bool ActionModel::setProjectDefaultsBehaviourForProjectUID(const QString &uid, int behaviour)
{
    return updateFieldForUID(Projects, QStringLiteral("defaults_behaviour"), numberValue(behaviour), uid);
}

bool ActionModel::detDefaultTaskPriorityForProjectUID(const QString &uid, int priority)
{
    return updateFieldForUID(Projects, QStringLiteral("task_priority"), numberValue(priority), uid);
}

bool ActionModel::setDefaultTaskTypeForProjectUID(const QString &uid, int taskType)
{
    return updateFieldForUID(Projects, QStringLiteral("task_type"), numberValue(taskType), uid);
}

bool ActionModel::setProjectStatusForProjectUID(const QString &uid, int status)
{
    return updateFieldForUID(Projects, QStringLiteral("status"), numberValue(status), uid);
}

bool ActionModel::setProjectRunStatusForProjectUID(const QString &uid, int status)
{
    return updateFieldForUID(Projects, QStringLiteral("runstatus"), numberValue(status), uid);
}

bool ActionModel::setProjectProtectionLevelForProjectUID(const QString &uid, int level)
{
    return updateFieldForUID(Projects, QStringLiteral("protectionlevel"), numberValue(level), uid);
}

// Replaces the whole number. To change just the view options and keep the rest of the stored
// value, use setProjectViewSettingsHighBitsForProjectUID.
bool ActionModel::setProjectViewSettingsForProjectUID(const QString &uid, int viewsettings)
{
    return updateFieldForUID(Projects, QStringLiteral("viewsettings"), numberValue(viewsettings), uid);
}

bool ActionModel::setFlagForProjectUID(const QString &uid, bool flag)
{
    return updateFieldForUID(Projects, QStringLiteral("flagged"), flagValue(flag), uid);
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return updateFieldForUID(Projects, QStringLiteral("start_dt"), textOrNull(sqldts), uid);
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectStartDTSForProjectUID(uid, XAHelper::sqlStringFromDateTime(date));
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return updateFieldForUID(Projects, QStringLiteral("end_dt"), textOrNull(sqldts), uid);
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectEndDTSForProjectUID(uid, XAHelper::sqlStringFromDateTime(date));
}

bool ActionModel::setProjectReviewDTSForProjectUID(const QString &uid, const QString &sqldts)
{
    return updateFieldForUID(Projects, QStringLiteral("review_dt"), textOrNull(sqldts), uid);
}

void ActionModel::setProjectViewSettingsHighBitsForProjectUID(const QString &uid, int value)
{
    qCDebug(lcData) << "void ActionModel::setProjectViewSettingsHighBitsForProjectUID(QString uid, int value)" << uid
                    << value;
    // Read first because the new number is built from both: value brings the view options and old
    // the stored settings they are merged into.
    const int old = lastNumber(SqlStatement(QStringLiteral("select viewsettings from aiprojects where uid=?"), {uid}));
    // The view options of a new project; its creation is logged already.
    const QString viewSettings = QString::number(XAHelper::viewSettingsWithViewOptions(value, old));
    // This update bypasses updateFieldForUID, so the new number is remembered by hand. Otherwise a
    // later guarded write of viewsettings could be held against an older number and be refused.
    if (runCommand(SqlStatement(QStringLiteral("update aiprojects set viewsettings=? where uid=?"), {viewSettings, uid})))
        RecordFieldsAsRead::remember(db, Projects, QStringLiteral("viewsettings"), uid, viewSettings);
}

bool ActionModel::setContextNameForContextUID(const QString &uid, const QString &name)
{
    return setContextNameForContextUID(uid, QStringLiteral("subject"), name);
}

// Writes any plain text column of a context, despite its name. With field "comment" an empty text
// is accepted; with "subject" the same text is refused, because there it would be a blank name.
bool ActionModel::setContextNameForContextUID(const QString &uid, const QString &field, const QString &name)
{
    qCDebug(lcData) << "bool ActionModel::setContextNameForContextUID(QString uid, QString field, QString name)" << uid
                    << field;
    // The column name reaches the statement text: only plain columns of
    // aicontexts pass, never its keys.
    static const QStringList keys = {QStringLiteral("id"), QStringLiteral("uid")};
    // Compared without regard to case because SQL treats plain column names that way: "UID" would
    // otherwise get past the list and overwrite the key that other rows refer to.
    if (!DBSchema::isKnownColumn(Contexts, field) || keys.contains(field, Qt::CaseInsensitive))
        return false;
    if (field.compare(QLatin1String("subject"), Qt::CaseInsensitive) == 0 && refusesName(name))
        return false;
    return updateFieldForUID(Contexts, field, name, uid);
}

bool ActionModel::setContextCommentForContextUID(const QString &uid, const QString &comment)
{
    return updateFieldForUID(Contexts, QStringLiteral("comment"), comment, uid);
}

bool ActionModel::setContextStatusForContextUID(const QString &uid, int status)
{
    return updateFieldForUID(Contexts, QStringLiteral("status"), numberValue(status), uid);
}

bool ActionModel::setContextTypeForContextUID(const QString &uid, int contexttype)
{
    return updateFieldForUID(Contexts, QStringLiteral("type"), numberValue(contexttype), uid);
}

bool ActionModel::setContextViewSettingsForContextUID(const QString &uid, int viewsettings)
{
    return updateFieldForUID(Contexts, QStringLiteral("viewsettings"), numberValue(viewsettings), uid);
}

bool ActionModel::setFlagForContextUID(const QString &uid, bool flag)
{
    return updateFieldForUID(Contexts, QStringLiteral("flagged"), flagValue(flag), uid);
}
