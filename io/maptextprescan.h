#pragma once

#include "importrefusal.h"

#include <QByteArray>

#include <functional>

// One pass over a map's raw bytes before the XML reader sees them, for what
// the reader would spend unbounded time or memory on, or refuse although the
// map is sound:
// - a document type with declarations of its own (entities that expand,
//   attribute defaults) is refused; none is ever expanded;
// - an element with more than MaxAttributesPerElement attributes is refused
//   (the reader compares every attribute with every other in one step);
// - a character beyond the first 65,536 that its writer gave as a pair of
//   surrogate references ("&#xd835;&#xdecc;", as FreeMind writes them) is
//   joined into one reference; a lone or reversed half is refused.
// UTF-16 and UTF-32 maps come out as UTF-8, with their declaration saying so;
// other maps keep their encoding.
class MapTextPrescan
{
public:
    static constexpr int MaxAttributesPerElement = 256;
    enum class Result { Ready, Refused, Cancelled };
    // Told how many bytes were scanned; false cancels.
    using Progress = std::function<bool(qint64 scanned)>;

    static Result prepare(const QByteArray &bytes, const Progress &progress, QByteArray *prepared,
                          ImportRefusal *refusal);
};
