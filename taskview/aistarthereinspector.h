#pragma once

#include "aipickerpopover.h"

// The window of the start-here card, which greets a new user with one line
// of advice. The card has no controls: the caller dismisses the window
// through moreOptionsButtonPressed() and brings it forward with setFocus().
// Nothing in the program opens it; the first-run overlay of the task view
// does this job.
class AIStartHereInspector : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AIStartHereInspector(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

public slots:
    void moreOptionsButtonPressed();
    void setFocus() override;

signals:
    void showMoreOptions();

protected:
    void initPropertiesForQML() override;
    void loadValues() override;
    QSize contentSizeForPopOver() const override;
};
