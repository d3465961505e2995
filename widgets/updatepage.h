#pragma once

#include <QWidget>

class QLabel;
class XAUpdateManager;

// Preferences page "Update": how often the program looks for a newer release
// on its own, when it last looked, and a check on request.
class UpdatePage : public QWidget
{
    Q_OBJECT

public:
    explicit UpdatePage(QWidget *parent = nullptr);
    ~UpdatePage() override;

    QString lastCheckText() const;

public slots:
    void checkForUpdatePressed();
    void verifyLastCheckLabel();

private:
    QLabel *_lastCheck;
    XAUpdateManager *_updateManager = nullptr;
};
