/*
 * Holds the database's tables as data, with their columns, indexes and sync places, and answers
 * questions about them. One list is built on first use and kept for the rest of the run, and the
 * lookups by table and column name search it from the front and give back pointers into it. The
 * two ordering functions work on whatever list the caller passes, sharing one template that drops
 * tables without a place, sorts the rest and turns each into a name. Which sync paths a table
 * takes part in is read from its own row, so a change to a row changes every answer drawn from it.
 */
#include "dbschema.h"

#include "actionmodelquery.h"
#include "itemname.h"

#include <algorithm>

namespace {
// Stands as the third value of a column row, so that the flag reads as words there. Rows that
// leave it out take the default that DBColumn gives.
constexpr bool EmptyMeansNull = true;
// The mark for a table without a place in an order. inPlaceOrder compares places with it and
// leaves out those that are equal, so no real place may ever use the same number.
constexpr int NotSynchronised = DBSync::NotSynchronised;

// After its indexes, each synchronised table names its place in the phone's
// change document, its place in a full push, and its cloud scripts.
QList<DBTable> buildTables()
{
    // Shared by the id column that opens every table. SQLite accepts autoincrement only on an
    // integer primary key, so the type word has to stay "integer"; "int" would make the create
    // statement fail.
    const QString id = QStringLiteral("integer not null primary key autoincrement");
    // Room for the longest name a task, project or context may have.
    const QString name = QStringLiteral("varchar(%1)").arg(ItemName::MaxLength);
    // Each row gives the table name, the start of its create statement up to the open bracket, the
    // columns, the indexes and, where stated, the sync details. The values are matched by
    // position, so a value put in or left out in the middle shifts those after it. Places count
    // separately for the phone and the full push: aiitems is 3 in one and 4 in the other, while
    // aiprojectcontext is 4 and 3. They are only compared with each other, so a gap does no harm.
    // The cloud scripts start with the one for inserting, and an empty entry means that the table
    // names no script for that action.
    return {
        {QStringLiteral("aiconfig"), QStringLiteral("create table aiconfig ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("ckey"), QStringLiteral("varchar(255)")},
          {QStringLiteral("value"), QStringLiteral("varchar(255)")}},
         {{QStringLiteral("aiconfig_ckey"), QStringLiteral("ckey")}}},
        {QStringLiteral("aiprojects"), QStringLiteral("create table if not exists aiprojects ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("name"), name},
          {QStringLiteral("super_uid"), QStringLiteral("varchar(200)"), EmptyMeansNull},
          {QStringLiteral("type"), QStringLiteral("character(1)")},
          {QStringLiteral("colorder"), QStringLiteral("integer")},
          {QStringLiteral("deleted_flag"), QStringLiteral("integer"), EmptyMeansNull},
          {QStringLiteral("viewsettings"), QStringLiteral("varchar(80)")},
          {QStringLiteral("defaults_behaviour"), QStringLiteral("integer default 0")},
          {QStringLiteral("comment"), QStringLiteral("text")},
          {QStringLiteral("priority"), QStringLiteral("integer")},
          {QStringLiteral("flagged"), QStringLiteral("integer")},
          {QStringLiteral("category"), QStringLiteral("integer")},
          {QStringLiteral("delegatedto"), QStringLiteral("varchar(255)")},
          {QStringLiteral("task_type"), QStringLiteral("integer")},
          {QStringLiteral("task_priority"), QStringLiteral("integer")},
          {QStringLiteral("task_owner"), QStringLiteral("varchar(255)")},
          {QStringLiteral("task_protectionlevel"), QStringLiteral("int default null")},
          {QStringLiteral("informonprogress"), QStringLiteral("varchar(255)")},
          {QStringLiteral("protectionlevel"), QStringLiteral("int")},
          {QStringLiteral("status"), QStringLiteral("integer")},
          {QStringLiteral("runstatus"), QStringLiteral("integer")},
          {QStringLiteral("review_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("start_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("end_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("publish_flag"), QStringLiteral("char(4)")},
          {QStringLiteral("custom_icon_id"), QStringLiteral("integer default null")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")}},
         {{QStringLiteral("aiprojects_uid"), QStringLiteral("uid")}, {QStringLiteral("aiprojects_super_uid"), QStringLiteral("super_uid")}, {QStringLiteral("aiprojects_deleted_flag"), QStringLiteral("deleted_flag")}, {QStringLiteral("aiprojects_review_dt"), QStringLiteral("review_dt")}, {QStringLiteral("aiprojects_flagged"), QStringLiteral("flagged")}},
         {2, 2, {"list/create.php", "list/update.php", "list/delete.php"}}},
        {QStringLiteral("aiattachments"), QStringLiteral("create table if not exists aiattachments ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("link"), QStringLiteral("varchar(1024)")},
          {QStringLiteral("rating"), QStringLiteral("integer")},
          {QStringLiteral("comment"), QStringLiteral("varchar(1024)")},
          {QStringLiteral("attachment"), QStringLiteral("blob")},
          {QStringLiteral("updatedts"), QStringLiteral("datetime")},
          {QStringLiteral("att_type"), QStringLiteral("varchar(40)")},
          {QStringLiteral("informonprogress"), QStringLiteral("varchar(200) default null")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("deleted_flag"), QStringLiteral("int default null"), EmptyMeansNull}},
         {{QStringLiteral("aiattachments_uid"), QStringLiteral("uid")}, {QStringLiteral("aiattachments_itemuid"), QStringLiteral("itemuid")}, {QStringLiteral("aiattachments_deleted_flag"), QStringLiteral("deleted_flag")}},
         {8, 6, {"attachment/create.php", "attachment/update.php", "attachment/delete.php"}}},
        {QStringLiteral("aicontexts"), QStringLiteral("CREATE TABLE if not exists aicontexts ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("super_uid"), QStringLiteral("varchar(200)"), EmptyMeansNull},
          {QStringLiteral("subject"), name},
          {QStringLiteral("type"), QStringLiteral("character(1)")},
          {QStringLiteral("custom_icon_id"), QStringLiteral("integer default null")},
          {QStringLiteral("viewsettings"), QStringLiteral("varchar(80)")},
          {QStringLiteral("status"), QStringLiteral("integer")},
          {QStringLiteral("deleted_flag"), QStringLiteral("integer"), EmptyMeansNull},
          {QStringLiteral("location_name"), QStringLiteral("varchar(400)")},
          {QStringLiteral("location_altitude"), QStringLiteral("number(10,2)")},
          {QStringLiteral("location_latitude"), QStringLiteral("number(10,2)")},
          {QStringLiteral("location_longitude"), QStringLiteral("number(10,2)")},
          {QStringLiteral("location_true_heading"), QStringLiteral("int")},
          {QStringLiteral("location_magnetic_heading"), QStringLiteral("int")},
          {QStringLiteral("location_street"), QStringLiteral("varchar(200)")},
          {QStringLiteral("location_city"), QStringLiteral("varchar(200)")},
          {QStringLiteral("location_zip"), QStringLiteral("varchar(10)")},
          {QStringLiteral("location_country"), QStringLiteral("varchar(200)")},
          {QStringLiteral("location_state"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_acronym"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_name"), QStringLiteral("varchar(100)")},
          {QStringLiteral("adr_lastname"), QStringLiteral("varchar(100)")},
          {QStringLiteral("adr_company"), QStringLiteral("varchar(100)")},
          {QStringLiteral("adr_division"), QStringLiteral("varchar(100)")},
          {QStringLiteral("adr_team"), QStringLiteral("varchar(100)")},
          {QStringLiteral("adr_street"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_city"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_zip"), QStringLiteral("varchar(10)")},
          {QStringLiteral("adr_state"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_country"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_ab_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_ab_device"), QStringLiteral("varchar(200)")},
          {QStringLiteral("adr_email"), QStringLiteral("varchar(400)")},
          {QStringLiteral("adr_phone"), QStringLiteral("varchar(200)")},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("comment"), QStringLiteral("text")},
          {QStringLiteral("flagged"), QStringLiteral("integer")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")}},
         {{QStringLiteral("aicontexts_uid"), QStringLiteral("uid")}, {QStringLiteral("aicontexts_super_uid"), QStringLiteral("super_uid")}, {QStringLiteral("aicontexts_subject"), QStringLiteral("subject")}},
         {1, 1, {"context/create.php", "context/update.php", {}}}},
        {QStringLiteral("aiitemcontext"), QStringLiteral("create table if not exists aiitemcontext ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("contextuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("type"), QStringLiteral("char(1)")},
          {QStringLiteral("deleted_flag"), QStringLiteral("int default null"), EmptyMeansNull}},
         {{QStringLiteral("aiitemcontext_uid"), QStringLiteral("uid")}, {QStringLiteral("aiitemcontext_itemuid"), QStringLiteral("itemuid")}, {QStringLiteral("aiitemcontext_contextuid"), QStringLiteral("contextuid")}, {QStringLiteral("aiitemcontext_type"), QStringLiteral("type")}, {QStringLiteral("aiitemcontext_deleted_flag"), QStringLiteral("deleted_flag")},
          // Added for the library counts.
          {QStringLiteral("aiitemcontext_item_counts"), QStringLiteral("itemuid, contextuid, deleted_flag")}},
         {5, 5, {"contextassignment/create.php", "contextassignment/update.php", {}}}},
        {QStringLiteral("aiitems"), QStringLiteral("create table if not exists aiitems ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("aiprojects_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("name"), name},
          {QStringLiteral("priority"), QStringLiteral("integer not null default 1")},
          {QStringLiteral("kanban_uid"), QStringLiteral("varchar(200) default null")},
          {QStringLiteral("start_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("end_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("review_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("repeat"), QStringLiteral("varchar(20)"), EmptyMeansNull},
          {QStringLiteral("duration"), QStringLiteral("number(9,2)")},
          {QStringLiteral("completed_dt"), QStringLiteral("datetime default null"), EmptyMeansNull},
          {QStringLiteral("flagged"), QStringLiteral("integer not null default 0")},
          {QStringLiteral("category"), QStringLiteral("integer")},
          {QStringLiteral("delegatedto"), QStringLiteral("varchar(255)")},
          {QStringLiteral("consulted"), QStringLiteral("varchar(255)")},
          {QStringLiteral("informonprogress"), QStringLiteral("varchar(255)")},
          {QStringLiteral("progresspercent"), QStringLiteral("int")},
          {QStringLiteral("type"), QStringLiteral("character(1)")},
          {QStringLiteral("super_uid"), QStringLiteral("varchar(200)"), EmptyMeansNull},
          {QStringLiteral("location"), QStringLiteral("varchar(255)")},
          {QStringLiteral("task_type"), QStringLiteral("integer")},
          {QStringLiteral("task_owner"), QStringLiteral("varchar(255)")},
          {QStringLiteral("task"), QStringLiteral("text")},
          {QStringLiteral("deleted_flag"), QStringLiteral("integer"), EmptyMeansNull},
          {QStringLiteral("url"), QStringLiteral("varchar(1024)")},
          {QStringLiteral("comment"), QStringLiteral("text")},
          {QStringLiteral("protectionlevel"), QStringLiteral("int")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("repeat_super_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("repeat_dt"), QStringLiteral("datetime default null")}},
         {{QStringLiteral("aiitems_uid"), QStringLiteral("uid")}, {QStringLiteral("aiitems_aiprojects_uid"), QStringLiteral("aiprojects_uid")}, {QStringLiteral("aiitems_completed_dt"), QStringLiteral("completed_dt")}, {QStringLiteral("aiitems_deleted_flag"), QStringLiteral("deleted_flag")}, {QStringLiteral("aiitems_review_dt"), QStringLiteral("review_dt")}, {QStringLiteral("aiitems_kanban_uid"), QStringLiteral("kanban_uid")},
          // Added for the library counts: they read these alone.
          {QStringLiteral("aiitems_open_counts"), QStringLiteral("completed_dt, aiprojects_uid, uid, deleted_flag, protectionlevel")},
          {QStringLiteral("aiitems_super_uid"), QStringLiteral("super_uid")},
          // Added for the review lists: their repeating tasks and stored occurrences.
          {QStringLiteral("aiitems_repeat"), QStringLiteral("repeat")},
          {QStringLiteral("aiitems_repeat_dt"), QStringLiteral("repeat_dt")},
          // A short review list's stored occurrences, of the few tasks it
          // looks at, without those of every task over years of history.
          {QStringLiteral("aiitems_repeat_occurrences"), QStringLiteral("repeat_super_uid, repeat_dt")},
          // And for the dashboard's charts: tasks due in a period.
          {QStringLiteral("aiitems_end_dt"), QStringLiteral("end_dt")},
          // The overdue lists' open tasks by their review dates, without
          // going through the done occurrences of years of repeating tasks.
          {QStringLiteral("aiitems_open_review"), QStringLiteral("completed_dt, review_dt")},
          // A project's first rows, in the lists' first order, without
          // sorting every task of the project (the Inbox holds thousands).
          {QStringLiteral("aiitems_list_order"), QStringLiteral("aiprojects_uid"), ActionModelQuery::sortTerms(0),
           QStringLiteral("id")}},
         {3, 4, {"task/create.php", "task/update.php", "task/delete.php"}}},
        {QStringLiteral("aiitempredecessors"), QStringLiteral("create table if not exists aiitempredecessors ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("predecessoruid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("delay"), QStringLiteral("varchar(20)")},
          {QStringLiteral("comment"), QStringLiteral("varchar(1024)")}},
         {{QStringLiteral("aiitempredecessors_uid"), QStringLiteral("uid")}, {QStringLiteral("aiitempredecessors_itemuid"), QStringLiteral("itemuid")}, {QStringLiteral("aiitempredecessors_predecessoruid"), QStringLiteral("predecessoruid")}},
         {6, NotSynchronised, {}, QStringLiteral("aiitempredecessor")}},
        {QStringLiteral("aiitemprogress"), QStringLiteral("create table if not exists aiitemprogress ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("processedby"), QStringLiteral("varchar(200)")},
          {QStringLiteral("results"), QStringLiteral("varchar(1024)")},
          {QStringLiteral("nextsteps"), QStringLiteral("varchar(1024)")},
          {QStringLiteral("progresspercent"), QStringLiteral("int")},
          {QStringLiteral("entrydts"), QStringLiteral("datetime")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("deleted_flag"), QStringLiteral("int default null"), EmptyMeansNull}},
         {{QStringLiteral("aiitemprogress_uid"), QStringLiteral("uid")}, {QStringLiteral("aiitemprogress_itemuid"), QStringLiteral("itemuid")}, {QStringLiteral("aiitemprogress_deleted_flag"), QStringLiteral("deleted_flag")}},
         {7, NotSynchronised, {"progress/create.php", "progress/create.php", "progress/delete.php"}}},
        {QStringLiteral("aiprojectcontext"), QStringLiteral("create table if not exists aiprojectcontext ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("projectuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("contextuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("type"), QStringLiteral("char(1)")},
          {QStringLiteral("deleted_flag"), QStringLiteral("int default null"), EmptyMeansNull}},
         {{QStringLiteral("aiprojectcontext_uid"), QStringLiteral("uid")}, {QStringLiteral("aiprojectcontext_projectuid"), QStringLiteral("projectuid")}, {QStringLiteral("aiprojectcontext_contextuid"), QStringLiteral("contextuid")}, {QStringLiteral("aiprojectcontext_type"), QStringLiteral("type")}, {QStringLiteral("aiprojectcontext_deleted_flag"), QStringLiteral("deleted_flag")}},
         {4, 3, {"contextassignment/create_p.php", "contextassignment/update_p.php", {}}}},
        {QStringLiteral("aisync"), QStringLiteral("create table if not exists aisync ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("syncpartner"), QStringLiteral("varchar(200)")},
          {QStringLiteral("lastsync"), QStringLiteral("datetime")},
          {QStringLiteral("success"), QStringLiteral("varchar(20)")}},
         {}},
        {QStringLiteral("aisynclog"), QStringLiteral("create table if not exists  aisynclog ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("changetype"), QStringLiteral("varchar(20)")},
          {QStringLiteral("tablename"), QStringLiteral("varchar(200)")},
          {QStringLiteral("dts"), QStringLiteral("datetime")}},
         {{QStringLiteral("aisynclog_uid"), QStringLiteral("uid")}, {QStringLiteral("aisynclog_tablename"), QStringLiteral("tablename")}, {QStringLiteral("aisynclog_changetype"), QStringLiteral("changetype")}, {QStringLiteral("aisynclog_dts"), QStringLiteral("dts")}}},
        {QStringLiteral("aireminders"), QStringLiteral("create table if not exists aireminders ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("reminder_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("flagged"), QStringLiteral("integer")},
          {QStringLiteral("sleeptill"), QStringLiteral("datetime default null")},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")}},
         {{QStringLiteral("aireminders_uid"), QStringLiteral("uid")}, {QStringLiteral("aireminders_reminder_dt"), QStringLiteral("reminder_dt")}, {QStringLiteral("aireminders_flagged"), QStringLiteral("flagged")}, {QStringLiteral("aireminders_sleeptill"), QStringLiteral("sleeptill")}}},
        {QStringLiteral("aisyncdispatch"), QStringLiteral("create table if not exists aisyncdispatch ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("action"), QStringLiteral("varchar(255)")},
          {QStringLiteral("tablename"), QStringLiteral("varchar(255)")},
          {QStringLiteral("uid"), QStringLiteral("varchar(255)")}},
         {{QStringLiteral("aisyncdispatch_uid"), QStringLiteral("uid")}}},
        {QStringLiteral("aisyncmembers"), QStringLiteral("create table if not exists aisyncmembers ("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("accesstype"), QStringLiteral("varchar(20)")},
          {QStringLiteral("accessuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("name"), QStringLiteral("varchar(280)")},
          {QStringLiteral("email"), QStringLiteral("varchar(400)")},
          {QStringLiteral("status"), QStringLiteral("varchar(20)")},
          {QStringLiteral("memberdbname"), QStringLiteral("varchar(200)")},
          {QStringLiteral("deleted_flag"), QStringLiteral("int"), EmptyMeansNull}},
         {{QStringLiteral("aisyncmembers_uid"), QStringLiteral("uid")}},
         {NotSynchronised, NotSynchronised, {"member/create.php", "member/update.php", "member/delete.php"}}},
        {QStringLiteral("aiitemsorting"), QStringLiteral("create table if not exists aiitemsorting("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("AITYPE"), QStringLiteral("char(1) default 'P'")},
          {QStringLiteral("aiprojects_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("AI_FROM"), QStringLiteral("varchar(8)")},
          {QStringLiteral("AI_TILL"), QStringLiteral("varchar(8)")},
          {QStringLiteral("super_uid"), QStringLiteral("varchar(200)"), EmptyMeansNull},
          {QStringLiteral("itemuid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("sorting"), QStringLiteral("number(9)")}},
         {{QStringLiteral("aiitemsorting_manualOrder"), QStringLiteral("aitype, aiprojects_uid, super_uid, uid")}, {QStringLiteral("aiitemsorting_aitype"), QStringLiteral("AITYPE")}, {QStringLiteral("aiitemsorting_AI_FROM"), QStringLiteral("AI_FROM")}, {QStringLiteral("aiitemsorting_AI_TILL"), QStringLiteral("AI_TILL")},
          {QStringLiteral("aiitemsorting_list_tasks"), QStringLiteral("aitype, aiprojects_uid, itemuid")}},
         {NotSynchronised, NotSynchronised, {"sorting/create.php", "sorting/create.php", "sorting/delete.php"}}},
        {QStringLiteral("aiitemdependencies"), QStringLiteral("create table if not exists aiitemdependencies("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("source_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("dest_uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("type"), QStringLiteral("character(1)")},
          {QStringLiteral("delay"), QStringLiteral("varchar(20) default null")},
          {QStringLiteral("custom_icon_id"), QStringLiteral("integer default null")},
          {QStringLiteral("deleted_flag"), QStringLiteral("integer"), EmptyMeansNull},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("comment"), QStringLiteral("text")},
          {QStringLiteral("flagged"), QStringLiteral("integer")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")}},
         {{QStringLiteral("aiitemdependencies_uid"), QStringLiteral("uid")}, {QStringLiteral("aiitemdependencies_source_uid"), QStringLiteral("source_uid")}},
         {NotSynchronised, NotSynchronised,
          {"taskdependencies/create.php", "taskdependencies/update.php", "taskdependencies/delete.php"}}},
        {QStringLiteral("aikanbanstreams"), QStringLiteral("create table if not exists aikanbanstreams("),
         {{QStringLiteral("id"), id},
          {QStringLiteral("uid"), QStringLiteral("varchar(200)")},
          {QStringLiteral("super_uid"), QStringLiteral("varchar(200)"), EmptyMeansNull},
          {QStringLiteral("name"), QStringLiteral("varchar(255)")},
          {QStringLiteral("custom_icon_id"), QStringLiteral("integer default null")},
          {QStringLiteral("color"), QStringLiteral("varchar(20) default null")},
          {QStringLiteral("status"), QStringLiteral("varchar(20) default null")},
          {QStringLiteral("deleted_flag"), QStringLiteral("integer"), EmptyMeansNull},
          {QStringLiteral("deleted_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("comment"), QStringLiteral("text")},
          {QStringLiteral("flagged"), QStringLiteral("integer")},
          {QStringLiteral("created_dt"), QStringLiteral("datetime default null")},
          {QStringLiteral("modified_dt"), QStringLiteral("datetime default null")}},
         {{QStringLiteral("aikanbanstreams_uid"), QStringLiteral("uid")}},
         {NotSynchronised, NotSynchronised,
          {"kanbanstreams/create.php", "kanbanstreams/update.php", "kanbanstreams/delete.php"}}},
    };
}
// Names of the tables that have a place, in the order of their places.
template <typename Name>
QStringList inPlaceOrder(const QList<DBTable> &tables, int DBSync::*place, Name name)
{
    // Pointers are sorted rather than the tables, which saves copying their column and index
    // lists. They point into the caller's list, which outlives this call, and none of them leaves
    // the function.
    QList<const DBTable *> placed;
    // The loop variable has to be a reference: its address is kept below, and the address of a
    // copy would be dead after each round.
    for (const DBTable &table : tables) {
        // The member pointer picks which of the two places is read, so one body serves both
        // orders. A table can be in one and not in the other: aiitemprogress has phone place 7 but
        // is marked as not synchronised for the full push, so it is taken here only for the phone.
        if (table.sync.*place != NotSynchronised)
            placed << &table;
    }
    // Tables with the same place keep the order they have in the list, which a plain sort would
    // not promise. The comparison must stay a strict "less than", since the sort's behaviour is
    // undefined if equal places each claim to come before the other. Of the rows that state a
    // place, the phone order begins aicontexts 1, aiprojects 2, aiitems 3, aiprojectcontext 4,
    // although aiprojects stands before aicontexts in the list.
    std::stable_sort(placed.begin(), placed.end(),
                     [place](const DBTable *a, const DBTable *b) { return a->sync.*place < b->sync.*place; });
    // Names are taken only after sorting, because the place is no longer known once a table has
    // become a string. If no table has a place, the result is an empty list.
    QStringList names;
    // The caller's function decides which name a table gets, so the same table can appear under
    // different names in the two orders.
    for (const DBTable *table : placed)
        names << name(*table);
    return names;
}
} // namespace

// Gives the names in the order and the spelling of the table's row, with id first for the tables
// built here. For aiconfig that is id, ckey, value. The list is put together anew on every call,
// so a caller that needs it in a loop does better to keep it.
QStringList DBTable::columnNames() const
{
    QStringList names;
    // Column order is carried over as it is, so a position in the result is also the position in
    // the columns list.
    for (const DBColumn &column : columns)
        names << column.name;
    return names;
}

// Leaves the search to column(), so both always agree on what counts as the same name, including
// that upper and lower case are treated alike.
bool DBTable::hasColumn(const QString &column) const
{
    // The parameter has the same name as the method and hides it, so the call needs "this->";
    // without it the compiler would try to call the string.
    return this->column(column) != nullptr;
}

// Searches from the first column on and returns null if none matches, so callers must check the
// result before using it. The pointer leads into this table's own column list: it is good only
// while the table exists and its columns stay unchanged, and must not be kept from a temporary
// DBTable.
const DBColumn *DBTable::column(const QString &name) const
{
    // Taken by reference because the address of the match is returned; a copy would be gone by the
    // time the caller looked at it.
    for (const DBColumn &candidate : columns) {
        // SQLite ignores case in column names, and the schema itself mixes it: aiitemsorting
        // declares AITYPE, while two of its indexes write aitype. Asking that table for "aitype"
        // therefore finds AITYPE, and the returned column still carries the declared spelling. An
        // exact comparison would report such a column as missing.
        if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    // Reached for an unknown name and also for a table without columns. hasColumn() turns this
    // null into false.
    return nullptr;
}

// Depends on the cloud scripts alone, not on the two places. aisyncmembers has no place in either
// order and is still synchronised with the cloud, whereas aiitempredecessors has phone place 6 but
// no scripts, so the answer for it is false.
bool DBTable::isCloudSynchronised() const
{
    // The insert script stands for the whole set. True does not mean that every script is there:
    // aicontexts has scripts for creating and updating but an empty one for deleting, so code that
    // picks the delete script has to check it separately.
    return !sync.cloud.insert.isEmpty();
}

// The name a table goes by in the phone's change document, which is its database name unless the
// row states another. Of the tables built here only aiitempredecessors does so, with
// aiitempredecessor.
QString DBTable::phoneElement() const
{
    // An empty entry means "same as the table", so a row has to name its element only when the two
    // differ. Since the result may not be a table name, it cannot be handed to DBSchema::table()
    // in every case: aiitempredecessor would find nothing there.
    return sync.phoneElement.isEmpty() ? name : sync.phoneElement;
}

// Returns the one shared list, by reference and unchangeable. Pointers to its tables and columns
// therefore stay good until the program's static objects are destroyed, which table() relies on
// when it hands them out.
const QList<DBTable> &DBSchema::tables()
{
    // Built at the first call, and only once even if several threads arrive together, as C++
    // guarantees for local statics. Building it calls ActionModelQuery::sortTerms(), so that
    // function must not ask for tables() in turn: entering this line again while the list is still
    // being built is undefined behaviour. A change to those sort terms also changes the
    // aiitems_list_order index described here.
    static const QList<DBTable> all = buildTables();
    return all;
}

// Looks in the shared list only, not in lists that callers have made themselves. Returns null for
// an unknown name; the caller does not own the pointer and must not delete it.
const DBTable *DBSchema::table(const QString &name)
{
    for (const DBTable &candidate : tables()) {
        // Unlike column names, table names must match exactly, case included: "aiitems" is found,
        // "AIITEMS" is not. The lists are short enough to be searched from the front each time.
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

// Tells whether a pair of names belongs to the schema, for instance before they go into SQL text,
// where names cannot be bound as values. An unknown table gives false, the same as an unknown
// column in a known table, so the answer does not show which of the two was wrong.
bool DBSchema::isKnownColumn(const QString &table, const QString &column)
{
    // The class name is needed because the parameter "table" hides the function of that name.
    const DBTable *found = DBSchema::table(table);
    // The null check has to come first, as hasColumn() may only be called on a table that was
    // found. The two names follow different rules on case: "aiitems" with "NAME" is known,
    // "AIITEMS" with "name" is not, and "aiconfig" with "uid" fails at the column.
    return found && found->hasColumn(column);
}

// Uses only the list it is given, so a caller can pass a selection and gets the elements of just
// those tables, still in phone order. For aiattachments (8), aiitempredecessors (6) and aiitems
// (3) the result is aiitems, aiitempredecessor, aiattachments.
QStringList DBSchema::phoneDocumentElements(const QList<DBTable> &tables)
{
    // Goes through phoneElement() rather than the plain name, otherwise the predecessors would
    // appear under their table name instead of their element name.
    return inPlaceOrder(tables, &DBSync::phoneOrder, [](const DBTable &table) { return table.phoneElement(); });
}

// Among the rows that state a place for the full push, the order is aicontexts, aiprojects,
// aiprojectcontext, aiitems, aiitemcontext, aiattachments. Contexts and projects thus come before
// the rows that link them, and tasks before their contexts and attachments. A new table that
// refers to others by uid needs a higher place than theirs to keep this up.
QStringList DBSchema::fullPushTables(const QList<DBTable> &tables)
{
    // These are database names, so each one from the shared list can be looked up again with
    // table(). The phone's element names play no part here.
    return inPlaceOrder(tables, &DBSync::fullPushOrder, [](const DBTable &table) { return table.name; });
}
