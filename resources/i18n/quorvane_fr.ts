<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Type d&apos;élément</translation>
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
        <translation>Définir l&apos;avancement</translation>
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
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Le rapport n’a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Vos tâches pour la durée </translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Vos tâches marquées</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Vos tâches de haute priorité</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Vos tâches répétitives</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Toutes vos tâches ouvertes</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Votre tableau de bord des projets</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Vos tâches de la boîte de réception</translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>List generated by Zanderwick</source>
        <translation>Liste générée par Zanderwick</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Disponible sur </translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export as Image</source>
        <translation>Exporter en image</translation>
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
        <translation>Impossible de créer une image de la vue des tâches.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.</source>
        <translation>L’image n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>The tasks could not be stored.</source>
        <translation>Les tâches n&apos;ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Report saved</source>
        <translation>Rapport enregistré</translation>
    </message>
    <message>
        <source>No program is set up to open the report. It is saved as %1.</source>
        <translation>Aucun programme n’est configuré pour ouvrir le rapport. Il est enregistré sous %1.</translation>
    </message>
    <message>
        <source>Picture saved</source>
        <translation>Image enregistrée</translation>
    </message>
    <message>
        <source>No program is set up to open the picture. It is saved as %1.</source>
        <translation>Aucun programme n’est configuré pour ouvrir l’image. Elle est enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2%3&quot;): %4</source>
        <translation>Ligne %1 (« %2%3 ») : %4</translation>
    </message>
    <message numerus="yes">
        <source>The other lines are added as tasks; %n line(s) could not be:
%1</source>
        <translation>
            <numerusform>Les autres lignes sont ajoutées comme tâches ; %n ligne n’a pas pu l’être :
%1</numerusform>
            <numerusform>Les autres lignes sont ajoutées comme tâches ; %n lignes n’ont pas pu l’être :
%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Name Changed Elsewhere</source>
        <translation>Nom modifié ailleurs</translation>
    </message>
    <message>
        <source>This task was renamed elsewhere to &quot;%1&quot; while you were renaming it here. Replace that name with the one you typed, or keep the name as it is stored now (what you typed here is then dropped)?</source>
        <translation>Cette tâche a été renommée ailleurs en « %1 » pendant que vous la renommiez ici. Remplacer ce nom par celui que vous avez saisi, ou garder le nom tel qu&apos;il est enregistré (ce que vous avez saisi ici est alors abandonné) ?</translation>
    </message>
    <message>
        <source>Keep Stored Name</source>
        <translation>Garder le nom enregistré</translation>
    </message>
    <message>
        <source>Replace It</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Photothèque</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation type="vanished">La tâche que vous voulez terminer a encore des sous-tâches ouvertes.&lt;br&gt;&lt;br&gt;Cliquez sur « Tout terminer » pour marquer automatiquement toutes les sous-tâches ouvertes comme terminées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation type="vanished">Plusieurs éléments sont sélectionnés pour la suppression.&lt;br&gt;&lt;br&gt;Cliquez sur « Tout supprimer » pour supprimer automatiquement toutes les tâches sélectionnées et leurs sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation type="vanished">La tâche que vous voulez supprimer a encore des sous-tâches non supprimées.&lt;br&gt;&lt;br&gt;Cliquez sur « Tout supprimer » pour supprimer automatiquement toutes les sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Effacer le commentaire</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer le champ de commentaire de cette tâche ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>L%1: %2</source>
        <translation>N%1 : %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Impossible d&apos;ajouter le projet depuis le modèle fourni</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Le modèle n&apos;a pas pu être ouvert. Vérifiez votre installation ou choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Impossible d&apos;ajouter le projet depuis le modèle</translation>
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
        <translation>Échec de l&apos;enregistrement comme modèle</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Le projet sélectionné n&apos;a pas pu être enregistré comme modèle. Vérifiez votre sélection. </translation>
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
        <source>This time does not exist</source>
        <translation>Cette heure n&apos;existe pas</translation>
    </message>
    <message>
        <source>The clocks are put forward on that day, so %1 is left out. Choose another time.</source>
        <translation>Ce jour-là, les horloges avancent : %1 n&apos;existe donc pas. Choisissez une autre heure.</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this project? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer le champ de commentaire de ce projet ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this context? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer le champ de commentaire de ce contexte ? Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>LibrarySideBar</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Le mot de passe ne correspond à aucun niveau d&apos;autorisation. Veuillez vérifier.</translation>
    </message>
</context>
<context>
    <name>BarListPickers</name>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendu</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Most recent Entries</source>
        <translation>Éléments les plus récents</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Action intelligente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Déplacer tous les éléments en retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Déplacer tous les éléments terminés dans la corbeille...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Vider la corbeille...</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Importer les tâches Outlook...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Importer Google Tasks...</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)</source>
        <translation>Importer une carte mentale (.mm)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)</source>
        <translation>Importer une carte mentale (.mmap)</translation>
    </message>
</context>
<context>
    <name>ContainerOverlays</name>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_fr.html</translation>
    </message>
</context>
<context>
    <name>PanelLooks</name>
    <message>
        <source>Duration: </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Avancement : </translation>
    </message>
</context>
<context>
    <name>ScopeBar</name>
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
    <name>RatingOffer</name>
    <message>
        <source>Rate </source>
        <translation>Évaluer </translation>
    </message>
    <message>
        <source>Your rating and review go to the makers of this program. Add an e-mail address if you would like an answer.</source>
        <translation>Votre note et votre avis sont envoyés aux créateurs de ce programme. Indiquez une adresse e-mail si vous souhaitez une réponse.</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Avis (facultatif)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-mail pour la réponse (facultatif)</translation>
    </message>
</context>
<context>
    <name>TumblerLists</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Alerte</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsPreview</name>
    <message>
        <source>No item selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Inscription réussie. Veuillez vous connecter.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>L&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>La création de l&apos;utilisateur a échoué.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Erreur lors de l&apos;inscription : </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation type="vanished">Se déconnecter du cloud</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation type="vanished">La synchronisation cloud s&apos;arrête. Les copies de vos données dans le cloud et sur votre système local ne seront PAS supprimées, mais les modifications locales ne seront plus transmises au cloud ni aux autres appareils.</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse récupérée.</translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Erreur lors de la récupération de l&apos;adresse Tâche par e-mail.</translation>
    </message>
    <message>
        <source>Sending the changes made here to the Cloud...</source>
        <translation>Envoi au cloud des modifications faites ici...</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not to change it.</source>
        <translation>Ceci est un projet partagé. Son propriétaire vous permet de le lire, mais pas de le modifier.</translation>
    </message>
    <message>
        <source>This project is protected above the level you are authorized for. Authorize with the password of its level to change it.</source>
        <translation>Ce projet est protégé au-dessus du niveau pour lequel vous êtes autorisé. Authentifiez-vous avec le mot de passe de son niveau pour le modifier.</translation>
    </message>
    <message>
        <source>This value cannot be stored.</source>
        <translation>Cette valeur ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>The change could not be stored.</source>
        <translation>La modification n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Not Stored</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>AIFontSizePickerInspector</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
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
    <name>AIQuickAddInspector</name>
    <message>
        <source>Quick Add Window</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Titre de tâche vide</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Veuillez saisir un titre de tâche. L&apos;ajout rapide ne crée pas de tâches sans titre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Repeat Templates</source>
        <translation>Modèles de répétition</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Terminés récemment</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Next Steps</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Marqués</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Récurrent</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Récurrents</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Review Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Filtered by Context</source>
        <translation>Filtré par contexte</translation>
    </message>
    <message>
        <source>Filtered by Project</source>
        <translation>Filtré par projet</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>Lien SSL</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Lien e-mail</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>Lien iCal</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>a new task</source>
        <translation>une nouvelle tâche</translation>
    </message>
    <message>
        <source>the new task &quot;%1&quot;</source>
        <translation>la nouvelle tâche « %1 »</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
</context>
<context>
    <name>CloudAccountLogin</name>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Aucune réponse à la demande de connexion. Vérifiez votre connexion réseau et la configuration du proxy.</translation>
    </message>
    <message>
        <source>Please check your email inbox and verify your login credentials.</source>
        <translation>Veuillez consulter votre boîte de réception et vérifier vos identifiants.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Échec de la connexion. Veuillez vérifier vos identifiants.</translation>
    </message>
    <message>
        <source>Login failed: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token.</source>
        <translation>Échec de la connexion : aucun service de secrets (comme GNOME Keyring ou KWallet) n’est lancé pour conserver le jeton d’accès.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Connexion au cloud réussie</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Que voulez-vous faire de vos données locales ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>No account was made: no secret service (such as GNOME Keyring or KWallet) is running to keep the access token of its login.</source>
        <translation>Aucun compte n’a été créé : aucun service de secrets (comme GNOME Keyring ou KWallet) n’est lancé pour conserver le jeton d’accès de sa connexion.</translation>
    </message>
</context>
<context>
    <name>CloudLogout</name>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation>La synchronisation cloud s&apos;arrête. Les copies de vos données dans le cloud et sur votre système local ne seront PAS supprimées, mais les modifications locales ne seront plus transmises au cloud ni aux autres appareils.</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. Your own projects and tasks stay on this computer and in the Cloud.</source>
        <translation>La synchronisation cloud s&apos;arrête. Vos propres projets et tâches restent sur cet ordinateur et dans le cloud.</translation>
    </message>
    <message>
        <source>The projects other members share with you leave this computer: %1 with %2. They stay in the Cloud.</source>
        <translation>Les projets que d&apos;autres membres partagent avec vous quittent cet ordinateur : %1 avec %2. Ils restent dans le cloud.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s)</source>
        <translation>
            <numerusform>%n projet</numerusform>
            <numerusform>%n projets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n task(s)</source>
        <translation>
            <numerusform>%n tâche</numerusform>
            <numerusform>%n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) made here have not reached the Cloud yet. Send them first, or the Cloud and your other devices never get them.</source>
        <translation>
            <numerusform>%n modification faite ici n&apos;a pas encore atteint le cloud. Envoyez-la d&apos;abord, sinon le cloud et vos autres appareils ne la recevront jamais.</numerusform>
            <numerusform>%n modifications faites ici n&apos;ont pas encore atteint le cloud. Envoyez-les d&apos;abord, sinon le cloud et vos autres appareils ne les recevront jamais.</numerusform>
        </translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation>Se déconnecter du cloud</translation>
    </message>
    <message>
        <source>Log Out Anyway</source>
        <translation>Se déconnecter quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send First</source>
        <translation>Envoyer d&apos;abord</translation>
    </message>
    <message>
        <source>the Cloud cannot be reached</source>
        <translation>le cloud est injoignable</translation>
    </message>
    <message>
        <source>the Cloud did not take them all</source>
        <translation>le cloud ne les a pas toutes acceptées</translation>
    </message>
    <message>
        <source>Changes Not Sent</source>
        <translation>Modifications non envoyées</translation>
    </message>
    <message>
        <source>The changes made here could not be sent: %1. You are still logged in, and nothing was dropped. Try again later, or log out without them.</source>
        <translation>Les modifications faites ici n&apos;ont pas pu être envoyées : %1. Vous êtes toujours connecté, et rien n&apos;a été abandonné. Réessayez plus tard, ou déconnectez-vous sans elles.</translation>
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
        <translation>Inscription immédiate</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Forgot...</source>
        <translation>Oublié...</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Direct Connect (Ignore Proxy Settings)</source>
        <translation>Connexion directe (ignorer les réglages du proxy)</translation>
    </message>
    <message>
        <source>Secure Connection</source>
        <translation>Connexion sécurisée</translation>
    </message>
    <message>
        <source>Expert:</source>
        <translation>Expert :</translation>
    </message>
    <message>
        <source>Reset Sync ID</source>
        <translation>Réinitialiser l&apos;ID de synchro</translation>
    </message>
    <message>
        <source>About Zanderwick SKARNEL4</source>
        <translation>À propos de Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source> logged in.</source>
        <translation> connecté.</translation>
    </message>
    <message>
        <source>Enter Email and Password to Login or Sign Up.</source>
        <translation>Saisissez l&apos;e-mail et le mot de passe pour vous connecter ou vous inscrire.</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Enter valid email address and a password with at least 6 characters.</source>
        <translation>Saisissez une adresse e-mail valide et un mot de passe d&apos;au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Logout from Cloud</source>
        <translation type="vanished">Se déconnecter du cloud</translation>
    </message>
    <message>
        <source>This will stop Cloud Sync. The current copies of your data in the Cloud and on your local system will NOT be deleted, however any changes made locally will no longer be transferred to the Cloud or other devices.</source>
        <translation type="vanished">La synchronisation avec le cloud s&apos;arrête. Les copies de vos données dans le cloud et sur cet ordinateur ne sont PAS supprimées, mais les modifications locales ne seront plus transmises au cloud ni aux autres appareils.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>L&apos;utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>La création de l&apos;utilisateur a échoué.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Erreur lors de l&apos;inscription : </translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/skarnel4/</source>
        <translation>https://www.zanderwick.example/fr/skarnel4/</translation>
    </message>
    <message>
        <source>Sending the changes made here to the Cloud...</source>
        <translation>Envoi au cloud des modifications faites ici...</translation>
    </message>
</context>
<context>
    <name>ContextFieldValues</name>
    <message numerus="yes">
        <source>At most %n characters fit here.</source>
        <translation>
            <numerusform>Au plus %n caractère tient ici.</numerusform>
            <numerusform>Au plus %n caractères tiennent ici.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter a latitude between -90 and 90, such as 48.13.</source>
        <translation>Saisissez une latitude entre -90 et 90, par exemple 48.13.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180 and 180, such as 11.58.</source>
        <translation>Saisissez une longitude entre -180 et 180, par exemple 11.58.</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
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
        <translation>Le fichier de base de données sélectionné précédemment est inaccessible. Veuillez indiquer son emplacement (si vous l&apos;avez déplacé) ou créer un nouveau fichier de base de données.
Si ce message apparaît après une mise à jour, vérifiez que vous avez installé la bonne édition.</translation>
    </message>
    <message>
        <source>Database From a Newer Version</source>
        <translation>Base de données d&apos;une version plus récente</translation>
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
        <translation>La base de données « %1 » peut être lue mais pas modifiée, vos modifications ne pourraient donc pas être enregistrées. Le fichier ou son dossier est peut-être en lecture seule, ou vous n&apos;avez pas le droit de le modifier. Elle a été laissée exactement telle quelle.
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
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Réinitialisation de la synchronisation terminée</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Échec de la réinitialisation de la synchronisation</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>L&apos;état de synchronisation de votre application a été réinitialisé. Notez que la prochaine synchronisation avec cette application transférera à nouveau toutes les données vers le cloud.</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Une erreur s&apos;est produite lors de la réinitialisation des données de synchronisation cloud de votre application. Veuillez vérifier vos identifiants.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Database Version Not Known</source>
        <translation>Version de base de données inconnue</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; gives its version as &quot;%2&quot;, which is no version of this program. It has been left exactly as it was.
Please select another database file or create a new one.</source>
        <translation>La base de données « %1 » indique la version « %2 », qui n’est pas une version de ce programme. Elle a été laissée exactement telle quelle.
Veuillez sélectionner un autre fichier de base de données ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Database In Use</source>
        <translation>Base de données en cours d’utilisation</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is in use by another program, which keeps it locked: it can be neither read nor changed now. Nothing has been changed.
Please wait until the other program is done with it, or close that program, and choose &quot;Retry&quot;; or select another database file.</source>
        <translation>La base de données « %1 » est utilisée par un autre programme qui la garde verrouillée : elle ne peut être ni lue ni modifiée pour l’instant. Rien n’a été modifié.
Veuillez attendre que l’autre programme ait terminé, ou fermez ce programme, puis choisissez « Réessayer » ; ou sélectionnez un autre fichier de base de données.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Database Is Damaged</source>
        <translation>Base de données endommagée</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is damaged: parts of it cannot be read. It has been left exactly as it was, so that its data can still be rescued.
Please select a backup or another database file, or create a new one.</source>
        <translation>La base de données « %1 » est endommagée : certaines de ses parties sont illisibles. Elle a été laissée exactement telle quelle, afin que ses données puissent encore être récupérées.
Veuillez sélectionner une sauvegarde ou un autre fichier de base de données, ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Database of Another Program</source>
        <translation>Base de données d’un autre programme</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; holds tables of another program and none of this program&apos;s. Nothing has been changed.
Choose &quot;Add Tables&quot; to keep your tasks in it beside the other program&apos;s data, or select another database file.</source>
        <translation>La base de données « %1 » contient les tables d’un autre programme et aucune de ce programme. Rien n’a été modifié.
Choisissez « Ajouter les tables » pour y garder vos tâches à côté des données de l’autre programme, ou sélectionnez un autre fichier de base de données.</translation>
    </message>
    <message>
        <source>Add Tables</source>
        <translation>Ajouter les tables</translation>
    </message>
    <message>
        <source>Database Driver Missing</source>
        <translation>Pilote de base de données manquant</translation>
    </message>
    <message>
        <source>The database chosen in the preferences needs a database driver of Qt that is not installed, so it cannot be opened. Nothing has been changed.
Please install the package &quot;%1&quot; (for example with &quot;sudo apt install %1&quot;) and start the program again; or select a database file or create a new one.</source>
        <translation>La base de données choisie dans les préférences a besoin d&apos;un pilote de base de données de Qt qui n&apos;est pas installé ; elle ne peut donc pas être ouverte. Rien n&apos;a été modifié.
Veuillez installer le paquet &quot;%1&quot; (par exemple avec &quot;sudo apt install %1&quot;) et redémarrer le programme, ou sélectionner un fichier de base de données ou en créer un nouveau.</translation>
    </message>
    <message>
        <source>Not a Database</source>
        <translation>Pas une base de données</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a database that this program can read: it holds other data, or it is damaged. It has been left exactly as it was.
Please select your database file or a backup, or create a new database file.</source>
        <translation>Le fichier &quot;%1&quot; n’est pas une base de données que ce programme peut lire : il contient d’autres données, ou il est endommagé. Il a été laissé exactement tel quel.
Veuillez sélectionner votre fichier de base de données ou une sauvegarde, ou créer un nouveau fichier de base de données.</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>The disk that holds the database &quot;%1&quot; is full: there is no room for what opening it has to write. Nothing has been changed.
Please free some space on the disk and choose &quot;Retry&quot;, or select a database file on another disk.</source>
        <translation>Le disque qui contient la base de données &quot;%1&quot; est plein : il n’y a pas de place pour ce que son ouverture doit écrire. Rien n’a été modifié.
Veuillez libérer de l’espace sur le disque et choisir &quot;Réessayer&quot;, ou sélectionner un fichier de base de données sur un autre disque.</translation>
    </message>
    <message>
        <source>Database Open in Another Quorvane</source>
        <translation>Base de données ouverte dans un autre Quorvane</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is open in another Quorvane program (process %2 on %3). Two programs writing one database would undo each other&apos;s changes, so this one leaves it alone. Nothing has been changed.
Please close the other program and choose &quot;Retry&quot;, or select another database file.</source>
        <translation>La base de données « %1 » est ouverte dans un autre programme Quorvane (processus %2 sur %3). Deux programmes écrivant dans une même base de données annuleraient les modifications l&apos;un de l&apos;autre ; celui-ci n&apos;y touche donc pas. Rien n&apos;a été modifié.
Veuillez fermer l&apos;autre programme et choisir « Réessayer », ou sélectionner un autre fichier de base de données.</translation>
    </message>
    <message>
        <source>Database Server Not Reachable</source>
        <translation>Serveur de base de données injoignable</translation>
    </message>
    <message>
        <source>No database server answers at &quot;%1&quot;: it may be stopped, or the address or port in the preferences may be wrong. Nothing has been changed.</source>
        <translation>Aucun serveur de base de données ne répond à « %1 » : il est peut-être arrêté, ou l’adresse ou le port indiqués dans les préférences sont erronés. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Database Not Found on the Server</source>
        <translation>Base de données introuvable sur le serveur</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has no database named &quot;%2&quot;. Nothing has been changed.</source>
        <translation>Le serveur « %1 » n’a aucune base de données nommée « %2 ». Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Login Refused by the Server</source>
        <translation>Connexion refusée par le serveur</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; refused the login of the user &quot;%2&quot;: the user name or the password in the preferences is wrong. Nothing has been changed.</source>
        <translation>Le serveur « %1 » a refusé la connexion de l’utilisateur « %2 » : le nom d’utilisateur ou le mot de passe des préférences est erroné. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>No Rights on the Database</source>
        <translation>Aucun droit sur la base de données</translation>
    </message>
    <message>
        <source>The user &quot;%1&quot; may not read or change the database &quot;%2&quot; on the server &quot;%3&quot;. Nothing has been changed.</source>
        <translation>L’utilisateur « %1 » n’a pas le droit de lire ni de modifier la base de données « %2 » sur le serveur « %3 ». Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The server said: %1</source>
        <translation>Réponse du serveur : %1</translation>
    </message>
    <message>
        <source>Folder Not Writable</source>
        <translation>Dossier non inscriptible</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written, so the database &quot;%2&quot; cannot be made there: your home folder, or a folder in it, may be read-only, or you may lack the right to write to it. Nothing has been changed.
Please allow writing there and choose &quot;Retry&quot;, or create a database file in another folder.</source>
        <translation>Le dossier « %1 » n’est pas accessible en écriture : la base de données « %2 » ne peut donc pas y être créée. Votre dossier personnel, ou un dossier qu’il contient, est peut-être en lecture seule, ou vous n’avez pas le droit d’y écrire. Rien n’a été modifié.
Veuillez autoriser l’écriture à cet endroit et choisir « Réessayer », ou créer un fichier de base de données dans un autre dossier.</translation>
    </message>
    <message>
        <source>Database File Is Empty</source>
        <translation>Le fichier de base de données est vide</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no data: no tasks and none of this program&apos;s tables. It has been left exactly as it was.
If your tasks should be in it, select your database file or a backup; or choose &quot;Make It a Database&quot; to start a new, empty database in this file.</source>
        <translation>Le fichier « %1 » ne contient aucune donnée : aucune tâche et aucune des tables de ce programme. Il a été laissé exactement tel quel.
Si vos tâches devaient s’y trouver, sélectionnez votre fichier de base de données ou une sauvegarde ; ou choisissez « En faire une base de données » pour commencer une nouvelle base de données vide dans ce fichier.</translation>
    </message>
    <message>
        <source>Make It a Database</source>
        <translation>En faire une base de données</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DisplayPage</name>
    <message>
        <source>Default View Options for Library</source>
        <translation>Options d&apos;affichage par défaut de la bibliothèque</translation>
    </message>
    <message>
        <source>Show with Runstatus:</source>
        <translation>Afficher avec l&apos;état :</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulés</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Display Date:</source>
        <translation>Date affichée :</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Prochaine revue</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Note Preview:</source>
        <translation>Aperçu des notes :</translation>
    </message>
    <message>
        <source>1 Line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 lignes</translation>
    </message>
    <message>
        <source>In-Place Subfolders:</source>
        <translation>Sous-dossiers sur place :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>In-Place Completed:</source>
        <translation>Terminées sur place :</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Sort Order:</source>
        <translation>Ordre de tri :</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marquées</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Most Recent Entries</source>
        <translation>Entrées les plus récentes</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance la plus proche</translation>
    </message>
    <message>
        <source>Alphabetically</source>
        <translation>Par ordre alphabétique</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Default Editor:</source>
        <translation>Éditeur par défaut :</translation>
    </message>
    <message>
        <source>In Line Editor</source>
        <translation>Dans la liste</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Default View Options for Task List</source>
        <translation>Options d&apos;affichage par défaut de la liste des tâches</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Comportement de l&apos;inspecteur de tâche</translation>
    </message>
    <message>
        <source>Picker:</source>
        <translation>Sélecteur :</translation>
    </message>
    <message>
        <source>Inplace</source>
        <translation>Sur place</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
</context>
<context>
    <name>EditionController</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Not logged in: nothing to resync.</source>
        <translation>Non connecté : rien à resynchroniser.</translation>
    </message>
    <message>
        <source>The resync could not be stored.</source>
        <translation>La resynchronisation n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The next sync reads the whole account again.</source>
        <translation>La prochaine synchronisation relit tout le compte.</translation>
    </message>
    <message>
        <source>Replace failed</source>
        <translation>Échec du remplacement</translation>
    </message>
    <message>
        <source>The local data could not be emptied; it stays as it was.</source>
        <translation>Les données locales n&apos;ont pas pu être vidées ; elles restent telles quelles.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; has no attachments.</source>
        <translation>La tâche « %1 » n’a pas de pièce jointe.</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Set Next Review...</source>
        <translation>Définir la prochaine révision...</translation>
    </message>
    <message>
        <source>Move to Project...</source>
        <translation>Déplacer vers un projet...</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
    <message>
        <source>Attachments...</source>
        <translation>Pièces jointes...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GenericPage</name>
    <message>
        <source>Icon Badge</source>
        <translation>Badge de l&apos;icône</translation>
    </message>
    <message>
        <source>Icon Badge:</source>
        <translation>Badge de l&apos;icône :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Next Review Today</source>
        <translation>Revue aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next Review Overdue</source>
        <translation>Revue en retard</translation>
    </message>
    <message>
        <source>Items in Inbox</source>
        <translation>Éléments dans la boîte de réception</translation>
    </message>
    <message>
        <source>Global Hotkey</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <source>Quick Add Hotkey:</source>
        <translation>Raccourci d&apos;ajout rapide :</translation>
    </message>
    <message>
        <source>Enable Global Shortcut</source>
        <translation>Activer le raccourci global</translation>
    </message>
    <message>
        <source>CTRL</source>
        <translation>CTRL</translation>
    </message>
    <message>
        <source>ALT</source>
        <translation>ALT</translation>
    </message>
    <message>
        <source>Windows Key</source>
        <translation>Touche Windows</translation>
    </message>
    <message>
        <source>SHIFT</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Display Notification for:</source>
        <translation>Afficher une notification pour :</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Prochaine revue</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Show on screen for:</source>
        <translation>Afficher à l&apos;écran pendant :</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>2 min</source>
        <translation>2 min</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>30 secs</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>10 secs</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>5 secs</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>Drop Window</source>
        <translation>Fenêtre de dépôt</translation>
    </message>
    <message>
        <source>Show Drop Window:</source>
        <translation>Afficher la fenêtre de dépôt :</translation>
    </message>
    <message>
        <source>Show Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Show Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Don&apos;t show</source>
        <translation>Ne pas afficher</translation>
    </message>
    <message>
        <source>+1 hour</source>
        <translation>+1 heure</translation>
    </message>
    <message>
        <source>+2 hours</source>
        <translation>+2 heures</translation>
    </message>
    <message>
        <source>+3 hours</source>
        <translation>+3 heures</translation>
    </message>
    <message>
        <source>+4 hours</source>
        <translation>+4 heures</translation>
    </message>
    <message>
        <source>Time for Review Today:</source>
        <translation>Heure de la revue d&apos;aujourd&apos;hui :</translation>
    </message>
    <message>
        <source>Immediately</source>
        <translation>Immédiatement</translation>
    </message>
    <message>
        <source>Time for Review Tomorrow:</source>
        <translation>Heure de la revue de demain :</translation>
    </message>
    <message>
        <source>Time of drop</source>
        <translation>Heure du dépôt</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Restart for changes to take effect</source>
        <translation>Redémarrez pour appliquer les modifications</translation>
    </message>
</context>
<context>
    <name>GoogleOAuthSession</name>
    <message>
        <source>Google&apos;s sign-in could not be kept for the next time: the system&apos;s secret service did not take it.</source>
        <translation>La connexion à Google n&apos;a pas pu être conservée pour la prochaine fois : le service de secrets du système ne l&apos;a pas acceptée.</translation>
    </message>
</context>
<context>
    <name>GoogleSignIn</name>
    <message>
        <source>The answer that reached this program did not come from this sign-in.</source>
        <translation>La réponse reçue par ce programme ne provient pas de cette connexion.</translation>
    </message>
    <message>
        <source>Google sent no authorization code.</source>
        <translation>Google n&apos;a envoyé aucun code d&apos;autorisation.</translation>
    </message>
    <message>
        <source>Google did not grant access to your tasks (%1).</source>
        <translation>Google n&apos;a pas accordé l&apos;accès à vos tâches (%1).</translation>
    </message>
    <message>
        <source>The Google Tasks import was cancelled.</source>
        <translation>L&apos;importation Google Tasks a été annulée.</translation>
    </message>
    <message>
        <source>The sign-in at Google took too long.</source>
        <translation>La connexion à Google a pris trop de temps.</translation>
    </message>
    <message>
        <source>The program could not wait for Google&apos;s answer (%1).</source>
        <translation>Le programme n&apos;a pas pu attendre la réponse de Google (%1).</translation>
    </message>
</context>
<context>
    <name>HandedOverLinks</name>
    <message>
        <source>The link does not add a task, and Quorvane has nothing else to do with it.</source>
        <translation>Le lien n&apos;ajoute pas de tâche, et Quorvane ne peut rien en faire d&apos;autre.</translation>
    </message>
    <message>
        <source>The task was not added: %1</source>
        <translation>La tâche n&apos;a pas été ajoutée : %1</translation>
    </message>
    <message>
        <source>Quorvane is still starting and could not keep the link for later (%1). Nothing was added.</source>
        <translation>Quorvane est encore en train de démarrer et n&apos;a pas pu conserver le lien pour plus tard (%1). Rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was not added: the Inbox does not take new tasks now, or the database refused it.</source>
        <translation>La tâche « %1 » n&apos;a pas été ajoutée : la Boîte de réception n&apos;accepte pas de nouvelles tâches pour le moment, ou la base de données l&apos;a refusée.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; was added but is not saved yet: the database does not take changes at the moment. Quorvane saves it as soon as the database takes changes again; if Quorvane is ended before then, the task is lost.</source>
        <translation>La tâche « %1 » a été ajoutée mais n&apos;est pas encore enregistrée : la base de données n&apos;accepte pas de modifications pour le moment. Quorvane l&apos;enregistre dès que la base de données les accepte à nouveau ; si Quorvane est fermé avant, la tâche est perdue.</translation>
    </message>
</context>
<context>
    <name>ItemName</name>
    <message>
        <source>The name is empty or shows no visible character.</source>
        <translation>Le nom est vide ou ne contient aucun caractère visible.</translation>
    </message>
    <message>
        <source>The name has %1 characters; a name may have at most %2.</source>
        <translation>Le nom compte %1 caractères ; un nom peut en compter au plus %2.</translation>
    </message>
</context>
<context>
    <name>LinkGate</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open this link?</source>
        <translation>Ouvrir ce lien ?</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d</translation>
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
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Base de données non changée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Fichiers (*.*)</translation>
    </message>
    <message>
        <source>Attachment not added</source>
        <translation>Pièce jointe non ajoutée</translation>
    </message>
    <message>
        <source>The file could not be read. Please check that it exists and is not empty.</source>
        <translation>Le fichier n&apos;a pas pu être lu. Vérifiez qu&apos;il existe et qu&apos;il n&apos;est pas vide.</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Enregistrer les pièces jointes dans</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Enregistrer les pièces jointes</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Pièces jointes enregistrées</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Erreur lors de l&apos;enregistrement des pièces jointes</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Vos pièces jointes ont été enregistrées dans </translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des pièces jointes. Vérifiez les droits d&apos;écriture et l&apos;espace disponible.</translation>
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
        <translation>Demande d&apos;assistance Quorvane pour Windows</translation>
    </message>
    <message>
        <source>support@zanderwick.example</source>
        <translation>support@zanderwick.example</translation>
    </message>
    <message>
        <source>Hi Quorvane Support Team,

I have some questions/comments about Quorvane:

</source>
        <translation>Bonjour l&apos;équipe d&apos;assistance Quorvane,

J&apos;ai quelques questions/remarques sur Quorvane :

</translation>
    </message>
    <message>
        <source>Try Zanderwick to manage your tasks!</source>
        <translation>Essaie Zanderwick pour gérer tes tâches !</translation>
    </message>
    <message>
        <source>
I&apos;m managing my tasks with Zanderwick now. Try it - Zanderwick is easy to use and really helps you to manage your stuff! 

And it&apos;s available for iPhone, iPad, Windows and Mac!


Get it from </source>
        <translation>
Je gère maintenant mes tâches avec Zanderwick. Essaie-le – Zanderwick est simple à utiliser et aide vraiment à tout organiser ! 

Et il est disponible pour iPhone, iPad, Windows et Mac !


Disponible sur </translation>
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
        <translation>COLLÉ : </translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Convertir les tâches en projet</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation type="vanished">Vous devez sélectionner la tâche de premier niveau à convertir en projet.&lt;br/&gt;&lt;br/&gt;Toutes les sous-tâches seront automatiquement déplacées dans le nouveau projet.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Convertir la tâche et ses sous-tâches en projet</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Convertir la tâche en projet</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en un nouveau projet et toutes les sous-tâches (y compris terminées et supprimées) seront déplacées dans le nouveau projet. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en un nouveau projet. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Déplacer tous les éléments en retard à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment reporter la prochaine révision de tous les éléments en retard à aujourd&apos;hui ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Déplacer à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Afficher des informations sur Quorvane</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Change the preferences</source>
        <translation>Modifier les préférences</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open a new window</source>
        <translation>Ouvrir une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>Ajouter un &amp;projet</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Ajouter un projet depuis un &amp;modèle...</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>Ajouter un &amp;contexte</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Créer un nouveau contexte</translation>
    </message>
    <message>
        <source>Import from File...</source>
        <translation>Importer depuis un fichier...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Importer des tâches et des projets d&apos;autres applications</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Importer depuis les rappels OS X...</translation>
    </message>
    <message>
        <source>Import Tasks from OSX Reminders</source>
        <translation>Importer des tâches depuis les rappels OS X</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Importer des tâches depuis Outlook...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook</source>
        <translation>Importer des tâches depuis Outlook</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Importer depuis Google Tasks...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Importer des tâches depuis Google Tasks</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>Importer une carte mentale au format .mm (FreeMind et autres)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>Importer une carte mentale au format .mmap (MindManager et autres)</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Mise en page...</translation>
    </message>
    <message>
        <source>Set up the printed page</source>
        <translation>Configurer la page imprimée</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the current list</source>
        <translation>Imprimer la liste actuelle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit Quorvane</source>
        <translation>Quitter Quorvane</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Rétablir la dernière action</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Cut the selection</source>
        <translation>Couper la sélection</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Copy the selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste from the Pasteboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Coller comme &amp;tâche</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Créer une nouvelle tâche avec le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Duplicate the selected task</source>
        <translation>Dupliquer la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all tasks</source>
        <translation>Sélectionner toutes les tâches</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>Deselect all tasks</source>
        <translation>Désélectionner toutes les tâches</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Add an attachment to the selected task</source>
        <translation>Ajouter une pièce jointe à la tâche sélectionnée</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Convertir la tâche sélectionnée en nouveau projet et déplacer les sous-tâches</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Activer le champ de recherche pour trouver des éléments</translation>
    </message>
    <message>
        <source>Show Library</source>
        <translation>Afficher la bibliothèque</translation>
    </message>
    <message>
        <source>Show/Hide the Library Dock with Focus views, Projects and Contexts</source>
        <translation>Afficher/masquer la bibliothèque avec les vues Focus, les projets et les contextes</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as List</source>
        <translation>Afficher la boîte de réception et les actions des projets en liste</translation>
    </message>
    <message>
        <source>Task List with Preview</source>
        <translation>Liste des tâches avec aperçu</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as List with preview</source>
        <translation>Afficher la boîte de réception et les actions des projets en liste avec aperçu</translation>
    </message>
    <message>
        <source>Task Map</source>
        <translation>Carte des tâches</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Map</source>
        <translation>Afficher la boîte de réception et les actions des projets en carte</translation>
    </message>
    <message>
        <source>Task Map with Preview</source>
        <translation>Carte des tâches avec aperçu</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Map with preview</source>
        <translation>Afficher la boîte de réception et les actions des projets en carte avec aperçu</translation>
    </message>
    <message>
        <source>Task WBS</source>
        <translation>OTP des tâches</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Work Breakdown Structure</source>
        <translation>Afficher la boîte de réception et les actions des projets en organigramme des tâches</translation>
    </message>
    <message>
        <source>Task WBS with Preview</source>
        <translation>OTP des tâches avec aperçu</translation>
    </message>
    <message>
        <source>Show Inbox and Project actions as Work Breakdown Structure with notes, dates, progress and duration preview</source>
        <translation>Afficher la boîte de réception et les actions des projets en organigramme des tâches avec aperçu des notes, dates, avancement et durée</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Show/Hide the Calendar Dock with Events from the system Calendar</source>
        <translation>Afficher/masquer le calendrier avec les événements du calendrier système</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Afficher les projets en pause</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Afficher/masquer les projets en pause dans la bibliothèque</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Afficher les projets annulés</translation>
    </message>
    <message>
        <source>Show/Hide cancelled Projects in the Library</source>
        <translation>Afficher/masquer les projets annulés dans la bibliothèque</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Afficher les projets terminés</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Afficher/masquer les projets terminés dans la bibliothèque</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Sort Project Library by Name</source>
        <translation>Trier la bibliothèque des projets par nom</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Sort Project Library by Priority</source>
        <translation>Trier la bibliothèque des projets par priorité</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Sort Project Library by Runstatus</source>
        <translation>Trier la bibliothèque des projets par état d&apos;exécution</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Sort Project Library by Start Date</source>
        <translation>Trier la bibliothèque des projets par date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Sort Project Library by Due Date</source>
        <translation>Trier la bibliothèque des projets par date d&apos;échéance</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Sort Project Library manually</source>
        <translation>Trier la bibliothèque des projets manuellement</translation>
    </message>
    <message>
        <source>Sort Context Library by Name</source>
        <translation>Trier la bibliothèque des contextes par nom</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Sort Context Library by Contact</source>
        <translation>Trier la bibliothèque des contextes par contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Sort Context Library by Location</source>
        <translation>Trier la bibliothèque des contextes par lieu</translation>
    </message>
    <message>
        <source>Sort Context Library manually</source>
        <translation>Trier la bibliothèque des contextes manuellement</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Boîte de réception</translation>
    </message>
    <message>
        <source>Show Inbox in Quorvane window</source>
        <translation>Afficher la boîte de réception dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Réviser les prochaines actions</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Quorvane window</source>
        <translation>Afficher « Réviser les prochaines actions » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Show Project Dashboard in Quorvane window</source>
        <translation>Afficher le tableau de bord des projets dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Réviser les prochaines actions d&apos;&amp;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Quorvane window</source>
        <translation>Afficher aujourd&apos;hui dans la vue « Réviser les prochaines actions » de la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Réviser par &amp;durée</translation>
    </message>
    <message>
        <source>Show Review by Duration in Quorvane window</source>
        <translation>Afficher « Réviser par durée » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>Réviser les éléments &amp;marqués</translation>
    </message>
    <message>
        <source>Show Review Flagged in Quorvane window</source>
        <translation>Afficher « Réviser les éléments marqués » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Tout réviser</translation>
    </message>
    <message>
        <source>Show Review Everything in Quorvane window</source>
        <translation>Afficher « Tout réviser » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Réviser par &amp;priorité</translation>
    </message>
    <message>
        <source>Show Review by Priority in Quorvane window</source>
        <translation>Afficher « Réviser par priorité » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>Réviser les éléments ré&amp;currents</translation>
    </message>
    <message>
        <source>Show Review Repeating in Quorvane window</source>
        <translation>Afficher « Réviser les éléments récurrents » dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projets</translation>
    </message>
    <message>
        <source>Show Projects in Quorvane window</source>
        <translation>Afficher les projets dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Contextes</translation>
    </message>
    <message>
        <source>Show Contexts in Quorvane window</source>
        <translation>Afficher les contextes dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Terminés</translation>
    </message>
    <message>
        <source>Show Completed in Quorvane window</source>
        <translation>Afficher les éléments terminés dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>C&amp;orbeille</translation>
    </message>
    <message>
        <source>Show Trash in Quorvane window</source>
        <translation>Afficher la corbeille dans la fenêtre Quorvane</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>Filtre &amp;AID désactivé</translation>
    </message>
    <message>
        <source>Turn off AID Filter in current list</source>
        <translation>Désactiver le filtre AID dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>Filtre d&apos;actions &amp;intelligent</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions with start date in the past</source>
        <translation>Afficher uniquement les tâches marquées comme actions dont la date de début est passée</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>Actions &amp;uniquement</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions in current list</source>
        <translation>Afficher uniquement les tâches marquées comme actions dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>&amp;Informations uniquement</translation>
    </message>
    <message>
        <source>Show only tasks marked as Information in current list</source>
        <translation>Afficher uniquement les tâches marquées comme informations dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>&amp;Décisions uniquement</translation>
    </message>
    <message>
        <source>Show only tasks marked as Decision in current list</source>
        <translation>Afficher uniquement les tâches marquées comme décisions dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Flagged</source>
        <translation>&amp;Marqués</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Trier la liste par marquage, priorité, date</translation>
    </message>
    <message>
        <source>&amp;Prioritized</source>
        <translation>Par &amp;priorité</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Trier la liste par priorité, date</translation>
    </message>
    <message>
        <source>&amp;Most Recent Entries</source>
        <translation>Éléments les plus &amp;récents</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Éléments les plus récents en premier</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>Échéance &amp;proche</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Trier par date d&apos;échéance décroissante</translation>
    </message>
    <message>
        <source>&amp;Alphabetically</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Trier par ordre alphabétique croissant (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Manually</source>
        <translation>Ma&amp;nuel</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Trier manuellement</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Toggle Display of Daily Statistics in Project Dashboard</source>
        <translation>Afficher/masquer les statistiques quotidiennes dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Toggle Display of Weekly Statistics in Project Dashboard</source>
        <translation>Afficher/masquer les statistiques hebdomadaires dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>Toggle Display of Inbox in Project Dashboard</source>
        <translation>Afficher/masquer la boîte de réception dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Overdue</source>
        <translation>En &amp;retard</translation>
    </message>
    <message>
        <source>Toggle Display of Overdue List in Project Dashboard</source>
        <translation>Afficher/masquer la liste des éléments en retard dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Toggle Display of Today List in Project Dashboard</source>
        <translation>Afficher/masquer la liste d&apos;aujourd&apos;hui dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;This Week</source>
        <translation>Cette &amp;semaine</translation>
    </message>
    <message>
        <source>Toggle Display of This Week List in Project Dashboard</source>
        <translation>Afficher/masquer la liste de cette semaine dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>Toggle Display of Flagged List in Project Dashboard</source>
        <translation>Afficher/masquer la liste des éléments marqués dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Someday</source>
        <translation>&amp;Un jour</translation>
    </message>
    <message>
        <source>Toggle Display of Someday List in Project Dashboard</source>
        <translation>Afficher/masquer la liste « Un jour » dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>Toggle Display of Everything List in Project Dashboard</source>
        <translation>Afficher/masquer la liste complète dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorité</translation>
    </message>
    <message>
        <source>Toggle Display of High Priority List in Project Dashboard</source>
        <translation>Afficher/masquer la liste de priorité haute dans le tableau de bord des projets</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>Développer &amp;tous les projets</translation>
    </message>
    <message>
        <source>Expand all Projects and Subprojects in the Library</source>
        <translation>Développer tous les projets et sous-projets dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Développer les projets &amp;actifs</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Développer uniquement les projets et sous-projets actifs dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>&amp;Réduire les sous-projets</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Afficher uniquement les projets de premier niveau. Les sous-projets sont réduits</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>Développer &amp;tous les contextes</translation>
    </message>
    <message>
        <source>Expand all Contexts and Subcontexts in the Library</source>
        <translation>Développer tous les contextes et sous-contextes dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>&amp;Réduire les sous-contextes</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Afficher uniquement les contextes de premier niveau. Les sous-contextes sont réduits</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>&amp;Recharger et trier</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Recharge tous les projets, contextes et éléments de la liste actuelle et applique à nouveau le tri</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>Afficher les &amp;terminés</translation>
    </message>
    <message>
        <source>Shows completed tasks in the current list</source>
        <translation>Affiche les tâches terminées dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>Afficher la &amp;structure</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Affiche les sous-tâches sous forme de structure (en retrait)</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Inclure les sous-&amp;projets</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Inclure les tâches des sous-projets dans la liste de tâches actuelle</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Inclure les sous-&amp;contextes</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Inclure les tâches des sous-contextes dans la liste de tâches actuelle</translation>
    </message>
    <message>
        <source>&amp;Authorize...</source>
        <translation>&amp;Autoriser...</translation>
    </message>
    <message>
        <source>Change Authorization Level</source>
        <translation>Changer de niveau d&apos;autorisation</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Plein écran...</translation>
    </message>
    <message>
        <source>Show the window in full screen</source>
        <translation>Afficher la fenêtre en plein écran</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>&amp;Marquer le dossier</translation>
    </message>
    <message>
        <source>Flag/Unflag the currently selected Project</source>
        <translation>Marquer/démarquer le projet sélectionné</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Project</source>
        <translation>Définir le type de projet sur projet générique</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>Set the Project Type to Folder</source>
        <translation>Définir le type de projet sur dossier</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Réunion</translation>
    </message>
    <message>
        <source>Set the Project Type to Meeting</source>
        <translation>Définir le type de projet sur réunion</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Set the Project Status to Green</source>
        <translation>Définir le statut du projet sur vert</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>Set the Project Status to Yellow</source>
        <translation>Définir le statut du projet sur jaune</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Set the Project Status to Red</source>
        <translation>Définir le statut du projet sur rouge</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Actif</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Active</source>
        <translation>Définir l&apos;état d&apos;exécution du projet sur actif</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>En &amp;pause</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to On Hold</source>
        <translation>Définir l&apos;état d&apos;exécution du projet sur en pause</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>A&amp;nnulé</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Canceled</source>
        <translation>Définir l&apos;état d&apos;exécution du projet sur annulé</translation>
    </message>
    <message>
        <source>Set the Project Runstatus to Completed</source>
        <translation>Définir l&apos;état d&apos;exécution du projet sur terminé</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>Export the currently selected Project as Template</source>
        <translation>Exporter le projet sélectionné comme modèle</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>&amp;Ajouter une collection/un contexte</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context to the currently selected Level</source>
        <translation>Ajoute une nouvelle collection/un nouveau contexte au niveau sélectionné</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Ajouter une sous-collection/un sous-&amp;contexte</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context in the currently selected Project</source>
        <translation>Ajoute une nouvelle collection/un nouveau contexte dans le projet sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>&amp;Supprimer le projet/contexte</translation>
    </message>
    <message>
        <source>Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts</source>
        <translation>Supprime la collection/le contexte sélectionné et toutes les sous-collections/sous-contextes</translation>
    </message>
    <message>
        <source>&amp;Add Task</source>
        <translation>&amp;Ajouter une tâche</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée. Le type de tâche provient des valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Ajouter une tâche au &amp;sous-niveau</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée sous la tâche sélectionnée. Le type de tâche provient des valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Ajouter une tâche au niveau &amp;actuel</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée au même niveau que la tâche sélectionnée. Le type de tâche provient des valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Ajouter une tâche au premier &amp;niveau</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche au premier niveau de la collection sélectionnée. Le type de tâche provient des valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>Ajouter une a&amp;ction</translation>
    </message>
    <message>
        <source>Adds a new Action to the currently selected Collection</source>
        <translation>Ajoute une nouvelle action à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>Ajouter une &amp;information</translation>
    </message>
    <message>
        <source>Adds a new Information to the currently selected Collection</source>
        <translation>Ajoute une nouvelle information à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>Ajouter une &amp;décision</translation>
    </message>
    <message>
        <source>Adds a new Decision to the currently selected Collection</source>
        <translation>Ajoute une nouvelle décision à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Ajouter un &amp;sous-élément</translation>
    </message>
    <message>
        <source>Adds a new Sub-Item in the currently selected Item</source>
        <translation>Ajoute un nouveau sous-élément à l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Deletes the currently selected Item and all Sub-Items</source>
        <translation>Supprime l&apos;élément sélectionné et tous ses sous-éléments</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>Supprimer l&apos;é&amp;tiquette de l&apos;élément</translation>
    </message>
    <message>
        <source>Deletes the currently selected Tag from the currently selected Item</source>
        <translation>Supprime l&apos;étiquette sélectionnée de l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>Réactiver le &amp;premier démarrage</translation>
    </message>
    <message>
        <source>Show the first run assistant again</source>
        <translation>Afficher à nouveau l&apos;assistant de premier démarrage</translation>
    </message>
    <message>
        <source>&amp;Check for Update...</source>
        <translation>&amp;Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Check for a new version of Quorvane</source>
        <translation>Rechercher une nouvelle version de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Welcome Assistant</source>
        <translation>Assistant de &amp;bienvenue</translation>
    </message>
    <message>
        <source>Show the Welcome Assistant</source>
        <translation>Afficher l&apos;assistant de bienvenue</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Manuels en ligne</translation>
    </message>
    <message>
        <source>Open the Online Manuals in your Web Browser</source>
        <translation>Ouvrir les manuels en ligne dans votre navigateur web</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Créer les éléments du tutoriel</translation>
    </message>
    <message>
        <source>Create the Tutorial Projects and Tasks</source>
        <translation>Créer les projets et tâches du tutoriel</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>&amp;Afficher le tutoriel</translation>
    </message>
    <message>
        <source>Open the Tutorial in your Web Browser</source>
        <translation>Ouvrir le tutoriel dans votre navigateur web</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Show the Keyboard Shortcuts</source>
        <translation>Afficher les raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Nous contacter (e-mail)</translation>
    </message>
    <message>
        <source>Write an Email to Zanderwick</source>
        <translation>Écrire un e-mail à Zanderwick</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>&amp;Recommander à des amis (e-mail)</translation>
    </message>
    <message>
        <source>Recommend Quorvane to Friends by Email</source>
        <translation>Recommander Quorvane à des amis par e-mail</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistance en ligne</translation>
    </message>
    <message>
        <source>Open the Online Support in your Web Browser</source>
        <translation>Ouvrir l&apos;assistance en ligne dans votre navigateur web</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Access Zanderwick SKARNEL4 online in your Web Browser</source>
        <translation>Accéder à Zanderwick SKARNEL4 en ligne dans votre navigateur web</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>&amp;Vider la corbeille...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Supprime définitivement tous les éléments de la corbeille</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Déplacer tous les éléments &amp;terminés dans la corbeille...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Déplace tous les éléments terminés dans la corbeille</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Déplacer tous les éléments en &amp;retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Fixe la prochaine date de révision de toutes les tâches en retard à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Partager le projet...</translation>
    </message>
    <message>
        <source>Share project with other users of Zanderwick SKARNEL4</source>
        <translation>Partager le projet avec d&apos;autres utilisateurs de Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Envoyer l&apos;élément par e-mail...</translation>
    </message>
    <message>
        <source>Send the selected Item by Email</source>
        <translation>Envoyer l&apos;élément sélectionné par e-mail</translation>
    </message>
    <message>
        <source>Send Email (Item)</source>
        <translation>Envoyer un e-mail (élément)</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Envoyer la liste des tâches par e-mail...</translation>
    </message>
    <message>
        <source>Send the current Task List by Email</source>
        <translation>Envoyer la liste des tâches actuelle par e-mail</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Créer un rapport...</translation>
    </message>
    <message>
        <source>Create a Report of the current list</source>
        <translation>Créer un rapport de la liste actuelle</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Exporter en image...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exporte la liste de tâches ou le diagramme affiché dans un fichier image</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Réduire la fenêtre dans la barre des tâches</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Afficher/masquer le panneau de détails des tâches sélectionnées</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>Ajout &amp;rapide</translation>
    </message>
    <message>
        <source>Add a task in the Quick Add window</source>
        <translation>Ajouter une tâche dans la fenêtre d&apos;ajout rapide</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>The selected database could not be opened. Quorvane keeps working with the database that was open before.</source>
        <translation>La base de données sélectionnée n&apos;a pas pu être ouverte. Quorvane continue avec la base de données ouverte auparavant.</translation>
    </message>
    <message>
        <source>The selected database could not be opened, and the database that was open before could not be opened again.</source>
        <translation>La base de données sélectionnée n&apos;a pas pu être ouverte, et la base de données ouverte auparavant n&apos;a pas pu être rouverte.</translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Serveur de synchronisation non démarré</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Quorvane from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Le serveur de synchronisation Wi-Fi n&apos;a pas été démarré. Vérifiez qu&apos;aucun pare-feu ni logiciel de sécurité n&apos;empêche Quorvane d&apos;attendre des connexions réseau entrantes, ou désactivez le serveur de synchronisation Wi-Fi.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Boîte de réception, à revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Boîte de réception, à revoir demain</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL ajoutée à : </translation>
    </message>
    <message>
        <source>Info Panel</source>
        <translation>Panneau d&apos;information</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) to the open database are not saved yet. Quorvane keeps working with it until they are; please choose the other database again then.</source>
        <translation>
            <numerusform>%n modification de la base de données ouverte n’est pas encore enregistrée. Quorvane continue de l’utiliser jusqu’à ce qu’elle le soit ; veuillez alors choisir de nouveau l’autre base de données.</numerusform>
            <numerusform>%n modifications de la base de données ouverte ne sont pas encore enregistrées. Quorvane continue de l’utiliser jusqu’à ce qu’elles le soient ; veuillez alors choisir de nouveau l’autre base de données.</numerusform>
        </translation>
    </message>
    <message>
        <source>Change Not Saved</source>
        <translation>Modification non enregistrée</translation>
    </message>
    <message>
        <source>%1 could not be saved: the database refuses it (%2). It is not kept any longer.</source>
        <translation>%1 n’a pas pu être enregistrée : la base de données la refuse (%2). Elle n’est plus conservée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n more change(s)</source>
        <translation>
            <numerusform>%n autre modification</numerusform>
            <numerusform>%n autres modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program keeps the database locked</source>
        <translation>un autre programme garde la base de données verrouillée</translation>
    </message>
    <message>
        <source>the connection to the database server is lost</source>
        <translation>la connexion au serveur de base de données est perdue</translation>
    </message>
    <message>
        <source>the disk refuses to write</source>
        <translation>le disque refuse l’écriture</translation>
    </message>
    <message>
        <source>Changes Not Saved Yet</source>
        <translation>Modifications pas encore enregistrées</translation>
    </message>
    <message>
        <source>%1: not saved, because %2.
Your changes stay as they are and are saved as soon as the database accepts them again. Please do not quit until then.</source>
        <translation>%1 : non enregistré, car %2.
Vos modifications restent telles quelles et sont enregistrées dès que la base de données les accepte de nouveau. Veuillez ne pas quitter le programme d’ici là.</translation>
    </message>
    <message>
        <source>Database Server Back</source>
        <translation>Serveur de base de données de retour</translation>
    </message>
    <message numerus="yes">
        <source>The connection to the database server is back, and the %n change(s) kept meanwhile are saved.</source>
        <translation>
            <numerusform>La connexion au serveur de base de données est rétablie, et la %n modification conservée entre-temps est enregistrée.</numerusform>
            <numerusform>La connexion au serveur de base de données est rétablie, et les %n modifications conservées entre-temps sont enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Modifications enregistrées</translation>
    </message>
    <message numerus="yes">
        <source>The %n change(s) kept meanwhile are saved now.</source>
        <translation>
            <numerusform>La %n modification conservée entre-temps est maintenant enregistrée.</numerusform>
            <numerusform>Les %n modifications conservées entre-temps sont maintenant enregistrées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n change(s) that could not be saved when Quorvane last ended are saved now.</source>
        <translation>
            <numerusform>La %n modification qui n’avait pas pu être enregistrée lors de la dernière fermeture de Quorvane est maintenant enregistrée.</numerusform>
            <numerusform>Les %n modifications qui n’avaient pas pu être enregistrées lors de la dernière fermeture de Quorvane sont maintenant enregistrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Changes Not Saved</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>%1: still not saved, because the database does not accept them yet. If Quorvane quits now, they are lost.</source>
        <translation>%1 : toujours pas enregistré, car la base de données ne les accepte pas encore. Si Quorvane quitte maintenant, elles seront perdues.</translation>
    </message>
    <message>
        <source>Quit Without Them</source>
        <translation>Quitter sans elles</translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuer d’attendre</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The note could not be saved</source>
        <translation>La note n&apos;a pas pu être enregistrée</translation>
    </message>
    <message>
        <source>Your text stays in the note window. Close the window again to retry.</source>
        <translation>Votre texte reste dans la fenêtre de la note. Fermez à nouveau la fenêtre pour réessayer.</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Importer les tâches Outlook</translation>
    </message>
    <message>
        <source>Outlook is not available on this computer, so there are no Outlook tasks to import.</source>
        <translation>Outlook n’est pas disponible sur cet ordinateur : il n’y a donc aucune tâche Outlook à importer.</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Cliquez sur « Importer par défaut » pour importer depuis le dossier de tâches par défaut d’Outlook. Si vous avez créé vos propres dossiers de tâches, cliquez sur « Choisir un dossier » et passez à Outlook pour choisir votre dossier de tâches de plus haut niveau. Tous les sous-dossiers sont importés automatiquement.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Importer par défaut</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Import des tâches Outlook</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.

All subtasks will be moved to the new project automatically.</source>
        <translation>Vous devez sélectionner la tâche de premier niveau à convertir en projet.

Toutes les sous-tâches seront automatiquement déplacées dans le nouveau projet.</translation>
    </message>
    <message>
        <source>The window could not be opened</source>
        <translation>La fenêtre n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <source>Quorvane could not load its task view and will close now.

%1</source>
        <translation>Quorvane n&apos;a pas pu charger sa vue des tâches et va se fermer.

%1</translation>
    </message>
    <message>
        <source>Changed Elsewhere</source>
        <translation>Modifié ailleurs</translation>
    </message>
    <message>
        <source>%1 were changed elsewhere (by another program on this database, a sync or another window) after this list showed them. Your changes to them were not saved; the list now shows what is stored.</source>
        <translation>%1 ont été modifiées ailleurs (par un autre programme sur cette base de données, une synchronisation ou une autre fenêtre) après que cette liste les a affichées. Vos modifications n&apos;ont pas été enregistrées ; la liste affiche maintenant ce qui est enregistré.</translation>
    </message>
    <message>
        <source>Moved to the Trash Elsewhere</source>
        <translation>Mis à la corbeille ailleurs</translation>
    </message>
    <message>
        <source>%1 was moved to the Trash elsewhere after this list showed it. Your change was not saved; the list now shows what is stored.</source>
        <translation>%1 a été mise à la corbeille ailleurs après que cette liste l&apos;a affichée. Votre modification n&apos;a pas été enregistrée ; la liste affiche maintenant ce qui est enregistré.</translation>
    </message>
    <message>
        <source>Deleted Elsewhere</source>
        <translation>Supprimé ailleurs</translation>
    </message>
    <message>
        <source>%1 was deleted elsewhere after this list showed it. Your change was not saved.</source>
        <translation>%1 a été supprimée ailleurs après que cette liste l&apos;a affichée. Votre modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%1 was changed elsewhere (by another program on this database, a sync or another window) after this list showed it. Your change was not saved; the list now shows what is stored.</source>
        <translation>%1 a été modifiée ailleurs (par un autre programme sur cette base de données, une synchronisation ou une autre fenêtre) après que cette liste l&apos;a affichée. Votre modification n&apos;a pas été enregistrée ; la liste affiche maintenant ce qui est enregistré.</translation>
    </message>
    <message>
        <source>Nothing to Print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <source>The Project Dashboard shows panels, not a list of tasks. Show a list, such as the Inbox or a project, to print it.</source>
        <translation>Le tableau de bord des projets montre des panneaux, pas une liste de tâches. Affichez une liste, comme la boîte de réception ou un projet, pour l’imprimer.</translation>
    </message>
    <message>
        <source>Database Moved</source>
        <translation>Base de données déplacée</translation>
    </message>
    <message>
        <source>The database file was moved to &quot;%1&quot; while Quorvane had it open. Quorvane keeps your tasks and every change there now, and opens it there from now on.</source>
        <translation>Le fichier de base de données a été déplacé vers « %1 » pendant que Quorvane l’avait ouvert. Quorvane y garde désormais vos tâches et chaque modification, et l’ouvrira à cet endroit dorénavant.</translation>
    </message>
    <message>
        <source>Database File Replaced</source>
        <translation>Fichier de base de données remplacé</translation>
    </message>
    <message>
        <source>Database File Deleted</source>
        <translation>Fichier de base de données supprimé</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was replaced by another file while Quorvane had it open.</source>
        <translation>Le fichier de base de données « %1 » a été remplacé par un autre fichier pendant que Quorvane l’avait ouvert.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; was deleted while Quorvane had it open.</source>
        <translation>Le fichier de base de données « %1 » a été supprimé pendant que Quorvane l’avait ouvert.</translation>
    </message>
    <message>
        <source>Your tasks and every change are still here, but they can no longer be saved into that file, and the program leaves it alone.
Choose &quot;Save As...&quot; to save them in a new database file, which Quorvane then uses. Until then your changes are kept here and are lost when Quorvane quits.</source>
        <translation>Vos tâches et chaque modification sont toujours là, mais elles ne peuvent plus être enregistrées dans ce fichier, et le programme n’y touche pas.
Choisissez « Enregistrer sous... » pour les enregistrer dans un nouveau fichier de base de données, que Quorvane utilisera ensuite. D’ici là, vos modifications sont gardées ici et seront perdues si Quorvane est quitté.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save Quorvane Database</source>
        <translation>Enregistrer la base de données Quorvane</translation>
    </message>
    <message>
        <source>Quorvane Database Files (*.qvd)</source>
        <translation>Fichiers de base de données Quorvane (*.qvd)</translation>
    </message>
    <message>
        <source>the copy cannot be opened</source>
        <translation>la copie ne peut pas être ouverte</translation>
    </message>
    <message>
        <source>Database Saved</source>
        <translation>Base de données enregistrée</translation>
    </message>
    <message>
        <source>Your tasks and every change are saved in &quot;%1&quot;. Quorvane uses this database file from now on.</source>
        <translation>Vos tâches et chaque modification sont enregistrées dans « %1 ». Quorvane utilise désormais ce fichier de base de données.</translation>
    </message>
    <message>
        <source>Database Not Saved</source>
        <translation>Base de données non enregistrée</translation>
    </message>
    <message>
        <source>Your tasks could not be saved in &quot;%1&quot; (%2). Please choose another place.</source>
        <translation>Vos tâches n’ont pas pu être enregistrées dans « %1 » (%2). Veuillez choisir un autre emplacement.</translation>
    </message>
    <message>
        <source>the database file was moved, deleted or replaced while it was open</source>
        <translation>le fichier de base de données a été déplacé, supprimé ou remplacé pendant qu’il était ouvert</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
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
        <translation>Connexion requise</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Network Access</source>
        <translation>Accès au réseau</translation>
    </message>
    <message>
        <source>Proxy Server:</source>
        <translation>Serveur proxy :</translation>
    </message>
    <message>
        <source>Proxy Type:</source>
        <translation>Type de proxy :</translation>
    </message>
    <message>
        <source>Proxy Address:</source>
        <translation>Adresse du proxy :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Proxy User:</source>
        <translation>Utilisateur du proxy :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The password could not be stored in the secret store.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré dans le trousseau.</translation>
    </message>
    <message>
        <source>Requesting Test Page...</source>
        <translation>Demande de la page de test...</translation>
    </message>
    <message>
        <source>Test successful.</source>
        <translation>Test réussi.</translation>
    </message>
    <message>
        <source>Test failed.</source>
        <translation>Échec du test.</translation>
    </message>
</context>
<context>
    <name>NotePaste</name>
    <message>
        <source>Paste as plain text?</source>
        <translation>Coller en texte brut ?</translation>
    </message>
    <message>
        <source>The copied text is too large to paste with its formatting (%1 characters of formatted text). It can be pasted as plain text, without its formatting.</source>
        <translation>Le texte copié est trop volumineux pour être collé avec sa mise en forme (%1 caractères de texte mis en forme). Il peut être collé en texte brut, sans sa mise en forme.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Nothing to paste</source>
        <translation>Rien à coller</translation>
    </message>
    <message>
        <source>The copied text has no plain text form. Nothing was pasted.</source>
        <translation>Le texte copié n’existe pas en texte brut. Rien n’a été collé.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Too long for a note</source>
        <translation>Trop long pour une note</translation>
    </message>
    <message>
        <source>A note holds up to %1 characters. With the copied text this note would have %2. Nothing was pasted.</source>
        <translation>Une note contient au plus %1 caractères. Avec le texte copié, cette note en aurait %2. Rien n’a été collé.</translation>
    </message>
</context>
<context>
    <name>NoteWriter</name>
    <message>
        <source>Note Changed Elsewhere</source>
        <translation>Note modifiée ailleurs</translation>
    </message>
    <message>
        <source>The note of &quot;%1&quot; was changed elsewhere after it was opened here. Replace it with the note as you wrote it, or show the note as it is stored now (what you wrote here is then dropped)?</source>
        <translation>La note de « %1 » a été modifiée ailleurs après avoir été ouverte ici. La remplacer par la note telle que vous l&apos;avez écrite, ou afficher la note telle qu&apos;elle est enregistrée (ce que vous avez écrit ici est alors abandonné) ?</translation>
    </message>
    <message>
        <source>Show Stored Note</source>
        <translation>Afficher la note enregistrée</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <source>Keep Stored Note</source>
        <translation>Garder la note enregistrée</translation>
    </message>
    <message>
        <source>Replace It</source>
        <translation>Remplacer</translation>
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
        <translation>Secrets conservés sans protection</translation>
    </message>
    <message>
        <source>No secret service (such as GNOME Keyring or KWallet) is running, so these stay unprotected in the settings file, where they were found: %1. They are used from there. At the first start with a secret service they are moved into it and removed from the settings file.</source>
        <translation>Aucun service de secrets (comme GNOME Keyring ou KWallet) n’est lancé : ces éléments restent donc sans protection dans le fichier de réglages, où ils ont été trouvés : %1. Ils sont utilisés depuis cet endroit. Au premier démarrage avec un service de secrets, ils y sont déplacés et retirés du fichier de réglages.</translation>
    </message>
    <message>
        <source>the database server password</source>
        <translation>le mot de passe du serveur de base de données</translation>
    </message>
    <message>
        <source>the proxy password</source>
        <translation>le mot de passe du proxy</translation>
    </message>
    <message>
        <source>the cloud access token</source>
        <translation>le jeton d’accès au cloud</translation>
    </message>
    <message>
        <source>the Google Tasks client secret</source>
        <translation>le secret client de Google Tasks</translation>
    </message>
    <message>
        <source>the Google Tasks sign-in</source>
        <translation>la connexion à Google Tasks</translation>
    </message>
    <message>
        <source>No secret service (such as GNOME Keyring or KWallet) is running to keep %1. It is used until Quorvane ends, and has to be entered again after the next start.</source>
        <translation>Aucun service de secrets (comme GNOME Keyring ou KWallet) n’est lancé pour conserver %1. Il est utilisé jusqu’à la fin de Quorvane et devra être saisi à nouveau après le prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Generic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revue</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Synchro cloud</translation>
    </message>
    <message>
        <source>WiFi Sync</source>
        <translation>Synchro Wi-Fi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Setting Not Saved</source>
        <translation>Réglage non enregistré</translation>
    </message>
    <message>
        <source>Quorvane could not write the setting to its settings file. The choice holds until Quorvane ends and is lost then. Please check that the settings folder can be written.</source>
        <translation>Quorvane n&apos;a pas pu écrire le réglage dans son fichier de réglages. Le choix vaut jusqu&apos;à la fermeture de Quorvane et sera perdu ensuite. Veuillez vérifier que le dossier des réglages est accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>PROJETS REJOINTS</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIVES</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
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
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marquée</translation>
    </message>
</context>
<context>
    <name>ReviewPage</name>
    <message>
        <source>View Options for Review Next Steps</source>
        <translation>Options d&apos;affichage des prochaines actions</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Preselection:</source>
        <translation>Présélection :</translation>
    </message>
    <message>
        <source>Include for:</source>
        <translation>Inclure pour :</translation>
    </message>
    <message>
        <source>Next Review Date</source>
        <translation>Prochaine revue</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Repeat Templates Section</source>
        <translation>Section des modèles de répétition</translation>
    </message>
    <message>
        <source>View Options for Review by Duration</source>
        <translation>Options d&apos;affichage de « Par durée »</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>1 days</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
    <message>
        <source>Calendar Integration</source>
        <translation>Intégration du calendrier</translation>
    </message>
    <message>
        <source>Calendar Access:</source>
        <translation>Accès au calendrier :</translation>
    </message>
    <message>
        <source>Enable Outlook Calendar Access</source>
        <translation>Autoriser l&apos;accès au calendrier Outlook</translation>
    </message>
    <message>
        <source>No Outlook Calendar Access</source>
        <translation>Pas d&apos;accès au calendrier Outlook</translation>
    </message>
    <message>
        <source>Preview Period:</source>
        <translation>Période d&apos;aperçu :</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 semaines</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 semaines</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Dashboard Scope:</source>
        <translation>Portée du tableau de bord :</translation>
    </message>
    <message>
        <source>Current Project</source>
        <translation>Projet actuel</translation>
    </message>
    <message>
        <source>Include Subprojects</source>
        <translation>Inclure les sous-projets</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>Universal Password</source>
        <translation>Mot de passe universel</translation>
    </message>
    <message>
        <source>Set the same password for L1-L5. No password for L0.</source>
        <translation>Le même mot de passe pour L1 à L5. Aucun mot de passe pour L0.</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0 : Non classifié</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1 : Non classifié contrôlé</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2 : Diffusion restreinte</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3 : Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4 : Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5 : Très secret</translation>
    </message>
    <message>
        <source>Without classification. No damage if publicly available.</source>
        <translation>Sans classification. Aucun préjudice si public.</translation>
    </message>
    <message>
        <source>Without classification. Only shared in controlled environments.</source>
        <translation>Sans classification. Partagé uniquement dans des environnements contrôlés.</translation>
    </message>
    <message>
        <source>Material that could cause &apos;undesirable effects&apos; if it were public.</source>
        <translation>Informations qui pourraient avoir des « effets indésirables » si elles étaient publiques.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;damage&apos; if it were public.</source>
        <translation>Informations qui causeraient un « préjudice » si elles étaient publiques.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;grave damage&apos; if it were public.</source>
        <translation>Informations qui causeraient un « préjudice grave » si elles étaient publiques.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;exceptionally grave damage&apos; if it were public.</source>
        <translation>Informations qui causeraient un « préjudice exceptionnellement grave » si elles étaient publiques.</translation>
    </message>
    <message>
        <source>Classification Level Password</source>
        <translation>Mot de passe du niveau de classification</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Please enter the new password and its confirmation.</source>
        <translation>Veuillez saisir le nouveau mot de passe et sa confirmation.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Password could not be saved.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The settings file could not be written. The password is unchanged.</source>
        <translation>Le fichier des réglages n&apos;a pas pu être écrit. Le mot de passe reste inchangé.</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Définir...</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The link is %1 bytes long; Quorvane takes links of at most %2 bytes. Nothing was added.</source>
        <translation>Le lien fait %1 octets ; Quorvane accepte des liens d&apos;au plus %2 octets. Rien n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>StoragePage</name>
    <message>
        <source>Storage configuration</source>
        <translation>Configuration du stockage</translation>
    </message>
    <message>
        <source>Local (SQLite)</source>
        <translation>Locale (SQLite)</translation>
    </message>
    <message>
        <source>Server (PostgreSQL)</source>
        <translation>Serveur (PostgreSQL)</translation>
    </message>
    <message>
        <source>Cloud (Online)</source>
        <translation>Cloud (en ligne)</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Backup configuration</source>
        <translation>Configuration de la sauvegarde</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>On Shutdown</source>
        <translation>À la fermeture</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Sauvegarde :</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Last Backup: </source>
        <translation>Dernière sauvegarde : </translation>
    </message>
</context>
<context>
    <name>StylePage</name>
    <message>
        <source>Library Style</source>
        <translation>Style de la bibliothèque</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Task List Style</source>
        <translation>Style de la liste des tâches</translation>
    </message>
    <message>
        <source>Font Style Set:</source>
        <translation>Jeu de styles de police :</translation>
    </message>
    <message>
        <source>Simple List</source>
        <translation>Liste simple</translation>
    </message>
    <message>
        <source>Structured List</source>
        <translation>Liste structurée</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Manuscrit</translation>
    </message>
    <message>
        <source>Writer</source>
        <translation>Machine à écrire</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Section Header:</source>
        <translation>En-tête de section :</translation>
    </message>
    <message>
        <source>Top Level Task:</source>
        <translation>Tâche de premier niveau :</translation>
    </message>
    <message>
        <source>2nd Level Task:</source>
        <translation>Tâche de 2e niveau :</translation>
    </message>
    <message>
        <source>3rd Level Task:</source>
        <translation>Tâche de 3e niveau :</translation>
    </message>
    <message>
        <source>Task Map Style</source>
        <translation>Style de la carte des tâches</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Note Preview</source>
        <translation>Aperçu des notes</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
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
        <source>Confirmation code: %1</source>
        <translation>Code de confirmation : %1</translation>
    </message>
    <message>
        <source>Allow the device &quot;%1&quot; at %2 to exchange all tasks, projects and contexts with this database?</source>
        <translation>Autoriser l’appareil « %1 » à l’adresse %2 à échanger toutes les tâches, tous les projets et tous les contextes avec cette base de données ?</translation>
    </message>
    <message>
        <source>The device &quot;%1&quot; now connects from %2. Allow it to exchange all tasks, projects and contexts with this database from there?</source>
        <translation>L’appareil « %1 » se connecte maintenant depuis %2. L’autoriser à échanger depuis là toutes les tâches, tous les projets et tous les contextes avec cette base de données ?</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Open subtasks found</source>
        <translation>Sous-tâches ouvertes trouvées</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.

Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>La tâche que vous voulez terminer a encore des sous-tâches ouvertes.

Cliquez sur « Tout terminer » pour marquer automatiquement toutes les sous-tâches ouvertes comme terminées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Tout terminer</translation>
    </message>
    <message>
        <source>You are completing a repeat template</source>
        <translation>Vous terminez un modèle de répétition</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Ceci est un modèle de répétition. En terminant cet élément, toutes les occurrences seront marquées comme terminées.</translation>
    </message>
    <message>
        <source>Complete Template</source>
        <translation>Terminer le modèle</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.

Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Plusieurs éléments sont sélectionnés pour la suppression.

Cliquez sur « Tout supprimer » pour supprimer automatiquement toutes les tâches sélectionnées et leurs sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Sous-tâches non supprimées trouvées</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.

Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>La tâche que vous voulez supprimer a encore des sous-tâches non supprimées.

Cliquez sur « Tout supprimer » pour supprimer automatiquement toutes les sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Vous supprimez un modèle de répétition</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Ceci est un modèle de répétition. En supprimant cet élément, toutes les occurrences seront marquées comme supprimées.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
</context>
<context>
    <name>TemplateBrowserHandler</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis un modèle inclus</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Un problème est survenu à l&apos;ouverture du modèle. Vérifiez votre installation ou sélectionnez un autre modèle.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis un modèle</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Le fichier sélectionné ne semble pas être un modèle valide. Veuillez vérifier votre sélection.</translation>
    </message>
</context>
<context>
    <name>TemplateCatalogueDialog</name>
    <message>
        <source>User Defined Template...</source>
        <translation>Modèle personnalisé...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TypedName</name>
    <message>
        <source>Name Not Accepted</source>
        <translation>Nom non accepté</translation>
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
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Check for updates:</source>
        <translation>Rechercher des mises à jour :</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuellement</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Check for Update...</source>
        <translation>Rechercher une mise à jour...</translation>
    </message>
    <message>
        <source>Last check for Updates: </source>
        <translation>Dernière recherche de mises à jour : </translation>
    </message>
</context>
<context>
    <name>WiFiPage</name>
    <message>
        <source>WiFi Sync Server</source>
        <translation>Serveur de synchronisation Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Sync:</source>
        <translation>Synchro Wi-Fi :</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>WiFi Sync Server not active.</source>
        <translation>Serveur de synchronisation Wi-Fi inactif.</translation>
    </message>
    <message>
        <source>WiFi Sync Server active on: </source>
        <translation>Serveur de synchronisation Wi-Fi actif sur : </translation>
    </message>
</context>
<context>
    <name>WriteKeeper</name>
    <message>
        <source>a change to your data</source>
        <translation>une modification de vos données</translation>
    </message>
    <message>
        <source>a new task</source>
        <translation>une nouvelle tâche</translation>
    </message>
    <message>
        <source>a change to the task &quot;%1&quot;</source>
        <translation>une modification de la tâche « %1 »</translation>
    </message>
    <message>
        <source>a change to a task</source>
        <translation>une modification d’une tâche</translation>
    </message>
    <message>
        <source>a new project</source>
        <translation>un nouveau projet</translation>
    </message>
    <message>
        <source>a change to the project &quot;%1&quot;</source>
        <translation>une modification du projet « %1 »</translation>
    </message>
    <message>
        <source>a change to a project</source>
        <translation>une modification d’un projet</translation>
    </message>
    <message>
        <source>a new context</source>
        <translation>un nouveau contexte</translation>
    </message>
    <message>
        <source>a change to the context &quot;%1&quot;</source>
        <translation>une modification du contexte « %1 »</translation>
    </message>
    <message>
        <source>a change to a context</source>
        <translation>une modification d’un contexte</translation>
    </message>
</context>
<context>
    <name>XAAuthenticateDialog</name>
    <message>
        <source>Enter Password to Authorize</source>
        <translation>Saisissez le mot de passe pour vous autoriser</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;De-Authorize</source>
        <translation>&amp;Retirer l&apos;autorisation</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Authorize</source>
        <translation>&amp;Autoriser</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Le mot de passe ne correspond à aucun niveau d&apos;autorisation. Veuillez vérifier.</translation>
    </message>
</context>
<context>
    <name>XACalendarModel</name>
    <message>
        <source>Calendar disabled.</source>
        <translation>Calendrier désactivé.</translation>
    </message>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>DEMAIN</translation>
    </message>
    <message>
        <source>All Day</source>
        <comment>Calendar View</comment>
        <translation>Toute la journée</translation>
    </message>
</context>
<context>
    <name>XAChangePasswordDialog</name>
    <message>
        <source>Set new Password</source>
        <translation>Définir un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Current Password:</source>
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Set new Password</source>
        <translation>&amp;Définir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Set new Password for Classification L</source>
        <translation>Définir un nouveau mot de passe pour la classification L</translation>
    </message>
    <message>
        <source>Set new Universal Password</source>
        <translation>Définir un nouveau mot de passe universel</translation>
    </message>
    <message>
        <source>New Password and Confirmation do not match. Pleasy verify.</source>
        <translation>Le nouveau mot de passe et la confirmation ne correspondent pas. Veuillez vérifier.</translation>
    </message>
    <message>
        <source>Input for Current Password is wrong. Please verify.</source>
        <translation>Le mot de passe actuel saisi est incorrect. Veuillez vérifier.</translation>
    </message>
</context>
<context>
    <name>XADBHelper</name>
    <message>
        <source>Quorvane Database Files (*.qvd)</source>
        <translation>Fichiers de base de données Quorvane (*.qvd)</translation>
    </message>
    <message>
        <source>Create Quorvane Database</source>
        <translation>Créer une base de données Quorvane</translation>
    </message>
    <message>
        <source>Open Quorvane Database</source>
        <translation>Ouvrir une base de données Quorvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The database is kept on a server, which makes its own backups. Backups here are made of a local database file only.</source>
        <translation>La base de données se trouve sur un serveur, qui fait ses propres sauvegardes. Ici, seules les bases de données locales sont sauvegardées.</translation>
    </message>
    <message>
        <source>The database file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de base de données « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be written. Please check that the backup folder exists and can be written to.</source>
        <translation>Le fichier de sauvegarde « %1 » n&apos;a pas pu être écrit. Vérifiez que le dossier de sauvegarde existe et qu&apos;il est accessible en écriture.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The file is no Quorvane database.</source>
        <translation>Le fichier n&apos;est pas une base de données Quorvane.</translation>
    </message>
    <message>
        <source>The database was made by a newer version of Quorvane, which this version cannot read safely.</source>
        <translation>La base de données a été créée par une version plus récente de Quorvane, que cette version ne peut pas lire sans risque.</translation>
    </message>
    <message>
        <source>The file cannot be created or opened, or it holds other data.</source>
        <translation>Le fichier ne peut pas être créé ou ouvert, ou il contient d&apos;autres données.</translation>
    </message>
    <message>
        <source>Database Not Created</source>
        <translation>Base de données non créée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be made a Quorvane database: %2
The database in use is unchanged.</source>
        <translation>« %1 » n&apos;a pas pu devenir une base de données Quorvane : %2
La base de données utilisée reste inchangée.</translation>
    </message>
    <message>
        <source>Database Not Selected</source>
        <translation>Base de données non sélectionnée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used: %2
The database in use is unchanged.</source>
        <translation>« %1 » ne peut pas être utilisé : %2
La base de données utilisée reste inchangée.</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Le dossier de la base de données n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Quorvane. Please create a new database or select an existing database.</source>
        <translation>Le dossier de la base de données sélectionné n&apos;existe pas. Le fichier ou son emplacement semble avoir été modifié en dehors de Quorvane. Veuillez créer une nouvelle base de données ou en sélectionner une existante.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Le dossier de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Le dossier de sauvegarde sélectionné n&apos;existe pas. Il sera créé automatiquement lors de la prochaine sauvegarde.</translation>
    </message>
</context>
<context>
    <name>XADropTargetWindow</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Review Today</source>
        <translation>À revoir aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Review Tomorrow</source>
        <translation>À revoir demain</translation>
    </message>
    <message>
        <source>- Drop any URL from your web browser to add it as task&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Drop any file to add it as task&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Click to open Quorvane&lt;/nobr&gt;</source>
        <translation>- Déposez une URL de votre navigateur pour l&apos;ajouter comme tâche&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Déposez un fichier pour l&apos;ajouter comme tâche&lt;/nobr&gt;&lt;br&gt;&lt;nobr&gt;- Cliquez pour ouvrir Quorvane&lt;/nobr&gt;</translation>
    </message>
</context>
<context>
    <name>XAExportManager</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Chemin du rapport :</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation type="vanished">Modèle personnalisé...</translation>
    </message>
    <message>
        <source>Report Manager</source>
        <translation>Gestionnaire de rapports</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Le modèle de rapport n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Le modèle de rapport sélectionné n&apos;existe pas. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Fichier du modèle de rapport introuvable</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Le fichier du modèle de rapport sélectionné est introuvable. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Choisir un modèle personnalisé</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Le fichier personnalisé ne contient pas de modèle</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Le fichier de modèle de rapport sélectionné ne peut pas être utilisé. Veuillez vérifier le fichier de modèle choisi.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Le dossier des rapports n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Le dossier choisi pour enregistrer vos rapports n&apos;existe pas. Il sera créé automatiquement lorsque vous créerez un rapport.</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Dossier des rapports</translation>
    </message>
    <message>
        <source>No program is set up to show folders. The reports are saved in %1.</source>
        <translation>Aucun programme n’est configuré pour afficher les dossiers. Les rapports sont enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>XAGoogleTasksImportManager</name>
    <message>
        <source>HTTP status %1</source>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>You are signed in. You can close this page and return to Quorvane.</source>
        <translation>Vous êtes connecté. Vous pouvez fermer cette page et revenir à Quorvane.</translation>
    </message>
    <message>
        <source>The sign-in did not succeed. Nothing was imported.</source>
        <translation>La connexion n&apos;a pas abouti. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Google sent an answer the import cannot read.</source>
        <translation>Google a envoyé une réponse que l&apos;importation ne peut pas lire.</translation>
    </message>
    <message>
        <source>Google Tasks Import</source>
        <translation>Importation Google Tasks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your web browser shows Google&apos;s sign-in page.&lt;br/&gt;Sign in there and allow access to your tasks; the import starts when Google sends you back.</source>
        <translation>Votre navigateur web affiche la page de connexion de Google.&lt;br/&gt;Connectez-vous et autorisez l&apos;accès à vos tâches ; l&apos;importation commence dès que Google vous renvoie ici.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The answer that reached this program did not come from this sign-in. Nothing was imported.</source>
        <translation type="vanished">La réponse reçue par ce programme ne provient pas de cette connexion. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Google sent no authorization code. Nothing was imported.</source>
        <translation type="vanished">Google n&apos;a envoyé aucun code d&apos;autorisation. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Google did not grant access to your tasks (%1). Nothing was imported.</source>
        <translation type="vanished">Google n&apos;a pas accordé l&apos;accès à vos tâches (%1). Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The Google Tasks import was cancelled. Nothing was imported.</source>
        <translation>L&apos;importation Google Tasks a été annulée. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The sign-in at Google took too long. Nothing was imported.</source>
        <translation type="vanished">La connexion à Google a pris trop de temps. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The program could not wait for Google&apos;s answer (%1). Nothing was imported.</source>
        <translation type="vanished">Le programme n&apos;a pas pu attendre la réponse de Google (%1). Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Google did not accept the sign-in (%1). Nothing was imported.</source>
        <translation>Google n&apos;a pas accepté la connexion (%1). Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>no access token</source>
        <translation>aucun jeton d&apos;accès</translation>
    </message>
    <message>
        <source>SSL error</source>
        <translation>Erreur SSL</translation>
    </message>
    <message>
        <source>Starting Import.&lt;br/&gt;Please Wait</source>
        <translation>Démarrage de l&apos;importation.&lt;br/&gt;Veuillez patienter</translation>
    </message>
    <message>
        <source>The tasks could not be read from Google (%1). Nothing was imported.</source>
        <translation>Les tâches n&apos;ont pas pu être lues depuis Google (%1). Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The Google tasks could not be stored. Nothing was imported.</source>
        <translation>Les tâches Google n&apos;ont pas pu être enregistrées. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Import Completed.&lt;br/&gt;Tasks added to the Library from your Google Tasks: %1.</source>
        <translation>Importation terminée.&lt;br/&gt;Tâches ajoutées à la bibliothèque depuis vos tâches Google : %1.</translation>
    </message>
    <message>
        <source>No tasks were added: your Google Tasks lists hold none.</source>
        <translation>Aucune tâche n&apos;a été ajoutée : vos listes Google Tasks n&apos;en contiennent aucune.</translation>
    </message>
    <message>
        <source>No web browser could be opened for Google&apos;s sign-in page.&lt;br/&gt;Copy this address into a web browser on this computer, sign in there and allow access to your tasks; the import starts when Google sends you back.</source>
        <translation>Aucun navigateur web n&apos;a pu être ouvert pour la page de connexion de Google.&lt;br/&gt;Copiez cette adresse dans un navigateur web de cet ordinateur, connectez-vous et autorisez l&apos;accès à vos tâches ; l&apos;importation commence dès que Google vous renvoie ici.</translation>
    </message>
    <message>
        <source>The Google Tasks import is not set up on this computer: the client id that Google issues for this program is missing from the program&apos;s settings. Nothing was imported.</source>
        <translation>L&apos;importation depuis Google Tasks n&apos;est pas configurée sur cet ordinateur : l&apos;identifiant client que Google attribue à ce programme manque dans ses réglages. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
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
    <message>
        <source>Unclassified</source>
        <translation>Non classifié</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Diffusion restreinte</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Restreint</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Très secret</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAM</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Accès en lecture seule</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Ceci est un projet partagé. Le propriétaire du projet vous permet de lire les tâches, mais pas de les modifier directement. Pour toute modification, contactez le propriétaire du projet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>%1d </source>
        <translation>%1 j </translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>%1:%2h</source>
        <translation>%1 h %2</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Toutes les %1 semaines le</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Chaque semaine le</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Tous les %1 mois le %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Chaque mois le %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Tous les %1 ans le %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Chaque année le %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2ème</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3ème</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1ème</translation>
    </message>
</context>
<context>
    <name>XAImportFromTemplateManager</name>
    <message>
        <source>New Project from Template</source>
        <translation>Nouveau projet à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation type="vanished">Modèle personnalisé...</translation>
    </message>
    <message>
        <source>Create Project</source>
        <translation>Créer le projet</translation>
    </message>
    <message>
        <source>Add Project from Template Manager</source>
        <translation>Ajouter un projet à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Le modèle de rapport n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Le modèle de rapport sélectionné n&apos;existe pas. Veuillez vérifier votre installation.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Project from User Defined Template</source>
        <translation>Ajouter un projet à partir d&apos;un modèle personnalisé</translation>
    </message>
    <message>
        <source>Zanderwick Template File (*.qvt)</source>
        <translation>Fichier modèle Zanderwick (*.qvt)</translation>
    </message>
</context>
<context>
    <name>XAImportManager</name>
    <message>
        <source>Importing &quot;%1&quot;...</source>
        <translation>Importation de « %1 »...</translation>
    </message>
    <message>
        <source>FreeMind map</source>
        <translation>carte FreeMind</translation>
    </message>
    <message>
        <source>MindManager map</source>
        <translation>carte MindManager</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <source>The import could not be written to the database. Nothing was imported.</source>
        <translation>L&apos;importation n&apos;a pas pu être écrite dans la base de données. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>Sélectionner une carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>Carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>Sélectionner une carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>Carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>Export CSV OmniFocus (*.csv)</translation>
    </message>
    <message>
        <source>OmniFocus CSV export</source>
        <translation>export CSV OmniFocus</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a %2 that can be imported: %3. Nothing was imported.</source>
        <translation>Le fichier « %1 » n&apos;est pas une %2 importable : %3. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB</source>
        <translation>il dépasse %L1 Mo</translation>
    </message>
    <message>
        <source>it is not well-formed XML (line %L1)</source>
        <translation>ce n&apos;est pas du XML bien formé (ligne %L1)</translation>
    </message>
    <message>
        <source>it declares a document type of its own (line %L1), which is not read</source>
        <translation>il déclare son propre type de document (ligne %L1), qui n&apos;est pas lu</translation>
    </message>
    <message>
        <source>a character reference in line %L1 is only one half of a character</source>
        <translation>une référence de caractère à la ligne %L1 n&apos;est que la moitié d&apos;un caractère</translation>
    </message>
    <message>
        <source>an element in line %L1 has more than %L2 attributes</source>
        <translation>un élément à la ligne %L1 a plus de %L2 attributs</translation>
    </message>
    <message>
        <source>its elements are nested more than %L2 levels deep (line %L1)</source>
        <translation>ses éléments sont imbriqués sur plus de %L2 niveaux (ligne %L1)</translation>
    </message>
    <message>
        <source>it has more than %L2 elements, attributes and texts (line %L1)</source>
        <translation>il compte plus de %L2 éléments, attributs et textes (ligne %L1)</translation>
    </message>
    <message>
        <source>a text or value in line %L1 is longer than %L2 characters</source>
        <translation>un texte ou une valeur à la ligne %L1 dépasse %L2 caractères</translation>
    </message>
    <message>
        <source>a note is longer than %L1 characters</source>
        <translation>une note dépasse %L1 caractères</translation>
    </message>
    <message>
        <source>it does not begin with a &quot;%1&quot; element</source>
        <translation>il ne commence pas par un élément « %1 »</translation>
    </message>
    <message>
        <source>it is not a zip archive</source>
        <translation>ce n&apos;est pas une archive ZIP</translation>
    </message>
    <message>
        <source>its archive holds no map (&quot;%1&quot;)</source>
        <translation>son archive ne contient aucune carte (« %1 »)</translation>
    </message>
    <message>
        <source>its map is larger than %L1 MB</source>
        <translation>sa carte dépasse %L1 Mo</translation>
    </message>
    <message>
        <source>its archive is damaged</source>
        <translation>son archive est endommagée</translation>
    </message>
    <message>
        <source>its map is encrypted or compressed in a way that is not read</source>
        <translation>sa carte est chiffrée ou compressée d&apos;une manière qui n&apos;est pas lue</translation>
    </message>
    <message>
        <source>its first line is not the header of an OmniFocus export</source>
        <translation>sa première ligne n&apos;est pas l&apos;en-tête d&apos;un export OmniFocus</translation>
    </message>
    <message>
        <source>a quoted field that begins in line %L1 is never closed</source>
        <translation>un champ entre guillemets qui commence à la ligne %L1 n&apos;est jamais fermé</translation>
    </message>
    <message>
        <source>a record in line %L1 has more than %L2 fields</source>
        <translation>un enregistrement à la ligne %L1 a plus de %L2 champs</translation>
    </message>
    <message>
        <source>a field in line %L1 is longer than %L2 characters</source>
        <translation>un champ à la ligne %L1 dépasse %L2 caractères</translation>
    </message>
    <message>
        <source>a record in line %L1 is longer than %L2 characters</source>
        <translation>un enregistrement à la ligne %L1 dépasse %L2 caractères</translation>
    </message>
    <message>
        <source>it has more than %L1 records</source>
        <translation>il compte plus de %L1 enregistrements</translation>
    </message>
    <message>
        <source>a name is longer than %L1 characters</source>
        <translation>un nom dépasse %L1 caractères</translation>
    </message>
    <message>
        <source>a name in line %L1 is longer than %L2 characters</source>
        <translation>un nom à la ligne %L1 dépasse %L2 caractères</translation>
    </message>
    <message>
        <source>Import Done</source>
        <translation>Importation terminée</translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; was imported. Records that were not valid UTF-8 were read as Windows-1252 instead (%n, lines: %2). Please check their letters.</source>
        <translation>
            <numerusform>Le fichier « %1 » a été importé. Les enregistrements qui n&apos;étaient pas en UTF-8 valide ont été lus en Windows-1252 (%n, lignes : %2). Veuillez vérifier leurs lettres.</numerusform>
            <numerusform>Le fichier « %1 » a été importé. Les enregistrements qui n&apos;étaient pas en UTF-8 valide ont été lus en Windows-1252 (%n, lignes : %2). Veuillez vérifier leurs lettres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file &quot;%1&quot; was imported. Actions without a task name were left out (%n, lines: %2).</source>
        <translation>
            <numerusform>Le fichier « %1 » a été importé. Une action sans nom de tâche a été ignorée (%n, lignes : %2).</numerusform>
            <numerusform>Le fichier « %1 » a été importé. Des actions sans nom de tâche ont été ignorées (%n, lignes : %2).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XALoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Aucun projet attribué.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Aucune description disponible.</translation>
    </message>
</context>
<context>
    <name>XAPrintManager</name>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Fiche de tâches</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Type de liste :</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Taille des notes :</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Quorvane Print Manager</source>
        <translation>Gestionnaire d&apos;impression Quorvane</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <source>The list could not be printed. Please check the printer and try again.</source>
        <translation>La liste n&apos;a pas pu être imprimée. Veuillez vérifier l&apos;imprimante et réessayer.</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PDF not saved</source>
        <translation>PDF non enregistré</translation>
    </message>
    <message>
        <source>The PDF file %1 could not be written. Please choose another folder.</source>
        <translation>Le fichier PDF %1 n&apos;a pas pu être écrit. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>XATextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>XATutorialManager</name>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Les éléments du tutoriel existent déjà</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Les éléments du tutoriel ne peuvent être créés qu&apos;une seule fois par base de données. Cette base de données contient déjà des éléments du tutoriel. Pour le recommencer, vous devez créer une nouvelle base de données (Préférences &gt; Stockage).</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tutorial entries not created</source>
        <translation>Éléments du tutoriel non créés</translation>
    </message>
    <message>
        <source>The tutorial entries could not be created. Nothing was written to the Quorvane database.</source>
        <translation>Les éléments du tutoriel n&apos;ont pas pu être créés. Rien n&apos;a été écrit dans la base de données Quorvane.</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Éléments du tutoriel créés</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Quorvane database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Les éléments du tutoriel ont été créés dans la base de données Quorvane. Pour commencer le tutoriel, cliquez sur « Tutoriel » ci-dessous ou choisissez-le à tout moment dans le menu Aide.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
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
        <translation>Recherche de mise à jour de Quorvane</translation>
    </message>
    <message>
        <source>Update Check Failed</source>
        <translation>Échec de la recherche de mise à jour</translation>
    </message>
    <message>
        <source>The update service could not be reached or gave no version information. Please check your network connection and proxy settings, and try again later.</source>
        <translation>Le service de mise à jour est injoignable ou n&apos;a fourni aucune information de version. Vérifiez votre connexion réseau et les réglages du proxy, puis réessayez plus tard.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Dernière version installée</translation>
    </message>
    <message>
        <source>You are already using the latest release of Quorvane. There is no update available.</source>
        <translation>Vous utilisez déjà la dernière version de Quorvane. Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation type="vanished">Vous utilisez la version %1. La version actuelle est la %2.&lt;br&gt;&lt;br&gt;Cliquez sur « Télécharger » pour télécharger la version actuelle avec votre navigateur. Pour en savoir plus sur les nouveautés de cette version, cliquez sur « Info ».</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.

Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Vous utilisez la version %1. La version actuelle est la %2.

Cliquez sur « Télécharger » pour télécharger la version actuelle avec votre navigateur. Pour en savoir plus sur les nouveautés de cette version, cliquez sur « Info ».</translation>
    </message>
</context>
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
    <message>
        <source>Database connection failed</source>
        <translation>Échec de la connexion à la base de données</translation>
    </message>
    <message>
        <source>The program cannot work without its database and will close now.</source>
        <translation>Le programme ne peut pas fonctionner sans sa base de données et va se fermer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quorvane is running, but it did not answer within %1 seconds. Nothing was added; please try again once Quorvane answers.</source>
        <translation>Quorvane est en cours d&apos;exécution, mais n&apos;a pas répondu dans les %1 secondes. Rien n&apos;a été ajouté ; veuillez réessayer dès que Quorvane répond.</translation>
    </message>
    <message>
        <source>Link Not Added</source>
        <translation>Lien non ajouté</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Task Not Saved Yet</source>
        <translation>Tâche pas encore enregistrée</translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>No Web Browser</source>
        <translation>Aucun navigateur web</translation>
    </message>
    <message>
        <source>No web browser could be opened for this page. Its address, to copy into a browser by hand:
%1</source>
        <translation>Aucun navigateur web n’a pu ouvrir cette page. Son adresse, à copier à la main dans un navigateur :
%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
