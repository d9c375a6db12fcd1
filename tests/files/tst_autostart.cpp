// The autostart entry: where it goes, and that its Exec line starts the program by its path
// whatever characters that path holds, as a desktop reads the entry.
#include "files/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestAutostart : public QObject {
    Q_OBJECT

private slots:
    void entryPath_data() {
        QTest::addColumn<QString>("configHome"); // "-" for unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/tmp/cfg"
                             << "/tmp/cfg/autostart/Tolvaro.desktop";
        QTest::newRow("unset") << "-" << QDir::homePath() + "/.config/autostart/Tolvaro.desktop";
        QTest::newRow("relative") << "cfg"
                                  << QDir::homePath() + "/.config/autostart/Tolvaro.desktop";
    }
    void entryPath() {
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        if (configHome == "-")
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        const QString path = Autostart::entryPath();
        qputenv("XDG_CONFIG_HOME", saved);
        QCOMPARE(path, expected);
    }

    // The Exec and TryExec lines of the entry, and desktop-file-validate's verdict on the
    // whole entry.
    void execLine_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("tryExec");
        QTest::newRow("plain") << "/usr/bin/tolvaro"
                               << R"(Exec="/usr/bin/tolvaro" --minimized)"
                               << "TryExec=/usr/bin/tolvaro";
        QTest::newRow("blank") << "/home/a b/Tolvaro/Tolvaro"
                               << R"(Exec="/home/a b/Tolvaro/Tolvaro" --minimized)"
                               << "TryExec=/home/a b/Tolvaro/Tolvaro";
        QTest::newRow("dollar and backquote") << "/home/$x/`y`/Tolvaro"
                                              << R"(Exec="/home/\\$x/\\`y\\`/Tolvaro" --minimized)"
                                              << "TryExec=/home/$x/`y`/Tolvaro";
        QTest::newRow("double quote") << R"(/home/say "hi"/Tolvaro)"
                                      << R"(Exec="/home/say \\"hi\\"/Tolvaro" --minimized)"
                                      << R"(TryExec=/home/say "hi"/Tolvaro)";
        QTest::newRow("backslash") << R"(/home/a\b/Tolvaro)"
                                   << R"(Exec="/home/a\\\\b/Tolvaro" --minimized)"
                                   << R"(TryExec=/home/a\\b/Tolvaro)";
        // A "%" would start a field code: %f, %u and the like launch with other arguments.
        QTest::newRow("percent") << "/home/100%/%u/Tolvaro"
                                 << R"(Exec="/home/100%%/%%u/Tolvaro" --minimized)"
                                 << "TryExec=/home/100%/%u/Tolvaro";
    }
    void execLine() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QFETCH(QString, tryExec);
        const QByteArray entry = Autostart::entryBytes(program);
        QVERIFY2(entry.split('\n').contains(exec.toUtf8()), entry.constData());
        QVERIFY2(entry.split('\n').contains(tryExec.toUtf8()), entry.constData());

        if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QTemporaryDir dir;
        QFile file(dir.filePath("Tolvaro.desktop"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry);
        file.close();
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", {file.fileName()});
        QVERIFY(validate.waitForFinished());
        const QByteArray verdict = validate.readAll();
        QVERIFY2(validate.exitCode() == 0 && verdict.isEmpty(), verdict.constData());
    }

    // A path with a line break or another control character cannot stand in an entry: it is
    // refused with a reason that names it, its control characters shown as "?".
    void programPathProblem_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("shown"); // empty: no problem
        QTest::newRow("plain") << "/usr/bin/tolvaro" << QString();
        QTest::newRow("percent and blank") << "/home/a b/100%/Tolvaro" << QString();
        QTest::newRow("non-ASCII") << QString::fromUtf8("/home/Zoë/Tolvaro") << QString();
        QTest::newRow("line feed") << "/home/a\nExec=evil/Tolvaro"
                                   << "/home/a?Exec=evil/Tolvaro";
        QTest::newRow("carriage return") << "/home/a\r/Tolvaro"
                                         << "/home/a?/Tolvaro";
        QTest::newRow("tab") << "/home/a\tb/Tolvaro"
                             << "/home/a?b/Tolvaro";
        QTest::newRow("escape") << "/home/\x1b[31m/Tolvaro"
                                << "/home/?[31m/Tolvaro";
        QTest::newRow("delete") << "/home/a\x7f/Tolvaro"
                                << "/home/a?/Tolvaro";
        QTest::newRow("C1 control")
            << QString::fromUtf8("/home/a\u0085/Tolvaro") << "/home/a?/Tolvaro";
    }
    void programPathProblem() {
        QFETCH(QString, program);
        QFETCH(QString, shown);
        const QString problem = Autostart::programPathProblem(program);
        if (shown.isEmpty())
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        else
            QVERIFY2(problem.contains(shown) && problem.contains("line break"),
                     qPrintable(problem));
    }

    // Writing and removing the entry, and the reason the window shows when either fails.
    void setEnabled_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("inTheWay"); // what stands where: "folder" or "entry"
        QTest::addColumn<QString>("reason");   // its start, with CFG for the config folder
        QTest::newRow("enable") << true << ""
                                << "";
        QTest::newRow("disable") << false << ""
                                 << "";
        QTest::newRow("enable, a file in the folder's place")
            << true << "folder"
            << "cannot create the folder CFG/autostart";
        QTest::newRow("enable, a folder in the entry's place")
            << true << "entry"
            << "Path/File access error: cannot write CFG/autostart/Tolvaro.desktop";
        QTest::newRow("disable, a folder in the entry's place")
            << false << "entry"
            << "cannot remove CFG/autostart/Tolvaro.desktop";
    }
    void setEnabled() {
        QFETCH(bool, enabled);
        QFETCH(QString, inTheWay);
        QFETCH(QString, reason);
        QTemporaryDir config;
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", saved); });
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString entry = Autostart::entryPath();
        QFile file(config.filePath("autostart"));
        if (inTheWay == "folder")
            QVERIFY(file.open(QIODevice::WriteOnly));
        else if (inTheWay == "entry")
            QVERIFY(QDir().mkpath(entry));
        else if (!enabled)
            QVERIFY(Autostart::setEnabled(true).ok());
        const Result failed = Autostart::setEnabled(enabled);
        if (reason.isEmpty()) {
            QVERIFY2(failed.ok(), qPrintable(failed.ok() ? QString() : failed->reason));
            QCOMPARE(QFileInfo(entry).isFile(), enabled);
        } else {
            QVERIFY(!failed.ok());
            reason.replace("CFG", config.path());
            QVERIFY2(failed->reason.startsWith(reason), qPrintable(failed->reason));
        }
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
