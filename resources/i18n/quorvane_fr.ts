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
    <message>
        <source>Protected Task</source>
        <translation>Tâche protégée</translation>
    </message>
    <message>
        <source>This task is protected above the level you are authorized for. Authorize with the password of its level to change it.</source>
        <translation>Cette tâche est protégée au-dessus du niveau pour lequel vous êtes autorisé. Autorisez-vous avec le mot de passe de son niveau pour la modifier.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Impossible d'ajouter le projet depuis le modèle fourni</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Le modèle n'a pas pu être ouvert. Vérifiez votre installation ou choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Impossible d'ajouter le projet depuis le modèle</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Le fichier choisi ne semble pas être un modèle valide. Vérifiez votre sélection.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Ce projet contient des sous-projets qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Ce projet contient encore des éléments et des sous-projets. Tous les éléments de ce projet et tous les sous-projets seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Ce projet contient encore des éléments. Tous les éléments de ce projet seront également supprimés.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le projet sélectionné ? </translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Ce contexte contient des sous-contextes qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments et possède des sous-contextes. Les attributions seront retirées et les sous-contextes supprimés. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments. Les attributions seront également retirées. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Supprimer le contexte</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le contexte sélectionné ? </translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Saisissez le nom de votre nouveau modèle de projet.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Échec de l'enregistrement comme modèle</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Le projet sélectionné n'a pas pu être enregistré comme modèle. Vérifiez votre sélection. </translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Ajouter un sous-projet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Ajouter un sous-contexte</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>The cloud account is not available in this version.</source>
        <translation>Le compte cloud n’est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Définir la prochaine révision</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>By Days</source>
        <translation>Par jours</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Par semaines</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 jour - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 jours - %2</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 semaine - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 semaines - %2</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Type d'élément</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir l'avancement</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Enregistrer les pièces jointes...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>12 AM</source>
        <translation>00 h</translation>
    </message>
    <message>
        <source>01 AM</source>
        <translation>01 h</translation>
    </message>
    <message>
        <source>02 AM</source>
        <translation>02 h</translation>
    </message>
    <message>
        <source>03 AM</source>
        <translation>03 h</translation>
    </message>
    <message>
        <source>04 AM</source>
        <translation>04 h</translation>
    </message>
    <message>
        <source>05 AM</source>
        <translation>05 h</translation>
    </message>
    <message>
        <source>06 AM</source>
        <translation>06 h</translation>
    </message>
    <message>
        <source>07 AM</source>
        <translation>07 h</translation>
    </message>
    <message>
        <source>08 AM</source>
        <translation>08 h</translation>
    </message>
    <message>
        <source>09 AM</source>
        <translation>09 h</translation>
    </message>
    <message>
        <source>10 AM</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>11 AM</source>
        <translation>11 h</translation>
    </message>
    <message>
        <source>12 PM</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>01 PM</source>
        <translation>13 h</translation>
    </message>
    <message>
        <source>02 PM</source>
        <translation>14 h</translation>
    </message>
    <message>
        <source>03 PM</source>
        <translation>15 h</translation>
    </message>
    <message>
        <source>04 PM</source>
        <translation>16 h</translation>
    </message>
    <message>
        <source>05 PM</source>
        <translation>17 h</translation>
    </message>
    <message>
        <source>06 PM</source>
        <translation>18 h</translation>
    </message>
    <message>
        <source>07 PM</source>
        <translation>19 h</translation>
    </message>
    <message>
        <source>08 PM</source>
        <translation>20 h</translation>
    </message>
    <message>
        <source>09 PM</source>
        <translation>21 h</translation>
    </message>
    <message>
        <source>10 PM</source>
        <translation>22 h</translation>
    </message>
    <message>
        <source>11 PM</source>
        <translation>23 h</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 heures</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00 % - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05 % - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10 % - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20 % - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30 % - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40 % - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50 % - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60 % - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70 % - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80 % - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90 % - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95 % - Finalisation</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100 % - Terminé</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>&amp;Supprimer le contexte</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Type de dossier</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Supprimer le projet</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>&amp;Déplacer tous les éléments terminés dans la corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
</context>
<context>
    <name>XAHelper</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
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
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les éléments de la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Déplacer tous les éléments terminés dans la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment déplacer tous les éléments terminés dans la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Déplacer dans la corbeille</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Database Not Accessible</source>
        <translation>Base de données inaccessible</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.
If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Le fichier de base de données sélectionné précédemment est inaccessible. Veuillez indiquer son emplacement (si vous l'avez déplacé) ou créer un nouveau fichier de base de données.
Si ce message apparaît après une mise à jour, vérifiez que vous avez installé la bonne édition.</translation>
    </message>
    <message>
        <source>Database From a Newer Version</source>
        <translation>Base de données d'une version plus récente</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; was made by a newer version of this program, which this version cannot read safely. It has been left exactly as it was.
Please install the newer version, or select another database file or create a new one.</source>
        <translation>La base de données « %1 » a été créée par une version plus récente de ce programme, que cette version ne peut pas lire sans risque. Elle a été laissée exactement telle quelle.
Veuillez installer la version plus récente, ou sélectionner un autre fichier de base de données ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Database Is Read-Only</source>
        <translation>Base de données en lecture seule</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; can be read but not changed, so none of your changes could be saved. The file or its folder may be read-only, or you may lack the right to change it. It has been left exactly as it was.
Please allow changes to it and select it again, or select another database file or create a new one.</source>
        <translation>La base de données « %1 » peut être lue mais pas modifiée, vos modifications ne pourraient donc pas être enregistrées. Le fichier ou son dossier est peut-être en lecture seule, ou vous n'avez pas le droit de le modifier. Elle a été laissée exactement telle quelle.
Veuillez autoriser les modifications et la sélectionner à nouveau, ou sélectionner un autre fichier de base de données ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Database Is Incomplete</source>
        <translation>Base de données incomplète</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; lacks parts that this program needs (%2), so none of your changes could be saved. It has been left exactly as it was.
Please select a backup or another database file, or create a new one.</source>
        <translation>Il manque à la base de données « %1 » des éléments dont ce programme a besoin (%2), vos modifications ne pourraient donc pas être enregistrées. Elle a été laissée exactement telle quelle.
Veuillez sélectionner une sauvegarde ou un autre fichier de base de données, ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
</context>
<context>
    <name>PreferenceStore</name>
    <message>
        <source>Password Stored Without Protection</source>
        <translation>Mot de passe enregistré sans protection</translation>
    </message>
    <message>
        <source>A password or access token saved by an earlier version is still stored unprotected in the settings file, because no secret service (such as GNOME Keyring or KWallet) is running. It is used as before. As soon as a secret service is available, it is moved there and removed from the settings file.</source>
        <translation>Un mot de passe ou jeton d'accès enregistré par une version antérieure est encore stocké sans protection dans le fichier de paramètres, car aucun service de secrets (comme GNOME Keyring ou KWallet) n'est en cours d'exécution. Il reste utilisé. Dès qu'un service de secrets est disponible, il y est déplacé et retiré du fichier de paramètres.</translation>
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
        <translation>Nouveau partenaire de synchronisation</translation>
    </message>
    <message>
        <source>To authorize the new sync partner enter the confirmation code: %1</source>
        <translation>Pour autoriser le nouveau partenaire de synchronisation, saisissez le code de confirmation : %1</translation>
    </message>
    <message>
        <source>Allow the device &quot;%1&quot; to exchange all tasks, projects and contexts with this database?</source>
        <translation>Autoriser l’appareil « %1 » à échanger toutes les tâches, tous les projets et tous les contextes avec cette base de données ?</translation>
    </message>
    <message>
        <source>Confirmation code: %1</source>
        <translation>Code de confirmation : %1</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importation de « %1 »...</translation>
    </message>
</context>
</TS>
