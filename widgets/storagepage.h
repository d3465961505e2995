#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// Preferences page "Storage": which database the program uses, with the
// local file chosen, created or shown here, and the backups of that file.
class StoragePage : public QWidget
{
    Q_OBJECT

public:
    explicit StoragePage(QWidget *parent = nullptr);

    QString databasePathText() const;
    QString lastBackupText() const;

public slots:
    void selectDatabaseFile();
    void createDatabaseFile();
    void revealDatabaseFile();
    void selectBackupPath();
    void revealBackupPath();
    void backupNow();
    void verifyLastBackupLabel();

signals:
    void defaultDatabaseChanged();

private:
    void showDatabaseChoice(const QString &path);

    QLineEdit *_databasePath;
    QComboBox *_backupFrequency = nullptr;
    QLineEdit *_backupPath;
    QLabel *_lastBackup;
};
