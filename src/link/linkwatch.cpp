#include "link/linkwatch.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <linux/if.h>
#include <linux/if_arp.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

LinkWatch::~LinkWatch() {
    closeSocket();
}

int LinkWatch::refresh() {
    if (const int error = std::exchange(unreportedError, 0))
        return error;
    if (socketFd < 0) {
        if (const int error = open())
            return error;
    }
    if (const int error = drain()) {
        closeSocket();
        return error;
    }
    return 0;
}

namespace {
// Running alone is not enough: a link brought up without carrier is first reported running
// until the kernel's deferred link-state work catches up.
constexpr unsigned upAndRunning = IFF_UP | IFF_RUNNING | IFF_LOWER_UP;
} // namespace

bool LinkWatch::pppLinkRunning() const {
    return std::any_of(links.begin(), links.end(),
                       [](const PppLink& l) { return (l.flags & upAndRunning) == upAndRunning; });
}

std::string LinkWatch::runningLinkName() const {
    for (const PppLink& l : links) {
        if ((l.flags & upAndRunning) == upAndRunning)
            return l.name;
    }
    return {};
}

int LinkWatch::runningLinkIndex() const {
    for (const PppLink& l : links) {
        if ((l.flags & upAndRunning) == upAndRunning)
            return l.index;
    }
    return 0;
}

int LinkWatch::open() {
    socketFd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (socketFd < 0)
        return errno;
    // Subscribe before asking for the present links, so that no change falls between the two.
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK;
    if (bind(socketFd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        const int error = errno;
        closeSocket();
        return error;
    }
    if (const int error = requestDump()) {
        closeSocket();
        return error;
    }
    if (QCoreApplication::instance()) {
        notifier = new QSocketNotifier(socketFd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &LinkWatch::socketReadable);
    }
    return 0;
}

// The kernel has told of link changes: any link of the machine, so most leave the answer as
// it is and nobody is woken for them.
void LinkWatch::socketReadable() {
    const bool before = pppLinkRunning();
    // A failure is kept for the next refresh, so that whoever asks next learns of it.
    unreportedError = refresh();
    if (unreportedError != 0 || pppLinkRunning() != before)
        emit changed();
}

int LinkWatch::requestDump() {
    links.clear();
    struct {
        nlmsghdr header;
        ifinfomsg body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETLINK;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.body.ifi_family = AF_UNSPEC;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (sendto(socketFd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel),
               sizeof kernel) < 0)
        return errno;
    return 0;
}

// Reads until the socket is empty. The kernel produces the rest of a dump while it is being
// read, so an empty socket also means a requested dump has arrived in full.
int LinkWatch::drain() {
    bool lostEvents = false;
    for (;;) {
        sockaddr_nl sender{};
        socklen_t senderLength = sizeof sender;
        const ssize_t n = recvfrom(socketFd, receiveBuffer.data(), receiveBuffer.size(), 0,
                                   reinterpret_cast<sockaddr*>(&sender), &senderLength);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == ENOBUFS) {
                // The socket overflowed and changes were lost: learn the links afresh once
                // what is queued has been read.
                lostEvents = true;
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return errno;
            if (!lostEvents)
                return 0;
            lostEvents = false;
            if (const int error = requestDump())
                return error;
            continue;
        }
        if (sender.nl_pid != 0)
            continue; // only the kernel speaks for the links
        // The datagram's messages, each lying whole inside it. (The kernel's NLMSG_OK compares
        // a signed length with the unsigned header field, which -Wsign-compare rejects.)
        const auto size = static_cast<std::size_t>(n);
        for (std::size_t offset = 0; size - offset >= sizeof(nlmsghdr);) {
            const auto* h = reinterpret_cast<const nlmsghdr*>(receiveBuffer.data() + offset);
            if (h->nlmsg_len < sizeof(nlmsghdr) || h->nlmsg_len > size - offset)
                break;
            offset += std::min<std::size_t>(NLMSG_ALIGN(h->nlmsg_len), size - offset);
            if (h->nlmsg_type == NLMSG_ERROR) {
                const auto* error = static_cast<const nlmsgerr*>(NLMSG_DATA(h));
                if (h->nlmsg_len >= NLMSG_LENGTH(sizeof *error) && error->error != 0)
                    return -error->error;
                continue;
            }
            take(h);
        }
    }
}

// One link message: a PPP link is added or updated in the table; a link that went away or
// is of another type leaves it.
void LinkWatch::take(const nlmsghdr* message) {
    if ((message->nlmsg_type != RTM_NEWLINK && message->nlmsg_type != RTM_DELLINK) ||
        message->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
        return;
    const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(message));
    if (const std::optional<LinkCounters> counters = linkCountersOf(message)) {
        if (message->nlmsg_type == RTM_DELLINK)
            emit linkRemoved(info->ifi_index, *counters);
        else
            emit linkChanged(info->ifi_index, *counters);
    }
    auto known = std::find_if(links.begin(), links.end(),
                              [&](const PppLink& l) { return l.index == info->ifi_index; });
    std::string name;
    int left = int(IFLA_PAYLOAD(message));
    for (const rtattr* a = IFLA_RTA(info); RTA_OK(a, left); a = RTA_NEXT(a, left))
        if (a->rta_type == IFLA_IFNAME)
            name = static_cast<const char*>(RTA_DATA(a));
    const bool counted =
        message->nlmsg_type == RTM_NEWLINK &&
        (info->ifi_type == ARPHRD_PPP ||
         std::find(meteredNames.begin(), meteredNames.end(), name) != meteredNames.end());
    if (!counted) {
        if (known != links.end())
            links.erase(known);
        return;
    }
    if (known == links.end())
        known = links.insert(links.end(), {info->ifi_index, 0, {}});
    known->flags = info->ifi_flags;
    if (!name.empty())
        known->name = name;
}

void LinkWatch::setMeteredNames(std::vector<std::string> names) {
    std::erase(names, std::string());
    meteredNames = std::move(names);
    if (socketFd < 0)
        return; // the links are learnt when the socket opens
    // Links of other types were not kept: they are learnt afresh.
    const bool before = pppLinkRunning();
    closeSocket();
    unreportedError = refresh();
    if (unreportedError != 0 || pppLinkRunning() != before)
        emit changed();
}

void LinkWatch::closeSocket() {
    if (notifier) {
        // Possibly from within its own signal: it goes once that has returned.
        notifier->setEnabled(false);
        notifier->deleteLater();
        notifier = nullptr;
    }
    if (socketFd >= 0)
        close(socketFd);
    socketFd = -1;
}
