/*
 * Gathers a view's many constructor arguments in a plain aggregate, so a test sets just the fields
 * it cares about and build() passes them all on.
 */
#pragma once

#include "actionmodel.h"

#include <QDateTime>
#include <QMetaType>
#include <memory>

// The constructor arguments of one view, with the task view's defaults.
struct ViewCase
{
    // Stays first: ViewCase{uid} fills members in declaration order.
    QString uid;
    int loadflag = 0;
    QString search;
    QDateTime from;
    QDateTime till;
    int aidflag = 7;
    int completedflag = 1;
    int structure = 0;
    QString scopeProject;
    QString scopeContext;
    int sortOrder = 0;
    int authenticationLevel = 3;
    int inPlaceSubfolders = 0;
    int reviewScope = 7;
    int durationMin = -1;
    int durationMax = -1;
    int showRepeatTemplates = 0;
    bool showRecentlyCompleted = true;

    // Changes nothing here, so one case can build a second, separate model to compare with the
    // first.
    std::unique_ptr<ActionModel> build(QSqlDatabase db,
                                       ActionModel::LoadTime loadTime = ActionModel::LoadTime::Now) const
    {
        // Passed by position: two neighbouring ints swapped would still compile.
        return std::make_unique<ActionModel>(db, uid, loadflag, search, from, till, aidflag, completedflag, structure,
                                             scopeProject, scopeContext, sortOrder, authenticationLevel,
                                             inPlaceSubfolders, reviewScope, durationMin, durationMax,
                                             showRepeatTemplates, showRecentlyCompleted, nullptr, loadTime);
    }
};
// Lets QVariant, and so a QTest data column, hold a case.
Q_DECLARE_METATYPE(ViewCase)
