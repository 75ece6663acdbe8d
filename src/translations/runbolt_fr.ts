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
        <source>&apos;%1…&apos; (%2 characters) is not a valid integer value</source>
        <translation>&apos;%1…&apos; (%2 caractères) n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Unknown failure</source>
        <translation>Erreur inconnue</translation>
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
