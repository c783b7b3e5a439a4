/*
 * Computes SHA-1 incrementally behind one interface, with Nettle when OMBRIX_HAVE_NETTLE is
 * defined and with QCryptographicHash otherwise. Both variants keep their context in State, so
 * users of the header see neither library.
 */
#include "sha1hash.h"

#ifdef OMBRIX_HAVE_NETTLE
#include <nettle/sha1.h>
#else
#include <QCryptographicHash>
#endif

namespace ZelUpdater {

#ifdef OMBRIX_HAVE_NETTLE

struct Sha1Hash::State
{
    sha1_ctx context;
};

Sha1Hash::Sha1Hash()
    : m_state(std::make_unique<State>())
{
    reset();
}

void Sha1Hash::addData(const char *data, qint64 length)
{
    // Without this check a negative length would turn into a huge size_t.
    if (length > 0)
        sha1_update(&m_state->context, size_t(length), reinterpret_cast<const uint8_t *>(data));
}

void Sha1Hash::reset()
{
    sha1_init(&m_state->context);
}

// The digest call resets the context it finishes, so it finishes a copy.
QByteArray Sha1Hash::result() const
{
    sha1_ctx finished = m_state->context;
    QByteArray digest(SHA1_DIGEST_SIZE, Qt::Uninitialized);
    sha1_digest(&finished, SHA1_DIGEST_SIZE, reinterpret_cast<uint8_t *>(digest.data()));
    return digest;
}

#else

struct Sha1Hash::State
{
    QCryptographicHash hash {QCryptographicHash::Sha1};
};

Sha1Hash::Sha1Hash()
    : m_state(std::make_unique<State>())
{ }

void Sha1Hash::addData(const char *data, qint64 length)
{
    // This addData() overload takes an int length, so larger input is split: 3 GiB goes in as
    // three pieces of 1 << 30 bytes. A zero or negative length adds nothing.
    while (length > 0) {
        const int piece = int(qMin<qint64>(length, 1 << 30));
        m_state->hash.addData(data, piece);
        data += piece;
        length -= piece;
    }
}

void Sha1Hash::reset()
{
    m_state->hash.reset();
}

QByteArray Sha1Hash::result() const
{
    return m_state->hash.result();
}

#endif

Sha1Hash::~Sha1Hash() = default;

} // namespace ZelUpdater
