#pragma once

#include "sqldialect.h"
#include "sqlstatement.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// Composes the statements that load a task view: every value is bound, and
// the texts differ between SQLite and PostgreSQL only where the dialect says.
class ActionModelQuery
{
public:
    // What the whole view shows; read by the column list, the order clause
    // and the review terms.
    struct View
    {
        QString selectedProjectUID;
        int loadflag = 0;
        QDateTime fromDate;
        QDateTime tillDate;
        int durationMin = -1;
        int durationMax = -1;
        int taskSortOrder = 0;
        int reviewScope = 7;
        bool plainLikeSearch = false;
    };

    // The parameters of one level of the tree being loaded.
    struct Level
    {
        QString superUID;
        QString selectedProjectUID;
        int loadflag = 0;
        int options = 0;
        QString searchstring;
        QDateTime fromDate;
        QDateTime tillDate;
        int aidflag = 7;
        int completedflag = 1;
        int showTaskStructureFlag = 0;
        QString scopebarProjectUID;
        QString scopebarContextUID;
        int authenticationLevel = 0;
        int durationMin = -1;
        int durationMax = -1;
        // All subprojects of a dashboard list that shows them in place.
        QStringList subprojectUIDs;
    };

    ActionModelQuery(SqlDialect::Kind dialect, const View &view);

    // The load statement of one level; an empty text when the level names
    // no view kind (the load then finds nothing).
    SqlStatement composeModelSQL(bool justCount, const Level &level) const;
    // The first part of a level's load statement (`tree`: the level nests its
    // tasks, and the part takes that many top-level rows with every row
    // below them; else that many rows); an empty text when the level's rows
    // cannot be read in parts. Its rows come first in the whole statement's
    // tree, in the same order.
    SqlStatement firstTaskRowsSQL(const Level &level, bool tree, int rows) const;
    SqlStatement composeSQLColumns(bool justCount, const QString &prefix, bool includeManualOrderColumn) const;
    SqlStatement composeAIDFilterSQL(int aidflag, const QString &prefix) const;
    SqlStatement composeDateRangeSQL(const QString &field, const QDateTime &fromDate, const QDateTime &tillDate,
                                     int completedflag) const;
    SqlStatement composeSearchSQL(const QString &text) const;
    static QDateTime reviewStartDateForReviewUID(const QString &uid);
    static QDateTime reviewEndDateForReviewUID(const QString &uid);

    // Statements of the tree builder beside the level loads.
    // A search keeps the repeating tasks it finds, as it keeps the other rows.
    SqlStatement repeatingTasksSQL(const QDateTime &fromDate, const QDateTime &tillDate, int completedflag,
                                   int authenticationLevel, const QString &searchstring = QString()) const;
    // The stored occurrences of the window, of every task or of one.
    static SqlStatement materialisedOccurrencesSQL(const QDateTime &fromDate, const QDateTime &tillDate,
                                                   const QString &taskUID = QString());
    SqlStatement recentlyCompletedSQL(const QString &projectUID, const QString &searchstring,
                                      int authenticationLevel) const;
    SqlStatement tasksLinkedToContextSQL(const QString &contextUID) const;
    static SqlStatement taskByUIDSQL(const QString &uid);

    // True when the level's tasks are nested below their parents.
    static bool loadsSubtasks(const Level &level);
    // The field names in select order (uid, name, type, ...).
    static const QStringList &selectFieldNames();
    static bool isReviewWindowUID(const QString &uid);
    // The terms of a task sort order, before the row id (`prefix` before
    // each column); a project's tasks in the first order are read along an
    // index of the schema.
    static QStringList sortTerms(int taskSortOrder, const QString &prefix = QString());
    // A dashboard list (loadflag 2) holds at most so many rows.
    static constexpr int DashboardListRows = 7;

private:
    SqlStatement protectionTerm(int authenticationLevel, const QString &prefix) const;
    SqlStatement scopeFilter(const Level &level) const;
    QString orderClause(bool contextQuery) const;
    QString emptyNumberTerm(const QString &column) const;
    QString presentNumberTerm(const QString &column) const;
    SqlStatement projectLikeBody(const Level &level) const;
    // From the body to the last term of a project-like level's rows.
    SqlStatement projectRows(const Level &level) const;
    SqlStatement durationTerms(int durationMin, int durationMax) const;
    SqlStatement nextStepsTerms(const Level &level) const;

    SqlDialect::Kind m_dialect;
    View m_view;
};
