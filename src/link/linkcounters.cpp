#include "link/linkcounters.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

LinkCounters fromStats64(const rtattr* attribute) {
    // The attribute's payload is aligned to four bytes only: copied, not cast.
    rtnl_link_stats64 stats{};
    std::memcpy(&stats, RTA_DATA(attribute),
                std::min<std::size_t>(sizeof stats, RTA_PAYLOAD(attribute)));
    return {stats.rx_bytes, stats.tx_bytes};
}

} // namespace

std::optional<LinkCounters> linkCountersOf(const nlmsghdr* message) {
    if ((message->nlmsg_type != RTM_NEWLINK && message->nlmsg_type != RTM_DELLINK) ||
        message->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
        return {};
    const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(message));
    int left = int(IFLA_PAYLOAD(message));
    for (const rtattr* a = IFLA_RTA(info); RTA_OK(a, left); a = RTA_NEXT(a, left))
        if (a->rta_type == IFLA_STATS64 && RTA_PAYLOAD(a) >= sizeof(rtnl_link_stats64))
            return fromStats64(a);
    return {};
}

LinkCounterReader::~LinkCounterReader() {
    closeSocket();
}

bool LinkCounterReader::open() {
    socketFd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    return socketFd >= 0;
}

void LinkCounterReader::closeSocket() {
    if (socketFd >= 0)
        close(socketFd);
    socketFd = -1;
}

int LinkCounterReader::indexOf(const char* name) {
    return int(if_nametoindex(name));
}

// RTM_GETSTATS with only the 64-bit link statistics asked for: the kernel answers with those
// and nothing else, which is cheaper than the full description of the link that RTM_GETLINK
// sends back (the benchmark compares the two and sysfs).
std::optional<LinkCounters> LinkCounterReader::read(int index) {
    if (index <= 0 || (socketFd < 0 && !open()))
        return {};
    struct {
        nlmsghdr header;
        if_stats_msg body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETSTATS;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.header.nlmsg_seq = ++sequence;
    request.body.family = AF_UNSPEC;
    request.body.ifindex = index;
    request.body.filter_mask = IFLA_STATS_FILTER_BIT(IFLA_STATS_LINK_64);
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(socketFd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) < 0) {
        closeSocket();
        return {};
    }
    // The kernel answers a request on this socket before sendto returns, so the answer is
    // waiting; an answer to an earlier request (of another sequence number) is passed over.
    alignas(nlmsghdr) std::array<char, 1024> buffer;
    for (;;) {
        const ssize_t n = recv(socketFd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            closeSocket();
            return {};
        }
        const auto size = static_cast<std::size_t>(n);
        const auto* h = reinterpret_cast<const nlmsghdr*>(buffer.data());
        if (size < sizeof(nlmsghdr) || h->nlmsg_len > size || h->nlmsg_seq != sequence)
            continue;
        if (h->nlmsg_type != RTM_NEWSTATS || h->nlmsg_len < NLMSG_LENGTH(sizeof(if_stats_msg)))
            return {}; // NLMSG_ERROR: no such link
        const auto* body = static_cast<const if_stats_msg*>(NLMSG_DATA(h));
        auto* first = reinterpret_cast<const rtattr*>(reinterpret_cast<const char*>(body) +
                                                      NLMSG_ALIGN(sizeof *body));
        int left = int(h->nlmsg_len - NLMSG_LENGTH(NLMSG_ALIGN(sizeof *body)));
        for (const rtattr* a = first; RTA_OK(a, left); a = RTA_NEXT(a, left))
            if (a->rta_type == IFLA_STATS_LINK_64 && RTA_PAYLOAD(a) >= sizeof(rtnl_link_stats64))
                return fromStats64(a);
        return {};
    }
}
