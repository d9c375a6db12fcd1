// What the kernel link tests share: a private network namespace for the test program, and the
// ppplink helper holding a PPP-type link in it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Moves the process into a network namespace of its own (with a user namespace of its own when
// it is not root). Must run while the process has a single thread. Returns why it could not,
// or empty.
QString EnterPrivateNetworkNamespace();

// One ppplink helper process and the link it holds.
class PppLink {
public:
    explicit PppLink(const QString& name, const QStringList& options = {});
    ~PppLink();
    bool ready = false;
    // A command line (see ppplink.cpp) and its answer, "ok" when it was done.
    QByteArray ask(const QByteArray& line);
    bool command(const QByteArray& line) { return ask(line) == "ok"; }
    // The bytes the kernel has sent out through the link and the helper has read, or -1.
    qint64 sentBytes();
    // The helper ends and the link vanishes, as after a hang-up.
    bool hangUp();

private:
    QByteArray answer();
    QProcess process;
};

// Runs a program to its end; false (with its error output as a warning) unless it exits 0.
bool Run(const QString& program, const QStringList& arguments);
