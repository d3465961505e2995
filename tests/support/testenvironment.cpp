/*
 * Puts an in-memory secret store in place for the process and sets the application's identity.
 * configureApplication() has to run after the application object is made, since
 * applicationDirPath() needs it.
 */
#include "testenvironment.h"

#include "startupvalues.h"
#include "xadbhelper.h"

#include <QApplication>

TestEnvironment::TestEnvironment()
{
    SecretStore::install(&m_secrets);
}

TestEnvironment::~TestEnvironment()
{
    // Runs before m_secrets is destroyed, so that no pointer to a dead store stays installed.
    SecretStore::install(nullptr);
}

void TestEnvironment::configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("zanderwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zanderwick.example"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());
    setApplicationDirectory(QCoreApplication::applicationDirPath());
    chooseDefaultFontFamily();
}
