<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AboutApplicationDialog</name>
    <message>
        <source>About %1 installer</source>
        <translation>حول مثبت %1</translation>
    </message>
    <message>
        <source>About %1 Maintenance Tool</source>
        <translation>حول أداة صيانة %1</translation>
    </message>
</context>
<context>
    <name>AuthenticationRequiredException</name>
    <message>
        <source>%1 at %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>Proxy requires authentication.</source>
        <translation>يتطلب الوكيل مصادقة.</translation>
    </message>
</context>
<context>
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation>تعذّر الانتقال إلى %1 لقراءة بيانات العمليات.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation>تعذّر الانتقال إلى %1 لقراءة كتلة مجموعات الموارد.</translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation>حجم غير متوقع لبيانات العمليات عند %1: قُرئ %2 من %3 بايت.</translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation>فهرس مجموعات الموارد تالف عند %1: الاسم %2 محجوز.</translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation>تعذّر فتح المورد الوصفي %1.</translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation>تعذّر الانتقال إلى %1 لقراءة عدد البيانات الوصفية المضمّنة.</translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation>عدم تطابق غير متوقع في الموارد الوصفية. المقروء %1، المتوقع: %2.</translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation>تعذّر الانتقال إلى %1 لقراءة مقطع مجموعات الموارد.</translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation>حجم حمولة غير متوقع %1 لحمولة تنتهي عند %2.</translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation>لا يمكن التحقق من التحديثات باستخدام المثبّت.</translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation>لا يمكن سرد الحزم المثبّتة باستخدام المثبّت.</translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation>لا يمكن تحديث الحزم باستخدام المثبّت.</translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation>لا يمكن إجراء التثبيت الافتراضي باستخدام أداة الصيانة.</translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation>لا يمكن إلغاء تثبيت الحزم باستخدام المثبّت.</translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation>لا يمكن إنشاء مثبّت غير متصل إلا بمثبّت متصل.</translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation>وسيطة المكوّنات مفقودة.</translation>
    </message>
    <message>
        <source>Invalid regular expression &quot;%1&quot;: %2</source>
        <translation>تعبير نمطي غير صالح &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Nothing was installed: the target directory &quot;%1&quot; is not empty, and using it was not confirmed.</source>
        <translation>لم يُثبَّت أي شيء: الدليل الهدف &quot;%1&quot; ليس فارغًا، ولم يُؤكَّد استخدامه.</translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation>
يدعم Ombrix الوضع الرسومي والوضع بلا واجهة. يمكن استدعاء عمليات التثبيت بالأوامر والخيارات التالية. لاحظ أن الخيارات المعلّمة بـ &quot;CLI&quot; متاحة في الوضع بلا واجهة فقط.
</translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation>
الأوامر:
</translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation>ملاحظة: يمكن استخدام الخيار --%1 لتحديد
</translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation>عوامل تصفية إضافية لعملية البحث
</translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation>الوضع المفصّل. يطبع مزيدًا من المعلومات. تكرار -%1 أو --%2 أكثر من مرة يزيد مستوى التفصيل.</translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation>يفعّل التسجيل وفق القواعد المعطاة. لقواعد التسجيل المفصولة بفواصل الصيغة التالية: loggingCategory=true/false. تمرير قواعد فارغة يفعّل كل فئات التسجيل. القواعد التالية تفعّل فئة واحدة: obx.*=false, obx.category=true. فئات التسجيل المتاحة هي:
</translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation>الأمر الذي سيشغّله المثبّت. لاحظ أن المورّد قد يكون عطّل هذه الميزة.</translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation>وسائط إضافية للأمر، مفصولة بمسافات.</translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation>زوج مفتاح-قيمة يضبطه إطار العمل داخليًا.</translation>
    </message>
    <message>
        <source>%1, %2 - install default or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - تثبيت الحزم الافتراضية أو المحددة - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - show available updates information on maintenance tool
</source>
        <translation>%1, %2 - عرض معلومات التحديثات المتاحة في أداة الصيانة
</translation>
    </message>
    <message>
        <source>%1, %2 - update all or selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - تحديث كل الحزم أو المحددة منها - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall packages and their child components - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - إلغاء تثبيت الحزم ومكوّناتها الفرعية - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - list currently installed packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - سرد الحزم المثبّتة حاليًا - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - search available packages - &lt;regexp&gt;
</source>
        <translation>%1, %2 - البحث في الحزم المتاحة - &lt;regexp&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - create offline installer from selected packages - &lt;pkg ...&gt;
</source>
        <translation>%1, %2 - إنشاء مثبّت غير متصل من الحزم المحددة - &lt;pkg ...&gt;
</translation>
    </message>
    <message>
        <source>%1, %2 - clear contents of the local metadata cache
</source>
        <translation>%1, %2 - مسح محتويات ذاكرة البيانات الوصفية المحلية
</translation>
    </message>
    <message>
        <source>%1, %2 - uninstall all packages and remove entire program directory</source>
        <translation>%1, %2 - إلغاء تثبيت كل الحزم وإزالة مجلد البرنامج بالكامل</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of user defined repositories.</source>
        <translation>يضيف مستودعًا محليًا أو بعيدًا إلى قائمة المستودعات التي يحددها المستخدم.</translation>
    </message>
    <message>
        <source>Add a local or remote repository to the list of temporary available repositories.</source>
        <translation>يضيف مستودعًا محليًا أو بعيدًا إلى قائمة المستودعات المتاحة مؤقتًا.</translation>
    </message>
    <message>
        <source>Set a local or remote repository as temporary repository, it is the only one used during fetch.
Note: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or ftp://.</source>
        <translation>يعيّن مستودعًا محليًا أو بعيدًا مستودعًا مؤقتًا، وهو الوحيد المستخدم أثناء الجلب.
ملاحظة: يجب أن يبدأ URI بالبروتوكول، أي file:/// أو https:// أو http:// أو ftp://.</translation>
    </message>
    <message>
        <source>Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)</source>
        <translation>يستخدم وكيل النظام على Windows وLinux. ليس لهذا الخيار أثر على macOS. (افتراضي)</translation>
    </message>
    <message>
        <source>Do not use system proxy.</source>
        <translation>عدم استخدام وكيل النظام.</translation>
    </message>
    <message>
        <source>Start application in updater mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>يبدأ التطبيق في وضع التحديث. يتجاوز هذا العلامة الداخلية التي تميّز نوع البرنامج قيد التشغيل.</translation>
    </message>
    <message>
        <source>Start application in package manager mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>يبدأ التطبيق في وضع مدير الحزم. يتجاوز هذا العلامة الداخلية التي تميّز نوع البرنامج قيد التشغيل.</translation>
    </message>
    <message>
        <source>Start application in uninstaller mode. This will override the internal marker that is used to distinguish which kind of binary is currently running.</source>
        <translation>يبدأ التطبيق في وضع إلغاء التثبيت. يتجاوز هذا العلامة الداخلية التي تميّز نوع البرنامج قيد التشغيل.</translation>
    </message>
    <message>
        <source>[CLI] Set installation root directory.</source>
        <translation>[CLI] يعيّن المجلد الجذر للتثبيت.</translation>
    </message>
    <message>
        <source>[CLI] Set custom filename for the generated offline installer. Without this the original filename is used with an added &quot;_offline-yyyy-MM-dd&quot; suffix.</source>
        <translation>[CLI] يعيّن اسم ملف مخصصًا للمثبّت غير المتصل المُنشأ. دون هذا الخيار يُستخدم اسم الملف الأصلي مع اللاحقة &quot;_offline-yyyy-MM-dd&quot;.</translation>
    </message>
    <message>
        <source>Use the specified platform plugin.</source>
        <translation>يستخدم ملحق المنصة المحدد.</translation>
    </message>
    <message>
        <source>Allow deselecting components that are marked as forced.</source>
        <translation>يسمح بإلغاء تحديد المكوّنات المعلّمة كإلزامية.</translation>
    </message>
    <message>
        <source>Deselects components that are marked as default.</source>
        <translation>يلغي تحديد المكوّنات المعلّمة كافتراضية.</translation>
    </message>
    <message>
        <source>Disable checking of free space for installation target.</source>
        <translation>يعطّل التحقق من المساحة الحرة في وجهة التثبيت.</translation>
    </message>
    <message>
        <source>Show virtual components in installer and package manager.</source>
        <translation>يعرض المكوّنات الافتراضية في المثبّت ومدير الحزم.</translation>
    </message>
    <message>
        <source>Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which contains a valid repository.</source>
        <translation>يثبّت ملف VAXO أو 7z. يجب أن يكون ملف VAXO (Board Support Package) ملف .7z يحتوي على مستودع صالح.</translation>
    </message>
    <message>
        <source>Create a local repository inside the installation directory. This option has no effect on online installers.</source>
        <translation>ينشئ مستودعًا محليًا داخل مجلد التثبيت. ليس لهذا الخيار أثر على المثبّتات المتصلة.</translation>
    </message>
    <message>
        <source>[CLI] Comma separated list of additional key-value pair filters used to query packages with the search command. The keys can be any of the possible package information elements, like &quot;DisplayName&quot; and &quot;Description&quot;.</source>
        <translation>[CLI] قائمة مفصولة بفواصل من عوامل تصفية مفتاح-قيمة إضافية للاستعلام عن الحزم بالأمر search. يمكن أن تكون المفاتيح أي عنصر من معلومات الحزمة، مثل &quot;DisplayName&quot; و&quot;Description&quot;.</translation>
    </message>
    <message>
        <source>Sets the path used for local metadata cache. The path must be writable by the current user.</source>
        <translation>يعيّن مسار ذاكرة البيانات الوصفية المحلية. يجب أن يكون المسار قابلًا للكتابة من المستخدم الحالي.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all message queries without user input.</source>
        <translation>[CLI] يقبل كل استفسارات الرسائل دون إدخال من المستخدم.</translation>
    </message>
    <message>
        <source>[CLI] Rejects all message queries without user input.</source>
        <translation>[CLI] يرفض كل استفسارات الرسائل دون إدخال من المستخدم.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers the message queries with the message identifier and button value. Several identifier=value pairs can be given separated with comma, for example --auto-answer message.id=Ok,message.id2=Cancel.</source>
        <translation>[CLI] يجيب تلقائيًا عن استفسارات الرسائل بمعرّف الرسالة وقيمة الزر. يمكن إعطاء عدة أزواج معرّف=قيمة مفصولة بفواصل، مثلًا --auto-answer message.id=Ok,message.id2=Cancel.</translation>
    </message>
    <message>
        <source>[CLI] Automatically answers to message queries with their default values.</source>
        <translation>[CLI] يجيب تلقائيًا عن استفسارات الرسائل بقيمها الافتراضية.</translation>
    </message>
    <message>
        <source>[CLI] Accepts all licenses without user input.</source>
        <translation>[CLI] يقبل كل التراخيص دون إدخال من المستخدم.</translation>
    </message>
    <message>
        <source>[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() requested by install script. Several identifier=value pairs can be given separated with comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</source>
        <translation>[CLI] يعيّن تلقائيًا قيم QFileDialog getExistingDirectory() أو getOpenFileName() التي يطلبها برنامج التثبيت النصي. يمكن إعطاء عدة أزواج معرّف=قيمة مفصولة بفواصل، مثلًا --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2</translation>
    </message>
    <message>
        <source>[CLI] Confirms starting of installation, update or removal of components without user input.</source>
        <translation>[CLI] يؤكد بدء تثبيت المكوّنات أو تحديثها أو إزالتها دون إدخال من المستخدم.</translation>
    </message>
    <message>
        <source>Execute the script given as argument.</source>
        <translation>ينفّذ البرنامج النصي المعطى كوسيطة.</translation>
    </message>
    <message>
        <source>Starts the application as headless process waiting for commands to execute. Mode can be DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will not shutdown on his own, you need to quit the process by hand.</source>
        <translation>يبدأ التطبيق كعملية بلا واجهة تنتظر أوامر لتنفيذها. يمكن أن يكون الوضع DEBUG أو PRODUCTION. في وضع DEBUG يمكن حذف قيم الخيار. ملاحظة: لا يتوقف الخادم من تلقاء نفسه، وعليك إنهاء العملية يدويًا.</translation>
    </message>
    <message>
        <source>Starts the application to debug the client-server communication. If a value is omitted, the client will use a default instead. Note: The server process is not started by the client application in that case, you need to start it on your own.</source>
        <translation>يبدأ التطبيق لتصحيح الاتصال بين العميل والخادم. إذا حُذفت قيمة يستخدم العميل قيمة افتراضية بدلًا منها. ملاحظة: لا يبدأ تطبيق العميل عملية الخادم في هذه الحالة، وعليك بدؤها بنفسك.</translation>
    </message>
    <message>
        <source>Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter where TANDREL_PATH is pointing to your Tandrel installation folder: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</source>
        <translation>يحدد منفذًا يمكن لـ Tandrel الاتصال به. إن لم يُعطَ منفذ فلن يُربط Tandrel. ملاحظة: لتفعيل دعم Tandrel يجب أولًا بناء OBX مع المعامل TANDREL_PATH الذي يشير إلى مجلد تثبيت Tandrel: &lt;path_to_qt&gt;/bin/qmake -r TANDREL_PATH=&lt;pat_to_tandrel&gt;</translation>
    </message>
    <message>
        <source>Specifies the maximum number of threads used to perform concurrent operations in the unpacking phase of components. Set to a positive number, or 0 (default) to let the application determine the ideal thread count from the amount of logical processor cores in the system.</source>
        <translation>يحدد الحد الأقصى لعدد الخيوط المستخدمة في العمليات المتزامنة أثناء فك ضغط المكوّنات. عيّن عددًا موجبًا، أو 0 (افتراضي) ليحدد التطبيق العدد الأمثل من عدد أنوية المعالج المنطقية في النظام.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation>مطلوب مصادقة HTTP</translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation>عليك إدخال اسم مستخدم وكلمة مرور للوصول إلى هذا الموقع.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>DirectoryGuard</name>
    <message>
        <source>Path &quot;%1&quot; is a symbolic link.</source>
        <translation>المسار &quot;%1&quot; رابط رمزي.</translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation>المسار &quot;%1&quot; موجود لكنه ليس مجلدًا.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation>لا يمكن تهيئة الذاكرة المؤقتة بمسار فارغ.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot; للذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation>تعذّرت تهيئة الذاكرة المؤقتة: %1</translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation>لا يمكن مزامنة ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation>لا يمكن مسح ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation>تعذّرت إزالة ملف البيان: %1</translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation>خطأ أثناء مسح الذاكرة المؤقتة: %1</translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation>لا يمكن جلب عنصر من ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation>لا يمكن جلب عناصر من ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation>لا يمكن تسجيل عنصر في ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation>لا يمكن تسجيل عنصر فارغ.</translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation>لا يمكن تسجيل عنصر غير صالح مجموعه الاختباري %1</translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation>لا يمكن تسجيل العنصر ذي المجموع الاختباري %1. يوجد بالفعل في الذاكرة المؤقتة عنصر بالمجموع الاختباري نفسه.</translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation>خطأ أثناء نسخ العنصر إلى المسار &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation>لا يمكن إزالة عنصر من ذاكرة مؤقتة مُبطلة.</translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation>لا يمكن إزالة العنصر ذي المجموع الاختباري %1: لا يوجد عنصر كهذا.</translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation>خطأ أثناء إزالة المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation>خطأ أثناء إبطال الذاكرة المؤقتة: %1</translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation>تعذّر فتح ملف البيان: %1</translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation>تعذّرت كتابة محتويات ملف البيان: %1</translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation>اكتُشف حل تبعيات مستحيل. سيُلغى تثبيت المكوّن الإلزامي &quot;%1&quot; لأن تبعيته &quot;%2&quot; معلّمة لإلغاء التثبيت للسبب: &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Selected components without dependencies:</source>
        <translation>المكوّنات المحددة دون تبعيات:</translation>
    </message>
    <message>
        <source>Components added as dependency for &quot;%1&quot;:</source>
        <translation>المكوّنات المضافة كتبعية لـ &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components added as automatic dependencies:</source>
        <translation>المكوّنات المضافة كتبعيات تلقائية:</translation>
    </message>
    <message>
        <source>Components that have resolved dependencies:</source>
        <translation>المكوّنات ذات التبعيات المحلولة:</translation>
    </message>
    <message>
        <source>Cannot find missing dependency &quot;%1&quot; for &quot;%2&quot;.</source>
        <translation>تعذّر العثور على التبعية المفقودة &quot;%1&quot; لـ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Recursion detected, component &quot;%1&quot; already added with reason: &quot;%2&quot;</source>
        <translation>اكتُشف تكرار ذاتي، أُضيف المكوّن &quot;%1&quot; بالفعل للسبب: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Circular dependency between components: %1.</source>
        <translation>تبعية دائرية بين المكونات: %1.</translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>الملف %1 غير موجود.</translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation>خطأ تحليل في %1 عند %2، %3: %4</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation>العنصر الجذر %1 غير متوقع، يجب أن يكون &apos;Packages&apos;.</translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation>يحتوي %1 على محتوى غير صالح: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation>لم يُحدَّد اسم ملف.</translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء ملف القفل &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة PID في ملف القفل &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation>تعذّر الحصول على قفل الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation>تعذّر تحرير قفل الملف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نسخ الملف من &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نقل الملف من &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>تعذّر نسخ الملف &quot;%1&quot; إلى &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نسخ الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>تعذّرت كتابة إعدادات المثبّت في %1: %2</translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation>لم يُعثر على علامة، توقف بعد %1.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>فشلت القراءة بعد %1 بايت: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>فشلت الكتابة بعد %1 بايت: %2</translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation>فشل النسخ: %1</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open temporary file: %1</source>
        <translation>تعذّر فتح الملف المؤقت: %1</translation>
    </message>
    <message>
        <source>Cannot open temporary file for template %1: %2</source>
        <translation>تعذّر فتح الملف المؤقت للقالب %1: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>بايت</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>ك.بايت</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>م.بايت</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ج.بايت</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ت.بايت</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ب.بايت</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>إ.بايت</translation>
    </message>
    <message>
        <source>ZB</source>
        <translation>ز.بايت</translation>
    </message>
    <message>
        <source>YB</source>
        <translation>ي.بايت</translation>
    </message>
    <message>
        <source>Cannot read the stored operations from &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة العمليات المخزّنة من &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation>لا يمكن أن يكون للمكوّنات فروع في وضع التحديث.</translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>تعذّر فتح ملف الواجهة المطلوب &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation>قد يُحل هذا بإعادة تشغيل التطبيق بعد مسح الذاكرة المؤقتة من:</translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>تعذّر تحميل ملف الواجهة المطلوب &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation>تعذّر فتح ملف الترخيص المطلوب &quot;%1&quot;: %2.

%3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation>اسم ملف الترخيص ليس اسم ملف بسيطًا</translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation>معلومات التحديث: </translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation>حدث خطأ أثناء تحميل المكوّن المحدد. لا يمكن تثبيت هذا المكوّن.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation>خطأ: العملية %1 غير موجودة.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation>المكوّن معلّم للتثبيت.</translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation>المكوّن معلّم لإلغاء التثبيت.</translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation>المكوّن مثبّت.</translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation>المكوّن غير مثبّت.</translation>
    </message>
    <message>
        <source>Component Name</source>
        <translation>اسم المكوّن</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Installed Version</source>
        <translation>الإصدار المثبّت</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>الإصدار الجديد</translation>
    </message>
    <message>
        <source>Release Date</source>
        <translation>تاريخ الإصدار</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentSelectionPage</name>
    <message>
        <source>Select Components</source>
        <translation>تحديد المكوّنات</translation>
    </message>
    <message>
        <source>Mandatory components need to be updated first before you can select other components to update.</source>
        <translation>يجب تحديث المكوّنات الإلزامية أولًا قبل أن تتمكن من تحديد مكوّنات أخرى لتحديثها.</translation>
    </message>
    <message>
        <source>Select the components to install. Deselect installed components to uninstall them. Any components already installed will not be updated.</source>
        <translation>حدّد المكوّنات المراد تثبيتها. ألغِ تحديد المكوّنات المثبّتة لإزالتها. لن يتم تحديث أي مكوّنات مثبّتة مسبقًا.</translation>
    </message>
    <message>
        <source>Please select the components you want to uninstall.</source>
        <translation>يرجى تحديد المكوّنات التي تريد إزالتها.</translation>
    </message>
    <message>
        <source>Please select the components you want to install.</source>
        <translation>يرجى تحديد المكوّنات التي تريد تثبيتها.</translation>
    </message>
    <message>
        <source>Please select the components you want to update.</source>
        <translation>يرجى تحديد المكوّنات التي تريد تحديثها.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Browse &amp;VAXO files</source>
        <translation>استعراض ملفات &amp;VAXO</translation>
    </message>
    <message>
        <source>Select a Vaxo Package file to install additional content that is not directly available from the online repositories.</source>
        <translation>حدّد ملف حزمة Vaxo لتثبيت محتوى إضافي غير متاح مباشرةً من المستودعات عبر الإنترنت.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>Select default components in the tree view.</source>
        <translation>تحديد المكوّنات الافتراضية في العرض الشجري.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Reset all components to their original selection state in the tree view.</source>
        <translation>إعادة جميع المكوّنات في العرض الشجري إلى حالة تحديدها الأصلية.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Select all components in the tree view.</source>
        <translation>تحديد جميع المكوّنات في العرض الشجري.</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect all components in the tree view.</source>
        <translation>إلغاء تحديد جميع المكوّنات في العرض الشجري.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>This component will occupy approximately %1 on your hard disk drive.</source>
        <translation>سيشغل هذا المكوّن نحو %1 من القرص الصلب.</translation>
    </message>
    <message>
        <source>Filter the enabled repository categories</source>
        <translation>تصفية فئات المستودعات المفعّلة</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>VAXO or 7z Files (*.vaxo *.7z)</source>
        <translation>ملفات VAXO أو 7z (*.vaxo *.7z)</translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation>&lt;اسم مفتاح المثبّت المراد حفظه&gt; &lt;الملف التنفيذي&gt; [الوسيطة1] [الوسيطة2] [...]</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>كائن المثبّت المطلوب في العملية %1 فارغ.</translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation>لا يمكن حفظ مخرجات &quot;%1&quot; في مفتاح مثبّت فارغ.</translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation>فشل تشغيل الأمر: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no output</source>
        <translation>لا مخرجات</translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation>لا نتيجة خلال %1 ملّي ثانية</translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation>&lt;المصدر&gt; &lt;الوجهة&gt; [&quot;forceOverwrite&quot;]</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation>وسيطة غير صالحة في %1: يجب أن تكون الوسيطة الثالثة forceOverwrite إن حُدّدت.</translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation>وسيطة غير صالحة في %1: المجلد &quot;%2&quot; غير صالح.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation>فشلت الكتابة فوق &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نسخ الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>تعذّرت إزالة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>تعذّرت استعادة ملف النسخة الاحتياطية إلى &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>تعذّر النسخ الاحتياطي للملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation>فشلت الكتابة فوق الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation>تعذّرت كتابة مدخل سطح المكتب في &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>تعذّر إنشاء رابط من &quot;%1&quot; إلى &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>تعذّرت إزالة الرابط من &quot;%1&quot; إلى &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation>يجب أن يكون المثبّت في &quot;%1&quot; مثبّتًا غير متصل.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المجلد الهدف: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation>التُقط استثناء غير معروف: %1.</translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء المسار &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation>تعذّرت إزالة المجلد &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>أرشيف غير مدعوم &quot;%1&quot;: لا معالج مسجّل للاحقة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء الأرشيف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نقل الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation>جارٍ إزالة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>تعذّرت إزالة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation>تعذّر تعيين أذونات الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة.</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation>&lt;الهدف&gt; &lt;موضع الرابط&gt; [وسائط الهدف] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>تعذّر النسخ الاحتياطي للملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation>فشلت الكتابة فوق &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation>فشل تنزيل توقيع التجزئة.</translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation>تعذّر العثور على مكوّن لـ %1.</translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation>المخطط %1 غير مدعوم (URL: %2).</translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation>جارٍ تنزيل الأرشيف &quot;%1&quot; للمكوّن %2.</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation>تعذّر تنزيل الأرشيف %1: %2</translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation>تجاوز عدد المحاولات (%1)</translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation>تعذّر جلب الأرشيفات: %1
خطأ أثناء تحميل %2</translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation>الأرشيف: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>الإجمالي: </translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>نُزّل %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/ث)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - الوقت المتبقي غير معروف.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - يتبقى %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يومان، </numerusform>
            <numerusform>%n أيام، </numerusform>
            <numerusform>%n يومًا، </numerusform>
            <numerusform>%n يوم، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعتان، </numerusform>
            <numerusform>%n ساعات، </numerusform>
            <numerusform>%n ساعةً، </numerusform>
            <numerusform>%n ساعة، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقةً</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانيةً</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Hash verification while downloading failed: the archive %1 does not match its checksum (expected %2, received %3). The file on the server is damaged or does not belong to this repository.</source>
        <translation>فشل التحقق من التجزئة أثناء التنزيل: الأرشيف %1 لا يطابق مجموع التحقق الخاص به (المتوقع %2، المستلم %3). الملف على الخادم تالف أو لا ينتمي إلى هذا المستودع.</translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation>عنوان URL المصدر &quot;%1&quot; غير صالح: %2</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation>الملف &quot;%1&quot; غير مفتوح للكتابة: %2</translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation>الملف الهدف &quot;%1&quot; موجود بالفعل لكنه ليس ملفًا.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>فشلت الكتابة في الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation>اكتُشفت حلقة إعادة توجيه لـ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation>رُفضت إعادة التوجيه من &quot;%1&quot; إلى &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا أثناء تنزيل &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation>خطأ شبكة غير معروف أثناء تنزيل &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation>خطأ شبكة أثناء تنزيل &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation>أُلغيت عمليات النقل عبر الشبكة.</translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation>لا تدعم عمليات النقل عبر الشبكة الإيقاف المؤقت والاستئناف.</translation>
    </message>
    <message>
        <source>the server answered %1 %2 for &quot;%3&quot;</source>
        <translation>أجاب الخادم %1 %2 عن &quot;%3&quot;</translation>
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
        <translation>تعذّر بدء &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation>لم يُحدَّد برنامج.</translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation>تعذّر البدء بشكل منفصل: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation>انهار البرنامج: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation>فشل التنفيذ (رمز خروج غير متوقع: %1): &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>أرشيف غير مدعوم &quot;%1&quot;: لا معالج مسجّل للاحقة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الأرشيف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation>خطأ أثناء قراءة محتويات الأرشيف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation>تعذّر استخراج &quot;%1&quot;: سيُكتب خارج &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation>جارٍ استخراج &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّرت كتابة قائمة الملفات المستخرجة من &quot;%1&quot; في &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation>جارٍ إزالة الملفات المستخرجة من &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation>تعذّر الحصول على نواة مدير الحزم.</translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation>يجب إيقاف هذه العملية قبل المتابعة: %1</translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation>يجب إيقاف هذه العمليات قبل المتابعة: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::FileTaskObserver</name>
    <message>
        <source>%1 received.</source>
        <translation>استُلم %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/ث)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - الوقت المتبقي غير معروف.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - يتبقى %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يومان، </numerusform>
            <numerusform>%n أيام، </numerusform>
            <numerusform>%n يومًا، </numerusform>
            <numerusform>%n يوم، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعتان، </numerusform>
            <numerusform>%n ساعات، </numerusform>
            <numerusform>%n ساعةً، </numerusform>
            <numerusform>%n ساعة، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقةً</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانيةً</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ombrix::FinishedPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>جارٍ إكمال إعداد %1</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Click %1 to exit the %2 Wizard.</source>
        <translation>انقر %1 للخروج من معالج %2.</translation>
    </message>
    <message>
        <source>The %1 Setup failed.</source>
        <translation>فشل إعداد %1.</translation>
    </message>
    <message>
        <source>Run %1 now.</source>
        <translation>شغّل %1 الآن.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>تعذّر بدء البرنامج %1.</translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation>الإعدادات غير قابلة للكتابة.</translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation>فشلت كتابة الإعدادات.</translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation>&lt;مسار المصدر&gt; [بادئة المورّد]</translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation>وسيطة غير صالحة: يجب ألا يكون مجلد المصدر فارغًا.</translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation>فشل نسخ الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation>تعذّر التحضير للنسخ الاحتياطي للملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation>تعذّر النسخ الاحتياطي للملف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::IntroductionPage</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>Welcome to the %1 Setup.</source>
        <translation>مرحبًا بك في إعداد %1.</translation>
    </message>
    <message>
        <source>&amp;Add or remove components</source>
        <translation>إ&amp;ضافة مكوّنات أو إزالتها</translation>
    </message>
    <message>
        <source>&amp;Update components</source>
        <translation>&amp;تحديث المكوّنات</translation>
    </message>
    <message>
        <source>&amp;Remove all components</source>
        <translation>إ&amp;زالة كل المكوّنات</translation>
    </message>
    <message>
        <source>Retrieving information from remote installation sources...</source>
        <translation>جارٍ جلب المعلومات من مصادر التثبيت البعيدة...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>لا توجد تحديثات متاحة.</translation>
    </message>
    <message>
        <source> Only local package management available.</source>
        <translation> إدارة الحزم المحلية فقط متاحة.</translation>
    </message>
    <message>
        <source>There is an important update available. Please select &apos;%1&apos; first</source>
        <translation>يتوفر تحديث مهم. يُرجى تحديد &apos;%1&apos; أولًا</translation>
    </message>
    <message>
        <source>At least one valid and enabled repository required for this action to succeed.</source>
        <translation>يلزم مستودع واحد صالح ومفعّل على الأقل لنجاح هذا الإجراء.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation>تعذّرت قراءة ترويسة المدخل: %1</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation>تعذّر إغلاق الأرشيف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة ترويسة المدخل لـ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation>تعذّرت كتابة بيانات &quot;%1&quot; في الأرشيف: %2</translation>
    </message>
    <message>
        <source>a directory on the member&apos;s path is a symbolic link, which could lead outside the target</source>
        <translation>أحد المجلدات في مسار العضو رابط رمزي، وقد يقود إلى خارج الهدف</translation>
    </message>
    <message>
        <source>the archive library gave no reason (status %1).</source>
        <translation>لم تذكر مكتبة الأرشيف أي سبب (الحالة %1).</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; changed while it was added to the archive.</source>
        <translation>تغيّر الملف &quot;%1&quot; أثناء إضافته إلى الأرشيف.</translation>
    </message>
    <message>
        <source>Creating archive &quot;%1&quot; was canceled.</source>
        <translation>أُلغي إنشاء الأرشيف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the archive ends early.</source>
        <translation>ينتهي الأرشيف قبل أوانه.</translation>
    </message>
    <message>
        <source>the archive ends early (%1).</source>
        <translation>ينتهي الأرشيف قبل أوانه (%1).</translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة الأرشيف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseAgreementPage</name>
    <message>
        <source>License Agreement</source>
        <translation>اتفاقية الترخيص</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <comment>Agree license</comment>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Please read the following license agreement. You must accept the terms contained in this agreement before continuing with the installation.</source>
        <translation>يُرجى قراءة اتفاقية الترخيص التالية. يجب أن توافق على شروط هذه الاتفاقية قبل متابعة التثبيت.</translation>
    </message>
    <message>
        <source>I accept the license.</source>
        <translation>أوافق على الترخيص.</translation>
    </message>
    <message>
        <source>Please read the following license agreements. You must accept the terms contained in these agreements before continuing with the installation.</source>
        <translation>يُرجى قراءة اتفاقيات الترخيص التالية. يجب أن توافق على شروط هذه الاتفاقيات قبل متابعة التثبيت.</translation>
    </message>
    <message>
        <source>I accept the licenses.</source>
        <translation>أوافق على التراخيص.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation>لم يُعثر على ملفات ترخيص لنسخها.</translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation>كائن المثبّت المطلوب في العملية %1 فارغ.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation>تعذّرت كتابة ملف الترخيص &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;: it holds another license text.</source>
        <translation>تعذّرت كتابة ملف الترخيص &quot;%1&quot;: يحتوي على نص ترخيص آخر.</translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation>وسيطة غير صالحة في %1: وسيطة البحث الفارغة غير مدعومة.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation>أُلغي تنزيل البيانات الوصفية.</translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation>أعادت إجراءات المستودعات تشغيل تنزيل البيانات الوصفية أكثر من %1 مرة. جارٍ التخلي.</translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>محرك نواة مدير الحزم مفقود.</translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation>جارٍ جلب أحدث معلومات التحديث...</translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation>استثناء غير معروف أثناء التنزيل.</translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation>فشل جلب المستودعات.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation>تعذّر جلب Updates.xml من المستودع %1.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation>تعذّر فتح Updates.xml الخاص بالمستودع %1: %2</translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation>تعذّر جلب إصدار صالح من Updates.xml من المستودع %1: %2</translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation>جارٍ جلب المعلومات الوصفية من المستودع البعيد... %1/%2 </translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation>جارٍ جلب المعلومات الوصفية من المستودع البعيد... </translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation>اكتُشف عدم تطابق في المجموع الاختباري لـ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation>جارٍ استخراج المعلومات الوصفية...</translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation>استثناء غير معروف أثناء الاستخراج.</translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بعناصر جديدة (العدد: %n)...</numerusform>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بعنصر جديد واحد (%n)...</numerusform>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بعنصرين جديدين (%n)...</numerusform>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بـ %n عناصر جديدة...</numerusform>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بـ %n عنصرًا جديدًا...</numerusform>
            <numerusform>جارٍ تحديث الذاكرة المؤقتة المحلية بـ %n عنصر جديد...</numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation>استثناء غير معروف أثناء تحديث الذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation>تعذّر فك ضغط المستودعات المضغوطة: تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation>جارٍ فك ضغط المستودعات المضغوطة. قد يستغرق هذا بعض الوقت...</translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation>تعذّر جلب المستودعات المضغوطة: تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
    <message>
        <source>Missing proxy credentials.</source>
        <translation>بيانات اعتماد الوكيل مفقودة.</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>فشلت المصادقة.</translation>
    </message>
    <message>
        <source>The proxy %1:%2 requires authentication.</source>
        <translation>يتطلب الوكيل %1:%2 مصادقة.</translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation>يتطلب %1 بيانات اعتماد صالحة لـ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation>خطأ أثناء استخراج الأرشيف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation>المدخل &quot;%1&quot; يقع خارج مجلده.</translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف المستخرج &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation>أرشيف غير مدعوم &quot;%1&quot;: لا معالج مسجّل للاحقة &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation>قد يحل مسح مجلد الذاكرة المؤقتة وإعادة تشغيل التطبيق هذه المشكلة.</translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1: %2.</source>
        <translation>تعذّر جلب Updates.xml من المستودع %1: %2.</translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; has a control character in its name.</source>
        <translation>يحتوي اسم المدخل &quot;%1&quot; على محرف تحكم.</translation>
    </message>
</context>
<context>
    <name>Ombrix::OfflineInstallerWriter</name>
    <message>
        <source>This program cannot write installers.</source>
        <translation>لا يستطيع هذا البرنامج كتابة برامج التثبيت.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation>لا يمكن رفع صلاحيات الوصول أثناء التشغيل من سطر الأوامر. يُرجى إعادة تشغيل التطبيق كمسؤول.</translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation>خطأ أثناء رفع صلاحيات الوصول.</translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation>لا يمكن أن يكون مسار التثبيت فارغًا، يُرجى تحديد مجلد صالح.</translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation>لا يمكن أن يكون مسار التثبيت نسبيًا، يُرجى تحديد مسار مطلق.</translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation>يحتوي المسار أو مجلد التثبيت على محارف غير ASCII. هذا غير مدعوم حاليًا! يُرجى اختيار مسار أو مجلد تثبيت آخر.</translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation>لأن مجلد التثبيت يُحذف بالكامل، يُمنع التثبيت في %1.</translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation>يجب ألا يحتوي مسار التثبيت على &quot;%1&quot;، يُرجى تحديد مجلد صالح.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation>المجلد الذي اخترته موجود بالفعل ويحتوي على تثبيت. اختر وجهة أخرى للتثبيت.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation>اخترت مجلدًا موجودًا غير فارغ للتثبيت.
لاحظ أنه سيُمسح بالكامل عند إلغاء تثبيت هذا التطبيق.
لا يُنصح بالتثبيت في هذا المجلد لأن التثبيت قد يفشل.
هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation>اخترت ملفًا أو رابطًا رمزيًا موجودًا، يُرجى اختيار وجهة أخرى للتثبيت.</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation>خطأ في كتابة أداة الصيانة</translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation>التطبيق لا يعمل في وضع مدير الحزم.</translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation>لم يُعثر على حزم مثبّتة.</translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation>التطبيق يعمل في وضع إلغاء التثبيت.</translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation>يتوفر تحديث مهم، يُرجى تشغيل المحدّث أولًا.</translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation>فشلت قراءة الحزم من %1.</translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation>تعذّر جلب المعلومات الوصفية: %1</translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation>تعذّر العثور على أي معلومات عن مصادر التحديث.</translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation>تعذّر جلب الشجرة البعيدة %1.</translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation>اكتُشفت حلقة تبعيات بين المكوّنين &quot;%1&quot; و&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>يلزم إدخال من المستخدم لكن جهاز الإخراج غير مرتبط بطرفية.</translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation>جارٍ إلغاء المثبّت</translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation>خطأ في المصادقة</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation>تعذّرت إزالة بعض المكوّنات بالكامل لأنه تعذّر الحصول على صلاحيات المسؤول: %1.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation>تعذّرت إزالة بعض المكوّنات بالكامل بسبب خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation>تبعيات غير محلولة</translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation>جارٍ تحميل البرامج النصية للمكوّنات...</translation>
    </message>
    <message>
        <source>Format error</source>
        <translation>خطأ في التنسيق</translation>
    </message>
    <message>
        <source>Access error</source>
        <translation>خطأ في الوصول</translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation>تعذّرت كتابة إعدادات المثبّت في %1: %2</translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation>لا يمكن إلغاء تثبيت أي من المكوّنات المسمّاة.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation>لا توجد مساحة كافية على القرص لتخزين الملفات المؤقتة والتثبيت. المتاح %1، والحد الأدنى المطلوب %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation>لا توجد مساحة كافية على القرص لتخزين كل المكوّنات المحددة! المتاح %1، والحد الأدنى المطلوب %2.</translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation>لا توجد مساحة كافية على القرص لتخزين الملفات المؤقتة! المتاح %1، والحد الأدنى المطلوب %2. يمكنك اختيار موضع آخر للملفات المؤقتة بتعديل مسار الذاكرة المؤقتة المحلية من إعدادات المثبّت.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation>يبدو أن في وحدة التخزين التي اخترتها مساحة كافية للتثبيت، لكن سيبقى بعده أقل من 1% من مساحتها متاحًا.</translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation>يبدو أن في وحدة التخزين التي اخترتها مساحة كافية للتثبيت، لكن سيبقى بعده أقل من 100 م.بايت متاحًا.</translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation>سيستخدم التثبيت %1 من مساحة القرص.</translation>
    </message>
    <message>
        <source>because no repository could be read: none is configured, or none was fetched (see the warnings above)</source>
        <translation>لأنه تعذّرت قراءة أي مستودع: لم يُضبط أي مستودع، أو لم يُجلب أي مستودع (انظر التحذيرات أعلاه)</translation>
    </message>
    <message>
        <source>because the repositories serve &quot;%1&quot;, not &quot;%2&quot;</source>
        <translation>لأن المستودعات تقدّم &quot;%1&quot; وليس &quot;%2&quot;</translation>
    </message>
    <message>
        <source>because the repositories list no component</source>
        <translation>لأن المستودعات لا تسرد أي مكوّن</translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation>تعذّر حل كل التبعيات.</translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation>تعذّر تحديد المكوّنات المراد إلغاء تثبيتها.</translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation>المكوّنات التي ستُزال:</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Cannot write to the directory &quot;%1&quot;: %2.</source>
        <translation>تعذّرت الكتابة في المجلد &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>A part of the installation path is a file: &quot;%1&quot;, please specify a valid directory.</source>
        <translation>جزء من مسار التثبيت ملف: &quot;%1&quot;، يرجى تحديد مجلد صالح.</translation>
    </message>
    <message>
        <source>Cannot create the directory &quot;%1&quot;: &quot;%2&quot; is a file.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: &quot;%2&quot; ملف.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation>اسم الأرشيف &quot;%1&quot; للمكوّن %2 غير صالح.</translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation>تعذّر فتح الأرشيف &quot;%1&quot; للمكوّن %2.</translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation>تعذّر إنشاء مجلد مؤقت: %1</translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation>تعذّر إنشاء المثبّت غير المتصل &quot;%1&quot;: الاسم ليس اسم ملف.</translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation>جارٍ كتابة الملف التنفيذي الأساسي غير المتصل.</translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation>فشل الانتقال داخل الملف %1: %2</translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة الملف التنفيذي غير المتصل في &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation>تعذّر نسخ الملف التنفيذي البديل إلى الموضع المؤقت &quot;%1&quot; من &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation>تعذّرت إزالة المجلد المؤقت &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation>تعذّر تثبيت %1. لم يُعثر على المكوّن.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation>تعذّر تثبيت %1. المكوّن افتراضي.</translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation>تعذّر تثبيت %1. المكوّن متفرع من المكوّن الافتراضي %2.</translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation>المكوّن %1 مثبّت بالفعل</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation>تعذّر تثبيت المكوّن %1. المكوّن مثبّت فقط كتبعية تلقائية لـ %2.</translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation>تعذّر تثبيت المكوّن %1. المكوّن غير قابل للتحديد، ويجب أن تختار أحد مكوّناته الفرعية.</translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation>تعذّر تثبيت المكوّن %1. حدثت مشكلة أثناء تحميل هذا المكوّن، لذا عُلّم كغير مستقر ولا يمكن تحديده.</translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation>المتغير &apos;TargetDir&apos; غير معيّن.</translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation>جارٍ التحضير للتثبيت...</translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation>لا يمكن التثبيت من موضع على الشبكة</translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation>جارٍ إنشاء أداة الصيانة</translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation>انتهى التثبيت!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation>أُجهض التثبيت!</translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation>جارٍ إنشاء مستودع محلي</translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation>إيقاف العمليات</translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation>يجب إيقاف هذه العمليات للمتابعة:

%1</translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation>ألغى المستخدم التثبيت</translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation>تجاوز عدد المحاولات</translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة ملف البيانات &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation>تعذّر تعيين أذونات &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّرت إعادة تسمية &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation>جارٍ كتابة أداة الصيانة.</translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation>تعذّر إنشاء المجلد الهدف للمثبّت.</translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation>جارٍ التحضير لإعدادات المثبّت...</translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation>جارٍ إنشاء المثبّت...</translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation>فشل إنشاء المثبّت غير المتصل. %1</translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation>جارٍ التحضير للإنشاء غير المتصل...</translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation>اكتمل الإنشاء غير المتصل بنجاح.</translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation>أُجهض الإنشاء غير المتصل!</translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation>خطأ في المثبّت</translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation>خطأ أثناء عملية الإزالة:
%1</translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation>تم التراجع عن %1 من %2 عملية.</translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation>اكتمل التراجع.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation>اكتملت الإزالة بنجاح.</translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation>أُجهضت الإزالة.</translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation>ثُبّت %1 من %2 مكوّن.</translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation>ثُبّتت كل المكوّنات.</translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation>جارٍ التحضير لفك ضغط المكوّنات...</translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation>اكتملت %1 من %2 عملية.</translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation>جارٍ فك ضغط المكوّنات...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation>خطأ أثناء عملية التثبيت (%1):
%2</translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation>جارٍ تثبيت المكوّن %1</translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation>لا يمكن تشغيل هذه العملية من موضع على الشبكة</translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation>جارٍ إزالة المكوّنات الملغى تحديدها...</translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation>انتهى التحديث!</translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation>أُجهض التحديث!</translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation>جارٍ تنزيل الحزم...</translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation>ألغى المستخدم التثبيت.</translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation>اكتملت كل التنزيلات.</translation>
    </message>
    <message>
        <source>Cannot note the operation &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>تعذّر تسجيل العملية &quot;%1&quot; في &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>The removed files cannot be kept until the end of the update: %1</source>
        <translation>تعذّر الاحتفاظ بالملفات المُزالة حتى نهاية التحديث: %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerGui</name>
    <message>
        <source>%1 Setup</source>
        <translation>إعداد %1</translation>
    </message>
    <message>
        <source>Maintain %1</source>
        <translation>صيانة %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>It is not possible to install from network location.
Please copy the installer to a local drive</source>
        <translation>لا يمكن التثبيت من موضع على الشبكة.
يُرجى نسخ المثبّت إلى محرك أقراص محلي</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>الإ&amp;عدادات</translation>
    </message>
    <message>
        <source>Specify proxy settings and configure repositories for add-on components.</source>
        <translation>حدّد إعدادات الوكيل واضبط المستودعات للمكوّنات الإضافية.</translation>
    </message>
    <message>
        <source>Do you want to cancel the removal process?</source>
        <translation>هل تريد إلغاء عملية الإزالة؟</translation>
    </message>
    <message>
        <source>Do you want to cancel the installation process?</source>
        <translation>هل تريد إلغاء عملية التثبيت؟</translation>
    </message>
    <message>
        <source>Do you want to quit the uninstaller application?</source>
        <translation>هل تريد الخروج من برنامج إلغاء التثبيت؟</translation>
    </message>
    <message>
        <source>Do you want to quit the maintenance application?</source>
        <translation>هل تريد الخروج من تطبيق الصيانة؟</translation>
    </message>
    <message>
        <source>Do you want to quit the installer application?</source>
        <translation>هل تريد الخروج من المثبّت؟</translation>
    </message>
    <message>
        <source>%1 Question</source>
        <translation>سؤال %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationForm</name>
    <message>
        <source>&amp;Show Details</source>
        <translation>إ&amp;ظهار التفاصيل</translation>
    </message>
    <message>
        <source>&amp;Hide Details</source>
        <translation>إ&amp;خفاء التفاصيل</translation>
    </message>
    <message>
        <source>Failed to load image &apos;%1&apos; : %2.</source>
        <translation>فشل تحميل الصورة &apos;%1&apos;: %2.</translation>
    </message>
</context>
<context>
    <name>Ombrix::PerformInstallationPage</name>
    <message>
        <source>U&amp;ninstall</source>
        <translation>إلغاء الت&amp;ثبيت</translation>
    </message>
    <message>
        <source>Uninstalling %1</source>
        <translation>جارٍ إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>Updating components of %1</source>
        <translation>جارٍ تحديث مكوّنات %1</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>ت&amp;ثبيت</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>جارٍ تثبيت %1</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>جارٍ التثبيت</translation>
    </message>
    <message>
        <source>Updating</source>
        <translation>جارٍ التحديث</translation>
    </message>
    <message>
        <source>Uninstalling</source>
        <translation>جارٍ إلغاء التثبيت</translation>
    </message>
</context>
<context>
    <name>Ombrix::ProxyCredentialsDialog</name>
    <message>
        <source>Proxy Credentials</source>
        <translation>بيانات اعتماد الوكيل</translation>
    </message>
    <message>
        <source>The proxy %1 requires a username and password.</source>
        <translation>يتطلب الوكيل %1 اسم مستخدم وكلمة مرور.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>Ombrix::QFileDialogProxy</name>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation>يلزم إدخال من المستخدم لكن جهاز الإخراج غير مرتبط بطرفية.</translation>
    </message>
</context>
<context>
    <name>Ombrix::QProcessWrapper</name>
    <message>
        <source>The privileged helper that runs the program went away.</source>
        <translation>انتهى المساعد ذو الصلاحيات الذي يشغّل البرنامج.</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReadyForInstallationPage</name>
    <message>
        <source>Ready to Install</source>
        <translation>جاهز للتثبيت</translation>
    </message>
    <message>
        <source>Ready to Update</source>
        <translation>جاهز للتحديث</translation>
    </message>
    <message>
        <source>Ready to Uninstall</source>
        <translation>جاهز لإلغاء التثبيت</translation>
    </message>
    <message>
        <source>U&amp;ninstall</source>
        <translation>إلغاء الت&amp;ثبيت</translation>
    </message>
    <message>
        <source>All required information is now available to begin removing %1 from your computer.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;The program directory %2 will be deleted completely&lt;/font&gt;, including all content in that directory!</source>
        <translation>كل المعلومات اللازمة لبدء إزالة %1 من حاسوبك متاحة الآن.&lt;br&gt;&lt;font color=&quot;red&quot;&gt;سيُحذف مجلد البرنامج %2 بالكامل&lt;/font&gt;، بما في ذلك كل محتوياته!</translation>
    </message>
    <message>
        <source>U&amp;pdate</source>
        <translation>تحدي&amp;ث</translation>
    </message>
    <message>
        <source>Ready to Update Packages</source>
        <translation>جاهز لتحديث الحزم</translation>
    </message>
    <message>
        <source>All required information is now available to begin updating your installation.</source>
        <translation>كل المعلومات اللازمة لبدء تحديث التثبيت متاحة الآن.</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>ت&amp;ثبيت</translation>
    </message>
    <message>
        <source>All required information is now available to begin installing %1 on your computer.</source>
        <translation>كل المعلومات اللازمة لبدء تثبيت %1 على حاسوبك متاحة الآن.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation>تسجيل أنواع الملفات مدعوم على Windows فقط.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteFileEngine</name>
    <message>
        <source>The connection to the privileged helper was lost while %1 was open.</source>
        <translation>انقطع الاتصال بالمساعد ذي الصلاحيات بينما كان %1 مفتوحًا.</translation>
    </message>
</context>
<context>
    <name>Ombrix::RemoteObject</name>
    <message>
        <source>Not connected.</source>
        <translation>غير متصل.</translation>
    </message>
    <message>
        <source>The reply is malformed.</source>
        <translation>الرد مشوّه.</translation>
    </message>
    <message>
        <source>Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: %3. Error: %4</source>
        <translation>تعذّرت قراءة كل البيانات بعد إرسال الأمر: %1. البايتات المتوقعة: %2، البايتات المستلمة: %3. الخطأ: %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation>استدعاء &quot;%1&quot; بوسيطة بحث فارغة غير مدعوم.</translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation>استدعاء &quot;%1&quot; بوسيطة الوضع &quot;%2&quot; غير مدعوم. يُرجى استخدام string أو regex.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation>تعذّر فتح المورد %1 للقراءة.</translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation>فشلت القراءة بعد %1 بايت: %2</translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation>فشلت الكتابة بعد %1 بايت: %2</translation>
    </message>
</context>
<context>
    <name>Ombrix::RestartPage</name>
    <message>
        <source>Completing the %1 Setup</source>
        <translation>جارٍ إكمال إعداد %1</translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation>اسم سياق البرنامج النصي &quot;%1&quot; غير صالح.</translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation>تعذّر فتح ملف البرنامج النصي في %1: %2</translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation>في السطر رقم: </translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation>استثناء أثناء تحميل البرنامج النصي للمكوّن &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1: %2</source>
        <translation>خطأ في دالة البرنامج النصي %1: %2</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;): %3</source>
        <translation>خطأ في دالة البرنامج النصي %1 (&quot;%2&quot;): %3</translation>
    </message>
    <message>
        <source>Error in the script function %1 (&quot;%2&quot;, line %3): %4</source>
        <translation>خطأ في دالة البرنامج النصي %1 (&quot;%2&quot;، السطر %3): %4</translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation>كائن المثبّت المطلوب في العملية %1 فارغ.</translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation>إعادة التشغيل الذاتي: صالحة فقط في وضع المحدّث أو مدير الحزم.</translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation>إعادة التشغيل الذاتي: وسائط غير صالحة</translation>
    </message>
</context>
<context>
    <name>Ombrix::ServerAuthenticationDialog</name>
    <message>
        <source>Server Requires Authentication</source>
        <translation>الخادم يتطلب المصادقة</translation>
    </message>
    <message>
        <source>You need to supply a username and password to access this site.</source>
        <translation>يجب إدخال اسم مستخدم وكلمة مرور للوصول إلى هذا الموقع.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
</context>
<context>
    <name>Ombrix::SettingsOperation</name>
    <message>
        <source>Missing argument(s) &quot;%1&quot; calling %2 with arguments &quot;%3&quot;.</source>
        <translation>وسائط مفقودة &quot;%1&quot; عند استدعاء %2 بالوسائط &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation>استدعاء &quot;%1&quot; بوسيطة الطريقة &quot;%2&quot; غير مدعوم. يُرجى استخدام set أو remove أو add_array_value أو remove_array_value.</translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation>تعذّرت كتابة ملف الإعدادات &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation>لا يمكن أن تكون أي من الوسائط فارغة: المصدر &quot;%1&quot;، الهدف &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation>تعذّر نقل الملف من &quot;%1&quot; إلى &quot;%2&quot; لأن مسار الهدف موجود ولا يمكن إزالته.</translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نقل الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>جارٍ نقل الملف &quot;%1&quot; إلى &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>Ombrix::StartMenuDirectoryPage</name>
    <message>
        <source>Start Menu shortcuts</source>
        <translation>اختصارات قائمة ابدأ</translation>
    </message>
    <message>
        <source>Select the Start Menu in which you would like to create the program&apos;s shortcuts. You can also enter a name to create a new directory.</source>
        <translation>اختر قائمة ابدأ التي تريد إنشاء اختصارات البرنامج فيها. يمكنك أيضًا إدخال اسم لإنشاء دليل جديد.</translation>
    </message>
</context>
<context>
    <name>Ombrix::TargetDirectoryPage</name>
    <message>
        <source>Installation Folder</source>
        <translation>مجلد التثبيت</translation>
    </message>
    <message>
        <source>Please specify the directory where %1 will be installed.</source>
        <translation>يُرجى تحديد المجلد الذي سيُثبّت فيه %1.</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <comment>Browse file system to choose a file</comment>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>ا&amp;ستعراض...</translation>
    </message>
    <message>
        <source>Browse file system to choose the installation directory.</source>
        <translation>استعرض نظام الملفات لاختيار مجلد التثبيت.</translation>
    </message>
    <message>
        <source>Select Installation Folder</source>
        <translation>اختر مجلد التثبيت</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation>محرك نواة مدير الحزم مفقود.</translation>
    </message>
    <message>
        <source>Empty repository URL.</source>
        <translation>عنوان URL للمستودع فارغ.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>تم إلغاء التنزيل.</translation>
    </message>
    <message>
        <source>Timeout while testing repository &quot;%1&quot;.</source>
        <translation>انتهت المهلة أثناء اختبار المستودع &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot open Updates.xml for reading: %1</source>
        <translation>تعذّر فتح Updates.xml للقراءة: %1</translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation>تعذّر تحليل Updates.xml: %1</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>فشلت المصادقة.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation>خطأ غير معروف أثناء اختبار المستودع &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation>رُفض استخدام ملف البيانات &quot;%1&quot; بصلاحيات المسؤول: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged or incomplete: the installer data at its end is missing (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; تالف أو غير مكتمل: بيانات التثبيت في نهايته مفقودة (%2) قم بتنزيل برنامج التثبيت أو إنشائه مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the maintenance tool&apos;s data in it cannot be read: %2</source>
        <translation>&quot;%1&quot; تالف: تعذّرت قراءة بيانات أداة الصيانة فيه: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged: the installer data at its end cannot be read (%2) Download or build the installer again.</source>
        <translation>&quot;%1&quot; تالف: تعذّرت قراءة بيانات التثبيت في نهايته (%2) قم بتنزيل برنامج التثبيت أو إنشائه مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Unable to start installer</source>
        <translation>تعذّر بدء تشغيل المثبّت</translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation>ملف الوجهة موجود</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation>نسخة أخرى من %1 قيد التشغيل بالفعل. انتظر حتى تنتهي، أو أغلقها، أو أعد تشغيل النظام.</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation>تعذّر حل isDefault في %1</translation>
    </message>
    <message>
        <source>A debug client has no built-in key: give the socket and the key of its server as in --start-client &lt;socket&gt;,&lt;key&gt;.</source>
        <translation>لا يملك عميل التصحيح مفتاحًا مضمّنًا: أعطِ مقبس خادمه ومفتاحه كما في --start-client &lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation>قيمة فارغة للخيار &apos;cache-path&apos;.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation>لا يمكن بدء المثبّت كمحدّث.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation>لا يمكن بدء المثبّت كمدير حزم.</translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation>لا يمكن بدء المثبّت كبرنامج إلغاء تثبيت.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation>قائمة مستودعات فارغة للخيار &apos;addRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation>قائمة مستودعات فارغة للخيار &apos;addTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation>قائمة مستودعات فارغة للخيار &apos;setTempRepository&apos;.</translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation>قائمة مستودعات فارغة للخيار &apos;installCompressedRepository&apos;.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>الملف %1 غير موجود.</translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation>قيمة غير صالحة لـ &apos;max-concurrent-operations&apos;.</translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation>وسائط مفقودة للخيار %1</translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation>وسائط غير صحيحة لـ %1</translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation>قيمة زر غير صالحة %1 </translation>
    </message>
    <message>
        <source>Error acquiring admin rights</source>
        <translation>خطأ في الحصول على صلاحيات المسؤول</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool with administrator rights was interrupted, and only a run with those rights can take back what it began. Start &quot;%1&quot; with administrator rights to repair the installation.</source>
        <translation>انقطع آخر تشغيل لأداة الصيانة بصلاحيات المسؤول، ولا يمكن التراجع عمّا بدأه إلا تشغيل بهذه الصلاحيات. شغّل &quot;%1&quot; بصلاحيات المسؤول لإصلاح التثبيت.</translation>
    </message>
    <message>
        <source>The last run of the maintenance tool was interrupted, and what it began cannot be taken back: the file system of &quot;%1&quot; is read-only. Start the maintenance tool again once it is writable to repair the installation.</source>
        <translation>انقطع آخر تشغيل لأداة الصيانة، ولا يمكن التراجع عمّا بدأه: نظام الملفات الذي يحوي &quot;%1&quot; للقراءة فقط. شغّل أداة الصيانة مرة أخرى عندما يصبح قابلاً للكتابة لإصلاح التثبيت.</translation>
    </message>
</context>
<context>
    <name>RemoteClient</name>
    <message>
        <source>Cannot get authorization.</source>
        <translation>تعذّر الحصول على التفويض.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.

Please start the setup program as a user with the appropriate rights,
or accept the elevation of access rights if being asked.</source>
        <translation>تعذّر الحصول على التفويض اللازم لمتابعة التثبيت.

يُرجى بدء برنامج الإعداد كمستخدم لديه الصلاحيات المناسبة،
أو قبول رفع صلاحيات الوصول إن طُلب منك ذلك.</translation>
    </message>
    <message>
        <source>Cannot get authorization that is needed for continuing the installation.
 Either abort the installation or use the fallback solution by running

%1

as a user with the appropriate rights and then clicking OK.</source>
        <translation>تعذّر الحصول على التفويض اللازم لمتابعة التثبيت.
 إما أن تُجهض التثبيت أو تستخدم الحل البديل بتشغيل

%1

كمستخدم لديه الصلاحيات المناسبة ثم النقر على موافق.</translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation>تعذّر فتح المورد %1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation>تعذّر فتح ملف الإعدادات %1 للقراءة: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message>
        <source>System proxy settings</source>
        <translation>إعدادات وكيل النظام</translation>
    </message>
    <message>
        <source>Manual proxy configuration</source>
        <translation>تكوين الوكيل يدويًا</translation>
    </message>
    <message>
        <source>HTTP proxy:</source>
        <translation>وكيل HTTP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>FTP proxy:</source>
        <translation>وكيل FTP:</translation>
    </message>
    <message>
        <source>Repositories</source>
        <translation>المستودعات</translation>
    </message>
    <message>
        <source>Add Username and Password for authentication if needed.</source>
        <translation>أضف اسم المستخدم وكلمة المرور للمصادقة عند الحاجة.</translation>
    </message>
    <message>
        <source>Use temporary repositories only</source>
        <translation>استخدام المستودعات المؤقتة فقط</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Show Passwords</source>
        <translation>إظهار كلمات المرور</translation>
    </message>
    <message>
        <source>Local cache</source>
        <translation>ذاكرة التخزين المؤقت المحلية</translation>
    </message>
    <message>
        <source>The meta information from remote repositories is cached to disk to improve loading times. You may select another directory to store the cache or clear the contents of the current cache.</source>
        <translation>تُخزَّن المعلومات الوصفية للمستودعات البعيدة مؤقتًا على القرص لتسريع التحميل. يمكنك اختيار مجلد آخر للتخزين المؤقت أو مسح محتويات ذاكرة التخزين المؤقت الحالية.</translation>
    </message>
    <message>
        <source>Path for cache:</source>
        <translation>مسار ذاكرة التخزين المؤقت:</translation>
    </message>
    <message>
        <source>Clearing cache...</source>
        <translation>جارٍ مسح ذاكرة التخزين المؤقت...</translation>
    </message>
    <message>
        <source>Clear cache</source>
        <translation>مسح ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Deletes the contents of the cache directory</source>
        <translation>يحذف محتويات مجلد ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Check this to use repository during fetch.</source>
        <translation>حدّد هذا الخيار لاستخدام المستودع أثناء الجلب.</translation>
    </message>
    <message>
        <source>Add the username to authenticate on the server.</source>
        <translation>أضف اسم المستخدم للمصادقة على الخادم.</translation>
    </message>
    <message>
        <source>Add the password to authenticate on the server.</source>
        <translation>أضف كلمة المرور للمصادقة على الخادم.</translation>
    </message>
    <message>
        <source>The server&apos;s URL that contains a valid repository.</source>
        <translation>عنوان URL للخادم الذي يحتوي على مستودع صالح.</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>استخدام</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Repository</source>
        <translation>المستودع</translation>
    </message>
    <message>
        <source>Default repositories</source>
        <translation>المستودعات الافتراضية</translation>
    </message>
    <message>
        <source>Temporary repositories</source>
        <translation>المستودعات المؤقتة</translation>
    </message>
    <message>
        <source>User defined repositories</source>
        <translation>المستودعات المعرّفة من المستخدم</translation>
    </message>
    <message>
        <source>Hide Passwords</source>
        <translation>إخفاء كلمات المرور</translation>
    </message>
    <message>
        <source>The repository was tested successfully.</source>
        <translation>تم اختبار المستودع بنجاح.</translation>
    </message>
    <message>
        <source>An error occurred while testing this repository.</source>
        <translation>حدث خطأ أثناء اختبار هذا المستودع.</translation>
    </message>
    <message>
        <source>Do you want to disable the repository?</source>
        <translation>هل تريد تعطيل المستودع؟</translation>
    </message>
    <message>
        <source>Do you want to enable the repository?</source>
        <translation>هل تريد تمكين المستودع؟</translation>
    </message>
</context>
<context>
    <name>TabController</name>
    <message>
        <source>Cache cleared successfully!</source>
        <translation>تم مسح ذاكرة التخزين المؤقت بنجاح!</translation>
    </message>
</context>
<context>
    <name>UndoTrash</name>
    <message>
        <source>Cannot put &quot;%1&quot; back: %2. It is kept in &quot;%3&quot;.</source>
        <translation>تعذّرت إعادة &quot;%1&quot; إلى مكانه: %2. إنه محفوظ في &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Cannot make the undo trash &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء سلة التراجع &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot keep &quot;%1&quot; in the undo trash &quot;%2&quot;: %3</source>
        <translation>تعذّر الاحتفاظ بـ &quot;%1&quot; في سلة التراجع &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>UninstallerCalculator</name>
    <message>
        <source>Deselected Components:</source>
        <translation>المكوّنات الملغى تحديدها:</translation>
    </message>
    <message>
        <source>Components replaced by &quot;%1&quot;:</source>
        <translation>المكوّنات المستبدلة بـ &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Removing virtual components without existing dependencies:</source>
        <translation>جارٍ إزالة المكوّنات الافتراضية التي ليست لها تبعيات قائمة:</translation>
    </message>
    <message>
        <source>Components dependency &quot;%1&quot; removed:</source>
        <translation>أُزيلت تبعية المكوّنات &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>Components autodependency &quot;%1&quot; removed:</source>
        <translation>أُزيلت التبعية التلقائية للمكوّنات &quot;%1&quot;:</translation>
    </message>
</context>
<context>
    <name>UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation>فشلت إعادة تسمية الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation>%1 بالضبط</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>%1 على الأقل</translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation>%1 على الأكثر</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والعدد المتوقع %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
            <numerusform>وسائط غير صالحة في %1: عدد الوسائط المعطاة %n، والمتوقع %2 بالصيغة: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation>عناصر متداخلة بعمق يزيد على %1 مستوى</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation>لا يمكن نسخ ملف غير موجود: %1</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation>تعذّر حذف الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation>تعذّرت استعادة ملف النسخة الاحتياطية إلى &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء نسخة احتياطية من الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>تعذّرت استعادة ملف النسخة الاحتياطية لـ &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation>التجزئات التشفيرية غير متطابقة.</translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation>اكتمل التنزيل.</translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>تم إلغاء التنزيل.</translation>
    </message>
    <message>
        <source>%1 downloaded.</source>
        <translation>نُزّل %1.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>(%1/sec)</source>
        <translation>(%1/ث)</translation>
    </message>
    <message>
        <source> - unknown time remaining.</source>
        <translation> - الوقت المتبقي غير معروف.</translation>
    </message>
    <message>
        <source> - %1%2%3%4 remaining.</source>
        <translation> - يتبقى %1%2%3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s), </source>
        <translation>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يوم، </numerusform>
            <numerusform>%n يومان، </numerusform>
            <numerusform>%n أيام، </numerusform>
            <numerusform>%n يومًا، </numerusform>
            <numerusform>%n يوم، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s), </source>
        <translation>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعة، </numerusform>
            <numerusform>%n ساعتان، </numerusform>
            <numerusform>%n ساعات، </numerusform>
            <numerusform>%n ساعةً، </numerusform>
            <numerusform>%n ساعة، </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقةً</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانيةً</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation>تعذّر تنزيل %1. تعذّر إنشاء مجلد لـ &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation>تعذّر تنزيل %1. تعذّر إنشاء الملف &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation>تعذّر تنزيل %1. فشلت الكتابة في الملف &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation>تعذّر تنزيل %1. أجاب الخادم عن الطلب المستأنف بنطاق خاطئ.</translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation>تعذّر تنزيل %1. رُفضت إعادة التوجيه إلى &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation>تعذّر تنزيل %1. عمليات إعادة توجيه كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation>الخادم لا يستجيب.</translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation>تعذّر تنزيل %1. فشل استئناف النقل: %2</translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation>أُلغي طلب المصادقة.</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>Secure Connection Failed</source>
        <translation>فشل الاتصال الآمن</translation>
    </message>
    <message>
        <source>There was an error during connection to: %1.</source>
        <translation>حدث خطأ أثناء الاتصال بـ: %1.</translation>
    </message>
    <message>
        <source>This could be a problem with the server&apos;s configuration, or it could be someone trying to impersonate the server.</source>
        <translation>قد تكون هذه مشكلة في إعدادات الخادم، أو قد يحاول أحدهم انتحال صفة الخادم.</translation>
    </message>
    <message>
        <source>If you have connected to this server successfully in the past or trust this server, the error may be temporary and you can try again.</source>
        <translation>إن كنت قد اتصلت بهذا الخادم بنجاح سابقًا أو كنت تثق به، فقد يكون الخطأ مؤقتًا ويمكنك المحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Certificate SHA-256 fingerprint: %1</source>
        <translation>بصمة SHA-256 للشهادة: %1</translation>
    </message>
    <message>
        <source>Accept Certificate and Try Again</source>
        <translation>قبول الشهادة وإعادة المحاولة</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>أجاب الخادم %1 %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للقراءة: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation>تعذّر فتح الملف &quot;%1&quot; للكتابة: %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة الملف &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation>فشلت الكتابة في الملف &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة المجلد &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation>تعذّرت إزالة الملف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>تعذّر نسخ الملف &quot;%1&quot; إلى &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation>تعذّرت استعادة ملف النسخة الاحتياطية لـ &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation>تعذّرت قراءة ملف الموارد &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation>تعذّرت إزالة المجلد &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation>المجلد غير موجود.</translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation>تعذّرت إعادة إنشاء المجلد &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation>بدأ %1</translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation>لا يمكن إيقاف %1</translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation>تعذّر إيقاف المهمة %1</translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation>لا يمكن إيقاف %1 مؤقتًا</translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation>تعذّر إيقاف المهمة %1 مؤقتًا</translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation>تعذّر استئناف المهمة %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>اكتمل %1</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation>تعذّر الوصول إلى معلومات الحزم لهذا التطبيق.</translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation>لم تُعيَّن مصادر حزم لهذا التطبيق.</translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation>
            <numerusform>عُثر على تحديثات (العدد: %n).</numerusform>
            <numerusform>عُثر على تحديث واحد (%n).</numerusform>
            <numerusform>عُثر على تحديثين (%n).</numerusform>
            <numerusform>عُثر على %n تحديثات.</numerusform>
            <numerusform>عُثر على %n تحديثًا.</numerusform>
            <numerusform>عُثر على %n تحديث.</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation>جارٍ تنزيل Updates.xml من مصادر التحديث.</translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation>تعذّر تنزيل مصدر الحزم %1 من &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation>نُزّلت ملفات Updates.xml من مصادر التحديث.</translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation>جارٍ حساب التحديثات القابلة للتطبيق.</translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation>حُسبت تحديثات التطبيق.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation>يحتوي Updates.xml على محتوى غير صالح: %1</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation>تعذّرت قراءة &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation>العنصر الجذر %1 غير متوقع، يجب أن يكون &quot;Updates&quot;.</translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation>العنصر ApplicationName مفقود.</translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation>العنصر ApplicationVersion مفقود.</translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation>عنصر PackageUpdate دون Name</translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation>عنصر PackageUpdate دون Version</translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation>عنصر PackageUpdate دون ReleaseDate</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The following options are mutually exclusive: %1.</source>
        <translation>الخيارات التالية متنافية: %1.</translation>
    </message>
    <message>
        <source>%1 commands provided, only one can be used at a time.</source>
        <translation>تم تقديم %1 من الأوامر، ولا يمكن استخدام إلا أمر واحد في كل مرة.</translation>
    </message>
    <message>
        <source>Found command but it is not given as the first positional argument. &quot;%1&quot; given.</source>
        <translation>تم العثور على أمر لكنه ليس الوسيطة الموضعية الأولى. القيمة المعطاة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option: </source>
        <translation>خيار غير معروف: </translation>
    </message>
    <message>
        <source>Unknown exception caught.</source>
        <translation>التُقط استثناء غير معروف.</translation>
    </message>
    <message>
        <source>A debug server has no built-in key: give one as in --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</source>
        <translation>لا يملك خادم التصحيح مفتاحًا مضمّنًا: أعطِ مفتاحًا كما في --start-server DEBUG,&lt;socket&gt;,&lt;key&gt;.</translation>
    </message>
    <message>
        <source>The server&apos;s key is missing on standard input.</source>
        <translation>مفتاح الخادم مفقود على الإدخال القياسي.</translation>
    </message>
    <message>
        <source>Wrong argument(s) for option --%1</source>
        <translation>وسائط غير صحيحة للخيار --%1</translation>
    </message>
    <message>
        <source>The graphical installer needs a display, and there is none (DISPLAY is not set). Start it in a desktop session, or run it headless with a command such as install, update, remove or list: --help lists them all.</source>
        <translation>يحتاج برنامج التثبيت الرسومي إلى شاشة، ولا توجد أي شاشة (لم يتم تعيين DISPLAY). شغّله في جلسة سطح مكتب، أو شغّله دون واجهة بأمر مثل install أو update أو remove أو list: يسرد --help جميع الأوامر.</translation>
    </message>
</context>
</TS>
