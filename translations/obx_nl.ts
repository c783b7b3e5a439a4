<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Over het installatieprogramma van %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Over het onderhoudsprogramma van %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>De proxy vereist authenticatie.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Kan niet naar %1 gaan om de bewerkingsgegevens te lezen.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Kan niet naar %1 gaan om het blok met bronverzamelingen te lezen.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Onverwachte grootte van de bewerkingsgegevens op %1: %2 van %3 bytes gelezen.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Beschadigde index van bronverzamelingen op %1: de naam %2 is gereserveerd.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Kan metabron %1 niet openen.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Kan niet naar %1 gaan om het aantal ingesloten metagegevens te lezen.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Onverwacht verschil in metabronnen. Gelezen %1, verwacht: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Kan niet naar %1 gaan om het segment met bronverzamelingen te lezen.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Onverwachte grootte %1 voor gegevens die eindigen op %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Kan met het installatieprogramma niet naar updates zoeken.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Kan met het installatieprogramma geen geïnstalleerde pakketten tonen.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Kan met het installatieprogramma geen pakketten bijwerken.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Kan met het onderhoudsprogramma geen standaardinstallatie uitvoeren.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Kan met het installatieprogramma geen pakketten verwijderen.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Een offline installatieprogramma kan alleen met een online installatieprogramma worden gemaakt.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Het argument met componenten ontbreekt.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Ongeldige reguliere expressie &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Er is niets geïnstalleerd: de doelmap &quot;%1&quot; is niet leeg en het gebruik ervan is niet bevestigd.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix ondersteunt zowel de grafische als de modus zonder interface. De installatiebewerkingen kunnen worden gestart met de volgende opdrachten en opties. Let op: de opties met &quot;CLI&quot; zijn alleen beschikbaar in de modus zonder interface.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Opdrachten:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Opmerking: met de optie --%1 kunnen
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>extra filters voor het zoeken worden opgegeven
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Uitgebreide modus. Toont meer informatie. -%1 of --%2 meer dan eens opgeven verhoogt de uitgebreidheid.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Schakelt logboekregistratie in volgens de opgegeven regels. Door komma&apos;s gescheiden logregels hebben de syntaxis: loggingCategory=true/false. Lege regels schakelen alle logcategorieën in. De volgende regels schakelen één categorie in: obx.*=false, obx.category=true. De volgende logcategorieën zijn beschikbaar:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Opdracht die het installatieprogramma uitvoert. Deze functie kan door de leverancier zijn uitgeschakeld.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Extra argumenten voor de opdracht, gescheiden door spaties.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Sleutel-waardepaar dat intern door het framework wordt ingesteld.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - standaard- of geselecteerde pakketten installeren - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - informatie over beschikbare updates tonen in het onderhoudsprogramma
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - alle of geselecteerde pakketten bijwerken - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - pakketten en hun onderliggende componenten verwijderen - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - momenteel geïnstalleerde pakketten tonen - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - beschikbare pakketten zoeken - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - offline installatieprogramma maken van geselecteerde pakketten - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - inhoud van de lokale metagegevenscache wissen
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - alle pakketten verwijderen en de hele programmamap verwijderen</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Voegt een lokale of externe opslagplaats toe aan de lijst met door de gebruiker gedefinieerde opslagplaatsen.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Voegt een lokale of externe opslagplaats toe aan de lijst met tijdelijk beschikbare opslagplaatsen.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Stelt een lokale of externe opslagplaats in als tijdelijke opslagplaats; het is de enige die bij het ophalen wordt gebruikt.
Opmerking: de URI moet met het protocol beginnen, dus file:///, https://, http:// of ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Gebruikt de systeemproxy op Windows en Linux. Deze optie heeft geen effect op macOS. (Standaard)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Geen systeemproxy gebruiken.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Start de toepassing in updatemodus. Dit overschrijft de interne markering die aangeeft welk soort programma momenteel draait.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Start de toepassing in pakketbeheermodus. Dit overschrijft de interne markering die aangeeft welk soort programma momenteel draait.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Start de toepassing in verwijdermodus. Dit overschrijft de interne markering die aangeeft welk soort programma momenteel draait.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Stelt de hoofdmap van de installatie in.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Stelt een eigen bestandsnaam in voor het gemaakte offline installatieprogramma. Zonder deze optie wordt de oorspronkelijke naam gebruikt met het achtervoegsel &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Gebruikt de opgegeven platformplug-in.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Staat toe dat componenten die als verplicht zijn gemarkeerd worden gedeselecteerd.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Deselecteert componenten die als standaard zijn gemarkeerd.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Schakelt de controle van vrije ruimte op het installatiedoel uit.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Toont virtuele componenten in het installatieprogramma en pakketbeheer.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Installeert een VAXO- of 7z-bestand. Het VAXO-bestand (Board Support Package) moet een .7z-bestand zijn dat een geldige opslagplaats bevat.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Maakt een lokale opslagplaats in de installatiemap. Deze optie heeft geen effect bij online installatieprogramma&apos;s.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Door komma&apos;s gescheiden lijst van extra sleutel-waardefilters om pakketten te zoeken met de opdracht search. De sleutels kunnen alle elementen van de pakketinformatie zijn, zoals &quot;DisplayName&quot; en &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Stelt het pad van de lokale metagegevenscache in. De huidige gebruiker moet naar het pad kunnen schrijven.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Accepteert alle berichtvragen zonder invoer van de gebruiker.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Weigert alle berichtvragen zonder invoer van de gebruiker.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Beantwoordt berichtvragen automatisch met de berichtaanduiding en de knopwaarde. Meerdere paren aanduiding=waarde kunnen door komma&apos;s gescheiden worden opgegeven, bijvoorbeeld --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Beantwoordt berichtvragen automatisch met hun standaardwaarden.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Accepteert alle licenties zonder invoer van de gebruiker.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Stelt automatisch de door het installatiescript gevraagde QFileDialog-waarden getExistingDirectory() of getOpenFileName() in. Meerdere paren aanduiding=waarde kunnen door komma&apos;s gescheiden worden opgegeven, bijvoorbeeld --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Bevestigt het starten van installatie, bijwerken of verwijderen van componenten zonder invoer van de gebruiker.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Voert het als argument opgegeven script uit.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Start de toepassing als proces zonder interface dat wacht op uit te voeren opdrachten. De modus kan DEBUG of PRODUCTION zijn. In DEBUG-modus kunnen de optiewaarden worden weggelaten. Opmerking: de server stopt niet vanzelf, u moet het proces handmatig beëindigen.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Start de toepassing om de communicatie tussen client en server te debuggen. Als een waarde ontbreekt, gebruikt de client een standaardwaarde. Opmerking: het serverproces wordt in dat geval niet door de clienttoepassing gestart, u moet het zelf starten.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Geeft een poort op waarmee Tandrel verbinding kan maken. Zonder poort wordt Tandrel niet gekoppeld. Opmerking: om Tandrel-ondersteuning in te schakelen moet u OBX eerst bouwen met de parameter TANDREL_PATH, die naar uw Tandrel-installatiemap wijst: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Geeft het maximale aantal threads op voor gelijktijdige bewerkingen tijdens het uitpakken van componenten. Geef een positief getal op, of 0 (standaard) om de toepassing het ideale aantal te laten bepalen uit het aantal logische processorkernen van het systeem.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>HTTP-authenticatie vereist</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>U moet een gebruikersnaam en wachtwoord opgeven om deze site te openen.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Het pad &quot;%1&quot; is een symbolische koppeling.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Het pad &quot;%1&quot; bestaat, maar is geen map.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Kan map &quot;%1&quot; niet maken.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Kan de cache niet initialiseren met een leeg pad.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Kan map &quot;%1&quot; voor de cache niet maken.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Kan de cache niet initialiseren: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Kan een ongeldig gemaakte cache niet synchroniseren.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Kan een ongeldig gemaakte cache niet wissen.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Kan manifestbestand niet verwijderen: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Fout bij het wissen van de cache: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Kan geen item ophalen uit een ongeldig gemaakte cache.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Kan geen items ophalen uit een ongeldig gemaakte cache.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Kan geen item registreren in een ongeldig gemaakte cache.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Kan geen leeg item registreren.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Kan ongeldig item met controlesom %1 niet registreren</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Kan item met controlesom %1 niet registreren. Er staat al een item met dezelfde controlesom in de cache.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Fout bij het kopiëren van het item naar pad &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Kan geen item verwijderen uit een ongeldig gemaakte cache.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Kan item met controlesom %1 niet verwijderen: dat item bestaat niet.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Fout bij het verwijderen van map &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Fout bij het ongeldig maken van de cache: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Kan manifestbestand niet openen: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Kan de inhoud van het manifestbestand niet schrijven: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Onmogelijke afhankelijkheidsoplossing gedetecteerd. Verplichte component &quot;%1&quot; zou worden verwijderd omdat zijn afhankelijkheid &quot;%2&quot; is gemarkeerd voor verwijdering met reden: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Geselecteerde componenten zonder afhankelijkheden:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Componenten toegevoegd als afhankelijkheid voor &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Componenten toegevoegd als automatische afhankelijkheden:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Componenten met opgeloste afhankelijkheden:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Kan ontbrekende afhankelijkheid &quot;%1&quot; voor &quot;%2&quot; niet vinden.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Recursie gedetecteerd, component &quot;%1&quot; is al toegevoegd met reden: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Circulaire afhankelijkheid tussen componenten: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Kan %1 niet openen.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Verwerkingsfout in %1 op %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Onverwacht hoofdelement %1, moet &apos;Packages&apos; zijn.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 bevat ongeldige inhoud: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Geen bestandsnaam opgegeven.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Kan vergrendelingsbestand &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Kan PID niet naar vergrendelingsbestand &quot;%1&quot; schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Kan de vergrendeling voor bestand &quot;%1&quot; niet verkrijgen: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Kan de vergrendeling voor bestand &quot;%1&quot; niet vrijgeven: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand niet van &quot;%1&quot; naar &quot;%2&quot; kopiëren: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand niet van &quot;%1&quot; naar &quot;%2&quot; verplaatsen: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; kopiëren.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Kan map &quot;%1&quot; niet maken.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; kopiëren: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Kan de configuratie van het installatieprogramma niet naar %1 schrijven: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Geen markering gevonden, gestopt na %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lezen mislukt na %1 bytes: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Schrijven mislukt na %1 bytes: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Kopiëren mislukt: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Kan tijdelijk bestand niet openen: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Kan tijdelijk bestand voor sjabloon %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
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
        <translation>Kan de opgeslagen bewerkingen uit &quot;%1&quot; niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Componenten kunnen in updatemodus geen onderliggende items hebben.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Kan het gevraagde UI-bestand &quot;%1&quot; niet openen: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Dit kan worden opgelost door de toepassing opnieuw te starten nadat de cache is gewist uit:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Kan het gevraagde UI-bestand &quot;%1&quot; niet laden: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Kan het gevraagde licentiebestand &quot;%1&quot; niet openen: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>De naam van het licentiebestand is geen eenvoudige bestandsnaam</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Update-informatie: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Er is een fout opgetreden bij het laden van de geselecteerde component. Deze component kan niet worden geïnstalleerd.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Fout: bewerking %1 bestaat niet.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Component is gemarkeerd voor installatie.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Component is gemarkeerd voor verwijdering.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Component is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Component is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Componentnaam</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Geïnstalleerde versie</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nieuwe versie</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Releasedatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Componenten selecteren</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Verplichte componenten moeten eerst worden bijgewerkt voordat u andere componenten kunt selecteren om bij te werken.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Selecteer de componenten die u wilt installeren. Deselecteer geïnstalleerde componenten om ze te verwijderen. Reeds geïnstalleerde componenten worden niet bijgewerkt.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Selecteer de componenten die u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Selecteer de componenten die u wilt installeren.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Selecteer de componenten die u wilt bijwerken.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>&amp;VAXO-bestanden zoeken</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Selecteer een Vaxo-pakketbestand om extra inhoud te installeren die niet rechtstreeks beschikbaar is in de online opslagplaatsen.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Standaardcomponenten selecteren in de boomweergave.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Alle componenten in de boomweergave terugzetten naar hun oorspronkelijke selectiestatus.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Alle componenten in de boomweergave selecteren.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Alle componenten in de boomweergave deselecteren.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Dit component neemt ongeveer %1 in beslag op uw harde schijf.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>De ingeschakelde categorieën van opslagplaatsen filteren</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO- of 7z-bestanden (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;naam van de op te slaan installatiesleutel&gt; &lt;uitvoerbaar bestand&gt; [argument1] [argument2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Het benodigde installatieobject in bewerking %1 is leeg.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Kan de uitvoer van &quot;%1&quot; niet opslaan in een lege installatiesleutel.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Kan opdracht niet uitvoeren: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>geen uitvoer</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>geen resultaat binnen %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;bron&gt; &lt;doel&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Ongeldig argument in %1: het derde argument moet, indien opgegeven, forceOverwrite zijn.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Ongeldig argument in %1: map &quot;%2&quot; is ongeldig.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Kan map &quot;%1&quot; niet maken.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Kan &quot;%1&quot; niet overschrijven.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; kopiëren: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Kan reservekopie niet terugzetten naar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Kan geen reservekopie maken van bestand &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet overschrijven.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Kan het bureaubladitem niet naar &quot;%1&quot; schrijven.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Kan koppeling van &quot;%1&quot; naar &quot;%2&quot; niet maken.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Kan koppeling van &quot;%1&quot; naar &quot;%2&quot; niet verwijderen.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Het installatieprogramma op &quot;%1&quot; moet een offline installatieprogramma zijn.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Kan doelmap niet maken: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Onbekende uitzondering opgevangen: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Kan pad &quot;%1&quot; niet maken.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Kan map &quot;%1&quot; niet verwijderen.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Niet-ondersteund archief &quot;%1&quot;: geen handler geregistreerd voor achtervoegsel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Kan archief &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; verplaatsen: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Bestand &quot;%1&quot; wordt verwijderd.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Kan de rechten van bestand &quot;%1&quot; niet instellen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;doel&gt; &lt;locatie van koppeling&gt; [argumenten van doel] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Kan geen reservekopie maken van bestand &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet overschrijven: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Downloaden van de hashhandtekening mislukt.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Kan geen component vinden voor %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Schema %1 wordt niet ondersteund (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Archief &quot;%1&quot; voor component %2 wordt gedownload.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Downloadfout</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Kan archief %1 niet downloaden: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Aantal pogingen (%1) overschreden</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Kan archieven niet ophalen: %1
Fout bij het laden van %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archief: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Totaal: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 gedownload.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - resterende tijd onbekend.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - nog %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dag, </numerusform>
            <numerusform>%n dagen, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n uur, </numerusform>
            <numerusform>%n uur, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Hashcontrole tijdens het downloaden mislukt: het archief %1 komt niet overeen met zijn controlesom (verwacht %2, ontvangen %3). Het bestand op de server is beschadigd of hoort niet bij deze repository.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Ongeldige bron-URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Bestand &quot;%1&quot; is niet geopend om te schrijven: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Doelbestand &quot;%1&quot; bestaat al, maar is geen bestand.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Schrijven naar bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Omleidingslus gedetecteerd voor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Omleiding van &quot;%1&quot; naar &quot;%2&quot; geweigerd.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Te veel omleidingen bij het downloaden van &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Onbekende netwerkfout bij het downloaden van &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Netwerkfout bij het downloaden van &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Netwerkoverdrachten geannuleerd.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Netwerkoverdrachten ondersteunen geen pauzeren en hervatten.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>de server antwoordde %1 %2 voor &quot;%3&quot;</translation>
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
        <translation>Kan &quot;%1&quot; niet starten: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Geen programma opgegeven.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Kan niet losgekoppeld starten: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Programma vastgelopen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Uitvoering mislukt (onverwachte afsluitcode: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Niet-ondersteund archief &quot;%1&quot;: geen handler geregistreerd voor achtervoegsel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Kan archief &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Fout bij het lezen van de inhoud van archief &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Kan &quot;%1&quot; niet uitpakken: het zou buiten &quot;%2&quot; worden geschreven.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>&quot;%1&quot; wordt uitgepakt</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan de lijst van uit &quot;%1&quot; uitgepakte bestanden niet naar &quot;%2&quot; schrijven: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Uit &quot;%1&quot; uitgepakte bestanden worden verwijderd</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Kan de kern van pakketbeheer niet verkrijgen.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Dit proces moet worden gestopt voordat u verdergaat: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Deze processen moeten worden gestopt voordat u verdergaat: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 ontvangen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - resterende tijd onbekend.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - nog %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dag, </numerusform>
            <numerusform>%n dagen, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n uur, </numerusform>
            <numerusform>%n uur, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Installatie van %1 wordt voltooid</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Klik op %1 om de wizard van %2 te sluiten.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>De installatie van %1 is mislukt.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>%1 nu starten.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw starten</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Het programma %1 kon niet worden gestart.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>De instellingen zijn niet beschrijfbaar.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Kan de instellingen niet schrijven.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;bronpad&gt; [leveranciersvoorvoegsel]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Ongeldig argument: de bronmap mag niet leeg zijn.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet kopiëren: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Kan het maken van een reservekopie van bestand &quot;%1&quot; niet voorbereiden: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Kan geen reservekopie maken van bestand &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Welkom bij de installatie van %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>Componenten &amp;toevoegen of verwijderen</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>Componenten &amp;bijwerken</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>Alle componenten &amp;verwijderen</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Informatie ophalen van externe installatiebronnen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Geen updates beschikbaar.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Alleen lokaal pakketbeheer beschikbaar.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Er is een belangrijke update beschikbaar. Selecteer eerst &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Voor deze actie is minstens één geldige en ingeschakelde opslagplaats nodig.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Kan de koptekst van het item niet lezen: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Kan archief &quot;%1&quot; niet sluiten: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Kan de koptekst van het item voor &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Kan gegevens van &quot;%1&quot; niet naar het archief schrijven: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>een map op het pad van het item is een symbolische koppeling, die buiten het doel zou kunnen leiden</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>de archiefbibliotheek gaf geen reden (status %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Bestand &quot;%1&quot; is gewijzigd terwijl het aan het archief werd toegevoegd.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Het maken van archief &quot;%1&quot; is geannuleerd.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>het archief eindigt voortijdig.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>het archief eindigt voortijdig (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Kan archief &quot;%1&quot; niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Lees de volgende licentieovereenkomst. U moet de voorwaarden van deze overeenkomst accepteren voordat u doorgaat met de installatie.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Ik accepteer de licentie.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Lees de volgende licentieovereenkomsten. U moet de voorwaarden van deze overeenkomsten accepteren voordat u doorgaat met de installatie.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Ik accepteer de licenties.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Geen licentiebestanden gevonden om te kopiëren.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Het benodigde installatieobject in bewerking %1 is leeg.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Kan licentiebestand &quot;%1&quot; niet schrijven.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Kan licentiebestand &quot;%1&quot; niet schrijven: het bevat een andere licentietekst.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Ongeldig argument in %1: een leeg zoekargument wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Downloaden van metagegevens geannuleerd.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Acties van opslagplaatsen hebben het downloaden van metagegevens meer dan %1 keer opnieuw gestart. Gestopt.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>De kern van pakketbeheer ontbreekt.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Nieuwste update-informatie ophalen...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Onbekende uitzondering tijdens het downloaden.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Ophalen van opslagplaatsen mislukt.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Kan Updates.xml niet ophalen uit opslagplaats %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Kan Updates.xml van opslagplaats %1 niet openen: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Kan geen geldige versie van Updates.xml ophalen uit opslagplaats %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Meta-informatie ophalen uit externe opslagplaats... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Meta-informatie ophalen uit externe opslagplaats... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Afwijkende controlesom gedetecteerd voor &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Meta-informatie uitpakken...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Onbekende uitzondering tijdens het uitpakken.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Lokale cache bijwerken met %n nieuw item...</numerusform>
            <numerusform>Lokale cache bijwerken met %n nieuwe items...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Onbekende uitzondering bij het bijwerken van de cache.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Kan gecomprimeerde opslagplaatsen niet uitpakken: er kon geen tijdelijke map worden gemaakt.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Gecomprimeerde opslagplaatsen uitpakken. Dit kan even duren...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Kan gecomprimeerde opslagplaatsen niet ophalen: er kon geen tijdelijke map worden gemaakt.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Proxy-aanmeldgegevens ontbreken.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Authenticatie mislukt.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>De proxy %1:%2 vereist authenticatie.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 vereist geldige aanmeldgegevens voor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Fout bij het uitpakken van archief &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Item &quot;%1&quot; ligt buiten zijn map.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Kan uitgepakt bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Niet-ondersteund archief &quot;%1&quot;: geen handler geregistreerd voor achtervoegsel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>De cachemap wissen en de toepassing opnieuw starten kan dit oplossen.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Kan Updates.xml niet ophalen uit opslagplaats %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Item &quot;%1&quot; heeft een stuurteken in de naam.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Dit programma kan geen installatieprogramma&apos;s schrijven.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Kan toegangsrechten niet verhogen bij uitvoering vanaf de opdrachtregel. Start de toepassing opnieuw als beheerder.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Fout bij het verhogen van toegangsrechten.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Het installatiepad mag niet leeg zijn, geef een geldige map op.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Het installatiepad mag niet relatief zijn, geef een absoluut pad op.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Het pad of de installatiemap bevat niet-ASCII-tekens. Dit wordt momenteel niet ondersteund! Kies een ander pad of een andere installatiemap.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Omdat de installatiemap volledig wordt verwijderd, is installeren in %1 niet toegestaan.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Het installatiepad mag geen &quot;%1&quot; bevatten, geef een geldige map op.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>De gekozen map bestaat al en bevat een installatie. Kies een ander doel voor de installatie.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>U hebt een bestaande, niet-lege map gekozen voor de installatie.
Deze wordt volledig gewist bij het verwijderen van deze toepassing.
Installeren in deze map wordt afgeraden, omdat de installatie kan mislukken.
Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>U hebt een bestaand bestand of een symbolische koppeling gekozen, kies een ander doel voor de installatie.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ongeldig</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Fout bij het schrijven van het onderhoudsprogramma</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>De toepassing draait niet in pakketbeheermodus.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Geen geïnstalleerde pakketten gevonden.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>De toepassing draait in verwijdermodus.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Er is een belangrijke update beschikbaar, voer eerst de updater uit.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Kan pakketten niet lezen uit %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Kan meta-informatie niet ophalen: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Kan geen informatie over updatebronnen vinden.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Kan externe structuur %1 niet ophalen.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Afhankelijkheidskringloop gedetecteerd tussen componenten &quot;%1&quot; en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Invoer van de gebruiker is vereist, maar het uitvoerapparaat is niet aan een terminal gekoppeld.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Installatieprogramma annuleren</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Authenticatiefout</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Sommige componenten konden niet volledig worden verwijderd omdat geen beheerdersrechten konden worden verkregen: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Sommige componenten konden door een onbekende fout niet volledig worden verwijderd.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Onopgeloste afhankelijkheden</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Componentscripts laden...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Opmaakfout</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Toegangsfout</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Kan de configuratie van het installatieprogramma niet naar %1 schrijven: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Geen van de genoemde componenten kan worden verwijderd.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Onvoldoende schijfruimte voor tijdelijke bestanden en de installatie. Er is %1 beschikbaar, terwijl minimaal %2 nodig is.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Onvoldoende schijfruimte voor alle geselecteerde componenten! Er is %1 beschikbaar, terwijl minimaal %2 nodig is.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Onvoldoende schijfruimte voor tijdelijke bestanden! Er is %1 beschikbaar, terwijl minimaal %2 nodig is. U kunt een andere locatie voor de tijdelijke bestanden kiezen door het pad van de lokale cache te wijzigen in de instellingen van het installatieprogramma.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Het gekozen volume lijkt voldoende ruimte te hebben voor de installatie, maar daarna blijft minder dan 1% van de ruimte van het volume beschikbaar.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Het gekozen volume lijkt voldoende ruimte te hebben voor de installatie, maar daarna blijft minder dan 100 MB beschikbaar.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>De installatie gebruikt %1 schijfruimte.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>omdat geen enkele opslagplaats kon worden gelezen: er is er geen geconfigureerd of geen opgehaald (zie de waarschuwingen hierboven)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>omdat de opslagplaatsen &quot;%1&quot; leveren, niet &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>omdat de opslagplaatsen geen enkele component vermelden</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Kan niet alle afhankelijkheden oplossen.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Kan de te verwijderen componenten niet bepalen.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Componenten die worden verwijderd:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Kan niet schrijven naar map &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Een deel van het installatiepad is een bestand: &quot;%1&quot;. Geef een geldige map op.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Kan map &quot;%1&quot; niet aanmaken: &quot;%2&quot; is een bestand.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Ongeldige archiefnaam &quot;%1&quot; van component %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Kan archief &quot;%1&quot; van component %2 niet openen.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Kan tijdelijke map niet maken: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Kan offline installatieprogramma &quot;%1&quot; niet maken: de naam is geen bestandsnaam.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Offline basisprogramma wordt geschreven.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Positioneren in bestand %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Kan offline programma niet naar &quot;%1&quot; schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Kan vervangend programma niet van &quot;%2&quot; naar tijdelijke locatie &quot;%1&quot; kopiëren.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Kan tijdelijke map &quot;%1&quot; niet verwijderen.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Kan %1 niet installeren. Component niet gevonden.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Kan %1 niet installeren. Component is virtueel.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Kan %1 niet installeren. Component stamt af van virtuele component %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Component %1 is al geïnstalleerd</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Kan component %1 niet installeren. Component is alleen geïnstalleerd als automatische afhankelijkheid van %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Kan component %1 niet installeren. Component is niet aan te vinken, u moet een van de subcomponenten kiezen.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Kan component %1 niet installeren. Er was een probleem bij het laden van deze component, dus is hij als instabiel gemarkeerd en kan niet worden gekozen.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Variabele &apos;TargetDir&apos; niet ingesteld.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Installatie voorbereiden...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Installeren vanaf een netwerklocatie is niet mogelijk</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Onderhoudsprogramma maken</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Installatie voltooid!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Installatie afgebroken!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Lokale opslagplaats maken</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Processen stoppen</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Deze processen moeten worden gestopt om door te gaan:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Installatie geannuleerd door de gebruiker</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Aantal pogingen overschreden</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Kan gegevensbestand &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Kan &quot;%1&quot; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Kan de rechten van &quot;%1&quot; niet instellen.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan &quot;%1&quot; niet hernoemen naar &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Onderhoudsprogramma schrijven.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Kan doelmap voor het installatieprogramma niet maken.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Configuratie van het installatieprogramma voorbereiden...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Installatieprogramma maken...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Kan offline installatieprogramma niet maken. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Offline aanmaak voorbereiden...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Offline aanmaak voltooid.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Offline aanmaak afgebroken!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Fout in installatieprogramma</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Fout tijdens het verwijderen:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 van %2 bewerkingen teruggedraaid.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Terugdraaien voltooid.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Verwijderen voltooid.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Verwijderen afgebroken.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 van %2 componenten geïnstalleerd.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Alle componenten geïnstalleerd.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Uitpakken van componenten voorbereiden...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 van %2 bewerkingen voltooid.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Componenten uitpakken...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Fout tijdens de installatie (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Component %1 installeren</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Die bewerking kan niet vanaf een netwerklocatie worden uitgevoerd</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Gedeselecteerde componenten verwijderen...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Bijwerken voltooid!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Bijwerken afgebroken!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Pakketten downloaden...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Installatie geannuleerd door de gebruiker.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Alle downloads voltooid.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Kan de bewerking &quot;%1&quot; niet vastleggen in &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>De verwijderde bestanden kunnen niet tot het einde van de update worden bewaard: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Installatie van %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Onderhoud van %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Installeren vanaf een netwerklocatie is niet mogelijk.
Kopieer het installatieprogramma naar een lokaal station</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>In&amp;stellingen</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Proxy-instellingen opgeven en opslagplaatsen voor extra componenten configureren.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Wilt u het verwijderen annuleren?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Wilt u de installatie annuleren?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Wilt u het verwijderprogramma afsluiten?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Wilt u het onderhoudsprogramma afsluiten?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Wilt u het installatieprogramma afsluiten?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Vraag van %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Details tonen</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Details verbergen</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Kan afbeelding &apos;%1&apos; niet laden: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Bijwerken</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Componenten van %1 bijwerken</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installeren</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 installeren</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Proxy-aanmeldgegevens</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>De proxy %1 vereist een gebruikersnaam en wachtwoord.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Invoer van de gebruiker is vereist, maar het uitvoerapparaat is niet aan een terminal gekoppeld.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>De bevoorrechte hulp die het programma uitvoert, is verdwenen.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Klaar om te installeren</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Klaar om bij te werken</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Klaar om te verwijderen</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Verwij&amp;deren</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Alle benodigde informatie is beschikbaar om %1 van uw computer te verwijderen.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;De programmamap %2 wordt volledig verwijderd&lt;/font&gt;, inclusief alle inhoud!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Bij&amp;werken</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Klaar om pakketten bij te werken</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Alle benodigde informatie is beschikbaar om uw installatie bij te werken.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installeren</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Alle benodigde informatie is beschikbaar om %1 op uw computer te installeren.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Bestandstypen registreren wordt alleen op Windows ondersteund.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>De verbinding met de bevoorrechte hulp is verbroken terwijl %1 geopend was.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Niet verbonden.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Het antwoord is onjuist opgemaakt.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Kan niet alle gegevens lezen na het verzenden van opdracht: %1. Verwachte bytes: %2, ontvangen bytes: %3. Fout: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>&quot;%1&quot; aanroepen met een leeg zoekargument wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>&quot;%1&quot; aanroepen met modusargument &quot;%2&quot; wordt niet ondersteund. Gebruik string of regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Kan bron %1 niet openen om te lezen.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lezen mislukt na %1 bytes: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Schrijven mislukt na %1 bytes: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Installatie van %1 wordt voltooid</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Ongeldige scriptcontextnaam &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Kan scriptbestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>op regelnummer: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Uitzondering bij het laden van componentscript &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Fout in de scriptfunctie %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Fout in de scriptfunctie %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Fout in de scriptfunctie %1 (&quot;%2&quot;, regel %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Het benodigde installatieobject in bewerking %1 is leeg.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Zelfherstart: alleen geldig in update- of pakketbeheermodus.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Zelfherstart: ongeldige argumenten</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Server vereist authenticatie</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>U moet een gebruikersnaam en wachtwoord opgeven om deze site te openen.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Ontbrekend(e) argument(en) &quot;%1&quot; bij aanroep van %2 met argumenten &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>&quot;%1&quot; aanroepen met methodeargument &quot;%2&quot; wordt niet ondersteund. Gebruik set, remove, add_array_value of remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Kan instellingenbestand &quot;%1&quot; niet schrijven.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Geen van de argumenten mag leeg zijn: bron &quot;%1&quot;, doel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Kan bestand niet van &quot;%1&quot; naar &quot;%2&quot; verplaatsen, omdat het doelpad bestaat en niet kan worden verwijderd.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; verplaatsen: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Bestand &quot;%1&quot; verplaatsen naar &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Snelkoppelingen in het menu Start</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Selecteer het menu Start waarin u de snelkoppelingen van het programma wilt maken. U kunt ook een naam invoeren om een nieuwe map te maken.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Installatiemap</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Geef de map op waarin %1 wordt geïnstalleerd.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Blader door het bestandssysteem om de installatiemap te kiezen.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Installatiemap kiezen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>De kern van pakketbeheer ontbreekt.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Lege repository-URL.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download geannuleerd.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Time-out bij het testen van repository &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Kan Updates.xml niet openen om te lezen: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Kan Updates.xml niet verwerken: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Authenticatie mislukt.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Onbekende fout bij het testen van opslagplaats &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Weigering om gegevensbestand &quot;%1&quot; met beheerdersrechten te gebruiken: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; is beschadigd of onvolledig: de installatiegegevens aan het einde ontbreken (%2) Download of bouw het installatieprogramma opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; is beschadigd: de gegevens van het onderhoudsprogramma erin kunnen niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; is beschadigd: de installatiegegevens aan het einde kunnen niet worden gelezen (%2) Download of bouw het installatieprogramma opnieuw.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Kan het installatieprogramma niet starten</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Doelbestand bestaat al</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Er draait al een andere instantie van %1. Wacht tot die klaar is, sluit hem of start uw systeem opnieuw.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Kan isDefault in %1 niet bepalen</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Een debugclient heeft geen ingebouwde sleutel: geef de socket en de sleutel van zijn server op zoals in --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Lege waarde voor optie &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Kan het installatieprogramma niet als updater starten.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Kan het installatieprogramma niet als pakketbeheer starten.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Kan het installatieprogramma niet als verwijderprogramma starten.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Lege lijst met opslagplaatsen voor optie &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Lege lijst met opslagplaatsen voor optie &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Lege lijst met opslagplaatsen voor optie &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Lege lijst met opslagplaatsen voor optie &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Het bestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Ongeldige waarde voor &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Argumenten ontbreken voor optie %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Onjuiste argumenten voor %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Ongeldige knopwaarde %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Fout bij het verkrijgen van beheerdersrechten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>De laatste uitvoering van het onderhoudsprogramma met beheerdersrechten is onderbroken, en alleen een uitvoering met die rechten kan terugdraaien wat die begon. Start &quot;%1&quot; met beheerdersrechten om de installatie te herstellen.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>De laatste uitvoering van het onderhoudsprogramma is onderbroken, en wat die begon kan niet worden teruggedraaid: het bestandssysteem van &quot;%1&quot; is alleen-lezen. Start het onderhoudsprogramma opnieuw zodra het beschrijfbaar is om de installatie te herstellen.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Kan geen autorisatie verkrijgen.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Kan de autorisatie die nodig is om de installatie voort te zetten niet verkrijgen.

Start het installatieprogramma als gebruiker met de juiste rechten,
of accepteer het verhogen van toegangsrechten als daarom wordt gevraagd.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Kan de autorisatie die nodig is om de installatie voort te zetten niet verkrijgen.
 Breek de installatie af of gebruik de alternatieve oplossing door

%1

uit te voeren als gebruiker met de juiste rechten en daarna op OK te klikken.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Kan bron %1 niet openen: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Kan instellingenbestand %1 niet openen om te lezen: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Proxy-instellingen van het systeem</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Handmatige proxyconfiguratie</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP-proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP-proxy:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repository&apos;s</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Voeg indien nodig een gebruikersnaam en wachtwoord voor authenticatie toe.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Alleen tijdelijke repository&apos;s gebruiken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Wachtwoorden tonen</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Lokale cache</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>De meta-informatie van externe repository&apos;s wordt op schijf gecachet om het laden te versnellen. U kunt een andere map voor de cache kiezen of de inhoud van de huidige cache wissen.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Pad voor cache:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Cache wordt gewist...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Cache wissen</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Verwijdert de inhoud van de cachemap</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Vink aan om de repository bij het ophalen te gebruiken.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Voeg de gebruikersnaam toe om bij de server te authenticeren.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Voeg het wachtwoord toe om bij de server te authenticeren.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>De URL van de server met een geldige repository.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Gebruiken</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Standaardrepository&apos;s</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Tijdelijke repository&apos;s</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Door de gebruiker gedefinieerde repository&apos;s</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Wachtwoorden verbergen</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>De repository is met succes getest.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Er is een fout opgetreden bij het testen van deze repository.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Wilt u de repository uitschakelen?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Wilt u de repository inschakelen?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>De cache is gewist!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Kan &quot;%1&quot; niet terugzetten: %2. Het wordt bewaard in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Kan de prullenbak voor ongedaan maken &quot;%1&quot; niet aanmaken: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Kan &quot;%1&quot; niet bewaren in de prullenbak voor ongedaan maken &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Gedeselecteerde componenten:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Componenten vervangen door &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Virtuele componenten zonder bestaande afhankelijkheden verwijderen:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Afhankelijkheid van componenten &quot;%1&quot; verwijderd:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Automatische afhankelijkheid van componenten &quot;%1&quot; verwijderd:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Hernoemen van bestand &quot;%1&quot; naar &quot;%2&quot; mislukt: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>precies %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>minstens %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>niet meer dan %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Ongeldige argumenten in %1: %n argument opgegeven, %2 argumenten verwacht.</numerusform>
            <numerusform>Ongeldige argumenten in %1: %n argumenten opgegeven, %2 argumenten verwacht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Ongeldige argumenten in %1: %n argument opgegeven, %2 argumenten verwacht in de vorm: %3.</numerusform>
            <numerusform>Ongeldige argumenten in %1: %n argumenten opgegeven, %2 argumenten verwacht in de vorm: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementen dieper genest dan %1 niveaus</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Kan een niet-bestaand bestand niet kopiëren: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Kan reservekopie niet terugzetten naar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Kan geen reservekopie maken van bestand &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Kan reservekopie voor &quot;%1&quot; niet terugzetten: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Cryptografische hashes komen niet overeen.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Downloaden voltooid.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download geannuleerd.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 gedownload.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - resterende tijd onbekend.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - nog %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dag, </numerusform>
            <numerusform>%n dagen, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n uur, </numerusform>
            <numerusform>%n uur, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>Kan %1 niet downloaden. Kan map voor &quot;%2&quot; niet maken</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Kan %1 niet downloaden. Kan bestand &quot;%2&quot; niet maken: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Kan %1 niet downloaden. Schrijven naar bestand &quot;%2&quot; mislukt: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Kan %1 niet downloaden. De server beantwoordde het hervatte verzoek met een verkeerd bereik.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Kan %1 niet downloaden. Omleiding naar &quot;%2&quot; geweigerd.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Kan %1 niet downloaden. Te veel omleidingen.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>De server antwoordt niet.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Kan %1 niet downloaden. Hervatten van de overdracht mislukt: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Authenticatieverzoek geannuleerd.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Beveiligde verbinding mislukt</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Er is een fout opgetreden bij het verbinden met: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Dit kan een probleem met de configuratie van de server zijn, of iemand probeert zich voor te doen als de server.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Als u eerder met succes verbinding hebt gemaakt met deze server of de server vertrouwt, is de fout mogelijk tijdelijk en kunt u het opnieuw proberen.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>SHA-256-vingerafdruk van het certificaat: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Certificaat accepteren en opnieuw proberen</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>de server antwoordde %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Schrijven naar bestand &quot;%1&quot; mislukt: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet maken: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Kan bestand &quot;%1&quot; niet verwijderen.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Kan bestand &quot;%1&quot; niet naar &quot;%2&quot; kopiëren: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Kan reservekopie voor &quot;%1&quot; niet terugzetten: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Kan bronbestand &quot;%1&quot; niet lezen: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet verwijderen: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Kan map &quot;%1&quot; niet opnieuw maken: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 gestart</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 kan niet worden gestopt</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Kan taak %1 niet stoppen</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 kan niet worden gepauzeerd</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Kan taak %1 niet pauzeren</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Kan taak %1 niet hervatten</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 gereed</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Kan de pakketinformatie van deze toepassing niet openen.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Geen pakketbronnen ingesteld voor deze toepassing.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n update gevonden.</numerusform>
            <numerusform>%n updates gevonden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Updates.xml downloaden van updatebronnen.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Kan pakketbron %1 niet downloaden van &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Updates.xml-bestand(en) gedownload van updatebronnen.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Toepasselijke updates berekenen.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Updates van de toepassing berekend.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml bevat ongeldige inhoud: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Kan &quot;%1&quot; niet lezen</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Onverwacht hoofdelement %1, moet &quot;Updates&quot; zijn.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Element ApplicationName ontbreekt.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Element ApplicationVersion ontbreekt.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>PackageUpdate-element zonder Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>PackageUpdate-element zonder Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>PackageUpdate-element zonder ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>De volgende opties sluiten elkaar uit: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 opdrachten opgegeven, er kan er maar één tegelijk worden gebruikt.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Opdracht gevonden, maar deze is niet als eerste positionele argument opgegeven. &quot;%1&quot; opgegeven.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Onbekende optie: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Onbekende uitzondering opgevangen.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Een debugserver heeft geen ingebouwde sleutel: geef er een op zoals in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>De sleutel van de server ontbreekt op de standaardinvoer.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Onjuiste argumenten voor optie --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Het grafische installatieprogramma heeft een beeldscherm nodig en er is er geen (DISPLAY is niet ingesteld). Start het in een bureaubladsessie, of voer het zonder interface uit met een opdracht zoals install, update, remove of list: --help somt ze allemaal op.</translation>
    </message>
</context>
</TS>
