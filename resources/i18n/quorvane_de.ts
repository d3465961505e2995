<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Notizeditor</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Nächste Überprüfung festlegen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>By Days</source>
        <translation>Nach Tagen</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Nach Wochen</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Nach Monaten</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 Tag - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 Tage - %2</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 Woche - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 Wochen - %2</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 Monat - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 Monate - %2</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Aufgabentyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Anhänge speichern...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>12 AM</source>
        <translation>00 Uhr</translation>
    </message>
    <message>
        <source>01 AM</source>
        <translation>01 Uhr</translation>
    </message>
    <message>
        <source>02 AM</source>
        <translation>02 Uhr</translation>
    </message>
    <message>
        <source>03 AM</source>
        <translation>03 Uhr</translation>
    </message>
    <message>
        <source>04 AM</source>
        <translation>04 Uhr</translation>
    </message>
    <message>
        <source>05 AM</source>
        <translation>05 Uhr</translation>
    </message>
    <message>
        <source>06 AM</source>
        <translation>06 Uhr</translation>
    </message>
    <message>
        <source>07 AM</source>
        <translation>07 Uhr</translation>
    </message>
    <message>
        <source>08 AM</source>
        <translation>08 Uhr</translation>
    </message>
    <message>
        <source>09 AM</source>
        <translation>09 Uhr</translation>
    </message>
    <message>
        <source>10 AM</source>
        <translation>10 Uhr</translation>
    </message>
    <message>
        <source>11 AM</source>
        <translation>11 Uhr</translation>
    </message>
    <message>
        <source>12 PM</source>
        <translation>12 Uhr</translation>
    </message>
    <message>
        <source>01 PM</source>
        <translation>13 Uhr</translation>
    </message>
    <message>
        <source>02 PM</source>
        <translation>14 Uhr</translation>
    </message>
    <message>
        <source>03 PM</source>
        <translation>15 Uhr</translation>
    </message>
    <message>
        <source>04 PM</source>
        <translation>16 Uhr</translation>
    </message>
    <message>
        <source>05 PM</source>
        <translation>17 Uhr</translation>
    </message>
    <message>
        <source>06 PM</source>
        <translation>18 Uhr</translation>
    </message>
    <message>
        <source>07 PM</source>
        <translation>19 Uhr</translation>
    </message>
    <message>
        <source>08 PM</source>
        <translation>20 Uhr</translation>
    </message>
    <message>
        <source>09 PM</source>
        <translation>21 Uhr</translation>
    </message>
    <message>
        <source>10 PM</source>
        <translation>22 Uhr</translation>
    </message>
    <message>
        <source>11 PM</source>
        <translation>23 Uhr</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 Stunden</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Nicht begonnen</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Begonnen</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - In Arbeit</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - In Arbeit</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - In Arbeit</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - In Arbeit</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - Zur Hälfte erledigt</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - In Arbeit</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - In Arbeit</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - In Arbeit</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Fast fertig</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Abschluss</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Erledigt</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle Einträge endgültig aus dem Papierkorb löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Alle erledigten Einträge in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle erledigten Einträge in den Papierkorb verschieben? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Ihre Aufgaben für die Dauer </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Ihre markierten Aufgaben</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Ihre Aufgaben mit hoher Priorität</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Ihre wiederkehrenden Aufgaben</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Alle Ihre offenen Aufgaben</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Ihr Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Ihre Aufgaben im Eingang</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>List generated by Zanderwick</source>
        <translation>Liste erstellt mit Zanderwick</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Erhältlich unter </translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>The task view could not be pictured.</source>
        <translation>Von der Aufgabenansicht konnte kein Bild erstellt werden.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>Das Bild konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>The tasks could not be stored.</source>
        <translation>Die Aufgaben konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Bericht gespeichert</translation>
    </message>
    <message>
        <source>No program is set up to open the report. It is saved as %1.</source>
        <translation>Kein Programm ist zum Öffnen des Berichts eingerichtet. Er ist als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Bild gespeichert</translation>
    </message>
    <message>
        <source>No program is set up to open the picture. It is saved as %1.</source>
        <translation>Kein Programm ist zum Öffnen des Bildes eingerichtet. Es ist als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2%3&quot;): %4</source>
        <translation>Zeile %1 („%2%3“): %4</translation>
    </message>
    <message numerus="yes">
        <source>The other lines are added as tasks; %n line(s) could not be:
%1</source>
        <translation>
            <numerusform>Die anderen Zeilen sind als Aufgaben hinzugefügt; %n Zeile konnte es nicht werden:
%1</numerusform>
            <numerusform>Die anderen Zeilen sind als Aufgaben hinzugefügt; %n Zeilen konnten es nicht werden:
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Name Changed Elsewhere</source>
        <translation>Name anderswo geändert</translation>
    </message>
    <message>
        <source>This task was renamed elsewhere to &quot;%1&quot; while you were renaming it here. Replace that name with the one you typed, or keep the name as it is stored now (what you typed here is then dropped)?</source>
        <translation>Diese Aufgabe wurde anderswo in „%1“ umbenannt, während Sie sie hier umbenannt haben. Soll dieser Name durch Ihren eingegebenen ersetzt werden, oder soll der gespeicherte Name bleiben (was Sie hier eingegeben haben, wird dann verworfen)?</translation>
    </message>
    <message>
        <source>Keep Stored Name</source>
        <translation>Gespeicherten Namen behalten</translation>
    </message>
    <message>
        <source>Replace It</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Fotomediathek</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation type="vanished">Die Aufgabe, die Sie erledigen möchten, hat noch offene Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Alle erledigen“, um alle offenen Unteraufgaben automatisch als erledigt zu markieren. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation type="vanished">Es sind mehrere Einträge zum Löschen ausgewählt.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Alle löschen“, um alle ausgewählten Aufgaben und offenen Unteraufgaben automatisch zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation type="vanished">Die Aufgabe, die Sie löschen möchten, hat noch nicht gelöschte Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Alle löschen“, um alle offenen Unteraufgaben automatisch zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Kommentar leeren</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Möchten Sie das Kommentarfeld dieser Aufgabe wirklich leeren? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>L%1: %2</source>
        <translation>S%1: %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Projekt aus mitgelieferter Vorlage konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Die Vorlage konnte nicht geöffnet werden. Bitte prüfen Sie Ihre Installation oder wählen Sie eine andere Vorlage.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Projekt aus Vorlage konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Die gewählte Datei scheint keine gültige Vorlage zu sein. Bitte prüfen Sie Ihre Auswahl.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Dieses Projekt enthält Unterprojekte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Einträge und Unterprojekte. Alle Einträge dieses Projekts und alle Unterprojekte werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Einträge. Alle Einträge dieses Projekts werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Möchten Sie das ausgewählte Projekt wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Dieser Schritt kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Dieser Kontext enthält Unterkontexte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugeordnet und hat Unterkontexte. Die Zuordnungen werden entfernt und die Unterkontexte gelöscht. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Einträgen zugeordnet. Die Zuordnungen werden ebenfalls entfernt. Die Einträge bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Kontext löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Möchten Sie den ausgewählten Kontext wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Geben Sie den Namen Ihrer neuen Projektvorlage ein.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Speichern als Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Das ausgewählte Projekt konnte nicht als Vorlage gespeichert werden. Bitte prüfen Sie Ihre Auswahl. </translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Unterprojekt hinzufügen</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>This time does not exist</source>
        <translation>Diese Uhrzeit gibt es nicht</translation>
    </message>
    <message>
        <source>The clocks are put forward on that day, so %1 is left out. Choose another time.</source>
        <translation>An diesem Tag werden die Uhren vorgestellt, daher entfällt %1. Wählen Sie eine andere Uhrzeit.</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this project? This action cannot be undone.</source>
        <translation>Möchten Sie das Kommentarfeld dieses Projekts wirklich leeren? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this context? This action cannot be undone.</source>
        <translation>Möchten Sie das Kommentarfeld dieses Kontexts wirklich leeren? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>LibrarySideBar</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Das Passwort passt zu keiner Berechtigungsstufe. Bitte überprüfen Sie es.</translation>
    </message>
</context>
<context>
    <name>BarListPickers</name>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Most recent Entries</source>
        <translation>Neueste Einträge</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Als Nächstes fällig</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Intelligente Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Alle überfälligen auf heute verschieben...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Alle erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Papierkorb leeren...</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Outlook-Aufgaben importieren...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)</source>
        <translation>MindMap importieren (.mm)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)</source>
        <translation>MindMap importieren (.mmap)</translation>
    </message>
</context>
<context>
    <name>ContainerOverlays</name>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_de.html</translation>
    </message>
</context>
<context>
    <name>PanelLooks</name>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
</context>
<context>
    <name>ScopeBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>RatingOffer</name>
    <message>
        <source>Rate </source>
        <translation>Bewerten: </translation>
    </message>
    <message>
        <source>Your rating and review go to the makers of this program. Add an e-mail address if you would like an answer.</source>
        <translation>Ihre Bewertung und Rezension gehen an die Hersteller dieses Programms. Geben Sie eine E-Mail-Adresse an, wenn Sie eine Antwort wünschen.</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Rezension (optional)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-Mail für eine Antwort (optional)</translation>
    </message>
</context>
<context>
    <name>TumblerLists</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsPreview</name>
    <message>
        <source>No item selected</source>
        <translation>Kein Element ausgewählt</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Registrierung erfolgreich. Bitte melden Sie sich an.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>Benutzer existiert bereits.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>Benutzer konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Fehler bei der Registrierung: </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation type="vanished">Von der Cloud abmelden</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation type="vanished">Damit endet die Cloud-Synchronisation. Die Kopien Ihrer Daten in der Cloud und auf diesem Rechner werden NICHT gelöscht, lokale Änderungen werden aber nicht mehr in die Cloud oder auf andere Geräte übertragen.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse abgerufen.</translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Fehler beim Abrufen der Aufgabe-per-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Sending the changes made here to the Cloud...</source>
        <translation>Die hier gemachten Änderungen werden an die Cloud gesendet...</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not to change it.</source>
        <translation>Dies ist ein geteiltes Projekt. Der Projekteigentümer erlaubt Ihnen, es zu lesen, aber nicht, es zu ändern.</translation>
    </message>
    <message>
        <source>This project is protected above the level you are authorized for. Authorize with the password of its level to change it.</source>
        <translation>Dieses Projekt ist über der Stufe geschützt, für die Sie berechtigt sind. Melden Sie sich mit dem Passwort seiner Stufe an, um es zu ändern.</translation>
    </message>
    <message>
        <source>This value cannot be stored.</source>
        <translation>Dieser Wert kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The change could not be stored.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Not Stored</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>AIFontSizePickerInspector</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>Kontext &amp;löschen</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Ordnertyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Projekt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>Alle erledigten in den Papierkorb &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Quick Add Window</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Leerer Aufgabentitel</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Bitte geben Sie einen Aufgabentitel ein. Schnell hinzufügen erstellt keine Aufgaben ohne Titel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Repeat Templates</source>
        <translation>Wiederholungsvorlagen</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Kürzlich erledigt</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Next Steps</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Markierte</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Wiederkehrende</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Review Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Filtered by Context</source>
        <translation>Nach Kontext gefiltert</translation>
    </message>
    <message>
        <source>Filtered by Project</source>
        <translation>Nach Projekt gefiltert</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>SSL-Link</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Mail-Link</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>iCal-Link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>a new task</source>
        <translation>eine neue Aufgabe</translation>
    </message>
    <message>
        <source>the new task &quot;%1&quot;</source>
        <translation>die neue Aufgabe „%1“</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
</context>
<context>
    <name>CloudAccountLogin</name>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Keine Antwort auf die Anmeldung. Prüfen Sie Ihre Netzwerkverbindung und die Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>Please check your email inbox and verify your login credentials.</source>
        <translation>Bitte sehen Sie in Ihrem E-Mail-Eingang nach und prüfen Sie Ihre Anmeldedaten.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte prüfen Sie Ihre Anmeldedaten.</translation>
    </message>
    <message>
        <source>Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token.</source>
        <translation>Anmeldung fehlgeschlagen: Es läuft kein Schlüsseldienst (etwa GNOME Keyring oder KWallet), der das Zugangstoken aufbewahren könnte.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Cloud-Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Was soll mit Ihren lokalen Daten geschehen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>No account was made: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token of its login.</source>
        <translation>Es wurde kein Konto angelegt: Es läuft kein Schlüsseldienst (etwa GNOME Keyring oder KWallet), der das Zugangstoken seiner Anmeldung aufbewahren könnte.</translation>
    </message>
</context>
<context>
    <name>CloudLogout</name>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation>Damit endet die Cloud-Synchronisation. Die Kopien Ihrer Daten in der Cloud und auf diesem Rechner werden NICHT gelöscht, lokale Änderungen werden aber nicht mehr in die Cloud oder auf andere Geräte übertragen.</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. Your own projects and tasks stay on this computer and in the Cloud.</source>
        <translation>Damit endet die Cloud-Synchronisation. Ihre eigenen Projekte und Aufgaben bleiben auf diesem Rechner und in der Cloud.</translation>
    </message>
    <message>
        <source>The projects other members share with you leave this computer: %1 with %2. They stay in the Cloud.</source>
        <translation>Die Projekte, die andere Mitglieder mit Ihnen teilen, werden von diesem Rechner entfernt: %1 mit %2. In der Cloud bleiben sie erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s)</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) made here have not reached the Cloud yet. Send them first, or the Cloud and your other devices never get them.</source>
        <translation>
            <numerusform>%n hier gemachte Änderung hat die Cloud noch nicht erreicht. Senden Sie sie zuerst, sonst erhalten die Cloud und Ihre anderen Geräte sie nie.</numerusform>
            <numerusform>%n hier gemachte Änderungen haben die Cloud noch nicht erreicht. Senden Sie sie zuerst, sonst erhalten die Cloud und Ihre anderen Geräte sie nie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation>Von der Cloud abmelden</translation>
    </message>
    <message>
        <source>Log Out Anyway</source>
        <translation>Trotzdem abmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send First</source>
        <translation>Zuerst senden</translation>
    </message>
    <message>
        <source>the Cloud cannot be reached</source>
        <translation>die Cloud ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the Cloud did not take them all</source>
        <translation>die Cloud hat nicht alle angenommen</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Änderungen nicht gesendet</translation>
    </message>
    <message>
        <source>The changes made here could not be sent: %1. You are still logged in, and nothing was dropped. Try again later, or log out without them.</source>
        <translation>Die hier gemachten Änderungen konnten nicht gesendet werden: %1. Sie sind weiterhin angemeldet, und nichts wurde verworfen. Versuchen Sie es später erneut, oder melden Sie sich ohne sie ab.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CloudPage</name>
    <message>
        <source>Instant Sign Up</source>
        <translation>Sofort registrieren</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot...</source>
        <translation>Vergessen...</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Direct Connect (Ignore Proxy Settings)</source>
        <translation>Direkt verbinden (Proxy-Einstellungen ignorieren)</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Sichere Verbindung</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Experte:</translation>
    </message>
    <message>
        <source>Reset Sync ID</source>
        <translation>Sync-ID zurücksetzen</translation>
    </message>
    <message>
        <source>About Zanderwick SKARNEL4</source>
        <translation>Über Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source> logged in.</source>
        <translation> angemeldet.</translation>
    </message>
    <message>
        <source>Enter Email and Password to Login or Sign Up.</source>
        <translation>E-Mail und Passwort eingeben, um sich anzumelden oder zu registrieren.</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Enter valid email address and a password with at least 6 characters.</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse und ein Passwort mit mindestens 6 Zeichen ein.</translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation type="vanished">Von der Cloud abmelden</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation type="vanished">Damit endet die Cloud-Synchronisation. Die Kopien Ihrer Daten in der Cloud und auf diesem Rechner werden NICHT gelöscht, lokale Änderungen werden aber nicht mehr in die Cloud oder auf andere Geräte übertragen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>Benutzer existiert bereits.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>Benutzer konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Fehler bei der Registrierung: </translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/skarnel4/</source>
        <translation>https://www.zanderwick.example/de/skarnel4/</translation>
    </message>
    <message>
        <source>Sending the changes made here to the Cloud...</source>
        <translation>Die hier gemachten Änderungen werden an die Cloud gesendet...</translation>
    </message>
</context>
<context>
    <name>ContextFieldValues</name>
    <message numerus="yes">
        <source>At most %n characters fit here.</source>
        <translation>
            <numerusform>Hier passt höchstens %n Zeichen hinein.</numerusform>
            <numerusform>Hier passen höchstens %n Zeichen hinein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter a latitude between -90 and 90, such as 48.13.</source>
        <translation>Geben Sie einen Breitengrad zwischen -90 und 90 ein, etwa 48.13.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180 and 180, such as 11.58.</source>
        <translation>Geben Sie einen Längengrad zwischen -180 und 180 ein, etwa 11.58.</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Not Accessible</source>
        <translation>Datenbank nicht erreichbar</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.
If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Auf Ihre zuvor gewählte Datenbankdatei kann nicht zugegriffen werden. Bitte wählen Sie den Speicherort der Datei (falls Sie sie verschoben haben) oder erstellen Sie eine neue Datenbankdatei.
Falls diese Meldung nach einem Update erscheint, prüfen Sie, ob Sie die richtige Edition installiert haben.</translation>
    </message>
    <message>
        <source>Database From a Newer Version</source>
        <translation>Datenbank einer neueren Version</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; was made by a newer version of this program, which this version cannot read safely. It has been left exactly as it was.
Please install the newer version, or select another database file or create a new one.</source>
        <translation>Die Datenbank „%1“ wurde von einer neueren Version dieses Programms erstellt, die diese Version nicht sicher lesen kann. Sie wurde genau so belassen, wie sie war.
Bitte installieren Sie die neuere Version, oder wählen Sie eine andere Datenbankdatei aus oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Database Is Read-Only</source>
        <translation>Datenbank ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; can be read but not changed, so none of your changes could be saved. The file or its folder may be read-only, or you may lack the right to change it. It has been left exactly as it was.
Please allow changes to it and select it again, or select another database file or create a new one.</source>
        <translation>Die Datenbank „%1“ kann gelesen, aber nicht geändert werden, daher könnten Ihre Änderungen nicht gespeichert werden. Die Datei oder ihr Ordner ist möglicherweise schreibgeschützt, oder Ihnen fehlt das Recht, sie zu ändern. Sie wurde genau so belassen, wie sie war.
Bitte erlauben Sie Änderungen daran und wählen Sie sie erneut aus, oder wählen Sie eine andere Datenbankdatei aus oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Database Is Incomplete</source>
        <translation>Datenbank ist unvollständig</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; lacks parts that this program needs (%2), so none of your changes could be saved. It has been left exactly as it was.
Please select a backup or another database file, or create a new one.</source>
        <translation>Der Datenbank „%1“ fehlen Teile, die dieses Programm benötigt (%2), daher könnten Ihre Änderungen nicht gespeichert werden. Sie wurde genau so belassen, wie sie war.
Bitte wählen Sie eine Sicherung oder eine andere Datenbankdatei aus, oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Erstellen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchronisierung der Anwendung zurückgesetzt</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Zurücksetzen der Synchronisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>Der Synchronisierungsstatus Ihrer Anwendung wurde erfolgreich zurückgesetzt. Bitte beachten Sie, dass bei der nächsten Synchronisierung mit dieser Anwendung alle Daten erneut in die Cloud übertragen werden.</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Beim Zurücksetzen der Cloud-Synchronisierungsdaten Ihrer Anwendung ist ein Fehler aufgetreten. Bitte überprüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Database Version Not Known</source>
        <translation>Datenbankversion unbekannt</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; gives its version as &quot;%2&quot;, which is no version of this program. It has been left exactly as it was.
Please select another database file or create a new one.</source>
        <translation>Die Datenbank „%1“ gibt ihre Version als „%2“ an, was keine Version dieses Programms ist. Sie wurde genau so belassen, wie sie war.
Bitte wählen Sie eine andere Datenbankdatei aus oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Database In Use</source>
        <translation>Datenbank wird verwendet</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is in use by another program, which keeps it locked: it can be neither read nor changed now. Nothing has been changed.
Please wait until the other program is done with it, or close that program, and choose &quot;Retry&quot;; or select another database file.</source>
        <translation>Die Datenbank „%1“ wird von einem anderen Programm verwendet, das sie gesperrt hält: Sie kann jetzt weder gelesen noch geändert werden. Es wurde nichts geändert.
Bitte warten Sie, bis das andere Programm damit fertig ist, oder schließen Sie dieses Programm, und wählen Sie „Erneut versuchen“; oder wählen Sie eine andere Datenbankdatei aus.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Database Is Damaged</source>
        <translation>Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is damaged: parts of it cannot be read. It has been left exactly as it was, so that its data can still be rescued.
Please select a backup or another database file, or create a new one.</source>
        <translation>Die Datenbank „%1“ ist beschädigt: Teile davon können nicht gelesen werden. Sie wurde genau so belassen, wie sie war, damit ihre Daten noch gerettet werden können.
Bitte wählen Sie eine Sicherung oder eine andere Datenbankdatei aus, oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Database of Another Program</source>
        <translation>Datenbank eines anderen Programms</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; holds tables of another program and none of this program&apos;s. Nothing has been changed.
Choose &quot;Add Tables&quot; to keep your tasks in it beside the other program&apos;s data, or select another database file.</source>
        <translation>Die Datenbank „%1“ enthält Tabellen eines anderen Programms und keine dieses Programms. Es wurde nichts geändert.
Wählen Sie „Tabellen hinzufügen“, um Ihre Aufgaben darin neben den Daten des anderen Programms zu führen, oder wählen Sie eine andere Datenbankdatei aus.</translation>
    </message>
    <message>
        <source>Add Tables</source>
        <translation>Tabellen hinzufügen</translation>
    </message>
    <message>
        <source>Database Driver Missing</source>
        <translation>Datenbanktreiber fehlt</translation>
    </message>
    <message>
        <source>The database chosen in the preferences needs a database driver of Qt that is not installed, so it cannot be opened. Nothing has been changed.
Please install the package &quot;%1&quot; (for example with &quot;sudo apt install %1&quot;) and start the program again; or select a database file or create a new one.</source>
        <translation>Die in den Einstellungen gewählte Datenbank braucht einen Datenbanktreiber von Qt, der nicht installiert ist, und kann daher nicht geöffnet werden. Es wurde nichts geändert.
Bitte installieren Sie das Paket &quot;%1&quot; (zum Beispiel mit &quot;sudo apt install %1&quot;) und starten Sie das Programm neu, oder wählen Sie eine Datenbankdatei oder erstellen Sie eine neue.</translation>
    </message>
    <message>
        <source>Not a Database</source>
        <translation>Keine Datenbank</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database that this program can read: it holds other data, or it is damaged. It has been left exactly as it was.
Please select your database file or a backup, or create a new database file.</source>
        <translation>Die Datei &quot;%1&quot; ist keine Datenbank, die dieses Programm lesen kann: Sie enthält andere Daten oder ist beschädigt. Sie wurde genau so belassen, wie sie war.
Bitte wählen Sie Ihre Datenbankdatei oder eine Sicherung aus, oder erstellen Sie eine neue Datenbankdatei.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>The disk that holds the database &quot;%1&quot; is full: there is no room for what opening it has to write. Nothing has been changed.
Please free some space on the disk and choose &quot;Retry&quot;, or select a database file on another disk.</source>
        <translation>Der Datenträger mit der Datenbank &quot;%1&quot; ist voll: Es ist kein Platz für das, was beim Öffnen geschrieben werden muss. Es wurde nichts geändert.
Bitte schaffen Sie Platz auf dem Datenträger und wählen Sie &quot;Erneut versuchen&quot;, oder wählen Sie eine Datenbankdatei auf einem anderen Datenträger.</translation>
    </message>
    <message>
        <source>Database Open in Another Quorvane</source>
        <translation>Datenbank in einem anderen Quorvane geöffnet</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is open in another Quorvane program (process %2 on %3). Two programs writing one database would undo each other&apos;s changes, so this one leaves it alone. Nothing has been changed.
Please close the other program and choose &quot;Retry&quot;, or select another database file.</source>
        <translation>Die Datenbank „%1“ ist in einem anderen Quorvane-Programm geöffnet (Prozess %2 auf %3). Zwei Programme, die in dieselbe Datenbank schreiben, würden die Änderungen des jeweils anderen rückgängig machen; daher lässt dieses Programm sie unberührt. Es wurde nichts geändert.
Bitte schließen Sie das andere Programm und wählen Sie „Erneut versuchen“, oder wählen Sie eine andere Datenbankdatei.</translation>
    </message>
    <message>
        <source>Database Server Not Reachable</source>
        <translation>Datenbankserver nicht erreichbar</translation>
    </message>
    <message>
        <source>No database server answers at &quot;%1&quot;: it may be stopped, or the address or port in the preferences may be wrong. Nothing has been changed.</source>
        <translation>Unter „%1“ antwortet kein Datenbankserver: Er ist vielleicht angehalten, oder die Adresse oder der Port in den Einstellungen ist falsch. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Database Not Found on the Server</source>
        <translation>Datenbank auf dem Server nicht gefunden</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has no database named &quot;%2&quot;. Nothing has been changed.</source>
        <translation>Der Server „%1“ hat keine Datenbank namens „%2“. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Login Refused by the Server</source>
        <translation>Anmeldung vom Server abgelehnt</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; refused the login of the user &quot;%2&quot;: the user name or the password in the preferences is wrong. Nothing has been changed.</source>
        <translation>Der Server „%1“ hat die Anmeldung des Benutzers „%2“ abgelehnt: Der Benutzername oder das Passwort in den Einstellungen ist falsch. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>No Rights on the Database</source>
        <translation>Keine Rechte an der Datenbank</translation>
    </message>
    <message>
        <source>The user &quot;%1&quot; may not read or change the database &quot;%2&quot; on the server &quot;%3&quot;. Nothing has been changed.</source>
        <translation>Der Benutzer „%1“ darf die Datenbank „%2“ auf dem Server „%3“ weder lesen noch ändern. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Der Server meldete: %1</translation>
    </message>
    <message>
        <source>Folder Not Writable</source>
        <translation>Ordner nicht beschreibbar</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written, so the database &quot;%2&quot; cannot be made there: your home folder, or a folder in it, may be read-only, or you may lack the right to write to it. Nothing has been changed.
Please allow writing there and choose &quot;Retry&quot;, or create a database file in another folder.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden, daher kann die Datenbank „%2“ dort nicht angelegt werden: Ihr persönlicher Ordner oder ein Ordner darin ist vielleicht schreibgeschützt, oder Ihnen fehlt das Recht, dort zu schreiben. Nichts wurde geändert.
Bitte erlauben Sie das Schreiben dort und wählen Sie „Erneut versuchen“, oder legen Sie eine Datenbankdatei in einem anderen Ordner an.</translation>
    </message>
    <message>
        <source>Database File Is Empty</source>
        <translation>Datenbankdatei ist leer</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no data: no tasks and none of this program&apos;s tables. It has been left exactly as it was.
If your tasks should be in it, select your database file or a backup; or choose &quot;Make It a Database&quot; to start a new, empty database in this file.</source>
        <translation>Die Datei „%1“ enthält keine Daten: keine Aufgaben und keine Tabellen dieses Programms. Sie wurde genau so belassen, wie sie war.
Wenn Ihre Aufgaben darin sein sollten, wählen Sie Ihre Datenbankdatei oder eine Sicherung; oder wählen Sie „Zur Datenbank machen“, um in dieser Datei eine neue, leere Datenbank zu beginnen.</translation>
    </message>
    <message>
        <source>Make It a Database</source>
        <translation>Zur Datenbank machen</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>Default View Options for Library</source>
        <translation>Standardansicht der Bibliothek</translation>
    </message>
    <message>
        <source>Show with Runstatus:</source>
        <translation>Mit Status anzeigen:</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Display Date:</source>
        <translation>Angezeigtes Datum:</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Nächste Wiedervorlage</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Note Preview:</source>
        <translation>Notizvorschau:</translation>
    </message>
    <message>
        <source>1 Line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 Zeilen</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 Zeilen</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 Zeilen</translation>
    </message>
    <message>
        <source>In-Place Subfolders:</source>
        <translation>Unterordner an Ort und Stelle:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>In-Place Completed:</source>
        <translation>Erledigte an Ort und Stelle:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Sort Order:</source>
        <translation>Sortierung:</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Most Recent Entries</source>
        <translation>Neueste Einträge</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Als Nächstes fällig</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Default Editor:</source>
        <translation>Standard-Editor:</translation>
    </message>
    <message>
        <source>In Line Editor</source>
        <translation>In der Liste</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Default View Options for Task List</source>
        <translation>Standardansicht der Aufgabenliste</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Verhalten des Aufgabeninspektors</translation>
    </message>
    <message>
        <source>Picker:</source>
        <translation>Auswahl:</translation>
    </message>
    <message>
        <source>Inplace</source>
        <translation>An Ort und Stelle</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Popover</translation>
    </message>
</context>
<context>
    <name>EditionController</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Not logged in: nothing to resync.</source>
        <translation>Nicht angemeldet: nichts neu zu synchronisieren.</translation>
    </message>
    <message>
        <source>The resync could not be stored.</source>
        <translation>Die Neusynchronisierung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The next sync reads the whole account again.</source>
        <translation>Die nächste Synchronisierung liest das ganze Konto neu ein.</translation>
    </message>
    <message>
        <source>Replace failed</source>
        <translation>Ersetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The local data could not be emptied; it stays as it was.</source>
        <translation>Die lokalen Daten konnten nicht geleert werden; sie bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; has no attachments.</source>
        <translation>Die Aufgabe „%1“ hat keine Anhänge.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Set Next Review...</source>
        <translation>Nächste Überprüfung festlegen...</translation>
    </message>
    <message>
        <source>Move to Project...</source>
        <translation>In Projekt verschieben...</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Notizeditor</translation>
    </message>
    <message>
        <source>Attachments...</source>
        <translation>Anhänge...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>GenericPage</name>
    <message>
        <source>Icon Badge</source>
        <translation>Symbol-Badge</translation>
    </message>
    <message>
        <source>Icon Badge:</source>
        <translation>Symbol-Badge:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Next Review Today</source>
        <translation>Wiedervorlage heute</translation>
    </message>
    <message>
        <source>Next Review Overdue</source>
        <translation>Wiedervorlage überfällig</translation>
    </message>
    <message>
        <source>Items in Inbox</source>
        <translation>Einträge im Eingang</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <source>Quick Add Hotkey:</source>
        <translation>Tastenkürzel für Schnell hinzufügen:</translation>
    </message>
    <message>
        <source>Enable Global Shortcut</source>
        <translation>Globales Tastenkürzel aktivieren</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>STRG</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Windows Key</source>
        <translation>Windows-Taste</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>UMSCHALT</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Display Notification for:</source>
        <translation>Benachrichtigung anzeigen für:</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Nächste Wiedervorlage</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Show on screen for:</source>
        <translation>Anzeigedauer:</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 Min.</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>30 secs</source>
        <translation>30 Sek.</translation>
    </message>
    <message>
        <source>10 secs</source>
        <translation>10 Sek.</translation>
    </message>
    <message>
        <source>5 secs</source>
        <translation>5 Sek.</translation>
    </message>
    <message>
        <source>Drop Window</source>
        <translation>Ablagefenster</translation>
    </message>
    <message>
        <source>Show Drop Window:</source>
        <translation>Ablagefenster anzeigen:</translation>
    </message>
    <message>
        <source>Show Left</source>
        <translation>Links anzeigen</translation>
    </message>
    <message>
        <source>Show Right</source>
        <translation>Rechts anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show</source>
        <translation>Nicht anzeigen</translation>
    </message>
    <message>
        <source>+1 hour</source>
        <translation>+1 Stunde</translation>
    </message>
    <message>
        <source>+2 hours</source>
        <translation>+2 Stunden</translation>
    </message>
    <message>
        <source>+3 hours</source>
        <translation>+3 Stunden</translation>
    </message>
    <message>
        <source>+4 hours</source>
        <translation>+4 Stunden</translation>
    </message>
    <message>
        <source>Time for Review Today:</source>
        <translation>Uhrzeit für Wiedervorlage heute:</translation>
    </message>
    <message>
        <source>Immediately</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Time for Review Tomorrow:</source>
        <translation>Uhrzeit für Wiedervorlage morgen:</translation>
    </message>
    <message>
        <source>Time of drop</source>
        <translation>Zeitpunkt der Ablage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Restart for changes to take effect</source>
        <translation>Neustart erforderlich, damit die Änderung wirkt</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthSession</name>
    <message>
        <source>Google&apos;s sign-in could not be kept for the next time: the system&apos;s secret service did not take it.</source>
        <translation>Die Anmeldung bei Google konnte nicht für das nächste Mal aufbewahrt werden: Der Schlüsseldienst des Systems hat sie nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>The answer that reached this program did not come from this sign-in.</source>
        <translation>Die Antwort, die dieses Programm erreicht hat, stammt nicht von dieser Anmeldung.</translation>
    </message>
    <message>
        <source>Google sent no authorization code.</source>
        <translation>Google hat keinen Autorisierungscode gesendet.</translation>
    </message>
    <message>
        <source>Google did not grant access to your tasks (%1).</source>
        <translation>Google hat den Zugriff auf Ihre Aufgaben nicht gewährt (%1).</translation>
    </message>
    <message>
        <source>The Google Tasks import was cancelled.</source>
        <translation>Der Google Tasks-Import wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The sign-in at Google took too long.</source>
        <translation>Die Anmeldung bei Google hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>The program could not wait for Google&apos;s answer (%1).</source>
        <translation>Das Programm konnte nicht auf die Antwort von Google warten (%1).</translation>
    </message>
</context>
<context>
    <name>HandedOverLinks</name>
    <message>
        <source>The link does not add a task, and Quorvane has nothing else to do with it.</source>
        <translation>Der Link fügt keine Aufgabe hinzu, und Quorvane kann nichts anderes damit anfangen.</translation>
    </message>
    <message>
        <source>The task was not added: %1</source>
        <translation>Die Aufgabe wurde nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Quorvane is still starting and could not keep the link for later (%1). Nothing was added.</source>
        <translation>Quorvane startet noch und konnte den Link nicht für später aufbewahren (%1). Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was not added: the Inbox does not take new tasks now, or the database refused it.</source>
        <translation>Die Aufgabe „%1“ wurde nicht hinzugefügt: Der Eingang nimmt gerade keine neuen Aufgaben an, oder die Datenbank hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was added but is not saved yet: the database does not take changes at the moment. Quorvane saves it as soon as the database takes changes again; if Quorvane is ended before then, the task is lost.</source>
        <translation>Die Aufgabe „%1“ wurde hinzugefügt, ist aber noch nicht gespeichert: Die Datenbank nimmt im Moment keine Änderungen an. Quorvane speichert sie, sobald die Datenbank wieder Änderungen annimmt; wird Quorvane vorher beendet, geht die Aufgabe verloren.</translation>
    </message>
</context>
<context>
    <name>ItemName</name>
    <message>
        <source>The name is empty or shows no visible character.</source>
        <translation>Der Name ist leer oder enthält kein sichtbares Zeichen.</translation>
    </message>
    <message>
        <source>The name has %1 characters; a name may have at most %2.</source>
        <translation>Der Name hat %1 Zeichen; ein Name darf höchstens %2 Zeichen haben.</translation>
    </message>
</context>
<context>
    <name>LinkGate</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Open this link?</source>
        <translation>Diesen Link öffnen?</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d.</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation>MMMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>yyyy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>mdy</source>
        <translation>dmy</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Datenbank nicht gewechselt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Dateien (*.*)</translation>
    </message>
    <message>
        <source>Attachment not added</source>
        <translation>Anhang nicht hinzugefügt</translation>
    </message>
    <message>
        <source>The file could not be read. Please check that it exists and is not empty.</source>
        <translation>Die Datei konnte nicht gelesen werden. Bitte prüfen Sie, ob sie existiert und nicht leer ist.</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Anhänge speichern unter</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Anhänge speichern</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Anhänge gespeichert</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Fehler beim Speichern der Anhänge</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Ihre Anhänge wurden erfolgreich gespeichert unter </translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Beim Speichern der Anhänge ist ein Fehler aufgetreten. Bitte prüfen Sie die Schreibrechte und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/update/</source>
        <translation type="vanished">https://www.zanderwick.example/quorvane/update/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/manual/</source>
        <translation>https://www.zanderwick.example/quorvane/manual/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/support/</source>
        <translation>https://www.zanderwick.example/support/</translation>
    </message>
    <message>
        <source>Quorvane for Windows Support Request</source>
        <translation>Supportanfrage zu Quorvane für Windows</translation>
    </message>
    <message>
        <source>support@zanderwick.example</source>
        <translation>support@zanderwick.example</translation>
    </message>
    <message>
        <source>Hi Quorvane Support Team,

I have some questions/comments about Quorvane:

</source>
        <translation>Hallo Quorvane-Supportteam,

ich habe einige Fragen/Anmerkungen zu Quorvane:

</translation>
    </message>
    <message>
        <source>Try Zanderwick to manage your tasks!</source>
        <translation>Probier Zanderwick für deine Aufgaben aus!</translation>
    </message>
    <message>
        <source>
I&apos;m managing my tasks with Zanderwick now. Try it - Zanderwick is easy to use and really helps you to manage your stuff! 

And it&apos;s available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Ich verwalte meine Aufgaben jetzt mit Zanderwick. Probier es aus – Zanderwick ist einfach zu bedienen und hilft dir wirklich, alles im Griff zu behalten! 

Und es gibt es für iPhone, iPad, Windows und Mac!


Erhältlich unter </translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/</source>
        <translation>https://www.zanderwick.example/quorvane/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/rate/</source>
        <translation>https://www.zanderwick.example/quorvane/rate/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/ios/</source>
        <translation>https://www.zanderwick.example/quorvane/ios/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/mac/</source>
        <translation>https://www.zanderwick.example/quorvane/mac/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/windows/</source>
        <translation>https://www.zanderwick.example/quorvane/windows/</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/cloud/</source>
        <translation>https://www.zanderwick.example/cloud/</translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation>EINGEFÜGT: </translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Aufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation type="vanished">Bitte wählen Sie die oberste Aufgabe aus, die in ein Projekt umgewandelt werden soll.&lt;br/&gt;&lt;br/&gt;Alle Unteraufgaben werden automatisch in das neue Projekt verschoben.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Aufgabe mit Unteraufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Aufgabe in Projekt umwandeln</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>Die ausgewählte Aufgabe wird in ein neues Projekt umgewandelt, und alle Unteraufgaben (auch erledigte und gelöschte) werden in das neue Projekt verschoben. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>Die ausgewählte Aufgabe wird in ein neues Projekt umgewandelt. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Alle überfälligen Einträge auf heute verschieben</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Möchten Sie die nächste Überprüfung aller überfälligen Einträge wirklich auf heute verlegen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Auf heute verschieben</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Informationen über Quorvane anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Change the preferences</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Open a new window</source>
        <translation>Ein neues Fenster öffnen</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>&amp;Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Ein neues Projekt erstellen</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Projekt aus &amp;Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>&amp;Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Einen neuen Kontext erstellen</translation>
    </message>
    <message>
        <source>Import from File...</source>
        <translation>Aus Datei importieren...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Aufgaben und Projekte aus anderen Anwendungen importieren</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Aus OS X-Erinnerungen importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from OSX Reminders</source>
        <translation>Aufgaben aus OS X-Erinnerungen importieren</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Aufgaben aus Outlook importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook</source>
        <translation>Aufgaben aus Outlook importieren</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Aus Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Aufgaben aus Google Tasks importieren</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>MindMap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>MindMap im .mm-Format importieren (FreeMind und andere)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>MindMap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>MindMap im .mmap-Format importieren (MindManager und andere)</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Set up the printed page</source>
        <translation>Die gedruckte Seite einrichten</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the current list</source>
        <translation>Die aktuelle Liste drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit Quorvane</source>
        <translation>Quorvane beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Letzte Aktion wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Die Auswahl ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Die Auswahl kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste from the Pasteboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Als Aufgabe ein&amp;fügen</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Eine neue Aufgabe mit dem Inhalt der Zwischenablage erstellen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Duplicate the selected task</source>
        <translation>Die ausgewählte Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select all tasks</source>
        <translation>Alle Aufgaben auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Deselect all tasks</source>
        <translation>Auswahl aller Aufgaben aufheben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Add an attachment to the selected task</source>
        <translation>Der ausgewählten Aufgabe einen Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Die ausgewählte Aufgabe in ein neues Projekt umwandeln und die Unteraufgaben verschieben</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Das Suchfeld aktivieren, um Einträge zu finden</translation>
    </message>
    <message>
        <source>Show Library</source>
        <translation>Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide the Library Dock with Focus views, Projects and Contexts</source>
        <translation>Die Bibliothek mit Fokusansichten, Projekten und Kontexten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as List</source>
        <translation>Eingang und Projektaktionen als Liste anzeigen</translation>
    </message>
    <message>
        <source>Task List with Preview</source>
        <translation>Aufgabenliste mit Vorschau</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as List with preview</source>
        <translation>Eingang und Projektaktionen als Liste mit Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Task Map</source>
        <translation>Aufgabenkarte</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Map</source>
        <translation>Eingang und Projektaktionen als Karte anzeigen</translation>
    </message>
    <message>
        <source>Task Map with Preview</source>
        <translation>Aufgabenkarte mit Vorschau</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Map with preview</source>
        <translation>Eingang und Projektaktionen als Karte mit Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Task WBS</source>
        <translation>Aufgaben-PSP</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Work Breakdown Structure</source>
        <translation>Eingang und Projektaktionen als Projektstrukturplan anzeigen</translation>
    </message>
    <message>
        <source>Task WBS with Preview</source>
        <translation>Aufgaben-PSP mit Vorschau</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Work Breakdown Structure with notes, dates, progress and duration preview</source>
        <translation>Eingang und Projektaktionen als Projektstrukturplan mit Vorschau von Notizen, Terminen, Fortschritt und Dauer anzeigen</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide the Calendar Dock with Events from the system Calendar</source>
        <translation>Den Kalender mit Terminen aus dem Systemkalender ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Pausierte anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Pausierte Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Abgebrochene anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide cancelled Projects in the Library</source>
        <translation>Abgebrochene Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Erledigte anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Erledigte Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sort Project Library by Name</source>
        <translation>Projektbibliothek nach Name sortieren</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Sort Project Library by Priority</source>
        <translation>Projektbibliothek nach Priorität sortieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sort Project Library by Runstatus</source>
        <translation>Projektbibliothek nach Laufstatus sortieren</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Sort Project Library by Start Date</source>
        <translation>Projektbibliothek nach Startdatum sortieren</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Sort Project Library by Due Date</source>
        <translation>Projektbibliothek nach Fälligkeitsdatum sortieren</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Sort Project Library manually</source>
        <translation>Projektbibliothek manuell sortieren</translation>
    </message>
    <message>
        <source>Sort Context Library by Name</source>
        <translation>Kontextbibliothek nach Name sortieren</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Sort Context Library by Contact</source>
        <translation>Kontextbibliothek nach Kontakt sortieren</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Sort Context Library by Location</source>
        <translation>Kontextbibliothek nach Ort sortieren</translation>
    </message>
    <message>
        <source>Sort Context Library manually</source>
        <translation>Kontextbibliothek manuell sortieren</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>Show Inbox in Quorvane window</source>
        <translation>Eingang im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Nächste Schritte überprüfen</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Quorvane window</source>
        <translation>„Nächste Schritte überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Show Project Dashboard in Quorvane window</source>
        <translation>Projekt-Dashboard im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Nächste Schritte für &amp;heute überprüfen</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Quorvane window</source>
        <translation>Heute in der Ansicht „Nächste Schritte überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Nach &amp;Dauer überprüfen</translation>
    </message>
    <message>
        <source>Show Review by Duration in Quorvane window</source>
        <translation>„Nach Dauer überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>&amp;Markierte überprüfen</translation>
    </message>
    <message>
        <source>Show Review Flagged in Quorvane window</source>
        <translation>„Markierte überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Alles überprüfen</translation>
    </message>
    <message>
        <source>Show Review Everything in Quorvane window</source>
        <translation>„Alles überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Nach &amp;Priorität überprüfen</translation>
    </message>
    <message>
        <source>Show Review by Priority in Quorvane window</source>
        <translation>„Nach Priorität überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>&amp;Wiederkehrende überprüfen</translation>
    </message>
    <message>
        <source>Show Review Repeating in Quorvane window</source>
        <translation>„Wiederkehrende überprüfen“ im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projekte</translation>
    </message>
    <message>
        <source>Show Projects in Quorvane window</source>
        <translation>Projekte im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Kontexte</translation>
    </message>
    <message>
        <source>Show Contexts in Quorvane window</source>
        <translation>Kontexte im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Show Completed in Quorvane window</source>
        <translation>Erledigte im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Papier&amp;korb</translation>
    </message>
    <message>
        <source>Show Trash in Quorvane window</source>
        <translation>Papierkorb im Quorvane-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>&amp;AID-Filter aus</translation>
    </message>
    <message>
        <source>Turn off AID Filter in current list</source>
        <translation>AID-Filter in der aktuellen Liste ausschalten</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>&amp;Intelligenter Aktionsfilter</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions with start date in the past</source>
        <translation>Nur als Aktion markierte Aufgaben mit Startdatum in der Vergangenheit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>Nur A&amp;ktionen</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions in current list</source>
        <translation>Nur als Aktion markierte Aufgaben in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>Nur &amp;Informationen</translation>
    </message>
    <message>
        <source>Show only tasks marked as Information in current list</source>
        <translation>Nur als Information markierte Aufgaben in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>Nur &amp;Entscheidungen</translation>
    </message>
    <message>
        <source>Show only tasks marked as Decision in current list</source>
        <translation>Nur als Entscheidung markierte Aufgaben in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Flagged</source>
        <translation>&amp;Markiert</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Liste nach Markierung, Priorität und Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Prioritized</source>
        <translation>Nach &amp;Priorität</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Liste nach Priorität und Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Most Recent Entries</source>
        <translation>&amp;Neueste Einträge</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Neueste Einträge zuerst</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>Als Nächstes &amp;fällig</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Nach Fälligkeitsdatum absteigend ordnen</translation>
    </message>
    <message>
        <source>&amp;Alphabetically</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Alphabetisch aufsteigend ordnen (A–Z)</translation>
    </message>
    <message>
        <source>&amp;Manually</source>
        <translation>Ma&amp;nuell</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Manuell ordnen</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Toggle Display of Daily Statistics in Project Dashboard</source>
        <translation>Tagesstatistik im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Toggle Display of Weekly Statistics in Project Dashboard</source>
        <translation>Wochenstatistik im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Display of Inbox in Project Dashboard</source>
        <translation>Eingang im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>Ü&amp;berfällig</translation>
    </message>
    <message>
        <source>Toggle Display of Overdue List in Project Dashboard</source>
        <translation>Liste der überfälligen Einträge im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Toggle Display of Today List in Project Dashboard</source>
        <translation>Liste für heute im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;This Week</source>
        <translation>&amp;Diese Woche</translation>
    </message>
    <message>
        <source>Toggle Display of This Week List in Project Dashboard</source>
        <translation>Liste für diese Woche im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>Toggle Display of Flagged List in Project Dashboard</source>
        <translation>Liste der markierten Einträge im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Someday</source>
        <translation>&amp;Irgendwann</translation>
    </message>
    <message>
        <source>Toggle Display of Someday List in Project Dashboard</source>
        <translation>Irgendwann-Liste im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Alles</translation>
    </message>
    <message>
        <source>Toggle Display of Everything List in Project Dashboard</source>
        <translation>Gesamtliste im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorität</translation>
    </message>
    <message>
        <source>Toggle Display of High Priority List in Project Dashboard</source>
        <translation>Liste mit hoher Priorität im Projekt-Dashboard ein-/ausblenden</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>&amp;Alle Projekte aufklappen</translation>
    </message>
    <message>
        <source>Expand all Projects and Subprojects in the Library</source>
        <translation>Alle Projekte und Unterprojekte in der Bibliothek aufklappen</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Aktive auf&amp;klappen</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Nur aktive Projekte und Unterprojekte in der Bibliothek aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>Unterprojekte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Nur die Projekte der obersten Ebene anzeigen. Unterprojekte werden zugeklappt</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>&amp;Alle Kontexte aufklappen</translation>
    </message>
    <message>
        <source>Expand all Contexts and Subcontexts in the Library</source>
        <translation>Alle Kontexte und Unterkontexte in der Bibliothek aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>Unterkontexte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Nur die Kontexte der obersten Ebene anzeigen. Unterkontexte werden zugeklappt</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>Neu &amp;laden und sortieren</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Lädt alle Projekte, Kontexte und Einträge der aktuellen Liste neu und sortiert sie erneut</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>&amp;Erledigte anzeigen</translation>
    </message>
    <message>
        <source>Shows completed tasks in the current list</source>
        <translation>Zeigt erledigte Aufgaben in der aktuellen Liste an</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>&amp;Struktur anzeigen</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Zeigt Unteraufgaben als Struktur (eingerückt) an</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Unter&amp;projekte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Aufgaben aus Unterprojekten in die aktuelle Aufgabenliste einbeziehen</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Unter&amp;kontexte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Aufgaben aus Unterkontexten in die aktuelle Aufgabenliste einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Authorize...</source>
        <translation>&amp;Anmelden...</translation>
    </message>
    <message>
        <source>Change Authorization Level</source>
        <translation>Berechtigungsstufe ändern</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Vollbild...</translation>
    </message>
    <message>
        <source>Show the window in full screen</source>
        <translation>Das Fenster im Vollbild anzeigen</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>Ordner &amp;markieren</translation>
    </message>
    <message>
        <source>Flag/Unflag the currently selected Project</source>
        <translation>Markierung des ausgewählten Projekts setzen/entfernen</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Project</source>
        <translation>Projekttyp auf allgemeines Projekt setzen</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Set the Project Type to Folder</source>
        <translation>Projekttyp auf Ordner setzen</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Besprechung</translation>
    </message>
    <message>
        <source>Set the Project Type to Meeting</source>
        <translation>Projekttyp auf Besprechung setzen</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Set the Project Status to Green</source>
        <translation>Projektstatus auf Grün setzen</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>G&amp;elb</translation>
    </message>
    <message>
        <source>Set the Project Status to Yellow</source>
        <translation>Projektstatus auf Gelb setzen</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Set the Project Status to Red</source>
        <translation>Projektstatus auf Rot setzen</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Active</source>
        <translation>Laufstatus des Projekts auf Aktiv setzen</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>&amp;Pausiert</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to On Hold</source>
        <translation>Laufstatus des Projekts auf Pausiert setzen</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>Abge&amp;brochen</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Canceled</source>
        <translation>Laufstatus des Projekts auf Abgebrochen setzen</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Completed</source>
        <translation>Laufstatus des Projekts auf Erledigt setzen</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Export the currently selected Project as Template</source>
        <translation>Das ausgewählte Projekt als Vorlage exportieren</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>Sammlung/Kontext &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context to the currently selected Level</source>
        <translation>Fügt der ausgewählten Ebene eine neue Sammlung bzw. einen neuen Kontext hinzu</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Neue Unter-Sammlung/Unter-Kontext hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context in the currently selected Project</source>
        <translation>Fügt dem ausgewählten Projekt eine neue Sammlung bzw. einen neuen Kontext hinzu</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>Projekt/Kontext &amp;entfernen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts</source>
        <translation>Löscht die ausgewählte Sammlung bzw. den ausgewählten Kontext mit allen Unter-Sammlungen bzw. Unter-Kontexten</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <translation>&amp;Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Fügt der ausgewählten Sammlung eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Aufgabe auf &amp;Unterebene hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der ausgewählten Sammlung unterhalb der ausgewählten Aufgabe eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Aufgabe auf &amp;aktueller Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der ausgewählten Sammlung eine neue Aufgabe auf derselben Ebene wie die ausgewählte Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Aufgabe auf &amp;oberster Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Fügt der ausgewählten Sammlung auf oberster Ebene eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>A&amp;ktion hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Action to the currently selected Collection</source>
        <translation>Fügt der ausgewählten Sammlung eine neue Aktion hinzu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>&amp;Information hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Information to the currently selected Collection</source>
        <translation>Fügt der ausgewählten Sammlung eine neue Information hinzu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>&amp;Entscheidung hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Decision to the currently selected Collection</source>
        <translation>Fügt der ausgewählten Sammlung eine neue Entscheidung hinzu</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Neuen &amp;Untereintrag hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Sub-Item in the currently selected Item</source>
        <translation>Fügt dem ausgewählten Eintrag einen neuen Untereintrag hinzu</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Eintrag &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Item and all Sub-Items</source>
        <translation>Löscht den ausgewählten Eintrag und alle Untereinträge</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>&amp;Tag vom Eintrag entfernen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Tag from the currently selected Item</source>
        <translation>Entfernt den ausgewählten Tag vom ausgewählten Eintrag</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>&amp;Ersten Start erneut aktivieren</translation>
    </message>
    <message>
        <source>Show the first run assistant again</source>
        <translation>Den Assistenten für den ersten Start erneut anzeigen</translation>
    </message>
    <message>
        <source>&amp;Check for Update...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>Check for a new version of Quorvane</source>
        <translation>Nach einer neuen Version von Quorvane suchen</translation>
    </message>
    <message>
        <source>&amp;Welcome Assistant</source>
        <translation>&amp;Willkommensassistent</translation>
    </message>
    <message>
        <source>Show the Welcome Assistant</source>
        <translation>Den Willkommensassistenten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Online-Handbücher</translation>
    </message>
    <message>
        <source>Open the Online Manuals in your Web Browser</source>
        <translation>Die Online-Handbücher im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Tutorial-Einträge erstellen</translation>
    </message>
    <message>
        <source>Create the Tutorial Projects and Tasks</source>
        <translation>Die Projekte und Aufgaben des Tutorials erstellen</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>Tutorial &amp;anzeigen</translation>
    </message>
    <message>
        <source>Open the Tutorial in your Web Browser</source>
        <translation>Das Tutorial im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Show the Keyboard Shortcuts</source>
        <translation>Die Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Kontakt (E-Mail)</translation>
    </message>
    <message>
        <source>Write an Email to Zanderwick</source>
        <translation>Eine E-Mail an Zanderwick schreiben</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>Freunden &amp;empfehlen (E-Mail)</translation>
    </message>
    <message>
        <source>Recommend Quorvane to Friends by Email</source>
        <translation>Quorvane per E-Mail an Freunde empfehlen</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>Online-&amp;Support</translation>
    </message>
    <message>
        <source>Open the Online Support in your Web Browser</source>
        <translation>Den Online-Support im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Access Zanderwick SKARNEL4 online in your Web Browser</source>
        <translation>Zanderwick SKARNEL4 online im Webbrowser aufrufen</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>Papierkorb &amp;leeren...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Entfernt alle Einträge endgültig aus dem Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Alle &amp;erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Verschiebt alle erledigten Einträge in den Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Alle &amp;überfälligen auf heute verschieben...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Setzt das nächste Überprüfungsdatum aller überfälligen Aufgaben auf heute</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Projekt teilen...</translation>
    </message>
    <message>
        <source>Share project with other users of Zanderwick SKARNEL4</source>
        <translation>Projekt mit anderen Benutzern von Zanderwick SKARNEL4 teilen</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Eintrag per E-Mail senden...</translation>
    </message>
    <message>
        <source>Send the selected Item by Email</source>
        <translation>Den ausgewählten Eintrag per E-Mail senden</translation>
    </message>
    <message>
        <source>Send Email (Item)</source>
        <translation>E-Mail senden (Eintrag)</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Aufgabenliste per E-Mail senden...</translation>
    </message>
    <message>
        <source>Send the current Task List by Email</source>
        <translation>Die aktuelle Aufgabenliste per E-Mail senden</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Bericht erstellen...</translation>
    </message>
    <message>
        <source>Create a Report of the current list</source>
        <translation>Einen Bericht über die aktuelle Liste erstellen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Als Bild exportieren...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exportiert die angezeigte Aufgabenliste oder das angezeigte Diagramm in eine Bilddatei</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Fenster in die Taskleiste minimieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Detailbereich für ausgewählte Aufgaben ein-/ausblenden</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Add a task in the Quick Add window</source>
        <translation>Eine Aufgabe im Fenster „Schnell hinzufügen“ anlegen</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Quorvane keeps working with the database that was open before.</source>
        <translation>Die ausgewählte Datenbank konnte nicht geöffnet werden. Quorvane arbeitet mit der zuvor geöffneten Datenbank weiter.</translation>
    </message>
    <message>
        <source>The selected database could not be opened, and the database that was open before could not be opened again.</source>
        <translation>Die ausgewählte Datenbank konnte nicht geöffnet werden, und die zuvor geöffnete Datenbank ließ sich nicht erneut öffnen.</translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Sync-Server nicht gestartet</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Quorvane from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Der WLAN-Sync-Server wurde nicht gestartet. Bitte prüfen Sie, ob eine Firewall oder Sicherheitssoftware Quorvane daran hindert, auf eingehende Netzwerkverbindungen zu warten, oder schalten Sie den WLAN-Sync-Server aus.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Eingang zur Prüfung heute</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Eingang zur Prüfung morgen</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL hinzugefügt zu </translation>
    </message>
    <message>
        <source>Info Panel</source>
        <translation>Infofenster</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) to the open database are not saved yet. Quorvane keeps working with it until they are; please choose the other database again then.</source>
        <translation>
            <numerusform>%n Änderung an der geöffneten Datenbank ist noch nicht gespeichert. Quorvane arbeitet mit ihr weiter, bis sie gespeichert ist; bitte wählen Sie die andere Datenbank dann erneut.</numerusform>
            <numerusform>%n Änderungen an der geöffneten Datenbank sind noch nicht gespeichert. Quorvane arbeitet mit ihr weiter, bis sie gespeichert sind; bitte wählen Sie die andere Datenbank dann erneut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change Not Saved</source>
        <translation>Änderung nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 could not be saved: the database refuses it (%2). It is not kept any longer.</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datenbank lehnt sie ab (%2). Sie wird nicht länger aufbewahrt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n more change(s)</source>
        <translation>
            <numerusform>%n weitere Änderung</numerusform>
            <numerusform>%n weitere Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger voll ist</translation>
    </message>
    <message>
        <source>another program keeps the database locked</source>
        <translation>ein anderes Programm die Datenbank gesperrt hält</translation>
    </message>
    <message>
        <source>the connection to the database server is lost</source>
        <translation>die Verbindung zum Datenbankserver unterbrochen ist</translation>
    </message>
    <message>
        <source>the disk refuses to write</source>
        <translation>der Datenträger das Schreiben verweigert</translation>
    </message>
    <message>
        <source>Changes Not Saved Yet</source>
        <translation>Änderungen noch nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: not saved, because %2.
Your changes stay as they are and are saved as soon as the database accepts them again. Please do not quit until then.</source>
        <translation>%1: nicht gespeichert, weil %2.
Ihre Änderungen bleiben, wie sie sind, und werden gespeichert, sobald die Datenbank sie wieder annimmt. Bitte beenden Sie das Programm bis dahin nicht.</translation>
    </message>
    <message>
        <source>Database Server Back</source>
        <translation>Datenbankserver wieder erreichbar</translation>
    </message>
    <message numerus="yes">
        <source>The connection to the database server is back, and the %n change(s) kept meanwhile are saved.</source>
        <translation>
            <numerusform>Die Verbindung zum Datenbankserver besteht wieder, und die %n inzwischen aufbewahrte Änderung ist gespeichert.</numerusform>
            <numerusform>Die Verbindung zum Datenbankserver besteht wieder, und die %n inzwischen aufbewahrten Änderungen sind gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Änderungen gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>The %n change(s) kept meanwhile are saved now.</source>
        <translation>
            <numerusform>Die %n inzwischen aufbewahrte Änderung ist jetzt gespeichert.</numerusform>
            <numerusform>Die %n inzwischen aufbewahrten Änderungen sind jetzt gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n change(s) that could not be saved when Quorvane last ended are saved now.</source>
        <translation>
            <numerusform>Die %n Änderung, die beim letzten Beenden von Quorvane nicht gespeichert werden konnte, ist jetzt gespeichert.</numerusform>
            <numerusform>Die %n Änderungen, die beim letzten Beenden von Quorvane nicht gespeichert werden konnten, sind jetzt gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <translation>Änderungen nicht gespeichert</translation>
    </message>
    <message>
        <source>%1: still not saved, because the database does not accept them yet. If Quorvane quits now, they are lost.</source>
        <translation>%1: noch immer nicht gespeichert, weil die Datenbank sie noch nicht annimmt. Wenn Quorvane jetzt beendet wird, gehen sie verloren.</translation>
    </message>
    <message>
        <source>Quit Without Them</source>
        <translation>Ohne sie beenden</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>Die Notiz konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Your text stays in the note window. Close the window again to retry.</source>
        <translation>Ihr Text bleibt im Notizfenster. Schließen Sie das Fenster erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Outlook-Aufgaben importieren</translation>
    </message>
    <message>
        <source>Outlook is not available on this computer, so there are no Outlook tasks to import.</source>
        <translation>Outlook ist auf diesem Computer nicht verfügbar, daher gibt es keine Outlook-Aufgaben zu importieren.</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Klicken Sie auf „Standard importieren“, um aus dem Standard-Aufgabenordner von Outlook zu importieren. Wenn Sie eigene Aufgabenordner angelegt haben, klicken Sie auf „Ordner auswählen“ und wechseln Sie zu Outlook, um Ihren obersten Aufgabenordner auszuwählen. Alle Unterordner werden automatisch importiert.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Standard importieren</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Import von Outlook-Aufgaben</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.

All subtasks will be moved to the new project automatically.</source>
        <translation>Bitte wählen Sie die oberste Aufgabe aus, die in ein Projekt umgewandelt werden soll.

Alle Unteraufgaben werden automatisch in das neue Projekt verschoben.</translation>
    </message>
    <message>
        <source>The window could not be opened</source>
        <translation>Das Fenster konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Quorvane could not load its task view and will close now.

%1</source>
        <translation>Quorvane konnte seine Aufgabenansicht nicht laden und wird jetzt beendet.

%1</translation>
    </message>
    <message>
        <source>Changed Elsewhere</source>
        <translation>Anderswo geändert</translation>
    </message>
    <message>
        <source>%1 were changed elsewhere (by another program on this database, a sync or another window) after this list showed them. Your changes to them were not saved; the list now shows what is stored.</source>
        <translation>%1 wurden anderswo geändert (von einem anderen Programm an dieser Datenbank, einer Synchronisation oder einem anderen Fenster), nachdem diese Liste sie gezeigt hatte. Ihre Änderungen daran wurden nicht gespeichert; die Liste zeigt jetzt, was gespeichert ist.</translation>
    </message>
    <message>
        <source>Moved to the Trash Elsewhere</source>
        <translation>Anderswo in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1 was moved to the Trash elsewhere after this list showed it. Your change was not saved; the list now shows what is stored.</source>
        <translation>%1 wurde anderswo in den Papierkorb verschoben, nachdem diese Liste es gezeigt hatte. Ihre Änderung wurde nicht gespeichert; die Liste zeigt jetzt, was gespeichert ist.</translation>
    </message>
    <message>
        <source>Deleted Elsewhere</source>
        <translation>Anderswo gelöscht</translation>
    </message>
    <message>
        <source>%1 was deleted elsewhere after this list showed it. Your change was not saved.</source>
        <translation>%1 wurde anderswo gelöscht, nachdem diese Liste es gezeigt hatte. Ihre Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere (by another program on this database, a sync or another window) after this list showed it. Your change was not saved; the list now shows what is stored.</source>
        <translation>%1 wurde anderswo geändert (von einem anderen Programm an dieser Datenbank, einer Synchronisation oder einem anderen Fenster), nachdem diese Liste es gezeigt hatte. Ihre Änderung wurde nicht gespeichert; die Liste zeigt jetzt, was gespeichert ist.</translation>
    </message>
    <message>
        <source>Nothing to Print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <source>The Project Dashboard shows panels, not a list of tasks. Show a list, such as the Inbox or a project, to print it.</source>
        <translation>Das Projekt-Dashboard zeigt Tafeln, keine Aufgabenliste. Zeigen Sie eine Liste, etwa den Eingang oder ein Projekt, um sie zu drucken.</translation>
    </message>
    <message>
        <source>Database Moved</source>
        <translation>Datenbank verschoben</translation>
    </message>
    <message>
        <source>The database file was moved to &quot;%1&quot; while Quorvane had it open. Quorvane keeps your tasks and every change there now, and opens it there from now on.</source>
        <translation>Die Datenbankdatei wurde nach „%1“ verschoben, während Quorvane sie geöffnet hatte. Quorvane hält Ihre Aufgaben und jede Änderung jetzt dort und öffnet sie von nun an dort.</translation>
    </message>
    <message>
        <source>Database File Replaced</source>
        <translation>Datenbankdatei ersetzt</translation>
    </message>
    <message>
        <source>Database File Deleted</source>
        <translation>Datenbankdatei gelöscht</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was replaced by another file while Quorvane had it open.</source>
        <translation>Die Datenbankdatei „%1“ wurde durch eine andere Datei ersetzt, während Quorvane sie geöffnet hatte.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was deleted while Quorvane had it open.</source>
        <translation>Die Datenbankdatei „%1“ wurde gelöscht, während Quorvane sie geöffnet hatte.</translation>
    </message>
    <message>
        <source>Your tasks and every change are still here, but they can no longer be saved into that file, and the program leaves it alone.
Choose &quot;Save As...&quot; to save them in a new database file, which Quorvane then uses. Until then your changes are kept here and are lost when Quorvane quits.</source>
        <translation>Ihre Aufgaben und jede Änderung sind noch hier, können aber nicht mehr in diese Datei gespeichert werden, und das Programm lässt sie unberührt.
Wählen Sie „Speichern unter...“, um sie in einer neuen Datenbankdatei zu speichern, die Quorvane dann verwendet. Bis dahin werden Ihre Änderungen hier gehalten und gehen verloren, wenn Quorvane beendet wird.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save Quorvane Database</source>
        <translation>Quorvane-Datenbank speichern</translation>
    </message>
    <message>
        <source>Quorvane Database Files (*.qvd)</source>
        <translation>Quorvane-Datenbankdateien (*.qvd)</translation>
    </message>
    <message>
        <source>the copy cannot be opened</source>
        <translation>die Kopie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Database Saved</source>
        <translation>Datenbank gespeichert</translation>
    </message>
    <message>
        <source>Your tasks and every change are saved in &quot;%1&quot;. Quorvane uses this database file from now on.</source>
        <translation>Ihre Aufgaben und jede Änderung sind in „%1“ gespeichert. Quorvane verwendet von nun an diese Datenbankdatei.</translation>
    </message>
    <message>
        <source>Database Not Saved</source>
        <translation>Datenbank nicht gespeichert</translation>
    </message>
    <message>
        <source>Your tasks could not be saved in &quot;%1&quot; (%2). Please choose another place.</source>
        <translation>Ihre Aufgaben konnten nicht in „%1“ gespeichert werden (%2). Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>the database file was moved, deleted or replaced while it was open</source>
        <translation>die Datenbankdatei verschoben, gelöscht oder ersetzt wurde, während sie geöffnet war</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>Requires Login</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Network Access</source>
        <translation>Netzwerkzugang</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Proxy-Server:</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Proxy-Typ:</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Proxy-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Proxy User:</source>
        <translation>Proxy-Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The password could not be stored in the secret store.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</translation>
    </message>
    <message>
        <source>Requesting Test Page...</source>
        <translation>Testseite wird angefordert...</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Test erfolgreich.</translation>
    </message>
    <message>
        <source>Test failed.</source>
        <translation>Test fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>NotePaste</name>
    <message>
        <source>Paste as plain text?</source>
        <translation>Als reinen Text einfügen?</translation>
    </message>
    <message>
        <source>The copied text is too large to paste with its formatting (%1 characters of formatted text). It can be pasted as plain text, without its formatting.</source>
        <translation>Der kopierte Text ist zu groß, um ihn mit seiner Formatierung einzufügen (%1 Zeichen formatierter Text). Er kann als reiner Text ohne Formatierung eingefügt werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Nichts einzufügen</translation>
    </message>
    <message>
        <source>The copied text has no plain text form. Nothing was pasted.</source>
        <translation>Der kopierte Text liegt nicht als reiner Text vor. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Too long for a note</source>
        <translation>Zu lang für eine Notiz</translation>
    </message>
    <message>
        <source>A note holds up to %1 characters. With the copied text this note would have %2. Nothing was pasted.</source>
        <translation>Eine Notiz fasst bis zu %1 Zeichen. Mit dem kopierten Text hätte diese Notiz %2. Es wurde nichts eingefügt.</translation>
    </message>
</context>
<context>
    <name>NoteWriter</name>
    <message>
        <source>Note Changed Elsewhere</source>
        <translation>Notiz anderswo geändert</translation>
    </message>
    <message>
        <source>The note of &quot;%1&quot; was changed elsewhere after it was opened here. Replace it with the note as you wrote it, or show the note as it is stored now (what you wrote here is then dropped)?</source>
        <translation>Die Notiz von „%1“ wurde anderswo geändert, nachdem sie hier geöffnet wurde. Soll sie durch Ihre Fassung ersetzt werden, oder soll die gespeicherte Notiz gezeigt werden (was Sie hier geschrieben haben, wird dann verworfen)?</translation>
    </message>
    <message>
        <source>Show Stored Note</source>
        <translation>Gespeicherte Notiz zeigen</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Keep Stored Note</source>
        <translation>Gespeicherte Notiz behalten</translation>
    </message>
    <message>
        <source>Replace It</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>PreferenceStore</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Secrets Kept Without Protection</source>
        <translation>Geheimnisse ohne Schutz aufbewahrt</translation>
    </message>
    <message>
        <source>No secret service (such as GNOME Keyring or KWallet) is running, so these stay unprotected in the settings file, where they were found: %1. They are used from there. At the first start with a secret service they are moved into it and removed from the settings file.</source>
        <translation>Es läuft kein Schlüsseldienst (etwa GNOME Keyring oder KWallet). Deshalb bleiben diese ungeschützt in der Einstellungsdatei, in der sie gefunden wurden: %1. Sie werden von dort verwendet. Beim ersten Start mit einem Schlüsseldienst werden sie in diesen verschoben und aus der Einstellungsdatei entfernt.</translation>
    </message>
    <message>
        <source>the database server password</source>
        <translation>das Passwort des Datenbankservers</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>das Proxy-Passwort</translation>
    </message>
    <message>
        <source>the cloud access token</source>
        <translation>das Zugangstoken für die Cloud</translation>
    </message>
    <message>
        <source>the Google Tasks client secret</source>
        <translation>das Client-Geheimnis für Google Tasks</translation>
    </message>
    <message>
        <source>the Google Tasks sign-in</source>
        <translation>die Anmeldung bei Google Tasks</translation>
    </message>
    <message>
        <source>No secret service (such as GNOME Keyring or KWallet) is running to keep %1. It is used until Quorvane ends, and has to be entered again after the next start.</source>
        <translation>Es läuft kein Schlüsseldienst (etwa GNOME Keyring oder KWallet), der %1 aufbewahren könnte. Es wird verwendet, bis Quorvane endet, und muss nach dem nächsten Start neu eingegeben werden.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Cloud-Sync</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>WLAN-Sync</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Setting Not Saved</source>
        <translation>Einstellung nicht gespeichert</translation>
    </message>
    <message>
        <source>Quorvane could not write the setting to its settings file. The choice holds until Quorvane ends and is lost then. Please check that the settings folder can be written.</source>
        <translation>Quorvane konnte die Einstellung nicht in seine Einstellungsdatei schreiben. Die Auswahl gilt, bis Quorvane beendet wird, und geht dann verloren. Bitte prüfen Sie, ob der Ordner der Einstellungen beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>GETEILTE PROJEKTE</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIV</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>View Options for Review Next Steps</source>
        <translation>Ansicht für „Nächste Schritte“</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Preselection:</source>
        <translation>Vorauswahl:</translation>
    </message>
    <message>
        <source>Include for:</source>
        <translation>Einbeziehen für:</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Nächste Wiedervorlage</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Repeat Templates Section</source>
        <translation>Bereich der Wiederholungsvorlagen</translation>
    </message>
    <message>
        <source>View Options for Review by Duration</source>
        <translation>Ansicht für „Nach Dauer“</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>1 days</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
    <message>
        <source>Calendar Integration</source>
        <translation>Kalenderintegration</translation>
    </message>
    <message>
        <source>Calendar Access:</source>
        <translation>Kalenderzugriff:</translation>
    </message>
    <message>
        <source>Enable Outlook Calendar Access</source>
        <translation>Zugriff auf den Outlook-Kalender erlauben</translation>
    </message>
    <message>
        <source>No Outlook Calendar Access</source>
        <translation>Kein Zugriff auf den Outlook-Kalender</translation>
    </message>
    <message>
        <source>Preview Period:</source>
        <translation>Vorschauzeitraum:</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Dashboard Scope:</source>
        <translation>Dashboard-Umfang:</translation>
    </message>
    <message>
        <source>Current Project</source>
        <translation>Aktuelles Projekt</translation>
    </message>
    <message>
        <source>Include Subprojects</source>
        <translation>Unterprojekte einbeziehen</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>Universal Password</source>
        <translation>Universalpasswort</translation>
    </message>
    <message>
        <source>Set the same password for L1-L5. No password for L0.</source>
        <translation>Dasselbe Passwort für L1–L5. Kein Passwort für L0.</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht klassifiziert</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert nicht klassifiziert</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
    <message>
        <source>Without classification. No damage if publicly available.</source>
        <translation>Ohne Klassifizierung. Kein Schaden, wenn öffentlich.</translation>
    </message>
    <message>
        <source>Without classification. Only shared in controlled environments.</source>
        <translation>Ohne Klassifizierung. Nur in kontrollierten Umgebungen geteilt.</translation>
    </message>
    <message>
        <source>Material that could cause &apos;undesirable effects&apos; if it were public.</source>
        <translation>Material, das öffentlich „unerwünschte Folgen“ haben könnte.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;damage&apos; if it were public.</source>
        <translation>Material, das öffentlich „Schaden“ verursachen würde.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;grave damage&apos; if it were public.</source>
        <translation>Material, das öffentlich „schweren Schaden“ verursachen würde.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;exceptionally grave damage&apos; if it were public.</source>
        <translation>Material, das öffentlich „außergewöhnlich schweren Schaden“ verursachen würde.</translation>
    </message>
    <message>
        <source>Classification Level Password</source>
        <translation>Passwort der Klassifizierungsstufe</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Please enter the new password and its confirmation.</source>
        <translation>Bitte geben Sie das neue Passwort und seine Bestätigung ein.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Password could not be saved.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The password is unchanged.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden. Das Passwort bleibt unverändert.</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Festlegen...</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The link is %1 bytes long; Quorvane takes links of at most %2 bytes. Nothing was added.</source>
        <translation>Der Link ist %1 Byte lang; Quorvane nimmt Links von höchstens %2 Byte an. Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>Storage configuration</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Local (SQLite)</source>
        <translation>Lokal (SQLite)</translation>
    </message>
    <message>
        <source>Server (PostgreSQL)</source>
        <translation>Server (PostgreSQL)</translation>
    </message>
    <message>
        <source>Cloud (Online)</source>
        <translation>Cloud (online)</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Neu erstellen...</translation>
    </message>
    <message>
        <source>Backup configuration</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>On Shutdown</source>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Sicherung:</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Last Backup: </source>
        <translation>Letzte Sicherung: </translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Library Style</source>
        <translation>Stil der Bibliothek</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Modern</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Task List Style</source>
        <translation>Stil der Aufgabenliste</translation>
    </message>
    <message>
        <source>Font Style Set:</source>
        <translation>Schriftstil-Satz:</translation>
    </message>
    <message>
        <source>Simple List</source>
        <translation>Einfache Liste</translation>
    </message>
    <message>
        <source>Structured List</source>
        <translation>Gegliederte Liste</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Schreibmaschine</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Section Header:</source>
        <translation>Abschnittsüberschrift:</translation>
    </message>
    <message>
        <source>Top Level Task:</source>
        <translation>Aufgabe oberster Ebene:</translation>
    </message>
    <message>
        <source>2nd Level Task:</source>
        <translation>Aufgabe 2. Ebene:</translation>
    </message>
    <message>
        <source>3rd Level Task:</source>
        <translation>Aufgabe 3. Ebene:</translation>
    </message>
    <message>
        <source>Task Map Style</source>
        <translation>Stil der Aufgabenkarte</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Note Preview</source>
        <translation>Notizvorschau</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation>Neuer Sync-Partner</translation>
    </message>
    <message>
        <source>To authorize the new sync partner enter the confirmation code: %1</source>
        <translation>Um den neuen Sync-Partner zu autorisieren, geben Sie den Bestätigungscode ein: %1</translation>
    </message>
    <message>
        <source>Confirmation code: %1</source>
        <translation>Bestätigungscode: %1</translation>
    </message>
    <message>
        <source>Allow the device &quot;%1&quot; at %2 to exchange all tasks, projects and contexts with this database?</source>
        <translation>Dem Gerät „%1“ unter %2 erlauben, alle Aufgaben, Projekte und Kontexte mit dieser Datenbank auszutauschen?</translation>
    </message>
    <message>
        <source>The device &quot;%1&quot; now connects from %2. Allow it to exchange all tasks, projects and contexts with this database from there?</source>
        <translation>Das Gerät „%1“ verbindet sich jetzt von %2. Ihm erlauben, von dort alle Aufgaben, Projekte und Kontexte mit dieser Datenbank auszutauschen?</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Open subtasks found</source>
        <translation>Offene Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.

Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie erledigen möchten, hat noch offene Unteraufgaben.

Klicken Sie auf „Alle erledigen“, um alle offenen Unteraufgaben automatisch als erledigt zu markieren. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Alle erledigen</translation>
    </message>
    <message>
        <source>You are completing a repeat template</source>
        <translation>Sie erledigen eine Wiederholungsvorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag erledigen, werden alle Wiederholungen als erledigt markiert.</translation>
    </message>
    <message>
        <source>Complete Template</source>
        <translation>Vorlage erledigen</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Mehrere Einträge löschen</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.

Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Es sind mehrere Einträge zum Löschen ausgewählt.

Klicken Sie auf „Alle löschen“, um alle ausgewählten Aufgaben und offenen Unteraufgaben automatisch zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Nicht gelöschte Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.

Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie löschen möchten, hat noch nicht gelöschte Unteraufgaben.

Klicken Sie auf „Alle löschen“, um alle offenen Unteraufgaben automatisch zu löschen. Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Sie löschen eine Wiederholungsvorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag löschen, werden alle Wiederholungen als gelöscht markiert.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Protected Task</source>
        <translation>Geschützte Aufgabe</translation>
    </message>
    <message>
        <source>This task is protected above the level you are authorized for. Authorize with the password of its level to change it.</source>
        <translation>Diese Aufgabe ist über der Stufe geschützt, für die Sie berechtigt sind. Melden Sie sich mit dem Passwort ihrer Stufe an, um sie zu ändern.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TemplateBrowserHandler</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Projekt aus mitgelieferter Vorlage konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Die Vorlage konnte nicht geöffnet werden. Bitte prüfen Sie Ihre Installation oder wählen Sie eine andere Vorlage.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Projekt aus Vorlage konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Die ausgewählte Datei scheint keine gültige Vorlage zu sein. Bitte überprüfen Sie Ihre Auswahl.</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogueDialog</name>
    <message>
        <source>User Defined Template...</source>
        <translation>Benutzerdefinierte Vorlage...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TypedName</name>
    <message>
        <source>Name Not Accepted</source>
        <translation>Name nicht übernommen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdatePage</name>
    <message>
        <source>Auto Update</source>
        <translation>Automatische Aktualisierung</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Nach Aktualisierungen suchen:</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Nach Aktualisierung suchen...</translation>
    </message>
    <message>
        <source>Last check for Updates: </source>
        <translation>Letzte Suche nach Aktualisierungen: </translation>
    </message>
</context>
<context>
    <name>WiFiPage</name>
    <message>
        <source>WiFi Sync Server</source>
        <translation>WLAN-Sync-Server</translation>
    </message>
    <message>
        <source>WiFi Sync:</source>
        <translation>WLAN-Sync:</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>WiFi Sync Server not active.</source>
        <translation>WLAN-Sync-Server nicht aktiv.</translation>
    </message>
    <message>
        <source>WiFi Sync Server active on: </source>
        <translation>WLAN-Sync-Server aktiv auf: </translation>
    </message>
</context>
<context>
    <name>WriteKeeper</name>
    <message>
        <source>a change to your data</source>
        <translation>eine Änderung an Ihren Daten</translation>
    </message>
    <message>
        <source>a new task</source>
        <translation>eine neue Aufgabe</translation>
    </message>
    <message>
        <source>a change to the task &quot;%1&quot;</source>
        <translation>eine Änderung an der Aufgabe „%1“</translation>
    </message>
    <message>
        <source>a change to a task</source>
        <translation>eine Änderung an einer Aufgabe</translation>
    </message>
    <message>
        <source>a new project</source>
        <translation>ein neues Projekt</translation>
    </message>
    <message>
        <source>a change to the project &quot;%1&quot;</source>
        <translation>eine Änderung am Projekt „%1“</translation>
    </message>
    <message>
        <source>a change to a project</source>
        <translation>eine Änderung an einem Projekt</translation>
    </message>
    <message>
        <source>a new context</source>
        <translation>ein neuer Kontext</translation>
    </message>
    <message>
        <source>a change to the context &quot;%1&quot;</source>
        <translation>eine Änderung am Kontext „%1“</translation>
    </message>
    <message>
        <source>a change to a context</source>
        <translation>eine Änderung an einem Kontext</translation>
    </message>
</context>
<context>
    <name>XAAuthenticateDialog</name>
    <message>
        <source>Enter Password to Authorize</source>
        <translation>Passwort zur Anmeldung eingeben</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&amp;De-Authorize</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Authorize</source>
        <translation>A&amp;nmelden</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Das Passwort passt zu keiner Berechtigungsstufe. Bitte überprüfen Sie es.</translation>
    </message>
</context>
<context>
    <name>XACalendarModel</name>
    <message>
        <source>Calendar disabled.</source>
        <translation>Kalender deaktiviert.</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>MORGEN</translation>
    </message>
    <message>
        <source>All Day</source>
        <comment>Calendar View</comment>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>XAChangePasswordDialog</name>
    <message>
        <source>Set new Password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
    <message>
        <source>Current Password:</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Set new Password</source>
        <translation>Neues Passwort &amp;festlegen</translation>
    </message>
    <message>
        <source>Set new Password for Classification L</source>
        <translation>Neues Passwort festlegen für Klassifizierung L</translation>
    </message>
    <message>
        <source>Set new Universal Password</source>
        <translation>Neues Universalpasswort festlegen</translation>
    </message>
    <message>
        <source>New Password and Confirmation do not match. Pleasy verify.</source>
        <translation>Neues Passwort und Bestätigung stimmen nicht überein. Bitte prüfen.</translation>
    </message>
    <message>
        <source>Input for Current Password is wrong. Please verify.</source>
        <translation>Die Eingabe für das aktuelle Passwort ist falsch. Bitte prüfen.</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>Quorvane Database Files (*.qvd)</source>
        <translation>Quorvane-Datenbankdateien (*.qvd)</translation>
    </message>
    <message>
        <source>Create Quorvane Database</source>
        <translation>Quorvane-Datenbank erstellen</translation>
    </message>
    <message>
        <source>Open Quorvane Database</source>
        <translation>Quorvane-Datenbank öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The database is kept on a server, which makes its own backups. Backups here are made of a local database file only.</source>
        <translation>Die Datenbank liegt auf einem Server, der eigene Sicherungen anlegt. Hier werden nur lokale Datenbankdateien gesichert.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>Die Datenbankdatei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be written. Please check that the backup folder exists and can be written to.</source>
        <translation>Die Sicherungsdatei „%1“ konnte nicht geschrieben werden. Bitte prüfen Sie, ob der Sicherungsordner existiert und beschreibbar ist.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is no Quorvane database.</source>
        <translation>Die Datei ist keine Quorvane-Datenbank.</translation>
    </message>
    <message>
        <source>The database was made by a newer version of Quorvane, which this version cannot read safely.</source>
        <translation>Die Datenbank stammt von einer neueren Quorvane-Version, die diese Version nicht sicher lesen kann.</translation>
    </message>
    <message>
        <source>The file cannot be created or opened, or it holds other data.</source>
        <translation>Die Datei kann nicht erstellt oder geöffnet werden, oder sie enthält andere Daten.</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Datenbank nicht erstellt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be made a Quorvane database: %2
The database in use is unchanged.</source>
        <translation>„%1“ konnte nicht zu einer Quorvane-Datenbank gemacht werden: %2
Die verwendete Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Database Not Selected</source>
        <translation>Datenbank nicht ausgewählt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used: %2
The database in use is unchanged.</source>
        <translation>„%1“ kann nicht verwendet werden: %2
Die verwendete Datenbank bleibt unverändert.</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Datenbankordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Quorvane. Please create a new database or select an existing database.</source>
        <translation>Der ausgewählte Datenbankordner existiert nicht. Die Datenbankdatei oder ihr Ort wurde offenbar außerhalb von Quorvane geändert. Bitte erstellen Sie eine neue Datenbank oder wählen Sie eine vorhandene aus.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Der ausgewählte Sicherungsordner existiert nicht. Er wird bei der nächsten Sicherung automatisch angelegt.</translation>
    </message>
</context>
<context>
    <name>XADropTargetWindow</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Review Today</source>
        <translation>Heute prüfen</translation>
    </message>
    <message>
        <source>Review Tomorrow</source>
        <translation>Morgen prüfen</translation>
    </message>
    <message>
        <source>- Drop any URL from your web browser to add it as task&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Drop any file to add it as task&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Click to open Quorvane&lt;/nobr&gt;</source>
        <translation>- Ziehen Sie eine URL aus Ihrem Webbrowser hierher, um sie als Aufgabe hinzuzufügen&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Ziehen Sie eine Datei hierher, um sie als Aufgabe hinzuzufügen&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Klicken Sie, um Quorvane zu öffnen&lt;/nobr&gt;</translation>
    </message>
</context>
<context>
    <name>XAExportManager</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Berichtspfad:</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation type="vanished">Benutzerdefinierte Vorlage...</translation>
    </message>
    <message>
        <source>Report Manager</source>
        <translation>Berichtsverwaltung</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Berichtsvorlage existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Die ausgewählte Berichtsvorlage existiert nicht. Bitte überprüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Datei der Berichtsvorlage nicht gefunden</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Die Datei der ausgewählten Berichtsvorlage wurde nicht gefunden. Bitte überprüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Benutzerdefinierte Vorlage wählen</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Benutzerdefinierte Datei enthält keine Vorlage</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Die ausgewählte Datei kann nicht als Berichtsvorlage verwendet werden. Bitte überprüfen Sie die gewählte Vorlagendatei.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Berichtsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Der ausgewählte Ordner für Ihre Berichte existiert nicht. Er wird automatisch angelegt, wenn Sie einen Bericht erstellen.</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Berichtsordner</translation>
    </message>
    <message>
        <source>No program is set up to show folders. The reports are saved in %1.</source>
        <translation>Kein Programm ist zum Anzeigen von Ordnern eingerichtet. Die Berichte werden in %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>XAGoogleTasksImportManager</name>
    <message>
        <source>HTTP status %1</source>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>You are signed in. You can close this page and return to Quorvane.</source>
        <translation>Sie sind angemeldet. Sie können diese Seite schließen und zu Quorvane zurückkehren.</translation>
    </message>
    <message>
        <source>The sign-in did not succeed. Nothing was imported.</source>
        <translation>Die Anmeldung ist nicht gelungen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Google sent an answer the import cannot read.</source>
        <translation>Google hat eine Antwort gesendet, die der Import nicht lesen kann.</translation>
    </message>
    <message>
        <source>Google Tasks Import</source>
        <translation>Google Tasks-Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your web browser shows Google&apos;s sign-in page.&lt;br/&gt;Sign in there and allow access to your tasks; the import starts when Google sends you back.</source>
        <translation>Ihr Webbrowser zeigt die Anmeldeseite von Google.&lt;br/&gt;Melden Sie sich dort an und erlauben Sie den Zugriff auf Ihre Aufgaben; der Import beginnt, sobald Google Sie zurückschickt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The answer that reached this program did not come from this sign-in. Nothing was imported.</source>
        <translation type="vanished">Die Antwort, die dieses Programm erreicht hat, stammt nicht von dieser Anmeldung. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Google sent no authorization code. Nothing was imported.</source>
        <translation type="vanished">Google hat keinen Autorisierungscode gesendet. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Google did not grant access to your tasks (%1). Nothing was imported.</source>
        <translation type="vanished">Google hat den Zugriff auf Ihre Aufgaben nicht gewährt (%1). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The Google Tasks import was cancelled. Nothing was imported.</source>
        <translation>Der Google Tasks-Import wurde abgebrochen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The sign-in at Google took too long. Nothing was imported.</source>
        <translation type="vanished">Die Anmeldung bei Google hat zu lange gedauert. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The program could not wait for Google&apos;s answer (%1). Nothing was imported.</source>
        <translation type="vanished">Das Programm konnte nicht auf die Antwort von Google warten (%1). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Google did not accept the sign-in (%1). Nothing was imported.</source>
        <translation>Google hat die Anmeldung nicht angenommen (%1). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>no access token</source>
        <translation>kein Zugriffstoken</translation>
    </message>
    <message>
        <source>SSL error</source>
        <translation>SSL-Fehler</translation>
    </message>
    <message>
        <source>Starting Import.&lt;br/&gt;Please Wait</source>
        <translation>Import wird gestartet.&lt;br/&gt;Bitte warten</translation>
    </message>
    <message>
        <source>The tasks could not be read from Google (%1). Nothing was imported.</source>
        <translation>Die Aufgaben konnten nicht von Google gelesen werden (%1). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The Google tasks could not be stored. Nothing was imported.</source>
        <translation>Die Google-Aufgaben konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Import Completed.&lt;br/&gt;Tasks added to the Library from your Google Tasks: %1.</source>
        <translation>Import abgeschlossen.&lt;br/&gt;Aus Ihren Google-Aufgaben der Bibliothek hinzugefügte Aufgaben: %1.</translation>
    </message>
    <message>
        <source>No tasks were added: your Google Tasks lists hold none.</source>
        <translation>Es wurden keine Aufgaben hinzugefügt: Ihre Google-Aufgabenlisten enthalten keine.</translation>
    </message>
    <message>
        <source>No web browser could be opened for Google&apos;s sign-in page.&lt;br/&gt;Copy this address into a web browser on this computer, sign in there and allow access to your tasks; the import starts when Google sends you back.</source>
        <translation>Für die Anmeldeseite von Google konnte kein Webbrowser geöffnet werden.&lt;br/&gt;Kopieren Sie diese Adresse in einen Webbrowser auf diesem Computer, melden Sie sich dort an und erlauben Sie den Zugriff auf Ihre Aufgaben; der Import beginnt, sobald Google Sie zurückschickt.</translation>
    </message>
    <message>
        <source>The Google Tasks import is not set up on this computer: the client id that Google issues for this program is missing from the program&apos;s settings. Nothing was imported.</source>
        <translation>Der Import aus Google Tasks ist auf diesem Computer nicht eingerichtet: In den Einstellungen des Programms fehlt die Client-ID, die Google für dieses Programm vergibt. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht eingestuft</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Nur für den Dienstgebrauch</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Streng geheim</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Nur Lesezugriff</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Dies ist ein geteiltes Projekt. Der Projektinhaber erlaubt Ihnen, Aufgaben zu lesen, aber nicht direkt zu ändern. Wenden Sie sich für Änderungen an den Projektinhaber.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1 T. </translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1:%2h</source>
        <translation>%1:%2 Std.</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Alle %1 Wochen am</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Jede Woche am</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Alle %1 Monate am %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Jeden Monat am %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Alle %1 Jahre am %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Jedes Jahr am %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> im %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>XAImportFromTemplateManager</name>
    <message>
        <source>New Project from Template</source>
        <translation>Neues Projekt aus Vorlage</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation type="vanished">Benutzerdefinierte Vorlage...</translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation>Projekt erstellen</translation>
    </message>
    <message>
        <source>Add Project from Template Manager</source>
        <translation>Projekt aus Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Berichtsvorlage existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Die ausgewählte Berichtsvorlage existiert nicht. Bitte überprüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Project from User Defined Template</source>
        <translation>Projekt aus benutzerdefinierter Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Zanderwick Template File (*.qvt)</source>
        <translation>Zanderwick-Vorlagendatei (*.qvt)</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird importiert...</translation>
    </message>
    <message>
        <source>FreeMind map</source>
        <translation>FreeMind-Map</translation>
    </message>
    <message>
        <source>MindManager map</source>
        <translation>MindManager-Map</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>The import could not be written to the database. Nothing was imported.</source>
        <translation>Der Import konnte nicht in die Datenbank geschrieben werden. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>MindMap auswählen (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>MindMap (*.mm)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>MindMap auswählen (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>MindMap (*.mmap)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>OmniFocus-CSV-Export (*.csv)</translation>
    </message>
    <message>
        <source>OmniFocus CSV export</source>
        <translation>OmniFocus-CSV-Export</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a %2 that can be imported: %3. Nothing was imported.</source>
        <translation>Die Datei „%1“ ist keine importierbare %2: %3. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>sie ist größer als %L1 MB</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %L1)</source>
        <translation>sie ist kein wohlgeformtes XML (Zeile %L1)</translation>
    </message>
    <message>
        <source>it declares a document type of its own (line %L1), which is not read</source>
        <translation>sie deklariert einen eigenen Dokumenttyp (Zeile %L1), der nicht gelesen wird</translation>
    </message>
    <message>
        <source>a character reference in line %L1 is only one half of a character</source>
        <translation>ein Zeichenverweis in Zeile %L1 ist nur die Hälfte eines Zeichens</translation>
    </message>
    <message>
        <source>an element in line %L1 has more than %L2 attributes</source>
        <translation>ein Element in Zeile %L1 hat mehr als %L2 Attribute</translation>
    </message>
    <message>
        <source>its elements are nested more than %L2 levels deep (line %L1)</source>
        <translation>ihre Elemente sind mehr als %L2 Ebenen tief verschachtelt (Zeile %L1)</translation>
    </message>
    <message>
        <source>it has more than %L2 elements, attributes and texts (line %L1)</source>
        <translation>sie hat mehr als %L2 Elemente, Attribute und Texte (Zeile %L1)</translation>
    </message>
    <message>
        <source>a text or value in line %L1 is longer than %L2 characters</source>
        <translation>ein Text oder Wert in Zeile %L1 ist länger als %L2 Zeichen</translation>
    </message>
    <message>
        <source>a note is longer than %L1 characters</source>
        <translation>eine Notiz ist länger als %L1 Zeichen</translation>
    </message>
    <message>
        <source>it does not begin with a &quot;%1&quot; element</source>
        <translation>sie beginnt nicht mit einem „%1“-Element</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>sie ist kein ZIP-Archiv</translation>
    </message>
    <message>
        <source>its archive holds no map (&quot;%1&quot;)</source>
        <translation>ihr Archiv enthält keine Map („%1“)</translation>
    </message>
    <message>
        <source>its map is larger than %L1 MB</source>
        <translation>ihre Map ist größer als %L1 MB</translation>
    </message>
    <message>
        <source>its archive is damaged</source>
        <translation>ihr Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>its map is encrypted or compressed in a way that is not read</source>
        <translation>ihre Map ist verschlüsselt oder auf eine Weise komprimiert, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>its first line is not the header of an OmniFocus export</source>
        <translation>ihre erste Zeile ist nicht die Kopfzeile eines OmniFocus-Exports</translation>
    </message>
    <message>
        <source>a quoted field that begins in line %L1 is never closed</source>
        <translation>ein Feld in Anführungszeichen, das in Zeile %L1 beginnt, wird nie geschlossen</translation>
    </message>
    <message>
        <source>a record in line %L1 has more than %L2 fields</source>
        <translation>ein Datensatz in Zeile %L1 hat mehr als %L2 Felder</translation>
    </message>
    <message>
        <source>a field in line %L1 is longer than %L2 characters</source>
        <translation>ein Feld in Zeile %L1 ist länger als %L2 Zeichen</translation>
    </message>
    <message>
        <source>a record in line %L1 is longer than %L2 characters</source>
        <translation>ein Datensatz in Zeile %L1 ist länger als %L2 Zeichen</translation>
    </message>
    <message>
        <source>it has more than %L1 records</source>
        <translation>sie hat mehr als %L1 Datensätze</translation>
    </message>
    <message>
        <source>a name is longer than %L1 characters</source>
        <translation>ein Name ist länger als %L1 Zeichen</translation>
    </message>
    <message>
        <source>a name in line %L1 is longer than %L2 characters</source>
        <translation>ein Name in Zeile %L1 ist länger als %L2 Zeichen</translation>
    </message>
    <message>
        <source>Import Done</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; was imported. Records that were not valid UTF-8 were read as Windows-1252 instead (%n, lines: %2). Please check their letters.</source>
        <translation>
            <numerusform>Die Datei „%1“ wurde importiert. Datensätze, die kein gültiges UTF-8 waren, wurden stattdessen als Windows-1252 gelesen (%n, Zeilen: %2). Bitte prüfen Sie ihre Buchstaben.</numerusform>
            <numerusform>Die Datei „%1“ wurde importiert. Datensätze, die kein gültiges UTF-8 waren, wurden stattdessen als Windows-1252 gelesen (%n, Zeilen: %2). Bitte prüfen Sie ihre Buchstaben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; was imported. Actions without a task name were left out (%n, lines: %2).</source>
        <translation>
            <numerusform>Die Datei „%1“ wurde importiert. Eine Aktion ohne Aufgabennamen wurde ausgelassen (%n, Zeilen: %2).</numerusform>
            <numerusform>Die Datei „%1“ wurde importiert. Aktionen ohne Aufgabennamen wurden ausgelassen (%n, Zeilen: %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XALoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Kein Projekt zugeordnet.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Keine Beschreibung verfügbar.</translation>
    </message>
</context>
<context>
    <name>XAPrintManager</name>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Aufgabenblatt</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Listentyp:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Notizgröße:</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quorvane Print Manager</source>
        <translation>Quorvane Druckmanager</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>The list could not be printed. Please check the printer and try again.</source>
        <translation>Die Liste konnte nicht gedruckt werden. Bitte prüfen Sie den Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>PDF not saved</source>
        <translation>PDF nicht gespeichert</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written. Please choose another folder.</source>
        <translation>Die PDF-Datei %1 konnte nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>XATextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>XATutorialManager</name>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Tutorial-Einträge sind bereits vorhanden</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Die Tutorial-Einträge können in einer Datenbank nur einmal erstellt werden. Diese Datenbank enthält bereits Einträge aus dem Tutorial. Um es erneut zu beginnen, müssen Sie eine neue Datenbank erstellen (Einstellungen &gt; Speicherort).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tutorial entries not created</source>
        <translation>Tutorial-Einträge nicht erstellt</translation>
    </message>
    <message>
        <source>The tutorial entries could not be created. Nothing was written to the Quorvane database.</source>
        <translation>Die Tutorial-Einträge konnten nicht erstellt werden. Es wurde nichts in die Quorvane-Datenbank geschrieben.</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Tutorial-Einträge erstellt</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Quorvane database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Die Tutorial-Einträge wurden in der Quorvane-Datenbank erstellt. Um das Tutorial zu starten, klicken Sie unten auf „Tutorial“ oder wählen Sie es jederzeit im Menü „Hilfe“.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/quorvane/tutorial/desktop/</source>
        <translation>https://www.zanderwick.example/quorvane/tutorial/desktop/</translation>
    </message>
</context>
<context>
    <name>XAUpdateManager</name>
    <message>
        <source>Quorvane Update Check</source>
        <translation>Quorvane-Aktualisierung</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Suche nach Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update service could not be reached or gave no version information. Please check your network connection and proxy settings, and try again later.</source>
        <translation>Der Aktualisierungsdienst war nicht erreichbar oder lieferte keine Versionsangaben. Bitte prüfen Sie Ihre Netzwerkverbindung und die Proxy-Einstellungen und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Neueste Version installiert</translation>
    </message>
    <message>
        <source>You are already using the latest release of Quorvane. There is no update available.</source>
        <translation>Sie verwenden bereits die neueste Version von Quorvane. Es ist keine Aktualisierung verfügbar.</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Neuere Version verfügbar</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation type="vanished">Sie verwenden Version %1. Die aktuelle Version ist %2.&lt;br&gt;&lt;br&gt;Klicken Sie auf „Herunterladen“, um die aktuelle Version mit Ihrem Webbrowser herunterzuladen. Mehr über die Neuerungen der Version erfahren Sie unter „Info“.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.

Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Sie verwenden Version %1. Die aktuelle Version ist %2.

Klicken Sie auf „Herunterladen“, um die aktuelle Version mit Ihrem Webbrowser herunterzuladen. Mehr über die Neuerungen der Version erfahren Sie unter „Info“.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Datenbankverbindungen werden hergestellt...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Ressourcen werden geladen...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Hauptfenster wird eingerichtet...</translation>
    </message>
    <message>
        <source>Database connection failed</source>
        <translation>Datenbankverbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The program cannot work without its database and will close now.</source>
        <translation>Das Programm kann ohne seine Datenbank nicht arbeiten und wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quorvane is running, but it did not answer within %1 seconds. Nothing was added; please try again once Quorvane answers.</source>
        <translation>Quorvane läuft, hat aber nicht innerhalb von %1 Sekunden geantwortet. Es wurde nichts hinzugefügt; bitte versuchen Sie es erneut, sobald Quorvane antwortet.</translation>
    </message>
    <message>
        <source>Link Not Added</source>
        <translation>Link nicht hinzugefügt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Task Not Saved Yet</source>
        <translation>Aufgabe noch nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No Web Browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be opened for this page. Its address, to copy into a browser by hand:
%1</source>
        <translation>Für diese Seite ließ sich kein Webbrowser öffnen. Ihre Adresse, um sie von Hand in einen Browser zu kopieren:
%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
