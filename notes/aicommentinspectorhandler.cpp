#include "aicommentinspectorhandler.h"

#include "noteslogging.h"

#include <QVariant>

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

void AICommentInspectorHandler::setEditor(QObject *editor)
{
    _editor = editor;
}

void AICommentInspectorHandler::loadComment(const QString &comment, const QString &itemUID, int itemType)
{
    qCDebug(lcNotes) << "void AICommentInspectorHandler::loadComment" << itemUID << itemType;
    if (!_editor)
        return;
    _editor->setProperty("itemType", itemType);
    _editor->setProperty("itemUID", itemUID);
    _editor->setProperty("itemComment", comment);
}
