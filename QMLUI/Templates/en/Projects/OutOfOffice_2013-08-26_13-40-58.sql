-- Included project template "Out of Office": one project with its tasks and subtasks.
-- The build turns this script into OutOfOffice_2013-08-26_13-40-58.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE', 'Out of Office', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T01', 'Before leaving', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T01.01', 'Set the out-of-office reply', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T01.02', 'Hand over open tasks', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T01.03', 'Tell the team the dates', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T02', 'While away', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T02.01', 'Check urgent mail once a day', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T03', 'After returning', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T03.01', 'Read the handover notes', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN OUTOFOFFICE T03.02', 'Switch the out-of-office reply off', '', 'TEMPLATE EN OUTOFOFFICE', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN OUTOFOFFICE T03');
