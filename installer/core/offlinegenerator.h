#ifndef OMBRIX_OFFLINEGENERATOR_H
#define OMBRIX_OFFLINEGENERATOR_H

#include "offlineinstallerwriter.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace Ombrix {

class Component;

// The files of one offline-installer generation. Owns a private work directory (a QTemporaryDir,
// removed by remove() or with the object) that holds the base executable, the trimmed configuration
// and, when components come from the running installer's own payload, a local repository made from
// that payload; and builds the argument record of the installer assembly. Nothing is written next to
// the output: the assembly alone writes it. Application thread; the functions that write throw
// Ombrix::Error.
class OfflineGenerator
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::PackageManagerCorePrivate)

public:
    explicit OfflineGenerator(const QString &outputPath);

    QString outputPath() const { return m_outputPath; }
    QString baseBinaryPath() const;
    QString configurationPath() const;

    // Throws when the work directory could not be made or the output path names no file.
    void checkPaths() const;
    // Writes the executable part of the installer (everything before its payload) as the base
    // executable.
    void writeBaseBinary(const QString &installerBinary) const;
    // Copies a replacement base executable; a failure is only logged, and false.
    bool copyBaseBinary(const QString &source) const;
    // Writes the configuration without its online repositories, with the files it refers to.
    void writeConfiguration(const QString &configurationFile) const;
    // The local repository directory of each component, once each, in component order. Components of
    // the installer's payload share one local repository made from installerBinary.
    QStringList repositoryDirectories(const QList<Component *> &components, const QString &installerBinary);
    OfflineInstallerRequest installerRequest(const QStringList &repositories,
                                             const QList<Component *> &components,
                                             const QStringList &resourceFiles) const;
    // Removes the work directory; a failure is only logged, and false.
    bool remove();

private:
    Q_DISABLE_COPY(OfflineGenerator)

    QString payloadRepository(const QString &installerBinary);

    const QString m_outputPath;
    QTemporaryDir m_workDirectory;
    QString m_payloadRepository;
};

} // namespace Ombrix

#endif // OMBRIX_OFFLINEGENERATOR_H
