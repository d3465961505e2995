#pragma once

#include <QObject>
#include <QStringList>

// Stands in for the dialog host as a main window scene's dialog handler:
// counts the button slots the scene calls and leaves the handler property
// as it is, so that every call shows.
class CountingDialogHandler : public QObject
{
    Q_OBJECT

public slots:
    void dialogCancelButtonClicked() { calls << QStringLiteral("cancel"); }
    void dialogConfirmButtonClicked() { calls << QStringLiteral("confirm"); }
    void dialogInfoButtonClicked() { calls << QStringLiteral("info"); }
    void inputCancelButtonClicked() { calls << QStringLiteral("cancel"); }
    void inputConfirmButtonClicked() { calls << QStringLiteral("confirm"); }
    void inputInfoButtonClicked() { calls << QStringLiteral("info"); }
    void ratingInputCancelButtonClicked() { calls << QStringLiteral("cancel"); }
    void ratingInputConfirmButtonClicked() { calls << QStringLiteral("confirm"); }
    void ratingInputInfoButtonClicked() { calls << QStringLiteral("info"); }

public:
    QStringList calls;
};
