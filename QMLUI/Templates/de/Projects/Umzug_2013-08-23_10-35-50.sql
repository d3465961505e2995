-- Included project template "Umzug": one project with its tasks and subtasks.
-- The build turns this script into Umzug_2013-08-23_10-35-50.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE UMZUG', 'Umzug', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T01', 'Planen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T01.01', 'Alte Wohnung kündigen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T01.02', 'Umzugswagen buchen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T01.03', 'Kartons besorgen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T02', 'Umzugstag', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T02.01', 'Letzte Kartons packen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T02.02', 'Schlüssel übergeben', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T03', 'Einleben', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T03.01', 'Neue Adresse anmelden', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE UMZUG T03.02', 'Nachsendeauftrag stellen', '', 'TEMPLATE DE UMZUG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE UMZUG T03');
