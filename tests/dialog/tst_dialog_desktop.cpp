// The settings dialog on a real X display with a real window manager: how the window manager
// treats the window, its close box, and "View Log" through the desktop's opener (a fake
// xdg-open first on PATH that records its arguments).
#include "dialog/settingsdialog.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "platform/platform.h"
#include "support/testsupport.h"
#include "tariff/tariff.h"
#include "window/openwindows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString xprop(const SettingsDialog* d, const QString& property) {
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(d->winId()), property});
}

// Whether this process has no child left, ended or not: the openers View Log started are gone.
bool noChildren() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty())
            return false;
    }
    return true;
}

} // namespace

class TestDialogDesktop : public QObject {
    Q_OBJECT

    Settings settings; // the record the program under test reads

    std::unique_ptr<MeterStore> elsewhere; // meter files of another program directory
    std::unique_ptr<OpenWindows> windows;  // made for each test, over its double

private:
    std::unique_ptr<TempProgramDir> dir;
    std::unique_ptr<TestServices> boxes;
    // The fake opener, one for the whole run: Qt keeps the first opener it finds.
    QTemporaryDir bin;

    // Lets the fake openers that linger end.
    void release() {
        QFile mark(bin.filePath(QStringLiteral("release")));
        QVERIFY(mark.open(QIODevice::WriteOnly));
    }

    SettingsDialog* openDialog() {
        SettingsDialog* d = windows->showSettings(settings);
        if (!QTest::qWaitForWindowActive(d))
            qWarning("dialog not active");
        return d;
    }

private slots:
    void initTestCase() {
        // It records how many arguments it got and each one, then lingers until the test lets
        // it go (at most 3 s).
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n"
                     "dir=\"$(dirname \"$0\")\"\n"
                     "printf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\"\n"
                     "mv \"$0.tmp\" \"$dir/record\"\n"
                     "i=0\n"
                     "while [ ! -e \"$dir/release\" ] && [ $i -lt 60 ]; do\n"
                     "    sleep 0.05; i=$((i + 1))\n"
                     "done\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // The openers run on after View Log; the program watches each to its end and then lets
    // its watcher go, so that nothing of theirs is left when the test ends.
    void cleanupTestCase() {
        release();
        SOON_VERIFY(noChildren());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void init() {
        dir = std::make_unique<TempProgramDir>();
        dir->writeDefaultSettings();
        dir->writeMeterFiles();
        boxes = std::make_unique<TestServices>();
        windows = std::make_unique<OpenWindows>(meterFiles(), *boxes);
        SettingsFile::showLoadWarning(
            *boxes, SettingsFile::loadSettings(meterFiles(), settings, Tariff::fileChecks()));
    }
    void cleanup() {
        delete windows->settings();
        windows.reset();
        elsewhere.reset();
        boxes.reset();
        dir.reset();
    }

    // Fixed size, close box only and no taskbar button as far as the window manager is told,
    // and the client area where it belongs.
    void windowManagerView() {
        SettingsDialog* d = openDialog();
        SOON_VERIFY(xprop(d, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")).contains(u'='));

        // Taskbars leave out utility windows that stand for another window.
        QVERIFY(xprop(d, QStringLiteral("_NET_WM_WINDOW_TYPE"))
                    .contains(QStringLiteral("= _NET_WM_WINDOW_TYPE_UTILITY")));
        QVERIFY(xprop(d, QStringLiteral("WM_TRANSIENT_FOR")).contains(QStringLiteral("window id")));

        // Motif hints: functions move and close (and resize, which the fixed size cancels),
        // neither minimise (8) nor maximise (16).
        const QString motif = xprop(d, QStringLiteral("_MOTIF_WM_HINTS"));
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("= 0x[0-9a-f]+, (0x[0-9a-f]+)")).match(motif);
        QVERIFY2(m.hasMatch(), qPrintable(motif));
        const int functions = m.captured(1).toInt(nullptr, 16);
        QVERIFY(functions & 0x20);    // close
        QVERIFY(!(functions & 0x18)); // minimise, maximise

        const QString actions = xprop(d, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        QVERIFY(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        QVERIFY2(!actions.contains(QStringLiteral("MAXIMIZE")) &&
                     !actions.contains(QStringLiteral("RESIZE")),
                 qPrintable(actions));

        const QString info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(d->winId())});
        QVERIFY2(info.contains(QStringLiteral("Absolute upper-left X:  184")) &&
                     info.contains(QStringLiteral("Absolute upper-left Y:  250")) &&
                     info.contains(QStringLiteral("Width: 480")) &&
                     info.contains(QStringLiteral("Height: 214")),
                 qPrintable(info));

        // The picture, for a person to look at.
        const QByteArray shots = qgetenv("SCREENSHOT_DIR");
        if (!shots.isEmpty())
            run(QStringLiteral("import"),
                {QStringLiteral("-window"), QStringLiteral("root"),
                 QString::fromLocal8Bit(shots) + QStringLiteral("/dialog.png")});
    }

    // The window manager's close box destroys the dialog; the next showing loads afresh.
    void closeBox() {
        SettingsDialog* d = openDialog();
        QPointer<SettingsDialog> closing = d;
        control<QLineEdit>(*d, "CurrencyBox")->setText(QStringLiteral("EUR"));
        // The window manager's frame is known only once it has framed the window and told its
        // extents (left, right, top, bottom); before that the click misses. Both are read from
        // the display: Qt works out its frame geometry once, and may do so before the frame.
        QList<int> extents;
        const auto framed = [&] {
            const QString told = xprop(d, QStringLiteral("_NET_FRAME_EXTENTS"));
            extents.clear();
            if (told.contains(QLatin1Char('=')))
                for (const QString& n : told.section(QLatin1Char('='), 1).split(QLatin1Char(',')))
                    extents << n.trimmed().toInt();
            return extents.size() == 4 && extents[2] > 0;
        };
        SOON_VERIFY(framed());
        const QString info =
            run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(d->winId())});
        const auto field = [&](const char* name) {
            const qsizetype at = info.indexOf(QLatin1String(name));
            return info.mid(at + qstrlen(name)).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        };
        const int top = field("Absolute upper-left Y:") - extents[2];
        const int right = field("Absolute upper-left X:") + field("Width:") + extents[1] - 1;
        // The close box is the title bar's right-most button.
        const QPoint closeBox(right - extents[0] - 8, top + extents[2] / 2);
        run(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(closeBox.x()),
             QString::number(closeBox.y()), QStringLiteral("click"), QStringLiteral("1")});
        SOON_VERIFY(closing.isNull());
        QCOMPARE(windows->settings(), nullptr);
        QCOMPARE(settings.CurrencySymbol, QStringLiteral("Rs."));
        SettingsDialog* again = openDialog();
        QCOMPARE(control<QLineEdit>(*again, "CurrencyBox")->text(), QStringLiteral("Rs."));
        QVERIFY(boxes->shown.isEmpty());
    }

    // Qt keeps the first opener it finds for the rest of the process, so this runs in a fresh
    // process of this test that has never looked for one, whatever ran before.
    void viewLogWithoutOpener() {
        if (!qEnvironmentVariableIsSet("TOLVARO_NO_OPENER_YET")) {
            QProcess fresh;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TOLVARO_NO_OPENER_YET"), QStringLiteral("1"));
            fresh.setProcessEnvironment(env);
            fresh.setProcessChannelMode(QProcess::MergedChannels);
            fresh.start(QCoreApplication::applicationFilePath(), {"viewLogWithoutOpener"});
            QVERIFY(fresh.waitForFinished(30000));
            QVERIFY2(fresh.exitStatus() == QProcess::NormalExit && fresh.exitCode() == 0,
                     fresh.readAll().constData());
            return;
        }
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QPushButton>(*d, "Command1"), Qt::LeftButton);
        qputenv("PATH", path);
        QCOMPARE(boxes->shown.size(), 1);
        QVERIFY2(boxes->shown[0].text.contains(QStringLiteral("No program could be started")) &&
                     boxes->shown[0].text.contains(meterFiles().logPath()),
                 qPrintable(boxes->shown[0].text));
        QVERIFY(d->isVisible());
    }

    // The opener starts but cannot show the log: no application for text files (exit code),
    // an opener that cannot run, one that is killed. The user is told, with the log's path.
    void viewLogFailingOpener_data() {
        QTest::addColumn<QByteArray>("opener");
        QTest::addColumn<QString>("says");
        QTest::newRow("no application")
            << QByteArray("#!/bin/sh\necho \"xdg-open: no method available\" >&2\nexit 3\n")
            << "exit code 3";
        QTest::newRow("cannot run")
            << QByteArray("#!/nonexistent/interpreter\n") << "No program could be started";
        QTest::newRow("killed") << QByteArray("#!/bin/sh\nkill -9 $$\n") << "crashed";
    }
    void viewLogFailingOpener() {
        QFETCH(QByteArray, opener);
        QFETCH(QString, says);
        QTemporaryDir failing;
        QFile script(failing.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(opener);
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(failing.path()) + ':' + path);
        SettingsDialog* d = openDialog();
        QTest::mouseClick(control<QPushButton>(*d, "Command1"), Qt::LeftButton);
        qputenv("PATH", path);
        SOON_COMPARE(boxes->shown.size(), 1);
        const QString text = boxes->shown[0].text;
        QVERIFY2(text.contains(says) && text.contains(meterFiles().logPath()), qPrintable(text));
        QTest::qWait(200);                // the time in which a second box would have come
        QCOMPARE(boxes->shown.size(), 1); // told once
        QVERIFY(d->isVisible());
    }

    void viewLog_data() {
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<bool>("logExists");
        QTest::newRow("plain") << "plain" << true;
        QTest::newRow("blanks and quotes") << "My \"Tol varo\" it's $HOME; `x` %20" << true;
        QTest::newRow("no log yet") << "fresh" << false;
    }
    void viewLog() {
        QFETCH(QString, programDir);
        QFETCH(bool, logExists);
        const QString record = bin.filePath(QStringLiteral("record"));
        QFile::remove(record);
        QFile::remove(bin.filePath(QStringLiteral("release")));
        const QString program = dir->file(programDir);
        QVERIFY(QDir().mkpath(program));
        elsewhere = std::make_unique<MeterStore>(Locations::forProgramDir(program));
        delete windows->settings();
        windows = std::make_unique<OpenWindows>(*elsewhere, *boxes);
        if (logExists)
            elsewhere->createMissing(*boxes);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);

        SettingsDialog* d = openDialog();
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(control<QPushButton>(*d, "Command1"), Qt::LeftButton);
        const qint64 took = clock.elapsed();
        qputenv("PATH", path);

        QVERIFY2(took < 1000, "View Log waits for the opener");
        release();
        SOON_VERIFY(QFile::exists(record));
        QFile recorded(record);
        QVERIFY(recorded.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = recorded.readAll().split('\n');
        QCOMPARE(lines.value(0), QByteArray("1")); // one argument
        const QUrl url = QUrl::fromEncoded(lines.value(1), QUrl::StrictMode);
        QVERIFY2(url.isLocalFile(), lines.value(1).constData());
        QCOMPARE(url.toLocalFile(), program + QStringLiteral("/Log.txt"));
        QCOMPARE(QFile::exists(url.toLocalFile()), logExists);
        QVERIFY(boxes->shown.isEmpty());
    }
};

QTEST_MAIN(TestDialogDesktop)
#include "tst_dialog_desktop.moc"
