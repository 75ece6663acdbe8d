<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GroupName</name>
    <message>
        <source>You must have a name for this Group</source>
        <translation>Die Gruppe braucht einen Namen</translation>
    </message>
    <message>
        <source>A group name cannot contain &quot;\&quot; - please choose another name</source>
        <translation>Ein Gruppenname darf kein „\“ enthalten - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>A group name cannot contain a NUL character - please choose another name</source>
        <translation>Ein Gruppenname darf kein NUL-Zeichen enthalten - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>A group name cannot be longer than %1 characters - please choose another name</source>
        <translation>Ein Gruppenname darf nicht länger als %1 Zeichen sein - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>The group %1 no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it</source>
        <translation>Die Gruppe %1 gibt es nicht mehr: Ein anderes Runbolt oder runbolt-groups hat sie gelöscht oder umbenannt</translation>
    </message>
    <message>
        <source>A group name cannot contain a line break - please choose another name</source>
        <translation>Ein Gruppenname darf keinen Zeilenumbruch enthalten - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>A group name cannot be &quot;.&quot; or &quot;..&quot; - please choose another name</source>
        <translation>Ein Gruppenname darf nicht „.“ oder „..“ sein - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>A group name must be Unicode text - please choose another name</source>
        <translation>Ein Gruppenname muss Unicode-Text sein - bitte wählen Sie einen anderen Namen</translation>
    </message>
</context>
<context>
    <name>GroupsListMenu</name>
    <message>
        <source>&amp;Edit Group…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Rename Group…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>&amp;Delete Group…</source>
        <translation>&amp;Löschen…</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message numerus="yes">
        <source> (%n more characters not shown)</source>
        <translation>
            <numerusform> (%n weiteres Zeichen nicht angezeigt)</numerusform>
            <numerusform> (%n weitere Zeichen nicht angezeigt)</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Printing cannot start: %1</source>
        <translation>Der Druck kann nicht beginnen: %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>Es ist kein Drucker installiert</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Runbolt</source>
        <translation>Runbolt</translation>
    </message>
    <message>
        <source>32 bit for Win 95/98</source>
        <translation>32 Bit für Win 95/98</translation>
    </message>
    <message>
        <source>Copyright © 1999 PLW Software</source>
        <translation>Copyright © 1999 PLW Software</translation>
    </message>
    <message>
        <source>Version 1.00</source>
        <translation>Version 1.00</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>RBT............Create Group</source>
        <translation>RBT............Gruppe anlegen</translation>
    </message>
    <message>
        <source>Exe Files</source>
        <translation>Exe-Dateien</translation>
    </message>
    <message>
        <source>Drive/Directory</source>
        <translation>Laufwerk/Ordner</translation>
    </message>
    <message>
        <source>Group Files</source>
        <translation>Gruppendateien</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>&amp;Save Group</source>
        <translation>&amp;Gruppe speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>RBT............Groups</source>
        <translation>RBT............Gruppen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Applications in Group</source>
        <translation>Programme der Gruppe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>With Groups....</source>
        <translation>Mit Gruppen....</translation>
    </message>
    <message>
        <source>Add the application files for a new group</source>
        <translation>Die Programmdateien für eine neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Neue Gruppe</translation>
    </message>
    <message>
        <source>Delete a group and all apllication files in it</source>
        <translation>Eine Gruppe mit allen ihren Programmdateien löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Click a group to show application files or to delete or rename that group</source>
        <translation>Eine Gruppe anklicken, um ihre Programmdateien zu sehen oder sie zu löschen oder umzubenennen</translation>
    </message>
    <message>
        <source> Rename groups</source>
        <translation> Gruppen umbenennen</translation>
    </message>
    <message>
        <source>&amp;Rename Group</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>Su&amp;pport</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Runbolt</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>B&amp;estellen</translation>
    </message>
</context>
<context>
    <name>TOrder</name>
    <message>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State/Area</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Zip/Post Code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl Kopien</translation>
    </message>
    <message>
        <source>@ $20 ( £15 ) each</source>
        <translation>zu je $20 ( £15 )</translation>
    </message>
    <message>
        <source>To the value of :</source>
        <translation>Gesamtbetrag:</translation>
    </message>
    <message>
        <source>Please send me the latest version of the program by :</source>
        <translation>Bitte senden Sie mir die neueste Version per:</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>( Please allow 21 days for delivery )</source>
        <translation>( Lieferzeit bis zu 21 Tage )</translation>
    </message>
    <message>
        <source>Please send the completed order form and remitance to :</source>
        <translation>Bitte senden Sie das Formular und die Zahlung an:</translation>
    </message>
    <message>
        <source>Runbolt Orders, 1 Example Road,
Sampletown, Nowhereshire</source>
        <translation>Runbolt Orders, 1 Example Road,
Sampletown, Nowhereshire</translation>
    </message>
    <message>
        <source>I enclose :  Cash</source>
        <translation>Anbei:  Bargeld</translation>
    </message>
    <message>
        <source>International Money Order</source>
        <translation>Auslandspostanweisung</translation>
    </message>
    <message>
        <source>British Bank Check</source>
        <translation>Britischer Scheck</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Surface mail</source>
        <translation>Land-/Seeweg</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Win 3.xx</source>
        <translation>Win 3.xx</translation>
    </message>
    <message>
        <source>Win 95/98</source>
        <translation>Win 95/98</translation>
    </message>
</context>
<context>
    <name>runbolt::ErrorReport</name>
    <message>
        <source>Unknown failure</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>runbolt::GroupStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Der Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für &apos;%1&apos; konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Die Daten für &apos;%1&apos; konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot read the list of groups</source>
        <translation>Die Liste der Gruppen kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read the group store</source>
        <translation>Der Gruppenspeicher kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the group store is closed</source>
        <translation>Der Gruppenspeicher ist geschlossen</translation>
    </message>
    <message>
        <source>the group says it holds %1 entries, more than the %2 that can be edited</source>
        <translation>Die Gruppe gibt an, %1 Einträge zu enthalten, mehr als die %2, die sich bearbeiten lassen</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>Der Name ist leer</translation>
    </message>
    <message>
        <source>the name holds &quot;\&quot;, which would make a path of it</source>
        <translation>Der Name enthält „\“, was einen Pfad daraus machen würde</translation>
    </message>
    <message>
        <source>the name holds a NUL character, which no key name can hold</source>
        <translation>Der Name enthält ein NUL-Zeichen, das kein Schlüsselname enthalten kann</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters, which no key name can be</source>
        <translation>Der Name ist länger als %1 Zeichen, was kein Schlüsselname sein kann</translation>
    </message>
    <message>
        <source>the name holds a line break, which no .reg file can hold in a key&apos;s name</source>
        <translation>Der Name enthält einen Zeilenumbruch, den keine .reg-Datei im Namen eines Schlüssels enthalten kann</translation>
    </message>
    <message>
        <source>the name is &quot;.&quot; or &quot;..&quot;, which a .reg file would read as a step along the key&apos;s path</source>
        <translation>Der Name ist „.“ oder „..“, was eine .reg-Datei als Schritt im Pfad des Schlüssels lesen würde</translation>
    </message>
    <message>
        <source>the name holds bytes that are not UTF-8 text, which no .reg file can hold</source>
        <translation>Der Name enthält Bytes, die kein UTF-8-Text sind, was keine .reg-Datei enthalten kann</translation>
    </message>
    <message>
        <source>file not found: no key &quot;%1&quot;</source>
        <translation>Nicht gefunden: Es gibt keinen Schlüssel „%1“</translation>
    </message>
    <message>
        <source>file not found: no value &quot;%1&quot;</source>
        <translation>Nicht gefunden: Es gibt keinen Wert „%1“</translation>
    </message>
    <message>
        <source>invalid parameter: a value name is too long or holds a NUL</source>
        <translation>Ungültiger Parameter: Ein Wertname ist zu lang oder enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>invalid parameter: a key name cannot hold a NUL character</source>
        <translation>Ungültiger Parameter: Ein Schlüsselname kann kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>invalid parameter: a key name is longer than %1 characters</source>
        <translation>Ungültiger Parameter: Ein Schlüsselname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>invalid parameter: a key cannot be nested more than %1 levels deep</source>
        <translation>Ungültiger Parameter: Ein Schlüssel kann nicht tiefer als %1 Ebenen verschachtelt sein</translation>
    </message>
    <message>
        <source>bad path name: &quot;%1&quot; starts with &quot;\&quot;</source>
        <translation>Ungültiger Pfadname: „%1“ beginnt mit „\“</translation>
    </message>
    <message>
        <source>access denied: the top of the hive cannot be deleted</source>
        <translation>Zugriff verweigert: Die oberste Ebene der Struktur kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>access denied: key &quot;%1&quot; still has subkeys</source>
        <translation>Zugriff verweigert: Der Schlüssel „%1“ hat noch Unterschlüssel</translation>
    </message>
    <message>
        <source>key deleted: the key was deleted through another handle</source>
        <translation>Schlüssel gelöscht: Der Schlüssel wurde über ein anderes Handle gelöscht</translation>
    </message>
    <message>
        <source>Cannot open the group store %1: %2</source>
        <translation>Der Gruppenspeicher %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read the group store %1: %2</source>
        <translation>Der Gruppenspeicher %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write to the group store %1: %2</source>
        <translation>In den Gruppenspeicher %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create the group store %1: %2</source>
        <translation>Der Gruppenspeicher %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the group store %1: %2</source>
        <translation>Der Gruppenspeicher %1 kann nicht auf das neue Format gebracht werden: %2</translation>
    </message>
    <message>
        <source>Cannot use the group store %1: %2</source>
        <translation>Der Gruppenspeicher %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (a link to &quot;%2&quot;)</source>
        <translation>„%1“ (ein Verweis auf „%2“)</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 does not match its checksum</source>
        <translation>Der Gruppenspeicher %1 ist beschädigt: Seite %2 stimmt nicht mit ihrer Prüfsumme überein</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 in its log &quot;%3&quot; does not match its checksum</source>
        <translation>Der Gruppenspeicher %1 ist beschädigt: Seite %2 in seinem Protokoll „%3“ stimmt nicht mit ihrer Prüfsumme überein</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 says that the pages keep no checksums</source>
        <translation>Der Gruppenspeicher %1 ist beschädigt: Seite %2 gibt an, dass die Seiten keine Prüfsummen tragen</translation>
    </message>
    <message>
        <source>it is not a database file</source>
        <translation>Die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the database is damaged</source>
        <translation>Die Datenbank ist beschädigt</translation>
    </message>
    <message>
        <source>another program held it locked for longer than %1 s</source>
        <translation>Ein anderes Programm hielt ihn länger als %1 s gesperrt</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>Die Datei kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>Die Datei würde größer werden, als das System erlaubt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the file is damaged, or was written by a newer version of Runbolt</source>
        <translation>Die Datei ist beschädigt oder wurde von einer neueren Version von Runbolt geschrieben</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>it was written by a newer version of Runbolt</source>
        <translation>Die Datei wurde von einer neueren Version von Runbolt geschrieben</translation>
    </message>
    <message>
        <source>it is a database of another program, not a Runbolt group store</source>
        <translation>Die Datei ist die Datenbank eines anderen Programms, kein Gruppenspeicher von Runbolt</translation>
    </message>
    <message>
        <source>the database is damaged (%1) after the write-ahead log &quot;%2&quot; left beside it was applied</source>
        <translation>Die Datenbank ist beschädigt (%1), nachdem das daneben liegende Protokoll „%2“ angewendet wurde</translation>
    </message>
    <message>
        <source>the write-ahead log &quot;%1&quot; beside it is an older copy of the store&apos;s own log, and the file holds later changes; both are left as they are</source>
        <translation>Das Protokoll „%1“ daneben ist eine ältere Kopie des eigenen Protokolls des Speichers, und die Datei enthält spätere Änderungen; beide bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>the write-ahead log &quot;%1&quot; beside it was written for another state of the file or for another file; both are left as they are</source>
        <translation>Das Protokoll „%1“ daneben wurde für einen anderen Stand der Datei oder für eine andere Datei geschrieben; beide bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>the database is damaged (the file is shorter than its header says)</source>
        <translation>Die Datenbank ist beschädigt (die Datei ist kürzer, als ihr Kopf angibt)</translation>
    </message>
    <message>
        <source>the database is damaged (%1)</source>
        <translation>Die Datenbank ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>it or its folder cannot be written</source>
        <translation>Die Datei oder ihr Ordner kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>its folder does not allow the write-ahead log beside it</source>
        <translation>Der Ordner der Datei erlaubt das Protokoll daneben nicht</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>Der Pfad nennt einen Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the new store could not be written whole beside it</source>
        <translation>Der neue Speicher konnte daneben nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>Es ist kein Konfigurationsordner bekannt (weder XDG_CONFIG_HOME noch HOME ist gesetzt)</translation>
    </message>
    <message>
        <source>the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it is</source>
        <translation>Die Datei ist leer (0 Bytes) und enthält daher keinen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist</translation>
    </message>
    <message numerus="yes">
        <source>the file is only %n bytes long, too short to hold a store: it may have been cut short, and is left as it is</source>
        <translation>
            <numerusform>Die Datei ist nur %n Byte lang, zu kurz für einen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist</numerusform>
            <numerusform>Die Datei ist nur %n Bytes lang, zu kurz für einen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>Der Pfad ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>Der Pfad ist %1, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a file of an unknown kind</source>
        <translation>eine Datei unbekannter Art</translation>
    </message>
    <message>
        <source>%1, and the log beside it holds changes not yet in it (%2-wal)</source>
        <translation>%1, und das Protokoll daneben enthält Änderungen, die noch nicht in ihr stehen (%2-wal)</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a circle, or more than %1 deep</source>
        <translation>Die symbolischen Verknüpfungen des Pfads führen im Kreis oder tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be created (%2)</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>the file cannot be created (%1)</source>
        <translation>Die Datei kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>its permissions cannot be set (%1)</source>
        <translation>Die Berechtigungen der Datei können nicht gesetzt werden (%1)</translation>
    </message>
    <message>
        <source>the file cannot be created (no free name beside it)</source>
        <translation>Die Datei kann nicht angelegt werden (kein freier Name daneben)</translation>
    </message>
    <message>
        <source>the new store cannot be put in place (%1)</source>
        <translation>Der neue Speicher kann nicht an seinen Platz gebracht werden (%1)</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>Die Datei kann nicht beschrieben werden (%1)</translation>
    </message>
    <message>
        <source>it cannot be written: its folder does not allow the log beside it (%1)</source>
        <translation>Die Datei kann nicht beschrieben werden: Der Ordner der Datei erlaubt das Protokoll daneben nicht (%1)</translation>
    </message>
    <message>
        <source>the file was removed or replaced while it was open</source>
        <translation>Die Datei wurde entfernt oder ersetzt, während sie geöffnet war</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>disk I/O error</source>
        <translation>Ein-/Ausgabefehler des Datenträgers</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>string or blob too big</source>
        <translation>Zeichenkette oder Blob zu groß</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen aus symbolischen Links</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Der zugewiesene Plattenplatz ist überschritten</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nicht genügend Hauptspeicher verfügbar</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Das Gerät oder die Ressource ist belegt</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zu viele offene Dateien im System</translation>
    </message>
    <message>
        <source>Cannot create key %1</source>
        <translation>Der Schlüssel %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot undo creating key %1</source>
        <translation>Das Anlegen des Schlüssels %1 kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Cannot open key %1</source>
        <translation>Der Schlüssel %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot list the subkeys</source>
        <translation>Die Unterschlüssel können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Cannot list the values</source>
        <translation>Die Werte können nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>Cannot read value %1</source>
        <translation>Der Wert %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write value %1</source>
        <translation>Der Wert %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot undo writing value %1</source>
        <translation>Das Schreiben des Werts %1 kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Cannot delete value %1</source>
        <translation>Der Wert %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot undo deleting value %1</source>
        <translation>Das Löschen des Werts %1 kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>Cannot delete key %1</source>
        <translation>Der Schlüssel %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Cannot undo deleting key %1</source>
        <translation>Das Löschen des Schlüssels %1 kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>the data is too large</source>
        <translation>Die Daten sind zu groß</translation>
    </message>
    <message>
        <source>a name cannot hold a NUL character</source>
        <translation>Ein Name kann kein NUL-Zeichen enthalten</translation>
    </message>
    <message>
        <source>the text is too long</source>
        <translation>Der Text ist zu lang</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>Der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a key name is longer than %1 characters</source>
        <translation>Ein Schlüsselname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a value name is longer than %1 characters</source>
        <translation>Ein Wertname ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>registry error %1</source>
        <translation>Registrierungsfehler %1</translation>
    </message>
    <message>
        <source>Not every change could be undone after a failure: %1</source>
        <translation>Nach einem Fehler konnten nicht alle Änderungen rückgängig gemacht werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>runbolt::HelpViewer</name>
    <message>
        <source>No help file has been set</source>
        <translation>Es ist keine Hilfedatei festgelegt</translation>
    </message>
    <message>
        <source>(there is no folder to look in)</source>
        <translation>(es gibt keinen Ordner, in dem gesucht werden kann)</translation>
    </message>
    <message>
        <source>(looked in these folders:
%1)</source>
        <translation>(gesucht in diesen Ordnern:
%1)</translation>
    </message>
    <message>
        <source>Cannot find the help file %1 %2</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden %2</translation>
    </message>
    <message>
        <source>Runbolt Help</source>
        <translation>Runbolt-Hilfe</translation>
    </message>
</context>
<context>
    <name>runbolt::NumberText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; (%2 characters) is not a valid integer value</source>
        <translation>&apos;%1…&apos; (%2 Zeichen) ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>runbolt::TForm1</name>
    <message>
        <source>The group store is not open</source>
        <translation>Der Gruppenspeicher ist nicht geöffnet</translation>
    </message>
    <message>
        <source>You cannot have an empty Group !</source>
        <translation>Eine Gruppe kann nicht leer sein!</translation>
    </message>
    <message>
        <source>Sorry - you cannot have a 1 program Group</source>
        <translation>Leider kann eine Gruppe nicht nur 1 Programm enthalten</translation>
    </message>
    <message>
        <source>A group with this name already exists - please choose another name</source>
        <translation>Eine Gruppe mit diesem Namen gibt es schon - bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Are you happy with these settings ?</source>
        <translation>Sind Sie mit diesen Einstellungen zufrieden?</translation>
    </message>
    <message>
        <source>%1 save sucsseful</source>
        <translation>%1 wurde gespeichert</translation>
    </message>
    <message>
        <source>RBT............Edit Group %1</source>
        <translation>RBT............Gruppe %1 bearbeiten</translation>
    </message>
    <message>
        <source>The group %1 has been changed by another copy of Runbolt or runbolt-groups since you opened it here: nothing was saved. Close this window and edit the group again to start from what it holds now</source>
        <translation>Die Gruppe %1 wurde von einem anderen Runbolt oder runbolt-groups geändert, seit Sie sie hier geöffnet haben: Es wurde nichts gespeichert. Schließen Sie dieses Fenster und bearbeiten Sie die Gruppe erneut, um von ihrem jetzigen Inhalt auszugehen</translation>
    </message>
    <message>
        <source>The group %1 could not be saved</source>
        <translation>Die Gruppe %1 konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>runbolt::TForm2</name>
    <message>
        <source>The group store is not open</source>
        <translation>Der Gruppenspeicher ist nicht geöffnet</translation>
    </message>
    <message>
        <source>There are no groups to show !</source>
        <translation>Es sind keine Gruppen vorhanden!</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The line shown for a program entry the group has lost</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The group %1 cannot be read: its name, written by another program, holds a NUL character or is longer than %2 characters, which the store cannot use</source>
        <translation>Die Gruppe %1 kann nicht gelesen werden: Ihr Name, von einem anderen Programm geschrieben, enthält ein NUL-Zeichen oder ist länger als %2 Zeichen, und das kann der Speicher nicht verwenden</translation>
    </message>
    <message numerus="yes">
        <source>The group %1 says it holds %n entries; the list stops after the first %2</source>
        <translation>
            <numerusform>Die Gruppe %1 gibt an, %n Eintrag zu enthalten; die Liste endet nach den ersten %2</numerusform>
            <numerusform>Die Gruppe %1 gibt an, %n Einträge zu enthalten; die Liste endet nach den ersten %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, and only 1 of them was found</source>
        <translation>, und nur 1 davon wurde gefunden</translation>
    </message>
    <message numerus="yes">
        <source>, and only %n of them were found</source>
        <translation>
            <numerusform>, und nur %n davon wurde gefunden</numerusform>
            <numerusform>, und nur %n davon wurden gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group %1</source>
        <translation>Möchten Sie die Gruppe %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>The group %1 could not be deleted</source>
        <translation>Die Gruppe %1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>%1 has been deleted sucessfully</source>
        <translation>%1 wurde gelöscht</translation>
    </message>
    <message>
        <source>You must select a Group to Delete</source>
        <translation>Wählen Sie bitte die Gruppe aus, die gelöscht werden soll</translation>
    </message>
    <message>
        <source>There are no Groups to rename!</source>
        <translation>Es gibt keine Gruppen zum Umbenennen!</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Rename %1 to %2 ?</source>
        <translation>%1 in %2 umbenennen?</translation>
    </message>
    <message>
        <source>You must select a Group to rename</source>
        <translation>Wählen Sie bitte die Gruppe aus, die umbenannt werden soll</translation>
    </message>
    <message>
        <source>You may not have 2 Groups with the same name !</source>
        <translation>Zwei Gruppen dürfen nicht denselben Namen haben!</translation>
    </message>
    <message>
        <source>The group %1 could not be renamed</source>
        <translation>Die Gruppe %1 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>You must select a Group to edit</source>
        <translation>Wählen Sie bitte die Gruppe aus, die bearbeitet werden soll</translation>
    </message>
    <message>
        <source>The group %1 says it holds %2 entries, more than the %3 that can be edited</source>
        <translation>Die Gruppe %1 gibt an, %2 Einträge zu enthalten, mehr als die %3, die bearbeitet werden können</translation>
    </message>
</context>
<context>
    <name>runbolt::TOrder</name>
    <message>
        <source>The order form could not be printed: %1 could not be written (%2)</source>
        <translation>Das Bestellformular konnte nicht gedruckt werden: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>nothing was printed</source>
        <translation>es wurde nichts gedruckt</translation>
    </message>
    <message>
        <source>Are all your details correct ?</source>
        <translation>Sind alle Ihre Angaben richtig?</translation>
    </message>
    <message>
        <source>Your order is appreciated. Thank you !</source>
        <translation>Vielen Dank für Ihre Bestellung!</translation>
    </message>
    <message>
        <source>The order form could not be printed: the printer did not start</source>
        <translation>Das Bestellformular konnte nicht gedruckt werden: Der Drucker hat nicht begonnen</translation>
    </message>
    <message>
        <source>The order form could not be printed</source>
        <translation>Das Bestellformular konnte nicht gedruckt werden</translation>
    </message>
</context>
</TS>
