#include "journeytest.h"

#include "aiactionmapwidget.h"
#include "sceneitems.h"

#include <QQuickItem>
#include <QQuickWindow>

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

void JourneyTest::selectTask(const QString &title)
{
    STEP(m_journey->click(m_journey->screen().task(title).titleItem));
    SEEN(m_journey->controller()->mapWidget()->selectionCount() == 1);
    SEEN(inspector() && inspector()->isVisible() && inspector()->property("itemTitle").toString() == title);
}

void JourneyTest::addAndSelect(const QString &title)
{
    THEN(addTaskWithButton(title));
    THEN(selectTask(title));
}

QQuickItem *JourneyTest::ribbonTab(const QString &label) const
{
    return m_journey->screen().itemOfTypeWith("RibbonBarContentTab", "text", label);
}

QQuickItem *JourneyTest::ribbonPanelButton(const QString &label) const
{
    return m_journey->screen().itemOfTypeWith("RibbonBarPanelButton", "label", label);
}

void JourneyTest::runRibbonCommand(const QString &tabLabel, const QString &button)
{
    SEEN(ribbonTab(tabLabel));
    STEP(m_journey->click(ribbonTab(tabLabel)));
    SEEN(ribbonPanelButton(button));
    STEP(m_journey->click(ribbonPanelButton(button)));
}

QQuickItem *JourneyTest::inspector() const
{
    QQuickWindow *window = m_journey->window();
    return window ? descendantNamed(window->contentItem(), QStringLiteral("mapExtInspector")) : nullptr;
}

QQuickItem *JourneyTest::inspectorPart(const char *name) const
{
    QQuickItem *shown = inspector();
    return shown ? descendantNamed(shown, QString::fromLatin1(name)) : nullptr;
}

QString JourneyTest::inspectorLabel(const char *name) const
{
    QQuickItem *label = inspectorPart(name);
    return label && label->isVisible() ? label->property("text").toString() : QString();
}
