#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

// The calls a scene made on a recording controller, in order, each as
// "name(argument, ...)": a context object of its own, so that the recording
// controller offers the scene only what its real class offers.
class SceneCallLog : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QStringList take()
    {
        QStringList taken;
        taken.swap(m_calls);
        return taken;
    }

    void add(const QString &call) { m_calls << call; }

    void add(const char *name, const QVariantList &arguments)
    {
        QStringList shown;
        for (const QVariant &argument : arguments)
            shown << argument.toString();
        add(QStringLiteral("%1(%2)").arg(QLatin1String(name), shown.join(QStringLiteral(", "))));
    }

private:
    QStringList m_calls;
};
