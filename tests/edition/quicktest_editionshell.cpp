// The edition's window scene from the program's resources under Qt Quick
// Test, over a controller that records every call, with small library
// models for its deck.
#include "editionrecorder.h"
#include "editiontasknodes.h"
#include "quicktesthost.h"

#include <QColor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardItemModel>

// A library list of named entries, with the role the deck shows.
class LibraryList : public QStandardItemModel
{
public:
    explicit LibraryList(const QStringList &names)
    {
        for (const QString &name : names)
            appendRow(new QStandardItem(name));
    }

    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "name"}}; }
};

class EditionShellSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        m_edition.shareWith(context);
        context->setContextProperty(QStringLiteral("focusSelectionModel"), &m_focus);
        context->setContextProperty(QStringLiteral("projectSelectionModel"), &m_projects);
        context->setContextProperty(QStringLiteral("contextSelectionModel"), &m_contexts);
        context->setContextProperty(QStringLiteral("fontColor"), QColor(Qt::white));
        // What the task nodes share, as the controller's context holds it.
        EditionTaskNodes::shareValues(context, 1.0);
    }

private:
    RecordedEdition m_edition;
    LibraryList m_focus{{QStringLiteral("Inbox"), QStringLiteral("Next Actions")}};
    LibraryList m_projects{{QStringLiteral("House"), QStringLiteral("Garden"), QStringLiteral("Taxes")}};
    LibraryList m_contexts{{QStringLiteral("Phone"), QStringLiteral("Errands")}};
};

int main(int argc, char *argv[])
{
    return QuickTestHost::run<EditionShellSetup>(argc, argv, "tst_editionshell", QUICK_TEST_SOURCE_DIR);
}

#include "quicktest_editionshell.moc"
