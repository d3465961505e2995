#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Fills the in-window note editor: the controller gives it the editor item of
// the main window scene and the note to show.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT

public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);

    void setEditor(QObject *editor);
    QObject *editor() const { return _editor; }

public slots:
    void loadComment(const QString &comment, const QString &itemUID, int itemType);

private:
    QPointer<QObject> _editor;
};
