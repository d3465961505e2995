/*
 * Turns the XML text of a property list into one entry of key and value texts per dict. The reader
 * checks the document and its root, then hands each dict of the arrays directly under the root to
 * entryFromDict.
 */
#include "plistcatalogue.h"

#include "logging.h"

#include <QDomDocument>

namespace {
// The element names play no role: a key element is followed by its value
// element, and a key without a value ends the dict.
PlistCatalogue::Entry entryFromDict(const QDomElement &dict)
{
    PlistCatalogue::Entry entry;
    for (QDomElement key = dict.firstChildElement(); !key.isNull();) {
        const QDomElement value = key.nextSiblingElement();
        if (value.isNull())
            break;
        // Values are taken as their text alone, so an element without text, such as <true/>, gives
        // an empty one.
        entry.insert(key.text(), value.text());
        key = value.nextSiblingElement();
    }
    return entry;
}
} // namespace

bool PlistCatalogue::read(const QString &text, QVector<Entry> *entries)
{
    // Cleared before the checks, so a failed read leaves no entries from an earlier one.
    entries->clear();
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, &error, &line, &column)) {
        qCDebug(lcData) << "Error parsing Plist File - no valid document.";
        qCDebug(lcData).noquote() << "Line: " << line << " Column: " << column;
        return false;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcData) << "root tag: " << root.tagName();
    if (root.tagName() != QLatin1String("plist")) {
        qCDebug(lcData) << "Found wrong document root - no valid document.";
        return false;
    }
    // A root without a version passes; one that is given must be exactly "1.0".
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qCDebug(lcData) << "Found wrong document root version - no valid document.";
        return false;
    }
    // Dicts elsewhere are passed over, and a plist without an array still succeeds, with no
    // entries.
    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict")))
            entries->append(entryFromDict(dict));
    }
    qCDebug(lcData) << "Plist File parsed.";
    return true;
}
