/*
 * Packs a row's values into one malloc block whose kinds tell how each value is held. Building
 * goes through kindOf, allocate and fill; reading finds a value's slot by counting the slotted
 * kinds before its column. A text slot holds a live QString and an other-value slot owns a heap
 * QVariant, so copying, overwriting and destroying must treat both by hand, while texts kept as
 * bytes need no upkeep of their own.
 */
#include "packedrow.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// A slot holds a QString, the pointer to a value of another kind, or where
// a text's bytes are.
static_assert(sizeof(QString) == sizeof(void *), "a text fills a slot");

const QString &textIn(const QVariant &value)
{
    return *static_cast<const QString *>(value.constData());
}

bool isLatin1(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xff)
            return false;
    }
    return true;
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
    const int size = other.blockSize();
    d = static_cast<char *>(std::malloc(size_t(size)));
    Q_CHECK_PTR(d);
    // This copies the slots bit by bit, without a share in the strings or QVariants they refer to,
    // so the loop builds both kinds anew over them. Byte texts need nothing more: their offsets
    // count from the block's start.
    std::memcpy(d, other.d, size_t(size));
    for (int column = 0, slot = 0; column < this->size(); ++column) {
        const Kind kind = Kind(kinds()[column]);
        if (kind == Text)
            new (&slotArea()[slot]) QString(*reinterpret_cast<const QString *>(&other.slotArea()[slot]));
        else if (kind == OtherValue)
            slotArea()[slot] = new QVariant(*static_cast<const QVariant *>(other.slotArea()[slot]));
        slot += hasSlot(kind) ? 1 : 0;
    }
}

PackedRow::~PackedRow()
{
    if (!d)
        return;
    const int columns = size();
    const quint8 *kind = kinds();
    for (int column = 0, slot = 0; column < columns; ++column) {
        if (hasSlot(Kind(kind[column])))
            clearSlot(column, slot++);
    }
    std::free(d);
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
    case Latin1Text: {
        const Bytes &bytes = bytesAt(slotOf(column));
        return QVariant(QString::fromLatin1(d + bytes.offset, int(bytes.length)));
    }
    default:
        return *static_cast<const QVariant *>(slotArea()[slotOf(column)]);
    }
}

// A change within the same layout is made in place; one that gains or loses a slot, or touches a
// byte text, rebuilds the row. Turning "0" into "5" gains a slot, so it rebuilds.
void PackedRow::set(int column, const QVariant &value)
{
    const Kind kind = Kind(kinds()[column]);
    const bool wasBytes = kind == Latin1Text;
    const Kind newKind = kindOf(value, wasBytes);
    if (wasBytes || newKind == Latin1Text || hasSlot(kind) != hasSlot(newKind)) {
        // The block changes its size; the texts kept as bytes stay so.
        quint64 byteColumns = 0;
        // The mask comes from the present kinds, so a byte column once set to the empty text takes
        // later texts as shared strings. Columns from 64 on have no bit and never hold bytes.
        for (int each = 0; each < size() && each < 64; ++each)
            byteColumns |= quint64(kinds()[each] == Latin1Text ? 1 : 0) << each;
        RowValues all = values();
        all[column] = value;
        *this = PackedRow(
            all.size(), [&all](int each) -> const QVariant & { return all.at(each); }, byteColumns);
        return;
    }
    const int slot = slotOf(column);
    // The old content goes while kinds still names it; fill then writes the new kind.
    if (hasSlot(kind))
        clearSlot(column, slot);
    fill(column, slot, value, newKind, nullptr);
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
    // Each row counts its own slots, since the same column may be held differently in the two.
    // Columns of the same slotless kind match without a further look.
    for (int column = 0, slot = 0, otherSlot = 0; column < size(); ++column) {
        const Kind kind = Kind(kinds()[column]);
        const Kind otherKind = Kind(other.kinds()[column]);
        if (kind == Text && otherKind == Text) {
            if (*reinterpret_cast<const QString *>(&slotArea()[slot])
                != *reinterpret_cast<const QString *>(&other.slotArea()[otherSlot]))
                return false;
        } else if (kind == Latin1Text && otherKind == Latin1Text) {
            const Bytes &bytes = bytesAt(slot);
            const Bytes &otherBytes = other.bytesAt(otherSlot);
            if (bytes.length != otherBytes.length
                || std::memcmp(d + bytes.offset, other.d + otherBytes.offset, bytes.length) != 0)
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

PackedRow::Kind PackedRow::kindOf(const QVariant &value, bool asBytes)
{
    if (!value.isValid())
        return NoValue;
    if (value.userType() != QMetaType::QString)
        return OtherValue;
    const QString &text = textIn(value);
    // Null is tested before empty because a null QString is empty too.
    if (text.isNull())
        return NullText;
    if (text.isEmpty())
        return EmptyText;
    if (text == QLatin1String("0"))
        return ZeroText;
    return asBytes && isLatin1(text) ? Latin1Text : Text;
}

int PackedRow::bytesOf(const QVariant &value, Kind kind)
{
    return kind == Latin1Text ? textIn(value).size() : 0;
}

int PackedRow::allocate(int columns, int slotCount, int byteCount)
{
    Q_ASSERT(!d);
    // With 8-byte pointers, 3 columns and 2 slots: 4 + 3 = 7 rounds up to 8, and two slots bring
    // the bytes to offset 24.
    const int bytesOffset = slotsOffset(columns) + slotCount * int(sizeof(void *));
    // An empty row has no block at all, which size() reads as 0.
    if (columns == 0)
        return bytesOffset;
    d = static_cast<char *>(std::malloc(size_t(bytesOffset) + size_t(byteCount)));
    Q_CHECK_PTR(d);
    const ColumnCount count = columns;
    std::memcpy(d, &count, sizeof(count));
    return bytesOffset;
}

// With the kinds Text, ZeroText, OtherValue, column 2 has slot 1. The cost grows with the column,
// so the copy, the destructor and the comparison count slots as they go.
int PackedRow::slotOf(int column) const
{
    int slot = 0;
    const quint8 *kind = kinds();
    for (int before = 0; before < column; ++before)
        slot += hasSlot(Kind(kind[before])) ? 1 : 0;
    return slot;
}

int PackedRow::blockSize() const
{
    int size = slotsOffset(this->size());
    for (int column = 0, slot = 0; column < this->size(); ++column) {
        const Kind kind = Kind(kinds()[column]);
        if (kind == Latin1Text)
            size += int(bytesAt(slot).length);
        if (hasSlot(kind)) {
            size += int(sizeof(void *));
            ++slot;
        }
    }
    return size;
}

// The slot must be raw or cleared, as whatever it held is overwritten without being freed.
// byteOffset is read only for Latin1Text and may be null otherwise.
void PackedRow::fill(int column, int slot, const QVariant &value, Kind kind, int *byteOffset)
{
    kinds()[column] = kind;
    if (kind == Text) {
        new (&slotArea()[slot]) QString(textIn(value));
    } else if (kind == OtherValue) {
        slotArea()[slot] = new QVariant(value);
    } else if (kind == Latin1Text) {
        const QString &text = textIn(value);
        char *bytes = d + *byteOffset;
        for (int i = 0; i < text.size(); ++i)
            bytes[i] = char(text.at(i).unicode());
        *reinterpret_cast<Bytes *>(&slotArea()[slot]) = {quint32(*byteOffset), quint32(text.size())};
        *byteOffset += text.size();
    }
}

// Ends what the slot owns but leaves its kind and stale bits as they are, so the slot must be
// filled again or the block freed next.
void PackedRow::clearSlot(int column, int slot)
{
    if (kinds()[column] == Text)
        reinterpret_cast<QString *>(&slotArea()[slot])->~QString();
    else if (kinds()[column] == OtherValue)
        delete static_cast<QVariant *>(slotArea()[slot]);
}
