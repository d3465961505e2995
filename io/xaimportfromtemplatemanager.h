#pragma once

#include "templatecataloguedialog.h"

// The desktop dialog that starts a new project from a project template: one
// of the included templates of the interface language, beside the program,
// or any template file. It only chooses the file; the task view imports it.
class XAImportFromTemplateManager : public TemplateCatalogueDialog
{
    Q_OBJECT

public:
    XAImportFromTemplateManager();

signals:
    void importProjectFromTemplateFileRequested(const QString &filepath);

public slots:
    void chooseUDT();
    void importProject();

protected:
    // The project template catalogue of the installation folder.
    QString catalogueText() const override;
    QString imagePath(const QString &image) const override;
};
