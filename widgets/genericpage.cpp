#include "genericpage.h"

#include "preferencecontrols.h"
#include "preferencestore.h"
#include "widgetslogging.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace PreferenceControls;

namespace {
constexpr int GenericLabelWidth = 160;
constexpr int GenericControlWidth = 190;
const QString GenericHotkeyLetterKey = QStringLiteral("globalHotkeyQuickAddLetter");

QStringList hotkeyLetters()
{
    QStringList letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letters << QString(QLatin1Char(letter));
    for (char digit = '0'; digit <= '8'; ++digit)
        letters << QString(QLatin1Char(digit));
    return letters;
}

QGridLayout *addGenericGroup(QVBoxLayout *page, QWidget *owner, const QString &title)
{
    QGridLayout *grid = addGroup(page, group(owner, title), GenericLabelWidth);
    grid->setColumnMinimumWidth(1, GenericControlWidth);
    grid->setColumnStretch(1, 0);
    grid->setColumnStretch(2, 100);
    return grid;
}
} // namespace

GenericPage::GenericPage(bool hotkeySupported, QWidget *parent)
    : QWidget(parent)
    , _hotkeyLetter(new QComboBox(this))
    , _languageNote(new QLabel(this))
{
    auto *page = new QVBoxLayout(this);
    auto icon = [this] { emit iconSettingsChanged(); };
    auto quickAdd = [this] { emit quickAddSettingsChanged(); };
    auto notification = [this] { emit notificationSettingsChanged(); };
    auto dropFrame = [this] { emit dropFrameSettingsChanged(); };

    QGridLayout *badge = addGenericGroup(page, this, tr("Icon Badge"));
    addRowLabel(badge, 0, tr("Icon Badge:"));
    badge->addWidget(keyComboBox(this, QStringLiteral("appIconBadge"), 1,
                                 {tr("None"), tr("Next Review Today"), tr("Next Review Overdue"), tr("Items in Inbox")},
                                 icon),
                     0, 1);

    QGridLayout *hotkey = addGenericGroup(page, this, tr("Global Hotkey"));
    addRowLabel(hotkey, 0, tr("Quick Add Hotkey:"));
    QCheckBox *enable = keyCheckBox(this, tr("Enable Global Shortcut"), QStringLiteral("globalHotkeyQuickAdd"), 1,
                                    quickAdd);
    hotkey->addWidget(enable, 0, 1);
    QList<QWidget *> hotkeyParts = {
        keyCheckBox(this, tr("CTRL"), QStringLiteral("globalHotkeyQuickAddCtrl"), 1, quickAdd),
        keyCheckBox(this, tr("ALT"), QStringLiteral("globalHotkeyQuickAddAlt"), 0, quickAdd),
        keyCheckBox(this, tr("Windows Key"), QStringLiteral("globalHotkeyQuickAddMeta"), 0, quickAdd),
        keyCheckBox(this, tr("SHIFT"), QStringLiteral("globalHotkeyQuickAddShift"), 1, quickAdd),
    };
    _hotkeyLetter->setObjectName(GenericHotkeyLetterKey);
    _hotkeyLetter->addItems(hotkeyLetters());
    const int letter = _hotkeyLetter->findText(PreferenceStore::stringValue(GenericHotkeyLetterKey, QStringLiteral("A")));
    _hotkeyLetter->setCurrentIndex(qMax(letter, 0));
    connect(_hotkeyLetter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GenericPage::updateQuickAddHotkeyLetterSelection);
    hotkeyParts << _hotkeyLetter;
    auto *modifiers = new QHBoxLayout;
    for (QWidget *part : hotkeyParts)
        modifiers->addWidget(part);
    hotkey->addLayout(modifiers, 1, 1, 1, 2);
    if (!hotkeySupported) {
        enable->setChecked(false);
        enable->setEnabled(false);
        enable->setText(tr("Enable Global Shortcut") + QStringLiteral(" (Windows 7+)"));
        for (QWidget *part : hotkeyParts)
            part->setEnabled(false);
    }

    QGridLayout *notifications = addGenericGroup(page, this, tr("Notifications"));
    addRowLabel(notifications, 0, tr("Display Notification for:"));
    notifications->addWidget(keyCheckBox(this, tr("Next Review Date"), QStringLiteral("notifyOnNextReviewDate"), 1,
                                         notification),
                             0, 1);
    notifications->addWidget(keyCheckBox(this, tr("Start Date"), QStringLiteral("notifyOnStartDate"), 1, notification),
                             1, 1);
    notifications->addWidget(keyCheckBox(this, tr("Due Date"), QStringLiteral("notifyOnDueDate"), 1, notification), 2,
                             1);
    addRowLabel(notifications, 3, tr("Show on screen for:"));
    // Read each time a notification shows: nothing to announce.
    notifications->addWidget(keyComboBox(this, QStringLiteral("notificationOnScreenTime"), 1,
                                         {tr("Unlimited"), tr("10 min"), tr("5 min"), tr("2 min"), tr("1 min"),
                                          tr("30 secs"), tr("10 secs"), tr("5 secs")}),
                             3, 1);

    QGridLayout *drop = addGenericGroup(page, this, tr("Drop Window"));
    addRowLabel(drop, 0, tr("Show Drop Window:"));
    drop->addWidget(keyComboBox(this, QStringLiteral("dropFramePosition"), 0,
                                {tr("Show Left"), tr("Show Right"), tr("Don't show")}, dropFrame),
                    0, 1);
    const QStringList hours = {tr("+1 hour"), tr("+2 hours"), tr("+3 hours"), tr("+4 hours")};
    addRowLabel(drop, 1, tr("Time for Review Today:"));
    drop->addWidget(keyComboBox(this, QStringLiteral("dropFrameTimeOffsetToday"), 0,
                                QStringList{tr("Immediately")} + hours, dropFrame),
                    1, 1);
    addRowLabel(drop, 2, tr("Time for Review Tomorrow:"));
    drop->addWidget(keyComboBox(this, QStringLiteral("dropFrameTimeOffsetTomorrow"), 0,
                                QStringList{tr("Time of drop")} + hours, dropFrame),
                    2, 1);

    QGridLayout *language = addGenericGroup(page, this, tr("Language"));
    addRowLabel(language, 0, tr("Language:"));
    QComboBox *languages = keyComboBox(this, QStringLiteral("appLanguage"), 0,
                                       {tr("Automatic"), tr("English"), tr("German"), tr("French")});
    connect(languages, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GenericPage::updateAppLanguageSelection);
    language->addWidget(languages, 0, 1);
    language->addWidget(_languageNote, 1, 1, 1, 2);

    page->addStretch();
}

void GenericPage::updateQuickAddHotkeyLetterSelection(int index)
{
    qCDebug(lcWidgets) << "updateQuickAddHotkeyLetterSelection:" << index;
    const QString text = _hotkeyLetter->itemText(index);
    PreferenceStore::setValue(GenericHotkeyLetterKey, text == tr("Space") ? QStringLiteral(" ") : text);
    emit quickAddSettingsChanged();
}

void GenericPage::updateAppLanguageSelection(int index)
{
    if (index < 0)
        return;
    _languageNote->setText(tr("Restart for changes to take effect"));
    emit languageSettingsChanged();
}
