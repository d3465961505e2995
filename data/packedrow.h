#pragma once

#include <QVarLengthArray>
#include <QVariant>
#include <QVector>

#include <cstring>

// The column values of one row as the models build them.
using RowValues = QVector<QVariant>;

// The column values of one row kept in one block of the row's size: a text
// as its (implicitly shared) string, or, in the columns the builder names,
// as its Latin-1 bytes within the block when it has no other character; a
// value of any other kind as it was given; no value, the null and the empty
// text, and "0" take a byte of the block and nothing else. A long list keeps
// every row: one value object per column would cost it several times as
// much. Each value reads back as the QVariant it was given (same type, same
// value); a text kept as bytes is made anew on each read.
class PackedRow
{
public:
    PackedRow() = default;
    // Implicit: a row's values pack without loss.
    PackedRow(const RowValues &values);
    // The values valueOf(0) .. valueOf(columns - 1), each a const QVariant &;
    // the texts of the columns whose bits byteColumns sets (a text read now
    // and then, unlike one shared from row to row) kept as bytes.
    template<typename ValueOf>
    PackedRow(int columns, const ValueOf &valueOf, quint64 byteColumns = 0);
    PackedRow(const PackedRow &other);
    PackedRow(PackedRow &&other) noexcept : d(other.d) { other.d = nullptr; }
    PackedRow &operator=(PackedRow other) noexcept
    {
        swap(other);
        return *this;
    }
    ~PackedRow();

    int size() const
    {
        if (!d)
            return 0;
        ColumnCount columns;
        std::memcpy(&columns, d, sizeof(columns));
        return columns;
    }
    // column must be within the row.
    QVariant at(int column) const;
    void set(int column, const QVariant &value);
    RowValues values() const;

    void swap(PackedRow &other) noexcept { std::swap(d, other.d); }
    // As RowValues compare: column by column, as QVariant compares.
    bool operator==(const PackedRow &other) const;
    bool operator!=(const PackedRow &other) const { return !(*this == other); }

private:
    enum Kind : quint8 { NoValue, NullText, EmptyText, ZeroText, Text, Latin1Text, OtherValue };
    static Kind kindOf(const QVariant &value, bool asBytes);
    static bool asBytes(quint64 byteColumns, int column) { return column < 64 && ((byteColumns >> column) & 1); }
    static bool hasSlot(Kind kind) { return kind >= Text; }
    static int bytesOf(const QVariant &value, Kind kind);
    // The block: the column count, then one kind per column, then (aligned)
    // one slot per text or other value, in column order, then the bytes of
    // the texts kept as bytes (their slots say where).
    struct Bytes
    {
        quint32 offset;
        quint32 length;
    };
    // Where the bytes go in the block.
    int allocate(int columns, int slotCount, int byteCount);
    using ColumnCount = qint32;
    static int slotsOffset(int columns)
    {
        const int end = int(sizeof(ColumnCount)) + columns;
        return (end + int(alignof(void *)) - 1) / int(alignof(void *)) * int(alignof(void *));
    }
    quint8 *kinds() const { return reinterpret_cast<quint8 *>(d + sizeof(ColumnCount)); }
    void **slotArea() const { return reinterpret_cast<void **>(d + slotsOffset(size())); }
    int slotOf(int column) const;
    const Bytes &bytesAt(int slot) const { return *reinterpret_cast<const Bytes *>(&slotArea()[slot]); }
    int blockSize() const;
    // The bytes of a text kept as bytes go at *byteOffset, which moves past them.
    void fill(int column, int slot, const QVariant &value, Kind kind, int *byteOffset);
    void clearSlot(int column, int slot);

    char *d = nullptr;
};
// One pointer: it moves as bytes.
Q_DECLARE_TYPEINFO(PackedRow, Q_MOVABLE_TYPE);

template<typename ValueOf>
PackedRow::PackedRow(int columns, const ValueOf &valueOf, quint64 byteColumns)
{
    QVarLengthArray<Kind, 32> kindOfColumn(columns);
    int slotCount = 0;
    int byteCount = 0;
    for (int column = 0; column < columns; ++column) {
        const QVariant &value = valueOf(column);
        const Kind kind = kindOf(value, asBytes(byteColumns, column));
        kindOfColumn[column] = kind;
        slotCount += hasSlot(kind) ? 1 : 0;
        byteCount += bytesOf(value, kind);
    }
    int byteOffset = allocate(columns, slotCount, byteCount);
    for (int column = 0, slot = 0; column < columns; ++column) {
        const Kind kind = kindOfColumn[column];
        fill(column, slot, valueOf(column), kind, &byteOffset);
        slot += hasSlot(kind) ? 1 : 0;
    }
}
