// Preloaded into a child under test: holds the process just before its first write that carries the
// text of OMBRIX_PAUSE_AT (for example a command of the privileged helper's protocol on its socket),
// so that the test can act at that moment. The handshake goes through the FIFO named by
// OMBRIX_PAUSE_FIFO: the child writes "paused" into it, then waits until the test has opened it for
// writing and closed it again; then the write goes ahead. Children started by the process do not
// inherit it.

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

const char *pauseAt = nullptr;
const char *fifo = nullptr;
std::atomic<bool> done {false};

using WriteFunction = ssize_t (*)(int, const void *, size_t);

WriteFunction realWrite()
{
    static const auto function = reinterpret_cast<WriteFunction>(::dlsym(RTLD_NEXT, "write"));
    return function;
}

__attribute__((constructor)) void setUp()
{
    pauseAt = std::getenv("OMBRIX_PAUSE_AT");
    fifo = std::getenv("OMBRIX_PAUSE_FIFO");
    ::unsetenv("LD_PRELOAD");
}

bool carriesMark(const void *buffer, size_t size)
{
    if (!pauseAt || !*pauseAt || !fifo || !*fifo || !buffer)
        return false;
    return ::memmem(buffer, size, pauseAt, std::strlen(pauseAt)) != nullptr;
}

void waitForTest()
{
    int out = ::open(fifo, O_WRONLY | O_CLOEXEC);
    if (out >= 0) {
        static const char message[] = "paused\n";
        realWrite()(out, message, sizeof(message) - 1);
        ::close(out);
    }
    // The test opens its end for writing once it has done its part, and closes it.
    const int in = ::open(fifo, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return;
    char byte = 0;
    for (;;) {
        const ssize_t got = ::read(in, &byte, 1);
        if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::close(in);
}

} // namespace

extern "C" ssize_t write(int fd, const void *buffer, size_t size)
{
    if (!done.load() && carriesMark(buffer, size) && !done.exchange(true))
        waitForTest();
    return realWrite()(fd, buffer, size);
}
