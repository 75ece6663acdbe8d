<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>rbt95</name>
    <message>
        <source>Runbolt Help</source>
        <translation>Aide de Runbolt</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Contents&quot; id=&quot;Contents&quot;&gt;Contents&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Contents&quot; id=&quot;Contents&quot;&gt;Sommaire&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Runbolt keeps named &lt;b&gt;groups&lt;/b&gt; of programs. A group is a name and an ordered list of full paths to program files, for example all the games you play, or the tools you start for one job. Runbolt shows the groups, shows the programs of the group you click, and lets you create, rename and delete groups. It never starts the programs itself: the stored groups are what it makes.</source>
        <translation>Runbolt conserve des &lt;b&gt;groupes&lt;/b&gt; nommés de programmes. Un groupe est un nom et une liste ordonnée de chemins complets vers des fichiers de programme, par exemple tous les jeux auxquels vous jouez, ou les outils que vous lancez pour un travail. Runbolt affiche les groupes, montre les programmes du groupe sur lequel vous cliquez, et vous permet de créer, renommer et supprimer des groupes. Il ne lance jamais les programmes lui-même : ce qu'il produit, ce sont les groupes enregistrés.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Groups&quot;&gt;The Groups window&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Groups&quot;&gt;La fenêtre Groupes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#CreateGroup&quot;&gt;The Create Group window&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#CreateGroup&quot;&gt;La fenêtre Créer un groupe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#DeleteRename&quot;&gt;Supprimer et renommer des groupes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Order&quot;&gt;The Order form&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Order&quot;&gt;Le bon de commande&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#About&quot;&gt;The About box&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#About&quot;&gt;La boîte À propos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Messages&quot;&gt;Message boxes&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Messages&quot;&gt;Les boîtes de message&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Storage&quot;&gt;Where your groups are kept&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Storage&quot;&gt;Où vos groupes sont conservés&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Backup&quot;&gt;Backups and moving groups: runbolt-groups&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Backup&quot;&gt;Sauvegardes et transfert de groupes : runbolt-groups&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Keys&quot;&gt;Keys&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Keys&quot;&gt;Touches&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;#Support&quot;&gt;Assistance&lt;/a&gt;</translation>
    </message>
    <message>
        <source>In this help, &lt;i&gt;NAME&lt;/i&gt; in a message stands for the name of a group and &lt;i&gt;FILE&lt;/i&gt; for the name of a file; Runbolt puts the real ones there.</source>
        <translation>Dans cette aide, &lt;i&gt;NAME&lt;/i&gt; dans un message désigne le nom d'un groupe et &lt;i&gt;FILE&lt;/i&gt; le nom d'un fichier ; Runbolt y met les vrais.</translation>
    </message>
    <message>
        <source>Runbolt's windows, their messages and this help speak German or French when that is the language of your desktop, and English otherwise&lt;!--linux--&gt; (the first language named by &lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;, &lt;code&gt;LC_MESSAGES&lt;/code&gt; or &lt;code&gt;LANG&lt;/code&gt; that Runbolt speaks)&lt;!--/linux--&gt;&lt;!--windows--&gt; (the display language chosen in Windows' settings)&lt;!--/windows--&gt;. &lt;code&gt;runbolt-groups&lt;/code&gt; speaks English in every language, since scripts read what it prints&lt;!--linux--&gt;, and so do the manual pages&lt;!--/linux--&gt;. The store's messages, which tell why it cannot be opened, read or written (see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;), are in the windows' language too; only a reason in the system's own words that Runbolt does not know is shown as the system gives it&lt;!--windows--&gt;, in Windows' display language&lt;!--/windows--&gt;.</source>
        <translation>Les fenêtres de Runbolt, leurs messages et cette aide parlent allemand ou français quand c'est la langue de votre bureau, et anglais sinon&lt;!--linux--&gt; (la première langue parlée par Runbolt parmi celles que nomment &lt;code&gt;LANGUAGE&lt;/code&gt;, &lt;code&gt;LC_ALL&lt;/code&gt;, &lt;code&gt;LC_MESSAGES&lt;/code&gt; ou &lt;code&gt;LANG&lt;/code&gt;)&lt;!--/linux--&gt;&lt;!--windows--&gt; (la langue d'affichage choisie dans les paramètres de Windows)&lt;!--/windows--&gt;. &lt;code&gt;runbolt-groups&lt;/code&gt; parle anglais dans toutes les langues, car des scripts lisent ce qu'il affiche&lt;!--linux--&gt;, de même que les pages de manuel&lt;!--/linux--&gt;. Les messages du stockage, qui disent pourquoi il ne peut pas être ouvert, lu ou écrit (voir &lt;a href=&quot;#StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;), parlent eux aussi la langue des fenêtres ; seule une raison dans les propres mots du système que Runbolt ne connaît pas est montrée telle que le système la donne&lt;!--windows--&gt;, dans la langue d'affichage de Windows&lt;!--/windows--&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Groups&quot; id=&quot;Groups&quot;&gt;The Groups window&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Groups&quot; id=&quot;Groups&quot;&gt;La fenêtre Groupes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Groups window, titled &lt;i&gt;RBT............Groups&lt;/i&gt;, is Runbolt's main window. It opens with the keyboard on &lt;b&gt;Add Group&lt;/b&gt;. Closing it, by &lt;b&gt;Close&lt;/b&gt; or by the window's close box, ends the program.</source>
        <translation>La fenêtre Groupes, intitulée &lt;i&gt;RBT............Groupes&lt;/i&gt;, est la fenêtre principale de Runbolt. Elle s'ouvre avec le clavier sur &lt;b&gt;Nouveau&lt;/b&gt;. La fermer, par &lt;b&gt;Fermer&lt;/b&gt; ou par la case de fermeture de la fenêtre, termine le programme.</translation>
    </message>
    <message>
        <source>The list on the left, &lt;b&gt;Groups&lt;/b&gt;, holds every stored group, in alphabetical order by the rules of your language, without regard to upper and lower case (so &lt;i&gt;Émile&lt;/i&gt; comes before &lt;i&gt;Zed&lt;/i&gt;). Nothing in it is selected when it is loaded.</source>
        <translation>La liste de gauche, &lt;b&gt;Groupes&lt;/b&gt;, contient chaque groupe enregistré, par ordre alphabétique selon les règles de votre langue, sans tenir compte des majuscules et minuscules (ainsi &lt;i&gt;Émile&lt;/i&gt; vient avant &lt;i&gt;Zed&lt;/i&gt;). Rien n'y est sélectionné quand elle est chargée.</translation>
    </message>
    <message>
        <source>Click a group, or move to it with the arrow keys, and the list on the right, &lt;b&gt;Applications in Group&lt;/b&gt;, shows the file name of each program in it, in the order they were saved (&lt;!--windows--&gt;&lt;i&gt;doom.exe&lt;/i&gt; for &lt;code&gt;c:\games\doom.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;i&gt;vim&lt;/i&gt; for &lt;code&gt;/&amp;#8288;usr/bin/vim&lt;/code&gt;&lt;!--/linux--&gt;). A line reading &lt;i&gt;Error&lt;/i&gt; means that the group has lost that entry. The list keeps what it shows until you click another group, delete or rename one.</source>
        <translation>Cliquez sur un groupe, ou allez-y avec les touches fléchées, et la liste de droite, &lt;b&gt;Applications du groupe&lt;/b&gt;, montre le nom de fichier de chacun de ses programmes, dans l'ordre où ils ont été enregistrés (&lt;!--windows--&gt;&lt;i&gt;doom.exe&lt;/i&gt; pour &lt;code&gt;c:\games\doom.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;i&gt;vim&lt;/i&gt; pour &lt;code&gt;/&amp;#8288;usr/bin/vim&lt;/code&gt;&lt;!--/linux--&gt;). Une ligne &lt;i&gt;Erreur&lt;/i&gt; signifie que le groupe a perdu cette entrée. La liste garde ce qu'elle montre jusqu'à ce que vous cliquiez sur un autre groupe, ou en supprimiez ou renommiez un.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add Group&lt;/b&gt; (Alt+A) opens the &lt;a href=&quot;#CreateGroup&quot;&gt;Create Group window&lt;/a&gt;.</source>
        <translation>&lt;b&gt;Nouveau&lt;/b&gt; (Alt+N) ouvre la &lt;a href=&quot;#CreateGroup&quot;&gt;fenêtre Créer un groupe&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Delete Group&lt;/b&gt; (Alt+D) and &lt;b&gt;Rename Group&lt;/b&gt; (Alt+R) change the group selected in the list; see &lt;a href=&quot;#DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;.</source>
        <translation>&lt;b&gt;Supprimer&lt;/b&gt; (Alt+S) et &lt;b&gt;Renommer&lt;/b&gt; (Alt+R) modifient le groupe sélectionné dans la liste ; voir &lt;a href=&quot;#DeleteRename&quot;&gt;Supprimer et renommer des groupes&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>To change the programs of a group, double-click it, or select it and press Ctrl+E, or choose &lt;b&gt;Edit Group…&lt;/b&gt; from the list's menu (a right-click on the list, or the Menu key): the group opens in the Create Group window; see &lt;a href=&quot;#EditGroup&quot;&gt;Editing a group&lt;/a&gt;. The same menu offers &lt;b&gt;Rename Group…&lt;/b&gt; and &lt;b&gt;Delete Group…&lt;/b&gt;, which do what the buttons do.</source>
        <translation>Pour changer les programmes d'un groupe, double-cliquez dessus, ou sélectionnez-le et appuyez sur Ctrl+E, ou choisissez &lt;b&gt;Modifier…&lt;/b&gt; dans le menu de la liste (un clic droit sur la liste, ou la touche Menu) : le groupe s'ouvre dans la fenêtre Créer un groupe ; voir &lt;a href=&quot;#EditGroup&quot;&gt;Modifier un groupe&lt;/a&gt;. Le même menu propose &lt;b&gt;Renommer…&lt;/b&gt; et &lt;b&gt;Supprimer…&lt;/b&gt;, qui font ce que font les boutons.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; (Alt+C) ends Runbolt.</source>
        <translation>&lt;b&gt;Fermer&lt;/b&gt; (Alt+F) termine Runbolt.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Help&lt;/b&gt; menu opens this help at its contents or at the &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt; topic, and shows the About box. The &lt;b&gt;Order&lt;/b&gt; menu opens the &lt;a href=&quot;#Order&quot;&gt;Order form&lt;/a&gt;.</source>
        <translation>Le menu &lt;b&gt;Aide&lt;/b&gt; ouvre cette aide à son sommaire ou à la rubrique &lt;a href=&quot;#Support&quot;&gt;Assistance&lt;/a&gt;, et affiche la boîte À propos. Le menu &lt;b&gt;Commander&lt;/b&gt; ouvre le &lt;a href=&quot;#Order&quot;&gt;bon de commande&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Rest the mouse pointer for two seconds on &lt;b&gt;Add Group&lt;/b&gt;, &lt;b&gt;Delete Group&lt;/b&gt;, &lt;b&gt;Rename Group&lt;/b&gt; or the group list to see a short hint about it; &lt;b&gt;Close&lt;/b&gt; has none. Resting it on a line of &lt;b&gt;Applications in Group&lt;/b&gt; shows that program's full path instead. A screen reader reads the list's hint as its description.</source>
        <translation>Laissez le pointeur de la souris deux secondes sur &lt;b&gt;Nouveau&lt;/b&gt;, &lt;b&gt;Supprimer&lt;/b&gt;, &lt;b&gt;Renommer&lt;/b&gt; ou la liste des groupes pour voir une courte bulle d'aide ; &lt;b&gt;Fermer&lt;/b&gt; n'en a pas. Posé sur une ligne de &lt;b&gt;Applications du groupe&lt;/b&gt;, il montre plutôt le chemin complet de ce programme. Un lecteur d'écran lit la bulle de la liste comme sa description.</translation>
    </message>
    <message>
        <source>The list is read again from the store every time you come back to the Groups window from another Runbolt window, and after every save, delete and rename, so a group saved by another copy of Runbolt, or by &lt;code&gt;runbolt-groups&lt;/code&gt;, appears there too.</source>
        <translation>La liste est relue dans le stockage chaque fois que vous revenez à la fenêtre Groupes depuis une autre fenêtre de Runbolt, et après chaque enregistrement, suppression et changement de nom, de sorte qu'un groupe enregistré par une autre copie de Runbolt, ou par &lt;code&gt;runbolt-groups&lt;/code&gt;, y apparaît aussi.</translation>
    </message>
    <message>
        <source>Messages of the Groups window</source>
        <translation>Messages de la fenêtre Groupes</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>What it means and what to do</source>
        <translation>Ce qu'il signifie et ce qu'il faut faire</translation>
    </message>
    <message>
        <source>&lt;i&gt;There are no groups to show !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Il n'y a aucun groupe à afficher !&lt;/i&gt;</translation>
    </message>
    <message>
        <source>No group is stored yet (it is said each time the window is shown over an empty store). Press &lt;b&gt;Add Group&lt;/b&gt; to make one.</source>
        <translation>Aucun groupe n'est encore enregistré (c'est dit chaque fois que la fenêtre est affichée sur un stockage vide). Appuyez sur &lt;b&gt;Nouveau&lt;/b&gt; pour en créer un.</translation>
    </message>
    <message>
        <source>&lt;i&gt;'TEXT' is not a valid integer value.&lt;/i&gt;</source>
        <translation>&lt;i&gt;'TEXT' n'est pas un nombre entier valide.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group's count &lt;code&gt;Nos&lt;/code&gt; is not a whole number, or is missing (then &lt;i&gt;TEXT&lt;/i&gt; is &lt;i&gt;Error&lt;/i&gt;). The list of applications stays empty. The group was changed by hand or by another program: delete it and create it again, or correct &lt;code&gt;Nos&lt;/code&gt; with &lt;code&gt;runbolt-groups&lt;/code&gt; (export, edit, import with &lt;code&gt;--&amp;#8288;replace&lt;/code&gt;)&lt;!--windows--&gt; or with Registry Editor (&lt;code&gt;regedit&lt;/code&gt;)&lt;!--/windows--&gt;. A count far longer than any number is quoted by its first 40 characters and its length in characters: &lt;i&gt;'1111…' (4000000 characters) is not a valid integer value.&lt;/i&gt;</source>
        <translation>Le nombre &lt;code&gt;Nos&lt;/code&gt; du groupe n'est pas un nombre entier, ou il manque (&lt;i&gt;TEXT&lt;/i&gt; est alors &lt;i&gt;Error&lt;/i&gt;). La liste des applications reste vide. Le groupe a été modifié à la main ou par un autre programme : supprimez-le et créez-le à nouveau, ou corrigez &lt;code&gt;Nos&lt;/code&gt; avec &lt;code&gt;runbolt-groups&lt;/code&gt; (exporter, modifier, importer avec &lt;code&gt;--&amp;#8288;replace&lt;/code&gt;)&lt;!--windows--&gt; ou avec l'Éditeur du Registre (&lt;code&gt;regedit&lt;/code&gt;)&lt;!--/windows--&gt;. Un nombre bien plus long que tout nombre est cité par ses 40 premiers caractères et sa longueur en caractères : &lt;i&gt;'1111…' (4000000 caractères) n'est pas un nombre entier valide.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME says it holds N entries; the list stops after the first 100000, and only M of them were found.&lt;/i&gt; (or &lt;i&gt;…, and only 1 of them was found.&lt;/i&gt;, or just &lt;i&gt;… stops after the first 100000.&lt;/i&gt;)</source>
        <translation>&lt;i&gt;Le groupe NAME indique contenir N entrées ; la liste s'arrête après les 100000 premières, et seules M d'entre elles ont été trouvées.&lt;/i&gt; (ou &lt;i&gt;…, et seule 1 d'entre elles a été trouvée.&lt;/i&gt;, ou simplement &lt;i&gt;… s'arrête après les 100000 premières.&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is far larger than any group a person makes (another program wrote it): every line up to the 100,000th is shown, &lt;i&gt;Error&lt;/i&gt; for each entry that is missing, and the rest is not read. A count the group does not fill but that stays below 100,000 simply shows &lt;i&gt;Error&lt;/i&gt; lines. Delete the group and create it again, or correct its count as above.</source>
        <translation>Le nombre &lt;code&gt;Nos&lt;/code&gt; est bien plus grand que tout groupe qu'une personne crée (un autre programme l'a écrit) : chaque ligne jusqu'à la 100 000e est affichée, &lt;i&gt;Erreur&lt;/i&gt; pour chaque entrée manquante, et le reste n'est pas lu. Un nombre que le groupe ne remplit pas mais qui reste sous 100 000 montre simplement des lignes &lt;i&gt;Erreur&lt;/i&gt;. Supprimez le groupe et créez-le à nouveau, ou corrigez son nombre comme ci-dessus.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME cannot be read: its name, written by another program, holds a NUL character or is longer than 255 characters, which the store cannot use&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME est illisible : son nom, écrit par un autre programme, contient un caractère NUL ou dépasse 255 caractères, ce que le stockage ne peut pas utiliser&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Runbolt never writes such a name; the group was made by another program. It can be neither shown, renamed nor deleted here: rename or delete it with the program that made it.</source>
        <translation>Runbolt n'écrit jamais un tel nom ; le groupe a été créé par un autre programme. Il ne peut être ni affiché, ni renommé, ni supprimé ici : renommez-le ou supprimez-le avec le programme qui l'a créé.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME n'existe plus : une autre copie de Runbolt ou runbolt-groups l'a supprimé ou renommé&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group was deleted or renamed after the list was read. The list shows it until it is read again.</source>
        <translation>Le groupe a été supprimé ou renommé après la lecture de la liste. La liste le montre jusqu'à ce qu'elle soit relue.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Invalid data type for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Type de données non valide pour 'ENTRY'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>An entry of the group is not text (a number or binary data written by another program). Correct or delete the group.</source>
        <translation>Une entrée du groupe n'est pas du texte (un nombre ou des données binaires écrites par un autre programme). Corrigez ou supprimez le groupe.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to edit&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sélectionnez le groupe à modifier&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to edit first, then press Ctrl+E.</source>
        <translation>Cliquez d'abord sur le groupe à modifier, puis appuyez sur Ctrl+E.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME indique contenir N entrées, plus que les 100000 qui peuvent être modifiées&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is far larger than any group a person makes (another program wrote it). Saved back, the entries past the 100,000th would be lost, so the group is not opened. Correct its count first, as above.</source>
        <translation>Le nombre &lt;code&gt;Nos&lt;/code&gt; est bien plus grand que tout groupe qu'une personne crée (un autre programme l'a écrit). Réenregistré, il perdrait les entrées au-delà de la 100 000e, aussi le groupe n'est-il pas ouvert. Corrigez d'abord son nombre, comme ci-dessus.</translation>
    </message>
    <message>
        <source>A count of zero or less shows an empty list and no message. Failures of the store itself are described under &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;.</source>
        <translation>Un nombre nul ou négatif donne une liste vide et aucun message. Les échecs du stockage lui-même sont décrits sous &lt;a href=&quot;#StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;CreateGroup&quot; id=&quot;CreateGroup&quot;&gt;The Create Group window&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;CreateGroup&quot; id=&quot;CreateGroup&quot;&gt;La fenêtre Créer un groupe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Create Group window, titled &lt;i&gt;RBT............Create Group&lt;/i&gt;, is where you put a new group together.</source>
        <translation>La fenêtre Créer un groupe, intitulée &lt;i&gt;RBT............Créer un groupe&lt;/i&gt;, est celle où vous composez un nouveau groupe.</translation>
    </message>
    <message>
        <source>Choose a drive and a folder under &lt;b&gt;Drive/Directory&lt;/b&gt;.&lt;!--linux--&gt; The drive list offers the mounted file systems.&lt;!--/linux--&gt;</source>
        <translation>Choisissez un lecteur et un dossier sous &lt;b&gt;Lecteur/Dossier&lt;/b&gt;.&lt;!--linux--&gt; La liste des lecteurs propose les systèmes de fichiers montés.&lt;!--/linux--&gt;</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Exe Files&lt;/b&gt; list shows the program files of that folder&lt;!--windows--&gt;: the files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;. Programs carry no extension here, so the list shows the files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt; and also every regular file you may run (one with execute permission for you), so that &lt;code&gt;/&amp;#8288;usr/bin&lt;/code&gt; lists its programs&lt;!--/linux--&gt;.</source>
        <translation>La liste &lt;b&gt;Fichiers exe&lt;/b&gt; montre les fichiers de programme de ce dossier&lt;!--windows--&gt; : les fichiers qui se terminent par &lt;code&gt;.exe&lt;/code&gt; ou &lt;code&gt;.com&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;. Les programmes n'ont pas d'extension ici, aussi la liste montre-t-elle les fichiers qui se terminent par &lt;code&gt;.exe&lt;/code&gt; ou &lt;code&gt;.com&lt;/code&gt; ainsi que tout fichier ordinaire que vous pouvez exécuter (un fichier avec le droit d'exécution pour vous), de sorte que &lt;code&gt;/&amp;#8288;usr/bin&lt;/code&gt; montre ses programmes&lt;!--/linux--&gt;.</translation>
    </message>
    <message>
        <source>Click a program file to add its full path as a new line of &lt;b&gt;Group Files&lt;/b&gt;.&lt;!--windows--&gt; The path is written in lower case.&lt;!--/windows--&gt;&lt;!--linux--&gt; Upper and lower case name different files, so the path is kept as it is spelled on disk.&lt;!--/linux--&gt;</source>
        <translation>Cliquez sur un fichier de programme pour ajouter son chemin complet comme nouvelle ligne de &lt;b&gt;Fichiers du groupe&lt;/b&gt;.&lt;!--windows--&gt; Le chemin est écrit en minuscules.&lt;!--/windows--&gt;&lt;!--linux--&gt; Majuscules et minuscules désignent des fichiers différents, aussi le chemin est-il gardé tel qu'il s'écrit sur le disque.&lt;!--/linux--&gt;</translation>
    </message>
    <message>
        <source>You may also drag files from your file manager and drop them on &lt;b&gt;Group Files&lt;/b&gt;: each file dropped is added as a line, as if you had clicked it. Folders are not added.</source>
        <translation>Vous pouvez aussi faire glisser des fichiers depuis votre gestionnaire de fichiers et les déposer sur &lt;b&gt;Fichiers du groupe&lt;/b&gt; : chaque fichier déposé est ajouté comme une ligne, comme si vous aviez cliqué dessus. Les dossiers ne sont pas ajoutés.</translation>
    </message>
    <message>
        <source>You may type, change or delete lines in &lt;b&gt;Group Files&lt;/b&gt; yourself; typed lines are kept exactly as you type them.</source>
        <translation>Vous pouvez taper, modifier ou effacer vous-même des lignes dans &lt;b&gt;Fichiers du groupe&lt;/b&gt; ; les lignes tapées sont gardées exactement comme vous les tapez.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Undo&lt;/b&gt; (Alt+U) removes the last line; &lt;b&gt;Clear&lt;/b&gt; (Alt+L) empties both the list and the name.</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; (Alt+A) retire la dernière ligne ; &lt;b&gt;Vider&lt;/b&gt; (Alt+V) vide à la fois la liste et le nom.</translation>
    </message>
    <message>
        <source>Type a name under &lt;b&gt;Group Name&lt;/b&gt; and press &lt;b&gt;Save Group&lt;/b&gt; (Alt+S, or Enter in the name box).</source>
        <translation>Tapez un nom sous &lt;b&gt;Nom du groupe&lt;/b&gt; et appuyez sur &lt;b&gt;Enregistrer&lt;/b&gt; (Alt+E, ou Entrée dans la zone du nom).</translation>
    </message>
    <message>
        <source>The window empties itself each time you come back to it from another Runbolt window, so finish and save a group before you switch away; a group being edited is the exception (see below). &lt;b&gt;Close&lt;/b&gt; only hides it.</source>
        <translation>La fenêtre se vide chaque fois que vous y revenez depuis une autre fenêtre de Runbolt ; terminez donc et enregistrez un groupe avant de changer de fenêtre, sauf pour un groupe en cours de modification (voir plus bas). &lt;b&gt;Fermer&lt;/b&gt; ne fait que la masquer.</translation>
    </message>
    <message>
        <source>In &lt;b&gt;Group Files&lt;/b&gt;, Alt+Up and Alt+Down move the line with the cursor one line up or down, to put the programs in the order you want; Ctrl+Z undoes a move.</source>
        <translation>Dans &lt;b&gt;Fichiers du groupe&lt;/b&gt;, Alt+Haut et Alt+Bas montent ou descendent d'une ligne la ligne où se trouve le curseur, pour mettre les programmes dans l'ordre voulu ; Ctrl+Z annule un déplacement.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;EditGroup&quot; id=&quot;EditGroup&quot;&gt;Editing a group&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;EditGroup&quot; id=&quot;EditGroup&quot;&gt;Modifier un groupe&lt;/a&gt;</translation>
    </message>
    <message>
        <source>A group opened from the Groups window (a double-click, Ctrl+E or &lt;b&gt;Edit Group…&lt;/b&gt;) fills the Create Group window, titled &lt;i&gt;RBT............Edit Group NAME&lt;/i&gt;: &lt;b&gt;Group Files&lt;/b&gt; holds its lines in their order (an entry the group has lost is an empty line) and &lt;b&gt;Group Name&lt;/b&gt; its name. Add, change, move or delete lines, or type another name, and press &lt;b&gt;Save Group&lt;/b&gt;: the group is replaced, whole, by what the window holds. Saving runs the same checks as for a new group, in the same order, except that the group's own name is no clash: a new name, or a change of case alone, renames the group as &lt;b&gt;Rename Group&lt;/b&gt; does. Anything else the group holds that Runbolt itself never writes (values another program added, its subkeys) is kept as it was.</source>
        <translation>Un groupe ouvert depuis la fenêtre Groupes (un double-clic, Ctrl+E ou &lt;b&gt;Modifier…&lt;/b&gt;) remplit la fenêtre Créer un groupe, alors intitulée &lt;i&gt;RBT............Modifier le groupe NAME&lt;/i&gt; : &lt;b&gt;Fichiers du groupe&lt;/b&gt; contient ses lignes dans leur ordre (une entrée que le groupe a perdue est une ligne vide) et &lt;b&gt;Nom du groupe&lt;/b&gt; son nom. Ajoutez, modifiez, déplacez ou effacez des lignes, ou tapez un autre nom, et appuyez sur &lt;b&gt;Enregistrer&lt;/b&gt; : le groupe est remplacé, en entier, par ce que contient la fenêtre. L'enregistrement fait les mêmes vérifications que pour un nouveau groupe, dans le même ordre, sauf que le nom du groupe lui-même n'est pas un conflit : un nouveau nom, ou un simple changement de casse, renomme le groupe comme le fait &lt;b&gt;Renommer&lt;/b&gt;. Tout ce que le groupe contient d'autre et que Runbolt n'écrit jamais lui-même (des valeurs ajoutées par un autre programme, ses sous-clés) est gardé tel quel.</translation>
    </message>
    <message>
        <source>While you edit, you may switch to the Groups window and back: the edit stays. Closing the window (&lt;b&gt;Close&lt;/b&gt;, Escape or its close box) drops an edit that was not saved, as it drops a new group that was not saved; &lt;b&gt;Add Group&lt;/b&gt; opens the window empty, for a new group, whatever it held. After &lt;b&gt;NAME save sucsseful&lt;/b&gt; the Groups window selects the group and shows its programs as saved, and the window is empty again, for a new group.</source>
        <translation>Pendant la modification, vous pouvez passer à la fenêtre Groupes et revenir : la modification reste. Fermer la fenêtre (&lt;b&gt;Fermer&lt;/b&gt;, Échap ou sa case de fermeture) abandonne une modification non enregistrée, comme elle abandonne un nouveau groupe non enregistré ; &lt;b&gt;Nouveau&lt;/b&gt; ouvre la fenêtre vide, pour un nouveau groupe, quoi qu'elle contienne. Après &lt;b&gt;NAME a été enregistré&lt;/b&gt;, la fenêtre Groupes sélectionne le groupe et montre ses programmes tels qu'ils ont été enregistrés, et la fenêtre est de nouveau vide, pour un nouveau groupe.</translation>
    </message>
    <message>
        <source>The group was deleted or renamed after you opened it; nothing was saved. Your lines stay in the window: copy them, close the window, and make the group again with &lt;b&gt;Add Group&lt;/b&gt;.</source>
        <translation>Le groupe a été supprimé ou renommé après que vous l'avez ouvert ; rien n'a été enregistré. Vos lignes restent dans la fenêtre : copiez-les, fermez la fenêtre, et recréez le groupe avec &lt;b&gt;Nouveau&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME has been changed by another copy of Runbolt or runbolt-groups since you opened it here: nothing was saved. Close this window and edit the group again to start from what it holds now&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME a été modifié par un autre Runbolt ou par runbolt-groups depuis que vous l'avez ouvert ici : rien n'a été enregistré. Fermez cette fenêtre et modifiez de nouveau le groupe pour repartir de ce qu'il contient maintenant&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving would have overwritten the other change, so the group is left as the other program left it. Your lines stay in the window until you close it.</source>
        <translation>L'enregistrement aurait écrasé l'autre modification, aussi le groupe est-il laissé tel que l'autre programme l'a laissé. Vos lignes restent dans la fenêtre jusqu'à ce que vous la fermiez.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be saved.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME n'a pas pu être enregistré.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused the change (a full disk, or another program holds the store); &lt;b&gt;Show Details...&lt;/b&gt; says why, for example &lt;i&gt;the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt; when another program raised its count while you edited it. The group is kept as it was, whole, and your lines and the name stay in the window: save again once the cause is mended.</source>
        <translation>Le stockage a refusé la modification (un disque plein, ou un autre programme tient le stockage) ; &lt;b&gt;Montrer les détails...&lt;/b&gt; dit pourquoi, par exemple &lt;i&gt;le groupe indique contenir N entrées, plus que les 100000 qui peuvent être modifiées&lt;/i&gt; quand un autre programme a augmenté son nombre pendant que vous le modifiiez. Le groupe est gardé tel qu'il était, en entier, et vos lignes et le nom restent dans la fenêtre : enregistrez à nouveau une fois la cause réglée.</translation>
    </message>
    <message>
        <source>The checks of the name and of the other program's changes are made again at the moment of saving, so a change made while &lt;i&gt;Are you happy with these settings ?&lt;/i&gt; was open is caught too.</source>
        <translation>Les vérifications du nom et des modifications de l'autre programme sont refaites au moment de l'enregistrement, aussi une modification faite pendant que &lt;i&gt;Ces réglages vous conviennent-ils ?&lt;/i&gt; était ouvert est-elle repérée elle aussi.</translation>
    </message>
    <message>
        <source>What Save Group checks, in order</source>
        <translation>Ce que vérifie Enregistrer, dans l'ordre</translation>
    </message>
    <message>
        <source>&lt;i&gt;You cannot have an empty Group !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un groupe ne peut pas être vide !&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Group Files&lt;/b&gt; is empty (it is cleared). Add the programs of the group first.</source>
        <translation>&lt;b&gt;Fichiers du groupe&lt;/b&gt; est vide (la liste est vidée). Ajoutez d'abord les programmes du groupe.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Sorry - you cannot have a 1 program Group&lt;/i&gt;</source>
        <translation>&lt;i&gt;Désolé - un groupe ne peut pas contenir un seul programme&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group needs at least two lines in &lt;b&gt;Group Files&lt;/b&gt;; the list is cleared. Add two or more lines.</source>
        <translation>Un groupe a besoin d'au moins deux lignes dans &lt;b&gt;Fichiers du groupe&lt;/b&gt; ; la liste est vidée. Ajoutez deux lignes ou plus.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must have a name for this Group&lt;/i&gt;</source>
        <translation>&lt;i&gt;Vous devez donner un nom à ce groupe&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Type a name under &lt;b&gt;Group Name&lt;/b&gt;.</source>
        <translation>Tapez un nom sous &lt;b&gt;Nom du groupe&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain &quot;\&quot; - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe ne peut pas contenir « \ » - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group is one key of the store, and &quot;\&quot; would make a path of it. The name is cleared; type one without &quot;\&quot;.</source>
        <translation>Un groupe est une clé du stockage, et « \ » en ferait un chemin. Le nom est effacé ; tapez-en un sans « \ ».</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain a NUL character - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe ne peut pas contenir de caractère NUL - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name holds the invisible character NUL (usually pasted from elsewhere); the store cannot keep such a name. Type the name again.</source>
        <translation>Le nom contient le caractère invisible NUL (le plus souvent collé depuis ailleurs) ; le stockage ne peut pas garder un tel nom. Tapez le nom à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot be longer than 255 characters - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe ne peut pas dépasser 255 caractères - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store holds key names of at most 255 characters (counted as the registry counts them, so a character beyond the first Unicode plane, such as most emoji, counts twice). Type a shorter name.</source>
        <translation>Le stockage accepte des noms de clé de 255 caractères au plus (comptés comme le registre les compte, si bien qu'un caractère au-delà du premier plan d'Unicode, comme la plupart des emoji, compte double). Tapez un nom plus court.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot contain a line break - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe ne peut pas contenir de saut de ligne - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name holds a line break (usually pasted with it). An export writes each group's name on a line of its own, so no backup could hold this group. Type the name on one line.</source>
        <translation>Le nom contient un saut de ligne (le plus souvent collé avec lui). Une exportation écrit le nom de chaque groupe sur une ligne à lui, aussi aucune sauvegarde ne pourrait contenir ce groupe. Tapez le nom sur une seule ligne.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name cannot be &quot;.&quot; or &quot;..&quot; - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe ne peut pas être « . » ou « .. » - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A &lt;code&gt;.reg&lt;/code&gt; file would read these names as a step along the key's path, not as a group, so no backup could hold the group. Any other name of dots, such as &lt;i&gt;...&lt;/i&gt;, is fine.</source>
        <translation>Un fichier &lt;code&gt;.reg&lt;/code&gt; lirait ces noms comme une étape du chemin de la clé, non comme un groupe, aussi aucune sauvegarde ne pourrait contenir le groupe. Tout autre nom fait de points, comme &lt;i&gt;...&lt;/i&gt;, convient.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group name must be Unicode text - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un nom de groupe doit être du texte Unicode - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The name is not text that a &lt;code&gt;.reg&lt;/code&gt; file can hold. Type it again.</source>
        <translation>Le nom n'est pas un texte qu'un fichier &lt;code&gt;.reg&lt;/code&gt; peut contenir. Tapez-le à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;A group with this name already exists - please choose another name&lt;/i&gt;</source>
        <translation>&lt;i&gt;Un groupe portant ce nom existe déjà - veuillez choisir un autre nom&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Names are compared without regard to case, so &lt;i&gt;Games&lt;/i&gt; and &lt;i&gt;games&lt;/i&gt; are the same group. The name is cleared; choose another, or rename or delete the other group first. This is also said when another copy of Runbolt saved a group of that name while you were answering the next question; nothing of yours was written then.</source>
        <translation>Les noms sont comparés sans tenir compte des majuscules et minuscules, aussi &lt;i&gt;Games&lt;/i&gt; et &lt;i&gt;games&lt;/i&gt; sont-ils le même groupe. Le nom est effacé ; choisissez-en un autre, ou renommez ou supprimez d'abord l'autre groupe. C'est dit aussi quand une autre copie de Runbolt a enregistré un groupe de ce nom pendant que vous répondiez à la question suivante ; rien du vôtre n'a alors été écrit.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are you happy with these settings ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;Ces réglages vous conviennent-ils ?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;No&lt;/b&gt; goes back to the window with everything kept; &lt;b&gt;Yes&lt;/b&gt; saves.</source>
        <translation>&lt;b&gt;Non&lt;/b&gt; revient à la fenêtre en gardant tout ; &lt;b&gt;Oui&lt;/b&gt; enregistre.</translation>
    </message>
    <message>
        <source>&lt;i&gt;NAME save sucsseful&lt;/i&gt;</source>
        <translation>&lt;i&gt;NAME a été enregistré&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group is stored, whole, and the Groups window lists it at once. Both fields are emptied for the next group.</source>
        <translation>Le groupe est enregistré en entier, et la fenêtre Groupes l'affiche aussitôt. Les deux champs sont vidés pour le groupe suivant.</translation>
    </message>
    <message>
        <source>A group is saved whole or not at all: if the store fails half-way (a full disk, say), nothing of the group is kept and the store's message is shown (see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;); your lines and the name stay in the window, so you can save again once the cause is mended.</source>
        <translation>Un groupe est enregistré en entier ou pas du tout : si le stockage échoue en cours de route (un disque plein, par exemple), rien du groupe n'est gardé et le message du stockage est affiché (voir &lt;a href=&quot;#StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;) ; vos lignes et le nom restent dans la fenêtre, et vous pouvez enregistrer à nouveau une fois la cause réglée.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;DeleteRename&quot; id=&quot;DeleteRename&quot;&gt;Deleting and renaming groups&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;DeleteRename&quot; id=&quot;DeleteRename&quot;&gt;Supprimer et renommer des groupes&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Select a group in the Groups window's list first.</source>
        <translation>Sélectionnez d'abord un groupe dans la liste de la fenêtre Groupes.</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to Delete&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sélectionnez le groupe à supprimer&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to delete, then press &lt;b&gt;Delete Group&lt;/b&gt;.</source>
        <translation>Cliquez sur le groupe à supprimer, puis appuyez sur &lt;b&gt;Supprimer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are you sure you want to delete the group NAME&lt;/i&gt;</source>
        <translation>&lt;i&gt;Voulez-vous vraiment supprimer le groupe NAME ?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Only &lt;b&gt;Yes&lt;/b&gt; deletes it, with all its entries; &lt;b&gt;No&lt;/b&gt; or closing the question keeps it.</source>
        <translation>Seul &lt;b&gt;Oui&lt;/b&gt; le supprime, avec toutes ses entrées ; &lt;b&gt;Non&lt;/b&gt; ou la fermeture de la question le garde.</translation>
    </message>
    <message>
        <source>&lt;i&gt;NAME has been deleted sucessfully&lt;/i&gt;</source>
        <translation>&lt;i&gt;NAME a été supprimé&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The group is gone; the list is read again.</source>
        <translation>Le groupe a disparu ; la liste est relue.</translation>
    </message>
    <message>
        <source>Another copy of Runbolt, or &lt;code&gt;runbolt-groups&lt;/code&gt;, deleted or renamed the group while the question was open; nothing was deleted here. The list is read again.</source>
        <translation>Une autre copie de Runbolt, ou &lt;code&gt;runbolt-groups&lt;/code&gt;, a supprimé ou renommé le groupe pendant que la question était ouverte ; rien n'a été supprimé ici. La liste est relue.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be deleted.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME n'a pas pu être supprimé.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused to delete it (another program holds it, or it may not be changed), or its name was written by another program and holds a NUL character or is longer than 255 characters; &lt;b&gt;Show Details...&lt;/b&gt; says which. The group is kept whole and stays listed, nothing of it is lost. Close the other program and try again.</source>
        <translation>Le stockage a refusé de le supprimer (un autre programme le tient, ou il ne peut pas être modifié), ou son nom a été écrit par un autre programme et contient un caractère NUL ou dépasse 255 caractères ; &lt;b&gt;Montrer les détails...&lt;/b&gt; dit lequel. Le groupe est gardé en entier et reste dans la liste, rien n'en est perdu. Fermez l'autre programme et réessayez.</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rename Group&lt;/b&gt; asks for the &lt;i&gt;New Name&lt;/i&gt; in a box titled &lt;i&gt;Rename Group&lt;/i&gt;, offering the old name to edit; &lt;b&gt;Cancel&lt;/b&gt; ends the rename with no message. The new name is then checked:</source>
        <translation>&lt;b&gt;Renommer&lt;/b&gt; demande le &lt;i&gt;Nouveau nom&lt;/i&gt; dans une boîte intitulée &lt;i&gt;Renommer le groupe&lt;/i&gt;, en proposant l'ancien nom à modifier ; &lt;b&gt;Annuler&lt;/b&gt; met fin au changement de nom sans message. Le nouveau nom est ensuite vérifié :</translation>
    </message>
    <message>
        <source>&lt;i&gt;There are no Groups to rename!&lt;/i&gt;</source>
        <translation>&lt;i&gt;Il n'y a aucun groupe à renommer !&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The list is empty; create a group first.</source>
        <translation>La liste est vide ; créez d'abord un groupe.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You must select a Group to rename&lt;/i&gt;</source>
        <translation>&lt;i&gt;Sélectionnez le groupe à renommer&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Click the group to rename first.</source>
        <translation>Cliquez d'abord sur le groupe à renommer.</translation>
    </message>
    <message>
        <source>&lt;i&gt;You may not have 2 Groups with the same name !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Deux groupes ne peuvent pas porter le même nom !&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The new name is the name of a group already listed (the group's own name too), or differs from another group's name only in upper and lower case. Choose another name. A group may change the case of its own name, for example from &lt;i&gt;games&lt;/i&gt; to &lt;i&gt;Games&lt;/i&gt;. This is also said when another copy of Runbolt took the new name while you were answering the confirmation.</source>
        <translation>Le nouveau nom est celui d'un groupe déjà affiché (le nom du groupe lui-même aussi), ou ne diffère du nom d'un autre groupe que par les majuscules et minuscules. Choisissez un autre nom. Un groupe peut changer la casse de son propre nom, par exemple de &lt;i&gt;games&lt;/i&gt; en &lt;i&gt;Games&lt;/i&gt;. C'est dit aussi quand une autre copie de Runbolt a pris le nouveau nom pendant que vous répondiez à la confirmation.</translation>
    </message>
    <message>
        <source>The new name is empty.</source>
        <translation>Le nouveau nom est vide.</translation>
    </message>
    <message>
        <source>As in the Create Group window.</source>
        <translation>Comme dans la fenêtre Créer un groupe.</translation>
    </message>
    <message>
        <source>As in the Create Group window. A group that has such a name already (given before Runbolt refused it, or by another program) can still be shown, renamed and deleted: rename it, and every export takes it.</source>
        <translation>Comme dans la fenêtre Créer un groupe. Un groupe qui porte déjà un tel nom (donné avant que Runbolt le refuse, ou par un autre programme) peut encore être affiché, renommé et supprimé : renommez-le, et toute exportation le prendra.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Rename OLD to NEW ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;Renommer OLD en NEW ?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;No&lt;/b&gt; keeps the old name; &lt;b&gt;Yes&lt;/b&gt;, or closing the question, renames the group, keeping all its entries. The list of applications is emptied and the list of groups read again.</source>
        <translation>&lt;b&gt;Non&lt;/b&gt; garde l'ancien nom ; &lt;b&gt;Oui&lt;/b&gt;, ou la fermeture de la question, renomme le groupe en gardant toutes ses entrées. La liste des applications est vidée et la liste des groupes relue.</translation>
    </message>
    <message>
        <source>The group went away while you were answering. Nothing was changed; the list is read again and shows what the store holds now.</source>
        <translation>Le groupe a disparu pendant que vous répondiez. Rien n'a été modifié ; la liste est relue et montre ce que le stockage contient maintenant.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group NAME could not be renamed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le groupe NAME n'a pas pu être renommé.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused the rename: another program holds the store, it may not be changed, a change of case only could not be finished, or the old name was written by another program and holds a NUL character or is longer than 255 characters; &lt;b&gt;Show Details...&lt;/b&gt; says which. The group keeps its old name and all its entries. Mend the cause and try again.</source>
        <translation>Le stockage a refusé le changement de nom : un autre programme tient le stockage, il ne peut pas être modifié, un simple changement de casse n'a pas pu être terminé, ou l'ancien nom a été écrit par un autre programme et contient un caractère NUL ou dépasse 255 caractères ; &lt;b&gt;Montrer les détails...&lt;/b&gt; dit lequel. Le groupe garde son ancien nom et toutes ses entrées. Réglez la cause et réessayez.</translation>
    </message>
    <message>
        <source>Names that hold letters written right to left are shown set apart in every message and list, so that they cannot turn the rest of the message around. The invisible characters that turn writing around are shown as their code, for example &lt;i&gt;\u202e&lt;/i&gt;, in group names and in the file names of &lt;b&gt;Applications in Group&lt;/b&gt; alike, as &lt;code&gt;runbolt-groups&lt;/code&gt; prints them. A control character in a name is shown by its picture, for example &lt;i&gt;␀&lt;/i&gt; for NUL.</source>
        <translation>Les noms qui contiennent des lettres écrites de droite à gauche sont montrés à part dans chaque message et chaque liste, pour qu'ils ne puissent pas retourner le reste du message. Les caractères invisibles qui retournent l'écriture sont montrés par leur code, par exemple &lt;i&gt;\u202e&lt;/i&gt;, dans les noms de groupe comme dans les noms de fichier de &lt;b&gt;Applications du groupe&lt;/b&gt;, comme &lt;code&gt;runbolt-groups&lt;/code&gt; les affiche. Un caractère de contrôle dans un nom est montré par son symbole, par exemple &lt;i&gt;␀&lt;/i&gt; pour NUL.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Order&quot; id=&quot;Order&quot;&gt;The Order form&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Order&quot; id=&quot;Order&quot;&gt;Le bon de commande&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Order form, opened from the &lt;b&gt;Order&lt;/b&gt; menu, is an order for copies of Runbolt by post. Fill in your name and address; the date is filled in with today's date each time the form is shown. When you leave the &lt;b&gt;Number of copies&lt;/b&gt; box the form works out the price, 20 dollars or 15 pounds a copy, and shows it beside &lt;i&gt;To the value of :&lt;/i&gt;. Tick how you will pay, which version you want (&lt;i&gt;Win 3.xx&lt;/i&gt; or &lt;i&gt;Win 95/98&lt;/i&gt;) and how you want it sent.</source>
        <translation>Le bon de commande, ouvert depuis le menu &lt;b&gt;Commander&lt;/b&gt;, est une commande d'exemplaires de Runbolt par courrier. Remplissez votre nom et votre adresse ; la date est remplie avec la date du jour chaque fois que le bon est affiché. Quand vous quittez la zone &lt;b&gt;Exemplaires&lt;/b&gt;, le bon calcule le prix, 20 dollars ou 15 livres l'exemplaire, et l'affiche à côté de &lt;i&gt;Montant :&lt;/i&gt;. Cochez comment vous payez, quelle version vous voulez (&lt;i&gt;Win 3.xx&lt;/i&gt; ou &lt;i&gt;Win 95/98&lt;/i&gt;) et comment vous voulez la recevoir.</translation>
    </message>
    <message>
        <source>The number of copies is not a whole number (an empty box too: &lt;i&gt;'' is not a valid integer value.&lt;/i&gt;). The price keeps what it showed; type a whole number such as &lt;i&gt;3&lt;/i&gt;.</source>
        <translation>Le nombre d'exemplaires n'est pas un nombre entier (une zone vide non plus : &lt;i&gt;'' n'est pas un nombre entier valide.&lt;/i&gt;). Le prix garde ce qu'il montrait ; tapez un nombre entier comme &lt;i&gt;3&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Are all your details correct ?&lt;/i&gt;</source>
        <translation>&lt;i&gt;Vos coordonnées sont-elles toutes exactes ?&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Asked by &lt;b&gt;Print&lt;/b&gt;. &lt;b&gt;No&lt;/b&gt; goes back to the form; &lt;b&gt;Yes&lt;/b&gt; opens the print dialog, where you choose a printer (or &lt;i&gt;Print to File (PDF)&lt;/i&gt;). Cancelling the print dialog prints nothing and keeps the form open.</source>
        <translation>Demandé par &lt;b&gt;Imprimer&lt;/b&gt;. &lt;b&gt;Non&lt;/b&gt; revient au bon ; &lt;b&gt;Oui&lt;/b&gt; ouvre la boîte d'impression, où vous choisissez une imprimante (ou &lt;i&gt;Imprimer dans un fichier (PDF)&lt;/i&gt;). Annuler la boîte d'impression n'imprime rien et laisse le bon ouvert.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Your order is appreciated. Thank you !&lt;/i&gt;</source>
        <translation>&lt;i&gt;Merci pour votre commande !&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The form was printed. It is hidden; when you open it again it keeps everything you typed, and it stays white, as it was printed. Send the printed form and your payment to the address at the bottom of the form.</source>
        <translation>Le bon a été imprimé. Il est masqué ; quand vous l'ouvrez à nouveau, il garde tout ce que vous avez tapé, et il reste blanc, tel qu'il a été imprimé. Envoyez le bon imprimé et votre paiement à l'adresse qui figure en bas du bon.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The order form could not be printed: the printer did not start.&lt;/i&gt;&lt;br&gt;&lt;i&gt;The order form could not be printed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le bon de commande n'a pas pu être imprimé : l'imprimante n'a pas démarré.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Le bon de commande n'a pas pu être imprimé.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The printer refused the job or failed during it. The form stays open; check the printer and press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>L'imprimante a refusé le travail ou a échoué pendant celui-ci. Le bon reste ouvert ; vérifiez l'imprimante et appuyez à nouveau sur &lt;b&gt;Imprimer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The order form could not be printed: FILE could not be written (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le bon de commande n'a pas pu être imprimé : FILE n'a pas pu être écrit (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A print to a file could not be written, for example on a full disk, or &lt;i&gt;nothing was printed&lt;/i&gt; into it; nothing was thanked for and the form stays open. Choose another file or make room, and print again.</source>
        <translation>Une impression dans un fichier n'a pas pu être écrite, par exemple sur un disque plein, ou &lt;i&gt;rien n'a été imprimé&lt;/i&gt; dedans ; aucun remerciement n'a été affiché et le bon reste ouvert. Choisissez un autre fichier ou faites de la place, et imprimez à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Printing cannot start: no printer is installed.&lt;/i&gt;</source>
        <translation>&lt;i&gt;L'impression ne peut pas démarrer : aucune imprimante n'est installée.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Windows knows no printer, not even &lt;i&gt;Microsoft Print to PDF&lt;/i&gt;, so the print dialog could not be shown; nothing was printed. Add a printer in Windows' Settings (Printers &amp;amp; scanners), then press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>Windows ne connaît aucune imprimante, pas même &lt;i&gt;Microsoft Print to PDF&lt;/i&gt;, aussi la boîte d'impression n'a-t-elle pas pu s'afficher ; rien n'a été imprimé. Ajoutez une imprimante dans les paramètres de Windows (Imprimantes et scanners), puis appuyez à nouveau sur &lt;b&gt;Imprimer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Printing cannot start: REASON.&lt;/i&gt;</source>
        <translation>&lt;i&gt;L'impression ne peut pas démarrer : REASON.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The print dialog could not be shown, for the reason given; nothing was printed. Mend the cause (set up a printer), then press &lt;b&gt;Print&lt;/b&gt; again.</source>
        <translation>La boîte d'impression n'a pas pu s'afficher, pour la raison donnée ; rien n'a été imprimé. Réglez la cause (installez une imprimante), puis appuyez à nouveau sur &lt;b&gt;Imprimer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The form is printed in its own light colours on white paper whatever the colours of your desktop. &lt;b&gt;Cancel&lt;/b&gt; closes the form and keeps what you typed for next time.</source>
        <translation>Le bon est imprimé dans ses propres couleurs claires sur papier blanc, quelles que soient les couleurs de votre bureau. &lt;b&gt;Annuler&lt;/b&gt; ferme le bon et garde ce que vous avez tapé pour la prochaine fois.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;About&quot; id=&quot;About&quot;&gt;The About box&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;About&quot; id=&quot;About&quot;&gt;La boîte À propos&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help &amp;gt; About&lt;/b&gt; shows the program's name and version. Press &lt;b&gt;OK&lt;/b&gt;, Enter, Space or Escape to close it. Its &lt;i&gt;Version 1.00&lt;/i&gt; is the box's own wording and stays the same from release to release; the release itself is what &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; prints, for example &lt;i&gt;1.0.0&lt;/i&gt;.</source>
        <translation>&lt;b&gt;Aide &amp;gt; À propos de Runbolt&lt;/b&gt; affiche le nom et la version du programme. Appuyez sur &lt;b&gt;OK&lt;/b&gt;, Entrée, Espace ou Échap pour la fermer. Sa &lt;i&gt;Version 1.00&lt;/i&gt; est le libellé propre de la boîte et reste la même d'une version publiée à l'autre ; la version publiée elle-même est ce qu'affiche &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt;, par exemple &lt;i&gt;1.0.0&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Messages&quot; id=&quot;Messages&quot;&gt;Message boxes&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Messages&quot; id=&quot;Messages&quot;&gt;Les boîtes de message&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Every message box shows its message exactly, so that a screen reader reads it and a copy takes it as it is: Ctrl+C copies the message, or the part of it you selected with the mouse. A long name or path is wrapped inside the box; a message taller than the screen gets a scroll bar, and its buttons stay on the screen. A message longer than 20,000 characters (a name of megabytes, say) is cut there, and its end says how much was left out: &lt;i&gt;… (N more characters not shown)&lt;/i&gt;. A failure of the store shows a &lt;b&gt;Show Details...&lt;/b&gt; button that tells what went wrong underneath, for example &lt;i&gt;Cannot write to the group store &quot;FILE&quot;: the disk is full&lt;/i&gt;.</source>
        <translation>Chaque boîte de message montre son message exactement, pour qu'un lecteur d'écran le lise et qu'une copie le prenne tel quel : Ctrl+C copie le message, ou la partie que vous en avez sélectionnée à la souris. Un long nom ou un long chemin est replié dans la boîte ; un message plus haut que l'écran reçoit une barre de défilement, et ses boutons restent à l'écran. Un message de plus de 20 000 caractères (un nom de plusieurs mégaoctets, par exemple) y est coupé, et sa fin dit combien a été omis : &lt;i&gt;… (N caractères de plus non affichés)&lt;/i&gt;. Un échec du stockage montre un bouton &lt;b&gt;Montrer les détails...&lt;/b&gt; qui dit ce qui a échoué en dessous, par exemple &lt;i&gt;Impossible d'écrire dans le stockage des groupes « FILE » : le disque est plein&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Unknown failure.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Erreur inconnue.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Something failed that gave no account of itself; what you were doing was not finished. Try it again, and if it keeps failing, report it (see &lt;a href=&quot;#Support&quot;&gt;Support&lt;/a&gt;) with the steps that lead to it.</source>
        <translation>Quelque chose a échoué sans rien dire de lui-même ; ce que vous faisiez n'a pas été terminé. Réessayez, et si l'échec se répète, signalez-le (voir &lt;a href=&quot;#Support&quot;&gt;Assistance&lt;/a&gt;) avec les étapes qui y mènent.</translation>
    </message>
    <message>
        <source>Questions answer to &lt;b&gt;Yes&lt;/b&gt; (Enter) and &lt;b&gt;No&lt;/b&gt; (Escape); the other boxes close with &lt;b&gt;OK&lt;/b&gt;, Enter or Escape.</source>
        <translation>Les questions répondent à &lt;b&gt;Oui&lt;/b&gt; (Entrée) et &lt;b&gt;Non&lt;/b&gt; (Échap) ; les autres boîtes se ferment avec &lt;b&gt;OK&lt;/b&gt;, Entrée ou Échap.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Storage&quot; id=&quot;Storage&quot;&gt;Where your groups are kept&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Storage&quot; id=&quot;Storage&quot;&gt;Où vos groupes sont conservés&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Groups are kept for each user and survive between runs; nothing is lost when Runbolt is closed. Every save, delete and rename is written at once.</source>
        <translation>Les groupes sont conservés pour chaque utilisateur et subsistent d'une session à l'autre ; rien n'est perdu quand Runbolt est fermé. Chaque enregistrement, suppression et changement de nom est écrit aussitôt.</translation>
    </message>
    <message>
        <source>They are kept in the file &lt;code&gt;$XDG_CONFIG_HOME/PLW/registry.db&lt;/code&gt;, that is &lt;code&gt;~/.config/PLW/registry.db&lt;/code&gt; when &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; is not set. The file is an SQLite database holding the key &lt;code&gt;Software\PLW&lt;/code&gt; with one key for each group, as the Windows registry would hold them. When Runbolt creates the folder and the file, it makes them yours alone (the folder &lt;code&gt;rwx------&lt;/code&gt;, the file &lt;code&gt;rw-------&lt;/code&gt;); a folder or file that was there before keeps the permissions it had, so check them if you made them yourself. Every key Runbolt finds under &lt;code&gt;Software\PLW&lt;/code&gt; in the file is listed as a group, whoever wrote it.</source>
        <translation>Ils sont conservés dans le fichier &lt;code&gt;$XDG_CONFIG_HOME/PLW/registry.db&lt;/code&gt;, c'est-à-dire &lt;code&gt;~/.config/PLW/registry.db&lt;/code&gt; quand &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt; n'est pas défini. Le fichier est une base de données SQLite qui contient la clé &lt;code&gt;Software\PLW&lt;/code&gt; avec une clé par groupe, comme le registre de Windows les contiendrait. Quand Runbolt crée le dossier et le fichier, il les rend vôtres seulement (le dossier &lt;code&gt;rwx------&lt;/code&gt;, le fichier &lt;code&gt;rw-------&lt;/code&gt;) ; un dossier ou un fichier qui existait déjà garde ses droits, vérifiez-les donc si vous les avez créés vous-même. Chaque clé que Runbolt trouve sous &lt;code&gt;Software\PLW&lt;/code&gt; dans le fichier est affichée comme un groupe, quel que soit celui qui l'a écrite.</translation>
    </message>
    <message>
        <source>To work on another store file, a copy or a test one, start Runbolt with &lt;code&gt;runbolt --&amp;#8288;store FILE&lt;/code&gt;; a new, empty store is made there when there is none. Every window and message then speaks of that file.</source>
        <translation>Pour travailler sur un autre fichier de stockage, une copie ou un fichier d'essai, lancez Runbolt avec &lt;code&gt;runbolt --&amp;#8288;store FILE&lt;/code&gt; ; un stockage neuf et vide y est créé s'il n'y en a pas. Chaque fenêtre et chaque message parlent alors de ce fichier.</translation>
    </message>
    <message>
        <source>They are kept in the registry under &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, your own part of the registry, which no other user reads. Every key Runbolt finds under it is listed as a group, whoever wrote it; Registry Editor (&lt;code&gt;regedit&lt;/code&gt;) shows them too.</source>
        <translation>Ils sont conservés dans le registre sous &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, votre propre partie du registre, qu'aucun autre utilisateur ne lit. Chaque clé que Runbolt y trouve est affichée comme un groupe, quel que soit celui qui l'a écrite ; l'Éditeur du Registre (&lt;code&gt;regedit&lt;/code&gt;) les montre aussi.</translation>
    </message>
    <message>
        <source>Each group is one key named like the group. Its values &lt;code&gt;1&lt;/code&gt;, &lt;code&gt;2&lt;/code&gt;, ... hold the full paths of its programs, in order, and the value &lt;code&gt;Nos&lt;/code&gt; holds how many there are.</source>
        <translation>Chaque groupe est une clé qui porte le nom du groupe. Ses valeurs &lt;code&gt;1&lt;/code&gt;, &lt;code&gt;2&lt;/code&gt;, ... contiennent dans l'ordre les chemins complets de ses programmes, et la valeur &lt;code&gt;Nos&lt;/code&gt; indique combien il y en a.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;StoreMessages&quot; id=&quot;StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;StoreMessages&quot; id=&quot;StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;</translation>
    </message>
    <message>
        <source>These messages come from the store, in any window. Each is shown with &lt;b&gt;Show Details...&lt;/b&gt; when the cause is known.</source>
        <translation>Ces messages viennent du stockage, dans n'importe quelle fenêtre. Chacun est affiché avec &lt;b&gt;Montrer les détails...&lt;/b&gt; quand la cause est connue.</translation>
    </message>
    <message>
        <source>When Runbolt starts</source>
        <translation>Au lancement de Runbolt</translation>
    </message>
    <message>
        <source>Runbolt opens its store file as it starts. If it cannot, it shows one box titled &lt;i&gt;Error&lt;/i&gt;, &lt;i&gt;Cannot open the group store &quot;FILE&quot;: REASON.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 1): no window opens over a store it cannot use. Where a new store could not be made, or a store of an older version could not be brought to this version's form, it begins &lt;i&gt;Cannot create the group store &quot;FILE&quot;: REASON.&lt;/i&gt; or &lt;i&gt;Cannot upgrade the group store &quot;FILE&quot;: REASON.&lt;/i&gt; instead. Mend the cause and start Runbolt again. Runbolt never replaces or deletes a store it cannot read, and starts with a new, empty store when there is none. A log left beside the store by a crash (&lt;code&gt;registry.db-wal&lt;/code&gt;) is applied on open and the whole store is checked then. When the store's path is a symbolic link, Runbolt follows it, and every link after it, to the file it finally names, and works on that file and the log beside it; a message then names both, as &lt;i&gt;&quot;LINK&quot; (a link to &quot;FILE&quot;)&lt;/i&gt;.</source>
        <translation>Runbolt ouvre son fichier de stockage à son lancement. S'il n'y parvient pas, il affiche une boîte intitulée &lt;i&gt;Erreur&lt;/i&gt;, &lt;i&gt;Impossible d'ouvrir le stockage des groupes « FILE » : REASON.&lt;/i&gt;, et se termine quand vous appuyez sur &lt;b&gt;OK&lt;/b&gt; (avec le code de sortie 1) : aucune fenêtre ne s'ouvre sur un stockage qu'il ne peut pas utiliser. Quand un stockage neuf n'a pas pu être créé, ou qu'un stockage d'une version plus ancienne n'a pas pu être mis à la forme de cette version, le message commence plutôt par &lt;i&gt;Impossible de créer le stockage des groupes « FILE » : REASON.&lt;/i&gt; ou &lt;i&gt;Impossible de mettre à niveau le stockage des groupes « FILE » : REASON.&lt;/i&gt; Réglez la cause et lancez Runbolt à nouveau. Runbolt ne remplace ni ne supprime jamais un stockage qu'il ne peut pas lire, et commence avec un stockage neuf et vide quand il n'y en a pas. Un journal laissé à côté du stockage par un plantage (&lt;code&gt;registry.db-wal&lt;/code&gt;) est appliqué à l'ouverture, et tout le stockage est alors vérifié. Quand le chemin du stockage est un lien symbolique, Runbolt le suit, ainsi que chaque lien suivant, jusqu'au fichier qu'il désigne finalement, et travaille sur ce fichier et le journal à côté ; un message nomme alors les deux, sous la forme &lt;i&gt;« LINK » (un lien vers « FILE »)&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>REASON</source>
        <translation>REASON</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is not a database file&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (WHAT WAS FOUND)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (the file is shorter than its header says)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the database is damaged (WHAT WAS FOUND) after the write-ahead log &quot;LOG&quot; left beside it was applied&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier n'est pas une base de données&lt;/i&gt;&lt;br&gt;&lt;i&gt;la base de données est endommagée (WHAT WAS FOUND)&lt;/i&gt;&lt;br&gt;&lt;i&gt;la base de données est endommagée (le fichier est plus court que ne l'indique son en-tête)&lt;/i&gt;&lt;br&gt;&lt;i&gt;la base de données est endommagée (WHAT WAS FOUND) après l'application du journal « LOG » laissé à côté&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The file is not a store, or no longer a whole one. Move it (and a &lt;code&gt;registry.db-wal&lt;/code&gt; beside it) aside to keep it; Runbolt then starts with an empty store, and you can bring back a backup with &lt;code&gt;runbolt-groups import&lt;/code&gt;.</source>
        <translation>Le fichier n'est pas un stockage, ou n'en est plus un entier. Déplacez-le (avec un &lt;code&gt;registry.db-wal&lt;/code&gt; à côté) pour le garder ; Runbolt commence alors avec un stockage vide, et vous pouvez restaurer une sauvegarde avec &lt;code&gt;runbolt-groups import&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the write-ahead log &quot;LOG&quot; beside it was written for another state of the file or for another file; both are left as they are&lt;/i&gt;&lt;br&gt;&lt;i&gt;the write-ahead log &quot;LOG&quot; beside it is an older copy of the store's own log, and the file holds later changes; both are left as they are&lt;/i&gt;</source>
        <translation>&lt;i&gt;le journal « LOG » à côté a été écrit pour un autre état du fichier ou pour un autre fichier ; les deux sont laissés tels quels&lt;/i&gt;&lt;br&gt;&lt;i&gt;le journal « LOG » à côté est une copie plus ancienne du journal du stockage lui-même, et le fichier contient des modifications plus récentes ; les deux sont laissés tels quels&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The log beside the store (&lt;code&gt;registry.db-wal&lt;/code&gt;) does not belong to the file: a backup was put back over the store while the log of a later state lay beside it, the log of another store was copied there, or a copy of the store's own log, taken before later changes were saved, was put back. Runbolt uses neither, so as not to mix two stores. Move the log aside (keep it, in case), and start Runbolt again: the store then opens as its file holds it.</source>
        <translation>Le journal à côté du stockage (&lt;code&gt;registry.db-wal&lt;/code&gt;) n'appartient pas au fichier : une sauvegarde a été remise sur le stockage alors que le journal d'un état plus récent se trouvait à côté, le journal d'un autre stockage y a été copié, ou une copie du propre journal du stockage, faite avant que des modifications ultérieures soient enregistrées, a été remise en place. Runbolt n'utilise ni l'un ni l'autre, pour ne pas mêler deux stockages. Déplacez le journal (gardez-le, au cas où) et lancez Runbolt à nouveau : le stockage s'ouvre alors tel que son fichier le contient.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is a database of another program, not a Runbolt group store&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier est la base de données d'un autre programme, pas un stockage des groupes de Runbolt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another program's database is at the store's path. Move it where that program expects it.</source>
        <translation>La base de données d'un autre programme se trouve au chemin du stockage. Déplacez-la là où ce programme l'attend.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it was written by a newer version of Runbolt&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier a été écrit par une version plus récente de Runbolt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Use that newer version; this one cannot read the store without losing what the newer one keeps.</source>
        <translation>Utilisez cette version plus récente ; celle-ci ne peut pas lire le stockage sans perdre ce que la plus récente conserve.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file is damaged, or was written by a newer version of Runbolt&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier est endommagé, ou a été écrit par une version plus récente de Runbolt&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The file's header gives a form this Runbolt does not know. If a newer Runbolt wrote it, use that one; otherwise treat it as a damaged store (above).</source>
        <translation>L'en-tête du fichier indique une forme que ce Runbolt ne connaît pas. Si un Runbolt plus récent l'a écrit, utilisez-le ; sinon traitez-le comme un stockage endommagé (ci-dessus).</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it is&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file is only N bytes long, too short to hold a store: it may have been cut short, and is left as it is&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier est vide (0 octet), il ne contient donc aucun stockage : il a peut-être été tronqué, et il est laissé tel quel&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ne fait que N octets, trop peu pour contenir un stockage : il a peut-être été tronqué, et il est laissé tel quel&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A store is never empty: Runbolt makes a new one whole beside its place and puts it there in one step. An empty file was cut short by a full disk or a copy that failed, or made by another program. Runbolt does not take it for a new store, so that nothing is exported or saved over what you may still bring back: move it aside (with a &lt;code&gt;registry.db-wal&lt;/code&gt; beside it, which may hold the store), put a backup in its place (or remove it, and Runbolt makes a new, empty store), and start Runbolt again.</source>
        <translation>Un stockage n'est jamais vide : Runbolt en crée un neuf en entier à côté de sa place et l'y met en une seule étape. Un fichier vide a été tronqué par un disque plein ou une copie ratée, ou créé par un autre programme. Runbolt ne le prend pas pour un stockage neuf, pour que rien ne soit exporté ni enregistré par-dessus ce que vous pourriez encore récupérer : déplacez-le (avec un &lt;code&gt;registry.db-wal&lt;/code&gt; à côté, qui peut contenir le stockage), mettez une sauvegarde à sa place (ou supprimez-le, et Runbolt crée un stockage neuf et vide), et lancez Runbolt à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it is a folder, not a file&lt;/i&gt;&lt;br&gt;&lt;i&gt;it names a folder, not a file&lt;/i&gt;&lt;br&gt;&lt;i&gt;it is a character device, not a regular file&lt;/i&gt; (or &lt;i&gt;a block device&lt;/i&gt;, &lt;i&gt;a FIFO (named pipe)&lt;/i&gt;, &lt;i&gt;a socket&lt;/i&gt;, &lt;i&gt;a file of an unknown kind&lt;/i&gt;)</source>
        <translation>&lt;i&gt;c'est un dossier, pas un fichier&lt;/i&gt;&lt;br&gt;&lt;i&gt;le chemin désigne un dossier, pas un fichier&lt;/i&gt;&lt;br&gt;&lt;i&gt;c'est un périphérique en mode caractère, pas un fichier ordinaire&lt;/i&gt; (ou &lt;i&gt;un périphérique en mode bloc&lt;/i&gt;, &lt;i&gt;une FIFO (tube nommé)&lt;/i&gt;, &lt;i&gt;un socket&lt;/i&gt;, &lt;i&gt;un fichier d'un type inconnu&lt;/i&gt;)</translation>
    </message>
    <message>
        <source>The path names something other than a store file, and Runbolt does not open it (opening a device could act on it). Give &lt;code&gt;--&amp;#8288;store&lt;/code&gt; the name of a file.</source>
        <translation>Le chemin désigne autre chose qu'un fichier de stockage, et Runbolt ne l'ouvre pas (ouvrir un périphérique pourrait agir sur lui). Donnez à &lt;code&gt;--&amp;#8288;store&lt;/code&gt; le nom d'un fichier.</translation>
    </message>
    <message>
        <source>&lt;i&gt;its symbolic links lead round in a circle, or more than 40 deep&lt;/i&gt;</source>
        <translation>&lt;i&gt;ses liens symboliques tournent en rond, ou sur plus de 40 niveaux&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store's path is a symbolic link that never reaches a file. Point the link at the store file.</source>
        <translation>Le chemin du stockage est un lien symbolique qui n'atteint jamais un fichier. Faites pointer le lien sur le fichier de stockage.</translation>
    </message>
    <message>
        <source>&lt;i&gt;permission denied&lt;/i&gt;&lt;br&gt;&lt;i&gt;it cannot be written&lt;/i&gt;&lt;br&gt;&lt;i&gt;it or its folder cannot be written&lt;/i&gt;&lt;br&gt;&lt;i&gt;its folder does not allow the write-ahead log beside it&lt;/i&gt;</source>
        <translation>&lt;i&gt;permission refusée&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ne peut pas être écrit&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ou son dossier ne peut pas être écrit&lt;/i&gt;&lt;br&gt;&lt;i&gt;son dossier n'autorise pas le journal à côté de lui&lt;/i&gt;</translation>
    </message>
    <message>
        <source>You may not read or write the file, or create files in its folder (Runbolt keeps its log &lt;code&gt;registry.db-wal&lt;/code&gt; beside the store). Make both yours and writable, for example with &lt;code&gt;chmod u+rw&lt;/code&gt; on the file and &lt;code&gt;chmod u+rwx&lt;/code&gt; on the folder, or move the store to a folder you own.</source>
        <translation>Vous ne pouvez pas lire ou écrire le fichier, ou créer des fichiers dans son dossier (Runbolt tient son journal &lt;code&gt;registry.db-wal&lt;/code&gt; à côté du stockage). Rendez-les vôtres et accessibles en écriture, par exemple avec &lt;code&gt;chmod u+rw&lt;/code&gt; sur le fichier et &lt;code&gt;chmod u+rwx&lt;/code&gt; sur le dossier, ou déplacez le stockage dans un dossier qui vous appartient.</translation>
    </message>
    <message>
        <source>&lt;i&gt;it cannot be written (REASON), and the log beside it holds changes not yet in it (FILE-wal)&lt;/i&gt;&lt;br&gt;&lt;i&gt;it cannot be written: its folder does not allow the log beside it (REASON), and the log beside it holds changes not yet in it (FILE-wal)&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier ne peut pas être écrit (REASON), et le journal à côté contient des modifications qui n'y sont pas encore (FILE-wal)&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ne peut pas être écrit : son dossier n'autorise pas le journal à côté de lui (REASON), et le journal à côté contient des modifications qui n'y sont pas encore (FILE-wal)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store is on a read-only disk or mount, or the file is read-only or immutable, and a log with changes lies beside it, so the file alone is not the whole store. Make the file and its folder writable again (for example &lt;code&gt;chattr -i&lt;/code&gt; on the file, or mount the disk for writing) and start Runbolt again.</source>
        <translation>Le stockage est sur un disque ou un montage en lecture seule, ou le fichier est en lecture seule ou immuable, et un journal de modifications se trouve à côté, si bien que le fichier seul n'est pas tout le stockage. Rendez le fichier et son dossier de nouveau accessibles en écriture (par exemple &lt;code&gt;chattr -i&lt;/code&gt; sur le fichier, ou montez le disque en écriture) et lancez Runbolt à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the folder &quot;FOLDER&quot; cannot be created (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file cannot be created (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the file cannot be created (no free name beside it)&lt;/i&gt;&lt;br&gt;&lt;i&gt;its permissions cannot be set (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;the new store could not be written whole beside it&lt;/i&gt;&lt;br&gt;&lt;i&gt;the new store cannot be put in place (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;le dossier « FOLDER » ne peut pas être créé (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ne peut pas être créé (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;le fichier ne peut pas être créé (aucun nom libre à côté)&lt;/i&gt;&lt;br&gt;&lt;i&gt;ses permissions ne peuvent pas être définies (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;le nouveau stockage n'a pas pu être écrit en entier à côté&lt;/i&gt;&lt;br&gt;&lt;i&gt;le nouveau stockage ne peut pas être mis en place (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A new store could not be made where it belongs, for the reason in brackets (for example &lt;i&gt;Permission denied&lt;/i&gt; or &lt;i&gt;No space left on device&lt;/i&gt;). Make the folder above it writable, or free space.</source>
        <translation>Un stockage neuf n'a pas pu être créé là où il doit être, pour la raison entre parenthèses (par exemple &lt;i&gt;Permission non accordée&lt;/i&gt; ou &lt;i&gt;Aucun espace disponible sur le périphérique&lt;/i&gt;). Rendez le dossier au-dessus accessible en écriture, ou libérez de la place.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the disk is full&lt;/i&gt;</source>
        <translation>&lt;i&gt;le disque est plein&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Free space on the disk that holds the store.</source>
        <translation>Libérez de la place sur le disque qui contient le stockage.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the file would be larger than the system allows&lt;/i&gt;</source>
        <translation>&lt;i&gt;le fichier dépasserait la taille que le système permet&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store may not grow past the largest file size set for you (&lt;code&gt;ulimit -f&lt;/code&gt;). Nothing half-written is kept. Raise the limit, or ask whoever set it.</source>
        <translation>Le stockage ne peut pas dépasser la plus grande taille de fichier fixée pour vous (&lt;code&gt;ulimit -f&lt;/code&gt;). Rien d'écrit à moitié n'est gardé. Relevez la limite, ou demandez-le à qui l'a fixée.</translation>
    </message>
    <message>
        <source>&lt;i&gt;another program held it locked for longer than N s&lt;/i&gt;</source>
        <translation>&lt;i&gt;un autre programme l'a gardé verrouillé plus de N s&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another program, or a copy of Runbolt or &lt;code&gt;runbolt-groups&lt;/code&gt; in the middle of a long import, kept the store to itself. Wait for it to finish, or close it, and start Runbolt again.</source>
        <translation>Un autre programme, ou une copie de Runbolt ou &lt;code&gt;runbolt-groups&lt;/code&gt; au milieu d'une longue importation, a gardé le stockage pour lui. Attendez qu'il ait fini, ou fermez-le, et lancez Runbolt à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)&lt;/i&gt;</source>
        <translation>&lt;i&gt;aucun dossier de configuration n'est connu (ni XDG_CONFIG_HOME ni HOME n'est défini)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Runbolt cannot tell where your store is. Start it from your desktop or a login shell, which set &lt;code&gt;HOME&lt;/code&gt;.</source>
        <translation>Runbolt ne peut pas savoir où est votre stockage. Lancez-le depuis votre bureau ou un shell de connexion, qui définissent &lt;code&gt;HOME&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>A damaged store</source>
        <translation>Un stockage endommagé</translation>
    </message>
    <message>
        <source>Every page of the store carries a checksum of what Runbolt wrote there, and every page Runbolt reads, from the file or from the log beside it (&lt;code&gt;registry.db-wal&lt;/code&gt;), is checked against it. A page that does not match gives one of</source>
        <translation>Chaque page du stockage porte une somme de contrôle de ce que Runbolt y a écrit, et chaque page que Runbolt lit, dans le fichier ou dans le journal à côté (&lt;code&gt;registry.db-wal&lt;/code&gt;), est vérifiée avec elle. Une page qui ne correspond pas donne l'un des messages</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page N does not match its checksum&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le stockage des groupes « FILE » est endommagé : la page N ne correspond pas à sa somme de contrôle&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page N in its log &quot;LOG&quot; does not match its checksum&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le stockage des groupes « FILE » est endommagé : la page N de son journal « LOG » ne correspond pas à sa somme de contrôle&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store &quot;FILE&quot; is damaged: page 1 says that the pages keep no checksums&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le stockage des groupes « FILE » est endommagé : la page 1 indique que les pages ne portent pas de somme de contrôle&lt;/i&gt;</translation>
    </message>
    <message>
        <source>at start, or as the cause of a failed list, group, save, export or import. The disk, or another program writing into the file, changed it. No group is then listed, shown, exported or saved from part of the store: what Runbolt cannot read whole it does not use. Move the file, and a log beside it, aside to keep them; Runbolt then starts with an empty store, into which you can bring back your last backup with &lt;code&gt;runbolt-groups import&lt;/code&gt;.</source>
        <translation>au lancement, ou comme cause de l'échec d'une liste, d'un groupe, d'un enregistrement, d'une exportation ou d'une importation. Le disque, ou un autre programme qui écrivait dans le fichier, l'a modifié. Aucun groupe n'est alors affiché, montré, exporté ni enregistré à partir d'une partie du stockage : ce que Runbolt ne peut pas lire en entier, il ne l'utilise pas. Déplacez le fichier, et un journal à côté, pour les garder ; Runbolt commence alors avec un stockage vide, dans lequel vous pouvez restaurer votre dernière sauvegarde avec &lt;code&gt;runbolt-groups import&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Runbolt opens its key &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, creating it when it is not there, as its windows are made. If Windows refuses, the box &lt;i&gt;Cannot create key 'Software\PLW': REASON&lt;/i&gt; says why (for example &lt;i&gt;Access is denied.&lt;/i&gt;), once for the Groups window and once for the Create Group window; the windows then open, but every action that needs the groups says &lt;i&gt;The group store is not open.&lt;/i&gt; Look at the key in Registry Editor (&lt;code&gt;regedit&lt;/code&gt;): under &lt;i&gt;Permissions...&lt;/i&gt; of the key your user needs Full Control. A key your administrator locked by policy must be unlocked by them. Then close Runbolt and start it again.</source>
        <translation>Runbolt ouvre sa clé &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, en la créant quand elle n'existe pas, au moment où ses fenêtres sont créées. Si Windows refuse, la boîte &lt;i&gt;Impossible de créer la clé 'Software\PLW' : REASON&lt;/i&gt; dit pourquoi (par exemple &lt;i&gt;Accès refusé.&lt;/i&gt;), une fois pour la fenêtre Groupes et une fois pour la fenêtre Créer un groupe ; les fenêtres s'ouvrent alors, mais chaque action qui a besoin des groupes dit &lt;i&gt;Le stockage des groupes n'est pas ouvert.&lt;/i&gt; Examinez la clé dans l'Éditeur du Registre (&lt;code&gt;regedit&lt;/code&gt;) : sous &lt;i&gt;Autorisations...&lt;/i&gt; de la clé, votre utilisateur a besoin du Contrôle total. Une clé que votre administrateur a verrouillée par une stratégie doit être déverrouillée par lui. Fermez ensuite Runbolt et lancez-le à nouveau.</translation>
    </message>
    <message>
        <source>Copies of Runbolt and &lt;code&gt;runbolt-groups&lt;/code&gt; take turns with the registry through a lock that Windows keeps for your session. If Windows will not make it, Runbolt shows one box titled &lt;i&gt;Error&lt;/i&gt;, &lt;i&gt;Cannot open the group store &quot;HKEY_CURRENT_USER&quot;: REASON.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 1) rather than save groups that another copy could mix with its own. Close Runbolt and every &lt;code&gt;runbolt-groups&lt;/code&gt;, and start Runbolt again; if it stays, sign out of Windows and in again.</source>
        <translation>Runbolt et &lt;code&gt;runbolt-groups&lt;/code&gt; accèdent au registre chacun à son tour, grâce à un verrou que Windows tient pour votre session. Si Windows ne le crée pas, Runbolt affiche une boîte intitulée &lt;i&gt;Erreur&lt;/i&gt;, &lt;i&gt;Impossible d'ouvrir le stockage des groupes « HKEY_CURRENT_USER » : REASON.&lt;/i&gt;, et se termine quand vous appuyez sur &lt;b&gt;OK&lt;/b&gt; (avec le code de sortie 1), plutôt que d'enregistrer des groupes qu'une autre copie pourrait mêler aux siens. Fermez Runbolt et tout &lt;code&gt;runbolt-groups&lt;/code&gt;, et lancez Runbolt à nouveau ; si cela persiste, fermez votre session Windows et rouvrez-la.</translation>
    </message>
    <message>
        <source>Runbolt takes no files and no options of its own on Windows. Started with any (from a shortcut whose target was edited, say), it shows one box titled &lt;i&gt;Error&lt;/i&gt; naming the first it cannot use, for example &lt;i&gt;Unknown option '--&amp;#8288;bogus'.&lt;/i&gt; or &lt;i&gt;Unexpected argument 'FILE': Runbolt opens no files.&lt;/i&gt;, followed by &lt;i&gt;Start Runbolt without it: on Windows it takes no files and no options of its own.&lt;/i&gt;, and ends when you press &lt;b&gt;OK&lt;/b&gt; (with exit status 2), before it opens the registry. Remove the words after &lt;code&gt;runbolt.exe&lt;/code&gt; from the shortcut's target and start it again.</source>
        <translation>Sous Windows, Runbolt ne prend ni fichiers ni options à lui. Lancé avec quelque chose de ce genre (depuis un raccourci dont la cible a été modifiée, par exemple), il affiche une boîte intitulée &lt;i&gt;Erreur&lt;/i&gt; qui nomme le premier élément qu'il ne peut pas utiliser, par exemple &lt;i&gt;Unknown option '--&amp;#8288;bogus'.&lt;/i&gt; ou &lt;i&gt;Unexpected argument 'FILE': Runbolt opens no files.&lt;/i&gt;, suivi de &lt;i&gt;Start Runbolt without it: on Windows it takes no files and no options of its own.&lt;/i&gt; (la ligne de commande parle anglais), et se termine quand vous appuyez sur &lt;b&gt;OK&lt;/b&gt; (avec le code de sortie 2), avant d'ouvrir le registre. Retirez les mots qui suivent &lt;code&gt;runbolt.exe&lt;/code&gt; de la cible du raccourci et lancez-le à nouveau.</translation>
    </message>
    <message>
        <source>While Runbolt runs</source>
        <translation>Pendant que Runbolt fonctionne</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot use the group store &quot;FILE&quot;: REASON.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: REASON.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'utiliser le stockage des groupes « FILE » : REASON.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Impossible d'écrire dans le stockage des groupes « FILE » : REASON.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A read or write failed while Runbolt was running, for example because the disk is full or another program held the store too long. Nothing half-done is kept. Mend the cause and do the action again.</source>
        <translation>Une lecture ou une écriture a échoué pendant que Runbolt fonctionnait, par exemple parce que le disque est plein ou qu'un autre programme a tenu le stockage trop longtemps. Rien de fait à moitié n'est gardé. Réglez la cause et refaites l'action.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: it cannot be written (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: it cannot be written: its folder does not allow the log beside it (REASON)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'écrire dans le stockage des groupes « FILE » : le fichier ne peut pas être écrit (REASON)&lt;/i&gt;&lt;br&gt;&lt;i&gt;Impossible d'écrire dans le stockage des groupes « FILE » : le fichier ne peut pas être écrit : son dossier n'autorise pas le journal à côté de lui (REASON)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store is on a read-only disk or mount, the file is read-only or immutable (&lt;code&gt;chattr +i&lt;/code&gt;), or its folder does not let Runbolt keep its log beside it. Runbolt then shows the groups as the file holds them and changes nothing: every save, rename and delete is refused. Make the file and its folder writable and start Runbolt again to change groups.</source>
        <translation>Le stockage est sur un disque ou un montage en lecture seule, le fichier est en lecture seule ou immuable (&lt;code&gt;chattr +i&lt;/code&gt;), ou son dossier ne laisse pas Runbolt tenir son journal à côté. Runbolt montre alors les groupes tels que le fichier les contient et ne change rien : chaque enregistrement, changement de nom et suppression est refusé. Rendez le fichier et son dossier accessibles en écriture et lancez Runbolt à nouveau pour modifier des groupes.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;FILE&quot;: the file was removed or replaced while it was open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'écrire dans le stockage des groupes « FILE » : le fichier a été supprimé ou remplacé pendant qu'il était ouvert.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store's file or its folder was deleted or replaced while Runbolt ran; nothing more is written into a file that no one would open again. Close Runbolt and start it again: it opens the store at its path (a new one if the file is gone).</source>
        <translation>Le fichier du stockage ou son dossier a été supprimé ou remplacé pendant que Runbolt fonctionnait ; plus rien n'est écrit dans un fichier que personne ne rouvrirait. Fermez Runbolt et lancez-le à nouveau : il ouvre le stockage à son chemin (un neuf si le fichier a disparu).</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;HKEY_CURRENT_USER&quot;: another program held it locked for longer than 5 s&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store &quot;HKEY_CURRENT_USER&quot;: another program held it locked for longer than 5 s&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'écrire dans le stockage des groupes « HKEY_CURRENT_USER » : un autre programme l'a gardé verrouillé plus de 5 s&lt;/i&gt;&lt;br&gt;&lt;i&gt;Impossible de lire le stockage des groupes « HKEY_CURRENT_USER » : un autre programme l'a gardé verrouillé plus de 5 s&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Copies of Runbolt and &lt;code&gt;runbolt-groups&lt;/code&gt; save, and read a group or write an export, one at a time. Another one kept the groups to itself for longer than 5 seconds, in the middle of a long import or export, or stuck. Nothing was changed. Wait for it to finish, or close it, and do the action again.</source>
        <translation>Runbolt et &lt;code&gt;runbolt-groups&lt;/code&gt; enregistrent, lisent un groupe et écrivent un export un seul à la fois. Un autre a gardé les groupes pour lui plus de 5 secondes, au milieu d'une longue importation ou exportation, ou il est bloqué. Rien n'a été modifié. Attendez qu'il ait fini, ou fermez-le, et refaites l'action.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot write to the group store &quot;HKEY_CURRENT_USER&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store &quot;HKEY_CURRENT_USER&quot;: REASON&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'écrire dans le stockage des groupes « HKEY_CURRENT_USER » : REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;Impossible de lire le stockage des groupes « HKEY_CURRENT_USER » : REASON&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Windows could not let Runbolt wait for its turn, for the reason it gives. Nothing was changed. Close Runbolt and start it again.</source>
        <translation>Windows n'a pas pu laisser Runbolt attendre son tour, pour la raison qu'il donne. Rien n'a été modifié. Fermez Runbolt et lancez-le à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot read the list of groups.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Cannot read the group store.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible de lire la liste des groupes.&lt;/i&gt;&lt;br&gt;&lt;i&gt;Impossible de lire le stockage des groupes.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The groups could not be read; the details say why. Nothing was changed, and a list is never shown shorter than the store holds. Mend the cause, then switch to another Runbolt window and back, which reads the list again.</source>
        <translation>Les groupes n'ont pas pu être lus ; les détails disent pourquoi. Rien n'a été modifié, et une liste n'est jamais montrée plus courte que ce que le stockage contient. Réglez la cause, puis passez à une autre fenêtre de Runbolt et revenez, ce qui relit la liste.</translation>
    </message>
    <message>
        <source>&lt;i&gt;The group store is not open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Le stockage des groupes n'est pas ouvert.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The window could not reach the groups when it was made, and said why then. Mend the cause, then close Runbolt and start it again.</source>
        <translation>La fenêtre n'a pas pu atteindre les groupes quand elle a été créée, et a dit pourquoi à ce moment. Réglez la cause, puis fermez Runbolt et lancez-le à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to create key NAME&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible de créer la clé NAME&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving could not make the group's key; nothing of the group was written. See the details, mend the cause and save again.</source>
        <translation>L'enregistrement n'a pas pu créer la clé du groupe ; rien du groupe n'a été écrit. Voyez les détails, réglez la cause et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to set data for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible d'écrire les données de 'ENTRY'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Saving could not write an entry of the group (&lt;i&gt;1&lt;/i&gt;, &lt;i&gt;2&lt;/i&gt;, ... or &lt;i&gt;Nos&lt;/i&gt;); the group is not kept. See the details for the cause.</source>
        <translation>L'enregistrement n'a pas pu écrire une entrée du groupe (&lt;i&gt;1&lt;/i&gt;, &lt;i&gt;2&lt;/i&gt;, ... ou &lt;i&gt;Nos&lt;/i&gt;) ; le groupe n'est pas gardé. Voyez les détails pour la cause.</translation>
    </message>
    <message>
        <source>&lt;i&gt;Failed to get data for 'ENTRY'&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible de lire les données de 'ENTRY'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>An entry could not be read. See the details.</source>
        <translation>Une entrée n'a pas pu être lue. Voyez les détails.</translation>
    </message>
    <message>
        <source>When the help does not open</source>
        <translation>Quand l'aide ne s'ouvre pas</translation>
    </message>
    <message>
        <source>&lt;i&gt;Cannot find the help file rbt95.html (looked in these folders: FOLDERS)&lt;/i&gt;</source>
        <translation>&lt;i&gt;Impossible de trouver le fichier d'aide rbt95.html (cherché dans ces dossiers : FOLDERS)&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The help document is missing; the message lists, one a line, the folders where it was looked for. It must be &lt;!--windows--&gt;in the folder of &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;beside the program or in its data folder (&lt;code&gt;share/runbolt&lt;/code&gt; under the folder Runbolt was installed to)&lt;!--/linux--&gt;; reinstall Runbolt.</source>
        <translation>Le document d'aide manque ; le message énumère, un par ligne, les dossiers où il a été cherché. Il doit se trouver &lt;!--windows--&gt;dans le dossier de &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;à côté du programme ou dans son dossier de données (&lt;code&gt;share/runbolt&lt;/code&gt; sous le dossier où Runbolt a été installé)&lt;!--/linux--&gt; ; réinstallez Runbolt.</translation>
    </message>
    <message>
        <source>&lt;i&gt;No help file has been set.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Aucun fichier d'aide n'a été défini.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The Groups window could not be made whole at start, so no help was set up. Close Runbolt and start it again; if it stays, reinstall Runbolt.</source>
        <translation>La fenêtre Groupes n'a pas pu être créée en entier au lancement, aussi aucune aide n'a été mise en place. Fermez Runbolt et lancez-le à nouveau ; si cela persiste, réinstallez Runbolt.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Backup&quot; id=&quot;Backup&quot;&gt;Backups and moving groups: runbolt-groups&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Backup&quot; id=&quot;Backup&quot;&gt;Sauvegardes et transfert de groupes : runbolt-groups&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups&lt;/code&gt; is Runbolt's command-line companion. It works on the same store as the windows, and may run while Runbolt is open.&lt;!--windows--&gt; It is &lt;code&gt;runbolt-groups.exe&lt;/code&gt; in Runbolt's folder; run it from a Command Prompt or PowerShell there, or with its full path.&lt;!--/windows--&gt;</source>
        <translation>&lt;code&gt;runbolt-groups&lt;/code&gt; est le compagnon en ligne de commande de Runbolt. Il travaille sur le même stockage que les fenêtres, et peut fonctionner pendant que Runbolt est ouvert.&lt;!--windows--&gt; C'est &lt;code&gt;runbolt-groups.exe&lt;/code&gt; dans le dossier de Runbolt ; lancez-le depuis une invite de commandes ou PowerShell dans ce dossier, ou avec son chemin complet.&lt;!--/windows--&gt; Il parle anglais.</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Ce qu'elle fait</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups list&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups list&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the names of the groups, one a line, in the order of the Groups window</source>
        <translation>les noms des groupes, un par ligne, dans l'ordre de la fenêtre Groupes</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups show NAME&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups show NAME&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the program paths of the group NAME, one a line (&lt;i&gt;Error&lt;/i&gt; for an entry that is missing; at most the first 100,000)</source>
        <translation>les chemins des programmes du groupe NAME, un par ligne (&lt;i&gt;Error&lt;/i&gt; pour une entrée manquante ; au plus les 100 000 premiers)</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups create NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups create NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>a new group NAME of the programs PATH, in order: two or more, checked as the Create Group window checks them</source>
        <translation>un nouveau groupe NAME des programmes PATH, dans l'ordre : deux ou plus, vérifiés comme la fenêtre Créer un groupe les vérifie</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups add NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups add NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>appends the programs PATH to the group NAME</source>
        <translation>ajoute les programmes PATH à la fin du groupe NAME</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups remove NAME POSITION...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups remove NAME POSITION...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>removes the entries at each POSITION from the group NAME (1 for the first, as &lt;code&gt;show&lt;/code&gt; lists them)</source>
        <translation>retire du groupe NAME les entrées à chaque POSITION (1 pour la première, comme &lt;code&gt;show&lt;/code&gt; les énumère)</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups set NAME PATH...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups set NAME PATH...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>replaces the programs of the group NAME with PATH, in order</source>
        <translation>remplace les programmes du groupe NAME par PATH, dans l'ordre</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups rename OLD NEW&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups rename OLD NEW&lt;/code&gt;</translation>
    </message>
    <message>
        <source>renames the group OLD to NEW, as &lt;b&gt;Rename Group&lt;/b&gt; does; a change of case alone is a rename too</source>
        <translation>renomme le groupe OLD en NEW, comme le fait &lt;b&gt;Renommer&lt;/b&gt; ; un simple changement de casse est aussi un changement de nom</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups delete NAME...&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups delete NAME...&lt;/code&gt;</translation>
    </message>
    <message>
        <source>deletes each group NAME with all of its entries</source>
        <translation>supprime chaque groupe NAME avec toutes ses entrées</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups export FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups export FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>every group to FILE, a &lt;code&gt;.reg&lt;/code&gt; file that Windows' Registry Editor imports (UTF-16, &quot;Windows Registry Editor Version 5.00&quot;); with &lt;code&gt;--&amp;#8288;regedit4&lt;/code&gt; the older &quot;REGEDIT4&quot; form</source>
        <translation>tous les groupes dans FILE, un fichier &lt;code&gt;.reg&lt;/code&gt; que l'Éditeur du Registre de Windows importe (UTF-16, &quot;Windows Registry Editor Version 5.00&quot;) ; avec &lt;code&gt;--&amp;#8288;regedit4&lt;/code&gt; l'ancienne forme &quot;REGEDIT4&quot;</translation>
    </message>
    <message>
        <source>&lt;code&gt;runbolt-groups import FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;runbolt-groups import FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>the groups of the &lt;code&gt;.reg&lt;/code&gt; file FILE, all of them or none. Groups that exist already stop the import unless &lt;code&gt;--&amp;#8288;replace&lt;/code&gt; is given, which replaces them. Names compare as everywhere in Runbolt: &lt;code&gt;[…\PLW\Games]&lt;/code&gt; and &lt;code&gt;[…\PLW\games]&lt;/code&gt; in one file are one group, and the command counts it once. FILE must be a regular file, of any size.</source>
        <translation>les groupes du fichier &lt;code&gt;.reg&lt;/code&gt; FILE, tous ou aucun. Des groupes qui existent déjà arrêtent l'importation, sauf avec &lt;code&gt;--&amp;#8288;replace&lt;/code&gt;, qui les remplace. Les noms se comparent comme partout dans Runbolt : &lt;code&gt;[…\PLW\Games]&lt;/code&gt; et &lt;code&gt;[…\PLW\games]&lt;/code&gt; dans un même fichier sont un seul groupe, et la commande le compte une fois. FILE doit être un fichier ordinaire, de toute taille.</translation>
    </message>
    <message>
        <source>&lt;code&gt;--&amp;#8288;store FILE&lt;/code&gt;</source>
        <translation>&lt;code&gt;--&amp;#8288;store FILE&lt;/code&gt;</translation>
    </message>
    <message>
        <source>before the command: work on another store file instead of your own</source>
        <translation>avant la commande : travailler sur un autre fichier de stockage que le vôtre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back up&lt;/b&gt; your groups: &lt;code&gt;runbolt-groups export ~/runbolt-groups.reg&lt;/code&gt;. Restore them with &lt;code&gt;runbolt-groups import --&amp;#8288;replace ~/runbolt-groups.reg&lt;/code&gt;.</source>
        <translation>&lt;b&gt;Sauvegardez&lt;/b&gt; vos groupes : &lt;code&gt;runbolt-groups export ~/runbolt-groups.reg&lt;/code&gt;. Restaurez-les avec &lt;code&gt;runbolt-groups import --&amp;#8288;replace ~/runbolt-groups.reg&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move&lt;/b&gt; them to another computer or user: export there, copy the file, import here. A file exported here imports into the Windows registry with Registry Editor, and a file Registry Editor exports from &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; imports here.</source>
        <translation>&lt;b&gt;Transférez&lt;/b&gt;-les vers un autre ordinateur ou un autre utilisateur : exportez là-bas, copiez le fichier, importez ici. Un fichier exporté ici s'importe dans le registre de Windows avec l'Éditeur du Registre, et un fichier que l'Éditeur du Registre exporte depuis &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt; s'importe ici.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Back up&lt;/b&gt; your groups: &lt;code&gt;runbolt-groups.exe export %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt; (in PowerShell, &lt;code&gt;$env:USERPROFILE\Documents\runbolt-groups.reg&lt;/code&gt;). Restore them with &lt;code&gt;runbolt-groups.exe import --&amp;#8288;replace %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt;.</source>
        <translation>&lt;b&gt;Sauvegardez&lt;/b&gt; vos groupes : &lt;code&gt;runbolt-groups.exe export %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt; (dans PowerShell, &lt;code&gt;$env:USERPROFILE\Documents\runbolt-groups.reg&lt;/code&gt;). Restaurez-les avec &lt;code&gt;runbolt-groups.exe import --&amp;#8288;replace %USERPROFILE%\Documents\runbolt-groups.reg&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Registry Editor does the same: start &lt;code&gt;regedit&lt;/code&gt;, select &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, and choose &lt;i&gt;File &amp;gt; Export...&lt;/i&gt; with &lt;i&gt;Selected branch&lt;/i&gt;; a double-click on the saved &lt;code&gt;.reg&lt;/code&gt; file brings the groups back. The two kinds of file are the same, so either tool reads what the other wrote.</source>
        <translation>L'Éditeur du Registre fait de même : lancez &lt;code&gt;regedit&lt;/code&gt;, sélectionnez &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, et choisissez &lt;i&gt;Fichier &amp;gt; Exporter...&lt;/i&gt; avec &lt;i&gt;Branche sélectionnée&lt;/i&gt; ; un double-clic sur le fichier &lt;code&gt;.reg&lt;/code&gt; enregistré ramène les groupes. Les deux sortes de fichier sont les mêmes, aussi chaque outil lit-il ce que l'autre a écrit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move&lt;/b&gt; them to another computer or user: export there, copy the file, import here.</source>
        <translation>&lt;b&gt;Transférez&lt;/b&gt;-les vers un autre ordinateur ou un autre utilisateur : exportez là-bas, copiez le fichier, importez ici.</translation>
    </message>
    <message>
        <source>&lt;!--linux--&gt;Export refuses to write over anything that is not a regular file, and over any store or other SQLite database, so it cannot destroy a store.&lt;!--/linux--&gt;&lt;!--windows--&gt;Export refuses to write over anything that is not a regular file, such as a device (&lt;code&gt;NUL&lt;/code&gt;, &lt;code&gt;COM1&lt;/code&gt;), and over a database file another program keeps, so it cannot destroy that program's data.&lt;!--/windows--&gt; Import reads only a regular file, of any size and any number of lines: it reads, checks and writes the file a line at a time, so that it needs memory for one line, never for the whole file, and a store of a million groups comes back from its own export. It is all one transaction: a file with a mistake is refused with the number of the line and what is wrong there (a key outside &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, a key deeper than the registry's 512 levels, a name too long, a value it cannot read, a line longer than 10,000,000 characters or a value larger than 4 MiB, the bounds that keep its memory small; no export writes more), and nothing is changed. A line &lt;code&gt;[-&amp;#8288;HKEY_CURRENT_USER\Software\PLW\NAME]&lt;/code&gt; deletes that group; the command says how many groups it imported and deleted. Names and paths holding control characters are printed with escapes such as &lt;code&gt;\x1b&lt;/code&gt;, so none reaches your &lt;!--linux--&gt;terminal&lt;!--/linux--&gt;&lt;!--windows--&gt;Command Prompt or PowerShell window&lt;!--/windows--&gt;. The exit status is 0 on success; 1 when the command failed or was refused, a name the group rules refuse included (&lt;code&gt;show &quot;&quot;&lt;/code&gt;, &lt;code&gt;delete &quot;&quot;&lt;/code&gt;); and 2 only when the command line is not one of the command's forms (an unknown command or option, a missing or extra argument); &lt;!--linux--&gt;&lt;code&gt;runbolt-groups --&amp;#8288;help&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe /?&lt;/code&gt; (or &lt;code&gt;--&amp;#8288;help&lt;/code&gt;)&lt;!--/windows--&gt; lists everything.</source>
        <translation>&lt;!--linux--&gt;L'exportation refuse d'écrire par-dessus ce qui n'est pas un fichier ordinaire, et par-dessus tout stockage ou autre base de données SQLite, aussi ne peut-elle pas détruire un stockage.&lt;!--/linux--&gt;&lt;!--windows--&gt;L'exportation refuse d'écrire par-dessus ce qui n'est pas un fichier ordinaire, comme un périphérique (&lt;code&gt;NUL&lt;/code&gt;, &lt;code&gt;COM1&lt;/code&gt;), et par-dessus un fichier de base de données qu'un autre programme tient, aussi ne peut-elle pas détruire les données de ce programme.&lt;!--/windows--&gt; L'importation ne lit qu'un fichier ordinaire, de toute taille et de tout nombre de lignes : elle lit, vérifie et écrit le fichier ligne par ligne, de sorte qu'il lui faut de la mémoire pour une ligne, jamais pour tout le fichier, et qu'un stockage d'un million de groupes revient de sa propre exportation. Le tout est une seule transaction : un fichier qui contient une erreur est refusé avec le numéro de la ligne et ce qui ne va pas (une clé hors de &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;, une clé plus profonde que les 512 niveaux du registre, un nom trop long, une valeur qu'elle ne peut pas lire, une ligne de plus de 10 000 000 de caractères ou une valeur de plus de 4 Mio, les bornes qui gardent sa mémoire petite ; aucune exportation n'écrit davantage), et rien n'est modifié. Une ligne &lt;code&gt;[-&amp;#8288;HKEY_CURRENT_USER\Software\PLW\NAME]&lt;/code&gt; supprime ce groupe ; la commande dit combien de groupes elle a importés et supprimés. Les noms et chemins qui contiennent des caractères de contrôle sont affichés avec des séquences comme &lt;code&gt;\x1b&lt;/code&gt;, pour qu'aucun n'atteigne votre &lt;!--linux--&gt;terminal&lt;!--/linux--&gt;&lt;!--windows--&gt;fenêtre d'invite de commandes ou de PowerShell&lt;!--/windows--&gt;. Le code de sortie est 0 en cas de succès ; 1 quand la commande a échoué ou a été refusée, y compris pour un nom que les règles des groupes refusent (&lt;code&gt;show &quot;&quot;&lt;/code&gt;, &lt;code&gt;delete &quot;&quot;&lt;/code&gt;) ; et 2 seulement quand la ligne de commande n'a aucune des formes de la commande (une commande ou une option inconnue, un argument manquant ou en trop) ; &lt;!--linux--&gt;&lt;code&gt;runbolt-groups --&amp;#8288;help&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe /?&lt;/code&gt; (ou &lt;code&gt;--&amp;#8288;help&lt;/code&gt;)&lt;!--/windows--&gt; énumère tout.</translation>
    </message>
    <message>
        <source>&lt;code&gt;add&lt;/code&gt;, &lt;code&gt;remove&lt;/code&gt; and &lt;code&gt;set&lt;/code&gt; change a group as &lt;a href=&quot;#EditGroup&quot;&gt;Edit Group&lt;/a&gt; saves it: in one step, leaving two programs or more, and keeping everything else the group holds.</source>
        <translation>&lt;code&gt;add&lt;/code&gt;, &lt;code&gt;remove&lt;/code&gt; et &lt;code&gt;set&lt;/code&gt; modifient un groupe comme &lt;a href=&quot;#EditGroup&quot;&gt;Modifier un groupe&lt;/a&gt; l'enregistre : en une seule étape, en laissant deux programmes ou plus, et en gardant tout ce que le groupe contient d'autre.</translation>
    </message>
    <message>
        <source>Its messages begin with &lt;code&gt;runbolt-groups:&lt;/code&gt; and name what failed; those of creating, changing, renaming and deleting groups follow the windows' rules:</source>
        <translation>Ses messages commencent par &lt;code&gt;runbolt-groups:&lt;/code&gt; et nomment ce qui a échoué ; ils sont en anglais, et ceux de la création, de la modification, du changement de nom et de la suppression de groupes suivent les règles des fenêtres :</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot remove from the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot set the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot remove from the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot set the group &quot;NAME&quot;: a group holds two programs or more&lt;/i&gt;</translation>
    </message>
    <message>
        <source>A group keeps two programs or more: name two or more program paths, or remove fewer entries. Nothing was changed.</source>
        <translation>Un groupe garde deux programmes ou plus : donnez deux chemins de programme ou plus, ou retirez moins d'entrées. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot remove from the group &quot;NAME&quot;: it has no entry N; it holds M&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot remove from the group &quot;NAME&quot;: it has no entry N; it holds M&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The positions count from 1 to the group's last entry; see them with &lt;code&gt;runbolt-groups show NAME&lt;/code&gt;.</source>
        <translation>Les positions vont de 1 à la dernière entrée du groupe ; voyez-les avec &lt;code&gt;runbolt-groups show NAME&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>&lt;i&gt;a position is a whole number from 1, as show lists the entries: 'TEXT'&lt;/i&gt;</source>
        <translation>&lt;i&gt;a position is a whole number from 1, as show lists the entries: 'TEXT'&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Give each position as a number: 1 for the first entry.</source>
        <translation>Donnez chaque position sous forme de nombre : 1 pour la première entrée.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot add to the group &quot;NAME&quot;: another program changed it while this command ran; nothing was changed&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot add to the group &quot;NAME&quot;: another program changed it while this command ran; nothing was changed&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Another copy of Runbolt or &lt;code&gt;runbolt-groups&lt;/code&gt; changed the group at that very moment. Run the command again.</source>
        <translation>Une autre copie de Runbolt ou &lt;code&gt;runbolt-groups&lt;/code&gt; a modifié le groupe au même moment. Relancez la commande.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group with this name already exists&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: a group with this name already exists&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot create the group &quot;NAME&quot;: a group with this name already exists&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: a group with this name already exists&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Names are compared without regard to case. Choose another name, or delete or rename the other group first.</source>
        <translation>Les noms sont comparés sans tenir compte des majuscules et minuscules. Choisissez un autre nom, ou supprimez ou renommez d'abord l'autre groupe.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: that is its name already&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: that is its name already&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Nothing to do: the group has that name, case and all.</source>
        <translation>Rien à faire : le groupe porte déjà ce nom, casse comprise.</translation>
    </message>
    <message>
        <source>&lt;i&gt;... a group name cannot contain &quot;\&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a NUL character&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be longer than 255 characters&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be empty&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a line break&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be &quot;.&quot; or &quot;..&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name must be UTF-8 text&lt;/i&gt;</source>
        <translation>&lt;i&gt;... a group name cannot contain &quot;\&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a NUL character&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be longer than 255 characters&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be empty&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot contain a line break&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name cannot be &quot;.&quot; or &quot;..&quot;&lt;/i&gt;&lt;br&gt;&lt;i&gt;... a group name must be UTF-8 text&lt;/i&gt;</translation>
    </message>
    <message>
        <source>As in the windows: type a name the store can keep and every export can carry. The last is said of a name in bytes that are no text in your locale's UTF-8. A group that has such a name already can still be shown, renamed and deleted.</source>
        <translation>Comme dans les fenêtres : tapez un nom que le stockage peut garder et que toute exportation peut emporter. Le dernier est dit d'un nom fait d'octets qui ne sont pas du texte dans l'UTF-8 de votre locale. Un groupe qui porte déjà un tel nom peut encore être affiché, renommé et supprimé.</translation>
    </message>
    <message>
        <source>&lt;i&gt;there is no group named &quot;NAME&quot;&lt;/i&gt;</source>
        <translation>&lt;i&gt;there is no group named &quot;NAME&quot;&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Check the name with &lt;code&gt;runbolt-groups list&lt;/code&gt;; case does not count.</source>
        <translation>Vérifiez le nom avec &lt;code&gt;runbolt-groups list&lt;/code&gt; ; la casse ne compte pas.</translation>
    </message>
    <message>
        <source>&lt;i&gt;cannot delete the group &quot;NAME&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: REASON&lt;/i&gt;</source>
        <translation>&lt;i&gt;cannot delete the group &quot;NAME&quot;: REASON&lt;/i&gt;&lt;br&gt;&lt;i&gt;cannot rename the group &quot;OLD&quot; to &quot;NEW&quot;: REASON&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The store refused; the group is kept whole. Mend the reason and run the command again.</source>
        <translation>Le stockage a refusé ; le groupe est gardé en entier. Réglez la raison et relancez la commande.</translation>
    </message>
    <message>
        <source>&lt;i&gt;the group &quot;NAME&quot; says it holds N entries; the list stops after the first M, and only K of them were found&lt;/i&gt;</source>
        <translation>&lt;i&gt;the group &quot;NAME&quot; says it holds N entries; the list stops after the first M, and only K of them were found&lt;/i&gt;</translation>
    </message>
    <message>
        <source>As in the Groups window: the count &lt;code&gt;Nos&lt;/code&gt; is larger than the group; what was found is printed.</source>
        <translation>Comme dans la fenêtre Groupes : le nombre &lt;code&gt;Nos&lt;/code&gt; est plus grand que le groupe ; ce qui a été trouvé est affiché.</translation>
    </message>
    <message>
        <source>&lt;i&gt;... the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</source>
        <translation>&lt;i&gt;... the group says it holds N entries, more than the 100000 that can be edited&lt;/i&gt;</translation>
    </message>
    <message>
        <source>The count &lt;code&gt;Nos&lt;/code&gt; is larger than any group a person makes (another program wrote it), so the entries past the 100,000th were never read, and changing the group would lose them. Nothing is changed. Correct its count first, as in the Groups window.</source>
        <translation>Le nombre &lt;code&gt;Nos&lt;/code&gt; est plus grand que tout groupe qu'une personne crée (un autre programme l'a écrit), aussi les entrées au-delà de la 100 000e n'ont-elles jamais été lues, et modifier le groupe les perdrait. Rien n'est modifié. Corrigez d'abord son nombre, comme dans la fenêtre Groupes.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Keys&quot; id=&quot;Keys&quot;&gt;Keys&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Keys&quot; id=&quot;Keys&quot;&gt;Touches&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Alt and the underlined letter presses a button (Alt+A Add Group, Alt+D Delete Group, Alt+R Rename Group, Alt+C Close; Alt+S Save Group, Alt+U Undo, Alt+L Clear in the Create Group window; Alt+P Print, Alt+C Cancel on the Order form). Tab moves from control to control.</source>
        <translation>Alt et la lettre soulignée appuient sur un bouton (Alt+N Nouveau, Alt+S Supprimer, Alt+R Renommer, Alt+F Fermer ; Alt+E Enregistrer, Alt+A Annuler, Alt+V Vider dans la fenêtre Créer un groupe ; Alt+I Imprimer, Alt+A Annuler sur le bon de commande). Tab passe d'une commande à l'autre.</translation>
    </message>
    <message>
        <source>F1 opens this help at its contents, in every window. From the About box, which keeps every other window waiting while it is open, the box closes first.</source>
        <translation>F1 ouvre cette aide à son sommaire, dans chaque fenêtre. Depuis la boîte À propos, qui fait attendre toutes les autres fenêtres tant qu'elle est ouverte, la boîte se ferme d'abord.</translation>
    </message>
    <message>
        <source>In the Groups window: Del deletes the group selected, as Delete Group does; F2 renames the group selected, as Rename Group does; Ctrl+E, or a double-click on a group, opens the group selected in the Create Group window to edit it; the Menu key, or a right-click on the list, opens its menu of Edit Group…, Rename Group… and Delete Group…; F5 reads the list of groups again, for groups another copy of Runbolt or runbolt-groups has made meanwhile; Ctrl+Q closes the window, as Close does, and ends Runbolt.</source>
        <translation>Dans la fenêtre Groupes : Suppr supprime le groupe sélectionné, comme le fait Supprimer ; F2 renomme le groupe sélectionné, comme le fait Renommer ; Ctrl+E, ou un double-clic sur un groupe, ouvre le groupe sélectionné dans la fenêtre Créer un groupe pour le modifier ; la touche Menu, ou un clic droit sur la liste, ouvre son menu Modifier…, Renommer… et Supprimer… ; F5 relit la liste des groupes, pour les groupes qu'une autre copie de Runbolt ou runbolt-groups a créés entre-temps ; Ctrl+Q ferme la fenêtre, comme le fait Fermer, et termine Runbolt.</translation>
    </message>
    <message>
        <source>In the Create Group window, Alt+Up and Alt+Down move the line with the cursor in Group Files up or down, for a new group and for one being edited.</source>
        <translation>Dans la fenêtre Créer un groupe, Alt+Haut et Alt+Bas montent ou descendent la ligne où se trouve le curseur dans Fichiers du groupe, pour un nouveau groupe comme pour un groupe en cours de modification.</translation>
    </message>
    <message>
        <source>Escape closes the Create Group window, as Close does (it empties itself when you come back to it from another Runbolt window, and drops a group being edited that was not saved), and the Order form, as Cancel does, which keeps what you typed for the next time. An open drop-down list or menu in them closes first: the next Escape closes the window. Escape also closes the About box and every message box.</source>
        <translation>Échap ferme la fenêtre Créer un groupe, comme le fait Fermer (elle se vide quand vous y revenez depuis une autre fenêtre de Runbolt, et abandonne un groupe en cours de modification non enregistré), et le bon de commande, comme le fait Annuler, qui garde ce que vous avez tapé pour la prochaine fois. Une liste déroulante ou un menu ouvert dans ces fenêtres se ferme d'abord : l'Échap suivant ferme la fenêtre. Échap ferme aussi la boîte À propos et chaque boîte de message.</translation>
    </message>
    <message>
        <source>Resting the pointer on a group name too long for the list shows the whole name; resting it on a line of Applications in Group shows the program's full path, which tells apart two programs of the same file name.</source>
        <translation>Le pointeur posé sur un nom de groupe trop long pour la liste montre le nom entier ; posé sur une ligne de Applications du groupe, il montre le chemin complet du programme, ce qui distingue deux programmes de même nom de fichier.</translation>
    </message>
    <message>
        <source>In this help window, Tab and Shift+Tab move from link to link and Enter follows the one reached; Escape or Ctrl+W closes the window.</source>
        <translation>Dans cette fenêtre d'aide, Tab et Maj+Tab passent d'un lien à l'autre et Entrée suit celui qui est atteint ; Échap ou Ctrl+W ferme la fenêtre.</translation>
    </message>
    <message>
        <source>&lt;a name=&quot;Support&quot; id=&quot;Support&quot;&gt;Support&lt;/a&gt;</source>
        <translation>&lt;a name=&quot;Support&quot; id=&quot;Support&quot;&gt;Assistance&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If Runbolt does not do what you expect, these points answer most questions.</source>
        <translation>Si Runbolt ne fait pas ce que vous attendez, ces points répondent à la plupart des questions.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Runbolt says it cannot open its group store.&lt;/b&gt; The message names the file and the reason; see &lt;a href=&quot;#StoreMessages&quot;&gt;When the store cannot be used&lt;/a&gt;.&lt;!--linux--&gt; Check that the folder &lt;code&gt;~/.config/PLW&lt;/code&gt; (or the one under &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt;) belongs to you and can be written, and that there is free space.&lt;!--/linux--&gt;&lt;!--windows--&gt; Check in Registry Editor (&lt;code&gt;regedit&lt;/code&gt;) that you have Full Control of &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;.&lt;!--/windows--&gt;</source>
        <translation>&lt;b&gt;Runbolt dit qu'il ne peut pas ouvrir son stockage des groupes.&lt;/b&gt; Le message nomme le fichier et la raison ; voir &lt;a href=&quot;#StoreMessages&quot;&gt;Quand le stockage ne peut pas être utilisé&lt;/a&gt;.&lt;!--linux--&gt; Vérifiez que le dossier &lt;code&gt;~/.config/PLW&lt;/code&gt; (ou celui sous &lt;code&gt;XDG_CONFIG_HOME&lt;/code&gt;) vous appartient et peut être écrit, et qu'il reste de la place.&lt;!--/linux--&gt;&lt;!--windows--&gt; Vérifiez dans l'Éditeur du Registre (&lt;code&gt;regedit&lt;/code&gt;) que vous avez le Contrôle total de &lt;code&gt;HKEY_CURRENT_USER\Software\PLW&lt;/code&gt;.&lt;!--/windows--&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;A group shows the line &lt;i&gt;Error&lt;/i&gt;,&lt;/b&gt; or a message says that its entries were not found. The group holds fewer programs than its count &lt;code&gt;Nos&lt;/code&gt; says, usually because the store was edited by hand. Delete the group and create it again.</source>
        <translation>&lt;b&gt;Un groupe montre la ligne &lt;i&gt;Erreur&lt;/i&gt;,&lt;/b&gt; ou un message dit que ses entrées n'ont pas été trouvées. Le groupe contient moins de programmes que son nombre &lt;code&gt;Nos&lt;/code&gt; ne l'indique, le plus souvent parce que le stockage a été modifié à la main. Supprimez le groupe et créez-le à nouveau.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A message says that a text &lt;i&gt;is not a valid integer value&lt;/i&gt;.&lt;/b&gt; A whole number was expected: the count of a group, or the number of copies on the Order form. Type a whole number such as &lt;i&gt;3&lt;/i&gt;.</source>
        <translation>&lt;b&gt;Un message dit qu'un texte &lt;i&gt;n'est pas un nombre entier valide&lt;/i&gt;.&lt;/b&gt; Un nombre entier était attendu : le nombre d'un groupe, ou le nombre d'exemplaires sur le bon de commande. Tapez un nombre entier comme &lt;i&gt;3&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;A group you saved elsewhere is not listed.&lt;/b&gt; Press F5 in the Groups window, or switch to another Runbolt window and back; the list is read again.</source>
        <translation>&lt;b&gt;Un groupe enregistré ailleurs n'est pas dans la liste.&lt;/b&gt; Appuyez sur F5 dans la fenêtre Groupes, ou passez à une autre fenêtre de Runbolt et revenez ; la liste est relue.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The Exe Files list is empty.&lt;/b&gt; The folder holds no program files&lt;!--windows--&gt; (files ending in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;)&lt;!--/windows--&gt;&lt;!--linux--&gt;; a file is listed only if you may run it or its name ends in &lt;code&gt;.exe&lt;/code&gt; or &lt;code&gt;.com&lt;/code&gt;&lt;!--/linux--&gt;. You can also type a path into &lt;b&gt;Group Files&lt;/b&gt; or drop files there.</source>
        <translation>&lt;b&gt;La liste Fichiers exe est vide.&lt;/b&gt; Le dossier ne contient aucun fichier de programme&lt;!--windows--&gt; (fichiers qui se terminent par &lt;code&gt;.exe&lt;/code&gt; ou &lt;code&gt;.com&lt;/code&gt;)&lt;!--/windows--&gt;&lt;!--linux--&gt; ; un fichier n'est affiché que si vous pouvez l'exécuter ou si son nom se termine par &lt;code&gt;.exe&lt;/code&gt; ou &lt;code&gt;.com&lt;/code&gt;&lt;!--/linux--&gt;. Vous pouvez aussi taper un chemin dans &lt;b&gt;Fichiers du groupe&lt;/b&gt; ou y déposer des fichiers.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The help does not open.&lt;/b&gt; The help document &lt;code&gt;rbt95.html&lt;/code&gt; must be &lt;!--windows--&gt;in the folder of &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;beside the program or in its data folder (&lt;code&gt;share/runbolt&lt;/code&gt; under the folder Runbolt was installed to)&lt;!--/linux--&gt;.</source>
        <translation>&lt;b&gt;L'aide ne s'ouvre pas.&lt;/b&gt; Le document d'aide &lt;code&gt;rbt95.html&lt;/code&gt; (en français &lt;code&gt;rbt95_fr.html&lt;/code&gt;) doit se trouver &lt;!--windows--&gt;dans le dossier de &lt;code&gt;runbolt.exe&lt;/code&gt;&lt;!--/windows--&gt;&lt;!--linux--&gt;à côté du programme ou dans son dossier de données (&lt;code&gt;share/runbolt&lt;/code&gt; sous le dossier où Runbolt a été installé)&lt;!--/linux--&gt;.</translation>
    </message>
    <message>
        <source>To report a problem, please give the release that &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; prints (such as &lt;i&gt;1.0.0&lt;/i&gt;; the About box's &lt;i&gt;Version 1.00&lt;/i&gt; does not change between releases), your operating system, the exact text of any message Runbolt showed (with its details), and the steps that lead to it.</source>
        <translation>Pour signaler un problème, veuillez indiquer la version publiée qu'affiche &lt;!--linux--&gt;&lt;code&gt;runbolt --&amp;#8288;version&lt;/code&gt;&lt;!--/linux--&gt;&lt;!--windows--&gt;&lt;code&gt;runbolt-groups.exe --&amp;#8288;version&lt;/code&gt;&lt;!--/windows--&gt; (par exemple &lt;i&gt;1.0.0&lt;/i&gt; ; la &lt;i&gt;Version 1.00&lt;/i&gt; de la boîte À propos ne change pas d'une version publiée à l'autre), votre système d'exploitation, le texte exact de tout message que Runbolt a affiché (avec ses détails), et les étapes qui y mènent.</translation>
    </message>
    <message>
        <source>Runbolt is free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later), and comes with no warranty. The licence comes with it: &lt;!--windows--&gt;&lt;code&gt;LICENSE.txt&lt;/code&gt; in its folder, beside &lt;code&gt;NOTICES.txt&lt;/code&gt; for the parts it bundles&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;code&gt;/&amp;#8288;usr/share/doc/runbolt/copyright&lt;/code&gt; on Debian&lt;!--/linux--&gt;.</source>
        <translation>Runbolt est un logiciel libre sous la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later), et n'est accompagné d'aucune garantie. La licence l'accompagne : &lt;!--windows--&gt;&lt;code&gt;LICENSE.txt&lt;/code&gt; dans son dossier, à côté de &lt;code&gt;NOTICES.txt&lt;/code&gt; pour les parties qu'il embarque&lt;!--/windows--&gt;&lt;!--linux--&gt;&lt;code&gt;/&amp;#8288;usr/share/doc/runbolt/copyright&lt;/code&gt; sous Debian&lt;!--/linux--&gt;.</translation>
    </message>
</context>
</TS>
