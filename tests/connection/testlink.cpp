#include "testlink.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <unistd.h>

namespace {
bool writeFile(const char* path, const QByteArray& text) {
    QFile f(QString::fromLatin1(path));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}
} // namespace

QString EnterPrivateNetworkNamespace() {
    if (unshare(CLONE_NEWNET) == 0)
        return {};
    const int asIs = errno;
    // Not root: a user namespace of our own makes us root within it.
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return QStringLiteral("no private network namespace: unshare failed (%1; with a user "
                              "namespace: %2)")
            .arg(QString::fromLocal8Bit(std::strerror(asIs)),
                 QString::fromLocal8Bit(std::strerror(errno)));
    if (!writeFile("/proc/self/setgroups", "deny") ||
        !writeFile("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1") ||
        !writeFile("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
        return QStringLiteral("no private network namespace: the user namespace's id maps "
                              "cannot be written");
    return {};
}

PppLink::PppLink(const QString& name, const QStringList& options) {
    process.start(QStringLiteral(PPPLINK_PATH), QStringList{name} + options);
    ready = answer() == "ready";
    if (!ready)
        qWarning("ppplink: %s", process.readAllStandardError().constData());
}

PppLink::~PppLink() {
    process.closeWriteChannel();
    if (!process.waitForFinished(3000))
        process.kill();
}

QByteArray PppLink::ask(const QByteArray& line) {
    process.write(line + '\n');
    return answer();
}

qint64 PppLink::sentBytes() {
    const QByteArray reply = ask("sent");
    bool ok = false;
    const qint64 bytes = reply.startsWith("ok ") ? reply.mid(3).toLongLong(&ok) : -1;
    return ok ? bytes : -1;
}

bool PppLink::hangUp() {
    process.closeWriteChannel();
    return process.waitForFinished(3000);
}

QByteArray PppLink::answer() {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10000))
            return "<no answer>";
    return process.readLine().trimmed();
}

bool Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(5000) || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    return true;
}
