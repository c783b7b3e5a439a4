#ifndef OMBRIX_SERVERENTRY_H
#define OMBRIX_SERVERENTRY_H

#include "commandlineparser.h"
#include "startserverroad.h"

#include <QStringList>

#include <optional>

// The entry of a test program that doubles as the privileged helper: with --start-server among its
// arguments it runs the executable's own start road and gives its exit code; otherwise nothing.
inline std::optional<int> runServerIfAsked(int argc, char *argv[], const QStringList &arguments)
{
    if (!arguments.contains(QLatin1String("--start-server")))
        return std::nullopt;
    CommandLineParser parser;
    parser.parse(arguments);
    return StartServerRoad::run(argc, argv, parser);
}

#endif // OMBRIX_SERVERENTRY_H
