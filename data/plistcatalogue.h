#pragma once

#include <QHash>
#include <QString>
#include <QVector>

// The catalogues of the included templates ("Templates.plist") and tutorials
// ("DemoDatabase.plist"): a "plist" root (version "1.0" when given) holding
// "array" elements of "dict" elements, each dict a run of key element and
// value element pairs.
namespace PlistCatalogue {

// One dict: its keys and values; a repeated key keeps its last value.
using Entry = QHash<QString, QString>;

// The dicts of every array in file order. False, with no entries, for a text
// that is not such a property list.
bool read(const QString &text, QVector<Entry> *entries);

} // namespace PlistCatalogue
