#include "testlink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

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

bool PppLink::terminate() {
    process.terminate();
    return process.waitForFinished(3000);
}

QByteArray PppLink::answer() {
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10000))
            return "<no answer>";
    return process.readLine().trimmed();
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(5000) || p.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 p.readAllStandardError().constData());
        return false;
    }
    return true;
}

QString linkProblem(const QString& namespaceProblem) {
    if (!namespaceProblem.isEmpty())
        return namespaceProblem;
    const int tun = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (tun < 0)
        return QStringLiteral("/dev/net/tun cannot be opened: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    close(tun);
    return {};
}
