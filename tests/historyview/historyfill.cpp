// Fills a history file with sample sessions that end now: historyfill FILE COUNT DAYS.
#include "support/historysample.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: historyfill FILE COUNT DAYS\n");
        return 2;
    }
    History::Store store(args[1]);
    HistorySample::fill(store, args[2].toInt(), QDateTime::currentDateTime(), args[3].toInt());
    return 0;
}
