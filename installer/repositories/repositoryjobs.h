#ifndef OMBRIX_REPOSITORYJOBS_H
#define OMBRIX_REPOSITORYJOBS_H

namespace Ombrix {

// How a repository is fetched.
enum DownloadType { Regular = 0, Compressed = 1 };

// The error codes of the repository jobs (metadata job, archive download job, repository test), next
// to Job's NoError and Canceled.
enum MetadataJobError {
    EmptyUrl = 150276,
    DownloadFailed = 150278,
    InvalidUpdatesFile = 150279,
    ExtractionFailed = 150281,
    Ignorable = 150282,
    CacheFailed = 150284
};

} // namespace Ombrix

#endif // OMBRIX_REPOSITORYJOBS_H
