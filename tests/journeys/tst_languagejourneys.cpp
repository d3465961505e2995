#include "journeytest.h"
#include "reserveduids.h"

#include <QRegularExpression>

namespace {
// How the database stores a moment, whatever the language on the screen.
const QRegularExpression StoredMoment(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
} // namespace

// The program on a German desktop: the window speaks German, and the
// database holds the same rows an English desktop writes.
class TestLanguageJourneys : public JourneyTest
{
    Q_OBJECT

private slots:
    void germanDesktopShowsGermanAndStoresTheSame()
    {
        const QString milk = QStringLiteral("Milch kaufen");
        STEP(m_journey->start());
        SEEN(m_journey->screen().list().title == QStringLiteral("Eingang"));
        QCOMPARE(m_journey->screen().list().uid, QString(ReservedUID::Inbox));
        SEEN(m_journey->screen().text(QStringLiteral("Aufgabendetails")));

        THEN(addTaskWithButton(milk));
        SEEN(m_journey->rows().tasksNamed(milk).size() == 1);
        const StoredTask added = m_journey->rows().tasksNamed(milk).value(0);
        QCOMPARE(added.projectUID, QString(ReservedUID::Inbox));

        STEP(m_journey->click(m_journey->screen().task(milk).checkbox));
        SEEN(m_journey->rows().task(added.uid).isCompleted());
        const QString completed = m_journey->rows().task(added.uid).completed;
        QVERIFY2(StoredMoment.match(completed).hasMatch(), qPrintable(completed));
        SEEN(m_journey->screen().task(milk).ticked || m_journey->screen().text(QStringLiteral("Kürzlich erledigt")));

        // The built-in list keeps its stored name; only the window translates it.
        QCOMPARE(m_journey->rows().projectName(ReservedUID::Inbox), QStringLiteral("Inbox"));
    }

protected:
    QString report() const override
    {
        const ShownScreen screen = m_journey->screen();
        return QStringLiteral("The screen shows list \"%1\" with the texts: %2")
            .arg(screen.list().title, screen.texts().join(QStringLiteral(" | ")));
    }
};

JOURNEY_MAIN(TestLanguageJourneys)
#include "tst_languagejourneys.moc"
