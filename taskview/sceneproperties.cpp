#include "sceneproperties.h"

#include <QByteArray>
#include <QHash>
#include <QMetaProperty>
#include <QObject>

#include <functional>
#include <vector>

namespace SceneProperties {

namespace {
// Far more than the names the program asks a type for.
constexpr int MaxNamesPerType = 4096;
constexpr int FirstSlotCount = 256;
// Longer names are looked up without remembering them; none of the program's is.
constexpr int MaxRememberedNameLength = 47;

// A name remembered with its index: by its address, as the names are literals
// and a lookup that allocated a key per access would cost more than the access,
// and with a copy of its text, as an address may have held another name before.
struct alignas(64) Entry
{
    const char *address = nullptr;
    int index = -1;
    char name[MaxRememberedNameLength + 1] = {};

    bool holds(const char *text) const { return address == text && qstrcmp(name, text) == 0; }
};

// The names asked of one type, in the order first asked. Every row is filled
// name after name in the same order, so the entry after the last one found is
// tried first: the lookups of a row read the entries one after another instead
// of a line of memory somewhere per name. Other names are found through a
// table probed from the address's hash.
class TypeNames
{
public:
    int indexOf(const QMetaObject *type, const char *name)
    {
        // A type of a scene gone since may have left its address to another; the
        // script engine names every type it makes differently.
        if (_className != type->className()) {
            _className = type->className();
            clear();
        }
        const std::size_t next = _last + 1;
        if (next < _entries.size() && _entries[next].holds(name)) {
            _last = next;
            return _entries[next].index;
        }
        if (qstrlen(name) > MaxRememberedNameLength)
            return type->indexOfProperty(name);
        if (_slots.empty())
            _slots.assign(FirstSlotCount, NoEntry);
        int &slot = slotFor(name);
        if (slot == NoEntry) {
            slot = int(_entries.size());
            _entries.emplace_back();
        }
        _last = std::size_t(slot);
        Entry &entry = _entries[_last];
        if (entry.holds(name))
            return entry.index;
        entry.address = name;
        entry.index = type->indexOfProperty(name);
        qstrcpy(entry.name, name);
        const int index = entry.index;
        // Names put together at run time come from ever new addresses.
        if (_entries.size() > MaxNamesPerType)
            clear();
        else if (2 * _entries.size() > _slots.size())
            growSlots();
        return index;
    }

private:
    static constexpr int NoEntry = -1;

    int &slotFor(const char *address)
    {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = (std::hash<const char *>()(address) * 0x9E3779B97F4A7C15ull >> 40) & mask;;
             i = (i + 1) & mask) {
            int &slot = _slots[i];
            if (slot == NoEntry || _entries[std::size_t(slot)].address == address)
                return slot;
        }
    }

    void growSlots()
    {
        _slots.assign(2 * _slots.size(), NoEntry);
        for (std::size_t i = 0; i < _entries.size(); ++i)
            slotFor(_entries[i].address) = int(i);
    }

    void clear()
    {
        _entries = std::vector<Entry>();
        _slots = std::vector<int>();
        _last = 0;
    }

    QByteArray _className;
    std::vector<Entry> _entries;
    std::vector<int> _slots;
    std::size_t _last = 0;
};
} // namespace

int indexOf(const QMetaObject *type, const char *name)
{
    // Every object a scene makes has a meta-object of its own, which shares
    // the property table of its type: the names are remembered per table, not
    // per row.
    const uint *table = type->d.data;
    static QHash<const uint *, TypeNames> known;
    // Rows come one after another: the last table's names are at hand.
    static const uint *lastTable = nullptr;
    static TypeNames *lastNames = nullptr;
    if (table != lastTable) {
        lastNames = &known[table];
        lastTable = table;
    }
    return lastNames->indexOf(type, name);
}

QVariant read(const QObject *object, const char *name)
{
    const int index = indexOf(object->metaObject(), name);
    return index < 0 ? object->property(name) : object->metaObject()->property(index).read(object);
}

void setIfChanged(QObject *object, const char *name, const QVariant &value)
{
    const int index = indexOf(object->metaObject(), name);
    if (index < 0) {
        if (object->property(name) != value)
            object->setProperty(name, value);
        return;
    }
    const QMetaProperty property = object->metaObject()->property(index);
    if (property.read(object) != value)
        property.write(object, value);
}

} // namespace SceneProperties
