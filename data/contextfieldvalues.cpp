/*
 * Decides what a typed text becomes before it is stored in a context column. The two coordinate
 * columns take a numeric path, the others a length check whose limit comes from the column's
 * declaration in the schema. Nothing is written here: the caller gets a value or a message.
 */
#include "contextfieldvalues.h"

#include "dbschema.h"
#include "storagenames.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {
// The bound of each coordinate column.
double coordinateBound(const QString &column)
{
    if (column == QLatin1String("location_latitude"))
        return 90;
    if (column == QLatin1String("location_longitude"))
        return 180;
    // Zero marks a column that is no coordinate; check branches on it.
    return 0;
}
} // namespace

int ContextFieldValues::maximumLength(const QString &column)
{
    const DBTable *contexts = DBSchema::table(StorageNames::Contexts);
    const DBColumn *definition = contexts ? contexts->column(column) : nullptr;
    if (!definition)
        return 0;
    // A declaration that begins with varchar(50) gives 50; one of another form gives 0, no limit.
    static const QRegularExpression varchar(QStringLiteral("^varchar\\((\\d+)\\)"));
    const QRegularExpressionMatch match = varchar.match(definition->declaration);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

ContextFieldValues::Checked ContextFieldValues::check(const QString &column, const QString &typed)
{
    Checked result;
    const double bound = coordinateBound(column);
    if (bound == 0) {
        const int limit = maximumLength(column);
        if (limit > 0 && typed.size() > limit) {
            result.problem = tr("At most %n characters fit here.", nullptr, limit);
            return result;
        }
        result.accepted = true;
        result.value = typed;
        return result;
    }
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        result.accepted = true;
        return result;
    }
    // Passes 48,13 and -7.5; refuses .5, 1e2 and 1.234,5.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?\\d{1,3}([.,]\\d+)?$"));
    bool read = decimal.match(text).hasMatch();
    // The C locale reads only a point as the decimal sign, hence the replaced comma.
    const double number = read ? QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &read)
                               : 0;
    if (!read || std::fabs(number) > bound) {
        result.problem = bound == 90 ? tr("Enter a latitude between -90 and 90, such as 48.13.")
                                     : tr("Enter a longitude between -180 and 180, such as 11.58.");
        return result;
    }
    result.accepted = true;
    // 48.137 becomes 4813.7, then 4814, and is stored as 48.14; a plain 7 as 7.00.
    result.value = QString::number(std::round(number * 100) / 100, 'f', 2);
    return result;
}
