/*
 * Shows the kind and path of the database in use, and lets the user pick the backup frequency and
 * folder. The buttons lead to slots that leave the work on files to XADBHelper and then bring the
 * page's fields up to date. A newly chosen database and a newly chosen backup folder are both
 * announced with defaultDatabaseChanged. Paths are shown with the platform's separators and turned
 * back to forward slashes before the backup path is used again.
 */
#include "storagepage.h"

#include "dialogpresenter.h"
#include "filechooser.h"
#include "preferencecontrols.h"
#include "preferencestore.h"
#include "widgetslogging.h"
#include "xadbhelper.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
constexpr int StorageLabelWidth = 120;
constexpr int StorageComboWidth = 140;
// Shared by the read and the write in selectBackupPath, so that both use the same key.
const QString StorageBackupPathKey = QStringLiteral("prefBackupPath");

// Pairs each label with the slot its button calls on the page. The stretch goes in first and
// pushes the buttons to the right edge.
QHBoxLayout *buttonRow(QWidget *owner, const QList<QPair<QString, void (StoragePage::*)()>> &buttons,
                       StoragePage *page)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const auto &button : buttons) {
        auto *push = new QPushButton(button.first, owner);
        QObject::connect(push, &QPushButton::clicked, page, button.second);
        row->addWidget(push);
    }
    return row;
}
} // namespace

StoragePage::StoragePage(QWidget *parent)
    : QWidget(parent)
    , _databasePath(new QLineEdit(this))
    , _backupPath(new QLineEdit(this))
    , _lastBackup(new QLabel(this))
{
    auto *page = new QVBoxLayout(this);

    QGridLayout *storage = addGroup(page, group(this, tr("Storage configuration")), StorageLabelWidth);
    auto *kind = new QComboBox(this);
    kind->addItems({tr("Local (SQLite)"), tr("Server (PostgreSQL)"), tr("Cloud (Online)")});
    const int stored = PreferenceStore::intValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    // A stored number outside the list, such as 7 with three entries, selects nothing (-1) instead
    // of naming a wrong database. The path row below is then left out as well, since it needs
    // index 0.
    kind->setCurrentIndex(stored >= 0 && stored < kind->count() ? stored : -1);
    // The box only displays the kind; it can't be changed here.
    kind->setEnabled(false);
    kind->setMinimumWidth(StorageComboWidth);
    addRowLabel(storage, 0, tr("Database:"));
    storage->addLayout(stretched(kind, 40, 60), 0, 1);
    _databasePath->setEnabled(false);
    _databasePath->setText(QDir::toNativeSeparators(XADBHelper::pathForActiveDatabaseFile(false)));
    if (kind->currentIndex() == 0) {
        addRowLabel(storage, 1, tr("Path:"));
        storage->addWidget(_databasePath, 1, 1);
        storage->addLayout(buttonRow(this,
                                     {{tr("Select..."), &StoragePage::selectDatabaseFile},
                                      {tr("Reveal"), &StoragePage::revealDatabaseFile},
                                      {tr("Create new..."), &StoragePage::createDatabaseFile}},
                                     this),
                           2, 1);
    } else {
        // The field is a child of the page but in no layout here; left visible, it would lie over
        // the page's top left corner. Its text stays set, so databasePathText still answers.
        _databasePath->hide();
    }

    QGridLayout *backup = addGroup(page, group(this, tr("Backup configuration")), StorageLabelWidth);
    // Read when the application closes: nothing to announce.
    _backupFrequency = keyComboBox(this, QStringLiteral("prefBackupFrequencySelection"), 0,
                                   {tr("Manually"), tr("On Shutdown")});
    // Same width and 40 to 60 split as the database box, so that the two match.
    _backupFrequency->setMinimumWidth(StorageComboWidth);
    addRowLabel(backup, 0, tr("Backup:"));
    backup->addLayout(stretched(_backupFrequency, 40, 60), 0, 1);
    useStatusFont(_lastBackup);
    _lastBackup->setStyleSheet(QStringLiteral("color: rgb(100,100,100)"));
    backup->addWidget(_lastBackup, 1, 1);
    // Disabled like the database path: the text changes through the folder dialog, not by typing.
    _backupPath->setEnabled(false);
    _backupPath->setText(QDir::toNativeSeparators(XADBHelper::pathForBackupFolder(true)));
    addRowLabel(backup, 2, tr("Path:"));
    backup->addWidget(_backupPath, 2, 1);
    backup->addLayout(buttonRow(this,
                                {{tr("Select..."), &StoragePage::selectBackupPath},
                                 {tr("Reveal"), &StoragePage::revealBackupPath},
                                 {tr("Backup Now"), &StoragePage::backupNow}},
                                this),
                      3, 1);
    page->addStretch();
    verifyLastBackupLabel();
}

QString StoragePage::databasePathText() const
{
    return _databasePath->text();
}

QString StoragePage::lastBackupText() const
{
    return _lastBackup->text();
}

void StoragePage::selectDatabaseFile()
{
    showDatabaseChoice(XADBHelper::selectDatabaseFile(this));
}

void StoragePage::createDatabaseFile()
{
    showDatabaseChoice(XADBHelper::createDatabaseFile(this));
}

// Both ways of choosing a database end here. An empty path means there is no new file: the field
// stays as it is and nothing is announced.
void StoragePage::showDatabaseChoice(const QString &path)
{
    if (path.isEmpty())
        return;
    _databasePath->setText(QDir::toNativeSeparators(path));
    emit defaultDatabaseChanged();
}

void StoragePage::revealDatabaseFile()
{
    XADBHelper::revealDatabaseFolder(this);
}

void StoragePage::revealBackupPath()
{
    // Undoes the conversion made for display: on Windows, backslashes in the field become forward
    // slashes again.
    XADBHelper::revealBackupFolder(this, QDir::fromNativeSeparators(_backupPath->text()));
}

void StoragePage::backupNow()
{
    QString problem;
    // On failure the text in problem becomes the body of the message. The label is read again in
    // either case.
    if (!XADBHelper::backupDatabase(&problem))
        DialogPresenter::current()->showMessageOver(window(), tr("Backup Failed"), problem, tr("Close"));
    verifyLastBackupLabel();
}

void StoragePage::selectBackupPath()
{
    // The dialog opens in the stored folder, or in the default one while no folder has been
    // stored.
    const QString start = PreferenceStore::contains(StorageBackupPathKey) ? PreferenceStore::stringValue(StorageBackupPathKey)
                                                                   : XADBHelper::defaultBackupFolderPath(true);
    const QString folder = FileChooser::current()->existingDirectory(this, tr("Open Directory"), QDir(start).path());
    qCDebug(lcWidgets) << "file:" << folder;
    // Tested before anything is written, so that a cancelled dialog or a folder that
    // checkBackupPath turns down leaves preference, field and listeners untouched.
    if (folder.isEmpty() || !XADBHelper::checkBackupPath(folder))
        return;
    // The folder is stored as the dialog returned it; only the field gets the platform's
    // separators.
    PreferenceStore::setValue(StorageBackupPathKey, folder);
    _backupPath->setText(QDir::toNativeSeparators(folder));
    emit defaultDatabaseChanged();
}

void StoragePage::verifyLastBackupLabel()
{
    // Shows the stored text as it is; with none stored the label reads "Last Backup: Never".
    _lastBackup->setText(tr("Last Backup: ")
                         + PreferenceStore::stringValue(QStringLiteral("lastBackup"), QStringLiteral("Never")));
}
