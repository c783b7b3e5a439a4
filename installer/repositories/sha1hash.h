#ifndef OMBRIX_SHA1HASH_H
#define OMBRIX_SHA1HASH_H

#include <QByteArray>
#include <QtGlobal>

#include <memory>

namespace ZelUpdater {

// A running SHA-1 digest of bytes fed in pieces, for checksums of whole downloads. It computes what
// QCryptographicHash computes, with the system's optimized implementation where the build found one
// (several times faster on large archives), else with QCryptographicHash itself.
// A plain value owned by its user, used by one thread at a time; nothing fails or throws.
class Sha1Hash
{
public:
    Sha1Hash();
    ~Sha1Hash();

    void addData(const char *data, qint64 length);
    void reset();
    // The raw 20-byte digest of everything added since construction or the last reset(); adding more
    // afterwards continues the same digest.
    QByteArray result() const;

private:
    Q_DISABLE_COPY(Sha1Hash)

    struct State;
    const std::unique_ptr<State> m_state;
};

} // namespace ZelUpdater

#endif // OMBRIX_SHA1HASH_H
