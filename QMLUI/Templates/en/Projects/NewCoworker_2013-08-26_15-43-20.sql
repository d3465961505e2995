-- Included project template "New Coworker": one project with its tasks and subtasks.
-- The build turns this script into NewCoworker_2013-08-26_15-43-20.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN NEWCOWORKER', 'New Coworker', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T01', 'Before the first day', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T01.01', 'Prepare the desk and computer', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T01.02', 'Create the accounts', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T01.03', 'Name a mentor', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T02', 'First day', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T02.01', 'Welcome and office tour', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T02.02', 'Introduce the team', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T03', 'First weeks', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T03.01', 'Plan the training', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN NEWCOWORKER T03.02', 'Hold a feedback talk', '', 'TEMPLATE EN NEWCOWORKER', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN NEWCOWORKER T03');
