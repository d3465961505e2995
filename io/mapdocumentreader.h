#pragma once

#include "importrefusal.h"

#include <QByteArray>
#include <QLatin1String>

class ImportProgress;
class QDomDocument;

// Builds a map's DOM from its bytes in pieces, with the event loop running
// between them, and stops at the first sign of a map that is not
// well-formed, nested deeper than XAImportManager::MaxMapDepth, with more
// than MaxMapNodes nodes or with a value longer than MaxFieldLength, before
// it takes the memory; the raw bytes are checked first (MapTextPrescan).
// Like QDomDocument::setContent without namespace processing, it keeps
// qualified names and drops text that is only whitespace; unlike it, it
// expands no entity a document type declares.
class MapDocumentReader
{
public:
    enum class Result { Read, Refused, Cancelled };

    // counted receives the number of elements named countedTag, refusal
    // the reason when the map is refused.
    static Result read(const QByteArray &bytes, QLatin1String countedTag, ImportProgress &progress,
                       QDomDocument *document, int *counted, ImportRefusal *refusal);
};
