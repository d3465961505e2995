#include "actionmodel.h"
#include "aiactiondockwidget.h"
#include "aicommentinspector.h"
#include "mainwindowqmlintegrated.h"
#include "programstart.h"
#include "reserveduids.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <QSocketNotifier>

#include <unistd.h>

namespace {
const QString NotedTask = QStringLiteral("Noted task");
const QString TypedNote = QStringLiteral("Typed before the end");

// A task of the Inbox with its note window open.
AICommentInspector *openANote(MainWindowQMLIntegrated *controller)
{
    ActionModel *tasks = controller->dock()->actionModel();
    const QString uid = tasks->appendRowToCollection(ReservedUID::Inbox, NotedTask, QString(), QString(), QString(),
                                                     QString(), QString(), QString());
    controller->showCommentInspector(uid);
    AICommentInspector *window = controller->commentInspectorForUID(uid);
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        qWarning("the note window did not show");
        return nullptr;
    }
    qInfo("note open");
    return window;
}

// The text typed into the note, not yet written; the window stays open.
void typeTheNote(AICommentInspector *window)
{
    auto *textArea = window ? window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea")) : nullptr;
    if (!textArea)
        return;
    // The offscreen desktop gives no window the keyboard: the text goes in
    // as the editor takes typed text, at the cursor.
    QMetaObject::invokeMethod(textArea, "insert", Q_ARG(QVariant, textArea->property("cursorPosition")),
                              Q_ARG(QVariant, TypedNote));
    if (!textArea->property("text").toString().contains(TypedNote)) {
        qWarning("the text did not reach the note");
        return;
    }
    qInfo("note typed");
}
} // namespace

// The real program, started as main starts it, with the note window of the
// task "Noted task" open once it shows the Inbox ("note open" on the error
// channel), in which a user types "Typed before the end" when a line comes
// on the standard input ("note typed").
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ProgramStart program;
    if (!program.start(QCoreApplication::arguments().mid(1)))
        return program.exitCode();
    QPointer<AICommentInspector> note;
    QObject::connect(program.controller(), &MainWindowQMLIntegrated::startupFinished,
                     [&program, &note] { note = openANote(program.controller()); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&note, &input] {
        input.setEnabled(false);
        typeTheNote(note);
    });
    return application.exec();
}
