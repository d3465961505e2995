/*
 * Holds one change as values set at construction and never altered; what each means depends on the
 * record's kind.
 */
#include "undoredoobject.h"

UndoRedoObject::UndoRedoObject(int kind, const QString &text1, const QString &text2, const QVariant &value1,
                               const QVariant &value2, QObject *parent, const QVariant &value3)
    : QObject(parent), m_kind(kind), m_text1(text1), m_text2(text2), m_value1(value1), m_value2(value2),
      m_value3(value3)
{
}
