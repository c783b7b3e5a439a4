/*
 * Asks for an existing directory or file, through a Qt dialog in a graphical installer and through
 * stored answers or console input on the command line. The public methods make that choice by
 * asking the host, and the short forms add a fixed identifier. The command line path runs through
 * answerOrScriptError, which turns an Error from commandLineAnswer into a script error.
 */
#include "qfiledialogproxy.h"

#include "componenthost.h"
#include "consoleproxy.h"
#include "errors.h"
#include "globals.h"
#include "loggingutils.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QJSEngine>

namespace Ombrix {

namespace {

// The kind must match: a file does not pass as a directory. QFileInfo follows symbolic links here,
// and an empty path fails both tests.
bool exists(const QString &path, bool directory)
{
    const QFileInfo info(path);
    return directory ? info.isDir() : info.isFile();
}

} // namespace

QFileDialogProxy::QFileDialogProxy(ComponentHost *host)
    : m_host(host)
{ }

QString QFileDialogProxy::getExistingDirectory(const QString &caption, const QString &dir,
                                               const QString &identifier)
{
    // Without a host the command line path is taken. A cancelled dialog returns an empty string,
    // as a failed command line answer does.
    if (m_host && !m_host->isCommandLineInstance())
        return QFileDialog::getExistingDirectory(nullptr, caption, dir, QFileDialog::ShowDirsOnly);
    return answerOrScriptError(Kind::Directory, caption, identifier);
}

QString QFileDialogProxy::getExistingDirectory(const QString &caption, const QString &dir)
{
    return getExistingDirectory(caption, dir, QStringLiteral("GetExistingDirectory"));
}

QString QFileDialogProxy::getOpenFileName(const QString &caption, const QString &dir, const QString &filter,
                                          const QString &identifier)
{
    if (m_host && !m_host->isCommandLineInstance())
        return QFileDialog::getOpenFileName(nullptr, caption, dir, filter);
    return answerOrScriptError(Kind::File, caption, identifier);
}

QString QFileDialogProxy::getOpenFileName(const QString &caption, const QString &dir, const QString &filter)
{
    return getOpenFileName(caption, dir, filter, QStringLiteral("GetExistingFile"));
}

QString QFileDialogProxy::answerOrScriptError(Kind kind, const QString &caption, const QString &identifier)
{
    try {
        return commandLineAnswer(kind, caption, identifier);
    } catch (const Error &error) {
        // A C++ exception must not unwind through the script engine: hand it over as a script error.
        QJSEngine *engine = qjsEngine(this);
        // There is an engine only if this object has been handed to one. Otherwise the caller is
        // C++ code, which can take the exception itself.
        if (!engine)
            throw;
        // throwError only marks the error in the engine and C++ execution goes on, so a value
        // still has to be returned; the script sees the error instead.
        engine->throwError(error.messageText());
        return QString();
    }
}

QString QFileDialogProxy::commandLineAnswer(Kind kind, const QString &caption,
                                            const QString &identifier) const
{
    const bool directory = kind == Kind::Directory;
    const QHash<QString, QString> answers
        = m_host ? m_host->fileDialogAutomaticAnswers() : QHash<QString, QString>();
    QString result;
    QString errorText;
    // A stored answer settles the matter even when its path does not exist: a warning is logged
    // and the result is empty, with no fallback to the console.
    if (answers.contains(identifier)) {
        const QString answer = answers.value(identifier);
        if (exists(answer, directory)) {
            qCDebug(lcInstallerInstallLog).nospace()
                << "Automatic answer for " << identifier << ": " << answer;
            return answer;
        }
        errorText = QString::fromLatin1(directory ? "Automatic answer for %1: Directory '%2' not found."
                                                  : "Automatic answer for %1: File '%2' not found.")
                        .arg(identifier, answer);
    } else if (LoggingHandler::instance().outputRedirected()) {
        qCDebug(lcInstallerInstallLog).nospace()
            << "No answer available for " << identifier << ": " << caption;
        // The question could not be seen on redirected output, so the call fails instead of
        // waiting for input.
        throw Error(tr("User input is required but the output device is not associated with a terminal."));
    } else {
        qDebug().noquote().nospace() << identifier << ": " << caption << ": ";
        QString line;
        // There is one attempt only. An empty or wrong line is not asked again; it gives a warning
        // and an empty result.
        ConsoleProxy::readLine(&line);
        if (exists(line, directory))
            result = line;
        else
            errorText = QString::fromLatin1(directory ? "Directory '%1' not found." : "File '%1' not found.")
                            .arg(line);
    }
    if (!errorText.isEmpty())
        qCWarning(lcInstallerInstallLog) << errorText;
    return result;
}

} // namespace Ombrix
