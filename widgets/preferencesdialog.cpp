#include "preferencesdialog.h"

#include "syncserver.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

WiFiPage::WiFiPage(QWidget *parent)
    : QWidget(parent)
    , _status(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_status);
    refreshStatus();
}

void WiFiPage::setSyncServer(SyncServer *server)
{
    _syncServer = server;
    refreshStatus();
}

QString WiFiPage::statusText() const
{
    return _status->text();
}

void WiFiPage::refreshStatus()
{
    if (_syncServer && _syncServer->isListening())
        _status->setText(tr("WiFi Sync Server is running on port %1.").arg(_syncServer->serverPort()));
    else
        _status->setText(tr("WiFi Sync Server is not running."));
}

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , _pages(new QStackedWidget(this))
{
    setWindowTitle(tr("Preferences"));
    for (int page = 0; page < PageCount; ++page) {
        if (page == WifiPage) {
            _wifiPage = new WiFiPage(_pages);
            _pages->addWidget(_wifiPage);
        } else {
            _pages->addWidget(new QWidget(_pages));
        }
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(_pages);
}

int PreferencesDialog::currentPage() const
{
    return _pages->currentIndex();
}

void PreferencesDialog::selectPage(int page)
{
    if (page >= 0 && page < _pages->count())
        _pages->setCurrentIndex(page);
}
