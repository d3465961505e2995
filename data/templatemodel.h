#pragma once

#include "plistcatalogue.h"
#include "treeitemmodel.h"

// The project templates that come with the program for the interface
// language, read once from the catalogue "Templates.plist".
class TemplateModel : public TreeItemModel
{
    Q_OBJECT

public:
    explicit TemplateModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setupModelDataFromTemplateIndex(TemplateItem *parent);

signals:
    void templateListDidReload();

private:
    bool appendTemplatesFromCatalogue(TemplateItem *parent, const QString &catalogue);
    void appendTemplate(TemplateItem *parent, const PlistCatalogue::Entry &entry);
};
