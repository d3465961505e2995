#include "xaimportfromtemplatemanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "xadbhelper.h"

#include <QPushButton>
#include <QStandardPaths>

namespace {
const QString ProjectCatalogue = QStringLiteral("Templates.plist");
} // namespace

XAImportFromTemplateManager::XAImportFromTemplateManager()
    : TemplateCatalogueDialog(tr("New Project from Template"))
{
    const DialogButtons buttons = finishDialog(tr("Add Project from Template Manager"), tr("Create Project"));
    connect(buttons.userTemplate, &QPushButton::clicked, this, &XAImportFromTemplateManager::chooseUDT);
    connect(buttons.create, &QPushButton::clicked, this, &XAImportFromTemplateManager::importProject);
    setViewMode(ListMode);
}

// Only the language's own catalogue: a language without one lists nothing,
// and the reader says why.
QString XAImportFromTemplateManager::catalogueText() const
{
    return XADBHelper::getFileFromOwnProjectTemplateFolder(ProjectCatalogue);
}

QString XAImportFromTemplateManager::imagePath(const QString &image) const
{
    return XADBHelper::getPathFromProjectTemplateFolder(image);
}

void XAImportFromTemplateManager::importProject()
{
    hide();
    const QString templateFile = currentTemplateFile();
    if (templateFile.isEmpty()) {
        DialogPresenter::current()->showMessageOver(
            nullptr, tr("Report Template does not exist"),
            tr("The currently selected Report Template does not exist. Please check your installation."), tr("Close"));
        // Nothing is left to choose from: the dialog is done.
        reject();
        return;
    }
    emit importProjectFromTemplateFileRequested(XADBHelper::getPathFromProjectTemplateFolder(templateFile));
    accept();
}

void XAImportFromTemplateManager::chooseUDT()
{
    const QStringList dataFolders = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    const QString path = FileChooser::current()->openFileName(nullptr, tr("Add Project from User Defined Template"),
                                                              dataFolders.value(0),
                                                              tr("Zanderwick Template File (*.qvt)"));
    if (path.isEmpty())
        return;
    hide();
    emit importProjectFromTemplateFileRequested(path);
    accept();
}
