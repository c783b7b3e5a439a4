/*
 * Runs the index reader's parse for a future and reports it finished even when cancellation
 * skipped the parse.
 */
#include "parsexmlfilestask.h"

#include "updatesinfo.h"

namespace ZelUpdater {

ParseXmlFilesTask::ParseXmlFilesTask(UpdatesInfo *info)
    : m_info(info)
{ }

void ParseXmlFilesTask::doTask(QFutureInterface<void> &future)
{
    future.reportStarted();
    future.setExpectedResultCount(1);
    if (!future.isCanceled())
        m_info->parseFile();
    future.reportFinished();
}

} // namespace ZelUpdater
