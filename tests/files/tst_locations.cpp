// The notice of a start that would begin a new meter in the per-user folder although meter files
// lie beside the program: on a read-only file system (a read-only bind mount in a private mount
// namespace) and in a folder another user's files make unusable. Each case asks a child process
// (this program again), run as another user where the row needs one.
#include "files/locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The child: the notice for the program directory it is given, on standard output.
int childMain() {
    const Locations::Folders folders =
        Locations::forProgramDir(qEnvironmentVariable("TOLVARO_CHILD_DIR"));
    std::fputs(Locations::unusedMeterFilesNotice(folders).toUtf8().constData(), stdout);
    return 0;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

} // namespace

class TestLocations : public QObject {
    Q_OBJECT

private slots:
    // The per-user folders are used only when they are the user's and no one else can write
    // to them: one made beforehand by another user (a shared XDG folder) could hold that
    // user's links, through which the meter files' writes would reach the victim's files.
    void foldersOfOthersRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("why"); // empty: used
        QTest::newRow("made now") << "missing"
                                  << "";
        QTest::newRow("the user's own, private") << "own"
                                                 << "";
        QTest::newRow("group-writable, the user's own group") << "own group"
                                                              << "";
        QTest::newRow("writable by everyone") << "world"
                                              << "other users can write to it";
        QTest::newRow("another user's") << "other"
                                        << "it belongs to another user (uid 4242)";
        QTest::newRow("another user's link") << "link"
                                             << "it is a symbolic link of another user (uid 4242)";
        QTest::newRow("in a folder everyone may write to") << "open parent"
                                                           << "other users can replace it";
    }
    void foldersOfOthersRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, why);
        QTemporaryDir top;
        const QString home = top.filePath("home");
        QVERIFY(QDir().mkpath(home + "/.local/share") && QDir().mkpath(home + "/.config"));
        const QString data = home + "/.local/share/Tolvaro";
        const QByteArray name = QFile::encodeName(data);
        const bool asOther = kind == "other" || kind == "link";
        if (asOther && ::geteuid() != 0)
            QSKIP("making another user's folder takes root");
        if (kind == "own" || kind == "own group" || kind == "world" || kind == "other")
            QVERIFY(QDir().mkdir(data));
        if (kind == "own group")
            QCOMPARE(::chmod(name.constData(), 0770), 0);
        if (kind == "world")
            QCOMPARE(::chmod(name.constData(), 0777), 0);
        if (kind == "other")
            QCOMPARE(::chown(name.constData(), 4242, 4242), 0);
        if (kind == "link") {
            QVERIFY(QDir().mkdir(top.filePath("elsewhere")));
            QVERIFY(QFile::link(top.filePath("elsewhere"), data));
            QCOMPARE(::lchown(name.constData(), 4242, 4242), 0);
        }
        if (kind == "open parent")
            QCOMPARE(::chmod(QFile::encodeName(home + "/.local/share").constData(), 0777), 0);
        const Locations::Folders folders{{}, home + "/.config/Tolvaro", data, false, {}};
        const Result made = Locations::makeFolders(folders);
        if (why.isEmpty()) {
            QVERIFY2(made.ok(), made.ok() ? "" : qPrintable(made->reason));
            QVERIFY(QFileInfo(data).isDir());
        } else {
            QVERIFY(!made.ok());
            QVERIFY2(made->reason.contains(data) && made->reason.contains(why),
                     qPrintable(made->reason));
        }
    }

    void unusedMeterFilesNotice_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("reason"); // empty: no notice
        QTest::newRow("read-only file system") << "read-only mount"
                                               << "Read-only file system";
        QTest::newRow("meter files another user's") << "files another user's"
                                                    << "Permission denied";
        QTest::newRow("writable") << "writable" << QString();
        QTest::newRow("read-only, no meter files beside the program")
            << "read-only mount, settings only" << QString();
        QTest::newRow("read-only, the per-user meter begun already")
            << "read-only mount, per-user meter" << QString();
    }
    void unusedMeterFilesNotice() {
        QFETCH(QString, layout);
        QFETCH(QString, reason);
        QTemporaryDir top;
        const QString program = top.filePath("program");
        const QString data = top.filePath("data");
        QVERIFY(QDir().mkpath(program));
        write(program + "/Tolvaro.ini", "\"Rs.\"\r\n");
        if (!layout.endsWith("settings only"))
            for (const char* name : {"Crash.qvx", "Total.txt", "Log.txt"})
                write(program + u'/' + QLatin1String(name), "0\r\n");
        if (layout.endsWith("per-user meter")) {
            QVERIFY(QDir().mkpath(data + "/Tolvaro"));
            for (const char* name : {"Crash.qvx", "Total.txt", "Log.txt"})
                write(data + "/Tolvaro/" + QLatin1String(name), "0\r\n");
        }

        QStringList command{QCoreApplication::applicationFilePath()};
        if (layout.startsWith("read-only mount")) {
            if (::geteuid() != 0)
                QSKIP("a read-only bind mount needs root");
            // The child inherits the private mount namespace; the host sees nothing of it.
            const QByteArray where = QFile::encodeName(program);
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                QSKIP("no private mount namespace here");
            QVERIFY(::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0);
            QVERIFY(::mount(nullptr, where.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                            nullptr) == 0);
        } else if (layout == "files another user's") {
            // A folder everyone may write, with meter files that root made read-only.
            QCOMPARE(::chmod(QFile::encodeName(program).constData(), 0777), 0);
            for (const char* name : {"Crash.qvx", "Total.txt", "Log.txt"})
                QCOMPARE(
                    ::chmod(QFile::encodeName(program + u'/' + QLatin1String(name)).constData(),
                            0444),
                    0);
            if (::geteuid() == 0) {
                if (QStandardPaths::findExecutable("setpriv").isEmpty())
                    QSKIP("running as root without setpriv to run as another user");
                QCOMPARE(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
                command =
                    QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                    command;
            }
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TOLVARO_CHILD_DIR", program);
        env.insert("XDG_DATA_HOME", data);
        env.insert("XDG_CONFIG_HOME", top.filePath("config"));
        child.setProcessEnvironment(env);
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished());
        const QString notice = QString::fromUtf8(child.readAllStandardOutput());
        if (layout.startsWith("read-only mount"))
            ::umount(QFile::encodeName(program).constData());
        QCOMPARE(child.exitCode(), 0);
        if (reason.isEmpty()) {
            QVERIFY2(notice.isEmpty(), qPrintable(notice));
            return;
        }
        // The folder, the reason, the folder used instead, each path on a line of its own.
        const QStringList lines = notice.split(u'\n');
        QVERIFY2(lines.contains(program) && lines.contains(data + "/Tolvaro") &&
                     notice.contains(reason),
                 qPrintable(notice));
        QVERIFY(!QFileInfo::exists(data)); // nothing made yet
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("TOLVARO_CHILD_DIR"))
        return childMain();
    TestLocations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_locations.moc"
