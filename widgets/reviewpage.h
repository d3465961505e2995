#pragma once

#include <QWidget>

class QComboBox;

// Preferences page "Review": how the review lists open, with the calendar
// sidebar's Outlook access and the project dashboard's scope.
class ReviewPage : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewPage(QWidget *parent = nullptr);

signals:
    void calSidebarSettingsChanged();
    void reviewSettingsChanged();

private:
    QComboBox *_reviewPreSelection;
    QComboBox *_reviewByDurationPreSelection;
};
