#pragma once

#include <QVariant>
#include <QVector>

// The column values of one row as the models build them.
using RowValues = QVector<QVariant>;

// The column values of one row kept in one block of the row's size: a text
// as its (implicitly shared) string, a value of any other kind as it was
// given; no value, the null and the empty text, and "0" take a byte of the
// block and nothing else. A long list keeps every row: one value object per
// column would cost it several times as much. Each value reads back as the
// QVariant it was given (same type, same value).
class PackedRow
{
public:
    PackedRow() = default;
    // Implicit: a row's values pack without loss.
    PackedRow(const RowValues &values);
    // The values valueOf(0) .. valueOf(columns - 1), each a const QVariant &.
    template<typename ValueOf>
    PackedRow(int columns, const ValueOf &valueOf);
    PackedRow(const PackedRow &other);
    PackedRow(PackedRow &&other) noexcept : d(other.d) { other.d = nullptr; }
    PackedRow &operator=(PackedRow other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PackedRow();

    int size() const;
    // column must be within the row.
    QVariant at(int column) const;
    void set(int column, const QVariant &value);
    RowValues values() const;

    void swap(PackedRow &other) noexcept { std::swap(d, other.d); }
    // As RowValues compare: column by column, as QVariant compares.
    bool operator==(const PackedRow &other) const;
    bool operator!=(const PackedRow &other) const { return !(*this == other); }

private:
    enum Kind : quint8 { NoValue, NullText, EmptyText, ZeroText, Text, OtherValue };
    static Kind kindOf(const QVariant &value);
    static bool hasSlot(Kind kind) { return kind >= Text; }
    // The block: the column count, then one kind per column, then (aligned)
    // one slot per text or other value, in column order.
    void allocate(int columns, int slotCount);
    quint8 *kinds() const;
    void **slotArea() const;
    int slotOf(int column) const;
    void fill(int column, int slot, const QVariant &value);
    void clearSlot(int column, int slot);

    char *d = nullptr;
};
// One pointer: it moves as bytes.
Q_DECLARE_TYPEINFO(PackedRow, Q_MOVABLE_TYPE);

template<typename ValueOf>
PackedRow::PackedRow(int columns, const ValueOf &valueOf)
{
    int slotCount = 0;
    for (int column = 0; column < columns; ++column)
        slotCount += hasSlot(kindOf(valueOf(column))) ? 1 : 0;
    allocate(columns, slotCount);
    for (int column = 0, slot = 0; column < columns; ++column) {
        const QVariant &value = valueOf(column);
        fill(column, slot, value);
        slot += hasSlot(Kind(kinds()[column])) ? 1 : 0;
    }
}
