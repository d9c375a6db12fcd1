// The floor for a session's first bill reaching the disk (bench/figures.py runs it beside the
// program): it watches rtnetlink for a PPP-type link coming up and then replaces one file
// atomically (SafeFile::replace: a temporary file, synced, renamed, the folder synced), as a
// program that does nothing else on a link's coming up would; when the link goes, it writes
// -7 the same way.
//
//     link_replace FILE
#include "files/safefile.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <linux/if_arp.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: link_replace FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    local.nl_groups = RTMGRP_LINK;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        std::perror("rtnetlink");
        return 1;
    }
    bool up = false;
    alignas(nlmsghdr) char buffer[16384];
    for (;;) {
        ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received < 0)
            continue;
        unsigned int n = unsigned(received);
        for (auto* h = reinterpret_cast<nlmsghdr*>(buffer); NLMSG_OK(h, n); h = NLMSG_NEXT(h, n)) {
            if (h->nlmsg_type != RTM_NEWLINK && h->nlmsg_type != RTM_DELLINK)
                continue;
            const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(h));
            if (info->ifi_type != ARPHRD_PPP)
                continue;
            const bool nowUp = h->nlmsg_type == RTM_NEWLINK && (info->ifi_flags & IFF_UP) &&
                               (info->ifi_flags & IFF_LOWER_UP);
            if (nowUp == up)
                continue;
            up = nowUp;
            if (!SafeFile::replace(path, up ? QByteArray("1.26\r\n") : QByteArray("-7\r\n")).ok())
                return 1;
        }
    }
}
