// The ModemManager client left idle, for counting its wake-ups from outside: it joins the bus
// at the address given (or the system bus), says on standard output how many modems it lists,
// and then only waits for ModemManager's signals until it is killed.
//
//   bench_modemidle [BUS_ADDRESS] &
//   strace -f -c -e trace=poll,ppoll,epoll_wait -p $! & sleep 10; kill %2
//
// Between ModemManager's signals it should not wake at all: no timer runs, nothing is polled.
#include "link/modemmanagerclient.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ModemManagerClient client(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    bool told = false;
    QObject::connect(&client, &ModemManagerClient::changed, &app, [&] {
        if (told || !client.listed() || (client.serviceRunning() && client.modems().isEmpty()))
            return;
        told = true;
        std::printf("listed %lld modems, connected on %s\n",
                    static_cast<long long>(client.modems().size()),
                    qPrintable(client.connectedModem().bearerInterface));
        std::fflush(stdout);
    });
    return app.exec();
}
