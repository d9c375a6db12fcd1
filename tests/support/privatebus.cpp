#include "privatebus.h"
#include "support/testsupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>

QString mockPython() {
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess p;
        p.start(python, {"-c", "import dbusmock"});
        if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return python;
    }
    return {};
}

PrivateBus::PrivateBus() {
    daemon.start("dbus-daemon", {"--session", "--address=unix:path=" + dir.filePath("socket"),
                                 "--print-address", "--nofork"});
    while (daemon.waitForReadyRead(5000) && !daemon.canReadLine()) {
    }
    address = QString::fromUtf8(daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus() {
    daemon.terminate();
    daemon.waitForFinished(3000);
}

MockService::MockService(const QString& python, const QString& address, const QString& templateName,
                         const QString& serviceName)
    : busAddress(address), service(serviceName) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Whichever bus the template puts itself on, here it is the private one.
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
    env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(python,
                  {"-m", "dbusmock", "--template", templateName, "-l", dir.filePath("calls.log")});
}

MockService::~MockService() {
    stop();
}

bool MockService::waitUntilOnBus() {
    const QString name = QStringLiteral("mock-service-wait");
    bool found = false;
    {
        QDBusConnection bus = QDBusConnection::connectToBus(busAddress, name);
        waitUntil(
            [&] {
                found = bus.interface()->isServiceRegistered(service);
                return found || process.state() == QProcess::NotRunning;
            },
            10000);
    }
    QDBusConnection::disconnectFromBus(name);
    return found;
}

QString MockService::log() const {
    QFile file(dir.filePath("calls.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void MockService::stop() {
    process.kill();
    process.waitForFinished(3000);
}
