/*
 * Builds the rows of the library list from the database and refreshes single rows. A rebuild runs
 * from fullReloadFromDB through setupModelDataFromDatabase, reads a whole tree in a few statements
 * (SectionAsk in, SectionRead out) and lays it out depth first as one flat list in
 * appendSectionRows. That read may be made ahead on a worker; readInBackground hands it over in
 * sectionReadAhead if no build and no write came in between. The select lists, the value lists and
 * the Columns enum are tied by position, so they must change together.
 */
#include "projectlistmodel.h"

#include "backgroundreader.h"
#include "librarycounter.h"
#include "logging.h"
#include "reserveduids.h"
#include "sqldialect.h"
#include "sqlrunner.h"

namespace {
// A background read gives way to a read here after so many tries that
// writes of the program overtook.
const int BackgroundReadsBeforeHere = 3;
// A null flag counts as live, since rows may carry no value there. The text is a bare condition
// without a leading "and", so what stands before it must end in "where" or "and".
const QString LiveRows = QStringLiteral(" (deleted_flag=0 or deleted_flag is null) ");
// Brings its own "and", so it can only follow another condition. Null and the empty text both mean
// an own project.
const QString OwnProjectsOnly = QStringLiteral(" and (informonprogress is null or informonprogress = '') ");

QString text(const SqlRows &query, int column)
{
    return query.value(column).toString();
}
} // namespace

// The rows of one section as read from the database, grouped by parent uid
// in the order of the section's sort clause.
struct ProjectListModel::SectionRows
{
    // Each entry holds one row's values in the order of the Columns enum.
    QList<QList<QVariant>> rows;
    // Positions in rows, not copies, under the parent's uid; top-level rows are under the empty
    // text. Siblings keep the order in which they were read.
    QHash<QString, QList<int>> childrenOf;

    void add(const QString &superUID, const QList<QVariant> &values)
    {
        // The position is taken before the row is appended: with two rows stored, the new one is
        // noted as 2 and then lands there. Swapping the two lines would shift every position by
        // one.
        childrenOf[superUID.isNull() ? QString(QLatin1String("")) : superUID] << rows.size();
        rows << values;
    }
    QList<int> all() const
    {
        // Every row in read order, whatever its parent: the form a flat listing such as a search
        // or the trash needs.
        QList<int> positions;
        for (int i = 0; i < rows.size(); ++i)
            positions << i;
        return positions;
    }
    // The positions of the rows of these uids, in the order given.
    QList<int> positionsOf(const QStringList &uids) const
    {
        // Indexed once, so that a long list of uids doesn't scan the rows for each of them. A uid
        // that was not read is left out: for rows a, b, c and the uids c, x, a the answer is 2, 0.
        QHash<QString, int> positionOfUID;
        for (int i = 0; i < rows.size(); ++i)
            positionOfUID.insert(rows.at(i).at(IDColumn).toString(), i);
        QList<int> positions;
        for (const QString &uid : uids) {
            const auto position = positionOfUID.constFind(uid);
            if (position != positionOfUID.constEnd())
                positions << *position;
        }
        return positions;
    }
};

// How the rows of the project or context tree are read, composed where the
// model lives and run on any thread with a connection of its own.
struct ProjectListModel::SectionAsk
{
    // Chooses the table and the count queries, and also how readSectionRows interprets the columns
    // of its statement; it has to match the select in live.
    bool projects = true;
    // The tree's live rows in the order shown.
    SqlStatement live;
    // False while the counts are held: the count query is skipped and the rows are made with an
    // empty count table.
    bool counted = true;
    int authenticationLevel = 0;
    // A copy of the collapsed uids of this tree. A uid in it gives a row with IsOpenedColumn
    // false, whose sub-rows are then not listed.
    QStringList collapsed;
};

// What a build of the tree reads besides its rows: the counts, which rows
// have sub-rows, the sharing state of projects; with the live rows.
struct ProjectListModel::SectionRead
{
    // Whether the connection was open for the read. Without it an empty result would look like an
    // empty library, so readInBackground does not use such a read.
    bool connected = true;
    LibraryCountTable counts;
    // The uids that occur as the parent of a live row; they fill HasChildrenColumn, also for
    // collapsed rows whose sub-rows are not listed.
    QSet<QString> parents;
    QHash<QString, QString> accessTypes;
    SectionRows live;
};

// Static and fed by its arguments alone, so a worker can run it while the model changes. The
// counts, parents and access types have to be read before the rows, because readSectionRows looks
// them up as it composes each row.
ProjectListModel::SectionRead ProjectListModel::readSection(QSqlDatabase db, QSqlDatabase countDb,
                                                            const SectionAsk &ask, bool withLiveRows)
{
    SectionRead read;
    read.connected = db.isOpen();
    const QString table = ask.projects ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");
    if (ask.counted)
        read.counts = LibraryCountTable::readFrom(countDb, ask.projects
                                                               ? LibraryCountQueries::projectCounts(ask.authenticationLevel)
                                                               : LibraryCountQueries::contextCounts(ask.authenticationLevel));
    read.parents = uidsWithLiveChildren(db, table);
    if (ask.projects)
        read.accessTypes = memberAccessTypes(db);
    // Left out when the caller lists the rows of another statement and needs just the lookups
    // above.
    if (withLiveRows)
        readSectionRows(db, ask, read, ask.live, &read.live);
    return read;
}

// Turns the result of a statement into rows of section. The statement must select the columns in
// the order of projectSelect or contextSelect, as they are fetched by number here. On failure
// section stays as it was, so a failed read shows as no rows.
void ProjectListModel::readSectionRows(QSqlDatabase db, const SectionAsk &ask, const SectionRead &read,
                                       const SqlStatement &statement, SectionRows *section)
{
    SqlRows query;
    if (!SqlRunner::exec(db, statement, &query))
        return;
    const QString none = QStringLiteral("-1");
    const QString empty = QStringLiteral("");
    while (query.next()) {
        const QString uid = text(query, 0);
        if (ask.projects) {
            // Own projects carry no informonprogress, so a member row makes them shared by us.
            section->add(text(query, 12),
                         {text(query, 1), QStringLiteral("P"), uid, read.counts.text(uid), text(query, 4),
                          text(query, 5), text(query, 6), text(query, 7), text(query, 8), text(query, 9),
                          text(query, 3), text(query, 10), text(query, 11),
                          sharingStateCode(read.accessTypes.value(uid), QString()), 0, text(query, 12),
                          read.parents.contains(uid), !ask.collapsed.contains(uid)});
        } else {
            // A context has no run status, priority or task type, so those columns get "-1". Its
            // type goes into CategoryColumn, the place where a project has its category. The level
            // is 0 for now; appendSectionRows sets the real one.
            section->add(text(query, 6),
                         {text(query, 1), QStringLiteral("C"), uid, read.counts.text(uid), text(query, 2),
                          text(query, 4), text(query, 5), none, none, none, text(query, 3), empty, empty, empty, 0,
                          text(query, 6), read.parents.contains(uid), !ask.collapsed.contains(uid)});
        }
    }
}

void ProjectListModel::setSearchStringInPlace(const QString &text)
{
    searchstring = text;
    if (modelType != ProjectPickerModelType) {
        fullReloadFromDB();
        return;
    }
    // A root on the stack collects the new rows, so the rows on show stay untouched until
    // takeRowsFrom matches the two lists by uid. There is no model reset, which is what lets the
    // indexes of rows that stay survive.
    ProjectItem rows(rootItem->values());
    setupModelDataFromDatabase(&rows);
    takeRowsFrom(&rows, IDColumn);
    // The build pointed inboxNode at a row made for the temporary root. The Inbox is the first row
    // a picker appends, so it is found again as the first child of the real root.
    inboxNode = rootItem->child(0);
}

void ProjectListModel::rereadInPlace(const QString &text)
{
    // With no stored rows the next build of a picker reads the table again instead of picking from
    // the earlier read.
    pickerRows.reset();
    setSearchStringInPlace(text);
}

void ProjectListModel::fullReloadFromDB()
{
    qCDebug(lcData) << "void ProjectListModel::fullReloadFromDB()";
    // Read once, when the reads are released.
    if (readsHeld)
        return;
    // A background read asked before this build is not for the rows it makes.
    ++backgroundReadTicket;
    // The build below delivers the rows itself, and the raised ticket makes a pending background
    // answer return without effect.
    awaitingRows = false;
    // Once counted on the counter's worker, the rows are counted there in
    // every build: until the answer comes they show the counts they showed.
    const bool countedOnTheWorker = countsAsked && libraryCounter;
    QHash<QString, QVariant> shownCounts;
    if (countedOnTheWorker) {
        // Makes sectionAsk leave the counts out, and setupModelDataFromDatabase ask the worker for
        // them at its end. The shown counts have to be collected now, before the old rows are
        // deleted.
        countsHeld = true;
        collectCounts(rootItem, &shownCounts);
    }
    // Opened before the first row is deleted, so that views drop their indexes while the rows
    // behind them go.
    beginResetModel();
    qDeleteAll(rootItem->childItems);
    rootItem->childItems.clear();
    // Inside the reset no view holds an index any more, so the rows that removeRows set aside can
    // be freed too.
    releaseDetachedNodes();
    // These point at rows just deleted. A build sets only those its model type shows, so the
    // others have to be null rather than dangling.
    inboxNode = joinedProjectsNode = archivesNode = completedNode = trashNode = nullptr;
    pickerRows.reset();
    readOrder.clear();
    setupModelDataFromDatabase(rootItem);
    // Put back before the reset ends, so views that read the rows on its signal find the former
    // counts and not blanks.
    if (countedOnTheWorker)
        keepCounts(rootItem, shownCounts);
    endResetModel();
    emit projectListDidReload();
}

void ProjectListModel::releaseDetachedNodes()
{
    detachedNodes.clear();
}

void ProjectListModel::reloadAndAnnounce()
{
    if (readsHeld)
        return;
    fullReloadFromDB();
    emit projectListDidReload();
}

void ProjectListModel::releaseReads(BackgroundReader &reader)
{
    // Clears the hold and tests it in one step, so a second call does nothing. It has to be
    // cleared before the read, because fullReloadFromDB and reloadAndAnnounce return at once while
    // it is set.
    if (!std::exchange(readsHeld, false))
        return;
    readInBackground(reader, 1);
}

bool ProjectListModel::isAwaitingRows() const
{
    return readsHeld || awaitingRows;
}

ProjectListModel::SectionAsk ProjectListModel::sectionAsk(bool projects) const
{
    // Everything the read depends on is copied out of the model here, so the worker never touches
    // members that may change meanwhile.
    SectionAsk ask;
    ask.projects = projects;
    ask.counted = !countsHeld;
    ask.authenticationLevel = authenticationLevel;
    ask.collapsed = projects ? collapsedProjectUIDs : collapsedContextUIDs;
    // The pieces join by their "and": projectSelect ends in one, runStatusFilter and
    // OwnProjectsOnly begin with one. contextSelect ends in "where" instead, so LiveRows follows
    // it directly.
    ask.live = projects ? SqlStatement(projectSelect() + LiveRows + runStatusFilter() + OwnProjectsOnly
                                       + projectOrderClause())
                        : SqlStatement(contextSelect() + LiveRows + contextOrderClause());
    return ask;
}

void ProjectListModel::readInBackground(BackgroundReader &reader, int reads)
{
    // The trees are read there; a search, a picker or the focus list here.
    const bool tree = (modelType == ProjectModelType || modelType == ContextModelType) && searchstring.isEmpty();
    if (!tree) {
        reloadAndAnnounce();
        return;
    }
    const SectionAsk ask = sectionAsk(modelType == ProjectModelType);
    // Any build started before the answer comes raises the ticket again, and the answer then finds
    // another number and is dropped.
    const quint64 ticket = ++backgroundReadTicket;
    // Noted before the worker starts, so a write during the read is noticed as well as one after
    // it.
    const quint64 askedAtGeneration = SqlRunner::writeGeneration();
    awaitingRows = true;
    // The worker gets ask by value and its own connection, which serves the rows and the counts
    // alike. The answer is handled with this model as context and checks the ticket before using
    // anything.
    reader.read<std::shared_ptr<const SectionRead>>(
        [ask](QSqlDatabase db) { return std::make_shared<const SectionRead>(readSection(db, db, ask, true)); }, this,
        [this, ticket, askedAtGeneration, reads, reader = QPointer<BackgroundReader>(&reader)](
            const std::shared_ptr<const SectionRead> &read) {
            if (ticket != backgroundReadTicket)
                return;
            // A write since the ask: read again, here once the worker was overtaken too often.
            if (askedAtGeneration != SqlRunner::writeGeneration() && reader && reads < BackgroundReadsBeforeHere) {
                readInBackground(*reader, reads + 1);
                return;
            }
            // Reached with an outdated read only after the last try: calls 1 and 2 ask again,
            // while call 3 falls through, leaves sectionReadAhead empty and so has the build read
            // on the model's own connection. A worker without a connection ends the same way.
            if (read->connected && askedAtGeneration == SqlRunner::writeGeneration())
                sectionReadAhead = read;
            reloadAndAnnounce();
            // Dropped if the build did not take it, so that a later build can't show an old read.
            sectionReadAhead.reset();
        });
}

void ProjectListModel::setupModelDataFromDatabase(ProjectItem *parent)
{
    qCDebug(lcData) << "ProjectListModel::setupModelDataFromDatabase, model type" << modelType;
    switch (modelType) {
    case FocusModelType:
        appendJoinedProjects(parent);
        break;
    case ProjectPickerModelType:
        // Has to be appended first: setSearchStringInPlace finds it again as child 0. The count is
        // a fixed "-1", not a number of tasks.
        inboxNode = appendBuiltInRow(parent, tr("Inbox"), QStringLiteral("I"), ReservedUID::Inbox, QStringLiteral("-1"),
                                     QStringLiteral("0"));
        setupModelDataForProjectsFromDatabase(parent, QString(), 0);
        break;
    case ProjectModelType:
        setupModelDataForProjectsFromDatabase(parent, QString(), 0);
        if (listsJoinedProjects && searchstring.isEmpty())
            appendJoinedProjects(parent);
        // The built-in rows come after the projects and are left out of search results, so their
        // node pointers stay null during a search.
        if (searchstring.isEmpty()) {
            archivesNode = appendBuiltInRow(parent, tr("ARCHIVES"), QStringLiteral("I"), ReservedUID::Archives,
                                            QStringLiteral("-1"), QStringLiteral("-2"));
            completedNode = appendBuiltInRow(parent, tr("COMPLETED"), QStringLiteral("F"), ReservedUID::Completed,
                                             builtInListCount(ReservedUID::Completed),
                                             QStringLiteral("0"));
            trashNode =
                appendBuiltInRow(parent, tr("TRASH"), QStringLiteral("F"), ReservedUID::Deleted,
                                 builtInListCount(ReservedUID::Deleted), QStringLiteral("0"));
        }
        break;
    case ContextModelType:
        setupModelDataForContextsFromDatabase(parent, QString(), 0);
        break;
    default:
        break;
    }
    // Rows built anew while their counts are on the way: the counts asked are for rows no longer shown.
    if (countsHeld && countsAsked)
        askForCounts();
    qCDebug(lcData) << "ProjectListModel::setupModelDataFromDatabase done.";
}

ProjectItem *ProjectListModel::appendBuiltInRow(ProjectItem *parent, const QString &title, const QString &kind,
                                                const QString &uid, const QVariant &count, const QString &level)
{
    const QString zero = QStringLiteral("0");
    const QString empty = QStringLiteral("");
    // The 18 values follow the Columns enum, from the title to IsOpenedColumn. The row belongs to
    // parent; the returned pointer is borrowed and ends with the next rebuild.
    auto *node = new ProjectItem({title, kind, uid, count, zero, zero, zero, zero, zero, zero, zero, empty, empty,
                                  empty, level, empty, false, false},
                                 parent);
    parent->appendChild(node);
    return node;
}

QString ProjectListModel::manualOrderJoin(const QString &table, const QString &prefix)
{
    // One grouped read of the order rows instead of a lookup per row.
    return QStringLiteral(" left join (select aiprojects_uid as sortkey, min(sorting) as manualorder "
                          "from aiitemsorting group by aiprojects_uid) aso on aso.sortkey = ('")
           + prefix + QStringLiteral("' || ") + table + QStringLiteral(".uid) ");
}

QString ProjectListModel::projectOrderClause() const
{
    QStringList terms;
    switch (projectSortOrder) {
    case 0:
        // Entries without a stored position go behind the placed ones. The column comes from
        // manualOrderJoin, which projectFrom adds for this same sort order 0; the two conditions
        // have to stay in step.
        terms = QStringList{QStringLiteral("coalesce(aso.manualorder, 999999999)")};
        break;
    case 2:
        terms = QStringList{QStringLiteral("runstatus"), QStringLiteral("name")};
        break;
    case 3:
        terms = QStringList{QStringLiteral("start_dt desc"), QStringLiteral("flagged desc"), QStringLiteral("name")};
        break;
    case 4:
        terms = QStringList{QStringLiteral("end_dt desc"), QStringLiteral("flagged desc"), QStringLiteral("name")};
        break;
    case 5:
        terms = QStringList{QStringLiteral("flagged desc"), QStringLiteral("category"), QStringLiteral("runstatus"),
                            QStringLiteral("status desc"), QStringLiteral("name")};
        break;
    // Sort order 1 and any number not listed above sort by name, with case ignored.
    default:
        terms = QStringList{QStringLiteral("upper(name)"), QStringLiteral("flagged desc"), QStringLiteral("category"),
                            QStringLiteral("runstatus"), QStringLiteral("status desc")};
        break;
    }
    return SqlDialect::orderBy(SqlDialect::of(database), terms, QStringLiteral("id"));
}

QString ProjectListModel::sharedProjectOrderClause() const
{
    // The numbers do not select the same terms as in projectOrderClause. Sort order 0 takes the
    // default, as the statement for joined projects has no join that would supply aso.manualorder.
    QStringList terms;
    switch (projectSortOrder) {
    case 1:
        terms = QStringList{QStringLiteral("runstatus"), QStringLiteral("name")};
        break;
    case 2:
        terms = QStringList{QStringLiteral("colorder"), QStringLiteral("name")};
        break;
    case 3:
        terms = QStringList{QStringLiteral("start_dt desc"), QStringLiteral("flagged desc"), QStringLiteral("name")};
        break;
    case 4:
        terms = QStringList{QStringLiteral("end_dt desc"), QStringLiteral("flagged desc"), QStringLiteral("name")};
        break;
    default:
        terms = QStringList{QStringLiteral("flagged desc"), QStringLiteral("category"), QStringLiteral("runstatus"),
                            QStringLiteral("status desc"), QStringLiteral("name")};
        break;
    }
    return SqlDialect::orderBy(SqlDialect::of(database), terms, QStringLiteral("id"));
}

QString ProjectListModel::contextOrderClause() const
{
    QStringList terms;
    switch (contextSortOrder) {
    case 0:
        // Needs the join that contextSelect adds under the same condition, sort order 0.
        terms = QStringList{QStringLiteral("coalesce(aso.manualorder, 999999999)")};
        break;
    case 7:
        terms = QStringList{QStringLiteral("adr_acronym"), QStringLiteral("subject")};
        break;
    case 8:
        terms = QStringList{QStringLiteral("location_name"), QStringLiteral("subject")};
        break;
    default:
        terms = QStringList{QStringLiteral("upper(subject)")};
        break;
    }
    return SqlDialect::orderBy(SqlDialect::of(database), terms, QStringLiteral("id"));
}

QString ProjectListModel::runStatusFilter() const
{
    // The "or runstatus is null" is needed because in SQL null <> 1 is not true, so projects
    // without a run status would vanish with the paused ones. A filtered project also takes its
    // sub-projects off the tree: they are read, but reached only through their parent's row.
    QString filter;
    if (!showPausedProjects)
        filter += QStringLiteral(" and (runstatus <> 1 or runstatus is null) ");
    if (!showCanceledProjects)
        filter += QStringLiteral(" and (runstatus <> 2 or runstatus is null) ");
    if (!showCompletedProjects)
        filter += QStringLiteral(" and (runstatus <> 3 or runstatus is null) ");
    return filter;
}

QString ProjectListModel::projectSelect() const
{
    // readSectionRows fetches these by number, 0 for uid up to 12 for super_uid. A new column
    // belongs at the end, or all the numbers there have to move.
    return QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                          "task_type, informonprogress, publish_flag, super_uid")
           + projectFrom();
}

QString ProjectListModel::projectFrom() const
{
    // Ends in an open "and", so a condition must follow. It is apart from projectSelect because a
    // picker's search selects just the uids from the same rows.
    return QStringLiteral(" from aiprojects")
           + (projectSortOrder == 0 ? manualOrderJoin(QStringLiteral("aiprojects"), QStringLiteral("PSORT "))
                                    : QString())
           + QStringLiteral(" where uid not like 'GLOBAL%' and");
}

QString ProjectListModel::contextSelect() const
{
    // Seven columns, 0 for uid up to 6 for super_uid, again fetched by number. It ends in "where",
    // so the first condition after it must not begin with "and".
    return QStringLiteral("select uid, subject, type, viewsettings, flagged, status, super_uid from aicontexts")
           + (contextSortOrder == 0 ? manualOrderJoin(QStringLiteral("aicontexts"), QStringLiteral("CSORT "))
                                    : QString())
           + QStringLiteral(" where");
}

ProjectListModel::SectionRead ProjectListModel::takeSectionRead(const SectionAsk &ask, bool withLiveRows)
{
    // Read ahead on a worker for a build of the whole tree, else now.
    if (sectionReadAhead && withLiveRows)
        return *std::exchange(sectionReadAhead, nullptr);
    return readSection(database, countDatabase(), ask, withLiveRows);
}

void ProjectListModel::setupModelDataForProjectsFromDatabase(ProjectItem *parent, const QString &super_uid,
                                                             int level)
{
    qCDebug(lcData) << "ProjectListModel::setupModelDataFromDatabase with superUID=" << super_uid;
    const QString select = projectSelect();
    const QString pickedUIDs = QStringLiteral("select uid") + projectFrom();
    const QString order = projectOrderClause();
    const SectionAsk ask = sectionAsk(true);
    // A picker reads its rows once; its searches pick among them.
    const bool picker = modelType == ProjectPickerModelType;
    const bool readBefore = picker && pickerRows;
    // Live rows are needed to show the tree, with its sub-rows. A search lists hits without
    // sub-rows and skips them, but a picker's first read takes them even with a search text, as
    // its later searches choose from them.
    const bool readsLive = !readBefore && (searchstring.isEmpty() || picker);
    SectionRead read;
    if (!readBefore)
        read = takeSectionRead(ask, readsLive);
    if (picker && !readBefore)
        pickerRows = std::make_shared<const SectionRows>(read.live);
    // A reference into pickerRows or into the local read; both last until the rows are appended.
    const SectionRows &live = picker ? *pickerRows : read.live;
    // Begins right after the "and" that ends projectFrom. The search text is bound as a value, so
    // quotes in it can't break the statement. The same conditions as in the live read apply, so a
    // hit is a row the unfiltered tree could list.
    const SqlStatement search(QStringLiteral(" name ") + SqlDialect::caseInsensitiveLike(database) + QStringLiteral(" ?")
                                  + SqlDialect::likeEscape() + QStringLiteral(" and") + LiveRows + runStatusFilter()
                                  + OwnProjectsOnly + order,
                              {SqlDialect::literalContainsPattern(searchstring)});
    SectionRows listed;
    // The trash lists deleted own projects whatever their parent or run status, all at the given
    // level; the live rows serve only for the sub-rows of opened ones.
    if (super_uid == ReservedUID::Deleted) {
        readSectionRows(database, ask, read, SqlStatement(select + QStringLiteral(" deleted_flag=1 ") + OwnProjectsOnly + order),
                        &listed);
    } else if (!searchstring.isEmpty() && picker) {
        // The same rows as the search below, named by the database and taken from the picker's read.
        const QStringList uids = SqlRunner::column(
            database, SqlStatement(pickedUIDs + search.text, search.values));
        QSet<QString> visited;
        appendSectionRows(live, live.positionsOf(uids), live, parent, level, &visited);
        return;
    } else if (!searchstring.isEmpty()) {
        readSectionRows(database, ask, read, SqlStatement(select + search.text, search.values), &listed);
    } else {
        QSet<QString> visited;
        appendSectionRows(live, live.childrenOf.value(super_uid.isNull() ? QString(QLatin1String("")) : super_uid),
                          live, parent, level, &visited);
        // Not reached by a search or the trash, so after those readOrder stays as the rebuild left
        // it, empty.
        if (!picker)
            rememberReadOrder(live);
        return;
    }
    QSet<QString> visited;
    appendSectionRows(listed, listed.all(), live, parent, level, &visited);
}

void ProjectListModel::rememberReadOrder(const SectionRows &live)
{
    readOrder.clear();
    readOrder.reserve(live.rows.size());
    // The position counts through the whole read, not per parent. That is enough to order
    // siblings: if A, A1 and B were read as 0, 1 and 2, B follows A among the top-level rows
    // whatever lies between.
    for (int position = 0; position < live.rows.size(); ++position)
        readOrder.insert(live.rows.at(position).at(IDColumn).toString(), position);
}

void ProjectListModel::setupModelDataForContextsFromDatabase(ProjectItem *parent, const QString &super_uid,
                                                             int level)
{
    qCDebug(lcData) << "ProjectListModel::setupModelDataForContextsFromDatabase with super_uid=" << super_uid;
    const SectionAsk ask = sectionAsk(false);
    // The search text does not filter contexts; it only keeps sub-rows out.
    const SectionRead read = takeSectionRead(ask, true);
    const SectionRows &live = read.live;
    QSet<QString> visited;
    // Deleted contexts as a flat list whatever their parent, like the trash of projects.
    if (super_uid == ReservedUID::Deleted) {
        SectionRows listed;
        readSectionRows(database, ask, read,
                        SqlStatement(contextSelect() + QStringLiteral(" deleted_flag=1 ") + contextOrderClause()),
                        &listed);
        appendSectionRows(listed, listed.all(), live, parent, level, &visited);
        return;
    }
    appendSectionRows(live, live.childrenOf.value(super_uid.isNull() ? QString(QLatin1String("")) : super_uid), live,
                      parent, level, &visited);
    rememberReadOrder(live);
}

// Appends the rows at the given positions and, after each opened one, its sub-rows one level
// deeper. All of them become children of the same parent, so the nesting is only in LevelColumn:
// an opened A with the sub-row A1, followed by B, gives A at 0, A1 at 1, B at 0. The top rows come
// from listed, the rows below them from live.
void ProjectListModel::appendSectionRows(const SectionRows &listed, const QList<int> &rows, const SectionRows &live,
                                         ProjectItem *parent, int level, QSet<QString> *visited)
{
    for (int position : rows) {
        QList<QVariant> values = listed.rows.at(position);
        // Most rows keep the level they were read with, and their values stay shared.
        if (values.at(LevelColumn).toInt() != level)
            values[LevelColumn] = level;
        parent->appendChild(new ProjectItem(values, parent));
        const QString uid = values.at(IDColumn).toString();
        // A parent cycle in synced data ends the walk instead of the stack.
        if (searchstring.isEmpty() && values.at(IsOpenedColumn).toBool() && !visited->contains(uid)) {
            // Marked before going down. If A and B are each other's parent, starting at A gives A,
            // B and A once more, and that second A is not opened again.
            visited->insert(uid);
            appendSectionRows(live, live.childrenOf.value(uid), live, parent, level + 1, visited);
        }
    }
}

void ProjectListModel::appendJoinedProjects(ProjectItem *parent)
{
    // Without joined projects there is no header either, and joinedProjectsNode stays null.
    if (countSharedProjects() <= 0)
        return;
    joinedProjectsNode = appendBuiltInRow(parent, tr("JOINED PROJECTS"), QStringLiteral("I"),
                                          ReservedUID::JoinedProjects, QStringLiteral("-1"), QStringLiteral("-2"));
    joinedProjectsNode->setData(HasChildrenColumn, QStringLiteral("0"));
    joinedProjectsNode->setData(IsOpenedColumn, QStringLiteral("0"));
    setupModelDataForSharedProjectsFromDatabase(parent);
}

void ProjectListModel::setupModelDataForSharedProjectsFromDatabase(ProjectItem *parent)
{
    qCDebug(lcData) << "ProjectListModel::setupModelDataForSharedProjectsFromDatabase";
    const LibraryCountTable counts = projectCounts(authenticationLevel);
    SqlRows query;
    const SqlStatement statement(
        QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, "
                       "task_type, informonprogress, publish_flag from aiprojects  where uid not like 'GLOBAL%' and")
        + LiveRows + QStringLiteral("and (informonprogress is not null and informonprogress <> '') ")
        + sharedProjectOrderClause());
    if (!SqlRunner::exec(database, statement, &query))
        return;
    while (query.next()) {
        const QString uid = text(query, 0);
        // The values stop at ISharedItColumn, so level, parent, sub-row and opened columns are not
        // filled: joined projects are a flat list. runStatusFilter is not applied to them.
        parent->appendChild(new ProjectItem({text(query, 1), QStringLiteral("S"), uid, counts.text(uid), text(query, 4),
                                             text(query, 5), text(query, 6), text(query, 7), text(query, 8),
                                             text(query, 9), text(query, 3), text(query, 10), text(query, 11),
                                             QStringLiteral("")},
                                            parent));
    }
}

QSet<QString> ProjectListModel::uidsWithLiveChildren(QSqlDatabase database, const QString &table)
{
    QSet<QString> parents;
    // One statement for the whole table in place of a lookup per row. It tests only the deleted
    // flag of the sub-rows, not their run status.
    const QStringList uids = SqlRunner::column(
        database, SqlStatement(QStringLiteral("select distinct super_uid from ") + table
                               + QStringLiteral(" where super_uid is not null and") + LiveRows));
    for (const QString &uid : uids)
        parents.insert(uid);
    return parents;
}

bool ProjectListModel::hasSubprojects(const QString &uid)
{
    const QString count = queryValue(SqlStatement(QStringLiteral("select count(*) from aiprojects  where super_uid=? and")
                                                      + LiveRows,
                                                  {uid}))
                              .toString();
    // An empty answer counts as no sub-projects, the same as a count of 0.
    return !count.isEmpty() && count != QLatin1String("0");
}

bool ProjectListModel::hasSubcontexts(const QString &uid)
{
    const QString count = queryValue(SqlStatement(QStringLiteral("select count(*) from aicontexts  where super_uid=? and")
                                                      + LiveRows,
                                                  {uid}))
                              .toString();
    return !count.isEmpty() && count != QLatin1String("0");
}

QHash<QString, QString> ProjectListModel::memberAccessTypes(QSqlDatabase database)
{
    // Deleted member rows are not read, so a project whose members are all deleted has no entry
    // and gets the empty sharing state.
    QHash<QString, QString> accessTypes;
    SqlRows query;
    if (SqlRunner::exec(database, SqlStatement(QStringLiteral("select accessuid, accesstype from aisyncmembers where")
                                               + LiveRows + QStringLiteral("order by id")),
                        &query)) {
        // The first member row of a project decides, as a single lookup would.
        while (query.next()) {
            if (!accessTypes.contains(text(query, 0)))
                accessTypes.insert(text(query, 0), text(query, 1));
        }
    }
    return accessTypes;
}

QString ProjectListModel::sharingStateCode(const QString &accesstype, const QString &informonprogress)
{
    // No member row means not shared. Without informonprogress the project is our own, which gives
    // "2". For a joined one the access type decides: a text of 8 or more characters gives its last
    // one, so one ending in 3 gives "3", and a shorter text gives "1".
    if (accesstype.isEmpty())
        return QString(QLatin1String(""));
    if (informonprogress.isEmpty())
        return QStringLiteral("2"); // an own project that has members
    return accesstype.length() > 7 ? accesstype.right(1) : QStringLiteral("1");
}

QString ProjectListModel::sharingStateForProjectUID(const QString &uid)
{
    // The lookup for one project, with the same order by id as memberAccessTypes, so that a
    // refreshed row and a rebuilt one take the same member row. The second query is skipped when
    // there is no member.
    const QString accesstype =
        queryValue(SqlStatement(QStringLiteral("select accesstype from aisyncmembers  where accessuid=? and") + LiveRows
                                    + QStringLiteral("order by id"),
                                {uid}))
            .toString();
    if (accesstype.isEmpty())
        return QString(QLatin1String(""));
    const QString info =
        queryValue(SqlStatement(QStringLiteral("select informonprogress from aiprojects where uid=? and") + LiveRows,
                                {uid}))
            .toString();
    return sharingStateCode(accesstype, info);
}

void ProjectListModel::reloadProjects()
{
    qCDebug(lcData) << "void ProjectListModel::reloadProjects()";
    reloadAndAnnounce();
}

void ProjectListModel::reloadContexts()
{
    qCDebug(lcData) << "void ProjectListModel::reloadContexts()";
    reloadAndAnnounce();
}

void ProjectListModel::reloadSharedProjects()
{
    qCDebug(lcData) << "void ProjectListModel::reloadSharedProjects()";
    reloadAndAnnounce();
}

void ProjectListModel::reloadItems(QSqlDatabase db)
{
    qCDebug(lcData) << "ProjectListModel::reloadItems()";
    // Set before the rebuild, which reads through it. While the reads are held only the connection
    // changes, and the later read uses it.
    database = db;
    fullReloadFromDB();
}

void ProjectListModel::reloadProjectFromDatabaseForUID(const QString &uid)
{
    qCDebug(lcData) << "void ProjectListModel::reloadProjectFromDatabaseForUID(QString uid)" << uid;
    // A project not on show, such as one under a collapsed parent, has no row to refresh.
    const QModelIndex index = indexForUID(uid);
    if (!index.isValid())
        return;
    SqlRows query;
    if (!SqlRunner::exec(database,
                         SqlStatement(QStringLiteral("select uid, name, type, viewsettings, category, flagged, status, "
                                                     "runstatus, task_priority, task_type, informonprogress, "
                                                     "publish_flag, super_uid  from aiprojects  where uid=?"),
                                      {uid}),
                         &query))
        return;
    ProjectItem *node = itemForIndex(index);
    // If the uid is no longer stored, the loop doesn't run and the row keeps its old values.
    // Parent, level and sub-row columns are not written here, so a move needs a rebuild or an
    // in-place move instead.
    while (query.next()) {
        node->setData(ProjectColumn, text(query, 1));
        node->setData(CountColumn, countItemsForProject(uid, authenticationLevel));
        node->setData(CategoryColumn, text(query, 4));
        node->setData(FlaggedColumn, text(query, 5));
        node->setData(StatusColumn, text(query, 6));
        node->setData(RunStatusColumn, text(query, 7));
        node->setData(ViewSettingsColumn, text(query, 3));
        node->setData(InformOnProgressColumn, text(query, 10));
        node->setData(PublishFlagColumn, text(query, 11));
        node->setData(ISharedItColumn, sharingStateForProjectUID(uid));
    }
    reloadIndex(index);
}

void ProjectListModel::reloadContextFromDatabaseForUID(const QString &uid)
{
    qCDebug(lcData) << "void ProjectListModel::reloadContextFromDatabaseForUID(QString uid)" << uid;
    const QModelIndex index = indexForUID(uid);
    if (!index.isValid())
        return;
    SqlRows query;
    if (!SqlRunner::exec(database,
                         SqlStatement(QStringLiteral("select uid, subject, type, viewsettings, flagged, status, "
                                                     "super_uid  from aicontexts  where uid=?"),
                                      {uid}),
                         &query))
        return;
    ProjectItem *node = itemForIndex(index);
    while (query.next()) {
        node->setData(ProjectColumn, text(query, 1));
        node->setData(CountColumn, countItemsForContext(uid, authenticationLevel));
        // The type of a context goes into CategoryColumn, as in readSectionRows; the other values
        // have to match the places used there too.
        node->setData(CategoryColumn, text(query, 2));
        node->setData(FlaggedColumn, text(query, 4));
        node->setData(StatusColumn, text(query, 5));
        node->setData(ViewSettingsColumn, text(query, 3));
    }
    reloadIndex(index);
}

void ProjectListModel::reloadIndex(const QModelIndex &index)
{
    qCDebug(lcData) << "void ProjectListModel::reloadIndex(const QModelIndex &index)";
    if (!index.isValid())
        return;
    // The index may be of any column, so both ends are taken from its row. The range ends before
    // HasChildrenColumn and IsOpenedColumn, which the single-row refreshes do not write. With no
    // roles named, views take all of them as changed.
    emit dataChanged(index.sibling(index.row(), ProjectColumn), index.sibling(index.row(), SuperUIDColumn));
}
