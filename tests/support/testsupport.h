// Helpers shared by the test programs: a fresh program directory per test, and message boxes
// answered by script.
#pragma once

#include "platform/platform.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// A temporary program directory that the program directory is while it lives.
class TempProgramDir {
public:
    TempProgramDir();
    ~TempProgramDir();
    QString path() const { return dir.path(); }
    QString file(const QString& name) const { return dir.filePath(name); }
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
    QTemporaryDir dir;
};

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

// Records every message box and answers from a queue (Ok, or the next scripted answer).
// While it lives it is the program's message box; a box with no answer left answers No for
// a question and Ok otherwise.
class ScriptedMessageBoxes {
public:
    struct Shown {
        QString text;
        QString title;
        Platform::Buttons buttons;
        Platform::Icon icon;
    };
    ScriptedMessageBoxes();
    ~ScriptedMessageBoxes();
    void answer(Platform::Answer id) { answers << id; }
    QList<Shown> shown;
    QList<Platform::Answer> answers;
    QStringList titles() const;
};

// The Platform's end of the program becomes an exception (Platform::ProgramEnded) while this
// lives, so that a test can see that the program would have ended.
class CatchProgramEnd {
public:
    CatchProgramEnd();
    ~CatchProgramEnd();
};

// A window's control by its object name, as a test that drives the window reaches it; the test
// program stops when there is none.
template <class T> T* control(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window.objectName()), name);
    return found;
}

// The source tree, for fixtures kept in share/.
QString SourceDir();

// As QTRY_COMPARE and QTRY_VERIFY, which look again only every 50 ms: these look after each
// pass of the event loop (at least every 10 ms), so that a wait ends soon after its condition
// holds. Up to 5 s, or the given time.
#define SOON_COMPARE_WITHIN(actual, expected, timeoutMs)                                           \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs);                  \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
#define SOON_COMPARE(actual, expected) SOON_COMPARE_WITHIN(actual, expected, 5000)
#define SOON_VERIFY(condition)                                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return bool(condition); });                                    \
        QVERIFY(condition);                                                                        \
    } while (false)
