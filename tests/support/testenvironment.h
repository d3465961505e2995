#pragma once

#include "fakedialogs.h"
#include "privatehome.h"
#include "secretstore.h"
#include "wiringfaults.h"

#include <QtTest>

// A private HOME and XDG folders for one test process, set before the
// application object exists, plus the application identity of main and an
// in-memory secret store.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    void configureApplication();
    QString homePath() const { return m_home.path(); }

private:
    PrivateHome m_home;
    InMemorySecretStore m_secrets;
    // Nothing modal may block a test: unscripted questions are cancelled.
    FakeDialogPresenter m_dialogs;
    FakeFileChooser m_files;
};

#define QUORVANE_TEST_MAIN(TestObject)                         \
    int main(int argc, char *argv[])                           \
    {                                                          \
        TestEnvironment environment;                           \
        QApplication app(argc, argv);                          \
        environment.configureApplication();                    \
        TestObject tc;                                         \
        QTEST_SET_MAIN_SOURCE_PATH                             \
        return runTestsFailingOnWiringFaults(&tc, argc, argv); \
    }
