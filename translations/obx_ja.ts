<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>%1 インストーラーについて</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>%1 メンテナンスツールについて</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>プロキシで認証が必要です。</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>操作データを読み取るために %1 へシークできません。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>リソースコレクションのブロックを読み取るために %1 へシークできません。</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>%1 の操作データのサイズが想定外です: %3 バイト中 %2 バイトを読み取りました。</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>%1 のリソースコレクションのインデックスが破損しています: 名前 %2 は予約されています。</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>メタリソース %1 を開けません。</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>埋め込みメタデータの数を読み取るために %1 へシークできません。</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>メタリソースが想定外に一致しません。読み取り %1、想定: %2。</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>リソースコレクションのセグメントを読み取るために %1 へシークできません。</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>%2 で終わるペイロードのサイズ %1 が想定外です。</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>インストーラーでは更新を確認できません。</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>インストーラーではインストール済みパッケージを一覧表示できません。</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>インストーラーではパッケージを更新できません。</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>メンテナンスツールでは既定のインストールを実行できません。</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>インストーラーではパッケージをアンインストールできません。</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>オフラインインストーラーはオンラインインストーラーからのみ作成できます。</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>コンポーネントの引数がありません。</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>無効な正規表現 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>何もインストールされませんでした: インストール先ディレクトリ &quot;%1&quot; は空ではなく、その使用は確認されませんでした。</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix は GUI モードとヘッドレスモードの両方に対応しています。インストール操作は次のコマンドとオプションで実行できます。&quot;CLI&quot; と記されたオプションはヘッドレスモードでのみ使用できます。
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
コマンド:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>注: --%1 オプションで
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>検索の追加フィルターを指定できます
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>詳細モード。より多くの情報を出力します。-%1 または --%2 を複数回指定すると詳細度が上がります。</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>指定したルールに従ってログ出力を有効にします。カンマ区切りのログルールの構文は loggingCategory=true/false です。空のルールを渡すとすべてのログカテゴリが有効になります。次のルールは 1 つのカテゴリだけを有効にします: obx.*=false, obx.category=true。使用できるログカテゴリは次のとおりです:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>インストーラーが実行するコマンド。この機能はベンダーによって無効にされている場合があります。</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>コマンドの追加引数 (スペース区切り)。</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>フレームワークが内部で設定するキーと値の組。</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 既定または選択したパッケージをインストール - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - メンテナンスツールで利用可能な更新の情報を表示
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - すべてまたは選択したパッケージを更新 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - パッケージとその子コンポーネントをアンインストール - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 現在インストールされているパッケージを一覧表示 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 利用可能なパッケージを検索 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 選択したパッケージからオフラインインストーラーを作成 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - ローカルのメタデータキャッシュの内容を消去
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - すべてのパッケージをアンインストールしてプログラムディレクトリ全体を削除</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示します。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>ローカルまたはリモートのリポジトリをユーザー定義リポジトリの一覧に追加します。</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>ローカルまたはリモートのリポジトリを一時的に利用可能なリポジトリの一覧に追加します。</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>ローカルまたはリモートのリポジトリを一時リポジトリとして設定します。取得時に使われるのはこのリポジトリだけです。
注: URI にはプロトコル (file:///、https://、http://、ftp://) を付ける必要があります。</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Windows と Linux でシステムのプロキシを使用します。macOS ではこのオプションは効果がありません。(既定)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>システムのプロキシを使用しません。</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>アプリケーションを更新モードで起動します。実行中のプログラムの種類を区別する内部マーカーを上書きします。</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>アプリケーションをパッケージマネージャーモードで起動します。実行中のプログラムの種類を区別する内部マーカーを上書きします。</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>アプリケーションをアンインストーラーモードで起動します。実行中のプログラムの種類を区別する内部マーカーを上書きします。</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] インストールのルートディレクトリを設定します。</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] 生成するオフラインインストーラーのファイル名を指定します。指定しない場合は元のファイル名に &quot;_offline-yyyy-MM-dd&quot; を付けた名前になります。</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>指定したプラットフォームプラグインを使用します。</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>必須とされたコンポーネントの選択解除を許可します。</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>既定とされたコンポーネントの選択を解除します。</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>インストール先の空き容量の確認を無効にします。</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>インストーラーとパッケージマネージャーで仮想コンポーネントを表示します。</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>VAXO または 7z ファイルをインストールします。VAXO (Board Support Package) ファイルは有効なリポジトリを含む .7z ファイルである必要があります。</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>インストールディレクトリ内にローカルリポジトリを作成します。オンラインインストーラーではこのオプションは効果がありません。</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] search コマンドでパッケージを検索するための追加のキーと値のフィルター (カンマ区切り)。キーには &quot;DisplayName&quot; や &quot;Description&quot; などパッケージ情報の任意の要素を指定できます。</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>ローカルのメタデータキャッシュのパスを設定します。現在のユーザーがこのパスに書き込める必要があります。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] すべての確認メッセージをユーザー入力なしで承諾します。</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] すべての確認メッセージをユーザー入力なしで拒否します。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] メッセージ識別子とボタンの値で確認メッセージに自動的に応答します。識別子=値 の組をカンマで区切って複数指定できます。例: --auto-answer message.id=Ok,message.id2=Cancel。</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] 確認メッセージに既定値で自動的に応答します。</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] すべてのライセンスをユーザー入力なしで承諾します。</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] インストールスクリプトが要求する QFileDialog の getExistingDirectory() または getOpenFileName() の値を自動的に設定します。識別子=値 の組をカンマで区切って複数指定できます。例: --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] コンポーネントのインストール、更新、削除の開始をユーザー入力なしで確定します。</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>引数で指定したスクリプトを実行します。</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>アプリケーションを、実行するコマンドを待つヘッドレスプロセスとして起動します。モードは DEBUG または PRODUCTION です。DEBUG モードではオプションの値を省略できます。注: サーバーは自動では終了しないため、プロセスを手動で終了する必要があります。</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>クライアントとサーバー間の通信をデバッグするためにアプリケーションを起動します。値を省略するとクライアントは既定値を使います。注: この場合サーバープロセスはクライアントアプリケーションによって起動されないため、自分で起動する必要があります。</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Tandrel が接続できるポートを指定します。ポートを指定しない場合、Tandrel は接続されません。注: Tandrel サポートを有効にするには、まず TANDREL_PATH パラメーターに Tandrel のインストールフォルダーを指定して OBX をビルドする必要があります: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>コンポーネントの展開時に同時に実行する操作で使うスレッドの最大数を指定します。正の数を指定するか、0 (既定) を指定してシステムの論理プロセッサコア数から最適なスレッド数をアプリケーションに決めさせます。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>HTTP 認証が必要です</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>このサイトにアクセスするにはユーザー名とパスワードを入力する必要があります。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>パス &quot;%1&quot; はシンボリックリンクです。</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>パス &quot;%1&quot; は存在しますが、ディレクトリではありません。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません。</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>空のパスではキャッシュを初期化できません。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>キャッシュ用のディレクトリ &quot;%1&quot; を作成できません。</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>キャッシュを初期化できません: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>無効化されたキャッシュは同期できません。</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>無効化されたキャッシュは消去できません。</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>マニフェストファイルを削除できません: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>キャッシュの消去中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>無効化されたキャッシュから項目を取得できません。</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>無効化されたキャッシュから項目を取得できません。</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>無効化されたキャッシュに項目を登録できません。</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>null の項目は登録できません。</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>チェックサム %1 の無効な項目は登録できません</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>チェックサム %1 の項目を登録できません。同じチェックサムの項目がすでにキャッシュにあります。</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>項目をパス &quot;%1&quot; にコピー中にエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>無効化されたキャッシュから項目を削除できません。</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>チェックサム %1 の項目を削除できません: その項目は存在しません。</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; の削除中にエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>キャッシュの無効化中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>マニフェストファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>マニフェストファイルの内容を書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>解決不可能な依存関係が検出されました。必須コンポーネント &quot;%1&quot; は、その依存先 &quot;%2&quot; が次の理由でアンインストール対象になっているため、アンインストールされてしまいます: &quot;%3&quot;。</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>依存関係のない選択されたコンポーネント:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>&quot;%1&quot; の依存関係として追加されたコンポーネント:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>自動依存関係として追加されたコンポーネント:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>依存関係が解決されたコンポーネント:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>&quot;%2&quot; に必要な依存関係 &quot;%1&quot; が見つかりません。</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>再帰が検出されました。コンポーネント &quot;%1&quot; は次の理由ですでに追加されています: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>コンポーネント間に循環依存関係があります: %1。</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 を開けません。</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>%1 の %2, %3 で解析エラー: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>ルート要素 %1 は想定外です。&apos;Packages&apos; である必要があります。</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 に無効な内容があります: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>ファイル名が指定されていません。</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>ロックファイル &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>ロックファイル &quot;%1&quot; に PID を書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; のロックを取得できません: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; のロックを解放できません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイルを &quot;%1&quot; から &quot;%2&quot; にコピーできません: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイルを &quot;%1&quot; から &quot;%2&quot; に移動できません: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; にコピーできません。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; にコピーできません: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>インストーラーの設定を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>マーカーが見つかりません。%1 の後で停止しました。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1 バイトの後で読み取りに失敗しました: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1 バイトの後で書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>コピーに失敗しました: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>一時ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>テンプレート %1 の一時ファイルを開けません: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>バイト</translation>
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
        <translation>&quot;%1&quot; から保存された操作を読み込めません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>更新モードではコンポーネントに子を持たせることはできません。</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>要求された UI ファイル &quot;%1&quot; を開けません: %2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>次の場所のキャッシュを消去してからアプリケーションを再起動すると解決する場合があります:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>要求された UI ファイル &quot;%1&quot; を読み込めません: %2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>要求されたライセンスファイル &quot;%1&quot; を開けません: %2。

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>ライセンスファイルの名前が単純なファイル名ではありません</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>更新情報: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>選択したコンポーネントの読み込み中にエラーが発生しました。このコンポーネントはインストールできません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>エラー: 操作 %1 は存在しません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>コンポーネントはインストール対象です。</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>コンポーネントはアンインストール対象です。</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>コンポーネントはインストールされています。</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>コンポーネントはインストールされていません。</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>コンポーネント名</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>インストール済みバージョン</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>リリース日</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>コンポーネントの選択</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>他の更新するコンポーネントを選択する前に、必須コンポーネントを先に更新する必要があります。</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>インストールするコンポーネントを選択してください。インストール済みのコンポーネントの選択を解除するとアンインストールされます。インストール済みのコンポーネントは更新されません。</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>アンインストールするコンポーネントを選択してください。</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>インストールするコンポーネントを選択してください。</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>更新するコンポーネントを選択してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>VAXO ファイルを参照(&amp;V)</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>オンラインリポジトリから直接入手できない追加コンテンツをインストールするには、Vaxo パッケージファイルを選択してください。</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>ツリービューでデフォルトのコンポーネントを選択します。</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>ツリービューのすべてのコンポーネントを元の選択状態に戻します。</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>ツリービューのすべてのコンポーネントを選択します。</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>ツリービューのすべてのコンポーネントの選択を解除します。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>このコンポーネントはハードディスク上で約 %1 を使用します。</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>有効なリポジトリカテゴリで絞り込みます</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO または 7z ファイル (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;保存するインストーラーキー名&gt; &lt;実行ファイル&gt; [引数1] [引数2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作で必要なインストーラーオブジェクトが空です。</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>&quot;%1&quot; の出力を空のインストーラーキーに保存できません。</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>コマンドの実行に失敗しました: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>出力なし</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>%1 ミリ秒以内に結果がありません</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;コピー元&gt; &lt;コピー先&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>%1 の引数が無効です: 3 番目の引数を指定する場合は forceOverwrite である必要があります。</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>%1 の引数が無効です: ディレクトリ &quot;%2&quot; は無効です。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません。</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; を上書きできませんでした。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; にコピーできません: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>バックアップファイルを &quot;%1&quot; に復元できません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; をバックアップできません: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; を上書きできませんでした。</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>デスクトップエントリを &quot;%1&quot; に書き込めません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; から &quot;%2&quot; へのリンクを作成できません。</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; から &quot;%2&quot; へのリンクを削除できません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>&quot;%1&quot; のインストーラーはオフラインインストーラーである必要があります。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>インストール先ディレクトリを作成できません: &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>不明な例外を捕捉しました: %1。</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>パス &quot;%1&quot; を作成できません。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>ディレクトリ &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>サポートされていないアーカイブ &quot;%1&quot;: 拡張子 &quot;%2&quot; のハンドラーが登録されていません。</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; に移動できません: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; を削除しています。</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; のアクセス許可を設定できません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません。</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;ターゲット&gt; &lt;リンクの場所&gt; [ターゲットの引数] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; をバックアップできません: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を上書きできませんでした: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>ハッシュ署名のダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>%1 のコンポーネントが見つかりません。</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>スキーム %1 はサポートされていません (URL: %2)。</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>コンポーネント %2 のアーカイブ &quot;%1&quot; をダウンロードしています。</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>ダウンロードエラー</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>アーカイブ %1 をダウンロードできません: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>再試行回数 (%1) を超えました</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>アーカイブを取得できません: %1
%2 の読み込み中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>アーカイブ: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>合計: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 ダウンロード済み。</translation>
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
        <translation> - 残り時間は不明です。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 残り %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 日、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 時間、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>ダウンロード中のハッシュ検証に失敗しました: アーカイブ %1 がチェックサムと一致しません (期待値 %2、受信値 %3)。サーバー上のファイルが破損しているか、このリポジトリのものではありません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>ソース URL &quot;%1&quot; が無効です: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>ファイル &quot;%1&quot; が書き込み用に開かれていません: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>ターゲットファイル &quot;%1&quot; はすでに存在しますが、ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>ファイル &quot;%1&quot; への書き込みに失敗しました: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; でリダイレクトのループを検出しました。</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>&quot;%1&quot; から &quot;%2&quot; へのリダイレクトを拒否しました。</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; のダウンロード中にリダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; のダウンロード中に不明なネットワークエラーが発生しました。</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; のダウンロード中にネットワークエラーが発生しました: %2。</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>ネットワーク転送がキャンセルされました。</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>ネットワーク転送は一時停止と再開に対応していません。</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>サーバーは &quot;%3&quot; に対して %1 %2 を返しました</translation>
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
        <translation>&quot;%1&quot; を起動できません: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>プログラムが指定されていません。</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>デタッチして起動できません: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>プログラムがクラッシュしました: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>実行に失敗しました (想定外の終了コード: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>サポートされていないアーカイブ &quot;%1&quot;: 拡張子 &quot;%2&quot; のハンドラーが登録されていません。</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>アーカイブ &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ &quot;%1&quot; の内容の読み取り中にエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; を展開できません: &quot;%2&quot; の外側に書き込まれてしまいます。</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>&quot;%1&quot; を展開しています</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; から展開したファイルの一覧を &quot;%2&quot; に書き込めません: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>&quot;%1&quot; から展開したファイルを削除しています</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>パッケージマネージャーのコアを取得できません。</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>続行する前にこのプロセスを停止してください: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>続行する前にこれらのプロセスを停止してください: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 受信済み。</translation>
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
        <translation> - 残り時間は不明です。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 残り %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 日、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 時間、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>%1 のセットアップを完了しています</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>%1 をクリックして %2 ウィザードを終了します。</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>%1 のセットアップに失敗しました。</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>今すぐ %1 を実行する。</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>プログラム %1 を起動できませんでした。</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>設定に書き込めません。</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>設定の書き込みに失敗しました。</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;ソースパス&gt; [ベンダー接頭辞]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>無効な引数: ソースディレクトリは空にできません。</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; のコピーに失敗しました: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; のバックアップを準備できません: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; をバックアップできません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>%1 のセットアップへようこそ。</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>コンポーネントの追加と削除(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>コンポーネントの更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>すべてのコンポーネントを削除(&amp;R)</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>リモートのインストールソースから情報を取得しています...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>利用可能な更新はありません。</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> ローカルのパッケージ管理のみ利用できます。</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>重要な更新があります。まず &apos;%1&apos; を選択してください</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>この操作には、有効で使用可能なリポジトリが少なくとも 1 つ必要です。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>エントリのヘッダーを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ &quot;%1&quot; を閉じられません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; のエントリヘッダーを書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>&quot;%1&quot; のデータをアーカイブに書き込めません: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>メンバーのパス上のディレクトリがシンボリックリンクであり、ターゲットの外に出る可能性があります</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>アーカイブライブラリは理由を示しませんでした (状態 %1)。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>ファイル &quot;%1&quot; はアーカイブへの追加中に変更されました。</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>アーカイブ &quot;%1&quot; の作成はキャンセルされました。</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>アーカイブが途中で終わっています。</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>アーカイブが途中で終わっています (%1)。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ &quot;%1&quot; を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>次の使用許諾契約をお読みください。インストールを続行する前に、この契約の条項に同意する必要があります。</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>ライセンスに同意します。</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>次の使用許諾契約をお読みください。インストールを続行する前に、これらの契約の条項に同意する必要があります。</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>ライセンスに同意します。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>コピーするライセンスファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 操作で必要なインストーラーオブジェクトが空です。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>ライセンスファイル &quot;%1&quot; を書き込めません。</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>ライセンスファイル &quot;%1&quot; を書き込めません: 別のライセンス文が入っています。</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>%1 の引数が無効です: 空の検索引数はサポートされていません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>メタデータのダウンロードがキャンセルされました。</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>リポジトリの操作によってメタデータのダウンロードが %1 回を超えて再開されました。中止します。</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>パッケージマネージャーのコアエンジンがありません。</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>最新の更新情報を取得しています...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>ダウンロード中に不明な例外が発生しました。</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>リポジトリの取得に失敗しました。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>リポジトリ %1 から Updates.xml を取得できません。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>リポジトリ %1 の Updates.xml を開けません: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>リポジトリ %1 から有効なバージョンの Updates.xml を取得できません: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>リモートリポジトリからメタ情報を取得しています... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>リモートリポジトリからメタ情報を取得しています... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; のチェックサムの不一致を検出しました。</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>メタ情報を展開しています...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>展開中に不明な例外が発生しました。</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>ローカルキャッシュを %n 個の新しい項目で更新しています...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>キャッシュの更新中に不明な例外が発生しました。</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>圧縮リポジトリを展開できません: 一時ディレクトリを作成できませんでした。</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>圧縮リポジトリを展開しています。しばらくかかる場合があります...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>圧縮リポジトリを取得できません: 一時ディレクトリを作成できませんでした。</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>プロキシの資格情報がありません。</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>プロキシ %1:%2 で認証が必要です。</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1 は &quot;%2&quot; に有効な資格情報を必要としています。</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>アーカイブ &quot;%1&quot; の展開中にエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>エントリ &quot;%1&quot; がそのディレクトリの外側にあります。</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>展開したファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>サポートされていないアーカイブ &quot;%1&quot;: 拡張子 &quot;%2&quot; のハンドラーが登録されていません。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>キャッシュディレクトリを消去してアプリケーションを再起動すると解決する場合があります。</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>リポジトリ %1 から Updates.xml を取得できません: %2。</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>エントリ &quot;%1&quot; の名前に制御文字が含まれています。</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>このプログラムはインストーラーを書き込めません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>コマンドラインからの実行中はアクセス権を昇格できません。管理者としてアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>アクセス権の昇格中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>インストールパスは空にできません。有効なディレクトリを指定してください。</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>インストールパスは相対パスにできません。絶対パスを指定してください。</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>パスまたはインストールディレクトリに ASCII 以外の文字が含まれています。これは現在サポートされていません。別のパスまたはインストールディレクトリを選択してください。</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>インストールディレクトリは完全に削除されるため、%1 へのインストールは禁止されています。</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>インストールパスに &quot;%1&quot; を含めることはできません。有効なディレクトリを指定してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>選択したディレクトリはすでに存在し、インストールが含まれています。別のインストール先を選択してください。</translation>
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
        <translation>既存の空でないディレクトリがインストール先に選択されています。
このアプリケーションをアンインストールすると、このディレクトリは完全に消去されます。
インストールが失敗する可能性があるため、このディレクトリへのインストールはお勧めしません。
続行しますか?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>既存のファイルまたはシンボリックリンクが選択されています。別のインストール先を選択してください。</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>メンテナンスツールの書き込みエラー</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>アプリケーションはパッケージマネージャーモードで実行されていません。</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>インストール済みのパッケージが見つかりません。</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>アプリケーションはアンインストーラーモードで実行されています。</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>重要な更新があります。まず更新プログラムを実行してください。</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>%1 からパッケージを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>メタ情報を取得できません: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>更新ソースの情報が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>リモートツリー %1 を取得できません。</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>コンポーネント &quot;%1&quot; と &quot;%2&quot; の間で依存関係の循環を検出しました。</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>ユーザーの入力が必要ですが、出力デバイスが端末に関連付けられていません。</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>インストーラーをキャンセルしています</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>管理者権限を取得できなかったため、一部のコンポーネントを完全には削除できませんでした: %1。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>不明なエラーのため、一部のコンポーネントを完全には削除できませんでした。</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>未解決の依存関係</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>コンポーネントスクリプトを読み込んでいます...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>形式エラー</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>アクセスエラー</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>インストーラーの設定を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>指定されたコンポーネントはどれもアンインストールできません。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>一時ファイルとインストールに必要なディスク容量が足りません。空きは %1 ですが、少なくとも %2 が必要です。</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>選択したすべてのコンポーネントに必要なディスク容量が足りません。空きは %1 ですが、少なくとも %2 が必要です。</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>一時ファイルに必要なディスク容量が足りません。空きは %1 ですが、少なくとも %2 が必要です。インストーラーの設定でローカルキャッシュのパスを変更すると、一時ファイルの場所を変えられます。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>選択したボリュームにはインストールに十分な空き容量があるようですが、インストール後の空き容量はボリュームの 1% 未満になります。</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>選択したボリュームにはインストールに十分な空き容量があるようですが、インストール後の空き容量は 100 MB 未満になります。</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>インストールには %1 のディスク容量が使われます。</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>読み取れるリポジトリがないためです: 何も設定されていないか、何も取得できませんでした (上の警告を参照)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>リポジトリが提供しているのは &quot;%1&quot; であり、&quot;%2&quot; ではないためです</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>リポジトリにコンポーネントが 1 つもないためです</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>すべての依存関係を解決できません。</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>アンインストールするコンポーネントを決定できません。</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>削除されるコンポーネント:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>ディレクトリ &quot;%1&quot; に書き込めません: %2。</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>インストールパスの一部がファイルです: &quot;%1&quot;。有効なディレクトリを指定してください。</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません: &quot;%2&quot; はファイルです。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>コンポーネント %2 のアーカイブ名 &quot;%1&quot; が無効です。</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>コンポーネント %2 のアーカイブ &quot;%1&quot; を開けません。</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>一時ディレクトリを作成できません: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>オフラインインストーラー &quot;%1&quot; を作成できません: 名前がファイル名ではありません。</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>オフラインのベースバイナリを書き込んでいます。</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>ファイル %1 のシークに失敗しました: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>オフラインバイナリを &quot;%1&quot; に書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>置換用バイナリを &quot;%2&quot; から一時的な場所 &quot;%1&quot; にコピーできません。</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>一時ディレクトリ &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>%1 をインストールできません。コンポーネントが見つかりません。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>%1 をインストールできません。コンポーネントは仮想コンポーネントです。</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>%1 をインストールできません。コンポーネントは仮想コンポーネント %2 の子孫です。</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>コンポーネント %1 はすでにインストールされています</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>コンポーネント %1 をインストールできません。%2 の自動依存関係としてのみインストールされています。</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>コンポーネント %1 をインストールできません。チェックできないため、サブコンポーネントのいずれかを選択する必要があります。</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>コンポーネント %1 をインストールできません。読み込み中に問題が発生したため不安定とマークされ、選択できません。</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>変数 &apos;TargetDir&apos; が設定されていません。</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>インストールを準備しています...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>ネットワーク上の場所からはインストールできません</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>メンテナンスツールを作成しています</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>インストールが完了しました。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>インストールが中止されました。</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>ローカルリポジトリを作成しています</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>プロセスの停止</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>続行するにはこれらのプロセスを停止する必要があります:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>ユーザーによってインストールがキャンセルされました</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>再試行回数を超えました</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>データファイル &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; を書き込めません: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; のアクセス許可を設定できません。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; の名前を &quot;%2&quot; に変更できません: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>メンテナンスツールを書き込んでいます。</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>インストーラー用のターゲットディレクトリを作成できません。</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>インストーラーの設定を準備しています...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>インストーラーを作成しています...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>オフラインインストーラーの作成に失敗しました。%1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>オフライン生成を準備しています...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>オフライン生成が正常に完了しました。</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>オフライン生成が中止されました。</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>インストーラーのエラー</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>削除処理中のエラー:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%2 件中 %1 件の操作をロールバックしました。</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>ロールバックが完了しました。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>削除が正常に完了しました。</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>削除が中止されました。</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%2 個中 %1 個のコンポーネントをインストールしました。</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>すべてのコンポーネントをインストールしました。</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>コンポーネントの展開を準備しています...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%2 件中 %1 件の操作が完了しました。</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>コンポーネントを展開しています...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>インストール処理中のエラー (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>コンポーネント %1 をインストールしています</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>ネットワーク上の場所からその操作は実行できません</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>選択解除されたコンポーネントを削除しています...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>更新が完了しました。</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>更新が中止されました。</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>パッケージをダウンロードしています...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>ユーザーによってインストールがキャンセルされました。</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>すべてのダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>操作 &quot;%1&quot; を &quot;%2&quot; に記録できません: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>削除したファイルを更新の終了まで保持できません: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>%1 セットアップ</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>%1 のメンテナンス</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>ネットワーク上の場所からはインストールできません。
インストーラーをローカルドライブにコピーしてください</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>プロキシ設定を指定し、追加コンポーネントのリポジトリを構成します。</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>削除処理をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>インストール処理をキャンセルしますか?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>アンインストーラーを終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>メンテナンスアプリケーションを終了しますか?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>インストーラーを終了しますか?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>%1 の確認</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>詳細を表示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>詳細を非表示(&amp;H)</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>画像 &apos;%1&apos; を読み込めませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>アンインストール(&amp;N)</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>%1 をアンインストールしています</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>%1 のコンポーネントを更新しています</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 をインストールしています</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>アンインストール中</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>プロキシの資格情報</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>プロキシ %1 にはユーザー名とパスワードが必要です。</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>ユーザーの入力が必要ですが、出力デバイスが端末に関連付けられていません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>プログラムを実行している特権ヘルパーが終了しました。</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>インストールの準備完了</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>更新の準備完了</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>アンインストールの準備完了</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>アンインストール(&amp;N)</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>%1 をコンピューターから削除するために必要な情報がそろいました。&lt;br&gt;&lt;font color=&quot;red&quot;&gt;プログラムディレクトリ %2 は完全に削除されます&lt;/font&gt;。ディレクトリ内のすべての内容も削除されます。</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>更新(&amp;P)</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>パッケージの更新の準備完了</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>インストールの更新を開始するために必要な情報がそろいました。</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>%1 をコンピューターにインストールするために必要な情報がそろいました。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>ファイルの種類の登録は Windows でのみサポートされています。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>%1 を開いている間に特権ヘルパーとの接続が失われました。</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>接続されていません。</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>応答の形式が正しくありません。</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>コマンド送信後にすべてのデータを読み取れません: %1。想定バイト数: %2、受信バイト数: %3。エラー: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>空の検索引数で &quot;%1&quot; を呼び出すことはサポートされていません。</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>モード引数 &quot;%2&quot; で &quot;%1&quot; を呼び出すことはサポートされていません。string または regex を使用してください。</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>リソース %1 を読み取り用に開けません。</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1 バイトの後で読み取りに失敗しました: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1 バイトの後で書き込みに失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>%1 のセットアップを完了しています</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>スクリプトコンテキスト名 &quot;%1&quot; が無効です。</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>%1 のスクリプトファイルを開けません: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>行番号: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>コンポーネントスクリプト &quot;%1&quot; の読み込み中に例外が発生しました: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>スクリプト関数 %1 でエラー: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>スクリプト関数 %1 (「%2」) でエラー: %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>スクリプト関数 %1 (「%2」、%3 行目) でエラー: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>%1 操作で必要なインストーラーオブジェクトが空です。</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>自己再起動: 更新モードまたはパッケージマネージャーモードでのみ有効です。</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>自己再起動: 引数が無効です</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>サーバーで認証が必要です</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>このサイトにアクセスするには、ユーザー名とパスワードを入力する必要があります。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>引数 &quot;%3&quot; で %2 を呼び出す際に引数 &quot;%1&quot; がありません。</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>メソッド引数 &quot;%2&quot; で &quot;%1&quot; を呼び出すことはサポートされていません。set、remove、add_array_value、remove_array_value のいずれかを使用してください。</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>設定ファイル &quot;%1&quot; を書き込めません。</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>引数はどれも空にできません: コピー元 &quot;%1&quot;、コピー先 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>コピー先のパスが存在し削除できないため、ファイルを &quot;%1&quot; から &quot;%2&quot; に移動できません。</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; に移動できません: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; に移動しています。</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>スタートメニューのショートカット</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>プログラムのショートカットを作成するスタートメニューを選択してください。名前を入力して新しいディレクトリを作成することもできます。</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>インストールフォルダー</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>%1 をインストールするディレクトリを指定してください。</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>ファイルシステムを参照してインストールディレクトリを選択します。</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>インストールフォルダーの選択</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>パッケージマネージャーのコアエンジンがありません。</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>リポジトリの URL が空です。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>リポジトリ &quot;%1&quot; のテスト中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Updates.xml を読み取り用に開けません: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Updates.xml を解析できません: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>認証に失敗しました。</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>リポジトリ &quot;%1&quot; のテスト中に不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>管理者権限でのデータファイル &quot;%1&quot; の使用を拒否しました: %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>「%1」は破損しているか不完全です: 末尾のインストーラーデータがありません (%2) インストーラーをもう一度ダウンロードするか作成してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>「%1」は破損しています: その中のメンテナンスツールのデータを読み取れません: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>「%1」は破損しています: 末尾のインストーラーデータを読み取れません (%2) インストーラーをもう一度ダウンロードするか作成してください。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>インストーラーを起動できません</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>コピー先のファイルが存在します</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>%1 の別のインスタンスがすでに実行中です。終了するまで待つか、閉じるか、システムを再起動してください。</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>%1 の isDefault を解決できません</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>デバッグクライアントには組み込みのキーがありません: --start-client &lt;socket&gt;,&lt;key&gt; のようにサーバーのソケットとキーを指定してください。</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>オプション &apos;cache-path&apos; の値が空です。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>インストーラーを更新プログラムとして起動できません。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>インストーラーをパッケージマネージャーとして起動できません。</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>インストーラーをアンインストーラーとして起動できません。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>オプション &apos;addRepository&apos; のリポジトリ一覧が空です。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>オプション &apos;addTempRepository&apos; のリポジトリ一覧が空です。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>オプション &apos;setTempRepository&apos; のリポジトリ一覧が空です。</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>オプション &apos;installCompressedRepository&apos; のリポジトリ一覧が空です。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>ファイル %1 は存在しません。</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>&apos;max-concurrent-operations&apos; の値が無効です。</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>オプション %1 の引数がありません</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>%1 の引数が正しくありません</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>ボタンの値 %1 が無効です </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>管理者権限の取得エラー</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>管理者権限で実行したメンテナンスツールの前回の実行が中断されました。開始した処理を元に戻せるのは、その権限での実行だけです。インストールを修復するには、&quot;%1&quot; を管理者権限で起動してください。</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>メンテナンスツールの前回の実行が中断されました。開始した処理を元に戻せません: &quot;%1&quot; のファイルシステムは読み取り専用です。インストールを修復するには、書き込み可能になってからメンテナンスツールをもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>承認を取得できません。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>インストールを続行するために必要な承認を取得できません。

適切な権限を持つユーザーとしてセットアッププログラムを起動するか、
アクセス権の昇格を求められたら承諾してください。</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>インストールを続行するために必要な承認を取得できません。
 インストールを中止するか、代替手段として

%1

を適切な権限を持つユーザーとして実行してから OK をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>リソース %1 を開けません: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>設定ファイル %1 を読み取り用に開けません: %2</translation>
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
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>システムのプロキシ設定</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>手動プロキシ設定</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP プロキシ:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP プロキシ:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>リポジトリ</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>必要に応じて、認証用のユーザー名とパスワードを追加してください。</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>一時リポジトリのみを使用する</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>ローカルキャッシュ</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>読み込みを速くするため、リモートリポジトリのメタ情報はディスクにキャッシュされます。キャッシュを保存する別のディレクトリを選択するか、現在のキャッシュの内容を消去できます。</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>キャッシュのパス:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>キャッシュを消去しています...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>キャッシュを消去</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>キャッシュディレクトリの内容を削除します</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>取得時にこのリポジトリを使用するにはチェックします。</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>サーバーで認証するためのユーザー名を追加します。</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>サーバーで認証するためのパスワードを追加します。</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>有効なリポジトリを含むサーバーの URL。</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>リポジトリ</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>既定のリポジトリ</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>一時リポジトリ</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>ユーザー定義のリポジトリ</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>リポジトリのテストに成功しました。</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>このリポジトリのテスト中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>リポジトリを無効にしますか?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>リポジトリを有効にしますか?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>キャッシュを正常に消去しました。</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; を元に戻せません: %2。&quot;%3&quot; に保持されています。</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>元に戻すためのごみ箱 &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; を元に戻すためのごみ箱 &quot;%2&quot; に保持できません: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>選択解除されたコンポーネント:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>&quot;%1&quot; に置き換えられたコンポーネント:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>既存の依存関係のない仮想コンポーネントを削除しています:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>コンポーネントの依存関係 &quot;%1&quot; が削除されました:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>コンポーネントの自動依存関係 &quot;%1&quot; が削除されました:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>ファイル &quot;%1&quot; の名前を &quot;%2&quot; に変更できませんでした: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>ちょうど %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>少なくとも %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>%1 以下</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 から %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>%1 の引数が無効です: %n 個の引数が指定されましたが、%2 個の引数が必要です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>%1 の引数が無効です: %n 個の引数が指定されましたが、次の形式で %2 個の引数が必要です: %3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>%1 レベルより深く入れ子になった要素</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>存在しないファイルはコピーできません: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>バックアップファイルを &quot;%1&quot; に復元できません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; のバックアップを作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; のバックアップファイルを復元できません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>暗号ハッシュが一致しません。</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>ダウンロードはキャンセルされました。</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 ダウンロード済み。</translation>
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
        <translation> - 残り時間は不明です。</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - 残り %1%2%3%4。</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n 日、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n 時間、 </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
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
        <translation>%1 をダウンロードできません。&quot;%2&quot; のディレクトリを作成できません</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>%1 をダウンロードできません。ファイル &quot;%2&quot; を作成できません: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>%1 をダウンロードできません。ファイル &quot;%2&quot; への書き込みに失敗しました: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>%1 をダウンロードできません。サーバーが再開要求に誤った範囲で応答しました。</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>%1 をダウンロードできません。&quot;%2&quot; へのリダイレクトを拒否しました。</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>%1 をダウンロードできません。リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>サーバーが応答しません。</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>%1 をダウンロードできません。転送の再開に失敗しました: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>認証要求がキャンセルされました。</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>安全な接続に失敗しました</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>%1 への接続中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>サーバーの構成に問題があるか、誰かがサーバーになりすまそうとしている可能性があります。</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>以前にこのサーバーに正常に接続できた場合やこのサーバーを信頼している場合は、一時的なエラーの可能性があるため、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>証明書の SHA-256 フィンガープリント: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>証明書を受け入れて再試行</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>サーバーの応答は %1 %2 でした</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取り用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>ファイル &quot;%1&quot; を読み取れません: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>ファイル &quot;%1&quot; への書き込みに失敗しました: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を作成できません: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を削除できません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>ファイル &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>ファイル &quot;%1&quot; を &quot;%2&quot; にコピーできません: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; のバックアップファイルを復元できません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>リソースファイル &quot;%1&quot; を読み取れません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を削除できません: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>ディレクトリが存在しません。</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>ディレクトリ &quot;%1&quot; を再作成できません: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 を開始しました</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 は停止できません</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>タスク %1 を停止できません</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 は一時停止できません</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>タスク %1 を一時停止できません</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>タスク %1 を再開できません</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 が完了しました</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>このアプリケーションのパッケージ情報にアクセスできません。</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>このアプリケーションにはパッケージソースが設定されていません。</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n 件の更新が見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>更新ソースから Updates.xml をダウンロードしています。</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>パッケージソース %1 を &quot;%2&quot; からダウンロードできません。</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>更新ソースから Updates.xml ファイルをダウンロードしました。</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>適用可能な更新を計算しています。</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>アプリケーションの更新を計算しました。</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml に無効な内容があります: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot; を読み取れません</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>ルート要素 %1 は想定外です。&quot;Updates&quot; である必要があります。</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>ApplicationName 要素がありません。</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>ApplicationVersion 要素がありません。</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Name のない PackageUpdate 要素</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Version のない PackageUpdate 要素</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>ReleaseDate のない PackageUpdate 要素</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>次のオプションは同時に指定できません: %1。</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 個のコマンドが指定されました。一度に使用できるのは 1 つだけです。</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>コマンドが見つかりましたが、最初の位置引数として指定されていません。&quot;%1&quot; が指定されました。</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>不明なオプション: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>不明な例外を捕捉しました。</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>デバッグサーバーには組み込みのキーがありません: --start-server DEBUG,&lt;socket&gt;,&lt;key&gt; のように指定してください。</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>標準入力にサーバーのキーがありません。</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>オプション --%1 の引数が正しくありません</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>グラフィカルインストーラーにはディスプレイが必要ですが、ありません (DISPLAY が設定されていません)。デスクトップセッションで起動するか、install、update、remove、list などのコマンドを付けてヘッドレスで実行してください。--help ですべてのコマンドを一覧表示します。</translation>
    </message>
</context>
</TS>
