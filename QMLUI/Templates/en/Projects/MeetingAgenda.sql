-- Included project template "Meeting": one project with its tasks and subtasks.
-- The build turns this script into MeetingAgenda.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN MEETING', 'Meeting', 'P', '0', 2, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T01', 'Before the meeting', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T01.01', 'Send the invitation', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T01.02', 'Share the agenda', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T01.03', 'Book the room', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T02', 'During the meeting', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T02.01', 'Review open actions', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T02.02', 'Discuss agenda items', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T02.03', 'Record decisions', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T03', 'After the meeting', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T03.01', 'Send the minutes', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN MEETING T03.02', 'Follow up on new actions', '', 'TEMPLATE EN MEETING', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN MEETING T03');
