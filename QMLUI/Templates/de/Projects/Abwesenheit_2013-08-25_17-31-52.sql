-- Included project template "Abwesenheit aus Büro (Urlaub)": one project with its tasks and subtasks.
-- The build turns this script into Abwesenheit_2013-08-25_17-31-52.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE ABWESENHEIT', 'Abwesenheit aus Büro (Urlaub)', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T01', 'Vor der Abreise', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T01.01', 'Abwesenheitsnotiz einrichten', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T01.02', 'Offene Aufgaben übergeben', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T01.03', 'Team über die Termine informieren', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T02', 'Während der Abwesenheit', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T02.01', 'Dringende Post einmal täglich prüfen', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T03', 'Nach der Rückkehr', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T03.01', 'Übergabenotizen lesen', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE ABWESENHEIT T03.02', 'Abwesenheitsnotiz ausschalten', '', 'TEMPLATE DE ABWESENHEIT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE ABWESENHEIT T03');
