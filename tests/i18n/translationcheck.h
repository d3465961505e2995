#pragma once

#include <QString>
#include <QStringList>

// Runs lupdate over source folders into a copy of a translation file and
// names every text of the sources that the copy leaves without a finished
// translation. The translation file itself is never written.
class TranslationCheck
{
public:
    struct Sources
    {
        QString root;
        QStringList folders;
        QString extensions; // lupdate's form: "cpp,h"
    };

    TranslationCheck(const QString &lupdate, const Sources &sources);

    // "context: text" for each text without a finished translation. Empty
    // with error() set when lupdate or the file failed.
    QStringList untranslatedTexts(const QString &translationFile);
    QString error() const { return m_error; }

private:
    QStringList readUnfinished(const QString &updatedFile);

    QString m_lupdate;
    Sources m_sources;
    QString m_error;
};
