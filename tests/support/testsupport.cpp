#include "support/testsupport.h"

#include "files/locations.h"
#include <sys/stat.h>

#include "platform/platform.h"
#include "texts/rulesettexts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        // As QTest::qWait does: what was deleted later is gone, wherever it was posted from.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

namespace {
TempProgramDir* innermost = nullptr;
}

TempProgramDir::TempProgramDir() : dir(std::in_place), root(dir->path()), outer(innermost) {
    store = std::make_unique<MeterStore>(Locations::forProgramDir(root));
    innermost = this;
}
TempProgramDir::TempProgramDir(const QString& existing) : root(existing), outer(innermost) {
    store = std::make_unique<MeterStore>(Locations::forProgramDir(root));
    innermost = this;
}
TempProgramDir::~TempProgramDir() {
    innermost = outer;
}
TempProgramDir& TempProgramDir::current() {
    if (!innermost)
        qFatal("no TempProgramDir lives");
    return *innermost;
}

bool isHostileKind(const QString& kind) {
    return kind == QLatin1String("fifo") || kind == QLatin1String("directory") ||
           kind == QLatin1String("dangling") || kind == QLatin1String("devzero");
}

bool makeHostileFile(const QString& path, const QString& kind, const QString& target) {
    bool made = false;
    if (kind == QLatin1String("fifo"))
        made = ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    else if (kind == QLatin1String("directory"))
        made = QDir().mkdir(path);
    else if (kind == QLatin1String("dangling"))
        made = QFile::link(target.isEmpty() ? path + QStringLiteral(".nowhere") : target, path);
    else if (kind == QLatin1String("devzero"))
        made = QFile::link(QStringLiteral("/dev/zero"), path);
    if (!made)
        qWarning("cannot make %s a %s", qPrintable(path), qPrintable(kind));
    return made;
}

TempConfigHome::TempConfigHome()
    : saved(qgetenv("XDG_CONFIG_HOME")), wasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
}
TempConfigHome::~TempConfigHome() {
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) const {
    QFile f(file(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(file(name)));
    f.write(bytes);
}

QByteArray TempProgramDir::read(const QString& name) const {
    QFile f(file(name));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

bool TempProgramDir::exists(const QString& name) const {
    return QFile::exists(file(name));
}

void TempProgramDir::writeDefaultSettings() const {
    QFile source(sourceDir() + QStringLiteral("/share/Tolvaro.ini"));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read share/Tolvaro.ini");
    write(QStringLiteral("Tolvaro.ini"), source.readAll());
}

void TempProgramDir::writeMeterFiles(const QByteArray& total, const QByteArray& crash,
                                     const QByteArray& log) const {
    write(QStringLiteral("Total.txt"), total);
    write(QStringLiteral("Crash.qvx"), crash);
    write(QStringLiteral("Log.txt"), log);
}

Platform::Answer TestServices::messageBox(const QString& text, const QString& title,
                                          Platform::Buttons buttons, Platform::Icon icon) {
    shown << Shown{text, title, buttons, icon};
    if (respond)
        return respond(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    return buttons == Platform::Buttons::YesNo         ? Platform::Answer::No
           : buttons == Platform::Buttons::YesNoCancel ? Platform::Answer::Cancel
                                                       : Platform::Answer::Ok;
}

void TestServices::beep() {
    ++beeps;
    if (outer)
        outer->beep();
}

QDateTime TestServices::now() {
    if (wallClock)
        return wallClock();
    return outer ? outer->now() : Platform::Services::now();
}

qint64 TestServices::monotonicMs() {
    if (monotonic)
        return monotonic();
    return outer ? outer->monotonicMs() : Platform::Services::monotonicMs();
}

void TestServices::end(int code) {
    if (catchEnd)
        throw Platform::ProgramEnded{code};
    if (outer)
        outer->end(code);
    Platform::Services::end(code);
}

QStringList TestServices::titles() const {
    QStringList out;
    for (const Shown& s : shown)
        out << s.title;
    return out;
}

QString sourceDir() {
    const QByteArray dir = qgetenv("TOLVARO_SOURCE_DIR");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

QString refusalText(const RulesetRead& read) {
    return read.ok() ? QString() : Texts::rulesetRefusal(*read.refusal);
}
