// The history at ten years of heavy use: 100,000 sessions in History.sqlite in a temporary
// program directory on the disk. Measures the History window opening on a month and
// switching months, the CSV export of every row, a stop's write (the row completed, synced),
// and the program's resident memory before the window opens and after it has closed again.
//
//     bench_history [SESSIONS] [FOLDER]
//
// FOLDER is where the temporary program directory goes (default: the current folder, so that
// syncs reach a real device rather than a memory file system). Without a display it runs on
// the offscreen platform.
#include "data/locations.h"
#include "data/meterfiles.h"
#include "data/settingsfile.h"
#include "history/csvexport.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "history/sessionhistory.h"
#include "historyview/historywindow.h"
#include "platform/platform.h"
#include "support/historysample.h"
#include "support/testsupport.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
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
    Locations::SetProgramDirForTesting(dir.path());
    SettingsFile::settings = SettingsFile::DialogDefaults();
    const QDateTime now = QDateTime::currentDateTime();
    {
        History::Store fill(History::DatabasePath());
        HistorySample::Fill(fill, sessions, now, 3650);
    }
    std::printf("%d sessions over ten years in %s (%lld bytes)\n", sessions,
                qPrintable(History::DatabasePath()),
                qlonglong(QFileInfo(History::DatabasePath()).size()));

    // The program as it runs: its main window shown, the history open.
    MeterFiles::CreateMissing();
    MainWindow form;
    form.show();
    History::Store& store = *form.history().store();
    settle();
    malloc_trim(0);
    const long rssBefore = rssKiB();

    Figures open, monthSwitch, chartSwitch;
    long rssAfterFirst = 0;
    for (int run = 0; run < 10; ++run) {
        QElapsedTimer t;
        t.start();
        HistoryWindow* window = HistoryWindow::ShowWindow(store);
        settle();
        open.add(ms(t));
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

    Figures csv;
    const QString target = dir.filePath(QStringLiteral("export.csv"));
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        History::ExportCsv(store, target);
        csv.add(ms(t));
    }

    Figures stop, tick;
    History::Recorder recorder(store);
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

    report("History window opens and shows a month", open, "200 ms");
    report("switching months, the sessions shown", monthSwitch, "50 ms");
    report("switching months, the charts shown", chartSwitch, "50 ms");
    report("CSV export of all rows", csv, "1000 ms");
    std::printf("  (%lld bytes of CSV)\n", qlonglong(QFileInfo(target).size()));
    report("a stop's history write (synced)", stop, "5 ms");
    report("a tick's history write (a new bill)", tick, "-");
    std::printf("%-46s %+8.1f MB  (%.1f MB before, %.1f MB after; limit 10 MB)\n",
                "RSS growth, window opened 10 times and closed", (rssAfter - rssBefore) / 1024.0,
                rssBefore / 1024.0, rssAfter / 1024.0);
    std::printf("%-46s %+8.1f MB\n", "  of which after the first time",
                (rssAfterFirst - rssBefore) / 1024.0);
    return 0;
}
