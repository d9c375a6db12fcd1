// The kernel's side of the connection test: the PPP links (as pppd and its kin make them,
// ppp0, ...) and whether one of them is up and running.
//
// Rather than listing the interfaces at every call, it keeps a route netlink socket that the
// kernel tells about every link change, and a small table of the PPP links it has heard of.
// Each call reads, without blocking, what has arrived since the last one. While an event loop
// runs, the socket is also watched, and changed() says when the answer changes, so that
// nobody needs to ask on a timer.
#pragma once

#include "link/linkcounters.h"

#include <QObject>
#include <array>
#include <linux/netlink.h>
#include <string>
#include <vector>

class QSocketNotifier;

class LinkWatch : public QObject {
    Q_OBJECT
public:
    LinkWatch() = default;
    ~LinkWatch() override;
    LinkWatch(const LinkWatch&) = delete;
    LinkWatch& operator=(const LinkWatch&) = delete;

    // Takes in every link change reported so far (opening the socket and learning the present
    // links first, when it is not open yet). Returns 0, or the errno of the socket failing;
    // after a failure the socket is closed and the next call opens it again.
    int refresh();
    // After a successful refresh: whether any PPP link (or link of a metered name, below) is
    // up and running, with carrier.
    bool pppLinkRunning() const;
    // The name of the first such link (ppp0), or empty.
    std::string runningLinkName() const;
    // And its index, or 0.
    int runningLinkIndex() const;
    // Links of any type with these names count as PPP links do (a phone's tethering, say).
    void setMeteredNames(std::vector<std::string> names);

signals:
    // pppLinkRunning() has changed since the socket last told of a change, or the socket
    // failed (the next refresh reports it and opens the socket again).
    void changed();
    // A link (of any type) has gone away; the kernel's message of its removal carries the
    // counters it last kept for it. Told while the socket is read, before changed().
    void linkRemoved(int index, LinkCounters last);
    // A link's state has changed (it went down, say); the kernel's message carries its
    // counters as they stand. Told while the socket is read, before changed().
    void linkChanged(int index, LinkCounters now);

private:
    struct PppLink {
        int index;
        unsigned flags;
        std::string name;
    };
    int open();
    int requestDump();
    int drain();
    void take(const nlmsghdr* message);
    void closeSocket();
    void socketReadable();

    int socketFd = -1;
    QSocketNotifier* notifier = nullptr; // while the socket is open and an event loop can run
    std::vector<PppLink> links;          // the PPP links and those of a metered name
    std::vector<std::string> meteredNames;
    int unreportedError = 0; // a failure met while reading on the notifier's word
    // Holds one datagram of link messages at a time.
    alignas(nlmsghdr) std::array<char, 32768> receiveBuffer;
};
