<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>%1 yükleyicisi hakkında</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>%1 bakım aracı hakkında</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>Vekil sunucu kimlik doğrulaması istiyor.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>İşlem verilerini okumak için %1 konumuna gidilemiyor.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>Kaynak koleksiyonu bloğunu okumak için %1 konumuna gidilemiyor.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>%1 konumundaki işlem verilerinin boyutu beklenmedik: %3 bayttan %2 bayt okundu.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>%1 konumundaki kaynak koleksiyonu dizini bozuk: %2 adı ayrılmış.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>%1 meta kaynağı açılamıyor.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>Gömülü meta veri sayısını okumak için %1 konumuna gidilemiyor.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>Meta kaynaklarda beklenmedik uyuşmazlık. Okunan %1, beklenen: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>Kaynak koleksiyonu kesimini okumak için %1 konumuna gidilemiyor.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>%2 konumunda biten yük için beklenmedik yük boyutu %1.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>Kurulum programıyla güncellemeler denetlenemez.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>Kurulum programıyla kurulu paketler listelenemez.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>Kurulum programıyla paketler güncellenemez.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>Bakım aracıyla varsayılan kurulum yapılamaz.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>Kurulum programıyla paketler kaldırılamaz.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>Çevrimdışı kurulum programı yalnızca çevrimiçi kurulum programıyla oluşturulabilir.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>Bileşenler bağımsız değişkeni eksik.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>Geçersiz düzenli ifade &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>Hiçbir şey yüklenmedi: &quot;%1&quot; hedef dizini boş değil ve kullanımı onaylanmadı.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
Ombrix hem grafik hem de arayüzsüz kipi destekler. Kurulum işlemleri aşağıdaki komut ve seçeneklerle çağrılabilir. &quot;CLI&quot; ile işaretli seçeneklerin yalnızca arayüzsüz kipte kullanılabildiğini unutmayın.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
Komutlar:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>Not: --%1 seçeneğiyle
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>arama işlemi için ek süzgeçler belirtilebilir
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>Ayrıntılı kip. Daha fazla bilgi yazdırır. -%1 veya --%2 seçeneğini birden çok kez vermek ayrıntı düzeyini artırır.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>Verilen kurallara göre günlük kaydını etkinleştirir. Virgülle ayrılmış günlük kurallarının sözdizimi şöyledir: loggingCategory=true/false. Boş kurallar tüm günlük kategorilerini etkinleştirir. Şu kurallar tek bir kategoriyi etkinleştirir: obx.*=false, obx.category=true. Kullanılabilen günlük kategorileri şunlardır:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>Kurulum programının çalıştıracağı komut. Bu özelliğin satıcı tarafından devre dışı bırakılmış olabileceğini unutmayın.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>Komutun ek bağımsız değişkenleri, boşlukla ayrılmış.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>Çatı tarafından içeride ayarlanan anahtar-değer çifti.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - varsayılan veya seçili paketleri kur - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - bakım aracında kullanılabilir güncellemelerin bilgisini göster
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - tüm veya seçili paketleri güncelle - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - paketleri ve alt bileşenlerini kaldır - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - şu anda kurulu paketleri listele - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - kullanılabilir paketleri ara - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - seçili paketlerden çevrimdışı kurulum programı oluştur - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - yerel meta veri önbelleğinin içeriğini temizle
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - tüm paketleri kaldır ve program dizininin tamamını sil</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>Yerel veya uzak bir depoyu kullanıcı tanımlı depolar listesine ekler.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>Yerel veya uzak bir depoyu geçici olarak kullanılabilen depolar listesine ekler.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>Yerel veya uzak bir depoyu geçici depo olarak ayarlar; getirme sırasında yalnızca bu depo kullanılır.
Not: URI protokolle başlamalıdır, yani file:///, https://, http:// veya ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>Windows ve Linux&apos;ta sistem vekil sunucusunu kullanır. Bu seçeneğin macOS&apos;ta etkisi yoktur. (Varsayılan)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>Sistem vekil sunucusunu kullanma.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uygulamayı güncelleyici kipinde başlatır. Bu, o anda hangi tür programın çalıştığını ayırt eden iç işaretin yerine geçer.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uygulamayı paket yöneticisi kipinde başlatır. Bu, o anda hangi tür programın çalıştığını ayırt eden iç işaretin yerine geçer.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>Uygulamayı kaldırıcı kipinde başlatır. Bu, o anda hangi tür programın çalıştığını ayırt eden iç işaretin yerine geçer.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] Kurulum kök dizinini ayarlar.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] Oluşturulan çevrimdışı kurulum programı için özel dosya adı ayarlar. Bu seçenek olmadan özgün dosya adı &quot;_offline-yyyy-MM-dd&quot; ekiyle kullanılır.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>Belirtilen platform eklentisini kullanır.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>Zorunlu olarak işaretlenmiş bileşenlerin seçiminin kaldırılmasına izin verir.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>Varsayılan olarak işaretlenmiş bileşenlerin seçimini kaldırır.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>Kurulum hedefindeki boş alan denetimini devre dışı bırakır.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>Sanal bileşenleri kurulum programında ve paket yöneticisinde gösterir.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>VAXO veya 7z dosyası kurar. VAXO (Board Support Package) dosyası geçerli bir depo içeren bir .7z dosyası olmalıdır.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>Kurulum dizini içinde yerel bir depo oluşturur. Bu seçeneğin çevrimiçi kurulum programlarında etkisi yoktur.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] search komutuyla paket sorgulamak için kullanılan, virgülle ayrılmış ek anahtar-değer süzgeçleri listesi. Anahtarlar &quot;DisplayName&quot; ve &quot;Description&quot; gibi herhangi bir paket bilgisi öğesi olabilir.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>Yerel meta veri önbelleğinin yolunu ayarlar. Yol geçerli kullanıcı tarafından yazılabilir olmalıdır.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] Tüm ileti sorgularını kullanıcı girişi olmadan kabul eder.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] Tüm ileti sorgularını kullanıcı girişi olmadan reddeder.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] İleti sorgularını ileti tanımlayıcısı ve düğme değeriyle otomatik yanıtlar. Birden çok tanımlayıcı=değer çifti virgülle ayrılarak verilebilir, örneğin --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] İleti sorgularını varsayılan değerleriyle otomatik yanıtlar.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] Tüm lisansları kullanıcı girişi olmadan kabul eder.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] Kurulum betiğinin istediği QFileDialog getExistingDirectory() veya getOpenFileName() değerlerini otomatik ayarlar. Birden çok tanımlayıcı=değer çifti virgülle ayrılarak verilebilir, örneğin --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] Bileşenlerin kurulumunun, güncellenmesinin veya kaldırılmasının başlatılmasını kullanıcı girişi olmadan onaylar.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>Bağımsız değişken olarak verilen betiği çalıştırır.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>Uygulamayı, çalıştırılacak komutları bekleyen arayüzsüz bir süreç olarak başlatır. Kip DEBUG veya PRODUCTION olabilir. DEBUG kipinde seçenek değerleri atlanabilir. Not: Sunucu kendiliğinden kapanmaz, sürecin elle sonlandırılması gerekir.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>Uygulamayı istemci-sunucu iletişiminde hata ayıklamak için başlatır. Bir değer atlanırsa istemci yerine varsayılanı kullanır. Not: Bu durumda sunucu süreci istemci uygulama tarafından başlatılmaz, kendiniz başlatmanız gerekir.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>Tandrel&apos;in bağlanabileceği bir bağlantı noktası verir. Bağlantı noktası verilmezse Tandrel bağlanmaz. Not: Tandrel desteğini etkinleştirmek için önce OBX&apos;i Tandrel kurulum klasörünü gösteren TANDREL_PATH parametresiyle derlemeniz gerekir: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>Bileşenlerin açılması aşamasında eşzamanlı işlemler için kullanılan en fazla iş parçacığı sayısını belirtir. Pozitif bir sayı verin veya uygulamanın sistemdeki mantıksal işlemci çekirdeği sayısından ideal sayıyı belirlemesi için 0 (varsayılan) verin.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>HTTP kimlik doğrulaması gerekli</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>Bu siteye erişmek için bir kullanıcı adı ve parola girmeniz gerekir.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>&quot;%1&quot; yolu bir sembolik bağlantı.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>&quot;%1&quot; yolu var ama bir dizin değil.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>Önbellek boş bir yolla başlatılamaz.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>Önbellek için &quot;%1&quot; dizini oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>Önbellek başlatılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>Geçersiz kılınmış önbellek eşitlenemez.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>Geçersiz kılınmış önbellek temizlenemez.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>Bildirim dosyası kaldırılamıyor: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>Önbellek temizlenirken hata: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>Geçersiz kılınmış önbellekten öğe alınamaz.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>Geçersiz kılınmış önbellekten öğeler alınamaz.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>Geçersiz kılınmış önbelleğe öğe kaydedilemez.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>Boş öğe kaydedilemez.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>%1 sağlama toplamlı geçersiz öğe kaydedilemez</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>%1 sağlama toplamlı öğe kaydedilemiyor. Önbellekte aynı sağlama toplamına sahip bir öğe zaten var.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>Öğe &quot;%1&quot; yoluna kopyalanırken hata: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>Geçersiz kılınmış önbellekten öğe kaldırılamaz.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>%1 sağlama toplamlı öğe kaldırılamıyor: böyle bir öğe yok.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini kaldırılırken hata: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>Önbellek geçersiz kılınırken hata: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>Bildirim dosyası açılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>Bildirim dosyasının içeriği yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>İmkânsız bağımlılık çözümü algılandı. Zorunlu bileşen &quot;%1&quot; kaldırılacaktı, çünkü bağımlılığı &quot;%2&quot; şu gerekçeyle kaldırılmak üzere işaretlenmiş: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>Bağımlılıksız seçili bileşenler:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>&quot;%1&quot; için bağımlılık olarak eklenen bileşenler:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>Otomatik bağımlılık olarak eklenen bileşenler:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>Bağımlılıkları çözülmüş bileşenler:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>&quot;%2&quot; için eksik &quot;%1&quot; bağımlılığı bulunamıyor.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>Özyineleme algılandı, &quot;%1&quot; bileşeni şu gerekçeyle zaten eklendi: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>Bileşenler arasında döngüsel bağımlılık: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>%1 dosyası yok.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>%1 açılamıyor.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>%1 içinde %2, %3 konumunda ayrıştırma hatası: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>Beklenmeyen kök öğe %1, &apos;Packages&apos; olmalı.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>%1 geçersiz içerik barındırıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>Dosya adı belirtilmedi.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kilit dosyası oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>PID &quot;%1&quot; kilit dosyasına yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyasının kilidi alınamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyasının kilidi bırakılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Dosya &quot;%1&quot; konumundan &quot;%2&quot; konumuna kopyalanamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Dosya &quot;%1&quot; konumundan &quot;%2&quot; konumuna taşınamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna kopyalanamıyor.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna kopyalanamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Kurulum programı yapılandırması %1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>İşaret bulunamadı, %1 sonrasında durduruldu.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1 bayttan sonra okuma başarısız: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1 bayttan sonra yazma başarısız: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>Kopyalama başarısız: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>Geçici dosya açılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>%1 şablonu için geçici dosya açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bayt</translation>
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
        <translation>&quot;%1&quot; dosyasından kayıtlı işlemler okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>Güncelleyici kipinde bileşenlerin alt öğeleri olamaz.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>İstenen arayüz dosyası &quot;%1&quot; açılamıyor: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>Şu konumdaki önbellek temizlendikten sonra uygulamayı yeniden başlatmak sorunu çözebilir:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>İstenen arayüz dosyası &quot;%1&quot; yüklenemiyor: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>İstenen lisans dosyası &quot;%1&quot; açılamıyor: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>Lisans dosyasının adı yalın bir dosya adı değil</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>Güncelleme bilgisi: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>Seçili bileşen yüklenirken bir hata oluştu. Bu bileşen kurulamaz.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>Hata: %1 işlemi yok.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>Bileşen kurulmak üzere işaretli.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>Bileşen kaldırılmak üzere işaretli.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>Bileşen kurulu.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>Bileşen kurulu değil.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>Bileşen Adı</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>Yüklü Sürüm</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Yeni Sürüm</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>Yayın Tarihi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>Bileşenleri Seçin</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>Güncellenecek diğer bileşenleri seçebilmeniz için önce zorunlu bileşenlerin güncellenmesi gerekir.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>Kurulacak bileşenleri seçin. Kurulu bileşenleri kaldırmak için seçimlerini kaldırın. Zaten kurulu olan bileşenler güncellenmeyecektir.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>Lütfen kaldırmak istediğiniz bileşenleri seçin.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>Lütfen kurmak istediğiniz bileşenleri seçin.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>Lütfen güncellemek istediğiniz bileşenleri seçin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>&amp;VAXO dosyalarına göz at</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>Çevrimiçi depolarda doğrudan bulunmayan ek içeriği kurmak için bir Vaxo paket dosyası seçin.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>Ağaç görünümünde varsayılan bileşenleri seç.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>Ağaç görünümündeki tüm bileşenleri özgün seçim durumlarına sıfırla.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>Ağaç görünümündeki tüm bileşenleri seç.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tüm seçimi kaldır</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>Ağaç görünümündeki tüm bileşenlerin seçimini kaldır.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>Bu bileşen sabit diskinizde yaklaşık %1 yer kaplayacak.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>Etkin depo kategorilerini filtrele</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>VAXO veya 7z Dosyaları (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;kaydedilecek kurulum anahtarı adı&gt; &lt;çalıştırılabilir dosya&gt; [bağımsız değişken1] [bağımsız değişken2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 işleminde gereken kurulum nesnesi boş.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>&quot;%1&quot; çıktısı boş bir kurulum anahtarına kaydedilemez.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>Komut çalıştırılamadı: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>çıktı yok</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>%1 ms içinde sonuç yok</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;kaynak&gt; &lt;hedef&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>%1 içinde geçersiz bağımsız değişken: Üçüncü bağımsız değişken verilmişse forceOverwrite olmalıdır.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>%1 içinde geçersiz bağımsız değişken: &quot;%2&quot; dizini geçersiz.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna kopyalanamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Yedek dosya &quot;%1&quot; konumuna geri yüklenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası yedeklenemiyor: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyasının üzerine yazılamadı.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>Masaüstü girdisi &quot;%1&quot; konumuna yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; konumundan &quot;%2&quot; konumuna bağlantı oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; konumundan &quot;%2&quot; konumuna bağlantı kaldırılamıyor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>&quot;%1&quot; konumundaki kurulum programı çevrimdışı olmalıdır.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>Hedef dizin oluşturulamıyor: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>Bilinmeyen istisna yakalandı: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; yolu oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dizini kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Desteklenmeyen arşiv &quot;%1&quot;: &quot;%2&quot; uzantısı için kayıtlı işleyici yok.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; arşivi oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna taşınamıyor: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyası kaldırılıyor.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyasının izinleri ayarlanamıyor.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;hedef&gt; &lt;bağlantı konumu&gt; [hedef bağımsız değişkenleri] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası yedeklenemiyor: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; üzerine yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>Özet imzası indirilemedi.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>%1 için bileşen bulunamıyor.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>%1 şeması desteklenmiyor (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>%2 bileşeni için &quot;%1&quot; arşivi indiriliyor.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>İndirme hatası</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>%1 arşivi indirilemiyor: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>Yeniden deneme sayısı (%1) aşıldı</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>Arşivler getirilemiyor: %1
%2 yüklenirken hata</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>Arşiv: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>Toplam: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 indirildi.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/sn)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - kalan süre bilinmiyor.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 kaldı.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n gün, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n saat, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>İndirme sırasında özet doğrulaması başarısız oldu: %1 arşivi sağlama toplamıyla eşleşmiyor (beklenen %2, alınan %3). Sunucudaki dosya bozuk veya bu depoya ait değil.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>Geçersiz kaynak URL &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açık değil: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>Hedef dosya &quot;%1&quot; zaten var ama bir dosya değil.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>&quot;%1&quot; dosyasına yazma başarısız: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; için yönlendirme döngüsü algılandı.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>&quot;%1&quot; konumundan &quot;%2&quot; konumuna yönlendirme reddedildi.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; indirilirken çok fazla yönlendirme.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; indirilirken bilinmeyen ağ hatası.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; indirilirken ağ hatası: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>Ağ aktarımları iptal edildi.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>Ağ aktarımları duraklatma ve sürdürmeyi desteklemiyor.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>sunucu &quot;%3&quot; için %1 %2 yanıtını verdi</translation>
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
        <translation>Başlatılamıyor: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>Program belirtilmedi.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>Ayrık olarak başlatılamıyor: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>Program çöktü: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>Çalıştırma başarısız (beklenmeyen çıkış kodu: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Desteklenmeyen arşiv &quot;%1&quot;: &quot;%2&quot; uzantısı için kayıtlı işleyici yok.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; arşivi okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; arşivinin içeriği okunurken hata: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; çıkarılamıyor: &quot;%2&quot; dışına yazılacaktı.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>&quot;%1&quot; çıkarılıyor</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; içinden çıkarılan dosyaların listesi &quot;%2&quot; konumuna yazılamıyor: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>&quot;%1&quot; içinden çıkarılan dosyalar kaldırılıyor</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>Paket yöneticisi çekirdeği alınamıyor.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>Devam etmeden önce bu süreç durdurulmalıdır: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>Devam etmeden önce bu süreçler durdurulmalıdır: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>%1 alındı.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/sn)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - kalan süre bilinmiyor.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 kaldı.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n gün, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n saat, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>%1 Kurulumu tamamlanıyor</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>%2 Sihirbazından çıkmak için %1 düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>%1 Kurulumu başarısız oldu.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>%1 programını şimdi çalıştır.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>%1 programı başlatılamadı.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>Ayarlar yazılabilir değil.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>Ayarlar yazılamadı.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;kaynak yol&gt; [satıcı öneki]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>Geçersiz bağımsız değişken: kaynak dizin boş olmamalıdır.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyasının yedeklenmesi hazırlanamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası yedeklenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>%1 Kurulumuna hoş geldiniz.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>Bileşen &amp;ekle veya kaldır</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>Bileşenleri &amp;güncelle</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>Tüm bileşenleri &amp;kaldır</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>Uzak kurulum kaynaklarından bilgi alınıyor...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Çı&amp;k</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Kullanılabilir güncelleme yok.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> Yalnızca yerel paket yönetimi kullanılabilir.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>Önemli bir güncelleme var. Lütfen önce &apos;%1&apos; seçin</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>Bu işlemin başarılı olması için en az bir geçerli ve etkin depo gerekir.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>Girdi başlığı okunamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; arşivi kapatılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; için girdi başlığı yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>&quot;%1&quot; verileri arşive yazılamıyor: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>üyenin yolundaki bir dizin sembolik bağlantı ve hedefin dışına çıkabilir</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>arşiv kitaplığı bir neden belirtmedi (durum %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>&quot;%1&quot; dosyası arşive eklenirken değişti.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>&quot;%1&quot; arşivinin oluşturulması iptal edildi.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>arşiv erken bitiyor.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>arşiv erken bitiyor (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; arşivi okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmesini okuyun. Kuruluma devam etmeden önce bu sözleşmedeki koşulları kabul etmelisiniz.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>Lisansı kabul ediyorum.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>Lütfen aşağıdaki lisans sözleşmelerini okuyun. Kuruluma devam etmeden önce bu sözleşmelerdeki koşulları kabul etmelisiniz.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>Lisansları kabul ediyorum.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>Kopyalanacak lisans dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>%1 işleminde gereken kurulum nesnesi boş.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; lisans dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>&quot;%1&quot; lisans dosyası yazılamıyor: başka bir lisans metni içeriyor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>%1 içinde geçersiz bağımsız değişken: Boş arama bağımsız değişkeni desteklenmiyor.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>Meta veri indirmesi iptal edildi.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>Depo eylemleri meta veri indirmesini %1 kereden fazla yeniden başlattı. Vazgeçiliyor.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Paket yöneticisi çekirdek motoru eksik.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>En son güncelleme bilgisi getiriliyor...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>İndirme sırasında bilinmeyen istisna.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>Depolar getirilemedi.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>%1 deposundan Updates.xml getirilemiyor.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>%1 deposunun Updates.xml dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>%1 deposundan Updates.xml dosyasının geçerli bir sürümü getirilemiyor: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>Uzak depodan meta bilgiler alınıyor... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>Uzak depodan meta bilgiler alınıyor... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; için sağlama toplamı uyuşmazlığı algılandı.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>Meta bilgiler çıkarılıyor...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>Çıkarma sırasında bilinmeyen istisna.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>Yerel önbellek %n yeni öğeyle güncelleniyor...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>Önbellek güncellenirken bilinmeyen istisna.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>Sıkıştırılmış depolar açılamıyor: geçici dizin oluşturulamadı.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>Sıkıştırılmış depolar açılıyor. Bu biraz zaman alabilir...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>Sıkıştırılmış depolar getirilemiyor: geçici dizin oluşturulamadı.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>Vekil sunucu kimlik bilgileri eksik.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulaması başarısız oldu.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>%1:%2 vekil sunucusu kimlik doğrulaması istiyor.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>%1, &quot;%2&quot; için geçerli kimlik bilgileri istiyor.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; arşivi çıkarılırken hata: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>&quot;%1&quot; girdisi kendi dizininin dışında.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>Çıkarılan &quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>Desteklenmeyen arşiv &quot;%1&quot;: &quot;%2&quot; uzantısı için kayıtlı işleyici yok.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>Önbellek dizinini temizleyip uygulamayı yeniden başlatmak bunu çözebilir.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>%1 deposundan Updates.xml getirilemiyor: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>&quot;%1&quot; girdisinin adında bir denetim karakteri var.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>Bu program yükleyici yazamaz.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>Komut satırından çalışırken erişim hakları yükseltilemez. Lütfen uygulamayı yönetici olarak yeniden başlatın.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>Erişim hakları yükseltilirken hata.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>Kurulum yolu boş olamaz, lütfen geçerli bir dizin belirtin.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>Kurulum yolu göreli olamaz, lütfen mutlak bir yol belirtin.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>Yol veya kurulum dizini ASCII dışı karakterler içeriyor. Bu şu anda desteklenmiyor! Lütfen başka bir yol veya kurulum dizini seçin.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>Kurulum dizini tamamen silindiği için %1 konumuna kurulum yapılması yasaktır.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Kurulum yolu &quot;%1&quot; içermemelidir, lütfen geçerli bir dizin belirtin.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>Seçtiğiniz dizin zaten var ve bir kurulum içeriyor. Kurulum için başka bir hedef seçin.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>Kurulum için var olan, boş olmayan bir dizin seçtiniz.
Bu uygulama kaldırıldığında dizinin tamamen silineceğini unutmayın.
Kurulum başarısız olabileceğinden bu dizine kurulum yapılması önerilmez.
Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>Var olan bir dosya veya sembolik bağlantı seçtiniz, lütfen kurulum için başka bir hedef seçin.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>Bakım Aracı yazılırken hata</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>Uygulama Paket Yöneticisi kipinde çalışmıyor.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>Kurulu paket bulunamadı.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>Uygulama Kaldırıcı kipinde çalışıyor.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>Önemli bir güncelleme var, lütfen önce güncelleyiciyi çalıştırın.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>Paketler %1 konumundan okunamadı.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>Meta bilgiler alınamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>Hiçbir güncelleme kaynağı bilgisi bulunamıyor.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>%1 uzak ağacı alınamıyor.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>&quot;%1&quot; ve &quot;%2&quot; bileşenleri arasında bağımlılık döngüsü algılandı.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Kullanıcı girişi gerekiyor ama çıkış aygıtı bir uçbirimle ilişkili değil.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>Kurulum Programı İptal Ediliyor</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>Kimlik Doğrulama Hatası</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>Yönetici hakları alınamadığı için bazı bileşenler tamamen kaldırılamadı: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>Bilinmeyen bir hata nedeniyle bazı bileşenler tamamen kaldırılamadı.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>Çözülmemiş bağımlılıklar</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>Bileşen betikleri yükleniyor...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>Biçim hatası</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>Erişim hatası</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>Kurulum programı yapılandırması %1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>Adı verilen bileşenlerin hiçbiri kaldırılamaz.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>Geçici dosyalar ve kurulum için yeterli disk alanı yok. %1 kullanılabilir, gereken en az alan ise %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>Seçili tüm bileşenler için yeterli disk alanı yok! %1 kullanılabilir, gereken en az alan ise %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>Geçici dosyalar için yeterli disk alanı yok! %1 kullanılabilir, gereken en az alan ise %2. Kurulum programı ayarlarından yerel önbellek yolunu değiştirerek geçici dosyalar için başka bir konum seçebilirsiniz.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>Kurulum için seçtiğiniz birimde yeterli alan var gibi görünüyor, ancak sonrasında birimin yüzde 1&apos;inden az alanı boş kalacak.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>Kurulum için seçtiğiniz birimde yeterli alan var gibi görünüyor, ancak sonrasında 100 MB&apos;tan az alan kalacak.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>Kurulum %1 disk alanı kullanacak.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>çünkü hiçbir depo okunamadı: hiçbiri yapılandırılmamış ya da hiçbiri getirilmedi (yukarıdaki uyarılara bakın)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>çünkü depolar &quot;%2&quot; değil, &quot;%1&quot; sunuyor</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>çünkü depolar hiçbir bileşen listelemiyor</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>Tüm bağımlılıklar çözülemiyor.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>Kaldırılacak bileşenler belirlenemiyor.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>Kaldırılmak üzere olan bileşenler:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; dizinine yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>Kurulum yolunun bir bölümü bir dosya: &quot;%1&quot;, lütfen geçerli bir dizin belirtin.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor: &quot;%2&quot; bir dosya.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>%2 bileşeninin arşiv adı &quot;%1&quot; geçersiz.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>%2 bileşeninin &quot;%1&quot; arşivi açılamıyor.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>Geçici dizin oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>&quot;%1&quot; çevrimdışı kurulum programı oluşturulamıyor: ad bir dosya adı değil.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>Çevrimdışı temel ikili dosya yazılıyor.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>%1 dosyasında konumlanılamadı: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>Çevrimdışı ikili dosya &quot;%1&quot; konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>Yedek ikili dosya &quot;%2&quot; konumundan geçici &quot;%1&quot; konumuna kopyalanamıyor.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; geçici dizini kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>%1 kurulamıyor. Bileşen bulunamadı.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>%1 kurulamıyor. Bileşen sanal.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>%1 kurulamıyor. Bileşen, %2 sanal bileşeninin alt öğesi.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>%1 bileşeni zaten kurulu</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>%1 bileşeni kurulamıyor. Bileşen yalnızca %2 için otomatik bağımlılık olarak kurulu.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>%1 bileşeni kurulamıyor. Bileşen işaretlenebilir değil, alt bileşenlerinden birini seçmeniz gerekir.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>%1 bileşeni kurulamıyor. Bu bileşen yüklenirken bir sorun oluştuğu için kararsız olarak işaretlendi ve seçilemez.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>&apos;TargetDir&apos; değişkeni ayarlanmamış.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>Kurulum hazırlanıyor...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>Ağ konumundan kurulum yapmak mümkün değil</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>Bakım Aracı oluşturuluyor</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>Kurulum tamamlandı!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>Kurulum durduruldu!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>Yerel depo oluşturuluyor</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>Süreçleri Durdur</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>Devam etmek için bu süreçler durdurulmalıdır:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>Kurulum kullanıcı tarafından iptal edildi</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>Yeniden deneme sayısı aşıldı</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; veri dosyası kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; izinleri ayarlanamıyor.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;, &quot;%2&quot; olarak yeniden adlandırılamıyor: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>Bakım aracı yazılıyor.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>Kurulum programı için hedef dizin oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>Kurulum programı yapılandırması hazırlanıyor...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>Kurulum programı oluşturuluyor...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>Çevrimdışı kurulum programı oluşturulamadı. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>Çevrimdışı oluşturma hazırlanıyor...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>Çevrimdışı oluşturma başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>Çevrimdışı oluşturma durduruldu!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>Kurulum Programı Hatası</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>Kaldırma işlemi sırasında hata:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>%2 işlemden %1 tanesi geri alındı.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>Geri alma tamamlandı.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>Kaldırma başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>Kaldırma durduruldu.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>%2 bileşenden %1 tanesi kuruldu.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>Tüm bileşenler kuruldu.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>Bileşenlerin açılması hazırlanıyor...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>%2 işlemden %1 tanesi tamamlandı.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>Bileşenler açılıyor...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>Kurulum işlemi sırasında hata (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>%1 bileşeni kuruluyor</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>Bu işlemi bir ağ konumundan çalıştırmak mümkün değil</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>Seçimi kaldırılan bileşenler kaldırılıyor...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>Güncelleme tamamlandı!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>Güncelleme durduruldu!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>Paketler indiriliyor...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>Kurulum kullanıcı tarafından iptal edildi.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>Tüm indirmeler tamamlandı.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; işlemi &quot;%2&quot; içine kaydedilemiyor: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>Kaldırılan dosyalar güncellemenin sonuna kadar saklanamıyor: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>%1 Kurulumu</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>%1 Bakımı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>Ağ konumundan kurulum yapmak mümkün değil.
Lütfen kurulum programını yerel bir sürücüye kopyalayın</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>Vekil sunucu ayarlarını belirtin ve ek bileşenler için depoları yapılandırın.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>Kaldırma işlemini iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>Kurulum işlemini iptal etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>Kaldırıcı uygulamasından çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>Bakım uygulamasından çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>Kurulum uygulamasından çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>%1 Sorusu</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>Ayrıntıları &amp;Göster</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>Ayrıntıları &amp;Gizle</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>&apos;%1&apos; görüntüsü yüklenemedi: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>%1 kaldırılıyor</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Güncelle</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>%1 bileşenleri güncelleniyor</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Kur</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 kuruluyor</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Kuruluyor</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>Kaldırılıyor</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>Vekil sunucu kimlik bilgileri</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>%1 vekil sunucusu bir kullanıcı adı ve parola istiyor.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>Kullanıcı girişi gerekiyor ama çıkış aygıtı bir uçbirimle ilişkili değil.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>Programı çalıştıran ayrıcalıklı yardımcı sonlandı.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>Kuruluma Hazır</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>Güncellemeye Hazır</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>Kaldırmaya Hazır</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>&amp;Kaldır</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>%1 programını bilgisayarınızdan kaldırmaya başlamak için gereken tüm bilgiler hazır.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;%2 program dizini tamamen silinecek&lt;/font&gt;, dizindeki tüm içerik de dahil!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>G&amp;üncelle</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>Paketleri Güncellemeye Hazır</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>Kurulumunuzu güncellemeye başlamak için gereken tüm bilgiler hazır.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Kur</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>%1 programını bilgisayarınıza kurmaya başlamak için gereken tüm bilgiler hazır.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>Dosya türlerini kaydetme yalnızca Windows&apos;ta desteklenir.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>%1 açıkken ayrıcalıklı yardımcıyla bağlantı kesildi.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>Bağlı değil.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>Yanıt bozuk.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>Komut gönderildikten sonra tüm veriler okunamıyor: %1. Beklenen bayt: %2, alınan bayt: %3. Hata: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>&quot;%1&quot; işlevini boş arama bağımsız değişkeniyle çağırmak desteklenmiyor.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>&quot;%1&quot; işlevini &quot;%2&quot; kip bağımsız değişkeniyle çağırmak desteklenmiyor. Lütfen string veya regex kullanın.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>%1 kaynağı okumak için açılamıyor.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>%1 bayttan sonra okuma başarısız: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>%1 bayttan sonra yazma başarısız: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>%1 Kurulumu tamamlanıyor</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>Geçersiz betik bağlamı adı &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>%1 konumundaki betik dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>satır numarası: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; bileşen betiği yüklenirken istisna: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>%1 betik işlevinde hata: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>%1 betik işlevinde hata (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>%1 betik işlevinde hata (&quot;%2&quot;, satır %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>%1 işleminde gereken kurulum nesnesi boş.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>Kendini Yeniden Başlatma: Yalnızca güncelleyici veya paket yöneticisi kipinde geçerlidir.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>Kendini Yeniden Başlatma: Geçersiz bağımsız değişkenler</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>Sunucu kimlik doğrulaması istiyor</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>Bu siteye erişmek için bir kullanıcı adı ve parola girmeniz gerekiyor.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>%2, &quot;%3&quot; bağımsız değişkenleriyle çağrılırken &quot;%1&quot; bağımsız değişkenleri eksik.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>&quot;%1&quot; işlevini &quot;%2&quot; yöntem bağımsız değişkeniyle çağırmak desteklenmiyor. Lütfen set, remove, add_array_value veya remove_array_value kullanın.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; ayar dosyası yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>Bağımsız değişkenlerin hiçbiri boş olamaz: kaynak &quot;%1&quot;, hedef &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>Hedef yol var olduğu ve kaldırılamadığı için dosya &quot;%1&quot; konumundan &quot;%2&quot; konumuna taşınamıyor.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna taşınamıyor: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna taşınıyor.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>Başlat Menüsü kısayolları</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>Programın kısayollarının oluşturulacağı Başlat Menüsünü seçin. Yeni bir dizin oluşturmak için bir ad da girebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>Kurulum Klasörü</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>Lütfen %1 programının kurulacağı dizini belirtin.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Göz &amp;at...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>Kurulum dizinini seçmek için dosya sistemine göz atın.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>Kurulum Klasörünü Seçin</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>Paket yöneticisi çekirdek motoru eksik.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>Depo URL&apos;si boş.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; deposu sınanırken zaman aşımı oluştu.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>Updates.xml okumak için açılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>Updates.xml ayrıştırılamıyor: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; deposu sınanırken bilinmeyen hata.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>&quot;%1&quot; veri dosyası yönetici haklarıyla kullanılmıyor: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; bozuk veya eksik: sonundaki yükleyici verileri eksik (%2) Yükleyiciyi yeniden indirin veya oluşturun.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; bozuk: içindeki bakım aracı verileri okunamıyor: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; bozuk: sonundaki yükleyici verileri okunamıyor (%2) Yükleyiciyi yeniden indirin veya oluşturun.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>Kurulum programı başlatılamıyor</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>Hedef dosya var</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>Başka bir %1 örneği zaten çalışıyor. Bitmesini bekleyin, kapatın veya sisteminizi yeniden başlatın.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>%1 içindeki isDefault çözümlenemiyor</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Hata ayıklama istemcisinin yerleşik anahtarı yok: sunucusunun soketini ve anahtarını --start-client &lt;socket&gt;,&lt;key&gt; biçiminde verin.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>&apos;cache-path&apos; seçeneği için boş değer.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>Kurulum programı güncelleyici olarak başlatılamaz.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>Kurulum programı paket yöneticisi olarak başlatılamaz.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>Kurulum programı kaldırıcı olarak başlatılamaz.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>&apos;addRepository&apos; seçeneği için depo listesi boş.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>&apos;addTempRepository&apos; seçeneği için depo listesi boş.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>&apos;setTempRepository&apos; seçeneği için depo listesi boş.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>&apos;installCompressedRepository&apos; seçeneği için depo listesi boş.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>%1 dosyası yok.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>&apos;max-concurrent-operations&apos; için geçersiz değer.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>%1 seçeneği için bağımsız değişkenler eksik</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>%1 için hatalı bağımsız değişkenler</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>Geçersiz düğme değeri %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>Yönetici hakları alınırken hata</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>Bakım aracının yönetici haklarıyla son çalıştırması kesildi ve başlattığı işlemleri yalnızca bu haklarla yapılan bir çalıştırma geri alabilir. Kurulumu onarmak için &quot;%1&quot; uygulamasını yönetici haklarıyla başlatın.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>Bakım aracının son çalıştırması kesildi ve başlattığı işlemler geri alınamıyor: &quot;%1&quot; dosya sistemi salt okunur. Kurulumu onarmak için dosya sistemi yazılabilir olduğunda bakım aracını yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>Yetki alınamıyor.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>Kuruluma devam etmek için gereken yetki alınamıyor.

Lütfen kurulum programını uygun haklara sahip bir kullanıcı olarak başlatın
veya sorulursa erişim haklarının yükseltilmesini kabul edin.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>Kuruluma devam etmek için gereken yetki alınamıyor.
 Kurulumu durdurun ya da yedek çözümü kullanarak

%1

komutunu uygun haklara sahip bir kullanıcı olarak çalıştırıp Tamam&apos;a tıklayın.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>%1 kaynağı açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>%1 ayar dosyası okumak için açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Vekil sunucu yok</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>Sistem vekil sunucu ayarları</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>Elle vekil sunucu yapılandırması</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>HTTP vekil sunucusu:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>FTP vekil sunucusu:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>Depolar</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>Gerekirse kimlik doğrulaması için kullanıcı adı ve parola ekleyin.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>Yalnızca geçici depoları kullan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Sına</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tüm seçimi kaldır</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>Parolaları göster</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>Yerel önbellek</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>Yükleme sürelerini kısaltmak için uzak depoların üst bilgileri diske önbelleğe alınır. Önbellek için başka bir dizin seçebilir veya geçerli önbelleğin içeriğini temizleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>Önbellek yolu:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>Önbellek temizleniyor...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>Önbelleği temizle</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>Önbellek dizininin içeriğini siler</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>Getirme sırasında depoyu kullanmak için işaretleyin.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>Sunucuda kimlik doğrulaması için kullanıcı adını ekleyin.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>Sunucuda kimlik doğrulaması için parolayı ekleyin.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>Geçerli bir depo içeren sunucunun URL&apos;si.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>Depo</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>Varsayılan depolar</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>Geçici depolar</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>Kullanıcı tanımlı depolar</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>Parolaları gizle</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>Depo başarıyla sınandı.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>Bu depo sınanırken bir hata oluştu.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>Depoyu devre dışı bırakmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>Depoyu etkinleştirmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>Önbellek başarıyla temizlendi!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; geri konamıyor: %2. &quot;%3&quot; içinde saklanıyor.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>Geri alma çöp kutusu &quot;%1&quot; oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;, geri alma çöp kutusu &quot;%2&quot; içinde saklanamıyor: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>Seçimi Kaldırılan Bileşenler:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>&quot;%1&quot; ile değiştirilen bileşenler:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>Var olan bağımlılığı olmayan sanal bileşenler kaldırılıyor:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>Bileşen bağımlılığı &quot;%1&quot; kaldırıldı:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>Bileşen otomatik bağımlılığı &quot;%1&quot; kaldırıldı:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; olarak yeniden adlandırılamadı: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>tam olarak %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>en az %1</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>en fazla %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>%1 içinde geçersiz bağımsız değişkenler: %n bağımsız değişken verildi, %2 bağımsız değişken bekleniyordu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>%1 içinde geçersiz bağımsız değişkenler: %n bağımsız değişken verildi, şu biçimde %2 bağımsız değişken bekleniyordu: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>%1 düzeyden daha derin iç içe geçmiş öğeler</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>Var olmayan bir dosya kopyalanamaz: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası silinemiyor: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>Yedek dosya &quot;%1&quot; konumuna geri yüklenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyasının yedeği oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; için yedek dosya geri yüklenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>Şifreleme özetleri eşleşmiyor.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>İndirme tamamlandı.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>%1 indirildi.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/sn)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - kalan süre bilinmiyor.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - %1%2%3%4 kaldı.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n gün, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n saat, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n saniye</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>%1 indirilemiyor. &quot;%2&quot; için dizin oluşturulamıyor</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>%1 indirilemiyor. &quot;%2&quot; dosyası oluşturulamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>%1 indirilemiyor. &quot;%2&quot; dosyasına yazma başarısız: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>%1 indirilemiyor. Sunucu sürdürülen isteğe yanlış bir aralıkla yanıt verdi.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>%1 indirilemiyor. &quot;%2&quot; konumuna yönlendirme reddedildi.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>%1 indirilemiyor. Çok fazla yönlendirme.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>Sunucu yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>%1 indirilemiyor. Aktarım sürdürülemedi: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>Kimlik doğrulama isteği iptal edildi.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 üzerinde %1</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>Güvenli Bağlantı Başarısız</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>%1 ile bağlantı sırasında bir hata oluştu.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>Bu, sunucunun yapılandırmasıyla ilgili bir sorun olabilir ya da birisi sunucunun kimliğine bürünmeye çalışıyor olabilir.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>Bu sunucuya daha önce başarıyla bağlandıysanız veya ona güveniyorsanız hata geçici olabilir ve yeniden deneyebilirsiniz.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>Sertifikanın SHA-256 parmak izi: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>Sertifikayı Kabul Et ve Yeniden Dene</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>sunucu %1 %2 yanıtını verdi</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>&quot;%1&quot; dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>&quot;%1&quot; dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dosyası okunamıyor: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>&quot;%1&quot; dosyasına yazma başarısız: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini kaldırılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; dosyası kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; dosyası &quot;%2&quot; konumuna kopyalanamıyor: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; için yedek dosya geri yüklenemiyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kaynak dosyası okunamıyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>Dizin yok.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; dizini yeniden oluşturulamıyor: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>%1 başlatıldı</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>%1 durdurulamaz</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>%1 görevi durdurulamıyor</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>%1 duraklatılamaz</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>%1 görevi duraklatılamıyor</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>%1 görevi sürdürülemiyor</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 tamamlandı</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>Bu uygulamanın paket bilgilerine erişilemiyor.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>Bu uygulama için paket kaynağı ayarlanmamış.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>%n güncelleme bulundu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>Updates.xml güncelleme kaynaklarından indiriliyor.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>%1 paket kaynağı &quot;%2&quot; konumundan indirilemiyor.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>Updates.xml dosyaları güncelleme kaynaklarından indirildi.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>Uygulanabilir güncellemeler hesaplanıyor.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>Uygulama güncellemeleri hesaplandı.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>Updates.xml geçersiz içerik barındırıyor: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>&quot;%1&quot; okunamıyor</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>Beklenmeyen kök öğe %1, &quot;Updates&quot; olmalı.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>ApplicationName öğesi eksik.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>ApplicationVersion öğesi eksik.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>Name içermeyen PackageUpdate öğesi</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>Version içermeyen PackageUpdate öğesi</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>ReleaseDate içermeyen PackageUpdate öğesi</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>Şu seçenekler birlikte kullanılamaz: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>%1 komut verildi, aynı anda yalnızca biri kullanılabilir.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>Komut bulundu ancak ilk konumsal bağımsız değişken olarak verilmedi. Verilen: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>Bilinmeyen seçenek: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>Bilinmeyen istisna yakalandı.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>Hata ayıklama sunucusunun yerleşik anahtarı yok: --start-server DEBUG,&lt;socket&gt;,&lt;key&gt; biçiminde bir anahtar verin.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>Sunucunun anahtarı standart girişte yok.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>--%1 seçeneği için hatalı bağımsız değişkenler</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>Grafik yükleyicinin bir ekrana ihtiyacı var ve hiç ekran yok (DISPLAY ayarlanmamış). Onu bir masaüstü oturumunda başlatın veya install, update, remove ya da list gibi bir komutla arayüzsüz çalıştırın: --help hepsini listeler.</translation>
    </message>
</context>
</TS>
