#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// Sets, changes or removes the password of one protection level (0 to 5,
// or 99 for the universal password). It stores nothing: the caller stores
// the digest of newPassword() after Accepted, and removes the level's
// password when that is empty.
class XAChangePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int UniversalLevel = 99;

    explicit XAChangePasswordDialog(QWidget *parent = nullptr);

    void setLevel(int level);
    QString newPassword() const;

private slots:
    void verifyInputAndAccept();

private:
    // The stored levels whose password authorises changing this level.
    QList<int> authorisingLevels() const;

    QLabel *_titleLabel;
    QLineEdit *_currentPasswordField;
    QLineEdit *_newPasswordField;
    QLineEdit *_confirmationField;
    QLabel *_messageLabel;
    int _level = 0;
};
