// The command line's whole-process cost: `Tolvaro --status --json` from start to exit, beside
// `vnstat --json` (when installed; on the system's database and on one of two months of one
// line, as its daemon keeps it) and a program on Qt Core alone doing the same job
// (status_core) and one that loads Qt Core and does nothing (empty_core, the floor of any
// program on Qt Core), interleaved, medians; with a history beside a program on Qt SQL that
// opens it and reads one value (history_core); and which GUI libraries each command maps
// (LD_DEBUG=libs), which for every command line command must be none, and which D-Bus ones
// (those are --balance's alone).
//
//     bench_status [RUNS]
//
// The programs run from a temporary program directory under the current folder with the
// meter files of a stopped meter; Tolvaro a second time from one that also holds a history of
// a year's sessions, as a meter that has run leaves it: --status then opens it for a running
// session and a carrier's reading, as vnstat reads its database.
#include "files/locations.h"
#include "history/historystore.h"
#include "support/historysample.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One run from spawn to exit, its output to /dev/null; a negative time when it failed.
double runOnce(const std::vector<QByteArray>& command) {
    std::vector<char*> argv;
    for (const QByteArray& a : command)
        argv.push_back(const_cast<char*>(a.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = nowMs();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = nowMs() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// A vnstat database as its daemon keeps it after two months on one line (lo, which every machine
// has): five-minute figures for 48 hours, hourly ones for 48 hours, 62 days, three months, two
// years and its ten top days, the rows `vnstat --json` prints. False when vnstatd or vnstat is
// missing or fails.
bool fillVnstatDatabase(const QString& folder) {
    QFile config(folder + QStringLiteral("/vnstat.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write("DatabaseDir \"" + QFile::encodeName(folder) + "\"\n");
    config.close();
    if (QProcess::execute(
            QStringLiteral("vnstatd"),
            {QStringLiteral("--initdb"), QStringLiteral("--config"), config.fileName()}) != 0 ||
        QProcess::execute(QStringLiteral("vnstat"),
                          {QStringLiteral("--dbdir"), folder, QStringLiteral("--add"),
                           QStringLiteral("-i"), QStringLiteral("lo")}) != 0)
        return false;
    bool filled = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vnstat"));
        db.setDatabaseName(folder + QStringLiteral("/vnstat.db"));
        if (db.open()) {
            QSqlQuery q(db);
            db.transaction();
            const QDateTime now = QDateTime::currentDateTime();
            auto add = [&](const char* table, int rows, qint64 stepSeconds, const char* format) {
                for (int i = 0; i < rows; ++i) {
                    q.prepare(QStringLiteral("INSERT INTO %1 (interface, date, rx, tx) "
                                             "VALUES (1, ?, ?, ?)")
                                  .arg(QLatin1String(table)));
                    q.addBindValue(now.addSecs(-stepSeconds * i).toString(QLatin1String(format)));
                    q.addBindValue(qint64(1'000'000) + i * 7919);
                    q.addBindValue(qint64(100'000) + i * 104'729);
                    q.exec();
                }
            };
            add("fiveminute", 576, 300, "yyyy-MM-dd HH:mm");
            add("hour", 48, 3600, "yyyy-MM-dd HH:00");
            add("day", 62, 86400, "yyyy-MM-dd");
            add("month", 3, 31 * 86400, "yyyy-MM-01");
            add("year", 2, 366 * 86400, "yyyy-01-01");
            add("top", 10, 3 * 86400, "yyyy-MM-dd");
            filled = db.commit();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vnstat"));
    return filled;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 50);
    const QDir bench(QCoreApplication::applicationDirPath());
    const QString built = bench.filePath(QStringLiteral("../bin"));
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-status-XXXXXX"));
    QTemporaryDir withHistory(QDir::currentPath() + QStringLiteral("/bench-status-XXXXXX"));
    for (const QTemporaryDir* d : {&dir, &withHistory}) {
        for (const char* name : {"Tolvaro", "Tolvaro.ini"})
            QFile::copy(QDir(built).filePath(QLatin1String(name)),
                        d->filePath(QLatin1String(name)));
        for (const auto& [name, bytes] :
             {std::pair{"Crash.qvx", "-7\r\n"},
              {"Total.txt", "25.2\r\n"},
              {"Log.txt", "--- Log started on 1/1/2026 at 0:00:00 ---\r\n"}}) {
            QFile f(d->filePath(QLatin1String(name)));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
    }
    for (const char* name : {"status_core", "empty_core"})
        QFile::copy(bench.filePath(QLatin1String(name)), dir.filePath(QLatin1String(name)));
    QFile::copy(bench.filePath(QStringLiteral("history_core")),
                withHistory.filePath(QStringLiteral("history_core")));
    {
        History::Store store(History::databasePath(Locations::forProgramDir(withHistory.path())));
        HistorySample::fill(store, 1000, QDateTime::currentDateTime(), 365);
    }
    const QByteArray tolvaro = QFile::encodeName(dir.filePath(QStringLiteral("Tolvaro")));
    struct Subject {
        const char* name;
        std::vector<QByteArray> command;
        std::vector<double> ms;
    };
    std::vector<Subject> subjects{
        {"Tolvaro --status --json", {tolvaro, "--status", "--json"}, {}},
        {"  the same with a history",
         {QFile::encodeName(withHistory.filePath(QStringLiteral("Tolvaro"))), "--status", "--json"},
         {}},
        {"  history_core (its SQL alone)",
         {QFile::encodeName(withHistory.filePath(QStringLiteral("history_core")))},
         {}},
        {"status_core (Qt Core alone)", {QFile::encodeName(dir.filePath("status_core"))}, {}},
        {"empty_core (Qt Core loaded)", {QFile::encodeName(dir.filePath("empty_core"))}, {}}};
    const QString vnstat = QStandardPaths::findExecutable(QStringLiteral("vnstat"));
    QTemporaryDir vnstatFolder(QDir::currentPath() + QStringLiteral("/bench-status-XXXXXX"));
    if (!vnstat.isEmpty()) {
        subjects.push_back({"vnstat --json", {QFile::encodeName(vnstat), "--json"}, {}});
        if (fillVnstatDatabase(vnstatFolder.path()))
            subjects.push_back({"  the same, two months of data",
                                {QFile::encodeName(vnstat), "--dbdir",
                                 QFile::encodeName(vnstatFolder.path()), "--json"},
                                {}});
    }
    for (Subject& s : subjects)
        runOnce(s.command); // the page cache warm for all
    for (int run = 0; run < runs; ++run)
        for (Subject& s : subjects)
            if (const double ms = runOnce(s.command); ms >= 0)
                s.ms.push_back(ms);
    // The system's own vnstat database may hold nothing yet (a fresh machine: no line, no
    // traffic), so each figure is also given against vnstat reading two months of one line.
    const double base = subjects.size() > 5 ? median(subjects[5].ms) : -1;
    const double filledBase = subjects.size() > 6 ? median(subjects[6].ms) : -1;
    std::printf("whole process, spawn to exit, %d interleaved runs each (medians):\n", runs);
    for (Subject& s : subjects) {
        const double m = median(s.ms);
        std::printf("  %-30s %6.2f ms", s.name, m);
        if (base > 0)
            std::printf("  (%4.2fx vnstat --json", m / base);
        if (filledBase > 0)
            std::printf(", %4.2fx with two months", m / filledBase);
        if (base > 0)
            std::printf(")");
        std::printf("  (%zu runs)\n", s.ms.size());
    }
    if (vnstat.isEmpty())
        std::printf("  (vnstat is not installed: apt-get install vnstat for its baseline)\n");
    else if (subjects[5].ms.empty())
        std::printf(
            "  (vnstat --json failed: it has no database to read; its service makes one)\n");
    std::printf("limit: 1.1x vnstat --json\n"
                "libraries mapped (LD_DEBUG=libs), GUI and D-Bus, limit none:\n");
    const QStringList commands[] = {{"--status"},      {"--status", "--json"}, {"--export", "-"},
                                    {"--quote", "10"}, {"--compare", "10"},    {"--help"},
                                    {"--version"}};
    for (const QStringList& c : commands) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        p.setProcessEnvironment(env);
        p.start(QString::fromLocal8Bit(tolvaro), c);
        p.waitForFinished(20000);
        const QByteArray debug = p.readAllStandardError();
        int gui = 0;
        int dbus = 0;
        for (const QByteArray& line : debug.split('\n')) {
            if (!line.contains("calling init:"))
                continue;
            if (line.contains("libQt6Gui") || line.contains("libQt6Widgets") ||
                line.contains("libxcb") || line.contains("libEGL") || line.contains("libGLX") ||
                line.contains("libfontconfig"))
                ++gui;
            if (line.contains("libQt6DBus") || line.contains("libdbus-1"))
                ++dbus;
        }
        std::printf("  Tolvaro %-20s %d  %d\n", qPrintable(c.join(u' ')), gui, dbus);
    }
    return 0;
}
