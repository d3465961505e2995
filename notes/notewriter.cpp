#include "notewriter.h"

#include "actionmodel.h"
#include "noteslogging.h"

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

namespace {
bool write(ActionModel *model, int itemType, const QString &uid, const QString &text)
{
    switch (itemType) {
    case Task:
        // By uid: the task need not be in the model's current list.
        return model->setHTMLCommentForUID(uid, text);
    case Project:
        return model->setProjectCommentForProjectUID(uid, text);
    case Context:
        return model->setContextCommentForContextUID(uid, text);
    default:
        return false;
    }
}
} // namespace

WriteResult writeIfChanged(ActionModel *model, int itemType, const QString &uid, const QString &text)
{
    if (!model || uid.isEmpty())
        return Failed;
    if (text == storedNote(model, itemType, uid))
        return Unchanged;
    qCDebug(lcNotes) << "writing note of" << itemType << uid << "length" << text.size();
    if (write(model, itemType, uid, text))
        return Written;
    qCWarning(lcNotes) << "The note of" << itemType << uid << "could not be written";
    return Failed;
}

} // namespace NoteWriter
