#ifndef OMBRIX_SCRIPTCHECK_H
#define OMBRIX_SCRIPTCHECK_H

#include <QString>

namespace OmbrixTools {

// Evaluates a component script's wrapped text in the process-wide test script engine, an
// Ombrix::ScriptEngine without a package manager core (created on first use, kept until the process
// ends), and returns an empty text when it ran, else the error's text with " on line number: " and its
// line, or "Unknown error.". The evaluation is interrupted after the check time-out, so a looping
// script cannot hang generation; an interrupted script is an error. Runs in one thread at a time.
// Never throws.
QString checkComponentScript(const QString &program, const QString &fileName);

// The longest a script check may run; 30 seconds by default.
void setScriptCheckTimeout(int msecs);
int scriptCheckTimeout();

} // namespace OmbrixTools

#endif // OMBRIX_SCRIPTCHECK_H
