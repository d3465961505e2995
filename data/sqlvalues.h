#pragma once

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

} // namespace SqlValues
