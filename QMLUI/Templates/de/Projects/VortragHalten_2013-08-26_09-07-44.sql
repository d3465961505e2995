-- Included project template "Einen Vortrag halten": one project with its tasks and subtasks.
-- The build turns this script into VortragHalten_2013-08-26_09-07-44.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN', 'Einen Vortrag halten', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T01', 'Vorbereiten', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T01.01', 'Publikum kennenlernen', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T01.02', 'Gliederung schreiben', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T01.03', 'Folien erstellen', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T02', 'Proben', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T02.01', 'Vortrag laut durchgehen', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T02.02', 'Raum und Beamer prüfen', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T03', 'Nachbereiten', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T03.01', 'Folien verschicken', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VORTRAGHALTEN T03.02', 'Offene Fragen beantworten', '', 'TEMPLATE DE VORTRAGHALTEN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VORTRAGHALTEN T03');
