-- Included project template "Doing a Presentation": one project with its tasks and subtasks.
-- The build turns this script into DoingPresentation_2013-08-27_08-53-52.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION', 'Doing a Presentation', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T01', 'Prepare', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T01.01', 'Know the audience', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T01.02', 'Write the outline', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T01.03', 'Make the slides', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T02', 'Rehearse', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T02.01', 'Run through it aloud', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T02.02', 'Check the room and projector', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T03', 'Follow up', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T03.01', 'Send the slides', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN DOINGPRESENTATION T03.02', 'Answer open questions', '', 'TEMPLATE EN DOINGPRESENTATION', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN DOINGPRESENTATION T03');
