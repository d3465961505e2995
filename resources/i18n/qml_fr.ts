<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIAIDPicker</name>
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
</context>
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>À propos de cette application</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsAIDInput</name>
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
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Cliquez pour choisir une date</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Cliquez pour choisir un contexte</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Cliquez pour choisir un niveau de protection</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Cliquez pour choisir une répétition</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsMorePanel</name>
    <message>
        <source>Progress (%):</source>
        <translation>Avancement (%) :</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsReviewPanel</name>
    <message>
        <source>Next Review:</source>
        <translation>Prochaine révision :</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Contexte :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Répétition :</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Date de fin :</translation>
    </message>
    <message>
        <source>Duration (h):</source>
        <translation>Durée (h) :</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sécurité :</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsTitleInput</name>
    <message>
        <source>untitled %1</source>
        <translation>sans titre %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Complete&lt;/b&gt;&lt;br/&gt;Mark this task as completed.</source>
        <translation>&lt;b&gt;Terminer&lt;/b&gt;&lt;br/&gt;Marque cette tâche comme terminée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this task as important.</source>
        <translation>&lt;b&gt;Marquer&lt;/b&gt;&lt;br/&gt;Marque cette tâche comme importante.</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsBrowserDelegate</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Oui, supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsPreview</name>
    <message>
        <source> attachments</source>
        <translation> pièces jointes</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Prochaine révision</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>January</source>
        <translation type="vanished">janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">février</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">août</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="vanished">di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="vanished">lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="vanished">ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation type="vanished">me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="vanished">je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="vanished">ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="vanished">sa</translation>
    </message>
    <message>
        <source>Next Review not set</source>
        <translation>Prochaine révision non définie</translation>
    </message>
    <message>
        <source>Next Review on </source>
        <translation>Prochaine révision le </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Date de début non définie</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Début le </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Échéance non définie</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Échéance le </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>INVITATIONS</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>AUCUNE INVITATION</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation type="vanished">ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
</context>
<context>
    <name>AICloudActivityMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>MÉ</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer le retrait</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
</context>
<context>
    <name>AICloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>E-mail non valide.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Confirmation non valide.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Conditions non acceptées.</translation>
    </message>
    <message>
        <source>LOGGED IN</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>DÉCONNEXION</translation>
    </message>
    <message>
        <source>SIGN UP &gt;</source>
        <translation>INSCRIPTION &gt;</translation>
    </message>
    <message>
        <source>FULL RESYNC &gt;</source>
        <translation>RESYNCHRONISATION COMPLÈTE &gt;</translation>
    </message>
    <message>
        <source>SIGN UP</source>
        <translation>INSCRIPTION</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Zanderwick&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Veuillez confirmer que vous avez lu et acceptez les &lt;a href=&quot;%1&quot;&gt;conditions d&apos;utilisation&lt;/a&gt; de Zanderwick</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>S&apos;INSCRIRE</translation>
    </message>
    <message>
        <source>&lt; LOG IN</source>
        <translation>&lt; CONNEXION</translation>
    </message>
    <message>
        <source>RESYNC</source>
        <translation>RESYNCHRONISER</translation>
    </message>
    <message>
        <source>RESYNC NOW</source>
        <translation>RESYNCHRONISER MAINTENANT</translation>
    </message>
    <message>
        <source>Resync requested.</source>
        <translation>Resynchronisation demandée.</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>Type and Status:</source>
        <translation>Type et statut :</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Échéance :</translation>
    </message>
    <message>
        <source>Item Settings:</source>
        <translation>Valeurs par défaut :</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Contexte :</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Garant :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation :</translation>
    </message>
    <message>
        <source>Division:</source>
        <translation>Service :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Rue :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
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
        <source>Project</source>
        <translation>Projet</translation>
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
        <source>Green</source>
        <translation>Vert</translation>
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
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Flagged </source>
        <translation>Marqué </translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <translation>Priorité normale</translation>
    </message>
    <message>
        <source>Medium Priority</source>
        <translation>Priorité moyenne</translation>
    </message>
    <message>
        <source>High Priority</source>
        <translation>Priorité haute</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <translation>Priorité basse</translation>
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
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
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
        <source>Open Map</source>
        <translation>Ouvrir la carte</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;&apos;Open Map&apos;&lt;/b&gt; to open the Map in your Web Browser.</source>
        <translation>Choisissez &lt;b&gt;« Ouvrir la carte »&lt;/b&gt; pour ouvrir la carte dans votre navigateur.</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Projet partagé</translation>
    </message>
    <message>
        <source>Manage shared Projects</source>
        <translation>Gérer les projets partagés</translation>
    </message>
    <message>
        <source>Internal Object</source>
        <translation>Objet interne</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>DÉTACHER</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ÉPINGLER</translation>
    </message>
</context>
<context>
    <name>AIContextPicker</name>
    <message>
        <source>Responsible</source>
        <translation>Responsable</translation>
    </message>
    <message>
        <source>Accountable</source>
        <translation>Approbateur</translation>
    </message>
    <message>
        <source>Consulted</source>
        <translation>Consulté</translation>
    </message>
    <message>
        <source>Informed</source>
        <translation>Informé</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Comité</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Chef de projet</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Membre de l&apos;équipe</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer…</translation>
    </message>
</context>
<context>
    <name>AIDurationPicker</name>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Clear Duration</source>
        <translation>Effacer la durée</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
</context>
<context>
    <name>AIGoogleImport</name>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>IMPORTATION GOOGLE TASKS</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI : Responsable&lt;/b&gt;&lt;br/&gt;Définit le responsable de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI : Approbateur&lt;/b&gt;&lt;br/&gt;Définit l&apos;approbateur de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI : Consulté&lt;/b&gt;&lt;br/&gt;Définit les personnes consultées pour cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI : Informé&lt;/b&gt;&lt;br/&gt;Définit les personnes informées de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Contexte&lt;/b&gt;&lt;br/&gt;Attribuez un ou plusieurs contextes (personnes, lieux, événements).</translation>
    </message>
</context>
<context>
    <name>AIPriorityPicker</name>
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
</context>
<context>
    <name>AIProgressPicker</name>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Finalisation</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Terminé</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Effacer la progression</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir la progression</translation>
    </message>
</context>
<context>
    <name>AIProjectPicker</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>AIProtectionLevelPicker</name>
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
        <translation>Sans classification. Aucun dommage s&apos;il devient public.</translation>
    </message>
    <message>
        <source>Without classification. Only shared in controlled environments.</source>
        <translation>Sans classification. Partagé uniquement dans des environnements contrôlés.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;undesirable effects&apos; if it were public.</source>
        <translation>Contenu qui aurait des « effets indésirables » s&apos;il devenait public.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;damage&apos; if it were public.</source>
        <translation>Contenu qui causerait un « dommage » s&apos;il devenait public.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;grave damage&apos; if it were public.</source>
        <translation>Contenu qui causerait un « dommage grave » s&apos;il devenait public.</translation>
    </message>
    <message>
        <source>Material that would cause &apos;exceptionally grave damage&apos; if it were public.</source>
        <translation>Contenu qui causerait un « dommage exceptionnellement grave » s&apos;il devenait public.</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation>Ajouter à : </translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Task Title</source>
        <translation>Titre de la tâche</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review Date&lt;/b&gt;&lt;br/&gt;Set a reminder date and time to review this task.</source>
        <translation>&lt;b&gt;Date de révision&lt;/b&gt;&lt;br/&gt;Définissez la date et l&apos;heure auxquelles revoir cette tâche.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>AIShareOnCloud</name>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation type="vanished">ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>MEMBRES DU PROJET</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>INVITER &gt;</translation>
    </message>
    <message>
        <source>Problem logging in?</source>
        <translation>Problème de connexion ?</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>INVITER</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Membre de l&apos;équipe</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Chef de projet</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>INVITER MAINTENANT !</translation>
    </message>
    <message>
        <source>&lt; MEMBERS</source>
        <translation>&lt; MEMBRES</translation>
    </message>
    <message>
        <source>Problem registering?</source>
        <translation>Problème d&apos;inscription ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NON PARTAGEABLE&lt;/b&gt;&lt;br/&gt;Cette liste ne peut pas être partagée&lt;br/&gt;avec d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Zanderwick SKARNEL2.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Vous ne pouvez partager des listes&lt;br/&gt;qu&apos;avec Zanderwick SKARNEL2.&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
</context>
<context>
    <name>AIShareOnCloudInfoRow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>AIShareOnCloudMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>MÉ</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
</context>
<context>
    <name>AIStartHere</name>
    <message>
        <source>ZANDERWICK</source>
        <translation>ZANDERWICK</translation>
    </message>
    <message>
        <source>Start here...</source>
        <translation>Commencez ici…</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Ajoutez des tâches au projet sélectionné ou à la boîte de réception.</translation>
    </message>
</context>
<context>
    <name>AboutThisApp</name>
    <message>
        <source>Device Details</source>
        <translation>Détails de l&apos;appareil</translation>
    </message>
    <message>
        <source>Work faster - use gestures to create or edit your tasks.</source>
        <translation>Travaillez plus vite : utilisez des gestes pour créer ou modifier vos tâches.</translation>
    </message>
    <message>
        <source>Screen: </source>
        <translation>Écran : </translation>
    </message>
    <message>
        <source>Density: </source>
        <translation>Densité : </translation>
    </message>
    <message>
        <source>Orientation: </source>
        <translation>Orientation : </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>Available: </source>
        <translation>Disponible : </translation>
    </message>
    <message>
        <source>Scale Factor: </source>
        <translation>Facteur d&apos;échelle : </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>SKARNEL4 Activities</source>
        <translation>Activités SKARNEL4</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Partager avec le groupe de travail</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Change UI Theme</source>
        <translation>Changer de thème</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.</source>
        <translation>Zanderwick SKARNEL4 est injoignable. Vos modifications attendent sa réponse.</translation>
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
<context>
    <name>BackstagePanel</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>BackstageSectionFrame</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>CalendarGridView</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Intégration du calendrier désactivée. Cliquez pour modifier les réglages.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation>Intégration du calendrier désactivée. Touchez pour modifier les réglages.</translation>
    </message>
</context>
<context>
    <name>CalendarPickerJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Aucun rappel</translation>
    </message>
</context>
<context>
    <name>CloudInviteCheck</name>
    <message>
        <source>Name too short.</source>
        <translation>Nom trop court.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>E-mail non valide.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Invitation à soi-même.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Déjà invité.</translation>
    </message>
</context>
<context>
    <name>CloudMemberRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CollectionCodes</name>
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
        <source>Green</source>
        <translation>Vert</translation>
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
        <source>L0</source>
        <translation>L0</translation>
    </message>
    <message>
        <source>L1</source>
        <translation>L1</translation>
    </message>
    <message>
        <source>L2</source>
        <translation>L2</translation>
    </message>
    <message>
        <source>L3</source>
        <translation>L3</translation>
    </message>
    <message>
        <source>L4</source>
        <translation>L4</translation>
    </message>
    <message>
        <source>L5</source>
        <translation>L5</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classifié</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Non classifié contrôlé</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Diffusion restreinte</translation>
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
</context>
<context>
    <name>ColorSelectionItemView</name>
    <message>
        <source>Hue </source>
        <translation>Teinte </translation>
    </message>
</context>
<context>
    <name>ContextFieldRow</name>
    <message>
        <source>The change could not be stored.</source>
        <translation>La modification n’a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Open Tasks: </source>
        <translation>Tâches ouvertes : </translation>
    </message>
    <message>
        <source>Completed Tasks: </source>
        <translation>Tâches terminées : </translation>
    </message>
    <message>
        <source>Deleted Tasks: </source>
        <translation>Tâches supprimées : </translation>
    </message>
</context>
<context>
    <name>DateCalendar</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>sa</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Clear Date</source>
        <translation>Effacer la date</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Définir la date</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Pasting…</source>
        <translation>Collage en cours…</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Créer le lien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>HowItWorks</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Create Task</source>
        <translation>Créer une tâche</translation>
    </message>
    <message>
        <source>End Edit</source>
        <translation>Terminer la modification</translation>
    </message>
    <message>
        <source>Change Task Title</source>
        <translation>Modifier le titre d&apos;une tâche</translation>
    </message>
    <message>
        <source>Reorder your Tasks</source>
        <translation>Réordonner vos tâches</translation>
    </message>
    <message>
        <source>Change Task Details</source>
        <translation>Modifier les détails d&apos;une tâche</translation>
    </message>
    <message>
        <source>More at %1</source>
        <translation>Plus sur %1</translation>
    </message>
    <message>
        <source>Instant sync with your Mac, PC, Android or iOS device and other cool features. Zanwick can do so much more for you. Find out at %1</source>
        <translation>Synchronisation instantanée avec votre Mac, PC, appareil Android ou iOS et d&apos;autres fonctions pratiques. Zanwick peut faire bien plus pour vous. Découvrez-le sur %1</translation>
    </message>
    <message>
        <source>Zanwick works with mouse gestures. This makes it really fast. Tap &apos;Next&apos; to learn them.</source>
        <translation>Zanwick fonctionne avec des gestes de la souris. C&apos;est vraiment rapide. Touchez « Suivant » pour les apprendre.</translation>
    </message>
    <message>
        <source>Double-click the background to create a new task.</source>
        <translation>Double-cliquez sur le fond pour créer une nouvelle tâche.</translation>
    </message>
    <message>
        <source>Finished entering task details? Press Enter, click the background or another task to end editing.</source>
        <translation>Vous avez fini de saisir les détails ? Appuyez sur Entrée, cliquez sur le fond ou sur une autre tâche pour terminer la modification.</translation>
    </message>
    <message>
        <source>Double-click a task to instantly start editing.</source>
        <translation>Double-cliquez sur une tâche pour la modifier aussitôt.</translation>
    </message>
    <message>
        <source>Click and hold a task till the white frame appears. Then move up/down to reorder.</source>
        <translation>Cliquez sur une tâche et maintenez jusqu&apos;à ce que le cadre blanc apparaisse. Déplacez-la ensuite vers le haut ou le bas pour la réordonner.</translation>
    </message>
    <message>
        <source>Single click a task to show the action bar to edit, mark as flagged/on fire, move to another project.</source>
        <translation>Un clic sur une tâche affiche la barre d&apos;actions : modifier, marquer d&apos;un drapeau ou comme urgente, déplacer vers un autre projet.</translation>
    </message>
    <message>
        <source>Zanwick works with gestures. This makes it really fast. Tap &apos;Next&apos; to learn them.</source>
        <translation>Zanwick fonctionne avec des gestes. C&apos;est vraiment rapide. Touchez « Suivant » pour les apprendre.</translation>
    </message>
    <message>
        <source>Pinch or double-tap the background to create a new task.</source>
        <translation>Écartez les doigts ou touchez deux fois le fond pour créer une nouvelle tâche.</translation>
    </message>
    <message>
        <source>Finished entering task details? Squeeze to end editing.</source>
        <translation>Vous avez fini de saisir les détails ? Pincez pour terminer la modification.</translation>
    </message>
    <message>
        <source>Double tap a task to instantly start editing.</source>
        <translation>Touchez deux fois une tâche pour la modifier aussitôt.</translation>
    </message>
    <message>
        <source>Tap and hold a task till the white frame appears. Then move up/down to reorder.</source>
        <translation>Touchez une tâche et maintenez jusqu&apos;à ce que le cadre blanc apparaisse. Déplacez-la ensuite vers le haut ou le bas pour la réordonner.</translation>
    </message>
    <message>
        <source>Single tap a task to show the action bar to edit, mark as flagged/on fire, move to another project.</source>
        <translation>Une touche sur une tâche affiche la barre d&apos;actions : modifier, marquer d&apos;un drapeau ou comme urgente, déplacer vers un autre projet.</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>About this Device</source>
        <translation>À propos de cet appareil</translation>
    </message>
    <message>
        <source>Screen Density </source>
        <translation>Densité d&apos;écran </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> pour le facteur d&apos;échelle </translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés de l&apos;appareil</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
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
    <name>MainSceneLogic</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>MainSceneWindow</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>MapExtButtonFilterBar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>MapExtCalendarPickerJS</name>
    <message>
        <source>January</source>
        <translation type="vanished">janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">février</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">août</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="vanished">di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="vanished">lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="vanished">ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation type="vanished">me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="vanished">je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="vanished">ve</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="vanished">sa</translation>
    </message>
</context>
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Task Details Inspector</source>
        <translation type="vanished">Inspecteur des détails de la tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation type="vanished">Détails de la tâche</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation type="vanished">Le projet est en lecture seule.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation type="vanished">Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation type="vanished">Touchez pour masquer.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation type="vanished">Cliquez pour masquer.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation type="vanished">Plusieurs éléments sélectionnés.</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Paramètres du contexte</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Paramètres du tableau de bord</translation>
    </message>
    <message>
        <source>QUORVANE</source>
        <translation type="vanished">QUORVANE</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Modifier</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Trier les projets</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Trier les contextes</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Actions du focus</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Actions du projet</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Actions du contexte</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Generic&lt;/b&gt;&lt;br/&gt;Use for context that are not people, locations or events.</source>
        <translation>&lt;b&gt;Générique&lt;/b&gt;&lt;br/&gt;Pour les contextes qui ne sont ni des personnes, ni des lieux, ni des événements.</translation>
    </message>
    <message>
        <source>&lt;b&gt;People&lt;/b&gt;&lt;br/&gt;Use for individuals, teams, organisations.</source>
        <translation>&lt;b&gt;Personnes&lt;/b&gt;&lt;br/&gt;Pour des individus, des équipes, des organisations.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Location&lt;/b&gt;&lt;br/&gt;Use for specific locations (at home, at work) and unspecific locations (on the road).</source>
        <translation>&lt;b&gt;Lieu&lt;/b&gt;&lt;br/&gt;Pour des lieux précis (à la maison, au travail) et des lieux imprécis (en route).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Event&lt;/b&gt;&lt;br/&gt;Use for events (annual meeting, board meeting).</source>
        <translation>&lt;b&gt;Événement&lt;/b&gt;&lt;br/&gt;Pour des événements (assemblée annuelle, réunion du conseil).</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context Type&lt;/b&gt;&lt;br/&gt;Choose the appropriate type for this context.</source>
        <translation>&lt;b&gt;Type de contexte&lt;/b&gt;&lt;br/&gt;Choisissez le type qui convient à ce contexte.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this task.</source>
        <translation>&lt;b&gt;Marqueur de couleur&lt;/b&gt;&lt;br/&gt;Définir un marqueur de couleur pour cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your context based on your assumption if the context is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Feux de signalisation&lt;/b&gt;&lt;br/&gt;Réglez le feu de votre contexte selon votre estimation : dans les délais et le budget (vert), en difficulté sans contre-mesures (jaune) ou déjà en difficulté (rouge).</translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Show default panels</source>
        <translation>Afficher les panneaux par défaut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Panels&lt;/b&gt;&lt;br/&gt;Choose the statistics and lists the Project Dashboard shows.</source>
        <translation>&lt;b&gt;Panneaux par défaut&lt;/b&gt;&lt;br/&gt;Choisissez les statistiques et les listes affichées par le tableau de bord des projets.</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>MapExtFirstRunOverlay</name>
    <message>
        <source>Show again from Help &gt; Assistant</source>
        <translation>Afficher à nouveau via Aide &gt; Assistant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Double Tap to edit</source>
        <translation>Toucher deux fois pour modifier</translation>
    </message>
    <message>
        <source>Double Click to edit</source>
        <translation>Double-cliquer pour modifier</translation>
    </message>
    <message>
        <source>Double Tap a task to display and edit task details</source>
        <translation>Touchez deux fois une tâche pour afficher et modifier ses détails</translation>
    </message>
    <message>
        <source>Double Click a task to display and edit task details</source>
        <translation>Double-cliquez sur une tâche pour afficher et modifier ses détails</translation>
    </message>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Glisser pour réordonner et créer des sous-tâches</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Touchez longuement pour faire glisser. Déposez sur une autre tâche pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Déposez une tâche sur une autre pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Add notes and attach files</source>
        <translation>Ajouter des notes et joindre des fichiers</translation>
    </message>
    <message>
        <source>Add formatted notes to your tasks or attach files</source>
        <translation>Ajoutez des notes mises en forme à vos tâches ou joignez des fichiers</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Assign GTD-style contexts to your tasks (related people, locations or events)</source>
        <translation>Attribuez à vos tâches des contextes à la GTD (personnes, lieux ou événements)</translation>
    </message>
    <message>
        <source>Right-Click for Context Menu</source>
        <translation>Clic droit pour le menu contextuel</translation>
    </message>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>Ctrl-clic pour le menu contextuel</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Accès rapide aux actions des tâches et aux dates de revue</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, carte mentale ou OTP</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Affichez chaque projet en liste, carte mentale ou organigramme des tâches</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Modèles de projet</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Commencez par un projet vide, utilisez des modèles prédéfinis ou réutilisez vos propres projets comme modèles</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Item deleted. </source>
        <translation>Élément supprimé. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Cliquez pour restaurer.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Touchez pour restaurer.</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Répétition : </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 pièce jointe</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> pièces jointes</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin : </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Avancement : </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historique d&apos;avancement</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorProjectTitleInput</name>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this as important.</source>
        <translation>&lt;b&gt;Drapeau&lt;/b&gt;&lt;br/&gt;Marquer comme important.</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>MapExtIntroTagFrame</name>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>CTRL-clic pour le menu contextuel</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Accès rapide aux actions de la tâche et à la définition des dates de révision</translation>
    </message>
</context>
<context>
    <name>MapExtLibraryHeader</name>
    <message>
        <source>QUORVANE</source>
        <translation>QUORVANE</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>par </translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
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
        <source>&lt;b&gt;Active&lt;/b&gt;&lt;br/&gt;Select for active projects.</source>
        <translation>&lt;b&gt;Actif&lt;/b&gt;&lt;br/&gt;À choisir pour les projets actifs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;On Hold&lt;/b&gt;&lt;br/&gt;Select if you put your project on temporary hold, but expect to continue soon.</source>
        <translation>&lt;b&gt;En attente&lt;/b&gt;&lt;br/&gt;À choisir si le projet est suspendu temporairement mais reprendra bientôt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancelled&lt;/b&gt;&lt;br/&gt;Select for projects you will not continue.</source>
        <translation>&lt;b&gt;Annulé&lt;/b&gt;&lt;br/&gt;À choisir pour les projets que vous ne poursuivrez pas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Completed&lt;/b&gt;&lt;br/&gt;Select for completed projects.</source>
        <translation>&lt;b&gt;Terminé&lt;/b&gt;&lt;br/&gt;À choisir pour les projets terminés.</translation>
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
        <source>&lt;b&gt;Project&lt;/b&gt;&lt;br/&gt;Select for planning projects with start/end time.</source>
        <translation>&lt;b&gt;Projet&lt;/b&gt;&lt;br/&gt;À choisir pour planifier des projets avec début et fin.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Folder&lt;/b&gt;&lt;br/&gt;Select for collecting information and tasks without defined start/end time.</source>
        <translation>&lt;b&gt;Dossier&lt;/b&gt;&lt;br/&gt;À choisir pour réunir informations et tâches sans début ni fin définis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Meeting&lt;/b&gt;&lt;br/&gt;Select for meeting preparations, meeting minutes and follow-ups.</source>
        <translation>&lt;b&gt;Réunion&lt;/b&gt;&lt;br/&gt;À choisir pour préparer une réunion, son compte rendu et son suivi.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hide&lt;/b&gt;&lt;br/&gt;Hide this project from the Project Dashboard.</source>
        <translation>&lt;b&gt;Masquer&lt;/b&gt;&lt;br/&gt;Retirer ce projet du tableau de bord des projets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show&lt;/b&gt;&lt;br/&gt;Show this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Afficher&lt;/b&gt;&lt;br/&gt;Afficher ce projet sur le tableau de bord des projets.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Activity&lt;/b&gt;&lt;br/&gt;Set the current activity status for this project.</source>
        <translation>&lt;b&gt;Activité&lt;/b&gt;&lt;br/&gt;Définir l’état d’activité actuel de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choose Folder, Project or Meeting to enable/disable specific features for these types.</source>
        <translation>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choisir Dossier, Projet ou Réunion pour activer ou désactiver les fonctions propres à ces types.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Choose to show or hide this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Tableau de bord&lt;/b&gt;&lt;br/&gt;Choisir d’afficher ou de masquer ce projet sur le tableau de bord des projets.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this project.</source>
        <translation>&lt;b&gt;Marqueur de couleur&lt;/b&gt;&lt;br/&gt;Définir un marqueur de couleur pour ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Feux de signalisation&lt;/b&gt;&lt;br/&gt;Régler le feu du projet selon votre estimation : dans les délais et le budget (vert), en difficulté sans contre-mesures (jaune) ou déjà en difficulté (rouge).</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Comité :</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Chef de projet :</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Équipe :</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>&lt;b&gt;Participants - Owner, Board, Project Manager and Team Members: Owner&lt;/b&gt;&lt;br/&gt;Set the owner for this project.</source>
        <translation>&lt;b&gt;Participants - Propriétaire, comité, chef de projet et membres de l’équipe : Propriétaire&lt;/b&gt;&lt;br/&gt;Définit le propriétaire de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Defaults&lt;/b&gt;&lt;br/&gt;Choose which default values are assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeurs par défaut&lt;/b&gt;&lt;br/&gt;Choisissez les valeurs attribuées aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Hériter</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>&lt;b&gt;None&lt;/b&gt;&lt;br/&gt;New tasks are created without any pre-defined values.</source>
        <translation>&lt;b&gt;Aucune&lt;/b&gt;&lt;br/&gt;Les nouvelles tâches sont créées sans valeurs prédéfinies.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inherit&lt;/b&gt;&lt;br/&gt;New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task.</source>
        <translation>&lt;b&gt;Hériter&lt;/b&gt;&lt;br/&gt;Les nouvelles tâches héritent de la priorité, des personnes (RACI) et du type AID de la tâche sélectionnée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Values&lt;/b&gt;&lt;br/&gt;Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.</source>
        <translation>&lt;b&gt;Valeurs&lt;/b&gt;&lt;br/&gt;Définissez vous-même la priorité, les personnes (RACI) et le type AID des nouvelles tâches.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - Priority&lt;/b&gt;&lt;br/&gt;Choose the default priority that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeur par défaut - Priorité&lt;/b&gt;&lt;br/&gt;Choisissez la priorité attribuée aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>Priority</source>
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
        <source>&lt;b&gt;Default Value - AID&lt;/b&gt;&lt;br/&gt;Choose the default AID that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Valeur par défaut - AID&lt;/b&gt;&lt;br/&gt;Choisissez le type AID attribué aux nouvelles tâches.</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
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
        <source>Responsible:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - People - RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this project.</source>
        <translation>&lt;b&gt;Valeurs par défaut - Personnes - RACI : Responsable&lt;/b&gt;&lt;br/&gt;Définit le responsable de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Cliquez pour ouvrir la note de ce projet dans l’éditeur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this project.</source>
        <translation>&lt;b&gt;Effacer la note&lt;/b&gt;&lt;br/&gt;Vide le champ de note de ce projet.</translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Portée :</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
</context>
<context>
    <name>MapExtSearchField</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Return to search</source>
        <translation>Entrée : chercher</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>MapExtSideBarRight</name>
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
    <message>
        <source>Task Details Inspector</source>
        <translation>Inspecteur des détails de la tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Shared with Others</source>
        <translation>Partagé avec d&apos;autres</translation>
    </message>
    <message>
        <source>Project Manager Access</source>
        <translation>Accès chef de projet</translation>
    </message>
    <message>
        <source>Team Member Access</source>
        <translation>Accès membre de l&apos;équipe</translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation> (lecture seule)</translation>
    </message>
    <message>
        <source>&lt;b&gt;My Day&lt;/b&gt;&lt;br/&gt;Show My Day View</source>
        <translation>&lt;b&gt;Ma journée&lt;/b&gt;&lt;br/&gt;Afficher la vue Ma journée</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back&lt;/b&gt;&lt;br/&gt;Go back to the previously displayed project, review panel or context</source>
        <translation>&lt;b&gt;Précédent&lt;/b&gt;&lt;br/&gt;Revenir au projet, panneau de revue ou contexte affiché précédemment</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;&lt;br/&gt;Go forward to the next project, review panel or context in your history</source>
        <translation>&lt;b&gt;Suivant&lt;/b&gt;&lt;br/&gt;Aller au projet, panneau de revue ou contexte suivant de l&apos;historique</translation>
    </message>
    <message>
        <source>&lt;b&gt;List View&lt;/b&gt;&lt;br/&gt;Show tasks as list</source>
        <translation>&lt;b&gt;Vue liste&lt;/b&gt;&lt;br/&gt;Afficher les tâches en liste</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mind Map View&lt;/b&gt;&lt;br/&gt;Show tasks as Mind Map</source>
        <translation>&lt;b&gt;Vue carte mentale&lt;/b&gt;&lt;br/&gt;Afficher les tâches en carte mentale</translation>
    </message>
    <message>
        <source>&lt;b&gt;WBS View&lt;/b&gt;&lt;br/&gt;Show tasks as Work Breakdown Structure (WBS)</source>
        <translation>&lt;b&gt;Vue OTP&lt;/b&gt;&lt;br/&gt;Afficher les tâches en organigramme des tâches du projet (OTP)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toggle Calendar&lt;/b&gt;&lt;br/&gt;Show/hide calendar preview sidebar</source>
        <translation>&lt;b&gt;Afficher/masquer le calendrier&lt;/b&gt;&lt;br/&gt;Afficher ou masquer l&apos;aperçu du calendrier</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
    </message>
</context>
<context>
    <name>DeckDeleteButton</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MenuGridItemView</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Logged in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Pas connecté</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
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
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REVUE</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau de bord des projets</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Marqués</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Récurrents</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <source>Priority</source>
        <translation>Priorité</translation>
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
        <source>Rate </source>
        <translation>Évaluer </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revue</translation>
    </message>
    <message>
        <source>Joined Projects - change to Filter/Search?</source>
        <translation>Projets rejoints – passer au filtre/à la recherche ?</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>Urgent/Important Matrix</source>
        <translation>Matrice urgent/important</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>ARCHIVES takes no drops: it holds COMPLETED and TRASH.</source>
        <translation>ARCHIVES n’accepte aucun dépôt : il contient TERMINÉ et CORBEILLE.</translation>
    </message>
</context>
<context>
    <name>PagedPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PanelSwitchRow</name>
    <message>
        <source>Enabled:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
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
        <source>L99: Universal</source>
        <translation>L99 : Universel</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0 : Non classifié</translation>
    </message>
    <message>
        <source>ZANDERWICK</source>
        <translation>ZANDERWICK</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTORISÉ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>AUTORISER</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>RETIRER L&apos;AUTORISATION</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Un problème d&apos;authentification ?</translation>
    </message>
</context>
<context>
    <name>PickerButtonBar</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>PickerCloudActivity</name>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>INVITATIONS</source>
        <translation>INVITATIONS</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>E-mail non valide.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>LOGGED IN</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>DÉCONNEXION</translation>
    </message>
    <message>
        <source>SIGN UP &gt;</source>
        <translation>S&apos;INSCRIRE &gt;</translation>
    </message>
    <message>
        <source>MANAGE ACCOUNT</source>
        <translation>GÉRER LE COMPTE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Problem logging in?</source>
        <translation>Problème de connexion ?</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Confirmation non valide.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Conditions non acceptées.</translation>
    </message>
    <message>
        <source>SIGN UP</source>
        <translation>INSCRIPTION</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Zanderwick&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Veuillez confirmer que vous avez lu et acceptez les &lt;a href=&quot;%1&quot;&gt;Conditions d&apos;utilisation&lt;/a&gt; de Zanderwick</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>S&apos;INSCRIRE</translation>
    </message>
    <message>
        <source>&lt; LOG IN</source>
        <translation>&lt; CONNEXION</translation>
    </message>
    <message>
        <source>Problem registering?</source>
        <translation>Problème d&apos;inscription ?</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>TÂCHE PAR E-MAIL</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Tout e-mail envoyé à votre adresse personnelle Tâche par e-mail devient automatiquement une nouvelle tâche dans votre boîte de réception.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>Créer un e-mail</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>OBTENIR L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>&lt; BACK</source>
        <translation>&lt; RETOUR</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.</source>
        <translation>Zanderwick SKARNEL4 est injoignable. Vos modifications attendent sa réponse.</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation type="vanished">Nom trop court.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation type="vanished">E-mail non valide.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation type="vanished">Invitation à soi-même.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation type="vanished">Déjà invité.</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>MEMBRES DU PROJET</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>INVITER &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>INVITER</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Membre de l&apos;équipe</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Chef de projet</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>INVITER MAINTENANT !</translation>
    </message>
    <message>
        <source>&lt; MEMBERS</source>
        <translation>&lt; MEMBRES</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NON PARTAGEABLE&lt;/b&gt;&lt;br/&gt;Cette liste ne peut pas être partagée&lt;br/&gt;avec d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Zanderwick SKARNEL4.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Vous ne pouvez partager des listes&lt;br/&gt;qu&apos;avec Zanderwick SKARNEL4.&lt;br/&gt;Veuillez d&apos;abord vous connecter.</translation>
    </message>
</context>
<context>
    <name>PickerContext</name>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer…</translation>
    </message>
    <message>
        <source>No context available</source>
        <translation>Aucun contexte disponible</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>PickerProject</name>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer…</translation>
    </message>
    <message>
        <source>No project available</source>
        <translation>Aucun projet disponible</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Sunday</source>
        <translation type="vanished">Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="vanished">Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="vanished">Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="vanished">Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="vanished">Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="vanished">Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="vanished">Samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation type="vanished">Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Décembre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">Jour</translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="vanished">1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="vanished">2ème</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="vanished">3ème</translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="vanished">4ème</translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="vanished">5ème</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="vanished">Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="vanished">Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="vanished">Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="vanished">Années</translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="vanished">Tous les</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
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
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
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
</context>
<context>
    <name>PickerUIStyle</name>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Bleu acier vintage</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Dark Wood</source>
        <translation>Bois foncé</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Chocolat noir</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>London</source>
        <translation>Londres</translation>
    </message>
    <message>
        <source>Paisley</source>
        <translation>Cachemire</translation>
    </message>
    <message>
        <source>Rock 1</source>
        <translation>Roche 1</translation>
    </message>
    <message>
        <source>Rock 2</source>
        <translation>Roche 2</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Blur 1</source>
        <translation>Flou 1</translation>
    </message>
    <message>
        <source>Blur 2</source>
        <translation>Flou 2</translation>
    </message>
    <message>
        <source>Blur 3</source>
        <translation>Flou 3</translation>
    </message>
    <message>
        <source>Blur 4</source>
        <translation>Flou 4</translation>
    </message>
    <message>
        <source>Blur 5</source>
        <translation>Flou 5</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Cerisiers</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Bureau 1</translation>
    </message>
    <message>
        <source>Desk 2</source>
        <translation>Bureau 2</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Or 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Or 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Gouttes de pluie 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Gouttes de pluie 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Mer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Mer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Séoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
</context>
<context>
    <name>PickerValueList</name>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>Project Templates</name>
    <message>
        <source>Included</source>
        <translation>Inclus</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
</context>
<context>
    <name>ProjectSelectionView</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsDefaultsContext</name>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Valeurs par défaut - Contexte&lt;/b&gt;&lt;br/&gt;Attribuez un ou plusieurs contextes (personnes, lieux, événements).</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsNote</name>
    <message>
        <source>Note</source>
        <translation type="vanished">Note</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation type="vanished">&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Cliquez pour ouvrir la note de ce projet dans l’éditeur.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this project.</source>
        <translation type="vanished">&lt;b&gt;Effacer la note&lt;/b&gt;&lt;br/&gt;Vide le champ de note de ce projet.</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsTimeline</name>
    <message>
        <source>Review: </source>
        <translation>Révision : </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin : </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline - Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Calendrier - Date de début&lt;/b&gt;&lt;br/&gt;Définit la date de début de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Date de début&lt;/b&gt;&lt;br/&gt;Définit la date de début de ce projet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;End Date&lt;/b&gt;&lt;br/&gt;Set the planned end date for this project.</source>
        <translation>&lt;b&gt;Date de fin&lt;/b&gt;&lt;br/&gt;Définit la date de fin prévue de ce projet.</translation>
    </message>
</context>
<context>
    <name>RepeatChoices</name>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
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
        <source>4th</source>
        <translation>4ème</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5ème</translation>
    </message>
</context>
<context>
    <name>RepeatRulePicker</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>ZANDERWICK</source>
        <translation>ZANDERWICK</translation>
    </message>
    <message>
        <source>Made by Zanderwick</source>
        <translation>Par Zanderwick</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>À propos de cette app</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Évaluer cette app</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Liens externes</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>http://%1/</source>
        <translation>http://%1/</translation>
    </message>
    <message>
        <source>http://%1/support.php</source>
        <translation>http://%1/support.php</translation>
    </message>
    <message>
        <source>https://%1/privacy.php</source>
        <translation>https://%1/privacy.php</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>Print and Export</source>
        <translation>Imprimer et exporter</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>Vers l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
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
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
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
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Sous-tâche</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Ajout rapide</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Ajouter une réunion</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Déplier les actifs</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Ajouter depuis un modèle</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Modèles en ligne</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/templates.php</source>
        <translation>https://www.zanderwick.example/fr/templates.php</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Helicopter Perspective</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Task Perspective</source>
        <translation>Vue des tâches</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste des tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Organigramme des tâches</translation>
    </message>
    <message>
        <source>Compact Style</source>
        <translation>Style compact</translation>
    </message>
    <message>
        <source>Expanded Style</source>
        <translation>Style étendu</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Calendar Sidebar</source>
        <translation>Barre latérale du calendrier</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Manuel en ligne</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Assistance en ligne</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Effacer l&apos;évaluation</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Effacer le tri (projet)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Effacer le tri (tout)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉBUT</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERTION</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
</context>
<context>
    <name>SettingsNoteSection</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>Badge de l&apos;icône</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegrationCalSidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation>Calendrier OS X</translation>
    </message>
    <message>
        <source>Outlook Calendar</source>
        <translation>Calendrier Outlook</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>Calendrier iOS</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Calendrier Android</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Aperçu du calendrier</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Preview Period</source>
        <translation>Période d&apos;aperçu</translation>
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
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Masquer à la sélection</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquage manuel</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage automatique</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Taille de police de la bibliothèque</translation>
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
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Le port doit être un nombre de 1 à 65535.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Connexion requise</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Sans connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Utilisateur du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxySelector</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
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
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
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
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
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
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Définir le nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Mot de passe universel</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation>Dernière sauvegarde : </translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Éditeur par défaut</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>Dans la liste</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Masquer à la désélection</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquage manuel</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquage automatique</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Afficher à la sélection d&apos;une tâche</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Affichage manuel</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Affichage automatique</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>UI Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Aperçu des notes</translation>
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
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Masquer sur petit écran</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Masquage automatique</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIStyle</name>
    <message>
        <source>UI Style</source>
        <translation>Style</translation>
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
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Display Theme</source>
        <translation>Thème d&apos;affichage</translation>
    </message>
    <message>
        <source>Ribbon UI</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>Icône de l&apos;application</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Options de l&apos;aperçu du calendrier</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Comportement de la barre du calendrier</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Options d&apos;affichage</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Comportement de la barre de bibliothèque</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Current password does not match.</source>
        <translation>Le mot de passe actuel ne correspond pas.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>La confirmation du mot de passe ne correspond pas.</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Password could not be saved.</source>
        <translation>Le mot de passe n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Mot de passe mis à jour.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Sauvegarde de la base de données</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Display Options</source>
        <translation>Options d&apos;affichage des tâches</translation>
    </message>
    <message>
        <source>Task Edit Options</source>
        <translation>Options de modification des tâches</translation>
    </message>
    <message>
        <source>Task Inspector UI Style</source>
        <translation>Style de l&apos;inspecteur de tâches</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Comportement de l&apos;inspecteur de tâches</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Choose Background Color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 Login</source>
        <translation>Connexion Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>Comment ça marche</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ShellDialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ShellDialogLayer</name>
    <message>
        <source>Move to Project</source>
        <translation>Déplacer vers le projet</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Choose Project Color</source>
        <translation>Choisir la couleur du projet</translation>
    </message>
    <message>
        <source>Task Note</source>
        <translation>Note de la tâche</translation>
    </message>
</context>
<context>
    <name>SignedCloudPopOver</name>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation type="vanished">Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>StartupFrame</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>TaskMapPane</name>
    <message>
        <source>Zanwick</source>
        <translation>Zanwick</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Sélectionner un modèle</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Aucun modèle défini par l&apos;utilisateur disponible.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Aucun modèle en ligne disponible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>TemplateBrowserTabButton</name>
    <message>
        <source>Select Template</source>
        <translation>Sélectionner un modèle</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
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
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Type de liste</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Liste de tâches</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Longueur des notes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Longue</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Courte</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Imprimer maintenant</translation>
    </message>
</context>
<context>
    <name>XADialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>XADialogOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>XAHTMLEditorView</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Centré</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Justifié</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Bullet</source>
        <translation>&amp;Puces</translation>
    </message>
    <message>
        <source>&amp;Numbered</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>&amp;Indent</source>
        <translation>&amp;Retrait</translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation>Retrait &amp;négatif</translation>
    </message>
    <message>
        <source>Insert Date</source>
        <translation>Insérer la date</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Insérer un lien</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>XAInplaceDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>XAMyDayOverlay</name>
    <message>
        <source>GO TO PLANNING &gt;</source>
        <translation>VERS LA PLANIFICATION &gt;</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
</context>
<context>
    <name>XAMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Bonsoir !</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Bon après-midi !</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Bonjour !</translation>
    </message>
</context>
<context>
    <name>XAMyDayQuickAddPanel</name>
    <message>
        <source>Tap to add task</source>
        <translation>Touchez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Cliquez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>XAMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>BOÎTE DE RÉCEPTION</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>EN RETARD</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Aucune tâche</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker1</name>
    <message>
        <source>Enabled:</source>
        <translation type="vanished">Activé :</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">NON</translation>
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
        <source>+1 Week</source>
        <translation>+1 semaine</translation>
    </message>
    <message>
        <source>+1 Month</source>
        <translation>+1 mois</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker2</name>
    <message>
        <source>Enabled:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>XAQMLDurationPicker</name>
    <message>
        <source>Enabled:</source>
        <translation type="vanished">Activé :</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">OUI</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">NON</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderSettingsPicker</name>
    <message>
        <source>Default Item Priority</source>
        <translation>Priorité par défaut des éléments</translation>
    </message>
    <message>
        <source>Default Item Type</source>
        <translation>Type par défaut des éléments</translation>
    </message>
    <message>
        <source>Default Item Security Level</source>
        <translation>Niveau de sécurité par défaut des éléments</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderTypeAndStatusPicker</name>
    <message>
        <source>Flagged:</source>
        <translation>Marqué :</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Feu tricolore</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
</context>
<context>
    <name>XAQMLRepeatDatePicker</name>
    <message>
        <source>Sunday</source>
        <translation type="vanished">Dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="vanished">Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="vanished">Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="vanished">Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="vanished">Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="vanished">Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="vanished">Samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation type="vanished">Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Décembre</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">Jour</translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="vanished">1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="vanished">2ème</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="vanished">3ème</translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="vanished">4ème</translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="vanished">5ème</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="vanished">Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="vanished">Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="vanished">Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="vanished">Années</translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="vanished">Tous les</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Années</translation>
    </message>
</context>
<context>
    <name>XARatingInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Évaluer sur l&apos;AppStore</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Envoyer l&apos;évaluation</translation>
    </message>
</context>
<context>
    <name>XARatingInputDialogInplace</name>
    <message>
        <source>Rate on AppStore</source>
        <translation>Évaluer sur l&apos;AppStore</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Envoyer l&apos;évaluation</translation>
    </message>
</context>
<context>
    <name>XATextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>XATextInputDialogInplace</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>google_oauth</name>
    <message>
        <source>Google did not answer in time. Please try again.</source>
        <translation>Google n&apos;a pas répondu à temps. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Google&apos;s answer to the sign-in could not be read.</source>
        <translation>La réponse de Google à la connexion n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in service could not be reached.</source>
        <translation>Le service de connexion de Google est injoignable.</translation>
    </message>
    <message>
        <source>Google did not accept the sign-in (%1).</source>
        <translation>Google n&apos;a pas accepté la connexion (%1).</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zanwick</source>
        <translation>Zanwick</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>About Zanwick</source>
        <translation>À propos de Zanwick</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Chargement...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Chargement...</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="vanished">Notes</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Chargement...</translation>
    </message>
</context>
</TS>
