#pragma once

#include "itemname.h"

#include <QString>
#include <QVariant>

// Bound forms of texts whose stored rows tell NULL and '' apart.
namespace SqlValues {

// An empty text is stored as NULL (dates, durations, optional parents).
inline QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

// A text stored as '' when empty, never as NULL (roles, links, sharing texts).
inline QString textOrEmpty(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A text copied from a stored record into a new one (a template's task, a
// repeating task's occurrence): an empty one is stored as NULL, except the
// record's name, which is never NULL.
inline QVariant copiedText(const QString &table, const QString &column, const QString &text)
{
    return ItemName::isNameColumn(table, column) ? QVariant(textOrEmpty(text)) : textOrNull(text);
}

} // namespace SqlValues
