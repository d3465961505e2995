#include "packedrow.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// A slot holds a QString or the pointer to a value of another kind.
static_assert(sizeof(QString) == sizeof(void *), "a text fills a slot");

using ColumnCount = qint32;

int slotsOffset(int columns)
{
    const int end = int(sizeof(ColumnCount)) + columns;
    return (end + int(alignof(void *)) - 1) / int(alignof(void *)) * int(alignof(void *));
}

const QString &textIn(const QVariant &value)
{
    return *static_cast<const QString *>(value.constData());
}
} // namespace

PackedRow::PackedRow(const RowValues &values)
    : PackedRow(values.size(), [&values](int column) -> const QVariant & { return values.at(column); })
{
}

PackedRow::PackedRow(const PackedRow &other)
{
    if (!other.d)
        return;
    const int columns = other.size();
    int slotCount = 0;
    for (int column = 0; column < columns; ++column)
        slotCount += hasSlot(Kind(other.kinds()[column])) ? 1 : 0;
    allocate(columns, slotCount);
    std::memcpy(kinds(), other.kinds(), size_t(columns));
    for (int column = 0, slot = 0; column < columns; ++column) {
        switch (kinds()[column]) {
        case Text:
            new (&slotArea()[slot]) QString(*reinterpret_cast<const QString *>(&other.slotArea()[slot]));
            ++slot;
            break;
        case OtherValue:
            slotArea()[slot] = new QVariant(*static_cast<const QVariant *>(other.slotArea()[slot]));
            ++slot;
            break;
        default:
            break;
        }
    }
}

PackedRow::~PackedRow()
{
    if (!d)
        return;
    for (int column = 0, slot = 0; column < size(); ++column) {
        if (hasSlot(Kind(kinds()[column])))
            clearSlot(column, slot++);
    }
    std::free(d);
}

int PackedRow::size() const
{
    if (!d)
        return 0;
    ColumnCount columns;
    std::memcpy(&columns, d, sizeof(columns));
    return columns;
}

QVariant PackedRow::at(int column) const
{
    switch (kinds()[column]) {
    case NoValue:
        return QVariant();
    case NullText:
        return QVariant(QString());
    case EmptyText:
        return QVariant(QString(QLatin1String("")));
    case ZeroText:
        return QVariant(QStringLiteral("0"));
    case Text:
        return QVariant(*reinterpret_cast<const QString *>(&slotArea()[slotOf(column)]));
    default:
        return *static_cast<const QVariant *>(slotArea()[slotOf(column)]);
    }
}

void PackedRow::set(int column, const QVariant &value)
{
    const bool hadSlot = hasSlot(Kind(kinds()[column]));
    if (hadSlot != hasSlot(kindOf(value))) {
        // The block changes its size.
        RowValues all = values();
        all[column] = value;
        *this = PackedRow(all);
        return;
    }
    const int slot = slotOf(column);
    if (hadSlot)
        clearSlot(column, slot);
    fill(column, slot, value);
}

RowValues PackedRow::values() const
{
    RowValues all;
    all.reserve(size());
    for (int column = 0; column < size(); ++column)
        all << at(column);
    return all;
}

bool PackedRow::operator==(const PackedRow &other) const
{
    if (size() != other.size())
        return false;
    for (int column = 0, slot = 0, otherSlot = 0; column < size(); ++column) {
        const Kind kind = Kind(kinds()[column]);
        const Kind otherKind = Kind(other.kinds()[column]);
        if (kind == Text && otherKind == Text) {
            if (*reinterpret_cast<const QString *>(&slotArea()[slot])
                != *reinterpret_cast<const QString *>(&other.slotArea()[otherSlot]))
                return false;
        } else if (kind != otherKind || kind == OtherValue) {
            // QVariant's own rules (a text may equal a number).
            if (at(column) != other.at(column))
                return false;
        }
        slot += hasSlot(kind) ? 1 : 0;
        otherSlot += hasSlot(otherKind) ? 1 : 0;
    }
    return true;
}

PackedRow::Kind PackedRow::kindOf(const QVariant &value)
{
    if (!value.isValid())
        return NoValue;
    if (value.userType() != QMetaType::QString)
        return OtherValue;
    const QString &text = textIn(value);
    if (text.isNull())
        return NullText;
    if (text.isEmpty())
        return EmptyText;
    return text == QLatin1String("0") ? ZeroText : Text;
}

void PackedRow::allocate(int columns, int slotCount)
{
    Q_ASSERT(!d);
    if (columns == 0)
        return;
    d = static_cast<char *>(std::malloc(size_t(slotsOffset(columns)) + size_t(slotCount) * sizeof(void *)));
    Q_CHECK_PTR(d);
    const ColumnCount count = columns;
    std::memcpy(d, &count, sizeof(count));
}

quint8 *PackedRow::kinds() const
{
    return reinterpret_cast<quint8 *>(d + sizeof(ColumnCount));
}

void **PackedRow::slotArea() const
{
    return reinterpret_cast<void **>(d + slotsOffset(size()));
}

int PackedRow::slotOf(int column) const
{
    int slot = 0;
    const quint8 *kind = kinds();
    for (int before = 0; before < column; ++before)
        slot += hasSlot(Kind(kind[before])) ? 1 : 0;
    return slot;
}

void PackedRow::fill(int column, int slot, const QVariant &value)
{
    const Kind kind = kindOf(value);
    kinds()[column] = kind;
    if (kind == Text)
        new (&slotArea()[slot]) QString(textIn(value));
    else if (kind == OtherValue)
        slotArea()[slot] = new QVariant(value);
}

void PackedRow::clearSlot(int column, int slot)
{
    if (kinds()[column] == Text)
        reinterpret_cast<QString *>(&slotArea()[slot])->~QString();
    else
        delete static_cast<QVariant *>(slotArea()[slot]);
}
