-- Mitgelieferte Projektvorlage "Projektplan": ein Projekt mit Aufgaben und Unteraufgaben.
-- Der Build macht daraus Projektplan.qvt mit dem vollständigen Datenbankschema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN', 'Projektplan', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T01', 'Ziele und Umfang festlegen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T01.01', 'Projektauftrag schreiben', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T01.02', 'Erfolgskriterien vereinbaren', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T02', 'Arbeit planen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T02.01', 'Arbeit in Aufgaben zerlegen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T02.02', 'Dauer schätzen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T02.03', 'Meilensteine setzen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T03', 'Durchführen und verfolgen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T03.01', 'Wöchentliche Statusbesprechung', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T03.02', 'Risikoliste pflegen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T04', 'Projekt abschließen', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T04.01', 'Ergebnisse übergeben', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PROJEKTPLAN T04.02', 'Erfahrungen auswerten', '', 'TEMPLATE DE PROJEKTPLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PROJEKTPLAN T04');
