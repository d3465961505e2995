#pragma once

#include "aipickerpopover.h"

class QKeyEvent;

// A pop-over the user types into without it taking the focus: while shown it
// grabs the keyboard and turns each key into a call of a text-editing
// function of its form, so the main window keeps its focus and selection.
class AITypingPopOver : public AIPickerPopOver
{
    Q_OBJECT

public:
    explicit AITypingPopOver(QObject *globalsHandler = nullptr, QWindow *parent = nullptr);

public slots:
    void show();
    void hide();

protected:
    // The form object that receives the keys; null when there is none.
    virtual QObject *keyTarget() const;
    void keyPressEvent(QKeyEvent *event) override;
    // However the window goes (hide, close, a base pointer), the grab goes
    // with it: a grab left behind would take every key from the program.
    void hideEvent(QHideEvent *event) override;
};
