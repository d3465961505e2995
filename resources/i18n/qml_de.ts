<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>mainWindows</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ItemViewBasic</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Zum Umordnen ziehen</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>DONE</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Ziehen zum Umordnen</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>D</source>
        <translation>E</translation>
    </message>
</context>
<context>
    <name>ItemContextPill</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Task Details Inspector</source>
        <translation>Aufgabendetails-Inspektor</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation>Projekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Zum Ausblenden tippen.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Mehrere Einträge ausgewählt.</translation>
    </message>
</context>
<context>
    <name>AlertViewer</name>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
</context>
<context>
    <name>AIPriorityPicker</name>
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
</context>
<context>
    <name>AIAIDPicker</name>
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
</context>
<context>
    <name>AIProtectionLevelPicker</name>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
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
        <translation>Ohne Einstufung. Kein Schaden, wenn öffentlich zugänglich.</translation>
    </message>
    <message>
        <source>Without classification. Only shared in controlled environments.</source>
        <translation>Ohne Einstufung. Nur in kontrollierten Umgebungen geteilt.</translation>
    </message>
    <message>
        <source>Material that would cause 'undesirable effects' if it were public.</source>
        <translation>Material, das öffentlich „unerwünschte Folgen“ hätte.</translation>
    </message>
    <message>
        <source>Material that would cause 'damage' if it were public.</source>
        <translation>Material, das öffentlich „Schaden“ verursachen würde.</translation>
    </message>
    <message>
        <source>Material that would cause 'grave damage' if it were public.</source>
        <translation>Material, das öffentlich „schweren Schaden“ verursachen würde.</translation>
    </message>
    <message>
        <source>Material that would cause 'exceptionally grave damage' if it were public.</source>
        <translation>Material, das öffentlich „außergewöhnlich schweren Schaden“ verursachen würde.</translation>
    </message>
</context>
<context>
    <name>AIDurationPicker</name>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Clear Duration</source>
        <translation>Dauer löschen</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer setzen</translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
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
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Fortschritt löschen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt setzen</translation>
    </message>
</context>
</TS>
