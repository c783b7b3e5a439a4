#ifndef OMBRIX_SDKAPP_H
#define OMBRIX_SDKAPP_H

#include "binarycontent.h"
#include "binaryformat.h"
#include "binaryformatenginehandler.h"
#include "commandlineparser.h"
#include "errors.h"
#include "fileio.h"
#include "fileutils.h"
#include "globals.h"
#include "maintenancetoolfiles.h"
#include "offlineinstallerbuilder.h"
#include "packagemanagercore.h"
#include "payloadlocator.h"
#include "purgejournal.h"
#include "runoncechecker.h"
#include "settings.h"
#include "signalcanceller.h"
#include "startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QUuid>

#include <exception>
#include <memory>

// The application object of every start over the application class T (QApplication for the
// graphical run, QCoreApplication for the headless one): finds and reads the payload, registers its
// resources, creates the run's one core and applies the command line. Holds the single-instance
// lock and the registered resource bytes; the subclass deletes the core. Main thread. init() returns
// false with a message for the user's own errors and throws Ombrix::Error for payload errors.
template<typename T>
class SDKApp : public T
{
public:
    SDKApp(int &argc, char **argv)
        : T(argc, argv)
    {
        m_parser.parse(T::arguments());
        // Repository URLs with passwords must not stay readable in the process list.
        m_parser.scrubMaskedValues(argc, argv);
    }

    ~SDKApp() override { StartUp::unregisterMetaResources(m_resourceMappings); }

    bool init(QString &errorMessage)
    {
        if (m_parser.isSet(QStringLiteral("start-client"))
            && m_parser.value(QStringLiteral("start-client"))
                    .split(QLatin1Char(','), Qt::SkipEmptyParts)
                    .size()
                < 2) {
            errorMessage
                = QObject::tr("A debug client has no built-in key: give the socket and the key of its "
                              "server as in --start-client <socket>,<key>.");
            return false;
        }
        // A removal of the whole installation killed after the tool's data went is finished before
        // anything else: nothing of the installation is left to read.
        const QString removed = Ombrix::PurgeJournal::finishInterrupted(T::applicationFilePath(),
                                                                        isPurgeAsked() && isPayloadGone());
        if (!removed.isEmpty()) {
            m_removalFinished = true;
            errorMessage = removed;
            return false;
        }
        m_leftAloneNotice = Ombrix::PurgeJournal::leftAloneNotice(T::applicationFilePath(), isPayloadGone());
        if (!m_leftAloneNotice.isEmpty()) {
            errorMessage = m_leftAloneNotice;
            return false;
        }
        const QString dataFile = PayloadLocator::datFile(binaryFile(), T::applicationName());
        const bool isDataFile = !dataFile.isEmpty();
        // One instance per installation: taken before anything of it is read, so that no other
        // instance finishes an interrupted commit or writes back a view that this one changes.
        m_runCheck = std::make_unique<RunOnceChecker>(lockFileName(isDataFile));
        if (m_runCheck->isRunning(RunOnceChecker::ConditionLockFile)
            && m_runCheck->isRunning(RunOnceChecker::ConditionProcessList)) {
            errorMessage = QObject::tr("Another %1 instance is already running. Wait until it finishes, "
                                       "close it, or restart your system.")
                               .arg(T::applicationName());
            return false;
        }
        // A lock made but without this process's id would let a second instance take it as stale.
        if (const QString refusal = m_runCheck->lockRefusal(); !refusal.isEmpty()) {
            m_startRefused = true;
            errorMessage = refusal;
            return false;
        }
        // What an interrupted road with administrator rights began only such a road takes back: an
        // ordinary user's start would take it back again at every start. On a read-only file system
        // no start can, whatever its rights.
        using LeftRoad = Ombrix::MaintenanceToolFiles::LeftRoad;
        const LeftRoad left = isDataFile
            ? Ombrix::MaintenanceToolFiles::unsettledRoad(T::applicationFilePath())
            : LeftRoad::None;
        if (left == LeftRoad::ReadOnlyFileSystem) {
            m_startRefused = true;
            errorMessage
                = QObject::tr("The last run of the maintenance tool was interrupted, and what it began "
                              "cannot be taken back: the file system of \"%1\" is read-only. Start "
                              "the maintenance tool again once it is writable to repair the "
                              "installation.")
                      .arg(QDir::toNativeSeparators(QFileInfo(T::applicationFilePath()).absolutePath()));
            return false;
        }
        if (left == LeftRoad::NeedsRights) {
            m_startRefused = true;
            errorMessage = QObject::tr("The last run of the maintenance tool with administrator rights was "
                                       "interrupted, and only a run with those rights can take back what it "
                                       "began. Start \"%1\" with administrator rights to repair the "
                                       "installation.")
                               .arg(QDir::toNativeSeparators(T::applicationFilePath()));
            return false;
        }
        const QString recovered = isDataFile ? recoverInterruptedRoad(dataFile) : QString();
        if (isDataFile)
            PayloadLocator::checkDataFileTrusted(dataFile);
        auto payload = std::make_shared<QFile>(isDataFile ? dataFile : binaryFile());
        Ombrix::openForRead(payload.get());
        Ombrix::ResourceCollectionManager collections;
        qint64 marker = 0;
        const quint64 cookie = isDataFile ? Ombrix::DataFileCookie : Ombrix::ExecutableCookie;
        PayloadLocator::readContent(payload.get(), &collections, &marker, cookie);
        // A maintenance tool reads its stored operations only for a road that needs them, from the
        // file opened here; an installer's own are few and read now.
        const Ombrix::StoredOperationsReader operations = [payload, cookie] {
            QList<Ombrix::OperationBlob> blobs;
            try {
                Ombrix::BinaryContent::readBinaryContent(payload.get(), &blobs, nullptr, nullptr, cookie);
            } catch (const Ombrix::Error &error) {
                throw Ombrix::Error(
                    QCoreApplication::translate("Ombrix",
                                                "Cannot read the stored operations "
                                                "from \"%1\": %2")
                        .arg(QDir::toNativeSeparators(payload->fileName()), error.messageText()));
            }
            return blobs;
        };

        const bool headless = isHeadless();
        QLoggingCategory::setFilterRules(StartUp::loggingRules(m_parser, headless));
        qCDebug(Ombrix::lcInstallerInstallLog).noquote()
            << QLatin1String("Arguments: ") + m_parser.arguments().join(QLatin1String(", "));
        if (!recovered.isEmpty())
            qCWarning(Ombrix::lcInstallerInstallLog).noquote() << recovered;
        if (!headless)
            StartUp::warnAboutCommandLineOnlyOptions(m_parser);
        StartUp::dumpResourceTree();
        m_resourceMappings = StartUp::registerMetaResources(collections.collectionByName("QResources"));
        Ombrix::BinaryFormatEngineHandler::instance()->registerResources(collections.collections());

        createCore(marker, operations, marker == Ombrix::InstallerMarker, dataFile, headless);
        m_signalCanceller = std::make_unique<Ombrix::SignalCanceller>(m_core);
        QLocale language(QLocale::English);
        if (!headless)
            language = StartUp::loadTranslations(this, m_core->settings().translations());
        // Sizes read like the texts around them: the translation's locale, English for a headless run.
        Ombrix::setSizeLocale(language);
        errorMessage = StartUp::applySettings(m_parser, m_core);
        if (!errorMessage.isEmpty())
            return false;
        m_core->setValue(QStringLiteral("UILanguage"), language.name());
        emit m_core->defaultTranslationsLoadedForLanguage(language.language());
        return true;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return T::notify(receiver, event);
        } catch (const Ombrix::Error &error) {
            qFatal("Exception thrown: %s", qPrintable(error.messageText()));
        } catch (const std::exception &error) {
            qFatal("Exception thrown: %s", error.what());
        } catch (...) {
            qFatal("Unknown exception caught.");
        }
        return false;
    }

    QString binaryFile() const { return PayloadLocator::binaryFile(T::applicationFilePath()); }
    // True after init() finished an interrupted removal of the installation instead of starting:
    // its message says so and the run ends successfully.
    bool removalFinished() const { return m_removalFinished; }
    // True after init() refused to start a maintenance tool that an interrupted removal of the
    // installation left alone: its message tells how to finish the removal.
    bool isLeftAlone() const { return !m_leftAloneNotice.isEmpty(); }
    // True after init() refused to start because it could not settle what an interrupted road left
    // (only a run with administrator rights may take it back, or the file system is read-only), or
    // because its lock could not take its process id: its message says why.
    bool startRefused() const { return m_startRefused; }
    // True when a signal canceled the run before its commit point: the process exits with 3.
    bool canceledBySignal() const { return m_signalCanceller && m_signalCanceller->hasCanceledRun(); }
    // Handles, and logs, the signals that came while no event loop ran.
    void takePendingSignals()
    {
        if (m_signalCanceller)
            m_signalCanceller->takePending();
    }
    QString controlScript() const { return StartUp::controlScript(m_parser, m_core); }

protected:
    // For the subclass's destructor: a signal that comes while the core goes no longer reaches it.
    void deleteCore()
    {
        if (m_signalCanceller)
            m_signalCanceller->detachCore();
        delete m_core;
        m_core = nullptr;
    }

    Ombrix::PackageManagerCore *m_core = nullptr;
    CommandLineParser m_parser;

private:
    // A maintenance tool's lock lives beside it; an installer's in the user's own runtime directory,
    // never under a shared name another user could take first.
    static QString lockFileName(bool maintenanceTool)
    {
        if (maintenanceTool)
            return Ombrix::MaintenanceToolFiles::lock(T::applicationFilePath());
        QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (directory.isEmpty())
            directory = QDir::homePath();
        return directory + QLatin1Char('/') + T::applicationName() + QLatin1String(".lock");
    }

    // Settles what a road killed before its end left, before the payload is read: a commit it
    // journaled is completed, else the road is taken back. The files a commit writes carry the names
    // of the installation's configuration, read from the data file as it is.
    static QString recoverInterruptedRoad(const QString &dataFile)
    {
        const QString tool = T::applicationFilePath();
        if (!Ombrix::MaintenanceToolFiles::hasRoadLeftovers(tool))
            return QString();
        PayloadLocator::checkDataFileTrusted(dataFile);
        const Ombrix::Settings settings = StartUp::payloadSettings(dataFile, Ombrix::DataFileCookie);
        const QString configuredData = Ombrix::MaintenanceToolFiles::configuredDataFile(
            QFileInfo(tool).absolutePath(), settings.maintenanceToolName());
        return Ombrix::MaintenanceToolFiles(tool, settings.configurationFileName(),
                                            settings.maintenanceToolIniFile(), {dataFile, configuredData})
            .recoverInterruptedRoad();
    }

    // Neither a payload nor a maintenance tool's data file is left to start from.
    bool isPayloadGone() const
    {
        try {
            const QString dataFile = PayloadLocator::datFile(binaryFile(), T::applicationName());
            return !dataFile.isEmpty() && !QFileInfo::exists(dataFile);
        } catch (const Ombrix::Error &) {
            return true;
        }
    }

    bool isPurgeAsked() const
    {
        const QStringList positional = m_parser.positionalArguments();
        return positional.contains(CommandLineOptions::scPurgeShort)
            || positional.contains(CommandLineOptions::scPurgeLong);
    }

    bool isHeadless() const
    {
        const QStringList positional = m_parser.positionalArguments();
        for (const QString &word : positional) {
            if (CommandLineOptions::scCommandLineInterfaceOptions.contains(word))
                return true;
        }
        return m_parser.isSet(QStringLiteral("checkupdates"));
    }

    void createCore(qint64 marker, const Ombrix::StoredOperationsReader &operations, bool readNow,
                    const QString &dataFile, bool headless)
    {
        QString socketName = QUuid::createUuid().toString();
        QString key = QUuid::createUuid().toString();
        Ombrix::Protocol::Mode mode = Ombrix::Protocol::Mode::Production;
        if (m_parser.isSet(QStringLiteral("start-client"))) {
            // No built-in key: init() refuses a debug client without the socket and the key of its server.
            const QStringList parts
                = m_parser.value(QStringLiteral("start-client")).split(QLatin1Char(','), Qt::SkipEmptyParts);
            socketName = parts.value(0, QStringLiteral("obx_srv"));
            key = parts.value(1);
            mode = Ombrix::Protocol::Mode::Debug;
        }
        const QHash<QString, QString> arguments = StartUp::userArguments(m_parser);
        OmbrixTools::OfflineInstallerBuilder::registerWithCore();
        if (readNow) {
            m_core = new Ombrix::PackageManagerCore(marker, operations(), dataFile, socketName, key, mode,
                                                    arguments, headless);
        } else {
            m_core = new Ombrix::PackageManagerCore(marker, operations, dataFile, socketName, key, mode,
                                                    arguments, headless);
        }
    }

    QList<QByteArray> m_resourceMappings;
    std::unique_ptr<RunOnceChecker> m_runCheck;
    std::unique_ptr<Ombrix::SignalCanceller> m_signalCanceller;
    bool m_removalFinished = false;
    bool m_startRefused = false;
    QString m_leftAloneNotice;
};

#endif // OMBRIX_SDKAPP_H
