#include "preferencesdialog.h"

#include "cloudpage.h"
#include "displaypage.h"
#include "focusorder.h"
#include "genericpage.h"
#include "networkpage.h"
#include "reviewpage.h"
#include "securitypage.h"
#include "storagepage.h"
#include "stylepage.h"
#include "updatepage.h"
#include "wifipage.h"
#include "xahelper.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int DialogStripIconSize = 52;
constexpr int DialogStripHeight = 58;
// Wide enough for the whole strip.
constexpr int DialogMinimumWidth = 840;

const char *const DialogStripStyle =
    "QListWidget { border: none; border-bottom: 1px solid #818181; background: white; margin-top: 3px; "
    "outline: none; }"
    "QListWidget:!active { border-bottom: 1px solid #999999; }"
    "QListWidget::item { background: transparent; padding: 0px; padding-top: 2px; margin: 0px; margin-left: 2px; "
    "border-left: 1px solid transparent; border-right: 1px solid transparent; }"
    "QListWidget::item:selected, QListWidget::item:selected:!active { background: #aabfdf; }";

struct StripEntry
{
    const char *label;
    const char *icon;
};
// In the order of PreferencesDialog::Page.
const StripEntry StripEntries[] = {
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Generic"), ":/icons3/UI2/SettingsButtonGeneric32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Display"), ":/icons3/UI2/SettingsButtonDisplay32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Style"), ":/icons3/UI2/SettingsButtonStyle32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Review"), ":/icons3/UI2/SettingsButtonReview32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Storage"), ":/icons3/UI2/SettingsButtonDatabase32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Network"), ":/icons3/UI2/SettingsButtonNetwork32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Cloud Sync"), ":/icons3/UI2/SettingsButtonCloud32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "WiFi Sync"), ":/icons3/UI2/SettingsButtonWiFi32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Update"), ":/icons3/UI2/SettingsButtonAutoUpdate32.png"},
    {QT_TRANSLATE_NOOP("PreferencesDialog", "Security"), ":/icons3/UI2/SettingsButtonSecurity32.png"},
};
static_assert(sizeof(StripEntries) / sizeof(StripEntries[0]) == PreferencesDialog::PageCount,
              "one strip entry per page");
} // namespace

PreferencesDialog::PreferencesDialog()
    : QDialog(nullptr)
    , _pageList(new QListWidget(this))
    , _pages(new QStackedWidget(this))
{
    _pageList->setViewMode(QListView::IconMode);
    _pageList->setFlow(QListView::LeftToRight);
    _pageList->setWrapping(false);
    _pageList->setUniformItemSizes(true);
    _pageList->setMovement(QListView::Static);
    _pageList->setIconSize(QSize(DialogStripIconSize, DialogStripIconSize));
    _pageList->setMaximumHeight(DialogStripHeight);
    _pageList->setSpacing(0);
    _pageList->setContentsMargins(0, 0, 0, 0);
    _pageList->setStyleSheet(QString::fromLatin1(DialogStripStyle));
    _pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _pageList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWindowFlags(Qt::Dialog);
    const QIcon icon = XAHelper::windowIcon();
    if (!icon.isNull())
        setWindowIcon(icon);

    addPages();
    auto *closeButton = new QPushButton(tr("Close"), this);

    QFont stripFont(QStringLiteral("Open Sans"));
    stripFont.setPixelSize(10);
    for (const StripEntry &entry : StripEntries) {
        auto *item = new QListWidgetItem(QIcon(QString::fromLatin1(entry.icon)), tr(entry.label), _pageList);
        item->setTextAlignment(Qt::AlignHCenter);
        item->setFont(stripFont);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setSizeHint(QSize(80, DialogStripIconSize));
    }
    connect(_pageList, &QListWidget::currentItemChanged, this, &PreferencesDialog::changePage);
    _pageList->setCurrentRow(0);

    connectPages();
    connect(closeButton, &QPushButton::clicked, this, &PreferencesDialog::close);

    auto *top = new QVBoxLayout;
    top->addWidget(_pageList, 0);
    top->addWidget(_pages, 1);
    auto *closeColumn = new QVBoxLayout;
    closeColumn->addSpacing(5);
    closeColumn->addWidget(closeButton);
    closeColumn->addSpacing(15);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addLayout(closeColumn);
    bottom->addSpacing(20);
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addLayout(top);
    window->addStretch();
    window->addSpacing(12);
    window->addLayout(bottom);

    setWindowTitle(tr("Options"));
    setMinimumWidth(DialogMinimumWidth);
    auto *minimize = new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), this);
    connect(minimize, &QShortcut::activated, this, &QWidget::showMinimized);
}

void PreferencesDialog::addPages()
{
    _genericPage = new GenericPage;
    _displayPage = new DisplayPage;
    _stylePage = new StylePage;
    _reviewPage = new ReviewPage;
    _storagePage = new StoragePage;
    _networkPage = new NetworkPage;
    _cloudPage = new CloudPage;
    _wifiPage = new WiFiPage;
    _securityPage = new SecurityPage;
    const QList<QWidget *> pages = {_genericPage, _displayPage, _stylePage,  _reviewPage,        _storagePage,
                                    _networkPage, _cloudPage,   _wifiPage,   new UpdatePage, _securityPage};
    for (QWidget *page : pages) {
        FocusOrder::followLayout(page);
        _pages->addWidget(page);
    }
}

void PreferencesDialog::connectPages()
{
    connect(_genericPage, &GenericPage::iconSettingsChanged, this, &PreferencesDialog::iconSettingsChanged);
    connect(_genericPage, &GenericPage::quickAddSettingsChanged, this, &PreferencesDialog::quickAddSettingsChanged);
    connect(_genericPage, &GenericPage::notificationSettingsChanged, this,
            &PreferencesDialog::notificationSettingsChanged);
    connect(_genericPage, &GenericPage::dropFrameSettingsChanged, this, &PreferencesDialog::dropFrameSettingsChanged);
    connect(_genericPage, &GenericPage::reviewSettingsChanged, this, &PreferencesDialog::reviewSettingsChanged);
    connect(_displayPage, &DisplayPage::reviewSettingsChanged, this, &PreferencesDialog::reviewSettingsChanged);
    connect(_displayPage, &DisplayPage::displaySettingsChanged, this, &PreferencesDialog::displaySettingsChanged);
    connect(_stylePage, &StylePage::reviewSettingsChanged, this, &PreferencesDialog::reviewSettingsChanged);
    connect(_stylePage, &StylePage::displaySettingsChanged, this, &PreferencesDialog::displaySettingsChanged);
    connect(_reviewPage, &ReviewPage::reviewSettingsChanged, this, &PreferencesDialog::reviewSettingsChanged);
    connect(_reviewPage, &ReviewPage::calSidebarSettingsChanged, this, &PreferencesDialog::calSidebarSettingsChanged);
    connect(_storagePage, &StoragePage::defaultDatabaseChanged, this, &PreferencesDialog::databasePreferencesChanged);
    connect(_networkPage, &NetworkPage::networkSettingsChanged, this, &PreferencesDialog::networkSettingsChanged);
    connect(_wifiPage, &WiFiPage::wifiSettingsChanged, this, &PreferencesDialog::wifiSettingsChanged);
    connect(_cloudPage, &CloudPage::resetAllTablesRequested, this, &PreferencesDialog::resetAllTablesRequested);
    connect(_cloudPage, &CloudPage::resetSyncWithPartnerRequested, this,
            &PreferencesDialog::resetSyncWithPartnerRequested);
    connect(_cloudPage, &CloudPage::reloadPrivateSyncConnectionRequested, this,
            &PreferencesDialog::reloadPrivateSyncConnectionRequested);
    connect(_cloudPage, &CloudPage::fullPushSyncWithCloudRequested, this,
            &PreferencesDialog::fullPushSyncWithCloudRequested);
    connect(_cloudPage, &CloudPage::syncNowWithCloudRequested, this, &PreferencesDialog::syncNowWithCloudRequested);
}

int PreferencesDialog::currentPage() const
{
    return _pages->currentIndex();
}

void PreferencesDialog::selectPage(int selection)
{
    if (selection >= _pageList->count() || selection >= _pages->count())
        return;
    _pageList->setCurrentRow(selection);
    if (selection >= 0)
        _pages->setCurrentIndex(selection);
    _pages->setFocus(Qt::OtherFocusReason);
}

void PreferencesDialog::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    QListWidgetItem *shown = current ? current : previous;
    if (shown)
        _pages->setCurrentIndex(_pageList->row(shown));
}

void PreferencesDialog::showPage(Page page)
{
    _pages->setCurrentIndex(page);
}

void PreferencesDialog::close()
{
    QDialog::close();
    emit iconSettingsChanged();
}

// Escape closes as the Close button does, telling the window of the icon
// settings, where a dialog's own Escape would only hide it. The pages apply
// each change as it is made: a Return that no control took presses nothing,
// where a dialog would press the first page button it made its default.
void PreferencesDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PreferencesDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    emit iconSettingsChanged();
}
