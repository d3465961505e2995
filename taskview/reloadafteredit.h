#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// A reload that would end an in-place edit (a sync's, an import's) waits
// for the edit's end: rebuilding the rows would close the editor, store what
// was typed so far and drop the keys still to come. It runs once the editor
// is closed and its text is stored, the latest reload asked for standing for
// the earlier ones.
class ReloadAfterEdit : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Holds the reload while editor (a scene item with an "isEditing"
    // property) edits; false without an open editor, the reload then being
    // the caller's to run. Runs only while receiver lives.
    bool holdWhileEditing(QObject *editor, QObject *receiver, std::function<void()> reload);
    // A reload waits: what is stored may differ from what the rows show.
    bool isHolding() const { return bool(m_reload); }
    // While the user is asked about the edit's text the reload keeps
    // waiting: the question's own event loop would run it before the
    // answer is stored.
    void waitDuringQuestion(bool asking);

private slots:
    void editorChanged();

private:
    void runAfterTheEdit();

    QPointer<QObject> m_editor;
    QPointer<QObject> m_receiver;
    std::function<void()> m_reload;
    bool m_asking = false;
};
