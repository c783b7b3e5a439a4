#ifndef OMBRIX_RCCMAIN_H
#define OMBRIX_RCCMAIN_H

#include <QString>

class QDir;
class QTextStream;

// The resource compiler's command-line front end, called in process. Never throws; diagnostics go to
// standard error. Returns 0 on success and 1 on every failure, and after printing help or the version.
int runRcc(int argc, char **argv);

void showHelp(const QString &programName, const QString &error);
// Writes a project listing every file below the current directory (no links); 1 when the output
// cannot be opened, or a name holds a control character (named on standard error).
int createProject(const QString &outFileName);
// False, after naming it on standard error, at the first name with a control character.
bool dumpRecursive(const QDir &dir, QTextStream &out);

#endif // OMBRIX_RCCMAIN_H
