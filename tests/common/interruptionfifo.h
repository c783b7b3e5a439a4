#ifndef OMBRIX_INTERRUPTIONFIFO_H
#define OMBRIX_INTERRUPTIONFIFO_H

#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QtConcurrent>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A child started with OMBRIX_INTERRUPTION_POINT and OMBRIX_INTERRUPTION_FIFO reads the FIFO at that
// moment and waits there until the writer closes it. These helpers hold it there from the test.

// Makes a FIFO at path, replacing what is there, with exactly the given mode whatever the umask
// (0644 lets a child that runs as another user read it).
inline bool makeFifo(const QString &path, mode_t mode = 0600)
{
    const QByteArray name = QFile::encodeName(path);
    QFile::remove(path);
    return ::mkfifo(name.constData(), mode) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Opening a FIFO for writing returns once the other side opens it for reading: the writing end is
// returned, and kept open the child waits there. When the child ends first, the test opens the
// reading side itself to free the waiting writer, and returns -1.
inline int waitForReader(const QString &fifo, QProcess *process)
{
    const QByteArray path = QFile::encodeName(fifo);
    if (process->state() == QProcess::Starting)
        process->waitForStarted();
    QFutureWatcher<int> opened;
    QEventLoop loop;
    QObject::connect(&opened, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    opened.setFuture(QtConcurrent::run([path] { return ::open(path.constData(), O_WRONLY); }));
    if (process->state() != QProcess::NotRunning)
        loop.exec();
    if (!opened.isFinished() || process->state() == QProcess::NotRunning) {
        const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
        opened.waitForFinished();
        ::close(reader);
        ::close(opened.result());
        return -1;
    }
    return opened.result();
}

// Kills the child with SIGKILL once it waits at its interruption point; false when it ended without
// getting there or did not end.
inline bool killAtInterruption(QProcess *process, const QString &fifo)
{
    const int writer = waitForReader(fifo, process);
    if (writer < 0)
        return false;
    process->kill();
    const bool ended = process->waitForFinished(60000);
    ::close(writer);
    return ended;
}

#endif // OMBRIX_INTERRUPTIONFIFO_H
