// The import of a long Log.txt into a new history: the time from the history's creation to
// its last row, and how it is spent (reading and parsing the log, writing the rows).
//
//     bench_logimport LOG [FOLDER]
//
// LOG is copied into a temporary program directory in FOLDER (default: the current folder, so
// that syncs reach a real device).
#include "files/locations.h"
#include "files/meterstore.h"
#include "history/historystore.h"
#include "history/logimport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_logimport LOG [FOLDER]\n");
        return 2;
    }
    QTemporaryDir dir(QString::fromLocal8Bit(argc > 2 ? argv[2] : ".") +
                      QStringLiteral("/logimport-XXXXXX"));
    const QString log = dir.filePath(QStringLiteral("Log.txt"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), log))
        return 1;
    QFile file(log);
    file.open(QIODevice::ReadOnly);
    QElapsedTimer parse;
    parse.start();
    const History::LogImport parsed = History::parseLog(file.readAll());
    const double parseMs = double(parse.nsecsElapsed()) / 1e6;

    QElapsedTimer whole;
    whole.start();
    History::Reconciliation result;
    History::Store store(dir.filePath(QStringLiteral("History.sqlite")),
                         [&](History::Store& fresh) { result = History::reconcile(fresh, log); });
    const double wholeMs = double(whole.nsecsElapsed()) / 1e6;
    std::printf("%zu sessions (%d lines unreadable): parse %.0f ms, whole import %.0f ms\n",
                result.sessions, result.unreadable, parseMs, wholeMs);
    return 0;
}
