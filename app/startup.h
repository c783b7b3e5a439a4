#ifndef OMBRIX_STARTUP_H
#define OMBRIX_STARTUP_H

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

class CommandLineParser;

namespace Ombrix {
class PackageManagerCore;
class ResourceCollection;
class Settings;
} // namespace Ombrix

// The steps of a start that do not depend on the application class: logging rules, resources,
// translations and the settings taken from the command line. Main thread. Functions that can fail
// for a user's input return the message for the user (empty on success); payload errors are thrown.
namespace StartUp {

// The filter rules of the logging categories for this start.
QString loggingRules(const CommandLineParser &parser, bool headless);
// Warns about command-line-only options given to a graphical start.
void warnAboutCommandLineOnlyOptions(const CommandLineParser &parser);
// Registers each meta resource's bytes under ":/metadata"; returns the bytes that stay registered.
QList<QByteArray> registerMetaResources(const Ombrix::ResourceCollection &collection);
void unregisterMetaResources(const QList<QByteArray> &mappings);
// The configuration the payload file carries, read on its own ahead of the start's own reading (its
// meta resources registered only meanwhile). Throws Ombrix::Error when it cannot be read.
Ombrix::Settings payloadSettings(const QString &payloadFile, quint64 cookie);
void dumpResourceTree();
// Loads the translations of a graphical start and returns the interface language.
QLocale loadTranslations(QObject *parent, const QStringList &configuredTranslations);

QStringList repositories(const QString &list);
QHash<QString, QString> userArguments(const CommandLineParser &parser);
QString setMessageBoxAutomaticAnswers(Ombrix::PackageManagerCore *core, const QStringList &answers);
QString controlScript(const CommandLineParser &parser, const Ombrix::PackageManagerCore *core);
// Applies the options to the freshly created core; empty on success, else the message.
QString applySettings(const CommandLineParser &parser, Ombrix::PackageManagerCore *core);

} // namespace StartUp

#endif // OMBRIX_STARTUP_H
