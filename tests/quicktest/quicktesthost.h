#pragma once

#include "clock.h"
#include "xaglobalshandler.h"

#include <QObject>
#include <QSet>
#include <QString>

class QQmlEngine;

// The main of a Qt Quick Test executable: a run drawn by the software
// renderer that fails on any warning (QML ones, binding loops and missing
// images included), over the real global scene object, the scene types
// registered as at start-up and a clock that stands still until a test
// moves it. The tests reach it as "testHost". An area's own context
// objects come from its setup object: its slots qmlEngineAvailable(QQmlEngine *)
// and cleanupTestCase(), when it has them, run after the host's.
class QuickTestHost : public QObject
{
    Q_OBJECT

public:
    // The clock's reading when a run begins.
    static constexpr qint64 StartMSecs = 1700000000000;

    explicit QuickTestHost(QObject *areaSetup = nullptr);
    ~QuickTestHost() override;

    // Runs the tests of `name` in `sourceDir`; the number of failures, one
    // more when any warning came.
    static int run(int argc, char **argv, const char *name, const char *sourceDir, QObject *areaSetup = nullptr);

    // The platform name the scenes branch on; "windows", the desktop's, at first.
    Q_INVOKABLE void setPlatformName(const QString &name);
    Q_INVOKABLE void advanceClock(double msecs);
    // Loading the document at this address fails from now on, as a damaged
    // or missing file would; the address as the scene names it, relative to
    // the resources' root ("Zan/Zanwick/Container/Inspectors/ColorSelectionView.qml").
    Q_INVOKABLE void breakDocument(const QString &path);
    Q_INVOKABLE void mendDocuments();
    // The warnings gathered since the last take, for a test that expects one.
    Q_INVOKABLE QStringList takeWarnings();

public slots:
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    class BrokenDocuments;

    QObject *m_areaSetup;
    XAGlobalsHandler m_globals;
    ManualClock m_clock;
    BrokenDocuments *m_broken = nullptr;
};
