#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QFileDialog;
class XInput;

// Answers the next file dialog the program opens as a user does: once the
// dialog has the keyboard, the path is typed over its name field, and Return
// is pressed when the field shows the whole path. The window manager hands
// the keyboard to a new window only once it has mapped it; keys typed before
// that go to the window below, where the modal dialog's program drops them,
// and the dialog then looks for what is left of the path ("File not found").
class FileDialogAnswer : public QObject
{
    Q_OBJECT

public:
    // With a title, only a dialog of that title is answered.
    FileDialogAnswer(XInput &input, const QString &path, const QString &title = QString());

    bool answered() const { return m_answered; }
    // Why the dialog was left with Escape instead; empty when it was not.
    QString problem() const { return m_problem; }

    // The dialog shows and its name field has the keyboard.
    static bool takesTyping(const QFileDialog *dialog);

private:
    void answer(QFileDialog *dialog);

    XInput &m_input;
    QString m_path;
    QString m_title;
    QTimer m_poll;
    bool m_answered = false;
    QString m_problem;
};
