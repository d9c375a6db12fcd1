#include "support/privatenetwork.h"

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

QString enterPrivateNetworkNamespace() {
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
