<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>rbt95</name>
    <message>
        <source>Runbolt Help</source>
        <translation>Runbolt-Hilfe</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Contents&quot; id=&quot;Contents&quot;&gt;Contents&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Contents&quot; id=&quot;Contents&quot;&gt;Inhalt&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Runbolt keeps named &lt;b&gt;groups&lt;/b&gt; of programs. A group is a name and an ordered list of full paths to program files, for example all the games you play, or the tools you start for one job. Runbolt shows the groups, shows the programs of the group you click, and lets you create, rename and delete groups. It never starts the programs itself: the stored groups are what it makes.</source>
        <translation>Runbolt verwaltet benannte &lt;b&gt;Gruppen&lt;/b&gt; von Programmen. Eine Gruppe ist ein Name und eine geordnete Liste vollständiger Pfade zu Programmdateien, zum Beispiel aller Spiele, die Sie spielen, oder der Werkzeuge, die Sie für eine Arbeit starten. Runbolt zeigt die Gruppen, zeigt die Programme der Gruppe, die Sie anklicken, und lässt Sie Gruppen anlegen, umbenennen und löschen. Die Programme startet es nie selbst: Die gespeicherten Gruppen sind sein Ergebnis.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Groups&quot;&gt;The Groups window&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Groups&quot;&gt;Das Fenster Gruppen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#CreateGroup&quot;&gt;The Create Group window&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#CreateGroup&quot;&gt;Das Fenster Gruppe anlegen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#DeleteRename&quot;&gt;Gruppen löschen und umbenennen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Order&quot;&gt;The Order form&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Order&quot;&gt;Das Bestellformular&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#About&quot;&gt;The About box&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#About&quot;&gt;Das Info-Fenster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Messages&quot;&gt;Message boxes&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Messages&quot;&gt;Meldungsfenster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Storage&quot;&gt;Where your groups are kept&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Storage&quot;&gt;Wo Ihre Gruppen aufbewahrt werden&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Backup&quot;&gt;Backups and moving groups: runbolt-groups&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Backup&quot;&gt;Sicherungen und Umzug von Gruppen: runbolt-groups&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Keys&quot;&gt;Keys&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Keys&quot;&gt;Tasten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;</translation>
    </message>
    <message>
        <source>In this help, &lt;i&gt;NAME&lt;/i&gt; in a message stands for the name of a group and &lt;i&gt;FILE&lt;/i&gt; for the name of a file; Runbolt puts the real ones there.</source>
        <translation>In dieser Hilfe steht &lt;i&gt;NAME&lt;/i&gt; in einer Meldung für den Namen einer Gruppe und &lt;i&gt;FILE&lt;/i&gt; für den Namen einer Datei; Runbolt setzt dort die wirklichen ein.</translation>
    </message>
    <message>
        <source>Runbolt's windows, their messages and this help speak German or French when that is the language of your desktop, and English otherwise&lt;!--linux--&gt; (the first language named by &lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;, &lt;code&gt;LC_MESSAGES&lt;/code&gt; or &lt;code&gt;LANG&lt;/code&gt; that Runbolt speaks)&lt;!--/linux--&gt;&lt;!--windows--&gt; (the display language chosen in Windows' settings)&lt;!--/windows--&gt;. &lt;code&gt;runbolt-groups&lt;/code&gt; speaks English in every language, since scripts read what it prints&lt;!--linux--&gt;, and so do the manual pages&lt;!--/linux--&gt;. The store's messages, which tell why it cannot be opened, read or written (see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;), are in the windows' language too; only a reason in the system's own words that Runbolt does not know is shown as the system gives it&lt;!--windows--&gt;, in Windows' display language&lt;!--/windows--&gt;.</source>
        <translation>Die Fenster von Runbolt, ihre Meldungen und diese Hilfe sprechen Deutsch oder Französisch, wenn das die Sprache Ihres Desktops ist, und sonst Englisch&lt;!--linux--&gt; (die erste Sprache, die Runbolt spricht, unter denen, die &lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;, &lt;code&gt;LC_MESSAGES&lt;/code&gt; oder &lt;code&gt;LANG&lt;/code&gt; nennen)&lt;!--/linux--&gt;&lt;!--windows--&gt; (die in den Windows-Einstellungen gewählte Anzeigesprache)&lt;!--/windows--&gt;. &lt;code&gt;runbolt-groups&lt;/code&gt; spricht in jeder Sprache Englisch, da Skripte lesen, was es ausgibt&lt;!--linux--&gt;, und ebenso die Handbuchseiten&lt;!--/linux--&gt;. Die Meldungen des Speichers, die sagen, warum er nicht geöffnet, gelesen oder beschrieben werden kann (siehe &lt;a href=&quot;#StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt;), sprechen ebenfalls die Sprache der Fenster; nur ein Grund in den eigenen Worten des Systems, den Runbolt nicht kennt, erscheint so, wie das System ihn nennt&lt;!--windows--&gt;, in der Anzeigesprache von Windows&lt;!--/windows--&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Groups&quot; id=&quot;Groups&quot;&gt;The Groups window&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Groups&quot; id=&quot;Groups&quot;&gt;Das Fenster Gruppen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Groups window, titled &lt;i&gt;RBT............Groups&lt;/i&gt;, is Runbolt's main window. It opens with the keyboard on &lt;b&gt;Add Group&lt;/b&gt;. Closing it, by &lt;b&gt;Close&lt;/b&gt; or by the window's close box, ends the program.</source>
        <translation>Das Fenster Gruppen mit dem Titel &lt;i&gt;RBT............Gruppen&lt;/i&gt; ist das Hauptfenster von Runbolt. Es öffnet sich mit der Tastatur auf &lt;b&gt;Neue Gruppe&lt;/b&gt;. Wird es geschlossen, mit &lt;b&gt;Schließen&lt;/b&gt; oder dem Schließfeld des Fensters, endet das Programm.</translation>
    </message>
    <message>
        <source>The list on the left, &lt;b&gt;Groups&lt;/b&gt;, holds every stored group, in alphabetical order by the rules of your language, without regard to upper and lower case (so &lt;i&gt;Émile&lt;/i&gt; comes before &lt;i&gt;Zed&lt;/i&gt;). Nothing in it is selected when it is loaded.</source>
        <translation>Die Liste links, &lt;b&gt;Gruppen&lt;/b&gt;, enthält jede gespeicherte Gruppe, alphabetisch nach den Regeln Ihrer Sprache geordnet, ohne Rücksicht auf Groß- und Kleinschreibung (so kommt &lt;i&gt;Émile&lt;/i&gt; vor &lt;i&gt;Zed&lt;/i&gt;). Beim Laden ist darin nichts ausgewählt.</translation>
    </message>
    <message>
        <source>Click a group, or move to it with the arrow keys, and the list on the right, &lt;b&gt;Applications in Group&lt;/b&gt;, shows the file name of each program in it, in the order they were saved (&lt;!--windows--&gt;&lt;i&gt;doom.exe&lt;/i&gt; for &lt;code&gt;c:\games\doom.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;i&gt;vim&lt;/i&gt; for &lt;code&gt;/&amp;#8288;usr/bin/vim&lt;/code&gt;&lt;!--/linux--&gt;). A line reading &lt;i&gt;Error&lt;/i&gt; means that the group has lost that entry. The list keeps what it shows until you click another group, delete or rename one.</source>
        <translation>Klicken Sie eine Gruppe an oder gehen Sie mit den Pfeiltasten zu ihr, und die Liste rechts, &lt;b&gt;Programme der Gruppe&lt;/b&gt;, zeigt den Dateinamen jedes ihrer Programme, in der Reihenfolge, in der sie gespeichert wurden (&lt;!--windows--&gt;&lt;i&gt;doom.exe&lt;/i&gt; für &lt;code&gt;c:\games\doom.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;i&gt;vim&lt;/i&gt; für &lt;code&gt;/&amp;#8288;usr/bin/vim&lt;/code&gt;&lt;!--/linux--&gt;). Eine Zeile &lt;i&gt;Fehler&lt;/i&gt; bedeutet, dass der Gruppe dieser Eintrag verloren gegangen ist. Die Liste behält, was sie zeigt, bis Sie eine andere Gruppe anklicken oder eine löschen oder umbenennen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add Group&lt;/b&gt; (Alt+A) opens the &lt;a href=&quot;#CreateGroup&quot;&gt;Create Group window&lt;/a&gt;.</source>
        <translation>&lt;b&gt;Neue Gruppe&lt;/b&gt; (Alt+N) öffnet das &lt;a href=&quot;#CreateGroup&quot;&gt;Fenster Gruppe anlegen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete Group&lt;/b&gt; (Alt+D) and &lt;b&gt;Rename Group&lt;/b&gt; (Alt+R) change the group selected in the list; see &lt;a href=&quot;#DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;.</source>
        <translation>&lt;b&gt;Löschen&lt;/b&gt; (Alt+L) und &lt;b&gt;Umbenennen&lt;/b&gt; (Alt+U) ändern die in der Liste ausgewählte Gruppe; siehe &lt;a href=&quot;#DeleteRename&quot;&gt;Gruppen löschen und umbenennen&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To change the programs of a group, double-click it, or select it and press Ctrl+E, or choose &lt;b&gt;Edit Group…&lt;/b&gt; from the list's menu (a right-click on the list, or the Menu key): the group opens in the Create Group window; see &lt;a href=&quot;#EditGroup&quot;&gt;Editing a group&lt;/a&gt;. The same menu offers &lt;b&gt;Rename Group…&lt;/b&gt; and &lt;b&gt;Delete Group…&lt;/b&gt;, which do what the buttons do.</source>
        <translation>Um die Programme einer Gruppe zu ändern, doppelklicken Sie sie, oder wählen Sie sie aus und drücken Sie Strg+E, oder wählen Sie &lt;b&gt;Bearbeiten…&lt;/b&gt; aus dem Menü der Liste (ein Rechtsklick auf die Liste oder die Menütaste): Die Gruppe öffnet sich im Fenster Gruppe anlegen; siehe &lt;a href=&quot;#EditGroup&quot;&gt;Eine Gruppe bearbeiten&lt;/a&gt;. Dasselbe Menü bietet &lt;b&gt;Umbenennen…&lt;/b&gt; und &lt;b&gt;Löschen…&lt;/b&gt;, die tun, was die Schaltflächen tun.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; (Alt+C) ends Runbolt.</source>
        <translation>&lt;b&gt;Schließen&lt;/b&gt; (Alt+S) beendet Runbolt.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Help&lt;/b&gt; menu opens this help at its contents or at the &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt; topic, and shows the About box. The &lt;b&gt;Order&lt;/b&gt; menu opens the &lt;a href=&quot;#Order&quot;&gt;Order form&lt;/a&gt;.</source>
        <translation>Das Menü &lt;b&gt;Hilfe&lt;/b&gt; öffnet diese Hilfe bei ihrem Inhalt oder beim Thema &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt; und zeigt das Info-Fenster. Das Menü &lt;b&gt;Bestellen&lt;/b&gt; öffnet das &lt;a href=&quot;#Order&quot;&gt;Bestellformular&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Rest the mouse pointer for two seconds on &lt;b&gt;Add Group&lt;/b&gt;, &lt;b&gt;Delete Group&lt;/b&gt;, &lt;b&gt;Rename Group&lt;/b&gt; or the group list to see a short hint about it; &lt;b&gt;Close&lt;/b&gt; has none. Resting it on a line of &lt;b&gt;Applications in Group&lt;/b&gt; shows that program's full path instead. A screen reader reads the list's hint as its description.</source>
        <translation>Lassen Sie den Mauszeiger zwei Sekunden auf &lt;b&gt;Neue Gruppe&lt;/b&gt;, &lt;b&gt;Löschen&lt;/b&gt;, &lt;b&gt;Umbenennen&lt;/b&gt; oder der Gruppenliste ruhen, um einen kurzen Hinweis dazu zu sehen; &lt;b&gt;Schließen&lt;/b&gt; hat keinen. Ruht er auf einer Zeile von &lt;b&gt;Programme der Gruppe&lt;/b&gt;, zeigt er stattdessen den vollständigen Pfad dieses Programms. Ein Bildschirmleser liest den Hinweis der Liste als ihre Beschreibung vor.</translation>
    </message>
    <message>
        <source>The list is read again from the store every time you come back to the Groups window from another Runbolt window, and after every save, delete and rename, so a group saved by another copy of Runbolt, or by &lt;code&gt;runbolt-groups&lt;/code&gt;, appears there too.</source>
        <translation>Die Liste wird jedes Mal neu aus dem Speicher gelesen, wenn Sie aus einem anderen Runbolt-Fenster zum Fenster Gruppen zurückkehren, und nach jedem Speichern, Löschen und Umbenennen, sodass auch eine Gruppe erscheint, die ein anderes Runbolt oder &lt;code&gt;runbolt-groups&lt;/code&gt; gespeichert hat.</translation>
    </message>
    <message>
        <source>Messages of the Groups window</source>
        <translation>Meldungen des Fensters Gruppen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>What it means and what to do</source>
        <translation>Was sie bedeutet und was zu tun ist</translation>
    </message>
    <message>
        <source>&lt;i&gt;There are no groups to show !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Es sind keine Gruppen vorhanden!&lt;/i&gt;</translation>
    </message>
    <message>
        <source>No group is stored yet (it is said each time the window is shown over an empty store). Press &lt;b&gt;Add Group&lt;/b&gt; to make one.</source>
        <translation>Es ist noch keine Gruppe gespeichert (das wird jedes Mal gesagt, wenn das Fenster über einem leeren Speicher gezeigt wird). Drücken Sie &lt;b&gt;Neue Gruppe&lt;/b&gt;, um eine anzulegen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;'TEXT' is not a valid integer value.&lt;/i&gt;</source>
        <translation>&lt;i&gt;'TEXT' ist keine gültige ganze Zahl.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group's count &lt;code&gt;Nos&lt;/code&gt; is not a whole number, or is missing (then &lt;i&gt;TEXT&lt;/i&gt; is &lt;i&gt;Error&lt;/i&gt;). The list of applications stays empty. The group was changed by hand or by another program: delete it and create it again, or correct &lt;code&gt;Nos&lt;/code&gt; with &lt;code&gt;runbolt-groups&lt;/code&gt; (export, edit, import with &lt;code&gt;--&amp;#8288;replace&lt;/code&gt;)&lt;!--windows--&gt; or with Registry Editor (&lt;code&gt;regedit&lt;/code&gt;)&lt;!--/windows--&gt;. A count far longer than any number is quoted by its first 40 characters and its length in characters: &lt;i&gt;'1111…' (4000000 characters) is not a valid integer value.&lt;/i&gt;</source>
        <translation>Die Anzahl &lt;code&gt;Nos&lt;/code&gt; der Gruppe ist keine ganze Zahl oder fehlt (dann ist &lt;i&gt;TEXT&lt;/i&gt; &lt;i&gt;Error&lt;/i&gt;). Die Liste der Programme bleibt leer. Die Gruppe wurde von Hand oder von einem anderen Programm geändert: Löschen Sie sie und legen Sie sie neu an, oder berichtigen Sie &lt;code&gt;Nos&lt;/code&gt; mit &lt;code&gt;runbolt-groups&lt;/code&gt; (exportieren, bearbeiten, mit &lt;code&gt;--&amp;#8288;replace&lt;/code&gt; importieren)&lt;!--windows--&gt; oder mit dem Registrierungs-Editor (&lt;code&gt;regedit&lt;/code&gt;)&lt;!--/windows--&gt;. Eine Anzahl, die weit länger ist als jede Zahl, wird mit ihren ersten 40 Zeichen und ihrer Länge in Zeichen zitiert: &lt;i&gt;'1111…' (4000000 Zeichen) ist keine gültige ganze Zahl.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME says it holds N entries; the list stops after the first 100000, and only M of them were found.&lt;/i&gt; (or &lt;i&gt;…, and only 1 of them was found.&lt;/i&gt;, or just &lt;i&gt;… stops after the first 100000.&lt;/i&gt;)</source>
        <translation>&lt;i&gt;Die Gruppe NAME gibt an, N Einträge zu enthalten; die Liste endet nach den ersten 100000, und nur M davon wurden gefunden.&lt;/i&gt; (oder &lt;i&gt;…, und nur 1 davon wurde gefunden.&lt;/i&gt;, oder nur &lt;i&gt;… endet nach den ersten 100000.&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is far larger than any group a person makes (another program wrote it): every line up to the 100,000th is shown, &lt;i&gt;Error&lt;/i&gt; for each entry that is missing, and the rest is not read. A count the group does not fill but that stays below 100,000 simply shows &lt;i&gt;Error&lt;/i&gt; lines. Delete the group and create it again, or correct its count as above.</source>
        <translation>Die Anzahl &lt;code&gt;Nos&lt;/code&gt; ist weit größer als jede Gruppe, die ein Mensch anlegt (ein anderes Programm hat sie geschrieben): Jede Zeile bis zur 100.000. wird gezeigt, &lt;i&gt;Fehler&lt;/i&gt; für jeden fehlenden Eintrag, und der Rest wird nicht gelesen. Eine Anzahl, die die Gruppe nicht füllt, die aber unter 100.000 bleibt, zeigt einfach Zeilen &lt;i&gt;Fehler&lt;/i&gt;. Löschen Sie die Gruppe und legen Sie sie neu an, oder berichtigen Sie ihre Anzahl wie oben.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME cannot be read: its name, written by another program, holds a NUL character or is longer than 255 characters, which the store cannot use&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME kann nicht gelesen werden: Ihr Name, von einem anderen Programm geschrieben, enthält ein NUL-Zeichen oder ist länger als 255 Zeichen, und das kann der Speicher nicht verwenden&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Runbolt never writes such a name; the group was made by another program. It can be neither shown, renamed nor deleted here: rename or delete it with the program that made it.</source>
        <translation>Runbolt schreibt nie einen solchen Namen; die Gruppe wurde von einem anderen Programm angelegt. Sie kann hier weder gezeigt noch umbenannt noch gelöscht werden: Benennen Sie sie mit dem Programm um, das sie angelegt hat, oder löschen Sie sie damit.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME gibt es nicht mehr: Ein anderes Runbolt oder runbolt-groups hat sie gelöscht oder umbenannt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group was deleted or renamed after the list was read. The list shows it until it is read again.</source>
        <translation>Die Gruppe wurde gelöscht oder umbenannt, nachdem die Liste gelesen wurde. Die Liste zeigt sie, bis sie neu gelesen wird.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Invalid data type for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ungültiger Datentyp für 'ENTRY'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>An entry of the group is not text (a number or binary data written by another program). Correct or delete the group.</source>
        <translation>Ein Eintrag der Gruppe ist kein Text (eine Zahl oder binäre Daten, von einem anderen Programm geschrieben). Berichtigen oder löschen Sie die Gruppe.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to edit&lt;/i&gt;</source>
        <translation>&lt;i&gt;Wählen Sie bitte die Gruppe aus, die bearbeitet werden soll&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to edit first, then press Ctrl+E.</source>
        <translation>Klicken Sie zuerst die zu bearbeitende Gruppe an und drücken Sie dann Strg+E.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME gibt an, N Einträge zu enthalten, mehr als die 100000, die bearbeitet werden können&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is far larger than any group a person makes (another program wrote it). Saved back, the entries past the 100,000th would be lost, so the group is not opened. Correct its count first, as above.</source>
        <translation>Die Anzahl &lt;code&gt;Nos&lt;/code&gt; ist weit größer als jede Gruppe, die ein Mensch anlegt (ein anderes Programm hat sie geschrieben). Zurückgespeichert gingen die Einträge nach dem 100.000. verloren, daher wird die Gruppe nicht geöffnet. Berichtigen Sie zuerst ihre Anzahl, wie oben.</translation>
    </message>
    <message>
        <source>A count of zero or less shows an empty list and no message. Failures of the store itself are described under &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;.</source>
        <translation>Eine Anzahl von null oder weniger zeigt eine leere Liste und keine Meldung. Fehler des Speichers selbst sind unter &lt;a href=&quot;#StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt; beschrieben.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;CreateGroup&quot; id=&quot;CreateGroup&quot;&gt;The Create Group window&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;CreateGroup&quot; id=&quot;CreateGroup&quot;&gt;Das Fenster Gruppe anlegen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Create Group window, titled &lt;i&gt;RBT............Create Group&lt;/i&gt;, is where you put a new group together.</source>
        <translation>Im Fenster Gruppe anlegen mit dem Titel &lt;i&gt;RBT............Gruppe anlegen&lt;/i&gt; stellen Sie eine neue Gruppe zusammen.</translation>
    </message>
    <message>
        <source>Choose a drive and a folder under &lt;b&gt;Drive/Directory&lt;/b&gt;.&lt;!--linux--&gt; The drive list offers the mounted file systems.&lt;!--/linux--&gt;</source>
        <translation>Wählen Sie unter &lt;b&gt;Laufwerk/Ordner&lt;/b&gt; ein Laufwerk und einen Ordner.&lt;!--linux--&gt; Die Laufwerksliste bietet die eingehängten Dateisysteme an.&lt;!--/linux--&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Exe Files&lt;/b&gt; list shows the program files of that folder&lt;!--windows--&gt;: the files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;. Programs carry no extension here, so the list shows the files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt; and also every regular file you may run (one with execute permission for you), so that &lt;code&gt;/&amp;#8288;usr/bin&lt;/code&gt; lists its programs&lt;!--/linux--&gt;.</source>
        <translation>Die Liste &lt;b&gt;Exe-Dateien&lt;/b&gt; zeigt die Programmdateien dieses Ordners&lt;!--windows--&gt;: die Dateien, die auf &lt;code&gt;.exe&lt;/code&gt; oder &lt;code&gt;.com&lt;/code&gt; enden&lt;!--/windows--&gt;&lt;!--linux--&gt;. Programme haben hier keine Endung, daher zeigt die Liste die Dateien, die auf &lt;code&gt;.exe&lt;/code&gt; oder &lt;code&gt;.com&lt;/code&gt; enden, und außerdem jede gewöhnliche Datei, die Sie ausführen dürfen (eine mit Ausführungsrecht für Sie), sodass &lt;code&gt;/&amp;#8288;usr/bin&lt;/code&gt; seine Programme zeigt&lt;!--/linux--&gt;.</translation>
    </message>
    <message>
        <source>Click a program file to add its full path as a new line of &lt;b&gt;Group Files&lt;/b&gt;.&lt;!--windows--&gt; The path is written in lower case.&lt;!--/windows--&gt;&lt;!--linux--&gt; Upper and lower case name different files, so the path is kept as it is spelled on disk.&lt;!--/linux--&gt;</source>
        <translation>Klicken Sie eine Programmdatei an, um ihren vollständigen Pfad als neue Zeile der &lt;b&gt;Gruppendateien&lt;/b&gt; hinzuzufügen.&lt;!--windows--&gt; Der Pfad wird in Kleinbuchstaben geschrieben.&lt;!--/windows--&gt;&lt;!--linux--&gt; Groß- und Kleinschreibung benennen verschiedene Dateien, daher bleibt der Pfad so, wie er auf der Platte geschrieben ist.&lt;!--/linux--&gt;</translation>
    </message>
    <message>
        <source>You may also drag files from your file manager and drop them on &lt;b&gt;Group Files&lt;/b&gt;: each file dropped is added as a line, as if you had clicked it. Folders are not added.</source>
        <translation>Sie können auch Dateien aus Ihrem Dateimanager ziehen und auf &lt;b&gt;Gruppendateien&lt;/b&gt; fallen lassen: Jede abgelegte Datei wird als Zeile hinzugefügt, als hätten Sie sie angeklickt. Ordner werden nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>You may type, change or delete lines in &lt;b&gt;Group Files&lt;/b&gt; yourself; typed lines are kept exactly as you type them.</source>
        <translation>Sie können Zeilen in &lt;b&gt;Gruppendateien&lt;/b&gt; auch selbst eintippen, ändern oder löschen; getippte Zeilen bleiben genau so, wie Sie sie tippen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; (Alt+U) removes the last line; &lt;b&gt;Clear&lt;/b&gt; (Alt+L) empties both the list and the name.</source>
        <translation>&lt;b&gt;Zurück&lt;/b&gt; (Alt+Z) entfernt die letzte Zeile; &lt;b&gt;Leeren&lt;/b&gt; (Alt+L) leert die Liste und den Namen.</translation>
    </message>
    <message>
        <source>Type a name under &lt;b&gt;Group Name&lt;/b&gt; and press &lt;b&gt;Save Group&lt;/b&gt; (Alt+S, or Enter in the name box).</source>
        <translation>Tippen Sie unter &lt;b&gt;Gruppenname&lt;/b&gt; einen Namen ein und drücken Sie &lt;b&gt;Gruppe speichern&lt;/b&gt; (Alt+G, oder Eingabe im Namensfeld).</translation>
    </message>
    <message>
        <source>The window empties itself each time you come back to it from another Runbolt window, so finish and save a group before you switch away; a group being edited is the exception (see below). &lt;b&gt;Close&lt;/b&gt; only hides it.</source>
        <translation>Das Fenster leert sich jedes Mal, wenn Sie aus einem anderen Runbolt-Fenster zu ihm zurückkehren; stellen Sie eine Gruppe also fertig und speichern Sie sie, bevor Sie wechseln; eine Gruppe, die bearbeitet wird, ist die Ausnahme (siehe unten). &lt;b&gt;Schließen&lt;/b&gt; blendet es nur aus.</translation>
    </message>
    <message>
        <source>In &lt;b&gt;Group Files&lt;/b&gt;, Alt+Up and Alt+Down move the line with the cursor one line up or down, to put the programs in the order you want; Ctrl+Z undoes a move.</source>
        <translation>In &lt;b&gt;Gruppendateien&lt;/b&gt; schieben Alt+Pfeil nach oben und Alt+Pfeil nach unten die Zeile mit dem Cursor eine Zeile nach oben oder unten, um die Programme in die gewünschte Reihenfolge zu bringen; Strg+Z nimmt ein Verschieben zurück.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;EditGroup&quot; id=&quot;EditGroup&quot;&gt;Editing a group&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;EditGroup&quot; id=&quot;EditGroup&quot;&gt;Eine Gruppe bearbeiten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A group opened from the Groups window (a double-click, Ctrl+E or &lt;b&gt;Edit Group…&lt;/b&gt;) fills the Create Group window, titled &lt;i&gt;RBT............Edit Group NAME&lt;/i&gt;: &lt;b&gt;Group Files&lt;/b&gt; holds its lines in their order (an entry the group has lost is an empty line) and &lt;b&gt;Group Name&lt;/b&gt; its name. Add, change, move or delete lines, or type another name, and press &lt;b&gt;Save Group&lt;/b&gt;: the group is replaced, whole, by what the window holds. Saving runs the same checks as for a new group, in the same order, except that the group's own name is no clash: a new name, or a change of case alone, renames the group as &lt;b&gt;Rename Group&lt;/b&gt; does. Anything else the group holds that Runbolt itself never writes (values another program added, its subkeys) is kept as it was.</source>
        <translation>Eine Gruppe, die aus dem Fenster Gruppen geöffnet wird (ein Doppelklick, Strg+E oder &lt;b&gt;Bearbeiten…&lt;/b&gt;), füllt das Fenster Gruppe anlegen, dann mit dem Titel &lt;i&gt;RBT............Gruppe NAME bearbeiten&lt;/i&gt;: &lt;b&gt;Gruppendateien&lt;/b&gt; enthält ihre Zeilen in ihrer Reihenfolge (ein Eintrag, der der Gruppe verloren gegangen ist, ist eine leere Zeile) und &lt;b&gt;Gruppenname&lt;/b&gt; ihren Namen. Fügen Sie Zeilen hinzu, ändern, verschieben oder löschen Sie sie, oder tippen Sie einen anderen Namen, und drücken Sie &lt;b&gt;Gruppe speichern&lt;/b&gt;: Die Gruppe wird ganz durch das ersetzt, was das Fenster enthält. Das Speichern macht dieselben Prüfungen wie für eine neue Gruppe, in derselben Reihenfolge, nur dass der eigene Name der Gruppe kein Konflikt ist: Ein neuer Name, oder eine bloße Änderung der Schreibung, benennt die Gruppe um, wie &lt;b&gt;Umbenennen&lt;/b&gt; es tut. Alles andere, was die Gruppe enthält und was Runbolt selbst nie schreibt (Werte, die ein anderes Programm hinzugefügt hat, ihre Unterschlüssel), bleibt, wie es war.</translation>
    </message>
    <message>
        <source>While you edit, you may switch to the Groups window and back: the edit stays. Closing the window (&lt;b&gt;Close&lt;/b&gt;, Escape or its close box) drops an edit that was not saved, as it drops a new group that was not saved; &lt;b&gt;Add Group&lt;/b&gt; opens the window empty, for a new group, whatever it held. After &lt;b&gt;NAME save sucsseful&lt;/b&gt; the Groups window selects the group and shows its programs as saved, and the window is empty again, for a new group.</source>
        <translation>Während Sie bearbeiten, können Sie zum Fenster Gruppen und zurück wechseln: Die Bearbeitung bleibt. Das Schließen des Fensters (&lt;b&gt;Schließen&lt;/b&gt;, Escape oder sein Schließfeld) verwirft eine nicht gespeicherte Bearbeitung, so wie es eine nicht gespeicherte neue Gruppe verwirft; &lt;b&gt;Neue Gruppe&lt;/b&gt; öffnet das Fenster leer, für eine neue Gruppe, was es auch enthielt. Nach &lt;b&gt;NAME wurde gespeichert&lt;/b&gt; wählt das Fenster Gruppen die Gruppe aus und zeigt ihre Programme, wie sie gespeichert wurden, und das Fenster ist wieder leer, für eine neue Gruppe.</translation>
    </message>
    <message>
        <source>The group was deleted or renamed after you opened it; nothing was saved. Your lines stay in the window: copy them, close the window, and make the group again with &lt;b&gt;Add Group&lt;/b&gt;.</source>
        <translation>Die Gruppe wurde gelöscht oder umbenannt, nachdem Sie sie geöffnet haben; nichts wurde gespeichert. Ihre Zeilen bleiben im Fenster: Kopieren Sie sie, schließen Sie das Fenster und legen Sie die Gruppe mit &lt;b&gt;Neue Gruppe&lt;/b&gt; neu an.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME has been changed by another copy of Runbolt or runbolt-groups since you opened it here: nothing was saved. Close this window and edit the group again to start from what it holds now&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME wurde von einem anderen Runbolt oder runbolt-groups geändert, seit Sie sie hier geöffnet haben: Es wurde nichts gespeichert. Schließen Sie dieses Fenster und bearbeiten Sie die Gruppe erneut, um von ihrem jetzigen Inhalt auszugehen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving would have overwritten the other change, so the group is left as the other program left it. Your lines stay in the window until you close it.</source>
        <translation>Das Speichern hätte die andere Änderung überschrieben, daher bleibt die Gruppe, wie das andere Programm sie hinterlassen hat. Ihre Zeilen bleiben im Fenster, bis Sie es schließen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be saved.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME konnte nicht gespeichert werden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused the change (a full disk, or another program holds the store); &lt;b&gt;Show Details...&lt;/b&gt; says why, for example &lt;i&gt;the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt; when another program raised its count while you edited it. The group is kept as it was, whole, and your lines and the name stay in the window: save again once the cause is mended.</source>
        <translation>Der Speicher hat die Änderung verweigert (eine volle Platte, oder ein anderes Programm hält den Speicher); &lt;b&gt;Details einblenden...&lt;/b&gt; sagt, warum, zum Beispiel &lt;i&gt;Die Gruppe gibt an, N Einträge zu enthalten, mehr als die 100000, die sich bearbeiten lassen&lt;/i&gt;, wenn ein anderes Programm ihre Anzahl erhöht hat, während Sie sie bearbeiteten. Die Gruppe bleibt ganz, wie sie war, und Ihre Zeilen und der Name bleiben im Fenster: Speichern Sie erneut, sobald die Ursache behoben ist.</translation>
    </message>
    <message>
        <source>The checks of the name and of the other program's changes are made again at the moment of saving, so a change made while &lt;i&gt;Are you happy with these settings ?&lt;/i&gt; was open is caught too.</source>
        <translation>Die Prüfungen des Namens und der Änderungen des anderen Programms werden im Moment des Speicherns erneut gemacht, daher wird auch eine Änderung erkannt, die gemacht wurde, während &lt;i&gt;Sind Sie mit diesen Einstellungen zufrieden?&lt;/i&gt; offen war.</translation>
    </message>
    <message>
        <source>What Save Group checks, in order</source>
        <translation>Was Gruppe speichern prüft, der Reihe nach</translation>
    </message>
    <message>
        <source>&lt;i&gt;You cannot have an empty Group !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Eine Gruppe kann nicht leer sein!&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group Files&lt;/b&gt; is empty (it is cleared). Add the programs of the group first.</source>
        <translation>&lt;b&gt;Gruppendateien&lt;/b&gt; ist leer (die Liste wird geleert). Fügen Sie zuerst die Programme der Gruppe hinzu.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Sorry - you cannot have a 1 program Group&lt;/i&gt;</source>
        <translation>&lt;i&gt;Leider kann eine Gruppe nicht nur 1 Programm enthalten&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group needs at least two lines in &lt;b&gt;Group Files&lt;/b&gt;; the list is cleared. Add two or more lines.</source>
        <translation>Eine Gruppe braucht mindestens zwei Zeilen in &lt;b&gt;Gruppendateien&lt;/b&gt;; die Liste wird geleert. Fügen Sie zwei oder mehr Zeilen hinzu.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must have a name for this Group&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe braucht einen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Type a name under &lt;b&gt;Group Name&lt;/b&gt;.</source>
        <translation>Tippen Sie unter &lt;b&gt;Gruppenname&lt;/b&gt; einen Namen ein.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain &quot;\&quot; - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname darf kein „\“ enthalten - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group is one key of the store, and &quot;\&quot; would make a path of it. The name is cleared; type one without &quot;\&quot;.</source>
        <translation>Eine Gruppe ist ein Schlüssel des Speichers, und „\“ würde einen Pfad daraus machen. Der Name wird geleert; tippen Sie einen ohne „\“.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain a NUL character - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname darf kein NUL-Zeichen enthalten - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name holds the invisible character NUL (usually pasted from elsewhere); the store cannot keep such a name. Type the name again.</source>
        <translation>Der Name enthält das unsichtbare Zeichen NUL (meist von anderswo eingefügt); einen solchen Namen kann der Speicher nicht aufbewahren. Tippen Sie den Namen neu ein.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot be longer than 255 characters - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname darf nicht länger als 255 Zeichen sein - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store holds key names of at most 255 characters (counted as the registry counts them, so a character beyond the first Unicode plane, such as most emoji, counts twice). Type a shorter name.</source>
        <translation>Der Speicher nimmt Schlüsselnamen von höchstens 255 Zeichen auf (so gezählt, wie die Registrierung zählt, daher zählt ein Zeichen jenseits der ersten Unicode-Ebene, wie die meisten Emoji, doppelt). Tippen Sie einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain a line break - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname darf keinen Zeilenumbruch enthalten - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name holds a line break (usually pasted with it). An export writes each group's name on a line of its own, so no backup could hold this group. Type the name on one line.</source>
        <translation>Der Name enthält einen Zeilenumbruch (meist mit eingefügt). Ein Export schreibt den Namen jeder Gruppe auf eine eigene Zeile, daher könnte keine Sicherung diese Gruppe aufnehmen. Tippen Sie den Namen auf einer Zeile.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot be &quot;.&quot; or &quot;..&quot; - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname darf nicht „.“ oder „..“ sein - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A &lt;code&gt;.reg&lt;/code&gt; file would read these names as a step along the key's path, not as a group, so no backup could hold the group. Any other name of dots, such as &lt;i&gt;...&lt;/i&gt;, is fine.</source>
        <translation>Eine &lt;code&gt;.reg&lt;/code&gt;-Datei würde diese Namen als Schritt auf dem Pfad des Schlüssels lesen, nicht als Gruppe, daher könnte keine Sicherung die Gruppe aufnehmen. Jeder andere Name aus Punkten, etwa &lt;i&gt;...&lt;/i&gt;, ist in Ordnung.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name must be Unicode text - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein Gruppenname muss Unicode-Text sein - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name is not text that a &lt;code&gt;.reg&lt;/code&gt; file can hold. Type it again.</source>
        <translation>Der Name ist kein Text, den eine &lt;code&gt;.reg&lt;/code&gt;-Datei aufnehmen kann. Tippen Sie ihn neu ein.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group with this name already exists - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Eine Gruppe mit diesem Namen gibt es schon - bitte wählen Sie einen anderen Namen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Names are compared without regard to case, so &lt;i&gt;Games&lt;/i&gt; and &lt;i&gt;games&lt;/i&gt; are the same group. The name is cleared; choose another, or rename or delete the other group first. This is also said when another copy of Runbolt saved a group of that name while you were answering the next question; nothing of yours was written then.</source>
        <translation>Namen werden ohne Rücksicht auf Groß- und Kleinschreibung verglichen, daher sind &lt;i&gt;Games&lt;/i&gt; und &lt;i&gt;games&lt;/i&gt; dieselbe Gruppe. Der Name wird geleert; wählen Sie einen anderen, oder benennen Sie die andere Gruppe zuerst um oder löschen Sie sie. Das wird auch gesagt, wenn ein anderes Runbolt eine Gruppe dieses Namens gespeichert hat, während Sie die nächste Frage beantwortet haben; von Ihrer Gruppe wurde dann nichts geschrieben.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are you happy with these settings ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sind Sie mit diesen Einstellungen zufrieden?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;No&lt;/b&gt; goes back to the window with everything kept; &lt;b&gt;Yes&lt;/b&gt; saves.</source>
        <translation>&lt;b&gt;Nein&lt;/b&gt; kehrt zum Fenster zurück und behält alles; &lt;b&gt;Ja&lt;/b&gt; speichert.</translation>
    </message>
    <message>
        <source>&lt;i&gt;NAME save sucsseful&lt;/i&gt;</source>
        <translation>&lt;i&gt;NAME wurde gespeichert&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group is stored, whole, and the Groups window lists it at once. Both fields are emptied for the next group.</source>
        <translation>Die Gruppe ist ganz gespeichert, und das Fenster Gruppen zeigt sie sofort. Beide Felder werden für die nächste Gruppe geleert.</translation>
    </message>
    <message>
        <source>A group is saved whole or not at all: if the store fails half-way (a full disk, say), nothing of the group is kept and the store's message is shown (see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;); your lines and the name stay in the window, so you can save again once the cause is mended.</source>
        <translation>Eine Gruppe wird ganz oder gar nicht gespeichert: Versagt der Speicher mittendrin (etwa bei voller Platte), bleibt nichts von der Gruppe erhalten, und die Meldung des Speichers wird gezeigt (siehe &lt;a href=&quot;#StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt;); Ihre Zeilen und der Name bleiben im Fenster, sodass Sie erneut speichern können, sobald die Ursache behoben ist.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;DeleteRename&quot; id=&quot;DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;DeleteRename&quot; id=&quot;DeleteRename&quot;&gt;Gruppen löschen und umbenennen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Select a group in the Groups window's list first.</source>
        <translation>Wählen Sie zuerst eine Gruppe in der Liste des Fensters Gruppen aus.</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to Delete&lt;/i&gt;</source>
        <translation>&lt;i&gt;Wählen Sie bitte die Gruppe aus, die gelöscht werden soll&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to delete, then press &lt;b&gt;Delete Group&lt;/b&gt;.</source>
        <translation>Klicken Sie die zu löschende Gruppe an und drücken Sie dann &lt;b&gt;Löschen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are you sure you want to delete the group NAME&lt;/i&gt;</source>
        <translation>&lt;i&gt;Möchten Sie die Gruppe NAME wirklich löschen?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Only &lt;b&gt;Yes&lt;/b&gt; deletes it, with all its entries; &lt;b&gt;No&lt;/b&gt; or closing the question keeps it.</source>
        <translation>Nur &lt;b&gt;Ja&lt;/b&gt; löscht sie, mit allen ihren Einträgen; &lt;b&gt;Nein&lt;/b&gt; oder das Schließen der Frage behält sie.</translation>
    </message>
    <message>
        <source>&lt;i&gt;NAME has been deleted sucessfully&lt;/i&gt;</source>
        <translation>&lt;i&gt;NAME wurde gelöscht&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group is gone; the list is read again.</source>
        <translation>Die Gruppe ist fort; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>Another copy of Runbolt, or &lt;code&gt;runbolt-groups&lt;/code&gt;, deleted or renamed the group while the question was open; nothing was deleted here. The list is read again.</source>
        <translation>Ein anderes Runbolt oder &lt;code&gt;runbolt-groups&lt;/code&gt; hat die Gruppe gelöscht oder umbenannt, während die Frage offen war; hier wurde nichts gelöscht. Die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be deleted.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME konnte nicht gelöscht werden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused to delete it (another program holds it, or it may not be changed), or its name was written by another program and holds a NUL character or is longer than 255 characters; &lt;b&gt;Show Details...&lt;/b&gt; says which. The group is kept whole and stays listed, nothing of it is lost. Close the other program and try again.</source>
        <translation>Der Speicher hat das Löschen verweigert (ein anderes Programm hält ihn, oder er darf nicht geändert werden), oder ihr Name wurde von einem anderen Programm geschrieben und enthält ein NUL-Zeichen oder ist länger als 255 Zeichen; &lt;b&gt;Details einblenden...&lt;/b&gt; sagt, was davon. Die Gruppe bleibt ganz erhalten und in der Liste, nichts von ihr geht verloren. Schließen Sie das andere Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename Group&lt;/b&gt; asks for the &lt;i&gt;New Name&lt;/i&gt; in a box titled &lt;i&gt;Rename Group&lt;/i&gt;, offering the old name to edit; &lt;b&gt;Cancel&lt;/b&gt; ends the rename with no message. The new name is then checked:</source>
        <translation>&lt;b&gt;Umbenennen&lt;/b&gt; fragt in einem Fenster mit dem Titel &lt;i&gt;Gruppe umbenennen&lt;/i&gt; nach dem &lt;i&gt;Neuer Name&lt;/i&gt; und bietet den alten Namen zum Bearbeiten an; &lt;b&gt;Abbrechen&lt;/b&gt; beendet das Umbenennen ohne Meldung. Der neue Name wird dann geprüft:</translation>
    </message>
    <message>
        <source>&lt;i&gt;There are no Groups to rename!&lt;/i&gt;</source>
        <translation>&lt;i&gt;Es gibt keine Gruppen zum Umbenennen!&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The list is empty; create a group first.</source>
        <translation>Die Liste ist leer; legen Sie zuerst eine Gruppe an.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to rename&lt;/i&gt;</source>
        <translation>&lt;i&gt;Wählen Sie bitte die Gruppe aus, die umbenannt werden soll&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to rename first.</source>
        <translation>Klicken Sie zuerst die umzubenennende Gruppe an.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You may not have 2 Groups with the same name !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Zwei Gruppen dürfen nicht denselben Namen haben!&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The new name is the name of a group already listed (the group's own name too), or differs from another group's name only in upper and lower case. Choose another name. A group may change the case of its own name, for example from &lt;i&gt;games&lt;/i&gt; to &lt;i&gt;Games&lt;/i&gt;. This is also said when another copy of Runbolt took the new name while you were answering the confirmation.</source>
        <translation>Der neue Name ist der Name einer schon aufgeführten Gruppe (auch der eigene Name der Gruppe), oder er unterscheidet sich vom Namen einer anderen Gruppe nur in Groß- und Kleinschreibung. Wählen Sie einen anderen Namen. Eine Gruppe darf die Schreibung ihres eigenen Namens ändern, zum Beispiel von &lt;i&gt;games&lt;/i&gt; zu &lt;i&gt;Games&lt;/i&gt;. Das wird auch gesagt, wenn ein anderes Runbolt den neuen Namen genommen hat, während Sie die Bestätigung beantwortet haben.</translation>
    </message>
    <message>
        <source>The new name is empty.</source>
        <translation>Der neue Name ist leer.</translation>
    </message>
    <message>
        <source>As in the Create Group window.</source>
        <translation>Wie im Fenster Gruppe anlegen.</translation>
    </message>
    <message>
        <source>As in the Create Group window. A group that has such a name already (given before Runbolt refused it, or by another program) can still be shown, renamed and deleted: rename it, and every export takes it.</source>
        <translation>Wie im Fenster Gruppe anlegen. Eine Gruppe, die schon einen solchen Namen hat (vergeben, bevor Runbolt ihn verweigerte, oder von einem anderen Programm), kann weiterhin gezeigt, umbenannt und gelöscht werden: Benennen Sie sie um, und jeder Export nimmt sie auf.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Rename OLD to NEW ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;ALT in NEU umbenennen?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;No&lt;/b&gt; keeps the old name; &lt;b&gt;Yes&lt;/b&gt;, or closing the question, renames the group, keeping all its entries. The list of applications is emptied and the list of groups read again.</source>
        <translation>&lt;b&gt;Nein&lt;/b&gt; behält den alten Namen; &lt;b&gt;Ja&lt;/b&gt; oder das Schließen der Frage benennt die Gruppe um und behält alle ihre Einträge. Die Liste der Programme wird geleert und die Liste der Gruppen neu gelesen.</translation>
    </message>
    <message>
        <source>The group went away while you were answering. Nothing was changed; the list is read again and shows what the store holds now.</source>
        <translation>Die Gruppe ist verschwunden, während Sie geantwortet haben. Nichts wurde geändert; die Liste wird neu gelesen und zeigt, was der Speicher jetzt enthält.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be renamed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Gruppe NAME konnte nicht umbenannt werden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused the rename: another program holds the store, it may not be changed, a change of case only could not be finished, or the old name was written by another program and holds a NUL character or is longer than 255 characters; &lt;b&gt;Show Details...&lt;/b&gt; says which. The group keeps its old name and all its entries. Mend the cause and try again.</source>
        <translation>Der Speicher hat das Umbenennen verweigert: Ein anderes Programm hält den Speicher, er darf nicht geändert werden, eine bloße Änderung der Schreibung konnte nicht beendet werden, oder der alte Name wurde von einem anderen Programm geschrieben und enthält ein NUL-Zeichen oder ist länger als 255 Zeichen; &lt;b&gt;Details einblenden...&lt;/b&gt; sagt, was davon. Die Gruppe behält ihren alten Namen und alle ihre Einträge. Beheben Sie die Ursache und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Names that hold letters written right to left are shown set apart in every message and list, so that they cannot turn the rest of the message around. The invisible characters that turn writing around are shown as their code, for example &lt;i&gt;\u202e&lt;/i&gt;, in group names and in the file names of &lt;b&gt;Applications in Group&lt;/b&gt; alike, as &lt;code&gt;runbolt-groups&lt;/code&gt; prints them. A control character in a name is shown by its picture, for example &lt;i&gt;␀&lt;/i&gt; for NUL.</source>
        <translation>Namen mit Buchstaben, die von rechts nach links geschrieben werden, werden in jeder Meldung und Liste abgesetzt gezeigt, damit sie den Rest der Meldung nicht umdrehen können. Die unsichtbaren Zeichen, die die Schreibrichtung umkehren, werden als ihr Code gezeigt, zum Beispiel &lt;i&gt;\u202e&lt;/i&gt;, in Gruppennamen wie in den Dateinamen von &lt;b&gt;Programme der Gruppe&lt;/b&gt;, so wie &lt;code&gt;runbolt-groups&lt;/code&gt; sie ausgibt. Ein Steuerzeichen in einem Namen wird durch sein Bild gezeigt, zum Beispiel &lt;i&gt;␀&lt;/i&gt; für NUL.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Order&quot; id=&quot;Order&quot;&gt;The Order form&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Order&quot; id=&quot;Order&quot;&gt;Das Bestellformular&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Order form, opened from the &lt;b&gt;Order&lt;/b&gt; menu, is an order for copies of Runbolt by post. Fill in your name and address; the date is filled in with today's date each time the form is shown. When you leave the &lt;b&gt;Number of copies&lt;/b&gt; box the form works out the price, 20 dollars or 15 pounds a copy, and shows it beside &lt;i&gt;To the value of :&lt;/i&gt;. Tick how you will pay, which version you want (&lt;i&gt;Win 3.xx&lt;/i&gt; or &lt;i&gt;Win 95/98&lt;/i&gt;) and how you want it sent.</source>
        <translation>Das Bestellformular, geöffnet über das Menü &lt;b&gt;Bestellen&lt;/b&gt;, ist eine Bestellung von Kopien von Runbolt per Post. Tragen Sie Ihren Namen und Ihre Adresse ein; das Datum wird jedes Mal, wenn das Formular gezeigt wird, mit dem heutigen Datum gefüllt. Wenn Sie das Feld &lt;b&gt;Anzahl Kopien&lt;/b&gt; verlassen, berechnet das Formular den Preis, 20 Dollar oder 15 Pfund je Kopie, und zeigt ihn neben &lt;i&gt;Gesamtbetrag:&lt;/i&gt;. Kreuzen Sie an, wie Sie bezahlen, welche Version Sie möchten (&lt;i&gt;Win 3.xx&lt;/i&gt; oder &lt;i&gt;Win 95/98&lt;/i&gt;) und wie sie geschickt werden soll.</translation>
    </message>
    <message>
        <source>The number of copies is not a whole number (an empty box too: &lt;i&gt;'' is not a valid integer value.&lt;/i&gt;). The price keeps what it showed; type a whole number such as &lt;i&gt;3&lt;/i&gt;.</source>
        <translation>Die Anzahl der Kopien ist keine ganze Zahl (auch ein leeres Feld: &lt;i&gt;'' ist keine gültige ganze Zahl.&lt;/i&gt;). Der Preis behält, was er zeigte; tippen Sie eine ganze Zahl wie &lt;i&gt;3&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are all your details correct ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sind alle Ihre Angaben richtig?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Asked by &lt;b&gt;Print&lt;/b&gt;. &lt;b&gt;No&lt;/b&gt; goes back to the form; &lt;b&gt;Yes&lt;/b&gt; opens the print dialog, where you choose a printer (or &lt;i&gt;Print to File (PDF)&lt;/i&gt;). Cancelling the print dialog prints nothing and keeps the form open.</source>
        <translation>Gefragt von &lt;b&gt;Drucken&lt;/b&gt;. &lt;b&gt;Nein&lt;/b&gt; kehrt zum Formular zurück; &lt;b&gt;Ja&lt;/b&gt; öffnet den Druckdialog, in dem Sie einen Drucker wählen (oder &lt;i&gt;In PDF-Datei drucken&lt;/i&gt;). Wird der Druckdialog abgebrochen, wird nichts gedruckt, und das Formular bleibt offen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Your order is appreciated. Thank you !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Vielen Dank für Ihre Bestellung!&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The form was printed. It is hidden; when you open it again it keeps everything you typed, and it stays white, as it was printed. Send the printed form and your payment to the address at the bottom of the form.</source>
        <translation>Das Formular wurde gedruckt. Es ist ausgeblendet; wenn Sie es wieder öffnen, behält es alles, was Sie getippt haben, und es bleibt weiß, wie es gedruckt wurde. Schicken Sie das gedruckte Formular und Ihre Zahlung an die Adresse unten auf dem Formular.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The order form could not be printed: the printer did not start.&lt;/i&gt;&lt;br&gt;&lt;i&gt;The order form could not be printed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Das Bestellformular konnte nicht gedruckt werden: Der Drucker hat nicht begonnen.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Das Bestellformular konnte nicht gedruckt werden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The printer refused the job or failed during it. The form stays open; check the printer and press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>Der Drucker hat den Auftrag abgelehnt oder ist dabei ausgefallen. Das Formular bleibt offen; prüfen Sie den Drucker und drücken Sie erneut &lt;b&gt;Drucken&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The order form could not be printed: FILE could not be written (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Das Bestellformular konnte nicht gedruckt werden: FILE konnte nicht geschrieben werden (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A print to a file could not be written, for example on a full disk, or &lt;i&gt;nothing was printed&lt;/i&gt; into it; nothing was thanked for and the form stays open. Choose another file or make room, and print again.</source>
        <translation>Ein Druck in eine Datei konnte nicht geschrieben werden, zum Beispiel auf eine volle Platte, oder &lt;i&gt;es wurde nichts gedruckt&lt;/i&gt;; es wurde nicht gedankt, und das Formular bleibt offen. Wählen Sie eine andere Datei oder schaffen Sie Platz, und drucken Sie erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Printing cannot start: no printer is installed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Druck kann nicht beginnen: Es ist kein Drucker installiert.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Windows knows no printer, not even &lt;i&gt;Microsoft Print to PDF&lt;/i&gt;, so the print dialog could not be shown; nothing was printed. Add a printer in Windows' Settings (Printers &amp;amp; scanners), then press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>Windows kennt keinen Drucker, nicht einmal &lt;i&gt;Microsoft Print to PDF&lt;/i&gt;, daher konnte der Druckdialog nicht gezeigt werden; nichts wurde gedruckt. Fügen Sie in den Windows-Einstellungen einen Drucker hinzu (Drucker &amp;amp; Scanner) und drücken Sie dann erneut &lt;b&gt;Drucken&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Printing cannot start: REASON.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Druck kann nicht beginnen: REASON.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The print dialog could not be shown, for the reason given; nothing was printed. Mend the cause (set up a printer), then press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>Der Druckdialog konnte aus dem genannten Grund nicht gezeigt werden; nichts wurde gedruckt. Beheben Sie die Ursache (richten Sie einen Drucker ein) und drücken Sie dann erneut &lt;b&gt;Drucken&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The form is printed in its own light colours on white paper whatever the colours of your desktop. &lt;b&gt;Cancel&lt;/b&gt; closes the form and keeps what you typed for next time.</source>
        <translation>Das Formular wird in seinen eigenen hellen Farben auf weißes Papier gedruckt, gleich welche Farben Ihr Desktop hat. &lt;b&gt;Abbrechen&lt;/b&gt; schließt das Formular und behält, was Sie getippt haben, für das nächste Mal.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;About&quot; id=&quot;About&quot;&gt;The About box&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;About&quot; id=&quot;About&quot;&gt;Das Info-Fenster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About&lt;/b&gt; shows the program's name and version. Press &lt;b&gt;OK&lt;/b&gt;, Enter, Space or Escape to close it. Its &lt;i&gt;Version 1.00&lt;/i&gt; is the box's own wording and stays the same from release to release; the release itself is what &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; prints, for example &lt;i&gt;1.0.0&lt;/i&gt;.</source>
        <translation>&lt;b&gt;Hilfe &amp;gt; Über Runbolt&lt;/b&gt; zeigt den Namen und die Version des Programms. Drücken Sie &lt;b&gt;OK&lt;/b&gt;, Eingabe, Leertaste oder Escape, um es zu schließen. Seine &lt;i&gt;Version 1.00&lt;/i&gt; ist die eigene Angabe des Fensters und bleibt von Ausgabe zu Ausgabe gleich; die Ausgabe selbst ist, was &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; ausgibt, zum Beispiel &lt;i&gt;1.0.0&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Messages&quot; id=&quot;Messages&quot;&gt;Message boxes&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Messages&quot; id=&quot;Messages&quot;&gt;Meldungsfenster&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every message box shows its message exactly, so that a screen reader reads it and a copy takes it as it is: Ctrl+C copies the message, or the part of it you selected with the mouse. A long name or path is wrapped inside the box; a message taller than the screen gets a scroll bar, and its buttons stay on the screen. A message longer than 20,000 characters (a name of megabytes, say) is cut there, and its end says how much was left out: &lt;i&gt;… (N more characters not shown)&lt;/i&gt;. A failure of the store shows a &lt;b&gt;Show Details...&lt;/b&gt; button that tells what went wrong underneath, for example &lt;i&gt;Cannot write to the group store &quot;FILE&quot;: the disk is full&lt;/i&gt;.</source>
        <translation>Jedes Meldungsfenster zeigt seine Meldung genau, sodass ein Bildschirmleser sie vorliest und eine Kopie sie so nimmt, wie sie ist: Strg+C kopiert die Meldung oder den Teil davon, den Sie mit der Maus ausgewählt haben. Ein langer Name oder Pfad wird im Fenster umbrochen; eine Meldung, die höher ist als der Bildschirm, bekommt eine Bildlaufleiste, und ihre Schaltflächen bleiben auf dem Bildschirm. Eine Meldung, die länger ist als 20.000 Zeichen (etwa ein Name von Megabytes), wird dort abgeschnitten, und ihr Ende sagt, wie viel weggelassen wurde: &lt;i&gt;… (N weitere Zeichen nicht angezeigt)&lt;/i&gt;. Ein Fehler des Speichers zeigt eine Schaltfläche &lt;b&gt;Details einblenden...&lt;/b&gt;, die sagt, was darunter schiefgegangen ist, zum Beispiel &lt;i&gt;In den Gruppenspeicher „FILE“ kann nicht geschrieben werden: Der Datenträger ist voll&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Unknown failure.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Unbekannter Fehler.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Something failed that gave no account of itself; what you were doing was not finished. Try it again, and if it keeps failing, report it (see &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;) with the steps that lead to it.</source>
        <translation>Etwas ist fehlgeschlagen, das keine Auskunft über sich gab; was Sie gerade taten, wurde nicht beendet. Versuchen Sie es erneut, und wenn es weiter fehlschlägt, melden Sie es (siehe &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;) mit den Schritten, die dahin führen.</translation>
    </message>
    <message>
        <source>Questions answer to &lt;b&gt;Yes&lt;/b&gt; (Enter) and &lt;b&gt;No&lt;/b&gt; (Escape); the other boxes close with &lt;b&gt;OK&lt;/b&gt;, Enter or Escape.</source>
        <translation>Fragen antworten auf &lt;b&gt;Ja&lt;/b&gt; (Eingabe) und &lt;b&gt;Nein&lt;/b&gt; (Escape); die anderen Fenster schließen sich mit &lt;b&gt;OK&lt;/b&gt;, Eingabe oder Escape.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Storage&quot; id=&quot;Storage&quot;&gt;Where your groups are kept&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Storage&quot; id=&quot;Storage&quot;&gt;Wo Ihre Gruppen aufbewahrt werden&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Groups are kept for each user and survive between runs; nothing is lost when Runbolt is closed. Every save, delete and rename is written at once.</source>
        <translation>Gruppen werden für jeden Benutzer aufbewahrt und überdauern das Programmende; nichts geht verloren, wenn Runbolt geschlossen wird. Jedes Speichern, Löschen und Umbenennen wird sofort geschrieben.</translation>
    </message>
    <message>
        <source>They are kept in the file &lt;code&gt;$XDG_CONFIG_HOME/PLW/registry.db&lt;/code&gt;, that is &lt;code&gt;~/.config/PLW/registry.db&lt;/code&gt; when &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; is not set. The file is an SQLite database holding the key &lt;code&gt;Software\PLW&lt;/code&gt; with one key for each group, as the Windows registry would hold them. When Runbolt creates the folder and the file, it makes them yours alone (the folder &lt;code&gt;rwx------&lt;/code&gt;, the file &lt;code&gt;rw-------&lt;/code&gt;); a folder or file that was there before keeps the permissions it had, so check them if you made them yourself. Every key Runbolt finds under &lt;code&gt;Software\PLW&lt;/code&gt; in the file is listed as a group, whoever wrote it.</source>
        <translation>Sie liegen in der Datei &lt;code&gt;$XDG_CONFIG_HOME/PLW/registry.db&lt;/code&gt;, also &lt;code&gt;~/.config/PLW/registry.db&lt;/code&gt;, wenn &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; nicht gesetzt ist. Die Datei ist eine SQLite-Datenbank mit dem Schlüssel &lt;code&gt;Software\PLW&lt;/code&gt; und einem Schlüssel je Gruppe, so wie die Windows-Registrierung sie enthielte. Legt Runbolt den Ordner und die Datei an, gehören sie Ihnen allein (der Ordner &lt;code&gt;rwx------&lt;/code&gt;, die Datei &lt;code&gt;rw-------&lt;/code&gt;); ein Ordner oder eine Datei, die schon da war, behält ihre Rechte, prüfen Sie sie also, wenn Sie sie selbst angelegt haben. Jeden Schlüssel, den Runbolt in der Datei unter &lt;code&gt;Software\PLW&lt;/code&gt; findet, führt es als Gruppe auf, wer ihn auch geschrieben hat.</translation>
    </message>
    <message>
        <source>To work on another store file, a copy or a test one, start Runbolt with &lt;code&gt;runbolt --&amp;#8288;store FILE&lt;/code&gt;; a new, empty store is made there when there is none. Every window and message then speaks of that file.</source>
        <translation>Um mit einer anderen Speicherdatei zu arbeiten, einer Kopie oder einer zum Testen, starten Sie Runbolt mit &lt;code&gt;runbolt --&amp;#8288;store FILE&lt;/code&gt;; ist dort keine, wird ein neuer, leerer Speicher angelegt. Jedes Fenster und jede Meldung spricht dann von dieser Datei.</translation>
    </message>
    <message>
        <source>They are kept in the registry under &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, your own part of the registry, which no other user reads. Every key Runbolt finds under it is listed as a group, whoever wrote it; Registry Editor (&lt;code&gt;regedit&lt;/code&gt;) shows them too.</source>
        <translation>Sie liegen in der Registrierung unter &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, Ihrem eigenen Teil der Registrierung, den kein anderer Benutzer liest. Jeden Schlüssel, den Runbolt darunter findet, führt es als Gruppe auf, wer ihn auch geschrieben hat; der Registrierungs-Editor (&lt;code&gt;regedit&lt;/code&gt;) zeigt sie auch.</translation>
    </message>
    <message>
        <source>Each group is one key named like the group. Its values &lt;code&gt;1&lt;/code&gt;, &lt;code&gt;2&lt;/code&gt;, ... hold the full paths of its programs, in order, and the value &lt;code&gt;Nos&lt;/code&gt; holds how many there are.</source>
        <translation>Jede Gruppe ist ein Schlüssel, der wie die Gruppe heißt. Seine Werte &lt;code&gt;1&lt;/code&gt;, &lt;code&gt;2&lt;/code&gt;, ... enthalten der Reihe nach die vollständigen Pfade ihrer Programme, und der Wert &lt;code&gt;Nos&lt;/code&gt; enthält, wie viele es sind.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;StoreMessages&quot; id=&quot;StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;StoreMessages&quot; id=&quot;StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt;</translation>
    </message>
    <message>
        <source>These messages come from the store, in any window. Each is shown with &lt;b&gt;Show Details...&lt;/b&gt; when the cause is known.</source>
        <translation>Diese Meldungen kommen vom Speicher, in jedem Fenster. Jede wird mit &lt;b&gt;Details einblenden...&lt;/b&gt; gezeigt, wenn die Ursache bekannt ist.</translation>
    </message>
    <message>
        <source>When Runbolt starts</source>
        <translation>Beim Start von Runbolt</translation>
    </message>
    <message>
        <source>Runbolt opens its store file as it starts. If it cannot, it shows one box titled &lt;i&gt;Error&lt;/i&gt;, &lt;i&gt;Cannot open the group store &quot;FILE&quot;: REASON.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 1): no window opens over a store it cannot use. Where a new store could not be made, or a store of an older version could not be brought to this version's form, it begins &lt;i&gt;Cannot create the group store &quot;FILE&quot;: REASON.&lt;/i&gt; or &lt;i&gt;Cannot upgrade the group store &quot;FILE&quot;: REASON.&lt;/i&gt; instead. Mend the cause and start Runbolt again. Runbolt never replaces or deletes a store it cannot read, and starts with a new, empty store when there is none. A log left beside the store by a crash (&lt;code&gt;registry.db-wal&lt;/code&gt;) is applied on open and the whole store is checked then. When the store's path is a symbolic link, Runbolt follows it, and every link after it, to the file it finally names, and works on that file and the log beside it; a message then names both, as &lt;i&gt;&quot;LINK&quot; (a link to &quot;FILE&quot;)&lt;/i&gt;.</source>
        <translation>Runbolt öffnet beim Start seine Speicherdatei. Kann es das nicht, zeigt es ein Fenster mit dem Titel &lt;i&gt;Fehler&lt;/i&gt;, &lt;i&gt;Der Gruppenspeicher „FILE“ kann nicht geöffnet werden: REASON.&lt;/i&gt;, und endet, wenn Sie &lt;b&gt;OK&lt;/b&gt; drücken (mit dem Exit-Status 1): Über einem Speicher, den es nicht verwenden kann, öffnet sich kein Fenster. Konnte kein neuer Speicher angelegt oder ein Speicher einer älteren Version nicht auf die Form dieser Version gebracht werden, beginnt sie stattdessen mit &lt;i&gt;Der Gruppenspeicher „FILE“ kann nicht angelegt werden: REASON.&lt;/i&gt; oder &lt;i&gt;Der Gruppenspeicher „FILE“ kann nicht auf das neue Format gebracht werden: REASON.&lt;/i&gt; Beheben Sie die Ursache und starten Sie Runbolt erneut. Runbolt ersetzt oder löscht nie einen Speicher, den es nicht lesen kann, und beginnt mit einem neuen, leeren Speicher, wenn keiner da ist. Ein Protokoll, das ein Absturz neben dem Speicher hinterlassen hat (&lt;code&gt;registry.db-wal&lt;/code&gt;), wird beim Öffnen angewendet, und dann wird der ganze Speicher geprüft. Ist der Pfad des Speichers ein symbolischer Link, folgt Runbolt ihm und jedem weiteren Link bis zu der Datei, die er schließlich nennt, und arbeitet mit dieser Datei und dem Protokoll daneben; eine Meldung nennt dann beide, als &lt;i&gt;„LINK“ (ein Verweis auf „FILE“)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>REASON</source>
        <translation>REASON</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is not a database file&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (WHAT WAS FOUND)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (the file is shorter than its header says)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (WHAT WAS FOUND) after the write-ahead log &quot;LOG&quot; left beside it was applied&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei ist keine Datenbank&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datenbank ist beschädigt (WHAT WAS FOUND)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datenbank ist beschädigt (die Datei ist kürzer, als ihr Kopf angibt)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datenbank ist beschädigt (WHAT WAS FOUND), nachdem das daneben liegende Protokoll „LOG“ angewendet wurde&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The file is not a store, or no longer a whole one. Move it (and a &lt;code&gt;registry.db-wal&lt;/code&gt; beside it) aside to keep it; Runbolt then starts with an empty store, and you can bring back a backup with &lt;code&gt;runbolt-groups import&lt;/code&gt;.</source>
        <translation>Die Datei ist kein Speicher oder kein ganzer mehr. Verschieben Sie sie (und eine &lt;code&gt;registry.db-wal&lt;/code&gt; daneben) zur Seite, um sie zu behalten; Runbolt beginnt dann mit einem leeren Speicher, und Sie können eine Sicherung mit &lt;code&gt;runbolt-groups import&lt;/code&gt; zurückholen.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the write-ahead log &quot;LOG&quot; beside it was written for another state of the file or for another file; both are left as they are&lt;/i&gt;&lt;br&gt;&lt;i&gt;the write-ahead log &quot;LOG&quot; beside it is an older copy of the store's own log, and the file holds later changes; both are left as they are&lt;/i&gt;</source>
        <translation>&lt;i&gt;Das Protokoll „LOG“ daneben wurde für einen anderen Stand der Datei oder für eine andere Datei geschrieben; beide bleiben, wie sie sind&lt;/i&gt;&lt;br&gt;&lt;i&gt;Das Protokoll „LOG“ daneben ist eine ältere Kopie des eigenen Protokolls des Speichers, und die Datei enthält spätere Änderungen; beide bleiben, wie sie sind&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The log beside the store (&lt;code&gt;registry.db-wal&lt;/code&gt;) does not belong to the file: a backup was put back over the store while the log of a later state lay beside it, the log of another store was copied there, or a copy of the store's own log, taken before later changes were saved, was put back. Runbolt uses neither, so as not to mix two stores. Move the log aside (keep it, in case), and start Runbolt again: the store then opens as its file holds it.</source>
        <translation>Das Protokoll neben dem Speicher (&lt;code&gt;registry.db-wal&lt;/code&gt;) gehört nicht zu der Datei: Eine Sicherung wurde über den Speicher zurückgelegt, während das Protokoll eines späteren Stands daneben lag, das Protokoll eines anderen Speichers wurde dorthin kopiert, oder eine Kopie des eigenen Protokolls des Speichers, gemacht, bevor spätere Änderungen gespeichert wurden, wurde zurückgelegt. Runbolt verwendet keins von beiden, um nicht zwei Speicher zu vermischen. Verschieben Sie das Protokoll zur Seite (behalten Sie es, für alle Fälle) und starten Sie Runbolt erneut: Der Speicher öffnet sich dann so, wie seine Datei ihn enthält.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is a database of another program, not a Runbolt group store&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei ist die Datenbank eines anderen Programms, kein Gruppenspeicher von Runbolt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another program's database is at the store's path. Move it where that program expects it.</source>
        <translation>Die Datenbank eines anderen Programms liegt am Pfad des Speichers. Verschieben Sie sie dorthin, wo dieses Programm sie erwartet.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it was written by a newer version of Runbolt&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei wurde von einer neueren Version von Runbolt geschrieben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Use that newer version; this one cannot read the store without losing what the newer one keeps.</source>
        <translation>Verwenden Sie diese neuere Version; diese hier kann den Speicher nicht lesen, ohne zu verlieren, was die neuere aufbewahrt.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file is damaged, or was written by a newer version of Runbolt&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei ist beschädigt oder wurde von einer neueren Version von Runbolt geschrieben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The file's header gives a form this Runbolt does not know. If a newer Runbolt wrote it, use that one; otherwise treat it as a damaged store (above).</source>
        <translation>Der Kopf der Datei nennt eine Form, die dieses Runbolt nicht kennt. Hat ein neueres Runbolt sie geschrieben, verwenden Sie jenes; sonst behandeln Sie sie wie einen beschädigten Speicher (oben).</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it is&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file is only N bytes long, too short to hold a store: it may have been cut short, and is left as it is&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei ist leer (0 Bytes) und enthält daher keinen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei ist nur N Bytes lang, zu kurz für einen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A store is never empty: Runbolt makes a new one whole beside its place and puts it there in one step. An empty file was cut short by a full disk or a copy that failed, or made by another program. Runbolt does not take it for a new store, so that nothing is exported or saved over what you may still bring back: move it aside (with a &lt;code&gt;registry.db-wal&lt;/code&gt; beside it, which may hold the store), put a backup in its place (or remove it, and Runbolt makes a new, empty store), and start Runbolt again.</source>
        <translation>Ein Speicher ist nie leer: Runbolt legt einen neuen ganz neben seinem Platz an und setzt ihn in einem Schritt dorthin. Eine leere Datei wurde durch eine volle Platte oder eine fehlgeschlagene Kopie gekürzt oder von einem anderen Programm angelegt. Runbolt hält sie nicht für einen neuen Speicher, damit nichts über das exportiert oder gespeichert wird, was Sie vielleicht noch zurückholen können: Verschieben Sie sie zur Seite (mit einer &lt;code&gt;registry.db-wal&lt;/code&gt; daneben, die den Speicher enthalten kann), legen Sie eine Sicherung an ihre Stelle (oder entfernen Sie sie, und Runbolt legt einen neuen, leeren Speicher an) und starten Sie Runbolt erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is a folder, not a file&lt;/i&gt;&lt;br&gt;&lt;i&gt;it names a folder, not a file&lt;/i&gt;&lt;br&gt;&lt;i&gt;it is a character device, not a regular file&lt;/i&gt; (or &lt;i&gt;a block device&lt;/i&gt;, &lt;i&gt;a FIFO (named pipe)&lt;/i&gt;, &lt;i&gt;a socket&lt;/i&gt;, &lt;i&gt;a file of an unknown kind&lt;/i&gt;)</source>
        <translation>&lt;i&gt;Der Pfad ist ein Ordner, keine Datei&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Pfad nennt einen Ordner, keine Datei&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Pfad ist ein zeichenorientiertes Gerät, keine gewöhnliche Datei&lt;/i&gt; (oder &lt;i&gt;ein blockorientiertes Gerät&lt;/i&gt;, &lt;i&gt;ein FIFO (benannte Pipe)&lt;/i&gt;, &lt;i&gt;ein Socket&lt;/i&gt;, &lt;i&gt;eine Datei unbekannter Art&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>The path names something other than a store file, and Runbolt does not open it (opening a device could act on it). Give &lt;code&gt;--&amp;#8288;store&lt;/code&gt; the name of a file.</source>
        <translation>Der Pfad nennt etwas anderes als eine Speicherdatei, und Runbolt öffnet es nicht (das Öffnen eines Geräts könnte darauf wirken). Geben Sie &lt;code&gt;--&amp;#8288;store&lt;/code&gt; den Namen einer Datei.</translation>
    </message>
    <message>
        <source>&lt;i&gt;its symbolic links lead round in a circle, or more than 40 deep&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die symbolischen Verknüpfungen des Pfads führen im Kreis oder tiefer als 40 Ebenen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store's path is a symbolic link that never reaches a file. Point the link at the store file.</source>
        <translation>Der Pfad des Speichers ist ein symbolischer Link, der nie eine Datei erreicht. Richten Sie den Link auf die Speicherdatei.</translation>
    </message>
    <message>
        <source>&lt;i&gt;permission denied&lt;/i&gt;&lt;br&gt;&lt;i&gt;it cannot be written&lt;/i&gt;&lt;br&gt;&lt;i&gt;it or its folder cannot be written&lt;/i&gt;&lt;br&gt;&lt;i&gt;its folder does not allow the write-ahead log beside it&lt;/i&gt;</source>
        <translation>&lt;i&gt;Zugriff verweigert&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei kann nicht beschrieben werden&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei oder ihr Ordner kann nicht beschrieben werden&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Ordner der Datei erlaubt das Protokoll daneben nicht&lt;/i&gt;</translation>
    </message>
    <message>
        <source>You may not read or write the file, or create files in its folder (Runbolt keeps its log &lt;code&gt;registry.db-wal&lt;/code&gt; beside the store). Make both yours and writable, for example with &lt;code&gt;chmod u+rw&lt;/code&gt; on the file and &lt;code&gt;chmod u+rwx&lt;/code&gt; on the folder, or move the store to a folder you own.</source>
        <translation>Sie dürfen die Datei nicht lesen oder schreiben oder in ihrem Ordner keine Dateien anlegen (Runbolt führt sein Protokoll &lt;code&gt;registry.db-wal&lt;/code&gt; neben dem Speicher). Machen Sie beide zu Ihren und beschreibbar, zum Beispiel mit &lt;code&gt;chmod u+rw&lt;/code&gt; auf die Datei und &lt;code&gt;chmod u+rwx&lt;/code&gt; auf den Ordner, oder verschieben Sie den Speicher in einen Ordner, der Ihnen gehört.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it cannot be written (REASON), and the log beside it holds changes not yet in it (FILE-wal)&lt;/i&gt;&lt;br&gt;&lt;i&gt;it cannot be written: its folder does not allow the log beside it (REASON), and the log beside it holds changes not yet in it (FILE-wal)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei kann nicht beschrieben werden (REASON), und das Protokoll daneben enthält Änderungen, die noch nicht in ihr stehen (FILE-wal)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei kann nicht beschrieben werden: Der Ordner der Datei erlaubt das Protokoll daneben nicht (REASON), und das Protokoll daneben enthält Änderungen, die noch nicht in ihr stehen (FILE-wal)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store is on a read-only disk or mount, or the file is read-only or immutable, and a log with changes lies beside it, so the file alone is not the whole store. Make the file and its folder writable again (for example &lt;code&gt;chattr -i&lt;/code&gt; on the file, or mount the disk for writing) and start Runbolt again.</source>
        <translation>Der Speicher liegt auf einer schreibgeschützten Platte oder Einhängung, oder die Datei ist schreibgeschützt oder unveränderlich, und daneben liegt ein Protokoll mit Änderungen, sodass die Datei allein nicht der ganze Speicher ist. Machen Sie die Datei und ihren Ordner wieder beschreibbar (zum Beispiel mit &lt;code&gt;chattr -i&lt;/code&gt; auf die Datei, oder hängen Sie die Platte zum Schreiben ein) und starten Sie Runbolt erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the folder &quot;FOLDER&quot; cannot be created (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file cannot be created (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file cannot be created (no free name beside it)&lt;/i&gt;&lt;br&gt;&lt;i&gt;its permissions cannot be set (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the new store could not be written whole beside it&lt;/i&gt;&lt;br&gt;&lt;i&gt;the new store cannot be put in place (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Ordner „FOLDER“ kann nicht angelegt werden (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei kann nicht angelegt werden (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Datei kann nicht angelegt werden (kein freier Name daneben)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Die Berechtigungen der Datei können nicht gesetzt werden (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der neue Speicher konnte daneben nicht vollständig geschrieben werden&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der neue Speicher kann nicht an seinen Platz gebracht werden (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A new store could not be made where it belongs, for the reason in brackets (for example &lt;i&gt;Permission denied&lt;/i&gt; or &lt;i&gt;No space left on device&lt;/i&gt;). Make the folder above it writable, or free space.</source>
        <translation>Ein neuer Speicher konnte nicht dort angelegt werden, wo er hingehört, aus dem Grund in Klammern (zum Beispiel &lt;i&gt;Keine Berechtigung&lt;/i&gt; oder &lt;i&gt;Auf dem Gerät ist kein Speicherplatz mehr verfügbar&lt;/i&gt;). Machen Sie den Ordner darüber beschreibbar, oder schaffen Sie Platz.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the disk is full&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Datenträger ist voll&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Free space on the disk that holds the store.</source>
        <translation>Schaffen Sie Platz auf der Platte, die den Speicher enthält.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file would be larger than the system allows&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Datei würde größer werden, als das System erlaubt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store may not grow past the largest file size set for you (&lt;code&gt;ulimit -f&lt;/code&gt;). Nothing half-written is kept. Raise the limit, or ask whoever set it.</source>
        <translation>Der Speicher darf nicht über die größte Dateigröße hinaus wachsen, die für Sie festgelegt ist (&lt;code&gt;ulimit -f&lt;/code&gt;). Nichts halb Geschriebenes bleibt erhalten. Heben Sie die Grenze an, oder fragen Sie, wer sie festgelegt hat.</translation>
    </message>
    <message>
        <source>&lt;i&gt;another program held it locked for longer than N s&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ein anderes Programm hielt ihn länger als N s gesperrt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another program, or a copy of Runbolt or &lt;code&gt;runbolt-groups&lt;/code&gt; in the middle of a long import, kept the store to itself. Wait for it to finish, or close it, and start Runbolt again.</source>
        <translation>Ein anderes Programm oder ein Runbolt oder &lt;code&gt;runbolt-groups&lt;/code&gt; mitten in einem langen Import hat den Speicher für sich behalten. Warten Sie, bis es fertig ist, oder schließen Sie es, und starten Sie Runbolt erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Es ist kein Konfigurationsordner bekannt (weder XDG_CONFIG_HOME noch HOME ist gesetzt)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Runbolt cannot tell where your store is. Start it from your desktop or a login shell, which set &lt;code&gt;HOME&lt;/code&gt;.</source>
        <translation>Runbolt kann nicht feststellen, wo Ihr Speicher ist. Starten Sie es von Ihrem Desktop oder aus einer Anmelde-Shell, die &lt;code&gt;HOME&lt;/code&gt; setzen.</translation>
    </message>
    <message>
        <source>A damaged store</source>
        <translation>Ein beschädigter Speicher</translation>
    </message>
    <message>
        <source>Every page of the store carries a checksum of what Runbolt wrote there, and every page Runbolt reads, from the file or from the log beside it (&lt;code&gt;registry.db-wal&lt;/code&gt;), is checked against it. A page that does not match gives one of</source>
        <translation>Jede Seite des Speichers trägt eine Prüfsumme dessen, was Runbolt dorthin geschrieben hat, und jede Seite, die Runbolt liest, aus der Datei oder aus dem Protokoll daneben (&lt;code&gt;registry.db-wal&lt;/code&gt;), wird daran geprüft. Eine Seite, die nicht passt, ergibt eine von</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page N does not match its checksum&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Gruppenspeicher „FILE“ ist beschädigt: Seite N stimmt nicht mit ihrer Prüfsumme überein&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page N in its log &quot;LOG&quot; does not match its checksum&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Gruppenspeicher „FILE“ ist beschädigt: Seite N in seinem Protokoll „LOG“ stimmt nicht mit ihrer Prüfsumme überein&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page 1 says that the pages keep no checksums&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Gruppenspeicher „FILE“ ist beschädigt: Seite 1 gibt an, dass die Seiten keine Prüfsummen tragen&lt;/i&gt;</translation>
    </message>
    <message>
        <source>at start, or as the cause of a failed list, group, save, export or import. The disk, or another program writing into the file, changed it. No group is then listed, shown, exported or saved from part of the store: what Runbolt cannot read whole it does not use. Move the file, and a log beside it, aside to keep them; Runbolt then starts with an empty store, into which you can bring back your last backup with &lt;code&gt;runbolt-groups import&lt;/code&gt;.</source>
        <translation>beim Start oder als Ursache einer fehlgeschlagenen Liste, Gruppe, Speicherung, eines Exports oder Imports. Die Platte oder ein anderes Programm, das in die Datei schrieb, hat sie verändert. Aus einem Teil des Speichers wird dann keine Gruppe aufgeführt, gezeigt, exportiert oder gespeichert: Was Runbolt nicht ganz lesen kann, verwendet es nicht. Verschieben Sie die Datei und ein Protokoll daneben zur Seite, um sie zu behalten; Runbolt beginnt dann mit einem leeren Speicher, in den Sie Ihre letzte Sicherung mit &lt;code&gt;runbolt-groups import&lt;/code&gt; zurückholen können.</translation>
    </message>
    <message>
        <source>Runbolt opens its key &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, creating it when it is not there, as its windows are made. If Windows refuses, the box &lt;i&gt;Cannot create key 'Software\PLW': REASON&lt;/i&gt; says why (for example &lt;i&gt;Access is denied.&lt;/i&gt;), once for the Groups window and once for the Create Group window; the windows then open, but every action that needs the groups says &lt;i&gt;The group store is not open.&lt;/i&gt; Look at the key in Registry Editor (&lt;code&gt;regedit&lt;/code&gt;): under &lt;i&gt;Permissions...&lt;/i&gt; of the key your user needs Full Control. A key your administrator locked by policy must be unlocked by them. Then close Runbolt and start it again.</source>
        <translation>Runbolt öffnet seinen Schlüssel &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; und legt ihn an, wenn er nicht da ist, während seine Fenster entstehen. Verweigert Windows das, sagt das Fenster &lt;i&gt;Der Schlüssel 'Software\PLW' kann nicht angelegt werden: REASON&lt;/i&gt;, warum (zum Beispiel &lt;i&gt;Zugriff verweigert&lt;/i&gt;), einmal für das Fenster Gruppen und einmal für das Fenster Gruppe anlegen; die Fenster öffnen sich dann, aber jede Aktion, die die Gruppen braucht, sagt &lt;i&gt;Der Gruppenspeicher ist nicht geöffnet.&lt;/i&gt; Sehen Sie sich den Schlüssel im Registrierungs-Editor (&lt;code&gt;regedit&lt;/code&gt;) an: Unter &lt;i&gt;Berechtigungen...&lt;/i&gt; des Schlüssels braucht Ihr Benutzer Vollzugriff. Einen Schlüssel, den Ihr Administrator per Richtlinie gesperrt hat, muss er entsperren. Schließen Sie dann Runbolt und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>Copies of Runbolt and &lt;code&gt;runbolt-groups&lt;/code&gt; take turns with the registry through a lock that Windows keeps for your session. If Windows will not make it, Runbolt shows one box titled &lt;i&gt;Error&lt;/i&gt;, &lt;i&gt;Cannot open the group store &quot;HKEY_CURRENT_USER&quot;: REASON.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 1) rather than save groups that another copy could mix with its own. Close Runbolt and every &lt;code&gt;runbolt-groups&lt;/code&gt;, and start Runbolt again; if it stays, sign out of Windows and in again.</source>
        <translation>Runbolt und &lt;code&gt;runbolt-groups&lt;/code&gt; greifen der Reihe nach auf die Registrierung zu, durch eine Sperre, die Windows für Ihre Sitzung hält. Legt Windows sie nicht an, zeigt Runbolt ein Fenster mit dem Titel &lt;i&gt;Fehler&lt;/i&gt;, &lt;i&gt;Der Gruppenspeicher „HKEY_CURRENT_USER“ kann nicht geöffnet werden: REASON.&lt;/i&gt;, und endet, wenn Sie &lt;b&gt;OK&lt;/b&gt; drücken (mit dem Exit-Status 1), statt Gruppen zu speichern, die ein anderes Runbolt mit seinen eigenen vermischen könnte. Schließen Sie Runbolt und jedes &lt;code&gt;runbolt-groups&lt;/code&gt; und starten Sie Runbolt erneut; bleibt es dabei, melden Sie sich bei Windows ab und wieder an.</translation>
    </message>
    <message>
        <source>Runbolt takes no files and no options of its own on Windows. Started with any (from a shortcut whose target was edited, say), it shows one box titled &lt;i&gt;Error&lt;/i&gt; naming the first it cannot use, for example &lt;i&gt;Unknown option '--&amp;#8288;bogus'.&lt;/i&gt; or &lt;i&gt;Unexpected argument 'FILE': Runbolt opens no files.&lt;/i&gt;, followed by &lt;i&gt;Start Runbolt without it: on Windows it takes no files and no options of its own.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 2), before it opens the registry. Remove the words after &lt;code&gt;runbolt.exe&lt;/code&gt; from the shortcut's target and start it again.</source>
        <translation>Unter Windows nimmt Runbolt keine Dateien und keine eigenen Optionen. Mit welchen auch immer gestartet (etwa von einer Verknüpfung, deren Ziel bearbeitet wurde), zeigt es ein Fenster mit dem Titel &lt;i&gt;Fehler&lt;/i&gt;, das das erste nennt, das es nicht verwenden kann, zum Beispiel &lt;i&gt;Unknown option '--&amp;#8288;bogus'.&lt;/i&gt; oder &lt;i&gt;Unexpected argument 'FILE': Runbolt opens no files.&lt;/i&gt;, gefolgt von &lt;i&gt;Start Runbolt without it: on Windows it takes no files and no options of its own.&lt;/i&gt; (die Befehlszeile spricht Englisch), und endet, wenn Sie &lt;b&gt;OK&lt;/b&gt; drücken (mit dem Exit-Status 2), bevor es die Registrierung öffnet. Entfernen Sie die Wörter nach &lt;code&gt;runbolt.exe&lt;/code&gt; aus dem Ziel der Verknüpfung und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>While Runbolt runs</source>
        <translation>Während Runbolt läuft</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot use the group store &quot;FILE&quot;: REASON.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: REASON.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Gruppenspeicher „FILE“ kann nicht verwendet werden: REASON.&lt;/i&gt;&lt;br&gt;&lt;i&gt;In den Gruppenspeicher „FILE“ kann nicht geschrieben werden: REASON.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A read or write failed while Runbolt was running, for example because the disk is full or another program held the store too long. Nothing half-done is kept. Mend the cause and do the action again.</source>
        <translation>Ein Lesen oder Schreiben ist fehlgeschlagen, während Runbolt lief, zum Beispiel weil die Platte voll ist oder ein anderes Programm den Speicher zu lange hielt. Nichts halb Getanes bleibt erhalten. Beheben Sie die Ursache und führen Sie die Aktion erneut aus.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: it cannot be written (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: it cannot be written: its folder does not allow the log beside it (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;In den Gruppenspeicher „FILE“ kann nicht geschrieben werden: Die Datei kann nicht beschrieben werden (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;In den Gruppenspeicher „FILE“ kann nicht geschrieben werden: Die Datei kann nicht beschrieben werden: Der Ordner der Datei erlaubt das Protokoll daneben nicht (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store is on a read-only disk or mount, the file is read-only or immutable (&lt;code&gt;chattr +i&lt;/code&gt;), or its folder does not let Runbolt keep its log beside it. Runbolt then shows the groups as the file holds them and changes nothing: every save, rename and delete is refused. Make the file and its folder writable and start Runbolt again to change groups.</source>
        <translation>Der Speicher liegt auf einer schreibgeschützten Platte oder Einhängung, die Datei ist schreibgeschützt oder unveränderlich (&lt;code&gt;chattr +i&lt;/code&gt;), oder ihr Ordner lässt Runbolt sein Protokoll nicht daneben führen. Runbolt zeigt dann die Gruppen so, wie die Datei sie enthält, und ändert nichts: Jedes Speichern, Umbenennen und Löschen wird verweigert. Machen Sie die Datei und ihren Ordner beschreibbar und starten Sie Runbolt erneut, um Gruppen zu ändern.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: the file was removed or replaced while it was open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;In den Gruppenspeicher „FILE“ kann nicht geschrieben werden: Die Datei wurde entfernt oder ersetzt, während sie geöffnet war.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store's file or its folder was deleted or replaced while Runbolt ran; nothing more is written into a file that no one would open again. Close Runbolt and start it again: it opens the store at its path (a new one if the file is gone).</source>
        <translation>Die Datei des Speichers oder ihr Ordner wurde gelöscht oder ersetzt, während Runbolt lief; in eine Datei, die niemand wieder öffnen würde, wird nichts mehr geschrieben. Schließen Sie Runbolt und starten Sie es erneut: Es öffnet den Speicher an seinem Pfad (einen neuen, wenn die Datei fort ist).</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;HKEY_CURRENT_USER&quot;: another program held it locked for longer than 5 s&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store &quot;HKEY_CURRENT_USER&quot;: another program held it locked for longer than 5 s&lt;/i&gt;</source>
        <translation>&lt;i&gt;In den Gruppenspeicher „HKEY_CURRENT_USER“ kann nicht geschrieben werden: Ein anderes Programm hielt ihn länger als 5 s gesperrt&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Gruppenspeicher „HKEY_CURRENT_USER“ kann nicht gelesen werden: Ein anderes Programm hielt ihn länger als 5 s gesperrt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copies of Runbolt and &lt;code&gt;runbolt-groups&lt;/code&gt; save, and read a group or write an export, one at a time. Another one kept the groups to itself for longer than 5 seconds, in the middle of a long import or export, or stuck. Nothing was changed. Wait for it to finish, or close it, and do the action again.</source>
        <translation>Runbolt und &lt;code&gt;runbolt-groups&lt;/code&gt; speichern, lesen eine Gruppe und schreiben einen Export eines nach dem anderen. Ein anderes hat die Gruppen länger als 5 Sekunden für sich behalten, mitten in einem langen Import oder Export, oder es hängt. Nichts wurde geändert. Warten Sie, bis es fertig ist, oder schließen Sie es, und wiederholen Sie die Aktion.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;HKEY_CURRENT_USER&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store &quot;HKEY_CURRENT_USER&quot;: REASON&lt;/i&gt;</source>
        <translation>&lt;i&gt;In den Gruppenspeicher „HKEY_CURRENT_USER“ kann nicht geschrieben werden: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Gruppenspeicher „HKEY_CURRENT_USER“ kann nicht gelesen werden: REASON&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Windows could not let Runbolt wait for its turn, for the reason it gives. Nothing was changed. Close Runbolt and start it again.</source>
        <translation>Windows konnte Runbolt nicht warten lassen, bis es an der Reihe ist, aus dem Grund, den es nennt. Nichts wurde geändert. Schließen Sie Runbolt und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot read the list of groups.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Liste der Gruppen kann nicht gelesen werden.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Der Gruppenspeicher kann nicht gelesen werden.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The groups could not be read; the details say why. Nothing was changed, and a list is never shown shorter than the store holds. Mend the cause, then switch to another Runbolt window and back, which reads the list again.</source>
        <translation>Die Gruppen konnten nicht gelesen werden; die Details sagen, warum. Nichts wurde geändert, und eine Liste wird nie kürzer gezeigt, als der Speicher sie enthält. Beheben Sie die Ursache und wechseln Sie dann zu einem anderen Runbolt-Fenster und zurück, was die Liste neu liest.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store is not open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Gruppenspeicher ist nicht geöffnet.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The window could not reach the groups when it was made, and said why then. Mend the cause, then close Runbolt and start it again.</source>
        <translation>Das Fenster konnte die Gruppen nicht erreichen, als es entstand, und hat damals gesagt, warum. Beheben Sie die Ursache, schließen Sie dann Runbolt und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to create key NAME&lt;/i&gt;</source>
        <translation>&lt;i&gt;Der Schlüssel NAME konnte nicht angelegt werden&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving could not make the group's key; nothing of the group was written. See the details, mend the cause and save again.</source>
        <translation>Das Speichern konnte den Schlüssel der Gruppe nicht anlegen; nichts von der Gruppe wurde geschrieben. Sehen Sie in die Details, beheben Sie die Ursache und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to set data for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Daten für 'ENTRY' konnten nicht geschrieben werden&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving could not write an entry of the group (&lt;i&gt;1&lt;/i&gt;, &lt;i&gt;2&lt;/i&gt;, ... or &lt;i&gt;Nos&lt;/i&gt;); the group is not kept. See the details for the cause.</source>
        <translation>Das Speichern konnte einen Eintrag der Gruppe nicht schreiben (&lt;i&gt;1&lt;/i&gt;, &lt;i&gt;2&lt;/i&gt;, ... oder &lt;i&gt;Nos&lt;/i&gt;); die Gruppe wird nicht aufbewahrt. Die Ursache steht in den Details.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to get data for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Daten für 'ENTRY' konnten nicht gelesen werden&lt;/i&gt;</translation>
    </message>
    <message>
        <source>An entry could not be read. See the details.</source>
        <translation>Ein Eintrag konnte nicht gelesen werden. Sehen Sie in die Details.</translation>
    </message>
    <message>
        <source>When the help does not open</source>
        <translation>Wenn sich die Hilfe nicht öffnet</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot find the help file rbt95.html (looked in these folders: FOLDERS)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Die Hilfedatei rbt95.html wurde nicht gefunden (gesucht in diesen Ordnern: FOLDERS)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The help document is missing; the message lists, one a line, the folders where it was looked for. It must be &lt;!--windows--&gt;in the folder of &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;beside the program or in its data folder (&lt;code&gt;share/runbolt&lt;/code&gt; under the folder Runbolt was installed to)&lt;!--/linux--&gt;; reinstall Runbolt.</source>
        <translation>Das Hilfedokument fehlt; die Meldung führt, einen je Zeile, die Ordner auf, in denen es gesucht wurde. Es muss &lt;!--windows--&gt;im Ordner von &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;neben dem Programm oder in seinem Datenordner (&lt;code&gt;share/runbolt&lt;/code&gt; unter dem Ordner, in den Runbolt installiert wurde)&lt;!--/linux--&gt; liegen; installieren Sie Runbolt neu.</translation>
    </message>
    <message>
        <source>&lt;i&gt;No help file has been set.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Es ist keine Hilfedatei festgelegt.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The Groups window could not be made whole at start, so no help was set up. Close Runbolt and start it again; if it stays, reinstall Runbolt.</source>
        <translation>Das Fenster Gruppen konnte beim Start nicht ganz entstehen, daher wurde keine Hilfe eingerichtet. Schließen Sie Runbolt und starten Sie es erneut; bleibt es so, installieren Sie Runbolt neu.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Backup&quot; id=&quot;Backup&quot;&gt;Backups and moving groups: runbolt-groups&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Backup&quot; id=&quot;Backup&quot;&gt;Sicherungen und Umzug von Gruppen: runbolt-groups&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups&lt;/code&gt; is Runbolt's command-line companion. It works on the same store as the windows, and may run while Runbolt is open.&lt;!--windows--&gt; It is &lt;code&gt;runbolt-groups.exe&lt;/code&gt; in Runbolt's folder; run it from a Command Prompt or PowerShell there, or with its full path.&lt;!--/windows--&gt;</source>
        <translation>&lt;code&gt;runbolt-groups&lt;/code&gt; ist der Befehlszeilen-Begleiter von Runbolt. Es arbeitet mit demselben Speicher wie die Fenster und darf laufen, während Runbolt offen ist.&lt;!--windows--&gt; Es ist &lt;code&gt;runbolt-groups.exe&lt;/code&gt; im Ordner von Runbolt; führen Sie es dort in einer Eingabeaufforderung oder PowerShell aus, oder mit seinem vollständigen Pfad.&lt;!--/windows--&gt; Es spricht Englisch.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Was er tut</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups list&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups list&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the names of the groups, one a line, in the order of the Groups window</source>
        <translation>die Namen der Gruppen, einen je Zeile, in der Reihenfolge des Fensters Gruppen</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups show NAME&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups show NAME&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the program paths of the group NAME, one a line (&lt;i&gt;Error&lt;/i&gt; for an entry that is missing; at most the first 100,000)</source>
        <translation>die Programmpfade der Gruppe NAME, einen je Zeile (&lt;i&gt;Error&lt;/i&gt; für einen fehlenden Eintrag; höchstens die ersten 100.000)</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups create NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups create NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>a new group NAME of the programs PATH, in order: two or more, checked as the Create Group window checks them</source>
        <translation>eine neue Gruppe NAME aus den Programmen PATH, der Reihe nach: zwei oder mehr, geprüft wie im Fenster Gruppe anlegen</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups add NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups add NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>appends the programs PATH to the group NAME</source>
        <translation>hängt die Programme PATH an die Gruppe NAME an</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups remove NAME POSITION...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups remove NAME POSITION...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>removes the entries at each POSITION from the group NAME (1 for the first, as &lt;code&gt;show&lt;/code&gt; lists them)</source>
        <translation>entfernt die Einträge an jeder POSITION aus der Gruppe NAME (1 für den ersten, wie &lt;code&gt;show&lt;/code&gt; sie aufführt)</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups set NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups set NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>replaces the programs of the group NAME with PATH, in order</source>
        <translation>ersetzt die Programme der Gruppe NAME durch PATH, der Reihe nach</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups rename OLD NEW&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups rename OLD NEW&lt;/code&gt;</translation>
    </message>
    <message>
        <source>renames the group OLD to NEW, as &lt;b&gt;Rename Group&lt;/b&gt; does; a change of case alone is a rename too</source>
        <translation>benennt die Gruppe OLD in NEW um, wie &lt;b&gt;Umbenennen&lt;/b&gt; es tut; auch eine bloße Änderung der Schreibung ist ein Umbenennen</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups delete NAME...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups delete NAME...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>deletes each group NAME with all of its entries</source>
        <translation>löscht jede Gruppe NAME mit allen ihren Einträgen</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups export FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups export FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>every group to FILE, a &lt;code&gt;.reg&lt;/code&gt; file that Windows' Registry Editor imports (UTF-16, &quot;Windows Registry Editor Version 5.00&quot;); with &lt;code&gt;--&amp;#8288;regedit4&lt;/code&gt; the older &quot;REGEDIT4&quot; form</source>
        <translation>jede Gruppe in FILE, eine &lt;code&gt;.reg&lt;/code&gt;-Datei, die der Registrierungs-Editor von Windows importiert (UTF-16, &quot;Windows Registry Editor Version 5.00&quot;); mit &lt;code&gt;--&amp;#8288;regedit4&lt;/code&gt; die ältere Form &quot;REGEDIT4&quot;</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups import FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups import FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the groups of the &lt;code&gt;.reg&lt;/code&gt; file FILE, all of them or none. Groups that exist already stop the import unless &lt;code&gt;--&amp;#8288;replace&lt;/code&gt; is given, which replaces them. Names compare as everywhere in Runbolt: &lt;code&gt;[…\PLW\Games]&lt;/code&gt; and &lt;code&gt;[…\PLW\games]&lt;/code&gt; in one file are one group, and the command counts it once. FILE must be a regular file, of any size.</source>
        <translation>die Gruppen der &lt;code&gt;.reg&lt;/code&gt;-Datei FILE, alle oder keine. Gruppen, die es schon gibt, halten den Import an, außer mit &lt;code&gt;--&amp;#8288;replace&lt;/code&gt;, das sie ersetzt. Namen vergleichen sich wie überall in Runbolt: &lt;code&gt;[…\PLW\Games]&lt;/code&gt; und &lt;code&gt;[…\PLW\games]&lt;/code&gt; in einer Datei sind eine Gruppe, und der Befehl zählt sie einmal. FILE muss eine gewöhnliche Datei sein, von beliebiger Größe.</translation>
    </message>
    <message>
        <source>&lt;code&gt;--&amp;#8288;store FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;--&amp;#8288;store FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>before the command: work on another store file instead of your own</source>
        <translation>vor dem Befehl: mit einer anderen Speicherdatei statt Ihrer eigenen arbeiten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back up&lt;/b&gt; your groups: &lt;code&gt;runbolt-groups export ~/runbolt-groups.reg&lt;/code&gt;. Restore them with &lt;code&gt;runbolt-groups import --&amp;#8288;replace ~/runbolt-groups.reg&lt;/code&gt;.</source>
        <translation>&lt;b&gt;Sichern&lt;/b&gt; Sie Ihre Gruppen: &lt;code&gt;runbolt-groups export ~/runbolt-groups.reg&lt;/code&gt;. Stellen Sie sie mit &lt;code&gt;runbolt-groups import --&amp;#8288;replace ~/runbolt-groups.reg&lt;/code&gt; wieder her.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move&lt;/b&gt; them to another computer or user: export there, copy the file, import here. A file exported here imports into the Windows registry with Registry Editor, and a file Registry Editor exports from &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; imports here.</source>
        <translation>&lt;b&gt;Ziehen&lt;/b&gt; Sie sie auf einen anderen Rechner oder Benutzer &lt;b&gt;um&lt;/b&gt;: dort exportieren, die Datei kopieren, hier importieren. Eine hier exportierte Datei lässt sich mit dem Registrierungs-Editor in die Windows-Registrierung importieren, und eine Datei, die der Registrierungs-Editor aus &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; exportiert, lässt sich hier importieren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back up&lt;/b&gt; your groups: &lt;code&gt;runbolt-groups.exe export %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt; (in PowerShell, &lt;code&gt;$env:USERPROFILE\Documents\runbolt-groups.reg&lt;/code&gt;). Restore them with &lt;code&gt;runbolt-groups.exe import --&amp;#8288;replace %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt;.</source>
        <translation>&lt;b&gt;Sichern&lt;/b&gt; Sie Ihre Gruppen: &lt;code&gt;runbolt-groups.exe export %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt; (in PowerShell &lt;code&gt;$env:USERPROFILE\Documents\runbolt-groups.reg&lt;/code&gt;). Stellen Sie sie mit &lt;code&gt;runbolt-groups.exe import --&amp;#8288;replace %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt; wieder her.</translation>
    </message>
    <message>
        <source>Registry Editor does the same: start &lt;code&gt;regedit&lt;/code&gt;, select &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, and choose &lt;i&gt;File &amp;gt; Export...&lt;/i&gt; with &lt;i&gt;Selected branch&lt;/i&gt;; a double-click on the saved &lt;code&gt;.reg&lt;/code&gt; file brings the groups back. The two kinds of file are the same, so either tool reads what the other wrote.</source>
        <translation>Der Registrierungs-Editor tut dasselbe: Starten Sie &lt;code&gt;regedit&lt;/code&gt;, wählen Sie &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; und dann &lt;i&gt;Datei &amp;gt; Exportieren...&lt;/i&gt; mit &lt;i&gt;Ausgewählte Teilstruktur&lt;/i&gt;; ein Doppelklick auf die gespeicherte &lt;code&gt;.reg&lt;/code&gt;-Datei bringt die Gruppen zurück. Die beiden Arten von Dateien sind dieselben, daher liest jedes Werkzeug, was das andere geschrieben hat.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move&lt;/b&gt; them to another computer or user: export there, copy the file, import here.</source>
        <translation>&lt;b&gt;Ziehen&lt;/b&gt; Sie sie auf einen anderen Rechner oder Benutzer &lt;b&gt;um&lt;/b&gt;: dort exportieren, die Datei kopieren, hier importieren.</translation>
    </message>
    <message>
        <source>&lt;!--linux--&gt;Export refuses to write over anything that is not a regular file, and over any store or other SQLite database, so it cannot destroy a store.&lt;!--/linux--&gt;&lt;!--windows--&gt;Export refuses to write over anything that is not a regular file, such as a device (&lt;code&gt;NUL&lt;/code&gt;, &lt;code&gt;COM1&lt;/code&gt;), and over a database file another program keeps, so it cannot destroy that program's data.&lt;!--/windows--&gt; Import reads only a regular file, of any size and any number of lines: it reads, checks and writes the file a line at a time, so that it needs memory for one line, never for the whole file, and a store of a million groups comes back from its own export. It is all one transaction: a file with a mistake is refused with the number of the line and what is wrong there (a key outside &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, a key deeper than the registry's 512 levels, a name too long, a value it cannot read, a line longer than 10,000,000 characters or a value larger than 4 MiB, the bounds that keep its memory small; no export writes more), and nothing is changed. A line &lt;code&gt;[-&amp;#8288;HKEY_CURRENT_USER\Software\PLW\NAME]&lt;/code&gt; deletes that group; the command says how many groups it imported and deleted. Names and paths holding control characters are printed with escapes such as &lt;code&gt;\x1b&lt;/code&gt;, so none reaches your &lt;!--linux--&gt;terminal&lt;!--/linux--&gt;&lt;!--windows--&gt;Command Prompt or PowerShell window&lt;!--/windows--&gt;. The exit status is 0 on success; 1 when the command failed or was refused, a name the group rules refuse included (&lt;code&gt;show &quot;&quot;&lt;/code&gt;, &lt;code&gt;delete &quot;&quot;&lt;/code&gt;); and 2 only when the command line is not one of the command's forms (an unknown command or option, a missing or extra argument); &lt;!--linux--&gt;&lt;code&gt;runbolt-groups --&amp;#8288;help&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe /?&lt;/code&gt; (or &lt;code&gt;--&amp;#8288;help&lt;/code&gt;)&lt;!--/windows--&gt; lists everything.</source>
        <translation>&lt;!--linux--&gt;Der Export weigert sich, über etwas zu schreiben, das keine gewöhnliche Datei ist, und über jeden Speicher und jede andere SQLite-Datenbank, daher kann er keinen Speicher zerstören.&lt;!--/linux--&gt;&lt;!--windows--&gt;Der Export weigert sich, über etwas zu schreiben, das keine gewöhnliche Datei ist, etwa ein Gerät (&lt;code&gt;NUL&lt;/code&gt;, &lt;code&gt;COM1&lt;/code&gt;), und über eine Datenbankdatei, die ein anderes Programm führt, daher kann er die Daten dieses Programms nicht zerstören.&lt;!--/windows--&gt; Der Import liest nur eine gewöhnliche Datei, von beliebiger Größe und beliebig vielen Zeilen: Er liest, prüft und schreibt die Datei Zeile für Zeile, sodass er Speicher für eine Zeile braucht, nie für die ganze Datei, und ein Speicher von einer Million Gruppen aus seinem eigenen Export zurückkommt. Alles ist eine Transaktion: Eine Datei mit einem Fehler wird mit der Nummer der Zeile und dem, was dort falsch ist, abgelehnt (ein Schlüssel außerhalb von &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, ein Schlüssel tiefer als die 512 Ebenen der Registrierung, ein zu langer Name, ein Wert, den er nicht lesen kann, eine Zeile von mehr als 10.000.000 Zeichen oder ein Wert von mehr als 4 MiB, die Grenzen, die seinen Speicher klein halten; kein Export schreibt mehr), und nichts wird geändert. Eine Zeile &lt;code&gt;[-&amp;#8288;HKEY_CURRENT_USER\Software\PLW\NAME]&lt;/code&gt; löscht diese Gruppe; der Befehl sagt, wie viele Gruppen er importiert und gelöscht hat. Namen und Pfade mit Steuerzeichen werden mit Escapes wie &lt;code&gt;\x1b&lt;/code&gt; ausgegeben, sodass keins Ihr &lt;!--linux--&gt;Terminal&lt;!--/linux--&gt;&lt;!--windows--&gt;Fenster der Eingabeaufforderung oder von PowerShell&lt;!--/windows--&gt; erreicht. Der Exit-Status ist 0 bei Erfolg; 1, wenn der Befehl fehlgeschlagen ist oder abgelehnt wurde, einschließlich eines Namens, den die Gruppenregeln ablehnen (&lt;code&gt;show &quot;&quot;&lt;/code&gt;, &lt;code&gt;delete &quot;&quot;&lt;/code&gt;); und 2 nur, wenn die Befehlszeile keine der Formen des Befehls ist (ein unbekannter Befehl oder eine unbekannte Option, ein fehlendes oder überzähliges Argument); &lt;!--linux--&gt;&lt;code&gt;runbolt-groups --&amp;#8288;help&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe /?&lt;/code&gt; (oder &lt;code&gt;--&amp;#8288;help&lt;/code&gt;)&lt;!--/windows--&gt; führt alles auf.</translation>
    </message>
    <message>
        <source>&lt;code&gt;add&lt;/code&gt;, &lt;code&gt;remove&lt;/code&gt; and &lt;code&gt;set&lt;/code&gt; change a group as &lt;a href=&quot;#EditGroup&quot;&gt;Edit Group&lt;/a&gt; saves it: in one step, leaving two programs or more, and keeping everything else the group holds.</source>
        <translation>&lt;code&gt;add&lt;/code&gt;, &lt;code&gt;remove&lt;/code&gt; und &lt;code&gt;set&lt;/code&gt; ändern eine Gruppe so, wie &lt;a href=&quot;#EditGroup&quot;&gt;Eine Gruppe bearbeiten&lt;/a&gt; sie speichert: in einem Schritt, mit zwei oder mehr verbleibenden Programmen und unter Beibehaltung von allem anderen, was die Gruppe enthält.</translation>
    </message>
    <message>
        <source>Its messages begin with &lt;code&gt;runbolt-groups:&lt;/code&gt; and name what failed; those of creating, changing, renaming and deleting groups follow the windows' rules:</source>
        <translation>Seine Meldungen beginnen mit &lt;code&gt;runbolt-groups:&lt;/code&gt; und nennen, was fehlgeschlagen ist; sie sind Englisch, und die des Anlegens, Änderns, Umbenennens und Löschens von Gruppen folgen den Regeln der Fenster:</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot remove from the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot set the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot remove from the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot set the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group keeps two programs or more: name two or more program paths, or remove fewer entries. Nothing was changed.</source>
        <translation>Eine Gruppe behält zwei oder mehr Programme: Nennen Sie zwei oder mehr Programmpfade, oder entfernen Sie weniger Einträge. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot remove from the group &quot;NAME&quot;: it has no entry N; it holds M&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot remove from the group &quot;NAME&quot;: it has no entry N; it holds M&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The positions count from 1 to the group's last entry; see them with &lt;code&gt;runbolt-groups show NAME&lt;/code&gt;.</source>
        <translation>Die Positionen zählen von 1 bis zum letzten Eintrag der Gruppe; sehen Sie sie mit &lt;code&gt;runbolt-groups show NAME&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;a position is a whole number from 1, as show lists the entries: 'TEXT'&lt;/i&gt;</source>
        <translation>&lt;i&gt;a position is a whole number from 1, as show lists the entries: 'TEXT'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Give each position as a number: 1 for the first entry.</source>
        <translation>Geben Sie jede Position als Zahl an: 1 für den ersten Eintrag.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot add to the group &quot;NAME&quot;: another program changed it while this command ran; nothing was changed&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot add to the group &quot;NAME&quot;: another program changed it while this command ran; nothing was changed&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another copy of Runbolt or &lt;code&gt;runbolt-groups&lt;/code&gt; changed the group at that very moment. Run the command again.</source>
        <translation>Ein anderes Runbolt oder &lt;code&gt;runbolt-groups&lt;/code&gt; hat die Gruppe genau in diesem Moment geändert. Führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group with this name already exists&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: a group with this name already exists&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group with this name already exists&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: a group with this name already exists&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Names are compared without regard to case. Choose another name, or delete or rename the other group first.</source>
        <translation>Namen werden ohne Rücksicht auf Groß- und Kleinschreibung verglichen. Wählen Sie einen anderen Namen, oder löschen oder benennen Sie die andere Gruppe zuerst um.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: that is its name already&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: that is its name already&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Nothing to do: the group has that name, case and all.</source>
        <translation>Nichts zu tun: Die Gruppe hat diesen Namen, samt Schreibung.</translation>
    </message>
    <message>
        <source>&lt;i&gt;... a group name cannot contain &quot;\&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a NUL character&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be longer than 255 characters&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be empty&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a line break&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be &quot;.&quot; or &quot;..&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name must be UTF-8 text&lt;/i&gt;</source>
        <translation>&lt;i&gt;... a group name cannot contain &quot;\&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a NUL character&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be longer than 255 characters&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be empty&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a line break&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be &quot;.&quot; or &quot;..&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name must be UTF-8 text&lt;/i&gt;</translation>
    </message>
    <message>
        <source>As in the windows: type a name the store can keep and every export can carry. The last is said of a name in bytes that are no text in your locale's UTF-8. A group that has such a name already can still be shown, renamed and deleted.</source>
        <translation>Wie in den Fenstern: Tippen Sie einen Namen, den der Speicher aufbewahren und jeder Export mitnehmen kann. Das Letzte wird von einem Namen aus Bytes gesagt, die in UTF-8 Ihres Gebietsschemas kein Text sind. Eine Gruppe, die schon einen solchen Namen hat, kann weiterhin gezeigt, umbenannt und gelöscht werden.</translation>
    </message>
    <message>
        <source>&lt;i&gt;there is no group named &quot;NAME&quot;&lt;/i&gt;</source>
        <translation>&lt;i&gt;there is no group named &quot;NAME&quot;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the name with &lt;code&gt;runbolt-groups list&lt;/code&gt;; case does not count.</source>
        <translation>Prüfen Sie den Namen mit &lt;code&gt;runbolt-groups list&lt;/code&gt;; die Schreibung zählt nicht.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot delete the group &quot;NAME&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: REASON&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot delete the group &quot;NAME&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: REASON&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused; the group is kept whole. Mend the reason and run the command again.</source>
        <translation>Der Speicher hat abgelehnt; die Gruppe bleibt ganz erhalten. Beheben Sie den Grund und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the group &quot;NAME&quot; says it holds N entries; the list stops after the first M, and only K of them were found&lt;/i&gt;</source>
        <translation>&lt;i&gt;the group &quot;NAME&quot; says it holds N entries; the list stops after the first M, and only K of them were found&lt;/i&gt;</translation>
    </message>
    <message>
        <source>As in the Groups window: the count &lt;code&gt;Nos&lt;/code&gt; is larger than the group; what was found is printed.</source>
        <translation>Wie im Fenster Gruppen: Die Anzahl &lt;code&gt;Nos&lt;/code&gt; ist größer als die Gruppe; was gefunden wurde, wird ausgegeben.</translation>
    </message>
    <message>
        <source>&lt;i&gt;... the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</source>
        <translation>&lt;i&gt;... the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is larger than any group a person makes (another program wrote it), so the entries past the 100,000th were never read, and changing the group would lose them. Nothing is changed. Correct its count first, as in the Groups window.</source>
        <translation>Die Anzahl &lt;code&gt;Nos&lt;/code&gt; ist größer als jede Gruppe, die ein Mensch anlegt (ein anderes Programm hat sie geschrieben), daher wurden die Einträge nach dem 100.000. nie gelesen, und eine Änderung der Gruppe würde sie verlieren. Nichts wird geändert. Berichtigen Sie zuerst ihre Anzahl, wie im Fenster Gruppen.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Keys&quot; id=&quot;Keys&quot;&gt;Keys&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Keys&quot; id=&quot;Keys&quot;&gt;Tasten&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Alt and the underlined letter presses a button (Alt+A Add Group, Alt+D Delete Group, Alt+R Rename Group, Alt+C Close; Alt+S Save Group, Alt+U Undo, Alt+L Clear in the Create Group window; Alt+P Print, Alt+C Cancel on the Order form). Tab moves from control to control.</source>
        <translation>Alt und der unterstrichene Buchstabe drücken eine Schaltfläche (Alt+N Neue Gruppe, Alt+L Löschen, Alt+U Umbenennen, Alt+S Schließen; Alt+G Gruppe speichern, Alt+Z Zurück, Alt+L Leeren im Fenster Gruppe anlegen; Alt+D Drucken, Alt+A Abbrechen im Bestellformular). Tab geht von Element zu Element.</translation>
    </message>
    <message>
        <source>F1 opens this help at its contents, in every window. From the About box, which keeps every other window waiting while it is open, the box closes first.</source>
        <translation>F1 öffnet diese Hilfe bei ihrem Inhalt, in jedem Fenster. Aus dem Info-Fenster, das alle anderen Fenster warten lässt, solange es offen ist, schließt sich zuerst das Fenster.</translation>
    </message>
    <message>
        <source>In the Groups window: Del deletes the group selected, as Delete Group does; F2 renames the group selected, as Rename Group does; Ctrl+E, or a double-click on a group, opens the group selected in the Create Group window to edit it; the Menu key, or a right-click on the list, opens its menu of Edit Group…, Rename Group… and Delete Group…; F5 reads the list of groups again, for groups another copy of Runbolt or runbolt-groups has made meanwhile; Ctrl+Q closes the window, as Close does, and ends Runbolt.</source>
        <translation>Im Fenster Gruppen: Entf löscht die ausgewählte Gruppe, wie Löschen es tut; F2 benennt die ausgewählte Gruppe um, wie Umbenennen es tut; Strg+E oder ein Doppelklick auf eine Gruppe öffnet die ausgewählte Gruppe zum Bearbeiten im Fenster Gruppe anlegen; die Menütaste oder ein Rechtsklick auf die Liste öffnet ihr Menü mit Bearbeiten…, Umbenennen… und Löschen…; F5 liest die Liste der Gruppen neu, für Gruppen, die ein anderes Runbolt oder runbolt-groups inzwischen angelegt hat; Strg+Q schließt das Fenster, wie Schließen es tut, und beendet Runbolt.</translation>
    </message>
    <message>
        <source>In the Create Group window, Alt+Up and Alt+Down move the line with the cursor in Group Files up or down, for a new group and for one being edited.</source>
        <translation>Im Fenster Gruppe anlegen schieben Alt+Pfeil nach oben und Alt+Pfeil nach unten die Zeile mit dem Cursor in Gruppendateien nach oben oder unten, für eine neue Gruppe wie für eine, die bearbeitet wird.</translation>
    </message>
    <message>
        <source>Escape closes the Create Group window, as Close does (it empties itself when you come back to it from another Runbolt window, and drops a group being edited that was not saved), and the Order form, as Cancel does, which keeps what you typed for the next time. An open drop-down list or menu in them closes first: the next Escape closes the window. Escape also closes the About box and every message box.</source>
        <translation>Escape schließt das Fenster Gruppe anlegen, wie Schließen es tut (es leert sich, wenn Sie aus einem anderen Runbolt-Fenster zu ihm zurückkehren, und verwirft eine nicht gespeicherte Bearbeitung), und das Bestellformular, wie Abbrechen es tut, das behält, was Sie getippt haben, für das nächste Mal. Eine darin geöffnete Auswahlliste oder ein Menü schließt sich zuerst: Das nächste Escape schließt das Fenster. Escape schließt auch das Info-Fenster und jedes Meldungsfenster.</translation>
    </message>
    <message>
        <source>Resting the pointer on a group name too long for the list shows the whole name; resting it on a line of Applications in Group shows the program's full path, which tells apart two programs of the same file name.</source>
        <translation>Ruht der Zeiger auf einem Gruppennamen, der zu lang für die Liste ist, zeigt er den ganzen Namen; ruht er auf einer Zeile von Programme der Gruppe, zeigt er den vollständigen Pfad des Programms, der zwei Programme gleichen Dateinamens unterscheidet.</translation>
    </message>
    <message>
        <source>In this help window, Tab and Shift+Tab move from link to link and Enter follows the one reached; Escape or Ctrl+W closes the window.</source>
        <translation>In diesem Hilfefenster gehen Tab und Umschalt+Tab von Link zu Link, und Eingabe folgt dem erreichten; Escape oder Strg+W schließt das Fenster.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Support&quot; id=&quot;Support&quot;&gt;Support&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Support&quot; id=&quot;Support&quot;&gt;Support&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If Runbolt does not do what you expect, these points answer most questions.</source>
        <translation>Wenn Runbolt nicht tut, was Sie erwarten, beantworten diese Punkte die meisten Fragen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Runbolt says it cannot open its group store.&lt;/b&gt; The message names the file and the reason; see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;.&lt;!--linux--&gt; Check that the folder &lt;code&gt;~/.config/PLW&lt;/code&gt; (or the one under &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt;) belongs to you and can be written, and that there is free space.&lt;!--/linux--&gt;&lt;!--windows--&gt; Check in Registry Editor (&lt;code&gt;regedit&lt;/code&gt;) that you have Full Control of &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;.&lt;!--/windows--&gt;</source>
        <translation>&lt;b&gt;Runbolt sagt, dass es seinen Gruppenspeicher nicht öffnen kann.&lt;/b&gt; Die Meldung nennt die Datei und den Grund; siehe &lt;a href=&quot;#StoreMessages&quot;&gt;Wenn der Speicher nicht verwendet werden kann&lt;/a&gt;.&lt;!--linux--&gt; Prüfen Sie, ob der Ordner &lt;code&gt;~/.config/PLW&lt;/code&gt; (oder der unter &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt;) Ihnen gehört und beschrieben werden kann und ob Platz frei ist.&lt;!--/linux--&gt;&lt;!--windows--&gt; Prüfen Sie im Registrierungs-Editor (&lt;code&gt;regedit&lt;/code&gt;), ob Sie Vollzugriff auf &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; haben.&lt;!--/windows--&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;A group shows the line &lt;i&gt;Error&lt;/i&gt;,&lt;/b&gt; or a message says that its entries were not found. The group holds fewer programs than its count &lt;code&gt;Nos&lt;/code&gt; says, usually because the store was edited by hand. Delete the group and create it again.</source>
        <translation>&lt;b&gt;Eine Gruppe zeigt die Zeile &lt;i&gt;Fehler&lt;/i&gt;,&lt;/b&gt; oder eine Meldung sagt, dass ihre Einträge nicht gefunden wurden. Die Gruppe enthält weniger Programme, als ihre Anzahl &lt;code&gt;Nos&lt;/code&gt; sagt, meist weil der Speicher von Hand bearbeitet wurde. Löschen Sie die Gruppe und legen Sie sie neu an.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A message says that a text &lt;i&gt;is not a valid integer value&lt;/i&gt;.&lt;/b&gt; A whole number was expected: the count of a group, or the number of copies on the Order form. Type a whole number such as &lt;i&gt;3&lt;/i&gt;.</source>
        <translation>&lt;b&gt;Eine Meldung sagt, dass ein Text &lt;i&gt;keine gültige ganze Zahl&lt;/i&gt; ist.&lt;/b&gt; Eine ganze Zahl wurde erwartet: die Anzahl einer Gruppe oder die Anzahl der Kopien im Bestellformular. Tippen Sie eine ganze Zahl wie &lt;i&gt;3&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A group you saved elsewhere is not listed.&lt;/b&gt; Press F5 in the Groups window, or switch to another Runbolt window and back; the list is read again.</source>
        <translation>&lt;b&gt;Eine Gruppe, die Sie anderswo gespeichert haben, fehlt in der Liste.&lt;/b&gt; Drücken Sie F5 im Fenster Gruppen, oder wechseln Sie zu einem anderen Runbolt-Fenster und zurück; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The Exe Files list is empty.&lt;/b&gt; The folder holds no program files&lt;!--windows--&gt; (files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;)&lt;!--/windows--&gt;&lt;!--linux--&gt;; a file is listed only if you may run it or its name ends in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;&lt;!--/linux--&gt;. You can also type a path into &lt;b&gt;Group Files&lt;/b&gt; or drop files there.</source>
        <translation>&lt;b&gt;Die Liste Exe-Dateien ist leer.&lt;/b&gt; Der Ordner enthält keine Programmdateien&lt;!--windows--&gt; (Dateien, die auf &lt;code&gt;.exe&lt;/code&gt; oder &lt;code&gt;.com&lt;/code&gt; enden)&lt;!--/windows--&gt;&lt;!--linux--&gt;; eine Datei wird nur aufgeführt, wenn Sie sie ausführen dürfen oder ihr Name auf &lt;code&gt;.exe&lt;/code&gt; oder &lt;code&gt;.com&lt;/code&gt; endet&lt;!--/linux--&gt;. Sie können auch einen Pfad in &lt;b&gt;Gruppendateien&lt;/b&gt; tippen oder Dateien dort ablegen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The help does not open.&lt;/b&gt; The help document &lt;code&gt;rbt95.html&lt;/code&gt; must be &lt;!--windows--&gt;in the folder of &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;beside the program or in its data folder (&lt;code&gt;share/runbolt&lt;/code&gt; under the folder Runbolt was installed to)&lt;!--/linux--&gt;.</source>
        <translation>&lt;b&gt;Die Hilfe öffnet sich nicht.&lt;/b&gt; Das Hilfedokument &lt;code&gt;rbt95.html&lt;/code&gt; (auf Deutsch &lt;code&gt;rbt95_de.html&lt;/code&gt;) muss &lt;!--windows--&gt;im Ordner von &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;neben dem Programm oder in seinem Datenordner (&lt;code&gt;share/runbolt&lt;/code&gt; unter dem Ordner, in den Runbolt installiert wurde)&lt;!--/linux--&gt; liegen.</translation>
    </message>
    <message>
        <source>To report a problem, please give the release that &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; prints (such as &lt;i&gt;1.0.0&lt;/i&gt;; the About box's &lt;i&gt;Version 1.00&lt;/i&gt; does not change between releases), your operating system, the exact text of any message Runbolt showed (with its details), and the steps that lead to it.</source>
        <translation>Um ein Problem zu melden, geben Sie bitte die Ausgabe an, die &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; ausgibt (etwa &lt;i&gt;1.0.0&lt;/i&gt;; die &lt;i&gt;Version 1.00&lt;/i&gt; des Info-Fensters ändert sich zwischen den Ausgaben nicht), Ihr Betriebssystem, den genauen Text jeder Meldung, die Runbolt gezeigt hat (mit ihren Details), und die Schritte, die dahin führen.</translation>
    </message>
    <message>
        <source>Runbolt is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later), and comes with no warranty. The licence comes with it: &lt;!--windows--&gt;&lt;code&gt;LICENSE.txt&lt;/code&gt; in its folder, beside &lt;code&gt;NOTICES.txt&lt;/code&gt; for the parts it bundles&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;code&gt;/&amp;#8288;usr/share/doc/runbolt/copyright&lt;/code&gt; on Debian&lt;!--/linux--&gt;.</source>
        <translation>Runbolt ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), und kommt ohne jede Gewährleistung. Die Lizenz liegt ihm bei: &lt;!--windows--&gt;&lt;code&gt;LICENSE.txt&lt;/code&gt; in seinem Ordner, neben &lt;code&gt;NOTICES.txt&lt;/code&gt; für die Teile, die es mitbringt&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;code&gt;/&amp;#8288;usr/share/doc/runbolt/copyright&lt;/code&gt; unter Debian&lt;!--/linux--&gt;.</translation>
    </message>
</context>
</TS>
