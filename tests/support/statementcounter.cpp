/*
 * Counts statements by listening to the log. The constructor turns on the debug output of one
 * category and puts handler() in front of the previous message handler; the destructor puts that
 * one back and clears the filter rules. The count is static because a message handler is a plain
 * function without an object.
 */
#include "statementcounter.h"

#include <QLoggingCategory>
#include <QString>

int StatementCounter::s_count = 0;
QtMessageHandler StatementCounter::s_previousHandler = nullptr;

namespace {
const char DataCategory[] = "quorvane.data";
}

StatementCounter::StatementCounter()
{
    s_count = 0;
    QLoggingCategory::setFilterRules(QStringLiteral("quorvane.data.debug=true"));
    s_previousHandler = qInstallMessageHandler(handler);
}

StatementCounter::~StatementCounter()
{
    qInstallMessageHandler(s_previousHandler);
    QLoggingCategory::setFilterRules(QString());
}

void StatementCounter::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (qstrcmp(context.category, DataCategory) == 0 && type == QtDebugMsg) {
        if (message.startsWith(QLatin1String("SQL:")) || message.startsWith(QLatin1String("SQL FAILED:")))
            ++s_count;
        // Debug messages of this category end here, counted or not, which keeps them out of the
        // test's output.
        return;
    }
    s_previousHandler(type, context, message);
}
