<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Informazioni sul programma di installazione di %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Informazioni sullo strumento di manutenzione di %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Il proxy richiede l&apos;autenticazione.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Impossibile posizionarsi su %1 per leggere i dati delle operazioni.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Impossibile posizionarsi su %1 per leggere il blocco delle raccolte di risorse.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Dimensione inattesa dei dati delle operazioni a %1: letti %2 di %3 byte.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Indice delle raccolte di risorse danneggiato a %1: il nome %2 è riservato.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Impossibile aprire la meta-risorsa %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Impossibile posizionarsi su %1 per leggere il numero di metadati incorporati.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Discrepanza inattesa delle meta-risorse. Letto %1, atteso: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Impossibile posizionarsi su %1 per leggere il segmento delle raccolte di risorse.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Dimensione inattesa %1 per un payload che termina a %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Impossibile cercare aggiornamenti con il programma di installazione.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Impossibile elencare i pacchetti installati con il programma di installazione.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Impossibile aggiornare i pacchetti con il programma di installazione.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Impossibile eseguire l&apos;installazione predefinita con lo strumento di manutenzione.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Impossibile disinstallare i pacchetti con il programma di installazione.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Un programma di installazione offline può essere creato solo con un programma di installazione online.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Argomento dei componenti mancante.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Espressione regolare non valida &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Non è stato installato nulla: la directory di destinazione &quot;%1&quot; non è vuota e il suo utilizzo non è stato confermato.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix supporta sia la modalità grafica sia quella senza interfaccia. Le operazioni di installazione si possono richiamare con i seguenti comandi e opzioni. Le opzioni contrassegnate con &quot;CLI&quot; sono disponibili solo nella modalità senza interfaccia.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Comandi:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Nota: l&apos;opzione --%1 permette di specificare
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>filtri aggiuntivi per la ricerca
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Modalità dettagliata. Mostra più informazioni. Indicare -%1 o --%2 più volte aumenta il livello di dettaglio.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Abilita la registrazione secondo le regole indicate. Le regole di registrazione separate da virgole hanno la sintassi seguente: loggingCategory=true/false. Regole vuote abilitano tutte le categorie di registrazione. Le regole seguenti abilitano una sola categoria: obx.*=false, obx.category=true. Sono disponibili le seguenti categorie di registrazione:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Comando da eseguire con il programma di installazione. Questa funzione può essere disabilitata dal fornitore.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Argomenti aggiuntivi del comando, separati da spazi.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Coppia chiave-valore impostata internamente dal framework.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - installa i pacchetti predefiniti o selezionati - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - mostra le informazioni sugli aggiornamenti disponibili nello strumento di manutenzione
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - aggiorna tutti i pacchetti o quelli selezionati - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - disinstalla i pacchetti e i loro componenti figli - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - elenca i pacchetti attualmente installati - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - cerca i pacchetti disponibili - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - crea un programma di installazione offline dai pacchetti selezionati - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - svuota la cache locale dei metadati
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - disinstalla tutti i pacchetti e rimuove l&apos;intera directory del programma</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Aggiunge un repository locale o remoto all&apos;elenco dei repository definiti dall&apos;utente.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Aggiunge un repository locale o remoto all&apos;elenco dei repository disponibili temporaneamente.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Imposta un repository locale o remoto come repository temporaneo, l&apos;unico usato durante il recupero.
Nota: l&apos;URI deve iniziare con il protocollo, cioè file:///, https://, http:// o ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Usa il proxy di sistema su Windows e Linux. Questa opzione non ha effetto su macOS. (Predefinito)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Non usare il proxy di sistema.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Avvia l&apos;applicazione in modalità aggiornamento. Questo sostituisce il marcatore interno che distingue il tipo di programma in esecuzione.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Avvia l&apos;applicazione in modalità gestione pacchetti. Questo sostituisce il marcatore interno che distingue il tipo di programma in esecuzione.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Avvia l&apos;applicazione in modalità disinstallazione. Questo sostituisce il marcatore interno che distingue il tipo di programma in esecuzione.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Imposta la directory radice dell&apos;installazione.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Imposta un nome file personalizzato per il programma di installazione offline generato. Senza questa opzione si usa il nome originale con il suffisso &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Usa il plugin di piattaforma indicato.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Consente di deselezionare i componenti contrassegnati come obbligatori.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Deseleziona i componenti contrassegnati come predefiniti.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Disabilita il controllo dello spazio libero nella destinazione dell&apos;installazione.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Mostra i componenti virtuali nel programma di installazione e nella gestione pacchetti.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Installa un file VAXO o 7z. Il file VAXO (Board Support Package) deve essere un file .7z che contiene un repository valido.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Crea un repository locale nella directory di installazione. Questa opzione non ha effetto sui programmi di installazione online.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Elenco separato da virgole di filtri chiave-valore aggiuntivi per interrogare i pacchetti con il comando search. Le chiavi possono essere qualsiasi elemento delle informazioni sul pacchetto, come &quot;DisplayName&quot; e &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Imposta il percorso della cache locale dei metadati. Il percorso deve essere scrivibile dall&apos;utente corrente.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Accetta tutte le richieste senza intervento dell&apos;utente.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Rifiuta tutte le richieste senza intervento dell&apos;utente.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Risponde automaticamente alle richieste con l&apos;identificatore del messaggio e il valore del pulsante. Si possono indicare più coppie identificatore=valore separate da virgole, ad esempio --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Risponde automaticamente alle richieste con i loro valori predefiniti.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Accetta tutte le licenze senza intervento dell&apos;utente.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Imposta automaticamente i valori QFileDialog getExistingDirectory() o getOpenFileName() richiesti dallo script di installazione. Si possono indicare più coppie identificatore=valore separate da virgole, ad esempio --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Conferma l&apos;avvio dell&apos;installazione, dell&apos;aggiornamento o della rimozione dei componenti senza intervento dell&apos;utente.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Esegue lo script indicato come argomento.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Avvia l&apos;applicazione come processo senza interfaccia in attesa di comandi da eseguire. La modalità può essere DEBUG o PRODUCTION. In modalità DEBUG i valori dell&apos;opzione si possono omettere. Nota: il server non si arresta da solo, occorre terminare il processo a mano.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Avvia l&apos;applicazione per il debug della comunicazione client-server. Se un valore è omesso, il client usa un valore predefinito. Nota: in questo caso il processo server non viene avviato dall&apos;applicazione client, occorre avviarlo da sé.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Indica una porta a cui Tandrel può connettersi. Senza porta, Tandrel non viene collegato. Nota: per abilitare il supporto di Tandrel occorre prima compilare OBX con il parametro TANDREL_PATH, dove TANDREL_PATH punta alla cartella di installazione di Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Indica il numero massimo di thread usati per le operazioni simultanee durante l&apos;estrazione dei componenti. Indicare un numero positivo, o 0 (predefinito) per lasciare che l&apos;applicazione determini il numero ideale in base ai core logici del sistema.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Autenticazione HTTP richiesta</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Per accedere a questo sito occorre fornire nome utente e password.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Il percorso &quot;%1&quot; è un collegamento simbolico.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Il percorso &quot;%1&quot; esiste ma non è una directory.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossibile creare la directory &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Impossibile inizializzare la cache con un percorso vuoto.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Impossibile creare la directory &quot;%1&quot; per la cache.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Impossibile inizializzare la cache: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Impossibile sincronizzare una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Impossibile svuotare una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Impossibile rimuovere il file manifest: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Errore durante lo svuotamento della cache: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Impossibile recuperare un elemento da una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Impossibile recuperare elementi da una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Impossibile registrare un elemento in una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Impossibile registrare un elemento nullo.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Impossibile registrare un elemento non valido con checksum %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Impossibile registrare l&apos;elemento con checksum %1. Nella cache esiste già un elemento con lo stesso checksum.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Errore durante la copia dell&apos;elemento nel percorso &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Impossibile rimuovere un elemento da una cache invalidata.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Impossibile rimuovere l&apos;elemento con checksum %1: l&apos;elemento non esiste.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Errore durante la rimozione della directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Errore durante l&apos;invalidazione della cache: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Impossibile aprire il file manifest: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Impossibile scrivere il contenuto del file manifest: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Rilevata una risoluzione delle dipendenze impossibile. Il componente obbligatorio &quot;%1&quot; verrebbe disinstallato perché la sua dipendenza &quot;%2&quot; è contrassegnata per la disinstallazione con il motivo: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Componenti selezionati senza dipendenze:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Componenti aggiunti come dipendenza di &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Componenti aggiunti come dipendenze automatiche:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Componenti con dipendenze risolte:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Impossibile trovare la dipendenza mancante &quot;%1&quot; per &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Rilevata una ricorsione, il componente &quot;%1&quot; è già stato aggiunto con il motivo: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Dipendenza circolare tra i componenti: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Errore di analisi in %1 a %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Elemento radice %1 inatteso, dovrebbe essere &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 ha un contenuto non valido: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Nessun nome file specificato.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il file di blocco &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il PID nel file di blocco &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Impossibile ottenere il blocco del file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Impossibile rilasciare il blocco del file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile copiare il file da &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile spostare il file da &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossibile copiare il file &quot;%1&quot; in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossibile creare la directory &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile copiare il file &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Impossibile scrivere la configurazione del programma di installazione in %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Nessun marcatore trovato, interrotto dopo %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lettura non riuscita dopo %1 byte: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Scrittura non riuscita dopo %1 byte: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Copia non riuscita: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Impossibile aprire il file temporaneo: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Impossibile aprire il file temporaneo per il modello %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <source>YB</source>
        <translation>YB</translation>
    </message>
    <message>
        <source>Cannot read the stored operations from &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere le operazioni memorizzate da &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>I componenti non possono avere figli in modalità aggiornamento.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossibile aprire il file di interfaccia richiesto &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Il problema si può risolvere riavviando l&apos;applicazione dopo aver svuotato la cache da:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossibile caricare il file di interfaccia richiesto &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Impossibile aprire il file di licenza richiesto &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Il nome del file di licenza non è un semplice nome di file</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Informazioni sull&apos;aggiornamento: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Si è verificato un errore durante il caricamento del componente selezionato. Questo componente non può essere installato.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Errore: l&apos;operazione %1 non esiste.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Il componente è contrassegnato per l&apos;installazione.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Il componente è contrassegnato per la disinstallazione.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Il componente è installato.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Il componente non è installato.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Nome componente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versione installata</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data di rilascio</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Seleziona componenti</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>I componenti obbligatori devono essere aggiornati prima di poter selezionare altri componenti da aggiornare.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Selezionare i componenti da installare. Deselezionare i componenti installati per disinstallarli. I componenti già installati non verranno aggiornati.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Selezionare i componenti che si desidera disinstallare.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Selezionare i componenti che si desidera installare.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Selezionare i componenti che si desidera aggiornare.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Sfoglia file &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Selezionare un file di pacchetto Vaxo per installare contenuti aggiuntivi non disponibili direttamente nei repository online.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Seleziona i componenti predefiniti nella vista ad albero.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Riporta tutti i componenti allo stato di selezione originale nella vista ad albero.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Seleziona tutti i componenti nella vista ad albero.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Deseleziona tutti i componenti nella vista ad albero.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Questo componente occuperà circa %1 sul disco rigido.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtra le categorie di repository abilitate</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>File VAXO o 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;nome della chiave dell&apos;installatore da salvare&gt; &lt;eseguibile&gt; [argomento1] [argomento2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>L&apos;oggetto installatore necessario nell&apos;operazione %1 è vuoto.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Impossibile salvare l&apos;output di &quot;%1&quot; in una chiave dell&apos;installatore vuota.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Impossibile eseguire il comando &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nessun output</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>nessun risultato entro %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;origine&gt; &lt;destinazione&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Argomento non valido in %1: il terzo argomento deve essere forceOverwrite, se specificato.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Argomento non valido in %1: la directory &quot;%2&quot; non è valida.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Impossibile creare la directory &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Impossibile sovrascrivere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile copiare il file &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Impossibile ripristinare il file di backup in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossibile eseguire il backup del file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Impossibile sovrascrivere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Impossibile scrivere la voce desktop in &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossibile creare il collegamento da &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Impossibile rimuovere il collegamento da &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Il programma di installazione in &quot;%1&quot; deve essere offline.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Impossibile creare la directory di destinazione: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Intercettata un&apos;eccezione sconosciuta: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Impossibile creare il percorso &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere la directory &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivio &quot;%1&quot; non supportato: nessun gestore registrato per il suffisso &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Impossibile creare l&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile spostare il file &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Rimozione del file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Impossibile impostare i permessi del file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;destinazione&gt; &lt;posizione del collegamento&gt; [argomenti della destinazione] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossibile eseguire il backup del file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Impossibile sovrascrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Download della firma hash non riuscito.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Impossibile trovare il componente per %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Schema %1 non supportato (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Download dell&apos;archivio &quot;%1&quot; per il componente %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Impossibile scaricare l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Numero di tentativi (%1) superato</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Impossibile recuperare gli archivi: %1
Errore durante il caricamento di %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archivio: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Totale: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 scaricati.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tempo rimanente sconosciuto.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 rimanenti.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n giorno, </numerusform>
            <numerusform>%n giorni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ora, </numerusform>
            <numerusform>%n ore, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Verifica dell&apos;hash durante il download non riuscita: l&apos;archivio %1 non corrisponde al suo checksum (atteso %2, ricevuto %3). Il file sul server è danneggiato o non appartiene a questo repository.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>URL di origine &quot;%1&quot; non valido: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Il file &quot;%1&quot; non è aperto in scrittura: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Il file di destinazione &quot;%1&quot; esiste già ma non è un file.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Scrittura nel file &quot;%1&quot; non riuscita: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Rilevato un ciclo di reindirizzamento per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Reindirizzamento da &quot;%1&quot; a &quot;%2&quot; rifiutato.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Troppi reindirizzamenti durante il download di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Errore di rete sconosciuto durante il download di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Errore di rete durante il download di &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Trasferimenti di rete annullati.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>I trasferimenti di rete non supportano la pausa e la ripresa.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>il server ha risposto %1 %2 per &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::ElevatedExecuteOperation</name>
    <message>
        <source>Cannot start: &quot;%1&quot;: %2</source>
        <translation>Impossibile avviare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Nessun programma indicato.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Impossibile avviare in modo separato: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Il programma si è arrestato in modo anomalo: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Esecuzione non riuscita (codice di uscita inatteso: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivio &quot;%1&quot; non supportato: nessun gestore registrato per il suffisso &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire l&apos;archivio &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Errore durante la lettura del contenuto dell&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Impossibile estrarre &quot;%1&quot;: verrebbe scritto fuori da &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Estrazione di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile scrivere l&apos;elenco dei file estratti da &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Rimozione dei file estratti da &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Impossibile ottenere il nucleo della gestione pacchetti.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Questo processo deve essere arrestato prima di continuare: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Questi processi devono essere arrestati prima di continuare: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 ricevuti.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tempo rimanente sconosciuto.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 rimanenti.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n giorno, </numerusform>
            <numerusform>%n giorni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ora, </numerusform>
            <numerusform>%n ore, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Completamento dell&apos;installazione di %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Fare clic su %1 per uscire dalla procedura guidata di %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>L&apos;installazione di %1 non è riuscita.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Esegui %1 ora.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Impossibile avviare il programma %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Le impostazioni non sono scrivibili.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Impossibile scrivere le impostazioni.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;percorso di origine&gt; [prefisso del fornitore]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Argomento non valido: la directory di origine non deve essere vuota.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Impossibile copiare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Impossibile preparare il backup del file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Impossibile eseguire il backup del file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Benvenuto nell&apos;installazione di %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Aggiungi o rimuovi componenti</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>A&amp;ggiorna componenti</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Rimuovi tutti i componenti</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Recupero delle informazioni dalle origini di installazione remote...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> È disponibile solo la gestione locale dei pacchetti.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>È disponibile un aggiornamento importante. Selezionare prima &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Per questa azione è necessario almeno un repository valido e abilitato.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Impossibile leggere l&apos;intestazione della voce: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Impossibile chiudere l&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere l&apos;intestazione della voce per &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Impossibile scrivere i dati di &quot;%1&quot; nell&apos;archivio: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>una directory nel percorso della voce è un collegamento simbolico, che potrebbe portare fuori dalla destinazione</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>la libreria degli archivi non ha indicato alcun motivo (stato %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Il file &quot;%1&quot; è cambiato mentre veniva aggiunto all&apos;archivio.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>La creazione dell&apos;archivio &quot;%1&quot; è stata annullata.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>l&apos;archivio termina prima del previsto.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>l&apos;archivio termina prima del previsto (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere l&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Leggere il seguente contratto di licenza. Per continuare l&apos;installazione è necessario accettarne i termini.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Accetto la licenza.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Leggere i seguenti contratti di licenza. Per continuare l&apos;installazione è necessario accettarne i termini.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Accetto le licenze.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Nessun file di licenza da copiare.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>L&apos;oggetto installatore necessario nell&apos;operazione %1 è vuoto.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il file di licenza &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Impossibile scrivere il file di licenza &quot;%1&quot;: contiene un altro testo di licenza.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Argomento non valido in %1: un argomento di ricerca vuoto non è supportato.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Download dei metadati annullato.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Le azioni dei repository hanno riavviato il download dei metadati più di %1 volte. Operazione abbandonata.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Motore della gestione pacchetti mancante.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Recupero delle informazioni di aggiornamento più recenti...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Eccezione sconosciuta durante il download.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Impossibile recuperare i repository.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Impossibile recuperare Updates.xml dal repository %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Impossibile aprire Updates.xml del repository %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Impossibile recuperare una versione valida di Updates.xml dal repository %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Recupero delle meta-informazioni dal repository remoto... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Recupero delle meta-informazioni dal repository remoto... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Rilevato un checksum non corrispondente per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Estrazione delle meta-informazioni...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Eccezione sconosciuta durante l&apos;estrazione.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Aggiornamento della cache locale con %n nuovo elemento...</numerusform>
            <numerusform>Aggiornamento della cache locale con %n nuovi elementi...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Eccezione sconosciuta durante l&apos;aggiornamento della cache.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Impossibile estrarre i repository compressi: non è stato possibile creare una directory temporanea.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Estrazione dei repository compressi. L&apos;operazione può richiedere un po&apos; di tempo...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Impossibile recuperare i repository compressi: non è stato possibile creare una directory temporanea.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Credenziali del proxy mancanti.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Il proxy %1:%2 richiede l&apos;autenticazione.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 richiede credenziali valide per &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Errore durante l&apos;estrazione dell&apos;archivio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>La voce &quot;%1&quot; si trova fuori dalla sua directory.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file estratto &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivio &quot;%1&quot; non supportato: nessun gestore registrato per il suffisso &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Svuotare la directory della cache e riavviare l&apos;applicazione può risolvere il problema.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Impossibile recuperare Updates.xml dal repository %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Il nome della voce &quot;%1&quot; contiene un carattere di controllo.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Questo programma non può scrivere programmi di installazione.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Impossibile elevare i diritti di accesso durante l&apos;esecuzione da riga di comando. Riavviare l&apos;applicazione come amministratore.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Errore durante l&apos;elevazione dei diritti di accesso.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Il percorso di installazione non può essere vuoto, specificare una directory valida.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Il percorso di installazione non può essere relativo, specificare un percorso assoluto.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Il percorso o la directory di installazione contiene caratteri non ASCII. Attualmente non è supportato! Scegliere un altro percorso o un&apos;altra directory di installazione.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Poiché la directory di installazione viene eliminata completamente, l&apos;installazione in %1 non è consentita.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Il percorso di installazione non deve contenere &quot;%1&quot;, specificare una directory valida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>La directory selezionata esiste già e contiene un&apos;installazione. Scegliere un&apos;altra destinazione per l&apos;installazione.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>È stata selezionata una directory esistente e non vuota per l&apos;installazione.
Sarà eliminata completamente alla disinstallazione di questa applicazione.
Non è consigliabile installare in questa directory, perché l&apos;installazione potrebbe non riuscire.
Continuare?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>È stato selezionato un file o un collegamento simbolico esistente, scegliere un&apos;altra destinazione per l&apos;installazione.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Errore durante la scrittura dello strumento di manutenzione</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>L&apos;applicazione non è in esecuzione in modalità gestione pacchetti.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Nessun pacchetto installato trovato.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>L&apos;applicazione è in esecuzione in modalità disinstallazione.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>È disponibile un aggiornamento importante, eseguire prima l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Impossibile leggere i pacchetti da %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Impossibile recuperare le meta-informazioni: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Impossibile trovare informazioni sulle origini degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Impossibile recuperare l&apos;albero remoto %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Rilevato un ciclo di dipendenze tra i componenti &quot;%1&quot; e &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>È richiesto l&apos;intervento dell&apos;utente, ma il dispositivo di output non è associato a un terminale.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Annullamento del programma di installazione</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Errore di autenticazione</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Alcuni componenti non sono stati rimossi completamente perché non è stato possibile ottenere i diritti di amministratore: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Alcuni componenti non sono stati rimossi completamente a causa di un errore sconosciuto.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Dipendenze non risolte</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Caricamento degli script dei componenti...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Errore di formato</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Impossibile scrivere la configurazione del programma di installazione in %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Nessuno dei componenti indicati può essere disinstallato.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Spazio su disco insufficiente per i file temporanei e l&apos;installazione. Sono disponibili %1, mentre il minimo richiesto è %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Spazio su disco insufficiente per tutti i componenti selezionati! Sono disponibili %1, mentre il minimo richiesto è %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Spazio su disco insufficiente per i file temporanei! Sono disponibili %1, mentre il minimo richiesto è %2. È possibile scegliere un&apos;altra posizione per i file temporanei modificando il percorso della cache locale nelle impostazioni del programma di installazione.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Il volume selezionato sembra avere spazio sufficiente per l&apos;installazione, ma in seguito resterà disponibile meno dell&apos;1% del volume.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Il volume selezionato sembra avere spazio sufficiente per l&apos;installazione, ma in seguito resteranno disponibili meno di 100 MB.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>L&apos;installazione userà %1 di spazio su disco.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>perché non è stato possibile leggere alcun repository: nessuno è configurato o nessuno è stato recuperato (vedere gli avvisi sopra)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>perché i repository forniscono &quot;%1&quot;, non &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>perché i repository non elencano alcun componente</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Impossibile risolvere tutte le dipendenze.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Impossibile determinare i componenti da disinstallare.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Componenti che verranno rimossi:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Impossibile scrivere nella directory &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Una parte del percorso di installazione è un file: &quot;%1&quot;, specificare una directory valida.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Impossibile creare la directory &quot;%1&quot;: &quot;%2&quot; è un file.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Nome di archivio &quot;%1&quot; non valido del componente %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Impossibile aprire l&apos;archivio &quot;%1&quot; del componente %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Impossibile creare la directory temporanea: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Impossibile creare il programma di installazione offline &quot;%1&quot;: il nome non è un nome di file.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Scrittura del binario di base offline.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Posizionamento nel file %1 non riuscito: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere il binario offline in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Impossibile copiare il binario sostitutivo nella posizione temporanea &quot;%1&quot; da &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere la directory temporanea &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Impossibile installare %1. Componente non trovato.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Impossibile installare %1. Il componente è virtuale.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Impossibile installare %1. Il componente discende dal componente virtuale %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Il componente %1 è già installato</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Impossibile installare il componente %1. È installato solo come dipendenza automatica di %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Impossibile installare il componente %1. Non è selezionabile: occorre selezionare uno dei suoi sottocomponenti.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Impossibile installare il componente %1. Si è verificato un problema durante il caricamento, quindi è contrassegnato come instabile e non può essere selezionato.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Variabile &apos;TargetDir&apos; non impostata.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Preparazione dell&apos;installazione...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Non è possibile installare da un percorso di rete</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Creazione dello strumento di manutenzione</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Installazione terminata!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Installazione interrotta!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Creazione del repository locale</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Arresta processi</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Questi processi devono essere arrestati per continuare:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Installazione annullata dall&apos;utente</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Numero di tentativi superato</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere il file di dati &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Impossibile creare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Impossibile impostare i permessi di &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile rinominare &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Scrittura dello strumento di manutenzione.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Impossibile creare la directory di destinazione per il programma di installazione.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Preparazione della configurazione del programma di installazione...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Creazione del programma di installazione...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Impossibile creare il programma di installazione offline. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Preparazione della generazione offline...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Generazione offline completata correttamente.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Generazione offline interrotta!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Errore del programma di installazione</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Errore durante la rimozione:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 di %2 operazioni annullate.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Annullamento completato.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Rimozione completata correttamente.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Rimozione interrotta.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 di %2 componenti installati.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Tutti i componenti sono installati.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Preparazione dell&apos;estrazione dei componenti...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 di %2 operazioni completate.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Estrazione dei componenti...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Errore durante l&apos;installazione (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Installazione del componente %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Non è possibile eseguire questa operazione da un percorso di rete</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Rimozione dei componenti deselezionati...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Aggiornamento terminato!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Aggiornamento interrotto!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Download dei pacchetti...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Installazione annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Tutti i download sono terminati.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Impossibile annotare l&apos;operazione &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>I file rimossi non possono essere conservati fino alla fine dell'aggiornamento: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Manutenzione di %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Non è possibile installare da un percorso di rete.
Copiare il programma di installazione su un&apos;unità locale</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Specificare le impostazioni del proxy e configurare i repository per i componenti aggiuntivi.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Annullare il processo di rimozione?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Annullare il processo di installazione?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Uscire dal programma di disinstallazione?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Uscire dall&apos;applicazione di manutenzione?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Uscire dal programma di installazione?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Domanda di %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Mostra dettagli</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Nascondi dettagli</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Impossibile caricare l&apos;immagine &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Disi&amp;nstalla</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Disinstallazione di %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Aggiornamento dei componenti di %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installa</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Installazione di %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Disinstallazione</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Credenziali del proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Il proxy %1 richiede un nome utente e una password.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>È richiesto l&apos;intervento dell&apos;utente, ma il dispositivo di output non è associato a un terminale.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Il programma di supporto privilegiato che esegue il programma è terminato.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Pronto per l&apos;installazione</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Pronto per l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Pronto per la disinstallazione</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Disi&amp;nstalla</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Sono disponibili tutte le informazioni necessarie per iniziare a rimuovere %1 dal computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;La directory del programma %2 verrà eliminata completamente&lt;/font&gt;, compreso tutto il suo contenuto!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Aggi&amp;orna</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Pronto per aggiornare i pacchetti</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Sono disponibili tutte le informazioni necessarie per iniziare ad aggiornare l&apos;installazione.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installa</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Sono disponibili tutte le informazioni necessarie per iniziare a installare %1 sul computer.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>La registrazione dei tipi di file è supportata solo su Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>La connessione al programma di supporto privilegiato si è interrotta mentre %1 era aperto.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>La risposta non è valida.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Impossibile leggere tutti i dati dopo l&apos;invio del comando: %1. Byte attesi: %2, byte ricevuti: %3. Errore: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>La chiamata di &quot;%1&quot; con un argomento di ricerca vuoto non è supportata.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>La chiamata di &quot;%1&quot; con l&apos;argomento di modalità &quot;%2&quot; non è supportata. Usare string o regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Impossibile aprire la risorsa %1 in lettura.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lettura non riuscita dopo %1 byte: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Scrittura non riuscita dopo %1 byte: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Completamento dell&apos;installazione di %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Nome del contesto di script &quot;%1&quot; non valido.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Impossibile aprire il file di script in %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>alla riga numero: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Eccezione durante il caricamento dello script del componente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Errore nella funzione di script %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Errore nella funzione di script %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Errore nella funzione di script %1 (&quot;%2&quot;, riga %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>L&apos;oggetto installatore necessario nell&apos;operazione %1 è vuoto.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Riavvio automatico: valido solo in modalità aggiornamento o gestione pacchetti.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Riavvio automatico: argomenti non validi</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Il server richiede l&apos;autenticazione</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Per accedere a questo sito è necessario fornire un nome utente e una password.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Argomenti &quot;%1&quot; mancanti nella chiamata di %2 con gli argomenti &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>La chiamata di &quot;%1&quot; con l&apos;argomento di metodo &quot;%2&quot; non è supportata. Usare set, remove, add_array_value o remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Impossibile scrivere il file di impostazioni &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Nessuno degli argomenti può essere vuoto: origine &quot;%1&quot;, destinazione &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Impossibile spostare il file da &quot;%1&quot; a &quot;%2&quot;, perché il percorso di destinazione esiste e non può essere rimosso.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile spostare il file &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Spostamento del file &quot;%1&quot; in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Collegamenti del menu Start</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Selezionare il menu Start in cui creare i collegamenti del programma. È anche possibile inserire un nome per creare una nuova directory.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Cartella di installazione</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Specificare la directory in cui verrà installato %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Sfo&amp;glia...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Sfogliare il file system per scegliere la directory di installazione.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Seleziona la cartella di installazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Motore della gestione pacchetti mancante.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>URL del repository vuoto.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Timeout durante la verifica del repository &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Impossibile aprire Updates.xml in lettura: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Impossibile analizzare Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Autenticazione non riuscita.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Errore sconosciuto durante il test del repository &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Rifiutato l&apos;uso del file di dati &quot;%1&quot; con diritti di amministratore: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; è danneggiato o incompleto: mancano i dati di installazione alla fine (%2) Scaricare o creare di nuovo il programma di installazione.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; è danneggiato: impossibile leggere i dati dello strumento di manutenzione in esso contenuti: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; è danneggiato: impossibile leggere i dati di installazione alla fine (%2) Scaricare o creare di nuovo il programma di installazione.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Impossibile avviare il programma di installazione</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Il file di destinazione esiste</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>È già in esecuzione un&apos;altra istanza di %1. Attendere che termini, chiuderla o riavviare il sistema.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Impossibile risolvere isDefault in %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un client di debug non ha una chiave incorporata: indicare il socket e la chiave del suo server come in --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Valore vuoto per l&apos;opzione &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Impossibile avviare il programma di installazione come programma di aggiornamento.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Impossibile avviare il programma di installazione come gestione pacchetti.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Impossibile avviare il programma di installazione come programma di disinstallazione.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Elenco dei repository vuoto per l&apos;opzione &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Elenco dei repository vuoto per l&apos;opzione &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Elenco dei repository vuoto per l&apos;opzione &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Elenco dei repository vuoto per l&apos;opzione &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Il file %1 non esiste.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Valore non valido per &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Argomenti mancanti per l&apos;opzione %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Argomenti errati per %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Valore del pulsante non valido %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Errore durante l&apos;acquisizione dei diritti di amministratore</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>L&apos;ultima esecuzione dello strumento di manutenzione con diritti di amministratore è stata interrotta e solo un&apos;esecuzione con tali diritti può annullare ciò che ha iniziato. Avviare &quot;%1&quot; con diritti di amministratore per riparare l&apos;installazione.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>L&apos;ultima esecuzione dello strumento di manutenzione è stata interrotta e ciò che ha iniziato non può essere annullato: il file system di &quot;%1&quot; è di sola lettura. Avviare di nuovo lo strumento di manutenzione quando sarà scrivibile per riparare l&apos;installazione.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Impossibile ottenere l&apos;autorizzazione.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Impossibile ottenere l&apos;autorizzazione necessaria per continuare l&apos;installazione.

Avviare il programma di installazione come utente con i diritti appropriati,
oppure accettare l&apos;elevazione dei diritti di accesso se richiesta.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Impossibile ottenere l&apos;autorizzazione necessaria per continuare l&apos;installazione.
 Annullare l&apos;installazione oppure usare la soluzione alternativa eseguendo

%1

come utente con i diritti appropriati e quindi fare clic su OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Impossibile aprire la risorsa %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Impossibile aprire il file di impostazioni %1 in lettura: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configurazione manuale del proxy</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>Proxy HTTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>Proxy FTP:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Aggiungere nome utente e password per l&apos;autenticazione, se necessario.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Usa solo repository temporanei</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Cache locale</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Le meta-informazioni dei repository remoti vengono memorizzate nella cache su disco per velocizzare il caricamento. È possibile scegliere un&apos;altra directory per la cache o svuotare il contenuto della cache attuale.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Percorso della cache:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Svuotamento della cache...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Svuota cache</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Elimina il contenuto della directory della cache</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Selezionare per usare il repository durante il recupero.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Aggiungere il nome utente per autenticarsi sul server.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Aggiungere la password per autenticarsi sul server.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>L&apos;URL del server che contiene un repository valido.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Repository predefiniti</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Repository temporanei</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Repository definiti dall&apos;utente</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Il repository è stato verificato correttamente.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Si è verificato un errore durante la verifica di questo repository.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Disattivare il repository?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Attivare il repository?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Cache svuotata correttamente!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Impossibile rimettere a posto &quot;%1&quot;: %2. È conservato in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il cestino di annullamento &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Impossibile conservare &quot;%1&quot; nel cestino di annullamento &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Componenti deselezionati:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Componenti sostituiti da &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Rimozione dei componenti virtuali senza dipendenze esistenti:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Dipendenza dei componenti &quot;%1&quot; rimossa:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Dipendenza automatica dei componenti &quot;%1&quot; rimossa:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Ridenominazione del file &quot;%1&quot; in &quot;%2&quot; non riuscita: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>esattamente %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>non più di %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Argomenti non validi in %1: %n argomento fornito, %2 argomenti attesi.</numerusform>
            <numerusform>Argomenti non validi in %1: %n argomenti forniti, %2 argomenti attesi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Argomenti non validi in %1: %n argomento fornito, %2 argomenti attesi nella forma: %3.</numerusform>
            <numerusform>Argomenti non validi in %1: %n argomenti forniti, %2 argomenti attesi nella forma: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementi annidati oltre %1 livelli</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Impossibile copiare un file inesistente: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Impossibile eliminare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Impossibile ripristinare il file di backup in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Impossibile creare il backup del file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Impossibile ripristinare il file di backup per &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Gli hash crittografici non corrispondono.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download terminato.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download annullato.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 scaricati.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tempo rimanente sconosciuto.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 rimanenti.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n giorno, </numerusform>
            <numerusform>%n giorni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ora, </numerusform>
            <numerusform>%n ore, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n secondo</numerusform>
            <numerusform>%n secondi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>Impossibile scaricare %1. Impossibile creare la directory per &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Impossibile scaricare %1. Impossibile creare il file &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Impossibile scaricare %1. Scrittura nel file &quot;%2&quot; non riuscita: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Impossibile scaricare %1. Il server ha risposto alla richiesta ripresa con un intervallo errato.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Impossibile scaricare %1. Reindirizzamento a &quot;%2&quot; rifiutato.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Impossibile scaricare %1. Troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Il server non risponde.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Impossibile scaricare %1. Ripresa del trasferimento non riuscita: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Richiesta di autenticazione annullata.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Connessione sicura non riuscita</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Si è verificato un errore durante la connessione a: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Potrebbe essere un problema della configurazione del server, oppure qualcuno potrebbe tentare di spacciarsi per il server.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Se in passato ci si è connessi correttamente a questo server o se ne ci si fida, l&apos;errore potrebbe essere temporaneo ed è possibile riprovare.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Impronta SHA-256 del certificato: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Accetta il certificato e riprova</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>il server ha risposto %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in lettura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Scrittura nel file &quot;%1&quot; non riuscita: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Impossibile creare la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere la directory &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Impossibile rimuovere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Impossibile copiare il file &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Impossibile ripristinare il file di backup per &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file di risorse &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Impossibile rimuovere la directory &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>La directory non esiste.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Impossibile ricreare la directory &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 avviato</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 non può essere arrestato</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Impossibile arrestare l&apos;attività %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 non può essere messo in pausa</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Impossibile mettere in pausa l&apos;attività %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Impossibile riprendere l&apos;attività %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 completato</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Impossibile accedere alle informazioni sui pacchetti di questa applicazione.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Nessuna origine dei pacchetti impostata per questa applicazione.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n aggiornamento trovato.</numerusform>
            <numerusform>%n aggiornamenti trovati.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Download di Updates.xml dalle origini degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Impossibile scaricare l&apos;origine dei pacchetti %1 da &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>File Updates.xml scaricati dalle origini degli aggiornamenti.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Calcolo degli aggiornamenti applicabili.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Aggiornamenti dell&apos;applicazione calcolati.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml ha un contenuto non valido: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Impossibile leggere &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Elemento radice %1 inatteso, dovrebbe essere &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Elemento ApplicationName mancante.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Elemento ApplicationVersion mancante.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Elemento PackageUpdate senza Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Elemento PackageUpdate senza Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Elemento PackageUpdate senza ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Le seguenti opzioni si escludono a vicenda: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Sono stati indicati %1 comandi, se ne può usare solo uno alla volta.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Trovato un comando, ma non è il primo argomento posizionale. Indicato &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Opzione sconosciuta: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Intercettata un&apos;eccezione sconosciuta.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un server di debug non ha una chiave incorporata: indicarne una come in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Manca la chiave del server sullo standard input.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Argomenti errati per l&apos;opzione --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Il programma di installazione grafico richiede un display e non ce n&apos;è nessuno (DISPLAY non è impostata). Avviarlo in una sessione desktop oppure eseguirlo senza interfaccia con un comando come install, update, remove o list: --help li elenca tutti.</translation>
    </message>
</context>
</TS>
