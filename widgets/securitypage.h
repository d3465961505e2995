#pragma once

#include <QWidget>

class QPushButton;

// Preferences page "Security": sets, changes and removes the passwords of
// the protection levels L0 to L5 and the universal password.
class SecurityPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int UniversalLevel = 99;

    explicit SecurityPage(QWidget *parent = nullptr);

    // The button of a level (0 to 5, or 99); null for any other.
    QPushButton *buttonForLevel(int level) const;

public slots:
    void showPasswordDialogForLevel(int level);
    void verifyButtons();

private:
    static constexpr int LevelCount = 6;
    QPushButton *_universalButton;
    QPushButton *_levelButtons[LevelCount];
};
