// Preloaded into a child under test: counts the calls that change files (creating or writing opens,
// renames, removals, new directories) of the whole process and kills it with SIGKILL just before the
// call numbered OMBRIX_KILL_AT (1 is the first). With OMBRIX_KILL_COUNT naming a file, the number of
// calls made is written there when the process ends normally. With OMBRIX_KILL_SIGNAL naming a
// signal number, that signal is sent instead (once, at OMBRIX_KILL_AT) and the call goes on. With
// OMBRIX_KILL_AFTER_PATH set instead, it kills the process just before the first call after a
// writing open of a path ending in that text, or after a rename or link onto one (a file written
// under a temporary name or none and then put in place). Children started by the process do not
// inherit it.

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<long> calls {0};
long killAt = 0;
int killSignal = SIGKILL;
const char *countFile = nullptr;
const char *killAfterPath = nullptr;
std::atomic<bool> armed {false};

__attribute__((constructor)) void setUp()
{
    if (const char *at = std::getenv("OMBRIX_KILL_AT"))
        killAt = std::atol(at);
    if (const char *signal = std::getenv("OMBRIX_KILL_SIGNAL"))
        killSignal = std::atoi(signal);
    countFile = std::getenv("OMBRIX_KILL_COUNT");
    killAfterPath = std::getenv("OMBRIX_KILL_AFTER_PATH");
    ::unsetenv("LD_PRELOAD");
}

__attribute__((destructor)) void tearDown()
{
    if (!countFile || !*countFile)
        return;
    if (FILE *file = std::fopen(countFile, "w")) {
        std::fprintf(file, "%ld\n", calls.load());
        std::fclose(file);
    }
}

void count()
{
    const long number = ++calls;
    if (killAt > 0 && number == killAt)
        ::kill(::getpid(), killSignal);
    else if (armed)
        ::kill(::getpid(), SIGKILL);
}

void armFor(const char *path)
{
    if (!killAfterPath || !*killAfterPath || !path)
        return;
    const size_t length = std::strlen(path);
    const size_t suffix = std::strlen(killAfterPath);
    if (length >= suffix && std::strcmp(path + length - suffix, killAfterPath) == 0)
        armed = true;
}

bool changes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

#define OMBRIX_OPEN(NAME, ...)                                                                               \
    {                                                                                                        \
        mode_t mode = 0;                                                                                     \
        if (flags & (O_CREAT | O_TMPFILE)) {                                                                 \
            va_list arguments;                                                                               \
            va_start(arguments, flags);                                                                      \
            mode = va_arg(arguments, mode_t);                                                                \
            va_end(arguments);                                                                               \
        }                                                                                                    \
        if (changes(flags)) {                                                                                \
            count();                                                                                         \
            armFor(path);                                                                                    \
        }                                                                                                    \
        return next<decltype(&NAME)>(#NAME)(__VA_ARGS__, mode);                                              \
    }

int open(const char *path, int flags, ...)
    OMBRIX_OPEN(open, path, flags) int open64(const char *path, int flags, ...)
        OMBRIX_OPEN(open64, path, flags) int openat(int dir, const char *path, int flags, ...)
            OMBRIX_OPEN(openat, dir, path, flags) int openat64(int dir, const char *path, int flags, ...)
                OMBRIX_OPEN(openat64, dir, path, flags)

                    int rename(const char *from, const char *to)
{
    count();
    const int result = next<decltype(&rename)>("rename")(from, to);
    armFor(to);
    return result;
}

int renameat(int fromDir, const char *from, int toDir, const char *to)
{
    count();
    const int result = next<decltype(&renameat)>("renameat")(fromDir, from, toDir, to);
    armFor(to);
    return result;
}

int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    count();
    const int result = next<decltype(&renameat2)>("renameat2")(fromDir, from, toDir, to, flags);
    armFor(to);
    return result;
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    count();
    const int result = next<decltype(&linkat)>("linkat")(fromDir, from, toDir, to, flags);
    armFor(to);
    return result;
}

int unlink(const char *path)
{
    count();
    return next<decltype(&unlink)>("unlink")(path);
}

int unlinkat(int dir, const char *path, int flags)
{
    count();
    return next<decltype(&unlinkat)>("unlinkat")(dir, path, flags);
}

int rmdir(const char *path)
{
    count();
    return next<decltype(&rmdir)>("rmdir")(path);
}

int mkdir(const char *path, mode_t mode)
{
    count();
    return next<decltype(&mkdir)>("mkdir")(path, mode);
}

} // extern "C"
