#pragma once

#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QtGlobal>

// Every message the program in this process logs, from its start on. Every
// message still reaches the previous handler. One log at a time.
class ProgramLog
{
public:
    ProgramLog();
    ~ProgramLog();

    // Messages that hold this text, each after its category.
    QStringList linesWith(const QString &text) const;
    // The messages of one logging category ("quorvane.sync").
    QStringList messagesOf(const QString &category) const;

    // The program's own debug traces on, as QT_LOGGING_RULES would turn them
    // on: a journey that checks what never reaches the log reads all of it.
    static void enableTraces();

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Category and message.
    static QList<QPair<QString, QString>> s_messages;
    static QMutex s_mutex;
    static QtMessageHandler s_previousHandler;
};
