#pragma once

#include "journey.h"
#include "privatehome.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// A test class whose slots are journeys: each starts with a new Journey and
// ends with a picture of the main window and a check that nothing went wrong
// unseen. Each journey runs in a process of its own (see CMakeLists.txt).
class JourneyTest : public QObject
{
    Q_OBJECT

protected:
    static constexpr int StepTimeoutMs = 5000;

    // What the screen and the rows showed, for a failed step.
    virtual QString report() const = 0;

    // The title field of a new task has the keyboard: type the title, Return.
    void typeTitle(const QString &title);
    void addTaskWithButton(const QString &title);
    // The task alone selected by a click on its title, shown in the inspector.
    void selectTask(const QString &title);
    // A new task of the inbox, selected and shown in the inspector.
    void addAndSelect(const QString &title);

    // The ribbon's shown tab and panel button of that label.
    QQuickItem *ribbonTab(const QString &label) const;
    QQuickItem *ribbonPanelButton(const QString &label) const;
    // A tab of the ribbon, then a button of its panel.
    void runRibbonCommand(const QString &tabLabel, const QString &button);

    // The review date each shown row of this title has in its date pill, in
    // reading order: one per occurrence of a repeating task.
    QStringList occurrenceDates(const QString &title) const;

    // The first item of that name in the main window; null without a window.
    QQuickItem *part(const char *name) const;
    // The edition's node on show of the task with this title; null when none
    // shows it.
    QQuickItem *editionNode(const QString &title) const;

    // The main window's task inspector, and its item of that name.
    QQuickItem *inspector() const;
    QQuickItem *inspectorPart(const char *name) const;
    // The text of the inspector's label of that name while it shows.
    QString inspectorLabel(const char *name) const;
    // Turns the wheel over the inspector until the item shows whole in it,
    // then clicks it, as a user scrolls to a control before using it.
    void clickInInspector(QQuickItem *item);

    // Answers the program's question of that title with the button of that
    // label once it shows (in a scene's dialog window or a message box),
    // polling with the timer; the answer goes into answered. What the user
    // meets while the question is open (the cloud back) happens just before.
    void answerDialog(QTimer &timer, const QString &title, const QString &button, QStringList *answered,
                      const std::function<void()> &beforeTheAnswer = {});

    // Whether the item comes to rest on the screen (the overlays slide in),
    // waiting up to 3 s.
    static bool settled(QQuickItem *item);

    std::unique_ptr<Journey> m_journey;

protected slots:
    void init();
    void cleanup();
};

// Fails the journey with what the screen and the rows showed.
#define STEP(done) QVERIFY2(done, qPrintable(m_journey->problem() + QLatin1Char('\n') + report()))
// Waits for the screen or the rows to show it (no longer: a failed step is final).
#define SEEN(condition) \
    QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, StepTimeoutMs), qPrintable(report()))
// A gesture on another process's window; fails with xdotool's word.
#define ON_WINDOW(done) QVERIFY2(done, qPrintable(m_journey->input().error()))
// A helper's failure ends the journey.
#define THEN(helper)                     \
    do {                                 \
        helper;                          \
        if (QTest::currentTestFailed())  \
            return;                      \
    } while (false)

// The private HOME is made before the application object: Qt reads the
// folders once.
#define JOURNEY_MAIN(TestClass)                         \
    int main(int argc, char *argv[])                    \
    {                                                   \
        PrivateHome home;                               \
        QApplication application(argc, argv);           \
        TestClass journeys;                             \
        QTEST_SET_MAIN_SOURCE_PATH                      \
        return QTest::qExec(&journeys, argc, argv);     \
    }
