// What counting a session's bytes costs, and whether the count is exact.
//
//   bench_linkcounters          one reading of a link's counters: RTM_GETSTATS (as the meter
//                               reads them), RTM_GETLINK, sysfs opened each time or held open;
//                               and a bill tick of a running session with and without the
//                               reading, in the same run
//   bench_linkcounters --exact GB
//                               a session over a PPP-type link that carries GB gigabytes each
//                               way, read once per 10 MB as ticks would, its link then removed:
//                               the session's bytes against the kernel's counters
//
// The link lives in a network namespace of the program's own.
#include "engine/meter.h"
#include "engine/sessionbytes.h"
#include "files/locations.h"
#include "files/meterstore.h"
#include "files/settingsfile.h"
#include "link/connectionsources.h"
#include "link/linkcounters.h"
#include "link/linkwatch.h"
#include "platform/platform.h"
#include "support/meterprobe.h"
#include "support/privatenetwork.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h> // before the linux headers, which otherwise clash with it
#include <net/if_arp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

const char linkName[] = "ppp0";
int tunFd = -1;
int linkIndex = 0;

bool setAddress(int sock, unsigned long request, const char* address) {
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, linkName, IFNAMSIZ - 1);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    inet_pton(AF_INET, address, &in.sin_addr);
    std::memcpy(&ifr.ifr_addr, &in, sizeof in);
    return ioctl(sock, request, &ifr) == 0;
}

// A PPP-type tun link, up, 10.0.0.1 with the peer 10.0.0.2; false when it cannot be made.
bool makePppLink() {
    tunFd = open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (tunFd < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, linkName, IFNAMSIZ - 1);
    ifr.ifr_flags = IFF_TUN | IFF_NO_PI;
    if (ioctl(tunFd, TUNSETIFF, &ifr) != 0 ||
        ioctl(tunFd, TUNSETLINK, static_cast<unsigned long>(ARPHRD_PPP)) != 0)
        return false;
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    bool ok = sock >= 0 && setAddress(sock, SIOCSIFADDR, "10.0.0.1") &&
              setAddress(sock, SIOCSIFDSTADDR, "10.0.0.2") && ioctl(sock, SIOCGIFFLAGS, &ifr) == 0;
    ifr.ifr_flags = static_cast<short>(ifr.ifr_flags | IFF_UP);
    ok = ok && ioctl(sock, SIOCSIFFLAGS, &ifr) == 0;
    close(sock);
    linkIndex = LinkCounterReader::indexOf(linkName);
    return ok && linkIndex > 0;
}

// An IPv4 packet of `size` bytes to 192.0.2.1, an address of no one: counted as received,
// then dropped.
std::vector<unsigned char> inboundPacket(std::size_t size) {
    std::vector<unsigned char> p(size, 0);
    p[0] = 0x45;
    p[2] = static_cast<unsigned char>(size >> 8);
    p[3] = static_cast<unsigned char>(size);
    p[8] = 64;
    p[9] = 253;
    const unsigned char from[] = {192, 0, 2, 2}, to[] = {192, 0, 2, 1};
    std::memcpy(&p[12], from, 4);
    std::memcpy(&p[16], to, 4);
    unsigned sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum += unsigned(p[i] << 8 | p[i + 1]);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    p[10] = static_cast<unsigned char>(~sum >> 8);
    p[11] = static_cast<unsigned char>(~sum);
    return p;
}

void countersByGetStats(benchmark::State& state) {
    LinkCounterReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(linkIndex));
}
BENCHMARK(countersByGetStats);

// The full description of the link, statistics among many other attributes.
void countersByGetLink(benchmark::State& state) {
    const int sock = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    alignas(nlmsghdr) static char buffer[16384];
    for (auto _ : state) {
        struct {
            nlmsghdr header;
            ifinfomsg body;
        } request{};
        request.header.nlmsg_len = sizeof request;
        request.header.nlmsg_type = RTM_GETLINK;
        request.header.nlmsg_flags = NLM_F_REQUEST;
        request.body.ifi_family = AF_UNSPEC;
        request.body.ifi_index = linkIndex;
        send(sock, &request, sizeof request, 0);
        if (recv(sock, buffer, sizeof buffer, 0) <= 0 ||
            !linkCountersOf(reinterpret_cast<const nlmsghdr*>(buffer))) {
            state.SkipWithError("RTM_GETLINK gave no statistics");
            break;
        }
    }
    close(sock);
}
BENCHMARK(countersByGetLink);

// Sysfs shows the links of the namespace it was mounted in, here the machine's: its loopback
// link stands in, at the same cost.
void countersBySysfs(benchmark::State& state) {
    char text[32];
    for (auto _ : state) {
        quint64 total = 0;
        for (const char* path :
             {"/sys/class/net/lo/statistics/rx_bytes", "/sys/class/net/lo/statistics/tx_bytes"}) {
            const int fd = open(path, O_RDONLY | O_CLOEXEC);
            const ssize_t n = fd < 0 ? -1 : read(fd, text, sizeof text - 1);
            if (fd >= 0)
                close(fd);
            if (n <= 0) {
                state.SkipWithError("no sysfs statistics");
                return;
            }
            text[n] = 0;
            total += std::strtoull(text, nullptr, 10);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(countersBySysfs);

// The two files held open and read again from their start: fewer calls, but descriptors that
// belong to one link of one namespace and must be opened anew for a link made anew.
void countersBySysfsHeldOpen(benchmark::State& state) {
    const int rx = open("/sys/class/net/lo/statistics/rx_bytes", O_RDONLY | O_CLOEXEC);
    const int tx = open("/sys/class/net/lo/statistics/tx_bytes", O_RDONLY | O_CLOEXEC);
    char text[32];
    for (auto _ : state) {
        quint64 total = 0;
        for (const int fd : {rx, tx}) {
            const ssize_t n = pread(fd, text, sizeof text - 1, 0);
            if (n <= 0) {
                state.SkipWithError("no sysfs statistics");
                break;
            }
            text[n] = 0;
            total += std::strtoull(text, nullptr, 10);
        }
        benchmark::DoNotOptimize(total);
    }
    close(rx);
    close(tx);
}
BENCHMARK(countersBySysfsHeldOpen);

Meter* meter = nullptr;

// A session that counts its bytes at every n-th tick, or (0) one without a link to count on
// (a quick start), begun afresh.
void beginSession(int readingInterval) {
    if (meter->quickStartRunning()) {
        meter->toggleQuickStart();
    } else if (meter->sessionRunning()) {
        MeterProbe::setConnected(*meter, false);
        meter->toggleSession();
    }
    if (readingInterval == 0) {
        meter->toggleQuickStart();
        return;
    }
    meter->setByteReadingInterval(readingInterval);
    meter->connection().isConnected(); // the link watch learns the PPP link
    MeterProbe::setConnected(*meter, true);
    meter->toggleSession();
}

// The meter's bill tick of a running session, as the bill timer runs it (the displays, the
// signals, the running bill's atomic write to the crash file), and what byte counting adds
// to it: a reading of the session's link at every n-th tick (the argument; 0: no count), its
// accounting and its state record. Run with --benchmark_enable_random_interleaving=true so
// that each sees the same disk.
void tick(benchmark::State& state) {
    beginSession(int(state.range(0)));
    const bool counting = state.range(0) > 0;
    if (counting != meter->session().bytesReceived.has_value()) {
        state.SkipWithError("the session's bytes are not counted as asked");
        return;
    }
    for (auto _ : state)
        meter->tick();
}
BENCHMARK(tick)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// Writes `bytes` into the tun in packets of up to 1500 bytes; returns the bytes written.
quint64 receive(quint64 bytes) {
    const std::vector<unsigned char> full = inboundPacket(1500);
    quint64 done = 0;
    while (done < bytes) {
        const quint64 size = std::min<quint64>(1500, std::max<quint64>(20, bytes - done));
        const std::vector<unsigned char> last = size == 1500 ? full : inboundPacket(size);
        if (write(tunFd, last.data(), last.size()) != ssize_t(last.size())) {
            std::perror("write to the tun");
            std::exit(1);
        }
        done += size;
    }
    return done;
}

// Sends datagrams to the peer until the kernel has sent `bytes` through the link, reading each
// back from the tun (a packet counts as sent once read); returns the bytes read.
quint64 send(int sock, quint64 bytes) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(9);
    inet_pton(AF_INET, "10.0.0.2", &peer.sin_addr);
    static char data[1472];
    static char packet[65536];
    quint64 done = 0, asked = 0;
    while (done < bytes) {
        // A burst small enough for the link's queue, then read back.
        for (int i = 0; i < 64 && asked < bytes; ++i) {
            const quint64 size = std::min<quint64>(1500, std::max<quint64>(28, bytes - asked));
            if (sendto(sock, data, size - 28, 0, reinterpret_cast<sockaddr*>(&peer), sizeof peer) <
                0) {
                std::perror("sendto");
                std::exit(1);
            }
            asked += size;
        }
        for (;;) {
            const ssize_t n = read(tunFd, packet, sizeof packet);
            if (n > 0) {
                done += quint64(n);
                continue;
            }
            if (done >= asked)
                break;
            pollfd p{tunFd, POLLIN, 0};
            if (poll(&p, 1, 1000) != 1) {
                std::fprintf(stderr, "packets lost on the way out\n");
                return done;
            }
        }
    }
    return done;
}

int exactness(double gigabytes) {
    const quint64 each = quint64(gigabytes * 1e9);
    LinkWatch watch;
    if (watch.refresh() != 0) {
        std::fprintf(stderr, "no link socket\n");
        return 1;
    }
    LinkCounterReader reader;
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Traffic before the session, which it must not count.
    receive(123457);
    send(sock, 76543);
    const LinkCounters baseline = *reader.read(linkIndex);
    SessionBytes session;
    session.start(linkIndex, baseline);
    QObject::connect(&watch, &LinkWatch::linkRemoved,
                     [&](int index, LinkCounters last) { session.linkRemoved(index, last); });

    constexpr quint64 perTick = 10'000'000;
    quint64 received = 0, sent = 0;
    int ticks = 0;
    while (received < each || sent < each) {
        received += receive(std::min(perTick, each - received));
        sent += send(sock, std::min(perTick, each - sent));
        session.take(linkIndex, *reader.read(linkIndex));
        ++ticks;
    }
    // Carried after the last tick: only the removal's figures tell of it.
    received += receive(1'000'001);
    sent += send(sock, 999'999);
    const LinkCounters kernel = *reader.read(linkIndex);
    close(sock);
    close(tunFd);
    watch.refresh();

    const LinkCounters counted = session.total().value_or(LinkCounters{});
    const auto delta = [](quint64 a, quint64 b) { return qint64(a - b); };
    std::printf("session over %s: %d ticks, link removed (final figures from its removal: %s)\n",
                linkName, ticks, session.linkIndex() == 0 ? "yes" : "no");
    std::printf("%-10s %16s %16s %16s %8s\n", "", "carried", "kernel-baseline", "session", "delta");
    std::printf("%-10s %16llu %16llu %16llu %8lld\n", "received", (unsigned long long)received,
                (unsigned long long)(kernel.received - baseline.received),
                (unsigned long long)counted.received,
                (long long)delta(counted.received, kernel.received - baseline.received));
    std::printf("%-10s %16llu %16llu %16llu %8lld\n", "sent", (unsigned long long)sent,
                (unsigned long long)(kernel.sent - baseline.sent), (unsigned long long)counted.sent,
                (long long)delta(counted.sent, kernel.sent - baseline.sent));
    const bool exact = counted.received == kernel.received - baseline.received &&
                       counted.sent == kernel.sent - baseline.sent &&
                       counted.received == received && counted.sent == sent;
    std::printf("%s\n", exact ? "exact" : "NOT EXACT");
    return exact ? 0 : 1;
}

} // namespace

// The bench's services: no beep, and a message box that should never come up is reported.
class QuietServices : public Platform::Services {
public:
    Platform::Answer messageBox(const QString& text, const QString&, Platform::Buttons,
                                Platform::Icon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return Platform::Answer::No;
    }
};

int main(int argc, char** argv) {
    const QString problem = enterPrivateNetworkNamespace();
    if (!problem.isEmpty() || !makePppLink()) {
        std::fprintf(stderr, "no PPP-type link: %s\n",
                     problem.isEmpty() ? std::strerror(errno) : qPrintable(problem));
        return 1;
    }
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--exact") == 0)
        return exactness(std::atof(argv[2]));

    QTemporaryDir dir;
    MeterStore files(Locations::forProgramDir(dir.path()));
    QuietServices services;
    files.createMissing(services);
    Settings settings = SettingsFile::dialogDefaults();
    settings.BeepOnIncrease = 0;
    ConnectionSources link; // the machine's, as the program watches it
    Meter owned(settings, files, services, link);
    meter = &owned;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
