<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>À propos du programme d&apos;installation de %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>À propos de l&apos;outil de maintenance de %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Le proxy demande une authentification.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Impossible d&apos;atteindre la position %1 pour lire les données des opérations.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Impossible d&apos;atteindre la position %1 pour lire le bloc des collections de ressources.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Taille inattendue des données des opérations à %1 : %2 octets lus sur %3.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Index des collections de ressources endommagé à %1 : le nom %2 est réservé.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Impossible d&apos;ouvrir la méta-ressource %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Impossible d&apos;atteindre la position %1 pour lire le nombre de métadonnées intégrées.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Incohérence inattendue des méta-ressources. Lu %1, attendu : %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Impossible d&apos;atteindre la position %1 pour lire le segment des collections de ressources.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Taille de charge utile inattendue %1 pour une charge utile se terminant à %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Impossible de rechercher des mises à jour avec le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Impossible de lister les paquets installés avec le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Impossible de mettre à jour des paquets avec le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Impossible d&apos;effectuer l&apos;installation par défaut avec l&apos;outil de maintenance.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Impossible de désinstaller des paquets avec le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Un programme d&apos;installation hors ligne ne peut être créé qu&apos;avec un programme d&apos;installation en ligne.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>L&apos;argument des composants est manquant.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Expression régulière non valide &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Rien n&apos;a été installé : le répertoire cible « %1 » n&apos;est pas vide et son utilisation n&apos;a pas été confirmée.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix prend en charge le mode graphique et le mode sans interface. Les opérations d&apos;installation peuvent être lancées avec les commandes et options suivantes. Notez que les options marquées &quot;CLI&quot; ne sont disponibles qu&apos;en mode sans interface.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Commandes :
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Remarque : l&apos;option --%1 permet d&apos;indiquer
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>des filtres supplémentaires pour la recherche
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Mode détaillé. Affiche plus d&apos;informations. Indiquer -%1 ou --%2 plusieurs fois augmente le niveau de détail.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Active la journalisation selon les règles données. Les règles de journalisation séparées par des virgules ont la syntaxe suivante : loggingCategory=true/false. Des règles vides activent toutes les catégories de journalisation. Les règles suivantes activent une seule catégorie : obx.*=false, obx.category=true. Les catégories de journalisation suivantes sont disponibles :
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Commande à exécuter par le programme d&apos;installation. Notez que cette fonction peut être désactivée par l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Arguments supplémentaires de la commande, séparés par des espaces.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Paire clé-valeur définie en interne par le framework.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - installer les paquets par défaut ou sélectionnés - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - afficher les mises à jour disponibles dans l&apos;outil de maintenance
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - mettre à jour tous les paquets ou ceux sélectionnés - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - désinstaller des paquets et leurs composants enfants - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - lister les paquets actuellement installés - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - rechercher des paquets disponibles - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - créer un programme d&apos;installation hors ligne à partir des paquets sélectionnés - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - vider le cache local des métadonnées
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - désinstaller tous les paquets et supprimer tout le répertoire du programme</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Ajoute un dépôt local ou distant à la liste des dépôts définis par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Ajoute un dépôt local ou distant à la liste des dépôts disponibles temporairement.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Définit un dépôt local ou distant comme dépôt temporaire ; c&apos;est le seul utilisé lors de la récupération.
Remarque : l&apos;URI doit commencer par le protocole, c.-à-d. file:///, https://, http:// ou ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Utilise le proxy du système sous Windows et Linux. Cette option n&apos;a aucun effet sous macOS. (Par défaut)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Ne pas utiliser le proxy du système.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Lance l&apos;application en mode mise à jour. Cela remplace le marqueur interne qui indique quel type de programme est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Lance l&apos;application en mode gestionnaire de paquets. Cela remplace le marqueur interne qui indique quel type de programme est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Lance l&apos;application en mode désinstallation. Cela remplace le marqueur interne qui indique quel type de programme est en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Définit le répertoire racine de l&apos;installation.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Définit un nom de fichier personnalisé pour le programme d&apos;installation hors ligne généré. Sans cette option, le nom d&apos;origine est utilisé avec le suffixe &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Utilise le plugin de plateforme indiqué.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Permet de désélectionner les composants marqués comme obligatoires.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Désélectionne les composants marqués par défaut.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Désactive la vérification de l&apos;espace libre sur la cible de l&apos;installation.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Affiche les composants virtuels dans le programme d&apos;installation et le gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Installe un fichier VAXO ou 7z. Le fichier VAXO (Board Support Package) doit être un fichier .7z contenant un dépôt valide.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Crée un dépôt local dans le répertoire d&apos;installation. Cette option n&apos;a aucun effet sur les programmes d&apos;installation en ligne.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Liste de filtres clé-valeur supplémentaires, séparés par des virgules, pour interroger les paquets avec la commande search. Les clés peuvent être n&apos;importe quel élément des informations de paquet, comme &quot;DisplayName&quot; et &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Définit le chemin du cache local des métadonnées. L&apos;utilisateur actuel doit pouvoir écrire dans ce chemin.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Accepte toutes les questions sans intervention de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Refuse toutes les questions sans intervention de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Répond automatiquement aux questions avec l&apos;identifiant du message et la valeur du bouton. Plusieurs paires identifiant=valeur peuvent être séparées par des virgules, par exemple --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Répond automatiquement aux questions avec leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Accepte toutes les licences sans intervention de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Définit automatiquement les valeurs QFileDialog getExistingDirectory() ou getOpenFileName() demandées par le script d&apos;installation. Plusieurs paires identifiant=valeur peuvent être séparées par des virgules, par exemple --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Confirme le lancement de l&apos;installation, de la mise à jour ou de la suppression de composants sans intervention de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Exécute le script donné en argument.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Lance l&apos;application comme processus sans interface en attente de commandes à exécuter. Le mode peut être DEBUG ou PRODUCTION. En mode DEBUG, les valeurs de l&apos;option peuvent être omises. Remarque : le serveur ne s&apos;arrête pas de lui-même, vous devez quitter le processus à la main.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Lance l&apos;application pour déboguer la communication client-serveur. Si une valeur est omise, le client utilise une valeur par défaut. Remarque : dans ce cas, le processus serveur n&apos;est pas lancé par l&apos;application cliente, vous devez le lancer vous-même.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Indique un port auquel Tandrel peut se connecter. Sans port, Tandrel n&apos;est pas attaché. Remarque : pour activer la prise en charge de Tandrel, vous devez d&apos;abord compiler OBX avec le paramètre TANDREL_PATH, où TANDREL_PATH pointe vers votre dossier d&apos;installation de Tandrel : &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Indique le nombre maximal de threads utilisés pour les opérations simultanées lors de la décompression des composants. Indiquez un nombre positif, ou 0 (par défaut) pour laisser l&apos;application déterminer le nombre idéal à partir du nombre de cœurs logiques du système.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Authentification HTTP requise</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Vous devez fournir un nom d&apos;utilisateur et un mot de passe pour accéder à ce site.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Le chemin &quot;%1&quot; est un lien symbolique.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Le chemin &quot;%1&quot; existe mais n&apos;est pas un répertoire.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Impossible d&apos;initialiser le cache avec un chemin vide.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; pour le cache.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Impossible d&apos;initialiser le cache : %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Impossible de synchroniser un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Impossible de vider un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Impossible de supprimer le fichier manifeste : %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Erreur lors du vidage du cache : %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Impossible de récupérer un élément d&apos;un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Impossible de récupérer des éléments d&apos;un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Impossible d&apos;enregistrer un élément dans un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Impossible d&apos;enregistrer un élément nul.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Impossible d&apos;enregistrer un élément non valide de somme de contrôle %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Impossible d&apos;enregistrer l&apos;élément de somme de contrôle %1. Un élément de même somme de contrôle existe déjà dans le cache.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Erreur lors de la copie de l&apos;élément vers &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Impossible de supprimer un élément d&apos;un cache invalidé.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Impossible de supprimer l&apos;élément de somme de contrôle %1 : cet élément n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Erreur lors de la suppression du répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Erreur lors de l&apos;invalidation du cache : %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier manifeste : %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Impossible d&apos;écrire le contenu du fichier manifeste : %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Résolution de dépendances impossible détectée. Le composant obligatoire &quot;%1&quot; serait désinstallé parce que sa dépendance &quot;%2&quot; est marquée pour la désinstallation avec le motif : &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Composants sélectionnés sans dépendances :</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Composants ajoutés comme dépendance de &quot;%1&quot; :</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Composants ajoutés comme dépendances automatiques :</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Composants dont les dépendances sont résolues :</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Impossible de trouver la dépendance manquante &quot;%1&quot; pour &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Récursion détectée, le composant &quot;%1&quot; a déjà été ajouté avec le motif : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Dépendance circulaire entre les composants : %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Erreur d&apos;analyse dans %1 à %2, %3 : %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Élément racine %1 inattendu, &apos;Packages&apos; attendu.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 a un contenu non valide : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le fichier de verrou &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le PID dans le fichier de verrou &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;obtenir le verrou du fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Impossible de libérer le verrou du fichier &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de copier le fichier de &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de déplacer le fichier de &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de copier le fichier &quot;%1&quot; vers &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de copier le fichier &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Impossible d&apos;écrire la configuration du programme d&apos;installation dans %1 : %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Aucun marqueur trouvé, arrêt après %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Échec de la lecture après %1 octets : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en écriture : %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Échec de l&apos;écriture après %1 octets : %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Échec de la copie : %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier temporaire pour le modèle %1 : %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>octets</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>Eo</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>YB</source>
        <translation>Yo</translation>
    </message>
    <message>
        <source>Cannot read the stored operations from &quot;%1&quot;: %2</source>
        <translation>Impossible de lire les opérations enregistrées depuis « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Les composants ne peuvent pas avoir d&apos;enfants en mode mise à jour.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;interface demandé &quot;%1&quot; : %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Le problème peut être résolu en redémarrant l&apos;application après avoir vidé le cache depuis :</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossible de charger le fichier d&apos;interface demandé &quot;%1&quot; : %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossible d&apos;ouvrir le fichier de licence demandé &quot;%1&quot; : %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Le nom du fichier de licence n&apos;est pas un simple nom de fichier</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Informations de mise à jour : </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Une erreur s&apos;est produite lors du chargement du composant sélectionné. Ce composant ne peut pas être installé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Erreur : l&apos;opération %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Le composant est marqué pour l&apos;installation.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Le composant est marqué pour la désinstallation.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Le composant est installé.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Le composant n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Nom du composant</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Version installée</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Date de publication</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Sélectionner les composants</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Les composants obligatoires doivent d&apos;abord être mis à jour avant que vous puissiez sélectionner d&apos;autres composants à mettre à jour.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Sélectionnez les composants à installer. Désélectionnez les composants installés pour les désinstaller. Les composants déjà installés ne seront pas mis à jour.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Veuillez sélectionner les composants que vous voulez désinstaller.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Veuillez sélectionner les composants que vous voulez installer.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Veuillez sélectionner les composants que vous voulez mettre à jour.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Parcourir les fichiers &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Sélectionnez un fichier de paquet Vaxo pour installer du contenu supplémentaire qui n&apos;est pas directement disponible dans les dépôts en ligne.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Sélectionner les composants par défaut dans l&apos;arborescence.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Rétablir la sélection d&apos;origine de tous les composants dans l&apos;arborescence.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Sélectionner tous les composants dans l&apos;arborescence.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Désélectionner tous les composants dans l&apos;arborescence.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Ce composant occupera environ %1 sur votre disque dur.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtrer les catégories de dépôts activées</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Fichiers VAXO ou 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;nom de la clé d&apos;installation à enregistrer&gt; &lt;exécutable&gt; [argument1] [argument2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>L&apos;objet d&apos;installation nécessaire dans l&apos;opération %1 est vide.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Impossible d&apos;enregistrer la sortie de &quot;%1&quot; dans une clé d&apos;installation vide.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Échec de l&apos;exécution de la commande &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>aucune sortie</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>aucun résultat en %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;source&gt; &lt;cible&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Argument non valide dans %1 : le troisième argument doit être forceOverwrite, s&apos;il est indiqué.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Argument non valide dans %1 : le répertoire &quot;%2&quot; n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écraser &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de copier le fichier &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Impossible de restaurer le fichier de sauvegarde dans &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossible de sauvegarder le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écraser le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire l&apos;entrée de bureau dans &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de créer le lien de &quot;%1&quot; vers &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossible de supprimer le lien de &quot;%1&quot; vers &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Le programme d&apos;installation situé à &quot;%1&quot; doit être un programme hors ligne.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Impossible de créer le répertoire cible : &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Exception inconnue interceptée : %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Impossible de créer le chemin &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le répertoire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archive &quot;%1&quot; non prise en charge : aucun gestionnaire enregistré pour le suffixe &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Impossible de créer l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de déplacer le fichier &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Suppression du fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Impossible de définir les permissions du fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;cible&gt; &lt;emplacement du lien&gt; [arguments de la cible] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossible de sauvegarder le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écraser &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Échec du téléchargement de la signature de hachage.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Aucun composant trouvé pour %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Schéma %1 non pris en charge (URL : %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Téléchargement de l&apos;archive &quot;%1&quot; du composant %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Impossible de télécharger l&apos;archive %1 : %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Nombre de tentatives (%1) dépassé</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Impossible de récupérer les archives : %1
Erreur lors du chargement de %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archive : </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total : </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 téléchargé.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - temps restant inconnu.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restant.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n jour, </numerusform>
            <numerusform>%n jours, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n heure, </numerusform>
            <numerusform>%n heures, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>La vérification du hachage lors du téléchargement a échoué : l&apos;archive %1 ne correspond pas à sa somme de contrôle (attendue %2, reçue %3). Le fichier sur le serveur est endommagé ou n&apos;appartient pas à ce dépôt.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>URL source &quot;%1&quot; non valide : %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Le fichier &quot;%1&quot; n&apos;est pas ouvert en écriture : %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Le fichier cible &quot;%1&quot; existe déjà mais n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en écriture : %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Échec de l&apos;écriture dans le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Boucle de redirection détectée pour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Redirection de &quot;%1&quot; vers &quot;%2&quot; refusée.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Trop de redirections lors du téléchargement de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Erreur réseau inconnue lors du téléchargement de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Erreur réseau lors du téléchargement de &apos;%1&apos; : %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Transferts réseau annulés.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Les transferts réseau ne prennent pas en charge la pause et la reprise.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>le serveur a répondu %1 %2 pour &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::ElevatedExecuteOperation</name>
    <message>
        <source>Cannot start: &quot;%1&quot;: %2</source>
        <translation>Impossible de lancer &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Aucun programme indiqué.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Impossible de lancer en mode détaché : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Le programme a planté : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Échec de l&apos;exécution (code de sortie inattendu : %1) : &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archive &quot;%1&quot; non prise en charge : aucun gestionnaire enregistré pour le suffixe &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Erreur lors de la lecture du contenu de l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Impossible d&apos;extraire &quot;%1&quot; : il serait écrit en dehors de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Extraction de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible d&apos;écrire la liste des fichiers extraits de &quot;%1&quot; dans &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Suppression des fichiers extraits de &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Impossible d&apos;obtenir le cœur du gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Ce processus doit être arrêté avant de continuer : %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Ces processus doivent être arrêtés avant de continuer : %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 reçu.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - temps restant inconnu.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restant.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n jour, </numerusform>
            <numerusform>%n jours, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n heure, </numerusform>
            <numerusform>%n heures, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Fin de l&apos;installation de %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Cliquez sur %1 pour quitter l&apos;assistant de %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>L&apos;installation de %1 a échoué.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Lancer %1 maintenant.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Le programme %1 n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Les paramètres ne sont pas accessibles en écriture.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Échec de l&apos;écriture des paramètres.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;chemin source&gt; [préfixe de l&apos;éditeur]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Argument non valide : le répertoire source ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Impossible de copier le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Impossible de préparer la sauvegarde du fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossible de sauvegarder le fichier &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Bienvenue dans l&apos;installation de %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Ajouter ou supprimer des composants</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;Mettre à jour les composants</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Supprimer tous les composants</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Récupération des informations depuis les sources d&apos;installation distantes...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Seule la gestion locale des paquets est disponible.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Une mise à jour importante est disponible. Veuillez d&apos;abord sélectionner &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Au moins un dépôt valide et activé est nécessaire pour cette action.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Impossible de lire l&apos;en-tête de l&apos;entrée : %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en écriture : %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Impossible de fermer l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire l&apos;en-tête de l&apos;entrée &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Impossible d&apos;écrire les données de &quot;%1&quot; dans l&apos;archive : %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>un répertoire du chemin de l&apos;entrée est un lien symbolique, qui pourrait mener hors de la cible</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>la bibliothèque d&apos;archives n&apos;a donné aucune raison (état %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Le fichier &quot;%1&quot; a changé pendant son ajout à l&apos;archive.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>La création de l&apos;archive &quot;%1&quot; a été annulée.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>l&apos;archive se termine prématurément.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>l&apos;archive se termine prématurément (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Impossible de lire l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Veuillez lire le contrat de licence suivant. Vous devez accepter les conditions de ce contrat avant de poursuivre l&apos;installation.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>J&apos;accepte la licence.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Veuillez lire les contrats de licence suivants. Vous devez accepter les conditions de ces contrats avant de poursuivre l&apos;installation.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>J&apos;accepte les licences.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Aucun fichier de licence à copier.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>L&apos;objet d&apos;installation nécessaire dans l&apos;opération %1 est vide.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire le fichier de licence &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Impossible d&apos;écrire le fichier de licence &quot;%1&quot; : il contient un autre texte de licence.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Argument non valide dans %1 : un argument de recherche vide n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Téléchargement des métadonnées annulé.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Les actions des dépôts ont relancé le téléchargement des métadonnées plus de %1 fois. Abandon.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Le moteur du gestionnaire de paquets est manquant.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Récupération des dernières informations de mise à jour...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Exception inconnue pendant le téléchargement.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Échec de la récupération des dépôts.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Impossible de récupérer Updates.xml depuis le dépôt %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Impossible d&apos;ouvrir Updates.xml du dépôt %1 : %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Impossible de récupérer une version valide de Updates.xml depuis le dépôt %1 : %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Récupération des méta-informations depuis le dépôt distant... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Récupération des méta-informations depuis le dépôt distant... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Somme de contrôle incorrecte détectée pour &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Extraction des méta-informations...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Exception inconnue pendant l&apos;extraction.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Mise à jour du cache local avec %n nouvel élément...</numerusform>
            <numerusform>Mise à jour du cache local avec %n nouveaux éléments...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Exception inconnue pendant la mise à jour du cache.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Impossible de décompresser les dépôts compressés : aucun répertoire temporaire n&apos;a pu être créé.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Décompression des dépôts compressés. Cela peut prendre un certain temps...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Impossible de récupérer les dépôts compressés : aucun répertoire temporaire n&apos;a pu être créé.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Identifiants du proxy manquants.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Le proxy %1:%2 demande une authentification.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 demande des identifiants valides pour &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Erreur lors de l&apos;extraction de l&apos;archive &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>L&apos;entrée &quot;%1&quot; se trouve en dehors de son répertoire.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier extrait &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en écriture : %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archive &quot;%1&quot; non prise en charge : aucun gestionnaire enregistré pour le suffixe &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Vider le répertoire du cache et redémarrer l&apos;application peut résoudre ce problème.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Impossible de récupérer Updates.xml depuis le dépôt %1 : %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Le nom de l&apos;entrée &quot;%1&quot; contient un caractère de contrôle.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Ce programme ne peut pas écrire d&apos;installateurs.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Impossible d&apos;élever les droits d&apos;accès depuis la ligne de commande. Veuillez relancer l&apos;application en tant qu&apos;administrateur.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Erreur lors de l&apos;élévation des droits d&apos;accès.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Le chemin d&apos;installation ne peut pas être vide, veuillez indiquer un répertoire valide.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Le chemin d&apos;installation ne peut pas être relatif, veuillez indiquer un chemin absolu.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Le chemin ou le répertoire d&apos;installation contient des caractères non ASCII. Ce n&apos;est pas pris en charge actuellement ! Veuillez choisir un autre chemin ou répertoire d&apos;installation.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Comme le répertoire d&apos;installation est entièrement supprimé, l&apos;installation dans %1 est interdite.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Le chemin d&apos;installation ne doit pas contenir &quot;%1&quot;, veuillez indiquer un répertoire valide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Le répertoire choisi existe déjà et contient une installation. Choisissez une autre cible pour l&apos;installation.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Vous avez choisi un répertoire existant et non vide pour l&apos;installation.
Notez qu&apos;il sera entièrement effacé lors de la désinstallation de cette application.
Il est déconseillé d&apos;installer dans ce répertoire, car l&apos;installation pourrait échouer.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Vous avez choisi un fichier ou un lien symbolique existant, veuillez choisir une autre cible pour l&apos;installation.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Erreur lors de l&apos;écriture de l&apos;outil de maintenance</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>L&apos;application ne s&apos;exécute pas en mode gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Aucun paquet installé trouvé.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>L&apos;application s&apos;exécute en mode désinstallation.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Une mise à jour importante est disponible, veuillez d&apos;abord lancer la mise à jour.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Échec de la lecture des paquets depuis %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Impossible de récupérer les méta-informations : %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Aucune information sur les sources de mise à jour n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Impossible de récupérer l&apos;arborescence distante %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Cycle de dépendances détecté entre les composants &quot;%1&quot; et &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Une saisie de l&apos;utilisateur est nécessaire, mais le périphérique de sortie n&apos;est pas associé à un terminal.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Annulation du programme d&apos;installation</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Certains composants n&apos;ont pas pu être entièrement supprimés faute d&apos;avoir obtenu les droits d&apos;administrateur : %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Certains composants n&apos;ont pas pu être entièrement supprimés à cause d&apos;une erreur inconnue.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Dépendances non résolues</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Chargement des scripts des composants...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Erreur de format</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Erreur d&apos;accès</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Impossible d&apos;écrire la configuration du programme d&apos;installation dans %1 : %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Aucun des composants nommés ne peut être désinstallé.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Espace disque insuffisant pour les fichiers temporaires et l&apos;installation. %1 sont disponibles, alors que le minimum requis est de %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Espace disque insuffisant pour tous les composants sélectionnés ! %1 sont disponibles, alors que le minimum requis est de %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Espace disque insuffisant pour les fichiers temporaires ! %1 sont disponibles, alors que le minimum requis est de %2. Vous pouvez choisir un autre emplacement pour les fichiers temporaires en modifiant le chemin du cache local dans les paramètres du programme d&apos;installation.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Le volume choisi pour l&apos;installation semble avoir assez d&apos;espace, mais il restera moins de 1% de l&apos;espace du volume ensuite.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Le volume choisi pour l&apos;installation semble avoir assez d&apos;espace, mais il restera moins de 100 Mo ensuite.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>L&apos;installation utilisera %1 d&apos;espace disque.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>car aucun dépôt n&apos;a pu être lu : aucun n&apos;est configuré, ou aucun n&apos;a été récupéré (voir les avertissements ci-dessus)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>car les dépôts servent &quot;%1&quot;, pas &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>car les dépôts ne listent aucun composant</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Impossible de résoudre toutes les dépendances.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Impossible de déterminer les composants à désinstaller.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Composants sur le point d&apos;être supprimés :</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;écrire dans le répertoire &quot;%1&quot; : %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Une partie du chemin d&apos;installation est un fichier : &quot;%1&quot;, veuillez indiquer un répertoire valide.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; : &quot;%2&quot; est un fichier.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Nom d&apos;archive &quot;%1&quot; non valide pour le composant %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive &quot;%1&quot; du composant %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Impossible de créer le répertoire temporaire : %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Impossible de créer le programme d&apos;installation hors ligne &quot;%1&quot; : le nom n&apos;est pas un nom de fichier.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Écriture du binaire de base hors ligne.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Échec du positionnement dans le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le binaire hors ligne dans &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Impossible de copier le binaire de remplacement vers l&apos;emplacement temporaire &quot;%1&quot; depuis &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le répertoire temporaire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Impossible d&apos;installer %1. Composant introuvable.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Impossible d&apos;installer %1. Le composant est virtuel.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Impossible d&apos;installer %1. Le composant descend du composant virtuel %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Le composant %1 est déjà installé</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Impossible d&apos;installer le composant %1. Il n&apos;est installé que comme dépendance automatique de %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Impossible d&apos;installer le composant %1. Il n&apos;est pas sélectionnable, vous devez choisir l&apos;un de ses sous-composants.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Impossible d&apos;installer le composant %1. Un problème est survenu lors de son chargement, il est donc marqué comme instable et ne peut pas être sélectionné.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>La variable &apos;TargetDir&apos; n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Préparation de l&apos;installation...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Impossible d&apos;installer depuis un emplacement réseau</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Création de l&apos;outil de maintenance</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Installation terminée !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Installation interrompue !</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Création du dépôt local</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Arrêter les processus</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Ces processus doivent être arrêtés pour continuer :

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Installation annulée par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Nombre de tentatives dépassé</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le fichier de données &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossible de créer &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Impossible de définir les permissions de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de renommer &quot;%1&quot; en &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Écriture de l&apos;outil de maintenance.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Impossible de créer le répertoire cible du programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Préparation de la configuration du programme d&apos;installation...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Création du programme d&apos;installation...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Échec de la création du programme d&apos;installation hors ligne. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Préparation de la génération hors ligne...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Génération hors ligne terminée avec succès.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Génération hors ligne interrompue !</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Erreur du programme d&apos;installation</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Erreur pendant la suppression :
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 opérations sur %2 annulées.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Annulations terminées.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Suppression terminée avec succès.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Suppression interrompue.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 composants sur %2 installés.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Tous les composants sont installés.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Préparation de la décompression des composants...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 opérations sur %2 terminées.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Décompression des composants...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Erreur pendant l&apos;installation (%1) :
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Installation du composant %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Impossible d&apos;exécuter cette opération depuis un emplacement réseau</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Suppression des composants désélectionnés...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Mise à jour terminée !</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Mise à jour interrompue !</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Téléchargement des paquets...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Installation annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Tous les téléchargements sont terminés.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Impossible de consigner l&apos;opération &quot;%1&quot; dans &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Les fichiers supprimés ne peuvent pas être conservés jusqu'à la fin de la mise à jour : %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Maintenance de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Impossible d&apos;installer depuis un emplacement réseau.
Veuillez copier le programme d&apos;installation sur un disque local</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Définir les paramètres du proxy et configurer les dépôts des composants supplémentaires.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Voulez-vous annuler la suppression ?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Voulez-vous annuler l&apos;installation ?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Voulez-vous quitter le programme de désinstallation ?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Voulez-vous quitter l&apos;application de maintenance ?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Voulez-vous quitter le programme d&apos;installation ?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Question - %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Afficher les détails</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Masquer les détails</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Impossible de charger l&apos;image &apos;%1&apos; : %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Dés&amp;installer</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Désinstallation de %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Mise à jour des composants de %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installation de %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Désinstallation</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Identifiants du proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Le proxy %1 exige un nom d&apos;utilisateur et un mot de passe.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Une saisie de l&apos;utilisateur est nécessaire, mais le périphérique de sortie n&apos;est pas associé à un terminal.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>L&apos;assistant privilégié qui exécute le programme a disparu.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Prêt à installer</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Prêt à mettre à jour</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Prêt à désinstaller</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Dés&amp;installer</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Toutes les informations nécessaires sont disponibles pour commencer la suppression de %1 de votre ordinateur.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Le répertoire du programme %2 sera entièrement supprimé&lt;/font&gt;, y compris tout son contenu !</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Mettre à &amp;jour</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Prêt à mettre à jour les paquets</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Toutes les informations nécessaires sont disponibles pour commencer la mise à jour de votre installation.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Toutes les informations nécessaires sont disponibles pour commencer l&apos;installation de %1 sur votre ordinateur.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>L&apos;enregistrement des types de fichiers n&apos;est pris en charge que sous Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>La connexion à l&apos;assistant privilégié a été perdue alors que %1 était ouvert.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>La réponse est mal formée.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Impossible de lire toutes les données après l&apos;envoi de la commande : %1. Octets attendus : %2, octets reçus : %3. Erreur : %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>L&apos;appel de &quot;%1&quot; avec un argument de recherche vide n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>L&apos;appel de &quot;%1&quot; avec l&apos;argument de mode &quot;%2&quot; n&apos;est pas pris en charge. Veuillez utiliser string ou regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Impossible d&apos;ouvrir la ressource %1 en lecture.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Échec de la lecture après %1 octets : %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Échec de l&apos;écriture après %1 octets : %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Fin de l&apos;installation de %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Nom de contexte de script &quot;%1&quot; non valide.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de script %1 : %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>à la ligne : </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Exception lors du chargement du script du composant &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Erreur dans la fonction de script %1 : %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Erreur dans la fonction de script %1 (&quot;%2&quot;) : %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Erreur dans la fonction de script %1 (&quot;%2&quot;, ligne %3) : %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>L&apos;objet d&apos;installation nécessaire dans l&apos;opération %1 est vide.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Auto-redémarrage : valide uniquement en mode mise à jour ou gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Auto-redémarrage : arguments non valides</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Le serveur exige une authentification</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Vous devez fournir un nom d&apos;utilisateur et un mot de passe pour accéder à ce site.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Argument(s) &quot;%1&quot; manquant(s) lors de l&apos;appel de %2 avec les arguments &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>L&apos;appel de &quot;%1&quot; avec l&apos;argument de méthode &quot;%2&quot; n&apos;est pas pris en charge. Veuillez utiliser set, remove, add_array_value ou remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;écrire le fichier de paramètres &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Aucun des arguments ne peut être vide : source &quot;%1&quot;, cible &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Impossible de déplacer le fichier de &quot;%1&quot; vers &quot;%2&quot;, car le chemin cible existe et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de déplacer le fichier &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Déplacement du fichier &quot;%1&quot; vers &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Raccourcis du menu Démarrer</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Sélectionnez le menu Démarrer dans lequel vous souhaitez créer les raccourcis du programme. Vous pouvez aussi saisir un nom pour créer un nouveau répertoire.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Veuillez indiquer le répertoire où %1 sera installé.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Parcourir le système de fichiers pour choisir le répertoire d&apos;installation.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Choisir le dossier d&apos;installation</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Le moteur du gestionnaire de paquets est manquant.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>URL de dépôt vide.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Délai dépassé lors du test du dépôt « %1 ».</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Impossible d&apos;ouvrir Updates.xml en lecture : %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Impossible d&apos;analyser Updates.xml : %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l&apos;authentification.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Erreur inconnue lors du test du dépôt &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Refus d&apos;utiliser le fichier de données &quot;%1&quot; avec les droits d&apos;administrateur : %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; est endommagé ou incomplet : les données d&apos;installation à sa fin sont manquantes (%2) Téléchargez ou construisez à nouveau l&apos;installateur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; est endommagé : les données de l&apos;outil de maintenance qu&apos;il contient ne peuvent pas être lues : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; est endommagé : les données d&apos;installation à sa fin ne peuvent pas être lues (%2) Téléchargez ou construisez à nouveau l&apos;installateur.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Impossible de démarrer le programme d&apos;installation</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Le fichier de destination existe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Une autre instance de %1 est déjà en cours d&apos;exécution. Attendez qu&apos;elle se termine, fermez-la ou redémarrez votre système.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Impossible d&apos;évaluer isDefault dans %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un client de débogage n&apos;a pas de clé intégrée : indiquez le socket et la clé de son serveur comme dans --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Valeur vide pour l&apos;option &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Impossible de lancer le programme d&apos;installation en mode mise à jour.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Impossible de lancer le programme d&apos;installation en mode gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Impossible de lancer le programme d&apos;installation en mode désinstallation.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Liste de dépôts vide pour l&apos;option &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Liste de dépôts vide pour l&apos;option &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Liste de dépôts vide pour l&apos;option &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Liste de dépôts vide pour l&apos;option &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Valeur non valide pour &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Arguments manquants pour l&apos;option %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Arguments incorrects pour %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Valeur de bouton non valide %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Erreur lors de l&apos;obtention des droits d&apos;administrateur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>La dernière exécution de l&apos;outil de maintenance avec les droits d&apos;administrateur a été interrompue, et seule une exécution avec ces droits peut annuler ce qu&apos;elle a commencé. Démarrez « %1 » avec les droits d&apos;administrateur pour réparer l&apos;installation.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>La dernière exécution de l&apos;outil de maintenance a été interrompue, et ce qu&apos;elle a commencé ne peut pas être annulé : le système de fichiers de « %1 » est en lecture seule. Redémarrez l&apos;outil de maintenance une fois qu&apos;il est accessible en écriture pour réparer l&apos;installation.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Impossible d&apos;obtenir l&apos;autorisation.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Impossible d&apos;obtenir l&apos;autorisation nécessaire pour poursuivre l&apos;installation.

Veuillez lancer le programme d&apos;installation en tant qu&apos;utilisateur disposant des droits appropriés,
ou accepter l&apos;élévation des droits d&apos;accès si elle vous est demandée.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Impossible d&apos;obtenir l&apos;autorisation nécessaire pour poursuivre l&apos;installation.
 Annulez l&apos;installation ou utilisez la solution de repli en exécutant

%1

en tant qu&apos;utilisateur disposant des droits appropriés, puis cliquez sur OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Impossible d&apos;ouvrir la ressource %1 : %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier de paramètres %1 en lecture : %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Paramètres de proxy du système</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>Proxy HTTP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>Proxy FTP :</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Dépôts</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Ajoutez un nom d&apos;utilisateur et un mot de passe pour l&apos;authentification si nécessaire.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Utiliser uniquement les dépôts temporaires</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Afficher les mots de passe</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Cache local</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Les méta-informations des dépôts distants sont mises en cache sur le disque pour accélérer le chargement. Vous pouvez choisir un autre répertoire pour le cache ou vider le contenu du cache actuel.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Chemin du cache :</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Vidage du cache...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vider le cache</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Supprime le contenu du répertoire du cache</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Cochez pour utiliser le dépôt lors de la récupération.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Ajoutez le nom d&apos;utilisateur pour vous authentifier sur le serveur.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Ajoutez le mot de passe pour vous authentifier sur le serveur.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>L&apos;URL du serveur qui contient un dépôt valide.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Dépôts par défaut</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Dépôts temporaires</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Dépôts définis par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Masquer les mots de passe</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Le dépôt a été testé avec succès.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Une erreur s&apos;est produite lors du test de ce dépôt.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Voulez-vous désactiver le dépôt ?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Voulez-vous activer le dépôt ?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Cache vidé avec succès !</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Impossible de remettre &quot;%1&quot; en place : %2. Il est conservé dans &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Impossible de créer la corbeille d'annulation &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Impossible de conserver &quot;%1&quot; dans la corbeille d'annulation &quot;%2&quot; : %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Composants désélectionnés :</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Composants remplacés par &quot;%1&quot; :</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Suppression des composants virtuels sans dépendances existantes :</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Dépendance des composants &quot;%1&quot; supprimée :</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Dépendance automatique des composants &quot;%1&quot; supprimée :</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Le renommage du fichier &quot;%1&quot; en &quot;%2&quot; a échoué : %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactement %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>pas plus de %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Arguments non valides dans %1 : %n argument donné, %2 arguments attendus.</numerusform>
            <numerusform>Arguments non valides dans %1 : %n arguments donnés, %2 arguments attendus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Arguments non valides dans %1 : %n argument donné, %2 arguments attendus sous la forme : %3.</numerusform>
            <numerusform>Arguments non valides dans %1 : %n arguments donnés, %2 arguments attendus sous la forme : %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Impossible de copier un fichier inexistant : %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Impossible de restaurer le fichier de sauvegarde dans &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Impossible de créer une sauvegarde du fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Impossible de restaurer le fichier de sauvegarde de &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Les hachages cryptographiques ne correspondent pas.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Téléchargement annulé.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 téléchargé.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - temps restant inconnu.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restant.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n jour, </numerusform>
            <numerusform>%n jours, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n heure, </numerusform>
            <numerusform>%n heures, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>Impossible de télécharger %1. Impossible de créer le répertoire de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Impossible de télécharger %1. Impossible de créer le fichier &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Impossible de télécharger %1. Échec de l&apos;écriture dans le fichier &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Impossible de télécharger %1. Le serveur a répondu à la requête de reprise avec une plage incorrecte.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Impossible de télécharger %1. Redirection vers &quot;%2&quot; refusée.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Impossible de télécharger %1. Trop de redirections.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Le serveur ne répond pas.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Impossible de télécharger %1. La reprise du transfert a échoué : %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Demande d&apos;authentification annulée.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Échec de la connexion sécurisée</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Une erreur s&apos;est produite lors de la connexion à : %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Cela peut venir de la configuration du serveur, ou de quelqu&apos;un qui tente de se faire passer pour le serveur.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Si vous vous êtes déjà connecté à ce serveur avec succès ou si vous lui faites confiance, l&apos;erreur est peut-être temporaire et vous pouvez réessayer.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Empreinte SHA-256 du certificat : %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Accepter le certificat et réessayer</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en lecture : %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; en écriture : %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Échec de l&apos;écriture dans le fichier &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossible de créer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le répertoire &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossible de supprimer le fichier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossible de copier le fichier &quot;%1&quot; vers &quot;%2&quot; : %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Impossible de restaurer le fichier de sauvegarde de &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de ressource &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossible de supprimer le répertoire &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Le répertoire n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Impossible de recréer le répertoire &quot;%1&quot; : %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 démarré</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 ne peut pas être arrêté</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Impossible d&apos;arrêter la tâche %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 ne peut pas être mis en pause</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Impossible de mettre en pause la tâche %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Impossible de reprendre la tâche %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 terminé</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Impossible d&apos;accéder aux informations de paquet de cette application.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Aucune source de paquets définie pour cette application.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n mise à jour trouvée.</numerusform>
            <numerusform>%n mises à jour trouvées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Téléchargement de Updates.xml depuis les sources de mise à jour.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Impossible de télécharger la source de paquets %1 depuis &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Fichier(s) Updates.xml téléchargé(s) depuis les sources de mise à jour.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Calcul des mises à jour applicables.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Mises à jour de l&apos;application calculées.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml a un contenu non valide : %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Impossible de lire &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Élément racine %1 inattendu, &quot;Updates&quot; attendu.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>L&apos;élément ApplicationName est manquant.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>L&apos;élément ApplicationVersion est manquant.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Élément PackageUpdate sans Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Élément PackageUpdate sans Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Élément PackageUpdate sans ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Les options suivantes s&apos;excluent mutuellement : %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 commandes fournies, une seule peut être utilisée à la fois.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Commande trouvée, mais elle n&apos;est pas le premier argument positionnel. « %1 » indiqué.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Option inconnue : </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Exception inconnue interceptée.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un serveur de débogage n&apos;a pas de clé intégrée : indiquez-en une comme dans --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>La clé du serveur manque sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Arguments incorrects pour l&apos;option --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>L&apos;installateur graphique a besoin d&apos;un affichage, et il n&apos;y en a aucun (DISPLAY n&apos;est pas défini). Démarrez-le dans une session de bureau, ou exécutez-le sans interface avec une commande comme install, update, remove ou list : --help les liste toutes.</translation>
    </message>
</context>
</TS>
