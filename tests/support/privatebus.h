// A D-Bus of a test's own: a session-type dbus-daemon on a socket in a temporary folder, and
// python3-dbusmock's templates as the services on it.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A python that has the mock library, or empty.
QString mockPython();

class PrivateBus {
public:
    PrivateBus();
    ~PrivateBus();
    QString address;

private:
    QTemporaryDir dir;
    QProcess daemon;
};

// One dbusmock template running on the bus (as its session or its system bus, whichever the
// template asks for), each call it receives written to its log.
class MockService {
public:
    MockService(const QString& python, const QString& busAddress, const QString& templateName,
                const QString& serviceName);
    ~MockService();
    // Waits until the service's name is on the bus.
    bool waitUntilOnBus();
    // The calls received so far, one a line: a time stamp, the method and its arguments.
    QString log() const;
    void stop();

private:
    QString busAddress;
    QString service;
    QTemporaryDir dir;
    QProcess process;
};
