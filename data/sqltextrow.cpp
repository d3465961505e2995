/*
 * Turns a driver's value into text, passing strings that aren't null through unconverted.
 */
#include "sqltextrow.h"

QVariant SqlTextRow::textOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QString && !value.isNull())
        return value;
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value.toString());
}
