#ifndef OMBRIX_INTERRUPTIONCANCELLER_H
#define OMBRIX_INTERRUPTIONCANCELLER_H

#include <QFile>
#include <QFuture>
#include <QMetaObject>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QtConcurrent>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Cancels a road of this process while its worker waits at a named interruption point. arm() makes
// the FIFO and names it and the moment in the environment; a thread then opens the FIFO for writing,
// which returns once the worker reads it (it waits there now), runs the cancel action on the
// context object's thread, and lets the worker go on once the action has run. finish(), called
// after the road, clears the moment, frees a writer whose road never reached it, and says whether
// it was reached. One road per object; create and finish on the thread that runs the road.
class InterruptionCanceller
{
public:
    InterruptionCanceller(const QString &fifo, const QByteArray &moment, QObject *context,
                          std::function<void()> cancel)
        : m_fifo(QFile::encodeName(fifo))
        , m_moment(moment)
        , m_context(context)
        , m_cancel(std::move(cancel))
    { }

    ~InterruptionCanceller()
    {
        if (m_armed)
            finish();
    }

    // False when the FIFO cannot be made; nothing is started then.
    bool arm()
    {
        if (::mkfifo(m_fifo.constData(), 0600) != 0)
            return false;
        m_armed = true;
        qputenv("OMBRIX_INTERRUPTION_POINT", m_moment);
        qputenv("OMBRIX_INTERRUPTION_FIFO", m_fifo);
        m_writer = QtConcurrent::run([this] {
            const int writer = ::open(m_fifo.constData(), O_WRONLY); // the road is waiting now
            QMetaObject::invokeMethod(m_context, [this] {
                m_cancel();
                m_canceled.release();
            });
            m_canceled.acquire();
            ::close(writer);
        });
        return true;
    }

    bool finish()
    {
        qunsetenv("OMBRIX_INTERRUPTION_POINT");
        const bool reached = m_writer.isFinished();
        if (!reached) { // frees the writer that waits for a reader
            const int reader = ::open(m_fifo.constData(), O_RDONLY | O_NONBLOCK);
            m_canceled.release();
            m_writer.waitForFinished();
            ::close(reader);
        }
        m_armed = false;
        return reached;
    }

private:
    QByteArray m_fifo;
    QByteArray m_moment;
    QObject *m_context;
    std::function<void()> m_cancel;
    QSemaphore m_canceled;
    QFuture<void> m_writer;
    bool m_armed = false;
};

#endif // OMBRIX_INTERRUPTIONCANCELLER_H
