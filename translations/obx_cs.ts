<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>O instalačním programu %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>O nástroji pro údržbu %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Proxy server vyžaduje ověření.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Nelze přejít na pozici %1 pro čtení dat operací.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Nelze přejít na pozici %1 pro čtení bloku kolekcí prostředků.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Neočekávaná velikost dat operací na pozici %1: přečteno %2 z %3 bajtů.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Poškozený index kolekcí prostředků na pozici %1: název %2 je vyhrazen.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Nelze otevřít metaprostředek %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Nelze přejít na pozici %1 pro čtení počtu vložených metadat.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Neočekávaný nesoulad metaprostředků. Přečteno %1, očekáváno: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Nelze přejít na pozici %1 pro čtení segmentu kolekcí prostředků.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Neočekávaná velikost dat %1 pro data končící na pozici %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Instalačním programem nelze kontrolovat aktualizace.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Instalačním programem nelze vypsat nainstalované balíčky.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Instalačním programem nelze aktualizovat balíčky.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Nástrojem pro údržbu nelze provést výchozí instalaci.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Instalačním programem nelze odinstalovat balíčky.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Offline instalační program lze vytvořit pouze z online instalačního programu.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Chybí argument se součástmi.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Neplatný regulární výraz &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Nic nebylo nainstalováno: cílový adresář „%1“ není prázdný a jeho použití nebylo potvrzeno.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix podporuje grafický režim i režim bez rozhraní. Instalační operace lze spouštět následujícími příkazy a volbami. Volby označené &quot;CLI&quot; jsou dostupné pouze v režimu bez rozhraní.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Příkazy:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Poznámka: volbou --%1 lze zadat
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>další filtry pro vyhledávání
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Podrobný režim. Vypisuje více informací. Opakované zadání -%1 nebo --%2 zvyšuje podrobnost.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Zapne protokolování podle zadaných pravidel. Pravidla oddělená čárkami mají syntaxi: loggingCategory=true/false. Prázdná pravidla zapnou všechny kategorie protokolu. Následující pravidla zapnou jedinou kategorii: obx.*=false, obx.category=true. Dostupné jsou tyto kategorie protokolu:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Příkaz, který má instalační program spustit. Tato funkce může být dodavatelem zakázána.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Další argumenty příkazu oddělené mezerami.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Dvojice klíč-hodnota nastavovaná interně frameworkem.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - nainstaluje výchozí nebo vybrané balíčky - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - zobrazí informace o dostupných aktualizacích v nástroji pro údržbu
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - aktualizuje všechny nebo vybrané balíčky - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - odinstaluje balíčky a jejich podřízené součásti - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - vypíše aktuálně nainstalované balíčky - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - vyhledá dostupné balíčky - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - vytvoří offline instalační program z vybraných balíčků - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - vymaže obsah místní mezipaměti metadat
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - odinstaluje všechny balíčky a odstraní celý adresář programu</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zobrazí informace o verzi.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Přidá místní nebo vzdálený repozitář do seznamu uživatelských repozitářů.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Přidá místní nebo vzdálený repozitář do seznamu dočasně dostupných repozitářů.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Nastaví místní nebo vzdálený repozitář jako dočasný; při načítání se použije jen on.
Poznámka: URI musí začínat protokolem, tj. file:///, https://, http:// nebo ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Použije systémový proxy server ve Windows a Linuxu. V macOS nemá tato volba žádný účinek. (Výchozí)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Nepoužívat systémový proxy server.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Spustí aplikaci v režimu aktualizace. Tím se přepíše interní značka, která rozlišuje, jaký druh programu právě běží.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Spustí aplikaci v režimu správce balíčků. Tím se přepíše interní značka, která rozlišuje, jaký druh programu právě běží.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Spustí aplikaci v režimu odinstalace. Tím se přepíše interní značka, která rozlišuje, jaký druh programu právě běží.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Nastaví kořenový adresář instalace.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Nastaví vlastní název souboru vytvořeného offline instalačního programu. Bez této volby se použije původní název s příponou &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Použije zadaný zásuvný modul platformy.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Povolí zrušit výběr součástí označených jako povinné.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Zruší výběr součástí označených jako výchozí.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Vypne kontrolu volného místa v cíli instalace.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Zobrazí virtuální součásti v instalačním programu a správci balíčků.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Nainstaluje soubor VAXO nebo 7z. Soubor VAXO (Board Support Package) musí být soubor .7z obsahující platný repozitář.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Vytvoří místní repozitář v instalačním adresáři. U online instalačních programů nemá tato volba žádný účinek.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Čárkami oddělený seznam dalších filtrů klíč-hodnota pro dotazy na balíčky příkazem search. Klíčem může být libovolný prvek informací o balíčku, např. &quot;DisplayName&quot; a &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Nastaví cestu k místní mezipaměti metadat. Aktuální uživatel musí mít do této cesty právo zápisu.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Přijme všechny dotazy bez zásahu uživatele.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Odmítne všechny dotazy bez zásahu uživatele.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Automaticky odpovídá na dotazy podle identifikátoru zprávy a hodnoty tlačítka. Lze zadat více dvojic identifikátor=hodnota oddělených čárkou, např. --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Automaticky odpovídá na dotazy jejich výchozími hodnotami.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Přijme všechny licence bez zásahu uživatele.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Automaticky nastaví hodnoty QFileDialog getExistingDirectory() nebo getOpenFileName() požadované instalačním skriptem. Lze zadat více dvojic identifikátor=hodnota oddělených čárkou, např. --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Potvrdí spuštění instalace, aktualizace nebo odebrání součástí bez zásahu uživatele.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Spustí skript zadaný jako argument.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Spustí aplikaci jako proces bez rozhraní, který čeká na příkazy. Režim může být DEBUG nebo PRODUCTION. V režimu DEBUG lze hodnoty volby vynechat. Poznámka: Server se sám neukončí, proces je nutné ukončit ručně.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Spustí aplikaci pro ladění komunikace klient-server. Pokud je hodnota vynechána, klient použije výchozí. Poznámka: Serverový proces v tom případě klientská aplikace nespustí, musíte jej spustit sami.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Zadá port, ke kterému se může připojit Tandrel. Bez portu se Tandrel nepřipojí. Poznámka: Pro podporu Tandrel je nutné nejprve sestavit OBX s parametrem TANDREL_PATH ukazujícím na instalační složku Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Určuje největší počet vláken pro souběžné operace při rozbalování součástí. Zadejte kladné číslo, nebo 0 (výchozí), aby aplikace určila ideální počet podle počtu logických jader procesoru.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Vyžadováno ověření HTTP</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Pro přístup k tomuto webu musíte zadat uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Cesta &quot;%1&quot; je symbolický odkaz.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Cesta &quot;%1&quot; existuje, ale není to adresář.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Mezipaměť nelze inicializovat s prázdnou cestou.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot; pro mezipaměť.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Mezipaměť nelze inicializovat: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Zneplatněnou mezipaměť nelze synchronizovat.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Zneplatněnou mezipaměť nelze vymazat.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Nelze odstranit soubor manifestu: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Chyba při mazání mezipaměti: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Ze zneplatněné mezipaměti nelze získat položku.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Ze zneplatněné mezipaměti nelze získat položky.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Do zneplatněné mezipaměti nelze zaregistrovat položku.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Prázdnou položku nelze zaregistrovat.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Neplatnou položku s kontrolním součtem %1 nelze zaregistrovat</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Položku s kontrolním součtem %1 nelze zaregistrovat. Položka se stejným kontrolním součtem již v mezipaměti existuje.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Chyba při kopírování položky do cesty &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Ze zneplatněné mezipaměti nelze odstranit položku.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Položku s kontrolním součtem %1 nelze odstranit: taková položka neexistuje.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Chyba při odstraňování adresáře &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Chyba při zneplatňování mezipaměti: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Nelze otevřít soubor manifestu: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Nelze zapsat obsah souboru manifestu: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Zjištěno nemožné řešení závislostí. Povinná součást &quot;%1&quot; by byla odinstalována, protože její závislost &quot;%2&quot; je označena k odinstalaci s důvodem: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Vybrané součásti bez závislostí:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Součásti přidané jako závislost pro &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Součásti přidané jako automatické závislosti:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Součásti s vyřešenými závislostmi:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Nelze najít chybějící závislost &quot;%1&quot; pro &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Zjištěna rekurze, součást &quot;%1&quot; již byla přidána s důvodem: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Kruhová závislost mezi součástmi: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Soubor %1 neexistuje.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Nelze otevřít %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Chyba syntaxe v %1 na pozici %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Neočekávaný kořenový prvek %1, má být &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 má neplatný obsah: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Nebyl zadán název souboru.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit soubor zámku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Do souboru zámku &quot;%1&quot; nelze zapsat PID: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Nelze získat zámek souboru &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Nelze uvolnit zámek souboru &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze zkopírovat soubor z &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze přesunout soubor z &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nelze zkopírovat soubor &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze zkopírovat soubor &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Konfiguraci instalačního programu nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Značka nenalezena, zastaveno po %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Čtení selhalo po %1 bajtech: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Zápis selhal po %1 bajtech: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Kopírování selhalo: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Nelze otevřít dočasný soubor: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Nelze otevřít dočasný soubor pro šablonu %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtů</translation>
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
        <translation>Nelze načíst uložené operace z „%1“: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>V režimu aktualizace nemohou mít součásti podřízené položky.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nelze otevřít požadovaný soubor rozhraní &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Problém lze vyřešit restartováním aplikace po vymazání mezipaměti z:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nelze načíst požadovaný soubor rozhraní &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nelze otevřít požadovaný licenční soubor &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Název licenčního souboru není prostý název souboru</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Informace o aktualizaci: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Při načítání vybrané součásti došlo k chybě. Tuto součást nelze nainstalovat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Chyba: Operace %1 neexistuje.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Součást je označena k instalaci.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Součást je označena k odinstalaci.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Součást je nainstalována.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Součást není nainstalována.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Název komponenty</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Nainstalovaná verze</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nová verze</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Datum vydání</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Vybrat komponenty</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Před výběrem dalších komponent k aktualizaci je nutné nejprve aktualizovat povinné komponenty.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Vyberte komponenty k instalaci. Zrušením výběru nainstalovaných komponent je odinstalujete. Již nainstalované komponenty nebudou aktualizovány.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Vyberte komponenty, které chcete odinstalovat.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Vyberte komponenty, které chcete nainstalovat.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Vyberte komponenty, které chcete aktualizovat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Procházet soubory &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Vyberte soubor balíčku Vaxo pro instalaci dalšího obsahu, který není přímo dostupný v online repozitářích.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Vybrat výchozí komponenty ve stromovém zobrazení.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Vrátit všechny komponenty ve stromovém zobrazení do původního stavu výběru.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Vybrat všechny komponenty ve stromovém zobrazení.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Zrušit výběr všech komponent ve stromovém zobrazení.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Tato komponenta zabere na pevném disku přibližně %1.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtrovat povolené kategorie repozitářů</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Soubory VAXO nebo 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;název ukládaného klíče instalátoru&gt; &lt;spustitelný soubor&gt; [argument1] [argument2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Potřebný objekt instalátoru v operaci %1 je prázdný.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Výstup &quot;%1&quot; nelze uložit do prázdného klíče instalátoru.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Příkaz se nepodařilo spustit: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>žádný výstup</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>žádný výsledek během %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;zdroj&gt; &lt;cíl&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Neplatný argument v %1: Třetí argument, pokud je zadán, musí být forceOverwrite.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Neplatný argument v %1: Adresář &quot;%2&quot; je neplatný.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; se nepodařilo přepsat.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze zkopírovat soubor &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nelze odstranit soubor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Záložní soubor nelze obnovit do &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nelze zálohovat soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Soubor &quot;%1&quot; se nepodařilo přepsat.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Položku plochy nelze zapsat do &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nelze vytvořit odkaz z &quot;%1&quot; na &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nelze odstranit odkaz z &quot;%1&quot; na &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Instalační program v &quot;%1&quot; musí být offline.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Nelze vytvořit cílový adresář: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Zachycena neznámá výjimka: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Nelze vytvořit cestu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Nelze odstranit adresář &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nepodporovaný archiv &quot;%1&quot;: pro příponu &quot;%2&quot; není registrována obsluha.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit archiv &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze přesunout soubor &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Odstraňuje se soubor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nelze odstranit soubor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Nelze nastavit oprávnění souboru &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Soubor &quot;%1&quot; nelze přečíst: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;cíl&gt; &lt;umístění odkazu&gt; [argumenty cíle] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nelze zálohovat soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; se nepodařilo přepsat: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Stažení podpisu hashe selhalo.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Pro %1 nelze najít součást.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Schéma %1 není podporováno (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Stahuje se archiv &quot;%1&quot; pro součást %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Nelze stáhnout archiv %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Překročen počet opakování (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Nelze načíst archivy: %1
Chyba při načítání %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archiv: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Celkem: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Staženo %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - zbývající čas neznámý.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - zbývá %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n den, </numerusform>
            <numerusform>%n dny, </numerusform>
            <numerusform>%n dní, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hodina, </numerusform>
            <numerusform>%n hodiny, </numerusform>
            <numerusform>%n hodin, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Ověření otisku při stahování selhalo: archiv %1 neodpovídá svému kontrolnímu součtu (očekáváno %2, přijato %3). Soubor na serveru je poškozený nebo nepatří do tohoto úložiště.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Neplatná zdrojová URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Soubor &quot;%1&quot; není otevřen pro zápis: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Cílový soubor &quot;%1&quot; již existuje, ale není to soubor.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Zápis do souboru &quot;%1&quot; selhal: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Zjištěna smyčka přesměrování pro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Přesměrování z &quot;%1&quot; na &quot;%2&quot; odmítnuto.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Příliš mnoho přesměrování při stahování &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Neznámá síťová chyba při stahování &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Síťová chyba při stahování &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Síťové přenosy zrušeny.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Síťové přenosy nepodporují pozastavení a obnovení.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>server odpověděl %1 %2 pro &quot;%3&quot;</translation>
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
        <translation>Nelze spustit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Nebyl zadán program.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Nelze spustit odpojeně: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Program spadl: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Spuštění selhalo (neočekávaný návratový kód: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nepodporovaný archiv &quot;%1&quot;: pro příponu &quot;%2&quot; není registrována obsluha.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Archiv &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Chyba při čtení obsahu archivu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; nelze rozbalit: byl by zapsán mimo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Rozbaluje se &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Seznam souborů rozbalených z &quot;%1&quot; nelze zapsat do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Odstraňují se soubory rozbalené z &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Nelze získat jádro správce balíčků.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Před pokračováním je třeba ukončit tento proces: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Před pokračováním je třeba ukončit tyto procesy: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>Přijato %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - zbývající čas neznámý.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - zbývá %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n den, </numerusform>
            <numerusform>%n dny, </numerusform>
            <numerusform>%n dní, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hodina, </numerusform>
            <numerusform>%n hodiny, </numerusform>
            <numerusform>%n hodin, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Dokončování instalace %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Klepnutím na %1 ukončíte průvodce %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>Instalace %1 selhala.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Spustit %1 nyní.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Program %1 nelze spustit.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Nastavení není zapisovatelné.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Nastavení se nepodařilo zapsat.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;zdrojová cesta&gt; [předpona dodavatele]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Neplatný argument: zdrojový adresář nesmí být prázdný.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Soubor &quot;%1&quot; se nepodařilo zkopírovat: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Nelze připravit zálohu souboru &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nelze zálohovat soubor &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Vítejte v instalaci %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Přidat nebo odebrat součásti</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;Aktualizovat součásti</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Odebrat všechny součásti</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Načítají se informace ze vzdálených instalačních zdrojů...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nejsou dostupné žádné aktualizace.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Dostupná je pouze místní správa balíčků.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Je dostupná důležitá aktualizace. Nejprve prosím vyberte &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Tato akce vyžaduje alespoň jeden platný a povolený repozitář.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Nelze přečíst hlavičku položky: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Nelze zavřít archiv &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Nelze zapsat hlavičku položky pro &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Soubor &quot;%1&quot; nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Data &quot;%1&quot; nelze zapsat do archivu: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>adresář na cestě položky je symbolický odkaz, který by mohl vést mimo cíl</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>knihovna archivů neuvedla důvod (stav %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Soubor &quot;%1&quot; se změnil během přidávání do archivu.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Vytváření archivu &quot;%1&quot; bylo zrušeno.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>archiv předčasně končí.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>archiv předčasně končí (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Nelze přečíst archiv &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Přečtěte si prosím následující licenční smlouvu. Před pokračováním v instalaci musíte přijmout její podmínky.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Přijímám licenci.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Přečtěte si prosím následující licenční smlouvy. Před pokračováním v instalaci musíte přijmout jejich podmínky.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Přijímám licence.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Nebyly nalezeny žádné licenční soubory ke kopírování.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Potřebný objekt instalátoru v operaci %1 je prázdný.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Nelze zapsat licenční soubor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Nelze zapsat licenční soubor &quot;%1&quot;: obsahuje jiný licenční text.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Neplatný argument v %1: Prázdný argument hledání není podporován.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Stahování metadat zrušeno.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Akce repozitářů restartovaly stahování metadat více než %1krát. Vzdává se.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Chybí jádro správce balíčků.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Načítají se nejnovější informace o aktualizacích...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Neznámá výjimka během stahování.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Repozitáře se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Z repozitáře %1 nelze načíst Updates.xml.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Nelze otevřít Updates.xml repozitáře %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Z repozitáře %1 nelze načíst platnou verzi Updates.xml: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Načítají se metainformace ze vzdáleného repozitáře... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Načítají se metainformace ze vzdáleného repozitáře... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Zjištěn nesoulad kontrolního součtu pro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Rozbalují se metainformace...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Neznámá výjimka během rozbalování.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Aktualizuje se místní mezipaměť o %n novou položku...</numerusform>
            <numerusform>Aktualizuje se místní mezipaměť o %n nové položky...</numerusform>
            <numerusform>Aktualizuje se místní mezipaměť o %n nových položek...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Neznámá výjimka při aktualizaci mezipaměti.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Komprimované repozitáře nelze rozbalit: nepodařilo se vytvořit dočasný adresář.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Rozbalují se komprimované repozitáře. Může to chvíli trvat...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Komprimované repozitáře nelze načíst: nepodařilo se vytvořit dočasný adresář.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Chybí přihlašovací údaje proxy.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření selhalo.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Proxy server %1:%2 vyžaduje ověření.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 vyžaduje platné přihlašovací údaje pro &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Chyba při rozbalování archivu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Položka &quot;%1&quot; leží mimo svůj adresář.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Rozbalený soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nepodporovaný archiv &quot;%1&quot;: pro příponu &quot;%2&quot; není registrována obsluha.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Vymazání adresáře mezipaměti a restart aplikace to může vyřešit.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Z repozitáře %1 nelze načíst Updates.xml: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Název položky &quot;%1&quot; obsahuje řídicí znak.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Tento program nemůže zapisovat instalátory.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Při spuštění z příkazového řádku nelze zvýšit přístupová práva. Spusťte prosím aplikaci znovu jako správce.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Chyba při zvyšování přístupových práv.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Instalační cesta nesmí být prázdná, zadejte prosím platný adresář.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Instalační cesta nesmí být relativní, zadejte prosím absolutní cestu.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Cesta nebo instalační adresář obsahuje znaky mimo ASCII. To zatím není podporováno! Vyberte prosím jinou cestu nebo instalační adresář.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Protože se instalační adresář při odinstalaci zcela smaže, instalace do %1 je zakázána.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Instalační cesta nesmí obsahovat &quot;%1&quot;, zadejte prosím platný adresář.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Vybraný adresář již existuje a obsahuje instalaci. Vyberte jiný cíl instalace.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Pro instalaci jste vybrali existující neprázdný adresář.
Při odinstalaci této aplikace bude zcela vymazán.
Instalace do tohoto adresáře se nedoporučuje, protože může selhat.
Chcete pokračovat?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Vybrali jste existující soubor nebo symbolický odkaz, vyberte prosím jiný cíl instalace.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatné</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Chyba při zápisu nástroje pro údržbu</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Aplikace neběží v režimu správce balíčků.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Nebyly nalezeny žádné nainstalované balíčky.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Aplikace běží v režimu odinstalace.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Je dostupná důležitá aktualizace, spusťte prosím nejprve aktualizaci.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Balíčky z %1 se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Nelze načíst metainformace: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Nelze najít žádné informace o zdrojích aktualizací.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Nelze načíst vzdálený strom %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Zjištěn cyklus závislostí mezi součástmi &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Je vyžadován vstup uživatele, ale výstupní zařízení není spojeno s terminálem.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Ruší se instalační program</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Chyba ověření</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Některé součásti nebylo možné zcela odebrat, protože nebylo možné získat práva správce: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Některé součásti nebylo možné zcela odebrat kvůli neznámé chybě.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Nevyřešené závislosti</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Načítají se skripty součástí...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Chyba formátu</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Chyba přístupu</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Konfiguraci instalačního programu nelze zapsat do %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Žádnou z uvedených součástí nelze odinstalovat.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Nedostatek místa na disku pro dočasné soubory a instalaci. K dispozici je %1, minimálně je potřeba %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Nedostatek místa na disku pro všechny vybrané součásti! K dispozici je %1, minimálně je potřeba %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Nedostatek místa na disku pro dočasné soubory! K dispozici je %1, minimálně je potřeba %2. Jiné umístění dočasných souborů můžete zvolit změnou cesty k místní mezipaměti v nastavení instalačního programu.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Vybraný svazek má zřejmě dost místa pro instalaci, ale poté na něm zůstane volné méně než 1 % místa.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Vybraný svazek má zřejmě dost místa pro instalaci, ale poté na něm zůstane volné méně než 100 MB.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Instalace zabere %1 místa na disku.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>protože nebylo možné přečíst žádný repozitář: žádný není nakonfigurován nebo žádný nebyl načten (viz upozornění výše)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>protože repozitáře nabízejí &quot;%1&quot;, ne &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>protože repozitáře neuvádějí žádnou součást</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Nelze vyřešit všechny závislosti.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Nelze určit součásti k odinstalaci.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Součásti, které budou odebrány:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Do adresáře &quot;%1&quot; nelze zapisovat: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Část instalační cesty je soubor: &quot;%1&quot;, zadejte platný adresář.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;: &quot;%2&quot; je soubor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Neplatný název archivu &quot;%1&quot; součásti %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Nelze otevřít archiv &quot;%1&quot; součásti %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Nelze vytvořit dočasný adresář: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Offline instalační program &quot;%1&quot; nelze vytvořit: název není název souboru.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Zapisuje se základní offline spustitelný soubor.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Přesun pozice v souboru %1 selhal: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Offline spustitelný soubor nelze zapsat do &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Náhradní spustitelný soubor nelze zkopírovat do dočasného umístění &quot;%1&quot; z &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Nelze odstranit dočasný adresář &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>%1 nelze nainstalovat. Součást nebyla nalezena.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>%1 nelze nainstalovat. Součást je virtuální.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>%1 nelze nainstalovat. Součást je potomkem virtuální součásti %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Součást %1 je již nainstalována</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Součást %1 nelze nainstalovat. Je nainstalována pouze jako automatická závislost %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Součást %1 nelze nainstalovat. Nelze ji zaškrtnout, musíte vybrat některou z jejích podsoučástí.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Součást %1 nelze nainstalovat. Při jejím načítání nastal problém, proto je označena jako nestabilní a nelze ji vybrat.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Proměnná &apos;TargetDir&apos; není nastavena.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Připravuje se instalace...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Instalace ze síťového umístění není možná</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Vytváří se nástroj pro údržbu</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Instalace dokončena!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Instalace přerušena!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Vytváří se místní repozitář</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Ukončit procesy</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Pro pokračování je třeba ukončit tyto procesy:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Instalace zrušena uživatelem</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Překročen počet opakování</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit datový soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nelze zapsat &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Nelze nastavit oprávnění &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze přejmenovat &quot;%1&quot; na &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Zapisuje se nástroj pro údržbu.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Nelze vytvořit cílový adresář pro instalační program.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Připravuje se konfigurace instalačního programu...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Vytváří se instalační program...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Offline instalační program se nepodařilo vytvořit. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Připravuje se offline vytvoření...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Offline vytvoření úspěšně dokončeno.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Offline vytvoření přerušeno!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Chyba instalačního programu</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Chyba během odebírání:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>Vráceno %1 z %2 operací.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Vrácení dokončeno.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Odebrání úspěšně dokončeno.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Odebrání přerušeno.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>Nainstalováno %1 z %2 součástí.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Všechny součásti nainstalovány.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Připravuje se rozbalení součástí...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>Dokončeno %1 z %2 operací.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Rozbalují se součásti...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Chyba během instalace (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Instaluje se součást %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Tuto operaci nelze spustit ze síťového umístění</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Odebírají se nevybrané součásti...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Aktualizace dokončena!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Aktualizace přerušena!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Stahují se balíčky...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Instalace zrušena uživatelem.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Všechna stahování dokončena.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Operaci &quot;%1&quot; nelze zaznamenat do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Odstraněné soubory nelze uchovat až do konce aktualizace: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Instalace %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Údržba %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Instalace ze síťového umístění není možná.
Zkopírujte prosím instalační program na místní disk</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Zadejte nastavení proxy a nakonfigurujte repozitáře pro doplňkové součásti.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Chcete zrušit odebírání?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Chcete zrušit instalaci?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Chcete ukončit odinstalační program?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Chcete ukončit aplikaci pro údržbu?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Chcete ukončit instalační program?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Dotaz - %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Zobrazit podrobnosti</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Skrýt podrobnosti</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Obrázek &apos;%1&apos; se nepodařilo načíst: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>O&amp;dinstalovat</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Odinstalovává se %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualizovat</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Aktualizují se součásti %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalovat</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instaluje se %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalace</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Odinstalace</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Přihlašovací údaje proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Proxy %1 vyžaduje uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Je vyžadován vstup uživatele, ale výstupní zařízení není spojeno s terminálem.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Privilegovaný pomocník, který spouští program, skončil.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Připraveno k instalaci</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Připraveno k aktualizaci</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Připraveno k odinstalaci</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>O&amp;dinstalovat</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Všechny informace potřebné k odebrání %1 z počítače jsou k dispozici.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Adresář programu %2 bude zcela smazán&lt;/font&gt;, včetně veškerého obsahu!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Ak&amp;tualizovat</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Připraveno k aktualizaci balíčků</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Všechny informace potřebné k aktualizaci instalace jsou k dispozici.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalovat</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Všechny informace potřebné k instalaci %1 do počítače jsou k dispozici.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Registrace typů souborů je podporována pouze ve Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>Spojení s privilegovaným pomocníkem bylo ztraceno, zatímco byl otevřen %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Nepřipojeno.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Odpověď je poškozená.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Po odeslání příkazu nelze přečíst všechna data: %1. Očekáváno bajtů: %2, přijato bajtů: %3. Chyba: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Volání &quot;%1&quot; s prázdným argumentem hledání není podporováno.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Volání &quot;%1&quot; s argumentem režimu &quot;%2&quot; není podporováno. Použijte string nebo regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Prostředek %1 nelze otevřít pro čtení.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Čtení selhalo po %1 bajtech: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Zápis selhal po %1 bajtech: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Dokončování instalace %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Neplatný název kontextu skriptu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Soubor skriptu %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>na řádku číslo: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Výjimka při načítání skriptu součásti &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Chyba ve funkci skriptu %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Chyba ve funkci skriptu %1 („%2“): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Chyba ve funkci skriptu %1 („%2“, řádek %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Objekt instalátoru potřebný v operaci %1 je prázdný.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Samočinný restart: Platí pouze v režimu aktualizace nebo správce balíčků.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Samočinný restart: Neplatné argumenty</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Server vyžaduje ověření</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Pro přístup k tomuto webu musíte zadat uživatelské jméno a heslo.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Uživatelské jméno:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Heslo:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Chybí argumenty &quot;%1&quot; při volání %2 s argumenty &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Volání &quot;%1&quot; s argumentem metody &quot;%2&quot; není podporováno. Použijte set, remove, add_array_value nebo remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Nelze zapsat soubor nastavení &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Žádný z argumentů nesmí být prázdný: zdroj &quot;%1&quot;, cíl &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Soubor nelze přesunout z &quot;%1&quot; do &quot;%2&quot;, protože cílová cesta existuje a nelze ji odstranit.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze přesunout soubor &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Přesouvá se soubor &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Zástupci v nabídce Start</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Vyberte nabídku Start, ve které chcete vytvořit zástupce programu. Můžete také zadat název a vytvořit nový adresář.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Instalační složka</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Zadejte adresář, do kterého bude %1 nainstalován.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rocházet...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Procházet systém souborů a vybrat instalační adresář.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Vyberte instalační složku</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Chybí jádro správce balíčků.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Prázdná adresa URL repozitáře.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Stahování zrušeno.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Při testování repozitáře „%1“ vypršel časový limit.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Updates.xml nelze otevřít pro čtení: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Updates.xml nelze zpracovat: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ověření selhalo.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Neznámá chyba při testování repozitáře &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Odmítnuto použití datového souboru &quot;%1&quot; s právy správce: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>„%1“ je poškozený nebo neúplný: chybí instalační data na jeho konci (%2) Stáhněte nebo sestavte instalátor znovu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>„%1“ je poškozený: data nástroje pro údržbu v něm nelze přečíst: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>„%1“ je poškozený: instalační data na jeho konci nelze přečíst (%2) Stáhněte nebo sestavte instalátor znovu.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Instalační program nelze spustit</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Cílový soubor existuje</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Již běží jiná instance %1. Počkejte, až skončí, zavřete ji nebo restartujte systém.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Zrušeno</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Nelze vyhodnotit isDefault v %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Ladicí klient nemá vestavěný klíč: zadejte soket a klíč jeho serveru jako v --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Prázdná hodnota volby &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Instalační program nelze spustit jako aktualizační program.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Instalační program nelze spustit jako správce balíčků.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Instalační program nelze spustit jako odinstalační program.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Prázdný seznam repozitářů pro volbu &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Prázdný seznam repozitářů pro volbu &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Prázdný seznam repozitářů pro volbu &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Prázdný seznam repozitářů pro volbu &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Soubor %1 neexistuje.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Neplatná hodnota &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Chybí argumenty volby %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Nesprávné argumenty pro %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Neplatná hodnota tlačítka %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Chyba při získávání práv správce</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrovat</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Poslední běh nástroje pro údržbu s právy správce byl přerušen a vrátit zpět, co započal, může jen běh s těmito právy. Chcete-li instalaci opravit, spusťte „%1“ s právy správce.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Poslední běh nástroje pro údržbu byl přerušen a to, co započal, nelze vrátit zpět: systém souborů „%1“ je jen pro čtení. Chcete-li instalaci opravit, spusťte nástroj pro údržbu znovu, až do něj bude možné zapisovat.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Nelze získat oprávnění.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Nelze získat oprávnění potřebné k pokračování instalace.

Spusťte prosím instalační program jako uživatel s odpovídajícími právy,
nebo na vyžádání přijměte zvýšení přístupových práv.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Nelze získat oprávnění potřebné k pokračování instalace.
 Instalaci buď přerušte, nebo použijte náhradní řešení: spusťte

%1

jako uživatel s odpovídajícími právy a poté klepněte na OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Prostředek %1 nelze otevřít: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Soubor nastavení %1 nelze otevřít pro čtení: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Systémové nastavení proxy</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ruční nastavení proxy</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP proxy:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repozitáře</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>V případě potřeby přidejte uživatelské jméno a heslo pro ověření.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Používat pouze dočasné repozitáře</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Otestovat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Zobrazit hesla</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Místní mezipaměť</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Metainformace ze vzdálených repozitářů se ukládají do mezipaměti na disku, aby se zrychlilo načítání. Můžete zvolit jiný adresář pro mezipaměť nebo vymazat obsah současné mezipaměti.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Cesta k mezipaměti:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Mazání mezipaměti...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Vymazat mezipaměť</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Odstraní obsah adresáře mezipaměti</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Zaškrtněte pro použití repozitáře při stahování.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Přidejte uživatelské jméno pro ověření na serveru.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Přidejte heslo pro ověření na serveru.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>URL serveru, který obsahuje platný repozitář.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repozitář</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Výchozí repozitáře</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Dočasné repozitáře</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Uživatelem definované repozitáře</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Skrýt hesla</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Repozitář byl úspěšně otestován.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Při testování tohoto repozitáře došlo k chybě.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Chcete repozitář zakázat?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Chcete repozitář povolit?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Mezipaměť byla úspěšně vymazána!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Soubor &quot;%1&quot; nelze vrátit zpět: %2. Je uchován v &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit koš pro vrácení změn &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Soubor &quot;%1&quot; nelze uchovat v koši pro vrácení změn &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Nevybrané součásti:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Součásti nahrazené &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Odebírají se virtuální součásti bez existujících závislostí:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Odebrána závislost součástí &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Odebrána automatická závislost součástí &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Přejmenování souboru &quot;%1&quot; na &quot;%2&quot; selhalo: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>přesně %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>nejméně %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>nejvýše %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Neplatné argumenty v %1: zadán %n argument, očekáváno %2 argumentů.</numerusform>
            <numerusform>Neplatné argumenty v %1: zadány %n argumenty, očekáváno %2 argumentů.</numerusform>
            <numerusform>Neplatné argumenty v %1: zadáno %n argumentů, očekáváno %2 argumentů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Neplatné argumenty v %1: zadán %n argument, očekáváno %2 argumentů ve tvaru: %3.</numerusform>
            <numerusform>Neplatné argumenty v %1: zadány %n argumenty, očekáváno %2 argumentů ve tvaru: %3.</numerusform>
            <numerusform>Neplatné argumenty v %1: zadáno %n argumentů, očekáváno %2 argumentů ve tvaru: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>prvky vnořené hlouběji než %1 úrovní</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Neexistující soubor nelze zkopírovat: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Nelze smazat soubor &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Záložní soubor nelze obnovit do &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit zálohu souboru &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Nelze obnovit záložní soubor pro &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Kryptografické hashe se neshodují.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Stahování dokončeno.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Stahování zrušeno.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Staženo %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - zbývající čas neznámý.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - zbývá %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n den, </numerusform>
            <numerusform>%n dny, </numerusform>
            <numerusform>%n dní, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hodina, </numerusform>
            <numerusform>%n hodiny, </numerusform>
            <numerusform>%n hodin, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>%1 nelze stáhnout. Nelze vytvořit adresář pro &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>%1 nelze stáhnout. Nelze vytvořit soubor &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>%1 nelze stáhnout. Zápis do souboru &quot;%2&quot; selhal: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>%1 nelze stáhnout. Server odpověděl na obnovený požadavek chybným rozsahem.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>%1 nelze stáhnout. Přesměrování na &quot;%2&quot; odmítnuto.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>%1 nelze stáhnout. Příliš mnoho přesměrování.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Server neodpovídá.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>%1 nelze stáhnout. Obnovení přenosu selhalo: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Žádost o ověření zrušena.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Zabezpečené připojení selhalo</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Při připojování k %1 došlo k chybě.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Může jít o problém s konfigurací serveru, nebo se někdo snaží vydávat za tento server.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Pokud jste se k tomuto serveru dříve úspěšně připojili nebo mu důvěřujete, chyba může být dočasná a můžete to zkusit znovu.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Otisk SHA-256 certifikátu: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Přijmout certifikát a zkusit znovu</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>server odpověděl %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro čtení: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Soubor &quot;%1&quot; nelze otevřít pro zápis: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Soubor &quot;%1&quot; nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Zápis do souboru &quot;%1&quot; selhal: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nelze vytvořit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Neznámá chyba.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit adresář &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nelze odstranit soubor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nelze zkopírovat soubor &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Nelze obnovit záložní soubor pro &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Soubor prostředků &quot;%1&quot; nelze přečíst: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nelze odstranit adresář &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Adresář neexistuje.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Adresář &quot;%1&quot; nelze znovu vytvořit: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 spuštěno</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 nelze zastavit</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Úlohu %1 nelze zastavit</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 nelze pozastavit</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Úlohu %1 nelze pozastavit</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Úlohu %1 nelze obnovit</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 hotovo</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>K informacím o balíčcích této aplikace nelze přistoupit.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Pro tuto aplikaci nejsou nastaveny žádné zdroje balíčků.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>Nalezena %n aktualizace.</numerusform>
            <numerusform>Nalezeny %n aktualizace.</numerusform>
            <numerusform>Nalezeno %n aktualizací.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Stahuje se Updates.xml ze zdrojů aktualizací.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Zdroj balíčků %1 nelze stáhnout z &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Soubory Updates.xml staženy ze zdrojů aktualizací.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Počítají se použitelné aktualizace.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Aktualizace aplikace spočítány.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml má neplatný obsah: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Nelze přečíst &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Neočekávaný kořenový prvek %1, má být &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Chybí prvek ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Chybí prvek ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Prvek PackageUpdate bez Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Prvek PackageUpdate bez Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Prvek PackageUpdate bez ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Následující volby se vzájemně vylučují: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Zadáno %1 příkazů, najednou lze použít pouze jeden.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Příkaz nalezen, ale není uveden jako první poziční argument. Zadáno „%1“.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Neznámá volba: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Zachycena neznámá výjimka.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Ladicí server nemá vestavěný klíč: zadejte jej jako v --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Klíč serveru chybí na standardním vstupu.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Nesprávné argumenty pro volbu --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Grafický instalátor potřebuje displej a žádný není k dispozici (proměnná DISPLAY není nastavena). Spusťte jej v relaci pracovní plochy, nebo jej spusťte bez rozhraní s příkazem jako install, update, remove nebo list: --help vypíše všechny.</translation>
    </message>
</context>
</TS>
