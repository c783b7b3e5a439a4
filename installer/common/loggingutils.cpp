/*
 * Turns Qt messages into log lines, collects them in memory for the installation log and prints
 * them on standard error according to type and verbosity. Messages enter through forwardMessage(),
 * and messageHandler() holds one mutex while it formats, buffers and prints, which also protects
 * the buffer. The buffer goes to disk in a single append once flush() is given an output that
 * succeeds; the writer's destructor makes a last attempt. After a successful flush, further lines
 * are printed but no longer kept. Listings take another way: they are built as XML in a string and
 * printed whole on standard output.
 */
#include "loggingutils.h"

#include "componentkeys.h"
#include "fileutils.h"
#include "localpackagehub.h"
#include "loggingutils_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlobalStatic>
#include <QTextCodec>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const char ProgressIndicatorCategory[] = "obx.progress.indicator";
const int RememberedProblems = 64;

void forwardMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    LoggingHandler::instance().messageHandler(type, context, message);
}

void writeTo(FILE *stream, const QByteArray &data)
{
    // The size is passed explicitly, so a zero byte in the data does not cut it short. The flush
    // is needed for the progress text, which ends without a line feed and would otherwise wait in
    // the stream's buffer.
    std::fwrite(data.constData(), 1, size_t(data.size()), stream);
    std::fflush(stream);
}

// Whether the message is one string as QDebug quotes it (a lone QString streamed without noquote()):
// a quote at each end and every quote between them escaped. A message that only begins and ends with
// a quote of its own, as in '"prog" started, arguments: ""', is not.
bool isQuotedByQDebug(const QString &text)
{
    const int end = text.size() - 1;
    // A single quote character alone (end is 0) must not serve as both the opening and the closing
    // quote.
    if (end < 1 || text.at(0) != QLatin1Char('"') || text.at(end) != QLatin1Char('"'))
        return false;
    // A backslash takes the character after it along. For "a\"b" the index goes 1, 2, 4, 5 and
    // meets end at 5: quoted. For "a\" it goes 1, 2, 4 and jumps over end at 3: not quoted.
    int i = 1;
    while (i < end) {
        if (text.at(i) == QLatin1Char('"'))
            return false;
        i += text.at(i) == QLatin1Char('\\') ? 2 : 1;
    }
    return i == end; // past it: the closing quote was escaped
}

} // namespace

// Whether standard output is a terminal is determined once, here; a later redirection within the
// process goes unnoticed.
LoggingHandler::LoggingHandler()
    : m_verbosity(Normal)
    , m_outputRedirected(!isatty(fileno(stdout)))
{ }

LoggingHandler &LoggingHandler::instance()
{
    static LoggingHandler handler;
    return handler;
}

void LoggingHandler::installMessageHandler()
{
    qInstallMessageHandler(forwardMessage);
}

void LoggingHandler::messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Nothing below may log: the mutex is not recursive.
    QMutexLocker locker(&m_mutex);

    if (message.contains(QLatin1String("This plugin does not support propagateSizeHints")))
        return;

    // Progress texts end with a carriage return, so on a terminal each one overwrites the last.
    // They return before the log buffer is reached, and with redirected output they are dropped
    // altogether.
    if (context.category && qstrcmp(context.category, ProgressIndicatorCategory) == 0) {
        if (!m_outputRedirected)
            writeTo(stdout, message.toUtf8() + '\r');
        return;
    }

    // Times are milliseconds since the first message that gets this far, not since the program's
    // start.
    if (!m_clock.isValid())
        m_clock.start();

    const QString text = trimAndPrepend(type, message);
    QString line = QLatin1Char('[') + QString::number(m_clock.elapsed()) + QLatin1String("] ") + text;
    QString location;
    // Qt leaves the file null when the message context was compiled out, as release builds do by
    // default.
    if (type != QtDebugMsg && context.file) {
        location = QStringLiteral(" (%1:%2, %3)")
                       .arg(QLatin1String(context.file))
                       .arg(context.line)
                       .arg(QLatin1String(context.function ? context.function : ""));
    }

    // Buffered before verbosity and repetition are looked at, so the installation log also has the
    // debug messages and the repeats that standard error does not show.
    if (VerboseWriter *writer = VerboseWriter::instance())
        writer->appendLine(line + location);

    if (type != QtDebugMsg || isVerbose()) {
        // The same failure reported again by each caller on its way up adds nothing.
        const bool problem = type == QtWarningMsg || type == QtCriticalMsg;
        // Formatted as an info message to get the text without a "Warning: " or "Critical: "
        // prefix, so the same failure matches even when it is reported at another severity. The
        // comparison works one way: after "Cannot install: disk full" the text "disk full" is held
        // back, while in the opposite order both are printed.
        const QString said = trimAndPrepend(QtInfoMsg, message);
        const bool repeated = problem
            && std::any_of(m_printedProblems.cbegin(), m_printedProblems.cend(),
                           [&said](const QString &printed) { return printed.contains(said); });
        if (problem && !repeated) {
            // A repeat follows its first saying closely; the recent ones are enough to compare with.
            if (m_printedProblems.size() == RememberedProblems)
                m_printedProblems.removeFirst();
            m_printedProblems.append(said);
        }
        // The buffer got its own copy with the location above, so this affects standard error
        // only.
        if (m_sourceLocationsShown.load())
            line += location;
        // Standard output carries only the command's own output (listings, help), never log lines.
        if (!repeated)
            writeTo(stderr, line.toLocal8Bit() + '\n');
        if (type == QtFatalMsg) {
            // With the handler removed, qt_message_output() uses Qt's default one. Otherwise the
            // message would come back here and wait forever for the mutex this call holds.
            const QtMessageHandler previous = qInstallMessageHandler(nullptr);
            qt_message_output(QtFatalMsg, context, message); // ends the process
            qInstallMessageHandler(previous);
        }
    }
}

bool LoggingHandler::isVerbose() const
{
    return m_verbosity.load() != Normal;
}

LoggingHandler::VerbosityLevel LoggingHandler::verboseLevel() const
{
    return m_verbosity.load();
}

void LoggingHandler::setVerbose(bool verbose)
{
    // Moves one level per call: two calls with true lead from Normal to Detailed. The step is done
    // on a plain copy because the operators below take a reference to the enum, not to the atomic.
    VerbosityLevel level = m_verbosity.load();
    if (verbose)
        level++;
    else
        level--;
    m_verbosity.store(level);
}

void LoggingHandler::setSourceLocationsShown(bool shown)
{
    m_sourceLocationsShown.store(shown);
}

bool LoggingHandler::outputRedirected() const
{
    return m_outputRedirected;
}

QString LoggingHandler::trimAndPrepend(QtMsgType type, const QString &message) const
{
    QString text = message;
    // The space has to go before the quote check, which expects the closing quote as the last
    // character. Only the outer quotes are taken off; escapes between them stay as they are.
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    if (isQuotedByQDebug(text))
        text = text.mid(1, text.size() - 2);

    switch (type) {
    case QtWarningMsg:
        return QLatin1String("Warning: ") + text;
    case QtCriticalMsg:
        return QLatin1String("Critical: ") + text;
    case QtFatalMsg:
        return QLatin1String("Fatal: ") + text;
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return text;
}

QString LoggingHandler::loggingRules(bool headless, const QString &optionRules, VerbosityLevel level)
{
    QString rules;
    // Qt lets the later of two matching rules win, so the general rule comes first and the
    // specific ones after it. The option text "obx.server=true,obx.installer.*=true" thus turns
    // everything under obx off and then these two on again.
    if (!optionRules.isNull()) {
        rules = QLatin1String("obx.* = false\n")
            + optionRules.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QLatin1Char('\n'));
    } else if (headless) {
        rules = QLatin1String("obx.* = false\n"
                              "obx.installer.* = true\n"
                              "obx.server = true\n"
                              "obx.progress.indicator = true\n");
    } else {
        rules = QLatin1String("obx.* = true\n"
                              "obx.developer.build = false\n");
    }
    // Added last, it overrides an earlier rule for this category, also one from the option. The
    // leading line feed is needed after option rules, which are joined without one at their end;
    // after the built-in rules it only makes an empty line.
    if (level == LoggingHandler::Detailed)
        rules += QLatin1String("\nobx.developer.build = true\n");
    return rules;
}

namespace Listing {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Starts a listing document with its root element.
void startListing(QXmlStreamWriter &writer, const QString &root)
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(root);
}

void printListing(QXmlStreamWriter &writer, QString &text)
{
    // The text must be the string the writer was built on. It is complete only after the
    // document's end is written, so nothing is printed before that.
    writer.writeEndElement();
    writer.writeEndDocument();
    std::fputs(text.toLocal8Bit().constData(), stdout);
}

void writeTreeName(QXmlStreamWriter &writer, const QVariant &value)
{
    // A value of another type yields an empty name and false, so both attributes are written in
    // either case.
    const QPair<QString, bool> treeName = value.canConvert<QPair<QString, bool>>()
        ? value.value<QPair<QString, bool>>()
        : QPair<QString, bool>(QString(), false);
    writer.writeAttribute(QStringLiteral("treeName"), treeName.first);
    writer.writeAttribute(QStringLiteral("moveChildren"), boolText(treeName.second));
}

} // namespace Listing

namespace {

// Must run directly after the element is started: the stream writer takes attributes only until
// other content follows.
void writeDetailedLocalPackage(QXmlStreamWriter &writer, const ZelUpdater::LocalPackage &package)
{
    writer.writeAttribute(QStringLiteral("description"), package.description);
    writer.writeAttribute(QStringLiteral("sortingPriority"), QString::number(package.sortingPriority));
    writer.writeAttribute(QStringLiteral("treeName"), package.treeName.first);
    writer.writeAttribute(QStringLiteral("moveChildren"), Listing::boolText(package.treeName.second));
    writer.writeAttribute(QStringLiteral("dependencies"), package.dependencies.join(QLatin1Char(',')));
    writer.writeAttribute(QStringLiteral("autoDependencies"), package.autoDependOn.join(QLatin1Char(',')));
    writer.writeAttribute(QStringLiteral("virtual"), Listing::boolText(package.isVirtual));
    writer.writeAttribute(QStringLiteral("forcedInstallation"),
                          Listing::boolText(package.forcedInstallation));
    writer.writeAttribute(QStringLiteral("checkable"), Listing::boolText(package.checkable));
    writer.writeAttribute(QStringLiteral("uncompressedSize"), QString::number(package.uncompressedSize));
    writer.writeAttribute(QStringLiteral("installDate"), package.installDate.toString(Qt::TextDate));
    writer.writeAttribute(QStringLiteral("lastUpdateDate"), package.lastUpdateDate.toString(Qt::TextDate));
}

} // namespace

void LoggingHandler::printLocalPackageInformation(const QList<ZelUpdater::LocalPackage> &packages) const
{
    QString text;
    QXmlStreamWriter writer(&text);
    Listing::startListing(writer, QStringLiteral("localpackages"));
    for (const ZelUpdater::LocalPackage &package : packages) {
        writer.writeStartElement(QStringLiteral("package"));
        writer.writeAttribute(QStringLiteral("name"), package.name);
        writer.writeAttribute(QStringLiteral("displayname"), package.title);
        writer.writeAttribute(QStringLiteral("version"), package.version);
        if (verboseLevel() == Detailed)
            writeDetailedLocalPackage(writer, package);
        writer.writeEndElement();
    }
    Listing::printListing(writer, text);
}

// Unlike the built-in postfix operator, this returns the changed value. It stays at the top level:
// Detailed gives min(3, 2), which is Detailed again.
LoggingHandler::VerbosityLevel &operator++(LoggingHandler::VerbosityLevel &level, int)
{
    level = LoggingHandler::VerbosityLevel(qMin(int(level) + 1, int(LoggingHandler::Detailed)));
    return level;
}

LoggingHandler::VerbosityLevel &operator--(LoggingHandler::VerbosityLevel &level, int)
{
    level = LoggingHandler::VerbosityLevel(qMax(int(level) - 1, int(LoggingHandler::Normal)));
    return level;
}

// -- PlainVerboseWriterOutput

bool PlainVerboseWriterOutput::write(const QString &fileName, QIODevice::OpenMode openMode,
                                     const QByteArray &data)
{
    // A link planted at the log's place is not followed: neither written through nor chmod'ed.
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    // Has to be asked before the open below creates the file. The answer decides whether a failed
    // write is cut back or the new file removed.
    const bool existed = ::lstat(path.constData(), &status) == 0;
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, and
    // O_CLOEXEC keeps the descriptor from programs started later.
    const int flags = (openMode.testFlag(QIODevice::ReadOnly) ? O_RDWR : O_WRONLY)
        | (openMode.testFlag(QIODevice::Append) ? O_APPEND : O_TRUNC) | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    const int fd = ::open(path.constData(), flags, 0644);
    if (fd < 0)
        return false;
    QFile file(fileName);
    // Checks the opened descriptor, not the name, which could point elsewhere by now. The QFile
    // closes the descriptor only after its open() succeeded; until then it must be closed here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, openMode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }

    // A short write must not count as written: the caller then tries the privileged output, so take
    // back what was appended to leave the earlier runs' log as it was, and a log this write created.
    const qint64 oldSize = file.size();
    // QFile buffers what it is given, so a full disk may show up only in the flush.
    const bool written = file.write(data) == data.size() && file.flush();
    if (!written) {
        if (existed) {
            // If a log of 5000 bytes grew to 5300 before the failure, it is cut back to 5000.
            file.resize(oldSize);
        } else {
            file.close();
            QFile::remove(fileName);
        }
        return false;
    }
    setDefaultFilePermissions(&file, NonExecutable);
    file.close();
    return file.error() == QFileDevice::NoError;
}

// -- VerboseWriter

Q_GLOBAL_STATIC(VerboseWriter, globalVerboseWriter)

VerboseWriter::VerboseWriter()
    : m_startTime(QDateTime::currentDateTime().toString(Qt::TextDate))
{
    // An open buffer means that the lines are not written yet; appendLine(), flush() and the
    // destructor rely on this.
    m_buffer.open(QIODevice::ReadWrite);
    m_stream.setCodec(QTextCodec::codecForLocale());
    m_stream.setDevice(&m_buffer);
}

VerboseWriter::~VerboseWriter()
{
    if (m_buffer.isOpen()) {
        PlainVerboseWriterOutput output;
        flush(&output);
    }
}

VerboseWriter *VerboseWriter::instance()
{
    return globalVerboseWriter();
}

void VerboseWriter::setFileName(const QString &fileName)
{
    // Read only when flushing, so lines logged before the name was known still reach the file.
    m_fileName = fileName;
}

void VerboseWriter::appendLine(const QString &line)
{
    if (!m_buffer.isOpen())
        return;
    m_stream << line << QLatin1Char('\n');
    m_stream.flush();
}

bool VerboseWriter::flush(VerboseWriterOutput *output)
{
    if (m_buffer.isOpen())
        m_stream.flush();
    // True here means nothing failed, not that anything was written. Without a name or with its
    // directory missing, the buffer stays open, and a later call can still write it.
    if (m_fileName.isEmpty())
        return true;
    if (!m_buffer.isOpen())
        return true;
    if (!QFileInfo(m_fileName).absoluteDir().exists())
        return true;

    const QByteArray data
        = QStringLiteral("************************************* Invoked: %1\n").arg(m_startTime).toLocal8Bit()
        + m_buffer.data();
    const bool written
        = output->write(m_fileName, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Text, data);
    // Closing the buffer marks the lines as written, so a second flush cannot append them again.
    // After a failure it stays open, and the caller can retry with another output.
    if (written) {
        m_stream.setDevice(nullptr);
        m_buffer.close();
    }
    return written;
}

} // namespace Ombrix
