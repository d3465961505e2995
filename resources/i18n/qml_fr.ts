<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>mainWindows</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ItemViewBasic</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Faire glisser pour réorganiser</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>DONE</source>
        <translation>FAIT</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Glisser pour réorganiser</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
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
        <translation>D</translation>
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
        <translation>Inspecteur des détails de la tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation>Le projet est en lecture seule.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Touchez pour masquer.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Cliquez pour masquer.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Plusieurs éléments sélectionnés.</translation>
    </message>
</context>
<context>
    <name>AlertViewer</name>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
</context>
</TS>
