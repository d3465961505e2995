#pragma once

#include <QAtomicInt>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

// The shader programs OpenGL links while it is watched, as Qt's program
// cache names them, whether kept on the disk or not.
class LinkedPrograms
{
public:
    LinkedPrograms()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("qt.opengl.diskcache.debug=true"));
        s_linked.storeRelaxed(0);
        s_before = qInstallMessageHandler(&note);
    }
    ~LinkedPrograms()
    {
        qInstallMessageHandler(s_before);
        QLoggingCategory::setFilterRules(QString());
    }
    int count() const { return s_linked.loadRelaxed(); }
    void restart() { s_linked.storeRelaxed(0); }

private:
    static void note(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "qt.opengl.diskcache") == 0) {
            if (message.startsWith(QLatin1String("program with")))
                s_linked.fetchAndAddRelaxed(1);
            return;
        }
        s_before(type, context, message);
    }

    static inline QAtomicInt s_linked;
    static inline QtMessageHandler s_before = nullptr;
};
