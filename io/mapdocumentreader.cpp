#include "mapdocumentreader.h"

#include "importprogress.h"
#include "iologging.h"
#include "maptextprescan.h"
#include "xaimportmanager.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
// Small enough that one piece is parsed in a few milliseconds.
constexpr int PieceBytes = 64 * 1024;
// The reader hands undeclared entities back as their name between these
// two noncharacters, so that the builder can treat them as the DOM parser
// does: a reference in text, nothing in an attribute value.
constexpr ushort EntityStart = 0xFDD0;
constexpr ushort EntityEnd = 0xFDD1;

using DocumentResult = MapDocumentReader::Result;
using Reason = ImportRefusal::Reason;

DocumentResult logged(DocumentResult result, const ImportRefusal &refusal)
{
    if (result == DocumentResult::Refused)
        qCDebug(lcIo).noquote() << "Map not imported:" << refusal.text();
    return result;
}

class UndeclaredEntities : public QXmlStreamEntityResolver
{
public:
    QString resolveUndeclaredEntity(const QString &name) override
    {
        return QChar(EntityStart) + name + QChar(EntityEnd);
    }
};

QString withoutUndeclaredEntities(const QString &value)
{
    static const QRegularExpression entity(QStringLiteral("\\x{FDD0}[^\\x{FDD1}]*\\x{FDD1}"));
    return value.contains(QChar(EntityStart)) ? QString(value).remove(entity) : value;
}

bool isXmlWhitespace(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

// Takes the parser's tokens one by one, checking the limits, and builds the
// DOM from them when it has a document to build.
class Builder
{
public:
    Builder(QDomDocument *document, QLatin1String countedTag)
        : m_document(document)
        , m_countedTag(countedTag)
    {
    }

    // False, with the reason, when the map is refused.
    bool take(const QXmlStreamReader &reader, ImportRefusal *refusal);
    int counted() const { return m_counted; }

private:
    bool takeText(const QXmlStreamReader &reader, ImportRefusal *refusal);
    void endText();
    void appendText(const QString &text);
    bool startElement(const QXmlStreamReader &reader, ImportRefusal *refusal);
    void endElement();
    // create makes the node from the document when there is one; the
    // document exists only once a first node is made.
    template<typename Create>
    QDomNode append(Create create)
    {
        ++m_nodes;
        if (!m_document)
            return QDomNode();
        const QDomNode node = create(*m_document);
        return m_parent.isNull() ? m_document->appendChild(node) : m_parent.appendChild(node);
    }

    QDomDocument *m_document;
    // The element being read; null at the top level.
    QDomNode m_parent;
    QLatin1String m_countedTag;
    // The parser may split a text; a run of text tokens is one node.
    QString m_text;
    bool m_textIsCData = false;
    int m_depth = 0;
    int m_nodes = 0;
    int m_counted = 0;
};

bool Builder::take(const QXmlStreamReader &reader, ImportRefusal *refusal)
{
    bool taken = true;
    if (reader.tokenType() == QXmlStreamReader::Characters) {
        taken = takeText(reader, refusal);
    } else {
        endText();
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement:
            taken = startElement(reader, refusal);
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Comment:
            append([&](QDomDocument &document) { return document.createComment(reader.text().toString()); });
            break;
        case QXmlStreamReader::ProcessingInstruction:
            append([&](QDomDocument &document) {
                return document.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                            reader.processingInstructionData().toString());
            });
            break;
        default:
            break;
        }
    }
    if (!taken)
        return false;
    if (m_nodes <= XAImportManager::MaxMapNodes)
        return true;
    *refusal = ImportRefusal(Reason::TooManyNodes, reader.lineNumber(), XAImportManager::MaxMapNodes);
    return false;
}

bool Builder::takeText(const QXmlStreamReader &reader, ImportRefusal *refusal)
{
    if (!m_text.isEmpty() && reader.isCDATA() != m_textIsCData)
        endText();
    m_textIsCData = reader.isCDATA();
    m_text += reader.text();
    if (m_text.size() <= XAImportManager::MaxFieldLength)
        return true;
    *refusal = ImportRefusal(Reason::ValueTooLong, reader.lineNumber(), XAImportManager::MaxFieldLength);
    return false;
}

void Builder::endText()
{
    if (m_textIsCData)
        append([&](QDomDocument &document) { return document.createCDATASection(m_text); });
    else
        appendText(m_text);
    m_text.clear();
    m_textIsCData = false;
}

// Pieces of text between undeclared entities, unless only whitespace, and
// references to those entities.
void Builder::appendText(const QString &text)
{
    for (int from = 0; from < text.size();) {
        const int start = text.indexOf(QChar(EntityStart), from);
        const int end = start < 0 ? -1 : text.indexOf(QChar(EntityEnd), start);
        const QString piece = end < 0 ? text.mid(from) : text.mid(from, start - from);
        if (!piece.isEmpty() && !isXmlWhitespace(piece))
            append([&](QDomDocument &document) { return document.createTextNode(piece); });
        if (end < 0)
            return;
        append([&](QDomDocument &document) {
            return document.createEntityReference(text.mid(start + 1, end - start - 1));
        });
        from = end + 1;
    }
}

bool Builder::startElement(const QXmlStreamReader &reader, ImportRefusal *refusal)
{
    if (++m_depth > XAImportManager::MaxMapDepth) {
        *refusal = ImportRefusal(Reason::NestedTooDeeply, reader.lineNumber(), XAImportManager::MaxMapDepth);
        return false;
    }
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.value().size() > XAImportManager::MaxFieldLength) {
            *refusal = ImportRefusal(Reason::ValueTooLong, reader.lineNumber(), XAImportManager::MaxFieldLength);
            return false;
        }
    }
    if (reader.qualifiedName() == m_countedTag)
        ++m_counted;
    m_nodes += attributes.size();
    m_parent = append([&](QDomDocument &document) {
        QDomElement element = document.createElement(reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &attribute : attributes) {
            element.setAttribute(attribute.qualifiedName().toString(),
                                 withoutUndeclaredEntities(attribute.value().toString()));
        }
        return element;
    });
    return true;
}

void Builder::endElement()
{
    --m_depth;
    m_parent = m_parent.parentNode();
}

// One pass over the map in pieces; the progress hears of each piece as part
// passNumber of passCount.
DocumentResult parse(const QByteArray &xml, Builder &builder, ImportProgress &progress, int passNumber, int passCount,
             ImportRefusal *refusal)
{
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(false);
    UndeclaredEntities entities;
    reader.setEntityResolver(&entities);
    const auto notWellFormed = [&] {
        *refusal = ImportRefusal(Reason::NotWellFormed, reader.lineNumber());
        return DocumentResult::Refused;
    };
    for (int offset = 0; offset < xml.size();) {
        const int piece = qMin(PieceBytes, xml.size() - offset);
        reader.addData(xml.mid(offset, piece));
        offset += piece;
        // At the end of a piece the reader reports a premature end and
        // waits for the next one.
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::Invalid) {
            if (!builder.take(reader, refusal))
                return DocumentResult::Refused;
        }
        if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return notWellFormed();
        if (!progress.reading(qint64(passNumber) * xml.size() + offset, qint64(passCount) * xml.size()))
            return DocumentResult::Cancelled;
    }
    // Cut short, or with more after its end.
    return reader.hasError() ? notWellFormed() : DocumentResult::Read;
}

constexpr int PassCount = 3;
} // namespace

MapDocumentReader::Result MapDocumentReader::read(const QByteArray &bytes, QLatin1String countedTag,
                                                  ImportProgress &progress, QDomDocument *document, int *counted,
                                                  ImportRefusal *refusal)
{
    QByteArray xml;
    switch (MapTextPrescan::prepare(
        bytes, [&](qint64 scanned) { return progress.reading(scanned, PassCount * qint64(bytes.size())); }, &xml,
        refusal)) {
    case MapTextPrescan::Result::Cancelled:
        return DocumentResult::Cancelled;
    case MapTextPrescan::Result::Refused:
        return logged(DocumentResult::Refused, *refusal);
    case MapTextPrescan::Result::Ready:
        break;
    }
    // The first pass over the XML only checks, so that a refused map never
    // takes the memory of its DOM; the second builds it.
    Builder check(nullptr, countedTag);
    DocumentResult result = parse(xml, check, progress, 1, PassCount, refusal);
    if (result != DocumentResult::Read)
        return logged(result, *refusal);
    Builder build(document, countedTag);
    result = parse(xml, build, progress, 2, PassCount, refusal);
    if (result != DocumentResult::Read)
        *document = QDomDocument();
    *counted = build.counted();
    return logged(result, *refusal);
}
