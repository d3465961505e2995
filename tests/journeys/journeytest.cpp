#include "journeytest.h"

void JourneyTest::init()
{
    m_journey = std::make_unique<Journey>();
}

void JourneyTest::cleanup()
{
    if (m_journey->window())
        qInfo().noquote() << "picture of the end:" << m_journey->picture(QString::fromLatin1(QTest::currentTestFunction()));
    const bool allWell = m_journey->allWell();
    const QString problem = m_journey->problem();
    m_journey.reset();
    if (!QTest::currentTestFailed())
        QVERIFY2(allWell, qPrintable(problem));
}

void JourneyTest::typeTitle(const QString &title)
{
    SEEN(m_journey->screen().focusedTextField());
    STEP(m_journey->type(title));
    STEP(m_journey->press(QStringLiteral("Return")));
    SEEN(m_journey->screen().task(title).isShown());
}

void JourneyTest::addTaskWithButton(const QString &title)
{
    STEP(m_journey->click(m_journey->screen().addButton()));
    typeTitle(title);
}
