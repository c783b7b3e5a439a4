<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Acerca del instalador de %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Acerca de la herramienta de mantenimiento de %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>El proxy requiere autenticación.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>No se puede ir a %1 para leer los datos de las operaciones.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>No se puede ir a %1 para leer el bloque de colecciones de recursos.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Tamaño inesperado de los datos de las operaciones en %1: se leyeron %2 de %3 bytes.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Índice de colecciones de recursos dañado en %1: el nombre %2 está reservado.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>No se puede abrir el metarrecurso %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>No se puede ir a %1 para leer el número de metadatos incrustados.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Discrepancia inesperada de los metarrecursos. Leído %1, esperado: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>No se puede ir a %1 para leer el segmento de colecciones de recursos.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Tamaño de carga útil inesperado %1 para una carga útil que termina en %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>No se pueden buscar actualizaciones con el instalador.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>No se pueden listar los paquetes instalados con el instalador.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>No se pueden actualizar paquetes con el instalador.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>No se puede realizar la instalación predeterminada con la herramienta de mantenimiento.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>No se pueden desinstalar paquetes con el instalador.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Un instalador sin conexión solo se puede crear con un instalador en línea.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Falta el argumento de componentes.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Expresión regular no válida &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>No se instaló nada: el directorio de destino «%1» no está vacío y no se confirmó su uso.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix admite tanto el modo gráfico como el modo sin interfaz. Las operaciones de instalación se pueden invocar con los siguientes comandos y opciones. Tenga en cuenta que las opciones marcadas con &quot;CLI&quot; solo están disponibles en el modo sin interfaz.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Comandos:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Nota: la opción --%1 se puede usar para indicar
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>filtros adicionales para la búsqueda
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Modo detallado. Muestra más información. Indicar -%1 o --%2 más de una vez aumenta el nivel de detalle.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Activa el registro según las reglas indicadas. Las reglas de registro separadas por comas tienen la siguiente sintaxis: loggingCategory=true/false. Unas reglas vacías activan todas las categorías de registro. Las siguientes reglas activan una sola categoría: obx.*=false, obx.category=true. Están disponibles las siguientes categorías de registro:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Comando que ejecutará el instalador. Tenga en cuenta que el proveedor puede haber desactivado esta función.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Argumentos adicionales del comando, separados por espacios.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Par clave-valor que el framework establece internamente.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - instalar los paquetes predeterminados o seleccionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - mostrar información de las actualizaciones disponibles en la herramienta de mantenimiento
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - actualizar todos los paquetes o los seleccionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - desinstalar paquetes y sus componentes hijos - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - listar los paquetes instalados actualmente - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - buscar paquetes disponibles - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - crear un instalador sin conexión a partir de los paquetes seleccionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - vaciar la caché local de metadatos
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - desinstalar todos los paquetes y eliminar todo el directorio del programa</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Añade un repositorio local o remoto a la lista de repositorios definidos por el usuario.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Añade un repositorio local o remoto a la lista de repositorios disponibles temporalmente.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Establece un repositorio local o remoto como repositorio temporal; es el único que se usa al obtener datos.
Nota: el URI debe empezar por el protocolo, es decir, file:///, https://, http:// o ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Usa el proxy del sistema en Windows y Linux. Esta opción no tiene efecto en macOS. (Predeterminado)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>No usar el proxy del sistema.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia la aplicación en modo de actualización. Esto anula la marca interna que distingue qué tipo de programa se está ejecutando.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia la aplicación en modo de gestor de paquetes. Esto anula la marca interna que distingue qué tipo de programa se está ejecutando.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia la aplicación en modo de desinstalación. Esto anula la marca interna que distingue qué tipo de programa se está ejecutando.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Establece el directorio raíz de la instalación.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Establece un nombre de archivo personalizado para el instalador sin conexión generado. Sin esta opción se usa el nombre original con el sufijo &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Usa el complemento de plataforma indicado.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Permite desmarcar componentes marcados como obligatorios.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Desmarca los componentes marcados como predeterminados.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Desactiva la comprobación del espacio libre en el destino de la instalación.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Muestra los componentes virtuales en el instalador y en el gestor de paquetes.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Instala un archivo VAXO o 7z. El archivo VAXO (Board Support Package) debe ser un archivo .7z que contenga un repositorio válido.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Crea un repositorio local dentro del directorio de instalación. Esta opción no tiene efecto en los instaladores en línea.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Lista separada por comas de filtros clave-valor adicionales para consultar paquetes con el comando search. Las claves pueden ser cualquiera de los elementos de información del paquete, como &quot;DisplayName&quot; y &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Establece la ruta de la caché local de metadatos. El usuario actual debe poder escribir en la ruta.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Acepta todas las preguntas sin intervención del usuario.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Rechaza todas las preguntas sin intervención del usuario.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Responde automáticamente a las preguntas con el identificador del mensaje y el valor del botón. Se pueden indicar varios pares identificador=valor separados por comas, por ejemplo --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Responde automáticamente a las preguntas con sus valores predeterminados.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Acepta todas las licencias sin intervención del usuario.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Establece automáticamente los valores de QFileDialog getExistingDirectory() o getOpenFileName() que solicita el script de instalación. Se pueden indicar varios pares identificador=valor separados por comas, por ejemplo --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Confirma el inicio de la instalación, actualización o eliminación de componentes sin intervención del usuario.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Ejecuta el script indicado como argumento.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Inicia la aplicación como proceso sin interfaz que espera comandos para ejecutar. El modo puede ser DEBUG o PRODUCTION. En modo DEBUG se pueden omitir los valores de la opción. Nota: el servidor no se detiene por sí mismo, hay que terminar el proceso a mano.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Inicia la aplicación para depurar la comunicación cliente-servidor. Si se omite un valor, el cliente usa uno predeterminado. Nota: en ese caso la aplicación cliente no inicia el proceso del servidor, debe iniciarlo usted mismo.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Indica un puerto al que Tandrel puede conectarse. Sin puerto no se conecta Tandrel. Nota: para habilitar Tandrel primero hay que compilar OBX con el parámetro TANDREL_PATH, donde TANDREL_PATH apunta a la carpeta de instalación de Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Indica el número máximo de hilos usados para operaciones simultáneas al desempaquetar los componentes. Indique un número positivo, o 0 (predeterminado) para que la aplicación determine el número ideal a partir de los núcleos lógicos del sistema.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Se requiere autenticación HTTP</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Debe indicar un nombre de usuario y una contraseña para acceder a este sitio.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>La ruta &quot;%1&quot; es un enlace simbólico.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>La ruta &quot;%1&quot; existe pero no es un directorio.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>No se puede crear el directorio &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>No se puede inicializar la caché con una ruta vacía.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>No se puede crear el directorio &quot;%1&quot; para la caché.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>No se puede inicializar la caché: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>No se puede sincronizar una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>No se puede vaciar una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>No se puede eliminar el archivo de manifiesto: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Error al vaciar la caché: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>No se puede obtener un elemento de una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>No se pueden obtener elementos de una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>No se puede registrar un elemento en una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>No se puede registrar un elemento nulo.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>No se puede registrar un elemento no válido con suma de comprobación %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>No se puede registrar el elemento con suma de comprobación %1. Ya existe en la caché un elemento con la misma suma de comprobación.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Error al copiar el elemento a la ruta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>No se puede eliminar un elemento de una caché invalidada.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>No se puede eliminar el elemento con suma de comprobación %1: no existe tal elemento.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Error al eliminar el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Error al invalidar la caché: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>No se puede abrir el archivo de manifiesto: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>No se puede escribir el contenido del archivo de manifiesto: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Se detectó una resolución de dependencias imposible. El componente obligatorio &quot;%1&quot; se desinstalaría porque su dependencia &quot;%2&quot; está marcada para desinstalar con el motivo: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Componentes seleccionados sin dependencias:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Componentes añadidos como dependencia de &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Componentes añadidos como dependencias automáticas:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Componentes con dependencias resueltas:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>No se encuentra la dependencia &quot;%1&quot; que falta para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Se detectó una recursión, el componente &quot;%1&quot; ya se añadió con el motivo: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Dependencia circular entre componentes: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Error de análisis en %1 en %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Elemento raíz %1 inesperado, debería ser &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 tiene contenido no válido: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo de bloqueo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el PID en el archivo de bloqueo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>No se puede obtener el bloqueo del archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>No se puede liberar el bloqueo del archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede copiar el archivo de &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede mover el archivo de &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>No se puede copiar el archivo &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>No se puede crear el directorio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede copiar el archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>No se puede escribir la configuración del instalador en %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>No se encontró ninguna marca, se detuvo tras %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>La lectura falló tras %1 bytes: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escritura: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>La escritura falló tras %1 bytes: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Error al copiar: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>No se puede crear el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>No se puede abrir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>No se puede abrir el archivo temporal para la plantilla %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el directorio &quot;%1&quot;: %2</translation>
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
        <translation>No se pueden leer las operaciones almacenadas de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Los componentes no pueden tener hijos en el modo de actualización.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>No se puede abrir el archivo de interfaz solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Esto puede resolverse reiniciando la aplicación tras vaciar la caché de:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>No se puede cargar el archivo de interfaz solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>No se puede abrir el archivo de licencia solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>El nombre del archivo de licencia no es un nombre de archivo simple</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Información de actualización: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Se produjo un error al cargar el componente seleccionado. Este componente no se puede instalar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Error: la operación %1 no existe.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>El componente está marcado para instalar.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>El componente está marcado para desinstalar.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>El componente está instalado.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>El componente no está instalado.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Nombre del componente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versión instalada</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Fecha de publicación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Seleccionar componentes</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Primero deben actualizarse los componentes obligatorios antes de que pueda seleccionar otros componentes para actualizar.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Seleccione los componentes que desea instalar. Desmarque los componentes instalados para desinstalarlos. Los componentes ya instalados no se actualizarán.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Seleccione los componentes que desea desinstalar.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Seleccione los componentes que desea instalar.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Seleccione los componentes que desea actualizar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Examinar archivos &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Seleccione un archivo de paquete Vaxo para instalar contenido adicional que no está disponible directamente en los repositorios en línea.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Seleccionar los componentes predeterminados en la vista de árbol.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Restablecer todos los componentes a su estado de selección original en la vista de árbol.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Seleccionar todos los componentes en la vista de árbol.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Deseleccionar todos los componentes en la vista de árbol.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Este componente ocupará aproximadamente %1 en su disco duro.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtrar las categorías de repositorios habilitadas</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Archivos VAXO o 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;nombre de la clave del instalador que se guardará&gt; &lt;ejecutable&gt; [argumento1] [argumento2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>El objeto del instalador necesario en la operación %1 está vacío.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>No se puede guardar la salida de &quot;%1&quot; en una clave del instalador vacía.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>No se pudo ejecutar el comando &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>sin salida</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>sin resultado en %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;origen&gt; &lt;destino&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Argumento no válido en %1: el tercer argumento debe ser forceOverwrite, si se indica.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Argumento no válido en %1: el directorio &quot;%2&quot; no es válido.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>No se puede crear el directorio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>No se pudo sobrescribir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede copiar el archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>No se puede restaurar el archivo de copia de seguridad en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>No se puede hacer copia de seguridad del archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>No se pudo sobrescribir el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>No se puede escribir la entrada de escritorio en &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>No se puede crear el enlace de &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>No se puede eliminar el enlace de &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>El instalador de &quot;%1&quot; debe ser un instalador sin conexión.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>No se puede crear el directorio de destino: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Se capturó una excepción desconocida: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>No se puede crear la ruta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>No se puede eliminar el directorio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivo comprimido &quot;%1&quot; no admitido: no hay ningún controlador registrado para el sufijo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>No se puede crear el archivo comprimido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede mover el archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Eliminando el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>No se pueden establecer los permisos del archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;destino&gt; &lt;ubicación del enlace&gt; [argumentos del destino] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>No se puede hacer copia de seguridad del archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>No se puede crear el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>No se pudo sobrescribir &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Error al descargar la firma hash.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>No se encuentra ningún componente para %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>El esquema %1 no es compatible (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Descargando el archivo comprimido &quot;%1&quot; del componente %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>No se puede descargar el archivo comprimido %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Se superó el número de reintentos (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>No se pueden obtener los archivos comprimidos: %1
Error al cargar %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Archivo comprimido: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 descargado.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tiempo restante desconocido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - quedan %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n día, </numerusform>
            <numerusform>%n días, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hora, </numerusform>
            <numerusform>%n horas, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>La verificación del hash durante la descarga falló: el archivo %1 no coincide con su suma de comprobación (esperada %2, recibida %3). El archivo del servidor está dañado o no pertenece a este repositorio.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>URL de origen &quot;%1&quot; no válida: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>El archivo &quot;%1&quot; no está abierto para escritura: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>El archivo de destino &quot;%1&quot; ya existe pero no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escritura: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Error al escribir en el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Se detectó un bucle de redirección para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Se rechazó la redirección de &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Demasiadas redirecciones al descargar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Error de red desconocido al descargar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Error de red al descargar &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Transferencias de red canceladas.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Las transferencias de red no admiten pausa ni reanudación.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>el servidor respondió %1 %2 para &quot;%3&quot;</translation>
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
        <translation>No se puede iniciar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>No se indicó ningún programa.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>No se puede iniciar en segundo plano: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>El programa falló: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Error de ejecución (código de salida inesperado: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivo comprimido &quot;%1&quot; no admitido: no hay ningún controlador registrado para el sufijo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo comprimido &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Error al leer el contenido del archivo comprimido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>No se puede extraer &quot;%1&quot;: se escribiría fuera de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Extrayendo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede escribir la lista de archivos extraídos de &quot;%1&quot; en &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Eliminando los archivos extraídos de &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>No se puede obtener el núcleo del gestor de paquetes.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Este proceso debe detenerse antes de continuar: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Estos procesos deben detenerse antes de continuar: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 recibido.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tiempo restante desconocido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - quedan %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n día, </numerusform>
            <numerusform>%n días, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hora, </numerusform>
            <numerusform>%n horas, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Finalizando la instalación de %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Haga clic en %1 para salir del asistente de %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>La instalación de %1 ha fallado.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Ejecutar %1 ahora.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>No se pudo iniciar el programa %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>No se puede escribir la configuración.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>No se pudo escribir la configuración.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;ruta de origen&gt; [prefijo del proveedor]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Argumento no válido: el directorio de origen no puede estar vacío.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>No se puede crear el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>No se pudo copiar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>No se puede preparar la copia de seguridad del archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>No se puede hacer copia de seguridad del archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Bienvenido a la instalación de %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Añadir o quitar componentes</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>A&amp;ctualizar componentes</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Quitar todos los componentes</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Obteniendo información de los orígenes de instalación remotos...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Solo está disponible la gestión local de paquetes.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Hay una actualización importante disponible. Seleccione primero &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Esta acción requiere al menos un repositorio válido y habilitado.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>No se puede leer la cabecera de la entrada: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escritura: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>No se puede cerrar el archivo comprimido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>No se puede escribir la cabecera de la entrada de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>No se pueden escribir los datos de &quot;%1&quot; en el archivo comprimido: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>un directorio de la ruta de la entrada es un enlace simbólico, que podría llevar fuera del destino</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>la biblioteca de archivos no dio ningún motivo (estado %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>El archivo &quot;%1&quot; cambió mientras se añadía al archivo comprimido.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>Se canceló la creación del archivo comprimido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>el archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>el archivo termina antes de tiempo (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo comprimido &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Lea el siguiente acuerdo de licencia. Debe aceptar sus condiciones antes de continuar con la instalación.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Acepto la licencia.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Lea los siguientes acuerdos de licencia. Debe aceptar sus condiciones antes de continuar con la instalación.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Acepto las licencias.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>No se encontraron archivos de licencia para copiar.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>El objeto del instalador necesario en la operación %1 está vacío.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>No se puede escribir el archivo de licencia &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>No se puede escribir el archivo de licencia &quot;%1&quot;: contiene otro texto de licencia.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Argumento no válido en %1: no se admite un argumento de búsqueda vacío.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Descarga de metadatos cancelada.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Las acciones de los repositorios reiniciaron la descarga de metadatos más de %1 veces. Se abandona.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Falta el motor del gestor de paquetes.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Obteniendo la información de actualización más reciente...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Excepción desconocida durante la descarga.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>No se pudieron obtener los repositorios.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>No se puede obtener Updates.xml del repositorio %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>No se puede abrir Updates.xml del repositorio %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>No se puede obtener una versión válida de Updates.xml del repositorio %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Obteniendo metainformación del repositorio remoto... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Obteniendo metainformación del repositorio remoto... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Se detectó una suma de comprobación incorrecta para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Extrayendo metainformación...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Excepción desconocida durante la extracción.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Actualizando la caché local con %n elemento nuevo...</numerusform>
            <numerusform>Actualizando la caché local con %n elementos nuevos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Excepción desconocida al actualizar la caché.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>No se pueden desempaquetar los repositorios comprimidos: no se pudo crear ningún directorio temporal.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Desempaquetando los repositorios comprimidos. Esto puede tardar un poco...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>No se pueden obtener los repositorios comprimidos: no se pudo crear ningún directorio temporal.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Faltan las credenciales del proxy.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>El proxy %1:%2 requiere autenticación.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 requiere credenciales válidas para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Error al extraer el archivo comprimido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>La entrada &quot;%1&quot; está fuera de su directorio.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo extraído &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escritura: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Archivo comprimido &quot;%1&quot; no admitido: no hay ningún controlador registrado para el sufijo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Vaciar el directorio de la caché y reiniciar la aplicación puede resolverlo.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>No se puede obtener Updates.xml del repositorio %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>El nombre de la entrada &quot;%1&quot; contiene un carácter de control.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Este programa no puede escribir instaladores.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>No se pueden elevar los derechos de acceso al ejecutar desde la línea de comandos. Reinicie la aplicación como administrador.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Error al elevar los derechos de acceso.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>La ruta de instalación no puede estar vacía; indique un directorio válido.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>La ruta de instalación no puede ser relativa; indique una ruta absoluta.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>La ruta o el directorio de instalación contiene caracteres no ASCII. ¡Esto no se admite actualmente! Elija otra ruta u otro directorio de instalación.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Como el directorio de instalación se elimina por completo, no se permite instalar en %1.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>La ruta de instalación no debe contener &quot;%1&quot;; indique un directorio válido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>El directorio seleccionado ya existe y contiene una instalación. Elija otro destino para la instalación.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Ha seleccionado un directorio existente y no vacío para la instalación.
Tenga en cuenta que se borrará por completo al desinstalar esta aplicación.
No es recomendable instalar en este directorio, ya que la instalación podría fallar.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Ha seleccionado un archivo o enlace simbólico existente; elija otro destino para la instalación.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Error al escribir la herramienta de mantenimiento</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>La aplicación no se está ejecutando en modo de gestor de paquetes.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>No se encontraron paquetes instalados.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>La aplicación se está ejecutando en modo de desinstalación.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Hay una actualización importante disponible; ejecute primero el actualizador.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>No se pudieron leer los paquetes de %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>No se puede obtener la metainformación: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>No se encuentra información sobre los orígenes de actualización.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>No se puede obtener el árbol remoto %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Se detectó un ciclo de dependencias entre los componentes &quot;%1&quot; y &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Se requiere la intervención del usuario, pero el dispositivo de salida no está asociado a un terminal.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Cancelando el instalador</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Algunos componentes no se pudieron eliminar por completo porque no se obtuvieron derechos de administrador: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Algunos componentes no se pudieron eliminar por completo debido a un error desconocido.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Dependencias sin resolver</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Cargando los scripts de los componentes...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Error de formato</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Error de acceso</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>No se puede escribir la configuración del instalador en %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>No se puede desinstalar ninguno de los componentes indicados.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>No hay suficiente espacio en disco para los archivos temporales y la instalación. Hay %1 disponibles y el mínimo necesario es %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>¡No hay suficiente espacio en disco para todos los componentes seleccionados! Hay %1 disponibles y el mínimo necesario es %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>¡No hay suficiente espacio en disco para los archivos temporales! Hay %1 disponibles y el mínimo necesario es %2. Puede elegir otra ubicación para los archivos temporales cambiando la ruta de la caché local en la configuración del instalador.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>El volumen seleccionado parece tener espacio suficiente para la instalación, pero después quedará disponible menos del 1% del volumen.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>El volumen seleccionado parece tener espacio suficiente para la instalación, pero después quedarán disponibles menos de 100 MB.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>La instalación usará %1 de espacio en disco.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>porque no se pudo leer ningún repositorio: no hay ninguno configurado o no se obtuvo ninguno (vea las advertencias anteriores)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>porque los repositorios ofrecen &quot;%1&quot;, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>porque los repositorios no incluyen ningún componente</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>No se pueden resolver todas las dependencias.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>No se pueden determinar los componentes que se desinstalarán.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Componentes que se van a eliminar:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>No se puede escribir en el directorio &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Una parte de la ruta de instalación es un archivo: &quot;%1&quot;; especifique un directorio válido.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>No se puede crear el directorio &quot;%1&quot;: &quot;%2&quot; es un archivo.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Nombre de archivo comprimido &quot;%1&quot; no válido en el componente %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>No se puede abrir el archivo comprimido &quot;%1&quot; del componente %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>No se puede crear el directorio temporal: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>No se puede crear el instalador sin conexión &quot;%1&quot;: el nombre no es un nombre de archivo.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Escribiendo el binario base sin conexión.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Error al posicionarse en el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el binario sin conexión en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>No se puede copiar el binario de reemplazo a la ubicación temporal &quot;%1&quot; desde &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>No se puede eliminar el directorio temporal &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>No se puede instalar %1. No se encontró el componente.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>No se puede instalar %1. El componente es virtual.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>No se puede instalar %1. El componente desciende del componente virtual %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>El componente %1 ya está instalado</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>No se puede instalar el componente %1. Solo está instalado como dependencia automática de %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>No se puede instalar el componente %1. No se puede marcar; debe seleccionar uno de sus subcomponentes.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>No se puede instalar el componente %1. Hubo un problema al cargarlo, por lo que está marcado como inestable y no se puede seleccionar.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>La variable &apos;TargetDir&apos; no está establecida.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Preparando la instalación...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>No es posible instalar desde una ubicación de red</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Creando la herramienta de mantenimiento</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>¡Instalación finalizada!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>¡Instalación interrumpida!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Creando el repositorio local</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Detener procesos</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Estos procesos deben detenerse para continuar:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Instalación cancelada por el usuario</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Se superó el número de reintentos</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el archivo de datos &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>No se puede crear &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>No se pueden establecer los permisos de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Escribiendo la herramienta de mantenimiento.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>No se puede crear el directorio de destino del instalador.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Preparando la configuración del instalador...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Creando el instalador...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>No se pudo crear el instalador sin conexión. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Preparando la generación sin conexión...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>La generación sin conexión finalizó correctamente.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>¡Generación sin conexión interrumpida!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Error del instalador</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Error durante la eliminación:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 de %2 operaciones revertidas.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Reversiones completadas.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>La eliminación finalizó correctamente.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Eliminación interrumpida.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 de %2 componentes instalados.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Todos los componentes instalados.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Preparando el desempaquetado de los componentes...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 de %2 operaciones completadas.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Desempaquetando los componentes...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Error durante la instalación (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Instalando el componente %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>No es posible ejecutar esa operación desde una ubicación de red</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Eliminando los componentes desmarcados...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>¡Actualización finalizada!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>¡Actualización interrumpida!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Descargando paquetes...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Instalación cancelada por el usuario.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Todas las descargas han finalizado.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>No se puede anotar la operación &quot;%1&quot; en &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Los archivos eliminados no se pueden conservar hasta el final de la actualización: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Instalación de %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Mantenimiento de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>No es posible instalar desde una ubicación de red.
Copie el instalador en una unidad local</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Especificar la configuración del proxy y configurar repositorios para componentes adicionales.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>¿Desea cancelar el proceso de eliminación?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>¿Desea cancelar el proceso de instalación?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>¿Desea salir del desinstalador?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>¿Desea salir de la aplicación de mantenimiento?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>¿Desea salir del instalador?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Pregunta de %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Mostrar detalles</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Ocultar detalles</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>No se pudo cargar la imagen &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Desins&amp;talar</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Desinstalando %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Actualizando los componentes de %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Desinstalando</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Credenciales del proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>El proxy %1 requiere un nombre de usuario y una contraseña.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Se requiere la intervención del usuario, pero el dispositivo de salida no está asociado a un terminal.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>El asistente con privilegios que ejecuta el programa ha desaparecido.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Listo para instalar</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Listo para actualizar</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Listo para desinstalar</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Desins&amp;talar</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Ya está disponible toda la información necesaria para empezar a eliminar %1 de su equipo.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;El directorio del programa %2 se eliminará por completo&lt;/font&gt;, ¡incluido todo su contenido!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Listo para actualizar los paquetes</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Ya está disponible toda la información necesaria para empezar a actualizar su instalación.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Ya está disponible toda la información necesaria para empezar a instalar %1 en su equipo.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>El registro de tipos de archivo solo se admite en Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>Se perdió la conexión con el asistente con privilegios mientras %1 estaba abierto.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>No conectado.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>La respuesta está mal formada.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>No se pueden leer todos los datos tras enviar el comando: %1. Bytes esperados: %2, bytes recibidos: %3. Error: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>No se admite llamar a &quot;%1&quot; con un argumento de búsqueda vacío.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>No se admite llamar a &quot;%1&quot; con el argumento de modo &quot;%2&quot;. Use string o regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>No se puede abrir el recurso %1 para lectura.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>La lectura falló tras %1 bytes: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>La escritura falló tras %1 bytes: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Finalizando la instalación de %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Nombre de contexto de script &quot;%1&quot; no válido.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>No se puede abrir el archivo de script en %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>en la línea número: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Excepción al cargar el script del componente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Error en la función de script %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Error en la función de script %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Error en la función de script %1 (&quot;%2&quot;, línea %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>El objeto del instalador necesario en la operación %1 está vacío.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Autorreinicio: solo es válido en modo de actualización o de gestor de paquetes.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Autorreinicio: argumentos no válidos</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>El servidor requiere autenticación</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Debe proporcionar un nombre de usuario y una contraseña para acceder a este sitio.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Faltan argumentos &quot;%1&quot; al llamar a %2 con los argumentos &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>No se admite llamar a &quot;%1&quot; con el argumento de método &quot;%2&quot;. Use set, remove, add_array_value o remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>No se puede escribir el archivo de configuración &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Ninguno de los argumentos puede estar vacío: origen &quot;%1&quot;, destino &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>No se puede mover el archivo de &quot;%1&quot; a &quot;%2&quot; porque la ruta de destino existe y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede mover el archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Moviendo el archivo &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Accesos directos del menú Inicio</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Seleccione el menú Inicio en el que desea crear los accesos directos del programa. También puede introducir un nombre para crear un directorio nuevo.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Carpeta de instalación</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Indique el directorio donde se instalará %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Examinar el sistema de archivos para elegir el directorio de instalación.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Seleccionar la carpeta de instalación</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Falta el motor del gestor de paquetes.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>URL de repositorio vacía.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Tiempo agotado al probar el repositorio &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>No se puede abrir Updates.xml para lectura: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>No se puede analizar Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Error de autenticación.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Error desconocido al probar el repositorio &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Se rechaza usar el archivo de datos &quot;%1&quot; con derechos de administrador: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; está dañado o incompleto: faltan los datos del instalador al final (%2) Descargue o genere el instalador de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; está dañado: no se pueden leer los datos de la herramienta de mantenimiento que contiene: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; está dañado: no se pueden leer los datos del instalador al final (%2) Descargue o genere el instalador de nuevo.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>No se puede iniciar el instalador</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>El archivo de destino existe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Ya se está ejecutando otra instancia de %1. Espere a que termine, ciérrela o reinicie el sistema.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>No se puede resolver isDefault en %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un cliente de depuración no tiene clave incorporada: indique el socket y la clave de su servidor como en --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Valor vacío para la opción &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>No se puede iniciar el instalador como actualizador.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>No se puede iniciar el instalador como gestor de paquetes.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>No se puede iniciar el instalador como desinstalador.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Lista de repositorios vacía para la opción &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Lista de repositorios vacía para la opción &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Lista de repositorios vacía para la opción &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Lista de repositorios vacía para la opción &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Valor no válido para &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Faltan argumentos para la opción %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Argumentos incorrectos para %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Valor de botón no válido %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Error al obtener derechos de administrador</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>La última ejecución de la herramienta de mantenimiento con derechos de administrador se interrumpió, y solo una ejecución con esos derechos puede deshacer lo que empezó. Inicie «%1» con derechos de administrador para reparar la instalación.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>La última ejecución de la herramienta de mantenimiento se interrumpió, y lo que empezó no se puede deshacer: el sistema de archivos de «%1» es de solo lectura. Vuelva a iniciar la herramienta de mantenimiento cuando se pueda escribir en él para reparar la instalación.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>No se puede obtener la autorización.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>No se puede obtener la autorización necesaria para continuar la instalación.

Inicie el programa de instalación como un usuario con los derechos adecuados,
o acepte la elevación de los derechos de acceso si se le solicita.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>No se puede obtener la autorización necesaria para continuar la instalación.
 Cancele la instalación o use la solución alternativa ejecutando

%1

como un usuario con los derechos adecuados y, a continuación, haga clic en Aceptar.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>No se puede abrir el recurso %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>No se puede abrir el archivo de configuración %1 para lectura: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuración manual del proxy</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>Proxy HTTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>Proxy FTP:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Repositorios</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Añada un nombre de usuario y una contraseña para la autenticación si es necesario.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Usar solo repositorios temporales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Mostrar contraseñas</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Caché local</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>La metainformación de los repositorios remotos se almacena en caché en el disco para acelerar la carga. Puede elegir otro directorio para la caché o borrar el contenido de la caché actual.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Ruta de la caché:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Borrando la caché...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Borrar caché</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Elimina el contenido del directorio de la caché</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Marque esta opción para usar el repositorio durante la descarga.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Añada el nombre de usuario para autenticarse en el servidor.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Añada la contraseña para autenticarse en el servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>La URL del servidor que contiene un repositorio válido.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repositorio</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Repositorios predeterminados</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Repositorios temporales</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Repositorios definidos por el usuario</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Ocultar contraseñas</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>El repositorio se probó correctamente.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Se produjo un error al probar este repositorio.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>¿Desea desactivar el repositorio?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>¿Desea activar el repositorio?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>¡La caché se vació correctamente!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>No se puede devolver &quot;%1&quot; a su lugar: %2. Se conserva en &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>No se puede crear la papelera de deshacer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>No se puede conservar &quot;%1&quot; en la papelera de deshacer &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Componentes desmarcados:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>Componentes reemplazados por &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Eliminando componentes virtuales sin dependencias existentes:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Dependencia de componentes &quot;%1&quot; eliminada:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Dependencia automática de componentes &quot;%1&quot; eliminada:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>No se pudo cambiar el nombre del archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exactamente %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>no más de %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Argumentos no válidos en %1: se indicó %n argumento, se esperaban %2.</numerusform>
            <numerusform>Argumentos no válidos en %1: se indicaron %n argumentos, se esperaban %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Argumentos no válidos en %1: se indicó %n argumento, se esperaban %2 con la forma: %3.</numerusform>
            <numerusform>Argumentos no válidos en %1: se indicaron %n argumentos, se esperaban %2 con la forma: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>No se puede copiar un archivo que no existe: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>No se puede borrar el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>No se puede restaurar el archivo de copia de seguridad en &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>No se puede crear una copia de seguridad del archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>No se puede restaurar el archivo de copia de seguridad de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Los hashes criptográficos no coinciden.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Descarga finalizada.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Descarga cancelada.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 descargado.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/s)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - tiempo restante desconocido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - quedan %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n día, </numerusform>
            <numerusform>%n días, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n hora, </numerusform>
            <numerusform>%n horas, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>No se puede descargar %1. No se puede crear el directorio de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>No se puede descargar %1. No se puede crear el archivo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>No se puede descargar %1. Error al escribir en el archivo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>No se puede descargar %1. El servidor respondió a la solicitud reanudada con un rango incorrecto.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>No se puede descargar %1. Se rechazó la redirección a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>No se puede descargar %1. Demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>El servidor no responde.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>No se puede descargar %1. Falló la reanudación de la transferencia: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Solicitud de autenticación cancelada.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Error en la conexión segura</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Se produjo un error al conectar con: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Puede deberse a un problema en la configuración del servidor o a alguien que intenta suplantar al servidor.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Si se ha conectado antes a este servidor sin problemas o confía en él, el error puede ser temporal y puede volver a intentarlo.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Huella SHA-256 del certificado: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Aceptar el certificado y reintentar</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para lectura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>No se puede abrir el archivo &quot;%1&quot; para escritura: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Error al escribir en el archivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>No se puede crear el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el directorio &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>No se puede eliminar el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>No se puede copiar el archivo &quot;%1&quot; a &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>No se puede restaurar el archivo de copia de seguridad de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de recursos &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>No se puede eliminar el directorio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>El directorio no existe.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>No se puede volver a crear el directorio &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 iniciado</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 no se puede detener</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>No se puede detener la tarea %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 no se puede pausar</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>No se puede pausar la tarea %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>No se puede reanudar la tarea %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 hecho</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>No se puede acceder a la información de paquetes de esta aplicación.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>No hay orígenes de paquetes establecidos para esta aplicación.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>Se encontró %n actualización.</numerusform>
            <numerusform>Se encontraron %n actualizaciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Descargando Updates.xml de los orígenes de actualización.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>No se puede descargar el origen de paquetes %1 de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Archivo(s) Updates.xml descargado(s) de los orígenes de actualización.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Calculando las actualizaciones aplicables.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Actualizaciones de la aplicación calculadas.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml tiene contenido no válido: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>No se puede leer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Elemento raíz %1 inesperado, debería ser &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Falta el elemento ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Falta el elemento ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Elemento PackageUpdate sin Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Elemento PackageUpdate sin Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Elemento PackageUpdate sin ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Las siguientes opciones son mutuamente excluyentes: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>Se indicaron %1 comandos; solo se puede usar uno a la vez.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Se encontró un comando, pero no es el primer argumento posicional. Se indicó &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Opción desconocida: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Se capturó una excepción desconocida.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Un servidor de depuración no tiene clave incorporada: indique una como en --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Falta la clave del servidor en la entrada estándar.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Argumentos incorrectos para la opción --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>El instalador gráfico necesita una pantalla y no hay ninguna (DISPLAY no está definida). Inícielo en una sesión de escritorio o ejecútelo sin interfaz con un comando como install, update, remove o list: --help los enumera todos.</translation>
    </message>
</context>
</TS>
