<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>%1 설치 프로그램 정보</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>%1 유지 관리 도구 정보</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>프록시에서 인증을 요구합니다.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>작업 데이터를 읽기 위해 %1(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>리소스 컬렉션 블록을 읽기 위해 %1(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>%1의 작업 데이터 크기가 예상과 다릅니다: %3바이트 중 %2바이트를 읽었습니다.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>%1의 리소스 컬렉션 인덱스가 손상되었습니다: 이름 %2은(는) 예약되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>메타 리소스 %1을(를) 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>포함된 메타데이터 개수를 읽기 위해 %1(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>메타 리소스가 예상과 다르게 일치하지 않습니다. 읽음 %1, 예상: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>리소스 컬렉션 세그먼트를 읽기 위해 %1(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>%2에서 끝나는 페이로드의 크기 %1이(가) 예상과 다릅니다.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>설치 프로그램으로는 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>설치 프로그램으로는 설치된 패키지 목록을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>설치 프로그램으로는 패키지를 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>유지 관리 도구로는 기본 설치를 수행할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>설치 프로그램으로는 패키지를 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>오프라인 설치 프로그램은 온라인 설치 프로그램으로만 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>구성 요소 인수가 없습니다.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>잘못된 정규 표현식 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>아무것도 설치되지 않았습니다: 대상 디렉터리 &quot;%1&quot;이(가) 비어 있지 않으며 사용이 확인되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix는 GUI 모드와 헤드리스 모드를 모두 지원합니다. 설치 작업은 다음 명령과 옵션으로 실행할 수 있습니다. &quot;CLI&quot;로 표시된 옵션은 헤드리스 모드에서만 사용할 수 있습니다.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
명령:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>참고: --%1 옵션으로
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>검색 작업의 추가 필터를 지정할 수 있습니다
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>자세한 모드입니다. 더 많은 정보를 출력합니다. -%1 또는 --%2를 여러 번 지정하면 자세한 정도가 높아집니다.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>지정한 규칙에 따라 로깅을 사용합니다. 쉼표로 구분한 로깅 규칙의 구문은 loggingCategory=true/false입니다. 빈 규칙을 전달하면 모든 로깅 범주가 사용됩니다. 다음 규칙은 한 범주만 사용합니다: obx.*=false, obx.category=true. 사용할 수 있는 로깅 범주는 다음과 같습니다:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>설치 프로그램이 실행할 명령입니다. 공급업체가 이 기능을 사용하지 않도록 설정했을 수 있습니다.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>명령의 추가 인수로, 공백으로 구분합니다.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>프레임워크가 내부적으로 설정하는 키-값 쌍입니다.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 기본 또는 선택한 패키지 설치 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - 유지 관리 도구에서 사용 가능한 업데이트 정보 표시
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 모든 패키지 또는 선택한 패키지 업데이트 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 패키지와 하위 구성 요소 제거 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 현재 설치된 패키지 목록 표시 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - 사용 가능한 패키지 검색 - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - 선택한 패키지로 오프라인 설치 프로그램 만들기 - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - 로컬 메타데이터 캐시 내용 지우기
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - 모든 패키지를 제거하고 프로그램 디렉터리 전체 삭제</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>버전 정보를 표시합니다.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>로컬 또는 원격 저장소를 사용자 정의 저장소 목록에 추가합니다.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>로컬 또는 원격 저장소를 임시로 사용 가능한 저장소 목록에 추가합니다.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>로컬 또는 원격 저장소를 임시 저장소로 설정합니다. 가져오기 중에는 이 저장소만 사용됩니다.
참고: URI는 프로토콜(file:///, https://, http:// 또는 ftp://)로 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Windows와 Linux에서 시스템 프록시를 사용합니다. macOS에서는 이 옵션이 적용되지 않습니다. (기본값)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>시스템 프록시를 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>애플리케이션을 업데이트 모드로 시작합니다. 현재 실행 중인 프로그램 종류를 구분하는 내부 표시를 재정의합니다.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>애플리케이션을 패키지 관리자 모드로 시작합니다. 현재 실행 중인 프로그램 종류를 구분하는 내부 표시를 재정의합니다.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>애플리케이션을 제거 프로그램 모드로 시작합니다. 현재 실행 중인 프로그램 종류를 구분하는 내부 표시를 재정의합니다.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] 설치 루트 디렉터리를 설정합니다.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] 생성할 오프라인 설치 프로그램의 파일 이름을 지정합니다. 지정하지 않으면 원래 파일 이름에 &quot;_offline-yyyy-MM-dd&quot; 접미사를 붙여 사용합니다.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>지정한 플랫폼 플러그인을 사용합니다.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>필수로 표시된 구성 요소의 선택 해제를 허용합니다.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>기본으로 표시된 구성 요소의 선택을 해제합니다.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>설치 대상의 여유 공간 확인을 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>설치 프로그램과 패키지 관리자에서 가상 구성 요소를 표시합니다.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>VAXO 또는 7z 파일을 설치합니다. VAXO(Board Support Package) 파일은 유효한 저장소가 들어 있는 .7z 파일이어야 합니다.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>설치 디렉터리 안에 로컬 저장소를 만듭니다. 온라인 설치 프로그램에서는 이 옵션이 적용되지 않습니다.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] search 명령으로 패키지를 조회할 때 사용할 추가 키-값 필터의 쉼표 구분 목록입니다. 키는 &quot;DisplayName&quot;, &quot;Description&quot; 같은 패키지 정보 요소 중 무엇이든 될 수 있습니다.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>로컬 메타데이터 캐시의 경로를 설정합니다. 현재 사용자가 이 경로에 쓸 수 있어야 합니다.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] 사용자 입력 없이 모든 메시지 질문을 수락합니다.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] 사용자 입력 없이 모든 메시지 질문을 거부합니다.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] 메시지 식별자와 버튼 값으로 메시지 질문에 자동으로 응답합니다. 식별자=값 쌍을 쉼표로 구분하여 여러 개 지정할 수 있습니다(예: --auto-answer message.id=Ok,message.id2=Cancel).</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] 메시지 질문에 기본값으로 자동 응답합니다.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] 사용자 입력 없이 모든 라이선스를 수락합니다.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] 설치 스크립트가 요청하는 QFileDialog getExistingDirectory() 또는 getOpenFileName() 값을 자동으로 설정합니다. 식별자=값 쌍을 쉼표로 구분하여 여러 개 지정할 수 있습니다(예: --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2)</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] 사용자 입력 없이 구성 요소의 설치, 업데이트 또는 제거 시작을 확인합니다.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>인수로 지정한 스크립트를 실행합니다.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>실행할 명령을 기다리는 헤드리스 프로세스로 애플리케이션을 시작합니다. 모드는 DEBUG 또는 PRODUCTION입니다. DEBUG 모드에서는 옵션 값을 생략할 수 있습니다. 참고: 서버는 스스로 종료되지 않으므로 프로세스를 직접 종료해야 합니다.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>클라이언트-서버 통신을 디버그하기 위해 애플리케이션을 시작합니다. 값을 생략하면 클라이언트가 기본값을 사용합니다. 참고: 이 경우 서버 프로세스는 클라이언트 애플리케이션이 시작하지 않으므로 직접 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Tandrel이 연결할 포트를 지정합니다. 포트를 지정하지 않으면 Tandrel이 연결되지 않습니다. 참고: Tandrel 지원을 사용하려면 먼저 Tandrel 설치 폴더를 가리키는 TANDREL_PATH 매개변수로 OBX를 빌드해야 합니다: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>구성 요소 압축 해제 단계에서 동시 작업에 사용할 최대 스레드 수를 지정합니다. 양수를 지정하거나, 0(기본값)을 지정하면 애플리케이션이 시스템의 논리 프로세서 코어 수로 이상적인 스레드 수를 결정합니다.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>HTTP 인증 필요</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>이 사이트에 접근하려면 사용자 이름과 암호를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>경로 &quot;%1&quot;은(는) 심볼릭 링크입니다.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>경로 &quot;%1&quot;이(가) 있지만 디렉터리가 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>빈 경로로는 캐시를 초기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>캐시용 디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>캐시를 초기화할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>무효화된 캐시는 동기화할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>무효화된 캐시는 지울 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>매니페스트 파일을 제거할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>캐시를 지우는 중 오류 발생: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>무효화된 캐시에서 항목을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>무효화된 캐시에서 항목들을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>무효화된 캐시에 항목을 등록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>null 항목은 등록할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>체크섬이 %1인 잘못된 항목은 등록할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>체크섬이 %1인 항목을 등록할 수 없습니다. 같은 체크섬의 항목이 이미 캐시에 있습니다.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>항목을 경로 &quot;%1&quot;(으)로 복사하는 중 오류 발생: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>무효화된 캐시에서 항목을 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>체크섬이 %1인 항목을 제거할 수 없습니다: 해당 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거하는 중 오류 발생: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>캐시를 무효화하는 중 오류 발생: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>매니페스트 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>매니페스트 파일의 내용을 쓸 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>불가능한 종속성 해결이 감지되었습니다. 필수 구성 요소 &quot;%1&quot;의 종속성 &quot;%2&quot;이(가) 다음 이유로 제거 대상으로 표시되어 있어 &quot;%1&quot;이(가) 제거됩니다: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>종속성 없이 선택된 구성 요소:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>&quot;%1&quot;의 종속성으로 추가된 구성 요소:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>자동 종속성으로 추가된 구성 요소:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>종속성이 해결된 구성 요소:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>&quot;%2&quot;에 필요한 종속성 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>재귀가 감지되었습니다. 구성 요소 &quot;%1&quot;은(는) 이미 다음 이유로 추가되었습니다: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>구성 요소 간 순환 종속성: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>%1의 %2, %3에서 구문 분석 오류: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>루트 요소 %1이(가) 예상과 다릅니다. &apos;Packages&apos;여야 합니다.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1에 잘못된 내용이 있습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>파일 이름이 지정되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>잠금 파일 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>잠금 파일 &quot;%1&quot;에 PID를 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;의 잠금을 얻을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;의 잠금을 해제할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일을 &quot;%1&quot;에서 &quot;%2&quot;(으)로 복사할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일을 &quot;%1&quot;에서 &quot;%2&quot;(으)로 이동할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 복사할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>설치 프로그램 구성을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>표시를 찾을 수 없어 %1 후에 중지했습니다.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1바이트 후 읽기 실패: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1바이트 후 쓰기 실패: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>복사 실패: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>임시 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>템플릿 %1의 임시 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>바이트</translation>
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
        <translation>&quot;%1&quot;에서 저장된 작업을 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>업데이트 모드에서는 구성 요소에 하위 항목이 있을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>요청한 UI 파일 &quot;%1&quot;을(를) 열 수 없습니다: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>다음 위치의 캐시를 지운 후 애플리케이션을 다시 시작하면 해결될 수 있습니다:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>요청한 UI 파일 &quot;%1&quot;을(를) 불러올 수 없습니다: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>요청한 라이선스 파일 &quot;%1&quot;을(를) 열 수 없습니다: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>라이선스 파일 이름이 단순한 파일 이름이 아닙니다</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>업데이트 정보: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>선택한 구성 요소를 불러오는 중 오류가 발생했습니다. 이 구성 요소는 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>오류: 작업 %1이(가) 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>구성 요소가 설치 대상으로 표시되었습니다.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>구성 요소가 제거 대상으로 표시되었습니다.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>구성 요소가 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>구성 요소가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>구성 요소 이름</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>설치된 버전</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>릴리스 날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>구성 요소 선택</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>업데이트할 다른 구성 요소를 선택하려면 먼저 필수 구성 요소를 업데이트해야 합니다.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>설치할 구성 요소를 선택하십시오. 설치된 구성 요소의 선택을 해제하면 제거됩니다. 이미 설치된 구성 요소는 업데이트되지 않습니다.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>제거할 구성 요소를 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>설치할 구성 요소를 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>업데이트할 구성 요소를 선택하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>VAXO 파일 찾아보기(&amp;V)</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>온라인 저장소에서 직접 제공되지 않는 추가 콘텐츠를 설치하려면 Vaxo 패키지 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>트리 보기에서 기본 구성 요소를 선택합니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>트리 보기의 모든 구성 요소를 원래 선택 상태로 되돌립니다.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>트리 보기의 모든 구성 요소를 선택합니다.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>트리 보기의 모든 구성 요소 선택을 해제합니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>이 구성 요소는 하드 디스크에서 약 %1을(를) 차지합니다.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>활성화된 저장소 범주로 필터링</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO 또는 7z 파일 (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;저장할 설치 프로그램 키 이름&gt; &lt;실행 파일&gt; [인수1] [인수2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 작업에 필요한 설치 프로그램 개체가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>&quot;%1&quot;의 출력을 빈 설치 프로그램 키에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>명령을 실행하지 못했습니다: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>출력 없음</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>%1ms 안에 결과 없음</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;원본&gt; &lt;대상&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>%1의 인수가 잘못되었습니다: 세 번째 인수를 지정하는 경우 forceOverwrite여야 합니다.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>%1의 인수가 잘못되었습니다: 디렉터리 &quot;%2&quot;이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 덮어쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 복사할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>백업 파일을 &quot;%1&quot;(으)로 복원할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 백업할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) 덮어쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>데스크톱 항목을 &quot;%1&quot;에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에서 &quot;%2&quot;(으)로의 링크를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에서 &quot;%2&quot;(으)로의 링크를 제거할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>&quot;%1&quot;의 설치 프로그램은 오프라인 설치 프로그램이어야 합니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>대상 디렉터리를 만들 수 없습니다: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>알 수 없는 예외가 발생했습니다: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>경로 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>지원되지 않는 아카이브 &quot;%1&quot;: 접미사 &quot;%2&quot;에 등록된 처리기가 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>아카이브 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 이동할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot; 제거 중.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot;의 권한을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;대상&gt; &lt;링크 위치&gt; [대상 인수] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 백업할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 덮어쓰지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>해시 서명을 다운로드하지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>%1의 구성 요소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>스키마 %1은(는) 지원되지 않습니다(URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>구성 요소 %2의 아카이브 &quot;%1&quot; 다운로드 중.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>다운로드 오류</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>아카이브 %1을(를) 다운로드할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>재시도 횟수(%1)를 초과했습니다</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>아카이브를 가져올 수 없습니다: %1
%2을(를) 불러오는 중 오류 발생</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>아카이브: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>합계: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 다운로드됨.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/초)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 남은 시간을 알 수 없습니다.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 남음.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n일, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n시간, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>다운로드 중 해시 확인 실패: 아카이브 %1이(가) 체크섬과 일치하지 않습니다 (예상 %2, 수신 %3). 서버의 파일이 손상되었거나 이 저장소에 속하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>원본 URL &quot;%1&quot;이(가) 잘못되었습니다: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>파일 &quot;%1&quot;이(가) 쓰기용으로 열려 있지 않습니다: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>대상 파일 &quot;%1&quot;이(가) 이미 있지만 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>파일 &quot;%1&quot;에 쓰지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;에 대한 리디렉션 루프가 감지되었습니다.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>&quot;%1&quot;에서 &quot;%2&quot;(으)로의 리디렉션을 거부했습니다.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 다운로드하는 중 리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;을(를) 다운로드하는 중 알 수 없는 네트워크 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos;을(를) 다운로드하는 중 네트워크 오류 발생: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>네트워크 전송이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>네트워크 전송은 일시 중지와 재개를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>서버가 &quot;%3&quot;에 대해 %1 %2(으)로 응답했습니다</translation>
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
        <translation>&quot;%1&quot;을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>프로그램이 지정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>분리된 상태로 시작할 수 없습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>프로그램이 비정상 종료되었습니다: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>실행 실패(예상치 못한 종료 코드: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>지원되지 않는 아카이브 &quot;%1&quot;: 접미사 &quot;%2&quot;에 등록된 처리기가 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>아카이브 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>아카이브 &quot;%1&quot;의 내용을 읽는 중 오류 발생: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;을(를) 추출할 수 없습니다: &quot;%2&quot; 바깥에 쓰이게 됩니다.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 추출 중</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;에서 추출한 파일 목록을 &quot;%2&quot;에 쓸 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>&quot;%1&quot;에서 추출한 파일 제거 중</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>패키지 관리자 코어를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>계속하기 전에 이 프로세스를 중지해야 합니다: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>계속하기 전에 이 프로세스들을 중지해야 합니다: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 받음.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/초)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 남은 시간을 알 수 없습니다.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 남음.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n일, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n시간, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>%1 설치 완료 중</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>%2 마법사를 종료하려면 %1을(를) 클릭하십시오.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>%1 설치에 실패했습니다.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>지금 %1 실행.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>프로그램 %1을(를) 시작할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>설정에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>설정을 쓰지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;원본 경로&gt; [공급업체 접두사]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>잘못된 인수: 원본 디렉터리는 비어 있으면 안 됩니다.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 복사하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;의 백업을 준비할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 백업할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>%1 설치를 시작합니다.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>구성 요소 추가 또는 제거(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>구성 요소 업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>모든 구성 요소 제거(&amp;R)</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>원격 설치 원본에서 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>사용 가능한 업데이트가 없습니다.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> 로컬 패키지 관리만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>중요한 업데이트가 있습니다. 먼저 &apos;%1&apos;을(를) 선택하십시오</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>이 작업을 수행하려면 유효하고 사용 가능한 저장소가 하나 이상 필요합니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>항목 헤더를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>아카이브 &quot;%1&quot;을(를) 닫을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;의 항목 헤더를 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>&quot;%1&quot;의 데이터를 아카이브에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>멤버 경로의 디렉터리가 심볼릭 링크이므로 대상 바깥으로 이어질 수 있습니다</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>아카이브 라이브러리가 이유를 제공하지 않았습니다 (상태 %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>파일 &quot;%1&quot;이(가) 아카이브에 추가되는 동안 변경되었습니다.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>아카이브 &quot;%1&quot; 만들기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>아카이브가 중간에 끝납니다.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>아카이브가 중간에 끝납니다 (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>아카이브 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>다음 사용권 계약을 읽어 주십시오. 설치를 계속하려면 이 계약의 조건에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>라이선스에 동의합니다.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>다음 사용권 계약들을 읽어 주십시오. 설치를 계속하려면 이 계약들의 조건에 동의해야 합니다.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>라이선스들에 동의합니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>복사할 라이선스 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 작업에 필요한 설치 프로그램 개체가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>라이선스 파일 &quot;%1&quot;을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>라이선스 파일 &quot;%1&quot;을(를) 쓸 수 없습니다: 다른 라이선스 텍스트가 들어 있습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>%1의 인수가 잘못되었습니다: 빈 검색 인수는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>메타데이터 다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>저장소 작업으로 메타데이터 다운로드가 %1번 넘게 다시 시작되었습니다. 중단합니다.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>패키지 관리자 코어 엔진이 없습니다.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>최신 업데이트 정보를 가져오는 중...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>다운로드 중 알 수 없는 예외가 발생했습니다.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>저장소를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>저장소 %1에서 Updates.xml을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>저장소 %1의 Updates.xml을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>저장소 %1에서 유효한 버전의 Updates.xml을 가져올 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>원격 저장소에서 메타 정보를 가져오는 중... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>원격 저장소에서 메타 정보를 가져오는 중... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;의 체크섬 불일치가 감지되었습니다.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>메타 정보 추출 중...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>추출 중 알 수 없는 예외가 발생했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>로컬 캐시를 새 항목 %n개로 업데이트하는 중...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>캐시를 업데이트하는 중 알 수 없는 예외가 발생했습니다.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>압축된 저장소의 압축을 풀 수 없습니다: 임시 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>압축된 저장소의 압축을 푸는 중입니다. 시간이 걸릴 수 있습니다...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>압축된 저장소를 가져올 수 없습니다: 임시 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>프록시 자격 증명이 없습니다.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>인증에 실패했습니다.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>프록시 %1:%2에서 인증을 요구합니다.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1에서 &quot;%2&quot;에 대한 유효한 자격 증명을 요구합니다.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>아카이브 &quot;%1&quot;을(를) 추출하는 중 오류 발생: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>항목 &quot;%1&quot;이(가) 해당 디렉터리 바깥에 있습니다.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>추출한 파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>지원되지 않는 아카이브 &quot;%1&quot;: 접미사 &quot;%2&quot;에 등록된 처리기가 없습니다.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>캐시 디렉터리를 지우고 애플리케이션을 다시 시작하면 해결될 수 있습니다.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>저장소 %1에서 Updates.xml을 가져올 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>항목 &quot;%1&quot;의 이름에 제어 문자가 있습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>이 프로그램은 설치 프로그램을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>명령줄에서 실행하는 동안에는 접근 권한을 높일 수 없습니다. 관리자 권한으로 애플리케이션을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>접근 권한을 높이는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>설치 경로는 비워 둘 수 없습니다. 유효한 디렉터리를 지정하십시오.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>설치 경로는 상대 경로일 수 없습니다. 절대 경로를 지정하십시오.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>경로 또는 설치 디렉터리에 ASCII가 아닌 문자가 있습니다. 현재 지원되지 않습니다! 다른 경로나 설치 디렉터리를 선택하십시오.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>설치 디렉터리는 완전히 삭제되므로 %1에 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>설치 경로에 &quot;%1&quot;이(가) 포함되면 안 됩니다. 유효한 디렉터리를 지정하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>선택한 디렉터리가 이미 있으며 설치본이 들어 있습니다. 다른 설치 대상을 선택하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>비어 있지 않은 기존 디렉터리를 설치 위치로 선택했습니다.
이 애플리케이션을 제거하면 이 디렉터리는 완전히 지워집니다.
설치가 실패할 수 있으므로 이 디렉터리에 설치하는 것은 권장하지 않습니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>기존 파일 또는 심볼릭 링크를 선택했습니다. 다른 설치 대상을 선택하십시오.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>잘못됨</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>유지 관리 도구 쓰기 오류</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>애플리케이션이 패키지 관리자 모드로 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>설치된 패키지가 없습니다.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>애플리케이션이 제거 프로그램 모드로 실행되고 있습니다.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>중요한 업데이트가 있습니다. 먼저 업데이트 프로그램을 실행하십시오.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>%1에서 패키지를 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>메타 정보를 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>업데이트 원본 정보를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>원격 트리 %1을(를) 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>구성 요소 &quot;%1&quot;과(와) &quot;%2&quot; 사이에 종속성 순환이 감지되었습니다.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>사용자 입력이 필요하지만 출력 장치가 터미널과 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>설치 프로그램 취소 중</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>인증 오류</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>관리자 권한을 얻지 못해 일부 구성 요소를 완전히 제거하지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>알 수 없는 오류로 인해 일부 구성 요소를 완전히 제거하지 못했습니다.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>해결되지 않은 종속성</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>구성 요소 스크립트를 불러오는 중...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>형식 오류</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>접근 오류</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>설치 프로그램 구성을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>지정한 구성 요소 중 제거할 수 있는 것이 없습니다.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>임시 파일과 설치에 필요한 디스크 공간이 부족합니다. 사용 가능한 공간은 %1이고 최소 필요 공간은 %2입니다.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>선택한 모든 구성 요소를 저장할 디스크 공간이 부족합니다! 사용 가능한 공간은 %1이고 최소 필요 공간은 %2입니다.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>임시 파일을 저장할 디스크 공간이 부족합니다! 사용 가능한 공간은 %1이고 최소 필요 공간은 %2입니다. 설치 프로그램 설정에서 로컬 캐시 경로를 변경하여 임시 파일의 위치를 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>선택한 볼륨에 설치할 공간은 충분해 보이지만, 설치 후에는 볼륨 공간의 1% 미만만 남습니다.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>선택한 볼륨에 설치할 공간은 충분해 보이지만, 설치 후에는 100 MB 미만만 남습니다.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>설치에 %1의 디스크 공간이 사용됩니다.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>읽을 수 있는 저장소가 없기 때문입니다: 구성된 저장소가 없거나 가져온 저장소가 없습니다(위의 경고 참조)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>저장소가 &quot;%2&quot;이(가) 아니라 &quot;%1&quot;을(를) 제공하기 때문입니다</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>저장소에 구성 요소가 하나도 없기 때문입니다</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>모든 종속성을 해결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>제거할 구성 요소를 결정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>제거될 구성 요소:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>디렉터리 &quot;%1&quot;에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>설치 경로의 일부가 파일입니다: &quot;%1&quot;. 올바른 디렉터리를 지정하십시오.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다: &quot;%2&quot;은(는) 파일입니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>구성 요소 %2의 아카이브 이름 &quot;%1&quot;이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>구성 요소 %2의 아카이브 &quot;%1&quot;을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>임시 디렉터리를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>오프라인 설치 프로그램 &quot;%1&quot;을(를) 만들 수 없습니다: 이름이 파일 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>오프라인 기본 바이너리 쓰는 중.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>파일 %1에서 위치 이동 실패: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>오프라인 바이너리를 &quot;%1&quot;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>대체 바이너리를 &quot;%2&quot;에서 임시 위치 &quot;%1&quot;(으)로 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>임시 디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>%1을(를) 설치할 수 없습니다. 구성 요소를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>%1을(를) 설치할 수 없습니다. 가상 구성 요소입니다.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>%1을(를) 설치할 수 없습니다. 가상 구성 요소 %2의 하위 항목입니다.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>구성 요소 %1이(가) 이미 설치되어 있습니다</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>구성 요소 %1을(를) 설치할 수 없습니다. %2의 자동 종속성으로만 설치되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>구성 요소 %1을(를) 설치할 수 없습니다. 선택할 수 없는 구성 요소이므로 하위 구성 요소 중 하나를 선택해야 합니다.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>구성 요소 %1을(를) 설치할 수 없습니다. 이 구성 요소를 불러오는 중 문제가 발생하여 불안정으로 표시되었으며 선택할 수 없습니다.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>변수 &apos;TargetDir&apos;이 설정되지 않았습니다.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>설치 준비 중...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>네트워크 위치에서는 설치할 수 없습니다</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>유지 관리 도구 만드는 중</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>설치가 완료되었습니다!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>설치가 중단되었습니다!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>로컬 저장소 만드는 중</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>프로세스 중지</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>계속하려면 다음 프로세스를 중지해야 합니다:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>사용자가 설치를 취소했습니다</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>재시도 횟수를 초과했습니다</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>데이터 파일 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;의 권한을 설정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;의 이름을 &quot;%2&quot;(으)로 바꿀 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>유지 관리 도구 쓰는 중.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>설치 프로그램의 대상 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>설치 프로그램 구성 준비 중...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>설치 프로그램 만드는 중...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>오프라인 설치 프로그램을 만들지 못했습니다. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>오프라인 생성 준비 중...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>오프라인 생성이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>오프라인 생성이 중단되었습니다!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>설치 프로그램 오류</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>제거 중 오류:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>작업 %2개 중 %1개를 롤백했습니다.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>롤백이 완료되었습니다.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>제거가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>제거가 중단되었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>구성 요소 %2개 중 %1개를 설치했습니다.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>모든 구성 요소를 설치했습니다.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>구성 요소 압축 해제 준비 중...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>작업 %2개 중 %1개를 완료했습니다.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>구성 요소 압축 해제 중...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>설치 중 오류 (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>구성 요소 %1 설치 중</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>네트워크 위치에서는 해당 작업을 실행할 수 없습니다</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>선택 해제된 구성 요소 제거 중...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>업데이트가 완료되었습니다!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>업데이트가 중단되었습니다!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>패키지 다운로드 중...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>사용자가 설치를 취소했습니다.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>모든 다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>작업 &quot;%1&quot;을(를) &quot;%2&quot;에 기록할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>제거한 파일을 업데이트가 끝날 때까지 보관할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>%1 설치</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>%1 유지 관리</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>네트워크 위치에서는 설치할 수 없습니다.
설치 프로그램을 로컬 드라이브로 복사하십시오</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>프록시 설정을 지정하고 추가 구성 요소의 저장소를 구성합니다.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>제거 과정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>설치 과정을 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>제거 프로그램을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>유지 관리 애플리케이션을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>설치 프로그램을 끝내시겠습니까?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>%1 질문</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>세부 정보 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>세부 정보 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>이미지 &apos;%1&apos;을(를) 불러오지 못했습니다: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>제거(&amp;N)</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>%1 제거 중</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>%1의 구성 요소 업데이트 중</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>설치(&amp;I)</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 설치 중</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>설치 중</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>업데이트 중</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>제거 중</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>프록시 자격 증명</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>프록시 %1에 사용자 이름과 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>사용자 입력이 필요하지만 출력 장치가 터미널과 연결되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>프로그램을 실행하는 권한 있는 도우미가 종료되었습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>설치 준비 완료</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>업데이트 준비 완료</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>제거 준비 완료</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>제거(&amp;N)</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>컴퓨터에서 %1 제거를 시작하는 데 필요한 정보가 모두 준비되었습니다.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;프로그램 디렉터리 %2이(가) 완전히 삭제되며&lt;/font&gt;, 디렉터리 안의 모든 내용도 함께 삭제됩니다!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>업데이트(&amp;P)</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>패키지 업데이트 준비 완료</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>설치본 업데이트를 시작하는 데 필요한 정보가 모두 준비되었습니다.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>설치(&amp;I)</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>컴퓨터에 %1 설치를 시작하는 데 필요한 정보가 모두 준비되었습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>파일 형식 등록은 Windows에서만 지원됩니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>%1이(가) 열려 있는 동안 권한 있는 도우미와의 연결이 끊어졌습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>연결되지 않았습니다.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>응답 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>명령을 보낸 후 모든 데이터를 읽을 수 없습니다: %1. 예상 바이트: %2, 받은 바이트: %3. 오류: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>빈 검색 인수로 &quot;%1&quot;을(를) 호출하는 것은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>모드 인수 &quot;%2&quot;(으)로 &quot;%1&quot;을(를) 호출하는 것은 지원되지 않습니다. string 또는 regex를 사용하십시오.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>리소스 %1을(를) 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1바이트 후 읽기 실패: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1바이트 후 쓰기 실패: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>%1 설치 완료 중</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>스크립트 컨텍스트 이름 &quot;%1&quot;이(가) 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>%1의 스크립트 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>줄 번호: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>구성 요소 스크립트 &quot;%1&quot;을(를) 불러오는 중 예외 발생: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>스크립트 함수 %1에서 오류: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>스크립트 함수 %1 (&quot;%2&quot;)에서 오류: %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>스크립트 함수 %1 (&quot;%2&quot;, %3번째 줄)에서 오류: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>%1 작업에 필요한 설치 프로그램 개체가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>자체 다시 시작: 업데이트 또는 패키지 관리자 모드에서만 유효합니다.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>자체 다시 시작: 잘못된 인수</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>서버에 인증이 필요합니다</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>이 사이트에 접근하려면 사용자 이름과 암호를 입력해야 합니다.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>사용자 이름:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>인수 &quot;%3&quot;(으)로 %2을(를) 호출할 때 인수 &quot;%1&quot;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>메서드 인수 &quot;%2&quot;(으)로 &quot;%1&quot;을(를) 호출하는 것은 지원되지 않습니다. set, remove, add_array_value 또는 remove_array_value를 사용하십시오.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>설정 파일 &quot;%1&quot;을(를) 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>인수는 비어 있으면 안 됩니다: 원본 &quot;%1&quot;, 대상 &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>대상 경로가 있고 제거할 수 없으므로 파일을 &quot;%1&quot;에서 &quot;%2&quot;(으)로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 이동할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 이동하는 중.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>시작 메뉴 바로 가기</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>프로그램의 바로 가기를 만들 시작 메뉴를 선택하십시오. 이름을 입력하여 새 디렉터리를 만들 수도 있습니다.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>설치 폴더</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>%1을(를) 설치할 디렉터리를 지정하십시오.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>찾아보기(&amp;R)...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>파일 시스템을 찾아보아 설치 디렉터리를 선택합니다.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>설치 폴더 선택</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>패키지 관리자 코어 엔진이 없습니다.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>저장소 URL이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>저장소 &quot;%1&quot;을(를) 테스트하는 동안 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Updates.xml을 읽기용으로 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Updates.xml을 구문 분석할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>인증에 실패했습니다.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>저장소 &quot;%1&quot;을(를) 테스트하는 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>관리자 권한으로 데이터 파일 &quot;%1&quot;을(를) 사용하지 않습니다: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot;이(가) 손상되었거나 불완전합니다: 끝부분의 설치 프로그램 데이터가 없습니다 (%2) 설치 프로그램을 다시 다운로드하거나 빌드하십시오.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot;이(가) 손상되었습니다: 그 안의 유지 관리 도구 데이터를 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot;이(가) 손상되었습니다: 끝부분의 설치 프로그램 데이터를 읽을 수 없습니다 (%2) 설치 프로그램을 다시 다운로드하거나 빌드하십시오.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>설치 프로그램을 시작할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>대상 파일이 있습니다</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>다른 %1 인스턴스가 이미 실행 중입니다. 끝날 때까지 기다리거나, 닫거나, 시스템을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>%1의 isDefault를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>디버그 클라이언트에는 기본 제공 키가 없습니다: --start-client &lt;socket&gt;,&lt;key&gt;처럼 서버의 소켓과 키를 지정하십시오.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>옵션 &apos;cache-path&apos;의 값이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>설치 프로그램을 업데이트 프로그램으로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>설치 프로그램을 패키지 관리자로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>설치 프로그램을 제거 프로그램으로 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>옵션 &apos;addRepository&apos;의 저장소 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>옵션 &apos;addTempRepository&apos;의 저장소 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>옵션 &apos;setTempRepository&apos;의 저장소 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>옵션 &apos;installCompressedRepository&apos;의 저장소 목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>&apos;max-concurrent-operations&apos;의 값이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>옵션 %1의 인수가 없습니다</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>%1의 인수가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>잘못된 버튼 값 %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>관리자 권한 획득 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>관리자 권한으로 실행한 유지 관리 도구의 마지막 실행이 중단되었으며, 시작한 작업은 해당 권한으로 실행해야만 되돌릴 수 있습니다. 설치를 복구하려면 &quot;%1&quot;을(를) 관리자 권한으로 시작하십시오.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>유지 관리 도구의 마지막 실행이 중단되었으며, 시작한 작업을 되돌릴 수 없습니다: &quot;%1&quot;의 파일 시스템이 읽기 전용입니다. 설치를 복구하려면 쓰기가 가능해진 후 유지 관리 도구를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>권한 부여를 받을 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>설치를 계속하는 데 필요한 권한 부여를 받을 수 없습니다.

적절한 권한이 있는 사용자로 설치 프로그램을 시작하거나,
접근 권한 상승을 요청받으면 수락하십시오.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>설치를 계속하는 데 필요한 권한 부여를 받을 수 없습니다.
 설치를 중단하거나, 대체 방법으로 적절한 권한이 있는 사용자로

%1

을(를) 실행한 다음 확인을 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>리소스 %1을(를) 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>설정 파일 %1을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>시스템 프록시 설정</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>수동 프록시 구성</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP 프록시:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP 프록시:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>필요하면 인증에 사용할 사용자 이름과 암호를 추가하십시오.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>임시 저장소만 사용</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>로컬 캐시</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>로딩 시간을 줄이기 위해 원격 저장소의 메타 정보를 디스크에 캐시합니다. 캐시를 저장할 다른 디렉터리를 선택하거나 현재 캐시의 내용을 지울 수 있습니다.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>캐시 경로:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>캐시를 지우는 중...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>캐시 지우기</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>캐시 디렉터리의 내용을 삭제합니다</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>가져오는 동안 저장소를 사용하려면 선택하십시오.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>서버 인증에 사용할 사용자 이름을 추가하십시오.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>서버 인증에 사용할 암호를 추가하십시오.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>유효한 저장소가 있는 서버의 URL입니다.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>기본 저장소</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>임시 저장소</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>사용자 정의 저장소</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>암호 숨기기</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>저장소를 성공적으로 테스트했습니다.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>이 저장소를 테스트하는 동안 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>저장소를 비활성화하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>저장소를 활성화하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>캐시를 성공적으로 지웠습니다!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;을(를) 되돌려 놓을 수 없습니다: %2. &quot;%3&quot;에 보관되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>실행 취소 휴지통 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;을(를) 실행 취소 휴지통 &quot;%2&quot;에 보관할 수 없습니다: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>선택 해제된 구성 요소:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>&quot;%1&quot;(으)로 대체된 구성 요소:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>기존 종속성이 없는 가상 구성 요소 제거 중:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>구성 요소 종속성 &quot;%1&quot; 제거됨:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>구성 요소 자동 종속성 &quot;%1&quot; 제거됨:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>파일 &quot;%1&quot;의 이름을 &quot;%2&quot;(으)로 바꾸지 못했습니다: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>정확히 %1개</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>최소 %1개</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>최대 %1개</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1개 또는 %2개</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1개에서 %2개</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>%1의 인수가 잘못되었습니다: 인수 %n개가 주어졌지만 %2개가 필요합니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>%1의 인수가 잘못되었습니다: 인수 %n개가 주어졌지만 다음 형식의 인수 %2개가 필요합니다: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>%1단계보다 깊이 중첩된 요소</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>존재하지 않는 파일은 복사할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>백업 파일을 &quot;%1&quot;(으)로 복원할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;의 백업을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;의 백업 파일을 복원할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>암호화 해시가 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>다운로드가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 다운로드됨.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/초)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - 남은 시간을 알 수 없습니다.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 남음.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n일, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n시간, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>%1을(를) 다운로드할 수 없습니다. &quot;%2&quot;의 디렉터리를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>%1을(를) 다운로드할 수 없습니다. 파일 &quot;%2&quot;을(를) 만들 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>%1을(를) 다운로드할 수 없습니다. 파일 &quot;%2&quot;에 쓰지 못했습니다: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>%1을(를) 다운로드할 수 없습니다. 서버가 재개 요청에 잘못된 범위로 응답했습니다.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>%1을(를) 다운로드할 수 없습니다. &quot;%2&quot;(으)로의 리디렉션을 거부했습니다.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>%1을(를) 다운로드할 수 없습니다. 리디렉션이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>서버가 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>%1을(를) 다운로드할 수 없습니다. 전송을 재개하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>인증 요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2의 %1</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>보안 연결 실패</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>%1에 연결하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>서버 구성 문제이거나 누군가 서버를 가장하려는 것일 수 있습니다.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>이전에 이 서버에 성공적으로 연결했거나 이 서버를 신뢰한다면 일시적인 오류일 수 있으니 다시 시도할 수 있습니다.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>인증서 SHA-256 지문: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>인증서 수락 후 다시 시도</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>서버 응답: %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 쓰기용으로 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>파일 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>파일 &quot;%1&quot;에 쓰지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>알 수 없는 오류입니다.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>파일 &quot;%1&quot;을(를) 제거할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>파일 &quot;%1&quot;을(를) &quot;%2&quot;(으)로 복사할 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;의 백업 파일을 복원할 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>리소스 파일 &quot;%1&quot;을(를) 읽을 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>디렉터리가 없습니다.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 다시 만들 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 시작됨</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1을(를) 중지할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>작업 %1을(를) 중지할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1을(를) 일시 중지할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>작업 %1을(를) 일시 중지할 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>작업 %1을(를) 재개할 수 없습니다</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 완료</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>이 애플리케이션의 패키지 정보에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>이 애플리케이션에 설정된 패키지 원본이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>업데이트 %n개를 찾았습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>업데이트 원본에서 Updates.xml 다운로드 중.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>패키지 원본 %1을(를) &quot;%2&quot;에서 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>업데이트 원본에서 Updates.xml 파일을 다운로드했습니다.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>적용 가능한 업데이트 계산 중.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>애플리케이션 업데이트를 계산했습니다.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml에 잘못된 내용이 있습니다: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>루트 요소 %1이(가) 예상과 다릅니다. &quot;Updates&quot;여야 합니다.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>ApplicationName 요소가 없습니다.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>ApplicationVersion 요소가 없습니다.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Name이 없는 PackageUpdate 요소</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Version이 없는 PackageUpdate 요소</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>ReleaseDate가 없는 PackageUpdate 요소</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>다음 옵션은 함께 사용할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>명령이 %1개 지정되었습니다. 한 번에 하나만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>명령을 찾았지만 첫 번째 위치 인수로 지정되지 않았습니다. &quot;%1&quot;이(가) 지정되었습니다.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>알 수 없는 옵션: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>알 수 없는 예외가 발생했습니다.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>디버그 서버에는 기본 제공 키가 없습니다: --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;처럼 지정하십시오.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>표준 입력에 서버의 키가 없습니다.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>옵션 --%1의 인수가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>그래픽 설치 프로그램에는 디스플레이가 필요하지만 없습니다(DISPLAY가 설정되지 않음). 데스크톱 세션에서 시작하거나 install, update, remove, list 같은 명령으로 화면 없이 실행하십시오. --help가 모든 명령을 나열합니다.</translation>
    </message>
</context>
</TS>
