// The reference for the start-up benchmark: a bare console application that prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("Hello");
    return 0;
}
