#ifndef OMBRIX_BINARYCONTENT_H
#define OMBRIX_BINARYCONTENT_H

#include "binaryformat.h"
#include "range.h"

#include <QList>
#include <QString>
#include <QVector>

class QFile;

namespace Ombrix {

// The 64-bit value that ends every payload, and the marker before it that tells what the program is.
constexpr quint64 ExecutableCookie = 0xc2630a1c99d668f8ull; // payload appended to an executable
constexpr quint64 DataFileCookie = 0xc2630a1c99d668f9ull; // maintenance tool's separate data file
constexpr qint64 InstallerMarker = 0x12023233;
constexpr qint64 UninstallerMarker = 0x12023234;
constexpr qint64 UpdaterMarker = 0x12023235;
constexpr qint64 PackageManagerMarker = 0x12023236;

// Where the parts of a payload lie; every position is absolute in the payload's file.
struct BinaryLayout
{
    qint64 payloadStart = 0;
    QVector<Range<qint64>> metaResourceRanges;
    Range<qint64> metaResourcesRange; // first meta resource's start to last one's end
    Range<qint64> operationsRange;
    Range<qint64> collectionIndexRange;
    qint64 payloadSize = 0;
    qint64 marker = 0;
    quint64 cookie = 0;
    qint64 payloadEnd = 0; // just past the cookie
};

// One stored installation step: the operation's registered name and its saved XML form.
struct OperationBlob
{
    OperationBlob() = default;
    OperationBlob(const QString &n, const QString &xml)
        : name(n)
        , xmlText(xml)
    { }

    QString name;
    QString xmlText;
};

// Finds, reads and writes the payload appended to an executable or kept in a data file:
//   meta resources | operations block | collection block and index | trailer | cookie
// All integers are little-endian 64-bit, ranges are start and length relative to the payload start.
// Every function throws Ombrix::Error, also for a damaged payload, whose stored counts, lengths and
// ranges are checked against the part of the payload that holds them before they are used.
class BinaryContent
{
public:
    // The position of the cookie nearest to the end within the file's last MiB.
    static qint64 findMagicCookie(QFile *file, quint64 cookie);
    // Reads only the trailer at the file's end.
    static BinaryLayout binaryLayout(QFile *file, quint64 cookie);
    // Any of the pointers may be null: that part is then not read. Operations are appended to the
    // list; the manager is cleared and receives the collection "QResources" of meta resources and the
    // payload's collections, whose resources read the file by its name.
    static void readBinaryContent(QFile *file, QList<OperationBlob> *operations,
                                  ResourceCollectionManager *manager, qint64 *marker, quint64 cookie);
    // Writes a whole payload at the file's position; the manager's collection "QResources" becomes
    // the meta resources.
    static void writeBinaryContent(QFile *file, const QList<OperationBlob> &operations,
                                   const ResourceCollectionManager &manager, qint64 marker, quint64 cookie);

private:
    BinaryContent() = delete;
};

} // namespace Ombrix

#endif // OMBRIX_BINARYCONTENT_H
