#pragma once

#include <QDialog>

class QLabel;
class QLayout;
class QListWidget;
class QMouseEvent;
class QPushButton;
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

    // The two buttons of the dialog's button row that the dialog answers.
    struct DialogButtons
    {
        QPushButton *userTemplate;
        QPushButton *create;
    };

    // The chosen entry's template file, empty without one.
    QString currentTemplateFile() const;
    // Lays the dialog out: the heading, the images and the list, the row
    // belowList under them (where the dialog has one), and the button row of
    // "User Defined Template...", Cancel (which rejects) and the default
    // button createText; then sets the size, modality and icon the manager
    // dialogs share.
    DialogButtons finishDialog(const QString &title, const QString &createText, QLayout *belowList = nullptr);

    // A press on one of the two view-mode images switches the list's view.
    void mousePressEvent(QMouseEvent *event) override;

private:
    QListWidget *_templateList;
    QLabel *_viewModeLabel1;
    QLabel *_viewModeLabel2;
    QVBoxLayout *_listColumn;
    int _viewMode = IconMode;
};
