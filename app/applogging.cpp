#include "applogging.h"

Q_LOGGING_CATEGORY(lcApp, "quorvane.app", QtInfoMsg)

void quietUncategorizedSceneTraces()
{
    // Rules set here come before the environment's, which can switch them on again.
    QLoggingCategory::setFilterRules(QStringLiteral("qml.debug=false\njs.debug=false"));
}
