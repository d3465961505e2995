/*
 * Keeps at most one scene translation installed on the application, taking the old translator out
 * before loading the next from the resources.
 */
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

// The program's scene translations, switched by the tests as "sceneLanguage";
// "" is English.
class SceneLanguage : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE bool use(const QString &code)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        if (code.isEmpty())
            return true;
        m_translator = std::make_unique<QTranslator>();
        // Installed only after a successful load; false means that one of the two steps failed.
        return m_translator->load(QStringLiteral("qml_") + code, QStringLiteral(":/i18n/i18n/"))
            && QCoreApplication::installTranslator(m_translator.get());
    }

private:
    std::unique_ptr<QTranslator> m_translator;
};
