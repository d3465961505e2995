#include "xaexportmanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "reportcomposer.h"
#include "xadbhelper.h"

#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int PathLabelWidth = 80;
const QString Catalogue = QStringLiteral("Templates.plist");
} // namespace

XAExportManager::XAExportManager(QWidget *parent)
    : TemplateCatalogueDialog(tr("Create Report"), parent)
    , _exportPathEdit(new QLineEdit)
{
    // The field only shows the folder; "Select..." changes it. Read-only
    // rather than disabled, whose grey text does not read on its grey, and
    // out of the Tab walk as before.
    _exportPathEdit->setReadOnly(true);
    _exportPathEdit->setFocusPolicy(Qt::NoFocus);
    _exportPathEdit->setText(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    auto *pathLabel = new QLabel(tr("Report Path:"));
    pathLabel->setFixedWidth(PathLabelWidth);
    pathLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *pathRow = new QHBoxLayout;
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->addSpacing(12);
    pathRow->addWidget(pathLabel);
    pathRow->addSpacing(12);
    pathRow->addWidget(_exportPathEdit);
    auto *revealButton = new QPushButton(tr("Reveal"));
    auto *selectButton = new QPushButton(tr("Select..."));
    auto *pathButtonRow = new QHBoxLayout;
    pathButtonRow->setContentsMargins(0, 0, 0, 0);
    pathButtonRow->addStretch(1);
    pathButtonRow->addWidget(revealButton);
    pathButtonRow->addWidget(selectButton);
    auto *pathBox = new QGroupBox;
    auto *pathBoxLayout = new QVBoxLayout(pathBox);
    pathBoxLayout->setContentsMargins(8, 8, 8, 8);
    pathBoxLayout->addLayout(pathRow);
    pathBoxLayout->addLayout(pathButtonRow);
    auto *pathBoxRow = new QHBoxLayout;
    pathBoxRow->setContentsMargins(0, 0, 0, 0);
    pathBoxRow->addSpacing(12);
    pathBoxRow->addWidget(pathBox);
    pathBoxRow->addSpacing(12);

    const DialogButtons buttons = finishDialog(tr("Report Manager"), tr("Create Report"), pathBoxRow);
    connect(buttons.userTemplate, &QPushButton::clicked, this, &XAExportManager::chooseUDT);
    connect(buttons.create, &QPushButton::clicked, this, &XAExportManager::exportList);
    connect(selectButton, &QPushButton::clicked, this, &XAExportManager::selectExportPath);
    connect(revealButton, &QPushButton::clicked, this, &XAExportManager::revealExportPath);

    setViewMode(IconMode);
}

QString XAExportManager::catalogueText() const
{
    return XADBHelper::getFileFromExportTemplateFolder(Catalogue);
}

QString XAExportManager::imagePath(const QString &image) const
{
    return XADBHelper::getPathFromExportTemplateFolder(image);
}

void XAExportManager::exportList()
{
    const QString templateFile = currentTemplateFile();
    if (templateFile.isEmpty()) {
        showMessage(tr("Report Template does not exist"),
                    tr("The currently selected Report Template does not exist. Please check your installation."));
        return;
    }
    const QString html = XADBHelper::getFileFromExportTemplateFolder(templateFile);
    if (html.isEmpty()) {
        showMessage(tr("Report Template file not found"),
                    tr("The currently selected Report Template file cannot be found. Please check your installation."));
        return;
    }
    requestExport(html);
}

void XAExportManager::chooseUDT()
{
    const QString path =
        FileChooser::current()->openFileName(this, tr("Choose User Defined Template"), _exportPathEdit->text(), QString());
    if (path.isEmpty())
        return;
    // A text without the report's four block markers in order would give a
    // report of its header alone.
    const QString html = XADBHelper::getFileFromTemplatePath(path);
    if (!ReportComposer::isTemplate(html)) {
        showMessage(tr("User defined file does not contain template"),
                    tr("The currently selected Report Template file cannot be used. Please check the selected "
                       "template file."));
        return;
    }
    requestExport(html);
}

void XAExportManager::showMessage(const QString &title, const QString &text)
{
    DialogPresenter::current()->showMessageOver(this, title, text, tr("Close"));
}

void XAExportManager::requestExport(const QString &html)
{
    emit exportWithTemplateRequested(html, _exportPathEdit->text());
    accept();
}

void XAExportManager::selectExportPath()
{
    const QString folder = FileChooser::current()->existingDirectory(this, tr("Open Directory"), _exportPathEdit->text());
    if (!folder.isEmpty())
        _exportPathEdit->setText(QDir::toNativeSeparators(folder));
}

void XAExportManager::revealExportPath()
{
    const QString folder = QDir::fromNativeSeparators(_exportPathEdit->text());
    if (!QDir(folder).exists()) {
        showMessage(tr("Report Folder does not exist"),
                    tr("The currently selected folder to save your reports does not exist. It will be automatically "
                       "created when you create a report."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        showMessage(tr("Report Folder"),
                    tr("No program is set up to show folders. The reports are saved in %1.")
                        .arg(QDir::toNativeSeparators(folder)));
}
