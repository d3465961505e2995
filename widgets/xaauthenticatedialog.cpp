/*
 * Compares a typed password with the stored levels and closes with the level found. Both action
 * buttons arrive in clicked(), told apart by their text, while Cancel goes straight to reject().
 * The level starts at 0 and Cancel leaves it unchanged, so a caller must look at the dialog result
 * before using authenticationLevel().
 */
#include "xaauthenticatedialog.h"

#include "levelpasswords.h"
#include "passworddialoglayout.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

XAAuthenticateDialog::XAAuthenticateDialog(QWidget *parent)
    : QDialog(parent)
    , _titleLabel(new QLabel(tr("Enter Password to Authorize"), this))
    , _passwordField(new QLineEdit(this))
    , _messageLabel(new QLabel(this))
{
    setWindowTitle(tr("Authorize"));
    setWindowModality(Qt::WindowModal);
    _passwordField->setEchoMode(QLineEdit::Password);
    QGridLayout *grid = PasswordDialogLayout::makeGrid(_titleLabel, _messageLabel);
    PasswordDialogLayout::addField(grid, PasswordDialogLayout::FirstFieldRow, new QLabel(tr("Password:"), this),
                                   _passwordField);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&De-Authorize"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(tr("&Authorize"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::clicked, this, &XAAuthenticateDialog::clicked);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setFixedWidth(450);
    // Taken after the layout is filled, as the size hint comes from it.
    setFixedHeight(sizeHint().height());
}

void XAAuthenticateDialog::clicked(QAbstractButton *button)
{
    // The texts must stay identical to those given to addButton(), ampersand included, or the
    // button does nothing.
    if (button->text() == tr("&De-Authorize")) {
        _authenticationLevel = 0;
        accept();
    } else if (button->text() == tr("&Authorize")) {
        verifyInputAndAccept();
    }
}

void XAAuthenticateDialog::verifyInputAndAccept()
{
    const int level = LevelPasswords::levelFor(_passwordField->text());
    if (level != LevelPasswords::NoLevel) {
        _authenticationLevel = level;
        accept();
        return;
    }
    // The dialog stays open for another try, with the level as it was.
    _messageLabel->setText(tr("Password does not match any Authentication Level. Please verify."));
}
