#ifndef OMBRIX_PRIVATEFILEWRITER_H
#define OMBRIX_PRIVATEFILEWRITER_H

#include <QByteArray>
#include <QString>

namespace Ombrix {

// Replaces a file readable and writable by its owner only, atomically: the new content goes to
// "<name>.new" in the same directory, created afresh (a stale file or a link planted under that name
// is removed, never followed), every write is checked, and only a complete file is renamed over the
// old one. Until commit() succeeds the old file stays untouched; an uncommitted ".new" is removed on
// destruction. Reports through its results and errorString(); never throws.
class PrivateFileWriter
{
public:
    explicit PrivateFileWriter(const QString &fileName);
    ~PrivateFileWriter();

    QString fileName() const { return m_fileName; }
    QString newFileName() const { return m_fileName + QLatin1String(".new"); }

    // Creates the empty ".new" file with owner-only permissions.
    bool prepare();
    // Writes data into the ".new" file (after prepare()), flushed and checked.
    bool write(const QByteArray &data);
    bool commit();

    QString errorString() const { return m_errorString; }

private:
    Q_DISABLE_COPY(PrivateFileWriter)

    bool fail(const QString &errorString);

    const QString m_fileName;
    QString m_errorString;
    bool m_prepared = false;
    bool m_committed = false;
};

} // namespace Ombrix

#endif // OMBRIX_PRIVATEFILEWRITER_H
