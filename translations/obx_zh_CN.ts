<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>关于 %1 安装程序</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>关于 %1 维护工具</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>代理服务器要求身份验证。</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>无法定位到 %1 以读取操作数据。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>无法定位到 %1 以读取资源集合块。</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>%1 处操作数据的大小不符合预期：读取了 %3 字节中的 %2 字节。</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>%1 处的资源集合索引已损坏：名称 %2 是保留名称。</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>无法打开元资源 %1。</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>无法定位到 %1 以读取嵌入元数据的数量。</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>元资源意外不匹配。读取 %1，预期：%2。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>无法定位到 %1 以读取资源集合段。</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>结束于 %2 的负载的大小 %1 不符合预期。</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>无法使用安装程序检查更新。</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>无法使用安装程序列出已安装的软件包。</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>无法使用安装程序更新软件包。</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>无法使用维护工具执行默认安装。</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>无法使用安装程序卸载软件包。</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>只能用在线安装程序创建离线安装程序。</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>缺少组件参数。</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>无效的正则表达式 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>未安装任何内容：目标目录“%1”不为空，且未确认使用该目录。</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix 同时支持图形界面模式和无界面模式。可以使用以下命令和选项调用安装操作。请注意，标有 &quot;CLI&quot; 的选项仅在无界面模式下可用。
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
命令：
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>注意：--%1 选项可用于指定
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>搜索操作的附加筛选条件
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>详细模式。输出更多信息。多次指定 -%1 或 --%2 可提高详细程度。</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>根据给定的规则启用日志记录。以逗号分隔的日志规则语法如下：loggingCategory=true/false。传入空规则会启用所有日志类别。以下规则只启用一个类别：obx.*=false, obx.category=true。可用的日志类别如下：
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>由安装程序运行的命令。请注意，供应商可能已禁用此功能。</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>命令的附加参数，以空格分隔。</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>由框架内部设置的键值对。</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 安装默认或选定的软件包 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - 在维护工具中显示可用更新的信息
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 更新全部或选定的软件包 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 卸载软件包及其子组件 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 列出当前已安装的软件包 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 搜索可用的软件包 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 从选定的软件包创建离线安装程序 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - 清除本地元数据缓存的内容
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - 卸载所有软件包并删除整个程序目录</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>将本地或远程存储库添加到用户定义的存储库列表。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>将本地或远程存储库添加到临时可用的存储库列表。</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>将本地或远程存储库设为临时存储库，获取时只使用该存储库。
注意：URI 必须以协议开头，即 file:///、https://、http:// 或 ftp://。</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>在 Windows 和 Linux 上使用系统代理。此选项在 macOS 上无效。（默认）</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>不使用系统代理。</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以更新程序模式启动应用程序。这会覆盖用于区分当前运行的程序类型的内部标记。</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以软件包管理器模式启动应用程序。这会覆盖用于区分当前运行的程序类型的内部标记。</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以卸载程序模式启动应用程序。这会覆盖用于区分当前运行的程序类型的内部标记。</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] 设置安装根目录。</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] 为生成的离线安装程序设置自定义文件名。不指定时使用原始文件名并添加 &quot;_offline-yyyy-MM-dd&quot; 后缀。</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>使用指定的平台插件。</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>允许取消选择标记为强制的组件。</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>取消选择标记为默认的组件。</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>禁用对安装目标可用空间的检查。</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>在安装程序和软件包管理器中显示虚拟组件。</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>安装 VAXO 或 7z 文件。VAXO (Board Support Package) 文件必须是包含有效存储库的 .7z 文件。</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>在安装目录中创建本地存储库。此选项对在线安装程序无效。</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] 以逗号分隔的附加键值筛选条件列表，用于通过 search 命令查询软件包。键可以是任何软件包信息元素，例如 &quot;DisplayName&quot; 和 &quot;Description&quot;。</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>设置本地元数据缓存的路径。当前用户必须对该路径有写入权限。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] 无需用户输入，接受所有消息询问。</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] 无需用户输入，拒绝所有消息询问。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] 根据消息标识符和按钮值自动回答消息询问。可以用逗号分隔多个 标识符=值 对，例如 --auto-answer message.id=Ok,message.id2=Cancel。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] 使用默认值自动回答消息询问。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] 无需用户输入，接受所有许可证。</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] 自动设置安装脚本请求的 QFileDialog getExistingDirectory() 或 getOpenFileName() 的值。可以用逗号分隔多个 标识符=值 对，例如 --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] 无需用户输入，确认开始安装、更新或删除组件。</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>执行作为参数给出的脚本。</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>将应用程序作为等待执行命令的无界面进程启动。模式可以是 DEBUG 或 PRODUCTION。在 DEBUG 模式下可以省略选项值。注意：服务器不会自行关闭，需要手动退出该进程。</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>启动应用程序以调试客户端与服务器之间的通信。如果省略某个值，客户端将改用默认值。注意：此时服务器进程不会由客户端应用程序启动，需要自行启动。</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>指定 Tandrel 可以连接的端口。如果未指定端口，则不连接 Tandrel。注意：要启用 Tandrel 支持，首先需要使用指向 Tandrel 安装文件夹的 TANDREL_PATH 参数构建 OBX：&lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>指定解包组件时并发操作使用的最大线程数。设置为正数，或设置为 0（默认）让应用程序根据系统的逻辑处理器核心数确定理想的线程数。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>需要 HTTP 身份验证</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>您需要提供用户名和密码才能访问此站点。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>路径 &quot;%1&quot; 是符号链接。</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>路径 &quot;%1&quot; 存在但不是目录。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>无法创建目录 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>无法使用空路径初始化缓存。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>无法为缓存创建目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>无法初始化缓存：%1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>无法同步已失效的缓存。</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>无法清除已失效的缓存。</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>无法删除清单文件：%1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>清除缓存时出错：%1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>无法从已失效的缓存中获取项目。</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>无法从已失效的缓存中获取项目。</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>无法向已失效的缓存注册项目。</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>无法注册空项目。</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>无法注册校验和为 %1 的无效项目</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>无法注册校验和为 %1 的项目。缓存中已存在校验和相同的项目。</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>将项目复制到路径 &quot;%1&quot; 时出错：%2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>无法从已失效的缓存中删除项目。</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>无法删除校验和为 %1 的项目：该项目不存在。</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>删除目录 &quot;%1&quot; 时出错：%2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>使缓存失效时出错：%1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>无法打开清单文件：%1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>无法写入清单文件的内容：%1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>检测到无法完成的依赖解析。强制安装的组件 &quot;%1&quot; 将被卸载，因为它的依赖项 &quot;%2&quot; 已被标记为卸载，原因是：&quot;%3&quot;。</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>无依赖项的已选组件：</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>作为 &quot;%1&quot; 的依赖项添加的组件：</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>作为自动依赖项添加的组件：</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>依赖项已解析的组件：</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>找不到 &quot;%2&quot; 缺少的依赖项 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>检测到递归，组件 &quot;%1&quot; 已因以下原因添加：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>组件之间存在循环依赖: %1。</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>%1 中 %2, %3 处的解析错误：%4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>根元素 %1 不符合预期，应为 &apos;Packages&apos;。</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 包含无效内容：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>未指定文件名。</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>无法创建锁文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>无法将 PID 写入锁文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>无法获取文件 &quot;%1&quot; 的锁：%2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>无法释放文件 &quot;%1&quot; 的锁：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件从 &quot;%1&quot; 复制到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件从 &quot;%1&quot; 移动到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>无法将文件 &quot;%1&quot; 复制到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>无法创建目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件 &quot;%1&quot; 复制到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>无法将安装程序配置写入 %1：%2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>未找到标记，在 %1 之后停止。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>读取 %1 字节后失败：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行写入：%2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>写入 %1 字节后失败：%2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>复制失败：%1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>无法创建目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>无法打开临时文件：%1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>无法打开模板 %1 的临时文件：%2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>无法删除文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>无法删除目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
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
        <translation>无法从“%1”读取已存储的操作：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>在更新程序模式下，组件不能有子组件。</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>无法打开请求的 UI 文件 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>清除以下位置的缓存后重新启动应用程序可能会解决此问题：</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>无法加载请求的 UI 文件 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>无法打开请求的许可证文件 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>许可证文件名不是简单的文件名</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>更新信息： </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>加载所选组件时出错。无法安装此组件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>错误：操作 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>组件已标记为安装。</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>组件已标记为卸载。</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>组件已安装。</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>组件未安装。</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>组件名称</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>已安装版本</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>发布日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>选择组件</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>必须先更新必需组件，然后才能选择其他要更新的组件。</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>请选择要安装的组件。取消选择已安装的组件即可将其卸载。已安装的组件不会被更新。</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>请选择要卸载的组件。</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>请选择要安装的组件。</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>请选择要更新的组件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>浏览 VAXO 文件(&amp;V)</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>选择一个 Vaxo 软件包文件，以安装无法直接从在线存储库获取的附加内容。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>在树视图中选择默认组件。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>将树视图中的所有组件重置为其原始选择状态。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>在树视图中选择所有组件。</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>在树视图中取消选择所有组件。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>此组件将占用约 %1 的硬盘空间。</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>筛选已启用的存储库类别</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO 或 7z 文件 (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;要保存的安装程序键名&gt; &lt;可执行文件&gt; [参数1] [参数2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作中需要的安装程序对象为空。</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>无法将 &quot;%1&quot; 的输出保存到空的安装程序键。</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>运行命令失败：&quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>无输出</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>%1 毫秒内无结果</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;源&gt; &lt;目标&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>%1 中的参数无效：如果指定第三个参数，它必须是 forceOverwrite。</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>%1 中的参数无效：目录 &quot;%2&quot; 无效。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>无法创建目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>无法覆盖 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件 &quot;%1&quot; 复制到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>无法删除文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>无法将备份文件恢复到 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>无法备份文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>无法覆盖文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>无法将桌面项写入 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>无法创建从 &quot;%1&quot; 到 &quot;%2&quot; 的链接。</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>无法删除从 &quot;%1&quot; 到 &quot;%2&quot; 的链接。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>&quot;%1&quot; 处的安装程序必须是离线安装程序。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>无法创建目标目录：&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>捕获到未知异常：%1。</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>无法创建路径 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>无法删除目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支持的归档 &quot;%1&quot;：没有为后缀 &quot;%2&quot; 注册处理程序。</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>无法创建归档 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>无法删除文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件 &quot;%1&quot; 移动到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>正在删除文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>无法删除文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>无法删除目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>无法设置文件 &quot;%1&quot; 的权限。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取。</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>无法读取文件 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;目标&gt; &lt;链接位置&gt; [目标参数] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>无法备份文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>无法创建目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>无法覆盖 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>下载哈希签名失败。</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>找不到 %1 的组件。</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>不支持方案 %1（URL：%2）。</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>正在下载组件 %2 的归档 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>下载错误</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>无法下载归档 %1：%2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>已超过重试次数 (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>无法获取归档：%1
加载 %2 时出错</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>归档： </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>总计： </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>已下载 %1。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/秒)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 剩余时间未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩余 %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 天， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 小时， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>下载时哈希校验失败: 归档 %1 与其校验和不匹配 (应为 %2，实际为 %3)。服务器上的文件已损坏或不属于此存储库。</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>源 URL &quot;%1&quot; 无效：%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>文件 &quot;%1&quot; 未以写入方式打开：%2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>目标文件 &quot;%1&quot; 已存在但不是文件。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行写入：%2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>写入文件 &quot;%1&quot; 失败：%2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>检测到 &quot;%1&quot; 的重定向循环。</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>已拒绝从 &quot;%1&quot; 重定向到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>下载 &quot;%1&quot; 时重定向次数过多。</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>下载 &quot;%1&quot; 时发生未知网络错误。</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>下载 &apos;%1&apos; 时发生网络错误：%2。</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>网络传输已取消。</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>网络传输不支持暂停和恢复。</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>服务器对 &quot;%3&quot; 的响应为 %1 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::ElevatedExecuteOperation</name>
    <message>
        <source>Cannot start: &quot;%1&quot;: %2</source>
        <translation>无法启动 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>未指定程序。</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>无法以分离方式启动：&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>程序崩溃：&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>执行失败（意外的退出代码：%1）：&quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支持的归档 &quot;%1&quot;：没有为后缀 &quot;%2&quot; 注册处理程序。</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>无法打开归档 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>读取归档 &quot;%1&quot; 的内容时出错：%2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>无法解压 &quot;%1&quot;：它会被写到 &quot;%2&quot; 之外。</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>正在解压 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将从 &quot;%1&quot; 解压的文件列表写入 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>正在删除从 &quot;%1&quot; 解压的文件</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>无法获取软件包管理器核心。</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>继续之前应停止此进程：%1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>继续之前应停止这些进程：%1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>已接收 %1。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/秒)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 剩余时间未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩余 %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 天， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 小时， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>正在完成 %1 安装</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>单击 %1 退出 %2 向导。</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>%1 安装失败。</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>立即运行 %1。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>无法启动程序 %1。</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>设置不可写。</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>写入设置失败。</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;源路径&gt; [供应商前缀]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>参数无效：源目录不能为空。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>无法创建目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>复制文件 &quot;%1&quot; 失败：%2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>无法准备备份文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>无法备份文件 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>欢迎使用 %1 安装向导。</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>添加或删除组件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>更新组件(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>删除所有组件(&amp;R)</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>正在从远程安装源获取信息...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> 仅可使用本地软件包管理。</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>有重要更新可用。请先选择 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>此操作至少需要一个有效且已启用的存储库。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>无法读取条目头：%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行写入：%2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>无法关闭归档 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>无法写入 &quot;%1&quot; 的条目头：%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>无法读取文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>无法将 &quot;%1&quot; 的数据写入归档：%2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>成员路径上的某个目录是符号链接，可能指向目标之外</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>归档库未给出原因 (状态 %1)。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>文件 &quot;%1&quot; 在添加到归档时发生了变化。</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>已取消创建归档 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>归档文件提前结束。</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>归档文件提前结束 (%1)。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>无法读取归档 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>请阅读以下许可协议。继续安装之前，您必须接受此协议中的条款。</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>我接受此许可。</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>请阅读以下许可协议。继续安装之前，您必须接受这些协议中的条款。</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>我接受这些许可。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>未找到要复制的许可证文件。</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作中需要的安装程序对象为空。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>无法写入许可证文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>无法写入许可证文件 &quot;%1&quot;: 它包含另一份许可证文本。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>%1 中的参数无效：不支持空的搜索参数。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>元数据下载已取消。</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>存储库操作重新启动元数据下载超过 %1 次。放弃。</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>缺少软件包管理器核心引擎。</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>正在获取最新的更新信息...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>下载期间发生未知异常。</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>获取存储库失败。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>无法从存储库 %1 获取 Updates.xml。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>无法打开存储库 %1 的 Updates.xml：%2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>无法从存储库 %1 获取有效版本的 Updates.xml：%2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>正在从远程存储库获取元信息... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>正在从远程存储库获取元信息... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>检测到 &quot;%1&quot; 的校验和不匹配。</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>正在解压元信息...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>解压期间发生未知异常。</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>正在用 %n 个新项目更新本地缓存...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>更新缓存期间发生未知异常。</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>无法解包压缩的存储库：无法创建临时目录。</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>正在解包压缩的存储库。这可能需要一些时间...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>无法获取压缩的存储库：无法创建临时目录。</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>缺少代理凭据。</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>身份验证失败。</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>代理服务器 %1:%2 要求身份验证。</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 需要 &quot;%2&quot; 的有效凭据。</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>解压归档 &quot;%1&quot; 时出错：%2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>条目 &quot;%1&quot; 位于其目录之外。</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开解压出的文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行写入：%2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支持的归档 &quot;%1&quot;：没有为后缀 &quot;%2&quot; 注册处理程序。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>清除缓存目录并重新启动应用程序可能会解决此问题。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>无法从存储库 %1 获取 Updates.xml：%2。</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>条目 &quot;%1&quot; 的名称中含有控制字符。</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>此程序无法写入安装程序。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>从命令行运行时无法提升访问权限。请以管理员身份重新启动应用程序。</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>提升访问权限时出错。</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>安装路径不能为空，请指定有效的目录。</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>安装路径不能是相对路径，请指定绝对路径。</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>路径或安装目录包含非 ASCII 字符。目前不支持此情况！请选择其他路径或安装目录。</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>由于安装目录会被完全删除，禁止安装到 %1。</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>安装路径不能包含 &quot;%1&quot;，请指定有效的目录。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>所选目录已存在且包含一个安装。请选择其他安装目标。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>您选择了一个已存在且非空的目录进行安装。
请注意，卸载此应用程序时该目录将被完全清除。
不建议安装到此目录，因为安装可能会失败。
是否继续？</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>您选择了一个已存在的文件或符号链接，请选择其他安装目标。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>写入维护工具时出错</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>应用程序未在软件包管理器模式下运行。</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>未找到已安装的软件包。</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>应用程序正在卸载程序模式下运行。</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>有重要更新可用，请先运行更新程序。</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>无法从 %1 读取软件包。</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>无法获取元信息：%1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>找不到任何更新源信息。</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>无法获取远程树 %1。</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>检测到组件 &quot;%1&quot; 和 &quot;%2&quot; 之间存在依赖循环。</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>需要用户输入，但输出设备未关联到终端。</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>正在取消安装程序</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>身份验证错误</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>由于无法获取管理员权限，部分组件未能完全删除：%1。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>由于发生未知错误，部分组件未能完全删除。</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>未解析的依赖项</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>正在加载组件脚本...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>访问错误</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>无法将安装程序配置写入 %1：%2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>指定的组件都无法卸载。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>磁盘空间不足，无法存储临时文件和安装内容。可用空间为 %1，而最低需求为 %2。</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>磁盘空间不足，无法存储所有选定的组件！可用空间为 %1，而最低需求为 %2。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>磁盘空间不足，无法存储临时文件！可用空间为 %1，而最低需求为 %2。您可以在安装程序设置中修改本地缓存路径，为临时文件选择其他位置。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>您选择的安装卷似乎有足够的空间，但安装后可用空间将不足该卷的 1%。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>您选择的安装卷似乎有足够的空间，但安装后可用空间将不足 100 MB。</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>安装将使用 %1 的磁盘空间。</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>因为无法读取任何存储库：没有配置任何存储库，或没有获取到任何存储库（请参阅上面的警告）</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>因为存储库提供的是 &quot;%1&quot;，而不是 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>因为存储库中没有列出任何组件</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>无法解析所有依赖项。</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>无法确定要卸载的组件。</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>即将删除的组件：</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>无法写入目录 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>安装路径的一部分是文件: &quot;%1&quot;，请指定有效的目录。</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>无法创建目录 &quot;%1&quot;: &quot;%2&quot; 是文件。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>组件 %2 的归档名称 &quot;%1&quot; 无效。</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>无法打开组件 %2 的归档 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>无法创建临时目录：%1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>无法创建离线安装程序 &quot;%1&quot;：该名称不是文件名。</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>正在写入离线基础二进制文件。</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>在文件 %1 中定位失败：%2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>无法将离线二进制文件写入 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>无法将替换二进制文件从 &quot;%2&quot; 复制到临时位置 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>无法删除临时目录 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>无法安装 %1。未找到组件。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>无法安装 %1。该组件是虚拟组件。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>无法安装 %1。该组件是虚拟组件 %2 的后代。</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>组件 %1 已安装</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>无法安装组件 %1。该组件仅作为 %2 的自动依赖项安装。</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>无法安装组件 %1。该组件不可勾选，您必须选择其中一个子组件。</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>无法安装组件 %1。加载此组件时出现问题，因此它被标记为不稳定，无法选择。</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>未设置变量 &apos;TargetDir&apos;。</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>正在准备安装...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>无法从网络位置安装</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>正在创建维护工具</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>安装已完成！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>安装已中止！</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>正在创建本地存储库</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>停止进程</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>要继续，应停止这些进程：

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>用户已取消安装</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>已超过重试次数</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>无法删除数据文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>无法创建 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>无法写入 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>无法设置 &quot;%1&quot; 的权限。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将 &quot;%1&quot; 重命名为 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>正在写入维护工具。</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>无法为安装程序创建目标目录。</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>正在准备安装程序配置...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>正在创建安装程序...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>创建离线安装程序失败。%1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>正在准备离线生成...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>离线生成已成功完成。</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>离线生成已中止！</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>安装程序错误</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>删除过程中出错：
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>已回滚 %1 / %2 个操作。</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>回滚完成。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>删除已成功完成。</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>删除已中止。</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>已安装 %1 / %2 个组件。</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>所有组件均已安装。</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>正在准备解包组件...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>已完成 %1 / %2 个操作。</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>正在解包组件...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>安装过程中出错 (%1)：
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>正在安装组件 %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>无法从网络位置运行该操作</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>正在删除取消选择的组件...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>更新已完成！</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>更新已中止！</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>正在下载软件包...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>用户已取消安装。</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>所有下载已完成。</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>无法在 &quot;%2&quot; 中记录操作 &quot;%1&quot;：%3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>无法在更新结束前保留已删除的文件：%1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>%1 安装程序</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>维护 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>无法从网络位置安装。
请将安装程序复制到本地驱动器</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>指定代理设置并为附加组件配置存储库。</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>是否要取消删除过程？</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>是否要取消安装过程？</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>是否要退出卸载程序？</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>是否要退出维护程序？</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>是否要退出安装程序？</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>%1 问题</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>显示详细信息(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>隐藏详细信息(&amp;H)</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>无法加载图像 &apos;%1&apos;：%2。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>卸载(&amp;N)</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>正在卸载 %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>正在更新 %1 的组件</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安装(&amp;I)</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安装 %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安装</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>正在卸载</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>代理凭据</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>代理 %1 需要用户名和密码。</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>需要用户输入，但输出设备未关联到终端。</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>运行该程序的特权辅助程序已退出。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>准备安装</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>准备更新</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>准备卸载</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>卸载(&amp;N)</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>开始从您的计算机中删除 %1 所需的全部信息均已就绪。&lt;br&gt;&lt;font color=&quot;red&quot;&gt;程序目录 %2 将被完全删除&lt;/font&gt;，包括该目录中的所有内容！</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>更新(&amp;P)</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>准备更新软件包</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>开始更新您的安装所需的全部信息均已就绪。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安装(&amp;I)</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>开始在您的计算机上安装 %1 所需的全部信息均已就绪。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>仅在 Windows 上支持注册文件类型。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>打开 %1 时与特权辅助程序的连接已断开。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>未连接。</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>回复格式错误。</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>发送命令后无法读取全部数据：%1。预期字节数：%2，收到字节数：%3。错误：%4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>不支持使用空搜索参数调用 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>不支持使用模式参数 &quot;%2&quot; 调用 &quot;%1&quot;。请使用 string 或 regex。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>无法打开资源 %1 进行读取。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>读取 %1 字节后失败：%2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>写入 %1 字节后失败：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>正在完成 %1 安装</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>脚本上下文名称 &quot;%1&quot; 无效。</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>无法打开 %1 处的脚本文件：%2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>行号： </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>加载组件脚本 &quot;%1&quot; 时发生异常：%2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>脚本函数 %1 出错: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>脚本函数 %1 (“%2”) 出错: %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>脚本函数 %1 (“%2”，第 %3 行) 出错: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>%1 操作中需要的安装程序对象为空。</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>自重启：仅在更新程序或软件包管理器模式下有效。</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>自重启：参数无效</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>服务器要求身份验证</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>您需要提供用户名和密码才能访问此站点。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>使用参数 &quot;%3&quot; 调用 %2 时缺少参数 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>不支持使用方法参数 &quot;%2&quot; 调用 &quot;%1&quot;。请使用 set、remove、add_array_value 或 remove_array_value。</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>无法写入设置文件 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>参数都不能为空：源 &quot;%1&quot;，目标 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>无法将文件从 &quot;%1&quot; 移动到 &quot;%2&quot;，因为目标路径已存在且无法删除。</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件 &quot;%1&quot; 移动到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>正在将文件 &quot;%1&quot; 移动到 &quot;%2&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>开始菜单快捷方式</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>请选择要在其中创建程序快捷方式的开始菜单。您也可以输入名称以创建新目录。</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>安装文件夹</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>请指定 %1 的安装目录。</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>浏览(&amp;R)...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>浏览文件系统以选择安装目录。</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>选择安装文件夹</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>缺少软件包管理器核心引擎。</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>存储库 URL 为空。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>测试存储库“%1”时超时。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>无法打开 Updates.xml 进行读取：%1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>无法解析 Updates.xml：%1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>身份验证失败。</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>测试存储库 &quot;%1&quot; 时发生未知错误。</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>拒绝以管理员权限使用数据文件 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>“%1”已损坏或不完整: 其末尾的安装程序数据缺失 (%2) 请重新下载或构建安装程序。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>“%1”已损坏: 无法读取其中的维护工具数据: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>“%1”已损坏: 无法读取其末尾的安装程序数据 (%2) 请重新下载或构建安装程序。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>无法启动安装程序</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>目标文件已存在</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>另一个 %1 实例已在运行。请等待其完成、将其关闭或重新启动系统。</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>无法解析 %1 中的 isDefault</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>调试客户端没有内置密钥：请像 --start-client &lt;socket&gt;,&lt;key&gt; 这样提供其服务器的套接字和密钥。</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>选项 &apos;cache-path&apos; 的值为空。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>无法以更新程序方式启动安装程序。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>无法以软件包管理器方式启动安装程序。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>无法以卸载程序方式启动安装程序。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>选项 &apos;addRepository&apos; 的存储库列表为空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>选项 &apos;addTempRepository&apos; 的存储库列表为空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>选项 &apos;setTempRepository&apos; 的存储库列表为空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>选项 &apos;installCompressedRepository&apos; 的存储库列表为空。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>&apos;max-concurrent-operations&apos; 的值无效。</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>选项 %1 缺少参数</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>%1 的参数不正确</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>按钮值 %1 无效 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>获取管理员权限时出错</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>上次以管理员权限运行维护工具时被中断，只有以该权限运行才能撤消它已开始的操作。请以管理员权限启动“%1”以修复安装。</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>维护工具的上次运行被中断，无法撤消它已开始的操作：“%1”所在的文件系统为只读。请在其可写后再次启动维护工具以修复安装。</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>无法获得授权。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>无法获得继续安装所需的授权。

请以具有相应权限的用户身份启动安装程序，
或在系统询问时接受访问权限提升。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>无法获得继续安装所需的授权。
 请中止安装，或使用备用方案：以具有相应权限的用户身份运行

%1

然后单击“确定”。</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>无法打开资源 %1：%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>无法打开设置文件 %1 进行读取：%2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>系统代理设置</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手动代理配置</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP 代理:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP 代理:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>存储库</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>如有需要，请添加用于身份验证的用户名和密码。</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>仅使用临时存储库</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>本地缓存</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>远程存储库的元信息会缓存到磁盘以加快加载速度。您可以选择另一个目录来存放缓存，或清除当前缓存的内容。</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>缓存路径:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>正在清除缓存...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>清除缓存</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>删除缓存目录的内容</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>勾选以在获取时使用此存储库。</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>添加用于在服务器上进行身份验证的用户名。</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>添加用于在服务器上进行身份验证的密码。</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>包含有效存储库的服务器 URL。</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>存储库</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>默认存储库</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>临时存储库</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>用户定义的存储库</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>存储库测试成功。</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>测试此存储库时出错。</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>是否禁用此存储库？</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>是否启用此存储库？</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>缓存已成功清除！</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>无法将 &quot;%1&quot; 放回原处：%2。它保留在 &quot;%3&quot; 中。</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>无法创建撤销回收站 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>无法将 &quot;%1&quot; 保留在撤销回收站 &quot;%2&quot; 中：%3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>取消选择的组件：</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>被 &quot;%1&quot; 替换的组件：</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>正在删除没有现有依赖项的虚拟组件：</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>已删除组件依赖项 &quot;%1&quot;：</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>已删除组件自动依赖项 &quot;%1&quot;：</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>将文件 &quot;%1&quot; 重命名为 &quot;%2&quot; 失败：%3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>正好 %1 个</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>至少 %1 个</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>不超过 %1 个</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 到 %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>%1 中的参数无效：给出了 %n 个参数，预期 %2 个参数。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>%1 中的参数无效：给出了 %n 个参数，预期 %2 个参数，形式为：%3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素嵌套深度超过 %1 层</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>无法复制不存在的文件：%1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>无法删除文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>无法将备份文件恢复到 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>无法创建文件 &quot;%1&quot; 的备份：%2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>无法恢复 &quot;%1&quot; 的备份文件：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>加密哈希不匹配。</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>下载已完成。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下载已取消。</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>已下载 %1。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/秒)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 剩余时间未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩余 %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 天， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 小时， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>无法下载 %1。无法为 &quot;%2&quot; 创建目录</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>无法下载 %1。无法创建文件 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>无法下载 %1。写入文件 &quot;%2&quot; 失败：%3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>无法下载 %1。服务器对续传请求的响应范围错误。</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>无法下载 %1。已拒绝重定向到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>无法下载 %1。重定向次数过多。</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>服务器没有响应。</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>无法下载 %1。续传失败：%2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>身份验证请求已取消。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>安全连接失败</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>连接到 %1 时出错。</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>这可能是服务器配置的问题，也可能有人试图冒充该服务器。</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>如果您以前成功连接过此服务器或信任此服务器，则该错误可能是暂时的，您可以重试。</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>证书 SHA-256 指纹：%1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>接受证书并重试</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>服务器应答 %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行读取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>无法打开文件 &quot;%1&quot; 进行写入：%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>无法读取文件 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>写入文件 &quot;%1&quot; 失败：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>无法创建目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>无法删除目录 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>无法删除文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将文件 &quot;%1&quot; 复制到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>无法恢复 &quot;%1&quot; 的备份文件：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>无法读取资源文件 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>无法删除目录 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>该目录不存在。</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>无法重新创建目录 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 已开始</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 无法停止</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>无法停止任务 %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 无法暂停</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>无法暂停任务 %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>无法恢复任务 %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 已完成</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>无法访问此应用程序的软件包信息。</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>此应用程序未设置软件包源。</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>找到 %n 个更新。</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>正在从更新源下载 Updates.xml。</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>无法从 &quot;%2&quot; 下载软件包源 %1。</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>已从更新源下载 Updates.xml 文件。</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>正在计算适用的更新。</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>已计算出应用程序更新。</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml 包含无效内容：%1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>无法读取 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>根元素 %1 不符合预期，应为 &quot;Updates&quot;。</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>缺少 ApplicationName 元素。</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>缺少 ApplicationVersion 元素。</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>没有 Name 的 PackageUpdate 元素</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>没有 Version 的 PackageUpdate 元素</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>没有 ReleaseDate 的 PackageUpdate 元素</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>以下选项互斥：%1。</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>提供了 %1 个命令，一次只能使用一个。</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>找到命令，但它不是第一个位置参数。给出的是“%1”。</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>未知选项： </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>捕获到未知异常。</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>调试服务器没有内置密钥：请像 --start-server DEBUG,&lt;socket&gt;,&lt;key&gt; 这样提供一个。</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>标准输入中缺少服务器的密钥。</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>选项 --%1 的参数不正确</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>图形安装程序需要显示器，但当前没有（未设置 DISPLAY）。请在桌面会话中启动它，或使用 install、update、remove 或 list 等命令以无界面方式运行：--help 会列出所有命令。</translation>
    </message>
</context>
</TS>
