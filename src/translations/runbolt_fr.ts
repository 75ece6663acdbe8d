<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GroupName</name>
    <message>
        <source>You must have a name for this Group</source>
        <translation>Vous devez donner un nom à ce groupe</translation>
    </message>
    <message>
        <source>A group name cannot contain &quot;\&quot; - please choose another name</source>
        <translation>Un nom de groupe ne peut pas contenir «&#xa0;\&#xa0;» - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>A group name cannot contain a NUL character - please choose another name</source>
        <translation>Un nom de groupe ne peut pas contenir de caractère NUL - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>A group name cannot be longer than %1 characters - please choose another name</source>
        <translation>Un nom de groupe ne peut pas dépasser %1 caractères - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>The group %1 no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it</source>
        <translation>Le groupe %1 n&apos;existe plus&#xa0;: une autre copie de Runbolt ou runbolt-groups l&apos;a supprimé ou renommé</translation>
    </message>
    <message>
        <source>A group name cannot contain a line break - please choose another name</source>
        <translation>Un nom de groupe ne peut pas contenir de saut de ligne - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>A group name cannot be &quot;.&quot; or &quot;..&quot; - please choose another name</source>
        <translation>Un nom de groupe ne peut pas être «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;» - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>A group name must be Unicode text - please choose another name</source>
        <translation>Un nom de groupe doit être du texte Unicode - veuillez choisir un autre nom</translation>
    </message>
</context>
<context>
    <name>GroupsListMenu</name>
    <message>
        <source>&amp;Edit Group…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Rename Group…</source>
        <translation>&amp;Renommer…</translation>
    </message>
    <message>
        <source>&amp;Delete Group…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message numerus="yes">
        <source> (%n more characters not shown)</source>
        <translation>
            <numerusform> (%n caractère de plus non affiché)</numerusform>
            <numerusform> (%n caractères de plus non affichés)</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Printing cannot start: %1</source>
        <translation>L&apos;impression ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>aucune imprimante n&apos;est installée</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Runbolt</source>
        <translation>Runbolt</translation>
    </message>
    <message>
        <source>32 bit for Win 95/98</source>
        <translation>32 bits pour Win 95/98</translation>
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
        <translation>RBT............Créer un groupe</translation>
    </message>
    <message>
        <source>Exe Files</source>
        <translation>Fichiers exe</translation>
    </message>
    <message>
        <source>Drive/Directory</source>
        <translation>Lecteur/Dossier</translation>
    </message>
    <message>
        <source>Group Files</source>
        <translation>Fichiers du groupe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>&amp;Save Group</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>RBT............Groups</source>
        <translation>RBT............Groupes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Applications in Group</source>
        <translation>Applications du groupe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>With Groups....</source>
        <translation>Avec les groupes....</translation>
    </message>
    <message>
        <source>Add the application files for a new group</source>
        <translation>Ajouter les fichiers d&apos;application d&apos;un nouveau groupe</translation>
    </message>
    <message>
        <source>&amp;Add Group</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Delete a group and all apllication files in it</source>
        <translation>Supprimer un groupe et tous ses fichiers d&apos;application</translation>
    </message>
    <message>
        <source>&amp;Delete Group</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Click a group to show application files or to delete or rename that group</source>
        <translation>Cliquez sur un groupe pour afficher ses fichiers d&apos;application, ou pour le supprimer ou le renommer</translation>
    </message>
    <message>
        <source> Rename groups</source>
        <translation> Renommer des groupes</translation>
    </message>
    <message>
        <source>&amp;Rename Group</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>Assis&amp;tance</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Runbolt</translation>
    </message>
    <message>
        <source>&amp;Order</source>
        <translation>&amp;Commander</translation>
    </message>
</context>
<context>
    <name>TOrder</name>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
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
        <translation>Ville</translation>
    </message>
    <message>
        <source>State/Area</source>
        <translation>État/Région</translation>
    </message>
    <message>
        <source>Zip/Post Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Exemplaires</translation>
    </message>
    <message>
        <source>@ $20 ( £15 ) each</source>
        <translation>à $20 ( £15 ) l&apos;unité</translation>
    </message>
    <message>
        <source>To the value of :</source>
        <translation>Montant&#xa0;:</translation>
    </message>
    <message>
        <source>Please send me the latest version of the program by :</source>
        <translation>Envoyez-moi la dernière version du programme par&#xa0;:</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>( Please allow 21 days for delivery )</source>
        <translation>( Livraison sous 21 jours )</translation>
    </message>
    <message>
        <source>Please send the completed order form and remitance to :</source>
        <translation>Envoyez le bon de commande rempli et le règlement à&#xa0;:</translation>
    </message>
    <message>
        <source>Runbolt Orders, 1 Example Road,
Sampletown, Nowhereshire</source>
        <translation>Runbolt Orders, 1 Example Road,
Sampletown, Nowhereshire</translation>
    </message>
    <message>
        <source>I enclose :  Cash</source>
        <translation>En espèces</translation>
    </message>
    <message>
        <source>International Money Order</source>
        <translation>Mandat international</translation>
    </message>
    <message>
        <source>British Bank Check</source>
        <translation>Chèque britannique</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Surface mail</source>
        <translation>Voie de surface</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>runbolt::GroupStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot read the list of groups</source>
        <translation>Impossible de lire la liste des groupes</translation>
    </message>
    <message>
        <source>Cannot read the group store</source>
        <translation>Impossible de lire le stockage des groupes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the group store is closed</source>
        <translation>le stockage des groupes est fermé</translation>
    </message>
    <message>
        <source>the group says it holds %1 entries, more than the %2 that can be edited</source>
        <translation>le groupe indique contenir %1 entrées, plus que les %2 qui peuvent être modifiées</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>the name holds &quot;\&quot;, which would make a path of it</source>
        <translation>le nom contient «&#xa0;\&#xa0;», qui en ferait un chemin</translation>
    </message>
    <message>
        <source>the name holds a NUL character, which no key name can hold</source>
        <translation>le nom contient un caractère NUL, qu&apos;aucun nom de clé ne peut contenir</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters, which no key name can be</source>
        <translation>le nom dépasse %1 caractères, ce qu&apos;aucun nom de clé ne peut faire</translation>
    </message>
    <message>
        <source>the name holds a line break, which no .reg file can hold in a key&apos;s name</source>
        <translation>le nom contient un saut de ligne, qu&apos;aucun fichier .reg ne peut contenir dans le nom d&apos;une clé</translation>
    </message>
    <message>
        <source>the name is &quot;.&quot; or &quot;..&quot;, which a .reg file would read as a step along the key&apos;s path</source>
        <translation>le nom est «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;», ce qu&apos;un fichier .reg lirait comme un pas dans le chemin de la clé</translation>
    </message>
    <message>
        <source>the name holds bytes that are not UTF-8 text, which no .reg file can hold</source>
        <translation>le nom contient des octets qui ne sont pas du texte UTF-8, ce qu&apos;aucun fichier .reg ne peut contenir</translation>
    </message>
    <message>
        <source>file not found: no key &quot;%1&quot;</source>
        <translation>introuvable&#xa0;: il n&apos;y a pas de clé «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>file not found: no value &quot;%1&quot;</source>
        <translation>introuvable&#xa0;: il n&apos;y a pas de valeur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>invalid parameter: a value name is too long or holds a NUL</source>
        <translation>paramètre non valide&#xa0;: un nom de valeur est trop long ou contient un caractère NUL</translation>
    </message>
    <message>
        <source>invalid parameter: a key name cannot hold a NUL character</source>
        <translation>paramètre non valide&#xa0;: un nom de clé ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>invalid parameter: a key name is longer than %1 characters</source>
        <translation>paramètre non valide&#xa0;: un nom de clé dépasse %1 caractères</translation>
    </message>
    <message>
        <source>invalid parameter: a key cannot be nested more than %1 levels deep</source>
        <translation>paramètre non valide&#xa0;: une clé ne peut pas être imbriquée sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>bad path name: &quot;%1&quot; starts with &quot;\&quot;</source>
        <translation>nom de chemin incorrect&#xa0;: «&#xa0;%1&#xa0;» commence par «&#xa0;\&#xa0;»</translation>
    </message>
    <message>
        <source>access denied: the top of the hive cannot be deleted</source>
        <translation>accès refusé&#xa0;: le sommet de la ruche ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>access denied: key &quot;%1&quot; still has subkeys</source>
        <translation>accès refusé&#xa0;: la clé «&#xa0;%1&#xa0;» a encore des sous-clés</translation>
    </message>
    <message>
        <source>key deleted: the key was deleted through another handle</source>
        <translation>clé supprimée&#xa0;: la clé a été supprimée par un autre descripteur</translation>
    </message>
    <message>
        <source>Cannot open the group store %1: %2</source>
        <translation>Impossible d&apos;ouvrir le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read the group store %1: %2</source>
        <translation>Impossible de lire le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write to the group store %1: %2</source>
        <translation>Impossible d&apos;écrire dans le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot create the group store %1: %2</source>
        <translation>Impossible de créer le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot upgrade the group store %1: %2</source>
        <translation>Impossible de mettre à niveau le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot use the group store %1: %2</source>
        <translation>Impossible d&apos;utiliser le stockage des groupes %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (a link to &quot;%2&quot;)</source>
        <translation>«&#xa0;%1&#xa0;» (un lien vers «&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 does not match its checksum</source>
        <translation>Le stockage des groupes %1 est endommagé&#xa0;: la page %2 ne correspond pas à sa somme de contrôle</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 in its log &quot;%3&quot; does not match its checksum</source>
        <translation>Le stockage des groupes %1 est endommagé&#xa0;: la page %2 de son journal «&#xa0;%3&#xa0;» ne correspond pas à sa somme de contrôle</translation>
    </message>
    <message>
        <source>The group store %1 is damaged: page %2 says that the pages keep no checksums</source>
        <translation>Le stockage des groupes %1 est endommagé&#xa0;: la page %2 indique que les pages ne portent pas de somme de contrôle</translation>
    </message>
    <message>
        <source>it is not a database file</source>
        <translation>le fichier n&apos;est pas une base de données</translation>
    </message>
    <message>
        <source>the database is damaged</source>
        <translation>la base de données est endommagée</translation>
    </message>
    <message>
        <source>another program held it locked for longer than %1 s</source>
        <translation>un autre programme l&apos;a gardé verrouillé plus de %1&#xa0;s</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille que le système permet</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the file is damaged, or was written by a newer version of Runbolt</source>
        <translation>le fichier est endommagé, ou a été écrit par une version plus récente de Runbolt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>it was written by a newer version of Runbolt</source>
        <translation>le fichier a été écrit par une version plus récente de Runbolt</translation>
    </message>
    <message>
        <source>it is a database of another program, not a Runbolt group store</source>
        <translation>le fichier est la base de données d&apos;un autre programme, pas un stockage des groupes de Runbolt</translation>
    </message>
    <message>
        <source>the database is damaged (%1) after the write-ahead log &quot;%2&quot; left beside it was applied</source>
        <translation>la base de données est endommagée (%1) après l&apos;application du journal «&#xa0;%2&#xa0;» laissé à côté</translation>
    </message>
    <message>
        <source>the write-ahead log &quot;%1&quot; beside it is an older copy of the store&apos;s own log, and the file holds later changes; both are left as they are</source>
        <translation>le journal «&#xa0;%1&#xa0;» à côté est une copie plus ancienne du journal du stockage lui-même, et le fichier contient des modifications plus récentes&#xa0;; les deux sont laissés tels quels</translation>
    </message>
    <message>
        <source>the write-ahead log &quot;%1&quot; beside it was written for another state of the file or for another file; both are left as they are</source>
        <translation>le journal «&#xa0;%1&#xa0;» à côté a été écrit pour un autre état du fichier ou pour un autre fichier&#xa0;; les deux sont laissés tels quels</translation>
    </message>
    <message>
        <source>the database is damaged (the file is shorter than its header says)</source>
        <translation>la base de données est endommagée (le fichier est plus court que ne l&apos;indique son en-tête)</translation>
    </message>
    <message>
        <source>the database is damaged (%1)</source>
        <translation>la base de données est endommagée (%1)</translation>
    </message>
    <message>
        <source>it or its folder cannot be written</source>
        <translation>le fichier ou son dossier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>its folder does not allow the write-ahead log beside it</source>
        <translation>son dossier n&apos;autorise pas le journal à côté de lui</translation>
    </message>
    <message>
        <source>it names a folder, not a file</source>
        <translation>le chemin désigne un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the new store could not be written whole beside it</source>
        <translation>le nouveau stockage n&apos;a pas pu être écrit en entier à côté</translation>
    </message>
    <message>
        <source>no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)</source>
        <translation>aucun dossier de configuration n&apos;est connu (ni XDG_CONFIG_HOME ni HOME n&apos;est défini)</translation>
    </message>
    <message>
        <source>the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it is</source>
        <translation>le fichier est vide (0&#xa0;octet), il ne contient donc aucun stockage&#xa0;: il a peut-être été tronqué, et il est laissé tel quel</translation>
    </message>
    <message numerus="yes">
        <source>the file is only %n bytes long, too short to hold a store: it may have been cut short, and is left as it is</source>
        <translation>
            <numerusform>le fichier ne fait que %n&#xa0;octet, trop peu pour contenir un stockage&#xa0;: il a peut-être été tronqué, et il est laissé tel quel</numerusform>
            <numerusform>le fichier ne fait que %n&#xa0;octets, trop peu pour contenir un stockage&#xa0;: il a peut-être été tronqué, et il est laissé tel quel</numerusform>
        </translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is %1, not a regular file</source>
        <translation>c&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a file of an unknown kind</source>
        <translation>un fichier d&apos;un type inconnu</translation>
    </message>
    <message>
        <source>%1, and the log beside it holds changes not yet in it (%2-wal)</source>
        <translation>%1, et le journal à côté contient des modifications qui n&apos;y sont pas encore (%2-wal)</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a circle, or more than %1 deep</source>
        <translation>ses liens symboliques tournent en rond, ou sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be created (%2)</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas être créé (%2)</translation>
    </message>
    <message>
        <source>the file cannot be created (%1)</source>
        <translation>le fichier ne peut pas être créé (%1)</translation>
    </message>
    <message>
        <source>its permissions cannot be set (%1)</source>
        <translation>ses permissions ne peuvent pas être définies (%1)</translation>
    </message>
    <message>
        <source>the file cannot be created (no free name beside it)</source>
        <translation>le fichier ne peut pas être créé (aucun nom libre à côté)</translation>
    </message>
    <message>
        <source>the new store cannot be put in place (%1)</source>
        <translation>le nouveau stockage ne peut pas être mis en place (%1)</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>le fichier ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>it cannot be written: its folder does not allow the log beside it (%1)</source>
        <translation>le fichier ne peut pas être écrit&#xa0;: son dossier n&apos;autorise pas le journal à côté de lui (%1)</translation>
    </message>
    <message>
        <source>the file was removed or replaced while it was open</source>
        <translation>le fichier a été supprimé ou remplacé pendant qu&apos;il était ouvert</translation>
    </message>
    <message>
        <source>unable to open database file</source>
        <translation>impossible d&apos;ouvrir le fichier de base de données</translation>
    </message>
    <message>
        <source>disk I/O error</source>
        <translation>erreur d&apos;entrée/sortie du disque</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>string or blob too big</source>
        <translation>chaîne ou blob trop grand</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission non accordée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers accessible en lecture seulement</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Impossible d&apos;allouer de la mémoire</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Trop de fichiers ouverts dans le système</translation>
    </message>
    <message>
        <source>Cannot create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Cannot undo creating key %1</source>
        <translation>Impossible d&apos;annuler la création de la clé %1</translation>
    </message>
    <message>
        <source>Cannot open key %1</source>
        <translation>Impossible d&apos;ouvrir la clé %1</translation>
    </message>
    <message>
        <source>Cannot list the subkeys</source>
        <translation>Impossible d&apos;énumérer les sous-clés</translation>
    </message>
    <message>
        <source>Cannot list the values</source>
        <translation>Impossible d&apos;énumérer les valeurs</translation>
    </message>
    <message>
        <source>Cannot read value %1</source>
        <translation>Impossible de lire la valeur %1</translation>
    </message>
    <message>
        <source>Cannot write value %1</source>
        <translation>Impossible d&apos;écrire la valeur %1</translation>
    </message>
    <message>
        <source>Cannot undo writing value %1</source>
        <translation>Impossible d&apos;annuler l&apos;écriture de la valeur %1</translation>
    </message>
    <message>
        <source>Cannot delete value %1</source>
        <translation>Impossible de supprimer la valeur %1</translation>
    </message>
    <message>
        <source>Cannot undo deleting value %1</source>
        <translation>Impossible d&apos;annuler la suppression de la valeur %1</translation>
    </message>
    <message>
        <source>Cannot delete key %1</source>
        <translation>Impossible de supprimer la clé %1</translation>
    </message>
    <message>
        <source>Cannot undo deleting key %1</source>
        <translation>Impossible d&apos;annuler la suppression de la clé %1</translation>
    </message>
    <message>
        <source>the data is too large</source>
        <translation>les données sont trop volumineuses</translation>
    </message>
    <message>
        <source>a name cannot hold a NUL character</source>
        <translation>un nom ne peut pas contenir de caractère NUL</translation>
    </message>
    <message>
        <source>the text is too long</source>
        <translation>le texte est trop long</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>a key name is longer than %1 characters</source>
        <translation>un nom de clé dépasse %1 caractères</translation>
    </message>
    <message>
        <source>a value name is longer than %1 characters</source>
        <translation>un nom de valeur dépasse %1 caractères</translation>
    </message>
    <message>
        <source>registry error %1</source>
        <translation>erreur de registre %1</translation>
    </message>
    <message>
        <source>Not every change could be undone after a failure: %1</source>
        <translation>Après un échec, toutes les modifications n&apos;ont pas pu être annulées&#xa0;: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>runbolt::HelpViewer</name>
    <message>
        <source>No help file has been set</source>
        <translation>Aucun fichier d&apos;aide n&apos;a été défini</translation>
    </message>
    <message>
        <source>(there is no folder to look in)</source>
        <translation>(il n&apos;y a aucun dossier où chercher)</translation>
    </message>
    <message>
        <source>(looked in these folders:
%1)</source>
        <translation>(cherché dans ces dossiers&#xa0;:
%1)</translation>
    </message>
    <message>
        <source>Cannot find the help file %1 %2</source>
        <translation>Impossible de trouver le fichier d&apos;aide %1 %2</translation>
    </message>
    <message>
        <source>Runbolt Help</source>
        <translation>Aide de Runbolt</translation>
    </message>
</context>
<context>
    <name>runbolt::NumberText</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1…&apos; (%2 characters) is not a valid integer value</source>
        <translation>&apos;%1…&apos; (%2 caractères) n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>runbolt::TForm1</name>
    <message>
        <source>The group store is not open</source>
        <translation>Le stockage des groupes n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>You cannot have an empty Group !</source>
        <translation>Un groupe ne peut pas être vide&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry - you cannot have a 1 program Group</source>
        <translation>Désolé - un groupe ne peut pas contenir un seul programme</translation>
    </message>
    <message>
        <source>A group with this name already exists - please choose another name</source>
        <translation>Un groupe portant ce nom existe déjà - veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Are you happy with these settings ?</source>
        <translation>Ces réglages vous conviennent-ils&#xa0;?</translation>
    </message>
    <message>
        <source>%1 save sucsseful</source>
        <translation>%1 a été enregistré</translation>
    </message>
    <message>
        <source>RBT............Edit Group %1</source>
        <translation>RBT............Modifier le groupe %1</translation>
    </message>
    <message>
        <source>The group %1 has been changed by another copy of Runbolt or runbolt-groups since you opened it here: nothing was saved. Close this window and edit the group again to start from what it holds now</source>
        <translation>Le groupe %1 a été modifié par un autre Runbolt ou par runbolt-groups depuis que vous l&apos;avez ouvert ici&#xa0;: rien n&apos;a été enregistré. Fermez cette fenêtre et modifiez de nouveau le groupe pour repartir de ce qu&apos;il contient maintenant</translation>
    </message>
    <message>
        <source>The group %1 could not be saved</source>
        <translation>Le groupe %1 n&apos;a pas pu être enregistré</translation>
    </message>
</context>
<context>
    <name>runbolt::TForm2</name>
    <message>
        <source>The group store is not open</source>
        <translation>Le stockage des groupes n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>There are no groups to show !</source>
        <translation>Il n&apos;y a aucun groupe à afficher&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>The line shown for a program entry the group has lost</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The group %1 cannot be read: its name, written by another program, holds a NUL character or is longer than %2 characters, which the store cannot use</source>
        <translation>Le groupe %1 est illisible&#xa0;: son nom, écrit par un autre programme, contient un caractère NUL ou dépasse %2 caractères, ce que le stockage ne peut pas utiliser</translation>
    </message>
    <message numerus="yes">
        <source>The group %1 says it holds %n entries; the list stops after the first %2</source>
        <translation>
            <numerusform>Le groupe %1 indique contenir %n entrée&#xa0;; la liste s&apos;arrête après les %2 premières</numerusform>
            <numerusform>Le groupe %1 indique contenir %n entrées&#xa0;; la liste s&apos;arrête après les %2 premières</numerusform>
        </translation>
    </message>
    <message>
        <source>, and only 1 of them was found</source>
        <translation>, et seule 1 d&apos;entre elles a été trouvée</translation>
    </message>
    <message numerus="yes">
        <source>, and only %n of them were found</source>
        <translation>
            <numerusform>, et seule %n d&apos;entre elles a été trouvée</numerusform>
            <numerusform>, et seules %n d&apos;entre elles ont été trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the group %1</source>
        <translation>Voulez-vous vraiment supprimer le groupe %1&#xa0;?</translation>
    </message>
    <message>
        <source>The group %1 could not be deleted</source>
        <translation>Le groupe %1 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>%1 has been deleted sucessfully</source>
        <translation>%1 a été supprimé</translation>
    </message>
    <message>
        <source>You must select a Group to Delete</source>
        <translation>Sélectionnez le groupe à supprimer</translation>
    </message>
    <message>
        <source>There are no Groups to rename!</source>
        <translation>Il n&apos;y a aucun groupe à renommer&#xa0;!</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Rename %1 to %2 ?</source>
        <translation>Renommer %1 en %2&#xa0;?</translation>
    </message>
    <message>
        <source>You must select a Group to rename</source>
        <translation>Sélectionnez le groupe à renommer</translation>
    </message>
    <message>
        <source>You may not have 2 Groups with the same name !</source>
        <translation>Deux groupes ne peuvent pas porter le même nom&#xa0;!</translation>
    </message>
    <message>
        <source>The group %1 could not be renamed</source>
        <translation>Le groupe %1 n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <source>You must select a Group to edit</source>
        <translation>Sélectionnez le groupe à modifier</translation>
    </message>
    <message>
        <source>The group %1 says it holds %2 entries, more than the %3 that can be edited</source>
        <translation>Le groupe %1 indique contenir %2 entrées, plus que les %3 qui peuvent être modifiées</translation>
    </message>
</context>
<context>
    <name>runbolt::TOrder</name>
    <message>
        <source>The order form could not be printed: %1 could not be written (%2)</source>
        <translation>Le bon de commande n&apos;a pas pu être imprimé&#xa0;: %1 n&apos;a pas pu être écrit (%2)</translation>
    </message>
    <message>
        <source>nothing was printed</source>
        <translation>rien n&apos;a été imprimé</translation>
    </message>
    <message>
        <source>Are all your details correct ?</source>
        <translation>Vos coordonnées sont-elles toutes exactes&#xa0;?</translation>
    </message>
    <message>
        <source>Your order is appreciated. Thank you !</source>
        <translation>Merci pour votre commande&#xa0;!</translation>
    </message>
    <message>
        <source>The order form could not be printed: the printer did not start</source>
        <translation>Le bon de commande n&apos;a pas pu être imprimé&#xa0;: l&apos;imprimante n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>The order form could not be printed</source>
        <translation>Le bon de commande n&apos;a pas pu être imprimé</translation>
    </message>
</context>
</TS>
