<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>О программе установки %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>О программе обслуживания %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Прокси-сервер требует аутентификации.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Не удаётся перейти к позиции %1 для чтения данных операций.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Не удаётся перейти к позиции %1 для чтения блока коллекций ресурсов.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Неожиданный размер данных операций в позиции %1: прочитано %2 из %3 байт.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Повреждён индекс коллекций ресурсов в позиции %1: имя %2 зарезервировано.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Не удаётся открыть метаресурс %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Не удаётся перейти к позиции %1 для чтения количества встроенных метаданных.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Неожиданное несоответствие метаресурсов. Прочитано %1, ожидалось: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Не удаётся перейти к позиции %1 для чтения сегмента коллекций ресурсов.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Неожиданный размер полезных данных %1 для данных, заканчивающихся в позиции %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Нельзя проверить наличие обновлений с помощью программы установки.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Нельзя вывести список установленных пакетов с помощью программы установки.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Нельзя обновить пакеты с помощью программы установки.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Нельзя выполнить установку по умолчанию с помощью средства обслуживания.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Нельзя удалить пакеты с помощью программы установки.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Автономную программу установки можно создать только из сетевой программы установки.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Не указан аргумент с компонентами.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Недопустимое регулярное выражение &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Ничего не установлено: целевой каталог «%1» не пуст, и его использование не подтверждено.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix поддерживает графический режим и режим без интерфейса. Операции установки можно вызывать следующими командами и параметрами. Обратите внимание, что параметры с пометкой &quot;CLI&quot; доступны только в режиме без интерфейса.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Команды:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Примечание: параметр --%1 позволяет задать
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>дополнительные фильтры для поиска
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Подробный режим. Выводит больше сведений. Повторное указание -%1 или --%2 повышает подробность.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Включает журналирование по заданным правилам. Правила журналирования, разделённые запятыми, имеют синтаксис: loggingCategory=true/false. Пустые правила включают все категории журнала. Следующие правила включают одну категорию: obx.*=false, obx.category=true. Доступны следующие категории журнала:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Команда, которую выполнит программа установки. Обратите внимание, что поставщик может отключить эту функцию.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Дополнительные аргументы команды, разделённые пробелами.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Пара ключ-значение, задаваемая внутри платформы.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - установить пакеты по умолчанию или выбранные пакеты - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - показать сведения о доступных обновлениях в средстве обслуживания
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - обновить все или выбранные пакеты - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - удалить пакеты и их дочерние компоненты - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - вывести список установленных пакетов - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - искать доступные пакеты - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - создать автономную программу установки из выбранных пакетов - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - очистить локальный кэш метаданных
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - удалить все пакеты и весь каталог программы</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показывает сведения о версии.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Добавляет локальный или удалённый репозиторий в список пользовательских репозиториев.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Добавляет локальный или удалённый репозиторий в список временно доступных репозиториев.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Задаёт локальный или удалённый репозиторий как временный; при получении данных используется только он.
Примечание: URI должен начинаться с протокола, т. е. file:///, https://, http:// или ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Использовать системный прокси в Windows и Linux. В macOS этот параметр не действует. (По умолчанию)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Не использовать системный прокси.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускает приложение в режиме обновления. Это переопределяет внутреннюю метку, по которой определяется тип запущенной программы.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускает приложение в режиме управления пакетами. Это переопределяет внутреннюю метку, по которой определяется тип запущенной программы.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускает приложение в режиме удаления. Это переопределяет внутреннюю метку, по которой определяется тип запущенной программы.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Задаёт корневой каталог установки.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Задаёт своё имя файла для создаваемой автономной программы установки. Без этого параметра используется исходное имя с суффиксом &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Использовать указанный модуль платформы.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Разрешает снимать отметку с обязательных компонентов.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Снимает отметку с компонентов, отмеченных по умолчанию.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Отключает проверку свободного места в месте установки.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Показывать виртуальные компоненты в программе установки и диспетчере пакетов.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Устанавливает файл VAXO или 7z. Файл VAXO (Board Support Package) должен быть файлом .7z с допустимым репозиторием.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Создаёт локальный репозиторий в каталоге установки. Для сетевых программ установки этот параметр не действует.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Список дополнительных фильтров ключ-значение через запятую для поиска пакетов командой search. Ключами могут быть любые элементы сведений о пакете, например &quot;DisplayName&quot; и &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Задаёт путь к локальному кэшу метаданных. Текущий пользователь должен иметь право записи по этому пути.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Принимает все запросы без участия пользователя.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Отклоняет все запросы без участия пользователя.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Автоматически отвечает на запросы по идентификатору сообщения и значению кнопки. Можно указать несколько пар идентификатор=значение через запятую, например --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Автоматически отвечает на запросы значениями по умолчанию.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Принимает все лицензии без участия пользователя.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Автоматически задаёт значения QFileDialog getExistingDirectory() или getOpenFileName(), запрашиваемые сценарием установки. Можно указать несколько пар идентификатор=значение через запятую, например --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Подтверждает начало установки, обновления или удаления компонентов без участия пользователя.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Выполняет сценарий, указанный в аргументе.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Запускает приложение как процесс без интерфейса, ожидающий команд. Режим может быть DEBUG или PRODUCTION. В режиме DEBUG значения параметра можно опустить. Примечание: сервер не завершается сам, процесс нужно завершить вручную.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Запускает приложение для отладки взаимодействия клиента и сервера. Если значение опущено, клиент использует значение по умолчанию. Примечание: в этом случае клиентское приложение не запускает процесс сервера, его нужно запустить самостоятельно.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Задаёт порт, к которому может подключиться Tandrel. Без порта Tandrel не подключается. Примечание: для поддержки Tandrel нужно сначала собрать OBX с параметром TANDREL_PATH, указывающим на папку установки Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Задаёт максимальное число потоков для параллельных операций при распаковке компонентов. Укажите положительное число или 0 (по умолчанию), чтобы приложение само определило оптимальное число по количеству логических ядер процессора.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Требуется HTTP-аутентификация</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Для доступа к этому сайту нужно указать имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>Путь &quot;%1&quot; является символической ссылкой.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Путь &quot;%1&quot; существует, но не является каталогом.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Нельзя инициализировать кэш с пустым путём.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Не удаётся создать каталог &quot;%1&quot; для кэша.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Не удаётся инициализировать кэш: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Нельзя синхронизировать недействительный кэш.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Нельзя очистить недействительный кэш.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Не удаётся удалить файл манифеста: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Ошибка при очистке кэша: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Нельзя получить элемент из недействительного кэша.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Нельзя получить элементы из недействительного кэша.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Нельзя зарегистрировать элемент в недействительном кэше.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Нельзя зарегистрировать пустой элемент.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Нельзя зарегистрировать недопустимый элемент с контрольной суммой %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Нельзя зарегистрировать элемент с контрольной суммой %1. В кэше уже есть элемент с такой контрольной суммой.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Ошибка при копировании элемента в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Нельзя удалить элемент из недействительного кэша.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Нельзя удалить элемент с контрольной суммой %1: такого элемента нет.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Ошибка при удалении каталога &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Ошибка при аннулировании кэша: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Не удаётся открыть файл манифеста: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Не удаётся записать содержимое файла манифеста: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Обнаружено невозможное разрешение зависимостей. Обязательный компонент &quot;%1&quot; был бы удалён, так как его зависимость &quot;%2&quot; отмечена для удаления по причине: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Выбранные компоненты без зависимостей:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Компоненты, добавленные как зависимость для &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Компоненты, добавленные как автоматические зависимости:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Компоненты с разрешёнными зависимостями:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Не найдена отсутствующая зависимость &quot;%1&quot; для &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Обнаружена рекурсия, компонент &quot;%1&quot; уже добавлен по причине: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Циклическая зависимость между компонентами: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не удаётся открыть %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Ошибка разбора в %1, позиция %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Неожиданный корневой элемент %1, должен быть &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 содержит недопустимые данные: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Имя файла не указано.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать файл блокировки &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать PID в файл блокировки &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Не удаётся получить блокировку файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Не удаётся снять блокировку файла &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся скопировать файл из &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переместить файл из &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не удаётся скопировать файл &quot;%1&quot; в &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся скопировать файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Не удаётся записать конфигурацию программы установки в %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Метка не найдена, остановлено после %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Ошибка чтения после %1 байт: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для записи: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Ошибка записи после %1 байт: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Ошибка копирования: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Не удаётся открыть временный файл: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Не удаётся открыть временный файл для шаблона %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>ЭБ</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ЗБ</translation>
    </message>
    <message>
        <source>YB</source>
        <translation>ИБ</translation>
    </message>
    <message>
        <source>Cannot read the stored operations from &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать сохранённые операции из «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>В режиме обновления у компонентов не может быть дочерних элементов.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не удаётся открыть запрошенный файл интерфейса &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Это можно исправить, перезапустив приложение после очистки кэша в:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не удаётся загрузить запрошенный файл интерфейса &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не удаётся открыть запрошенный файл лицензии &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Имя файла лицензии не является простым именем файла</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Сведения об обновлении: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>При загрузке выбранного компонента произошла ошибка. Этот компонент нельзя установить.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Ошибка: операция %1 не существует.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Компонент отмечен для установки.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Компонент отмечен для удаления.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Компонент установлен.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Компонент не установлен.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Имя компонента</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Установленная версия</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата выпуска</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Выбор компонентов</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Сначала необходимо обновить обязательные компоненты, после чего можно будет выбрать другие компоненты для обновления.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Выберите компоненты для установки. Снимите выбор с установленных компонентов, чтобы удалить их. Уже установленные компоненты не будут обновлены.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Выберите компоненты, которые нужно удалить.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Выберите компоненты, которые нужно установить.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Выберите компоненты, которые нужно обновить.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Обзор файлов &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Выберите файл пакета Vaxo, чтобы установить дополнительное содержимое, недоступное напрямую в онлайн-репозиториях.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Выбрать компоненты по умолчанию в дереве.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Вернуть все компоненты в дереве к исходному состоянию выбора.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Выбрать все компоненты в дереве.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Снять выбор со всех компонентов в дереве.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Этот компонент займёт примерно %1 на жёстком диске.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Отфильтровать включённые категории репозиториев</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Файлы VAXO или 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;имя сохраняемого ключа установщика&gt; &lt;исполняемый файл&gt; [аргумент1] [аргумент2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Нужный объект установщика в операции %1 пуст.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Нельзя сохранить вывод &quot;%1&quot; в пустой ключ установщика.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Не удалось выполнить команду &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>нет вывода</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>нет результата за %1 мс</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;источник&gt; &lt;цель&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Недопустимый аргумент в %1: третий аргумент, если указан, должен быть forceOverwrite.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Недопустимый аргумент в %1: каталог &quot;%2&quot; недопустим.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Не удалось перезаписать &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся скопировать файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Не удаётся восстановить резервную копию в &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать резервную копию файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Не удалось перезаписать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Не удаётся записать ярлык рабочего стола в &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не удаётся создать ссылку из &quot;%1&quot; на &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не удаётся удалить ссылку из &quot;%1&quot; на &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Программа установки в &quot;%1&quot; должна быть автономной.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Не удаётся создать целевой каталог: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Перехвачено неизвестное исключение: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Не удаётся создать путь &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Не удаётся удалить каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Неподдерживаемый архив &quot;%1&quot;: для расширения &quot;%2&quot; не зарегистрирован обработчик.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать архив &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переместить файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Удаление файла &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Не удаётся задать права доступа к файлу &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;цель&gt; &lt;расположение ссылки&gt; [аргументы цели] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать резервную копию файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Не удалось перезаписать &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Не удалось загрузить подпись хеша.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Не найден компонент для %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Схема %1 не поддерживается (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Загрузка архива &quot;%1&quot; для компонента %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Не удаётся загрузить архив %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Превышено число повторов (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Не удаётся получить архивы: %1
Ошибка при загрузке %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Архив: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Всего: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Загружено %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - оставшееся время неизвестно.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - осталось %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дня, </numerusform>
            <numerusform>%n дней, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n час, </numerusform>
            <numerusform>%n часа, </numerusform>
            <numerusform>%n часов, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Проверка хеша при загрузке не пройдена: архив %1 не соответствует своей контрольной сумме (ожидалось %2, получено %3). Файл на сервере повреждён или не относится к этому репозиторию.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Недопустимый исходный URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Файл &quot;%1&quot; не открыт для записи: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Целевой файл &quot;%1&quot; уже существует, но не является файлом.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для записи: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Ошибка записи в файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Обнаружен цикл перенаправлений для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Перенаправление с &quot;%1&quot; на &quot;%2&quot; отклонено.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Слишком много перенаправлений при загрузке &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Неизвестная сетевая ошибка при загрузке &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Сетевая ошибка при загрузке &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Сетевые передачи отменены.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Сетевые передачи не поддерживают приостановку и возобновление.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>сервер ответил %1 %2 для &quot;%3&quot;</translation>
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
        <translation>Не удаётся запустить &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Программа не указана.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Не удаётся запустить в отсоединённом режиме: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Программа аварийно завершилась: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Ошибка выполнения (неожиданный код выхода: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Неподдерживаемый архив &quot;%1&quot;: для расширения &quot;%2&quot; не зарегистрирован обработчик.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть архив &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Ошибка при чтении содержимого архива &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Нельзя извлечь &quot;%1&quot;: он был бы записан за пределами &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Извлечение &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся записать список файлов, извлечённых из &quot;%1&quot;, в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Удаление файлов, извлечённых из &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Не удаётся получить ядро диспетчера пакетов.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Перед продолжением нужно остановить этот процесс: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Перед продолжением нужно остановить эти процессы: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>Получено %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - оставшееся время неизвестно.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - осталось %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дня, </numerusform>
            <numerusform>%n дней, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n час, </numerusform>
            <numerusform>%n часа, </numerusform>
            <numerusform>%n часов, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Завершение установки %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Нажмите %1, чтобы выйти из мастера %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>Установка %1 не удалась.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Запустить %1 сейчас.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Не удалось запустить программу %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Настройки недоступны для записи.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Не удалось записать настройки.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;исходный путь&gt; [префикс поставщика]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Недопустимый аргумент: исходный каталог не может быть пустым.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Не удалось скопировать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Не удаётся подготовить резервное копирование файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать резервную копию файла &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Добро пожаловать в программу установки %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Добавить или удалить компоненты</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;Обновить компоненты</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Удалить все компоненты</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Получение сведений из удалённых источников установки...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Обновлений нет.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Доступно только локальное управление пакетами.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Доступно важное обновление. Сначала выберите &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Для этого действия нужен хотя бы один допустимый и включённый репозиторий.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Не удаётся прочитать заголовок записи: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для записи: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Не удаётся закрыть архив &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать заголовок записи для &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Не удаётся записать данные &quot;%1&quot; в архив: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>каталог на пути записи является символической ссылкой, которая может вести за пределы цели</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>библиотека архивов не указала причину (состояние %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Файл &quot;%1&quot; изменился во время добавления в архив.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Создание архива &quot;%1&quot; отменено.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>архив обрывается раньше времени.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>архив обрывается раньше времени (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать архив &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Прочтите следующее лицензионное соглашение. Перед продолжением установки необходимо принять его условия.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Я принимаю лицензию.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Прочтите следующие лицензионные соглашения. Перед продолжением установки необходимо принять их условия.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Я принимаю лицензии.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Файлы лицензий для копирования не найдены.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Нужный объект установщика в операции %1 пуст.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Не удаётся записать файл лицензии &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Не удаётся записать файл лицензии &quot;%1&quot;: он содержит другой текст лицензии.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Недопустимый аргумент в %1: пустой аргумент поиска не поддерживается.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Загрузка метаданных отменена.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Действия репозиториев перезапускали загрузку метаданных более %1 раз. Отказ.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Отсутствует ядро диспетчера пакетов.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Получение последних сведений об обновлениях...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Неизвестное исключение при загрузке.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Не удалось получить репозитории.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Не удаётся получить Updates.xml из репозитория %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Не удаётся открыть Updates.xml репозитория %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Не удаётся получить допустимую версию Updates.xml из репозитория %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Получение метаданных из удалённого репозитория... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Получение метаданных из удалённого репозитория... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Обнаружено несовпадение контрольной суммы для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Извлечение метаданных...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Неизвестное исключение при извлечении.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Обновление локального кэша: %n новый элемент...</numerusform>
            <numerusform>Обновление локального кэша: %n новых элемента...</numerusform>
            <numerusform>Обновление локального кэша: %n новых элементов...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Неизвестное исключение при обновлении кэша.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Не удаётся распаковать сжатые репозитории: не удалось создать временный каталог.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Распаковка сжатых репозиториев. Это может занять некоторое время...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Не удаётся получить сжатые репозитории: не удалось создать временный каталог.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Нет учётных данных прокси.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ошибка аутентификации.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Прокси-сервер %1:%2 требует аутентификации.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 требует действительные учётные данные для &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Ошибка при извлечении архива &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Запись &quot;%1&quot; находится за пределами своего каталога.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть извлечённый файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для записи: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Неподдерживаемый архив &quot;%1&quot;: для расширения &quot;%2&quot; не зарегистрирован обработчик.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Это можно исправить, очистив каталог кэша и перезапустив приложение.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Не удаётся получить Updates.xml из репозитория %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Имя записи &quot;%1&quot; содержит управляющий символ.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Эта программа не может создавать установщики.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Нельзя повысить права доступа при запуске из командной строки. Перезапустите приложение от имени администратора.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Ошибка при повышении прав доступа.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Путь установки не может быть пустым, укажите допустимый каталог.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Путь установки не может быть относительным, укажите абсолютный путь.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Путь или каталог установки содержит символы не из ASCII. Сейчас это не поддерживается! Выберите другой путь или каталог установки.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Так как каталог установки удаляется полностью, установка в %1 запрещена.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Путь установки не должен содержать &quot;%1&quot;, укажите допустимый каталог.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Выбранный каталог уже существует и содержит установку. Выберите другое место установки.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Для установки выбран существующий непустой каталог.
Обратите внимание: при удалении этого приложения он будет полностью стёрт.
Устанавливать в этот каталог не рекомендуется, так как установка может завершиться ошибкой.
Продолжить?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Выбран существующий файл или символическая ссылка, выберите другое место установки.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Ошибка записи средства обслуживания</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Приложение запущено не в режиме управления пакетами.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Установленные пакеты не найдены.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Приложение запущено в режиме удаления.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Доступно важное обновление, сначала запустите обновление.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Не удалось прочитать пакеты из %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Не удаётся получить метаданные: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Не найдены сведения об источниках обновлений.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Не удаётся получить удалённое дерево %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Обнаружена циклическая зависимость между компонентами &quot;%1&quot; и &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Требуется ввод пользователя, но устройство вывода не связано с терминалом.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Отмена установки</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Некоторые компоненты не удалось полностью удалить, так как не получены права администратора: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Некоторые компоненты не удалось полностью удалить из-за неизвестной ошибки.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Неразрешённые зависимости</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Загрузка сценариев компонентов...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Ошибка формата</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Ошибка доступа</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Не удаётся записать конфигурацию программы установки в %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Ни один из указанных компонентов нельзя удалить.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Недостаточно места на диске для временных файлов и установки. Доступно %1, а требуется не менее %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Недостаточно места на диске для всех выбранных компонентов! Доступно %1, а требуется не менее %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Недостаточно места на диске для временных файлов! Доступно %1, а требуется не менее %2. Можно выбрать другое место для временных файлов, изменив путь к локальному кэшу в настройках программы установки.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>На выбранном томе, похоже, достаточно места для установки, но после неё останется свободным менее 1% тома.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>На выбранном томе, похоже, достаточно места для установки, но после неё останется свободным менее 100 МБ.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Установка займёт %1 места на диске.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>так как не удалось прочитать ни один репозиторий: ни один не настроен или ни один не получен (см. предупреждения выше)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>так как репозитории предоставляют &quot;%1&quot;, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>так как в репозиториях нет ни одного компонента</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Не удаётся разрешить все зависимости.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Не удаётся определить компоненты для удаления.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Компоненты, которые будут удалены:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Не удаётся записать в каталог &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Часть пути установки является файлом: &quot;%1&quot;. Укажите допустимый каталог.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;: &quot;%2&quot; является файлом.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Недопустимое имя архива &quot;%1&quot; компонента %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Не удаётся открыть архив &quot;%1&quot; компонента %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Не удаётся создать временный каталог: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Не удаётся создать автономную программу установки &quot;%1&quot;: имя не является именем файла.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Запись базового автономного исполняемого файла.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Ошибка позиционирования в файле %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать автономный исполняемый файл в &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Не удаётся скопировать заменяющий исполняемый файл во временное место &quot;%1&quot; из &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Не удаётся удалить временный каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Нельзя установить %1. Компонент не найден.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Нельзя установить %1. Компонент виртуальный.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Нельзя установить %1. Компонент является потомком виртуального компонента %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Компонент %1 уже установлен</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Нельзя установить компонент %1. Он установлен только как автоматическая зависимость %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Нельзя установить компонент %1. Его нельзя отметить, нужно выбрать один из его подкомпонентов.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Нельзя установить компонент %1. При его загрузке возникла проблема, поэтому он помечен как нестабильный и не может быть выбран.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Переменная &apos;TargetDir&apos; не задана.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Подготовка к установке...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Установка из сетевого расположения невозможна</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Создание средства обслуживания</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Установка завершена!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Установка прервана!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Создание локального репозитория</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Остановка процессов</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Для продолжения нужно остановить эти процессы:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Установка отменена пользователем</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Превышено число повторов</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить файл данных &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не удаётся записать &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Не удаётся задать права доступа для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переименовать &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Запись средства обслуживания.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Не удаётся создать целевой каталог для программы установки.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Подготовка конфигурации программы установки...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Создание программы установки...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Не удалось создать автономную программу установки. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Подготовка автономной сборки...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Автономная сборка успешно завершена.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Автономная сборка прервана!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Ошибка программы установки</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Ошибка при удалении:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>Отменено операций: %1 из %2.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Откат завершён.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Удаление успешно завершено.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Удаление прервано.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>Установлено компонентов: %1 из %2.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Все компоненты установлены.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Подготовка к распаковке компонентов...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>Выполнено операций: %1 из %2.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Распаковка компонентов...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Ошибка при установке (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Установка компонента %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Эту операцию нельзя выполнить из сетевого расположения</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Удаление компонентов, с которых снята отметка...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Обновление завершено!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Обновление прервано!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Загрузка пакетов...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Установка отменена пользователем.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Все загрузки завершены.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Не удаётся записать операцию &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Удалённые файлы не удаётся сохранить до конца обновления: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Обслуживание %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Установка из сетевого расположения невозможна.
Скопируйте программу установки на локальный диск</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Задать настройки прокси и настроить репозитории для дополнительных компонентов.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Отменить удаление?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Отменить установку?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Выйти из программы удаления?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Выйти из программы обслуживания?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Выйти из программы установки?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Вопрос %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Показать подробности</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Скрыть подробности</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Не удалось загрузить изображение &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Удаление %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Обновление компонентов %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Установка %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Удаление</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Учётные данные прокси</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Прокси %1 требует имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Требуется ввод пользователя, но устройство вывода не связано с терминалом.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Привилегированный помощник, выполняющий программу, завершил работу.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Всё готово к установке</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Всё готово к обновлению</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Всё готово к удалению</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Собраны все сведения, необходимые для удаления %1 с компьютера.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Каталог программы %2 будет удалён полностью&lt;/font&gt; вместе со всем содержимым!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>О&amp;бновить</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Всё готово к обновлению пакетов</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Собраны все сведения, необходимые для обновления установки.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Собраны все сведения, необходимые для установки %1 на компьютер.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Регистрация типов файлов поддерживается только в Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>Соединение с привилегированным помощником было потеряно, пока был открыт %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Нет соединения.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Ответ имеет неверный формат.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Не удаётся прочитать все данные после отправки команды: %1. Ожидалось байт: %2, получено байт: %3. Ошибка: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Вызов &quot;%1&quot; с пустым аргументом поиска не поддерживается.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Вызов &quot;%1&quot; с аргументом режима &quot;%2&quot; не поддерживается. Используйте string или regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Не удаётся открыть ресурс %1 для чтения.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Ошибка чтения после %1 байт: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Ошибка записи после %1 байт: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Завершение установки %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Недопустимое имя контекста сценария &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Не удаётся открыть файл сценария %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>в строке номер: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Исключение при загрузке сценария компонента &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Ошибка в функции сценария %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Ошибка в функции сценария %1 («%2»): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Ошибка в функции сценария %1 («%2», строка %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Объект установщика, нужный в операции %1, пуст.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Самоперезапуск: допустим только в режиме обновления или управления пакетами.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Самоперезапуск: недопустимые аргументы</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Сервер требует аутентификации</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Для доступа к этому сайту нужно указать имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Отсутствуют аргументы &quot;%1&quot; при вызове %2 с аргументами &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Вызов &quot;%1&quot; с аргументом метода &quot;%2&quot; не поддерживается. Используйте set, remove, add_array_value или remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Не удаётся записать файл настроек &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Ни один из аргументов не может быть пустым: источник &quot;%1&quot;, цель &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Не удаётся переместить файл из &quot;%1&quot; в &quot;%2&quot;: целевой путь существует и не может быть удалён.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся переместить файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Перемещение файла &quot;%1&quot; в &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Ярлыки меню «Пуск»</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Выберите меню «Пуск», в котором нужно создать ярлыки программы. Можно также ввести имя, чтобы создать новый каталог.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Папка установки</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Укажите каталог, в который будет установлен %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>О&amp;бзор...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Выбрать каталог установки в файловой системе.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Выбор папки установки</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Отсутствует ядро диспетчера пакетов.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Пустой URL репозитория.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Время ожидания истекло при проверке репозитория «%1».</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Не удаётся открыть Updates.xml для чтения: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Не удаётся разобрать Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Ошибка аутентификации.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Неизвестная ошибка при проверке репозитория &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Отказ от использования файла данных &quot;%1&quot; с правами администратора: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>«%1» повреждён или неполон: данные установщика в его конце отсутствуют (%2) Загрузите или соберите установщик заново.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>«%1» повреждён: не удаётся прочитать данные средства обслуживания в нём: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>«%1» повреждён: не удаётся прочитать данные установщика в его конце (%2) Загрузите или соберите установщик заново.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Не удаётся запустить установщик</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Файл назначения существует</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Уже запущен другой экземпляр %1. Дождитесь его завершения, закройте его или перезагрузите систему.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Не удаётся вычислить isDefault в %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>У отладочного клиента нет встроенного ключа: укажите сокет и ключ его сервера, как в --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Пустое значение параметра &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Нельзя запустить программу установки в режиме обновления.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Нельзя запустить программу установки в режиме управления пакетами.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Нельзя запустить программу установки в режиме удаления.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Пустой список репозиториев для параметра &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Пустой список репозиториев для параметра &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Пустой список репозиториев для параметра &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Пустой список репозиториев для параметра &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не существует.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Недопустимое значение &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Не хватает аргументов для параметра %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Неверные аргументы для %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Недопустимое значение кнопки %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Ошибка получения прав администратора</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Последний запуск средства обслуживания с правами администратора был прерван, и только запуск с этими правами может отменить начатое. Запустите «%1» с правами администратора, чтобы восстановить установку.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Последний запуск средства обслуживания был прерван, и начатое им нельзя отменить: файловая система «%1» доступна только для чтения. Запустите средство обслуживания снова, когда она станет доступна для записи, чтобы восстановить установку.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Не удаётся получить авторизацию.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Не удаётся получить авторизацию, необходимую для продолжения установки.

Запустите программу установки от имени пользователя с нужными правами
или подтвердите повышение прав доступа, если появится запрос.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Не удаётся получить авторизацию, необходимую для продолжения установки.
 Прервите установку или воспользуйтесь обходным путём: выполните

%1

от имени пользователя с нужными правами, а затем нажмите OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Не удаётся открыть ресурс %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Не удаётся открыть файл настроек %1 для чтения: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Системные настройки прокси</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ручная настройка прокси</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP-прокси:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP-прокси:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Репозитории</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>При необходимости укажите имя пользователя и пароль для аутентификации.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Использовать только временные репозитории</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Показать пароли</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Локальный кэш</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Метаданные удалённых репозиториев кэшируются на диске, чтобы ускорить загрузку. Можно выбрать другой каталог для кэша или очистить содержимое текущего кэша.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Путь к кэшу:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Очистка кэша...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистить кэш</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Удаляет содержимое каталога кэша</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Отметьте, чтобы использовать репозиторий при получении данных.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Укажите имя пользователя для аутентификации на сервере.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Укажите пароль для аутентификации на сервере.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>URL сервера, содержащего корректный репозиторий.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторий</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Репозитории по умолчанию</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Временные репозитории</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Пользовательские репозитории</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Скрыть пароли</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Репозиторий успешно проверен.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>При проверке этого репозитория произошла ошибка.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Отключить репозиторий?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Включить репозиторий?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Кэш успешно очищен!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Не удаётся вернуть &quot;%1&quot; на место: %2. Файл сохранён в &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать корзину отмены &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Не удаётся сохранить &quot;%1&quot; в корзине отмены &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Компоненты со снятой отметкой:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Компоненты, заменённые &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Удаление виртуальных компонентов без существующих зависимостей:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Удалена зависимость компонентов &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Удалена автоматическая зависимость компонентов &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Не удалось переименовать файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>ровно %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>не менее %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>не более %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Недопустимые аргументы в %1: передан %n аргумент, ожидается %2.</numerusform>
            <numerusform>Недопустимые аргументы в %1: передано %n аргумента, ожидается %2.</numerusform>
            <numerusform>Недопустимые аргументы в %1: передано %n аргументов, ожидается %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Недопустимые аргументы в %1: передан %n аргумент, ожидается %2 в виде: %3.</numerusform>
            <numerusform>Недопустимые аргументы в %1: передано %n аргумента, ожидается %2 в виде: %3.</numerusform>
            <numerusform>Недопустимые аргументы в %1: передано %n аргументов, ожидается %2 в виде: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>элементы вложены глубже %1 уровней</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Нельзя скопировать несуществующий файл: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Не удаётся восстановить резервную копию в &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать резервную копию файла &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Не удаётся восстановить резервную копию для &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Криптографические хеши не совпадают.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Загрузка отменена.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Загружено %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - оставшееся время неизвестно.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - осталось %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дня, </numerusform>
            <numerusform>%n дней, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n час, </numerusform>
            <numerusform>%n часа, </numerusform>
            <numerusform>%n часов, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>Не удаётся загрузить %1. Не удаётся создать каталог для &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Не удаётся загрузить %1. Не удаётся создать файл &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Не удаётся загрузить %1. Ошибка записи в файл &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Не удаётся загрузить %1. Сервер ответил на возобновлённый запрос неверным диапазоном.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Не удаётся загрузить %1. Перенаправление на &quot;%2&quot; отклонено.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Не удаётся загрузить %1. Слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Сервер не отвечает.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Не удаётся загрузить %1. Не удалось возобновить передачу: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Запрос аутентификации отменён.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Ошибка защищённого соединения</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Ошибка при подключении к %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Возможно, это проблема настройки сервера, или кто-то пытается выдать себя за этот сервер.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Если раньше вы успешно подключались к этому серверу или доверяете ему, ошибка может быть временной, и можно повторить попытку.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Отпечаток SHA-256 сертификата: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Принять сертификат и повторить</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер ответил %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для чтения: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не удаётся открыть файл &quot;%1&quot; для записи: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Ошибка записи в файл &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся создать каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить каталог &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не удаётся удалить файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не удаётся скопировать файл &quot;%1&quot; в &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Не удаётся восстановить резервную копию для &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Не удаётся прочитать файл ресурсов &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся удалить каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Каталог не существует.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Не удаётся заново создать каталог &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 запущено</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 нельзя остановить</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Не удаётся остановить задачу %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 нельзя приостановить</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Не удаётся приостановить задачу %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Не удаётся возобновить задачу %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 выполнено</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Нет доступа к сведениям о пакетах этого приложения.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Для этого приложения не заданы источники пакетов.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>Найдено %n обновление.</numerusform>
            <numerusform>Найдено %n обновления.</numerusform>
            <numerusform>Найдено %n обновлений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Загрузка Updates.xml из источников обновлений.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Не удаётся загрузить источник пакетов %1 из &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Файлы Updates.xml загружены из источников обновлений.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Вычисление применимых обновлений.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Обновления приложения вычислены.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml содержит недопустимые данные: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Не удаётся прочитать &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Неожиданный корневой элемент %1, должен быть &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Отсутствует элемент ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Отсутствует элемент ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Элемент PackageUpdate без Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Элемент PackageUpdate без Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Элемент PackageUpdate без ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Следующие параметры взаимоисключающие: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Указано команд: %1, но одновременно можно использовать только одну.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Команда найдена, но она не является первым позиционным аргументом. Указано «%1».</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Неизвестный параметр: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Перехвачено неизвестное исключение.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>У отладочного сервера нет встроенного ключа: укажите его, как в --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Ключ сервера отсутствует на стандартном вводе.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Неверные аргументы для параметра --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Графическому установщику нужен дисплей, а его нет (DISPLAY не задана). Запустите его в сеансе рабочего стола или выполните без интерфейса с командой, например install, update, remove или list: --help перечисляет все команды.</translation>
    </message>
</context>
</TS>
