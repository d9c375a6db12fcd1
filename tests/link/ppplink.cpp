// ppplink NAME [--carrier-off] [--own-type] [--address LOCAL PEER]
//
// Makes a tun device NAME that the kernel reports with the PPP link type (as pppd's ppp0),
// sets it up, prints "ready" and holds it. The link goes away when this program ends: at the
// end of its standard input or on SIGTERM, as a link does after a hang-up.
//
// Lines on standard input change the link while it is held, each answered "ok" (or "error N"
// with the errno): "up", "down", "carrier on", "carrier off". And traffic:
//   "receive COUNT SIZE"  writes COUNT IPv4 packets of SIZE bytes into the tun, which the
//                         kernel counts as received (they are addressed to no one here and
//                         dropped, so nothing is sent back)
//   "sent"                answers "ok BYTES": the bytes the kernel has sent out through the
//                         link so far, which this program reads from the tun as they come
//
//   --carrier-off  start without carrier (TUNSETCARRIER 0)
//   --own-type     leave the tun at its own link type instead of PPP
//   --address LOCAL PEER  give the link these IPv4 addresses (and so a route to PEER)
#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/if_tun.h>
#include <net/if.h> // before the linux headers, which otherwise clash with it
#include <net/if_arp.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "ppplink: %s: %s\n", what, std::strerror(errno));
    return 1;
}

bool setUp(const char* name, bool up) {
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, name, IFNAMSIZ - 1);
    bool ok = ioctl(sock, SIOCGIFFLAGS, &ifr) == 0;
    if (ok) {
        ifr.ifr_flags =
            static_cast<short>(up ? (ifr.ifr_flags | IFF_UP) : (ifr.ifr_flags & ~IFF_UP));
        ok = ioctl(sock, SIOCSIFFLAGS, &ifr) == 0;
    }
    const int saved = errno;
    close(sock);
    errno = saved;
    return ok;
}

bool setCarrier(int tun, bool on) {
    int value = on ? 1 : 0;
    return ioctl(tun, TUNSETCARRIER, &value) == 0;
}

bool setAddress(const char* name, unsigned long request, const char* address) {
    const int sock = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, name, IFNAMSIZ - 1);
    sockaddr_in in{};
    in.sin_family = AF_INET;
    bool ok = inet_pton(AF_INET, address, &in.sin_addr) == 1;
    std::memcpy(&ifr.ifr_addr, &in, sizeof in);
    ok = ok && ioctl(sock, request, &ifr) == 0;
    const int saved = errno;
    close(sock);
    errno = saved;
    return ok;
}

// An IPv4 packet of `size` bytes (at least a header's 20) to 192.0.2.1, an address of no one.
std::vector<unsigned char> packet(std::size_t size) {
    std::vector<unsigned char> p(size, 0);
    p[0] = 0x45; // version 4, five words of header
    p[2] = static_cast<unsigned char>(size >> 8);
    p[3] = static_cast<unsigned char>(size);
    p[8] = 64;  // time to live
    p[9] = 253; // a protocol for experiments
    const unsigned char from[] = {192, 0, 2, 2}, to[] = {192, 0, 2, 1};
    std::memcpy(&p[12], from, 4);
    std::memcpy(&p[16], to, 4);
    std::uint32_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum += std::uint32_t(p[i] << 8 | p[i + 1]);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    p[10] = static_cast<unsigned char>(~sum >> 8);
    p[11] = static_cast<unsigned char>(~sum);
    return p;
}

bool receive(int tun, const std::string& arguments) {
    unsigned long count = 0, size = 0;
    if (std::sscanf(arguments.c_str(), "%lu %lu", &count, &size) != 2 || size < 20 ||
        size > 65535) {
        errno = EINVAL;
        return false;
    }
    const std::vector<unsigned char> p = packet(size);
    for (unsigned long i = 0; i < count; ++i)
        if (write(tun, p.data(), p.size()) != ssize_t(p.size()))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strlen(argv[1]) >= IFNAMSIZ) {
        std::fprintf(stderr, "usage: ppplink NAME [--carrier-off] [--own-type]\n");
        return 2;
    }
    const char* name = argv[1];
    bool carrierOff = false, ownType = false;
    const char* local = nullptr;
    const char* peer = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--carrier-off") == 0)
            carrierOff = true;
        else if (std::strcmp(argv[i], "--own-type") == 0)
            ownType = true;
        else if (std::strcmp(argv[i], "--address") == 0 && i + 2 < argc) {
            local = argv[++i];
            peer = argv[++i];
        } else {
            std::fprintf(stderr, "ppplink: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    const int tun = open("/dev/net/tun", O_RDWR | O_CLOEXEC | O_NONBLOCK);
    if (tun < 0)
        return fail("/dev/net/tun");
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, name, IFNAMSIZ - 1);
    ifr.ifr_flags = IFF_TUN | IFF_NO_PI;
    if (ioctl(tun, TUNSETIFF, &ifr) != 0)
        return fail("TUNSETIFF");
    // The link type can only change while the link is down.
    if (!ownType && ioctl(tun, TUNSETLINK, static_cast<unsigned long>(ARPHRD_PPP)) != 0)
        return fail("TUNSETLINK");
    if (carrierOff && !setCarrier(tun, false))
        return fail("TUNSETCARRIER");
    if (local && (!setAddress(name, SIOCSIFADDR, local) || !setAddress(name, SIOCSIFDSTADDR, peer)))
        return fail("--address");
    if (!setUp(name, true))
        return fail("link up");
    std::printf("ready\n");
    std::fflush(stdout);

    // Commands come in on standard input; what the kernel sends out is read from the tun
    // meanwhile, since it counts a packet as sent only once it has been read.
    unsigned long long sentBytes = 0;
    std::string input;
    std::vector<char> buffer(65536);
    for (;;) {
        pollfd fds[2] = {{0, POLLIN, 0}, {tun, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return fail("poll");
        }
        if (fds[1].revents & POLLIN) {
            for (ssize_t n; (n = read(tun, buffer.data(), buffer.size())) > 0;)
                sentBytes += static_cast<unsigned long long>(n);
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP)))
            continue;
        const ssize_t n = read(0, buffer.data(), buffer.size());
        if (n <= 0)
            return 0; // closing the tun removes the link
        input.append(buffer.data(), static_cast<std::size_t>(n));
        for (std::size_t end; (end = input.find('\n')) != std::string::npos;) {
            const std::string line = input.substr(0, end);
            input.erase(0, end + 1);
            bool ok;
            std::string answer = "ok";
            if (line == "up" || line == "down")
                ok = setUp(name, line == "up");
            else if (line == "carrier on" || line == "carrier off")
                ok = setCarrier(tun, line == "carrier on");
            else if (line.rfind("receive ", 0) == 0)
                ok = receive(tun, line.substr(8));
            else if (line == "sent") {
                ok = true;
                answer += ' ' + std::to_string(sentBytes);
            } else {
                ok = false;
                errno = EINVAL;
            }
            if (ok)
                std::printf("%s\n", answer.c_str());
            else
                std::printf("error %d\n", errno);
            std::fflush(stdout);
        }
    }
}
