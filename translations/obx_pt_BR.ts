<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>Sobre o instalador de %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>Sobre a ferramenta de manutenção de %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>O proxy requer autenticação.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>Não é possível posicionar em %1 para ler os dados das operações.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Não é possível posicionar em %1 para ler o bloco das coleções de recursos.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>Tamanho inesperado dos dados das operações em %1: lidos %2 de %3 bytes.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>Índice das coleções de recursos danificado em %1: o nome %2 é reservado.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>Não é possível abrir o meta-recurso %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Não é possível posicionar em %1 para ler a quantidade de metadados incorporados.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Divergência inesperada dos meta-recursos. Lido %1, esperado: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Não é possível posicionar em %1 para ler o segmento das coleções de recursos.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>Tamanho de carga inesperado %1 para uma carga que termina em %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Não é possível verificar atualizações com o instalador.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Não é possível listar os pacotes instalados com o instalador.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Não é possível atualizar pacotes com o instalador.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Não é possível realizar a instalação padrão com a ferramenta de manutenção.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Não é possível desinstalar pacotes com o instalador.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Um instalador offline só pode ser criado com um instalador online.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Falta o argumento de componentes.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Expressão regular inválida &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Nada foi instalado: o diretório de destino &quot;%1&quot; não está vazio e seu uso não foi confirmado.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
O Ombrix oferece os modos gráfico e sem interface. As operações de instalação podem ser chamadas com os seguintes comandos e opções. Observe que as opções marcadas com &quot;CLI&quot; estão disponíveis apenas no modo sem interface.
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
        <translation>Observação: a opção --%1 pode ser usada para indicar
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>filtros adicionais para a pesquisa
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Modo detalhado. Mostra mais informações. Informar -%1 ou --%2 mais de uma vez aumenta o detalhamento.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Ativa o registro de acordo com as regras informadas. Regras de registro separadas por vírgula têm a seguinte sintaxe: loggingCategory=true/false. Regras vazias ativam todas as categorias de registro. As seguintes regras ativam uma única categoria: obx.*=false, obx.category=true. As seguintes categorias de registro estão disponíveis:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Comando a ser executado pelo instalador. Observe que este recurso pode estar desativado pelo fornecedor.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Argumentos adicionais do comando, separados por espaço.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Par chave-valor definido internamente pelo framework.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - instalar os pacotes padrão ou selecionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - mostrar informações das atualizações disponíveis na ferramenta de manutenção
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - atualizar todos os pacotes ou os selecionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - desinstalar pacotes e seus componentes filhos - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - listar os pacotes instalados atualmente - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - pesquisar pacotes disponíveis - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - criar um instalador offline a partir dos pacotes selecionados - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - limpar o conteúdo do cache local de metadados
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - desinstalar todos os pacotes e remover todo o diretório do programa</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações da versão.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Adiciona um repositório local ou remoto à lista de repositórios definidos pelo usuário.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Adiciona um repositório local ou remoto à lista de repositórios disponíveis temporariamente.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Define um repositório local ou remoto como repositório temporário; ele é o único usado durante a busca.
Observação: o URI deve começar com o protocolo, ou seja, file:///, https://, http:// ou ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Usa o proxy do sistema no Windows e no Linux. Esta opção não tem efeito no macOS. (Padrão)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Não usar o proxy do sistema.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia o aplicativo no modo de atualização. Isso substitui o marcador interno que distingue qual tipo de programa está em execução.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia o aplicativo no modo de gerenciador de pacotes. Isso substitui o marcador interno que distingue qual tipo de programa está em execução.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Inicia o aplicativo no modo de desinstalação. Isso substitui o marcador interno que distingue qual tipo de programa está em execução.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Define o diretório raiz da instalação.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Define um nome de arquivo personalizado para o instalador offline gerado. Sem esta opção, é usado o nome original com o sufixo &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Usa o plugin de plataforma indicado.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Permite desmarcar componentes marcados como obrigatórios.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Desmarca os componentes marcados como padrão.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Desativa a verificação de espaço livre no destino da instalação.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Mostra componentes virtuais no instalador e no gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>Instala um arquivo VAXO ou 7z. O arquivo VAXO (Board Support Package) deve ser um arquivo .7z que contém um repositório válido.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Cria um repositório local dentro do diretório de instalação. Esta opção não tem efeito em instaladores online.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] Lista separada por vírgulas de filtros chave-valor adicionais para consultar pacotes com o comando search. As chaves podem ser qualquer elemento das informações do pacote, como &quot;DisplayName&quot; e &quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Define o caminho do cache local de metadados. O usuário atual deve ter permissão de escrita no caminho.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Aceita todas as perguntas sem intervenção do usuário.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Rejeita todas as perguntas sem intervenção do usuário.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] Responde automaticamente às perguntas com o identificador da mensagem e o valor do botão. Vários pares identificador=valor podem ser separados por vírgula, por exemplo --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] Responde automaticamente às perguntas com seus valores padrão.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Aceita todas as licenças sem intervenção do usuário.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Define automaticamente os valores de QFileDialog getExistingDirectory() ou getOpenFileName() solicitados pelo script de instalação. Vários pares identificador=valor podem ser separados por vírgula, por exemplo --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Confirma o início da instalação, atualização ou remoção de componentes sem intervenção do usuário.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Executa o script informado como argumento.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Inicia o aplicativo como processo sem interface aguardando comandos para executar. O modo pode ser DEBUG ou PRODUCTION. No modo DEBUG, os valores da opção podem ser omitidos. Observação: o servidor não encerra sozinho, é preciso encerrar o processo manualmente.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Inicia o aplicativo para depurar a comunicação cliente-servidor. Se um valor for omitido, o cliente usa um padrão. Observação: nesse caso o processo do servidor não é iniciado pelo aplicativo cliente, você precisa iniciá-lo por conta própria.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Informa uma porta à qual o Tandrel pode se conectar. Sem porta, o Tandrel não é conectado. Observação: para ativar o suporte ao Tandrel, primeiro é preciso compilar o OBX com o parâmetro TANDREL_PATH, onde TANDREL_PATH aponta para a pasta de instalação do Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Define o número máximo de threads usadas em operações simultâneas na fase de descompactação dos componentes. Informe um número positivo, ou 0 (padrão) para que o aplicativo determine o número ideal a partir dos núcleos lógicos do sistema.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>Autenticação HTTP necessária</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Você precisa informar um nome de usuário e uma senha para acessar este site.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>O caminho &quot;%1&quot; é um link simbólico.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>O caminho &quot;%1&quot; existe, mas não é um diretório.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Não é possível inicializar o cache com um caminho vazio.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Não é possível criar o diretório &quot;%1&quot; para o cache.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Não é possível inicializar o cache: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Não é possível sincronizar um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Não é possível limpar um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Não é possível remover o arquivo de manifesto: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Erro ao limpar o cache: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Não é possível obter um item de um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Não é possível obter itens de um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Não é possível registrar um item em um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Não é possível registrar um item nulo.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>Não é possível registrar um item inválido com soma de verificação %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>Não é possível registrar o item com soma de verificação %1. Já existe no cache um item com a mesma soma de verificação.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Erro ao copiar o item para o caminho &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Não é possível remover um item de um cache invalidado.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>Não é possível remover o item com soma de verificação %1: o item não existe.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>Erro ao remover o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Erro ao invalidar o cache: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Não é possível abrir o arquivo de manifesto: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Não é possível gravar o conteúdo do arquivo de manifesto: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>Resolução de dependências impossível detectada. O componente obrigatório &quot;%1&quot; seria desinstalado porque sua dependência &quot;%2&quot; está marcada para desinstalação com o motivo: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Componentes selecionados sem dependências:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>Componentes adicionados como dependência de &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Componentes adicionados como dependências automáticas:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Componentes com dependências resolvidas:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>Não é possível encontrar a dependência ausente &quot;%1&quot; de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Recursão detectada, o componente &quot;%1&quot; já foi adicionado com o motivo: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Dependência circular entre componentes: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>Não é possível abrir %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>Erro de análise em %1 em %2, %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Elemento raiz %1 inesperado, deveria ser &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 tem conteúdo inválido: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Nenhum nome de arquivo informado.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o arquivo de bloqueio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o PID no arquivo de bloqueio &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>Não é possível obter o bloqueio do arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>Não é possível liberar o bloqueio do arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível copiar o arquivo de &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível mover o arquivo de &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Não é possível copiar o arquivo &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível copiar o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Não é possível gravar a configuração do instalador em %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>Nenhum marcador encontrado, parado após %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Falha na leitura após %1 bytes: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para gravação: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Falha na gravação após %1 bytes: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Falha na cópia: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Não é possível abrir o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>Não é possível abrir o arquivo temporário para o modelo %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o diretório &quot;%1&quot;: %2</translation>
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
        <translation>Não é possível ler as operações armazenadas de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Componentes não podem ter filhos no modo de atualização.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Não é possível abrir o arquivo de interface solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Isso pode ser resolvido reiniciando o aplicativo depois de limpar o cache em:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Não é possível carregar o arquivo de interface solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>Não é possível abrir o arquivo de licença solicitado &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>O nome do arquivo de licença não é um nome de arquivo simples</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Informações da atualização: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Ocorreu um erro ao carregar o componente selecionado. Este componente não pode ser instalado.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Erro: a operação %1 não existe.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>O componente está marcado para instalação.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>O componente está marcado para desinstalação.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>O componente está instalado.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>O componente não está instalado.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Nome do componente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Versão instalada</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Data de lançamento</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Selecionar componentes</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Os componentes obrigatórios precisam ser atualizados primeiro antes que você possa selecionar outros componentes para atualizar.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Selecione os componentes a instalar. Desmarque os componentes instalados para desinstalá-los. Os componentes já instalados não serão atualizados.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Selecione os componentes que você deseja desinstalar.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Selecione os componentes que você deseja instalar.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Selecione os componentes que você deseja atualizar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>Procurar arquivos &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Selecione um arquivo de pacote Vaxo para instalar conteúdo adicional que não está disponível diretamente nos repositórios online.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Selecionar os componentes padrão na visualização em árvore.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Redefinir todos os componentes para o estado de seleção original na visualização em árvore.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Selecionar todos os componentes na visualização em árvore.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Desmarcar todos os componentes na visualização em árvore.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Este componente ocupará aproximadamente %1 no seu disco rígido.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Filtrar as categorias de repositório habilitadas</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>Arquivos VAXO ou 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;nome da chave do instalador a salvar&gt; &lt;executável&gt; [argumento1] [argumento2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>O objeto do instalador necessário na operação %1 está vazio.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>Não é possível salvar a saída de &quot;%1&quot; em uma chave do instalador vazia.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Falha ao executar o comando &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>nenhuma saída</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>nenhum resultado em %1 ms</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;origem&gt; &lt;destino&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>Argumento inválido em %1: o terceiro argumento deve ser forceOverwrite, se informado.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>Argumento inválido em %1: o diretório &quot;%2&quot; é inválido.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>Falha ao sobrescrever &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível copiar o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Não é possível remover o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Não é possível restaurar o arquivo de backup em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Não é possível fazer backup do arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>Falha ao sobrescrever o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Não é possível gravar a entrada de área de trabalho em &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Não é possível criar o link de &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Não é possível remover o link de &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>O instalador em &quot;%1&quot; precisa ser offline.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Não é possível criar o diretório de destino: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Exceção desconhecida capturada: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>Não é possível criar o caminho &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>Não é possível remover o diretório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Arquivo compactado &quot;%1&quot; sem suporte: nenhum manipulador registrado para o sufixo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível mover o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>Removendo o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Não é possível remover o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>Não é possível definir as permissões do arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;destino&gt; &lt;local do link&gt; [argumentos do destino] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Não é possível fazer backup do arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>Falha ao sobrescrever &quot;%1&quot;: %2</translation>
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
        <translation>Falha ao baixar a assinatura de hash.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>Não é possível encontrar o componente de %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>Esquema %1 sem suporte (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>Baixando o arquivo compactado &quot;%1&quot; do componente %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erro de download</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>Não é possível baixar o arquivo compactado %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Número de tentativas (%1) excedido</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Não é possível obter os arquivos compactados: %1
Erro ao carregar %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Arquivo compactado: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 baixados.</translation>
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
        <translation> - tempo restante desconhecido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restantes.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dia, </numerusform>
            <numerusform>%n dias, </numerusform>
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
        <translation>A verificação de hash durante o download falhou: o arquivo %1 não corresponde à sua soma de verificação (esperada %2, recebida %3). O arquivo no servidor está danificado ou não pertence a este repositório.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>URL de origem &quot;%1&quot; inválida: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>O arquivo &quot;%1&quot; não está aberto para gravação: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>O arquivo de destino &quot;%1&quot; já existe, mas não é um arquivo.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para gravação: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Falha ao gravar no arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>Loop de redirecionamento detectado para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>Redirecionamento de &quot;%1&quot; para &quot;%2&quot; recusado.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>Redirecionamentos demais ao baixar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>Erro de rede desconhecido ao baixar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>Erro de rede ao baixar &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Transferências de rede canceladas.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>As transferências de rede não permitem pausar e retomar.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>o servidor respondeu %1 %2 para &quot;%3&quot;</translation>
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
        <translation>Não é possível iniciar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Nenhum programa informado.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Não é possível iniciar de forma desanexada: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>O programa travou: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Falha na execução (código de saída inesperado: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Arquivo compactado &quot;%1&quot; sem suporte: nenhum manipulador registrado para o sufixo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo compactado &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>Erro ao ler o conteúdo do arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>Não é possível extrair &quot;%1&quot;: ele seria gravado fora de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>Extraindo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível gravar a lista de arquivos extraídos de &quot;%1&quot; em &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>Removendo os arquivos extraídos de &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Não é possível obter o núcleo do gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Este processo deve ser encerrado antes de continuar: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Estes processos devem ser encerrados antes de continuar: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 recebidos.</translation>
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
        <translation> - tempo restante desconhecido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restantes.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dia, </numerusform>
            <numerusform>%n dias, </numerusform>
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
        <translation>Concluindo a instalação de %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>Clique em %1 para sair do assistente de %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>A instalação de %1 falhou.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>Executar %1 agora.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Não foi possível iniciar o programa %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>As configurações não podem ser gravadas.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Falha ao gravar as configurações.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;caminho de origem&gt; [prefixo do fornecedor]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Argumento inválido: o diretório de origem não pode estar vazio.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>Falha ao copiar o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>Não é possível preparar o backup do arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>Não é possível fazer backup do arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>Bem-vindo à instalação de %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>&amp;Adicionar ou remover componentes</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>A&amp;tualizar componentes</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>&amp;Remover todos os componentes</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Obtendo informações das fontes de instalação remotas...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Apenas o gerenciamento local de pacotes está disponível.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Há uma atualização importante disponível. Selecione &apos;%1&apos; primeiro</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>É necessário pelo menos um repositório válido e ativado para esta ação.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Não é possível ler o cabeçalho da entrada: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para gravação: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>Não é possível fechar o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o cabeçalho da entrada de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>Não é possível gravar os dados de &quot;%1&quot; no arquivo compactado: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>um diretório no caminho da entrada é um link simbólico, que poderia levar para fora do destino</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>a biblioteca de arquivos não informou nenhum motivo (status %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>O arquivo &quot;%1&quot; mudou enquanto era adicionado ao arquivo compactado.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>A criação do arquivo compactado &quot;%1&quot; foi cancelada.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>o arquivo termina antes do esperado.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>o arquivo termina antes do esperado (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Leia o contrato de licença a seguir. Você deve aceitar os termos deste contrato antes de continuar com a instalação.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Aceito a licença.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Leia os contratos de licença a seguir. Você deve aceitar os termos destes contratos antes de continuar com a instalação.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Aceito as licenças.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Nenhum arquivo de licença encontrado para copiar.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>O objeto do instalador necessário na operação %1 está vazio.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>Não é possível gravar o arquivo de licença &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>Não é possível gravar o arquivo de licença &quot;%1&quot;: ele contém outro texto de licença.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>Argumento inválido em %1: argumento de pesquisa vazio não é suportado.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Download dos metadados cancelado.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>As ações dos repositórios reiniciaram o download dos metadados mais de %1 vezes. Desistindo.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Falta o mecanismo do gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>Obtendo as informações de atualização mais recentes...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>Exceção desconhecida durante o download.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Falha ao obter os repositórios.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>Não é possível obter Updates.xml do repositório %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>Não é possível abrir Updates.xml do repositório %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>Não é possível obter uma versão válida de Updates.xml do repositório %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Obtendo metainformações do repositório remoto... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Obtendo metainformações do repositório remoto... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>Divergência de soma de verificação detectada em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Extraindo metainformações...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Exceção desconhecida durante a extração.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Atualizando o cache local com %n item novo...</numerusform>
            <numerusform>Atualizando o cache local com %n itens novos...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Exceção desconhecida ao atualizar o cache.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Não é possível descompactar os repositórios compactados: não foi possível criar um diretório temporário.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Descompactando os repositórios compactados. Isso pode demorar um pouco...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Não é possível obter os repositórios compactados: não foi possível criar um diretório temporário.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Credenciais do proxy ausentes.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>O proxy %1:%2 requer autenticação.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 requer credenciais válidas para &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>Erro ao extrair o arquivo compactado &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>A entrada &quot;%1&quot; está fora do seu diretório.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo extraído &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para gravação: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Arquivo compactado &quot;%1&quot; sem suporte: nenhum manipulador registrado para o sufixo &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Limpar o diretório do cache e reiniciar o aplicativo pode resolver isso.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>Não é possível obter Updates.xml do repositório %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>O nome da entrada &quot;%1&quot; contém um caractere de controle.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Este programa não pode gravar instaladores.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Não é possível elevar os direitos de acesso ao executar pela linha de comando. Reinicie o aplicativo como administrador.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Erro ao elevar os direitos de acesso.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>O caminho de instalação não pode ficar vazio, informe um diretório válido.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>O caminho de instalação não pode ser relativo, informe um caminho absoluto.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>O caminho ou diretório de instalação contém caracteres não ASCII. Isso não é suportado no momento! Escolha outro caminho ou diretório de instalação.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Como o diretório de instalação é totalmente excluído, não é permitido instalar em %1.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>O caminho de instalação não pode conter &quot;%1&quot;, informe um diretório válido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>O diretório selecionado já existe e contém uma instalação. Escolha outro destino para a instalação.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Você selecionou um diretório existente e não vazio para a instalação.
Observe que ele será totalmente apagado na desinstalação deste aplicativo.
Não é recomendável instalar neste diretório, pois a instalação pode falhar.
Deseja continuar?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Você selecionou um arquivo ou link simbólico existente, escolha outro destino para a instalação.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Erro ao gravar a ferramenta de manutenção</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>O aplicativo não está em execução no modo de gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Nenhum pacote instalado encontrado.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>O aplicativo está em execução no modo de desinstalação.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Há uma atualização importante disponível, execute o atualizador primeiro.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Falha ao ler os pacotes de %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Não é possível obter as metainformações: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Não é possível encontrar informações sobre as fontes de atualização.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>Não é possível obter a árvore remota %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>Ciclo de dependências detectado entre os componentes &quot;%1&quot; e &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>É necessária a intervenção do usuário, mas o dispositivo de saída não está associado a um terminal.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Cancelando o instalador</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Erro de autenticação</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Alguns componentes não puderam ser removidos completamente porque não foi possível obter direitos de administrador: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Alguns componentes não puderam ser removidos completamente devido a um erro desconhecido.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Dependências não resolvidas</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Carregando os scripts dos componentes...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Erro de formato</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Erro de acesso</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Não é possível gravar a configuração do instalador em %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Nenhum dos componentes informados pode ser desinstalado.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Espaço em disco insuficiente para os arquivos temporários e a instalação. Há %1 disponíveis, e o mínimo necessário é %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Espaço em disco insuficiente para todos os componentes selecionados! Há %1 disponíveis, e o mínimo necessário é %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Espaço em disco insuficiente para os arquivos temporários! Há %1 disponíveis, e o mínimo necessário é %2. Você pode escolher outro local para os arquivos temporários alterando o caminho do cache local nas configurações do instalador.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>O volume selecionado parece ter espaço suficiente para a instalação, mas depois restará menos de 1% do espaço do volume.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>O volume selecionado parece ter espaço suficiente para a instalação, mas depois restarão menos de 100 MB.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>A instalação usará %1 de espaço em disco.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>porque nenhum repositório pôde ser lido: nenhum está configurado ou nenhum foi obtido (veja os avisos acima)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>porque os repositórios oferecem &quot;%1&quot;, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>porque os repositórios não listam nenhum componente</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Não é possível resolver todas as dependências.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Não é possível determinar os componentes a desinstalar.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Componentes que serão removidos:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>Não é possível gravar no diretório &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Uma parte do caminho de instalação é um arquivo: &quot;%1&quot;; especifique um diretório válido.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;: &quot;%2&quot; é um arquivo.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>Nome de arquivo compactado &quot;%1&quot; inválido no componente %2.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>Não é possível abrir o arquivo compactado &quot;%1&quot; do componente %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Não é possível criar o diretório temporário: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>Não é possível criar o instalador offline &quot;%1&quot;: o nome não é um nome de arquivo.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Gravando o binário base offline.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>Falha ao posicionar no arquivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar o binário offline em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Não é possível copiar o binário de substituição para o local temporário &quot;%1&quot; a partir de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>Não é possível remover o diretório temporário &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>Não é possível instalar %1. Componente não encontrado.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>Não é possível instalar %1. O componente é virtual.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>Não é possível instalar %1. O componente descende do componente virtual %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>O componente %1 já está instalado</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>Não é possível instalar o componente %1. Ele está instalado apenas como dependência automática de %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>Não é possível instalar o componente %1. Ele não é marcável, você precisa selecionar um dos subcomponentes.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>Não é possível instalar o componente %1. Houve um problema ao carregá-lo, por isso ele está marcado como instável e não pode ser selecionado.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>Variável &apos;TargetDir&apos; não definida.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Preparando a instalação...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Não é possível instalar a partir de um local de rede</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Criando a ferramenta de manutenção</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Instalação concluída!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Instalação interrompida!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Criando o repositório local</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Encerrar processos</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Estes processos devem ser encerrados para continuar:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Instalação cancelada pelo usuário</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Número de tentativas excedido</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o arquivo de dados &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>Não é possível criar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>Não é possível definir as permissões de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível renomear &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Gravando a ferramenta de manutenção.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Não é possível criar o diretório de destino do instalador.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Preparando a configuração do instalador...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Criando o instalador...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Falha ao criar o instalador offline. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Preparando a geração offline...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Geração offline concluída com sucesso.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Geração offline interrompida!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Erro do instalador</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Erro durante a remoção:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%1 de %2 operações revertidas.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Reversões concluídas.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Remoção concluída com sucesso.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Remoção interrompida.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%1 de %2 componentes instalados.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Todos os componentes instalados.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Preparando a descompactação dos componentes...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%1 de %2 operações concluídas.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Descompactando os componentes...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Erro durante a instalação (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>Instalando o componente %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Não é possível executar essa operação a partir de um local de rede</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Removendo os componentes desmarcados...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Atualização concluída!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Atualização interrompida!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Baixando pacotes...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Instalação cancelada pelo usuário.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Todos os downloads foram concluídos.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>Não é possível registrar a operação &quot;%1&quot; em &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Os arquivos removidos não podem ser mantidos até o fim da atualização: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>Instalação de %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>Manutenção de %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Não é possível instalar a partir de um local de rede.
Copie o instalador para uma unidade local</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Definir as configurações de proxy e configurar repositórios para componentes adicionais.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Deseja cancelar o processo de remoção?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Deseja cancelar o processo de instalação?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Deseja sair do desinstalador?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Deseja sair do aplicativo de manutenção?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Deseja sair do instalador?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>Pergunta de %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>&amp;Mostrar detalhes</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>&amp;Ocultar detalhes</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>Falha ao carregar a imagem &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Desi&amp;nstalar</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>Desinstalando %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;tualizar</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>Atualizando os componentes de %1</translation>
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
        <translation>Atualizando</translation>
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
        <translation>Credenciais do proxy</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>O proxy %1 exige um nome de usuário e uma senha.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>É necessária a intervenção do usuário, mas o dispositivo de saída não está associado a um terminal.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>O auxiliar privilegiado que executa o programa deixou de responder.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Pronto para instalar</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Pronto para atualizar</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Pronto para desinstalar</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>Desi&amp;nstalar</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>Todas as informações necessárias estão disponíveis para começar a remover %1 do seu computador.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;O diretório do programa %2 será excluído completamente&lt;/font&gt;, incluindo todo o seu conteúdo!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>Atuali&amp;zar</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Pronto para atualizar os pacotes</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Todas as informações necessárias estão disponíveis para começar a atualizar sua instalação.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>Todas as informações necessárias estão disponíveis para começar a instalar %1 no seu computador.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>O registro de tipos de arquivo só é suportado no Windows.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>A conexão com o auxiliar privilegiado foi perdida enquanto %1 estava aberto.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Não conectado.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>A resposta está malformada.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Não é possível ler todos os dados após enviar o comando: %1. Bytes esperados: %2, bytes recebidos: %3. Erro: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>Chamar &quot;%1&quot; com um argumento de pesquisa vazio não é suportado.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>Chamar &quot;%1&quot; com o argumento de modo &quot;%2&quot; não é suportado. Use string ou regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>Não é possível abrir o recurso %1 para leitura.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>Falha na leitura após %1 bytes: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>Falha na gravação após %1 bytes: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>Concluindo a instalação de %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Nome de contexto de script &quot;%1&quot; inválido.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>Não é possível abrir o arquivo de script em %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>na linha número: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>Exceção ao carregar o script do componente &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>Erro na função de script %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>Erro na função de script %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>Erro na função de script %1 (&quot;%2&quot;, linha %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>O objeto do instalador necessário na operação %1 está vazio.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Reinício automático: válido apenas no modo de atualização ou de gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Reinício automático: argumentos inválidos</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>O servidor exige autenticação</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Você precisa informar um nome de usuário e uma senha para acessar este site.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>Argumento(s) &quot;%1&quot; ausente(s) ao chamar %2 com os argumentos &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>Chamar &quot;%1&quot; com o argumento de método &quot;%2&quot; não é suportado. Use set, remove, add_array_value ou remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>Não é possível gravar o arquivo de configurações &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Nenhum dos argumentos pode ficar vazio: origem &quot;%1&quot;, destino &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Não é possível mover o arquivo de &quot;%1&quot; para &quot;%2&quot;, porque o caminho de destino existe e não pode ser removido.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível mover o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>Movendo o arquivo &quot;%1&quot; para &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Atalhos do menu Iniciar</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Selecione o menu Iniciar no qual você deseja criar os atalhos do programa. Você também pode digitar um nome para criar um novo diretório.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Pasta de instalação</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Informe o diretório onde %1 será instalado.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>P&amp;rocurar...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Procurar no sistema de arquivos para escolher o diretório de instalação.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Selecionar a pasta de instalação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Falta o mecanismo do gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>URL do repositório vazia.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download cancelado.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>Tempo esgotado ao testar o repositório &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Não é possível abrir Updates.xml para leitura: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Não é possível analisar Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Falha na autenticação.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>Erro desconhecido ao testar o repositório &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>Recusando usar o arquivo de dados &quot;%1&quot; com direitos de administrador: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; está danificado ou incompleto: faltam os dados do instalador no final (%2) Baixe ou gere o instalador novamente.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; está danificado: não é possível ler os dados da ferramenta de manutenção nele: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; está danificado: não é possível ler os dados do instalador no final (%2) Baixe ou gere o instalador novamente.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Não foi possível iniciar o instalador</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>O arquivo de destino existe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Outra instância de %1 já está em execução. Aguarde até que termine, feche-a ou reinicie o sistema.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>Não é possível resolver isDefault em %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Um cliente de depuração não tem chave embutida: informe o socket e a chave do servidor como em --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>Valor vazio para a opção &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Não é possível iniciar o instalador como atualizador.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Não é possível iniciar o instalador como gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Não é possível iniciar o instalador como desinstalador.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>Lista de repositórios vazia para a opção &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>Lista de repositórios vazia para a opção &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>Lista de repositórios vazia para a opção &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>Lista de repositórios vazia para a opção &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>Valor inválido para &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>Faltam argumentos para a opção %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>Argumentos incorretos para %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Valor de botão inválido %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Erro ao obter direitos de administrador</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>A última execução da ferramenta de manutenção com direitos de administrador foi interrompida, e somente uma execução com esses direitos pode desfazer o que ela começou. Inicie &quot;%1&quot; com direitos de administrador para reparar a instalação.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>A última execução da ferramenta de manutenção foi interrompida, e o que ela começou não pode ser desfeito: o sistema de arquivos de &quot;%1&quot; é somente leitura. Inicie a ferramenta de manutenção novamente quando ele permitir gravação para reparar a instalação.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Não é possível obter autorização.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Não é possível obter a autorização necessária para continuar a instalação.

Inicie o programa de instalação como um usuário com os direitos adequados,
ou aceite a elevação dos direitos de acesso se for solicitado.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Não é possível obter a autorização necessária para continuar a instalação.
 Cancele a instalação ou use a solução alternativa executando

%1

como um usuário com os direitos adequados e depois clique em OK.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>Não é possível abrir o recurso %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>Não é possível abrir o arquivo de configurações %1 para leitura: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Configuração manual de proxy</translation>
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
        <translation>Repositórios</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Adicione nome de usuário e senha para autenticação, se necessário.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Usar somente repositórios temporários</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Mostrar senhas</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Cache local</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>As metainformações dos repositórios remotos são armazenadas em cache no disco para acelerar o carregamento. Você pode escolher outro diretório para o cache ou limpar o conteúdo do cache atual.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Caminho do cache:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Limpando o cache...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Limpar cache</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Exclui o conteúdo do diretório de cache</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Marque para usar o repositório durante a busca.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Adicione o nome de usuário para autenticar no servidor.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Adicione a senha para autenticar no servidor.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>A URL do servidor que contém um repositório válido.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Repositório</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Repositórios padrão</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Repositórios temporários</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Repositórios definidos pelo usuário</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Ocultar senhas</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>O repositório foi testado com sucesso.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Ocorreu um erro ao testar este repositório.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Deseja desativar o repositório?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Deseja ativar o repositório?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Cache limpo com sucesso!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>Não é possível devolver &quot;%1&quot; ao seu lugar: %2. Ele é mantido em &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Não é possível criar a lixeira de desfazer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>Não é possível manter &quot;%1&quot; na lixeira de desfazer &quot;%2&quot;: %3</translation>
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
        <translation>Componentes substituídos por &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Removendo componentes virtuais sem dependências existentes:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Dependência de componentes &quot;%1&quot; removida:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Dependência automática de componentes &quot;%1&quot; removida:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>Falha ao renomear o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>exatamente %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>pelo menos %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>no máximo %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>Argumentos inválidos em %1: %n argumento informado, %2 argumentos esperados.</numerusform>
            <numerusform>Argumentos inválidos em %1: %n argumentos informados, %2 argumentos esperados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>Argumentos inválidos em %1: %n argumento informado, %2 argumentos esperados no formato: %3.</numerusform>
            <numerusform>Argumentos inválidos em %1: %n argumentos informados, %2 argumentos esperados no formato: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>elementos aninhados com mais de %1 níveis</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Não é possível copiar um arquivo inexistente: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>Não é possível excluir o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Não é possível restaurar o arquivo de backup em &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o backup do arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Não é possível restaurar o arquivo de backup de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Os hashes criptográficos não coincidem.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>Download concluído.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>Download cancelado.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 baixados.</translation>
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
        <translation> - tempo restante desconhecido.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 restantes.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n dia, </numerusform>
            <numerusform>%n dias, </numerusform>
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
        <translation>Não é possível baixar %1. Não é possível criar o diretório de &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>Não é possível baixar %1. Não é possível criar o arquivo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>Não é possível baixar %1. Falha ao gravar no arquivo &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>Não é possível baixar %1. O servidor respondeu à solicitação retomada com um intervalo incorreto.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>Não é possível baixar %1. Redirecionamento para &quot;%2&quot; recusado.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>Não é possível baixar %1. Redirecionamentos demais.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>O servidor não responde.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>Não é possível baixar %1. Falha ao retomar a transferência: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Solicitação de autenticação cancelada.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Falha na conexão segura</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>Ocorreu um erro na conexão com: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Pode ser um problema na configuração do servidor, ou alguém tentando se passar pelo servidor.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Se você já se conectou a este servidor com sucesso ou confia nele, o erro pode ser temporário e você pode tentar novamente.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Impressão digital SHA-256 do certificado: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Aceitar o certificado e tentar novamente</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>o servidor respondeu %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para leitura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot; para gravação: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>Falha ao gravar no arquivo &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>Não é possível criar o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o diretório &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>Não é possível remover o arquivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Não é possível copiar o arquivo &quot;%1&quot; para &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>Não é possível restaurar o arquivo de backup de &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>Não é possível ler o arquivo de recurso &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>Não é possível remover o diretório &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>O diretório não existe.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>Não é possível recriar o diretório &quot;%1&quot;: %2</translation>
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
        <translation>%1 não pode ser interrompido</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>Não é possível interromper a tarefa %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 não pode ser pausado</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>Não é possível pausar a tarefa %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>Não é possível retomar a tarefa %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 concluído</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Não é possível acessar as informações de pacotes deste aplicativo.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Nenhuma fonte de pacotes definida para este aplicativo.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n atualização encontrada.</numerusform>
            <numerusform>%n atualizações encontradas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Baixando Updates.xml das fontes de atualização.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>Não é possível baixar a fonte de pacotes %1 de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Arquivo(s) Updates.xml baixado(s) das fontes de atualização.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Calculando as atualizações aplicáveis.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Atualizações do aplicativo calculadas.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml tem conteúdo inválido: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>Não é possível ler &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Elemento raiz %1 inesperado, deveria ser &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>Falta o elemento ApplicationName.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>Falta o elemento ApplicationVersion.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Elemento PackageUpdate sem Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Elemento PackageUpdate sem Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>Elemento PackageUpdate sem ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>As seguintes opções são mutuamente exclusivas: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 comandos informados; só é possível usar um por vez.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Comando encontrado, mas não é o primeiro argumento posicional. Informado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Opção desconhecida: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Exceção desconhecida capturada.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Um servidor de depuração não tem chave embutida: informe uma como em --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>A chave do servidor está ausente na entrada padrão.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>Argumentos incorretos para a opção --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>O instalador gráfico precisa de uma tela e não há nenhuma (DISPLAY não está definida). Inicie-o em uma sessão de desktop ou execute-o sem interface com um comando como install, update, remove ou list: --help lista todos.</translation>
    </message>
</context>
</TS>
