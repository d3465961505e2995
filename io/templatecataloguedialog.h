#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QMouseEvent;
class QVBoxLayout;

// What the report manager and the project template dialog share: a heading
// with two view-mode images over the list of a "Templates.plist" catalogue,
// shown as rows of titles or as preview images, and the switch between them.
class TemplateCatalogueDialog : public QDialog
{
    Q_OBJECT

public:
    // View modes of the template list; loadTemplateList takes CurrentViewMode
    // for the mode on show. Any mode other than ListMode shows icons.
    enum ViewMode { CurrentViewMode = -1, ListMode = 1, IconMode = 2 };

    // Fills the list from the catalogue of the interface language.
    void loadTemplateList(int viewMode);
    void setViewMode(int viewMode);

protected:
    explicit TemplateCatalogueDialog(const QString &heading, QWidget *parent = nullptr);

    // The catalogue's text, empty when it cannot be read, and where an
    // entry's image lies.
    virtual QString catalogueText() const = 0;
    virtual QString imagePath(const QString &image) const = 0;

    // The heading, the images and the list, for the dialog's own layout.
    QVBoxLayout *listColumn() const { return _listColumn; }
    // The chosen entry's template file, empty without one.
    QString currentTemplateFile() const;
    // Sets the size, modality and icon the manager dialogs share.
    void finishDialog(const QString &title, QVBoxLayout *dialogLayout);

    // A press on one of the two view-mode images switches the list's view.
    void mousePressEvent(QMouseEvent *event) override;

private:
    QListWidget *_templateList;
    QLabel *_viewModeLabel1;
    QLabel *_viewModeLabel2;
    QVBoxLayout *_listColumn;
    int _viewMode = IconMode;
};
