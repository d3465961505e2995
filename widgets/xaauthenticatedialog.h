#pragma once

#include <QDialog>

class QAbstractButton;
class QLabel;
class QLineEdit;

// Asks for a password and reports the highest protection level it unlocks,
// or lets the user drop back to level 0.
class XAAuthenticateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit XAAuthenticateDialog(QWidget *parent = nullptr);

    int authenticationLevel() const { return _authenticationLevel; }

private slots:
    void verifyInputAndAccept();
    void clicked(QAbstractButton *button);

private:
    QLabel *_titleLabel = nullptr;
    QLineEdit *_passwordField = nullptr;
    QLabel *_messageLabel = nullptr;
    int _authenticationLevel = 0;
};
