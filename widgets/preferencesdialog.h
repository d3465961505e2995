#pragma once

#include <QDialog>

class CloudPage;
class DisplayPage;
class GenericPage;
class NetworkPage;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class ReviewPage;
class SecurityPage;
class StoragePage;
class StylePage;
class UpdatePage;
class WiFiPage;

// The options window: a strip of page buttons, the page below it and Close.
// The pages write their preferences the moment a control changes; the
// dialog stores nothing and relays each page's announcement under its own
// name to the part of the program that reloads.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // The strip's and the stack's order.
    enum Page { Generic, Display, Style, Review, Storage, Network, Cloud, WiFi, Update, Security, PageCount };

    PreferencesDialog();

    WiFiPage *wifiPage() const { return _wifiPage; }
    CloudPage *cloudPage() const { return _cloudPage; }
    int currentPage() const;
    QListWidget *pageList() const { return _pageList; }

public slots:
    void selectPage(int selection);
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void toolbarDialogSelectedGeneric() { showPage(Generic); }
    void toolbarDialogSelectedDisplay() { showPage(Display); }
    void toolbarDialogSelectedStyle() { showPage(Style); }
    void toolbarDialogSelectedReview() { showPage(Review); }
    void toolbarDialogSelectedStorage() { showPage(Storage); }
    void toolbarDialogSelectedNetwork() { showPage(Network); }
    void toolbarDialogSelectedCloud() { showPage(Cloud); }
    void toolbarDialogSelectedWiFi() { showPage(WiFi); }
    void toolbarDialogSelectedUpdate() { showPage(Update); }
    void toolbarDialogSelectedSecurity() { showPage(Security); }
    // Closes the window and announces the icon settings once more.
    void close();

signals:
    void iconSettingsChanged();
    void quickAddSettingsChanged();
    void notificationSettingsChanged();
    void dropFrameSettingsChanged();
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void displaySettingsChanged();
    void databasePreferencesChanged();
    void networkSettingsChanged();
    void wifiSettingsChanged();
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(QString syncPartnerUID, QWidget *confirmDialogAttachedTo);
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void fullPushSyncWithCloudRequested();
    void syncNowWithCloudRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage(Page page);
    void addPages();
    void connectPages();

    QListWidget *_pageList;
    QStackedWidget *_pages;
    GenericPage *_genericPage = nullptr;
    DisplayPage *_displayPage = nullptr;
    StylePage *_stylePage = nullptr;
    ReviewPage *_reviewPage = nullptr;
    StoragePage *_storagePage = nullptr;
    NetworkPage *_networkPage = nullptr;
    CloudPage *_cloudPage = nullptr;
    WiFiPage *_wifiPage = nullptr;
    SecurityPage *_securityPage = nullptr;
};
