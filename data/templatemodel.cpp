#include "templatemodel.h"

#include "logging.h"
#include "xadbhelper.h"

#include <QDomDocument>

namespace {

enum Column { TitleColumn, UidColumn, CommentColumn, ImageColumn, TemplateColumn, ColumnCount };

constexpr int kFirstRole = Qt::UserRole + 1; // 257 "title" ... 261 "template"
const char *const kFieldNames[ColumnCount] = {"title", "uid", "comment", "image", "template"};

} // namespace

TemplateModel::TemplateModel(QObject *parent)
    : TreeItemModel(parent)
{
    QList<QVariant> headers;
    for (const char *name : kFieldNames)
        headers << QString::fromLatin1(name);
    rootItem = new TemplateItem(headers);
    setupModelDataFromTemplateIndex(rootItem);
}

void TemplateModel::setupModelDataFromTemplateIndex(TemplateItem *parent)
{
    qCDebug(lcData) << "void TemplateModel::setupModelDataFromTemplateIndex(TemplateItem *parent)";
    beginResetModel();
    qDeleteAll(rootItem->childItems);
    rootItem->childItems.clear();
    const bool read = appendTemplatesFromCatalogue(
        parent, XADBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Templates.plist")));
    endResetModel();
    if (!read)
        return;
    emit templateListDidReload();
    emit layoutAboutToBeChanged();
    emit layoutChanged();
    qCDebug(lcData) << "void TemplateModel::setupModelDataFromTemplateIndex.";
}

// False when the catalogue is missing or not a plist of version 1.0.
bool TemplateModel::appendTemplatesFromCatalogue(TemplateItem *parent, const QString &catalogue)
{
    if (catalogue.isEmpty()) {
        qCDebug(lcData) << "Error reading plist from ressource file.";
        return false;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(catalogue, &error, &line, &column)) {
        qCDebug(lcData) << "Error parsing Plist File - no valid document.";
        qCDebug(lcData).noquote() << "Line: " << line << " Column: " << column;
        return false;
    }
    const QDomElement root = document.documentElement();
    qCDebug(lcData).noquote() << catalogue;
    qCDebug(lcData) << "root tag: " << root.tagName();
    if (root.tagName() != QLatin1String("plist")) {
        qCDebug(lcData) << "Found wrong document root - no valid document.";
        return false;
    }
    if (root.hasAttribute(QStringLiteral("version")) && root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qCDebug(lcData) << "Found wrong document root version - no valid document.";
        return false;
    }
    qCDebug(lcData) << "Plist File parsed.";

    for (QDomElement array = root.firstChildElement(QStringLiteral("array")); !array.isNull();
         array = array.nextSiblingElement(QStringLiteral("array"))) {
        qCDebug(lcData) << array.tagName();
        for (QDomElement dict = array.firstChildElement(QStringLiteral("dict")); !dict.isNull();
             dict = dict.nextSiblingElement(QStringLiteral("dict"))) {
            qCDebug(lcData) << dict.tagName();
            appendTemplate(parent, dict);
        }
    }
    return true;
}

// A dict is a flat run of key and value elements; the element names play no
// role, and a key without a value changes nothing.
void TemplateModel::appendTemplate(TemplateItem *parent, const QDomElement &dict)
{
    QString fields[ColumnCount];
    for (QDomElement key = dict.firstChildElement(); !key.isNull();) {
        qCDebug(lcData) << "Found Key: " << key.tagName() << key.text();
        const QDomElement value = key.nextSiblingElement();
        if (value.isNull())
            break;
        qCDebug(lcData) << "Found String: " << value.tagName() << value.text();
        for (int column = 0; column < ColumnCount; ++column) {
            if (key.text() == QLatin1String(kFieldNames[column]))
                fields[column] = column == ImageColumn ? value.text() + QStringLiteral("36px.png") : value.text();
        }
        key = value.nextSiblingElement();
    }
    qCDebug(lcData) << "Process: " << fields[TitleColumn];
    qCDebug(lcData) << "on: " << fields[TitleColumn] << fields[UidColumn] << fields[CommentColumn]
                    << fields[ImageColumn] << fields[TemplateColumn];
    parent->appendChild(new TemplateItem({fields[TitleColumn], fields[UidColumn], fields[CommentColumn],
                                          XADBHelper::getURLFromProjectTemplateQRC(fields[ImageColumn], true),
                                          fields[TemplateColumn]},
                                         parent));
}

Qt::ItemFlags TemplateModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int column = 0; column < ColumnCount; ++column)
        names.insert(kFirstRole + column, kFieldNames[column]);
    return names;
}

QVariant TemplateModel::data(const QModelIndex &index, int role) const
{
    const TemplateItem *item = itemForIndex(index);
    if (!item)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return item->data(index.column());
    if (role >= kFirstRole && role < kFirstRole + ColumnCount)
        return item->data(role - kFirstRole);
    return QVariant();
}
