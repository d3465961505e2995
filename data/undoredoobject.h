#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One undoable change, made by the controller that changed a task and replayed
// by the main controller's undo and redo.
class UndoRedoObject : public QObject
{
    Q_OBJECT

public:
    // What a record changed, and so how it is replayed.
    enum Kind {
        KindDeleted = 3,
        KindCompleted = 5,
        KindField = 7,
        KindParent = 8,
        KindParents = 9,
        // A task dragged to another place of a manually sorted list: value1
        // and value2 the list's order before and after, value3 the list.
        KindManualOrder = 10
    };

    // On a record of a change that stored an occurrence of a repeating task as
    // a task of its own: the repeating task's uid and the occurrence's date.
    static constexpr const char *MadeOccurrenceProperty = "madeOccurrence";
    // On a record of a drop that changed only a task's place in the user's
    // order: the uids of the rows after it before and after the drop (empty
    // for none), so that the rows on show follow an undo and a redo in place.
    static constexpr const char *NextRowsProperty = "nextRows";

    UndoRedoObject(int kind, const QString &text1, const QString &text2, const QVariant &value1,
                   const QVariant &value2, QObject *parent = nullptr, const QVariant &value3 = QVariant());

    int kind() const { return m_kind; }
    QString text1() const { return m_text1; }
    QString text2() const { return m_text2; }
    QVariant value1() const { return m_value1; }
    QVariant value2() const { return m_value2; }
    QVariant value3() const { return m_value3; }

private:
    int m_kind;
    QString m_text1;
    QString m_text2;
    QVariant m_value1;
    QVariant m_value2;
    QVariant m_value3;
};
