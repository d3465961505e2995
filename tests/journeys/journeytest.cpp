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
