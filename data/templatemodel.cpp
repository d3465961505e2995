/*
 * Fills a flat list with one item for each catalogue entry and serves its fields both by column
 * and by named role. The constructor builds the root item from the field names, which become the
 * headers, then loads the entries through setupModelDataFromTemplateIndex, which clears the old
 * rows and has each entry appended as an item. A field's number is its column, its place in
 * kFieldNames and its offset from kFirstRole.
 */
#include "templatemodel.h"

#include "logging.h"
#include "plistcatalogue.h"
#include "xadbhelper.h"


namespace {

// The order must match kFieldNames; a new field goes before FieldCount, which sizes that array and
// bounds the loops.
enum TemplateField { TitleField, UidField, CommentField, ImageField, FileField, FieldCount };

constexpr int kFirstRole = Qt::UserRole + 1; // 257 "title" ... 261 "template"
const char *const kFieldNames[FieldCount] = {"title", "uid", "comment", "image", "template"};

} // namespace

TemplateModel::TemplateModel(QObject *parent)
    : TreeItemModel(parent)
{
    QList<QVariant> headers;
    for (const char *name : kFieldNames)
        headers << QString::fromLatin1(name);
    // The root must exist before the load, which clears its children.
    rootItem = new TemplateItem(headers);
    setupModelDataFromTemplateIndex(rootItem);
}

void TemplateModel::setupModelDataFromTemplateIndex(TemplateItem *parent)
{
    qCDebug(lcData) << "void TemplateModel::setupModelDataFromTemplateIndex(TemplateItem *parent)";
    beginResetModel();
    // The old rows go before the catalogue is read, so a failed read leaves the list empty and
    // sends no templateListDidReload. parent must not be one of these rows.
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
    QVector<PlistCatalogue::Entry> entries;
    if (!PlistCatalogue::read(catalogue, &entries))
        return false;
    for (const PlistCatalogue::Entry &entry : qAsConst(entries))
        appendTemplate(parent, entry);
    return true;
}

void TemplateModel::appendTemplate(TemplateItem *parent, const PlistCatalogue::Entry &entry)
{
    QList<QVariant> fields;
    for (int column = 0; column < FieldCount; ++column) {
        const QString key = QLatin1String(kFieldNames[column]);
        // The image entry holds a base name: "home" becomes "home36px.png" before the lookup;
        // without the key a null string is passed.
        if (column != ImageField)
            fields << entry.value(key);
        else
            fields << XADBHelper::getURLFromProjectTemplateQRC(
                entry.contains(key) ? entry.value(key) + QStringLiteral("36px.png") : QString(), true);
    }
    qCDebug(lcData) << "Process: " << fields;
    parent->appendChild(new TemplateItem(fields, parent));
}

Qt::ItemFlags TemplateModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QHash<int, QByteArray> TemplateModel::roleNames() const
{
    // Replaces the base class's role names rather than adding to them.
    QHash<int, QByteArray> names;
    for (int column = 0; column < FieldCount; ++column)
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
    // The role alone picks the field, whatever the index's column: 258 - 257 = 1 gives the uid.
    if (role >= kFirstRole && role < kFirstRole + FieldCount)
        return item->data(role - kFirstRole);
    return QVariant();
}
