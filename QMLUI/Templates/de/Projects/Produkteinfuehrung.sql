-- Mitgelieferte Projektvorlage "Produkteinführung": ein Projekt mit Aufgaben und Unteraufgaben.
-- Der Build macht daraus Produkteinfuehrung.qvt mit dem vollständigen Datenbankschema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE DE PRODUKT', 'Produkteinführung', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T01', 'Marktforschung', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T01.01', 'Zielkunden bestimmen', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T01.02', 'Wettbewerber analysieren', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T02', 'Einführung vorbereiten', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T02.01', 'Pressemitteilung schreiben', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T02.02', 'Werbematerial vorbereiten', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T02.03', 'Vertrieb schulen', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T03', 'Einführungstag', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T03.01', 'Ankündigung veröffentlichen', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T03.02', 'Rückmeldungen beobachten', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, 'TEMPLATE DE PRODUKT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE DE PRODUKT T04', 'Ergebnisse auswerten', '', 'TEMPLATE DE PRODUKT', 1, 0, 0, 0, 0, 0, '');
