#ifndef OMBRIX_LOGGINGUTILS_H
#define OMBRIX_LOGGINGUTILS_H

#include <QBuffer>
#include <QElapsedTimer>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QTextStream>

#include <atomic>

namespace ZelUpdater {
struct LocalPackage;
class Update;
} // namespace ZelUpdater

namespace Ombrix {

class Component;

// The process-wide message handler: formats every message into one log line, hands it to the
// installation log buffer and prints it on standard error (standard output is kept for listings). Keeps the
// verbosity level. A warning or error whose text was printed already, alone or within a longer one,
// is not printed again: a failure passed up through several layers is said once.
class LoggingHandler
{
public:
    enum VerbosityLevel { Normal = 0, Verbose = 1, Detailed = 2 };

    static LoggingHandler &instance();

    // Installs the process's message handler, forwarding every message to instance().
    static void installMessageHandler();

    void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    bool isVerbose() const;
    VerbosityLevel verboseLevel() const;
    void setVerbose(bool verbose);
    bool outputRedirected() const;
    // Whether printed warnings and errors end with the source file and function that logged them
    // (the installation log always has them). Off unless the user asked for verbose output.
    void setSourceLocationsShown(bool shown);

    QString trimAndPrepend(QtMsgType type, const QString &message) const;

    // The process-wide filter rules of the logging categories for one start of the program.
    // optionRules is the value of the logging-rules option; a null text means it was not given.
    static QString loggingRules(bool headless, const QString &optionRules, VerbosityLevel level);

    // Machine-readable listings (XML on standard output) of the components with updates, of
    // installed components and of the packages available from repositories; the latter two carry
    // every attribute only at the Detailed verbosity.
    void printUpdateInformation(const QList<Component *> &components) const;
    void printLocalPackageInformation(const QList<ZelUpdater::LocalPackage> &packages) const;
    void printPackageInformation(const QList<ZelUpdater::Update *> &packages,
                                 const QMap<QString, ZelUpdater::LocalPackage> &installed) const;

private:
    LoggingHandler();
    Q_DISABLE_COPY(LoggingHandler)

    std::atomic<VerbosityLevel> m_verbosity;
    const bool m_outputRedirected;
    QMutex m_mutex;
    QElapsedTimer m_clock;
    std::atomic<bool> m_sourceLocationsShown {false};
    QStringList m_printedProblems; // warnings and errors said on standard error
};

LoggingHandler::VerbosityLevel &operator++(LoggingHandler::VerbosityLevel &level, int);
LoggingHandler::VerbosityLevel &operator--(LoggingHandler::VerbosityLevel &level, int);

// Where the installation log buffer is written to.
class VerboseWriterOutput
{
public:
    virtual ~VerboseWriterOutput() = default;
    // Returns true when the whole data was appended to fileName.
    virtual bool write(const QString &fileName, QIODevice::OpenMode openMode, const QByteArray &data) = 0;
};

// Opens the log file directly.
class PlainVerboseWriterOutput : public VerboseWriterOutput
{
public:
    bool write(const QString &fileName, QIODevice::OpenMode openMode, const QByteArray &data) override;
};

// The process-wide buffer of the run's log lines, flushed into the installation log in one append.
// Not locked: lines arrive only under the message handler's mutex.
class VerboseWriter
{
public:
    VerboseWriter();
    ~VerboseWriter();

    // Null once the process's final teardown has destroyed the buffer.
    static VerboseWriter *instance();

    void setFileName(const QString &fileName);
    QString fileName() const { return m_fileName; }
    void appendLine(const QString &line);
    // Throws whatever the output throws; the buffer then stays open.
    bool flush(VerboseWriterOutput *output);

private:
    Q_DISABLE_COPY(VerboseWriter)

    QTextStream m_stream;
    QBuffer m_buffer;
    QString m_fileName;
    QString m_startTime;
};

} // namespace Ombrix

#endif // OMBRIX_LOGGINGUTILS_H
