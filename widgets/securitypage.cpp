/*
 * Shows a button for the universal password and one for each of the six levels, and runs the
 * password dialog for the button clicked. A level travels as a plain number, 0 to 5 or 99 for the
 * universal password, from the button through the dialog to LevelPasswords. After the dialog,
 * verifyButtons asks LevelPasswords again, so the page keeps no record of its own of which levels
 * have a password.
 */
#include "securitypage.h"

#include "dialogpresenter.h"
#include "levelpasswords.h"
#include "preferencecontrols.h"
#include "widgetslogging.h"
#include "xachangepassworddialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
// Qt 5's heaviest weight.
constexpr int SecurityTitleWeight = 99;

QGridLayout *securityGrid(QVBoxLayout *page, QGroupBox *box)
{
    QGridLayout *grid = addGroup(page, box, 100);
    grid->setSpacing(0);
    return grid;
}
} // namespace

SecurityPage::SecurityPage(QWidget *parent)
    : QWidget(parent)
    , _universalButton(new QPushButton(QStringLiteral("..."), this))
{
    const QFont titleFont(QStringLiteral("Open Sans"), 10, SecurityTitleWeight);
    const QFont descriptionFont(QStringLiteral("Open Sans"), 8, QFont::Normal);
    auto *page = new QVBoxLayout(this);
    // An entry takes two grid rows: button and title in the first, the description in the second.
    // Level 3 therefore sits in rows 6 and 7. The fonts are captured by reference, so this lambda
    // must not be kept beyond the constructor.
    auto addLevel = [&](QGridLayout *grid, int row, QPushButton *button, const QString &title,
                        const QString &description) {
        grid->addWidget(button, row, 0, Qt::AlignCenter);
        auto *titleLabel = new QLabel(title, this);
        titleLabel->setFont(titleFont);
        grid->addWidget(titleLabel, row, 1);
        auto *descriptionLabel = new QLabel(description, this);
        descriptionLabel->setFont(descriptionFont);
        grid->addWidget(descriptionLabel, row + 1, 1, Qt::AlignTop);
        grid->setRowMinimumHeight(row + 1, 25);
    };

    QGridLayout *universal = securityGrid(page, group(this, tr("Universal Password")));
    addLevel(universal, 0, _universalButton, tr("Universal Password"),
             tr("Set the same password for L1-L5. No password for L0."));
    connect(_universalButton, &QPushButton::clicked, this, [this] { showPasswordDialogForLevel(UniversalLevel); });

    // Titles and descriptions are indexed by the level number, so both must stay in the order L0
    // to L5.
    const QString titles[LevelCount] = {tr("L0: Unclassified"), tr("L1: Controlled Unclassified"),
                                        tr("L2: Restricted"),   tr("L3: Confidential"),
                                        tr("L4: Secret"),       tr("L5: Top Secret")};
    const QString descriptions[LevelCount] = {
        tr("Without classification. No damage if publicly available."),
        tr("Without classification. Only shared in controlled environments."),
        tr("Material that could cause 'undesirable effects' if it were public."),
        tr("Material that would cause 'damage' if it were public."),
        tr("Material that would cause 'grave damage' if it were public."),
        tr("Material that would cause 'exceptionally grave damage' if it were public."),
    };
    QGridLayout *levels = securityGrid(page, group(this, tr("Classification Level Password")));
    for (int level = 0; level < LevelCount; ++level) {
        _levelButtons[level] = new QPushButton(QStringLiteral("..."), this);
        addLevel(levels, level * 2, _levelButtons[level], titles[level], descriptions[level]);
        // The level is captured by value, since a click comes after the loop variable is gone.
        connect(_levelButtons[level], &QPushButton::clicked, this, [this, level] { showPasswordDialogForLevel(level); });
    }
    page->addStretch();
    // Has to follow the loop: it writes to all seven buttons.
    verifyButtons();
}

QPushButton *SecurityPage::buttonForLevel(int level) const
{
    if (level == UniversalLevel)
        return _universalButton;
    return level >= 0 && level < LevelCount ? _levelButtons[level] : nullptr;
}

void SecurityPage::showPasswordDialogForLevel(int level)
{
    qCDebug(lcWidgets) << Q_FUNC_INFO << level;
    // The button lookup doubles as the range check: a level such as 6 has no button and opens no
    // dialog.
    if (!buttonForLevel(level))
        return;
    XAChangePasswordDialog dialog(window());
    dialog.setLevel(level);
    // A refused entry runs the same dialog again; cancelling ends the loop without storing.
    while (dialog.exec() == QDialog::Accepted) {
        const QString password = dialog.newPassword();
        // Removing needs a stored password; setting needs a password.
        if (password.isEmpty() && !LevelPasswords::hasPassword(level)) {
            DialogPresenter::current()->showMessageOver(&dialog, tr("Enter a password"),
                                                        tr("Please enter the new password and its confirmation."),
                                                        tr("Close"));
            continue;
        }
        if (!LevelPasswords::setPassword(level, password)) {
            DialogPresenter::current()->showMessageOver(
                &dialog, tr("Password could not be saved."),
                tr("The settings file could not be written. The password is unchanged."), tr("Close"));
            continue;
        }
        break;
    }
    // Runs after a cancel too, and covers all buttons, since the universal password concerns
    // several levels at once.
    verifyButtons();
}

void SecurityPage::verifyButtons()
{
    // The button is used without a null test, so the list may hold only numbers that
    // buttonForLevel knows. A new level has to be added here as well as to LevelCount.
    for (int level : {UniversalLevel, 0, 1, 2, 3, 4, 5})
        buttonForLevel(level)->setText(LevelPasswords::hasPassword(level) ? tr("Change...") : tr("Set..."));
}
