/*
 * A timer looks at the active modal widget until it is a file dialog ready for typing, with the
 * wanted title if one was given. answer() then types the path through m_input and confirms or
 * cancels. The outcome stays in m_answered or m_problem, and one object answers at most one
 * dialog, since nothing restarts the timer.
 */
#include "filedialoganswer.h"

#include "xinput.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QtTest>

namespace {
constexpr int PollMs = 50;
constexpr int ShownTextWaitMs = 3000;

QLineEdit *nameField(const QFileDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}
} // namespace

FileDialogAnswer::FileDialogAnswer(XInput &input, const QString &path, const QString &title)
    : m_input(input)
    , m_path(path)
    , m_title(title)
{
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !takesTyping(dialog) || (!m_title.isEmpty() && dialog->windowTitle() != m_title))
            return;
        // Stopped first: answer() waits with events running, and another tick would start typing
        // into the same dialog again.
        m_poll.stop();
        answer(dialog);
    });
    m_poll.start();
}

bool FileDialogAnswer::takesTyping(const QFileDialog *dialog)
{
    const QLineEdit *field = nameField(dialog);
    return dialog->isVisible() && dialog->isActiveWindow() && field && field->hasFocus();
}

void FileDialogAnswer::answer(QFileDialog *dialog)
{
    QLineEdit *field = nameField(dialog);
    if (!m_input.key(QStringLiteral("ctrl+a")) || !m_input.type(m_path)) {
        m_problem = m_input.error();
    } else if (!QTest::qWaitFor([field, this] { return field->text() == m_path; }, ShownTextWaitMs)) {
        m_problem = QStringLiteral("the dialog's name field shows \"%1\" for the typed \"%2\"").arg(field->text(), m_path);
    } else {
        m_answered = m_input.key(QStringLiteral("Return"));
        if (!m_answered)
            m_problem = m_input.error();
        return;
    }
    // Both failures above end here, with m_answered still false.
    m_input.key(QStringLiteral("Escape"));
}
