// Loading a component from package metadata, its scripts and hooks, and its operations.

#include "component.h"
#include "component_p.h"
#include "componenthost.h"
#include "componentkeys.h"
#include "componentoptions.h"

#include "adminrightsprovider.h"
#include "archivefactory.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "localpackagehub.h"
#include "messageboxhandler.h"
#include "scriptengine.h"
#include "settings.h"
#include "update.h"
#include "updateoperationfactory.h"
#include "utils.h"

#include <QApplication>
#include <QDirIterator>
#include <QFont>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>
#include <QUiLoader>
#include <QWidget>

#include <memory>

namespace Ombrix {

namespace {

const QString scTrue = QStringLiteral("true");
const QString scFalse = QStringLiteral("false");
const QString scInstallScript = QStringLiteral("installScript");
const QString scPostLoadScript = QStringLiteral("postLoadScript");
const QString scComponent = QStringLiteral("component");
const QString scExtract = QStringLiteral("Extract");
// createOperationsForPath cuts this prefix off by its length of 12 characters, so the paths handed
// to it must start with exactly this text.
const QString scInstallerScheme = QStringLiteral("installer://");

// True when the component script's method of that name took the path: it returned a value, or it
// failed and the guard forwarded the failure (throwing it on when C++ made the call).
bool scriptTookPath(const Component &component, const ScriptEngine::NativeCallGuard &guard,
                    const QString &method, const QString &path)
{
    try {
        return !component.callScriptMethod(method, {path}).isUndefined();
    } catch (const Error &error) {
        guard.forward(error);
        // If the guard returns instead of throwing, the path still counts as taken, so no default
        // operations are made for it after a failure.
        return true;
    }
}

// The process-wide loader of user interface files, made on first use.
QUiLoader *uiLoader()
{
    // The loader is a child of the application object and dies with it; the QPointer then reads
    // null and the next call makes a new one instead of using a dangling pointer.
    static QPointer<QUiLoader> loader;
    if (!loader) {
        loader = new QUiLoader(QCoreApplication::instance());
        loader->setTranslationEnabled(true);
        loader->setLanguageChangeEnabled(true);
    }
    return loader;
}

} // namespace

// Loading from package metadata.

QString ComponentPrivate::metadataDirectory() const
{
    // The trailing slash matters: loadLicenses and translatedLicenseFile append file names to this
    // text directly. With path "/tmp/m" and name "org.a" the result is "/tmp/m/org.a/".
    return m_localTempPath + QLatin1Char('/') + m_componentName + QLatin1Char('/');
}

// Fills the component from a repository update: text values and flags first, then the files in the
// metadata directory. The file loaders can throw Error, which leaves the values set before it in
// place and the operations not yet taken over.
void Component::loadDataFromPackage(const ZelUpdater::Update &update)
{
    for (const QString &key : ComponentKey::textValueKeys())
        setValue(key, update.data(key).toString());
    d->m_scripts = update.data(ComponentKey::Script).toHash();

    QString forced = update.data(ComponentKey::ForcedInstallation, scFalse).toString().toLower();
    if (ComponentOptions::noForceInstallation())
        forced = scFalse;
    setValue(ComponentKey::ForcedInstallation, forced);
    setValue(ComponentKey::ContentSha1, update.data(ComponentKey::ContentSha1).toString());
    // An index without a checksum setting (or with an empty one) keeps the check on.
    QString checkSha1 = update.data(ComponentKey::CheckSha1CheckSum, scTrue).toString().toLower();
    if (checkSha1.isEmpty())
        checkSha1 = scTrue;
    setValue(ComponentKey::CheckSha1CheckSum, checkSha1);

    // The entry may be missing or of another type; the component then gets an empty tree name and
    // the flag for moving children is false.
    const QVariant treeName = update.data(ComponentKey::TreeName);
    const auto treeNamePair = treeName.canConvert<QPair<QString, bool>>()
        ? treeName.value<QPair<QString, bool>>()
        : qMakePair(QString(), false);
    setValue(ComponentKey::TreeName, treeNamePair.first);
    d->m_treeNameMoveChildren = treeNamePair.second;

    // A package viewer stops with the plain values: the metadata directory is not read and
    // m_operationsData keeps its previous content.
    if (d->m_host->isPackageViewer())
        return;

    setLocalTempPath(pathFromUrl(update.packageSource().url));
    const QString directory = d->metadataDirectory();
    const QStringList uis = splitCommaList(update.data(ComponentKey::UserInterfaces).toString());
    if (!uis.isEmpty())
        loadUserInterfaces(QDir(directory), uis);
    const QStringList qms = splitCommaList(update.data(ComponentKey::Translations).toString());
    if (!qms.isEmpty())
        loadTranslations(QDir(directory), qms);
    const QHash<QString, QVariant> licenseHash = update.data(ComponentKey::Licenses).toHash();
    if (!licenseHash.isEmpty())
        loadLicenses(directory, licenseHash);

    // The order of the pairs is kept, because loadXMLOperations adds the operations in that order.
    // A value of another type leaves m_operationsData as it was.
    const QVariant operations = update.data(ComponentKey::Operations);
    if (operations.canConvert<QList<QPair<QString, QVariant>>>())
        m_operationsData = operations.value<QList<QPair<QString, QVariant>>>();
}

void Component::loadDataFromPackage(const ZelUpdater::LocalPackage &package)
{
    setValue(ComponentKey::Name, package.name);
    setValue(ComponentKey::DisplayName, package.title);
    setValue(ComponentKey::Description, package.description);
    setValue(ComponentKey::Version, package.version);
    setValue(ComponentKey::InheritVersionFrom, package.inheritVersionFrom);
    setValue(ComponentKey::InstalledVersion, package.version);
    setValue(ComponentKey::LastUpdateDate, package.lastUpdateDate.toString(Qt::TextDate));
    setValue(ComponentKey::InstallDate, package.installDate.toString(Qt::TextDate));
    setValue(ComponentKey::UncompressedSize, QString::number(package.uncompressedSize));
    setValue(ComponentKey::Dependencies, package.dependencies.join(QLatin1String(", ")));
    setValue(ComponentKey::AutoDependOn, package.autoDependOn.join(QLatin1String(", ")));
    setValue(ComponentKey::SortingPriority, QString::number(package.sortingPriority));
    setValue(ComponentKey::ForcedInstallation, package.forcedInstallation ? scTrue : scFalse);
    setValue(ComponentKey::Virtual, package.isVirtual ? scTrue : scFalse);
    setValue(ComponentKey::CurrentState, QStringLiteral("Installed"));
    setValue(ComponentKey::Checkable, package.checkable ? scTrue : scFalse);
    setValue(ComponentKey::ExpandedByDefault, package.expandedByDefault ? scTrue : scFalse);
    setValue(ComponentKey::ContentSha1, package.contentSha1);
    setValue(ComponentKey::TreeName, package.treeName.first);
    d->m_treeNameMoveChildren = package.treeName.second;
    // Reads back the joined text, so it must follow the line that sets Dependencies.
    setValue(ComponentKey::LocalDependencies, value(ComponentKey::Dependencies));
}

// Rebuilds a package record from the stored values, the reverse of loading from a LocalPackage.
// The install and last update dates are not filled in, so a caller that needs them must set them
// itself. Numbers that do not parse become 0.
ZelUpdater::LocalPackage Component::localPackage() const
{
    ZelUpdater::LocalPackage package;
    package.name = name();
    package.version = value(ComponentKey::Version);
    package.title = value(ComponentKey::DisplayName);
    package.treeName = qMakePair(value(ComponentKey::TreeName), treeNameMoveChildren());
    package.description = value(ComponentKey::Description);
    package.sortingPriority = value(ComponentKey::SortingPriority).toInt();
    package.dependencies = dependencies();
    package.autoDependOn = autoDependencies();
    package.forcedInstallation = forcedInstallation();
    package.isVirtual = isVirtual();
    package.uncompressedSize = value(ComponentKey::UncompressedSize).toULongLong();
    package.inheritVersionFrom = value(ComponentKey::InheritVersionFrom);
    package.checkable = isCheckable();
    package.expandedByDefault = isExpandedByDefault();
    package.contentSha1 = value(ComponentKey::ContentSha1);
    return package;
}

// Loads each matching file of the directory itself, without descending into subdirectories, and
// registers the widget under its object name. The first file that cannot be opened or parsed
// throws Error; widgets registered before it stay.
void Component::loadUserInterfaces(const QDir &directory, const QStringList &patterns)
{
    // Widgets can exist only under a QApplication, so a run with a bare core application skips the
    // files silently.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;

    QDirIterator it(directory.path(), patterns, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            throw Error(
                tr("Cannot open the requested UI file \"%1\": %2.\n\n%3 \"%4\"")
                    .arg(
                        it.fileName(), file.errorString(),
                        tr("This may be solved by restarting the application after clearing the cache from:"),
                        d->m_host->settings().localCachePath()));
        }
        QWidget *widget = uiLoader()->load(&file, nullptr);
        if (!widget) {
            throw Error(
                tr("Cannot load the requested UI file \"%1\": %2.\n\n%3 \"%4\"")
                    .arg(
                        it.fileName(), uiLoader()->errorString(),
                        tr("This may be solved by restarting the application after clearing the cache from:"),
                        d->m_host->settings().localCachePath()));
        }
        if (ScriptEngine *engine = d->scriptEngine())
            engine->newQObject(widget, true);
        // A widget already registered under this name is deleted first, otherwise the insert would
        // drop the table's pointer to it and leak it. Deleting null is harmless when the name is
        // new.
        delete d->m_userInterfaces.value(widget->objectName()).data();
        d->m_userInterfaces.insert(widget->objectName(), widget);
    }
}

void Component::loadTranslations(const QDir &directory, const QStringList &patterns)
{
    const QStringList configured = d->m_host->settings().translations();
    const QStringList uiLanguages = QLocale().uiLanguages();
    const QString uiLanguage = uiLanguages.value(0, QStringLiteral("en"));

    QDirIterator it(directory.path(), patterns, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString base = it.fileName().section(QLatin1Char('.'), 0, 0);
        bool chosen = false;
        if (configured.isEmpty()) {
            // Without configured translations the first interface language decides: base "de" fits
            // "de-AT", while "fr" does not.
            chosen = uiLanguage.startsWith(base, Qt::CaseInsensitive);
        } else {
            // With configured translations the system language plays no part; base "de" is looked
            // for as "obx_de", so the entry "obx_de.qm" fits.
            for (const QString &entry : configured)
                chosen = chosen || entry.startsWith(QLatin1String("obx_") + base, Qt::CaseInsensitive);
        }
        if (!chosen)
            continue;
        // The smart pointer deletes a translator that fails to load. After release() the
        // component, given as its parent, owns it, and its destruction also takes the translator
        // out of the application.
        std::unique_ptr<QTranslator> translator(new QTranslator(this));
        if (translator->load(path))
            QCoreApplication::installTranslator(translator.release());
    }
}

// Reads the text of each license and stores it with the license's own entries under the same key.
// A refused or unreadable file throws Error, so the licenses after it are not loaded.
void Component::loadLicenses(const QString &directory, const QHash<QString, QVariant> &licenses)
{
    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        QVariantMap license = it.value().toMap();
        const QString fileName = license.value(QStringLiteral("file")).toString();
        const QString defaultPath = directory + fileName;
        const QString hint
            = tr("This may be solved by restarting the application after clearing the cache from:");
        // The name comes from a repository index: it may name nothing outside the metadata directory.
        if (!isPlainPathSegment(fileName)) {
            throw Error(tr("Cannot open the requested license file \"%1\": %2.\n\n%3 \"%4\"")
                            .arg(defaultPath, tr("The license file name is not a plain file name"), hint,
                                 d->m_host->settings().localCachePath()));
        }

        QFile file(d->translatedLicenseFile(directory, fileName));
        if (!file.open(QIODevice::ReadOnly)) {
            throw Error(
                tr("Cannot open the requested license file \"%1\": %2.\n\n%3 \"%4\"")
                    .arg(file.fileName(), file.errorString(), hint, d->m_host->settings().localCachePath()));
        }
        license.insert(QStringLiteral("content"), QString::fromUtf8(file.readAll()));
        d->m_licenses.insert(it.key(), license);
    }
}

// Looks for a translated copy beside the license, in the order of the user's languages:
// "license.txt" with candidate "de" is sought as "license_de.txt". Without a hit the plain file's
// path is returned, whether or not it exists.
QString ComponentPrivate::translatedLicenseFile(const QString &directory, const QString &fileName) const
{
    const QString base = fileName.section(QLatin1Char('.'), 0, 0);
    const QString suffix = fileName.section(QLatin1Char('.'), 1);
    const QStringList uiLanguages = QLocale().uiLanguages();
    for (const QString &language : uiLanguages) {
        // The plain file stands for English, so languages ranked after English are not tried: with
        // "de, en, fr" a French copy is ignored.
        if (QLocale(language).language() == QLocale::English)
            break;
        for (const QString &candidate : localeCandidates(language)) {
            const QString path = QStringLiteral("%1%2_%3.%4").arg(directory, base, candidate, suffix);
            if (QFileInfo::exists(path))
                return path;
        }
    }
    return directory + fileName;
}

QWidget *Component::userInterface(const QString &name) const
{
    return d->m_userInterfaces.value(name).data();
}

QStringList Component::userInterfaces() const
{
    return d->m_userInterfaces.keys();
}

QHash<QString, QVariantMap> Component::licenses() const
{
    return d->m_licenses;
}

void Component::updateModelData(const QString &key, const QString &value)
{
    if (key == ComponentKey::Virtual) {
        setData(value.toLower() == scTrue ? ComponentOptions::virtualComponentsFont() : QFont(),
                Qt::FontRole);
        // The parent takes the child out and appends it again, so that it is placed anew with its
        // changed virtual state.
        if (Component *parent = d->m_parentComponent) {
            parent->removeComponent(this);
            parent->appendComponent(this);
        }
        emit virtualStateChanged();
    } else if (key == ComponentKey::DisplayName) {
        setData(value, Qt::DisplayRole);
    } else if (key == ComponentKey::DisplayVersion) {
        setData(value, InstalledVersionRole);
    } else if (key == ComponentKey::RemoteDisplayVersion) {
        setData(value, NewVersionRole);
    } else if (key == ComponentKey::ReleaseDate) {
        setData(value, ReleaseDateRole);
    } else if (key == ComponentKey::UncompressedSize) {
        setData(humanReadableSize(this->value(ComponentKey::UncompressedSizeSum).toLongLong(), 2), SizeRole);
    } else if (key == ComponentKey::UpdateText || key == ComponentKey::Description) {
        setData(d->toolTip(), Qt::ToolTipRole);
    }
}

QString ComponentPrivate::toolTip() const
{
    QString tip;
    const QString updateText = m_vars.value(ComponentKey::UpdateText);
    if (m_host->isUpdater() && !updateText.isEmpty()) {
        tip = m_vars.value(ComponentKey::Description) + QLatin1String("<br><br>")
            + Component::tr("Update Info: ") + updateText;
    } else {
        tip = QStringLiteral("<html><body>%1</body></html>").arg(m_vars.value(ComponentKey::Description));
    }
    if (q->isUnstable()) {
        tip += QLatin1String("<br>")
            + Component::tr(
                   "There was an error loading the selected component. This component cannot be installed.");
    }
    // Turns each {external-link}='target' into an anchor whose target and label are both the
    // quoted text. The match is lazy, so two links in one description stay separate.
    static const QRegularExpression externalLink(QStringLiteral("{external-link}='(.*?)'"));
    return tip.replace(externalLink, QStringLiteral("<a href=\"\\1\">\\1</a>"));
}

// Adds up the sizes of this component and its whole subtree, refreshing each child on the way. A
// component chosen for install with 100 bytes and an unchosen child of 50 gives 100; with the
// child chosen too, 150.
quint64 Component::updateUncompressedSize()
{
    quint64 size = 0;
    const bool sized = installAction() == ComponentModelHelper::Install
        || installAction() == ComponentModelHelper::KeepInstalled;
    if (sized)
        size = value(ComponentKey::UncompressedSize).toULongLong();
    for (Component *child : qAsConst(d->m_allChildComponents))
        size += child->updateUncompressedSize();

    setValue(ComponentKey::UncompressedSizeSum, QString::number(size));
    // A zero total is still shown for a component that is installed or kept; one that is neither
    // and has no size beneath it gets an empty cell.
    if (size != 0 || sized)
        setData(humanReadableSize(qint64(size), 2), SizeRole);
    else
        setData(QVariant(), SizeRole);
    return size;
}

QStringList Component::archives() const
{
    const QString archivesDirectory = QStringLiteral("installer://%1/").arg(name());
    const QString version = value(ComponentKey::Version);
    QStringList result;
    const QStringList entries = QDir(archivesDirectory).entryList();
    for (const QString &entry : entries) {
        if (entry.contains(version))
            result.append(archivesDirectory + entry);
    }
    return result;
}

void Component::addDownloadableArchives(const QString &archives)
{
    d->m_downloadableArchivesVariable = archives;
}

void Component::addDownloadableArchive(const QString &path)
{
    qCDebug(lcDeveloperBuild) << "addDownloadable" << path;
    // The version is put straight before the name, without a separator: "1.0" and "data.7z" are
    // stored as "1.0data.7z".
    d->m_downloadableArchives.append(value(ComponentKey::Version) + path);
}

void Component::removeDownloadableArchive(const QString &path)
{
    d->m_downloadableArchives.removeAll(path);
}

QStringList Component::downloadableArchives()
{
    const QStringList parts = d->m_downloadableArchivesVariable.split(commaRegExp(), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        addDownloadableArchive(part);
    return d->m_downloadableArchives;
}

QUrl Component::repositoryUrl() const
{
    return d->m_repositoryUrl;
}

void Component::setRepositoryUrl(const QUrl &url)
{
    d->m_repositoryUrl = url;
}

bool Component::isFromOnlineRepository() const
{
    return !repositoryUrl().isEmpty();
}

QString Component::localTempPath() const
{
    return d->m_localTempPath;
}

void Component::setLocalTempPath(const QString &tempPath)
{
    d->m_localTempPath = tempPath;
}

// Scripts and hooks.

ScriptEngine *ComponentPrivate::scriptEngine() const
{
    return m_host->componentScriptEngine();
}

ScriptEngine *ComponentPrivate::scriptEngineForCall() const
{
    if (!m_host)
        return nullptr;
    // With neither script context set and no engine made so far, a call would find nothing, so the
    // engine is not started for it. Once an engine exists it is returned even for a component
    // without scripts.
    if (m_scriptContext.isUndefined() && m_postScriptContext.isUndefined()
        && !m_host->hasComponentScriptEngine())
        return nullptr;
    return scriptEngine();
}

void Component::loadComponentScript(bool postLoad)
{
    const QString fileName = d->m_scripts.value(postLoad ? scPostLoadScript : scInstallScript).toString();
    if (d->m_localTempPath.isEmpty() || fileName.isEmpty())
        return;
    evaluateComponentScript(QStringLiteral("%1/%2/%3").arg(d->m_localTempPath, name(), fileName), postLoad);
}

// Evaluates the file in the engine and keeps the resulting context, which callScriptMethod later
// searches. The injected lines give the script a "component" variable that refers to this
// component.
void Component::evaluateComponentScript(const QString &fileName, bool postLoad)
{
    // The name comes from a repository index: it goes into the program text only as a string literal.
    const QString injection = QLatin1String("var component = installer.componentByName(")
        + ScriptEngine::quotedStringLiteral(name()) + QLatin1String("); component.name;");
    try {
        const QJSValue context
            = d->scriptEngine()->loadInContext(QStringLiteral("Component"), fileName, injection);
        if (postLoad)
            d->m_postScriptContext = context;
        else
            d->m_scriptContext = context;
    } catch (const Error &error) {
        qCWarning(lcDeveloperBuild).noquote() << error.messageText();
        setUnstable(ScriptLoadingFailed, error.messageText());
        // A failed install script is tolerated when unstable components are allowed; the component
        // is then just marked unstable. A failed post load script is passed on in either case.
        if (!d->m_host->settings().allowUnstableComponents() || postLoad)
            throw Error(error.messageText());
    }
    emit loaded();
    languageChanged();
}

// Runs a method of the component's scripts. The result is undefined when there is no engine; a
// script failure arrives as an Error exception, which callers either catch or pass on.
QJSValue Component::callScriptMethod(const QString &methodName, const QList<QJSValue> &arguments) const
{
    ScriptEngine *engine = d->scriptEngineForCall();
    if (!engine)
        return QJSValue();
    // The post load script wins if it defines the method itself; otherwise the call goes to the
    // install script's context, even if that lacks the method.
    const bool postLoadDefinesIt
        = !d->m_postScriptContext.isUndefined() && d->m_postScriptContext.property(methodName).isCallable();
    return engine->callScriptMethod(postLoadDefinesIt ? d->m_postScriptContext : d->m_scriptContext,
                                    methodName, arguments);
}

// Asks the script's isDefault. A thrown failure is shown in a message box, an error value is just
// logged, and both count as false; so does an undefined result.
bool Component::isDefaultFromScript() const
{
    QJSValue result;
    try {
        result = callScriptMethod(QStringLiteral("isDefault"));
    } catch (const Error &error) {
        MessageBoxHandler::critical(
            MessageBoxHandler::currentBestSuitParent(), QStringLiteral("isDefaultError"),
            QObject::tr("Cannot resolve isDefault in %1").arg(name()), error.messageText(), QMessageBox::Ok);
        return false;
    }
    if (result.isError()) {
        const QString text = result.toString();
        qCWarning(lcDeveloperBuild).noquote() << "Value from script is not valid."
                                              << (text.isEmpty() ? QStringLiteral("Unknown error.") : text);
        return false;
    }
    return result.toBool();
}

void Component::beginInstallation()
{
    const ScriptEngine::NativeCallGuard guard(d->scriptEngineForCall());
    try {
        callScriptMethod(QStringLiteral("beginInstallation"));
    } catch (const Error &error) {
        guard.forward(error);
    }
}

void Component::languageChanged()
{
    callScriptMethod(QStringLiteral("retranslateUi"));
}

void Component::setValidatorCallbackName(const QString &name)
{
    m_validatorCallbackName = name;
}

bool Component::validatePage()
{
    // Without a callback the page is valid. With one, an undefined result converts to false, so
    // the callback must return a true value to let the page pass.
    if (m_validatorCallbackName.isEmpty())
        return true;
    return callScriptMethod(m_validatorCallbackName).toBool();
}

// Operations.

QList<Operation *> Component::operations(Operation::OperationGroups groups)
{
    // The first call creates the operations, later ones just filter the stored list.
    // createOperations() sets the created flag even when it throws, so this block is not entered
    // again. With automatic creation off, the list holds what was added by other calls.
    if (d->m_autoCreateOperations && !d->m_operationsCreated) {
        createOperations();
        if (!d->m_minimumProgressOperation) {
            d->m_minimumProgressOperation = d->createAutomaticOperation(QStringLiteral("MinimumProgress"));
        }
        if (!d->m_licenses.isEmpty() && !d->m_licenseOperation) {
            d->m_licenseOperation = d->createAutomaticOperation(QStringLiteral("License"));
            if (d->m_licenseOperation) {
                QVariantMap texts;
                for (const QVariantMap &license : qAsConst(d->m_licenses)) {
                    texts.insert(license.value(QStringLiteral("file")).toString(),
                                 license.value(QStringLiteral("content")));
                }
                d->m_licenseOperation->setValue(QStringLiteral("licenses"), texts);
            }
        }
    }

    QList<Operation *> result;
    for (Operation *operation : qAsConst(d->m_operations)) {
        const int group = operation->group();
        // A grouped operation passes when all of its group bits are asked for: group 1 passes for
        // 3, group 3 fails for 1 since 3 & ~1 leaves 2. An ungrouped one passes only when no group
        // is asked for.
        const bool passes = group == 0 ? groups == 0 : (group & ~int(groups)) == 0;
        if (passes)
            result.append(operation);
    }
    return result;
}

// Makes an operation that the component adds on its own account. It goes straight into the list,
// without the administrator mark addOperation may set, and an unregistered name is logged and
// gives null.
Operation *ComponentPrivate::createAutomaticOperation(const QString &name)
{
    Operation *operation = ZelUpdater::UpdateOperationFactory::instance().create(
        name, m_host ? m_host->operationHost() : nullptr);
    if (!operation) {
        qCWarning(lcInstallerInstallLog).noquote() << "Operation" << name << "is not registered.";
        return nullptr;
    }
    operation->setValue(scComponent, m_componentName);
    m_operations.append(operation);
    return operation;
}

void Component::createOperations()
{
    // Set whatever the hook does, also when it throws: a second request must not run it again.
    struct MarkCreated
    {
        ComponentPrivate *d;
        ~MarkCreated() { d->m_operationsCreated = true; }
    } markCreated {d.get()};

    const ScriptEngine::NativeCallGuard guard(d->scriptEngineForCall());
    try {
        // A defined result means the script did the whole work, so neither archives nor metadata
        // operations are added after it.
        if (!callScriptMethod(QStringLiteral("createOperations")).isUndefined())
            return;
        // Has to come before the archives are handled, since createOperationsForArchive reads the
        // targets it collects.
        loadXMLExtractOperations();
        const QStringList archiveList = archives();
        for (const QString &archive : archiveList)
            createOperationsForArchive(archive);
        loadXMLOperations();
    } catch (const Error &error) {
        guard.forward(error);
    }
}

bool ComponentPrivate::isChecksumBesideItsFile(const QString &path)
{
    // The 5 is the length of ".sha1": "a.7z.sha1" is checked against "a.7z". A checksum file whose
    // partner is missing is treated as ordinary content.
    return path.endsWith(QLatin1String(".sha1")) && QFileInfo::exists(path.left(path.size() - 5));
}

// Makes an Extract operation for an archive that opens and is supported. The script is asked
// first, and anything else goes on to createOperationsForPath, which asks the script again under
// its own method name.
void Component::createOperationsForArchive(const QString &archive)
{
    if (ComponentPrivate::isChecksumBesideItsFile(archive))
        return;
    const ScriptEngine::NativeCallGuard guard(d->scriptEngineForCall());
    if (scriptTookPath(*this, guard, QStringLiteral("createOperationsForArchive"), archive))
        return;

    std::unique_ptr<AbstractArchive> archiveFile(ArchiveFactory::instance().create(archive));
    if (archiveFile && archiveFile->open(QIODevice::ReadOnly) && archiveFile->isSupported()) {
        archiveFile->close();
        addOperation(scExtract, {archive, m_archivesTargets.value(archive, m_defaultArchiveTarget)});
        return;
    }
    createOperationsForPath(archive);
}

// Copies a file, or makes a directory and recurses into its entries one level at a time, so the
// script's method is asked for each path below as well. A path that is neither file nor directory
// adds nothing.
void Component::createOperationsForPath(const QString &path)
{
    if (ComponentPrivate::isChecksumBesideItsFile(path))
        return;
    const ScriptEngine::NativeCallGuard guard(d->scriptEngineForCall());
    if (scriptTookPath(*this, guard, QStringLiteral("createOperationsForPath"), path))
        return;

    const QString target
        = QStringLiteral("@TargetDir@%1").arg(path.mid(scInstallerScheme.size() + name().size()));
    const QFileInfo info(path);
    if (info.isFile()) {
        addOperation(QStringLiteral("Copy"), {path, target});
    } else if (info.isDir()) {
        // Lets pending events run while large trees are walked; event handlers can therefore run
        // between two operations being added.
        QCoreApplication::processEvents();
        addOperation(QStringLiteral("Mkdir"), {target});
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext())
            createOperationsForPath(it.next());
    }
}

// Creates an operation without adding it to the component's list; the caller does that through
// addOperation. Null means that the name is unknown and the user has been asked about it.
Operation *Component::createOperation(const QString &operationName, const QStringList &parameters)
{
    ComponentHost *host = componentHost();
    Operation *operation = ZelUpdater::UpdateOperationFactory::instance().create(
        operationName, host ? host->operationHost() : nullptr);
    if (!operation) {
        const QString error = tr("Error: Operation %1 does not exist.").arg(operationName);
        const QMessageBox::StandardButton answer = MessageBoxHandler::critical(
            MessageBoxHandler::currentBestSuitParent(), QStringLiteral("OperationDoesNotExistError"),
            tr("Error"), error, QMessageBox::Abort | QMessageBox::Ignore, QMessageBox::Abort);
        // Abort records the failure, which operationsCreatedSuccessfully() and operationsError()
        // report later. Ignore leaves both alone, so the component goes on without this operation.
        if (answer == QMessageBox::Abort) {
            d->m_operationsCreatedSuccessfully = false;
            d->m_operationsError = error;
        }
        return nullptr;
    }
    if (operation->name() == QLatin1String("Delete"))
        operation->setValue(QStringLiteral("performUndo"), false);
    operation->setArguments(
        operation->requiresUnreplacedVariables() ? parameters : d->m_host->replaceVariables(parameters));
    operation->setValue(scComponent, name());
    return operation;
}

Operation *Component::createOperation(const QString &operationName, const QString &parameter1,
                                      const QString &parameter2, const QString &parameter3,
                                      const QString &parameter4, const QString &parameter5,
                                      const QString &parameter6, const QString &parameter7,
                                      const QString &parameter8, const QString &parameter9,
                                      const QString &parameter10)
{
    QStringList parameters;
    for (const QString &parameter : {parameter1, parameter2, parameter3, parameter4, parameter5, parameter6,
                                     parameter7, parameter8, parameter9, parameter10}) {
        // Null marks a parameter that was not passed; an empty but non-null string is a real
        // argument and is kept.
        if (!parameter.isNull())
            parameters.append(parameter);
    }
    return createOperation(operationName, parameters);
}

// Appends to the list, whose order operations() preserves, and marks the operation for
// administrator rights if they are active at this moment; gaining them later does not mark it.
void Component::addOperation(Operation *operation)
{
    d->m_operations.append(operation);
    const AdminRightsProvider *rights = AdminRightsProvider::instance();
    if (rights && rights->isActive())
        operation->setValue(QStringLiteral("admin"), true);
}

void Component::addElevatedOperation(Operation *operation)
{
    addOperation(operation);
    operation->setValue(QStringLiteral("admin"), true);
}

bool Component::addOperation(const QString &operationName, const QStringList &parameters)
{
    if (Operation *operation = createOperation(operationName, parameters)) {
        addOperation(operation);
        return true;
    }
    return false;
}

bool Component::addElevatedOperation(const QString &operationName, const QStringList &parameters)
{
    if (Operation *operation = createOperation(operationName, parameters)) {
        addElevatedOperation(operation);
        return true;
    }
    return false;
}

bool Component::addOperation(const QJSValue &operation, const QJSValue &argument1, const QJSValue &argument2,
                             const QJSValue &argument3, const QJSValue &argument4, const QJSValue &argument5,
                             const QJSValue &argument6, const QJSValue &argument7, const QJSValue &argument8,
                             const QJSValue &argument9)
{
    // A script call carries at most nine arguments besides the name; longer lists have to come as
    // an array, which addOperationFromScript flattens.
    return addOperationFromScript({operation, argument1, argument2, argument3, argument4, argument5,
                                   argument6, argument7, argument8, argument9},
                                  false);
}

bool Component::addElevatedOperation(const QJSValue &operation, const QJSValue &argument1,
                                     const QJSValue &argument2, const QJSValue &argument3,
                                     const QJSValue &argument4, const QJSValue &argument5,
                                     const QJSValue &argument6, const QJSValue &argument7,
                                     const QJSValue &argument8, const QJSValue &argument9)
{
    return addOperationFromScript({operation, argument1, argument2, argument3, argument4, argument5,
                                   argument6, argument7, argument8, argument9},
                                  true);
}

bool Component::addOperationFromScript(const QList<QJSValue> &arguments, bool elevated)
{
    // Arguments a script left out arrive as undefined.
    int count = arguments.size();
    // Just the trailing ones are cut; an undefined value between two given arguments stays and
    // becomes the text "undefined".
    while (count > 0 && arguments.at(count - 1).isUndefined())
        --count;
    // The name alone is not enough: at least one argument has to follow it, otherwise nothing is
    // added.
    if (count < 2)
        return false;

    QStringList parameters;
    for (int i = 1; i < count; ++i) {
        const QJSValue &argument = arguments.at(i);
        // Arrays are spread in place, so ("Copy", "a", ["b", "c"]) gives the parameters a, b and
        // c. An array inside an array is not spread but converted to text.
        if (argument.isArray()) {
            const int length = argument.property(QStringLiteral("length")).toInt();
            for (int j = 0; j < length; ++j)
                parameters.append(argument.property(quint32(j)).toString());
        } else {
            parameters.append(argument.toString());
        }
    }
    const QString name = arguments.first().toString();
    return elevated ? addElevatedOperation(name, parameters) : addOperation(name, parameters);
}

void Component::loadXMLExtractOperations()
{
    for (const auto &operation : qAsConst(m_operationsData)) {
        if (operation.first != scExtract)
            continue;
        const QStringList arguments = operation.second.toStringList();
        if (arguments.size() == 2) {
            m_archivesTargets.insert(QStringLiteral("installer://%1/%2")
                                         .arg(name(), value(ComponentKey::Version) + arguments.at(1)),
                                     arguments.at(0));
        } else if (arguments.size() == 1) {
            // One argument sets the target for archives without an entry of their own; the last
            // such entry wins.
            m_defaultArchiveTarget = arguments.at(0);
        }
    }
}

void Component::loadXMLOperations()
{
    for (const auto &operation : qAsConst(m_operationsData)) {
        // Extract entries are left out because loadXMLExtractOperations has already turned them
        // into archive targets.
        if (operation.first != scExtract)
            addOperation(operation.first, operation.second.toStringList());
    }
}

bool Component::operationsCreatedSuccessfully() const
{
    return d->m_operationsCreatedSuccessfully;
}

QString Component::operationsError() const
{
    return d->m_operationsError;
}

bool Component::autoCreateOperations() const
{
    return d->m_autoCreateOperations;
}

void Component::setAutoCreateOperations(bool autoCreateOperations)
{
    // Has to be switched off before the first operations() call to have an effect, as operations
    // made by then stay in the list.
    d->m_autoCreateOperations = autoCreateOperations;
}

void Component::registerPathForUninstallation(const QString &path, bool wipe)
{
    d->m_pathsForUninstallation.append(qMakePair(path, wipe));
}

QList<QPair<QString, bool>> Component::pathsForUninstallation() const
{
    return d->m_pathsForUninstallation;
}

void Component::addStopProcessForUpdateRequest(const QString &process)
{
    // The same process may be listed more than once; removal takes out all of its entries
    // together.
    d->m_stopProcessForUpdateRequests.append(process);
}

void Component::removeStopProcessForUpdateRequest(const QString &process)
{
    d->m_stopProcessForUpdateRequests.removeAll(process);
}

void Component::setStopProcessForUpdateRequest(const QString &process, bool requested)
{
    if (requested)
        addStopProcessForUpdateRequest(process);
    else
        removeStopProcessForUpdateRequest(process);
}

QStringList Component::stopProcessForUpdateRequests() const
{
    return d->m_stopProcessForUpdateRequests;
}

} // namespace Ombrix
