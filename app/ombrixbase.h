#ifndef OMBRIX_OMBRIXBASE_H
#define OMBRIX_OMBRIXBASE_H

// The graphical run of the installer and maintenance tool. This build has no wizard: run() says so
// on standard error and returns 1. Owns nothing; main thread.
class OmbrixBase
{
public:
    OmbrixBase(int &argc, char *argv[]);

    int run();

private:
    int &m_argc;
    char **m_argv;
};

#endif // OMBRIX_OMBRIXBASE_H
