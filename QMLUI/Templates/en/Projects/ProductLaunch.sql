-- Included project template "Product Launch": one project with its tasks and subtasks.
-- The build turns this script into ProductLaunch.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN LAUNCH', 'Product Launch', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T01', 'Market research', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T01.01', 'Identify target customers', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T01.02', 'Analyse competitors', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T02', 'Prepare the launch', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T02.01', 'Write the press release', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T02.02', 'Prepare marketing material', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T02.03', 'Train the sales team', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T03', 'Launch day', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T03.01', 'Publish the announcement', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T03.02', 'Monitor feedback', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN LAUNCH T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN LAUNCH T04', 'Review launch results', '', 'TEMPLATE EN LAUNCH', 1, 0, 0, 0, 0, 0, '');
