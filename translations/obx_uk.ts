<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Про інсталятор %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Про інструмент обслуговування %1</translation>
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
        <translation>Проксі-сервер вимагає автентифікації.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Не вдається перейти до позиції %1, щоб прочитати дані операцій.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Не вдається перейти до позиції %1, щоб прочитати блок колекцій ресурсів.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Неочікуваний розмір даних операцій у позиції %1: прочитано %2 з %3 байтів.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Пошкоджений індекс колекцій ресурсів у позиції %1: назву %2 зарезервовано.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Не вдається відкрити метаресурс %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Не вдається перейти до позиції %1, щоб прочитати кількість вбудованих метаданих.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Неочікувана невідповідність метаресурсів. Прочитано %1, очікувалося: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Не вдається перейти до позиції %1, щоб прочитати сегмент колекцій ресурсів.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Неочікуваний розмір корисних даних %1 для даних, що закінчуються в позиції %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Засобом встановлення не можна перевірити оновлення.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Засобом встановлення не можна показати список встановлених пакунків.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Засобом встановлення не можна оновити пакунки.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Засобом обслуговування не можна виконати типове встановлення.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Засобом встановлення не можна вилучити пакунки.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Автономний засіб встановлення можна створити лише з мережевого засобу встановлення.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Бракує аргументу з компонентами.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Неприпустимий регулярний вираз &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Нічого не встановлено: цільовий каталог «%1» не порожній, і його використання не підтверджено.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix підтримує графічний режим і режим без інтерфейсу. Операції встановлення можна викликати такими командами й параметрами. Зауважте, що параметри з позначкою &quot;CLI&quot; доступні лише в режимі без інтерфейсу.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Команди:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Примітка: параметр --%1 дає змогу задати
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>додаткові фільтри для пошуку
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Докладний режим. Виводить більше відомостей. Повторне вказування -%1 або --%2 підвищує докладність.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Вмикає журналювання за заданими правилами. Правила журналювання, розділені комами, мають синтаксис: loggingCategory=true/false. Порожні правила вмикають усі категорії журналу. Такі правила вмикають одну категорію: obx.*=false, obx.category=true. Доступні такі категорії журналу:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Команда, яку виконає засіб встановлення. Зауважте, що постачальник може вимкнути цю функцію.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Додаткові аргументи команди, розділені пробілами.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Пара ключ-значення, яку фреймворк задає всередині.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - встановити типові або вибрані пакунки - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - показати відомості про доступні оновлення в засобі обслуговування
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - оновити всі або вибрані пакунки - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - вилучити пакунки та їхні дочірні компоненти - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - показати список встановлених пакунків - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - шукати доступні пакунки - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - створити автономний засіб встановлення з вибраних пакунків - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - очистити локальний кеш метаданих
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - вилучити всі пакунки й увесь каталог програми</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Показує відомості про версію.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Додає локальне або віддалене сховище до списку сховищ користувача.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Додає локальне або віддалене сховище до списку тимчасово доступних сховищ.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Задає локальне або віддалене сховище як тимчасове; під час отримання даних використовується лише воно.
Примітка: URI має починатися з протоколу, тобто file:///, https://, http:// або ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Використовувати системний проксі в Windows і Linux. У macOS цей параметр не діє. (Типово)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Не використовувати системний проксі.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускає програму в режимі оновлення. Це перевизначає внутрішню позначку, за якою визначається тип запущеної програми.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускає програму в режимі керування пакунками. Це перевизначає внутрішню позначку, за якою визначається тип запущеної програми.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Запускає програму в режимі вилучення. Це перевизначає внутрішню позначку, за якою визначається тип запущеної програми.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Задає кореневий каталог встановлення.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Задає власну назву файлу для створюваного автономного засобу встановлення. Без цього параметра використовується початкова назва з суфіксом &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Використовувати вказаний додаток платформи.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Дозволяє знімати позначку з обов&apos;язкових компонентів.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Знімає позначку з компонентів, позначених як типові.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Вимикає перевірку вільного місця в місці встановлення.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Показувати віртуальні компоненти в засобі встановлення та засобі керування пакунками.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Встановлює файл VAXO або 7z. Файл VAXO (Board Support Package) має бути файлом .7z із коректним сховищем.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Створює локальне сховище в каталозі встановлення. Для мережевих засобів встановлення цей параметр не діє.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Список додаткових фільтрів ключ-значення через кому для пошуку пакунків командою search. Ключами можуть бути будь-які елементи відомостей про пакунок, наприклад &quot;DisplayName&quot; і &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Задає шлях до локального кешу метаданих. Поточний користувач повинен мати право запису за цим шляхом.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Приймає всі запити без участі користувача.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Відхиляє всі запити без участі користувача.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Автоматично відповідає на запити за ідентифікатором повідомлення та значенням кнопки. Можна вказати кілька пар ідентифікатор=значення через кому, наприклад --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Автоматично відповідає на запити типовими значеннями.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Приймає всі ліцензії без участі користувача.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Автоматично задає значення QFileDialog getExistingDirectory() або getOpenFileName(), які запитує сценарій встановлення. Можна вказати кілька пар ідентифікатор=значення через кому, наприклад --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Підтверджує початок встановлення, оновлення або вилучення компонентів без участі користувача.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Виконує сценарій, указаний як аргумент.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Запускає програму як процес без інтерфейсу, що очікує команд. Режим може бути DEBUG або PRODUCTION. У режимі DEBUG значення параметра можна пропустити. Примітка: сервер не завершується сам, процес треба завершити вручну.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Запускає програму для налагодження взаємодії клієнта й сервера. Якщо значення пропущено, клієнт використає типове. Примітка: у цьому разі клієнтська програма не запускає серверний процес, його треба запустити самостійно.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Задає порт, до якого може під&apos;єднатися Tandrel. Без порту Tandrel не під&apos;єднується. Примітка: для підтримки Tandrel спершу треба зібрати OBX із параметром TANDREL_PATH, що вказує на теку встановлення Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Задає найбільшу кількість потоків для паралельних операцій під час розпакування компонентів. Вкажіть додатне число або 0 (типово), щоб програма сама визначила оптимальну кількість за числом логічних ядер процесора.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Потрібна HTTP-автентифікація</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Щоб отримати доступ до цього сайту, потрібно вказати ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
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
        <translation>Шлях &quot;%1&quot; є символьним посиланням.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>Шлях &quot;%1&quot; існує, але не є каталогом.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не вдається створити каталог &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Не можна ініціалізувати кеш із порожнім шляхом.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Не вдається створити каталог &quot;%1&quot; для кешу.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Не вдається ініціалізувати кеш: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Не можна синхронізувати недійсний кеш.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Не можна очистити недійсний кеш.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Не вдається вилучити файл маніфесту: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Помилка під час очищення кешу: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Не можна отримати елемент із недійсного кешу.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Не можна отримати елементи з недійсного кешу.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Не можна зареєструвати елемент у недійсному кеші.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Не можна зареєструвати порожній елемент.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Не можна зареєструвати некоректний елемент із контрольною сумою %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Не можна зареєструвати елемент із контрольною сумою %1. У кеші вже є елемент із такою самою контрольною сумою.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Помилка під час копіювання елемента до &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Не можна вилучити елемент із недійсного кешу.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Не можна вилучити елемент із контрольною сумою %1: такого елемента немає.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Помилка під час вилучення каталогу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Помилка під час анулювання кешу: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Не вдається відкрити файл маніфесту: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Не вдається записати вміст файлу маніфесту: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Виявлено неможливе розв&apos;язання залежностей. Обов&apos;язковий компонент &quot;%1&quot; було б вилучено, бо його залежність &quot;%2&quot; позначено для вилучення з причини: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Вибрані компоненти без залежностей:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Компоненти, додані як залежність для &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Компоненти, додані як автоматичні залежності:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Компоненти з розв&apos;язаними залежностями:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Не вдається знайти відсутню залежність &quot;%1&quot; для &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Виявлено рекурсію, компонент &quot;%1&quot; уже додано з причини: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Циклічна залежність між компонентами: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не існує.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Не вдається відкрити %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Помилка розбору в %1, позиція %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Неочікуваний кореневий елемент %1, має бути &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 містить некоректні дані: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Назву файлу не вказано.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Не вдається створити файл блокування &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Не вдається записати PID у файл блокування &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Не вдається отримати блокування файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Не вдається зняти блокування файлу &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається скопіювати файл з &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається перемістити файл з &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не вдається скопіювати файл &quot;%1&quot; до &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не вдається створити каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається скопіювати файл &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Не вдається записати конфігурацію засобу встановлення до %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Позначку не знайдено, зупинено після %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Помилка читання після %1 байтів: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для запису: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Помилка запису після %1 байтів: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Помилка копіювання: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не вдається створити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Не вдається відкрити тимчасовий файл: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Не вдається відкрити тимчасовий файл для шаблону %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>байтів</translation>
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
        <translation>ЕБ</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ЗБ</translation>
    </message>
    <message>
        <source>YB</source>
        <translation>ЙБ</translation>
    </message>
    <message>
        <source>Cannot read the stored operations from &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати збережені операції з «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>У режимі оновлення компоненти не можуть мати дочірніх елементів.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не вдається відкрити запитаний файл інтерфейсу &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Це можна виправити, перезапустивши програму після очищення кешу в:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не вдається завантажити запитаний файл інтерфейсу &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Не вдається відкрити запитаний файл ліцензії &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Назва файлу ліцензії не є простою назвою файлу</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Відомості про оновлення: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Під час завантаження вибраного компонента сталася помилка. Цей компонент не можна встановити.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Помилка: операції %1 не існує.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Компонент позначено для встановлення.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Компонент позначено для вилучення.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Компонент встановлено.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Компонент не встановлено.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Назва компонента</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Встановлена версія</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Нова версія</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Дата випуску</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Вибір компонентів</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Спочатку потрібно оновити обов’язкові компоненти, після чого можна буде вибрати інші компоненти для оновлення.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Виберіть компоненти для встановлення. Зніміть вибір зі встановлених компонентів, щоб видалити їх. Уже встановлені компоненти не буде оновлено.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Виберіть компоненти, які потрібно видалити.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Виберіть компоненти, які потрібно встановити.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Виберіть компоненти, які потрібно оновити.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Огляд файлів &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Виберіть файл пакета Vaxo, щоб встановити додатковий вміст, недоступний безпосередньо в онлайн-сховищах.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Вибрати типові компоненти в дереві.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Повернути всі компоненти в дереві до початкового стану вибору.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Вибрати всі компоненти в дереві.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Зняти вибір з усіх компонентів у дереві.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Цей компонент займе приблизно %1 на жорсткому диску.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Відфільтрувати увімкнені категорії сховищ</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Файли VAXO або 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;назва ключа засобу встановлення для збереження&gt; &lt;виконуваний файл&gt; [аргумент1] [аргумент2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Потрібний об&apos;єкт засобу встановлення в операції %1 порожній.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Не можна зберегти вивід &quot;%1&quot; у порожній ключ засобу встановлення.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Не вдалося виконати команду &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>немає виводу</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>немає результату за %1 мс</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;джерело&gt; &lt;ціль&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Некоректний аргумент у %1: третій аргумент, якщо вказаний, має бути forceOverwrite.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Некоректний аргумент у %1: каталог &quot;%2&quot; некоректний.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Не вдається створити каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Не вдалося перезаписати &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається скопіювати файл &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не вдається вилучити файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Не вдається відновити резервну копію до &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не вдається створити резервну копію файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Не вдалося перезаписати файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Не вдається записати запис стільниці до &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не вдається створити посилання з &quot;%1&quot; на &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Не вдається вилучити посилання з &quot;%1&quot; на &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>Засіб встановлення в &quot;%1&quot; має бути автономним.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Не вдається створити цільовий каталог: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Перехоплено невідомий виняток: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Не вдається створити шлях &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Не вдається вилучити каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Непідтримуваний архів &quot;%1&quot;: для суфікса &quot;%2&quot; не зареєстровано обробника.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Не вдається створити архів &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається перемістити файл &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Вилучення файлу &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не вдається вилучити файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Не вдається встановити права доступу до файлу &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати файл &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;ціль&gt; &lt;розташування посилання&gt; [аргументи цілі] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не вдається створити резервну копію файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не вдається створити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Не вдалося перезаписати &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Не вдалося завантажити підпис хешу.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Не вдається знайти компонент для %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Схема %1 не підтримується (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Завантаження архіву &quot;%1&quot; для компонента %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Не вдається завантажити архів %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Перевищено кількість повторів (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Не вдається отримати архіви: %1
Помилка під час завантаження %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Архів: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Усього: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Завантажено %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - час, що залишився, невідомий.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - залишилося %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дні, </numerusform>
            <numerusform>%n днів, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n година, </numerusform>
            <numerusform>%n години, </numerusform>
            <numerusform>%n годин, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>Перевірка хешу під час завантаження не пройшла: архів %1 не відповідає своїй контрольній сумі (очікувалося %2, отримано %3). Файл на сервері пошкоджено або він не належить до цього сховища.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Некоректна URL-адреса джерела &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>Файл &quot;%1&quot; не відкрито для запису: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Цільовий файл &quot;%1&quot; уже існує, але не є файлом.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для запису: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Помилка запису до файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Виявлено цикл переспрямувань для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Переспрямування з &quot;%1&quot; на &quot;%2&quot; відхилено.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Забагато переспрямувань під час завантаження &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Невідома мережева помилка під час завантаження &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Мережева помилка під час завантаження &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Мережеві передавання скасовано.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Мережеві передавання не підтримують призупинення й відновлення.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>сервер відповів %1 %2 для &quot;%3&quot;</translation>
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
        <translation>Не вдається запустити &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Програму не вказано.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Не вдається запустити у від&apos;єднаному режимі: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Програма аварійно завершилася: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Помилка виконання (неочікуваний код виходу: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Непідтримуваний архів &quot;%1&quot;: для суфікса &quot;%2&quot; не зареєстровано обробника.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити архів &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Помилка під час читання вмісту архіву &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Не можна видобути &quot;%1&quot;: його було б записано поза &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Видобування &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається записати список файлів, видобутих з &quot;%1&quot;, до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Вилучення файлів, видобутих з &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Не вдається отримати ядро засобу керування пакунками.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Перш ніж продовжити, слід зупинити цей процес: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Перш ніж продовжити, слід зупинити ці процеси: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>Отримано %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - час, що залишився, невідомий.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - залишилося %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дні, </numerusform>
            <numerusform>%n днів, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n година, </numerusform>
            <numerusform>%n години, </numerusform>
            <numerusform>%n годин, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Завершення встановлення %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Натисніть %1, щоб вийти з майстра %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>Не вдалося встановити %1.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Запустити %1 зараз.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Не вдалося запустити програму %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Налаштування недоступні для запису.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Не вдалося записати налаштування.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;шлях до джерела&gt; [префікс постачальника]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Некоректний аргумент: каталог джерела не може бути порожнім.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не вдається створити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Не вдалося скопіювати файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Не вдається підготувати резервне копіювання файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Не вдається створити резервну копію файлу &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Вітаємо</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Вітаємо у встановленні %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Додати або вилучити компоненти</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;Оновити компоненти</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Вилучити всі компоненти</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Отримання відомостей із віддалених джерел встановлення...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Оновлень немає.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Доступне лише локальне керування пакунками.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Доступне важливе оновлення. Спершу виберіть &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Для цієї дії потрібне принаймні одне коректне й увімкнене сховище.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Не вдається прочитати заголовок запису: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для запису: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Не вдається закрити архів &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Не вдається записати заголовок запису для &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Не вдається записати дані &quot;%1&quot; до архіву: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>каталог на шляху запису є символьним посиланням, яке може вести за межі цілі</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>бібліотека архівів не вказала причину (стан %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>Файл &quot;%1&quot; змінився під час додавання до архіву.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Створення архіву &quot;%1&quot; скасовано.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>архів обривається передчасно.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>архів обривається передчасно (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати архів &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Ліцензійна угода</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Прочитайте наведену нижче ліцензійну угоду. Перш ніж продовжити встановлення, потрібно прийняти її умови.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Я приймаю ліцензію.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Прочитайте наведені нижче ліцензійні угоди. Перш ніж продовжити встановлення, потрібно прийняти їхні умови.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Я приймаю ліцензії.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Не знайдено файлів ліцензій для копіювання.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>Потрібний об&apos;єкт засобу встановлення в операції %1 порожній.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Не вдається записати файл ліцензії &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Не вдається записати файл ліцензії &quot;%1&quot;: він містить інший текст ліцензії.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Некоректний аргумент у %1: порожній аргумент пошуку не підтримується.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Завантаження метаданих скасовано.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Дії сховищ перезапускали завантаження метаданих понад %1 разів. Припинено.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Бракує ядра засобу керування пакунками.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Отримання найновіших відомостей про оновлення...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Невідомий виняток під час завантаження.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Не вдалося отримати сховища.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Не вдається отримати Updates.xml зі сховища %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Не вдається відкрити Updates.xml сховища %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Не вдається отримати коректну версію Updates.xml зі сховища %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Отримання метавідомостей із віддаленого сховища... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Отримання метавідомостей із віддаленого сховища... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Виявлено невідповідність контрольної суми для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Видобування метавідомостей...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Невідомий виняток під час видобування.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Оновлення локального кешу: %n новий елемент...</numerusform>
            <numerusform>Оновлення локального кешу: %n нові елементи...</numerusform>
            <numerusform>Оновлення локального кешу: %n нових елементів...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Невідомий виняток під час оновлення кешу.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Не вдається розпакувати стиснені сховища: не вдалося створити тимчасовий каталог.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Розпакування стиснених сховищ. Це може тривати певний час...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Не вдається отримати стиснені сховища: не вдалося створити тимчасовий каталог.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Немає облікових даних проксі.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Помилка автентифікації.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>Проксі-сервер %1:%2 вимагає автентифікації.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 вимагає дійсних облікових даних для &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Помилка під час видобування архіву &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>Запис &quot;%1&quot; лежить поза своїм каталогом.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити видобутий файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для запису: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Непідтримуваний архів &quot;%1&quot;: для суфікса &quot;%2&quot; не зареєстровано обробника.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Це можна виправити, очистивши каталог кешу й перезапустивши програму.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Не вдається отримати Updates.xml зі сховища %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>Назва запису &quot;%1&quot; містить керівний символ.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Ця програма не може записувати інсталятори.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Неможливо підвищити права доступу під час запуску з командного рядка. Перезапустіть програму від імені адміністратора.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Помилка під час підвищення прав доступу.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Шлях встановлення не може бути порожнім, вкажіть коректний каталог.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Шлях встановлення не може бути відносним, вкажіть абсолютний шлях.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Шлях або каталог встановлення містить символи поза ASCII. Наразі це не підтримується! Виберіть інший шлях або каталог встановлення.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Оскільки каталог встановлення вилучається повністю, встановлення до %1 заборонено.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Шлях встановлення не повинен містити &quot;%1&quot;, вкажіть коректний каталог.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Вибраний каталог уже існує й містить встановлення. Виберіть інше місце встановлення.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Для встановлення вибрано наявний непорожній каталог.
Зауважте: під час вилучення цієї програми його буде повністю стерто.
Не радимо встановлювати до цього каталогу, бо встановлення може завершитися помилкою.
Продовжити?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Вибрано наявний файл або символьне посилання, виберіть інше місце встановлення.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Некоректно</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Помилка запису засобу обслуговування</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Програму запущено не в режимі керування пакунками.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Встановлених пакунків не знайдено.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Програму запущено в режимі вилучення.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Доступне важливе оновлення, спершу запустіть оновлення.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Не вдалося прочитати пакунки з %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Не вдається отримати метавідомості: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Не знайдено відомостей про джерела оновлень.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Не вдається отримати віддалене дерево %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Виявлено циклічну залежність між компонентами &quot;%1&quot; і &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Потрібне введення користувача, але пристрій виводу не пов&apos;язаний із терміналом.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Скасування встановлення</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Помилка автентифікації</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Деякі компоненти не вдалося повністю вилучити, бо не вдалося отримати права адміністратора: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Невідома помилка.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Деякі компоненти не вдалося повністю вилучити через невідому помилку.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Нерозв&apos;язані залежності</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Завантаження сценаріїв компонентів...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Помилка формату</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Помилка доступу</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Не вдається записати конфігурацію засобу встановлення до %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Жоден із названих компонентів не можна вилучити.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Недостатньо місця на диску для тимчасових файлів і встановлення. Доступно %1, а потрібно щонайменше %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Недостатньо місця на диску для всіх вибраних компонентів! Доступно %1, а потрібно щонайменше %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Недостатньо місця на диску для тимчасових файлів! Доступно %1, а потрібно щонайменше %2. Можна вибрати інше місце для тимчасових файлів, змінивши шлях до локального кешу в налаштуваннях засобу встановлення.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>На вибраному томі, схоже, досить місця для встановлення, але після нього залишиться вільним менше 1% тому.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>На вибраному томі, схоже, досить місця для встановлення, але після нього залишиться вільним менше 100 МБ.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Встановлення займе %1 місця на диску.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>бо не вдалося прочитати жодного сховища: жодне не налаштовано або жодне не отримано (див. попередження вище)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>бо сховища надають &quot;%1&quot;, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>бо у сховищах немає жодного компонента</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Не вдається розв&apos;язати всі залежності.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Не вдається визначити компоненти для вилучення.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Компоненти, які буде вилучено:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Не вдається записати до каталогу &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Частина шляху встановлення є файлом: &quot;%1&quot;. Вкажіть дійсний каталог.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Не вдається створити каталог &quot;%1&quot;: &quot;%2&quot; є файлом.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Некоректна назва архіву &quot;%1&quot; компонента %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Не вдається відкрити архів &quot;%1&quot; компонента %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Не вдається створити тимчасовий каталог: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Не вдається створити автономний засіб встановлення &quot;%1&quot;: назва не є назвою файлу.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Запис базового автономного виконуваного файлу.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Не вдалося перейти до позиції у файлі %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Не вдається записати автономний виконуваний файл до &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Не вдається скопіювати замінний виконуваний файл до тимчасового місця &quot;%1&quot; з &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Не вдається вилучити тимчасовий каталог &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Не можна встановити %1. Компонент не знайдено.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Не можна встановити %1. Компонент віртуальний.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Не можна встановити %1. Компонент є нащадком віртуального компонента %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>Компонент %1 уже встановлено</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Не можна встановити компонент %1. Його встановлено лише як автоматичну залежність %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Не можна встановити компонент %1. Його не можна позначити, потрібно вибрати один із його підкомпонентів.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Не можна встановити компонент %1. Під час його завантаження виникла проблема, тому його позначено як нестабільний і вибрати не можна.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Змінну &apos;TargetDir&apos; не задано.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Підготовка до встановлення...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Встановлення з мережевого розташування неможливе</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Створення засобу обслуговування</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Встановлення завершено!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Встановлення перервано!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Створення локального сховища</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Зупинення процесів</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Щоб продовжити, слід зупинити ці процеси:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Встановлення скасовано користувачем</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Перевищено кількість повторів</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити файл даних &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Не вдається створити &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Не вдається записати &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Не вдається встановити права доступу для &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається перейменувати &quot;%1&quot; на &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Запис засобу обслуговування.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Не вдається створити цільовий каталог для засобу встановлення.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Підготовка конфігурації засобу встановлення...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Створення засобу встановлення...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Не вдалося створити автономний засіб встановлення. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Підготовка автономного створення...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Автономне створення успішно завершено.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Автономне створення перервано!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Помилка засобу встановлення</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Помилка під час вилучення:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>Скасовано операцій: %1 з %2.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Відкочування завершено.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Вилучення успішно завершено.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Вилучення перервано.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>Встановлено компонентів: %1 з %2.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Усі компоненти встановлено.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Підготовка до розпакування компонентів...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>Виконано операцій: %1 з %2.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Розпакування компонентів...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Помилка під час встановлення (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Встановлення компонента %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Цю операцію не можна виконати з мережевого розташування</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Вилучення компонентів, з яких знято позначку...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Оновлення завершено!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Оновлення перервано!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Завантаження пакунків...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Встановлення скасовано користувачем.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Усі завантаження завершено.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Не вдається записати операцію &quot;%1&quot; у &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Вилучені файли не вдається зберегти до кінця оновлення: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Встановлення %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Обслуговування %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Встановлення з мережевого розташування неможливе.
Скопіюйте засіб встановлення на локальний диск</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Задати налаштування проксі та налаштувати сховища для додаткових компонентів.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Скасувати вилучення?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Скасувати встановлення?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Вийти з програми вилучення?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Вийти з програми обслуговування?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Вийти із засобу встановлення?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Питання %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Показати подробиці</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Сховати подробиці</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Не вдалося завантажити зображення &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Вилучення %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Оновити</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Оновлення компонентів %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Встановити</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Встановлення %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Встановлення</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Вилучення</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Облікові дані проксі</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Проксі %1 вимагає ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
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
        <translation>Потрібне введення користувача, але пристрій виводу не пов&apos;язаний із терміналом.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Привілейований помічник, що виконує програму, завершив роботу.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Усе готово до встановлення</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Усе готово до оновлення</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Усе готово до вилучення</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>В&amp;илучити</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Зібрано всі відомості, потрібні для вилучення %1 з комп&apos;ютера.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;Каталог програми %2 буде повністю вилучено&lt;/font&gt; разом з усім вмістом!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>О&amp;новити</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Усе готово до оновлення пакунків</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Зібрано всі відомості, потрібні для оновлення встановлення.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Встановити</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Зібрано всі відомості, потрібні для встановлення %1 на комп&apos;ютер.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Реєстрація типів файлів підтримується лише у Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>З’єднання з привілейованим помічником втрачено, поки було відкрито %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Немає з&apos;єднання.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Відповідь має неправильний формат.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Не вдається прочитати всі дані після надсилання команди: %1. Очікувалося байтів: %2, отримано байтів: %3. Помилка: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Виклик &quot;%1&quot; з порожнім аргументом пошуку не підтримується.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Виклик &quot;%1&quot; з аргументом режиму &quot;%2&quot; не підтримується. Використовуйте string або regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Не вдається відкрити ресурс %1 для читання.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Помилка читання після %1 байтів: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Помилка запису після %1 байтів: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Завершення встановлення %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Некоректна назва контексту сценарію &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Не вдається відкрити файл сценарію %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>у рядку номер: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Невідома помилка.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Виняток під час завантаження сценарію компонента &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Помилка у функції сценарію %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Помилка у функції сценарію %1 («%2»): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Помилка у функції сценарію %1 («%2», рядок %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>Об&apos;єкт засобу встановлення, потрібний в операції %1, порожній.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Самоперезапуск: допустимий лише в режимі оновлення або керування пакунками.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Самоперезапуск: некоректні аргументи</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Сервер вимагає автентифікації</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Щоб отримати доступ до цього сайту, потрібно вказати ім&apos;я користувача та пароль.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Ім&apos;я користувача:</translation>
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
        <translation>Бракує аргументів &quot;%1&quot; під час виклику %2 з аргументами &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Виклик &quot;%1&quot; з аргументом методу &quot;%2&quot; не підтримується. Використовуйте set, remove, add_array_value або remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Не вдається записати файл налаштувань &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Жоден з аргументів не може бути порожнім: джерело &quot;%1&quot;, ціль &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Не вдається перемістити файл з &quot;%1&quot; до &quot;%2&quot;: цільовий шлях існує й не може бути вилучений.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається перемістити файл &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Переміщення файлу &quot;%1&quot; до &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Ярлики меню «Пуск»</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Виберіть меню «Пуск», у якому слід створити ярлики програми. Також можна ввести назву, щоб створити новий каталог.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Тека встановлення</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Вкажіть каталог, до якого буде встановлено %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Вибрати каталог встановлення у файловій системі.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Вибір теки встановлення</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Бракує ядра засобу керування пакунками.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Порожня URL-адреса репозиторію.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Час очікування вичерпано під час перевірки репозиторію «%1».</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Не вдається відкрити Updates.xml для читання: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Не вдається розібрати Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Помилка автентифікації.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Невідома помилка під час перевірки сховища &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Відмова від використання файлу даних &quot;%1&quot; з правами адміністратора: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>«%1» пошкоджено або неповний: дані інсталятора в його кінці відсутні (%2) Завантажте або зберіть інсталятор знову.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>«%1» пошкоджено: не вдається прочитати дані засобу обслуговування в ньому: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>«%1» пошкоджено: не вдається прочитати дані інсталятора в його кінці (%2) Завантажте або зберіть інсталятор знову.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Не вдається запустити інсталятор</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Файл призначення існує</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Уже запущено інший екземпляр %1. Дочекайтеся його завершення, закрийте його або перезапустіть систему.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Скасовано</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Не вдається обчислити isDefault у %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Налагоджувальний клієнт не має вбудованого ключа: вкажіть сокет і ключ його сервера, як у --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Порожнє значення параметра &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Не можна запустити засіб встановлення в режимі оновлення.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Не можна запустити засіб встановлення в режимі керування пакунками.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Не можна запустити засіб встановлення в режимі вилучення.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Порожній список сховищ для параметра &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Порожній список сховищ для параметра &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Порожній список сховищ для параметра &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Порожній список сховищ для параметра &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не існує.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Некоректне значення &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Бракує аргументів для параметра %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Неправильні аргументи для %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Некоректне значення кнопки %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Помилка отримання прав адміністратора</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Останній запуск засобу обслуговування з правами адміністратора було перервано, і лише запуск із цими правами може скасувати розпочате. Запустіть «%1» з правами адміністратора, щоб відновити встановлення.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Останній запуск засобу обслуговування було перервано, і розпочате ним не можна скасувати: файлова система «%1» доступна лише для читання. Запустіть засіб обслуговування знову, коли вона стане доступною для запису, щоб відновити встановлення.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Не вдається отримати авторизацію.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Не вдається отримати авторизацію, потрібну для продовження встановлення.

Запустіть програму встановлення від імені користувача з потрібними правами
або підтвердьте підвищення прав доступу, якщо з&apos;явиться запит.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Не вдається отримати авторизацію, потрібну для продовження встановлення.
 Перервіть встановлення або скористайтеся обхідним шляхом: виконайте

%1

від імені користувача з потрібними правами, а потім натисніть OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Не вдається відкрити ресурс %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Категорії</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Не вдається відкрити файл налаштувань %1 для читання: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без проксі</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Системні налаштування проксі</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Ручне налаштування проксі</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP-проксі:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP-проксі:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Репозиторії</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>За потреби додайте ім&apos;я користувача та пароль для автентифікації.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Використовувати лише тимчасові репозиторії</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Показати паролі</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Локальний кеш</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Метадані віддалених репозиторіїв кешуються на диску, щоб пришвидшити завантаження. Можна вибрати інший каталог для кешу або очистити вміст поточного кешу.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Шлях до кешу:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Очищення кешу...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Очистити кеш</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Видаляє вміст каталогу кешу</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Позначте, щоб використовувати репозиторій під час отримання.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Додайте ім&apos;я користувача для автентифікації на сервері.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Додайте пароль для автентифікації на сервері.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>URL сервера, що містить коректний репозиторій.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Використовувати</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Ім&apos;я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Репозиторій</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Типові репозиторії</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Тимчасові репозиторії</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Репозиторії користувача</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Приховати паролі</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Репозиторій успішно перевірено.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Під час перевірки цього репозиторію сталася помилка.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Вимкнути репозиторій?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Увімкнути репозиторій?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Кеш успішно очищено!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Не вдається повернути &quot;%1&quot; на місце: %2. Файл збережено в &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Не вдається створити кошик скасування &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Не вдається зберегти &quot;%1&quot; у кошику скасування &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Компоненти, з яких знято позначку:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Компоненти, замінені &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Вилучення віртуальних компонентів без наявних залежностей:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Вилучено залежність компонентів &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Вилучено автоматичну залежність компонентів &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Не вдалося перейменувати файл &quot;%1&quot; на &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>рівно %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>щонайменше %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>не більше %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>від %1 до %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Некоректні аргументи в %1: передано %n аргумент, очікується %2.</numerusform>
            <numerusform>Некоректні аргументи в %1: передано %n аргументи, очікується %2.</numerusform>
            <numerusform>Некоректні аргументи в %1: передано %n аргументів, очікується %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Некоректні аргументи в %1: передано %n аргумент, очікується %2 у вигляді: %3.</numerusform>
            <numerusform>Некоректні аргументи в %1: передано %n аргументи, очікується %2 у вигляді: %3.</numerusform>
            <numerusform>Некоректні аргументи в %1: передано %n аргументів, очікується %2 у вигляді: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>елементи вкладено глибше за %1 рівнів</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Не можна скопіювати файл, якого не існує: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Не вдається видалити файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Не вдається відновити резервну копію до &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Не вдається створити резервну копію файлу &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Не вдається відновити резервну копію для &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Криптографічні хеші не збігаються.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Завантаження завершено.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Завантаження скасовано.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>Завантажено %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/с)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - час, що залишився, невідомий.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - залишилося %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n день, </numerusform>
            <numerusform>%n дні, </numerusform>
            <numerusform>%n днів, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n година, </numerusform>
            <numerusform>%n години, </numerusform>
            <numerusform>%n годин, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунди</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>Не вдається завантажити %1. Не вдається створити каталог для &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Не вдається завантажити %1. Не вдається створити файл &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Не вдається завантажити %1. Помилка запису до файлу &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Не вдається завантажити %1. Сервер відповів на відновлений запит неправильним діапазоном.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Не вдається завантажити %1. Переспрямування на &quot;%2&quot; відхилено.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Не вдається завантажити %1. Забагато переспрямувань.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Сервер не відповідає.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Не вдається завантажити %1. Не вдалося відновити передавання: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Запит автентифікації скасовано.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Помилка захищеного з&apos;єднання</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Під час з&apos;єднання з %1 сталася помилка.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Можливо, це проблема налаштування сервера, або хтось намагається видати себе за цей сервер.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Якщо ви раніше успішно під&apos;єднувалися до цього сервера або довіряєте йому, помилка може бути тимчасовою, і можна спробувати ще раз.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Відбиток SHA-256 сертифіката: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Прийняти сертифікат і повторити</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>сервер відповів %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для читання: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Не вдається відкрити файл &quot;%1&quot; для запису: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати файл &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Помилка запису до файлу &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Не вдається створити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Невідома помилка.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити каталог &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Не вдається вилучити файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Не вдається скопіювати файл &quot;%1&quot; до &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Не вдається відновити резервну копію для &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Не вдається прочитати файл ресурсів &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Не вдається вилучити каталог &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Каталог не існує.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Не вдається повторно створити каталог &quot;%1&quot;: %2</translation>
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
        <translation>%1 не можна зупинити</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Не вдається зупинити завдання %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 не можна призупинити</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Не вдається призупинити завдання %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Не вдається відновити завдання %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 виконано</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Немає доступу до відомостей про пакунки цієї програми.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Для цієї програми не задано джерел пакунків.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>Знайдено %n оновлення.</numerusform>
            <numerusform>Знайдено %n оновлення.</numerusform>
            <numerusform>Знайдено %n оновлень.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Завантаження Updates.xml із джерел оновлень.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Не вдається завантажити джерело пакунків %1 з &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Файли Updates.xml завантажено з джерел оновлень.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Обчислення придатних оновлень.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Оновлення програми обчислено.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml містить некоректні дані: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Не вдається прочитати &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Неочікуваний кореневий елемент %1, має бути &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Бракує елемента ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Бракує елемента ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Елемент PackageUpdate без Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Елемент PackageUpdate без Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Елемент PackageUpdate без ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Ці параметри взаємовиключні: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Задано команд: %1, але водночас можна використати лише одну.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Команду знайдено, але вона не є першим позиційним аргументом. Задано «%1».</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Невідомий параметр: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Перехоплено невідомий виняток.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Налагоджувальний сервер не має вбудованого ключа: вкажіть його, як у --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Ключ сервера відсутній на стандартному вводі.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Неправильні аргументи для параметра --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Графічному інсталятору потрібен дисплей, а його немає (DISPLAY не задано). Запустіть його в сеансі робочого столу або виконайте без інтерфейсу з командою, як-от install, update, remove чи list: --help перелічує всі.</translation>
    </message>
</context>
</TS>
