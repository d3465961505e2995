#include "templatecataloguedialog.h"

#include "iologging.h"
#include "plistcatalogue.h"
#include "reflectedpreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ManagerDialogWidth = 656;
constexpr int ManagerDialogHeight = 600;
constexpr int ListStretch = 100;
constexpr int ButtonRowStretch = 100;
constexpr int ButtonRowInset = 20;
constexpr int DialogSpacing = 12;
constexpr int ItemWeight = 50;
constexpr int ListRowHeight = 42;
constexpr int GridWidthInset = 20;
const QSize ListItemSize(28, 32);
const QSize IconItemSize(146, 168);
const QSize ListIconSize(14, 16);
const QSize IconIconSize(147, 168);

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

TemplateCatalogueDialog::TemplateCatalogueDialog(const QString &heading, QWidget *parent)
    : QDialog(parent)
    , _templateList(new QListWidget)
    , _viewModeLabel1(viewModeLabel(QStringLiteral("viewModeLabel1"), QStringLiteral(":/IC2/icons2/ToolbarListModeButton20px.png")))
    , _viewModeLabel2(viewModeLabel(QStringLiteral("viewModeLabel2"), QStringLiteral(":/IC2/icons2/ToolbarIconModeButton20px.png")))
    , _listColumn(new QVBoxLayout)
{
    auto *headingLabel = new QLabel(heading);
    headingLabel->setStyleSheet(QStringLiteral("font-size: 16px; padding-left: 8px;"));
    auto *headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(0);
    headerRow->addWidget(headingLabel);
    headerRow->addStretch(ListStretch);
    headerRow->addSpacing(6);
    headerRow->addWidget(_viewModeLabel1, 1, Qt::AlignRight | Qt::AlignBottom);
    headerRow->addSpacing(6);
    headerRow->addWidget(_viewModeLabel2, 1, Qt::AlignRight | Qt::AlignBottom);
    headerRow->addSpacing(6);

    _listColumn->setContentsMargins(0, 0, 0, 0);
    _listColumn->addSpacing(12);
    _listColumn->addLayout(headerRow);
    _listColumn->addSpacing(4);
    _listColumn->addWidget(_templateList, ListStretch);
    _listColumn->addSpacing(8);
}

TemplateCatalogueDialog::DialogButtons TemplateCatalogueDialog::finishDialog(const QString &title,
                                                                              const QString &createText,
                                                                              QLayout *belowList)
{
    const DialogButtons buttons{new QPushButton(tr("User Defined Template...")), new QPushButton(createText)};
    auto *cancelButton = new QPushButton(tr("Cancel"));
    buttons.create->setDefault(true);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addSpacing(ButtonRowInset);
    buttonRow->addWidget(buttons.userTemplate);
    buttonRow->addStretch(ButtonRowStretch);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(buttons.create);
    buttonRow->addSpacing(ButtonRowInset);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 0, 0);
    dialogLayout->addLayout(_listColumn);
    if (belowList)
        dialogLayout->addLayout(belowList);
    dialogLayout->addSpacing(DialogSpacing);
    dialogLayout->addLayout(buttonRow);
    dialogLayout->addSpacing(DialogSpacing);

    setFixedSize(ManagerDialogWidth, ManagerDialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(false);
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/IC/icons/XACheckBlue16px.png")));
    // The list's grid follows its width, which the layout sets.
    dialogLayout->activate();
    // The list takes no focus: the dialog opens on its default button, so
    // that Return creates from the chosen template, not with the first
    // button of the tab chain.
    buttons.create->setFocus();
    return buttons;
}

void TemplateCatalogueDialog::setViewMode(int viewMode)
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

void TemplateCatalogueDialog::loadTemplateList(int viewMode)
{
    const bool list = (viewMode == CurrentViewMode ? _viewMode : viewMode) == ListMode;
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(ItemWeight);
    font.setPixelSize(list ? 12 : 10);

    _templateList->clear();
    const QString catalogue = catalogueText();
    if (catalogue.isEmpty())
        return;
    QVector<PlistCatalogue::Entry> entries;
    if (!PlistCatalogue::read(catalogue, &entries)) {
        qCWarning(lcIo) << "The template catalogue could not be read.";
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
            item->setIcon(QIcon(reflectedPreviewPixmap(imagePath(entry.value(QStringLiteral("image"))))));
        }
    }
    if (_templateList->count() > 0)
        _templateList->setCurrentRow(0);
}

QString TemplateCatalogueDialog::currentTemplateFile() const
{
    const QListWidgetItem *current = _templateList->currentItem();
    return current ? current->data(Qt::UserRole).toString() : QString();
}

void TemplateCatalogueDialog::mousePressEvent(QMouseEvent *event)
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
