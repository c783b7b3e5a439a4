#ifndef OMBRIX_LICENSEOPERATION_H
#define OMBRIX_LICENSEOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "License": writes the texts of its value "licenses" (file name to text) as UTF-8 files into the
// directory "Licenses" of the target directory, and records that directory as its only argument so
// that a restored operation undoes the same files. That directory is shared by all components: perform
// fails rather than replace a file that holds another text, and undo removes only files that still
// hold this operation's text. Returns false with an error; never throws.
class LicenseOperation : public Operation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::LicenseOperation)

public:
    explicit LicenseOperation(OperationHost *core = nullptr);
    ~LicenseOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_LICENSEOPERATION_H
