<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsAIDInput</name>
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
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Klicken, um ein Datum zu wählen</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Klicken, um einen Kontext zu wählen</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Klicken, um eine Schutzstufe zu wählen</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Klicken, um eine Wiederholung zu wählen</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsMorePanel</name>
    <message>
        <source>Progress (%):</source>
        <translation>Fortschritt (%):</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsReviewPanel</name>
    <message>
        <source>Next Review:</source>
        <translation>Nächste Überprüfung:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Kontext:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Duration (h):</source>
        <translation>Dauer (h):</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsTitleInput</name>
    <message>
        <source>untitled %1</source>
        <translation>unbenannt %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Complete&lt;/b&gt;&lt;br/&gt;Mark this task as completed.</source>
        <translation>&lt;b&gt;Erledigen&lt;/b&gt;&lt;br/&gt;Markiert diese Aufgabe als erledigt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this task as important.</source>
        <translation>&lt;b&gt;Markierung&lt;/b&gt;&lt;br/&gt;Markiert diese Aufgabe als wichtig.</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsBrowserDelegate</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>AIAttachmentsPreview</name>
    <message>
        <source> attachments</source>
        <translation> Anhänge</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Nächste Überprüfung</translation>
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
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>January</source>
        <translation type="vanished">Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">März</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">April</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">August</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">September</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">November</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Dezember</translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="vanished">So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="vanished">Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="vanished">Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation type="vanished">Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="vanished">Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="vanished">Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="vanished">Sa</translation>
    </message>
    <message>
        <source>Next Review not set</source>
        <translation>Nächste Überprüfung nicht gesetzt</translation>
    </message>
    <message>
        <source>Next Review on </source>
        <translation>Nächste Überprüfung am </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Startdatum nicht gesetzt</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Beginn am </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Fälligkeitsdatum nicht gesetzt</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Fällig am </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>EINLADUNGEN</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>KEINE EINLADUNGEN</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation type="vanished">ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
</context>
<context>
    <name>AICloudActivityMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
</context>
<context>
    <name>AICloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>E-Mail ungültig.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Passwort ungültig.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Bestätigung ungültig.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Bedingungen nicht akzeptiert.</translation>
    </message>
    <message>
        <source>LOGGED IN</source>
        <translation>ANGEMELDET</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>SIGN UP &gt;</source>
        <translation>REGISTRIEREN &gt;</translation>
    </message>
    <message>
        <source>FULL RESYNC &gt;</source>
        <translation>VOLLSTÄNDIG NEU SYNCHRONISIEREN &gt;</translation>
    </message>
    <message>
        <source>SIGN UP</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Zanderwick&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Bitte bestätigen Sie, dass Sie die &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; von Zanderwick gelesen haben und akzeptieren</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>&lt; LOG IN</source>
        <translation>&lt; ANMELDEN</translation>
    </message>
    <message>
        <source>RESYNC</source>
        <translation>NEU SYNCHRONISIEREN</translation>
    </message>
    <message>
        <source>RESYNC NOW</source>
        <translation>JETZT NEU SYNCHRONISIEREN</translation>
    </message>
    <message>
        <source>Resync requested.</source>
        <translation>Neusynchronisierung angefordert.</translation>
    </message>
</context>
<context>
    <name>AICollectionDetailsInspector</name>
    <message>
        <source>Type and Status:</source>
        <translation>Typ und Status:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Fälligkeitsdatum:</translation>
    </message>
    <message>
        <source>Item Settings:</source>
        <translation>Vorgaben:</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Kontext:</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Organization:</source>
        <translation>Organisation:</translation>
    </message>
    <message>
        <source>Division:</source>
        <translation>Abteilung:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>ZIP:</source>
        <translation>PLZ:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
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
        <source>Project</source>
        <translation>Projekt</translation>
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
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Zurückgestellt</translation>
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
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Flagged </source>
        <translation>Markiert </translation>
    </message>
    <message>
        <source>Normal Priority</source>
        <translation>Normale Priorität</translation>
    </message>
    <message>
        <source>Medium Priority</source>
        <translation>Mittlere Priorität</translation>
    </message>
    <message>
        <source>High Priority</source>
        <translation>Hohe Priorität</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <translation>Niedrige Priorität</translation>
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
        <source>Defaults</source>
        <translation>Vorgaben</translation>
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
        <source>Open Map</source>
        <translation>Karte öffnen</translation>
    </message>
    <message>
        <source>Select &lt;b&gt;&apos;Open Map&apos;&lt;/b&gt; to open the Map in your Web Browser.</source>
        <translation>Wählen Sie &lt;b&gt;„Karte öffnen“&lt;/b&gt;, um die Karte in Ihrem Webbrowser zu öffnen.</translation>
    </message>
    <message>
        <source>Shared Project</source>
        <translation>Geteiltes Projekt</translation>
    </message>
    <message>
        <source>Manage shared Projects</source>
        <translation>Geteilte Projekte verwalten</translation>
    </message>
    <message>
        <source>Internal Object</source>
        <translation>Internes Objekt</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ANHEFTEN</translation>
    </message>
</context>
<context>
    <name>AIContextPicker</name>
    <message>
        <source>Responsible</source>
        <translation>Verantwortlich</translation>
    </message>
    <message>
        <source>Accountable</source>
        <translation>Rechenschaftspflichtig</translation>
    </message>
    <message>
        <source>Consulted</source>
        <translation>Konsultiert</translation>
    </message>
    <message>
        <source>Informed</source>
        <translation>Informiert</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Gremium</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektleiter</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Teammitglied</translation>
    </message>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder erstellen …</translation>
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
    <name>AIGoogleImport</name>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>IMPORT AUS GOOGLE TASKS</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI: Verantwortlich&lt;/b&gt;&lt;br/&gt;Legt die Verantwortlichen dieser Aufgabe fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI: Rechenschaftspflichtig&lt;/b&gt;&lt;br/&gt;Legt die Rechenschaftspflichtigen dieser Aufgabe fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI: Konsultiert&lt;/b&gt;&lt;br/&gt;Legt fest, wer zu dieser Aufgabe konsultiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI: Informiert&lt;/b&gt;&lt;br/&gt;Legt fest, wer über diese Aufgabe informiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Kontext&lt;/b&gt;&lt;br/&gt;Einen oder mehrere Kontexte zuweisen (Personen, Orte, Ereignisse).</translation>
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
<context>
    <name>AIProjectPicker</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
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
        <source>Material that would cause &apos;undesirable effects&apos; if it were public.</source>
        <translation>Material, das öffentlich „unerwünschte Folgen“ hätte.</translation>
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
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation>Hinzufügen zu: </translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Task Title</source>
        <translation>Aufgabentitel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Review Date&lt;/b&gt;&lt;br/&gt;Set a reminder date and time to review this task.</source>
        <translation>&lt;b&gt;Überprüfungsdatum&lt;/b&gt;&lt;br/&gt;Legen Sie Datum und Uhrzeit fest, zu der Sie diese Aufgabe überprüfen möchten.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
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
        <translation>PROJEKTMITGLIEDER</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>EINLADEN &gt;</translation>
    </message>
    <message>
        <source>Problem logging in?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>EINLADEN</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Teammitglied</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektleiter</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>JETZT EINLADEN!</translation>
    </message>
    <message>
        <source>&lt; MEMBERS</source>
        <translation>&lt; MITGLIEDER</translation>
    </message>
    <message>
        <source>Problem registering?</source>
        <translation>Probleme bei der Registrierung?</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NICHT TEILBAR&lt;/b&gt;&lt;br/&gt;Diese Liste kann nicht&lt;br/&gt;mit anderen geteilt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Zanderwick SKARNEL2.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Listen lassen sich nur&lt;br/&gt;mit Zanderwick SKARNEL2 teilen.&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
</context>
<context>
    <name>AIShareOnCloudInfoRow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>AIShareOnCloudMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PL</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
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
        <translation>Hier beginnen …</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Fügen Sie Aufgaben zum gerade ausgewählten Projekt oder zum Eingang hinzu.</translation>
    </message>
</context>
<context>
    <name>AboutThisApp</name>
    <message>
        <source>Device Details</source>
        <translation>Gerätedetails</translation>
    </message>
    <message>
        <source>Work faster - use gestures to create or edit your tasks.</source>
        <translation>Schneller arbeiten – erstellen oder bearbeiten Sie Ihre Aufgaben mit Gesten.</translation>
    </message>
    <message>
        <source>Screen: </source>
        <translation>Bildschirm: </translation>
    </message>
    <message>
        <source>Density: </source>
        <translation>Dichte: </translation>
    </message>
    <message>
        <source>Orientation: </source>
        <translation>Ausrichtung: </translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>Available: </source>
        <translation>Verfügbar: </translation>
    </message>
    <message>
        <source>Scale Factor: </source>
        <translation>Skalierungsfaktor: </translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Freischalten</translation>
    </message>
    <message>
        <source>SKARNEL4 Activities</source>
        <translation>SKARNEL4-Aktivitäten</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Mit Arbeitsgruppe teilen</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4</source>
        <translation>Zanderwick SKARNEL4</translation>
    </message>
    <message>
        <source>Change UI Theme</source>
        <translation>Design ändern</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.</source>
        <translation>Zanderwick SKARNEL4 ist nicht erreichbar. Ihre Änderungen warten, bis es antwortet.</translation>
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
    <name>BackstagePanel</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>BackstageSectionFrame</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>CalendarGridView</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Kalenderintegration deaktiviert. Klicken, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation>Kalenderintegration deaktiviert. Tippen, um die Einstellungen zu ändern.</translation>
    </message>
</context>
<context>
    <name>CalendarPickerJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
</context>
<context>
    <name>CloudInviteCheck</name>
    <message>
        <source>Name too short.</source>
        <translation>Name zu kurz.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>E-Mail ungültig.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Einladung an sich selbst.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Bereits eingeladen.</translation>
    </message>
</context>
<context>
    <name>CloudMemberRow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CollectionCodes</name>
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
        <source>Green</source>
        <translation>Grün</translation>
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
        <translation>Abgeschlossen</translation>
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
        <translation>Nicht eingestuft</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Kontrolliert, nicht eingestuft</translation>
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
</context>
<context>
    <name>ColorSelectionItemView</name>
    <message>
        <source>Hue </source>
        <translation>Farbton </translation>
    </message>
</context>
<context>
    <name>ContextFieldRow</name>
    <message>
        <source>The change could not be stored.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Open Tasks: </source>
        <translation>Offene Aufgaben: </translation>
    </message>
    <message>
        <source>Completed Tasks: </source>
        <translation>Erledigte Aufgaben: </translation>
    </message>
    <message>
        <source>Deleted Tasks: </source>
        <translation>Gelöschte Aufgaben: </translation>
    </message>
</context>
<context>
    <name>DateCalendar</name>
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
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>DateTimePicker</name>
    <message>
        <source>Clear Date</source>
        <translation>Datum löschen</translation>
    </message>
    <message>
        <source>Set Date</source>
        <translation>Datum setzen</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Pasting…</source>
        <translation>Wird eingefügt…</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Link erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>HowItWorks</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Create Task</source>
        <translation>Aufgabe erstellen</translation>
    </message>
    <message>
        <source>End Edit</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Change Task Title</source>
        <translation>Aufgabentitel ändern</translation>
    </message>
    <message>
        <source>Reorder your Tasks</source>
        <translation>Aufgaben neu ordnen</translation>
    </message>
    <message>
        <source>Change Task Details</source>
        <translation>Aufgabendetails ändern</translation>
    </message>
    <message>
        <source>More at %1</source>
        <translation>Mehr auf %1</translation>
    </message>
    <message>
        <source>Instant sync with your Mac, PC, Android or iOS device and other cool features. Zanwick can do so much more for you. Find out at %1</source>
        <translation>Sofortige Synchronisierung mit Ihrem Mac, PC, Android- oder iOS-Gerät und weitere tolle Funktionen. Zanwick kann noch viel mehr für Sie tun. Mehr dazu auf %1</translation>
    </message>
    <message>
        <source>Zanwick works with mouse gestures. This makes it really fast. Tap &apos;Next&apos; to learn them.</source>
        <translation>Zanwick arbeitet mit Mausgesten. Das macht es richtig schnell. Tippen Sie auf „Weiter“, um sie kennenzulernen.</translation>
    </message>
    <message>
        <source>Double-click the background to create a new task.</source>
        <translation>Doppelklicken Sie auf den Hintergrund, um eine neue Aufgabe zu erstellen.</translation>
    </message>
    <message>
        <source>Finished entering task details? Press Enter, click the background or another task to end editing.</source>
        <translation>Fertig mit den Aufgabendetails? Drücken Sie die Eingabetaste oder klicken Sie auf den Hintergrund oder eine andere Aufgabe, um die Bearbeitung zu beenden.</translation>
    </message>
    <message>
        <source>Double-click a task to instantly start editing.</source>
        <translation>Doppelklicken Sie auf eine Aufgabe, um sie sofort zu bearbeiten.</translation>
    </message>
    <message>
        <source>Click and hold a task till the white frame appears. Then move up/down to reorder.</source>
        <translation>Klicken und halten Sie eine Aufgabe, bis der weiße Rahmen erscheint. Schieben Sie sie dann nach oben oder unten, um sie neu einzuordnen.</translation>
    </message>
    <message>
        <source>Single click a task to show the action bar to edit, mark as flagged/on fire, move to another project.</source>
        <translation>Klicken Sie einmal auf eine Aufgabe, um die Aktionsleiste zu zeigen: bearbeiten, markieren oder als brennend kennzeichnen, in ein anderes Projekt verschieben.</translation>
    </message>
    <message>
        <source>Zanwick works with gestures. This makes it really fast. Tap &apos;Next&apos; to learn them.</source>
        <translation>Zanwick arbeitet mit Gesten. Das macht es richtig schnell. Tippen Sie auf „Weiter“, um sie kennenzulernen.</translation>
    </message>
    <message>
        <source>Pinch or double-tap the background to create a new task.</source>
        <translation>Spreizen Sie die Finger oder tippen Sie doppelt auf den Hintergrund, um eine neue Aufgabe zu erstellen.</translation>
    </message>
    <message>
        <source>Finished entering task details? Squeeze to end editing.</source>
        <translation>Fertig mit den Aufgabendetails? Ziehen Sie die Finger zusammen, um die Bearbeitung zu beenden.</translation>
    </message>
    <message>
        <source>Double tap a task to instantly start editing.</source>
        <translation>Tippen Sie doppelt auf eine Aufgabe, um sie sofort zu bearbeiten.</translation>
    </message>
    <message>
        <source>Tap and hold a task till the white frame appears. Then move up/down to reorder.</source>
        <translation>Tippen und halten Sie eine Aufgabe, bis der weiße Rahmen erscheint. Schieben Sie sie dann nach oben oder unten, um sie neu einzuordnen.</translation>
    </message>
    <message>
        <source>Single tap a task to show the action bar to edit, mark as flagged/on fire, move to another project.</source>
        <translation>Tippen Sie einmal auf eine Aufgabe, um die Aktionsleiste zu zeigen: bearbeiten, markieren oder als brennend kennzeichnen, in ein anderes Projekt verschieben.</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>About this Device</source>
        <translation>Über dieses Gerät</translation>
    </message>
    <message>
        <source>Screen Density </source>
        <translation>Bildschirmdichte </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> für Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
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
    <name>MainSceneLogic</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>MainSceneWindow</name>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>MapExtButtonFilterBar</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>MapExtCalendarPickerJS</name>
    <message>
        <source>January</source>
        <translation type="vanished">Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">März</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">April</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">August</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">September</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">November</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Dezember</translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="vanished">So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="vanished">Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="vanished">Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation type="vanished">Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="vanished">Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="vanished">Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="vanished">Sa</translation>
    </message>
</context>
<context>
    <name>MapExtContainer</name>
    <message>
        <source>Task Details Inspector</source>
        <translation type="vanished">Aufgabendetails-Inspektor</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation type="vanished">Aufgabendetails</translation>
    </message>
    <message>
        <source>Project is read-only.</source>
        <translation type="vanished">Projekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation type="vanished">Kein Eintrag ausgewählt.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation type="vanished">Zum Ausblenden tippen.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation type="vanished">Zum Ausblenden klicken.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation type="vanished">Mehrere Einträge ausgewählt.</translation>
    </message>
    <message>
        <source>Project Settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Kontexteinstellungen</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Dashboard-Einstellungen</translation>
    </message>
    <message>
        <source>QUORVANE</source>
        <translation type="vanished">QUORVANE</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="vanished">Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Bearbeiten</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Automatisch sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Projekte sortieren</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Kontexte sortieren</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Fokus-Aktionen</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Projektaktionen</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Kontextaktionen</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Generic&lt;/b&gt;&lt;br/&gt;Use for context that are not people, locations or events.</source>
        <translation>&lt;b&gt;Allgemein&lt;/b&gt;&lt;br/&gt;Für Kontexte, die keine Personen, Orte oder Ereignisse sind.</translation>
    </message>
    <message>
        <source>&lt;b&gt;People&lt;/b&gt;&lt;br/&gt;Use for individuals, teams, organisations.</source>
        <translation>&lt;b&gt;Personen&lt;/b&gt;&lt;br/&gt;Für einzelne Personen, Teams und Organisationen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Location&lt;/b&gt;&lt;br/&gt;Use for specific locations (at home, at work) and unspecific locations (on the road).</source>
        <translation>&lt;b&gt;Ort&lt;/b&gt;&lt;br/&gt;Für bestimmte Orte (zu Hause, im Büro) und unbestimmte Orte (unterwegs).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Event&lt;/b&gt;&lt;br/&gt;Use for events (annual meeting, board meeting).</source>
        <translation>&lt;b&gt;Ereignis&lt;/b&gt;&lt;br/&gt;Für Ereignisse (Jahresversammlung, Vorstandssitzung).</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context Type&lt;/b&gt;&lt;br/&gt;Choose the appropriate type for this context.</source>
        <translation>&lt;b&gt;Kontextart&lt;/b&gt;&lt;br/&gt;Wählen Sie die passende Art für diesen Kontext.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this task.</source>
        <translation>&lt;b&gt;Farbmarkierung&lt;/b&gt;&lt;br/&gt;Eine Farbmarkierung für diese Aufgabe setzen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your context based on your assumption if the context is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Ampel&lt;/b&gt;&lt;br/&gt;Setzen Sie die Ampel Ihres Kontexts nach Ihrer Einschätzung: im Zeit- und Kostenrahmen (grün), ohne Gegenmaßnahmen bald in Schwierigkeiten (gelb) oder bereits in Schwierigkeiten (rot).</translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Show default panels</source>
        <translation>Standardbereiche anzeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Panels&lt;/b&gt;&lt;br/&gt;Choose the statistics and lists the Project Dashboard shows.</source>
        <translation>&lt;b&gt;Standardbereiche&lt;/b&gt;&lt;br/&gt;Wählen Sie die Statistiken und Listen, die das Projekt-Dashboard zeigt.</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>MapExtFirstRunOverlay</name>
    <message>
        <source>Show again from Help &gt; Assistant</source>
        <translation>Über Hilfe &gt; Assistent erneut anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Double Tap to edit</source>
        <translation>Zum Bearbeiten doppelt tippen</translation>
    </message>
    <message>
        <source>Double Click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>Double Tap a task to display and edit task details</source>
        <translation>Eine Aufgabe doppelt antippen, um ihre Details zu zeigen und zu bearbeiten</translation>
    </message>
    <message>
        <source>Double Click a task to display and edit task details</source>
        <translation>Eine Aufgabe doppelklicken, um ihre Details zu zeigen und zu bearbeiten</translation>
    </message>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Ziehen zum Umsortieren und für Unteraufgaben</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Antippen und halten, um zu ziehen. Auf einer anderen Aufgabe ablegen, um eine Unteraufgabe zu machen</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Eine Aufgabe auf einer anderen ablegen, um sie zur Unteraufgabe zu machen</translation>
    </message>
    <message>
        <source>Add notes and attach files</source>
        <translation>Notizen hinzufügen und Dateien anhängen</translation>
    </message>
    <message>
        <source>Add formatted notes to your tasks or attach files</source>
        <translation>Formatierte Notizen zu Aufgaben hinzufügen oder Dateien anhängen</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Assign GTD-style contexts to your tasks (related people, locations or events)</source>
        <translation>Aufgaben Kontexte im GTD-Stil zuweisen (Personen, Orte oder Ereignisse)</translation>
    </message>
    <message>
        <source>Right-Click for Context Menu</source>
        <translation>Rechtsklick für das Kontextmenü</translation>
    </message>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>STRG-Klick für das Kontextmenü</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Schneller Zugriff auf Aufgabenbefehle und Überprüfungstermine</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, Mindmap oder PSP</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Jedes Projekt als Liste, Mindmap oder Projektstrukturplan zeigen</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Projektvorlagen</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Mit einem leeren Projekt beginnen, fertige Vorlagen nutzen oder eigene Projekte als Vorlagen wiederverwenden</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Item deleted. </source>
        <translation>Eintrag gelöscht. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Zum Wiederherstellen klicken.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Zum Wiederherstellen tippen.</translation>
    </message>
    <message>
        <source>Review Date</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Wiederholung: </translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 Anhang</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> Anhänge</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Fortschrittsverlauf</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorProjectTitleInput</name>
    <message>
        <source>&lt;b&gt;Flag&lt;/b&gt;&lt;br/&gt;Mark this as important.</source>
        <translation>&lt;b&gt;Markierung&lt;/b&gt;&lt;br/&gt;Als wichtig kennzeichnen.</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>MapExtIntroTagFrame</name>
    <message>
        <source>CTRL-Click for Context Menu</source>
        <translation>STRG-Klick für das Kontextmenü</translation>
    </message>
    <message>
        <source>Quick access to task related actions and to set review dates</source>
        <translation>Schneller Zugriff auf Aufgabenaktionen und zum Festlegen von Überprüfungsterminen</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>von </translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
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
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Active&lt;/b&gt;&lt;br/&gt;Select for active projects.</source>
        <translation>&lt;b&gt;Aktiv&lt;/b&gt;&lt;br/&gt;Für aktive Projekte wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;On Hold&lt;/b&gt;&lt;br/&gt;Select if you put your project on temporary hold, but expect to continue soon.</source>
        <translation>&lt;b&gt;Angehalten&lt;/b&gt;&lt;br/&gt;Wählen, wenn das Projekt vorübergehend ruht, aber bald weitergeht.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancelled&lt;/b&gt;&lt;br/&gt;Select for projects you will not continue.</source>
        <translation>&lt;b&gt;Abgebrochen&lt;/b&gt;&lt;br/&gt;Für Projekte wählen, die nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Completed&lt;/b&gt;&lt;br/&gt;Select for completed projects.</source>
        <translation>&lt;b&gt;Abgeschlossen&lt;/b&gt;&lt;br/&gt;Für abgeschlossene Projekte wählen.</translation>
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
        <source>&lt;b&gt;Project&lt;/b&gt;&lt;br/&gt;Select for planning projects with start/end time.</source>
        <translation>&lt;b&gt;Projekt&lt;/b&gt;&lt;br/&gt;Für geplante Projekte mit Start- und Endzeit wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Folder&lt;/b&gt;&lt;br/&gt;Select for collecting information and tasks without defined start/end time.</source>
        <translation>&lt;b&gt;Ordner&lt;/b&gt;&lt;br/&gt;Zum Sammeln von Informationen und Aufgaben ohne feste Start- und Endzeit wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Meeting&lt;/b&gt;&lt;br/&gt;Select for meeting preparations, meeting minutes and follow-ups.</source>
        <translation>&lt;b&gt;Besprechung&lt;/b&gt;&lt;br/&gt;Für Vorbereitung, Protokoll und Nacharbeit von Besprechungen wählen.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hide&lt;/b&gt;&lt;br/&gt;Hide this project from the Project Dashboard.</source>
        <translation>&lt;b&gt;Ausblenden&lt;/b&gt;&lt;br/&gt;Dieses Projekt nicht im Projekt-Dashboard zeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Show&lt;/b&gt;&lt;br/&gt;Show this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Zeigen&lt;/b&gt;&lt;br/&gt;Dieses Projekt im Projekt-Dashboard zeigen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Activity&lt;/b&gt;&lt;br/&gt;Set the current activity status for this project.</source>
        <translation>&lt;b&gt;Aktivität&lt;/b&gt;&lt;br/&gt;Den aktuellen Status dieses Projekts festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;&lt;br/&gt;Choose Folder, Project or Meeting to enable/disable specific features for these types.</source>
        <translation>&lt;b&gt;Art&lt;/b&gt;&lt;br/&gt;Ordner, Projekt oder Besprechung wählen, um die Funktionen dieser Arten ein- oder auszuschalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Choose to show or hide this project on the Project Dashboard.</source>
        <translation>&lt;b&gt;Dashboard&lt;/b&gt;&lt;br/&gt;Wählen, ob dieses Projekt im Projekt-Dashboard erscheint.</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>&lt;b&gt;Color Marker&lt;/b&gt;&lt;br/&gt;Set a color marker for this project.</source>
        <translation>&lt;b&gt;Farbmarkierung&lt;/b&gt;&lt;br/&gt;Eine Farbmarkierung für dieses Projekt setzen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Traffic Lights&lt;/b&gt;&lt;br/&gt;Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).</source>
        <translation>&lt;b&gt;Ampel&lt;/b&gt;&lt;br/&gt;Die Ampel des Projekts nach Ihrer Einschätzung setzen: im Zeit- und Kostenrahmen (grün), ohne Gegenmaßnahmen bald in Schwierigkeiten (gelb) oder bereits in Schwierigkeiten (rot).</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Gremium:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Leitung:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Beteiligte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Participants - Owner, Board, Project Manager and Team Members: Owner&lt;/b&gt;&lt;br/&gt;Set the owner for this project.</source>
        <translation>&lt;b&gt;Beteiligte - Eigentümer, Gremium, Projektleitung und Teammitglieder: Eigentümer&lt;/b&gt;&lt;br/&gt;Legt den Eigentümer dieses Projekts fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Defaults&lt;/b&gt;&lt;br/&gt;Choose which default values are assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgaben&lt;/b&gt;&lt;br/&gt;Wählen Sie, welche Vorgabewerte neue Aufgaben erhalten.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Erben</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>&lt;b&gt;None&lt;/b&gt;&lt;br/&gt;New tasks are created without any pre-defined values.</source>
        <translation>&lt;b&gt;Keine&lt;/b&gt;&lt;br/&gt;Neue Aufgaben entstehen ohne vorgegebene Werte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Inherit&lt;/b&gt;&lt;br/&gt;New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task.</source>
        <translation>&lt;b&gt;Erben&lt;/b&gt;&lt;br/&gt;Neue Aufgaben erben Priorität, Personenzuordnung (RACI) und AID-Typ von der gerade ausgewählten Aufgabe.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Values&lt;/b&gt;&lt;br/&gt;Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.</source>
        <translation>&lt;b&gt;Werte&lt;/b&gt;&lt;br/&gt;Vorgaben für Priorität, Personenzuordnung (RACI) und AID-Typ neuer Aufgaben selbst festlegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Value - Priority&lt;/b&gt;&lt;br/&gt;Choose the default priority that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgabe - Priorität&lt;/b&gt;&lt;br/&gt;Wählen Sie die Priorität, die neue Aufgaben erhalten.</translation>
    </message>
    <message>
        <source>Priority</source>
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
        <source>&lt;b&gt;Default Value - AID&lt;/b&gt;&lt;br/&gt;Choose the default AID that is assigned to new tasks.</source>
        <translation>&lt;b&gt;Vorgabe - AID&lt;/b&gt;&lt;br/&gt;Wählen Sie den AID-Typ, den neue Aufgaben erhalten.</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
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
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - People - RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this project.</source>
        <translation>&lt;b&gt;Vorgaben - Personen - RACI: Verantwortlich&lt;/b&gt;&lt;br/&gt;Legt die Verantwortlichen dieses Projekts fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation>&lt;b&gt;Notiz&lt;/b&gt;&lt;br/&gt;Klicken, um die Notiz dieses Projekts im Editor zu öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this project.</source>
        <translation>&lt;b&gt;Notiz leeren&lt;/b&gt;&lt;br/&gt;Leert das Notizfeld dieses Projekts.</translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
</context>
<context>
    <name>MapExtSearchField</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Return to search</source>
        <translation>Eingabe: Suchen</translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
</context>
<context>
    <name>MapExtSideBarRight</name>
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
    <message>
        <source>Task Details Inspector</source>
        <translation>Aufgabendetails-Inspektor</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Shared with Others</source>
        <translation>Mit anderen geteilt</translation>
    </message>
    <message>
        <source>Project Manager Access</source>
        <translation>Zugriff als Projektleiter</translation>
    </message>
    <message>
        <source>Team Member Access</source>
        <translation>Zugriff als Teammitglied</translation>
    </message>
    <message>
        <source> (Read Only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>&lt;b&gt;My Day&lt;/b&gt;&lt;br/&gt;Show My Day View</source>
        <translation>&lt;b&gt;Mein Tag&lt;/b&gt;&lt;br/&gt;Ansicht „Mein Tag“ zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back&lt;/b&gt;&lt;br/&gt;Go back to the previously displayed project, review panel or context</source>
        <translation>&lt;b&gt;Zurück&lt;/b&gt;&lt;br/&gt;Zum zuvor angezeigten Projekt, Überblick oder Kontext zurückgehen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Next&lt;/b&gt;&lt;br/&gt;Go forward to the next project, review panel or context in your history</source>
        <translation>&lt;b&gt;Weiter&lt;/b&gt;&lt;br/&gt;Zum nächsten Projekt, Überblick oder Kontext im Verlauf gehen</translation>
    </message>
    <message>
        <source>&lt;b&gt;List View&lt;/b&gt;&lt;br/&gt;Show tasks as list</source>
        <translation>&lt;b&gt;Listenansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Liste zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mind Map View&lt;/b&gt;&lt;br/&gt;Show tasks as Mind Map</source>
        <translation>&lt;b&gt;Mindmap-Ansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Mindmap zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;WBS View&lt;/b&gt;&lt;br/&gt;Show tasks as Work Breakdown Structure (WBS)</source>
        <translation>&lt;b&gt;PSP-Ansicht&lt;/b&gt;&lt;br/&gt;Aufgaben als Projektstrukturplan (PSP) zeigen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Toggle Calendar&lt;/b&gt;&lt;br/&gt;Show/hide calendar preview sidebar</source>
        <translation>&lt;b&gt;Kalender ein/aus&lt;/b&gt;&lt;br/&gt;Kalendervorschau in der Seitenleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>DeckDeleteButton</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Löschen</translation>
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
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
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
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ÜBERPRÜFEN</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Review by Duration</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>Review Flagged</source>
        <translation>Markierte</translation>
    </message>
    <message>
        <source>Review Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Review by Priority</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Review Repeating</source>
        <translation>Wiederkehrende</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <source>Priority</source>
        <translation>Priorität</translation>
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
        <source>Rate </source>
        <translation>Bewerten: </translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Überprüfung</translation>
    </message>
    <message>
        <source>Joined Projects - change to Filter/Search?</source>
        <translation>Beigetretene Projekte – zu Filter/Suche wechseln?</translation>
    </message>
    <message>
        <source>By Date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>Urgent/Important Matrix</source>
        <translation>Dringend/Wichtig-Matrix</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>ARCHIVES takes no drops: it holds COMPLETED and TRASH.</source>
        <translation>ARCHIV nimmt nichts auf: Es enthält ERLEDIGT und PAPIERKORB.</translation>
    </message>
</context>
<context>
    <name>PagedPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PanelSwitchRow</name>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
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
        <source>L99: Universal</source>
        <translation>L99: Universell</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>ZANDERWICK</source>
        <translation>ZANDERWICK</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTORISIERT</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>AUTORISIEREN</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>AUTORISIERUNG AUFHEBEN</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
</context>
<context>
    <name>PickerButtonBar</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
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
        <translation>EINLADUNGEN</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Email not valid.</source>
        <translation>E-Mail ungültig.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Passwort ungültig.</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>LOGGED IN</source>
        <translation>ANGEMELDET</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>SIGN UP &gt;</source>
        <translation>REGISTRIEREN &gt;</translation>
    </message>
    <message>
        <source>MANAGE ACCOUNT</source>
        <translation>KONTO VERWALTEN</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Problem logging in?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Bestätigung ungültig.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Bedingungen nicht akzeptiert.</translation>
    </message>
    <message>
        <source>SIGN UP</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Please confirm that you have read and accept Zanderwick&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Bitte bestätigen Sie, dass Sie die &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; von Zanderwick gelesen haben und akzeptieren</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>&lt; LOG IN</source>
        <translation>&lt; ANMELDEN</translation>
    </message>
    <message>
        <source>Problem registering?</source>
        <translation>Probleme bei der Registrierung?</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>AUFGABE PER MAIL</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Jede E-Mail an Ihre persönliche Aufgabe-per-Mail-Adresse wird automatisch zu einer neuen Aufgabe in Ihrem Eingang.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>Mail erstellen</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>ADRESSE ABRUFEN</translation>
    </message>
    <message>
        <source>&lt; BACK</source>
        <translation>&lt; ZURÜCK</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 cannot be reached. Your changes wait until it answers.</source>
        <translation>Zanderwick SKARNEL4 ist nicht erreichbar. Ihre Änderungen warten, bis es antwortet.</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation type="vanished">Name zu kurz.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation type="vanished">E-Mail ungültig.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation type="vanished">Einladung an sich selbst.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation type="vanished">Bereits eingeladen.</translation>
    </message>
    <message>
        <source>ZANDERWICK SKARNEL4</source>
        <translation>ZANDERWICK SKARNEL4</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>PROJEKTMITGLIEDER</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>EINLADEN &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>EINLADEN</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Teammitglied</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektleiter</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>JETZT EINLADEN!</translation>
    </message>
    <message>
        <source>&lt; MEMBERS</source>
        <translation>&lt; MITGLIEDER</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;This list cannot be shared&lt;br/&gt;with other users.</source>
        <translation>&lt;b&gt;NICHT TEILBAR&lt;/b&gt;&lt;br/&gt;Diese Liste kann nicht&lt;br/&gt;mit anderen geteilt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;You can only share lists&lt;br/&gt;with Zanderwick SKARNEL4.&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Listen lassen sich nur&lt;br/&gt;mit Zanderwick SKARNEL4 teilen.&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
</context>
<context>
    <name>PickerContext</name>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder erstellen …</translation>
    </message>
    <message>
        <source>No context available</source>
        <translation>Kein Kontext vorhanden</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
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
</context>
<context>
    <name>PickerProject</name>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder erstellen …</translation>
    </message>
    <message>
        <source>No project available</source>
        <translation>Kein Projekt verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Sunday</source>
        <translation type="vanished">Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="vanished">Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="vanished">Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="vanished">Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="vanished">Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="vanished">Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="vanished">Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation type="vanished">Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">März</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">April</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">August</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">September</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">November</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Dezember</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">Tag</translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="vanished">1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="vanished">2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="vanished">3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="vanished">4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="vanished">5.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="vanished">Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="vanished">Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="vanished">Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="vanished">Jahre</translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="vanished">Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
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
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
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
</context>
<context>
    <name>PickerUIStyle</name>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Vintage-Stahlblau</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Dark Wood</source>
        <translation>Dunkles Holz</translation>
    </message>
    <message>
        <source>Dark Chocolate</source>
        <translation>Zartbitter</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>London</source>
        <translation>London</translation>
    </message>
    <message>
        <source>Paisley</source>
        <translation>Paisley</translation>
    </message>
    <message>
        <source>Rock 1</source>
        <translation>Fels 1</translation>
    </message>
    <message>
        <source>Rock 2</source>
        <translation>Fels 2</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Blur 1</source>
        <translation>Unschärfe 1</translation>
    </message>
    <message>
        <source>Blur 2</source>
        <translation>Unschärfe 2</translation>
    </message>
    <message>
        <source>Blur 3</source>
        <translation>Unschärfe 3</translation>
    </message>
    <message>
        <source>Blur 4</source>
        <translation>Unschärfe 4</translation>
    </message>
    <message>
        <source>Blur 5</source>
        <translation>Unschärfe 5</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Kirschbäume</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Schreibtisch 1</translation>
    </message>
    <message>
        <source>Desk 2</source>
        <translation>Schreibtisch 2</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Gold 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Gold 2</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Regentropfen 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Regentropfen 2</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Meer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Meer 2</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
</context>
<context>
    <name>PickerValueList</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>Project Templates</name>
    <message>
        <source>Included</source>
        <translation>Mitgeliefert</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
</context>
<context>
    <name>ProjectSelectionView</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsDefaultsContext</name>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>&lt;b&gt;Default Values - Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Vorgaben - Kontext&lt;/b&gt;&lt;br/&gt;Einen oder mehrere Kontexte zuweisen (Personen, Orte, Ereignisse).</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsNote</name>
    <message>
        <source>Note</source>
        <translation type="vanished">Notiz</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;&lt;br/&gt;Click to open the Note Editor for this project.</source>
        <translation type="vanished">&lt;b&gt;Notiz&lt;/b&gt;&lt;br/&gt;Klicken, um die Notiz dieses Projekts im Editor zu öffnen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Comment&lt;/b&gt;&lt;br/&gt;Clears the comment field for this project.</source>
        <translation type="vanished">&lt;b&gt;Notiz leeren&lt;/b&gt;&lt;br/&gt;Leert das Notizfeld dieses Projekts.</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsTimeline</name>
    <message>
        <source>Review: </source>
        <translation>Überprüfung: </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Timeline - Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Zeitplan - Beginn&lt;/b&gt;&lt;br/&gt;Legt das Beginndatum dieses Projekts fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start Date&lt;/b&gt;&lt;br/&gt;Set the start date for this project.</source>
        <translation>&lt;b&gt;Beginn&lt;/b&gt;&lt;br/&gt;Legt das Beginndatum dieses Projekts fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;End Date&lt;/b&gt;&lt;br/&gt;Set the planned end date for this project.</source>
        <translation>&lt;b&gt;Ende&lt;/b&gt;&lt;br/&gt;Legt das geplante Enddatum dieses Projekts fest.</translation>
    </message>
</context>
<context>
    <name>RepeatChoices</name>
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
        <source>Day</source>
        <translation>Tag</translation>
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
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
</context>
<context>
    <name>RepeatRulePicker</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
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
        <translation>Von Zanderwick</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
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
        <translation>Drucken und Exportieren</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>An Drucker</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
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
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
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
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnell hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Aktive aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Aus Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Online-Vorlagen</translation>
    </message>
    <message>
        <source>https://www.zanderwick.example/templates.php</source>
        <translation>https://www.zanderwick.example/de/templates.php</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Helicopter Perspective</source>
        <translation>Helikopter-Perspektive</translation>
    </message>
    <message>
        <source>Task Perspective</source>
        <translation>Aufgaben-Perspektive</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Projektstrukturplan</translation>
    </message>
    <message>
        <source>Compact Style</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded Style</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>Calendar Sidebar</source>
        <translation>Kalender-Seitenleiste</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Online-Handbuch</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Bewertung löschen</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Sortierung löschen (Projekt)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Sortierung löschen (alle)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierung</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Einzug verkleinern</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einzug vergrößern</translation>
    </message>
</context>
<context>
    <name>SettingsNoteSection</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>Zähler am App-Symbol</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegrationCalSidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation>OS-X-Kalender</translation>
    </message>
    <message>
        <source>Outlook Calendar</source>
        <translation>Outlook-Kalender</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>iOS-Kalender</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Android-Kalender</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Kalendervorschau</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Preview Period</source>
        <translation>Vorschauzeitraum</translation>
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
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Bei Auswahl ausblenden</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Schriftgröße der Bibliothek</translation>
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
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message>
        <source>The port must be a number from 1 to 65535.</source>
        <translation>Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Keine Anmeldung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Proxy-Benutzer</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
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
        <translation>Proxy-Server</translation>
    </message>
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
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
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
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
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
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Universalpasswort</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Erstellen...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation>Letzte Sicherung: </translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Standard-Editor</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>In der Liste</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Aufgabeninspektor</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Bei Abwahl ausblenden</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Bei Aufgabenauswahl zeigen</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Manuell zeigen</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Automatisch zeigen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>UI Style</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Notizvorschau</translation>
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
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Auf kleinem Bildschirm ausblenden</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIStyle</name>
    <message>
        <source>UI Style</source>
        <translation>Darstellung</translation>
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
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Display Theme</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Ribbon UI</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>App-Symbol</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Optionen der Kalendervorschau</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Verhalten der Kalenderleiste</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Darstellungsoptionen</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Verhalten der Bibliotheksleiste</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Manuelle Proxy-Konfiguration</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Current password does not match.</source>
        <translation>Das aktuelle Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>Die Passwortbestätigung stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Password could not be saved.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Passwort aktualisiert.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Display Options</source>
        <translation>Anzeigeoptionen für Aufgaben</translation>
    </message>
    <message>
        <source>Task Edit Options</source>
        <translation>Bearbeitungsoptionen für Aufgaben</translation>
    </message>
    <message>
        <source>Task Inspector UI Style</source>
        <translation>Darstellung des Aufgabeninspektors</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Verhalten des Aufgabeninspektors</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Choose Background Color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>Zanderwick SKARNEL4 Login</source>
        <translation>Zanderwick SKARNEL4 Anmeldung</translation>
    </message>
    <message>
        <source>How it works</source>
        <translation>So funktioniert es</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ShellDialogFrame</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ShellDialogLayer</name>
    <message>
        <source>Move to Project</source>
        <translation>In Projekt verschieben</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Choose Project Color</source>
        <translation>Projektfarbe wählen</translation>
    </message>
    <message>
        <source>Task Note</source>
        <translation>Aufgabennotiz</translation>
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
        <translation type="vanished">Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>StartupFrame</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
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
        <translation>Vorlage auswählen</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Keine benutzerdefinierten Vorlagen verfügbar.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Keine Online-Vorlagen verfügbar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>TemplateBrowserTabButton</name>
    <message>
        <source>Select Template</source>
        <translation>Vorlage auswählen</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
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
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Listentyp</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Aufgabenliste</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Notizlänge</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lang</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Kurz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Jetzt drucken</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>XAHTMLEditorView</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Bullet</source>
        <translation>&amp;Aufzählung</translation>
    </message>
    <message>
        <source>&amp;Numbered</source>
        <translation>&amp;Nummeriert</translation>
    </message>
    <message>
        <source>&amp;Indent</source>
        <translation>&amp;Einrücken</translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation>A&amp;usrücken</translation>
    </message>
    <message>
        <source>Insert Date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <source>Insert Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>ZUR PLANUNG &gt;</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>WIRD GELADEN</translation>
    </message>
</context>
<context>
    <name>XAMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Guten Abend!</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Guten Tag!</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Guten Morgen!</translation>
    </message>
</context>
<context>
    <name>XAMyDayQuickAddPanel</name>
    <message>
        <source>Tap to add task</source>
        <translation>Tippen, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Klicken, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>XAMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>ÜBERFÄLLIG</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Keine Aufgaben</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker1</name>
    <message>
        <source>Enabled:</source>
        <translation type="vanished">Aktiviert:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">AUS</translation>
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
        <source>+1 Week</source>
        <translation>+1 Woche</translation>
    </message>
    <message>
        <source>+1 Month</source>
        <translation>+1 Monat</translation>
    </message>
</context>
<context>
    <name>XAQMLDatePicker2</name>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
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
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>XAQMLDurationPicker</name>
    <message>
        <source>Enabled:</source>
        <translation type="vanished">Aktiviert:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="vanished">EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="vanished">AUS</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderSettingsPicker</name>
    <message>
        <source>Default Item Priority</source>
        <translation>Standardpriorität der Einträge</translation>
    </message>
    <message>
        <source>Default Item Type</source>
        <translation>Standardtyp der Einträge</translation>
    </message>
    <message>
        <source>Default Item Security Level</source>
        <translation>Standardsicherheitsstufe der Einträge</translation>
    </message>
</context>
<context>
    <name>XAQMLFolderTypeAndStatusPicker</name>
    <message>
        <source>Flagged:</source>
        <translation>Markiert:</translation>
    </message>
    <message>
        <source>Traffic Light</source>
        <translation>Ampel</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>XAQMLRepeatDatePicker</name>
    <message>
        <source>Sunday</source>
        <translation type="vanished">Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="vanished">Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="vanished">Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="vanished">Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="vanished">Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="vanished">Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="vanished">Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation type="vanished">Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation type="vanished">Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation type="vanished">März</translation>
    </message>
    <message>
        <source>April</source>
        <translation type="vanished">April</translation>
    </message>
    <message>
        <source>May</source>
        <translation type="vanished">Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation type="vanished">Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation type="vanished">Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation type="vanished">August</translation>
    </message>
    <message>
        <source>September</source>
        <translation type="vanished">September</translation>
    </message>
    <message>
        <source>October</source>
        <translation type="vanished">Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation type="vanished">November</translation>
    </message>
    <message>
        <source>December</source>
        <translation type="vanished">Dezember</translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="vanished">Tag</translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="vanished">1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="vanished">2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="vanished">3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="vanished">4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="vanished">5.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="vanished">Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="vanished">Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="vanished">Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="vanished">Jahre</translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="vanished">Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>XARatingInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Im AppStore bewerten</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Bewertung senden</translation>
    </message>
</context>
<context>
    <name>XARatingInputDialogInplace</name>
    <message>
        <source>Rate on AppStore</source>
        <translation>Im AppStore bewerten</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Bewertung senden</translation>
    </message>
</context>
<context>
    <name>XATextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>XATextInputDialogInplace</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>XAWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>google_oauth</name>
    <message>
        <source>Google did not answer in time. Please try again.</source>
        <translation>Google hat nicht rechtzeitig geantwortet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Google&apos;s answer to the sign-in could not be read.</source>
        <translation>Die Antwort von Google auf die Anmeldung konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Google&apos;s sign-in service could not be reached.</source>
        <translation>Der Anmeldedienst von Google ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Google did not accept the sign-in (%1).</source>
        <translation>Google hat die Anmeldung nicht angenommen (%1).</translation>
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
        <translation>Über Zanwick</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Wird geladen...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Wird geladen...</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Abbrechen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Wird geladen...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="vanished">Notizen</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation type="vanished">Wird geladen...</translation>
    </message>
</context>
</TS>
