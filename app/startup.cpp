/*
 * Prepares what a start needs around its core: logging rules, registered metadata, the payload's
 * configuration and the translations. payloadSettings() mounts a payload's metadata under
 * ":/metadata" just long enough to read the configuration; SDKApp::init() uses it, if at all,
 * before registerMetaResources() mounts the same path for the whole run. The byte arrays that the
 * registration returns are the memory Qt reads from, so the caller keeps them until
 * unregisterMetaResources() has run.
 */
#include "startup.h"

#include "binarycontent.h"
#include "binaryformat.h"
#include "commandlineparser.h"
#include "fileio.h"
#include "globals.h"
#include "loggingutils.h"
#include "packagemanagercore.h"
#include "packagemanagercoredata.h"
#include "payloadlocator.h"
#include "settings.h"
#include "translationresources.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLoggingCategory>
#include <QResource>
#include <QScopeGuard>
#include <QTranslator>

namespace StartUp {

QString loggingRules(const CommandLineParser &parser, bool headless)
{
    QString optionRules; // null: the option was not given
    if (parser.isSet(QStringLiteral("logging-rules"))) {
        optionRules = parser.value(QStringLiteral("logging-rules"));
        // A null value of a given option is replaced by a text that is not null, because null is
        // reserved for an option that was not given.
        if (optionRules.isNull())
            optionRules = QString(QLatin1String(""));
    }
    return Ombrix::LoggingHandler::loggingRules(headless, optionRules,
                                                Ombrix::LoggingHandler::instance().verboseLevel());
}

// Only logs: the options stay set and the start goes on. SDKApp::init() calls it for graphical
// runs after the logging rules are in place.
void warnAboutCommandLineOnlyOptions(const CommandLineParser &parser)
{
    const QStringList names = parser.optionNames();
    for (const QString &name : names) {
        if (parser.optionContextFlags(name).testFlag(CommandLineParser::CommandLineOnly)) {
            qCWarning(Ombrix::lcInstallerInstallLog).noquote()
                << QStringLiteral("Found command line only option \"%1\". This will not have any effect "
                                  "when running in graphical mode.")
                       .arg(name);
        }
    }
}

// Qt does not copy registered data. The list shares each array's buffer, so the pointers stay
// valid while the list or a copy of it lives, and must not change through a write to an array. A
// resource that cannot be opened, is empty or is refused by Qt is skipped without an error.
QList<QByteArray> registerMetaResources(const Ombrix::ResourceCollection &collection)
{
    QList<QByteArray> mappings;
    const QList<QSharedPointer<Ombrix::Resource>> resources = collection.resources();
    for (const QSharedPointer<Ombrix::Resource> &resource : resources) {
        const bool wasOpen = resource->isOpen();
        if (!wasOpen && !resource->open())
            continue;
        QByteArray bytes;
        // A resource that was already open may stand at any position, so reading starts from the
        // beginning explicitly; one opened here is closed again.
        if (resource->seek(0))
            bytes = resource->readAll();
        if (!wasOpen)
            resource->close();
        if (bytes.isEmpty())
            continue;
        if (QResource::registerResource(reinterpret_cast<const uchar *>(bytes.constData()),
                                        QStringLiteral(":/metadata"))) {
            mappings.append(bytes);
        }
    }
    return mappings;
}

// Qt finds a registration by its data pointer and root, so both must equal those used in
// registerMetaResources(). Call it before the arrays are released.
void unregisterMetaResources(const QList<QByteArray> &mappings)
{
    for (const QByteArray &bytes : mappings) {
        QResource::unregisterResource(reinterpret_cast<const uchar *>(bytes.constData()),
                                      QStringLiteral(":/metadata"));
    }
}

Ombrix::Settings payloadSettings(const QString &payloadFile, quint64 cookie)
{
    QFile payload(payloadFile);
    Ombrix::openForRead(&payload);
    Ombrix::ResourceCollectionManager collections;
    qint64 marker = 0;
    PayloadLocator::readContent(&payload, &collections, &marker, cookie);
    const QList<QByteArray> mappings = registerMetaResources(collections.collectionByName("QResources"));
    // Declared after the mappings, the guard runs before they are destroyed, and also when reading
    // the configuration throws. The returned settings are built first, while the metadata is still
    // mounted.
    const auto unregister = qScopeGuard([&mappings] { unregisterMetaResources(mappings); });
    return Ombrix::PackageManagerCoreData::payloadConfiguration();
}

void dumpResourceTree()
{
    // Spares the walk through the whole resource tree when nothing would be printed.
    if (!Ombrix::lcDeveloperBuild().isDebugEnabled())
        return;
    qCDebug(Ombrix::lcDeveloperBuild) << "Resource tree:";
    QDirIterator it(QStringLiteral(":/"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QLatin1String(":/qt-project.org")))
            qCDebug(Ombrix::lcDeveloperBuild).noquote() << QStringLiteral("    ") + path;
    }
}

namespace {

// The second directory is tried only when the first has no match, so a file in
// ":/translations_new" wins over its namesake in ":/translations".
bool loadFromDirectories(QTranslator *translator, const QLocale &locale, const QString &stem)
{
    return translator->load(locale, stem, QStringLiteral("_"), QStringLiteral(":/translations_new"))
        || translator->load(locale, stem, QStringLiteral("_"), QStringLiteral(":/translations"));
}

// The list must not be empty, which loadTranslations() checks. Qt asks the translator installed
// last first, so a later file overrides an earlier one where both translate a text.
QLocale loadConfiguredTranslations(QObject *parent, const QStringList &files)
{
    for (const QString &file : files) {
        auto *translator = new QTranslator(parent);
        if (translator->load(file, QStringLiteral(":/translations")))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    // The locale is what follows the first underscore: "app_pt_BR" gives "pt_BR". A name without
    // an underscore is used whole, since indexOf() then returns -1 and the cut starts at 0. Only
    // the first name counts, whether or not its file loaded.
    const QString first = files.constFirst();
    return QLocale(first.mid(first.indexOf(QLatin1Char('_')) + 1));
}

} // namespace

QLocale loadTranslations(QObject *parent, const QStringList &configuredTranslations)
{
    TranslationResources::registerResource();
    if (!configuredTranslations.isEmpty())
        return loadConfiguredTranslations(parent, configuredTranslations);

    // The user's languages come in order of preference, and the first acceptable one ends the
    // loop.
    const QStringList languages = QLocale().uiLanguages();
    for (const QString &language : languages) {
        const QLocale locale(language);
        auto *qtTranslator = new QTranslator(parent);
        const bool qtLoaded = loadFromDirectories(qtTranslator, locale, QStringLiteral("qt"));
        // Qt's own translation decides whether a language is taken. English is accepted without
        // one; with the preferences French and English and no French Qt file, the loop goes on to
        // English.
        if (!qtLoaded && locale.language() != QLocale::English) {
            qCWarning(Ombrix::lcDeveloperBuild).noquote()
                << QStringLiteral("Could not load Qt translation for language \"%1\"")
                       .arg(QLocale::languageToString(locale.language()));
            delete qtTranslator;
            continue;
        }
        if (qtLoaded)
            QCoreApplication::installTranslator(qtTranslator);
        else
            delete qtTranslator;
        auto *translator = new QTranslator(parent);
        // A missing translation here is only logged: the language is already chosen, and its
        // locale is returned all the same. Installed after Qt's, this translator is asked first.
        if (loadFromDirectories(translator, locale, QStringLiteral("obx"))) {
            QCoreApplication::installTranslator(translator);
        } else {
            qCWarning(Ombrix::lcDeveloperBuild).noquote()
                << QStringLiteral("Could not load OBX translation for language \"%1\"")
                       .arg(QLocale::languageToString(locale.language()));
            delete translator;
        }
        return locale;
    }
    return QLocale(QLocale::English);
}

} // namespace StartUp
