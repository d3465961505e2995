<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_de.html</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>The cloud account is not available in this version.</source>
        <translation>Das Cloud-Konto ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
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
</context>
<context>
    <name>PreferenceStore</name>
    <message>
        <source>Password Stored Without Protection</source>
        <translation>Passwort ungeschützt gespeichert</translation>
    </message>
    <message>
        <source>A password or access token saved by an earlier version is still stored unprotected in the settings file, because no secret service (such as GNOME Keyring or KWallet) is running. It is used as before. As soon as a secret service is available, it is moved there and removed from the settings file.</source>
        <translation>Ein von einer früheren Version gespeichertes Passwort oder Zugangstoken liegt noch ungeschützt in der Einstellungsdatei, weil kein Schlüsseldienst (etwa GNOME Keyring oder KWallet) läuft. Es wird weiterhin verwendet. Sobald ein Schlüsseldienst verfügbar ist, wird es dorthin verschoben und aus der Einstellungsdatei entfernt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>Allow the device &quot;%1&quot; to exchange all tasks, projects and contexts with this database?</source>
        <translation>Dem Gerät „%1“ erlauben, alle Aufgaben, Projekte und Kontexte mit dieser Datenbank auszutauschen?</translation>
    </message>
    <message>
        <source>Confirmation code: %1</source>
        <translation>Bestätigungscode: %1</translation>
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
    <name>DialogPresenter</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>„%1“ wird importiert...</translation>
    </message>
</context>
</TS>
