-- Included project template "Einführung neuer Mitarbeiter": one project with its tasks and subtasks.
-- The build turns this script into NeuerMitarbeiter_2013-08-25_23-06-12.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER', 'Einführung neuer Mitarbeiter', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T01', 'Vor dem ersten Tag', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T01.01', 'Arbeitsplatz und Rechner vorbereiten', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T01.02', 'Zugänge anlegen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T01.03', 'Paten benennen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T02', 'Erster Tag', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T02.01', 'Begrüßung und Rundgang', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T02.02', 'Team vorstellen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T03', 'Erste Wochen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T03.01', 'Schulungen planen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE NEUERMITARBEITER T03.02', 'Feedbackgespräch führen', '', 'TEMPLATE DE NEUERMITARBEITER', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE NEUERMITARBEITER T03');
