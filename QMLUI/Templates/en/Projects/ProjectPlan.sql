-- Included project template "Project Plan": one project with its tasks and subtasks.
-- The build turns this script into ProjectPlan.qvt with the full database schema.

insert into aiprojects (uid, name, type, viewsettings, category, flagged, status, runstatus, task_priority, task_type, super_uid)
  values ('TEMPLATE EN PROJECT PLAN', 'Project Plan', 'P', '0', 0, 0, 0, 0, 1, 0, '');

insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T01', 'Define goals and scope', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T01.01', 'Write the project charter', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T01.02', 'Agree on success criteria', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T01');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T02', 'Plan the work', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T02.01', 'Break the work into tasks', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T02.02', 'Estimate durations', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T02.03', 'Set milestones', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T02');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T03', 'Execute and track', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T03.01', 'Weekly status review', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T03.02', 'Update the risk list', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T03');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T04', 'Close the project', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, '');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T04.01', 'Hand over results', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T04');
insert into aiitems (uid, name, type, aiprojects_uid, priority, flagged, task_type, deleted_flag, progresspercent, protectionlevel, super_uid)
  values ('TEMPLATE EN PROJECT PLAN T04.02', 'Hold a lessons-learned session', '', 'TEMPLATE EN PROJECT PLAN', 1, 0, 0, 0, 0, 0, 'TEMPLATE EN PROJECT PLAN T04');
