// What one isConnected call costs: with nothing changed since the last call, and with a link
// change waiting to be read. The second needs a network namespace of its own (run as root) so
// that it can toggle a PPP-type tun link without touching the machine's links.
#include "link/connectionsources.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h> // before the linux headers, which otherwise clash with it
#include <net/if_arp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char linkName[] = "ppp0";
int controlSocket = -1; // for setting the link up and down, or -1 when there is no link

// A PPP-type tun link in a fresh network namespace; false when either is not to be had.
bool makePppLink() {
    if (unshare(CLONE_NEWNET) != 0)
        return false;
    const int tun = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (tun < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, linkName, IFNAMSIZ - 1);
    ifr.ifr_flags = IFF_TUN | IFF_NO_PI;
    if (ioctl(tun, TUNSETIFF, &ifr) != 0 ||
        ioctl(tun, TUNSETLINK, static_cast<unsigned long>(ARPHRD_PPP)) != 0)
        return false;
    controlSocket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return controlSocket >= 0; // the tun stays open for the program's life
}

bool setLinkUp(bool up) {
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, linkName, IFNAMSIZ - 1);
    if (ioctl(controlSocket, SIOCGIFFLAGS, &ifr) != 0)
        return false;
    ifr.ifr_flags = static_cast<short>(up ? (ifr.ifr_flags | IFF_UP) : (ifr.ifr_flags & ~IFF_UP));
    return ioctl(controlSocket, SIOCSIFFLAGS, &ifr) == 0;
}

ConnectionSources* sources = nullptr;

void nothingChanged(benchmark::State& state) {
    sources->isConnected(); // opens the link socket and learns the links
    for (auto _ : state)
        benchmark::DoNotOptimize(sources->isConnected().connected);
}
BENCHMARK(nothingChanged);

// Each iteration sets the PPP link up or down (not timed), then times the one call that
// reads the change and answers accordingly.
void changePending(benchmark::State& state) {
    if (controlSocket < 0) {
        state.SkipWithError("no PPP link: needs root for a network namespace and /dev/net/tun");
        return;
    }
    sources->isConnected();
    bool up = false;
    for (auto _ : state) {
        up = !up;
        if (!setLinkUp(up)) {
            state.SkipWithError("cannot set the link up or down");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool answer = sources->isConnected().connected;
        const auto end = std::chrono::steady_clock::now();
        if (answer != up) {
            state.SkipWithError("the answer does not follow the link");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(changePending)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    makePppLink();
    // As in the program: the NetworkManager source is made too (and on a machine without a
    // system bus finds none).
    QCoreApplication app(argc, argv);
    ConnectionSources owned;
    sources = &owned;
    sources->isConnected();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
