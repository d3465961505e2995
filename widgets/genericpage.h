#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// Preferences page "Generic": the icon badge, the global quick-add hot key,
// notifications, the desktop drop window and the interface language.
class GenericPage : public QWidget
{
    Q_OBJECT

public:
    // Without hot-key support (Windows before 7) the hot-key controls are
    // disabled and the hot key is switched off.
    explicit GenericPage(bool hotkeySupported = true, QWidget *parent = nullptr);

signals:
    void iconSettingsChanged();
    void quickAddSettingsChanged();
    void reviewSettingsChanged();
    void notificationSettingsChanged();
    void dropFrameSettingsChanged();
    void languageSettingsChanged();

private slots:
    void updateQuickAddHotkeyLetterSelection(int index);
    void updateAppLanguageSelection(int index);

private:
    QComboBox *_hotkeyLetter;
    QLabel *_languageNote;
};
