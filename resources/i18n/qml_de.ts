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
</TS>
