// The history at ten years of heavy use: 100,000 sessions in History.sqlite in a temporary
// program directory on the disk (or as many as asked: 1,000,000 for a history ten times that).
// Measures a session's start to its first title (the first of the run opens the history),
// the History window opening on a month and switching months, the CSV export of every row, a
// stop's write (the row completed, synced), and the program's resident memory before the
// window opens, while it is open and after it has closed again.
//
//     bench_history [SESSIONS] [FOLDER]
//
// FOLDER is where the temporary program directory goes (default: the current folder, so that
// syncs reach a real device rather than a memory file system). Without a display it runs on
// the offscreen platform. It prints TZ: with TZ unset, every conversion in Qt::LocalTime makes
// the C library stat /etc/localtime. The History window's part of the run lies between two
// calls of getppid, so that its stats can be counted apart from the sample's filling:
//
//     strace -f -qq -o T -e trace=stat,newfstatat,statx,getppid bench_history 100000
//     awk '/getppid/{n++; next} n==1' T | wc -l
#include "app/tolvaroapp.h"
#include "engine/meter.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "history/sessionhistory.h"
#include "historyview/historywindow.h"
#include "link/connectionsources.h"
#include "platform/platform.h"
#include "support/historysample.h"
#include "support/testsupport.h"
#include "texts/historytexts.h"
#include "window/mainwindow.h"
#include "window/openwindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

struct Figures {
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    double median() {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    }
    double max() { return *std::max_element(ms.begin(), ms.end()); }
};

void report(const char* what, Figures f, const char* limit) {
    const double med = f.median();
    std::printf("%-46s median %8.2f ms  max %8.2f ms  (%zu runs; limit %s)\n", what, med, f.max(),
                f.ms.size(), limit);
}

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Resident memory in KiB, from /proc.
long rssKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Everything the event loop has to do now, the window's painting included.
void settle() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sessions = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir(QDir(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath())
                          .filePath(QStringLiteral("bench-history-XXXXXX")));
    MeterStore files(Locations::forProgramDir(dir.path()));
    Settings settings = SettingsFile::dialogDefaults();
    const QDateTime now = QDateTime::currentDateTime();
    {
        History::Store fill(History::databasePath(files.folders()));
        HistorySample::fill(fill, sessions, now, 3650);
    }
    std::printf("TZ=%s\n", qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ").constData() : "(unset)");
    std::printf("%d sessions over ten years in %s (%lld bytes)\n", sessions,
                qPrintable(History::databasePath(files.folders())),
                qlonglong(QFileInfo(History::databasePath(files.folders())).size()));

    // The program as it runs: its main window shown. A session's start (the quick start)
    // runs its first tick at once, which sets the title; the first start of the run opens the
    // history.
    Platform::Services host; // the real clocks; a box goes to the error stream
    files.createMissing(host);
    ConnectionSources link; // the machine's, as the program watches it
    TolvaroApp program(files, settings, host, link);
    MainWindow& form = program.window();
    form.show();
    settle();
    Figures firstTitle, title;
    QElapsedTimer sinceStart;
    double titleMs = -1;
    QObject::connect(&form, &QWidget::windowTitleChanged, [&] {
        if (titleMs < 0 && form.meter().sessionRunning())
            titleMs = ms(sinceStart);
    });
    for (int run = 0; run < 11; ++run) {
        titleMs = -1;
        sinceStart.start();
        form.meter().toggleQuickStart();
        (run == 0 ? firstTitle : title).add(titleMs);
        settle();
        form.meter().toggleQuickStart(); // the stop
        settle();
    }
    History::Store& store = *form.history().store();
    settle();
    malloc_trim(0);
    const long rssBefore = rssKiB();

    static_cast<void>(::syscall(SYS_getppid)); // the History window's part begins
    Figures open, monthSwitch, chartSwitch;
    long rssAfterFirst = 0;
    long rssOpen = 0;
    OpenWindows windows(files, host);
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer t;
        t.start();
        HistoryWindow* window = windows.showHistory(store, settings, form.history().options());
        settle();
        open.add(ms(t));
        if (run == 0)
            rssOpen = rssKiB();
        // Back a month at a time, over a year's end now and then: on the table's tab, then
        // on the charts' (the charts are drawn only where they are seen).
        for (Figures* figures : {&monthSwitch, &chartSwitch}) {
            for (int m = 1; m <= 6; ++m) {
                QElapsedTimer s;
                s.start();
                window->showMonth(window->month().addMonths(-1));
                settle();
                figures->add(ms(s));
            }
            control<QTabWidget>(*window, "tabs")->setCurrentIndex(HistoryWindow::ChartTab);
            settle();
        }
        window->close(); // deletes itself
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (run == 0) {
            malloc_trim(0);
            rssAfterFirst = rssKiB();
        }
    }
    settle();
    malloc_trim(0);
    const long rssAfter = rssKiB();
    static_cast<void>(::syscall(SYS_getppid)); // ... and ends

    Figures csv;
    const QString target = dir.filePath(QStringLiteral("export.csv"));
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        if (const Result failed = History::exportCsv(store, target, files); !failed.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(failed->reason));
            return 1;
        }
        csv.add(ms(t));
    }

    // Of which the reading of the rows alone.
    Figures reading;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        qint64 rows = 0;
        store.forEach([&](const History::SessionRecord&) { ++rows; });
        reading.add(ms(t));
    }

    Figures stop, tick;
    const Texts::HistoryWords words;
    History::Recorder recorder(store, settings, words);
    for (int run = 0; run < 50; ++run) {
        const QDateTime start = now.addSecs(run * 600);
        recorder.started(start, History::HowStarted::Automatic, QStringLiteral("ppp0"),
                         start.toString(Qt::ISODateWithMs), 1.26);
        QElapsedTimer u;
        u.start();
        recorder.ticked(start.addSecs(180), 180, 2.52);
        tick.add(ms(u));
        QElapsedTimer t;
        t.start();
        recorder.stopped(start.addSecs(200), 200, 2.52);
        stop.add(ms(t));
    }

    report("session start to its title, first of the run", firstTitle, "10 ms");
    report("session start to its title, later ones", title, "10 ms");
    report("History window opens and shows a month", open, "150 ms");
    report("switching months, the sessions shown", monthSwitch, "50 ms");
    report("switching months, the charts shown", chartSwitch, "50 ms");
    report("CSV export of all rows", csv, "1000 ms");
    const double csvBytes = double(QFileInfo(target).size());
    std::printf("  (%.0f bytes of CSV: %.1f MB/s at the median; limit 30 MB/s)\n", csvBytes,
                csvBytes / 1e6 / (csv.median() / 1000));
    report("  of which reading the rows", reading, "-");
    report("a stop's history write (synced)", stop, "5 ms");
    report("a tick's history write (a new bill)", tick, "-");
    std::printf("%-46s %+8.1f MB  (limit 15 MB)\n", "RSS growth, the window open the first time",
                (rssOpen - rssBefore) / 1024.0);
    std::printf("%-46s %+8.1f MB  (%.1f MB before, %.1f MB after; limit 10 MB)\n",
                "RSS growth, window opened 10 times and closed", (rssAfter - rssBefore) / 1024.0,
                rssBefore / 1024.0, rssAfter / 1024.0);
    std::printf("%-46s %+8.1f MB\n", "  of which after the first time",
                (rssAfterFirst - rssBefore) / 1024.0);
    return 0;
}
