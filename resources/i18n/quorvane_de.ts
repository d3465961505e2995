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
</TS>
