#pragma once

#include <QWidget>

// Preferences page "Display": the run states the library shows, the task
// list's default view options and how the task inspector opens its pickers.
class DisplayPage : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayPage(QWidget *parent = nullptr);

signals:
    void librarySettingsChanged();
    void displaySettingsChanged();
    void reviewSettingsChanged();
};
