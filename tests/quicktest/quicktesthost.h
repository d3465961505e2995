#pragma once

#include "clock.h"
#include "xaglobalshandler.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;

// The main of a Qt Quick Test executable: a run drawn by the software
// renderer that fails on any warning of the scenes (script errors, binding
// loops and missing images included) and on any other warning before and
// after the tests, over the real global scene object, the scene types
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

    QuickTestHost();
    ~QuickTestHost() override;

    // Runs the tests of `name` in `sourceDir`; the number of failures, one
    // more when any warning came. The area's setup object is made once the
    // application object exists.
    template <typename AreaSetup>
    static int run(int argc, char **argv, const char *name, const char *sourceDir)
    {
        return runWith(argc, argv, name, sourceDir, [] { return std::unique_ptr<QObject>(new AreaSetup); });
    }
    static int run(int argc, char **argv, const char *name, const char *sourceDir)
    {
        return runWith(argc, argv, name, sourceDir, {});
    }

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

    static int runWith(int argc, char **argv, const char *name, const char *sourceDir,
                       const std::function<std::unique_ptr<QObject>()> &makeAreaSetup);

    QObject *m_areaSetup = nullptr;
    XAGlobalsHandler m_globals;
    ManualClock m_clock;
    BrokenDocuments *m_broken = nullptr;
};
