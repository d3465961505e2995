/*
 * Collects a new password twice and accepts it only when the current password authorises the
 * change or none is needed. setLevel() picks the level, the title and whether the current password
 * is asked for; verifyInputAndAccept() works out the authorising levels again from the stored
 * passwords. The result can be read with newPassword() after acceptance.
 */
#include "xachangepassworddialog.h"

#include "levelpasswords.h"
#include "passworddialoglayout.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int DialogWidth = 450;
constexpr int ConfirmationGap = 12;
constexpr int HighestLevel = 5;
// Must stay in ascending order with the universal level last: authorisingLevels() takes the last
// stored entry as the highest.
const int StorableLevels[] = {0, 1, 2, 3, 4, 5, XAChangePasswordDialog::UniversalLevel};

QLineEdit *passwordField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    return field;
}
} // namespace

XAChangePasswordDialog::XAChangePasswordDialog(QWidget *parent)
    : QDialog(parent)
    , _titleLabel(new QLabel(tr("Set new Password"), this))
    , _currentPasswordField(passwordField(this))
    , _newPasswordField(passwordField(this))
    , _confirmationField(passwordField(this))
    , _messageLabel(new QLabel(this))
{
    setWindowTitle(tr("Set new Password"));
    setWindowModality(Qt::WindowModal);
    using namespace PasswordDialogLayout;
    QGridLayout *grid = makeGrid(_titleLabel, _messageLabel);
    addField(grid, FirstFieldRow, new QLabel(tr("Current Password:"), this), _currentPasswordField);
    grid->setRowMinimumHeight(FirstFieldRow + 1, ConfirmationGap);
    addField(grid, FirstFieldRow + 2, new QLabel(tr("New Password:"), this), _newPasswordField);
    addField(grid, FirstFieldRow + 3, new QLabel(tr("Confirm Password:"), this), _confirmationField);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(tr("&Set new Password"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &XAChangePasswordDialog::verifyInputAndAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    setFixedWidth(DialogWidth);
    setFixedHeight(sizeHint().height());
    // Sets title, focus and the current password field for callers that do not choose a level
    // themselves.
    setLevel(0);
}

void XAChangePasswordDialog::setLevel(int level)
{
    _level = level;
    if (level >= 0 && level <= HighestLevel)
        _titleLabel->setText(tr("Set new Password for Classification L") + QString::number(level));
    else if (level == UniversalLevel)
        _titleLabel->setText(tr("Set new Universal Password"));
    else
        return;
    // _level has to be set by now, since authorisingLevels() reads it. With no password stored at
    // all, the current password field is disabled and typing starts at the new password.
    const bool asksCurrent = !authorisingLevels().isEmpty();
    _currentPasswordField->setEnabled(asksCurrent);
    (asksCurrent ? _currentPasswordField : _newPasswordField)->setFocus();
}

QString XAChangePasswordDialog::newPassword() const
{
    return _newPasswordField->text();
}

// The level's own password; for a level without one, while any password is
// stored, one of an equal or higher level, else the highest stored one, so
// that nobody can put a password over levels others protect.
QList<int> XAChangePasswordDialog::authorisingLevels() const
{
    if (LevelPasswords::hasPassword(_level))
        return {_level};
    // For level 3 without a password: stored 1, 4 and 99 give 4 and 99; stored 1 and 2 give none
    // higher, so 2 alone; nothing stored gives an empty list, meaning that no authorisation is
    // needed.
    QList<int> stored;
    for (int level : StorableLevels) {
        if (LevelPasswords::hasPassword(level))
            stored << level;
    }
    QList<int> higher;
    std::copy_if(stored.cbegin(), stored.cend(), std::back_inserter(higher), [this](int level) {
        return level >= _level;
    });
    if (!higher.isEmpty() || stored.isEmpty())
        return higher;
    return {stored.constLast()};
}

void XAChangePasswordDialog::verifyInputAndAccept()
{
    // Two empty fields match too, so an empty new password gets through and stands for removal.
    if (_newPasswordField->text() != _confirmationField->text()) {
        _messageLabel->setText(tr("New Password and Confirmation do not match. Pleasy verify."));
        return;
    }
    const QList<int> levels = authorisingLevels();
    const QString current = _currentPasswordField->text();
    // The empty list needs its own test, because any_of over nothing is false and a first password
    // could then not be set. Otherwise one matching level is enough.
    const bool authorised = levels.isEmpty() || std::any_of(levels.cbegin(), levels.cend(), [&current](int level) {
                                return LevelPasswords::matches(level, current);
                            });
    if (!authorised) {
        _messageLabel->setText(tr("Input for Current Password is wrong. Please verify."));
        return;
    }
    accept();
}
