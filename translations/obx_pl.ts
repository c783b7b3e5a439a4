<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>O instalatorze %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>O narzędziu konserwacji %1</translation>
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
        <translation>Serwer proxy wymaga uwierzytelnienia.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Nie można przejść do pozycji %1, aby odczytać dane operacji.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Nie można przejść do pozycji %1, aby odczytać blok kolekcji zasobów.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Nieoczekiwany rozmiar danych operacji w pozycji %1: odczytano %2 z %3 bajtów.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Uszkodzony indeks kolekcji zasobów w pozycji %1: nazwa %2 jest zarezerwowana.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Nie można otworzyć metazasobu %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Nie można przejść do pozycji %1, aby odczytać liczbę osadzonych metadanych.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Nieoczekiwana niezgodność metazasobów. Odczytano %1, oczekiwano: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Nie można przejść do pozycji %1, aby odczytać segment kolekcji zasobów.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Nieoczekiwany rozmiar danych %1 dla danych kończących się w pozycji %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Nie można sprawdzić aktualizacji za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Nie można wyświetlić zainstalowanych pakietów za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Nie można aktualizować pakietów za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Nie można wykonać domyślnej instalacji za pomocą narzędzia konserwacji.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Nie można odinstalować pakietów za pomocą instalatora.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Instalator offline można utworzyć tylko z instalatora online.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Brak argumentu ze składnikami.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Nieprawidłowe wyrażenie regularne &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Nic nie zostało zainstalowane: katalog docelowy „%1” nie jest pusty, a jego użycie nie zostało potwierdzone.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix obsługuje tryb graficzny i tryb bez interfejsu. Operacje instalacji można wywołać za pomocą poniższych poleceń i opcji. Opcje oznaczone jako &quot;CLI&quot; są dostępne tylko w trybie bez interfejsu.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Polecenia:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Uwaga: opcja --%1 pozwala podać
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>dodatkowe filtry wyszukiwania
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Tryb szczegółowy. Wyświetla więcej informacji. Wielokrotne podanie -%1 lub --%2 zwiększa szczegółowość.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Włącza rejestrowanie zgodnie z podanymi regułami. Reguły rejestrowania rozdzielone przecinkami mają składnię: loggingCategory=true/false. Puste reguły włączają wszystkie kategorie rejestrowania. Poniższe reguły włączają jedną kategorię: obx.*=false, obx.category=true. Dostępne są następujące kategorie rejestrowania:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Polecenie do wykonania przez instalator. Ta funkcja może być wyłączona przez dostawcę.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Dodatkowe argumenty polecenia, rozdzielone spacjami.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Para klucz-wartość ustawiana wewnętrznie przez framework.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - instaluje domyślne lub wybrane pakiety - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - wyświetla informacje o dostępnych aktualizacjach w narzędziu konserwacji
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - aktualizuje wszystkie lub wybrane pakiety - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - odinstalowuje pakiety i ich składniki podrzędne - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - wyświetla obecnie zainstalowane pakiety - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - wyszukuje dostępne pakiety - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - tworzy instalator offline z wybranych pakietów - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - czyści lokalną pamięć podręczną metadanych
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - odinstalowuje wszystkie pakiety i usuwa cały katalog programu</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Wyświetla informacje o wersji.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Dodaje lokalne lub zdalne repozytorium do listy repozytoriów użytkownika.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Dodaje lokalne lub zdalne repozytorium do listy tymczasowo dostępnych repozytoriów.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Ustawia lokalne lub zdalne repozytorium jako tymczasowe; jest ono jedynym używanym podczas pobierania.
Uwaga: URI musi zaczynać się od protokołu, tj. file:///, https://, http:// lub ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Używa systemowego serwera proxy w systemach Windows i Linux. W systemie macOS ta opcja nie działa. (Domyślnie)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Nie używaj systemowego serwera proxy.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uruchamia aplikację w trybie aktualizacji. Zastępuje to wewnętrzny znacznik, który określa, jaki rodzaj programu jest uruchomiony.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uruchamia aplikację w trybie menedżera pakietów. Zastępuje to wewnętrzny znacznik, który określa, jaki rodzaj programu jest uruchomiony.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uruchamia aplikację w trybie deinstalacji. Zastępuje to wewnętrzny znacznik, który określa, jaki rodzaj programu jest uruchomiony.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Ustawia katalog główny instalacji.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Ustawia własną nazwę pliku generowanego instalatora offline. Bez tej opcji używana jest oryginalna nazwa z przyrostkiem &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Używa podanej wtyczki platformy.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Pozwala odznaczyć składniki oznaczone jako wymuszone.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Odznacza składniki oznaczone jako domyślne.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Wyłącza sprawdzanie wolnego miejsca w miejscu docelowym instalacji.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Pokazuje składniki wirtualne w instalatorze i menedżerze pakietów.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Instaluje plik VAXO lub 7z. Plik VAXO (Board Support Package) musi być plikiem .7z zawierającym prawidłowe repozytorium.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Tworzy lokalne repozytorium w katalogu instalacji. Ta opcja nie działa w instalatorach online.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Rozdzielona przecinkami lista dodatkowych filtrów klucz-wartość do wyszukiwania pakietów poleceniem search. Kluczami mogą być dowolne elementy informacji o pakiecie, np. &quot;DisplayName&quot; i &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Ustawia ścieżkę lokalnej pamięci podręcznej metadanych. Bieżący użytkownik musi mieć prawo zapisu w tej ścieżce.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Akceptuje wszystkie pytania bez udziału użytkownika.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Odrzuca wszystkie pytania bez udziału użytkownika.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Automatycznie odpowiada na pytania na podstawie identyfikatora komunikatu i wartości przycisku. Można podać kilka par identyfikator=wartość rozdzielonych przecinkami, np. --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Automatycznie odpowiada na pytania wartościami domyślnymi.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Akceptuje wszystkie licencje bez udziału użytkownika.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Automatycznie ustawia wartości QFileDialog getExistingDirectory() lub getOpenFileName() żądane przez skrypt instalacyjny. Można podać kilka par identyfikator=wartość rozdzielonych przecinkami, np. --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Potwierdza rozpoczęcie instalacji, aktualizacji lub usuwania składników bez udziału użytkownika.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Wykonuje skrypt podany jako argument.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Uruchamia aplikację jako proces bez interfejsu, oczekujący na polecenia. Tryb może mieć wartość DEBUG lub PRODUCTION. W trybie DEBUG wartości opcji można pominąć. Uwaga: serwer nie kończy działania sam, proces trzeba zakończyć ręcznie.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Uruchamia aplikację w celu debugowania komunikacji klient-serwer. Jeśli wartość zostanie pominięta, klient użyje wartości domyślnej. Uwaga: w takim przypadku proces serwera nie jest uruchamiany przez aplikację kliencką, trzeba go uruchomić samodzielnie.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Podaje port, z którym może połączyć się Tandrel. Bez portu Tandrel nie jest dołączany. Uwaga: aby włączyć obsługę Tandrel, trzeba najpierw zbudować OBX z parametrem TANDREL_PATH wskazującym folder instalacji Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Określa maksymalną liczbę wątków używanych do równoległych operacji podczas rozpakowywania składników. Podaj liczbę dodatnią lub 0 (domyślnie), aby aplikacja sama ustaliła optymalną liczbę na podstawie liczby logicznych rdzeni procesora.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Wymagane uwierzytelnienie HTTP</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Aby uzyskać dostęp do tej witryny, musisz podać nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Ścieżka &quot;%1&quot; jest dowiązaniem symbolicznym.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Ścieżka &quot;%1&quot; istnieje, ale nie jest katalogiem.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Nie można zainicjować pamięci podręcznej z pustą ścieżką.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot; dla pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Nie można zainicjować pamięci podręcznej: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Nie można zsynchronizować unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Nie można wyczyścić unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Nie można usunąć pliku manifestu: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Błąd podczas czyszczenia pamięci podręcznej: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Nie można pobrać elementu z unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Nie można pobrać elementów z unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Nie można zarejestrować elementu w unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Nie można zarejestrować pustego elementu.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Nie można zarejestrować nieprawidłowego elementu o sumie kontrolnej %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Nie można zarejestrować elementu o sumie kontrolnej %1. Element o tej samej sumie kontrolnej już istnieje w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Błąd podczas kopiowania elementu do ścieżki &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Nie można usunąć elementu z unieważnionej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Nie można usunąć elementu o sumie kontrolnej %1: taki element nie istnieje.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Błąd podczas usuwania katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Błąd podczas unieważniania pamięci podręcznej: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Nie można otworzyć pliku manifestu: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Nie można zapisać zawartości pliku manifestu: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Wykryto niemożliwe rozwiązanie zależności. Wymuszony składnik &quot;%1&quot; zostałby odinstalowany, ponieważ jego zależność &quot;%2&quot; jest oznaczona do odinstalowania z powodu: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Wybrane składniki bez zależności:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Składniki dodane jako zależność dla &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Składniki dodane jako zależności automatyczne:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Składniki z rozwiązanymi zależnościami:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Nie można znaleźć brakującej zależności &quot;%1&quot; dla &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Wykryto rekurencję, składnik &quot;%1&quot; został już dodany z powodu: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Zależność cykliczna między komponentami: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Błąd analizy w %1 w miejscu %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Nieoczekiwany element główny %1, powinien być &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 ma nieprawidłową zawartość: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć pliku blokady &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać PID w pliku blokady &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Nie można uzyskać blokady pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Nie można zwolnić blokady pliku &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można skopiować pliku z &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można przenieść pliku z &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Nie można zapisać konfiguracji instalatora w %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Nie znaleziono znacznika, zatrzymano po %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Odczyt nie powiódł się po %1 bajtach: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do zapisu: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Zapis nie powiódł się po %1 bajtach: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Kopiowanie nie powiodło się: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Nie można otworzyć pliku tymczasowego: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Nie można otworzyć pliku tymczasowego dla szablonu %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bajtów</translation>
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
        <translation>Nie można odczytać zapisanych operacji z „%1”: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>W trybie aktualizacji składniki nie mogą mieć elementów podrzędnych.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nie można otworzyć żądanego pliku interfejsu &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Problem można rozwiązać, uruchamiając ponownie aplikację po wyczyszczeniu pamięci podręcznej z:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nie można wczytać żądanego pliku interfejsu &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Nie można otworzyć żądanego pliku licencji &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Nazwa pliku licencji nie jest prostą nazwą pliku</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Informacje o aktualizacji: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Podczas wczytywania wybranego składnika wystąpił błąd. Tego składnika nie można zainstalować.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Błąd: operacja %1 nie istnieje.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Składnik jest oznaczony do instalacji.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Składnik jest oznaczony do odinstalowania.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Składnik jest zainstalowany.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Składnik nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Nazwa komponentu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Zainstalowana wersja</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nowa wersja</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data wydania</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Wybierz komponenty</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Najpierw należy zaktualizować komponenty obowiązkowe, zanim będzie można wybrać inne komponenty do aktualizacji.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Wybierz komponenty do zainstalowania. Odznacz zainstalowane komponenty, aby je odinstalować. Komponenty już zainstalowane nie zostaną zaktualizowane.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Wybierz komponenty, które chcesz odinstalować.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Wybierz komponenty, które chcesz zainstalować.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Wybierz komponenty, które chcesz zaktualizować.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Przeglądaj pliki &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Wybierz plik pakietu Vaxo, aby zainstalować dodatkową zawartość, która nie jest bezpośrednio dostępna w repozytoriach online.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Zaznacz domyślne komponenty w widoku drzewa.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Przywróć pierwotny stan zaznaczenia wszystkich komponentów w widoku drzewa.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Zaznacz wszystkie komponenty w widoku drzewa.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Odznacz wszystkie komponenty w widoku drzewa.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Ten komponent zajmie około %1 na dysku twardym.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtruj włączone kategorie repozytoriów</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Pliki VAXO lub 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;nazwa zapisywanego klucza instalatora&gt; &lt;plik wykonywalny&gt; [argument1] [argument2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Wymagany obiekt instalatora w operacji %1 jest pusty.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Nie można zapisać wyjścia &quot;%1&quot; w pustym kluczu instalatora.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Nie udało się wykonać polecenia &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>brak wyjścia</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>brak wyniku w ciągu %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;źródło&gt; &lt;cel&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Nieprawidłowy argument w %1: trzeci argument, jeśli podany, musi mieć wartość forceOverwrite.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Nieprawidłowy argument w %1: katalog &quot;%2&quot; jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Nie udało się nadpisać &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Nie można przywrócić kopii zapasowej do &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć kopii zapasowej pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Nie udało się nadpisać pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Nie można zapisać wpisu pulpitu w &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nie można utworzyć dowiązania z &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Nie można usunąć dowiązania z &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Instalator w &quot;%1&quot; musi być instalatorem offline.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Nie można utworzyć katalogu docelowego: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Przechwycono nieznany wyjątek: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Nie można utworzyć ścieżki &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Nie można usunąć katalogu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nieobsługiwane archiwum &quot;%1&quot;: brak zarejestrowanej obsługi dla rozszerzenia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć archiwum &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można przenieść pliku &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Usuwanie pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Nie można ustawić uprawnień pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;cel&gt; &lt;położenie dowiązania&gt; [argumenty celu] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć kopii zapasowej pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Nie udało się nadpisać &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Nie udało się pobrać podpisu skrótu.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Nie można znaleźć składnika dla %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Schemat %1 nie jest obsługiwany (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Pobieranie archiwum &quot;%1&quot; dla składnika %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Błąd pobierania</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Nie można pobrać archiwum %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Przekroczono liczbę ponownych prób (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Nie można pobrać archiwów: %1
Błąd podczas wczytywania %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archiwum: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Razem: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Pobrano %1.</translation>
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
        <translation> - pozostały czas nieznany.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - pozostało %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dzień, </numerusform>
            <numerusform>%n dni, </numerusform>
            <numerusform>%n dni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n godzina, </numerusform>
            <numerusform>%n godziny, </numerusform>
            <numerusform>%n godzin, </numerusform>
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
        <translation>Weryfikacja skrótu podczas pobierania nie powiodła się: archiwum %1 nie zgadza się ze swoją sumą kontrolną (oczekiwano %2, otrzymano %3). Plik na serwerze jest uszkodzony lub nie należy do tego repozytorium.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Nieprawidłowy źródłowy URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Plik &quot;%1&quot; nie jest otwarty do zapisu: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Plik docelowy &quot;%1&quot; już istnieje, ale nie jest plikiem.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do zapisu: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Zapis do pliku &quot;%1&quot; nie powiódł się: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Wykryto pętlę przekierowań dla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Odrzucono przekierowanie z &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Zbyt wiele przekierowań podczas pobierania &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Nieznany błąd sieci podczas pobierania &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Błąd sieci podczas pobierania &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Anulowano transfery sieciowe.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Transfery sieciowe nie obsługują wstrzymywania i wznawiania.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>serwer odpowiedział %1 %2 dla &quot;%3&quot;</translation>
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
        <translation>Nie można uruchomić &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Nie podano programu.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Nie można uruchomić w trybie odłączonym: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Program uległ awarii: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Wykonanie nie powiodło się (nieoczekiwany kod wyjścia: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nieobsługiwane archiwum &quot;%1&quot;: brak zarejestrowanej obsługi dla rozszerzenia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć archiwum &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Błąd podczas odczytu zawartości archiwum &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Nie można wypakować &quot;%1&quot;: zostałby zapisany poza &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Wypakowywanie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można zapisać listy plików wypakowanych z &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Usuwanie plików wypakowanych z &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Nie można uzyskać rdzenia menedżera pakietów.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Przed kontynuowaniem należy zatrzymać ten proces: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Przed kontynuowaniem należy zatrzymać te procesy: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>Odebrano %1.</translation>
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
        <translation> - pozostały czas nieznany.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - pozostało %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dzień, </numerusform>
            <numerusform>%n dni, </numerusform>
            <numerusform>%n dni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n godzina, </numerusform>
            <numerusform>%n godziny, </numerusform>
            <numerusform>%n godzin, </numerusform>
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
        <translation>Kończenie instalacji %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Kliknij %1, aby zamknąć kreatora %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>Instalacja %1 nie powiodła się.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Uruchom %1 teraz.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Nie można uruchomić programu %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Ustawienia nie są zapisywalne.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;ścieżka źródłowa&gt; [przedrostek dostawcy]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Nieprawidłowy argument: katalog źródłowy nie może być pusty.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Nie udało się skopiować pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Nie można przygotować kopii zapasowej pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć kopii zapasowej pliku &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Witamy w instalatorze %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Dodaj lub usuń składniki</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;Aktualizuj składniki</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Usuń wszystkie składniki</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Pobieranie informacji ze zdalnych źródeł instalacji...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Dostępne jest tylko lokalne zarządzanie pakietami.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Dostępna jest ważna aktualizacja. Najpierw wybierz &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Ta czynność wymaga co najmniej jednego prawidłowego i włączonego repozytorium.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Nie można odczytać nagłówka wpisu: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do zapisu: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Nie można zamknąć archiwum &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać nagłówka wpisu dla &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Nie można zapisać danych &quot;%1&quot; do archiwum: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>katalog na ścieżce wpisu jest dowiązaniem symbolicznym, które mogłoby prowadzić poza cel</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>biblioteka archiwów nie podała przyczyny (stan %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Plik &quot;%1&quot; zmienił się podczas dodawania do archiwum.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Tworzenie archiwum &quot;%1&quot; zostało anulowane.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>archiwum kończy się przedwcześnie.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>archiwum kończy się przedwcześnie (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać archiwum &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Przeczytaj poniższą umowę licencyjną. Przed kontynuowaniem instalacji musisz zaakceptować jej warunki.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Akceptuję licencję.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Przeczytaj poniższe umowy licencyjne. Przed kontynuowaniem instalacji musisz zaakceptować ich warunki.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Akceptuję licencje.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Nie znaleziono plików licencji do skopiowania.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Wymagany obiekt instalatora w operacji %1 jest pusty.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Nie można zapisać pliku licencji &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Nie można zapisać pliku licencji &quot;%1&quot;: zawiera on inny tekst licencji.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Nieprawidłowy argument w %1: pusty argument wyszukiwania nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Anulowano pobieranie metadanych.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Działania repozytoriów ponownie uruchomiły pobieranie metadanych ponad %1 razy. Przerwano.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Brak silnika menedżera pakietów.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Pobieranie najnowszych informacji o aktualizacjach...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Nieznany wyjątek podczas pobierania.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Nie udało się pobrać repozytoriów.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Nie można pobrać Updates.xml z repozytorium %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Nie można otworzyć Updates.xml repozytorium %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Nie można pobrać prawidłowej wersji Updates.xml z repozytorium %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Pobieranie metainformacji ze zdalnego repozytorium... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Pobieranie metainformacji ze zdalnego repozytorium... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Wykryto niezgodność sumy kontrolnej dla &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Wypakowywanie metainformacji...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Nieznany wyjątek podczas wypakowywania.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Aktualizowanie lokalnej pamięci podręcznej o %n nowy element...</numerusform>
            <numerusform>Aktualizowanie lokalnej pamięci podręcznej o %n nowe elementy...</numerusform>
            <numerusform>Aktualizowanie lokalnej pamięci podręcznej o %n nowych elementów...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Nieznany wyjątek podczas aktualizowania pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Nie można rozpakować skompresowanych repozytoriów: nie udało się utworzyć katalogu tymczasowego.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Rozpakowywanie skompresowanych repozytoriów. To może chwilę potrwać...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Nie można pobrać skompresowanych repozytoriów: nie udało się utworzyć katalogu tymczasowego.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Brak danych logowania serwera proxy.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Uwierzytelnianie nie powiodło się.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Serwer proxy %1:%2 wymaga uwierzytelnienia.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 wymaga prawidłowych danych uwierzytelniających dla &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Błąd podczas wypakowywania archiwum &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Wpis &quot;%1&quot; leży poza swoim katalogiem.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć wypakowanego pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do zapisu: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Nieobsługiwane archiwum &quot;%1&quot;: brak zarejestrowanej obsługi dla rozszerzenia &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Wyczyszczenie katalogu pamięci podręcznej i ponowne uruchomienie aplikacji może rozwiązać problem.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Nie można pobrać Updates.xml z repozytorium %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Nazwa wpisu &quot;%1&quot; zawiera znak sterujący.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Ten program nie może zapisywać instalatorów.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Nie można podnieść uprawnień podczas uruchamiania z wiersza poleceń. Uruchom ponownie aplikację jako administrator.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Błąd podczas podnoszenia uprawnień.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Ścieżka instalacji nie może być pusta, podaj prawidłowy katalog.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Ścieżka instalacji nie może być względna, podaj ścieżkę bezwzględną.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Ścieżka lub katalog instalacji zawiera znaki spoza ASCII. Obecnie nie jest to obsługiwane! Wybierz inną ścieżkę lub inny katalog instalacji.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Ponieważ katalog instalacji jest w całości usuwany, instalacja w %1 jest zabroniona.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Ścieżka instalacji nie może zawierać &quot;%1&quot;, podaj prawidłowy katalog.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Wybrany katalog już istnieje i zawiera instalację. Wybierz inne miejsce instalacji.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Wybrano istniejący, niepusty katalog do instalacji.
Zostanie on całkowicie wyczyszczony podczas odinstalowywania tej aplikacji.
Instalacja w tym katalogu nie jest zalecana, ponieważ może się nie powieść.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Wybrano istniejący plik lub dowiązanie symboliczne, wybierz inne miejsce instalacji.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowy</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Błąd zapisu narzędzia konserwacji</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Aplikacja nie działa w trybie menedżera pakietów.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Nie znaleziono zainstalowanych pakietów.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Aplikacja działa w trybie deinstalacji.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Dostępna jest ważna aktualizacja, najpierw uruchom aktualizację.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Nie udało się odczytać pakietów z %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Nie można pobrać metainformacji: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Nie znaleziono informacji o źródłach aktualizacji.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Nie można pobrać zdalnego drzewa %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Wykryto cykl zależności między składnikami &quot;%1&quot; i &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Wymagane jest działanie użytkownika, ale urządzenie wyjściowe nie jest powiązane z terminalem.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Anulowanie instalatora</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Błąd uwierzytelniania</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Niektórych składników nie udało się całkowicie usunąć, ponieważ nie uzyskano uprawnień administratora: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Niektórych składników nie udało się całkowicie usunąć z powodu nieznanego błędu.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Nierozwiązane zależności</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Wczytywanie skryptów składników...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Błąd formatu</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Błąd dostępu</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Nie można zapisać konfiguracji instalatora w %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Żadnego z podanych składników nie można odinstalować.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Za mało miejsca na dysku na pliki tymczasowe i instalację. Dostępne: %1, wymagane minimum: %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Za mało miejsca na dysku na wszystkie wybrane składniki! Dostępne: %1, wymagane minimum: %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Za mało miejsca na dysku na pliki tymczasowe! Dostępne: %1, wymagane minimum: %2. Możesz wybrać inne miejsce na pliki tymczasowe, zmieniając ścieżkę lokalnej pamięci podręcznej w ustawieniach instalatora.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Wybrany wolumin wydaje się mieć wystarczająco miejsca na instalację, ale potem pozostanie wolne mniej niż 1% jego pojemności.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Wybrany wolumin wydaje się mieć wystarczająco miejsca na instalację, ale potem pozostanie wolne mniej niż 100 MB.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Instalacja zajmie %1 miejsca na dysku.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>ponieważ nie udało się odczytać żadnego repozytorium: żadne nie jest skonfigurowane lub żadnego nie pobrano (zobacz ostrzeżenia powyżej)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>ponieważ repozytoria udostępniają &quot;%1&quot;, a nie &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>ponieważ repozytoria nie zawierają żadnego składnika</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Nie można rozwiązać wszystkich zależności.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Nie można ustalić składników do odinstalowania.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Składniki, które zostaną usunięte:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Odmowa dostępu</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisywać w katalogu &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Część ścieżki instalacji jest plikiem: &quot;%1&quot;. Podaj prawidłowy katalog.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;: &quot;%2&quot; jest plikiem.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Nieprawidłowa nazwa archiwum &quot;%1&quot; składnika %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Nie można otworzyć archiwum &quot;%1&quot; składnika %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Nie można utworzyć katalogu tymczasowego: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Nie można utworzyć instalatora offline &quot;%1&quot;: nazwa nie jest nazwą pliku.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Zapisywanie podstawowego pliku wykonywalnego offline.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Nie udało się przejść do pozycji w pliku %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać pliku wykonywalnego offline w &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Nie można skopiować zastępczego pliku wykonywalnego do tymczasowej lokalizacji &quot;%1&quot; z &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Nie można usunąć katalogu tymczasowego &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Nie można zainstalować %1. Nie znaleziono składnika.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Nie można zainstalować %1. Składnik jest wirtualny.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Nie można zainstalować %1. Składnik pochodzi od składnika wirtualnego %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Składnik %1 jest już zainstalowany</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Nie można zainstalować składnika %1. Jest zainstalowany tylko jako automatyczna zależność %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Nie można zainstalować składnika %1. Nie można go zaznaczyć, musisz wybrać jeden z jego podskładników.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Nie można zainstalować składnika %1. Podczas jego wczytywania wystąpił problem, dlatego jest oznaczony jako niestabilny i nie można go wybrać.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Zmienna &apos;TargetDir&apos; nie jest ustawiona.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Przygotowywanie instalacji...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Nie można instalować z lokalizacji sieciowej</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Tworzenie narzędzia konserwacji</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Instalacja zakończona!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Instalacja przerwana!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Tworzenie lokalnego repozytorium</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Zatrzymaj procesy</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Aby kontynuować, należy zatrzymać te procesy:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Instalacja anulowana przez użytkownika</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Przekroczono liczbę ponownych prób</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć pliku danych &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Nie można ustawić uprawnień &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można zmienić nazwy &quot;%1&quot; na &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Zapisywanie narzędzia konserwacji.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Nie można utworzyć katalogu docelowego dla instalatora.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Przygotowywanie konfiguracji instalatora...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Tworzenie instalatora...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Nie udało się utworzyć instalatora offline. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Przygotowywanie generowania offline...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Generowanie offline zakończone pomyślnie.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Generowanie offline przerwane!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Błąd instalatora</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Błąd podczas usuwania:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>Wycofano %1 z %2 operacji.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Wycofywanie zakończone.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Usuwanie zakończone pomyślnie.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Usuwanie przerwane.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>Zainstalowano %1 z %2 składników.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Wszystkie składniki zainstalowane.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Przygotowywanie do rozpakowania składników...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>Ukończono %1 z %2 operacji.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Rozpakowywanie składników...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Błąd podczas instalacji (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Instalowanie składnika %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Tej operacji nie można wykonać z lokalizacji sieciowej</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Usuwanie odznaczonych składników...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Aktualizacja zakończona!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Aktualizacja przerwana!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Pobieranie pakietów...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Instalacja anulowana przez użytkownika.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Wszystkie pobierania zakończone.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Nie można zapisać operacji &quot;%1&quot; w &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Usuniętych plików nie można zachować do końca aktualizacji: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Instalator %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Konserwacja %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Nie można instalować z lokalizacji sieciowej.
Skopiuj instalator na dysk lokalny</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Określ ustawienia serwera proxy i skonfiguruj repozytoria dodatkowych składników.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Czy chcesz anulować usuwanie?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Czy chcesz anulować instalację?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Czy chcesz zamknąć deinstalator?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Czy chcesz zamknąć aplikację konserwacji?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Czy chcesz zamknąć instalator?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Pytanie - %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Pokaż szczegóły</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Ukryj szczegóły</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Nie udało się wczytać obrazu &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>O&amp;dinstaluj</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Odinstalowywanie %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualizuj</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Aktualizowanie składników %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instaluj</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalowanie %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Aktualizowanie</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Odinstalowywanie</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Dane logowania serwera proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Serwer proxy %1 wymaga nazwy użytkownika i hasła.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Wymagane jest działanie użytkownika, ale urządzenie wyjściowe nie jest powiązane z terminalem.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Uprzywilejowany pomocnik uruchamiający program przestał działać.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Gotowy do instalacji</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Gotowy do aktualizacji</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Gotowy do odinstalowania</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>O&amp;dinstaluj</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Wszystkie informacje potrzebne do usunięcia %1 z komputera są dostępne.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Katalog programu %2 zostanie całkowicie usunięty&lt;/font&gt; wraz z całą zawartością!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Ak&amp;tualizuj</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Gotowy do aktualizacji pakietów</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Wszystkie informacje potrzebne do aktualizacji instalacji są dostępne.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instaluj</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Wszystkie informacje potrzebne do zainstalowania %1 na komputerze są dostępne.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Rejestrowanie typów plików jest obsługiwane tylko w systemie Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>Utracono połączenie z uprzywilejowanym pomocnikiem, gdy %1 był otwarty.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Odpowiedź jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Nie można odczytać wszystkich danych po wysłaniu polecenia: %1. Oczekiwano bajtów: %2, odebrano bajtów: %3. Błąd: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Wywołanie &quot;%1&quot; z pustym argumentem wyszukiwania nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Wywołanie &quot;%1&quot; z argumentem trybu &quot;%2&quot; nie jest obsługiwane. Użyj string lub regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Nie można otworzyć zasobu %1 do odczytu.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Odczyt nie powiódł się po %1 bajtach: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Zapis nie powiódł się po %1 bajtach: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Kończenie instalacji %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Nieprawidłowa nazwa kontekstu skryptu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Nie można otworzyć pliku skryptu %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>w wierszu numer: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Wyjątek podczas wczytywania skryptu składnika &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Błąd w funkcji skryptu %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Błąd w funkcji skryptu %1 („%2”): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Błąd w funkcji skryptu %1 („%2”, wiersz %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Obiekt instalatora wymagany w operacji %1 jest pusty.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Samoczynne ponowne uruchomienie: dozwolone tylko w trybie aktualizacji lub menedżera pakietów.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Samoczynne ponowne uruchomienie: nieprawidłowe argumenty</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Serwer wymaga uwierzytelnienia</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Aby uzyskać dostęp do tej witryny, podaj nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Brak argumentów &quot;%1&quot; w wywołaniu %2 z argumentami &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Wywołanie &quot;%1&quot; z argumentem metody &quot;%2&quot; nie jest obsługiwane. Użyj set, remove, add_array_value lub remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Nie można zapisać pliku ustawień &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Żaden z argumentów nie może być pusty: źródło &quot;%1&quot;, cel &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Nie można przenieść pliku z &quot;%1&quot; do &quot;%2&quot;, ponieważ ścieżka docelowa istnieje i nie można jej usunąć.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można przenieść pliku &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Przenoszenie pliku &quot;%1&quot; do &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Skróty menu Start</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Wybierz menu Start, w którym mają zostać utworzone skróty programu. Możesz też wpisać nazwę, aby utworzyć nowy katalog.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Folder instalacji</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Podaj katalog, w którym zostanie zainstalowany %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rzeglądaj...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Przeglądaj system plików, aby wybrać katalog instalacji.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Wybierz folder instalacji</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Brak silnika menedżera pakietów.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Pusty adres URL repozytorium.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Pobieranie anulowane.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Przekroczono limit czasu podczas testowania repozytorium „%1”.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Nie można otworzyć Updates.xml do odczytu: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Nie można przetworzyć Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Uwierzytelnianie nie powiodło się.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Nieznany błąd podczas testowania repozytorium &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Odmowa użycia pliku danych &quot;%1&quot; z uprawnieniami administratora: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>„%1” jest uszkodzony lub niekompletny: brakuje danych instalatora na jego końcu (%2) Pobierz lub zbuduj instalator ponownie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>„%1” jest uszkodzony: nie można odczytać zawartych w nim danych narzędzia konserwacji: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>„%1” jest uszkodzony: nie można odczytać danych instalatora na jego końcu (%2) Pobierz lub zbuduj instalator ponownie.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Nie można uruchomić instalatora</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Plik docelowy istnieje</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Inna instancja %1 już działa. Zaczekaj na jej zakończenie, zamknij ją lub uruchom ponownie system.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Nie można wyznaczyć isDefault w %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Klient debugowania nie ma wbudowanego klucza: podaj gniazdo i klucz jego serwera, jak w --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Pusta wartość opcji &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Nie można uruchomić instalatora jako programu aktualizacji.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Nie można uruchomić instalatora jako menedżera pakietów.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Nie można uruchomić instalatora jako deinstalatora.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Pusta lista repozytoriów dla opcji &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Pusta lista repozytoriów dla opcji &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Pusta lista repozytoriów dla opcji &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Pusta lista repozytoriów dla opcji &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Nieprawidłowa wartość &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Brak argumentów opcji %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Nieprawidłowe argumenty dla %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Nieprawidłowa wartość przycisku %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Błąd uzyskiwania uprawnień administratora</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Ostatnie uruchomienie narzędzia konserwacji z uprawnieniami administratora zostało przerwane i tylko uruchomienie z tymi uprawnieniami może cofnąć to, co zaczęło. Uruchom „%1” z uprawnieniami administratora, aby naprawić instalację.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Ostatnie uruchomienie narzędzia konserwacji zostało przerwane i tego, co zaczęło, nie można cofnąć: system plików „%1” jest tylko do odczytu. Uruchom narzędzie konserwacji ponownie, gdy będzie zapisywalny, aby naprawić instalację.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Nie można uzyskać autoryzacji.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Nie można uzyskać autoryzacji potrzebnej do kontynuowania instalacji.

Uruchom program instalacyjny jako użytkownik z odpowiednimi uprawnieniami
lub zaakceptuj podniesienie uprawnień, jeśli pojawi się pytanie.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Nie można uzyskać autoryzacji potrzebnej do kontynuowania instalacji.
 Przerwij instalację lub użyj rozwiązania zastępczego, uruchamiając

%1

jako użytkownik z odpowiednimi uprawnieniami, a następnie kliknij OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Nie można otworzyć zasobu %1: %2</translation>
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
        <translation>Nie można otworzyć pliku ustawień %1 do odczytu: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez serwera proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Systemowe ustawienia proxy</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ręczna konfiguracja proxy</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>Proxy HTTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>Proxy FTP:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repozytoria</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>W razie potrzeby dodaj nazwę użytkownika i hasło do uwierzytelnienia.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Używaj tylko tymczasowych repozytoriów</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Pokaż hasła</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Lokalna pamięć podręczna</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Metainformacje ze zdalnych repozytoriów są przechowywane na dysku, aby przyspieszyć wczytywanie. Możesz wybrać inny katalog pamięci podręcznej lub wyczyścić zawartość bieżącej.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Ścieżka pamięci podręcznej:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Czyszczenie pamięci podręcznej...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Wyczyść pamięć podręczną</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Usuwa zawartość katalogu pamięci podręcznej</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Zaznacz, aby używać repozytorium podczas pobierania.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Dodaj nazwę użytkownika do uwierzytelnienia na serwerze.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Dodaj hasło do uwierzytelnienia na serwerze.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>Adres URL serwera zawierającego prawidłowe repozytorium.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repozytorium</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Repozytoria domyślne</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Repozytoria tymczasowe</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Repozytoria zdefiniowane przez użytkownika</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Ukryj hasła</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Repozytorium zostało pomyślnie przetestowane.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Podczas testowania tego repozytorium wystąpił błąd.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Czy chcesz wyłączyć repozytorium?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Czy chcesz włączyć repozytorium?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Pamięć podręczna została wyczyszczona!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Nie można przywrócić &quot;%1&quot;: %2. Plik jest przechowywany w &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć kosza cofania &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Nie można zachować &quot;%1&quot; w koszu cofania &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Odznaczone składniki:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Składniki zastąpione przez &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Usuwanie składników wirtualnych bez istniejących zależności:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Usunięto zależność składników &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Usunięto automatyczną zależność składników &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Zmiana nazwy pliku &quot;%1&quot; na &quot;%2&quot; nie powiodła się: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>dokładnie %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>co najmniej %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>nie więcej niż %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argument, oczekiwano %2.</numerusform>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argumenty, oczekiwano %2.</numerusform>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argumentów, oczekiwano %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argument, oczekiwano %2 w postaci: %3.</numerusform>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argumenty, oczekiwano %2 w postaci: %3.</numerusform>
            <numerusform>Nieprawidłowe argumenty w %1: podano %n argumentów, oczekiwano %2 w postaci: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementy zagnieżdżone głębiej niż %1 poziomów</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Nie można skopiować nieistniejącego pliku: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Nie można przywrócić kopii zapasowej do &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć kopii zapasowej pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Nie można przywrócić kopii zapasowej dla &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Skróty kryptograficzne nie są zgodne.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Pobieranie anulowane.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Pobrano %1.</translation>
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
        <translation> - pozostały czas nieznany.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - pozostało %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dzień, </numerusform>
            <numerusform>%n dni, </numerusform>
            <numerusform>%n dni, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n godzina, </numerusform>
            <numerusform>%n godziny, </numerusform>
            <numerusform>%n godzin, </numerusform>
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
        <translation>Nie można pobrać %1. Nie można utworzyć katalogu dla &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Nie można pobrać %1. Nie można utworzyć pliku &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Nie można pobrać %1. Zapis do pliku &quot;%2&quot; nie powiódł się: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Nie można pobrać %1. Serwer odpowiedział na wznowione żądanie nieprawidłowym zakresem.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Nie można pobrać %1. Odrzucono przekierowanie do &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Nie można pobrać %1. Zbyt wiele przekierowań.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Serwer nie odpowiada.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Nie można pobrać %1. Wznowienie transferu nie powiodło się: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Anulowano żądanie uwierzytelnienia.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Bezpieczne połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Wystąpił błąd podczas łączenia z: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Może to być problem z konfiguracją serwera lub ktoś próbuje podszyć się pod serwer.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Jeśli wcześniej łączono się z tym serwerem bez problemów lub mu ufasz, błąd może być tymczasowy i możesz spróbować ponownie.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Odcisk SHA-256 certyfikatu: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Zaakceptuj certyfikat i spróbuj ponownie</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>serwer odpowiedział %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do odczytu: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Nie można otworzyć pliku &quot;%1&quot; do zapisu: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Zapis do pliku &quot;%1&quot; nie powiódł się: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Nie można utworzyć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć katalogu &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Nie można usunąć pliku &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Nie można skopiować pliku &quot;%1&quot; do &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Nie można przywrócić kopii zapasowej dla &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku zasobów &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Nie można usunąć katalogu &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Katalog nie istnieje.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Nie można ponownie utworzyć katalogu &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>Uruchomiono %1</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>Nie można zatrzymać %1</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Nie można zatrzymać zadania %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>Nie można wstrzymać %1</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Nie można wstrzymać zadania %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Nie można wznowić zadania %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>Ukończono %1</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Brak dostępu do informacji o pakietach tej aplikacji.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Dla tej aplikacji nie ustawiono źródeł pakietów.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>Znaleziono %n aktualizację.</numerusform>
            <numerusform>Znaleziono %n aktualizacje.</numerusform>
            <numerusform>Znaleziono %n aktualizacji.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Pobieranie Updates.xml ze źródeł aktualizacji.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Nie można pobrać źródła pakietów %1 z &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Pobrano pliki Updates.xml ze źródeł aktualizacji.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Obliczanie odpowiednich aktualizacji.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Obliczono aktualizacje aplikacji.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml ma nieprawidłową zawartość: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Nie można odczytać &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Nieoczekiwany element główny %1, powinien być &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Brak elementu ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Brak elementu ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Element PackageUpdate bez Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Element PackageUpdate bez Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Element PackageUpdate bez ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Następujące opcje wzajemnie się wykluczają: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Podano %1 polecenia; naraz można użyć tylko jednego.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Znaleziono polecenie, ale nie jest pierwszym argumentem pozycyjnym. Podano „%1”.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Nieznana opcja: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Przechwycono nieznany wyjątek.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Serwer debugowania nie ma wbudowanego klucza: podaj go, jak w --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Brak klucza serwera na standardowym wejściu.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Nieprawidłowe argumenty opcji --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Graficzny instalator wymaga ekranu, a żaden nie jest dostępny (zmienna DISPLAY nie jest ustawiona). Uruchom go w sesji pulpitu lub bez interfejsu z poleceniem takim jak install, update, remove lub list: --help wymienia je wszystkie.</translation>
    </message>
</context>
</TS>
