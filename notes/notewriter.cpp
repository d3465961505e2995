/*
 * Fetches and stores notes through the ActionModel, with the item type choosing the getter or the
 * table. Each write carries the text the editor started from, so the model can tell whether the
 * stored note is still that one. writeIfChanged folds the model's outcomes into four results;
 * writeOrAsk builds on it and, after a conflict, asks the user and may write once more against the
 * note it has just read.
 */
#include "notewriter.h"

#include "actionmodel.h"
#include "dialogpresenter.h"
#include "noteslogging.h"

#include <QCoreApplication>

namespace NoteWriter {

QString storedNote(ActionModel *model, int itemType, const QString &uid)
{
    if (!model)
        return QString();
    switch (itemType) {
    case Task:
        return model->getCommentForUID(uid);
    case Project:
        return model->getProjectCommentForProjectUID(uid);
    case Context:
        return model->getContextCommentForContextUID(uid);
    default:
        return QString();
    }
}

QString itemName(ActionModel *model, int itemType, const QString &uid)
{
    if (!model)
        return QString();
    switch (itemType) {
    case Task:
        return model->getNameForUID(uid);
    case Project:
        return model->getProjectNameForProjectUID(uid, false);
    default:
        return model->getContextNameForContextUID(uid);
    }
}

namespace {
QString tableOf(int itemType)
{
    switch (itemType) {
    case Task:
        return QStringLiteral("aiitems");
    case Project:
        return QStringLiteral("aiprojects");
    case Context:
        return QStringLiteral("aicontexts");
    default:
        return QString();
    }
}
} // namespace

WriteResult writeIfChanged(ActionModel *model, int itemType, const QString &uid, const QString &text,
                           const QString &asOpened)
{
    const QString table = tableOf(itemType);
    // Tested before the text is compared, so a call for no item is Failed even when the text is
    // unchanged.
    if (!model || uid.isEmpty() || table.isEmpty())
        return Failed;
    if (text == asOpened)
        return Unchanged;
    qCDebug(lcNotes) << "writing note of" << itemType << uid << "length" << text.size();
    // By uid: the task need not be in the model's current list.
    switch (model->writeNoteOver(table, uid, text, asOpened)) {
    case GuardedWrite::Outcome::Written:
        return Written;
    case GuardedWrite::Outcome::AlreadyStored:
        return Unchanged;
    case GuardedWrite::Outcome::ChangedElsewhere:
    // A trashed item counts as a conflict too, so writeOrAsk puts its question instead of
    // reporting a failure.
    case GuardedWrite::Outcome::Trashed:
        qCInfo(lcNotes) << "The note of" << itemType << uid << "was changed elsewhere; it is not replaced";
        return ChangedElsewhere;
    case GuardedWrite::Outcome::Gone:
    case GuardedWrite::Outcome::Failed:
        break;
    }
    qCWarning(lcNotes) << "The note of" << itemType << uid << "could not be written";
    return Failed;
}

namespace {
ChangedNoteChoice askAboutChangedNote(const QString &itemName, bool editorStaysOpen)
{
    const QString title = QCoreApplication::translate("NoteWriter", "Note Changed Elsewhere");
    const QString question =
        QCoreApplication::translate("NoteWriter", "The note of \"%1\" was changed elsewhere after it was opened here. "
                                                  "Replace it with the note as you wrote it, or show the note as it "
                                                  "is stored now (what you wrote here is then dropped)?")
            .arg(itemName);
    const QString show =
        editorStaysOpen ? QCoreApplication::translate("NoteWriter", "Show Stored Note") : QString();
    const QString keep = editorStaysOpen ? QCoreApplication::translate("NoteWriter", "Keep Editing")
                                         : QCoreApplication::translate("NoteWriter", "Keep Stored Note");
    const int answer = DialogPresenter::current()->execDialog(
        title, title, question, QString(), show, keep, QCoreApplication::translate("NoteWriter", "Replace It"));
    if (answer == DialogPresenter::Confirm)
        return ReplaceStoredNote;
    // Any answer but Confirm and Info keeps an open editor editing; for a closing one everything
    // but Confirm leaves the stored note.
    return answer == DialogPresenter::Info || !editorStaysOpen ? ShowStoredNote : KeepEditing;
}
} // namespace

WriteResult writeOrAsk(ActionModel *model, int itemType, const QString &uid, const QString &text,
                       const QString &asOpened, bool editorStaysOpen, ChangedNoteChoice *choice)
{
    const WriteResult result = writeIfChanged(model, itemType, uid, text, asOpened);
    if (result != ChangedElsewhere)
        return result;
    // Read before the dialog opens, because this text is what the second write expects to find.
    // Opened as A, stored as B and typed as C: the first write expects A and meets B, the second
    // expects B. Should the note become D while the question is up, that write is a conflict as
    // well and D stays.
    const QString stored = storedNote(model, itemType, uid);
    const ChangedNoteChoice chosen = askAboutChangedNote(itemName(model, itemType, uid), editorStaysOpen);
    if (choice)
        *choice = chosen;
    return chosen == ReplaceStoredNote ? writeIfChanged(model, itemType, uid, text, stored) : ChangedElsewhere;
}

} // namespace NoteWriter
