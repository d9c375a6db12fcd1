// ppplink NAME [--carrier-off] [--own-type]
//
// Makes a tun device NAME that the kernel reports with the PPP link type (as pppd's ppp0),
// sets it up, prints "ready" and holds it. The link goes away when this program ends: at the
// end of its standard input or on SIGTERM, as a link does after a hang-up.
//
// Lines on standard input change the link while it is held, each answered "ok" (or "error N"
// with the errno): "up", "down", "carrier on", "carrier off".
//
//   --carrier-off  start without carrier (TUNSETCARRIER 0)
//   --own-type     leave the tun at its own link type instead of PPP
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <linux/if_tun.h>
#include <net/if.h> // before the linux headers, which otherwise clash with it
#include <net/if_arp.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strlen(argv[1]) >= IFNAMSIZ) {
        std::fprintf(stderr, "usage: ppplink NAME [--carrier-off] [--own-type]\n");
        return 2;
    }
    const char* name = argv[1];
    bool carrierOff = false, ownType = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--carrier-off") == 0)
            carrierOff = true;
        else if (std::strcmp(argv[i], "--own-type") == 0)
            ownType = true;
        else {
            std::fprintf(stderr, "ppplink: unknown option %s\n", argv[i]);
            return 2;
        }
    }

    const int tun = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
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
    if (!setUp(name, true))
        return fail("link up");
    std::cout << "ready" << std::endl;

    std::string line;
    while (std::getline(std::cin, line)) {
        bool ok;
        if (line == "up" || line == "down")
            ok = setUp(name, line == "up");
        else if (line == "carrier on" || line == "carrier off")
            ok = setCarrier(tun, line == "carrier on");
        else {
            ok = false;
            errno = EINVAL;
        }
        if (ok)
            std::cout << "ok" << std::endl;
        else
            std::cout << "error " << errno << std::endl;
    }
    return 0; // closing the tun removes the link
}
