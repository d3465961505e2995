#include "xaimportfromtemplatemanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "xadbhelper.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
constexpr int TemplateButtonStretch = 100;
const QString ProjectCatalogue = QStringLiteral("Templates.plist");
} // namespace

XAImportFromTemplateManager::XAImportFromTemplateManager()
    : TemplateCatalogueDialog(tr("New Project from Template"))
{
    auto *userTemplateButton = new QPushButton(tr("User Defined Template..."));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    auto *createButton = new QPushButton(tr("Create Project"));
    createButton->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(userTemplateButton);
    buttonRow->addStretch(TemplateButtonStretch);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(createButton);
    buttonRow->addSpacing(20);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(listColumn());
    dialogLayout->addSpacing(12);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(12);

    connect(userTemplateButton, &QPushButton::clicked, this, &XAImportFromTemplateManager::chooseUDT);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(createButton, &QPushButton::clicked, this, &XAImportFromTemplateManager::importProject);

    finishDialog(tr("Add Project from Template Manager"), dialogLayout);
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
