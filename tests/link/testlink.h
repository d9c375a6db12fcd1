// What the kernel link tests share: the ppplink helper holding a PPP-type link in the test's
// private network namespace.
#pragma once

#include "support/privatenetwork.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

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
    // The same on SIGTERM.
    bool terminate();

private:
    QByteArray answer();
    QProcess process;
};

// Runs a program to its end; false (with its error output as a warning) unless it exits 0.
bool run(const QString& program, const QStringList& arguments);

// Why these tests cannot make a PPP-type link here (no namespace of their own, no
// /dev/net/tun), or empty when they can.
QString linkProblem(const QString& namespaceProblem);
