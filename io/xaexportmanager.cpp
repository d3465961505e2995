#include "xaexportmanager.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "iologging.h"
#include "plistcatalogue.h"
#include "reflectedpreview.h"
#include "reportcomposer.h"
#include "xadbhelper.h"

#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int DialogWidth = 656;
constexpr int DialogHeight = 600;
constexpr int Stretch = 100;
constexpr int PathLabelWidth = 80;
constexpr int ItemWeight = 50;
constexpr int ListRowHeight = 42;
constexpr int GridWidthInset = 20;
const QSize ListItemSize(28, 32);
const QSize IconItemSize(146, 168);
const QSize ListIconSize(14, 16);
const QSize IconIconSize(147, 168);
const QString Catalogue = QStringLiteral("Templates.plist");

const QString ListStyleBackground = QStringLiteral(
    "QListView { border-style: none; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #3c3c3c, "
    "stop: 1 #2b2b2b); }");
const QString ListStyleBorders = QStringLiteral(
    "QListView { border-top-width: 1px; border-top-color: #1a1a1a; border-top-style: solid; border-bottom-width: "
    "1px; border-bottom-color: #1a1a1a; border-bottom-style: solid;}");
const QString ListStyleListItems = QStringLiteral(
    "QListView::item { padding-top:7px; padding-bottom: 0px; padding-right: 6px; padding-left: 6px; margin-left: "
    "2px; margin-right: 2px; border-width: 2px; border-color: transparent; border-style: solid; }");
const QString ListStyleIconItems = QStringLiteral(
    "QListView::item { padding-top: 2px; padding-bottom: 6px; padding-right: 6px; padding-left: 6px; margin-left: "
    "2px; margin-bottom:20px; border-width: 2px; border-color: transparent; border-style: solid; }");
const QString ListStyleSelection = QStringLiteral(
    "QListView { show-decoration-selected: 0; alternate-background-color: yellow; }");
const QString ListStyleItemColours = QStringLiteral("QListView::item { background-color: transparent; color: white; }");
const QString ListStyleSelectedItem = QStringLiteral(
    "QListView::item:selected { border-width: 2px; border-color: #f89320; border-style: solid; background-color: "
    "transparent; }");

QLabel *viewModeLabel(const QString &objectName, const QString &image)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setPixmap(QPixmap(image));
    return label;
}
} // namespace

XAExportManager::XAExportManager(QWidget *parent)
    : QDialog(parent)
    , _templateList(new QListWidget)
    , _exportPathEdit(new QLineEdit)
    , _viewModeLabel1(viewModeLabel(QStringLiteral("viewModeLabel1"), QStringLiteral(":/IC2/icons2/ToolbarListModeButton20px.png")))
    , _viewModeLabel2(viewModeLabel(QStringLiteral("viewModeLabel2"), QStringLiteral(":/IC2/icons2/ToolbarIconModeButton20px.png")))
{
    auto *heading = new QLabel(tr("Create Report"));
    heading->setStyleSheet(QStringLiteral("font-size: 16px; padding-left: 8px;"));
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(heading);
    headerRow->addStretch(Stretch);
    headerRow->addSpacing(6);
    headerRow->addWidget(_viewModeLabel1, 1, Qt::AlignRight | Qt::AlignBottom);
    headerRow->addSpacing(6);
    headerRow->addWidget(_viewModeLabel2, 1, Qt::AlignRight | Qt::AlignBottom);
    headerRow->addSpacing(6);

    auto *listColumn = new QVBoxLayout;
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->addSpacing(12);
    listColumn->addLayout(headerRow);
    listColumn->addSpacing(4);
    listColumn->addWidget(_templateList, Stretch);
    listColumn->addSpacing(8);

    // The field only shows the folder; "Select..." changes it.
    _exportPathEdit->setEnabled(false);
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

    auto *userTemplateButton = new QPushButton(tr("User Defined Template..."));
    auto *cancelButton = new QPushButton(tr("Cancel"));
    auto *createButton = new QPushButton(tr("Create Report"));
    createButton->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(20);
    buttonRow->addWidget(userTemplateButton);
    buttonRow->addStretch(Stretch);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(createButton);
    buttonRow->addSpacing(20);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(listColumn);
    dialogLayout->addLayout(pathBoxRow);
    dialogLayout->addSpacing(12);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(12);

    connect(userTemplateButton, &QPushButton::clicked, this, &XAExportManager::chooseUDT);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(createButton, &QPushButton::clicked, this, &XAExportManager::exportList);
    connect(selectButton, &QPushButton::clicked, this, &XAExportManager::selectExportPath);
    connect(revealButton, &QPushButton::clicked, this, &XAExportManager::revealExportPath);

    setFixedSize(DialogWidth, DialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    setWindowTitle(tr("Report Manager"));
    setWindowIcon(QIcon(QStringLiteral(":/IC/icons/XACheckBlue16px.png")));
    // The list's grid follows its width, which the layout sets.
    dialogLayout->activate();
    setViewMode(IconMode);
}

void XAExportManager::setViewMode(int viewMode)
{
    _viewMode = viewMode;
    const bool list = viewMode == ListMode;
    _templateList->setViewMode(list ? QListView::ListMode : QListView::IconMode);
    _templateList->setFlow(list ? QListView::TopToBottom : QListView::LeftToRight);
    _templateList->setWrapping(!list);
    _templateList->setUniformItemSizes(true);
    _templateList->setSelectionRectVisible(true);
    _templateList->setMovement(QListView::Static);
    _templateList->setIconSize(list ? ListIconSize : IconIconSize);
    if (list) {
        _templateList->setGridSize(QSize(_templateList->width() - GridWidthInset, ListRowHeight));
        _templateList->setContentsMargins(10, 2, 10, 2);
    } else {
        _templateList->setGridSize(QSize());
        _templateList->setSpacing(10);
        _templateList->setContentsMargins(10, 10, 0, 10);
    }
    _templateList->setFocusPolicy(Qt::NoFocus);
    _templateList->setStyleSheet(QStringList{ListStyleBackground, ListStyleBorders,
                                             list ? ListStyleListItems : ListStyleIconItems, ListStyleSelection,
                                             ListStyleItemColours, ListStyleSelectedItem}
                                     .join(QLatin1Char(' ')));
}

void XAExportManager::loadTemplateList(int viewMode)
{
    const bool list = (viewMode == CurrentViewMode ? _viewMode : viewMode) == ListMode;
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(ItemWeight);
    font.setPixelSize(list ? 12 : 10);

    _templateList->clear();
    const QString catalogue = XADBHelper::getFileFromExportTemplateFolder(Catalogue);
    if (catalogue.isEmpty())
        return;
    QVector<PlistCatalogue::Entry> entries;
    if (!PlistCatalogue::read(catalogue, &entries)) {
        qCWarning(lcIo) << "The report template catalogue could not be read.";
        return;
    }
    for (const PlistCatalogue::Entry &entry : qAsConst(entries)) {
        auto *item = new QListWidgetItem(entry.value(QStringLiteral("title")), _templateList);
        item->setFont(font);
        item->setForeground(Qt::white);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(list ? ListItemSize : IconItemSize);
        item->setData(Qt::UserRole, entry.value(QStringLiteral("template")));
        if (list) {
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            item->setIcon(QIcon(reflectedPreviewPixmap(
                XADBHelper::getPathFromExportTemplateFolder(entry.value(QStringLiteral("image"))))));
        }
    }
    if (_templateList->count() > 0)
        _templateList->setCurrentRow(0);
}

void XAExportManager::mousePressEvent(QMouseEvent *event)
{
    const QPoint where = event->pos();
    if (_viewModeLabel1->geometry().contains(where) || _viewModeLabel2->geometry().contains(where)) {
        const int mode = _viewModeLabel1->geometry().contains(where) ? ListMode : IconMode;
        setViewMode(mode);
        loadTemplateList(mode);
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void XAExportManager::exportList()
{
    const QListWidgetItem *current = _templateList->currentItem();
    const QString templateFile = current ? current->data(Qt::UserRole).toString() : QString();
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
