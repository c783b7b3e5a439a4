#ifndef OMBRIX_STARTSERVERROAD_H
#define OMBRIX_STARTSERVERROAD_H

class CommandLineParser;

// The road of the option start-server: the process becomes the privileged helper and nothing else
// starts. Its value is the mode word and the socket name ("PRODUCTION,<socket>", the key then read as
// one line from standard input, so that it never shows among the process's arguments), or
// "DEBUG,<socket>,<key>" for a helper started by hand. A production helper detaches first: the
// process forks, the parent ends with 0 and the child leaves its terminal. Returns the exit code: 1
// for bad arguments or a helper that cannot listen, else 0 when the helper has ended. Main thread,
// before any application object exists; never throws.
class StartServerRoad
{
public:
    static int run(int argc, char *argv[], const CommandLineParser &parser);
};

#endif // OMBRIX_STARTSERVERROAD_H
