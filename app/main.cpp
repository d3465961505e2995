#include "dbhandler.h"
#include "startupvalues.h"
#include "xadbhelper.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zanderwick"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zanderwick.example"));
    QCoreApplication::setApplicationName(XADBHelper::baseName());
    setApplicationDirectory(QCoreApplication::applicationDirPath());
    chooseDefaultFontFamily();

    if (!DBHandler().createAndOpenMasterDBConnection(nullptr))
        return -1;

    return application.exec();
}
