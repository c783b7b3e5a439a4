#ifndef OMBRIX_PARSEXMLFILESTASK_H
#define OMBRIX_PARSEXMLFILESTASK_H

#include "abstracttask.h"

namespace ZelUpdater {

class UpdatesInfo;

// Parses one repository index on a pool thread. Does not own the reader, which must outlive the
// task's future; touches nothing else.
class ParseXmlFilesTask : public Ombrix::AbstractTask<void>
{
public:
    explicit ParseXmlFilesTask(UpdatesInfo *info);

    // Skips the parse when the future was canceled before the task started.
    void doTask(QFutureInterface<void> &future) override;

private:
    UpdatesInfo *const m_info;
};

} // namespace ZelUpdater

#endif // OMBRIX_PARSEXMLFILESTASK_H
