-- Included project template "Event Planning": one project with its tasks and subtasks.
-- The build turns this script into EventPlanning.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN EVENT', 'Event Planning', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T01', 'Set the date and budget', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T02', 'Venue', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T02.01', 'Compare venues', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T02.02', 'Book the venue', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T03', 'Guests', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T03.01', 'Draw up the guest list', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T03.02', 'Send invitations', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T03.03', 'Track replies', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T04', 'Catering and programme', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T04.01', 'Choose the caterer', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T04.02', 'Plan the programme', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN EVENT T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN EVENT T05', 'Thank the guests afterwards', '', 'TEMPLATE EN EVENT', 1, 0, 0, 0, 0, 0, '');
