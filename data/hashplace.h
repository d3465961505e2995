#pragma once

#include <QtGlobal>

// The first place of a hash in an open-addressing table of `places` places
// (a power of two). Near keys ("T1", "T2", ...) have near hashes; Fibonacci
// hashing spreads them over the table, so that a search ends after a few.
inline int firstHashPlace(uint hash, int places)
{
    const int bits = qCountTrailingZeroBits(quint32(places));
    return bits == 0 ? 0 : int(quint32(hash * 2654435769u) >> (32 - bits));
}
