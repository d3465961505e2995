#pragma once

#include "templatecataloguedialog.h"

class QLineEdit;

// The report manager: the user picks an included or a user-defined report
// template and the folder the report goes to. On "Create Report" the dialog
// hands the template's text and the folder on and closes.
class XAExportManager : public TemplateCatalogueDialog
{
    Q_OBJECT

public:
    explicit XAExportManager(QWidget *parent = nullptr);

signals:
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);

public slots:
    void chooseUDT();
    void exportList();
    void selectExportPath();
    void revealExportPath();

protected:
    // The report catalogue and previews of the interface language.
    QString catalogueText() const override;
    QString imagePath(const QString &image) const override;

private:
    void requestExport(const QString &html);
    // A notice on top of this dialog, which would hide the main window's.
    void showMessage(const QString &title, const QString &text);

    QLineEdit *_exportPathEdit;
};
