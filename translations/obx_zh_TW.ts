<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>關於 %1 安裝程式</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>關於 %1 維護工具</translation>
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
        <translation>代理伺服器要求驗證。</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>無法定位到 %1 以讀取操作資料。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>無法定位到 %1 以讀取資源集合區塊。</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>%1 處操作資料的大小不符預期：已讀取 %3 位元組中的 %2 位元組。</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>%1 處的資源集合索引已損毀：名稱 %2 為保留名稱。</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>無法開啟中繼資源 %1。</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>無法定位到 %1 以讀取內嵌中繼資料的數量。</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>中繼資源意外不符。讀取 %1，預期：%2。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>無法定位到 %1 以讀取資源集合區段。</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>結束於 %2 的承載大小 %1 不符預期。</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>無法使用安裝程式檢查更新。</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>無法使用安裝程式列出已安裝的套件。</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>無法使用安裝程式更新套件。</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>無法使用維護工具執行預設安裝。</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>無法使用安裝程式解除安裝套件。</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>只能用線上安裝程式建立離線安裝程式。</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>缺少元件引數。</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>無效的正規表示式 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>未安裝任何內容：目標目錄「%1」不是空的，且未確認使用該目錄。</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix 同時支援圖形介面模式與無介面模式。可使用下列命令與選項執行安裝操作。請注意，標示 &quot;CLI&quot; 的選項僅在無介面模式下可用。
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
        <translation>注意：--%1 選項可用來指定
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>搜尋操作的額外篩選條件
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>詳細模式。輸出更多資訊。多次指定 -%1 或 --%2 可提高詳細程度。</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>依照指定的規則啟用記錄。以逗號分隔的記錄規則語法如下：loggingCategory=true/false。傳入空規則會啟用所有記錄類別。下列規則只啟用單一類別：obx.*=false, obx.category=true。可用的記錄類別如下：
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>由安裝程式執行的命令。請注意，廠商可能已停用此功能。</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>命令的額外引數，以空格分隔。</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>由框架內部設定的鍵值組。</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 安裝預設或選取的套件 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - 在維護工具中顯示可用更新的資訊
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 更新全部或選取的套件 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 解除安裝套件及其子元件 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 列出目前已安裝的套件 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 搜尋可用的套件 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 從選取的套件建立離線安裝程式 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - 清除本機中繼資料快取的內容
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - 解除安裝所有套件並移除整個程式目錄</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>顯示版本資訊。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>將本機或遠端儲存庫加入使用者定義的儲存庫清單。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>將本機或遠端儲存庫加入暫時可用的儲存庫清單。</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>將本機或遠端儲存庫設為暫時儲存庫，擷取時只使用此儲存庫。
注意：URI 必須以通訊協定開頭，即 file:///、https://、http:// 或 ftp://。</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>在 Windows 與 Linux 上使用系統代理伺服器。此選項在 macOS 上無效。（預設）</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>不使用系統代理伺服器。</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以更新程式模式啟動應用程式。這會覆寫用來區分目前執行之程式類型的內部標記。</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以套件管理員模式啟動應用程式。這會覆寫用來區分目前執行之程式類型的內部標記。</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>以解除安裝程式模式啟動應用程式。這會覆寫用來區分目前執行之程式類型的內部標記。</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] 設定安裝根目錄。</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] 為產生的離線安裝程式設定自訂檔名。未指定時使用原始檔名並加上 &quot;_offline-yyyy-MM-dd&quot; 後綴。</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>使用指定的平台外掛程式。</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>允許取消選取標示為強制的元件。</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>取消選取標示為預設的元件。</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>停用安裝目標可用空間的檢查。</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>在安裝程式與套件管理員中顯示虛擬元件。</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>安裝 VAXO 或 7z 檔案。VAXO (Board Support Package) 檔案必須是包含有效儲存庫的 .7z 檔案。</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>在安裝目錄中建立本機儲存庫。此選項對線上安裝程式無效。</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] 以逗號分隔的額外鍵值篩選條件清單，用於以 search 命令查詢套件。鍵可以是任何套件資訊元素，例如 &quot;DisplayName&quot; 與 &quot;Description&quot;。</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>設定本機中繼資料快取的路徑。目前使用者必須能寫入此路徑。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] 不需使用者輸入，接受所有訊息詢問。</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] 不需使用者輸入，拒絕所有訊息詢問。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] 依訊息識別碼與按鈕值自動回答訊息詢問。可用逗號分隔多組 識別碼=值，例如 --auto-answer message.id=Ok,message.id2=Cancel。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] 以預設值自動回答訊息詢問。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] 不需使用者輸入，接受所有授權。</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] 自動設定安裝指令碼要求的 QFileDialog getExistingDirectory() 或 getOpenFileName() 值。可用逗號分隔多組 識別碼=值，例如 --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] 不需使用者輸入，確認開始安裝、更新或移除元件。</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>執行作為引數提供的指令碼。</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>將應用程式作為等待執行命令的無介面處理程序啟動。模式可以是 DEBUG 或 PRODUCTION。在 DEBUG 模式下可省略選項值。注意：伺服器不會自行關閉，必須手動結束處理程序。</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>啟動應用程式以偵錯用戶端與伺服器之間的通訊。若省略某個值，用戶端會改用預設值。注意：此時伺服器處理程序不會由用戶端應用程式啟動，您必須自行啟動。</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>指定 Tandrel 可連線的連接埠。未指定連接埠時不會連接 Tandrel。注意：要啟用 Tandrel 支援，必須先以指向 Tandrel 安裝資料夾的 TANDREL_PATH 參數建置 OBX：&lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>指定解壓縮元件時並行操作所用的最大執行緒數。設為正數，或設為 0（預設）讓應用程式依系統的邏輯處理器核心數決定理想的執行緒數。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>需要 HTTP 驗證</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>您必須提供使用者名稱與密碼才能存取此網站。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>路徑 &quot;%1&quot; 是符號連結。</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>路徑 &quot;%1&quot; 存在但不是目錄。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>無法建立目錄 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>無法以空路徑初始化快取。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>無法為快取建立目錄 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>無法初始化快取：%1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>無法同步已失效的快取。</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>無法清除已失效的快取。</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>無法移除資訊清單檔案：%1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>清除快取時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>無法從已失效的快取擷取項目。</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>無法從已失效的快取擷取項目。</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>無法向已失效的快取註冊項目。</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>無法註冊空項目。</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>無法註冊總和檢查碼為 %1 的無效項目</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>無法註冊總和檢查碼為 %1 的項目。快取中已有相同總和檢查碼的項目。</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>將項目複製到路徑 &quot;%1&quot; 時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>無法從已失效的快取移除項目。</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>無法移除總和檢查碼為 %1 的項目：該項目不存在。</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>移除目錄 &quot;%1&quot; 時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>使快取失效時發生錯誤：%1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>無法開啟資訊清單檔案：%1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>無法寫入資訊清單檔案的內容：%1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>偵測到無法完成的相依性解析。強制安裝的元件 &quot;%1&quot; 將被解除安裝，因為其相依項目 &quot;%2&quot; 已標示為解除安裝，原因：&quot;%3&quot;。</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>沒有相依性的已選取元件：</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>作為 &quot;%1&quot; 的相依項目而加入的元件：</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>作為自動相依項目而加入的元件：</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>相依性已解析的元件：</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>找不到 &quot;%2&quot; 缺少的相依項目 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>偵測到遞迴，元件 &quot;%1&quot; 已因下列原因加入：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>元件之間存在循環相依: %1。</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>無法開啟 %1。</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>%1 中 %2, %3 處的剖析錯誤：%4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>根元素 %1 不符預期，應為 &apos;Packages&apos;。</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 含有無效內容：%2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>未指定檔名。</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>無法建立鎖定檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>無法將 PID 寫入鎖定檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>無法取得檔案 &quot;%1&quot; 的鎖定：%2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>無法釋放檔案 &quot;%1&quot; 的鎖定：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案從 &quot;%1&quot; 複製到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案從 &quot;%1&quot; 移動到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>無法將檔案 &quot;%1&quot; 複製到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>無法建立目錄 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案 &quot;%1&quot; 複製到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>無法將安裝程式設定寫入 %1：%2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>找不到標記，在 %1 之後停止。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>讀取 %1 位元組後失敗：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供寫入：%2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>寫入 %1 位元組後失敗：%2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>複製失敗：%1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>無法建立目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>無法開啟暫存檔：%1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>無法開啟範本 %1 的暫存檔：%2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>無法移除檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>無法移除目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>位元組</translation>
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
        <translation>無法從「%1」讀取已儲存的操作：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>在更新程式模式下，元件不能有子元件。</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>無法開啟要求的 UI 檔案 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>清除下列位置的快取後重新啟動應用程式，或許可以解決此問題：</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>無法載入要求的 UI 檔案 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>無法開啟要求的授權檔案 &quot;%1&quot;：%2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>授權檔案名稱不是單純的檔名</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>更新資訊： </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>載入選取的元件時發生錯誤。無法安裝此元件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>錯誤：操作 %1 不存在。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>元件已標示為安裝。</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>元件已標示為解除安裝。</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>元件已安裝。</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>元件未安裝。</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>元件名稱</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>已安裝版本</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>發行日期</translation>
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
        <translation>選擇元件</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>必須先更新必要元件，才能選擇其他要更新的元件。</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>請選擇要安裝的元件。取消選取已安裝的元件即可將其解除安裝。已安裝的元件不會被更新。</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>請選擇要解除安裝的元件。</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>請選擇要安裝的元件。</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>請選擇要更新的元件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>瀏覽 VAXO 檔案(&amp;V)</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>選擇一個 Vaxo 套件檔案，以安裝無法直接從線上儲存庫取得的額外內容。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>在樹狀檢視中選取預設元件。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>將樹狀檢視中的所有元件重設為原始的選取狀態。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>在樹狀檢視中選取所有元件。</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>在樹狀檢視中取消選取所有元件。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>此元件將佔用約 %1 的硬碟空間。</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>篩選已啟用的儲存庫類別</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO 或 7z 檔案 (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;要儲存的安裝程式鍵名&gt; &lt;執行檔&gt; [引數1] [引數2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作中需要的安裝程式物件為空。</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>無法將 &quot;%1&quot; 的輸出儲存到空的安裝程式鍵。</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>執行命令失敗：&quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>無輸出</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>%1 毫秒內無結果</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;來源&gt; &lt;目標&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>%1 中的引數無效：若指定第三個引數，則必須是 forceOverwrite。</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>%1 中的引數無效：目錄 &quot;%2&quot; 無效。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>無法建立目錄 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>無法覆寫 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案 &quot;%1&quot; 複製到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>無法移除檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>無法將備份檔案還原到 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>無法備份檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>無法覆寫檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>無法將桌面項目寫入 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>無法建立從 &quot;%1&quot; 到 &quot;%2&quot; 的連結。</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>無法移除從 &quot;%1&quot; 到 &quot;%2&quot; 的連結。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>&quot;%1&quot; 的安裝程式必須是離線安裝程式。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>無法建立目標目錄：&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>攔截到未知的例外狀況：%1。</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>無法建立路徑 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>無法移除目錄 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支援的封存檔 &quot;%1&quot;：沒有為副檔名 &quot;%2&quot; 註冊處理常式。</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>無法建立封存檔 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>無法移除檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案 &quot;%1&quot; 移動到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>正在移除檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>無法移除檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>無法移除目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>無法設定檔案 &quot;%1&quot; 的權限。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取。</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>無法讀取檔案 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;目標&gt; &lt;連結位置&gt; [目標引數] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>無法備份檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>無法建立目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>無法覆寫 &quot;%1&quot;：%2</translation>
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
        <translation>下載雜湊簽章失敗。</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>找不到 %1 的元件。</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>不支援配置 %1（URL：%2）。</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>正在下載元件 %2 的封存檔 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>下載錯誤</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>無法下載封存檔 %1：%2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>已超過重試次數 (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>無法擷取封存檔：%1
載入 %2 時發生錯誤</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>封存檔： </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>總計： </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>已下載 %1。</translation>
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
        <translation> - 剩餘時間未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩餘 %1%2%3%4。</translation>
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
            <numerusform>%n 小時， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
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
        <translation>下載時雜湊驗證失敗: 封存檔 %1 與其總和檢查碼不符 (應為 %2，實際為 %3)。伺服器上的檔案已損毀或不屬於此儲存庫。</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>來源 URL &quot;%1&quot; 無效：%2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>檔案 &quot;%1&quot; 未以寫入模式開啟：%2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>目標檔案 &quot;%1&quot; 已存在但不是檔案。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供寫入：%2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>寫入檔案 &quot;%1&quot; 失敗：%2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>偵測到 &quot;%1&quot; 的重新導向迴圈。</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>已拒絕從 &quot;%1&quot; 重新導向到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>下載 &quot;%1&quot; 時重新導向次數過多。</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>下載 &quot;%1&quot; 時發生未知的網路錯誤。</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>下載 &apos;%1&apos; 時發生網路錯誤：%2。</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>網路傳輸已取消。</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>網路傳輸不支援暫停與繼續。</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>伺服器對 &quot;%3&quot; 的回應為 %1 %2</translation>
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
        <translation>無法啟動 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>未指定程式。</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>無法以分離方式啟動：&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>程式當機：&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>執行失敗（非預期的結束代碼：%1）：&quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支援的封存檔 &quot;%1&quot;：沒有為副檔名 &quot;%2&quot; 註冊處理常式。</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟封存檔 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>讀取封存檔 &quot;%1&quot; 的內容時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>無法解壓縮 &quot;%1&quot;：它會被寫到 &quot;%2&quot; 之外。</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>正在解壓縮 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將從 &quot;%1&quot; 解壓縮的檔案清單寫入 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>正在移除從 &quot;%1&quot; 解壓縮的檔案</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>無法取得套件管理員核心。</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>繼續之前應停止此處理程序：%1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>繼續之前應停止這些處理程序：%1</translation>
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
        <translation> - 剩餘時間未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩餘 %1%2%3%4。</translation>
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
            <numerusform>%n 小時， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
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
        <translation>正在完成 %1 安裝</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>按一下 %1 以結束 %2 精靈。</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>%1 安裝失敗。</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>立即執行 %1。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新啟動</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>無法啟動程式 %1。</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>設定無法寫入。</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>寫入設定失敗。</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;來源路徑&gt; [廠商前置詞]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>引數無效：來源目錄不得為空。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>無法建立目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>複製檔案 &quot;%1&quot; 失敗：%2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>無法準備備份檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>無法備份檔案 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>歡迎使用 %1 安裝精靈。</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>新增或移除元件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>更新元件(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>移除所有元件(&amp;R)</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>正在從遠端安裝來源擷取資訊...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> 僅可使用本機套件管理。</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>有重要更新可用。請先選取 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>此動作至少需要一個有效且已啟用的儲存庫。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>無法讀取項目標頭：%1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供寫入：%2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>無法關閉封存檔 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>無法寫入 &quot;%1&quot; 的項目標頭：%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>無法讀取檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>無法將 &quot;%1&quot; 的資料寫入封存檔：%2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>成員路徑上的某個目錄是符號連結，可能指向目標之外</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>封存程式庫未提供原因 (狀態 %1)。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>檔案 &quot;%1&quot; 在加入封存檔時發生變更。</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>已取消建立封存檔 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>封存檔提前結束。</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>封存檔提前結束 (%1)。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>無法讀取封存檔 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>請閱讀下列授權合約。繼續安裝之前，您必須接受此合約的條款。</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>我接受此授權。</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>請閱讀下列授權合約。繼續安裝之前，您必須接受這些合約的條款。</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>我接受這些授權。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>找不到要複製的授權檔案。</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作中需要的安裝程式物件為空。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>無法寫入授權檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>無法寫入授權檔案 &quot;%1&quot;: 它包含另一份授權文字。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>%1 中的引數無效：不支援空的搜尋引數。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>中繼資料下載已取消。</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>儲存庫動作重新啟動中繼資料下載超過 %1 次。放棄。</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>缺少套件管理員核心引擎。</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>正在擷取最新的更新資訊...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>下載期間發生未知的例外狀況。</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>擷取儲存庫失敗。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>無法從儲存庫 %1 擷取 Updates.xml。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>無法開啟儲存庫 %1 的 Updates.xml：%2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>無法從儲存庫 %1 擷取有效版本的 Updates.xml：%2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>正在從遠端儲存庫擷取中繼資訊... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>正在從遠端儲存庫擷取中繼資訊... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>偵測到 &quot;%1&quot; 的總和檢查碼不符。</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>正在解壓縮中繼資訊...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>解壓縮期間發生未知的例外狀況。</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>正在以 %n 個新項目更新本機快取...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>更新快取期間發生未知的例外狀況。</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>無法解壓縮壓縮的儲存庫：無法建立暫存目錄。</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>正在解壓縮壓縮的儲存庫。這可能需要一些時間...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>無法擷取壓縮的儲存庫：無法建立暫存目錄。</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>缺少 Proxy 認證資訊。</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>驗證失敗。</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>代理伺服器 %1:%2 要求驗證。</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 需要 &quot;%2&quot; 的有效認證。</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>解壓縮封存檔 &quot;%1&quot; 時發生錯誤：%2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>項目 &quot;%1&quot; 位於其目錄之外。</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟解壓縮的檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供寫入：%2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>不支援的封存檔 &quot;%1&quot;：沒有為副檔名 &quot;%2&quot; 註冊處理常式。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>清除快取目錄並重新啟動應用程式或許可以解決此問題。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>無法從儲存庫 %1 擷取 Updates.xml：%2。</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>項目 &quot;%1&quot; 的名稱含有控制字元。</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>此程式無法寫入安裝程式。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>從命令列執行時無法提高存取權限。請以系統管理員身分重新啟動應用程式。</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>提高存取權限時發生錯誤。</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>安裝路徑不得為空，請指定有效的目錄。</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>安裝路徑不得為相對路徑，請指定絕對路徑。</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>路徑或安裝目錄含有非 ASCII 字元。目前不支援此情況！請選擇其他路徑或安裝目錄。</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>由於安裝目錄會被完全刪除，禁止安裝到 %1。</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>安裝路徑不得包含 &quot;%1&quot;，請指定有效的目錄。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>選取的目錄已存在且含有一個安裝。請選擇其他安裝目標。</translation>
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
        <translation>您選取了一個已存在且非空的目錄進行安裝。
請注意，解除安裝此應用程式時該目錄將被完全清除。
不建議安裝到此目錄，因為安裝可能會失敗。
是否要繼續？</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>您選取了已存在的檔案或符號連結，請選擇其他安裝目標。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>寫入維護工具時發生錯誤</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>應用程式未以套件管理員模式執行。</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>找不到已安裝的套件。</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>應用程式正以解除安裝程式模式執行。</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>有重要更新可用，請先執行更新程式。</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>無法從 %1 讀取套件。</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>無法擷取中繼資訊：%1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>找不到任何更新來源資訊。</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>無法擷取遠端樹狀結構 %1。</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>偵測到元件 &quot;%1&quot; 與 &quot;%2&quot; 之間的相依性循環。</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>需要使用者輸入，但輸出裝置未與終端機關聯。</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>正在取消安裝程式</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>驗證錯誤</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>由於無法取得系統管理員權限，部分元件未能完全移除：%1。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知的錯誤。</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>由於發生未知的錯誤，部分元件未能完全移除。</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>未解析的相依性</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>正在載入元件指令碼...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>格式錯誤</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>存取錯誤</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>無法將安裝程式設定寫入 %1：%2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>指定的元件都無法解除安裝。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>磁碟空間不足，無法儲存暫存檔與安裝內容。可用空間為 %1，最低需求為 %2。</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>磁碟空間不足，無法儲存所有選取的元件！可用空間為 %1，最低需求為 %2。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>磁碟空間不足，無法儲存暫存檔！可用空間為 %1，最低需求為 %2。您可以在安裝程式設定中修改本機快取路徑，為暫存檔選擇其他位置。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>您選取的安裝磁碟區似乎有足夠空間，但安裝後可用空間將不到該磁碟區的 1%。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>您選取的安裝磁碟區似乎有足夠空間，但安裝後可用空間將不到 100 MB。</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>安裝將使用 %1 的磁碟空間。</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>因為無法讀取任何儲存庫：沒有設定任何儲存庫，或沒有擷取到任何儲存庫（請參閱上方的警告）</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>因為儲存庫提供的是 &quot;%1&quot;，而不是 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>因為儲存庫中沒有列出任何元件</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>無法解析所有相依性。</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>無法判斷要解除安裝的元件。</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>即將移除的元件：</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限遭拒</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>無法寫入目錄 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>安裝路徑的一部分是檔案: &quot;%1&quot;，請指定有效的目錄。</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>無法建立目錄 &quot;%1&quot;: &quot;%2&quot; 是檔案。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>元件 %2 的封存檔名稱 &quot;%1&quot; 無效。</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>無法開啟元件 %2 的封存檔 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>無法建立暫存目錄：%1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>無法建立離線安裝程式 &quot;%1&quot;：該名稱不是檔名。</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>正在寫入離線基礎二進位檔。</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>在檔案 %1 中定位失敗：%2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>無法將離線二進位檔寫入 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>無法將取代用的二進位檔從 &quot;%2&quot; 複製到暫存位置 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>無法移除暫存目錄 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>無法安裝 %1。找不到元件。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>無法安裝 %1。該元件是虛擬元件。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>無法安裝 %1。該元件是虛擬元件 %2 的後代。</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>元件 %1 已安裝</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>無法安裝元件 %1。該元件僅作為 %2 的自動相依項目安裝。</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>無法安裝元件 %1。該元件無法勾選，您必須選取其中一個子元件。</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>無法安裝元件 %1。載入此元件時發生問題，因此它被標示為不穩定，無法選取。</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>未設定變數 &apos;TargetDir&apos;。</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>正在準備安裝...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>無法從網路位置安裝</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>正在建立維護工具</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>安裝已完成！</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>安裝已中止！</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>正在建立本機儲存庫</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>停止處理程序</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>必須停止這些處理程序才能繼續：

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>使用者已取消安裝</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>已超過重試次數</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>無法移除資料檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>無法建立 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>無法寫入 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>無法設定 &quot;%1&quot; 的權限。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將 &quot;%1&quot; 重新命名為 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>正在寫入維護工具。</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>無法為安裝程式建立目標目錄。</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>正在準備安裝程式設定...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>正在建立安裝程式...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>建立離線安裝程式失敗。%1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>正在準備離線產生...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>離線產生已成功完成。</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>離線產生已中止！</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>安裝程式錯誤</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>移除過程中發生錯誤：
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>已復原 %1 / %2 個操作。</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>復原完成。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>移除已成功完成。</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>移除已中止。</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>已安裝 %1 / %2 個元件。</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>所有元件皆已安裝。</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>正在準備解壓縮元件...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>已完成 %1 / %2 個操作。</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>正在解壓縮元件...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>安裝過程中發生錯誤 (%1)：
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>正在安裝元件 %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>無法從網路位置執行該操作</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>正在移除已取消選取的元件...</translation>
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
        <translation>正在下載套件...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>使用者已取消安裝。</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>所有下載已完成。</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>無法在 &quot;%2&quot; 中記錄操作 &quot;%1&quot;：%3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>無法在更新結束前保留已移除的檔案：%1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>%1 安裝程式</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>維護 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>無法從網路位置安裝。
請將安裝程式複製到本機磁碟機</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>指定代理伺服器設定，並為附加元件設定儲存庫。</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>是否要取消移除程序？</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>是否要取消安裝程序？</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>是否要結束解除安裝程式？</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>是否要結束維護程式？</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>是否要結束安裝程式？</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>%1 問題</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>顯示詳細資料(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>隱藏詳細資料(&amp;H)</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>無法載入影像 &apos;%1&apos;：%2。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>解除安裝(&amp;N)</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>正在解除安裝 %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>正在更新 %1 的元件</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安裝(&amp;I)</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>正在安裝 %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>正在安裝</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>正在更新</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>正在解除安裝</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Proxy 認證資訊</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>Proxy %1 需要使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>需要使用者輸入，但輸出裝置未與終端機關聯。</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>執行該程式的特權輔助程式已結束。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>準備安裝</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>準備更新</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>準備解除安裝</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>解除安裝(&amp;N)</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>開始從您的電腦移除 %1 所需的資訊皆已備妥。&lt;br&gt;&lt;font color=&quot;red&quot;&gt;程式目錄 %2 將被完全刪除&lt;/font&gt;，包括該目錄中的所有內容！</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>更新(&amp;P)</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>準備更新套件</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>開始更新您的安裝所需的資訊皆已備妥。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>安裝(&amp;I)</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>開始在您的電腦上安裝 %1 所需的資訊皆已備妥。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>僅在 Windows 上支援註冊檔案類型。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>開啟 %1 時與特權輔助程式的連線已中斷。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>未連線。</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>回覆格式錯誤。</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>傳送命令後無法讀取全部資料：%1。預期位元組數：%2，收到位元組數：%3。錯誤：%4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>不支援以空的搜尋引數呼叫 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>不支援以模式引數 &quot;%2&quot; 呼叫 &quot;%1&quot;。請使用 string 或 regex。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>無法開啟資源 %1 以供讀取。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>讀取 %1 位元組後失敗：%2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>寫入 %1 位元組後失敗：%2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>正在完成 %1 安裝</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>指令碼內容名稱 &quot;%1&quot; 無效。</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>無法開啟 %1 的指令碼檔案：%2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>行號： </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知的錯誤。</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>載入元件指令碼 &quot;%1&quot; 時發生例外狀況：%2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>指令碼函式 %1 發生錯誤: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>指令碼函式 %1 (「%2」) 發生錯誤: %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>指令碼函式 %1 (「%2」，第 %3 行) 發生錯誤: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>%1 操作中需要的安裝程式物件為空。</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>自我重新啟動：僅在更新程式或套件管理員模式下有效。</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>自我重新啟動：引數無效</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>伺服器要求驗證</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>您需要提供使用者名稱和密碼才能存取此網站。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>使用者名稱:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密碼:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>以引數 &quot;%3&quot; 呼叫 %2 時缺少引數 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>不支援以方法引數 &quot;%2&quot; 呼叫 &quot;%1&quot;。請使用 set、remove、add_array_value 或 remove_array_value。</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>無法寫入設定檔 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>引數都不得為空：來源 &quot;%1&quot;，目標 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>無法將檔案從 &quot;%1&quot; 移動到 &quot;%2&quot;，因為目標路徑已存在且無法移除。</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案 &quot;%1&quot; 移動到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>正在將檔案 &quot;%1&quot; 移動到 &quot;%2&quot;。</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>開始功能表捷徑</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>請選取要在其中建立程式捷徑的開始功能表。您也可以輸入名稱以建立新目錄。</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>安裝資料夾</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>請指定 %1 的安裝目錄。</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>瀏覽(&amp;R)...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>瀏覽檔案系統以選擇安裝目錄。</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>選取安裝資料夾</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>缺少套件管理員核心引擎。</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>存放庫 URL 為空。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>測試存放庫「%1」時逾時。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>無法開啟 Updates.xml 以供讀取：%1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>無法剖析 Updates.xml：%1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>驗證失敗。</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>測試儲存庫 &quot;%1&quot; 時發生未知的錯誤。</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>拒絕以系統管理員權限使用資料檔案 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>「%1」已損毀或不完整: 其結尾的安裝程式資料遺失 (%2) 請重新下載或建置安裝程式。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>「%1」已損毀: 無法讀取其中的維護工具資料: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>「%1」已損毀: 無法讀取其結尾的安裝程式資料 (%2) 請重新下載或建置安裝程式。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>無法啟動安裝程式</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>目的檔案已存在</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>另一個 %1 執行個體已在執行。請等待其完成、將其關閉或重新啟動系統。</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>無法解析 %1 中的 isDefault</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>偵錯用戶端沒有內建金鑰：請如 --start-client &lt;socket&gt;,&lt;key&gt; 提供其伺服器的通訊端與金鑰。</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>選項 &apos;cache-path&apos; 的值為空。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>無法以更新程式方式啟動安裝程式。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>無法以套件管理員方式啟動安裝程式。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>無法以解除安裝程式方式啟動安裝程式。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>選項 &apos;addRepository&apos; 的儲存庫清單為空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>選項 &apos;addTempRepository&apos; 的儲存庫清單為空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>選項 &apos;setTempRepository&apos; 的儲存庫清單為空。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>選項 &apos;installCompressedRepository&apos; 的儲存庫清單為空。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>檔案 %1 不存在。</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>&apos;max-concurrent-operations&apos; 的值無效。</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>選項 %1 缺少引數</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>%1 的引數不正確</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>按鈕值 %1 無效 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>取得系統管理員權限時發生錯誤</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>篩選</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>上次以系統管理員權限執行維護工具時被中斷，只有以該權限執行才能復原它已開始的操作。請以系統管理員權限啟動「%1」以修復安裝。</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>維護工具的上次執行被中斷，無法復原它已開始的操作：「%1」所在的檔案系統為唯讀。請在其可寫入後再次啟動維護工具以修復安裝。</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>無法取得授權。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>無法取得繼續安裝所需的授權。

請以具有適當權限的使用者身分啟動安裝程式，
或在系統詢問時接受提高存取權限。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>無法取得繼續安裝所需的授權。
 請中止安裝，或使用替代方案：以具有適當權限的使用者身分執行

%1

然後按一下「確定」。</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>無法開啟資源 %1：%2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>無法開啟設定檔 %1 以供讀取：%2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用 Proxy</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>系統 Proxy 設定</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手動 Proxy 設定</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP Proxy:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>連接埠:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP Proxy:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>存放庫</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>如有需要，請新增用於驗證的使用者名稱和密碼。</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>僅使用暫時存放庫</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選取</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>本機快取</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>遠端存放庫的中繼資訊會快取到磁碟以加快載入速度。您可以選擇另一個目錄來存放快取，或清除目前快取的內容。</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>快取路徑:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>正在清除快取...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>清除快取</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>刪除快取目錄的內容</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>勾選以在擷取時使用此存放庫。</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>新增用於在伺服器上驗證的使用者名稱。</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>新增用於在伺服器上驗證的密碼。</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>包含有效存放庫的伺服器 URL。</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>存放庫</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>預設存放庫</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>暫時存放庫</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>使用者定義的存放庫</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>存放庫測試成功。</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>測試此存放庫時發生錯誤。</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>是否停用此存放庫？</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>是否啟用此存放庫？</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>快取已成功清除！</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>無法將 &quot;%1&quot; 放回原處：%2。它保留在 &quot;%3&quot; 中。</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>無法建立復原資源回收筒 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>無法將 &quot;%1&quot; 保留在復原資源回收筒 &quot;%2&quot; 中：%3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>已取消選取的元件：</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>被 &quot;%1&quot; 取代的元件：</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>正在移除沒有現存相依性的虛擬元件：</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>已移除元件相依性 &quot;%1&quot;：</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>已移除元件自動相依性 &quot;%1&quot;：</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>將檔案 &quot;%1&quot; 重新命名為 &quot;%2&quot; 失敗：%3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>正好 %1 個</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>至少 %1 個</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>不超過 %1 個</translation>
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
            <numerusform>%1 中的引數無效：提供了 %n 個引數，預期 %2 個引數。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>%1 中的引數無效：提供了 %n 個引數，預期 %2 個引數，格式為：%3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>元素巢狀深度超過 %1 層</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>無法複製不存在的檔案：%1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>無法刪除檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>無法將備份檔案還原到 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>無法建立檔案 &quot;%1&quot; 的備份：%2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>無法還原 &quot;%1&quot; 的備份檔案：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>加密雜湊不相符。</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>下載已完成。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>下載已取消。</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>已下載 %1。</translation>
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
        <translation> - 剩餘時間未知。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 剩餘 %1%2%3%4。</translation>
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
            <numerusform>%n 小時， </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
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
        <translation>無法下載 %1。無法為 &quot;%2&quot; 建立目錄</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>無法下載 %1。無法建立檔案 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>無法下載 %1。寫入檔案 &quot;%2&quot; 失敗：%3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>無法下載 %1。伺服器對續傳要求的回應範圍錯誤。</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>無法下載 %1。已拒絕重新導向到 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>無法下載 %1。重新導向次數過多。</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>伺服器沒有回應。</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>無法下載 %1。續傳失敗：%2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>驗證要求已取消。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>安全連線失敗</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>連線到 %1 時發生錯誤。</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>這可能是伺服器設定的問題，也可能有人試圖冒充該伺服器。</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>如果您以前成功連線過此伺服器或信任此伺服器，該錯誤可能是暫時的，您可以重試。</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>憑證 SHA-256 指紋：%1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>接受憑證並重試</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>伺服器回應 %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供讀取：%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>無法開啟檔案 &quot;%1&quot; 以供寫入：%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>無法讀取檔案 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>寫入檔案 &quot;%1&quot; 失敗：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>無法建立目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知的錯誤。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>無法移除目錄 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>無法移除檔案 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將檔案 &quot;%1&quot; 複製到 &quot;%2&quot;：%3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>無法還原 &quot;%1&quot; 的備份檔案：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>無法讀取資源檔 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>無法移除目錄 &quot;%1&quot;：%2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>目錄不存在。</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>無法重新建立目錄 &quot;%1&quot;：%2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 已開始</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 無法停止</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>無法停止工作 %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 無法暫停</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>無法暫停工作 %1</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>無法繼續工作 %1</translation>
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
        <translation>無法存取此應用程式的套件資訊。</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>此應用程式未設定套件來源。</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>找到 %n 個更新。</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>正在從更新來源下載 Updates.xml。</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>無法從 &quot;%2&quot; 下載套件來源 %1。</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>已從更新來源下載 Updates.xml 檔案。</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>正在計算適用的更新。</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>已計算出應用程式更新。</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml 含有無效內容：%1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>無法讀取 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>根元素 %1 不符預期，應為 &quot;Updates&quot;。</translation>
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
        <translation>沒有 Name 的 PackageUpdate 元素</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>沒有 Version 的 PackageUpdate 元素</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>沒有 ReleaseDate 的 PackageUpdate 元素</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>下列選項互斥：%1。</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>提供了 %1 個命令，一次只能使用一個。</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>找到命令，但它不是第一個位置參數。給定的是「%1」。</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>未知的選項： </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>攔截到未知的例外狀況。</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>偵錯伺服器沒有內建金鑰：請如 --start-server DEBUG,&lt;socket&gt;,&lt;key&gt; 提供一個。</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>標準輸入中缺少伺服器的金鑰。</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>選項 --%1 的引數不正確</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>圖形安裝程式需要顯示器，但目前沒有（未設定 DISPLAY）。請在桌面工作階段中啟動它，或使用 install、update、remove 或 list 等命令以無介面方式執行：--help 會列出所有命令。</translation>
    </message>
</context>
</TS>
