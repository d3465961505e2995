-- Included project template "Moving": one project with its tasks and subtasks.
-- The build turns this script into Moving_2013-08-26_13-56-19.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN MOVING', 'Moving', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T01', 'Plan', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T01.01', 'Give notice on the old flat', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T01.02', 'Book the removal van', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T01.03', 'Collect boxes', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T02', 'Moving day', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T02.01', 'Pack the last boxes', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T02.02', 'Hand over the keys', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T03', 'Settle in', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T03.01', 'Register the new address', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MOVING T03.02', 'Forward the mail', '', 'TEMPLATE EN MOVING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MOVING T03');
