#pragma once

#include <QDateTime>
#include <QModelIndex>
#include <QString>

class ActionModel;
class QDropEvent;

// New tasks from text, links, files and mails dragged onto a task view from
// other programs, written through the view's model. The segment is an
// ActionModel::DroppedOnNodeSegment value (-1: no row hit). A drop into a
// read-only shared project is refused.
class DropImport
{
public:
    static QString addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                         const QString &lastSelectionUID, int loadflag, const QString &title,
                                         const QString &urlstring, const QDateTime &reviewDropDate);
    static QModelIndex processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                              ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                              const QDateTime &reviewDropDate, const QString &reviewDuration);
    // One task per dropped link; a dropped mail file gives its title and note.
    static QModelIndex processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex, int dropInSegment,
                                             ActionModel *actionmodel, const QString &lastSelectionUID, int loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration);
};
