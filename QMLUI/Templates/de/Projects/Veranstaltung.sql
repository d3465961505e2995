-- Mitgelieferte Projektvorlage "Veranstaltungsplanung": ein Projekt mit Aufgaben und Unteraufgaben.
-- Der Build macht daraus Veranstaltung.qvt mit dem vollständigen Datenbankschema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG', 'Veranstaltungsplanung', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T01', 'Termin und Budget festlegen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T02', 'Veranstaltungsort', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T02.01', 'Orte vergleichen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T02.02', 'Ort buchen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T03', 'Gäste', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T03.01', 'Gästeliste erstellen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T03.02', 'Einladungen versenden', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T03.03', 'Zusagen verfolgen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T04', 'Verpflegung und Programm', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T04.01', 'Caterer auswählen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T04.02', 'Programm planen', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE VERANSTALTUNG T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE VERANSTALTUNG T05', 'Den Gästen danken', '', 'TEMPLATE DE VERANSTALTUNG', 1, 0, 0, 0, 0, 0, '');
