// Helpers shared by the test programs: a fresh program directory per test, and the program's
// services (message boxes, clocks, beep, end) scripted.
#pragma once

#include "files/meterstore.h"
#include "platform/platform.h"
#include "tariff/ruleset.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// A temporary program directory and the meter files the program keeps in it. The fixtures that
// build the program (WindowFixture, EngineFixture) use the innermost one that lives.
class TempProgramDir {
public:
    TempProgramDir();
    // An existing program directory, which a parent test made for a child process: the same,
    // but the folder is not removed at the end.
    explicit TempProgramDir(const QString& existing);
    ~TempProgramDir();
    // The innermost one that lives; the test program stops when there is none.
    static TempProgramDir& current();
    MeterStore& files() { return *store; }
    const Locations::Folders& folders() const { return store->folders(); }
    QString path() const { return root; }
    QString file(const QString& name) const { return root + QLatin1Char('/') + name; }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // The default Tolvaro.ini of share/, copied in.
    void writeDefaultSettings() const;
    // The three meter files as a first run leaves them, with a fixed header.
    void
    writeMeterFiles(const QByteArray& total = "0\r\n", const QByteArray& crash = "-7\r\n",
                    const QByteArray& log = "--- Log started on 1/1/2026 at 0:00:00 ---\r\n") const;

private:
    std::optional<QTemporaryDir> dir;
    QString root;
    std::unique_ptr<MeterStore> store;
    TempProgramDir* outer;
};

// The innermost TempProgramDir's meter files and folders, and its history's database.
inline MeterStore& meterFiles() {
    return TempProgramDir::current().files();
}
inline const Locations::Folders& testFolders() {
    return TempProgramDir::current().folders();
}
inline QString historyPath() {
    return testFolders().dataFile(Locations::HistoryName);
}

// A file in place of a regular one that the programs must refuse, by the names the tests' tables
// give them: "fifo", "directory", "dangling" (a symbolic link to nothing: to target when given,
// else to path + ".nowhere") and "devzero" (a symbolic link to /dev/zero).
bool isHostileKind(const QString& kind);
// Makes one at path, where nothing may stand yet; false, with a warning, when it cannot be made
// or the kind is none of those.
bool makeHostileFile(const QString& path, const QString& kind, const QString& target = {});

// A fresh, empty $XDG_CONFIG_HOME while it lives; the variable as it was afterwards.
class TempConfigHome {
public:
    TempConfigHome();
    ~TempConfigHome();
    QString file(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QByteArray saved;
    bool wasSet;
};

// The program's services as a test scripts them, handed to what the test makes. Every message
// box is recorded and answered by `respond` when set, else from a queue (Ok, or the next
// scripted answer); a box with no answer left answers No for a question and Ok otherwise. The
// clocks are the real ones unless `wallClock` or `monotonic` is set; beeps are counted (and
// silent); the end of the program throws Platform::ProgramEnded when `catchEnd` is set, else
// ends the test program. A double made over another (`outer`) scripts its own boxes and passes
// the rest on to the other one.
class TestServices : public Platform::Services {
public:
    struct Shown {
        QString text;
        QString title;
        Platform::Buttons buttons;
        Platform::Icon icon;
    };
    explicit TestServices(TestServices* over = nullptr) : outer(over) {}

    void answer(Platform::Answer id) { answers << id; }
    QList<Shown> shown;
    QList<Platform::Answer> answers;
    QStringList titles() const;
    std::function<Platform::Answer(const Shown&)> respond;

    std::function<QDateTime()> wallClock;
    std::function<qint64()> monotonic;
    int beeps = 0;
    bool catchEnd = false;

    Platform::Answer messageBox(const QString& text, const QString& title,
                                Platform::Buttons buttons, Platform::Icon icon) override;
    void beep() override;
    QDateTime now() override;
    qint64 monotonicMs() override;
    void end(int code) override;

private:
    TestServices* outer; // the double this one was made over, if any
};

// A window's control by its object name, as a test that drives the window reaches it; the test
// program stops when there is none.
template <class T> T* control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return found;
}

// The meter's timers, by their object names: the bill's tick and the connection poll.
inline QTimer* billTimer(const QObject& meter) {
    return control<QTimer>(meter, "billTimer");
}
inline QTimer* pollTimer(const QObject& meter) {
    return control<QTimer>(meter, "pollTimer");
}

// A moment of local time, as the tests' sessions and clocks name them.
inline QDateTime at(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

// The source tree, for fixtures kept in share/.
QString sourceDir();

// Why a ruleset file was refused, as the user reads it; empty when it was read. For a failed
// test's message.
QString refusalText(const RulesetRead& read);

// How a test waits for what it has set going: until a condition holds, never for a fixed
// time. waitUntil runs the event loop until `done` holds, looking again every 10 ms; false when
// it has not within the time given. The SOON_* macros wait so and then check as QVERIFY and
// QCOMPARE do, up to SoonMs or the time given. SoonMs bounds only how long a test that has
// already failed takes to say so: a condition that comes true ends the wait at once, so the
// bound is generous, for a machine whose every core is busy with other builds and tests. Qt's
// QTRY_* macros would look only every 50 ms, which adds up in a test that waits often (a second in
// the NetworkManager test), and they wait with QTest::qWait, outside a running event loop, where a
// tray icon's popup menu never finishes closing.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
inline constexpr int SoonMs = 30000;
#define SOON_VERIFY_WITHIN(condition, timeoutMs)                                                   \
    QVERIFY2(waitUntil([&] { return bool(condition); }, timeoutMs), #condition)
#define SOON_VERIFY(condition) SOON_VERIFY_WITHIN(condition, SoonMs)
#define SOON_COMPARE_WITHIN(actual, expected, timeoutMs)                                           \
    do {                                                                                           \
        (void)waitUntil([&] { return (actual) == (expected); }, timeoutMs);                        \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
#define SOON_COMPARE(actual, expected) SOON_COMPARE_WITHIN(actual, expected, SoonMs)
