-- Mitgelieferte Projektvorlage "Besprechung": ein Projekt mit Aufgaben und Unteraufgaben.
-- Der Build macht daraus Besprechung.qvt mit dem vollständigen Datenbankschema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE BESPRECHUNG', 'Besprechung', 'P', '0', 2, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T01', 'Vor der Besprechung', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T01.01', 'Einladung versenden', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T01.02', 'Tagesordnung verteilen', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T01.03', 'Raum reservieren', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T02', 'Während der Besprechung', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T02.01', 'Offene Aufgaben durchgehen', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T02.02', 'Tagesordnungspunkte besprechen', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T02.03', 'Entscheidungen festhalten', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T03', 'Nach der Besprechung', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T03.01', 'Protokoll versenden', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE BESPRECHUNG T03.02', 'Neue Aufgaben nachverfolgen', '', 'TEMPLATE DE BESPRECHUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE BESPRECHUNG T03');
