<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Connexion aux bases de données...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Chargement des ressources...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>Database Not Changed</source>
        <translation>Base de données non changée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_fr.html</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>The cloud account is not available in this version.</source>
        <translation>Le compte cloud n’est pas disponible dans cette version.</translation>
    </message>
</context>
</TS>
