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
    <name>BinaryContent</name>
    <message>
        <source>Cannot seek to %1 to read the operation data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected size of the operation data at %1: read %2 of %3 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged resource collection index at %1: the name %2 is reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open meta resource %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BinaryLayout</name>
    <message>
        <source>Cannot seek to %1 to read the embedded meta data count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected mismatch of meta resources. Read %1, expected: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot seek to %1 to read the resource collection segment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected payload size %1 for a payload ending at %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineInterface</name>
    <message>
        <source>Cannot check updates with installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot list installed packages with installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update packages with installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot perform default installation with maintenance tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot uninstall packages with installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline installer can only be created with an online installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing components argument.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineParser</name>
    <message>
        <source>
Ombrix supports both GUI and headless mode. The installation operations can be invoked with the following commands and options. Note that the options marked with &quot;CLI&quot; are available in the headless mode only.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The --%1 option can be used to specify
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>additional filters for the search operation
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbose mode. Prints out more information. Adding -%1 or --%2 more than once increases verbosity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enables logging according to passed rules. Comma separated logging rules have the following syntax: loggingCategory=true/false. Passing empty logging rules enables all logging categories. The following rules enable a single category: obx.*=false, obx.category=true. The following logging categories are available:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command to be run by installer. Note that this feature may be disabled by vendor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra arguments for command, each separated by space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key-value pair to be set internally by the framework.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Http authentication required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to supply a Username and Password to access this site.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path &quot;%1&quot; exists but is not a directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallerCalculator</name>
    <message>
        <source>Impossible dependency resolution detected. Forced install component &quot;%1&quot; would be uninstalled because its dependency &quot;%2&quot; is marked for uninstallation with reason: &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalPackageHub</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parse error in %1 at %2, %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &apos;Packages&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contains invalid content: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name specified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LockFile</name>
    <message>
        <source>Cannot create lock file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write PID to lock file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot obtain the lock for file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot release the lock for file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix</name>
    <message>
        <source>Cannot copy file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files and the installation. %1 are available, while the minimum required is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space to store all selected components! %1 are available, while the minimum required is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space to store temporary files! %1 are available, while the minimum required is %2. You may select another location for the temporary files by modifying the local cache path from the installer settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 1% of the volume&apos;s space available afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume you selected for installation seems to have sufficient space for installation, but there will be less than 100 MB available afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation will use %1 of disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve all dependencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve components to uninstall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components about to be removed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set permissions for file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid component &quot;%1&quot; with version &quot;%2&quot; in &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No marker found, stopped after %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::Component</name>
    <message>
        <source>Components cannot have children in updater mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the requested UI file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the requested license file &quot;%1&quot;: %2.

%3 &quot;%4&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The license file name is not a plain file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Info: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error loading the selected component. This component cannot be installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: Operation %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ComponentModel</name>
    <message>
        <source>Component is marked for installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component is marked for uninstallation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ConsumeOutputOperation</name>
    <message>
        <source>&lt;to be saved installer key name&gt; &lt;executable&gt; [argument1] [argument2] [...]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the output of &quot;%1&quot; to an empty installer key value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to run command: &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no result within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::CopyDirectoryOperation</name>
    <message>
        <source>&lt;source&gt; &lt;target&gt; [&quot;forceOverwrite&quot;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument in %1: Third argument needs to be forceOverwrite, if specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument in %1: Directory &quot;%2&quot; is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateDesktopEntryOperation</name>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to overwrite file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write desktop entry to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLinkOperation</name>
    <message>
        <source>Cannot create link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove link from &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateLocalRepositoryOperation</name>
    <message>
        <source>Installer at &quot;%1&quot; needs to be an offline one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create target directory: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception caught: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create path &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create archive &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::CreateShortcutOperation</name>
    <message>
        <source>&lt;target&gt; &lt;link location&gt; [target arguments] [&quot;workingDirectory=...&quot;] [&quot;iconPath=...&quot;] [&quot;iconId=...&quot;] [&quot;description=...&quot;]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::DownloadArchivesJob</name>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading hash signature failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find component for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 not supported (URL: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading archive &quot;%1&quot; for component %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash verification while downloading failed. This is a temporary error, please retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot verify Hash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download archive %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry count (%1) exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fetch archives: %1
Error while loading %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::Downloader</name>
    <message>
        <source>Invalid source URL &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not open for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target file &quot;%1&quot; already exists but is not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect loop detected for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect from &quot;%1&quot; to &quot;%2&quot; refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many redirects while downloading &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown network error while downloading &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while downloading &apos;%1&apos;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network transfers canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and resume not supported by network transfers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ElevatedExecuteOperation</name>
    <message>
        <source>Cannot start: &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start detached: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program crashed: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution failed (Unexpected exit code: %1): &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ExtractArchiveOperation</name>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open archive &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading contents of archive &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot extract &quot;%1&quot;: it would be written outside of &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the list of files extracted from &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing files extracted from &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::FakeStopProcessForUpdateOperation</name>
    <message>
        <source>Cannot get package manager core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This process should be stopped before continuing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These processes should be stopped before continuing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::GenericDataCache</name>
    <message>
        <source>Cannot initialize cache with empty path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot; for cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot initialize cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot synchronize invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot clear invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove manifest file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while clearing cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve item from invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve items from invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register item to invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register null item.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register invalid item with checksum %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register item with checksum %1. An item with the same checksum already exists in cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while copying item to path &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove item from invalidated cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove item specified by checksum %1: no such item exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while removing directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while invalidating cache: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open manifest file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write contents for manifest file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::GlobalSettingsOperation</name>
    <message>
        <source>Settings are not writable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::InstallIconsOperation</name>
    <message>
        <source>&lt;source path&gt; [vendor prefix]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Argument: source directory must not be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot prepare to backup file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot backup file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to overwrite &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveArchive</name>
    <message>
        <source>Cannot read entry header: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot close archive &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write entry header for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write data of &quot;%1&quot; to the archive: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::LibArchiveWrapperPrivate</name>
    <message>
        <source>The connection to the privileged helper was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read archive &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::LicenseOperation</name>
    <message>
        <source>No license files found to copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed installer object in %1 operation is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write license file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::LineReplaceOperation</name>
    <message>
        <source>Invalid argument in %1: Empty search argument is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::MetadataJob</name>
    <message>
        <source>Metadata download canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repository actions restarted the metadata download more than %1 times. Giving up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing package manager core engine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching latest update information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception during download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure to fetch repositories.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fetch Updates.xml from repository %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open Updates.xml of repository %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fetch a valid version of Updates.xml from repository %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... %1/%2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retrieving meta information from remote repository... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum mismatch detected for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting meta information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception during extracting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Updating local cache with %n new items...</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Unknown exception during updating cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot unpack compressed repositories: no temporary directory could be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking compressed repositories. This may take a while...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot fetch compressed repositories: no temporary directory could be created.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 requires valid credentials for &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while extracting archive &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry &quot;%1&quot; lies outside of its directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open extracted file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported archive &quot;%1&quot;: no handler registered for file suffix &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing the cache directory and restarting the application may solve this.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCore</name>
    <message>
        <source>Cannot elevate access rights while running from command line. Please restart the application as administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while elevating access rights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation path cannot be empty, please specify a valid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation path cannot be relative, please specify an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path or installation directory contains non ASCII characters. This is currently not supported! Please choose a different path or installation directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the install directory is completely deleted, installing in %1 is forbidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation path must not contain &quot;%1&quot;, please specify a valid directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory you selected already exists and contains an installation. Choose a different target for installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected an existing, non-empty directory for installation.
Note that it will be completely wiped on uninstallation of this application.
It is not advisable to install into this directory as installation might fail.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected an existing file or symlink, please choose a different target for installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing Maintenance Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading packages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation canceled by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All downloads finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application not running in Package Manager mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No installed packages found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application running in Uninstaller mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an important update available, please run the updater first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure to read packages from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve meta information: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find any update source information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot retrieve remote tree %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependency cycle between components &quot;%1&quot; and &quot;%2&quot; detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User input is required but the output device is not associated with a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceling the Installer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some components could not be removed completely because administrative rights could not be acquired: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some components could not be removed completely because an unknown error happened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unresolved dependencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading component scripts...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write installer configuration to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No named component can be uninstalled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::PackageManagerCorePrivate</name>
    <message>
        <source>Invalid archive name &quot;%1&quot; of component %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the archive &quot;%1&quot; of component %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create temporary directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the offline installer &quot;%1&quot;: the name is not a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing offline base binary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to seek in file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write offline binary to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy replacemement binary to temporary location &quot;%1&quot; from &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove temporary directory &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install %1. Component not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install %1. Component is virtual.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install %1. Component is a descendant of a virtual component %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component %1 already installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is installed only as automatic dependency to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install component %1. Component is not checkable, meaning you have to select one of the subcomponents.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot install component %1. There was a problem loading this component, so it is marked unstable and cannot be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable &apos;TargetDir&apos; not set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the installation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to install from network location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Maintenance Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating local repository</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Processes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These processes should be stopped to continue:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installation canceled by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry count exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove data file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot set the permissions of &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing maintenance tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create target directory for installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing installer configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating the installer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create offline installer. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing offline generation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline generation completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline generation aborted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installer Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during removal process:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 operations rolled back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rollbacks complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal completed successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 components installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All components installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to unpack components...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 operations completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking components...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during installation process (%1):
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing component %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not possible to run that operation from a network location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing deselected components...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update aborted!</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::RegisterFileTypeOperation</name>
    <message>
        <source>Registering file types is only supported on Windows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ReplaceOperation</name>
    <message>
        <source>Current search argument calling &quot;%1&quot; with empty search argument is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current mode argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use string or regex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::Resource</name>
    <message>
        <source>Cannot open resource %1 for reading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read failed after %1 bytes: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write failed after %1 bytes: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::ScriptEngine</name>
    <message>
        <source>Invalid script context name &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open script file at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on line number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exception while loading the component script &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may be solved by restarting the application after clearing the cache from:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::SelfRestartOperation</name>
    <message>
        <source>Installer object needed in operation %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Restart: Only valid within updater or package manager mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Restart: Invalid arguments</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current method argument calling &quot;%1&quot; with arguments &quot;%2&quot; is not supported. Please use set, remove, add_array_value, or remove_array_value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write settings file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::SimpleMoveFileOperation</name>
    <message>
        <source>None of the arguments can be empty: source &quot;%1&quot;, target &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move file from &quot;%1&quot; to &quot;%2&quot;, because the target path exists and is not removable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving file &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ombrix::TestRepository</name>
    <message>
        <source>Missing package manager core engine.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot parse Updates.xml: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Kimlik doğrulaması başarısız oldu.</translation>
    </message>
    <message>
        <source>Unknown error while testing repository &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OmbrixBase</name>
    <message>
        <source>The graphical installer is not available in this build. Run a command instead, for example &quot;%1 install&quot;; see &quot;%1 --help&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PayloadLocator</name>
    <message>
        <source>Refusing to use the data file &quot;%1&quot; with administrator rights: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFile</name>
    <message>
        <source>Destination file exists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Another %1 instance is already running. Wait until it finishes, close it, or restart your system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resolve isDefault in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceCollectionManager</name>
    <message>
        <source>Cannot open resource %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open settings file %1 for reading: %2</source>
        <translation type="unfinished"></translation>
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
    <name>StartUp</name>
    <message>
        <source>Empty value for option &apos;cache-path&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start installer binary as updater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start installer binary as package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start installer binary as uninstaller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addRepository&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;addTempRepository&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;setTempRepository&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty repository list for option &apos;installCompressedRepository&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid value for &apos;max-concurrent-operations&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments missing for option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect arguments for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid button value %1 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlNesting</name>
    <message>
        <source>elements nested deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::CopyOperation</name>
    <message>
        <source>Cannot copy a non-existent file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore backup file into &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::DeleteOperation</name>
    <message>
        <source>Cannot create backup of file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::FileDownloader</name>
    <message>
        <source>Cryptographic hashes do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download canceled.</source>
        <translation>İndirme iptal edildi.</translation>
    </message>
</context>
<context>
    <name>ZelUpdater::HttpDownloader</name>
    <message>
        <source>Cannot download %1. Cannot create directory for &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. Cannot create file &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. Writing to file &quot;%2&quot; failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. The server answered the resumed request with a wrong range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. Redirect to &quot;%2&quot; refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. Too many redirects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download %1. Resuming the transfer failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication request canceled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::LocalFileDownloader</name>
    <message>
        <source>Cannot open file &quot;%1&quot; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing to file &quot;%1&quot; failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MkdirOperation</name>
    <message>
        <source>Cannot create directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::MoveOperation</name>
    <message>
        <source>Cannot remove file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy file &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore backup file for &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::ResourceFileDownloader</name>
    <message>
        <source>Cannot read resource file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::RmdirOperation</name>
    <message>
        <source>Cannot remove directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot recreate directory &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::Task</name>
    <message>
        <source>%1 started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot stop task %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot pause task %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resume task %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateFinder</name>
    <message>
        <source>Cannot access the package information of this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No package sources set for this application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n update(s) found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading Updates.xml from update sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download package source %1 from &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates.xml file(s) downloaded from update sources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing applicable updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application updates computed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdateOperation</name>
    <message>
        <source>Renaming file &quot;%1&quot; to &quot;%2&quot; failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exactly %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid arguments in %1: %n arguments given, %2 arguments expected in the form: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZelUpdater::UpdatesInfoData</name>
    <message>
        <source>Updates.xml contains invalid content: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root element %1 unexpected, should be &quot;Updates&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ApplicationName element is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ApplicationVersion element is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PackageUpdate element without Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PackageUpdate element without Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PackageUpdate element without ReleaseDate</source>
        <translation type="unfinished"></translation>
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
        <source>The privileged helper server is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
