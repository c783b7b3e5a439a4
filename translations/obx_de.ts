<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Über das Installationsprogramm von %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Über das Wartungsprogramm von %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Der Proxy verlangt eine Authentifizierung.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Kann nicht zu %1 springen, um die Vorgangsdaten zu lesen.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Kann nicht zu %1 springen, um den Block der Ressourcensammlungen zu lesen.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Unerwartete Größe der Vorgangsdaten bei %1: %2 von %3 Bytes gelesen.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Beschädigter Index der Ressourcensammlungen bei %1: Der Name %2 ist reserviert.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Die Metaressource %1 kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Kann nicht zu %1 springen, um die Anzahl der eingebetteten Metadaten zu lesen.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Unerwartete Abweichung der Metaressourcen. Gelesen %1, erwartet: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Kann nicht zu %1 springen, um das Segment der Ressourcensammlungen zu lesen.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Unerwartete Nutzdatengröße %1 für Nutzdaten, die bei %2 enden.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Mit dem Installationsprogramm kann nicht nach Aktualisierungen gesucht werden.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Mit dem Installationsprogramm können keine installierten Pakete aufgelistet werden.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Mit dem Installationsprogramm können keine Pakete aktualisiert werden.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Mit dem Wartungswerkzeug kann keine Standardinstallation ausgeführt werden.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Mit dem Installationsprogramm können keine Pakete deinstalliert werden.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Ein Offline-Installationsprogramm kann nur mit einem Online-Installationsprogramm erstellt werden.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Das Argument mit den Komponenten fehlt.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Ungültiger regulärer Ausdruck &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Es wurde nichts installiert: Das Zielverzeichnis „%1“ ist nicht leer, und seine Verwendung wurde nicht bestätigt.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix unterstützt sowohl den grafischen als auch den Modus ohne Oberfläche. Die Installationsvorgänge können mit den folgenden Befehlen und Optionen aufgerufen werden. Beachten Sie, dass die mit &quot;CLI&quot; gekennzeichneten Optionen nur im Modus ohne Oberfläche verfügbar sind.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Befehle:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Hinweis: Mit der Option --%1 können
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>zusätzliche Filter für die Suche angegeben werden
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Ausführlicher Modus. Gibt mehr Informationen aus. Mehrfaches Angeben von -%1 oder --%2 erhöht die Ausführlichkeit.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Aktiviert die Protokollierung gemäß den übergebenen Regeln. Durch Kommas getrennte Protokollierungsregeln haben folgende Syntax: loggingCategory=true/false. Leere Regeln aktivieren alle Protokollierungskategorien. Die folgenden Regeln aktivieren eine einzelne Kategorie: obx.*=false, obx.category=true. Folgende Protokollierungskategorien sind verfügbar:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Vom Installationsprogramm auszuführender Befehl. Beachten Sie, dass diese Funktion vom Hersteller deaktiviert sein kann.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Zusätzliche Argumente für den Befehl, jeweils durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Schlüssel-Wert-Paar, das intern vom Framework gesetzt wird.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - Standardpakete oder ausgewählte Pakete installieren - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - Informationen zu verfügbaren Aktualisierungen im Wartungswerkzeug anzeigen
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - alle oder ausgewählte Pakete aktualisieren - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - Pakete und ihre untergeordneten Komponenten deinstallieren - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - derzeit installierte Pakete auflisten - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - verfügbare Pakete durchsuchen - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - Offline-Installationsprogramm aus ausgewählten Paketen erstellen - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - Inhalt des lokalen Metadaten-Caches leeren
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - alle Pakete deinstallieren und das gesamte Programmverzeichnis entfernen</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Fügt ein lokales oder entferntes Repository zur Liste der benutzerdefinierten Repositorys hinzu.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Fügt ein lokales oder entferntes Repository zur Liste der temporär verfügbaren Repositorys hinzu.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Legt ein lokales oder entferntes Repository als temporäres Repository fest; es ist das einzige, das beim Abrufen verwendet wird.
Hinweis: Der URI muss mit dem Protokoll beginnen, also file:///, https://, http:// oder ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Verwendet den Systemproxy unter Windows und Linux. Diese Option hat unter macOS keine Wirkung. (Standard)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Keinen Systemproxy verwenden.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Startet die Anwendung im Aktualisierungsmodus. Dies überschreibt die interne Markierung, die unterscheidet, welche Art von Programm gerade läuft.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Startet die Anwendung im Paketverwaltungsmodus. Dies überschreibt die interne Markierung, die unterscheidet, welche Art von Programm gerade läuft.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Startet die Anwendung im Deinstallationsmodus. Dies überschreibt die interne Markierung, die unterscheidet, welche Art von Programm gerade läuft.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Legt das Stammverzeichnis der Installation fest.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Legt einen eigenen Dateinamen für das erzeugte Offline-Installationsprogramm fest. Ohne diese Option wird der ursprüngliche Dateiname mit dem Zusatz &quot;_offline-yyyy-MM-dd&quot; verwendet.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Verwendet das angegebene Plattform-Plugin.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Erlaubt das Abwählen von Komponenten, die als erzwungen markiert sind.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Wählt Komponenten ab, die als Standard markiert sind.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Deaktiviert die Prüfung des freien Speicherplatzes am Installationsziel.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Zeigt virtuelle Komponenten im Installationsprogramm und in der Paketverwaltung an.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Installiert eine VAXO- oder 7z-Datei. Die VAXO-Datei (Board Support Package) muss eine .7z-Datei sein, die ein gültiges Repository enthält.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Erstellt ein lokales Repository im Installationsverzeichnis. Diese Option hat bei Online-Installationsprogrammen keine Wirkung.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Durch Kommas getrennte Liste zusätzlicher Schlüssel-Wert-Filter für die Paketabfrage mit dem Befehl search. Die Schlüssel können beliebige Elemente der Paketinformationen sein, etwa &quot;DisplayName&quot; und &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Legt den Pfad des lokalen Metadaten-Caches fest. Der Pfad muss für den aktuellen Benutzer beschreibbar sein.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Akzeptiert alle Rückfragen ohne Benutzereingabe.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Lehnt alle Rückfragen ohne Benutzereingabe ab.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Beantwortet Rückfragen automatisch anhand der Kennung der Meldung und des Schaltflächenwerts. Mehrere Paare Kennung=Wert können durch Kommas getrennt angegeben werden, zum Beispiel --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Beantwortet Rückfragen automatisch mit ihren Standardwerten.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Akzeptiert alle Lizenzen ohne Benutzereingabe.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Setzt automatisch die vom Installationsskript angeforderten QFileDialog-Werte getExistingDirectory() oder getOpenFileName(). Mehrere Paare Kennung=Wert können durch Kommas getrennt angegeben werden, zum Beispiel --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Bestätigt den Start der Installation, Aktualisierung oder Entfernung von Komponenten ohne Benutzereingabe.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Führt das als Argument angegebene Skript aus.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Startet die Anwendung als Prozess ohne Oberfläche, der auf auszuführende Befehle wartet. Der Modus kann DEBUG oder PRODUCTION sein. Im Modus DEBUG können die Optionswerte weggelassen werden. Hinweis: Der Server beendet sich nicht von selbst, der Prozess muss von Hand beendet werden.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Startet die Anwendung, um die Client-Server-Kommunikation zu debuggen. Fehlt ein Wert, verwendet der Client stattdessen einen Standardwert. Hinweis: Der Serverprozess wird in diesem Fall nicht von der Client-Anwendung gestartet, Sie müssen ihn selbst starten.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Gibt einen Port an, mit dem sich Tandrel verbinden kann. Ohne Port wird Tandrel nicht angebunden. Hinweis: Für die Tandrel-Unterstützung muss OBX zuerst mit dem Parameter TANDREL_PATH gebaut werden, wobei TANDREL_PATH auf Ihren Tandrel-Installationsordner zeigt: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Legt die größte Anzahl von Threads für gleichzeitige Vorgänge beim Entpacken der Komponenten fest. Geben Sie eine positive Zahl an, oder 0 (Standard), damit die Anwendung die ideale Anzahl aus der Zahl der logischen Prozessorkerne des Systems bestimmt.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>HTTP-Authentifizierung erforderlich</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Sie müssen einen Benutzernamen und ein Passwort angeben, um auf diese Seite zuzugreifen.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Der Pfad &quot;%1&quot; ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Der Pfad &quot;%1&quot; existiert, ist aber kein Verzeichnis.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Der Cache kann nicht mit einem leeren Pfad initialisiert werden.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Das Verzeichnis &quot;%1&quot; für den Cache kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Der Cache kann nicht initialisiert werden: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Der ungültig gemachte Cache kann nicht synchronisiert werden.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Der ungültig gemachte Cache kann nicht geleert werden.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Die Manifestdatei kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Fehler beim Leeren des Caches: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Aus einem ungültig gemachten Cache kann kein Eintrag abgerufen werden.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Aus einem ungültig gemachten Cache können keine Einträge abgerufen werden.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>In einem ungültig gemachten Cache kann kein Eintrag registriert werden.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Ein leerer Eintrag kann nicht registriert werden.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Ein ungültiger Eintrag mit der Prüfsumme %1 kann nicht registriert werden</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Der Eintrag mit der Prüfsumme %1 kann nicht registriert werden. Ein Eintrag mit derselben Prüfsumme ist bereits im Cache.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Fehler beim Kopieren des Eintrags nach &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Aus einem ungültig gemachten Cache kann kein Eintrag entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Der Eintrag mit der Prüfsumme %1 kann nicht entfernt werden: Es gibt keinen solchen Eintrag.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Fehler beim Entfernen des Verzeichnisses &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Fehler beim Ungültigmachen des Caches: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Die Manifestdatei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Der Inhalt der Manifestdatei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Unmögliche Auflösung der Abhängigkeiten erkannt. Die erzwungene Komponente &quot;%1&quot; würde deinstalliert, weil ihre Abhängigkeit &quot;%2&quot; zur Deinstallation markiert ist, mit der Begründung: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Ausgewählte Komponenten ohne Abhängigkeiten:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Als Abhängigkeit für &quot;%1&quot; hinzugefügte Komponenten:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Als automatische Abhängigkeiten hinzugefügte Komponenten:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Komponenten mit aufgelösten Abhängigkeiten:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Die fehlende Abhängigkeit &quot;%1&quot; für &quot;%2&quot; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Rekursion erkannt, Komponente &quot;%1&quot; wurde bereits mit der Begründung &quot;%2&quot; hinzugefügt</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Zirkuläre Abhängigkeit zwischen Komponenten: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Syntaxfehler in %1 bei %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Unerwartetes Wurzelelement %1, erwartet wird &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 hat ungültigen Inhalt: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Die Sperrdatei &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Die PID kann nicht in die Sperrdatei &quot;%1&quot; geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Die Sperre für die Datei &quot;%1&quot; kann nicht erlangt werden: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Die Sperre für die Datei &quot;%1&quot; kann nicht freigegeben werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei kann nicht von &quot;%1&quot; nach &quot;%2&quot; kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei kann nicht von &quot;%1&quot; nach &quot;%2&quot; verschoben werden: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Die Konfiguration des Installationsprogramms kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Keine Markierung gefunden, nach %1 angehalten.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lesen nach %1 Bytes fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Schreiben nach %1 Bytes fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Kopieren fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Die temporäre Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Die temporäre Datei für die Vorlage %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>Bytes</translation>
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
        <translation>Die gespeicherten Vorgänge aus &quot;%1&quot; können nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Komponenten können im Aktualisierungsmodus keine Unterkomponenten haben.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Die angeforderte UI-Datei &quot;%1&quot; kann nicht geöffnet werden: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Das Problem lässt sich eventuell beheben, indem Sie die Anwendung neu starten, nachdem Sie den Cache hier geleert haben:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Die angeforderte UI-Datei &quot;%1&quot; kann nicht geladen werden: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Die angeforderte Lizenzdatei &quot;%1&quot; kann nicht geöffnet werden: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Der Name der Lizenzdatei ist kein einfacher Dateiname</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Aktualisierungsinformationen: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Beim Laden der ausgewählten Komponente ist ein Fehler aufgetreten. Diese Komponente kann nicht installiert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Fehler: Der Vorgang %1 existiert nicht.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Die Komponente ist zur Installation markiert.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Die Komponente ist zur Deinstallation markiert.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Die Komponente ist installiert.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Die Komponente ist nicht installiert.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Komponentenname</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Installierte Version</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Veröffentlichungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Komponenten auswählen</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Erforderliche Komponenten müssen zuerst aktualisiert werden, bevor Sie andere Komponenten zum Aktualisieren auswählen können.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Wählen Sie die zu installierenden Komponenten aus. Wählen Sie installierte Komponenten ab, um sie zu deinstallieren. Bereits installierte Komponenten werden nicht aktualisiert.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Bitte wählen Sie die Komponenten aus, die Sie deinstallieren möchten.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Bitte wählen Sie die Komponenten aus, die Sie installieren möchten.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Bitte wählen Sie die Komponenten aus, die Sie aktualisieren möchten.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>&amp;VAXO-Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Wählen Sie eine Vaxo-Paketdatei aus, um zusätzliche Inhalte zu installieren, die nicht direkt in den Online-Repositorys verfügbar sind.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Standardkomponenten in der Baumansicht auswählen.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Alle Komponenten in der Baumansicht auf ihren ursprünglichen Auswahlzustand zurücksetzen.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Alle Komponenten in der Baumansicht auswählen.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Alle Komponenten in der Baumansicht abwählen.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Diese Komponente belegt ungefähr %1 auf Ihrer Festplatte.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Die aktivierten Repository-Kategorien filtern</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO- oder 7z-Dateien (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;Name des zu speichernden Installationsschlüssels&gt; &lt;Programm&gt; [Argument1] [Argument2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Das benötigte Installationsobjekt im Vorgang %1 ist leer.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Die Ausgabe von &quot;%1&quot; kann nicht in einem leeren Installationsschlüssel gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Der Befehl konnte nicht ausgeführt werden: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>keine Ausgabe</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>kein Ergebnis innerhalb von %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;Quelle&gt; &lt;Ziel&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Ungültiges Argument in %1: Das dritte Argument muss, falls angegeben, forceOverwrite sein.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Ungültiges Argument in %1: Das Verzeichnis &quot;%2&quot; ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; konnte nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Die Sicherungsdatei kann nicht nach &quot;%1&quot; zurückgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Der Desktop-Eintrag kann nicht nach &quot;%1&quot; geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Die Verknüpfung von &quot;%1&quot; nach &quot;%2&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Die Verknüpfung von &quot;%1&quot; nach &quot;%2&quot; kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Das Installationsprogramm unter &quot;%1&quot; muss ein Offline-Installationsprogramm sein.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Das Zielverzeichnis kann nicht erstellt werden: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Unbekannte Ausnahme abgefangen: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Der Pfad &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nicht unterstütztes Archiv &quot;%1&quot;: Für die Dateiendung &quot;%2&quot; ist kein Handler registriert.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; verschoben werden: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Datei &quot;%1&quot; wird entfernt.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Die Berechtigungen der Datei &quot;%1&quot; können nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;Ziel&gt; &lt;Ort der Verknüpfung&gt; [Argumente des Ziels] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; konnte nicht überschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Das Herunterladen der Hash-Signatur ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Für %1 wurde keine Komponente gefunden.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Das Schema %1 wird nicht unterstützt (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Archiv &quot;%1&quot; für die Komponente %2 wird heruntergeladen.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Das Archiv %1 kann nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Anzahl der Wiederholungen (%1) überschritten</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Archive können nicht abgerufen werden: %1
Fehler beim Laden von %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archiv: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Gesamt: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - verbleibende Zeit unbekannt.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - noch %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n Tag, </numerusform>
            <numerusform>%n Tage, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n Stunde, </numerusform>
            <numerusform>%n Stunden, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Die Hash-Prüfung beim Herunterladen ist fehlgeschlagen: Das Archiv %1 passt nicht zu seiner Prüfsumme (erwartet %2, erhalten %3). Die Datei auf dem Server ist beschädigt oder gehört nicht zu diesem Repository.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Ungültige Quell-URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; ist nicht zum Schreiben geöffnet: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Die Zieldatei &quot;%1&quot; existiert bereits, ist aber keine Datei.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Das Schreiben in die Datei &quot;%1&quot; ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Umleitungsschleife für &quot;%1&quot; erkannt.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Umleitung von &quot;%1&quot; nach &quot;%2&quot; abgelehnt.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Zu viele Umleitungen beim Herunterladen von &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Unbekannter Netzwerkfehler beim Herunterladen von &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Netzwerkfehler beim Herunterladen von &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Netzwerkübertragungen abgebrochen.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Netzwerkübertragungen können nicht angehalten und fortgesetzt werden.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>der Server antwortete %1 %2 für &quot;%3&quot;</translation>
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
        <translation>Start nicht möglich: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Kein Programm angegeben.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Losgelöster Start nicht möglich: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Programm abgestürzt: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Ausführung fehlgeschlagen (unerwarteter Exit-Code: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nicht unterstütztes Archiv &quot;%1&quot;: Für die Dateiendung &quot;%2&quot; ist kein Handler registriert.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Fehler beim Lesen des Inhalts des Archivs &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; kann nicht entpackt werden: Es würde außerhalb von &quot;%2&quot; geschrieben.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>&quot;%1&quot; wird entpackt</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Liste der aus &quot;%1&quot; entpackten Dateien kann nicht nach &quot;%2&quot; geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Aus &quot;%1&quot; entpackte Dateien werden entfernt</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Der Kern der Paketverwaltung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Dieser Prozess sollte vor dem Fortfahren beendet werden: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Diese Prozesse sollten vor dem Fortfahren beendet werden: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 empfangen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - verbleibende Zeit unbekannt.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - noch %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n Tag, </numerusform>
            <numerusform>%n Tage, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n Stunde, </numerusform>
            <numerusform>%n Stunden, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Einrichtung von %1 wird abgeschlossen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Klicken Sie auf %1, um den Assistenten von %2 zu beenden.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>Die Einrichtung von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>%1 jetzt ausführen.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Das Programm %1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Die Einstellungen sind nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Die Einstellungen konnten nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;Quellpfad&gt; [Herstellerpräfix]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Ungültiges Argument: Das Quellverzeichnis darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Die Sicherung der Datei &quot;%1&quot; kann nicht vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gesichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Willkommen bei der Einrichtung von %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>Komponenten hinzufügen oder &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>Komponenten &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>Alle Komponenten entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Informationen werden von entfernten Installationsquellen abgerufen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Nur lokale Paketverwaltung verfügbar.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Es ist eine wichtige Aktualisierung verfügbar. Bitte wählen Sie zuerst &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Für diese Aktion ist mindestens ein gültiges und aktiviertes Repository erforderlich.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Der Kopf des Eintrags kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht geschlossen werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Der Kopf des Eintrags für &quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Die Daten von &quot;%1&quot; können nicht in das Archiv geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>ein Verzeichnis auf dem Pfad des Eintrags ist eine symbolische Verknüpfung, die aus dem Ziel herausführen könnte</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>die Archivbibliothek hat keinen Grund genannt (Status %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Die Datei &quot;%1&quot; hat sich geändert, während sie dem Archiv hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Das Erstellen des Archivs &quot;%1&quot; wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>das Archiv endet vorzeitig.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>das Archiv endet vorzeitig (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Das Archiv &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Bitte lesen Sie die folgende Lizenzvereinbarung. Sie müssen den Bedingungen dieser Vereinbarung zustimmen, bevor Sie mit der Installation fortfahren.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Ich akzeptiere die Lizenz.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Bitte lesen Sie die folgenden Lizenzvereinbarungen. Sie müssen den Bedingungen dieser Vereinbarungen zustimmen, bevor Sie mit der Installation fortfahren.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Ich akzeptiere die Lizenzen.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Keine Lizenzdateien zum Kopieren gefunden.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Das benötigte Installationsobjekt im Vorgang %1 ist leer.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Die Lizenzdatei &quot;%1&quot; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Die Lizenzdatei &quot;%1&quot; kann nicht geschrieben werden: Sie enthält einen anderen Lizenztext.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Ungültiges Argument in %1: Ein leeres Suchargument wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Herunterladen der Metadaten abgebrochen.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Repository-Aktionen haben das Herunterladen der Metadaten mehr als %1-mal neu gestartet. Vorgang wird aufgegeben.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Der Kern der Paketverwaltung fehlt.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Neueste Aktualisierungsinformationen werden abgerufen...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Unbekannte Ausnahme beim Herunterladen.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Die Repositorys konnten nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Updates.xml kann nicht aus dem Repository %1 abgerufen werden.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Updates.xml des Repositorys %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Aus dem Repository %1 kann keine gültige Version von Updates.xml abgerufen werden: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Metainformationen werden vom entfernten Repository abgerufen... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Metainformationen werden vom entfernten Repository abgerufen... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Prüfsummenabweichung bei &quot;%1&quot; erkannt.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Metainformationen werden entpackt...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Unbekannte Ausnahme beim Entpacken.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Lokaler Cache wird mit %n neuen Eintrag aktualisiert...</numerusform>
            <numerusform>Lokaler Cache wird mit %n neuen Einträgen aktualisiert...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Unbekannte Ausnahme beim Aktualisieren des Caches.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Komprimierte Repositorys können nicht entpackt werden: Es konnte kein temporäres Verzeichnis erstellt werden.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Komprimierte Repositorys werden entpackt. Dies kann eine Weile dauern...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Komprimierte Repositorys können nicht abgerufen werden: Es konnte kein temporäres Verzeichnis erstellt werden.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Proxy-Anmeldedaten fehlen.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Der Proxy %1:%2 verlangt eine Authentifizierung.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 verlangt gültige Anmeldedaten für &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Fehler beim Entpacken des Archivs &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Der Eintrag &quot;%1&quot; liegt außerhalb seines Verzeichnisses.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Die entpackte Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nicht unterstütztes Archiv &quot;%1&quot;: Für die Dateiendung &quot;%2&quot; ist kein Handler registriert.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Das Leeren des Cache-Verzeichnisses und ein Neustart der Anwendung können das Problem beheben.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Updates.xml kann nicht aus dem Repository %1 abgerufen werden: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Der Name des Eintrags &quot;%1&quot; enthält ein Steuerzeichen.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Dieses Programm kann keine Installationsprogramme schreiben.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Zugriffsrechte können beim Ausführen von der Befehlszeile nicht erhöht werden. Bitte starten Sie die Anwendung als Administrator neu.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Fehler beim Erhöhen der Zugriffsrechte.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Der Installationspfad darf nicht leer sein, bitte geben Sie ein gültiges Verzeichnis an.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Der Installationspfad darf nicht relativ sein, bitte geben Sie einen absoluten Pfad an.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Der Pfad oder das Installationsverzeichnis enthält Nicht-ASCII-Zeichen. Dies wird derzeit nicht unterstützt! Bitte wählen Sie einen anderen Pfad oder ein anderes Installationsverzeichnis.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Da das Installationsverzeichnis vollständig gelöscht wird, ist die Installation in %1 nicht erlaubt.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Der Installationspfad darf &quot;%1&quot; nicht enthalten, bitte geben Sie ein gültiges Verzeichnis an.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Das gewählte Verzeichnis existiert bereits und enthält eine Installation. Wählen Sie ein anderes Installationsziel.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Sie haben ein vorhandenes, nicht leeres Verzeichnis für die Installation gewählt.
Beachten Sie, dass es bei der Deinstallation dieser Anwendung vollständig gelöscht wird.
Eine Installation in dieses Verzeichnis ist nicht ratsam, da sie fehlschlagen kann.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Sie haben eine vorhandene Datei oder symbolische Verknüpfung gewählt, bitte wählen Sie ein anderes Installationsziel.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Fehler beim Schreiben des Wartungswerkzeugs</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Die Anwendung läuft nicht im Paketverwaltungsmodus.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Keine installierten Pakete gefunden.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Die Anwendung läuft im Deinstallationsmodus.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Es ist eine wichtige Aktualisierung verfügbar, bitte führen Sie zuerst die Aktualisierung aus.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Pakete aus %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Metainformationen können nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Es wurden keine Informationen zu Aktualisierungsquellen gefunden.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Der entfernte Baum %1 kann nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Abhängigkeitszyklus zwischen den Komponenten &quot;%1&quot; und &quot;%2&quot; erkannt.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Eine Benutzereingabe ist erforderlich, aber das Ausgabegerät ist keinem Terminal zugeordnet.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Installationsprogramm wird abgebrochen</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Einige Komponenten konnten nicht vollständig entfernt werden, da keine Administratorrechte erlangt werden konnten: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Einige Komponenten konnten wegen eines unbekannten Fehlers nicht vollständig entfernt werden.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Nicht aufgelöste Abhängigkeiten</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Komponentenskripte werden geladen...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Formatfehler</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Zugriffsfehler</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Die Konfiguration des Installationsprogramms kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Keine der genannten Komponenten kann deinstalliert werden.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Nicht genügend Speicherplatz für die temporären Dateien und die Installation. %1 sind verfügbar, mindestens %2 werden benötigt.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Nicht genügend Speicherplatz für alle ausgewählten Komponenten! %1 sind verfügbar, mindestens %2 werden benötigt.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Nicht genügend Speicherplatz für die temporären Dateien! %1 sind verfügbar, mindestens %2 werden benötigt. Sie können einen anderen Ort für die temporären Dateien wählen, indem Sie den Pfad des lokalen Caches in den Einstellungen des Installationsprogramms ändern.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Das gewählte Volume scheint genügend Platz für die Installation zu haben, danach wird aber weniger als 1% des Volumes frei sein.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Das gewählte Volume scheint genügend Platz für die Installation zu haben, danach werden aber weniger als 100 MB frei sein.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Die Installation belegt %1 Speicherplatz.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>weil kein Repository gelesen werden konnte: keines ist konfiguriert, oder keines wurde abgerufen (siehe die Warnungen oben)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>weil die Repositorys &quot;%1&quot; anbieten, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>weil die Repositorys keine Komponente aufführen</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Es können nicht alle Abhängigkeiten aufgelöst werden.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Die zu deinstallierenden Komponenten können nicht ermittelt werden.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Komponenten, die entfernt werden:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>In das Verzeichnis &quot;%1&quot; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Ein Teil des Installationspfads ist eine Datei: &quot;%1&quot;. Bitte geben Sie ein gültiges Verzeichnis an.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden: &quot;%2&quot; ist eine Datei.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Ungültiger Archivname &quot;%1&quot; der Komponente %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Das Archiv &quot;%1&quot; der Komponente %2 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Das temporäre Verzeichnis kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Das Offline-Installationsprogramm &quot;%1&quot; kann nicht erstellt werden: Der Name ist kein Dateiname.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Offline-Basisprogramm wird geschrieben.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Positionieren in der Datei %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Das Offline-Programm kann nicht nach &quot;%1&quot; geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Das Ersatzprogramm kann nicht von &quot;%2&quot; an den temporären Ort &quot;%1&quot; kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Das temporäre Verzeichnis &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>%1 kann nicht installiert werden. Komponente nicht gefunden.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>%1 kann nicht installiert werden. Die Komponente ist virtuell.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>%1 kann nicht installiert werden. Die Komponente ist ein Nachfahre der virtuellen Komponente %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Die Komponente %1 ist bereits installiert</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Die Komponente %1 kann nicht installiert werden. Sie ist nur als automatische Abhängigkeit von %2 installiert.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Die Komponente %1 kann nicht installiert werden. Sie ist nicht auswählbar, Sie müssen eine ihrer Unterkomponenten wählen.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Die Komponente %1 kann nicht installiert werden. Beim Laden dieser Komponente ist ein Problem aufgetreten, daher ist sie als instabil markiert und kann nicht ausgewählt werden.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Die Variable &apos;TargetDir&apos; ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Installation wird vorbereitet...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Eine Installation von einem Netzwerkort aus ist nicht möglich</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Wartungswerkzeug wird erstellt</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Installation abgeschlossen!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Installation abgebrochen!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Lokales Repository wird erstellt</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Prozesse beenden</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Diese Prozesse sollten beendet werden, um fortzufahren:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Installation vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Anzahl der Wiederholungen überschritten</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Die Datendatei &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Die Berechtigungen von &quot;%1&quot; können nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; kann nicht in &quot;%2&quot; umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Wartungswerkzeug wird geschrieben.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Das Zielverzeichnis für das Installationsprogramm kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Konfiguration des Installationsprogramms wird vorbereitet...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Installationsprogramm wird erstellt...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Das Offline-Installationsprogramm konnte nicht erstellt werden. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Offline-Erzeugung wird vorbereitet...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Offline-Erzeugung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Offline-Erzeugung abgebrochen!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Fehler des Installationsprogramms</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Fehler beim Entfernen:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 von %2 Vorgängen rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Rückgängigmachen abgeschlossen.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Entfernen erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Entfernen abgebrochen.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 von %2 Komponenten installiert.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Alle Komponenten installiert.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Entpacken der Komponenten wird vorbereitet...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 von %2 Vorgängen abgeschlossen.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Komponenten werden entpackt...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Fehler bei der Installation (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Komponente %1 wird installiert</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Dieser Vorgang kann nicht von einem Netzwerkort aus ausgeführt werden</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Abgewählte Komponenten werden entfernt...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Aktualisierung abgeschlossen!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Aktualisierung abgebrochen!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Pakete werden heruntergeladen...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Installation vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Alle Downloads abgeschlossen.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Der Vorgang &quot;%1&quot; kann nicht in &quot;%2&quot; vermerkt werden: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Die entfernten Dateien können nicht bis zum Ende der Aktualisierung aufbewahrt werden: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Einrichtung von %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>%1 warten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Eine Installation von einem Netzwerkort aus ist nicht möglich.
Bitte kopieren Sie das Installationsprogramm auf ein lokales Laufwerk</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Proxy-Einstellungen festlegen und Repositorys für zusätzliche Komponenten konfigurieren.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Möchten Sie das Entfernen abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Möchten Sie die Installation abbrechen?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Möchten Sie das Deinstallationsprogramm beenden?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Möchten Sie das Wartungsprogramm beenden?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Möchten Sie das Installationsprogramm beenden?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Frage zu %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Details anzeigen</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Details ausblenden</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Das Bild &apos;%1&apos; konnte nicht geladen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>De&amp;installieren</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>%1 wird deinstalliert</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Komponenten von %1 werden aktualisiert</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Deinstallation</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Proxy-Anmeldedaten</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Der Proxy %1 verlangt einen Benutzernamen und ein Passwort.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Eine Benutzereingabe ist erforderlich, aber das Ausgabegerät ist keinem Terminal zugeordnet.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Der privilegierte Helfer, der das Programm ausführt, wurde beendet.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Bereit zur Aktualisierung</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Bereit zur Deinstallation</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>De&amp;installieren</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Alle nötigen Informationen liegen vor, um %1 von Ihrem Computer zu entfernen.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Das Programmverzeichnis %2 wird vollständig gelöscht&lt;/font&gt;, einschließlich seines gesamten Inhalts!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>A&amp;ktualisieren</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Bereit zur Aktualisierung der Pakete</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Alle nötigen Informationen liegen vor, um Ihre Installation zu aktualisieren.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Alle nötigen Informationen liegen vor, um %1 auf Ihrem Computer zu installieren.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Das Registrieren von Dateitypen wird nur unter Windows unterstützt.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>Die Verbindung zum privilegierten Helfer ging verloren, während %1 geöffnet war.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Die Antwort ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Nach dem Senden des Befehls können nicht alle Daten gelesen werden: %1. Erwartete Bytes: %2, empfangene Bytes: %3. Fehler: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Der Aufruf von &quot;%1&quot; mit leerem Suchargument wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Der Aufruf von &quot;%1&quot; mit dem Modusargument &quot;%2&quot; wird nicht unterstützt. Bitte verwenden Sie string oder regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Die Ressource %1 kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Lesen nach %1 Bytes fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Schreiben nach %1 Bytes fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Einrichtung von %1 wird abgeschlossen</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Ungültiger Name des Skriptkontexts &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Die Skriptdatei unter %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>in Zeile: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Ausnahme beim Laden des Komponentenskripts &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Fehler in der Skriptfunktion %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Fehler in der Skriptfunktion %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Fehler in der Skriptfunktion %1 (&quot;%2&quot;, Zeile %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Das im Vorgang %1 benötigte Installationsobjekt ist leer.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Selbstneustart: Nur im Aktualisierungs- oder Paketverwaltungsmodus gültig.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Selbstneustart: Ungültige Argumente</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Server verlangt Anmeldung</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Für den Zugriff auf diese Seite sind ein Benutzername und ein Passwort nötig.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Fehlende Argumente &quot;%1&quot; beim Aufruf von %2 mit den Argumenten &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Der Aufruf von &quot;%1&quot; mit dem Methodenargument &quot;%2&quot; wird nicht unterstützt. Bitte verwenden Sie set, remove, add_array_value oder remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Keines der Argumente darf leer sein: Quelle &quot;%1&quot;, Ziel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Die Datei kann nicht von &quot;%1&quot; nach &quot;%2&quot; verschoben werden, da der Zielpfad existiert und nicht entfernt werden kann.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; verschoben werden: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Datei &quot;%1&quot; wird nach &quot;%2&quot; verschoben.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Startmenü-Verknüpfungen</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Wählen Sie das Startmenü, in dem die Verknüpfungen des Programms erstellt werden sollen. Sie können auch einen Namen eingeben, um ein neues Verzeichnis zu erstellen.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Installationsordner</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Bitte geben Sie das Verzeichnis an, in das %1 installiert wird.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Du&amp;rchsuchen...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Das Dateisystem durchsuchen, um das Installationsverzeichnis zu wählen.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Installationsordner wählen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Der Kern der Paketverwaltung fehlt.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Leere Repository-URL.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Zeitüberschreitung beim Testen des Repositorys „%1“.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Updates.xml kann nicht zum Lesen geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Updates.xml kann nicht verarbeitet werden: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Anmeldung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Unbekannter Fehler beim Testen des Repositorys &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Die Datendatei &quot;%1&quot; wird mit Administratorrechten nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; ist beschädigt oder unvollständig: Die Installationsdaten an seinem Ende fehlen (%2) Laden Sie das Installationsprogramm erneut herunter oder erstellen Sie es neu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; ist beschädigt: Die Daten des Wartungswerkzeugs darin können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; ist beschädigt: Die Installationsdaten an seinem Ende können nicht gelesen werden (%2) Laden Sie das Installationsprogramm erneut herunter oder erstellen Sie es neu.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Das Installationsprogramm kann nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Die Zieldatei existiert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Eine andere Instanz von %1 läuft bereits. Warten Sie, bis sie fertig ist, schließen Sie sie oder starten Sie Ihr System neu.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>isDefault in %1 kann nicht ausgewertet werden</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Ein Debug-Client hat keinen eingebauten Schlüssel: Geben Sie den Socket und den Schlüssel seines Servers an, wie in --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Leerer Wert für die Option &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Das Installationsprogramm kann nicht als Aktualisierungsprogramm gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Das Installationsprogramm kann nicht als Paketverwaltung gestartet werden.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Das Installationsprogramm kann nicht als Deinstallationsprogramm gestartet werden.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Leere Repository-Liste für die Option &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Leere Repository-Liste für die Option &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Leere Repository-Liste für die Option &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Leere Repository-Liste für die Option &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Ungültiger Wert für &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Fehlende Argumente für die Option %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Falsche Argumente für %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Ungültiger Schaltflächenwert %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Fehler beim Erlangen der Administratorrechte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Der letzte Lauf des Wartungswerkzeugs mit Administratorrechten wurde unterbrochen, und nur ein Lauf mit diesen Rechten kann zurücknehmen, was er begonnen hat. Starten Sie „%1“ mit Administratorrechten, um die Installation zu reparieren.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Der letzte Lauf des Wartungswerkzeugs wurde unterbrochen, und was er begonnen hat, kann nicht zurückgenommen werden: Das Dateisystem von „%1“ ist schreibgeschützt. Starten Sie das Wartungswerkzeug erneut, sobald es beschreibbar ist, um die Installation zu reparieren.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Die Autorisierung kann nicht erlangt werden.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Die für die Fortsetzung der Installation nötige Autorisierung kann nicht erlangt werden.

Bitte starten Sie das Einrichtungsprogramm als Benutzer mit den nötigen Rechten
oder stimmen Sie der Erhöhung der Zugriffsrechte zu, wenn Sie gefragt werden.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Die für die Fortsetzung der Installation nötige Autorisierung kann nicht erlangt werden.
 Brechen Sie die Installation entweder ab oder verwenden Sie die Ausweichlösung, indem Sie

%1

als Benutzer mit den nötigen Rechten ausführen und dann auf OK klicken.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Die Ressource %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Proxy-Einstellungen des Systems</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Manuelle Proxy-Konfiguration</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP-Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP-Proxy:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositorys</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Bei Bedarf Benutzername und Passwort für die Anmeldung eintragen.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Nur temporäre Repositorys verwenden</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Passwörter anzeigen</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Lokaler Cache</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Die Metainformationen entfernter Repositorys werden auf der Festplatte zwischengespeichert, um das Laden zu beschleunigen. Sie können ein anderes Verzeichnis für den Cache wählen oder den Inhalt des aktuellen Caches löschen.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Pfad für den Cache:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Cache wird geleert...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Cache leeren</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Löscht den Inhalt des Cache-Verzeichnisses</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Aktivieren, um das Repository beim Abrufen zu verwenden.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Benutzernamen für die Anmeldung am Server eintragen.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Passwort für die Anmeldung am Server eintragen.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>Die URL des Servers, der ein gültiges Repository enthält.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repository</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Standard-Repositorys</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Temporäre Repositorys</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Benutzerdefinierte Repositorys</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Passwörter verbergen</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Das Repository wurde erfolgreich getestet.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Beim Testen dieses Repositorys ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Möchten Sie das Repository deaktivieren?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Möchten Sie das Repository aktivieren?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Der Zwischenspeicher wurde erfolgreich geleert!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; kann nicht zurückgelegt werden: %2. Die Datei wird in &quot;%3&quot; aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Der Papierkorb zum Rückgängigmachen &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; kann nicht im Papierkorb zum Rückgängigmachen &quot;%2&quot; aufbewahrt werden: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Abgewählte Komponenten:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Durch &quot;%1&quot; ersetzte Komponenten:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Virtuelle Komponenten ohne vorhandene Abhängigkeiten werden entfernt:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Abhängigkeit der Komponenten &quot;%1&quot; entfernt:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Automatische Abhängigkeit der Komponenten &quot;%1&quot; entfernt:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Das Umbenennen der Datei &quot;%1&quot; in &quot;%2&quot; ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>genau %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>höchstens %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Ungültige Argumente in %1: %n Argument angegeben, %2 Argumente erwartet.</numerusform>
            <numerusform>Ungültige Argumente in %1: %n Argumente angegeben, %2 Argumente erwartet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Ungültige Argumente in %1: %n Argument angegeben, %2 Argumente erwartet in der Form: %3.</numerusform>
            <numerusform>Ungültige Argumente in %1: %n Argumente angegeben, %2 Argumente erwartet in der Form: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Eine nicht vorhandene Datei kann nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Die Sicherungsdatei kann nicht nach &quot;%1&quot; zurückgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Von der Datei &quot;%1&quot; kann keine Sicherung erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Die Sicherungsdatei für &quot;%1&quot; kann nicht zurückgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Die kryptografischen Hashes stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download abgebrochen.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - verbleibende Zeit unbekannt.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - noch %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n Tag, </numerusform>
            <numerusform>%n Tage, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n Stunde, </numerusform>
            <numerusform>%n Stunden, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>%1 kann nicht heruntergeladen werden. Das Verzeichnis für &quot;%2&quot; kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>%1 kann nicht heruntergeladen werden. Die Datei &quot;%2&quot; kann nicht erstellt werden: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>%1 kann nicht heruntergeladen werden. Das Schreiben in die Datei &quot;%2&quot; ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>%1 kann nicht heruntergeladen werden. Der Server hat die fortgesetzte Anfrage mit einem falschen Bereich beantwortet.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>%1 kann nicht heruntergeladen werden. Umleitung nach &quot;%2&quot; abgelehnt.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>%1 kann nicht heruntergeladen werden. Zu viele Umleitungen.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Der Server antwortet nicht.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>%1 kann nicht heruntergeladen werden. Das Fortsetzen der Übertragung ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Authentifizierungsanfrage abgebrochen.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Sichere Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Bei der Verbindung zu %1 ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Das kann an der Konfiguration des Servers liegen, oder jemand versucht, sich als dieser Server auszugeben.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Wenn Sie sich bisher erfolgreich mit diesem Server verbunden haben oder ihm vertrauen, ist der Fehler eventuell vorübergehend, und Sie können es erneut versuchen.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>SHA-256-Fingerabdruck des Zertifikats: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Zertifikat akzeptieren und erneut versuchen</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Das Schreiben in die Datei &quot;%1&quot; ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Die Datei &quot;%1&quot; kann nicht nach &quot;%2&quot; kopiert werden: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Die Sicherungsdatei für &quot;%1&quot; kann nicht zurückgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Die Ressourcendatei &quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Das Verzeichnis existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Das Verzeichnis &quot;%1&quot; kann nicht neu erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 gestartet</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 kann nicht angehalten werden</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Die Aufgabe %1 kann nicht beendet werden</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 kann nicht pausiert werden</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Die Aufgabe %1 kann nicht pausiert werden</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Die Aufgabe %1 kann nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Auf die Paketinformationen dieser Anwendung kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Für diese Anwendung sind keine Paketquellen festgelegt.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n Aktualisierung gefunden.</numerusform>
            <numerusform>%n Aktualisierungen gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Updates.xml wird von den Aktualisierungsquellen heruntergeladen.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Die Paketquelle %1 kann nicht von &quot;%2&quot; heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Updates.xml-Dateien von den Aktualisierungsquellen heruntergeladen.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Zutreffende Aktualisierungen werden ermittelt.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Aktualisierungen der Anwendung ermittelt.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml hat ungültigen Inhalt: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Unerwartetes Wurzelelement %1, erwartet wird &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Das Element ApplicationName fehlt.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Das Element ApplicationVersion fehlt.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>PackageUpdate-Element ohne Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>PackageUpdate-Element ohne Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>PackageUpdate-Element ohne ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Die folgenden Optionen schließen sich gegenseitig aus: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 Befehle angegeben, es kann nur einer auf einmal verwendet werden.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Befehl gefunden, aber er ist nicht das erste Positionsargument. Angegeben wurde „%1“.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Unbekannte Option: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Unbekannte Ausnahme abgefangen.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Ein Debug-Server hat keinen eingebauten Schlüssel: Geben Sie einen an, wie in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Der Schlüssel des Servers fehlt auf der Standardeingabe.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Falsche Argumente für die Option --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Das grafische Installationsprogramm benötigt eine Anzeige, und es ist keine vorhanden (DISPLAY ist nicht gesetzt). Starten Sie es in einer Desktop-Sitzung oder führen Sie es ohne Oberfläche mit einem Befehl wie install, update, remove oder list aus: --help listet alle auf.</translation>
    </message>
</context>
</TS>
